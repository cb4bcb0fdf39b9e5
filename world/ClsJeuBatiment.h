// One building of the map: a house (one per character, house i belongs to
// character i) or a castle (one per fief). Keeps the building's life and
// repair reserve, its cash, its stock of the resource it makes and of the
// items it makes. The dealings between the building and a character
// (building, demolishing, money, stock, shop and service) are the
// characters' (characters/Echanges.h).
#pragma once

#include <cstdint>
#include <vector>

class ClsJeuParam;

class ClsJeuBatiment {
public:
    // ---- Public fields, in their declared order ----
    std::int32_t Proprietaire = 0;  // the house's character, the castle's fief
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int16_t Largeur = 0;
    std::int16_t Hauteur = 0;
    std::int16_t EntreePositionX = 0;  // measured from the building's centre
    std::int16_t EntreePositionY = 0;
    bool Acheve = false;
    bool Endommage = false;
    double Vie = 0.0;
    double ReserveVie = 0.0;  // life still to be added by Restauration
    std::int32_t MaxVie = 0;
    double Argent = 0.0;
    double MaxStock = 0.0;
    bool Magasin = false;
    bool Fabrique = false;
    std::int16_t Service = 0;  // 0 none, else the row of the service table
    std::int16_t TypeBatiment = 0;

    // One tick: moves 0.1 of the reserve into the life.
    void Restauration();
    bool Visible() const { return Vie > 0.0; }
    // Life plus reserve, at most MaxVie.
    double Definir_Vie() const;
    // Stores the life and keeps Acheve and Endommage in step with it.
    void Definir_Vie(double Valeur);

    // The drawing row of the building's picture.
    std::int16_t Etat(const ClsJeuParam& Parametres) const;
    void Actualiser_NumeroAnimation(const ClsJeuParam& Parametres);
    // The same, given the number of steps of the building's type: inline
    // for the world's step, which animates every house at every tick.
    void Actualiser_NumeroAnimation(std::int32_t NombreEtapes) {
        const std::int32_t suivant = static_cast<std::int32_t>(NumeroAnimation) + 1;
        NumeroAnimation = suivant > NombreEtapes - 1 ? 0 : static_cast<std::int16_t>(suivant);
    }
    std::int16_t Definir_NumeroAnimation(const ClsJeuParam& Parametres) const { return NumeroAnimation; }

    double Definir_Stock() const { return Stock; }
    // Stores the value, capped at MaxStock.
    void Definir_Stock(double Valeur);
    // Stores the value as it is: the dealings check the room themselves,
    // and the made items' stock may stand above MaxStock.
    void Ecrire_Stock(double Valeur) { Stock = Valeur; }
    // Stock of made item i; setting it moves the total stock by the change.
    // An index outside the slots reads 0 and is not stored.
    double Stock_Objets(std::int32_t i) const;
    void Stock_Objets(std::int32_t i, double Valeur);
    // Last index of the made-item slots; setting n recreates slots 0..n at 0.
    std::int32_t Definir_Nombre_Stock_Objet() const;
    void Definir_Nombre_Stock_Objet(std::int32_t n);

private:
    // Declares each member's kind of state (world/ChampsMonde.h).
    friend struct GenresMonde;
    double Stock = 0.0;
    std::vector<double> StockObjets = std::vector<double>(1, 0.0);
    std::int16_t NumeroAnimation = 0;
};
