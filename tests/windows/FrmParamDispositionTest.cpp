// The setup window's layout on the two screens the game is played on,
// 1024 x 768 and 1280 x 1024, as the program opens it there: in a session
// whose host has gone (a long red line) and after a hero was created, every
// control keeps its height and lies in the window (on a page that scrolls
// when the screen is small); on the large screen nothing scrolls.
//
// The screens are the offscreen platform's, set for each test's
// application. By hand under Xvfb (QT_QPA_PLATFORM=xcb, xvfb-run -s
// "-screen 0 1024x768x24" or 1280x1024x24; the screen of the test is then
// the X one), MORVAINE_SESSION_IMAGES=<a scratch folder> keeps pictures.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "network/ClsComReseau.h"
#include "platform/DossierJeu.h"
#include "tests/network/Sessions.h"
#include "tests/windows/ProgrammeEssai.h"

using namespace essai;

namespace {

// The offscreen platform with one screen of the given size, for the
// application made while this object lives (the test's own platform
// otherwise: by hand, the X screen).
class Ecran {
public:
    Ecran(int largeur, int hauteur) {
        const char* plateforme = std::getenv("QT_QPA_PLATFORM");
        if (plateforme) ancienne_ = plateforme;
        if (!plateforme || std::string(plateforme).rfind("offscreen", 0) != 0) return;
        config_.Ecrire("ecran.json", "{ \"screens\": [ { \"name\": \"essai\", \"x\": 0, \"y\": 0, \"width\": " +
                                         std::to_string(largeur) + ", \"height\": " + std::to_string(hauteur) +
                                         ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }");
        const std::string valeur = "offscreen:configfile=" + (config_.Chemin() / "ecran.json").string();
        setenv("QT_QPA_PLATFORM", valeur.c_str(), 1);
    }
    ~Ecran() {
        if (ancienne_) setenv("QT_QPA_PLATFORM", ancienne_->c_str(), 1);
    }

private:
    DossierTemporaire config_;
    std::optional<std::string> ancienne_;
};

std::string Nom(QWidget* w) {
    std::string n = w->metaObject()->className();
    if (!w->objectName().isEmpty()) n += " " + w->objectName().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) n += " « " + b->text().toStdString() + " »";
    return n;
}

// Each control's height as first laid out.
using Hauteurs = std::map<QWidget*, int>;

Hauteurs Relever(QWidget* racine) {
    Hauteurs h;
    for (QWidget* w : Commandes(racine)) h[w] = w->height();
    return h;
}

// Every control lies inside the page it is on (the page scrolls to it) and
// the window; it is never squeezed below the height it had, nor below the
// one it asks.
void Verifier(MDIFrmMain& f, FrmParam& p, const Hauteurs& avant, const char* quand) {
    SCOPED_TRACE(quand);
    // The layout settles (it is redone from posted events).
    QTest::qWait(100);
    auto* defilement = p.findChild<QScrollArea*>("DefilementPage");
    ASSERT_NE(defilement, nullptr);
    QWidget* page = defilement->widget();
    EXPECT_EQ(defilement->horizontalScrollBar()->maximum(), 0);
    for (QWidget* w : Commandes(&p)) {
        const QRect dans = page->isAncestorOf(w) ? QRect(w->mapTo(page, QPoint(0, 0)), w->size())
                                                 : QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
        const QRect cadre = page->isAncestorOf(w) ? page->rect() : f.rect();
        EXPECT_TRUE(cadre.contains(dans))
            << Nom(w) << " en " << dans.x() << "," << dans.y() << " " << dans.width() << "x" << dans.height()
            << " hors de " << cadre.width() << "x" << cadre.height();
        EXPECT_GE(w->height(), std::min(w->minimumSizeHint().height(), w->maximumHeight())) << Nom(w);
        // A list may give up some of its room to another (never below
        // what it asks); every other control keeps its height.
        const auto it = avant.find(w);
        if (it != avant.end() && !qobject_cast<QAbstractItemView*>(w)) {
            EXPECT_EQ(w->height(), it->second) << Nom(w);
        }
    }
    // The scrolled page reaches its last control.
    EXPECT_LE(page->height() - defilement->viewport()->height(), defilement->verticalScrollBar()->maximum());
}

void Photographier_Ecran(MDIFrmMain& f, const std::string& nom) { Photographier(f, nom.c_str()); }

// The network panel's controls a player needs to join and chat lie in
// sight as the window opens, none of them under the start strip or below
// a page that scrolls.
void Reseau_En_Vue(MDIFrmMain& f, FrmParam& p) {
    const QRect commencer(p.CmdCommencer->mapTo(&f, QPoint(0, 0)), p.CmdCommencer->size());
    auto* defilement = p.findChild<QScrollArea*>("DefilementPage");
    for (QWidget* w : std::initializer_list<QWidget*>{
             p.Reseau->CmdCreerServeur, p.Reseau->CmdRafraichirParties, p.Reseau->CmdConnecter, p.Reseau->LstJoueurs,
             p.Reseau->LstMessages, p.Reseau->TxtMessage, p.Reseau->CmdEnvoyerMessage}) {
        ASSERT_TRUE(w->isVisible()) << Nom(w);
        const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
        EXPECT_TRUE(f.rect().contains(r)) << Nom(w) << " en " << r.y() << " sur " << f.height();
        EXPECT_FALSE(r.intersects(commencer)) << Nom(w);
        EXPECT_FALSE(defilement->widget()->isAncestorOf(w)) << Nom(w) << " défile avec la page";
    }
}

}  // namespace

class FrmParamDisposition : public ::testing::TestWithParam<QSize> {};

TEST_P(FrmParamDisposition, UneLigneRougeEtUnHerosCreeNeDerangentRien) {
    const QSize taille = GetParam();
    Ecran ecran(taille.width(), taille.height());
    Application a;
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    const std::string suffixe = std::to_string(libre.width()) + "x" + std::to_string(libre.height());
    const std::uint16_t port = PortLibre();
    Dossier d(false);
    d.d.Ecrire("Ini_Reseau.ini",
               "[Reseau]\nServiceProvider=1\nNomJoueur=Client\nNomSession=Essai\nNombreJoueurs=4\n"
               "NombreJoueursMin=2\nNombreJoueursMax=8\nAdresse=127.0.0.1\nPort=" +
                   std::to_string(port) + "\n");
    Programme prog(d);
    ASSERT_TRUE(prog.p.Main());
    MDIFrmMain& f = prog.F();
    FrmParam& p = prog.P();
    QApplication::processEvents();
    // The window as opened: on the screen, its frame included.
    const QRect fenetre = f.frameGeometry();
    EXPECT_TRUE(libre.contains(fenetre)) << fenetre.x() << "," << fenetre.y() << " " << fenetre.width() << "x"
                                         << fenetre.height();
    auto* defilement = p.findChild<QScrollArea*>("DefilementPage");
    ASSERT_NE(defilement, nullptr);
    // The large screen holds all of it: no scroll bar.
    if (libre.height() >= 1000) {
        EXPECT_EQ(defilement->verticalScrollBar()->maximum(), 0);
    }
    const Hauteurs avant = Relever(&p);
    Photographier_Ecran(f, "disposition-" + suffixe + "-debut.png");
    for (int onglet : {1, 0}) {
        QTest::mouseClick(p.TabStripMonde, Qt::LeftButton, Qt::NoModifier, p.TabStripMonde->tabRect(onglet).center());
        QTest::qWait(100);
        SCOPED_TRACE(onglet);
        Reseau_En_Vue(f, p);
    }

    // A host whose name is as long as a name may be, that leaves.
    Dossier dossierHote(false);
    DossierTemporaire& dh = dossierHote.d;
    const std::string nomHote(64, 'H');
    dh.Ecrire("Ini_Reseau.ini",
              "[Reseau]\nServiceProvider=1\nNomJoueur=" + nomHote +
                  "\nNomSession=Essai\nNombreJoueurs=4\nAdresse=127.0.0.1\nPort=" + std::to_string(port) + "\n");
    DossierJeu jeuHote(dh.Chemin());
    auto hote = std::make_unique<ClsComReseau>(jeuHote, FabriqueTransportENet());
    QTimer pompe;
    QObject::connect(&pompe, &QTimer::timeout, [&] {
        if (hote) hote->Message_Lire();
    });
    pompe.start(1);
    ASSERT_TRUE(hote->Session_Creer());
    QTest::mouseClick(p.Reseau->CmdRafraichirParties, Qt::LeftButton);
    QTest::mouseClick(p.Reseau->CmdConnecter, Qt::LeftButton);
    ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.Reseau->LstJoueurs->count() == 2; }, 5000));
    hote->Session_Fermer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.Reseau->LblErreurReseau->text().isEmpty(); }, 20000));
    EXPECT_NE(p.Reseau->LblErreurReseau->text().indexOf(QString::fromStdString(nomHote)), -1);
    Verifier(f, p, avant, "une longue ligne rouge");
    if (libre.height() >= 1000) {
        EXPECT_EQ(defilement->verticalScrollBar()->maximum(), 0);
    }
    Photographier_Ecran(f, "disposition-" + suffixe + "-ligne-rouge.png");

    // A hero created on the creation page.
    QTest::mouseClick(p.Personnages->TabStripPersonnage, Qt::LeftButton, Qt::NoModifier,
                      p.Personnages->TabStripPersonnage->tabRect(0).center());
    p.Personnages->TxtNomPerso->setFocus();
    QTest::keyClicks(p.Personnages->TxtNomPerso, "Sylphide");
    QTest::mouseClick(p.Personnages->CmdCreerPerso, Qt::LeftButton);
    QApplication::processEvents();
    Verifier(f, p, avant, "un héros créé");
    if (libre.height() >= 1000) {
        EXPECT_EQ(defilement->verticalScrollBar()->maximum(), 0);
    }
    Photographier_Ecran(f, "disposition-" + suffixe + "-heros.png");
    pompe.stop();
    f.MenuPartieQuitter->trigger();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, FrmParamDisposition, ::testing::Values(QSize(1024, 768), QSize(1280, 1024)),
                         [](const auto& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });
