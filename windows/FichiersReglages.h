// The settings files of the game folder, each with how it is read and
// mended: the one list the start-up reads them from, the build carries
// the shipped text of (cmake/ReglagesLivres.cmake reads it here), and the
// damaged-files test damages.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class Demarrage;
class DossierJeu;

// How a damaged, emptied or linked copy is mended.
enum class Remede {
    // Key by key from the shipped text the program carries: a key it cannot
    // give takes the shipped value, the player's others are kept.
    Livre,
    // Key by key from the values its reader holds for the keys it cannot
    // give; the file is written again with the values in use.
    Valeurs,
    // The shipped text the program carries takes its place whole.
    Entier,
};

// When the start-up reads it: before the main window (the sounds, which the
// window plays), before the game state (which reads the feed and the
// speech lines for good), with the game state, or with the setup window.
enum class EtapeReglages { Sons, AvantMonde, AvecMonde, Fenetre };

struct FichierReglages {
    std::string_view Nom;
    Remede Mode;
    EtapeReglages Etape;
    // The section a box of the file names first (the damaged-files test
    // looks for it after the file's opening line).
    std::string_view Section;
    // Reads the file Nom into the program (or a copy read and thrown away,
    // where the program reads it later for good), mending it as Mode says;
    // what the player is told of it, "" when it was read whole.
    std::string (*Lire)(Demarrage& Programme, std::string_view Nom);
};

// In the order the start-up reads them within each step.
std::span<const FichierReglages> Fichiers_Reglages();

// Mends again, as a game starts, the files the game reads again beside the
// keys and the layouts (the feed, the buttons, the cursor): one damaged
// since the program started would leave the player without an interface,
// and so without keys, or end the game for want of a cursor. What each
// cost, for the player's feed.
std::vector<std::string> Mettre_En_Etat_Partie(DossierJeu& Dossier);
