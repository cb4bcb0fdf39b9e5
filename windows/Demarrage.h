// The program's start-up: the objects that live as long as the program,
// created and loaded step by step while the main window's caption tells
// each step, then the setup window shown inside the main window. From
// there the program lives on its windows' events.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ClsJeu.h"
#include "engine/ModMain.h"
#include "interface/ClsIntTouches.h"
#include "interface/ClsJeuMessages.h"
#include "platform/Dialogues.h"
#include "platform/DialoguesReseau.h"
#include "platform/DossierJeu.h"
#include "platform/Graphique.h"
#include "platform/ModVisionneurs.h"
#include "platform/VerrouDossier.h"
#include "platform/qt/ImagesQt.h"
#include "saves/ModSAVMonde.h"
#include "windows/FichiersReglages.h"
#include "windows/VisionneurJeu.h"

class ClsComReseau;
class DialoguesQt;
class ClsPerEcran;
class ClsPerMusique;
class ClsPerSon;
class MDIFrmMain;
class SonSDL;

class Demarrage {
public:
    // Dialogues and Lanceur answer the windows' questions and stand for the
    // desktop's programs; the desktop's own when not given (tests give
    // fakes). Where the desktop has no program, the game's viewer shows.
    Demarrage(std::filesystem::path Dossier, ::Dialogues* Dialogues = nullptr, LanceurExterne* Lanceur = nullptr);
    ~Demarrage();

    // Runs the start-up steps in order. False after a fatal error, which has
    // been told to the player (a bad data file): the program then ends.
    bool Main();

    // ---- Objects of the program's life, in their order of creation ----
    DossierJeu Dossier;
    // Held from the first step to the program's end (it goes last): a
    // second program on the same folder is told and ends.
    std::optional<VerrouDossier> Verrou;
    // The sound device, the effects and the music (silent when a device or
    // a settings file fails: the game goes on without them). The device
    // opens at the first sound, after the setup window is shown.
    std::unique_ptr<SonSDL> SortieSon;
    GenerateurLocal GenerateurMusique;
    std::unique_ptr<ClsPerSon> Son;
    std::unique_ptr<ClsPerMusique> Musique;
    std::unique_ptr<MDIFrmMain> FenetrePrincipale;
    std::unique_ptr<ModMain> Jeu_Monde;  // the world, the rules and the game state
    std::unique_ptr<ClsJeu> Jeu;
    // The first player's message feed and key bindings, read at start-up so
    // that their files are checked before any game; each game makes its
    // own per player.
    std::unique_ptr<ClsJeuMessages> Messages;
    DecodeurImageQt Decodeur;
    std::unique_ptr<Graphique> dd;
    std::unique_ptr<ClsPerEcran> Ecran;
    std::unique_ptr<ClsIntTouches> Touches;
    std::unique_ptr<ModSAVMonde> SavMonde;
    // The network session (network play stays off when its settings name
    // no service provider).
    std::unique_ptr<ClsComReseau> Reseau;
    // The boxes of every window, which step aside for the game's feed while
    // a network game starts or runs here.
    ::Dialogues& Dialogues() { return *dialogues_; }
    // Closes the desktop's boxes open now, each with its cautious answer,
    // and gives what each said (none when a test answers in their place).
    std::vector<std::string> Fermer_Boites();
    // The desktop's programs, then the game's own viewer.
    LanceurExterne& Lanceur() { return lanceurs_.Lanceur(); }
    VisionneurJeu& Visionneur() { return lanceurs_.Visionneur(); }
    AvertisseurErreur& Avertisseur() { return *avertisseur_; }

    // The title of the notice that tells what the start mended in the
    // settings files.
    static constexpr const char* TitreReglagesRepares = "Réglages réparés";

    // The setup window, from Ini_Partie.ini; a missing or damaged file is
    // put aside and the shipped one takes its place: what the player is
    // told of it, "" when it was read.
    std::string Charger_FrmParam();

private:
    // The loading steps, each told by its caption through legende: the
    // game state, the session, the settings, the rules, the saves' folders
    // and the scripts, then the setup window. A bad file throws.
    void Charger_Jeu(const std::function<void(const std::string&)>& legende);
    // Reads and mends each settings file of the step (FichiersReglages),
    // keeping what each cost for the one box of the start.
    void Lire_Reglages(EtapeReglages Etape);
    // What the damaged settings files cost, in one notice before the
    // player plays (nothing when every file was read whole).
    void Dire_Reglages();
    std::vector<std::string> reglagesAbimes_;
    // Scripts that could not be loaded, told in a message box.
    void Signaler_Erreurs_IA();
    std::unique_ptr<DialoguesQt> dialoguesQt_;
    std::unique_ptr<DialoguesReseau> dialogues_;
    std::unique_ptr<AvertisseurErreur> avertisseur_;
    LanceurJeu lanceurs_;
};
