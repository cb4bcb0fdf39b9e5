// Characteristics and what items add to them: setters with their bounds and
// training, item scaling, the rebuilding of maxima, the fatigue factor.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "tests/characters/ReglesPersos.h"
#include "world/ClsJeuFief.h"

namespace {

using namespace ObjetFixture;

class PersoCarac : public ::testing::Test {
protected:
    PersoCarac() : commentaires_(regles_.Dossier(), generateur_) {}

    const ClsJeuParam& P() const { return regles_.Parametres(); }
    // A fixture human with nothing in its hands: maxima 100, 100, 50, 100,
    // 40, 20, every current value at its maximum.
    ClsJeuPerso Humain() {
        ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
        p.Objet_Equipes_Vider_Tout();
        return p;
    }
    void Equiper(ClsJeuPerso& p, std::int16_t objet) {
        ASSERT_TRUE(p.Objet_Equiper(objet, P(), commentaires_, false, false));
    }

    ReglesPersos regles_;
    GenerateurLocal generateur_{5};
    ClsJeuCommentaires commentaires_;
};

TEST_F(PersoCarac, HumainSansObjet) {
    ClsJeuPerso p = Humain();
    EXPECT_EQ(p.Definir_MaxVie(), 100);
    EXPECT_EQ(p.Definir_MaxAttaque(), 40);
    EXPECT_EQ(p.Vie, 100);
    EXPECT_EQ(p.Attaque, 40);
    EXPECT_EQ(p.Defense, 20);
}

TEST_F(PersoCarac, LaVieSousZeroTueUneFoisPuisDescendEncore) {
    ClsJeuPerso p = Humain();
    p.Definir_Vie(-5);
    EXPECT_EQ(p.Vie, 0.0);
    EXPECT_FALSE(p.Vivant());
    EXPECT_EQ(p.Morts, 1);
    p.Definir_Vie(-5);
    EXPECT_EQ(p.Vie, -5.0);
    EXPECT_EQ(p.Morts, 1);
}

TEST_F(PersoCarac, UnGainNeDonneJamaisDExperience) {
    ClsJeuPerso p = Humain();
    p.Vie = 60;
    p.Definir_Vie(150);
    EXPECT_EQ(p.Vie, 100);
    EXPECT_EQ(p.ExpVie, 0.0);
}

TEST_F(PersoCarac, UnePerteDeVieEntraineLaVieEtLesObjetsQuiLaPortent) {
    ClsJeuPerso nu = Humain();
    nu.Definir_Vie(90);
    EXPECT_DOUBLE_EQ(nu.ExpVie, 10.0);

    ClsJeuPerso p = Humain();
    Equiper(p, Cuirasse);
    ASSERT_EQ(p.Definir_MaxVie(), 120);
    ASSERT_EQ(p.Vie, 120);
    p.Definir_Vie(110);
    EXPECT_DOUBLE_EQ(p.ExpVie, 100.0 * 10 / 120);
    // The breastplate's competence (item competence 0) learns a fifth.
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(0), 100.0 * 10 / 120 * 0.2);
    EXPECT_EQ(p.Definir_ExpObjets(1), 0.0);
}

TEST_F(PersoCarac, EnergieNegativeStockeZeroEtCompteToutLaPerte) {
    ClsJeuPerso p = Humain();
    p.Definir_Energie(-1);
    EXPECT_EQ(p.Energie, 0.0);
    EXPECT_EQ(p.ExpEnergie, 101.0);
    // 101 crosses 20 and 60: two levels, the next at 120.
    EXPECT_EQ(p.NiveauEnergie, 2);
    EXPECT_EQ(p.EnergieBase, 102);
    EXPECT_EQ(p.ExpNivPlusEnergie, 120.0);
}

TEST_F(PersoCarac, MoralEtMagieEntrainentLeursObjets) {
    ClsJeuPerso p = Humain();
    Equiper(p, Masque);         // +10 morale, item competence 0
    Equiper(p, AnneauFortune);  // +10 magic, item competence 2
    ASSERT_EQ(p.Definir_MaxMoral(), 110);
    ASSERT_EQ(p.Definir_MaxMagie(), 60);
    p.Definir_Moral(p.Moral - 1);
    EXPECT_DOUBLE_EQ(p.ExpMoral, 1.0);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(0), 10.0);
    p.Definir_Magie(p.Magie - 6);
    EXPECT_DOUBLE_EQ(p.ExpMagie, 6.0 * 50 / 60);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(2), 6.0 * 50 / 60 * 0.2);
}

TEST_F(PersoCarac, LArmureEstUnPlancherDeLaDefense) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Nain);
    Equiper(p, Cuirasse);
    ASSERT_EQ(p.Definir_Armure(), 5);  // 2 of the race, 3 of the breastplate
    ASSERT_EQ(p.Definir_MaxDefense(), 35);
    ASSERT_EQ(p.Defense, 35);
    p.Definir_Defense(2);
    EXPECT_EQ(p.Defense, 5);
    const double exp = 30.0 * 30 / 35;
    EXPECT_DOUBLE_EQ(p.ExpDefense, exp);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(0), exp * 0.16);
}

TEST_F(PersoCarac, AttaqueBorneeAuMaximum) {
    ClsJeuPerso p = Humain();
    p.Definir_Attaque(1000);
    EXPECT_EQ(p.Attaque, 40);
    EXPECT_EQ(p.ExpAttaque, 0.0);
    p.Attaque = 60;  // above its maximum: coming down to it is a loss
    p.Definir_Attaque(1000);
    EXPECT_EQ(p.Attaque, 40);
    EXPECT_DOUBLE_EQ(p.ExpAttaque, 20.0);
    p.Definir_Attaque(-3);
    EXPECT_EQ(p.Attaque, 0);
}

TEST_F(PersoCarac, ValeursAvecReserve) {
    ClsJeuPerso p = Humain();
    p.Vie = 50;
    p.ReserveVie = 30;
    EXPECT_EQ(p.Definir_Vie(), 80);
    p.ReserveVie = 80;
    EXPECT_EQ(p.Definir_Vie(), 100);
}

TEST_F(PersoCarac, BonusDesObjetsSurLeMaximum) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Nain);
    p.Definir_MaxVie(100);
    Equiper(p, Cuirasse);
    ASSERT_EQ(p.Definir_MaxVie(), 180);  // round(1.5 x 120)
    EXPECT_EQ(p.Definir_BonusVie(), 30);
    // The attack coefficient is a single: 1.2 is stored a hair above, so
    // 60 - 1.2 x 50 is a hair below 0 and its floor is -1.
    EXPECT_EQ(p.Definir_BonusAttaque(), -1);
    EXPECT_EQ(p.Definir_BonusDeplacement(), -1);
}

TEST_F(PersoCarac, ProportionsGardeesEnSEquipant) {
    ClsJeuPerso p = Humain();
    p.Vie = 50;
    Equiper(p, Cuirasse);
    EXPECT_EQ(p.Definir_MaxVie(), 120);
    EXPECT_DOUBLE_EQ(p.Vie, 60);
}

TEST_F(PersoCarac, RecalculSansObjetNeChangeRien) {
    ClsJeuPerso p = Humain();
    p.Vie = 37.5;
    p.Energie = 12;
    p.ReserveMagie = 3.25;
    p.Actualiser_Bonus();
    EXPECT_EQ(p.Definir_MaxVie(), 100);
    EXPECT_DOUBLE_EQ(p.Vie, 37.5);
    EXPECT_DOUBLE_EQ(p.Energie, 12);
    EXPECT_DOUBLE_EQ(p.ReserveMagie, 3.25);
}

TEST_F(PersoCarac, UnMaximumNulNeDonnePasDeNaN) {
    ClsJeuPerso p = Humain();
    p.Definir_MaxMagie(0);
    p.Actualiser_Bonus();
    EXPECT_EQ(p.Definir_MaxMagie(), 0);
    EXPECT_EQ(p.Magie, 0);
    p.Magie = 7;
    p.Definir_MaxMagie(40);
    p.Actualiser_Bonus();
    EXPECT_EQ(p.Magie, 7);
    // Losses measured against a maximum of 0 teach nothing.
    p.Definir_MaxMagie(0);
    p.Actualiser_Bonus();
    p.Magie = 5;
    p.Definir_Magie(1);
    EXPECT_EQ(p.ExpMagie, 0.0);
    p.Calculer_Coef_Vitesse();
    EXPECT_FALSE(std::isnan(p.CoefVitesse));
}

// Item scaling with 10 as the reference level: Int(L x V / S - V + V) and
// Int((L x V / S - V) x 0.25 + V); Int is the floor, also below 0.
struct CasEchelle {
    std::int16_t niveau;
    float valeur;
    std::int16_t bonus, portee, armure;
    float gain;
};

TEST_F(PersoCarac, EchelleDesObjetsSelonLaCompetence) {
    const CasEchelle cas[] = {
        {10, 7, 7, 7, 7, 7.0f}, {15, 7, 10, 7, 7, 10.5f},    {5, 7, 3, 6, 7, 3.5f},  {15, 4, 6, 4, 4, 6.0f},
        {0, 7, 0, 5, 7, 0.0f},  {15, -1, -2, -2, -1, -1.5f}, {30, 3, 9, 4, 3, 9.0f}, {15, 0.5f, 0, 0, 0, 0.75f},
    };
    for (const auto& c : cas) {
        ClsJeuPerso p = Humain();
        p.Definir_Carac_CompetenceObjets(1, c.niveau);
        p.Actualiser_Bonus();
        ASSERT_EQ(p.Definir_Niveau_CompetenceObjets(1), c.niveau);
        EXPECT_EQ(p.Objet_Equipe_BonusSup(1, c.valeur), c.bonus) << c.niveau << " " << c.valeur;
        EXPECT_EQ(p.Objet_Equipe_PorteeSup(1, c.valeur), c.portee) << c.niveau << " " << c.valeur;
        EXPECT_EQ(p.Objet_Equipe_SurfaceSup(1, c.valeur), c.portee);
        EXPECT_EQ(p.Objet_Equipe_ArmureSup(1, c.valeur), c.armure);
        EXPECT_FLOAT_EQ(p.Objet_Equipe_GainSup(1, c.valeur), c.gain);
    }
}

TEST_F(PersoCarac, CoutsDesCoupsEtGainsParTour) {
    ClsJeuPerso p = Humain();
    Equiper(p, Arc);
    EXPECT_EQ(p.RessourceAttaque, 2);  // arrows
    EXPECT_EQ(p.CoutAttaque, 1.0);
    EXPECT_EQ(p.Definir_CoutCoupArgent(), 2.0);
    EXPECT_EQ(p.Definir_PorteeAttaque(), 40);
    Equiper(p, Hache);  // displaces the bow
    EXPECT_EQ(p.Definir_CoutCoupEnergie(), 1.0);
    EXPECT_EQ(p.CoutAttaque, 0.0);
    EXPECT_EQ(p.Definir_SurfaceAttaque(), 2);

    EXPECT_FALSE(p.Definir_GainsObjets());
    Equiper(p, AnneauFortune);
    Equiper(p, AnneauPorteur);
    EXPECT_TRUE(p.Definir_GainsObjets());
    EXPECT_FLOAT_EQ(p.Definir_GainArgentObjets(), 0.5f);
    EXPECT_FLOAT_EQ(p.Definir_GainRessourcesObjets(0), 0.25f);
    EXPECT_FLOAT_EQ(p.Definir_GainRessourcesObjets(1), 0.0f);
    EXPECT_FLOAT_EQ(p.RegenerationVie, 0.001f + 0.01f);
}

TEST_F(PersoCarac, LaChargeSuitLaCapacite) {
    ClsJeuPerso p = Humain();
    Equiper(p, AnneauPorteur);
    p.Definir_Ressources(1, 35);
    ASSERT_EQ(p.Definir_Ressources(1), 35);
    p.Objet_Equipes_Detruire(6);
    EXPECT_EQ(p.Definir_MaxRessources(1), 30);
    EXPECT_EQ(p.Definir_Ressources(1), 30);
}

struct CasFatigue {
    double vie, energie, moral;
    double coef;
};

TEST_F(PersoCarac, FacteurDeFatigue) {
    const CasFatigue cas[] = {
        {100, 100, 100, 1.0},
        {20, 40, 100, 0.625},
        {9, 9, 9, 0.1},
        {10, 25, 50, 0.625},
        {9.99, 24.9, 49.9, 1.0 - 0.45 - 0.25 - 0.125},
        {100, 100, 0, 0.55},
        {0.001, 100, 100, 0.55},
    };
    for (const auto& c : cas) {
        ClsJeuPerso p = Humain();
        p.Vie = c.vie;
        p.Energie = c.energie;
        p.Moral = c.moral;
        p.Magie = 0;  // magic does not count
        p.Calculer_Coef_Vitesse();
        EXPECT_DOUBLE_EQ(p.CoefVitesse, c.coef) << c.vie << " " << c.energie << " " << c.moral;
    }
    ClsJeuPerso mort = Humain();
    mort.Vivant(false);
    mort.Calculer_Coef_Vitesse();
    EXPECT_EQ(mort.CoefVitesse, 0.0);
}

TEST_F(PersoCarac, InactifSeulementEnAttenteOuEnRepos) {
    ClsJeuPerso p = Humain();
    for (std::int16_t code : {0, 100}) {
        p.Action = static_cast<Actions::Genre>(code);
        EXPECT_TRUE(p.Inactif());
    }
    for (std::int16_t code : {1, 2, 101, 102, 300, 400}) {
        p.Action = static_cast<Actions::Genre>(code);
        EXPECT_FALSE(p.Inactif());
    }
}

TEST_F(PersoCarac, UneValeurNonNumeriqueEstIgnoree) {
    ClsJeuPerso p = Humain();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    p.Definir_Vie(nan);
    p.Definir_Energie(nan);
    p.Definir_Attaque(nan);
    p.Definir_Argent(nan);
    EXPECT_EQ(p.Vie, 100);
    EXPECT_EQ(p.Energie, 100);
    EXPECT_EQ(p.Attaque, 40);
    EXPECT_EQ(p.Definir_Argent(), 0);
}

// ---- The fast ways agree with the plain rules ----
// The upkeep, the work at rest and the walking step take short ways for
// the usual cases (a value that does not drop, experience short of a
// level, a value at its maximum). Over many drawn characters they must
// give bit for bit what the plain rules give.

class Tirages {
public:
    explicit Tirages(std::uint32_t Graine) : gen_(Graine) {}
    double Uniforme() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
    std::size_t Choix(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }
    // A current value against its maximum: at it, above it, below it,
    // zero of either sign, negative, not a number, a hair under it.
    double Valeur(double maximum) {
        const double valeurs[] = {maximum,
                                  maximum,
                                  maximum + 3.0,
                                  maximum * Uniforme(),
                                  0.0,
                                  -0.0,
                                  -2.0,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  maximum - 1e-9,
                                  1e-300};
        return valeurs[Choix(std::size(valeurs))];
    }
    template <class T, std::size_t N>
    T Parmi(const T (&valeurs)[N]) {
        return valeurs[Choix(N)];
    }

private:
    std::mt19937 gen_;
};

// Every number of the record the upkeep and the setters touch, as bits
// (so that -0 and +0, and two NaNs, are told apart).
std::vector<std::uint64_t> Empreinte(const ClsJeuPerso& p) {
    std::vector<std::uint64_t> e;
    for (double v : {p.Vie,
                     p.Energie,
                     p.Magie,
                     p.Moral,
                     p.ReserveVie,
                     p.ReserveEnergie,
                     p.ReserveMagie,
                     p.ReserveMoral,
                     p.Attaque,
                     p.Defense,
                     p.ExpVie,
                     p.ExpEnergie,
                     p.ExpMagie,
                     p.ExpMoral,
                     p.ExpAttaque,
                     p.ExpDefense,
                     p.ExpNivEnergie,
                     p.ExpNivPlusEnergie,
                     p.ExpNivPlusMoral,
                     p.ExpNivPlusVie,
                     p.Definir_MaxVie(),
                     p.Definir_MaxEnergie(),
                     p.Definir_MaxMoral(),
                     p.CoefVitesse})
        e.push_back(std::bit_cast<std::uint64_t>(v));
    for (std::int32_t v : {p.NiveauVie, p.NiveauEnergie, p.NiveauMagie, p.NiveauMoral, p.NiveauAttaque, p.NiveauDefense,
                           p.VieBase, p.EnergieBase, p.MagieBase, p.MoralBase, p.Morts})
        e.push_back(static_cast<std::uint32_t>(v));
    return e;
}

// A drawn living or dead human: values around their maxima, reserves,
// regeneration that gains, adds nothing or loses, attack and defence to
// refill, experience at the edge of a level or a corrupt negative level.
ClsJeuPerso Tirer(Tirages& t, ClsJeuPerso p) {
    p.Experience = t.Choix(5) != 0;
    p.Vie = t.Valeur(p.Definir_MaxVie());
    p.Energie = t.Valeur(p.Definir_MaxEnergie());
    p.Magie = t.Valeur(p.Definir_MaxMagie());
    p.Moral = t.Valeur(p.Definir_MaxMoral());
    const double reserves[] = {0.0, 0.0, -0.0, 0.001, 0.3, 5.0};
    p.ReserveVie = t.Parmi(reserves);
    p.ReserveEnergie = t.Parmi(reserves);
    p.ReserveMagie = t.Parmi(reserves);
    p.ReserveMoral = t.Parmi(reserves);
    const float regenerations[] = {0.0f, 0.0f, 0.001f, 0.02f, -0.001f, -0.5f};
    p.RegenerationVie = t.Parmi(regenerations);
    p.RegenerationEnergie = t.Parmi(regenerations);
    p.RegenerationMagie = t.Parmi(regenerations);
    p.RegenerationMoral = t.Parmi(regenerations);
    p.Attaque = t.Choix(2) ? p.Definir_MaxAttaque() : p.Definir_MaxAttaque() * t.Uniforme();
    p.Defense = t.Choix(2) ? p.Definir_MaxDefense() : p.Definir_MaxDefense() * t.Uniforme();
    const double coefs[] = {0.1, 0.55, 1.0};
    p.CoefVitesse = t.Parmi(coefs);
    const double bords[] = {1e-9, 0.001, 0.01, 0.5, 0.0};
    p.ExpEnergie = p.ExpNivPlusEnergie - t.Parmi(bords);
    p.ExpMoral = p.ExpNivPlusMoral - t.Parmi(bords);
    p.ExpVie = p.ExpNivPlusVie - t.Parmi(bords);
    const std::int32_t niveaux[] = {0, 0, 3, -2};
    p.NiveauEnergie = t.Parmi(niveaux);
    p.NiveauMoral = t.Parmi(niveaux);
    if (t.Choix(8) == 0) p.Vivant(false);
    return p;
}

// The upkeep of a living character written with the setters alone.
void Entretien_Par_Les_Setters(ClsJeuPerso& p) {
    if (!p.Vivant()) return;
    auto verser = [](double& reserve, double pas, double actuelle, auto definir) {
        if (reserve >= pas) {
            definir(actuelle + pas);
            reserve -= pas;
        } else {
            reserve = 0.0;
        }
    };
    auto rapport = [](double maximum, double base) { return base > 0.0 ? maximum / base : 1.0; };
    verser(p.ReserveVie, 0.0025 * p.Definir_MaxVie(), p.Vie, [&](double v) { p.Definir_Vie(v); });
    verser(p.ReserveEnergie, 0.005 * p.Definir_MaxEnergie(), p.Energie, [&](double v) { p.Definir_Energie(v); });
    verser(p.ReserveMagie, 0.005 * p.Definir_MaxMagie(), p.Magie, [&](double v) { p.Definir_Magie(v); });
    verser(p.ReserveMoral, 0.0025 * p.Definir_MaxMoral(), p.Moral, [&](double v) { p.Definir_Moral(v); });
    if (p.Attaque < p.Definir_MaxAttaque()) {
        p.Definir_Attaque(p.Attaque + 1.25 * p.CoefVitesse * rapport(p.Definir_MaxAttaque(), p.AttaqueBase));
        p.Definir_Energie(p.Energie - 0.0125 * p.CoefVitesse);
        p.Definir_Moral(p.Moral - 0.0025 * p.CoefVitesse);
    }
    if (p.Defense < p.Definir_MaxDefense()) {
        p.Definir_Defense(p.Defense + 0.75 * p.CoefVitesse * rapport(p.Definir_MaxDefense(), p.DefenseBase));
        p.Definir_Energie(p.Energie - 0.0125 * p.CoefVitesse);
        p.Definir_Moral(p.Moral - 0.0025 * p.CoefVitesse);
    }
    p.Definir_Vie(p.Vie + p.RegenerationVie * p.Definir_MaxVie());
    p.Definir_Energie(p.Energie + p.RegenerationEnergie * p.Definir_MaxEnergie());
    p.Definir_Magie(p.Magie + p.RegenerationMagie * p.Definir_MaxMagie());
    p.Definir_Moral(p.Moral + p.RegenerationMoral * p.Definir_MaxMoral());
}

TEST_F(PersoCarac, LEntretienDonneCeQueDonnentLesSetters) {
    Tirages t(44);
    const ClsJeuPerso humain = Humain();
    ClsJeuFief fief;
    for (int n = 0; n < 4000; ++n) {
        ClsJeuPerso p = Tirer(t, humain);
        ClsJeuPerso attendu = p;
        p.Recuperation(fief);
        Entretien_Par_Les_Setters(attendu);
        ASSERT_EQ(Empreinte(p), Empreinte(attendu)) << "tirage " << n;
    }
}

// A loss of energy or morale trains by the loss itself: the experience is
// added, then Gestion_Tous_Niveaux (which adds nothing) raises the levels
// it reaches and mends a corrupt level, as the level routine does.
TEST_F(PersoCarac, LExperienceDUnePerteDonneCeQueDonneLaRoutineDesNiveaux) {
    Tirages t(45);
    const ClsJeuPerso humain = Humain();
    const double pertes[] = {0.001, 0.00625, 0.5, 1e-12, std::numeric_limits<double>::infinity()};
    for (int n = 0; n < 4000; ++n) {
        ClsJeuPerso p = Tirer(t, humain);
        if (!std::isfinite(p.Energie) || !std::isfinite(p.Moral)) continue;
        // Every level in step with its experience, then the trained one
        // drawn again at the edge of a level or below level 0.
        p.Gestion_Tous_Niveaux();
        const bool moral = t.Choix(2) != 0;
        const double bords[] = {1e-9, 0.001, 0.01, 0.5, 0.0};
        const std::int32_t niveaux[] = {0, 0, 3, -2};
        (moral ? p.ExpMoral : p.ExpEnergie) = (moral ? p.ExpNivPlusMoral : p.ExpNivPlusEnergie) - t.Parmi(bords);
        (moral ? p.NiveauMoral : p.NiveauEnergie) = t.Parmi(niveaux);
        const double perte = t.Parmi(pertes);
        ClsJeuPerso attendu = p;
        double& exp = moral ? attendu.ExpMoral : attendu.ExpEnergie;
        // The setter's loss, measured from the value it holds.
        const double courant = moral ? p.Moral : p.Energie;
        const double cible = courant - perte;
        const double perdu = courant - cible;
        if (perdu > 0.0 && attendu.Experience && std::isfinite(perdu) && std::isfinite(exp + perdu)) {
            exp += perdu;
            attendu.Gestion_Tous_Niveaux();
        }
        double& valeur = moral ? attendu.Moral : attendu.Energie;
        const double maximum = moral ? attendu.Definir_MaxMoral() : attendu.Definir_MaxEnergie();
        valeur = cible;
        if (valeur > maximum) valeur = maximum;
        if (valeur < 0.0) valeur = 0.0;
        if (moral) p.Definir_Moral(cible);
        else p.Definir_Energie(cible);
        ASSERT_EQ(Empreinte(p), Empreinte(attendu)) << "tirage " << n;
    }
}

// The fatigue factor divides each value by its maximum; a value at its
// maximum skips the division. Every value and maximum gives the
// rule of the quotients, zero and negative maxima included.
TEST_F(PersoCarac, LeFacteurDeFatigueSuitLaRegleDesQuotients) {
    Tirages t(46);
    auto retenue = [](double courant, double maximum) {
        const double r = maximum != 0.0 ? courant / maximum : 1.0;
        if (r < 0.1) return 0.45;
        if (r < 0.25) return 0.25;
        if (r < 0.5) return 0.125;
        return 0.0;
    };
    const double bases[] = {0.0, 1.0, 7.0, 100.0, -10.0};
    for (int n = 0; n < 4000; ++n) {
        ClsJeuPerso p = Humain();
        p.Definir_MaxVie(t.Parmi(bases));
        p.Definir_MaxEnergie(t.Parmi(bases));
        p.Definir_MaxMoral(t.Parmi(bases));
        p.Actualiser_Bonus();
        p.Vie = t.Valeur(p.Definir_MaxVie());
        if (t.Choix(3) == 0) p.Vie = t.Parmi(bases) + 0.5;
        p.Energie = t.Valeur(p.Definir_MaxEnergie());
        p.Moral = t.Valeur(p.Definir_MaxMoral());
        double attendu = 0.0;
        if (p.Vivant()) {
            attendu = 1.0;
            attendu -= retenue(p.Vie, p.Definir_MaxVie());
            attendu -= retenue(p.Energie, p.Definir_MaxEnergie());
            attendu -= retenue(p.Moral, p.Definir_MaxMoral());
            if (attendu < 0.1) attendu = 0.1;
        }
        p.Calculer_Coef_Vitesse();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(p.CoefVitesse), std::bit_cast<std::uint64_t>(attendu))
            << "tirage " << n << ": " << p.Vie << " " << p.Energie << " " << p.Moral;
    }
}

}  // namespace
