// The music (ClsPerMusique): the pieces of each situation, when a piece
// changes, the on/off switch, unreadable pieces and bad settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "devices/ClsPerMusique.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "rules/ModRandom.h"
#include "tests/Outils.h"
#include "tests/devices/SortieSonEnregistree.h"

namespace {

// Reglages builds an Ini_Musiques.ini text: the [Musiques] header, then the caller's start (Jouer
// and extensions), then the fixed folder keys, then the end. The end defaults to a 120-second
// interval; passing "" drops IntervalMusiques entirely, which ReglagesInvalides expects to be
// refused.
std::string Reglages(const std::string& debut, const std::string& fin = "IntervalMusiques=120\n") {
    return "[Musiques]\n" + debut +
           "Chemin=\\Musiques\\\nCheminMenu=Menu\\\nCheminDebut=Debut\\\nCheminVille=Ville\\\n"
           "CheminCombat=Combat\\\nCheminMort=Mort\\\nCheminVictoire=Victoire\\\nCheminDefaite=Defaite\\\n" +
           fin;
}

// Music on, with three extensions. SetUp writes these settings, so each fixture test starts from
// them unless it rewrites the file before Creer.
const std::string Normal =
    Reglages("Jouer=1\nExtensionMusiques1=.ogg\nExtensionMusiques2=.wav\nExtensionMusiques3=.mid\n");

// The fixture holds a temporary game folder with a Musiques tree, a generator seeded with 7, and a
// recording output that every player from Creer writes its calls into.
struct Musique : ::testing::Test {
    DossierTemporaire d;
    GenerateurLocal generateur{7};
    SortieSonEnregistree sortie;
    void SetUp() override {
        // Ville holds three tracks with accepted endings, one in capitals, plus a text file and a
        // file named just "wav" that must be rejected. Combat has two tracks, Mort and Debut one
        // each, and Menu and Victoire get no folder.
        for (const char* f : {"Ville/a.wav", "Ville/b.ogg", "Ville/C.WAV", "Ville/notes.txt", "Ville/wav",
                              "Combat/choc.wav", "Combat/lourd.ogg", "Mort/glas.wav", "Debut/aube.mid"})
            d.Ecrire(std::string("Musiques/") + f, "x");
        // Settings are read when the player is built, since bad ones make the constructor throw,
        // so a test that wants other settings overwrites this file before calling Creer.
        d.Ecrire("Ini_Musiques.ini", Normal);
    }
    // Builds a player over the folder as it stands now. A second call replaces the stored folder
    // object, which ChoixParLeGenerateurDeLaPlateforme does once per loop after the previous
    // player is gone.
    std::unique_ptr<ClsPerMusique> Creer() {
        dossier = std::make_unique<DossierJeu>(d.Chemin());
        return std::make_unique<ClsPerMusique>(*dossier, generateur, &sortie);
    }
    // rfind at position 0 matches only at the start, so this counts the recorded calls that opened
    // a track.
    std::size_t Ouvertures() const {
        return static_cast<std::size_t>(std::count_if(sortie.Appels.begin(), sortie.Appels.end(),
                                                      [](const std::string& a) { return a.rfind("Ouvrir", 0) == 0; }));
    }
    std::unique_ptr<DossierJeu> dossier;
};

}  // namespace

TEST_F(Musique, ListesParSituation) {
    auto m = Creer();
    // Endings are compared with the lower-cased name: C.WAV is taken, the
    // text file and the file named just "wav" are not. Names come sorted.
    EXPECT_EQ(m->Liste(MusiqueVille).Fichiers, (std::vector<std::string>{"C.WAV", "a.wav", "b.ogg"}));
    EXPECT_EQ(m->Liste(MusiqueVille).Nombre, 3);
    EXPECT_TRUE(m->Liste(MusiqueCombat).Disponible);
    EXPECT_TRUE(m->Liste(MusiqueDebut).Disponible);
    // No folder at all, or an empty one: nothing to play.
    EXPECT_FALSE(m->Liste(MusiqueMenu).Disponible);
    EXPECT_FALSE(m->Liste(MusiqueVictoire).Disponible);
    // The 120 comes from the default end of Reglages.
    EXPECT_EQ(m->Intervalle(), 120);
}

TEST_F(Musique, ExtensionsEnCapitalesOuVidesNeRetiennentRien) {
    d.Ecrire("Ini_Musiques.ini",
             Reglages("Jouer=1\nExtensionMusiques1=.WAV\nExtensionMusiques2=\nExtensionMusiques3=.ogg\n"));
    auto m = Creer();
    // With ".WAV", an empty extension and ".ogg", only b.ogg is left. Endings are matched against
    // the lower-cased name, so ".WAV" matches nothing, and the empty extension matches nothing
    // either.
    EXPECT_EQ(m->Liste(MusiqueVille).Fichiers, (std::vector<std::string>{"b.ogg"}));
    // Mort holds only glas.wav, which none of these extensions retains.
    EXPECT_EQ(m->Liste(MusiqueMort).Nombre, 0);
}

TEST_F(Musique, GarderPendantLIntervalle) {
    auto m = Creer();
    // Every frame at 30 frames per second for five minutes.
    std::vector<double> debuts;
    // 9001 frames, from t = 0 to t = 300 s in steps of 1/30 s.
    for (int k = 0; k <= 300 * 30; ++k) {
        const double t = k / 30.0;
        const auto avant = Ouvertures();
        m->Jouer_Musique(MusiqueVille, true, t);
        if (Ouvertures() != avant) debuts.push_back(t);
    }
    // Three starts are expected in 300 s: at 0, just after 120 and just after 240.
    ASSERT_EQ(debuts.size(), 3u);
    EXPECT_EQ(debuts[0], 0.0);
    // The frame at exactly 120.0 s (k = 3600) does not restart, so the interval must be strictly
    // exceeded. The next frame, 120 + 1/30, is within the 1/15 bound.
    EXPECT_GT(debuts[1], 120.0);
    EXPECT_LT(debuts[1], 120.0 + 1.0 / 15);
    EXPECT_GT(debuts[2] - debuts[1], 120.0);
    // Each start closes the previous track, opens one and plays it.
    ASSERT_GE(sortie.Appels.size(), 3u);
    EXPECT_EQ(sortie.Appels[0], "Fermer");
    EXPECT_EQ(sortie.Appels[1].rfind("Ouvrir ", 0), 0u);
    EXPECT_EQ(sortie.Appels[2], "Jouer");
    // Morceaux records the opened paths, and each one must lie in the Ville folder.
    for (const auto& morceau : sortie.Morceaux) EXPECT_EQ(morceau.rfind("Ville/", 0), 0u) << morceau;
}

TEST_F(Musique, CombatPuisRetourEnVille) {
    auto m = Creer();
    // Nothing plays yet, so this first request opens a track at 1000 s.
    m->Jouer_Musique(MusiqueVille, true, 1000.0);
    EXPECT_EQ(m->Situation_Courante(), MusiqueVille);
    // A fight changes the track at once, even within the interval.
    m->Jouer_Musique(MusiqueCombat, false, 1010.0);
    EXPECT_EQ(m->Situation_Courante(), MusiqueCombat);
    EXPECT_EQ(sortie.Morceaux.back().rfind("Combat/", 0), 0u);
    // Back in town with Garder: the combat track goes on...
    m->Jouer_Musique(MusiqueVille, true, 1020.0);
    // 1130 is exactly 120 s after 1010, so the combat track is still kept, matching the strict
    // bound of GarderPendantLIntervalle.
    m->Jouer_Musique(MusiqueVille, true, 1130.0);
    EXPECT_EQ(m->Situation_Courante(), MusiqueCombat);
    EXPECT_EQ(Ouvertures(), 2u);
    // ...until its interval is over.
    m->Jouer_Musique(MusiqueVille, true, 1130.5);
    EXPECT_EQ(m->Situation_Courante(), MusiqueVille);
    EXPECT_EQ(Ouvertures(), 3u);
    // The same situation without Garder also waits for the interval.
    m->Jouer_Musique(MusiqueVille, false, 1200.0);
    EXPECT_EQ(Ouvertures(), 3u);
}

TEST_F(Musique, SituationSansMorceauGardeLeMorceauEnCours) {
    auto m = Creer();
    // Mort has a single track, so the choice is forced to glas.wav.
    m->Jouer_Musique(MusiqueMort, false, 5.0);
    const std::string glas = m->Morceau_Courant();
    EXPECT_EQ(glas, "glas.wav");
    // All these requests come at 10 s, 5 s after the glas track started. None of them may change
    // the track or the situation, or open anything.
    for (std::int32_t s : {5, 6, 0, -1, 7, 1000}) m->Jouer_Musique(s, false, 10.0);
    EXPECT_EQ(m->Morceau_Courant(), glas);
    EXPECT_EQ(m->Situation_Courante(), MusiqueMort);
    EXPECT_EQ(Ouvertures(), 1u);
}

TEST_F(Musique, InterrupteurArreteAussitotEtEcrit) {
    auto m = Creer();
    m->Jouer_Musique(MusiqueVille, true, 0.0);
    // Clearing here leaves only the calls made by the switch to compare.
    sortie.Appels.clear();
    m->Definir_JouerMusique(false);
    // Switching off stops and closes the track at once, and writes Jouer=0 to the file straight
    // away.
    EXPECT_EQ(sortie.Appels, (std::vector<std::string>{"Arreter", "Fermer"}));
    EXPECT_NE(d.Lire("Ini_Musiques.ini").find("Jouer=0"), std::string::npos);
    // Off: nothing starts, whatever the situation.
    m->Jouer_Musique(MusiqueCombat, false, 500.0);
    EXPECT_EQ(Ouvertures(), 0u);
    // On again: nothing by itself; the next due request starts a track.
    sortie.Appels.clear();
    m->Definir_JouerMusique(true);
    EXPECT_TRUE(sortie.Appels.empty());
    EXPECT_NE(d.Lire("Ini_Musiques.ini").find("Jouer=1"), std::string::npos);
    m->Jouer_Musique(MusiqueCombat, false, 501.0);
    EXPECT_EQ(Ouvertures(), 1u);
}

TEST_F(Musique, ChoixParLeGenerateurDeLaPlateforme) {
    // Two players with the same seed hear the same sequence; the choice
    // covers every track of the folder.
    std::vector<std::string> premiers, seconds;
    std::set<std::string> entendus;
    for (auto* liste : {&premiers, &seconds}) {
        // Reseeding with 42 before each Creer makes both players draw the same numbers.
        generateur.Semer(42);
        auto m = Creer();
        for (int k = 0; k < 40; ++k) {
            // Requests are 200 s apart, beyond the 120-second interval, so each one draws afresh;
            // 40 draws should reach all three Ville tracks.
            m->Jouer_Musique(MusiqueVille, true, k * 200.0);
            liste->push_back(m->Morceau_Courant());
            entendus.insert(m->Morceau_Courant());
        }
    }
    EXPECT_EQ(premiers, seconds);
    EXPECT_EQ(entendus.size(), 3u);
}

TEST_F(Musique, MorceauIlliblePasseSousSilence) {
    // The output refuses every Ville track.
    sortie.Illisibles = {"a.wav", "b.ogg", "C.WAV"};
    auto m = Creer();
    m->Jouer_Musique(MusiqueVille, true, 0.0);
    // No Jouer call is issued, yet the situation still becomes Ville and nothing throws.
    EXPECT_EQ(std::count(sortie.Appels.begin(), sortie.Appels.end(), "Jouer"), 0);
    EXPECT_EQ(m->Situation_Courante(), MusiqueVille);
}

TEST_F(Musique, SansSortieRienNeCasse) {
    // The player is built without an output; each call below must still return normally.
    dossier = std::make_unique<DossierJeu>(d.Chemin());
    ClsPerMusique m(*dossier, generateur);
    m.Jouer_Musique(MusiqueVille, true, 0.0);
    m.StopSon();
    m.Definir_JouerMusique(false);
    // A track is still chosen and named even with nothing to play it.
    EXPECT_FALSE(m.Morceau_Courant().empty());
}

// Each case must make construction throw ErreurFichier naming Ini_Musiques.ini, with exactly one
// detail mentioning the faulty key.
TEST(ClsPerMusique, ReglagesInvalides) {
    struct Cas {
        std::string texte;
        const char* cle;
    };
    // The cases are a non-boolean Jouer, then an interval that is not a number, too large,
    // negative or missing.
    const Cas cas[] = {
        {Reglages("Jouer=peut-être\n"), "Jouer"},
        {Reglages("Jouer=1\n", "IntervalMusiques=deux minutes\n"), "IntervalMusiques"},
        {Reglages("Jouer=1\n", "IntervalMusiques=1e12\n"), "IntervalMusiques"},
        {Reglages("Jouer=1\n", "IntervalMusiques=-3\n"), "IntervalMusiques"},
        {Reglages("Jouer=1\n", ""), "IntervalMusiques"},
    };
    for (const auto& c : cas) {
        DossierTemporaire d;
        d.Ecrire("Ini_Musiques.ini", c.texte);
        DossierJeu dossier(d.Chemin());
        GenerateurLocal g;
        try {
            ClsPerMusique m(dossier, g);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << c.texte;
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.Fichier(), "Ini_Musiques.ini");
            ASSERT_EQ(e.Details().size(), 1u) << e.what();
            EXPECT_NE(e.Details()[0].find(c.cle), std::string::npos) << e.what();
        }
    }
}

TEST(ClsPerMusique, IntervalleArrondi) {
    struct Cas {
        const char* texte;
        std::int32_t attendu;
    };
    // Spaces are trimmed and a comma counts as the decimal point. In these cases halves go to the
    // even neighbour, so 12.5 gives 12 and 13,5 gives 14, while -0.4 gives 0.
    const Cas cas[] = {{"120", 120}, {" 0 ", 0}, {"12.5", 12}, {"13,5", 14}, {"-0.4", 0}};
    for (const auto& c : cas) {
        DossierTemporaire d;
        d.Ecrire("Ini_Musiques.ini", Reglages("Jouer=1\n", std::string("IntervalMusiques=") + c.texte + "\n"));
        DossierJeu dossier(d.Chemin());
        GenerateurLocal g;
        EXPECT_EQ(ClsPerMusique(dossier, g).Intervalle(), c.attendu) << c.texte;
    }
}

TEST(ClsPerMusique, DonneesDuJeu) {
    // DonneesSource gives the game's own data folder rather than a temporary one.
    DossierJeu dossier(DonneesSource());
    GenerateurLocal g;
    ClsPerMusique m(dossier, g);
    // Called with no argument, Definir_JouerMusique returns the switch, which the game data has
    // on.
    EXPECT_TRUE(m.Definir_JouerMusique());
    EXPECT_GT(m.Intervalle(), 0);
    EXPECT_EQ(m.Extensions()[0], ".ogg");
}
