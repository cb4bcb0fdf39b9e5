// An item slot's reads: its item type's rules (name, price, bonuses, use
// cost) looked up from the type it holds, and its save and load.
#include "characters/ClsJeuObjet.h"

namespace {

// What an empty slot reads: every value 0, and no resource to spend.
const ClsJeuParam::ParamObjet& Regle_Vide() {
    // Built once on first call and shared by every empty slot. PerteRessourceIndice -1 matters
    // because CoutUtilisation counts any index from 0 up as a real resource to spend.
    static const ClsJeuParam::ParamObjet vide = [] {
        ClsJeuParam::ParamObjet o;
        o.PerteRessourceIndice = -1;
        return o;
    }();
    return vide;
}

// A static is needed because Nom returns a reference, which must outlive the call.
const std::string& Nom_Temp() {
    static const std::string nom = "Temp";
    return nom;
}


}  // namespace

void ClsJeuObjet::Init(const ClsJeuParam& Parametres) {
    *this = ClsJeuObjet{};
    Regles = &Parametres;
}

void ClsJeuObjet::Charger(std::int16_t IndiceObjet, const ClsJeuParam& Parametres) {
    Regles = &Parametres;
    Indice = IndiceObjet;
    // Indice and Type both take the type, and EtatNom becomes NomRegle, so Nom and Actif then read
    // the type's own name.
    Type = IndiceObjet;
    Charge = true;
    EtatNom = NomRegle;
}

void ClsJeuObjet::Decharger() {
    // The rules pointer is kept across the reset, so an emptied slot stays tied to its rules
    // without being passed them again.
    const ClsJeuParam* regles = Regles;
    *this = ClsJeuObjet{};
    Regles = regles;
}

const ClsJeuParam::ParamObjet& ClsJeuObjet::Regle() const {
    // Both checks are needed: a slot never loaded, or never tied to rules, reads the shared empty
    // record instead of looking up a type.
    return Charge && Regles != nullptr ? Regles->Objet(Type) : Regle_Vide();
}

const std::string& ClsJeuObjet::Nom() const {
    switch (EtatNom) {
    case NomTemp: return Nom_Temp();
    case NomRegle: return Regle().Nom;
    // NomVide, the state after Actif(false), lands here and reads the empty record's name.
    default: return Regle_Vide().Nom;
    }
}

bool ClsJeuObjet::CoutUtilisation() const {
    if (!Charge) return false;
    const ClsJeuParam::ParamObjet& r = Regle();
    // A resource cost needs both a valid index and a positive quantity. A single-use item counts
    // as a cost even when it takes nothing.
    return r.PerteVie > 0 || r.PerteEnergie > 0 || r.PerteMagie > 0 || r.PerteMoral > 0 ||
           (r.PerteRessourceIndice >= 0 && r.PerteRessourceQuantite > 0) || r.PerteArgent > 0 || r.UtilisationUnique;
}

std::int16_t ClsJeuObjet::Param_PrixRessources(std::int16_t Index) const {
    if (!Charge) return 0;
    // Charge is only set by Charger, which also sets Regles, so the pointer is set whenever this
    // line runs.
    return ClsJeuObjet::Element(Regle().PrixRessources, Index, Regles->NombreRessources);
}
std::int16_t ClsJeuObjet::Param_BonusCompetencesSpeciales(std::int16_t Index) const {
    if (!Charge) return 0;
    return ClsJeuObjet::Element(Regle().BonusCompetencesSpeciales, Index, Regles->NombreCompetencesSpeciales);
}
std::int16_t ClsJeuObjet::Param_BonusCompetencesRessources(std::int16_t Index) const {
    if (!Charge) return 0;
    return ClsJeuObjet::Element(Regle().BonusCompetencesRessources, Index, Regles->NombreRessources);
}
std::int16_t ClsJeuObjet::Param_BonusCompetencesServices(std::int16_t Index) const {
    if (!Charge) return 0;
    // Service lists skip row 0, the "no service" row, so they hold one entry fewer than the
    // service table.
    return ClsJeuObjet::Element(Regle().BonusCompetencesServices, Index, Regles->NombreServices - 1);
}
std::int16_t ClsJeuObjet::Param_BonusCompetencesObjets(std::int16_t Index) const {
    if (!Charge) return 0;
    return ClsJeuObjet::Element(Regle().BonusCompetencesObjets, Index, Regles->NombreTypesObjets);
}
float ClsJeuObjet::Param_GainRessource(std::int16_t Index) const {
    if (!Charge) return 0.0f;
    return ClsJeuObjet::Element(Regle().GainRessource, Index, Regles->NombreRessources);
}
