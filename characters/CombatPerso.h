// The blows a character's tick starts: what its own step needs from the
// combat rules, which live above the characters. The combat module
// implements it.
#pragma once

#include <cstdint>

class ClsJeuBatiment;
class ClsJeuPerso;

class CombatPerso {
public:
    // Divides the damage of one blow on a character (above 0).
    virtual double Coefficient_Degats() const = 0;
    // One blow of Attaquant on Cible.
    virtual void Combat_Perso(ClsJeuPerso& Attaquant, ClsJeuPerso& Cible) = 0;
    // One blow on a house (IndiceChateau -1; Proprietaire its owner) or on
    // castle IndiceChateau (Proprietaire may be null).
    virtual void Combat_Batiment(ClsJeuPerso& Attaquant, ClsJeuBatiment& Batiment, ClsJeuPerso* Proprietaire,
                                 std::int32_t IndiceChateau) = 0;
    // Strikes every enemy within Surface pixels.
    virtual void Attaque_Surface(ClsJeuPerso& Attaquant, std::int32_t Surface) = 0;

protected:
    ~CombatPerso() = default;
};
