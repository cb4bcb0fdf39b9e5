// What the tests that run real programs in a network session share: the
// program as main starts it in the folder MORVAINE_DIR names, its role and
// report passed through the environment, and the player's steps in the
// setup window (typing, joining, chatting, coming back after a game).
#pragma once

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/InterfaceJoueur.h"
#include "network/ClsComReseau.h"
#include "network/PartieReseau.h"
#include "platform/DossierJeu.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/FrmMoteur2D.h"

namespace essai {

// The role a program plays, where it writes its report, and on the host
// the other's report (which tells that the other is done).
inline constexpr const char* VarRole = "MORVAINE_ESSAI_ROLE";
inline constexpr const char* VarSortie = "MORVAINE_ESSAI_SORTIE";
inline constexpr const char* VarAutre = "MORVAINE_ESSAI_AUTRE";  // the other role's output, on the host
inline void Taper(QLineEdit* boite, const QString& texte) {
    boite->setFocus();
    boite->selectAll();
    QTest::keyClick(boite, Qt::Key_Backspace);
    QTest::keyClicks(boite, texte);
}

inline bool Contient(QListWidget* l, const std::string& texte) {
    for (const auto& t : Textes(l))
        if (t == texte) return true;
    return false;
}

inline void Reseau(const Dossier& d, const std::string& nom, std::uint16_t port) {
    d.d.Ecrire("Ini_Reseau.ini", "[Reseau]\nServiceProvider=1\nNomJoueur=" + nom +
                                     "\nNomSession=Essai\nNombreJoueurs=2\nNombreJoueursMin=2\nNombreJoueursMax=8\n"
                                     "Adresse=127.0.0.1\nPort=" +
                                     std::to_string(port) + "\n");
}

// What one program reports: "cle valeur..." lines.
inline std::map<std::string, std::string> Lire_Rapport(const std::filesystem::path& f) {
    std::map<std::string, std::string> r;
    std::ifstream in(f);
    std::string ligne;
    while (std::getline(in, ligne)) {
        const auto esp = ligne.find(' ');
        r[ligne.substr(0, esp)] = esp == std::string::npos ? "" : ligne.substr(esp + 1);
    }
    return r;
}

// The program as main starts it, in the folder MORVAINE_DIR names.
struct ProgrammeJoueur {
    ProgrammeJoueur() : p(DossierJeu::Trouver(), &dialogues, &lanceur) {}
    MDIFrmMain& F() { return *p.FenetrePrincipale; }
    FrmParam& P() { return *p.FenetrePrincipale->Param(); }
    FauxDialogues dialogues;
    FauxLanceur lanceur;
    Demarrage p;
};

// The other player types the address, lists the sessions there until the
// host's shows (the host may still be playing its solo game), picks it and
// joins. True once the join was tried.
inline bool Rejoindre(FrmParam& P) {
    Taper(P.Reseau->TxtAdresse, "127.0.0.1");
    const bool liste = QTest::qWaitFor(
        [&] {
            QTest::mouseClick(P.Reseau->CmdRafraichirParties, Qt::LeftButton);
            return Textes(P.Reseau->LstParties) == std::vector<std::string>{"Essai"};
        },
        60000);
    if (!liste) return false;
    QTest::mouseClick(P.Reseau->LstParties->viewport(), Qt::LeftButton, Qt::NoModifier,
                      P.Reseau->LstParties->visualItemRect(P.Reseau->LstParties->item(0)).center());
    QTest::mouseClick(P.Reseau->CmdConnecter, Qt::LeftButton);
    return true;
}

inline bool Dans_Fil(FrmMoteur2D& m, const std::string& texte) {
    if (m.Moteur().Joueurs.empty()) return false;
    auto* j = dynamic_cast<InterfaceJoueur*>(m.Moteur().Joueurs[0].Interface.get());
    if (!j) return false;
    const auto& l = j->Messages.ListeMessages;
    return std::find(l.begin(), l.end(), texte) != l.end();
}

// The setup window is back after a game, the session still open.
// The window is made anew by an event queued as the game's end returns,
// and a game that told something shows the old one meanwhile: the window
// seen must still be there, the games counted alike, after another round
// of events.
inline bool Retour_Setup(ProgrammeJoueur& prog) {
    std::pair<const FrmParam*, int> vu{nullptr, -1};
    return QTest::qWaitFor(
        [&] {
            const bool la = !prog.F().Partie() && prog.F().Param() && prog.F().Param()->isVisible();
            const std::pair<const FrmParam*, int> ici{la ? prog.F().Param() : nullptr, prog.F().NombreParties()};
            const bool stable = la && ici == vu;
            vu = ici;
            return stable;
        },
        60000);
}

inline void Dire(FrmParam& P, const QString& texte) {
    Taper(P.Reseau->TxtMessage, texte);
    QTest::mouseClick(P.Reseau->CmdEnvoyerMessage, Qt::LeftButton);
}


// The setup window's tab of that index, clicked.
inline void Onglet(FrmParam& P, int onglet) {
    QTest::mouseClick(P.TabStripMonde, Qt::LeftButton, Qt::NoModifier, P.TabStripMonde->tabRect(onglet).center());
}

// A world or scenario of the load tabs' list, clicked.
inline void Choisir(FrmParam& P, const std::string& fichier) {
    const auto& f = P.Chargement->FileMonde;
    const auto i = std::find(f.begin(), f.end(), fichier);
    ASSERT_NE(i, f.end()) << fichier;
    QListWidget* l = P.Chargement->LstMonde;
    QListWidgetItem* item = l->item(static_cast<int>(i - f.begin()));
    l->scrollToItem(item);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(item).center());
}

// The game window's interface of the machine's player.
inline ClsInterface* Interface_Joueur(FrmMoteur2D& m) {
    if (m.Moteur().Joueurs.empty()) return nullptr;
    auto* j = dynamic_cast<InterfaceJoueur*>(m.Moteur().Joueurs[0].Interface.get());
    return j ? &j->Interface : nullptr;
}

// The host's player opens a session of two and waits until the other has
// joined: both listed, the host first.
inline ::testing::AssertionResult Heberger_A_Deux(FrmParam& P, const ClsComReseau& r) {
    P.Reseau->SliderNombreJoueurs->setValue(2);
    QTest::mouseClick(P.Reseau->CmdCreerServeur, Qt::LeftButton);
    if (!r.Reseau_Serveur) return ::testing::AssertionFailure() << r.DerniereErreur;
    const std::vector<std::string> joueurs{"Hote", "Client"};
    if (!QTest::qWaitFor([&] { return Noms(P.Reseau->LstJoueurs) == joueurs; }, 60000))
        return ::testing::AssertionFailure() << "le client ne s'est pas joint";
    return ::testing::AssertionSuccess();
}

// A box that opens while a network game starts or runs stands as long as a
// player reading it at length would keep it: longer than the host waits
// for a turn (30 s) before it removes the machine. Each is noted, its
// lines joined.
inline void Tenir_Boites_En_Partie(ProgrammeJoueur& prog, std::vector<std::string>& EnPartie) {
    prog.dialogues.Ouverte = [&prog, &EnPartie](const std::string& texte) {
        const ClsComReseau* r = prog.p.Reseau.get();
        if (!r || !r->Reseau_Actif || (!prog.F().Partie() && !r->Reseau_EnJeu)) return;
        std::string ligne = texte;
        std::replace(ligne.begin(), ligne.end(), '\n', ' ');
        EnPartie.push_back(ligne);
        QEventLoop lecture;
        QTimer::singleShot(40000, &lecture, &QEventLoop::quit);
        lecture.exec();
    };
}

// One program of a test, in the role its parent gave: the program as main
// starts it, on the custom world's tab, playing Role; what it reports, with
// what its folder cost at start ("au_demarrage"), any message it showed
// after and any box opened in a network game, goes to the report file,
// then it quits.
inline void Jouer_Role(const std::function<void(ProgrammeJoueur&, std::ostream&)>& Role) {
    Application a;
    ProgrammeJoueur prog;
    std::vector<std::string> enPartie;
    Tenir_Boites_En_Partie(prog, enPartie);
    ASSERT_TRUE(prog.p.Main());
    ASSERT_TRUE(QTest::qWaitFor([&] { return prog.F().Param() && prog.F().Param()->isVisible(); }, 20000));
    prog.P().TabStripMonde->setCurrentIndex(0);
    std::ostringstream rapport;
    for (std::string m : prog.dialogues.erreurs) {
        std::replace(m.begin(), m.end(), '\n', ' ');
        rapport << "au_demarrage " << m << "\n";
    }
    prog.dialogues.erreurs.clear();
    Role(prog, rapport);
    // What a game's end met is told with the boxes (or, in a network game,
    // in the setup window's list).
    for (const std::string& m : prog.dialogues.erreurs) rapport << "message " << m << "\n";
    for (const std::string& m : enPartie) rapport << "boite_en_partie " << m << "\n";
    std::ofstream(Env(VarSortie)) << rapport.str();
    prog.F().MenuPartieQuitter->trigger();
}

// Runs Avant at the start of every tick the machine's network game plays:
// a watch on a timer misses the turns a loaded machine plays back to back.
inline void Avant_Chaque_Tick(PartieReseau& r, std::function<void()> Avant) {
    r.Tick = [Avant = std::move(Avant), tick = r.Tick] {
        Avant();
        tick();
    };
}

}  // namespace essai
