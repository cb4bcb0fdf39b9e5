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
// aside, and the villages' when the cities' workers became apothecaries. A
// test that fails prints every value as it now stands.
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
         0x8640a93cb59db235ULL,
         {0x59ef1b8555c74a64ULL, 0xa8a7b3f6686057cdULL, 0x97c1d8f340e4f0bbULL, 0xfdc6318f839338ddULL,
          0x2aa86c3ab02f4965ULL}},
        {"graine 2024",
         0x0eb856c5e661f285ULL,
         {0x755c16fc9aaeea23ULL, 0x9a26ef64c67af133ULL, 0xc3e6dd3df323bdf9ULL, 0x813f0174a2367c13ULL,
          0xf52a58aaa6add3b2ULL}},
        {"graine 77777",
         0x194ec67ee0a82abeULL,
         {0xfd38841e06c35885ULL, 0x1d0f12b862b218e0ULL, 0x2f5a18df2c8ee2feULL, 0xb8d3b06d8c5d0eacULL,
          0x3dbb0ad94b8841a5ULL}},
        {"graine 5",
         0x9cf5c29bb667e6fcULL,
         {0x1366e6766ef1cbe4ULL, 0x0ff4dae714bb1033ULL, 0x601e0c89091e3036ULL, 0x813f0174a2367c13ULL,
          0x5e9f226da2f2ef6eULL}},
        {"graine 31337",
         0xe245056176d312ecULL,
         {0xb3a2e103423f8bb7ULL, 0xe77b6a6ec9cc2936ULL, 0x4ff037f7bf7a7ca8ULL, 0x813f0174a2367c13ULL,
          0x2f7e8e96be5b6f73ULL}},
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
         0xe3421df8df3f12eeULL,
         {0xa2533aa229d8ea51ULL, 0x9d245ab53b43b4a8ULL, 0xad05e1da2161520aULL, 0xcf98fbde31643625ULL,
          0x63765bf097fca407ULL}},
        {"monde 64",
         0x05c6f120ae1e7e1eULL,
         {0xded411e0f2964d48ULL, 0xe75496e06975760eULL, 0x98976ef698bef364ULL, 0x813f0174a2367c13ULL,
          0x59d3b1adf36f1cc4ULL}},
        {"monde 256",
         0x05dbf279ee232c69ULL,
         {0xc7e8a28f787b367dULL, 0xe75496e06975760eULL, 0x3e0036e84446e288ULL, 0x813f0174a2367c13ULL,
          0x3802db008f4335b9ULL}},
        {"monde 512",
         0x1b93392b6bb6a11fULL,
         {0x9c8565d6193d5c90ULL, 0xe75496e06975760eULL, 0xd173cc8bc9496821ULL, 0x813f0174a2367c13ULL,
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
