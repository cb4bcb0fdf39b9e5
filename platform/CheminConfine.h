// Names read from the game's files that become paths (pictures, sounds,
// music, looks, scripts, saves, documents) stay inside the game folder.
// A path is written the game's way: relative to the folder, "\" or "/"
// between names, a leading "\" allowed ("\Images\Fond800.bmp").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DossierJeu;

// Why such a path cannot name a file of the folder (in French: a ".."
// component, an absolute path, a drive, a control character), or nothing
// when it can. Checks the text alone: for a name read now, opened later.
std::optional<std::string> DefautChemin(std::string_view relatif);

// The path below `racine` (letter case found as CheminJeu finds it), or
// nothing when DefautChemin refuses it or when it leads out of `racine`
// through a link.
std::optional<std::filesystem::path> CheminDansDossier(const std::filesystem::path& racine, std::string_view relatif);
// The same verdict below the game folder, whose links are resolved once for
// all its names (sounds, music, looks, pictures) instead of at each name.
std::optional<std::filesystem::path> CheminDansDossier(const DossierJeu& dossier, std::string_view relatif);

// When `chemin` is `racine` followed by names (none empty, "." nor ".."),
// none of them a link where it exists, those names as written in `chemin`
// ("" for `racine` itself): resolving `chemin` then resolves only `racine`,
// and the names are its place below it. Nothing when that is unsure (a
// link, a name that cannot be examined, another start). One lstat per
// name instead of resolving whole paths.
std::optional<std::string_view> NomsSousDossier(const std::filesystem::path& racine,
                                                const std::filesystem::path& chemin);

// As CheminDansDossier, but a refusal throws ErreurFichier naming
// `fichier` and `lieu` (a section and key: "Section [Sons], clé Chemin").
std::filesystem::path CheminConfine(const std::filesystem::path& racine, std::string_view relatif,
                                    const std::string& fichier, std::string_view lieu);

// The fault line for a refused path read at `lieu`, or nothing when the
// path is fine: for loaders that collect every fault of a file.
std::optional<std::string> FauteChemin(std::string_view relatif, std::string_view lieu);
