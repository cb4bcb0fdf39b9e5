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
         0x270aeae3a2918494ULL,
         {0xd971b4b1d7342201ULL, 0xa6bb798c4a9c3f89ULL, 0xa2e78517b86f1d89ULL, 0x09c48f48714e1f30ULL,
          0xb271c0c029e5e5c6ULL}},
        {"graine 2024",
         0x4c3345ed62b721abULL,
         {0x6f51cb057e6db985ULL, 0x0632254d09fc3ae1ULL, 0x5f50a3372ea14249ULL, 0x38565bcf808271caULL,
          0x592b033e7e74377bULL}},
        {"graine 77777",
         0x5495298712c69bfeULL,
         {0xb923f07d04d94129ULL, 0xb9e99ddffc8c9f04ULL, 0xeaa5250a26ca8120ULL, 0x0c45d955f5104416ULL,
          0x0a2d4db74aae1107ULL}},
        {"graine 5",
         0xc83b288ff9b93025ULL,
         {0x84ccc28e5002bc3eULL, 0x76d29d71af7011dbULL, 0x9f7345ba75d85d2bULL, 0xbbed812e34db5189ULL,
          0x3885d436298ee411ULL}},
        {"graine 31337",
         0x6dccd69804b86376ULL,
         {0x206de95a32872a53ULL, 0x7312e3001f205ca1ULL, 0xff95d7691c308efbULL, 0x813f0174a2367c13ULL,
          0x7b10918dc3b60b32ULL}},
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
         0x0ae18257fbd41ba1ULL,
         {0x98c63ab6f9a199c1ULL, 0xef2a6b8126778786ULL, 0x6b337aab60ae403fULL, 0x813f0174a2367c13ULL,
          0x1196d7e3d6d3fbb3ULL}},
        {"monde 64",
         0x2c376908f693d78fULL,
         {0xe9f4a91e9ca593fcULL, 0xe75496e06975760eULL, 0xee2e2ef21a2a080dULL, 0x813f0174a2367c13ULL,
          0x8c55dccf566b0900ULL}},
        {"monde 256",
         0xc191194d966d6d4bULL,
         {0xd1d8adaec9ac67fbULL, 0xe75496e06975760eULL, 0x763e6ccb2632fd44ULL, 0x813f0174a2367c13ULL,
          0x3c7132dd32518043ULL}},
        {"monde 512",
         0x6964d722e33340deULL,
         {0xa8a1a0a918653bf8ULL, 0xe75496e06975760eULL, 0x031dbbe858aa6388ULL, 0x813f0174a2367c13ULL,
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
