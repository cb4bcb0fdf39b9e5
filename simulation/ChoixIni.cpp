// The setup choices in Ini_Partie, through the choices' field list.
#include "simulation/ChoixIni.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "simulation/ChoixPartie_Champs.h"

namespace ChoixIni {

namespace {

using champs_choix::Champ;
using champs_choix::FormeIni;
using champs_choix::ListeIni;

// Duo1 and Duo2 both return Duo[joueur], so the caller's player index picks which list. Aucune,
// and any value not listed, gives a static empty vector, so the caller always gets a valid
// reference.
const std::vector<std::string>& Liste(const Listes& l, ListeIni quelle, int joueur = 0) {
    static const std::vector<std::string> vide;
    switch (quelle) {
    case ListeIni::Heros: return l.Heros;
    case ListeIni::Objets: return l.Objets;
    case ListeIni::Duo1:
    case ListeIni::Duo2: return l.Duo[joueur];
    case ListeIni::Aucune: break;
    }
    return vide;
}

// Returns the 0-based index of the first equal name, or -1 when the name is absent or the list is
// empty.
int Position(const std::vector<std::string>& liste, const std::string& nom) {
    const auto i = std::find(liste.begin(), liste.end(), nom);
    return i == liste.end() ? -1 : static_cast<int>(i - liste.begin());
}

// This visitor is applied by champs_choix::Champs to every field and writes each one as an integer
// key. Ok turns false on the first key that cannot be written and stays false, while the remaining
// keys are still written.
class Ecrivain {
public:
    Ecrivain(ClsFicINI& ini, const Listes& l) : ini_(ini), l_(l) {}
    bool Ok = true;

    template <class T>
    void operator()(const Champ& d, const T& v) {
        if (d.Forme == FormeIni::Aucune) return;
        if (d.Section) ini_.Section = d.Section;
        if constexpr (std::is_same_v<T, std::vector<ChoixPartie::Fief>>) {
            // The count key holds only the fiefs in play. The hidden rows follow with continuing
            // suffixes: 3 fiefs in play and 2 hidden are written as rows 1 to 5 under a count of
            // 3.
            Ecrire(d.Cle, static_cast<std::int64_t>(v.size()));
            std::size_t n = 0;
            for (const auto* lignes : {&v, &l_.FiefsCaches})
                for (const auto& f : *lignes) {
                    suffixe_ = std::to_string(++n);
                    champs_choix::ChampsFief(*this, f);
                }
            suffixe_.clear();
        } else if constexpr (std::is_same_v<T, ChoixPartie::Armee>) {
            // equipee_ records this army's Equipement before its fields are visited, so the
            // item-list branch can tell whether to write. When Armees is false, none of the army's
            // keys are touched.
            equipee_ = v.Equipement;
            if (l_.Armees) champs_choix::ChampsArmee(*this, v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (d.Forme == FormeIni::Onglet) {
                const auto* fin = std::end(ChoixPartie::Onglets);
                const auto* i =
                    std::find_if(std::begin(ChoixPartie::Onglets), fin, [&](const char* o) { return v == o; });
                // The tab is stored as its index in Onglets. A mode not found there is written as
                // 0.
                Ecrire(d.Cle, i == fin ? 0 : i - std::begin(ChoixPartie::Onglets));
            } else if (d.Forme == FormeIni::Rang) {
                // No entry for it: the file keeps the one it had.
                const int p = Position(Liste(l_, d.Liste), v);
                if (p >= 0) Ecrire(d.Cle, p);
            }
        } else if constexpr (std::is_array_v<T>) {
            // Each player's choice goes under Cle1 and Cle2 as its position in that player's Duo
            // list. A name missing from the list is still written, as -1.
            for (int j = 0; j < 2; ++j)
                Ecrire(std::string(d.Cle) + std::to_string(j + 1), Position(Liste(l_, d.Liste, j), v[j]));
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            // An army's items only while it is equipped: the file keeps the
            // ones last chosen.
            if (d.Liste == ListeIni::Objets && !equipee_) return;
            const auto& liste = Liste(l_, d.Liste);
            // The Compte key holds the list's length, followed by one key per entry (Cle0, Cle1,
            // ...) set to 1 if chosen and 0 if not. Names in v that the list lacks are dropped,
            // and a duplicate counts once.
            if (d.Compte) Ecrire(d.Compte, static_cast<std::int64_t>(liste.size()));
            for (std::size_t k = 0; k < liste.size(); ++k)
                Ecrire(d.Cle + std::to_string(k), std::count(v.begin(), v.end(), liste[k]) > 0 ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int16_t> ||
                             std::is_same_v<T, bool>) {
            const auto x = static_cast<std::int64_t>(v);
            // Positions are stored 1-based, so index 0 is written as 1. The difficulty works the
            // same way, which means a bonus matching no difficulty is written as 0.
            if (d.Forme == FormeIni::Position) Ecrire(d.Cle + suffixe_, x + 1);
            else if (d.Forme == FormeIni::Difficulte) Ecrire(d.Cle, Difficulte(x) + 1);
            else Ecrire(d.Cle + suffixe_, x);
        } else {
            // The seed and the host's hero files are made for each game:
            // the file has no form for them.
            static_assert(std::is_same_v<T, std::optional<std::uint64_t>> ||
                              std::is_same_v<T, std::vector<ChoixPartie::FichierHeros>>,
                          "a field Ini_Partie cannot keep");
        }
    }

private:
    void Ecrire(const std::string& cle, std::int64_t v) {
        if (!ini_.Parametre(cle, std::to_string(v))) Ok = false;
    }
    // The difficulty shown when it gives this bonus, else the first that
    // does; -1 for none.
    int Difficulte(std::int64_t bonus) const {
        // The difficulty shown is preferred because two difficulties may share a bonus. For
        // example, with BonusXP {0,10,10}, Difficulte 2 and a bonus of 10, the result is 2. With
        // Difficulte -1 the same bonus gives the first match, 1.
        const auto& t = l_.BonusXP;
        if (l_.Difficulte >= 0 && static_cast<std::size_t>(l_.Difficulte) < t.size() && t[l_.Difficulte] == bonus)
            return l_.Difficulte;
        const auto i = std::find(t.begin(), t.end(), bonus);
        return i == t.end() ? -1 : static_cast<int>(i - t.begin());
    }
    ClsFicINI& ini_;
    const Listes& l_;
    std::string suffixe_;
    bool equipee_ = false;
};

// This visitor mirrors Ecrivain. Lus collects the name of each field whose key held a usable
// value.
class Lecteur {
public:
    Lecteur(ClsFicINI& ini, Listes& l) : ini_(ini), l_(l) {}
    std::set<std::string> Lus;

    template <class T>
    void operator()(const Champ& d, T& v) {
        if (d.Forme == FormeIni::Aucune) return;
        if (d.Section) ini_.Section = d.Section;
        if constexpr (std::is_same_v<T, std::vector<ChoixPartie::Fief>>) {
            // The count is read strictly and only reported back through NombreFiefs. Rows are read
            // for every element of v whatever the count says, and the field is marked read even
            // when no key exists.
            if (const auto n = Strict(d.Cle)) l_.NombreFiefs = *n;
            for (std::size_t i = 0; i < v.size(); ++i) {
                suffixe_ = std::to_string(i + 1);
                champs_choix::ChampsFief(*this, v[i]);
            }
            suffixe_.clear();
            Lus.insert(d.Nom);
        } else if constexpr (std::is_same_v<T, ChoixPartie::Armee>) {
            // The flag is reset per army, so "Armee0" is marked read only if at least one of that
            // army's subfields was read.
            sousFiche_ = false;
            champs_choix::ChampsArmee(*this, v);
            if (sousFiche_) Lus.insert(d.Nom);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (d.Forme == FormeIni::Onglet) {
                const std::string texte = ini_.Parametre(d.Cle);
                // The value is rounded before the range check: "2.4" gives tab 2, ChargerScenario.
                // "7" is reported in HorsBornes and falls back to tab 0. The tab is always marked
                // read.
                const double t = Arrondi(Val(texte));
                constexpr auto onglets = static_cast<double>(std::size(ChoixPartie::Onglets));
                // A tab out of range is the first; the window never writes
                // one, so the player hears of it.
                const bool dedans = t >= 0 && t < onglets;
                if (!dedans)
                    l_.HorsBornes.push_back("[" + std::string(d.Section) + "] " + d.Cle + " : la valeur « " +
                                            texte.substr(0, 40) + " » est hors des bornes (0 à " +
                                            std::to_string(std::size(ChoixPartie::Onglets) - 1) + ").");
                v = ChoixPartie::Onglets[dedans ? static_cast<std::size_t>(t) : 0];
                Lus.insert(d.Nom);
            } else if (d.Forme == FormeIni::Rang) {
                // The field is marked read only when the stored position falls inside the list.
                // Otherwise the caller's name is kept.
                if (Rang(d.Cle, Liste(l_, d.Liste), v)) Lus.insert(d.Nom);
            }
        } else if constexpr (std::is_array_v<T>) {
            for (int j = 0; j < 2; ++j)
                if (Rang(std::string(d.Cle) + std::to_string(j + 1), Liste(l_, d.Liste, j), v[j])) Lus.insert(d.Nom);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            const auto& liste = Liste(l_, d.Liste);
            // equipee_ holds the last bool this reader accepted, so an unequipped army leaves its
            // items as the caller set them.
            if (d.Liste == ListeIni::Objets && !equipee_) return;
            // The roster's keys only when it lists someone.
            if (liste.empty()) return;
            // Compte is capped at 1e6, and keys at or past that count are ignored. For example,
            // with a 5-name list and Compte 3, only keys 0 to 2 are read. v is cleared only once
            // reading actually starts.
            const double n = d.Compte ? std::min(Val(ini_.Parametre(d.Compte)), 1e6) : double(liste.size());
            v.clear();
            for (std::size_t k = 0; k < liste.size() && static_cast<double>(k) < n; ++k)
                if (Val(ini_.Parametre(d.Cle + std::to_string(k))) != 0.0) v.push_back(liste[k]);
            Lus.insert(d.Nom);
            sousFiche_ = true;
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int16_t> ||
                             std::is_same_v<T, bool>) {
            const std::string cle = d.Cle + suffixe_;
            std::optional<std::int32_t> x;
            // Leger fields are read leniently: Val's result is rounded and saturated to 32 bits.
            // Other fields go through Strict, which yields nothing for a blank or non-numeric
            // value, leaving the field untouched.
            if (d.Leger) x = Sature32(Arrondi(Val(ini_.Parametre(cle))));
            else x = Strict(cle);
            if (!x) return;
            if constexpr (std::is_same_v<T, bool>) {
                // Only exactly 1 counts as true. The result also becomes equipee_ for the item
                // lists read afterwards.
                v = *x == 1;
                equipee_ = v;
            } else if (d.Forme == FormeIni::Position) {
                // The file's 1-based position becomes 0-based and is clamped to T's range. For
                // example, 40000 in an int16 field gives 39999, clamped to 32767.
                v = static_cast<T>(std::clamp<std::int64_t>(std::int64_t{*x} - 1, std::numeric_limits<T>::min(),
                                                            std::numeric_limits<T>::max()));
            } else if (d.Forme == FormeIni::Difficulte) {
                // The stored position is kept even when out of range. The bonus changes only for
                // positions 1 to size: with BonusXP {0,10}, a value of 2 gives bonus 10 and
                // Difficulte 1.
                l_.Difficulte = *x - 1;
                if (*x >= 1 && static_cast<std::size_t>(*x) <= l_.BonusXP.size())
                    v = l_.BonusXP[static_cast<std::size_t>(*x - 1)];
            } else {
                v = static_cast<T>(*x);
            }
            // Fief rows carry a suffix and do not mark names; their field was marked once at the
            // fief level.
            if (suffixe_.empty()) Lus.insert(d.Nom);
            sousFiche_ = true;
        } else {
            // The seed and the host's hero files are made for each game:
            // the file has no form for them.
            static_assert(std::is_same_v<T, std::optional<std::uint64_t>> ||
                              std::is_same_v<T, std::vector<ChoixPartie::FichierHeros>>,
                          "a field Ini_Partie cannot keep");
        }
    }

private:
    // The whole value as a 32-bit number. An empty one (a key the file
    // lacks) is left to the caller; any other that is not one, "64 cases"
    // included, is a fault of the file: read by its first number, a value
    // the window never wrote would be taken for a choice.
    std::optional<std::int32_t> Strict(const std::string& cle) {
        const std::string texte = ini_.Parametre(cle);
        // A blank value is simply missing, not a fault.
        if (Rogner(texte).empty()) return std::nullopt;
        const auto v = ValeurStricte(texte);
        if (!v || !(*v >= std::numeric_limits<std::int32_t>::min() && *v <= std::numeric_limits<std::int32_t>::max())) {
            // Only the first non-numeric key is recorded. Later faults leave it unchanged.
            if (!l_.NonNombre) l_.NonNombre.emplace(ini_.Section, cle);
            return std::nullopt;
        }
        return VersEntier32(*v);
    }
    // A name by its 0-based position in a list; one beyond it is not read.
    bool Rang(const std::string& cle, const std::vector<std::string>& liste, std::string& v) {
        // The value is saturated to 16 bits. A negative position, or one past the end, returns
        // false and leaves v unchanged.
        const std::int16_t i = Sature16(Val(ini_.Parametre(cle)));
        if (i < 0 || static_cast<std::size_t>(i) >= liste.size()) return false;
        v = liste[static_cast<std::size_t>(i)];
        return true;
    }
    ClsFicINI& ini_;
    Listes& l_;
    std::string suffixe_;
    bool equipee_ = false, sousFiche_ = false;
};

}  // namespace

bool Ecrire(ClsFicINI& ini, const ChoixPartie& c, const Listes& l) {
    Ecrivain e(ini, l);
    // Fields are written in the order Champs visits them. A failed key does not stop the rest.
    champs_choix::Champs(e, c);
    return e.Ok;
}

std::set<std::string> Lire(ClsFicINI& ini, Listes& l, ChoixPartie& c) {
    Lecteur lecteur(ini, l);
    // Fields the file lacks keep the values the caller put in c before the call.
    champs_choix::Champs(lecteur, c);
    return std::move(lecteur.Lus);
}

}  // namespace ChoixIni
