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

// What the player sees of w: all of it, inside each of its parents (a
// scrolled page inside the view it scrolls in) and the window.
bool Entier_En_Vue(QWidget* w) {
    if (!w->isVisible()) return false;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (!p->rect().contains(QRect(w->mapTo(p, QPoint(0, 0)), w->size()))) return false;
        if (p->isWindow()) break;
    }
    return true;
}

// The scrolled area w lies in (the innermost), if any.
QScrollArea* Defilement_De(QWidget* w) {
    for (QWidget* q = w->parentWidget(); q; q = q->parentWidget())
        if (auto* d = qobject_cast<QScrollArea*>(q); d && d->widget() && d->widget()->isAncestorOf(w)) return d;
    return nullptr;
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
    ASSERT_TRUE(Mise_En_Page_Posee(f));
    for (const char* nom : {"DefilementPage", "DefilementHeros"}) {
        auto* colonne = p.findChild<QScrollArea*>(nom);
        ASSERT_NE(colonne, nullptr) << nom;
        EXPECT_EQ(colonne->horizontalScrollBar()->maximum(), 0) << nom;
        // The scrolled page reaches its last control.
        EXPECT_LE(colonne->widget()->height() - colonne->viewport()->height(), colonne->verticalScrollBar()->maximum())
            << nom;
    }
    for (QWidget* w : Commandes(&p)) {
        // Inside the page it scrolls with, or the window.
        const QScrollArea* d = Defilement_De(w);
        QWidget* page = d ? d->widget() : static_cast<QWidget*>(&f);
        const QRect dans(w->mapTo(page, QPoint(0, 0)), w->size());
        const QRect cadre = page->rect();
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(Mise_En_Page_Posee(f));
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
        ASSERT_TRUE(Mise_En_Page_Posee(f));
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

namespace {

// Every control and every text of the setup window, on the tab shown: in
// sight, or on a page whose scroll bar the player sees and drags to it. Each
// fault: what, and why.
std::vector<std::string> Hors_De_Vue(FrmParam& p) {
    std::vector<std::string> fautes;
    std::vector<QWidget*> vues = Commandes(&p);
    for (QLabel* l : p.findChildren<QLabel*>())
        if (l->isVisibleTo(&p) && !l->text().trimmed().isEmpty()) vues.push_back(l);
    for (QWidget* w : vues) {
        std::string nom = Nom(w);
        if (auto* l = qobject_cast<QLabel*>(w)) nom += " « " + l->text().toStdString() + " »";
        QScrollArea* d = Defilement_De(w);
        if (d) {
            d->verticalScrollBar()->setValue(0);
            d->horizontalScrollBar()->setValue(0);
            QApplication::processEvents();
        }
        if (Entier_En_Vue(w)) continue;
        if (!d) {
            fautes.push_back(nom + " : coupé, sans page qui défile");
            continue;
        }
        // Scrolled to, by the bars the player sees only.
        const QRect dans(w->mapTo(d->widget(), QPoint(0, 0)), w->size());
        const QSize vue = d->viewport()->size();
        QScrollBar* barres[2] = {d->horizontalScrollBar(), d->verticalScrollBar()};
        const bool depasse[2] = {dans.right() >= vue.width(), dans.bottom() >= vue.height()};
        bool vu = true;
        for (int k = 0; k < 2; ++k)
            if (depasse[k] && !barres[k]->isVisible()) {
                fautes.push_back(nom + " : hors de la vue, sans barre de défilement " +
                                 (k == 0 ? "horizontale" : "verticale") + " visible");
                vu = false;
            }
        if (!vu) continue;
        // The bar the player drags stands beside the column it scrolls, not
        // across the window.
        if (depasse[1]) {
            const int barre = barres[1]->mapTo(p.window(), QPoint(0, 0)).x();
            const int droite = w->mapTo(p.window(), QPoint(w->width(), 0)).x();
            if (barre - droite > p.window()->width() / 3)
                fautes.push_back(nom + " : sa barre de défilement est loin de lui, à " +
                                 std::to_string(barre - droite) + " points");
        }
        // Each end of it in sight in turn: one larger than the view (a long
        // list) scrolls its own lines.
        for (const bool fin : {false, true}) {
            auto cible = [&](int debut, int taille, int vue) {
                return taille <= vue ? debut - (vue - taille) / 2 : fin ? debut + taille - vue : debut;
            };
            barres[0]->setValue(cible(dans.left(), dans.width(), vue.width()));
            barres[1]->setValue(cible(dans.top(), dans.height(), vue.height()));
            QApplication::processEvents();
            const QRect montre(w->mapTo(d->viewport(), QPoint(0, 0)), w->size());
            const QRect bout = fin ? QRect(montre.bottomRight(), QSize(1, 1)) : QRect(montre.topLeft(), QSize(1, 1));
            const bool entier = montre.width() <= vue.width() && montre.height() <= vue.height();
            if (entier ? !Entier_En_Vue(w) : !d->viewport()->rect().contains(bout)) {
                fautes.push_back(nom + " : coupé même une fois la page défilée jusqu'à lui");
                break;
            }
        }
        barres[0]->setValue(0);
        barres[1]->setValue(0);
    }
    return fautes;
}

}  // namespace

// The setup window as the program opens it on a 1024 x 768 screen: it takes
// the screen's free room (no strip left below or beside it), and on every
// tab every control and every text lies in sight, or on a page the player
// scrolls to it with a scroll bar in sight (not only with the wheel).
TEST(FrmParamDisposition, ToutEstEnVueOuDerriereUneBarreA1024Sur768) {
    Ecran ecran(1024, 768);
    Application a;
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    Dossier d(false);
    Programme prog(d);
    ASSERT_TRUE(prog.p.Main());
    MDIFrmMain& f = prog.F();
    FrmParam& p = prog.P();
    // Shown, then fitted to the screen once its pages are in.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(Mise_En_Page_Posee(f));
    EXPECT_EQ(f.frameGeometry(), libre) << f.frameGeometry().x() << "," << f.frameGeometry().y() << " "
                                        << f.frameGeometry().width() << "x" << f.frameGeometry().height();
    // The hints blink from the window's tick, hidden half the time: held
    // shown, so that no blink hides a text between its lookup and its
    // measure (a loaded machine spends seconds measuring a page).
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.Personnages->LblErreurNom->isHidden(); }, 10000));
    p.Personnages->TimerApparence->stop();
    for (int page = 0; page < p.Personnages->TabStripPersonnage->count(); ++page) {
        QTest::mouseClick(p.Personnages->TabStripPersonnage, Qt::LeftButton, Qt::NoModifier,
                          p.Personnages->TabStripPersonnage->tabRect(page).center());
        for (int onglet = 0; onglet < p.TabStripMonde->count(); ++onglet) {
            QTest::mouseClick(p.TabStripMonde, Qt::LeftButton, Qt::NoModifier,
                              p.TabStripMonde->tabRect(onglet).center());
            ASSERT_TRUE(Mise_En_Page_Posee(f));
            SCOPED_TRACE(p.TabStripMonde->tabText(onglet).toStdString() + " / " +
                         p.Personnages->TabStripPersonnage->tabText(page).toStdString());
            Photographier_Ecran(f, "vue-" + std::to_string(page) + "-" + std::to_string(onglet) + ".png");
            EXPECT_EQ(Hors_De_Vue(p), std::vector<std::string>{});
        }
    }
    f.MenuPartieQuitter->trigger();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, FrmParamDisposition, ::testing::Values(QSize(1024, 768), QSize(1280, 1024)),
                         [](const auto& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });
