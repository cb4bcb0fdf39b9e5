// The parser that lists a class's data members for the kinds' tests
// (tools/membres_classes), run with the build's flags, and what it sees of
// a record holding a member of every shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/GenresEtat.h"

namespace genres {

std::string Commande_Membres() {
    const std::string racine = DonneesSource().parent_path().string();
    return "'" MORVAINE_PYTHON "' '" + racine +
           "/tools/membres_classes' --construction '" MORVAINE_CONSTRUCTION "' --source '" + racine +
           "/tests/state/LectureMembres.cpp'";
}

}  // namespace genres

namespace {

// Several on one line, a nested structure's, an array, a static that can
// change and a constant, a pointer to function, alignas, a bit-field, one a
// macro writes, an attribute, an anonymous union's, mutable, private: each
// is a member; a function, an alias, a friend or a local is none.
TEST(LectureMembres, ChaqueFormeDeMembreEstLue) {
    const std::string fiche = Fixtures().string() + "/genres/Fiche.txt";
    const auto lues = genres::Lire_Classes({{fiche, "Fiche"}});
    const genres::ClasseLue& lue = lues.at("Fiche");
    ASSERT_TRUE(lue.Erreur.empty()) << lue.Erreur;
    std::vector<std::string> membres;
    for (const genres::MembreLu& m : lue.Membres) membres.push_back(m.Nom + ":" + m.Sorte);
    const std::vector<std::string> attendus = {"A:donnee",   "B:donnee",    "C:donnee", "D:donnee", "E:donnee",
                                               "F:statique", "G:constante", "H:donnee", "I:donnee", "J:donnee",
                                               "K:donnee",   "L:donnee",    "M:donnee", "N:donnee", "O:donnee",
                                               "P:donnee",   "Q:statique",  "R:donnee"};
    EXPECT_EQ(membres, attendus);
}

// A member the build's compiler reads and clang does not (under a
// condition naming a compiler) fails the reading, named, rather than
// hiding from the check.
TEST(LectureMembres, UnMembreQueSeulLeCompilateurLitEstSignale) {
    const std::string fiche = Fixtures().string() + "/genres/FicheCompilateur.txt";
    const auto lues = genres::Lire_Classes({{fiche, "Fiche"}});
    const std::string& erreur = lues.at("Fiche").Erreur;
    EXPECT_NE(erreur.find("FicheCompilateur.txt:9: lignes 9 à 9 : le compilateur de la construction seul les lit"),
              std::string::npos)
        << erreur;
    EXPECT_NE(erreur.find("#if !defined(__clang__)"), std::string::npos) << erreur;
}

}  // namespace
