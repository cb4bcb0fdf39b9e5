// The check and the effect of every order of Ordres.h. Each Executer
// checks every index, kind, column and flag its order carries against the
// world and the character's place, as the interface does before it sends,
// since a received order may name anything; a map point needs no bound
// (a walker heads for any point, and the sums with formation places
// saturate). What fails is refused with its reason and changes nothing.
#include <algorithm>
#include <cmath>
#include <variant>

#include "ai/ModDialogue.h"
#include "characters/ClsJeuPerso.h"
#include "characters/Echanges.h"
#include "platform/ElementBorne.h"
#include "rules/ClsJeuParam.h"
#include "simulation/ModCombat.h"
#include "simulation/ModCommandes.h"
#include "simulation/Partie.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"
#include "world/ClsJeuRessources.h"
#include "world/ClsJeuTresors.h"

namespace ModCommandes {

// What an order's effect works with: the world, the ordering character
// and its index.
struct Contexte {
    // The game the effect changes: fiefs, houses, castles, deposits, treasures, characters and the
    // IA are all reached through it. Appliquer builds one Contexte per order and passes it to that
    // order's Executer.
    Partie& Main;
    // The index of the ordering character in Main.Persos. It also names the character's own house
    // (SaMaison), and a creature's Invocateur must equal it for Mene to hand the creature out.
    std::int32_t NoPerso;
    // The character at NoPerso. Appliquer resolves it before building the Contexte, so it is never
    // taken from an index that Element did not resolve.
    ClsJeuPerso& Perso;

    // The game's rules. Every count and table used to check an index below (resources, building
    // types, item rows, slots) comes from here.
    const ClsJeuParam& Regles() const { return Main.Parametres; }
    bool Vivant() const { return Perso.Vivant(); }
    // Either flag counts, so castle trade and repairs are accepted while the character is inside a
    // castle and also while it has a castle as its target.
    bool DansChateau() const { return Perso.DansChateau || Perso.DansChateauCible; }
    // The fief whose castle the character is in (its own when only on its way).
    ClsJeuFief* Fief() const { return Element(Main.Fiefs, Perso.DansChateauCible ? Perso.CibleChateau : Perso.Equipe); }
    // House i is character i's.
    ClsJeuBatiment* SaMaison() const { return Element(Main.Maisons, NoPerso); }
    // The house the character is in or visits.
    ClsJeuBatiment* MaisonCourante() const { return Element(Main.Maisons, Perso.CibleMaison); }
    // A resource index is valid from 0 to NombreRessources - 1. With 5 resources, 0 to 4 pass,
    // while 5 and -1 are refused.
    bool Ressource(std::int32_t r) const { return r >= 0 && r < Regles().NombreRessources; }
    // A creature the character leads, or the character itself.
    ClsJeuPerso* Mene(std::int32_t c) const {
        // Element yields null for an index it does not resolve, so any number taken from a
        // received order can be tested here.
        ClsJeuPerso* p = Element(Main.Persos, c);
        // Example: with NoPerso 3, character 7 passes if its Invocateur is 3 and gives null if it
        // is 2. Character 3 always passes as itself.
        return p && (c == NoPerso || p->Invocateur == NoPerso) ? p : nullptr;
    }
    // A target of a kind of ModDialogue::TypeCible that exists.
    bool Cible(std::int32_t type, std::int32_t i) const {
        // Each kind is checked against its own table. The same number can name a character and
        // still be refused as a house.
        if (type == ModDialogue::CiblePerso) return Element(Main.Persos, i) != nullptr;
        if (type == ModDialogue::CibleMaison) return Element(Main.Maisons, i) != nullptr;
        if (type == ModDialogue::CibleChateau) return Element(Main.Chateaux, i) != nullptr;
        // Any other kind gives false, CibleActuelle included. Charger therefore tests for -1
        // before it calls this.
        return false;
    }
};

namespace {

// This range test relies on the three target kinds being consecutive, from CiblePerso through
// CibleMaison to CibleChateau.
bool Type_Cible(std::int32_t t) { return t >= ModDialogue::CiblePerso && t <= ModDialogue::CibleChateau; }
// The target kind of a building kind.
std::int32_t Cible_Batiment(std::int32_t b) {
    // Every building kind other than BatimentMaison maps to a castle. Callers run Batiment_Valide
    // first, so only the two known kinds reach this.
    return b == BatimentMaison ? ModDialogue::CibleMaison : ModDialogue::CibleChateau;
}
// How much a column moves: one unit, five, or everything (0 with the
// "everything" flag).
double Quantite(std::int32_t c) { return c == ColonneUn ? 1.0 : c == ColonneCinq ? 5.0 : 0.0; }
// This flag goes with the 0 that Quantite gives for ColonneTout, so the exchange moves everything
// instead of nothing.
bool Colonne_Tout(std::int32_t c) { return c == ColonneTout; }

// The item rows of a house type.
bool Rangee_Valide(const Contexte& c, const ClsJeuBatiment& b, std::int32_t k) {
    // The row count is looked up by the house's type. With 4 made items, rows 0 to 3 pass and row
    // 4 is refused as CibleInconnue.
    return k >= 0 && k < c.Regles().Batiment_NombreObjetsFabriques(b.TypeBatiment);
}

// Worn slots an item goes to when there are two of its kind.
constexpr std::int16_t EmplacementSecondeMain = 1;
// Raccourci empties this slot before it equips a second ring, as it does with
// EmplacementSecondeMain for a second one-handed item.
constexpr std::int16_t EmplacementBague = 6;

// A house that makes items, the character in it (Propre: its own, else
// visiting).
Refus Maison_Objets(const Contexte& c, std::int32_t rangee, bool Propre, ClsJeuBatiment*& b) {
    // b is set before any check, even when the result is a refusal. Callers must use it only after
    // Refus::Aucun.
    b = c.MaisonCourante();
    // The type check comes before the row check because Rangee_Valide needs a house that exists.
    if (!b || !c.Regles().Batiment_Fabrique(b->TypeBatiment)) return Refus::Impossible;
    if (!Rangee_Valide(c, *b, rangee)) return Refus::CibleInconnue;
    // The own house needs DansMaison. Visiting needs DansMaisonCible without DansMaison, so a
    // character standing in its own house cannot buy from it.
    if (Propre ? !c.Perso.DansMaison : (c.Perso.DansMaison || !c.Perso.DansMaisonCible)) return Refus::Impossible;
    return Refus::Aucun;
}

}  // namespace

Refus AllerA::Executer(Contexte& c) const {
    // Always accepted. The point is not bounded, and the character's life is not checked here.
    c.Perso.Aller_A(X, Y);
    return Refus::Aucun;
}

Refus AllerRessource::Executer(Contexte& c) const {
    ClsJeuRessources* r = Element(c.Main.Ressources, NoRessource);
    // An unknown deposit is refused before the character moves at all.
    if (!r) return Refus::CibleInconnue;
    // The character walks to the middle of one deposit picture.
    c.Perso.Aller_Ressource(*r, NoRessource, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur);
    return Refus::Aucun;
}

Refus RentrerChateau::Executer(Contexte& c) const {
    ClsJeuBatiment* chateau = Element(c.Main.Chateaux, NoChateau);
    // The castle index is checked against Main.Chateaux before Rentrer_Chateau is given the
    // castle.
    if (!chateau) return Refus::CibleInconnue;
    c.Perso.Rentrer_Chateau(*chateau);
    return Refus::Aucun;
}

Refus ConstruireMaison::Executer(Contexte& c) const {
    ClsJeuBatiment* m = c.SaMaison();
    // The type is range-checked before PeutConstruire_Maison reads the rules with it. An unknown
    // type therefore reports CibleInconnue rather than Prix.
    if (!m || Type < 0 || Type >= c.Regles().NombreTypeBatiments) return Refus::CibleInconnue;
    if (!c.Perso.PeutConstruire_Maison(Type, c.Regles())) return Refus::Prix;
    // The house is created at X, Y in the character's own house slot, and the character then heads
    // into it.
    Echanges::Creer(*m, X, Y, Type, c.Perso, c.Main.Parametres);
    c.Perso.Rentrer_Maison(*m);
    return Refus::Aucun;
}

Refus RentrerMaison::Executer(Contexte& c) const {
    ClsJeuBatiment* m = Element(c.Main.Maisons, NoMaison);
    if (!m) return Refus::CibleInconnue;
    // A house not built, or pulled down, has no door to walk to.
    if (!m->Visible()) return Refus::SansMaison;
    // Only a visible house gets this far.
    c.Perso.Rentrer_Maison(*m);
    return Refus::Aucun;
}

Refus Manger::Executer(Contexte& c) const {
    if (!c.Ressource(Ressource)) return Refus::CibleInconnue;
    // The resource is checked before life, so a bad index is reported as CibleInconnue even for a
    // dead character.
    if (!c.Vivant()) return Refus::Impossible;
    c.Perso.Manger_Ressources(static_cast<std::int16_t>(Ressource), c.Regles());
    return Refus::Aucun;
}

Refus Vendre::Executer(Contexte& c) const {
    if (!c.Ressource(Ressource)) return Refus::CibleInconnue;
    // The column is validated before the fief is looked up, so that Quantite and Colonne_Tout only
    // ever see a known column.
    if (!Colonne_Valide(Colonne)) return Refus::NombreInvalide;
    // This fief is the targeted castle's when DansChateauCible is set, and the team's own
    // otherwise.
    ClsJeuFief* f = c.Fief();
    if (!c.Vivant() || !c.DansChateau() || !f) return Refus::Impossible;
    // ColonneUn sells 1 unit and ColonneCinq sells 5. ColonneTout passes 0 with the everything
    // flag.
    Echanges::Vendre(*f, Ressource, Quantite(Colonne), c.Perso, c.Regles(), Colonne_Tout(Colonne));
    return Refus::Aucun;
}

// The quantities come from the state at the replay, not from the click.
Refus VendreTout::Executer(Contexte& c) const {
    // Quoi must lie between Garder20 and Tout. Garder20 and Inutiles have their own branches;
    // every other value sells everything.
    if (Quoi < Garder20 || Quoi > Tout) return Refus::NombreInvalide;
    ClsJeuFief* f = c.Fief();
    if (!c.Vivant() || !c.DansChateau() || !f) return Refus::Impossible;
    const ClsJeuParam& P = c.Regles();
    for (std::int32_t r = 0; r < P.NombreRessources; ++r) {
        // Holdings are read again for each resource at the replay, so every machine sells the same
        // amounts.
        const double tenu = c.Perso.Definir_Ressources(r);
        if (Quoi == Garder20) {
            // Example: holding 35 sells 15 and keeps 20. Holding 20 or less sells none of that
            // resource.
            if (tenu > 20) Echanges::Vendre(*f, r, tenu - 20, c.Perso, P, false);
        } else if (Quoi == Inutiles) {
            // Only resources that are neither edible, needed to build nor needed to attack are
            // sold, and each of them is sold in full.
            if (!P.Ressources_Mangeable(r) && !P.Ressources_NecessairePourConstruire(r) &&
                !P.Ressources_NecessairePourAttaquer(r))
                Echanges::Vendre(*f, r, 0, c.Perso, P, true);
        } else {
            // Every resource is sold with the everything flag, whatever is held.
            Echanges::Vendre(*f, r, 0, c.Perso, P, true);
        }
    }
    return Refus::Aucun;
}

Refus AcheterChateau::Executer(Contexte& c) const {
    if (!c.Ressource(Ressource)) return Refus::CibleInconnue;
    // The same checks and order as Vendre, with the fief buying instead of selling.
    if (!Colonne_Valide(Colonne)) return Refus::NombreInvalide;
    ClsJeuFief* f = c.Fief();
    if (!c.Vivant() || !c.DansChateau() || !f) return Refus::Impossible;
    Echanges::Acheter(*f, Ressource, Quantite(Colonne), c.Perso, c.Regles(), Colonne_Tout(Colonne));
    return Refus::Aucun;
}

Refus Restaurer::Executer(Contexte& c) const {
    if (!Colonne_Valide(Colonne)) return Refus::NombreInvalide;
    ClsJeuFief* f = c.Fief();
    if (!c.Vivant() || !c.DansChateau() || !f) return Refus::Impossible;
    // The repairs' columns pay 5, 50 or all.
    const double montants[3] = {5, 50, 0};
    // montants is read at Colonne, which must therefore be 0, 1 or 2. The 0 in the last place goes
    // with Colonne_Tout's everything flag.
    Echanges::Restaurer_Chateau(*f, montants[Colonne], c.Perso, Colonne_Tout(Colonne));
    return Refus::Aucun;
}

Refus ArgentDeposer::Executer(Contexte& c) const {
    if (!Colonne_Valide(Colonne)) return Refus::NombreInvalide;
    ClsJeuBatiment* b = c.MaisonCourante();
    // The money goes to the house the character is in, which is not necessarily its own, but
    // DansMaison must be set.
    if (!c.Perso.DansMaison || !b) return Refus::Impossible;
    Echanges::Transfert_Argent_Deposer(*b, Quantite(Colonne), c.Perso, Colonne_Tout(Colonne));
    return Refus::Aucun;
}

Refus ArgentPrendre::Executer(Contexte& c) const {
    if (!Colonne_Valide(Colonne)) return Refus::NombreInvalide;
    ClsJeuBatiment* b = c.SaMaison();
    // Money is taken only from the character's own house, and never while it is in or heading to a
    // castle.
    if (c.DansChateau() || !c.Perso.DansMaison || !b) return Refus::Impossible;
    Echanges::Transfert_Argent_Prendre(*b, Quantite(Colonne), c.Perso, Colonne_Tout(Colonne));
    return Refus::Aucun;
}

Refus StockDeposer::Executer(Contexte& c) const {
    if (!Colonne_Valide(Colonne)) return Refus::NombreInvalide;
    ClsJeuBatiment* b = c.MaisonCourante();
    ClsJeuBatiment* s = c.SaMaison();
    // The stock goes into the current house, but the character's own house must be a shop for this
    // to be accepted.
    if (!c.Perso.DansMaison || !b || !s || !s->Magasin) return Refus::Impossible;
    Echanges::Transfert_Stock_Deposer(*b, Quantite(Colonne), c.Perso, c.Regles(), Colonne_Tout(Colonne));
    return Refus::Aucun;
}

Refus StockPrendre::Executer(Contexte& c) const {
    if (!Colonne_Valide(Colonne)) return Refus::NombreInvalide;
    ClsJeuBatiment* s = c.SaMaison();
    // Stock is taken only from the character's own house, which must be a shop.
    if (c.DansChateau() || !c.Perso.DansMaison || !s || !s->Magasin) return Refus::Impossible;
    Echanges::Transfert_Stock_Prendre(*s, Quantite(Colonne), c.Perso, c.Regles(), Colonne_Tout(Colonne));
    return Refus::Aucun;
}

// Someone else's shop: only when the character is neither in a castle nor
// in its own house.
Refus AcheterMagasin::Executer(Contexte& c) const {
    if (!Colonne_Valide(Colonne)) return Refus::NombreInvalide;
    ClsJeuBatiment* b = c.MaisonCourante();
    if (c.DansChateau() || c.Perso.DansMaison || !c.Perso.DansMaisonCible || !b || !b->Magasin)
        return Refus::Impossible;
    // This overload takes no resource. The shop's own stock is what is bought.
    Echanges::Acheter(*b, Quantite(Colonne), c.Perso, c.Regles(), Colonne_Tout(Colonne));
    return Refus::Aucun;
}

Refus RessourcesPrendre::Executer(Contexte& c) const {
    if (!c.Ressource(Ressource)) return Refus::CibleInconnue;
    if (!c.Vivant()) return Refus::Impossible;
    // Without Tout one unit is taken; with it, 0 is passed with the everything flag.
    c.Perso.Ressources_Prendre(static_cast<std::int16_t>(Ressource), Tout ? 0 : 1, Tout);
    return Refus::Aucun;
}

Refus ArgentMain::Executer(Contexte& c) const {
    // 100 units of money, or all of it with the flag. Neither life nor place is checked.
    c.Perso.Argent_Prendre(Tout ? 0 : 100, Tout);
    return Refus::Aucun;
}

Refus Service::Executer(Contexte& c) const {
    ClsJeuBatiment* b = c.MaisonCourante();
    // The building must offer a service (nonzero Service), and Service_Utilisable must agree for
    // this character before any use.
    if (!(c.Perso.DansMaison || c.Perso.DansMaisonCible) || !b || b->Service == 0 ||
        !Echanges::Service_Utilisable(*b, c.Perso, c.Regles()))
        return Refus::Impossible;
    // The final 0 is passed as is for every use of a service.
    Echanges::Service_Utiliser(*b, c.Perso, c.Regles(), 0);
    return Refus::Aucun;
}

Refus ObjetRamasser::Executer(Contexte& c) const {
    ClsJeuBatiment* b = nullptr;
    // Picking up is allowed only in the character's own workshop. The row has already been checked
    // when Maison_Objets returns Aucun.
    if (const Refus r = Maison_Objets(c, Rangee, true, b); r != Refus::Aucun) return r;
    c.Perso.Objet_Ramasser_Maison(static_cast<std::int16_t>(Rangee), *b, c.Regles(), c.Main.Commentaires);
    return Refus::Aucun;
}

Refus ObjetAcheter::Executer(Contexte& c) const {
    ClsJeuBatiment* b = nullptr;
    if (const Refus r = Maison_Objets(c, Rangee, false, b); r != Refus::Aucun) return r;
    // The stock test runs only after Maison_Objets has vouched for b and Rangee. An empty row is
    // refused as Impossible.
    if (b->Stock_Objets(Rangee) <= 0) return Refus::Impossible;
    c.Perso.Objet_Acheter_Maison(static_cast<std::int16_t>(Rangee), *b, c.Regles(), c.Main.Commentaires);
    return Refus::Aucun;
}

Refus Fabriquer::Executer(Contexte& c) const {
    ClsJeuBatiment* b = c.SaMaison();
    // Items are made in the character's own house, only while it stands inside and only while
    // Inactif holds.
    if (!c.Perso.DansMaison || !b || !c.Perso.Inactif()) return Refus::Impossible;
    // The row is checked before the narrowing cast below.
    if (!Rangee_Valide(c, *b, Rangee)) return Refus::CibleInconnue;
    const auto k = static_cast<std::int16_t>(Rangee);
    // The price is checked before Creer_Objet, so a refusal here changes nothing.
    if (!c.Perso.PeutConstruire_Objet(k, *b, c.Regles())) return Refus::Prix;
    c.Perso.Creer_Objet(k, *b, c.Regles());
    return Refus::Aucun;
}

Refus Arreter::Executer(Contexte& c) const {
    // Always accepted.
    c.Perso.Arreter();
    return Refus::Aucun;
}

// Picks up, puts down, swaps, equips or puts away, with the item held at
// the cursor.
Refus Emplacement::Executer(Contexte& c) const {
    ClsJeuPerso& Perso = c.Perso;
    const ClsJeuParam& P = c.Regles();
    // A negative inventory count in the rules is treated as 0, so slot numbers start with the worn
    // slots.
    const auto inventaire = static_cast<std::int16_t>(std::max<std::int16_t>(P.PersosNombreObjetsInventaire, 0));
    // Bag slots come first, then worn slots. With 20 bag slots and 8 worn ones, slots 0 to 19 are
    // in the bag, 20 to 27 are worn, and 28 is refused.
    if (NoEmplacement < 0 || NoEmplacement >= inventaire + Perso.Nombre_Objets_Equipes()) return Refus::CibleInconnue;
    const bool equipement = NoEmplacement >= inventaire;
    // i is the index within its own part. Slot 22 is worn slot 2.
    const auto i = static_cast<std::int16_t>(equipement ? NoEmplacement - inventaire : NoEmplacement);
    // A bag slot at or beyond the character's own bag count reads as empty.
    const bool occupe = equipement ? Perso.Objet_Equipes_Actif(i)
                                   : (i < Perso.Nombre_Objets_Inventaire() && Perso.Objet_Inventaire_Actif(i));
    const std::int16_t type = equipement ? Perso.Objet_Equipes_Type(i) : Perso.Objet_Inventaire_Type(i);
    // The type of the item held at the cursor, or -1 when the hand is empty.
    const std::int16_t tenu = Perso.IndiceObjetSelectionne;
    // The second hand of a two-handed item holds the first hand's.
    const bool secondeMainPrise = equipement && i == EmplacementSecondeMain && Perso.Objet_Equipes_2_Mains();
    ClsJeuCommentaires& C = c.Main.Commentaires;
    // Left click.
    if (!ClicDroit) {
        if (tenu >= 0) {
            if (equipement) {
                // A usable item dropped on a worn slot is handed to Objet_Equiper. The hand
                // empties only when that succeeds and the item is used once.
                if (P.Objet_Utilisable(tenu)) {
                    if (Perso.Objet_Equiper(tenu, P, C, false, false) && P.Objet_UtilisationUnique(tenu))
                        Perso.IndiceObjetSelectionne = -1;
                } else if (Perso.Objet_Equiper(tenu, P, C, false, ClsJeuPerso::Seconde_Place_De_Paire(i))) {
                    Perso.IndiceObjetSelectionne = -1;
                }
            } else {
                // Into a full slot: the two swap.
                Perso.Objet_Inventaire_Charger(i, tenu, P);
                // The hand now holds what the slot held, or nothing when the slot was empty.
                Perso.IndiceObjetSelectionne = occupe ? type : static_cast<std::int16_t>(-1);
            }
        } else if (secondeMainPrise) {
            Perso.IndiceObjetSelectionne = Perso.Objet_Equipes_Type(0);
            Perso.Objet_Equipe_Charger(0, -1, P);
            Perso.Actualiser_Bonus();
        } else if (occupe) {
            // An empty slot gives nothing to pick up.
            Perso.IndiceObjetSelectionne = type;
            if (equipement) {
                // Emptying a worn slot changes the bonuses, so they are recomputed. Emptying a bag
                // slot does not need this.
                Perso.Objet_Equipe_Charger(i, -1, P);
                Perso.Actualiser_Bonus();
            } else {
                Perso.Objet_Inventaire_Charger(i, -1, P);
            }
        }
    } else if (secondeMainPrise) {
        if (Perso.Objet_Equipes_Actif(0)) Perso.Objet_Ranger(0, P, C);
    } else if (equipement) {
        // Right click on a worn item puts it away; right click on a bag item equips it.
        if (occupe) Perso.Objet_Ranger(i, P, C);
    } else if (occupe) {
        Perso.Objet_Equiper(i, P, C, true, false);
    }
    return Refus::Aucun;
}

// 32 bag slots in each number, lowest bit first.
Nombres Raccourci::Ecrire() const {
    Nombres n{0, 0, 0};
    for (std::size_t i = 0; i < NombreEmplacements; ++i)
        if (Emplacements[i])
            n[i / 32] = static_cast<std::int32_t>(static_cast<std::uint32_t>(n[i / 32]) | 1u << (i % 32));
    return n;
}

Refus Raccourci::Lire(const Nombres& n, Raccourci& o) {
    for (std::size_t i = 0; i < NombreEmplacements; ++i)
        o.Emplacements[i] = (static_cast<std::uint32_t>(n[i / 32]) >> (i % 32) & 1u) != 0;
    return Refus::Aucun;
}

// A second hand item (or ring) goes to the other slot, what was there
// going back to the bag first.
Refus Raccourci::Executer(Contexte& c) const {
    ClsJeuPerso& perso = c.Perso;
    const ClsJeuParam& P = c.Regles();
    bool mainVue = false, bagueVue = false;
    // The loop is bounded both by the character's bag and by the number of shortcut slots.
    for (std::int16_t i = 0; i < perso.Nombre_Objets_Inventaire() && i < std::int16_t(NombreEmplacements); ++i) {
        if (!Emplacements[static_cast<std::size_t>(i)] || !perso.Objet_Inventaire_Actif(i)) continue;
        const std::int16_t categorie = perso.Objet_Inventaire_Categorie(i);
        // With two one-handed items marked, the first is equipped as usual. Before the second, the
        // second-hand slot is emptied into the bag.
        if (categorie == CategoriesObjet::UneMain) {
            if (mainVue && perso.Objet_Equipes_Actif(EmplacementSecondeMain))
                perso.Objet_Ranger(EmplacementSecondeMain, P, c.Main.Commentaires);
            mainVue = true;
        } else if (categorie == CategoriesObjet::Bague) {
            if (bagueVue && perso.Objet_Equipes_Actif(EmplacementBague))
                perso.Objet_Ranger(EmplacementBague, P, c.Main.Commentaires);
            bagueVue = true;
        }
        // Every marked active item is equipped, whatever its category.
        perso.Objet_Equiper(i, P, c.Main.Commentaires, true, false);
    }
    return Refus::Aucun;
}

Refus Recuperer::Executer(Contexte& c) const {
    // The range check makes the cast to Carac safe, and the switch covers the four values it
    // admits.
    if (Caracteristique < Vie || Caracteristique > Moral) return Refus::NombreInvalide;
    if (!c.Vivant()) return Refus::Impossible;
    ClsJeuPerso& p = c.Perso;
    const ClsJeuParam& P = c.Regles();
    switch (static_cast<Carac>(Caracteristique)) {
    case Vie: p.Recuperer_AutoVie(P); break;
    case Energie: p.Recuperer_AutoEnergie(P); break;
    case Magie: p.Recuperer_AutoMagie(P); break;
    case Moral: p.Recuperer_AutoMoral(P); break;
    }
    return Refus::Aucun;
}

Refus RessourceProche::Executer(Contexte& c) const {
    if (GenreRessource < 0 || GenreRessource >= NombreGenres) return Refus::NombreInvalide;
    // A dead character gets Mort here, where many orders answer Impossible.
    if (!c.Vivant()) return Refus::Mort;
    // The IA reports whether a deposit of that kind was found; if not, the player hears
    // AucunGisement.
    return c.Main.IA.Aller_Ressource_Proche(c.NoPerso, GenreRessource) ? Refus::Aucun : Refus::AucunGisement;
}

// The flags of Y, one bit each in this order.
namespace {
// Y carries four flags: Groupe, Ctrl, Shift and Alt.
constexpr std::int32_t BitGroupe = 1, BitCtrl = 2, BitShift = 4, BitAlt = 8;
}  // namespace

Nombres AttaquerProche::Ecrire() const {
    // Example: Groupe and Shift give Y = 1 | 4 = 5. Z is always 0.
    return {TypeCible, (Groupe ? BitGroupe : 0) | (Ctrl ? BitCtrl : 0) | (Shift ? BitShift : 0) | (Alt ? BitAlt : 0),
            0};
}

Refus AttaquerProche::Lire(const Nombres& n, AttaquerProche& o) {
    // Any other bit in Y, or any nonzero Z, is refused. TypeCible is left to Executer to check.
    if ((n[1] & ~(BitGroupe | BitCtrl | BitShift | BitAlt)) != 0 || n[2] != 0) return Refus::NombreInvalide;
    o.TypeCible = n[0];
    // Each masked bit becomes a bool, true when it is set.
    o.Groupe = n[1] & BitGroupe;
    o.Ctrl = n[1] & BitCtrl;
    o.Shift = n[1] & BitShift;
    o.Alt = n[1] & BitAlt;
    return Refus::Aucun;
}

Refus AttaquerProche::Executer(Contexte& c) const {
    // The kind is checked before life, so a bad kind is reported even for the dead.
    if (!Type_Cible(TypeCible)) return Refus::NombreInvalide;
    if (!c.Vivant()) return Refus::Mort;
    ModIA& IA = c.Main.IA;
    // With no target the attack gives no order: the player learns why.
    if (TypeCible == ModDialogue::CiblePerso) {
        // Each kind is searched before the attack is given, so that a missing target yields its
        // own refusal instead of an order with nothing to hit.
        if (IA.Chercher_Perso_Proche(c.NoPerso) < 0) return Refus::AucunEnnemi;
        IA.Attaquer_Perso_Proche(c.NoPerso, Groupe, Ctrl, Shift, Alt);
    } else if (TypeCible == ModDialogue::CibleMaison) {
        if (IA.Chercher_Maison_Proche(c.NoPerso) < 0) return Refus::AucuneMaison;
        IA.Attaquer_Maison_Proche(c.NoPerso, Groupe, Ctrl, Shift, Alt);
    } else {
        if (IA.Chercher_Chateau_Proche(c.NoPerso) < 0) return Refus::AucunChateau;
        IA.Attaquer_Chateau_Proche(c.NoPerso, Groupe, Ctrl, Shift, Alt);
    }
    return Refus::Aucun;
}

Refus TresorProche::Executer(Contexte& c) const {
    if (!c.Vivant()) return Refus::Mort;
    // The IA reports whether it found a treasure to walk to.
    return c.Main.IA.Aller_Tresor_Proche(c.NoPerso) ? Refus::Aucun : Refus::AucunTresor;
}

Refus ModeAuto::Executer(Contexte& c) const {
    // This flips the flag, so giving the order twice restores the first state.
    c.Perso.IA_Active = !c.Perso.IA_Active;
    return Refus::Aucun;
}

Refus Aide::Executer(Contexte& c) const {
    if (!c.Vivant()) return Refus::Impossible;
    ModDialogue::Appel_Aide(c.Main, c.NoPerso);
    return Refus::Aucun;
}

Refus ArreterSuite::Executer(Contexte& c) const {
    if (!c.Vivant()) return Refus::Impossible;
    // false with an empty selection, unlike GroupeArreter, which passes true and its members.
    ModDialogue::Ordre_Arreter_Groupe(c.Main, c.NoPerso, false, {});
    return Refus::Aucun;
}

// Ctrl and Shift in Z, as the flags of AttaquerProche.
Nombres Charger::Ecrire() const { return {TypeCible, Cible, (Ctrl ? BitCtrl : 0) | (Shift ? BitShift : 0)}; }

Refus Charger::Lire(const Nombres& n, Charger& o) {
    // Z may hold only Ctrl and Shift. X and Y are taken as they come and checked by Executer.
    if ((n[2] & ~(BitCtrl | BitShift)) != 0) return Refus::NombreInvalide;
    o.TypeCible = n[0];
    o.Cible = n[1];
    o.Ctrl = n[2] & BitCtrl;
    o.Shift = n[2] & BitShift;
    return Refus::Aucun;
}

Refus Charger::Executer(Contexte& c) const {
    // CibleActuelle is allowed besides the three kinds of target.
    if (TypeCible != ModDialogue::CibleActuelle && !Type_Cible(TypeCible)) return Refus::NombreInvalide;
    if (!c.Vivant()) return Refus::Impossible;
    // Its own target (-1), or one that exists.
    if (Cible != -1 && !c.Cible(TypeCible, Cible)) return Refus::CibleInconnue;
    // TypeCible is one of the admitted kinds at this point, so the narrowing cast keeps its value.
    ModDialogue::Ordre_Attaquer_Groupe(c.Main, c.NoPerso, static_cast<std::int16_t>(TypeCible), Cible, Ctrl, Shift);
    return Refus::Aucun;
}

Refus Attitude::Executer(Contexte& c) const {
    // Always accepted, and life is not checked.
    c.Perso.Changer_Attitude();
    return Refus::Aucun;
}

Refus Formation::Executer(Contexte& c) const {
    // Suivante is passed on as given, with false as the last argument.
    ModDialogue::Placer_Formation(c.Main, c.NoPerso, Suivante, false);
    return Refus::Aucun;
}

Refus Demolir::Executer(Contexte& c) const {
    ClsJeuBatiment* b = c.SaMaison();
    // Only a visible own house is pulled down, and only by a living character.
    if (!b || !b->Visible() || !c.Vivant()) return Refus::Impossible;
    Echanges::Demolir(*b, c.Perso, c.Regles());
    return Refus::Aucun;
}

Refus MaisonSuivante::Executer(Contexte& c) const {
    // The house type is range-checked before the IA uses it.
    if (TypeMaison < 0 || TypeMaison >= c.Regles().NombreTypeBatiments) return Refus::CibleInconnue;
    c.Main.IA.Aller_Maison_Suivante(c.Perso, static_cast<std::int16_t>(TypeMaison));
    return Refus::Aucun;
}

Refus IAInvocations::Executer(Contexte& c) const {
    ModDialogue::Activer_IA_Invocations(c.Main, c.NoPerso, Active);
    return Refus::Aucun;
}

Refus GroupeIA::Executer(Contexte& c) const {
    // Only a creature this character leads, or the character itself, can be switched.
    ClsJeuPerso* m = c.Mene(Creature);
    if (!m) return Refus::CibleInconnue;
    // The flag is set to Active, unlike ModeAuto, which toggles it.
    m->IA_Active = Active;
    return Refus::Aucun;
}

Refus GroupeArreter::Executer(Contexte& c) const {
    if (!c.Vivant()) return Refus::Impossible;
    // The members were checked by Membres_Valides before this runs.
    ModDialogue::Ordre_Arreter_Groupe(c.Main, c.NoPerso, true, Membres);
    return Refus::Aucun;
}

Refus GroupeAttaquer::Executer(Contexte& c) const {
    // The checks run in this order: kind, then target, then life. An unknown target is reported
    // even when the character is dead.
    if (!Type_Cible(TypeCible)) return Refus::NombreInvalide;
    if (!c.Cible(TypeCible, Cible)) return Refus::CibleInconnue;
    if (!c.Vivant()) return Refus::Impossible;
    if (TypeCible == ModDialogue::CiblePerso) ModDialogue::Ordre_Attaquer_Perso(c.Main, c.NoPerso, Membres, Cible);
    if (TypeCible == ModDialogue::CibleMaison) ModDialogue::Ordre_Attaquer_Maison(c.Main, c.NoPerso, Membres, Cible);
    if (TypeCible == ModDialogue::CibleChateau) ModDialogue::Ordre_Attaquer_Chateau(c.Main, c.NoPerso, Membres, Cible);
    return Refus::Aucun;
}

// The leader gives it alive, as every order to a selection; the members
// were checked with the selection.
Refus GroupeDeplacer::Executer(Contexte& c) const {
    if (!c.Vivant()) return Refus::Impossible;
    ModDialogue::Ordre_Deplacer_Groupe(c.Main, c.NoPerso, Membres, X, Y);
    return Refus::Aucun;
}

Refus GroupeRentrer::Executer(Contexte& c) const {
    // The building kind is checked, then the index against the table that kind maps to. Life is
    // not checked for this order.
    if (!Batiment_Valide(Batiment)) return Refus::NombreInvalide;
    if (!c.Cible(Cible_Batiment(Batiment), NoBatiment)) return Refus::CibleInconnue;
    if (Batiment == BatimentMaison) ModDialogue::Ordre_Rentrer_Maison(c.Main, c.NoPerso, Membres, NoBatiment);
    else ModDialogue::Ordre_Rentrer_Chateau(c.Main, c.NoPerso, Membres, NoBatiment);
    return Refus::Aucun;
}

// The character dismisses the creatures, never itself, and takes what they
// carried.
Refus GroupeSupprimer::Executer(Contexte& c) const {
    // Membres_Valides admits the character itself, so it is refused here. Only creatures it leads
    // remain.
    if (std::find(Membres.begin(), Membres.end(), c.NoPerso) != Membres.end()) return Refus::SelectionInvalide;
    for (std::int32_t m : Membres) {
        // Direct indexing is used because every member has already passed Mene in Membres_Valides.
        ClsJeuPerso& s = c.Main.Persos[static_cast<std::size_t>(m)];
        // The creature is looted as if killed: the leader gets a share when touching it, otherwise
        // the share goes to a treasure. It is then marked dead.
        c.Main.Combat.Piller_Perso(c.Perso, s);
        s.Vivant(false);
    }
    return Refus::Aucun;
}

Refus AllerBatiment::Executer(Contexte& c) const {
    if (!Batiment_Valide(Batiment)) return Refus::NombreInvalide;
    if (!c.Cible(Cible_Batiment(Batiment), NoBatiment)) return Refus::CibleInconnue;
    // Direct indexing follows the Cible check on the same table.
    if (Batiment == BatimentMaison) c.Perso.Aller_Maison(c.Main.Maisons[static_cast<std::size_t>(NoBatiment)]);
    else c.Perso.Aller_Chateau(c.Main.Chateaux[static_cast<std::size_t>(NoBatiment)], NoBatiment);
    return Refus::Aucun;
}

Refus AttaquerCible::Executer(Contexte& c) const {
    if (!Type_Cible(TypeCible)) return Refus::NombreInvalide;
    // One of the three branches runs, the kind having been checked before.
    if (!c.Cible(TypeCible, Cible)) return Refus::CibleInconnue;
    if (TypeCible == ModDialogue::CiblePerso) c.Perso.Attaquer_Perso(Cible);
    if (TypeCible == ModDialogue::CibleMaison) c.Perso.Attaquer_Maison(Cible);
    if (TypeCible == ModDialogue::CibleChateau) c.Perso.Attaquer_Chateau(Cible);
    return Refus::Aucun;
}

Refus AllerTresor::Executer(Contexte& c) const {
    // Tresors has its own existence test, which is used here instead of Element.
    if (!c.Main.Tresors.Existe(NoTresor)) return Refus::CibleInconnue;
    c.Perso.Aller_Tresor(c.Main.Tresors(NoTresor), NoTresor, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur);
    return Refus::Aucun;
}

// What is in hand at the replay is what goes.
Refus Donner::Executer(Contexte& c) const {
    if (!Element(c.Main.Persos, NoPersoCible)) return Refus::CibleInconnue;
    // The held index can be -1 when nothing is in hand.
    c.Perso.Aller_Donner(NoPersoCible, c.Perso.IndiceObjetSelectionne);
    return Refus::Aucun;
}

namespace {
// The item in hand back into the first free inventory slot; it stays in
// hand when there is none.
void Objet_Tenu_Au_Sac(ClsJeuPerso& Perso, const ClsJeuParam& P) {
    // The first free slot in bag order takes the item.
    for (std::int16_t i = 0; i < Perso.Nombre_Objets_Inventaire(); ++i) {
        if (Perso.Objet_Inventaire_Actif(i)) continue;
        Perso.Objet_Inventaire_Charger(i, Perso.IndiceObjetSelectionne, P);
        Perso.IndiceObjetSelectionne = -1;
        return;
    }
}
}  // namespace

Refus Deposer::Executer(Contexte& c) const {
    ClsJeuPerso& perso = c.Perso;
    const ClsJeuParam& P = c.Regles();
    // Refused unless Definir_ObjetSelectionne() reports true and the character lives.
    if (!perso.Definir_ObjetSelectionne() || !perso.Vivant()) return Refus::Impossible;
    const std::int16_t objet = perso.IndiceObjetSelectionne;
    // A negative held index goes to resources dropped on the ground instead of to item handling.
    if (objet < 0) {
        perso.Ressources_Deposer_Sol(-1);
    } else if (!P.Objet_Inseparable(objet)) {
        ClsJeuBatiment* m = c.SaMaison();
        ClsJeuFief* fief = Element(c.Main.Fiefs, perso.Equipe);
        // In the character's own house the item is deposited there; in a castle it is sold to the
        // team's fief (not c.Fief()); otherwise it goes on the ground.
        if (perso.DansMaison && m) perso.Objet_Deposer_Maison(objet, *m, P, false);
        else if (c.DansChateau() && fief) perso.Objet_Vendre_Chateau(objet, *fief, P, false);
        else perso.Objet_Deposer_Sol(objet, false);
    }
    // What could not be put down (an item that never leaves its bearer)
    // goes back into the bag: clearing the hand would destroy it.
    if (perso.IndiceObjetSelectionne >= 0) Objet_Tenu_Au_Sac(perso, P);
    return Refus::Aucun;
}

Refus Lacher::Executer(Contexte& c) const {
    // Always accepted.
    c.Perso.Definir_ObjetSelectionne(false);
    return Refus::Aucun;
}

namespace {
// A selection's members: each one the character may command, named once
// (a received order may name anyone).
bool Membres_Valides(const Contexte& c, const Groupe& Membres) {
    // One flag per character, so a name repeated in the selection is caught.
    std::vector<bool> vu(c.Main.Persos.size(), false);
    for (std::int32_t m : Membres) {
        // Mene is tested first, so an out-of-range member returns before vu is indexed. Example:
        // {4, 4} fails on the second 4.
        if (!c.Mene(m) || vu[static_cast<std::size_t>(m)]) return false;
        vu[static_cast<std::size_t>(m)] = true;
    }
    return true;
}
}  // namespace

Resultat Appliquer(Partie& Main, std::int32_t NoPerso, const OrdreJoueur& o) {
    // An unknown character is refused before the Contexte is built, since the Contexte holds a
    // reference to it.
    ClsJeuPerso* p = Element(Main.Persos, NoPerso);
    if (!p) return {Refus::PersoInconnu};
    Contexte c{Main, NoPerso, *p};
    return std::visit(
        [&](const auto& ordre) -> Resultat {
            using T = std::decay_t<decltype(ordre)>;
            // Every selection kind has its members checked here, before Executer runs, so those
            // Executers can index Persos by member.
            if constexpr (Est_Selection<T>)
                if (!Membres_Valides(c, ordre.Membres)) return {Refus::SelectionInvalide};
            // The Refus of Executer becomes the Resultat. Appliquer tells nobody of it.
            return {ordre.Executer(c)};
        },
        o);
}

}  // namespace ModCommandes
