// The kinds of state (champs::Genre) of the game's whole-world objects: the
// game state (EtatJeu, Partie) and the objects it holds beyond the world's
// records (the random source, the treasures' and scenery's lists, combat,
// the AI's tables). The records themselves declare theirs beside their
// field lists (GenresMonde, GenresPerso); the tests read each class as
// the compiler does (clang's parser) and fail on a member declared
// nowhere, a static constant that is no memo, and a static that can change.
//
// Each is listed by name: several of these classes keep private members,
// and the AI's header is left alone by this list.
#pragma once

#include <tuple>

#include "world/ChampsMonde.h"

struct GenresPartie {
    static constexpr auto S = champs::Genre::Sauve;
    static constexpr auto D = champs::Genre::Derive;
    static constexpr auto M = champs::Genre::Memo;
    static constexpr auto L = champs::Genre::Local;
    using N = champs::Nomme;

    static constexpr auto EtatJeu = std::tuple{
        N{"Dossier", M},
        // Not in the world's file: a game's start seeds it again, alike on
        // every machine, and a test hands it over; the hash sees it.
        N{"Aleatoire", D},
        // The looks of new characters: seeded alike, no rule reads them.
        N{"GenerateurPlateforme", M},
        N{"GenerateurPoste", L},
        N{"Monde", S},
        // The rules, read from the game folder and never changed by play.
        N{"Parametres", M},
        N{"Commentaires", L},
        N{"Horloge", L},
        N{"Persos", S},
        N{"Fiefs", S},
        N{"Chateaux", S},
        N{"Maisons", S},
        N{"Ressources", S},
        N{"EffetsPersos", S},
        N{"EffetsMaisons", S},
        N{"Tresors", S},
        N{"Decors", S},
        N{"NoPersoParJoueur", L},
        // What the last placement test found, read by its caller at once.
        N{"IndiceEmplacement", M},
        N{"Apparences", M},
        N{"Activites", L},
        N{"CapacitesAnnoncees", M},
    };
    static constexpr auto Partie = std::tuple{
        // The scripts, loaded from the game folder.
        N{"IA2", M},
        N{"Reseau", L},
        N{"Ordre_Refuse", L},
        N{"Heros", L},
        N{"FinPartie", L},
        N{"EnReseau", L},
        N{"Charger_Scenario", M},
        N{"Charger_Monde", M},
        N{"MessagesPartie", L},
        // Its coefficients, read from the combat settings, are hashed.
        N{"Combat", D},
        // Its tables are cleared and sized at every game's start and
        // hashed.
        N{"IA", D},
    };
    static constexpr auto ModRandom = std::tuple{
        N{"TableAleatoire", D},
        N{"PositionAleatoire", D},
        N{"TableActive", D},
        N{"generateur_", D},
    };
    static constexpr auto ModTresors = std::tuple{
        N{"Elements", S},
        // How many times the list changed: the searches' cache key.
        N{"Changements", M},
    };
    static constexpr auto ModDecors = std::tuple{
        N{"Elements", S},
    };
    static constexpr auto ModCombat = std::tuple{
        N{"CoefDegatPerso", D},
        N{"CoefDegatBatiment", D},
        N{"DureeImmobilisation", D},
        N{"ChanceCoupCritique", D},
        N{"CoefDegatCoupCritique", D},
        N{"ChanceEchecCritique", D},
        N{"PerteEchecCritique", D},
        N{"MaxDegatBatiment", D},
        N{"CoefPillageArgentPersoMort", D},
        N{"CoefPillageRessourcesPersoMort", D},
        N{"CoefPillageObjetsPersoMort", D},
        N{"CoefDestructionObjets", D},
        N{"CoefPillageArgentMaison", D},
        N{"CoefPillageRessourcesMaison", D},
        N{"CoefPillageObjetsMaison", D},
        N{"Main", M},
    };
    // The AI: its tables are cleared and sized at every game's start, then
    // kept by the ticks, and hashed; the rest is a pass's scratch or its
    // search caches, worked out again from the world.
    static constexpr auto ModIA = std::tuple{
        N{"DistanceRecherche", D},
        N{"RayonTresor", D},
        N{"RayonPerso", D},
        N{"RayonMaison", D},
        N{"RayonChateau", D},
        N{"CurseurMaison", D},
        N{"CurseurPerso", D},
        N{"CurseurMaisonEnnemie", D},
        N{"CurseurChateau", D},
        N{"TypeMaisonVoulue", D},
        N{"RessourceVoulue", D},
        N{"ObjetVoulu", D},
        N{"QuantiteVoulue", D},
        N{"CourseFaite", D},
        N{"RessourcesEcartees", D},
        N{"DernierPerso", D},
        N{"PersosParTour", D},
        N{"NombreParRecherche", D},
        N{"CurseurIA", D},
        N{"IndiceTrouve", D},
        N{"RayonEmplacement", D},
        N{"EmplacementAleatoire", D},
        N{"NiveauMaxBatiment", D},
        N{"IndexMaisons", M},
        N{"ControleIndex", M},
        N{"SeuilGrilleRayons", M},
        N{"VerifierGrille", M},
        N{"VerdictsVerifies", M},
        N{"ObjetChoisi", M},
        N{"AgeCourant", M},
        N{"EmplacementX", M},
        N{"EmplacementY", M},
        // The first local player's verdict, given outside a network game.
        N{"VictoirePremierJoueur", L},
        N{"DefaitePremierJoueur", L},
        N{"PositionsPasse", M},
        N{"PositionsPretes", M},
        N{"GrillePersos", M},
        N{"GrilleMaisons", M},
        N{"PositionsMaisons", M},
        N{"GrillePersosPrete", M},
        N{"GrilleMaisonsPrete", M},
        N{"Grille", M},
        N{"EnPasse", M},
        N{"GrillePrete", M},
        N{"GrillePersosAJour", M},
        N{"Main", M},
        N{"IA2", M},
        // How many AI turns a resource is passed over: a constant.
        N{"ToursEcartement", M},
    };
};
