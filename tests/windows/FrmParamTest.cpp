// The setup window's settings file and its world lists, through the whole
// start-up: the delivered file comes back byte for byte, a broken table
// stops the program with the file untouched, a remembered choice that no
// longer fits falls back; the saved worlds are listed, described, renamed
// and deleted from the World menu; the start follows one rule whatever
// starts it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "rules/ClsFicINI.h"
#include "simulation/ChoixIni.h"
#include "simulation/ChoixPartie_Champs.h"
#include "tests/windows/ProgrammeEssai.h"

namespace fs = std::filesystem;
using essai::Application;
using essai::Commandes;
using essai::Dossier;
using essai::Programme;
using essai::Textes;

namespace {

void Clic(QListWidget* liste, int ligne) {
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      liste->visualItemRect(liste->item(ligne)).center());
}


// The choices' fields that Ini_Partie keeps, each a leaf (a fief's and an
// army's own fields one by one), visited in the list's order with its
// name.
template <class F>
void Feuilles_Gardees(ChoixPartie& c, F f) {
    using champs_choix::Champ;
    auto feuille = [&](const std::string& nom, auto& v) { f(nom, v); };
    auto visiter = [&](const Champ& d, auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        if (d.Forme == champs_choix::FormeIni::Aucune) return;
        if constexpr (std::is_same_v<T, std::optional<std::uint64_t>> ||
                      std::is_same_v<T, std::vector<ChoixPartie::FichierHeros>>) {
            ADD_FAILURE() << d.Nom << ": a kind of field the settings file does not keep";
        } else if constexpr (std::is_same_v<T, std::vector<ChoixPartie::Fief>>) {
            feuille(std::string(d.Nom) + ".Nombre", v);
            for (std::size_t i = 0; i < v.size(); ++i) {
                auto sous = [&](const Champ& s, auto& x) { feuille(d.Nom + std::to_string(i) + "." + s.Nom, x); };
                champs_choix::ChampsFief(sous, v[i]);
            }
        } else if constexpr (std::is_same_v<T, ChoixPartie::Armee>) {
            auto sous = [&](const Champ& s, auto& x) { feuille(std::string(d.Nom) + "." + s.Nom, x); };
            champs_choix::ChampsArmee(sous, v);
        } else {
            feuille(d.Nom, v);
        }
    };
    champs_choix::Champs(visiter, c);
}

// A leaf's value as text, to compare and to show.
template <class T>
std::string Texte(const T& v) {
    std::ostringstream o;
    if constexpr (std::is_same_v<T, std::vector<ChoixPartie::Fief>>) o << v.size() << " fiefs";
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        for (const std::string& x : v) o << x << ";";
    else if constexpr (std::is_same_v<T, std::string[2]>) o << v[0] << "/" << v[1];
    else o << v;
    return o.str();
}

}  // namespace

TEST(FrmParam, LeFichierLivreRevientOctetPourOctet) {
    Application a;
    Dossier dossier(false);
    const std::string avant = dossier.d.Lire("Ini_Partie.ini");
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        prog.F().MenuPartieQuitter->trigger();
    }
    EXPECT_EQ(dossier.d.Lire("Ini_Partie.ini"), avant);

    // Choices made on every kind of control come back at the next start.
    int soldats = 0, armee = 0;
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        FrmParam& p = prog.P();
        QTest::mouseClick(p.TabStripMonde, Qt::LeftButton, Qt::NoModifier, p.TabStripMonde->tabRect(1).center());
        ASSERT_TRUE(p.Armees->isVisible());
        QApplication::processEvents();  // the frame is laid out once shown
        // On the box itself, left of its caption. The shipped battlefield
        // arms both armies: the first click unticks it, the second ticks it
        // again.
        auto cocher = [&] {
            QTest::mouseClick(p.Armees->CheckEquipementArmee[1], Qt::LeftButton, Qt::NoModifier,
                              QPoint(8, p.Armees->CheckEquipementArmee[1]->height() / 2));
        };
        ASSERT_EQ(p.Armees->CheckEquipementArmee[1]->checkState(), Qt::Checked);
        cocher();
        EXPECT_FALSE(p.Armees->LstObjets[1]->isVisible());
        cocher();
        ASSERT_TRUE(p.Armees->LstObjets[1]->isVisible());
        essai::Photographier(prog.F(), "bataille.png");
        // From no item chosen, the first and the third.
        for (int k = 0; k < p.Armees->LstObjets[1]->count(); ++k) p.Armees->LstObjets[1]->item(k)->setSelected(false);
        Clic(p.Armees->LstObjets[1], 0);
        Clic(p.Armees->LstObjets[1], 2);
        soldats = p.Armees->SliderNombreSoldats[1]->value();
        QTest::keyClick(p.Armees->SliderNombreSoldats[1], Qt::Key_Right);
        p.Monde->ComboDifficulte->setFocus();
        QTest::keyClick(p.Monde->ComboDifficulte, Qt::Key_Down);
        armee = p.Armees->ComboArmee[0]->currentIndex();
        QTest::keyClick(p.Armees->ComboArmee[0], Qt::Key_Down);
        prog.F().close();
    }
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    EXPECT_EQ(p.TabStripMonde->currentIndex(), 1);
    EXPECT_EQ(p.Armees->CheckEquipementArmee[1]->checkState(), Qt::Checked);
    EXPECT_TRUE(p.Armees->LstObjets[1]->item(0)->isSelected());
    EXPECT_FALSE(p.Armees->LstObjets[1]->item(1)->isSelected());
    EXPECT_TRUE(p.Armees->LstObjets[1]->item(2)->isSelected());
    EXPECT_EQ(p.Armees->LblNombreSoldats[1]->text().toInt(), soldats + 1);
    EXPECT_EQ(p.Monde->ComboDifficulte->currentIndex(), 1);
    // The second difficulty's bonus, as the file gives it.
    const std::string cle = "Difficulte2BonusXP=";
    const std::size_t k = avant.find(cle);
    ASSERT_NE(k, std::string::npos);
    EXPECT_EQ(p.Monde->BonusXP(), std::stoi(avant.substr(k + cle.size())));
    EXPECT_EQ(p.Armees->ComboArmee[0]->currentIndex(), armee + 1);
    const ChoixPartie c = p.Choix();
    EXPECT_EQ(c.Mode, ChoixPartie::NouvelleBataille);
    EXPECT_EQ(c.Armees[1].Soldats, soldats + 1);
    EXPECT_EQ(c.Armees[1].Objets, (std::vector<std::string>{p.Armees->LstObjets[1]->item(0)->text().toStdString(),
                                                            p.Armees->LstObjets[1]->item(2)->text().toStdString()}));
    // The allied army keeps the shipped equipment.
    EXPECT_EQ(c.Armees[0].Objets, (std::vector<std::string>{"Épée courte", "Tunique de cuir", "Casque de fer"}));
}

// Every choice the settings file keeps comes back into the game's choices
// through the panel that shows it: each one changed alone in the file, as
// the program would write it, is the game's at the next start, and the
// file is written back as it was. A panel that leaves a new choice out of
// its load, its Choix or its unload fails here.
TEST(FrmParam, ChaqueChoixDuFichierRevientDansLesChoixDeLaPartie) {
    Application a;
    Dossier dossier(false);
    // The window's lists beside the choices, and the choices of a start
    // with the three sample heroes ticked, two of them the two players.
    ChoixIni::Listes listes;
    ChoixPartie base;
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        FrmParam& p = prog.P();
        for (int i = 0; i < p.Personnages->LstPerso->count(); ++i) p.Personnages->LstPerso->item(i)->setSelected(true);
        base = p.Choix();
        p.Monde->Listes(listes);
        p.Personnages->Listes(listes);
        p.Armees->Listes(listes);
        p.Duo->Listes(listes);
        prog.F().MenuPartieQuitter->trigger();
    }
    ASSERT_EQ(base.Heros.size(), 3u);
    ASSERT_GE(listes.Duo[1].size(), 2u);
    base.NomsJoueurs[1] = listes.Duo[1][1];
    ASSERT_GE(listes.BonusXP.size(), 2u);
    const std::string livre = dossier.d.Lire("Ini_Partie.ini");
    auto ecrire = [&](const ChoixPartie& c) {
        dossier.d.Ecrire("Ini_Partie.ini", livre);
        DossierJeu jeu(dossier.d.Chemin());
        ClsFicINI ini(jeu);
        ini.NomFichier = "Ini_Partie";
        ChoixIni::Listes l = listes;
        l.Difficulte = -1;
        ASSERT_TRUE(ChoixIni::Ecrire(ini, c, l));
    };
    // Another value for each kind of leaf, one the window offers.
    auto changer = [&](const std::string& nom, auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::vector<ChoixPartie::Fief>>) v.push_back(v.back());
        else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            if (v.size() > 1) v.pop_back();
            else v.push_back(listes.Objets[3]);
        } else if constexpr (std::is_same_v<T, std::string[2]>) v[1] = listes.Duo[1].back();
        else if constexpr (std::is_same_v<T, std::string>) {
            if (nom == "Mode") v = ChoixPartie::NouvelleBataille;
            else v = listes.Heros[2];
        } else if constexpr (std::is_same_v<T, bool>) v = !v;
        else if (nom == "BonusXP") v = listes.BonusXP.back();
        else ++v;
    };
    int n = 0;
    for (int k = 0;; ++k) {
        ChoixPartie attendu = base;
        std::string nom, avant, apres;
        int i = 0;
        Feuilles_Gardees(attendu, [&](const std::string& m, auto& v) {
            if (i++ != k) return;
            nom = m;
            avant = Texte(v);
            changer(m, v);
            apres = Texte(v);
        });
        if (nom.empty()) break;
        // Only the fiefs of the first rows are changed: the others are the
        // same row again.
        if (nom.rfind("Fief", 0) == 0 && nom.find('.') != std::string::npos && nom.rfind("Fief0.", 0) != 0 &&
            nom != "Fief.Nombre")
            continue;
        SCOPED_TRACE(nom);
        ASSERT_NE(avant, apres);
        ++n;
        ecrire(attendu);
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        ChoixPartie lu = prog.P().Choix();
        std::string obtenu;
        i = 0;
        Feuilles_Gardees(lu, [&](const std::string&, auto& v) {
            if (i++ == k) obtenu = Texte(v);
        });
        EXPECT_EQ(obtenu, apres) << "was " << avant;
        // And the panel writes it back as it was read.
        const std::string ecrit = dossier.d.Lire("Ini_Partie.ini");
        prog.F().MenuPartieQuitter->trigger();
        EXPECT_EQ(dossier.d.Lire("Ini_Partie.ini"), ecrit);
    }
    EXPECT_GE(n, 15);
}

// The battle's page is built the first time it is shown: a session that
// never shows it leaves the armies of the last battle as they were.
TEST(FrmParam, LesArmeesAttendentLaProchaineBataille) {
    Application a;
    Dossier dossier(false);
    auto onglet = [](FrmParam& p, int i) {
        QTest::mouseClick(p.TabStripMonde, Qt::LeftButton, Qt::NoModifier, p.TabStripMonde->tabRect(i).center());
    };
    std::string soldats;
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        FrmParam& p = prog.P();
        onglet(p, 1);
        ASSERT_TRUE(p.Armees->isVisible());
        QTest::keyClick(p.Armees->SliderNombreSoldats[1], Qt::Key_Right);
        soldats = p.Armees->LblNombreSoldats[1]->text().toStdString();
        onglet(p, 0);
        prog.F().MenuPartieQuitter->trigger();
    }
    const std::string apresBataille = dossier.d.Lire("Ini_Partie.ini");
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        EXPECT_EQ(prog.P().TabStripMonde->currentIndex(), 0);
        prog.F().MenuPartieQuitter->trigger();
    }
    EXPECT_EQ(dossier.d.Lire("Ini_Partie.ini"), apresBataille);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    onglet(p, 1);
    EXPECT_EQ(p.Armees->LblNombreSoldats[1]->text().toStdString(), soldats);
    EXPECT_EQ(p.Choix().Armees[1].Soldats, std::stoi(soldats));
}

TEST(FrmParam, UneTableFausseRemetLeFichierLivreUnChoixPerimeRetombe) {
    Application a;
    // The message opens with the game's own words, the key and its value
    // and the file, then says what is wrong.
    const std::string debut = "Une erreur s'est produit pendant le chargement de :";
    struct Cas {
        const char* cle;
        std::optional<std::string> valeur;
        std::string message;  // "" : the program starts
        std::function<void(FrmParam&)> verifier;
        // A value the window never writes: the program starts with the
        // default, says so in one box, and keeps the file aside before it
        // writes it again ("" : nothing said).
        std::string averti = "";
    };
    const std::vector<Cas> cas = {
        {"NombreTailles", std::nullopt, debut + "|NombreTailles", {}},
        {"NombreTailles", "0", debut + "|NombreTailles", {}},
        {"Taille2Dimensions", "48x48", debut + "|Taille2Dimensions", {}},
        {"Taille2Dimensions", "48*", debut + "|Taille2Dimensions", {}},
        {"Taille3Dimensions", "300*64", debut + "|Taille3Dimensions", {}},
        {"Taille5Fiefs", "9", debut + "|Taille5Fiefs", {}},
        {"MaxLargeur", "grand", debut + "|MaxLargeur", {}},
        {"Difficulte2BonusXP", "", debut + "|Difficulte2BonusXP", {}},
        {"MinVillageoisFief", "0", debut + "|MinVillageoisFief", {}},
        // The armies' page is built later, but their settings are read and
        // judged at the start with the rest of the file.
        {"MinSoldats",
         std::string(300, '9'),
         "Le fichier Ini_Partie.ini est invalide.\nSection [Armée_1], clé MinSoldats : valeur trop longue (plus de "
         "254 caractères) : ce n'est pas un nombre.",
         {}},
        {"TailleChoisie", "9", "", [](FrmParam& p) { EXPECT_EQ(p.Monde->ComboTaille->currentIndex(), 0); }},
        {"TailleChoisie", "0", "", [](FrmParam& p) { EXPECT_EQ(p.Monde->ComboTaille->currentIndex(), -1); }},
        // A remembered choice is read whole: a value that is not a number
        // as a whole was never written by the window, and reading its
        // first number would take it for a choice.
        {"EpoqueChoisie", "x", debut + "|EpoqueChoisie", {}},
        {"ValLargeur", "64 cases", debut + "|ValLargeur", {}},
        {"ValHauteur", "48abc", debut + "|ValHauteur", {}},
        {"ValVillageoisFief2", "5 villageois", debut + "|ValVillageoisFief2", {}},
        {"Peuple", "5e", debut + "|Peuple", {}},
        {"TailleChoisie", "2 (moyenne)", debut + "|TailleChoisie", {}},
        {"CompetencesSelection", "1 onglet", debut + "|CompetencesSelection", {}},
        // An empty one, which the window never writes either (a file cut
        // just after the "="), costs the file too; a key the file lacks
        // leaves the window's default.
        {"ValHauteur", "", "Le fichier Ini_Partie.ini est invalide.\n[Monde] ValHauteur n'a pas de valeur.", {}},
        {"ValHauteur", std::nullopt, "", [](FrmParam& p) { EXPECT_EQ(p.Monde->LblHauteurCarte->text(), "32"); }},
        // Read whole, "," as the decimal separator as well as ".", rounded
        // half to even.
        {"ValLargeur", "60,5", "", [](FrmParam& p) { EXPECT_EQ(p.Monde->LblLargeurCarte->text(), "60"); }},
        {"TypePartie", "7", "", [](FrmParam& p) { EXPECT_EQ(p.TabStripMonde->currentIndex(), 0); },
         "[Monde] TypePartie : la valeur « 7 » est hors des bornes (0 à 4)."},
        {"TypePartie", "-1", "", [](FrmParam& p) { EXPECT_EQ(p.TabStripMonde->currentIndex(), 0); },
         "[Monde] TypePartie : la valeur « -1 » est hors des bornes (0 à 4)."},
        {"TypePartie", "-7", "", [](FrmParam& p) { EXPECT_EQ(p.TabStripMonde->currentIndex(), 0); },
         "[Monde] TypePartie : la valeur « -7 » est hors des bornes (0 à 4)."},
        {"TypePartie", "4", "",
         [](FrmParam& p) {
             EXPECT_EQ(p.TabStripMonde->currentIndex(), 4);
             EXPECT_TRUE(p.Duo->isVisible());
         }},
        {"ValLargeur", "500", "", [](FrmParam& p) { EXPECT_EQ(p.Monde->LblLargeurCarte->text(), "160"); }},
        {"ValFiefs", std::nullopt, "", [](FrmParam& p) { EXPECT_EQ(p.Fiefs->LblFiefs->text(), "2"); }},
        {"PeupleFief1", "7", "",
         [](FrmParam& p) { EXPECT_EQ(p.Fiefs->ComboPeuple[0]->currentText().toStdString(), "Aléatoire"); }},
        {"PeupleFief1", "8", "", [](FrmParam& p) { EXPECT_EQ(p.Fiefs->ComboPeuple[0]->currentIndex(), 0); }},
        {"EquipeFief2", "12", "", [](FrmParam& p) { EXPECT_EQ(p.Fiefs->ComboEquipe[1]->currentText(), "2"); }},
        // One more fief row than the remembered rows: the new row starts
        // with the least villagers and its own team.
        {"MaxFiefs", "9", "",
         [](FrmParam& p) {
             ASSERT_EQ(p.Fiefs->SliderVillageois.size(), 9u);
             EXPECT_EQ(p.Fiefs->SliderVillageois[8]->value(), 1);
             EXPECT_EQ(p.Fiefs->ComboEquipe[8]->currentText(), "9");
             EXPECT_EQ(p.Fiefs->ComboEquipe[8]->count(), 9);
         }},
        {"DernierPersonnage", "7", "", [](FrmParam& p) { EXPECT_EQ(p.Personnages->LblNom->text(), "Aldric"); }},
        {"DernierPersonnage", "2", "", [](FrmParam& p) { EXPECT_EQ(p.Personnages->LblNom->text(), "Elowen"); }},
        {"MaxSoldats", "-5", "",
         [](FrmParam& p) {
             QTest::mouseClick(p.TabStripMonde, Qt::LeftButton, Qt::NoModifier, p.TabStripMonde->tabRect(1).center());
             ASSERT_TRUE(p.Armees->isVisible());
             EXPECT_GE(p.Armees->SliderNombreSoldats[0]->maximum(), p.Armees->SliderNombreSoldats[0]->minimum());
         }},
    };
    Dossier dossier(false);
    const std::string livre = dossier.d.Lire("Ini_Partie.ini");
    int abimes = 0;  // each damaged file keeps its own copy
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.cle) + "=" + c.valeur.value_or("(absente)"));
        dossier.d.Ecrire("Ini_Partie.ini", livre);
        dossier.Partie(c.cle, c.valeur);
        const std::string avant = dossier.d.Lire("Ini_Partie.ini");
        Programme prog(dossier);
        const bool demarre = prog.p.Main();
        if (c.message.empty()) {
            ASSERT_TRUE(demarre) << (prog.dialogues.erreurs.empty() ? "" : prog.dialogues.erreurs[0]);
            c.verifier(prog.P());
            if (!c.averti.empty()) {
                ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
                const std::string& m = prog.dialogues.erreurs[0];
                EXPECT_TRUE(m.starts_with("Le fichier Ini_Partie.ini est invalide : ")) << m;
                EXPECT_NE(m.find("\n" + c.averti + "\n"), std::string::npos) << m;
                ++abimes;
                const std::string copie =
                    "Ini_Partie.abime" + (abimes > 1 ? std::to_string(abimes) : std::string()) + ".ini";
                EXPECT_NE(m.find("Le fichier abîmé est gardé sous « " + copie + " »."), std::string::npos) << m;
                EXPECT_EQ(dossier.d.Lire(copie), avant);
            }
            prog.F().MenuPartieQuitter->trigger();
        } else {
            // The game starts with the shipped file, says which key was
            // wrong, and keeps the damaged file aside.
            ASSERT_TRUE(demarre);
            ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
            const std::string& m = prog.dialogues.erreurs[0];
            const std::size_t barre = c.message.find('|');
            if (barre == std::string::npos) {
                EXPECT_TRUE(m.starts_with(c.message)) << m;
            } else {
                const std::string cle = c.message.substr(barre + 1);
                EXPECT_TRUE(m.starts_with(c.message.substr(0, barre) + cle + "=" + c.valeur.value_or("") +
                                          "(Ini_Partie).\nIni_Partie.ini : section ["))
                    << m;
                EXPECT_NE(m.find("], clé " + cle + " : "), std::string::npos) << m;
            }
            EXPECT_NE(m.find("Le jeu démarre avec les choix par défaut."), std::string::npos) << m;
            ++abimes;
            const std::string copie =
                "Ini_Partie.abime" + (abimes > 1 ? std::to_string(abimes) : std::string()) + ".ini";
            EXPECT_NE(m.find("Le fichier abîmé est gardé sous « " + copie + " »."), std::string::npos) << m;
            EXPECT_EQ(dossier.d.Lire(copie), avant);
            EXPECT_EQ(dossier.d.Lire("Ini_Partie.ini"), livre);
            prog.F().MenuPartieQuitter->trigger();
        }
    }
}

TEST(FrmParam, MondesListesDecritsRenommesSupprimesEtRegleDeDepart) {
    Application a;
    Dossier dossier(false);
    for (const char* f : {"Alpha.sav", "Beta.sav", "Gamma.sav", "Gamma.gif"})
        dossier.d.Ecrire(std::string("Sauvegardes/Mondes/") + f, "x");
    dossier.d.Ecrire("Sauvegardes/Mondes/Alpha.txt", "Une vallée\r\nDeux fiefs\r\n");
    dossier.d.Ecrire("Sauvegardes/Mondes/Beta.txt", "\nCachée");
    // Beta is the last saved, whatever the names' order.
    const fs::path sauves = dossier.d.Chemin() / "Sauvegardes" / "Mondes";
    const auto maintenant = fs::last_write_time(sauves / "Alpha.sav");
    fs::last_write_time(sauves / "Alpha.sav", maintenant - std::chrono::hours(48));
    fs::last_write_time(sauves / "Gamma.sav", maintenant - std::chrono::hours(24));
    // The scenarios of this test alone, without those of the data set.
    fs::remove_all(dossier.d.Chemin() / "Sauvegardes" / "Scenarios");
    dossier.d.Ecrire("Sauvegardes/Scenarios/Iles.snr", "x");
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    MDIFrmMain& f = prog.F();
    FrmParam& p = prog.P();

    f.MenuPartieMonde[3]->trigger();
    EXPECT_EQ(p.TabStripMonde->currentIndex(), 3);
    EXPECT_TRUE(p.Chargement->isVisible());
    EXPECT_FALSE(p.Monde->isVisible());
    EXPECT_TRUE(f.MenuMonde->menuAction()->isEnabled());
    EXPECT_FALSE(f.MenuMondeEditer->isVisible());
    // Gamma has no summary: an interrupted save, marked as such.
    EXPECT_EQ(Textes(p.Chargement->LstMonde), (std::vector<std::string>{"Alpha", "Beta", "Gamma (incomplète)"}));
    // The newest save is offered first.
    EXPECT_EQ(p.Chargement->LstMonde->currentRow(), 1);
    EXPECT_EQ(p.Chargement->LblDescriptionMonde->text().toStdString(), "");  // first line empty
    EXPECT_TRUE(p.CmdCommencer->isEnabled());
    essai::Photographier(f, "mondes.png");
    Clic(p.Chargement->LstMonde, 0);
    EXPECT_EQ(p.Chargement->LblDescriptionMonde->text().toStdString(), "Une vallée\nDeux fiefs");
    Clic(p.Chargement->LstMonde, 2);
    EXPECT_EQ(p.Chargement->DernierMonde, 2);
    EXPECT_EQ(p.Choix().FichierMonde, "Gamma.sav");

    // A right click on the list opens the World menu there.
    QTest::mouseClick(p.Chargement->LstMonde->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.MenuMonde->isVisible(); }, 2000));
    f.MenuMonde->close();

    // Each list keeps its own position.
    f.MenuPartieMonde[2]->trigger();
    EXPECT_TRUE(f.MenuMondeEditer->isVisible());
    EXPECT_EQ(Textes(p.Chargement->LstMonde), std::vector<std::string>{"Iles"});
    f.MenuMondeEditer->trigger();
    ASSERT_EQ(prog.lanceur.ouverts.size(), 1u);
    EXPECT_EQ(fs::path(prog.lanceur.ouverts[0]).filename(), "Iles.snr");
    f.MenuPartieMonde[3]->trigger();
    EXPECT_EQ(p.Chargement->LstMonde->currentRow(), 2);
    // Gamma has no summary: the file is named as missing, nothing opened.
    const std::size_t ouverts = prog.lanceur.ouverts.size();
    f.MenuMondeCommentaires->trigger();
    EXPECT_EQ(prog.lanceur.ouverts.size(), ouverts);
    ASSERT_FALSE(prog.dialogues.erreurs.empty());
    EXPECT_EQ(prog.dialogues.erreurs.back().rfind("Le fichier « ", 0), 0u) << prog.dialogues.erreurs.back();
    EXPECT_NE(prog.dialogues.erreurs.back().find("Gamma.txt » est introuvable."), std::string::npos);

    // Renaming: refused names leave every file; a good one moves them all.
    const fs::path mondes = dossier.d.Chemin() / "Sauvegardes" / "Mondes";
    for (const char* refuse : {"Beta", "beta", "../Gamma", "a/b", "x\ty", "a.b"}) {
        SCOPED_TRACE(refuse);
        prog.dialogues.reponse = refuse;
        prog.dialogues.erreurs.clear();
        f.MenuMondeRenommer->trigger();
        EXPECT_EQ(prog.dialogues.erreurs.size(), 1u);
        EXPECT_TRUE(fs::exists(mondes / "Gamma.sav"));
        EXPECT_TRUE(fs::exists(mondes / "Gamma.gif"));
    }
    EXPECT_EQ(prog.dialogues.questions.back(), "Entrez le nouveau nom du monde : \nGamma");
    // Its own name again (the answer offered): nothing to do, no error.
    prog.dialogues.reponse = "Gamma";
    prog.dialogues.erreurs.clear();
    f.MenuMondeRenommer->trigger();
    EXPECT_TRUE(prog.dialogues.erreurs.empty());
    EXPECT_TRUE(fs::exists(mondes / "Gamma.sav"));
    prog.dialogues.reponse = std::nullopt;
    f.MenuMondeRenommer->trigger();
    EXPECT_TRUE(fs::exists(mondes / "Gamma.sav"));
    prog.dialogues.reponse = "Delta";
    f.MenuMondeRenommer->trigger();
    EXPECT_TRUE(fs::exists(mondes / "Delta.sav"));
    EXPECT_TRUE(fs::exists(mondes / "Delta.gif"));
    EXPECT_FALSE(fs::exists(mondes / "Gamma.sav"));
    EXPECT_FALSE(fs::exists(mondes / "Gamma.gif"));
    EXPECT_EQ(Textes(p.Chargement->LstMonde), (std::vector<std::string>{"Alpha", "Beta", "Delta (incomplète)"}));

    // Deleting asks first; Cancel keeps the world.
    Clic(p.Chargement->LstMonde, 0);
    prog.dialogues.oui = false;
    f.MenuMondeSupprimer->trigger();
    EXPECT_EQ(prog.dialogues.questions.back(), "Etes-vous sûr de vouloir effacer Alpha ?");
    EXPECT_TRUE(fs::exists(mondes / "Alpha.sav"));
    prog.dialogues.oui = true;
    for (int i = 0; i < 3; ++i) f.MenuMondeSupprimer->trigger();
    EXPECT_FALSE(fs::exists(mondes / "Alpha.txt"));
    EXPECT_EQ(p.Chargement->LstMonde->count(), 0);
    // An empty list: nothing to start, nothing asked.
    EXPECT_FALSE(p.CmdCommencer->isEnabled());
    EXPECT_FALSE(f.MenuPartieCommencer->isEnabled());
    const std::size_t questions = prog.dialogues.questions.size();
    f.MenuMondeSupprimer->trigger();
    f.MenuMondeRenommer->trigger();
    EXPECT_EQ(prog.dialogues.questions.size(), questions);

    // The two-player tab has no world to start: neither the button nor the
    // menu item nor F5 starts anything.
    f.MenuPartieMonde[4]->trigger();
    EXPECT_FALSE(p.CmdCommencer->isEnabled());
    EXPECT_FALSE(f.MenuPartieCommencer->isEnabled());
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(f.NombreParties(), 0);
    f.MenuPartieMonde[0]->trigger();
    EXPECT_TRUE(p.CmdCommencer->isEnabled());
    EXPECT_TRUE(f.MenuPartieCommencer->isEnabled());

    // Without any character file nothing starts on any tab.
    for (const auto& e : fs::directory_iterator(dossier.d.Chemin() / "Sauvegardes" / "Personnages"))
        fs::remove(e.path());
    p.Personnages->Actualiser_Liste_Persos();
    p.Actualiser_Bouton_Commencer();
    EXPECT_FALSE(p.CmdCommencer->isEnabled());
    EXPECT_FALSE(f.MenuPartieCommencer->isEnabled());
    f.MenuPartieQuitter->trigger();
}

namespace {

// Where a click at the middle of w lands: on w itself, or on something
// that hides it (a parent that clips it, the edge of the window).
bool Atteignable(QWidget* w) {
    const QPoint centre = w->rect().center();
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (!p->rect().contains(w->mapTo(p, centre))) return false;
        if (p->isWindow()) break;
    }
    return true;
}

}  // namespace

// On a 1024 x 768 screen the setup window fits, and on every page every
// control can be reached with the mouse: a long page scrolls up and down
// (never sideways), and the start button stays in sight on every tab.
// By hand under Xvfb (xvfb-run -s "-screen 0 1024x768x24", QT_QPA_PLATFORM=xcb),
// MORVAINE_SESSION_IMAGES=<a scratch folder> keeps a picture of each page.
TEST(FrmParam, TientDansUnEcranDe1024Sur768) {
    Application a;
    Dossier dossier(false);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    MDIFrmMain& f = prog.F();
    FrmParam& p = prog.P();
    f.showNormal();
    f.resize(1024, 768);
    QApplication::processEvents();
    auto* defilement = p.findChild<QScrollArea*>("DefilementPage");
    ASSERT_NE(defilement, nullptr);
    for (int page = 0; page < 2; ++page) {
        QTest::mouseClick(p.Personnages->TabStripPersonnage, Qt::LeftButton, Qt::NoModifier,
                          p.Personnages->TabStripPersonnage->tabRect(page).center());
        for (int onglet = 0; onglet < p.TabStripMonde->count(); ++onglet) {
            QTest::mouseClick(p.TabStripMonde, Qt::LeftButton, Qt::NoModifier,
                              p.TabStripMonde->tabRect(onglet).center());
            QApplication::processEvents();
            SCOPED_TRACE(p.TabStripMonde->tabText(onglet).toStdString() + " / " +
                         p.Personnages->TabStripPersonnage->tabText(page).toStdString());
            const QSize mini = f.minimumSizeHint().expandedTo(f.minimumSize());
            EXPECT_LE(mini.width(), 1024);
            EXPECT_LE(mini.height(), 768);
            EXPECT_EQ(f.size(), QSize(1024, 768));
            EXPECT_EQ(defilement->horizontalScrollBar()->maximum(), 0);
            EXPECT_TRUE(p.CmdCommencer->isVisible());
            EXPECT_TRUE(Atteignable(p.CmdCommencer));
            defilement->verticalScrollBar()->setValue(0);
            essai::Photographier(
                f, ("parametres-" + std::to_string(page) + "-" + std::to_string(onglet) + ".png").c_str());
            for (QWidget* w : Commandes(&p)) {
                // A control on a scrolling page: the page is scrolled to it,
                // as the player would drag the scroll bars.
                for (QWidget* q = w->parentWidget(); q && q != &p; q = q->parentWidget())
                    if (auto* d = qobject_cast<QScrollArea*>(q); d && d->widget()->isAncestorOf(w)) {
                        const QPoint centre = w->mapTo(d->widget(), w->rect().center());
                        d->horizontalScrollBar()->setValue(centre.x() - d->viewport()->width() / 2);
                        d->verticalScrollBar()->setValue(centre.y() - d->viewport()->height() / 2);
                        break;
                    }
                QApplication::processEvents();
                EXPECT_TRUE(Atteignable(w))
                    << w->metaObject()->className() << " " << w->objectName().toStdString() << " à "
                    << w->mapTo(&f, QPoint(0, 0)).x() << "," << w->mapTo(&f, QPoint(0, 0)).y();
            }
        }
    }
    f.MenuPartieQuitter->trigger();
}
