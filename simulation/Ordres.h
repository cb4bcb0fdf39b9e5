// The orders a player gives its own character, as typed values: one
// definition per order, holding its code on the network, its fields by
// name and (in ModCommandes_Actions.cpp) its check against the world and
// its effect. The table of definitions follows the kinds of Ordre entry
// for entry and the build stops when it does not; ModCommandes sends,
// replays and applies them.
//
// Adding an order: a kind in Ordre, a definition below, and its place in
// ListeOrdres at the end of this file.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/ValeurNommee.h"
#include "rules/ClsJeuParam.h"

namespace ModCommandes {

// The kinds of order, in the order of the table below.
enum class Ordre : std::uint8_t {
    AllerA,
    AllerRessource,
    RentrerChateau,
    ConstruireMaison,
    RentrerMaison,
    Manger,
    Vendre,
    VendreTout,
    AcheterChateau,
    Restaurer,
    ArgentDeposer,
    ArgentPrendre,
    StockDeposer,
    StockPrendre,
    AcheterMagasin,
    RessourcesPrendre,
    ArgentMain,
    Service,
    ObjetRamasser,
    ObjetAcheter,
    Fabriquer,
    Arreter,
    Emplacement,
    Raccourci,
    Recuperer,
    RessourceProche,
    AttaquerProche,
    TresorProche,
    ModeAuto,
    Aide,
    ArreterSuite,
    Charger,
    Attitude,
    Formation,
    Demolir,
    MaisonSuivante,
    IAInvocations,
    GroupeIA,
    GroupeArreter,
    GroupeAttaquer,
    GroupeDeplacer,
    GroupeRentrer,
    GroupeSupprimer,
    AllerBatiment,
    AttaquerCible,
    AllerTresor,
    Donner,
    Deposer,
    Lacher,
};

// Why an order did not act: Aucun when it did.
enum class Refus : std::uint8_t {
    Aucun,
    // The ordering character does not exist.
    PersoInconnu,
    // A received order for a character that is not its sender's.
    AutreJoueur,
    // A code that names no order.
    OrdreInconnu,
    // A number that is no whole number, a number the order does not use,
    // or a choice outside the order's list (a column, a kind, a flag).
    NombreInvalide,
    // An index that names nothing of the world (a deposit, a house, a
    // resource, an item row, a character, a treasure).
    CibleInconnue,
    // A selection badly written, naming a member twice or one the
    // character may not command.
    SelectionInvalide,
    // The character cannot give it where it stands or as it is now (dead,
    // outside the castle or the house, busy, nothing in hand).
    Impossible,
    // The character cannot pay for it.
    Prix,
    // Nothing the order seeks is there to reach: no deposit of the kind
    // with something left, no enemy out of the buildings (at the start of
    // a game every one waits in its castle), no standing enemy house or
    // castle, no treasure.
    AucunGisement,
    AucunEnnemi,
    AucuneMaison,
    AucunChateau,
    AucunTresor,
    // An order for the living, given by a dead character.
    Mort,
    // Going home without a house standing (none built yet, or pulled
    // down).
    SansMaison,
};

// What became of an order: acted (or sent), or refused and why.
struct Resultat {
    Refus Raison = Refus::Aucun;
    // It travels: its fate is known when the turn replays it.
    bool Envoye = false;
    bool Accepte() const { return Raison == Refus::Aucun; }
    explicit operator bool() const { return Accepte(); }
};

// The reason told to the player who gave a refused order.
const char* Texte_Refus(Refus r);

// The members of a selection, by their index among the characters.
using Groupe = std::vector<std::int32_t>;

// What an order's effect works with: defined beside the effects.
struct Contexte;

// The column of a row of three buttons: one unit (or the smaller sum),
// five (or the larger), everything.
enum : std::int32_t { ColonneUn = 0, ColonneCinq = 1, ColonneTout = 2 };
inline constexpr bool Colonne_Valide(std::int32_t c) { return c >= ColonneUn && c <= ColonneTout; }

// A building an order walks into or to: a house or a castle.
enum GenreBatiment : std::int32_t { BatimentMaison = 0, BatimentChateau = 1 };
inline constexpr bool Batiment_Valide(std::int32_t b) { return b == BatimentMaison || b == BatimentChateau; }

// The three numbers of the network message, as whole numbers.
using Nombres = std::array<std::int32_t, 3>;

// What a field of an order names by its index, or the list it chooses
// from: Executer refuses a value outside, and the tests try each such field
// at -1 and one past the end.
enum class Designe : std::uint8_t {
    Gisement,          // a deposit of the world
    Chateau,           // a castle (its fief's index)
    Maison,            // a house (its owner's index)
    Perso,             // a character
    Mene,              // a creature the character leads, or itself
    Tresor,            // a treasure, counted from 1
    Ressource,         // a kind of resource of the rules
    TypeBatiment,      // a house type of the rules
    RangeeObjet,       // an item row of the house the character is in
    EmplacementObjet,  // an item slot: the bag's, then the worn ones
    GenreRessource,    // one of RessourceProche's kinds of deposit
    Batiment,          // a house or a castle, as the order's Batiment says
    Cible,             // a character, a house or a castle, as its TypeCible says
    // As Cible, where -1 stands for the character's own target.
    CibleOuActuelle,
    Colonne,        // a column of a row of three buttons (ColonneUn...)
    GenreBatiment,  // a house or a castle (BatimentMaison, BatimentChateau)
    TypeCible,      // a character, a house or a castle (ModDialogue::TypeCible)
    // As TypeCible, where -1 stands for the character's own target.
    TypeCibleOuActuelle,
    Caracteristique,  // one of Recuperer's characteristics
    ModeVente,        // one of VendreTout's ways of selling
};
// How many columns a row of buttons has, and kinds of building.
inline constexpr std::int32_t NombreColonnes = ColonneTout + 1;
inline constexpr std::int32_t NombreGenresBatiment = BatimentChateau + 1;

// Field Champ of order T names an element of what Quoi says.
template <class T, class M>
struct ChampIndice {
    M T::*Champ;
    Designe Quoi;
};
template <class T, class M>
ChampIndice(M T::*, Designe) -> ChampIndice<T, M>;

// The definitions. Each has its kind (Genre), its code, its fields by
// name, and Executer, which checks the fields against the world and the
// character's place, as the interface does before it sends, and acts when
// they hold: a received order may name anything. Champs lists the fields
// carried in X, Y and Z in that order (the others travel as 0); an order
// whose fields are packed otherwise has its own Ecrire and Lire. A
// definition with Membres is given to a selection, which its text carries.
// Indices lists the fields that name an element of the world or the rules
// (an order without one has none) or a choice from a list; Libres lists
// its free numbers (a point of the map). Every whole-number field of an
// order is in one of the two, or
// Ordres.ChaqueChampEntierDeChaqueOrdreEstIndiceOuLibre fails: a field
// left out of Indices is never tried out of its bounds.

// Walk to the map point (X, Y), in pixels.
struct AllerA {
    static constexpr Ordre Genre = Ordre::AllerA;
    static constexpr const char* Code = "PMV";
    std::int32_t X = 0, Y = 0;
    static constexpr auto Champs() { return std::tuple{&AllerA::X, &AllerA::Y}; }
    static constexpr auto Libres() { return std::tuple{&AllerA::X, &AllerA::Y}; }
    Refus Executer(Contexte& c) const;
};

// Go and harvest a deposit.
struct AllerRessource {
    static constexpr Ordre Genre = Ordre::AllerRessource;
    static constexpr const char* Code = "PCR";
    std::int32_t NoRessource = 0;
    static constexpr auto Champs() { return std::tuple{&AllerRessource::NoRessource}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&AllerRessource::NoRessource, Designe::Gisement}}; }
    Refus Executer(Contexte& c) const;
};

// Go into a castle (its fief's index).
struct RentrerChateau {
    static constexpr Ordre Genre = Ordre::RentrerChateau;
    static constexpr const char* Code = "PRC";
    std::int32_t NoChateau = 0;
    static constexpr auto Champs() { return std::tuple{&RentrerChateau::NoChateau}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&RentrerChateau::NoChateau, Designe::Chateau}}; }
    Refus Executer(Contexte& c) const;
};

// Build a house of type Type at (X, Y) in the character's own slot of the
// houses (house i is character i's), then go into it. A character that can
// no longer pay for it (its goods changed since the order was given)
// builds nothing.
struct ConstruireMaison {
    static constexpr Ordre Genre = Ordre::ConstruireMaison;
    static constexpr const char* Code = "PCM";
    std::int32_t X = 0, Y = 0;
    std::int16_t Type = 0;
    static constexpr auto Champs() {
        return std::tuple{&ConstruireMaison::X, &ConstruireMaison::Y, &ConstruireMaison::Type};
    }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&ConstruireMaison::Type, Designe::TypeBatiment}}; }
    static constexpr auto Libres() { return std::tuple{&ConstruireMaison::X, &ConstruireMaison::Y}; }
    Refus Executer(Contexte& c) const;
};

// Go into a house (its owner's index).
struct RentrerMaison {
    static constexpr Ordre Genre = Ordre::RentrerMaison;
    static constexpr const char* Code = "PRM";
    std::int32_t NoMaison = 0;
    static constexpr auto Champs() { return std::tuple{&RentrerMaison::NoMaison}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&RentrerMaison::NoMaison, Designe::Maison}}; }
    Refus Executer(Contexte& c) const;
};

// Eat a resource.
struct Manger {
    static constexpr Ordre Genre = Ordre::Manger;
    static constexpr const char* Code = "PMA";
    std::int32_t Ressource = 0;
    static constexpr auto Champs() { return std::tuple{&Manger::Ressource}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&Manger::Ressource, Designe::Ressource}}; }
    Refus Executer(Contexte& c) const;
};

// Sell a resource in the castle the character is in.
struct Vendre {
    static constexpr Ordre Genre = Ordre::Vendre;
    static constexpr const char* Code = "PVE";
    std::int32_t Ressource = 0, Colonne = ColonneUn;
    static constexpr auto Champs() { return std::tuple{&Vendre::Ressource, &Vendre::Colonne}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&Vendre::Ressource, Designe::Ressource},
                          ChampIndice{&Vendre::Colonne, Designe::Colonne}};
    }
    Refus Executer(Contexte& c) const;
};

// Sell, in the castle the character is in, every resource but 20 of each
// (Garder20), what is of no use (Inutiles), or all (Tout).
struct VendreTout {
    static constexpr Ordre Genre = Ordre::VendreTout;
    static constexpr const char* Code = "PVT";
    enum Mode : std::int32_t { Garder20 = 0, Inutiles = 1, Tout = 2 };
    std::int32_t Quoi = Garder20;
    static constexpr auto Champs() { return std::tuple{&VendreTout::Quoi}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&VendreTout::Quoi, Designe::ModeVente}}; }
    Refus Executer(Contexte& c) const;
};

// Buy a resource in the castle the character is in.
struct AcheterChateau {
    static constexpr Ordre Genre = Ordre::AcheterChateau;
    static constexpr const char* Code = "PAC";
    std::int32_t Ressource = 0, Colonne = ColonneUn;
    static constexpr auto Champs() { return std::tuple{&AcheterChateau::Ressource, &AcheterChateau::Colonne}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&AcheterChateau::Ressource, Designe::Ressource},
                          ChampIndice{&AcheterChateau::Colonne, Designe::Colonne}};
    }
    Refus Executer(Contexte& c) const;
};

// Pay for the repairs of the castle it is in: 5, 50 or all (the column).
struct Restaurer {
    static constexpr Ordre Genre = Ordre::Restaurer;
    static constexpr const char* Code = "PRS";
    std::int32_t Colonne = ColonneUn;
    static constexpr auto Champs() { return std::tuple{&Restaurer::Colonne}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&Restaurer::Colonne, Designe::Colonne}}; }
    Refus Executer(Contexte& c) const;
};

// Money into the house the character is in.
struct ArgentDeposer {
    static constexpr Ordre Genre = Ordre::ArgentDeposer;
    static constexpr const char* Code = "PDA";
    std::int32_t Colonne = ColonneUn;
    static constexpr auto Champs() { return std::tuple{&ArgentDeposer::Colonne}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&ArgentDeposer::Colonne, Designe::Colonne}}; }
    Refus Executer(Contexte& c) const;
};

// Money out of its own house.
struct ArgentPrendre {
    static constexpr Ordre Genre = Ordre::ArgentPrendre;
    static constexpr const char* Code = "PPA";
    std::int32_t Colonne = ColonneUn;
    static constexpr auto Champs() { return std::tuple{&ArgentPrendre::Colonne}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&ArgentPrendre::Colonne, Designe::Colonne}}; }
    Refus Executer(Contexte& c) const;
};

// Its product into the house it is in (its own house being a shop).
struct StockDeposer {
    static constexpr Ordre Genre = Ordre::StockDeposer;
    static constexpr const char* Code = "PDS";
    std::int32_t Colonne = ColonneUn;
    static constexpr auto Champs() { return std::tuple{&StockDeposer::Colonne}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&StockDeposer::Colonne, Designe::Colonne}}; }
    Refus Executer(Contexte& c) const;
};

// The product out of its own shop.
struct StockPrendre {
    static constexpr Ordre Genre = Ordre::StockPrendre;
    static constexpr const char* Code = "PPS";
    std::int32_t Colonne = ColonneUn;
    static constexpr auto Champs() { return std::tuple{&StockPrendre::Colonne}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&StockPrendre::Colonne, Designe::Colonne}}; }
    Refus Executer(Contexte& c) const;
};

// Buy the product of the shop it visits.
struct AcheterMagasin {
    static constexpr Ordre Genre = Ordre::AcheterMagasin;
    static constexpr const char* Code = "PAB";
    std::int32_t Colonne = ColonneUn;
    static constexpr auto Champs() { return std::tuple{&AcheterMagasin::Colonne}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&AcheterMagasin::Colonne, Designe::Colonne}}; }
    Refus Executer(Contexte& c) const;
};

// A resource in hand, for giving: one unit, or all of it.
struct RessourcesPrendre {
    static constexpr Ordre Genre = Ordre::RessourcesPrendre;
    static constexpr const char* Code = "PPR";
    std::int32_t Ressource = 0;
    bool Tout = false;
    static constexpr auto Champs() { return std::tuple{&RessourcesPrendre::Ressource, &RessourcesPrendre::Tout}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&RessourcesPrendre::Ressource, Designe::Ressource}};
    }
    Refus Executer(Contexte& c) const;
};

// Money in hand: 100, or all of it.
struct ArgentMain {
    static constexpr Ordre Genre = Ordre::ArgentMain;
    static constexpr const char* Code = "PAM";
    bool Tout = false;
    static constexpr auto Champs() { return std::tuple{&ArgentMain::Tout}; }
    Refus Executer(Contexte& c) const;
};

// Use the service of the house it is in.
struct Service {
    static constexpr Ordre Genre = Ordre::Service;
    static constexpr const char* Code = "PSV";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// Take an item its own house made (its row among the house's items).
struct ObjetRamasser {
    static constexpr Ordre Genre = Ordre::ObjetRamasser;
    static constexpr const char* Code = "POR";
    std::int32_t Rangee = 0;
    static constexpr auto Champs() { return std::tuple{&ObjetRamasser::Rangee}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&ObjetRamasser::Rangee, Designe::RangeeObjet}}; }
    Refus Executer(Contexte& c) const;
};

// Buy an item of the house it visits.
struct ObjetAcheter {
    static constexpr Ordre Genre = Ordre::ObjetAcheter;
    static constexpr const char* Code = "POA";
    std::int32_t Rangee = 0;
    static constexpr auto Champs() { return std::tuple{&ObjetAcheter::Rangee}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&ObjetAcheter::Rangee, Designe::RangeeObjet}}; }
    Refus Executer(Contexte& c) const;
};

// Make an item in its own house, if idle.
struct Fabriquer {
    static constexpr Ordre Genre = Ordre::Fabriquer;
    static constexpr const char* Code = "PFA";
    std::int32_t Rangee = 0;
    static constexpr auto Champs() { return std::tuple{&Fabriquer::Rangee}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&Fabriquer::Rangee, Designe::RangeeObjet}}; }
    Refus Executer(Contexte& c) const;
};

// Stop.
struct Arreter {
    static constexpr Ordre Genre = Ordre::Arreter;
    static constexpr const char* Code = "PAR";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// A click on an item slot of the inventory window (bag slots first, then
// the worn ones).
struct Emplacement {
    static constexpr Ordre Genre = Ordre::Emplacement;
    static constexpr const char* Code = "PEM";
    std::int32_t NoEmplacement = 0;
    bool ClicDroit = false;
    static constexpr auto Champs() { return std::tuple{&Emplacement::NoEmplacement, &Emplacement::ClicDroit}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&Emplacement::NoEmplacement, Designe::EmplacementObjet}};
    }
    Refus Executer(Contexte& c) const;
};

// A shortcut key: the bag slots whose items it puts on, in slot order.
// They travel as 32 bits in each of X, Y and Z.
struct Raccourci {
    static constexpr Ordre Genre = Ordre::Raccourci;
    static constexpr const char* Code = "PRA";
    static constexpr std::size_t NombreEmplacements = 96;
    std::bitset<NombreEmplacements> Emplacements;
    static constexpr auto Champs() { return std::tuple{}; }
    Nombres Ecrire() const;
    static Refus Lire(const Nombres& n, Raccourci& o);
    Refus Executer(Contexte& c) const;
};

// Eat to refill a characteristic.
struct Recuperer {
    static constexpr Ordre Genre = Ordre::Recuperer;
    static constexpr const char* Code = "PRU";
    enum Carac : std::int32_t { Vie = 0, Energie = 1, Magie = 2, Moral = 3 };
    std::int32_t Caracteristique = Vie;
    static constexpr auto Champs() { return std::tuple{&Recuperer::Caracteristique}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&Recuperer::Caracteristique, Designe::Caracteristique}};
    }
    Refus Executer(Contexte& c) const;
};

// Go and harvest the nearest deposit of a kind, one of those the keys and
// the order buttons reach.
struct RessourceProche {
    static constexpr Ordre Genre = Ordre::RessourceProche;
    static constexpr const char* Code = "PRX";
    static constexpr std::int32_t NombreGenres = ClsJeuParam::NombreGisementsAtteignables;
    std::int32_t GenreRessource = 0;
    static constexpr auto Champs() { return std::tuple{&RessourceProche::GenreRessource}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&RessourceProche::GenreRessource, Designe::GenreRessource}};
    }
    Refus Executer(Contexte& c) const;
};

// Attack the nearest target of a kind (character, house, castle), alone
// or with its group, with the modifier keys held. The group and modifier
// flags travel in Y, one bit each.
struct AttaquerProche {
    static constexpr Ordre Genre = Ordre::AttaquerProche;
    static constexpr const char* Code = "PAT";
    std::int32_t TypeCible = 0;
    bool Groupe = false, Ctrl = false, Shift = false, Alt = false;
    static constexpr auto Champs() { return std::tuple{}; }
    Nombres Ecrire() const;
    static Refus Lire(const Nombres& n, AttaquerProche& o);
    static constexpr auto Indices() { return std::tuple{ChampIndice{&AttaquerProche::TypeCible, Designe::TypeCible}}; }
    Refus Executer(Contexte& c) const;
};

// Go to the nearest treasure.
struct TresorProche {
    static constexpr Ordre Genre = Ordre::TresorProche;
    static constexpr const char* Code = "PTP";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// The character's own AI on or off.
struct ModeAuto {
    static constexpr Ordre Genre = Ordre::ModeAuto;
    static constexpr const char* Code = "PIA";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// Call for help.
struct Aide {
    static constexpr Ordre Genre = Ordre::Aide;
    static constexpr const char* Code = "PAI";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// Every creature it leads stops.
struct ArreterSuite {
    static constexpr Ordre Genre = Ordre::ArreterSuite;
    static constexpr const char* Code = "PAS";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// The creatures it leads charge a target (its own current target when
// TypeCible is ModDialogue::CibleActuelle, or Cible -1), with the modifier
// keys held: they travel in Z, Ctrl as 2 and Shift as 4.
struct Charger {
    static constexpr Ordre Genre = Ordre::Charger;
    static constexpr const char* Code = "PCH";
    std::int32_t TypeCible = -1, Cible = -1;
    bool Ctrl = false, Shift = false;
    static constexpr auto Champs() { return std::tuple{}; }
    Nombres Ecrire() const;
    static Refus Lire(const Nombres& n, Charger& o);
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&Charger::TypeCible, Designe::TypeCibleOuActuelle},
                          ChampIndice{&Charger::Cible, Designe::CibleOuActuelle}};
    }
    Refus Executer(Contexte& c) const;
};

// Next attitude.
struct Attitude {
    static constexpr Ordre Genre = Ordre::Attitude;
    static constexpr const char* Code = "PCA";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// The creatures take their places in the formation, or the next one.
struct Formation {
    static constexpr Ordre Genre = Ordre::Formation;
    static constexpr const char* Code = "PFO";
    bool Suivante = false;
    static constexpr auto Champs() { return std::tuple{&Formation::Suivante}; }
    Refus Executer(Contexte& c) const;
};

// Pull down its own house.
struct Demolir {
    static constexpr Ordre Genre = Ordre::Demolir;
    static constexpr const char* Code = "PDM";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// Go to its next house of a type.
struct MaisonSuivante {
    static constexpr Ordre Genre = Ordre::MaisonSuivante;
    static constexpr const char* Code = "PMS";
    std::int32_t TypeMaison = 0;
    static constexpr auto Champs() { return std::tuple{&MaisonSuivante::TypeMaison}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&MaisonSuivante::TypeMaison, Designe::TypeBatiment}};
    }
    Refus Executer(Contexte& c) const;
};

// The AI of every creature it leads on or off.
struct IAInvocations {
    static constexpr Ordre Genre = Ordre::IAInvocations;
    static constexpr const char* Code = "PII";
    bool Active = false;
    static constexpr auto Champs() { return std::tuple{&IAInvocations::Active}; }
    Refus Executer(Contexte& c) const;
};

// The AI of one creature it leads (or its own) on or off.
struct GroupeIA {
    static constexpr Ordre Genre = Ordre::GroupeIA;
    static constexpr const char* Code = "PGI";
    std::int32_t Creature = 0;
    bool Active = false;
    static constexpr auto Champs() { return std::tuple{&GroupeIA::Creature, &GroupeIA::Active}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&GroupeIA::Creature, Designe::Mene}}; }
    Refus Executer(Contexte& c) const;
};

// The selection stops (the leader speaks even to an empty one).
struct GroupeArreter {
    static constexpr Ordre Genre = Ordre::GroupeArreter;
    static constexpr const char* Code = "PGS";
    Groupe Membres;
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// The selection attacks a target (ModDialogue::TypeCible, its index).
struct GroupeAttaquer {
    static constexpr Ordre Genre = Ordre::GroupeAttaquer;
    static constexpr const char* Code = "PGA";
    Groupe Membres;
    std::int32_t TypeCible = 0, Cible = 0;
    static constexpr auto Champs() { return std::tuple{&GroupeAttaquer::TypeCible, &GroupeAttaquer::Cible}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&GroupeAttaquer::TypeCible, Designe::TypeCible},
                          ChampIndice{&GroupeAttaquer::Cible, Designe::Cible}};
    }
    Refus Executer(Contexte& c) const;
};

// The selection walks to a map point, each member to its place in the
// formation around it.
struct GroupeDeplacer {
    static constexpr Ordre Genre = Ordre::GroupeDeplacer;
    static constexpr const char* Code = "PGD";
    Groupe Membres;
    std::int32_t X = 0, Y = 0;
    static constexpr auto Champs() { return std::tuple{&GroupeDeplacer::X, &GroupeDeplacer::Y}; }
    static constexpr auto Libres() { return std::tuple{&GroupeDeplacer::X, &GroupeDeplacer::Y}; }
    Refus Executer(Contexte& c) const;
};

// The selection goes into a house or a castle (GenreBatiment, its index).
struct GroupeRentrer {
    static constexpr Ordre Genre = Ordre::GroupeRentrer;
    static constexpr const char* Code = "PGR";
    Groupe Membres;
    std::int32_t Batiment = BatimentMaison, NoBatiment = 0;
    static constexpr auto Champs() { return std::tuple{&GroupeRentrer::Batiment, &GroupeRentrer::NoBatiment}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&GroupeRentrer::Batiment, Designe::GenreBatiment},
                          ChampIndice{&GroupeRentrer::NoBatiment, Designe::Batiment}};
    }
    Refus Executer(Contexte& c) const;
};

// The selection, without the character, is dismissed: the character takes
// what they carried.
struct GroupeSupprimer {
    static constexpr Ordre Genre = Ordre::GroupeSupprimer;
    static constexpr const char* Code = "PGX";
    Groupe Membres;
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// Walk to a house or a castle (GenreBatiment, its index).
struct AllerBatiment {
    static constexpr Ordre Genre = Ordre::AllerBatiment;
    static constexpr const char* Code = "PAV";
    std::int32_t Batiment = BatimentMaison, NoBatiment = 0;
    static constexpr auto Champs() { return std::tuple{&AllerBatiment::Batiment, &AllerBatiment::NoBatiment}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&AllerBatiment::Batiment, Designe::GenreBatiment},
                          ChampIndice{&AllerBatiment::NoBatiment, Designe::Batiment}};
    }
    Refus Executer(Contexte& c) const;
};

// Attack a target (ModDialogue::TypeCible, its index).
struct AttaquerCible {
    static constexpr Ordre Genre = Ordre::AttaquerCible;
    static constexpr const char* Code = "PAK";
    std::int32_t TypeCible = 0, Cible = 0;
    static constexpr auto Champs() { return std::tuple{&AttaquerCible::TypeCible, &AttaquerCible::Cible}; }
    static constexpr auto Indices() {
        return std::tuple{ChampIndice{&AttaquerCible::TypeCible, Designe::TypeCible},
                          ChampIndice{&AttaquerCible::Cible, Designe::Cible}};
    }
    Refus Executer(Contexte& c) const;
};

// Go and pick up a treasure.
struct AllerTresor {
    static constexpr Ordre Genre = Ordre::AllerTresor;
    static constexpr const char* Code = "PAE";
    std::int32_t NoTresor = 0;
    static constexpr auto Champs() { return std::tuple{&AllerTresor::NoTresor}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&AllerTresor::NoTresor, Designe::Tresor}}; }
    Refus Executer(Contexte& c) const;
};

// Go and give a character what is in hand.
struct Donner {
    static constexpr Ordre Genre = Ordre::Donner;
    static constexpr const char* Code = "PDO";
    std::int32_t NoPersoCible = 0;
    static constexpr auto Champs() { return std::tuple{&Donner::NoPersoCible}; }
    static constexpr auto Indices() { return std::tuple{ChampIndice{&Donner::NoPersoCible, Designe::Perso}}; }
    Refus Executer(Contexte& c) const;
};

// Put down what is in hand: into its house, sold to its castle, or onto
// the ground.
struct Deposer {
    static constexpr Ordre Genre = Ordre::Deposer;
    static constexpr const char* Code = "PDP";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// Let go of what is in hand.
struct Lacher {
    static constexpr Ordre Genre = Ordre::Lacher;
    static constexpr const char* Code = "PLA";
    static constexpr auto Champs() { return std::tuple{}; }
    Refus Executer(Contexte& c) const;
};

// A definition given to a selection carries its members.
template <class T>
inline constexpr bool Est_Selection = requires(T o) {
    o.Membres;
};

// What the table knows of a kind without its value.
struct Definition {
    Ordre Genre;
    const char* Code;
    bool Selection;
};

template <class T>
constexpr Definition Definir() {
    return {T::Genre, T::Code, Est_Selection<T>};
}

// Entry i is kind i and every code is three capitals found once: what the
// network reads back is the order that was sent.
template <std::size_t N>
constexpr bool Table_Conforme(const std::array<Definition, N>& t) {
    for (std::size_t i = 0; i < N; ++i) {
        if (t[i].Genre != static_cast<Ordre>(i)) return false;
        const std::string_view code = t[i].Code;
        if (code.size() != 3) return false;
        for (char ch : code)
            if (ch < 'A' || ch > 'Z') return false;
        for (std::size_t j = 0; j < i; ++j)
            if (code == t[j].Code) return false;
    }
    return true;
}

// The table of definitions in the order of the kinds. An entry missing,
// one too many or out of place stops the build.
template <class... T>
struct ListeOrdres {
    static constexpr std::array<Definition, sizeof...(T)> Table{Definir<T>()...};
    // One entry per kind: the kinds stop where the table stops.
    static_assert(!Valeur_Nommee<static_cast<Ordre>(sizeof...(T))>(), "one definition for every kind of Ordre");
    static_assert(Table_Conforme(std::array<Definition, sizeof...(T)>{Definir<T>()...}),
                  "entry i of the table is kind i of Ordre, each code once");
    using Valeur = std::variant<T...>;
};

using Ordres =
    ListeOrdres<AllerA, AllerRessource, RentrerChateau, ConstruireMaison, RentrerMaison, Manger, Vendre, VendreTout,
                AcheterChateau, Restaurer, ArgentDeposer, ArgentPrendre, StockDeposer, StockPrendre, AcheterMagasin,
                RessourcesPrendre, ArgentMain, Service, ObjetRamasser, ObjetAcheter, Fabriquer, Arreter, Emplacement,
                Raccourci, Recuperer, RessourceProche, AttaquerProche, TresorProche, ModeAuto, Aide, ArreterSuite,
                Charger, Attitude, Formation, Demolir, MaisonSuivante, IAInvocations, GroupeIA, GroupeArreter,
                GroupeAttaquer, GroupeDeplacer, GroupeRentrer, GroupeSupprimer, AllerBatiment, AttaquerCible,
                AllerTresor, Donner, Deposer, Lacher>;

// An order of any kind, as a value.
using OrdreJoueur = Ordres::Valeur;
inline constexpr const auto& TableOrdres = Ordres::Table;
// How many kinds there are: the table's length, which the table checks
// against the kinds.
inline constexpr int NombreOrdres = static_cast<int>(TableOrdres.size());

// The kind of an order value.
inline Ordre Genre(const OrdreJoueur& o) { return static_cast<Ordre>(o.index()); }

}  // namespace ModCommandes
