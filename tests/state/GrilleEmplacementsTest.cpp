// The placement grid against the full scan: on a crowded world with every
// kind of thing (standing and demolished buildings, deposits, scenery,
// treasures, allies and enemies in and out of their castles, things across
// the map's edges and of negative size), every site gives the scan's
// verdict, before and after deposits and houses move, treasures come and
// go, and a character joins the world.
#include <gtest/gtest.h>

#include <random>

#include "saves/PartieFichiers.h"
#include "state/GrilleEmplacements.h"
#include "state/ModEmplacement.h"
#include "tests/Outils.h"

namespace {

struct MondeEncombre : ::testing::Test {
    DossierJeu dossier{DonneesSource()};
    PartieFichiers Main{dossier};
    std::mt19937 g{7};
    std::int32_t cote = 0;
    std::int32_t pos() { return std::uniform_int_distribution<std::int32_t>(-300, cote + 300)(g); }
    std::int32_t taille() { return std::uniform_int_distribution<std::int32_t>(-6, 90)(g); }

    void SetUp() override {
        Main.Charger_Parametres();
        const ClsJeuParam& P = Main.Parametres;
        ChoixPartie c;
        c.LargeurCarte = c.HauteurCarte = 40;
        c.NombreRessources = 60;
        c.Fiefs.push_back({0, 0, 30});
        c.Fiefs.push_back({1, 2, 20});
        c.Reseau = true;
        Main.Creer_Partie(c);
        if (Main.FinPartie) return;

        cote = 40 * Main.Monde.LargeurCase;
        for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
            ClsJeuPerso& p = Main.Persos[i];
            p.PositionX = pos();
            p.PositionY = pos();
            if (i % 7 == 0) p.Largeur = static_cast<std::int16_t>(taille());
            p.Visible(i % 4 != 0);      // out of the castle, but for a few
            if (i % 5 == 0) p.Vie = 0;  // the dead are no obstacle
            ClsJeuBatiment& m = Main.Maisons[i];
            m.X = pos();
            m.Y = pos();
            m.Largeur = static_cast<std::int16_t>(taille());
            m.Hauteur = static_cast<std::int16_t>(taille());
            m.MaxVie = 100;
            m.Definir_Vie(i % 3 == 0 ? 0 : 100);
        }
        for (ClsJeuRessources& d : Main.Ressources) {
            d.X = pos();
            d.Y = pos();
        }
        for (int k = 0; k < 15; ++k) {
            Main.Tresors.Ajouter_Tresor(pos(), pos(), P);
            Main.Decors.Ajouter_Decor(static_cast<std::int16_t>(k % 2), pos(), pos(), P);
        }
        Main.Decors(3).Largeur = -4;
        // A standing house of negative size across a square's corner: it
        // still meets the sites that cover it.
        ClsJeuBatiment& envers = Main.Maisons[1];
        envers.X = envers.Y = GrilleEmplacements::Cote * 2 + 2;
        envers.Largeur = envers.Hauteur = -6;
        envers.Definir_Vie(100);
    }
    ClsJeuBatiment& Envers() { return Main.Maisons[1]; }
};

}  // namespace

TEST_F(MondeEncombre, LaGrilleDonneLeVerdictDuParcoursComplet) {
    ASSERT_FALSE(Main.FinPartie);
    const ClsJeuParam& P = Main.Parametres;
    const ClsJeuBatiment& envers = Envers();
    ASSERT_FALSE(Emplacement_Libre(Main, 0, envers.X - 8, envers.Y - 8, 20, 20));
    auto comparer = [&](GrilleEmplacements& grille) {
        std::int32_t libres = 0, occupes = 0;
        for (int essai = 0; essai < 20000; ++essai) {
            const auto perso = static_cast<std::int32_t>(g() % (Main.Persos.size() + 1));  // one past the end too
            const std::int32_t x = pos(), y = pos();
            std::int32_t l = taille(), h = taille();
            if (essai % 4 == 0) l = h = 0;
            const bool attendu = Emplacement_Libre(Main, perso, x, y, l, h);
            ASSERT_EQ(grille.Libre(perso, x, y, l, h), attendu)
                << perso << " (" << x << ", " << y << ") " << l << " x " << h;
            (attendu ? libres : occupes)++;
        }
        // Both verdicts are met often enough to mean something.
        EXPECT_GT(libres, 2000);
        EXPECT_GT(occupes, 2000);
    };
    GrilleEmplacements grille(Main);
    EXPECT_FALSE(grille.Libre(0, envers.X - 8, envers.Y - 8, 20, 20));
    comparer(grille);
    for (std::size_t r = 0; r < Main.Ressources.size(); r += 2) {
        Main.Ressources[r].X = pos();
        Main.Ressources[r].Y = pos();
        grille.Deplacer_Ressource(r);
    }
    comparer(grille);
    // New building sites, one of them of negative size.
    for (std::size_t h = 0; h < Main.Maisons.size(); h += 3) {
        ClsJeuBatiment& m = Main.Maisons[h];
        m.X = pos();
        m.Y = pos();
        m.Largeur = static_cast<std::int16_t>(taille());
        m.Hauteur = h == 6 ? -3 : static_cast<std::int16_t>(taille());
        m.Definir_Vie(100);
        grille.Deplacer_Maison(h);
    }
    comparer(grille);
    // Treasures taken out (the later ones renumbered) and dropped, with
    // no word to the grid: it sees the collection's change count.
    for (int k = 0; k < 6; ++k) Main.Tresors.Retirer_Tresor(1 + k);
    for (int k = 0; k < 20; ++k) Main.Tresors.Deposer_Tresor(pos(), pos(), Main.Monde, P);
    comparer(grille);
    // None left, then new ones.
    while (Main.Tresors.Count() > 0) Main.Tresors.Retirer_Tresor(Main.Tresors.Count());
    comparer(grille);
    for (int k = 0; k < 30; ++k) Main.Tresors.Deposer_Tresor(pos(), pos(), Main.Monde, P);
    comparer(grille);
    // A character more: the grid enters everything again.
    ClsJeuPerso& nouveau = Main.Persos.emplace_back(&Main);
    nouveau.Init(static_cast<std::int32_t>(Main.Persos.size() - 1), P);
    nouveau.Camp = 1;
    nouveau.PositionX = Envers().X;
    nouveau.PositionY = Envers().Y + 40;
    nouveau.Visible(true);
    Main.Maisons.emplace_back();
    comparer(grille);
}

TEST_F(MondeEncombre, LaGrilleSuitLeMondeDePasseEnPasse) {
    // Between two passes characters walk, grow (some over many squares,
    // some to a negative size and back), houses are raised, demolished and
    // rebuilt elsewhere, deposits and castles move: brought in line with
    // the world, at once or the characters and the rest apart (either
    // first), the grid still gives the scan's verdict, also once the
    // entries left behind have piled up far enough for a fresh start. Each
    // character stands in the lists of exactly its squares, at the places
    // noted, and the grid gives its place as the world has it.
    ASSERT_FALSE(Main.FinPartie);
    GrilleEmplacements grille(Main);
    std::int32_t grands = 0;
    for (int passe = 0; passe < 25; ++passe) {
        for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
            ClsJeuPerso& p = Main.Persos[i];
            if ((i + passe) % 3 == 0) {
                // A step, or a long way (another square).
                const std::int32_t pas = passe % 2 == 0 ? 5 : GrilleEmplacements::Cote + 7;
                p.PositionX += (i % 2 == 0 ? pas : -pas);
                p.PositionY += (i % 4 < 2 ? pas : -pas);
            }
            if ((i + passe) % 11 == 0) p.Largeur = static_cast<std::int16_t>(taille());
            if ((i + passe) % 13 == 0) {
                // Over up to four squares a side, or back to a small size.
                const bool grand = (i + passe) % 2 == 0;
                p.Largeur = static_cast<std::int16_t>(grand ? 3 * GrilleEmplacements::Cote + 5 : taille());
                p.Hauteur = static_cast<std::int16_t>(grand ? GrilleEmplacements::Cote + 9 * (passe % 3) : taille());
                grands += grand ? 1 : 0;
            }
            ClsJeuBatiment& m = Main.Maisons[i];
            if ((i + passe) % 2 == 0) {
                m.X = pos();
                m.Y = pos();
                m.Largeur = static_cast<std::int16_t>(taille());
            }
            if ((i + passe) % 4 == 0) m.Definir_Vie(m.Visible() ? 0 : 100);
        }
        for (std::size_t r = 0; r < Main.Ressources.size(); ++r) {
            Main.Ressources[r].X = pos();
            Main.Ressources[r].Y = pos();
        }
        Main.Chateaux[static_cast<std::size_t>(passe) % Main.Chateaux.size()].X += 40;
        // Treasures of another collection (as a new game's), as many
        // changes made as the old one had seen.
        if (passe % 6 == 5) {
            for (int k = 0; k < 120; ++k) Main.Tresors.Ajouter_Tresor(pos(), pos(), Main.Parametres);
            grille.Actualiser();
            const std::uint64_t vus = Main.Tresors.Changements_Tresors();
            Main.Tresors = ModTresors();
            while (Main.Tresors.Changements_Tresors() < vus) Main.Tresors.Ajouter_Tresor(pos(), pos(), Main.Parametres);
        }
        switch (passe % 3) {
        case 0: grille.Actualiser(); break;
        case 1:
            grille.Actualiser_Persos();
            grille.Actualiser_Fixes();
            break;
        default:
            grille.Actualiser_Fixes();
            grille.Actualiser_Persos();
            break;
        }
        ASSERT_TRUE(grille.Persos_Conformes()) << "passe " << passe;
        ASSERT_EQ(grille.Nombre_Persos(), Main.Persos.size());
        for (std::size_t i = 0; i < Main.Persos.size(); ++i)
            ASSERT_EQ(grille.Position_Perso(i), std::make_pair(Main.Persos[i].PositionX, Main.Persos[i].PositionY))
                << i;
        std::int32_t libres = 0, occupes = 0;
        for (int essai = 0; essai < 2000; ++essai) {
            const auto perso = static_cast<std::int32_t>(g() % Main.Persos.size());
            const std::int32_t x = pos(), y = pos();
            std::int32_t l = taille(), h = taille();
            if (essai % 4 == 0) l = h = 0;
            const bool attendu = Emplacement_Libre(Main, perso, x, y, l, h);
            ASSERT_EQ(grille.Libre(perso, x, y, l, h), attendu)
                << "passe " << passe << ", " << perso << " (" << x << ", " << y << ") " << l << " x " << h;
            (attendu ? libres : occupes)++;
        }
        EXPECT_GT(libres, 200);
        EXPECT_GT(occupes, 200);
    }
    EXPECT_GT(grands, 20);
}
