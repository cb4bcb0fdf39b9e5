// The dealings between a character and a building, a fief or a treasure:
// building and demolishing a house, money and stock taken from or put into
// a building, buying its product, using its service, giving to a castle's
// repair fund, selling to and buying from a fief's market, and picking up
// a treasure. They act on the character as much as on the world object,
// so they live with the characters; what they need of the rest of the
// world (the treasures, the terrain, the speech lines, the house effects)
// they reach through the character's MondePerso. A character outside a
// world (Monde null) leaves a demolished house its contents and lights no
// house effect.
#pragma once

#include <cstdint>
#include <functional>

class ClsJeuBatiment;
class ClsJeuCommentaires;
class ClsJeuFief;
class ClsJeuParam;
class ClsJeuPerso;
class ClsJeuTresors;
class ModTresors;
class MondePerso;

namespace Echanges {

// ---- What lies on the ground ----

// The treasure of a fixed place, found on first need: the one already lying
// on its map cell (what falls there joins it), or a new one, so that a
// treasure never appears for nothing.
class TresorAuSol {
public:
    TresorAuSol(MondePerso& Monde, const ClsJeuParam& Parametres, std::int32_t X, std::int32_t Y)
        : monde_(Monde), parametres_(Parametres), x_(X), y_(Y) {}
    ClsJeuTresors& operator()();
    // A new treasure that received nothing leaves the map; one that already
    // lay on the cell is not this drop's to remove.
    void Retirer_Si_Vide();

private:
    MondePerso& monde_;
    const ClsJeuParam& parametres_;
    std::int32_t x_, y_;
    std::int32_t numero_ = 0;
    bool nouveau_ = false;
};

// The treasure at a house's centre; the house's width serves for both
// coordinates, as the looting rule places it.
TresorAuSol Tresor_Maison(MondePerso& Monde, const ClsJeuParam& Parametres, const ClsJeuBatiment& Batiment);
// The treasure at a character's centre.
TresorAuSol Tresor_Perso(MondePerso& Monde, const ClsJeuParam& Parametres, const ClsJeuPerso& Perso);

// Gives Quantite of resource r to the character within its carrying limit
// and returns what it could not carry (0 or more), for the ground.
double Porter_Ressource(ClsJeuPerso& Perso, std::int32_t r, double Quantite);

// Calls Unite(j, Type) once for each unit of made item j a workshop holds,
// every made item included, the last one too. The count of units of an
// item is taken before its first call.
void Pour_Chaque_Objet_Fabrique(const ClsJeuBatiment& Batiment, const ClsJeuParam& Parametres,
                                const std::function<void(std::int32_t j, std::int16_t Type)>& Unite);

// ---- A character and a building ----

// A character starts building a house here. A finished house standing in
// this slot is demolished first. The builder pays the type's price, or
// what it carries of it: checking that it can pay is the caller's
// business (a scenario's houses do not).
void Creer(ClsJeuBatiment& Batiment, std::int32_t X, std::int32_t Y, std::int16_t Type, ClsJeuPerso& Constructeur,
           const ClsJeuParam& Parametres);
// The owner gets half the price back in proportion to the life left, and
// the building's contents (to it when it stands on the house, else into a
// treasure).
void Demolir(ClsJeuBatiment& Batiment, ClsJeuPerso& Proprietaire, const ClsJeuParam& Parametres);

void Transfert_Argent_Prendre(ClsJeuBatiment& Batiment, double Montant, ClsJeuPerso& Perso, bool Tout);
void Transfert_Argent_Deposer(ClsJeuBatiment& Batiment, double Montant, ClsJeuPerso& Perso, bool Tout);
void Transfert_Stock_Prendre(ClsJeuBatiment& Batiment, double Montant, ClsJeuPerso& Perso,
                             const ClsJeuParam& Parametres, bool Tout);
void Transfert_Stock_Deposer(ClsJeuBatiment& Batiment, double Montant, ClsJeuPerso& Perso,
                             const ClsJeuParam& Parametres, bool Tout);
// The character buys the building's product at its haggled price.
void Acheter(ClsJeuBatiment& Batiment, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres, bool Tout);

bool Service_Utilisable(const ClsJeuBatiment& Batiment, ClsJeuPerso& Perso, const ClsJeuParam& Parametres);
void Service_Utiliser(ClsJeuBatiment& Batiment, ClsJeuPerso& Perso, const ClsJeuParam& Parametres, double Montant);

// ---- A character and a fief ----

// A character gives money to the castle's repair fund.
void Restaurer_Chateau(ClsJeuFief& Fief, double Montant, ClsJeuPerso& Perso, bool Tout);
// The character sells resource Index to the fief at its sale price.
void Vendre(ClsJeuFief& Fief, std::int32_t Index, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
            bool Tout);
// What a unit of resource Index costs its buyer before any haggling: its
// sale price times the purchase coefficient.
double Prix_Achat(std::int32_t Index, const ClsJeuParam& Parametres);
// The character buys resource Index at that price.
void Acheter(ClsJeuFief& Fief, std::int32_t Index, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
             bool Tout);

// ---- A character and a treasure ----

// The character takes the money and every resource (its load's limit cuts
// off what it cannot carry), and the items its inventory has room for;
// the others stay on the ground in the treasure.
void Rammasser_Tresor(ClsJeuTresors& Tresor, const ClsJeuParam& Parametres, ClsJeuCommentaires& Commentaires,
                      ClsJeuPerso& Perso);
// Character Perso reaches treasure k of the collection: it takes
// everything, and the treasure is removed unless something could not be
// taken. A number outside the collection does nothing.
void Ramasser_Tresor_Collection(ModTresors& Tresors, std::int32_t k, ClsJeuPerso& Perso, MondePerso& Monde,
                                const ClsJeuParam& Parametres, ClsJeuCommentaires& Commentaires);
// Removes treasure k; the characters of Monde walking to it stop, those
// walking to a later one follow its new number.
void Supprimer_Tresor(ModTresors& Tresors, std::int32_t k, MondePerso& Monde);

}  // namespace Echanges
