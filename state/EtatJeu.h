// The state of the game being played: the objects that live from start-up
// to the end (the game folder, the random sources, the map, the rules) and
// the per-game arrays of the world (fiefs, characters, castles, houses,
// deposits, effects, treasures, scenery).
//
// Objects refer to each other by index into these arrays, the form in which
// saves and orders carry them; nothing keeps a pointer to an element of an
// array that may grow. What acts on the whole world (the AI, combat, the
// tick, world creation) sits above this class and receives it; a test
// builds as many as it needs: nothing here is shared between two of them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "characters/MondePerso.h"
#include "platform/AllocateurGrandesPages.h"
#include "platform/DossierJeu.h"
#include "platform/ElementBorne.h"
#include "rules/ClsJeuParam.h"
#include "rules/ListeApparences.h"
#include "rules/ModRandom.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/ClsJeuFief.h"
#include "world/ClsJeuMonde.h"
#include "world/ClsJeuRessources.h"
#include "world/ModDecors.h"
#include "world/ModTresors.h"

// The characters and the buildings: the arrays every tick walks whole.
using RangeePersos = std::vector<ClsJeuPerso, AllocateurGrandesPages<ClsJeuPerso>>;
using RangeeBatiments = std::vector<ClsJeuBatiment, AllocateurGrandesPages<ClsJeuBatiment>>;

class EtatJeu : public MondePerso {
public:
    // Reads the settings of the program-lifetime objects from the folder
    // (each object's constructor reads its own INI file). Throws
    // ErreurFichier on a bad file.
    explicit EtatJeu(DossierJeu& dossier);
    virtual ~EtatJeu();
    EtatJeu(const EtatJeu&) = delete;
    EtatJeu& operator=(const EtatJeu&) = delete;

    DossierJeu& Dossier;
    // The rules' random source: world creation, the tick, combat and the AI
    // draw from it (the two generators below serve the other draws).
    ModRandom Aleatoire;
    // The platform generator of the draws every machine of a network game
    // makes alike: the base look and first animation step of a character
    // when it is made, summoned creatures included. Seeded alike on every
    // machine; nothing else moves it.
    GenerateurLocal GenerateurPlateforme;
    // The draws this machine alone makes (tips, speech lines, the
    // acknowledgements of its player's orders, the setup window's chance
    // heroes): they may differ from machine to machine and never shift
    // the looks above.
    GenerateurLocal GenerateurPoste;

    ClsJeuMonde Monde;
    // The rules: read-only once loaded.
    ClsJeuParam Parametres;

    // Speech lines (Ini_Commentaires): what a character says is shown,
    // never part of the game's state, so each machine draws its own.
    ClsJeuCommentaires Commentaires{Dossier, GenerateurPoste};
    // The clock's reading for the current pass, in seconds: the main loop
    // sets it, tests set it by hand. Speech lines are stamped with it.
    double Horloge = 0.0;

    RangeePersos Persos;

    // World objects of the game being played; castle f belongs to fief f,
    // house i and house effect i to character i.
    std::vector<ClsJeuFief> Fiefs;
    RangeeBatiments Chateaux;
    RangeeBatiments Maisons;
    std::vector<ClsJeuRessources> Ressources;
    std::vector<ClsJeuEffet> EffetsPersos;
    std::vector<ClsJeuEffet> EffetsMaisons;
    ModTresors Tresors;
    ModDecors Decors;

    // The characters this machine's players play, one per local player:
    // a value of this machine alone, neither saved nor part of the game's
    // state (each machine of a network game plays its own). Each procedure
    // that acts for a player is handed that player or its character; none
    // reads a "current" player left here by another.
    std::vector<std::int32_t> NoPersoParJoueur{0};
    // The first local player's character (-1 with no player): the one the
    // setup window shows, the save's summary names and a network game's
    // messages come from.
    std::int32_t NoPersoJoueur() const { return NoPersoParJoueur.empty() ? -1 : NoPersoParJoueur.front(); }
    // Whether character NoPerso is played on this machine.
    bool Perso_Joue_Ici(std::int32_t NoPerso) const {
        return std::find(NoPersoParJoueur.begin(), NoPersoParJoueur.end(), NoPerso) != NoPersoParJoueur.end();
    }
    // Index of what the last placement test found, when asked to keep it.
    std::int32_t IndiceEmplacement = 0;

    // The look files, listed when a game is set up: summoned creatures and
    // heroes draw their looks from it, the engine loads its sheets from it.
    ListeApparences Apparences;

    // The world as the characters see it (combat is known above the state).
    ClsJeuPerso* Perso_Indice(std::int32_t Indice) override { return Element(Persos, Indice); }
    ClsJeuBatiment* Maison_Indice(std::int32_t Indice) override { return Element(Maisons, Indice); }
    ClsJeuBatiment* Chateau_Indice(std::int32_t Indice) override { return Element(Chateaux, Indice); }
    ClsJeuFief* Fief_Indice(std::int32_t Indice) override { return Element(Fiefs, Indice); }
    ClsJeuRessources* Gisement_Indice(std::int32_t Indice) override { return Element(Ressources, Indice); }
    ClsJeuEffet* EffetMaison_Indice(std::int32_t Indice) override { return Element(EffetsMaisons, Indice); }
    std::int32_t Nombre_Persos() const override { return static_cast<std::int32_t>(Persos.size()); }
    ModTresors& Tresors_Monde() override { return Tresors; }
    const ClsJeuMonde& Terrain() const override { return Monde; }
    double Heure_Horloge() const override { return Horloge; }
    GenerateurLocal& Generateur_Machine() override { return GenerateurPlateforme; }
    ClsJeuCommentaires& Commentaires_Monde() override { return Commentaires; }
    void Capacite_Annoncee() override { CapacitesAnnoncees = true; }
    ActivitesMonde* Activites_Monde() override { return &Activites; }

    // What the villages did since the game began: this machine's reading,
    // neither saved nor part of the game's state (no rule reads it).
    ActivitesMonde Activites;

    // Whether an item ability may wait since the abilities step last
    // walked the characters (set on every announcement; the step clears it
    // before it walks). Not part of the state: a world where it is set
    // plays exactly as one where it is not, only the walk is skipped.
    bool CapacitesAnnoncees = false;
};
