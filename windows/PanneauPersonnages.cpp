// The setup window's "Personnages" panel: creating a hero (name check,
// race, sex), generating 1, 10 or 50 at random, deleting them, the roster
// and the sheet of the hero at the roster's cursor (team, looks, script,
// starting items bought with its fortune, competences, bestiary), the
// 250 ms tick that walks the looks' preview and blinks the hints, and the
// heroes' part of [Personnages] in Ini_Partie and of the choices.
//
// Every choice made on the sheet is written at once into the hero's file;
// the sheet only writes into the file of the hero it shows, and only while
// that hero's entry is the roster's current, selected one.
#include "windows/PanneauPersonnages.h"

#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "devices/ClsPerMusique.h"
#include "display/ClsPerEcran.h"
#include "engine/ClsJeu.h"
#include "engine/ModMain.h"
#include "interface/ClsInterface.h"
#include "platform/CheminConfine.h"
#include "platform/Chemins.h"
#include "platform/ErreurFichier.h"
#include "platform/ImageBMP.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/qt/ImagesQt.h"
#include "rules/ClsFicINI.h"
#include "rules/ListeApparences.h"
#include "windows/Demarrage.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"
#include "windows/PanneauDuo.h"
#include "windows/PanneauFiefs.h"

namespace fs = std::filesystem;
using namespace Panneaux;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Remplir(QListWidget* liste, const std::vector<std::string>& noms) {
    const QSignalBlocker b(liste);
    liste->clear();
    QStringList textes;
    for (const std::string& n : noms) textes.append(Q(n));
    liste->addItems(textes);
}

// The names of a name file, one a line; blank lines are no names. A
// missing file gives none.
std::vector<std::string> Lire_Noms(const fs::path& chemin) {
    std::vector<std::string> noms;
    const auto texte = LireFichier(chemin);
    if (!texte) return noms;
    for (const std::string& ligne : DecouperLignes(*texte)) {
        const std::string nom(Rogner(ligne));
        if (!nom.empty()) noms.push_back(nom);
    }
    return noms;
}

// Position p x (n - 1) of a list of n, to the nearest (halves to even).
int Position(float p, int n) {
    if (n <= 0) return -1;
    return std::clamp(static_cast<int>(std::nearbyint(static_cast<double>(p) * (n - 1))), 0, n - 1);
}

constexpr const char* Separateur = "----------------------------------------------------";

// A look sheet as the game will draw it: in its 5-6-5 colours, black
// transparent, read by the program's own bitmap reader, which refuses what
// the game refuses and gives the pixels Qt's gives the game, without
// Qt's search through its picture plugins at the start. A sheet the game
// could not read shows nothing.
QPixmap Planche(const fs::path& chemin) {
    try {
        const auto octets = LireFichierBorne(chemin, TailleFichierMax::Image, chemin.filename().string());
        if (!octets) return {};
        return QPixmap::fromImage(ImageTransparente(DecoderBMP(*octets, chemin.filename().string())));
    } catch (const ErreurFichier&) {
        return {};
    }
}

}  // namespace

// ---- Building the panels ----

PanneauPersonnages::PanneauPersonnages(FrmParam& Fenetre, QWidget* parent)
    : QGroupBox("Personnages", parent), fenetre_(Fenetre) {
    auto* gp = new QVBoxLayout(this);
    TabStripPersonnage = new QTabBar(this);
    TabStripPersonnage->addTab("Nouveau personnage");
    TabStripPersonnage->addTab("Charger personnages");
    TabStripPersonnage->setExpanding(false);
    gp->addWidget(TabStripPersonnage);
    gp->addWidget(Construire_Panneau_Nouveau_Personnage(this), 1);
    gp->addWidget(Construire_Panneau_Charger_Personnages(this), 1);
    TimerApparence = new QTimer(this);
    TimerApparence->setInterval(250);
    Connecter_Personnages();
    LstPerso->viewport()->installEventFilter(this);
    LstCompetences->viewport()->installEventFilter(this);
}

bool PanneauPersonnages::eventFilter(QObject* objet, QEvent* evenement) {
    // The right button opens the list's menu of the main window where it
    // was pressed, and leaves the list's selection as it was.
    if (evenement->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::RightButton) {
        const QPoint ou = static_cast<QMouseEvent*>(evenement)->globalPosition().toPoint();
        if (objet == LstPerso->viewport()) {
            fenetre_.Principale().MenuPersonnage->popup(ou);
            return true;
        }
        if (objet == LstCompetences->viewport()) {
            fenetre_.Principale().MenuPersonnageCompetences->popup(ou);
            return true;
        }
    }
    return QGroupBox::eventFilter(objet, evenement);
}

// The creation page: name and its check, race and its description, sex,
// and the three generate buttons.
QGroupBox* PanneauPersonnages::Construire_Panneau_Nouveau_Personnage(QGroupBox* cadre) {
    FrameNouveauPersonnage = new QGroupBox(QString::fromUtf8("Créez un nouveau personnage"), cadre);
    auto* gn = new QGridLayout(FrameNouveauPersonnage);
    TxtNomPerso = new QLineEdit(FrameNouveauPersonnage);
    TxtNomPerso->setObjectName("TxtNomPerso");
    TxtNomPerso->setMaxLength(2 * LongueurMaxNom);
    LblErreurNom = new QLabel(FrameNouveauPersonnage);
    Alerte(LblErreurNom, "#b00000");
    GarderPlace(LblErreurNom);
    CmdCreerPerso = new QPushButton(QString::fromUtf8("&Créer"), FrameNouveauPersonnage);
    CmdCreerPerso->setAutoFillBackground(true);
    LstRaces = new QListWidget(FrameNouveauPersonnage);
    LstRaces->setObjectName("LstRaces");
    TxtRaceDecription = new QPlainTextEdit(FrameNouveauPersonnage);
    TxtRaceDecription->setReadOnly(true);
    CmdInfoRace = new QPushButton("&Info...", FrameNouveauPersonnage);
    OptionSexe[0] = new QRadioButton("&Masculin", FrameNouveauPersonnage);
    OptionSexe[1] = new QRadioButton(QString::fromUtf8("&Féminin"), FrameNouveauPersonnage);
    OptionSexe[0]->setChecked(true);
    LblRestictionSexe = new QLabel(QString::fromUtf8("Ce choix est imposé par votre race."), FrameNouveauPersonnage);
    LblRestictionSexe->setWordWrap(true);
    GarderPlace(LblRestictionSexe);
    LblRestictionSexe->hide();
    const char* generer[3] = {"&Générer 1 personnage", "Générer &10 personnages", "Générer &50 personnages"};
    gn->addWidget(new QLabel("Nom :", FrameNouveauPersonnage), 0, 0);
    gn->addWidget(TxtNomPerso, 0, 1);
    gn->addWidget(CmdCreerPerso, 0, 2);
    gn->addWidget(LblErreurNom, 1, 0, 1, 3);
    gn->addWidget(new QLabel("Race :", FrameNouveauPersonnage), 2, 0, Qt::AlignTop);
    gn->addWidget(LstRaces, 2, 1, 2, 1);
    gn->addWidget(CmdInfoRace, 2, 2, Qt::AlignTop);
    gn->addWidget(TxtRaceDecription, 4, 0, 1, 3);
    auto* sexe = new QHBoxLayout;
    sexe->addWidget(OptionSexe[0]);
    sexe->addWidget(OptionSexe[1]);
    sexe->addStretch(1);
    gn->addLayout(sexe, 5, 0, 1, 3);
    gn->addWidget(LblRestictionSexe, 6, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        CmdGenererPersos[i] = new QPushButton(QString::fromUtf8(generer[i]), FrameNouveauPersonnage);
        gn->addWidget(CmdGenererPersos[i], 7 + i, 0, 1, 3);
        connect(CmdGenererPersos[i], &QPushButton::clicked, this, [this, i] { CmdGenererPersos_Click(i); });
    }
    gn->setRowStretch(3, 1);
    return FrameNouveauPersonnage;
}

// The loaded heroes' page: the roster on the left; right of it the sheet,
// and under the sheet the hero's files and its competences.
QWidget* PanneauPersonnages::Construire_Panneau_Charger_Personnages(QGroupBox* cadre) {
    FrameChargerPersonnage = new QWidget(cadre);
    auto* gc = new QGridLayout(FrameChargerPersonnage);
    gc->setContentsMargins(0, 0, 0, 0);
    gc->addLayout(Construire_Liste_Personnages(), 0, 0, 2, 1);
    gc->addLayout(Construire_Fiche_Personnage(), 0, 1);
    auto* fichiers = new QVBoxLayout;
    Construire_Fichiers_Personnage(fichiers);
    Construire_Competences_Personnage(fichiers);
    gc->addLayout(fichiers, 1, 1);
    gc->setColumnStretch(0, 2);
    gc->setColumnStretch(1, 3);
    gc->setRowStretch(1, 1);
    return FrameChargerPersonnage;
}

QVBoxLayout* PanneauPersonnages::Construire_Liste_Personnages() {
    LstPerso = new QListWidget(FrameChargerPersonnage);
    LstPerso->setObjectName("LstPerso");
    LstPerso->setSelectionMode(QAbstractItemView::MultiSelection);
    LblNombrePersos = new QLabel(FrameChargerPersonnage);
    LblNombrePersos->hide();
    CmdSupprimerPerso = new QPushButton("&Supprimer", FrameChargerPersonnage);
    auto* liste = new QVBoxLayout;
    liste->addWidget(LstPerso, 1);
    liste->addWidget(LblNombrePersos);
    liste->addWidget(CmdSupprimerPerso);
    return liste;
}

// The sheet: two columns of captions and values, and the team.
QGridLayout* PanneauPersonnages::Construire_Fiche_Personnage() {
    auto* fiche = new QGridLayout;
    // A column of captions, each with its value on its right.
    auto colonne = [&](int c, std::initializer_list<std::pair<QLabel**, const char*>> lignes) {
        int ligne = 0;
        for (const auto& [valeur, texte] : lignes) {
            *valeur = new QLabel(FrameChargerPersonnage);
            fiche->addWidget(new QLabel(QString::fromUtf8(texte), FrameChargerPersonnage), ligne, c);
            fiche->addWidget(*valeur, ligne++, c + 1);
        }
    };
    colonne(0, {{&LblNom, "Nom :"},
                {&LblMetier, "Métier :"},
                {&LblNiveau, "Niveau :"},
                {&LblNivPlus, "Progrès :"},
                {&LblSexe, "Sexe :"},
                {&LblRace, "Race :"}});
    ComboEquipePerso = new QComboBox(FrameChargerPersonnage);
    fiche->addWidget(new QLabel("Equipe :", FrameChargerPersonnage), 6, 0);
    fiche->addWidget(ComboEquipePerso, 6, 1);
    colonne(2, {{&LblVie, "Vie :"},
                {&LblEnergie, "Energie :"},
                {&LblMagie, "Magie :"},
                {&LblMoral, "Moral :"},
                {&LblAttaque, "Attaque :"},
                {&LblDefense, "Défense :"}});
    fiche->setColumnStretch(1, 1);
    fiche->setColumnStretch(3, 1);
    return fiche;
}

// The hero's files: its looks with their preview, and its script, on two
// tabs.
void PanneauPersonnages::Construire_Fichiers_Personnage(QVBoxLayout* fichiers) {
    TabStripFichiers = new QTabBar(FrameChargerPersonnage);
    TabStripFichiers->addTab("Apparence");
    TabStripFichiers->addTab("IA");
    TabStripFichiers->setExpanding(false);
    FileApparence = new QListWidget(FrameChargerPersonnage);
    FileApparence->setObjectName("FileApparence");
    CheckApparence = new QCheckBox(QString::fromUtf8("&Définir Apparence"), FrameChargerPersonnage);
    ImgApparence = new QLabel(FrameChargerPersonnage);
    ImgApparence->setFixedSize(64, 64);
    ImgApparence->setAlignment(Qt::AlignCenter);
    FileIA = new QListWidget(FrameChargerPersonnage);
    FileIA->setObjectName("FileIA");
    // The two pages share one place, as tall as the taller: switching
    // them moves nothing below (where the player aims at the other tabs).
    PileFichiers = new QStackedWidget(FrameChargerPersonnage);
    auto* pageApparence = new QWidget(PileFichiers);
    auto* apparence = new QHBoxLayout(pageApparence);
    apparence->setContentsMargins(0, 0, 0, 0);
    apparence->addWidget(FileApparence, 1);
    auto* apercu = new QVBoxLayout;
    apercu->addWidget(CheckApparence);
    apercu->addWidget(ImgApparence, 0, Qt::AlignHCenter);
    apercu->addStretch(1);
    apparence->addLayout(apercu);
    {
        QSizePolicy p = ImgApparence->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        ImgApparence->setSizePolicy(p);
    }
    FileApparence->setParent(pageApparence);
    CheckApparence->setParent(pageApparence);
    ImgApparence->setParent(pageApparence);
    FileIA->setParent(PileFichiers);
    PileFichiers->addWidget(pageApparence);
    PileFichiers->addWidget(FileIA);
    fichiers->addWidget(TabStripFichiers);
    fichiers->addWidget(PileFichiers, 1);
}

// The hero's competences, bestiary and treasures (talents), on three tabs.
void PanneauPersonnages::Construire_Competences_Personnage(QVBoxLayout* fichiers) {
    TabStripCompBest = new QTabBar(FrameChargerPersonnage);
    TabStripCompBest->addTab(QString::fromUtf8("Compétences"));
    TabStripCompBest->addTab("Bestiaire");
    TabStripCompBest->addTab(QString::fromUtf8("Trésors"));
    TabStripCompBest->setExpanding(false);
    LstCompetences = new QListWidget(FrameChargerPersonnage);
    LstBestiaire = new QListWidget(FrameChargerPersonnage);
    LstTalents = new QListWidget(FrameChargerPersonnage);
    LstTalents->setObjectName("LstTalents");
    LstTalents->setSelectionMode(QAbstractItemView::MultiSelection);
    LstPointsTalents = new QListWidget(FrameChargerPersonnage);
    LstPointsTalents->setMaximumHeight(3 * LstPointsTalents->fontMetrics().height() + 8);
    fichiers->addWidget(TabStripCompBest);
    fichiers->addWidget(LstCompetences, 2);
    fichiers->addWidget(LstBestiaire, 2);
    fichiers->addWidget(LstPointsTalents);
    fichiers->addWidget(LstTalents, 2);
}

void PanneauPersonnages::Connecter_Personnages() {
    // Player actions only: filling a list blocks its signals, and the code
    // runs the handlers it wants itself.
    connect(TabStripPersonnage, &QTabBar::currentChanged, this, [this] { TabStripPersonnage_Click(); });
    connect(TxtNomPerso, &QLineEdit::textChanged, this, [this] { TxtNomPerso_Change(); });
    connect(TxtNomPerso, &QLineEdit::returnPressed, this, [this] {
        if (CmdCreerPerso->isEnabled()) CmdCreerPerso_Click();
    });
    connect(CmdCreerPerso, &QPushButton::clicked, this, [this] { CmdCreerPerso_Click(); });
    connect(LstRaces, &QListWidget::currentRowChanged, this, [this] { LstRaces_Click(); });
    connect(LstRaces, &QListWidget::itemDoubleClicked, this, [this] { LstRaces_DblClick(); });
    connect(CmdInfoRace, &QPushButton::clicked, this, [this] { CmdInfoRace_Click(); });
    connect(LstPerso, &QListWidget::itemSelectionChanged, this, [this] { LstPerso_Click(); });
    connect(CmdSupprimerPerso, &QPushButton::clicked, this, [this] { CmdSupprimerPerso_Click(); });
    connect(ComboEquipePerso, &QComboBox::activated, this, [this] { ComboEquipePerso_Validate(); });
    connect(TabStripFichiers, &QTabBar::currentChanged, this, [this] { TabStripFichiers_Click(); });
    connect(CheckApparence, &QCheckBox::clicked, this, [this] { CheckApparence_Click(); });
    connect(FileApparence, &QListWidget::itemSelectionChanged, this, [this] { FileApparence_Click(); });
    connect(FileIA, &QListWidget::itemSelectionChanged, this, [this] { FileIA_Click(); });
    connect(TabStripCompBest, &QTabBar::currentChanged, this, [this] { TabStripCompBest_Click(); });
    connect(LstTalents, &QListWidget::itemSelectionChanged, this, [this] { LstTalents_Click(); });
    connect(TimerApparence, &QTimer::timeout, this, [this] { TimerApparence_Timer(); });
}

// The window's load, for the heroes: the scratch character, races,
// teams, the script list, the name check, the two-player switches and the
// tick.
void PanneauPersonnages::Form_Load() {
    // The scratch character the character panels work on while the window
    // is open: one character, one house, the player's index 0.
    {
        ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
        M.Persos.clear();
        ClsJeuPerso& perso = M.Persos.emplace_back(&M);
        perso.Joueur = true;
        perso.Equipe = 0;
        M.Maisons.assign(1, ClsJeuBatiment{});
        M.NoPersoParJoueur.assign(1, 0);
        perso.Init(0, M.Parametres, M.GenerateurPoste);
    }
    Demarrage& prog = fenetre_.Principale().Programme();
    const ClsJeuParam& P = prog.Jeu_Monde->Parametres;
    {
        const QSignalBlocker b(ComboEquipePerso);
        ComboEquipePerso->clear();
        for (std::size_t e = 1; e <= std::max<std::size_t>(1, fenetre_.Fiefs->ComboEquipe.size()); ++e)
            ComboEquipePerso->addItem(QString::number(e));
        ComboEquipePerso->setCurrentIndex(0);
    }
    TxtNomPerso_Change();
    {
        const QSignalBlocker b(LstRaces);
        LstRaces->clear();
        for (std::int16_t r = 0; r < P.NombreRaces; ++r)
            if (P.JouerToutesLesRaces || P.Race_Jouable(r)) {
                auto* item = new QListWidgetItem(Q(P.Race_Nom(r)), LstRaces);
                item->setData(Qt::UserRole, static_cast<int>(r));
            }
        if (LstRaces->count() > 0) LstRaces->setCurrentRow(0);
    }
    LstRaces_Click();
    // A folder that a link leads out of the game lists nothing.
    const std::filesystem::path ias = prog.Dossier.Chemin("\\IAs\\");
    DossierFileIA = ResteDansDossier(prog.Dossier, ias) ? ias.string() : std::string();
    fenetre_.Duo->Form_Load();
    EtapeApparence = 0;
    TimerApparence->start();
}

// ---- The name check ----

std::string PanneauPersonnages::Verifier_Nom(const std::string& Nom) const {
    const QString nom = Q(Nom).trimmed();
    if (nom.isEmpty()) return "Entrez un nom";
    for (const QChar c : nom)
        if (QString("\\/:*?\"<>|.").contains(c) || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            return "Ce nom comporte un caractère incorrect";
    if (nom.size() > LongueurMaxNom)
        return "Ce nom est trop long (" + std::to_string(LongueurMaxNom) + " caractères au plus)";
    for (int i = 0; i < LstPerso->count(); ++i)
        if (LstPerso->item(i)->text().compare(nom, Qt::CaseInsensitive) == 0)
            return "Un autre personnage possède déjà ce nom";
    // What the name check let through must also make a file name.
    if (!ModSavPerso::NomPersoValide(nom.toStdString())) return "Ce nom comporte un caractère incorrect";
    return "";
}

void PanneauPersonnages::TxtNomPerso_Change() {
    const std::string erreur = Verifier_Nom(TxtNomPerso->text().toStdString());
    LblErreurNom->setText(Q(erreur));
    CmdCreerPerso->setEnabled(erreur.empty());
}

// ---- Race and sex ----

void PanneauPersonnages::LstRaces_Click() {
    const QListWidgetItem* item = LstRaces->currentItem();
    if (!item) return;
    const ClsJeuParam& P = fenetre_.Principale().Programme().Jeu_Monde->Parametres;
    const int race = item->data(Qt::UserRole).toInt();
    TxtRaceDecription->setPlainText(Q(P.Race_Description(race)));
    const bool feminin = P.Race_RestrictionSexe(race, true);
    if (feminin || P.Race_RestrictionSexe(race, false)) {
        OptionSexe[0]->setEnabled(false);
        OptionSexe[1]->setEnabled(false);
        LblRestictionSexe->show();
        // The restriction forbids one sex: the other is imposed.
        OptionSexe[feminin ? 0 : 1]->setChecked(true);
    } else {
        OptionSexe[0]->setEnabled(true);
        OptionSexe[1]->setEnabled(true);
        LblRestictionSexe->hide();
    }
}

void PanneauPersonnages::LstRaces_DblClick() {
    LstRaces_Click();
    CmdInfoRace_Click();
}

void PanneauPersonnages::CmdInfoRace_Click() { fenetre_.Principale().MenuAideRaces->trigger(); }

// ---- Creating ----

bool PanneauPersonnages::CmdCreerPerso_Click(std::string* Refus) {
    const std::string nom = TxtNomPerso->text().trimmed().toStdString();
    const QListWidgetItem* race = LstRaces->currentItem();
    // The button's state comes from the check; the check runs again here
    // for the generation and the return key, which do not look at it.
    if (!Verifier_Nom(nom).empty() || !race) return false;
    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    ClsJeuPerso& perso = Perso_Affiche();
    perso.Init(M.NoPersoJoueur(), M.Parametres, M.GenerateurPoste);
    perso.Sexe = OptionSexe[1]->isChecked();
    perso.Changer_Race_Personnage(race->data(Qt::UserRole).toInt(), M.Parametres, false);
    // The race names a villager after itself: the hero keeps its own name.
    perso.Nom = nom;
    perso.IA = true;
    perso.FichierIA = "_Defaut";
    if (std::string erreur; !M.SavPerso.Sauvegarder_Perso(perso, &erreur)) {
        if (erreur.empty())
            erreur = "Le personnage " + nom + " n'a pas pu être enregistré dans « " +
                     M.Dossier.Nom_Affiche(M.SavPerso.Chemin_Perso(nom)) + " ».";
        if (Refus) *Refus = erreur;
        else fenetre_.Principale().Programme().Dialogues().Message(erreur, "Erreur", Dialogues::Icone::Critique);
        return false;
    }
    Actualiser_Liste_Persos();
    for (int i = 0; i < LstPerso->count(); ++i) {
        if (LstPerso->item(i)->text().toStdString() != nom) continue;
        {
            const QSignalBlocker b(LstPerso);
            LstPerso->setCurrentRow(i, QItemSelectionModel::NoUpdate);
            LstPerso->item(i)->setSelected(true);
        }
        LstPerso_Click();
        break;
    }
    // The starting items that cost nothing are the new hero's at once.
    {
        const QSignalBlocker b(TabStripCompBest);
        TabStripCompBest->setCurrentIndex(2);
    }
    TabStripCompBest_Click();
    if (Fichier_Affiche() == nom) {
        const ClsJeuParam& P = M.Parametres;
        bool gratuit = false;
        {
            const QSignalBlocker b(LstTalents);
            for (int i = 0; i < LstTalents->count() && i < P.Race_NombreObjets(perso.Race); ++i)
                if (P.Objet_PrixTalents(P.Race_Objet(perso.Race, i)) < 1) {
                    LstTalents->item(i)->setSelected(true);
                    gratuit = true;
                }
        }
        if (gratuit) LstTalents_Click();
    }
    TxtNomPerso->clear();
    TabStripPersonnage->setCurrentIndex(1);
    CmdSupprimerPerso->setEnabled(true);
    return true;
}

void PanneauPersonnages::CmdGenererPersos_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    const int nombre = Index == 0 ? 1 : Index == 1 ? 10 : 50;
    Demarrage& prog = fenetre_.Principale().Programme();
    GenerateurLocal& hasard = prog.Jeu_Monde->GenerateurPoste;
    // Several heroes made at once are added to the roster, not to the next
    // game: the choice of heroes stays the player's own.
    std::vector<QString> choisis;
    for (int i = 0; i < LstPerso->count(); ++i)
        if (LstPerso->item(i)->isSelected()) choisis.push_back(LstPerso->item(i)->text());
    const QString courant = LstPerso->currentItem() ? LstPerso->currentItem()->text() : QString();
    fenetre_.Principale().Sablier(true);
    std::string refus;
    try {
        const std::vector<std::string> hommes = Lire_Noms(prog.Dossier.Chemin("\\Ini_NomsM.ini"));
        const std::vector<std::string> femmes = Lire_Noms(prog.Dossier.Chemin("\\Ini_NomsF.ini"));
        int faits = 0, essais = 0;
        while (faits < nombre && LstRaces->count() > 0) {
            // The visible races only: positions of the list, not race indexes.
            const int race = std::min(static_cast<int>(hasard.Suivant() * LstRaces->count()), LstRaces->count() - 1);
            LstRaces->setCurrentRow(race);
            LstRaces_Click();
            if (OptionSexe[0]->isEnabled()) OptionSexe[hasard.Suivant() >= 0.5f ? 1 : 0]->setChecked(true);
            const float r1 = hasard.Suivant();
            const float r2 = hasard.Suivant();
            const std::vector<std::string>& noms = OptionSexe[0]->isChecked() ? hommes : femmes;
            const int i = Position(OptionSexe[0]->isChecked() ? r1 : r2, static_cast<int>(noms.size()));
            if (i >= 0) {
                TxtNomPerso->setText(Q(noms[static_cast<std::size_t>(i)]));
                TxtNomPerso_Change();
                if (CmdCreerPerso->isEnabled()) {
                    // A hero that cannot be saved tells why once: the next
                    // would fail for the same cause.
                    if (!CmdCreerPerso_Click(&refus)) break;
                    for (QListWidget* liste : {FileApparence, FileIA}) {
                        const int k = Position(hasard.Suivant(), liste->count());
                        if (k >= 0) {
                            liste->setCurrentRow(k, QItemSelectionModel::ClearAndSelect);  // runs its click
                        }
                    }
                    ++faits;
                }
            }
            if (++essais >= 1000) break;
        }
    } catch (const std::exception&) {
        // A generation that fails ends quietly; what was made stays.
    }
    if (nombre > 1) {
        {
            const QSignalBlocker b(LstPerso);
            for (int i = 0; i < LstPerso->count(); ++i) {
                QListWidgetItem* item = LstPerso->item(i);
                item->setSelected(std::find(choisis.begin(), choisis.end(), item->text()) != choisis.end());
                if (item->text() == courant) LstPerso->setCurrentRow(i, QItemSelectionModel::NoUpdate);
            }
        }
        // No hero chosen before: the sheet shows none (it showed the last
        // one made, which takes no part).
        if (choisis.empty()) Vider_Fiche();
        LstPerso_Click();
    }
    fenetre_.Principale().Sablier(false);
    if (!refus.empty()) prog.Dialogues().Message(refus, "Erreur", Dialogues::Icone::Critique);
}

// ---- Deleting ----

void PanneauPersonnages::CmdSupprimerPerso_Click() {
    if (LstPerso->count() == 0) return;
    Dialogues& d = fenetre_.Principale().Programme().Dialogues();
    ModSavPerso& sav = fenetre_.Principale().Programme().Jeu_Monde->SavPerso;
    const char* titre = "Confirmation de la suppression du personnage";
    std::vector<std::string> noms;
    if (LblNombrePersos->isHidden()) {
        const QListWidgetItem* courant = LstPerso->currentItem();
        if (!courant) return;
        const std::string nom = courant->text().toStdString();
        if (!d.Confirmer("Etes-vous sûr de vouloir effacer " + nom + " ?", titre)) return;
        noms.push_back(nom);
    } else {
        for (int i = 0; i < LstPerso->count(); ++i)
            if (LstPerso->item(i)->isSelected()) noms.push_back(LstPerso->item(i)->text().toStdString());
        // How many, and who: a selection can hold more than the list shows.
        if (!d.Confirmer("Etes-vous sûr de vouloir effacer les personnages sélectionés  ?\n" +
                             std::to_string(noms.size()) + " personnages : " + ListeNomsCourte(noms) + ".",
                         titre))
            return;
    }
    std::vector<std::string> restes;
    for (const std::string& nom : noms)
        if (!sav.Supprimer_Perso(nom)) restes.push_back(nom);
    if (!restes.empty()) {
        std::string liste;
        for (const std::string& n : restes) liste += "\n" + sav.Chemin_Perso(n).string();
        d.Message("Ces personnages n'ont pas pu être effacés :" + liste, "Erreur", Dialogues::Icone::Critique);
    }
    Actualiser_Liste_Persos();
    if (LstPerso->count() > 0) {
        const QSignalBlocker b(LstPerso);
        LstPerso->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        LstPerso->item(0)->setSelected(true);
    } else {
        CmdSupprimerPerso->setEnabled(false);
    }
    LstPerso_Click();
}

// ---- Roster ----

void PanneauPersonnages::Actualiser_Liste_Persos() {
    {
        // The heroes chosen stay chosen through a refresh (a creation adds
        // one, a deletion takes some away).
        std::vector<QString> choisis;
        for (int i = 0; i < LstPerso->count(); ++i)
            if (LstPerso->item(i)->isSelected()) choisis.push_back(LstPerso->item(i)->text());
        const QSignalBlocker bloque(LstPerso);
        LstPerso->clear();
        for (const std::string& nom : fenetre_.Principale().Programme().Jeu_Monde->SavPerso.Liste_Persos()) {
            LstPerso->addItem(Q(nom));
            if (std::find(choisis.begin(), choisis.end(), Q(nom)) != choisis.end())
                LstPerso->item(LstPerso->count() - 1)->setSelected(true);
        }
    }
    {
        const QSignalBlocker b(TabStripPersonnage);
        TabStripPersonnage->setCurrentIndex(LstPerso->count() > 0 ? 1 : 0);
    }
    TabStripPersonnage_Click();
    CmdSupprimerPerso->setEnabled(LstPerso->count() > 0);
    // The name typed may now be taken, or free again.
    TxtNomPerso_Change();
    fenetre_.Actualiser_Bouton_Commencer();
}

void PanneauPersonnages::LstPerso_Click() {
    Garder_Courant_Coche();
    Afficher_Fiche_Perso();
    int choisis = 0;
    for (int i = 0; i < LstPerso->count(); ++i)
        if (LstPerso->item(i)->isSelected()) ++choisis;
    LblNombrePersos->setVisible(choisis >= 2);
    LblNombrePersos->setText(QString::number(choisis) + " personnages");
    fenetre_.Duo->Actualiser_Joueurs_Duo();
    fenetre_.Actualiser_Bouton_Commencer();
}

// A click that unticks a hero also makes it the list's current entry. The
// current hero is the one the sheet shows: it stays so while it takes
// part, else the first hero that still does becomes current, so that the
// current hero is always one that plays.
void PanneauPersonnages::Garder_Courant_Coche() {
    const QListWidgetItem* courant = LstPerso->currentItem();
    if (!courant || courant->isSelected()) return;
    int k = Ligne_Fiche();
    for (int i = 0; i < LstPerso->count() && k < 0; ++i)
        if (LstPerso->item(i)->isSelected()) k = i;
    if (k < 0) return;
    const QSignalBlocker b(LstPerso);
    LstPerso->setCurrentRow(k, QItemSelectionModel::NoUpdate);
}

int PanneauPersonnages::Ligne_Fiche() const {
    if (LblNom->text().isEmpty()) return -1;
    for (int i = 0; i < LstPerso->count(); ++i)
        if (LstPerso->item(i)->isSelected() && LstPerso->item(i)->text() == LblNom->text()) return i;
    return -1;
}

// ---- The sheet ----

ClsJeuPerso& PanneauPersonnages::Perso_Affiche() const {
    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    return M.Persos[static_cast<std::size_t>(M.NoPersoJoueur())];
}

std::string PanneauPersonnages::Fichier_Affiche() const {
    const QListWidgetItem* courant = LstPerso->currentItem();
    if (!courant || !courant->isSelected()) return "";
    const std::string nom = Perso_Affiche().Nom;
    return !nom.empty() && courant->text().toStdString() == nom ? nom : "";
}

void PanneauPersonnages::Sauvegarder_Affiche() {
    if (remplissage_ || Fichier_Affiche().empty()) return;
    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    if (std::string erreur; !M.SavPerso.Sauvegarder_Perso(Perso_Affiche(), &erreur))
        fenetre_.Principale().Programme().Dialogues().Message(
            !erreur.empty() ? erreur
                            : "Le personnage " + Perso_Affiche().Nom + " n'a pas pu être enregistré dans " +
                                  M.SavPerso.Chemin_Perso(Perso_Affiche().Nom).string() + ".",
            "Erreur", Dialogues::Icone::Critique);
}

void PanneauPersonnages::Perso_Invalide(int ligne, const std::string& message) {
    // The bad hero leaves the game's list and the sheet: nothing the sheet
    // does can then be written into its file, and the next start goes on.
    {
        const QSignalBlocker b(LstPerso);
        if (ligne >= 0 && ligne < LstPerso->count()) LstPerso->item(ligne)->setSelected(false);
    }
    Vider_Fiche();
    fenetre_.Principale().Programme().Dialogues().Message(message, "Erreur", Dialogues::Icone::Critique);
}

void PanneauPersonnages::Vider_Fiche() {
    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    Perso_Affiche().Init(M.NoPersoJoueur(), M.Parametres, M.GenerateurPoste);
    for (QLabel* l : {LblNom, LblMetier, LblNiveau, LblNivPlus, LblSexe, LblRace, LblVie, LblEnergie, LblMagie,
                      LblMoral, LblAttaque, LblDefense})
        l->clear();
    for (QListWidget* l : {LstCompetences, LstBestiaire, LstTalents, LstPointsTalents}) {
        const QSignalBlocker b(l);
        l->clear();
    }
    CheckApparence->setEnabled(false);
}

void PanneauPersonnages::Afficher_Fiche_Perso() {
    if (LstPerso->count() == 0) {
        CheckApparence->setEnabled(false);
        LblNom->clear();
        return;
    }
    const QListWidgetItem* courant = LstPerso->currentItem();
    if (!courant || !courant->isSelected()) return;
    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    const ClsJeuParam& P = M.Parametres;
    ClsJeuPerso& perso = Perso_Affiche();
    perso.Init(M.NoPersoJoueur(), P, M.GenerateurPoste);
    try {
        M.SavPerso.Charger_Perso(courant->text().toStdString(), perso);
    } catch (const ErreurPerso& e) {
        Perso_Invalide(LstPerso->currentRow(), e.what());
        return;
    }
    perso.Nom = courant->text().toStdString();
    LblNom->setText(Q(perso.Nom));
    LblMetier->setText(Q(perso.Metier(P)));
    const double niveau = perso.Niveau();
    LblNiveau->setText(QString::number(static_cast<long long>(std::floor(niveau))));
    LblNivPlus->setText(Q(Texte_Progres(niveau)));
    {
        const QSignalBlocker b(ComboEquipePerso);
        ComboEquipePerso->setCurrentIndex(perso.Equipe >= 0 && perso.Equipe < ComboEquipePerso->count() ? perso.Equipe
                                                                                                        : -1);
    }
    LblSexe->setText(perso.Sexe ? QString::fromUtf8("Féminin") : QString("Masculin"));
    LblRace->setText(Q(P.Race_Nom(perso.Race, perso.Sexe, false)));
    QLabel* carac[6] = {LblVie, LblEnergie, LblMagie, LblMoral, LblAttaque, LblDefense};
    switch (fenetre_.Principale().CompetencesAffichage) {
    case 0: {
        const double v[6] = {perso.Definir_MaxVie(),   perso.Definir_MaxEnergie(), perso.Definir_MaxMagie(),
                             perso.Definir_MaxMoral(), perso.Definir_MaxAttaque(), perso.Definir_MaxDefense()};
        for (int i = 0; i < 6; ++i) carac[i]->setText(Q(TexteChiffresFrancais(v[i])));
        break;
    }
    case 1: {
        const std::int32_t v[6] = {perso.NiveauVie,   perso.NiveauEnergie, perso.NiveauMagie,
                                   perso.NiveauMoral, perso.NiveauAttaque, perso.NiveauDefense};
        for (int i = 0; i < 6; ++i) carac[i]->setText(QString::number(static_cast<long long>(v[i]) + 1));
        break;
    }
    case 2: {
        const double v[4] = {perso.ExpVie, perso.ExpEnergie, perso.ExpMagie, perso.ExpMoral};
        for (int i = 0; i < 4; ++i) carac[i]->setText(Q(TexteChiffresFrancais(v[i])));
        LblAttaque->setText(QString::number(static_cast<long long>(std::floor(perso.ExpAttaque / 20.0))));
        LblDefense->setText(QString::number(static_cast<long long>(std::floor(perso.ExpDefense / 20.0))));
        break;
    }
    default: break;
    }
    TabStripCompBest_Click();

    remplissage_ = true;
    {
        const QSignalBlocker b(CheckApparence);
        if (P.Race_DefinirApparence(perso.Race)) {
            CheckApparence->setChecked(true);
            CheckApparence->setEnabled(false);
        } else {
            CheckApparence->setChecked(perso.Apparence);
            CheckApparence->setEnabled(true);
        }
    }
    DossierFileApparence =
        fenetre_.Principale()
            .Programme()
            .Dossier.Chemin(ListeApparences::CheminPerso() + P.Race_CheminApparence(perso.Race, perso.Sexe))
            .string();
    // The looks the game draws from, nothing else the folder holds.
    std::vector<std::string> apparences = FichiersDossier(DossierFileApparence);
    std::erase_if(apparences, [](const std::string& f) { return !ListeApparences::Est_Apparence(f); });
    Remplir(FileApparence, apparences);
    Remplir(FileIA, FichiersDossier(DossierFileIA));
    for (auto [liste, choix] : {std::pair{FileApparence, perso.FichierApparence}, std::pair{FileIA, perso.FichierIA}}) {
        const QSignalBlocker b(liste);
        liste->clearSelection();
        int k = -1;
        for (int i = 0; i < liste->count() && !choix.empty(); ++i)
            if (liste->item(i)->text().toStdString() == choix) {
                k = i;
                break;
            }
        if (k < 0 && liste->count() > 0) k = 0;
        if (k >= 0) liste->setCurrentRow(k, QItemSelectionModel::ClearAndSelect);
    }
    FileApparence_Click();
    TabStripFichiers_Click();
    remplissage_ = false;
}

void PanneauPersonnages::Afficher_Competences() {
    LstCompetences->clear();
    if (Fichier_Affiche().empty()) return;
    const ClsJeuParam& P = fenetre_.Principale().Programme().Jeu_Monde->Parametres;
    const ClsJeuPerso& perso = Perso_Affiche();
    const int mode = fenetre_.Principale().CompetencesAffichage;
    const bool toutes = fenetre_.Principale().MenuPersonnageCompetencesAfficherToutes->isChecked();
    struct Famille {
        int nombre;
        std::string (ClsJeuParam::*nom)(std::int32_t) const;
        std::int16_t (ClsJeuPerso::*niveau)(std::int32_t) const;
        std::int16_t (ClsJeuPerso::*effectif)(std::int32_t) const;
        double (ClsJeuPerso::*experience)(std::int32_t) const;
        // Service type 0 has no competence: competence k is service k + 1's.
        int decalageNom = 0;
    };
    const Famille familles[4] = {
        {perso.Nombre_CompetencesSpeciales(), &ClsJeuParam::Speciales_NomCompetences,
         &ClsJeuPerso::Niveau_CompetenceSpeciales, &ClsJeuPerso::Definir_Niveau_CompetenceSpeciales,
         &ClsJeuPerso::Definir_ExpSpeciales},
        {perso.Nombre_CompetencesRessources(), &ClsJeuParam::Ressources_NomCompetence,
         &ClsJeuPerso::Niveau_CompetenceRessources, &ClsJeuPerso::Definir_Niveau_CompetenceRessources,
         &ClsJeuPerso::Definir_ExpRessources},
        {perso.Nombre_CompetencesServices(), &ClsJeuParam::Service_NomCompetence,
         &ClsJeuPerso::Niveau_CompetenceServices, &ClsJeuPerso::Definir_Niveau_CompetenceServices,
         &ClsJeuPerso::Definir_ExpServices, 1},
        {perso.Nombre_CompetencesObjets(), &ClsJeuParam::CompetenceObjet_Nom, &ClsJeuPerso::Niveau_CompetenceObjets,
         &ClsJeuPerso::Definir_Niveau_CompetenceObjets, &ClsJeuPerso::Definir_ExpObjets},
    };
    QStringList lignes;
    for (const Famille& f : familles)
        for (int j = 0; j < f.nombre; ++j) {
            const std::int16_t niveau = (perso.*f.niveau)(j);
            if (!toutes && niveau < 1) continue;
            std::string valeur;
            if (mode == 0) valeur = std::to_string((perso.*f.effectif)(j));
            else if (mode == 1) valeur = std::to_string(niveau + 1);
            else if (mode == 2) valeur = TexteChiffresFrancais((perso.*f.experience)(j));
            else continue;
            lignes.append(Q((P.*f.nom)(j + f.decalageNom) + " : " + valeur));
        }
    if (!lignes.isEmpty()) {
        const auto m = static_cast<std::int16_t>(mode);
        lignes.append(Separateur);
        lignes.append(Q("Minimum : " + std::to_string(perso.Definir_Min_Competence(m))));
        lignes.append(Q("Moyenne : " + TexteDecimalesFrancais(perso.Definir_Moy_Competence(m), 2)));
        lignes.append(Q("Maximum : " + std::to_string(perso.Definir_Max_Competence(m))));
    }
    LstCompetences->addItems(lignes);
}

void PanneauPersonnages::Afficher_Bestiaire() {
    LstBestiaire->clear();
    if (Fichier_Affiche().empty()) return;
    const ClsJeuParam& P = fenetre_.Principale().Programme().Jeu_Monde->Parametres;
    const ClsJeuPerso& perso = Perso_Affiche();
    const std::int32_t total = perso.Definir_Bestiaire_Total();
    if (total <= 0) return;
    for (std::int16_t k = 0; k < perso.Nombre_de_lignes_du_bestiaire(); ++k) {
        const std::int16_t r = P.Bestiaire_Ordre_Alpha(k);
        const std::int32_t c = perso.Definir_Bestiaire(r);
        if (c >= 1) LstBestiaire->addItem(Q(P.Race_Nom(r, false, c >= 2) + " : " + std::to_string(c)));
    }
    LstBestiaire->addItem(Separateur);
    LstBestiaire->addItem(Q("Total : " + std::to_string(total)));
}

// ---- Pages ----

void PanneauPersonnages::TabStripPersonnage_Click() {
    const int t = TabStripPersonnage->currentIndex();
    FrameNouveauPersonnage->setVisible(t == 0);
    FrameChargerPersonnage->setVisible(t == 1 && LstPerso->count() > 0);
}

void PanneauPersonnages::TabStripFichiers_Click() {
    const bool apparence = TabStripFichiers->currentIndex() == 0;
    PileFichiers->setCurrentIndex(apparence ? 0 : 1);
    CheckApparence_Click();
}

void PanneauPersonnages::TabStripCompBest_Click() {
    const int t = TabStripCompBest->currentIndex();
    CompetencesSelection = static_cast<std::int16_t>(std::max(0, t));
    if (t == 0) Afficher_Competences();
    else if (t == 1) Afficher_Bestiaire();
    else if (t == 2) Actualiser_Talents();
    LstCompetences->setVisible(t == 0);
    LstBestiaire->setVisible(t == 1);
    LstPointsTalents->setVisible(t == 2);
    LstTalents->setVisible(t == 2);
}

// ---- Team, looks, script ----

void PanneauPersonnages::ComboEquipePerso_Validate() {
    const std::string nom = Fichier_Affiche();
    const int equipe = ComboEquipePerso->currentIndex();
    if (nom.empty() || equipe < 0) return;
    Perso_Affiche().Equipe = equipe;
    if (!fenetre_.Principale().Programme().Jeu_Monde->SavPerso.Sauvegarder_Equipe(nom, equipe))
        fenetre_.Principale().Programme().Dialogues().Message("L'équipe de " + nom + " n'a pas pu être enregistrée.",
                                                              "Erreur", Dialogues::Icone::Critique);
}

void PanneauPersonnages::CheckApparence_Click() {
    const bool coche = CheckApparence->isChecked();
    ImgApparence->setVisible(coche && TabStripFichiers->currentIndex() == 0);
    if (Fichier_Affiche().empty()) return;
    ClsJeuPerso& perso = Perso_Affiche();
    if (perso.Apparence == coche) return;
    perso.Apparence = coche;
    Sauvegarder_Affiche();
}

void PanneauPersonnages::FileApparence_Click() {
    const QListWidgetItem* item = FileApparence->currentItem();
    if (item && item->isSelected()) {
        planche_ = Planche(fs::path(DossierFileApparence) / item->text().toStdString());
        // An unreadable sheet leaves no earlier sheet's picture behind.
        if (planche_.isNull()) ImgApparence->clear();
        Apercu_Apparence();
        if (!Fichier_Affiche().empty() && Perso_Affiche().FichierApparence != item->text().toStdString()) {
            Perso_Affiche().FichierApparence = item->text().toStdString();
            Sauvegarder_Affiche();
        }
    } else {
        planche_ = QPixmap();
        ImgApparence->clear();
    }
}

std::string PanneauPersonnages::Texte_Progres(double Niveau) {
    // The level as the sheet writes it (two decimals), less its whole
    // part, in hundredths cut down: 3.57 reads 56, as the subtraction
    // leaves 56.999...; 3.996 reads 100.
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.2f", Niveau);
    const double progres = (std::strtod(texte, nullptr) - std::floor(Niveau)) * 100.0;
    return std::to_string(static_cast<long long>(std::floor(progres))) + " %";
}

void PanneauPersonnages::FileIA_Click() {
    const QListWidgetItem* item = FileIA->currentItem();
    if (!item || !item->isSelected() || Fichier_Affiche().empty()) return;
    if (Perso_Affiche().FichierIA == item->text().toStdString()) return;
    Perso_Affiche().FichierIA = item->text().toStdString();
    Sauvegarder_Affiche();
}

// A sheet holds 3 walking frames by 4 headings: the preview walks down,
// on the frame of the tick's step.
void PanneauPersonnages::Apercu_Apparence() {
    if (planche_.isNull()) return;
    const int l = planche_.width() / 3, h = planche_.height() / 4;
    if (l < 1 || h < 1) return;
    static constexpr int colonnes[4] = {0, 1, 2, 1};
    const int colonne = colonnes[std::clamp<int>(EtapeApparence, 0, 3)];
    ImgApparence->setPixmap(planche_.copy(colonne * l, 2 * h, l, h).scaled(ImgApparence->size(), Qt::KeepAspectRatio));
}

// ---- Starting items bought with the fortune ----

void PanneauPersonnages::Afficher_Talents() {
    const QSignalBlocker b(LstTalents);
    LstTalents->clear();
    if (Fichier_Affiche().empty()) return;
    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    const ClsJeuParam& P = M.Parametres;
    const ClsJeuPerso& perso = Perso_Affiche();
    std::vector<bool> choix;
    M.SavPerso.Lire_Talents(perso, choix);
    for (int i = 0; i < P.Race_NombreObjets(perso.Race); ++i) {
        const std::int16_t objet = P.Race_Objet(perso.Race, i);
        const std::int32_t prix = P.Objet_PrixTalents(objet);
        LstTalents->addItem(Q(P.Objet_Nom(objet) + (prix >= 1 ? " (" + std::to_string(prix) + ")" : "")));
        LstTalents->item(i)->setSelected(static_cast<std::size_t>(i) < choix.size() &&
                                         choix[static_cast<std::size_t>(i)]);
    }
}

void PanneauPersonnages::Actualiser_Talents() {
    Afficher_Talents();
    Actualiser_Fortune();
}

void PanneauPersonnages::Actualiser_Fortune() {
    const ClsJeuParam& P = fenetre_.Principale().Programme().Jeu_Monde->Parametres;
    const ClsJeuPerso& perso = Perso_Affiche();
    const std::int32_t total = perso.Defnir_Score_Tresor();
    std::int32_t reste = total;
    bool refuse = false;
    {
        const QSignalBlocker b(LstTalents);
        for (int i = 0; i < LstTalents->count() && i < P.Race_NombreObjets(perso.Race); ++i) {
            if (!LstTalents->item(i)->isSelected()) continue;
            const std::int16_t objet = P.Race_Objet(perso.Race, i);
            const std::int32_t prix = P.Objet_PrixTalents(objet);
            if (reste < prix) {
                LstTalents->item(i)->setSelected(false);
                if (!refuse)
                    fenetre_.Principale().Programme().Dialogues().Message(
                        "Vous ne disposez pas d'assez de fortune pour : " + P.Objet_Nom(objet), perso.Nom,
                        Dialogues::Icone::Attention);
                refuse = true;
            } else {
                reste -= prix;
            }
        }
    }
    LstPointsTalents->clear();
    LstPointsTalents->addItem(Q("Fortune totale : " + std::to_string(total)));
    LstPointsTalents->addItem(Q("Points restants : " + std::to_string(reste)));
    // What was taken back is a change of the choices, saved as the
    // player's own.
    if (refuse && !talentsEnCours_) LstTalents_Click();
}

void PanneauPersonnages::LstTalents_Click() {
    if (talentsEnCours_ || Fichier_Affiche().empty()) return;
    talentsEnCours_ = true;
    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    ClsJeuPerso& perso = Perso_Affiche();
    auto sauver = [&] {
        const int n = M.Parametres.Race_NombreObjets(perso.Race);
        if (n <= 0) return;
        std::vector<bool> choix(static_cast<std::size_t>(n) + 1, false);
        for (int i = 0; i < n && i < LstTalents->count(); ++i)
            choix[static_cast<std::size_t>(i)] = LstTalents->item(i)->isSelected();
        if (!M.SavPerso.Sauvegarder_Talents(perso, choix, M.Commentaires))
            fenetre_.Principale().Programme().Dialogues().Message(
                "Les trésors de " + perso.Nom + " n'ont pas pu être enregistrés.", "Erreur",
                Dialogues::Icone::Critique);
    };
    sauver();
    const auto avant = LstTalents->selectedItems().size();
    Actualiser_Fortune();
    if (LstTalents->selectedItems().size() != avant) sauver();
    perso.Objet_Equipes_Vider_Tout();
    perso.Objet_Inventaire_Vider_Tout();
    talentsEnCours_ = false;
}

// ---- The tick ----

void PanneauPersonnages::TimerApparence_Timer() {
    // The preview's walk: frames 0, 1, 2, 1 of the sheet in turn.
    EtapeApparence = static_cast<std::int16_t>((EtapeApparence + 1) % 4);
    Apercu_Apparence();
    if (ClsPerMusique* musique = fenetre_.Principale().Programme().Musique.get())
        musique->Jouer_Musique(0, true, horloge_.Maintenant());
    if (EtapeApparence == 0) {
        // Once a second the hints blink: shown, then hidden, while they say
        // something.
        // (Their own state: a label on a hidden page blinks all the same.)
        LblErreurNom->setHidden(!LblErreurNom->isHidden());
        fenetre_.Duo->LblSelectionner2Personnages->setHidden(!fenetre_.Duo->LblSelectionner2Personnages->isHidden());
        const bool vert = CmdCreerPerso->property("vert").toBool();
        const bool allume = CmdCreerPerso->isEnabled() && !vert;
        CmdCreerPerso->setProperty("vert", allume);
        CmdCreerPerso->setStyleSheet(allume ? "background-color: #00ff00" : "");
    }
    if (fenetre_.Sondage_Reseau) fenetre_.Sondage_Reseau();
}

// ---- Scripts and teams, checked before a game ----

void PanneauPersonnages::Actualiser_Scripts() {
    // The sheet shows the files as they are now; its hero's choice is
    // selected again, as when the sheet is shown (nothing is written).
    if (!Fichier_Affiche().empty()) {
        Afficher_Fiche_Perso();
        return;
    }
    Remplir(FileIA, FichiersDossier(DossierFileIA));
}

std::vector<std::string> PanneauPersonnages::Heros_Du_Script(const std::string& Script) const {
    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    std::vector<std::string> heros;
    for (const std::string& nom : M.SavPerso.Liste_Persos()) {
        ClsJeuPerso lu(&M);
        lu.Init(0, M.Parametres);
        try {
            M.SavPerso.Charger_Perso(nom, lu);
        } catch (const ErreurPerso&) {
            continue;  // a bad file is told when it is shown or played
        }
        if (lu.IA && EgalSansCasse(lu.FichierIA, Script)) heros.push_back(nom);
    }
    return heros;
}

std::string PanneauPersonnages::Verifier_Scripts_Heros(const ChoixPartie& Choix) const {
    ModMain& M = *fenetre_.Principale().Programme().Jeu_Monde;
    std::string texte;
    for (const std::string& nom : Choix.Heros) {
        ClsJeuPerso lu(&M);
        lu.Init(0, M.Parametres);
        try {
            M.SavPerso.Charger_Perso(nom, lu);
        } catch (const ErreurPerso&) {
            continue;  // the game's start tells a bad file itself
        }
        if (!lu.IA || lu.FichierIA.empty() || M.IA2.Indice_IA(lu.FichierIA) >= 0) continue;
        // The reason the start-up box gave for a broken file, or that the
        // file is gone.
        std::string raison = "Le fichier IAs/" + lu.FichierIA + " est introuvable.";
        for (const auto& [fichier, erreur] : M.IA2.ErreursScripts)
            if (EgalSansCasse(fichier, lu.FichierIA)) raison = erreur;
        texte += "\n\n" + nom + " : " + raison;
    }
    if (texte.empty()) return texte;
    return "Ces personnages n'ont pas leur IA et auront le comportement de base :" + texte;
}

std::string PanneauPersonnages::Verifier_Equipes_Heros(const ChoixPartie& Choix) const {
    // The sides of the world and how many characters each has: the fiefs'
    // villagers of a new world, the two armies of a battle. A loaded
    // world's are known once it is loaded.
    std::map<std::int32_t, std::int32_t> places;
    if (Choix.Mode == ChoixPartie::NouveauMonde) {
        for (const ChoixPartie::Fief& f : Choix.Fiefs) places[f.Equipe + 1] += std::max(0, f.Villageois);
    } else if (Choix.Mode == ChoixPartie::NouvelleBataille) {
        for (int a = 0; a < 2; ++a) places[a + 1] += std::max(0, Choix.Armees[a].Soldats);
    } else {
        return "";
    }
    ModSavPerso& sav = fenetre_.Principale().Programme().Jeu_Monde->SavPerso;
    std::vector<std::pair<std::string, std::int32_t>> camps;
    std::set<std::string> vus;
    for (const std::string& nom : Choix.Heros) {
        if (!vus.insert(EnMinuscules(nom)).second) continue;
        try {
            camps.emplace_back(nom, sav.Lire_Equipe(nom) + 1);
        } catch (const ErreurFichier&) {
            // the game's start tells a bad file and goes on without it
        }
    }
    // The heroes in the order the game places them: the first that finds
    // no room in its side stops the game, as it would once built.
    std::map<std::int32_t, std::int32_t> pris;
    for (const auto& [premier, camp] : camps) {
        const auto p = places.find(camp);
        const std::int32_t room = p == places.end() ? 0 : p->second;
        if (++pris[camp] <= room) continue;
        std::vector<std::string> noms;
        for (const auto& [nom, c] : camps)
            if (c == camp) noms.push_back(nom);
        std::string texte =
            "Il n'y a pas assez de place pour tous vos personnages dans l'équipe " + std::to_string(camp) + ".\n";
        if (p == places.end()) {
            std::vector<std::string> equipes;
            for (const auto& [c, n] : places) equipes.push_back(std::to_string(c));
            texte += (equipes.size() == 1 ? "Ce monde n'a que l'équipe " : "Ce monde n'a que les équipes ") +
                     ListeNomsCourte(equipes, equipes.size()) + " : choisissez une autre équipe sur la fiche de " +
                     ListeNomsCourte(noms) +
                     (Choix.Mode == ChoixPartie::NouveauMonde
                          ? ", ou donnez l'équipe " + std::to_string(camp) + " à un fief."
                          : ".");
        } else {
            texte += "L'équipe " + std::to_string(camp) + " a " + std::to_string(room) + " place" +
                     (room > 1 ? "s" : "") + " pour " + std::to_string(noms.size()) + " personnages (" +
                     ListeNomsCourte(noms) +
                     ") : " + (Choix.Mode == ChoixPartie::NouveauMonde ? "donnez-lui plus de villageois, ou " : "") +
                     "choisissez une autre équipe sur la fiche de certains d'entre eux.";
        }
        return texte;
    }
    return "";
}

// ---- The settings file ----

void PanneauPersonnages::Charger(ClsFicINI& ini) {
    ini.Section = "Personnages";
    Lecteur l(ini);
    MDIFrmMain& principale = fenetre_.Principale();
    principale.MenuPersonnageCompetencesAfficherToutes->setChecked(l.Etat("CompetencesAfficherToutes").value_or(0) !=
                                                                   0);
    const auto mode = l.Etat("CompetencesAffichage");
    principale.MenuPersonnageCompetencesAffichage_Click(mode && *mode >= 0 && *mode <= 2 ? *mode : 0);

    const auto fichiers = l.Etat("FichiersSelection");
    FichiersSelection = static_cast<std::int16_t>(fichiers && *fichiers >= 0 && *fichiers <= 1 ? *fichiers : 0);
    const auto competences = l.Etat("CompetencesSelection");
    CompetencesSelection =
        static_cast<std::int16_t>(competences && *competences >= 0 && *competences <= 2 ? *competences : 0);
    {
        const QSignalBlocker b1(TabStripFichiers), b2(TabStripCompBest);
        TabStripFichiers->setCurrentIndex(FichiersSelection);
        TabStripCompBest->setCurrentIndex(CompetencesSelection);
    }
    TabStripFichiers_Click();

    if (LstPerso->count() > 0) {
        // The heroes taking part and the one on the sheet, by their place
        // in the roster as it is now.
        ChoixIni::Listes listes;
        Listes(listes);
        ChoixPartie lus;
        const std::set<std::string> champs = ChoixIni::Lire(ini, listes, lus);
        {
            const QSignalBlocker b(LstPerso);
            for (int i = 0; i < LstPerso->count(); ++i)
                LstPerso->item(i)->setSelected(std::count(lus.Heros.begin(), lus.Heros.end(), listes.Heros[i]) > 0);
            const auto dernier = std::find(listes.Heros.begin(), listes.Heros.end(), lus.NomJoueur);
            const int courant =
                champs.count("NomJoueur") && dernier != listes.Heros.end() ? int(dernier - listes.Heros.begin()) : 0;
            // The current character always takes part.
            LstPerso->setCurrentRow(courant, QItemSelectionModel::NoUpdate);
            LstPerso->item(courant)->setSelected(true);
        }
        // The two players' heroes as they were, when they still fit.
        fenetre_.Duo->Charger(ini, listes);
        LstPerso_Click();
    }
    TabStripCompBest_Click();
}

void PanneauPersonnages::Decharger(ClsFicINI& ini, const EcrireCle& ecrire) {
    ini.Section = "Personnages";
    FichiersSelection = static_cast<std::int16_t>(std::max(0, TabStripFichiers->currentIndex()));
    CompetencesSelection = static_cast<std::int16_t>(std::max(0, TabStripCompBest->currentIndex()));
    ecrire("FichiersSelection", FichiersSelection);
    ecrire("CompetencesSelection", CompetencesSelection);
    MDIFrmMain& principale = fenetre_.Principale();
    ecrire("CompetencesAfficherToutes", principale.MenuPersonnageCompetencesAfficherToutes->isChecked() ? 1 : 0);
    ecrire("CompetencesAffichage", principale.CompetencesAffichage);
}

void PanneauPersonnages::Choix_Heros(ChoixPartie& c) const {
    for (int k = 0; k < LstPerso->count(); ++k)
        if (LstPerso->item(k)->isSelected()) c.Heros.push_back(LstPerso->item(k)->text().toStdString());
}

void PanneauPersonnages::Choix(ChoixPartie& c) const {
    Choix_Heros(c);
    c.NomJoueur = LblNom->text().toStdString();
    // The scripts on offer to the races that draw theirs: the list as the
    // player's sheet shows it, else the scripts folder as it is now.
    for (int k = 0; k < FileIA->count(); ++k) c.FichiersIA.push_back(FileIA->item(k)->text().toStdString());
    if (c.FichiersIA.empty()) c.FichiersIA = FichiersDossier(DossierFileIA);
}

std::string PanneauPersonnages::Nom_Courant() const {
    // The current hero is the one on the sheet: the list's cursor may rest
    // on a hero the player has just unticked.
    const int fiche = Ligne_Fiche() >= 0 ? Ligne_Fiche() : LstPerso->currentRow();
    return fiche >= 0 ? LstPerso->item(fiche)->text().toStdString() : std::string();
}

void PanneauPersonnages::Listes(ChoixIni::Listes& l) const {
    for (int i = 0; i < LstPerso->count(); ++i) l.Heros.push_back(LstPerso->item(i)->text().toStdString());
}
