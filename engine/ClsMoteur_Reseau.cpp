// The engine's side of a network game: the turn replaces the timed tick,
// the pause travels as an order, a turn that cannot be played ends the
// game with the reason for the player, and the end of the game is told to
// the session: the host's ends everyone's, a client's lets the others play
// on without it.
#include <cmath>

#include "engine/ClsJeu.h"
#include "engine/ClsMoteur.h"
#include "simulation/PlacementHeros.h"
#include "engine/ModMain.h"
#include "network/ChoixReseau.h"
#include "network/ClsComReseau.h"
#include "network/MessageReseau.h"
#include "network/PartieReseau.h"

void ClsMoteur::Debut_Reseau(const SetupChoices& Choix) {
    Reseau.reset();
    pauseDemandee_ = false;
    ClsComReseau* r = Main.Session();
    if (r == nullptr || !r->Reseau_Actif || Main.FinPartie) return;
    r->Partie_Debut();
    r->Reseau_EnJeu = true;
    Reseau = std::make_unique<PartieReseau>(Main, *r);
    Reseau->Tick = [this] { Tour(); };
    // The host's loading is done: the others start theirs, from its
    // choices.
    if (r->Reseau_Serveur) {
        // The heroes travel with the choices: the others' folders may hold
        // other files under the same names, or none.
        SetupChoices envoi = Choix;
        envoi.FichiersHeros = Main.SavPerso.Fichiers_Heros(Choix.Heros);
        const std::string texte = ChoixReseau::Ecrire(envoi);
        if (texte.size() > Protocole::LongueurChoixMax) {
            Main.MessagesPartie.push_back(
                "Les fichiers des héros choisis sont trop volumineux pour une partie en réseau : la partie s'arrête.");
            Main.FinPartie = true;
            return;
        }
        r->Choix_Envoyer(texte);
        r->Message_Envoyer(Main.NoPersoJoueur, "Com");
    }
}

void ClsMoteur::Tour_Reseau() {
    if (Main.FinPartie) return;
    // A player who left, or whom the host removed: the player reads it in
    // its feed while the game goes on.
    for (auto& a = Main.Session()->AnnoncesJeu; !a.empty(); a.pop_front())
        if (!Joueurs.empty() && Joueurs[0].Interface) Joueurs[0].Interface->Ajouter_Message(a.front());
    ClsComReseau& session = *Main.Session();
    auto fin = [&] { return Reseau->Terminee() || session.HotePerdu; };
    if (!Reseau->EnCours() && !fin()) {
        // The turn is due when a tick would be; pause or not, turns go on
        // (with no tick) so that the pause can be lifted.
        const double t = Jeu.IntervalleTour();
        if (!(TempsEcoule > t || TempsEcoule < -t)) {
            // Between turns the session is still read: the others' orders
            // and players leaving are taken in as they come, and the host's
            // end of the game at once.
            session.Message_Lire();
            if (!fin()) return;
        } else {
            if (Jeu.Pause != Reseau->Pause && !pauseDemandee_) {
                session.Message_Envoyer(session.Joueur_Local, "PAU", Jeu.Pause ? 1 : 0);
                pauseDemandee_ = true;
            }
            Reseau->Terminer_Tour();
        }
    }
    if (!Reseau->Tour_Pret()) return;
    TempsDernierTour = TempsActuel;
    if (!Reseau->Tour_Suivant()) {
        // Why the game stopped waits among the session's notices, for the
        // setup window's list: the host's end is there already, and a lost
        // host is told by the window as it closes the session.
        if (!Reseau->FinHote && !session.HotePerdu) session.Annonces.push_back(Reseau->Erreur);
        Main.FinPartie = true;
    }
    // The pause asked here has been replayed with the turn's orders.
    pauseDemandee_ = false;
    Jeu.Pause = Reseau->Pause;
}

void ClsMoteur::Fin_Reseau() {
    ClsComReseau* r = Main.Session();
    if (r && Reseau) {
        // This machine ends its game (its player, or a fault seen here):
        // the others are told, unless the host's end came first.
        r->Partie_Fin(Reseau->Numero(), !Reseau->Terminee());
    }
    if (r) r->Reseau_EnJeu = false;
    Reseau.reset();
}
