// The main window built: its menus, the setup window inside it, a game
// started and ended from it, and the program's quitting.
#include "windows/MDIFrmMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "devices/ClsPerMusique.h"
#include "devices/ModCapture.h"
#include "display/ClsPerEcran.h"
#include "engine/ClsJeu.h"
#include "engine/InterfaceJoueur.h"
#include "engine/ModMain.h"
#include "network/ClsComReseau.h"
#include "platform/ErreurFichier.h"
#include "saves/ModDocuments.h"
#include "windows/Demarrage.h"
#include "windows/FrmAPropos2.h"
#include "windows/FrmEditeurIA.h"
#include "windows/FrmInfoRaces.h"
#include "windows/FrmMoteur2D.h"
#include "windows/FrmParam.h"
#include "windows/frmOptions.h"

namespace {

QAction* Item(QMenu* menu, const char* nom, const char* texte, const QKeySequence& touche = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(texte));
    a->setObjectName(nom);
    if (!touche.isEmpty()) a->setShortcut(touche);
    return a;
}

}  // namespace

MDIFrmMain::MDIFrmMain(Demarrage& Programme) : Programme_(Programme) {
    setObjectName("MDIFrmMain");
    setWindowTitle(Titre);
    Creer_Menus();
    // Between games the session is kept alive whatever box is open (a
    // message after a game, a file that failed): its packets are taken in
    // and wait for the setup window, so that the others never drop this
    // machine for a box nobody has closed yet.
    auto* veille = new QTimer(this);
    veille->setInterval(250);
    connect(veille, &QTimer::timeout, this, [this] {
        ClsComReseau* r = Programme_.Reseau.get();
        if (r && r->Reseau_Actif && !r->Reseau_EnJeu) r->Pomper(0);
    });
    veille->start();
}

MDIFrmMain::~MDIFrmMain() = default;

void MDIFrmMain::Creer_Menus() {
    QMenuBar* barre = menuBar();
    MenuPartie = barre->addMenu("&Partie");
    MenuPartie->setObjectName("MenuPartie");
    MenuPartieCampagne = Item(MenuPartie, "MenuPartieCampagne", "Campa&gne", QKeySequence("Ctrl+G"));
    MenuPartieCampagne->setEnabled(false);
    const char* mondes[5] = {"&Mondepersonnalisé", "Champ de &bataille", "Charger &scénario", "Charger &monde",
                             "Mode 2 &joueurs"};
    const char* touches[5] = {"Ctrl+M", "Ctrl+B", "Ctrl+S", "Ctrl+C", "Ctrl+J"};
    for (int i = 0; i < 5; ++i) {
        MenuPartieMonde[static_cast<std::size_t>(i)] = Item(
            MenuPartie, ("MenuPartieMonde(" + std::to_string(i) + ")").c_str(), mondes[i], QKeySequence(touches[i]));
        connect(MenuPartieMonde[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, i] { MenuPartieMonde_Click(i); });
    }
    MenuPartie->addSeparator();
    MenuPartieCommencer = Item(MenuPartie, "MenuPartieCommencer", "&Commencer", QKeySequence(Qt::Key_F5));
    connect(MenuPartieCommencer, &QAction::triggered, this, [this] {
        if (param_) param_->CmdCommencer_Click();
    });
    MenuPartie->addSeparator();
    MenuPartieQuitter = Item(MenuPartie, "MenuPartieQuitter", "&Quitter", QKeySequence("Ctrl+Q"));
    connect(MenuPartieQuitter, &QAction::triggered, this, [this] { MenuPartieQuitter_Click(); });

    MenuMonde = barre->addMenu("&Mondes");
    MenuMonde->setObjectName("MenuMonde");
    MenuMondeRenommer = Item(MenuMonde, "MenuMondeRenommer", "&Renommer");
    MenuMondeCommentaires = Item(MenuMonde, "MenuMondeCommentaires", "&Commentaires");
    MenuMondeEditer = Item(MenuMonde, "MenuMondeEditer", "&Editer");
    MenuMonde->addSeparator();
    MenuMondeSupprimer = Item(MenuMonde, "MenuMondeSupprimer", "&Supprimer", QKeySequence("Shift+Del"));
    connect(MenuMondeRenommer, &QAction::triggered, this, [this] { MenuMondeRenommer_Click(); });
    connect(MenuMondeCommentaires, &QAction::triggered, this, [this] { MenuMondeCommentaires_Click(); });
    connect(MenuMondeEditer, &QAction::triggered, this, [this] { MenuMondeEditer_Click(); });
    connect(MenuMondeSupprimer, &QAction::triggered, this, [this] { MenuMondeSupprimer_Click(); });
    MenuMonde->menuAction()->setEnabled(false);

    Creer_Menu_Personnages(barre);

    MenuOptions = barre->addMenu("&Options");
    MenuOptions->setObjectName("MenuOptions");
    MenuOptionParametres = Item(MenuOptions, "MenuOptionParametres", "&Paramètres", QKeySequence("Ctrl+O"));
    MenuOptions->addSeparator();
    MenuOptionEditeurIA = Item(MenuOptions, "MenuOptionEditeurIA", "&Editer IAs", QKeySequence("Ctrl+E"));

    MenuAide = barre->addMenu("&?");
    MenuAide->setObjectName("MenuAide");
    MenuAideBatiments = Item(MenuAide, "MenuAideBatiments", "&Batiments", QKeySequence(Qt::Key_F1));
    MenuAideBestiaire = Item(MenuAide, "MenuAideBestiaire", "B&estiaire", QKeySequence(Qt::Key_F2));
    MenuAideObjets = Item(MenuAide, "MenuAideObjets", "&Objets", QKeySequence(Qt::Key_F3));
    MenuAideRessources = Item(MenuAide, "MenuAideRessources", "&Ressources", QKeySequence(Qt::Key_F4));
    MenuAideRaces = Item(MenuAide, "MenuAideRaces", "R&aces", QKeySequence(Qt::Key_F6));
    MenuAidePeuples = Item(MenuAide, "MenuAidePeuples", "&Peuples", QKeySequence(Qt::Key_F7));
    MenuAide->addSeparator();
    MenuAideStastistiques = Item(MenuAide, "MenuAideStastistiques", "&Stastistiques", QKeySequence(Qt::Key_F8));
    MenuAide->addSeparator();
    MenuAideManuel = Item(MenuAide, "MenuAideManuel", "Aide de &Jeu", QKeySequence(Qt::Key_F9));
    MenuAide->addSeparator();
    MenuAideAPropos = Item(MenuAide, "MenuAideAPropos", "A &propos", QKeySequence("Ctrl+P"));
    connect(MenuAideManuel, &QAction::triggered, this, [this] {
        ModVisionneurs::Ouvrir_Notepad(Programme_.Lanceur(), Programme_.Avertisseur(),
                                       Programme_.Dossier.Chemin("\\Info_FAQ.txt").string());
    });

    // Until start-up has loaded everything, only the menus' titles show.
    for (QMenu* m : {MenuPartie, MenuPersonnage, MenuOptions, MenuAide}) m->menuAction()->setEnabled(false);
    Activer_Menus_Externes();
    Relier_Fenetres();
    Relier_Personnages();
}

void MDIFrmMain::Creer_Menu_Personnages(QMenuBar* barre) {
    MenuPersonnage = barre->addMenu("P&ersonnages");
    MenuPersonnage->setObjectName("MenuPersonnage");
    MenuPersonnageNouveau = Item(MenuPersonnage, "MenuPersonnageNouveau", "&Nouveau", QKeySequence("Ctrl+N"));
    MenuPersonnageCharger = Item(MenuPersonnage, "MenuPersonnageCharger", "&Charger");
    MenuPersonnage->addSeparator();
    MenuPersonnageSelectionner = MenuPersonnage->addMenu(QString::fromUtf8("Sé&lectionner"));
    MenuPersonnageSelectionner->setObjectName("MenuPersonnageSelectionner");
    MenuPersonnageSelectionnerTous =
        Item(MenuPersonnageSelectionner, "MenuPersonnageSelectionnerTous", "&Tous", QKeySequence("Ctrl+A"));
    MenuPersonnageSelectionner->addSeparator();
    const char* meilleurs[7] = {"Meilleur &Niveau",
                                "Meilleur Arti&san",
                                "Meilleur T&ueur",
                                "Meilleur &Guerrier (Max Vie)",
                                "Meilleur &Archer (Max Energie)",
                                "Meilleur &Magicien (Max Magie)",
                                "Meilleur &Seigneur (Max Moral)"};
    for (std::size_t i = 0; i < 7; ++i)
        MenuPersonnageSelectionMeilleur[i] =
            Item(MenuPersonnageSelectionner, ("MenuPersonnageSelectionMeilleur(" + std::to_string(i) + ")").c_str(),
                 meilleurs[i], i == 0 ? QKeySequence("Ctrl+I") : QKeySequence());
    MenuPersonnage->addSeparator();
    MenuPersonnageCompetences = MenuPersonnage->addMenu(QString::fromUtf8("Compé&tences"));
    MenuPersonnageCompetences->setObjectName("MenuPersonnageCompetences");
    MenuPersonnageCompetencesAfficherToutes =
        Item(MenuPersonnageCompetences, "MenuPersonnageCompetencesAfficherToutes", "Afficher &toutes");
    MenuPersonnageCompetencesAfficherToutes->setCheckable(true);
    MenuPersonnageCompetences->addSeparator();
    const char* modes[3] = {"&Score", "&Niveau", "&Expérience"};
    for (std::size_t i = 0; i < 3; ++i) {
        MenuPersonnageCompetencesAffichage[i] =
            Item(MenuPersonnageCompetences, ("MenuPersonnageCompetencesAffichage(" + std::to_string(i) + ")").c_str(),
                 modes[i]);
        MenuPersonnageCompetencesAffichage[i]->setCheckable(true);
    }
    MenuPersonnageCompetencesAffichage[0]->setChecked(true);
    MenuPersonnage->addSeparator();
    MenuPersonnageSupprimer = Item(MenuPersonnage, "MenuPersonnageSupprimer", "&Supprimer");
}

void MDIFrmMain::Activer_Menus_Externes() {
    // Every window and page the menus name exists now: nothing is greyed.
}

void MDIFrmMain::Relier_Fenetres() {
    // The reference pages: written afresh from the rules, then shown in
    // the browser.
    auto page = [this](QAction* a, void (ModDocuments::*creer)(LanceurExterne&, AvertisseurErreur&)) {
        connect(a, &QAction::triggered, this, [this, creer] {
            (Programme_.Jeu_Monde->Documents.*creer)(Programme_.Lanceur(), Programme_.Avertisseur());
        });
    };
    page(MenuAideBatiments, &ModDocuments::Creer_Document_Batiments);
    page(MenuAideBestiaire, &ModDocuments::Creer_Document_Bestiaire);
    page(MenuAideObjets, &ModDocuments::Creer_Document_Objets);
    page(MenuAideRessources, &ModDocuments::Creer_Document_Ressources);
    page(MenuAidePeuples, &ModDocuments::Creer_Document_Peuples);
    page(MenuAideStastistiques, &ModDocuments::Afficher_Document_Stastistiques);

    connect(MenuOptionParametres, &QAction::triggered, this, [this] {
        if (!Programme_.Son || !Programme_.Musique) return;
        ModDocuments& documents = Programme_.Jeu_Monde->Documents;
        ProprietairesOptions p{*Programme_.Jeu,     *Programme_.Ecran,    *Programme_.Son,
                               *Programme_.Musique, Programme_.Lanceur(), Programme_.Avertisseur()};
        // The layout the next game reads, as the setup window stands.
        if (param_) p.JoueursLocaux = static_cast<std::int16_t>(param_->Duo->NombreJoueursLocaux());
        // The switches of modules already loaded go through their setters,
        // so the running program sees the change at once.
        p.EnregistrerStastistiques = {[&documents] { return documents.Definir_EnregistrerStastistiques(); },
                                      [&documents](bool v) { documents.Definir_EnregistrerStastistiques(v); }};
        p.AfficherStastistiquesEnQuittant = {
            [&documents] { return documents.Definir_AfficherStastistiquesEnQuittant(); },
            [&documents](bool v) { documents.Definir_AfficherStastistiquesEnQuittant(v); }};
        // Modal: a game cannot start behind it (F5, the menu) and then
        // have its settings changed mid-game by its OK.
        if (options_) {
            options_->raise();
            return;
        }
        options_ = new frmOptions(*Programme_.Jeu_Monde, std::move(p), this);
        options_->setWindowModality(Qt::ApplicationModal);
        options_->show();
    });
    connect(MenuAideRaces, &QAction::triggered, this, [this] {
        // The window opens on the race the setup window shows (both lists
        // hold the same races in the same order), and a race chosen there
        // is chosen in the setup window's creation too: the setup window
        // of the moment, which a game's end rebuilds.
        const int position = param_ ? param_->Personnages->LstRaces->currentRow() : -1;
        if (!races_) {
            races_ = new FrmInfoRaces(Programme_.Jeu_Monde->Parametres, position, this);
            connect(races_, &FrmInfoRaces::RaceChoisie, this, [this](int Position) {
                if (param_ && Position >= 0 && Position < param_->Personnages->LstRaces->count() &&
                    param_->Personnages->LstRaces->currentRow() != Position)
                    param_->Personnages->LstRaces->setCurrentRow(Position);  // runs the setup window's race choice
            });
        } else {
            races_->Selectionner(position);
        }
        races_->show();
        races_->raise();
        races_->activateWindow();
    });
    connect(MenuAideAPropos, &QAction::triggered, this, [this] { Ouvrir_APropos(); });
    connect(MenuOptionEditeurIA, &QAction::triggered, this, [this] {
        if (editeur_) {
            editeur_->raise();
            return;
        }
        editeur_ = new FrmEditeurIA(*Programme_.Jeu_Monde, this, &Programme_.Dialogues(), &Programme_.Lanceur(),
                                    &Programme_.Avertisseur());
        editeur_->Definir_APropos([this] { Ouvrir_APropos(); });
        editeur_->Definir_Utilisateurs([this](const std::string& Script) {
            return param_ ? param_->Personnages->Heros_Du_Script(Script) : std::vector<std::string>{};
        });
        // The setup window steps aside while scripts are edited, and lists
        // the scripts on disk when it comes back.
        connect(editeur_, &FrmEditeurIA::ScriptsModifies, this, [this] {
            if (param_) param_->Personnages->Actualiser_Scripts();
        });
        connect(editeur_, &FrmEditeurIA::Fermee, this, [this] {
            if (!param_) return;
            param_->Personnages->Actualiser_Scripts();
            param_->show();
        });
        if (param_) param_->hide();
        editeur_->show();
    });
}

void MDIFrmMain::Ouvrir_APropos() {
    if (!apropos_) apropos_ = new FrmAPropos2(Programme_.Dossier, Programme_.Lanceur(), Programme_.Avertisseur(), this);
    apropos_->show();
    apropos_->raise();
}

void MDIFrmMain::Legende(const std::string& Suite) {
    setWindowTitle(QString::fromUtf8(Titre) + QString::fromStdString(Suite));
}

void MDIFrmMain::Sablier(bool Actif) {
    if (Actif) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void MDIFrmMain::MDIForm_Load() {
    // Up at once, so that the loading captions show; its size is the setup
    // window's, settled once that window is built (Ajuster_Taille).
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QSize taille(1031, 756);
    if (ecran) resize(taille.boundedTo(ecran->availableGeometry().size()));
    show();
    QCoreApplication::processEvents();
}

void MDIFrmMain::Ajuster_Taille() {
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!param_ || !ecran) return;
    // What the frame and the menu take around the setup window.
    // (None known yet: a window manager that has not framed the window
    // still will; room is kept for a title bar and borders.)
    QSize cadre = frameGeometry().size() - geometry().size();
    const bool sansCadre = cadre.width() == 0 && cadre.height() == 0;
    if (sansCadre) cadre = QSize(8, 32);
    const QPoint coin = geometry().topLeft() - frameGeometry().topLeft();
    const QSize autour = size() - param_->size();
    const QRect libre = ecran->availableGeometry();
    const QSize place = libre.size() - cadre;
    // The room the whole page would like, as far as the screen allows, at
    // least what it needs: on a large screen nothing scrolls; on a small
    // one the page does, inside a window that stays on the screen, its
    // frame included.
    const QSize besoin = param_->Taille_Entiere(false) + autour;
    const QSize voulue =
        (param_->Taille_Entiere(true) + autour).boundedTo(place).expandedTo(besoin).expandedTo(QSize(1031, 756));
    if (voulue.width() <= place.width() && voulue.height() <= place.height()) {
        resize(voulue);
        // Centred on the screen it opened on, frame included.
        move(libre.x() + (libre.width() - voulue.width() - cadre.width()) / 2,
             libre.y() + (libre.height() - voulue.height() - cadre.height()) / 2);
    } else {
        // The whole free room: a window manager that frames the window
        // later maximizes it to its own measure; without one, the room
        // kept for a frame would stay a black strip below and beside it.
        setGeometry(QRect(libre.topLeft() + coin, sansCadre ? libre.size() : place));
        showMaximized();
    }
}

void MDIFrmMain::Charger_FrmParam() {
    auto* p = new FrmParam(*this, this);
    param_ = p;
    try {
        p->Form_Load();
    } catch (...) {
        param_ = nullptr;
        delete p;
        throw;
    }
    setCentralWidget(p);
    p->show();
    // Once the page shows the panels of its tab, and the first time only:
    // after a game the window stays as the player left it.
    if (!tailleAjustee_) {
        tailleAjustee_ = true;
        QTimer::singleShot(0, this, [this] { Ajuster_Taille(); });
    }
}

void MDIFrmMain::Decharger_FrmParam() {
    if (!param_) return;
    if (const std::string echec = param_->Form_Unload(); !echec.empty()) Dire_Erreur(echec);
    FrmParam* p = param_;
    param_ = nullptr;
    takeCentralWidget();
    p->hide();
    p->deleteLater();
}

// ---- A game ----

void MDIFrmMain::Commencer_Partie(const ChoixPartie& choix) {
    if (!param_ || partie_) return;
    // A network game tells in its feed, not in a box, from its start to the
    // end of what its end tells (the next setup window's included).
    std::shared_ptr<EnPartieReseau> reseau;
    std::vector<std::string> boites;
    if (choix.Reseau) {
        reseau = std::make_shared<EnPartieReseau>(*this);
        // A box the player was reading as the host started the game would
        // stand over it, holding this player's keys and mouse: it takes its
        // cautious answer now, and the game's feed tells what it said.
        boites = Programme_.Fermer_Boites();
    }
    // A game that starts without the player (a network host's start)
    // closes the options unsaved: they are only written between games.
    if (options_) options_->close();
    param_->hide();
    hide();
    bool quitter = false;
    partieJouee_ = false;
    std::vector<std::string> messages;
    try {
        FrmMoteur2D moteur(*Programme_.Jeu_Monde, *Programme_.Jeu, *Programme_.Ecran, *Programme_.dd,
                           {Programme_.SortieSon.get(), Programme_.Son.get(), Programme_.Musique.get()});
        partie_ = &moteur;
        moteur.Definir_Dialogues(&Programme_.Dialogues());
        moteur.Garder_Dans_La_Liste = [this](const std::string& Texte) { Garder_Dans_La_Liste(Texte); };
        for (const std::string& b : boites) Dire_Partie_Reseau(b);
        Brancher_Sauvegarde(moteur);
        QCoreApplication::processEvents();
        moteur.MoteurJeu(choix);
        partie_ = nullptr;
        quitter = moteur.Quitter_Programme();
        partieJouee_ = moteur.Moteur().PartieLancee;
        messages = Programme_.Jeu_Monde->MessagesPartie;
    } catch (const std::exception& e) {
        // A file that fails while the game is set up (pictures, layouts)
        // ends that game, not the program: the player is told and comes
        // back to the setup window.
        partie_ = nullptr;
        messages.assign(1, e.what());
        Programme_.Jeu_Monde->Effacer_Monde();
    }
    Sablier(true);
    Legende(" - déchargement...");
    param_->show();
    // What stopped or spoiled the game is told over the setup window, where
    // it can be mended, not over an empty screen.
    if (!messages.empty()) show();
    QCoreApplication::processEvents();
    // A program that ends leaves its session, and a game that never opened
    // here holds no turn: nobody waits for their boxes.
    if (quitter || finDemandee_ || !partieJouee_) reseau.reset();
    for (const std::string& m : messages) Dire_Erreur(m);
    if (quitter || finDemandee_) {
        // Alt + F4 during the game ends the program; the choices are kept.
        MenuPartieQuitter_Click();
        return;
    }
    // The setup window is rebuilt once this start event has returned: the
    // window whose button started the game must not go away under it.
    QTimer::singleShot(0, this, [this, reseau] { Fin_Partie(); });
}

bool MDIFrmMain::Partie_Reseau() const {
    const ClsComReseau* r = Programme_.Reseau.get();
    return r && r->Reseau_Actif && (*partiesReseau_ > 0 || r->Reseau_EnJeu);
}

void MDIFrmMain::Garder_Dans_La_Liste(const std::string& Texte) {
    if (ClsComReseau* r = Programme_.Reseau.get()) r->Annonces.push_back(Texte);
}

void MDIFrmMain::Dire_Partie_Reseau(const std::string& Texte) {
    // The feed holds a few lines, for a while: it shows the text's first
    // line (a file's fault says what it cost there, its details below);
    // the setup window's list keeps the whole text, to be read once the
    // game is over.
    const auto fin = Texte.find('\n');
    if (partie_)
        partie_->Moteur().Dire_Dans_Le_Fil(
            fin == std::string::npos ? Texte : Texte.substr(0, fin) + " (la suite dans la liste des messages)");
    Garder_Dans_La_Liste(Texte);
}

void MDIFrmMain::Brancher_Sauvegarde(FrmMoteur2D& Partie) {
    ModSAVMonde* sav = Programme_.SavMonde.get();
    if (!sav) return;
    // The options window may have changed the automatic save since.
    sav->Relire_SavMondeEnQuittant();
    ClsMoteur& m = Partie.Moteur();
    m.SavMondeEnQuittant = sav->SavMondeEnQuittant;
    m.SavMondeEnQuittantNom = sav->SavMondeEnQuittantNom;
    ModMain& monde = *Programme_.Jeu_Monde;
    m.Sauvegarder_Monde = [sav, &m, &monde](const std::string& Nom) {
        try {
            // The screen goes to the clipboard too, as the preview it is.
            if (m.PressePapiersJeu) CopierEcranPressePapiers(m.SurfBack, *m.PressePapiersJeu);
            std::string avertissement;
            sav->Sauvegarder_Monde(monde, Nom, &m.SurfBack, &avertissement);
            if (!m.Joueurs.empty())
                if (auto* j = dynamic_cast<InterfaceJoueur*>(m.Joueurs[0].Interface.get()))
                    j->Messages.Ajouter_Message_SauvegardeMonde();
            if (!avertissement.empty()) m.Signaler(avertissement);
        } catch (const ErreurFichier& e) {
            // Told at once, in the game that goes on (or after it, when
            // this is the save made on leaving).
            m.Signaler(e.what());
        }
    };
}

void MDIFrmMain::Fin_Partie() {
    // The session's chat and notices outlive the window made anew.
    QStringList lignes;
    if (param_)
        for (int i = 0; i < param_->Reseau->LstMessages->count(); ++i)
            lignes << param_->Reseau->LstMessages->item(i)->text();
    Decharger_FrmParam();
    try {
        Charger_FrmParam();
        param_->Reseau->LstMessages->addItems(lignes);
        // What the game told for after it (a settings file its start
        // mended), out of a session too: no poll of one lists it then.
        if (ClsComReseau* r = Programme_.Reseau.get())
            for (; !r->Annonces.empty(); r->Annonces.pop_front())
                param_->Reseau->LstMessages->addItem(QString::fromStdString(r->Annonces.front()));
        param_->Reseau->LstMessages->scrollToBottom();
    } catch (const ErreurChargementPartie& e) {
        Programme_.Dialogues().Message(e.what(), "Erreur", Dialogues::Icone::Critique);
        quitte_ = true;
        QCoreApplication::exit(1);
        return;
    }
    show();
    Legende("");
    Sablier(false);
    ++parties_;
    // Back from a game that was played: its statistics page, when so
    // configured (a game its setup stopped has none).
    if (partieJouee_ && Programme_.Jeu_Monde->Documents.Definir_AfficherStastistiquesEnQuittant())
        Programme_.Jeu_Monde->Documents.Afficher_Document_Stastistiques(Programme_.Lanceur(), Programme_.Avertisseur());
}

// ---- Menus ----

void MDIFrmMain::MenuPartieMonde_Click(int Index) {
    if (!param_) return;
    // The tab's own handler runs as for a click on it.
    param_->TabStripMonde->setCurrentIndex(Index);
}

void MDIFrmMain::MenuPartieQuitter_Click() {
    if (quitte_) return;
    quitte_ = true;
    // The choices made since the window was built are kept, as closing it
    // would keep them; the player hears when they could not be.
    if (param_)
        if (const std::string echec = param_->Form_Unload(); !echec.empty()) Dire_Erreur(echec);
    if (Programme_.Musique) Programme_.Musique->StopSon();
    hide();
    QCoreApplication::exit(0);
}

void MDIFrmMain::Fin_Demandee() {
    finDemandee_ = true;
    // A game running ends first, its heroes written; the end of the game
    // then quits (Commencer_Partie).
    if (partie_) {
        Programme_.Jeu_Monde->FinPartie = true;
        return;
    }
    MenuPartieQuitter_Click();
}

void MDIFrmMain::Dire_Erreur(const std::string& Message) {
    if (finDemandee_) std::cerr << Message << std::endl;
    else Programme_.Dialogues().Message(Message, "Erreur", Dialogues::Icone::Critique);
}

void MDIFrmMain::closeEvent(QCloseEvent* e) {
    MenuPartieQuitter_Click();
    e->accept();
}

bool MDIFrmMain::Sur_Scenarios() const { return param_ && param_->TypePartie() == ChoixPartie::ChargerScenario; }

std::string MDIFrmMain::Monde_Selectionne() const {
    if (!param_ || param_->Chargement->LstMonde->count() == 0) return {};
    const QListWidgetItem* item = param_->Chargement->LstMonde->currentItem();
    if (!item || !item->isSelected()) return {};
    const QVariant nom = item->data(Qt::UserRole);
    return (nom.isValid() ? nom.toString() : item->text()).toStdString();
}

void MDIFrmMain::MenuMondeRenommer_Click() {
    const std::string nom = Monde_Selectionne();
    if (!nom.empty()) {
        const auto nouveau =
            Programme_.Dialogues().Saisie("Entrez le nouveau nom du monde : \n" + nom, "Changer le nom du monde", nom);
        // The same name again changes nothing: no file to move, no error.
        if (nouveau && !nouveau->empty() && *nouveau != nom) {
            std::string raison;
            if (!Programme_.SavMonde->Renommer_Monde(nom, *nouveau, Sur_Scenarios(), raison))
                Programme_.Dialogues().Message(raison, "Erreur", Dialogues::Icone::Critique);
        }
    }
    if (param_) param_->Chargement->Actualiser_Liste_Mondes();
}

void MDIFrmMain::Ouvrir_Fichier_Monde(std::string_view Extension, bool EstScenario) {
    const std::string nom = Monde_Selectionne();
    if (nom.empty()) return;
    std::string raison;
    const auto chemin = Programme_.SavMonde->Chemin_Fichier(nom, Extension, EstScenario, raison);
    if (!chemin) {
        Programme_.Dialogues().Message(raison, "Erreur", Dialogues::Icone::Critique);
        return;
    }
    ModVisionneurs::Ouvrir_Notepad(Programme_.Lanceur(), Programme_.Avertisseur(), chemin->string());
}

void MDIFrmMain::MenuMondeCommentaires_Click() {
    Ouvrir_Fichier_Monde(Programme_.SavMonde->ExtensionFichiersTexte, Sur_Scenarios());
}

void MDIFrmMain::MenuMondeEditer_Click() { Ouvrir_Fichier_Monde(".snr", true); }

void MDIFrmMain::MenuMondeSupprimer_Click() {
    const std::string nom = Monde_Selectionne();
    std::string raison;
    if (!nom.empty() &&
        Programme_.Dialogues().Confirmer("Etes-vous sûr de vouloir effacer " + nom + " ?",
                                         "Confirmation de la suppression du monde") &&
        !Programme_.SavMonde->Supprimer_Monde(nom, Sur_Scenarios(), raison))
        Programme_.Dialogues().Message(raison, "Erreur", Dialogues::Icone::Critique);
    if (param_) param_->Chargement->Actualiser_Liste_Mondes();
}

void MDIFrmMain::MenuPersonnageCompetencesAffichage_Click(int Index) {
    if (Index < 0 || Index > 2) return;
    for (QAction* a : MenuPersonnageCompetencesAffichage) a->setChecked(false);
    MenuPersonnageCompetencesAffichage[static_cast<std::size_t>(Index)]->setChecked(true);
    CompetencesAffichage = static_cast<std::int16_t>(Index);
    if (param_) param_->Personnages->LstPerso_Click();
}
