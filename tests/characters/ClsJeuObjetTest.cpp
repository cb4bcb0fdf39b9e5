// One item slot: an item type whose rules it reads, emptied back to nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "characters/ClsJeuObjet.h"
#include "tests/characters/ReglesPersos.h"

namespace {

using namespace ObjetFixture;

class Objet : public ::testing::Test {
protected:
    const ClsJeuParam& P() const { return regles_.Parametres(); }
    ReglesPersos regles_;
};

TEST_F(Objet, UnePlaceNeuveEstVide) {
    ClsJeuObjet o;
    o.Init(P());
    EXPECT_EQ(o.Indice, -1);
    EXPECT_EQ(o.Regle().PerteRessourceIndice, -1);
    EXPECT_FALSE(o.Actif());
    EXPECT_EQ(o.Param_PrixRessources(2), 0);
    o.Actif(true);
    EXPECT_EQ(o.Nom(), "Temp");
    EXPECT_TRUE(o.Actif());
    EXPECT_EQ(o.Indice, -1);
}

TEST_F(Objet, ChargerCopieLesRegles) {
    ClsJeuObjet o;
    o.Init(P());
    o.Charger(Epee, P());
    EXPECT_EQ(o.Indice, Epee);
    EXPECT_EQ(o.Nom(), "Épée");
    EXPECT_EQ(o.Regle().Description, "Une lame droite, bien équilibrée.");
    EXPECT_EQ(o.Regle().Categorie, 0);
    EXPECT_EQ(o.Regle().Competence, 1);
    EXPECT_EQ(o.Regle().BonusAttaque, 7);
    EXPECT_EQ(o.Param_PrixRessources(1), 3);
    EXPECT_EQ(o.Param_BonusCompetencesSpeciales(2), 5);
    EXPECT_FALSE(o.CoutUtilisation());

    o.Charger(AnneauFortune, P());
    EXPECT_FLOAT_EQ(o.Regle().GainArgent, 0.5f);
    EXPECT_FLOAT_EQ(o.Param_GainRessource(0), 0.25f);
    EXPECT_EQ(o.Param_PrixRessources(1), 0);  // the sword's price is gone
    o.Charger(Bouclier, P());
    EXPECT_EQ(o.Param_BonusCompetencesServices(0), 3);
    o.Charger(AnneauPorteur, P());
    EXPECT_EQ(o.Param_BonusCompetencesObjets(1), 2);
    EXPECT_EQ(o.Param_BonusCompetencesRessources(1), 4);
    o.Charger(Talisman, P());
    EXPECT_TRUE(o.Regle().SelfResurrection);
    EXPECT_TRUE(o.Regle().UtilisationMort);
}

TEST_F(Objet, CoutDUtilisation) {
    const std::pair<std::int16_t, bool> cas[] = {{Epee, false},
                                                 {Hache, true} /* energy */,
                                                 {Arc, true} /* arrows and money */,
                                                 {Potion, true} /* single use */,
                                                 {Cor, true} /* magic */,
                                                 {Bottes, false}};
    for (auto [type, cout] : cas) {
        ClsJeuObjet o;
        o.Charger(type, P());  // a slot loaded without Init sizes itself
        EXPECT_EQ(o.CoutUtilisation(), cout) << type;
    }
}

TEST_F(Objet, DechargerRemetToutAZero) {
    ClsJeuObjet o;
    o.Init(P());
    o.Charger(Arc, P());
    ASSERT_EQ(o.Regle().PerteRessourceIndice, 2);
    o.Decharger();
    EXPECT_EQ(o.Indice, -1);
    EXPECT_EQ(o.Nom(), "");
    EXPECT_EQ(o.Regle().PerteRessourceIndice, -1);
    EXPECT_EQ(o.Regle().PerteArgent, 0);
    EXPECT_EQ(o.Regle().BonusPorteeAttaque, 0);
    EXPECT_FALSE(o.CoutUtilisation());
    EXPECT_EQ(o.Param_PrixRessources(0), 0);
    // The lists keep their places for the next item.
    o.Charger(Epee, P());
    EXPECT_EQ(o.Param_PrixRessources(1), 3);
}

TEST_F(Objet, PositionsHorsListe) {
    ClsJeuObjet o;
    o.Init(P());
    o.Charger(Epee, P());
    EXPECT_EQ(o.Param_PrixRessources(-1), 0);
    EXPECT_EQ(o.Param_PrixRessources(3), 0);
    EXPECT_EQ(o.Param_BonusCompetencesServices(2), 0);
    EXPECT_EQ(o.Param_GainRessource(30), 0.0f);
}

// A slot holds no copy: it reads its type's record, with lists as long as
// the rules' counts (the item competence list as long as the table of item
// types), for every type of the rules.
TEST_F(Objet, ChaqueTypeLuDansSesRegles) {
    const ClsJeuParam& p = P();
    struct Liste {
        const char* nom;
        std::int32_t longueur;
        std::function<double(const ClsJeuObjet&, std::int16_t)> place;
        std::function<double(std::int16_t, std::int32_t)> regle;
    };
    const Liste listes[] = {
        {"PrixRessources", p.NombreRessources, [](auto& o, auto k) { return o.Param_PrixRessources(k); },
         [&](auto t, auto k) { return p.Objet_PrixRessources(t, k); }},
        {"Speciales", p.NombreCompetencesSpeciales,
         [](auto& o, auto k) { return o.Param_BonusCompetencesSpeciales(k); },
         [&](auto t, auto k) { return p.Objet_BonusCompetencesSpeciales(t, k); }},
        {"Ressources", p.NombreRessources, [](auto& o, auto k) { return o.Param_BonusCompetencesRessources(k); },
         [&](auto t, auto k) { return p.Objet_BonusCompetencesRessources(t, k); }},
        {"Services", p.NombreServices - 1, [](auto& o, auto k) { return o.Param_BonusCompetencesServices(k); },
         [&](auto t, auto k) { return p.Objet_BonusCompetencesServices(t, k); }},
        {"Objets", p.NombreTypesObjets, [](auto& o, auto k) { return o.Param_BonusCompetencesObjets(k); },
         [&](auto t, auto k) { return p.Objet_BonusCompetencesObjets(t, k); }},
        {"Gains", p.NombreRessources, [](auto& o, auto k) { return o.Param_GainRessource(k); },
         [&](auto t, auto k) { return p.Objet_GainRessource(t, k); }},
    };
    ASSERT_GT(p.NombreTypesObjets, 10);
    for (std::int16_t t = 0; t < p.NombreTypesObjets; ++t) {
        ClsJeuObjet o;
        o.Init(p);
        o.Charger(t, p);
        EXPECT_EQ(&o.Regle(), &p.Objet(t)) << t;
        EXPECT_EQ(o.Nom(), p.Objet_Nom(t));
        EXPECT_TRUE(o.Actif());
        for (const Liste& l : listes) {
            for (std::int32_t k = -1; k <= std::max<std::int32_t>(l.longueur, 0) + 1; ++k) {
                const double attendu = k >= 0 && k < l.longueur ? l.regle(t, k) : 0.0;
                EXPECT_EQ(l.place(o, static_cast<std::int16_t>(k)), attendu) << l.nom << " " << t << " " << k;
            }
        }
    }
}

// The world loader marks a slot in use before loading it, and a slot
// marked empty keeps its type and what it read: the state hash sees both.
TEST_F(Objet, MarquerUnePlaceNeChangePasSesRegles) {
    ClsJeuObjet o;
    o.Init(P());
    o.Charger(Arc, P());
    o.Actif(false);
    EXPECT_FALSE(o.Actif());
    EXPECT_EQ(o.Nom(), "");
    EXPECT_EQ(o.Indice, Arc);
    EXPECT_EQ(o.Regle().PerteRessourceIndice, 2);
    EXPECT_TRUE(o.CoutUtilisation());
    EXPECT_EQ(o.Param_PrixRessources(2), P().Objet_PrixRessources(Arc, 2));
    o.Actif(true);
    EXPECT_EQ(o.Nom(), "Temp");
    // A type outside the table reads the record of no item, as the rules'
    // accessors do, and leaves the slot unused.
    o.Charger(static_cast<std::int16_t>(P().NombreTypesObjets), P());
    EXPECT_FALSE(o.Actif());
    EXPECT_EQ(o.Regle().Competence, -1);
    EXPECT_EQ(o.Param_BonusCompetencesObjets(0), 0);
}

}  // namespace
