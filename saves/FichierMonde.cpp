// Writing a world as the save's text, line by line, and reading it back
// with every bad line named, the world kept intact until the read succeeds.
#include "saves/FichierMonde.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <system_error>
#include <type_traits>
#include <vector>

#include "characters/ClsJeuPerso_Champs.h"
#include "platform/ErreurFichier.h"
#include "platform/GrandesPages.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/VueFichier.h"
#include "rules/ModRandom.h"
#include "simulation/Partie.h"

namespace fs = std::filesystem;

// ---- Value forms ----

namespace {

// The value forms, each written into a small buffer and added to the text
// in one piece: a save writes a few hundred thousand of them, and a string
// made for each, then added in bits, cost more than the writing. A buffer
// of Place characters holds any of them with the line's end.
constexpr std::size_t Place = 64;

char* Ecrire_Entier(char* t, long long Valeur) {
    if (Valeur >= 0) *t++ = ' ';
    t = std::to_chars(t, t + 24, Valeur).ptr;
    *t++ = ' ';
    return t;
}

// Shortest text giving the value back, then in the file's form: no zero
// before the point, a capital E.
template <class T>
char* Ecrire_Reel(char* t, T x) {
    auto zero = [&] {
        *t++ = ' ';
        *t++ = '0';
        *t++ = ' ';
        return t;
    };
    if (std::isnan(x) || x == 0) return zero();
    if (std::isinf(x)) x = x > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    char tampon[48];
    auto [fin, err] = std::to_chars(tampon, tampon + sizeof tampon, x);
    if (err != std::errc()) return zero();
    const char* c = tampon;
    if (*c == '-') *t++ = *c++;
    else *t++ = ' ';
    if (fin - c >= 2 && c[0] == '0' && c[1] == '.') ++c;
    for (; c != fin; ++c) *t++ = *c == 'e' ? 'E' : *c;
    *t++ = ' ';
    return t;
}

}  // namespace

std::string Texte_Entier_Monde(long long Valeur) {
    char t[Place];
    return std::string(t, Ecrire_Entier(t, Valeur));
}

std::string Texte_Decimal_Monde(double Valeur) {
    char t[Place];
    return std::string(t, Ecrire_Reel(t, Valeur));
}

std::string Texte_Simple_Monde(float Valeur) {
    char t[Place];
    return std::string(t, Ecrire_Reel(t, Valeur));
}

namespace {

using champs::Lignes;
using champs::Max16;
using champs::Max32;
using champs::Min16;
using champs::Min32;

// ---- The two directions over one description of every record ----
// Each record is described once against an "archive" that either writes
// the values or reads them back (a third counts the lines, the state hash
// is a fourth), so that the writer and the reader can never disagree on
// the order of the lines, nor the reader on how many a record takes.

class Ecrivain {
public:
    static constexpr bool Lecture = false;
    static constexpr bool Ecriture = true;
    std::string Texte;

    void Ligne(std::string_view t) {
        Texte += t;
        Texte += "\r\n";
    }
    void Entier(long long v) {
        char t[Place];
        Fin_Ligne(t, Ecrire_Entier(t, v));
    }
    template <class T>
    void Reel(T v) {
        char t[Place];
        Fin_Ligne(t, Ecrire_Reel(t, v));
    }
    void Fin_Ligne(char* debut, char* fin) {
        *fin++ = '\r';
        *fin++ = '\n';
        Texte.append(debut, fin);
    }
    void I32(const std::int32_t& v, const char*, long long = Min32, long long = Max32) { Entier(v); }
    void I16(const std::int16_t& v, const char*, long long = Min16, long long = Max16) { Entier(v); }
    void F64(const double& v, const char*) { Reel(v); }
    void F32(const float& v, const char*) { Reel(v); }
    void B(const bool& v, const char*) { Ligne(v ? "True" : "False"); }
    void S(const std::string& v, const char*) {
        // The format has no escape: a line break inside a text would shift
        // every later line.
        const std::size_t debut = Texte.size();
        Ligne(v);
        for (std::size_t k = debut; k < Texte.size() - 2; ++k)
            if (Texte[k] == '\r' || Texte[k] == '\n') Texte[k] = ' ';
    }
    template <class G, class E>
    void PF64(G lire, E, const char*) {
        Reel<double>(lire());
    }
    template <class G, class E>
    void PF32(G lire, E, const char*) {
        Reel<float>(lire());
    }
    template <class G, class E>
    void PI32(G lire, E, const char*, long long = Min32, long long = Max32) {
        Entier(lire());
    }
    template <class G, class E>
    void PI16(G lire, E, const char*, long long = Min16, long long = Max16) {
        Entier(lire());
    }
    template <class G, class E>
    void PS(G lire, E, const char* c) {
        S(lire(), c);
    }
    template <class G, class E>
    void PF64Prefixe(G lire, E, const char*) {
        Reel<double>(lire());
    }
    void Compte(const long long& v, const char*, long long) { Entier(v); }
    template <class F>
    void Reste(long long, F) {}
    template <class F>
    void Local(F champs) {
        champs();
    }
};

class Lecteur {
public:
    static constexpr bool Lecture = true;
    static constexpr bool Ecriture = false;

    // The lines are counted once and then read in order straight from the
    // text: a list of them would be as big again as a big world's file.
    // Lines end as DecouperVues cuts them.
    Lecteur(std::string_view texte, std::string fichier) : fichier_(std::move(fichier)), texte_(texte) {
        for (std::size_t debut = 0; debut < texte_.size(); ++nombre_) debut = Fin_Ligne(debut).second;
    }

    std::size_t NombreLignes() const { return nombre_; }
    std::size_t Position() const { return pos_; }
    const std::string& Fichier() const { return fichier_; }

    [[noreturn]] void Erreur(std::size_t ligne, const std::string& quoi) const {
        throw ErreurFichier(fichier_, "Ligne " + std::to_string(ligne) + " : " + quoi);
    }
    [[noreturn]] void Erreur(const std::string& quoi) const { Erreur(pos_, quoi); }

    // The next line, left to be read.
    std::string_view Regarder() const {
        return pos_ < nombre_ ? texte_.substr(curseur_, Fin_Ligne(curseur_).first - curseur_) : std::string_view();
    }

    // "la valeur de Largeur", "la valeur du nombre de fiefs": the article
    // of a field named in words contracts with "de", as French wants.
    static std::string Valeur_De(const char* champ) {
        const std::string_view c(champ);
        if (c.substr(0, 3) == "le ") return "la valeur du " + std::string(c.substr(3));
        if (c.substr(0, 4) == "les ") return "la valeur des " + std::string(c.substr(4));
        return "la valeur de " + std::string(c);
    }

    std::string_view Suivante(const char* champ) {
        if (pos_ >= nombre_)
            throw ErreurFichier(fichier_, "Le fichier s'arrête à la ligne " + std::to_string(nombre_) +
                                              " alors qu'il manque encore " + Valeur_De(champ) + ".");
        const auto [fin, suivante] = Fin_Ligne(curseur_);
        const std::string_view ligne = texte_.substr(curseur_, fin - curseur_);
        curseur_ = suivante;
        ++pos_;
        return ligne;
    }

    double Nombre(const char* champ) {
        const std::string_view t = Suivante(champ);
        const std::optional<double> v = ValeurStricte(t);
        if (!v) Erreur(Valeur_De(champ) + " (« " + Court(t) + " ») n'est pas un nombre.");
        return *v;
    }
    long long Entier(const char* champ, long long min, long long max) {
        const double r = Arrondi(Nombre(champ));
        if (!(r >= static_cast<double>(min) && r <= static_cast<double>(max)))
            Erreur(std::string(champ) + " vaut " + TexteNombre(r) + ", hors des limites " + std::to_string(min) +
                   " à " + std::to_string(max) + ".");
        return static_cast<long long>(r);
    }
    // The leading number of the line, whatever follows it.
    double Prefixe(const char* champ) { return Val(Suivante(champ)); }

    void I32(std::int32_t& v, const char* c, long long min = Min32, long long max = Max32) {
        v = static_cast<std::int32_t>(Entier(c, min, max));
    }
    void I16(std::int16_t& v, const char* c, long long min = Min16, long long max = Max16) {
        v = static_cast<std::int16_t>(Entier(c, std::max(min, Min16), std::min(max, Max16)));
    }
    void F64(double& v, const char* c) { v = Nombre(c); }
    void F32(float& v, const char* c) {
        const double d = Nombre(c);
        if (std::fabs(d) > std::numeric_limits<float>::max()) Erreur(std::string(c) + " est trop grand.");
        v = static_cast<float>(d);
    }
    void B(bool& v, const char* c) {
        const std::string_view t = Rogner(Suivante(c));
        if (EgalSansCasse(t, "true")) v = true;
        else if (EgalSansCasse(t, "false")) v = false;
        else {
            const std::optional<double> d = ValeurStricte(t);
            if (!d) Erreur(Valeur_De(c) + " (« " + Court(t) + " ») n'est ni True ni False.");
            v = *d != 0.0;
        }
    }
    void S(std::string& v, const char* c) { v = std::string(Suivante(c)); }
    template <class G, class E>
    void PF64(G, E ecrire, const char* c) {
        ecrire(Nombre(c));
    }
    template <class G, class E>
    void PF32(G, E ecrire, const char* c) {
        float f = 0;
        F32(f, c);
        ecrire(f);
    }
    template <class G, class E>
    void PI32(G, E ecrire, const char* c, long long min = Min32, long long max = Max32) {
        ecrire(static_cast<std::int32_t>(Entier(c, min, max)));
    }
    template <class G, class E>
    void PI16(G, E ecrire, const char* c, long long min = Min16, long long max = Max16) {
        const auto v = static_cast<std::int16_t>(Entier(c, std::max(min, Min16), std::min(max, Max16)));
        // A setter that answers refuses a number that names none of its kinds.
        if constexpr (std::is_same_v<decltype(ecrire(v)), bool>) {
            if (!ecrire(v))
                Erreur(std::string(c) + " vaut " + std::to_string(v) +
                       ", qui n'est aucune des valeurs qu'il peut prendre.");
        } else {
            ecrire(v);
        }
    }
    template <class G, class E>
    void PS(G, E ecrire, const char* c) {
        std::string s;
        S(s, c);
        ecrire(s);
    }
    template <class G, class E>
    void PF64Prefixe(G, E ecrire, const char* c) {
        ecrire(Prefixe(c));
    }
    // A count, by its leading number: at most Max, and no more than the
    // lines the file still holds.
    void Compte(long long& v, const char* c, long long Max) {
        const double k = Arrondi(Prefixe(c));
        const long long reste = static_cast<long long>(nombre_ - pos_);
        if (!(k >= 0 && k <= static_cast<double>(std::min(reste, Max))))
            Erreur(std::string(c) + " (" + TexteNombre(k) + ") ne tient pas dans le fichier.");
        v = static_cast<long long>(k);
    }
    template <class F>
    void Reste(long long n, F quoi) {
        if (static_cast<long long>(pos_) + n > static_cast<long long>(nombre_))
            Erreur("le fichier est tronqué : il s'arrête au milieu de " + quoi() + ".");
    }
    template <class F>
    void Local(F champs) {
        champs();
    }

private:
    static std::string Court(std::string_view t) {
        std::string s(PremiersCaracteres(t, 40));
        if (s.size() < t.size()) s += "…";
        return s;
    }

    // Where the line starting at debut ends, and where the next one starts
    // ("\r\n", "\n" or a lone "\r" end a line).
    std::pair<std::size_t, std::size_t> Fin_Ligne(std::size_t debut) const {
        const char* t = texte_.data();
        const std::size_t n = texte_.size();
        std::size_t fin = debut;
        while (fin < n && t[fin] != '\n' && t[fin] != '\r') ++fin;
        if (fin == n) return {fin, fin};
        const bool crlf = texte_[fin] == '\r' && fin + 1 < texte_.size() && texte_[fin + 1] == '\n';
        return {fin, fin + (crlf ? 2 : 1)};
    }

    std::string fichier_;
    std::string_view texte_;
    std::size_t nombre_ = 0;   // lines of the text
    std::size_t pos_ = 0;      // lines read
    std::size_t curseur_ = 0;  // where the next line starts
};

// ---- Records ----
// The records' fields, the header's and the map's included, are listed in
// world/ChampsMonde.h and characters/ClsJeuPerso_Champs.h, shared with the
// state hash.

// ---- Writer ----

// The final section follows the last house. Its first line names it with
// its version: a file of the first layout, which ends with its last house,
// still loads, and a later version can add fields behind these.
constexpr std::string_view MarqueSuite = "Compléments 1";
// Its second version adds the visual effects running when the world was
// saved: a file without it loads with none running.
constexpr std::string_view MarqueEffets = "Compléments 2";

// The effects the ticks animate (one per character, one per house) that
// run, in that order.
std::vector<EffetSauve> Effets_En_Cours(const Partie& Main) {
    std::vector<EffetSauve> r;
    auto liste = [&](std::int32_t sorte, const std::vector<ClsJeuEffet>& v, std::size_t n) {
        for (std::size_t k = 0; k < n && k < v.size(); ++k)
            if (v[k].Actif) r.push_back({sorte, static_cast<std::int32_t>(k), v[k]});
    };
    liste(EffetDePerso, Main.EffetsPersos, Main.Persos.size());
    liste(EffetDeMaison, Main.EffetsMaisons, Main.Maisons.size());
    return r;
}

// The header's counts of the world's records.
EnTeteMonde En_Tete(const Partie& Main) {
    EnTeteMonde e;
    e.NombreFiefs = static_cast<long long>(Main.Fiefs.size());
    e.NombreChateaux = static_cast<long long>(Main.Chateaux.size());
    e.NombreGisements = static_cast<long long>(Main.Ressources.size());
    e.NombreTresors = Main.Tresors.Count();
    e.NombreDecors = Main.Decors.Count();
    e.NombrePersos = static_cast<long long>(Main.Persos.size());
    e.NombreMaisons = static_cast<long long>(Main.Maisons.size());
    return e;
}

}  // namespace

std::string Ecrire_Texte_Monde(const Partie& Main) {
    const ClsJeuParam& P = Main.Parametres;
    const ComptesMonde n(P, Main.Fiefs.size(), Main.Persos.size());
    const ClsJeuMonde& M = Main.Monde;
    Ecrivain e;
    // One block for the whole text, written once from end to end.
    e.Texte.reserve(4096 + Main.Persos.size() * 4096 + M.TailleGrille() * 12);
    Conseiller_Grandes_Pages(e.Texte.data(), e.Texte.capacity());
    const EnTeteMonde entete = En_Tete(Main);
    Champs_En_Tete(e, entete);
    Champs_Taille_Carte(e, M);
    Champs_Terrain(e, M, Cellules_Carte(M));
    for (const ClsJeuFief& f : Main.Fiefs) Champs_Fief(e, f, P, n);
    for (const ClsJeuBatiment& c : Main.Chateaux) Champs_Chateau(e, c, n);
    for (const ClsJeuRessources& r : Main.Ressources) Champs_Ressource(e, r, n);
    for (const ClsJeuTresors& t : Main.Tresors) Champs_Tresor(e, t, P, n);
    for (const ClsJeuDecors& d : Main.Decors) Champs_Decor(e, d, P);
    for (const ClsJeuPerso& p : Main.Persos) Champs_Perso(e, p, P, n);
    for (std::size_t i = 0; i < Main.Maisons.size(); ++i) Champs_Maison(e, Main.Maisons[i], i, P, n);
    e.Ligne(MarqueSuite);
    Champs_Monde_Suite(e, M);
    for (const ClsJeuPerso& p : Main.Persos) Champs_Perso_Suite(e, p);
    e.Ligne(MarqueEffets);
    const std::vector<EffetSauve> effets = Effets_En_Cours(Main);
    e.Compte(static_cast<long long>(effets.size()), "le nombre d'effets", champs::Max32);
    for (const EffetSauve& x : effets) Champs_Effet(e, x, P, n);
    return std::move(e.Texte);
}

void Ecrire_Fichier_Monde(const Partie& Main, const fs::path& Chemin, const std::function<void()>& AvantRenommage,
                          const std::string& NomAffiche) {
    const std::string texte = Ecrire_Texte_Monde(Main);
    std::error_code ec;
    fs::create_directories(Chemin.parent_path(), ec);
    std::string cause;
    if (!EcrireFichierAtomique(Chemin, texte, &cause, AvantRenommage))
        throw ErreurEcriture("le monde « " + Chemin.stem().string() + " »",
                             NomAffiche.empty() ? Chemin.string() : NomAffiche, cause);
}

// ---- Reader ----

namespace {

// The world as read so far, kept aside from the running one until the
// file has been read to its end. The map starts as a copy of the running
// one, for its kinds of ground, and takes the size and cells read.
struct MondeLu {
    explicit MondeLu(const ClsJeuMonde& carte) : Carte(carte) {}
    ClsJeuMonde Carte;
    std::vector<ClsJeuFief> Fiefs;
    RangeeBatiments Chateaux;
    std::vector<ClsJeuRessources> Ressources;
    ModTresors Tresors;
    ModDecors Decors;
    RangeePersos Persos;
    RangeeBatiments Maisons;
    bool Suite = false;  // the file has the final section
    std::vector<EffetSauve> Effets;
};

// The seven counts, each within the lines of the file, and the rules that
// bind them; then the map size.
EnTeteMonde Lire_En_Tete(Lecteur& L, MondeLu& m) {
    EnTeteMonde e;
    Champs_En_Tete(L, e);
    if (e.NombreFiefs < 1) L.Erreur(1, "un monde a au moins un fief.");
    if (e.NombreChateaux != e.NombreFiefs)
        L.Erreur(2, "il faut un château par fief (" + std::to_string(e.NombreFiefs) + "), pas " +
                        std::to_string(e.NombreChateaux) + ".");
    if (e.NombrePersos < 1) L.Erreur(6, "un monde a au moins un personnage.");
    if (e.NombreMaisons != e.NombrePersos)
        L.Erreur(7, "il faut une maison par personnage (" + std::to_string(e.NombrePersos) + "), pas " +
                        std::to_string(e.NombreMaisons) + ".");
    Champs_Taille_Carte(L, m.Carte);
    return e;
}

// The fewest lines each part of a file of these rules takes, from the
// records' lists: a treasure without items, a house of the type that makes
// the fewest, a character with the slots of a character made with the
// generator the records are then made with.
struct LignesMinimum {
    long long EnTete = 0, Case = 0, Fief = 0, Chateau = 0, Gisement = 0, Tresor = 0, Decor = 0, Perso = 0, Maison = 0;
};

LignesMinimum Lignes_Minimum(const MondeLu& m, const ClsJeuParam& P, const ComptesMonde& n,
                             GenerateurLocal& generateur) {
    LignesMinimum l;
    l.EnTete = Lignes([&](auto& a) {
        EnTeteMonde e;
        Champs_En_Tete(a, e);
        Champs_Taille_Carte(a, m.Carte);
    });
    l.Case = Lignes([&](auto& a) { Champs_Case(a, m.Carte, 0); });
    const ClsJeuFief fief{};
    l.Fief = Lignes([&](auto& a) { Champs_Fief(a, fief, P, n); });
    const ClsJeuBatiment chateau{};
    l.Chateau = Lignes([&](auto& a) { Champs_Chateau(a, chateau, n); });
    const ClsJeuRessources gisement{};
    l.Gisement = Lignes([&](auto& a) { Champs_Ressource(a, gisement, n); });
    const ClsJeuTresors tresor{};
    l.Tresor = Lignes([&](auto& a) { Champs_Tresor(a, tresor, P, n); });
    const ClsJeuDecors decor{};
    l.Decor = Lignes([&](auto& a) { Champs_Decor(a, decor, P); });
    ClsJeuPerso essai;
    essai.Init(0, P, generateur);
    l.Perso = Lignes([&](auto& a) { Champs_Perso(a, essai, P, n); });
    ClsJeuBatiment maison;
    l.Maison = Lignes([&](auto& a) { Champs_Maison(a, maison, 0, P, n); });
    for (std::int16_t t = 1; t < P.NombreTypeBatiments; ++t) {
        maison.TypeBatiment = t;
        l.Maison = std::min(l.Maison, Lignes([&](auto& a) { Champs_Maison(a, maison, 0, P, n); }));
    }
    return l;
}

// Every record has at least its fixed lines: a count the file cannot hold
// is refused before anything is reserved.
void Verifier_Lignes_Minimum(const Lecteur& L, const EnTeteMonde& e, const MondeLu& m, const LignesMinimum& l) {
    const long long lignes = static_cast<long long>(L.NombreLignes());
    const long long cellules = static_cast<long long>(Cellules_Carte(m.Carte));
    const long long minimum = l.EnTete + cellules * l.Case + e.NombreFiefs * l.Fief + e.NombreChateaux * l.Chateau +
                              e.NombreGisements * l.Gisement + e.NombreTresors * l.Tresor + e.NombreDecors * l.Decor +
                              e.NombrePersos * l.Perso + e.NombreMaisons * l.Maison;
    if (minimum > lignes)
        throw ErreurFichier(L.Fichier(), "Les nombres de l'en-tête (lignes 1 à " + std::to_string(l.EnTete) +
                                             ") demandent au moins " + std::to_string(minimum) +
                                             " lignes, mais le fichier n'en a que " + std::to_string(lignes) +
                                             " : il est tronqué ou n'est pas une sauvegarde faite avec ces règles.");
}

// Fiefs, castles and deposits, each in its own block.
void Lire_Fiefs_Chateaux_Gisements(Lecteur& L, MondeLu& m, const EnTeteMonde& e, const ClsJeuParam& P,
                                   const ComptesMonde& n) {
    m.Fiefs.resize(static_cast<std::size_t>(e.NombreFiefs));
    for (ClsJeuFief& f : m.Fiefs) {
        f.Init(P);
        Champs_Fief(L, f, P, n);
    }
    m.Chateaux.resize(static_cast<std::size_t>(e.NombreChateaux));
    for (ClsJeuBatiment& b : m.Chateaux) Champs_Chateau(L, b, n);
    m.Ressources.resize(static_cast<std::size_t>(e.NombreGisements));
    for (ClsJeuRessources& r : m.Ressources) Champs_Ressource(L, r, n);
}

// Treasures and scenery, added as the game adds them so that their
// indexes on the map are built too.
void Lire_Tresors_Decors(Lecteur& L, MondeLu& m, const EnTeteMonde& e, const ClsJeuParam& P, const ComptesMonde& n) {
    for (long long t = 0; t < e.NombreTresors; ++t)
        Champs_Tresor(L, m.Tresors(m.Tresors.Ajouter_Tresor(0, 0, P)), P, n);
    for (long long s = 0; s < e.NombreDecors; ++s) {
        ClsJeuDecors d;
        Champs_Decor(L, d, P);
        ClsJeuDecors& nouveau = m.Decors(m.Decors.Ajouter_Decor(d.Categorie, d.X, d.Y, P));
        nouveau = d;
    }
}

// One character's record into p, made anew with the rules' defaults.
void Lire_Perso(Lecteur& L, ClsJeuPerso& p, const ClsJeuParam& P, const ComptesMonde& n) {
    p.EquipementDecrit = true;
    Champs_Perso_Debut(L, p, P, n);
    // The bonus updates below rescale the current values and the
    // reserves to the new maxima; the file holds them as they stood.
    const double vie = p.Vie, energie = p.Energie, magie = p.Magie, moral = p.Moral, attaque = p.Attaque,
                 defense = p.Defense;
    const double reserves[4] = {p.ReserveVie, p.ReserveEnergie, p.ReserveMagie, p.ReserveMoral};
    p.Gestion_Tous_Niveaux();
    p.Ajuster_Bonus();
    Champs_Perso_Fabrication(L, p, P);
    Champs_Perso_Objets(L, p, P);
    // What the race gives and the file does not hold.
    p.VitesseRegenerationVie = P.Race_VitesseRegenerationVie(p.Race);
    p.VitesseRegenerationEnergie = P.Race_VitesseRegenerationEnergie(p.Race);
    p.VitesseRegenerationMagie = P.Race_VitesseRegenerationMagie(p.Race);
    p.VitesseRegenerationMoral = P.Race_VitesseRegenerationMoral(p.Race);
    p.Actualiser_Bonus();
    // Current values above their maximum come down to it. They are not
    // rescaled by the race coefficients: the values were saved as they
    // stood, and rescaling them would change them at every load.
    p.Vie = std::min(vie, p.Definir_MaxVie());
    p.Energie = std::min(energie, p.Definir_MaxEnergie());
    p.Magie = std::min(magie, p.Definir_MaxMagie());
    p.Moral = std::min(moral, p.Definir_MaxMoral());
    p.Attaque = std::min(attaque, p.Definir_MaxAttaque());
    p.Defense = std::min(defense, p.Definir_MaxDefense());
    p.ReserveVie = reserves[0];
    p.ReserveEnergie = reserves[1];
    p.ReserveMagie = reserves[2];
    p.ReserveMoral = reserves[3];
    Champs_Perso_Fin(L, p, n);
}

// The characters, each made with the next draws of generateur, then the
// houses, one a character.
void Lire_Persos_Maisons(Lecteur& L, MondeLu& m, const EnTeteMonde& e, Partie& Main, GenerateurLocal& generateur,
                         const ComptesMonde& n) {
    const ClsJeuParam& P = Main.Parametres;
    m.Persos.reserve(static_cast<std::size_t>(e.NombrePersos));
    for (long long i = 0; i < e.NombrePersos; ++i) {
        ClsJeuPerso& p = m.Persos.emplace_back(&Main);
        p.Init(static_cast<std::int32_t>(i), P, generateur);
        Lire_Perso(L, p, P, n);
    }
    m.Maisons.resize(static_cast<std::size_t>(e.NombreMaisons));
    for (std::size_t i = 0; i < m.Maisons.size(); ++i) Champs_Maison(L, m.Maisons[i], i, P, n);
}

// The final section, which a file of the first layout does not have, and
// its second version, which one of the first version does not have; then
// nothing may follow.
void Lire_Section_Finale(Lecteur& L, MondeLu& m, const ClsJeuParam& P, const ComptesMonde& n) {
    m.Suite = L.Position() < L.NombreLignes() && Rogner(L.Regarder()) == MarqueSuite;
    if (m.Suite) {
        L.Suivante("la section finale");
        Champs_Monde_Suite(L, m.Carte);
        for (ClsJeuPerso& p : m.Persos) Champs_Perso_Suite(L, p);
        if (L.Position() < L.NombreLignes() && Rogner(L.Regarder()) == MarqueEffets) {
            L.Suivante("la section des effets");
            long long nombre = 0;
            L.Compte(nombre, "le nombre d'effets", champs::Max32);
            const long long lignes = champs::Lignes([&](auto& a) {
                EffetSauve x;
                Champs_Effet(a, x, P, n);
            });
            L.Reste(nombre * lignes, [] { return std::string("la section des effets"); });
            m.Effets.resize(static_cast<std::size_t>(nombre));
            for (EffetSauve& x : m.Effets) Champs_Effet(L, x, P, n);
        }
    }
    if (L.Position() < L.NombreLignes())
        L.Erreur(L.Position() + 1, std::string("des données suivent ") +
                                       (m.Suite ? "la section finale" : "la dernière maison") +
                                       " : le fichier n'est pas une sauvegarde de monde faite avec ces règles.");
}

// The whole file is read: the world is handed over to Main, and what
// follows from the saved values is worked out.
void Remettre_Monde(Partie& Main, MondeLu& m) {
    const ClsJeuParam& P = Main.Parametres;
    for (std::size_t i = 0; i < m.Persos.size(); ++i) m.Persos[i].Calculer_Apparence(m.Maisons[i], P);
    Main.Monde = std::move(m.Carte);
    Main.Fiefs = std::move(m.Fiefs);
    Main.Chateaux = std::move(m.Chateaux);
    Main.Ressources = std::move(m.Ressources);
    Main.Tresors = std::move(m.Tresors);
    Main.Decors = std::move(m.Decors);
    Main.Persos = std::move(m.Persos);
    Main.Maisons = std::move(m.Maisons);
    Main.EffetsPersos.assign(Main.Persos.size(), ClsJeuEffet{});
    Main.EffetsMaisons.assign(Main.Maisons.size(), ClsJeuEffet{});
    for (const EffetSauve& x : m.Effets)
        (x.Sorte == EffetDePerso ? Main.EffetsPersos : Main.EffetsMaisons)[static_cast<std::size_t>(x.Indice)] =
            x.Effet;
    if (m.Suite) {
        // The diagonal steps follow from the saved pace alone.
        for (ClsJeuPerso& p : Main.Persos) p.Calculer_Pas_Diagonaux();
    } else {
        // A file without the final section: the pace is worked out from
        // the speed, the fatigue and the ground under the character, now
        // that the map is there, and a character short of its destination
        // is on its way.
        for (ClsJeuPerso& p : Main.Persos) {
            p.EnMarche = p.PositionX != p.DestinationX || p.PositionY != p.DestinationY;
            p.Calculer_Coef_Vitesse();
            p.Calculer_Longueur_Pas();
        }
    }
}

}  // namespace

void Lire_Texte_Monde(Partie& Main, std::string_view Texte, const std::string& NomFichier) {
    const ClsJeuParam& P = Main.Parametres;
    Lecteur L(Texte, NomFichier);
    MondeLu m(Main.Monde);
    const EnTeteMonde e = Lire_En_Tete(L, m);
    const ComptesMonde n(P, static_cast<std::size_t>(e.NombreFiefs), static_cast<std::size_t>(e.NombrePersos));
    // One generator makes the sample character, then every record, so
    // that a file loads to the same world whichever machine reads it.
    GenerateurLocal generateur;
    generateur.Semer(0);
    Verifier_Lignes_Minimum(L, e, m, Lignes_Minimum(m, P, n, generateur));
    Champs_Terrain(L, m.Carte, Cellules_Carte(m.Carte));
    Lire_Fiefs_Chateaux_Gisements(L, m, e, P, n);
    Lire_Tresors_Decors(L, m, e, P, n);
    Lire_Persos_Maisons(L, m, e, Main, generateur, n);
    Lire_Section_Finale(L, m, P, n);
    Remettre_Monde(Main, m);
}

void Lire_Fichier_Monde(Partie& Main, const fs::path& Chemin) {
    const std::string nom = Chemin.filename().string();
    std::error_code ec;
    const auto taille = fs::file_size(Chemin, ec);
    if (ec) throw ErreurFichier(nom, "Le fichier est introuvable ou illisible.");
    // A world of the largest map with many characters stays far below this.
    if (taille > 1024ULL * 1024 * 1024) throw ErreurFichier(nom, "Le fichier est trop gros pour une sauvegarde.");
    // Read in place: the text is only looked at once, from end to end.
    const VueFichier fichier(Chemin);
    if (!fichier.Ouverte()) throw ErreurFichier(nom, "Le fichier est introuvable ou illisible.");
    Lire_Texte_Monde(Main, fichier.Texte(), nom);
}
