// What the world offers a computer-controlled character, as its economy
// sees it: what can still be harvested, where a resource can be bought,
// and the collect steps set aside for lack of any supply.
#include <algorithm>

#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "state/EtatJeu.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"
#include "world/ClsJeuRessources.h"

// A resource counts as harvestable only when the rules mark it so and at least one visible deposit
// of its terrain type stands on the map. An index out of range gives false.
bool ModIA::Recoltable(std::int16_t Ressource) const {
    const ClsJeuParam& P = Main.Parametres;
    if (Ressource < 0 || Ressource >= P.NombreRessources || !P.Ressources_Recoltable(Ressource)) return false;
    const std::int32_t type = P.Ressources_TypeTerrainRessource(Ressource);
    return std::any_of(Main.Ressources.begin(), Main.Ressources.end(),
                       [&](const ClsJeuRessources& g) { return g.TypeTerrainRessource == type && g.Visible(); });
}

// The character must first afford the whole quantity at the resource's sale price, and only then
// is a seller looked for. For example, a price of 2 and a quantity of 5 need 10 coins.
bool ModIA::Fournisseur(std::int32_t i, std::int16_t Ressource, double Quantite) const {
    if (!PersoValide(i)) return false;
    const ClsJeuParam& P = Main.Parametres;
    if (Ressource < 0 || Ressource >= P.NombreRessources) return false;
    const ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    // The money test of the collect step.
    return p.Definir_Argent() >= P.Ressources_PrixVente(Ressource) * Quantite && Vendeur(i, Ressource, Quantite);
}

// The fief's own castle sells when it is visible and its fief holds the whole quantity. Otherwise,
// a finished, visible shop of the same team that makes the resource will do, with at least one
// unit in stock whatever the quantity asked.
bool ModIA::Vendeur(std::int32_t i, std::int16_t Ressource, double Quantite) const {
    if (!PersoValide(i)) return false;
    const ClsJeuParam& P = Main.Parametres;
    if (Ressource < 0 || Ressource >= P.NombreRessources) return false;
    const std::int32_t e = Main.Persos[static_cast<std::size_t>(i)].Equipe;
    if (IndiceDans(e, Main.Fiefs.size()) && IndiceDans(e, Main.Chateaux.size()) &&
        Main.Chateaux[static_cast<std::size_t>(e)].Visible() &&
        Main.Fiefs[static_cast<std::size_t>(e)].Definir_Ressources(Ressource) >= Quantite)
        return true;
    // House h belongs to character h, so the walk stops at the shorter of the two tables.
    const std::size_t n = std::min(Main.Maisons.size(), Main.Persos.size());
    for (std::size_t h = 0; h < n; ++h) {
        const ClsJeuBatiment& b = Main.Maisons[h];
        if (b.Magasin && b.Acheve && b.Visible() && b.Definir_Stock() >= 1.0 && Main.Persos[h].Equipe == e &&
            P.Batiment_RessourceFabrique(b.TypeBatiment) == Ressource)
            return true;
    }
    return false;
}

// Set-aside counters sit in one flat table, one row of NombreRessources entries per character.
// With 6 resources, character 2 and resource 3 read entry 15. An entry past the table reads as not
// set aside.
bool ModIA::Ressource_Ecartee(std::int32_t i, std::int16_t Ressource) const {
    const std::int64_t n = std::max<std::int16_t>(Main.Parametres.NombreRessources, 0);
    if (i < 0 || Ressource < 0 || Ressource >= n) return false;
    const auto k = static_cast<std::size_t>(i * n + Ressource);
    return k < RessourcesEcartees.size() && RessourcesEcartees[k] > 0;
}

// An index past the table is ignored, so a character the table has not been grown for sets nothing
// aside.
void ModIA::Ecarter_Ressource(std::int32_t i, std::int16_t Ressource) {
    const std::int64_t n = std::max<std::int16_t>(Main.Parametres.NombreRessources, 0);
    if (i < 0 || Ressource < 0 || Ressource >= n) return;
    const auto k = static_cast<std::size_t>(i * n + Ressource);
    if (k < RessourcesEcartees.size()) RessourcesEcartees[k] = ToursEcartement;
}

// A building type is set aside as soon as any resource in its price is.
bool ModIA::Maison_Ecartee(std::int32_t i, std::int16_t TypeBatiment) const {
    const ClsJeuParam& P = Main.Parametres;
    if (TypeBatiment < 0 || TypeBatiment >= P.NombreTypeBatiments) return false;
    for (std::int16_t r = 0; r < P.NombreRessources; ++r)
        if (P.Batiment_Prix(TypeBatiment, r) > 0.0 && Ressource_Ecartee(i, r)) return true;
    return false;
}

// Only resources the character lacks for the item count: one it already carries enough of may be
// set aside freely.
bool ModIA::Ingredient_Ecarte(std::int32_t i, std::int16_t Objet) const {
    const ClsJeuParam& P = Main.Parametres;
    if (!PersoValide(i) || Objet < 0 || Objet >= P.NombreTypesObjets) return false;
    const ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    for (std::int16_t r = 0; r < P.NombreRessources; ++r)
        if (P.Objet_PrixRessources(Objet, r) > p.Definir_Ressources(r) && Ressource_Ecartee(i, r)) return true;
    return false;
}

// The first type in index order that makes the resource wins. The result is -1 when none does.
std::int16_t ModIA::Batiment_Produisant(std::int32_t Ressource) const {
    const ClsJeuParam& P = Main.Parametres;
    if (Ressource < 0) return -1;
    for (std::int16_t t = 0; t < P.NombreTypeBatiments; ++t)
        if (P.Batiment_RessourceFabrique(t) == Ressource) return t;
    return -1;
}

// Either its own standing house is that producer, or it carries at least that producer's price in
// the resource itself.
bool ModIA::Producteur_Accessible(std::int32_t i, std::int32_t Ressource) const {
    const std::int16_t type = Batiment_Produisant(Ressource);
    if (type < 0 || !PersoValide(i)) return false;
    const auto k = static_cast<std::size_t>(i);
    if (k < Main.Maisons.size() && Main.Maisons[k].Visible() && Main.Maisons[k].TypeBatiment == type) return true;
    return !(Main.Parametres.Batiment_Prix(type, Ressource) > Main.Persos[k].Definir_Ressources(Ressource));
}

// Each call takes one turn off every running counter. A resource set aside at ToursEcartement
// comes back after that many calls.
void ModIA::Decompter_Ecartees(std::int32_t i) {
    const std::int64_t n = std::max<std::int16_t>(Main.Parametres.NombreRessources, 0);
    if (i < 0) return;
    for (std::int64_t r = 0; r < n; ++r) {
        const auto k = static_cast<std::size_t>(i * n + r);
        if (k < RessourcesEcartees.size() && RessourcesEcartees[k] > 0) --RessourcesEcartees[k];
    }
}
