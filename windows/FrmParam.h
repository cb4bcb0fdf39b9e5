// The game setup window, shown inside the main window: the kind of game,
// the world to generate or to load, the fiefs or the two armies, the heroes
// taking part, and the start of a game. Its choices are kept between runs
// in Ini_Partie (read when the window is built, written when it closes).
// Character creation, the roster and sheet and the two-player panel are in
// FrmParam_Personnages.cpp; the network panel in FrmParam_Reseau.cpp.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Horloge.h"
#include "simulation/ChoixIni.h"
#include "simulation/ChoixPartie.h"

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QTimer;
class ClsJeuPerso;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class ClsFicINI;
class MDIFrmMain;

// A configuration key of Ini_Partie is missing or wrong: the program cannot
// offer its choices. The text is the message the player sees.
class ErreurChargementPartie : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FrmParam : public QWidget {
    Q_OBJECT
public:
    // Builds the controls; Form_Load fills them.
    FrmParam(MDIFrmMain& Principale, QWidget* parent = nullptr);

    static constexpr const char* FichierIni = "Ini_Partie";
    // "Commencer" on a loading tab while a session is open.
    static constexpr const char* RefusChargerEnReseau =
        "Une partie en réseau commence depuis l'onglet « Monde personnalisé » ou « Champ de bataille » : un monde "
        "sauvegardé ou un scénario n'existe que sur cette machine, les autres joueurs ne l'ont pas. Pour le jouer "
        "seul, fermez d'abord la session (onglet « Monde personnalisé », « Fermer le Serveur » ou « Se "
        "déconnecter »).";

    // Reads Ini_Partie and fills every control. Throws ErreurChargementPartie
    // on a bad configuration key; a remembered choice that no longer fits
    // falls back to its default.
    void Form_Load();
    // Writes the choices into Ini_Partie.ini; "" when written, else the
    // French message naming the file and the system's reason.
    std::string Form_Unload();

    // ---- Public procedures ----
    void Actualiser_Liste_Mondes();
    void Actualiser_Bouton_Commencer();
    void Actualiser_Liste_Persos();
    // Runs one whole game through the main window (start button, F5).
    void CmdCommencer_Click();
    std::int32_t BonusXP() const;
    // Local players of the game the window would start: two only while the
    // box is both ticked and enabled (it is disabled while both players
    // name one hero).
    std::int32_t NombreJoueursLocaux() const;
    // The sheet's progress to the next level, "56 %" for a level of 3.57.
    static std::string Texte_Progres(double Niveau);
    // The choices as the game setup reads them from the controls.
    ChoixPartie Choix();
    // The key of the selected game-type tab.
    std::string TypePartie() const;
    bool Commencer_Possible() const { return pret_; }
    // The game type a start makes: the tab's, or on the two-player tab the
    // one of the type tab shown before it.
    std::string Mode_A_Commencer() const;
    // The size that shows the whole page without a scroll bar: the one
    // its controls would like (Confort), or the least they need.
    QSize Taille_Entiere(bool Confort) const;

    // ---- Event handlers ----
    void TabStripMonde_Click();
    void LstMonde_Click();
    void FileMonde_Click();
    void ComboTaille_Click();
    void SliderLargeurCarte_Change();
    void SliderHauteurCarte_Change();
    void SliderNombreArbres_Change();
    void SliderFiefs_Change();
    void SliderVillageois_Change(int Index);
    void CheckEquilibreFiefs_Click();
    void SliderNombreSoldats_Change(int Index);
    void CheckEquipementArmee_Click(int Index);
    void LstPerso_Click();

    // ---- Heroes: creation, roster and sheet, two players ----
    // (FrmParam_Personnages.cpp)
    void Actualiser_Joueurs_Duo();
    void Afficher_Fiche_Perso();
    void Afficher_Competences();
    void Afficher_Bestiaire();
    void Actualiser_Fortune();
    void TxtNomPerso_Change();
    void CmdCreerPerso_Click();
    void CmdGenererPersos_Click(int Index);
    void CmdSupprimerPerso_Click();
    void LstRaces_Click();
    void LstRaces_DblClick();
    void CmdInfoRace_Click();
    void TabStripPersonnage_Click();
    void ComboEquipePerso_Validate();
    void TabStripFichiers_Click();
    void CheckApparence_Click();
    void FileApparence_Click();
    void FileIA_Click();
    void TabStripCompBest_Click();
    void LstTalents_Click();
    void TimerApparence_Timer();
    void CheckJouera2_Click();
    void CheckMaintenirEcransSepares_Click();
    void ComboNomJoueur_Click(int Index);
    // The longest name a hero may take (characters).
    static constexpr int LongueurMaxNom = 30;
    // The name check's verdict on a typed name: "" when it may be created.
    std::string Verifier_Nom(const std::string& Nom) const;
    // The name of the hero whose sheet is shown, when its entry is the
    // current and selected one of the roster: the only file an edit of the
    // sheet may be written to. "" otherwise (nothing is then saved).
    std::string Fichier_Affiche() const;
    // The sheet's script list read again from disk (the script editor
    // saved, created, renamed or deleted scripts, or closed).
    void Actualiser_Scripts();
    // The heroes whose file names this script (letter case aside).
    std::vector<std::string> Heros_Du_Script(const std::string& Script) const;
    // Before a game: what stops it (a hero in a team the world does not
    // have, or without room in its team), "" when nothing does. Known for
    // a new world and a battle; a loaded world tells it once loaded.
    std::string Verifier_Equipes_Heros(const ChoixPartie& Choix) const;
    // Before a game: the heroes whose AI script the game has not loaded
    // (missing or broken file), with the reason, "" when there are none.
    // They play with the built-in behaviour.
    std::string Verifier_Scripts_Heros(const ChoixPartie& Choix) const;
    // Called by the 250 ms tick while a network session may be open: the
    // network panel sets it to read the session's messages (a start
    // message received there runs the whole game inside the tick).
    std::function<void()> Sondage_Reseau;

    // ---- Network panel (FrmParam_Reseau.cpp) ----
    void Actualiser_Boutons_Reseau();
    void LstServices_Click();
    void TxtNomJoueur_Change();
    void TxtAdresse_Change();
    void TxtNomSession_Change();
    void SliderNombreJoueurs_Change();
    void CmdCreerServeur_Click();
    void CmdFermerServeur_Click();
    void CmdRafraichirParties_Click();
    void CmdConnecter_Click();
    void CmdDeconnecter_Click();
    void CmdRafraichirJoueurs_Click();
    void CmdEnvoyerMessage_Click();
    // Reads the session: players, chat lines, and the host's start.
    void Sondage_Session();
    // A client's game, from the host's choices (run from the event loop).
    void Commencer_Client();
    // Builds the panel under the window's other controls (once): its four
    // frames, their content from the session, their handlers.
    void Construire_Reseau(QBoxLayout* racine);
    void Construire_Cadre_Reseau();
    void Construire_Cadre_Serveur();
    void Construire_Cadre_Client();
    void Construire_Cadre_Joueurs();
    void Remplir_Reseau();
    void Connecter_Reseau();
    // The session's part of the choices: on, the local place, the players.
    void Choix_Reseau(ChoixPartie& c) const;
    // The host: the character each place of the session will drive, from
    // the choices as they stand, told to every player when it changed.
    void Annoncer_Places();
    // The character place k drives, as the session last heard ("" when
    // not known).
    std::string Texte_Place_Session(std::size_t k) const;
    QWidget* PanneauReseau = nullptr;
    QGroupBox *FrameReseau, *FrameServeur, *FrameClient, *FrameJoueurs;
    QListWidget *LstServices, *LstParties, *LstJoueurs, *LstMessages;
    QLineEdit *TxtNomJoueur, *TxtAdresse, *TxtNomSession, *TxtMessage;
    QSlider* SliderNombreJoueurs;
    QLabel *LblNombreJoueurs, *LblErreurReseau;
    QPushButton *CmdCreerServeur, *CmdFermerServeur, *CmdRafraichirParties, *CmdConnecter, *CmdDeconnecter,
        *CmdRafraichirJoueurs, *CmdEnvoyerMessage;

    // ---- Controls ----
    QTabBar* TabStripMonde;
    QGroupBox* FrameMonde;
    QComboBox *ComboTaille, *ComboRessources, *ComboTerrain, *ComboEpoque, *ComboDifficulte;
    QSlider *SliderLargeurCarte, *SliderHauteurCarte, *SliderNombreArbres;
    QLabel *LblLargeurCarte, *LblHauteurCarte, *LblNombreArbres;
    QGroupBox* FrameFiefs;
    QSlider* SliderFiefs;
    QLabel* LblFiefs;
    QCheckBox* CheckEquilibreFiefs;
    std::vector<QLabel*> LblNumeroFief;
    std::vector<QSlider*> SliderVillageois;
    std::vector<QLabel*> LblVillageois;
    std::vector<QComboBox*> ComboPeuple;
    std::vector<QComboBox*> ComboEquipe;
    QLabel* LblTotalVillageois;
    QGroupBox* FrameArmees;
    // Built with the battle's page (Construire_Armees).
    QGroupBox* FrameArmee[2] = {};
    QSlider* SliderNombreSoldats[2] = {};
    QLabel* LblNombreSoldats[2] = {};
    QComboBox* ComboArmee[2] = {};
    QCheckBox* CheckEquipementArmee[2] = {};
    QListWidget* LstObjets[2] = {};
    QGroupBox* FrameChargerMonde;
    QListWidget* LstMonde;
    QLabel* LblDescriptionMonde;
    QLabel* ImgApercu;
    QGroupBox* FrameMode2Joueurs;
    QGroupBox* FramePersonnages;
    QListWidget* LstPerso;
    QLabel* LblNom;
    // Creation page and loaded-characters page.
    QTabBar* TabStripPersonnage;
    QGroupBox* FrameNouveauPersonnage;
    QWidget* FrameChargerPersonnage;
    QLineEdit* TxtNomPerso;
    QLabel* LblErreurNom;
    QPushButton* CmdCreerPerso;
    QListWidget* LstRaces;
    QPlainTextEdit* TxtRaceDecription;
    QPushButton* CmdInfoRace;
    QRadioButton* OptionSexe[2];
    QLabel* LblRestictionSexe;
    QPushButton* CmdGenererPersos[3];
    QLabel* LblNombrePersos;
    QPushButton* CmdSupprimerPerso;
    QLabel *LblMetier, *LblNiveau, *LblNivPlus, *LblSexe, *LblRace;
    QLabel *LblVie, *LblEnergie, *LblMagie, *LblMoral, *LblAttaque, *LblDefense;
    QComboBox* ComboEquipePerso;
    QTabBar* TabStripFichiers;
    QListWidget* FileApparence;
    QCheckBox* CheckApparence;
    QLabel* ImgApparence;
    QListWidget* FileIA;
    // The pages of TabStripFichiers: the looks and their preview, the
    // scripts.
    QStackedWidget* PileFichiers;
    QTabBar* TabStripCompBest;
    QListWidget *LstCompetences, *LstBestiaire, *LstTalents, *LstPointsTalents;
    QTimer* TimerApparence;
    std::int16_t EtapeApparence = 0;
    // Folders of the two file lists.
    std::string DossierFileApparence, DossierFileIA;
    // Two players on one machine.
    QCheckBox *CheckJouera2, *CheckMaintenirEcransSepares;
    QComboBox* ComboNomJoueur[2];
    QListWidget *List1, *List2;
    QLabel* LblSelectionner2Personnages;
    QPushButton* CmdCommencer = nullptr;
    // Beside it: where to start when it cannot start here.
    QLabel* LblCommencer = nullptr;

    // ---- Fields filled from Ini_Partie ----
    std::vector<std::int32_t> TailleLargeurs, TailleHauteurs, TailleRessources, TailleFiefs;
    std::vector<double> RessourceMultiplicateurs;
    std::vector<std::int32_t> DifficulteBonusXP;
    std::int16_t DernierScenario = 0;
    std::int16_t DernierMonde = 0;
    // The files listed in LstMonde, in its order, and their folder.
    std::vector<std::string> FileMonde;
    std::string DossierFileMonde;
    // The tabs of the hero's files and of its sheet, as last shown.
    std::int16_t FichiersSelection = 0;
    std::int16_t CompetencesSelection = 0;

    static constexpr const auto& ClesMonde = ChoixPartie::Onglets;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // A warning's text colour, through the palette: a style sheet would
    // give the label a style engine of its own to build and polish.
    static void Alerte(QLabel* Etiquette, const char* Couleur);
    // The tab strip, the scrolled page with its panels, each by its
    // builder, and the start button.
    void Construire();
    QBoxLayout* Construire_Page(QScrollArea* defilement);
    QGroupBox* Construire_Panneau_Monde();
    QGroupBox* Construire_Panneau_Fiefs();
    QGroupBox* Construire_Panneau_Charger_Monde();
    void Connecter_Controles();
    // The fiefs and the heroes ticked, as Choix reads them.
    void Choix_Fiefs_Heros(ChoixPartie& c) const;
    // The choices as the controls show them, the armies only once their
    // page was built.
    ChoixPartie Choix_Controles() const;
    void Ajouter_Ligne_Fief(int i);
    void Charger_Monde(ClsFicINI& ini, const ChoixPartie& lus, const std::set<std::string>& champs,
                       const ChoixIni::Listes& listes);
    void Charger_Fiefs(ClsFicINI& ini, const ChoixPartie& lus, const ChoixIni::Listes& listes);
    // The armies' settings are read with the rest of the file when the
    // window loads (a fault in them is told then, as for every other
    // section), and shown when their page is first built.
    struct ArmeeLue {
        std::int32_t Min = 0, Valeur = 0, Max = 0;
        std::optional<std::int32_t> Peuple, Equipement;
        std::vector<bool> Objets;  // per item of the list, when equipped
    };
    void Lire_Armees(ClsFicINI& ini, const ChoixPartie& lus);
    void Charger_Armees();
    void Construire_Armees();
    ArmeeLue armeesLues_[2];
    bool armeesConstruites_ = false;
    void Charger_Personnages(ClsFicINI& ini);
    // What the settings file needs beside the choices (ChoixIni).
    ChoixIni::Listes Listes_Ini() const;
    // The heroes' panel: its two tabs' pages, each by its builder.
    void Construire_Personnages(QGroupBox* cadre);
    QGroupBox* Construire_Panneau_Nouveau_Personnage(QGroupBox* cadre);
    QWidget* Construire_Panneau_Charger_Personnages(QGroupBox* cadre);
    QVBoxLayout* Construire_Liste_Personnages();
    QGridLayout* Construire_Fiche_Personnage();
    void Construire_Fichiers_Personnage(QVBoxLayout* fichiers);
    void Construire_Competences_Personnage(QVBoxLayout* fichiers);
    void Connecter_Personnages();
    void Construire_Duo(QGroupBox* cadre);
    void Form_Load_Personnages();
    void Afficher_Talents();
    void Actualiser_Talents();
    ClsJeuPerso& Perso_Affiche() const;
    // Saves the shown hero into its own file, and nowhere else.
    void Sauvegarder_Affiche();
    void Apercu_Apparence();
    // A hero file that fails to load: told once, its entry left out.
    void Perso_Invalide(int ligne, const std::string& message);
    // The sheet shows no hero (its labels and lists emptied).
    void Vider_Fiche();
    // Both players on one hero: the two-player box is disabled.
    void Verifier_Duo();
    // Keeps the roster's current entry on a hero that takes part.
    void Garder_Courant_Coche();
    // The roster's line of the hero on the sheet, when it takes part; -1
    // otherwise.
    int Ligne_Fiche() const;
    bool Sur_Onglet(const char* cle) const;

    MDIFrmMain& Principale_;
    bool pret_ = false;
    // The menu item's start rule: the button's, and the two-player tab.
    bool pretMenu_ = false;
    // The last game-type tab shown (0 to 3).
    int dernierType_ = 0;
    QWidget* lignesFiefs_ = nullptr;
    // Menu music and the preview: the time since the window was built.
    HorlogeMonotone horloge_;
    QPixmap planche_;
    // The name files' refusals and the roster's refreshes run handlers the
    // player did not ask for: they are told apart by this.
    bool remplissage_ = false;
    bool talentsEnCours_ = false;
    // The player has picked a world in the list since the window was made.
    bool mondeChoisi_ = false;
};
