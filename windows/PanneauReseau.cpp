// The setup window's network panel: the service provider and the player's
// name, hosting a session, listing and joining the sessions at an address,
// the session's players, the chat, the session's part of the choices, and
// a client's start when the host's "Com" arrives. Everything goes through
// the program's one ClsComReseau.
#include "windows/PanneauReseau.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "engine/ModMain.h"
#include "network/ChoixReseau.h"
#include "network/ClsComReseau.h"
#include "network/DonneesReseau.h"
#include "platform/ErreurFichier.h"
#include "platform/Texte.h"
#include "simulation/PlacesSession.h"
#include "windows/Demarrage.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"
#include "windows/PanneauArmees.h"
#include "windows/PanneauFiefs.h"
#include "windows/PanneauPersonnages.h"
#include "windows/PanneauxCommun.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The height of a list that shows n rows, its frame included.
int Hauteur_Lignes(const QListWidget* l, int n) { return n * l->fontMetrics().lineSpacing() + 2 * l->frameWidth() + 8; }

// The hourglass while the network is waited for.
struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

PanneauReseau::PanneauReseau(FrmParam& Fenetre, QWidget* parent) : QWidget(parent), fenetre_(Fenetre) {
    setObjectName("PanneauReseau");
    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(0, 0, 0, 0);
    Construire_Cadre_Reseau();
    Construire_Cadre_Serveur();
    Construire_Cadre_Client();
    Construire_Cadre_Joueurs();
    for (auto* f : {FrameReseau, FrameServeur, FrameClient, FrameJoueurs}) ligne->addWidget(f);
}

// Once in the window: the controls show the session, their handlers run,
// and the session's players are listed at once (the window is made anew
// after each game while the session goes on).
void PanneauReseau::Demarrer() {
    Remplir_Reseau();
    Connecter_Reseau();
    Actualiser_Boutons_Reseau();
    CmdRafraichirJoueurs_Click();
}

// The service provider, the address, the player's name, and why the
// network is off.
void PanneauReseau::Construire_Cadre_Reseau() {
    FrameReseau = new QGroupBox(QString::fromUtf8("Paramètres réseaux"), this);
    auto* gr = new QVBoxLayout(FrameReseau);
    gr->addWidget(new QLabel(QString::fromUtf8("Sélectionnez un services providers :"), FrameReseau));
    LstServices = new QListWidget(FrameReseau);
    // The program has one or two providers: two rows show them.
    LstServices->setMaximumHeight(Hauteur_Lignes(LstServices, 2));
    gr->addWidget(LstServices);
    // Each label beside its box: the panel stays low enough for a small
    // screen.
    auto* champs = new QGridLayout;
    TxtAdresse = new QLineEdit(FrameReseau);
    TxtNomJoueur = new QLineEdit(FrameReseau);
    TxtNomJoueur->setMaxLength(64);
    champs->addWidget(new QLabel("Adresse :", FrameReseau), 0, 0);
    champs->addWidget(TxtAdresse, 0, 1);
    champs->addWidget(new QLabel("Votre Pseudo :", FrameReseau), 1, 0);
    champs->addWidget(TxtNomJoueur, 1, 1);
    gr->addLayout(champs);
    // Why the network is off or the session ended, in red: in a strip of
    // three lines of its own, which scrolls when the reason is longer (a
    // long name does not break), so that nothing else of the window moves
    // or shrinks when it is said.
    auto* bandeau = new QScrollArea(FrameReseau);
    bandeau->setObjectName("BandeauErreurReseau");
    bandeau->setFrameShape(QFrame::NoFrame);
    bandeau->setWidgetResizable(true);
    bandeau->setFixedHeight(3 * bandeau->fontMetrics().lineSpacing() + 6 +
                            bandeau->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    bandeau->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    LblErreurReseau = new QLabel(bandeau);
    LblErreurReseau->setObjectName("LblErreurReseau");
    LblErreurReseau->setWordWrap(true);
    LblErreurReseau->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    LblErreurReseau->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Panneaux::Alerte(LblErreurReseau, "#c00000");
    bandeau->setWidget(LblErreurReseau);
    bandeau->viewport()->setAutoFillBackground(false);
    LblErreurReseau->setAutoFillBackground(false);
    gr->addWidget(bandeau);
}

void PanneauReseau::Construire_Cadre_Serveur() {
    FrameServeur = new QGroupBox("Serveur", this);
    auto* gs = new QGridLayout(FrameServeur);
    // Low rows, as in the other frames: the panel stays in sight on a small
    // screen.
    gs->addWidget(new QLabel("Nom de la session :", FrameServeur), 0, 0, 1, 2);
    TxtNomSession = new QLineEdit(FrameServeur);
    TxtNomSession->setMaxLength(64);
    gs->addWidget(TxtNomSession, 1, 0, 1, 2);
    gs->addWidget(new QLabel("Nombre de joueurs maximum :", FrameServeur), 2, 0, 1, 2);
    gs->setVerticalSpacing(2);
    SliderNombreJoueurs = new QSlider(Qt::Horizontal, FrameServeur);
    LblNombreJoueurs = new QLabel(FrameServeur);
    gs->addWidget(SliderNombreJoueurs, 3, 0);
    gs->addWidget(LblNombreJoueurs, 3, 1);
    CmdCreerServeur = new QPushButton(QString::fromUtf8("Créer un serveur"), FrameServeur);
    CmdFermerServeur = new QPushButton("Fermer le Serveur", FrameServeur);
    gs->addWidget(CmdCreerServeur, 4, 0, 1, 2);
    gs->addWidget(CmdFermerServeur, 5, 0, 1, 2);
}

void PanneauReseau::Construire_Cadre_Client() {
    FrameClient = new QGroupBox("Parties en cours", this);
    auto* gc = new QVBoxLayout(FrameClient);
    LstParties = new QListWidget(FrameClient);
    LstParties->setMaximumHeight(Hauteur_Lignes(LstParties, 3));
    gc->addWidget(LstParties);
    CmdRafraichirParties = new QPushButton("Rafraichir", FrameClient);
    CmdConnecter = new QPushButton("Se connecter", FrameClient);
    CmdDeconnecter = new QPushButton(QString::fromUtf8("Se déconnecter"), FrameClient);
    // Listing and joining side by side, leaving below.
    auto* rejoindre = new QHBoxLayout;
    rejoindre->addWidget(CmdRafraichirParties);
    rejoindre->addWidget(CmdConnecter);
    gc->addLayout(rejoindre);
    gc->addWidget(CmdDeconnecter);
}

// The session's players and the chat.
void PanneauReseau::Construire_Cadre_Joueurs() {
    FrameJoueurs = new QGroupBox("Joueurs", this);
    auto* gj = new QGridLayout(FrameJoueurs);
    LstJoueurs = new QListWidget(FrameJoueurs);
    LstJoueurs->setObjectName("LstJoueurs");
    // Each line says which character the player's place will drive: the
    // list takes the frame's width, and a longer line wraps inside it.
    LstJoueurs->setWordWrap(true);
    LstJoueurs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstJoueurs->setTextElideMode(Qt::ElideNone);
    // Wide enough for a usual line on one row.
    LstJoueurs->setMinimumWidth(
        LstJoueurs->fontMetrics().horizontalAdvance(QString::fromUtf8("Bruno — jouera un villageois (équipe 1)")) +
        LstJoueurs->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12);
    LstJoueurs->setMaximumHeight(Hauteur_Lignes(LstJoueurs, 3));
    CmdRafraichirJoueurs = new QPushButton("Rafraichir", FrameJoueurs);
    gj->addWidget(LstJoueurs, 0, 0, 2, 2);
    gj->addWidget(new QLabel("Messages :", FrameJoueurs), 2, 0);
    gj->addWidget(CmdRafraichirJoueurs, 2, 1);
    LstMessages = new QListWidget(FrameJoueurs);
    LstMessages->setObjectName("LstMessages");
    // A long line wraps inside the list, which scrolls: it never widens
    // the window.
    LstMessages->setWordWrap(true);
    LstMessages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LstMessages->setTextElideMode(Qt::ElideNone);
    LstMessages->setMaximumHeight(Hauteur_Lignes(LstMessages, 3));
    // A line that wraps to more rows than the list shows is read to its
    // end: the list scrolls by pixels, not by whole lines.
    LstMessages->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    gj->addWidget(LstMessages, 3, 0, 1, 2);
    TxtMessage = new BoiteDiscussion(FrameJoueurs);
    TxtMessage->setObjectName("TxtMessage");
    TxtMessage->setMaxLength(200);
    CmdEnvoyerMessage = new QPushButton("Envoyer", FrameJoueurs);
    gj->addWidget(TxtMessage, 4, 0);
    gj->addWidget(CmdEnvoyerMessage, 4, 1);
}

// The controls show the session's settings as read at start-up.
void PanneauReseau::Remplir_Reseau() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (r) {
        for (std::int32_t i = 1; i <= r->NombreServiceProviders; ++i)
            LstServices->addItem(Q(r->ServiceProvider_Nom(i)));
        if (r->ServiceProvider >= 1 && r->ServiceProvider <= r->NombreServiceProviders)
            LstServices->setCurrentRow(r->ServiceProvider - 1);
        TxtAdresse->setText(Q(r->Adresse));
        TxtNomJoueur->setText(Q(r->NomJoueur));
        TxtNomSession->setText(Q(r->NomSession));
        SliderNombreJoueurs->setRange(r->NombreJoueursMin, r->NombreJoueursMax);
        SliderNombreJoueurs->setValue(r->NombreJoueurs);
        LblNombreJoueurs->setText(QString::number(SliderNombreJoueurs->value()));
        if (!r->Disponible())
            LblErreurReseau->setText(QString::fromUtf8("Jeu en réseau indisponible : %1 (choisissez-en un puis "
                                                       "relancez le programme).")
                                         .arg(Q(r->Raison_Indisponible())));
        // Players joining or leaving show at once in the list.
        // (The setup window is rebuilt after each game: the newest one answers.)
        r->SurChangementJoueurs = [w = QPointer<PanneauReseau>(this)] {
            if (w) w->CmdRafraichirJoueurs_Click();
        };
        // While a join or a listing waits for the host, the window stays alive.
        r->PendantAttente = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    } else {
        LblErreurReseau->setText(QString::fromUtf8("Jeu en réseau indisponible."));
    }
}

void PanneauReseau::Connecter_Reseau() {
    // User actions only: the filling above ran before these connections.
    connect(LstServices, &QListWidget::itemClicked, this, [this] { LstServices_Click(); });
    connect(TxtNomJoueur, &QLineEdit::textEdited, this, [this] { TxtNomJoueur_Change(); });
    connect(TxtAdresse, &QLineEdit::textEdited, this, [this] { TxtAdresse_Change(); });
    connect(TxtNomSession, &QLineEdit::textEdited, this, [this] { TxtNomSession_Change(); });
    connect(SliderNombreJoueurs, &QSlider::valueChanged, this, [this] { SliderNombreJoueurs_Change(); });
    connect(CmdCreerServeur, &QPushButton::clicked, this, [this] { CmdCreerServeur_Click(); });
    connect(CmdFermerServeur, &QPushButton::clicked, this, [this] { CmdFermerServeur_Click(); });
    connect(CmdRafraichirParties, &QPushButton::clicked, this, [this] { CmdRafraichirParties_Click(); });
    connect(CmdConnecter, &QPushButton::clicked, this, [this] { CmdConnecter_Click(); });
    connect(CmdDeconnecter, &QPushButton::clicked, this, [this] { CmdDeconnecter_Click(); });
    connect(CmdRafraichirJoueurs, &QPushButton::clicked, this, [this] { CmdRafraichirJoueurs_Click(); });
    connect(CmdEnvoyerMessage, &QPushButton::clicked, this, [this] { CmdEnvoyerMessage_Click(); });
    connect(TxtMessage, &QLineEdit::returnPressed, this, [this] { CmdEnvoyerMessage_Click(); });
    // A pasted block goes as its lines, each a line typed.
    TxtMessage->LignesCollees = [this](const QStringList& lignes) { Envoyer_Lignes(lignes); };

    fenetre_.Sondage_Reseau = [this] { Sondage_Session(); };
    // Between two polls of the window, the session's packets are read and
    // acknowledged every few milliseconds: the round trips the host
    // measures, and chooses the first game's delay from, are the link's,
    // not the poll's.
    auto* lecture = new QTimer(this);
    lecture->setInterval(5);
    connect(lecture, &QTimer::timeout, this, [this] {
        ClsComReseau* s = fenetre_.Principale().Programme().Reseau.get();
        if (s && s->Reseau_Actif && !s->Reseau_EnJeu) s->Pomper(0);
    });
    lecture->start();
}

void PanneauReseau::Choix(ChoixPartie& c) const {
    const ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || !r->Reseau_Actif) return;
    c.Reseau = true;
    c.NumeroJoueurReseau = r->Joueur_Local;
    c.NombreJoueursReseau = r->NombreJoueursConnectes;
    // The host draws each game's seed; the others receive it with its
    // choices.
    if (r->Reseau_Serveur)
        c.Graine = (static_cast<std::uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
}

void PanneauReseau::Actualiser_Boutons_Reseau() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    const bool dispo = r && r->Disponible();
    const bool actif = dispo && r->Reseau_Actif;
    const bool serveur = actif && r->Reseau_Serveur;
    // A bad provider: everything but the provider list is off (a new
    // choice there is taken at the next start).
    for (QWidget* w :
         {static_cast<QWidget*>(TxtAdresse), static_cast<QWidget*>(TxtNomJoueur), static_cast<QWidget*>(FrameServeur),
          static_cast<QWidget*>(FrameClient), static_cast<QWidget*>(FrameJoueurs)})
        w->setEnabled(dispo);
    LstServices->setEnabled(r != nullptr);
    CmdCreerServeur->setEnabled(dispo && !actif);
    CmdConnecter->setEnabled(dispo && !actif);
    CmdFermerServeur->setEnabled(serveur);
    CmdRafraichirParties->setEnabled(dispo && !serveur);
    CmdDeconnecter->setEnabled(actif);
    CmdRafraichirJoueurs->setEnabled(actif);
    CmdEnvoyerMessage->setEnabled(actif);
    // The address and the session's size hold while a session is open.
    TxtAdresse->setEnabled(dispo && !actif);
    SliderNombreJoueurs->setEnabled(dispo && !actif);
    // Joined, only the host starts.
    fenetre_.Actualiser_Bouton_Commencer();
}

void PanneauReseau::LstServices_Click() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || LstServices->currentRow() < 0) return;
    r->Definir_ServiceProvider(static_cast<std::int16_t>(LstServices->currentRow() + 1));
}

void PanneauReseau::TxtNomJoueur_Change() {
    if (ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get())
        r->Definir_NomJoueur(TxtNomJoueur->text().toStdString());
}

void PanneauReseau::TxtAdresse_Change() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r) return;
    r->Adresse = TxtAdresse->text().trimmed().toStdString();
    r->Changer_Parametre_Ini("Adresse", r->Adresse);
}

void PanneauReseau::TxtNomSession_Change() {
    if (ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get())
        r->Definir_NomSession(TxtNomSession->text().toStdString());
}

void PanneauReseau::SliderNombreJoueurs_Change() {
    LblNombreJoueurs->setText(QString::number(SliderNombreJoueurs->value()));
    if (ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get())
        r->Definir_NombreJoueurs(SliderNombreJoueurs->value());
}

namespace {
void Dire_Erreur(Demarrage& prog, ClsComReseau& r, const char* defaut,
                 Dialogues::Icone icone = Dialogues::Icone::Attention) {
    const std::string m = r.DerniereErreur.empty() ? std::string(defaut) : r.DerniereErreur;
    prog.Dialogues().Message(m, "Erreur", icone);
}
}  // namespace

void PanneauReseau::CmdCreerServeur_Click() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || !r->Disponible()) return;
    {
        Sablier s;
        // The session admits the number the slider shows.
        r->Definir_NombreJoueurs(SliderNombreJoueurs->value());
        if (!r->Session_Creer()) Dire_Erreur(fenetre_.Principale().Programme(), *r, "Impossible de créer la session");
        else LblErreurReseau->clear();
    }
    Actualiser_Boutons_Reseau();
    Annoncer_Places();
    CmdRafraichirJoueurs_Click();
}

void PanneauReseau::CmdFermerServeur_Click() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r) return;
    {
        Sablier s;
        r->Session_Fermer();
        LstJoueurs->clear();
    }
    Actualiser_Boutons_Reseau();
}

void PanneauReseau::CmdRafraichirParties_Click() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || !r->Disponible()) return;
    Sablier s;
    LstParties->clear();
    r->Rafraichir_Parties();
    for (std::int32_t i = 1; i <= r->NombreParties; ++i) {
        // A session whose game runs takes nobody until that game is over:
        // the player sees it before trying.
        const bool enJeu = static_cast<std::size_t>(i) <= r->Parties().size() && r->Parties()[i - 1].EnJeu;
        LstParties->addItem(Q(Protocole::Sur_Une_Ligne(r->Partie_Nom(i))) +
                            (enJeu ? QString::fromUtf8(" (partie en cours)") : QString()));
    }
    if (r->NombreParties > 0) LstParties->setCurrentRow(0);
}

void PanneauReseau::CmdConnecter_Click() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || !r->Disponible()) return;
    bool ok;
    {
        Sablier s;
        ok = r->Session_Rejoindre(LstParties->currentRow());
    }
    // "Impossible d'établir la connexion", and on a second line why: the
    // transport's reason, or the one the host gave when it refused.
    if (!ok)
        Dire_Erreur(fenetre_.Principale().Programme(), *r, "Impossible d'établir la connexion",
                    Dialogues::Icone::Critique);
    else LblErreurReseau->clear();
    CmdRafraichirJoueurs_Click();
    Actualiser_Boutons_Reseau();
}

void PanneauReseau::CmdDeconnecter_Click() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r) return;
    {
        // The host has the goodbye within a round trip, or a second at most.
        Sablier s;
        r->Session_Fermer();
    }
    Actualiser_Boutons_Reseau();
    LstJoueurs->clear();
}

void PanneauReseau::CmdRafraichirJoueurs_Click() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    LstJoueurs->clear();
    // No session (or a failed join): the list stays empty.
    if (!r || !r->Reseau_Actif) return;
    r->Rafraichir_Joueurs();
    // Whoever has left is no longer listed (its place waits for the end
    // of the game it left). Each player's line says which character its
    // place will drive, when the host's choices tell it; the item keeps
    // the player's own name.
    for (std::size_t k = 0; k < r->Joueurs.size(); ++k) {
        const JoueurReseau& j = r->Joueurs[k];
        if (j.Parti) continue;
        const std::string place = Texte_Place_Session(k);
        auto* item = new QListWidgetItem(Q(Protocole::Sur_Une_Ligne(place.empty() ? j.Nom : j.Nom + " — " + place)));
        item->setData(Qt::UserRole, Q(j.Nom));
        item->setToolTip(item->text());
        LstJoueurs->addItem(item);
    }
}

std::string PanneauReseau::Texte_Place_Session(std::size_t k) const {
    const ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    return r && k < r->Places.size() ? Texte_Place(r->Places[k]) : "";
}

void PanneauReseau::Annoncer_Places() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || !r->Reseau_Actif || !r->Reseau_Serveur || r->Reseau_EnJeu) return;
    ChoixPartie c;
    // What a start makes: from the two-player tab, the game of the tab
    // before it.
    c.Mode = fenetre_.Mode_A_Commencer();
    fenetre_.Fiefs->Choix(c);
    fenetre_.Personnages->Choix_Heros(c);
    for (int a = 0; a < 2; ++a) c.Armees[a].Soldats = fenetre_.Armees->Soldats(a);
    // The teams as the game setup reads them: from the heroes' files. A
    // hero whose file has gone is left out of the game. The folder is
    // listed once for all the heroes ticked.
    ModSavPerso& sav = fenetre_.Principale().Programme().Jeu_Monde->SavPerso;
    const std::vector<std::string> fichiers = sav.Liste_Persos();
    const EquipeDuHeros equipe = [&sav, &fichiers](const std::string& nom) -> std::optional<std::int32_t> {
        if (std::none_of(fichiers.begin(), fichiers.end(), [&](const std::string& f) { return EgalSansCasse(f, nom); }))
            return std::nullopt;
        try {
            return sav.Lire_Equipe(nom);
        } catch (const ErreurFichier&) {
            return std::nullopt;
        }
    };
    if (r->Places_Annoncer(Places_Prevues(c, equipe, static_cast<std::size_t>(Protocole::JoueursMax))))
        CmdRafraichirJoueurs_Click();
}

void PanneauReseau::CmdEnvoyerMessage_Click() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || !r->Reseau_Actif) return;
    // A line with nothing to read is not sent.
    if (TxtMessage->text().trimmed().isEmpty()) return;
    const QString ligne = TxtMessage->text();
    // Said or not, the box is empty for the next line: a line that went
    // nowhere is not listed as said, the notice quotes it at once, and what
    // is typed next is a line of its own.
    TxtMessage->clear();
    Envoyer_Lignes({ligne});
}

void PanneauReseau::Envoyer_Lignes(const QStringList& Lignes) {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || !r->Reseau_Actif) return;
    const std::string entete = "<" + r->NomJoueur + "> ";
    // A line the message's bound would cut (a long name, letters of several
    // bytes) goes as several: nothing typed is lost on the way.
    const int octets = std::max(16, static_cast<int>(Protocole::LongueurTexteMax) - static_cast<int>(entete.size()));
    for (const QString& l : Lignes) {
        if (l.trimmed().isEmpty()) continue;
        for (const QString& morceau : Morceaux_Ligne(l, TxtMessage->maxLength(), octets)) {
            const std::string ligne = Protocole::Borner(entete + morceau.toStdString());
            if (r->Discussion_Envoyer(r->Joueur_Local, ligne)) Lister(ligne);
            // A line refused is said right after the lines before it.
            for (; !r->Annonces.empty(); r->Annonces.pop_front()) Lister(r->Annonces.front());
        }
    }
    for (; !r->Annonces.empty(); r->Annonces.pop_front()) Lister(r->Annonces.front());
    LstMessages->scrollToBottom();
}

void PanneauReseau::Lister(const std::string& Ligne) { LstMessages->addItem(Q(Protocole::Sur_Une_Ligne(Ligne))); }

void PanneauReseau::Sondage_Session() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || !r->Reseau_Actif || r->Reseau_EnJeu) return;
    r->Message_Lire();
    // The host's choices as they stand now: a team changed on a hero's
    // sheet, a hero ticked, a fief's villagers.
    Annoncer_Places();
    // Every line read, in the order they came: several may arrive between
    // two ticks.
    bool nouvelles = !r->LignesLues.empty();
    for (; !r->LignesLues.empty(); r->LignesLues.pop_front()) Lister(r->LignesLues.front());
    // Who left, or was removed and why, how the last game ended, among the
    // chat lines: in the window itself, where no box can hide them.
    nouvelles = nouvelles || !r->Annonces.empty();
    for (; !r->Annonces.empty(); r->Annonces.pop_front()) Lister(r->Annonces.front());
    if (r->HotePerdu) {
        r->HotePerdu = false;
        const std::string raison = r->DerniereErreur.empty() ? "L'hôte a quitté la session." : r->DerniereErreur;
        r->Session_Fermer();
        LstJoueurs->clear();
        Actualiser_Boutons_Reseau();
        Lister(raison);
        LblErreurReseau->setText(Q(raison));
        LstMessages->scrollToBottom();
        return;
    }
    if (nouvelles) LstMessages->scrollToBottom();
    if (r->CommencementDemande) {
        r->CommencementDemande = false;
        // The game runs once this tick has returned, never inside the
        // reading of the message that asked for it.
        QTimer::singleShot(0, this, [this] { Commencer_Client(); });
    }
}

std::string PanneauReseau::Refus_Scenario_Client(const ChoixPartie& Choix) const {
    if (Choix.Mode != ChoixPartie::ChargerScenario || !Choix.EmpreinteScenario) return "";
    const auto ici = DonneesReseau::Empreinte_Scenario(fenetre_.Principale().Programme().Jeu_Monde->Dossier.Racine(),
                                                       Choix.FichierMonde);
    if (!ici)
        return "Le scénario « " + Choix.FichierMonde + " » que l'hôte a lancé n'est plus dans « " +
               DonneesReseau::Entree_Scenario("") + " » sur cette machine : la partie se joue sans vous.";
    if (ici->Valeur != *Choix.EmpreinteScenario)
        return "Le scénario « " + Choix.FichierMonde +
               " » de cette machine n'est plus celui de l'hôte (il a changé depuis votre arrivée dans la session) : "
               "la partie se joue sans vous.";
    return "";
}

void PanneauReseau::Commencer_Client() {
    ClsComReseau* r = fenetre_.Principale().Programme().Reseau.get();
    if (!r || !r->Reseau_Actif || !r->Reseau_Client || r->Reseau_EnJeu) return;
    std::string erreur;
    std::optional<ChoixPartie> choix = ChoixReseau::Lire(r->ChoixHote, &erreur);
    if (!choix) {
        fenetre_.Principale().Programme().Dialogues().Message(
            "Les choix de partie reçus du serveur sont invalides : " + erreur, "Erreur", Dialogues::Icone::Critique);
        return;
    }
    choix->Reseau = true;
    choix->NumeroJoueurReseau = r->Joueur_Local;
    if (const std::string refus = Refus_Scenario_Client(*choix); !refus.empty()) {
        // Built from another copy, this world would part from the others'
        // at the first check and end the game for everyone: this machine
        // leaves the game at once, and the others play on without it.
        r->Partie_Fin(r->Partie_Debut(), true);
        fenetre_.Principale().Programme().Dialogues().Message(refus, "Attention", Dialogues::Icone::Attention);
        return;
    }
    fenetre_.Personnages->TimerApparence->stop();
    fenetre_.Principale().Commencer_Partie(*choix);
}
