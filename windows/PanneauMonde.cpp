// The setup window's world panel: its controls, the size that sets the
// sliders and the fiefs, and the [Monde] section's tables and choices.
#include "windows/PanneauMonde.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

#include "engine/ModMain.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "windows/Demarrage.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"
#include "windows/PanneauFiefs.h"

using namespace Panneaux;

// Each grid row holds a caption in column 0 and a control in column 1; a slider also gets its
// value label in column 2. The row after the last one takes the leftover height.
PanneauMonde::PanneauMonde(FrmParam& Fenetre, QWidget* parent) : QGroupBox("Monde", parent), fenetre_(Fenetre) {
    auto* gm = new QGridLayout(this);
    ComboTaille = new QComboBox(this);
    ComboRessources = new QComboBox(this);
    ComboTerrain = new QComboBox(this);
    ComboEpoque = new QComboBox(this);
    ComboDifficulte = new QComboBox(this);
    SliderLargeurCarte = Curseur(this);
    SliderHauteurCarte = Curseur(this);
    SliderNombreArbres = Curseur(this);
    LblLargeurCarte = Valeur(this);
    LblHauteurCarte = Valeur(this);
    LblNombreArbres = Valeur(this);
    int ligne = 0;
    // ligne is captured by reference and increases with each call, so rows appear in call order.
    auto rangee = [&](const char* texte, QWidget* w, QWidget* v = nullptr) {
        gm->addWidget(new QLabel(QString::fromUtf8(texte), this), ligne, 0);
        gm->addWidget(w, ligne, 1);
        if (v) gm->addWidget(v, ligne, 2);
        ++ligne;
    };
    rangee("Taille :", ComboTaille);
    rangee("Largeur :", SliderLargeurCarte, LblLargeurCarte);
    rangee("Hauteur :", SliderHauteurCarte, LblHauteurCarte);
    rangee("Ressources :", ComboRessources);
    rangee("Quantité :", SliderNombreArbres, LblNombreArbres);
    rangee("Terrain :", ComboTerrain);
    rangee("Epoque :", ComboEpoque);
    rangee("Difficulté :", ComboDifficulte);
    gm->setRowStretch(ligne, 1);
    // User actions only: filling the controls blocks their signals and runs
    // the handlers itself where the game wants them.
    connect(ComboTaille, &QComboBox::activated, this, [this] { ComboTaille_Click(); });
    // The resource level shares the size's handler, because the quantity is the size's resources
    // times the level's multiplier.
    connect(ComboRessources, &QComboBox::activated, this, [this] { ComboTaille_Click(); });
    // These keep each label in step with its slider while it is dragged.
    connect(SliderLargeurCarte, &QSlider::valueChanged, this, [this] { SliderLargeurCarte_Change(); });
    connect(SliderHauteurCarte, &QSlider::valueChanged, this, [this] { SliderHauteurCarte_Change(); });
    connect(SliderNombreArbres, &QSlider::valueChanged, this, [this] { SliderNombreArbres_Change(); });
}

// Applies size s and resource level r to width, height, quantity and the fief count. It does
// nothing until both lists have a selection, the size tables are filled, and the fief panel has at
// least as many rows as the first size's fief count.
void PanneauMonde::ComboTaille_Click() {
    const int s = ComboTaille->currentIndex();
    const int r = ComboRessources->currentIndex();
    PanneauFiefs& fiefs = *fenetre_.Fiefs;
    if (r < 0 || s < 0 || TailleFiefs.empty() || static_cast<int>(fiefs.SliderVillageois.size()) < TailleFiefs[0])
        return;
    {
        // The three sliders are blocked so their labels are not refreshed one by one; the handlers
        // run once below.
        const QSignalBlocker b1(SliderLargeurCarte), b2(SliderHauteurCarte), b3(SliderNombreArbres);
        SliderLargeurCarte->setValue(TailleLargeurs[static_cast<std::size_t>(s)]);
        SliderHauteurCarte->setValue(TailleHauteurs[static_cast<std::size_t>(s)]);
        // The size's resources times the level's multiplier, for example 400 × 1.5 = 600, brought
        // to a 32-bit integer.
        SliderNombreArbres->setValue(Sature32(Arrondi(TailleRessources[static_cast<std::size_t>(s)] *
                                                      RessourceMultiplicateurs[static_cast<std::size_t>(r)])));
        // The fief count is not blocked with the map sliders above.
        Regler(fiefs.SliderFiefs, TailleFiefs[static_cast<std::size_t>(s)]);
    }
    // The labels are refreshed from the sliders as the sliders now hold them.
    SliderHauteurCarte_Change();
    SliderLargeurCarte_Change();
    SliderNombreArbres_Change();
    // The fief rows follow the size on the only tab that shows them; the
    // label keeps the slider's value for the other tabs too.
    if (fenetre_.Sur_Onglet(ChoixPartie::NouveauMonde)) fiefs.SliderFiefs_Change();
    else fiefs.LblFiefs->setNum(fiefs.SliderFiefs->value());
}

// Each label shows its slider's value.
void PanneauMonde::SliderLargeurCarte_Change() { LblLargeurCarte->setNum(SliderLargeurCarte->value()); }
void PanneauMonde::SliderHauteurCarte_Change() { LblHauteurCarte->setNum(SliderHauteurCarte->value()); }
void PanneauMonde::SliderNombreArbres_Change() { LblNombreArbres->setNum(SliderNombreArbres->value()); }

// Refreshes the three labels from the sliders without touching the values.
void PanneauMonde::Afficher_Valeurs() {
    SliderHauteurCarte_Change();
    SliderLargeurCarte_Change();
    SliderNombreArbres_Change();
}

// With no selection, or an index past the table, the bonus is 0.
std::int32_t PanneauMonde::BonusXP() const {
    const int i = ComboDifficulte->currentIndex();
    return i >= 0 && static_cast<std::size_t>(i) < DifficulteBonusXP.size()
               ? DifficulteBonusXP[static_cast<std::size_t>(i)]
               : 0;
}

// The map and quantity come from the labels, not from the sliders.
void PanneauMonde::Choix(ChoixPartie& c) const {
    c.LargeurCarte = Nombre(LblLargeurCarte);
    c.HauteurCarte = Nombre(LblHauteurCarte);
    c.NombreRessources = Nombre(LblNombreArbres);
    // A list without selection counts as its first entry: an index of -1
    // would name no world type and no era.
    c.TypeMonde = static_cast<std::int16_t>(std::max(0, ComboTerrain->currentIndex()));
    c.Epoque = static_cast<std::int16_t>(std::max(0, ComboEpoque->currentIndex()));
    c.BonusXP = BonusXP();
}

// The whole bonus table goes out with the chosen index, which is -1 when nothing is selected.
void PanneauMonde::Listes(ChoixIni::Listes& l) const {
    l.BonusXP = DifficulteBonusXP;
    l.Difficulte = ComboDifficulte->currentIndex();
}

// Order matters here. The sizes come first so the size list has entries. The resource levels
// follow, then the click that uses both. The bounds come last so every size can be checked against
// them.
void PanneauMonde::Charger(Lecteur& l, const ChoixPartie& lus, const std::set<std::string>& champs,
                           const ChoixIni::Listes& listes) {
    // Tells whether a field was present in the stored choices.
    auto lu = [&](const char* champ) { return champs.count(champ) > 0; };
    const std::int32_t tailles = Charger_Tailles(l);
    Choisir(ComboTaille, Selection(l.Etat("TailleChoisie"), ComboTaille->count()));
    // At this point the resource list is still empty, so the guard returns at once; the call after
    // the levels is the one that applies the size.
    ComboTaille_Click();

    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    // Each list goes in at once: one insertion for the list, not one per
    // entry (each would update the control and its size).
    QStringList noms;
    for (std::int32_t i = 0; i < M.Monde.NombreTypesMondes; ++i)
        noms.append(QString::fromStdString(M.Monde.Param_MondeNom(i)));
    ComboTerrain->addItems(noms);
    Choisir(ComboTerrain, Selection(Lue(lu("TypeMonde"), lus.TypeMonde), ComboTerrain->count()));

    // There must be 1 to MaxEntrees resource levels. Level n reads RessourcesnNom and
    // RessourcesnMultiplicateur, e.g. Ressources2Nom, and multiplier k belongs to combo entry k.
    const std::int32_t niveaux = l.Config("NombreRessources");
    if (niveaux < 1 || niveaux > MaxEntrees) l.Echec();
    noms.clear();
    for (std::int32_t n = 1; n <= niveaux; ++n) {
        const std::string p = "Ressources" + std::to_string(n);
        noms.append(QString::fromStdString(l.Texte(p + "Nom")));
        RessourceMultiplicateurs.push_back(l.Leger(p + "Multiplicateur"));
    }
    ComboRessources->addItems(noms);
    Choisir(ComboRessources, Selection(l.Etat("RessourceChoisie"), ComboRessources->count()));
    ComboTaille_Click();

    noms.clear();
    for (std::int32_t i = 0; i < M.Parametres.NombreEpoques; ++i)
        noms.append(QString::fromStdString(M.Parametres.Epoque_Nom(i)));
    ComboEpoque->addItems(noms);
    Choisir(ComboEpoque, Selection(Lue(lu("Epoque"), lus.Epoque), ComboEpoque->count()));

    // Difficulty n reads DifficultenNom and DifficultenBonusXP, and the bonus table's index
    // matches the combo's, as BonusXP requires.
    const std::int32_t difficultes = l.Config("NombreDifficultes");
    if (difficultes < 1 || difficultes > MaxEntrees) l.Echec();
    noms.clear();
    for (std::int32_t n = 1; n <= difficultes; ++n) {
        const std::string p = "Difficulte" + std::to_string(n);
        noms.append(QString::fromStdString(l.Texte(p + "Nom")));
        DifficulteBonusXP.push_back(l.Config(p + "BonusXP"));
    }
    ComboDifficulte->addItems(noms);
    // The difficulty is remembered as an index in the lists; its presence is tested under the
    // BonusXP field.
    Choisir(ComboDifficulte, Selection(Lue(lu("BonusXP"), listes.Difficulte), ComboDifficulte->count()));

    // The ranges arrive after the size's values went into the sliders, so the lines below set each
    // slider once more within its range.
    Charger_Bornes(l, tailles);
    // The stored values replace what the size put into the sliders; a value
    // out of range is brought into it.
    Regler(SliderLargeurCarte, lu("LargeurCarte") ? lus.LargeurCarte : TailleLargeurs[0]);
    Regler(SliderHauteurCarte, lu("HauteurCarte") ? lus.HauteurCarte : TailleHauteurs[0]);
    Regler(SliderNombreArbres, lu("NombreRessources") ? lus.NombreRessources : TailleRessources[0]);
}

// There must be 1 to MaxEntrees sizes. Size n fills four parallel tables, indexed like the size
// list, from TaillenNom, TaillenDimensions, TaillenRessources and TaillenFiefs.
std::int32_t PanneauMonde::Charger_Tailles(Lecteur& l) {
    const std::int32_t tailles = l.Config("NombreTailles");
    if (tailles < 1 || tailles > MaxEntrees) l.Echec();
    QStringList noms;
    for (std::int32_t n = 1; n <= tailles; ++n) {
        const std::string p = "Taille" + std::to_string(n);
        noms.append(QString::fromStdString(l.Texte(p + "Nom")));
        const std::string dimensions = l.Texte(p + "Dimensions");
        // The text splits at the first '*': "120*80" gives a width of 120 and a height of 80. Each
        // side must be a number from 1 to 1e6.
        const std::size_t etoile = dimensions.find('*');
        if (etoile == std::string::npos) l.Echec("largeur*hauteur");
        const auto largeur = ValeurStricte(dimensions.substr(0, etoile));
        const auto hauteur = ValeurStricte(dimensions.substr(etoile + 1));
        if (!largeur || !hauteur || *largeur < 1 || *hauteur < 1 || *largeur > 1e6 || *hauteur > 1e6)
            l.Echec("largeur*hauteur");
        TailleLargeurs.push_back(VersEntier32(*largeur));
        TailleHauteurs.push_back(VersEntier32(*hauteur));
        TailleRessources.push_back(l.Config(p + "Ressources"));
        TailleFiefs.push_back(l.Config(p + "Fiefs"));
        // Every size needs at least one fief.
        if (TailleFiefs.back() < 1) l.Echec();
    }
    ComboTaille->addItems(noms);
    return tailles;
}

// Each minimum is read before its maximum. Width and height must start at 1 or more, the resource
// quantity at 0 or more, and each maximum must be at least its minimum.
void PanneauMonde::Charger_Bornes(Lecteur& l, std::int32_t tailles) {
    const std::int32_t minL = l.Config("MinLargeur");
    if (minL < 1) l.Echec();
    const std::int32_t minH = l.Config("MinHauteur");
    if (minH < 1) l.Echec();
    const std::int32_t minR = l.Config("MinQuantitéRessources");
    if (minR < 0) l.Echec();
    const std::int32_t maxL = l.Config("MaxLargeur");
    if (maxL < minL) l.Echec();
    const std::int32_t maxH = l.Config("MaxHauteur");
    if (maxH < minH) l.Echec();
    const std::int32_t maxR = l.Config("MaxQuantitéRessources");
    if (maxR < minR) l.Echec();
    SliderLargeurCarte->setRange(minL, maxL);
    SliderHauteurCarte->setRange(minH, maxH);
    SliderNombreArbres->setRange(minR, maxR);
    // Every size must be one the sliders can show.
    for (std::int32_t n = 1; n <= tailles; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        if (TailleLargeurs[k] < minL || TailleLargeurs[k] > maxL || TailleHauteurs[k] < minH ||
            TailleHauteurs[k] > maxH) {
            // With MaxLargeur 200, a size of "250*100" is read again on Taille2Dimensions so that
            // the failure is reported on that key.
            l.Texte("Taille" + std::to_string(n) + "Dimensions");
            l.Echec("une taille dans les bornes MinLargeur à MaxLargeur, MinHauteur à MaxHauteur");
        }
    }
}

// Choices are stored from 1, so no selection (-1) is written as 0.
void PanneauMonde::Decharger(ClsFicINI& ini, const EcrireCle& ecrire) const {
    ini.Section = "Monde";
    ecrire("TailleChoisie", ComboTaille->currentIndex() + 1);
    ecrire("RessourceChoisie", ComboRessources->currentIndex() + 1);
}
