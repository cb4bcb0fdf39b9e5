// The setup window's network panel: the session's settings, hosting,
// joining, its players and chat, the session's part of the choices (on,
// this machine's place, the players), and a joined machine's start when
// the host's choices arrive. Shown under the page for a custom world and
// a battle, out of its scrolling.
#pragma once

#include <QWidget>

#include <cstddef>
#include <string>

#include "simulation/ChoixPartie.h"
#include "windows/BoiteDiscussion.h"

class FrmParam;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

class PanneauReseau : public QWidget {
public:
    // Builds its four frames.
    PanneauReseau(FrmParam& Fenetre, QWidget* parent);
    // Once in the window: fills the frames from the session, connects their
    // handlers and the window's poll, lists the session's players.
    void Demarrer();

    // The session's part of the choices: on, the local place, the players;
    // the host draws the game's seed.
    void Choix(ChoixPartie& c) const;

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
    // "" when the host's scenario (if the game is one) is this machine's
    // copy too; else why this machine cannot play it.
    std::string Refus_Scenario_Client(const ChoixPartie& Choix) const;
    // The host: the character each place of the session will drive, from
    // the choices as they stand, told to every player when it changed.
    void Annoncer_Places();
    // The character place k drives, as the session last heard ("" when
    // not known).
    std::string Texte_Place_Session(std::size_t k) const;

    QGroupBox *FrameReseau, *FrameServeur, *FrameClient, *FrameJoueurs;
    QListWidget *LstServices, *LstParties, *LstJoueurs, *LstMessages;
    QLineEdit *TxtNomJoueur, *TxtAdresse, *TxtNomSession;
    BoiteDiscussion* TxtMessage;
    QSlider* SliderNombreJoueurs;
    QLabel *LblNombreJoueurs, *LblErreurReseau;
    QPushButton *CmdCreerServeur, *CmdFermerServeur, *CmdRafraichirParties, *CmdConnecter, *CmdDeconnecter,
        *CmdRafraichirJoueurs, *CmdEnvoyerMessage;

private:
    void Construire_Cadre_Reseau();
    void Construire_Cadre_Serveur();
    void Construire_Cadre_Client();
    void Construire_Cadre_Joueurs();
    void Remplir_Reseau();
    void Connecter_Reseau();
    // Each line as a typed line goes (one that cannot be a message whole
    // goes as several), listed on this machine, then the notices.
    void Envoyer_Lignes(const QStringList& Lignes);
    // A line of the chat list: always one line.
    void Lister(const std::string& Ligne);
    FrmParam& fenetre_;
};
