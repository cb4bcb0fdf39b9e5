// The game's window (FrmMoteur2D): a game played by clicks and left with
// Escape, and one French line when there is no audio device.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "display/ClsPerEcran.h"
#include "engine/ClsJeu.h"
#include "engine/InterfaceJoueur.h"
#include "engine/ModMain.h"
#include "interface/BoutonsInterface.h"
#include "interface/ClsIntTouches.h"
#include "platform/Dialogues.h"
#include "platform/Graphique.h"
#include "platform/Texte.h"
#include "platform/qt/ImagesQt.h"
#include "platform/qt/WidgetEcran.h"
#include "platform/sdl/SonSDL.h"
#include "tests/Outils.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/ApplicationJeu.h"
#include "windows/FrmMoteur2D.h"

// A whole game through the real engine window under the offscreen
// platform: the world is built, ticks and frames run on the real clock,
// a click sends the player's character, and Escape ends the game.
TEST(FrmMoteur2D, UnePartieJoueeAuClicEtQuitteeParEchap) {
    int argc = 1;
    char nom[] = "tests";
    char* argv[] = {nom, nullptr};
    ApplicationJeu app(argc, argv);
    DossierJeu dossier{std::filesystem::path(MORVAINE_GAME_DIR)};
    ModMain Main(dossier);
    Main.Charger_Parametres();
    ClsJeu Jeu(dossier);
    ClsPerEcran ecran(dossier);
    DecodeurImageQt decodeur;
    Graphique dd(dossier, decodeur, CreerGlyphesQt());
    FrmMoteur2D frm(Main, Jeu, ecran, dd);

    ChoixPartie choix;
    choix.LargeurCarte = choix.HauteurCarte = 40;
    choix.NombreRessources = 10;
    choix.Fiefs = {{0, 0, 3}, {1, 1, 3}};

    QWidget* zone = frm.Fenetre().Ecran();
    std::int32_t destination = -1, tours = 0, trames = 0;
    auto envoyer = [&](QEvent::Type type, Qt::MouseButton b) {
        const QPointF p(zone->width() / 2.0, zone->height() / 2.0);
        QMouseEvent e(type, p, zone->mapToGlobal(p), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                      Qt::NoModifier);
        QApplication::sendEvent(zone, &e);
    };
    // Once the game runs (a few ticks seen): out of the castle, a press,
    // a release, then Escape; one step per poll of the script's timer.
    int etape = 0, tourEtape = 0;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        ClsMoteur& m = frm.Moteur();
        if (Main.FinPartie || m.CompteurTours < 3 || m.CompteurTours < tourEtape + 2) return;
        ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(Main.NoPersoParJoueur[0])];
        tourEtape = m.CompteurTours;
        switch (etape++) {
        case 0:
            p.DansChateau = p.DansChateauCible = p.DansMaison = p.DansMaisonCible = false;
            p.Vie = std::max(p.Vie, 10.0);
            p.DestinationX = -12345;
            m.Joueurs[0].InterfaceUtilisee = false;
            m.Joueurs[0].SurInterface = false;
            envoyer(QEvent::MouseButtonPress, Qt::LeftButton);
            break;
        case 1: envoyer(QEvent::MouseButtonRelease, Qt::LeftButton); break;
        case 2: {
            destination = p.DestinationX;
            tours = m.CompteurTours;
            trames = m.CompteurTrames;
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), false, 1);
            QApplication::sendEvent(zone, &e);
            break;
        }
        default: break;
        }
    });
    script.start(20);
    // A safety net against a game that never ends: wide, as building the
    // world alone may take many seconds on a loaded machine.
    QTimer::singleShot(120000, [&] { Main.FinPartie = true; });
    frm.MoteurJeu(choix);

    EXPECT_GT(tours, 0);
    EXPECT_GT(trames, 0);
    EXPECT_NE(destination, -12345) << "the click sent the character";
    // The window is closed and the world erased, the characters kept.
    EXPECT_TRUE(Main.Chateaux.empty());
    EXPECT_TRUE(Main.Fiefs.empty());
    EXPECT_FALSE(Main.Persos.empty());
    EXPECT_EQ(etape, 3);
    EXPECT_LT(frm.Moteur().CompteurTours, tours + 20) << "Escape ended the game at once";
}

// The head-up display's buttons clicked in the real engine window at
// 1024 x 768: the first deposit button sends the character to the nearest
// deposit of the first kind, the second info button opens the resources
// window. Under Xvfb, MORVAINE_SESSION_IMAGES=<a scratch folder> keeps a
// picture of the window after the clicks.
TEST(FrmMoteur2D, LesBoutonsDuHUDAgissentAuClic) {
    int argc = 1;
    char nom[] = "tests";
    char* argv[] = {nom, nullptr};
    ApplicationJeu app(argc, argv);
    DossierJeu dossier{std::filesystem::path(MORVAINE_GAME_DIR)};
    ModMain Main(dossier);
    Main.Charger_Parametres();
    ClsJeu Jeu(dossier);
    ClsPerEcran ecran(dossier);
    ecran.Width(1024);
    ecran.Height(768);
    DecodeurImageQt decodeur;
    Graphique dd(dossier, decodeur, CreerGlyphesQt());
    FrmMoteur2D frm(Main, Jeu, ecran, dd);
    const ClsAffBouton::Tailles tailles = ClsAffBouton::Tailles::Lire(dossier);

    ChoixPartie choix;
    choix.LargeurCarte = choix.HauteurCarte = 40;
    // Enough deposits that every kind has some (one kind in seven left out of
    // 80 draws: once in a quarter of a million games).
    choix.NombreRessources = 80;
    choix.Fiefs = {{0, 0, 3}, {1, 1, 3}};

    QWidget* zone = frm.Fenetre().Ecran();
    auto cliquer = [&](QEvent::Type type) {
        const QPointF p(zone->width() / 2.0, zone->height() / 2.0);
        QMouseEvent e(type, p, zone->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &e);
    };
    // The game's cursor over the middle of a button of a sheet kind.
    auto viser = [&](JoueurLocal& j, const ClsIntBouton& b, GenreBouton genre) {
        j.SourisX = b.PositionX + tailles[genre].Largeur / 2;
        j.SourisY = b.PositionY + tailles[genre].Hauteur / 2;
    };
    std::optional<std::int32_t> genreGisement;
    bool ressourcesOuvertes = false;
    int etape = 0, tourEtape = 0;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        ClsMoteur& m = frm.Moteur();
        if (Main.FinPartie || m.CompteurTours < 3 || m.CompteurTours < tourEtape + 2) return;
        ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(Main.NoPersoParJoueur[0])];
        ClsInterface& I = static_cast<InterfaceJoueur&>(*m.Joueurs[0].Interface).Interface;
        tourEtape = m.CompteurTours;
        switch (etape++) {
        case 0:
            p.DansChateau = p.DansChateauCible = p.DansMaison = p.DansMaisonCible = false;
            p.Vie = std::max(p.Vie, 10.0);
            p.CibleRessource = -1;
            viser(m.Joueurs[0], I.BoutonsDeplacement()[Premier_Bouton_Ordre(BoutonOrdre::Gisement)],
                  GenreBouton::Deplacement);
            cliquer(QEvent::MouseButtonPress);
            break;
        case 1: cliquer(QEvent::MouseButtonRelease); break;
        case 2:
            if (p.CibleRessource >= 0 && static_cast<std::size_t>(p.CibleRessource) < Main.Ressources.size())
                genreGisement = Main.Ressources[static_cast<std::size_t>(p.CibleRessource)].TypeTerrainRessource;
            viser(m.Joueurs[0], I.BoutonsInfos()[FenetreRessources], GenreBouton::Infos);
            cliquer(QEvent::MouseButtonPress);
            break;
        case 3: cliquer(QEvent::MouseButtonRelease); break;
        case 4: {
            ressourcesOuvertes = I.Fenetres_Visible(FenetreRessources);
            if (const char* images = std::getenv("MORVAINE_SESSION_IMAGES"))
                frm.Fenetre().grab().save(
                    QString::fromStdString((std::filesystem::path(images) / "hud-1024x768.png").string()));
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), false, 1);
            QApplication::sendEvent(zone, &e);
            break;
        }
        default: break;
        }
    });
    script.start(20);
    QTimer::singleShot(120000, [&] { Main.FinPartie = true; });
    frm.MoteurJeu(choix);

    EXPECT_EQ(etape, 5);
    ASSERT_TRUE(genreGisement.has_value()) << "le bouton de gisement a envoyé le personnage";
    EXPECT_EQ(*genreGisement, 0);
    EXPECT_TRUE(ressourcesOuvertes);
}

// Without a sound device the engine window says so once, in French, and
// nothing else reaches the error output.
TEST(FrmMoteur2D, SansPeripheriqueAudioUneSeuleLigneEnFrancais) {
    int argc = 1;
    char nom[] = "tests";
    char* argv[] = {nom, nullptr};
    ApplicationJeu app(argc, argv);
    DossierJeu dossier{std::filesystem::path(MORVAINE_GAME_DIR)};
    ModMain Main(dossier);
    Main.Charger_Parametres();
    ClsJeu Jeu(dossier);
    ClsPerEcran ecran(dossier);
    DecodeurImageQt decodeur;
    Graphique dd(dossier, decodeur, CreerGlyphesQt());
    const char* ancien = std::getenv("SDL_AUDIODRIVER");
    const std::string garde = ancien ? ancien : "";
    setenv("SDL_AUDIODRIVER", "pilote_qui_n_existe_pas", 1);
    testing::internal::CaptureStderr();
    { FrmMoteur2D frm(Main, Jeu, ecran, dd); }
    const std::string sortie = testing::internal::GetCapturedStderr();
    if (ancien) setenv("SDL_AUDIODRIVER", garde.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(sortie, std::string(SonSDL::MessageSansSon) + "\n");
}

// A bindings file damaged since the program started (random bytes, a value
// that is no key code) is mended as the game sets up the player, with no
// box: a game never stops for one. The keys it lost take their shipped
// codes, and the player's feed names the file.
TEST(FrmMoteur2D, UnFichierDeTouchesAbimeDepuisLeDemarrageEstRepareSansBoite) {
    int argc = 1;
    char nom[] = "tests";
    char* argv[] = {nom, nullptr};
    ApplicationJeu app(argc, argv);
    using Boites = essai::FauxDialogues;
    std::mt19937 alea(69);
    std::string octets(800, '\0');
    for (char& c : octets) c = static_cast<char>(alea() & 0xFF);
    std::string uneCle = *LireFichier(std::filesystem::path(MORVAINE_GAME_DIR) / "Ini_Touches.ini");
    uneCle.replace(uneCle.find("ToucheAide=35"), 13, "ToucheAide=H");
    const std::string cas[] = {octets, uneCle};
    for (const std::string& contenu : cas) {
        DossierTemporaire d;
        std::filesystem::copy(std::filesystem::path(MORVAINE_GAME_DIR), d.Chemin(),
                              std::filesystem::copy_options::recursive);
        d.Ecrire("Ini_Touches.ini", contenu);
        DossierJeu dossier{d.Chemin()};
        ModMain Main(dossier);
        Main.Charger_Parametres();
        ClsJeu Jeu(dossier);
        ClsPerEcran ecran(dossier);
        DecodeurImageQt decodeur;
        Graphique dd(dossier, decodeur, CreerGlyphesQt());
        FrmMoteur2D frm(Main, Jeu, ecran, dd);
        Boites boites;
        frm.Definir_Dialogues(&boites);
        std::vector<std::string> liste;
        frm.Garder_Dans_La_Liste = [&liste](const std::string& t) { liste.push_back(t); };
        const auto interface = frm.Moteur().CreerInterface(0, 1);
        EXPECT_EQ(boites.erreurs, std::vector<std::string>{});
        EXPECT_EQ(boites.messages, std::vector<std::string>{});
        auto* joueur = dynamic_cast<InterfaceJoueur*>(interface.get());
        ASSERT_NE(joueur, nullptr);
        // The feed names it as the game opens; the setup window's list
        // keeps the whole text.
        EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [](const std::string& l) {
            return l.find("Ini_Touches") != std::string::npos;
        })) << ::testing::PrintToString(liste);
        const ClsIntTouches touches(dossier);
        EXPECT_EQ(touches.ToucheAide, 35);
        EXPECT_EQ(touches.ToucheFenetreBatiment, 48);
        EXPECT_EQ(touches.ToucheQuitter, 1);
    }
}
