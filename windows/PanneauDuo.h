// The setup window's "Mode 2 joueurs" panel: two players on one screen,
// each with one of the heroes taking part (the first on the keyboard,
// the second on the mouse); the two players' heroes in [Personnages] of
// Ini_Partie and the choices' local players.
#pragma once

#include <QGroupBox>

#include <cstdint>
#include <vector>

#include "simulation/ChoixIni.h"
#include "simulation/ChoixPartie.h"

class ClsFicINI;
class FrmParam;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

class PanneauDuo : public QGroupBox {
public:
    PanneauDuo(FrmParam& Fenetre, QWidget* parent);

    // The two switches, as the game's settings hold them.
    void Form_Load();
    // The two players' heroes as they were, when they are still among
    // those taking part (the lists must be filled first).
    void Charger(ClsFicINI& ini, ChoixIni::Listes& listes);
    // Local players: two only while the box is both ticked and enabled (it
    // is disabled while both players name one hero).
    std::int32_t NombreJoueursLocaux() const;
    void Choix(ChoixPartie& c) const;
    void Listes(ChoixIni::Listes& l) const;

    // The two lists offer the heroes taking part.
    void Actualiser_Joueurs_Duo();
    void CheckJouera2_Click();
    void CheckMaintenirEcransSepares_Click();
    void ComboNomJoueur_Click(int Index);

    QCheckBox *CheckJouera2, *CheckMaintenirEcransSepares;
    QComboBox* ComboNomJoueur[2];
    QListWidget *List1, *List2;
    QLabel* LblSelectionner2Personnages;

private:
    // Both players on one hero: the two-player box is disabled.
    void Verifier_Duo();
    FrmParam& fenetre_;
};
