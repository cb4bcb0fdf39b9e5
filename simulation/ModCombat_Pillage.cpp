// Looting: what a fallen character or a destroyed house leaves to the
// looter or on the ground. Treasures are named by their number and looked
// up again after every call that may add one (an item that finds no room
// is put on the ground, where it joins the treasure lying on its cell or
// starts one).
#include <algorithm>

#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "characters/Echanges.h"
#include "platform/Nombres.h"
#include "rules/ClsJeuParam.h"
#include "simulation/ModCombat.h"
#include "simulation/Partie.h"
#include "world/ClsJeuBatiment.h"

namespace {

bool Touche(std::int32_t x1, std::int32_t y1, std::int32_t l1, std::int32_t h1, std::int32_t x2, std::int32_t y2,
            std::int32_t l2, std::int32_t h2) {
    return y1 <= y2 + h2 && x1 <= x2 + l2 && y1 + h1 >= y2 && x1 + l1 >= x2;
}

}  // namespace

void ModCombat::Piller_Perso(ClsJeuPerso& K, ClsJeuPerso& V) {
    const ClsJeuParam& P = Main.Parametres;

    // The one the victim was attacking is rescued and says so.
    if (V.CiblePerso != K.NoMaison) {
        if (ClsJeuPerso* C = Perso(V.CiblePerso); C != nullptr && C->Equipe == K.Equipe) {
            C->Definir_Commentaires("");
            Dire(*C, Replique::Delivre);
        }
    }

    // Touching, or a treasure on the victim's centre.
    const bool touche =
        Touche(V.PositionX, V.PositionY, V.Largeur, V.Hauteur, K.PositionX, K.PositionY, K.Largeur, K.Hauteur);
    Echanges::TresorAuSol tresor = Echanges::Tresor_Perso(Main, P, V);
    if (!touche) tresor();

    // Money.
    const double cArgent = CoefPillageArgentPersoMort;
    const double m = V.Definir_Argent();
    if (touche) {
        K.Definir_Argent(K.Definir_Argent() + cArgent * m);
    } else {
        tresor().Definir_Argent(tresor().Definir_Argent() + cArgent * m);
    }
    V.Definir_Argent((1.0 - cArgent) * V.Definir_Argent());

    // Resources. What the looter cannot carry lies on the ground rather
    // than vanish.
    const double cRessources = CoefPillageRessourcesPersoMort;
    for (std::int32_t r = 0; r < P.NombreRessources; ++r) {
        const double part = cRessources * V.Definir_Ressources(r);
        if (touche) {
            const double reste = Echanges::Porter_Ressource(K, r, part);
            if (reste > 0.0) tresor().Definir_Ressources(r, tresor().Definir_Ressources(r) + reste);
        } else {
            tresor().Definir_Ressources(r, tresor().Definir_Ressources(r) + part);
        }
        V.Definir_Ressources(r, (1.0 - cRessources) * V.Definir_Ressources(r));
    }

    // Items: one draw per slot, used or not, then one more for each
    // item taken.
    auto prendre = [&](std::int16_t type) {
        const float r2 = Tirage();
        if (r2 <= CoefDestructionObjets) return;
        if (touche) K.Objet_Ajouter_Inventaire(type, P, Main.Commentaires, true);
        else tresor().Ajouter_Objet(type, P);
    };
    bool deshabille = false;
    for (std::int16_t s = 0; s < P.PersosNombreObjetsEquipes; ++s) {
        const float r = Tirage();
        if (V.Objet_Equipes_Actif(s) && r < CoefPillageObjetsPersoMort && !V.Objet_Equipes_Indestructible(s)) {
            prendre(V.Objet_Equipes_Type(s));
            V.Objet_Equipes_Detruire(s);
            deshabille = true;
        }
    }
    // The armour taken no longer shows on the body.
    if (deshabille) V.Calculer_Apparence(P);
    for (std::int16_t s = 0; s < P.PersosNombreObjetsInventaire; ++s) {
        const float r = Tirage();
        if (V.Objet_Inventaire_Actif(s) && r < CoefPillageObjetsPersoMort && !V.Objet_Inventaire_Indestructible(s)) {
            prendre(V.Objet_Inventaire_Type(s));
            V.Objet_Inventaire_Detruire(s);
        }
    }

    // A treasure that received nothing does not stay on the map.
    tresor.Retirer_Si_Vide();
}

void ModCombat::Piller_Maison(ClsJeuPerso& /*Pillard*/, ClsJeuBatiment& B) {
    const ClsJeuParam& P = Main.Parametres;
    const std::int16_t T = B.TypeBatiment;

    Echanges::TresorAuSol tresor = Echanges::Tresor_Maison(Main, P, B);
    tresor();

    // Cash.
    tresor().Definir_Argent(tresor().Definir_Argent() + CoefPillageArgentMaison * B.Argent);

    // The shop's product. Resource 0 is a product like any other; -1
    // means none.
    const std::int32_t R = P.Batiment_RessourceFabrique(T);
    if (R >= 0 && R < P.NombreRessources && B.Definir_Stock() > 0.0 && B.Magasin)
        tresor().Definir_Ressources(R,
                                    tresor().Definir_Ressources(R) + CoefPillageRessourcesMaison * B.Definir_Stock());

    // The workshop's made items, one draw per unit; every made item,
    // the last one included.
    if (B.Fabrique && B.Definir_Stock() > 0.0)
        Echanges::Pour_Chaque_Objet_Fabrique(B, P, [&](std::int32_t, std::int16_t type) {
            const float r = Tirage();
            if (r < CoefPillageObjetsMaison) tresor().Ajouter_Objet(type, P);
        });

    // A treasure that received nothing does not stay on the map.
    tresor.Retirer_Si_Vide();
}
