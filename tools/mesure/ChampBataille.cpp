// The default battlefield of the setup window, measured headless over many
// seeds per difficulty, with the player's side on auto: how long a battle
// lasts, which side wins, and the longest stretch without a blow while
// both armies still stand.
//
// Each battle is the "Champ de bataille" tab as the setup window offers it
// from its own file (map size, era, terrain, the two armies with their
// people, size and equipment), the hero the window ticks by default in the
// allied army as the player's character, built from a seed of its own, so
// that the same seeds give the same battles before and after a change of
// the data. The player switches the auto mode on at the first tick.
//
//   mesure_champ_bataille [--batailles N] [--minutes M] [--fils J]
//                         [--graine G] [--heros NOM] [--novice]
//                         [--dossier DOSSIER] [--detail] [--journal GRAINE]
//
// --novice puts a new level-1 hero in instead of the default one;
// --journal plays one seed per difficulty and prints every soldier each
// five seconds (place, action, target, life, attack), to see why a battle
// stands still.
//
// The game folder defaults to the data set of the sources; it is copied
// to a temporary folder first (a new hero is written there).
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/DossierJeu.h"
#include "saves/PartieFichiers.h"
#include "tools/mesure/ChoixLus.h"
#include "tools/mesure/EnParallele.h"
#include "tools/mesure/Options.h"

namespace fs = std::filesystem;

namespace {

constexpr double TicksParSeconde = 20.0;

constexpr const char* Aide =
    "mesure_champ_bataille : le champ de bataille de la fenêtre de création, par difficulté, le camp du\n"
    "joueur en mode automatique : durée des batailles, camp vainqueur, plus longue attente sans un coup.\n"
    "  --batailles N       batailles par difficulté (40)\n"
    "  --minutes M         minutes de jeu au plus par bataille (15)\n"
    "  --fils J            batailles jouées en même temps (3 au plus)\n"
    "  --graine G          première graine (1000)\n"
    "  --heros NOM         ce héros dans l'armée alliée au lieu de celui coché par défaut\n"
    "  --novice            un nouveau héros de niveau 1 à la place\n"
    "  --dossier DOSSIER   dossier du jeu (les données des sources ; copié d'abord dans un dossier temporaire)\n"
    "  --detail            une ligne par bataille\n"
    "  --journal GRAINE    cette graine seule par difficulté, chaque soldat toutes les cinq secondes\n"
    "  --help              cette aide\n";

struct Reglages {
    int Batailles = 40;
    double Minutes = 15;
    int Fils = 3;
    std::uint64_t Graine = 1000;
    std::string Heros;
    bool Novice = false;
    fs::path Dossier = MORVAINE_SOURCE_DATA;
    bool Detail = false;
    long long Journal = -1;
};

// The battlefield the setup window offers, read from its own file.
struct Champ {
    std::int32_t Largeur = 48, Hauteur = 48, Ressources = 30;
    std::int16_t Terrain = 0, Epoque = 0;
    ChoixPartie::Armee Armees[2];
    std::string Heros;
    std::vector<std::pair<std::string, std::int32_t>> Difficultes;  // name, experience bonus
};

std::int32_t Nombre(DossierJeu& d, const std::string& section, const std::string& cle, std::int32_t defaut) {
    const std::string v = ChoixLus::Lire(d, section, cle);
    return v.empty() ? defaut : std::atoi(v.c_str());
}

Champ Lire_Champ(DossierJeu& d, const ClsJeuParam& P) {
    Champ c;
    c.Largeur = Nombre(d, "Monde", "ValLargeur", c.Largeur);
    c.Hauteur = Nombre(d, "Monde", "ValHauteur", c.Hauteur);
    c.Ressources = Nombre(d, "Monde", "ValQuantitéRessources", c.Ressources);
    c.Terrain = static_cast<std::int16_t>(std::max(0, Nombre(d, "Monde", "TerrainChoisi", 1) - 1));
    c.Epoque = static_cast<std::int16_t>(std::max(0, Nombre(d, "Monde", "EpoqueChoisie", 1) - 1));
    for (int a = 0; a < 2; ++a) {
        const std::string s = "Armée_" + std::to_string(a + 1);
        ChoixPartie::Armee& armee = c.Armees[a];
        armee.Soldats = Nombre(d, s, "ValSoldats", 10);
        armee.Peuple = static_cast<std::int16_t>(std::max(0, Nombre(d, s, "Peuple", a + 1) - 1));
        armee.Equipement = Nombre(d, s, "Equipement", 0) != 0;
        if (!armee.Equipement) continue;
        // The window's item list: every item that is not unique, in order.
        std::int32_t k = 0;
        for (std::int32_t o = 0; o < P.NombreTypesObjets; ++o) {
            if (P.Objet_Unique(o)) continue;
            if (Nombre(d, s, "Objet" + std::to_string(k), 0) != 0) armee.Objets.push_back(P.Objet_Nom(o));
            ++k;
        }
    }
    // The hero ticked first in the window's list of character files.
    std::vector<std::string> fichiers;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(d.Racine() / "Sauvegardes" / "Personnages", ec))
        if (e.path().extension() == ".per") fichiers.push_back(e.path().stem().string());
    std::sort(fichiers.begin(), fichiers.end());
    const std::int32_t n = Nombre(d, "Personnages", "NombrePersonnages", 0);
    for (std::int32_t k = 0; k < n && k < static_cast<std::int32_t>(fichiers.size()); ++k)
        if (Nombre(d, "Personnages", "Personnage" + std::to_string(k), 0) != 0) {
            c.Heros = fichiers[static_cast<std::size_t>(k)];
            break;
        }
    const std::int32_t difficultes = Nombre(d, "Monde", "NombreDifficultes", 0);
    for (std::int32_t k = 1; k <= difficultes; ++k) {
        const std::string p = "Difficulte" + std::to_string(k);
        c.Difficultes.emplace_back(ChoixLus::Lire(d, "Monde", p + "Nom"), Nombre(d, "Monde", p + "BonusXP", 0));
    }
    return c;
}

// A new hero as the setup window makes one: the first playable race, its
// free treasures, the default script.
std::string Creer_Novice(DossierJeu& d) {
    PartieFichiers M{d};
    M.Charger_Parametres();
    const ClsJeuParam& P = M.Parametres;
    for (std::int16_t r = 0; r < P.NombreRaces; ++r) {
        if (!P.JouerToutesLesRaces && !P.Race_Jouable(r)) continue;
        ClsJeuPerso perso(&M);
        perso.Init(0, P, M.GenerateurPlateforme);
        perso.Changer_Race_Personnage(r, P, false);
        perso.Nom = "Novice";
        perso.IA = true;
        perso.FichierIA = "_Defaut";
        if (!M.SavPerso.Sauvegarder_Perso(perso)) break;
        const int n = P.Race_NombreObjets(perso.Race);
        std::vector<bool> talents(static_cast<std::size_t>(std::max(0, n)) + 1, false);
        for (int i = 0; i < n; ++i)
            talents[static_cast<std::size_t>(i)] = P.Objet_PrixTalents(P.Race_Objet(perso.Race, i)) < 1;
        if (n > 0) M.SavPerso.Sauvegarder_Talents(perso, talents, M.Commentaires);
        return perso.Nom;
    }
    std::fprintf(stderr, "Le héros novice n'a pas pu être écrit.\n");
    std::exit(1);
}

struct Resultat {
    double Duree = 0.0;              // seconds of game time, the whole run when no side fell
    int Vainqueur = -1;              // army 0 (the player's), 1, or -1 when both still stand
    double PlusLongueAttente = 0.0;  // seconds without a blow while both armies stand
    int Restants[2] = {0, 0};
    bool HerosVivant = false;
    std::string Detail;
};

std::string Temps(double s) {
    char b[32];
    std::snprintf(b, sizeof b, "%d:%02d", static_cast<int>(s) / 60, static_cast<int>(s) % 60);
    return b;
}

Resultat Jouer(const fs::path& dossier, const Champ& champ, const std::string& heros, std::int32_t bonus,
               std::uint64_t graine, double minutes, bool journal) {
    Resultat r;
    DossierJeu d{dossier};
    PartieFichiers M{d};
    M.Charger_Parametres();
    M.IA2.Charger_IAs();
    const ClsJeuParam& P = M.Parametres;
    ChoixPartie c;
    c.Mode = ChoixPartie::NouvelleBataille;
    c.LargeurCarte = champ.Largeur;
    c.HauteurCarte = champ.Hauteur;
    c.NombreRessources = champ.Ressources;
    c.TypeMonde = champ.Terrain;
    c.Epoque = champ.Epoque;
    c.Armees[0] = champ.Armees[0];
    c.Armees[1] = champ.Armees[1];
    if (!heros.empty()) {
        c.Heros = {heros};
        c.NomJoueur = heros;
    }
    c.BonusXP = bonus;
    c.Graine = graine;
    M.Creer_Partie(c);
    if (M.FinPartie) {
        r.Detail = "partie impossible" + (M.MessagesPartie.empty() ? std::string() : " : " + M.MessagesPartie[0]);
        return r;
    }
    M.Debut_Partie();
    const auto h = static_cast<std::size_t>(std::max(0, M.NoPersoJoueur()));
    // The player's side on auto.
    if (h < M.Persos.size()) M.Persos[h].IA_Active = true;

    auto armee = [&](const ClsJeuPerso& p) { return p.Camp == M.Fiefs[0].Camp ? 0 : 1; };
    const std::size_t n = M.Persos.size();
    std::vector<double> vie(n), attaque(n);
    for (std::size_t i = 0; i < n; ++i) {
        vie[i] = M.Persos[i].Definir_Vie();
        attaque[i] = M.Persos[i].Definir_Attaque();
    }
    auto montrer = [&](double s) {
        std::printf("  -- %s\n", Temps(s).c_str());
        for (std::size_t i = 0; i < M.Persos.size(); ++i) {
            const ClsJeuPerso& p = M.Persos[i];
            if (!p.Vivant()) continue;
            std::printf(
                "  %2zu%s a%d %-10s (%5d,%5d) act %3d cible %3d vie %5.0f/%-5.0f att %5.0f/%-5.0f "
                "def %4.0f en %4.0f mo %4.0f cb %d IA %d%s\n",
                i, i == h ? "*" : " ", armee(p), P.Race_Nom(p.Race).c_str(), p.PositionX, p.PositionY, p.Action,
                p.CiblePerso, p.Definir_Vie(), p.Definir_MaxVie(), p.Definir_Attaque(), p.Definir_MaxAttaque(),
                p.Definir_Defense(), p.Definir_Energie(), p.Definir_Moral(), p.Definir_Niveau_CompetenceSpeciales(2),
                p.IA_Active ? 1 : 0, p.IA ? " script" : "");
        }
    };

    const auto fin = static_cast<std::int64_t>(minutes * 60 * TicksParSeconde);
    std::int64_t dernierCoup = 0;
    std::int64_t t = 1;
    for (; t <= fin; ++t) {
        M.Tour_Simulation();
        // A blow: some character lost life, or an attacker paid for one.
        bool coup = false;
        int restants[2] = {0, 0};
        for (std::size_t i = 0; i < n; ++i) {
            const ClsJeuPerso& p = M.Persos[i];
            const double v = p.Definir_Vie(), a = p.Definir_Attaque();
            if (v < vie[i] - 1e-9 || a < attaque[i] - 1e-9) coup = true;
            vie[i] = v;
            attaque[i] = a;
            if (p.Vivant()) ++restants[armee(p)];
        }
        const double attente = static_cast<double>(t - dernierCoup) / TicksParSeconde;
        if (coup) dernierCoup = t;
        else r.PlusLongueAttente = std::max(r.PlusLongueAttente, attente);
        r.Restants[0] = restants[0];
        r.Restants[1] = restants[1];
        if (journal && t % static_cast<std::int64_t>(5 * TicksParSeconde) == 0)
            montrer(static_cast<double>(t) / TicksParSeconde);
        if (restants[0] == 0 || restants[1] == 0) {
            r.Vainqueur = restants[0] > 0 ? 0 : (restants[1] > 0 ? 1 : -1);
            break;
        }
    }
    r.Duree = static_cast<double>(std::min(t, fin)) / TicksParSeconde;
    r.HerosVivant = h < M.Persos.size() && M.Persos[h].Vivant();
    std::string peuples;
    for (const ClsJeuFief& f : M.Fiefs) peuples += (peuples.empty() ? "" : " contre ") + P.Peuples_Nom(f.Peuple);
    char b[160];
    std::snprintf(b, sizeof b, "%s ; %s ; %d contre %d ; plus longue attente %.0f s ; héros %s", peuples.c_str(),
                  Temps(r.Duree).c_str(), r.Restants[0], r.Restants[1], r.PlusLongueAttente,
                  r.HerosVivant ? "vivant" : "mort");
    r.Detail = b;
    return r;
}

double Mediane(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

// One battle to play: its difficulty and its rank among the seeds.
struct Tache {
    std::size_t Difficulte;
    int Bataille;
};

// Per difficulty: the median length of a battle, the share won by each
// side and undecided, the longest stretch without a blow.
void Afficher_Tableau(const Champ& champ, const std::vector<Tache>& taches, const std::vector<Resultat>& resultats) {
    std::printf("\n%-10s %6s | %-14s | %-28s | %-24s\n", "difficulté", "bonus", "durée médiane",
                "victoires joueur/adverse/nul", "plus longue attente (max)");
    for (std::size_t k = 0; k < champ.Difficultes.size(); ++k) {
        std::vector<double> durees;
        int gagne[3] = {0, 0, 0};
        double attente = 0.0;
        for (std::size_t q = 0; q < taches.size(); ++q) {
            if (taches[q].Difficulte != k) continue;
            const Resultat& r = resultats[q];
            durees.push_back(r.Duree);
            ++gagne[r.Vainqueur == 0 ? 0 : (r.Vainqueur == 1 ? 1 : 2)];
            attente = std::max(attente, r.PlusLongueAttente);
        }
        const double total = static_cast<double>(durees.size());
        char v[64];
        std::snprintf(v, sizeof v, "%3.0f %% / %3.0f %% / %3.0f %%", 100.0 * gagne[0] / total, 100.0 * gagne[1] / total,
                      100.0 * gagne[2] / total);
        char a[32];
        std::snprintf(a, sizeof a, "%.0f s", attente);
        std::printf("%-10s %6d | %-14s | %-28s | %-24s\n", champ.Difficultes[k].first.c_str(),
                    champ.Difficultes[k].second, Temps(Mediane(durees)).c_str(), v, a);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (Aide_Demandee(argc, argv, Aide)) return 0;
    Reglages R;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto suivant = [&] { return Valeur_Option(argc, argv, i); };
        if (a == "--batailles") R.Batailles = std::max(1, std::atoi(suivant().c_str()));
        else if (a == "--minutes") R.Minutes = std::atof(suivant().c_str());
        else if (a == "--fils") R.Fils = std::clamp(std::atoi(suivant().c_str()), 1, 3);
        else if (a == "--graine") R.Graine = std::strtoull(suivant().c_str(), nullptr, 10);
        else if (a == "--heros") R.Heros = suivant();
        else if (a == "--novice") R.Novice = true;
        else if (a == "--dossier") R.Dossier = suivant();
        else if (a == "--detail") R.Detail = true;
        else if (a == "--journal") R.Journal = std::atoll(suivant().c_str());
        else {
            std::fprintf(stderr, "Option inconnue : %s\n", a.c_str());
            return 2;
        }
    }
    const fs::path dossier = fs::temp_directory_path() / ("morvaine-bataille-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::create_directories(dossier, ec);
    for (const auto& e : fs::directory_iterator(R.Dossier, ec)) {
        if (e.path().filename() == "Images" || e.path().filename() == "Sons" || e.path().filename() == "Musiques")
            continue;
        fs::copy(e.path(), dossier / e.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
    DossierJeu d{dossier};
    Champ champ;
    {
        PartieFichiers M{d};
        M.Charger_Parametres();
        champ = Lire_Champ(d, M.Parametres);
    }
    if (R.Novice) champ.Heros = Creer_Novice(d);
    else if (!R.Heros.empty()) champ.Heros = R.Heros;
    if (champ.Difficultes.empty()) {
        std::fprintf(stderr, "Aucune difficulté dans %s.\n", R.Dossier.string().c_str());
        return 1;
    }
    ChoixLus::Imprimer(R.Dossier);
    std::printf(
        "Champ %dx%d, %d contre %d (peuples %d et %d), héros %s, %d batailles par difficulté, %g min au "
        "plus, graines %llu..\n",
        champ.Largeur, champ.Hauteur, champ.Armees[0].Soldats, champ.Armees[1].Soldats, champ.Armees[0].Peuple + 1,
        champ.Armees[1].Peuple + 1, champ.Heros.empty() ? "aucun" : champ.Heros.c_str(), R.Batailles, R.Minutes,
        static_cast<unsigned long long>(R.Graine));

    if (R.Journal >= 0) {
        for (const auto& [nom, bonus] : champ.Difficultes) {
            std::printf("%s, graine %lld\n", nom.c_str(), R.Journal);
            const Resultat r =
                Jouer(dossier, champ, champ.Heros, bonus, static_cast<std::uint64_t>(R.Journal), R.Minutes, true);
            std::printf("  => %s\n", r.Detail.c_str());
        }
        fs::remove_all(dossier, ec);
        return 0;
    }

    std::vector<Tache> taches;
    for (std::size_t k = 0; k < champ.Difficultes.size(); ++k)
        for (int w = 0; w < R.Batailles; ++w) taches.push_back({k, w});
    std::vector<Resultat> resultats(taches.size());
    std::mutex sortie;
    En_Parallele(taches.size(), R.Fils, [&](std::size_t k) {
        const Tache& t = taches[k];
        // The same battle for every difficulty: only the bonus differs.
        const std::uint64_t graine = R.Graine + static_cast<std::uint64_t>(t.Bataille);
        resultats[k] =
            Jouer(dossier, champ, champ.Heros, champ.Difficultes[t.Difficulte].second, graine, R.Minutes, false);
        if (R.Detail) {
            const std::lock_guard<std::mutex> l(sortie);
            std::printf("  %s graine %llu : %s\n", champ.Difficultes[t.Difficulte].first.c_str(),
                        static_cast<unsigned long long>(graine), resultats[k].Detail.c_str());
            std::fflush(stdout);
        }
    });

    Afficher_Tableau(champ, taches, resultats);
    fs::remove_all(dossier, ec);
    return 0;
}
