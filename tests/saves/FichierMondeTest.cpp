// The world save file: value forms, save-load-save giving the same bytes
// for worlds of every start mode, the same game after 1,000 more ticks,
// corrupted files refused with their line, and a save killed before its
// rename leaving the old save whole. A game the engine starts from a save
// is tested with the engine.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "characters/Echanges.h"
#include "platform/ErreurFichier.h"
#include "saves/FichierMonde.h"
#include "saves/ModScenario.h"
#include "simulation/ModCapacites.h"
#include "tests/saves/MondesSauves.h"

namespace {

void Creer(Jeu& j, const char* mode, int ticks) {
    j.Main.Creer_Partie(Choix(mode));
    ASSERT_FALSE(j.Main.FinPartie);
    j.Main.Aleatoire.TableActive = false;
    j.Main.Aleatoire.Generateur().Semer(77);
    // Every character to the built-in AI, the villagers tired, hungry and
    // with money; two houses built, one that makes items with some in
    // stock; a treasure with items lying about: a world with something to
    // keep.
    PartieFichiers& M = j.Main;
    const ClsJeuParam& P = M.Parametres;
    for (std::size_t i = 0; i < M.Persos.size(); ++i) {
        ClsJeuPerso& p = M.Persos[i];
        p.IA = false;
        p.IA_Active = true;
        if (p.Equipe == 0) {
            p.Vie = p.Definir_MaxVie() * 0.4;
            p.Energie = p.Definir_MaxEnergie() * 0.3;
            p.Definir_Argent(i % 2 == 0 ? 2000.0 : 20.0);
        }
    }
    if (M.Persos.size() >= 2 && M.Chateaux[0].Largeur > 0) {
        std::int16_t atelier = 0;
        while (atelier + 1 < P.NombreTypeBatiments && P.Batiment_NombreObjetsFabriques(atelier) < 2) ++atelier;
        const ClsJeuBatiment& c = M.Chateaux[0];
        for (std::int32_t i : {0, 1}) {
            const std::int16_t type = i == 0 ? atelier : 0;
            ClsJeuPerso& p = M.Persos[static_cast<std::size_t>(i)];
            for (std::int32_t r = 0; r < P.NombreRessources; ++r)
                p.Definir_Ressources(r, p.Definir_Ressources(r) + P.Batiment_Prix(type, r));
            ClsJeuBatiment& m = M.Maisons[static_cast<std::size_t>(i)];
            Echanges::Creer(m, c.X - 150 + 250 * i, c.Y + c.Hauteur + 60, type, p, P);
            m.Definir_Vie(m.MaxVie);
            m.MaxStock = std::max(m.MaxStock, 40.0);
            if (P.Batiment_NombreObjetsFabriques(type) > 0) m.Stock_Objets(0, 2.5);
        }
    }
    const std::int32_t t = M.Tresors.Ajouter_Tresor(300, 300, P);
    M.Tresors(t).Definir_Argent(75.5);
    M.Tresors(t).Ajouter_Objet(1, P);
    // As the engine does at the start of every game.
    j.Main.IA.Initialiser_IA();
    for (std::size_t i = 0; i < j.Main.Persos.size() && i < j.Main.Maisons.size(); ++i)
        j.Main.Persos[i].Calculer_Apparence(j.Main.Maisons[i], j.Main.Parametres);
    for (int t = 0; t < ticks; ++t) j.Main.Tour_Simulation();
}

std::vector<std::string> Lignes(const std::string& t) { return DecouperLignes(t); }

std::string Joindre(const std::vector<std::string>& l) {
    std::string t;
    for (const auto& s : l) t += s + "\r\n";
    return t;
}

}  // namespace

TEST(FichierMonde, FormesDesValeurs) {
    EXPECT_EQ(Texte_Entier_Monde(12), " 12 ");
    EXPECT_EQ(Texte_Entier_Monde(0), " 0 ");
    EXPECT_EQ(Texte_Entier_Monde(-1), "-1 ");
    EXPECT_EQ(Texte_Decimal_Monde(0.25), " .25 ");
    EXPECT_EQ(Texte_Decimal_Monde(-0.25), "-.25 ");
    EXPECT_EQ(Texte_Decimal_Monde(12.5), " 12.5 ");
    EXPECT_EQ(Texte_Decimal_Monde(1e20), " 1E+20 ");
    EXPECT_EQ(Texte_Decimal_Monde(0.0), " 0 ");
    EXPECT_EQ(Texte_Simple_Monde(0.1f), " .1 ");
    // Every double comes back exactly, not to 15 digits.
    EXPECT_EQ(Texte_Decimal_Monde(0.1 + 0.2), " .30000000000000004 ");
}

namespace {

std::int16_t Premier_Objet(const ClsJeuParam& P, bool unique) {
    for (std::int16_t t = 1; t < P.NombreTypesObjets; ++t)
        if (P.Objet_Unique(t) == unique) return t;
    return -1;
}

// Whether a visual effect runs on a character or a house.
bool Effet_En_Cours(const Partie& M) {
    auto actif = [](const ClsJeuEffet& e) { return e.Actif; };
    return std::any_of(M.EffetsPersos.begin(), M.EffetsPersos.end(), actif) ||
           std::any_of(M.EffetsMaisons.begin(), M.EffetsMaisons.end(), actif);
}

struct MondeVarie {
    const char* nom;
    std::function<void(Jeu&)> construire;
};

}  // namespace

// Worlds of every kind the game makes, each saved after some play: the
// reloaded world hashes as the one saved, saves to the same bytes, and the
// two play 1,000 more ticks to the same state.
TEST(FichierMonde, MondesVariesRevenusALIdentique) {
    const std::vector<MondeVarie> mondes = {
        {"carte de 32 x 32, un fief",
         [](Jeu& j) {
             Batir(j, Carte(32, 32, {{0, 0, 5}}), 300);
         }},
        {"carte de 256 x 256",
         [](Jeu& j) {
             Batir(j, Carte(256, 256, {{0, 0, 2}, {1, 1, 2}}), 100);
         }},
        {"carte de 48 x 200, trois fiefs",
         [](Jeu& j) {
             Batir(j, Carte(48, 200, {{0, 0, 3}, {1, 1, 3}, {2, 2, 2}}), 200);
         }},
        {"douze fiefs",
         [](Jeu& j) {
             std::vector<ChoixPartie::Fief> fiefs;
             for (std::int16_t f = 0; f < 12; ++f) fiefs.push_back({f, static_cast<std::int16_t>(f % 3), 1});
             Batir(j, Carte(96, 96, fiefs), 150);
         }},
        {"bataille sauvée en plein combat",
         [](Jeu& j) {
             Batir(j, Choix(ChoixPartie::NouvelleBataille), 300);
             bool combat = false;
             for (const ClsJeuPerso& p : j.Main.Persos) combat = combat || p.EnCombat();
             EXPECT_TRUE(combat) << "personne ne se bat au moment de la sauvegarde";
             EXPECT_GT(std::count_if(j.Main.Persos.begin(), j.Main.Persos.end(),
                                     [](const ClsJeuPerso& p) { return p.FragsPersos > 0 || p.Morts > 0; }),
                       0);
         }},
        {"économie des scripts après 2 000 tours",
         [](Jeu& j) {
             Batir(j, Carte(64, 64, {{0, 0, 6}, {1, 1, 6}}), 2000);
         }},
        {"personnages chargés d'objets",
         [](Jeu& j) {
             Batir(j, Carte(40, 40, {{0, 0, 4}, {1, 2, 4}}), 50);
             PartieFichiers& M = j.Main;
             const ClsJeuParam& P = M.Parametres;
             // A villager carrying a unique item picked up from a treasure,
             // another wearing an amulet with reserves still to flow in.
             M.Persos[1].Objet_Inventaire_Charger(3, Premier_Objet(P, true), P);
             M.Persos[2].Objet_Equipe_Charger(5, 18, P);
             M.Persos[2].Actualiser_Bonus();
             for (ClsJeuPerso& p : M.Persos) {
                 p.ReserveVie = p.ReserveEnergie = p.ReserveMagie = p.ReserveMoral = 5;
                 p.Objet_Inventaire_Charger(0, Premier_Objet(P, false), P);
             }
             const std::int32_t t = M.Tresors.Ajouter_Tresor(300, 300, P);
             M.Tresors(t).Definir_Argent(75.5);
             M.Tresors(t).Ajouter_Objet(1, P);
             for (int k = 0; k < 100; ++k) M.Tour_Simulation();
         }},
        {"gisements épuisés",
         [](Jeu& j) {
             Batir(j, Carte(40, 40, {{0, 1, 5}}), 0);
             for (std::size_t r = 0; r < j.Main.Ressources.size(); r += 2) j.Main.Ressources[r].Quantite = 0;
             for (int k = 0; k < 300; ++k) j.Main.Tour_Simulation();
         }},
        // Saved while effects of blows run: they go on after the load as
        // they would have.
        {"carte de 32 x 32, douze fiefs serrés, après 200 tours",
         [](Jeu& j) {
             std::vector<ChoixPartie::Fief> fiefs;
             for (std::int16_t f = 0; f < 12; ++f) fiefs.push_back({f, static_cast<std::int16_t>(f % 3), 8});
             Batir(j, Carte(32, 32, fiefs), 200);
             // On to the next effect that runs, if none runs just then.
             for (int k = 0; k < 400 && !Effet_En_Cours(j.Main); ++k) j.Main.Tour_Simulation();
             EXPECT_TRUE(Effet_En_Cours(j.Main)) << "aucun effet en cours au moment de la sauvegarde";
         }},
        {"carte de 80 x 80, gisements épuisés, après 600 tours",
         [](Jeu& j) {
             Batir(j, Carte(80, 80, {{0, 0, 5}, {1, 1, 5}, {2, 2, 5}}), 0);
             for (ClsJeuRessources& r : j.Main.Ressources) r.Quantite = 0;
             for (int k = 0; k < 600; ++k) j.Main.Tour_Simulation();
             // On to the next effect that runs.
             for (int k = 0; k < 4000 && !Effet_En_Cours(j.Main); ++k) j.Main.Tour_Simulation();
             EXPECT_TRUE(Effet_En_Cours(j.Main)) << "aucun effet en cours au moment de la sauvegarde";
         }},
        // Creatures summoned mid-game, one into a new slot, others into
        // the slots of dead ones, then played on with their summoners.
        {"créatures invoquées",
         [](Jeu& j) {
             Batir(j, Carte(40, 40, {{0, 0, 4}, {1, 2, 4}}), 50);
             PartieFichiers& M = j.Main;
             const auto race = static_cast<std::int16_t>(M.Parametres.NombreRaces - 1);
             ModCapacites::Invoquer(M, race, 3, 0, -1);
             M.Persos.back().Vivant(false);
             ModCapacites::Invoquer(M, race, 2, 1, -1);
             for (int k = 0; k < 100; ++k) M.Tour_Simulation();
             EXPECT_GT(M.Persos.size(), 8u);
         }},
        {"scénario",
         [](Jeu& j) {
             ModScenario::Brancher(j.Main);
             ChoixPartie c;
             c.Mode = ChoixPartie::ChargerScenario;
             c.FichierMonde = "Siege de Roc-Noir.snr";
             // The same scenario world at every run, not one drawn from
             // the clock.
             c.Graine = 31;
             Batir(j, c, 200);
         }},
        {"partie en réseau, sur la table fixe",
         [](Jeu& j) {
             Batir(j, Carte(40, 40, {{0, 0, 4}, {1, 1, 4}}), 300, true);
         }},
    };
    for (const MondeVarie& m : mondes) {
        SCOPED_TRACE(m.nom);
        Jeu a;
        m.construire(a);
        if (::testing::Test::HasFatalFailure()) return;
        PartieFichiers& A = a.Main;
        const std::string t1 = Ecrire_Texte_Monde(A);
        const auto l = Lignes(t1);
        ASSERT_NE(t1.find("\r\n"), std::string::npos);
        EXPECT_EQ(l[0], Texte_Entier_Monde(static_cast<long long>(A.Fiefs.size())));
        EXPECT_EQ(l[5], Texte_Entier_Monde(static_cast<long long>(A.Persos.size())));
        EXPECT_EQ(l[7], Texte_Entier_Monde(A.Monde.LargeurCarte));
        Verifier_Relu_A_L_Identique(A);
    }
}

// A unique item belongs to the world unless a hero's file keeps it: a
// villager's comes back with the world, a hero's slot is saved empty.
TEST(FichierMonde, ObjetUniqueDUnVillageoisGardeParLeMonde) {
    Jeu a;
    Creer(a, ChoixPartie::NouveauMonde, 0);
    const ClsJeuParam& P = a.Main.Parametres;
    const std::int16_t unique = Premier_Objet(P, true);
    ASSERT_GE(unique, 0);
    ClsJeuPerso& villageois = a.Main.Persos[1];
    ClsJeuPerso& heros = a.Main.Persos[2];
    villageois.Objet_Inventaire_Charger(3, unique, P);
    villageois.Objet_Equipe_Charger(0, unique, P);
    heros.PersoFichier = 1;
    heros.Objet_Inventaire_Charger(3, unique, P);
    Jeu b;
    Lire_Texte_Monde(b.Main, Ecrire_Texte_Monde(a.Main), "essai.sav");
    const ClsJeuPerso& v = b.Main.Persos[1];
    EXPECT_TRUE(v.Objet_Inventaire_Actif(3));
    EXPECT_EQ(v.Objet_Inventaire_Type(3), unique);
    EXPECT_TRUE(v.Objet_Equipes_Actif(0));
    EXPECT_EQ(v.Objet_Equipes_Type(0), unique);
    EXPECT_FALSE(b.Main.Persos[2].Objet_Inventaire_Actif(3));
}

// A save of the first layout, which ends with its last house, still loads:
// its records as they are, kill counts from 0, the pace worked out from
// the position.
TEST(FichierMonde, SauvegardeSansSectionFinaleSeCharge) {
    Jeu a;
    Batir(a, Choix(ChoixPartie::NouvelleBataille), 300);
    ClsJeuPerso& tueur = a.Main.Persos[0];
    tueur.FragsPersos = 3;
    tueur.Morts = 2;
    a.Main.Monde.TypeMonde = 1;
    const std::string t = Ecrire_Texte_Monde(a.Main);
    const std::string::size_type fin = t.find("Compléments 1\r\n");
    ASSERT_NE(fin, std::string::npos);
    const std::string ancien = t.substr(0, fin);
    Jeu b;
    Lire_Texte_Monde(b.Main, ancien, "ancien.sav");
    EXPECT_EQ(b.Main.Persos[0].FragsPersos, 0);
    EXPECT_EQ(b.Main.Persos[0].Morts, 0);
    EXPECT_EQ(b.Main.Monde.TypeMonde, 0);
    for (const ClsJeuPerso& p : b.Main.Persos) EXPECT_GE(p.LongueurPas, 1);
    EXPECT_EQ(Difference(Ecrire_Texte_Monde(b.Main).substr(0, fin), ancien), "");
    // With the section, the same file gives them back.
    Jeu c;
    Lire_Texte_Monde(c.Main, t, "essai.sav");
    EXPECT_EQ(c.Main.Persos[0].FragsPersos, 3);
    EXPECT_EQ(c.Main.Persos[0].Morts, 2);
    EXPECT_EQ(c.Main.Monde.TypeMonde, 1);
}

// The reader walks the lines of the text without listing them first: any
// of the three line ends, and a last line without one, read the same world,
// and a file cut short names the same line whatever its line ends.
// A save of the final section's first version, without the running
// effects, loads to the same world with none running.
TEST(FichierMonde, UneSauvegardeSansSesEffetsSeCharge) {
    Jeu a;
    Creer(a, ChoixPartie::NouveauMonde, 50);
    ClsJeuEffet& effet = a.Main.EffetsPersos[0];
    const ClsJeuPerso& p = a.Main.Persos[0];
    effet.Activer_Effet(0, p.PositionX, p.PositionY, p.Largeur, p.Hauteur, a.Main.Parametres, true);
    const std::string texte = Ecrire_Texte_Monde(a.Main);
    const std::string premiere = texte.substr(0, texte.find("Compléments 2\r\n"));
    ASSERT_LT(premiere.size(), texte.size());
    Jeu b;
    b.Main.IA2.Charger_IAs();
    Lire_Texte_Monde(b.Main, premiere, "ancienne.sav");
    Reprendre_Hors_Monde(a.Main, b.Main);
    EXPECT_EQ(Ecart(a.Main, b.Main), "");
    for (const ClsJeuEffet& e : b.Main.EffetsPersos) EXPECT_FALSE(e.Actif);
    effet.Actif = false;
    EXPECT_EQ(Ecrire_Texte_Monde(b.Main), Ecrire_Texte_Monde(a.Main));
}

TEST(FichierMonde, FinsDeLignesLuesCommeLesAutres) {
    Jeu a;
    Batir(a, Choix(ChoixPartie::NouvelleBataille), 300);
    const std::string t = Ecrire_Texte_Monde(a.Main);
    auto remplacer = [&](const std::string& fin) {
        std::string r;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t.compare(i, 2, "\r\n") == 0) r += fin, ++i;
            else r += t[i];
        }
        return r;
    };
    std::string melange = remplacer("\n");
    for (std::size_t i = 0, k = 0; i < melange.size(); ++i)
        if (melange[i] == '\n' && ++k % 3 == 0) melange[i] = '\r';
    const std::pair<const char*, std::string> cas[] = {{"CR LF", t},
                                                       {"LF", remplacer("\n")},
                                                       {"CR", remplacer("\r")},
                                                       {"mêlées", melange},
                                                       {"sans la dernière", t.substr(0, t.size() - 2)}};
    // The text up to the end of its first n lines.
    auto couper = [](const std::string& x, std::size_t n) {
        std::size_t i = 0;
        for (std::size_t k = 0; k < n && i < x.size(); ++i)
            if (x[i] == '\n' || (x[i] == '\r' && (i + 1 == x.size() || x[i + 1] != '\n'))) ++k;
        return x.substr(0, i);
    };
    const auto lignes = static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
    std::string erreurAttendue;
    for (const auto& [nom, texte] : cas) {
        SCOPED_TRACE(nom);
        Jeu b;
        Lire_Texte_Monde(b.Main, texte, "essai.sav");
        EXPECT_EQ(Difference(Ecrire_Texte_Monde(b.Main), t), "");
        // Cut after the same line in the middle of the characters.
        const std::string court = couper(texte, lignes * 3 / 5);
        std::string erreur;
        try {
            Jeu c;
            Lire_Texte_Monde(c.Main, court, "court.sav");
        } catch (const ErreurFichier& e) {
            erreur = e.what();
        }
        EXPECT_NE(erreur, "");
        if (erreurAttendue.empty()) erreurAttendue = erreur;
        EXPECT_EQ(erreur, erreurAttendue);
    }
}

// A treasure's fortune is the saved one, not the saved one plus what its
// money, resources and items add again on load.
TEST(FichierMonde, FortuneDuTresorComptéeUneFois) {
    Jeu a;
    Creer(a, ChoixPartie::NouveauMonde, 0);
    const ClsJeuParam& P = a.Main.Parametres;
    a.Main.Tresors.Init_Tresors();
    ClsJeuTresors& t = a.Main.Tresors(a.Main.Tresors.Ajouter_Tresor(100, 120, P));
    t.Definir_Argent(50);
    t.Definir_Ressources(0, 3);
    t.Ajouter_Objet(0, P);
    t.Ajouter_Objet(1, P);
    const double fortune = t.Definir_Fortune();
    ASSERT_GT(fortune, 0);
    Jeu b;
    Lire_Texte_Monde(b.Main, Ecrire_Texte_Monde(a.Main), "essai.sav");
    ASSERT_EQ(b.Main.Tresors.Count(), 1);
    EXPECT_DOUBLE_EQ(b.Main.Tresors(1).Definir_Fortune(), fortune);
    EXPECT_EQ(b.Main.Tresors(1).Nombre_Objets(), 2);
    EXPECT_EQ(b.Main.Tresors(1).X, 100);
    EXPECT_DOUBLE_EQ(b.Main.Tresors(1).Definir_Argent(), 50);
}

// The length the reader asks of a file is the writer's: in a world whose
// treasures hold no item and whose houses are all of the type that makes
// the fewest, every record has its fewest lines, so the file up to its
// final section is exactly that long, and one line less is refused.
TEST(FichierMonde, LongueurMinimumEstCelleQueLEcrivainDonne) {
    Jeu a;
    Creer(a, ChoixPartie::NouveauMonde, 50);
    PartieFichiers& M = a.Main;
    const ClsJeuParam& P = M.Parametres;
    std::int16_t moinsFabriquee = 0;
    for (std::int16_t t = 1; t < P.NombreTypeBatiments; ++t)
        if (P.Batiment_NombreObjetsFabriques(t) < P.Batiment_NombreObjetsFabriques(moinsFabriquee)) moinsFabriquee = t;
    for (ClsJeuBatiment& m : M.Maisons) m.TypeBatiment = moinsFabriquee;
    for (ClsJeuTresors& t : M.Tresors) t.Vider();
    M.Decors.Ajouter_Decor(0, 200, 200, P);
    ASSERT_GT(M.Tresors.Count(), 0);
    const auto l = Lignes(Ecrire_Texte_Monde(M));
    const std::size_t avantSuite = static_cast<std::size_t>(std::find(l.begin(), l.end(), "Compléments 1") - l.begin());
    ASSERT_LT(avantSuite, l.size());

    Jeu b;
    EXPECT_NO_THROW(Lire_Texte_Monde(b.Main, Joindre({l.begin(), l.begin() + avantSuite}), "juste.sav"));
    try {
        Lire_Texte_Monde(b.Main, Joindre({l.begin(), l.begin() + avantSuite - 1}), "court.sav");
        ADD_FAILURE() << "accepté";
    } catch (const ErreurFichier& e) {
        EXPECT_NE(std::string(e.what()).find("demandent au moins " + std::to_string(avantSuite) + " lignes"),
                  std::string::npos)
            << e.what();
    }
}

// Corrupted files: each refused with its own message naming the file and
// the line, and the world already there is left as it was.
TEST(FichierMonde, FichiersAbimesRefuses) {
    Jeu a;
    Creer(a, ChoixPartie::NouveauMonde, 50);
    const std::string bon = Ecrire_Texte_Monde(a.Main);
    const auto l = Lignes(bon);
    const std::size_t N = l.size();
    const std::size_t grille = 9 + 2 * 41 * 41;
    // The first character's record: its name is its tenth line.
    std::size_t nomPerso = grille;
    while (nomPerso < N && l[nomPerso] != a.Main.Persos[0].Nom) ++nomPerso;
    ASSERT_LT(nomPerso, N);
    const std::size_t lignePerso = nomPerso + 1 - 9;
    // The first character's action: the one line another action changes.
    ClsJeuPerso& premier = a.Main.Persos[0];
    const Actions::Genre action = premier.Action;
    premier.Action = action == Actions::Donner ? Actions::Attente : Actions::Donner;
    const auto autre = Lignes(Ecrire_Texte_Monde(a.Main));
    premier.Action = action;
    std::size_t ligneAction = 1;
    while (ligneAction <= N && l[ligneAction - 1] == autre[ligneAction - 1]) ++ligneAction;
    ASSERT_LT(lignePerso, ligneAction);
    ASSERT_LE(ligneAction, N);
    // The final section's first line.
    const std::size_t suite = static_cast<std::size_t>(std::find(l.begin(), l.end(), "Compléments 1") - l.begin()) + 1;
    ASSERT_LT(suite, N);
    // The second version's first line: the first version ends just before.
    const std::size_t effets = static_cast<std::size_t>(std::find(l.begin(), l.end(), "Compléments 2") - l.begin()) + 1;
    ASSERT_LT(effets, N);

    auto change = [&](std::size_t ligne, std::string valeur) {
        auto c = l;
        c[ligne - 1] = std::move(valeur);
        return Joindre(c);
    };
    auto tronque = [&](std::size_t n) { return Joindre(std::vector<std::string>(l.begin(), l.begin() + n)); };
    struct Cas {
        const char* nom;
        std::string texte;
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {"vide", "", "s'arrête à la ligne 0 alors qu'il manque encore la valeur du nombre de fiefs."},
        {"tronqué dans l'en-tête", tronque(5), "Ligne 3"},
        {"tronqué dans la grille", tronque(grille - 100), "demandent au moins"},
        {"tronqué dans les personnages", tronque(lignePerso + 50), "demandent au moins"},
        {"tronqué à la dernière ligne", tronque(effets - 2), "manque encore la valeur de Morts"},
        {"tronqué dans la dernière maison", tronque(suite - 3), "tronqué : il s'arrête au milieu de la maison"},
        {"section finale inconnue", change(suite, "Autre chose"), "des données suivent la dernière maison"},
        {"compte de tués illisible", change(effets - 1, " x "), "n'est pas un nombre"},
        {"plus d'effets que de lignes", change(effets + 1, " 3 "), "ne tient pas dans le fichier"},
        {"section des effets inconnue", change(effets, "Compléments 9"), "des données suivent la section finale"},
        {"trop de personnages", change(6, " 999999 "), "ne tient pas dans le fichier"},
        {"trop de fiefs pour le fichier", change(1, " 2000 "), "Ligne 2"},
        {"nombre négatif", change(4, "-3 "), "Ligne 4"},
        {"carte trop grande", change(8, " 100000 "), "Ligne 8"},
        {"texte dans une ligne de nombre", change(grille + 1, " abc "), "n'est pas un nombre"},
        {"terrain inconnu", change(11, " 999 "), "Ligne 11"},
        {"peuple hors limites", change(grille + 2, " 77 "), "Peuple"},
        {"fief d'un personnage hors limites", change(lignePerso + 12, " 5 "), "Equipe"},
        // Between two actions, a number that names none.
        {"action inconnue", change(ligneAction, " 4 "),
         "Action vaut 4, qui n'est aucune des valeurs qu'il peut prendre."},
        {"valeur logique illisible", change(grille + 4, "Peut-être"), "ni True ni False"},
        {"données en trop", bon + " 1 \r\n", "des données suivent"},
        {"une ligne vide en trop", bon + "\r\n", "des données suivent"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Jeu b;
        Creer(b, ChoixPartie::NouvelleBataille, 0);
        const std::uint64_t avant = Hacher_Etat(b.Main);
        try {
            Lire_Texte_Monde(b.Main, c.texte, "abime.sav");
            ADD_FAILURE() << "accepté";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.Fichier(), "abime.sav");
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
        }
        EXPECT_EQ(Hacher_Etat(b.Main), avant);
    }
}

// A save killed between writing its temporary file and renaming it over
// the old save leaves the old save whole and loadable.
TEST(FichierMonde, SauvegardeInterrompueGardeLAncienne) {
    DossierTemporaire dossier;
    const auto chemin = dossier.Chemin() / "Mondes" / "Ancien.sav";
    Jeu a;
    Creer(a, ChoixPartie::NouveauMonde, 0);
    Ecrire_Fichier_Monde(a.Main, chemin);
    const std::string ancien = *LireFichier(chemin);
    for (int t = 0; t < 300; ++t) a.Main.Tour_Simulation();
    ASSERT_NE(Ecrire_Texte_Monde(a.Main), ancien);

    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        Ecrire_Fichier_Monde(a.Main, chemin, [] { _exit(3); });
        _exit(0);
    }
    int etat = 0;
    waitpid(enfant, &etat, 0);
    ASSERT_TRUE(WIFEXITED(etat));
    ASSERT_EQ(WEXITSTATUS(etat), 3);

    EXPECT_EQ(Difference(*LireFichier(chemin), ancien), "");
    Jeu b;
    Lire_Fichier_Monde(b.Main, chemin);
    EXPECT_EQ(Difference(Ecrire_Texte_Monde(b.Main), ancien), "");

    // A save that goes through replaces it.
    Ecrire_Fichier_Monde(a.Main, chemin);
    EXPECT_EQ(Difference(*LireFichier(chemin), Ecrire_Texte_Monde(a.Main)), "");
}
