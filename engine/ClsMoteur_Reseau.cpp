// The engine's side of a network game: the turn replaces the timed tick,
// the pause travels as an order, a turn that cannot be played ends the
// game with the reason for the player, and the end of the game is told to
// the session: the host's ends everyone's, a client's lets the others play
// on without it.
#include <algorithm>
#include <cmath>

#include "engine/ClsJeu.h"
#include "engine/ClsMoteur.h"
#include "engine/ModMain.h"
#include "network/ChoixReseau.h"
#include "network/ClsComReseau.h"
#include "network/DonneesReseau.h"
#include "network/MessageReseau.h"
#include "network/PartieReseau.h"
#include "platform/Texte.h"
#include "simulation/PlacementHeros.h"

void ClsMoteur::Debut_Reseau(const ChoixPartie& Choix) {
    Reseau.reset();
    pauseEnvoyee_.reset();
    // Alone until the network's turn starts (PartieReseau says so).
    Main.EnReseau = false;
    ClsComReseau* r = Main.Session();
    Offrir_Menu_Pause();
    if (r == nullptr || !r->Reseau_Actif || Main.FinPartie) return;
    // The host counts the round trips in turns of this machine's speed.
    r->DureeTourMs = 1000.0 * Jeu.IntervalleTour();
    r->Partie_Debut();
    r->Reseau_EnJeu = true;
    Reseau = std::make_unique<PartieReseau>(Main, *r);
    Reseau->Tick = [this] { Tour(); };
    // The host's loading is done: the others start theirs, from its
    // choices.
    if (r->Reseau_Serveur) {
        // The heroes travel with the choices: the others' folders may hold
        // other files under the same names, or none.
        ChoixPartie envoi = Choix;
        envoi.FichiersHeros = Main.SavPerso.Fichiers_Heros(Choix.Heros);
        // The players' copies were checked as they joined: each checks
        // again against the copy the host built from, which may have been
        // edited since.
        if (Choix.Mode == ChoixPartie::ChargerScenario)
            if (const auto e = DonneesReseau::Empreinte_Scenario(Main.Dossier.Racine(), Choix.FichierMonde))
                envoi.EmpreinteScenario = e->Valeur;
        const std::string texte = ChoixReseau::Ecrire(envoi);
        if (texte.size() > Protocole::LongueurChoixMax) {
            Main.MessagesPartie.push_back(
                "Les fichiers des héros choisis sont trop volumineux pour une partie en réseau : la partie s'arrête.");
            Main.FinPartie = true;
            return;
        }
        r->Choix_Envoyer(texte);
        r->Message_Envoyer(Main.NoPersoJoueur(), CodesSession::Commencement);
    }
}

bool ClsMoteur::Pause_Locale() const {
    if (!Reseau || !Main.Session()) return Jeu.Pause;
    if (pauseEnvoyee_) return *pauseEnvoyee_;
    return Reseau->Pause && Reseau->PauseJoueur == Main.Session()->Joueur_Local;
}

void ClsMoteur::Offrir_Menu_Pause() {
    // The menu (save the world, end the game) belongs to whoever paused:
    // another player's pause shows whose it is (Avis_Reseau) and lights
    // the pause button, so that anyone may lift it, without the menu under
    // a cursor that did not ask for it.
    const bool offert = !Reseau || !Main.Session() || pauseEnvoyee_ || !Reseau->Pause || Pause_Locale();
    for (JoueurLocal& j : Joueurs)
        if (j.Interface) j.Interface->Offrir_Menu_Pause(offert);
}

void ClsMoteur::Tour_Reseau() {
    if (Main.FinPartie) return;
    // A player who left, or whom the host removed: the player reads it in
    // its feed while the game goes on.
    for (auto& a = Main.Session()->AnnoncesJeu; !a.empty(); a.pop_front())
        if (!Joueurs.empty() && Joueurs[0].Interface) Joueurs[0].Interface->Ajouter_Message(a.front());
    ClsComReseau& session = *Main.Session();
    session.DureeTourMs = 1000.0 * Jeu.IntervalleTour();
    auto fin = [&] { return Reseau->Terminee() || session.HotePerdu; };
    // The player's pause (or its end) travels as an order; until its turn
    // is replayed the player sees what it asked.
    const bool partagee = pauseEnvoyee_.value_or(Reseau->Pause);
    if (Jeu.Pause != partagee && !fin()) {
        tourPauseEnvoyee_ = session.TourEnvoi();
        session.Message_Envoyer(session.Joueur_Local, PartieReseau::CodePause, Jeu.Pause ? 1 : 0);
        pauseEnvoyee_ = Jeu.Pause;
        Offrir_Menu_Pause();
    }
    if (!Reseau->EnCours() && !fin()) {
        // Turns keep the schedule of ticks; pause or not, turns go on (with
        // no tick) so that the pause can be lifted.
        const double t = Jeu.IntervalleTour();
        if (!(TempsEcoule > t || TempsEcoule < -t)) {
            // Between turns the session is still read: the others' orders
            // and ends of turn, their acknowledgements, players leaving,
            // and the host's end of the game at once.
            session.Message_Lire();
            if (!fin()) return;
        } else {
            Reseau->Terminer_Tour();
        }
    }
    if (!Reseau->Tour_Pret()) return;
    if (!Reseau->Tour_Suivant()) {
        // Why the game stopped waits among the session's notices, for the
        // setup window's list: the host's end is there already, and a lost
        // host is told by the window as it closes the session.
        if (!Reseau->FinHote && !session.HotePerdu) session.Annonces.push_back(Reseau->Erreur);
        Main.FinPartie = true;
        return;
    }
    Planifier_Tour();
    // The pause this machine asked has been replayed with its turn.
    if (pauseEnvoyee_ && session.TourCourant() > tourPauseEnvoyee_) pauseEnvoyee_.reset();
    Jeu.Pause = pauseEnvoyee_.value_or(Reseau->Pause);
    // Every machine's pause button follows the shared pause.
    for (JoueurLocal& j : Joueurs)
        if (j.Interface) j.Interface->Definir_Bouton_Pause(Jeu.Pause);
    Offrir_Menu_Pause();
}

std::string ClsMoteur::Avis_Reseau() const {
    if (!Reseau || !Main.Session()) return "";
    const ClsComReseau& session = *Main.Session();
    // A turn that waits for over a second names whom it waits for, with
    // the seconds: a silent player is removed by the host after its own
    // limit, and meanwhile everyone knows why the game stands still.
    const double attente = session.Attente_Secondes();
    if (attente > 1.0) {
        std::string noms;
        for (const std::string& n : session.Joueurs_Attendus()) noms += (noms.empty() ? "« " : ", « ") + n + " »";
        if (!noms.empty()) return "En attente de " + noms + "… " + std::to_string(static_cast<int>(attente)) + " s";
    }
    if (Reseau->Pause && Reseau->PauseJoueur >= 0 &&
        static_cast<std::size_t>(Reseau->PauseJoueur) < session.Joueurs.size())
        return "Partie en pause (« " + session.Joueurs[static_cast<std::size_t>(Reseau->PauseJoueur)].Nom + " »)";
    return "";
}

void ClsMoteur::Afficher_Avis_Reseau() {
    const std::string avis = Avis_Reseau();
    if (avis.empty()) return;
    // In a box across the screen's upper middle, over the views and the
    // interface, below the message feed.
    constexpr std::int32_t Cellule = 7, Hauteur = 16, Marge = 8;
    const auto largeur = static_cast<std::int32_t>(LongueurCaracteres(avis)) * Cellule;
    const std::int32_t x = std::max(0, (LargeurEcran - largeur) / 2);
    const std::int32_t y = HauteurEcran / 3;
    SurfBack.Boite(x - Marge, y - Marge / 2, x + largeur + Marge, y + Hauteur + Marge / 2, 0x40C0FF, 0x202020);
    SurfBack.Texte(x, y, avis, 0x40E0FF);
}

void ClsMoteur::Fin_Reseau() {
    ClsComReseau* r = Main.Session();
    if (r && Reseau) {
        // A client's player who leaves in its own pause lifts it: the
        // others would stand in the pause of a player who is gone. The
        // turn it acts in is one this machine has not ended, which every
        // other machine plays with this machine's messages of it.
        if (!r->Reseau_Serveur && !Reseau->Terminee() && !r->HotePerdu && Pause_Locale())
            r->Message_Envoyer(r->Joueur_Local, PartieReseau::CodePause, 0);
        // This machine ends its game (its player, or a fault seen here):
        // the others are told, unless the host's end came first.
        r->Partie_Fin(Reseau->Numero(), !Reseau->Terminee());
    }
    if (r) r->Reseau_EnJeu = false;
    Reseau.reset();
}
