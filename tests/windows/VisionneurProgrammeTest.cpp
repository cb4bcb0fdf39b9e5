// The whole program on a desktop with no program to show the game's files:
// every help page, text file, folder and address the windows offer opens
// in the game's own viewer, and the statistics after a game too, never in
// a box naming a program; on a desktop that has them, the game's viewer
// stays shut. Then the desktop's real opener, where it has no program.
//
// By hand under Xvfb (xvfb-run -a -s "-screen 0 1280x1024x24", with
// QT_QPA_PLATFORM=xcb), MORVAINE_SESSION_IMAGES=<a scratch folder> keeps
// pictures of both viewers, and the last test then asks the machine's own
// desktop instead of a stand-in opener that finds nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ModMain.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/FrmAPropos2.h"
#include "windows/FrmEditeurIA.h"
#include "windows/FrmVisionneur.h"
#include "windows/frmOptions.h"

namespace fs = std::filesystem;

namespace {

using essai::Application;
using essai::Dossier;
using essai::Programme;

bool MemeFichier(const std::string& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

// No box the player saw names a program.
void AucuneBoiteNeNommeUnProgramme(const essai::FauxDialogues& d) {
    for (const auto* liste : {&d.erreurs, &d.messages})
        for (const std::string& m : *liste) EXPECT_EQ(m.find("Logiciel"), std::string::npos) << m;
}

template <class T>
T* Enfant(QWidget& w, const char* nom) {
    T* c = w.findChild<T*>(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

// A click as the window system delivers it, to the window the control is
// in: a window a modal one blocks never receives it.
void CliquerFenetre(QWidget* w, QPoint p) {
    QWidget* fenetre = w->window();
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(fenetre, p));
}

}  // namespace

TEST(VisionneurProgramme, ChaqueFichierDesFenetresSeMontreSansProgrammeDuBureau) {
    Application a;
    // The built folder: the AI editor shows the items' pictures.
    Dossier dossier(true);
    dossier.d.Ecrire("Sauvegardes/Mondes/Alpha.sav", "x");
    dossier.d.Ecrire("Sauvegardes/Mondes/Alpha.txt", "Une vallée\r\nDeux fiefs\r\n");
    fs::create_directories(dossier.d.Chemin() / "Musiques");
    const fs::path jeu = dossier.d.Chemin(), documents = jeu / "Documents";

    for (const bool bureau : {false, true}) {
        SCOPED_TRACE(bureau ? "le bureau a ses programmes" : "le bureau n'a aucun programme");
        Programme prog(dossier);
        prog.lanceur.reussit = bureau;
        ASSERT_TRUE(prog.p.Main());
        MDIFrmMain& f = prog.F();
        // The statistics page of an earlier game.
        ASSERT_EQ(prog.p.Jeu_Monde->Documents.Creer_Document_Stastistiques(), "");

        FrmAPropos2* apropos = nullptr;
        frmOptions* options = nullptr;
        const struct {
            const char* quoi;
            std::function<void()> faire;
            std::string chemin;  // a file of the game, or an address
            GenreVue genre;
            const char* contenu;  // a text the viewer shows
        } cas[] = {
            {"F1", [&] { f.MenuAideBatiments->trigger(); }, (documents / "Batiments.html").string(), GenreVue::Page,
             "FABRIQUE"},
            {"F2", [&] { f.MenuAideBestiaire->trigger(); }, (documents / "Bestiaire.html").string(), GenreVue::Page,
             "NOM"},
            {"F3", [&] { f.MenuAideObjets->trigger(); }, (documents / "Objets.html").string(), GenreVue::Page, "NOM"},
            {"F4", [&] { f.MenuAideRessources->trigger(); }, (documents / "Ressources.html").string(), GenreVue::Page,
             "VITESSE RECOLTE"},
            {"F7", [&] { f.MenuAidePeuples->trigger(); }, (documents / "Peuples.html").string(), GenreVue::Page,
             "FORTERESSE"},
            {"F8", [&] { f.MenuAideStastistiques->trigger(); }, (documents / "Statistiques.html").string(),
             GenreVue::Page, "PERSONNAGES"},
            {"F9", [&] { f.MenuAideManuel->trigger(); }, (jeu / "Info_FAQ.txt").string(), GenreVue::Texte,
             "Questions fréquentes"},
            {"Mondes > Commentaires",
             [&] {
                 f.MenuPartieMonde[3]->trigger();
                 const auto alpha = prog.P().Chargement->LstMonde->findItems("Alpha", Qt::MatchExactly);
                 ASSERT_EQ(alpha.size(), 1);
                 prog.P().Chargement->LstMonde->setCurrentItem(alpha[0]);
                 f.MenuMondeCommentaires->trigger();
             },
             (jeu / "Sauvegardes" / "Mondes" / "Alpha.txt").string(), GenreVue::Texte, "Une vallée"},
            {"Mondes > Editer",
             [&] {
                 f.MenuPartieMonde[2]->trigger();
                 const auto rivieres = prog.P().Chargement->LstMonde->findItems("Deux Rivieres", Qt::MatchExactly);
                 ASSERT_EQ(rivieres.size(), 1);
                 prog.P().Chargement->LstMonde->setCurrentItem(rivieres[0]);
                 f.MenuMondeEditer->trigger();
             },
             (jeu / "Sauvegardes" / "Scenarios" / "Deux Rivieres.snr").string(), GenreVue::Texte, ""},
            {"Consulter les conseils",
             [&] {
                 f.MenuOptionParametres->trigger();
                 options = f.findChild<frmOptions*>();
                 ASSERT_NE(options, nullptr);
                 QTest::mouseClick(Enfant<QPushButton>(*options, "CmdConseils"), Qt::LeftButton);
             },
             (jeu / "Info_Conseils.txt").string(), GenreVue::Texte, ""},
            {"Accéder aux musiques",
             [&] { QTest::mouseClick(Enfant<QPushButton>(*options, "CmdMusiques"), Qt::LeftButton); },
             (jeu / "Musiques").string(), GenreVue::Dossier, "Musiques"},
            {"Lisez moi",
             [&] {
                 f.MenuAideAPropos->trigger();
                 apropos = f.findChild<FrmAPropos2*>();
                 ASSERT_NE(apropos, nullptr);
                 ASSERT_TRUE(QTest::qWaitForWindowExposed(apropos));
                 QTest::mouseClick(Enfant<QPushButton>(*apropos, "LisezMoi"), Qt::LeftButton);
             },
             (jeu / "Info_Lisez moi.txt").string(), GenreVue::Texte, ""},
            {"le site web", [&] { QTest::mouseClick(Enfant<QLabel>(*apropos, "LblSiteWeb"), Qt::LeftButton); },
             "https://morvaine.example.org/", GenreVue::Page, "https://morvaine.example.org/"},
            {"le courrier", [&] { QTest::mouseClick(Enfant<QLabel>(*apropos, "LblMail1"), Qt::LeftButton); },
             "mailto:equipe@morvaine.example.org", GenreVue::Page, "equipe@morvaine.example.org"},
            {"le manuel de l'éditeur d'IAs",
             [&] {
                 f.MenuOptionEditeurIA->trigger();
                 FrmEditeurIA* editeur = f.findChild<FrmEditeurIA*>();
                 ASSERT_NE(editeur, nullptr);
                 QAction* manuel = editeur->findChild<QAction*>("MenuAideManuel");
                 ASSERT_NE(manuel, nullptr);
                 manuel->trigger();
             },
             (jeu / "Info_EditeurIA.txt").string(), GenreVue::Texte, ""},
        };
        std::size_t demandes = 0;
        for (const auto& c : cas) {
            SCOPED_TRACE(c.quoi);
            c.faire();
            // The desktop is asked first, every time.
            const std::size_t n =
                prog.lanceur.ouverts.size() + prog.lanceur.dossiers.size() + prog.lanceur.pages.size();
            EXPECT_EQ(n, ++demandes);
            FrmVisionneur* v = prog.p.Visionneur().Fenetre();
            if (bureau) {
                EXPECT_TRUE(v == nullptr || !v->isVisible());
                continue;
            }
            ASSERT_NE(v, nullptr);
            EXPECT_TRUE(v->isVisible());
            EXPECT_EQ(v->Genre(), c.genre);
            if (fs::path(c.chemin).is_absolute()) EXPECT_TRUE(MemeFichier(v->Chemin(), c.chemin)) << v->Chemin();
            else EXPECT_EQ(v->Chemin(), c.chemin);
            EXPECT_TRUE(v->Page->toPlainText().contains(QString::fromUtf8(c.contenu)));
            EXPECT_FALSE(v->Page->toPlainText().isEmpty());
            essai::Photographier(*v, ("visionneur-" + std::to_string(demandes) + ".png").c_str());
        }
        EXPECT_EQ(prog.dialogues.erreurs, std::vector<std::string>{});
        AucuneBoiteNeNommeUnProgramme(prog.dialogues);
        f.MenuPartieQuitter->trigger();
    }
}

// The options window is modal: the viewer it opens comes in front of it,
// takes clicks and scrolls at once, and closes by its own button while the
// options stay open; they are usable again after it.
TEST(VisionneurProgramme, UnVisionneurOuvertDesOptionsSUtiliseAussitot) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    prog.lanceur.reussit = false;
    ASSERT_TRUE(prog.p.Main());
    MDIFrmMain& f = prog.F();
    f.MenuOptionParametres->trigger();
    frmOptions* options = f.findChild<frmOptions*>();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    ASSERT_EQ(QApplication::activeModalWidget(), options);
    QTest::mouseClick(Enfant<QPushButton>(*options, "CmdConseils"), Qt::LeftButton);
    FrmVisionneur* v = prog.p.Visionneur().Fenetre();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    EXPECT_TRUE(options->isVisible());
    // The page scrolls under a click on its scroll bar's lower end.
    QScrollBar* barre = v->Page->verticalScrollBar();
    ASSERT_GT(barre->maximum(), 0);
    EXPECT_EQ(barre->value(), 0);
    CliquerFenetre(barre, QPoint(barre->width() / 2, barre->height() - 3));
    EXPECT_GT(barre->value(), 0);
    CliquerFenetre(v->CmdFermer, v->CmdFermer->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v->isVisible(); }, 2000));
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), options);
    // Shown again from the options, then from the main window once they
    // are closed: there it blocks nothing.
    QTest::mouseClick(Enfant<QPushButton>(*options, "CmdConseils"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return v->isVisible(); }, 2000));
    CliquerFenetre(v->CmdFermer, v->CmdFermer->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v->isVisible(); }, 2000));
    options->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 2000));
    f.MenuAideManuel->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return v->isVisible(); }, 2000));
    EXPECT_FALSE(v->isModal());
    f.MenuPartieQuitter->trigger();
}

// A game ended with Escape, the statistics shown on the way back: in the
// game's viewer, not a box; the setup window stays usable while it is
// open, and nothing waits for an answer.
TEST(VisionneurProgramme, StatistiquesDUnePartieQuitteeParEchap) {
    Application a;
    Dossier dossier(true);
    Programme prog(dossier);
    prog.lanceur.reussit = false;
    ASSERT_TRUE(prog.p.Main());
    ASSERT_TRUE(prog.p.Jeu_Monde->Documents.Definir_AfficherStastistiquesEnQuittant());
    essai::JouerPartie(prog.p, {});
    FrmVisionneur* v = prog.p.Visionneur().Fenetre();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(MemeFichier(v->Chemin(), dossier.d.Chemin() / "Documents" / "Statistiques.html")) << v->Chemin();
    EXPECT_TRUE(v->Page->toPlainText().contains("PERSONNAGES"));
    EXPECT_EQ(prog.lanceur.pages.size(), 1u);
    EXPECT_EQ(prog.dialogues.erreurs, std::vector<std::string>{});
    AucuneBoiteNeNommeUnProgramme(prog.dialogues);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The setup window answers while the page is open.
    FrmParam& p = prog.P();
    ASSERT_TRUE(p.isVisible());
    p.TabStripMonde->setCurrentIndex(1);
    const QRect onglet = p.TabStripMonde->tabRect(0);
    QTest::mouseClick(p.TabStripMonde, Qt::LeftButton, Qt::NoModifier, onglet.center());
    EXPECT_EQ(p.TabStripMonde->currentIndex(), 0);
    EXPECT_TRUE(v->isVisible());
    prog.F().MenuPartieQuitter->trigger();
}

// The program as it runs on the player's desktop, whose opener finds no
// program for the game's files (the suite puts a stand-in opener first on
// the path that finds nothing; by hand, the machine's own): F1, then a game
// ended with Escape, each page in the game's viewer.
TEST(VisionneurProgramme, LeVraiBureauSansNavigateurF1PuisStatistiques) {
    Application a;
    Dossier dossier(true);
    const bool aLaMain = std::getenv("MORVAINE_SESSION_IMAGES") != nullptr;
    const std::string cheminAvant = std::getenv("PATH") ? std::getenv("PATH") : "";
    DossierTemporaire bin;
    if (!aLaMain) {
        bin.Ecrire("xdg-open", "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n");
        fs::permissions(bin.Chemin() / "xdg-open", fs::perms::owner_all, fs::perm_options::replace);
        setenv("PATH", (bin.Chemin().string() + ":" + cheminAvant).c_str(), 1);
    }
    essai::FauxDialogues dialogues;
    {
        Demarrage p(dossier.d.Chemin(), &dialogues, nullptr);
        ASSERT_TRUE(p.Main());
        MDIFrmMain& f = *p.FenetrePrincipale;
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_F1);
        const fs::path batiments = dossier.d.Chemin() / "Documents" / "Batiments.html";
        auto montre = [&](const fs::path& page) {
            const FrmVisionneur* v = p.Visionneur().Fenetre();
            return v && v->isVisible() && MemeFichier(v->Chemin(), page);
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return montre(batiments); }, 10000));
        FrmVisionneur& v = *p.Visionneur().Fenetre();
        EXPECT_TRUE(v.Page->toPlainText().contains("FABRIQUE"));
        essai::Photographier(v, "visionneur-F1.png");
        // The items page, from the main window again: each item's picture,
        // drawn by the build, is there.
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_F3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return montre(dossier.d.Chemin() / "Documents" / "Objets.html"); }, 10000));
        int images = 0;
        for (QTextBlock b = v.Page->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat()) continue;
                ++images;
                const QVariant image =
                    v.Page->document()->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
                EXPECT_TRUE(image.isValid()) << format.toImageFormat().name().toStdString();
            }
        EXPECT_GT(images, 10);
        essai::Photographier(v, "visionneur-F3.png");

        essai::JouerPartie(p, {});
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return montre(dossier.d.Chemin() / "Documents" / "Statistiques.html"); }, 10000));
        EXPECT_TRUE(v.Page->toPlainText().contains("PERSONNAGES"));
        essai::Photographier(v, "visionneur-statistiques.png");
        EXPECT_EQ(dialogues.erreurs, std::vector<std::string>{});
        AucuneBoiteNeNommeUnProgramme(dialogues);
        f.MenuPartieQuitter->trigger();
    }
    setenv("PATH", cheminAvant.c_str(), 1);
}
