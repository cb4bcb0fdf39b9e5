// The heroes of the setup window, worked as a player works them: typing a
// name and reading the check's verdict, creating, generating, deleting,
// choosing a hero's team, looks, script and starting items, the sheet's
// display modes and the best-hero items of the character menu; a bad hero
// file is told and skipped, now and at the next start.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/ClsJeuCommentaires.h"
#include "engine/ClsJeu.h"
#include "engine/ClsMoteur.h"
#include "engine/InterfaceJoueur.h"
#include "engine/ModMain.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/qt/EntreesQt.h"
#include "platform/qt/WidgetEcran.h"
#include "rules/ClsFicINI.h"
#include "saves/ModSAVMonde.h"
#include "simulation/ModCommandes.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/FenetreMoteur.h"
#include "windows/FrmMoteur2D.h"

namespace fs = std::filesystem;
using essai::Application;
using essai::Dossier;
using essai::Programme;
using essai::Textes;

namespace {

std::vector<std::string> Choisis(QListWidget* l) {
    std::vector<std::string> t;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) t.push_back(l->item(i)->text().toStdString());
    return t;
}

int Ligne(QListWidget* l, const std::string& texte) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().toStdString() == texte) return i;
    return -1;
}

void Clic(QListWidget* liste, int ligne) {
    ASSERT_GE(ligne, 0);
    liste->scrollToItem(liste->item(ligne));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      liste->visualItemRect(liste->item(ligne)).center());
}

void Onglet(QTabBar* t, int i) { QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, t->tabRect(i).center()); }

// Where every control the player can click stands in the window.
std::map<const QWidget*, QRect> Places(FrmParam& p) {
    std::map<const QWidget*, QRect> r;
    for (const QWidget* w : p.findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
                               qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                               qobject_cast<const QAbstractScrollArea*>(w)))
            r[w] = QRect(w->mapTo(&p, QPoint(0, 0)), w->size());
    return r;
}

// The places once the window has settled: a round of events moves nothing
// more (the window may still be taking its size on the screen).
std::map<const QWidget*, QRect> PlacesStables(FrmParam& p) {
    auto places = Places(p);
    // A window that never settles is caught by the comparisons after.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            QApplication::processEvents();
            auto maintenant = Places(p);
            const bool stable = maintenant == places;
            places = std::move(maintenant);
            return stable;
        },
        5000));
    return places;
}

// Clicks the entries of the roster so that exactly these are selected, the
// last one clicked being the current one.
void Choisir(FrmParam& p, const std::vector<std::string>& noms) {
    for (const std::string& n : Choisis(p.Personnages->LstPerso))
        if (std::find(noms.begin(), noms.end(), n) == noms.end())
            Clic(p.Personnages->LstPerso, Ligne(p.Personnages->LstPerso, n));
    for (const std::string& n : noms) {
        const int i = Ligne(p.Personnages->LstPerso, n);
        ASSERT_GE(i, 0) << n;
        if (p.Personnages->LstPerso->item(i)->isSelected())
            Clic(p.Personnages->LstPerso, i);  // off, then on: it becomes current
        Clic(p.Personnages->LstPerso, i);
    }
}

// The name box emptied with the keyboard, then typed into.
void Taper(FrmParam& p, const QString& texte) {
    p.Personnages->TxtNomPerso->setFocus();
    QTest::keyClick(p.Personnages->TxtNomPerso, Qt::Key_End);
    while (!p.Personnages->TxtNomPerso->text().isEmpty())
        QTest::keyClick(p.Personnages->TxtNomPerso, Qt::Key_Backspace);
    for (const QChar c : texte) {
        // Letters beyond ASCII come as text with no key code, as an input
        // method gives them.
        if (c.unicode() < 0x80) QTest::keyClick(p.Personnages->TxtNomPerso, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, p.Personnages->TxtNomPerso, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

std::set<std::string> Fichiers_Persos(const Dossier& d) {
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(d.d.Chemin() / "Sauvegardes" / "Personnages"))
        noms.insert(e.path().stem().string());
    return noms;
}

}  // namespace

TEST(FrmParamPerso, NomVerifieCreationRaceEtSexe) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    // Heroes exist: the window opens on the loaded heroes.
    EXPECT_EQ(p.Personnages->TabStripPersonnage->currentIndex(), 1);
    EXPECT_TRUE(p.Personnages->FrameChargerPersonnage->isVisible());
    Onglet(p.Personnages->TabStripPersonnage, 0);
    ASSERT_TRUE(p.Personnages->FrameNouveauPersonnage->isVisible());
    EXPECT_FALSE(p.Personnages->FrameChargerPersonnage->isVisible());

    struct Cas {
        QString tape;
        std::string message;
    };
    const std::string incorrect = "Ce nom comporte un caractère incorrect";
    const std::vector<Cas> cas = {
        {"", "Entrez un nom"},
        {"   ", "Entrez un nom"},
        {"St. Clair", incorrect},
        {"a/b", incorrect},
        {"a\\b", incorrect},
        {"Qui?", incorrect},
        {"a:b", incorrect},
        {"<b>", incorrect},
        {"\"x\"", incorrect},
        {"a|b", incorrect},
        {"a*", incorrect},
        {"aldric", "Un autre personnage possède déjà ce nom"},
        {"  ELOWEN ", "Un autre personnage possède déjà ce nom"},
        {QString(31, 'x'), "Ce nom est trop long (30 caractères au plus)"},
        {QString(30, 'x'), ""},
        {"Jean-Luc", ""},
        {QString::fromUtf8("Éléonore"), ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        Taper(p, c.tape);
        EXPECT_EQ(p.Personnages->LblErreurNom->text().toStdString(), c.message);
        EXPECT_EQ(p.Personnages->CmdCreerPerso->isEnabled(), c.message.empty());
    }
    // A control character pasted into the name.
    Taper(p, "Jean");
    p.Personnages->TxtNomPerso->insert(QString("\tLuc"));
    EXPECT_EQ(p.Personnages->LblErreurNom->text().toStdString(), incorrect);
    EXPECT_FALSE(p.Personnages->CmdCreerPerso->isEnabled());

    // A race restricted to one sex imposes the other.
    const int sylphide = Ligne(p.Personnages->LstRaces, "Sylphide");
    Clic(p.Personnages->LstRaces, sylphide);
    EXPECT_FALSE(p.Personnages->OptionSexe[0]->isEnabled());
    EXPECT_FALSE(p.Personnages->OptionSexe[1]->isEnabled());
    EXPECT_TRUE(p.Personnages->OptionSexe[1]->isChecked());
    EXPECT_TRUE(p.Personnages->LblRestictionSexe->isVisible());
    EXPECT_FALSE(p.Personnages->TxtRaceDecription->toPlainText().isEmpty());
    const int nain = Ligne(p.Personnages->LstRaces, "Nain");
    Clic(p.Personnages->LstRaces, nain);
    EXPECT_TRUE(p.Personnages->OptionSexe[0]->isEnabled());
    EXPECT_FALSE(p.Personnages->LblRestictionSexe->isVisible());
    QTest::mouseClick(p.Personnages->OptionSexe[0], Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, p.Personnages->OptionSexe[0]->height() / 2));
    EXPECT_TRUE(p.Personnages->OptionSexe[0]->isChecked());
    Taper(p, "Jean-Luc");
    essai::Photographier(prog.F(), "nouveau.png");

    // Created with its name trimmed, as a dwarf, male, with the default
    // script; it joins the roster selected and shown, on its treasures.
    Taper(p, "  Jean-Luc ");
    ASSERT_TRUE(p.Personnages->CmdCreerPerso->isEnabled());
    QTest::mouseClick(p.Personnages->CmdCreerPerso, Qt::LeftButton);
    ASSERT_TRUE(fs::exists(dossier.d.Chemin() / "Sauvegardes" / "Personnages" / "Jean-Luc.per"));
    const std::string fichier = dossier.d.Lire("Sauvegardes/Personnages/Jean-Luc.per");
    EXPECT_NE(fichier.find("Sexe=Masculin"), std::string::npos);
    EXPECT_NE(fichier.find("FichierIA=_Defaut"), std::string::npos);
    EXPECT_NE(fichier.find("Race=1"), std::string::npos);
    EXPECT_EQ(p.Personnages->LstPerso->currentItem()->text(), "Jean-Luc");
    EXPECT_TRUE(p.Personnages->LstPerso->currentItem()->isSelected());
    EXPECT_EQ(p.Personnages->LblNom->text(), "Jean-Luc");
    EXPECT_EQ(p.Personnages->LblRace->text(), "Nain");
    EXPECT_EQ(p.Personnages->LblSexe->text(), "Masculin");
    EXPECT_EQ(p.Personnages->TabStripPersonnage->currentIndex(), 1);
    EXPECT_EQ(p.Personnages->TabStripCompBest->currentIndex(), 2);
    EXPECT_TRUE(p.Personnages->LstTalents->isVisible());
    EXPECT_EQ(p.Personnages->TxtNomPerso->text(), "");
    EXPECT_EQ(p.Personnages->LblErreurNom->text(), "Entrez un nom");
    EXPECT_TRUE(p.Personnages->CmdSupprimerPerso->isEnabled());
    // The items that cost nothing are listed without a price and ticked.
    const ClsJeuParam& P = prog.p.Jeu_Monde->Parametres;
    ASSERT_EQ(p.Personnages->LstTalents->count(), P.Race_NombreObjets(1));
    int gratuits = 0;
    for (int i = 0; i < p.Personnages->LstTalents->count(); ++i) {
        const std::int32_t prix = P.Objet_PrixTalents(P.Race_Objet(1, i));
        SCOPED_TRACE(p.Personnages->LstTalents->item(i)->text().toStdString());
        EXPECT_EQ(p.Personnages->LstTalents->item(i)->text().endsWith(")"), prix >= 1);
        if (prix < 1) {
            ++gratuits;
            EXPECT_TRUE(p.Personnages->LstTalents->item(i)->isSelected());
        }
    }
    EXPECT_GT(gratuits, 0);
    EXPECT_NE(dossier.d.Lire("Sauvegardes/Personnages/Jean-Luc.per").find("[Talents]"), std::string::npos);

    // The name is taken now, whatever its letter case.
    Onglet(p.Personnages->TabStripPersonnage, 0);
    Taper(p, "JEAN-LUC");
    EXPECT_EQ(p.Personnages->LblErreurNom->text().toStdString(), "Un autre personnage possède déjà ce nom");
    prog.F().MenuPartieQuitter->trigger();
}

TEST(FrmParamPerso, GenerationSuppression) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    const ClsJeuParam& P = prog.p.Jeu_Monde->Parametres;
    Onglet(p.Personnages->TabStripPersonnage, 0);
    const std::set<std::string> avant = Fichiers_Persos(dossier);

    std::set<std::string> listes;
    for (const char* f : {"Ini_NomsM.ini", "Ini_NomsF.ini"}) {
        const std::string texte = dossier.d.Lire(f);
        std::size_t debut = 0;
        while (debut < texte.size()) {
            std::size_t fin = texte.find('\n', debut);
            std::string l = texte.substr(debut, fin - debut);
            if (!l.empty() && l.back() == '\r') l.pop_back();
            if (!l.empty()) listes.insert(l);
            debut = fin == std::string::npos ? texte.size() : fin + 1;
        }
    }
    EXPECT_GE(listes.size(), 70u);

    // Ten, then fifty: each a new file named from the lists, of a playable
    // race. They join the roster, not the next game: the heroes chosen
    // before are the ones chosen after.
    const std::vector<std::string> choisisAvant = Choisis(p.Personnages->LstPerso);
    ASSERT_FALSE(choisisAvant.empty());
    QTest::mouseClick(p.Personnages->CmdGenererPersos[1], Qt::LeftButton);
    std::set<std::string> apres = Fichiers_Persos(dossier);
    ASSERT_EQ(apres.size(), avant.size() + 10);
    EXPECT_EQ(Choisis(p.Personnages->LstPerso), choisisAvant);
    Onglet(p.Personnages->TabStripPersonnage, 0);
    QTest::mouseClick(p.Personnages->CmdGenererPersos[2], Qt::LeftButton);
    apres = Fichiers_Persos(dossier);
    ASSERT_EQ(apres.size(), avant.size() + 60);
    EXPECT_EQ(Choisis(p.Personnages->LstPerso), choisisAvant);
    EXPECT_EQ(p.Personnages->LblNom->text().toStdString(), choisisAvant.front());
    EXPECT_FALSE(p.Personnages->LblNombrePersos->isVisible());
    // One clicked to be read is chosen, and the rest stay out.
    std::string nouveau;
    for (const std::string& n : apres)
        if (!avant.count(n)) nouveau = n;
    Clic(p.Personnages->LstPerso, Ligne(p.Personnages->LstPerso, nouveau));
    EXPECT_EQ(p.Personnages->LblNom->text().toStdString(), nouveau);
    EXPECT_EQ(Choisis(p.Personnages->LstPerso).size(), choisisAvant.size() + 1);
    // Three chosen: the question says how many and which.
    std::string troisieme;
    for (const std::string& n : apres)
        if (n != nouveau && n != choisisAvant.front()) troisieme = n;
    Choisir(p, {choisisAvant.front(), nouveau, troisieme});
    prog.dialogues.oui = false;
    QTest::mouseClick(p.Personnages->CmdSupprimerPerso, Qt::LeftButton);
    {
        const std::vector<std::string> trois = Choisis(p.Personnages->LstPerso);
        ASSERT_EQ(trois.size(), 3u);
        EXPECT_EQ(prog.dialogues.questions.back(),
                  "Etes-vous sûr de vouloir effacer les personnages sélectionés  ?\n3 personnages : " + trois[0] +
                      ", " + trois[1] + " et " + trois[2] + ".");
    }
    EXPECT_EQ(Fichiers_Persos(dossier), apres) << "asked, not confirmed: nothing deleted";
    prog.dialogues.oui = true;
    Choisir(p, choisisAvant);
    std::set<std::int32_t> races;
    for (const std::string& n : apres) {
        if (avant.count(n)) continue;
        EXPECT_TRUE(listes.count(n)) << n;
        ClsJeuPerso lu(prog.p.Jeu_Monde.get());
        lu.Init(0, P);
        prog.p.Jeu_Monde->SavPerso.Charger_Perso(n, lu);
        EXPECT_TRUE(P.Race_Jouable(lu.Race)) << n;
        EXPECT_FALSE(lu.Sexe && P.Race_RestrictionSexe(lu.Race, true)) << n;
        EXPECT_FALSE(!lu.Sexe && P.Race_RestrictionSexe(lu.Race, false)) << n;
        races.insert(lu.Race);
    }
    EXPECT_GT(races.size(), 1u);
    EXPECT_EQ(static_cast<std::size_t>(p.Personnages->LstPerso->count()), apres.size());

    // Only three names left unused: fifty asked, three made, and it stops.
    dossier.d.Ecrire("Ini_NomsM.ini", "Aldric\nBaudouin\n\nGodefroy\n");
    dossier.d.Ecrire("Ini_NomsF.ini", "Elowen\r\nBrunhilde\r\nIrmine\r\n");
    for (const char* pris : {"Baudouin", "Godefroy", "Irmine"})
        if (apres.count(pris))
            fs::remove(dossier.d.Chemin() / "Sauvegardes" / "Personnages" / (std::string(pris) + ".per"));
    p.Personnages->Actualiser_Liste_Persos();
    const std::size_t n = Fichiers_Persos(dossier).size();
    Onglet(p.Personnages->TabStripPersonnage, 0);
    QTest::mouseClick(p.Personnages->CmdGenererPersos[2], Qt::LeftButton);
    EXPECT_EQ(Fichiers_Persos(dossier).size(), n + 3);
    for (const char* nouveau : {"Baudouin", "Godefroy", "Irmine"}) EXPECT_TRUE(Fichiers_Persos(dossier).count(nouveau));
    // No name file at all: nothing made, nothing asked.
    fs::remove(dossier.d.Chemin() / "Ini_NomsM.ini");
    fs::remove(dossier.d.Chemin() / "Ini_NomsF.ini");
    QTest::mouseClick(p.Personnages->CmdGenererPersos[0], Qt::LeftButton);
    EXPECT_EQ(Fichiers_Persos(dossier).size(), n + 3);
    EXPECT_TRUE(prog.dialogues.erreurs.empty());

    // Deleting: one hero asks by its name; Cancel keeps it.
    Onglet(p.Personnages->TabStripPersonnage, 1);
    Choisir(p, {"Irmine"});
    ASSERT_FALSE(p.Personnages->LblNombrePersos->isVisible());
    prog.dialogues.oui = false;
    QTest::mouseClick(p.Personnages->CmdSupprimerPerso, Qt::LeftButton);
    EXPECT_EQ(prog.dialogues.questions.back(), "Etes-vous sûr de vouloir effacer Irmine ?");
    EXPECT_TRUE(Fichiers_Persos(dossier).count("Irmine"));
    prog.dialogues.oui = true;
    QTest::mouseClick(p.Personnages->CmdSupprimerPerso, Qt::LeftButton);
    EXPECT_FALSE(Fichiers_Persos(dossier).count("Irmine"));
    EXPECT_EQ(Ligne(p.Personnages->LstPerso, "Irmine"), -1);
    EXPECT_EQ(p.Personnages->LstPerso->currentRow(), 0);
    EXPECT_TRUE(p.Personnages->LstPerso->item(0)->isSelected());

    // Several: one question for all; a file already gone is no error.
    Choisir(p, {"Baudouin", "Godefroy"});
    EXPECT_TRUE(p.Personnages->LblNombrePersos->isVisible());
    EXPECT_EQ(p.Personnages->LblNombrePersos->text(), "2 personnages");
    fs::remove(dossier.d.Chemin() / "Sauvegardes" / "Personnages" / "Godefroy.per");
    QTest::mouseClick(p.Personnages->CmdSupprimerPerso, Qt::LeftButton);
    EXPECT_EQ(prog.dialogues.questions.back(),
              "Etes-vous sûr de vouloir effacer les personnages sélectionés  ?\n2 personnages : Baudouin et Godefroy.");
    EXPECT_FALSE(Fichiers_Persos(dossier).count("Baudouin"));
    EXPECT_TRUE(prog.dialogues.erreurs.empty());

    // Everyone, through the character menu: the button goes grey, the page
    // of new heroes comes back.
    prog.F().MenuPersonnageSelectionnerTous->trigger();
    const std::vector<std::string> tous = Choisis(p.Personnages->LstPerso);
    EXPECT_EQ(tous.size(), static_cast<std::size_t>(p.Personnages->LstPerso->count()));
    ASSERT_GT(tous.size(), 5u);
    prog.F().MenuPersonnageSupprimer->trigger();
    EXPECT_EQ(prog.dialogues.questions.back(), "Etes-vous sûr de vouloir effacer les personnages sélectionés  ?\n" +
                                                   std::to_string(tous.size()) + " personnages : " + tous[0] + ", " +
                                                   tous[1] + ", " + tous[2] + ", " + tous[3] + ", " + tous[4] + " et " +
                                                   std::to_string(tous.size() - 5) + " autres.");
    EXPECT_TRUE(Fichiers_Persos(dossier).empty());
    EXPECT_EQ(p.Personnages->LstPerso->count(), 0);
    EXPECT_FALSE(p.Personnages->CmdSupprimerPerso->isEnabled());
    EXPECT_EQ(p.Personnages->TabStripPersonnage->currentIndex(), 0);
    EXPECT_FALSE(p.CmdCommencer->isEnabled());
    prog.F().MenuPartieQuitter->trigger();
}

TEST(FrmParamPerso, EquipeApparenceIATresorsEnregistres) {
    Application a;
    Dossier dossier(true);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    Choisir(p, {"Brunhilde"});
    ASSERT_EQ(p.Personnages->LblNom->text(), "Brunhilde");
    const std::string aldric = dossier.d.Lire("Sauvegardes/Personnages/Aldric.per");

    // Team 3, by the keyboard.
    p.Personnages->ComboEquipePerso->setFocus();
    const int equipe = p.Personnages->ComboEquipePerso->currentIndex();
    QTest::keyClick(p.Personnages->ComboEquipePerso, Qt::Key_Down);
    EXPECT_EQ(prog.p.Jeu_Monde->SavPerso.Lire_Equipe("Brunhilde"), equipe + 1);

    // The looks: another picture of the race, shown in the preview.
    Onglet(p.Personnages->TabStripFichiers, 0);
    ASSERT_TRUE(p.Personnages->FileApparence->isVisible());
    ASSERT_GE(p.Personnages->FileApparence->count(), 2);
    if (p.Personnages->CheckApparence->isEnabled() && !p.Personnages->CheckApparence->isChecked())
        QTest::mouseClick(p.Personnages->CheckApparence, Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, p.Personnages->CheckApparence->height() / 2));
    const std::string image = p.Personnages->FileApparence->item(1)->text().toStdString();
    Clic(p.Personnages->FileApparence, 1);
    EXPECT_TRUE(p.Personnages->ImgApparence->isVisible());
    ASSERT_FALSE(p.Personnages->ImgApparence->pixmap().isNull());
    EXPECT_NE(dossier.d.Lire("Sauvegardes/Personnages/Brunhilde.per").find("FichierApparence=" + image),
              std::string::npos);
    // The preview walks: another frame a tick later.
    const QImage avant = p.Personnages->ImgApparence->pixmap().toImage();
    p.Personnages->TimerApparence_Timer();
    EXPECT_NE(p.Personnages->ImgApparence->pixmap().toImage(), avant);
    // Black is the sheets' transparent colour: the frame's corner shows through.
    EXPECT_EQ(qAlpha(avant.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(avant.pixel(avant.width() / 2, avant.height() / 2)), 255);
    // A file of the looks folder that is no picture previews as nothing,
    // and the one chosen before it is still saved.
    {
        std::ofstream(fs::path(p.Personnages->DossierFileApparence) / "Zz_casse.bmp", std::ios::binary)
            << "BM pas une image";
        Choisir(p, {"Aldric"});
        Choisir(p, {"Brunhilde"});
        ASSERT_EQ(p.Personnages->FileApparence->item(p.Personnages->FileApparence->count() - 1)->text().toStdString(),
                  "Zz_casse.bmp");
        Clic(p.Personnages->FileApparence, p.Personnages->FileApparence->count() - 1);
        EXPECT_TRUE(p.Personnages->ImgApparence->pixmap().isNull());
        Clic(p.Personnages->FileApparence, 1);
        EXPECT_FALSE(p.Personnages->ImgApparence->pixmap().isNull());
        EXPECT_NE(dossier.d.Lire("Sauvegardes/Personnages/Brunhilde.per").find("FichierApparence=" + image),
                  std::string::npos);
    }

    // The script.
    Onglet(p.Personnages->TabStripFichiers, 1);
    ASSERT_TRUE(p.Personnages->FileIA->isVisible());
    EXPECT_FALSE(p.Personnages->FileApparence->isVisible());
    Clic(p.Personnages->FileIA, Ligne(p.Personnages->FileIA, "Soldat.ia"));
    EXPECT_NE(dossier.d.Lire("Sauvegardes/Personnages/Brunhilde.per").find("FichierIA=Soldat.ia"), std::string::npos);

    // Treasures: every priced item clicked in turn; what does not fit in the
    // fortune is taken back, the first refusal told by its name.
    Onglet(p.Personnages->TabStripCompBest, 2);
    ASSERT_TRUE(p.Personnages->LstTalents->isVisible());
    ASSERT_EQ(p.Personnages->LstPointsTalents->count(), 2);
    const std::string total = p.Personnages->LstPointsTalents->item(0)->text().toStdString();
    ASSERT_EQ(total.rfind("Fortune totale : ", 0), 0u);
    const int fortune = std::stoi(total.substr(17));
    auto prix = [&](int i) {
        const QString t = p.Personnages->LstTalents->item(i)->text();
        return t.endsWith(")") ? t.mid(t.lastIndexOf('(') + 1).chopped(1).toInt() : 0;
    };
    int reste = fortune;
    std::string premierRefus;
    for (int i = 0; i < p.Personnages->LstTalents->count(); ++i) {
        if (p.Personnages->LstTalents->item(i)->isSelected()) reste -= prix(i);
    }
    for (int i = 0; i < p.Personnages->LstTalents->count(); ++i) {
        if (p.Personnages->LstTalents->item(i)->isSelected() || prix(i) < 1) continue;
        prog.dialogues.messages.clear();
        Clic(p.Personnages->LstTalents, i);
        if (prix(i) <= reste) {
            reste -= prix(i);
            EXPECT_TRUE(p.Personnages->LstTalents->item(i)->isSelected());
            EXPECT_TRUE(prog.dialogues.messages.empty());
        } else {
            EXPECT_FALSE(p.Personnages->LstTalents->item(i)->isSelected());
            ASSERT_EQ(prog.dialogues.messages.size(), 1u);
            EXPECT_EQ(prog.dialogues.messages[0].rfind("Vous ne disposez pas d'assez de fortune pour : ", 0), 0u);
            if (premierRefus.empty()) premierRefus = p.Personnages->LstTalents->item(i)->text().toStdString();
        }
        EXPECT_EQ(p.Personnages->LstPointsTalents->item(1)->text().toStdString(),
                  "Points restants : " + std::to_string(reste));
    }
    EXPECT_GE(reste, 0);
    const std::vector<std::string> tresors = Choisis(p.Personnages->LstTalents);
    // Back on the hero later: the same choices, read from its file.
    Choisir(p, {"Elowen"});
    Choisir(p, {"Brunhilde"});
    Onglet(p.Personnages->TabStripCompBest, 1);
    Onglet(p.Personnages->TabStripCompBest, 2);
    EXPECT_EQ(Choisis(p.Personnages->LstTalents), tresors);
    EXPECT_EQ(p.Personnages->ComboEquipePerso->currentIndex(), equipe + 1);
    EXPECT_EQ(p.Personnages->FileApparence->currentItem()->text().toStdString(), image);
    // Nothing of this went into another hero's file.
    EXPECT_EQ(dossier.d.Lire("Sauvegardes/Personnages/Aldric.per"), aldric);

    // Choices beyond the fortune found in the file (a fortune of 2 here):
    // in one pass the first that does not fit is told, the later ones
    // taken back silently, and the file corrected.
    ASSERT_EQ(fortune, 2);
    {
        ClsFicINI ini(prog.p.Dossier);
        ini.NomFichier = "\\Sauvegardes\\Personnages\\Brunhilde";
        ini.Extension = ".per";
        ini.Section = "Talents";
        for (const char* cle : {"Tresor1", "Tresor2", "Tresor3", "Tresor4"}) ini.Parametre(cle, "1");
        ini.Parametre("Tresor5", "0");
    }
    Choisir(p, {"Elowen"});
    prog.dialogues.messages.clear();
    Choisir(p, {"Brunhilde"});
    ASSERT_EQ(p.Personnages->LstTalents->item(1)->text().toStdString(), "Casque de fer (2)");
    EXPECT_EQ(prog.dialogues.messages,
              std::vector<std::string>{"Vous ne disposez pas d'assez de fortune pour : Ceinture de portefaix"});
    EXPECT_TRUE(p.Personnages->LstTalents->item(0)->isSelected());
    EXPECT_TRUE(p.Personnages->LstTalents->item(1)->isSelected());
    EXPECT_FALSE(p.Personnages->LstTalents->item(2)->isSelected());
    EXPECT_FALSE(p.Personnages->LstTalents->item(3)->isSelected());
    EXPECT_EQ(p.Personnages->LstPointsTalents->item(0)->text().toStdString(), "Fortune totale : 2");
    EXPECT_EQ(p.Personnages->LstPointsTalents->item(1)->text().toStdString(), "Points restants : 0");
    const std::string brunhilde = dossier.d.Lire("Sauvegardes/Personnages/Brunhilde.per");
    EXPECT_NE(brunhilde.find("Tresor2=1"), std::string::npos);
    EXPECT_NE(brunhilde.find("Tresor3=0"), std::string::npos);
    EXPECT_NE(brunhilde.find("Tresor4=0"), std::string::npos);
    prog.F().MenuPartieQuitter->trigger();
}

TEST(FrmParamPerso, FicheModesEtMeilleurPersonnage) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    MDIFrmMain& f = prog.F();
    Choisir(p, {"Aldric"});
    ClsJeuPerso lu(prog.p.Jeu_Monde.get());
    lu.Init(0, prog.p.Jeu_Monde->Parametres);
    prog.p.Jeu_Monde->SavPerso.Charger_Perso("Aldric", lu);

    f.MenuPersonnageCompetencesAffichage[0]->trigger();
    EXPECT_EQ(p.Personnages->LblVie->text().toStdString(), TexteChiffresFrancais(lu.Definir_MaxVie()));
    EXPECT_EQ(p.Personnages->LblDefense->text().toStdString(), TexteChiffresFrancais(lu.Definir_MaxDefense()));
    f.MenuPersonnageCompetencesAffichage[1]->trigger();
    EXPECT_TRUE(f.MenuPersonnageCompetencesAffichage[1]->isChecked());
    EXPECT_FALSE(f.MenuPersonnageCompetencesAffichage[0]->isChecked());
    EXPECT_EQ(p.Personnages->LblVie->text(), QString::number(lu.NiveauVie + 1));
    EXPECT_EQ(p.Personnages->LblAttaque->text(), QString::number(lu.NiveauAttaque + 1));
    // Experience: attack and defence in twentieths.
    f.MenuPersonnageCompetencesAffichage[2]->trigger();
    EXPECT_EQ(p.Personnages->LblVie->text().toStdString(), "45,5");
    EXPECT_EQ(p.Personnages->LblMagie->text().toStdString(), "12,25");
    EXPECT_EQ(p.Personnages->LblAttaque->text(), "45");
    EXPECT_EQ(p.Personnages->LblDefense->text(), "15");

    // The competences with their summary, in the mode chosen.
    Onglet(p.Personnages->TabStripCompBest, 0);
    const std::vector<std::string> experience = Textes(p.Personnages->LstCompetences);
    ASSERT_GE(experience.size(), 5u);
    EXPECT_EQ(experience[experience.size() - 4], "----------------------------------------------------");
    EXPECT_EQ(experience[experience.size() - 3].rfind("Minimum : ", 0), 0u);
    EXPECT_EQ(experience[experience.size() - 2].rfind("Moyenne : ", 0), 0u);
    EXPECT_EQ(experience.back().rfind("Maximum : ", 0), 0u);
    EXPECT_NE(std::find(experience.begin(), experience.end(),
                        prog.p.Jeu_Monde->Parametres.Speciales_NomCompetences(0) + " : 40"),
              experience.end());
    f.MenuPersonnageCompetencesAffichage[1]->trigger();
    EXPECT_NE(Textes(p.Personnages->LstCompetences), experience);
    const std::size_t visibles = Textes(p.Personnages->LstCompetences).size();
    f.MenuPersonnageCompetencesAfficherToutes->trigger();
    EXPECT_GT(Textes(p.Personnages->LstCompetences).size(), visibles);
    f.MenuPersonnageCompetencesAfficherToutes->trigger();
    EXPECT_EQ(Textes(p.Personnages->LstCompetences).size(), visibles);

    // The best by level: chosen alone, shown on the sheet, and the sheet's
    // edits go into its file only.
    std::string meilleur;
    double niveau = 0;
    for (const std::string& n : Textes(p.Personnages->LstPerso)) {
        ClsJeuPerso c(prog.p.Jeu_Monde.get());
        c.Init(0, prog.p.Jeu_Monde->Parametres);
        prog.p.Jeu_Monde->SavPerso.Charger_Perso(n, c);
        if (c.Niveau() > niveau) {
            niveau = c.Niveau();
            meilleur = n;
        }
    }
    ASSERT_FALSE(meilleur.empty());
    Choisir(p, {"Aldric", "Brunhilde", "Elowen"});
    Choisir(p, meilleur == "Elowen" ? std::vector<std::string>{"Aldric"} : std::vector<std::string>{"Elowen"});
    f.MenuPersonnageSelectionMeilleur[0]->trigger();
    EXPECT_EQ(Choisis(p.Personnages->LstPerso), std::vector<std::string>{meilleur});
    EXPECT_EQ(p.Personnages->LblNom->text().toStdString(), meilleur);
    std::map<std::string, std::string> fichiers;
    for (const std::string& n : Textes(p.Personnages->LstPerso))
        fichiers[n] = dossier.d.Lire("Sauvegardes/Personnages/" + n + ".per");
    p.Personnages->ComboEquipePerso->setFocus();
    QTest::keyClick(p.Personnages->ComboEquipePerso, Qt::Key_Down);
    for (const std::string& n : Textes(p.Personnages->LstPerso))
        EXPECT_EQ(dossier.d.Lire("Sauvegardes/Personnages/" + n + ".per") != fichiers[n], n == meilleur) << n;

    // No kills anywhere: no one is the best killer, and the sheet then
    // writes into no file at all.
    for (const std::string& n : Textes(p.Personnages->LstPerso)) {
        std::string t = dossier.d.Lire("Sauvegardes/Personnages/" + n + ".per");
        for (std::size_t k = t.find("Bestiaire"); k != std::string::npos; k = t.find("Bestiaire", k + 1)) {
            const std::size_t egal = t.find('=', k), fin = t.find('\n', k);
            if (egal < fin) t.replace(egal + 1, fin - egal - 1 - (t[fin - 1] == '\r'), "0");
        }
        dossier.d.Ecrire("Sauvegardes/Personnages/" + n + ".per", t);
        fichiers[n] = t;
    }
    f.MenuPersonnageSelectionMeilleur[2]->trigger();
    EXPECT_TRUE(Choisis(p.Personnages->LstPerso).empty());
    EXPECT_EQ(p.Personnages->Fichier_Affiche(), "");
    p.Personnages->ComboEquipePerso->setFocus();
    QTest::keyClick(p.Personnages->ComboEquipePerso, Qt::Key_Down);
    for (const std::string& n : Textes(p.Personnages->LstPerso))
        EXPECT_EQ(dossier.d.Lire("Sauvegardes/Personnages/" + n + ".per"), fichiers[n]);
    EXPECT_FALSE(fs::exists(dossier.d.Chemin() / "Sauvegardes" / "Personnages" / ".per"));
    prog.F().MenuPartieQuitter->trigger();
}

// The sheet names service competence k after service k + 1, as every
// other list of the game does, and shows a number computed in steps with
// at most 15 significant digits, as the player reads it.
TEST(FrmParamPerso, FicheServicesNommesEtChiffresLisibles) {
    Application a;
    Dossier dossier(false);
    std::string t = dossier.d.Lire("Sauvegardes/Personnages/Aldric.per");
    auto remplacer = [&t](const std::string& cle, const std::string& valeur) {
        const std::size_t k = t.find("\n" + cle + "=") + 1, fin = t.find('\n', k);
        t.replace(k, fin - k, cle + "=" + valeur);
    };
    remplacer("Energie", "30.04800000000001");
    remplacer("CompétenceService1", "40.100000000000001");
    remplacer("CompétenceService2", "0");
    dossier.d.Ecrire("Sauvegardes/Personnages/Aldric.per", t);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    MDIFrmMain& f = prog.F();
    const ClsJeuParam& P = prog.p.Jeu_Monde->Parametres;
    ASSERT_GE(P.NombreServices, 3);
    Choisir(p, {"Aldric"});
    Onglet(p.Personnages->TabStripCompBest, 0);
    f.MenuPersonnageCompetencesAffichage[2]->trigger();
    EXPECT_EQ(p.Personnages->LblEnergie->text().toStdString(), "30,048");
    const std::vector<std::string> lignes = Textes(p.Personnages->LstCompetences);
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), P.Service_NomCompetence(1) + " : 40,1"), lignes.end());
    f.MenuPersonnageCompetencesAfficherToutes->trigger();
    const std::vector<std::string> toutes = Textes(p.Personnages->LstCompetences);
    EXPECT_NE(std::find(toutes.begin(), toutes.end(), P.Service_NomCompetence(2) + " : 0"), toutes.end());
    for (const std::string& l : toutes) EXPECT_NE(l.rfind(" : ", 0), 0u) << "a competence without a name";
    // Every mode: no label and no line of more than 15 digits.
    for (int mode = 0; mode < 3; ++mode) {
        f.MenuPersonnageCompetencesAffichage[static_cast<std::size_t>(mode)]->trigger();
        std::vector<std::string> textes = Textes(p.Personnages->LstCompetences);
        for (QLabel* l : {p.Personnages->LblVie, p.Personnages->LblEnergie, p.Personnages->LblMagie,
                          p.Personnages->LblMoral, p.Personnages->LblAttaque, p.Personnages->LblDefense})
            textes.push_back(l->text().toStdString());
        for (const std::string& texte : textes)
            EXPECT_LE(std::count_if(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }), 15)
                << mode << " " << texte;
    }
    f.MenuPersonnageCompetencesAfficherToutes->trigger();
    prog.F().MenuPartieQuitter->trigger();
}

// A damaged hero file (bad values, binary, emptied, cut short) is told when
// chosen, naming the hero, and left out of the game.
TEST(FrmParamPerso, FichierInvalideSignaleEtEcarte) {
    Application a;
    Dossier dossier(false);
    const std::pair<const char*, std::string> abimes[] = {
        {"Zorro", "[Personnage]\nSexe=Masculin\nRace=999\nVie=beaucoup\n"},
        {"Binaire", std::string("\x7f"
                                "ELF\x02\x01\x01\0\0\0\0",
                                12)},
        {"Vide", ""},
        {"Coupe", "[Person"},
    };
    for (const auto& [nom, texte] : abimes)
        dossier.d.Ecrire("Sauvegardes/Personnages/" + std::string(nom) + ".per", texte);
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        FrmParam& p = prog.P();
        for (const auto& [nom, texte] : abimes) {
            SCOPED_TRACE(nom);
            prog.dialogues.erreurs.clear();
            ASSERT_GE(Ligne(p.Personnages->LstPerso, nom), 0);
            Choisir(p, {nom});
            ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
            EXPECT_NE(prog.dialogues.erreurs[0].find("Le fichier de personnage " + std::string(nom) + " est invalide"),
                      std::string::npos)
                << prog.dialogues.erreurs[0];
            EXPECT_TRUE(Choisis(p.Personnages->LstPerso).empty());
            EXPECT_EQ(p.Personnages->Fichier_Affiche(), "");
        }
        // The roster's cursor stays on the last, as the player left it.
        Choisir(p, {"Zorro"});
        prog.F().MenuPartieQuitter->trigger();
    }
    // Next start: the cursor on the bad hero is told again, and the program
    // goes on.
    dossier.Partie("DernierPersonnage", std::to_string(6));
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    EXPECT_EQ(prog.dialogues.erreurs.size(), 1u);
    Choisir(prog.P(), {"Elowen"});
    EXPECT_EQ(prog.P().Personnages->LblNom->text(), "Elowen");
    prog.F().MenuPartieQuitter->trigger();
}

TEST(FrmParamPerso, DeuxJoueursDeuxHerosEcranPartage) {
    Application a;
    Dossier dossier(true);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    Choisir(p, {"Aldric", "Brunhilde"});
    Onglet(p.TabStripMonde, 4);
    ASSERT_TRUE(p.Duo->isVisible());
    auto cocher = [](QCheckBox* c) {
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(6, c->height() / 2));
    };

    // No two-player layout for this screen: told, and the box goes back.
    const fs::path disposition = dossier.d.Chemin() / "Ini_Interface800_J1.ini";
    fs::rename(disposition, dossier.d.Chemin() / "mis_de_cote.ini");
    cocher(p.Duo->CheckJouera2);
    EXPECT_EQ(prog.dialogues.messages,
              std::vector<std::string>{"Le mode duo est impossible avec\nla résolution d'affichage actuelle."});
    EXPECT_FALSE(p.Duo->CheckJouera2->isChecked());
    EXPECT_FALSE(prog.p.Jeu->Definir_Mode2Joueurs());
    EXPECT_EQ(p.Choix().NombreJoueursLocaux, 1);
    fs::rename(dossier.d.Chemin() / "mis_de_cote.ini", disposition);

    cocher(p.Duo->CheckJouera2);
    ASSERT_TRUE(p.Duo->CheckJouera2->isChecked());
    EXPECT_TRUE(prog.p.Jeu->Definir_Mode2Joueurs());
    cocher(p.Duo->CheckMaintenirEcransSepares);
    EXPECT_TRUE(prog.p.Jeu->Definir_Mode2JoueursEcranSepares());
    EXPECT_EQ(p.Duo->ComboNomJoueur[0]->currentText(), "Aldric");
    EXPECT_EQ(p.Duo->ComboNomJoueur[1]->currentText(), "Brunhilde");
    // One hero for both: the box is held, the game would have one player.
    p.Duo->ComboNomJoueur[1]->setFocus();
    QTest::keyClick(p.Duo->ComboNomJoueur[1], Qt::Key_Up);
    EXPECT_EQ(p.Duo->LblSelectionner2Personnages->text().toStdString(), "Sélectionnez 2 personnages différents.");
    EXPECT_FALSE(p.Duo->CheckJouera2->isEnabled());
    EXPECT_TRUE(p.Duo->CheckJouera2->isChecked());
    EXPECT_EQ(p.Choix().NombreJoueursLocaux, 1);
    QTest::keyClick(p.Duo->ComboNomJoueur[1], Qt::Key_Down);
    EXPECT_EQ(p.Duo->LblSelectionner2Personnages->text(), "");
    EXPECT_TRUE(p.Duo->CheckJouera2->isEnabled());
    essai::Photographier(prog.F(), "deux_joueurs.png");
    // Only one hero chosen: both would be the same, the box is held.
    Choisir(p, {"Aldric"});
    EXPECT_FALSE(p.Duo->CheckJouera2->isEnabled());
    Choisir(p, {"Aldric", "Brunhilde"});
    EXPECT_TRUE(p.Duo->CheckJouera2->isEnabled());

    // Each player's layout damaged while the program runs: each is mended
    // again as the game reads it, with no box (a game never stops for
    // one), and both players have their whole interface.
    dossier.d.Ecrire("Ini_Interface800_J1.ini", "");
    std::string j2 = dossier.d.Lire("Ini_Interface800_J2.ini");
    for (char& c : j2)
        if (c >= '0' && c <= '9') c = 'x';
    dossier.d.Ecrire("Ini_Interface800_J2.ini", j2);
    const std::size_t boites = prog.dialogues.erreurs.size();

    // The game: two players, each on their hero, with their own device.
    Onglet(p.TabStripMonde, 0);
    ASSERT_TRUE(p.CmdCommencer->isEnabled());
    std::string echec;
    std::vector<std::pair<std::string, std::function<bool()>>> etapes;
    auto moteur = [&]() -> ClsMoteur& { return prog.F().Partie()->Moteur(); };
    auto M = [&]() -> ModMain& { return *prog.p.Jeu_Monde; };
    auto perso = [&](int j) -> ClsJeuPerso& {
        return M().Persos[static_cast<std::size_t>(M().NoPersoParJoueur[static_cast<std::size_t>(j)])];
    };
    auto zone = [&]() -> QWidget* { return prog.F().Partie()->Fenetre().Ecran(); };
    auto bouger = [&](int x, int y) {
        const QPointF q(x, y);
        QMouseEvent e(QEvent::MouseMove, q, zone()->mapToGlobal(q), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(zone(), &e);
    };
    std::int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    etapes.push_back({"deux joueurs", [&] {
                          prog.F().Partie()->Entrees().Definir_Recentrer(false);
                          if (moteur().Joueurs.size() != 2 || !moteur().EcranSepare) return false;
                          EXPECT_NE(moteur().Joueurs[0].Interface, nullptr);
                          EXPECT_NE(moteur().Joueurs[1].Interface, nullptr);
                          EXPECT_EQ(perso(0).Nom, "Aldric");
                          EXPECT_EQ(perso(1).Nom, "Brunhilde");
                          for (int j : {0, 1}) {
                              ClsJeuPerso& h = perso(j);
                              h.DansChateau = h.DansChateauCible = h.DansMaison = h.DansMaisonCible = false;
                              const std::int32_t largeur = M().Monde.LargeurCarte * M().Monde.LargeurCase;
                              h.PositionX =
                                  h.PositionX + 160 < largeur - h.Largeur ? h.PositionX + 160 : h.PositionX - 160;
                              h.Arreter();
                          }
                          return true;
                      }});
    etapes.push_back({"le clavier : le joueur 1 rentre", [&] {
                          QTest::keyClick(zone(), Qt::Key_Y);
                          return true;
                      }});
    etapes.push_back({"le premier seulement", [&] {
                          return (perso(0).Action == Actions::RetournerChateau || perso(0).DansChateau) &&
                                 perso(1).Action != Actions::RetournerChateau && !perso(1).DansChateau;
                      }});
    // The mouse moves by differences: a first move gives the reference.
    QPoint clic;
    double curseur0[2] = {0, 0};
    etapes.push_back({"la souris", [&] {
                          curseur0[0] = moteur().Joueurs[0].SourisX;
                          curseur0[1] = moteur().Joueurs[0].SourisY;
                          bouger(400, 300);
                          return true;
                      }});
    etapes.push_back({"la souris dans la moitié droite", [&] {
                          const JoueurLocal& j1 = moteur().Joueurs[1];
                          clic = QPoint(400 + static_cast<int>(620 - j1.SourisX),
                                        300 + static_cast<int>(250 - j1.SourisY));
                          bouger(clic.x(), clic.y());
                          x0 = perso(0).DestinationX;
                          y0 = perso(0).DestinationY;
                          x1 = perso(1).DestinationX;
                          y1 = perso(1).DestinationY;
                          return true;
                      }});
    etapes.push_back({"un clic : le joueur 2 marche", [&] {
                          const JoueurLocal& j1 = moteur().Joueurs[1];
                          EXPECT_EQ(j1.SourisX, 620);
                          EXPECT_EQ(j1.SourisY, 250);
                          // The first player's cursor is the keypad's, not the mouse's.
                          EXPECT_EQ(moteur().Joueurs[0].SourisX, curseur0[0]);
                          EXPECT_EQ(moteur().Joueurs[0].SourisY, curseur0[1]);
                          QTest::mouseClick(zone(), Qt::LeftButton, Qt::NoModifier, clic);
                          return true;
                      }});
    etapes.push_back({"le second seulement", [&] {
                          return (perso(1).DestinationX != x1 || perso(1).DestinationY != y1) &&
                                 perso(0).DestinationX == x0 && perso(0).DestinationY == y0;
                      }});
    std::size_t n = 0;
    std::int32_t trame = 0;
    double debut = -1;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        if (!prog.F().Partie() || M().FinPartie) return;
        ClsMoteur& m = moteur();
        if (m.CompteurTours < 2 || m.CompteurTrames < trame + 2) return;
        if (n >= etapes.size()) {
            M().FinPartie = true;
            return;
        }
        if (debut < 0) debut = m.TempsActuel;
        if (etapes[n].second()) {
            ++n;
            debut = -1;
        } else if (m.TempsActuel - debut > 10.0) {
            echec = etapes[n].first;
            M().FinPartie = true;
        }
        trame = m.CompteurTrames;
    });
    script.start(10);
    QTimer::singleShot(60000, [&] {
        if (echec.empty()) echec = "la partie n'a pas fini";
        if (prog.F().Partie()) M().FinPartie = true;
    });
    const int parties = prog.F().NombreParties();
    QTest::mouseClick(p.CmdCommencer, Qt::LeftButton);
    script.stop();
    EXPECT_EQ(echec, "");
    EXPECT_EQ(n, etapes.size());
    EXPECT_EQ(prog.F().Partie(), nullptr);
    EXPECT_EQ(prog.dialogues.erreurs.size(), boites) << ::testing::PrintToString(prog.dialogues.erreurs);
    for (const char* nom : {"Ini_Interface800_J1", "Ini_Interface800_J2"}) {
        ASSERT_TRUE(fs::exists(dossier.d.Chemin() / (std::string(nom) + ".abime.ini"))) << nom;
        EXPECT_NE(dossier.d.Lire(std::string(nom) + ".ini"), dossier.d.Lire(std::string(nom) + ".abime.ini")) << nom;
    }
    // Back in the setup window, rebuilt: the two-player switch is still on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return prog.F().NombreParties() == parties + 1; }, 30000));
    EXPECT_TRUE(prog.P().Duo->CheckJouera2->isChecked());
    EXPECT_EQ(prog.P().Duo->ComboNomJoueur[0]->currentText(), "Aldric");
    EXPECT_EQ(prog.P().Duo->ComboNomJoueur[1]->currentText(), "Brunhilde");
    prog.F().MenuPartieQuitter->trigger();
}

// Two players left on by an earlier run: every tab that starts a game says
// so beside its "Commencer", with who plays how and where to turn it off;
// turned off there, the note goes.
TEST(FrmParamPerso, LeModeDeuxJoueursDUnePartieAnterieureSeLitPresDeCommencer) {
    Application a;
    Dossier dossier(true);
    std::string jeu = dossier.d.Lire("Ini_Jeu.ini");
    jeu.replace(jeu.find("Mode2Joueurs=0"), 14, "Mode2Joueurs=1");
    dossier.d.Ecrire("Ini_Jeu.ini", jeu);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    Choisir(p, {"Aldric", "Brunhilde"});
    ASSERT_TRUE(p.Duo->CheckJouera2->isChecked());
    const std::string note =
        "La partie s'ouvrira à deux joueurs sur un écran partagé : « Aldric » au clavier (à gauche), « Brunhilde » "
        "à la souris (à droite). Pour jouer seul, décochez « Jouer à 2 sur le même ordinateur. » sur l'onglet "
        "« Mode 2 joueurs ».";
    for (int onglet = 0; onglet < 4; ++onglet) {
        SCOPED_TRACE(p.TabStripMonde->tabText(onglet).toStdString());
        Onglet(p.TabStripMonde, onglet);
        EXPECT_TRUE(p.LblCommencer->isVisible());
        EXPECT_EQ(p.LblCommencer->text().toStdString(), note);
        EXPECT_FALSE(p.LblCommencer->visibleRegion().isEmpty());
    }
    Onglet(p.TabStripMonde, 0);
    essai::Photographier(prog.F(), "deux_joueurs_rappel.png");
    // The same hero for both: one player, and no note.
    Onglet(p.TabStripMonde, 4);
    p.Duo->ComboNomJoueur[1]->setFocus();
    QTest::keyClick(p.Duo->ComboNomJoueur[1], Qt::Key_Up);
    Onglet(p.TabStripMonde, 0);
    EXPECT_EQ(p.LblCommencer->text(), "");
    Onglet(p.TabStripMonde, 4);
    QTest::keyClick(p.Duo->ComboNomJoueur[1], Qt::Key_Down);
    // Off on the two-player tab: the game tab says nothing more.
    QTest::mouseClick(p.Duo->CheckJouera2, Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, p.Duo->CheckJouera2->height() / 2));
    ASSERT_FALSE(p.Duo->CheckJouera2->isChecked());
    Onglet(p.TabStripMonde, 0);
    EXPECT_EQ(p.LblCommencer->text(), "");
    EXPECT_EQ(p.Choix().NombreJoueursLocaux, 1);
    prog.F().MenuPartieQuitter->trigger();
}

// A newcomer's two-player game at 1024 x 768, split screen, started from
// the custom world's tab whose note says so: each player's home key with
// no house yet tells that player, in that player's own feed, why nothing
// happens; a tip asked for and the lines of heroes speaking together are
// read whole in each half (a picture shows it by hand under Xvfb).
TEST(FrmParamPerso, UnePartieADeuxEn1024x768DitPourquoiEtSeLit) {
    Application a;
    Dossier dossier(true);
    dossier.d.Ecrire(
        "Ini_Ecran.ini",
        "[Ecran]\nModeFenetre=1\nNombreResolution=1\nResolution=1\n\n[Resolution_1]\nLargeur=1024\nHauteur=768\n");
    std::string jeu = dossier.d.Lire("Ini_Jeu.ini");
    jeu.replace(jeu.find("Mode2Joueurs=0"), 14, "Mode2Joueurs=1");
    jeu.replace(jeu.find("Mode2JoueursEcranSepares=0"), 26, "Mode2JoueursEcranSepares=1");
    dossier.d.Ecrire("Ini_Jeu.ini", jeu);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    Choisir(p, {"Aldric", "Brunhilde"});
    Onglet(p.TabStripMonde, 0);
    ASSERT_TRUE(p.CmdCommencer->isEnabled());
    EXPECT_NE(p.LblCommencer->text().indexOf(QString::fromUtf8("deux joueurs")), -1);
    essai::Photographier(prog.F(), "nouveau_venu_deux_joueurs_reglages.png");
    auto moteur = [&]() -> ClsMoteur& { return prog.F().Partie()->Moteur(); };
    auto M = [&]() -> ModMain& { return *prog.p.Jeu_Monde; };
    auto zone = [&]() -> QWidget* { return prog.F().Partie()->Fenetre().Ecran(); };
    auto fil = [&](std::size_t j) {
        auto* joueur = dynamic_cast<InterfaceJoueur*>(moteur().Joueurs[j].Interface.get());
        return joueur ? std::vector<std::string>(joueur->Messages.ListeMessages.begin(),
                                                 joueur->Messages.ListeMessages.end())
                      : std::vector<std::string>{};
    };
    const std::string refus = ModCommandes::Texte_Refus(ModCommandes::Refus::SansMaison);
    // The feed may break the line between words: read as one.
    auto dit = [&](std::size_t j) {
        auto f = fil(j);
        for (std::string& l : f) std::replace(l.begin(), l.end(), '#', ' ');
        return std::find(f.begin(), f.end(), refus) != f.end();
    };
    std::vector<std::pair<std::string, std::function<bool()>>> etapes;
    etapes.push_back({"deux joueurs, l'écran coupé", [&] {
                          prog.F().Partie()->Entrees().Definir_Recentrer(false);
                          return moteur().Joueurs.size() == 2 && moteur().EcranSepare;
                      }});
    etapes.push_back({"le joueur 1 rentre chez lui (U)", [&] {
                          zone()->setFocus();
                          QTest::keyClick(zone(), Qt::Key_U);
                          return true;
                      }});
    etapes.push_back({"on le lui dit, à lui seul", [&] { return dit(0) && !dit(1); }});
    etapes.push_back({"le joueur 2 rentre chez lui (Fin)", [&] {
                          QTest::keyClick(zone(), Qt::Key_End);
                          return true;
                      }});
    etapes.push_back({"on le lui dit aussi", [&] { return dit(1); }});
    etapes.push_back({"un conseil (L) et des héros qui parlent ensemble", [&] {
                          QTest::keyClick(zone(), Qt::Key_L);
                          for (std::size_t k = 0; k < M().Persos.size(); ++k)
                              M().Persos[k].Definir_Commentaires(
                                  M().Commentaires.Message(Replique::MaisonAttaquee, M().Persos[k]),
                                  moteur().TempsActuel);
                          return true;
                      }});
    etapes.push_back({"une image", [&] {
                          essai::Photographier(prog.F().Partie()->Fenetre(), "nouveau_venu_deux_joueurs.png");
                          return true;
                      }});
    essai::JouerPartie(prog.p, etapes);
    prog.F().MenuPartieQuitter->trigger();
}

// Two players and two heroes chosen on the two-player tab: the button
// stays greyed there, the note beside it says where the game starts, and
// Partie > Commencer starts the game of the type tab shown before, with
// both players.
TEST(FrmParamPerso, LOngletDeuxJoueursCommenceParLeMenuEtLeDit) {
    Application a;
    Dossier dossier(true);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    Choisir(p, {"Aldric", "Brunhilde"});
    Onglet(p.TabStripMonde, 0);
    p.Fiefs->SliderFiefs->setValue(3);
    Onglet(p.TabStripMonde, 1);
    Onglet(p.TabStripMonde, 4);
    QTest::mouseClick(p.Duo->CheckJouera2, Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, p.Duo->CheckJouera2->height() / 2));
    ASSERT_TRUE(p.Duo->CheckJouera2->isChecked());
    ASSERT_TRUE(p.Duo->CheckJouera2->isEnabled());
    ASSERT_EQ(p.Duo->ComboNomJoueur[1]->currentText(), "Brunhilde");
    EXPECT_FALSE(p.CmdCommencer->isEnabled());
    EXPECT_TRUE(prog.F().MenuPartieCommencer->isEnabled());
    EXPECT_TRUE(p.LblCommencer->isVisible());
    EXPECT_EQ(p.LblCommencer->text().toStdString(),
              "Partie > Commencer (F5) lance « Champ de bataille » à deux joueurs ; « Commencer » est sur l'onglet de "
              "la partie.");
    essai::Photographier(prog.F(), "deux_joueurs_ou_commencer.png");

    std::size_t joueurs = 0, fiefs = 0;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        if (!prog.F().Partie() || prog.p.Jeu_Monde->FinPartie) return;
        const ClsMoteur& m = prog.F().Partie()->Moteur();
        if (m.CompteurTours < 2) return;
        joueurs = m.Joueurs.size();
        fiefs = prog.p.Jeu_Monde->Fiefs.size();
        prog.p.Jeu_Monde->FinPartie = true;
    });
    script.start(10);
    QTimer::singleShot(60000, [&] {
        if (prog.F().Partie()) prog.p.Jeu_Monde->FinPartie = true;
    });
    const int parties = prog.F().NombreParties();
    prog.F().MenuPartieCommencer->trigger();
    script.stop();
    EXPECT_EQ(joueurs, 2u);
    // A battle's two sides, not the three fiefs of the custom world.
    EXPECT_EQ(fiefs, 2u);
    // Back on the two-player tab, as left, in the setup window rebuilt.
    ASSERT_TRUE(QTest::qWaitFor([&] { return prog.F().NombreParties() == parties + 1; }, 30000));
    EXPECT_EQ(prog.P().TabStripMonde->currentIndex(), 4);
    prog.F().MenuPartieQuitter->trigger();
}

TEST(FrmParamPerso, LeTicAnimeClignoteEtInterrogeLeReseau) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    int sondages = 0;
    p.Sondage_Reseau = [&] { ++sondages; };
    Onglet(p.Personnages->TabStripPersonnage, 0);
    const auto places = PlacesStables(p);
    // Once a cycle of four ticks the hints blink; the controls below them
    // stay where they are (a click aimed at one lands on it).
    // (The two-player hint blinks on its own hidden tab.)
    ASSERT_EQ(p.Personnages->LblErreurNom->text().toStdString(), "Entrez un nom");
    const bool cache = p.Personnages->LblErreurNom->isHidden();
    const bool cache2 = p.Duo->LblSelectionner2Personnages->isHidden();
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.Personnages->LblErreurNom->isHidden() != cache; }, 3000));
    EXPECT_NE(p.Duo->LblSelectionner2Personnages->isHidden(), cache2);
    QApplication::processEvents();
    EXPECT_EQ(Places(p), places);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.Personnages->LblErreurNom->isHidden() == cache; }, 3000));
    // A name that may be created: the hint goes quiet, the create button
    // lights up green, then goes back; nothing moves meanwhile.
    Taper(p, "Jean");
    ASSERT_TRUE(p.Personnages->CmdCreerPerso->isEnabled());
    QApplication::processEvents();
    EXPECT_EQ(Places(p), places);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.Personnages->CmdCreerPerso->styleSheet().contains("#00ff00"); }, 3000));
    QApplication::processEvents();
    EXPECT_EQ(Places(p), places);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.Personnages->CmdCreerPerso->styleSheet().isEmpty(); }, 3000));
    // A refused name: the button stays plain over a whole cycle of ticks,
    // the one where it would light up included.
    Taper(p, "Aldric");
    ASSERT_FALSE(p.Personnages->CmdCreerPerso->isEnabled());
    const int tics = sondages;
    bool allume = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            allume = allume || !p.Personnages->CmdCreerPerso->styleSheet().isEmpty();
            return sondages >= tics + 5;
        },
        10000));
    EXPECT_FALSE(allume);
    EXPECT_EQ(Places(p), places);
    EXPECT_GE(sondages, 8);
    EXPECT_GE(p.Personnages->EtapeApparence, 0);
    EXPECT_LE(p.Personnages->EtapeApparence, 3);
    prog.F().MenuPartieQuitter->trigger();
}

namespace {

// What the setup window shows of the heroes: the ticked ones, the one on
// the sheet, the list's current one, the two players'.
struct EtatHeros {
    std::vector<std::string> choisis;
    std::string fiche, courant, joueurs[2];
    bool operator==(const EtatHeros&) const = default;
};

EtatHeros Heros(FrmParam& p) {
    return {
        Choisis(p.Personnages->LstPerso),
        p.Personnages->LblNom->text().toStdString(),
        p.Personnages->LstPerso->currentItem() ? p.Personnages->LstPerso->currentItem()->text().toStdString() : "",
        {p.Duo->ComboNomJoueur[0]->currentText().toStdString(), p.Duo->ComboNomJoueur[1]->currentText().toStdString()}};
}

void PrintTo(const EtatHeros& e, std::ostream* os) {
    *os << "choisis {";
    for (const std::string& n : e.choisis) *os << n << " ";
    *os << "} fiche " << e.fiche << ", courant " << e.courant << ", joueurs " << e.joueurs[0] << " / " << e.joueurs[1];
}

std::string Cle(const Dossier& d, const std::string& cle) {
    const std::string texte = d.d.Lire("Ini_Partie.ini");
    const std::size_t i = texte.find("\n" + cle + "=");
    if (i == std::string::npos) return "";
    const std::size_t debut = i + cle.size() + 2;
    return std::string(Rogner(texte.substr(debut, texte.find('\n', debut) - debut)));
}

}  // namespace

// A game played, saved and ended with Escape: back in the setup window the
// heroes are as the player left them (the ticks, the hero on the sheet,
// the two players' heroes, though the roster changed them on its own),
// and the saved world, loaded with another hero on the sheet, gives the
// player the hero it was saved with.
TEST(FrmParamPerso, ApresUnePartieLesHerosRestentCommeLeJoueurLesALaisses) {
    Application a;
    Dossier dossier(true);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    fs::remove_all(prog.p.SavMonde->Dossier_Mondes(false));
    FrmParam& p = prog.P();
    Choisir(p, {"Aldric", "Elowen", "Brunhilde"});
    // The players' heroes: Brunhilde, then Elowen.
    Onglet(p.TabStripMonde, 4);
    p.Duo->ComboNomJoueur[0]->setFocus();
    QTest::keyClick(p.Duo->ComboNomJoueur[0], Qt::Key_Down);
    p.Duo->ComboNomJoueur[1]->setFocus();
    QTest::keyClick(p.Duo->ComboNomJoueur[1], Qt::Key_Down);
    ASSERT_EQ(p.Duo->ComboNomJoueur[0]->currentText(), "Brunhilde");
    ASSERT_EQ(p.Duo->ComboNomJoueur[1]->currentText(), "Elowen");
    // Aldric unticked: the sheet stays on Brunhilde, and the two lists,
    // left with Brunhilde and Elowen, change on their own.
    Clic(p.Personnages->LstPerso, Ligne(p.Personnages->LstPerso, "Aldric"));
    const EtatHeros avant = Heros(p);
    EXPECT_EQ(avant.choisis, (std::vector<std::string>{"Brunhilde", "Elowen"}));
    EXPECT_EQ(avant.fiche, "Brunhilde");
    EXPECT_EQ(avant.courant, "Brunhilde");
    EXPECT_EQ(avant.joueurs[0], "Elowen");
    EXPECT_EQ(avant.joueurs[1], "Brunhilde");

    Onglet(p.TabStripMonde, 0);
    auto joueur = [&]() -> ClsJeuPerso& {
        ModMain& M = *prog.p.Jeu_Monde;
        return M.Persos[static_cast<std::size_t>(M.NoPersoParJoueur[0])];
    };
    auto zone = [&] { return prog.F().Partie()->Fenetre().Ecran(); };
    std::string joue;
    essai::JouerPartie(prog.p, {{"le joueur joue Brunhilde",
                                 [&] {
                                     joue = joueur().Nom;
                                     return true;
                                 }},
                                {"touche de sauvegarde",
                                 [&] {
                                     zone()->setFocus();
                                     QTest::keyClick(zone(), Qt::Key_Insert);
                                     return true;
                                 }},
                                {"monde sauvegardé", [&] { return !prog.p.SavMonde->Liste_Fichiers(false).empty(); }}});
    EXPECT_EQ(joue, "Brunhilde");
    ASSERT_TRUE(prog.dialogues.erreurs.empty()) << prog.dialogues.erreurs[0];

    // The window is a new one, read back from what the last one wrote.
    FrmParam& q = prog.P();
    ASSERT_NE(&q, &p);
    EXPECT_EQ(Heros(q), avant);
    EXPECT_EQ(Cle(dossier, "PersonnageJoueur1"), "1");
    EXPECT_EQ(Cle(dossier, "PersonnageJoueur2"), "0");

    // Aldric ticked again and on the sheet; the saved world is loaded.
    Clic(q.Personnages->LstPerso, Ligne(q.Personnages->LstPerso, "Aldric"));
    ASSERT_EQ(q.Personnages->LblNom->text(), "Aldric");
    Onglet(q.TabStripMonde, 3);
    ASSERT_EQ(q.Chargement->LstMonde->count(), 1);
    ASSERT_TRUE(q.CmdCommencer->isEnabled());
    joue.clear();
    essai::JouerPartie(prog.p, {{"le joueur du monde chargé", [&] {
                                     joue = joueur().Nom;
                                     return true;
                                 }}});
    EXPECT_EQ(joue, "Brunhilde");
    EXPECT_TRUE(prog.dialogues.erreurs.empty()) << prog.dialogues.erreurs[0];
    prog.F().MenuPartieQuitter->trigger();
}

// The sheet's progress to the next level: the level written with two
// decimals, less its whole part, in hundredths cut down.
TEST(FrmParamPerso, ProgresVersLeNiveauSuivant) {
    const std::pair<double, const char*> cas[] = {
        {3.57, "56 %"}, {3.996, "100 %"}, {4.0, "0 %"}, {1.5, "50 %"}, {2.004, "0 %"}};
    for (const auto& [niveau, attendu] : cas) EXPECT_EQ(PanneauPersonnages::Texte_Progres(niveau), attendu) << niveau;
}
