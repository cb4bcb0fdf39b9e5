// Every class of the game's state has a kind of state for each member
// (saved, derived, memo, local), or is left out by name with the reason;
// the check reads the classes as the compiler does (clang's parser).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/ClsJeuPerso_Champs.h"
#include "simulation/GenresPartie.h"
#include "tests/GenresEtat.h"

namespace {

// The names a declaration of kinds gives, with their kinds.
template <class Tuple>
std::map<std::string, champs::Genre> Noms(const Tuple& Membres) {
    std::map<std::string, champs::Genre> r;
    std::apply([&](const auto&... m) { (r.emplace(m.Nom, m.Sorte), ...); }, Membres);
    return r;
}

struct ClasseDeclaree {
    const char* Classe;
    const char* Entete;
    std::vector<std::string> Membres;
};

// The classes whose members declare their kinds, by name.
std::map<std::string, std::map<std::string, champs::Genre>> Declarees() {
    return {
        {"EtatJeu", Noms(GenresPartie::EtatJeu)},
        {"Partie", Noms(GenresPartie::Partie)},
        {"ModRandom", Noms(GenresPartie::ModRandom)},
        {"ModTresors", Noms(GenresPartie::ModTresors)},
        {"ModDecors", Noms(GenresPartie::ModDecors)},
        {"ModCombat", Noms(GenresPartie::ModCombat)},
        {"ModIA", Noms(GenresPartie::ModIA)},
        {"ClsJeuMonde", Noms(GenresMonde::Monde)},
        {"ClsJeuEffet", Noms(GenresMonde::Effet)},
        {"ClsJeuFief", Noms(GenresMonde::Fief)},
        {"ClsJeuBatiment", Noms(GenresMonde::Batiment)},
        {"ClsJeuRessources", Noms(GenresMonde::Ressource)},
        {"ClsJeuDecors", Noms(GenresMonde::Decor)},
        {"ClsJeuTresors", Noms(GenresMonde::Tresor)},
        {"ClsJeuPerso", Noms(GenresPerso::Membres)},
        {"ClsJeuPerso::Competence", Noms(GenresPerso::Competence)},
        {"ClsJeuObjet", Noms(GenresPerso::Objet)},
    };
}

// The classes a member of the state may hold without declaring the kinds
// of their own members, each with the reason.
const std::map<std::string, const char*> LaissesDeCote = {
    {"ClsJeuParam", "the rules, read from the game folder and never changed by play"},
    {"DossierJeu", "this machine's game folder"},
    {"ModIA2", "the AI scripts, read from the game folder"},
    {"ClsJeuCommentaires", "this machine's speech lines"},
    {"ListeApparences", "the look files this machine found"},
    {"ActivitesMonde", "this machine's counts of what the villages did, read by no rule"},
    {"CanalOrdres", "an interface to the session: a link"},
    {"SourceHeros", "an interface to the heroes' files: a link"},
    {"MondePerso", "the world as a character sees it: an interface, a link"},
    {"GrilleEmplacements", "the AI's grid of sites, worked out again from the world at every pass"},
    {"GrillePositions", "the AI's grid of positions, worked out again from the world at every pass"},
    {"IndexRavitaillement", "the AI's index of houses, worked out again from the world at every pass"},
    {"GenerateurLocal", "a generator: its kind is that of the member holding it"},
    {"CombatPerso", "the interface through which a character strikes: it holds no state"},
    {"AllocateurGrandesPages", "how an array takes its memory: it holds no state"},
    {"MemoirePas", "a character's remembered pace, a memo of the character"},
    {"TypeTerrainDef", "a terrain type of the settings"},
    {"TypeMondeDef", "a kind of world of the settings"},
    {"Controles", "the AI's counts of its searches checked against the plain walks, for the tests: a memo"},
};

// Of those, the ones a saved member may hold: they hold no state.
const std::set<std::string> SansEtat = {"AllocateurGrandesPages"};

TEST(GenresPartie, ChaqueMembreDeLEtatADeclareSonGenre) {
    genres::Verifier_Declarations(GenresPartie::EtatJeu, "state/EtatJeu.h", "EtatJeu");
    genres::Verifier_Declarations(GenresPartie::Partie, "simulation/Partie.h", "Partie");
    genres::Verifier_Declarations(GenresPartie::ModRandom, "rules/ModRandom.h", "ModRandom");
    genres::Verifier_Declarations(GenresPartie::ModTresors, "world/ModTresors.h", "ModTresors");
    genres::Verifier_Declarations(GenresPartie::ModDecors, "world/ModDecors.h", "ModDecors");
    genres::Verifier_Declarations(GenresPartie::ModCombat, "simulation/ModCombat.h", "ModCombat");
    genres::Verifier_Declarations(GenresPartie::ModIA, "ai/ModIA.h", "ModIA");
    genres::Verifier_Declarations(GenresMonde::Monde, "world/ClsJeuMonde.h", "ClsJeuMonde");
    genres::Verifier_Declarations(GenresMonde::Effet, "world/ClsJeuEffet.h", "ClsJeuEffet");
    genres::Verifier_Declarations(GenresPerso::Objet, "characters/ClsJeuObjet.h", "ClsJeuObjet");
}

// A member of a declared class whose type names a class of the game (one a
// header of the tree outside the tests defines, through pointers, arrays
// and template arguments, as clang reads it), and a class of the game a
// declared class derives from, is a declared class or one left out with
// its reason: a new class of state cannot hide behind a member or a base.
// A class left out is held by no saved member: its members would be saved
// one by one by a list that no check compares with them. A class left out
// that no member names any more is said.
TEST(GenresPartie, ChaqueClasseDeLEtatEstDeclareeOuLaisseeDeCoteAvecSaRaison) {
    const std::map<std::string, std::map<std::string, champs::Genre>> declarees = Declarees();
    ASSERT_EQ(declarees.size(), genres::Classes_De_L_Etat().size());
    std::set<std::string> nommees;
    for (const auto& [entete, classe] : genres::Classes_De_L_Etat()) {
        ASSERT_TRUE(declarees.count(classe)) << classe << " : ses genres ne sont déclarés nulle part";
        const genres::ClasseLue& lue = genres::Classe_Lue(entete, classe);
        ASSERT_TRUE(lue.Erreur.empty()) << lue.Erreur;
        // A nested class is declared by its full name, and named by a
        // member's type by its own.
        auto declaree = [&](const std::string& type) {
            for (const auto& [nom, membres] : declarees)
                if (nom == type || nom.ends_with("::" + type)) return true;
            return false;
        };
        auto voir = [&](const std::string& type, const std::string& ou, bool sauve) {
            nommees.insert(type);
            if (type == classe || declaree(type)) return;
            EXPECT_TRUE(LaissesDeCote.count(type))
                << ou << " est un " << type
                << " : déclarer les genres de ses membres, ou dire ici pourquoi il est laissé de côté";
            EXPECT_FALSE(sauve && LaissesDeCote.count(type) && !SansEtat.count(type))
                << ou << " est sauvé et tient un " << type
                << ", laissé de côté : déclarer les genres de ses membres, que sa sauvegarde champ par champ "
                   "ne peut oublier";
        };
        const std::map<std::string, champs::Genre>& sortes = declarees.at(classe);
        for (const genres::MembreLu& m : lue.Membres) {
            const auto g = sortes.find(m.Nom);
            const bool sauve = g != sortes.end() && g->second == champs::Genre::Sauve;
            for (const std::string& type : m.Classes) voir(type, classe + "::" + m.Nom, sauve);
        }
        for (const std::string& base : lue.Bases) voir(base, classe + ", par sa base,", false);
    }
    for (const auto& [classe, raison] : LaissesDeCote) {
        EXPECT_TRUE(nommees.count(classe)) << classe << " n'est plus nommée par aucun membre de l'état";
        EXPECT_FALSE(declarees.count(classe)) << classe << " est déclarée et laissée de côté";
    }
}

}  // namespace
