// Putting an item to work (using it or wearing it) and rebuilding
// everything the worn items give: maxima, speed, reach, area, armour,
// per-blow costs, regeneration, per-tick gains and effective competences.
#include <cmath>

#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "rules/ClsJeuParam.h"

namespace {

template <class Rangee>
bool Dans(const Rangee& rangee, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < rangee.size();
}

std::int16_t Plus16(std::int16_t a, double b) { return Sature16(static_cast<double>(a) + b); }
std::int32_t Plus32(std::int32_t a, double b) { return Sature32(static_cast<double>(a) + b); }
// Coefficient (single) times a whole value, in double so that no digit of
// either is lost before the product is rounded half to even into 32 bits.
std::int32_t Fois32(float coef, std::int32_t v) { return Sature32(static_cast<double>(coef) * v); }

// New current value that keeps its share of the maximum. A maximum of 0
// before the change leaves no share to keep: the value stays.
double Proportion(double nouveauMax, double courant, double ancienMax) {
    if (ancienMax == 0.0) return courant;
    return nouveauMax * courant / ancienMax;
}

}  // namespace

// ---- Using or wearing an item ----

bool ClsJeuPerso::Objet_Equiper(std::int16_t Indice, const ClsJeuParam& Parametres, ClsJeuCommentaires& Commentaires,
                                bool Inventaire, bool SecondEmplacement) {
    if (Inventaire && !Objet_Inventaire_Actif(Indice)) return false;
    const std::int16_t T = Inventaire ? Objet_Inventaire_Type(Indice) : Indice;
    if (T < 0 || T >= Parametres.NombreTypesObjets) return false;
    if (!Parametres.Objet_Utilisable(T)) return Objet_Porter(Indice, Parametres, Inventaire, SecondEmplacement);

    const bool vivant = Vivant();
    if (!(vivant || Parametres.Objet_UtilisationMort(T))) return false;
    if (CapaciteEnAttente_ != -1) return false;
    if (vivant && Parametres.Objet_SelfResurrection(T) != 0) return false;

    // The tests are strict: with 0 energy even a free item cannot be used.
    std::int16_t refus = -1;
    if (vivant && Vie <= Parametres.Objet_PerteVie(T)) refus = Replique::ManqueVie;
    else if (Energie <= Parametres.Objet_PerteEnergie(T)) refus = Replique::ManqueEnergie;
    else if (Magie <= Parametres.Objet_PerteMagie(T)) refus = Replique::ManqueMagie;
    else if (Moral <= Parametres.Objet_PerteMoral(T)) refus = Replique::ManqueMoral;
    else if (Argent < Parametres.Objet_PerteArgent(T)) refus = Replique::ManqueArgent;
    else if (Definir_Ressources(Parametres.Objet_PerteRessourceIndice(T)) < Parametres.Objet_PerteRessourceQuantite(T))
        refus = Replique::ManqueRessource;
    if (refus >= 0) {
        Definir_Commentaires(Commentaires.Message(refus, *this));
        return false;
    }

    CapaciteEnAttente(T);
    Gagner_Experience_CompetenceObjet(Parametres.Objet_Competence(T), Parametres.Objet_Experience(T));
    Definir_Vie(Vie - Parametres.Objet_PerteVie(T));
    Definir_Energie(Energie - Parametres.Objet_PerteEnergie(T));
    Definir_Magie(Magie - Parametres.Objet_PerteMagie(T));
    Definir_Moral(Moral - Parametres.Objet_PerteMoral(T));
    if (Parametres.Objet_UtilisationUnique(T) && Inventaire) Objet_Inventaire_Detruire(Indice);
    Definir_Argent(Definir_Argent() - Parametres.Objet_PerteArgent(T));
    const float quantite = Parametres.Objet_PerteRessourceQuantite(T);
    if (quantite > 0) {
        const std::int16_t r = Parametres.Objet_PerteRessourceIndice(T);
        Definir_Ressources(r, Definir_Ressources(r) - quantite);
    }
    return true;
}

bool ClsJeuPerso::Objet_Porter(std::int16_t Indice, const ClsJeuParam& Parametres, bool Inventaire,
                               bool SecondEmplacement) {
    if (Inventaire && !Objet_Inventaire_Actif(Indice)) return false;
    const std::int16_t T = Inventaire ? Objet_Inventaire_Type(Indice) : Indice;
    if (T < 0 || T >= Parametres.NombreTypesObjets) return false;
    const std::int16_t c = Parametres.Objet_Categorie(T);
    // A category with no place in the row cannot be worn: the item stays
    // where it is.
    const std::int16_t derniere = CategoriesObjet::DernierePlace(c);
    if (c < 0 || !Dans(ObjetsEquipes, derniere)) return false;

    auto actif = [this](std::int16_t p) { return ObjetsEquipes[static_cast<std::size_t>(p)].Actif(); };
    auto categorie = [this](std::int16_t p) { return ObjetsEquipes[static_cast<std::size_t>(p)].Regle().Categorie; };
    // The item of a place; an empty place holds none, whatever its number.
    auto objet = [&](std::int16_t p) -> std::int16_t {
        return actif(p) ? ObjetsEquipes[static_cast<std::size_t>(p)].Indice : -1;
    };

    std::int16_t R1 = -1, R2 = -1;
    if (!Emplacement_Equipement(T, Parametres)) {
        if (c == CategoriesObjet::UneMain) {
            if (!SecondEmplacement) {
                if (actif(1) || (actif(0) && categorie(0) == CategoriesObjet::DeuxMains))
                    R1 = objet(0), Objet_Equipes_Detruire(0);
            } else if (actif(0) && actif(1)) {
                R1 = objet(1), Objet_Equipes_Detruire(1);
            } else if (actif(0) && categorie(0) == CategoriesObjet::DeuxMains && !actif(1)) {
                R1 = objet(0), Objet_Equipes_Detruire(0);
            }
        } else if (c == CategoriesObjet::DeuxMains) {
            R1 = objet(0), Objet_Equipes_Detruire(0);
            if (actif(1)) R2 = objet(1), Objet_Equipes_Detruire(1);
        } else if (CategoriesObjet::EstBague(c)) {
            if (!SecondEmplacement) {
                if (actif(7) || (actif(6) && categorie(6) == CategoriesObjet::BagueBis))
                    R1 = objet(6), Objet_Equipes_Detruire(6);
            } else if (actif(6) && actif(7)) {
                R1 = objet(7), Objet_Equipes_Detruire(7);
            }
        } else {
            R1 = objet(c), Objet_Equipes_Detruire(c);
        }
    }

    if (Parametres.Objet_ChangerApparencePerso(T)) {
        Apparence = true;
        ApparenceBase = ApparenceFichier;
    }

    std::int16_t place = c;
    if (c == CategoriesObjet::UneMain) {
        if (!SecondEmplacement) place = actif(0) ? 1 : 0;
        else place = !actif(1) ? 1 : (!actif(0) ? 0 : 1);
    } else if (c == CategoriesObjet::DeuxMains) {
        place = 0;
    } else if (CategoriesObjet::EstBague(c)) {
        if (!SecondEmplacement) place = actif(6) ? 7 : 6;
        else place = !actif(7) ? 7 : (!actif(6) ? 6 : 7);
    }
    // A pair whose places are both still taken (a displaced item could not
    // be moved): what is there goes back rather than being overwritten.
    if (actif(place)) {
        const std::int16_t ancien = objet(place);
        Objet_Equipes_Detruire(place);
        if (R1 < 0) R1 = ancien;
        else if (R2 < 0) R2 = ancien;
        else Objet_Poser_Sol(ancien);
    }
    ObjetsEquipes[static_cast<std::size_t>(place)].Charger(T, Parametres);

    if (Inventaire) Objet_Inventaire_Detruire(Indice);
    // Displaced items go back to the inventory, or to the ground when it
    // is full.
    if (R1 >= 0) Objet_Placer_Inventaire(R1, Parametres, false);
    if (R2 >= 0) Objet_Placer_Inventaire(R2, Parametres, false);

    // A two-handed item keeps the second hand free; what was held there is
    // put away, not destroyed.
    if (actif(0) && categorie(0) == CategoriesObjet::DeuxMains && actif(1)) {
        const std::int16_t second = objet(1);
        ObjetsEquipes[1].Decharger();
        Objet_Placer_Inventaire(second, Parametres, false);
    }

    Actualiser_Bonus();
    Calculer_Apparence(Parametres);
    return true;
}

// ---- Scaling of item bonuses by the item competence ----
// L x V / S - V + V is evaluated as written, in extended precision: the
// subtraction and addition are not folded away. A range grows by a quarter
// of that gain only, hence the factor on the gain.

long double ClsJeuPerso::Objet_Equipe_Echelle(std::int16_t NumeroCompetenceObjet, float ValeurBonus,
                                              long double FractionDuGain) const {
    const long double V = ValeurBonus;
    if (NiveauObjetsDepart <= 0) return V;
    const long double L = Definir_Niveau_CompetenceObjets(NumeroCompetenceObjet);
    long double t = L * V;
    t = t / NiveauObjetsDepart;
    t = t - V;
    t = t * FractionDuGain;
    return t + V;
}

std::int16_t ClsJeuPerso::Objet_Equipe_BonusSup(std::int16_t NumeroCompetenceObjet, float ValeurBonus) const {
    // Most bonuses of most items are 0, which every level leaves at 0.
    if (ValeurBonus == 0.0f) return 0;
    return Sature16(std::floor(static_cast<double>(Objet_Equipe_Echelle(NumeroCompetenceObjet, ValeurBonus, 1.0L))));
}

float ClsJeuPerso::Objet_Equipe_GainSup(std::int16_t NumeroCompetenceObjet, float ValeurBonus) const {
    if (ValeurBonus == 0.0f) return 0.0f;
    return static_cast<float>(Objet_Equipe_Echelle(NumeroCompetenceObjet, ValeurBonus, 1.0L));
}

std::int16_t ClsJeuPerso::Objet_Equipe_PorteeSup(std::int16_t NumeroCompetenceObjet, float ValeurBonus) const {
    if (ValeurBonus == 0.0f) return 0;
    return Sature16(std::floor(static_cast<double>(Objet_Equipe_Echelle(NumeroCompetenceObjet, ValeurBonus, 0.25L))));
}

std::int16_t ClsJeuPerso::Objet_Equipe_SurfaceSup(std::int16_t NumeroCompetenceObjet, float ValeurBonus) const {
    return Objet_Equipe_PorteeSup(NumeroCompetenceObjet, ValeurBonus);
}

std::int16_t ClsJeuPerso::Objet_Equipe_ArmureSup(std::int16_t /*NumeroCompetenceObjet*/, float ValeurBonus) const {
    return Sature16(std::floor(static_cast<double>(ValeurBonus)));
}

// ---- Rebuilding the item-derived values ----

void ClsJeuPerso::Ajuster_Bonus() {
    RegenerationVie = VitesseRegenerationVie;
    RegenerationEnergie = VitesseRegenerationEnergie;
    RegenerationMagie = VitesseRegenerationMagie;
    RegenerationMoral = VitesseRegenerationMoral;
    VitesseTotale = Vitesse;
    VieMax = VieBase;
    EnergieMax = EnergieBase;
    MagieMax = MagieBase;
    MoralMax = MoralBase;
    AttaqueMax = AttaqueBase;
    DefenseMax = DefenseBase;
    PorteeAttaqueTotale = PorteeAttaque;
    for (Competence& c : CompSpeciales) c.NiveauEffectif = c.Carac;
    for (Competence& c : CompRessources) c.NiveauEffectif = c.Niveau;
    for (Competence& c : CompServices) c.NiveauEffectif = c.Carac;
    for (Competence& c : CompObjets) c.NiveauEffectif = c.Carac;
    SurfaceAttaqueTotale = SurfaceAttaqueBase;
    ArmureTotale = Armure;
    BonusMaxRessources = 0;
}

void ClsJeuPerso::Actualiser_Bonus() {
    const MaximaAvant anciens{VieMax, EnergieMax, MagieMax, MoralMax, AttaqueMax, DefenseMax};
    Vider_Gains_Et_Couts_Objets();
    Ajuster_Bonus();
    // Item competences come first: every other bonus of an item is scaled
    // by its competence's level as the worn items leave it.
    Ajouter_Competences_Objets();
    Appliquer_Race_Competences_Objets();
    for (const auto& slot : ObjetsEquipes)
        if (slot.Actif()) Ajouter_Bonus_Objet(slot.Regle());
    Appliquer_Coefficients_Race();
    Garder_Parts_Des_Maxima(anciens);
    Borner_Ressources_Portees();
}

// Per-tick gains and per-blow costs start from nothing: only the worn
// items give them.
void ClsJeuPerso::Vider_Gains_Et_Couts_Objets() {
    GainsObjets = false;
    GainArgentObjets = 0.0f;
    for (auto& g : GainRessourcesObjets) g = 0.0f;
    CoutCoupVie = CoutCoupEnergie = CoutCoupMagie = CoutCoupMoral = CoutCoupArgent = 0.0;
    CoutAttaque = 0.0;
    RessourceAttaque = 0;
}

// Each addition already counts in the next one's level, as items read the
// effective level as it stands. Each worn item's lists have the rules'
// counts, as the slot's own reads give them.
void ClsJeuPerso::Ajouter_Competences_Objets() {
    const std::int32_t nTypes = Regles ? Regles->NombreTypesObjets : 0;
    for (const auto& slot : ObjetsEquipes) {
        if (!slot.Actif()) continue;
        const ClsJeuParam::ParamObjet& r = slot.Regle();
        for (std::size_t j = 0; j < CompObjets.size(); ++j) {
            const std::int16_t bonus = Objet_Equipe_BonusSup(
                r.Competence, ClsJeuObjet::Element(r.BonusCompetencesObjets, static_cast<std::int16_t>(j), nTypes));
            CompObjets[j].NiveauEffectif = Plus32(CompObjets[j].NiveauEffectif, bonus);
        }
    }
}

// The race's share of item competences.
void ClsJeuPerso::Appliquer_Race_Competences_Objets() {
    for (std::size_t j = 0; j < CompObjets.size(); ++j) {
        const float coef = j < CoefRaceCompObjets.size() ? CoefRaceCompObjets[j] : 1.0f;
        CompObjets[j].NiveauEffectif = Fois32(coef, CompObjets[j].NiveauEffectif);
    }
}

// One worn item, its values scaled by its competence's level.
void ClsJeuPerso::Ajouter_Bonus_Objet(const ClsJeuParam::ParamObjet& r) {
    Ajouter_Caracteristiques_Objet(r);
    Ajouter_Couts_Coup_Objet(r);
    Ajouter_Competences_Objet(r);
    Ajouter_Gains_Objet(r);
}

void ClsJeuPerso::Ajouter_Caracteristiques_Objet(const ClsJeuParam::ParamObjet& r) {
    const std::int16_t c = r.Competence;
    if (!Volant) VitesseTotale = Plus32(VitesseTotale, Objet_Equipe_BonusSup(c, r.BonusDeplacement));
    VieMax = Plus32(VieMax, Objet_Equipe_BonusSup(c, r.BonusVie));
    EnergieMax = Plus32(EnergieMax, Objet_Equipe_BonusSup(c, r.BonusEnergie));
    MagieMax = Plus32(MagieMax, Objet_Equipe_BonusSup(c, r.BonusMagie));
    MoralMax = Plus32(MoralMax, Objet_Equipe_BonusSup(c, r.BonusMoral));
    AttaqueMax = Plus32(AttaqueMax, Objet_Equipe_BonusSup(c, r.BonusAttaque));
    DefenseMax = Plus32(DefenseMax, Objet_Equipe_BonusSup(c, r.BonusDefense));
    PorteeAttaqueTotale = Plus16(PorteeAttaqueTotale, Objet_Equipe_PorteeSup(c, r.BonusPorteeAttaque));
    SurfaceAttaqueTotale = Plus16(SurfaceAttaqueTotale, Objet_Equipe_SurfaceSup(c, r.SurfaceAttaque));
    ArmureTotale = Plus16(ArmureTotale, Objet_Equipe_ArmureSup(c, r.BonusArmure));
    BonusMaxRessources = Plus32(BonusMaxRessources, Objet_Equipe_BonusSup(c, r.BonusMaxRessources));
    RegenerationVie += r.BonusVitesseRegenerationVie;
    RegenerationEnergie += r.BonusVitesseRegenerationEnergie;
    RegenerationMagie += r.BonusVitesseRegenerationMagie;
    RegenerationMoral += r.BonusVitesseRegenerationMoral;
}

// What each blow costs adds up over the items; the last item that names a
// resource decides which one the blows consume.
void ClsJeuPerso::Ajouter_Couts_Coup_Objet(const ClsJeuParam::ParamObjet& r) {
    CoutCoupVie += r.PerteVie;
    CoutCoupEnergie += r.PerteEnergie;
    CoutCoupMagie += r.PerteMagie;
    CoutCoupMoral += r.PerteMoral;
    CoutCoupArgent += r.PerteArgent;
    if (r.PerteRessourceIndice >= 0) RessourceAttaque = r.PerteRessourceIndice;
    CoutAttaque += r.PerteRessourceQuantite;
}

void ClsJeuPerso::Ajouter_Competences_Objet(const ClsJeuParam::ParamObjet& r) {
    const std::int16_t c = r.Competence;
    const std::int32_t nSpeciales = Regles ? Regles->NombreCompetencesSpeciales : 0;
    const std::int32_t nRessources = Regles ? Regles->NombreRessources : 0;
    const std::int32_t nServices = Regles ? Regles->NombreServices - 1 : 0;
    for (std::size_t j = 0; j < CompSpeciales.size(); ++j)
        CompSpeciales[j].NiveauEffectif =
            Plus32(CompSpeciales[j].NiveauEffectif,
                   Objet_Equipe_BonusSup(
                       c, ClsJeuObjet::Element(r.BonusCompetencesSpeciales, static_cast<std::int16_t>(j), nSpeciales)));
    for (std::size_t j = 0; j < CompRessources.size(); ++j)
        CompRessources[j].NiveauEffectif = Plus32(
            CompRessources[j].NiveauEffectif,
            Objet_Equipe_BonusSup(
                c, ClsJeuObjet::Element(r.BonusCompetencesRessources, static_cast<std::int16_t>(j), nRessources)));
    for (std::size_t j = 0; j < CompServices.size(); ++j)
        CompServices[j].NiveauEffectif =
            Plus32(CompServices[j].NiveauEffectif,
                   Objet_Equipe_BonusSup(
                       c, ClsJeuObjet::Element(r.BonusCompetencesServices, static_cast<std::int16_t>(j), nServices)));
}

// Money and resources an item brings at every tick.
void ClsJeuPerso::Ajouter_Gains_Objet(const ClsJeuParam::ParamObjet& r) {
    const std::int16_t c = r.Competence;
    const std::int32_t nRessources = Regles ? Regles->NombreRessources : 0;
    if (r.GainArgent > 0) {
        GainsObjets = true;
        GainArgentObjets += Objet_Equipe_GainSup(c, r.GainArgent);
    }
    for (std::size_t j = 0; j < GainRessourcesObjets.size(); ++j) {
        const float gain = ClsJeuObjet::Element(r.GainRessource, static_cast<std::int16_t>(j), nRessources);
        if (gain > 0) {
            GainRessourcesObjets[j] += Objet_Equipe_GainSup(c, gain);
            GainsObjets = true;
        }
    }
}

// The race coefficient multiplies base and item bonuses together.
void ClsJeuPerso::Appliquer_Coefficients_Race() {
    VieMax = Fois32(CoefVie, VieMax);
    EnergieMax = Fois32(CoefEnergie, EnergieMax);
    MagieMax = Fois32(CoefMagie, MagieMax);
    MoralMax = Fois32(CoefMoral, MoralMax);
    AttaqueMax = Fois32(CoefAttaque, AttaqueMax);
    DefenseMax = Fois32(CoefDefense, DefenseMax);
    for (std::size_t j = 0; j < CompSpeciales.size(); ++j) {
        const float coef = j < CoefRaceCompSpeciales.size() ? CoefRaceCompSpeciales[j] : 1.0f;
        CompSpeciales[j].NiveauEffectif = Fois32(coef, CompSpeciales[j].NiveauEffectif);
    }
    // Resource competences scale the starting capacity, not the level.
    const double capaciteDepart = MaxRessourcesDepart;
    for (std::size_t j = 0; j < CompRessources.size(); ++j) {
        const double coef = j < CoefRaceCompRessources.size() ? CoefRaceCompRessources[j] : 1.0f;
        CompRessources[j].NiveauEffectif =
            Sature32(coef * capaciteDepart + CompRessources[j].NiveauEffectif - capaciteDepart);
    }
    for (std::size_t j = 0; j < CompServices.size(); ++j) {
        const float coef = j < CoefRaceCompServices.size() ? CoefRaceCompServices[j] : 1.0f;
        CompServices[j].NiveauEffectif = Fois32(coef, CompServices[j].NiveauEffectif);
    }
}

// Every current value keeps its share of its maximum.
void ClsJeuPerso::Garder_Parts_Des_Maxima(const MaximaAvant& a) {
    Vie = Proportion(VieMax, Vie, a.Vie);
    Energie = Proportion(EnergieMax, Energie, a.Energie);
    Magie = Proportion(MagieMax, Magie, a.Magie);
    Moral = Proportion(MoralMax, Moral, a.Moral);
    ReserveVie = Proportion(VieMax, ReserveVie, a.Vie);
    ReserveEnergie = Proportion(EnergieMax, ReserveEnergie, a.Energie);
    ReserveMagie = Proportion(MagieMax, ReserveMagie, a.Magie);
    ReserveMoral = Proportion(MoralMax, ReserveMoral, a.Moral);
    Attaque = Proportion(AttaqueMax, Attaque, a.Attaque);
    Defense = Proportion(DefenseMax, Defense, a.Defense);
}

// Nobody carries more than it now can.
void ClsJeuPerso::Borner_Ressources_Portees() {
    for (std::size_t r = 0; r < Ressources.size(); ++r) {
        const double maximum = Definir_MaxRessources(static_cast<std::int32_t>(r));
        if (Ressources[r] > maximum) Ressources[r] = maximum;
    }
}

float ClsJeuPerso::Definir_GainRessourcesObjets(std::int32_t Index) const {
    return Dans(GainRessourcesObjets, Index) ? GainRessourcesObjets[static_cast<std::size_t>(Index)] : 0.0f;
}
