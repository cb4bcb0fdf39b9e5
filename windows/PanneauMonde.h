// The setup window's "Monde" panel: the world to generate or to fight on
// (size, width, height, resources and their quantity, terrain, era,
// difficulty), its tables and choices in the [Monde] section of
// Ini_Partie, and its part of the choices. Shown for a custom world and
// a battle.
#pragma once

#include <QGroupBox>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "simulation/ChoixIni.h"
#include "simulation/ChoixPartie.h"
#include "windows/PanneauxCommun.h"

class ClsFicINI;
class FrmParam;
class QComboBox;
class QLabel;
class QSlider;

class PanneauMonde : public QGroupBox {
public:
    PanneauMonde(FrmParam& Fenetre, QWidget* parent);

    // Reads the world's tables and remembered choices from [Monde] (the
    // section the caller set): throws ErreurChargementPartie on a bad
    // table key.
    void Charger(Panneaux::Lecteur& l, const ChoixPartie& lus, const std::set<std::string>& champs,
                 const ChoixIni::Listes& listes);
    // The size and resource level the sliders came from.
    void Decharger(ClsFicINI& ini, const Panneaux::EcrireCle& ecrire) const;
    // The map, its resources, terrain, era and the difficulty's bonus.
    void Choix(ChoixPartie& c) const;
    // The difficulties beside the choices, as the settings file keeps them.
    void Listes(ChoixIni::Listes& l) const;
    std::int32_t BonusXP() const;
    // The labels show the sliders' values.
    void Afficher_Valeurs();

    void ComboTaille_Click();
    void SliderLargeurCarte_Change();
    void SliderHauteurCarte_Change();
    void SliderNombreArbres_Change();

    QComboBox *ComboTaille, *ComboRessources, *ComboTerrain, *ComboEpoque, *ComboDifficulte;
    QSlider *SliderLargeurCarte, *SliderHauteurCarte, *SliderNombreArbres;
    QLabel *LblLargeurCarte, *LblHauteurCarte, *LblNombreArbres;

    // ---- The tables of Ini_Partie ----
    std::vector<std::int32_t> TailleLargeurs, TailleHauteurs, TailleRessources, TailleFiefs;
    std::vector<double> RessourceMultiplicateurs;
    std::vector<std::int32_t> DifficulteBonusXP;

private:
    // The sizes, then each slider's range, each size within it.
    std::int32_t Charger_Tailles(Panneaux::Lecteur& l);
    void Charger_Bornes(Panneaux::Lecteur& l, std::int32_t tailles);
    FrmParam& fenetre_;
};
