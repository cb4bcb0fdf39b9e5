// The per-character AI tables, wandering, the all-out attack, and the
// nearest-target searches with their attack orders.
#include "ai/ModIA.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ai/ModDialogue.h"
#include "ai/RechercheProche.h"
#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "state/EtatJeu.h"
#include "world/ClsJeuBatiment.h"

namespace {

// Resizes one table to n entries, a negative n giving an empty table; std::vector::resize keeps
// existing entries and fills new ones with T{}, so 0 or false.
template <class T>
void Redimensionner(std::vector<T>& table, std::int32_t n) {
    table.resize(static_cast<std::size_t>(std::max<std::int32_t>(n, 0)), T{});
}

// 0.01 and 0.6 as the game stores them, in single precision.
constexpr float PartParTour = 0.01f;
constexpr float PartParRecherche = 0.6f;

// Saturates x to 32 bits and raises a zero result to 1, so a per-tick count is never zero: with
// DernierPerso 0 both products are 0.0 and become 1.
std::int32_t AuMoinsUn(double x) {
    const std::int32_t n = Sature32(x);
    return n == 0 ? 1 : n;
}

using RechercheProche::Distance;

}  // namespace

// DernierPerso is set first because both per-tick counts are computed from this last index (n -
// 1), not from n.
void ModIA::Redimensionner_Tableaux_IA(std::int32_t n) {
    DernierPerso = n - 1;
    Redimensionner(DistanceRecherche, n);
    Redimensionner(RayonTresor, n);
    Redimensionner(RayonPerso, n);
    Redimensionner(RayonMaison, n);
    Redimensionner(RayonChateau, n);
    Redimensionner(CurseurMaison, n);
    Redimensionner(CurseurPerso, n);
    Redimensionner(CurseurMaisonEnnemie, n);
    Redimensionner(CurseurChateau, n);
    Redimensionner(TypeMaisonVoulue, n);
    Redimensionner(RessourceVoulue, n);
    Redimensionner(ObjetVoulu, n);
    Redimensionner(QuantiteVoulue, n);
    Redimensionner(CourseFaite, n);
    // One entry per character and resource. The product is formed in 64 bits before being narrowed
    // to 32 bits, and a negative NombreRessources counts as 0.
    Redimensionner(RessourcesEcartees, static_cast<std::int32_t>(n * static_cast<std::int64_t>(std::max<std::int16_t>(
                                                                         Main.Parametres.NombreRessources, 0))));
    PersosParTour = AuMoinsUn(DernierPerso * static_cast<double>(PartParTour));
    NombreParRecherche = AuMoinsUn(DernierPerso * static_cast<double>(PartParRecherche));
}

// An out-of-range index returns before either draw, so it consumes no random numbers.
void ModIA::Aller_Au_Hasard(std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Main.Persos.size()) return;
    // Both draws are made before anything else, in this order.
    const double r1 = Main.Aleatoire.Nombre_Aleatoire();
    const double r2 = Main.Aleatoire.Nombre_Aleatoire();
    ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    const double largeurCase = Main.Monde.LargeurCase, hauteurCase = Main.Monde.HauteurCase;
    // An offset of r1 × 128 − 64 cells: r1 = 0.25 gives −32 cells, or −32 × LargeurCase, added to
    // PositionX and rounded.
    double x = Arrondi((r1 * 128.0 - 64.0) * largeurCase + p.PositionX);
    double y = Arrondi((r2 * 96.0 - 48.0) * hauteurCase + p.PositionY);
    // The whole sprite stays on the map.
    const double maxX = static_cast<double>(Main.Monde.LargeurCarte) * largeurCase - p.Largeur;
    const double maxY = static_cast<double>(Main.Monde.HauteurCarte) * hauteurCase - p.Hauteur;
    if (x < 0.0) x = 0.0;
    if (x > maxX) x = maxX;
    if (y < 0.0) y = 0.0;
    if (y > maxY) y = maxY;
    p.Aller_A(Sature32(x), Sature32(y));
}

void ModIA::Attaquer_Tout(std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Main.Persos.size()) return;
    // The combat state is read again after each attempt, because an attack order may put the
    // character in combat. Each later search then runs only while it is still out of combat.
    auto enCombat = [&] { return Main.Persos[static_cast<std::size_t>(i)].EnCombat(); };
    if (enCombat()) return;
    Attaquer_Perso_Proche(i, false);
    if (!enCombat()) Attaquer_Chateau_Proche(i, false);
    if (!enCombat()) Attaquer_Maison_Proche(i, false);
    // Nothing left to fight anywhere: a berserk dies of it.
    if (!enCombat()) Main.Persos[static_cast<std::size_t>(i)].Vivant(false);
}

// ---- Nearest searches ----

std::int32_t ModIA::Chercher_Perso_Proche(std::int32_t i) const {
    // Character i is never its own target, since its Camp equals p.Camp; ties and the -1 for no
    // match come from RechercheProche::Chercher.
    if (i < 0 || static_cast<std::size_t>(i) >= Main.Persos.size()) return -1;
    const ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    return RechercheProche::Chercher(
        Main, p, 0, static_cast<std::int32_t>(Main.Persos.size()),
        [&](std::size_t j) { return Main.Persos[j].Camp != p.Camp && Main.Persos[j].Attaquable(); },
        [&](std::size_t j) {
            return std::pair{Main.Persos[j].PositionX, Main.Persos[j].PositionY};
        });
}

std::int32_t ModIA::Chercher_Maison_Proche(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= Main.Persos.size()) return -1;
    const ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    // A house has its owner's side; a house without an owner is nobody's.
    const std::size_t n = std::min(Main.Maisons.size(), Main.Persos.size());
    // House j is read with character j's side, so only indices present in both Maisons and Persos
    // are examined.
    return RechercheProche::Chercher(
        Main, p, 0, static_cast<std::int32_t>(n),
        [&](std::size_t j) { return Main.Persos[j].Camp != p.Camp && Main.Maisons[j].Visible(); },
        [&](std::size_t j) {
            return std::pair{Main.Maisons[j].X, Main.Maisons[j].Y};
        });
}

std::int32_t ModIA::Chercher_Chateau_Proche(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= Main.Persos.size()) return -1;
    const ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    // Castle j takes fief j's side; the search stops at the shorter of the two arrays.
    const std::size_t n = std::min(Main.Chateaux.size(), Main.Fiefs.size());
    return RechercheProche::Chercher(
        Main, p, 0, static_cast<std::int32_t>(n),
        [&](std::size_t j) { return Main.Fiefs[j].Camp != p.Camp && Main.Chateaux[j].Visible(); },
        [&](std::size_t j) {
            return std::pair{Main.Chateaux[j].X, Main.Chateaux[j].Y};
        });
}

// With no enemy found nothing is ordered. Otherwise i leads the group order, or attacks alone;
// Choix3 is never passed on.
void ModIA::Attaquer_Perso_Proche(std::int32_t i, bool EnGroupe, bool Choix1, bool Choix2, bool /*Choix3*/) {
    const std::int32_t t = Chercher_Perso_Proche(i);
    if (t < 0) return;
    if (EnGroupe) ModDialogue::Ordre_Attaquer_Groupe(Main, i, ModDialogue::CiblePerso, t, Choix1, Choix2);
    else Main.Persos[static_cast<std::size_t>(i)].Attaquer_Perso(t);
}

// Same flow as Attaquer_Perso_Proche, aiming at the nearest enemy house found by
// Chercher_Maison_Proche.
void ModIA::Attaquer_Maison_Proche(std::int32_t i, bool EnGroupe, bool Choix1, bool Choix2, bool /*Choix3*/) {
    const std::int32_t t = Chercher_Maison_Proche(i);
    if (t < 0) return;
    if (EnGroupe) ModDialogue::Ordre_Attaquer_Groupe(Main, i, ModDialogue::CibleMaison, t, Choix1, Choix2);
    else Main.Persos[static_cast<std::size_t>(i)].Attaquer_Maison(t);
}

// Same flow again, aiming at the nearest enemy castle found by Chercher_Chateau_Proche.
void ModIA::Attaquer_Chateau_Proche(std::int32_t i, bool EnGroupe, bool Choix1, bool Choix2, bool /*Choix3*/) {
    const std::int32_t t = Chercher_Chateau_Proche(i);
    if (t < 0) return;
    if (EnGroupe) ModDialogue::Ordre_Attaquer_Groupe(Main, i, ModDialogue::CibleChateau, t, Choix1, Choix2);
    else Main.Persos[static_cast<std::size_t>(i)].Attaquer_Chateau(t);
}
