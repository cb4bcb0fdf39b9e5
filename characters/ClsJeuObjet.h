// One item slot of a character (equipment place or inventory place): empty,
// or holding one item of a type. No item changes once made (no wear, no
// charges: a single-use item is destroyed whole), so a slot keeps only the
// type and reads every property from that type's rules record, which lives
// as long as the rules. A world of many characters and mostly empty slots
// stays small this way. Moving items between slots is the character's
// business, not this class's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/ClsJeuParam.h"

// Item categories whose places follow rules of their own (Objet_Categorie
// of a type); every other category c is worn in place c alone.
namespace CategoriesObjet {
// Either hand place, 0 or 1.
constexpr std::int16_t UneMain = 0;
// Hand place 0, keeping place 1 empty.
constexpr std::int16_t DeuxMains = 1;
// Rings: either place of the pair 6 and 7, whichever of the two categories.
constexpr std::int16_t Bague = 6;
constexpr std::int16_t BagueBis = 7;
constexpr bool EstBague(std::int16_t c) { return c == Bague || c == BagueBis; }
constexpr bool SeTientEnMain(std::int16_t c) { return c == UneMain || c == DeuxMains; }
// The highest equipment place an item of category c may take.
constexpr std::int16_t DernierePlace(std::int16_t c) { return SeTientEnMain(c) ? 1 : (EstBague(c) ? 7 : c); }
}  // namespace CategoriesObjet

class ClsJeuObjet {
    // First, so that the small fields after it pack into 16 bytes.
    const ClsJeuParam* Regles = nullptr;

public:
    // Item type, -1 when the slot is empty. The world loader writes it
    // before loading the slot, and an empty slot keeps what it was given.
    std::int16_t Indice = -1;

    // Empties the slot and ties it to the rules.
    void Init(const ClsJeuParam& Parametres);
    // Puts an item of type Indice into the slot.
    void Charger(std::int16_t Indice, const ClsJeuParam& Parametres);
    // Empties the slot.
    void Decharger();

    // The rules of the item held: those of the type loaded (the record of no
    // item for a type outside the table), or, for an empty slot, an all-0
    // record that costs no resource (PerteRessourceIndice -1). Marking a
    // slot in use or not leaves the record as it is.
    const ClsJeuParam::ParamObjet& Regle() const;

    // "" when the slot is empty, the item's name when it holds one.
    const std::string& Nom() const;
    // A slot is in use exactly when it has a name. Setting it sets only the
    // name ("Temp" or ""), as the world loader expects.
    bool Actif() const { return EtatNom == NomTemp || (EtatNom == NomRegle && !Regle().Nom.empty()); }
    void Actif(bool Valeur) { EtatNom = Valeur ? NomTemp : NomVide; }

    // Using or striking with the item costs something.
    bool CoutUtilisation() const;

    // One element of each list of the item's rules, the lists being as long
    // as the rules' counts; a position outside reads 0.
    std::int16_t Param_PrixRessources(std::int16_t Index) const;
    std::int16_t Param_BonusCompetencesSpeciales(std::int16_t Index) const;
    std::int16_t Param_BonusCompetencesRessources(std::int16_t Index) const;
    std::int16_t Param_BonusCompetencesServices(std::int16_t Index) const;
    // Only the item competences at its start are ever read, but the list is
    // as long as the table of item types.
    std::int16_t Param_BonusCompetencesObjets(std::int16_t Index) const;
    float Param_GainRessource(std::int16_t Index) const;
    // The same read on a record already at hand: element Index of a list
    // of the rules that counts Longueur entries, 0 outside.
    template <class T>
    static T Element(const std::vector<T>& Liste, std::int32_t Index, std::int32_t Longueur) {
        return Index >= 0 && Index < Longueur && static_cast<std::size_t>(Index) < Liste.size()
                   ? Liste[static_cast<std::size_t>(Index)]
                   : T{};
    }

private:
    enum : std::uint8_t { NomVide, NomTemp, NomRegle };
    std::int16_t Type = -1;  // the type loaded, meaningful when Charge
    bool Charge = false;
    std::uint8_t EtatNom = NomVide;
};

// A character has one per equipment and inventory place, 25 with the
// default rules, mostly empty.
static_assert(sizeof(ClsJeuObjet) <= 16);
