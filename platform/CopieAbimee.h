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

// Whatever stands in a settings file's place and is not a file the game
// may read costs what the same file damaged costs, its settings, and no
// more: a link that leads out of the game folder, a folder (with whatever
// it holds), a named pipe, a socket, a device, a link to any of them or to
// nothing. It is moved aside whole (Garder_Abime, never followed, never
// opened: a pipe opened for reading would wait for a writer), so that the
// game reads the file as missing and its next write makes a file of the
// folder. What the player is told, or nothing when Nom is a file (or a
// link within the folder to one) or absent: Refus, what stood there and
// that the game does not read it; Garde, where it went (or why it could not
// be moved: it is then read as missing at every read, and never written
// through); Quoi, what it was ("un dossier"). Nothing either for a file the
// game holds in memory (DossierJeu::Tenir): that text stands for it.
struct IntrusEcarte {
    std::string Refus, Garde, Quoi;
};
std::optional<IntrusEcarte> Ecarter_Intrus(const DossierJeu& Dossier, const std::string& Nom);
