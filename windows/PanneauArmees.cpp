// The setup window's armies panel: the two armies of a battle, built on
// demand, and their sections of Ini_Partie.
#include "windows/PanneauArmees.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/ModMain.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"
#include "windows/Demarrage.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"

using namespace Panneaux;

// Only an empty vertical layout is made here; Construire fetches it back through layout() and adds
// the two army frames to it the first time they are needed.
PanneauArmees::PanneauArmees(FrmParam& Fenetre, QWidget* parent) : QGroupBox("Armées", parent), fenetre_(Fenetre) {
    // One army above the other: side by side they would not fit the width
    // of a small screen beside the world and the heroes.
    new QVBoxLayout(this);
}

void PanneauArmees::Construire() {
    // The flag makes a second call do nothing. Choix and Decharger test it before they touch any
    // control, because every widget pointer stays null until this point.
    if (construites_) return;
    construites_ = true;
    auto* ga = static_cast<QVBoxLayout*>(layout());
    // Index 0 is the allied army (team 1) and index 1 the opposing army (team 2). Lire and
    // Decharger use the same index to name the Armée_1 or Armée_2 section.
    for (int a = 0; a < 2; ++a) {
        FrameArmee[a] =
            new QGroupBox(a == 0 ? QString::fromUtf8("Armée alliée") : QString::fromUtf8("Armée adverse"), this);
        auto* g = new QGridLayout(FrameArmee[a]);
        SliderNombreSoldats[a] = Curseur(FrameArmee[a]);
        LblNombreSoldats[a] = Valeur(FrameArmee[a]);
        ComboArmee[a] = new QComboBox(FrameArmee[a]);
        CheckEquipementArmee[a] = new QCheckBox("Equipement :", FrameArmee[a]);
        LstObjets[a] = new QListWidget(FrameArmee[a]);
        // Several items can be picked at once, and Choix gathers the text of every selected item.
        LstObjets[a]->setSelectionMode(QAbstractItemView::MultiSelection);
        g->addWidget(new QLabel(a == 0 ? "Equipe : 1" : "Equipe : 2", FrameArmee[a]), 0, 0, 1, 3);
        g->addWidget(new QLabel("Soldats :", FrameArmee[a]), 1, 0);
        g->addWidget(SliderNombreSoldats[a], 1, 1);
        g->addWidget(LblNombreSoldats[a], 1, 2);
        g->addWidget(new QLabel("Peuple :", FrameArmee[a]), 2, 0);
        g->addWidget(ComboArmee[a], 2, 1, 1, 2);
        g->addWidget(CheckEquipementArmee[a], 3, 0, 1, 3);
        g->addWidget(LstObjets[a], 4, 0, 1, 3);
        // A hidden item list leaves its place empty below the other rows.
        g->setRowStretch(5, 1);
        ga->addWidget(FrameArmee[a]);
        connect(SliderNombreSoldats[a], &QSlider::valueChanged, this, [this, a] { SliderNombreSoldats_Change(a); });
        connect(CheckEquipementArmee[a], &QCheckBox::clicked, this, [this, a] { CheckEquipementArmee_Click(a); });
    }
    Charger();
    // Each label is set by hand from its slider, so it matches the slider even when Charger's
    // setting sent no valueChanged signal.
    SliderNombreSoldats_Change(0);
    SliderNombreSoldats_Change(1);
}

void PanneauArmees::SliderNombreSoldats_Change(int Index) {
    // The label holds the number that Choix and Soldats read; neither of them asks the slider.
    LblNombreSoldats[Index]->setNum(SliderNombreSoldats[Index]->value());
}

void PanneauArmees::CheckEquipementArmee_Click(int Index) {
    // Only a fully checked box shows the list. The list keeps its selection while it is hidden.
    LstObjets[Index]->setVisible(CheckEquipementArmee[Index]->checkState() == Qt::Checked);
}

// Fills lues_ only: the ranges come from the file's sections, and the count, people and equipment
// come from the parsed choices in lus. It touches no widget, so it can run before Construire.
void PanneauArmees::Lire(ClsFicINI& ini, const ChoixPartie& lus) {
    const QStringList objets = Objets_Armee(fenetre_.Principale().Programme().Jeu_Monde->Parametres);
    for (int a = 0; a < 2; ++a) {
        ini.Section = "Armée_" + std::to_string(a + 1);
        Lecteur l(ini);
        // The file's number passes through Arrondi and Sature32 and is then clamped to
        // 0..MaxSoldats, so a negative entry becomes 0.
        const auto borne = [](double v) { return std::clamp(Sature32(Arrondi(v)), 0, MaxSoldats); };
        ArmeeLue& lue = lues_[a];
        lue.Min = borne(l.Leger("MinSoldats"));
        const ChoixPartie::Armee& armee = lus.Armees[a];
        lue.Valeur = std::clamp(armee.Soldats, 0, MaxSoldats);
        // Max is raised to Min when the file gives a lower one, so Charger's setRange never gets
        // an inverted range. For example, Min 50 and Max 20 give the range 50..50.
        lue.Max = std::max(lue.Min, borne(l.Leger("MaxSoldats")));
        lue.Peuple = Lue(armee.Peuple != Absent16, armee.Peuple);
        lue.Equipement = armee.Equipement ? 1 : 0;
        lue.Objets.clear();
        // Objets keeps one flag per item of Objets_Armee, in that order, set when the choices name
        // the item. An army without equipment keeps the vector empty, so Charger selects nothing
        // for it.
        if (armee.Equipement)
            for (const QString& o : objets)
                lue.Objets.push_back(std::count(armee.Objets.begin(), armee.Objets.end(), o.toStdString()) > 0);
    }
}

// Needs Construire's widgets. It uses the same Objets_Armee order as Lire, so flag k selects item
// k.
void PanneauArmees::Charger() {
    const ClsJeuParam& P = fenetre_.Principale().Programme().Jeu_Monde->Parametres;
    const QStringList peuples = Noms_Peuples(P);
    const QStringList objets = Objets_Armee(P);
    for (int a = 0; a < 2; ++a) {
        const ArmeeLue& lue = lues_[a];
        SliderNombreSoldats[a]->setRange(lue.Min, lue.Max);
        Regler(SliderNombreSoldats[a], lue.Valeur);
        ComboArmee[a]->clear();
        ComboArmee[a]->addItems(peuples);
        Choisir(ComboArmee[a], Selection(lue.Peuple, ComboArmee[a]->count()));
        LstObjets[a]->clear();
        LstObjets[a]->addItems(objets);
        CheckEquipementArmee[a]->setCheckState(Coche(lue.Equipement));
        // The loop stops at the shorter of the flags and the list, so a list that is now shorter
        // than when it was read is never indexed past its end.
        for (std::size_t k = 0; k < lue.Objets.size() && k < static_cast<std::size_t>(LstObjets[a]->count()); ++k)
            LstObjets[a]->item(static_cast<int>(k))->setSelected(lue.Objets[k]);
        // setCheckState does not emit clicked, so the list's visibility is brought in line with
        // the box here by hand.
        CheckEquipementArmee_Click(a);
    }
}

void PanneauArmees::Choix(ChoixPartie& c) const {
    // Before Construire the loop condition fails at once and c's armies are left untouched.
    // Afterwards, an empty combo (index -1) gives people 0, and selected items are appended to
    // armee.Objets rather than replacing it.
    for (int a = 0; a < 2 && construites_; ++a) {
        ChoixPartie::Armee& armee = c.Armees[a];
        armee.Soldats = Nombre(LblNombreSoldats[a]);
        armee.Peuple = static_cast<std::int16_t>(std::max(0, ComboArmee[a]->currentIndex()));
        armee.Equipement = CheckEquipementArmee[a]->checkState() == Qt::Checked;
        for (int k = 0; k < LstObjets[a]->count(); ++k)
            if (LstObjets[a]->item(k)->isSelected())
                armee.Objets.push_back(LstObjets[a]->item(k)->text().toStdString());
    }
}

void PanneauArmees::Listes(ChoixIni::Listes& l) const {
    // l.Objets receives every item name in the order that Lire and Charger use.
    l.Objets = Textes(Objets_Armee(fenetre_.Principale().Programme().Jeu_Monde->Parametres));
    // Armies never built were never changed: the file keeps them.
    l.Armees = construites_;
}

std::int32_t PanneauArmees::Soldats(int a) const {
    // Before Construire the label pointer is null, so the soldier count read from the choices is
    // returned instead of the label's text.
    return LblNombreSoldats[a] ? LblNombreSoldats[a]->text().toInt() : lues_[a].Valeur;
}

void PanneauArmees::Decharger(ClsFicINI& ini, const EcrireCle& ecrire) const {
    // Only the slider's range is written here. Section is set before each pair of keys, so they
    // land in Armée_1 and then in Armée_2.
    for (int a = 0; a < 2 && construites_; ++a) {
        ini.Section = "Armée_" + std::to_string(a + 1);
        ecrire("MinSoldats", SliderNombreSoldats[a]->minimum());
        ecrire("MaxSoldats", SliderNombreSoldats[a]->maximum());
    }
}
