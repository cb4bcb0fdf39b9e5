// The setup window's "Armées" panel: the two armies of a battle (soldiers,
// people, equipment and its items), their [Armée_1] and [Armée_2]
// sections of Ini_Partie and the choices' armies. Its controls are built
// the first time the battle's tab or a game's start needs them: most
// starts never show them.
#pragma once

#include <QGroupBox>

#include <cstdint>
#include <optional>
#include <vector>

#include "simulation/ChoixIni.h"
#include "simulation/ChoixPartie.h"
#include "windows/PanneauxCommun.h"

class ClsFicINI;
class FrmParam;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSlider;

class PanneauArmees : public QGroupBox {
public:
    PanneauArmees(FrmParam& Fenetre, QWidget* parent);

    // The armies' settings are read with the rest of the file when the
    // window loads (a fault in them is told then, as for every other
    // section), and shown when their page is first built.
    void Lire(ClsFicINI& ini, const ChoixPartie& lus);
    // Builds the two armies' controls (once) and shows what was read.
    void Construire();
    // The soldiers' ranges; nothing when the armies were never built (the
    // file keeps its own).
    void Decharger(ClsFicINI& ini, const Panneaux::EcrireCle& ecrire) const;
    // The two armies, once built.
    void Choix(ChoixPartie& c) const;
    void Listes(ChoixIni::Listes& l) const;
    // The soldiers of army a, as shown or as read.
    std::int32_t Soldats(int a) const;

    void SliderNombreSoldats_Change(int Index);
    void CheckEquipementArmee_Click(int Index);

    QGroupBox* FrameArmee[2] = {};
    QSlider* SliderNombreSoldats[2] = {};
    QLabel* LblNombreSoldats[2] = {};
    QComboBox* ComboArmee[2] = {};
    QCheckBox* CheckEquipementArmee[2] = {};
    QListWidget* LstObjets[2] = {};

private:
    struct ArmeeLue {
        std::int32_t Min = 0, Valeur = 0, Max = 0;
        std::optional<std::int32_t> Peuple, Equipement;
        std::vector<bool> Objets;  // per item of the list, when equipped
    };
    void Charger();
    FrmParam& fenetre_;
    ArmeeLue lues_[2];
    bool construites_ = false;
};
