// The game folder: where the data set, the settings, the characters and the
// saves live. It also keeps the parsed INI files, so that reading a key
// costs no file open and every write is seen by every reader at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DossierJeu {
public:
    explicit DossierJeu(std::filesystem::path racine);
    ~DossierJeu();
    DossierJeu(DossierJeu&&) noexcept;
    DossierJeu& operator=(DossierJeu&&) noexcept;

    // The folder beside the executable ("jeu"), or MORVAINE_DIR when set.
    static std::filesystem::path Trouver();

    const std::filesystem::path& Racine() const { return racine_; }
    // The folder with its links resolved (weakly_canonical), worked out at
    // the first call and kept: every name the data turns into a path is
    // checked against it. Nothing (and tried again) when it cannot be
    // resolved.
    const std::optional<std::filesystem::path>& RacineResolue() const;
    // A path below the folder, written the game's way ("\Images\Persos.bmp").
    std::filesystem::path Chemin(std::string_view relatif) const;

    // A file as the player finds it: its path below the folder, or the
    // whole path when it lies elsewhere.
    std::string Nom_Affiche(const std::filesystem::path& chemin) const;

    // Private-profile access to one INI file (name with its extension,
    // relative to the folder). A write that fails (false) leaves the file
    // and what reads tell as they were; Cause_Ecriture() says why.
    std::string LireCle(std::string_view fichier, std::string_view section, std::string_view cle);
    bool EcrireCle(std::string_view fichier, std::string_view section, std::string_view cle,
                   std::string_view valeur);
    // Whether the folder takes a file: "" when it does, else the system's
    // reason (read-only, full, denied). Leaves nothing behind.
    std::string Essayer_Ecriture() const;
    // Removes, below the folder, the temporary files of writes that never
    // reached their rename (the program was killed or the machine went
    // down): ".NAME.tmpPID", and "NAME.tmpPID" of older saves, whose
    // process is gone. Returns how many it removed.
    std::size_t Retirer_Temporaires() const;

    // The system's reason for the last write of a key that failed.
    const std::string& Cause_Ecriture() const { return causeEcriture_; }
    // Every section name of a file, in file order.
    std::vector<std::string> Sections(std::string_view fichier);
    // The keys of a section (the section read, the first of its name),
    // folded to lower case, in no particular order.
    std::vector<std::string> Cles(std::string_view fichier, std::string_view section);

    // A file larger than TailleFichierMax::Ini is never read: any access to it
    // throws ErreurFichier naming it.

    // Every access checks the file on disk, so that a change by another
    // program is seen at the next key. While a reading lot is open, each
    // file is checked once in the lot and then trusted: the start-up reads
    // thousands of keys, one stat each otherwise, of files nobody writes in
    // those milliseconds. This program's own writes are seen as always, and
    // a write checks its file first, lot or not.
    // Lots nest; the outermost one's end makes every file checked again.
    class LotLecture {
    public:
        explicit LotLecture(DossierJeu& dossier) : dossier_(dossier) {
            if (dossier_.lots_++ == 0) ++dossier_.generationLot_;
        }
        ~LotLecture() { --dossier_.lots_; }
        LotLecture(const LotLecture&) = delete;
        LotLecture& operator=(const LotLecture&) = delete;

    private:
        DossierJeu& dossier_;
    };

private:
    struct FichierINI;
    // Verifier: checked against the disk even inside a lot (before a write,
    // which must not put back what someone else changed).
    FichierINI& Charger(std::string_view fichier, bool Verifier = false);

    std::filesystem::path racine_;
    std::string causeEcriture_;
    mutable bool racineResolueConnue_ = false;
    mutable std::optional<std::filesystem::path> racineResolue_;
    std::map<std::string, std::unique_ptr<FichierINI>, std::less<>> fichiers_;
    int lots_ = 0;
    // Numbers the outermost lots: a file checked in this one carries it.
    std::uint64_t generationLot_ = 0;
};

// How many of the numbers 1, 2, ... nombre appear, from 1 without a gap, in
// names written prefixe + number + suffixe (letter case ignored): what a
// count can trust of the sections or keys a file really holds.
std::int32_t NumerosPresents(const std::vector<std::string>& noms, std::int32_t nombre, std::string_view prefixe,
                             std::string_view suffixe);
