// A new character of each fixture race: maxima, effective competences and
// carrying capacity, without and with items; race changes, race equipment,
// attitude and formation.
#include <gtest/gtest.h>

#include <vector>

#include "tests/characters/ReglesPersos.h"

namespace {

using namespace ObjetFixture;

struct Attendu {
    const char* nom;
    std::int16_t race;
    std::vector<std::int16_t> objets;  // equipped before reading
    std::int32_t vie, energie, magie, moral, attaque, defense;
    std::vector<std::int16_t> speciales, ressources, services, objetsComp;
    double capacite;
    std::int32_t vitesse;
    std::int16_t portee, armure;
};

// Hand-computed from the fixture rules: maxima = round(coef x (base + item
// bonus)), an item bonus scaled by Int(L x V / 10) where L is the level of
// its competence; resource competences coef x 30 + level - 30.
// A case a row or two, by hand: the formatter would give each field a line.
// clang-format off
const std::vector<Attendu> Cas = {
    // The human's race equipment, a dagger (+2 attack), is in its hand.
    {"Humain", RaceFixture::Humain, {}, 100, 100, 50, 100, 42, 20,
     {10, 10, 10, 10}, {0, 0, 0}, {10, 10}, {10, 10, 10}, 30, 6, 0, 0},
    // Sword (+7 attack, +4 reach, +5 combat at level 10) in the second
    // hand; the ring of carrying raises arms to 12, so the sword gives
    // Int(8.4) = 8 attack and Int(6) = 6 combat, the dagger Int(2.4) = 2;
    // +5 carrying, +4 wood.
    {"Humain armé", RaceFixture::Humain, {Epee, AnneauPorteur}, 100, 100, 50, 100, 50, 20,
     {10, 10, 16, 10}, {0, 4, 0}, {10, 10}, {10, 12, 10}, 35, 6, 4, 0},
    // Life x1.5, attack x1.2, bargaining x1.5, wood x2, arms x0.5.
    {"Nain", RaceFixture::Nain, {}, 180, 80, 20, 100, 60, 30,
     {10, 10, 10, 15}, {0, 30, 0}, {10, 10}, {10, 5, 10}, 30, 4, 0, 2},
    // Arms at 5: the sword gives Int(3.5) = 3 attack, reach
    // Int((2 - 4) x 0.25 + 4) = 3, combat Int(2.5) = 2; the breastplate
    // (no competence, level 10) +20 life, +5 defence, +3 armour, -1 speed.
    {"Nain armé", RaceFixture::Nain, {Epee, Cuirasse}, 210, 80, 20, 100, 64, 35,
     {10, 10, 12, 15}, {0, 30, 0}, {10, 10}, {10, 5, 10}, 30, 3, 3, 5},
    {"Loup", RaceFixture::Loup, {}, 60, 120, 50, 80, 30, 10,
     {10, 10, 10, 10}, {0, 0, 0}, {10, 10}, {10, 10, 10}, 30, 9, 2, 0},
    // Energy x0.5; a flier gains nothing from boots' speed, only energy.
    {"Chauve-souris", RaceFixture::ChauveSouris, {}, 30, 30, 50, 50, 15, 5,
     {10, 10, 10, 10}, {0, 0, 0}, {10, 10}, {10, 10, 10}, 30, 10, 0, 0},
    {"Chauve-souris bottée", RaceFixture::ChauveSouris, {Bottes}, 30, 35, 50, 50, 15, 5,
     {10, 10, 10, 10}, {0, 0, 0}, {10, 10}, {10, 10, 10}, 30, 10, 0, 0},
};
// clang-format on

void PrintTo(const Attendu& a, std::ostream* os) { *os << a.nom; }

class NouveauPerso : public ::testing::TestWithParam<Attendu> {
protected:
    ReglesPersos regles_;
    ReglesPersos& Regles() { return regles_; }
};

TEST_P(NouveauPerso, MaximaCompetencesEtCapacite) {
    const Attendu& a = GetParam();
    ClsJeuPerso p = Regles().Nouveau(a.race);
    DossierJeu& dossier = Regles().Dossier();
    GenerateurLocal generateur(1);
    ClsJeuCommentaires commentaires(dossier, generateur);
    for (std::int16_t o : a.objets) ASSERT_TRUE(p.Objet_Equiper(o, Regles().Parametres(), commentaires, false, false));

    EXPECT_EQ(p.Definir_MaxVie(), a.vie);
    EXPECT_EQ(p.Definir_MaxEnergie(), a.energie);
    EXPECT_EQ(p.Definir_MaxMagie(), a.magie);
    EXPECT_EQ(p.Definir_MaxMoral(), a.moral);
    EXPECT_EQ(p.Definir_MaxAttaque(), a.attaque);
    EXPECT_EQ(p.Definir_MaxDefense(), a.defense);
    ASSERT_EQ(p.Nombre_CompetencesSpeciales(), static_cast<std::int16_t>(a.speciales.size()));
    for (std::size_t i = 0; i < a.speciales.size(); ++i)
        EXPECT_EQ(p.Definir_Niveau_CompetenceSpeciales(static_cast<std::int32_t>(i)), a.speciales[i])
            << "spéciale " << i;
    ASSERT_EQ(p.Nombre_CompetencesRessources(), static_cast<std::int16_t>(a.ressources.size()));
    for (std::size_t i = 0; i < a.ressources.size(); ++i) {
        EXPECT_EQ(p.Definir_Niveau_CompetenceRessources(static_cast<std::int32_t>(i)), a.ressources[i])
            << "ressource " << i;
        EXPECT_EQ(p.Definir_MaxRessources(static_cast<std::int32_t>(i)), a.capacite) << "capacité " << i;
    }
    ASSERT_EQ(p.Nombre_CompetencesServices(), static_cast<std::int16_t>(a.services.size()));
    for (std::size_t i = 0; i < a.services.size(); ++i)
        EXPECT_EQ(p.Definir_Niveau_CompetenceServices(static_cast<std::int32_t>(i)), a.services[i]) << "service " << i;
    ASSERT_EQ(p.Nombre_CompetencesObjets(), static_cast<std::int16_t>(a.objetsComp.size()));
    for (std::size_t i = 0; i < a.objetsComp.size(); ++i)
        EXPECT_EQ(p.Definir_Niveau_CompetenceObjets(static_cast<std::int32_t>(i)), a.objetsComp[i]) << "objet " << i;
    EXPECT_EQ(p.VitesseTotale, a.vitesse);
    EXPECT_EQ(p.Definir_PorteeAttaque(), a.portee);
    EXPECT_EQ(p.Definir_Armure(), a.armure);
}

INSTANTIATE_TEST_SUITE_P(Races, NouveauPerso, ::testing::ValuesIn(Cas), [](const auto& info) {
    std::string nom;
    for (char c : std::string(info.param.nom)) nom += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return nom;
});

}  // namespace

namespace {

using namespace ObjetFixture;

class PersoRace : public ::testing::Test {
protected:
    const ClsJeuParam& P() const { return regles_.Parametres(); }
    ReglesPersos regles_;
};

TEST_F(PersoRace, LaMoitieDeLaVieResteLaMoitie) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
    p.Vie = 50;
    p.Changer_Race_Personnage(RaceFixture::Nain, P());
    // Before the item rebuild the maximum is the bare base.
    EXPECT_EQ(p.Definir_MaxVie(), 120);
    EXPECT_DOUBLE_EQ(p.Vie, 60);
    p.Actualiser_Bonus();
    EXPECT_EQ(p.Definir_MaxVie(), 180);
    EXPECT_DOUBLE_EQ(p.Vie, 90);
}

TEST_F(PersoRace, UnMortResteMort) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
    p.Vivant(false);
    p.Changer_Race_Personnage(RaceFixture::Nain, P());
    p.Actualiser_Bonus();
    EXPECT_FALSE(p.Vivant());
}

TEST_F(PersoRace, SansEquipementNeDonneNiRessourcesNiObjets) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Nain);
    p.Changer_Race_Personnage(RaceFixture::Humain, P(), true);
    EXPECT_EQ(p.Definir_Ressources(0), 0.0);
    EXPECT_FALSE(p.Objet_Posseder(Dague));
    EXPECT_EQ(p.CoefVie, 1.0f);
    EXPECT_TRUE(p.Definir_RestaurationComplete());
    p.Changer_Race_Personnage(RaceFixture::Humain, P());
    EXPECT_EQ(p.Definir_Ressources(0), 5.0);
    EXPECT_EQ(p.Objet_Equipes_Type(0), Dague);
}

TEST_F(PersoRace, LeHerosGardeSonNom) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
    p.Nom = "Aude";
    p.PersoFichier = 1;
    p.Changer_Race_Personnage(RaceFixture::Nain, P());
    EXPECT_EQ(p.Nom, "Aude");
    p.PersoFichier = 0;
    p.Sexe = true;
    p.Changer_Race_Personnage(RaceFixture::Nain, P());
    EXPECT_EQ(p.Nom, "Naine");
}

TEST_F(PersoRace, TraitsEtScriptDeLaRace) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Loup);
    EXPECT_TRUE(p.IA);
    EXPECT_EQ(p.FichierIA, "Loup.ia");
    EXPECT_TRUE(p.IA_Berserk);
    EXPECT_FALSE(p.Equiper);
    EXPECT_FALSE(p.Experience);
    EXPECT_TRUE(p.ParoleSpecifique);
    EXPECT_EQ(p.CommentairesSpecifique, 7);
    EXPECT_EQ(p.Largeur, 24);
    EXPECT_EQ(p.Hauteur, 16);
    p.Changer_Race_Personnage(RaceFixture::Humain, P());
    EXPECT_FALSE(p.IA);
    EXPECT_EQ(p.FichierIA, "");
    EXPECT_FALSE(p.ParoleSpecifique);
    EXPECT_TRUE(p.IA_Manger);
    EXPECT_TRUE(p.Equiper);
}

TEST_F(PersoRace, UneRaceInconnueNeChangeRien) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Nain);
    p.Changer_Race_Personnage(17, P());
    p.Changer_Race_Personnage(-1, P());
    EXPECT_EQ(p.Race, RaceFixture::Nain);
    EXPECT_EQ(p.Definir_MaxVie(), 180);
}

TEST_F(PersoRace, UneBeteNEnfileRienDeCeQuOnLuiDonne) {
    GenerateurLocal generateur(2);
    ClsJeuCommentaires commentaires(regles_.Dossier(), generateur);
    ClsJeuPerso loup = regles_.Nouveau(RaceFixture::Loup);
    loup.Objet_Ajouter_Inventaire(Epee, P(), commentaires, loup.Equiper);
    EXPECT_FALSE(loup.Objet_Equipes_Actif(0));
    EXPECT_EQ(loup.Objet_Inventaire_Type(0), Epee);
}

TEST_F(PersoRace, EquipementDeDepartSansPrixEnTalents) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
    p.Objet_Equipes_Vider_Tout();
    p.Changer_Race_Personnage_Equipement(P());
    EXPECT_TRUE(p.Objet_Posseder(Epee));
    EXPECT_EQ(p.Objet_Equipes_Type(0), Epee);
    EXPECT_FALSE(p.Objet_Posseder(Cor));  // priced in talents: bought at creation
}

TEST_F(PersoRace, LEquipementDeRaceSansPlaceAttendLeSol) {
    GenerateurLocal generateur(2);
    ClsJeuCommentaires commentaires(regles_.Dossier(), generateur);
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
    for (int i = 0; i < 4; ++i) p.Objet_Ajouter_Inventaire(Potion, P(), commentaires);
    p.Changer_Race_Personnage(RaceFixture::Humain, P());
    // Race equipment goes into the bag first (and is worn from there): the
    // bag is full, so the dagger waits for the ground.
    EXPECT_EQ(p.ObjetsEnAttenteSol, std::vector<std::int16_t>{Dague});

    MondePersos monde(regles_, 1);
    ClsJeuPerso& q = monde.Perso(0);
    for (int i = 0; i < 4; ++i) q.Objet_Ajouter_Inventaire(Potion, P(), monde.Main.Commentaires);
    q.Changer_Race_Personnage(RaceFixture::Humain, P());
    ASSERT_EQ(monde.Main.Tresors.Count(), 1);
    EXPECT_EQ(monde.Main.Tresors(1).Definir_Objet(1), Dague);
}

TEST_F(PersoRace, AttitudeEtFormationTournent) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
    const std::int16_t attitudes[] = {1, 0, 1};
    for (std::int16_t a : attitudes) {
        p.Changer_Attitude();
        EXPECT_EQ(p.Attitude, a);
    }
    const std::int16_t formations[] = {1, 2, 3, 4, 0, 1};
    for (std::int16_t f : formations) {
        p.Changer_Formation();
        EXPECT_EQ(p.Formation, f);
    }
    p.Formation = 9;  // from a damaged save
    p.Changer_Formation();
    EXPECT_EQ(p.Formation, 0);
    p.Attitude = -4;
    p.Changer_Attitude();
    EXPECT_EQ(p.Attitude, 0);
}

}  // namespace
