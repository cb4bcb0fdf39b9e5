// Window set-up: the buttons of every panel with their fixed offsets and
// tooltips, and the geometry the hit test reads.
#include "interface/ClsIntFenetre.h"

#include "platform/DossierJeu.h"
#include "platform/Graphique.h"
#include "platform/Nombres.h"
#include "rules/ClsJeuParam.h"

namespace {

// Largeur and Hauteur stay 0, and Actif and Visible false, unless the caller sets them; X and Y
// are offsets from the window's corner.
ClsIntBouton Bouton(const StyleInfoBulle& Style, std::int32_t X, std::int32_t Y, std::string InfoBulle = {}) {
    ClsIntBouton b(Style);
    b.PositionX = X;
    b.PositionY = Y;
    b.InfoBulle = std::move(InfoBulle);
    return b;
}

}  // namespace

void ClsIntFenetre::Init(Graphique& dd, const ClsJeuParam& Parametres, const StyleInfoBulle& Style) {
    // Buttons come first, as they need no sheet. Each pair of FeuillesBoutons then loads its
    // member with its kind, and the header's static_assert makes every kind the windows own appear
    // there once.
    Creer_Boutons(Parametres, Style);
    for (const auto& [feuille, genre] : FeuillesBoutons) (this->*feuille).Charger(dd, genre);
}

void ClsIntFenetre::Init(const ClsJeuParam& Parametres, const StyleInfoBulle& Style,
                         const ClsAffBouton::Tailles& Tailles) {
    Creer_Boutons(Parametres, Style);
    // An empty Surface keeps only the cell sizes of Tailles: nothing is drawn, but the geometry
    // accessors work.
    for (const auto& [feuille, genre] : FeuillesBoutons) (this->*feuille).Charger(genre, Tailles, Surface());
}

void ClsIntFenetre::Creer_Boutons(const ClsJeuParam& Parametres, const StyleInfoBulle& Style) {
    BoutonFermer = Bouton(Style, 280, 16, "Femer (espace)");
    BoutonsRestauration = {Bouton(Style, 216, 48, "Restaurer la forteresse#+1 vie pour 5 argent"),
                           Bouton(Style, 240, 48, "Restaurer la forteresse#+10 vie pour 50 argent"),
                           Bouton(Style, 264, 48, "Restaurer la forteresse#Tout donner")};

    const std::int32_t N = Parametres.NombreRessources;
    // The vectors are cleared or reassigned first, so a second Init rebuilds the families rather
    // than appending to them.
    BoutonsManger.clear();
    IndicesRessourcesManger.clear();
    // Only edible resources get an eat button, all at one offset; IndicesRessourcesManger[k] is
    // the resource of button k.
    for (std::int32_t r = 0; r < N; ++r) {
        if (!Parametres.Ressources_Mangeable(r)) continue;
        BoutonsManger.push_back(Bouton(Style, 184, 0));
        IndicesRessourcesManger.push_back(r);
    }
    NombreBoutonsManger = static_cast<std::int32_t>(BoutonsManger.size());

    // There are three buttons per resource plus three sell-all buttons. Resource r, column j is
    // index 3r + j at (216 + 24j, 82 + 24r), so N 4 gives 15 buttons, and r 1, j 2 is index 5 at
    // (264, 106).
    BoutonsCommerce.assign(static_cast<std::size_t>(3 * N + 3), ClsIntBouton(Style));
    for (std::int32_t r = 0; r < N; ++r)
        for (std::int32_t j = 0; j < 3; ++j)
            BoutonsCommerce[static_cast<std::size_t>(3 * r + j)] =
                Bouton(Style, 216 + 24 * j, 82 + 24 * r,
                       "Prix : " + TexteChiffresFrancais(Parametres.Ressources_PrixVente(r)));
    // The sell-all buttons run right to left: index 3N is at x 264, 3N + 1 at 240, and 3N + 2 at
    // 216.
    BoutonsCommerce[static_cast<std::size_t>(3 * N + 2)] = Bouton(Style, 216, 48, "Vendre toutes les#ressources");
    BoutonsCommerce[static_cast<std::size_t>(3 * N + 1)] =
        Bouton(Style, 240, 48,
               "Vendre toutes les#ressources immangeables,#inutiles pour attaquer#et inutiles à la construction");
    BoutonsCommerce[static_cast<std::size_t>(3 * N)] = Bouton(Style, 264, 48, "Vendre tout le#surplus de#ressources");

    BoutonArgentPrendre = Bouton(Style, 32, 54, "Prendre Argent");
    // This offset and this 100 by 24 size match the static BoutonArgentBoutonsPrendre accessors,
    // which do not read the button, so the two must change together.
    BoutonArgentPrendre.Largeur = 100;
    BoutonArgentPrendre.Hauteur = 24;

    BoutonsRessourcesPrendre.clear();
    // One take button per resource, 48 by 24, stacked 24 apart from y 88.
    for (std::int32_t r = 0; r < N; ++r) {
        ClsIntBouton b = Bouton(Style, 136, 88 + 24 * r, "Prendre " + Parametres.Ressources_Nom(r));
        b.Largeur = 48;
        b.Hauteur = 24;
        BoutonsRessourcesPrendre.push_back(std::move(b));
    }

    const char* argentPerso[3] = {"Déposer l'argent : 1 pièce", "Déposer l'argent : 5 pièces",
                                  "Déposer l'argent : tout  (Page Suiv)"};
    const char* argentMaison[3] = {"Récupérer l'argent : 1 pièce", "Récupérer l'argent : 5 pièces",
                                   "Récupérer l'argent : tout (Page Préc)"};
    const char* stockPerso[3] = {"Déposer Ressource : 1 unité", "Déposer Ressource : 5 unités",
                                 "Déposer Ressource : tout"};
    const char* stockMaison[3] = {"Récupérer Ressource : 1 unité", "Récupérer Ressource : 5 unités",
                                  "Récupérer Ressource : tout"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto x = static_cast<std::int32_t>(216 + 24 * i);
        BoutonsTransfertArgentPerso[i] = Bouton(Style, x, 48, argentPerso[i]);
        BoutonsTransfertArgentMaison[i] = Bouton(Style, x, 90, argentMaison[i]);
        BoutonsTransfertStockPerso[i] = Bouton(Style, x, 82, stockPerso[i]);
        BoutonsTransfertStockMaison[i] = Bouton(Style, x, 136, stockMaison[i]);
    }
    BoutonService = Bouton(Style, 216, 136);

    const std::int32_t I = Parametres.PersosNombreObjetsInventaire;
    const std::int32_t E = Parametres.PersosNombreObjetsEquipes;
    BoutonsObjets.clear();
    // Inventory slots come first, eight to a row, 32 apart: slot 9 sits at (64, 240). Equipment
    // slots follow, so BoutonsObjets[I + k] is equipment slot k.
    for (std::int32_t i = 0; i < I; ++i) {
        ClsIntBouton b = Bouton(Style, 32 * (1 + i % 8), 208 + 32 * (i / 8));
        b.Actif = true;
        BoutonsObjets.push_back(std::move(b));
    }
    for (std::int32_t k = 0; k < E; ++k) {
        // The rules may not declare more slots than the window has places.
        const std::size_t c = static_cast<std::size_t>(std::min<std::int32_t>(k, 9));
        // Slots past the tenth all share the tenth place: k 12 takes (38, 72).
        ClsIntBouton b = Bouton(Style, PositionsEquipementX[c], PositionsEquipementY[c]);
        b.Actif = true;
        BoutonsObjets.push_back(std::move(b));
    }

    // Index 0 scrolls up, 1 scrolls down, and 2 is the bar, whose size comes from the bar sheet.
    BoutonsDefilement = {Bouton(Style, 304, 66, "Défilement haut (Roulette souris)"),
                         Bouton(Style, 304, 308, "Défilement bas (Roulette souris)"), Bouton(Style, 304, 110)};
}

// The screen position is the window's plus the button's offset; i must be 0 to 2.
std::int32_t ClsIntFenetre::BoutonsDefilementPositionX(std::int16_t i) const {
    return PositionX + BoutonsDefilement[static_cast<std::size_t>(i)].PositionX;
}
std::int32_t ClsIntFenetre::BoutonsDefilementPositionY(std::int16_t i) const {
    return PositionY + BoutonsDefilement[static_cast<std::size_t>(i)].PositionY;
}
std::int32_t ClsIntFenetre::BoutonsDefilementLargeur(std::int16_t i) const {
    // Index 2 takes the bar sheet's cell, 0 and 1 the scroll button sheet's.
    return i == 2 ? AffBarreDefilement.Largeur : AffBoutonsDefilement.Largeur;
}
std::int32_t ClsIntFenetre::BoutonsDefilementHauteur(std::int16_t i) const {
    return i == 2 ? AffBarreDefilement.Hauteur : AffBoutonsDefilement.Hauteur;
}
bool ClsIntFenetre::BoutonsDefilementVisible(std::int16_t i) const {
    return BoutonsDefilement[static_cast<std::size_t>(i)].Visible;
}
