// Every class of the game's state has a kind of state for each member
// (saved, derived, memo, local), or is left out by name with the reason;
// the check reads headers however they are laid out.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/ClsJeuPerso_Champs.h"
#include "simulation/GenresPartie.h"
#include "tests/GenresEtat.h"

namespace {

// The names a declaration of kinds gives.
template <class Tuple>
std::vector<std::string> Noms(const Tuple& Membres) {
    std::vector<std::string> r;
    std::apply([&](const auto&... m) { (r.push_back(m.Nom), ...); }, Membres);
    return r;
}

struct ClasseDeclaree {
    const char* Classe;
    const char* Entete;
    std::vector<std::string> Membres;
};

// The classes whose members declare their kinds, with their headers.
std::vector<ClasseDeclaree> Declarees() {
    return {
        {"EtatJeu", "state/EtatJeu.h", Noms(GenresPartie::EtatJeu)},
        {"Partie", "simulation/Partie.h", Noms(GenresPartie::Partie)},
        {"ModRandom", "rules/ModRandom.h", Noms(GenresPartie::ModRandom)},
        {"ModTresors", "world/ModTresors.h", Noms(GenresPartie::ModTresors)},
        {"ModDecors", "world/ModDecors.h", Noms(GenresPartie::ModDecors)},
        {"ModCombat", "simulation/ModCombat.h", Noms(GenresPartie::ModCombat)},
        {"ModIA", "ai/ModIA.h", Noms(GenresPartie::ModIA)},
        {"ClsJeuMonde", "world/ClsJeuMonde.h", Noms(GenresMonde::Monde)},
        {"ClsJeuEffet", "world/ClsJeuEffet.h", Noms(GenresMonde::Effet)},
        {"ClsJeuFief", "world/ClsJeuFief.h", Noms(GenresMonde::Fief)},
        {"ClsJeuBatiment", "world/ClsJeuBatiment.h", Noms(GenresMonde::Batiment)},
        {"ClsJeuRessources", "world/ClsJeuRessources.h", Noms(GenresMonde::Ressource)},
        {"ClsJeuDecors", "world/ClsJeuDecors.h", Noms(GenresMonde::Decor)},
        {"ClsJeuTresors", "world/ClsJeuTresors.h", Noms(GenresMonde::Tresor)},
        {"ClsJeuPerso", "characters/ClsJeuPerso.h", Noms(GenresPerso::Membres)},
        {"ClsJeuObjet", "characters/ClsJeuObjet.h", Noms(GenresPerso::Objet)},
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
    {"AllocateurGrandesPages", "how an array takes its memory: it holds no state"},
    {"MemoirePas", "a character's remembered pace, a memo of the character"},
    {"Competence", "a character's skill, whose values the character's field list saves one by one"},
    {"TypeTerrainDef", "a terrain type of the settings"},
    {"TypeMondeDef", "a kind of world of the settings"},
};

std::filesystem::path Racine() { return DonneesSource().parent_path(); }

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

// A member of a declared class whose type is a class of the game (any
// class a header of the tree defines) names a declared class or one left
// out with its reason: a new class of state cannot hide behind a member.
TEST(GenresPartie, ChaqueClasseDeLEtatEstDeclareeOuLaisseeDeCoteAvecSaRaison) {
    std::set<std::string> classesDuJeu;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Racine())) {
        const std::string dossier = e.path().lexically_relative(Racine()).begin()->string();
        if (dossier == "tests" || dossier == "bench" || dossier == "tools" || dossier == "data" ||
            dossier.rfind("build", 0) == 0 || dossier[0] == '.')
            continue;
        if (e.path().extension() != ".h") continue;
        for (const std::string& c : genres::Classes_Definies(LireFichier(e.path()).value_or("")))
            classesDuJeu.insert(c);
    }
    ASSERT_TRUE(classesDuJeu.count("ClsJeuPerso"));
    ASSERT_TRUE(classesDuJeu.count("EtatJeu"));
    std::set<std::string> declarees;
    for (const ClasseDeclaree& d : Declarees()) declarees.insert(d.Classe);
    for (const ClasseDeclaree& d : Declarees()) {
        const std::string texte = LireFichier(Racine() / d.Entete).value_or("");
        std::vector<std::string> declarations;
        const std::vector<std::string> membres = genres::Membres_Texte(texte, d.Classe, &declarations);
        ASSERT_FALSE(membres.empty()) << d.Entete << " : " << d.Classe << " introuvable";
        for (std::size_t k = 0; k < membres.size(); ++k)
            for (const std::string& type : genres::Identifiants(declarations[k], texte)) {
                if (type == membres[k] || !classesDuJeu.count(type) || declarees.count(type)) continue;
                EXPECT_TRUE(LaissesDeCote.count(type))
                    << d.Classe << "::" << membres[k] << " est un " << type
                    << " : déclarer les genres de ses membres, ou dire ici pourquoi il est laissé de côté";
            }
    }
    for (const auto& [classe, raison] : LaissesDeCote) {
        EXPECT_TRUE(classesDuJeu.count(classe)) << classe << " n'est plus une classe du jeu";
        EXPECT_FALSE(declarees.count(classe)) << classe << " est déclarée et laissée de côté";
    }
}

// One class laid out in the ways a header may be written: each gives the
// same members, and neither a comment, a string, a default argument nor a
// function's body adds or hides one.
TEST(GenresPartie, LaDispositionDUnEnTeteNeTrompePasLaLecture) {
    const std::vector<std::string> attendus = {"A", "B", "C", "D", "E", "F"};
    const std::string corps = R"(
    int A = 0;
    // int Commente;
    /* int Bloc; */
    std::function<void(int)> B;
    void Fonction(int x, const std::string& s = "};", std::vector<int> v = {}) { int Local = x; }
    std::vector<int> C{1, 2};
    struct Interne {
        int Cache;
    };
    bool operator<(const X& o) const;
    static int Statique;
    mutable std::uint64_t D = 0, E;
private:
    friend struct Ami;
    [[no_unique_address]] Vide F;
};
)";
    const std::vector<std::string> tetes = {
        "class X {",
        "class X\n{",
        "class X : public Base {",
        "class X final\n    : public Base,\n      private Autre<int>\n{",
        "class alignas(64) X {",
        "struct [[nodiscard]] X {",
        "template <class T>\nclass X {",
        "#include <x>\nclass Y;\nenum class E { P, Q };\nclass\nX\n{",
        "// class X {\nclass X {",
    };
    for (const std::string& tete : tetes) {
        SCOPED_TRACE(tete);
        EXPECT_EQ(genres::Membres_Texte(tete + corps, "X"), attendus);
    }
    EXPECT_EQ(genres::Classes_Definies("class A {};\nstruct alignas(8) B : C {};\nenum class D { E };\n"
                                       "template <class T> struct F final {};\nclass G;\nfriend class H;"),
              (std::vector<std::string>{"A", "B", "F"}));
}

}  // namespace
