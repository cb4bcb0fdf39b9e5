// The house index of the supply searches: the indexed walk must give the
// plain walk's answer and leave the cursor and the square exactly where the
// plain walk leaves them, in built worlds of every shape and in whole
// games where houses rise during the AI's own pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "ai/IndexRavitaillement.h"
#include "saves/FichierMonde.h"
#include "saves/PartieFichiers.h"
#include "simulation/PlacementHeros.h"
#include "tests/ai/MondeIA.h"

namespace {

constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

class IndexTest : public MondeIA {
protected:
    std::mt19937 alea{12345};
    std::int32_t Hasard(std::int32_t n) { return static_cast<std::int32_t>(alea() % static_cast<std::uint32_t>(n)); }

    // Houses 0..nMaisons - 1 of types drawn among every building type and
    // empty slots, scattered with characters over 1,200 pixels, some
    // unfinished or without stock; the other houses are removed.
    void Remplir(std::int32_t nPersos, std::int32_t nFiefs, std::int32_t nMaisons) {
        Peupler(nPersos, nFiefs);
        for (std::int32_t i = 0; i < nPersos; ++i) {
            Perso(i).PositionX = Hasard(1200);
            Perso(i).PositionY = Hasard(1200);
        }
        for (std::int32_t h = 0; h < nMaisons; ++h) Rebatir(h);
        Main.Maisons.resize(static_cast<std::size_t>(nMaisons));
    }
    void Rebatir(std::int32_t h) {
        const std::int32_t t = Hasard(P().NombreTypeBatiments + 2);
        if (t >= P().NombreTypeBatiments) {
            Maison(h) = ClsJeuBatiment{};
            Maison(h).Proprietaire = h;
            return;
        }
        const double stocks[] = {0.0, 0.5, 1.0, 5.0};
        ClsJeuBatiment& m = Batir(h, static_cast<std::int16_t>(t), Hasard(1200), Hasard(1200), stocks[Hasard(4)]);
        if (Hasard(5) == 0) m.Acheve = false;
    }

    // Every character, every kind of search, cursors before, inside and
    // past the houses, squares from nothing to saturated, slices from none
    // to several rounds: both walks agree. Returns how many found a house.
    std::int32_t Comparer(const IndexRavitaillement& Index, const std::string& Etape) {
        const auto n = static_cast<std::int32_t>(std::min(Main.Maisons.size(), Main.Persos.size()));
        struct Demande {
            std::int16_t Ressource, Besoin, Service;
        };
        std::vector<Demande> demandes;
        for (std::int16_t s = -1; s <= 4; ++s) demandes.push_back({0, 0, s});
        for (std::int16_t b = 0; b <= 6; ++b) demandes.push_back({0, b, 0});
        for (std::int16_t r = -1; r <= P().NombreRessources; ++r) demandes.push_back({r, 0, 0});
        demandes.push_back({3, 5, 0});   // the workshop before the product
        demandes.push_back({3, 2, 1});   // the service before everything
        demandes.push_back({3, 2, -1});  // a negative service is no service
        const std::int32_t curseurs[] = {-7, -1, 0, 1, n / 2, n - 2, n - 1, n, n + 5};
        const std::int32_t distances[] = {0, 1, 96, 300, 700, Max32 - 100, Max32};
        std::int32_t trouves = 0;
        // A dozen characters of every team is enough: the walk does not
        // depend on the character beyond its team and place.
        const auto nPersos = static_cast<std::int32_t>(Main.Persos.size());
        for (std::int32_t k = 0; k < nPersos; k += std::max(1, nPersos / 12)) {
            const ClsJeuPerso& p = Perso(k);
            for (const Demande& d : demandes)
                for (std::int32_t c : curseurs) {
                    // The slice ends exactly on the last house, just short
                    // of it, just past it, and goes round several times.
                    const std::int32_t tailles[] = {-1, 0, 1, n - 1 - c, n - 2 - c, n - c, n, 2 * n + 3, 5 * n + 1};
                    for (std::int32_t t : tailles)
                        for (std::int32_t D : distances) {
                            std::int32_t c1 = c, d1 = D, m1 = 7, c2 = c, d2 = D, m2 = 7;
                            const bool r1 = Parcourir_Maisons_Ravitaillement(Main, t, p, d.Ressource, d.Besoin,
                                                                             d.Service, c1, d1, m1);
                            const bool r2 = Chercher_Maisons_Indexees(Main, Index, t, p, d.Ressource, d.Besoin,
                                                                      d.Service, c2, d2, m2);
                            if (r1 != r2 || m1 != m2 || c1 != c2 || d1 != d2) {
                                ADD_FAILURE()
                                    << Etape << ": perso " << k << " ressource " << d.Ressource << " besoin "
                                    << d.Besoin << " service " << d.Service << " curseur " << c << " taille " << t
                                    << " distance " << D << " : parcours (" << r1 << ", " << m1 << ", " << c1 << ", "
                                    << d1 << "), index (" << r2 << ", " << m2 << ", " << c2 << ", " << d2 << ")";
                                return trouves;
                            }
                            trouves += r1 ? 1 : 0;
                        }
                }
        }
        return trouves;
    }
};

TEST_F(IndexTest, MemesResultatsQueLeParcours) {
    struct Cas {
        const char* nom;
        std::int32_t persos, fiefs, maisons;
        bool trouve;  // some search finds a house
    };
    const Cas cas[] = {
        {"aucune maison", 6, 2, 0, false},
        {"une maison", 4, 1, 1, true},
        {"moins de maisons que de personnages", 30, 2, 7, true},
        {"une seule équipe", 25, 1, 25, true},
        {"trois équipes", 60, 3, 60, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Remplir(c.persos, c.fiefs, c.maisons);
        IndexRavitaillement index;
        index.Valider(Main);
        const std::int32_t trouves = Comparer(index, c.nom);
        EXPECT_EQ(trouves > 0, c.trouve) << trouves;
    }
}

// The index follows the world: a house rebuilt and announced, houses and
// owners changed between two validations (a few, then more than it moves
// one by one), characters added with their houses, houses taken away.
TEST_F(IndexTest, SuitLesChangements) {
    Remplir(150, 3, 150);
    IndexRavitaillement index;
    index.Valider(Main);
    ASSERT_GT(Comparer(index, "départ"), 0);

    for (std::int32_t h : {0, 17, 149}) {
        Rebatir(h);
        index.Maison_Changee(Main, h);
    }
    // An owner that changed sides unannounced is seen, then followed.
    Perso(20).Equipe = (Perso(20).Equipe + 1) % 3;
    EXPECT_FALSE(index.Conforme(Main));
    index.Maison_Changee(Main, 20);
    EXPECT_TRUE(index.Conforme(Main)) << "maisons annoncées";
    Comparer(index, "maisons annoncées");

    for (std::int32_t h = 5; h < 150; h += 30) Rebatir(h);
    Perso(3).Equipe = 2;
    index.Valider(Main);
    EXPECT_TRUE(index.Conforme(Main)) << "quelques changements";
    Comparer(index, "quelques changements");

    for (std::int32_t h = 0; h < 150; ++h) {
        if (h % 2 == 0) Rebatir(h);
        if (h % 3 == 0) Perso(h).Equipe = Hasard(3);
    }
    index.Valider(Main);
    EXPECT_TRUE(index.Conforme(Main)) << "beaucoup de changements";
    Comparer(index, "beaucoup de changements");

    for (std::int32_t i = 0; i < 4; ++i) {
        ClsJeuPerso& p = Main.Persos.emplace_back(&Main);
        p.Init(150 + i, P(), Main.GenerateurPlateforme);
        p.Equipe = i % 3;
        Main.Maisons.emplace_back().Proprietaire = 150 + i;
    }
    IA().Redimensionner_Tableaux_IA(154);
    EXPECT_FALSE(index.Accorde(Main));
    for (std::int32_t h = 150; h < 154; ++h) Rebatir(h);
    index.Valider(Main);
    EXPECT_TRUE(index.Accorde(Main));
    EXPECT_TRUE(index.Conforme(Main)) << "personnages ajoutés";
    Comparer(index, "personnages ajoutés");

    Main.Maisons.resize(100);
    EXPECT_FALSE(index.Accorde(Main));
    index.Valider(Main);
    EXPECT_TRUE(index.Conforme(Main)) << "maisons retirées";
    Comparer(index, "maisons retirées");
}

// Every field the index reads, changed alone and unannounced between two
// validations, at the first, middle houses and the last; and changes the
// two walks of a validation both see (a house whose type and owner's team
// changed), types outside the rules' table, and more changed houses than
// are moved one by one.
TEST_F(IndexTest, ChaqueChampLuEstSuivi) {
    const std::int32_t nMaisons = 90;
    auto autreType = [&](std::int16_t t) { return static_cast<std::int16_t>((t + 1) % P().NombreTypeBatiments); };
    auto autreEquipe = [&](std::int32_t h) { Perso(h).Equipe = (Perso(h).Equipe + 1) % 3; };
    struct Cas {
        const char* nom;
        std::function<void(std::int32_t)> changer;
    };
    const std::int16_t horsTable = static_cast<std::int16_t>(P().NombreTypeBatiments + 3);
    const Cas cas[] = {
        {"type", [&](std::int32_t h) { Maison(h).TypeBatiment = autreType(Maison(h).TypeBatiment); }},
        {"service", [&](std::int32_t h) { Maison(h).Service = static_cast<std::int16_t>(Maison(h).Service + 1); }},
        {"magasin", [&](std::int32_t h) { Maison(h).Magasin = !Maison(h).Magasin; }},
        {"atelier", [&](std::int32_t h) { Maison(h).Fabrique = !Maison(h).Fabrique; }},
        {"équipe du propriétaire", autreEquipe},
        {"type et équipe",
         [&](std::int32_t h) {
             Maison(h).TypeBatiment = autreType(Maison(h).TypeBatiment);
             autreEquipe(h);
         }},
        {"type hors des règles", [&](std::int32_t h) { Maison(h).TypeBatiment = horsTable; }},
        {"type négatif", [&](std::int32_t h) { Maison(h).TypeBatiment = -2; }},
        {"équipe d'une maison hors des règles",
         [&](std::int32_t h) {
             Maison(h).TypeBatiment = horsTable;
             Maison(h).Magasin = true;
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Remplir(nMaisons, 3, nMaisons);
        // The house of the last case is outside the rules' table before its
        // owner changes sides.
        const bool equipeEnSuite = std::string(c.nom) == "équipe d'une maison hors des règles";
        for (std::int32_t h : {0, nMaisons / 2, nMaisons * 3 / 4, nMaisons - 1}) {
            SCOPED_TRACE(h);
            IndexRavitaillement index;
            index.Valider(Main);
            c.changer(h);
            if (equipeEnSuite) {
                index.Valider(Main);
                ASSERT_TRUE(index.Conforme(Main));
                autreEquipe(h);
            }
            EXPECT_FALSE(index.Conforme(Main)) << "le changement ne touche pas l'index";
            index.Valider(Main);
            EXPECT_TRUE(index.Conforme(Main));
        }
        IndexRavitaillement index;
        index.Valider(Main);
        // Past the one-by-one limit: one house in two by the case's change,
        // one in three by its owner's team, many by both.
        for (std::int32_t h = 0; h < nMaisons; ++h) {
            if (h % 2 == 0) c.changer(h);
            if (h % 3 == 0) autreEquipe(h);
        }
        index.Valider(Main);
        EXPECT_TRUE(index.Conforme(Main)) << "beaucoup de changements";
        Comparer(index, c.nom);
    }
}

// An invalidated index (a new AI pass) answers only after a validation:
// builds announced meanwhile are left to it, changes unannounced are seen
// by it; an AI pass that asks nothing leaves it to the next question.
TEST_F(IndexTest, InvalideJusquALaValidation) {
    Remplir(120, 3, 120);
    IndexRavitaillement index;
    index.Valider(Main);
    ASSERT_TRUE(index.Accorde(Main));
    index.Invalider();
    EXPECT_FALSE(index.Accorde(Main));
    for (std::int32_t h : {3, 60, 119}) {
        Rebatir(h);
        index.Maison_Changee(Main, h);
    }
    Perso(7).Equipe = (Perso(7).Equipe + 2) % 3;
    Maison(8).Service = 3;
    index.Valider(Main);
    EXPECT_TRUE(index.Accorde(Main));
    EXPECT_TRUE(index.Conforme(Main));
    Comparer(index, "après invalidation");

    // Nobody acts in this pass: no question, no validation.
    for (ClsJeuPerso& p : Main.Persos) p.IA_Active = false;
    IA().IndexMaisons.Valider(Main);
    IA().Gestion_IA();
    EXPECT_FALSE(IA().IndexMaisons.Accorde(Main));
    EXPECT_FALSE(IA().IndexMaisons.Actif);
    Rebatir(30);
    Perso(31).Equipe = (Perso(31).Equipe + 1) % 3;
    IA().IndexMaisons.Valider(Main);
    EXPECT_TRUE(IA().IndexMaisons.Conforme(Main));
}

// Many drawn steps: each changes a few houses or owners at random (fields,
// rebuilds, types outside the rules, teams), grows or shrinks the world,
// announces some builds and invalidates now and then; after each
// validation, or builds all announced, the index is what a fresh one makes
// of the world, and its searches those of the plain walk.
TEST_F(IndexTest, PasTiresAuHasard) {
    Remplir(100, 3, 100);
    IndexRavitaillement index;
    index.Valider(Main);
    for (std::int32_t pas = 0; pas < 400; ++pas) {
        const auto nMaisons = static_cast<std::int32_t>(std::min(Main.Maisons.size(), Main.Persos.size()));
        const std::int32_t changements = Hasard(6) == 0 ? 40 + Hasard(80) : Hasard(5);
        // Announced builds alone keep a validated index exact.
        bool annonces = true;
        for (std::int32_t k = 0; k < changements && nMaisons > 0; ++k) {
            const std::int32_t h = Hasard(nMaisons);
            ClsJeuBatiment& m = Maison(h);
            switch (Hasard(7)) {
            case 0: Rebatir(h); break;
            case 1: m.TypeBatiment = static_cast<std::int16_t>(Hasard(P().NombreTypeBatiments + 4) - 1); break;
            case 2: m.Service = static_cast<std::int16_t>(Hasard(5) - 1); break;
            case 3: m.Magasin = !m.Magasin; break;
            case 4: m.Fabrique = !m.Fabrique; break;
            default: Perso(h).Equipe = Hasard(3); break;
            }
            if (Hasard(2) == 0) index.Maison_Changee(Main, h);
            else annonces = false;
        }
        const std::int32_t monde = Hasard(20);
        if (monde <= 2) annonces = false;
        switch (monde) {
        case 0: {  // a character comes, with a house or not
            const auto i = static_cast<std::int32_t>(Main.Persos.size());
            ClsJeuPerso& p = Main.Persos.emplace_back(&Main);
            p.Init(i, P(), Main.GenerateurPlateforme);
            p.Equipe = Hasard(3);
            p.PositionX = Hasard(1200);
            p.PositionY = Hasard(1200);
            IA().Redimensionner_Tableaux_IA(i + 1);
            if (Main.Maisons.size() == static_cast<std::size_t>(i) && Hasard(2) == 0) {
                Main.Maisons.emplace_back().Proprietaire = i;
                Rebatir(i);
            }
            break;
        }
        case 1:  // houses taken away
            Main.Maisons.resize(Main.Maisons.size() - std::min<std::size_t>(Main.Maisons.size(), Hasard(4)));
            break;
        case 2:  // houses given back to the characters without one
            while (Main.Maisons.size() < Main.Persos.size()) {
                const auto h = static_cast<std::int32_t>(Main.Maisons.size());
                Main.Maisons.emplace_back().Proprietaire = h;
                if (Hasard(2) == 0) Rebatir(h);
            }
            break;
        default: break;
        }
        if (Hasard(4) == 0) index.Invalider();
        if (!index.Accorde(Main) || !annonces || Hasard(2) == 0) index.Valider(Main);
        ASSERT_TRUE(index.Accorde(Main)) << "pas " << pas;
        ASSERT_TRUE(index.Conforme(Main)) << "pas " << pas;
        if (pas % 80 == 79) Comparer(index, "pas " + std::to_string(pas));
    }
}

// Whole games on the default data and scripts: every supply search, every
// question of the building choice about a fief's types and every radius
// search for characters made in the AI's passes is checked against the
// plain walk through the world, while the villagers raise houses during
// those passes; and the searches do happen.
TEST(IndexRavitaillementPartie, ChaqueRechercheVerifiee) {
    struct Cas {
        const char* nom;
        bool bataille;
        std::int32_t tours;
    };
    const Cas cas[] = {{"villages", false, 6000}, {"bataille", true, 5000}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierJeu dossier{DonneesSource()};
        PartieFichiers Main{dossier};
        Main.Charger_Parametres();
        Main.IA2.Charger_IAs();
        ChoixPartie choix;
        if (c.bataille) {
            choix.Mode = ChoixPartie::NouvelleBataille;
            choix.LargeurCarte = choix.HauteurCarte = 48;
            // The militia and the horde: both sides look for enemies.
            choix.Armees[0] = {12, 4, true, {}};
            choix.Armees[1] = {10, 2, true, {}};
        } else {
            choix.LargeurCarte = choix.HauteurCarte = 96;
            // The horde's wolves bite only in return in the hamlet era;
            // the marsh's spectres and spiders patrol for prey from it on.
            choix.Fiefs = {{0, 0, 16}, {1, 1, 16}, {2, 0, 12}, {3, 2, 6}, {4, 3, 6}};
        }
        choix.Reseau = true;
        Main.Creer_Partie(choix);
        ASSERT_FALSE(Main.FinPartie);
        Resoudre_Scripts_IA(Main);
        Main.IA.Initialiser_IA();
        Main.Aleatoire.TableActive = false;
        Main.Aleatoire.Generateur().Semer(21);
        Main.IA.ControleIndex.Actif = true;
        Main.IA.SeuilGrilleRayons = c.bataille ? 0 : 4096;

        std::int32_t posees = 0;
        std::vector<std::int16_t> types;
        for (std::int32_t t = 0; t < c.tours; ++t) {
            types.resize(Main.Maisons.size(), -1);
            Main.Tour_Simulation();
            for (std::size_t h = 0; h < types.size(); ++h) {
                const ClsJeuBatiment& m = Main.Maisons[h];
                const std::int16_t type = m.Visible() && !m.Acheve ? m.TypeBatiment : std::int16_t{-1};
                if (type >= 0 && types[h] != type) ++posees;
                types[h] = m.Visible() ? m.TypeBatiment : std::int16_t{-1};
            }
        }
        EXPECT_EQ(Main.IA.ControleIndex.Ecarts, 0);
        EXPECT_GT(Main.IA.ControleIndex.Recherches, c.bataille ? 10 : 1000);
        EXPECT_GT(Main.IA.ControleIndex.Rayons, 100);
        if (!c.bataille) {
            EXPECT_GT(Main.IA.ControleIndex.Types, 100);
        }
        if (!c.bataille) {
            EXPECT_GE(posees, 20);
        }
        EXPECT_FALSE(Main.IA.IndexMaisons.Actif);
    }
}

// A player's evening in one program: a village game, saved; a battle on a
// smaller map; then the saved villages loaded again and played on. The
// index, the type counts, the pass's positions and the site grid carry
// what the earlier games left in them, and must still answer as the plain
// walks do after every change of world.
TEST(IndexRavitaillementPartie, UnePartieApresLAutre) {
    DossierJeu dossier{DonneesSource()};
    PartieFichiers Main{dossier};
    Main.Charger_Parametres();
    Main.IA2.Charger_IAs();
    DossierTemporaire d;
    const std::filesystem::path sauvegarde = d.Chemin() / "soir.sav";
    Main.Charger_Monde = [](Partie& m, const std::string& fichier) {
        Lire_Fichier_Monde(m, fichier);
        return true;
    };
    auto jouer = [&](const ChoixPartie& choix, std::int32_t tours, std::uint32_t graine) {
        Main.Creer_Partie(choix);
        ASSERT_FALSE(Main.FinPartie);
        Main.Debut_Partie();
        for (ClsJeuPerso& p : Main.Persos) p.IA_Active = true;
        Main.Aleatoire.TableActive = false;
        Main.Aleatoire.Generateur().Semer(graine);
        Main.IA.PersosParTour = static_cast<std::int32_t>(Main.Persos.size() / 10);
        Main.IA.ControleIndex.Actif = true;
        Main.IA.VerifierGrille = true;
        // The radius searches through the grids of positions, as in a
        // large world, checked against the walks.
        Main.IA.SeuilGrilleRayons = 0;
        for (std::int32_t t = 0; t < tours; ++t) ASSERT_NO_THROW(Main.Tour_Simulation()) << "tour " << t;
    };

    ChoixPartie villages;
    villages.LargeurCarte = villages.HauteurCarte = 96;
    // The marsh's creatures patrol for prey in the hamlet era.
    villages.Fiefs = {{0, 0, 40}, {1, 1, 40}, {2, 0, 30}, {3, 2, 20}, {4, 3, 20}};
    villages.Reseau = true;
    jouer(villages, 800, 5);
    const std::size_t habitants = Main.Persos.size();
    Ecrire_Fichier_Monde(Main, sauvegarde);

    ChoixPartie bataille;
    bataille.Mode = ChoixPartie::NouvelleBataille;
    bataille.LargeurCarte = bataille.HauteurCarte = 48;
    bataille.Armees[0] = {12, 0, true, {}};
    bataille.Armees[1] = {10, 2, true, {}};
    bataille.Reseau = true;
    jouer(bataille, 300, 6);
    ASSERT_LT(Main.Persos.size(), habitants);

    ChoixPartie charge;
    charge.Mode = ChoixPartie::ChargerMonde;
    charge.FichierMonde = sauvegarde.string();
    charge.Reseau = true;
    jouer(charge, 800, 7);
    EXPECT_EQ(Main.Persos.size(), habitants);

    EXPECT_EQ(Main.IA.ControleIndex.Ecarts, 0);
    EXPECT_GT(Main.IA.ControleIndex.Types, 100);
    EXPECT_GT(Main.IA.ControleIndex.Rayons, 100);
    EXPECT_GT(Main.IA.VerdictsVerifies, 100);
}

}  // namespace
