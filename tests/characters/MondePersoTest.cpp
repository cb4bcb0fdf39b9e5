// A character reaches the world only through its MondePerso: in a world of
// its own, not the game state, the dealings that put things on the ground
// or renumber the walkers act on that world.
#include <gtest/gtest.h>

#include <vector>

#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "characters/CombatPerso.h"
#include "characters/Echanges.h"
#include "characters/MondePerso.h"
#include "platform/ElementBorne.h"
#include "rules/ModRandom.h"
#include "tests/world/ReglesObjets.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/ClsJeuFief.h"
#include "world/ClsJeuMonde.h"
#include "world/ClsJeuRessources.h"
#include "world/ModTresors.h"

namespace {

class MondeSeul final : public MondePerso, public CombatPerso {
public:
    explicit MondeSeul(DossierJeu& Dossier) : Carte(Dossier), Commentaires(Dossier, Generateur) {}

    std::vector<ClsJeuPerso> Persos;
    std::vector<ClsJeuBatiment> Maisons;
    std::vector<ClsJeuEffet> EffetsMaisons;
    ModTresors Tresors;
    ClsJeuMonde Carte;
    GenerateurLocal Generateur{7};
    ClsJeuCommentaires Commentaires;

    ClsJeuPerso* Perso_Indice(std::int32_t i) override { return Element(Persos, i); }
    ClsJeuBatiment* Maison_Indice(std::int32_t i) override { return Element(Maisons, i); }
    ClsJeuBatiment* Chateau_Indice(std::int32_t) override { return nullptr; }
    ClsJeuFief* Fief_Indice(std::int32_t) override { return nullptr; }
    ClsJeuRessources* Gisement_Indice(std::int32_t) override { return nullptr; }
    ClsJeuEffet* EffetMaison_Indice(std::int32_t i) override { return Element(EffetsMaisons, i); }
    std::int32_t Nombre_Persos() const override { return static_cast<std::int32_t>(Persos.size()); }
    ModTresors& Tresors_Monde() override { return Tresors; }
    const ClsJeuMonde& Terrain() const override { return Carte; }
    double Heure_Horloge() const override { return 12.5; }
    GenerateurLocal& Generateur_Machine() override { return Generateur; }
    ClsJeuCommentaires& Commentaires_Monde() override { return Commentaires; }
    CombatPerso& Combat_Monde() override { return *this; }
    void Capacite_Annoncee() override {}  // this world has no abilities step

    double Coefficient_Degats() const override { return 1.0; }
    void Combat_Perso(ClsJeuPerso&, ClsJeuPerso&) override {}
    void Combat_Batiment(ClsJeuPerso&, ClsJeuBatiment&, ClsJeuPerso*, std::int32_t) override {}
    void Attaque_Surface(ClsJeuPerso&, std::int32_t) override {}
};

TEST(MondePerso, DealingsActOnTheCharactersOwnWorld) {
    ReglesObjets R;
    const ClsJeuParam& P = R.Parametres();
    MondeSeul monde(R.Dossier());
    for (std::int32_t i = 0; i < 3; ++i) monde.Persos.emplace_back(&monde).Init(i, P);
    monde.Maisons.resize(3);
    monde.EffetsMaisons.resize(3);
    // A line of speech is stamped with this world's clock.
    monde.Persos[0].Definir_Commentaires("Bonjour");
    EXPECT_EQ(monde.Persos[0].HeureCommentaire, 12.5);

    // The owner stands far from its house: the house's cash goes into a
    // treasure of this world.
    ClsJeuPerso& proprietaire = monde.Persos[0];
    proprietaire.PositionX = 5000;
    ClsJeuBatiment& maison = monde.Maisons[0];
    maison.X = 200;
    maison.Y = 300;
    maison.Largeur = maison.Hauteur = 64;
    maison.MaxVie = 1000;
    maison.Definir_Vie(1000);
    maison.Argent = 50;
    Echanges::Demolir(maison, proprietaire, P);
    ASSERT_EQ(monde.Tresors.Count(), 1);
    EXPECT_DOUBLE_EQ(monde.Tresors(1).Definir_Argent(), 50.0);
    EXPECT_EQ(maison.Argent, 0.0);

    // Removing a treasure stops the character walking to it and renumbers
    // the one walking to a later treasure, both of this world.
    monde.Tresors.Ajouter_Tresor(900, 900, P);
    monde.Persos[1].Action = Actions::AllerTresor;
    monde.Persos[1].CibleTresor = 1;
    monde.Persos[2].Action = Actions::AllerTresor;
    monde.Persos[2].CibleTresor = 2;
    Echanges::Supprimer_Tresor(monde.Tresors, 1, monde);
    EXPECT_EQ(monde.Tresors.Count(), 1);
    EXPECT_EQ(monde.Persos[1].Action, Actions::Attente);
    EXPECT_EQ(monde.Persos[2].Action, Actions::AllerTresor);
    EXPECT_EQ(monde.Persos[2].CibleTresor, 1);

    // A character outside any world leaves a demolished house its contents.
    ClsJeuPerso seul;
    seul.Init(0, P);
    seul.PositionX = 5000;
    ClsJeuBatiment autre = maison;
    autre.Definir_Vie(1000);
    autre.Argent = 30;
    Echanges::Demolir(autre, seul, P);
    EXPECT_EQ(autre.Argent, 30.0);
    EXPECT_EQ(monde.Tresors.Count(), 1);
}

}  // namespace
