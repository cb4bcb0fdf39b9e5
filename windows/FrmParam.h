// The game setup window, shown inside the main window: the game-type tabs
// over a scrolled page of panels, the network panel under it, and the
// start of a game. Each panel owns its controls, its section of
// Ini_Partie and its part of the choices (PanneauMonde, PanneauFiefs,
// PanneauArmees, PanneauChargement, PanneauDuo, PanneauPersonnages,
// PanneauReseau); the window shows the panels the tab needs, reads and
// writes the settings file through them, and composes the choices.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simulation/ChoixPartie.h"
#include "windows/PanneauArmees.h"
#include "windows/PanneauChargement.h"
#include "windows/PanneauDuo.h"
#include "windows/PanneauFiefs.h"
#include "windows/PanneauMonde.h"
#include "windows/PanneauPersonnages.h"
#include "windows/PanneauReseau.h"
#include "windows/PanneauxCommun.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabBar;
class MDIFrmMain;

class FrmParam : public QWidget {
    Q_OBJECT
public:
    // Builds the controls; Form_Load fills them.
    FrmParam(MDIFrmMain& Principale, QWidget* parent = nullptr);

    static constexpr const char* FichierIni = FichierIniPartie;
    // "Commencer" on the saved-world tab while a session is open.
    static constexpr const char* RefusMondeEnReseau =
        "Un monde sauvegardé n'existe que sur cette machine : les autres joueurs de la session ne l'ont pas. Une "
        "partie en réseau commence depuis l'onglet « Monde personnalisé », « Champ de bataille » ou « Charger "
        "scénario ». Pour jouer ce monde seul, fermez d'abord la session (onglet « Monde personnalisé », « Fermer le "
        "Serveur » ou « Se déconnecter »).";
    // Why a game of this mode would not start in the open session: a saved
    // world, or a scenario that a player lacks or holds otherwise; "" when
    // it would, or without a session.
    std::string Refus_Reseau(const ChoixPartie& Choix) const;

    // Reads Ini_Partie and fills every control, panel by panel. Throws
    // ErreurChargementPartie on a bad configuration key; a remembered
    // choice that no longer fits falls back to its default.
    void Form_Load();
    // Writes the choices into Ini_Partie.ini; "" when written, else the
    // French message naming the file and the system's reason.
    std::string Form_Unload();

    void Actualiser_Bouton_Commencer();
    // Runs one whole game through the main window (start button, F5).
    void CmdCommencer_Click();
    // The choices as the game setup reads them from the controls.
    ChoixPartie Choix();
    // The key of the selected game-type tab.
    std::string TypePartie() const;
    bool Sur_Onglet(const char* cle) const;
    // The game type a start makes: the tab's, or on the two-player tab the
    // one of the type tab shown before it.
    std::string Mode_A_Commencer() const;
    // The size that shows the whole page without a scroll bar: the one
    // its controls would like (Confort), or the least they need.
    QSize Taille_Entiere(bool Confort) const;
    void TabStripMonde_Click();
    MDIFrmMain& Principale() const { return Principale_; }

    // Called by the 250 ms tick while a network session may be open: the
    // network panel sets it to read the session's messages (a start
    // message received there runs the whole game inside the tick).
    std::function<void()> Sondage_Reseau;

    QTabBar* TabStripMonde = nullptr;
    PanneauMonde* Monde = nullptr;
    PanneauFiefs* Fiefs = nullptr;
    PanneauArmees* Armees = nullptr;
    PanneauChargement* Chargement = nullptr;
    PanneauDuo* Duo = nullptr;
    PanneauPersonnages* Personnages = nullptr;
    PanneauReseau* Reseau = nullptr;
    QPushButton* CmdCommencer = nullptr;
    // Beside it: where to start when it cannot start here, or that the
    // game starts with two players.
    QLabel* LblCommencer = nullptr;

    static constexpr const auto& ClesMonde = ChoixPartie::Onglets;

private:
    // Keys of the settings file no choice of the window could have written:
    // told, and the file kept aside before the window writes it again.
    void Signaler_Hors_Bornes(const std::vector<std::string>& Fautes);
    // The tab strip, the scrolled page with its panels, the network panel
    // and the start button.
    void Construire();
    void Construire_Page(QScrollArea* defilement);
    // The choices as the controls show them, the armies only once their
    // page was built.
    ChoixPartie Choix_Controles() const;
    // Beside the start of a game tab while two players are on: who plays
    // how, and where to go back to one player.
    QString Note_Deux_Joueurs() const;

    MDIFrmMain& Principale_;
    // The menu item's start rule: the button's, and the two-player tab.
    bool pretMenu_ = false;
    // The last game-type tab shown (0 to 3).
    int dernierType_ = 0;
};
