// How long the villages keep working, measured headless: generated worlds
// of the setup window's sizes played for hours of game time, every
// character on its people's AI script (or, with --ia-integree, on the
// built-in AI), and per period of game time what the villages did:
// harvest, production, items made, bought from workshops and sold to
// castles, resources traded, money that changed hands, the share of idle
// villagers, the deposits left empty and the dead.
//
// The worlds are sizes of the setup window's table (by default its middle
// size, with its deposits and fiefs of 5 villagers, and its small size),
// and crowded ones (by default the middle size with fewer deposits and
// fiefs of 8), each from --graines seeds of its own, so that the same
// seeds give the same worlds before and after a change of the data.
// Besides the trade, each period counts the houses rebuilt (a villager's
// house pulled down and built again, of the same type or another), the
// summoned creatures alive, the resources lying on the ground and the
// richest villager's share of the world's money.
//
// The fiefs' peoples are the setup window's; --peuples gives fiefs other
// peoples, and --aleatoire draws every fief's people as the window's
// "Aléatoire" entry does, over every people. A village is a fief whose
// people is made of playable races: the villagers' peoples, and the
// militia's, whose characters are playable races on a script of their
// own; the figures on castles, the dead and the villagers standing still
// are also given for the militia's villages alone.
//
//   mesure_vie_village [--heures H] [--periode MIN] [--graines N] [--graine G]
//                      [--tailles LISTE] [--peuplees LISTE] [--villageois N]
//                      [--peuples LISTE | --aleatoire]
//                      [--fils J] [--dossier DOSSIER] [--ia-integree | --un-sur N]
//                      [--diagnostic] [--detail] [--argent] [--help]
//
// --un-sur N leaves one villager in N (the first of each N) to the built-in
// AI among villagers on their scripts, as heroes left on automatic orders.
//
// --detail prints each world's periods; --diagnostic adds, at the end of
// each world, what its villagers were doing (their action and pending
// goal) and the fiefs' eras; --argent adds, per period, the money the
// castles paid and were paid, and where the villages' money lies.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/DossierJeu.h"
#include "saves/PartieFichiers.h"
#include "state/ModEmplacement.h"
#include "tools/mesure/ChoixLus.h"
#include "tools/mesure/EnParallele.h"
#include "tools/mesure/Options.h"
#include "tools/mesure/RecensementMorts.h"

namespace fs = std::filesystem;

namespace {

constexpr double TicksParSeconde = 20.0;

struct Reglages {
    double Heures = 3;
    double Periode = 10;  // minutes
    int Graines = 3;
    std::uint64_t Graine = 2000;
    int Fils = 3;
    fs::path Dossier = MORVAINE_SOURCE_DATA;
    bool IAIntegree = false;
    int UnSur = 0;  // one villager in so many on the built-in AI, the others on their scripts
    bool Diagnostic = false;
    bool Detail = false;
    bool Argent = false;    // where the money comes from, goes to and lies, per period
    long long Suivre = -1;  // a character of each world, followed minute by minute
    bool Morts = false;     // who kills the villagers, and where
    // Sizes of the setup window's table played (1 for its first), and those
    // played crowded; empty: the middle and small sizes, the middle crowded.
    std::vector<std::int32_t> Tailles, Peuplees;
    bool TaillesLues = false, PeupleesLues = false;
    std::int32_t VillageoisPeuples = 8;  // a crowded fief's villagers
    // The fiefs' peoples, from the first fief: Fenetre keeps the window's,
    // Aleatoire draws one as its "Aléatoire" entry does, otherwise the
    // people's index. Fiefs past the list keep the window's.
    static constexpr std::int16_t Fenetre = -1, Aleatoire = -2;
    std::vector<std::int16_t> Peuples;
    bool TousAleatoires = false;
};

constexpr const char* Aide =
    "mesure_vie_village : des mondes générés joués des heures durant, chaque villageois sur le script de son\n"
    "peuple ; par période, récolte, production, commerce, inactifs, maisons rebâties, créatures invoquées,\n"
    "ressources au sol et part du plus riche dans l'argent du monde, puis un bilan (et les maisons\n"
    "abattues dans les 10 premières minutes).\n"
    "  --heures H          heures de jeu par monde (3)\n"
    "  --periode MIN       minutes de jeu par période (10)\n"
    "  --graines N         mondes par forme (3)\n"
    "  --graine G          première graine (2000)\n"
    "  --tailles LISTE     tailles du tableau de la fenêtre de création jouées, numérotées depuis 1\n"
    "                      (« 1,3,5 », « toutes », « aucune » ; par défaut la moyenne et la petite)\n"
    "  --peuplees LISTE    tailles jouées aussi avec des fiefs peuplés, un cinquième de gisements en\n"
    "                      moins (même forme ; par défaut la moyenne)\n"
    "  --villageois N      villageois d'un fief peuplé (8)\n"
    "  --peuples LISTE     peuples des fiefs dans l'ordre, numérotés depuis 1 ; « a » tiré comme l'entrée\n"
    "                      « Aléatoire », « . » celui de la fenêtre (« .,6 » : le deuxième fief est du peuple 6)\n"
    "  --aleatoire         chaque fief tiré comme l'entrée « Aléatoire » de la fenêtre, parmi tous les peuples\n"
    "  --fils J            mondes joués en même temps (3)\n"
    "  --dossier DOSSIER   dossier du jeu (les données des sources)\n"
    "  --ia-integree       tous sur l'IA intégrée\n"
    "  --un-sur N          un villageois sur N sur l'IA intégrée\n"
    "  --detail            les périodes de chaque monde\n"
    "  --diagnostic        et ce que font les villageois à la fin\n"
    "  --argent            et d'où vient et où va l'argent\n"
    "  --morts             qui tue les villageois\n"
    "  --suivre N          le personnage N de chaque monde, minute par minute\n"
    "  --help              cette aide\n";

struct Forme {
    std::string Nom;
    std::int32_t Largeur = 64, Hauteur = 64, Ressources = 50, Fiefs = 4, Villageois = 5;
};

std::int32_t Nombre(DossierJeu& d, const char* section, const std::string& cle, std::int32_t defaut) {
    const std::string v = ChoixLus::Lire(d, section, cle);
    return v.empty() ? defaut : std::atoi(v.c_str());
}

// One size of the setup window: its dimensions, deposits and fiefs.
Forme Lire_Taille(DossierJeu& d, std::int32_t n, const std::string& nom) {
    Forme f;
    f.Nom = nom;
    const std::string t = "Taille" + std::to_string(n);
    const std::string dim = ChoixLus::Lire(d, "Monde", t + "Dimensions");
    if (const auto x = dim.find('*'); x != std::string::npos) {
        f.Largeur = std::atoi(dim.substr(0, x).c_str());
        f.Hauteur = std::atoi(dim.substr(x + 1).c_str());
    }
    f.Ressources = Nombre(d, "Monde", t + "Ressources", 50);
    f.Fiefs = Nombre(d, "Monde", t + "Fiefs", 4);
    return f;
}

struct Periode {
    ActivitesMonde Activites;  // over the period
    double Inactifs = 0;       // share of idle villagers, averaged over the period
    std::int32_t Vivants = 0, Morts = 0, GisementsVides = 0, Gisements = 0;
    std::int32_t VivantsAuChateau = 0;     // living villagers whose castle stands
    std::int32_t MortsSansChateau = 0;     // dead whose castle fell: none will raise them
    std::int32_t Fauches = 0;              // living, with less than 10 money
    std::vector<double> Bourses;           // of the living
    double ArgentAuSol = 0;                // in the treasures lying about
    double ArgentMonde = 0;                // purses, treasures, houses' cash and castles' funds
    std::int32_t Tresors = 0;              // lying on the map at the end
    double Caisses = 0, BoursesTotal = 0;  // the villages' house cash and purses at the end
    std::int32_t Rebaties = 0;             // villagers' houses built again over the period
    std::int32_t Retours = 0;              // of which of a type the villager had before
    std::int32_t Invoques = 0;             // summoned creatures alive at the end
    double RessourcesAuSol = 0;            // every resource lying in treasures at the end
    double PlusAuSol = 0;                  // of the resource lying most
    std::string NomPlusAuSol;
    double PartRiche = 0;  // the richest villager's purse and house cash over the world's money
};

// The villagers' houses as last seen: a house that stands where there was
// none, or of another type or place, is a new one; after a first one, a
// rebuilt one, and a return when the villager has had a house of its type
// before (a loop rather than a change of trade with the era). A house that
// stood and stands elsewhere or as another type, or stands no more though
// it had half its life or more at the last look (not beaten down), was
// pulled down; apart, those pulled down while their fief is still in the
// era it began in (the first climb of trade comes with the next era).
struct SuiviMaisons {
    struct Vue {
        std::int16_t Type = -1;
        std::int32_t X = 0, Y = 0;
        bool Entiere = false;   // half its life or more
        bool Une = false;       // the villager has had a house
        std::uint64_t Eus = 0;  // the types it has had, one bit each
    };
    std::vector<Vue> Vues;
    std::int32_t Retours = 0;   // over the world so far
    std::int32_t Abattues = 0;  // likewise
    std::int32_t AbattuesPremiereEpoque = 0;
    std::vector<std::int16_t> EpoquesDepart;  // each fief's, at the first look

    void Abattre(const PartieFichiers& M, std::size_t i) {
        ++Abattues;
        const auto e = static_cast<std::size_t>(M.Persos[i].Equipe);
        if (e < M.Fiefs.size() && e < EpoquesDepart.size() && M.Fiefs[e].Epoque == EpoquesDepart[e])
            ++AbattuesPremiereEpoque;
    }

    // The houses rebuilt since the last look.
    std::int32_t Regarder(const PartieFichiers& M, const std::vector<std::size_t>& villageois) {
        if (Vues.size() < villageois.size()) Vues.resize(villageois.size());
        if (EpoquesDepart.empty())
            for (const ClsJeuFief& f : M.Fiefs) EpoquesDepart.push_back(f.Epoque);
        std::int32_t rebaties = 0;
        for (std::size_t n = 0; n < villageois.size(); ++n) {
            const std::size_t i = villageois[n];
            Vue& v = Vues[n];
            if (i >= M.Maisons.size() || !M.Maisons[i].Visible()) {
                if (v.Type != -1 && v.Entiere) Abattre(M, i);
                v.Type = -1;
                continue;
            }
            const ClsJeuBatiment& h = M.Maisons[i];
            const bool entiere = h.Vie * 2 >= h.MaxVie;
            if (v.Type == h.TypeBatiment && v.X == h.X && v.Y == h.Y) {
                v.Entiere = entiere;
                continue;
            }
            if (v.Type != -1) Abattre(M, i);
            const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(h.TypeBatiment) & 63u);
            if (v.Une) ++rebaties;
            if (v.Une && (v.Eus & bit) != 0) ++Retours;
            v = {h.TypeBatiment, h.X, h.Y, entiere, true, v.Eus | bit};
        }
        return rebaties;
    }
};

// The villagers whose state does not change: same action, place, purse and
// load, looked at every second of game while they live and their castle
// stands. A state kept for Seuil minutes or more is noted once, with what
// the villager was doing, as it began and for how long it lasted.
struct SuiviImmobiles {
    static constexpr int Seuil = 30;  // minutes
    struct Etat {
        std::int16_t Action = -1;
        std::int32_t X = 0, Y = 0;
        double Argent = -1, Charge = -1;
        long long Depuis = 0;  // the minute it began
        bool Note = false;
    };
    std::vector<Etat> Etats;
    std::vector<std::string> Notes;  // one per state kept for Seuil minutes

    static double Charge_De(const PartieFichiers& M, const ClsJeuPerso& p) {
        double c = 0;
        for (std::int16_t r = 0; r < M.Parametres.NombreRessources; ++r) c += p.Definir_Ressources(r) * (r + 1);
        return c;
    }

    void Regarder(const PartieFichiers& M, const std::vector<std::size_t>& villageois, long long minute,
                  const std::function<std::string(std::size_t)>& decrire) {
        if (Etats.size() < villageois.size()) Etats.resize(villageois.size());
        for (std::size_t n = 0; n < villageois.size(); ++n) {
            const ClsJeuPerso& p = M.Persos[villageois[n]];
            const auto e = static_cast<std::size_t>(p.Equipe);
            Etat& v = Etats[n];
            if (!p.Vivant() || e >= M.Chateaux.size() || !M.Chateaux[e].Visible()) {
                v = {};
                continue;
            }
            const double charge = Charge_De(M, p);
            if (p.Action != v.Action || p.PositionX != v.X || p.PositionY != v.Y || p.Definir_Argent() != v.Argent ||
                charge != v.Charge) {
                v = {p.Action, p.PositionX, p.PositionY, p.Definir_Argent(), charge, minute, false};
                continue;
            }
            if (!v.Note && minute - v.Depuis >= Seuil) {
                v.Note = true;
                Notes.push_back("perso " + std::to_string(villageois[n]) + " immobile depuis la minute " +
                                std::to_string(v.Depuis) + " : " + decrire(villageois[n]));
            }
        }
    }
};

struct Resultat {
    std::string Nom, Forme;
    std::vector<Periode> Periodes;
    std::string Diagnostic;
    RecensementMorts Morts;
    SuiviMaisons Maisons;
    SuiviImmobiles Immobiles;
    std::int32_t Chateaux = 0, ChateauxDebout = 0;  // the villages' castles, and those standing at the end
    // The same for the militia's villages alone, and their villagers at
    // the end: all, and the dead.
    std::int32_t ChateauxMilice = 0, ChateauxMiliceDebout = 0, Miliciens = 0, MiliciensMorts = 0;
    std::int32_t AbattuesDebut = 0;        // houses pulled down in the first minutes
    std::int32_t AbattuesDebutEpoque = 0;  // of which before the fief changed era
};

// The first minutes of a new world, in which no house the villagers raise
// should be pulled down for another.
constexpr std::int64_t TicksDebut = static_cast<std::int64_t>(10 * 60 * TicksParSeconde);

ActivitesMonde Ecart(const ActivitesMonde& b, const ActivitesMonde& a) {
    ActivitesMonde e;
    e.Recolte = b.Recolte - a.Recolte;
    e.Production = b.Production - a.Production;
    e.ObjetsFabriques = b.ObjetsFabriques - a.ObjetsFabriques;
    e.ObjetsAchetes = b.ObjetsAchetes - a.ObjetsAchetes;
    e.ObjetsVendus = b.ObjetsVendus - a.ObjetsVendus;
    e.AchatsRessources = b.AchatsRessources - a.AchatsRessources;
    e.VentesRessources = b.VentesRessources - a.VentesRessources;
    e.ArgentEchange = b.ArgentEchange - a.ArgentEchange;
    e.ArgentDesChateaux = b.ArgentDesChateaux - a.ArgentDesChateaux;
    e.ArgentAuxChateaux = b.ArgentAuxChateaux - a.ArgentAuxChateaux;
    return e;
}

bool Commerce(const ActivitesMonde& a) {
    return a.ObjetsAchetes + a.ObjetsVendus + a.AchatsRessources + a.VentesRessources > 0;
}

// The people of fief f (from 0) asked for on the command line, or the
// window's; the window's "Aléatoire" entry is the one after the peoples.
std::int16_t Peuple_Fief(const Reglages& R, std::int32_t f, std::int16_t fenetre, std::int16_t peuples) {
    const std::int16_t choix = R.TousAleatoires                                 ? Reglages::Aleatoire
                               : static_cast<std::size_t>(f) < R.Peuples.size() ? R.Peuples[static_cast<std::size_t>(f)]
                                                                                : Reglages::Fenetre;
    if (choix == Reglages::Fenetre) return fenetre;
    if (choix == Reglages::Aleatoire) return peuples;
    return choix;
}

// The choices of a world of this size, read from the setup window's
// defaults, with the peoples asked for.
ChoixPartie Choix(DossierJeu& d, const Forme& forme, std::uint64_t graine, const Reglages& R, std::int16_t peuples) {
    ChoixPartie c;
    c.LargeurCarte = forme.Largeur;
    c.HauteurCarte = forme.Hauteur;
    c.NombreRessources = forme.Ressources;
    c.TypeMonde = static_cast<std::int16_t>(std::max(0, Nombre(d, "Monde", "TerrainChoisi", 1) - 1));
    c.Epoque = static_cast<std::int16_t>(std::max(0, Nombre(d, "Monde", "EpoqueChoisie", 1) - 1));
    for (std::int32_t f = 1; f <= forme.Fiefs; ++f) {
        const std::string n = std::to_string(f);
        const auto fenetre = static_cast<std::int16_t>(std::max(0, Nombre(d, "Fiefs", "PeupleFief" + n, 1) - 1));
        c.Fiefs.push_back({std::max(0, Nombre(d, "Fiefs", "EquipeFief" + n, f) - 1),
                           Peuple_Fief(R, f - 1, fenetre, peuples), forme.Villageois});
    }
    c.Graine = graine;
    return c;
}

// A village's people: its characters are playable races, the villagers'
// (no monsters) or the militia's (every kind it draws a playable race).
bool Peuple_De_Village(const ClsJeuParam& P, std::int16_t peuple) {
    for (std::int16_t q = 0; q < P.Peuples_NombreMonstres(peuple); ++q)
        if (!P.Race_Jouable(P.Peuples_MonstreIndice(peuple, q))) return false;
    return true;
}

// What opens the description of a militia's villager found standing still.
constexpr const char* MarqueMilice = "(milice) ";

// A militia's village: playable races on a script of their people.
bool Village_De_Milice(const PartieFichiers& M, std::size_t fief) {
    const std::int16_t peuple = M.Fiefs[fief].Peuple;
    return M.Parametres.Peuples_NombreMonstres(peuple) > 0 && Peuple_De_Village(M.Parametres, peuple);
}

// Villagers: the characters of a village's people, not summoned.
std::vector<std::size_t> Villageois(const PartieFichiers& M) {
    std::vector<std::size_t> villageois;
    for (std::size_t i = 0; i < M.Persos.size(); ++i) {
        const ClsJeuPerso& p = M.Persos[i];
        if (p.Invocation() || p.Equipe < 0 || static_cast<std::size_t>(p.Equipe) >= M.Fiefs.size()) continue;
        if (!Peuple_De_Village(M.Parametres, M.Fiefs[static_cast<std::size_t>(p.Equipe)].Peuple)) continue;
        villageois.push_back(i);
    }
    return villageois;
}

// What a character carries, " rien" when nothing.
std::string Charge_Texte(const PartieFichiers& M, const ClsJeuPerso& p) {
    std::string porte;
    for (std::int16_t r = 0; r < M.Parametres.NombreRessources; ++r)
        if (p.Definir_Ressources(r) >= 0.5)
            porte += " " + M.Parametres.Ressources_Nom(r) + " " + std::to_string(std::lround(p.Definir_Ressources(r)));
    return porte.empty() ? " rien" : porte;
}

// One line on the followed character, at minute `minute` of the game.
void Suivre(const PartieFichiers& M, const std::string& nom, std::size_t s, long long minute) {
    const ClsJeuPerso& p = M.Persos[s];
    const std::string porte = Charge_Texte(M, p);
    std::fprintf(
        stderr,
        "%s %lld min: fief %d%s action %d (%d,%d)->(%d,%d) veut %d x%d maison %d voulue %d argent %.0f porte%s vie %.0f/%.0f marge %d stock %.0f caisse %.0f\n",
        nom.c_str(), minute, p.Equipe,
        p.Equipe >= 0 && static_cast<std::size_t>(p.Equipe) < M.Chateaux.size() &&
                !M.Chateaux[static_cast<std::size_t>(p.Equipe)].Visible()
            ? " (château tombé)"
            : "",
        p.Action, p.PositionX, p.PositionY, p.DestinationX, p.DestinationY, M.IA.RessourceVoulue[s],
        M.IA.QuantiteVoulue[s], M.Maisons[s].Visible() ? M.Maisons[s].TypeBatiment : -1, M.IA.TypeMaisonVoulue[s],
        p.Definir_Argent(), porte.c_str(), p.Definir_Vie(), p.Definir_MaxVie(),
        M.IA.RayonEmplacement[static_cast<std::size_t>(std::max(0, p.Equipe))], M.Maisons[s].Definir_Stock(),
        M.Maisons[s].Argent);
}

// Where the world's money lies: the characters' purses, the treasures, the
// houses' cash and the castles' repair funds.
std::string Argent_Monde(const PartieFichiers& M) {
    double bourses = 0, sol = 0, caisses = 0, fonds = 0;
    for (const ClsJeuPerso& p : M.Persos) bourses += p.Definir_Argent();
    for (std::int32_t k = 1; k <= M.Tresors.Count(); ++k) sol += M.Tresors(k).Definir_Argent();
    for (const ClsJeuBatiment& h : M.Maisons) caisses += h.Argent;
    for (const ClsJeuFief& f : M.Fiefs) fonds += f.FondsRestauration;
    char t[160];
    std::snprintf(t, sizeof t, "%.0f (bourses %.0f, au sol %.0f, caisses %.0f, fonds des châteaux %.0f)",
                  bourses + sol + caisses + fonds, bourses, sol, caisses, fonds);
    return t;
}

// The share of the living villagers who are idle right now.
double Part_Inactifs(const PartieFichiers& M, const std::vector<std::size_t>& villageois) {
    int vivants = 0, oisifs = 0;
    for (std::size_t i : villageois) {
        const ClsJeuPerso& p = M.Persos[i];
        if (!p.Vivant()) continue;
        ++vivants;
        if (p.Inactif()) ++oisifs;
    }
    // A world where nobody lives does nothing: it counts as all idle.
    return vivants > 0 ? static_cast<double>(oisifs) / vivants : 1.0;
}

// What villager i is doing: its action, what it wants, its money and load,
// and where it is.
std::string Etat_Villageois(const PartieFichiers& M, std::size_t i) {
    const ClsJeuParam& P = M.Parametres;
    const ClsJeuPerso& p = M.Persos[i];
    std::string cle = "action " + std::to_string(p.Action);
    const std::int16_t rv = M.IA.RessourceVoulue[i];
    if (rv >= 0) cle += " veut " + P.Ressources_Nom(rv) + " x" + std::to_string(M.IA.QuantiteVoulue[i]);
    if (M.IA.ObjetVoulu[i] >= 0) cle += " objet " + P.Objet_Nom(M.IA.ObjetVoulu[i]);
    if (i < M.Maisons.size() && M.Maisons[i].Visible()) cle += " maison " + P.Batiment_Nom(M.Maisons[i].TypeBatiment);
    else cle += " sans maison";
    if (M.IA.TypeMaisonVoulue[i] >= 0) cle += " voulue " + P.Batiment_Nom(M.IA.TypeMaisonVoulue[i]);
    if (p.DansMaison) cle += " [chez lui]";
    if (p.DansChateau || p.DansChateauCible) cle += " [au château]";
    if (p.DansMaisonCible) cle += " [en course]";
    if (p.Definir_Energie() < 0.5 * p.Definir_MaxEnergie()) cle += " [las]";
    return cle;
}

// A villager found standing still: what it does, its purse, what it
// carries and its house's stock and cash.
std::string Detail_Immobile(const PartieFichiers& M, std::size_t i) {
    const ClsJeuPerso& p = M.Persos[i];
    std::string s = (Village_De_Milice(M, static_cast<std::size_t>(p.Equipe)) ? std::string(MarqueMilice) : "") +
                    Etat_Villageois(M, i) + ", argent " + std::to_string(std::lround(p.Definir_Argent())) + ", porte" +
                    Charge_Texte(M, p);
    if (i < M.Maisons.size() && M.Maisons[i].Visible())
        s += ", stock " + std::to_string(std::lround(M.Maisons[i].Definir_Stock())) + ", caisse " +
             std::to_string(std::lround(M.Maisons[i].Argent));
    return s;
}

// Period `n` played: what the world did over it (`avant` is its activity at
// the start, moved on to the end) and its state at the end.
// What grows without end when the data lets it: summoned creatures alive,
// the resources on the ground, the richest villager's share of the money.
void Relever_Croissances(const PartieFichiers& M, const std::vector<std::size_t>& villageois, Periode& per) {
    for (const ClsJeuPerso& p : M.Persos) per.Invoques += p.Invocation() && p.Vivant() ? 1 : 0;
    std::vector<double> sol(static_cast<std::size_t>(std::max<std::int16_t>(0, M.Parametres.NombreRessources)), 0.0);
    for (std::int32_t k = 1; k <= M.Tresors.Count(); ++k)
        for (std::int32_t q = 0; q < M.Tresors(k).Nombre_Ressources() && q < static_cast<std::int32_t>(sol.size()); ++q)
            sol[static_cast<std::size_t>(q)] += std::max(0.0, M.Tresors(k).Definir_Ressources(q));
    for (std::size_t q = 0; q < sol.size(); ++q) {
        per.RessourcesAuSol += sol[q];
        if (sol[q] > per.PlusAuSol) {
            per.PlusAuSol = sol[q];
            per.NomPlusAuSol = M.Parametres.Ressources_Nom(static_cast<std::int32_t>(q));
        }
    }
    double riche = 0;
    for (std::size_t i : villageois)
        riche = std::max(riche, M.Persos[i].Definir_Argent() + (i < M.Maisons.size() ? M.Maisons[i].Argent : 0.0));
    per.PartRiche = per.ArgentMonde > 0 ? riche / per.ArgentMonde : 0.0;
}

Periode Jouer_Periode(PartieFichiers& M, const std::vector<std::size_t>& villageois, const Reglages& R,
                      const std::string& nom, std::int64_t n, ActivitesMonde& avant, Resultat& r) {
    RecensementMorts& morts = r.Morts;
    const std::int32_t retours = r.Maisons.Retours;
    const auto parPeriode = static_cast<std::int64_t>(R.Periode * 60 * TicksParSeconde);
    Periode per;
    double inactifs = 0;
    int releves = 0;
    for (std::int64_t t = 0; t < parPeriode; ++t) {
        M.Tour_Simulation();
        if (R.Morts) morts.Observer(M);
        if (R.Suivre >= 0 && static_cast<std::size_t>(R.Suivre) < M.Persos.size() && t % 1200 == 0)
            Suivre(M, nom, static_cast<std::size_t>(R.Suivre), static_cast<long long>(n * R.Periode + t / 1200));
        if (t % 200 == 199) {
            inactifs += Part_Inactifs(M, villageois);
            ++releves;
        }
        if (t % 20 == 19) {
            per.Rebaties += r.Maisons.Regarder(M, villageois);
            if (n * parPeriode + t < TicksDebut) {
                r.AbattuesDebut = r.Maisons.Abattues;
                r.AbattuesDebutEpoque = r.Maisons.AbattuesPremiereEpoque;
            }
        }
        // Looked at far more often than once a minute: a work cycle whose
        // length divides the minute (to the castle and home again) would
        // show the same state at every look and pass for standing still.
        if (t % 20 == 19)
            r.Immobiles.Regarder(M, villageois, static_cast<long long>(n * R.Periode) + (t + 1) / 1200,
                                 [&M](std::size_t i) { return Detail_Immobile(M, i); });
    }
    per.Retours = r.Maisons.Retours - retours;
    per.Activites = Ecart(M.Activites, avant);
    avant = M.Activites;
    per.Inactifs = releves > 0 ? inactifs / releves : 0.0;
    for (std::size_t i : villageois) {
        const ClsJeuPerso& p = M.Persos[i];
        (p.Vivant() ? per.Vivants : per.Morts) += 1;
        per.BoursesTotal += p.Definir_Argent();
        if (i < M.Maisons.size()) per.Caisses += M.Maisons[i].Argent;
        if (p.Vivant()) {
            per.Bourses.push_back(p.Definir_Argent());
            if (p.Definir_Argent() < 10.0) ++per.Fauches;
        }
        const auto e = static_cast<std::size_t>(p.Equipe);
        const bool chateau = e < M.Chateaux.size() && M.Chateaux[e].Visible();
        if (!p.Vivant() && !chateau) ++per.MortsSansChateau;
        if (p.Vivant() && chateau) ++per.VivantsAuChateau;
    }
    for (std::int32_t k = 1; k <= M.Tresors.Count(); ++k) per.ArgentAuSol += M.Tresors(k).Definir_Argent();
    per.ArgentMonde = per.ArgentAuSol;
    for (const ClsJeuPerso& p : M.Persos) per.ArgentMonde += p.Definir_Argent();
    for (const ClsJeuBatiment& h : M.Maisons) per.ArgentMonde += h.Argent;
    for (const ClsJeuFief& f : M.Fiefs) per.ArgentMonde += f.FondsRestauration;
    per.Tresors = M.Tresors.Count();
    for (const ClsJeuRessources& g : M.Ressources) {
        ++per.Gisements;
        if (!(g.Quantite > 0.0)) ++per.GisementsVides;
    }
    Relever_Croissances(M, villageois, per);
    return per;
}

// What each living villager is doing, counted by kind.
std::map<std::string, int> Actions(const PartieFichiers& M, const std::vector<std::size_t>& villageois) {
    std::map<std::string, int> actions;
    for (std::size_t i : villageois)
        if (M.Persos[i].Vivant()) ++actions[Etat_Villageois(M, i)];
    return actions;
}

// The treasures lying about: how many hold items, resources or money, and
// the items by kind.
std::string Bilan_Tresors(const PartieFichiers& M) {
    int objets = 0, ressources = 0, argent = 0, nObjets = 0;
    double somme = 0;
    std::map<std::int16_t, int> types;
    std::map<std::int32_t, double> quantites;
    for (std::int32_t k = 1; k <= M.Tresors.Count(); ++k) {
        const ClsJeuTresors& t = M.Tresors(k);
        if (t.Nombre_Objets() > 0) ++objets;
        nObjets += t.Nombre_Objets();
        for (std::int32_t o = 1; o <= t.Nombre_Objets(); ++o) ++types[t.Definir_Objet(o)];
        if (t.Definir_Argent() > 0) ++argent;
        somme += t.Definir_Argent();
        for (std::int32_t q = 0; q < t.Nombre_Ressources(); ++q)
            if (t.Definir_Ressources(q) > 0) quantites[q] += t.Definir_Ressources(q);
        for (std::int32_t q = 0; q < t.Nombre_Ressources(); ++q)
            if (t.Definir_Ressources(q) > 0) {
                ++ressources;
                break;
            }
    }
    std::string s = "    trésors avec objets " + std::to_string(objets) + " (" + std::to_string(nObjets) +
                    "), ressources " + std::to_string(ressources) + ", argent " + std::to_string(argent) + " (" +
                    std::to_string(static_cast<long long>(somme)) + ") :";
    for (const auto& [o, n] : types) s += " " + M.Parametres.Objet_Nom(o) + " " + std::to_string(n);
    s += "\n    ressources au sol :";
    for (const auto& [q, n] : quantites)
        s += " " + M.Parametres.Ressources_Nom(static_cast<std::int16_t>(q)) + " " +
             std::to_string(static_cast<long long>(n));
    return s + "\n";
}

// The richest villager's house, to tell who holds the money.
std::string Maison_Du_Riche(const PartieFichiers& M, const std::vector<std::size_t>& villageois, std::size_t riche) {
    if (villageois.empty() || !M.Maisons[riche].Visible()) return "";
    return " (" + M.Parametres.Batiment_Nom(M.Maisons[riche].TypeBatiment) + ")";
}

// The villagers' workshops and purses.
std::string Bilan_Ateliers(const PartieFichiers& M, const std::vector<std::size_t>& villageois) {
    int ateliers = 0;
    double stockAteliers = 0;
    std::vector<double> bourses;
    std::size_t riche = villageois.empty() ? 0 : villageois.front();
    for (std::size_t i : villageois) {
        if (M.Persos[i].Definir_Argent() > M.Persos[riche].Definir_Argent()) riche = i;
        if (M.Maisons[i].Visible() && M.Maisons[i].Fabrique) {
            ++ateliers;
            stockAteliers += M.Maisons[i].Definir_Stock();
        }
        if (M.Persos[i].Vivant()) bourses.push_back(M.Persos[i].Definir_Argent());
    }
    std::sort(bourses.begin(), bourses.end());
    double total = 0;
    for (std::size_t i : villageois) total += M.Persos[i].Definir_Argent();
    return "    ateliers " + std::to_string(ateliers) + " (objets en stock " +
           std::to_string(static_cast<int>(stockAteliers)) + "), bourse médiane " +
           std::to_string(bourses.empty() ? 0 : static_cast<int>(bourses[bourses.size() / 2])) + ", plus riche " +
           std::to_string(bourses.empty() ? 0 : static_cast<int>(bourses.back())) +
           Maison_Du_Riche(M, villageois, riche) + ", total " + std::to_string(static_cast<long long>(total)) + "\n";
}

// The deposits by kind: how many, and what is left in them.
std::string Bilan_Gisements(const PartieFichiers& M) {
    std::map<std::string, std::pair<int, double>> kinds;
    for (const ClsJeuRessources& g : M.Ressources) {
        auto& [n, q] = kinds[g.Nom];
        ++n;
        q += std::max(0.0, g.Quantite);
    }
    std::string s = "    gisements :";
    for (const auto& [nom, nq] : kinds)
        s += " " + nom + " " + std::to_string(nq.first) + " (" + std::to_string(std::lround(nq.second)) + ")";
    return s + "\n";
}

// How much room is left to build: the free 64x64 sites for the first
// villager, on a grid of 32 pixels.
std::string Bilan_Sites(const PartieFichiers& M, const std::vector<std::size_t>& villageois) {
    int libres = 0, sites = 0;
    for (std::int32_t y = 0; y + 64 < M.Monde.HauteurCarte * M.Monde.HauteurCase; y += 32)
        for (std::int32_t x = 0; x + 64 < M.Monde.LargeurCarte * M.Monde.LargeurCase; x += 32, ++sites)
            libres += Emplacement_Libre(M, static_cast<std::int32_t>(villageois[0]), x, y, 64, 64);
    return "    sites libres de 64x64 : " + std::to_string(libres) + " sur " + std::to_string(sites) + ", trésors " +
           std::to_string(M.Tresors.Count()) + ", décors " + std::to_string(M.Decors.Count()) + "\n";
}

// What the villagers were doing at the end, and the fiefs' eras.
std::string Diagnostic(const PartieFichiers& M, const std::vector<std::size_t>& villageois) {
    std::string s;
    if (!villageois.empty())
        s += Bilan_Tresors(M) + Bilan_Ateliers(M, villageois) + Bilan_Sites(M, villageois) + Bilan_Gisements(M);
    for (const auto& [cle, n] : Actions(M, villageois)) s += "    " + std::to_string(n) + " x " + cle + "\n";
    for (std::size_t f = 0; f < M.Fiefs.size(); ++f) {
        s += "    fief " + std::to_string(f) + " " + M.Parametres.Peuples_Nom(M.Fiefs[f].Peuple) + " époque " +
             std::to_string(M.Fiefs[f].Epoque + 1) + ", morts " + std::to_string(M.Fiefs[f].NombreMorts);
        if (f < M.Chateaux.size())
            s += ", château " + std::to_string(static_cast<int>(std::max(0.0, M.Chateaux[f].Definir_Vie()))) + "/" +
                 std::to_string(M.Chateaux[f].MaxVie);
        int tues = 0, abattus = 0;
        for (const ClsJeuPerso& p : M.Persos)
            if (p.Equipe == static_cast<std::int32_t>(f)) {
                tues += p.FragsPersos;
                abattus += p.FragsChateaux;
            }
        s += ", a tué " + std::to_string(tues) + ", châteaux abattus " + std::to_string(abattus);
        std::map<std::string, int> morts;
        for (const ClsJeuPerso& p : M.Persos)
            if (!p.Vivant() && p.Equipe == static_cast<std::int32_t>(f))
                ++morts["action " + std::to_string(p.Action) + (p.DansChateau ? " au château" : "")];
        for (const auto& [cle, n] : morts) s += ", " + std::to_string(n) + " x " + cle;
        s += "\n";
    }
    return s;
}

// The villages' castles standing at the end, and the militia's villages
// and villagers alone.
void Compter_Villages(const PartieFichiers& M, const std::vector<std::size_t>& villageois, Resultat& r) {
    for (std::size_t f = 0; f < M.Fiefs.size() && f < M.Chateaux.size(); ++f) {
        if (!Peuple_De_Village(M.Parametres, M.Fiefs[f].Peuple)) continue;
        const int debout = M.Chateaux[f].Visible() ? 1 : 0;
        ++r.Chateaux;
        r.ChateauxDebout += debout;
        if (!Village_De_Milice(M, f)) continue;
        ++r.ChateauxMilice;
        r.ChateauxMiliceDebout += debout;
    }
    for (std::size_t i : villageois)
        if (Village_De_Milice(M, static_cast<std::size_t>(M.Persos[i].Equipe))) {
            ++r.Miliciens;
            r.MiliciensMorts += M.Persos[i].Vivant() ? 0 : 1;
        }
}

Resultat Jouer(const fs::path& dossier, const Forme& forme, std::uint64_t graine, const Reglages& R) {
    Resultat r;
    r.Nom = forme.Nom + " graine " + std::to_string(graine);
    r.Forme = forme.Nom;
    DossierJeu d{dossier};
    PartieFichiers M{d};
    M.Charger_Parametres();
    M.IA2.Charger_IAs();
    M.Creer_Partie(Choix(d, forme, graine, R, M.Parametres.NombrePeuples));
    if (M.FinPartie) {
        r.Diagnostic = "partie impossible" + (M.MessagesPartie.empty() ? std::string() : " : " + M.MessagesPartie[0]);
        return r;
    }
    M.Debut_Partie();
    const std::vector<std::size_t> villageois = Villageois(M);
    if (R.IAIntegree)
        for (ClsJeuPerso& p : M.Persos) p.IA = false;
    else if (R.UnSur > 0)
        for (std::size_t n = 0; n < villageois.size(); n += static_cast<std::size_t>(R.UnSur))
            M.Persos[villageois[n]].IA = false;
    for (ClsJeuPerso& p : M.Persos) p.IA_Active = true;

    const std::string argentDebut = Argent_Monde(M);
    const auto periodes = static_cast<std::int64_t>(std::llround(R.Heures * 60 / R.Periode));
    ActivitesMonde avant = M.Activites;
    if (R.Morts) r.Morts.Commencer(M, villageois);
    r.Maisons.Regarder(M, villageois);
    for (std::int64_t n = 0; n < periodes; ++n)
        r.Periodes.push_back(Jouer_Periode(M, villageois, R, r.Nom, n, avant, r));
    Compter_Villages(M, villageois, r);
    if (R.Diagnostic)
        r.Diagnostic = Diagnostic(M, villageois) + "    argent du monde au début " + argentDebut + ", à la fin " +
                       Argent_Monde(M) + "\n";
    return r;
}

void Ligne_Periode(int n, double minutes, const Periode& p, bool Argent) {
    const ActivitesMonde& a = p.Activites;
    std::printf(
        "  %4.0f min  récolte %7.0f  production %7.0f  objets fab %4lld ach %4lld vend %4lld  "
        "ressources ach %4lld vend %4lld  argent %8.0f  inactifs %3.0f %%  gisements vides %3d/%-3d  vivants %3d (au château debout %3d)  morts %3d  "
        "au sol %6.0f  monde %6.0f  trésors %4d\n",
        (n + 1) * minutes, a.Recolte, a.Production, static_cast<long long>(a.ObjetsFabriques),
        static_cast<long long>(a.ObjetsAchetes), static_cast<long long>(a.ObjetsVendus),
        static_cast<long long>(a.AchatsRessources), static_cast<long long>(a.VentesRessources), a.ArgentEchange,
        100 * p.Inactifs, p.GisementsVides, p.Gisements, p.Vivants, p.VivantsAuChateau, p.Morts, p.ArgentAuSol,
        p.ArgentMonde, p.Tresors);
    std::printf(
        "            rebâties %4d (retours %4d)  invoqués %5d  ressources au sol %7.0f (%s %.0f)  part du plus riche %3.0f %%\n",
        p.Rebaties, p.Retours, p.Invoques, p.RessourcesAuSol, p.NomPlusAuSol.empty() ? "-" : p.NomPlusAuSol.c_str(),
        p.PlusAuSol, 100 * p.PartRiche);
    if (Argent)
        std::printf("            des châteaux %8.0f  aux châteaux %8.0f  bourses %8.0f  caisses %8.0f  au sol %8.0f\n",
                    a.ArgentDesChateaux, a.ArgentAuxChateaux, p.BoursesTotal, p.Caisses, p.ArgentAuSol);
}

// Every world's periods, printed when asked.
void Imprimer_Mondes(const std::vector<Resultat>& resultats, const Reglages& R) {
    for (const Resultat& r : resultats) {
        if (R.Detail || r.Periodes.empty()) std::printf("\n%s\n", r.Nom.c_str());
        if (R.Detail)
            for (std::size_t n = 0; n < r.Periodes.size(); ++n)
                Ligne_Periode(static_cast<int>(n), R.Periode, r.Periodes[n], R.Argent);
        if (!r.Diagnostic.empty()) std::printf("%s", r.Diagnostic.c_str());
        if (R.Detail)
            for (const std::string& note : r.Immobiles.Notes) std::printf("    %s\n", note.c_str());
    }
}

// What grew over the worlds: houses rebuilt, summoned creatures, resources
// on the ground, the richest villager's share of the money.
void Bilan_Croissances(const std::vector<Resultat>& resultats) {
    long long rebaties = 0, retours = 0;
    int rebatiesMax = 0, invoques = 0, invoquesMax = 0, mondes = 0;
    int abattues = 0, mondesAbattues = 0, avantEpoque = 0, mondesAvantEpoque = 0;
    double sol = 0, solMax = 0, plusSol = 0, part = 0, partMax = 0;
    std::map<std::string, double> nomsSol;
    for (const Resultat& r : resultats) {
        if (r.Periodes.empty()) continue;
        ++mondes;
        int n = 0;
        for (const Periode& p : r.Periodes) {
            n += p.Rebaties;
            retours += p.Retours;
        }
        rebaties += n;
        rebatiesMax = std::max(rebatiesMax, n);
        abattues += r.AbattuesDebut;
        mondesAbattues += r.AbattuesDebut > 0;
        avantEpoque += r.AbattuesDebutEpoque;
        mondesAvantEpoque += r.AbattuesDebutEpoque > 0;
        const Periode& fin = r.Periodes.back();
        invoques += fin.Invoques;
        invoquesMax = std::max(invoquesMax, fin.Invoques);
        sol += fin.RessourcesAuSol;
        solMax = std::max(solMax, fin.RessourcesAuSol);
        plusSol += fin.PlusAuSol;
        if (!fin.NomPlusAuSol.empty()) nomsSol[fin.NomPlusAuSol] += fin.PlusAuSol;
        part += fin.PartRiche;
        partMax = std::max(partMax, fin.PartRiche);
    }
    if (mondes == 0) return;
    std::string noms;
    for (const auto& [nom, q] : nomsSol)
        noms += (noms.empty() ? "" : ", ") + nom + " " + std::to_string(std::lround(q));
    std::printf("  maisons rebâties : %lld (%.0f par monde en moyenne, %d au plus), dont %lld d'un type déjà eu\n",
                rebaties, static_cast<double>(rebaties) / mondes, rebatiesMax, retours);
    std::printf(
        "  maisons abattues dans les %lld premières minutes : %d dans %d mondes, dont %d avant que leur fief "
        "change d'époque, dans %d mondes\n",
        static_cast<long long>(TicksDebut / static_cast<std::int64_t>(60 * TicksParSeconde)), abattues, mondesAbattues,
        avantEpoque, mondesAvantEpoque);
    std::printf("  créatures invoquées vivantes à la fin : %d (%.1f par monde, %d au plus)\n", invoques,
                static_cast<double>(invoques) / mondes, invoquesMax);
    std::printf("  ressources au sol à la fin : %.0f par monde, %.0f au plus ; la plus présente de chaque monde : %s\n",
                sol / mondes, solMax, noms.empty() ? "aucune" : noms.c_str());
    std::printf("  part du plus riche dans l'argent du monde à la fin : %.0f %% en moyenne, %.0f %% au plus\n",
                100 * part / mondes, 100 * partMax);
}

// The periods without harvest, production, trade or money: all of them,
// those of the first three hours, and those while a village still stands.
struct Manques {
    int Tous = 0, Debut = 0, DebutTotal = 0, Village = 0, VillageTotal = 0, ArgentFige = 0, Total = 0;
    int Fief = 0, FiefTotal = 0;  // a castle still standing with its villagers
    int Rien = 0;                 // neither harvest, production nor trade
    void Ajouter(const Resultat& r, const Reglages& R) {
        for (std::size_t n = 0; n < r.Periodes.size(); ++n) {
            const Periode& p = r.Periodes[n];
            const ActivitesMonde& a = p.Activites;
            const bool manque = !(a.Recolte > 0) || !(a.Production > 0) || !Commerce(a) || !(a.ArgentEchange > 0);
            const bool debut = static_cast<double>(n + 1) * R.Periode <= 180.0 + 1e-9;
            ++Total;
            Tous += manque;
            Rien += !(a.Recolte > 0) && !(a.Production > 0) && !Commerce(a);
            ArgentFige += !(a.ArgentEchange > 0);
            DebutTotal += debut;
            Debut += debut && manque;
            VillageTotal += p.Vivants > 0;
            Village += p.Vivants > 0 && manque;
            FiefTotal += p.VivantsAuChateau > 0;
            Fief += p.VivantsAuChateau > 0 && manque;
        }
    }
};

// The militia's villages alone, when the worlds hold any: castles standing
// at the end, villagers dead at the end and villagers standing still.
void Bilan_Milice(const std::vector<Resultat>& resultats) {
    int chateaux = 0, debout = 0, miliciens = 0, morts = 0, immobiles = 0;
    for (const Resultat& r : resultats) {
        chateaux += r.ChateauxMilice;
        debout += r.ChateauxMiliceDebout;
        miliciens += r.Miliciens;
        morts += r.MiliciensMorts;
        for (const std::string& note : r.Immobiles.Notes)
            immobiles += note.find(std::string(" : ") + MarqueMilice) != std::string::npos ? 1 : 0;
    }
    if (chateaux == 0) return;
    std::printf(
        "  dont villages de miliciens : châteaux debout à la fin %d sur %d, villageois morts à la fin %d sur %d, "
        "immobiles %d min ou plus %d\n",
        debout, chateaux, morts, miliciens, SuiviImmobiles::Seuil, immobiles);
}

// The figures over the worlds given.
void Bilan(const std::vector<Resultat>& resultats, const Reglages& R, const std::string& titre) {
    Manques m;
    int peuInactifs = 0, acheteurs = 0, acheteursFin = 0, heures = 0, heuresAchat = 0;
    int chateaux = 0, chateauxDebout = 0, mondesTombes = 0;
    std::map<std::string, int> immobiles;
    int nImmobiles = 0, mondesImmobiles = 0;
    const auto parHeure = static_cast<std::size_t>(std::max(1.0, std::round(60.0 / R.Periode)));
    double inactifsFin = 0;
    int vivantsFin = 0, mortsFin = 0, mortsSansChateauFin = 0, fauchesFin = 0, tresorsFin = 0, tresorsMax = 0;
    std::vector<double> boursesFin;
    for (const Resultat& r : resultats) {
        m.Ajouter(r, R);
        if (r.Periodes.empty()) continue;
        bool achete = false, acheteFin = false;
        for (std::size_t n = 0; n < r.Periodes.size(); ++n) {
            const ActivitesMonde& a = r.Periodes[n].Activites;
            if (a.ObjetsAchetes > 0) achete = true;
            // The last third of the game.
            if (a.ObjetsAchetes > 0 && n >= r.Periodes.size() * 2 / 3) acheteFin = true;
        }
        // Each whole hour of the world: were items bought from workshops?
        for (std::size_t h = 0; h + parHeure <= r.Periodes.size(); h += parHeure) {
            long long n = 0;
            for (std::size_t k = h; k < h + parHeure; ++k) n += r.Periodes[k].Activites.ObjetsAchetes;
            ++heures;
            heuresAchat += n > 0;
        }
        chateaux += r.Chateaux;
        chateauxDebout += r.ChateauxDebout;
        mondesTombes += r.Chateaux > 0 && r.ChateauxDebout == 0;
        for (const std::string& note : r.Immobiles.Notes) ++immobiles[note.substr(note.find(" : ") + 3)];
        nImmobiles += static_cast<int>(r.Immobiles.Notes.size());
        mondesImmobiles += !r.Immobiles.Notes.empty();
        const Periode& fin = r.Periodes.back();
        inactifsFin += fin.Inactifs;
        if (fin.Inactifs < 0.5 && fin.Vivants > 0) ++peuInactifs;
        acheteurs += achete;
        acheteursFin += acheteFin;
        vivantsFin += fin.Vivants;
        mortsFin += fin.Morts;
        mortsSansChateauFin += fin.MortsSansChateau;
        fauchesFin += fin.Fauches;
        boursesFin.insert(boursesFin.end(), fin.Bourses.begin(), fin.Bourses.end());
        tresorsFin += fin.Tresors;
        tresorsMax = std::max(tresorsMax, fin.Tresors);
    }
    const auto mondes = static_cast<int>(resultats.size());
    std::printf("\nBilan %s sur %d mondes de %g h :\n", titre.c_str(), mondes, R.Heures);
    std::printf(
        "  périodes du monde sans récolte, production, commerce ou argent : %d sur %d (les 3 premières heures : "
        "%d sur %d ; où un village vit encore : %d sur %d ; où des villageois vivent autour de leur château "
        "debout : %d sur %d)\n",
        m.Tous, m.Total, m.Debut, m.DebutTotal, m.Village, m.VillageTotal, m.Fief, m.FiefTotal);
    std::printf("  périodes sans récolte, ni production, ni commerce : %d sur %d\n", m.Rien, m.Total);
    std::printf("  périodes où l'argent ne bouge pas : %d sur %d\n", m.ArgentFige, m.Total);
    std::printf("  mondes de moins de la moitié d'inactifs à la fin : %d sur %d (inactifs en moyenne %.0f %%)\n",
                peuInactifs, mondes, mondes > 0 ? 100 * inactifsFin / mondes : 0.0);
    std::printf("  mondes où des objets sont achetés aux ateliers : %d sur %d (dans le dernier tiers : %d)\n",
                acheteurs, mondes, acheteursFin);
    std::printf("  heures-monde où des objets sont achetés aux ateliers : %d sur %d\n", heuresAchat, heures);
    std::printf("  villageois morts à la fin : %d sur %d (dont %d dont le château est tombé)\n", mortsFin,
                vivantsFin + mortsFin, mortsSansChateauFin);
    std::printf(
        "  châteaux des villages debout à la fin : %d sur %d ; mondes dont tous les villages sont tombés : %d\n",
        chateauxDebout, chateaux, mondesTombes);
    std::printf("  villageois immobiles %d min ou plus, château debout : %d dans %d mondes\n", SuiviImmobiles::Seuil,
                nImmobiles, mondesImmobiles);
    for (const auto& [etat, n] : immobiles) std::printf("    %d x %s\n", n, etat.c_str());
    std::sort(boursesFin.begin(), boursesFin.end());
    std::printf("  vivants de moins de 10 pièces à la fin : %d sur %d (bourse médiane %.0f)\n", fauchesFin, vivantsFin,
                boursesFin.empty() ? 0.0 : boursesFin[boursesFin.size() / 2]);
    std::printf("  trésors sur la carte à la fin : %d en moyenne, %d au plus\n", mondes > 0 ? tresorsFin / mondes : 0,
                tresorsMax);
    Bilan_Milice(resultats);
    Bilan_Croissances(resultats);
}

// Who killed the villagers, over all the worlds.
void Bilan_Morts(const std::vector<Resultat>& resultats) {
    RecensementMorts tous;
    for (const Resultat& r : resultats) tous.Ajouter(r.Morts);
    std::printf("\nMorts des villageois sur la partie :\n%s", tous.Texte().c_str());
}

// A list of sizes of the table: "1,3,5", "toutes" or "aucune".
std::vector<std::int32_t> Liste_Tailles(const std::string& texte) {
    std::vector<std::int32_t> tailles;
    if (texte == "toutes") return {0};
    if (texte == "aucune") return tailles;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        const std::size_t fin = std::min(texte.find(',', debut), texte.size());
        const int n = std::atoi(texte.substr(debut, fin - debut).c_str());
        if (n < 1) {
            std::fprintf(stderr, "Liste de tailles illisible : %s (des numéros depuis 1, « toutes » ou « aucune »)\n",
                         texte.c_str());
            std::exit(2);
        }
        tailles.push_back(n);
        debut = fin + 1;
    }
    return tailles;
}

// A list of the fiefs' peoples: numbers from 1, "a" for a people drawn as
// the window's "Aléatoire" entry does, "." for the window's.
std::vector<std::int16_t> Liste_Peuples(const std::string& texte) {
    std::vector<std::int16_t> peuples;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        const std::size_t fin = std::min(texte.find(',', debut), texte.size());
        const std::string mot = texte.substr(debut, fin - debut);
        const int n = std::atoi(mot.c_str());
        if (mot == "a") peuples.push_back(Reglages::Aleatoire);
        else if (mot == ".") peuples.push_back(Reglages::Fenetre);
        else if (n >= 1 && n <= 32767) peuples.push_back(static_cast<std::int16_t>(n - 1));
        else {
            std::fprintf(stderr,
                         "Liste de peuples illisible : %s (des numéros depuis 1, « a » pour « Aléatoire », « . » pour "
                         "celui de la fenêtre)\n",
                         texte.c_str());
            std::exit(2);
        }
        debut = fin + 1;
    }
    return peuples;
}

Reglages Lire_Options(int argc, char** argv) {
    Reglages R;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto suivant = [&] { return Valeur_Option(argc, argv, i); };
        if (a == "--heures") R.Heures = std::atof(suivant().c_str());
        else if (a == "--periode") R.Periode = std::max(1.0, std::atof(suivant().c_str()));
        else if (a == "--graines") R.Graines = std::max(1, std::atoi(suivant().c_str()));
        else if (a == "--graine") R.Graine = std::strtoull(suivant().c_str(), nullptr, 10);
        else if (a == "--tailles") {
            R.Tailles = Liste_Tailles(suivant());
            R.TaillesLues = true;
        } else if (a == "--peuplees") {
            R.Peuplees = Liste_Tailles(suivant());
            R.PeupleesLues = true;
        } else if (a == "--villageois") R.VillageoisPeuples = std::max(1, std::atoi(suivant().c_str()));
        else if (a == "--fils") R.Fils = std::clamp(std::atoi(suivant().c_str()), 1, 64);
        else if (a == "--dossier") R.Dossier = suivant();
        else if (a == "--ia-integree") R.IAIntegree = true;
        else if (a == "--un-sur") R.UnSur = std::max(0, std::atoi(suivant().c_str()));
        else if (a == "--diagnostic") R.Diagnostic = R.Detail = true;
        else if (a == "--detail") R.Detail = true;
        else if (a == "--argent") R.Argent = R.Detail = true;
        else if (a == "--morts") R.Morts = true;
        else if (a == "--suivre") R.Suivre = std::atoll(suivant().c_str());
        else if (a == "--peuples") R.Peuples = Liste_Peuples(suivant());
        else if (a == "--aleatoire") R.TousAleatoires = true;
        else {
            std::fprintf(stderr, "Option inconnue : %s (--help pour la liste)\n", a.c_str());
            std::exit(2);
        }
    }
    return R;
}

// The sizes asked for ("toutes" is 0: every size of the table), each
// within the table.
std::vector<std::int32_t> Tailles_Jouees(const std::vector<std::int32_t>& liste, std::int32_t tailles) {
    std::vector<std::int32_t> jouees;
    for (std::int32_t n : liste) {
        if (n == 0)
            for (std::int32_t t = 1; t <= tailles; ++t) jouees.push_back(t);
        else if (n > tailles) {
            std::fprintf(stderr, "Taille %d hors du tableau de la fenêtre de création (%d tailles).\n", n, tailles);
            std::exit(2);
        } else jouees.push_back(n);
    }
    return jouees;
}

// The worlds' shapes: the sizes asked for, then the crowded ones.
std::vector<Forme> Formes(DossierJeu& d, const Reglages& R) {
    const std::int32_t tailles = Nombre(d, "Monde", "NombreTailles", 5);
    const std::int32_t moyenne = (tailles + 1) / 2;
    const std::vector<std::int32_t> simples = R.TaillesLues
                                                  ? Tailles_Jouees(R.Tailles, tailles)
                                                  : std::vector<std::int32_t>{moyenne, std::max(1, moyenne - 1)};
    const std::vector<std::int32_t> peuplees =
        R.PeupleesLues ? Tailles_Jouees(R.Peuplees, tailles) : std::vector<std::int32_t>{moyenne};
    auto nom = [&](std::int32_t n) {
        const std::string lu = ChoixLus::Lire(d, "Monde", "Taille" + std::to_string(n) + "Nom");
        return "taille " + std::to_string(n) + (lu.empty() ? "" : " (" + lu + ")");
    };
    std::vector<Forme> formes;
    for (std::int32_t n : simples) formes.push_back(Lire_Taille(d, n, nom(n)));
    for (std::int32_t n : peuplees) {
        Forme f = Lire_Taille(d, n, nom(n) + " peuplée");
        f.Ressources = f.Ressources * 4 / 5;
        f.Villageois = R.VillageoisPeuples;
        formes.push_back(f);
    }
    return formes;
}

// The peoples asked for, as the command line gave them.
std::string Texte_Peuples(const Reglages& R) {
    if (R.TousAleatoires) return "tous tirés comme l'entrée « Aléatoire »";
    std::string s;
    for (std::int16_t p : R.Peuples)
        s += (s.empty() ? "" : ",") + (p == Reglages::Aleatoire ? std::string("a")
                                       : p == Reglages::Fenetre ? std::string(".")
                                                                : std::to_string(p + 1));
    return s.empty() ? "ceux de la fenêtre" : s + " (les autres ceux de la fenêtre)";
}

}  // namespace

int main(int argc, char** argv) {
    if (Aide_Demandee(argc, argv, Aide)) return 0;
    const Reglages R = Lire_Options(argc, argv);
    DossierJeu d{R.Dossier};
    const std::vector<Forme> formes = Formes(d, R);
    const std::string qui = R.IAIntegree  ? "IA intégrée"
                            : R.UnSur > 0 ? "un villageois sur " + std::to_string(R.UnSur) + " sur l'IA intégrée"
                                          : "scripts des peuples";
    ChoixLus::Imprimer(R.Dossier);
    std::printf("%s, %g h par monde, périodes de %g min, %d graines par forme dès %llu\n", qui.c_str(), R.Heures,
                R.Periode, R.Graines, static_cast<unsigned long long>(R.Graine));
    std::printf("peuples des fiefs : %s\n", Texte_Peuples(R).c_str());
    for (const Forme& f : formes)
        std::printf("  %s : %dx%d, %d gisements, %d fiefs de %d villageois\n", f.Nom.c_str(), f.Largeur, f.Hauteur,
                    f.Ressources, f.Fiefs, f.Villageois);

    struct Tache {
        const Forme* F;
        std::uint64_t Graine;
    };
    std::vector<Tache> taches;
    for (const Forme& f : formes)
        for (int g = 0; g < R.Graines; ++g) taches.push_back({&f, R.Graine + static_cast<std::uint64_t>(g)});
    std::vector<Resultat> resultats(taches.size());
    En_Parallele(taches.size(), R.Fils,
                 [&](std::size_t n) { resultats[n] = Jouer(R.Dossier, *taches[n].F, taches[n].Graine, R); });

    Imprimer_Mondes(resultats, R);
    if (formes.size() > 1)
        for (const Forme& f : formes) {
            std::vector<Resultat> siens;
            for (const Resultat& r : resultats)
                if (r.Forme == f.Nom) siens.push_back(r);
            Bilan(siens, R, "de la " + f.Nom);
        }
    Bilan(resultats, R, "de tous les mondes");
    if (R.Morts) Bilan_Morts(resultats);
    return 0;
}
