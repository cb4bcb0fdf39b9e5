// Saved worlds and scenarios as files: the settings of Ini_SavMonde (the
// folder, the extensions), the listing of a folder for the setup window,
// the World menu's file work (rename, delete, the summary's path), and
// saving and loading a world with its summary and preview. The world file's
// own format is in FichierMonde.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DossierJeu;
class Partie;
class Surface;

class ModSAVMonde {
public:
    explicit ModSAVMonde(DossierJeu& Dossier);

    // ---- Settings (Ini_SavMonde.ini, section SavMonde) ----
    bool SavMondeEnQuittant = false;
    std::string SavMondeEnQuittantNom = "Sauvegarde automatique";
    std::string FichierVierge = "\\Sauvegardes\\Vierge.txt";
    std::string CheminSavMonde = "\\Sauvegardes\\Mondes\\";
    std::string ExtensionFichiersMonde = ".sav";
    std::string ExtensionFichiersApercu = ".gif";
    std::string ExtensionFichiersTexte = ".txt";
    static constexpr const char* CheminScenarios = "\\Sauvegardes\\Scenarios\\";

    // Reads the settings. A key missing, or holding what it cannot hold (a
    // folder that leads out of the game folder, an extension that is not
    // one or names two kinds of files), takes the shipped value above, so
    // that a damaged file still leaves usable folders and extensions. What
    // the file cost is returned for the player ("" when nothing).
    std::string Charger_Parametres_SavMonde();
    // Reads the automatic save on leaving again, which the options window
    // writes into the file alone (the other keys stay as read).
    void Relire_SavMondeEnQuittant();

    // The folder of the saved worlds, or of the scenarios, as named below
    // the game folder.
    std::filesystem::path Dossier_Mondes(bool EstScenario) const;
    // The same folder, or nothing when a link leads it out of the game
    // folder: then nothing is listed, read, written, renamed or deleted
    // there (Refus_Dossier says so to the player).
    std::optional<std::filesystem::path> Dossier_Sur(bool EstScenario) const;
    // Why the folder is refused, in French, or nothing.
    std::optional<std::string> Refus_Dossier(bool EstScenario) const;
    // A summary or preview whose world is not there (a save cut short
    // before its world was written, or the world removed by hand) is
    // removed from the worlds' folder, when the game wrote it: a summary
    // that starts as the game's do, a preview that is a bitmap. Returns
    // how many files it removed.
    std::size_t Retirer_Restes() const;
    // The files of that folder with the world (or ".snr") extension, in
    // name order; an absent folder lists nothing.
    std::vector<std::string> Liste_Fichiers(bool EstScenario) const;

    // Renames the world or scenario Nom and its companions to NouveauNom.
    // Refused (false, with the reason in French) for a name that cannot be
    // a file name, the same name, or the name of a world already there;
    // the old files are deleted only once every copy succeeded.
    bool Renommer_Monde(const std::string& Nom, const std::string& NouveauNom, bool EstScenario,
                        std::string& Raison) const;
    // Deletes the world's files that exist (".snr", world, summary,
    // preview); a file that cannot be deleted is passed over, a file that
    // is a link goes alone (what it leads to stays). Refused (false, with
    // the reason) when the folder is.
    bool Supprimer_Monde(const std::string& Nom, bool EstScenario, std::string& Raison) const;
    // A file of a world or scenario (Nom + Extension: its summary, its
    // ".snr"), or nothing, with the reason, when it or its folder is a
    // link that leads out of the game folder.
    std::optional<std::filesystem::path> Chemin_Fichier(const std::string& Nom, std::string_view Extension,
                                                        bool EstScenario, std::string& Raison) const;

    // ---- Saving and loading a world ----
    // Saves the world of Main under Nom ("" gives a name from the date and
    // time, "09_12_2026__10_21", or "09_12_2026__10_21_2", "_3"... when a
    // world of that minute is already there): the world file, the summary,
    // then the preview (a copy of Apercu, the game's back buffer, when
    // there is one), each through a temporary file, so a failed save
    // leaves the previous one whole. Returns the name used; throws
    // ErreurEcriture (file and the system's reason) when the world or its
    // summary cannot be written, ErreurFichier when Nom cannot be a file
    // name. A preview that cannot be written leaves the save made and its
    // reason in Avertissement.
    std::string Sauvegarder_Monde(const Partie& Main, std::string Nom, const Surface* Apercu,
                                  std::string* Avertissement = nullptr) const;
    std::string Sauvegarder_Monde(const Partie& Main, std::string Nom, const Surface* Apercu, const std::tm& Maintenant,
                                  std::string* Avertissement = nullptr) const;
    static std::string Nom_Date(const std::tm& Maintenant);
    // The ten lines of a world's summary.
    static std::string Texte_Resume(const Partie& Main, const std::tm& Maintenant);
    // Loads the world file NomFichier (with its extension, as the setup
    // window lists it) into Main. A bad file leaves Main's world as it was,
    // puts the French reason into Main.MessagesPartie and returns false.
    bool Charger_Monde(Partie& Main, const std::string& NomFichier) const;
    // Gives Main's game setup its "ChargerMonde" reader.
    void Brancher(Partie& Main) const;

    // How every summary the game writes begins.
    static constexpr const char* DebutResume = "Sauvegarde personnelle - ";

private:
    static bool Reste_Du_Jeu(const std::filesystem::path& Fichier, bool EstApercu);
    std::vector<std::string> Extensions() const;
    // A saved world of that name is there (its world, summary or preview).
    bool Nom_Pris(const std::string& Nom) const;
    DossierJeu& dossier_;
};
