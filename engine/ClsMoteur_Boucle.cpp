// The main loop: one pass reads the devices and turns them into orders,
// runs a simulation tick and draws a frame when each is due, then lets the
// window events run. Between passes the loop waits for the next tick, the
// next frame or a window event instead of spinning.
#include <algorithm>
#include <cmath>
#include <optional>

#include "devices/ModCapture.h"
#include "engine/ClsJeu.h"
#include "engine/ClsMoteur.h"
#include "engine/Horloge.h"
#include "engine/ModMain.h"
#include "network/PartieReseau.h"
#include "platform/ElementBorne.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/SortieEcran.h"

namespace {

// Escape in the keyboard codes of the key bindings.
constexpr std::int16_t ToucheEchap = 1;

// The music of this machine's players, from their characters' state: the
// fight's while any of them fights, death's once all of them are dead, the
// town's otherwise (with one player, its character's state). Nothing when
// no player has a character.
std::optional<std::int32_t> Musique_Des_Joueurs(const EtatJeu& Main) {
    bool personne = true, combat = false, vivant = false;
    for (std::int32_t k : Main.NoPersoParJoueur) {
        const ClsJeuPerso* perso = Element(Main.Persos, k);
        if (perso == nullptr) continue;
        personne = false;
        combat = combat || perso->EnCombat();
        vivant = vivant || perso->Vivant();
    }
    if (personne) return std::nullopt;
    return combat ? MusiqueCombat : vivant ? MusiqueVille : MusiqueMort;
}

}  // namespace

bool ClsMoteur::Tour_Du(double Ecoule) const {
    // Both tests strict; the second catches a clock that went back.
    const double t = Jeu.IntervalleTour();
    return (Ecoule > t || Ecoule < -t) && !Jeu.Pause;
}

double ClsMoteur::Rattrapage_Max() const {
    // A few ticks: what a loaded pass, or a turn held by a datagram sent
    // again, costs; more is a stall that is not made up.
    return std::max(6 * Jeu.IntervalleTour(), 0.3);
}

void ClsMoteur::Planifier_Tour() {
    const double prevue = TempsDernierTour + Jeu.IntervalleTour();
    // A clock that went back, or a tick far behind its time: the count
    // starts again from now.
    TempsDernierTour = TempsActuel < prevue || TempsActuel - prevue > Rattrapage_Max() ? TempsActuel : prevue;
}

bool ClsMoteur::Trame_Due(double Ecoule) const {
    const double f = Jeu.IntervalleTrame();
    return Ecoule > f || Ecoule < -f || Jeu.Definir_AffichageRapide();
}

namespace {

bool A_Un_Front(const EtatBoutons& b) { return b.Clique[0] || b.Clique[1] || b.Relache[0] || b.Relache[1]; }

}  // namespace

void ClsMoteur::Suivante_Trame_Au_Rythme() {
    // The next frame is due one interval after this one was, not after
    // this pass came: the frames keep the set rate with even intervals
    // whatever the wait's slack. A frame more than an interval late (a
    // slow machine, a clock gone back) starts the count again from now.
    const double f = Jeu.IntervalleTrame();
    const double prevue = TempsDerniereTrame + f;
    TempsDerniereTrame =
        (Jeu.Definir_AffichageRapide() || TempsActuel < prevue || TempsActuel - prevue > f) ? TempsActuel : prevue;
}

bool ClsMoteur::Entrees_Attendent_Trame() const {
    if (ToucheTrame != 0) return true;
    for (const JoueurLocal& j : Joueurs)
        if (A_Un_Front(j.BoutonsTrame)) return true;
    return false;
}

bool ClsMoteur::Entrees_Attendent_Passe() const {
    for (const JoueurLocal& j : Joueurs)
        if (A_Un_Front(j.BoutonsPasse)) return true;
    return false;
}

double ClsMoteur::Delai_Prochaine_Echeance() const {
    // Waiting for the other machines: look again in a millisecond.
    if (Reseau && Reseau->EnCours()) return 0.001;
    if (Jeu.Definir_AffichageRapide() || Entrees_Attendent_Passe()) return 0.0;
    const double maintenant = Horloge_.Maintenant();
    const double depuisTour = maintenant - TempsDernierTour;
    const double depuisTrame = maintenant - TempsDerniereTrame;
    // A clock that went back makes both due at once.
    if (depuisTour < 0 || depuisTrame < 0) return 0.0;
    double delai = Jeu.IntervalleTrame() - depuisTrame;
    // A network game's turns go on while it is paused.
    if (!Jeu.Pause || Reseau) delai = std::min(delai, Jeu.IntervalleTour() - depuisTour);
    // The session is read every few milliseconds: the others' packets are
    // acknowledged at once, and the link's round trip is measured as it
    // is, not as the frame rate stretches it.
    if (Reseau) delai = std::min(delai, 0.004);
    return std::max(0.0, delai);
}

void ClsMoteur::Boucle() {
    while (!Main.FinPartie) {
        Passe();
        if (Attente == nullptr) continue;
        // Wait for the next deadline or a window event. The time tests are
        // strict: the clock must go past the deadline, hence the margin.
        if (Jeu.Definir_AffichageRapide()) Attente->Traiter();
        else Attente->Attendre(Delai_Prochaine_Echeance() + 0.0005);
    }
}

bool ClsMoteur::Passe() {
    if (Main.Persos.empty() || Joueurs.empty()) {
        Main.FinPartie = true;
        return false;
    }
    // Music from the local characters' state; once player 0 has won or
    // lost, its end music goes on.
    const bool fini = Joueurs[0].Defaite || Joueurs[0].Victoire;
    if (const auto musique = Musique_Des_Joueurs(Main)) Jouer(*musique, *musique == MusiqueVille || fini);
    // One reading of the clock serves both tests of the pass.
    TempsActuel = Horloge_.Maintenant();
    TempsEcoule = TempsActuel - TempsDernierTour;
    Main.Horloge = TempsActuel;
    // The key pressed in this pass, with its modifiers.
    ToucheEnfoncee = Peripheriques_.Pret() ? Peripheriques_.Pression_Clavier(CtrlEnfonce, ShiftEnfonce, AltEnfonce) : 0;
    if (ToucheEnfoncee != 0) ToucheTrame = ToucheEnfoncee;
    // The split-screen decision, then each local player's input.
    if (NombreJoueursLocaux == 2) Decision_Ecran_Separe();
    for (std::int16_t i = 0; i < NombreJoueursLocaux; ++i) Entrees_Joueur(i);
    VueCourante.DecalageVueX = 0;
    // The key dispatcher; the quit key ends the game.
    if (Presser_Touche) {
        for (std::int16_t i = 0; i < NombreJoueursLocaux && !Main.FinPartie; ++i) {
            // A file one key could not read is told; the game goes on.
            try {
                Presser_Touche(i, ToucheEnfoncee, CtrlEnfonce, ShiftEnfonce, AltEnfonce, Main.FinPartie);
            } catch (const ErreurFichier& e) {
                Signaler(e.what());
            }
        }
    } else if (ToucheEnfoncee == ToucheEchap) Main.FinPartie = true;
    // A tick when due (in a network game, the turn), then a frame when due.
    // After a pause or a change of speed the schedule goes on from the
    // last tick; a pause longer than the catch-up starts it again.
    if (Reseau) {
        Tour_Reseau();
    } else if (Tour_Du(TempsEcoule)) {
        Tour();
        Planifier_Tour();
    }
    // Frames keep their own time stamp: measured from the last tick, a
    // frame rate below the game speed would never draw a frame at all.
    // A click or a key waiting for the hit test draws a frame at once.
    const bool aTemps = Trame_Due(TempsActuel - TempsDerniereTrame);
    const bool trame = aTemps || Entrees_Attendent_Trame();
    if (aTemps) Suivante_Trame_Au_Rythme();
    if (trame) ++TramesDues;
    const bool dessinee = trame && Trame_Si_Changee();
    // Window events are pumped by the loop's wait.
    return dessinee;
}

std::int32_t ClsMoteur::Capture_Ecran() {
    if (Joueurs.empty() || SurfBack.Vide()) return 0;
    const Vue gardee = VueCourante;
    CoucheCapture couches;
    couches.DessinerCouches = [this](const Vue& ecran) {
        VueCourante = ecran;
        Afficher_Ressources(0);
        Afficher_Batiments(0);
        Afficher_Tresors(0);
        Afficher_Decors(0);
        Afficher_Persos(0, -1);
        Afficher_Effets(0);
        Afficher_Commentaires(0);
    };
    couches.Presenter = [this] { Afficher_Ecran(); };
    couches.VersPressePapiers = PressePapiersJeu;
    std::string erreur;
    const std::int32_t n = GigaCapture(Main.Dossier.Racine(), Main.Monde, AffTerrain, SurfBack, Joueurs[0].VueX,
                                       Joueurs[0].VueY, couches, &erreur);
    VueCourante = gardee;
    // The pictures written are kept; the player learns where it stopped.
    if (!erreur.empty()) Signaler(erreur);
    // The screen shows the capture's last piece: the next frame is drawn.
    EtatDessine_.reset();
    return n;
}

void ClsMoteur::Tour() {
    // The tick is counted; its time stamp is the schedule's (Planifier_Tour).
    ++CompteurTours;
    // The world's tick, the one every machine of a network game and the
    // benchmarks run alike.
    Main.Tour_Simulation();
    // Views follow the players' characters.
    auto position = [&](std::int32_t k, std::int32_t& x, std::int32_t& y) {
        x = y = 0;
        if (!PersoValide(k)) return;
        x = Main.Persos[static_cast<std::size_t>(k)].PositionX;
        y = Main.Persos[static_cast<std::size_t>(k)].PositionY;
    };
    if (NombreJoueursLocaux != 2) {
        std::int32_t x, y;
        position(Perso_Du_Joueur(0), x, y);
        Centrer_Vue(x, y, VueCourante.LargeurVue, VueCourante.HauteurVue, 0);
    } else {
        std::int32_t x0, y0, x1, y1;
        position(Main.NoPersoParJoueur[0], x0, y0);
        position(Main.NoPersoParJoueur[1], x1, y1);
        for (std::int16_t i = 0; i < 2; ++i) {
            if (EcranSepare)
                Centrer_Vue(i == 0 ? x0 : x1, i == 0 ? y0 : y1, VersEntier32(Arrondi(VueCourante.LargeurVue / 2.0)),
                            VueCourante.HauteurVue, i);
            else
                Centrer_Vue(VersEntier32(Arrondi((double(x0) + x1) / 2)), VersEntier32(Arrondi((double(y0) + y1) / 2)),
                            VueCourante.LargeurVue, VueCourante.HauteurVue, i);
        }
    }
    // The terrain's animation.
    AffTerrain.Animation_Suivante(Main.Monde, Jeu.Definir_Vitesse());
    // Each local player's verdict and automatic actions.
    for (std::int16_t i = 0; i < NombreJoueursLocaux; ++i) {
        Verifier_Fin_Partie(i);
        // The automatic actions go as the player's orders: in a network
        // game every machine replays them.
        const std::int32_t n = Perso_Du_Joueur(i);
        if (n >= 0 && static_cast<std::size_t>(n) < Main.Maisons.size())
            Joueur(i).Interface->Actions_Automatiques(Main.Persos[static_cast<std::size_t>(n)],
                                                      Main.Maisons[static_cast<std::size_t>(n)], Main.Parametres);
    }
}

void ClsMoteur::Verifier_Fin_Partie(std::int16_t i) {
    JoueurLocal& j = Joueur(i);
    if (j.Victoire || j.Defaite) return;
    const std::int32_t k = Main.NoPersoParJoueur[static_cast<std::size_t>(i)];
    if (!PersoValide(k)) return;
    // What the screen says; the world's own verdict (the first player's,
    // which the scripted attacks read) is given by its step.
    j.Victoire = Main.Victoire_De(k);
    if (j.Victoire) {
        j.SpritesFin.Selection(0, 199, 0, 319);
        return;
    }
    j.Defaite = Main.Defaite_De(k);
    if (j.Defaite) j.SpritesFin.Selection(200, 399, 0, 319);
}

void ClsMoteur::Terrain_Vue(std::int16_t p, std::int32_t Gauche, std::int32_t Largeur) {
    if (!AffichageCharge) return;
    // Around the terrain the view's right limit is its right edge on the
    // back buffer.
    const Vue limite{Gauche + Largeur, HauteurEcran, 0, 0};
    if (Main.Monde.TerrainOptimise && AffTerrain.BlocsPrets())
        AffTerrain.AfficheVeryFast(Gauche, 0, Joueur(p).VueX, Joueur(p).VueY, Largeur, HauteurEcran, SurfBack, limite,
                                   Main.Monde);
    else
        AffTerrain.AfficheFast(Gauche, 0, Joueur(p).VueX, Joueur(p).VueY, Largeur, HauteurEcran, SurfBack, limite,
                               Main.Monde);
}

void ClsMoteur::Couches_Vue(std::int16_t p, bool Separation) {
    Afficher_Ressources(p);
    Afficher_Batiments(p);
    Afficher_Tresors(p);
    Afficher_Decors(p);
    if (Separation) Afficher_Separation();
    if (!Joueur(p).SelectionVisible) Afficher_Marque_Selection(Main.NoPersoParJoueur[static_cast<std::size_t>(p)], p);
    Afficher_Selection_Joueur(p);
    Afficher_Progression(Main.NoPersoParJoueur[static_cast<std::size_t>(p)], p);
    Afficher_Persos(p, -1);
    Afficher_Effets(p);
    Afficher_Commentaires(p);
}

void ClsMoteur::Couches_Monde() {
    const std::int32_t demi = VersEntier32(Arrondi(LargeurEcran / 2.0));
    if (NombreJoueursLocaux != 1 && EcranSepare) {
        Terrain_Vue(0, 0, demi);
        VueCourante.DecalageVueX = 0;
        VueCourante.LargeurVue = demi;
        Couches_Vue(0, false);
        Agrandir_Vue(0, demi);
        VueCourante.DecalageVueX = demi;
        Terrain_Vue(1, demi, demi);
        VueCourante.LargeurVue = demi;
        Couches_Vue(1, true);
        Agrandir_Vue(demi, LargeurEcran - demi);
        if (Zoom > 1.0) Afficher_Separation();
        VueCourante.DecalageVueX = 0;
        VueCourante.LargeurVue = LargeurEcran;
    } else {
        Terrain_Vue(0, 0, LargeurEcran);
        Afficher_Ressources(0);
        Afficher_Batiments(0);
        Afficher_Tresors(0);
        Afficher_Decors(0);
        for (std::int16_t p = 0; p < NombreJoueursLocaux; ++p) {
            if (!Joueur(p).SelectionVisible)
                Afficher_Marque_Selection(Main.NoPersoParJoueur[static_cast<std::size_t>(p)], p);
            Afficher_Selection_Joueur(p);
            Afficher_Progression(Main.NoPersoParJoueur[static_cast<std::size_t>(p)], p);
        }
        // With two players both characters count as "own" for ghosts.
        Afficher_Persos(0, NombreJoueursLocaux == 1 ? -1 : 1);
        Afficher_Effets(0);
        Afficher_Commentaires(0);
        Agrandir_Vue(0, LargeurEcran);
    }
    if (Zoom > 1.0)
        for (std::int16_t p = 0; p < NombreJoueursLocaux; ++p)
            if (PersoValide(Main.NoPersoParJoueur[static_cast<std::size_t>(p)]) &&
                Main.Persos[static_cast<std::size_t>(Main.NoPersoParJoueur[static_cast<std::size_t>(p)])].Vivant())
                Afficher_Rectangle_Selection(p);
}

void ClsMoteur::Tete_Haute_Joueur(std::int16_t i) {
    JoueurLocal& j = Joueur(i);
    const std::int32_t n = Perso_Du_Joueur(i);
    if (n < 0) {
        j.BoutonsTrame = {};
        return;
    }
    ClsJeuPerso& perso = Main.Persos[static_cast<std::size_t>(n)];
    // The interface, then the feed over it, then the hit test, whose
    // tooltips land over both.
    j.Interface->Afficher(n, perso.CibleMaison, SurfBack);
    j.Interface->Afficher_Messages(perso, Main.Parametres, SurfBack);
    CurseurInterface curseur;
    curseur.X = VersEntier32(Arrondi(j.SourisX));
    curseur.Y = VersEntier32(Arrondi(j.SourisY));
    // The hit test sees every edge read since the last frame, then the
    // next pass acts on them.
    EtatBoutons& b = j.BoutonsTrame;
    curseur.CliqueGauche = b.Clique[0], curseur.CliqueDroit = b.Clique[1];
    curseur.RelacheGauche = b.Relache[0], curseur.RelacheDroit = b.Relache[1];
    curseur.GaucheEnfonce = b.Maintenu[0];
    curseur.Ctrl = CtrlEnfonce, curseur.Shift = ShiftEnfonce, curseur.Alt = AltEnfonce;
    curseur.NoPerso = n;
    // The fief whose castle the character trades with: the one it is in.
    curseur.NoFief = perso.DansChateauCible ? perso.CibleChateau : perso.Equipe;
    curseur.Touche = &ToucheTrame;
    curseur.AssocierTouche = ToucheTrame != 0 && !CtrlEnfonce;
    curseur.SelectionVisible = &j.SelectionVisible;
    curseur.Selection = &j.Selection;
    j.SurInterface =
        j.Interface->Interieur_Boutons(curseur, perso, Main.Parametres, SurfBack, j.CodeAction, j.BoutonConstruction);
    for (int k = 0; k < 2; ++k) {
        j.BoutonsPasse.Clique[k] = j.BoutonsPasse.Clique[k] || b.Clique[k];
        j.BoutonsPasse.Relache[k] = j.BoutonsPasse.Relache[k] || b.Relache[k];
        j.BoutonsPasse.Maintenu[k] = b.Maintenu[k];
        b.Clique[k] = b.Relache[k] = false;
    }
    Couche_Curseur(i, n);
    // The map's tooltip only over the map: over the interface (a
    // button, a bar, an open window, the frame) the interface's own
    // help is what the player reads.
    if (!j.SurInterface && !j.Interface->Couvre(curseur.X, curseur.Y)) Afficher_Infos_Survol(curseur.X, curseur.Y, i);
    // The frame-rate meter counts player 0's frames.
    if (i == 0) ++TramesComptees;
    if (std::abs(TempsActuel - DernierComptageFPS) > 1.0) {
        FPSMesure = TramesComptees;
        TramesComptees = 0;
        DernierComptageFPS = TempsActuel;
    }
    j.Interface->Afficher_FPS(FPSMesure, SurfBack);
    if (j.Victoire || j.Defaite) {
        const double w = NombreJoueursLocaux == 1 ? VueCourante.LargeurVue : (i + 0.5) * VueCourante.LargeurVue;
        if (j.SpritesFin.Charge())
            j.SpritesFin.Afficher(VersEntier32(Arrondi((w - 320) / 2)),
                                  VersEntier32(Arrondi((VueCourante.HauteurVue - 200) / 2.0)), SurfBack,
                                  Vue{LargeurEcran, HauteurEcran, 0, 0}, false);
        if (i == 0) Jouer(j.Victoire ? MusiqueVictoire : MusiqueDefaite, false);
    }
}

void ClsMoteur::Trame() {
    ++CompteurTrames;
    SurfBack.Remplir(0);
    Couches_Monde();
    for (std::int16_t i = 0; i < NombreJoueursLocaux; ++i) Tete_Haute_Joueur(i);
    ToucheTrame = 0;
    if (Reseau) Afficher_Avis_Reseau();
    // The back buffer goes to the screen.
    Afficher_Ecran();
}
