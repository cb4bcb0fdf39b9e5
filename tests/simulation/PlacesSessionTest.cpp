// The character each place of a network session will drive, told before
// the world exists, checked against the worlds the game setup then builds:
// fiefs handed their villagers in order (an empty one passed over, teams
// that are not the fiefs' numbers), heroes on the first free character of
// their side, a name ticked twice, a hero whose file cannot be read, a
// side without room, a battle, more players than characters, and a loaded
// world, of which nothing is known.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ModMain.h"
#include "platform/ErreurFichier.h"
#include "simulation/PlacesSession.h"
#include "tests/Outils.h"

namespace {

using G = PlacePrevue::Genre;

class PlacesSession : public ::testing::Test {
protected:
    void SetUp() override {
        dossier_.CopierDonnees();
        // Hugo of team 2 (saved 1), Mira of team 3 (saved 2); the sample
        // heroes: Aldric and Brunhilde of team 1, Elowen of team 2.
        Copier("Aldric", "Hugo", 1);
        Copier("Elowen", "Mira", 2);
        jeu_ = std::make_unique<DossierJeu>(dossier_.Chemin());
        Main = std::make_unique<ModMain>(*jeu_);
        Main->Charger_Parametres();
        Main->SavPerso.Charger_Parametres_SavPerso();
    }

    void Copier(const std::string& modele, const std::string& nom, std::int32_t equipe) {
        std::string texte = dossier_.Lire("Sauvegardes/Personnages/" + modele + ".per");
        const auto i = texte.find("\nEquipe=");
        texte.replace(i, texte.find('\n', i + 1) - i, "\nEquipe=" + std::to_string(equipe));
        dossier_.Ecrire("Sauvegardes/Personnages/" + nom + ".per", texte);
    }

    std::vector<PlacePrevue> Prevoir(const ChoixPartie& c, std::size_t n) {
        return Places_Prevues(
            c,
            [this](const std::string& nom) -> std::optional<std::int32_t> {
                // As the setup window asks: a hero whose file has gone is
                // left out of the game.
                if (Main->SavPerso.Fichier_Manquant(nom)) return std::nullopt;
                try {
                    return Main->SavPerso.Lire_Equipe(nom);
                } catch (const ErreurFichier&) {
                    return std::nullopt;
                }
            },
            n);
    }

    DossierTemporaire dossier_;
    std::unique_ptr<DossierJeu> jeu_;
    std::unique_ptr<ModMain> Main;
};

ChoixPartie Monde(std::vector<ChoixPartie::Fief> fiefs, std::vector<std::string> heros) {
    ChoixPartie c;
    c.LargeurCarte = c.HauteurCarte = 32;
    c.NombreRessources = 5;
    c.Fiefs = std::move(fiefs);
    c.Heros = std::move(heros);
    return c;
}

ChoixPartie Bataille(std::int32_t s0, std::int32_t s1, std::vector<std::string> heros) {
    ChoixPartie c = Monde({}, std::move(heros));
    c.Mode = ChoixPartie::NouvelleBataille;
    c.Armees[0].Soldats = s0;
    c.Armees[1].Soldats = s1;
    return c;
}

}  // namespace

TEST_F(PlacesSession, CeQuiEstAnnonceEstCeQueLaPartieConstruit) {
    struct Cas {
        const char* nom;
        ChoixPartie choix;
        std::vector<PlacePrevue> attendu;  // the first places
    };
    const std::vector<Cas> cas = {
        {"trois héros sur deux fiefs",
         Monde({{0, 0, 3}, {1, 0, 2}}, {"Aldric", "Elowen", "Brunhilde"}),
         {{G::Heros, "Aldric", 1}, {G::Heros, "Brunhilde", 1}, {G::Villageois, "", 1}, {G::Heros, "Elowen", 2}}},
        // The first fief has nobody; the teams are not the fiefs' numbers.
        {"fief vide et équipes mêlées",
         Monde({{2, 0, 0}, {1, 0, 2}, {2, 0, 2}, {0, 0, 1}}, {"Mira", "Hugo", "Aldric"}),
         {{G::Heros, "Hugo", 2},
          {G::Villageois, "", 2},
          {G::Heros, "Mira", 3},
          {G::Villageois, "", 3},
          {G::Heros, "Aldric", 1}}},
        {"un nom coché deux fois, un fichier illisible",
         Monde({{1, 0, 2}, {0, 0, 2}}, {"elowen", "Perdu", "Elowen", "Hugo"}),
         {{G::Heros, "elowen", 2}, {G::Heros, "Hugo", 2}, {G::Villageois, "", 1}}},
        {"bataille",
         Bataille(2, 3, {"Elowen", "Aldric"}),
         {{G::Heros, "Aldric", 1}, {G::Soldat, "", 1}, {G::Heros, "Elowen", 2}, {G::Soldat, "", 2}}},
        {"plus de joueurs que de personnages",
         Monde({{0, 0, 1}, {1, 0, 1}}, {"Elowen"}),
         {{G::Villageois, "", 1}, {G::Heros, "Elowen", 2}, {G::Aucun, "", 0}, {G::Aucun, "", 0}}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ChoixPartie c = k.choix;
        const auto places = Prevoir(c, 16);
        ASSERT_EQ(places.size(), 16u);
        for (std::size_t i = 0; i < k.attendu.size(); ++i) EXPECT_EQ(places[i], k.attendu[i]) << i;
        // The world the game builds from the same choices in a session.
        c.Reseau = true;
        c.Graine = 7;
        c.NombreJoueursReseau = 2;
        Main->Creer_Partie(c);
        ASSERT_FALSE(Main->FinPartie);
        for (std::size_t i = 0; i < places.size(); ++i) {
            SCOPED_TRACE(i);
            if (i >= Main->Persos.size()) {
                EXPECT_EQ(places[i].Type, G::Aucun);
                continue;
            }
            const ClsJeuPerso& p = Main->Persos[i];
            EXPECT_EQ(places[i].Equipe, p.Camp);
            EXPECT_EQ(places[i].Type == G::Heros, p.PersoFichier == 1);
            if (places[i].Type == G::Heros) EXPECT_EQ(places[i].Nom, p.Nom);
            else EXPECT_EQ(places[i].Type, c.Mode == ChoixPartie::NouveauMonde ? G::Villageois : G::Soldat);
        }
    }
}

// A side without room stops the heroes and the game: the hero that fits
// is still told, the others after it are not placed.
TEST_F(PlacesSession, UnCampSansPlaceArreteLesHeros) {
    ChoixPartie c = Monde({{0, 0, 1}, {1, 0, 2}}, {"Aldric", "Brunhilde", "Elowen"});
    const auto places = Prevoir(c, 3);
    EXPECT_EQ(places[0], (PlacePrevue{G::Heros, "Aldric", 1}));
    EXPECT_EQ(places[1], (PlacePrevue{G::Villageois, "", 2}));
    c.Reseau = true;
    Main->Creer_Partie(c);
    EXPECT_TRUE(Main->FinPartie);
    EXPECT_EQ(Main->Persos[0].Nom, "Aldric");
    EXPECT_EQ(Main->Persos[1].PersoFichier, 0);
}

// The host on the scenario or saved-world tab: each place still says
// something true, a scenario's character or that the tab is no network
// game.
TEST_F(PlacesSession, UnMondeChargeDitCeQueChacunJouera) {
    const std::pair<const char*, const char*> cas[] = {
        {ChoixPartie::ChargerScenario, "jouera un personnage du scénario"},
        {ChoixPartie::ChargerMonde, "ne jouera pas : un monde sauvegardé ne se joue pas en réseau"},
    };
    for (const auto& [mode, texte] : cas) {
        ChoixPartie c = Monde({{0, 0, 3}}, {"Aldric"});
        c.Mode = mode;
        for (const PlacePrevue& p : Prevoir(c, 4)) EXPECT_EQ(Texte_Place(p), texte) << mode;
    }
}

TEST(PlacesSessionTexte, CeQueLaListeDit) {
    const std::vector<std::pair<PlacePrevue, std::string>> cas = {
        {{G::Heros, "Hugo", 1}, "jouera « Hugo » (équipe 1)"},
        {{G::Villageois, "", 2}, "jouera un villageois (équipe 2)"},
        {{G::Soldat, "", 1}, "jouera un soldat (équipe 1)"},
        {{G::Aucun, "", 0}, "n'aura aucun personnage"},
        {{G::Inconnu, "", 0}, ""},
    };
    for (const auto& [p, t] : cas) EXPECT_EQ(Texte_Place(p), t);
}
