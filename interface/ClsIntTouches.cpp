// Key bindings and the key dispatcher.
#include "interface/ClsIntTouches.h"

#include <cmath>
#include <set>

#include "interface/ClsInterface.h"
#include "interface/ClsJeuMessages.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "saves/ModSavPerso.h"
#include "simulation/CanalOrdres.h"
#include "simulation/ModCombat.h"
#include "simulation/ModCommandes.h"
#include "simulation/Partie.h"

const std::array<std::string_view, ClsIntTouches::NombreTouches>& ClsIntTouches::Noms() {
    static constexpr auto noms = [] {
        std::array<std::string_view, NombreTouches> n{};
        for (std::size_t k = 0; k < n.size(); ++k) n[k] = LiaisonsTouches[k].Nom;
        return n;
    }();
    return noms;
}

std::int16_t& ClsIntTouches::Touche(std::int16_t k) { return LiaisonsTouches[static_cast<std::size_t>(k)].Dans(*this); }

std::int16_t ClsIntTouches::Touche(std::int16_t k) const { return const_cast<ClsIntTouches*>(this)->Touche(k); }

std::string ClsIntTouches::Fichier_Joueur(std::int16_t Joueur, std::int16_t Nombre) {
    return Nombre <= 1 ? "Ini_Touches" : "Ini_Touches_J" + std::to_string(Joueur + 1);
}

ClsIntTouches::ClsIntTouches(DossierJeu& Dossier, std::string_view Fichier) {
    ClsFicINI ini(Dossier);
    ini.NomFichier = std::string(Fichier);
    ini.Section = "Touches";
    ErreursFichier erreurs(std::string(Fichier) + ".ini");
    for (std::int16_t k = 0; k < NombreTouches; ++k) {
        const std::string_view nom = Noms()[static_cast<std::size_t>(k)];
        const std::string texte = ini.Parametre(nom);
        // The number the text begins with; anything else reads 0, which
        // matches no key.
        const double v = Arrondi(Val(texte));
        if (v < -32768.0 || v > 32767.0) {
            erreurs.Ajouter("[Touches] " + std::string(nom) + " : « " + texte + " » n'est pas un code de touche.");
            continue;
        }
        Touche(k) = static_cast<std::int16_t>(v);
    }
    erreurs.Verifier();
}

namespace {

bool Valide(const Partie& Main, std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < Main.Persos.size(); }


}  // namespace

void ClsIntTouches::Presser_Touche(std::int16_t Touche, Partie& Main, const ModSavPerso& SavPerso,
                                   ClsInterface& Interface, ClsJeuMessages& Messages, std::int32_t& NoPerso,
                                   std::int32_t DernierPerso, bool Ctrl, bool Shift, bool Alt, bool& SelectionActive,
                                   ModDialogue::Groupe& Selection, std::int16_t NumeroJoueur, ClsInterface* Interface0,
                                   ClsJeuMessages* Messages0) {
    if (Touche == 0) return;
    ClsInterface& interface0 = Interface0 ? *Interface0 : Interface;
    ClsJeuMessages& messages0 = Messages0 ? *Messages0 : Messages;

    // Alt + F4 ends the game at once, whatever the bindings; the heroes are
    // still saved on the way out.
    if (Touche == ToucheF4 && Alt) {
        Main.FinPartie = true;
        if (Interface.Moteur.Quitter_Programme) Interface.Moteur.Quitter_Programme();
        return;
    }
    if (!Valide(Main, NoPerso)) {
        // Without a character only the quit key means something.
        if (Touche == ToucheQuitter) Main.FinPartie = true;
        return;
    }

    if (Ctrl && Main.Persos[static_cast<std::size_t>(NoPerso)].NombreInvocations >= 1 &&
        Touches_Soldats(Touche, Main, NoPerso, Interface, NumeroJoueur, SelectionActive, Selection))
        return;

    // The families in this order: a code bound to two keys acts as the
    // first of them.
    if (Touches_Vue(Touche, Main, Interface, Messages)) return;
    if (Touches_Ordres(Touche, Main, NoPerso, Ctrl, Shift, Alt, SelectionActive, Selection)) return;
    if (Touches_Poste(Touche, Main, SavPerso, Interface, messages0, NoPerso, DernierPerso, Shift)) return;
    if (Touches_Direction(Touche, Main, NoPerso)) return;
    if (NombreTouchesObjets > 0 && Touche >= ToucheObjets && Touche < ToucheObjets + NombreTouchesObjets)
        Touche_Objets(Touche, Main, NoPerso, interface0);
}

bool ClsIntTouches::Touches_Vue(std::int16_t Touche, Partie& Main, ClsInterface& Interface, ClsJeuMessages& Messages) {
    double* zoom = Interface.Moteur.Zoom;
    if (Touche == ToucheQuitter) {
        Main.FinPartie = true;
    } else if (Touche == ToucheZoomNormal) {
        if (zoom) *zoom = 1.0;
    } else if (Touche == ToucheZoomPlus) {
        if (zoom) *zoom += 0.5;
    } else if (Touche == ToucheZoomMoins) {
        if (zoom) *zoom = std::max(*zoom - 0.5, 1.0);
    } else if (Touche == ToucheFenetreBatiment) {
        Interface.Actionner_Boutons_Infos(0);
    } else if (Touche == ToucheFenetreRessources) {
        Interface.Actionner_Boutons_Infos(1);
    } else if (Touche == ToucheFenetrePersonnage) {
        Interface.Actionner_Boutons_Infos(2);
    } else if (Touche == ToucheFenetreCompetences) {
        Interface.Actionner_Boutons_Infos(3);
    } else if (Touche == ToucheFenetreInventaire) {
        Interface.Actionner_Boutons_Infos(4);
    } else if (Touche == ToucheFenetreBestiaire) {
        Interface.Actionner_Boutons_Infos(5);
    } else if (Touche == ToucheFenetresFermer) {
        Interface.Fermer_Toutes_les_fenetres();
        Messages.Effacer();
    } else {
        return false;
    }
    return true;
}

bool ClsIntTouches::Touches_Ordres(std::int16_t Touche, Partie& Main, std::int32_t NoPerso, bool Ctrl, bool Shift,
                                   bool Alt, bool SelectionActive, const ModDialogue::Groupe& Selection) {
    ClsJeuPerso& perso = Main.Persos[static_cast<std::size_t>(NoPerso)];
    ClsJeuBatiment* maison = static_cast<std::size_t>(NoPerso) < Main.Maisons.size()
                                 ? &Main.Maisons[static_cast<std::size_t>(NoPerso)]
                                 : nullptr;
    ClsJeuBatiment* chateau = perso.Equipe >= 0 && static_cast<std::size_t>(perso.Equipe) < Main.Chateaux.size()
                                  ? &Main.Chateaux[static_cast<std::size_t>(perso.Equipe)]
                                  : nullptr;
    const bool vivant = perso.Vivant();
    const bool modificateur = Ctrl || Shift || Alt;
    // Orders that move the player's character go through the order layer,
    // which a network game broadcasts.
    if (Touche == ToucheRetourChateau) {
        if (chateau) ModCommandes::Commande(Main, NoPerso, ModCommandes::RentrerChateau{perso.Equipe});
    } else if (Touche == ToucheRetourMaison) {
        if (maison && (vivant || maison->Service == 1))
            ModCommandes::Commande(Main, NoPerso, ModCommandes::RentrerMaison{NoPerso});
    } else if (auto r = std::find(ToucheTrouverRessource.begin(), ToucheTrouverRessource.end(), Touche);
               r != ToucheTrouverRessource.end()) {
        if (vivant)
            ModCommandes::Commande(
                Main, NoPerso,
                ModCommandes::RessourceProche{static_cast<std::int32_t>(r - ToucheTrouverRessource.begin())});
    } else if (const std::int16_t cibles[3] = {ToucheTrouverAttaquerPerso, ToucheTrouverAttaquerMaison,
                                               ToucheTrouverAttaquerChateau};
               std::find(std::begin(cibles), std::end(cibles), Touche) != std::end(cibles)) {
        // 0 character, 1 house, 2 castle.
        const auto type = static_cast<std::int32_t>(std::find(std::begin(cibles), std::end(cibles), Touche) - cibles);
        if (vivant) {
            if (SelectionActive) ModCommandes::Commande_Groupe_Attaquer(Main, NoPerso, Selection, type);
            else
                ModCommandes::Commande(Main, NoPerso,
                                       ModCommandes::AttaquerProche{type, modificateur, Ctrl, Shift, Alt});
        }
    } else if (Touche == ToucheTrouverTresor) {
        if (vivant) ModCommandes::Commande(Main, NoPerso, ModCommandes::TresorProche{});
    } else if (Touche == ToucheModeAuto) {
        ModCommandes::Commande(Main, NoPerso, ModCommandes::ModeAuto{});
    } else if (Touche == ToucheAide) {
        if (vivant) ModCommandes::Commande(Main, NoPerso, ModCommandes::Aide{});
    } else if (Touche == ToucheArret) {
        if (!modificateur) {
            if (SelectionActive) {
                if (vivant) ModCommandes::Commande(Main, NoPerso, ModCommandes::GroupeArreter{Selection});
            } else {
                ModCommandes::Commande(Main, NoPerso, ModCommandes::Arreter{});
            }
        } else if (vivant) {
            ModCommandes::Commande(Main, NoPerso, ModCommandes::ArreterSuite{});
        }
    } else if (Touche == ToucheChargez) {
        // The creatures go for the leader's own current target.
        if (vivant)
            ModCommandes::Commande(Main, NoPerso, ModCommandes::Charger{ModDialogue::CibleActuelle, -1, Ctrl, Shift});
    } else if (Touche == ToucheDefinirAttitude) {
        ModCommandes::Commande(Main, NoPerso, ModCommandes::Attitude{});
    } else if (Touche == ToucheDefinirFormation) {
        ModCommandes::Commande(Main, NoPerso, ModCommandes::Formation{.Suivante = modificateur});
    } else if (Touche == ToucheArgentDeposer) {
        // Everything the character carries into the house it is in.
        if (perso.DansMaison && maison)
            ModCommandes::Commande(Main, NoPerso, ModCommandes::ArgentDeposer{ModCommandes::ColonneTout});
    } else if (Touche == ToucheArgentRecuperer) {
        if (perso.DansMaison && maison)
            ModCommandes::Commande(Main, NoPerso, ModCommandes::ArgentPrendre{ModCommandes::ColonneTout});
    } else if (Touche == ToucheDemolirMaison) {
        if (maison && maison->Visible() && vivant) ModCommandes::Commande(Main, NoPerso, ModCommandes::Demolir{});
    } else {
        return false;
    }
    return true;
}

bool ClsIntTouches::Touches_Poste(std::int16_t Touche, Partie& Main, const ModSavPerso& SavPerso,
                                  ClsInterface& Interface, ClsJeuMessages& Messages0, std::int32_t& NoPerso,
                                  std::int32_t DernierPerso, bool Shift) {
    if (Touche == ToucheAfficherConseil) {
        // A tip that cannot be read is no reason to stop the game: the
        // feed says which file is missing.
        try {
            Messages0.Afficher_Conseil();
        } catch (const ErreurFichier& e) {
            std::string ligne = "&" + e.Fichier() + " :";
            for (const std::string& d : e.Details()) ligne += " " + d;
            Messages0.Ajouter_Message(ligne);
        }
    } else if (Touche == ToucheMenu) {
        Interface.Actionner_Boutons_Infos(6);
    } else if (Touche == ToucheCaptureEcran) {
        if (Interface.Moteur.Capture_Ecran) Interface.Moteur.Capture_Ecran();
    } else if (Touche == ToucheSauvegarderMonde) {
        if (Interface.Moteur.Sauvegarder_Monde) Interface.Moteur.Sauvegarder_Monde();
    } else if (Touche == ToucheInterfacePleinEcran) {
        Interface.Affichage_PleinEcran(!Interface.Affichage_PleinEcran());
    } else if (Touche == ToucheChangerPersonnage) {
        // In a network game each place drives its own character: another
        // one's orders would be refused on every machine, and this player
        // removed for them.
        if (Main.Reseau && Main.Reseau->Canal_Actif())
            Messages0.Ajouter_Message(
                "En réseau, chaque joueur dirige le personnage de sa place : pas de changement "
                "de personnage.");
        else Changer_Personnage(Main, SavPerso, NoPerso, DernierPerso, Shift, Interface);
    } else {
        return false;
    }
    return true;
}

bool ClsIntTouches::Touches_Direction(std::int16_t Touche, Partie& Main, std::int32_t NoPerso) {
    const ClsJeuPerso& perso = Main.Persos[static_cast<std::size_t>(NoPerso)];
    const std::int32_t x = perso.PositionX, y = perso.PositionY, pas = perso.LongueurPas;
    if (Touche == ToucheDirectionHaut) ModCommandes::Commande(Main, NoPerso, ModCommandes::AllerA{x, y - pas});
    else if (Touche == ToucheDirectionBas) ModCommandes::Commande(Main, NoPerso, ModCommandes::AllerA{x, y + pas});
    else if (Touche == ToucheDirectionGauche) ModCommandes::Commande(Main, NoPerso, ModCommandes::AllerA{x - pas, y});
    else if (Touche == ToucheDirectionDroite) ModCommandes::Commande(Main, NoPerso, ModCommandes::AllerA{x + pas, y});
    else return false;
    return true;
}

bool ClsIntTouches::Touches_Soldats(std::int16_t Touche, Partie& Main, std::int32_t NoPerso, ClsInterface& Interface,
                                    std::int16_t NumeroJoueur, bool& SelectionActive, ModDialogue::Groupe& Selection) {
    const std::int16_t cles[] = {ToucheSoldatsToutes,   ToucheSoldatsMemeType,     ToucheSoldatsEnArme,
                                 ToucheSoldatsEcran,    ToucheSoldatsReposes,      ToucheSoldatsEnArret,
                                 ToucheSoldatsRapides,  ToucheSoldatsNonAffectees, ToucheSoldatsTerrestres,
                                 ToucheSoldatsVolants,  ToucheSoldatsDefensifs,    ToucheSoldatsOffensifs,
                                 ToucheSoldatsSupprimer};
    if (std::find(std::begin(cles), std::end(cles), Touche) == std::end(cles)) return false;

    // Selecting is this machine's own business; the creatures' AI, which a
    // selection switches off, is the world's.
    ModCommandes::Commande(Main, NoPerso, ModCommandes::IAInvocations{.Active = true});
    const ClsJeuParam& P = Main.Parametres;
    const ClsJeuPerso& chef = Main.Persos[static_cast<std::size_t>(NoPerso)];
    // Summoned by the player, alive, commandable, and (unless Tous) without
    // a guard post (Suivre 0: it follows its leader).
    auto Commun = [&](const ClsJeuPerso& c, bool Tous) {
        return c.Invocateur == NoPerso && c.Vivant() && !c.IA_Incommandable && (Tous || c.Suivre == 0);
    };
    auto Ajouter = [&](std::int32_t i) {
        Selection.push_back(i);
        ModCommandes::Commande(Main, NoPerso, ModCommandes::GroupeIA{i, false});
    };

    if (Touche == ToucheSoldatsEcran) {
        // The pressing player's own whole screen.
        bool pleinEcran = true;
        if (Interface.Moteur.Selectionner_Soldats)
            Interface.Moteur.Selectionner_Soldats(NumeroJoueur, false, false, pleinEcran);
    } else if (Touche == ToucheSoldatsMemeType) {
        if (SelectionActive) {
            std::set<std::int16_t> races;
            const std::set<std::int32_t> membres(Selection.begin(), Selection.end());
            for (std::int32_t m : Selection)
                if (Valide(Main, m)) races.insert(Main.Persos[static_cast<std::size_t>(m)].Race);
            for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
                const ClsJeuPerso& c = Main.Persos[i];
                if (Commun(c, false) && races.count(c.Race) && !membres.count(static_cast<std::int32_t>(i)))
                    Ajouter(static_cast<std::int32_t>(i));
            }
        }
    } else if (Touche == ToucheSoldatsSupprimer) {
        if (SelectionActive) {
            // The player's character takes what the deleted creatures carried.
            ModDialogue::Groupe creatures;
            for (std::int32_t m : Selection)
                if (m != NoPerso && Valide(Main, m)) creatures.push_back(m);
            ModCommandes::Commande(Main, NoPerso, ModCommandes::GroupeSupprimer{creatures});
            Selection.clear();
        }
    } else {
        Selection.clear();
        for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
            const ClsJeuPerso& c = Main.Persos[i];
            if (!Commun(c, Touche == ToucheSoldatsToutes)) continue;
            bool ok = true;
            if (Touche == ToucheSoldatsEnArme) ok = c.Objet_Equipes_Actif(0) || c.Objet_Equipes_Actif(1);
            else if (Touche == ToucheSoldatsReposes) ok = c.Vie == c.Definir_MaxVie();
            else if (Touche == ToucheSoldatsEnArret) ok = c.Inactif();
            else if (Touche == ToucheSoldatsRapides) ok = c.LongueurPas >= chef.LongueurPas;
            else if (Touche == ToucheSoldatsTerrestres) ok = !P.Race_Volant(c.Race);
            else if (Touche == ToucheSoldatsVolants) ok = P.Race_Volant(c.Race);
            else if (Touche == ToucheSoldatsDefensifs) ok = c.Definir_Attaque() < c.Definir_Defense();
            else if (Touche == ToucheSoldatsOffensifs) ok = c.Definir_Attaque() >= c.Definir_Defense();
            if (ok) Ajouter(static_cast<std::int32_t>(i));
        }
    }
    SelectionActive = !Selection.empty();
    return true;
}

void ClsIntTouches::Touche_Objets(std::int16_t Touche, Partie& Main, std::int32_t NoPerso,
                                  const ClsInterface& Interface0) {
    if (Interface0.SourisSurObjet) return;
    const ClsJeuPerso& perso = Main.Persos[static_cast<std::size_t>(NoPerso)];
    const std::int16_t raccourci = static_cast<std::int16_t>(Touche - 1);
    // The shortcuts are this machine's: the order names the bag slots
    // whose items the key puts on.
    ModCommandes::Raccourci ordre;
    constexpr auto emplacements = static_cast<std::int16_t>(ModCommandes::Raccourci::NombreEmplacements);
    for (std::int16_t i = 0; i < perso.Nombre_Objets_Inventaire() && i < emplacements; ++i) {
        if (!perso.Objet_Inventaire_Actif(i)) continue;
        const std::int16_t type = perso.Objet_Inventaire_Type(i);
        if (type < 0 || Interface0.Touches_Raccourci_Objets(type) != raccourci) continue;
        ordre.Emplacements.set(static_cast<std::size_t>(i));
    }
    if (ordre.Emplacements.any()) ModCommandes::Commande(Main, NoPerso, ordre);
}

void ClsIntTouches::Changer_Personnage(Partie& Main, const ModSavPerso& SavPerso, std::int32_t& NoPerso,
                                       std::int32_t DernierPerso, bool Shift, ClsInterface& Interface) {
    const auto n = static_cast<std::int32_t>(Main.Persos.size());
    if (n == 0) return;
    // The wrap target cannot lie beyond the array.
    const std::int32_t dernier = (DernierPerso >= 0 && DernierPerso < n) ? DernierPerso : n - 1;
    ClsJeuPerso& ancien = Main.Persos[static_cast<std::size_t>(NoPerso)];
    // Only a character that came from a hero file goes back to it: a
    // soldier or a villager played in its place would make a stray file,
    // or write over the keys of a hero of the same name.
    if (ancien.PersoFichier > 0) SavPerso.Sauvegarder_Options_Interface(ancien, Interface.Options);
    ancien.Joueur = false;
    const std::int32_t camp = ancien.Camp;
    std::int32_t i = NoPerso;
    // At most one full turn: a side without another hero comes back to the
    // character it started from.
    for (std::int32_t pas = 0; pas < n; ++pas) {
        if (!Shift) i = i + 1 > dernier ? 0 : i + 1;
        else i = i - 1 < 0 ? dernier : i - 1;
        const ClsJeuPerso& c = Main.Persos[static_cast<std::size_t>(i)];
        if (c.PersoFichier >= 1 && c.Camp == camp) break;
        if (pas == n - 1) i = NoPerso;
    }
    NoPerso = i;
    ClsJeuPerso& nouveau = Main.Persos[static_cast<std::size_t>(NoPerso)];
    nouveau.Joueur = true;
    SavPerso.Charger_Options_Interface(nouveau, Interface.Options);
}
