// Whether a due frame would show anything new: a paused game, or one
// waiting for the other machines, would otherwise draw and present the same
// picture at the full frame rate. Not the drawing itself (ClsMoteur_Boucle,
// ClsMoteur_Affichage).
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ClsJeu.h"
#include "engine/ClsMoteur.h"
#include "engine/ModMain.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

ClsMoteur::EtatTrame ClsMoteur::Etat_Trame() const {
    EtatTrame e;
    e.CompteurTours = CompteurTours;
    e.AvisReseau = Avis_Reseau();
    e.Zoom = Zoom;
    e.Pause = Jeu.Pause;
    e.EcranSepare = EcranSepare;
    e.Ctrl = CtrlEnfonce, e.Shift = ShiftEnfonce, e.Alt = AltEnfonce;
    e.PersosJoueurs = Main.NoPersoParJoueur;
    e.Joueurs.reserve(Joueurs.size());
    for (const JoueurLocal& j : Joueurs) {
        EtatJoueurTrame p;
        p.VueX = j.VueX, p.VueY = j.VueY;
        // The cursor is drawn at whole pixels.
        p.SourisX = VersEntier32(Arrondi(j.SourisX)), p.SourisY = VersEntier32(Arrondi(j.SourisY));
        p.DebutSelectionX = VersEntier32(Arrondi(j.DebutSelectionX));
        p.DebutSelectionY = VersEntier32(Arrondi(j.DebutSelectionY));
        p.SourisZ = j.SourisZ;
        p.SelectionEnCours = j.SelectionEnCours, p.DeselectionEnCours = j.DeselectionEnCours;
        p.SelectionVisible = j.SelectionVisible, p.SurInterface = j.SurInterface;
        p.Maintenu[0] = j.BoutonsTrame.Maintenu[0], p.Maintenu[1] = j.BoutonsTrame.Maintenu[1];
        p.ModeCurseur = j.ModeCurseur, p.BoutonConstruction = j.BoutonConstruction;
        p.CibleCurseur = j.CibleCurseur, p.CodeAction = j.CodeAction;
        p.Selection = j.Selection;
        p.Messages = j.Interface ? j.Interface->Changements_Messages() : 0;
        // The build buttons' slide goes on while the game is paused.
        if (j.Interface) p.BoutonsConstruire = j.Interface->Position_Boutons_Construire();
        e.Joueurs.push_back(std::move(p));
    }
    return e;
}

double ClsMoteur::Prochain_Changement_Trame() const {
    // Whatever else may change by itself is shown within a second.
    double t = std::min(InstantDessine_, DernierComptageFPS) + 1.0;
    for (const JoueurLocal& j : Joueurs)
        if (j.Interface) t = std::min(t, j.Interface->Prochain_Retrait_Message());
    // Speech lines leave as many Duree after they were said as they have
    // characters (while they are shown: the frame takes them away).
    if (!Main.Commentaires.Definir_Afficher()) return t;
    const double duree = Main.Commentaires.Duree;
    for (const ClsJeuPerso& c : Main.Persos) {
        const std::string& ligne = c.Definir_Commentaires();
        if (!ligne.empty())
            t = std::min(t, c.HeureCommentaire + static_cast<double>(LongueurCaracteres(ligne)) * duree);
    }
    return t;
}

bool ClsMoteur::Trame_A_Dessiner() const {
    if (!EtatDessine_ || Jeu.Definir_AffichageRapide() || Entrees_Attendent_Trame()) return true;
    if (TempsActuel < InstantDessine_) return true;  // a clock that went back
    // The end pictures ask for their music at every frame.
    for (const JoueurLocal& j : Joueurs)
        if (j.Victoire || j.Defaite) return true;
    // A running game changes at every tick: the walk over the speech lines
    // of the deadlines is left to the frames that show nothing new.
    if (!(*EtatDessine_ == Etat_Trame())) return true;
    // A deadline passed (the tests of the deadlines are strict, as the
    // frame's own are).
    return TempsActuel > Prochain_Changement_Trame();
}

bool ClsMoteur::Trame_Si_Changee() {
    if (!Trame_A_Dessiner()) return false;
    const bool entrees = Entrees_Attendent_Trame();
    EtatTrame avant = Etat_Trame();
    Trame();
    InstantDessine_ = TempsActuel;
    // A frame that changed something (a click's button, the cursor's mode
    // from what lies under it, the feed's new lines, a window the hit test
    // closed) is followed by one more, which shows what it did; only a
    // frame that changed nothing is the picture that stays.
    EtatTrame apres = Etat_Trame();
    if (!entrees && avant == apres) EtatDessine_ = std::move(apres);
    else EtatDessine_.reset();
    return true;
}
