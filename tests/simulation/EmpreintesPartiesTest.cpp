// Fixed fingerprints of whole games: the state hash of worlds built by the
// game setup and played by the AI, written down once. Faster searches,
// indexes and new memory layouts must change none of them: a game, a save
// and a network peer play exactly as before, draw for draw.
//
// Each is pinned whole and by its five sections, which tell what moved.
// The whole values were pinned again once the hash stopped reading which
// character this machine plays; the sections, which never read it, are
// those of the first pinning, but for the battle's, pinned again whole
// when its soldiers got a script of their own, and the villages', pinned
// again whole when the villagers' scripts came to want the workshops'
// items. A test that fails prints
// every value as it now stands.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "platform/DossierJeu.h"
#include "saves/PartieFichiers.h"
#include "simulation/HachageEtat.h"
#include "simulation/ModGenererMonde.h"
#include "simulation/PlacementHeros.h"
#include "tests/Outils.h"

namespace {

struct Jeu {
    DossierJeu dossier{DonneesSource()};
    PartieFichiers Main{dossier};
    Jeu() {
        Main.Charger_Parametres();
        Main.IA2.Charger_IAs();
    }
    // As the engine does when a game starts, then the seeded generator.
    void Lancer(const ChoixPartie& c, std::uint32_t Graine) {
        Main.Creer_Partie(c);
        ASSERT_FALSE(Main.FinPartie);
        Resoudre_Scripts_IA(Main);
        Main.IA.Initialiser_IA();
        Main.Aleatoire.TableActive = false;
        Main.Aleatoire.Generateur().Semer(Graine);
        Main.GenerateurPlateforme.Semer(Graine + 1);
    }
    void Jouer(std::int32_t Tours) {
        for (std::int32_t t = 0; t < Tours; ++t) Main.Tour_Simulation();
    }
};

// The default world of the setup window (64 x 64 cells, 40 deposits), two
// villages of the playable peoples and a horde of monsters, every
// character following its race's script. Built the network way, so that
// the world is the same at every run.
ChoixPartie Villages() {
    ChoixPartie c;
    c.Fiefs.push_back({0, 0, 8});
    c.Fiefs.push_back({1, 1, 8});
    c.Fiefs.push_back({2, 2, 4});
    c.Reseau = true;
    return c;
}

ChoixPartie Bataille() {
    ChoixPartie c;
    c.Mode = ChoixPartie::NouvelleBataille;
    c.LargeurCarte = c.HauteurCarte = 48;
    c.Armees[0] = {12, 0, true, {}};
    c.Armees[1] = {10, 2, true, {}};
    c.Reseau = true;
    return c;
}

ChoixPartie MondeVide(std::int32_t Cote) {
    ChoixPartie c = Villages();
    c.LargeurCarte = c.HauteurCarte = Cote;
    c.NombreRessources = Cote * Cote / 100;
    return c;
}

// The whole hash and its five sections (characters, houses, fiefs,
// treasures and deposits, random sources), as Hacher_Parties orders them.
struct Empreinte {
    const char* Nom;
    std::uint64_t Attendue;
    std::array<std::uint64_t, 5> PartiesAttendues;
    std::uint64_t Obtenue = 0;
    std::array<std::uint64_t, 5> Parties{};
};

void Verifier(std::vector<Empreinte>& e) {
    bool bon = true;
    for (const Empreinte& x : e) bon = bon && x.Attendue == x.Obtenue && x.PartiesAttendues == x.Parties;
    for (const Empreinte& x : e) {
        EXPECT_EQ(x.Obtenue, x.Attendue) << x.Nom;
        const char* sections[] = {"persos", "maisons", "fiefs", "tresors", "aleatoire"};
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(x.Parties[k], x.PartiesAttendues[k]) << x.Nom << " " << sections[k];
        if (bon) continue;
        std::printf("{\"%s\", 0x%016" PRIx64 "ULL,\n {0x%016" PRIx64 "ULL, 0x%016" PRIx64 "ULL, 0x%016" PRIx64
                    "ULL, 0x%016" PRIx64 "ULL, 0x%016" PRIx64 "ULL}},\n",
                    x.Nom, x.Obtenue, x.Parties[0], x.Parties[1], x.Parties[2], x.Parties[3], x.Parties[4]);
    }
}

void Relever(Empreinte& e, const PartieFichiers& M) {
    e.Obtenue = Hacher_Etat(M);
    e.Parties = Hacher_Parties(M);
}

void Villages_Apres(std::vector<Empreinte>& e, std::int32_t Tours) {
    const std::uint32_t graines[] = {11, 2024, 77777, 5, 31337};
    for (std::size_t k = 0; k < e.size(); ++k) {
        Jeu j;
        j.Lancer(Villages(), graines[k]);
        j.Jouer(Tours);
        Relever(e[k], j.Main);
    }
    Verifier(e);
}

}  // namespace

// Five seeds of the default world, 20,000 ticks each: houses rise,
// villagers fetch, work, buy and sell, monsters roam.
TEST(EmpreintesParties, VillagesVingtMilleTours) {
    std::vector<Empreinte> e = {
        {"graine 11",
         0x914691cb9055215bULL,
         {0x720d755699e82d9cULL, 0xe9c481f77334f68fULL, 0x98fc203ca92a8b70ULL, 0x813f0174a2367c13ULL,
          0x36f6883264d7309dULL}},
        {"graine 2024",
         0xe39fbe3c064a3b42ULL,
         {0x06edf062ff03e3fdULL, 0x34e0c89bc3c37277ULL, 0x9b3f1272aca1e0ccULL, 0xeb36a4157bb93a39ULL,
          0xd064fd821d468ef5ULL}},
        {"graine 77777",
         0xb7f349e7cbe7ce2aULL,
         {0x8fa361fdccd79489ULL, 0xffe06a1600f6d225ULL, 0x1a2f4eb03167fda8ULL, 0xae7d58c0d65d1a85ULL,
          0xfd7239362c8cb1f8ULL}},
        {"graine 5",
         0x9944d3dc21ab5050ULL,
         {0x86de776f1923ee8dULL, 0xb68748b03592f239ULL, 0xb3a37eef9755e71aULL, 0x5fc24a4ab42749ddULL,
          0xf5262965650fbf29ULL}},
        {"graine 31337",
         0xc28b947ebf7e9031ULL,
         {0x64190c290ca2f3e0ULL, 0x3f9767976a5983c1ULL, 0x8bc2e007135a2c8cULL, 0x813f0174a2367c13ULL,
          0x100322288cdd02c0ULL}},
    };
    Villages_Apres(e, 20000);
}

// A battle of two equipped armies, fought to its 1,500th tick, and new
// worlds of three sizes as the setup builds them (map, castles, roads,
// characters), before any tick. Their deposits are placed again on the
// free generator, as a game without a network does: each draw is tried
// against everything standing on the map until a place is free.
TEST(EmpreintesParties, BatailleEtMondesNeufs) {
    std::vector<Empreinte> e = {
        {"bataille",
         0x7177b6c5fe53275fULL,
         {0x7719e5b5d4ec3537ULL, 0xcd97382fb9e2425aULL, 0x48919547d26fc79bULL, 0xa4a530667bc035b5ULL,
          0x685a42cddf06866cULL}},
        {"monde 64",
         0xfefb112450b87a23ULL,
         {0xaf16da4f7d07c2e7ULL, 0xe75496e06975760eULL, 0xee2e2ef21a2a080dULL, 0x813f0174a2367c13ULL,
          0x8c55dccf566b0900ULL}},
        {"monde 256",
         0x9bf4000e7ebdcba6ULL,
         {0x4ffbb6460eae7060ULL, 0xe75496e06975760eULL, 0x763e6ccb2632fd44ULL, 0x813f0174a2367c13ULL,
          0x3c7132dd32518043ULL}},
        {"monde 512",
         0x895ce43dec65b933ULL,
         {0x4268806e5bf95a28ULL, 0xe75496e06975760eULL, 0x031dbbe858aa6388ULL, 0x813f0174a2367c13ULL,
          0x46a8f240df70b5abULL}},
    };
    {
        Jeu j;
        j.Lancer(Bataille(), 4242);
        j.Jouer(1500);
        Relever(e[0], j.Main);
    }
    const std::int32_t cotes[] = {64, 256, 512};
    for (std::size_t k = 0; k < 3; ++k) {
        Jeu j;
        j.Main.Creer_Partie(MondeVide(cotes[k]));
        ASSERT_FALSE(j.Main.FinPartie);
        j.Main.Aleatoire.TableActive = false;
        j.Main.Aleatoire.Generateur().Semer(900 + static_cast<std::uint32_t>(k));
        Placer_Ressources(j.Main, false);
        Relever(e[k + 1], j.Main);
    }
    Verifier(e);
}
