// The scripted villagers over a long game: a new world built by the game
// setup from the default data and the default AI scripts, every character
// following the script its race gives it, 20,000 ticks. The test counts
// what happened in the world (houses raised near the castles, harvests,
// production, items made and sold, purchases, gifts to the castle's repair,
// better items worn, duplicates sold, eras), over several seeds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/DossierJeu.h"
#include "saves/PartieFichiers.h"
#include "simulation/HachageEtat.h"
#include "simulation/PlacementHeros.h"
#include "tests/Outils.h"

namespace {

struct BilanEconomie {
    std::int32_t Scriptes = 0;             // characters following a script at the start
    std::int32_t MaisonsPosees = 0;        // building sites opened
    std::int32_t MaisonsAchevees = 0;      // buildings finished
    std::set<std::int16_t> TypesAcheves;   // their types
    std::int32_t MaisonsLoinChateau = 0;   // sites opened far from their castle
    std::int32_t Bouges = 0;               // villagers that left their starting place
    std::int32_t TicksRecolte = 0;         // villager-ticks harvesting at a deposit
    std::int32_t TicksProduction = 0;      // villager-ticks producing at home
    std::int32_t ObjetsFabriques = 0;      // items added to a workshop's stock
    std::int32_t ObjetsVendusChateau = 0;  // items that left an inventory for money in a castle
    std::int32_t AchatsBoutique = 0;       // purchases in another's shop
    std::int32_t AchatsChateau = 0;        // resources bought from the fief in a castle
    double DonsReparation = 0;             // money given to the castles' repair funds
    std::int32_t ObjetsPortes = 0;         // equipment slots that took a new item
    std::int32_t ChangementsEpoque = 0;
};

class PartieScriptee {
public:
    DossierJeu dossier{DonneesSource()};
    PartieFichiers Main{dossier};
    const ClsJeuParam& P = Main.Parametres;

    PartieScriptee() {
        Main.Charger_Parametres();
        Main.IA2.Charger_IAs();
    }

    // A 64 x 64 world of three fiefs: two villages of the playable peoples
    // and a horde of monsters. Built the network way, so that the world is
    // the same at every run; the game then draws from the seeded generator.
    void Creer(std::uint32_t Graine, std::int16_t Epoque = 0) {
        ChoixPartie c;
        c.Epoque = Epoque;
        c.LargeurCarte = c.HauteurCarte = 64;
        c.NombreRessources = 60;
        c.Fiefs.push_back({0, 0, 8});
        c.Fiefs.push_back({1, 1, 8});
        c.Fiefs.push_back({2, 2, 4});
        c.Reseau = true;
        Main.Creer_Partie(c);
        ASSERT_FALSE(Main.FinPartie);
        // The fixed table of a network game draws only some deposit kinds
        // (never a pond nor a rock); the deposits take every kind in
        // turn, as a game on the free generator spreads them.
        for (std::size_t g = 0; g < Main.Ressources.size(); ++g) {
            ClsJeuRessources& d = Main.Ressources[g];
            const auto t = static_cast<std::int16_t>(g % static_cast<std::size_t>(P.NombreTerrainRessource));
            d.TypeTerrainRessource = t;
            d.TypeRessource = P.TerrainRessources_TypeRessource(t);
            d.Nom = P.TerrainRessources_Nom(t);
            d.Quantite = d.QuantiteInitiale = P.TerrainRessources_Quantite(t);
        }
        // As the engine does when a game starts.
        Resoudre_Scripts_IA(Main);
        Main.IA.Initialiser_IA();
        Main.Aleatoire.TableActive = false;
        Main.Aleatoire.Generateur().Semer(Graine);
        Main.GenerateurPlateforme.Semer(Graine + 1);
        // The villages' castles start 200 points short of their life, as
        // after a raid: their villagers have repairs to pay for from the
        // first castle visit, whatever the monsters do in the game.
        for (std::size_t f = 0; f < 2; ++f) Main.Chateaux[f].Definir_Vie(Main.Chateaux[f].MaxVie - 200.0);
    }

    BilanEconomie Jouer(std::int32_t Tours) {
        BilanEconomie b;
        const std::size_t n = Main.Persos.size();
        for (const ClsJeuPerso& p : Main.Persos) b.Scriptes += p.IA && p.IA_Active ? 1 : 0;
        std::vector<std::pair<std::int32_t, std::int32_t>> depart(n);
        std::vector<bool> bouge(n);
        for (std::size_t i = 0; i < n; ++i) depart[i] = {Main.Persos[i].PositionX, Main.Persos[i].PositionY};

        struct Releve {
            double Argent = 0;
            std::int32_t Objets = 0;
            std::vector<double> Porte;
            std::vector<std::int16_t> Equipes;
            bool DansChateau = false;
            bool DansBoutique = false;
        };
        std::vector<Releve> avant(n);
        std::vector<double> vieMaison(Main.Maisons.size()), stockObjets(Main.Maisons.size());
        std::vector<bool> acheve(Main.Maisons.size());
        std::vector<double> fonds(Main.Fiefs.size()), reserveChateau(Main.Fiefs.size());
        std::vector<std::int16_t> epoque(Main.Fiefs.size());
        auto objets = [&](const ClsJeuPerso& p) {
            std::int32_t k = 0;
            for (std::int16_t s = 0; s < p.Nombre_Objets_Inventaire(); ++s) k += p.Objet_Inventaire_Actif(s) ? 1 : 0;
            return k;
        };
        auto stock = [&](const ClsJeuBatiment& m) {
            double s = 0;
            for (std::int32_t k = 0; k <= m.Definir_Nombre_Stock_Objet(); ++k) s += m.Stock_Objets(k);
            return s;
        };
        auto releve = [&] {
            for (std::size_t i = 0; i < n; ++i) {
                const ClsJeuPerso& p = Main.Persos[i];
                Releve& r = avant[i];
                r.Argent = p.Definir_Argent();
                r.Objets = objets(p);
                r.Porte.resize(static_cast<std::size_t>(P.NombreRessources));
                for (std::int32_t k = 0; k < P.NombreRessources; ++k)
                    r.Porte[static_cast<std::size_t>(k)] = p.Definir_Ressources(k);
                r.Equipes.resize(static_cast<std::size_t>(p.Nombre_Objets_Equipes()));
                for (std::int16_t s = 0; s < p.Nombre_Objets_Equipes(); ++s)
                    r.Equipes[static_cast<std::size_t>(s)] = p.Objet_Equipes_Actif(s) ? p.Objet_Equipes_Type(s) : -1;
                r.DansChateau = p.DansChateau || p.DansChateauCible;
                r.DansBoutique = p.DansMaisonCible && p.CibleMaison >= 0 &&
                                 p.CibleMaison != static_cast<std::int32_t>(i) &&
                                 Main.Maisons[static_cast<std::size_t>(p.CibleMaison)].Magasin;
            }
            for (std::size_t h = 0; h < Main.Maisons.size(); ++h) {
                vieMaison[h] = Main.Maisons[h].Vie;
                acheve[h] = Main.Maisons[h].Acheve && Main.Maisons[h].Visible();
                stockObjets[h] = stock(Main.Maisons[h]);
            }
            for (std::size_t f = 0; f < Main.Fiefs.size(); ++f) {
                fonds[f] = Main.Fiefs[f].FondsRestauration;
                reserveChateau[f] = Main.Chateaux[f].ReserveVie;
                epoque[f] = Main.Fiefs[f].Epoque;
            }
        };

        releve();
        for (std::int32_t t = 0; t < Tours; ++t) {
            Main.Tour_Simulation();
            for (std::size_t h = 0; h < Main.Maisons.size(); ++h) {
                const ClsJeuBatiment& m = Main.Maisons[h];
                if (m.Visible() && (vieMaison[h] <= 0.0 || m.Vie < vieMaison[h] - 50.0) && !m.Acheve) {
                    ++b.MaisonsPosees;
                    const std::int32_t e = Main.Persos[h].Equipe;
                    const ClsJeuBatiment& c = Main.Chateaux[static_cast<std::size_t>(e)];
                    const double dx = (m.X + m.Largeur / 2.0) - (c.X + c.Largeur / 2.0);
                    const double dy = (m.Y + m.Hauteur / 2.0) - (c.Y + c.Hauteur / 2.0);
                    if (std::sqrt(dx * dx + dy * dy) > 15 * Main.Monde.LargeurCase) ++b.MaisonsLoinChateau;
                }
                if (m.Acheve && m.Visible() && !acheve[h]) {
                    ++b.MaisonsAchevees;
                    b.TypesAcheves.insert(m.TypeBatiment);
                }
                if (m.Fabrique && stock(m) > stockObjets[h] + 0.5 && Main.Persos[h].Action != Actions::Fabriquer)
                    ++b.ObjetsFabriques;
            }
            for (std::size_t i = 0; i < n; ++i) {
                const ClsJeuPerso& p = Main.Persos[i];
                const Releve& r = avant[i];
                if (!bouge[i] &&
                    (std::abs(p.PositionX - depart[i].first) > 64 || std::abs(p.PositionY - depart[i].second) > 64)) {
                    bouge[i] = true;
                    ++b.Bouges;
                }
                if (!p.Vivant()) continue;
                if (p.Action == Actions::Recolter) ++b.TicksRecolte;
                if (p.Action == Actions::ProduireMaison) ++b.TicksProduction;
                const bool chateau = p.DansChateau || p.DansChateauCible;
                if (chateau && r.DansChateau && objets(p) < r.Objets && p.Definir_Argent() > r.Argent)
                    b.ObjetsVendusChateau += r.Objets - objets(p);
                if (chateau && r.DansChateau && p.Definir_Argent() < r.Argent - 0.5)
                    for (std::int32_t k = 0; k < P.NombreRessources; ++k)
                        if (p.Definir_Ressources(k) > r.Porte[static_cast<std::size_t>(k)] + 0.5) {
                            ++b.AchatsChateau;
                            break;
                        }
                if (r.DansBoutique && p.Definir_Argent() < r.Argent - 0.5) ++b.AchatsBoutique;
                for (std::int16_t s = 0;
                     s < p.Nombre_Objets_Equipes() && static_cast<std::size_t>(s) < r.Equipes.size(); ++s)
                    if (p.Objet_Equipes_Actif(s) && p.Objet_Equipes_Type(s) != r.Equipes[static_cast<std::size_t>(s)])
                        ++b.ObjetsPortes;
            }
            for (std::size_t f = 0; f < Main.Fiefs.size(); ++f) {
                // The fund turns gifts into the castle's reserve of life in
                // the tick they are given; an era change adds its bonus at
                // once, in hundreds.
                const double ajout = Main.Chateaux[f].ReserveVie - reserveChateau[f];
                if (ajout > 0.0 && ajout < 500.0) b.DonsReparation += ajout;
                if (Main.Fiefs[f].Epoque != epoque[f]) ++b.ChangementsEpoque;
            }
            releve();
        }
        return b;
    }
};

}  // namespace

// Measured over eight seeds (the three below and 1, 5, 99, 31337, 424242):
// 39 to 43 building sites (5 to 9 of them more than 15 cells from the
// castle, as the search widens), 35 to 41 finished, 7 to 10 types,
// 44,000 to 53,000 villager-ticks harvesting and 84,000 to 97,000
// producing, 124 to 205 items made, 72 to 122 sold at the castle, 17 to 41
// purchases in shops and 13 to 25 at the castles, 264 to 388 points of
// castle life paid for, 1 to 106 items put on, four era changes. The
// city's workers keep an apothecary's shop, where they kept a bakery when
// the same seeds opened 41 to 44 sites and finished 39 to 42. Every
// villager raises the house of its first trade at once: while the default
// script's villagers raised a cottage first, pulled down for that trade
// minutes later, the same seeds opened 50 or 51 sites. Earlier data gave
// 43 to 49 building sites, 40 to 48 finished, 9 to 11 types, 37,000 to
// 52,000 villager-ticks harvesting and 36,000 to 57,000 producing, 1 to 55
// items made, 0 to 20 sold at the castle, 1 to 9 purchases in shops and 0
// to 39 at the castles, 66 to 324 points of castle life paid for (the
// goblins' raids on the castles), 1 to 143 items put on. A pending
// resource the character cannot harvest is fetched only when its own
// house makes it; otherwise it goes home and works there, so the castle
// sells little. With the errands and the workshop visits as the rules have
// them (a villager visits no workshop of its own accord), the three below
// give 7 building types each, 300 to 360 items made and 200 to 210 sold at
// the castle, 1 to 6 purchases in shops and 106 to 144 at the castles, 190
// to 377 coins of repairs, and 1 to 3 items put on (6 in all): few items
// are bought to be worn, which is the data's to change. With peaceful
// villagers, who neither loot nor are looted, the three give 50 to 54
// building sites, 51 to 96 items made, 34 to 43 sold at the castle, 0 to 46
// purchases in shops and 0 to 87 at the castles (seed 2024 buys nothing:
// its villagers harvest or make all they need), 264 to 530 coins of
// repairs. The bounds leave room under the lowest; what some games never
// do is counted over the three.
TEST(PartieScriptee, VingtMilleTours) {
    BilanEconomie total;
    for (std::uint32_t graine : {11u, 2024u, 77777u}) {
        PartieScriptee partie;
        partie.Creer(graine);
        const BilanEconomie b = partie.Jouer(20000);
        SCOPED_TRACE(graine);

        // Every character but the player's follows its race's script, and
        // everyone leaves the castle.
        EXPECT_EQ(b.Scriptes, static_cast<std::int32_t>(partie.Main.Persos.size()) - 1);
        EXPECT_EQ(b.Bouges, static_cast<std::int32_t>(partie.Main.Persos.size()) - 1);
        // Houses rise, mostly near their castle, of many types.
        EXPECT_GE(b.MaisonsPosees, 36);
        EXPECT_GE(b.MaisonsAchevees, 33);
        EXPECT_LE(b.MaisonsLoinChateau * 2, b.MaisonsPosees);
        EXPECT_GE(b.TypesAcheves.size(), 6u);
        // Villagers harvest, produce and make items.
        EXPECT_GE(b.TicksRecolte, 30000);
        EXPECT_GE(b.TicksProduction, 20000);
        EXPECT_GE(b.ObjetsFabriques, 5);
        // Both villages move on in time.
        EXPECT_GE(b.ChangementsEpoque, 2);
        // No two standing buildings share ground.
        std::vector<const ClsJeuBatiment*> debout;
        for (const ClsJeuBatiment& m : partie.Main.Maisons)
            if (m.Visible()) debout.push_back(&m);
        for (const ClsJeuBatiment& c : partie.Main.Chateaux)
            if (c.Visible()) debout.push_back(&c);
        for (std::size_t x = 0; x < debout.size(); ++x)
            for (std::size_t y = x + 1; y < debout.size(); ++y) {
                const ClsJeuBatiment& u = *debout[x];
                const ClsJeuBatiment& v = *debout[y];
                EXPECT_FALSE(u.X < v.X + v.Largeur && v.X < u.X + u.Largeur && u.Y < v.Y + v.Hauteur &&
                             v.Y < u.Y + u.Hauteur)
                    << "(" << u.X << ", " << u.Y << ") et (" << v.X << ", " << v.Y << ")";
            }

        total.ObjetsVendusChateau += b.ObjetsVendusChateau;
        total.AchatsBoutique += b.AchatsBoutique;
        total.AchatsChateau += b.AchatsChateau;
        total.DonsReparation += b.DonsReparation;
        total.ObjetsPortes += b.ObjetsPortes;
        EXPECT_GT(b.DonsReparation, 0.0);
    }
    // Rarer trades, over the three games: items sold at the castle, goods
    // bought in the shops of the side and at the castles, better items put
    // on.
    EXPECT_GE(total.ObjetsVendusChateau, 5);
    EXPECT_GE(total.AchatsBoutique, 5);
    EXPECT_GE(total.AchatsChateau, 3);
    EXPECT_GE(total.ObjetsPortes, 4);
}

// Two games built from the same choices and seed play the same ticks,
// scripts and all.
TEST(PartieScriptee, DeuxPartiesIdentiques) {
    PartieScriptee a, b;
    a.Creer(5);
    b.Creer(5);
    ASSERT_EQ(Hacher_Etat(a.Main), Hacher_Etat(b.Main));
    for (int t = 0; t < 4000; ++t) {
        a.Main.Tour_Simulation();
        b.Main.Tour_Simulation();
        if (t % 1000 == 999) {
            ASSERT_EQ(Hacher_Etat(a.Main), Hacher_Etat(b.Main)) << t;
        }
    }
}

// A new world's villagers raise at once the house of the trade their first
// era keeps them in, begun in the hamlet era or in the town's: none is
// pulled down for another while the fief is in that era, and the houses
// standing at ten seconds still stand at five minutes (the next era comes
// only once the castle has taken in its bonus, which finishing the first
// house starts). A house counts as pulled down when it stood and, one tick
// later, stands elsewhere or as another type, or stands no more though it
// had half its life: one beaten down loses it first.
TEST(PartieScriptee, AucuneMaisonAbattueLesPremieresMinutes) {
    constexpr std::int32_t DixSecondes = 200, CinqMinutes = 6000;
    struct Cas {
        std::uint32_t graine;
        std::int16_t epoque;
    };
    for (const Cas& c : {Cas{11, 0}, Cas{2024, 0}, Cas{77777, 0}, Cas{11, 1}, Cas{2024, 1}}) {
        PartieScriptee partie;
        partie.Creer(c.graine, c.epoque);
        SCOPED_TRACE(std::to_string(c.graine) + " époque " + std::to_string(c.epoque));
        const auto& maisons = partie.Main.Maisons;
        struct Vue {
            bool Debout = false, Entiere = false;
            std::int16_t Type = -1;
            std::int32_t X = 0, Y = 0;
        };
        auto voir = [&](const ClsJeuBatiment& m) {
            return Vue{m.Visible(), m.Vie * 2 >= m.MaxVie, m.TypeBatiment, m.X, m.Y};
        };
        std::vector<Vue> vues, dixSecondes;
        for (const ClsJeuBatiment& m : maisons) vues.push_back(voir(m));
        const std::vector<std::int16_t> epoques = [&] {
            std::vector<std::int16_t> e;
            for (const ClsJeuFief& f : partie.Main.Fiefs) e.push_back(f.Epoque);
            return e;
        }();
        std::int32_t abattues = 0;
        for (std::int32_t t = 1; t <= CinqMinutes; ++t) {
            partie.Main.Tour_Simulation();
            for (std::size_t h = 0; h < maisons.size(); ++h) {
                const Vue avant = vues[h];
                vues[h] = voir(maisons[h]);
                if (!avant.Debout) continue;
                const bool ailleurs =
                    vues[h].Debout && (vues[h].Type != avant.Type || vues[h].X != avant.X || vues[h].Y != avant.Y);
                if (ailleurs || (!vues[h].Debout && avant.Entiere)) {
                    ++abattues;
                    ADD_FAILURE() << "maison " << h << " (" << partie.P.Batiment_Nom(avant.Type) << ") abattue au tour "
                                  << t;
                }
            }
            if (t == DixSecondes) dixSecondes = vues;
        }
        EXPECT_EQ(abattues, 0);
        for (std::size_t f = 0; f < epoques.size(); ++f) EXPECT_EQ(partie.Main.Fiefs[f].Epoque, epoques[f]) << f;
        std::int32_t debout = 0;
        for (std::size_t h = 0; h < maisons.size(); ++h) {
            if (!dixSecondes[h].Debout) continue;
            ++debout;
            EXPECT_TRUE(vues[h].Debout && vues[h].Type == dixSecondes[h].Type && vues[h].X == dixSecondes[h].X &&
                        vues[h].Y == dixSecondes[h].Y)
                << "maison " << h;
        }
        // The villagers carry the price of their first house: it rises at once.
        EXPECT_GE(debout, 8);
    }
}
