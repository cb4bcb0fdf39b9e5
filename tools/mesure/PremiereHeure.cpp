// How long a newcomer's first game lasts, measured headless over many worlds
// per difficulty: the game time to the first death of a new level-1 hero
// left to the auto mode, and to the first village of a people of villagers
// with no villager left alive.
//
// Each world is a custom world of the setup window's middle size, with the
// window's default fiefs (4 fiefs of 5 villagers unless told otherwise),
// built from a seed of its own, so that the same seeds give the same worlds
// before and after a change of the data. The hero is made as the setup
// window makes one (its race's free treasures, the default script) and
// the player switches the auto mode on at the first tick.
//
//   mesure_premiere_heure [--mondes N] [--minutes M] [--fils J] [--graine G]
//                         [--villageois V] [--dossier DOSSIER] [--detail]
//                         [--scenario FICHIER.snr] [--sans-ordre] [--f9]
//                         [--trouver] [--duel]
//
// With --scenario, the worlds are that shipped scenario built from each
// seed, with the hero in it; --sans-ordre leaves the hero without orders
// (the auto mode off), as a player who has not yet touched anything;
// --f9 gives it the attack-the-nearest-enemy order after 30 s instead.
// --trouver sends it, from 30 s on and whenever it stands idle, to the
// nearest deposit with the find key of that deposit's kind, as a newcomer
// learning to harvest; when it can carry nothing more it goes back to its
// castle (Origine) and sells all it carries there (the sell-all row's last
// button), then harvests again; --duel sets it, from 30 s on, on the nearest
// villager of a rival fief that stands alone (no other character within
// DuelIsolement) and counts the fights it wins; a world stops at the end
// of its fight.
//
// The game folder defaults to the data set of the sources; it is copied
// to a temporary folder first (the heroes are written there).
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ai/ModDialogue.h"
#include "platform/DossierJeu.h"
#include "saves/ModScenario.h"
#include "saves/PartieFichiers.h"
#include "simulation/ModCommandes.h"
#include "simulation/PlacementHeros.h"
#include "tools/mesure/ChoixLus.h"
#include "tools/mesure/EnParallele.h"
#include "tools/mesure/Options.h"

namespace fs = std::filesystem;

namespace {

constexpr double TicksParSeconde = 20.0;

constexpr const char* Aide =
    "mesure_premiere_heure : combien dure la première partie d'un nouveau venu, sur des mondes générés\n"
    "par difficulté : le temps de jeu jusqu'à la première mort d'un héros de niveau 1 en mode automatique,\n"
    "et jusqu'au premier village sans villageois vivant.\n"
    "  --mondes N          mondes par difficulté (40)\n"
    "  --minutes M         minutes de jeu au plus par monde (40)\n"
    "  --fils J            mondes joués en même temps (3)\n"
    "  --graine G          première graine (1000)\n"
    "  --villageois V      villageois par fief (5)\n"
    "  --dossier DOSSIER   dossier du jeu (les données des sources ; copié d'abord dans un dossier temporaire)\n"
    "  --detail            une ligne par monde\n"
    "  --scenario FICHIER  ce scénario livré, bâti de chaque graine, au lieu des mondes générés\n"
    "  --sans-ordre        le héros sans ordre (mode automatique éteint)\n"
    "  --f9                le héros reçoit l'ordre d'attaquer l'ennemi le plus proche après 30 s\n"
    "  --trouver           dès 30 s, chaque fois qu'il attend, le héros va au gisement le plus proche\n"
    "                      qu'il peut encore porter (la touche de recherche de son genre) ; quand il ne\n"
    "                      peut plus rien porter, il rentre au château (Origine) et y vend tout\n"
    "  --duel              dès 30 s, le héros attaque le villageois rival isolé le plus proche ;\n"
    "                      la part des combats gagnés par difficulté\n"
    "  --help              cette aide\n";

struct Reglages {
    int Mondes = 40;
    double Minutes = 40;
    int Fils = 3;
    std::uint64_t Graine = 1000;
    int Villageois = 5;
    fs::path Dossier = MORVAINE_SOURCE_DATA;
    bool Detail = false;
    // A shipped scenario instead of custom worlds, and whether the hero is
    // left to the auto mode or given no order at all.
    std::string Scenario;
    bool Auto = true;
    // The player's first order is F9: attack the nearest enemy.
    bool F9 = false;
    // The find keys, again whenever the hero idles; an attack on a lone
    // rival villager.
    bool Trouver = false;
    bool Duel = false;
};

// How far another character stands at least from a villager alone.
constexpr double DuelIsolement = 320;
// When the player starts giving orders: the others have left their castles.
constexpr double PremierOrdre = 30;

// What the setup window offers by default, read from its own file.
struct Monde {
    std::int32_t Largeur = 64, Hauteur = 64, Ressources = 50;
    std::int16_t Terrain = 0, Epoque = 0;
    std::vector<ChoixPartie::Fief> Fiefs;
    std::vector<std::pair<std::string, std::int32_t>> Difficultes;  // name, experience bonus
};

std::int32_t Nombre(DossierJeu& d, const char* section, const std::string& cle, std::int32_t defaut) {
    const std::string v = ChoixLus::Lire(d, section, cle);
    return v.empty() ? defaut : std::atoi(v.c_str());
}

Monde Lire_Monde(DossierJeu& d, int villageois) {
    Monde m;
    // The middle one of the offered sizes.
    const std::int32_t tailles = Nombre(d, "Monde", "NombreTailles", 5);
    const std::string t = "Taille" + std::to_string((tailles + 1) / 2);
    const std::string dim = ChoixLus::Lire(d, "Monde", t + "Dimensions");
    if (const auto x = dim.find('*'); x != std::string::npos) {
        m.Largeur = std::atoi(dim.substr(0, x).c_str());
        m.Hauteur = std::atoi(dim.substr(x + 1).c_str());
    }
    const std::int32_t niveau = Nombre(d, "Monde", "RessourceChoisie", 2);
    const std::string mult = ChoixLus::Lire(d, "Monde", "Ressources" + std::to_string(niveau) + "Multiplicateur");
    m.Ressources = static_cast<std::int32_t>(
        std::nearbyint(Nombre(d, "Monde", t + "Ressources", 50) * (mult.empty() ? 1.0 : std::atof(mult.c_str()))));
    m.Terrain = static_cast<std::int16_t>(std::max(0, Nombre(d, "Monde", "TerrainChoisi", 1) - 1));
    m.Epoque = static_cast<std::int16_t>(std::max(0, Nombre(d, "Monde", "EpoqueChoisie", 1) - 1));
    const std::int32_t fiefs = Nombre(d, "Monde", t + "Fiefs", 4);
    for (std::int32_t f = 1; f <= fiefs; ++f) {
        const std::string n = std::to_string(f);
        m.Fiefs.push_back({std::max(0, Nombre(d, "Fiefs", "EquipeFief" + n, f) - 1),
                           static_cast<std::int16_t>(std::max(0, Nombre(d, "Fiefs", "PeupleFief" + n, 1) - 1)),
                           villageois});
    }
    const std::int32_t difficultes = Nombre(d, "Monde", "NombreDifficultes", 0);
    for (std::int32_t k = 1; k <= difficultes; ++k) {
        const std::string p = "Difficulte" + std::to_string(k);
        m.Difficultes.emplace_back(ChoixLus::Lire(d, "Monde", p + "Nom"), Nombre(d, "Monde", p + "BonusXP", 0));
    }
    return m;
}

// The heroes a player makes in the setup window: one per playable race and
// sex, each with its race's free treasures and the default script.
std::vector<std::string> Creer_Heros(DossierJeu& d) {
    PartieFichiers M{d};
    M.Charger_Parametres();
    const ClsJeuParam& P = M.Parametres;
    std::vector<std::string> noms;
    for (std::int16_t r = 0; r < P.NombreRaces; ++r) {
        if (!P.JouerToutesLesRaces && !P.Race_Jouable(r)) continue;
        for (bool feminin : {false, true}) {
            ClsJeuPerso perso(&M);
            perso.Init(0, P, M.GenerateurPlateforme);
            perso.Sexe = feminin;
            perso.Changer_Race_Personnage(r, P, false);
            perso.Nom = "Novice" + std::to_string(noms.size());
            perso.IA = true;
            perso.FichierIA = "_Defaut";
            if (!M.SavPerso.Sauvegarder_Perso(perso)) {
                std::fprintf(stderr, "Le héros %s n'a pas pu être écrit.\n", perso.Nom.c_str());
                std::exit(1);
            }
            const int n = P.Race_NombreObjets(perso.Race);
            std::vector<bool> talents(static_cast<std::size_t>(std::max(0, n)) + 1, false);
            for (int i = 0; i < n; ++i)
                talents[static_cast<std::size_t>(i)] = P.Objet_PrixTalents(P.Race_Objet(perso.Race, i)) < 1;
            if (n > 0) M.SavPerso.Sauvegarder_Talents(perso, talents, M.Commentaires);
            noms.push_back(perso.Nom);
        }
    }
    return noms;
}

struct Resultat {
    double MortHeros = INFINITY;    // seconds of game time
    double VillageVide = INFINITY;  // seconds
    // The attack on a lone villager: not begun, or its outcome.
    enum { SansDuel, DuelEnCours, Gagne, Perdu } Duel = SansDuel;
    std::int32_t Adversaire = -1;
    // Find keys pressed, the hero's sales at its castle, and its harvest at
    // the end.
    int Recherches = 0;
    int Ventes = 0;
    // On its way back to sell: Origine was pressed.
    bool Rentre = false;
    std::string Detail;
};

std::string Temps(double s) {
    if (!std::isfinite(s)) return "jamais";
    char b[32];
    std::snprintf(b, sizeof b, "%d:%02d", static_cast<int>(s) / 60, static_cast<int>(s) % 60);
    return b;
}

// The characters whose kill count rose over the last tick (frags: the
// counts before it, moved on): a striker often stops once its blow has
// killed, so the one still fighting its victim is not always there to name.
std::vector<std::size_t> Tueurs_Du_Tour(const PartieFichiers& M, std::vector<std::int32_t>& frags) {
    std::vector<std::size_t> tueurs;
    frags.resize(M.Persos.size(), 0);
    for (std::size_t i = 0; i < M.Persos.size(); ++i) {
        if (M.Persos[i].FragsPersos > frags[i]) tueurs.push_back(i);
        frags[i] = M.Persos[i].FragsPersos;
    }
    return tueurs;
}

// Who killed character v in the last tick: a character of another fief
// whose kill count rose then (a summoned creature's kill counts for its
// master), else one still fighting it; empty when none is known.
std::vector<std::size_t> Tueurs_De(const PartieFichiers& M, std::size_t v, const std::vector<std::size_t>& duTour) {
    std::vector<std::size_t> qui;
    const std::int32_t equipe = M.Persos[v].Equipe;
    for (std::size_t k : duTour)
        if (k != v && M.Persos[k].Equipe != equipe) qui.push_back(k);
    if (qui.empty())
        for (std::size_t k = 0; k < M.Persos.size(); ++k)
            if (M.Persos[k].Vivant() && M.Persos[k].CiblePerso == static_cast<std::int32_t>(v) &&
                M.Persos[k].EnCombat())
                qui.push_back(k);
    return qui;
}

// The hero's death at s seconds: who killed it, what it was doing (action
// Action, against Cible when it was fighting).
std::string Mort_Du_Heros(const PartieFichiers& M, std::size_t h, std::int16_t action, std::int32_t cible, double s,
                          const std::vector<std::size_t>& duTour) {
    const ClsJeuParam& P = M.Parametres;
    std::string tueurs;
    for (std::size_t k : Tueurs_De(M, h, duTour))
        tueurs += (tueurs.empty() ? "" : ", ") + P.Race_Nom(M.Persos[k].Race) + " (fief " +
                  std::to_string(M.Persos[k].Equipe) + ")";
    std::string d =
        " héros mort à " + Temps(s) + " [" + (tueurs.empty() ? "?" : tueurs) + "] en action " + std::to_string(action);
    if (action == 300 && cible >= 0 && static_cast<std::size_t>(cible) < M.Persos.size())
        d += " contre " + P.Race_Nom(M.Persos[static_cast<std::size_t>(cible)].Race) + " (fief " +
             std::to_string(M.Persos[static_cast<std::size_t>(cible)].Equipe) + ")";
    return d;
}

// After the tick of s seconds: counts who killed each villager that fell
// since the last tick (vivants: who lived then), and notes the first
// village left without a villager (the hero h aside) with its killers.
void Suivre_Villages(const PartieFichiers& M, std::size_t h, const std::vector<std::size_t>& villages, double s,
                     std::vector<bool>& vivants, std::vector<std::map<std::string, int>>& tueursFief, Resultat& r,
                     const std::vector<std::size_t>& duTour) {
    const ClsJeuParam& P = M.Parametres;
    for (std::size_t i = 0; i < M.Persos.size() && i < vivants.size(); ++i) {
        const ClsJeuPerso& p = M.Persos[i];
        if (vivants[i] && !p.Vivant() && p.Equipe >= 0 && static_cast<std::size_t>(p.Equipe) < tueursFief.size()) {
            const std::vector<std::size_t> tueurs = Tueurs_De(M, i, duTour);
            const std::string qui = tueurs.empty() ? "?" : P.Race_Nom(M.Persos[tueurs.back()].Race);
            ++tueursFief[static_cast<std::size_t>(p.Equipe)][qui];
        }
        vivants[i] = p.Vivant();
    }
    for (std::size_t f : villages) {
        bool vivant = false, membre = false;
        for (std::size_t i = 0; i < M.Persos.size(); ++i) {
            const ClsJeuPerso& p = M.Persos[i];
            if (i == h || p.Invocation() || p.Equipe != static_cast<std::int32_t>(f)) continue;
            membre = true;
            if (p.Vivant()) {
                vivant = true;
                break;
            }
        }
        if (membre && !vivant) {
            r.VillageVide = s;
            r.Detail +=
                " fief " + std::to_string(f) + " (" + P.Peuples_Nom(M.Fiefs[f].Peuple) + ") vide à " + Temps(s) + " {";
            for (const auto& [qui, n] : tueursFief[f]) r.Detail += " " + qui + " " + std::to_string(n);
            r.Detail += " }";
            break;
        }
    }
}

double Distance(const ClsJeuPerso& a, double x, double y) { return std::hypot(a.PositionX - x, a.PositionY - y); }

// The find key of the kind of the deposit nearest to the hero h, among
// those whose resource it can still carry; false when there is none.
bool Trouver_Ressource(PartieFichiers& M, std::size_t h) {
    const ClsJeuPerso& heros = M.Persos[h];
    std::int32_t genre = -1;
    double plusPres = INFINITY;
    for (const ClsJeuRessources& g : M.Ressources) {
        if (!g.Visible() || g.TypeTerrainRessource < 0 ||
            g.TypeTerrainRessource >= ModCommandes::RessourceProche::NombreGenres ||
            heros.Definir_Ressources(g.TypeRessource) >= heros.Definir_MaxRessources(g.TypeRessource))
            continue;
        const double d = Distance(M.Persos[h], g.X, g.Y);
        if (d < plusPres) {
            plusPres = d;
            genre = g.TypeTerrainRessource;
        }
    }
    return genre >= 0 &&
           ModCommandes::Commande(M, static_cast<std::int32_t>(h), ModCommandes::RessourceProche{genre}).Accepte();
}

// A newcomer's round, whenever the hero h idles: back in its castle from a
// full pack, it sells all it carries; otherwise the find key of the nearest
// deposit it can still carry; with nothing left to carry, Origine.
void Recolter_Et_Vendre(PartieFichiers& M, std::size_t h, Resultat& r) {
    namespace C = ModCommandes;
    const ClsJeuPerso& heros = M.Persos[h];
    const auto no = static_cast<std::int32_t>(h);
    if (r.Rentre && heros.DansChateau) {
        r.Rentre = false;
        if (C::Commande(M, no, C::VendreTout{C::VendreTout::Tout}).Accepte()) ++r.Ventes;
    }
    ++r.Recherches;
    if (Trouver_Ressource(M, h) || heros.DansChateau) return;
    r.Rentre = C::Commande(M, no, C::RentrerChateau{heros.Equipe}).Accepte();
}

// What the hero h carries, resource by resource, with the find keys pressed
// and its sales at the castle.
std::string Recolte(const PartieFichiers& M, std::size_t h, const Resultat& r) {
    std::string s =
        " ; " + std::to_string(r.Recherches) + " recherches, " + std::to_string(r.Ventes) + " ventes, porte";
    for (std::int32_t k = 0; k < M.Parametres.NombreRessources; ++k)
        if (M.Persos[h].Definir_Ressources(k) > 0)
            s += " " + M.Parametres.Ressources_Nom(k) + " " +
                 std::to_string(static_cast<int>(M.Persos[h].Definir_Ressources(k)));
    return s;
}

// The nearest living villager of a rival fief (one of villages) with no
// other character within DuelIsolement, the hero h aside; -1 when none.
std::int32_t Villageois_Isole(const PartieFichiers& M, std::size_t h, const std::vector<std::size_t>& villages) {
    std::int32_t choisi = -1;
    double plusPres = INFINITY;
    for (std::size_t i = 0; i < M.Persos.size(); ++i) {
        const ClsJeuPerso& p = M.Persos[i];
        if (i == h || !p.Vivant() || !p.Visible() || p.Invocation() || p.Camp == M.Persos[h].Camp ||
            std::find(villages.begin(), villages.end(), static_cast<std::size_t>(p.Equipe)) == villages.end())
            continue;
        bool seul = true;
        for (std::size_t j = 0; j < M.Persos.size() && seul; ++j)
            seul = j == i || j == h || !M.Persos[j].Vivant() || !M.Persos[j].Visible() ||
                   Distance(M.Persos[j], p.PositionX, p.PositionY) > DuelIsolement;
        const double d = Distance(M.Persos[h], p.PositionX, p.PositionY);
        if (seul && d < plusPres) {
            plusPres = d;
            choisi = static_cast<std::int32_t>(i);
        }
    }
    return choisi;
}

// Once a second from PremierOrdre on, the player's orders of --trouver and
// --duel, and the duel's outcome.
void Ordres_Joueur(PartieFichiers& M, std::size_t h, const std::vector<std::size_t>& villages, std::int64_t t,
                   const Reglages& R, Resultat& r) {
    ClsJeuPerso& heros = M.Persos[h];
    if (r.Duel == Resultat::DuelEnCours) {
        const ClsJeuPerso& a = M.Persos[static_cast<std::size_t>(r.Adversaire)];
        if (!heros.Vivant()) r.Duel = Resultat::Perdu;
        else if (!a.Vivant()) r.Duel = Resultat::Gagne;
        else if (heros.CiblePerso != r.Adversaire || !heros.EnCombat())
            ModCommandes::Commande(M, static_cast<std::int32_t>(h),
                                   ModCommandes::AttaquerCible{ModDialogue::CiblePerso, r.Adversaire});
    }
    if (t < static_cast<std::int64_t>(PremierOrdre * TicksParSeconde) ||
        t % static_cast<std::int64_t>(TicksParSeconde) != 0 || !heros.Vivant())
        return;
    if (R.Trouver && (heros.Action == Actions::Attente || Actions::ALaMaison(heros.Action)))
        Recolter_Et_Vendre(M, h, r);
    if (R.Duel && r.Duel == Resultat::SansDuel) {
        const std::int32_t k = Villageois_Isole(M, h, villages);
        if (k < 0) return;
        ModCommandes::Commande(M, static_cast<std::int32_t>(h),
                               ModCommandes::AttaquerCible{ModDialogue::CiblePerso, k});
        if (!heros.EnCombat() || heros.CiblePerso != k) return;
        r.Duel = Resultat::DuelEnCours;
        r.Adversaire = k;
        r.Detail += " duel contre " + M.Parametres.Race_Nom(M.Persos[static_cast<std::size_t>(k)].Race) + " (fief " +
                    std::to_string(M.Persos[static_cast<std::size_t>(k)].Equipe) + ") à " +
                    Temps(static_cast<double>(t) / TicksParSeconde);
    }
}

Resultat Jouer(const fs::path& dossier, const Monde& monde, const std::string& heros, std::int32_t bonus,
               std::uint64_t graine, const Reglages& R) {
    const double minutes = R.Minutes;
    Resultat r;
    // A folder object of its own: it keeps what it read, for one game at
    // a time.
    DossierJeu d{dossier};
    PartieFichiers M{d};
    M.Charger_Parametres();
    M.IA2.Charger_IAs();
    ModScenario::Brancher(M);
    const ClsJeuParam& P = M.Parametres;
    ChoixPartie c;
    if (!R.Scenario.empty()) {
        c.Mode = ChoixPartie::ChargerScenario;
        c.FichierMonde = R.Scenario;
    }
    c.LargeurCarte = monde.Largeur;
    c.HauteurCarte = monde.Hauteur;
    c.NombreRessources = monde.Ressources;
    c.TypeMonde = monde.Terrain;
    c.Epoque = monde.Epoque;
    c.Fiefs = monde.Fiefs;
    c.Heros = {heros};
    c.NomJoueur = heros;
    c.BonusXP = bonus;
    c.Graine = graine;
    M.Creer_Partie(c);
    if (M.FinPartie) {
        r.Detail = "partie impossible" + (M.MessagesPartie.empty() ? std::string() : " : " + M.MessagesPartie[0]);
        return r;
    }
    M.Debut_Partie();
    const auto h = static_cast<std::size_t>(M.NoPersoJoueur());
    // The player switches the auto mode on, or gives no order at all.
    M.Persos[h].IA_Active = R.Auto && !R.F9 && !R.Trouver && !R.Duel;
    std::string cibleF9;
    // F9 after half a minute, once the others have left their castles.
    auto f9 = [&] {
        ModCommandes::Commande(M, static_cast<std::int32_t>(h), ModCommandes::AttaquerProche{ModDialogue::CiblePerso});
        const std::int32_t k = M.Persos[h].CiblePerso;
        if (M.Persos[h].Action == 300 && k >= 0 && static_cast<std::size_t>(k) < M.Persos.size())
            cibleF9 = " F9 sur " + P.Race_Nom(M.Persos[static_cast<std::size_t>(k)].Race) + " (fief " +
                      std::to_string(M.Persos[static_cast<std::size_t>(k)].Equipe) + ")";
    };
    // Villages: fiefs of a people without monsters.
    std::vector<std::size_t> villages;
    for (std::size_t f = 0; f < M.Fiefs.size(); ++f)
        if (P.Peuples_NombreMonstres(M.Fiefs[f].Peuple) == 0) villages.push_back(f);

    const auto fin = static_cast<std::int64_t>(minutes * 60 * TicksParSeconde);
    std::int16_t action = 0;
    std::int32_t cible = -1;
    // Who killed the villagers, per fief, until the first village falls.
    std::vector<bool> vivants(M.Persos.size());
    std::vector<std::map<std::string, int>> tueursFief(M.Fiefs.size());
    for (std::size_t i = 0; i < M.Persos.size(); ++i) vivants[i] = M.Persos[i].Vivant();
    std::vector<std::int32_t> frags;
    Tueurs_Du_Tour(M, frags);
    for (std::int64_t t = 1; t <= fin; ++t) {
        if (M.Persos[h].Vivant()) {
            action = M.Persos[h].Action;
            cible = M.Persos[h].CiblePerso;
        }
        if (R.F9 && t == static_cast<std::int64_t>(PremierOrdre * TicksParSeconde)) f9();
        Ordres_Joueur(M, h, villages, t, R, r);
        M.Tour_Simulation();
        const std::vector<std::size_t> duTour = Tueurs_Du_Tour(M, frags);
        const double s = static_cast<double>(t) / TicksParSeconde;
        if (!std::isfinite(r.MortHeros) && !M.Persos[h].Vivant()) {
            r.MortHeros = s;
            r.Detail += Mort_Du_Heros(M, h, action, cible, s, duTour);
        }
        if (!std::isfinite(r.VillageVide)) Suivre_Villages(M, h, villages, s, vivants, tueursFief, r, duTour);
        if (std::isfinite(r.MortHeros) && std::isfinite(r.VillageVide)) break;
        if (r.Duel == Resultat::Gagne || r.Duel == Resultat::Perdu) {
            r.Detail += r.Duel == Resultat::Gagne ? " gagné à " : " perdu à ";
            r.Detail += Temps(s);
            break;
        }
    }
    std::string peuples;
    for (const ClsJeuFief& f : M.Fiefs) peuples += (peuples.empty() ? "" : "/") + P.Peuples_Nom(f.Peuple);
    r.Detail = P.Race_Nom(M.Persos[h].Race) + " ; " + peuples + " ;" + cibleF9 + r.Detail;
    if (R.Trouver) r.Detail += Recolte(M, h, r);
    return r;
}

// The q-quantile of values where "never within the run" is +infinity.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const double pos = q * static_cast<double>(v.size() - 1);
    const auto a = static_cast<std::size_t>(std::floor(pos));
    const auto b = static_cast<std::size_t>(std::ceil(pos));
    if (!std::isfinite(v[a]) || !std::isfinite(v[b])) return INFINITY;
    return v[a] + (v[b] - v[a]) * (pos - static_cast<double>(a));
}

std::string Borne(double s, double minutes) { return std::isfinite(s) ? Temps(s) : "> " + Temps(minutes * 60); }

struct Tache {
    std::size_t Difficulte;
    int Monde;
};

// Per difficulty, the fights against a lone villager: won, lost, still
// on at the end, and the worlds where none was alone.
void Imprimer_Duels(const Monde& monde, const std::vector<Tache>& taches, const std::vector<Resultat>& resultats) {
    std::printf("\n%-10s | %7s %7s %8s %14s | %s\n", "difficulté", "gagnés", "perdus", "en cours", "sans adversaire",
                "part gagnée");
    for (std::size_t k = 0; k < monde.Difficultes.size(); ++k) {
        int n[4] = {0, 0, 0, 0};
        for (std::size_t i = 0; i < taches.size(); ++i)
            if (taches[i].Difficulte == k) ++n[resultats[i].Duel];
        const int livres = n[Resultat::Gagne] + n[Resultat::Perdu] + n[Resultat::DuelEnCours];
        std::printf("%-10s | %7d %7d %8d %14d | %.0f %%\n", monde.Difficultes[k].first.c_str(), n[Resultat::Gagne],
                    n[Resultat::Perdu], n[Resultat::DuelEnCours], n[Resultat::SansDuel],
                    livres > 0 ? 100.0 * n[Resultat::Gagne] / livres : 0.0);
    }
}

// Per difficulty, the newcomer's rounds of --trouver: the heroes alive at
// the end and how many of them sold at their castle, the median number of
// sales over every world.
void Imprimer_Ventes(const Monde& monde, const std::vector<Tache>& taches, const std::vector<Resultat>& resultats) {
    std::printf("\n%-10s | %8s %19s | %s\n", "difficulté", "vivants", "vivants ayant vendu", "ventes (méd)");
    for (std::size_t k = 0; k < monde.Difficultes.size(); ++k) {
        int vivants = 0, vendeurs = 0;
        std::vector<double> ventes;
        for (std::size_t i = 0; i < taches.size(); ++i) {
            if (taches[i].Difficulte != k) continue;
            ventes.push_back(resultats[i].Ventes);
            if (std::isfinite(resultats[i].MortHeros)) continue;
            ++vivants;
            if (resultats[i].Ventes > 0) ++vendeurs;
        }
        std::printf("%-10s | %8d %19d | %.1f\n", monde.Difficultes[k].first.c_str(), vivants, vendeurs,
                    Quantile(ventes, 0.5));
    }
}

// A scratch copy of the game folder Source, pictures, sounds and music
// left out (nothing is drawn nor played).
fs::path Copier_Dossier(const fs::path& Source) {
    const fs::path dossier = fs::temp_directory_path() / ("morvaine-mesure-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::create_directories(dossier, ec);
    for (const auto& e : fs::directory_iterator(Source, ec)) {
        if (e.path().filename() == "Images" || e.path().filename() == "Sons" || e.path().filename() == "Musiques")
            continue;
        fs::copy(e.path(), dossier / e.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
    return dossier;
}

}  // namespace

int main(int argc, char** argv) {
    if (Aide_Demandee(argc, argv, Aide)) return 0;
    Reglages R;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto suivant = [&] { return Valeur_Option(argc, argv, i); };
        if (a == "--mondes") R.Mondes = std::atoi(suivant().c_str());
        else if (a == "--minutes") R.Minutes = std::atof(suivant().c_str());
        else if (a == "--fils") R.Fils = std::clamp(std::atoi(suivant().c_str()), 1, 64);
        else if (a == "--graine") R.Graine = std::strtoull(suivant().c_str(), nullptr, 10);
        else if (a == "--villageois") R.Villageois = std::atoi(suivant().c_str());
        else if (a == "--dossier") R.Dossier = suivant();
        else if (a == "--detail") R.Detail = true;
        else if (a == "--scenario") R.Scenario = suivant();
        else if (a == "--sans-ordre") R.Auto = false;
        else if (a == "--f9") R.F9 = true;
        else if (a == "--trouver") R.Trouver = true;
        else if (a == "--duel") R.Duel = true;
        else {
            std::fprintf(stderr, "Option inconnue : %s\n", a.c_str());
            return 2;
        }
    }
    // A folder of its own: the heroes are written into it.
    const fs::path dossier = Copier_Dossier(R.Dossier);
    std::error_code ec;
    DossierJeu d{dossier};
    Monde monde = Lire_Monde(d, R.Villageois);
    // A scenario keeps the levels its file gives: one row.
    if (!R.Scenario.empty()) monde.Difficultes = {{R.Scenario, 0}};
    const std::vector<std::string> heros = Creer_Heros(d);
    if (heros.empty() || monde.Difficultes.empty()) {
        std::fprintf(stderr, "Aucun héros jouable ou aucune difficulté dans %s.\n", R.Dossier.string().c_str());
        return 1;
    }
    ChoixLus::Imprimer(R.Dossier);
    std::printf(
        "Monde %dx%d, %d gisements, %zu fiefs de %d villageois, %d mondes par difficulté, %g min au plus, graines %llu..\n",
        monde.Largeur, monde.Hauteur, monde.Ressources, monde.Fiefs.size(), R.Villageois, R.Mondes, R.Minutes,
        static_cast<unsigned long long>(R.Graine));

    std::vector<Tache> taches;
    for (std::size_t k = 0; k < monde.Difficultes.size(); ++k)
        for (int w = 0; w < R.Mondes; ++w) taches.push_back({k, w});
    std::vector<Resultat> resultats(taches.size());
    std::mutex sortie;
    En_Parallele(taches.size(), R.Fils, [&](std::size_t n) {
        const Tache& t = taches[n];
        // The same world for every difficulty: only the bonus differs.
        const std::uint64_t graine = R.Graine + static_cast<std::uint64_t>(t.Monde);
        resultats[n] = Jouer(dossier, monde, heros[static_cast<std::size_t>(t.Monde) % heros.size()],
                             monde.Difficultes[t.Difficulte].second, graine, R);
        if (R.Detail) {
            const std::lock_guard<std::mutex> l(sortie);
            std::printf("  %s graine %llu : %s\n", monde.Difficultes[t.Difficulte].first.c_str(),
                        static_cast<unsigned long long>(graine), resultats[n].Detail.c_str());
            std::fflush(stdout);
        }
    });

    std::printf("\n%-10s %6s | %-26s | %-26s\n", "difficulté", "bonus", "mort du héros (Q1 méd Q3)",
                "village vide (Q1 méd Q3)");
    for (std::size_t k = 0; k < monde.Difficultes.size(); ++k) {
        std::vector<double> mort, village;
        for (std::size_t n = 0; n < taches.size(); ++n)
            if (taches[n].Difficulte == k) {
                mort.push_back(resultats[n].MortHeros);
                village.push_back(resultats[n].VillageVide);
            }
        auto ligne = [&](const std::vector<double>& v) {
            const auto jamais = std::count_if(v.begin(), v.end(), [](double x) { return !std::isfinite(x); });
            char b[96];
            std::snprintf(b, sizeof b, "%s %s %s (%ld jamais)", Borne(Quantile(v, 0.25), R.Minutes).c_str(),
                          Borne(Quantile(v, 0.5), R.Minutes).c_str(), Borne(Quantile(v, 0.75), R.Minutes).c_str(),
                          static_cast<long>(jamais));
            return std::string(b);
        };
        std::printf("%-10s %6d | %-26s | %-26s\n", monde.Difficultes[k].first.c_str(), monde.Difficultes[k].second,
                    ligne(mort).c_str(), ligne(village).c_str());
    }
    if (R.Trouver) Imprimer_Ventes(monde, taches, resultats);
    if (R.Duel) Imprimer_Duels(monde, taches, resultats);
    fs::remove_all(dossier, ec);
    return 0;
}
