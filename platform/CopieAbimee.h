// A settings file the game found damaged, kept beside itself before the
// game writes it again or puts the shipped one in its place: the player's
// own values are never lost to a rewrite.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class DossierJeu;

// Keeps Nom, a file at the root of the game folder ("Ini_Reseau.ini"), as
// "Ini_Reseau.abime.ini", then "Ini_Reseau.abime2.ini"...: never over an
// earlier copy. Deplacer: the file itself moves there (a link as it is,
// never followed). Otherwise its bytes are copied, unless an earlier copy
// holds the same ones already: a damaged file the game never rewrites is
// kept once, not once per start. The copy's path, or nothing with Cause
// saying why (in French).
std::optional<std::filesystem::path> Garder_Abime(const DossierJeu& Dossier, const std::string& Nom, bool Deplacer,
                                                  std::string& Cause);

// A settings file that a link leads out of the game folder costs what the
// same file damaged costs, its settings, and no more: the link is moved
// aside as it is (Garder_Abime, never followed), so that the game reads the
// file as missing and its next write makes a file of the folder. What the
// player is told, or nothing when Nom is no such link: Refus, that the file
// is a link the game neither reads nor writes; Garde, where the link went
// (or why it could not be moved: it is then refused at every read).
struct LienEcarte {
    std::string Refus, Garde;
};
std::optional<LienEcarte> Ecarter_Lien(const DossierJeu& Dossier, const std::string& Nom);
