// Sending a character to harvest: the nearest deposit of a deposit type
// that has something left, and the deposit type that yields a resource.
// The player's find-resource keys and buttons use Aller_Ressource_Proche
// too.
#include <cmath>

#include "ai/ModIA.h"
#include "ai/RechercheProche.h"
#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "state/EtatJeu.h"
#include "world/ClsJeuRessources.h"

bool ModIA::Aller_Ressource_Proche(std::int32_t i, std::int32_t TypeRessource) {
    if (i < 0 || static_cast<std::size_t>(i) >= Main.Persos.size()) return false;
    ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    const std::int32_t choisi = RechercheProche::Chercher(
        Main, p, 0, static_cast<std::int32_t>(Main.Ressources.size()),
        // A deposit run dry is passed over: a character sent there would
        // harvest nothing and walk back.
        [&](std::int32_t k) {
            const ClsJeuRessources& gisement = Main.Ressources[static_cast<std::size_t>(k)];
            return gisement.TypeTerrainRessource == TypeRessource && gisement.Visible();
        },
        [&](std::int32_t k) {
            const ClsJeuRessources& gisement = Main.Ressources[static_cast<std::size_t>(k)];
            return std::pair{gisement.X, gisement.Y};
        });
    if (choisi < 0) return false;
    p.Aller_Ressource(Main.Ressources[static_cast<std::size_t>(choisi)], choisi, ClsJeuRessources::Largeur,
                      ClsJeuRessources::Hauteur);
    return true;
}

void ModIA::Collecter_Ressource(std::int32_t i, std::int16_t Ressource) {
    // A resource outside the rules has no deposit type. Nor has one that no
    // deposit yields, though its deposit type reads as the first: sent
    // there, the character would gather that deposit's resource instead,
    // or nothing once its load is full, and be sent again at every turn (an
    // archer out of arrows stood at a berry bush for hours).
    if (Ressource < 0 || Ressource >= Main.Parametres.NombreRessources) return;
    if (!Main.Parametres.Ressources_Recoltable(Ressource)) return;
    Aller_Ressource_Proche(i, Main.Parametres.Ressources_TypeTerrainRessource(Ressource));
}
