// State of the character: death and resurrection with the fief's and the
// summoner's counts, speech line, appearance, step length, money.
#include <gtest/gtest.h>

#include <string>

#include "tests/characters/ReglesPersos.h"

namespace {

using namespace ObjetFixture;

class PersoEtat : public ::testing::Test {
protected:
    const ClsJeuParam& P() const { return regles_.Parametres(); }
    ReglesPersos regles_;
};

// Money set below zero reads back as 0. Any positive life, even 0.0001, counts as alive. Of the
// action codes tried, 300, 301, 302 and 399 count as combat, while 0, 205 and 400 do not.
TEST_F(PersoEtat, EtatsSimples) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
    p.Definir_Argent(-5);
    EXPECT_EQ(p.Definir_Argent(), 0.0);
    p.Definir_Argent(12.5);
    EXPECT_EQ(p.Definir_Argent(), 12.5);
    p.Vie = 0;
    EXPECT_FALSE(p.Vivant());
    p.Vie = 0.0001;
    EXPECT_TRUE(p.Vivant());
    for (std::int16_t code : {300, 301, 302, 399}) {
        p.Action = static_cast<Actions::Genre>(code);
        EXPECT_TRUE(p.EnCombat()) << code;
    }
    for (std::int16_t code : {0, 205, 400}) {
        p.Action = static_cast<Actions::Genre>(code);
        EXPECT_FALSE(p.EnCombat()) << code;
    }
    // Hiding sets all four inside flags at once, and that alone makes the character unattackable;
    // Visible(true) makes it attackable again.
    p.Visible(false);
    EXPECT_TRUE(p.DansMaison && p.DansMaisonCible && p.DansChateau && p.DansChateauCible);
    EXPECT_FALSE(p.Attaquable());
    p.Visible(true);
    EXPECT_TRUE(p.Attaquable());
    // Setting an immobilisation also drops the resource being worked, so RessourceEnCours falls
    // back to -1.
    p.RessourceEnCours = 1;
    p.Definir_DureeImmobilisation(3);
    EXPECT_EQ(p.DureeImmobilisation, 3.0);
    EXPECT_EQ(p.RessourceEnCours, -1);
    EXPECT_FALSE(p.Invocation());
    // Invocation() turns true once any summoner index is set, including index 0.
    p.Invocateur = 0;
    EXPECT_TRUE(p.Invocation());
}

// A death adds one to the character's Morts and to fief 0's NombreMorts. It also clears the speech
// line, sets the action to Attente, sets a resurrection delay of 100 and empties the life reserve.
TEST_F(PersoEtat, LaMortEtLaResurrectionTiennentLesComptesDuFief) {
    MondePersos monde(regles_, 2);
    ClsJeuPerso& p = monde.Perso(1);
    p.Definir_Commentaires("Adieu !");
    p.ReserveVie = 10;
    p.Aller_A(500, 500);
    p.Vivant(false);
    EXPECT_FALSE(p.Vivant());
    EXPECT_EQ(p.Morts, 1);
    EXPECT_EQ(monde.Main.Fiefs[0].NombreMorts, 1);
    EXPECT_EQ(p.Definir_Commentaires(), "");
    EXPECT_EQ(p.Action, Actions::Attente);
    EXPECT_EQ(p.DelaiResurrection, 100.0);
    EXPECT_EQ(p.ReserveVie, 0.0);
    EXPECT_EQ(p.Energie, 100.0);  // the other characteristics stay

    // Killing the dead again counts nothing.
    p.Vivant(false);
    // Killing through Definir_Vie below zero also counts nothing, so the counters move only when a
    // living character dies.
    p.Definir_Vie(-3);
    EXPECT_EQ(p.Morts, 1);
    EXPECT_EQ(monde.Main.Fiefs[0].NombreMorts, 1);

    // A resurrection refills life to its maximum and takes the death back off the fief's count.
    p.Vivant(true);
    EXPECT_TRUE(p.Vivant());
    EXPECT_EQ(p.Vie, p.Definir_MaxVie());
    EXPECT_EQ(monde.Main.Fiefs[0].NombreMorts, 0);
    // Raising the living counts nothing either.
    p.Vivant(true);
    EXPECT_EQ(monde.Main.Fiefs[0].NombreMorts, 0);
}

// Character 2 is made a summon of character 0. Its death lowers the summoner's NombreInvocations
// and leaves the fief's death count alone. Its resurrection raises the summoner's count again.
TEST_F(PersoEtat, UneCreatureInvoqueeCompteChezSonInvocateur) {
    MondePersos monde(regles_, 3);
    monde.Perso(2).Invocateur = 0;
    monde.Perso(0).NombreInvocations = 1;
    monde.Perso(2).Vivant(false);
    EXPECT_EQ(monde.Perso(0).NombreInvocations, 0);
    EXPECT_EQ(monde.Main.Fiefs[0].NombreMorts, 0);
    monde.Perso(2).Vivant(true);
    EXPECT_EQ(monde.Perso(0).NombreInvocations, 1);
    // A summoner or fief that does not exist is simply not counted.
    monde.Perso(1).Invocateur = 40;
    monde.Perso(1).Vivant(false);
    monde.Perso(0).Equipe = 7;
    monde.Perso(0).Vivant(false);
    EXPECT_EQ(monde.Main.Fiefs[0].NombreMorts, 0);
}

// This race has full restoration. Resurrection refills life to 100 and the race's resource 0 to 5,
// whatever was left. It re-equips the dagger in slot 0, so the maximum attack becomes 42 again and
// Attaque is set to it. It fills all three reserves.
TEST_F(PersoEtat, ResurrectionComplete) {
    MondePersos monde(regles_, 1);
    ClsJeuPerso& p = monde.Perso(0);
    ASSERT_TRUE(p.Definir_RestaurationComplete());
    ASSERT_EQ(p.Objet_Equipes_Type(0), Dague);
    p.Vivant(false);
    p.Objet_Equipes_Detruire(0);
    p.Definir_Ressources(0, 1);
    p.Attaque = 3;
    p.Vivant(true);
    EXPECT_EQ(p.Vie, 100);
    EXPECT_EQ(p.Definir_Ressources(0), 5.0);    // the race's berries again
    EXPECT_EQ(p.Objet_Equipes_Type(0), Dague);  // and its dagger, in hand
    EXPECT_EQ(p.Definir_MaxAttaque(), 42);
    EXPECT_EQ(p.Attaque, 42);
    EXPECT_EQ(p.ReserveEnergie, p.Definir_MaxEnergie());
    EXPECT_EQ(p.ReserveMagie, p.Definir_MaxMagie());
    EXPECT_EQ(p.ReserveMoral, p.Definir_MaxMoral());
    // What it still holds is not given twice.
    EXPECT_EQ(p.Objet_NombreType(Dague), 1);
}

// The dwarf has no full restoration. Energy becomes 0 plus its reserve of 10, while moral keeps
// its 2 despite a reserve of 50. Life and defence come back to the race's 180 and 30.
TEST_F(PersoEtat, ResurrectionSimple) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Nain);
    ASSERT_FALSE(p.Definir_RestaurationComplete());
    p.Vivant(false);
    p.Energie = 0;
    p.ReserveEnergie = 10;
    p.Moral = 2;
    p.ReserveMoral = 50;
    p.Vivant(true);
    EXPECT_EQ(p.Energie, 10.0);  // current value plus its reserve
    EXPECT_EQ(p.Moral, 2.0);
    EXPECT_EQ(p.Vie, 180.0);
    EXPECT_EQ(p.Defense, 30.0);
}

// A line is stamped with the world clock, Horloge. Another line is refused while one is shown.
// Setting "" clears the line so the next one is accepted. A time passed as an argument replaces
// the clock.
TEST_F(PersoEtat, RepliqueAuDessusDeLaTete) {
    MondePersos monde(regles_, 1);
    ClsJeuPerso& p = monde.Perso(0);
    monde.Main.Horloge = 12.5;
    p.Definir_Commentaires("Bonjour");
    EXPECT_EQ(p.Definir_Commentaires(), "Bonjour");
    EXPECT_EQ(p.HeureCommentaire, 12.5);
    monde.Main.Horloge = 13;
    p.Definir_Commentaires("Au revoir");  // a line being shown stays
    EXPECT_EQ(p.Definir_Commentaires(), "Bonjour");
    EXPECT_EQ(p.HeureCommentaire, 12.5);
    p.Definir_Commentaires("");
    EXPECT_EQ(p.Definir_Commentaires(), "");
    p.Definir_Commentaires("Au revoir", 20);
    EXPECT_EQ(p.HeureCommentaire, 20.0);

    // A race whose Parole flag is false never stores a line.
    ClsJeuPerso muette = regles_.Nouveau(RaceFixture::ChauveSouris);
    ASSERT_FALSE(muette.Parole);
    muette.Definir_Commentaires("Couic");
    EXPECT_EQ(muette.Definir_Commentaires(), "");
}

// An unfinished farm leaves ApparenceBase. Once Acheve is set, its workers show sprite 7. An
// equipped cuirass then overrides the building and shows 5.
TEST_F(PersoEtat, Apparence) {
    GenerateurLocal generateur(1);
    ClsJeuCommentaires commentaires(regles_.Dossier(), generateur);
    ClsJeuBatiment ferme;
    ferme.TypeBatiment = 1;  // its workers look like sprite 7

    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
    p.ApparenceBase = 2;
    p.Calculer_Apparence(ferme, P());
    EXPECT_EQ(p.ApparenceAffichee, 2);  // a building site gives no look
    ferme.Acheve = true;
    p.Calculer_Apparence(ferme, P());
    EXPECT_EQ(p.ApparenceAffichee, 7);
    ASSERT_TRUE(p.Objet_Equiper(Cuirasse, P(), commentaires, false, false));
    p.Calculer_Apparence(ferme, P());
    EXPECT_EQ(p.ApparenceAffichee, 5);  // the body item first

    // The wolf has its Apparence flag set and a cuirass loaded in slot 2, yet it keeps its base
    // look of 3.
    ClsJeuPerso loup = regles_.Nouveau(RaceFixture::Loup);
    ASSERT_TRUE(loup.Apparence);
    loup.ApparenceBase = 3;
    loup.Objet_Equipe_Charger(2, Cuirasse, P());
    loup.Calculer_Apparence(ferme, P());
    EXPECT_EQ(loup.ApparenceAffichee, 3);
}

// One case: VitesseTotale, CoefVitesse, whether the character is dead first, and the expected
// LongueurPas, PasDiagonalA and PasDiagonalB.
struct CasPas {
    double vitesse, coef;
    bool mort;
    std::int32_t pas;
    std::int16_t diagonaleA, diagonaleB;
};

TEST_F(PersoEtat, LongueurDuPasSansCarte) {
    // h = round(L / 2) (3.5 goes to 4), q = Int(L / 4): B = q + h, A = q + L - h.
    const CasPas cas[] = {
        {5, 1.0, false, 5, 4, 3}, {6, 1.0, false, 6, 4, 4},  {10, 0.625, false, 6, 4, 4}, {7, 1.0, false, 7, 4, 5},
        {1, 0.1, false, 1, 1, 0}, {9, 0.55, false, 4, 3, 3}, {12, 0.0, true, 6, 4, 4},
    };
    // L is truncated from speed times coefficient: 10 x 0.625 = 6.25 gives 6, and 9 x 0.55 = 4.95
    // gives 4. Worked case L = 7: h = 4, q = 1, B = 5, A = 4. For L = 5, h rounds 2.5 to the even
    // 2, so B = 3 and A = 4. For 1 x 0.1 the step rises to 1, with h = 0, so A = 1 and B = 0.
    for (const auto& c : cas) {
        ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
        p.VitesseTotale = static_cast<std::int32_t>(c.vitesse);
        p.CoefVitesse = c.coef;
        if (c.mort) p.Vivant(false);
        p.Calculer_Longueur_Pas();
        EXPECT_EQ(p.LongueurPas, c.pas) << c.vitesse << " x " << c.coef;
        EXPECT_EQ(p.PasDiagonalA, c.diagonaleA) << c.vitesse << " x " << c.coef;
        EXPECT_EQ(p.PasDiagonalB, c.diagonaleB) << c.vitesse << " x " << c.coef;
    }
}

TEST_F(PersoEtat, LongueurDuPasSelonLeTerrainSousLesPieds) {
    // Terrain 1 stops walkers (coefficient 0), terrain 3 halves them.
    ReglesPersos regles([](const DossierTemporaire& d) {
        std::string terrain = d.Lire("Ini_Terrain.ini");
        auto remplacer = [&](const std::string& de, const std::string& en) {
            terrain.replace(terrain.find(de), de.size(), en);
        };
        remplacer("CoefVitesse=0.7", "CoefVitesse=0");
        remplacer("CoefVitesse=0.6", "CoefVitesse=0.5");
        d.Ecrire("Ini_Terrain.ini", terrain);
    });
    MondePersos monde(regles, 1);
    ClsJeuMonde& carte = monde.Main.Monde;
    carte.LargeurCarte = 10;
    carte.HauteurCarte = 10;
    auto couvrir = [&](std::int16_t type) {
        // Fills 121 category slots, 11 by 11, for the 10 by 10 map set above.
        for (std::int32_t i = 0; i < 11 * 11; ++i) carte.Param_TerrainCategorie(i, type);
    };
    ClsJeuPerso& p = monde.Perso(0);
    p.PositionX = 128;
    p.PositionY = 128;
    p.VitesseTotale = 6;
    p.CoefVitesse = 1.0;

    couvrir(3);
    p.Calculer_Longueur_Pas();
    // 6 x 0.5 on terrain 3 gives 3.
    EXPECT_EQ(p.LongueurPas, 3);
    couvrir(1);
    p.Calculer_Longueur_Pas();
    EXPECT_EQ(p.LongueurPas, 1);  // never below 1
    p.Volant = true;
    p.Calculer_Longueur_Pas();
    EXPECT_EQ(p.LongueurPas, 6);  // fliers ignore the ground
    p.Volant = false;

    // The ground is read again when the walker enters another cell, and
    // when the map is made anew under it.
    couvrir(3);
    p.Calculer_Longueur_Pas();
    EXPECT_EQ(p.LongueurPas, 3);
    p.PositionX += 64;
    // After moving 64 pixels right, only the cell found from the new x and the foot line raised by
    // one cell height is changed to type 2.
    carte.Param_TerrainCategorie(carte.TerrainIndice(p.PositionX, p.PositionY + p.Hauteur - carte.HauteurCase), 2);
    p.Calculer_Longueur_Pas();
    EXPECT_EQ(p.LongueurPas, 2);  // Int(6 x 0.4)
    // After Creer_Grilles, the categories set by hand no longer slow the walker, and the step is
    // the full 6.
    carte.Creer_Grilles();
    p.Calculer_Longueur_Pas();
    EXPECT_EQ(p.LongueurPas, 6);
}

// The human's bestiary has 4 rows. A write to row 9 is ignored and reads back 0. The total adds
// rows 1 and 3, 3 + 4 = 7.
TEST_F(PersoEtat, Bestiaire) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
    EXPECT_EQ(p.Nombre_de_lignes_du_bestiaire(), 4);
    p.Definir_Bestiaire(1, 3);
    p.Definir_Bestiaire(3, 4);
    p.Definir_Bestiaire(9, 100);  // no such race
    EXPECT_EQ(p.Definir_Bestiaire(1), 3);
    EXPECT_EQ(p.Definir_Bestiaire(9), 0);
    EXPECT_EQ(p.Definir_Bestiaire_Total(), 7);
}

}  // namespace
