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
         0x8b47af5542d199d9ULL,
         {0x86c083f460ca1656ULL, 0x98349a8e98f5951aULL, 0x1e47bfe859505ec3ULL, 0x813f0174a2367c13ULL,
          0xc43a7a088bca64c9ULL}},
        {"graine 2024",
         0x7da3e43aaecd6116ULL,
         {0x0311108efe491f34ULL, 0xfbd2914861532184ULL, 0x217293a6bdaeb307ULL, 0x3e7f18c018b8d7eeULL,
          0x73f2ad2cdd72ae29ULL}},
        {"graine 77777",
         0xe497038e143032c1ULL,
         {0xcb8498f7abcb698fULL, 0x577f1f73ffa9226eULL, 0x51ade0b7b2b0373bULL, 0x813f0174a2367c13ULL,
          0xe15cee0b76623906ULL}},
        {"graine 5",
         0x9e05767b86c49f0aULL,
         {0x13ccb624718582aaULL, 0x240dc981f82eea2dULL, 0x7b58d5752b8ae008ULL, 0xd14ae9e202588d94ULL,
          0xffc16ce5eeb1abcaULL}},
        {"graine 31337",
         0x5a36b51cf2dfb8edULL,
         {0x9fe1d9c34769f581ULL, 0x28b47cbdae634699ULL, 0x6373f3b470960439ULL, 0x813f0174a2367c13ULL,
          0x0d6dbe1bcf32b716ULL}},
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
         0xa073fb046514a0e8ULL,
         {0x5bc8e146bd8f0029ULL, 0xcd97382fb9e2425aULL, 0x48919547d26fc79bULL, 0xa4a530667bc035b5ULL,
          0x685a42cddf06866cULL}},
        {"monde 64",
         0xf452a973b7ce315fULL,
         {0xe71cdba578184771ULL, 0xe75496e06975760eULL, 0xee2e2ef21a2a080dULL, 0x813f0174a2367c13ULL,
          0x8c55dccf566b0900ULL}},
        {"monde 256",
         0x33392ca81e2743e7ULL,
         {0x1f2779474dbbb519ULL, 0xe75496e06975760eULL, 0x763e6ccb2632fd44ULL, 0x813f0174a2367c13ULL,
          0x3c7132dd32518043ULL}},
        {"monde 512",
         0x76bae203c12c0153ULL,
         {0x71e0f4ccf61719cfULL, 0xe75496e06975760eULL, 0x031dbbe858aa6388ULL, 0x813f0174a2367c13ULL,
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
