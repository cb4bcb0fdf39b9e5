// The setup window's frame: the game-type tabs and the panels each one
// shows, the start of a game (the button, the menu item, and what stops
// them), the choices composed from the panels, and Ini_Partie read and
// written through them.
#include "windows/FrmParam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "network/ClsComReseau.h"
#include "network/DonneesReseau.h"
#include "platform/CopieAbimee.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "simulation/ChoixIni.h"
#include "windows/Demarrage.h"
#include "windows/MDIFrmMain.h"
#include "windows/PanneauArmees.h"
#include "windows/PanneauChargement.h"
#include "windows/PanneauDuo.h"
#include "windows/PanneauFiefs.h"
#include "windows/PanneauMonde.h"
#include "windows/PanneauPersonnages.h"
#include "windows/PanneauReseau.h"

using namespace Panneaux;

namespace {

// The page's layout: the page takes the height of the view it scrolls in,
// or more when its controls need it, never the height its wrapped texts
// would like (that would make every page scroll).
class DispositionPage : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;
    bool hasHeightForWidth() const override { return false; }
};

// A column that scrolls up and down, never sideways: as wide as its page
// and its scroll bar, as short as the screen makes it. The bar stands
// beside the column it scrolls, where the player looks for it.
class Colonne : public QScrollArea {
public:
    Colonne(const char* nom, QWidget* parent) : QScrollArea(parent) {
        setObjectName(nom);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QSize minimumSizeHint() const override { return Largeur(QScrollArea::minimumSizeHint(), false); }
    QSize sizeHint() const override { return Largeur(QScrollArea::sizeHint(), true); }

private:
    QSize Largeur(QSize s, bool confort) const {
        if (!widget()) return s;
        const QSize page =
            confort ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : widget()->minimumSizeHint();
        s.setWidth(page.width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
        return s;
    }
};

// A page that lays its panels one above the other.
QWidget* Page(QScrollArea* colonne, QVBoxLayout*& contenu) {
    auto* page = new QWidget(colonne);
    contenu = new DispositionPage(page);
    contenu->setContentsMargins(0, 0, 0, 0);
    return page;
}

}  // namespace

FrmParam::FrmParam(MDIFrmMain& Principale, QWidget* parent) : QWidget(parent), Principale_(Principale) {
    setObjectName("FrmParam");
    Construire();
}

void FrmParam::Construire() {
    auto* racine = new QVBoxLayout(this);
    TabStripMonde = new QTabBar(this);
    for (const char* t :
         {"Monde personnalisé", "Champ de bataille", "Charger scénario", "Charger monde", "Mode 2 joueurs"})
        TabStripMonde->addTab(QString::fromUtf8(t));
    TabStripMonde->setExpanding(false);
    racine->addWidget(TabStripMonde);

    // The page of the tab, in two columns that each scroll with a bar of
    // its own when the screen is too small for it; the start button below
    // stays in sight whatever the page.
    auto* colonnes = new QHBoxLayout;
    colonnes->setSpacing(2);
    auto* gauche = new Colonne("DefilementPage", this);
    Construire_Page(gauche);
    colonnes->addWidget(gauche, 2);
    auto* droite = new Colonne("DefilementHeros", this);
    QVBoxLayout* heros = nullptr;
    QWidget* pageHeros = Page(droite, heros);
    Personnages = new PanneauPersonnages(*this, this);
    heros->addWidget(Personnages, 1);
    droite->setWidget(pageHeros);
    colonnes->addWidget(droite, 3);
    racine->addLayout(colonnes, 1);
    // The network panel under the page, out of its scrolling: whoever hosts
    // or joins keeps the session's buttons and its chat in sight on a small
    // screen, whatever the page shows.
    auto* reseau = new QVBoxLayout;
    reseau->setContentsMargins(0, 0, 0, 0);
    racine->addLayout(reseau);

    // ---- The start, under the heroes ----
    auto* bas = new QHBoxLayout;
    CmdCommencer = new QPushButton("Commencer", this);
    CmdCommencer->setMinimumSize(200, 36);
    // Where the game starts when the button cannot start it here.
    LblCommencer = new QLabel(this);
    LblCommencer->setObjectName("LblCommencer");
    LblCommencer->setWordWrap(true);
    LblCommencer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bas->addWidget(LblCommencer, 1);
    bas->addWidget(CmdCommencer);
    racine->addLayout(bas);

    // User actions only: filling the controls blocks their signals and runs
    // the handlers itself where the game wants them.
    connect(TabStripMonde, &QTabBar::currentChanged, this, [this] { TabStripMonde_Click(); });
    connect(CmdCommencer, &QPushButton::clicked, this, [this] { CmdCommencer_Click(); });
    // Made last, as the network panel's controls come last in the focus
    // order.
    Reseau = new PanneauReseau(*this, this);
    reseau->addWidget(Reseau);
    Reseau->Demarrer();
}

QSize FrmParam::Taille_Entiere(bool Confort) const {
    QSize s = layout() ? layout()->sizeHint() : sizeHint();
    // The scrolled columns ask little height for themselves: the pages, all
    // of them, in their places.
    int ligne = 0, page = 0;
    for (const char* nom : {"DefilementPage", "DefilementHeros"}) {
        const auto* colonne = findChild<QScrollArea*>(nom);
        if (!colonne || !colonne->widget()) continue;
        const QWidget* w = colonne->widget();
        const QSize voulue = Confort ? w->sizeHint().expandedTo(w->minimumSizeHint()) : w->minimumSizeHint();
        ligne = std::max(ligne, colonne->sizeHint().height());
        page = std::max(page, voulue.height());
    }
    s.rheight() += std::max(0, page - ligne);
    return s;
}

// The left column's page: what the game is played on (the game-type tab
// shows the panels it needs). The heroes have the right column.
void FrmParam::Construire_Page(QScrollArea* defilement) {
    QVBoxLayout* gauche = nullptr;
    QWidget* page = Page(defilement, gauche);
    Monde = new PanneauMonde(*this, this);
    gauche->addWidget(Monde);
    Fiefs = new PanneauFiefs(*this, this);
    gauche->addWidget(Fiefs, 1);
    Armees = new PanneauArmees(*this, this);
    gauche->addWidget(Armees, 1);
    Chargement = new PanneauChargement(*this, this);
    gauche->addWidget(Chargement, 1);
    Duo = new PanneauDuo(*this, this);
    gauche->addWidget(Duo, 1);
    defilement->setWidget(page);
}

bool FrmParam::Sur_Onglet(const char* cle) const { return TypePartie() == cle; }

std::string FrmParam::TypePartie() const {
    const int i = TabStripMonde->currentIndex();
    return i >= 0 && i < 5 ? ClesMonde[i] : std::string();
}

void FrmParam::TabStripMonde_Click() {
    if (!Sur_Onglet(ChoixPartie::Mode2Joueurs)) dernierType_ = std::max(0, TabStripMonde->currentIndex());
    const bool nouveau = Sur_Onglet(ChoixPartie::NouveauMonde);
    const bool bataille = Sur_Onglet(ChoixPartie::NouvelleBataille);
    const bool scenario = Sur_Onglet(ChoixPartie::ChargerScenario);
    const bool charger = scenario || Sur_Onglet(ChoixPartie::ChargerMonde);
    Monde->setVisible(nouveau || bataille);
    Fiefs->setVisible(nouveau);
    if (bataille) Armees->Construire();
    Armees->setVisible(bataille);
    Chargement->setVisible(charger);
    Principale_.MenuMonde->setEnabled(charger);
    Principale_.MenuMonde->menuAction()->setEnabled(charger);
    if (charger) {
        Principale_.MenuMondeEditer->setVisible(scenario);
        Chargement->Actualiser_Liste_Mondes();
    }
    Duo->setVisible(Sur_Onglet(ChoixPartie::Mode2Joueurs));
    // The left column's width follows the panels it now shows.
    if (auto* colonne = findChild<QScrollArea*>("DefilementPage")) colonne->updateGeometry();
    if (Reseau) Reseau->setVisible(nouveau || bataille);
    Actualiser_Bouton_Commencer();
}

std::string FrmParam::Mode_A_Commencer() const {
    // The two-player tab is no game of its own: it starts the game of the
    // type tab shown before it.
    return Sur_Onglet(ChoixPartie::Mode2Joueurs) ? ClesMonde[dernierType_] : TypePartie();
}

void FrmParam::Actualiser_Bouton_Commencer() {
    if (!CmdCommencer) return;  // the window is still being built
    const bool persos = Personnages->LstPerso->count() > 0;
    const std::string mode = Mode_A_Commencer();
    const bool charger = mode == ChoixPartie::ChargerScenario || mode == ChoixPartie::ChargerMonde;
    const bool pret = charger ? (Chargement->Pret() && persos) : persos;
    // A joined player waits for the host's start: a game of its own would
    // never move and would spoil the host's next one.
    const ClsComReseau* r = Principale_.Programme().Reseau.get();
    const bool session = r && r->Reseau_Actif;
    const bool invite = session && r->Reseau_Client;
    const bool duo = Sur_Onglet(ChoixPartie::Mode2Joueurs);
    // The menu item starts from the two-player tab too; the button, on
    // that tab, would read as starting a game type of its own.
    pretMenu_ = pret && !invite;
    CmdCommencer->setEnabled(pretMenu_ && !duo);
    Principale_.MenuPartieCommencer->setEnabled(pretMenu_);
    // A start the session would refuse is told, never promised.
    std::string refus;
    if (session && !invite && pretMenu_) {
        ChoixPartie c;
        c.Mode = mode;
        Chargement->Choix(c);
        refus = Refus_Reseau(c);
    }
    QString ou;
    if (invite)
        ou = QString::fromUtf8("Seul l'hôte de la session commence la partie : elle commencera ici en même temps.");
    else if (duo && pretMenu_ && !refus.empty())
        ou = QString::fromUtf8("Partie > Commencer (F5) ne lancera pas « %1 » : %2")
                 .arg(TabStripMonde->tabText(dernierType_), QString::fromStdString(refus));
    else if (duo && pretMenu_)
        ou = QString::fromUtf8("Partie > Commencer (F5) lance « %1 »%2 ; « Commencer » est sur l'onglet de la partie.")
                 .arg(TabStripMonde->tabText(dernierType_),
                      Duo->NombreJoueursLocaux() == 2 ? QString::fromUtf8(" à deux joueurs") : QString());
    else if (!refus.empty()) ou = QString::fromStdString(refus);
    else if (session && mode == ChoixPartie::ChargerMonde) ou = QString::fromUtf8(RefusMondeEnReseau);
    else if (!session && !duo && Duo->NombreJoueursLocaux() == 2) ou = Note_Deux_Joueurs();
    LblCommencer->setText(ou);
    CmdCommencer->setToolTip(ou);
    Principale_.MenuPartieCommencer->setToolTip(ou);
}

// The two-player switch outlives the game and the program: a game tab says
// it is on, for whom, and where it goes off.
QString FrmParam::Note_Deux_Joueurs() const {
    return QString::fromUtf8(
               "La partie s'ouvrira à deux joueurs sur un écran partagé : « %1 » au clavier (à "
               "gauche), « %2 » à la souris (à droite). Pour jouer seul, décochez « %3 » sur "
               "l'onglet « %4 ».")
        .arg(Duo->ComboNomJoueur[0]->currentText(), Duo->ComboNomJoueur[1]->currentText(), Duo->CheckJouera2->text(),
             TabStripMonde->tabText(4));
}

// ---- Start ----

std::string FrmParam::Refus_Reseau(const ChoixPartie& Choix) const {
    const ClsComReseau* r = Principale_.Programme().Reseau.get();
    if (!r || !r->Reseau_Actif) return "";
    if (Choix.Mode == ChoixPartie::ChargerMonde) return RefusMondeEnReseau;
    if (Choix.Mode != ChoixPartie::ChargerScenario || !r->Reseau_Serveur) return "";
    // Each machine builds the scenario from its own copy: the host checks
    // the copies its players told at their join.
    const auto racine = Principale_.Programme().Jeu_Monde->Dossier.Racine();
    return DonneesReseau::Refus_Scenario(
        Choix.FichierMonde, DonneesReseau::Empreinte_Scenario(racine, Choix.FichierMonde), r->Scenarios_Joueurs());
}

ChoixPartie FrmParam::Choix() {
    Armees->Construire();
    return Choix_Controles();
}

ChoixPartie FrmParam::Choix_Controles() const {
    ChoixPartie c;
    c.Mode = TypePartie();
    Monde->Choix(c);
    Chargement->Choix(c);
    Fiefs->Choix(c);
    Personnages->Choix(c);
    Armees->Choix(c);
    Duo->Choix(c);
    Reseau->Choix(c);
    return c;
}

void FrmParam::CmdCommencer_Click() {
    // The start rule holds for every way in: button, menu item, F5.
    if (!pretMenu_) return;
    ChoixPartie choix = Choix();
    choix.Mode = Mode_A_Commencer();
    Dialogues& d = Principale_.Programme().Dialogues();
    // A saved world is a file of this machine only, a scenario one that
    // every player must hold alike: the others could not build it
    // otherwise. The session stays open for the next game.
    if (const std::string refus = Refus_Reseau(choix); !refus.empty()) {
        d.Message(refus, "Attention", Dialogues::Icone::Attention);
        return;
    }
    // Told over this window, before the game's window opens: what to
    // change is here.
    if (const std::string refus = Personnages->Verifier_Equipes_Heros(choix); !refus.empty()) {
        d.Message(refus, "Erreur", Dialogues::Icone::Critique);
        return;
    }
    // Each player of the session drives the character of its place: a
    // world with fewer characters would leave one driving another's.
    if (choix.Reseau && (choix.Mode == ChoixPartie::NouveauMonde || choix.Mode == ChoixPartie::NouvelleBataille)) {
        const bool monde = choix.Mode == ChoixPartie::NouveauMonde;
        const std::int64_t persos =
            monde ? std::max(0, choix.TotalVillageois())
                  : std::int64_t{std::max(0, choix.Armees[0].Soldats)} + std::max(0, choix.Armees[1].Soldats);
        if (persos < choix.NombreJoueursReseau) {
            d.Message("La partie n'aurait que " + std::to_string(persos) + " personnage" + (persos > 1 ? "s" : "") +
                          " pour les " + std::to_string(choix.NombreJoueursReseau) +
                          " joueurs de la session, qui en jouent chacun un : " +
                          (monde ? "donnez plus de villageois aux fiefs." : "donnez plus de soldats aux armées."),
                      "Erreur", Dialogues::Icone::Critique);
            return;
        }
    }
    if (const std::string scripts = Personnages->Verifier_Scripts_Heros(choix); !scripts.empty())
        d.Message(scripts, "Attention", Dialogues::Icone::Attention);
    Personnages->TimerApparence->stop();
    Principale_.Commencer_Partie(choix);
}

// ---- The settings file ----

void FrmParam::Form_Load() {
    ClsFicINI ini(Principale_.Programme().Dossier);
    ini.NomFichier = FichierIni;
    // The remembered choices, read through the choices' list; each panel
    // checks its own against its controls as it fills them.
    ChoixIni::Listes listes;
    listes.Objets = Textes(Objets_Armee(Principale_.Programme().Jeu_Monde->Parametres));
    ChoixPartie lus;
    lus.Fiefs.assign(MaxLignesFiefs, ChoixPartie::Fief{Absent, Absent16, Absent});
    for (auto& a : lus.Armees) a.Peuple = Absent16;
    const std::set<std::string> champs = ChoixIni::Lire(ini, listes, lus);
    // A remembered choice the window writes as a whole number, held in the
    // file as something else: the file is wrong, as with a table key.
    if (listes.NonNombre) {
        ini.Section = listes.NonNombre->first;
        Lecteur faute(ini);
        faute.Texte(listes.NonNombre->second);
        faute.Echec();
    }
    // Before the world's section: it may open the battle's page.
    Armees->Lire(ini, lus);
    ini.Section = "Monde";
    Lecteur l(ini);
    {
        const QSignalBlocker b(TabStripMonde);
        const auto* fin = std::end(ChoixPartie::Onglets);
        const auto* onglet =
            std::find_if(std::begin(ChoixPartie::Onglets), fin, [&](const char* o) { return lus.Mode == o; });
        TabStripMonde->setCurrentIndex(onglet == fin ? 0 : static_cast<int>(onglet - std::begin(ChoixPartie::Onglets)));
    }
    Chargement->Charger(l);
    TabStripMonde_Click();
    Monde->Charger(l, lus, champs, listes);
    Fiefs->Charger(ini, lus, listes, Monde->TailleFiefs);
    // The display handlers: the labels show the loaded values.
    Monde->Afficher_Valeurs();
    Fiefs->Afficher_Valeurs();

    Personnages->Form_Load();
    Personnages->Actualiser_Liste_Persos();
    Personnages->Charger(ini);
    Actualiser_Bouton_Commencer();
    // Once the whole file is read: a table found wrong on the way puts
    // the file aside whole, and this copy would be one too many.
    Signaler_Hors_Bornes(listes.HorsBornes);
}

void FrmParam::Signaler_Hors_Bornes(const std::vector<std::string>& Fautes) {
    if (Fautes.empty()) return;
    DossierJeu& dossier = Principale_.Programme().Dossier;
    const std::string nom = std::string(FichierIni) + ".ini";
    std::string texte = "Le fichier " + nom +
                        " est invalide : ces choix n'ont pas pu être lus, le jeu continue avec leur valeur "
                        "par défaut.";
    for (const std::string& f : Fautes) texte += "\n" + Echapper(f, true);
    // The window writes the file again as it closes: the values the player
    // wrote stay in a copy.
    std::string cause;
    if (const auto copie = Garder_Abime(dossier, nom, false, cause))
        texte += "\nLe fichier abîmé est gardé sous « " + dossier.Nom_Affiche(*copie) + " ».";
    else texte += "\nLe fichier n'a pas pu être mis de côté : " + cause + ".";
    Principale_.Programme().Dialogues().Message(texte, "Erreur", Dialogues::Icone::Critique);
}

std::string FrmParam::Form_Unload() {
    Principale_.Legende(" - déchargement...");
    DossierJeu& dossier = Principale_.Programme().Dossier;
    ClsFicINI ini(dossier);
    ini.NomFichier = FichierIni;
    // Every choice in one lot: the file is replaced once, whole, and keeps
    // what it held when that fails (the failure is told).
    DossierJeu::LotEcriture lot(dossier);
    std::string echec;
    auto echoue = [&] {
        if (echec.empty())
            echec = ErreurEcriture::Message("les choix de la partie",
                                            dossier.Nom_Affiche(dossier.Chemin(FichierIni + ini.Extension)),
                                            dossier.Cause_Ecriture());
    };
    const EcrireCle ecrire = [&](const std::string& cle, std::int64_t v) {
        if (!ini.Parametre(cle, std::to_string(v))) echoue();
    };

    // The choices, through their list.
    ChoixPartie choix = Choix_Controles();
    choix.NomJoueur = Personnages->Nom_Courant();
    // What the window shows beside its choices, as the settings file keeps
    // them: the difficulties, the roster, the armies' items, the two
    // players' lists and the fief rows beyond those in play.
    ChoixIni::Listes listes;
    Monde->Listes(listes);
    Personnages->Listes(listes);
    Armees->Listes(listes);
    Duo->Listes(listes);
    Fiefs->Listes(listes);
    if (!ChoixIni::Ecrire(ini, choix, listes)) echoue();

    // What only the panels show: the tabs of the sheet, the skills' menu,
    // the lists' positions, the size and resource level the sliders came
    // from, the balance box and the armies' ranges.
    Personnages->Decharger(ini, ecrire);
    Chargement->Decharger(ini, ecrire);
    Monde->Decharger(ini, ecrire);
    Fiefs->Decharger(ini, ecrire);
    Armees->Decharger(ini, ecrire);
    if (!lot.Ecrire()) echoue();
    return echec;
}
