// Who kills the villagers, and where: watched tick by tick by the village
// measurement (--morts). A death is paired with the characters whose kill
// count rose in the same tick (a summoned creature's kill counts for its
// master); for each, the killer's people, script (or the built-in AI) and
// fief's era, what each side was doing before the fight began, and how far
// from its own castle the villager fell and how far from the killer's.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "saves/PartieFichiers.h"

class RecensementMorts {
public:
    // Once before the first tick watched.
    void Commencer(const PartieFichiers& M, const std::vector<std::size_t>& villageois) {
        Villageois.assign(M.Persos.size(), false);
        for (std::size_t i : villageois) Villageois[i] = true;
        Vivant.assign(M.Persos.size(), false);
        Frags.assign(M.Persos.size(), 0);
        FragsChateaux.assign(M.Persos.size(), 0);
        AvantCombat.assign(M.Persos.size(), 0);
        Releve(M);
    }

    // After each tick.
    void Observer(const PartieFichiers& M) {
        if (M.Persos.size() != Vivant.size()) Commencer(M, Indices());
        std::vector<std::size_t> tueurs;
        for (std::size_t i = 0; i < M.Persos.size(); ++i)
            if (M.Persos[i].FragsPersos > Frags[i]) tueurs.push_back(i);
        for (std::size_t v = 0; v < M.Persos.size(); ++v)
            if (Villageois[v] && Vivant[v] && !M.Persos[v].Vivant()) Compter(M, v, tueurs);
        for (std::size_t i = 0; i < M.Persos.size(); ++i)
            if (M.Persos[i].FragsChateaux > FragsChateaux[i])
                ParAssiegeant[Qui(M, M.Persos[i]) + ", qui faisait l'action " + std::to_string(AvantCombat[i])] += 1;
        Releve(M);
    }

    // The tallies, largest first within each table.
    std::string Texte() const {
        std::string s;
        Table(s, "tués par", ParTueur);
        Table(s, "la victime faisait", ParVictime);
        Table(s, "lieu", ParLieu);
        Table(s, "châteaux abattus par", ParAssiegeant);
        return s;
    }

    void Ajouter(const RecensementMorts& autre) {
        for (const auto& [k, n] : autre.ParTueur) ParTueur[k] += n;
        for (const auto& [k, n] : autre.ParVictime) ParVictime[k] += n;
        for (const auto& [k, n] : autre.ParLieu) ParLieu[k] += n;
        for (const auto& [k, n] : autre.ParAssiegeant) ParAssiegeant[k] += n;
    }

private:
    std::vector<bool> Villageois, Vivant;
    std::vector<std::int32_t> Frags, FragsChateaux;
    std::vector<std::int16_t> AvantCombat;  // the last action outside a fight
    std::map<std::string, int> ParTueur, ParVictime, ParLieu, ParAssiegeant;

    std::vector<std::size_t> Indices() const {
        std::vector<std::size_t> v;
        for (std::size_t i = 0; i < Villageois.size(); ++i)
            if (Villageois[i]) v.push_back(i);
        return v;
    }

    void Releve(const PartieFichiers& M) {
        for (std::size_t i = 0; i < M.Persos.size(); ++i) {
            const ClsJeuPerso& p = M.Persos[i];
            Vivant[i] = p.Vivant();
            Frags[i] = p.FragsPersos;
            FragsChateaux[i] = p.FragsChateaux;
            if (p.Vivant() && !p.EnCombat()) AvantCombat[i] = p.Action;
        }
    }

    static double Cases(const PartieFichiers& M, const ClsJeuPerso& p, std::int32_t fief) {
        if (fief < 0 || static_cast<std::size_t>(fief) >= M.Chateaux.size() || M.Monde.LargeurCase <= 0) return -1;
        const ClsJeuBatiment& c = M.Chateaux[static_cast<std::size_t>(fief)];
        const double dx = p.PositionX - (c.X + c.Largeur / 2.0), dy = p.PositionY - (c.Y + c.Hauteur / 2.0);
        return std::sqrt(dx * dx + dy * dy) / M.Monde.LargeurCase;
    }

    static std::string Tranche(double cases) {
        if (cases < 0) return "?";
        if (cases < 8) return "< 8 cases";
        if (cases < 20) return "8-20 cases";
        return "> 20 cases";
    }

    std::string Qui(const PartieFichiers& M, const ClsJeuPerso& t) const {
        const ClsJeuParam& P = M.Parametres;
        const auto f = static_cast<std::size_t>(std::max(0, t.Equipe));
        std::string s = f < M.Fiefs.size() ? P.Peuples_Nom(M.Fiefs[f].Peuple) : "?";
        // The script it plays: a people's creature plays its people's, not its race's.
        const std::string script = t.FichierIA.empty() ? P.Race_IA_Fichier(t.Race) : t.FichierIA;
        s += " " + P.Race_Nom(t.Race) + (t.IA ? " script " + script : " IA intégrée");
        if (f < M.Fiefs.size()) s += " époque " + std::to_string(M.Fiefs[f].Epoque + 1);
        return s;
    }

    void Compter(const PartieFichiers& M, std::size_t v, const std::vector<std::size_t>& tueurs) {
        const ClsJeuPerso& victime = M.Persos[v];
        ParVictime["action " + std::to_string(AvantCombat[v]) +
                   (victime.EnCombat() || Frags[v] < victime.FragsPersos ? ", en combat" : "")] += 1;
        const ClsJeuPerso* tueur = nullptr;
        for (std::size_t k : tueurs)
            if (k != v && M.Persos[k].Equipe != victime.Equipe) tueur = &M.Persos[k];
        if (tueur == nullptr) {
            ParTueur["inconnu"] += 1;
            ParLieu["chez elle " + Tranche(Cases(M, victime, victime.Equipe))] += 1;
            return;
        }
        const auto t = static_cast<std::size_t>(tueur - M.Persos.data());
        ParTueur[Qui(M, *tueur) + ", qui faisait l'action " + std::to_string(AvantCombat[t])] += 1;
        ParLieu["chez elle " + Tranche(Cases(M, victime, victime.Equipe)) + ", du château du tueur " +
                Tranche(Cases(M, victime, tueur->Equipe))] += 1;
    }

    static void Table(std::string& s, const char* titre, const std::map<std::string, int>& t) {
        std::vector<std::pair<int, std::string>> l;
        for (const auto& [k, n] : t) l.emplace_back(n, k);
        std::sort(l.rbegin(), l.rend());
        s += std::string("  ") + titre + " :\n";
        for (const auto& [n, k] : l) s += "    " + std::to_string(n) + " x " + k + "\n";
    }
};
