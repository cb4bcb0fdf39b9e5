// The setup window's fiefs panel: the count, the balance, the rows of the
// fiefs (added as the settings are read) and the [Fiefs] section.
#include "windows/PanneauFiefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/ModMain.h"
#include "rules/ClsFicINI.h"
#include "windows/Demarrage.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"

using namespace Panneaux;

// The constructor lays out the count slider, its value label and the balance box on top, then a
// grid whose row 0 holds the column captions and whose fief rows come later from
// Ajouter_Ligne_Fief, and the villager total at the bottom.
PanneauFiefs::PanneauFiefs(FrmParam& Fenetre, QWidget* parent) : QGroupBox("Fiefs", parent), fenetre_(Fenetre) {
    auto* gf = new QVBoxLayout(this);
    auto* hautFiefs = new QHBoxLayout;
    SliderFiefs = Curseur(this);
    LblFiefs = Valeur(this);
    CheckEquilibreFiefs = new QCheckBox("Equilibrer les fiefs", this);
    hautFiefs->addWidget(new QLabel("Nombre de fiefs :", this));
    hautFiefs->addWidget(SliderFiefs, 1);
    hautFiefs->addWidget(LblFiefs);
    gf->addLayout(hautFiefs);
    gf->addWidget(CheckEquilibreFiefs);
    lignesFiefs_ = new QWidget(this);
    auto* gl = new QGridLayout(lignesFiefs_);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(new QLabel("Fief", lignesFiefs_), 0, 0);
    gl->addWidget(new QLabel("Villageois", lignesFiefs_), 0, 1, 1, 2);
    gl->addWidget(new QLabel("Peuple", lignesFiefs_), 0, 3);
    gl->addWidget(new QLabel("Equipe", lignesFiefs_), 0, 4);
    gf->addWidget(lignesFiefs_);
    auto* total = new QHBoxLayout;
    LblTotalVillageois = Valeur(this);
    total->addStretch(1);
    total->addWidget(new QLabel("Total des villageois :", this));
    total->addWidget(LblTotalVillageois);
    gf->addLayout(total);
    gf->addStretch(1);
    // valueChanged also fires when code changes the value, unless the slider's signals are
    // blocked.
    connect(SliderFiefs, &QSlider::valueChanged, this, [this] { SliderFiefs_Change(); });
    // clicked is emitted only by the user's click: setCheckState in Charger does not reach this
    // handler.
    connect(CheckEquilibreFiefs, &QCheckBox::clicked, this, [this] { CheckEquilibreFiefs_Click(); });
}

// Row i goes on grid row i + 1, under the captions, and its five widgets are pushed at index i of
// the five parallel vectors. Rows must therefore be added in order 0, 1, 2 and so on, as Charger
// does, so that one index names the same fief in every vector.
void PanneauFiefs::Ajouter_Ligne_Fief(int i) {
    auto* gl = static_cast<QGridLayout*>(lignesFiefs_->layout());
    auto* numero = new QLabel(QString::number(i + 1), lignesFiefs_);
    auto* curseur = Curseur(lignesFiefs_);
    // A row added after the first one copies that row's range, so all villager sliders share one
    // range.
    if (!SliderVillageois.empty()) curseur->setRange(SliderVillageois[0]->minimum(), SliderVillageois[0]->maximum());
    auto* valeur = Valeur(lignesFiefs_);
    auto* peuple = new QComboBox(lignesFiefs_);
    auto* equipe = new QComboBox(lignesFiefs_);
    gl->addWidget(numero, i + 1, 0);
    gl->addWidget(curseur, i + 1, 1);
    gl->addWidget(valeur, i + 1, 2);
    gl->addWidget(peuple, i + 1, 3);
    gl->addWidget(equipe, i + 1, 4);
    LblNumeroFief.push_back(numero);
    SliderVillageois.push_back(curseur);
    LblVillageois.push_back(valeur);
    ComboPeuple.push_back(peuple);
    ComboEquipe.push_back(equipe);
    // i is captured by value, so each row's slider reports its own index.
    connect(curseur, &QSlider::valueChanged, this, [this, i] { SliderVillageois_Change(i); });
}

// Shows the first n rows and hides the others, then reruns each row's handler so the labels and
// the total follow. With balance on, the call for row 0 spreads row 0's value to every row, and
// later calls find that same value. For example, rows at 40, 25 and 60 all end at 40.
void PanneauFiefs::SliderFiefs_Change() {
    const int n = SliderFiefs->value();
    LblFiefs->setNum(n);
    for (std::size_t i = 0; i < SliderVillageois.size(); ++i) {
        // With n = 3 and 8 rows, rows 0 to 2 are shown and rows 3 to 7 are hidden. Hidden rows
        // keep their values, which Listes stores as hidden fiefs.
        const bool visible = static_cast<int>(i) < n;
        for (QWidget* w : {static_cast<QWidget*>(LblNumeroFief[i]), static_cast<QWidget*>(SliderVillageois[i]),
                           static_cast<QWidget*>(LblVillageois[i]), static_cast<QWidget*>(ComboPeuple[i]),
                           static_cast<QWidget*>(ComboEquipe[i])})
            w->setVisible(visible);
        SliderVillageois_Change(static_cast<int>(i));
    }
}

// An index outside the rows is ignored. With balance on, the value goes to every row, hidden ones
// included. Otherwise only this row's label changes.
void PanneauFiefs::SliderVillageois_Change(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= SliderVillageois.size()) return;
    const int v = SliderVillageois[static_cast<std::size_t>(Index)]->value();
    if (CheckEquilibreFiefs->checkState() == Qt::Checked) {
        for (std::size_t i = 0; i < SliderVillageois.size(); ++i) {
            LblVillageois[i]->setNum(v);
            // Each slider is blocked while it is set, so setValue does not call this handler again
            // once for every row.
            const QSignalBlocker b(SliderVillageois[i]);
            SliderVillageois[i]->setValue(v);
        }
    } else {
        LblVillageois[static_cast<std::size_t>(Index)]->setNum(v);
    }
    // Only the rows in play count. For example, a count of 3 with labels 40, 40 and 40 gives 120.
    // The bound on the label vector covers a count larger than the rows built so far.
    int total = 0;
    for (int i = 0; i < SliderFiefs->value() && static_cast<std::size_t>(i) < LblVillageois.size(); ++i)
        total += Nombre(LblVillageois[static_cast<std::size_t>(i)]);
    LblTotalVillageois->setNum(total);
}

// Ticking the box spreads row 0's value to every row. Unticking it leaves the values as they are
// and only refreshes row 0's label and the total.
void PanneauFiefs::CheckEquilibreFiefs_Click() { SliderVillageois_Change(0); }

// The count goes first so the rows' visibility is set, then every row refreshes its label and the
// total.
void PanneauFiefs::Afficher_Valeurs() {
    SliderFiefs_Change();
    for (std::size_t n = 0; n < SliderVillageois.size(); ++n) SliderVillageois_Change(static_cast<int>(n));
}

// The count comes from the label and is capped at the number of rows: a label of 5 with 3 rows
// gives 3 fiefs. A combo with no selection (-1) is stored as 0, in the order team, people,
// villagers.
void PanneauFiefs::Choix(ChoixPartie& c) const {
    const int fiefs = std::min<int>(Nombre(LblFiefs), static_cast<int>(ComboPeuple.size()));
    for (int f = 0; f < fiefs; ++f) {
        const auto k = static_cast<std::size_t>(f);
        c.Fiefs.push_back({std::max(0, ComboEquipe[k]->currentIndex()),
                           static_cast<std::int16_t>(std::max(0, ComboPeuple[k]->currentIndex())),
                           Nombre(LblVillageois[k])});
    }
}

// These are the rows from the count slider's value to the last row, i.e. the hidden ones, taken
// from the sliders rather than the labels. A count at or above the row count adds nothing.
void PanneauFiefs::Listes(ChoixIni::Listes& l) const {
    for (std::size_t k = static_cast<std::size_t>(std::max(0, SliderFiefs->value())); k < SliderVillageois.size(); ++k)
        l.FiefsCaches.push_back({std::max(0, ComboEquipe[k]->currentIndex()),
                                 static_cast<std::int16_t>(std::max(0, ComboPeuple[k]->currentIndex())),
                                 SliderVillageois[k]->value()});
}

void PanneauFiefs::Charger(ClsFicINI& ini, const ChoixPartie& lus, const ChoixIni::Listes& listes,
                           const std::vector<std::int32_t>& TailleFiefs) {
    ini.Section = "Fiefs";
    Lecteur l(ini);
    // l.Echec reports a failure on the key last read; later checks rely on this to point at the
    // right key.
    const std::int32_t minF = l.Config("MinFiefs");
    if (minF < 1) l.Echec();
    const auto valF = listes.NombreFiefs;
    const std::int32_t maxF = l.Config("MaxFiefs");
    // maxF cannot exceed MaxLignesFiefs, the most rows the panel builds.
    if (minF < 1 || maxF < minF || maxF > MaxLignesFiefs) l.Echec();
    // Each world size's fief count must fit under maxF. With maxF 8 and a Taille3Fiefs of 10, the
    // key is read again in [Monde] so that the failure is reported on Taille3Fiefs.
    for (std::size_t k = 0; k < TailleFiefs.size(); ++k) {
        if (TailleFiefs[k] > maxF) {
            ini.Section = "Monde";
            l.Texte("Taille" + std::to_string(k + 1) + "Fiefs");
            l.Echec();
        }
    }
    // The section goes back to [Fiefs] for the keys read below.
    ini.Section = "Fiefs";
    SliderFiefs->setRange(minF, maxF);
    // The remembered count is used if there is one, else minF.
    Regler(SliderFiefs, valF.value_or(minF));
    // Every fief needs a villager: a fief without one has no one to hand
    // its castle to.
    const std::int32_t minV = l.Config("MinVillageoisFief");
    if (minV < 1) l.Echec();
    const std::int32_t maxV = l.Config("MaxVillageoisFief");
    // The villager range may be a single value (maxV == minV) but cannot go above 10000.
    if (maxV < minV || maxV > 10000) l.Echec();

    // The people's names are read once and added to every row.
    const QStringList peuples = Noms_Peuples(fenetre_.Principale().Programme().Jeu_Monde->Parametres);
    // One row is built for every possible fief (maxF of them), not just the count shown, so that
    // hidden rows hold their remembered values. A row without a stored villager count starts at
    // minV.
    for (std::int32_t n = 1; n <= maxF; ++n) {
        Ajouter_Ligne_Fief(n - 1);
        const auto i = static_cast<std::size_t>(n - 1);
        SliderVillageois[i]->setRange(minV, maxV);
        ComboPeuple[i]->addItems(peuples);
        const ChoixPartie::Fief& f = lus.Fiefs[i];
        Regler(SliderVillageois[i], f.Villageois != Absent ? f.Villageois : minV);
        Choisir(ComboPeuple[i], Selection(Lue(f.Peuple != Absent16, f.Peuple), ComboPeuple[i]->count()));
    }
    // Teams are shown as 1 to maxF and kept as combo indexes 0 to maxF - 1.
    QStringList equipes;
    for (std::int32_t e = 1; e <= maxF; ++e) equipes.append(QString::number(e));
    for (std::int32_t n = 1; n <= maxF; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        ComboEquipe[i]->clear();
        ComboEquipe[i]->addItems(equipes);
        // A team that no longer fits: the fief plays on its own.
        const std::int32_t v = lus.Fiefs[i].Equipe;
        // With maxF 4, a stored team of 6 on row 2 falls back to index 1, which is shown as team
        // 2.
        Choisir(ComboEquipe[i], v != Absent && v >= -1 && v < maxF ? v : n - 1);
    }
    // The balance box is only set here: the labels and total follow once SliderFiefs_Change or
    // Afficher_Valeurs next runs.
    CheckEquilibreFiefs->setCheckState(Coche(l.Etat("EquilibreFiefs")));
}

// Only the balance box is written here; the count and the rows go out through Choix and Listes.
void PanneauFiefs::Decharger(ClsFicINI& ini, const EcrireCle& ecrire) const {
    ini.Section = "Fiefs";
    ecrire("EquilibreFiefs", ValeurCoche(CheckEquilibreFiefs));
}
