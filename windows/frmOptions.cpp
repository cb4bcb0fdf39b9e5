// Building the options window panel by panel, each control reading and
// writing its own setting.
#include "windows/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "devices/ClsPerMusique.h"
#include "devices/ClsPerSon.h"
#include "display/ClsPerEcran.h"
#include "engine/ClsJeu.h"
#include "engine/ModMain.h"
#include "interface/ClsIntBouton.h"
#include "interface/ClsInterface.h"
#include "interface/ClsJeuMessages.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/ModVisionneurs.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"

namespace {

// Captions are UTF-8 literals, and reading them as UTF-8 keeps accented letters such as those of
// "Résolution" intact in the QString.
QString Q(const char* texte) { return QString::fromUtf8(texte); }

// A quotient of settings as a slider position: nearest whole number, halves
// to even, kept inside the slider's integer range.
int Position(double quotient) {
    // NaN fails both tests and so lands at 0, like minus infinity. Plus infinity, from a maximum
    // too large for its step, gives the top of the int range.
    if (!std::isfinite(quotient)) return quotient > 0 ? std::numeric_limits<int>::max() : 0;
    return Sature32(Arrondi(quotient));
}

// Digits after the decimal point of the shortest text of a single.
int Decimales(float pas) {
    // Without a format argument, std::to_chars writes the shortest text that reads back as the
    // same float. 0.01f gives "0.01" (point at 1, size 4, so 2 decimals), 5.0f gives "5" (0
    // decimals), and 1e-10f gives "1e-10", which returns -1 so that callers skip decimal rounding.
    char texte[32];
    const char* fin = std::to_chars(texte, texte + sizeof texte, pas).ptr;
    const std::string_view s(texte, static_cast<std::size_t>(fin - texte));
    if (s.find('e') != std::string_view::npos) return -1;
    const auto point = s.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(s.size() - point - 1);
}

// The controls of the window, each under the name the tests and the
// handlers find it by.
QCheckBox* Case(QWidget* parent, QCheckBox*& c, const char* nom, const char* legende) {
    // The member pointer is set through the reference and the same widget is returned, so one call
    // both records the control and places it. The parent owns the widget.
    c = new QCheckBox(Q(legende), parent);
    c->setObjectName(nom);
    return c;
}

// Same pattern as Case; Construire_Bas calls it only to set cmdOK and cmdCancel and ignores what
// it returns.
QPushButton* Bouton(QWidget* parent, QPushButton*& b, const char* nom, const char* legende) {
    b = new QPushButton(Q(legende), parent);
    b->setObjectName(nom);
    return b;
}

// Only the orientation is set here. The range and value come from the owners in
// Remplir_Commentaires and Remplir_Vitesse.
QSlider* Curseur(QWidget* parent, QSlider*& s, const char* nom) {
    s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(nom);
    return s;
}

// A slider's value, as wide as the widest it shows.
QLabel* Valeur(QWidget* parent, QLabel*& l, const char* nom) {
    l = new QLabel(parent);
    l->setObjectName(nom);
    // "0000,00" is four whole digits and two decimals with a comma, the widest text the duration
    // label gets from TexteDecimalesFrancais(..., 2). With that width fixed, the row does not
    // shift as the slider moves.
    l->setMinimumWidth(parent->fontMetrics().horizontalAdvance(Q("0000,00")));
    return l;
}

// A frame of controls one under the other.
QGroupBox* Cadre(QWidget* parent, const char* legende, std::initializer_list<QWidget*> controles) {
    // The layout is installed on the group box, and adding each control to it moves the control
    // into the box.
    auto* g = new QGroupBox(Q(legende), parent);
    auto* v = new QVBoxLayout(g);
    // Tight frames: the window, with its frame, fits a 1024 x 768 screen.
    v->setContentsMargins(6, 2, 6, 4);
    v->setSpacing(1);
    for (QWidget* c : controles) v->addWidget(c);
    return g;
}

// A row of a frame that holds more than one control, without margins of
// its own: its layout, on a new widget.
template <typename Disposition>
Disposition* Ligne(QWidget* parent) {
    // Only the layout is returned. Callers get the row's widget back through parentWidget() and
    // hand it to Cadre as one control.
    auto* w = new QWidget(parent);
    auto* d = new Disposition(w);
    // Zero margins keep a multi-control row aligned with the check boxes above it in the same
    // frame.
    d->setContentsMargins(0, 0, 0, 0);
    return d;
}

}  // namespace

// Builds a get and set pair over one INI key. Each Lire or Ecrire builds its own ClsFicINI from
// the copied file and section names, so the pair holds no file object between calls. Dossier is
// captured by reference and must outlive the returned functions.
ReglageOuiNon ReglageOuiNon::Cle(DossierJeu& Dossier, std::string Fichier, std::string Section, std::string Cle) {
    auto ini = [&Dossier, Fichier, Section] {
        ClsFicINI f(Dossier);
        f.NomFichier = Fichier;
        f.Section = Section;
        // A yes/no setting lost to a link reads "no", as when missing.
        f.LienCommeAbsent = true;
        return f;
    };
    // Lire and Ecrire each capture their own copy of the key name and of the lambda that builds
    // the file object.
    return {[ini, Cle] { return VersBooleen(ini().Parametre(Cle)); },
            [ini, Cle](bool v) { ini().Parametre(Cle, v ? "1" : "0"); }};
}

frmOptions::frmOptions(ModMain& Main, ProprietairesOptions Proprietaires, QWidget* parent)
    : QDialog(parent), Main_(Main), P_(std::move(Proprietaires)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Q("Options"));
    // A default ReglageOuiNon has an empty Lire, which tests false, so only owners the caller left
    // unset get the INI fallback. This must run before Charger, because Remplir_Modules calls Lire
    // unchecked.
    if (!P_.SavMondeEnQuittant.Lire)
        P_.SavMondeEnQuittant = ReglageOuiNon::Cle(Main_.Dossier, "Ini_SavMonde", "SavMonde", "SavMondeEnQuittant");
    if (!P_.EnregistrerStastistiques.Lire)
        P_.EnregistrerStastistiques =
            ReglageOuiNon::Cle(Main_.Dossier, "Ini_Documents", "Documents", "EnregistrerStastistiques");
    if (!P_.AfficherStastistiquesEnQuittant.Lire)
        P_.AfficherStastistiquesEnQuittant =
            ReglageOuiNon::Cle(Main_.Dossier, "Ini_Documents", "Documents", "AfficherStastistiquesEnQuittant");
    // Construire must come first because Charger fills controls that Construire creates. Charger
    // blocks signals, so the handlers that Connecter wires do not fire while it fills.
    Construire();
    Charger();
}

frmOptions::~frmOptions() = default;

void frmOptions::Construire() {
    // Tab walks the frames in the order they are made here, not column by
    // column: moving a frame to another column keeps its place in the walk.
    QGroupBox* interface = Construire_Panneau_Interface();
    QGroupBox* messages = Construire_Panneau_Messages();
    QGroupBox* jeu = Construire_Panneau_Jeu();
    QGroupBox* personnages = Construire_Panneau_Personnages();
    QGroupBox* terrains = Construire_Panneau_Terrains();
    QGroupBox* sauvegardes = Construire_Panneau_Sauvegardes();
    QGroupBox* statistiques = Construire_Panneau_Stastistiques();
    QGroupBox* affichage = Construire_Panneau_Affichage();
    QGroupBox* sons = Construire_Panneau_Sons();

    // The stretch after the frames pushes them to the top, so a shorter column does not spread its
    // frames over the height of the tallest one.
    auto colonne = [this](std::initializer_list<QWidget*> cadres) {
        auto* w = new QWidget(this);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(4);
        for (QWidget* c : cadres) v->addWidget(c);
        v->addStretch(1);
        return w;
    };
    // This layout has no parent yet. Construire_Bas nests it in the dialog's own layout.
    auto* colonnes = new QHBoxLayout;
    // The two widest frames share a column: three columns of the widest
    // caption each would not fit a 1024-pixel screen.
    colonnes->addWidget(colonne({interface, messages, sauvegardes}));
    colonnes->addWidget(colonne({jeu, personnages, terrains}));
    colonnes->addWidget(colonne({affichage, sons, statistiques}));
    Construire_Bas(colonnes);
    // Every control the connections name exists by now, since each builder above has run.
    Connecter();
}

QGroupBox* frmOptions::Construire_Panneau_Interface() {
    // Kept as a member so that Lire_Proprietaires can disable the whole frame in one call when the
    // interface cannot be read.
    FrameInterface =
        Cadre(this, "Interface",
              {Case(this, CheckMasquerAutoBoutonsConstruire, "CheckMasquerAutoBoutonsConstruire",
                    "Masquer automatiquement les boutons de construction"),
               Case(this, CheckAfficherInfoBulleTerrain, "CheckAfficherInfoBulleTerrain",
                    "Afficher les infos bulles sur le terrain"),
               Case(this, CheckAfficherMessageModeAuto, "CheckAfficherMessageModeAuto", "Afficher le mode auto"),
               Case(this, CheckAfficherBoutonsDeplacement, "CheckAfficherBoutonsDeplacement",
                    "Afficher les boutons de déplacement"),
               Case(this, CheckAfficherBoutonsInfos, "CheckAfficherBoutonsInfos", "Afficher les boutons d'information"),
               Case(this, CheckAfficherBarresStatut, "CheckAfficherBarresStatut", "Afficher les barres de statut"),
               Case(this, CheckAfficherAction, "CheckAfficherAction", "Afficher les actions"),
               Case(this, CheckAfficherFPS, "CheckAfficherFPS", "Afficher les frames par secondes"),
               Case(this, CheckAfficherEpoques, "CheckAfficherEpoques", "Afficher les époques")});
    FrameInterface->setObjectName("FrameInterface");
    return FrameInterface;
}

// The message feed's switch, and under it the kinds of messages it shows.
QGroupBox* frmOptions::Construire_Panneau_Messages() {
    // Built first so it can sit inside the outer "Messages d'information" frame. It is kept as a
    // member because CheckMessagesAfficher_Click enables or disables it as a block.
    FrameDetailsMessages = Cadre(
        this, "Détails des messages",
        {Case(this, CheckMessagesAfficherConseil, "CheckMessagesAfficherConseil",
              "Afficher un conseil en début de partie"),
         Case(this, CheckMessagesAfficherVie, "CheckMessagesAfficherVie", "Afficher Vie/Mort"),
         Case(this, CheckMessagesAfficherBestiaire, "CheckMessagesAfficherBestiaire", "Afficher combats gagnés"),
         Case(this, CheckMessagesAfficherArgent, "CheckMessagesAfficherArgent", "Afficher gains/pertes argent"),
         Case(this, CheckMessagesAfficherRessources, "CheckMessagesAfficherRessources",
              "Afficher gains/pertes ressources"),
         Case(this, CheckMessagesAfficherObjets, "CheckMessagesAfficherObjets", "Afficher gains/pertes objets"),
         Case(this, CheckMessagesAfficherSoldats, "CheckMessagesAfficherSoldats", "Afficher gains/pertes soldats"),
         Case(this, CheckMessagesAfficherExperience, "CheckMessagesAfficherExperience", "Afficher niveaux supérieures"),
         Bouton(this, CmdConseils, "CmdConseils", "&Consulter les conseils")});
    FrameDetailsMessages->setObjectName("FrameDetailsMessages");
    // The outer frame is not stored. Nothing needs it after it has been placed in the column.
    return Cadre(
        this, "Messages d'information",
        {Case(this, CheckAfficherStastistiques, "CheckAfficherStastistiques", "Afficher les informations des fiefs"),
         Case(this, CheckMessagesAfficher, "CheckMessagesAfficher", "Afficher les messages d'information"),
         FrameDetailsMessages});
}

// The game's pace: the frame-rate switch, the speed and the frame rate.
QGroupBox* frmOptions::Construire_Panneau_Jeu() {
    // Three grid columns (caption, slider, value), so both rows' sliders start at the same x.
    auto* lignes = Ligne<QGridLayout>(this);
    QWidget* w = lignes->parentWidget();
    lignes->addWidget(new QLabel(Q("Vitesse :"), w), 0, 0);
    lignes->addWidget(Curseur(this, SliderVitesse, "SliderVitesse"), 0, 1);
    lignes->addWidget(Valeur(this, LblVitesse, "LblVitesse"), 0, 2);
    // Unlike the "Vitesse :" caption, this caption is kept so that CheckAffichageRapide_Click can
    // hide it with the FPS slider and its value.
    LblFPSMax = new QLabel(Q("FPS Max :"), w);
    LblFPSMax->setObjectName("LblFPSMax");
    lignes->addWidget(LblFPSMax, 1, 0);
    lignes->addWidget(Curseur(this, SliderFPS, "SliderFPS"), 1, 1);
    lignes->addWidget(Valeur(this, LblFPS, "LblFPS"), 1, 2);
    return Cadre(this, "Jeu",
                 {Case(this, CheckAffichageRapide, "CheckAffichageRapide", "Désactiver la limite de FPS"), w});
}

QGroupBox* frmOptions::Construire_Panneau_Personnages() {
    auto* duree = Ligne<QHBoxLayout>(this);
    QWidget* w = duree->parentWidget();
    duree->addWidget(new QLabel(Q("Durée :"), w));
    // Stretch factor 1 gives the slider all the width the labels do not need.
    duree->addWidget(Curseur(this, SliderDureeCommentaires, "SliderDureeCommentaires"), 1);
    duree->addWidget(Valeur(this, LblDureeCommentaires, "LblDureeCommentaires"));
    duree->addWidget(new QLabel(Q("s"), w));
    return Cadre(this, "Personnages",
                 {Case(this, CheckAfficherFantomes, "CheckAfficherFantomes", "Afficher les fantômes alliés (2)"),
                  Case(this, CheckAfficherCommentaires, "CheckAfficherCommentaires", "Afficher les commentaires"), w});
}

QGroupBox* frmOptions::Construire_Panneau_Terrains() {
    return Cadre(this, "Terrains", {Case(this, CheckTerrainAnime, "CheckTerrainAnime", "Surface animée (1)")});
}

QGroupBox* frmOptions::Construire_Panneau_Sauvegardes() {
    return Cadre(this, "Sauvegardes",
                 {Case(this, CheckSAVPersoPeriodique, "CheckSAVPersoPeriodique",
                       "Sauvegarder le personnage actif toutes les minutes."),
                  Case(this, CheckSavMondeEnQuittant, "CheckSavMondeEnQuittant", "Sauvegarder la partie en quittant")});
}

QGroupBox* frmOptions::Construire_Panneau_Stastistiques() {
    return Cadre(
        this, "Stastistiques",
        {Case(this, CheckEnregistrerStastistiques, "CheckEnregistrerStastistiques", "Enregistrer les stastistiques"),
         Case(this, CheckAfficherStastistiquesEnQuittant, "CheckAfficherStastistiquesEnQuittant",
              "Afficher les stastistiques en quittant")});
}

QGroupBox* frmOptions::Construire_Panneau_Affichage() {
    auto* resolution = Ligne<QHBoxLayout>(this);
    QWidget* w = resolution->parentWidget();
    resolution->addWidget(new QLabel(Q("Résolution (1) :"), w));
    // Left empty here; Remplir_Affichage lists the screen's resolutions in it.
    ComboResolution = new QComboBox(w);
    ComboResolution->setObjectName("ComboResolution");
    resolution->addWidget(ComboResolution, 1);
    return Cadre(this, "Affichage",
                 {Case(this, CheckOptimiserAffichage, "CheckOptimiserAffichage", "Optimiser l'affichage (3)"),
                  Case(this, CheckAfficherInfosBulles, "CheckAfficherInfosBulles", "Afficher les infos bulles"), w});
}

QGroupBox* frmOptions::Construire_Panneau_Sons() {
    return Cadre(this, "Sons",
                 {Case(this, CheckJouerBruitages, "CheckJouerBruitages", "Jouer les bruitages"),
                  Case(this, CheckJouerMusiques, "CheckJouerMusiques", "Jouer les musiques"),
                  Bouton(this, CmdMusiques, "CmdMusiques", "Accéder aux &musiques")});
}

// Under the columns: a rule, the notes the captions' numbers refer to,
// and the two buttons.
void frmOptions::Construire_Bas(QHBoxLayout* colonnes) {
    auto* ligne = new QFrame(this);
    ligne->setFrameShape(QFrame::HLine);
    ligne->setFrameShadow(QFrame::Sunken);
    // Word wrap lets a long note break over several lines instead of widening the window past the
    // columns.
    auto note = [this](const char* texte) {
        auto* l = new QLabel(Q(texte), this);
        l->setWordWrap(true);
        return l;
    };

    Bouton(this, cmdOK, "cmdOK", "&OK");
    Bouton(this, cmdCancel, "cmdCancel", "&Annuler");
    // As the default button, cmdOK is pressed by Enter from any control, which goes through
    // Appliquer.
    cmdOK->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(cmdOK);
    boutons->addWidget(cmdCancel);

    // Passing this installs the layout as the dialog's own, so the dialog owns the columns, rule,
    // notes and buttons.
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 6, 8, 6);
    v->setSpacing(4);
    colonnes->setSpacing(6);
    v->addLayout(colonnes);
    v->addWidget(ligne);
    v->addWidget(
        note("(1) Si cette option est modifiée, relancez le programme pour prendre en compte les changements."));
    v->addWidget(
        note("(2) Attention, cette option peut causer des ralentissments selon le nombre de fantômes affichés."));
    v->addWidget(
        note("(3) Cette option accélère l'affichage, utilise énormement de mémoire et ralentit les temps de "
             "chargement. Si vous activez cette option, il est conseiller de désactiver \"Surface animée\"."));
    v->addLayout(boutons);
}

void frmOptions::Connecter() {
    // QAbstractButton::clicked fires only on user action, not on setChecked. A check box filled by
    // code therefore runs no handler, which is why the Remplir methods call these handlers by
    // name.
    connect(CheckAffichageRapide, &QCheckBox::clicked, this, [this] { CheckAffichageRapide_Click(); });
    connect(CheckMessagesAfficher, &QCheckBox::clicked, this, [this] { CheckMessagesAfficher_Click(); });
    // QAbstractSlider::valueChanged also fires on setValue and on range clamping. Filling the
    // sliders relies on the signal blockers in Charger.
    connect(SliderDureeCommentaires, &QSlider::valueChanged, this, [this] { SliderDureeCommentaires_Change(); });
    connect(SliderVitesse, &QSlider::valueChanged, this, [this] { SliderVitesse_Change(); });
    connect(SliderFPS, &QSlider::valueChanged, this, [this] { SliderFPS_Change(); });
    connect(CmdConseils, &QPushButton::clicked, this, [this] { CmdConseils_Click(); });
    connect(CmdMusiques, &QPushButton::clicked, this, [this] { CmdMusiques_Click(); });
    // Appliquer runs before accept, so every control is read while the dialog is still open.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Appliquer();
        accept();
    });
    // "&Annuler", Escape and the close box write nothing.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOptions::Charger() {
    // Lire_Proprietaires runs first because it may disable controls. CheckMessagesAfficher_Click,
    // called while filling, reads that enabled state.
    Lire_Proprietaires();

    // Centred on the screen.
    adjustSize();
    if (const QScreen* ecran = screen()) {
        const QRect r = ecran->availableGeometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }

    // Filling runs no handler; those that the filling must run are called
    // by name.
    const QList<QWidget*> controles = findChildren<QWidget*>();
    // Each QSignalBlocker restores its widget's signals when destroyed. The vector lives until
    // Charger returns, so signals are blocked for all six fills and released together afterwards.
    std::vector<std::unique_ptr<QSignalBlocker>> bloqueurs;
    for (QWidget* c : controles) bloqueurs.push_back(std::make_unique<QSignalBlocker>(c));
    Remplir_Interface();
    Remplir_Commentaires();
    Remplir_Modules();
    Remplir_Messages();
    Remplir_Vitesse();
    Remplir_Affichage();
}

void frmOptions::Lire_Proprietaires() {
    // The objects of their own files; one that cannot be read leaves its
    // controls locked (and never written) rather than closing the window.
    auto lire = [this](auto creer, std::initializer_list<QWidget*> controles) {
        // Only ErreurFichier is caught; any other exception leaves the constructor. The bool
        // result is not used by the calls below.
        try {
            creer();
            return true;
        } catch (const ErreurFichier& e) {
            P_.Avertisseur.Erreur(e.what());
            for (QWidget* c : controles) c->setEnabled(false);
            return false;
        }
    };
    // When the style cannot be read, bouton_ stays null, so Remplir_Modules and Appliquer skip the
    // tooltip switch.
    lire([this] { bouton_ = std::make_unique<ClsIntBouton>(StyleInfoBulle::Lire(Main_.Dossier)); },
         {CheckAfficherInfosBulles});
    // A handed-in interface is used as is and not owned. interfacePropre_ stays empty.
    interface_ = P_.Interface;
    if (!interface_)
        lire(
            [this] {
                // interface_ is set only after Init1 returns. If Init1 throws, i is destroyed,
                // interface_ stays null and every later use of the interface is skipped.
                auto i = std::make_unique<ClsInterface>(Main_, P_.Ecran);
                i->Init1(0, P_.JoueursLocaux);
                // A warning from Init1 is reported but still leaves the interface usable.
                if (!i->Avertissement().empty()) P_.Avertisseur.Erreur(i->Avertissement());
                interfacePropre_ = std::move(i);
                interface_ = interfacePropre_.get();
            },
            {FrameInterface, CheckAfficherStastistiques});
    messages_ = P_.Messages;
    if (!messages_)
        lire(
            [this] {
                // A ClsJeuMessages constructor that throws leaves messages_ null, and both message
                // fills and writes are skipped.
                messagesPropres_ = std::make_unique<ClsJeuMessages>(Main_);
                messages_ = messagesPropres_.get();
            },
            {CheckMessagesAfficher, FrameDetailsMessages});
}

std::vector<frmOptions::Interrupteur<ClsInterface>> frmOptions::Interrupteurs_Interface() const {
    using I = ClsInterface;
    // Each setting's getter and setter share the name Definir_X. The member pointer types in
    // Interrupteur (a const getter returning bool, a setter taking bool) pick the right overload.
    // Table order is also the order of writes in Appliquer.
    return {{CheckAfficherEpoques, &I::Definir_AfficherEpoques, &I::Definir_AfficherEpoques},
            {CheckAfficherFPS, &I::Definir_AfficherFPS, &I::Definir_AfficherFPS},
            {CheckAfficherAction, &I::Definir_AfficherAction, &I::Definir_AfficherAction},
            {CheckAfficherInfoBulleTerrain, &I::Definir_AfficherInfoBulleTerrain, &I::Definir_AfficherInfoBulleTerrain},
            {CheckAfficherBarresStatut, &I::Definir_AfficherBarresStatut, &I::Definir_AfficherBarresStatut},
            {CheckAfficherBoutonsInfos, &I::Definir_AfficherBoutonsInfos, &I::Definir_AfficherBoutonsInfos},
            {CheckAfficherBoutonsDeplacement, &I::Definir_AfficherBoutonsDeplacement,
             &I::Definir_AfficherBoutonsDeplacement},
            {CheckMasquerAutoBoutonsConstruire, &I::Definir_MasquerAutoBoutonsConstruire,
             &I::Definir_MasquerAutoBoutonsConstruire},
            {CheckAfficherMessageModeAuto, &I::Definir_AfficherMessageModeAuto, &I::Definir_AfficherMessageModeAuto}};
}

std::vector<frmOptions::Interrupteur<ClsJeuMessages>> frmOptions::Interrupteurs_Messages() const {
    using M = ClsJeuMessages;
    // CheckMessagesAfficher comes first, so the master switch is written before the kinds of
    // messages it governs.
    return {{CheckMessagesAfficher, &M::Definir_Afficher, &M::Definir_Afficher},
            {CheckMessagesAfficherConseil, &M::Definir_AfficherConseil, &M::Definir_AfficherConseil},
            {CheckMessagesAfficherVie, &M::Definir_AfficherVie, &M::Definir_AfficherVie},
            {CheckMessagesAfficherBestiaire, &M::Definir_AfficherBestiaire, &M::Definir_AfficherBestiaire},
            {CheckMessagesAfficherArgent, &M::Definir_AfficherArgent, &M::Definir_AfficherArgent},
            {CheckMessagesAfficherRessources, &M::Definir_AfficherRessources, &M::Definir_AfficherRessources},
            {CheckMessagesAfficherObjets, &M::Definir_AfficherObjets, &M::Definir_AfficherObjets},
            {CheckMessagesAfficherSoldats, &M::Definir_AfficherSoldats, &M::Definir_AfficherSoldats},
            {CheckMessagesAfficherExperience, &M::Definir_AfficherExperience, &M::Definir_AfficherExperience}};
}

void frmOptions::Remplir_Interface() {
    // With no interface, the boxes stay unchecked. Lire_Proprietaires has already disabled them.
    if (!interface_) return;
    interface_->Affichage_PleinEcran(false);
    for (const auto& i : Interrupteurs_Interface()) i.Case->setChecked((interface_->*i.Lire)());
}

// The speech switch, and its duration in steps of DureeIntervale.
void frmOptions::Remplir_Commentaires() {
    CheckAfficherCommentaires->setChecked(Main_.Commentaires.Definir_Afficher());
    const ClsJeuCommentaires& C = Main_.Commentaires;
    const double pas = C.Definir_DureeIntervale();
    // NaN and infinity fail isfinite, and zero or negative steps fail the second test, so the
    // divisions below only see a usable step.
    dureeReglable_ = std::isfinite(pas) && pas > 0;
    if (dureeReglable_) {
        // Example: DureeMax 10, DureeMin 1, Duree 3.5 and step 0.5 give a range of 2 to 20 at
        // position 7. QSlider::setValue clamps a stored duration outside the range to its nearest
        // end.
        SliderDureeCommentaires->setMaximum(Position(C.Definir_DureeMax() / pas));
        SliderDureeCommentaires->setMinimum(Position(C.Definir_DureeMin() / pas));
        SliderDureeCommentaires->setValue(Position(C.Definir_Duree() / pas));
    } else {
        SliderDureeCommentaires->setRange(0, 0);
        SliderDureeCommentaires->setEnabled(false);
    }
    // Called by name because signals are blocked, so the label shows the filled position.
    SliderDureeCommentaires_Change();
}

// The one-switch settings of the other modules.
void frmOptions::Remplir_Modules() {
    // A null bouton_ leaves this box unchecked and disabled.
    if (bouton_) CheckAfficherInfosBulles->setChecked(bouton_->Definir_AfficherInfoBulle());
    CheckTerrainAnime->setChecked(Main_.Monde.Definir_TerrainAnime());
    CheckJouerBruitages->setChecked(P_.Son.Definir_Jouer());
    CheckJouerMusiques->setChecked(P_.Musique.Definir_JouerMusique());
    CheckSAVPersoPeriodique->setChecked(Main_.SavPerso.Definir_SauvegardePeriodique());
    // Lire is set for these three by now, either by the caller or by the constructor's INI
    // fallback.
    CheckSavMondeEnQuittant->setChecked(P_.SavMondeEnQuittant.Lire());
    CheckEnregistrerStastistiques->setChecked(P_.EnregistrerStastistiques.Lire());
    CheckAfficherStastistiquesEnQuittant->setChecked(P_.AfficherStastistiquesEnQuittant.Lire());
    if (interface_) CheckAfficherStastistiques->setChecked(interface_->Definir_AfficherStastistiques());
}

void frmOptions::Remplir_Messages() {
    if (!messages_) return;
    for (const auto& i : Interrupteurs_Messages()) i.Case->setChecked((messages_->*i.Lire)());
    // Brings the details frame's enabled state in line with the master box just filled, since
    // setChecked emits no clicked.
    CheckMessagesAfficher_Click();
}

void frmOptions::Remplir_Vitesse() {
    // The sliders offer the file's ranges from at least 1 (0 would stop the
    // game's clock) and always hold the value that runs.
    const ClsJeu& J = P_.Jeu;
    // The range is set before the value, so a value above the slider's previous maximum is not
    // clamped to it.
    auto regler = [](QSlider* s, const ClsJeu::Curseur& c) {
        s->setRange(c.Min, c.Max);
        s->setValue(c.Valeur);
    };
    regler(SliderVitesse, J.Curseur_Vitesse());
    SliderVitesse_Change();
    regler(SliderFPS, J.Curseur_FPS());
    SliderFPS_Change();
    // Ini_Jeu's switches the window offers, each in its check box.
    for (const ClsJeu::Cle& c : ClsJeu::Cles)
        if (auto* k = c.Options && c.OuiNon ? findChild<QCheckBox*>(c.Options) : nullptr)
            k->setChecked(J.Valeur(c) != 0);
    // Runs after the loop, so the FPS row's visibility matches the box's final state.
    CheckAffichageRapide_Click();
}

void frmOptions::Remplir_Affichage() {
    const ClsPerEcran& E = P_.Ecran;
    for (int k = 0; k < E.Nombre_Resolutions(); ++k)
        ComboResolution->addItem(QString::number(E.Definir_ResolutionX(k)) + " * " +
                                 QString::number(E.Definir_ResolutionY(k)));
    // A stored index past the list shows its nearest entry; with five resolutions, 7 selects index
    // 4.
    ComboResolution->setCurrentIndex(std::clamp<int>(E.Definir_Resolution(), 0, ComboResolution->count() - 1));
    CheckOptimiserAffichage->setChecked(Main_.Monde.Definir_TerrainOptimise());
}

float frmOptions::DureeCommentaires(int Position) const {
    // With the slider locked, the stored duration is returned unchanged, so Appliquer writes it
    // back as it was.
    if (!dureeReglable_) return Main_.Commentaires.Definir_Duree();
    const float pas = Main_.Commentaires.Definir_DureeIntervale();
    double duree = Position * static_cast<double>(pas);
    // A whole number of decimal steps has no more decimals than the step:
    // the file gets 0.09, not the binary error of 9 x 0.01 in single.
    const int d = Decimales(pas);
    // Exponent notation (-1) and more than nine decimals skip the rounding and keep the plain
    // product.
    if (d >= 0 && d <= 9) {
        const double echelle = std::pow(10.0, d);
        // With step 0.01f at position 9, the product is about 0.08999999798. The scale is 100,
        // 8.999999798 rounds to 9, and 9 / 100 gives 0.09, which is cast to float.
        duree = std::nearbyint(duree * echelle) / echelle;
    }
    return static_cast<float>(duree);
}

void frmOptions::SliderDureeCommentaires_Change() {
    // The value goes through the same DureeCommentaires that Appliquer writes, so the label shows
    // exactly the duration that will be saved.
    LblDureeCommentaires->setText(
        QString::fromStdString(TexteDecimalesFrancais(DureeCommentaires(SliderDureeCommentaires->value()), 2)));
}

void frmOptions::SliderVitesse_Change() { LblVitesse->setText(QString::number(SliderVitesse->value())); }

void frmOptions::SliderFPS_Change() { LblFPS->setText(QString::number(SliderFPS->value())); }

void frmOptions::CheckAffichageRapide_Click() {
    // The FPS row is hidden, not disabled, while the limit is off. Its slider keeps its value.
    const bool visible = !CheckAffichageRapide->isChecked();
    LblFPSMax->setVisible(visible);
    SliderFPS->setVisible(visible);
    LblFPS->setVisible(visible);
}

void frmOptions::CheckMessagesAfficher_Click() {
    // Checking isEnabled keeps the details frame locked when Lire_Proprietaires disabled the
    // master box, even if the box is checked.
    const bool actif = CheckMessagesAfficher->isChecked() && CheckMessagesAfficher->isEnabled();
    FrameDetailsMessages->setEnabled(actif);
}

void frmOptions::CmdConseils_Click() {
    // Opens the advice file named by ClsJeuMessages, under the game folder, in the launcher's text
    // editor. Failures go to P_.Avertisseur.
    ModVisionneurs::Ouvrir_Notepad(P_.Lanceur, P_.Avertisseur,
                                   Main_.Dossier.Chemin("\\" + ClsJeuMessages::Fichier_Conseil()).string());
}

void frmOptions::CmdMusiques_Click() {
    // Opens the music module's folder, under the game folder, in the launcher's file manager.
    ModVisionneurs::Ouvrir_Explorer(P_.Lanceur, P_.Avertisseur, Main_.Dossier.Chemin(P_.Musique.Chemin).string());
}

void frmOptions::Appliquer() {
    // Every file reaches the disk once; one that cannot is told with the
    // system's reason, and the game keeps the settings until it closes.
    DossierJeu::LotEcriture lot(Main_.Dossier);
    // An owner that could not be read is skipped, so its settings are never written.
    if (interface_)
        for (const auto& i : Interrupteurs_Interface()) (interface_->*i.Ecrire)(i.Case->isChecked());
    Main_.Commentaires.Definir_Afficher(CheckAfficherCommentaires->isChecked());
    // The duration is recomputed from the slider position, not read from the label.
    Main_.Commentaires.Definir_Duree(DureeCommentaires(SliderDureeCommentaires->value()));
    if (bouton_) bouton_->Definir_AfficherInfoBulle(CheckAfficherInfosBulles->isChecked(), Main_.Dossier);
    Main_.Monde.Definir_TerrainAnime(CheckTerrainAnime->isChecked());
    P_.Son.Definir_Jouer(CheckJouerBruitages->isChecked());
    P_.Musique.Definir_JouerMusique(CheckJouerMusiques->isChecked());
    Main_.SavPerso.Definir_SauvegardePeriodique(CheckSAVPersoPeriodique->isChecked());
    P_.SavMondeEnQuittant.Ecrire(CheckSavMondeEnQuittant->isChecked());
    P_.EnregistrerStastistiques.Ecrire(CheckEnregistrerStastistiques->isChecked());
    P_.AfficherStastistiquesEnQuittant.Ecrire(CheckAfficherStastistiquesEnQuittant->isChecked());
    if (interface_) interface_->Definir_AfficherStastistiques(CheckAfficherStastistiques->isChecked());
    if (messages_)
        for (const auto& i : Interrupteurs_Messages()) (messages_->*i.Ecrire)(i.Case->isChecked());
    // Ini_Jeu's keys the window offers, each from its control.
    for (const ClsJeu::Cle& c : ClsJeu::Cles) {
        if (!c.Options) continue;
        // A slider takes precedence over a check box of the same name. A slider position passes
        // through Sature16 before it is stored.
        if (const auto* curseur = findChild<QSlider*>(c.Options)) P_.Jeu.Definir_Valeur(c, Sature16(curseur->value()));
        else if (const auto* k = findChild<QCheckBox*>(c.Options)) P_.Jeu.Definir_Valeur(c, k->isChecked());
    }
    P_.Ecran.Definir_Resolution(ComboResolution->currentIndex());
    Main_.Monde.Definir_TerrainOptimise(CheckOptimiserAffichage->isChecked());
    // True means the batch wrote everything, and the window closes silently.
    if (lot.Ecrire()) return;
    std::string texte =
        "Ces réglages n'ont pas pu être enregistrés : le jeu les garde jusqu'à ce qu'il se ferme, puis reprend "
        "ceux du fichier.";
    // Each failed file adds one line: its displayed name in guillemets, then the system's cause.
    for (const DossierJeu::LotEcriture::Echec& e : lot.Echecs())
        texte += "\n« " + Main_.Dossier.Nom_Affiche(e.Chemin) + " » : " + e.Cause + ".";
    // All failures are reported together in one message, after every owner has been written.
    P_.Avertisseur.Erreur(texte);
}
