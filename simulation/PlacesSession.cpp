// The places of a network session and the characters they will drive.
// Mirrors the order in which the game setup creates characters and places
// heroes (Partie_Creation.cpp, PlacementHeros.cpp): a test builds the
// worlds and compares.
#include "simulation/PlacesSession.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/Texte.h"

std::vector<PlacePrevue> Places_Prevues(const ChoixPartie& Choix, const EquipeDuHeros& Equipe, std::size_t Nombre) {
    std::vector<PlacePrevue> r(Nombre);
    using G = PlacePrevue::Genre;
    const bool monde = Choix.Mode == ChoixPartie::NouveauMonde;
    if (Choix.Mode == ChoixPartie::ChargerScenario || Choix.Mode == ChoixPartie::ChargerMonde) {
        for (PlacePrevue& p : r) p.Type = Choix.Mode == ChoixPartie::ChargerScenario ? G::Scenario : G::HorsReseau;
        return r;
    }
    if (!monde && Choix.Mode != ChoixPartie::NouvelleBataille) return r;

    // The side of each of the first characters, and how many each side has
    // in all.
    std::vector<std::int32_t> camps;
    std::map<std::int32_t, std::int64_t> places;
    if (monde) {
        // Villagers are handed out to the fiefs in order; a fief with none
        // is passed over.
        for (const ChoixPartie::Fief& f : Choix.Fiefs) places[f.Equipe + 1] += std::max(0, f.Villageois);
        const auto F = Choix.Fiefs.size();
        std::size_t f = 0;
        std::int64_t reste = F > 0 ? Choix.Fiefs[0].Villageois : 0;
        const std::int64_t total = std::max<std::int64_t>(0, Choix.TotalVillageois());
        for (std::int64_t i = 0; i < total && camps.size() < Nombre; ++i) {
            while (reste <= 0 && f + 1 < F) reste = Choix.Fiefs[++f].Villageois;
            --reste;
            camps.push_back(Choix.Fiefs[f].Equipe + 1);
        }
    } else {
        const std::int64_t s0 = std::max(0, Choix.Armees[0].Soldats), s1 = std::max(0, Choix.Armees[1].Soldats);
        places[1] = s0;
        places[2] = s1;
        for (std::int64_t i = 0; i < s0 + s1 && camps.size() < Nombre; ++i) camps.push_back(i < s0 ? 1 : 2);
    }
    for (std::size_t k = 0; k < Nombre; ++k) {
        if (k < camps.size()) r[k] = {monde ? G::Villageois : G::Soldat, "", camps[k]};
        else r[k].Type = G::Aucun;
    }

    // A name ticked twice joins once.
    std::set<std::string> vus;
    std::map<std::int32_t, std::int64_t> pris;
    for (const std::string& nom : Choix.Heros) {
        if (!vus.insert(EnMinuscules(nom)).second) continue;
        const std::optional<std::int32_t> e = Equipe ? Equipe(nom) : std::nullopt;
        if (!e) continue;
        const std::int32_t camp = *e + 1;
        // A side without room stops the heroes, and the game.
        if (++pris[camp] > places[camp]) break;
        for (std::size_t k = 0; k < camps.size(); ++k)
            if (camps[k] == camp && r[k].Type != G::Heros) {
                r[k] = {G::Heros, nom, camp};
                break;
            }
    }
    return r;
}

std::string Texte_Place(const PlacePrevue& Place) {
    const std::string equipe = " (équipe " + std::to_string(Place.Equipe) + ")";
    switch (Place.Type) {
    case PlacePrevue::Genre::Heros: return "jouera « " + Place.Nom + " »" + equipe;
    case PlacePrevue::Genre::Villageois: return "jouera un villageois" + equipe;
    case PlacePrevue::Genre::Soldat: return "jouera un soldat" + equipe;
    case PlacePrevue::Genre::Aucun: return "n'aura aucun personnage";
    case PlacePrevue::Genre::Scenario: return "jouera un personnage du scénario";
    case PlacePrevue::Genre::HorsReseau: return "ne jouera pas : un monde sauvegardé ne se joue pas en réseau";
    case PlacePrevue::Genre::Inconnu: break;
    }
    return "";
}
