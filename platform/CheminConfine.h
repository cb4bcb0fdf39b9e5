// Names read from the game's files that become paths (pictures, sounds,
// music, looks, scripts, saves, documents) stay inside the game folder.
// A path is written the game's way: relative to the folder, "\" or "/"
// between names, a leading "\" allowed ("\Images\Fond800.bmp").
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ErreurFichier.h"

class DossierJeu;

// Why such a path cannot name a file of the folder (in French: a ".."
// component, an absolute path, a drive, a control character), or nothing
// when it can. Checks the text alone: for a name read now, opened later.
std::optional<std::string> DefautChemin(std::string_view relatif);

// The path below the game folder (letter case found as CheminJeu finds it),
// or nothing when DefautChemin refuses it or when it leads out of the folder
// through a link. The folder's links are resolved once for all its names
// (sounds, music, looks, pictures) instead of at each name.
std::optional<std::filesystem::path> CheminDansDossier(const DossierJeu& dossier, std::string_view relatif);

// Whether `chemin`, a path below the game folder (as DossierJeu::Chemin
// gives it), stays in the folder once its links are followed: a link to
// elsewhere in the folder is followed, one that leads out is not. A name
// that does not exist yet stays in as far as the names before it do.
bool ResteDansDossier(const DossierJeu& dossier, const std::filesystem::path& chemin);
// The refusal of a file of the game folder that a link leads out of it:
// the game neither reads it nor writes over it (a write would replace the
// link with a file, silently detaching it). Nothing when it stays in.
std::optional<std::string> RefusLien(const DossierJeu& dossier, const std::filesystem::path& chemin);
// A file or folder of the game folder that a link leads out of it: no fault
// of its content, and nothing the game reads or writes. Caught as an
// ErreurFichier.
class ErreurLien : public ErreurFichier {
public:
    ErreurLien(const std::string& Fichier, const std::string& Message)
        : ErreurFichier(MessageLibre{}, Fichier, Message) {}
};
// As RefusLien, but a refusal throws ErreurLien naming `fichier`.
void RefuserLien(const DossierJeu& dossier, const std::filesystem::path& chemin, const std::string& fichier);

// When `chemin` is `racine` followed by names (none empty, "." nor ".."),
// none of them a link where it exists, those names as written in `chemin`
// ("" for `racine` itself): resolving `chemin` then resolves only `racine`,
// and the names are its place below it. Nothing when that is unsure (a
// link, a name that cannot be examined, another start). One lstat per
// name instead of resolving whole paths.
std::optional<std::string_view> NomsSousDossier(const std::filesystem::path& racine,
                                                const std::filesystem::path& chemin);

// The fault line for a refused path read at `lieu`, or nothing when the
// path is fine: for loaders that collect every fault of a file.
std::optional<std::string> FauteChemin(std::string_view relatif, std::string_view lieu);
