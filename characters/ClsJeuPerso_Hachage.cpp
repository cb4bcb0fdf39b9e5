// The character's share of the game-state fingerprint: the fields of its
// saved record, from the list the world save reads and writes, then what
// the save does not hold because the load works it out again from the
// record (maxima, bonuses, the items' rules), which the hash still checks.
// The speech line and its time stamp are left out: they are drawn and
// stamped by one machine only.
#include "characters/ClsJeuPerso.h"
#include "characters/ClsJeuPerso_Champs.h"
#include "platform/Hacheur.h"
#include "rules/ClsJeuParam.h"

namespace {

void Hacher_Slot(HacheurEtat& h, const ClsJeuObjet& o, const ClsJeuParam* P) {
    const ClsJeuParam::ParamObjet& r = o.Regle();
    h.Nommer("Objet");
    h.Ajouter(o.Indice);
    h.Ajouter(o.Nom());
    h.Ajouter(r.Description);
    h.Ajouter(r.Indestructible);
    h.Ajouter(r.Inseparable);
    h.Ajouter(r.Categorie);
    h.Ajouter(r.Competence);
    h.Ajouter(r.PrixVente);
    h.Ajouter(r.BonusVie);
    h.Ajouter(r.BonusEnergie);
    h.Ajouter(r.BonusMagie);
    h.Ajouter(r.BonusMoral);
    h.Ajouter(r.BonusAttaque);
    h.Ajouter(r.BonusPorteeAttaque);
    h.Ajouter(r.EffetAttaque);
    h.Ajouter(r.SurfaceAttaque);
    h.Ajouter(r.BonusDefense);
    h.Ajouter(r.BonusDeplacement);
    h.Ajouter(r.BonusArmure);
    h.Ajouter(r.BonusMaxRessources);
    h.Ajouter(r.BonusVitesseRegenerationVie);
    h.Ajouter(r.BonusVitesseRegenerationEnergie);
    h.Ajouter(r.BonusVitesseRegenerationMagie);
    h.Ajouter(r.BonusVitesseRegenerationMoral);
    h.Ajouter(r.PerteVie);
    h.Ajouter(r.PerteEnergie);
    h.Ajouter(r.PerteMagie);
    h.Ajouter(r.PerteMoral);
    h.Ajouter(r.PerteArgent);
    h.Ajouter(r.PerteRessourceIndice);
    h.Ajouter(r.PerteRessourceQuantite);
    h.Ajouter(r.ApparencePerso);
    h.Ajouter(r.ChangerApparencePerso);
    h.Ajouter(r.Utilisable);
    h.Ajouter(r.UtilisationUnique);
    h.Ajouter(r.UtilisationMort);
    h.Ajouter(r.Experience);
    h.Ajouter(r.Invocation);
    h.Ajouter(r.Quantite);
    h.Ajouter(r.GainVie);
    h.Ajouter(r.GainEnergie);
    h.Ajouter(r.GainMagie);
    h.Ajouter(r.GainMoral);
    h.Ajouter(r.GainArgent);
    h.Ajouter(r.Resurrection);
    h.Ajouter(r.SelfResurrection);
    h.Ajouter(o.CoutUtilisation());
    if (P == nullptr) return;
    for (std::int16_t r = 0; r < P->NombreRessources; ++r) {
        h.Ajouter(o.Param_PrixRessources(r));
        h.Ajouter(o.Param_BonusCompetencesRessources(r));
        h.Ajouter(o.Param_GainRessource(r));
    }
    for (std::int16_t c = 0; c < P->NombreCompetencesSpeciales; ++c) h.Ajouter(o.Param_BonusCompetencesSpeciales(c));
    for (std::int16_t c = 0; c + 1 < P->NombreServices; ++c) h.Ajouter(o.Param_BonusCompetencesServices(c));
    for (std::int16_t c = 0; c < P->NombreCompetencesObjets; ++c) h.Ajouter(o.Param_BonusCompetencesObjets(c));
}

}  // namespace

void ClsJeuPerso::Hacher(HacheurEtat& h, const ClsJeuParam& P, const ComptesMonde& n) const {
    ArchiveHachage a(h);
    // The saved record, its final section included.
    Champs_Perso(a, *this, P, n);
    Champs_Perso_Suite(a, *this);

    // What the load works out again from the record, the rules and the
    // world; the hash keeps checking that it comes back the same.
    a.I16(IndiceIA, "IndiceIA");
    a.F64(ArgentSelectionne, "ArgentSelectionne");
    a.B(SelectionRessources, "SelectionRessources");
    a.I16(PasDiagonalA, "PasDiagonalA");
    a.I16(PasDiagonalB, "PasDiagonalB");
    a.I32(PersoFichier, "PersoFichier");
    a.I32(NiveauObjetsDepart, "NiveauObjetsDepart");
    a.I16(CapaciteEnAttente_, "CapaciteEnAttente");
    a.F32(VitesseRegenerationVie, "VitesseRegenerationVie");
    a.F32(VitesseRegenerationEnergie, "VitesseRegenerationEnergie");
    a.F32(VitesseRegenerationMagie, "VitesseRegenerationMagie");
    a.F32(VitesseRegenerationMoral, "VitesseRegenerationMoral");
    a.F32(RegenerationVie, "RegenerationVie");
    a.F32(RegenerationEnergie, "RegenerationEnergie");
    a.F32(RegenerationMagie, "RegenerationMagie");
    a.F32(RegenerationMoral, "RegenerationMoral");
    a.I16(RessourceAttaque, "RessourceAttaque");
    a.F64(CoutAttaque, "CoutAttaque");
    h.Nommer("ObjetsEnAttenteSol");
    h.Ajouter(ObjetsEnAttenteSol);
    h.Nommer("RessourcesSelectionnees");
    h.Ajouter(RessourcesSelectionnees);
    a.B(RestaurationComplete, "RestaurationComplete");
    a.I32(VieMax, "VieMax");
    a.I32(EnergieMax, "EnergieMax");
    a.I32(MagieMax, "MagieMax");
    a.I32(MoralMax, "MoralMax");
    a.I32(AttaqueMax, "AttaqueMax");
    a.I32(DefenseMax, "DefenseMax");
    a.I16(SurfaceAttaqueBase, "SurfaceAttaqueBase");
    a.I16(SurfaceAttaqueTotale, "SurfaceAttaqueTotale");
    a.I16(PorteeAttaqueTotale, "PorteeAttaqueTotale");
    a.F64(CoutCoupVie, "CoutCoupVie");
    a.F64(CoutCoupEnergie, "CoutCoupEnergie");
    a.F64(CoutCoupMagie, "CoutCoupMagie");
    a.F64(CoutCoupMoral, "CoutCoupMoral");
    a.F64(CoutCoupArgent, "CoutCoupArgent");
    a.I16(ArmureTotale, "ArmureTotale");
    a.B(GainsObjets, "GainsObjets");
    a.F32(GainArgentObjets, "GainArgentObjets");
    h.Nommer("GainRessourcesObjets");
    h.Ajouter(GainRessourcesObjets);
    a.I32(BonusMaxRessources, "BonusMaxRessources");
    h.Nommer("NiveauEffectifSpeciales");
    h.Ajouter(static_cast<std::uint64_t>(CompSpeciales.size()));
    for (const Competence& c : CompSpeciales) h.Ajouter(c.NiveauEffectif);
    h.Nommer("NiveauEffectifRessources");
    h.Ajouter(static_cast<std::uint64_t>(CompRessources.size()));
    for (const Competence& c : CompRessources) h.Ajouter(c.NiveauEffectif);
    h.Nommer("NiveauEffectifServices");
    h.Ajouter(static_cast<std::uint64_t>(CompServices.size()));
    for (const Competence& c : CompServices) h.Ajouter(c.NiveauEffectif);
    h.Nommer("NiveauEffectifObjets");
    h.Ajouter(static_cast<std::uint64_t>(CompObjets.size()));
    for (const Competence& c : CompObjets) h.Ajouter(c.NiveauEffectif);
    a.I32(MaxRessourcesDepart, "MaxRessourcesDepart");
    // What each slot reads of its item's rules, which the load takes again
    // from the rules.
    h.Ajouter(static_cast<std::uint64_t>(ObjetsEquipes.size()));
    for (const ClsJeuObjet& o : ObjetsEquipes) Hacher_Slot(h, o, Regles);
    h.Ajouter(static_cast<std::uint64_t>(ObjetsInventaire.size()));
    for (const ClsJeuObjet& o : ObjetsInventaire) Hacher_Slot(h, o, Regles);
}
