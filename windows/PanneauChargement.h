// The setup window's "Sélectionnez un monde" panel: the saved worlds or
// the scenarios to load, each one's description and preview, the
// positions last chosen in [Monde] of Ini_Partie and the choices' world
// file. Shown on the two loading tabs.
#pragma once

#include <QGroupBox>

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/ChoixPartie.h"
#include "windows/PanneauxCommun.h"

class ClsFicINI;
class FrmParam;
class QLabel;
class QListWidget;

class PanneauChargement : public QGroupBox {
public:
    PanneauChargement(FrmParam& Fenetre, QWidget* parent);

    // The positions last chosen in each list, from the [Monde] section.
    void Charger(Panneaux::Lecteur& l);
    void Decharger(ClsFicINI& ini, const Panneaux::EcrireCle& ecrire) const;
    // The world file selected.
    void Choix(ChoixPartie& c) const;
    // A world is selected in a list that has some.
    bool Pret() const;

    void Actualiser_Liste_Mondes();
    void LstMonde_Click();
    void FileMonde_Click();

    QListWidget* LstMonde;
    QLabel* LblDescriptionMonde;
    QLabel* ImgApercu;
    std::int16_t DernierScenario = 0;
    std::int16_t DernierMonde = 0;
    // The files listed in LstMonde, in its order, and their folder.
    std::vector<std::string> FileMonde;
    std::string DossierFileMonde;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    FrmParam& fenetre_;
    // The player has picked a world in the list since the window was made.
    bool mondeChoisi_ = false;
};
