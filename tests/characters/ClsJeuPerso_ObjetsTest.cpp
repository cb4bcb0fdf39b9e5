// Item slots, equipping by category with displaced items, using items, and
// items that find no room (kept for the ground, never destroyed).
#include <gtest/gtest.h>

#include <vector>

#include "tests/characters/ReglesPersos.h"

namespace {

using namespace ObjetFixture;

class PersoObjets : public ::testing::Test {
protected:
    // Members are built in declaration order whatever this list says: regles_, then generateur_
    // from its default initializer, then commentaires_ (which reads both), then p_. The body runs
    // last and empties the new human's slots, so every expected list below starts from nothing
    // rather than from its starting equipment.
    PersoObjets() : regles_(EcrireCommentairesEssai), commentaires_(regles_.Dossier(), generateur_) {
        p_.Objet_Equipes_Vider_Tout();
        p_.Objet_Inventaire_Vider_Tout();
    }

    const ClsJeuParam& P() const { return regles_.Parametres(); }
    // With nouveau set, the add tries to wear the item at once when a place is free. Usable items
    // and non-new items stay in the bag.
    void Ajouter(std::int16_t type, bool nouveau = false) {
        p_.Objet_Ajouter_Inventaire(type, P(), commentaires_, nouveau);
    }
    // Equips by item type; second picks the second place of a pair (second hand or second ring)
    // instead of the first.
    bool Equiper(std::int16_t type, bool second = false) {
        return p_.Objet_Equiper(type, P(), commentaires_, false, second);
    }
    // The same call with the fourth argument true reads the first argument as a bag slot index,
    // and wears or uses the item found there.
    bool UtiliserSlot(std::int16_t slot) { return p_.Objet_Equiper(slot, P(), commentaires_, true, false); }
    // An inactive slot reads as -1 whatever type it still stores, so stale types left in emptied
    // slots never show up in comparisons.
    std::vector<std::int16_t> Inventaire() const {
        std::vector<std::int16_t> v;
        for (std::int16_t i = 0; i < p_.Nombre_Objets_Inventaire(); ++i)
            v.push_back(p_.Objet_Inventaire_Actif(i) ? p_.Objet_Inventaire_Type(i) : -1);
        return v;
    }
    // Equipped places 0 and 1 are the two hands.
    std::vector<std::int16_t> Mains() const {
        return {p_.Objet_Equipes_Actif(0) ? p_.Objet_Equipes_Type(0) : std::int16_t{-1},
                p_.Objet_Equipes_Actif(1) ? p_.Objet_Equipes_Type(1) : std::int16_t{-1}};
    }

    ReglesPersos regles_;
    GenerateurLocal generateur_{3};
    ClsJeuCommentaires commentaires_;
    ClsJeuPerso p_ = regles_.Nouveau(RaceFixture::Humain);
};

using Liste = std::vector<std::int16_t>;

// Four potions fill the bag, so the bag here has four slots. With no world to drop into, the sword
// is neither stored nor lost but queued in ObjetsEnAttenteSol.
TEST_F(PersoObjets, InventairePleinGardeLObjetPourLeSol) {
    for (int i = 0; i < 4; ++i) Ajouter(Potion);
    EXPECT_TRUE(p_.Inventaire_Plein());
    Ajouter(Epee);
    EXPECT_EQ(Inventaire(), (Liste{Potion, Potion, Potion, Potion}));
    EXPECT_EQ(p_.ObjetsEnAttenteSol, (Liste{Epee}));
}

TEST_F(PersoObjets, DansUnMondeLObjetSansPlaceTombeEnTresor) {
    // Inside a world the same overflow becomes a treasure at the character's position and the
    // queue is emptied. Treasures and their item slots are read from index 1.
    MondePersos monde(regles_, 1);
    ClsJeuPerso& p = monde.Perso(0);
    p.PositionX = 70;
    p.PositionY = 80;
    for (int i = 0; i < 4; ++i) p.Objet_Ajouter_Inventaire(Potion, P(), monde.Main.Commentaires);
    p.Objet_Ajouter_Inventaire(Epee, P(), monde.Main.Commentaires);
    ASSERT_EQ(monde.Main.Tresors.Count(), 1);
    EXPECT_EQ(monde.Main.Tresors(1).X, 70);
    EXPECT_EQ(monde.Main.Tresors(1).Y, 80);
    EXPECT_EQ(monde.Main.Tresors(1).Definir_Objet(1), Epee);
    EXPECT_TRUE(p.ObjetsEnAttenteSol.empty());
}

// A new item goes to a free hand, first hand first. The potion is not worn and the non-new dagger
// goes to the next free bag slot.
TEST_F(PersoObjets, UnObjetNeufSEquipeDesQuUnePlaceEstLibre) {
    Ajouter(Dague, true);
    EXPECT_EQ(Mains(), (Liste{Dague, -1}));
    EXPECT_EQ(Inventaire(), (Liste{-1, -1, -1, -1}));
    Ajouter(Epee, true);  // the second hand is free
    EXPECT_EQ(Mains(), (Liste{Dague, Epee}));
    Ajouter(Potion, true);  // usable items are never put on
    EXPECT_EQ(Inventaire(), (Liste{Potion, -1, -1, -1}));
    Ajouter(Dague);  // not new: stays in the bag
    EXPECT_EQ(Inventaire(), (Liste{Potion, Dague, -1, -1}));
}

// The axe holds the first hand and leaves the second hand inactive, yet a new one-handed dagger is
// not put there; it goes to the bag.
TEST_F(PersoObjets, UneMainNeSeLibereJamaisPourUneArmeAUneMainSousUneHache) {
    Equiper(Hache);
    Ajouter(Dague, true);
    EXPECT_EQ(Mains(), (Liste{Hache, -1}));
    EXPECT_EQ(Inventaire(), (Liste{Dague, -1, -1, -1}));
}

// Counts equipped and bag items together: one worn plus two in the bag gives 3.
TEST_F(PersoObjets, CompterLesObjetsDUnType) {
    Equiper(Dague);
    Ajouter(Dague);
    Ajouter(Dague);
    EXPECT_EQ(p_.Objet_NombreType(Dague), 3);
    // An empty slot whose number was overwritten does not count.
    p_.Objet_Inventaire_Type(3, Dague);
    // Slot 3 now stores Dague but is inactive, so the count stays 3: only active slots are
    // counted.
    EXPECT_EQ(p_.Objet_NombreType(Dague), 3);
    EXPECT_TRUE(p_.Objet_Posseder(Dague));
    EXPECT_FALSE(p_.Objet_Posseder(Epee));
}

// Equipping by category: the hands (0 one-handed, 1 two-handed), the pair of
// rings (6, 7) and single places; displaced items go back to the bag.
struct CasEquiper {
    const char* nom;
    Liste avant;  // equipped in this order, first hand first
    std::int16_t objet;
    // Used only for the item under test; the items in avant are always equipped with second false.
    bool second;
    std::vector<std::pair<std::int16_t, std::int16_t>> places;  // place, item (-1 empty)
    // Expected bag after the swap, in slot order, with -1 for an empty slot.
    Liste sac;
};

// Lets gtest print a failing case by its name instead of as raw bytes.
void PrintTo(const CasEquiper& c, std::ostream* os) { *os << c.nom; }

// Each row starts from the emptied human built by PersoObjets.
class PersoEquiper : public PersoObjets, public ::testing::WithParamInterface<CasEquiper> {};

// A case a row or two, by hand: the formatter would give each field a line.
// clang-format off
const CasEquiper TableEquiper[] = {
    {"HacheDeplaceLesDeuxMains", {Epee, Dague}, Hache, false, {{0, Hache}, {1, -1}}, {Epee, Dague, -1, -1}},
    {"DagueEnSecondeMainSousHache", {Hache}, Dague, true, {{0, -1}, {1, Dague}}, {Hache, -1, -1, -1}},
    {"DagueEnPremiereMainSousHache", {Hache}, Dague, false, {{0, Dague}, {1, -1}}, {Hache, -1, -1, -1}},
    {"PremiereMainPleineVaEnSeconde", {Epee}, Dague, false, {{0, Epee}, {1, Dague}}, {-1, -1, -1, -1}},
    {"DeuxMainsPleinesPremiere", {Epee, Dague}, Arc, false, {{0, Arc}, {1, Dague}}, {Epee, -1, -1, -1}},
    {"DeuxMainsPleinesSeconde", {Epee, Dague}, Arc, true, {{0, Epee}, {1, Arc}}, {Dague, -1, -1, -1}},
    {"SecondeMainLibrePremiereOccupee", {Epee}, Dague, true, {{0, Epee}, {1, Dague}}, {-1, -1, -1, -1}},
    {"AnneauSurLaPaire", {AnneauPorteur}, AnneauFortune, false, {{6, AnneauPorteur}, {7, AnneauFortune}}, {-1, -1, -1, -1}},
    {"AnneauChasseLePremier", {AnneauPorteur, AnneauFortune}, AnneauPorteur, false,
     {{6, AnneauPorteur}, {7, AnneauFortune}}, {AnneauPorteur, -1, -1, -1}},
    {"AnneauChasseLeSecond", {AnneauPorteur, AnneauFortune}, AnneauPorteur, true,
     {{6, AnneauPorteur}, {7, AnneauPorteur}}, {AnneauFortune, -1, -1, -1}},
    {"MemePlaceUnique", {Cuirasse}, Cuirasse, false, {{2, Cuirasse}}, {Cuirasse, -1, -1, -1}},
};
// clang-format on

TEST_P(PersoEquiper, PlaceEtObjetsDeplaces) {
    const CasEquiper& c = GetParam();
    // ASSERT stops the row if setup fails. Because every earlier item uses the first place, a
    // second hand item lands in hand 1 only when hand 0 is already full.
    for (std::int16_t o : c.avant) ASSERT_TRUE(Equiper(o, false));
    EXPECT_TRUE(Equiper(c.objet, c.second));
    for (auto [place, objet] : c.places) {
        // An empty place must be inactive, and its type is checked only when it is active, since
        // an emptied place may keep an old type.
        EXPECT_EQ(p_.Objet_Equipes_Actif(place), objet >= 0) << "place " << place;
        if (objet >= 0) {
            EXPECT_EQ(p_.Objet_Equipes_Type(place), objet) << "place " << place;
        }
    }
    EXPECT_EQ(Inventaire(), c.sac);
    // The bag always has room in these rows, so displaced items must never wait for the ground.
    EXPECT_TRUE(p_.ObjetsEnAttenteSol.empty());
}

INSTANTIATE_TEST_SUITE_P(Categories, PersoEquiper, ::testing::ValuesIn(TableEquiper),
                         [](const auto& info) { return std::string(info.param.nom); });

// Sword in hand 0, dagger in hand 1, axe and three potions fill the bag. Using bag slot 0 frees
// that one slot for two displaced weapons: the sword takes it and the dagger is queued.
TEST_F(PersoObjets, HacheDuSacPleinDeplaceLaSecondeArmeVersLeSol) {
    Equiper(Epee);
    Equiper(Dague, true);
    Ajouter(Hache);
    for (int i = 0; i < 3; ++i) Ajouter(Potion);
    ASSERT_TRUE(p_.Inventaire_Plein());
    EXPECT_TRUE(UtiliserSlot(0));
    EXPECT_EQ(Mains(), (Liste{Hache, -1}));
    // The hache's slot takes the sword; the dagger finds no room and waits
    // for the ground instead of vanishing.
    EXPECT_EQ(Inventaire(), (Liste{Epee, Potion, Potion, Potion}));
    EXPECT_EQ(p_.ObjetsEnAttenteSol, (Liste{Dague}));
}

// With the bag full, putting the sword away does nothing: it stays worn and maximum attack is
// unchanged.
TEST_F(PersoObjets, RangerSansPlaceLaisseLObjetEquipe) {
    Equiper(Epee);
    const double attaque = p_.Definir_MaxAttaque();
    for (int i = 0; i < 4; ++i) Ajouter(Potion);
    p_.Objet_Ranger(0, P(), commentaires_);
    EXPECT_EQ(p_.Objet_Equipes_Type(0), Epee);
    EXPECT_EQ(p_.Definir_MaxAttaque(), attaque);
}

// The sword lifts maximum attack from 40 to 47. Once it is stowed the maximum falls back to 40,
// and the current Attaque of 47 is clamped down to match.
TEST_F(PersoObjets, RangerRemetAuSacEtBorneLAttaque) {
    Equiper(Epee);
    ASSERT_EQ(p_.Definir_MaxAttaque(), 47);
    p_.Attaque = 47;
    p_.Objet_Ranger(0, P(), commentaires_);
    EXPECT_FALSE(p_.Objet_Equipes_Actif(0));
    EXPECT_EQ(Inventaire(), (Liste{Epee, -1, -1, -1}));
    EXPECT_EQ(p_.Definir_MaxAttaque(), 40);
    EXPECT_EQ(p_.Attaque, 40);
}

// Attaquer_Perso puts the character in an attack action; stowing the weapons returns it to Attente
// and bags hand 0 then hand 1.
TEST_F(PersoObjets, RangerLesArmesArreteEtVideLesMains) {
    Equiper(Epee);
    Equiper(Dague, true);
    p_.Attaquer_Perso(1);
    p_.Objet_Ranger_Armes(commentaires_, P());
    EXPECT_EQ(p_.Action, Actions::Attente);
    EXPECT_EQ(Mains(), (Liste{-1, -1}));
    EXPECT_EQ(Inventaire(), (Liste{Epee, Dague, -1, -1}));
}

// Destroying a bag slot leaves the maximum at 100, so no recomputation happens. Destroying
// equipped place 5, empty here, does recompute, and the stored 150 shows.
TEST_F(PersoObjets, DetruireUnePlaceRecalculeLesBonusMemeVide) {
    p_.Definir_MaxVie(150);  // takes effect at the next recomputation
    p_.Objet_Inventaire_Detruire(0);
    EXPECT_EQ(p_.Definir_MaxVie(), 100);
    p_.Objet_Equipes_Detruire(5);
    EXPECT_EQ(p_.Definir_MaxVie(), 150);
}

// A slot holds only its item's type: taken from the bag, worn and put
// away again, the item reads its own rules wherever it is, and the slots it
// leaves read no item (no cost left behind).
TEST_F(PersoObjets, UnObjetDeplaceLitSesReglesPartout) {
    // The bow goes to bag slot 0 and is then used from there. Its place depends on its category,
    // hence the search below.
    Ajouter(Arc);
    ASSERT_TRUE(UtiliserSlot(0));
    std::int16_t place = -1;
    for (std::int16_t k = 0; k < p_.Nombre_Objets_Equipes(); ++k)
        if (p_.Objet_Equipes_Actif(k) && p_.Objet_Equipes_Type(k) == Arc) place = k;
    ASSERT_GE(place, 0);
    // Both addresses match: the worn slot refers to the parameters' rule for the bow rather than
    // holding its own copy.
    EXPECT_EQ(&p_.Objet_Equipe(place).Regle(), &P().Objet(Arc));
    EXPECT_TRUE(p_.Objet_Equipe(place).CoutUtilisation());
    EXPECT_EQ(p_.Definir_CoutCoupArgent(), P().Objet_PerteArgent(Arc));
    // The bag slot the bow left reads a rule with no resource loss and no use cost.
    EXPECT_EQ(p_.Objet_Inventaire(0).Regle().PerteRessourceIndice, -1);
    EXPECT_FALSE(p_.Objet_Inventaire(0).CoutUtilisation());

    // Stowed back into bag slot 0, the bow reads its name and prices from the same rule. The place
    // it left has no cost, so the money cost per hit returns to 0.
    p_.Objet_Ranger(place, P(), commentaires_);
    EXPECT_EQ(Inventaire(), (Liste{Arc, -1, -1, -1}));
    EXPECT_EQ(p_.Objet_Inventaire(0).Nom(), P().Objet_Nom(Arc));
    EXPECT_EQ(p_.Objet_Inventaire(0).Param_PrixRessources(2), P().Objet_PrixRessources(Arc, 2));
    EXPECT_FALSE(p_.Objet_Equipe(place).CoutUtilisation());
    EXPECT_EQ(p_.Definir_CoutCoupArgent(), 0.0);
}

TEST_F(PersoObjets, ActifSurUnePlaceVide) {
    // An active slot with no item has type -1 and a rule with zero bonuses. It still counts as
    // occupied, so the next add lands in slot 1.
    p_.Objet_Inventaire_Actif(0, true);
    EXPECT_TRUE(p_.Objet_Inventaire_Actif(0));
    EXPECT_EQ(p_.Objet_Inventaire_Type(0), -1);
    EXPECT_EQ(p_.Objet_Inventaire(0).Regle().BonusVie, 0);
    Ajouter(Dague);
    EXPECT_EQ(Inventaire()[1], Dague);
}

TEST_F(PersoObjets, EffetDAttaqueDeLaPremiereMainSeulement) {
    // The wolf has no attack effect of its own (-1). Objet_Equipe_Charger loads a sword straight
    // into a place. Only a weapon in hand 0 gives its effect (0 here); hand 1 does not.
    ClsJeuPerso loup = regles_.Nouveau(RaceFixture::Loup);
    ASSERT_EQ(loup.EffetAttaque, -1);
    loup.Objet_Equipe_Charger(1, Epee, P());
    EXPECT_EQ(loup.Effet_Attaque(), -1);
    loup.Objet_Equipe_Charger(0, Epee, P());
    EXPECT_EQ(loup.Effet_Attaque(), 0);
}

TEST_F(PersoObjets, EquiperUnObjetAbsentOuInconnuEchoue) {
    // Slot 2 is empty, -1 is no item and 99 is past the item types. Every one of these fails, and
    // adding them leaves the bag and the ground queue untouched.
    EXPECT_FALSE(UtiliserSlot(2));  // empty slot
    EXPECT_FALSE(Equiper(-1));
    EXPECT_FALSE(Equiper(99));
    Ajouter(-1);
    Ajouter(99);
    EXPECT_EQ(Inventaire(), (Liste{-1, -1, -1, -1}));
    EXPECT_TRUE(p_.ObjetsEnAttenteSol.empty());
}

// Wearing the mask copies ApparenceFichier (9) into both the base and the displayed appearance.
// Destroying place 4, where the mask sits, clears the flag and resets the base to 0.
TEST_F(PersoObjets, MasqueFixeLApparenceEtLaRendEnPartant) {
    p_.ApparenceFichier = 9;
    Equiper(Masque);
    EXPECT_TRUE(p_.Apparence);
    EXPECT_EQ(p_.ApparenceBase, 9);
    EXPECT_EQ(p_.ApparenceAffichee, 9);
    p_.Objet_Equipes_Detruire(4);
    EXPECT_FALSE(p_.Apparence);
    EXPECT_EQ(p_.ApparenceBase, 0);
}

// ---- Using items ----

TEST_F(PersoObjets, BoireUnePotion) {
    // Using the potion sets it as the pending capacity and consumes its slot.
    Ajouter(Potion);
    EXPECT_TRUE(UtiliserSlot(0));
    EXPECT_EQ(p_.CapaciteEnAttente(), Potion);
    EXPECT_FALSE(p_.Objet_Inventaire_Actif(0));  // single use
    EXPECT_EQ(p_.Definir_ExpObjets(2), 4.0);     // its competence learns
}

// The potion costs nothing, yet magic at 0 refuses it. The refusal is reported through
// Definir_Commentaires, the item is kept and nothing is pending.
TEST_F(PersoObjets, UnObjetGratuitExigeQuandMemeUnPeuDeChaqueForce) {
    Ajouter(Potion);
    p_.Magie = 0;
    EXPECT_FALSE(UtiliserSlot(0));
    EXPECT_EQ(p_.Definir_Commentaires(), "genre 19");
    EXPECT_TRUE(p_.Objet_Inventaire_Actif(0));
    EXPECT_EQ(p_.CapaciteEnAttente(), -1);
}

// Each case works on a copy of p_, so one refusal cannot affect the next.
TEST_F(PersoObjets, RefusDansLOrdreDesControles) {
    struct Cas {
        double vie, energie, magie, moral;
        std::int16_t genre;
    };
    // The horn costs 10 magic.
    for (auto c : {Cas{0.5, 0, 0, 0, 18}, Cas{50, 50, 10, 0, 19}, Cas{50, 50, 11, 0, 20}}) {
        ClsJeuPerso p = p_;
        p.Vie = c.vie;
        p.Energie = c.energie;
        p.Magie = c.magie;
        p.Moral = c.moral;
        EXPECT_FALSE(p.Objet_Equiper(Cor, P(), commentaires_, false, false));
        EXPECT_EQ(p.Definir_Commentaires(), "genre " + std::to_string(c.genre));
    }
    // With the starting moral and magic 50, the horn succeeds and takes its 10 magic.
    p_.Magie = 50;
    EXPECT_TRUE(Equiper(Cor));
    EXPECT_EQ(p_.Magie, 40);
    EXPECT_EQ(p_.ExpMagie, 10.0);  // 10 x 50 / 50
}

// While another capacity is pending, using the potion fails and leaves both the pending horn and
// the potion in place.
TEST_F(PersoObjets, UneCapaciteEnAttenteBloqueLesAutres) {
    p_.CapaciteEnAttente(Cor);
    Ajouter(Potion);
    EXPECT_FALSE(UtiliserSlot(0));
    EXPECT_EQ(p_.CapaciteEnAttente(), Cor);
    EXPECT_TRUE(p_.Objet_Inventaire_Actif(0));
}

// The talisman is refused while alive and accepted once dead. After the pending slot is cleared, a
// potion is refused for the dead character.
TEST_F(PersoObjets, TalismanSeulementApresLaMort) {
    Ajouter(Talisman);
    EXPECT_FALSE(UtiliserSlot(0));
    p_.Vivant(false);
    EXPECT_TRUE(UtiliserSlot(0));  // a dead user skips the life test
    EXPECT_EQ(p_.CapaciteEnAttente(), Talisman);
    p_.CapaciteEnAttente(-1);
    EXPECT_FALSE(Equiper(Potion));  // not usable when dead
}

}  // namespace
