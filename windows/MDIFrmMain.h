// The program's main window: its caption tells the loading steps, its menu
// bar works the setup window shown inside it and opens the other windows
// and pages, and it runs a game from the setup window's start (hidden while
// the game runs, rebuilt with a fresh setup window afterwards).
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct ChoixPartie;
class QAction;
class QMenu;
class QMenuBar;
class Demarrage;
class FrmMoteur2D;
class FrmAPropos2;
class FrmEditeurIA;
class FrmInfoRaces;
class FrmParam;
class frmOptions;

class MDIFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIFrmMain(Demarrage& Programme);
    ~MDIFrmMain() override;

    static constexpr const char* Titre = "Morvaine";
    Demarrage& Programme() const { return Programme_; }

    // Caption: the title followed by a loading step's suffix ("" alone).
    void Legende(const std::string& Suite);
    // The hourglass over the window, or the default pointer.
    void Sablier(bool Actif);
    // Window load: the window is sized to the screen and shown.
    void MDIForm_Load();

    // Builds the setup window inside this one and reads its settings.
    // Throws ErreurChargementPartie on a bad settings file.
    void Charger_FrmParam();
    // Writes the setup window's settings and removes it; a write that
    // failed is told.
    void Decharger_FrmParam();
    FrmParam* Param() const { return param_; }

    // Runs one game from the given choices (the setup window's, or a
    // network client's from the host's), then rebuilds the setup window
    // once the start event has returned.
    void Commencer_Partie(const ChoixPartie& Choix);
    // The engine window while a game runs, else null.
    FrmMoteur2D* Partie() const { return partie_; }
    // Counts finished games (the setup window is rebuilt after each).
    int NombreParties() const { return parties_; }

    // Held while this machine starts a network game, plays it and tells
    // what its end met: no box may stand then, every other machine would
    // wait for it.
    class EnPartieReseau {
    public:
        // The count is shared: a hold may end after the window (a game's
        // end queued when the program quits), and must not touch it then.
        explicit EnPartieReseau(MDIFrmMain& Fenetre) : n_(Fenetre.partiesReseau_) { ++*n_; }
        ~EnPartieReseau() { --*n_; }
        EnPartieReseau(const EnPartieReseau&) = delete;
        EnPartieReseau& operator=(const EnPartieReseau&) = delete;

    private:
        std::shared_ptr<int> n_;
    };
    // A network game starts or runs here, its session open.
    bool Partie_Reseau() const;
    // What a box would have said while a network game starts or runs: in
    // the game's feed, and among the session's notices for the setup
    // window's list.
    void Dire_Partie_Reseau(const std::string& Texte);
    // Kept for the setup window's list, shown once the game is over.
    void Garder_Dans_La_Liste(const std::string& Texte);

    // ---- Menu handlers ----
    void MenuPartieMonde_Click(int Index);
    void MenuPartieQuitter_Click();
    // The desktop asks the program to end (SIGTERM, SIGINT): it ends as
    // "Quitter" does, a game running ended first (its heroes written), and
    // what could not be written goes to the error output, not into a box
    // nobody may be there to close.
    void Fin_Demandee();
    // The program has been asked to end (by the menu or the desktop).
    bool Quitte() const { return quitte_; }
    void MenuMondeRenommer_Click();
    void MenuMondeCommentaires_Click();
    void MenuMondeEditer_Click();
    void MenuMondeSupprimer_Click();
    void MenuPersonnageCompetencesAffichage_Click(int Index);
    // The character menu (MDIFrmMain_Personnages.cpp).
    void MenuPersonnageSelectionnerTous_Click();
    void MenuPersonnageSelectionMeilleur_Click(int Index);
    void MenuPersonnageCompetencesAfficherToutes_Click();

    // The competence display mode (0 score, 1 level, 2 experience).
    std::int16_t CompetencesAffichage = 0;

    // Enables the items whose windows or pages exist: the lead wires each
    // with one line here when its window arrives.
    void Activer_Menus_Externes();
    // The menu items that open the other windows and the reference pages.
    void Relier_Fenetres();
    void Ouvrir_APropos();
    void Relier_Personnages();

    // ---- Menus and items, by their control names ----
    QMenu *MenuPartie, *MenuMonde, *MenuPersonnage, *MenuOptions, *MenuAide;
    QMenu *MenuPersonnageSelectionner, *MenuPersonnageCompetences;
    QAction* MenuPartieCampagne;
    std::array<QAction*, 5> MenuPartieMonde;
    QAction *MenuPartieCommencer, *MenuPartieQuitter;
    QAction *MenuMondeRenommer, *MenuMondeCommentaires, *MenuMondeEditer, *MenuMondeSupprimer;
    QAction *MenuPersonnageNouveau, *MenuPersonnageCharger, *MenuPersonnageSelectionnerTous;
    std::array<QAction*, 7> MenuPersonnageSelectionMeilleur;
    QAction* MenuPersonnageCompetencesAfficherToutes;
    std::array<QAction*, 3> MenuPersonnageCompetencesAffichage;
    QAction* MenuPersonnageSupprimer;
    QAction *MenuOptionParametres, *MenuOptionEditeurIA;
    QAction *MenuAideBatiments, *MenuAideBestiaire, *MenuAideObjets, *MenuAideRessources, *MenuAideRaces,
        *MenuAidePeuples, *MenuAideStastistiques, *MenuAideManuel, *MenuAideAPropos;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Tells a failure: in a box, or on the error output once the desktop
    // has asked the program to end.
    void Dire_Erreur(const std::string& Message);
    // Gives the game its world saves: the save key and button, and the
    // automatic save when it ends.
    void Brancher_Sauvegarde(FrmMoteur2D& Partie);
    void Creer_Menus();
    // The "Personnages" menu: new, load, the selections, competences.
    void Creer_Menu_Personnages(QMenuBar* barre);
    void Fin_Partie();
    // The name selected in the world list, or "" when none (the World
    // items then act on nothing).
    std::string Monde_Selectionne() const;
    // Opens the selected world's file of that extension in a viewer, or
    // says why it is refused.
    void Ouvrir_Fichier_Monde(std::string_view Extension, bool EstScenario);
    bool Sur_Scenarios() const;

    Demarrage& Programme_;
    FrmParam* param_ = nullptr;
    // Windows opened from the menus; each deletes itself when closed.
    bool partieJouee_ = false;
    QPointer<FrmInfoRaces> races_;
    QPointer<FrmAPropos2> apropos_;
    QPointer<FrmEditeurIA> editeur_;
    QPointer<frmOptions> options_;
    FrmMoteur2D* partie_ = nullptr;
    int parties_ = 0;
    std::shared_ptr<int> partiesReseau_ = std::make_shared<int>(0);
    bool quitte_ = false;
    // The window took the setup window's size once.
    bool tailleAjustee_ = false;
    void Ajuster_Taille();
    // The desktop asked the program to end.
    bool finDemandee_ = false;
};
