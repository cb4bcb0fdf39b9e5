// The needs of a computer-controlled character: it eats what it carries,
// goes to a building of its team whose goods give back life, energy, magic
// or morale (or harvests food when it cannot buy), keeps the resource its
// blows consume, and picks up treasures lying near. Also the retaliation
// of a character busy destroying a building, and of a warrior standing by
// an enemy.
#include <algorithm>
#include <cstdint>

#include "ai/GrillePositions.h"
#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "state/EtatJeu.h"
#include "world/ClsJeuFief.h"
#include "world/ClsJeuTresors.h"

void ModIA::Gestion_Besoins(std::int32_t i) {
    if (!PersoValide(i)) return;
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    // Orders given here never grow Persos: the reference holds.
    ClsJeuPerso& p = Main.Persos[k];
    auto dehors = [&] { return !p.DansMaisonCible && !p.EnCombat(); };

    // Life and energy: a building that sells what gives them back, else the
    // food on the map.
    auto ravitailler = [&](std::int16_t besoin, void (ModIA::*collecter)(std::int32_t)) {
        if (!Manque_Argent(i)) {
            if (Chercher_Maison_Ravitaillement(p, i, 0, besoin, 0, IndiceTrouve)) {
                if (IndiceTrouve >= 0) Envoyer_Batiment(i, IndiceTrouve);
            } else {
                (this->*collecter)(i);
            }
        } else {
            (this->*collecter)(i);
        }
    };
    // Magic and morale: the search runs in every case (it moves the
    // cursor and the search distance), and only money buys them.
    auto soigner = [&](std::int16_t besoin, bool bas) {
        const bool trouve = Chercher_Maison_Ravitaillement(p, i, 0, besoin, 0, IndiceTrouve);
        const bool manque = Manque_Argent(i);
        if (bas && !manque && dehors() && trouve && IndiceTrouve >= 0) Envoyer_Batiment(i, IndiceTrouve);
    };

    if (p.IA_Manger) {
        p.Recuperer_AutoVie(P);
        if (p.Definir_Vie() < p.Definir_MaxVie() && dehors() && p.Inactif()) ravitailler(1, &ModIA::Collecter_Pour_Vie);

        p.Recuperer_AutoEnergie(P);
        if (p.Definir_Energie() < 0.5 * p.Definir_MaxEnergie() && dehors())
            ravitailler(2, &ModIA::Collecter_Pour_Energie);

        p.Recuperer_AutoMagie(P);
        soigner(3, p.Definir_Magie() < 0.5 * p.Definir_MaxMagie());

        p.Recuperer_AutoMoral(P);
        soigner(4, p.Definir_Moral() < 0.5 * p.Definir_MaxMoral());
    }

    // The resource each blow consumes, for every character. A kind outside
    // the rules names nothing to fetch.
    const std::int16_t r = p.RessourceAttaque;
    if (IndiceDans(r, static_cast<std::size_t>(std::max<std::int16_t>(P.NombreRessources, 0))) &&
        p.Definir_Ressources(r) < p.CoutAttaque && !p.DansMaisonCible && p.Inactif()) {
        if (!Manque_Argent(i)) {
            if (Chercher_Maison_Ravitaillement(p, i, r, 0, 0, IndiceTrouve)) {
                if (IndiceTrouve >= 0) Envoyer_Batiment(i, IndiceTrouve);
            } else {
                Collecter_Ressource(i, r);
            }
        } else {
            Collecter_Ressource(i, r);
        }
    }

    // Treasures lying near (the collection counts from 1).
    if (p.Inactif() && p.Equiper) {
        if (Chercher_Tresor_Rayon(p, i, IndiceTrouve) && IndiceTrouve > 0 &&
            !(p.IA_Pacifique && Tresor_Garde(i, IndiceTrouve)))
            Envoyer_Tresor(i, IndiceTrouve);
    }
}

bool ModIA::Tresor_Garde(std::int32_t i, std::int32_t t) {
    if (!PersoValide(i) || !Main.Tresors.Existe(t)) return false;
    const std::int32_t camp = Main.Persos[static_cast<std::size_t>(i)].Camp;
    const ClsJeuTresors& tresor = Main.Tresors(t);
    // The loot of the fallen lies where they fell, often beside what
    // killed them: a villager sent for it would fall there in turn.
    auto garde = [&](std::size_t j, std::int64_t x, std::int64_t y) {
        const ClsJeuPerso& e = Main.Persos[j];
        if (e.Camp == camp || e.IA_Pacifique || !e.Attaquable()) return false;
        const double dx = static_cast<double>(x) - tresor.X;
        const double dy = static_cast<double>(y) - tresor.Y;
        return dx * dx + dy * dy <= GardeTresor * GardeTresor;
    };
    // In a pass nobody moves: a large world's characters are looked up by
    // square around the treasure, as the other radius searches do.
    if (EnPasse) {
        const auto& positions = Positions_Passe();
        auto lue = [&](std::int32_t j) {
            const auto k = static_cast<std::size_t>(j);
            return garde(k, positions[k].first, positions[k].second);
        };
        if (const GrillePositions* grille = Grille_Persos_Passe())
            return grille->Premier(static_cast<std::int64_t>(tresor.X), static_cast<std::int64_t>(tresor.Y),
                                   static_cast<std::int64_t>(GardeTresor) + 1, 0,
                                   static_cast<std::int32_t>(positions.size()) - 1, lue) >= 0;
    }
    for (std::size_t j = 0; j < Main.Persos.size(); ++j)
        if (garde(j, Main.Persos[j].PositionX, Main.Persos[j].PositionY)) return true;
    return false;
}

void ModIA::Riposter(std::int32_t i) {
    if (!PersoValide(i)) return;
    ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    Faire_Face(i);
    const std::int32_t t = p.CiblePerso;
    // A target index that names nobody is never read.
    if (!IndiceDans(t, Main.Persos.size())) return;
    const ClsJeuPerso& cible = Main.Persos[static_cast<std::size_t>(t)];
    if ((p.Action == Actions::DetruireMaison || p.Action == Actions::DetruireChateau) && cible.Attaquable() &&
        p.Camp != cible.Camp) {
        p.Attaquer_Perso(t);
        p.Definir_Commentaires(Main.Commentaires.Message(Replique::IntelligenceDeBase, p));
    }
}

bool ModIA::Guerrier(std::int32_t i) const {
    const ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    // The built-in AI seeks enemies on patrol anyway.
    if (!p.IA) return true;
    if (!IndiceDans(p.Equipe, Main.Fiefs.size()) || !IndiceDans(p.IndiceIA, IA2.AIs.size())) return false;
    const ClsJeuIA2& script = IA2.AIs[static_cast<std::size_t>(p.IndiceIA)];
    const std::int16_t age = Main.Fiefs[static_cast<std::size_t>(p.Equipe)].Epoque;
    for (std::int32_t k = 0; k < script.Definir_NombreEtapes(age); ++k) {
        // A raider sent against castles goes its way past the villagers.
        if (script.Definir_Categorie(age, k) == ClsJeuIA2::CategorieAttaquerEnnemi) return true;
    }
    return false;
}

void ModIA::Faire_Face(std::int32_t i) {
    ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    // Only a fighter at large: one in a fight already has its enemy, one in
    // a building sees nobody, and a peaceful one runs instead. A worker
    // whose script sends it against nobody in this era keeps to its work.
    if (!p.Vivant() || p.IA_Pacifique || p.EnCombat() || p.DansMaisonCible || p.DansMaison || p.DansChateau) return;
    if (!Guerrier(i)) return;
    // An enemy standing within a step of its blows: it would otherwise go
    // on eating, harvesting or walking past it while the enemy stands by.
    const double portee = p.Definir_PorteeAttaque() + PasFaceAFace;
    std::int32_t proche = -1;
    double meilleure = 0.0;
    for (std::size_t j = 0; j < Main.Persos.size(); ++j) {
        const ClsJeuPerso& e = Main.Persos[j];
        if (e.Camp == p.Camp || !e.Attaquable()) continue;
        // The gap between the two boxes, 0 when they overlap.
        const double gx = std::max({0.0, static_cast<double>(e.PositionX) - (p.PositionX + p.Largeur),
                                    static_cast<double>(p.PositionX) - (e.PositionX + e.Largeur)});
        const double gy = std::max({0.0, static_cast<double>(e.PositionY) - (p.PositionY + p.Hauteur),
                                    static_cast<double>(p.PositionY) - (e.PositionY + e.Hauteur)});
        const double ecart = std::max(gx, gy);
        if (ecart > portee) continue;
        // The nearest; ties keep the lower index.
        if (proche < 0 || ecart < meilleure) {
            proche = static_cast<std::int32_t>(j);
            meilleure = ecart;
        }
    }
    if (proche >= 0) p.Attaquer_Perso(proche);
}
