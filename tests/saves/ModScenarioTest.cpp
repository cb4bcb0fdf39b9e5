// Scenarios: each shipped scenario starts a game; what its lines ask for is
// in the world; faulty files are refused with their line; a scenario's
// world saves and reloads the same.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ErreurFichier.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"
#include "rules/ModRandom.h"
#include "saves/FichierMonde.h"
#include "saves/ModSAVMonde.h"
#include "saves/ModScenario.h"
#include "saves/PartieFichiers.h"
#include "simulation/PlacementHeros.h"
#include "tests/Outils.h"

namespace fs = std::filesystem;

namespace {

// Starts the scenario C names in the game of another folder, as the
// setup window does.
void Jouer_Dans(PartieFichiers& m, ChoixPartie c) {
    m.Charger_Parametres();
    ModScenario::Brancher(m);
    c.Mode = ChoixPartie::ChargerScenario;
    m.Creer_Partie(c);
}

struct Scenarios : ::testing::Test {
    DossierJeu dossier{DonneesSource()};
    PartieFichiers Main{dossier};
    void SetUp() override {
        Main.Charger_Parametres();
        Main.IA2.Charger_IAs();
        ModScenario::Brancher(Main);
    }
    bool Jouer(const std::string& fichier) {
        ChoixPartie c;
        c.Mode = ChoixPartie::ChargerScenario;
        c.FichierMonde = fichier;
        Main.Creer_Partie(c);
        return !Main.FinPartie;
    }
    // Builds from text; the error's message, or "" when it was accepted.
    std::string Lire(const std::string& texte) {
        try {
            ModScenario(Main).Lire_Scenario(texte, "essai.snr");
            return "";
        } catch (const ErreurFichier& e) {
            return e.what();
        }
    }
    // The built world saves, and the save reloads and saves to the same
    // lines (once the looks are worked out, as the engine does when the
    // game starts).
    void ExigerMemeSauvegardeRelue() {
        for (std::size_t i = 0; i < Main.Persos.size(); ++i)
            Main.Persos[i].Calculer_Apparence(Main.Maisons[i], Main.Parametres);
        const std::string t1 = Ecrire_Texte_Monde(Main);
        DossierJeu d2{DonneesSource()};
        PartieFichiers autre{d2};
        autre.Charger_Parametres();
        Lire_Texte_Monde(autre, t1, "essai.sav");
        const auto la = DecouperLignes(t1), lb = DecouperLignes(Ecrire_Texte_Monde(autre));
        ASSERT_EQ(la.size(), lb.size());
        for (std::size_t k = 0; k < la.size(); ++k) ASSERT_EQ(la[k], lb[k]) << "ligne " << k + 1;
    }
    static std::string Base() {
        return "monde_largeur=32\nmonde_hauteur=32\nnombre_fiefs=2\nnombre_persos=6\nnombre_ressources=5\n"
               "fief(2)_peuple=2\ndebut\nperso(1-3)_fief=1\nperso(4-6)_fief=2\n";
    }
};

}  // namespace

// Every scenario of the data set has its description and starts a game.
TEST_F(Scenarios, ChaqueScenarioLivreDemarreUnePartie) {
    const fs::path dossierScenarios = DonneesSource() / "Sauvegardes" / "Scenarios";
    int n = 0;
    for (const auto& e : fs::directory_iterator(dossierScenarios)) {
        if (e.path().extension() != ".snr") continue;
        ++n;
        const std::string nom = e.path().filename().string();
        SCOPED_TRACE(nom);
        EXPECT_TRUE(fs::is_regular_file(fs::path(e.path()).replace_extension(".txt")));
        // The build draws its preview into the game folder.
        const auto apercu = LireFichier(fs::path(MORVAINE_GAME_DIR) / "Sauvegardes" / "Scenarios" /
                                        fs::path(nom).replace_extension(".gif"));
        ASSERT_TRUE(apercu.has_value());
        EXPECT_EQ(apercu->substr(0, 2), "BM");
        ASSERT_TRUE(Jouer(nom)) << (Main.MessagesPartie.empty() ? "" : Main.MessagesPartie[0]);
        EXPECT_GE(Main.Fiefs.size(), 2u);
        for (const ClsJeuBatiment& c : Main.Chateaux) EXPECT_GT(c.Largeur, 0);
        for (const ClsJeuPerso& p : Main.Persos) {
            EXPECT_GE(p.Equipe, 0);
            EXPECT_LT(static_cast<std::size_t>(p.Equipe), Main.Fiefs.size());
        }
        // Its world saves and reloads the same.
        ExigerMemeSauvegardeRelue();
    }
    EXPECT_GE(n, 3);
}

// What the lines of the shipped scenarios ask for.
TEST_F(Scenarios, LesLignesFontCeQuEllesDisent) {
    ASSERT_TRUE(Jouer("Deux Rivieres.snr"));
    // A script named in capitals finds its file.
    EXPECT_EQ(Main.Persos[1].FichierIA, "Ouvrier.ia");
    EXPECT_EQ(Main.Persos[7].FichierIA, "Ouvrier.ia");
    // Houses built through the site search, at full life.
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) {
        const ClsJeuBatiment& m = Main.Maisons[static_cast<std::size_t>(i)];
        EXPECT_GT(m.Largeur, 0) << i;
        EXPECT_DOUBLE_EQ(m.Vie, m.MaxVie) << i;
    }
    // The river: cell (31, 5) painted water; the ford stays meadow.
    EXPECT_EQ(Main.Monde.Param_TerrainCategorie(5 * 64 + 31), 2);
    EXPECT_EQ(Main.Monde.Param_TerrainCategorie(31 * 64 + 31), 0);

    ASSERT_TRUE(Jouer("Siege de Roc-Noir.snr"));
    // The leader counts its six followers, who lose their AI and are no
    // soldiers of the fief; the column layout of "rangees=3".
    EXPECT_EQ(Main.Persos[6].NombreInvocations, 6);
    for (int i = 7; i <= 12; ++i) {
        EXPECT_EQ(Main.Persos[static_cast<std::size_t>(i)].Invocateur, 6);
        EXPECT_FALSE(Main.Persos[static_cast<std::size_t>(i)].IA);
    }
    EXPECT_EQ(Main.Fiefs[1].NombrePersos, 2);
    EXPECT_EQ(Main.Persos[7].DecalageFormationX, 60);
    EXPECT_EQ(Main.Persos[8].DecalageFormationY, 24);
    EXPECT_EQ(Main.Persos[10].DecalageFormationX, 84);
    EXPECT_EQ(Main.Persos[10].DecalageFormationY, 0);
}

// The reader enforces no order of its own: lines in an order that a
// working scenario may use all load, each doing what it says.
TEST_F(Scenarios, ToutesLesOrdonnancesValidesSeChargent) {
    const std::string tete =
        "monde_largeur=32\nmonde_hauteur=32\nnombre_fiefs=2\nnombre_persos=6\nnombre_ressources=5\n";
    const std::string fiefs = "perso(1-3)_fief=1\nperso(4-6)_fief=2\n";
    auto dans_la_carte = [&] {
        const std::int32_t L = Main.Monde.LargeurCarte * Main.Monde.LargeurCase;
        const std::int32_t H = Main.Monde.HauteurCarte * Main.Monde.HauteurCase;
        for (const ClsJeuPerso& p : Main.Persos) {
            EXPECT_GE(p.PositionX, 0);
            EXPECT_LT(p.PositionX, L);
            EXPECT_GE(p.PositionY, 0);
            EXPECT_LT(p.PositionY, H);
        }
        for (const ClsJeuBatiment& c : Main.Chateaux) {
            EXPECT_GT(c.Largeur, 0);
            EXPECT_LE(c.X + c.Largeur, L);
            EXPECT_LE(c.Y + c.Hauteur, H);
        }
        // The grid was made for the map's size (a cell corner more each way).
        EXPECT_EQ(Main.Monde.TailleGrille(),
                  static_cast<std::size_t>((Main.Monde.LargeurCarte + 1) * (Main.Monde.HauteurCarte + 1) + 1));
    };
    {
        SCOPED_TRACE("forme de terrain avant debut");
        ASSERT_EQ(Lire("choix_terrain=2\nterrain_carreplein(1-1)=3,3\n" + tete + "debut\n" + fiefs + "fin\n"), "");
        dans_la_carte();
    }
    {
        SCOPED_TRACE("type de maison avant debut");
        // One fixed draw: the site search widens at random, and a draw that
        // meets the other castle's houses may site this one farther.
        Main.Aleatoire.Generateur().Semer(7);
        ASSERT_EQ(Lire(tete + "perso(2)_fief=1\nmaison(2)_type=1\nmaison(2)_stock=50\ndebut\n" + fiefs + "fin\n"), "");
        const ClsJeuBatiment& m = Main.Maisons[1];
        EXPECT_GT(m.Largeur, 0);
        EXPECT_DOUBLE_EQ(m.Vie, m.MaxVie);
        // Sited around the castle of its owner's fief, once it stood.
        const ClsJeuBatiment& c = Main.Chateaux[0];
        EXPECT_LT(std::hypot(m.X - c.X, m.Y - c.Y), 20.0 * Main.Monde.LargeurCase);
        dans_la_carte();
    }
    struct Cas {
        const char* nom;
        std::string apres;
        std::size_t fiefs, persos;
        std::int32_t largeur, hauteur;
    } cas[] = {
        {"nombre_fiefs après debut", "nombre_fiefs=3\nfief(3)_peuple=2\n", 3, 6, 32, 32},
        {"nombre_persos après debut", "nombre_persos=9\n", 2, 9, 32, 32},
        {"monde_largeur après debut", "monde_largeur=40\n", 2, 6, 40, 32},
        {"monde_hauteur après debut", "monde_hauteur=24\n", 2, 6, 32, 24},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_EQ(Lire(tete + "debut\n" + c.apres + fiefs + "perso(1)_position=40,40\nfin\n"), "");
        EXPECT_EQ(Main.Fiefs.size(), c.fiefs);
        EXPECT_EQ(Main.Persos.size(), c.persos);
        EXPECT_EQ(Main.Monde.LargeurCarte, c.largeur);
        EXPECT_EQ(Main.Monde.HauteurCarte, c.hauteur);
        EXPECT_EQ(Main.Persos[0].PositionX, 40);
        dans_la_carte();
    }
}

// A script missing from the IAs folder: as for a hero, the character plays
// with the basic behaviour and the player is told, once per script.
TEST_F(Scenarios, ScriptAbsentCommeUnHeros) {
    Main.MessagesPartie.clear();
    ASSERT_EQ(Lire(Base() + "perso(2-3)_fichier_ia=Inconnu.ia\nperso(4)_fichier_ia=ouvrier.ia\nfin\n"), "");
    ASSERT_EQ(Main.MessagesPartie.size(), 1u);
    EXPECT_NE(Main.MessagesPartie[0].find("essai.snr"), std::string::npos);
    EXPECT_NE(Main.MessagesPartie[0].find("inconnu.ia"), std::string::npos);
    EXPECT_NE(Main.MessagesPartie[0].find("comportement de base"), std::string::npos);
    Resoudre_Scripts_IA(Main);
    EXPECT_FALSE(Main.Persos[1].IA);
    EXPECT_FALSE(Main.Persos[2].IA);
    EXPECT_TRUE(Main.Persos[3].IA);
    EXPECT_EQ(Main.Persos[3].FichierIA, "Ouvrier.ia");
}

// Faulty scenarios: each refused with its line and what is wrong.
TEST_F(Scenarios, ScenariosFautifsRefuses) {
    struct Cas {
        const char* nom;
        std::string texte;
        const char* attendu;
    };
    const std::string b = Base();
    const std::vector<Cas> cas = {
        {"debut avant les châteaux", "nombre_persos=3\ndebut\n", "Ligne 2"},
        {"personnage hors limites", b + "perso(9)_vie=10\n", "Ligne 10"},
        {"fief hors limites", b + "perso(1)_fief=7\n", "Ligne 10"},
        {"parenthèse non fermée", b + "perso(2_vie=10\n", "refermée"},
        {"rangees=0", b + "rangees=0\n", "Ligne 10"},
        {"texte dans un nombre", b + "perso(1)_vie=beaucoup\n", "n'est pas un nombre"},
        {"objet hors limites", b + "perso(2)_objet=9999\n", "Ligne 10"},
        {"maison avant un debut qui ne vient pas", "nombre_fiefs=1\nnombre_persos=2\nmaison(1)_type=1\n", "debut"},
        {"carte démesurée", "monde_largeur=100000\n", "Ligne 1"},
        {"trop de personnages", "nombre_persos=999999999\n", "Ligne 1"},
        {"sans debut", "nombre_fiefs=1\n", "debut"},
        {"virgule avant le signe égal", b + "perso(1,2)_vie=4\n", "virgule"},
        {"indice au bout des 32 bits", b + "perso(2-99999999999)_vie=4\n", "Ligne 10"},
        {"fiefs recomptés sous les personnages", "nombre_fiefs=2\nnombre_persos=3\nperso(3)_fief=2\nnombre_fiefs=1\n",
         "qui n'existerait plus"},
        {"fiefs recomptés après debut sous les personnages", b + "nombre_fiefs=1\n", "qui n'existerait plus"},
        {"forme au bout des 32 bits", b + "terrain_carreplein(99999999999-1)=3,3\n", "hors de la carte"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string m = Lire(c.texte);
        EXPECT_NE(m.find("essai.snr"), std::string::npos) << m;
        EXPECT_NE(m.find(c.attendu), std::string::npos) << m;
    }
    // A shipped scenario cut short anywhere before its "fin" is refused with
    // its name.
    const std::string livre = *LireFichier(DonneesSource() / "Sauvegardes" / "Scenarios" / "Deux Rivieres.snr");
    for (const std::size_t taille : {livre.size() / 4, livre.size() / 2, livre.find("\nfin")}) {
        SCOPED_TRACE(taille);
        const std::string m = Lire(livre.substr(0, taille));
        EXPECT_NE(m.find("essai.snr"), std::string::npos) << m;
    }
    EXPECT_NE(Lire(b).find("s'arrête avant sa ligne « fin » (fichier tronqué ?)"), std::string::npos);
    // Without a size from the scenario or the setup, there is no map to build.
    Main.Monde.LargeurCarte = Main.Monde.HauteurCarte = 0;
    EXPECT_NE(Lire("nombre_fiefs=1\nnombre_persos=2\ndebut\n").find("la carte n'a pas de taille"), std::string::npos);
    // Through the game setup: no game, the reason told, nothing left over.
    DossierTemporaire d;
    d.CopierDonnees();
    d.Ecrire("Sauvegardes/Scenarios/Faux.snr", b + "rangees=0\n");
    DossierJeu dj(d.Chemin());
    PartieFichiers m(dj);
    ChoixPartie c;
    c.FichierMonde = "Faux.snr";
    Jouer_Dans(m, c);
    EXPECT_TRUE(m.FinPartie);
    ASSERT_EQ(m.MessagesPartie.size(), 1u);
    EXPECT_NE(m.MessagesPartie[0].find("Faux.snr"), std::string::npos);
    EXPECT_TRUE(m.Chateaux.empty());
}

// A session of more players than the scenario has characters: no game,
// the reason told, on the host before anyone else starts.
TEST_F(Scenarios, UneSessionPlusNombreuseQueLesPersonnagesEstRefusee) {
    DossierTemporaire d;
    d.CopierDonnees();
    d.Ecrire("Sauvegardes/Scenarios/Duel.snr",
             "monde_largeur=32\nmonde_hauteur=32\nnombre_fiefs=2\nnombre_persos=2\n"
             "nombre_ressources=0\nfief(1)_equipe=1\nfief(2)_equipe=2\ndebut\n"
             "perso(1)_fief=1\nperso(2)_fief=2\nfin\n");
    for (const std::int32_t joueurs : {2, 3}) {
        SCOPED_TRACE(joueurs);
        DossierJeu dj(d.Chemin());
        PartieFichiers m(dj);
        ChoixPartie c;
        c.FichierMonde = "Duel.snr";
        c.Reseau = true;
        c.Graine = 7;
        c.NombreJoueursReseau = joueurs;
        Jouer_Dans(m, c);
        EXPECT_EQ(m.FinPartie, joueurs > 2);
        if (joueurs > 2) {
            EXPECT_EQ(m.MessagesPartie,
                      std::vector<std::string>{"Le scénario « Duel.snr » n'a que 2 personnages pour "
                                               "les 3 joueurs de la session, qui en jouent chacun un."});
        }
    }
}

// Edge cases of the attributes: a row of characters, money with a spread,
// a second value ignored, objects counted, the last line's attribute kept.
TEST_F(Scenarios, Attributs) {
    ASSERT_EQ(Lire(Base() + "perso(1-3)_position=100,200\nperso(4)_argent=500\nperso(5)_argent=500,20\n"
                            "perso(6)_vie=10,5\nperso(2)_objet=2,3\nperso(3)_moral=20\nperso(1)=5\nfin\n"),
              "");
    EXPECT_EQ(Main.Persos[0].PositionX, 100);
    EXPECT_EQ(Main.Persos[1].PositionX, 124);
    EXPECT_EQ(Main.Persos[2].PositionX, 148);
    EXPECT_EQ(Main.Persos[2].PositionY, 200);
    EXPECT_DOUBLE_EQ(Main.Persos[3].Definir_Argent(), 500);
    EXPECT_GE(Main.Persos[4].Definir_Argent(), 400);
    EXPECT_LT(Main.Persos[4].Definir_Argent(), 500);
    EXPECT_DOUBLE_EQ(Main.Persos[5].Vie, 10);
    EXPECT_EQ(Main.Persos[1].Objet_NombreType(1), 3);
    EXPECT_DOUBLE_EQ(Main.Persos[0].Moral, 5);
    // A name is read lower-cased, its first letter put back in upper case,
    // accented or not.
    ASSERT_EQ(Lire(Base() + "perso(2)_nom=ÉLISE\nperso(3)_nom=Jean-Paul\nperso(4)_nom=œDIPE\nfin\n"), "");
    EXPECT_EQ(Main.Persos[1].Nom, "Élise");
    EXPECT_EQ(Main.Persos[2].Nom, "Jean-paul");
    EXPECT_EQ(Main.Persos[3].Nom, "Œdipe");
    // A maximum given to a race of smaller coefficient (race 2, 0.85 of the
    // life) is worked out as the game does, and the current value kept
    // below it: the world saves and reloads the same.
    ASSERT_EQ(Lire(Base() + "perso(2)_race=2\nperso(2)_maxvie=150\nperso(2)_vie=150\nfin\n"), "");
    EXPECT_LE(Main.Persos[1].Vie, Main.Persos[1].Definir_MaxVie());
    ExigerMemeSauvegardeRelue();
}

// "ressource=0,B" asks, for every resource, afresh, whether it is eaten,
// built with or the raw material of the character's house: the last
// question draws for a house that makes items, for every resource, eaten or
// not, and each useful resource then draws its amount. Later random amounts
// of the scenario depend on that count.
TEST_F(Scenarios, RessourcesAuHasardTirentPourChaqueRessource) {
    const ClsJeuParam& P = Main.Parametres;
    std::int32_t t = 0;
    while (t < P.NombreTypeBatiments && !P.Batiment_Fabrique(t)) ++t;
    ASSERT_LT(t, P.NombreTypeBatiments);
    bool mange = false;
    for (std::int32_t k = 0; k < P.NombreRessources; ++k) mange = mange || P.Ressources_Mangeable(k);
    ASSERT_TRUE(mange) << "a resource whose first question answers yes";
    // The draws that a generator seeded with 11 has made, seen from its next
    // value.
    auto Tirages = [](ModRandom& r) {
        const float suivant = r.Nombre_Aleatoire();
        GenerateurLocal g(11);
        for (int n = 0; n < 100000; ++n)
            if (g.Suivant() == suivant) return n;
        return -1;
    };
    // The same world twice from the same seed, the second time with the
    // line: nothing after it draws.
    const std::string texte = Base() + "maison(1)_type=" + std::to_string(t + 1) + "\nfin\n";
    Main.Aleatoire.Desactiver_Table();
    Main.Aleatoire.Generateur().Semer(11);
    ASSERT_EQ(Lire(texte), "");
    std::vector<double> avant;
    for (std::int32_t k = 0; k < P.NombreRessources; ++k) avant.push_back(Main.Persos[0].Definir_Ressources(k));
    const int debut = Tirages(Main.Aleatoire);
    ASSERT_GE(debut, 0);
    Main.Aleatoire.Generateur().Semer(11);
    ASSERT_EQ(Lire(texte + "perso(1)_ressource=0,40\n"), "");
    // The questions, each asked every time, on a twin generator.
    ModRandom twin;
    twin.Generateur().Semer(11);
    twin.Sauter(static_cast<std::uint64_t>(debut));
    const ClsJeuPerso& p = Main.Persos[0];
    for (std::int32_t k = 0; k < P.NombreRessources; ++k) {
        const bool mangeable = P.Ressources_Mangeable(k);
        const bool construire = P.Ressources_NecessairePourConstruire(k);
        const bool matiere = P.Batiment_TypeMatierePremiere(t, twin) == k;
        const double q = mangeable || construire || matiere ? 40.0 * twin.Nombre_Aleatoire() : 0.0;
        EXPECT_DOUBLE_EQ(p.Definir_Ressources(k),
                         std::min(avant[static_cast<std::size_t>(k)] + q, p.Definir_MaxRessources(k)))
            << k;
    }
    const int attendus = Tirages(twin);
    EXPECT_GT(attendus - debut, P.NombreRessources) << "a draw for every resource, and the amounts";
    EXPECT_EQ(Tirages(Main.Aleatoire), attendus);
}

// More deposits than the map has room for: the world is built with every
// one of them on the map, and saves and reloads the same.
TEST_F(Scenarios, PlusDeGisementsQueDePlace) {
    ASSERT_EQ(Lire("monde_largeur=16\nmonde_hauteur=16\nnombre_fiefs=1\nnombre_persos=2\n"
                   "nombre_ressources=3000\ndebut\nfin\n"),
              "");
    ASSERT_EQ(Main.Ressources.size(), 3000u);
    const std::int32_t l = Main.Monde.LargeurCarte * Main.Monde.LargeurCase,
                       h = Main.Monde.HauteurCarte * Main.Monde.HauteurCase;
    for (const ClsJeuRessources& r : Main.Ressources) {
        EXPECT_GE(r.X, 0);
        EXPECT_GE(r.Y, 0);
        EXPECT_LE(r.X, l);
        EXPECT_LE(r.Y, h);
    }
    ExigerMemeSauvegardeRelue();
}

// A scenario that is a link to a file outside the game folder is not read:
// no game starts, and the message names it.
TEST(ScenarioLien, UnScenarioLienVersDehorsNEstPasLu) {
    DossierTemporaire t, dehors;
    t.CopierDonnees();
    const fs::path lien = t.Chemin() / "Sauvegardes" / "Scenarios" / "Deux Rivieres.snr";
    fs::rename(lien, dehors.Chemin() / "Deux Rivieres.snr");
    fs::create_symlink(dehors.Chemin() / "Deux Rivieres.snr", lien);
    GuetDossier guet(dehors.Chemin());
    DossierJeu dossier(t.Chemin());
    PartieFichiers Main{dossier};
    Main.Charger_Parametres();
    Main.IA2.Charger_IAs();
    ModScenario::Brancher(Main);
    ChoixPartie c;
    c.Mode = ChoixPartie::ChargerScenario;
    c.FichierMonde = "Deux Rivieres.snr";
    Main.Creer_Partie(c);
    EXPECT_TRUE(Main.FinPartie);
    std::string messages;
    for (const std::string& m : Main.MessagesPartie) messages += m + "\n";
    EXPECT_NE(messages.find("« Sauvegardes/Scenarios/Deux Rivieres.snr » est un lien qui mène hors du dossier du jeu"),
              std::string::npos)
        << messages;
    EXPECT_EQ(guet.Evenements(), std::vector<std::string>{});
}
