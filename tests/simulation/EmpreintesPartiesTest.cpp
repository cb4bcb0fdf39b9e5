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
// items; all of them pinned again whole when the villagers became peaceful
// and the battle's armies came from the militia peoples; the battle's when
// the building choice came to weigh every type whatever resource is set
// aside, and the villages' when the cities' workers became apothecaries;
// all of them when the herb meadows grew (the deposits are hashed with the
// fiefs) and the villages' too when the potions came to cost fewer herbs;
// all of them when fewer villagers came to be born of another race than
// the first (each race drawn moves the draws after it), and again when the
// goblins stopped putting on what they pick up. A test that fails prints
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
         0xf896eeffb723fb10ULL,
         {0x2a91745e3e05fbaeULL, 0xa115ea16e4a53669ULL, 0xfcd7b5606e019ae8ULL, 0x813f0174a2367c13ULL,
          0x3af2291a14b4d29dULL}},
        {"graine 2024",
         0xde09ac39716f80f8ULL,
         {0xa0c965bca9e5f0bfULL, 0x8cb02f30731f3c09ULL, 0x50b4e2510b10f52dULL, 0x813f0174a2367c13ULL,
          0x36bf2ca91e100d58ULL}},
        {"graine 77777",
         0xc1bd68478cc045b1ULL,
         {0xe4ac238c3d76fc2fULL, 0x82bdc133c0887235ULL, 0xa167cf25642967cbULL, 0x813f0174a2367c13ULL,
          0x8e3fb4916d9e240aULL}},
        {"graine 5",
         0x04f4c369fbab297eULL,
         {0xadd630c87d566161ULL, 0x3fb74408c06b223fULL, 0xcf0dd339fc69592cULL, 0x813f0174a2367c13ULL,
          0x87e520e49eefb188ULL}},
        {"graine 31337",
         0x6f834279d5983769ULL,
         {0xf5da1b2636f2d377ULL, 0x6c9dff12e2c39ec8ULL, 0x004f78f8af671cb0ULL, 0x813f0174a2367c13ULL,
          0x80acf777339eed20ULL}},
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
         0xe7e2919a36e6313fULL,
         {0xeb96bbc55989e0f3ULL, 0xced69a8db40ad597ULL, 0xcf8f7c4dd8e87e1bULL, 0xf4fffa68435a4daaULL,
          0xe1c1b8cfe074416aULL}},
        {"monde 64",
         0x05c35f61ba2c531eULL,
         {0xea2087782e0515beULL, 0xe75496e06975760eULL, 0x271f1e69dd841b05ULL, 0x813f0174a2367c13ULL,
          0x59d3b1adf36f1cc4ULL}},
        {"monde 256",
         0x134b7564c431f25fULL,
         {0x674bbf2caa382316ULL, 0xe75496e06975760eULL, 0x8975896958214390ULL, 0x813f0174a2367c13ULL,
          0x3802db008f4335b9ULL}},
        {"monde 512",
         0x87c9dac7149c9b3bULL,
         {0x22473e2ad516529dULL, 0xe75496e06975760eULL, 0x882710f8b1d0a480ULL, 0x813f0174a2367c13ULL,
          0x0f108f93273386e5ULL}},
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
