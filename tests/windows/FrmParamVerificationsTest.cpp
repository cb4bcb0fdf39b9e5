// What the setup window tells the player before it is too late, worked
// through the real windows: the sheet's script list follows the script
// editor (a script made there is listed when it closes, a deleted one is
// gone, and deleting a hero's script names the hero first), and a hero in
// a team the world does not have is told over the setup window, before the
// game's window opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <set>
#include <string>
#include <vector>

#include "engine/ModMain.h"
#include "platform/qt/DialoguesQt.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/FrmAPropos2.h"
#include "windows/FrmEditeurIA.h"
#include "windows/FrmInfoRaces.h"
#include "windows/frmOptions.h"

using essai::Application;
using essai::Dossier;
using essai::Programme;
using essai::Textes;

namespace {

void Clic(QListWidget* liste, const std::string& texte) {
    const auto trouves = liste->findItems(QString::fromStdString(texte), Qt::MatchExactly);
    ASSERT_FALSE(trouves.isEmpty()) << texte;
    liste->scrollToItem(trouves.front());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      liste->visualItemRect(trouves.front()).center());
}

bool Contient(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

FrmEditeurIA* Editeur(Programme& prog) {
    prog.F().MenuOptionEditeurIA->trigger();
    auto* e = prog.F().findChild<FrmEditeurIA*>();
    EXPECT_NE(e, nullptr);
    return e;
}

}  // namespace

TEST(FrmParamVerifications, LaFicheListeLesScriptsDuDisque) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    ASSERT_EQ(p.Personnages->LblNom->text(), "Aldric");
    QTest::mouseClick(p.Personnages->TabStripFichiers, Qt::LeftButton, {},
                      p.Personnages->TabStripFichiers->tabRect(1).center());
    ASSERT_FALSE(Contient(Textes(p.Personnages->FileIA), "Neuve.ia"));

    // Made in the editor, listed by the sheet once the editor closes.
    FrmEditeurIA* e = Editeur(prog);
    ASSERT_NE(e, nullptr);
    prog.dialogues.reponse = "Neuve.ia";
    QTest::mouseClick(e->findChild<QPushButton*>("CmdNouveau"), Qt::LeftButton);
    e->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(Contient(Textes(p.Personnages->FileIA), "Neuve.ia"));

    // Aldric follows it; deleting it names him first, and a No keeps it.
    Clic(p.Personnages->FileIA, "Neuve.ia");
    EXPECT_NE(dossier.d.Lire("Sauvegardes/Personnages/Aldric.per").find("FichierIA=Neuve.ia"), std::string::npos);
    e = Editeur(prog);
    Clic(e->findChild<QListWidget*>("FileIAs"), "Neuve.ia");
    prog.dialogues.oui = false;
    QTest::mouseClick(e->findChild<QPushButton*>("CmsSupprimerIA"), Qt::LeftButton);
    EXPECT_EQ(prog.dialogues.questions.back(),
              "Etes-vous sûr de vouloir supprimer Neuve.ia ?\nAldric suit ce script et aura le comportement de base.");
    EXPECT_TRUE(std::filesystem::exists(dossier.d.Chemin() / "IAs" / "Neuve.ia"));
    prog.dialogues.oui = true;
    QTest::mouseClick(e->findChild<QPushButton*>("CmsSupprimerIA"), Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(dossier.d.Chemin() / "IAs" / "Neuve.ia"));
    e->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Contient(Textes(p.Personnages->FileIA), "Neuve.ia"));

    // A script nobody follows is deleted on the plain question.
    e = Editeur(prog);
    Clic(e->findChild<QListWidget*>("FileIAs"), "Pacifiste.ia");
    prog.dialogues.oui = false;
    QTest::mouseClick(e->findChild<QPushButton*>("CmsSupprimerIA"), Qt::LeftButton);
    EXPECT_EQ(prog.dialogues.questions.back(), "Etes-vous sûr de vouloir supprimer Pacifiste.ia ?");
    e->close();
    prog.F().MenuPartieQuitter->trigger();
}

// Aldric in team 5 of a three-fief world: the box says so over the setup
// window, with what to change, and no game starts.
TEST(FrmParamVerifications, EquipeAbsenteDuMondeDiteAvantLaPartie) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    ASSERT_EQ(p.TypePartie(), ChoixPartie::NouveauMonde);
    p.Fiefs->SliderFiefs->setValue(3);
    for (int f = 0; f < 3; ++f) p.Fiefs->ComboEquipe[static_cast<std::size_t>(f)]->setCurrentIndex(f);
    ASSERT_EQ(p.Choix().Heros, std::vector<std::string>{"Aldric"});
    ASSERT_GE(p.Personnages->ComboEquipePerso->count(), 5);
    p.Personnages->ComboEquipePerso->setFocus();
    while (p.Personnages->ComboEquipePerso->currentIndex() < 4)
        QTest::keyClick(p.Personnages->ComboEquipePerso, Qt::Key_Down);
    ASSERT_NE(dossier.d.Lire("Sauvegardes/Personnages/Aldric.per").find("Equipe=4"), std::string::npos);

    const int parties = prog.F().NombreParties();
    QTest::mouseClick(p.CmdCommencer, Qt::LeftButton);
    ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
    EXPECT_EQ(prog.dialogues.erreurs[0],
              "Il n'y a pas assez de place pour tous vos personnages dans l'équipe 5.\n"
              "Ce monde n'a que les équipes 1, 2 et 3 : choisissez une autre équipe sur la fiche de Aldric, ou "
              "donnez l'équipe 5 à un fief.");
    EXPECT_EQ(prog.F().Partie(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(prog.F().NombreParties(), parties);
    EXPECT_TRUE(p.isVisible());

    // Team 2 with one villager there and two heroes: no room.
    while (p.Personnages->ComboEquipePerso->currentIndex() > 1)
        QTest::keyClick(p.Personnages->ComboEquipePerso, Qt::Key_Up);
    ChoixPartie choix = p.Choix();
    choix.Heros = {"Aldric", "Brunhilde"};
    prog.p.Jeu_Monde->SavPerso.Sauvegarder_Equipe("Brunhilde", 1);
    choix.Fiefs[1].Villageois = 1;
    EXPECT_EQ(p.Personnages->Verifier_Equipes_Heros(choix),
              "Il n'y a pas assez de place pour tous vos personnages dans l'équipe 2.\n"
              "L'équipe 2 a 1 place pour 2 personnages (Aldric et Brunhilde) : donnez-lui plus de villageois, ou "
              "choisissez une autre équipe sur la fiche de certains d'entre eux.");
    choix.Fiefs[1].Villageois = 2;
    EXPECT_EQ(p.Personnages->Verifier_Equipes_Heros(choix), "");
    // A battle has the teams 1 and 2.
    choix.Mode = ChoixPartie::NouvelleBataille;
    prog.p.Jeu_Monde->SavPerso.Sauvegarder_Equipe("Brunhilde", 2);
    EXPECT_EQ(p.Personnages->Verifier_Equipes_Heros(choix),
              "Il n'y a pas assez de place pour tous vos personnages dans l'équipe 3.\n"
              "Ce monde n'a que les équipes 1 et 2 : choisissez une autre équipe sur la fiche de Brunhilde.");
    // A loaded world's teams are known once it is loaded.
    choix.Mode = ChoixPartie::ChargerScenario;
    EXPECT_EQ(p.Personnages->Verifier_Equipes_Heros(choix), "");
    prog.F().MenuPartieQuitter->trigger();
}

// The heroes and scripts in French order: an accented name with its
// letter, letter case aside.
TEST(FrmParamVerifications, ListesEnOrdreFrancais) {
    Application a;
    Dossier dossier(false);
    const std::string aldric = dossier.d.Lire("Sauvegardes/Personnages/Aldric.per");
    for (const char* n : {"Béatrice", "Élise", "zoé"})
        dossier.d.Ecrire(std::string("Sauvegardes/Personnages/") + n + ".per", aldric);
    dossier.d.Ecrire("IAs/Élan.ia", dossier.d.Lire("IAs/Defaut.ia"));
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    EXPECT_EQ(Textes(p.Personnages->LstPerso),
              (std::vector<std::string>{"Aldric", "Béatrice", "Brunhilde", "Élise", "Elowen", "zoé"}));
    const std::vector<std::string> scripts = Textes(p.Personnages->FileIA);
    const auto defaut = std::find(scripts.begin(), scripts.end(), "Defaut.ia");
    ASSERT_NE(defaut, scripts.end());
    EXPECT_EQ(*(defaut + 1), "Élan.ia");
    prog.F().MenuPartieQuitter->trigger();
}

// The fewest fiefs the window offers, on their own teams as it sets them,
// make at least two sides: a world with one side is won before it starts.
TEST(FrmParamVerifications, LeMoinsDeFiefsFaitDeuxCamps) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    EXPECT_GE(p.Fiefs->SliderFiefs->minimum(), 2);
    p.Fiefs->SliderFiefs->setFocus();
    QTest::keyClick(p.Fiefs->SliderFiefs, Qt::Key_Home);
    const ChoixPartie choix = p.Choix();
    ASSERT_EQ(static_cast<int>(choix.Fiefs.size()), p.Fiefs->SliderFiefs->minimum());
    std::set<std::int32_t> camps;
    for (const ChoixPartie::Fief& f : choix.Fiefs) camps.insert(f.Equipe);
    EXPECT_GE(camps.size(), 2u);
    prog.F().MenuPartieQuitter->trigger();
}

// The options window holds the program while it is open: F5 starts no
// game behind it; a game started without the player (a network host's
// start) closes it unsaved first.
TEST(FrmParamVerifications, LesOptionsNeChangentPasUnePartieEnCours) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    MDIFrmMain& f = prog.F();
    f.MenuOptionParametres->trigger();
    QPointer<frmOptions> options = f.findChild<frmOptions*>();
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(options));
    EXPECT_EQ(options->windowModality(), Qt::ApplicationModal);
    const int parties = f.NombreParties();
    QTest::keyClick(options, Qt::Key_F5);
    QTest::keyClick(&f, Qt::Key_F5);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.Partie(), nullptr);
    EXPECT_EQ(f.NombreParties(), parties);
    EXPECT_TRUE(options->isVisible());
    // Asked again, the same window comes forward.
    f.MenuOptionParametres->trigger();
    EXPECT_EQ(f.findChildren<frmOptions*>().size(), 1);

    const std::string jeu = dossier.d.Lire("Ini_Jeu.ini");
    f.Commencer_Partie(prog.P().Choix());
    EXPECT_TRUE(QTest::qWaitFor([&] { return options.isNull(); }, 5000));
    EXPECT_EQ(dossier.d.Lire("Ini_Jeu.ini"), jeu);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.NombreParties() == parties + 1; }, 10000));
    f.MenuPartieQuitter->trigger();
}

// Every window and box fits a 1024 x 768 screen with its frame (a title
// bar and borders of at most 40 and 8 pixels), is wide enough for its
// whole title, and a name of hundreds of characters is cut in a box
// rather than the box stretched past the screen. The sheet's
// "Apparence" / "IA" tabs move nothing below them.
// By hand under Xvfb (xvfb-run -s "-screen 0 1024x768x24", QT_QPA_PLATFORM=xcb),
// MORVAINE_SESSION_IMAGES=<a scratch folder> keeps a picture of each.
TEST(FrmParamVerifications, ChaqueFenetreEtBoiteTientEn1024x768) {
    Application a;
    Dossier dossier(true);  // the looks' pictures, as the player has them
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    MDIFrmMain& f = prog.F();
    FrmParam& p = prog.P();
    auto tient = [](QWidget* w, const char* image) {
        ASSERT_NE(w, nullptr) << image;
        QApplication::processEvents();
        const QSize taille = w->size().expandedTo(w->minimumSizeHint());
        EXPECT_LE(taille.width() + 16, 1024) << image;
        EXPECT_LE(taille.height() + 48, 768) << image;
        QFont gras = w->font();
        gras.setBold(true);
        EXPECT_GE(taille.width(), QFontMetrics(gras).horizontalAdvance(w->windowTitle()) + 100) << image;
        essai::Photographier(*w, image);
    };

    // The sheet first, on the page a player reads it, with its looks'
    // preview.
    f.showNormal();
    f.resize(1024, 768);
    QTest::mouseClick(p.Personnages->TabStripFichiers, Qt::LeftButton, {},
                      p.Personnages->TabStripFichiers->tabRect(0).center());
    if (!p.Personnages->CheckApparence->isChecked() && p.Personnages->CheckApparence->isEnabled())
        QTest::mouseClick(p.Personnages->CheckApparence, Qt::LeftButton, {},
                          QPoint(6, p.Personnages->CheckApparence->height() / 2));
    ASSERT_TRUE(p.Personnages->CheckApparence->isChecked());
    QApplication::processEvents();
    const QPoint avant = p.Personnages->TabStripCompBest->mapTo(&p, QPoint(0, 0));
    const QSize listeAvant = p.Personnages->LstCompetences->size();
    QTest::mouseClick(p.Personnages->TabStripFichiers, Qt::LeftButton, {},
                      p.Personnages->TabStripFichiers->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_TRUE(p.Personnages->FileIA->isVisible());
    EXPECT_FALSE(p.Personnages->FileApparence->isVisible());
    EXPECT_EQ(p.Personnages->TabStripCompBest->mapTo(&p, QPoint(0, 0)), avant);
    EXPECT_EQ(p.Personnages->LstCompetences->size(), listeAvant);
    QTest::mouseClick(p.Personnages->TabStripFichiers, Qt::LeftButton, {},
                      p.Personnages->TabStripFichiers->tabRect(0).center());
    QApplication::processEvents();
    EXPECT_TRUE(p.Personnages->FileApparence->isVisible());
    EXPECT_EQ(p.Personnages->TabStripCompBest->mapTo(&p, QPoint(0, 0)), avant);

    f.MenuAideRaces->trigger();
    tient(f.findChild<FrmInfoRaces*>(), "races.png");
    f.findChild<FrmInfoRaces*>()->close();
    f.MenuAideAPropos->trigger();
    tient(f.findChild<FrmAPropos2*>(), "apropos.png");
    f.findChild<FrmAPropos2*>()->close();
    f.MenuOptionParametres->trigger();
    tient(f.findChild<frmOptions*>(), "options.png");
    f.findChild<frmOptions*>()->close();
    QApplication::processEvents();
    FrmEditeurIA* e = Editeur(prog);
    tient(e, "editeur.png");
    e->close();

    const std::string nomLong(300, 'M');
    const auto boite = DialoguesQt::Preparer_Message(&f, Dialogues::Icone::Question,
                                                     "Etes-vous sûr de vouloir effacer " + nomLong + " ?",
                                                     "Confirmation de la suppression du monde");
    boite->show();
    tient(boite.get(), "boite-nom-long.png");
    EXPECT_NE(boite->text().indexOf(QChar(0x2026)), -1);
    EXPECT_TRUE(boite->text().startsWith("Etes-vous sûr de vouloir effacer MMM"));
    boite->hide();
    const auto saisie = DialoguesQt::Preparer_Saisie(&f, "Entrez le nouveau nom du monde : \n" + nomLong,
                                                     "Changer le nom du monde", nomLong);
    saisie->show();
    tient(saisie.get(), "saisie-nom-long.png");
    EXPECT_EQ(saisie->textValue().toStdString(), nomLong) << "the name itself is kept whole";
    saisie->hide();
    const auto courte =
        DialoguesQt::Preparer_Message(&f, Dialogues::Icone::Question, "Etes-vous sûr de vouloir supprimer A.ia ?",
                                      "Editeur d'Intelligence Artificielle");
    courte->show();
    tient(courte.get(), "boite-titre-long.png");
    courte->hide();
    f.MenuPartieQuitter->trigger();
}
