// The trade life of a computer-controlled character between its own
// building, the buildings of its side and its fief's castle: the errand of
// the building it stands in, making items at home, selling at the castle,
// the castle's repair, and selling what it holds twice.
//
// The errand flag CourseFaite steers the cycle: a send-to order clears it,
// the errand done where the character stands sets it, and while it is set
// the character is sent on instead of repeating the errand.
#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "characters/Echanges.h"
#include "platform/Nombres.h"
#include "state/EtatJeu.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"

namespace {

// Draws of a made item are redrawn while the item belongs to a later era;
// the fixed random table can never give some items, so the redraw stops
// here and the first item of the era is taken instead.
constexpr int TiragesMaxObjet = 32;

}  // namespace

// The errand in the building it was sent to, then marked done: a shop sells
// it resources, a workshop an item, another building its service.
void ModIA::Course_Maison(std::int32_t i) {
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    const std::int32_t c = perso().CibleMaison;
    if (IndiceDans(c, Main.Maisons.size())) {
        ClsJeuBatiment& h = Main.Maisons[static_cast<std::size_t>(c)];
        if (h.Magasin) {
            // Its own building's raw material a few units at a time,
            // anything else as much as it can pay for. A house in ruins
            // keeps its type, and with it its raw material.
            const std::int32_t produit = P.Batiment_RessourceFabrique(h.TypeBatiment);
            const std::int16_t type = IndiceDans(i, Main.Maisons.size()) ? Main.Maisons[k].TypeBatiment : -1;
            const std::int16_t matiere = type >= 0 && type < P.NombreTypeBatiments
                                             ? P.Batiment_TypeMatierePremiere(type, Main.Aleatoire)
                                             : std::int16_t{-1};
            if (produit != matiere) Echanges::Acheter(h, 0.0, perso(), P, true);
            else
                Echanges::Acheter(h, Entier(static_cast<double>(Main.Aleatoire.Nombre_Aleatoire()) * 10.0), perso(), P,
                                  false);
        } else if (h.Fabrique) {
            const std::int32_t n = P.Batiment_NombreObjetsFabriques(h.TypeBatiment);
            ObjetChoisi = static_cast<std::int16_t>(Entier(static_cast<double>(Main.Aleatoire.Nombre_Aleatoire()) * n));
            // The drawn item, when some is left and it has none of its
            // kind (the purchase itself refuses an empty purse).
            if (h.Stock_Objets(ObjetChoisi) > 0.0 &&
                !perso().Objet_Posseder(P.Batiment_ObjetFabrique(h.TypeBatiment, ObjetChoisi)))
                perso().Objet_Acheter_Maison(ObjetChoisi, h, P, Main.Commentaires);
        } else if (Echanges::Service_Utilisable(h, perso(), P)) {
            Echanges::Service_Utiliser(h, perso(), P, 0.0);
        }
    }
    Marquer_Course(i);
}

bool ModIA::Chateau_Debout(std::int32_t e) const {
    return IndiceDans(e, Main.Chateaux.size()) && Main.Chateaux[static_cast<std::size_t>(e)].Visible();
}

// The raw material of its own house's product, -1 when there is none.
std::int32_t ModIA::Matiere_Du_Produit(std::int32_t i) const {
    const ClsJeuParam& P = Main.Parametres;
    const std::int32_t produit = P.Batiment_RessourceFabrique(Main.Maisons[static_cast<std::size_t>(i)].TypeBatiment);
    if (produit < 0 || produit >= P.NombreRessources) return -1;
    const std::int32_t m = P.Ressources_TypeMatierePremiere(produit);
    return m >= 0 && m < P.NombreRessources ? m : -1;
}

// Whether its own house can make its product from what the character
// carries or can buy: a unit's raw material in hand, or the price of it (as
// the raw-material errand judges it) and a seller of it on its side (its
// castle or a shop). A purse with no seller buys nothing.
bool ModIA::Peut_Produire(std::int32_t i) const {
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    const ClsJeuPerso& p = Main.Persos[k];
    const std::int32_t m = Matiere_Du_Produit(i);
    if (m < 0 || Recoltable(static_cast<std::int16_t>(m))) return true;
    const double besoin =
        P.Ressources_QuantiteMatierePremiere(P.Batiment_RessourceFabrique(Main.Maisons[k].TypeBatiment));
    const auto matiere = static_cast<std::int16_t>(m);
    return p.Definir_Ressources(m) >= besoin || (Paie_Matiere(i, matiere) && Vendeur(i, matiere, besoin));
}

// A villager who can neither make its product nor pay for its raw material
// sells to its fief what it carries besides that raw material and its
// product: the coins buy the raw material back, where nothing else would
// ever bring it one.
void ModIA::Vendre_Surplus(std::int32_t i) {
    const ClsJeuParam& P = Main.Parametres;
    ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    const std::int32_t produit = P.Batiment_RessourceFabrique(Main.Maisons[static_cast<std::size_t>(i)].TypeBatiment);
    const std::int32_t m = Matiere_Du_Produit(i);
    ClsJeuFief& fief = Main.Fiefs[static_cast<std::size_t>(p.Equipe)];
    for (std::int32_t r = 0; r < P.NombreRessources; ++r)
        if (r != produit && r != m) Echanges::Vendre(fief, r, 0.0, p, P, true);
}

// Whether the character carries anything its castle would buy from it: a
// unit of its product, or of what else it carries besides its raw material.
bool ModIA::A_Vendre(std::int32_t i) const {
    const std::int32_t m = Matiere_Du_Produit(i);
    for (std::int32_t r = 0; r < Main.Parametres.NombreRessources; ++r)
        if (r != m && Main.Persos[static_cast<std::size_t>(i)].Definir_Ressources(r) >= 1.0) return true;
    return false;
}

// Sends the character to gather the first resource that grows down the
// chain of its product's raw materials; false when none does or no deposit
// of it is left.
bool ModIA::Gagner_Matiere(std::int32_t i) {
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    std::int32_t x = P.Batiment_RessourceFabrique(Main.Maisons[k].TypeBatiment);
    // A chain longer than the resources table is a cycle.
    for (std::int32_t n = 0; n < P.NombreRessources && x >= 0 && x < P.NombreRessources; ++n) {
        x = P.Ressources_TypeMatierePremiere(x);
        if (x < 0 || x >= P.NombreRessources) return false;
        if (Recoltable(static_cast<std::int16_t>(x)))
            return Aller_Ressource_Proche(i, P.Ressources_TypeTerrainRessource(x));
    }
    return false;
}

void ModIA::Gestion_Travail(std::int32_t i) {
    if (!PersoValide(i) || !IndiceDans(i, Main.Maisons.size())) return;
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    if (!perso().Inactif()) return;

    if (perso().DansMaisonCible && !CourseFaite[k]) {
        Course_Maison(i);
        return;
    }
    if (perso().DansMaison && !CourseFaite[k]) {
        Fabriquer_Objet(i);
        return;
    }
    if ((perso().DansChateau || perso().DansChateauCible) && !CourseFaite[k]) {
        Vendre_Au_Chateau(i);
        return;
    }

    // Outside, or the errand is done: where to go next.
    const ClsJeuBatiment& H = Main.Maisons[k];
    const std::int32_t produit = P.Batiment_RessourceFabrique(H.TypeBatiment);
    // A ruin's cash waits for it to be rebuilt: the character could not go
    // in, and would stand idle at every turn instead of going on.
    if (Manque_Argent(i) && H.Visible() && H.Argent >= 1.0) {
        Envoyer_Maison(i);  // to take the cash
        return;
    }
    if (H.Service == 2) {
        // A hunters' house: hunt while no life is waiting to be regained.
        if (perso().Definir_Vie() == perso().Vie)
            for (int n = 0; n < 3; ++n) Patrouiller(i);
        if (perso().Inactif() && H.Argent > 0.0) Envoyer_Maison(i);
        return;
    }
    // A shopkeeper short of money that can neither make its product nor
    // buy its raw material on its side makes nothing at home: sent there to
    // produce at every turn, it rested there for good. It sells what it has
    // at its castle, or earns its raw material's price by the chain it is
    // made of. One with money to spare goes home as any other: its raw
    // material errand takes it to its castle once the castle has some.
    if (H.Magasin && !H.Fabrique && Manque_Argent(i) && !Peut_Produire(i)) {
        if (Chateau_Debout(perso().Equipe) && A_Vendre(i)) Envoyer_Chateau(i);
        else if (!Gagner_Matiere(i)) Patrouiller(i);
        return;
    }
    if ((produit >= 0 || H.Service > 0 || H.Fabrique) && H.Definir_Stock() <= H.MaxStock &&
        perso().Definir_Ressources(produit) < 1.0) {
        Envoyer_Maison(i);  // to produce
        return;
    }
    const bool besoin = Besoin_Matiere(i);
    // The raw material is drawn (a workshop's) once the last choice is
    // reached, whatever decides it: every machine draws alike.
    const std::int16_t matiere = P.Batiment_TypeMatierePremiere(H.TypeBatiment, Main.Aleatoire);
    const std::int32_t e = perso().Equipe;
    const bool chateau = Chateau_Debout(e);
    const bool matiereAuFief = matiere >= 0 && IndiceDans(e, Main.Fiefs.size()) &&
                               Main.Fiefs[static_cast<std::size_t>(e)].Definir_Ressources(matiere) >= 1.0 &&
                               perso().Definir_Ressources(matiere) <= 1.0;
    if (besoin || (chateau && (Manque_Argent(i) || matiereAuFief))) Envoyer_Chateau(i);
    else Patrouiller(i);
}

void ModIA::Fabriquer_Objet(std::int32_t i) {
    if (!PersoValide(i) || !IndiceDans(i, Main.Maisons.size())) return;
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    ClsJeuPerso& p = Main.Persos[k];
    ClsJeuBatiment& H = Main.Maisons[k];
    Echanges::Transfert_Argent_Prendre(H, 0.0, p, true);

    if (H.Fabrique) {
        const std::int32_t n = P.Batiment_NombreObjetsFabriques(H.TypeBatiment);
        if (n <= 0) {
            Marquer_Course(i);  // a workshop that makes nothing
            return;
        }
        const double epoque =
            IndiceDans(p.Equipe, Main.Fiefs.size()) ? Main.Fiefs[static_cast<std::size_t>(p.Equipe)].Epoque : 0;
        auto de_l_epoque = [&](std::int32_t j) {
            return P.Objet_Epoque(P.Batiment_ObjetFabrique(H.TypeBatiment, j)) - 1 <= epoque;
        };
        bool trouve = false;
        for (int t = 0; t < TiragesMaxObjet && !trouve; ++t) {
            ObjetChoisi = static_cast<std::int16_t>(Entier(static_cast<double>(Main.Aleatoire.Nombre_Aleatoire()) * n));
            trouve = de_l_epoque(ObjetChoisi);
        }
        for (std::int32_t j = 0; j < n && !trouve; ++j) {
            if (de_l_epoque(j)) {
                ObjetChoisi = static_cast<std::int16_t>(j);
                trouve = true;
            }
        }
        // An item missing from the stock is preferred to the drawn one.
        for (std::int16_t j = 0; j < n; ++j) {
            if (H.Stock_Objets(j) == 0.0 && p.PeutConstruire_Objet(j, H, P)) {
                ObjetChoisi = j;
                break;
            }
        }
        if (p.PeutConstruire_Objet(ObjetChoisi, H, P)) {
            p.Creer_Objet(ObjetChoisi, H, P);
            return;
        }
        // Nothing can be made: off to the castle, with one of each item in
        // stock to sell there when money is short or the shelves are full.
        // With full shelves and money to spare it went with empty hands,
        // came home to find no room, went again, for as long as no passer-by
        // bought, and never made the items its shelves lacked.
        if (Manque_Argent(i) || H.Definir_Stock() >= H.MaxStock)
            for (std::int16_t j = 0; j < n; ++j)
                if (H.Stock_Objets(j) >= 1.0) p.Objet_Ramasser_Maison(j, H, P, Main.Commentaires);
        Envoyer_Chateau(i);
        return;
    }
    if (H.Magasin) {
        const std::int32_t produit = P.Batiment_RessourceFabrique(H.TypeBatiment);
        // Short of money with nothing to make its goods from, it takes what
        // it has to its castle's market, as a workshop's owner does its
        // items. Left at home it could buy no raw material, make nothing,
        // and be sent home to make more at every turn, unless a passer-by
        // happened to buy. With its raw material in hand or in reach it
        // makes and sells its goods, its shelves left as they are.
        const bool bloque = Manque_Argent(i) && !Peut_Produire(i);
        if (!bloque || !Chateau_Debout(p.Equipe)) {
            if (!(Manque_Argent(i) && H.Definir_Stock() > 1.0))
                // Half of what it carries of the product goes on sale.
                Echanges::Transfert_Stock_Deposer(H, p.Definir_Ressources(produit) * 0.5, p, P, false);
        } else {
            Echanges::Transfert_Stock_Prendre(H, 0.0, p, P, true);
            // With nothing at all to sell there, it earns its raw material
            // by the chain it is made of: it gathers what that chain grows
            // from, to sell at the castle and buy the raw material with.
            if (!A_Vendre(i) && Gagner_Matiere(i)) return;
            Envoyer_Chateau(i);
            return;
        }
    }
    Marquer_Course(i);
}

void ModIA::Vendre_Au_Chateau(std::int32_t i) {
    if (!PersoValide(i) || !IndiceDans(i, Main.Maisons.size())) return;
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    ClsJeuPerso& p = Main.Persos[k];
    const ClsJeuBatiment& H = Main.Maisons[k];
    const bool fiefPropre = IndiceDans(p.Equipe, Main.Fiefs.size());

    if (Manque_Argent(i) || H.Definir_Stock() >= H.MaxStock - 1.0 || !H.Magasin) {
        if (H.Fabrique) {
            // The items go to the fief of the castle the character stands
            // in: its own, or the one it was sent to.
            std::int32_t f = p.Equipe;
            if (!p.DansChateau && p.DansChateauCible && IndiceDans(p.CibleChateau, Main.Fiefs.size()))
                f = p.CibleChateau;
            if (IndiceDans(f, Main.Fiefs.size())) {
                ClsJeuFief& fief = Main.Fiefs[static_cast<std::size_t>(f)];
                const std::int32_t n = P.Batiment_NombreObjetsFabriques(H.TypeBatiment);
                for (std::int16_t s = 0; s < p.Nombre_Objets_Inventaire(); ++s) {
                    for (std::int32_t j = 0; j < n; ++j) {
                        if (p.Objet_Inventaire_Actif(s) &&
                            p.Objet_Inventaire_Type(s) == P.Batiment_ObjetFabrique(H.TypeBatiment, j)) {
                            p.Objet_Vendre_Chateau(s, fief, P, true);
                            break;
                        }
                    }
                }
            }
        } else {
            const std::int32_t produit = P.Batiment_RessourceFabrique(H.TypeBatiment);
            if (produit >= 0 && fiefPropre)
                Echanges::Vendre(Main.Fiefs[static_cast<std::size_t>(p.Equipe)], produit, 0.0, p, P, true);
        }
    }
    if (Manque_Argent(i) && !Peut_Produire(i) && fiefPropre) Vendre_Surplus(i);
    Acheter_Matieres_Fief(i);
    if (!Manque_Argent(i)) Acheter_Ressources_Construction(i);
    Reparer_Chateau(i);
    Marquer_Course(i);
}

void ModIA::Reparer_Chateau(std::int32_t i) {
    if (!PersoValide(i)) return;
    ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    const std::int32_t e = p.Equipe;
    if (!IndiceDans(e, Main.Chateaux.size()) || !IndiceDans(e, Main.Fiefs.size())) return;
    const ClsJeuBatiment& C = Main.Chateaux[static_cast<std::size_t>(e)];
    const double m = C.MaxVie, v = C.Definir_Vie(), a = p.Definir_Argent();
    if (!(m > v)) return;
    // The share of its money that the castle's life lacks, plus one.
    Echanges::Restaurer_Chateau(Main.Fiefs[static_cast<std::size_t>(e)], Entier(a - a * v / m) + 1.0, p, false);
}

void ModIA::Vendre_Doublons(std::int32_t i) {
    if (!PersoValide(i)) return;
    const ClsJeuParam& P = Main.Parametres;
    ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    if (!(p.DansChateau || p.DansChateauCible) || !IndiceDans(p.Equipe, Main.Fiefs.size())) return;
    ClsJeuFief& fief = Main.Fiefs[static_cast<std::size_t>(p.Equipe)];
    for (std::int16_t s = static_cast<std::int16_t>(p.Nombre_Objets_Inventaire() - 1); s >= 0; --s) {
        if (!p.Objet_Inventaire_Actif(s)) continue;
        const std::int16_t o = p.Objet_Inventaire_Type(s);
        if (o < 0 || o >= P.NombreTypesObjets || P.Objet_UtilisationUnique(o)) continue;
        // Two one-handed items of a kind can be worn together.
        const std::int16_t garde = P.Objet_Categorie(o) == 0 ? 2 : 1;
        if (p.Objet_NombreType(o) > garde) p.Objet_Vendre_Chateau(s, fief, P, true);
    }
}
