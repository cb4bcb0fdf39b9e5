// Helpers of the tests that start the whole program: scripted answers to
// its questions and viewers, a game folder to start from, the program, a
// game played from the start button.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ClsMoteur.h"
#include "platform/qt/WidgetEcran.h"
#include "tests/Outils.h"
#include "tests/windows/OutilsFenetres.h"
#include "windows/ApplicationJeu.h"
#include "windows/Demarrage.h"
#include "windows/FenetreMoteur.h"
#include "windows/FrmMoteur2D.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"

namespace essai {

// The captions of a list, top to bottom.
// The controls a player works, shown now below racine.
inline std::vector<QWidget*> Commandes(QWidget* racine) {
    std::vector<QWidget*> r;
    for (QWidget* w : racine->findChildren<QWidget*>())
        if (w->isVisibleTo(racine) &&
            (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QSlider*>(w) ||
             qobject_cast<QAbstractItemView*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QTabBar*>(w)))
            r.push_back(w);
    return r;
}

inline std::vector<std::string> Textes(QListWidget* l) {
    std::vector<std::string> t;
    for (int i = 0; i < l->count(); ++i) t.push_back(l->item(i)->text().toStdString());
    return t;
}

// The players of the session's list by their names, whatever each line
// says of the character its place will drive.
inline std::vector<std::string> Noms(QListWidget* l) {
    std::vector<std::string> t;
    for (int i = 0; i < l->count(); ++i) t.push_back(l->item(i)->data(Qt::UserRole).toString().toStdString());
    return t;
}

// Answers the windows' questions as the test says, and remembers them.
class FauxDialogues : public Dialogues {
public:
    bool Confirmer(const std::string& Texte, const std::string&) override {
        Ouverte(Texte);
        questions.push_back(Texte);
        return oui;
    }
    bool Question(const std::string& Texte, const std::string&) override {
        Ouverte(Texte);
        questions.push_back(Texte);
        return oui;
    }
    Reponse QuestionAnnulable(const std::string& Texte, const std::string&) override {
        Ouverte(Texte);
        questions.push_back(Texte);
        return oui ? Reponse::Oui : Reponse::Non;
    }
    std::optional<std::string> Saisie(const std::string& Invite, const std::string&, const std::string&) override {
        Ouverte(Invite);
        questions.push_back(Invite);
        return reponse;
    }
    // Every message is kept; the critical ones are the errors a test looks at.
    void Message(const std::string& Texte, const std::string&, Icone icone) override {
        Ouverte(Texte);
        (icone == Icone::Critique ? erreurs : messages).push_back(Texte);
    }
    // A notice of what the start mended is looked at with the errors: it
    // tells what a damaged folder cost. Its titles are kept apart.
    void Avis(const std::string& Texte, const std::string& Titre) override {
        Ouverte(Texte);
        erreurs.push_back(Texte);
        titresAvis.push_back(Titre);
    }
    // Run as each box opens, before it is answered: a test may hold it
    // there as long as a player reading it would.
    std::function<void(const std::string&)> Ouverte = [](const std::string&) {};
    bool oui = true;
    std::optional<std::string> reponse;
    std::vector<std::string> questions, erreurs, messages, titresAvis;
};

// The desktop's programs: each file asked for is noted; with reussit
// false the desktop has none (the game's own viewer then shows it).
class FauxLanceur : public LanceurExterne {
public:
    bool Ouvrir_Fichier_Texte(const std::string& Chemin) override {
        ouverts.push_back(Chemin);
        return reussit;
    }
    bool Ouvrir_Dossier(const std::string& Chemin) override {
        dossiers.push_back(Chemin);
        return reussit;
    }
    bool Ouvrir_Page(const std::string& Adresse) override {
        pages.push_back(Adresse);
        return reussit;
    }
    bool reussit = true;
    std::vector<std::string> ouverts, dossiers, pages;
};

// A game folder: the built one (pictures and sounds, for games) or the
// data set alone (for the settings), with the screen in an 800 x 600 window.
struct Dossier {
    explicit Dossier(bool complet) {
        if (complet)
            std::filesystem::copy(
                std::filesystem::path(MORVAINE_GAME_DIR), d.Chemin(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        else d.CopierDonnees();
        d.Ecrire(
            "Ini_Ecran.ini",
            "[Ecran]\nModeFenetre=1\nNombreResolution=1\nResolution=1\n\n[Resolution_1]\nLargeur=800\nHauteur=600\n");
    }
    // Replaces one line "cle=..." of Ini_Partie (or removes it).
    void Partie(const std::string& cle, std::optional<std::string> valeur) const {
        std::string texte = d.Lire("Ini_Partie.ini"), sortie;
        std::size_t debut = 0;
        while (debut < texte.size()) {
            const std::size_t fin = texte.find('\n', debut);
            const std::string ligne = texte.substr(debut, fin - debut);
            if (ligne.rfind(cle + "=", 0) == 0) {
                if (valeur) sortie += cle + "=" + *valeur + "\n";
            } else {
                sortie += ligne + "\n";
            }
            debut = fin == std::string::npos ? texte.size() : fin + 1;
        }
        d.Ecrire("Ini_Partie.ini", sortie);
    }
    DossierTemporaire d;
};

// A client's folder with a history of its own: a layout whose numbers a
// hand made letters, a key file that is a link out of the folder, speech
// lines a disk garbled; and where nothing the game writes may go: its
// screen captures and the world it saves on leaving each find a folder in
// their file's place.
inline void Abimer_Dossier(const Dossier& d, const std::filesystem::path& dehors) {
    std::string disposition = d.d.Lire("Ini_Interface800.ini");
    for (char& c : disposition)
        if (c >= '0' && c <= '9') c = static_cast<char>('a' + (c - '0'));
    d.d.Ecrire("Ini_Interface800.ini", disposition);
    std::ofstream(dehors / "touches.ini") << "[Touches]\nToucheQuitter=1\n";
    std::filesystem::remove(d.d.Chemin() / "Ini_Touches.ini");
    std::filesystem::create_symlink(dehors / "touches.ini", d.d.Chemin() / "Ini_Touches.ini");
    std::string garbe(3000, '\0');
    for (std::size_t k = 0; k < garbe.size(); ++k) garbe[k] = static_cast<char>((k * 2654435761u) >> 13);
    d.d.Ecrire("Ini_Commentaires.ini", garbe);
    std::filesystem::create_directories(d.d.Chemin() / "Capture000.bmp");
    std::string sav = d.d.Lire("Ini_SavMonde.ini");
    sav.replace(sav.find("SavMondeEnQuittant=0"), 20, "SavMondeEnQuittant=1");
    d.d.Ecrire("Ini_SavMonde.ini", sav);
    std::filesystem::create_directories(d.d.Chemin() / "Sauvegardes" / "Mondes" / "Sauvegarde automatique.sav");
}

using Application = ApplicationTest;

struct Programme {
    explicit Programme(const Dossier& dossier) : p(dossier.d.Chemin(), &dialogues, &lanceur) {}
    // With the desktop's own boxes, each run in its own event loop as the
    // player sees it, in place of the test's answers.
    struct BoitesQt {};
    Programme(const Dossier& dossier, BoitesQt) : p(dossier.d.Chemin(), nullptr, &lanceur) {}
    MDIFrmMain& F() { return *p.FenetrePrincipale; }
    FrmParam& P() { return *p.FenetrePrincipale->Param(); }
    FauxDialogues dialogues;
    FauxLanceur lanceur;
    Demarrage p;
};

// Plays the game the click on the start button runs: each step runs once
// frames are shown and returns true when done; the game ends by Escape
// after the last one. Fails the test when a step stays undone for 20 s.
inline void JouerPartie(Demarrage& p, const std::vector<std::pair<std::string, std::function<bool()>>>& etapes) {
    std::size_t n = 0;
    std::string echec;
    std::int32_t trame = 0;
    QElapsedTimer depuis;
    depuis.start();
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        FrmMoteur2D* partie = p.FenetrePrincipale->Partie();
        if (!partie || p.Jeu_Monde->FinPartie) return;
        ClsMoteur& m = partie->Moteur();
        if (m.CompteurTours < 2 || m.CompteurTrames < trame + 2) return;
        trame = m.CompteurTrames;
        if (n < etapes.size()) {
            if (etapes[n].second()) {
                ++n;
                depuis.restart();
            } else if (depuis.elapsed() > 20000) {
                echec = etapes[n].first;
                p.Jeu_Monde->FinPartie = true;
            }
        } else {
            QWidget* zone = partie->Fenetre().Ecran();
            zone->setFocus();
            QTest::keyClick(zone, Qt::Key_Escape);
        }
    });
    script.start(10);
    // Stopped with the script: it must not fire once this frame is gone.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [&] {
        if (echec.empty()) echec = "la partie n'a pas fini";
        if (p.FenetrePrincipale->Partie()) p.Jeu_Monde->FinPartie = true;
    });
    garde.start(90000);
    const int avant = p.FenetrePrincipale->NombreParties();
    QTest::mouseClick(p.FenetrePrincipale->Param()->CmdCommencer, Qt::LeftButton);
    script.stop();
    garde.stop();
    EXPECT_EQ(echec, "");
    EXPECT_EQ(n, etapes.size());
    // The setup window is rebuilt once the game is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.FenetrePrincipale->NombreParties() == avant + 1; }, 10000));
}

// Steps of JouerPartie: the pause key pressed on the game's screen, then
// the game paused (Pause says whether it was).
inline std::vector<std::pair<std::string, std::function<bool()>>> Etapes_Pause(Demarrage& p, bool& Pause) {
    return {{"la touche P",
             [&p] {
                 QWidget* zone = p.FenetrePrincipale->Partie()->Fenetre().Ecran();
                 zone->setFocus();
                 QTest::keyClick(zone, Qt::Key_P);
                 return true;
             }},
            {"la pause", [&p, &Pause] { return Pause = p.Jeu->Pause; }}};
}

// Runs the events until the window is laid out for good: the layout
// requests, resizes and zero-delay timers that a click, a tab or a window
// shown leave behind have all been handed out when the place and size of
// every widget, whether it shows, and the range and position of every
// scroll bar stay the same over two further rounds of events. It waits for
// that, never for a time: a loaded machine takes as many rounds as it needs.
// False when the window still moves after DelaiMs.
inline bool Mise_En_Page_Posee(QWidget& Fenetre, int DelaiMs = 60000) {
    auto releve = [&] {
        std::vector<int> v;
        auto noter = [&](const QWidget* w) {
            const QRect g = w->geometry();
            v.insert(v.end(), {g.x(), g.y(), g.width(), g.height(), w->isVisible() ? 1 : 0});
            if (const auto* b = qobject_cast<const QAbstractSlider*>(w))
                v.insert(v.end(), {b->minimum(), b->maximum(), b->value()});
        };
        noter(&Fenetre);
        for (const QWidget* w : Fenetre.findChildren<QWidget*>()) noter(w);
        return v;
    };
    std::vector<int> avant;
    int inchange = 0;
    return QTest::qWaitFor(
        [&] {
            std::vector<int> maintenant = releve();
            inchange = maintenant == avant ? inchange + 1 : 0;
            avant = std::move(maintenant);
            return inchange >= 2;
        },
        DelaiMs);
}

// By hand under Xvfb, MORVAINE_SESSION_IMAGES=<a scratch folder> keeps a
// picture of the window.
inline void Photographier(QWidget& w, const char* nom) {
    const char* dossier = std::getenv("MORVAINE_SESSION_IMAGES");
    if (!dossier) return;
    std::filesystem::create_directories(dossier);
    QApplication::processEvents();
    w.grab().save(QString::fromStdString((std::filesystem::path(dossier) / nom).string()));
}

}  // namespace essai
