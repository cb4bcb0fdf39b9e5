// The world as a character's own procedures see it: the other characters,
// the houses, castles, fiefs, deposits and house effects by index, the
// treasures lying on the map, the terrain, the clock, this machine's own
// generator, the speech lines and the blows. The game state implements it;
// a character holds a pointer to it (null outside a world) and reaches
// nothing else of the program.
#pragma once

#include <cstdint>

class ClsJeuBatiment;
class ClsJeuCommentaires;
class ClsJeuEffet;
class ClsJeuFief;
class ClsJeuMonde;
class ClsJeuPerso;
class ClsJeuRessources;
class CombatPerso;
class GenerateurLocal;
class ModTresors;

// What the world's villages did since the game began: harvest, production,
// the items made and traded, the money that changed hands. A reading for
// whoever watches the economy (the measurement programs); this machine's
// own, never saved nor part of the game's state, and read by no rule.
struct ActivitesMonde {
    double Recolte = 0.0;     // units taken out of deposits
    double Production = 0.0;  // units made in houses (goods and services)
    std::int64_t ObjetsFabriques = 0;
    std::int64_t ObjetsAchetes = 0;  // bought from a workshop
    std::int64_t ObjetsVendus = 0;   // sold to a castle
    std::int64_t AchatsRessources = 0;
    std::int64_t VentesRessources = 0;
    double ArgentEchange = 0.0;      // paid in every trade, service and gift to a castle
    double ArgentDesChateaux = 0.0;  // paid by castles for resources and items
    double ArgentAuxChateaux = 0.0;  // paid to castles for resources and repairs
};

class MondePerso {
public:
    // Null for an index outside the world's row.
    virtual ClsJeuPerso* Perso_Indice(std::int32_t Indice) = 0;
    virtual ClsJeuBatiment* Maison_Indice(std::int32_t Indice) = 0;
    virtual ClsJeuBatiment* Chateau_Indice(std::int32_t Indice) = 0;
    virtual ClsJeuFief* Fief_Indice(std::int32_t Indice) = 0;
    virtual ClsJeuRessources* Gisement_Indice(std::int32_t Indice) = 0;
    virtual ClsJeuEffet* EffetMaison_Indice(std::int32_t Indice) = 0;
    virtual std::int32_t Nombre_Persos() const = 0;

    virtual ModTresors& Tresors_Monde() = 0;
    virtual const ClsJeuMonde& Terrain() const = 0;
    // The clock reading of the current pass, in seconds.
    virtual double Heure_Horloge() const = 0;
    // This machine's own generator (sprites, walk steps, speech lines),
    // never the game's random source.
    virtual GenerateurLocal& Generateur_Machine() = 0;
    virtual ClsJeuCommentaires& Commentaires_Monde() = 0;
    virtual CombatPerso& Combat_Monde() = 0;
    // A character's item ability now waits for the abilities step: that
    // step walks the characters only in the ticks that follow such news.
    virtual void Capacite_Annoncee() = 0;
    // The counters above; null where nobody counts.
    virtual ActivitesMonde* Activites_Monde() { return nullptr; }

protected:
    ~MondePerso() = default;
};
