// The supply search's walk over a slice of the houses, plain and indexed,
// and the index of the houses by team and by what they offer.
#include "ai/IndexRavitaillement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "state/EtatJeu.h"
#include "world/ClsJeuBatiment.h"

namespace {

// The square's half side a search starts from again once it has found a
// house, and what it grows by each time the walk wraps round the houses
// without finding one. Equal, but two rules: either may change alone.
constexpr std::int32_t DistanceApresTrouvaille = 96;
constexpr std::int32_t CroissanceDistance = 96;
// Past this many changed houses, rebuilding every list costs less than
// moving each house from list to list.
constexpr std::size_t MaxMisesAJour = 64;

const std::vector<std::int32_t> ListeVide;

double Gain(const ClsJeuParam& P, std::int32_t Besoin, std::int32_t Produit) {
    switch (Besoin) {
    case 1: return P.Ressources_GainVie(Produit);
    case 2: return P.Ressources_GainEnergie(Produit);
    case 3: return P.Ressources_GainMagie(Produit);
    case 4: return P.Ressources_GainMoral(Produit);
    default: return 0.0;  // no other need is ever served
    }
}

std::size_t Nombre_Maisons(const EtatJeu& Main) { return std::min(Main.Maisons.size(), Main.Persos.size()); }

// The tests of house m that the index does not make: stock, completion,
// the square and, for a product, the circle within it.
bool Accepte_Lieu(const ClsJeuBatiment& m, const ClsJeuPerso& Perso, std::int32_t D, bool Cercle) {
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(Perso.PositionX) - m.X);
    const std::int64_t dy = std::llabs(static_cast<std::int64_t>(Perso.PositionY) - m.Y);
    if (!(dx < D && dy < D && m.Definir_Stock() >= 1.0 && m.Acheve)) return false;
    return !Cercle || std::sqrt(static_cast<double>(dx * dx + dy * dy)) <= D;
}

}  // namespace

// ---------------------------------------------------------------------------
// The index

template <class F>
void IndexRavitaillement::Pour_Listes(const Nature& N, F&& f) {
    if (N.Service > 0) f(Cle{N.Equipe, Sorte::Service, N.Service});
    if (N.Fabrique) f(Cle{N.Equipe, Sorte::Atelier, 0});
    if (N.Magasin || N.Fabrique) {
        f(Cle{N.Equipe, Sorte::Produit, N.Produit});
        for (std::int32_t b = 1; b <= 4; ++b)
            if (N.Gains & (1u << (b - 1))) f(Cle{N.Equipe, Sorte::Besoin, b});
    }
}

IndexRavitaillement::Produit IndexRavitaillement::Produit_Type(const ClsJeuParam& P, std::int32_t t) {
    Produit p;
    p.Ressource = P.Batiment_RessourceFabrique(t);
    if (p.Ressource >= 0)
        for (std::int32_t b = 1; b <= 4; ++b)
            if (Gain(P, b, p.Ressource) > 0.0) p.Gains = static_cast<std::uint8_t>(p.Gains | (1u << (b - 1)));
    return p;
}

IndexRavitaillement::Nature IndexRavitaillement::Lire(const EtatJeu& Main, std::size_t h) const {
    const ClsJeuBatiment& m = Main.Maisons[h];
    Nature N;
    N.Equipe = Main.Persos[h].Equipe;
    N.Type = m.TypeBatiment;
    N.Service = m.Service;
    N.Magasin = m.Magasin;
    N.Fabrique = m.Fabrique;
    // A type outside the rules' table reads the rules directly.
    const Produit p = N.Type >= 0 && static_cast<std::size_t>(N.Type) < Types.size()
                          ? Types[static_cast<std::size_t>(N.Type)]
                          : Produit_Type(Main.Parametres, N.Type);
    N.Produit = p.Ressource;
    N.Gains = p.Gains;
    return N;
}

std::int64_t IndexRavitaillement::Cle_Type(const Nature& N) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(N.Equipe)) << 16 |
                                     static_cast<std::uint16_t>(N.Type));
}

void IndexRavitaillement::Reconstruire_Listes() {
    Listes.clear();
    Types_Equipe.clear();
    for (std::size_t h = 0; h < Natures.size(); ++h) {
        Pour_Listes(Natures[h], [&](const Cle& c) { Listes[c].push_back(static_cast<std::int32_t>(h)); });
        ++Types_Equipe[Cle_Type(Natures[h])];
    }
}

void IndexRavitaillement::Valider(const EtatJeu& Main) {
    AValider = false;
    const ClsJeuParam& P = Main.Parametres;
    // The rules' products, compared in place: they change only with the
    // rules, and a pass comes every tick.
    const auto nombreTypes = static_cast<std::size_t>(std::max<std::int16_t>(P.NombreTypeBatiments, 0));
    bool memesTypes = Types.size() == nombreTypes;
    for (std::size_t t = 0; memesTypes && t < nombreTypes; ++t)
        memesTypes = Types[t] == Produit_Type(P, static_cast<std::int32_t>(t));
    const std::size_t n = Nombre_Maisons(Main);
    if (!memesTypes || n < Natures.size()) {
        Types.resize(nombreTypes);
        for (std::size_t t = 0; t < nombreTypes; ++t) Types[t] = Produit_Type(P, static_cast<std::int32_t>(t));
        Natures.resize(n);
        for (std::size_t h = 0; h < n; ++h) Natures[h] = Lire(Main, h);
        Reconstruire_Listes();
        return;
    }
    // With the products unchanged, a house's nature changes only with the
    // fields it is read from: those are compared, in two walks in the
    // order memory lies (the houses side by side, then their owners'
    // records far apart), which the processor streams far better than one
    // walk mixing both.
    Changees.clear();
    const std::size_t avant = std::min(Natures.size(), n);
    for (std::size_t h = 0; h < avant; ++h) {
        const ClsJeuBatiment& m = Main.Maisons[h];
        const Nature& N = Natures[h];
        const bool change =
            m.TypeBatiment != N.Type || m.Service != N.Service || m.Magasin != N.Magasin || m.Fabrique != N.Fabrique ||
            // A type outside the rules' table has its product read anew.
            (static_cast<std::size_t>(static_cast<std::uint16_t>(m.TypeBatiment)) >= nombreTypes && Lire(Main, h) != N);
        if (change) Changees.push_back(static_cast<std::int32_t>(h));
    }
    const std::size_t premiereEquipe = Changees.size();
    if (Equipes_Changees(Main, avant))
        for (std::size_t h = 0; h < avant; ++h)
            if (Main.Persos[h].Equipe != Natures[h].Equipe) Changees.push_back(static_cast<std::int32_t>(h));
    if (premiereEquipe > 0 && Changees.size() > premiereEquipe) {
        std::inplace_merge(Changees.begin(), Changees.begin() + static_cast<std::ptrdiff_t>(premiereEquipe),
                           Changees.end());
        Changees.erase(std::unique(Changees.begin(), Changees.end()), Changees.end());
    }
    // The houses of new characters start in no list, as an empty slot is,
    // counted with the default nature, and are read whatever they hold.
    if (n > Natures.size()) {
        Types_Equipe[Cle_Type(Nature{})] += static_cast<std::int32_t>(n - Natures.size());
        for (std::size_t h = Natures.size(); h < n; ++h) Changees.push_back(static_cast<std::int32_t>(h));
        Natures.resize(n);
    }
    if (Changees.size() <= MaxMisesAJour) {
        for (const std::int32_t h : Changees) Maison_Changee(Main, h);
        return;
    }
    for (const std::int32_t h : Changees)
        Natures[static_cast<std::size_t>(h)] = Lire(Main, static_cast<std::size_t>(h));
    Reconstruire_Listes();
}

bool IndexRavitaillement::Equipes_Changees(const EtatJeu& Main, std::size_t n) const {
    // Four runs of records walked side by side, each at a fixed stride that
    // the processor's own prefetcher follows (asking ahead gains nothing),
    // keep more records on their way from memory than one run does; teams
    // seldom change, and where is looked for only when one did.
    constexpr std::size_t Runs = 4;
    const std::size_t pas = n / Runs;
    const ClsJeuPerso* persos = Main.Persos.data();
    const Nature* natures = Natures.data();
    bool change = false;
    for (std::size_t h = 0; h < pas; ++h)
        for (std::size_t k = 0; k < Runs; ++k) change |= persos[h + k * pas].Equipe != natures[h + k * pas].Equipe;
    for (std::size_t h = pas * Runs; h < n; ++h) change |= persos[h].Equipe != natures[h].Equipe;
    return change;
}

bool IndexRavitaillement::Accorde(const EtatJeu& Main) const {
    return !AValider && Natures.size() == Nombre_Maisons(Main);
}

void IndexRavitaillement::Maison_Changee(const EtatJeu& Main, std::int32_t h) {
    // A validation to come reads every house anyway.
    if (AValider) return;
    if (h < 0 || static_cast<std::size_t>(h) >= Natures.size() || static_cast<std::size_t>(h) >= Nombre_Maisons(Main))
        return;
    Nature& ancienne = Natures[static_cast<std::size_t>(h)];
    const Nature nouvelle = Lire(Main, static_cast<std::size_t>(h));
    if (nouvelle == ancienne) return;
    Pour_Listes(ancienne, [&](const Cle& c) {
        std::vector<std::int32_t>& l = Listes[c];
        const auto it = std::lower_bound(l.begin(), l.end(), h);
        if (it != l.end() && *it == h) l.erase(it);
    });
    Pour_Listes(nouvelle, [&](const Cle& c) {
        std::vector<std::int32_t>& l = Listes[c];
        l.insert(std::lower_bound(l.begin(), l.end(), h), h);
    });
    --Types_Equipe[Cle_Type(ancienne)];
    ++Types_Equipe[Cle_Type(nouvelle)];
    ancienne = nouvelle;
}

bool IndexRavitaillement::Conforme(const EtatJeu& Main) const {
    IndexRavitaillement neuf;
    neuf.Valider(Main);
    if (neuf.Types != Types || neuf.Natures != Natures) return false;
    // Lists emptied by moves stay behind as empty lists.
    auto pleines = [](const IndexRavitaillement& I) {
        std::map<Cle, std::vector<std::int32_t>> l;
        for (const auto& [cle, liste] : I.Listes)
            if (!liste.empty()) l.emplace(cle, liste);
        return l;
    };
    auto comptes = [](const IndexRavitaillement& I) {
        std::map<std::int64_t, std::int32_t> c;
        for (const auto& [cle, nombre] : I.Types_Equipe)
            if (nombre != 0) c.emplace(cle, nombre);
        return c;
    };
    return pleines(neuf) == pleines(*this) && comptes(neuf) == comptes(*this);
}

std::int32_t IndexRavitaillement::Nombre_Type(std::int32_t Equipe, std::int16_t Type) const {
    Nature N;
    N.Equipe = Equipe;
    N.Type = Type;
    const auto it = Types_Equipe.find(Cle_Type(N));
    return it == Types_Equipe.end() ? 0 : it->second;
}

const std::vector<std::int32_t>& IndexRavitaillement::Liste(std::int32_t Equipe, Sorte S, std::int32_t Valeur) const {
    const auto it = Listes.find(Cle{Equipe, S, Valeur});
    return it == Listes.end() ? ListeVide : it->second;
}

// ---------------------------------------------------------------------------
// The walks

bool Parcourir_Maisons_Ravitaillement(const EtatJeu& Main, std::int32_t NombreParRecherche, const ClsJeuPerso& Perso,
                                      std::int16_t Ressource, std::int16_t TypeBesoin, std::int16_t Service,
                                      std::int32_t& Curseur, std::int32_t& Distance, std::int32_t& IndiceMaison) {
    IndiceMaison = -1;
    // House h is character h's; a house with no owner has no team.
    const std::size_t n = Nombre_Maisons(Main);
    if (n == 0) return false;
    const ClsJeuParam& P = Main.Parametres;
    const auto dernier = static_cast<std::int32_t>(n) - 1;

    const bool cercle = Service <= 0 && TypeBesoin != 5 && Ressource != 0;
    for (std::int32_t t = 0; t <= NombreParRecherche; ++t) {
        if (Curseur > dernier || Curseur < 0) {
            Distance = Sature32(static_cast<double>(Distance) + CroissanceDistance);
            Curseur = 0;
        }
        const std::int32_t h = Curseur;
        const ClsJeuBatiment& m = Main.Maisons[static_cast<std::size_t>(h)];
        // The place first and the owner's team last: most houses fail the
        // square, and the owner lies elsewhere in memory. What the house
        // offers is what the index files it under.
        auto offre = [&] {
            if (Service > 0) return m.Service == Service;
            if (TypeBesoin == 5) return m.Fabrique;
            if (!m.Magasin && !m.Fabrique) return false;
            const std::int32_t produit = P.Batiment_RessourceFabrique(m.TypeBatiment);
            return Ressource == 0 ? produit >= 0 && Gain(P, TypeBesoin, produit) > 0.0 : produit == Ressource;
        };
        const bool accepte = Accepte_Lieu(m, Perso, Distance, cercle) && offre() &&
                             Main.Persos[static_cast<std::size_t>(h)].Equipe == Perso.Equipe;
        if (accepte) {
            IndiceMaison = h;
            Distance = DistanceApresTrouvaille;
        }
        // The next search starts behind the house examined, found or not.
        Curseur = h + 1;
        if (accepte) return true;
    }
    return false;
}

bool Chercher_Maisons_Indexees(const EtatJeu& Main, const IndexRavitaillement& Index, std::int32_t NombreParRecherche,
                               const ClsJeuPerso& Perso, std::int16_t Ressource, std::int16_t TypeBesoin,
                               std::int16_t Service, std::int32_t& Curseur, std::int32_t& Distance,
                               std::int32_t& IndiceMaison) {
    IndiceMaison = -1;
    const std::size_t n = Nombre_Maisons(Main);
    if (n == 0) return false;
    using S = IndexRavitaillement::Sorte;
    const std::int32_t e = Perso.Equipe;
    const std::vector<std::int32_t>& liste = Service > 0       ? Index.Liste(e, S::Service, Service)
                                             : TypeBesoin == 5 ? Index.Liste(e, S::Atelier, 0)
                                             : Ressource != 0  ? Index.Liste(e, S::Produit, Ressource)
                                             : TypeBesoin >= 1 && TypeBesoin <= 4
                                                 ? Index.Liste(e, S::Besoin, TypeBesoin)
                                                 : ListeVide;
    const bool cercle = Service <= 0 && TypeBesoin != 5 && Ressource != 0;
    const auto dernier = static_cast<std::int64_t>(n) - 1;

    // The walk goes in runs from the cursor to the last house it reaches
    // before the end of the houses or of its looks; each run is examined
    // with one square, which only widens when the cursor wraps.
    for (std::int64_t restant = static_cast<std::int64_t>(NombreParRecherche) + 1; restant > 0;) {
        if (Curseur > dernier || Curseur < 0) {
            Distance = Sature32(static_cast<double>(Distance) + CroissanceDistance);
            Curseur = 0;
        }
        const std::int64_t fin = std::min(dernier, Curseur + restant - 1);
        for (auto it = std::lower_bound(liste.begin(), liste.end(), Curseur); it != liste.end() && *it <= fin; ++it) {
            if (!Accepte_Lieu(Main.Maisons[static_cast<std::size_t>(*it)], Perso, Distance, cercle)) continue;
            IndiceMaison = *it;
            Distance = DistanceApresTrouvaille;
            Curseur = *it + 1;
            return true;
        }
        restant -= fin - Curseur + 1;
        Curseur = static_cast<std::int32_t>(fin + 1);
    }
    return false;
}
