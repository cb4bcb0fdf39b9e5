// The spreading of points over a grid: always the number asked, apart
// when the grid has room, and the draws of each round kept in order.
#include <gtest/gtest.h>

#include <cstdlib>

#include "rules/ModRandom.h"
#include "simulation/RepartitionPoints.h"

namespace {

std::vector<PointGrille> Marques(const GrillePoints& g) {
    std::vector<PointGrille> p;
    for (int l = g.rmin; l <= g.rmax; ++l)
        for (int c = g.cmin; c <= g.cmax; ++c)
            if (g.Occupe(l, c)) p.push_back({l, c});
    return p;
}

int EcartMinimal(const std::vector<PointGrille>& p) {
    int mini = 1 << 30;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j)
            mini = std::min(mini, std::abs(p[i].Ligne - p[j].Ligne) + std::abs(p[i].Colonne - p[j].Colonne));
    return mini;
}

}  // namespace

TEST(RepartirPoints, ToujoursLeBonNombreDePoints) {
    // Map sizes the setup offers, fief counts from 2 to 16, with the
    // generator and with the fixed network table (which can never give
    // some cells).
    for (bool table : {false, true}) {
        for (int taille : {20, 40, 100, 512}) {
            for (int n : {2, 3, 8, 16}) {
                ModRandom r;
                r.Generateur().Semer(static_cast<std::uint64_t>(taille * 100 + n));
                if (table) r.Initialiser_Aleatoire();
                GrillePoints g = Repartir_Points(1, taille - 9, 1, taille - 9, n, r);
                auto points = Marques(g);
                ASSERT_EQ(static_cast<int>(points.size()), n) << taille << " " << n << " " << table;
                EXPECT_GE(EcartMinimal(points), 1);
            }
        }
    }
}

TEST(RepartirPoints, LesPointsSEcartent) {
    ModRandom r;
    r.Generateur().Semer(9);
    GrillePoints g = Repartir_Points(1, 91, 1, 91, 4, r);
    auto points = Marques(g);
    ASSERT_EQ(points.size(), 4u);
    // d = 180 / 3 + 5 = 65 is out of reach for four points; they still end
    // far apart, not clustered.
    EXPECT_GE(EcartMinimal(points), 30);
}

TEST(RepartirPoints, PetitesCartesEtPointSeul) {
    ModRandom r;
    r.Initialiser_Aleatoire();
    GrillePoints un = Repartir_Points(1, 11, 1, 11, 1, r);
    EXPECT_EQ(Marques(un).size(), 1u);
    // A grid too small for its points: every cell taken, and it ends.
    GrillePoints plein = Repartir_Points(1, 2, 1, 2, 9, r);
    EXPECT_EQ(Marques(plein).size(), 4u);
    // An empty range (map under 11 cells) is widened to one cell, not a crash.
    GrillePoints vide = Repartir_Points(1, -3, 1, -3, 2, r);
    EXPECT_EQ(Marques(vide).size(), 1u);
}

TEST(RepartirPoints, EcartAtteintQuandIlEstPossible) {
    struct Cas {
        int taille, n, ecart;
    };
    // Two fiefs can never be 65 cells apart on a 40 x 40 map, but they end
    // far apart; 16 fiefs on 100 x 100 reach the spacing d = 180 / 15 + 5.
    const Cas cas[] = {{40, 2, 35}, {100, 16, 17}, {64, 6, 23}};
    for (bool table : {false, true}) {
        for (const auto& c : cas) {
            ModRandom r;
            r.Generateur().Semer(static_cast<std::uint64_t>(c.taille));
            if (table) r.Initialiser_Aleatoire();
            GrillePoints g = Repartir_Points(1, c.taille - 9, 1, c.taille - 9, c.n, r);
            EXPECT_GE(EcartMinimal(Marques(g)), c.ecart) << c.taille << " " << c.n << " " << table;
        }
    }
}

TEST(RepartirPoints, PointsEncombresGardentLesTiragesDeChaqueTour) {
    // 64 castles on a small map can never reach their spacing, so the
    // rounds run to their limit and every round draws. The points and the
    // draw that follows are those of running all 5,000 rounds one by one:
    // a world built from a given seed must not change when idle rounds are
    // passed over.
    struct Cas {
        bool table;
        int taille, n;
        std::uint64_t empreinte;
        float suivant;
    };
    const Cas cas[] = {
        {false, 20, 64, 391266949124404769u, 0.790094554f},
        {true, 20, 64, 8018534045784123473u, 0.7747401f},
        {false, 37, 64, 1975080580715400294u, 0.495925009f},
        {true, 56, 40, 11822033850060228508u, 0.7090379f},
    };
    for (const auto& c : cas) {
        ModRandom r;
        r.Generateur().Semer(static_cast<std::uint64_t>(c.taille * 7 + c.n));
        if (c.table) r.Initialiser_Aleatoire();
        GrillePoints g = Repartir_Points(1, c.taille - 9, 1, c.taille - 9, c.n, r);
        std::uint64_t empreinte = 0;
        for (const PointGrille& p : Marques(g))
            empreinte = empreinte * 1000003u + static_cast<std::uint64_t>(p.Ligne * 1000 + p.Colonne);
        const float suivant = r.Nombre_Aleatoire();
        EXPECT_EQ(empreinte, c.empreinte) << c.taille << " " << c.n << " " << c.table;
        EXPECT_EQ(suivant, c.suivant) << c.taille << " " << c.n << " " << c.table;
    }
}
