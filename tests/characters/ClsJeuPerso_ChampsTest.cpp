// Every member of the character has its kind of state (saved, derived,
// memo, local), and each kind holds on a character of a real world.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "characters/ClsJeuPerso_Champs.h"
#include "tests/GenresEtat.h"
#include "tests/saves/MondesSauves.h"

namespace {

// The character's members, and those of the competence its four families
// hold, whose values the field list saves one by one: a member added there
// is seen as one added to the record.
TEST(ClsJeuPerso_Champs, ChaqueMembreADeclareSonGenre) {
    genres::Verifier_Declarations(GenresPerso::Membres, "characters/ClsJeuPerso.h", "ClsJeuPerso");
    genres::Verifier_Declarations(GenresPerso::Competence, "characters/ClsJeuPerso.h", "ClsJeuPerso::Competence");
}

// The class whose member a declaration points to.
template <class T, class M>
T Classe_Du_Membre(const champs::Membre<T, M>&);

TEST(ClsJeuPerso_Champs, LeGenreDeChaqueMembreTientDansUnMondeReel) {
    Jeu j;
    Batir(j, Choix(ChoixPartie::NouveauMonde), 20);
    Partie& M = j.Main;
    // A villager no player steers and no character file holds, carrying
    // an item, so that each of its saved members reaches the save.
    ClsJeuPerso* villageois = nullptr;
    for (ClsJeuPerso& p : M.Persos)
        if (!p.Joueur && p.PersoFichier == 0 && !villageois) villageois = &p;
    ASSERT_NE(villageois, nullptr);
    genres::Verifier_Effets(M, *villageois, GenresPerso::Membres, "ClsJeuPerso");

    // The first competence of each family, member by member.
    using Competence = decltype(Classe_Du_Membre(std::get<0>(GenresPerso::Competence)));
    std::vector<std::string> familles;
    auto famille = [&](const auto& m) {
        if constexpr (requires { m.Pointeur; }) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(villageois->*(m.Pointeur))>,
                                         std::vector<Competence>>) {
                auto& liste = villageois->*(m.Pointeur);
                familles.push_back(m.Nom);
                if (liste.empty()) ADD_FAILURE() << m.Nom << " : aucune compétence dans ce monde";
                else genres::Verifier_Effets(M, liste[0], GenresPerso::Competence, std::string(m.Nom) + "[0]");
            }
        }
    };
    std::apply([&](const auto&... m) { (famille(m), ...); }, GenresPerso::Membres);
    EXPECT_EQ(familles, (std::vector<std::string>{"CompSpeciales", "CompRessources", "CompServices", "CompObjets"}));
}

}  // namespace
