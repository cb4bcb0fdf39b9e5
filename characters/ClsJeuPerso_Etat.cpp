// The character's state: life and death, resurrection, visibility, money,
// immobilisation, the speech line over its head, its kill counts, the
// sprite it is drawn with and its step length for the tick.
#include <cmath>

#include "characters/ClsJeuPerso.h"
#include "characters/MondePerso.h"
#include "platform/Nombres.h"
#include "rules/ClsJeuParam.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"
#include "world/ClsJeuMonde.h"

namespace {

template <class Rangee>
bool Dans(const Rangee& rangee, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < rangee.size();
}

}  // namespace

// ---- Death and resurrection ----

void ClsJeuPerso::Vivant(bool Valeur) {
    // Only a change of state counts: killing the dead or raising the living
    // must not move the fief's or the summoner's counts.
    if (Valeur == Vivant()) return;
    if (Valeur) Ressusciter_Etat();
    else Mourir();
}

void ClsJeuPerso::Mourir() {
    Morts = Sature32(static_cast<double>(Morts) + 1.0);
    Commentaire.clear();
    Arreter();
    Vie = 0.0;
    ReserveVie = ReserveEnergie = ReserveMagie = ReserveMoral = 0.0;
    DureeImmobilisation = 0.0;
    DelaiResurrection = 100.0;
    if (Monde == nullptr) return;
    if (Invocation()) {
        if (ClsJeuPerso* invocateur = Monde->Perso_Indice(Invocateur)) --invocateur->NombreInvocations;
    } else if (ClsJeuFief* fief = Monde->Fief_Indice(Equipe)) {
        ++fief->NombreMorts;
    }
}

void ClsJeuPerso::Ressusciter_Etat() {
    Arreter();
    Vie = Definir_MaxVie();
    Definir_Attaque(Definir_MaxAttaque());
    Definir_Defense(Definir_MaxDefense());
    if (Monde != nullptr) {
        if (Invocation()) {
            if (ClsJeuPerso* invocateur = Monde->Perso_Indice(Invocateur)) ++invocateur->NombreInvocations;
        } else if (ClsJeuFief* fief = Monde->Fief_Indice(Equipe)) {
            --fief->NombreMorts;
        }
    }
    if (RestaurationComplete) {
        if (Regles != nullptr) {
            for (std::int32_t r = 0; r < Nombre_Ressources(); ++r) {
                const double depart = Regles->Race_Ressources(Race, r);
                if (Definir_Ressources(r) < depart) Definir_Ressources(r, depart);
            }
            // Race equipment the character lost comes back (one of each);
            // what finds no room goes to the ground.
            for (std::int32_t i = 0; i < Regles->Race_NombreEquipement(Race); ++i) {
                const std::int16_t e = Regles->Race_Equipement(Race, i);
                if (Objet_NombreType(e) == 0) Objet_Placer_Inventaire(e, *Regles, Equiper);
            }
        }
        ReserveEnergie = Definir_MaxEnergie();
        ReserveMagie = Definir_MaxMagie();
        ReserveMoral = Definir_MaxMoral();
    } else {
        if (Energie == 0.0) Energie = Definir_Energie();
        if (Moral == 0.0) Moral = Definir_Moral();
    }
}

// ---- Simple state ----

void ClsJeuPerso::Visible(bool Valeur) { DansChateau = DansChateauCible = DansMaison = DansMaisonCible = !Valeur; }

void ClsJeuPerso::Definir_Argent(double Valeur) {
    if (std::isnan(Valeur)) return;
    Argent = Valeur < 0.0 ? 0.0 : Valeur;
}

void ClsJeuPerso::Definir_DureeImmobilisation(double Valeur) {
    DureeImmobilisation = Valeur;
    RessourceEnCours = -1;
}

// ---- Speech line ----

double ClsJeuPerso::Heure_Actuelle() const { return Monde != nullptr ? Monde->Heure_Horloge() : 0.0; }

void ClsJeuPerso::Definir_Commentaires(const std::string& Valeur) { Definir_Commentaires(Valeur, Heure_Actuelle()); }

void ClsJeuPerso::Definir_Commentaires(const std::string& Valeur, double Heure) {
    if (!Parole) return;
    // A line being shown is never replaced; only "" clears it.
    if (!Valeur.empty() && !Commentaire.empty()) return;
    Commentaire = Valeur;
    if (!Valeur.empty()) HeureCommentaire = Heure;
}

// ---- Bestiary ----

std::int32_t ClsJeuPerso::Definir_Bestiaire(std::int16_t Index) const {
    return Dans(Bestiaire, Index) ? Bestiaire[static_cast<std::size_t>(Index)] : 0;
}

void ClsJeuPerso::Definir_Bestiaire(std::int16_t Index, std::int32_t Valeur) {
    if (Dans(Bestiaire, Index)) Bestiaire[static_cast<std::size_t>(Index)] = Valeur;
}

std::int32_t ClsJeuPerso::Definir_Bestiaire_Total() const {
    double total = 0.0;
    for (auto n : Bestiaire) total += n;
    return Sature32(total);
}

// ---- Appearance ----

void ClsJeuPerso::Calculer_Apparence(const ClsJeuBatiment& Maison, const ClsJeuParam& Parametres) {
    Calculer_Apparence_Maison(Maison.Acheve, Maison.TypeBatiment, Parametres);
}

void ClsJeuPerso::Calculer_Apparence(const ClsJeuParam& Parametres) {
    const ClsJeuBatiment* maison = Monde != nullptr ? Monde->Maison_Indice(NoMaison) : nullptr;
    if (maison != nullptr) Calculer_Apparence(*maison, Parametres);
    else Calculer_Apparence_Maison(false, -1, Parametres);
}

void ClsJeuPerso::Calculer_Apparence_Maison(bool MaisonAchevee, std::int32_t TypeBatiment,
                                            const ClsJeuParam& Parametres) {
    if (Apparence) {
        ApparenceAffichee = ApparenceBase;
        return;
    }
    // The body slot's look, then the look of the trade practised in a
    // finished house, then the character's own.
    const std::int16_t corps = Objet_Equipe(2).Regle().ApparencePerso;
    if (corps >= 1) {
        ApparenceAffichee = corps;
        return;
    }
    if (MaisonAchevee) {
        const std::int16_t metier = Parametres.Batiment_ApparencePerso(TypeBatiment);
        if (metier >= 1) {
            ApparenceAffichee = metier;
            return;
        }
    }
    ApparenceAffichee = ApparenceBase;
}

// ---- Step length ----

void ClsJeuPerso::Calculer_Longueur_Pas() {
    MemoirePas& m = MemoirePas_;
    const bool vivant = Vivant();
    const bool sol = vivant && !Volant && Monde != nullptr;
    float terrain = 1.0f;
    // The terrain under the character's feet slows walkers, not fliers. Its
    // pace is read again when the feet enter another cell or the map's
    // stamp says the ground may have changed under them.
    if (sol) {
        const ClsJeuMonde& carte = Monde->Terrain();
        const std::int32_t cellule = carte.TerrainIndice(PositionX, PositionY + Hauteur - carte.HauteurCase);
        if (cellule != m.CaseSol || carte.Empreinte_Sol() != m.EmpreinteSol) {
            m.CaseSol = cellule;
            m.PasSol = carte.CoefVitesse_Case(cellule);
            m.EmpreinteSol = carte.Empreinte_Sol();
        }
        terrain = m.PasSol;
    }
    // The same inputs as last time, and the fields as that step left them:
    // the same lengths.
    if (m.Valide && m.Vivant == vivant && m.Sol == sol && m.Vitesse == VitesseTotale && m.Coef == CoefVitesse &&
        m.Terrain == terrain && LongueurPas == m.Longueur && PasDiagonalA == m.DiagonalA && PasDiagonalB == m.DiagonalB)
        return;
    if (!vivant) {
        // The dead walk back to their castle at a fixed pace.
        LongueurPas = 6;
    } else {
        double pas = Entier(static_cast<double>(VitesseTotale) * CoefVitesse);
        if (sol) pas = Entier(pas * terrain);
        if (pas < 1.0) pas = 1.0;
        LongueurPas = Sature32(pas);
    }
    Calculer_Pas_Diagonaux();
    m.Valide = true;
    m.Vivant = vivant;
    m.Sol = sol;
    m.Vitesse = VitesseTotale;
    m.Coef = CoefVitesse;
    m.Terrain = terrain;
    m.Longueur = LongueurPas;
    m.DiagonalA = PasDiagonalA;
    m.DiagonalB = PasDiagonalB;
}

void ClsJeuPerso::Calculer_Pas_Diagonaux() {
    const std::int32_t h = Sature32(LongueurPas / 2.0);
    const std::int32_t q = static_cast<std::int32_t>(Entier(LongueurPas / 4.0));
    PasDiagonalB = Sature16(static_cast<double>(q) + h);
    PasDiagonalA = Sature16(static_cast<double>(q) + (LongueurPas - h));
}
