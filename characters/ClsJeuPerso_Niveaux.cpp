// Levels and experience: the one routine that adds experience and raises
// levels, the experience rules of the special competences and of the paid
// service, the bargained price and the progress values shown to the player.
#include <cmath>

#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "rules/ClsJeuParam.h"

namespace {

// No character ever gets near this many levels in one thing (the life
// threshold there is a billion experience points); it keeps a corrupt save
// or an absurd gain from looping for ever.
constexpr std::int32_t NiveauMaximum = 10000;

// Experience needed from level N to the next, per category.
std::int32_t Pas_Niveau(std::int16_t categorie, std::int32_t N) {
    // The step grows linearly with the level reached. For example, category 0 going from level 2
    // to 3 needs 20 * 3 = 60 points. An unknown category gives 0, and Gagner_Experience refuses to
    // work with that category at all.
    switch (categorie) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
    case 9: return 20 * (N + 1);
    case 4: return 400 * (N + 1);
    case 5: return 250 * (N + 1);
    case 6: return 15 * (N + 1);
    default: return 0;
    }
}

template <class Rangee>
bool Dans(const Rangee& rangee, std::int32_t i) {
    // The sign is tested before the cast, so a negative index such as -1 is rejected instead of
    // turning into a huge unsigned value that would pass the size test.
    return i >= 0 && static_cast<std::size_t>(i) < rangee.size();
}

// This is the fraction of the current level already covered. For example, Exp 130 with thresholds
// 100 and 160 gives 30 / 60 = 0.5. A zero-width window gives 0 rather than a division by zero.
double Progression(double exp, double expNiv, double expNivPlus) {
    const double fenetre = expNivPlus - expNiv;
    return fenetre != 0.0 ? (exp - expNiv) / fenetre : 0.0;
}

}  // namespace

// A negative Valeur lowers Exp but never lowers Niveau, since the loop only climbs. Compteur is
// the value a level raises, such as VieBase or a competence's Carac, and it gets +1 per level
// gained.
void ClsJeuPerso::Gagner_Experience(std::int32_t& Compteur, double Valeur, double& Exp, std::int32_t& Niveau,
                                    double& ExpNiv, double& ExpNivPlus, std::int16_t Categorie) {
    // Experience is copied from the race, so a race without it never gains experience or levels on
    // any track.
    if (!Experience) return;
    // A NaN or infinite gain, or a category without a step, is refused before Exp is touched.
    if (!std::isfinite(Valeur) || Pas_Niveau(Categorie, 0) == 0) return;
    const double exp = Exp + Valeur;
    // A finite gain can still make the sum infinite. Refusing it keeps Exp finite, so the loop
    // below cannot be made to run all the way to NiveauMaximum.
    if (!std::isfinite(exp)) return;
    Exp = exp;
    // A level is never negative; a corrupt one counts from 0.
    if (Niveau < 0) Niveau = 0;
    // Several levels may be reached at once; each one rebuilds the maxima
    // so that current values keep their share.
    while (Exp >= ExpNivPlus && Niveau < NiveauMaximum) {
        // Here is a worked trace for category 0, starting at level 0 with thresholds 0 and 20 and
        // a gain of 70. First pass: level 1, thresholds 20 and 60. Second pass: level 2,
        // thresholds 60 and 120. The loop then stops, and Compteur has gained 2.
        Compteur = Sature32(static_cast<double>(Compteur) + 1.0);
        ExpNiv = ExpNivPlus;
        Niveau += 1;
        ExpNivPlus += Pas_Niveau(Categorie, Niveau);
        Actualiser_Bonus();
    }
}

// Special competences level with category 9, a step of 20 * (N + 1).
void ClsJeuPerso::Gagner_Experience_CompetenceSpeciale(std::int32_t Index, double Valeur) {
    if (!Dans(CompSpeciales, Index)) return;
    const auto i = static_cast<std::size_t>(Index);
    Gagner_Experience(CompSpeciales[i].Carac, Valeur, CompSpeciales[i].Exp, CompSpeciales[i].Niveau,
                      CompSpeciales[i].ExpNiv, CompSpeciales[i].ExpNivPlus, 9);
}

// Resource competences use category 6, the smallest step: 15 * (N + 1).
void ClsJeuPerso::Gagner_Experience_CompetenceRessource(std::int32_t Index, double Valeur) {
    if (!Dans(CompRessources, Index)) return;
    const auto i = static_cast<std::size_t>(Index);
    Gagner_Experience(CompRessources[i].Carac, Valeur, CompRessources[i].Exp, CompRessources[i].Niveau,
                      CompRessources[i].ExpNiv, CompRessources[i].ExpNivPlus, 6);
}

// Service competences use category 7, a step of 20 * (N + 1).
void ClsJeuPerso::Gagner_Experience_CompetenceService(std::int32_t Index, double Valeur) {
    if (!Dans(CompServices, Index)) return;
    const auto i = static_cast<std::size_t>(Index);
    Gagner_Experience(CompServices[i].Carac, Valeur, CompServices[i].Exp, CompServices[i].Niveau,
                      CompServices[i].ExpNiv, CompServices[i].ExpNivPlus, 7);
}

// Item competences use category 8, a step of 20 * (N + 1).
void ClsJeuPerso::Gagner_Experience_CompetenceObjet(std::int32_t Index, double Valeur) {
    if (!Dans(CompObjets, Index)) return;
    const auto i = static_cast<std::size_t>(Index);
    Gagner_Experience(CompObjets[i].Carac, Valeur, CompObjets[i].Exp, CompObjets[i].Niveau, CompObjets[i].ExpNiv,
                      CompObjets[i].ExpNivPlus, 8);
}

// Each equipped slot is checked on its own. Index picks the competence only for the four
// competence families; the six characteristic families ignore it. A slot that gives a positive
// bonus trains the item competence named by its own rule, not Index. Two such slots sharing a
// competence therefore add Valeur twice.
void ClsJeuPerso::Entrainer_Objets(GenreBonus Genre, std::int32_t Index, double Valeur, std::int16_t Categorie) {
    for (const auto& slot : ObjetsEquipes) {
        const auto j = static_cast<std::int16_t>(Index);
        std::int16_t bonus = 0;
        switch (Genre) {
        case GenreBonus::Vie: bonus = slot.Regle().BonusVie; break;
        case GenreBonus::Energie: bonus = slot.Regle().BonusEnergie; break;
        case GenreBonus::Magie: bonus = slot.Regle().BonusMagie; break;
        case GenreBonus::Moral: bonus = slot.Regle().BonusMoral; break;
        case GenreBonus::Attaque: bonus = slot.Regle().BonusAttaque; break;
        case GenreBonus::Defense: bonus = slot.Regle().BonusDefense; break;
        case GenreBonus::Speciale: bonus = slot.Param_BonusCompetencesSpeciales(j); break;
        case GenreBonus::Ressource: bonus = slot.Param_BonusCompetencesRessources(j); break;
        case GenreBonus::Service: bonus = slot.Param_BonusCompetencesServices(j); break;
        case GenreBonus::Objet: bonus = slot.Param_BonusCompetencesObjets(j); break;
        }
        const std::int16_t competence = slot.Regle().Competence;
        // A zero or negative bonus trains nothing, and neither does a rule competence outside
        // CompObjets, such as a negative one.
        if (bonus <= 0 || !Dans(CompObjets, competence)) continue;
        // The work code trains service items with the service category: its
        // step is the same as the item category's.
        const auto c = static_cast<std::size_t>(competence);
        Gagner_Experience(CompObjets[c].Carac, Valeur, CompObjets[c].Exp, CompObjets[c].Niveau, CompObjets[c].ExpNiv,
                          CompObjets[c].ExpNivPlus, Categorie);
    }
}

// Passing a gain of 0 replays the level loop on every track, so levels catch up with any Exp or
// threshold changed outside Gagner_Experience. Categories 0 to 5 are life, energy, magic, morale,
// attack and defence, and each level adds 1 to the matching base.
void ClsJeuPerso::Gestion_Tous_Niveaux() {
    Gagner_Experience(VieBase, 0.0, ExpVie, NiveauVie, ExpNivVie, ExpNivPlusVie, 0);
    Gagner_Experience(EnergieBase, 0.0, ExpEnergie, NiveauEnergie, ExpNivEnergie, ExpNivPlusEnergie, 1);
    Gagner_Experience(MagieBase, 0.0, ExpMagie, NiveauMagie, ExpNivMagie, ExpNivPlusMagie, 2);
    Gagner_Experience(MoralBase, 0.0, ExpMoral, NiveauMoral, ExpNivMoral, ExpNivPlusMoral, 3);
    Gagner_Experience(AttaqueBase, 0.0, ExpAttaque, NiveauAttaque, ExpNivAttaque, ExpNivPlusAttaque, 4);
    Gagner_Experience(DefenseBase, 0.0, ExpDefense, NiveauDefense, ExpNivDefense, ExpNivPlusDefense, 5);
    for (std::size_t i = 0; i < CompSpeciales.size(); ++i)
        Gagner_Experience_CompetenceSpeciale(static_cast<std::int32_t>(i), 0.0);
    for (std::size_t i = 0; i < CompRessources.size(); ++i)
        Gagner_Experience_CompetenceRessource(static_cast<std::int32_t>(i), 0.0);
    for (std::size_t i = 0; i < CompServices.size(); ++i)
        Gagner_Experience_CompetenceService(static_cast<std::int32_t>(i), 0.0);
    for (std::size_t i = 0; i < CompObjets.size(); ++i)
        Gagner_Experience_CompetenceObjet(static_cast<std::int32_t>(i), 0.0);
}

// Experience is Valeur * 20 * f. For example, Numero 1 with Valeur 100 gives 100 * 20 * 0.0025 =
// 5. Equipped items get g times that, so with Numero 0 they receive only 5% of the competence's
// share. Any other Numero does nothing, and the rules argument is not read.
void ClsJeuPerso::Gestion_Niveau_Comp_Speciale(std::int16_t Numero, double Valeur, const ClsJeuParam& /*Parametres*/) {
    double f = 0.0, g = 0.0;
    switch (Numero) {
    case 0:
        f = 0.001;
        g = 0.05;
        break;
    case 1:
        f = 0.0025;
        g = 1.0;
        break;
    case 2:
        f = 0.005;
        g = 1.0;
        // A blow teaches no more than the attack it spent.
        if (Valeur > Attaque) Valeur = Attaque;
        break;
    case 3:
        f = 0.001;
        g = 1.0;
        break;
    default: return;
    }
    Gagner_Experience_CompetenceSpeciale(Numero, Valeur * 20 * f);
    // Items are trained only when the special competence has an item bonus, and they level with
    // the item category 8.
    if (Bonus_CompetenceSpeciales(Numero)) Entrainer_Objets(GenreBonus::Speciale, Numero, Valeur * 20 * f * g, 8);
}

// The paid service trains service competence 1 by k * Valeur. If ValeurStricte yields no value for
// the rules coefficient, k is 0: the level loop still runs, but no experience is added.
void ClsJeuPerso::Gestion_Niveau_Prime(double Valeur, const ClsJeuParam& Parametres) {
    const double k = ValeurStricte(Parametres.Service_CoefExp(2)).value_or(0.0);
    Gagner_Experience_CompetenceService(1, k * Valeur);
    if (Bonus_CompetenceServices(1)) Entrainer_Objets(GenreBonus::Service, 1, k * Valeur, 8);
}

// The price is (R / L + 1) * Prix / 2, so it falls toward half the price as the bargaining level
// rises. With R 5 and Prix 100: L 5 gives 2 * 50 = 100, and L 10 gives 1.5 * 50 = 75. Sature16
// bounds the result to the 16-bit range.
std::int16_t ClsJeuPerso::Prix_Marchandee(double Prix, const ClsJeuParam& Parametres) const {
    const double R = Parametres.PersosNiveauSpecialesDepart;
    double L = Definir_Niveau_CompetenceSpeciales(3);
    // A bargaining level of 0 or less (a race coefficient of 0) bargains as
    // level 1 would: the dearest price, never a division by zero.
    if (L < 1.0) L = 1.0;
    return Sature16((R / L + 1.0) * (Prix / 2.0));
}

// ---- Progress toward the next level ----

double ClsJeuPerso::Progression_Vie() const { return Progression(ExpVie, ExpNivVie, ExpNivPlusVie); }
// These accessors share one rule: the share of the current level already earned, with 0 for a
// zero-width level.
double ClsJeuPerso::Progression_energie() const { return Progression(ExpEnergie, ExpNivEnergie, ExpNivPlusEnergie); }
double ClsJeuPerso::Progression_Magie() const { return Progression(ExpMagie, ExpNivMagie, ExpNivPlusMagie); }
double ClsJeuPerso::Progression_Moral() const { return Progression(ExpMoral, ExpNivMoral, ExpNivPlusMoral); }
double ClsJeuPerso::Progression_Attaque() const { return Progression(ExpAttaque, ExpNivAttaque, ExpNivPlusAttaque); }
double ClsJeuPerso::Progression_Defense() const { return Progression(ExpDefense, ExpNivDefense, ExpNivPlusDefense); }

// An index outside the row shows no progress (0) instead of reading past the row.
double ClsJeuPerso::Progression_CompetenceSpeciale(std::int16_t Index) const {
    if (!Dans(CompSpeciales, Index)) return 0.0;
    const auto i = static_cast<std::size_t>(Index);
    return Progression(CompSpeciales[i].Exp, CompSpeciales[i].ExpNiv, CompSpeciales[i].ExpNivPlus);
}

double ClsJeuPerso::Progression_CompetenceRessource(std::int16_t Index) const {
    if (!Dans(CompRessources, Index)) return 0.0;
    const auto i = static_cast<std::size_t>(Index);
    return Progression(CompRessources[i].Exp, CompRessources[i].ExpNiv, CompRessources[i].ExpNivPlus);
}

double ClsJeuPerso::Progression_CompetenceService(std::int16_t Index) const {
    if (!Dans(CompServices, Index)) return 0.0;
    const auto i = static_cast<std::size_t>(Index);
    return Progression(CompServices[i].Exp, CompServices[i].ExpNiv, CompServices[i].ExpNivPlus);
}

double ClsJeuPerso::Progression_CompetenceObjet(std::int16_t Index) const {
    if (!Dans(CompObjets, Index)) return 0.0;
    const auto i = static_cast<std::size_t>(Index);
    return Progression(CompObjets[i].Exp, CompObjets[i].ExpNiv, CompObjets[i].ExpNivPlus);
}
