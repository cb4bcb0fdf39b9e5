// The game's own viewer as the player reads it: a page of the game with its
// table, its picture and its links (to another page, to a picture, to an
// address), a text file in UTF-8, a folder shown as its path with a button
// that copies it, the history; a box waiting for an answer stays above
// it. And the desktop's opener that gives up after it started: the file
// then goes to this viewer.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/Outils.h"
#include "tests/windows/OutilsFenetres.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/FrmVisionneur.h"
#include "windows/LanceurQt.h"
#include "windows/VisionneurJeu.h"

namespace fs = std::filesystem;

namespace {

// A page as the game writes them: a table, a picture beside it, links to
// another page, to the picture alone, to a mail address.
struct Pages {
    Pages() {
        d.Ecrire(
            "Documents/Objets.html",
            "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Morvaine</title></head><body>\r\n"
            "<table width=100% border=1 cellspacing=0;>\r\n<tr>\r\n<td align=center><b>NOM</b></td>\r\n"
            "<td align=center><b>IMAGE</b></td>\r\n</tr>\r\n<tr>\r\n<td>Épée longue</td>\r\n"
            "<td><img src=\"Images/Objets/Rouge.png\" width=32 height=32></td>\r\n</tr>\r\n"
            "</table><p><a href=\"Peuples.html\">Les peuples</a> <a href=\"Images/Objets/Rouge.png\">L'image</a> "
            "<a href=\"mailto:equipe@morvaine.example.org\">Écrire</a> "
            "<a href=\"Absente.html\">Absente</a></p></body></html>\r\n");
        d.Ecrire("Documents/Peuples.html",
                 "<html><head><meta charset=\"utf-8\"></head><body><p>Les Nains de Roc-Noir</p></body></html>");
        QImage rouge(32, 32, QImage::Format_RGB32);
        rouge.fill(QColor(255, 0, 0));
        fs::create_directories(d.Chemin() / "Documents" / "Images" / "Objets");
        rouge.save(QString::fromStdString((d.Chemin() / "Documents" / "Images" / "Objets" / "Rouge.png").string()));
        d.Ecrire("Info_FAQ.txt", "AIDE DE JEU\nQ : Où est le château ?\n    R : À l'est.\n");
        d.Ecrire("Musiques/Menu.ogg", "x");
        fs::create_directories(d.Chemin() / "Musiques" / "Combat");
    }
    std::string Chemin(const char* relatif) const { return (d.Chemin() / relatif).string(); }
    DossierTemporaire d;
};

// Clicks the link whose text is Texte, as the player would.
void CliquerLien(FrmVisionneur& f, const QString& Texte) {
    QTextCursor c = f.Page->document()->find(Texte);
    ASSERT_FALSE(c.isNull()) << Texte.toStdString();
    c.setPosition(c.selectionStart() + 1);
    const QPoint ici = f.Page->cursorRect(c).center();
    QTest::mouseClick(f.Page->viewport(), Qt::LeftButton, Qt::NoModifier, ici);
}

// How many pixels of the window's picture are pure red.
int PixelsRouges(QWidget& w) {
    const QImage image = w.grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(255, 0, 0)) ++n;
    return n;
}

bool MemeFichier(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

}  // namespace

TEST(FrmVisionneur, PageTableauImageLiensEtHistorique) {
    ApplicationTest app;
    Pages p;
    LanceurFactice bureau;
    bureau.Reussit = false;
    FrmVisionneur f(&bureau);
    ASSERT_TRUE(f.Afficher(GenreVue::Page, p.Chemin("Documents/Objets.html")));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(f.windowTitle().startsWith("Objets.html"));
    EXPECT_TRUE(MemeFichier(f.TxtChemin->text().toStdString(), p.Chemin("Documents/Objets.html")));
    // The table's cells, the accents read as UTF-8, the picture drawn
    // (32 x 32 red pixels, the table's borders around it).
    const QString texte = f.Page->toPlainText();
    EXPECT_TRUE(texte.contains("NOM")) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Épée longue"))) << texte.toStdString();
    EXPECT_GE(PixelsRouges(f), 32 * 32);
    essai::Photographier(f, "visionneur-page.png");

    // A link to another page opens it here; back and forth.
    EXPECT_FALSE(f.CmdPrecedent->isEnabled());
    CliquerLien(f, "Les peuples");
    EXPECT_TRUE(MemeFichier(f.Chemin(), p.Chemin("Documents/Peuples.html")));
    EXPECT_TRUE(f.Page->toPlainText().contains("Les Nains de Roc-Noir"));
    ASSERT_TRUE(f.CmdPrecedent->isEnabled());
    QTest::mouseClick(f.CmdPrecedent, Qt::LeftButton);
    EXPECT_TRUE(MemeFichier(f.Chemin(), p.Chemin("Documents/Objets.html")));
    ASSERT_TRUE(f.CmdSuivant->isEnabled());
    QTest::mouseClick(f.CmdSuivant, Qt::LeftButton);
    EXPECT_TRUE(MemeFichier(f.Chemin(), p.Chemin("Documents/Peuples.html")));
    QTest::mouseClick(f.CmdPrecedent, Qt::LeftButton);

    // A link to the picture shows it alone.
    CliquerLien(f, "L'image");
    EXPECT_TRUE(MemeFichier(f.Chemin(), p.Chemin("Documents/Images/Objets/Rouge.png")));
    EXPECT_GE(PixelsRouges(f), 32 * 32);
    QTest::mouseClick(f.CmdPrecedent, Qt::LeftButton);

    // A missing page is said in the window, a step the player goes back
    // from.
    CliquerLien(f, "Absente");
    EXPECT_TRUE(f.Page->toPlainText().contains("Absente.html"));
    EXPECT_TRUE(f.Page->toPlainText().contains("introuvable"));
    EXPECT_EQ(fs::path(f.Chemin()).filename(), "Absente.html");
    QTest::mouseClick(f.CmdPrecedent, Qt::LeftButton);

    // A mail address goes to the desktop; without a program for it, the
    // window says which address it is, ready to be copied.
    ASSERT_TRUE(MemeFichier(f.Chemin(), p.Chemin("Documents/Objets.html")));
    CliquerLien(f, QString::fromUtf8("Écrire"));
    EXPECT_EQ(bureau.Ouverts, std::vector<std::string>{"page:mailto:equipe@morvaine.example.org"});
    EXPECT_EQ(f.Chemin(), "mailto:equipe@morvaine.example.org");
    EXPECT_EQ(f.TxtChemin->text().toStdString(), "equipe@morvaine.example.org");
    EXPECT_TRUE(f.Page->toPlainText().contains("equipe@morvaine.example.org"));
    QTest::mouseClick(f.CmdCopier, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "equipe@morvaine.example.org");
    // With a program for it, the desktop's alone.
    QTest::mouseClick(f.CmdPrecedent, Qt::LeftButton);
    bureau.Reussit = true;
    CliquerLien(f, QString::fromUtf8("Écrire"));
    EXPECT_EQ(bureau.Ouverts.size(), 2u);
    EXPECT_TRUE(MemeFichier(f.Chemin(), p.Chemin("Documents/Objets.html")));

    // A page written afresh under the same name is read again, not stacked.
    p.d.Ecrire("Documents/Objets.html", "<html><body><p>Nouvelle page</p></body></html>");
    ASSERT_TRUE(f.Afficher(GenreVue::Page, p.Chemin("Documents/Objets.html")));
    EXPECT_TRUE(f.Page->toPlainText().contains("Nouvelle page"));
    EXPECT_FALSE(f.CmdPrecedent->isEnabled());
}

TEST(FrmVisionneur, TexteEnUTF8DossierCopiableEtFichierIllisible) {
    ApplicationTest app;
    Pages p;
    FrmVisionneur f(nullptr);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));

    // A text file, its accents, its columns kept in a fixed-width font.
    ASSERT_TRUE(f.Afficher(GenreVue::Texte, p.Chemin("Info_FAQ.txt")));
    EXPECT_EQ(f.Page->toPlainText().toStdString(), "AIDE DE JEU\nQ : Où est le château ?\n    R : À l'est.\n");
    EXPECT_TRUE(QFontInfo(f.Page->document()->defaultFont()).fixedPitch());

    // A folder: its path, what it holds, and the button that copies it.
    const std::string musiques = p.Chemin("Musiques");
    ASSERT_TRUE(f.Afficher(GenreVue::Dossier, musiques));
    EXPECT_TRUE(MemeFichier(f.TxtChemin->text().toStdString(), musiques));
    EXPECT_TRUE(f.Page->toPlainText().contains("Menu.ogg"));
    EXPECT_TRUE(f.Page->toPlainText().contains(QString::fromStdString(musiques)));
    QTest::mouseClick(f.CmdCopier, Qt::LeftButton);
    EXPECT_TRUE(MemeFichier(QGuiApplication::clipboard()->text().toStdString(), musiques));
    // Its folders open here.
    CliquerLien(f, "Combat/");
    EXPECT_TRUE(MemeFichier(f.Chemin(), p.Chemin("Musiques/Combat")));
    EXPECT_EQ(f.Genre(), GenreVue::Dossier);
    EXPECT_TRUE(f.Page->toPlainText().contains("vide"));
    QTest::mouseClick(f.CmdPrecedent, Qt::LeftButton);

    // A file that cannot be read: false, and the window keeps the folder.
    EXPECT_FALSE(f.Afficher(GenreVue::Texte, p.Chemin("absent.txt")));
    EXPECT_TRUE(MemeFichier(f.Chemin(), musiques));
    EXPECT_TRUE(f.Page->toPlainText().contains("Menu.ogg"));

    // Escape closes it.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 5000));
}

// The window fits the smallest screen the game runs on, and the screen it
// is on.
// A text file shown after a link was clicked is plain text: no line of it
// becomes a link to what was clicked before.
TEST(FrmVisionneur, UnTexteApresUnLienNaAucunLien) {
    ApplicationTest app;
    Pages p;
    FrmVisionneur f(nullptr);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(f.Afficher(GenreVue::Dossier, p.Chemin("Musiques")));
    CliquerLien(f, "Combat/");
    ASSERT_TRUE(MemeFichier(f.Chemin(), p.Chemin("Musiques/Combat")));
    // The game's own help page (F9).
    fs::copy_file(DonneesSource() / "Info_FAQ.txt", p.Chemin("Info_FAQ.txt"), fs::copy_options::overwrite_existing);
    ASSERT_TRUE(f.Afficher(GenreVue::Texte, p.Chemin("Info_FAQ.txt")));
    int fragments = 0;
    for (QTextBlock b = f.Page->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it, ++fragments)
            ASSERT_FALSE(it.fragment().charFormat().isAnchor()) << it.fragment().text().toStdString();
    EXPECT_GT(fragments, 0);
    essai::Photographier(f, "aide-apres-un-lien.png");
    // A click on its text opens nothing.
    QTextCursor c(f.Page->document());
    c.setPosition(2);
    QTest::mouseClick(f.Page->viewport(), Qt::LeftButton, Qt::NoModifier, f.Page->cursorRect(c).center());
    EXPECT_TRUE(MemeFichier(f.Chemin(), p.Chemin("Info_FAQ.txt")));
    EXPECT_EQ(f.Genre(), GenreVue::Texte);
}

TEST(FrmVisionneur, TientSurUnEcranDe1024Sur768) {
    ApplicationTest app;
    Pages p;
    VisionneurJeu v(nullptr);
    ASSERT_TRUE(v.Afficher(GenreVue::Page, p.Chemin("Documents/Objets.html")));
    FrmVisionneur& f = *v.Fenetre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_LE(f.frameGeometry().width(), 1024);
    EXPECT_LE(f.frameGeometry().height(), 768);
    const QRect ecran = f.screen()->availableGeometry();
    EXPECT_LE(f.width(), ecran.width());
    EXPECT_LE(f.height(), ecran.height());
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isModal());
}

// A box waiting for the player's answer (a message of the network session)
// is not hidden by the viewer that opens meanwhile, nor robbed of the
// keyboard.
TEST(FrmVisionneur, UneBoiteOuverteResteDevant) {
    ApplicationTest app;
    Pages p;
    QMessageBox boite(QMessageBox::Warning, "Erreur", "Le joueur Aldric a quitté la partie.");
    boite.setWindowModality(Qt::ApplicationModal);
    boite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
    boite.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&boite));
    VisionneurJeu v(nullptr);
    ASSERT_TRUE(v.Afficher(GenreVue::Page, p.Chemin("Documents/Objets.html")));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.Fenetre()));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), &boite);
    EXPECT_EQ(QApplication::activeWindow(), &boite);
    boite.close();
    // Without a box, it comes to the front with the keyboard.
    ASSERT_TRUE(v.Afficher(GenreVue::Texte, p.Chemin("Info_FAQ.txt")));
    EXPECT_TRUE(QTest::qWaitForWindowActive(v.Fenetre()));
}

// The desktop's opener, run as a program: where it gives up (no program
// for the file, or it is not there at all) the game's viewer shows the
// file; where it succeeds nothing more happens.
TEST(LanceurQt, LOuvreurQuiAbandonneLaisseLaPlaceAuVisionneur) {
    ApplicationTest app;
    DossierTemporaire d;
    d.Ecrire("ouvreur-echoue", "#!/bin/sh\nexit 3\n");
    d.Ecrire("ouvreur-reussit", "#!/bin/sh\nexit 0\n");
    for (const char* f : {"ouvreur-echoue", "ouvreur-reussit"})
        fs::permissions(d.Chemin() / f, fs::perms::owner_all, fs::perm_options::replace);
    d.Ecrire("a b.txt", "texte");
    struct Noteur : VisionneurInterne {
        std::vector<std::string> vus;
        bool Afficher(GenreVue g, const std::string& c) override {
            vus.push_back(std::string(g == GenreVue::Texte     ? "texte:"
                                      : g == GenreVue::Dossier ? "dossier:"
                                                               : "page:") +
                          c);
            return true;
        }
    };
    const std::string texte = (d.Chemin() / "a b.txt").string(), dossier = d.Chemin().string();
    const struct {
        std::string ouvreur;
        bool abandonne;
    } cas[] = {
        {(d.Chemin() / "ouvreur-echoue").string(), true},
        {(d.Chemin() / "absent").string(), true},
        {(d.Chemin() / "ouvreur-reussit").string(), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ouvreur);
        Noteur v;
        {
            LanceurQt l(&v, QString::fromStdString(c.ouvreur));
            EXPECT_TRUE(l.Ouvrir_Fichier_Texte(texte));
            EXPECT_TRUE(l.Ouvrir_Dossier(dossier));
            EXPECT_TRUE(l.Ouvrir_Page("https://morvaine.example.org/"));
            if (c.abandonne) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return v.vus.size() == 3; }, 10000));
                std::sort(v.vus.begin(), v.vus.end());
                EXPECT_EQ(v.vus, (std::vector<std::string>{"dossier:" + dossier, "page:https://morvaine.example.org/",
                                                           "texte:" + texte}));
            } else {
                // Its end comes through the events, as in the game.
                EXPECT_TRUE(QTest::qWaitFor([&] { return l.EnCours() == 0; }, 10000));
                QCoreApplication::processEvents();
                EXPECT_TRUE(v.vus.empty());
            }
        }
    }
}
