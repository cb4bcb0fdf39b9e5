// The four competence families (special, resource, service, item): their
// accessors, carrying capacity, the test whether items raise a competence,
// and the summaries built from them (lowest, mean, highest, overall level,
// treasure score, trade name). Experience is added by the level routine.
#include <cmath>

#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "rules/ClsJeuParam.h"

namespace {

// Every accessor below relies on this bounds test, so a negative index or one past the end is
// never used to reach an element. For a vector of size 3, indices 0 to 2 pass, while -1 and 3
// fail.
template <class Rangee>
bool Dans(const Rangee& rangee, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < rangee.size();
}

// An index out of range reads a value-initialised T, which is 0 or 0.0 for the numeric vectors
// here, so callers cannot tell a missing slot from a stored zero.
template <class T>
T Lire(const std::vector<T>& v, std::int32_t i) {
    return Dans(v, i) ? v[static_cast<std::size_t>(i)] : T{};
}

// An index out of range makes the write a silent no-op, and the vector never grows. Valeur is cast
// to the element type, so a float coefficient or an int16 level is stored as whatever T is.
template <class T, class U>
void Ecrire(std::vector<T>& v, std::int32_t i, U valeur) {
    if (Dans(v, i)) v[static_cast<std::size_t>(i)] = static_cast<T>(valeur);
}

// The same for one value of each element of a competence family.
template <class C, class T>
T Lire(const std::vector<C>& v, T C::*champ, std::int32_t i) {
    // champ is a pointer to a member of Competence, so one template serves Exp, ExpNiv,
    // ExpNivPlus, Niveau, Carac and NiveauEffectif for all four families.
    return Dans(v, i) ? v[static_cast<std::size_t>(i)].*champ : T{};
}

template <class C, class T, class U>
void Ecrire(std::vector<C>& v, T C::*champ, std::int32_t i, U valeur) {
    if (Dans(v, i)) v[static_cast<std::size_t>(i)].*champ = static_cast<T>(valeur);
}

// The 16-bit view of a 32-bit element: its low 16 bits.
std::int16_t Bas16(std::int32_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF)); }

}  // namespace

// ---- Experience, windows and levels ----

double ClsJeuPerso::Definir_ExpSpeciales(std::int32_t Index) const {
    // As with every getter and setter pair below, an out-of-range Index reads 0 and drops a write
    // without any error.
    return Lire(CompSpeciales, &Competence::Exp, Index);
}
void ClsJeuPerso::Definir_ExpSpeciales(std::int32_t Index, double Valeur) {
    Ecrire(CompSpeciales, &Competence::Exp, Index, Valeur);
}
double ClsJeuPerso::Definir_ExpRessources(std::int32_t Index) const {
    return Lire(CompRessources, &Competence::Exp, Index);
}
void ClsJeuPerso::Definir_ExpRessources(std::int32_t Index, double Valeur) {
    Ecrire(CompRessources, &Competence::Exp, Index, Valeur);
}
double ClsJeuPerso::Definir_ExpServices(std::int32_t Index) const {
    return Lire(CompServices, &Competence::Exp, Index);
}
void ClsJeuPerso::Definir_ExpServices(std::int32_t Index, double Valeur) {
    Ecrire(CompServices, &Competence::Exp, Index, Valeur);
}
double ClsJeuPerso::Definir_ExpObjets(std::int32_t Index) const { return Lire(CompObjets, &Competence::Exp, Index); }
void ClsJeuPerso::Definir_ExpObjets(std::int32_t Index, double Valeur) {
    Ecrire(CompObjets, &Competence::Exp, Index, Valeur);
}

double ClsJeuPerso::Definir_ExpNivSpeciales(std::int32_t Index) const {
    return Lire(CompSpeciales, &Competence::ExpNiv, Index);
}
void ClsJeuPerso::Definir_ExpNivSpeciales(std::int32_t Index, double Valeur) {
    Ecrire(CompSpeciales, &Competence::ExpNiv, Index, Valeur);
}
double ClsJeuPerso::Definir_ExpNivRessources(std::int32_t Index) const {
    return Lire(CompRessources, &Competence::ExpNiv, Index);
}
void ClsJeuPerso::Definir_ExpNivRessources(std::int32_t Index, double Valeur) {
    Ecrire(CompRessources, &Competence::ExpNiv, Index, Valeur);
}
double ClsJeuPerso::Definir_ExpNivServices(std::int32_t Index) const {
    return Lire(CompServices, &Competence::ExpNiv, Index);
}
void ClsJeuPerso::Definir_ExpNivServices(std::int32_t Index, double Valeur) {
    Ecrire(CompServices, &Competence::ExpNiv, Index, Valeur);
}
double ClsJeuPerso::Definir_ExpNivObjets(std::int32_t Index) const {
    return Lire(CompObjets, &Competence::ExpNiv, Index);
}
void ClsJeuPerso::Definir_ExpNivObjets(std::int32_t Index, double Valeur) {
    Ecrire(CompObjets, &Competence::ExpNiv, Index, Valeur);
}

double ClsJeuPerso::Definir_ExpNivPlusSpeciales(std::int32_t Index) const {
    return Lire(CompSpeciales, &Competence::ExpNivPlus, Index);
}
void ClsJeuPerso::Definir_ExpNivPlusSpeciales(std::int32_t Index, double Valeur) {
    Ecrire(CompSpeciales, &Competence::ExpNivPlus, Index, Valeur);
}
double ClsJeuPerso::Definir_ExpNivPlusRessources(std::int32_t Index) const {
    return Lire(CompRessources, &Competence::ExpNivPlus, Index);
}
void ClsJeuPerso::Definir_ExpNivPlusRessources(std::int32_t Index, double Valeur) {
    Ecrire(CompRessources, &Competence::ExpNivPlus, Index, Valeur);
}
double ClsJeuPerso::Definir_ExpNivPlusServices(std::int32_t Index) const {
    return Lire(CompServices, &Competence::ExpNivPlus, Index);
}
void ClsJeuPerso::Definir_ExpNivPlusServices(std::int32_t Index, double Valeur) {
    Ecrire(CompServices, &Competence::ExpNivPlus, Index, Valeur);
}
double ClsJeuPerso::Definir_ExpNivPlusObjets(std::int32_t Index) const {
    return Lire(CompObjets, &Competence::ExpNivPlus, Index);
}
void ClsJeuPerso::Definir_ExpNivPlusObjets(std::int32_t Index, double Valeur) {
    Ecrire(CompObjets, &Competence::ExpNivPlus, Index, Valeur);
}

// Only the low 16 bits of the stored effective level survive, so a value of 70000 reads back as
// 4464.
std::int16_t ClsJeuPerso::Definir_Niveau_CompetenceSpeciales(std::int32_t Index) const {
    return Bas16(Lire(CompSpeciales, &Competence::NiveauEffectif, Index));
}
std::int16_t ClsJeuPerso::Definir_Niveau_CompetenceRessources(std::int32_t Index) const {
    return Bas16(Lire(CompRessources, &Competence::NiveauEffectif, Index));
}
std::int16_t ClsJeuPerso::Definir_Niveau_CompetenceServices(std::int32_t Index) const {
    return Bas16(Lire(CompServices, &Competence::NiveauEffectif, Index));
}
std::int16_t ClsJeuPerso::Definir_Niveau_CompetenceObjets(std::int32_t Index) const {
    return Bas16(Lire(CompObjets, &Competence::NiveauEffectif, Index));
}

std::int16_t ClsJeuPerso::Niveau_CompetenceSpeciales(std::int32_t Index) const {
    return Bas16(Lire(CompSpeciales, &Competence::Niveau, Index));
}
void ClsJeuPerso::Niveau_CompetenceSpeciales(std::int32_t Index, std::int16_t Valeur) {
    Ecrire(CompSpeciales, &Competence::Niveau, Index, Valeur);
}
std::int16_t ClsJeuPerso::Niveau_CompetenceRessources(std::int32_t Index) const {
    return Bas16(Lire(CompRessources, &Competence::Niveau, Index));
}
void ClsJeuPerso::Niveau_CompetenceRessources(std::int32_t Index, std::int16_t Valeur) {
    Ecrire(CompRessources, &Competence::Niveau, Index, Valeur);
}
std::int16_t ClsJeuPerso::Niveau_CompetenceServices(std::int32_t Index) const {
    return Bas16(Lire(CompServices, &Competence::Niveau, Index));
}
void ClsJeuPerso::Niveau_CompetenceServices(std::int32_t Index, std::int16_t Valeur) {
    Ecrire(CompServices, &Competence::Niveau, Index, Valeur);
}
std::int16_t ClsJeuPerso::Niveau_CompetenceObjets(std::int32_t Index) const {
    return Bas16(Lire(CompObjets, &Competence::Niveau, Index));
}
void ClsJeuPerso::Niveau_CompetenceObjets(std::int32_t Index, std::int16_t Valeur) {
    Ecrire(CompObjets, &Competence::Niveau, Index, Valeur);
}

std::int16_t ClsJeuPerso::Definir_Carac_CompetenceSpeciales(std::int32_t Index) const {
    return Bas16(Lire(CompSpeciales, &Competence::Carac, Index));
}
void ClsJeuPerso::Definir_Carac_CompetenceSpeciales(std::int32_t Index, std::int16_t Valeur) {
    Ecrire(CompSpeciales, &Competence::Carac, Index, Valeur);
}
// Unlike the other Carac getters, the resource one returns the full 32-bit value with no Bas16
// narrowing, because it is the base of carrying capacity.
std::int32_t ClsJeuPerso::Definir_Carac_Ressources(std::int32_t Index) const {
    return Lire(CompRessources, &Competence::Carac, Index);
}
void ClsJeuPerso::Definir_Carac_Ressources(std::int32_t Index, std::int32_t Valeur) {
    Ecrire(CompRessources, &Competence::Carac, Index, Valeur);
}
std::int16_t ClsJeuPerso::Definir_Carac_CompetenceServices(std::int32_t Index) const {
    return Bas16(Lire(CompServices, &Competence::Carac, Index));
}
void ClsJeuPerso::Definir_Carac_CompetenceServices(std::int32_t Index, std::int16_t Valeur) {
    Ecrire(CompServices, &Competence::Carac, Index, Valeur);
}
std::int16_t ClsJeuPerso::Definir_Carac_CompetenceObjets(std::int32_t Index) const {
    return Bas16(Lire(CompObjets, &Competence::Carac, Index));
}
void ClsJeuPerso::Definir_Carac_CompetenceObjets(std::int32_t Index, std::int16_t Valeur) {
    Ecrire(CompObjets, &Competence::Carac, Index, Valeur);
}

// ---- Items raise a competence ----
// True when the effective value is above base x race coefficient (in
// double), even if it is still below the base itself.

bool ClsJeuPerso::Bonus_CompetenceSpeciales(std::int32_t Index) const {
    // An index outside the family gives false before any multiplication takes place. If the
    // coefficient vector is shorter than the family, Lire yields 0, so any positive effective
    // value counts as a bonus. With an effective value of 7.5, a Carac of 10 and a coefficient of
    // 0.7, the threshold is 7.0 and the result is true.
    if (!Dans(CompSpeciales, Index)) return false;
    return Lire(CompSpeciales, &Competence::NiveauEffectif, Index) >
           static_cast<double>(Lire(CompSpeciales, &Competence::Carac, Index)) * Lire(CoefRaceCompSpeciales, Index);
}
bool ClsJeuPerso::Bonus_CompetenceRessources(std::int32_t Index) const {
    if (!Dans(CompRessources, Index)) return false;
    // For resources, the threshold uses the Niveau field times the race coefficient rather than
    // Carac.
    return Lire(CompRessources, &Competence::NiveauEffectif, Index) >
           static_cast<double>(Lire(CompRessources, &Competence::Niveau, Index)) * Lire(CoefRaceCompRessources, Index);
}
bool ClsJeuPerso::Bonus_CompetenceServices(std::int32_t Index) const {
    if (!Dans(CompServices, Index)) return false;
    return Lire(CompServices, &Competence::NiveauEffectif, Index) >
           static_cast<double>(Lire(CompServices, &Competence::Carac, Index)) * Lire(CoefRaceCompServices, Index);
}
bool ClsJeuPerso::Bonus_CompetenceObjets(std::int32_t Index) const {
    if (!Dans(CompObjets, Index)) return false;
    return Lire(CompObjets, &Competence::NiveauEffectif, Index) >
           static_cast<double>(Lire(CompObjets, &Competence::Carac, Index)) * Lire(CoefRaceCompObjets, Index);
}

float ClsJeuPerso::Definir_CoefRaceCompSpeciales(std::int16_t Index) const {
    return Lire(CoefRaceCompSpeciales, Index);
}
void ClsJeuPerso::Definir_CoefRaceCompSpeciales(std::int16_t Index, float Valeur) {
    Ecrire(CoefRaceCompSpeciales, Index, Valeur);
}
float ClsJeuPerso::Definir_CoefRaceCompRessources(std::int16_t Index) const {
    return Lire(CoefRaceCompRessources, Index);
}
void ClsJeuPerso::Definir_CoefRaceCompRessources(std::int16_t Index, float Valeur) {
    Ecrire(CoefRaceCompRessources, Index, Valeur);
}
float ClsJeuPerso::Definir_CoefRaceCompServices(std::int16_t Index) const { return Lire(CoefRaceCompServices, Index); }
void ClsJeuPerso::Definir_CoefRaceCompServices(std::int16_t Index, float Valeur) {
    Ecrire(CoefRaceCompServices, Index, Valeur);
}
float ClsJeuPerso::Definir_CoefRaceCompObjets(std::int16_t Index) const { return Lire(CoefRaceCompObjets, Index); }
void ClsJeuPerso::Definir_CoefRaceCompObjets(std::int16_t Index, float Valeur) {
    Ecrire(CoefRaceCompObjets, Index, Valeur);
}

// ---- Carrying capacity ----

double ClsJeuPerso::Definir_MaxRessources(std::int32_t Index) const {
    // The capacity is the stored base plus the shared BonusMaxRessources, so a Carac of 20 with a
    // bonus of 5 gives 25.
    if (!Dans(CompRessources, Index)) return 0.0;
    return static_cast<double>(CompRessources[static_cast<std::size_t>(Index)].Carac) + BonusMaxRessources;
}

void ClsJeuPerso::Definir_MaxRessources(std::int32_t Index, double Valeur) {
    // Valeur becomes the base Carac through Sature32. The getter adds BonusMaxRessources on top of
    // whatever is stored here.
    if (Dans(CompRessources, Index)) CompRessources[static_cast<std::size_t>(Index)].Carac = Sature32(Valeur);
}

// ---- Summaries ----

// The summaries walk special, resource and service competences, then item
// competences from 1: item competence 0 stands for "no competence".

std::int32_t ClsJeuPerso::Definir_Min_Competence(std::int16_t Categorie) const {
    // Categorie 0 takes effective levels, 1 takes level plus one, and 2 takes rounded experience.
    // Any other value returns 0 without scanning.
    if (Categorie < 0 || Categorie > 2) return 0;
    auto valeur = [&](const std::vector<Competence>& famille, std::size_t i) -> double {
        const Competence& c = famille[i];
        if (Categorie == 0) return c.NiveauEffectif;
        if (Categorie == 1) return static_cast<double>(c.Niveau) + 1.0;
        return Arrondi(c.Exp);
    };
    // The first visited value seeds the minimum, so negative values can win. If all families are
    // empty and CompObjets has at most one entry, the result stays 0.
    bool premier = true;
    double minimum = 0.0;
    auto visiter = [&](double v) {
        if (premier || v < minimum) minimum = v;
        premier = false;
    };
    // Special competence 0 starts the running minimum, its experience not
    // rounded.
    for (std::size_t i = 0; i < CompSpeciales.size(); ++i)
        visiter(i == 0 && Categorie == 2 ? CompSpeciales[0].Exp : valeur(CompSpeciales, i));
    // In category 0, resources contribute their rounded carrying capacity rather than
    // NiveauEffectif, so an item bonus to capacity can raise the minimum.
    for (std::size_t i = 0; i < CompRessources.size(); ++i)
        visiter(Categorie == 0 ? Arrondi(Definir_MaxRessources(static_cast<std::int32_t>(i)))
                               : valeur(CompRessources, i));
    for (std::size_t i = 0; i < CompServices.size(); ++i) visiter(valeur(CompServices, i));
    for (std::size_t i = 1; i < CompObjets.size(); ++i) visiter(valeur(CompObjets, i));
    return Sature32(minimum);
}

std::int32_t ClsJeuPerso::Definir_Max_Competence(std::int16_t Categorie) const {
    if (Categorie < 0 || Categorie > 2) return 0;
    auto valeur = [&](const std::vector<Competence>& famille, std::size_t i) -> double {
        const Competence& c = famille[i];
        if (Categorie == 0) return c.NiveauEffectif;
        if (Categorie == 1) return static_cast<double>(c.Niveau) + 1.0;
        return Arrondi(c.Exp);
    };
    // Because the maximum starts at 0, negative values never win and empty families return 0. In
    // category 1, levels of 0 and 4 give 5.
    double maximum = 0.0;
    auto visiter = [&](double v) {
        if (v > maximum) maximum = v;
    };
    for (std::size_t i = 0; i < CompSpeciales.size(); ++i) visiter(valeur(CompSpeciales, i));
    // The highest resource value is the level plus the starting capacity,
    // without the items' carrying bonus.
    for (std::size_t i = 0; i < CompRessources.size(); ++i)
        visiter(Categorie == 0 ? static_cast<double>(CompRessources[i].Niveau) + MaxRessourcesDepart
                               : valeur(CompRessources, i));
    for (std::size_t i = 0; i < CompServices.size(); ++i) visiter(valeur(CompServices, i));
    for (std::size_t i = 1; i < CompObjets.size(); ++i) visiter(valeur(CompObjets, i));
    return Sature32(maximum);
}

double ClsJeuPerso::Definir_Moy_Competence(std::int16_t Categorie) const {
    if (Categorie < 0 || Categorie > 2) return 0.0;
    auto valeur = [&](const std::vector<Competence>& famille, std::size_t i) -> double {
        const Competence& c = famille[i];
        if (Categorie == 0) return c.NiveauEffectif;
        if (Categorie == 1) return static_cast<double>(c.Niveau) + 1.0;
        // Category 2 sums raw experience here, unlike the minimum and maximum, which round each
        // value first.
        return c.Exp;
    };
    // A whole-number sum: each addition is rounded into it.
    std::int32_t somme = 0;
    // The running total is rebuilt through Sature32 after each addition, so the final mean depends
    // on the order of the families.
    auto ajouter = [&](double v) { somme = Sature32(static_cast<double>(somme) + v); };
    for (std::size_t i = 0; i < CompSpeciales.size(); ++i) ajouter(valeur(CompSpeciales, i));
    for (std::size_t i = 0; i < CompRessources.size(); ++i)
        ajouter(Categorie == 0 ? Arrondi(Definir_MaxRessources(static_cast<std::int32_t>(i)))
                               : valeur(CompRessources, i));
    for (std::size_t i = 0; i < CompServices.size(); ++i) ajouter(valeur(CompServices, i));
    for (std::size_t i = 1; i < CompObjets.size(); ++i) ajouter(valeur(CompObjets, i));
    // Item competence 0 counts in the divisor though not in the sum.
    const double nombre =
        static_cast<double>(CompSpeciales.size() + CompRessources.size() + CompServices.size() + CompObjets.size());
    // With 2 special, 2 resource, 1 service and 3 item competences, seven values are summed but
    // the divisor is 8. A sum of 21 then gives 2.625. Empty families everywhere return 0.0.
    return nombre > 0.0 ? somme / nombre : 0.0;
}

double ClsJeuPerso::Niveau() const {
    // Each of the three families counts one less than its size, while special competences are left
    // out of U even though their levels are summed below. With 5 resources, 5 services and 9
    // items, U is 4 + 4 + 8 = 16.
    const double U = static_cast<double>(CompRessources.size()) - 1.0 + static_cast<double>(CompServices.size()) - 1.0 +
                     static_cast<double>(CompObjets.size()) - 1.0;
    // w weights the six core stats against the competences. In the example, U * 0.25 = 4, so each
    // core level counts four times.
    const double w = Sature16(Entier(U * 0.25));
    double S = w * (static_cast<double>(NiveauVie) + NiveauEnergie + NiveauMagie + NiveauMoral + NiveauAttaque +
                    NiveauDefense);
    for (const Competence& c : CompSpeciales) S += c.Niveau;
    for (const Competence& c : CompRessources) S += c.Niveau;
    for (const Competence& c : CompServices) S += c.Niveau;
    for (const Competence& c : CompObjets) S += c.Niveau;
    // Rules with a single row per table leave nothing to weigh against.
    const double diviseur = U + 6.0 * w;
    if (diviseur <= 0.0) return 1.0;
    return S / diviseur + 1.0;
}

std::int16_t ClsJeuPerso::Defnir_Score_Tresor() const {
    // A Niveau of 3 gives 2 * 2 = 4, and a Definir_Bestiaire_Total of 900 adds 2, so Sature16
    // receives 6. A level-1 character with no bestiary scores 0.
    return Sature16(2.0 * (Niveau() - 1.0) + Definir_Bestiaire_Total() / 450.0);
}

std::string ClsJeuPerso::Metier(const ClsJeuParam& Parametres) const {
    double meilleur = 0.0;
    std::string nom;
    // Every building type is scored by the competence it relies on. Workshops use the mean item
    // competence, buildings with a service number below 1 use their resource competence, and the
    // rest use service number minus one.
    for (std::int32_t b = 0; b < Parametres.NombreTypeBatiments; ++b) {
        double score = 0.0;
        if (Parametres.Batiment_Fabrique(b)) {
            // A workshop scores the mean of what it makes; one that makes
            // nothing scores 0.
            const std::int32_t n = Parametres.Batiment_NombreObjetsFabriques(b);
            if (n > 0) {
                double somme = 0.0;
                for (std::int32_t k = 0; k < n; ++k) {
                    const std::int16_t c = Parametres.Objet_Competence(Parametres.Batiment_ObjetFabrique(b, k));
                    // An item competence outside CompObjets reads level 0, but its progression is
                    // still added. Items at levels 4 and 6, each with a progression of 0.5, give
                    // (4.5 + 6.5) / 2 = 5.5.
                    somme += Lire(CompObjets, &Competence::Niveau, c) + Progression_CompetenceObjet(c);
                }
                score = somme / n;
            }
        } else if (Parametres.Batiment_Service(b) < 1) {
            // A building that makes no resource has no competence to score.
            const std::int32_t r = Parametres.Batiment_RessourceFabrique(b);
            if (Dans(CompRessources, r))
                score = Lire(CompRessources, &Competence::Niveau, r) +
                        Progression_CompetenceRessource(static_cast<std::int16_t>(r));
        } else {
            // A Batiment_Service of 3 selects service competence 2.
            const std::int32_t s = Parametres.Batiment_Service(b) - 1;
            if (Dans(CompServices, s))
                score = Lire(CompServices, &Competence::Niveau, s) +
                        Progression_CompetenceService(static_cast<std::int16_t>(s));
        }
        if (score < 0.0) score = 0.0;
        // The strict comparison keeps the earliest building type on a tie, and a score of 0 never
        // names a trade. A character with no positive score therefore gets an empty string.
        if (score > meilleur) {
            meilleur = score;
            // The trade name is looked up with Sexe, so the same building can give a different
            // name depending on the character.
            nom = Parametres.Batiment_Metier(b, Sexe);
        }
    }
    return nom;
}
