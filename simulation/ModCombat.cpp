// The combat coefficients and the blows: between characters, on buildings
// and by area. Looting is in ModCombat_Pillage.cpp.
#include "simulation/ModCombat.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "ai/ModDialogue.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "characters/Echanges.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"
#include "rules/ClsJeuParam.h"
#include "simulation/Partie.h"
#include "world/ClsJeuBatiment.h"

namespace {

// Special competences that blows train and scale by.
constexpr std::int32_t CompetenceSiege = 1;
// Critical hits train this competence, and its level scales their damage in Infliger_Degats.
constexpr std::int32_t CompetenceCombat = 2;
// The service competence of the bounty (service row 2).
constexpr std::int32_t CompetencePrime = 1;
// Payer_Prime pays only when the attacker's own finished house offers this service row, and reads
// its coefficient from the rules under the same row.
constexpr std::int16_t ServicePrime = 2;

// Every index read from a character field (NoMaison, Equipe, Invocateur, CiblePerso) goes through
// this test. A negative index fails before the cast, so -1 never wraps into a huge size_t.
template <class Rangee>
bool Dans(const Rangee& rangee, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < rangee.size();
}

// City-block distance between two characters, in 64 bits so that far
// corners of a large map cannot overflow.
std::int64_t DistancePave(const ClsJeuPerso& a, const ClsJeuPerso& b) {
    // For example, (10, 5) and (3, 9) are 7 + 4 = 11 apart.
    return std::llabs(static_cast<std::int64_t>(a.PositionY) - b.PositionY) +
           std::llabs(static_cast<std::int64_t>(a.PositionX) - b.PositionX);
}

// Both coordinates become doubles before subtracting, so far-apart int32 positions cannot
// overflow. For example, (0, 0) and (3, 4) are 5 apart.
double Distance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const double dx = static_cast<double>(x1) - x2;
    const double dy = static_cast<double>(y1) - y2;
    return std::sqrt(dy * dy + dx * dx);
}

}  // namespace

// The coefficients are read at construction. A refused file throws out of the constructor, so no
// module is built with an unusable CoefDegatPerso.
ModCombat::ModCombat(Partie& Main) : Main(Main) { Charger_Parametres_Combat(); }

void ModCombat::Charger_Parametres_Combat() {
    ClsFicINI ini(Main.Dossier);
    ini.NomFichier = "Ini_Combat";
    ini.Section = "Combat";
    // Every key except DureeImmobilisation goes through this lambda and is stored as a float.
    auto lire = [&](const char* cle) { return static_cast<float>(Val(ini.Parametre(cle))); };
    CoefDegatPerso = lire("CoefDegatPerso");
    CoefDegatBatiment = lire("CoefDegatBatiment");
    // The immobilisation is a whole number of ticks, so the value is rounded and fitted into the
    // 16-bit field.
    DureeImmobilisation = Sature16(Arrondi(Val(ini.Parametre("DureeImmobilisation"))));
    ChanceCoupCritique = lire("ChanceCoupCritique");
    CoefDegatCoupCritique = lire("CoefDegatCoupCritique");
    ChanceEchecCritique = lire("ChanceEchecCritique");
    PerteEchecCritique = lire("PerteEchecCritique");
    MaxDegatBatiment = lire("MaxDegatBatiment");
    CoefPillageArgentPersoMort = lire("CoefPillageArgentPersoMort");
    CoefPillageRessourcesPersoMort = lire("CoefPillageRessourcesPersoMort");
    CoefPillageObjetsPersoMort = lire("CoefPillageObjetsPersoMort");
    CoefDestructionObjets = lire("CoefDestructionObjets");
    CoefPillageArgentMaison = lire("CoefPillageArgentMaison");
    CoefPillageRessourcesMaison = lire("CoefPillageRessourcesMaison");
    CoefPillageObjetsMaison = lire("CoefPillageObjetsMaison");
    // The cost of every blow divides by it: without it no blow can be
    // resolved, so the file is refused rather than read as 0.
    if (!(CoefDegatPerso > 0.0f))
        throw ErreurFichier("Ini_Combat.ini", "Section [Combat], clé CoefDegatPerso : la valeur « " +
                                                  ini.Parametre("CoefDegatPerso") +
                                                  " » doit être un nombre supérieur à 0.");
}

// ---- Helpers ----

void ModCombat::Dire(ClsJeuPerso& Perso, std::int16_t Type) {
    Perso.Definir_Commentaires(Main.Commentaires.Message(Type, Perso));
}

// Each call advances the shared random source. Adding, removing or reordering a call anywhere in
// this file changes every later draw.
float ModCombat::Tirage() { return Main.Aleatoire.Nombre_Aleatoire(); }

// A starting level of 0 or below counts as 1, so the divisions below never divide by zero. For
// example, a level of 10 over a start of 5 doubles the damage.
double ModCombat::NiveauSpecialesDepart() const {
    const std::int32_t n = Main.Parametres.PersosNiveauSpecialesDepart;
    return n > 0 ? n : 1.0;
}

double ModCombat::NiveauServicesDepart() const {
    const std::int32_t n = Main.Parametres.PersosNiveauServicesDepart;
    return n > 0 ? n : 1.0;
}

// Returns null for an index out of range; every caller tests for it.
ClsJeuPerso* ModCombat::Perso(std::int32_t Indice) {
    return Dans(Main.Persos, Indice) ? &Main.Persos[static_cast<std::size_t>(Indice)] : nullptr;
}

// ---- A blow between characters ----

void ModCombat::Combat_Perso(ClsJeuPerso& A, ClsJeuPerso& T) {
    double cout = 0.0;
    // Critical failure: the target is not touched.
    const float r1 = Tirage();
    // A kamikaze never fails critically, but the draw is still taken so the sequence does not
    // depend on that flag.
    if (r1 <= ChanceEchecCritique && !A.Kamikaze) {
        Dire(A, Replique::EchecCritique);
        cout = PerteEchecCritique;
    } else {
        // Whether it hit or failed, the cost comes back here and is taken from the attack on the
        // next line.
        cout = Coup_Porte(A, T);
    }
    // The attacker pays, whatever happened.
    A.Definir_Attaque(A.Definir_Attaque() - cout);
}

double ModCombat::Coup_Porte(ClsJeuPerso& A, ClsJeuPerso& T) {
    // Read before the damage, so that Tuer runs only on the blow that takes the target from alive
    // to dead.
    const bool etaitVivant = T.Vivant();
    // The effect plays only when the target has an effects slot.
    if (Dans(Main.EffetsPersos, T.NoMaison))
        Main.EffetsPersos[static_cast<std::size_t>(T.NoMaison)].Activer_Effet(
            A.Effet_Attaque(), T.PositionX, T.PositionY, T.Largeur, T.Hauteur, Main.Parametres, false);
    T.DureeImmobilisation = DureeImmobilisation;

    // What the blow costs: the attack that would just fail to kill.
    const double cout = T.Vie / static_cast<double>(CoefDegatPerso) + T.Defense - 1.0;
    // The cost was taken from life and defence before this damage. With Vie 40, CoefDegatPerso 2
    // and Defense 5 it is 40 / 2 + 5 - 1 = 24, whatever the damage turns out to be.
    Infliger_Degats(A, T);
    // The defence is worn down by the whole attack.
    T.Definir_Defense(T.Definir_Defense() - A.Definir_Attaque());

    if (T.Vivant()) {
        // A target with no AI fights back only when it was idle or harvesting; otherwise it keeps
        // what it was doing.
        if (T.IA_Active) Riposter(A, T);
        else if (T.Inactif() || T.Action == Actions::Recolter) T.Attaquer_Perso(A.NoMaison);
    } else if (etaitVivant) {
        // Only a blow that killed counts it: a body struck again is not
        // killed twice.
        Tuer(A, T);
    }
    // Combat_Perso subtracts this from the attacker's attack.
    return cout;
}

void ModCombat::Infliger_Degats(ClsJeuPerso& A, ClsJeuPerso& T) {
    const double coefDegat = CoefDegatPerso;
    const double a = A.Attaque, d = T.Defense, v = T.Vie;
    // An attack that does not beat the defence always takes exactly 1 life and draws nothing.
    if (!(a > d)) {
        T.Definir_Vie(v - 1.0);
        return;
    }
    // This draw happens only when attack exceeds defence, so the number of draws per blow depends
    // on those values.
    const float r2 = Tirage();
    if (r2 <= ChanceCoupCritique) {
        const double critique = CoefDegatCoupCritique;
        const double k = A.Definir_Niveau_CompetenceSpeciales(CompetenceCombat) / NiveauSpecialesDepart();
        // The critical damage is (critique × a − d) × coef × k. With CoefDegatCoupCritique 2, a
        // 30, d 10, coef 1 and k 1, that is 50 instead of the normal 20.
        T.Definir_Vie(v - (critique * a - d) * coefDegat * k);
        const double k2 = A.Definir_Niveau_CompetenceSpeciales(CompetenceCombat) / NiveauSpecialesDepart();
        A.Gestion_Niveau_Comp_Speciale(CompetenceCombat, critique * A.Attaque * coefDegat * k2, Main.Parametres);
        Dire(A, Replique::CoupCritique);
    } else {
        T.Definir_Vie(v - (a - d) * coefDegat);
    }
}

// A target with an AI turns on the nearer of its attackers; hurt and
// weaker, it may call for help, then flee home.
void ModCombat::Riposter(ClsJeuPerso& A, ClsJeuPerso& T) {
    // A target not already fighting turns on this attacker at once.
    if (T.Action != Actions::Attaquer) {
        T.Attaquer_Perso(A.NoMaison);
    } else {
        // A target that no longer exists is as far as can be.
        const ClsJeuPerso* C = Perso(T.CiblePerso);
        // A target already fighting switches only when this attacker is strictly nearer by
        // city-block distance; on a tie it keeps its current target.
        if (C == nullptr || DistancePave(A, T) < DistancePave(*C, T)) T.Attaquer_Perso(A.NoMaison);
    }
    const bool h = T.Vie < T.Definir_MaxVie() / 2.0;
    const bool w = T.Vie < A.Vie;
    // This draw is always taken. The second one below is drawn only after a call for help.
    const float r3 = Tirage();
    if (!(r3 > 0.2f && h && w && !T.Invocation())) return;
    ModDialogue::Appel_Aide(Main, T.NoMaison);
    const float r4 = Tirage();
    // It flees only if it is not slower than the attacker, is still weaker, and is not reckless.
    if (r4 > 0.9f && T.LongueurPas >= A.LongueurPas && T.Vie < A.Vie && !T.IA_Temeraire) Fuir(A, T);
}

void ModCombat::Fuir(ClsJeuPerso& A, ClsJeuPerso& T) {
    // The places to flee to are tried in order: its own finished house, then its team's visible
    // castle, else a random walk.
    if (Dans(Main.Maisons, T.NoMaison) && Main.Maisons[static_cast<std::size_t>(T.NoMaison)].Acheve)
        T.Rentrer_Maison(Main.Maisons[static_cast<std::size_t>(T.NoMaison)]);
    else if (Dans(Main.Chateaux, T.Equipe) && Main.Chateaux[static_cast<std::size_t>(T.Equipe)].Visible())
        T.Rentrer_Chateau(Main.Chateaux[static_cast<std::size_t>(T.Equipe)]);
    else Main.IA.Aller_Au_Hasard(T.NoMaison);
    Dire(A, Replique::CibleEnFuite);
}

void ModCombat::Tuer(ClsJeuPerso& A, ClsJeuPerso& T) {
    // A creature's master, still alive, is the next target of a warlike AI.
    const ClsJeuPerso* maitre = Perso(T.Invocateur);
    // The speed coefficient is compared exactly with 1.0, so an attacker under any speed change
    // just stops.
    if (T.Invocation() && maitre != nullptr && maitre->Vivant() && A.IA_Active && !A.IA_Pacifique &&
        A.CoefVitesse == 1.0) {
        A.Attaquer_Perso(T.Invocateur);
        Dire(A, Replique::AttaqueInvocateur);
    } else {
        A.Arreter();
    }
    T.Calculer_Apparence(Main.Parametres);
    // Loot and counts are settled first, then the bounty, which reads only the victim's maxima.
    Compter_Victime(A, T);
    Payer_Prime(A, T);
}

// A creature's kill loots for its master and counts in its master's score.
void ModCombat::Compter_Victime(ClsJeuPerso& A, ClsJeuPerso& T) {
    // When a summoned creature kills, the kill always counts for its master. The bestiary goes to
    // the master only for a berserk creature. The loot goes to the master while it lives, else to
    // the creature.
    ClsJeuPerso* S = A.Invocation() ? Perso(A.Invocateur) : nullptr;
    if (S != nullptr) {
        ClsJeuPerso& bestiaire = A.IA_Berserk ? *S : A;
        bestiaire.Definir_Bestiaire(T.Race, bestiaire.Definir_Bestiaire(T.Race) + 1);
        Piller_Perso(S->Vivant() ? *S : A, T);
        ++S->FragsPersos;
    } else {
        Piller_Perso(A, T);
        A.Definir_Bestiaire(T.Race, A.Definir_Bestiaire(T.Race) + 1);
        ++A.FragsPersos;
    }
}

// The bounty of a hunting lodge, on every kill.
void ModCombat::Payer_Prime(ClsJeuPerso& A, const ClsJeuPerso& T) {
    // For example, maxima of 10 defence, 20 attack and 70 life give 100. With coefficient 0.5,
    // competence level 4 and starting level 1, the bounty is 100 × 0.5 × 5 / 1 = 250.
    if (!Dans(Main.Maisons, A.NoMaison)) return;
    ClsJeuBatiment& K = Main.Maisons[static_cast<std::size_t>(A.NoMaison)];
    if (!K.Acheve || K.Service != ServicePrime) return;
    const ClsJeuParam& P = Main.Parametres;
    const double depart = NiveauServicesDepart();
    const double montant = (T.Definir_MaxDefense() + T.Definir_MaxAttaque() + T.Definir_MaxVie()) *
                           P.Service_Coefficient(ServicePrime) *
                           (A.Definir_Niveau_CompetenceServices(CompetencePrime) + depart) / depart;
    Echanges::Service_Utiliser(K, A, P, montant);
}

// ---- A blow on a building ----

void ModCombat::Combat_Batiment(ClsJeuPerso& A, ClsJeuBatiment& B, ClsJeuPerso* O, std::int32_t C) {
    const ClsJeuParam& P = Main.Parametres;

    // The attack spent: the building's life, the cap, the attack.
    double S = B.Vie;
    // For example, a building with 500 life, a cap of 100 and an attack of 60 gives S = 60. A
    // kamikaze skips the cap and can spend up to the whole life.
    if (!A.Kamikaze && S > MaxDegatBatiment) S = MaxDegatBatiment;
    if (S > A.Definir_Attaque()) S = A.Definir_Attaque();

    // The building takes the damage scaled by the attacker's siege skill;
    // the attacker spends the attack and trains the skill.
    const double k = A.Definir_Niveau_CompetenceSpeciales(CompetenceSiege) / NiveauSpecialesDepart();
    B.Definir_Vie(B.Vie - static_cast<double>(CoefDegatBatiment) * S * k);
    // The attack is lowered directly by S, not through Definir_Attaque.
    A.Attaque -= S;
    A.Gestion_Niveau_Comp_Speciale(CompetenceSiege, S, P);

    // Here the master gets the loot and the count whenever it exists, alive or not.
    ClsJeuPerso* invocateur = A.Invocation() ? Perso(A.Invocateur) : nullptr;

    // The building has fallen when damage left it no longer visible.
    if (!B.Visible()) {
        // The building falls.
        A.Arreter();
        B.Endommage = false;
        if (C < 0) {
            ClsJeuPerso& pillard = invocateur != nullptr ? *invocateur : A;
            Piller_Maison(pillard, B);
            ++pillard.FragsMaisons;
            if (O != nullptr) {
                O->Calculer_Apparence(B, P);
                O->Definir_Commentaires("");
                Dire(*O, Replique::MaisonDetruite);
            }
            if (Dans(Main.EffetsMaisons, B.Proprietaire))
                Main.EffetsMaisons[static_cast<std::size_t>(B.Proprietaire)].Activer_Effet(
                    P.EffetMaisonDetruite, B.X, B.Y, B.Largeur, B.Hauteur, P, true);
            // Drawn whether or not the owner is inside, which keeps the draw count fixed.
            const float r = Tirage();
            // An AI attacker turns on the house's owner only if the owner was inside, with a 90 %
            // chance.
            if (O != nullptr && O->DansMaison && A.IA_Active && r < 0.9f) A.Attaquer_Perso(B.Proprietaire);
        } else {
            if (Dans(Main.EffetsMaisons, A.NoMaison))
                Main.EffetsMaisons[static_cast<std::size_t>(A.NoMaison)].Activer_Effet(P.EffetChateauDetruit, B.X, B.Y,
                                                                                       B.Largeur, B.Hauteur, P, true);
            for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
                // Drawn for every character before the team test, so this loop always takes
                // exactly one draw per character.
                const float r = Tirage();
                ClsJeuPerso& membre = Main.Persos[i];
                if (membre.Equipe == C && membre.Vivant() && r > 0.6f) {
                    membre.Definir_Commentaires("");
                    Dire(membre, Replique::ChateauTombe);
                }
            }
            ++(invocateur != nullptr ? *invocateur : A).FragsChateaux;
        }
        return;
    }

    // The building stands: its people react.
    if (C < 0) {
        // No owner means no reaction and no draws.
        if (O == nullptr) return;
        if (Dans(Main.EffetsMaisons, O->NoMaison))
            Main.EffetsMaisons[static_cast<std::size_t>(O->NoMaison)].Activer_Effet(A.Effet_Attaque(), B.X, B.Y,
                                                                                    B.Largeur, B.Hauteur, P, true);
        if (O->Vivant() && O->IA_Active) {
            const float r1 = Tirage();
            // An owner already fighting, or three draws in four, only considers calling for help,
            // and only when the house is under half its life. Otherwise the owner counterattacks.
            if (O->Action == Actions::Attaquer || r1 <= 0.75f) {
                const float r2 = Tirage();
                if (r2 > 0.65f && B.Definir_Vie() < B.MaxVie / 2.0) ModDialogue::Appel_Aide(Main, O->NoMaison);
            } else {
                O->Attaquer_Perso(A.NoMaison);
            }
        }
        // The owner speaks even when it is dead or has no AI.
        Dire(*O, Replique::MaisonAttaquee);
    } else {
        if (Dans(Main.EffetsMaisons, A.NoMaison))
            Main.EffetsMaisons[static_cast<std::size_t>(A.NoMaison)].Activer_Effet(A.Effet_Attaque(), B.X, B.Y,
                                                                                   B.Largeur, B.Hauteur, P, true);
        for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
            ClsJeuPerso& membre = Main.Persos[i];
            // Only living, non-summoned members of the castle's team take the two draws below; the
            // others take none.
            if (membre.Equipe != C || !membre.Vivant() || membre.Invocation()) continue;
            const float r = Tirage();
            if (membre.IA_Active && r > 0.92f) membre.Attaquer_Perso(A.NoMaison);
            const float r2 = Tirage();
            if (r2 > 0.9f) Dire(membre, Replique::ChateauAttaque);
        }
        // This last draw is always taken, even for an attacker with no AI.
        const float r = Tirage();
        if (A.IA_Active && r > 0.9f) ModDialogue::Appel_Aide(Main, A.NoMaison);
    }
}

// ---- The area attack ----

void ModCombat::Attaque_Surface(ClsJeuPerso& A, std::int32_t Surface) {
    // Each blow spends the attack, so it is restored after each one. Every target in range is
    // therefore struck with the full attack.
    const double sauve = A.Attaque;
    const double surface = Surface;

    for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
        ClsJeuPerso& cible = Main.Persos[i];
        // Distances run from the character's top-left corner and must be strictly less than
        // Surface.
        if (Distance(cible.PositionX, cible.PositionY, A.PositionX, A.PositionY) < surface && cible.Camp != A.Camp &&
            cible.Attaquable()) {
            Combat_Perso(A, cible);
            A.Attaque = sauve;
        }
    }
    for (std::size_t k = 0; k < Main.Maisons.size(); ++k) {
        ClsJeuBatiment& maison = Main.Maisons[k];
        // House k belongs to character k. A house past the last character is skipped.
        ClsJeuPerso* proprietaire = Perso(static_cast<std::int32_t>(k));
        if (proprietaire == nullptr) continue;
        if (Distance(maison.X, maison.Y, A.PositionX, A.PositionY) < surface && proprietaire->Camp != A.Camp &&
            maison.Visible()) {
            Combat_Batiment(A, maison, proprietaire, -1);
            A.Attaque = sauve;
        }
    }
    for (std::size_t k = 0; k < Main.Chateaux.size(); ++k) {
        ClsJeuBatiment& chateau = Main.Chateaux[k];
        // A castle's side is its fief's camp; a castle with no fief is skipped.
        if (!Dans(Main.Fiefs, static_cast<std::int32_t>(k))) continue;
        if (Distance(chateau.X, chateau.Y, A.PositionX, A.PositionY) < surface && Main.Fiefs[k].Camp != A.Camp &&
            chateau.Visible()) {
            Combat_Batiment(A, chateau, nullptr, static_cast<std::int32_t>(k));
            A.Attaque = sauve;
        }
    }
    // The attack is spent even when nothing was in range.
    A.Definir_Attaque(0.0);
}
