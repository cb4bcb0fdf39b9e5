// Calls for help, the orders a leader gives its summoned creatures, the
// formations, and the orders of a player's selection.
#include "ai/ModDialogue.h"

#include <algorithm>
#include <cmath>

#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "state/EtatJeu.h"
#include "world/ClsJeuBatiment.h"

namespace {

bool Existe(const EtatJeu& main, std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < main.Persos.size(); }

ClsJeuPerso& Perso(EtatJeu& main, std::int32_t i) { return main.Persos[static_cast<std::size_t>(i)]; }

void Dire(EtatJeu& main, ClsJeuPerso& perso, std::int16_t type) {
    perso.Definir_Commentaires(main.Commentaires.Message(type, perso));
}

// The line is cleared first, so that the new one shows.
void Redire(EtatJeu& main, ClsJeuPerso& perso, std::int16_t type) {
    perso.Definir_Commentaires("");
    Dire(main, perso, type);
}

bool Suit(const ClsJeuPerso& p, std::int32_t chef) { return p.Invocateur == chef && p.Vivant(); }

// A member acknowledges an order of its player with a chance of one in ten.
// Every machine replays the order and draws that chance from its own
// generator: the line is only shown (the state hash leaves speech lines
// out), so two machines may show different acknowledgements while their
// worlds stay alike.
void Acquitter(EtatJeu& main, std::int32_t chef, std::int32_t m) {
    const float r = main.GenerateurPoste.Suivant();
    if (m != Perso(main, chef).NoMaison && r < 0.1f) Dire(main, Perso(main, m), Replique::OrdreRecu);
}

// The three attack orders of a selection differ only by the order given
// and the leader's two lines.
template <class Ordre>
void Ordre_Attaquer(EtatJeu& main, std::int32_t chef, const ModDialogue::Groupe& groupe, std::int32_t cible,
                    Ordre ordre, std::int16_t ligneUn, std::int16_t lignePlusieurs) {
    if (cible < 0 || !Existe(main, chef)) return;
    for (std::int32_t m : groupe) {
        if (!Existe(main, m)) continue;
        ordre(Perso(main, m), cible);
        Perso(main, m).Suivre = 0;
        Acquitter(main, chef, m);
    }
    Dire(main, Perso(main, chef), groupe.size() > 1 ? lignePlusieurs : ligneUn);
}

}  // namespace

namespace ModDialogue {

void Appel_Aide(EtatJeu& Main, std::int32_t v) {
    if (!Existe(Main, v)) return;
    // About three answer whatever the size of the fief. A fief with no
    // counted character still lets the three nearest chances through.
    std::int32_t n = 0;
    const std::int32_t equipe = Perso(Main, v).Equipe;
    if (equipe >= 0 && static_cast<std::size_t>(equipe) < Main.Fiefs.size())
        n = std::max<std::int32_t>(0, Main.Fiefs[static_cast<std::size_t>(equipe)].NombrePersos);
    const double seuil = 3.0 / (n + 1.0);

    for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
        // A draw is made for everyone, in order; in a large fief it lets
        // few through, and only those are looked at: the generator finds
        // the next one and passes over the others' draws.
        i += static_cast<std::size_t>(Main.Aleatoire.Premier_Sous(seuil, Main.Persos.size() - i));
        if (i >= Main.Persos.size()) break;
        ClsJeuPerso& Allie = Main.Persos[i];
        ClsJeuPerso& V = Perso(Main, v);
        if (!(Allie.Vie > Allie.Definir_MaxVie() * 0.5 && Allie.Camp == V.Camp &&
              Allie.Action < Actions::ProduireMaison && Allie.CoefVitesse == 1.0 && !Allie.IA_Pacifique &&
              !Allie.Invocation() && Allie.IA_Active))
            continue;
        bool envoye = true;
        switch (V.Action) {
        case Actions::Attaquer:
            Redire(Main, V, Replique::AidePourPerso);
            Allie.Attaquer_Perso(V.CiblePerso);
            break;
        case Actions::DetruireMaison:
            Redire(Main, V, Replique::AidePourMaison);
            Allie.Attaquer_Maison(V.CibleMaison);
            break;
        case Actions::DetruireChateau:
            Redire(Main, V, Replique::AidePourChateau);
            Allie.Attaquer_Chateau(V.CibleChateau);
            break;
        case Actions::Attente:
        case Actions::Deplacer:
        case Actions::Recolter:
        case Actions::AllerA:
        case Actions::Construire:
        case Actions::AllerConstruire:
        case Actions::Repos:
        case Actions::RentrerMaison:
        case Actions::ProduireMaison:
        case Actions::Entrer:
        case Actions::RetournerChateau:
        case Actions::AllerChateau:
        case Actions::AllerTresor:
        case Actions::Donner:
        case Actions::Ressusciter:
        case Actions::Fabriquer:
        case Actions::PreparerService: {
            // The caller's own attacker, the first found.
            envoye = false;
            // A draw for each character looked at, in order, until the
            // first found; only a house's attacker reads its draw, so the
            // others' are passed over in one go.
            std::uint64_t enAttente = 0;
            for (std::size_t q = 0; q < Main.Persos.size(); ++q) {
                const ClsJeuPerso& Q = Main.Persos[q];
                bool trouve = Q.Action == Actions::Attaquer && Q.CiblePerso == v;
                if (!trouve && Q.Action == Actions::DetruireMaison && Q.CibleMaison == v) {
                    Main.Aleatoire.Sauter(enAttente);
                    enAttente = 0;
                    trouve = Main.Aleatoire.Nombre_Aleatoire() < 0.5f;
                } else {
                    ++enAttente;
                }
                if (trouve) {
                    Main.Aleatoire.Sauter(enAttente);
                    Redire(Main, V, Replique::AideContreAgresseur);
                    Allie.Attaquer_Perso(static_cast<std::int32_t>(q));
                    envoye = true;
                    break;
                }
            }
            if (!envoye) Main.Aleatoire.Sauter(enAttente);
            break;
        }
        }
        if (envoye) Dire(Main, Allie, Replique::ReponseAppel);
    }
}

namespace {

// What the leader L attacks, as the order's kind of target, and its index
// where the order names none; both stay as they are when L attacks nothing.
void Cible_Du_Chef(const ClsJeuPerso& L, std::int16_t& TypeCible, std::int32_t& IndiceCible) {
    switch (L.Action) {
    case Actions::Attaquer:
        TypeCible = CiblePerso;
        if (IndiceCible == -1) IndiceCible = L.CiblePerso;
        break;
    case Actions::DetruireMaison:
        TypeCible = CibleMaison;
        if (IndiceCible == -1) IndiceCible = L.CibleMaison;
        break;
    case Actions::DetruireChateau:
        TypeCible = CibleChateau;
        if (IndiceCible == -1) IndiceCible = L.CibleChateau;
        break;
    case Actions::Attente:
    case Actions::Deplacer:
    case Actions::Recolter:
    case Actions::AllerA:
    case Actions::Construire:
    case Actions::AllerConstruire:
    case Actions::Repos:
    case Actions::RentrerMaison:
    case Actions::ProduireMaison:
    case Actions::Entrer:
    case Actions::RetournerChateau:
    case Actions::AllerChateau:
    case Actions::AllerTresor:
    case Actions::Donner:
    case Actions::Ressusciter:
    case Actions::Fabriquer:
    case Actions::PreparerService: break;
    }
}

}  // namespace

void Ordre_Attaquer_Groupe(EtatJeu& Main, std::int32_t Chef, std::int16_t TypeCible, std::int32_t IndiceCible,
                           bool Choix1, bool Choix2) {
    if (!Existe(Main, Chef)) return;
    // The leader's own attack.
    if (TypeCible == CibleActuelle) Cible_Du_Chef(Perso(Main, Chef), TypeCible, IndiceCible);
    // A kind the game does not know orders nothing but the leader's own
    // follow-up.
    if (TypeCible < CibleActuelle || TypeCible > CibleChateau) TypeCible = CibleActuelle;

    // How many followers take the order, from the two choices.
    const std::size_t maximum = Choix2 ? (Choix1 ? 10 : 5) : (Choix1 ? 1 : Main.Persos.size());

    // The leader's nearest attacker; the distances are kept rounded.
    std::int32_t assaillant = -1;
    {
        const ClsJeuPerso& L = Perso(Main, Chef);
        std::int32_t meilleure = Main.Monde.Longueur_Diagonale();
        for (std::size_t q = 0; q < Main.Persos.size(); ++q) {
            const ClsJeuPerso& Q = Main.Persos[q];
            if (!((Q.Action == Actions::Attaquer && Q.CiblePerso == Chef) ||
                  (Q.Action == Actions::DetruireMaison && Q.CibleMaison == Chef)))
                continue;
            const double dx = static_cast<double>(Q.PositionX) - L.PositionX;
            const double dy = static_cast<double>(Q.PositionY) - L.PositionY;
            const std::int32_t d = Sature32(std::sqrt(dx * dx + dy * dy));
            if (d < meilleure) {
                meilleure = d;
                assaillant = static_cast<std::int32_t>(q);
            }
        }
    }

    // With no attacker to answer, the followers fall back into formation.
    if (TypeCible == CibleActuelle && assaillant < 0) Placer_Formation(Main, Chef, false, false);

    // The order goes to the free followers, in index order, up to the maximum.
    std::size_t ordonnes = 0;
    for (std::size_t p = 0; p < Main.Persos.size() && ordonnes < maximum; ++p) {
        ClsJeuPerso& Membre = Main.Persos[p];
        if (!Suit(Membre, Chef) || Membre.EnCombat()) continue;
        const ClsJeuPerso& L = Perso(Main, Chef);
        switch (TypeCible) {
        case CiblePerso: Membre.Attaquer_Perso(IndiceCible); break;
        case CibleMaison: Membre.Attaquer_Maison(IndiceCible); break;
        case CibleChateau: Membre.Attaquer_Chateau(IndiceCible); break;
        default:
            if (assaillant >= 0) Membre.Attaquer_Perso(assaillant);
            else
                Membre.Aller_A(Sature32(static_cast<double>(L.DestinationX) + Membre.DecalageFormationX),
                               Sature32(static_cast<double>(L.DestinationY) + Membre.DecalageFormationY));
            break;
        }
        const float r = Main.Aleatoire.Nombre_Aleatoire();
        if (r < 0.1f) Dire(Main, Membre, Replique::OrdreRecu);
        ++ordonnes;
    }

    // The leader says what was done.
    ClsJeuPerso& L = Perso(Main, Chef);
    std::int16_t ligne;
    if (ordonnes == 0) ligne = Replique::PersonneAOrdonner;
    else if (TypeCible == CiblePerso)
        ligne = ordonnes == 1 ? Replique::AttaquerPersoUn : Replique::AttaquerPersoPlusieurs;
    else if (TypeCible == CibleMaison)
        ligne = ordonnes == 1 ? Replique::AttaquerMaisonUn : Replique::AttaquerMaisonPlusieurs;
    else if (TypeCible == CibleChateau)
        ligne = ordonnes == 1 ? Replique::AttaquerChateauUn : Replique::AttaquerChateauPlusieurs;
    else if (assaillant >= 0) ligne = Replique::DefendreChef;
    else ligne = L.EnMarche ? Replique::FormationEnMarche : Replique::FormationArretee;
    Redire(Main, L, ligne);
}

void Ordre_Arreter_Groupe(EtatJeu& Main, std::int32_t Chef, bool Selection, const Groupe& Groupe) {
    if (!Existe(Main, Chef)) return;
    bool parler = Selection;
    if (Selection) {
        for (std::int32_t m : Groupe) {
            if (!Existe(Main, m)) continue;
            Perso(Main, m).Arreter();
            Perso(Main, m).Suivre = 0;
        }
    } else {
        for (ClsJeuPerso& Membre : Main.Persos) {
            if (!Suit(Membre, Chef)) continue;
            Membre.Arreter();
            parler = true;
        }
    }
    if (parler) Redire(Main, Perso(Main, Chef), Replique::GroupeArret);
}

void Placer_Formation(EtatJeu& Main, std::int32_t Chef, bool ChangerFormation, bool Silencieux) {
    if (!Existe(Main, Chef)) return;
    ClsJeuPerso& L = Perso(Main, Chef);
    if (ChangerFormation) L.Changer_Formation();

    // Row length and start of the formation.
    const double s = Entier(std::sqrt(static_cast<double>(std::max<std::int32_t>(0, L.NombreInvocations))));
    const double W = Arrondi(s * 1.5);
    double R = 0.0, X = 0.0, Y = 0.0;
    const std::int16_t formation = L.Formation;
    switch (formation) {
    case 0:
        R = Arrondi(W / 1.5);
        X = 12.0 * R - 12.0;
        Y = Arrondi(12.0 * R + 12.0);
        break;
    case 1:
    case 2:
        R = W;
        X = 12.0 * W - 12.0;
        break;
    case 3:
    case 4:
        R = W;
        Y = Arrondi(12.0 * W - 12.0);
        break;
    default: break;
    }
    const bool connue = formation >= 0 && formation <= 4;

    // With no row length (no creature counted) nobody is placed: the
    // count of places divides by it.
    if (!connue || R >= 1.0) {
        const std::int64_t rang = static_cast<std::int64_t>(R);
        std::int64_t c = 0;
        for (ClsJeuPerso& Membre : Main.Persos) {
            if (!Suit(Membre, Chef) || Membre.Suivre != 0) continue;
            if (!connue) {
                Membre.DecalageFormationX = 0;
                Membre.DecalageFormationY = 0;
                continue;
            }
            if (c % rang == 0) {
                switch (formation) {
                case 0:
                case 1:
                    Y -= 24.0;
                    X -= 24.0 * R - 24.0;
                    break;
                case 2:
                    Y += 24.0;
                    X -= 24.0 * R - 24.0;
                    break;
                case 3:
                    X -= 24.0;
                    Y += 24.0 - 24.0 * R;
                    break;
                default:
                    X += 24.0;
                    Y += 24.0 - 24.0 * R;
                    break;
                }
            } else if (formation <= 2) {
                X += 24.0;
            } else {
                Y += 24.0;
            }
            Membre.DecalageFormationX = Sature32(X);
            Membre.DecalageFormationY = Sature32(Y);
            ++c;
        }
    }

    // The leader says the formation was taken.
    if (!Silencieux)
        Dire(Main, Perso(Main, Chef),
             Perso(Main, Chef).EnMarche ? Replique::FormationEnMarche : Replique::FormationArretee);
}

void Activer_IA_Invocations(EtatJeu& Main, std::int32_t Chef, bool Valeur) {
    if (!Existe(Main, Chef) || Perso(Main, Chef).NombreInvocations <= 0) return;
    for (ClsJeuPerso& Membre : Main.Persos)
        if (Suit(Membre, Chef)) Membre.IA_Active = Valeur;
}

bool Invocations_Sans_IA(const EtatJeu& Main, std::int32_t Chef) {
    if (!Existe(Main, Chef) || Main.Persos[static_cast<std::size_t>(Chef)].NombreInvocations <= 0) return false;
    for (const ClsJeuPerso& Membre : Main.Persos)
        if (Suit(Membre, Chef) && !Membre.IA_Active) return true;
    return false;
}

void Ordre_Deplacer_Groupe(EtatJeu& Main, std::int32_t Chef, const Groupe& Groupe, std::int32_t X, std::int32_t Y) {
    if (!Existe(Main, Chef)) return;
    for (std::int32_t m : Groupe) {
        if (!Existe(Main, m)) continue;
        ClsJeuPerso& Membre = Perso(Main, m);
        Membre.Aller_A(Sature32(static_cast<double>(X) + Membre.DecalageFormationX),
                       Sature32(static_cast<double>(Y) + Membre.DecalageFormationY));
        Membre.Suivre = 0;
        Acquitter(Main, Chef, m);
    }
    Dire(Main, Perso(Main, Chef), Replique::FormationEnMarche);
}

void Ordre_Attaquer_Perso(EtatJeu& Main, std::int32_t Chef, const Groupe& Groupe, std::int32_t IndiceCible) {
    Ordre_Attaquer(
        Main, Chef, Groupe, IndiceCible, [](ClsJeuPerso& p, std::int32_t c) { p.Attaquer_Perso(c); },
        Replique::AttaquerPersoUn, Replique::AttaquerPersoPlusieurs);
}

void Ordre_Attaquer_Maison(EtatJeu& Main, std::int32_t Chef, const Groupe& Groupe, std::int32_t IndiceCible) {
    Ordre_Attaquer(
        Main, Chef, Groupe, IndiceCible, [](ClsJeuPerso& p, std::int32_t c) { p.Attaquer_Maison(c); },
        Replique::AttaquerMaisonUn, Replique::AttaquerMaisonPlusieurs);
}

void Ordre_Attaquer_Chateau(EtatJeu& Main, std::int32_t Chef, const Groupe& Groupe, std::int32_t IndiceCible) {
    Ordre_Attaquer(
        Main, Chef, Groupe, IndiceCible, [](ClsJeuPerso& p, std::int32_t c) { p.Attaquer_Chateau(c); },
        Replique::AttaquerChateauUn, Replique::AttaquerChateauPlusieurs);
}

namespace {

// The gathering point on a building: its width serves for both
// coordinates, so a group gathers on the square of the building's width,
// below the walls of a building wider than tall.
void Rassembler(ClsJeuPerso& Membre, const ClsJeuBatiment& B) {
    Membre.Aller_A(Sature32(B.X + B.Largeur / 2.0 - Membre.Largeur / 2.0),
                   Sature32(B.Y + B.Largeur / 2.0 - Membre.Hauteur / 2.0));
}

}  // namespace

void Ordre_Rentrer_Maison(EtatJeu& Main, std::int32_t Chef, const Groupe& Groupe, std::int32_t H) {
    if (H < 0 || static_cast<std::size_t>(H) >= Main.Maisons.size() || !Existe(Main, Chef)) return;
    const ClsJeuBatiment& maison = Main.Maisons[static_cast<std::size_t>(H)];
    const bool sienne = H == Perso(Main, Chef).NoMaison;
    for (std::int32_t m : Groupe) {
        if (!Existe(Main, m)) continue;
        ClsJeuPerso& Membre = Perso(Main, m);
        if (m == Perso(Main, Chef).NoMaison) {
            if (sienne) Membre.Rentrer_Maison(maison);
            else Membre.Aller_Maison(maison);
        } else {
            Membre.Suivre = 1;
            Membre.CibleMaison = H;
            Rassembler(Membre, maison);
        }
    }
    const bool plusieurs = Groupe.size() > 1;
    Dire(Main, Perso(Main, Chef),
         plusieurs ? (sienne ? Replique::RassemblerMaisonSiennePlusieurs : Replique::RassemblerMaisonAutrePlusieurs)
                   : (sienne ? Replique::RassemblerMaisonSienneUn : Replique::RassemblerMaisonAutreUn));
}

void Ordre_Rentrer_Chateau(EtatJeu& Main, std::int32_t Chef, const Groupe& Groupe, std::int32_t C) {
    if (C < 0 || static_cast<std::size_t>(C) >= Main.Chateaux.size() || !Existe(Main, Chef)) return;
    const ClsJeuBatiment& chateau = Main.Chateaux[static_cast<std::size_t>(C)];
    const bool sien = C == Perso(Main, Chef).Equipe;
    for (std::int32_t m : Groupe) {
        if (!Existe(Main, m)) continue;
        ClsJeuPerso& Membre = Perso(Main, m);
        if (m == Perso(Main, Chef).NoMaison) {
            if (sien) Membre.Rentrer_Chateau(chateau);
            else Membre.Aller_Chateau(chateau, C);
        } else {
            Membre.Suivre = 2;
            Membre.CibleChateau = C;
            Rassembler(Membre, chateau);
        }
    }
    const bool plusieurs = Groupe.size() > 1;
    Dire(Main, Perso(Main, Chef),
         plusieurs ? (sien ? Replique::RassemblerChateauSienPlusieurs : Replique::RassemblerChateauAutrePlusieurs)
                   : (sien ? Replique::RassemblerChateauSienUn : Replique::RassemblerChateauAutreUn));
}

}  // namespace ModDialogue
