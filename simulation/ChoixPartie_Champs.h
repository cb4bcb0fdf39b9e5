// The fields of the setup choices (ChoixPartie), each described once: its
// key in the host's message to the other machines, or why it stays on this
// machine; its place in Ini_Partie, or why the settings file does not keep
// it; and, for the few that leave the world as it is, why. The host's
// message (network/ChoixReseau) and the window's settings file
// (simulation/ChoixIni, read and written by the setup window) both go
// through this list: a choice cannot be kept and not sent, or sent and not
// read.
//
// An archive A is called as a(Champ, field) for every field, the record's
// own sub-records (a fief, an army) through ChampsFief and ChampsArmee.
// A field is one of: std::int32_t, std::int16_t, bool, std::string,
// std::optional<std::uint64_t>, std::vector<std::string>,
// std::string[2], std::vector<ChoixPartie::Fief>, ChoixPartie::Armee,
// std::vector<ChoixPartie::FichierHeros>.
#pragma once

#include <cstdint>

#include "simulation/ChoixPartie.h"

namespace champs_choix {

// Counts and sizes a setup window can give; a host's message beyond them is
// not a game this program made.
constexpr std::int32_t CarteMax = 1024, QuantiteMax = 100000, ListeMax = 256;

// How a field stands in Ini_Partie.
enum class FormeIni {
    Aucune,      // not kept: PasIni says why
    Valeur,      // the value itself
    Position,    // a list's entry: the value + 1, 0 for none
    Onglet,      // the game-type tab: its 0-based position in ChoixPartie::Onglets
    Difficulte,  // the difficulty whose bonus it is, 1-based in the difficulty table
    Marques,     // names: "1" or "0" per entry of a list the window shows (Cle0, Cle1, ...), the count in Compte
    Rang,        // a name: its 0-based position in a list the window shows
    Lignes,      // the fiefs: their count in Cle, then each fief's own keys followed by its number (1-based)
    Armee,       // an army: its own keys in Section
};

// The list a Marques or Rang field is read against.
enum class ListeIni { Aucune, Heros, Objets, Duo1, Duo2 };

struct Champ {
    // The field's name; with Envoye, its key in the host's message.
    const char* Nom;
    // Sent to the other machines, else why it stays here.
    bool Envoye = true;
    const char* PasEnvoye = nullptr;
    // Its place in Ini_Partie, else why it is not kept there.
    FormeIni Forme = FormeIni::Aucune;
    const char* Section = nullptr;
    const char* Cle = nullptr;
    const char* PasIni = nullptr;
    ListeIni Liste = ListeIni::Aucune;
    const char* Compte = nullptr;
    // A number's bounds, as the host's message may give it.
    std::int32_t Min = 0, Max = 0;
    // Ini_Partie: read by its leading number (else the whole value must be
    // a number).
    bool Leger = false;
    // Why another value leaves the world the same (nullptr: it changes it).
    const char* SansEffet = nullptr;
};

// Every data member of ChoixPartie is named below: a member added to the
// record fails the build here until it is listed (and the list's test
// fails until it is described).
template <class A, class C>
void Champs(A& a, C& c) {
    auto& [Mode, LargeurCarte, HauteurCarte, NombreRessources, TypeMonde, Epoque, FichierMonde, Fiefs, Armees, Heros,
           NomJoueur, NomsJoueurs, NombreJoueursLocaux, FichiersIA, BonusXP, FichiersHeros, HerosDeLHote, Reseau,
           Graine, EmpreinteScenario, NumeroJoueurReseau, NombreJoueursReseau] = c;
    // Sent in this order: the message's bytes follow it.
    a(Champ{.Nom = "Mode", .Forme = FormeIni::Onglet, .Section = "Monde", .Cle = "TypePartie"}, Mode);
    a(Champ{.Nom = "LargeurCarte",
            .Forme = FormeIni::Valeur,
            .Section = "Monde",
            .Cle = "ValLargeur",
            .Min = 1,
            .Max = CarteMax},
      LargeurCarte);
    a(Champ{.Nom = "HauteurCarte",
            .Forme = FormeIni::Valeur,
            .Section = "Monde",
            .Cle = "ValHauteur",
            .Min = 1,
            .Max = CarteMax},
      HauteurCarte);
    a(Champ{.Nom = "NombreRessources",
            .Forme = FormeIni::Valeur,
            .Section = "Monde",
            .Cle = "ValQuantitéRessources",
            .Min = 0,
            .Max = QuantiteMax},
      NombreRessources);
    a(Champ{.Nom = "TypeMonde",
            .Forme = FormeIni::Position,
            .Section = "Monde",
            .Cle = "TerrainChoisi",
            .Min = 0,
            .Max = 32767},
      TypeMonde);
    a(Champ{.Nom = "Epoque",
            .Forme = FormeIni::Position,
            .Section = "Monde",
            .Cle = "EpoqueChoisie",
            .Min = 0,
            .Max = 32767},
      Epoque);
    a(Champ{.Nom = "FichierMonde",
            .PasIni = "the window keeps each list's position (DernierScenario, DernierMonde): the file is the "
                      "list's entry as the folder holds it at the start"},
      FichierMonde);
    a(Champ{.Nom = "BonusXP",
            .Forme = FormeIni::Difficulte,
            .Section = "Monde",
            .Cle = "DifficulteChoisie",
            .Min = 0,
            .Max = QuantiteMax},
      BonusXP);
    a(Champ{.Nom = "NombreJoueursReseau",
            .PasIni = "the session's players at the start",
            .Min = 0,
            .Max = 16,
            .SansEffet = "says which characters the session's players drive, not what the world holds"},
      NombreJoueursReseau);
    a(Champ{.Nom = "Graine", .PasIni = "the host draws one for each game"}, Graine);
    a(Champ{.Nom = "EmpreinteScenario",
            .PasIni = "the host's copy of the scenario as the game starts",
            .SansEffet = "each machine checks its own copy against it, then builds from its own"},
      EmpreinteScenario);
    a(Champ{.Nom = "Fief", .Forme = FormeIni::Lignes, .Section = "Fiefs", .Cle = "ValFiefs"}, Fiefs);
    a(Champ{.Nom = "Armee0", .Forme = FormeIni::Armee, .Section = "Armée_1"}, Armees[0]);
    a(Champ{.Nom = "Armee1", .Forme = FormeIni::Armee, .Section = "Armée_2"}, Armees[1]);
    a(Champ{.Nom = "Heros",
            .Forme = FormeIni::Marques,
            .Section = "Personnages",
            .Cle = "Personnage",
            .Liste = ListeIni::Heros,
            .Compte = "NombrePersonnages"},
      Heros);
    a(Champ{.Nom = "IA",
            .PasIni = "the scripts folder as it is at the start",
            .SansEffet = "drawn from only by the villagers of a race whose rules say IA_Selectionner=1, and the "
                         "default rules have none"},
      FichiersIA);
    a(Champ{.Nom = "FichierHeros",
            .PasIni = "the heroes' own files, read at the start",
            .SansEffet = "read only with HerosDeLHote, which only the host's message sets"},
      FichiersHeros);

    // Kept on this machine.
    a(Champ{.Nom = "NomJoueur",
            .Envoye = false,
            .PasEnvoye = "this machine's player: each machine drives the character of its place",
            .Forme = FormeIni::Rang,
            .Section = "Personnages",
            .Cle = "DernierPersonnage",
            .Liste = ListeIni::Heros},
      NomJoueur);
    a(Champ{.Nom = "NomsJoueurs",
            .Envoye = false,
            .PasEnvoye = "the two players of this machine",
            .Forme = FormeIni::Rang,
            .Section = "Personnages",
            .Cle = "PersonnageJoueur",
            .Liste = ListeIni::Duo1,
            .SansEffet = "read only with two players on this machine"},
      NomsJoueurs);
    a(Champ{.Nom = "NombreJoueursLocaux",
            .Envoye = false,
            .PasEnvoye = "the players of this machine",
            .PasIni = "kept with the game's settings (Mode2Joueurs), ticked on the two-player tab",
            .Min = 1,
            .Max = 2},
      NombreJoueursLocaux);
    a(Champ{.Nom = "HerosDeLHote",
            .Envoye = false,
            .PasEnvoye = "set by the reader of the host's message",
            .PasIni = "only a host's message sets it"},
      HerosDeLHote);
    a(Champ{.Nom = "Reseau",
            .Envoye = false,
            .PasEnvoye = "set by the reader of the host's message",
            .PasIni = "whether a session is open at the start"},
      Reseau);
    a(Champ{.Nom = "NumeroJoueurReseau",
            .Envoye = false,
            .PasEnvoye = "each machine's own place in the session",
            .PasIni = "each machine's own place in the session",
            .SansEffet = "which character this machine drives; every machine builds the same world"},
      NumeroJoueurReseau);
}

// A fief of a new world: sent as "Fief=Equipe,Peuple,Villageois", kept as
// the row's keys followed by the fief's number.
template <class A, class F>
void ChampsFief(A& a, F& f) {
    auto& [Equipe, Peuple, Villageois] = f;
    a(Champ{.Nom = "Equipe", .Forme = FormeIni::Position, .Cle = "EquipeFief", .Min = -QuantiteMax, .Max = QuantiteMax},
      Equipe);
    a(Champ{.Nom = "Peuple", .Forme = FormeIni::Position, .Cle = "PeupleFief", .Min = 0, .Max = 32767}, Peuple);
    a(Champ{.Nom = "Villageois", .Forme = FormeIni::Valeur, .Cle = "ValVillageoisFief", .Min = 0, .Max = QuantiteMax},
      Villageois);
}

// An army of a battle: "Armee<a>=Soldats,Peuple,Equipement" then one
// "Objet<a>=" line per item; kept under its own section.
template <class A, class R>
void ChampsArmee(A& a, R& r) {
    auto& [Soldats, Peuple, Equipement, Objets] = r;
    a(Champ{.Nom = "Soldats",
            .Forme = FormeIni::Valeur,
            .Cle = "ValSoldats",
            .Min = 0,
            .Max = QuantiteMax,
            .Leger = true},
      Soldats);
    a(Champ{.Nom = "Peuple", .Forme = FormeIni::Position, .Cle = "Peuple", .Min = 0, .Max = 32767}, Peuple);
    a(Champ{.Nom = "Equipement", .Forme = FormeIni::Valeur, .Cle = "Equipement"}, Equipement);
    // Kept only while the army is equipped: unticking the box keeps the
    // items last chosen.
    a(Champ{.Nom = "Objet", .Forme = FormeIni::Marques, .Cle = "Objet", .Liste = ListeIni::Objets}, Objets);
}

}  // namespace champs_choix
