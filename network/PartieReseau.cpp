// The lock-step turn of a network game.
#include "network/PartieReseau.h"

#include "network/ClsComReseau.h"
#include "simulation/HachageEtat.h"
#include "simulation/ModCommandes.h"
#include "simulation/Partie.h"


PartieReseau::PartieReseau(Partie& Main_, ClsComReseau& Reseau_, std::int32_t ToursEntreEmpreintes)
    : Main(Main_),
      Reseau(Reseau_),
      intervalle_(ToursEntreEmpreintes > 0 ? ToursEntreEmpreintes : 1),
      numero_(Reseau_.Partie_Numero()) {
    Main.EnReseau = true;
}

bool PartieReseau::Terminee() const {
    // The session may already hold the next game, opened by the host's
    // "Com" read behind its end.
    return Reseau.Partie_Terminee(numero_) || Reseau.Partie_Numero() != numero_;
}

void PartieReseau::Terminer_Tour() {
    if (termine_ || Terminee()) return;
    termine_ = true;
    Reseau.Tour_Fin();
}

bool PartieReseau::Tour_Pret() {
    Reseau.Message_Lire();
    // The others' fingerprints are compared as they come, a wait included:
    // a divergence stops the game even while a turn waits.
    if (Erreur.empty()) Erreur = Reseau.Empreintes_Comparer(locales_);
    const bool pret = !Erreur.empty() || Terminee() || Reseau.Tour_Fini();
    if (!pret) Reseau.Attente_Tour();
    return pret;
}

bool PartieReseau::Tour_Suivant() {
    if (Reseau.HotePerdu) {
        Erreur = Reseau.Message_Hote_Perdu();
        return false;
    }
    if (!Erreur.empty()) return false;
    if (Terminee()) {
        FinHote = true;
        Erreur = Reseau.Message_Fin_Hote();
        return false;
    }
    if (!termine_) Terminer_Tour();
    if (!Reseau.Tour_Fini()) return true;
    termine_ = false;
    // The fingerprints of the state as this turn begins go out now and are
    // compared whenever the others' come: no turn waits for them.
    const std::int32_t tour = Reseau.TourCourant();
    if (tour % intervalle_ == 0) {
        const auto e = Hacher_Parties(Main);
        locales_[tour] = e;
        Reseau.Empreintes_Envoyer(e);
    }
    Erreur = Reseau.Empreintes_Comparer(locales_);
    if (!Erreur.empty()) return false;
    // Kept as long as a machine may lag behind this one.
    locales_.erase(locales_.begin(), locales_.lower_bound(tour - 2 * Reseau.Limites.DelaiMax - 2));
    // Orders of player 0 first, each player's in the order given.
    for (std::size_t p = 0; p < Reseau.Joueurs.size(); ++p) {
        const ClsComMessages& q = Reseau.Messages_Joueur(p);
        for (std::int32_t i = 0; i < q.NombreMessages; ++i) {
            const MessageCom& m = q.Entree(i);
            if (m.Categorie == CodePause) {
                Pause_Lire(p, m);
                continue;
            }
            // A chat line waits in the same queue for the feed, and is no
            // order: replaying it would tell its sender of a refusal.
            if (Sorte_Message(m.Categorie) == SorteMessage::Discussion) continue;
            ModCommandes::Rejouer_Ordre(Main, static_cast<std::int32_t>(p), m);
        }
    }
    const std::int32_t ticks = Pause ? 0 : Reseau.Ticks_Tour();
    for (std::int32_t t = 0; t < ticks; ++t) {
        if (Tick) Tick();
        else Main.Tour_Simulation();
        ++TicksJoues;
    }
    ++ToursJoues;
    Reseau.Tour_Debut();
    return true;
}

void PartieReseau::Pause_Lire(std::size_t Place, const MessageCom& m) {
    const auto place = static_cast<std::int32_t>(Place);
    if (m.Noperso != place) {
        // Only the host removes a player. A player killed (or removed for
        // its junk) in its own pause would leave the others in it until
        // someone lifted it: it ends here, in the host's turn, which every
        // machine plays alike.
        if (Reseau.Joueurs[Place].ID != IDHote || m.Noperso < 0 ||
            static_cast<std::size_t>(m.Noperso) >= Reseau.Joueurs.size())
            return;
        retires_.insert(m.Noperso);
        if (Pause && PauseJoueur == m.Noperso) {
            Pause = false;
            Reseau.AnnoncesJeu.push_back("La partie reprend : « " +
                                         Reseau.Joueurs[static_cast<std::size_t>(m.Noperso)].Nom +
                                         " », qui l'avait mise en pause, n'est plus là.");
        }
        return;
    }
    // What a removed player sent for the turns after its removal was on
    // its way to some machines and not others: none of it counts.
    if (retires_.count(place)) return;
    Pause = m.X != 0;
    PauseJoueur = place;
}
