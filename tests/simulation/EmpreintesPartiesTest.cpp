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
         0x96648c1a800ae300ULL,
         {0xf64e443e26c625e3ULL, 0xa4925717f67a7991ULL, 0x39f64d36c3b249c6ULL, 0x813f0174a2367c13ULL,
          0xc14f8972fcb3eddcULL}},
        {"graine 2024",
         0x1f7bcaf88797ca50ULL,
         {0xa9513e27c3b922d8ULL, 0x827e3b56435ca62fULL, 0xb350a9b0982ecc77ULL, 0x813f0174a2367c13ULL,
          0x3ad2cdb03c797587ULL}},
        {"graine 77777",
         0xa097c9a9f6992c95ULL,
         {0xce880dbd9917a42dULL, 0x0b735c5057004a1bULL, 0xe2b4766b85b97ae0ULL, 0x813f0174a2367c13ULL,
          0xfa1b950d64f3bf72ULL}},
        {"graine 5",
         0x2ea96a58c6a0bc43ULL,
         {0x128c116d830446acULL, 0xc593e028aa387d71ULL, 0xd32b76f1df2dbbf2ULL, 0xe46b4e8fa32797cfULL,
          0x4960ceba42875793ULL}},
        {"graine 31337",
         0x5dccdc237fddec90ULL,
         {0x6ddeb128887d1b0aULL, 0xb796166060f27d6bULL, 0x26d9cff397968fa8ULL, 0xd32cc28a30a415a7ULL,
          0xcbc810c4b0dc783dULL}},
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
         0x1c27a6fba8f02f81ULL,
         {0x9e2bba0c56924a29ULL, 0xbf8c3d8109c1b8c6ULL, 0x48919547d26fc79bULL, 0x813f0174a2367c13ULL,
          0xce263ab3115f99e3ULL}},
        {"monde 64",
         0x632e4e3e99600501ULL,
         {0x6b58aa75e363c380ULL, 0xe75496e06975760eULL, 0xee2e2ef21a2a080dULL, 0x813f0174a2367c13ULL,
          0x8c55dccf566b0900ULL}},
        {"monde 256",
         0xbd64c98eee84fcbcULL,
         {0xc51a4cfbb1db9829ULL, 0xe75496e06975760eULL, 0x763e6ccb2632fd44ULL, 0x813f0174a2367c13ULL,
          0x3c7132dd32518043ULL}},
        {"monde 512",
         0x5744dbf38ff165feULL,
         {0x8faaf8d5bea7b1d6ULL, 0xe75496e06975760eULL, 0x031dbbe858aa6388ULL, 0x813f0174a2367c13ULL,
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
