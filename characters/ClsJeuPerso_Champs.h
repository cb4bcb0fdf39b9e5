// The fields of a character record, each described once against an
// archive (see world/ChampsMonde.h): the world save writes and reads them
// in this order, and the state hash feeds on the same list, so that a
// field cannot be saved and left out of the hash or the other way round.
// What the hash sees beyond the file (values the load recomputes) is
// listed beside the hash.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "characters/ClsJeuPerso.h"
#include "rules/ClsJeuParam.h"
#include "world/ChampsMonde.h"

// One characteristic: value, base, reserve (when it has one), experience,
// level and the two level thresholds.
template <class A, class D, class I>
void Carac(A& a, D& v, I& base, std::type_identity_t<D>* reserve, D& exp, I& niv, D& expNiv, D& expNivPlus,
           const char* nom) {
    a.F64(v, nom);
    a.I32(base, "Base");
    if (reserve) a.F64(*reserve, "Reserve");
    a.F64(exp, "Exp");
    a.I32(niv, "Niveau");
    a.F64(expNiv, "ExpNiv");
    a.F64(expNivPlus, "ExpNivPlus");
}

// A character's place, looks, side, AI switches and speech.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso_Etat(A& a, Perso& p, const ComptesMonde& n) {
    a.I32(p.PositionX, "PositionX");
    a.I32(p.PositionY, "PositionY");
    a.I32(p.Vitesse, "Vitesse");
    a.I32(p.VitesseTotale, "VitesseTotale");
    a.I16(p.EtapeAnimation, "EtapeAnimation");
    a.I16(p.ApparenceBase, "ApparenceBase");
    a.I32(p.DestinationX, "DestinationX");
    a.I32(p.DestinationY, "DestinationY");
    a.I32(p.NoMaison, "NoMaison");
    a.S(p.Nom, "Nom");
    a.I16(p.Largeur, "Largeur");
    a.I16(p.Hauteur, "Hauteur");
    a.I32(p.Equipe, "Equipe", 0, n.NombreFiefs - 1);
    a.I32(p.Camp, "Camp");
    a.I32(p.Invocateur, "Invocateur", -1, n.NombrePersos - 1);
    a.B(p.IA_Incommandable, "IA_Incommandable");
    a.I32(p.DecalageFormationX, "DecalageFormationX");
    a.I32(p.DecalageFormationY, "DecalageFormationY");
    a.I16(p.Attitude, "Attitude");
    a.I16(p.Formation, "Formation");
    a.B(p.IA_Active, "IA_Active");
    a.I32(p.NombreInvocations, "NombreInvocations");
    a.I16(p.Race, "Race", 0, n.NombreRaces - 1);
    a.B(p.Parole, "Parole");
    a.B(p.Volant, "Volant");
    a.B(p.Apparence, "Apparence");
    a.S(p.FichierApparence, "FichierApparence");
    a.I16(p.ApparenceFichier, "ApparenceFichier");
    a.I16(p.ApparenceAffichee, "ApparenceAffichee");
    a.B(p.Sexe, "Sexe");
    a.B(p.Experience, "Experience");
    a.F64(p.DelaiResurrection, "DelaiResurrection");
    // The speech line over the head and the time it was said: drawn and
    // stamped by one machine only, so the hash leaves them out.
    a.Local([&] {
        a.PS([&] { return p.Definir_Commentaires(); }, [&](const auto& s) { p.Definir_Commentaires(s, 0.0); },
             "Commentaires");
    });
    a.B(p.ParoleSpecifique, "ParoleSpecifique");
    a.I16(p.CommentairesSpecifique, "CommentairesSpecifique");
    a.Local([&] { a.F64(p.HeureCommentaire, "HeureCommentaire"); });
}

// Sets p's action from a number read, when it names one.
template <class Perso>
bool Lire_Action(Perso& p, std::int16_t v) {
    if (!Actions::Connue(v)) return false;
    p.Action = static_cast<Actions::Genre>(v);
    return true;
}

// The characteristics, the attack and defence, the AI's choices, the
// money and what the character is doing.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso_Caracs(A& a, Perso& p, const ClsJeuParam& P) {
    Carac(a, p.Vie, p.VieBase, &p.ReserveVie, p.ExpVie, p.NiveauVie, p.ExpNivVie, p.ExpNivPlusVie, "Vie");
    Carac(a, p.Energie, p.EnergieBase, &p.ReserveEnergie, p.ExpEnergie, p.NiveauEnergie, p.ExpNivEnergie,
          p.ExpNivPlusEnergie, "Energie");
    Carac(a, p.Magie, p.MagieBase, &p.ReserveMagie, p.ExpMagie, p.NiveauMagie, p.ExpNivMagie, p.ExpNivPlusMagie,
          "Magie");
    Carac(a, p.Moral, p.MoralBase, &p.ReserveMoral, p.ExpMoral, p.NiveauMoral, p.ExpNivMoral, p.ExpNivPlusMoral,
          "Moral");
    Carac(a, p.Attaque, p.AttaqueBase, nullptr, p.ExpAttaque, p.NiveauAttaque, p.ExpNivAttaque, p.ExpNivPlusAttaque,
          "Attaque");
    a.I16(p.PorteeAttaque, "PorteeAttaque");
    a.I16(p.EffetAttaque, "EffetAttaque", -1, P.NombreEffets - 1);
    a.B(p.PremierCoup, "PremierCoup");
    a.B(p.Kamikaze, "Kamikaze");
    Carac(a, p.Defense, p.DefenseBase, nullptr, p.ExpDefense, p.NiveauDefense, p.ExpNivDefense, p.ExpNivPlusDefense,
          "Defense");
    a.I16(p.Armure, "Armure");
    a.B(p.IA, "IA");
    a.S(p.FichierIA, "FichierIA");
    a.B(p.Equiper, "Equiper");
    a.B(p.IA_Manger, "IA_Manger");
    a.B(p.IA_Pacifique, "IA_Pacifique");
    a.B(p.IA_Temeraire, "IA_Temeraire");
    a.B(p.IA_Berserk, "IA_Berserk");
    a.I16(p.Suivre, "Suivre");
    // Which of this machine's players steers the character: each machine
    // of a network game marks only its own, so the hash leaves it out.
    a.Local([&] { a.B(p.Joueur, "Joueur"); });
    a.PF64([&] { return p.Definir_Argent(); }, [&](auto v) { p.Definir_Argent(v); }, "Argent");
    // A number that names no action is refused by the load (the setter says so).
    a.PI16([&] { return p.Action; }, [&](auto v) { return Lire_Action(p, v); }, "Action");
    a.I16(p.Direction, "Direction");
    a.F64(p.DureeImmobilisation, "DureeImmobilisation");
    a.B(p.DansMaisonCible, "DansMaisonCible");
    a.B(p.DansMaison, "DansMaison");
    a.I32(p.CibleMaison, "CibleMaison");
    a.B(p.DansChateauCible, "DansChateauCible");
    a.B(p.DansChateau, "DansChateau");
    a.I32(p.CibleRessource, "CibleRessource");
    a.I32(p.CibleChateau, "CibleChateau");
    a.I32(p.CiblePerso, "CiblePerso");
    a.I32(p.CibleTresor, "CibleTresor");
    a.I32(p.RessourceEnCours, "RessourceEnCours");
    a.I32(p.ServiceEnCours, "ServiceEnCours");
}

// The four families of competences, each with its experience and levels.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso_Competences(A& a, Perso& p, const ComptesMonde& n) {
    for (std::int32_t s = 0; s < n.NombreCompetencesSpeciales; ++s) {
        a.PI16([&] { return p.Definir_Carac_CompetenceSpeciales(s); },
               [&](auto v) { p.Definir_Carac_CompetenceSpeciales(s, v); }, "CompetenceSpeciale");
        a.PF64([&] { return p.Definir_ExpSpeciales(s); }, [&](auto v) { p.Definir_ExpSpeciales(s, v); },
               "ExpSpeciales");
        a.PI16([&] { return p.Niveau_CompetenceSpeciales(s); }, [&](auto v) { p.Niveau_CompetenceSpeciales(s, v); },
               "NiveauSpeciales");
        a.PF64([&] { return p.Definir_ExpNivSpeciales(s); }, [&](auto v) { p.Definir_ExpNivSpeciales(s, v); },
               "ExpNivSpeciales");
        a.PF64([&] { return p.Definir_ExpNivPlusSpeciales(s); }, [&](auto v) { p.Definir_ExpNivPlusSpeciales(s, v); },
               "ExpNivPlusSpeciales");
    }
    for (std::int32_t r = 0; r < n.NombreRessources; ++r) {
        a.PI32([&] { return p.Definir_Carac_Ressources(r); }, [&](auto v) { p.Definir_Carac_Ressources(r, v); },
               "CompetenceRessource");
        a.PF64([&] { return p.Definir_ExpRessources(r); }, [&](auto v) { p.Definir_ExpRessources(r, v); },
               "ExpRessources");
        a.PI16([&] { return p.Niveau_CompetenceRessources(r); }, [&](auto v) { p.Niveau_CompetenceRessources(r, v); },
               "NiveauRessources");
        a.PF64([&] { return p.Definir_ExpNivRessources(r); }, [&](auto v) { p.Definir_ExpNivRessources(r, v); },
               "ExpNivRessources");
        a.PF64([&] { return p.Definir_ExpNivPlusRessources(r); }, [&](auto v) { p.Definir_ExpNivPlusRessources(r, v); },
               "ExpNivPlusRessources");
    }
    for (std::int32_t v = 0; v < n.NombreServices; ++v) {
        a.PI16([&] { return p.Definir_Carac_CompetenceServices(v); },
               [&](auto x) { p.Definir_Carac_CompetenceServices(v, x); }, "CompetenceService");
        a.PF64([&] { return p.Definir_ExpServices(v); }, [&](auto x) { p.Definir_ExpServices(v, x); }, "ExpServices");
        a.PI16([&] { return p.Niveau_CompetenceServices(v); }, [&](auto x) { p.Niveau_CompetenceServices(v, x); },
               "NiveauServices");
        a.PF64([&] { return p.Definir_ExpNivServices(v); }, [&](auto x) { p.Definir_ExpNivServices(v, x); },
               "ExpNivServices");
        a.PF64([&] { return p.Definir_ExpNivPlusServices(v); }, [&](auto x) { p.Definir_ExpNivPlusServices(v, x); },
               "ExpNivPlusServices");
    }
    for (std::int32_t o = 0; o < n.NombreCompetencesObjets; ++o) {
        a.PI16([&] { return p.Definir_Carac_CompetenceObjets(o); },
               [&](auto x) { p.Definir_Carac_CompetenceObjets(o, x); }, "CompetenceObjet");
        a.PF64([&] { return p.Definir_ExpObjets(o); }, [&](auto x) { p.Definir_ExpObjets(o, x); }, "ExpObjets");
        a.PI16([&] { return p.Niveau_CompetenceObjets(o); }, [&](auto x) { p.Niveau_CompetenceObjets(o, x); },
               "NiveauObjets");
        a.PF64([&] { return p.Definir_ExpNivObjets(o); }, [&](auto x) { p.Definir_ExpNivObjets(o, x); },
               "ExpNivObjets");
        a.PF64([&] { return p.Definir_ExpNivPlusObjets(o); }, [&](auto x) { p.Definir_ExpNivPlusObjets(o, x); },
               "ExpNivPlusObjets");
    }
}

// The race's coefficients: characteristics, then each competence family.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso_Coefs(A& a, Perso& p, const ComptesMonde& n) {
    a.F32(p.CoefVie, "CoefVie");
    a.F32(p.CoefEnergie, "CoefEnergie");
    a.F32(p.CoefMagie, "CoefMagie");
    a.F32(p.CoefMoral, "CoefMoral");
    a.F32(p.CoefAttaque, "CoefAttaque");
    a.F32(p.CoefDefense, "CoefDefense");
    for (std::int16_t s = 0; s < n.NombreCompetencesSpeciales; ++s)
        a.PF32([&] { return p.Definir_CoefRaceCompSpeciales(s); },
               [&](auto v) { p.Definir_CoefRaceCompSpeciales(s, v); }, "CoefRaceCompSpeciales");
    for (std::int16_t r = 0; r < n.NombreRessources; ++r)
        a.PF32([&] { return p.Definir_CoefRaceCompRessources(r); },
               [&](auto v) { p.Definir_CoefRaceCompRessources(r, v); }, "CoefRaceCompRessources");
    for (std::int16_t v = 0; v < n.NombreServices; ++v)
        a.PF32([&] { return p.Definir_CoefRaceCompServices(v); }, [&](auto x) { p.Definir_CoefRaceCompServices(v, x); },
               "CoefRaceCompServices");
    for (std::int16_t o = 0; o < n.NombreCompetencesObjets; ++o)
        a.PF32([&] { return p.Definir_CoefRaceCompObjets(o); }, [&](auto x) { p.Definir_CoefRaceCompObjets(o, x); },
               "CoefRaceCompObjets");
}

// A character's fixed lines, then its competences and coefficients.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso_Debut(A& a, Perso& p, const ClsJeuParam& P, const ComptesMonde& n) {
    Champs_Perso_Etat(a, p, n);
    Champs_Perso_Caracs(a, p, P);
    Champs_Perso_Competences(a, p, n);
    Champs_Perso_Coefs(a, p, n);
}

// What the character is making and has selected.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso_Fabrication(A& a, Perso& p, const ClsJeuParam& P) {
    a.I16(p.ObjetEnCours, "ObjetEnCours");
    a.I16(p.IndiceObjetSelectionne, "IndiceObjetSelectionne", -1, P.NombreTypesObjets - 1);
    a.F64(p.ProgressionFabrication, "ProgressionFabrication");
}

// One item slot: in use, and the item type. A unique item belongs to its
// hero's file: a hero's slot holding one is written empty, since the file
// brings it back. Any other character has no file but the world, which
// keeps its unique items like the others.
template <class A>
void Champs_Perso_Emplacement(A& a, const ClsJeuPerso& p, bool& actif, std::int16_t& type, const ClsJeuParam& P) {
    if constexpr (A::Ecriture) {
        if (p.PersoFichier > 0 && actif && type >= 0 && type < P.NombreTypesObjets && P.Objet_Unique(type)) {
            actif = false;
            type = 0;
        }
    }
    a.B(actif, "ObjetActif");
    a.I16(type, "ObjetType", actif ? 0 : champs::Min16, actif ? P.NombreTypesObjets - 1 : champs::Max16);
}

// Every equipment slot, then every inventory slot. The reader loads the
// item of a slot in use into it.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso_Objets(A& a, Perso& p, const ClsJeuParam& P) {
    for (std::int16_t k = 0; k < p.Nombre_Objets_Equipes(); ++k) {
        bool actif = p.Objet_Equipes_Actif(k);
        std::int16_t type = p.Objet_Equipes_Type(k);
        Champs_Perso_Emplacement(a, p, actif, type, P);
        if constexpr (A::Lecture) {
            p.Objet_Equipes_Actif(k, actif);
            p.Objet_Equipes_Type(k, type);
            if (actif) p.Objet_Equipe_Charger(k, type, P);
        }
    }
    for (std::int16_t k = 0; k < p.Nombre_Objets_Inventaire(); ++k) {
        bool actif = p.Objet_Inventaire_Actif(k);
        std::int16_t type = p.Objet_Inventaire_Type(k);
        Champs_Perso_Emplacement(a, p, actif, type, P);
        if constexpr (A::Lecture) {
            p.Objet_Inventaire_Actif(k, actif);
            p.Objet_Inventaire_Type(k, type);
            if (actif) p.Objet_Inventaire_Charger(k, type, P);
        }
    }
}

// The resources carried and the bestiary: the record's last lines.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso_Fin(A& a, Perso& p, const ComptesMonde& n) {
    for (std::int32_t r = 0; r < n.NombreRessources; ++r)
        a.PF64([&] { return p.Definir_Ressources(r); }, [&](auto v) { p.Definir_Ressources(r, v); }, "Ressources");
    for (std::int16_t r = 0; r < n.NombreRaces; ++r)
        a.PI32([&] { return p.Definir_Bestiaire(r); }, [&](auto v) { p.Definir_Bestiaire(r, v); }, "Bestiaire", 0,
               champs::Max32);
}

// The whole record in one go, for the archives that only look at it: the
// reader works the levels and bonuses out between its parts.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso(A& a, Perso& p, const ClsJeuParam& P, const ComptesMonde& n) {
    static_assert(!A::Lecture, "the reader goes through the parts one by one");
    Champs_Perso_Debut(a, p, P, n);
    Champs_Perso_Fabrication(a, p, P);
    Champs_Perso_Objets(a, p, P);
    Champs_Perso_Fin(a, p, n);
}

// What the record of the first format lacks and the rules read: the
// walking flag, the pace, the fatigue factor they were last worked out
// with (each worked out at a step and read until the next one, so the
// state of the save cannot give them back), and the tallies of kills and
// deaths. Kept in the file's final section; a file without it recomputes
// the pace and walking flag from the position and counts from 0.
template <class A, champs::Fiche<ClsJeuPerso, A> Perso>
void Champs_Perso_Suite(A& a, Perso& p) {
    a.B(p.EnMarche, "EnMarche");
    a.F64(p.CoefVitesse, "CoefVitesse");
    a.I32(p.LongueurPas, "LongueurPas", 0, champs::Max32);
    a.I32(p.FragsPersos, "FragsPersos", 0, champs::Max32);
    a.I32(p.FragsMaisons, "FragsMaisons", 0, champs::Max32);
    a.I32(p.FragsChateaux, "FragsChateaux", 0, champs::Max32);
    a.I32(p.Morts, "Morts", 0, champs::Max32);
}

// The kinds of the character's members (see champs::Genre), in the class's
// order. Derive: what the hash reads beside the field list
// (ClsJeuPerso::Hacher); Local: what the field list marks Local.
struct GenresPerso {
    static constexpr auto S = champs::Genre::Sauve;
    static constexpr auto D = champs::Genre::Derive;
    static constexpr auto M = champs::Genre::Memo;
    static constexpr auto L = champs::Genre::Local;

    static constexpr auto Membres = std::tuple{
        // The link to the world, set when the record joins one.
        champs::Membre{&ClsJeuPerso::Monde, "Monde", M},
        champs::Membre{&ClsJeuPerso::PositionX, "PositionX", S},
        champs::Membre{&ClsJeuPerso::PositionY, "PositionY", S},
        champs::Membre{&ClsJeuPerso::Vitesse, "Vitesse", S},
        champs::Membre{&ClsJeuPerso::VitesseTotale, "VitesseTotale", S},
        champs::Membre{&ClsJeuPerso::EtapeAnimation, "EtapeAnimation", S},
        champs::Membre{&ClsJeuPerso::DestinationX, "DestinationX", S},
        champs::Membre{&ClsJeuPerso::DestinationY, "DestinationY", S},
        champs::Membre{&ClsJeuPerso::NoMaison, "NoMaison", S},
        champs::Membre{&ClsJeuPerso::Largeur, "Largeur", S},
        champs::Membre{&ClsJeuPerso::Hauteur, "Hauteur", S},
        champs::Membre{&ClsJeuPerso::Equipe, "Equipe", S},
        champs::Membre{&ClsJeuPerso::Camp, "Camp", S},
        champs::Membre{&ClsJeuPerso::Action, "Action", S},
        champs::Membre{&ClsJeuPerso::Direction, "Direction", S},
        champs::Membre{&ClsJeuPerso::EnMarche, "EnMarche", S},
        champs::Membre{&ClsJeuPerso::Volant, "Volant", S},
        champs::Membre{&ClsJeuPerso::Experience, "Experience", S},
        champs::Membre{&ClsJeuPerso::IA_Active, "IA_Active", S},
        champs::Membre{&ClsJeuPerso::IA, "IA", S},
        champs::Membre{&ClsJeuPerso::DansMaisonCible, "DansMaisonCible", S},
        champs::Membre{&ClsJeuPerso::DansMaison, "DansMaison", S},
        champs::Membre{&ClsJeuPerso::DansChateauCible, "DansChateauCible", S},
        champs::Membre{&ClsJeuPerso::DansChateau, "DansChateau", S},
        champs::Membre{&ClsJeuPerso::Invocateur, "Invocateur", S},
        champs::Membre{&ClsJeuPerso::CibleMaison, "CibleMaison", S},
        champs::Membre{&ClsJeuPerso::CibleRessource, "CibleRessource", S},
        champs::Membre{&ClsJeuPerso::CibleChateau, "CibleChateau", S},
        champs::Membre{&ClsJeuPerso::CiblePerso, "CiblePerso", S},
        champs::Membre{&ClsJeuPerso::RessourceEnCours, "RessourceEnCours", S},
        champs::Membre{&ClsJeuPerso::LongueurPas, "LongueurPas", S},
        // Worked out from LongueurPas.
        champs::Membre{&ClsJeuPerso::PasDiagonalA, "PasDiagonalA", D},
        champs::Membre{&ClsJeuPerso::PasDiagonalB, "PasDiagonalB", D},
        champs::Membre{&ClsJeuPerso::CoefVitesse, "CoefVitesse", S},
        champs::Membre{&ClsJeuPerso::DureeImmobilisation, "DureeImmobilisation", S},
        champs::Membre{&ClsJeuPerso::Vie, "Vie", S},
        champs::Membre{&ClsJeuPerso::ReserveVie, "ReserveVie", S},
        champs::Membre{&ClsJeuPerso::Energie, "Energie", S},
        champs::Membre{&ClsJeuPerso::ReserveEnergie, "ReserveEnergie", S},
        champs::Membre{&ClsJeuPerso::Magie, "Magie", S},
        champs::Membre{&ClsJeuPerso::ReserveMagie, "ReserveMagie", S},
        champs::Membre{&ClsJeuPerso::Moral, "Moral", S},
        champs::Membre{&ClsJeuPerso::ReserveMoral, "ReserveMoral", S},
        champs::Membre{&ClsJeuPerso::Attaque, "Attaque", S},
        champs::Membre{&ClsJeuPerso::Defense, "Defense", S},
        champs::Membre{&ClsJeuPerso::AttaqueBase, "AttaqueBase", S},
        champs::Membre{&ClsJeuPerso::DefenseBase, "DefenseBase", S},
        champs::Membre{&ClsJeuPerso::EnergieBase, "EnergieBase", S},
        champs::Membre{&ClsJeuPerso::ExpEnergie, "ExpEnergie", S},
        champs::Membre{&ClsJeuPerso::NiveauEnergie, "NiveauEnergie", S},
        champs::Membre{&ClsJeuPerso::ExpNivEnergie, "ExpNivEnergie", S},
        champs::Membre{&ClsJeuPerso::ExpNivPlusEnergie, "ExpNivPlusEnergie", S},
        champs::Membre{&ClsJeuPerso::CoefVie, "CoefVie", S},
        champs::Membre{&ClsJeuPerso::CoefEnergie, "CoefEnergie", S},
        champs::Membre{&ClsJeuPerso::CoefMagie, "CoefMagie", S},
        champs::Membre{&ClsJeuPerso::CoefMoral, "CoefMoral", S},
        champs::Membre{&ClsJeuPerso::CoefAttaque, "CoefAttaque", S},
        champs::Membre{&ClsJeuPerso::CoefDefense, "CoefDefense", S},
        champs::Membre{&ClsJeuPerso::RegenerationVie, "RegenerationVie", D},
        champs::Membre{&ClsJeuPerso::RegenerationEnergie, "RegenerationEnergie", D},
        champs::Membre{&ClsJeuPerso::RegenerationMagie, "RegenerationMagie", D},
        champs::Membre{&ClsJeuPerso::RegenerationMoral, "RegenerationMoral", D},
        champs::Membre{&ClsJeuPerso::ObjetsEnAttenteSol, "ObjetsEnAttenteSol", D},
        // The last step length and what it was worked out from.
        champs::Membre{&ClsJeuPerso::MemoirePas_, "MemoirePas_", M},
        champs::Membre{&ClsJeuPerso::VieMax, "VieMax", D},
        champs::Membre{&ClsJeuPerso::EnergieMax, "EnergieMax", D},
        champs::Membre{&ClsJeuPerso::MagieMax, "MagieMax", D},
        champs::Membre{&ClsJeuPerso::MoralMax, "MoralMax", D},
        champs::Membre{&ClsJeuPerso::AttaqueMax, "AttaqueMax", D},
        champs::Membre{&ClsJeuPerso::DefenseMax, "DefenseMax", D},
        champs::Membre{&ClsJeuPerso::PorteeAttaqueTotale, "PorteeAttaqueTotale", D},
        champs::Membre{&ClsJeuPerso::GainsObjets, "GainsObjets", D},
        champs::Membre{&ClsJeuPerso::CapaciteEnAttente_, "CapaciteEnAttente_", D},
        champs::Membre{&ClsJeuPerso::ApparenceBase, "ApparenceBase", S},
        champs::Membre{&ClsJeuPerso::Nom, "Nom", S},
        champs::Membre{&ClsJeuPerso::IA_Incommandable, "IA_Incommandable", S},
        champs::Membre{&ClsJeuPerso::DecalageFormationX, "DecalageFormationX", S},
        champs::Membre{&ClsJeuPerso::DecalageFormationY, "DecalageFormationY", S},
        champs::Membre{&ClsJeuPerso::Attitude, "Attitude", S},
        champs::Membre{&ClsJeuPerso::Formation, "Formation", S},
        champs::Membre{&ClsJeuPerso::NombreInvocations, "NombreInvocations", S},
        champs::Membre{&ClsJeuPerso::Race, "Race", S},
        champs::Membre{&ClsJeuPerso::Parole, "Parole", S},
        champs::Membre{&ClsJeuPerso::Apparence, "Apparence", S},
        champs::Membre{&ClsJeuPerso::FichierApparence, "FichierApparence", S},
        champs::Membre{&ClsJeuPerso::ApparenceFichier, "ApparenceFichier", S},
        champs::Membre{&ClsJeuPerso::ApparenceAffichee, "ApparenceAffichee", S},
        champs::Membre{&ClsJeuPerso::Sexe, "Sexe", S},
        champs::Membre{&ClsJeuPerso::DelaiResurrection, "DelaiResurrection", S},
        champs::Membre{&ClsJeuPerso::ParoleSpecifique, "ParoleSpecifique", S},
        champs::Membre{&ClsJeuPerso::CommentairesSpecifique, "CommentairesSpecifique", S},
        // The speech line and its time: drawn and stamped by one machine.
        champs::Membre{&ClsJeuPerso::HeureCommentaire, "HeureCommentaire", L},
        champs::Membre{&ClsJeuPerso::VieBase, "VieBase", S},
        champs::Membre{&ClsJeuPerso::ExpVie, "ExpVie", S},
        champs::Membre{&ClsJeuPerso::NiveauVie, "NiveauVie", S},
        champs::Membre{&ClsJeuPerso::ExpNivVie, "ExpNivVie", S},
        champs::Membre{&ClsJeuPerso::ExpNivPlusVie, "ExpNivPlusVie", S},
        champs::Membre{&ClsJeuPerso::MagieBase, "MagieBase", S},
        champs::Membre{&ClsJeuPerso::ExpMagie, "ExpMagie", S},
        champs::Membre{&ClsJeuPerso::NiveauMagie, "NiveauMagie", S},
        champs::Membre{&ClsJeuPerso::ExpNivMagie, "ExpNivMagie", S},
        champs::Membre{&ClsJeuPerso::ExpNivPlusMagie, "ExpNivPlusMagie", S},
        champs::Membre{&ClsJeuPerso::MoralBase, "MoralBase", S},
        champs::Membre{&ClsJeuPerso::ExpMoral, "ExpMoral", S},
        champs::Membre{&ClsJeuPerso::NiveauMoral, "NiveauMoral", S},
        champs::Membre{&ClsJeuPerso::ExpNivMoral, "ExpNivMoral", S},
        champs::Membre{&ClsJeuPerso::ExpNivPlusMoral, "ExpNivPlusMoral", S},
        champs::Membre{&ClsJeuPerso::ExpAttaque, "ExpAttaque", S},
        champs::Membre{&ClsJeuPerso::NiveauAttaque, "NiveauAttaque", S},
        champs::Membre{&ClsJeuPerso::ExpNivAttaque, "ExpNivAttaque", S},
        champs::Membre{&ClsJeuPerso::ExpNivPlusAttaque, "ExpNivPlusAttaque", S},
        champs::Membre{&ClsJeuPerso::PorteeAttaque, "PorteeAttaque", S},
        champs::Membre{&ClsJeuPerso::EffetAttaque, "EffetAttaque", S},
        champs::Membre{&ClsJeuPerso::PremierCoup, "PremierCoup", S},
        champs::Membre{&ClsJeuPerso::Kamikaze, "Kamikaze", S},
        champs::Membre{&ClsJeuPerso::ExpDefense, "ExpDefense", S},
        champs::Membre{&ClsJeuPerso::NiveauDefense, "NiveauDefense", S},
        champs::Membre{&ClsJeuPerso::ExpNivDefense, "ExpNivDefense", S},
        champs::Membre{&ClsJeuPerso::ExpNivPlusDefense, "ExpNivPlusDefense", S},
        champs::Membre{&ClsJeuPerso::Armure, "Armure", S},
        champs::Membre{&ClsJeuPerso::FichierIA, "FichierIA", S},
        champs::Membre{&ClsJeuPerso::Equiper, "Equiper", S},
        champs::Membre{&ClsJeuPerso::IA_Manger, "IA_Manger", S},
        champs::Membre{&ClsJeuPerso::IA_Pacifique, "IA_Pacifique", S},
        champs::Membre{&ClsJeuPerso::IA_Temeraire, "IA_Temeraire", S},
        champs::Membre{&ClsJeuPerso::IA_Berserk, "IA_Berserk", S},
        champs::Membre{&ClsJeuPerso::Suivre, "Suivre", S},
        champs::Membre{&ClsJeuPerso::IndiceIA, "IndiceIA", D},
        // Which of this machine's players steers it.
        champs::Membre{&ClsJeuPerso::Joueur, "Joueur", L},
        champs::Membre{&ClsJeuPerso::CibleTresor, "CibleTresor", S},
        champs::Membre{&ClsJeuPerso::ServiceEnCours, "ServiceEnCours", S},
        champs::Membre{&ClsJeuPerso::ObjetEnCours, "ObjetEnCours", S},
        champs::Membre{&ClsJeuPerso::IndiceObjetSelectionne, "IndiceObjetSelectionne", S},
        champs::Membre{&ClsJeuPerso::ProgressionFabrication, "ProgressionFabrication", S},
        champs::Membre{&ClsJeuPerso::ArgentSelectionne, "ArgentSelectionne", D},
        champs::Membre{&ClsJeuPerso::SelectionRessources, "SelectionRessources", D},
        champs::Membre{&ClsJeuPerso::FragsPersos, "FragsPersos", S},
        champs::Membre{&ClsJeuPerso::FragsMaisons, "FragsMaisons", S},
        champs::Membre{&ClsJeuPerso::FragsChateaux, "FragsChateaux", S},
        champs::Membre{&ClsJeuPerso::Morts, "Morts", S},
        champs::Membre{&ClsJeuPerso::PersoFichier, "PersoFichier", D},
        // Read only at the game's start.
        champs::Membre{&ClsJeuPerso::EquipementDecrit, "EquipementDecrit", M},
        champs::Membre{&ClsJeuPerso::NiveauObjetsDepart, "NiveauObjetsDepart", D},
        champs::Membre{&ClsJeuPerso::VitesseRegenerationVie, "VitesseRegenerationVie", D},
        champs::Membre{&ClsJeuPerso::VitesseRegenerationEnergie, "VitesseRegenerationEnergie", D},
        champs::Membre{&ClsJeuPerso::VitesseRegenerationMagie, "VitesseRegenerationMagie", D},
        champs::Membre{&ClsJeuPerso::VitesseRegenerationMoral, "VitesseRegenerationMoral", D},
        champs::Membre{&ClsJeuPerso::RessourceAttaque, "RessourceAttaque", D},
        champs::Membre{&ClsJeuPerso::CoutAttaque, "CoutAttaque", D},
        champs::Membre{&ClsJeuPerso::Commentaire, "Commentaire", L},
        champs::Membre{&ClsJeuPerso::Argent, "Argent", S},
        champs::Membre{&ClsJeuPerso::Ressources, "Ressources", S},
        champs::Membre{&ClsJeuPerso::RessourcesSelectionnees, "RessourcesSelectionnees", D},
        champs::Membre{&ClsJeuPerso::RestaurationComplete, "RestaurationComplete", D},
        champs::Membre{&ClsJeuPerso::Bestiaire, "Bestiaire", S},
        champs::Membre{&ClsJeuPerso::ObjetsEquipes, "ObjetsEquipes", S},
        champs::Membre{&ClsJeuPerso::ObjetsInventaire, "ObjetsInventaire", S},
        champs::Membre{&ClsJeuPerso::SurfaceAttaqueBase, "SurfaceAttaqueBase", D},
        champs::Membre{&ClsJeuPerso::SurfaceAttaqueTotale, "SurfaceAttaqueTotale", D},
        champs::Membre{&ClsJeuPerso::CoutCoupVie, "CoutCoupVie", D},
        champs::Membre{&ClsJeuPerso::CoutCoupEnergie, "CoutCoupEnergie", D},
        champs::Membre{&ClsJeuPerso::CoutCoupMagie, "CoutCoupMagie", D},
        champs::Membre{&ClsJeuPerso::CoutCoupMoral, "CoutCoupMoral", D},
        champs::Membre{&ClsJeuPerso::CoutCoupArgent, "CoutCoupArgent", D},
        champs::Membre{&ClsJeuPerso::ArmureTotale, "ArmureTotale", D},
        champs::Membre{&ClsJeuPerso::GainArgentObjets, "GainArgentObjets", D},
        champs::Membre{&ClsJeuPerso::GainRessourcesObjets, "GainRessourcesObjets", D},
        champs::Membre{&ClsJeuPerso::BonusMaxRessources, "BonusMaxRessources", D},
        champs::Membre{&ClsJeuPerso::CompSpeciales, "CompSpeciales", S},
        champs::Membre{&ClsJeuPerso::CompRessources, "CompRessources", S},
        champs::Membre{&ClsJeuPerso::CompServices, "CompServices", S},
        champs::Membre{&ClsJeuPerso::CompObjets, "CompObjets", S},
        champs::Membre{&ClsJeuPerso::CoefRaceCompSpeciales, "CoefRaceCompSpeciales", S},
        champs::Membre{&ClsJeuPerso::CoefRaceCompRessources, "CoefRaceCompRessources", S},
        champs::Membre{&ClsJeuPerso::CoefRaceCompServices, "CoefRaceCompServices", S},
        champs::Membre{&ClsJeuPerso::CoefRaceCompObjets, "CoefRaceCompObjets", S},
        // The rules, set by Init.
        champs::Membre{&ClsJeuPerso::Regles, "Regles", M},
        champs::Membre{&ClsJeuPerso::MaxRessourcesDepart, "MaxRessourcesDepart", D},
    };
    // One competence of a family (CompSpeciales, CompRessources,
    // CompServices, CompObjets), whose values the field list saves one by
    // one through the character's accessors: its effective level, worked out
    // from the items at load, is hashed beside the list.
    static constexpr auto Competence = std::tuple{
        champs::Membre{&ClsJeuPerso::Competence::Exp, "Exp", S},
        champs::Membre{&ClsJeuPerso::Competence::ExpNiv, "ExpNiv", S},
        champs::Membre{&ClsJeuPerso::Competence::ExpNivPlus, "ExpNivPlus", S},
        champs::Membre{&ClsJeuPerso::Competence::Carac, "Carac", S},
        champs::Membre{&ClsJeuPerso::Competence::Niveau, "Niveau", S},
        champs::Membre{&ClsJeuPerso::Competence::NiveauEffectif, "NiveauEffectif", D},
    };
    // An item slot, saved as whether it is in use and its type (by name:
    // its members are private). What the slot loaded from the rules for
    // that type follows from them.
    static constexpr auto Objet = std::tuple{
        champs::Nomme{"Regles", M}, champs::Nomme{"Indice", S},  champs::Nomme{"Type", M},
        champs::Nomme{"Charge", M}, champs::Nomme{"EtatNom", S},
    };
};
