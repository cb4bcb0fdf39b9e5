// The AI script editor built and wired: its file list, era and step panels,
// the step editing controls, and saving the scripts.
#include "windows/FrmEditeurIA.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "ai/ClsJeuIA2.h"
#include "ai/ModIA2.h"
#include "engine/ModMain.h"
#include "platform/CheminConfine.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/DossierJeu.h"
#include "platform/ModVisionneurs.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/qt/DialoguesQt.h"
#include "rules/ClsJeuParam.h"
#include "windows/LanceurQt.h"
#include "windows/VisionneurJeu.h"

namespace fs = std::filesystem;

namespace {

// Used as the window title and as the title of every question and error box.
const char* const Legende = "Editeur d'Intelligence Artificielle";
const char* const Avertissement =
    "Attention : toutes les modifications que vous ferez avec cet éditeur pourra occasionner un mauvais "
    "fonctionnement du programme. Il est déconseillé de modifier les IAs déjà éxistantes. Si vous voulez ajouter "
    "une nouvelle IA, référez-vous au manuel dans le menu \"?\" avant de commencer. En cas de problème, supprimez "
    "les IAs que vous aurez ajouté.";
const char* const TexteModePacifiste = "Changer Mode --> Pacifiste";
const char* const TexteModeCombatif = "Changer Mode --> Combatif";

// The first four presets set slider 0 and the last four set slider 1 (Quantite_Predefinie picks
// the slider by k >= 4). Each button's text is parsed back as its value.
const char* const Presets[8] = {"1", "5", "10", "20", "4000", "2000", "1000", "250"};
// Slider 0 holds resources and items, slider 1 money.
constexpr int MaxQuantite[2] = {20, 4000};

// Preview cells: item icons are 32 x 32; 17 cells per row.
constexpr int CelluleLargeur = 34, CelluleHauteur = 34, CellulesParLigne = 17;

// Turns the std::string names from the rules and scripts into QString.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A description or a comment is one line of the script file: a line break
// typed or pasted in would cut the file. Control characters become blanks,
// in the field too, its cursor left where it was.
std::string RamenerAUneLigne(QLineEdit* champ, const QString& texte) {
    // Example: a pasted "a\nb" becomes "a b". The field is rewritten with its signals blocked, so
    // textChanged does not re-enter this function. The cursor position is saved and restored
    // because setText moves it to the end.
    QString s = texte;
    for (QChar& c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    if (s != texte) {
        const QSignalBlocker b(champ);
        const int curseur = champ->cursorPosition();
        champ->setText(s);
        champ->setCursorPosition(curseur);
    }
    return s.toStdString();
}

// A control under the name the tests find it by: "Nom", or "Nom_i" for
// control i of a row.
template <typename Controle>
Controle* Nomme(Controle* c, const char* nom, int i = -1) {
    // Example: Nomme(b, "CmdDeplacer", 1) names b "CmdDeplacer_1". A negative i keeps the plain
    // name.
    c->setObjectName(i < 0 ? QString(nom) : QString("%1_%2").arg(nom).arg(i));
    return c;
}

QPushButton* Bouton(const char* texte, const char* nom, QWidget* parent) {
    return Nomme(new QPushButton(texte, parent), nom);
}

// True for any entry at the path, including a dangling link, because symlink_status does not
// follow links. Any error while reading the status counts as absent.
bool Existe(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

}  // namespace

// Delegates to the main constructor, taking the script library, the rules and the game folder from
// ModMain.
FrmEditeurIA::FrmEditeurIA(ModMain& Main, QWidget* Parent, Dialogues* Questions, LanceurExterne* Lanceur,
                           AvertisseurErreur* Avertisseur)
    : FrmEditeurIA(Main.IA2, Main.Parametres, Main.Dossier, Parent, Questions, Lanceur, Avertisseur) {}

FrmEditeurIA::FrmEditeurIA(ModIA2& IA2_, const ClsJeuParam& Parametres_, DossierJeu& Dossier_, QWidget* Parent,
                           Dialogues* Questions, LanceurExterne* Lanceur, AvertisseurErreur* Avertisseur)
    : QMainWindow(Parent), IA2(IA2_), Parametres(Parametres_), Dossier(Dossier_) {
    // Each collaborator the caller does not supply is created here and owned by the window. The
    // raw pointers used everywhere else point either to the caller's object or to this owned one.
    if (!Questions) questionsPropres_ = std::make_unique<DialoguesQt>(this);
    if (!Lanceur) lanceurPropre_ = std::make_unique<LanceurJeu>();
    if (!Avertisseur) avertisseurPropre_ = std::make_unique<AvertisseurQt>();
    Questions_ = Questions ? Questions : questionsPropres_.get();
    Lanceur_ = Lanceur ? Lanceur : &lanceurPropre_->Lanceur();
    Avertisseur_ = Avertisseur ? Avertisseur : avertisseurPropre_.get();

    setObjectName("FrmEditeurIA");
    setWindowTitle(Legende);
    setAttribute(Qt::WA_DeleteOnClose);
    // The order is required. Connecter connects both controls and menu actions, so both must exist
    // first. Charger comes last because it refreshes the states of menu entries and buttons.
    Construire_Controles();
    Construire_Menus();
    Connecter();
    Charger();
}

FrmEditeurIA::~FrmEditeurIA() = default;

// The callback returns the names of the heroes that follow a given script file. Supprimer_IA names
// them in its confirmation; while the callback is unset, no heroes are named.
void FrmEditeurIA::Definir_Utilisateurs(std::function<std::vector<std::string>(const std::string&)> Heros) {
    Utilisateurs_ = std::move(Heros);
}

// The about entry is enabled only while a callback is set, so passing an empty function disables
// it again.
void FrmEditeurIA::Definir_APropos(std::function<void()> Ouvrir) {
    APropos_ = std::move(Ouvrir);
    MenuAideAPropos->setEnabled(static_cast<bool>(APropos_));
}

// ---- Construction ----

void FrmEditeurIA::Construire_Controles() {
    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    auto* grille = new QGridLayout(centre);
    // Layout: the file list fills column 0 over rows 0 to 2, and the era header fills row 0 over
    // columns 1 to 3. Rows 1 and 2 hold the steps, the categories and the designation/quantity
    // column. The preview is row 3 and the warning row 4; row 1 takes all extra height.
    grille->addWidget(Construire_Panneau_Fichiers(centre), 0, 0, 3, 1);
    grille->addLayout(Construire_Panneau_Epoque(centre), 0, 1, 1, 3);
    grille->addWidget(Construire_Panneau_Etapes(centre), 1, 1, 2, 1);
    grille->addWidget(Construire_Panneau_Categories(centre), 1, 2, 2, 1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(Construire_Panneau_Designation(centre), 1);
    droite->addWidget(Construire_Panneau_Quantite(centre));
    grille->addLayout(droite, 1, 3, 2, 1);
    grille->addWidget(Construire_Panneau_Apercu(centre), 3, 0, 1, 4);

    auto* attention = Nomme(new QLabel(Avertissement, centre), "LblAvertissement");
    attention->setWordWrap(true);
    grille->addWidget(attention, 4, 0, 1, 4);
    grille->setRowStretch(1, 1);
    // Panes that come and go with the step's category keep their place,
    // so that the window does not jump from one step to the next.
    for (QWidget* w : {static_cast<QWidget*>(FrameDesignation), static_cast<QWidget*>(FrameQuantite)}) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    FrameDesignation->setMinimumWidth(260);
    resize(980, 640);
}

QGroupBox* FrmEditeurIA::Construire_Panneau_Fichiers(QWidget* centre) {
    auto* cadre = new QGroupBox("Fichiers IAs", centre);
    auto* vf = new QVBoxLayout(cadre);
    FileIAs = Nomme(new QListWidget(cadre), "FileIAs");
    FileIAs->setContextMenuPolicy(Qt::CustomContextMenu);
    vf->addWidget(FileIAs);
    auto* boutons = new QGridLayout;
    CmdNouveau = Bouton("Nouveau", "CmdNouveau", cadre);
    CmdDuppliquer = Bouton("Duppliquer", "CmdDuppliquer", cadre);
    CmdRenommer = Bouton("Renommer", "CmdRenommer", cadre);
    CmsSupprimerIA = Bouton("Supprimer", "CmsSupprimerIA", cadre);
    boutons->addWidget(CmdNouveau, 0, 0);
    boutons->addWidget(CmdDuppliquer, 0, 1);
    boutons->addWidget(CmdRenommer, 1, 0);
    boutons->addWidget(CmsSupprimerIA, 1, 1);
    vf->addLayout(boutons);
    // The file pane has a fixed width, so the extra width goes to the editing panes.
    cadre->setFixedWidth(180);
    return cadre;
}

QVBoxLayout* FrmEditeurIA::Construire_Panneau_Epoque(QWidget* centre) {
    auto* haut = new QVBoxLayout;
    haut->addWidget(new QLabel("Commentaire général :", centre));
    TxtDescription = Nomme(new QLineEdit(centre), "TxtDescription");
    haut->addWidget(TxtDescription);
    FrameEpoque = Nomme(new QGroupBox("Epoque", centre), "FrameEpoque");
    auto* ge = new QGridLayout(FrameEpoque);
    ge->addWidget(new QLabel("Changer :", FrameEpoque), 0, 0);
    SliderEpoque = Nomme(new QSlider(Qt::Horizontal, FrameEpoque), "SliderEpoque");
    SliderEpoque->setTickPosition(QSlider::TicksBelow);
    // A page step of 1 makes a click on the slider's track move by a single era.
    SliderEpoque->setPageStep(1);
    ge->addWidget(SliderEpoque, 0, 1);
    LblEpoque = Nomme(new QLabel(FrameEpoque), "LblEpoque");
    LblEpoque->setMinimumWidth(120);
    ge->addWidget(LblEpoque, 0, 2);
    TxtCommentaire = Nomme(new QLineEdit(FrameEpoque), "TxtCommentaire");
    ge->addWidget(TxtCommentaire, 1, 0, 1, 3);
    haut->addWidget(FrameEpoque);
    return haut;
}

QGroupBox* FrmEditeurIA::Construire_Panneau_Etapes(QWidget* centre) {
    FrameActions = Nomme(new QGroupBox("Liste des actions de l'époque", centre), "FrameActions");
    auto* ga = new QGridLayout(FrameActions);
    LstActions = Nomme(new QListWidget(FrameActions), "LstActions");
    LstActions->setContextMenuPolicy(Qt::CustomContextMenu);
    LstActions->setMinimumWidth(200);
    ga->addWidget(LstActions, 0, 0, 4, 1);
    // Button 0 moves the step up and button 1 moves it down; the same index is passed to
    // Deplacer_Etape as its direction.
    for (int s = 0; s < 2; ++s) {
        CmdDeplacer[s] = Nomme(new QToolButton(FrameActions), "CmdDeplacer", s);
        CmdDeplacer[s]->setArrowType(s == 0 ? Qt::UpArrow : Qt::DownArrow);
        CmdDeplacer[s]->setToolTip(s == 0 ? "Précédent" : "Suivant");
        ga->addWidget(CmdDeplacer[s], s, 1);
    }
    auto* boutons = new QHBoxLayout;
    CmdInserer = Bouton("Ajouter", "CmdInserer", FrameActions);
    CmdSupprimer = Bouton("Supprimer", "CmdSupprimer", FrameActions);
    boutons->addWidget(CmdInserer);
    boutons->addWidget(CmdSupprimer);
    ga->addLayout(boutons, 4, 0, 1, 2);
    return FrameActions;
}

QGroupBox* FrmEditeurIA::Construire_Panneau_Categories(QWidget* centre) {
    FrameCategories = Nomme(new QGroupBox(centre), "FrameCategories");
    auto* vc = new QVBoxLayout(FrameCategories);
    GroupeOptions = new QButtonGroup(this);
    // Each TableEtapes entry gets one radio button, stored at the index of its GenreEtape and
    // added to the group under that same id. idToggled therefore hands Choisir_Categorie the step
    // kind directly.
    for (const DescriptionEtape& d : TableEtapes) {
        const int i = static_cast<int>(d.Genre);
        OptionAction[static_cast<std::size_t>(i)] =
            Nomme(new QRadioButton(Q(std::string(d.Bouton)), FrameCategories), "OptionAction", i);
        GroupeOptions->addButton(OptionAction[static_cast<std::size_t>(i)], i);
        vc->addWidget(OptionAction[static_cast<std::size_t>(i)]);
    }
    vc->addStretch();
    return FrameCategories;
}

QGroupBox* FrmEditeurIA::Construire_Panneau_Designation(QWidget* centre) {
    FrameDesignation = Nomme(new QGroupBox("Désignation", centre), "FrameDesignation");
    auto* vd = new QVBoxLayout(FrameDesignation);
    // List 0 serves resources, buildings and modes, and list 1 serves items. Remplir_Valeurs shows
    // one of them at a time.
    for (int l = 0; l < 2; ++l) {
        LstValeur[l] = Nomme(new QListWidget(FrameDesignation), "LstValeur", l);
        LstValeur[l]->setMinimumWidth(240);
        vd->addWidget(LstValeur[l]);
    }
    return FrameDesignation;
}

QGroupBox* FrmEditeurIA::Construire_Panneau_Quantite(QWidget* centre) {
    FrameQuantite = Nomme(new QGroupBox("Quantité", centre), "FrameQuantite");
    auto* gq = new QGridLayout(FrameQuantite);
    for (int s = 0; s < 2; ++s) {
        SliderQuantite[s] = Nomme(new QSlider(Qt::Horizontal, FrameQuantite), "SliderQuantite", s);
        // Ranges come from MaxQuantite: 0 to 20 for slider 0 and 0 to 4000 for slider 1.
        SliderQuantite[s]->setRange(0, MaxQuantite[s]);
        SliderQuantite[s]->setSingleStep(1);
        SliderQuantite[s]->setPageStep(5);
        // Only one slider is shown at a time: both take the same row.
        gq->addWidget(SliderQuantite[s], 0, 0, 1, 4);
    }
    LblQuantite = Nomme(new QLabel(FrameQuantite), "LblQuantite");
    LblQuantite->setMinimumWidth(48);
    LblQuantite->setAlignment(Qt::AlignCenter);
    gq->addWidget(LblQuantite, 0, 4);
    for (int s = 0; s < 2; ++s) {
        // "+" is button 0 and adds 1; "-" is button 1 and subtracts 1 (see Connecter).
        CmdModifierQuantite[s] = Nomme(new QPushButton(s == 0 ? "+" : "-", FrameQuantite), "CmdModifierQuantite", s);
        CmdModifierQuantite[s]->setMaximumWidth(40);
        gq->addWidget(CmdModifierQuantite[s], 0, 5 + s);
    }
    for (int k = 0; k < 8; ++k) {
        CmdQuantite[k] = Nomme(new QPushButton(Presets[k], FrameQuantite), "CmdQuantite", k);
        CmdQuantite[k]->setMinimumWidth(44);
        // The Ignored horizontal policy lets the four preset buttons of a row share its width
        // instead of pushing the pane wider.
        CmdQuantite[k]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Each set of presets takes the same row: only one set is shown.
        gq->addWidget(CmdQuantite[k], 1, k % 4);
    }
    return FrameQuantite;
}

// Preview of the equipment, era by era: cell k lies right of cell k - 1,
// and cell 17 starts a second row.
QGroupBox* FrmEditeurIA::Construire_Panneau_Apercu(QWidget* centre) {
    auto* cadre = new QGroupBox("Aperçu de l'équipement selon les époques :", centre);
    auto* va = new QVBoxLayout(cadre);
    auto* zone = new QWidget(cadre);
    // Two rows of 17 cells, each 34 pixels square, make a zone of 578 by 68 pixels.
    zone->setFixedSize(CellulesParLigne * CelluleLargeur, 2 * CelluleHauteur);
    for (int k = 0; k < NombreCellules; ++k) {
        // Example: cell 20 lies at x = (20 % 17) * 34 = 102 and y = (20 / 17) * 34 = 34.
        const int x = (k % CellulesParLigne) * CelluleLargeur, y = (k / CellulesParLigne) * CelluleHauteur;
        // An image label and a text label share each cell. Both start hidden, and Afficher_Apercu
        // shows whichever the cell holds.
        ImgApercu[k] = Nomme(new QLabel(zone), "ImgApercu", k);
        ImgApercu[k]->setGeometry(x, y, CelluleLargeur, CelluleHauteur);
        ImgApercu[k]->setAlignment(Qt::AlignCenter);
        LblApercu[k] = Nomme(new QLabel(zone), "LblApercu", k);
        LblApercu[k]->setGeometry(x, y, CelluleLargeur, CelluleHauteur);
        LblApercu[k]->setAlignment(Qt::AlignCenter);
        ImgApercu[k]->hide();
        LblApercu[k]->hide();
    }
    va->addWidget(zone);
    cadre->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return cadre;
}

void FrmEditeurIA::Construire_Menus() {
    // Adds a menu entry and gives it the object name the tests look it up by.
    auto action = [this](QMenu* menu, const char* texte, const char* nom) {
        QAction* a = menu->addAction(texte);
        a->setObjectName(nom);
        return a;
    };
    MenuFichier = menuBar()->addMenu("&Fichiers IAs");
    MenuFichier->setObjectName("MenuFichier");
    MenuFichierNouveau = action(MenuFichier, "&Nouveau", "MenuFichierNouveau");
    MenuFichierDuppliquer = action(MenuFichier, "&Duppliquer", "MenuFichierDuppliquer");
    MenuFichierRenommer = action(MenuFichier, "&Renommer", "MenuFichierRenommer");
    MenuFichierEnregistrer = action(MenuFichier, "&Enregistrer", "MenuFichierEnregistrer");
    MenuFichierSupprimer = action(MenuFichier, "&Supprimer", "MenuFichierSupprimer");
    MenuFichier->addSeparator();
    MenuFichierQuitter = action(MenuFichier, "&Quitter", "MenuFichierQuitter");

    MenuActions = menuBar()->addMenu("&Actions");
    MenuActions->setObjectName("MenuActions");
    MenuActionEpoque = MenuActions->addMenu("&Epoque");
    MenuActionEpoque->setObjectName("MenuActionEpoque");
    MenuActionEpoqueChanger[0] = action(MenuActionEpoque, "&Précédente", "MenuActionEpoqueChanger_0");
    MenuActionEpoqueChanger[1] = action(MenuActionEpoque, "&Suivante", "MenuActionEpoqueChanger_1");
    MenuActions->addSeparator();
    MenuActionsPrecedent = action(MenuActions, "&Précédent", "MenuActionsPrecedent");
    MenuActionsSuivant = action(MenuActions, "&Suivant", "MenuActionsSuivant");
    MenuActions->addSeparator();
    MenuActionInserer = action(MenuActions, "&Ajouter", "MenuActionInserer");
    MenuActionsSupprimer = action(MenuActions, "S&upprimer", "MenuActionsSupprimer");

    MenuAide = menuBar()->addMenu("&?");
    MenuAide->setObjectName("MenuAide");
    MenuAideManuel = action(MenuAide, "&Manuel", "MenuAideManuel");
    MenuAide->addSeparator();
    MenuAideAPropos = action(MenuAide, "&A propos", "MenuAideAPropos");
    // Stays disabled until Definir_APropos supplies a callback.
    MenuAideAPropos->setEnabled(false);
}

void FrmEditeurIA::Connecter() {
    // The player's changes reach the editor through these signals. Code that sets rows or values
    // itself blocks the signals and calls the display method directly, so each refresh runs
    // exactly once.
    connect(FileIAs, &QListWidget::currentRowChanged, this, [this] { Afficher_Script(); });
    connect(LstActions, &QListWidget::currentRowChanged, this, [this] { Afficher_Edition_Etape(); });
    connect(SliderEpoque, &QSlider::valueChanged, this, [this] { Epoque_Changee(); });
    for (int s = 0; s < 2; ++s) {
        // Entry 0 goes back one era and entry 1 goes forward one.
        connect(MenuActionEpoqueChanger[s], &QAction::triggered, this, [this, s] { Changer_Epoque(s == 0 ? -1 : 1); });
        // When the player moves a slider, the call is forced, so the new quantity is stored even
        // if the old one lay beyond the slider's range.
        connect(SliderQuantite[s], &QSlider::valueChanged, this, [this, s] { Quantite_Changee(s, true); });
        connect(CmdModifierQuantite[s], &QPushButton::clicked, this, [this, s] { Modifier_Quantite(s == 0 ? 1 : -1); });
        connect(CmdDeplacer[s], &QToolButton::clicked, this, [this, s] { Deplacer_Etape(s); });
        connect(LstValeur[s], &QListWidget::currentRowChanged, this, [this, s] { Choisir_Valeur(s); });
    }
    connect(TxtDescription, &QLineEdit::textChanged, this, &FrmEditeurIA::Description_Changee);
    connect(TxtCommentaire, &QLineEdit::textChanged, this, &FrmEditeurIA::Commentaire_Changee);
    // idToggled fires both for the button that gets unchecked and for the one that gets checked.
    // Only the checked one changes the category.
    connect(GroupeOptions, &QButtonGroup::idToggled, this, [this](int id, bool coche) {
        if (coche) Choisir_Categorie(id);
    });
    for (int k = 0; k < 8; ++k)
        connect(CmdQuantite[k], &QPushButton::clicked, this, [this, k] { Quantite_Predefinie(k); });
    connect(MenuActionsPrecedent, &QAction::triggered, this, [this] { Deplacer_Etape(0); });
    connect(MenuActionsSuivant, &QAction::triggered, this, [this] { Deplacer_Etape(1); });
    connect(CmdInserer, &QPushButton::clicked, this, &FrmEditeurIA::Ajouter_Etape);
    connect(MenuActionInserer, &QAction::triggered, this, &FrmEditeurIA::Ajouter_Etape);
    connect(CmdSupprimer, &QPushButton::clicked, this, &FrmEditeurIA::Supprimer_Etape);
    connect(MenuActionsSupprimer, &QAction::triggered, this, &FrmEditeurIA::Supprimer_Etape);
    connect(CmdNouveau, &QPushButton::clicked, this, &FrmEditeurIA::Nouvelle_IA);
    connect(MenuFichierNouveau, &QAction::triggered, this, &FrmEditeurIA::Nouvelle_IA);
    connect(CmdDuppliquer, &QPushButton::clicked, this, &FrmEditeurIA::Dupliquer_IA);
    connect(MenuFichierDuppliquer, &QAction::triggered, this, &FrmEditeurIA::Dupliquer_IA);
    connect(CmdRenommer, &QPushButton::clicked, this, &FrmEditeurIA::Renommer_IA);
    connect(MenuFichierRenommer, &QAction::triggered, this, &FrmEditeurIA::Renommer_IA);
    connect(CmsSupprimerIA, &QPushButton::clicked, this, &FrmEditeurIA::Supprimer_IA);
    connect(MenuFichierSupprimer, &QAction::triggered, this, &FrmEditeurIA::Supprimer_IA);
    connect(MenuFichierEnregistrer, &QAction::triggered, this, [this] { Enregistrer(); });
    // Quitter closes the window, so the close goes through closeEvent and its save question.
    connect(MenuFichierQuitter, &QAction::triggered, this, &QWidget::close);
    connect(MenuAideManuel, &QAction::triggered, this, &FrmEditeurIA::Ouvrir_Manuel);
    connect(MenuAideAPropos, &QAction::triggered, this, [this] {
        if (APropos_) APropos_();
    });
    // The right-click menus are the menu bar's own Files and Actions menus, shown at the cursor in
    // screen coordinates.
    connect(FileIAs, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuFichier->popup(FileIAs->viewport()->mapToGlobal(p)); });
    connect(LstActions, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuActions->popup(LstActions->viewport()->mapToGlobal(p)); });
}

// ---- Load and close ----

void FrmEditeurIA::Charger() {
    // The file list is filled first, because its current row picks the script. The era slider then
    // spans the rules' era count, with a range of at least 0 to 0 when there are no eras.
    // Epoque_Changee is called by hand because the slider's signal was blocked.
    Rafraichir_Liste_Fichiers();
    {
        const QSignalBlocker b(SliderEpoque);
        SliderEpoque->setRange(0, std::max<int>(Parametres.NombreEpoques - 1, 0));
        SliderEpoque->setValue(0);
    }
    Epoque_Changee();
}

void FrmEditeurIA::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window is centred on its parent's window only on its first show; later shows keep
    // wherever the player moved it.
    if (centree_ || !parentWidget()) return;
    centree_ = true;
    const QRect p = parentWidget()->window()->frameGeometry();
    move(p.left() + (p.width() - frameGeometry().width()) / 2, p.top() + (p.height() - frameGeometry().height()) / 2);
}

void FrmEditeurIA::closeEvent(QCloseEvent* event) {
    // After a close has gone through once, later close events pass without asking again.
    if (fermee_) {
        event->accept();
        return;
    }
    if (Modifie_) {
        // Cancelled, the window stays open with its edits: a question the
        // player did not answer (a network game that starts closes it) must
        // not throw them away.
        const Dialogues::Reponse r =
            Questions_->QuestionAnnulable("Voulez vous Enregistrer les modifications avant de quitter ?", Legende);
        // Files that could not be written: reloading now would lose the
        // edits, so the window stays open.
        if (r == Dialogues::Reponse::Annuler || (r == Dialogues::Reponse::Oui && !Enregistrer())) {
            event->ignore();
            return;
        }
    }
    fermee_ = true;
    // Closing reloads every script from disk, which drops edits the player declined to save.
    // ScriptsModifies is emitted before Fermee so listeners see the reloaded library.
    IA2.Charger_IAs();
    emit ScriptsModifies();
    emit Fermee();
    event->accept();
}

// ---- Script, era and steps ----

ClsJeuIA2* FrmEditeurIA::Script() {
    // Returns null when no file is selected, when the index lies past the library, or when the
    // script has no eras. Every editing method returns early on null.
    if (NoIA_ < 0 || static_cast<std::size_t>(NoIA_) >= IA2.AIs.size()) return nullptr;
    ClsJeuIA2& s = IA2.AIs[static_cast<std::size_t>(NoIA_)];
    return s.NombreEpoques() > 0 ? &s : nullptr;
}

// The current era is the slider's value. The current step is the list's current row, which is -1
// when no row is selected.
std::int32_t FrmEditeurIA::Age() const { return SliderEpoque->value(); }

std::int32_t FrmEditeurIA::EtapeChoisie() const { return LstActions->currentRow(); }

std::string FrmEditeurIA::FichierChoisi() const {
    const QListWidgetItem* it = FileIAs->currentItem();
    // Empty when no file is selected; callers treat an empty name as no file.
    return it ? it->text().toStdString() : std::string();
}

void FrmEditeurIA::Afficher_Script() {
    // Only a root script is the file's: a sub-folder script of the same
    // name is never saved, and a file that did not load has no script at
    // all, so nothing may be edited in its place.
    const std::string nom = FichierChoisi();
    // Cleared before the search, so a file without a matching root script leaves NoIA_ at -1 and
    // Script() returns null.
    NoIA_ = -1;
    for (std::size_t i = 0; i < IA2.AIs.size(); ++i)
        if (IA2.AIs[i].EstJoueur && !nom.empty() && IA2.AIs[i].NomFichier == nom) {
            NoIA_ = static_cast<std::int32_t>(i);
            break;
        }
    {
        const QSignalBlocker b(TxtDescription);
        const ClsJeuIA2* s = Script();
        TxtDescription->setText(s ? Q(s->Description) : QString());
        // A file that did not load says why, as the start-up box did: the
        // file, the line and the fault (the whole message in the tooltip).
        QString raison;
        // A file that failed to load shows its error from ErreursScripts, or a generic sentence
        // when no error was kept. The placeholder has one line, so line breaks become spaces
        // there, while the tooltip keeps them.
        if (!s && !nom.empty()) {
            const auto e = IA2.ErreursScripts.find(nom);
            raison = e != IA2.ErreursScripts.end() ? Q(e->second) : QString("Ce fichier n'a pas pu être chargé.");
        }
        TxtDescription->setPlaceholderText(QString(raison).replace('\n', ' '));
        TxtDescription->setToolTip(raison);
    }
    Afficher_Etapes();
}

void FrmEditeurIA::Epoque_Changee() {
    // The era name comes from the rules by index, then the era's steps are shown again.
    LblEpoque->setText(Q(Parametres.Epoque_Nom(Age())));
    Afficher_Etapes();
}

void FrmEditeurIA::Changer_Epoque(int Sens) {
    const int v = Age() + Sens;
    // Going past the first or last era does nothing. Changes made from the menu bypass the
    // slider's signal and refresh once by hand.
    if (v < SliderEpoque->minimum() || v > SliderEpoque->maximum()) return;
    {
        const QSignalBlocker b(SliderEpoque);
        SliderEpoque->setValue(v);
    }
    Epoque_Changee();
}

void FrmEditeurIA::Afficher_Etapes() {
    ClsJeuIA2* s = Script();
    {
        // Rows are added empty with signals blocked and filled by Afficher_Texte_Etape only once
        // they all exist. An empty era still redraws the preview here; otherwise each row's
        // filling redraws it.
        const QSignalBlocker b1(LstActions), b2(TxtCommentaire);
        LstActions->clear();
        TxtCommentaire->setText(s ? Q(s->Definir_Commentaire(Age())) : QString());
        const std::int32_t n = s ? s->Definir_NombreEtapes(Age()) : 0;
        for (std::int32_t j = 0; j < n; ++j) LstActions->addItem(QString());
    }
    const std::int32_t n = LstActions->count();
    for (std::int32_t j = 0; j < n; ++j) Afficher_Texte_Etape(j);
    if (n == 0) Afficher_Apercu();
    // Selects the first step, or none when the era is empty; Selectionner_Etape then refreshes the
    // editing panes.
    Selectionner_Etape(n > 0 ? 0 : -1);
}

void FrmEditeurIA::Selectionner_Etape(std::int32_t j) {
    {
        const QSignalBlocker b(LstActions);
        LstActions->setCurrentRow(j);
    }
    Afficher_Edition_Etape();
}

void FrmEditeurIA::Afficher_Texte_Etape(std::int32_t j) {
    ClsJeuIA2* s = Script();
    QListWidgetItem* ligne = LstActions->item(j);
    // A missing script or a row number outside the list changes nothing.
    if (!s || !ligne) return;
    const std::int32_t a = Age();
    // v is a local copy. For a money step it may be reset below and written back into the script.
    std::int16_t v = s->Definir_Valeur(a, j);
    const std::string q = std::to_string(s->Definir_Quantite(a, j));
    // A step of a number no kind bears, or a mode the game does not know,
    // keeps the line it had.
    std::string texte;
    bool ecrire = true;
    const GenreEtape c = s->Definir_Categorie(a, j);
    switch (c) {
    // Example: a resource step with quantity 5 reads "Collecter 5 " followed by that resource's
    // name from the rules.
    case GenreEtape::Ressource: texte = "Collecter " + q + " " + Parametres.Ressources_Nom(v); break;
    case GenreEtape::Batiment: texte = "Construire " + Parametres.Batiment_Nom(v); break;
    case GenreEtape::Objet: texte = "Equiper " + q + " " + Parametres.Objet_Nom(v); break;
    // The steps that name nothing show their word.
    case GenreEtape::Travailler:
    case GenreEtape::Patrouiller:
    case GenreEtape::AttaquerEnnemi:
    case GenreEtape::AttaquerDonjon: texte = std::string(Description_Etape(c)->Mot); break;
    case GenreEtape::ChangerMode:
        // A mode value that is neither of the two known modes leaves the row's text as it was.
        if (v == ClsJeuIA2::ModePacifiste) texte = TexteModePacifiste;
        else if (v == ClsJeuIA2::ModeCombatif) texte = TexteModeCombatif;
        else ecrire = false;
        break;
    case GenreEtape::GagnerArgent:
        // A building type the rules do not have becomes the first one.
        if (v < 0 || v > Parametres.NombreTypeBatiments - 1) {
            v = 0;
            s->Definir_Valeur(a, j, v);
            Modifie_ = true;
        }
        texte = "Gagner " + q + " argent (" + Parametres.Batiment_Metier(v, false) + ")";
        break;
    }
    // Genre_Connu filters out kinds missing from the table. For those, as for an unknown mode, the
    // row keeps its old text.
    if (ecrire && Genre_Connu(c)) ligne->setText(Q(texte));
    // Each row refresh redraws the whole preview, so a change of equipment shows at once.
    Afficher_Apercu();
}

void FrmEditeurIA::Afficher_Edition_Etape() {
    ClsJeuIA2* s = Script();
    const std::int32_t j = EtapeChoisie();
    const std::int32_t a = Age();
    // etape is true only when a script is loaded and the current row is one of the era's steps.
    // Otherwise the panes show no category, a quantity of 0 and no list.
    const bool etape = s && j >= 0 && j < s->Definir_NombreEtapes(a);
    const DescriptionEtape* d = etape ? Description_Etape(s->Definir_Categorie(a, j)) : nullptr;
    const std::int16_t v = etape ? s->Definir_Valeur(a, j) : 0;
    const std::int16_t q = etape ? s->Definir_Quantite(a, j) : 0;

    Afficher_Categorie(d);
    Afficher_Quantite(q);
    const auto [liste, choisie] = Remplir_Valeurs(d, v, a);
    Afficher_Panneaux(d);

    const std::int32_t n = s ? s->Definir_NombreEtapes(a) : 0;
    CmdDeplacer[0]->setEnabled(etape && j > 0);
    // Up is enabled on every step except the first, and down on every step except the last.
    CmdDeplacer[1]->setEnabled(etape && j < n - 1);
    // Must follow the enabling of the move buttons, because the menu entries copy their states.
    Mettre_A_Jour_Etats();

    // Selecting a line is a choice of value: a building or mode beyond the
    // list becomes the first line's.
    if (choisie >= 0) Choisir_Valeur(liste);
}

void FrmEditeurIA::Afficher_Categorie(const DescriptionEtape* d) {
    const QSignalBlocker b(GroupeOptions);
    // An exclusive group keeps one button checked: lift that rule to
    // show a step of a category the editor has no button for.
    GroupeOptions->setExclusive(false);
    for (const DescriptionEtape& e : TableEtapes) {
        QRadioButton* bouton = OptionAction[static_cast<std::size_t>(e.Genre)];
        const QSignalBlocker bi(bouton);
        // When d is null (no step, or a kind with no table entry), every button ends up unchecked.
        bouton->setChecked(&e == d);
    }
    // Exclusivity is restored so that a click by the player still unchecks the other buttons.
    GroupeOptions->setExclusive(true);
}

void FrmEditeurIA::Afficher_Quantite(std::int16_t q) {
    // The sliders show the quantity within their range; the step keeps its
    // own value until the player changes it.
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker b(SliderQuantite[i]);
        // Example: a stored quantity of 50 puts slider 0 at 20 and slider 1 at 50, while the label
        // shows the true 50.
        SliderQuantite[i]->setValue(std::clamp<int>(q, 0, MaxQuantite[i]));
    }
    LblQuantite->setText(QString::number(q));
}

std::pair<int, int> FrmEditeurIA::Remplir_Valeurs(const DescriptionEtape* d, std::int16_t v, std::int32_t a) {
    // liste is the list to show (0 or 1), and choisie is its selected row, or -1 for none.
    int liste = 0, choisie = -1;
    const QSignalBlocker b0(LstValeur[0]), b1(LstValeur[1]);
    LstValeur[0]->clear();
    LstValeur[1]->clear();
    // The steps that name nothing, or no step, have no list.
    switch (d ? d->Genre : static_cast<GenreEtape>(-1)) {
    case GenreEtape::Ressource:
        for (std::int32_t i = 0; i < Parametres.NombreRessources; ++i)
            if (Parametres.Ressources_Epoque(i) <= a) LstValeur[0]->addItem(Q(Parametres.Ressources_Nom(i)));
        for (int l = 0; l < LstValeur[0]->count() && choisie < 0; ++l)
            if (LstValeur[0]->item(l)->text() == Q(Parametres.Ressources_Nom(v))) choisie = l;
        break;
    case GenreEtape::Batiment:
        Lister_Batiments(a, false);
        // Buildings are listed from type 0, so a row number equals the value. A value outside the
        // list selects row 0, which Afficher_Edition_Etape then writes into the step.
        if (LstValeur[0]->count() > 0) choisie = v >= 0 && v < LstValeur[0]->count() ? v : 0;
        break;
    case GenreEtape::Objet:
        liste = 1;
        for (std::int32_t i = 0; i < std::max<std::int32_t>(Parametres.NombreTypesObjets, 0); ++i) {
            const std::int16_t e = Parametres.Objet_Epoque(i);
            // Items of the next era are listed too (e <= a + 1). An item with a negative era is
            // never listed.
            if (e >= 0 && e <= a + 1) LstValeur[1]->addItem(Q(Parametres.Objet_Nom(i)));
        }
        for (int l = 0; l < LstValeur[1]->count() && choisie < 0; ++l)
            if (LstValeur[1]->item(l)->text() == Q(Parametres.Objet_Nom(v))) choisie = l;
        break;
    case GenreEtape::ChangerMode:
        LstValeur[0]->addItem(TexteModePacifiste);
        LstValeur[0]->addItem(TexteModeCombatif);
        // Rows 0 and 1 stand for mode values 0 and 1. Any other value selects row 0.
        choisie = v >= 0 && v < 2 ? v : 0;
        break;
    case GenreEtape::GagnerArgent:
        Lister_Batiments(a, true);
        // A value beyond the listed buildings selects no row.
        if (v >= 0 && v < LstValeur[0]->count()) choisie = v;
        break;
    case GenreEtape::Travailler:
    case GenreEtape::Patrouiller:
    case GenreEtape::AttaquerEnnemi:
    case GenreEtape::AttaquerDonjon: break;
    }
    LstValeur[0]->setVisible(liste == 0);
    LstValeur[1]->setVisible(liste == 1);
    // A row of -1 clears the selection.
    LstValeur[liste]->setCurrentRow(choisie);
    if (choisie >= 0) LstValeur[liste]->scrollToItem(LstValeur[liste]->item(choisie));
    return {liste, choisie};
}

void FrmEditeurIA::Lister_Batiments(std::int32_t a, bool Metier) {
    for (std::int32_t i = 0; i < Parametres.NombreTypeBatiments; ++i) {
        // The building types are listed era by era: the first type of a
        // later era ends the list.
        if (Parametres.Batiment_NoEpoque(i) > a + 1) break;
        std::string ligne;
        if (Metier) {
            // Money steps show the building's trade followed by its name in brackets. Build steps
            // show the name followed by its non-zero prices, each as an amount and a resource
            // name, joined by commas.
            ligne = Parametres.Batiment_Metier(i, false) + " (" + Parametres.Batiment_Nom(i) + ")";
        } else {
            std::string prix;
            for (std::int32_t r = 0; r < Parametres.NombreRessources; ++r) {
                const std::int32_t p = Parametres.Batiment_Prix(i, r);
                if (p < 1) continue;
                if (!prix.empty()) prix += ", ";
                prix += std::to_string(p) + " " + Parametres.Ressources_Nom(r);
            }
            ligne = Parametres.Batiment_Nom(i) + " (" + prix + ")";
        }
        LstValeur[0]->addItem(Q(ligne));
    }
}

void FrmEditeurIA::Afficher_Panneaux(const DescriptionEtape* d) {
    // A step that names something shows its list, one that counts shows
    // the slider of what it counts.
    FrameDesignation->setVisible(d && d->Designe != DesigneEtape::Rien);
    FrameQuantite->setVisible(d && d->Quantite != QuantiteEtape::Aucune);
    // Money steps use slider 1 with presets 4 to 7; every other counted step uses slider 0 with
    // presets 0 to 3.
    const int curseur = d && d->Quantite == QuantiteEtape::Argent ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        SliderQuantite[i]->setVisible(i == curseur);
        for (int k = 0; k < 4; ++k) CmdQuantite[4 * i + k]->setVisible(i == curseur);
    }
}

void FrmEditeurIA::Choisir_Categorie(int i) {
    ClsJeuIA2* s = Script();
    const std::int32_t j = EtapeChoisie();
    if (!s || j < 0 || j >= s->Definir_NombreEtapes(Age())) return;
    const GenreEtape genre = static_cast<GenreEtape>(i);
    const DescriptionEtape* d = Description_Etape(genre);
    // An unknown kind, or a click on the step's current kind, changes nothing.
    if (!d || s->Definir_Categorie(Age(), j) == genre) return;
    s->Definir_Categorie(Age(), j, genre);
    // A value that names nothing in the new category's table (an item's
    // index kept by a resource step) would be written to the file, which
    // the reader then refuses as a whole: it becomes the table's first.
    std::int32_t taille = 1;
    // taille is the number of valid values for the new kind. Kinds that name nothing accept only
    // 0.
    switch (d->Designe) {
    case DesigneEtape::Rien: break;
    case DesigneEtape::Ressource: taille = Parametres.NombreRessources; break;
    case DesigneEtape::Batiment: taille = Parametres.NombreTypeBatiments; break;
    case DesigneEtape::Objet: taille = Parametres.NombreTypesObjets; break;
    case DesigneEtape::Mode: taille = 2; break;
    }
    const std::int16_t v = s->Definir_Valeur(Age(), j);
    if (v < 0 || v >= taille) s->Definir_Valeur(Age(), j, 0);
    Modifie_ = true;
    Afficher_Texte_Etape(j);
    // The step keeps its quantity: a slider shows it within its range, and
    // only a move of the slider by the player stores a new one.
    Afficher_Edition_Etape();
}

void FrmEditeurIA::Choisir_Valeur(int Liste) {
    ClsJeuIA2* s = Script();
    const std::int32_t j = EtapeChoisie();
    const QListWidgetItem* ligne = LstValeur[Liste]->currentItem();
    if (!s || !ligne || j < 0 || j >= s->Definir_NombreEtapes(Age())) return;
    const std::string t = ligne->text().toStdString();
    // Resources and items are listed by era, not all of them: their line
    // is found by its name; buildings and modes are listed from the first.
    const DescriptionEtape* d = Description_Etape(s->Definir_Categorie(Age(), j));
    const DesigneEtape designe = d ? d->Designe : DesigneEtape::Rien;
    std::int32_t v = -1;
    // Example: if resource 0 is not yet available in this era, row 0 of the list is resource 1,
    // which is found here by its name.
    if (designe == DesigneEtape::Ressource) {
        for (std::int32_t r = 0; r < Parametres.NombreRessources && v < 0; ++r)
            if (Parametres.Ressources_Nom(r) == t) v = r;
    } else if (designe == DesigneEtape::Objet) {
        for (std::int32_t o = 0; o < Parametres.NombreTypesObjets && v < 0; ++o)
            if (Parametres.Objet_Nom(o) == t) v = o;
    } else {
        // For buildings and modes, the row number is the value.
        v = LstValeur[Liste]->currentRow();
    }
    // An unchanged value, or a name that is not found, leaves the step and the modified flag as
    // they are.
    if (v < 0 || s->Definir_Valeur(Age(), j) == v) return;
    s->Definir_Valeur(Age(), j, static_cast<std::int16_t>(v));
    Modifie_ = true;
    Afficher_Texte_Etape(j);
}

void FrmEditeurIA::Quantite_Changee(int i, bool Forcer) {
    ClsJeuIA2* s = Script();
    const std::int32_t j = EtapeChoisie();
    if (!s || j < 0 || j >= s->Definir_NombreEtapes(Age())) return;
    const int valeur = SliderQuantite[i]->value();
    const std::int16_t q = s->Definir_Quantite(Age(), j);
    // A quantity beyond the slider's range (a hand-written file) stays as
    // it is unless the player really moved the slider away from it.
    if (Forcer || valeur != std::clamp<int>(q, 0, MaxQuantite[i])) {
        // The quantity is stored, and the script marked modified, only when it really changes.
        if (q != valeur) {
            s->Definir_Quantite(Age(), j, static_cast<std::int16_t>(valeur));
            Modifie_ = true;
        }
    }
    // The label and the row show the step's stored quantity, which may lie beyond the slider's
    // range.
    LblQuantite->setText(QString::number(s->Definir_Quantite(Age(), j)));
    Afficher_Texte_Etape(j);
}

void FrmEditeurIA::Modifier_Quantite(int Sens) {
    // Example: a stored 50 puts slider 0 at its maximum, 20. "+" leaves it at 20, which equals the
    // clamped 50, so the unforced call keeps the 50.
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker b(SliderQuantite[i]);
        SliderQuantite[i]->setValue(SliderQuantite[i]->value() + Sens);
    }
    for (int i = 0; i < 2; ++i)
        if (SliderQuantite[i]->isVisibleTo(this)) Quantite_Changee(i, false);
}

void FrmEditeurIA::Quantite_Predefinie(int k) {
    // Buttons 0 to 3 drive slider 0 and buttons 4 to 7 drive slider 1. The button's text is the
    // value, and the call is forced.
    const int i = k >= 4 ? 1 : 0;
    {
        const QSignalBlocker b(SliderQuantite[i]);
        SliderQuantite[i]->setValue(CmdQuantite[k]->text().toInt());
    }
    Quantite_Changee(i, true);
}

void FrmEditeurIA::Deplacer_Etape(int Sens) {
    ClsJeuIA2* s = Script();
    const std::int32_t j = EtapeChoisie();
    const std::int32_t n = s ? s->Definir_NombreEtapes(Age()) : 0;
    // Sens 0 moves the step up to j - 1, and Sens 1 moves it down to j + 1.
    const std::int32_t cible = Sens == 0 ? j - 1 : j + 1;
    if (!s || j < 0 || j >= n || cible < 0 || cible >= n) return;
    s->Intervertir_Etapes(Age(), j, cible);
    Modifie_ = true;
    Afficher_Etapes();
    // Rebuilding the list selects the first step, so the moved step is selected again afterwards.
    Selectionner_Etape(cible);
}

void FrmEditeurIA::Ajouter_Etape() {
    ClsJeuIA2* s = Script();
    if (!s) return;
    const std::int32_t n = s->Definir_NombreEtapes(Age());
    // The new step is added after the last one and then selected.
    s->Ajouter_Etape(Age(), n);
    Modifie_ = true;
    Afficher_Etapes();
    Selectionner_Etape(LstActions->count() - 1);
}

void FrmEditeurIA::Supprimer_Etape() {
    ClsJeuIA2* s = Script();
    const std::int32_t j = EtapeChoisie();
    // An era keeps at least one step.
    if (!s || j < 0 || s->Definir_NombreEtapes(Age()) < 2) return;
    s->Supprimer_Etape(Age(), j);
    Modifie_ = true;
    Afficher_Etapes();
    // When the last step was deleted, j lies past the end, so the first step selected by
    // Afficher_Etapes stays selected.
    if (j < LstActions->count()) Selectionner_Etape(j);
}

void FrmEditeurIA::Description_Changee(const QString& Texte) {
    // The text is cleaned before the comparison, so a pasted line break is stored as a blank.
    const std::string propre = RamenerAUneLigne(TxtDescription, Texte);
    ClsJeuIA2* s = Script();
    // With no script loaded, the typed text is not stored anywhere.
    if (!s || s->Description == propre) return;
    s->Description = propre;
    Modifie_ = true;
}

void FrmEditeurIA::Commentaire_Changee(const QString& Texte) {
    const std::string propre = RamenerAUneLigne(TxtCommentaire, Texte);
    ClsJeuIA2* s = Script();
    if (!s || s->Definir_Commentaire(Age()) == propre) return;
    s->Definir_Commentaire(Age(), propre);
    Modifie_ = true;
}

// ---- Files ----

void FrmEditeurIA::Erreur(const std::string& Titre, const std::string& Message) {
    Questions_->Message(Message, Titre, Dialogues::Icone::Critique);
}

// Returns true when the caller may go on: nothing was unsaved, the save succeeded, or the player
// answered No. Returns false when the player cancels or the save fails.
bool FrmEditeurIA::Proposer_Enregistrement() {
    if (!Modifie_) return true;
    switch (Questions_->QuestionAnnulable("Voulez vous Enregistrer les modifications avant de continuer ?", Legende)) {
    case Dialogues::Reponse::Oui: return Enregistrer();
    case Dialogues::Reponse::Non: return true;
    case Dialogues::Reponse::Annuler: return false;
    }
    return false;
}

void FrmEditeurIA::Nouvelle_IA() {
    // Saisie gives an empty result when cancelled. The name is asked before the save question, and
    // cancelling either one drops the whole command.
    const auto nom = Questions_->Saisie("Entrez le nom de la nouvelle IA", Legende, "Nouvelle IA.ia");
    if (!nom || !Proposer_Enregistrement()) return;
    if (ResultatCommandeIA r = IA2.Nouvelle_IA(*nom); !r) {
        Erreur(r.Titre, r.Message);
        return;
    }
    // The library was reloaded from disk: nothing is left unsaved.
    Modifie_ = false;
    Rafraichir_Liste_Fichiers();
    Selectionner_Fichier(*nom);
    emit ScriptsModifies();
}

void FrmEditeurIA::Dupliquer_IA() {
    const std::string nom = FichierChoisi();
    if (nom.empty()) return;
    // Example: "Base.ia" is copied to "Base.ia+".
    const std::string cible = nom + "+";
    bool remplacer = false;
    // A folder that a link leads out of the game is refused by the command
    // itself: nothing there is asked about.
    if (ResteDansDossier(Dossier, IA2.DossierIAs()) && Existe(IA2.DossierIAs() / cible)) {
        // Answering no to the replace question cancels the copy.
        if (!Questions_->Question("Le fichier " + cible + " existe déjà. Voulez-vous le remplacer ?", Legende)) return;
        remplacer = true;
    }
    if (ResultatCommandeIA r = IA2.Dupliquer_IA(nom, cible, remplacer); !r) {
        Erreur(r.Titre, r.Message);
        return;
    }
    // Duplicating saves every script first.
    Modifie_ = false;
    Rafraichir_Liste_Fichiers();
    Selectionner_Fichier(cible);
    emit ScriptsModifies();
}

void FrmEditeurIA::Renommer_IA() {
    const std::string ancien = FichierChoisi();
    if (ancien.empty()) return;
    const auto nouveau = Questions_->Saisie("Entrez le nouveau nom de l'IA", Legende, ancien);
    if (!nouveau) return;
    // When the name is unchanged, no command runs and the file is simply selected again.
    if (*nouveau != ancien) {
        bool remplacer = false;
        std::error_code ec;
        const fs::path cible = IA2.DossierIAs() / *nouveau;
        // The replace question is asked only when the target exists and is a different file from
        // the source. A name that reaches the same file, as a change of letter case can on a
        // case-insensitive disk, is not asked about.
        if (ResteDansDossier(Dossier, IA2.DossierIAs()) && NomFichierSur(*nouveau) && Existe(cible) &&
            !fs::equivalent(IA2.DossierIAs() / ancien, cible, ec)) {
            if (!Questions_->Question("Le fichier " + *nouveau + " existe déjà. Voulez-vous le remplacer ?", Legende))
                return;
            remplacer = true;
        }
        if (ResultatCommandeIA r = IA2.Renommer_IA(ancien, *nouveau, remplacer); !r) {
            Erreur(r.Titre, r.Message);
            return;
        }
        // Renaming saves every script first.
        Modifie_ = false;
        Rafraichir_Liste_Fichiers();
        emit ScriptsModifies();
    }
    Selectionner_Fichier(*nouveau);
}

void FrmEditeurIA::Supprimer_IA() {
    const std::string nom = FichierChoisi();
    if (nom.empty()) return;
    // The heroes found through Utilisateurs_ are added to this question, so the player sees who is
    // affected before deciding.
    std::string question = "Etes-vous sûr de vouloir supprimer " + nom + " ?";
    if (Utilisateurs_) {
        // Heroes who follow it would play with the built-in behaviour: the
        // player hears who before the file goes.
        const std::vector<std::string> heros = Utilisateurs_(nom);
        if (!heros.empty())
            question += "\n" + ListeNomsCourte(heros) + (heros.size() == 1 ? " suit" : " suivent") + " ce script et" +
                        (heros.size() == 1 ? " aura" : " auront") + " le comportement de base.";
    }
    // The deletion is confirmed before the save question, and a no to either one stops it.
    if (!Questions_->Question(question, Legende)) return;
    if (!Proposer_Enregistrement()) return;
    if (ResultatCommandeIA r = IA2.Supprimer_IA(nom); !r) {
        Erreur(r.Titre, r.Message);
        return;
    }
    Modifie_ = false;
    Rafraichir_Liste_Fichiers();
    emit ScriptsModifies();
}

bool FrmEditeurIA::Enregistrer() {
    // Sauvegarder_IAs writes every script in the library. On failure the error is shown and the
    // modified flag stays set.
    if (ResultatCommandeIA r = IA2.Sauvegarder_IAs(); !r) {
        Erreur(r.Titre, r.Message);
        return false;
    }
    Modifie_ = false;
    emit ScriptsModifies();
    return true;
}

void FrmEditeurIA::Ouvrir_Manuel() {
    // Opens the editor's manual in the text viewer; failures go to the warning object.
    ModVisionneurs::Ouvrir_Notepad(*Lanceur_, *Avertisseur_, Dossier.Chemin("\\Info_EditeurIA.txt").string());
}

void FrmEditeurIA::Rafraichir_Liste_Fichiers() {
    const int p = FileIAs->currentRow();
    {
        const QSignalBlocker b(FileIAs);
        FileIAs->clear();
        // A folder that a link leads out of the game lists nothing.
        if (ResteDansDossier(Dossier, IA2.DossierIAs()))
            for (const std::string& nom : FichiersDossier(IA2.DossierIAs())) FileIAs->addItem(Q(nom));
        const int n = FileIAs->count();
        // The list is rebuilt with its signals blocked and a row is picked by hand: the previous
        // one when the code keeps it, else the first file, or none when the list is empty.
        FileIAs->setCurrentRow(p >= 0 && p < n - 1 ? p : (n > 0 ? 0 : -1));
    }
    // Afficher_Script runs by hand because the row change was blocked.
    Afficher_Script();
}

void FrmEditeurIA::Selectionner_Fichier(const std::string& Nom) {
    // Matches the exact, case-sensitive name. A name that is not listed leaves the selection as it
    // is.
    const QList<QListWidgetItem*> trouves = FileIAs->findItems(Q(Nom), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (trouves.isEmpty()) return;
    {
        const QSignalBlocker b(FileIAs);
        FileIAs->setCurrentItem(trouves.front());
    }
    Afficher_Script();
}

void FrmEditeurIA::Mettre_A_Jour_Etats() {
    const bool script = Script() != nullptr;
    const bool fichier = FileIAs->currentRow() >= 0;
    const std::int32_t n = script ? LstActions->count() : 0;
    const bool etape = script && EtapeChoisie() >= 0;
    for (QWidget* w : {static_cast<QWidget*>(TxtDescription), static_cast<QWidget*>(FrameEpoque),
                       static_cast<QWidget*>(FrameActions)})
        w->setEnabled(script);
    // Categories can be chosen only while a step is selected.
    FrameCategories->setEnabled(etape);
    for (QPushButton* b : {CmdDuppliquer, CmdRenommer, CmsSupprimerIA}) b->setEnabled(fichier);
    MenuFichierDuppliquer->setEnabled(fichier);
    MenuFichierRenommer->setEnabled(fichier);
    MenuFichierSupprimer->setEnabled(fichier);
    // An era always keeps one step.
    CmdSupprimer->setEnabled(script && n >= 2);
    CmdInserer->setEnabled(script);
    MenuActions->setEnabled(script);
    // Menu entries copy their buttons' states, so these lines must follow the buttons' enabling.
    MenuActionsSupprimer->setEnabled(CmdSupprimer->isEnabled());
    MenuActionInserer->setEnabled(CmdInserer->isEnabled());
    MenuActionsPrecedent->setEnabled(CmdDeplacer[0]->isEnabled());
    MenuActionsSuivant->setEnabled(CmdDeplacer[1]->isEnabled());
}

// ---- Preview ----

void FrmEditeurIA::Afficher_Apercu() {
    // Every cell is hidden first, so cells left over from a longer preview disappear.
    for (int k = 0; k < NombreCellules; ++k) {
        ImgApercu[k]->hide();
        LblApercu[k]->hide();
    }
    const ClsJeuIA2* s = Script();
    if (!s) return;
    int cellule = 0;
    // Example: era 1 with two item steps of quantities 2 and 1 puts "1 :" in cell 0 and icons in
    // cells 1 to 3. Era 2's label then goes in cell 4.
    for (std::int32_t a = 0; a < s->NombreEpoques(); ++a) {
        // An era label takes a cell of its own, never beyond the last.
        if (cellule >= NombreCellules) return;
        LblApercu[cellule]->setText(QString::number(a + 1) + " :");
        LblApercu[cellule]->show();
        ++cellule;
        for (std::int32_t j = 0; j < s->Definir_NombreEtapes(a); ++j) {
            if (s->Definir_Categorie(a, j) != GenreEtape::Objet) continue;
            const std::int16_t v = s->Definir_Valeur(a, j);
            // One icon is drawn per unit of the step's quantity.
            for (std::int32_t n = 0; n < s->Definir_Quantite(a, j); ++n) {
                if (cellule >= NombreCellules - 1) return;
                const std::string chemin =
                    Dossier.Chemin("\\Images\\objets\\" + Parametres.Objet_Image(v) + ".bmp").string();
                // Pictures are cached by path for the window's lifetime, so each file is read
                // once.
                auto it = images_.find(chemin);
                if (it == images_.end()) {
                    QPixmap image(Q(chemin));
                    if (image.isNull()) {
                        // Told once: the preview is redrawn at every step shown.
                        if (imagesSignalees_.insert(chemin).second)
                            Erreur("Erreur", "Impossible de charger l'image : " + chemin);
                        // A missing picture ends the preview at that cell, and later cells stay
                        // hidden.
                        return;
                    }
                    // Black is the transparent colour of the game's pictures.
                    image.setMask(image.createMaskFromColor(Qt::black));
                    it = images_.emplace(chemin, image).first;
                }
                ImgApercu[cellule]->setPixmap(it->second);
                ImgApercu[cellule]->setToolTip(
                    Q(Parametres.Objet_Nom(v) + " (Prix : " +
                      TexteChiffresFrancais(Parametres.Objet_PrixVente(v) * Parametres.CoefficientAchat) + ")"));
                ImgApercu[cellule]->show();
                ++cellule;
            }
        }
    }
}
