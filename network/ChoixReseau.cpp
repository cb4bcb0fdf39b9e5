// The setup choices' text for the network, written and read through the
// choices' field list: a field the list sends is written and read alike.
#include "network/ChoixReseau.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <type_traits>
#include <vector>

#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "simulation/ChoixPartie_Champs.h"

namespace ChoixReseau {

namespace {

using champs_choix::Champ;
using champs_choix::FormeIni;
using champs_choix::ListeMax;
using champs_choix::QuantiteMax;

bool Propre(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

// A file's bytes on one line: printable ASCII as it is, every other byte,
// "%" and "," percent-encoded. Any byte travels, whatever the file's
// encoding.
bool Imprimable(unsigned char b) { return b >= 0x20 && b < 0x7F && b != '%' && b != ','; }

// A name that would cut a line travels as an empty one.
std::string Ligne(const std::string& v) { return Propre(v) ? v : std::string(); }

template <class T>
constexpr bool EstNombre =
    std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, bool>;

// The numbers of a sub-record (a fief, an army), in its list's order.
struct NombresSousFiche {
    std::vector<std::int64_t> Valeurs;
    template <class T>
    void operator()(const Champ&, const T& v) {
        if constexpr (EstNombre<T>) Valeurs.push_back(static_cast<std::int64_t>(v));
    }
};

std::string Joindre(const std::vector<std::int64_t>& v) {
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s;
}

class Ecrivain {
public:
    std::ostringstream o;

    template <class T>
    void operator()(const Champ& d, const T& v) {
        if (!d.Envoye) return;
        if constexpr (EstNombre<T>) o << d.Nom << "=" << static_cast<std::int64_t>(v) << "\n";
        else if constexpr (std::is_same_v<T, std::string>) o << d.Nom << "=" << Ligne(v) << "\n";
        else if constexpr (std::is_same_v<T, std::optional<std::uint64_t>>) {
            // The game's own seed: every machine draws the same numbers, and
            // each game of an evening its own.
            if (v) o << d.Nom << "=" << *v << "\n";
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            for (const auto& x : v) o << d.Nom << "=" << Ligne(x) << "\n";
        } else if constexpr (std::is_same_v<T, std::vector<ChoixPartie::Fief>>) {
            for (const auto& f : v) {
                NombresSousFiche n;
                champs_choix::ChampsFief(n, f);
                o << d.Nom << "=" << Joindre(n.Valeurs) << "\n";
            }
        } else if constexpr (std::is_same_v<T, ChoixPartie::Armee>) {
            NombresSousFiche n;
            champs_choix::ChampsArmee(n, v);
            o << d.Nom << "=" << Joindre(n.Valeurs) << "\n";
            // Its lists, each line keyed by the list's name and the army's
            // number.
            const char numero = d.Nom[std::char_traits<char>::length(d.Nom) - 1];
            auto listes = [&](const Champ& s, const auto& x) {
                if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::vector<std::string>>)
                    for (const auto& e : x) o << s.Nom << numero << "=" << Ligne(e) << "\n";
            };
            champs_choix::ChampsArmee(listes, v);
        } else if constexpr (std::is_same_v<T, std::vector<ChoixPartie::FichierHeros>>) {
            for (const auto& h : v)
                o << d.Nom << "=" << EncoderPourcent(h.Nom, Imprimable) << "," << EncoderPourcent(h.Texte, Imprimable)
                  << "\n";
        } else {
            // This machine's own (the two local players): the list keeps it
            // here, and the round-trip test fails on one it would send.
            static_assert(std::is_array_v<T>, "a field the message cannot carry");
        }
    }
};

// Reads one "Cle=Valeur" line into the field whose key it is.
class Lecteur {
public:
    Lecteur(const std::string& cle, const std::string& valeur) : cle_(cle), v_(valeur) {}
    bool Trouve = false;
    std::string Faute;

    template <class T>
    void operator()(const Champ& d, T& champ) {
        if (!d.Envoye || Trouve) return;
        if constexpr (std::is_same_v<T, ChoixPartie::Armee>) Armee(d, champ);
        else if (cle_ == d.Nom) {
            Trouve = true;
            Valeur(d, champ);
        }
    }

private:
    template <class T>
    void Valeur(const Champ& d, T& champ) {
        if constexpr (EstNombre<T>) {
            std::int32_t x = 0;
            const bool drapeau = std::is_same_v<T, bool>;
            if (Nombre(v_, drapeau ? 0 : d.Min, drapeau ? 1 : d.Max, x)) champ = static_cast<T>(x);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // The game type is one of the four a world is built from.
            const bool mode = d.Forme == FormeIni::Onglet;
            if (mode && v_ != ChoixPartie::NouveauMonde && v_ != ChoixPartie::NouvelleBataille &&
                v_ != ChoixPartie::ChargerScenario && v_ != ChoixPartie::ChargerMonde)
                Faute = "mode « " + v_ + " » inconnu";
            champ = v_;
        } else if constexpr (std::is_same_v<T, std::optional<std::uint64_t>>) {
            // All digits, within 64 bits.
            std::uint64_t g = 0;
            const auto [fin, erreur] = std::from_chars(v_.data(), v_.data() + v_.size(), g);
            if (!v_.empty() && erreur == std::errc() && fin == v_.data() + v_.size()) champ = g;
            else Faute = "graine « " + v_ + " » illisible";
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            if (!Trop(champ.size())) champ.push_back(v_);
        } else if constexpr (std::is_same_v<T, std::vector<ChoixPartie::Fief>>) {
            ChoixPartie::Fief f;
            if (!Trop(champ.size()) && SousFiche(f, "fief")) champ.push_back(f);
        } else if constexpr (std::is_same_v<T, std::vector<ChoixPartie::FichierHeros>>) {
            FichierHeros(champ);
        } else {
            // This machine's own (the two local players): the list keeps it
            // here, and the round-trip test fails on one it would send.
            static_assert(std::is_array_v<T>, "a field the message cannot carry");
        }
    }
    bool Nombre(const std::string& v, std::int32_t min, std::int32_t max, std::int32_t& r) {
        const auto x = ValeurStricte(v);
        // The range first: a huge number must not reach the integer test.
        if (!x || !(*x >= min && *x <= max) || *x != std::trunc(*x)) {
            Faute = "« " + v + " » n'est pas un nombre de " + std::to_string(min) + " à " + std::to_string(max);
            return false;
        }
        r = static_cast<std::int32_t>(*x);
        return true;
    }
    bool Trop(std::size_t taille) {
        if (taille < static_cast<std::size_t>(ListeMax)) return false;
        Faute = "plus de " + std::to_string(ListeMax) + " entrées";
        return true;
    }
    // A sub-record's numbers, comma-separated in its list's order, each
    // within its field's bounds.
    template <class F>
    bool SousFiche(F& fiche, const char* quoi) {
        std::vector<std::int32_t> t;
        std::istringstream s(v_);
        std::string morceau;
        while (std::getline(s, morceau, ',')) {
            std::int32_t x;
            if (!Nombre(morceau, -QuantiteMax, QuantiteMax, x)) return false;
            t.push_back(x);
        }
        std::size_t k = 0, attendus = 0;
        auto compter = [&](const Champ&, const auto& x) { attendus += EstNombre<std::decay_t<decltype(x)>>; };
        Parcourir(fiche, compter);
        if (t.size() != attendus) {
            Faute = "« " + v_ + " » n'a pas " + std::to_string(attendus) + " nombres";
            return false;
        }
        bool ok = true;
        auto lire = [&](const Champ& d, auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (EstNombre<X>) {
                const std::int32_t n = t[k++];
                const std::int32_t max = std::is_same_v<X, bool> ? 1 : d.Max;
                ok = ok && n >= (std::is_same_v<X, bool> ? 0 : d.Min) && n <= max;
                x = static_cast<X>(n);
            }
        };
        Parcourir(fiche, lire);
        if (!ok) Faute = std::string(quoi) + " « " + v_ + " » impossible";
        return ok;
    }
    template <class F, class A>
    static void Parcourir(F& fiche, A& a) {
        if constexpr (std::is_same_v<F, ChoixPartie::Fief>) champs_choix::ChampsFief(a, fiche);
        else champs_choix::ChampsArmee(a, fiche);
    }
    void Armee(const Champ& d, ChoixPartie::Armee& armee) {
        if (cle_ == d.Nom) {
            Trouve = true;
            ChoixPartie::Armee lue = armee;
            if (SousFiche(lue, "armée")) armee = lue;
            return;
        }
        // Its lists: the list's name and the army's number.
        const char numero = d.Nom[std::char_traits<char>::length(d.Nom) - 1];
        auto listes = [&](const Champ& s, auto& x) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::vector<std::string>>)
                if (!Trouve && cle_ == std::string(s.Nom) + numero) {
                    Trouve = true;
                    if (!Trop(x.size())) x.push_back(v_);
                }
        };
        champs_choix::ChampsArmee(listes, armee);
    }
    void FichierHeros(std::vector<ChoixPartie::FichierHeros>& heros) {
        const auto virgule = v_.find(',');
        std::optional<std::string> nom, fichier;
        if (virgule != std::string::npos) {
            nom = DecoderPourcent(std::string_view(v_).substr(0, virgule));
            fichier = DecoderPourcent(std::string_view(v_).substr(virgule + 1));
        }
        if (!Trop(heros.size()) && nom && fichier && !nom->empty() && Propre(*nom))
            heros.push_back({std::move(*nom), std::move(*fichier)});
        else if (Faute.empty()) Faute = "fichier de héros illisible";
    }
    const std::string &cle_, &v_;
};

}  // namespace

std::string Ecrire(const ChoixPartie& c) {
    Ecrivain e;
    champs_choix::Champs(e, c);
    return e.o.str();
}

std::optional<ChoixPartie> Lire(const std::string& texte, std::string* Erreur) {
    ChoixPartie c;
    std::istringstream in(texte);
    std::string ligne;
    int n = 0;
    std::string faute;
    while (std::getline(in, ligne)) {
        ++n;
        const auto eq = ligne.find('=');
        if (eq == std::string::npos) {
            faute = "pas de « = »";
            break;
        }
        const std::string cle = ligne.substr(0, eq), v = ligne.substr(eq + 1);
        Lecteur l(cle, v);
        champs_choix::Champs(l, c);
        if (!l.Trouve) faute = "clé « " + cle + " » inconnue";
        else faute = l.Faute;
        if (!faute.empty()) break;
    }
    if (!faute.empty()) {
        if (Erreur)
            *Erreur =
                "Choix de la partie reçus de l'hôte illisibles (ligne " + std::to_string(n) + ") : " + faute + ".";
        return std::nullopt;
    }
    c.Reseau = true;
    c.HerosDeLHote = true;
    return c;
}

}  // namespace ChoixReseau
