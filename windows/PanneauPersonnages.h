// The setup window's "Personnages" panel: the heroes' creation page, the
// roster of the heroes taking part and the sheet of the current one, the
// tick of the window, the heroes' keys of [Personnages] in Ini_Partie and
// their part of the choices (the heroes ticked, the current one, the
// scripts on offer).
#pragma once

#include <QGroupBox>
#include <QPixmap>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Horloge.h"
#include "simulation/ChoixIni.h"
#include "simulation/ChoixPartie.h"
#include "windows/PanneauxCommun.h"

class ClsFicINI;
class ClsJeuPerso;
class FrmParam;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTimer;
class QVBoxLayout;

class PanneauPersonnages : public QGroupBox {
public:
    PanneauPersonnages(FrmParam& Fenetre, QWidget* parent);

    // The scratch character the sheet works on, the races, teams and
    // scripts on offer, and the tick started.
    void Form_Load();
    // The sheet's tabs and the heroes taking part, from [Personnages]
    // (then the two players' heroes, which need the heroes ticked).
    void Charger(ClsFicINI& ini);
    void Decharger(ClsFicINI& ini, const Panneaux::EcrireCle& ecrire);
    // The heroes ticked.
    void Choix_Heros(ChoixPartie& c) const;
    // The heroes ticked, the one on the sheet and the scripts on offer.
    void Choix(ChoixPartie& c) const;
    // The current hero as the settings file keeps it: the one on the sheet.
    std::string Nom_Courant() const;
    // The roster, for the settings file.
    void Listes(ChoixIni::Listes& l) const;

    void Actualiser_Liste_Persos();
    void LstPerso_Click();
    void Afficher_Fiche_Perso();
    void Afficher_Competences();
    void Afficher_Bestiaire();
    void Actualiser_Fortune();
    void TxtNomPerso_Change();
    // Refus: where a hero that cannot be saved says why, instead of a box
    // (the generation tells one box for all); false then.
    bool CmdCreerPerso_Click(std::string* Refus = nullptr);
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
    // The longest name a hero may take (characters).
    static constexpr int LongueurMaxNom = 30;
    // The name check's verdict on a typed name: "" when it may be created.
    std::string Verifier_Nom(const std::string& Nom) const;
    // The sheet's progress to the next level, "56 %" for a level of 3.57.
    static std::string Texte_Progres(double Niveau);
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
    // The tabs of the hero's files and of its sheet, as last shown.
    std::int16_t FichiersSelection = 0;
    std::int16_t CompetencesSelection = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The two tabs' pages, each by its builder.
    QGroupBox* Construire_Panneau_Nouveau_Personnage(QGroupBox* cadre);
    QWidget* Construire_Panneau_Charger_Personnages(QGroupBox* cadre);
    QVBoxLayout* Construire_Liste_Personnages();
    QGridLayout* Construire_Fiche_Personnage();
    void Construire_Fichiers_Personnage(QVBoxLayout* fichiers);
    void Construire_Competences_Personnage(QVBoxLayout* fichiers);
    void Connecter_Personnages();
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
    // Keeps the roster's current entry on a hero that takes part.
    void Garder_Courant_Coche();
    // The roster's line of the hero on the sheet, when it takes part; -1
    // otherwise.
    int Ligne_Fiche() const;

    FrmParam& fenetre_;
    // Menu music and the preview: the time since the window was built.
    HorlogeMonotone horloge_;
    QPixmap planche_;
    // The name files' refusals and the roster's refreshes run handlers the
    // player did not ask for: they are told apart by this.
    bool remplissage_ = false;
    bool talentsEnCours_ = false;
};
