// Fixed fingerprints of whole games: the state hash of worlds built by the
// game setup and played by the AI, written down once. Faster searches,
// indexes and new memory layouts must change none of them: a game, a save
// and a network peer play exactly as before, draw for draw.
//
// Each is pinned whole and by its five sections, which tell what moved.
// The whole values were pinned again once the hash stopped reading which
// character this machine plays; the sections, which never read it, are
// those of the first pinning, but for the battle's, pinned again whole
// when its soldiers got a script of their own. A test that fails prints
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
         0x226eeb2ff38d683fULL,
         {0x04d4a397f00c88e3ULL, 0x5f5e6cef842dc5adULL, 0xbcc06ec39f21b663ULL, 0x72d4c16a7c3deb67ULL,
          0x1eb1b4f29f683822ULL}},
        {"graine 2024",
         0xbf87a09f3630eda9ULL,
         {0x002a9c5b0a856f01ULL, 0xb582cf7b39b3026dULL, 0x806c0ddfdd73e448ULL, 0x3e9b19159bb0c40dULL,
          0xa1c84c656102a94aULL}},
        {"graine 77777",
         0x9487478ec1c6a95bULL,
         {0xf26e5a700bcba3b5ULL, 0xd9b198ae6ea7669fULL, 0xc55eb085ca055eb2ULL, 0xec44ec801223ec7fULL,
          0xad5798778a28be69ULL}},
        {"graine 5",
         0x7af6ac00d980edc1ULL,
         {0xc72aaa8ecb2fc100ULL, 0x1f67e8d5844679a8ULL, 0x9052d4bbf2c05981ULL, 0x8d3e2a9bca86e567ULL,
          0x984d4b341274e0e5ULL}},
        {"graine 31337",
         0x0fc7d7f92f6e4d13ULL,
         {0x3929baa032c38060ULL, 0x89d5677626574100ULL, 0x2c520196f3109626ULL, 0x5c211a8b8b6736d0ULL,
          0x3008d2fca012aae6ULL}},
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
         0x5c325edab9c7891fULL,
         {0x671654b63be4902dULL, 0xef2a6b8126778786ULL, 0xc0996b212c643dd1ULL, 0x813f0174a2367c13ULL,
          0x8030a92b80aa177fULL}},
        {"monde 64",
         0x5fb3c33dc7030f28ULL,
         {0x351721060d76a1bfULL, 0xe75496e06975760eULL, 0x8e038bbdb8ab23bbULL, 0x813f0174a2367c13ULL,
          0x8c55dccf566b0900ULL}},
        {"monde 256",
         0x80b2a2d99fcb3508ULL,
         {0x39c73efe825d7abdULL, 0xe75496e06975760eULL, 0xb94df96584a58465ULL, 0x813f0174a2367c13ULL,
          0x3c7132dd32518043ULL}},
        {"monde 512",
         0x4eba7b44e8bfc4efULL,
         {0x42d4f0b20e95b7baULL, 0xe75496e06975760eULL, 0x4a64a97d8c772a90ULL, 0x813f0174a2367c13ULL,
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
