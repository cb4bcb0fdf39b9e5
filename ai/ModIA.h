// The built-in AI of the characters: its per-character tables, and the
// behaviours the rules of play call on their own (a fleeing character
// wandering off, a freshly summoned berserk creature attacking anything),
// with the nearest-target searches and attack orders they rest on.
//
// The tables live as long as the program, indexed by character, and grow
// with Persos. The scheduler, the per-character decision, the idle
// behaviours, the needs, collecting and the supply searches follow in
// their own blocks (ModIA_*.cpp), with the economy AI and the executor of
// the AI scripts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ai/IndexRavitaillement.h"

class ClsJeuBatiment;
class ClsJeuPerso;
class ModIA2;
class EtatJeu;
class GrilleEmplacements;
class GrillePositions;

class ModIA {
public:
    ModIA(EtatJeu& Main, const ModIA2& IA2);
    ModIA(const ModIA&) = delete;
    ModIA& operator=(const ModIA&) = delete;
    ~ModIA();

    // ---- Per-character tables, indices 0 to DernierPerso ----
    std::vector<std::int32_t> DistanceRecherche;
    std::vector<std::int32_t> RayonTresor;
    std::vector<std::int32_t> RayonPerso;
    std::vector<std::int32_t> RayonMaison;
    std::vector<std::int32_t> RayonChateau;
    std::vector<std::int32_t> CurseurMaison;
    std::vector<std::int32_t> CurseurPerso;
    std::vector<std::int32_t> CurseurMaisonEnnemie;
    std::vector<std::int32_t> CurseurChateau;
    std::vector<std::int16_t> TypeMaisonVoulue;
    std::vector<std::int16_t> RessourceVoulue;
    std::vector<std::int16_t> ObjetVoulu;
    std::vector<std::int16_t> QuantiteVoulue;
    std::vector<bool> CourseFaite;
    // Per character and resource (entry i x NombreRessources + r): the AI
    // turns left during which the script's collect steps of resource r are
    // passed over, the resource having had nothing to supply it (no deposit
    // left, no seller, not made at home). 0: not set aside.
    std::vector<std::int16_t> RessourcesEcartees;
    static constexpr std::int16_t ToursEcartement = 24;

    // ---- Module values ----
    std::int32_t DernierPerso = -1;
    // The scheduler serves PersosParTour + 1 characters a tick; a radius
    // search examines NombreParRecherche + 1 entries a call.
    std::int32_t PersosParTour = 1;
    std::int32_t NombreParRecherche = 1;

    // Sizes every table to n characters, keeping what they hold (new
    // entries are 0), and recomputes the per-tick counts.
    void Redimensionner_Tableaux_IA(std::int32_t n);

    // Character i walks to a random point up to 64 cells aside and 48 up or
    // down, kept on the map. Two draws of the game's random source.
    void Aller_Au_Hasard(std::int32_t i);
    // Character i attacks the nearest enemy character, else castle, else
    // house; with none left anywhere it dies.
    void Attaquer_Tout(std::int32_t i);

    // Nearest enemy of character i (alive and outside any building, or a
    // standing building); -1 when none. Ties keep the lower index.
    std::int32_t Chercher_Perso_Proche(std::int32_t i) const;
    std::int32_t Chercher_Maison_Proche(std::int32_t i) const;
    std::int32_t Chercher_Chateau_Proche(std::int32_t i) const;
    // Character i attacks the nearest enemy, or with EnGroupe sends its
    // creatures at it (the two choices go to the group order; the third is
    // not read by it).
    void Attaquer_Perso_Proche(std::int32_t i, bool EnGroupe, bool Choix1 = false, bool Choix2 = false,
                               bool Choix3 = false);
    void Attaquer_Maison_Proche(std::int32_t i, bool EnGroupe, bool Choix1 = false, bool Choix2 = false,
                                bool Choix3 = false);
    void Attaquer_Chateau_Proche(std::int32_t i, bool EnGroupe, bool Choix1 = false, bool Choix2 = false,
                                 bool Choix3 = false);

    // ======== The scheduler and the per-character decision (ModIA_Decision.cpp) ========
    // The scheduler's place: the character it handled last. Like the tables
    // it is kept from one game to the next and only wraps.
    std::int32_t CurseurIA = 0;
    // Shared result cell of the supply-building and treasure searches.
    std::int32_t IndiceTrouve = 0;
    // Margin around each fief's castle within which building sites are drawn.
    std::vector<std::int32_t> RayonEmplacement;
    // Inventory-slot cursor shared by every character (equipment passes).
    std::int16_t EmplacementAleatoire = 0;
    // Highest building level of the rules; never lowered.
    std::int16_t NiveauMaxBatiment = 0;

    // Set-up of a game, once the world, its characters and their scripts
    // exist: sizes the tables (contents kept) and resets the entries a new
    // game starts from.
    void Initialiser_IA();
    // One AI step: PersosParTour + 1 characters, in turn, decide.
    void Gestion_IA();
    // The fiefs' market and the castles' repair of one tick.
    void Gestion_Fiefs();
    // What character i does on its AI turn.
    void Gestion_IA_Perso(std::int32_t i);

    // ======== Idle behaviours (ModIA_Comportements.cpp) ========
    // One random idle choice: wander, go home to the castle, follow the
    // master, or (unless peaceful) attack what a radius search finds.
    void Patrouiller(std::int32_t i);
    // One turn of guard duty of a summoned creature at its house
    // (Chateau false) or its castle.
    void Garder_Batiment(std::int32_t i, bool Chateau);

    // ======== Radius searches (ModIA_Recherches.cpp) ========
    // Each examines NombreParRecherche + 1 entries from the character's
    // cursor, within a radius that grows each time the cursor wraps; the
    // found index is -1 unless the result is true.
    bool Chercher_Perso_Rayon(std::int32_t i, std::int32_t& Trouve);
    bool Chercher_Maison_Rayon(std::int32_t i, std::int32_t& Trouve);
    bool Chercher_Chateau_Rayon(std::int32_t i, std::int32_t& Trouve);
    // A character attacking house (or castle) b.
    bool Chercher_Assaillant(std::int32_t i, std::int32_t b, bool Chateau, std::int32_t& Trouve);
    // The character goes to the next standing house of type t of its side
    // after its target house; repeated calls cycle through them.
    void Aller_Maison_Suivante(ClsJeuPerso& Perso, std::int16_t t);

    // ======== Small actions (ModIA_Actions.cpp) ========
    // The send-to orders clear the errand flag CourseFaite; the treasure
    // errand and Marquer_Course set it.
    void Envoyer_Tresor(std::int32_t i, std::int32_t n);
    void Envoyer_Maison(std::int32_t i);
    void Envoyer_Batiment(std::int32_t i, std::int32_t k);
    void Envoyer_Chateau(std::int32_t i);
    void Marquer_Course(std::int32_t i);
    // The first AI turn in the own castle after an errand repairs the
    // castle once.
    void Visite_Chateau(std::int32_t i);
    // Money below 300 x (era + 1): the AI neither buys nor pays.
    bool Manque_Argent(std::int32_t i) const;
    // The own shop is full, or the character carries less than one unit of
    // its building's raw material (of any a workshop's items cost). Draws
    // nothing.
    bool Besoin_Matiere(std::int32_t i);

    // ======== Needs (ModIA_Besoins.cpp) ========
    // Eating, supply buildings for the four needs, the attack resource and
    // the treasures nearby.
    void Gestion_Besoins(std::int32_t i);
    // A character destroying a building turns on its enemy target.
    void Riposter(std::int32_t i);

    // ======== Collecting (ModIA_Collecte.cpp) ========
    // The nearest deposit of deposit type TypeRessource that has something
    // left; false when there is none (no order given).
    bool Aller_Ressource_Proche(std::int32_t i, std::int32_t TypeRessource);
    void Collecter_Ressource(std::int32_t i, std::int16_t Ressource);
    void Collecter_Pour_Vie(std::int32_t i) { Collecter_Ressource(i, 0); }
    void Collecter_Pour_Energie(std::int32_t i) { Collecter_Ressource(i, 1); }

    // ======== Supply buildings and treasures (ModIA_Ravitaillement.cpp) ========
    // A building of the character's team within a widening square: service
    // mode (Service > 0), workshop mode (TypeBesoin 5), need mode
    // (Ressource 0, TypeBesoin 1 life to 4 morale) or resource mode.
    bool Chercher_Maison_Ravitaillement(ClsJeuPerso& Perso, std::int32_t Indice, std::int16_t Ressource,
                                        std::int16_t TypeBesoin, std::int16_t Service, std::int32_t& IndiceMaison);
    // The houses by team and offer that the supply searches of an AI pass
    // read; outside a pass they walk every house of their slice.
    IndexRavitaillement IndexMaisons;
    // For the tests: each search of a pass made on the index or on the
    // pass's positions (supply houses, a fief's building types, characters
    // within a radius) is checked against the plain walk through the world,
    // the index against a fresh one, and the disagreements counted.
    struct Controles {
        bool Actif = false;
        std::int64_t Recherches = 0;  // supply searches
        std::int64_t Types = 0;       // building types asked of a fief
        std::int64_t Rayons = 0;      // characters or houses within a radius
        std::int64_t Ecarts = 0;
    } ControleIndex;
    // From this many characters (or houses) on, the radius searches of a
    // pass look through a grid of their positions; below, filing them
    // would cost more than the few searches of a small world's pass. At 0
    // every search of a pass goes through the grids, however short its
    // stretch: the tests check them against the walks so.
    std::size_t SeuilGrilleRayons = 4096;
    // The first treasure (1-based) within a radius that grows at random.
    bool Chercher_Tresor_Rayon(ClsJeuPerso& Perso, std::int32_t Indice, std::int32_t& IndiceTresor);
    // The nearest treasure; false when there is none (no order given).
    bool Aller_Tresor_Proche(std::int32_t i);

    // ======== Raw materials, fief purchases, equipment, death items (ModIA_Economie.cpp) ========
    // A character whose completed building lacks its raw material harvests
    // it, buys it at a building of its side, or goes back to the castle.
    void Chercher_Matiere_Premiere(std::int32_t i);
    // Buys from the fief what cannot be harvested: the raw materials of the
    // own building, and what the wanted building costs.
    void Acheter_Matieres_Fief(std::int32_t i);
    void Acheter_Ressources_Construction(std::int32_t i);
    // Looks at one or a few inventory slots (the shared cursor) and uses or
    // wears what is worth it; the dead use the items that work for them.
    void Equiper_Auto(std::int32_t i);
    void Utiliser_Objets_Mort(std::int32_t i);

    // ======== Building choice and site (ModIA_Construction.cpp) ========
    // Houses of type t whose owner belongs to fief f (standing or not).
    std::int32_t Compter_Maisons_Type(std::int16_t TypeBatiment, std::int32_t Fief) const;
    // A building type for character i of fief f, at level Niveau (-1: the
    // procedure chooses), or -1.
    std::int16_t Choisir_Batiment(std::int32_t i, std::int32_t Fief, std::int32_t Niveau);
    // A clear site for type t around the castle of i's fief: up to eleven
    // random tries in a margin that widens at every try.
    bool Chercher_Emplacement_Maison(std::int32_t i, std::int32_t& X, std::int32_t& Y, std::int16_t TypeBatiment);
    // For the tests: every site verdict of the grid is checked against the
    // full scan (a difference throws std::logic_error), and counted.
    bool VerifierGrille = false;
    std::int64_t VerdictsVerifies = 0;

    // ======== Work cycle (ModIA_Travail.cpp) ========
    // The made-item number last drawn by the errand and making steps.
    std::int16_t ObjetChoisi = 0;
    // The errand of the building the character stands in, making at home,
    // selling at the castle, or where to go next.
    void Gestion_Travail(std::int32_t i);
    void Course_Maison(std::int32_t i);
    void Fabriquer_Objet(std::int32_t i);
    void Vendre_Au_Chateau(std::int32_t i);
    // Gives the share of its money that the castle's life lacks, plus one.
    void Reparer_Chateau(std::int32_t i);
    // In a castle, sells the items it holds too many of.
    void Vendre_Doublons(std::int32_t i);

    // ======== The script executor (ModIA_Script.cpp) ========
    // The era of the script being walked, and the site the building-site
    // search found.
    std::int16_t AgeCourant = 0;
    std::int32_t EmplacementX = 0;
    std::int32_t EmplacementY = 0;
    // The first local player's verdict, given by the world's step (outside
    // a network game): once it has won, scripted attacks only patrol.
    // Cleared by the AI set-up.
    bool VictoirePremierJoueur = false;
    bool DefaitePremierJoueur = false;
    // One AI turn of a scripted character: its house of the wanted type
    // standing and working, a pending resource or item, then the first step
    // of its script's era whose goal is not met.
    void Executer_IA(std::int32_t i);
    void Collecter_Etape(std::int32_t i, std::int16_t Ressource, double Quantite);
    void Produire_Etape(std::int32_t i, std::int16_t Ressource, double Quantite);
    void Obtenir_Objet_Etape(std::int32_t i, std::int16_t Objet, double Quantite);
    void Construire_Etape(std::int32_t i, std::int16_t TypeBatiment);
    // Takes the own house's cash, stock and made items; false when the
    // character had to be sent home for them.
    bool Prendre_Maison(std::int32_t i);
    // The first workshop type that makes item Objet, -1 for none.
    std::int16_t Atelier_Fabriquant(std::int16_t Objet) const;
    // Character i could get Quantite of item Objet now without making it:
    // a standing workshop of its side holds that many and it has the
    // price, or its own workshop holds some.
    bool Objet_A_Portee(std::int32_t i, std::int16_t Objet, double Quantite) const;
    // Whether its own standing workshop makes that item.
    bool Fait_Chez_Lui(std::int32_t i, std::int16_t Objet) const;
    // Whether character p could carry anything out of house H's stock.
    bool Stock_A_Prendre(const ClsJeuPerso& p, const ClsJeuBatiment& H) const;

    // ======== What the economy offers (ModIA_Offre.cpp) ========
    // Resource r grows on the map and a deposit of it still holds some:
    // one whose every deposit is empty is, while it stays so, bought or
    // made like what never grows.
    bool Recoltable(std::int16_t Ressource) const;
    // Character i could buy Quantite of r now: it has the money, and a
    // finished shop of its fief has some in stock or its fief holds that
    // much behind a standing castle.
    bool Fournisseur(std::int32_t i, std::int16_t Ressource, double Quantite) const;
    // Someone of i's side sells r: a finished shop of its fief has some in
    // stock, or its fief holds Quantite behind a standing castle.
    bool Vendeur(std::int32_t i, std::int16_t Ressource, double Quantite) const;
    // The collect steps of r are passed over for a while (see
    // RessourcesEcartees), or are again.
    bool Ressource_Ecartee(std::int32_t i, std::int16_t Ressource) const;
    void Ecarter_Ressource(std::int32_t i, std::int16_t Ressource);
    // A building type whose price holds a resource set aside for i.
    bool Maison_Ecartee(std::int32_t i, std::int16_t TypeBatiment) const;
    // Item Objet costs a resource that i lacks and that is set aside for
    // it: the item cannot be made until that resource comes back.
    bool Ingredient_Ecarte(std::int32_t i, std::int16_t Objet) const;
    // The first building type that makes resource r, -1 for none.
    std::int16_t Batiment_Produisant(std::int32_t Ressource) const;
    // The building that makes r is a way for i to come by r: its own house
    // is one, or building one does not itself ask for more r than i
    // carries. A wood camp built of wood is no way to wood for a villager
    // who has none and can neither harvest nor buy any.
    bool Producteur_Accessible(std::int32_t i, std::int32_t Ressource) const;
    // One AI turn of i has gone by: its set-aside steps come nearer back.
    void Decompter_Ecartees(std::int32_t i);

private:
    // Character i exists and the tables have been sized for it.
    bool PersoValide(std::int32_t i) const;
    // Whether fief e's castle stands.
    bool Chateau_Debout(std::int32_t e) const;
    std::int32_t Matiere_Du_Produit(std::int32_t i) const;
    bool Peut_Produire(std::int32_t i) const;
    // Whether i's purse pays for raw material m at its castle's price (see
    // ModIA_Economie.cpp): the one judgement of the work cycle and of the
    // raw-material errand.
    bool Paie_Matiere(std::int32_t i, std::int16_t m) const;
    void Faire_Place(std::int32_t i, std::int16_t Garde);
    void Faire_Place_Atelier(std::int32_t i, std::int16_t Voulu);
    bool A_Vendre(std::int32_t i) const;
    bool Gagner_Matiere(std::int32_t i);
    void Vendre_Surplus(std::int32_t i);
    // Compter_Maisons_Type(t, f) >= 1.
    bool Fief_A_Maison_Type(std::int16_t TypeBatiment, std::int32_t Fief);
    // Choisir_Batiment with the depth of its own calls, which bounds them.
    std::int16_t Choisir_Batiment_Borne(std::int32_t i, std::int32_t Fief, std::int32_t Niveau, int Profondeur);
    // The phases of the executor's turn; each returns true when the turn
    // ends there.
    bool Phase_Maison(std::int32_t i);
    bool Phase_Ressource_Voulue(std::int32_t i);
    bool Phase_Objet_Voulu(std::int32_t i);
    void Parcourir_Etapes(std::int32_t i);
    void Etape_Travailler(std::int32_t i, bool BatimentDefini);
    void Etape_Attaquer(std::int32_t i, bool Chateau);
    // During an AI pass no character moves: the sites are tested on a grid
    // kept from pass to pass and brought in line with the world at the
    // pass's first search (Site_Libre), which a house built enters again
    // (Maison_Placee), and the radius searches read the positions the
    // grid's walk over the characters found (Positions_Passe). Outside a
    // pass, the world itself.
    struct PasseSites {
        explicit PasseSites(ModIA& IA);
        ~PasseSites();
        ModIA& ia;
    };
    // A pass begins or ends: nothing of the last one is taken as up to date.
    void Marquer_Passe(bool EnCours);
    // The site grid, its characters brought in line with the world once a
    // pass, and with Fixes the rest too (built at the first call).
    GrilleEmplacements& Grille_Passe(bool Fixes);
    bool Site_Libre(std::int32_t i, std::int32_t X, std::int32_t Y, std::int32_t Largeur, std::int32_t Hauteur);
    // For the tests (VerifierGrille): the grid's verdict against the full scan.
    void Verifier_Verdict_Grille(std::int32_t i, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                                 std::int32_t Hauteur, bool Libre);
    // The characters' positions as the pass found them, side by side: a
    // radius search looks at thousands of characters, each a read of its
    // own record otherwise. Copied from the site grid at the pass's first
    // radius search (one walk over the records serves both), and the
    // characters added since read at each later one.
    const std::vector<std::pair<std::int32_t, std::int32_t>>& Positions_Passe();
    std::vector<std::pair<std::int32_t, std::int32_t>> PositionsPasse;
    bool PositionsPretes = false;
    // In a large world the radius searches of a pass look through grids of
    // the characters' positions (filed at the pass's first one) and of the
    // houses' (kept in line with the houses the pass builds); null where
    // walking the stretch costs less.
    const GrillePositions* Grille_Persos_Passe();
    const GrillePositions* Grille_Maisons_Passe();
    std::unique_ptr<GrillePositions> GrillePersos, GrilleMaisons;
    std::vector<std::pair<std::int32_t, std::int32_t>> PositionsMaisons;
    bool GrillePersosPrete = false, GrilleMaisonsPrete = false;
    void Maison_Placee(std::int32_t i);
    std::unique_ptr<GrilleEmplacements> Grille;
    bool EnPasse = false, GrillePrete = false, GrillePersosAJour = false;
    // Index i names an element of an array of n.
    static bool IndiceDans(std::int32_t i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; }

    EtatJeu& Main;
    // The AI scripts the scripted characters follow.
    const ModIA2& IA2;
};
