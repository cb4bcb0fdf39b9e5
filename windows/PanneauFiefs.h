// The setup window's "Fiefs" panel: how many fiefs a new world has,
// balanced or not, and each fief's villagers, people and team; the
// [Fiefs] section of Ini_Partie and the choices' fiefs. Shown for a
// custom world.
#pragma once

#include <QGroupBox>

#include <cstdint>
#include <vector>

#include "simulation/ChoixIni.h"
#include "simulation/ChoixPartie.h"
#include "windows/PanneauxCommun.h"

class ClsFicINI;
class FrmParam;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

class PanneauFiefs : public QGroupBox {
public:
    PanneauFiefs(FrmParam& Fenetre, QWidget* parent);

    // Reads [Fiefs]: the ranges, a row for each fief up to the most the
    // settings allow, and the remembered rows. The world's sizes must all
    // fit the range (a size's count that does not is told on its key).
    void Charger(ClsFicINI& ini, const ChoixPartie& lus, const ChoixIni::Listes& listes,
                 const std::vector<std::int32_t>& TailleFiefs);
    void Decharger(ClsFicINI& ini, const Panneaux::EcrireCle& ecrire) const;
    // The fiefs in play.
    void Choix(ChoixPartie& c) const;
    // The rows beyond those in play, which the file keeps for a larger count.
    void Listes(ChoixIni::Listes& l) const;
    // The labels show the sliders' values.
    void Afficher_Valeurs();

    void SliderFiefs_Change();
    void SliderVillageois_Change(int Index);
    void CheckEquilibreFiefs_Click();

    QSlider* SliderFiefs;
    QLabel* LblFiefs;
    QCheckBox* CheckEquilibreFiefs;
    std::vector<QLabel*> LblNumeroFief;
    std::vector<QSlider*> SliderVillageois;
    std::vector<QLabel*> LblVillageois;
    std::vector<QComboBox*> ComboPeuple;
    std::vector<QComboBox*> ComboEquipe;
    QLabel* LblTotalVillageois;

private:
    void Ajouter_Ligne_Fief(int i);
    FrmParam& fenetre_;
    QWidget* lignesFiefs_ = nullptr;
};
