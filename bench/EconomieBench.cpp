// One economy tick of a crowded world must stay cheap: every character's
// recovery and work, the houses' upkeep and the fiefs' market and repair,
// for 1,000 and 10,000 characters that all own a house.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "characters/ClsJeuPerso.h"
#include "characters/Echanges.h"
#include "engine/ModMain.h"
#include "platform/DossierJeu.h"
#include "rules/ClsJeuParam.h"

namespace fs = std::filesystem;

namespace {

// The default data, with the small rules set of the test fixtures for
// whatever the data set does not hold yet.
fs::path PreparerDossier() {
    // A random suffix keeps this world's scratch folder apart from any other run's folder; ~Monde
    // removes it with everything copied in.
    std::random_device rd;
    fs::path dossier = fs::temp_directory_path() / ("morvaine-bench-economie-" + std::to_string(rd()));
    fs::create_directories(dossier);
    const fs::path donnees(MORVAINE_SOURCE_DATA);
    // The data set is copied first, then a fixture file is added only where no file of that name
    // exists yet, so the data set's own files win over the fixtures.
    fs::copy(donnees, dossier, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto& f : fs::directory_iterator(donnees.parent_path() / "tests" / "fixtures" / "objets"))
        if (!fs::exists(dossier / f.path().filename())) fs::copy_file(f.path(), dossier / f.path().filename());
    return dossier;
}

// What each character does for a living, chosen once.
enum class Metier { Recolte, Production, Service, Construction, Fabrication, Repos };

// A world built by hand, with no map: four fiefs with castles, 64 deposits, and n characters who
// each own one house whose type follows their trade. Tick runs one economy step over all of them.
struct Monde {
    explicit Monde(std::int32_t n)
        : racine(PreparerDossier()), dossier(racine), main(dossier), regles(main.Parametres) {
        // The rules must be loaded before Trouver_Types and everything else that reads P.
        main.Charger_Parametres();
        const ClsJeuParam& P = regles;
        Trouver_Types();
        const std::int32_t fiefs = 4;
        main.Fiefs.assign(fiefs, ClsJeuFief{});
        main.Chateaux.assign(fiefs, ClsJeuBatiment{});
        for (std::int32_t f = 0; f < fiefs; ++f) {
            main.Fiefs[f].Init(P);
            // Each fief holds 10 times the resource index of every resource: resource 0 gets 0,
            // resource 3 gets 30.
            for (std::int32_t r = 0; r < P.NombreRessources; ++r) main.Fiefs[f].Definir_Ressources(r, 10.0 * r);
            ClsJeuBatiment& c = main.Chateaux[f];
            c.Proprietaire = f;
            c.MaxVie = P.Peuples_ChateauMaxVie(0);
            // Castles start at 80 % of their life, so the fief and castle repair in Tick has work
            // to do.
            c.Definir_Vie(c.MaxVie * 0.8);
            main.Fiefs[f].FondsRestauration = 1e9;
        }
        for (std::int32_t d = 0; d < 64; ++d) {
            ClsJeuRessources& g = main.Ressources.emplace_back();
            // Deposits cycle through the terrain types. Deposit d gets type d modulo
            // NombreTerrainRessource; with 5 types, deposit 7 gets type 2. The huge quantity keeps
            // harvesting from emptying them during the run.
            g.TypeTerrainRessource = d % P.NombreTerrainRessource;
            g.TypeRessource = P.TerrainRessources_TypeRessource(g.TypeTerrainRessource);
            g.Quantite = g.QuantiteInitiale = 1e12;
        }
        // Reserving first keeps already built characters from moving while the others are added
        // behind them.
        main.Persos.reserve(n);
        main.Maisons.assign(n, ClsJeuBatiment{});
        main.EffetsPersos.assign(n, ClsJeuEffet{});
        main.EffetsMaisons.assign(n, ClsJeuEffet{});
        metiers.resize(n);
        for (std::int32_t i = 0; i < n; ++i) {
            ClsJeuPerso& p = main.Persos.emplace_back(&main);
            p.Init(i, P);
            p.Equipe = i % fiefs;
            main.Fiefs[p.Equipe].NombrePersos++;
            // Characters stand on a grid 200 wide with a step of 50. Character 205 is at X 250, Y
            // 50.
            p.PositionX = 50 * (i % 200);
            p.PositionY = 50 * (i / 200);
            ClsJeuBatiment& m = main.Maisons[i];
            m.Proprietaire = i;
            // Trades cycle through the enum in order: character 7 gets Production, and character 9
            // gets Construction.
            metiers[i] = static_cast<Metier>(i % 6);
            const std::int16_t type = Type_Pour(metiers[i]);
            Echanges::Creer(m, p.PositionX, p.PositionY, type, p, P);
            // Construction houses keep the life Creer gave them, so building has work; every other
            // house starts whole.
            if (metiers[i] != Metier::Construction) m.Definir_Vie(m.MaxVie);
            m.MaxStock = 1e12;  // room to work for as long as the benchmark runs
            Reprendre(i);
        }
    }

    ~Monde() {
        std::error_code ec;
        fs::remove_all(racine, ec);
    }

    // Keeps the first building type index of each kind. A kind with no matching type stays at -1.
    // A plain house makes no resource, is no workshop and gives no service.
    void Trouver_Types() {
        const ClsJeuParam& P = regles;
        for (std::int16_t b = 0; b < P.NombreTypeBatiments; ++b) {
            if (maison < 0 && P.Batiment_RessourceFabrique(b) < 0 && !P.Batiment_Fabrique(b) &&
                P.Batiment_Service(b) == 0)
                maison = b;
            if (producteur < 0 && P.Batiment_RessourceFabrique(b) >= 0) producteur = b;
            if (service < 0 && P.Batiment_Service(b) != 0) service = b;
            if (atelier < 0 && P.Batiment_Fabrique(b) && P.Batiment_NombreObjetsFabriques(b) > 0) atelier = b;
        }
    }

    std::int16_t Type_Pour(Metier m) const {
        switch (m) {
        case Metier::Production: return producteur;
        case Metier::Service: return service;
        case Metier::Fabrication: return atelier;
        // Harvesters, builders and resting characters live in a plain house.
        case Metier::Recolte:
        case Metier::Construction:
        case Metier::Repos: break;
        }
        return maison;
    }

    // Puts an idle character back to its trade, as its AI would, with what
    // it needs to keep at it.
    void Reprendre(std::int32_t i) {
        const ClsJeuParam& P = regles;
        ClsJeuPerso& p = main.Persos[i];
        ClsJeuBatiment& m = main.Maisons[i];
        // Every resource is reset to half its maximum on each call, so the work never stalls for
        // lack of supplies.
        for (std::int32_t r = 0; r < P.NombreRessources; ++r) p.Definir_Ressources(r, 0.5 * p.Definir_MaxRessources(r));
        // Only harvesters work outside their house.
        p.DansMaison = metiers[i] != Metier::Recolte;
        switch (metiers[i]) {
        case Metier::Recolte:
            // The deposit is chosen by index modulo the 64 deposits, so character 70 harvests
            // deposit 6.
            p.CibleRessource = i % static_cast<std::int32_t>(main.Ressources.size());
            p.RessourceEnCours = main.Ressources[p.CibleRessource].TypeRessource;
            p.Action = Actions::Recolter;
            break;
        case Metier::Production: p.Action = Actions::ProduireMaison; break;
        case Metier::Service: p.Action = Actions::PreparerService; break;
        case Metier::Construction:
            // A finished house is knocked back to 9 % of its maximum life, so building starts over
            // instead of ending.
            if (m.Acheve) m.Definir_Vie(m.MaxVie * 0.09);
            p.Action = Actions::Construire;
            break;
        // Fabrication begins by creating item 0 through Creer_Objet rather than by setting Action
        // directly.
        case Metier::Fabrication: p.Creer_Objet(0, m, P); break;
        case Metier::Repos:
            p.Action = Actions::Repos;
            // A resting character is set to half its life before self recovery starts.
            p.Vie = 0.5 * p.Definir_MaxVie();
            p.Recuperer_AutoVie(P);
            break;
        }
    }

    // Order of one tick: each fief's market and repair, then each character's recovery and work,
    // then the houses' upkeep and animation, then the house effects.
    void Tick() {
        const ClsJeuParam& P = regles;
        for (std::size_t f = 0; f < main.Fiefs.size(); ++f) {
            main.Fiefs[f].Transaction_Ressources(P);
            main.Fiefs[f].Restauration(main.Chateaux[f]);
            main.Chateaux[f].Restauration();
        }
        for (std::size_t i = 0; i < main.Persos.size(); ++i) {
            ClsJeuPerso& p = main.Persos[i];
            ClsJeuBatiment& m = main.Maisons[i];
            ClsJeuFief& fief = main.Fiefs[p.Equipe];
            p.Calculer_Coef_Vitesse();
            p.Recuperation(fief);
            // The result code from the work calls is not read.
            std::int16_t code = -1;
            switch (p.Action) {
            case Actions::Recolter: p.Recolter_Ressources(p.RessourceEnCours, m, code, P); break;
            case Actions::ProduireMaison:
                p.Recolter_Ressources(P.Batiment_RessourceFabrique(m.TypeBatiment), m, code, P);
                break;
            case Actions::PreparerService: p.Preparer_Service(m, code, P); break;
            case Actions::Construire: p.Batir_Maison(fief, main.Chateaux[p.Equipe], m, P); break;
            case Actions::Fabriquer: p.Fabriquer_Etape(P, m, code); break;
            // The other actions do no economy work in this tick.
            case Actions::Attente:
            case Actions::Deplacer:
            case Actions::AllerA:
            case Actions::AllerConstruire:
            case Actions::Repos:
            case Actions::RentrerMaison:
            case Actions::Entrer:
            case Actions::RetournerChateau:
            case Actions::AllerChateau:
            case Actions::AllerTresor:
            case Actions::Donner:
            case Actions::Attaquer:
            case Actions::DetruireMaison:
            case Actions::DetruireChateau:
            case Actions::Ressusciter: break;
            }
            // An idle character, or one going home, is put back to its trade, so the load stays
            // the same from one iteration to the next.
            if (p.Inactif() || p.Action == Actions::RentrerMaison) Reprendre(static_cast<std::int32_t>(i));
        }
        for (ClsJeuBatiment& m : main.Maisons) {
            m.Restauration();
            m.Actualiser_NumeroAnimation(P);
        }
        for (ClsJeuEffet& e : main.EffetsMaisons) e.Etape_Suivante();
    }

    fs::path racine;
    DossierJeu dossier;
    ModMain main;
    const ClsJeuParam& regles;
    std::vector<Metier> metiers;
    std::int16_t maison = -1, producteur = -1, service = -1, atelier = -1;
};

// The world is built and warmed up outside the timed loop. Items processed is iterations times
// characters, so the reported rate is characters per second.
void TickEconomie(benchmark::State& state) {
    Monde monde(static_cast<std::int32_t>(state.range(0)));
    for (int i = 0; i < 10; ++i) monde.Tick();  // past the first transients
    for (auto _ : state) {
        monde.Tick();
        benchmark::DoNotOptimize(monde.main.Persos.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(TickEconomie)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
