// The look list made when a game is set up: a summoned creature draws its
// look from it in a world with no window exactly as in one whose engine
// loaded the character sheets, and its look number names the same picture
// in the sheets.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "display/ClsAffPerso.h"
#include "engine/ModMain.h"
#include "network/DonneesReseau.h"
#include "platform/Graphique.h"
#include "platform/qt/ImagesQt.h"
#include "rules/ListeApparences.h"
#include "simulation/HachageEtat.h"
#include "simulation/ModCapacites.h"
#include "tests/Outils.h"

namespace {

struct Invocation {
    std::string Fichier;
    std::int16_t Numero = 0;
    std::uint64_t Hachage = 0;
    // Every character's look, file and number, as the sheets draw it.
    std::vector<std::pair<std::string, std::int16_t>> Looks;
    bool operator==(const Invocation&) const = default;
};

// A small network world (its draws start alike on every run) on the game
// folder the build assembled, where three creatures of the first race with
// its own look are summoned around the first villager. With Feuilles, the
// character sheets are loaded from the game's list, as the engine does, and
// must name the creature's look by the same number.
Invocation Invoquer(bool Feuilles, const std::filesystem::path& Dossier = MORVAINE_GAME_DIR) {
    DossierJeu dossier{Dossier};
    ModMain m(dossier);
    m.Charger_Parametres();
    ChoixPartie choix;
    choix.LargeurCarte = choix.HauteurCarte = 32;
    choix.NombreRessources = 5;
    choix.Fiefs.push_back({0, 0, 2});
    choix.Reseau = true;
    m.Creer_Partie_Monde(choix);
    EXPECT_FALSE(m.FinPartie);
    EXPECT_FALSE(m.Apparences.Apparences.empty());
    const ClsJeuParam& P = m.Parametres;

    std::int16_t race = 0;
    while (race < P.NombreRaces && !P.Race_DefinirApparence(race)) ++race;
    EXPECT_LT(race, P.NombreRaces);
    EXPECT_FALSE(m.Persos.empty());
    const auto avant = static_cast<std::int32_t>(m.Persos.size());
    ModCapacites::Invoquer(m, race, 3, 0, -1);
    const ClsJeuPerso& c = m.Persos.at(static_cast<std::size_t>(avant));
    EXPECT_EQ(c.Race, race);

    if (Feuilles) {
        DecodeurImageQt decodeur;
        Graphique dd(dossier, decodeur);
        ClsAffPerso feuilles;
        feuilles.Charger(dd, P, m.Apparences);
        EXPECT_EQ(feuilles.Charger_Hero(c.FichierApparence), c.ApparenceFichier);
    }
    Invocation r{c.FichierApparence, c.ApparenceFichier, Hacher_Etat(m), {}};
    for (const ClsJeuPerso& p : m.Persos) r.Looks.emplace_back(p.FichierApparence, p.ApparenceFichier);
    return r;
}

TEST(ListeApparences, ASummonedCreatureLooksTheSameWithOrWithoutTheSheets) {
    const Invocation sans = Invoquer(false);
    const Invocation avec = Invoquer(true);
    EXPECT_FALSE(sans.Fichier.empty());
    EXPECT_EQ(sans.Fichier, avec.Fichier);
    EXPECT_EQ(sans.Numero, avec.Numero);
    EXPECT_EQ(sans.Hachage, avec.Hachage);
}

// A file that is no picture in the look folders (the thumbnails cache a
// file browser leaves, a note): the looks drawn, their numbers in the
// sheets and the world are the same, and so is what a network join
// compares.
TEST(ListeApparences, UnFichierEtrangerDansLesApparencesNeChangeRien) {
    DossierTemporaire d;
    std::filesystem::copy(MORVAINE_GAME_DIR, d.Chemin(), std::filesystem::copy_options::recursive);
    const Invocation propre = Invoquer(true, d.Chemin());
    const auto donnees = DonneesReseau::Empreintes(d.Chemin());
    std::vector<std::filesystem::path> dossiers{d.Chemin() / "Images" / "Persos"};
    for (const auto& e : std::filesystem::recursive_directory_iterator(dossiers[0]))
        if (e.is_directory()) dossiers.push_back(e.path());
    ASSERT_GT(dossiers.size(), 1u);
    for (const auto& dossier : dossiers) {
        std::ofstream(dossier / "Thumbs.db", std::ios::binary) << std::string("\xD0\xCF\x11\xE0 vignettes", 15);
        std::ofstream(dossier / "lisez-moi.txt") << "mes apparences";
        std::ofstream(dossier / ".cache.bmp") << "BM";
    }
    const Invocation sali = Invoquer(true, d.Chemin());
    EXPECT_EQ(sali.Fichier, propre.Fichier);
    EXPECT_EQ(sali.Numero, propre.Numero);
    EXPECT_EQ(sali.Hachage, propre.Hachage);
    EXPECT_TRUE(sali.Looks == propre.Looks);
    EXPECT_EQ(DonneesReseau::Comparer(donnees, DonneesReseau::Empreintes(d.Chemin())), "");
}

}  // namespace
