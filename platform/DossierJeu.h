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
#include <utility>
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
    // and what reads tell as they were; Cause_Ecriture() says why. Inside
    // a writing lot (below) a write is seen by every read at once and
    // reaches the disk with the lot.
    std::string LireCle(std::string_view fichier, std::string_view section, std::string_view cle);
    bool EcrireCle(std::string_view fichier, std::string_view section, std::string_view cle, std::string_view valeur);
    // Replaces a whole INI file (name relative to the folder) with
    // `contenu`, through a temporary file: every read sees the new text,
    // reading lot or not. False with the system's reason in Cause_Ecriture().
    bool Remplacer_Fichier(std::string_view fichier, std::string_view contenu);
    // Whether the folder takes a file: "" when it does, else the system's
    // reason (read-only, full, denied). Leaves nothing behind.
    std::string Essayer_Ecriture() const;

    // Makes `contenu` the file's text for this program, whatever the disk
    // holds: the settings a damaged file is mended to, when the mended
    // file cannot be written in its place (a read-only folder, a full
    // disk, a folder that could not be moved aside). Until the program
    // ends, reads find the held text and the disk is neither read nor
    // written for it: what stands there (the player's damaged file, kept
    // nowhere else) is left as it is. A write or a replacement changes the
    // held text and returns false, Cause_Ecriture() then saying `cause`.
    void Tenir(std::string_view fichier, std::string contenu, std::string cause);
    bool Tenu(std::string_view fichier) const;
    // The held text of a file, nothing when it is not held.
    std::optional<std::string> Texte_Tenu(std::string_view fichier) const;
    // Forgets a held text: the file is read from the disk again.
    void Lacher(std::string_view fichier);
    // Whether the file has a text for the game to read: held, or a
    // regular file on disk.
    bool Lisible(std::string_view fichier) const;

    // The system's reason for the last write of a key that failed.
    const std::string& Cause_Ecriture() const { return causeEcriture_; }
    // Every section name of a file, in file order.
    std::vector<std::string> Sections(std::string_view fichier);
    // The keys of a section (the section read, the first of its name),
    // folded to lower case, in no particular order.
    std::vector<std::string> Cles(std::string_view fichier, std::string_view section);
    // The lines of a file that are neither blank, a comment, a section
    // header nor key=value, each with its number (from 1): what a reader of
    // keys passes over.
    std::vector<std::pair<std::size_t, std::string>> Lignes_Sans_Cle(std::string_view fichier);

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

    // Writes that belong together (every key of a hero, every choice of
    // the setup window): while a lot is open, each key written changes the
    // file as every read of this program sees it, and the disk gets each
    // changed file once, whole, when the outermost lot is written. A kill
    // then leaves each file as it was before the lot or after it, never
    // some keys of each. Lots nest; only the outermost one writes.
    class LotEcriture {
    public:
        explicit LotEcriture(DossierJeu& dossier);
        // A lot left without Ecrire writes what it holds, unless an
        // exception leaves it: then none of it reaches the disk, and reads
        // tell the files' contents again.
        ~LotEcriture();
        LotEcriture(const LotEcriture&) = delete;
        LotEcriture& operator=(const LotEcriture&) = delete;

        struct Echec {
            std::filesystem::path Chemin;
            std::string Cause;  // the system's reason
        };
        // Writes each file the lot changed (the outermost lot; an inner one
        // leaves them to it and returns true). False when a file could not
        // be written: that file stays as it was on disk and reads tell it
        // again; Echecs() names each with its reason.
        bool Ecrire();
        const std::vector<Echec>& Echecs() const { return echecs_; }

    private:
        DossierJeu& dossier_;
        int exceptions_;
        bool ecrit_ = false;
        std::vector<Echec> echecs_;
    };

private:
    struct FichierINI;
    // Writes or forgets what the outermost writing lot holds.
    void Finir_Lot_Ecriture(bool Ecrire, std::vector<LotEcriture::Echec>& Echecs);
    // Verifier: checked against the disk even inside a lot (before a write,
    // which must not put back what someone else changed).
    FichierINI& Charger(std::string_view fichier, bool Verifier = false);
    // The file's entry, made (not read) at the first ask.
    FichierINI& Entree(std::string_view fichier);

    std::filesystem::path racine_;
    std::string causeEcriture_;
    mutable bool racineResolueConnue_ = false;
    mutable std::optional<std::filesystem::path> racineResolue_;
    std::map<std::string, std::unique_ptr<FichierINI>, std::less<>> fichiers_;
    int lots_ = 0;
    int lotsEcriture_ = 0;
    // The files changed in the open writing lot, in the order first changed.
    std::vector<FichierINI*> enAttente_;
    // Numbers the outermost lots: a file checked in this one carries it.
    std::uint64_t generationLot_ = 0;
};

// How many of the numbers 1, 2, ... nombre appear, from 1 without a gap, in
// names written prefixe + number + suffixe (letter case ignored): what a
// count can trust of the sections or keys a file really holds.
std::int32_t NumerosPresents(const std::vector<std::string>& noms, std::int32_t nombre, std::string_view prefixe,
                             std::string_view suffixe);
