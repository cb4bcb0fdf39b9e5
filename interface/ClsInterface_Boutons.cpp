// The hit test of one player's interface: which element lies under the
// cursor, its tooltip, the effect of a click and the action code handed to
// the main loop. Families are tried in a fixed order; the first that finds
// the cursor handles the event, except the build buttons, which are always
// tried. It reads the states the frame's drawing (Afficher) gave the
// buttons, and its tooltips land over the whole frame, feed included.
#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "interface/BoutonsInterface.h"
#include "interface/ClsInterface.h"
#include "platform/ElementBorne.h"
#include "platform/Nombres.h"
#include "platform/Surface.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"
#include "rules/LectureIni.h"
#include "simulation/ModCommandes.h"
#include "simulation/Partie.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"

namespace {

// The status bars that eat for their characteristic when clicked, in the
// order of the characteristics.
constexpr std::size_t NombreBarresRecuperation = ModCommandes::Recuperer::Moral + 1;

}  // namespace

bool ClsInterface::Interieur_Rectangle(std::int32_t X, std::int32_t Y, std::int32_t Gauche, std::int32_t Haut,
                                       std::int32_t Largeur, std::int32_t Hauteur) {
    return X >= Gauche && Y >= Haut && X <= Gauche + Largeur && Y <= Haut + Hauteur;
}

bool ClsInterface::Couvre(std::int32_t X, std::int32_t Y) const {
    for (const ClsIntFenetre& f : fenetres_)
        if (f.Visible && Interieur_Rectangle(X, Y, f.PositionX, f.PositionY, LargeurFenetres, HauteurFenetres))
            return true;
    return AfficherCadre && AffCadre.Opaque(X, Y);
}

std::string ClsInterface::Info_Bulle_Construire(std::int16_t i, const ClsJeuPerso& Perso) const {
    const Partie& m = *main_;
    const ClsJeuParam& P = m.Parametres;
    if (i == BoutonDemolir) {
        const bool actif = !boutonsConstruire_.empty() && boutonsConstruire_[BoutonDemolir].Actif;
        return (actif ? "&" : "") + BoutonDemolirEtiquette;
    }
    const std::int32_t t = Type_Bouton_Construire(static_cast<std::size_t>(i));
    std::string texte = P.Batiment_Nom(t) + " :";
    const ClsJeuFief* fief = Perso.Equipe >= 0 && static_cast<std::size_t>(Perso.Equipe) < m.Fiefs.size()
                                 ? &m.Fiefs[static_cast<std::size_t>(Perso.Equipe)]
                                 : nullptr;
    const std::int16_t era = P.Batiment_NoEpoque(t);
    if (fief && fief->Epoque < era - 1) texte += "\r&(" + P.Epoque_Nom(era - 1) + ")";
    for (std::int32_t r = 0; r < P.NombreRessources; ++r) {
        const std::int32_t cout = P.Batiment_Prix(t, r);
        if (cout <= 0) continue;
        const double tenu = Perso.Definir_Ressources(r);
        const std::string nom = EnMinuscules(P.Ressources_Nom(r));
        // Red only when the holding is strictly below the cost.
        if (tenu < cout)
            texte += "\r&(" + TexteChiffresFrancais(Entier(tenu)) + " / " + std::to_string(cout) + " " + nom + ")";
        else texte += "\r(" + std::to_string(cout) + " " + nom + ")";
    }
    texte += "\r" + P.Batiment_Description(t);
    return texte;
}

// One pass of the hit test: the cursor, what the pass writes back, and
// what every family asks of a button.
struct ClsInterface::PasseBoutons {
    ClsInterface& I;
    const EntreeInterface& E;
    std::int16_t& CodeAction;
    Surface& SurfBack;
    ClsJeuPerso& Perso;
    std::int32_t NoPerso;
    // Read once at the start of the pass, before any order it gives.
    bool Vivant;

    bool Clic() const { return E.ClicGauche || E.ClicDroit; }
    bool Dessus(const ClsIntBouton& b, std::int32_t l, std::int32_t h) const {
        return Interieur_Rectangle(E.X, E.Y, b.PositionX, b.PositionY, l, h);
    }
    void Bulle(const ClsIntBouton& b) const { b.Afficher_Info_Bulle(E.X, E.Y, I.AffTexte, SurfBack, I.zoneBulles_); }
    // The family under the cursor took the event.
    bool Traitee() {
        CodeAction = ActionInterface_Traitee;
        return true;
    }
};

bool ClsInterface::Interieur_Boutons(const EntreeInterface& E, std::int16_t& CodeAction, std::int16_t& BoutonConstruire,
                                     std::int32_t NoPerso, std::int32_t NoFief, std::int16_t& Touche,
                                     bool& SelectionActive, ModDialogue::Groupe& Selection, Surface& SurfBack) {
    ClsJeuPerso* perso = Element(main_->Persos, NoPerso);
    SourisSurObjet = false;
    if (!perso || !init2Fait_) return false;
    PasseBoutons passe{*this, E, CodeAction, SurfBack, *perso, NoPerso, perso->Vivant()};

    bool traite = Interieur_Boutons_Menu(passe);
    traite = Interieur_Fenetres(E, CodeAction, *perso, NoPerso, NoFief, Touche, traite, SurfBack);
    if (!traite) traite = Interieur_Boutons_Fermer(passe);
    if (!traite) traite = Interieur_Argent_Main(passe);
    // Build buttons, whatever the families above found.
    if (AfficherBoutonsConstruire && Interieur_Boutons_Construire(passe, BoutonConstruire)) traite = true;
    if (!traite && AfficherBoutonsDeplacement)
        traite = Interieur_Boutons_Deplacement(passe, SelectionActive, Selection);
    if (!traite && AfficherBoutonsInfos) traite = Interieur_Boutons_Infos(passe);
    if (!traite && AfficherBarresStatut) traite = Interieur_Barres_Statut(passe);
    // The screen's borders belong to the interface.
    if (!traite)
        traite = E.X >= vueEcran_.LargeurVue - BordureDroite || E.X <= BordureGauche || E.Y <= BordureHaut ||
                 E.Y >= vueEcran_.HauteurVue - BordureBas;
    return traite;
}

// Menu buttons, alive only while the game is paused.
bool ClsInterface::Interieur_Boutons_Menu(PasseBoutons& Passe) {
    if (!Menu_Visible()) return false;
    for (std::size_t k = 0; k < boutonsMenu_.size(); ++k) {
        ClsIntBouton& b = boutonsMenu_[k];
        if (!Passe.Dessus(b, AffBoutonsMenu.Largeur, AffBoutonsMenu.Hauteur)) {
            b.Actif = false;
            continue;
        }
        if (!Passe.Clic()) {
            Passe.Bulle(b);
            b.Actif = true;
        } else if (k == BoutonMenuSauvegarder) {
            if (Moteur.Sauvegarder_Monde) Moteur.Sauvegarder_Monde();
        } else if (k == BoutonMenuQuitter) {
            main_->FinPartie = true;
        }
        return Passe.Traitee();
    }
    return false;
}

// The close buttons of the open windows.
bool ClsInterface::Interieur_Boutons_Fermer(PasseBoutons& Passe) {
    const EntreeInterface& E = Passe.E;
    for (std::size_t k = 0; k < fenetres_.size(); ++k) {
        const ClsIntFenetre& f = fenetres_[k];
        if (!f.Visible) continue;
        if (!Interieur_Rectangle(E.X, E.Y, f.BoutonFermer_PositionX(), f.BoutonFermer_PositionY(),
                                 f.BoutonFermer_Largeur(), f.BoutonFermer_Hauteur()))
            continue;
        // A right click only asks what the button does.
        if (E.ClicGauche) Actionner_Boutons_Infos(static_cast<std::int16_t>(k));
        else Passe.Bulle(f.BoutonFermer);
        return Passe.Traitee();
    }
    return false;
}

// Money taken at the cursor, from the resources and inventory windows.
bool ClsInterface::Interieur_Argent_Main(PasseBoutons& Passe) {
    const EntreeInterface& E = Passe.E;
    for (std::size_t k : {std::size_t{FenetreRessources}, std::size_t{FenetreInventaire}}) {
        if (k >= fenetres_.size() || !fenetres_[k].Visible) continue;
        const ClsIntFenetre& f = fenetres_[k];
        if (!Interieur_Rectangle(E.X, E.Y, f.BoutonArgentBoutonsPrendre_PositionX(),
                                 f.BoutonArgentBoutonsPrendre_PositionY(), f.BoutonArgentBoutonsPrendre_Largeur(),
                                 f.BoutonArgentBoutonsPrendre_Hauteur()))
            continue;
        if (Passe.Clic())
            ModCommandes::Commande(*main_, Passe.NoPerso, ModCommandes::ArgentMain{.Tout = !E.ClicGauche});
        else Passe.Bulle(f.BoutonArgentPrendre);
        return Passe.Traitee();
    }
    return false;
}

// Build buttons: the first demolishes the player's house, the others
// choose a house type for the next click on the map.
bool ClsInterface::Interieur_Boutons_Construire(PasseBoutons& Passe, std::int16_t& BoutonConstruire) {
    const EntreeInterface& E = Passe.E;
    boutonsConstruireSortis_ = false;
    for (std::size_t i = 0; i < boutonsConstruire_.size(); ++i) {
        ClsIntBouton& b = boutonsConstruire_[i];
        if (!b.Visible || !Passe.Dessus(b, AffBoutonsConstruire.Largeur, AffBoutonsConstruire.Hauteur)) continue;
        boutonsConstruireSortis_ = true;
        const bool disponible = b.Actif;
        const bool demolir = i == BoutonDemolir;
        if (disponible && !demolir && E.ClicGauche) {
            Passe.CodeAction = static_cast<std::int16_t>(i);
            BoutonConstruire = static_cast<std::int16_t>(i);
        } else if (demolir || !disponible) {
            Passe.CodeAction = ActionInterface_Traitee;
        }
        if (E.ClicGauche && disponible && demolir) {
            if (Element(main_->Maisons, Passe.NoPerso))
                ModCommandes::Commande(*main_, Passe.NoPerso, ModCommandes::Demolir{});
        } else if (E.ClicDroit) {
            // The demolish button stands for no house type.
            if (!demolir)
                ModCommandes::Commande(*main_, Passe.NoPerso, ModCommandes::MaisonSuivante{Type_Bouton_Construire(i)});
        } else {
            // Hovered or clicked, the button says what it costs (a
            // click on an unavailable one, what it lacks).
            b.InfoBulle = Info_Bulle_Construire(static_cast<std::int16_t>(i), Passe.Perso);
            Passe.Bulle(b);
        }
        return true;
    }
    return false;
}

// Order buttons.
bool ClsInterface::Interieur_Boutons_Deplacement(PasseBoutons& Passe, bool& SelectionActive,
                                                 ModDialogue::Groupe& Selection) {
    for (std::size_t i = 0; i < boutonsDeplacement_.size(); ++i) {
        const ClsIntBouton& b = boutonsDeplacement_[i];
        if (!b.Visible || !Passe.Dessus(b, AffBoutonsDeplacement.Largeur, AffBoutonsDeplacement.Hauteur)) continue;
        Action_Bouton_Deplacement(static_cast<std::int16_t>(i), Passe.E, Passe.CodeAction, Passe.Perso, Passe.NoPerso,
                                  SelectionActive, Selection);
        if (!Passe.E.ClicGauche) Passe.Bulle(b);
        return true;
    }
    return false;
}

// Info buttons: the windows and the pause.
bool ClsInterface::Interieur_Boutons_Infos(PasseBoutons& Passe) {
    for (std::size_t i = 0; i < boutonsInfos_.size(); ++i) {
        const ClsIntBouton& b = boutonsInfos_[i];
        if (!Passe.Dessus(b, AffBoutonsInfos.Largeur, AffBoutonsInfos.Hauteur)) continue;
        // A right click only asks what the button does: it neither opens a
        // window nor pauses.
        if (Passe.E.ClicGauche) Actionner_Boutons_Infos(static_cast<std::int16_t>(i));
        else Passe.Bulle(b);
        return Passe.Traitee();
    }
    return false;
}

// Status bars: a right click switches automatic recovery, a left click
// eats for that characteristic now.
bool ClsInterface::Interieur_Barres_Statut(PasseBoutons& Passe) {
    const EntreeInterface& E = Passe.E;
    for (std::size_t k = 0; k < boutonsBarresStatut_.size(); ++k) {
        const ClsIntBouton& b = boutonsBarresStatut_[k];
        if (!Passe.Dessus(b, b.Largeur, b.Hauteur)) continue;
        const auto kk = static_cast<std::int16_t>(k);
        if (E.ClicDroit) {
            AutoRecuperation_Carac(kk, !AutoRecuperation_Carac(kk));
        } else if (E.ClicGauche) {
            // Eats when the characteristic is below its maximum.
            if (Passe.Vivant && k < NombreBarresRecuperation)
                ModCommandes::Commande(*main_, Passe.NoPerso, ModCommandes::Recuperer{static_cast<std::int32_t>(k)});
        } else {
            Passe.Bulle(b);
        }
        return Passe.Traitee();
    }
    return false;
}

// What order button i does: the kind of button, and its rank among those
// of its kind (the deposit kind, the kind of target).
void ClsInterface::Action_Bouton_Deplacement(std::int16_t i, const EntreeInterface& E, std::int16_t& CodeAction,
                                             ClsJeuPerso& Perso, std::int32_t NoPerso, bool& SelectionActive,
                                             ModDialogue::Groupe& Selection) {
    Partie& m = *main_;
    const bool vivant = Perso.Vivant();
    const bool clic = E.ClicGauche || E.ClicDroit;
    const bool groupe = E.ClicDroit || E.Ctrl || E.Shift || E.Alt;
    CodeAction = ActionInterface_Traitee;
    // A layout's button past those the game knows does nothing.
    const std::optional<PlaceBoutonOrdre> place = Place_Bouton_Ordre(static_cast<std::size_t>(i));
    if (!place) return;
    const std::int32_t rang = place->Rang;
    switch (place->Genre) {
    case BoutonOrdre::RentrerChateau: CodeAction = ActionInterface_RentrerChateau; break;
    case BoutonOrdre::RentrerMaison: {
        const ClsJeuBatiment* maison = Element(m.Maisons, NoPerso);
        if (vivant || (maison && maison->Service == 1)) CodeAction = ActionInterface_RentrerMaison;
        break;
    }
    case BoutonOrdre::Gisement:
        if (E.ClicGauche && ModCommandes::Vivant_Sinon_Refuser(m, NoPerso))
            ModCommandes::Commande(m, NoPerso, ModCommandes::RessourceProche{rang});
        break;
    case BoutonOrdre::Attaquer:
        if (clic && ModCommandes::Vivant_Sinon_Refuser(m, NoPerso)) {
            if (SelectionActive) ModCommandes::Commande_Groupe_Attaquer(m, NoPerso, Selection, rang);
            else ModCommandes::Commande(m, NoPerso, ModCommandes::AttaquerProche{rang, groupe, E.Ctrl, E.Shift, E.Alt});
        }
        break;
    case BoutonOrdre::Tresor:
        if (clic && ModCommandes::Vivant_Sinon_Refuser(m, NoPerso))
            ModCommandes::Commande(m, NoPerso, ModCommandes::TresorProche{});
        break;
    case BoutonOrdre::ModeAuto:
        if (clic) ModCommandes::Commande(m, NoPerso, ModCommandes::ModeAuto{});
        break;
    case BoutonOrdre::Aide:
        if (clic && vivant) ModCommandes::Commande(m, NoPerso, ModCommandes::Aide{});
        break;
    case BoutonOrdre::Arret:
        if (E.ClicGauche) {
            if (vivant && SelectionActive) ModCommandes::Commande(m, NoPerso, ModCommandes::GroupeArreter{Selection});
            else ModCommandes::Commande(m, NoPerso, ModCommandes::Arreter{});
        } else if (E.ClicDroit && vivant) {
            ModCommandes::Commande(m, NoPerso, ModCommandes::ArreterSuite{});
        }
        break;
    case BoutonOrdre::Charger:
        if (clic && vivant)
            ModCommandes::Commande(m, NoPerso, ModCommandes::Charger{ModDialogue::CibleActuelle, -1, E.Ctrl, E.Shift});
        break;
    case BoutonOrdre::Attitude:
        if (clic) ModCommandes::Commande(m, NoPerso, ModCommandes::Attitude{});
        break;
    case BoutonOrdre::Formation:
        if (clic) ModCommandes::Commande(m, NoPerso, ModCommandes::Formation{.Suivante = !E.ClicGauche});
        break;
    }
}
