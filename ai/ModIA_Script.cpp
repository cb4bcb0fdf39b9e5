// The executor of the AI scripts. A scripted character, on each of its AI
// turns, keeps its house of the wanted type standing and working, finishes
// a pending resource or item, and otherwise walks the steps of its script
// for its fief's era in order: a step whose goal is met is passed over,
// the first that is not acts and ends the turn.
//
// Every value read from a script or a table is checked before use: a step
// naming something the rules do not have is skipped, a pending goal that
// names nothing is dropped.
#include <algorithm>
#include <cmath>

#include "ai/ModDialogue.h"
#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "characters/ClsJeuPerso.h"
#include "characters/Echanges.h"
#include "platform/Nombres.h"
#include "state/EtatJeu.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"

namespace {

bool Occupe(const ClsJeuPerso& p) {
    switch (p.Action) {
    case Actions::Recolter:
    case Actions::AllerA:
    case Actions::ProduireMaison:
    case Actions::Fabriquer:
    case Actions::PreparerService: return true;
    case Actions::Attente:
    case Actions::Deplacer:
    case Actions::Construire:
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
    return p.EnCombat();
}

}  // namespace

void ModIA::Executer_IA(std::int32_t i) {
    if (!PersoValide(i)) return;
    const auto k = static_cast<std::size_t>(i);
    Riposter(i);
    if (Main.Persos[k].Action != Actions::Fabriquer && Main.Persos[k].Action != Actions::AllerA) Gestion_Besoins(i);
    Decompter_Ecartees(i);
    // A character at work or in a fight is not disturbed.
    if (Occupe(Main.Persos[k])) return;
    Vendre_Doublons(i);
    if (Phase_Maison(i)) return;
    if (Phase_Ressource_Voulue(i)) return;
    if (Phase_Objet_Voulu(i)) return;
    Parcourir_Etapes(i);
}

bool ModIA::Phase_Maison(std::int32_t i) {
    if (!IndiceDans(i, Main.Maisons.size())) return false;
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    auto maison = [&]() -> ClsJeuBatiment& { return Main.Maisons[k]; };

    if (maison().Visible() && maison().Vie < maison().MaxVie) {
        Envoyer_Maison(i);  // to build or repair it
        return true;
    }
    std::int16_t& voulue = TypeMaisonVoulue[k];
    if (voulue >= P.NombreTypeBatiments) voulue = -1;
    if (voulue >= 0 && (!maison().Visible() || maison().TypeBatiment != voulue)) {
        // Both are evaluated: taking the old house's goods sends the
        // character home even when it cannot pay yet.
        const bool peut = perso().PeutConstruire_Maison(voulue, P);
        const bool pris = Prendre_Maison(i);
        if (peut && pris) {
            if (Chercher_Emplacement_Maison(i, EmplacementX, EmplacementY, voulue)) {
                Echanges::Creer(maison(), EmplacementX, EmplacementY, voulue, perso(), P);
                IndexMaisons.Maison_Changee(Main, i);
                Envoyer_Maison(i);
                Maison_Placee(i);
            }
        } else {
            // A price that nothing can supply (it does not grow or every
            // deposit is empty, nobody sells it, no building it could put
            // up makes it): the wish is dropped, and that resource set
            // aside, rather than waited on for ever.
            for (std::int16_t r = 0; r < P.NombreRessources; ++r) {
                const double manque = P.Batiment_Prix(voulue, r) - perso().Definir_Ressources(r);
                // The collect step buys the whole price, and must pay it.
                if (manque > 0.0 && !Recoltable(r) && !Fournisseur(i, r, P.Batiment_Prix(voulue, r)) &&
                    !Producteur_Accessible(i, r)) {
                    Ecarter_Ressource(i, r);
                    RessourceVoulue[k] = -1;
                    voulue = maison().Visible() ? maison().TypeBatiment : std::int16_t{-1};
                    return true;
                }
            }
            // The last lacking resource ends up pending. The wanted type is
            // read again at every resource: a collect step may want another
            // house (the one that makes what cannot be harvested), and the
            // resources after it are then those of that house.
            for (std::int16_t r = 0; r < P.NombreRessources; ++r) {
                if (voulue < 0 || voulue >= P.NombreTypeBatiments) break;
                if (P.Batiment_Prix(voulue, r) > perso().Definir_Ressources(r))
                    Collecter_Etape(i, r, P.Batiment_Prix(voulue, r));
            }
        }
        return true;
    }

    const std::int32_t p = P.Batiment_RessourceFabrique(maison().TypeBatiment);
    const std::int16_t m = P.Batiment_TypeMatierePremiere(maison().TypeBatiment, Main.Aleatoire);
    if (maison().Visible() && p >= 0 && perso().Definir_Ressources(p) < perso().Definir_MaxRessources(p) && m != -1 &&
        Recoltable(m)) {
        if (perso().Definir_Ressources(m) < 1.0) Collecter_Ressource(i, m);
        else Envoyer_Maison(i);  // it works its raw material at home
        return true;
    }
    return false;
}

bool ModIA::Phase_Ressource_Voulue(std::int32_t i) {
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    const std::int16_t r = RessourceVoulue[k];
    if (r < 0) return false;
    if (r >= P.NombreRessources) {
        RessourceVoulue[k] = -1;
        return false;
    }
    // A full load meets the goal: more than it can carry was wanted for
    // ever, at a deposit where a full bag harvests nothing.
    if (perso().Definir_Ressources(r) >= std::min<double>(QuantiteVoulue[k], perso().Definir_MaxRessources(r))) {
        RessourceVoulue[k] = -1;
        return true;
    }
    if (Recoltable(r)) {
        Collecter_Ressource(i, r);
        return true;
    }
    const Actions::Genre action = perso().Action;
    const std::int16_t type = IndiceDans(i, Main.Maisons.size()) ? Main.Maisons[k].TypeBatiment : -1;
    const bool typeConnu = type >= 0 && type < P.NombreTypeBatiments;
    // The house's raw material, read (a workshop's is drawn) only where it
    // is needed.
    auto matiere_premiere = [&]() -> std::int16_t {
        const std::int16_t m = typeConnu ? P.Batiment_TypeMatierePremiere(type, Main.Aleatoire) : std::int16_t{-1};
        return m >= 0 && m < P.NombreRessources ? m : std::int16_t{-1};
    };
    if (typeConnu && P.Batiment_RessourceFabrique(type) == r) {
        // Its own house makes it: fetched as a collect step fetches it.
        if (action == Actions::AllerChateau || action == Actions::RetournerChateau) return true;
        Collecter_Etape(i, r, QuantiteVoulue[k]);
        // Nothing bought and nothing ordered, the same goal left: it would
        // stand so for ever. With its raw material (or none needed) it
        // makes it in its standing house; otherwise the step is set aside.
        if (RessourceVoulue[k] == r && perso().Inactif() && !perso().DansMaisonCible && !perso().DansChateau &&
            !perso().DansChateauCible) {
            const std::int16_t m = matiere_premiere();
            const bool matiere = m >= 0;
            if (Main.Maisons[k].Visible() && (!matiere || perso().Definir_Ressources(m) >= 1.0)) {
                if (!perso().DansMaison) Envoyer_Maison(i);
            } else {
                Ecarter_Ressource(i, r);
                RessourceVoulue[k] = -1;
            }
        }
        return true;
    }
    // Its errand for it (a shop of its side, or the castle, where the
    // collect step sent it) completes: called home on the way, it was sent
    // out again at the next step, and back, for ever.
    if (action == Actions::Entrer || action == Actions::AllerChateau || action == Actions::RetournerChateau)
        return true;
    if (perso().DansMaisonCible || perso().DansChateau || perso().DansChateauCible) {
        Collecter_Etape(i, r, QuantiteVoulue[k]);
        return true;
    }
    if (!perso().DansMaison) {
        Envoyer_Maison(i);
        return true;
    }
    if (const std::int16_t m = matiere_premiere(); m >= 0 && perso().Definir_Ressources(m) < 1.0) {
        Collecter_Etape(i, m, P.PersosMaxRessources);
        return true;
    }
    // At home with nothing more to do for it: the goal is dropped, and the
    // step that asked for it asks again (it buys or makes it), rather than
    // stand there for ever.
    RessourceVoulue[k] = -1;
    return true;
}

bool ModIA::Phase_Objet_Voulu(std::int32_t i) {
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    const std::int16_t o = ObjetVoulu[k];
    if (o < 0) return false;
    if (o >= P.NombreTypesObjets) {
        ObjetVoulu[k] = -1;
        return false;
    }
    if (perso().Action == Actions::Fabriquer) return true;
    if (perso().Objet_NombreType(o) >= QuantiteVoulue[k]) {
        // The goal is met: left pending, it would hold the character here
        // for ever.
        ObjetVoulu[k] = -1;
        return true;
    }
    const double q = QuantiteVoulue[k];
    if (!IndiceDans(i, Main.Maisons.size()) || !Main.Maisons[k].Visible()) {
        Obtenir_Objet_Etape(i, o, q);
        return true;
    }
    if (!perso().DansMaison) {
        Obtenir_Objet_Etape(i, o, q);
        if (perso().Inactif()) Envoyer_Maison(i);
        return true;
    }
    ClsJeuBatiment& H = Main.Maisons[k];
    // Another workshop's item is as foreign to its house as to any other:
    // waiting at home for its own workshop to make it, it waited for ever.
    bool fait = false;
    for (std::int16_t s = 0; H.Fabrique && s < P.Batiment_NombreObjetsFabriques(H.TypeBatiment); ++s)
        fait = fait || P.Batiment_ObjetFabrique(H.TypeBatiment, s) == o;
    if (fait) {
        for (std::int16_t s = 0; s < P.Batiment_NombreObjetsFabriques(H.TypeBatiment); ++s) {
            if (P.Batiment_ObjetFabrique(H.TypeBatiment, s) != o) continue;
            if (H.Stock_Objets(s) < 1.0) {
                if (perso().PeutConstruire_Objet(s, H, P)) perso().Creer_Objet(s, H, P);
                else if (H.Definir_Stock() > H.MaxStock - 1.0) Faire_Place_Atelier(i, s);
                else Obtenir_Objet_Etape(i, o, q);
            } else if (perso().Inventaire_Plein()) {
                Faire_Place(i, o);
            } else {
                perso().Objet_Ramasser_Maison(s, H, P, Main.Commentaires);
                ObjetVoulu[k] = -1;
            }
        }
    } else if (Prendre_Maison(i)) {
        // Not a workshop that makes it: the house makes way for one. A
        // workshop that makes other things is no better: waiting in it for
        // the item, its owner waited for ever.
        Echanges::Demolir(Main.Maisons[k], perso(), P);
        TypeMaisonVoulue[k] = -1;
    }
    return true;
}

void ModIA::Parcourir_Etapes(std::int32_t i) {
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    const std::int32_t e = perso().Equipe;
    if (!IndiceDans(e, Main.Fiefs.size())) return;
    const std::int16_t indice = perso().IndiceIA;
    if (!IndiceDans(indice, IA2.AIs.size())) return;
    // Nothing a step does reloads the script library: the reference holds.
    const ClsJeuIA2& script = IA2.AIs[static_cast<std::size_t>(indice)];
    AgeCourant = Main.Fiefs[static_cast<std::size_t>(e)].Epoque;

    const std::int32_t n = script.Definir_NombreEtapes(AgeCourant);
    for (std::int32_t etape = 0; etape < n; ++etape) {
        const GenreEtape c = script.Definir_Categorie(AgeCourant, etape);
        const std::int16_t v = script.Definir_Valeur(AgeCourant, etape);
        const double q = script.Definir_Quantite(AgeCourant, etape);
        switch (c) {
        case GenreEtape::Ressource:
            if (v < 0 || v >= P.NombreRessources || perso().Definir_Ressources(v) >= q || Ressource_Ecartee(i, v))
                continue;
            Collecter_Etape(i, v, q);
            // Found to have nothing to supply it: the walk goes on.
            if (Ressource_Ecartee(i, v)) continue;
            return;
        case GenreEtape::Batiment:
            if (v < 0 || v >= P.NombreTypeBatiments || TypeMaisonVoulue[k] == v || Maison_Ecartee(i, v)) continue;
            Construire_Etape(i, v);
            return;
        case GenreEtape::Objet:
            if (v < 0 || v >= P.NombreTypesObjets || perso().Objet_NombreType(v) >= q) continue;
            // Not to be had now and not to be made (no workshop type makes
            // it, or its workshop's price is set aside): the step would
            // give no order and end the walk at every turn, the steps after
            // it never reached.
            if (!Objet_A_Portee(i, v, q) &&
                (Atelier_Fabriquant(v) < 0 || Maison_Ecartee(i, Atelier_Fabriquant(v)) || Ingredient_Ecarte(i, v)))
                continue;
            // Nor when its era's building step fixes its trade and its own
            // house does not make the item: made the item's artisan, it
            // would pull its house down for that workshop, the building
            // step would put it back, and so on for ever. It buys the item
            // when a workshop of its side has it in stock.
            if (!Objet_A_Portee(i, v, q) && script.Definir_BatimentDefini(AgeCourant) && !Fait_Chez_Lui(i, v)) continue;
            Obtenir_Objet_Etape(i, v, q);
            // Found to cost what nothing supplies: the walk goes on.
            if (ObjetVoulu[k] != v && Ingredient_Ecarte(i, v)) continue;
            return;
        case GenreEtape::Travailler: Etape_Travailler(i, script.Definir_BatimentDefini(AgeCourant)); return;
        case GenreEtape::Patrouiller:
            for (int r = 0; r < 3; ++r) Patrouiller(i);
            return;
        case GenreEtape::AttaquerEnnemi:
        case GenreEtape::AttaquerDonjon: Etape_Attaquer(i, c == GenreEtape::AttaquerDonjon); return;
        case GenreEtape::ChangerMode:
            if (v == ClsJeuIA2::ModePacifiste) perso().IA_Pacifique = true;
            else if (v == ClsJeuIA2::ModeCombatif) perso().IA_Pacifique = false;
            continue;
        case GenreEtape::GagnerArgent: {
            if (v < 0 || v >= P.NombreTypeBatiments || perso().Definir_Argent() >= q) continue;
            const bool maison =
                IndiceDans(i, Main.Maisons.size()) && Main.Maisons[k].Visible() && Main.Maisons[k].TypeBatiment == v;
            if (maison) {
                Chercher_Matiere_Premiere(i);
                if (Chateau_Debout(e)) Gestion_Travail(i);
                else Patrouiller(i);
            } else if (Maison_Ecartee(i, v)) {
                continue;
            } else {
                Construire_Etape(i, v);
            }
            return;
        }
        }
        // A number no kind bears is passed over, as the file would.
    }
}

void ModIA::Etape_Travailler(std::int32_t i, bool BatimentDefini) {
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    const std::int32_t e = Main.Persos[k].Equipe;
    const bool debout = IndiceDans(i, Main.Maisons.size()) && Main.Maisons[k].Visible();
    if (!debout) {
        TypeMaisonVoulue[k] = Choisir_Batiment(i, e, -1);
        return;
    }
    if (!Chateau_Debout(e)) {
        Patrouiller(i);
        return;
    }
    if (!BatimentDefini) {
        // No building step in this era: the character climbs to a building
        // of the next level when the era allows it.
        const std::int16_t actuel = Main.Maisons[k].TypeBatiment;
        const std::int16_t t = Choisir_Batiment(i, e, P.Batiment_Niveau(actuel) + 1);
        TypeMaisonVoulue[k] = t;
        if (t != -1) {
            // A type whose price nothing supplies is as out of reach as
            // one of a later era: it works where it is meanwhile.
            if (!(P.Batiment_NoEpoque(t) - 1 > Main.Fiefs[static_cast<std::size_t>(e)].Epoque) && !Maison_Ecartee(i, t))
                return;
            TypeMaisonVoulue[k] = actuel;  // not in this era yet
        }
    }
    Chercher_Matiere_Premiere(i);
    Gestion_Travail(i);
}

void ModIA::Etape_Attaquer(std::int32_t i, bool Chateau) {
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    if (VictoirePremierJoueur) {
        Patrouiller(i);
        return;
    }
    // Only rested: the attack value is back to its maximum.
    if (perso().Definir_Attaque() != perso().Definir_MaxAttaque() || perso().EnCombat()) return;
    // Its creatures join its own attack.
    auto entrainer = [&] {
        if (perso().NombreInvocations > 0)
            ModDialogue::Ordre_Attaquer_Groupe(Main, i, ModDialogue::CibleActuelle, -1, false, false);
    };
    if (Chateau) {
        Attaquer_Chateau_Proche(i, false);
        entrainer();
        if (!perso().EnCombat()) {
            Attaquer_Perso_Proche(i, false);
            entrainer();
        }
    } else {
        Attaquer_Perso_Proche(i, false);
        entrainer();
    }
    if (!perso().EnCombat()) Patrouiller(i);
}

void ModIA::Collecter_Etape(std::int32_t i, std::int16_t Ressource, double Quantite) {
    if (!PersoValide(i)) return;
    const ClsJeuParam& P = Main.Parametres;
    if (Ressource < 0 || Ressource >= P.NombreRessources) return;
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    const std::int16_t q16 = Sature16(Quantite);

    if (Recoltable(Ressource)) {
        Collecter_Ressource(i, Ressource);
        RessourceVoulue[k] = Ressource;
        QuantiteVoulue[k] = q16;
        return;
    }
    // It buys the step's whole quantity, and must have the price of it.
    if (!(perso().Definir_Argent() >= P.Ressources_PrixVente(Ressource) * Quantite)) {
        Produire_Etape(i, Ressource, Quantite);
        return;
    }
    const std::int32_t e = perso().Equipe;
    const bool fief = IndiceDans(e, Main.Fiefs.size());
    if (!perso().DansMaisonCible && !perso().DansChateau && !perso().DansChateauCible) {
        if (perso().Action == Actions::RetournerChateau || perso().Action == Actions::Entrer)
            return;  // already on its way
        RessourceVoulue[k] = Ressource;
        QuantiteVoulue[k] = q16;
        std::int32_t trouve = -1;
        if (Chercher_Maison_Ravitaillement(perso(), i, Ressource, 0, 0, trouve)) {
            Envoyer_Batiment(i, trouve);
        } else if (fief && Main.Fiefs[static_cast<std::size_t>(e)].Definir_Ressources(Ressource) >= Quantite &&
                   Chateau_Debout(e)) {
            Envoyer_Chateau(i);
        } else {
            Produire_Etape(i, Ressource, Quantite);
        }
        return;
    }
    if (perso().DansMaisonCible) {
        const std::int32_t c = perso().CibleMaison;
        ClsJeuBatiment* h = IndiceDans(c, Main.Maisons.size()) ? &Main.Maisons[static_cast<std::size_t>(c)] : nullptr;
        // Only a shop of that very resource sells it the goal: the
        // character may still stand in the building of an earlier errand,
        // and buying that shop's goods ends nothing, so it would buy them up
        // to its load turn after turn and never come out.
        if (h != nullptr && h->Magasin && h->Definir_Stock() >= 1.0 &&
            P.Batiment_RessourceFabrique(h->TypeBatiment) == Ressource) {
            Echanges::Acheter(*h, Quantite, perso(), P, false);
            RessourceVoulue[k] = -1;
        } else {
            perso().DansMaisonCible = false;
            Collecter_Etape(i, Ressource, Quantite);
        }
        return;
    }
    // In a castle.
    if (fief && Main.Fiefs[static_cast<std::size_t>(e)].Definir_Ressources(Ressource) >= Quantite) {
        Echanges::Acheter(Main.Fiefs[static_cast<std::size_t>(e)], Ressource, Quantite, perso(), P, false);
        RessourceVoulue[k] = -1;
    } else {
        Produire_Etape(i, Ressource, Quantite);
    }
}

void ModIA::Produire_Etape(std::int32_t i, std::int16_t Ressource, double Quantite) {
    if (!PersoValide(i)) return;
    const ClsJeuParam& P = Main.Parametres;
    if (Ressource < 0 || Ressource >= P.NombreRessources) return;
    const auto k = static_cast<std::size_t>(i);
    const ClsJeuPerso& p = Main.Persos[k];
    // Down the chain of raw materials to the first one carried in
    // quantity; a chain longer than the resources table is a cycle.
    std::int32_t x = Ressource;
    for (std::int32_t n = 0; n < P.NombreRessources; ++n) {
        const std::int32_t m = P.Ressources_TypeMatierePremiere(x);
        if (m < 0 || m >= P.NombreRessources || !(p.Definir_Ressources(m) < Quantite)) break;
        x = m;
    }
    if (Recoltable(static_cast<std::int16_t>(x))) {
        Collecter_Ressource(i, static_cast<std::int16_t>(x));
    } else {
        const std::int16_t type = Batiment_Produisant(x);
        if (type < 0 || Maison_Ecartee(i, type) || !Producteur_Accessible(i, x)) {
            // Nothing makes it, or what makes it cannot be built (its price
            // set aside, or asking for the very thing it would make): no
            // goal that could never be met; what asked for it is set aside.
            RessourceVoulue[k] = -1;
            Ecarter_Ressource(i, Ressource);
            return;
        }
        TypeMaisonVoulue[k] = type;
    }
    RessourceVoulue[k] = static_cast<std::int16_t>(x);
    QuantiteVoulue[k] = Sature16(Quantite);
}

void ModIA::Obtenir_Objet_Etape(std::int32_t i, std::int16_t Objet, double Quantite) {
    if (!PersoValide(i)) return;
    const ClsJeuParam& P = Main.Parametres;
    if (Objet < 0 || Objet >= P.NombreTypesObjets) return;
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    if (perso().Action == Actions::Entrer) return;
    // Bought, taken or made, the item needs a free slot: with a full pack it
    // was found on its own shelf at every turn and never taken, for ever.
    if (perso().Inventaire_Plein()) {
        Faire_Place(i, Objet);
        return;
    }

    if (perso().Definir_Argent() >= P.Objet_PrixVente(Objet)) {
        // The first standing workshop of its side with enough of the item.
        // A ruin keeps its stock but takes no visitor: sending the character
        // there would leave it idle at every turn, its item never made.
        const std::size_t n = std::min(Main.Maisons.size(), Main.Persos.size());
        for (std::size_t h = 0; h < n; ++h) {
            ClsJeuBatiment& atelier = Main.Maisons[h];
            if (!atelier.Fabrique || !atelier.Visible() || Main.Persos[h].Camp != perso().Camp) continue;
            for (std::int16_t s = 0; s < P.Batiment_NombreObjetsFabriques(atelier.TypeBatiment); ++s) {
                if (P.Batiment_ObjetFabrique(atelier.TypeBatiment, s) != Objet || atelier.Stock_Objets(s) < Quantite)
                    continue;
                const auto hk = static_cast<std::int32_t>(h);
                if (hk == i && perso().DansMaison) {
                    perso().Objet_Ramasser_Maison(s, atelier, P, Main.Commentaires);
                    ObjetVoulu[k] = -1;
                } else if (perso().DansMaisonCible && perso().CibleMaison == hk) {
                    perso().Objet_Acheter_Maison(s, atelier, P, Main.Commentaires);
                    ObjetVoulu[k] = -1;
                } else {
                    Envoyer_Batiment(i, hk);
                }
                return;
            }
        }
    }
    if (IndiceDans(i, Main.Maisons.size())) {
        ClsJeuBatiment& H = Main.Maisons[k];
        if (H.Fabrique && H.Visible() && H.Definir_Stock() > 0.0) {
            for (std::int16_t s = 0; s < P.Batiment_NombreObjetsFabriques(H.TypeBatiment); ++s) {
                if (H.Stock_Objets(s) > 0.0 && P.Batiment_ObjetFabrique(H.TypeBatiment, s) == Objet) {
                    // At home it takes it off its own shelf, whatever its
                    // purse: too poor to buy it, it was sent home again and
                    // again, standing there for ever.
                    if (perso().DansMaison) {
                        perso().Objet_Ramasser_Maison(s, H, P, Main.Commentaires);
                        ObjetVoulu[k] = -1;
                    } else {
                        Envoyer_Maison(i);
                    }
                    return;
                }
            }
        }
    }
    // To make it: the workshop type that makes it, and what it costs.
    const std::int16_t atelier = Atelier_Fabriquant(Objet);
    // Nothing makes it, or the workshop's price has nothing to supply it:
    // no goal that could never be met. Left pending, the item would want
    // the workshop again at every turn, and the house phase drop it again.
    if (atelier < 0 || Maison_Ecartee(i, atelier)) {
        if (ObjetVoulu[k] == Objet) ObjetVoulu[k] = -1;
        return;
    }
    ObjetVoulu[k] = Objet;
    QuantiteVoulue[k] = Sature16(Quantite);
    for (std::int16_t r = 0; r < P.NombreRessources; ++r) {
        const double cout = P.Objet_PrixRessources(Objet, r);
        if (cout > perso().Definir_Ressources(r)) Collecter_Etape(i, r, cout);
    }
    // A resource it costs has nothing to supply it (no deposit, no seller,
    // no purse, nothing that makes it): its collect step set it aside.
    // Left pending, the item held the character at home for ever, turn
    // after turn, its script never reached again.
    if (Ingredient_Ecarte(i, Objet)) {
        ObjetVoulu[k] = -1;
        return;
    }
    TypeMaisonVoulue[k] = atelier;
}

// At its castle, a character with a full pack sells one of the items it
// carries most of, other than the one it wants; elsewhere it goes there.
void ModIA::Faire_Place(std::int32_t i, std::int16_t Garde) {
    const auto k = static_cast<std::size_t>(i);
    ClsJeuPerso& p = Main.Persos[k];
    if (!(p.DansChateau || p.DansChateauCible) || !IndiceDans(p.Equipe, Main.Fiefs.size())) {
        if (Chateau_Debout(p.Equipe)) Envoyer_Chateau(i);
        return;
    }
    const ClsJeuParam& P = Main.Parametres;
    std::int16_t vendu = -1;
    for (std::int16_t s = 0; s < p.Nombre_Objets_Inventaire(); ++s) {
        const std::int16_t o = p.Objet_Inventaire_Type(s);
        if (!p.Objet_Inventaire_Actif(s) || o == Garde || o < 0 || o >= P.NombreTypesObjets || P.Objet_Inseparable(o))
            continue;
        if (vendu < 0 || p.Objet_NombreType(o) > p.Objet_NombreType(p.Objet_Inventaire_Type(vendu))) vendu = s;
    }
    if (vendu >= 0) p.Objet_Vendre_Chateau(vendu, Main.Fiefs[static_cast<std::size_t>(p.Equipe)], P, true);
}

// Shelves full of other items leave no room to make the wanted one: its
// owner takes down one of what it has most of, to sell at its castle. It
// waited at home for room that no one but a passer-by would ever make.
void ModIA::Faire_Place_Atelier(std::int32_t i, std::int16_t Voulu) {
    const auto k = static_cast<std::size_t>(i);
    ClsJeuPerso& p = Main.Persos[k];
    ClsJeuBatiment& H = Main.Maisons[k];
    const ClsJeuParam& P = Main.Parametres;
    const std::int16_t o = P.Batiment_ObjetFabrique(H.TypeBatiment, Voulu);
    if (p.Inventaire_Plein()) {
        Faire_Place(i, o);
        return;
    }
    std::int16_t plein = -1;
    for (std::int16_t s = 0; s < P.Batiment_NombreObjetsFabriques(H.TypeBatiment); ++s)
        if (s != Voulu && H.Stock_Objets(s) >= 1.0 && (plein < 0 || H.Stock_Objets(s) > H.Stock_Objets(plein)))
            plein = s;
    if (plein >= 0) p.Objet_Ramasser_Maison(plein, H, P, Main.Commentaires);
}

void ModIA::Construire_Etape(std::int32_t i, std::int16_t TypeBatiment) {
    if (!PersoValide(i)) return;
    const ClsJeuParam& P = Main.Parametres;
    if (TypeBatiment < 0 || TypeBatiment >= P.NombreTypeBatiments) return;
    const auto k = static_cast<std::size_t>(i);
    auto perso = [&]() -> ClsJeuPerso& { return Main.Persos[k]; };
    const std::int32_t e = perso().Equipe;
    const double epoque = IndiceDans(e, Main.Fiefs.size()) ? Main.Fiefs[static_cast<std::size_t>(e)].Epoque : 0;
    RessourceVoulue[k] = -1;

    // Stock up on what the new building will consume.
    auto jusqu_au_plein = [&](std::int32_t m) {
        if (m < 0 || m >= P.NombreRessources) return;
        const double plein = perso().Definir_MaxRessources(m);
        if (perso().Definir_Ressources(m) < plein) Produire_Etape(i, static_cast<std::int16_t>(m), plein);
    };
    if (P.Batiment_Fabrique(TypeBatiment)) {
        for (std::int16_t r = 0; r < P.NombreRessources; ++r) {
            if (P.Ressources_Epoque(r) > epoque) continue;
            for (std::int32_t s = 0; s < P.Batiment_NombreObjetsFabriques(TypeBatiment); ++s) {
                const double cout = P.Objet_PrixRessources(P.Batiment_ObjetFabrique(TypeBatiment, s), r);
                if (cout > 0 && perso().Definir_Ressources(r) < cout) {
                    Produire_Etape(i, r, P.PersosMaxRessources);
                    break;
                }
            }
        }
    } else if (P.Batiment_Service(TypeBatiment) > 0) {
        jusqu_au_plein(static_cast<std::int32_t>(Val(P.Service_MatierePremiere(P.Batiment_Service(TypeBatiment)))));
    } else {
        const std::int32_t produit = P.Batiment_RessourceFabrique(TypeBatiment);
        if (produit >= 0) jusqu_au_plein(P.Ressources_TypeMatierePremiere(produit));
    }
    if (RessourceVoulue[k] == -1) TypeMaisonVoulue[k] = TypeBatiment;
}

std::int16_t ModIA::Atelier_Fabriquant(std::int16_t Objet) const {
    const ClsJeuParam& P = Main.Parametres;
    for (std::int16_t t = 0; t < P.NombreTypeBatiments; ++t) {
        if (!P.Batiment_Fabrique(t)) continue;
        for (std::int32_t s = 0; s < P.Batiment_NombreObjetsFabriques(t); ++s)
            if (P.Batiment_ObjetFabrique(t, s) == Objet) return t;
    }
    return -1;
}

bool ModIA::Fait_Chez_Lui(std::int32_t i, std::int16_t Objet) const {
    const ClsJeuParam& P = Main.Parametres;
    if (!IndiceDans(i, Main.Maisons.size())) return false;
    const ClsJeuBatiment& H = Main.Maisons[static_cast<std::size_t>(i)];
    if (!H.Visible() || !H.Fabrique) return false;
    for (std::int16_t s = 0; s < P.Batiment_NombreObjetsFabriques(H.TypeBatiment); ++s)
        if (P.Batiment_ObjetFabrique(H.TypeBatiment, s) == Objet) return true;
    return false;
}

bool ModIA::Objet_A_Portee(std::int32_t i, std::int16_t Objet, double Quantite) const {
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    const ClsJeuPerso& p = Main.Persos[k];
    auto fait = [&](const ClsJeuBatiment& atelier, std::int16_t s) {
        return P.Batiment_ObjetFabrique(atelier.TypeBatiment, s) == Objet;
    };
    // A standing workshop of its side holds enough of it, and it has the
    // price.
    if (p.Definir_Argent() >= P.Objet_PrixVente(Objet)) {
        const std::size_t n = std::min(Main.Maisons.size(), Main.Persos.size());
        for (std::size_t h = 0; h < n; ++h) {
            const ClsJeuBatiment& atelier = Main.Maisons[h];
            if (!atelier.Fabrique || !atelier.Visible() || Main.Persos[h].Camp != p.Camp) continue;
            for (std::int16_t s = 0; s < P.Batiment_NombreObjetsFabriques(atelier.TypeBatiment); ++s)
                if (fait(atelier, s) && atelier.Stock_Objets(s) >= Quantite) return true;
        }
    }
    // Its own workshop holds some.
    if (k < Main.Maisons.size()) {
        const ClsJeuBatiment& H = Main.Maisons[k];
        if (H.Fabrique && H.Visible() && H.Definir_Stock() > 0.0)
            for (std::int16_t s = 0; s < P.Batiment_NombreObjetsFabriques(H.TypeBatiment); ++s)
                if (fait(H, s) && H.Stock_Objets(s) > 0.0) return true;
    }
    return false;
}

bool ModIA::Stock_A_Prendre(const ClsJeuPerso& p, const ClsJeuBatiment& H) const {
    const ClsJeuParam& P = Main.Parametres;
    if (H.Magasin) {
        const std::int32_t r = P.Batiment_RessourceFabrique(H.TypeBatiment);
        if (r < 0 || r >= P.NombreRessources) return false;
        // A whole unit of stock and of room at least: it is not sent home
        // for a crumb.
        return Entier(std::min(H.Definir_Stock(), p.Definir_MaxRessources(r) - p.Definir_Ressources(r))) >= 1.0;
    }
    if (H.Fabrique && !p.Inventaire_Plein())
        for (std::int16_t s = 0; s < P.Batiment_NombreObjetsFabriques(H.TypeBatiment); ++s)
            if (H.Stock_Objets(s) >= 1.0) return true;
    return false;
}

bool ModIA::Prendre_Maison(std::int32_t i) {
    if (!PersoValide(i) || !IndiceDans(i, Main.Maisons.size())) return true;
    const ClsJeuParam& P = Main.Parametres;
    const auto k = static_cast<std::size_t>(i);
    ClsJeuPerso& p = Main.Persos[k];
    ClsJeuBatiment& H = Main.Maisons[k];
    if (!H.Visible()) return true;
    if (!(H.Argent > 0.0 || (H.Definir_Stock() > 0.0 && H.Service == 0))) return true;
    // Goods it has no room for, or that no one takes out of such a house,
    // stay there: sent home for them, it would come out as laden as it went
    // in, and be sent back at every turn, its new house never begun.
    if (!(H.Argent > 0.0) && !Stock_A_Prendre(p, H)) return true;
    if (!p.DansMaison) {
        Envoyer_Maison(i);
        return false;
    }
    Echanges::Transfert_Argent_Prendre(H, 0.0, p, true);
    if (H.Magasin) {
        Echanges::Transfert_Stock_Prendre(H, 0.0, p, P, true);
    } else if (H.Fabrique) {
        for (std::int16_t s = 0; s < P.Batiment_NombreObjetsFabriques(H.TypeBatiment); ++s) {
            // One unit at a time; a stock that does not go down ends it.
            while (H.Stock_Objets(s) >= 1.0 && !p.Inventaire_Plein()) {
                const double avant = H.Stock_Objets(s);
                p.Objet_Ramasser_Maison(s, H, P, Main.Commentaires);
                if (!(H.Stock_Objets(s) < avant)) break;
            }
        }
    }
    return true;
}
