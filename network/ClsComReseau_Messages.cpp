// The game's one message shape: what a client reads from its host,
// sending (a client's chat lines at the host's pace), reading, and what
// each kind of message does on arrival, on every machine alike.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <string_view>

#include "network/ClsComReseau.h"
#include "network/ClsComReseau_Outils.h"
#include "network/DonneesReseau.h"
#include "platform/DossierJeu.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"
#include "simulation/ModCommandes.h"

using Protocole::Genre;
using Protocole::Paquet;
using namespace ComReseau;

void ClsComReseau::Annoncer(std::string Texte) {
    // One line each, whatever a peer put in it: the list and the feed
    // show lines.
    Texte = Protocole::Sur_Une_Ligne(Texte);
    if (Reseau_EnJeu) {
        AnnoncesJeu.push_back(Texte);
        while (AnnoncesJeu.size() > AnnoncesMax) AnnoncesJeu.pop_front();
    }
    Annonces.push_back(std::move(Texte));
    while (Annonces.size() > AnnoncesMax) Annonces.pop_front();
}

void ClsComReseau::Evenement_Client(const EvenementTransport& e) {
    using G = EvenementTransport::Genre;
    if (e.Pair != pairHote_) return;
    if (e.Type == G::Deconnexion) {
        hoteDeconnecte_ = true;
        // Without the game's goodbye: the connection was lost, not left.
        Hote_Perdu(e.Silence ? PerteHote::Connexion : PerteHote::Depart, "");
        return;
    }
    if (e.Type != G::Reception) return;
    std::string erreur;
    auto p = Protocole::Decoder(e.Donnees, &erreur);
    if (!p) {
        ++MessagesRefuses;
        // The host's announcement of the places, unreadable: the player
        // knows why the list no longer says whom each place drives.
        if (!e.Donnees.empty() && e.Donnees[0] == static_cast<std::uint8_t>(Genre::Places) && Reseau_Actif) {
            Places.clear();
            Annoncer(Phrase("Personnages des places reçus de l'hôte refusés : " + Motif(erreur)));
            recus_.push_back({true, {}});
        }
        return;
    }
    switch (p->Type) {
    case Genre::Accueil:
    case Genre::Refus:
        if (!reponseHote_ && !Reseau_Actif) reponseHote_ = std::move(*p);
        // Removed by the host, which says why: the session is over here at
        // once, whatever else it had sent before.
        else if (Reseau_Actif && p->Type == Genre::Refus) {
            renvoi_ = p->Texte;
            Hote_Perdu(PerteHote::Renvoi, renvoi_);
        }
        break;
    case Genre::ListeJoueurs: {
        // Ids unique and positive, the host first.
        std::set<std::int32_t> ids;
        for (const auto& j : p->Joueurs)
            if (j.ID <= 0 || !ids.insert(j.ID).second) {
                ++MessagesRefuses;
                return;
            }
        if (p->Joueurs.front().ID != IDHote) {
            ++MessagesRefuses;
            return;
        }
        // Who left and why came before, from the host (Annonce).
        liste_ = std::move(p->Joueurs);
        recus_.push_back({true, {}});
        break;
    }
    case Genre::Choix: ChoixHote = std::move(p->Texte); break;
    case Genre::Places:
        Places = std::move(p->Places);
        // The player list shows them.
        recus_.push_back({true, {}});
        break;
    case Genre::Annonce:
        if (Reseau_Actif) Annoncer(std::move(p->Texte));
        break;
    case Genre::Message:
        // This machine's own messages are handled when sent, never again.
        if (p->ID == IDJoueur) {
            ++MessagesRefuses;
            return;
        }
        recus_.push_back({false, std::move(*p)});
        break;
    // What only a host or a lister is sent: from the host, refused.
    case Genre::Bonjour:
    case Genre::DemandeInfo:
    case Genre::Info: ++MessagesRefuses; break;
    }
}

void ClsComReseau::Chats_Envoyer() {
    while (!chatsEnAttente_.empty() && Reseau_Actif && !HotePerdu && transport_ && cadenceChat_.Prendre(Limites)) {
        LigneEnAttente l = std::move(chatsEnAttente_.front());
        chatsEnAttente_.pop_front();
        Envoyer_Maintenant(l.Noperso, l.Texte, 0, 0, 0);
    }
}

void ClsComReseau::Message_Envoyer(std::int32_t Noperso, const std::string& Texte, double X, double Y, double Z) {
    if (!Reseau_Actif || !transport_) return;
    const bool discussion = EstDiscussion(Protocole::Borner(Texte));
    // Outside a game only chat lines go: a game that has just ended here
    // sends nothing into the next one.
    if (!partie_->EnCours && !discussion) return;
    if (discussion && Reseau_Client) {
        Discussion_Envoyer(Noperso, Texte);
        return;
    }
    Envoyer_Maintenant(Noperso, Texte, X, Y, Z);
}

bool ClsComReseau::Discussion_Envoyer(std::int32_t Noperso, const std::string& Texte) {
    if (!Reseau_Actif || !transport_ || !EstDiscussion(Protocole::Borner(Texte))) return false;
    if (!Reseau_Client) {
        Envoyer_Maintenant(Noperso, Texte, 0, 0, 0);
        return true;
    }
    // A fast typist's lines wait for their turn at the host's pace, never
    // dropped on the way; the sender is told of those that cannot even
    // wait.
    if (chatsEnAttente_.size() >= Limites.ChatEnAttenteMax) {
        Annoncer("Non envoyé (déjà " + std::to_string(Limites.ChatEnAttenteMax) + " lignes en attente) : « " +
                 Protocole::Borner(Texte) + " »");
        return false;
    }
    chatsEnAttente_.push_back({Noperso, Texte});
    Chats_Envoyer();
    return true;
}

void ClsComReseau::Envoyer_Maintenant(std::int32_t Noperso, const std::string& Texte, double X, double Y, double Z) {
    Paquet p;
    p.Type = Genre::Message;
    p.ID = IDJoueur;
    p.Partie = partie_->Numero;
    // Once this machine has ended its turn, what it sends belongs to the
    // next one: the others may have played this turn already.
    p.Tour = TourEnvoi();
    p.Noperso = Noperso;
    p.Texte = Protocole::Borner(Texte);
    if (!Protocole::Utf8Valide(p.Texte)) p.Texte.clear();
    p.X = std::isfinite(X) ? X : 0;
    p.Y = std::isfinite(Y) ? Y : 0;
    p.Z = std::isfinite(Z) ? Z : 0;
    const auto octets = Protocole::Encoder(p);
    const Canal canal = CanalDe(p.Texte);
    if (Reseau_Serveur) Diffuser(octets, 0, canal);
    else transport_->Envoyer(pairHote_, octets, canal);
    // The sender handles its own message as the others do.
    Traiter_Message(IDJoueur, p.Partie, p.Tour, p.Noperso, p.Texte, p.X, p.Y, p.Z);
}

void ClsComReseau::Message_Envoyer_Unique(std::int32_t Noperso, const std::string& Texte, double X, double Y,
                                          double Z) {
    EnPartie& g = *partie_;
    if (g.TourUniques != TourEnvoi()) {
        g.TourUniques = TourEnvoi();
        g.Uniques.clear();
    }
    // Bounded by what a player can ask in one turn; past that it goes anyway.
    if (g.Uniques.size() < 4096 && !g.Uniques.emplace(Noperso, Texte, X, Y, Z).second) return;
    Message_Envoyer(Noperso, Texte, X, Y, Z);
}

std::string ClsComReseau::Message_Lire() {
    Pomper(0);
    std::string dernier;
    while (!recus_.empty()) {
        Recu r = std::move(recus_.front());
        recus_.pop_front();
        if (r.Systeme) {
            Rafraichir_Joueurs();
            if (SurChangementJoueurs) SurChangementJoueurs();
            continue;
        }
        dernierTexte_.clear();
        Traiter_Message(r.P.ID, r.P.Partie, r.P.Tour, r.P.Noperso, r.P.Texte, r.P.X, r.P.Y, r.P.Z);
        if (dernierTexte_.empty()) continue;
        dernier = dernierTexte_;
        if (!Reseau_EnJeu) {
            LignesLues.push_back(dernierTexte_);
            // Bounded for a window that would never take them.
            while (LignesLues.size() > LignesLuesMax) LignesLues.pop_front();
        }
    }
    // Every end of turn that has come is taken in: whoever has still not
    // ended it is late.
    Surveiller_Tour();
    return dernier;
}

void ClsComReseau::Traiter_Message(std::int32_t SenderID, std::int32_t NumeroPartie, std::int32_t Tour,
                                   std::int32_t Noperso, const std::string& Texte, double X, double Y, double Z) {
    const SorteMessage sorte = Sorte_Message(Texte);
    if (sorte == SorteMessage::Rien) return;
    // Never taken for an order: its sender is at fault.
    if (sorte == SorteMessage::Inconnu) {
        Refuser(SenderID, "message d'une sorte inconnue");
        return;
    }
    const auto i = Indice(SenderID);
    if (!i) {
        Refuser(SenderID, "expéditeur absent de la liste des joueurs");
        return;
    }
    const Arrivee m{SenderID, *i, NumeroPartie, Tour, Noperso, Texte, X, Y, Z};
    // What concerns the session, whatever game is played. Every kind is
    // named in both switches, none by a default: a kind added and not
    // handled stops the build (-Wswitch is an error in this file), never
    // reads as an order.
    switch (sorte) {
    case SorteMessage::Discussion: return Recevoir_Discussion(m);
    case SorteMessage::Commencement: return Recevoir_Commencement(m);
    case SorteMessage::FinPartie: return Recevoir_Fin_Partie(m);
    case SorteMessage::FinTour:
    case SorteMessage::Empreinte:
    case SorteMessage::Pause:
    case SorteMessage::Ordre: break;
    case SorteMessage::Rien:
    case SorteMessage::Inconnu: return;
    }
    // Another game's: one that is over here (its messages were still on
    // their way), or the host's next one.
    if (NumeroPartie < partie_->Numero) return;
    if (NumeroPartie > partie_->Numero) {
        // The host relays nothing but its current game's: a client hears of
        // the next game from the host's first ends of turn, which may come
        // before its choices and "Com" (a player who joined since the last
        // game counts the session's games from the first). The game opens
        // here with them, never without them.
        if (Reseau_Serveur || !Reseau_Client) {
            Refuser(SenderID, "message d'une partie qui n'a pas commencé");
            return;
        }
        Partie_Ouvrir(NumeroPartie);
    }
    if (!Tour_Recevable(m, sorte == SorteMessage::Empreinte)) return;
    switch (sorte) {
    case SorteMessage::FinTour: return Recevoir_Fin_Tour(m);
    case SorteMessage::Empreinte: return Recevoir_Empreinte(m);
    case SorteMessage::Ordre:
    case SorteMessage::Pause: return Recevoir_Ordre(m);
    case SorteMessage::Rien:
    case SorteMessage::Inconnu:
    case SorteMessage::Discussion:
    case SorteMessage::Commencement:
    case SorteMessage::FinPartie: return;
    }
}

void ClsComReseau::Refuser(std::int32_t SenderID, const char* Raison) {
    const auto pair = Reseau_Serveur && SenderID != IDJoueur ? Pair_Joueur(SenderID) : std::nullopt;
    if (pair) Fautif(*pair, Raison);
    else ++MessagesRefuses;
}

void ClsComReseau::Recevoir_Discussion(const Arrivee& m) {
    // Queued like an order but never replayed; its turn says nothing, it
    // goes with the turn this machine is in.
    dernierTexte_ = Protocole::Sur_Une_Ligne(m.Texte);
    partie_->Joueurs[m.Expediteur].Ordres[partie_->Tour].Ajouter(m.Noperso, m.Texte, m.X, m.Y, m.Z);
    // A line said to a machine in a game (by a player back in its setup
    // window) shows in the game's feed and waits for the list.
    if (Reseau_EnJeu && m.Expediteur != IDJoueur) Annoncer(m.Texte);
}

void ClsComReseau::Recevoir_Commencement(const Arrivee& m) {
    if (m.Expediteur != IDHote || !Reseau_Client) return;
    // The host's next game: it opens here at once, so that what the host
    // sends for it from now on waits in it while this machine loads. A
    // game still running here (its end has just been read) ends on its own.
    if (m.Partie < partie_->Numero || (m.Partie == partie_->Numero && partie_->EnCours)) return;
    if (m.Partie > partie_->Numero) Partie_Ouvrir(m.Partie);
    CommencementDemande = true;
}

void ClsComReseau::Partie_Ouvrir(std::int32_t Numero) {
    // The host's game Numero has begun: whatever game ran here is over
    // (the host ended it before), and what comes for Numero waits in it.
    partie_ = std::make_unique<EnPartie>();
    partie_->Numero = Numero;
    Etats_Joueurs();
}

void ClsComReseau::Recevoir_Fin_Partie(const Arrivee& m) {
    if (m.Expediteur == IDJoueur) return;
    if (m.Expediteur == IDHote) {
        // The host ended its game: every machine's ends with it.
        if (m.Partie <= partieTermineeHote_) return;
        partieTermineeHote_ = m.Partie;
        Annoncer(Message_Fin_Hote());
        return;
    }
    if (m.Partie != partie_->Numero || !partie_->EnCours || partie_->Sortis.count(m.Expediteur)) return;
    // A player ended its game: the others play on without it.
    partie_->Sortis.insert(m.Expediteur);
    Annoncer("« " + Joueurs[m.Place].Nom + " » a quitté la partie.");
    Etats_Joueurs();
}

bool ClsComReseau::Tour_Recevable(const Arrivee& m, bool Empreinte) {
    // A turn this machine cannot see: orders and ends of a turn it has
    // played, or beyond what a machine far ahead can send; fingerprints
    // of a turn further than that from this one.
    const std::int32_t tour = partie_->Tour;
    const std::int32_t ecart = 2 * Limites.DelaiMax + 2;
    if (Empreinte ? (m.Tour < tour - ecart || m.Tour > tour + ecart) : (m.Tour < tour || m.Tour > tour + ecart)) {
        Refuser(m.Expediteur, "tour impossible");
        return false;
    }
    return true;
}

void ClsComReseau::Recevoir_Fin_Tour(const Arrivee& m) {
    EnPartie& g = *partie_;
    ParJoueur& q = g.Joueurs[m.Expediteur];
    // Each player ends its own turns, each once.
    if (m.Noperso != static_cast<std::int32_t>(m.Place) || q.Prets.count(m.Tour)) {
        Refuser(m.Expediteur, "fin de tour répétée ou au nom d'un autre");
        return;
    }
    q.Prets[m.Tour] = {m.X, m.Y, m.Z};
    if (m.Tour == g.Tour) Joueurs[m.Place].Fini = true;
    // The host's delay, in the order it chose it: this machine's next
    // orders wait as many turns.
    if (m.Expediteur == IDHote && !Reseau_Serveur && m.Y >= 0 && m.Y <= Limites.DelaiMax && m.Y == std::floor(m.Y)) {
        g.Delai = static_cast<std::int32_t>(m.Y);
        g.DelaiRecu = true;
        if (g.EnCours) Tours_Fermer(g.Tour + g.Delai - 1);
    }
}

void ClsComReseau::Recevoir_Empreinte(const Arrivee& m) {
    ParJoueur& q = partie_->Joueurs[m.Expediteur];
    const std::optional<EmpreinteMessage> e = Empreinte_Lire(m.Noperso, m.X, m.Y);
    if (!e || q.Empreintes[m.Tour].count(e->Section)) {
        Refuser(m.Expediteur, "empreinte de l'état illisible ou répétée");
        return;
    }
    q.Empreintes[m.Tour][e->Section] = e->Valeur;
}

void ClsComReseau::Recevoir_Ordre(const Arrivee& m) {
    ParJoueur& q = partie_->Joueurs[m.Expediteur];
    // A player orders only its own character (character i is player i's);
    // the host alone ends the pause of a player it removed, in its name.
    const bool retrait = m.Expediteur == IDHote && Sorte_Message(m.Texte) == SorteMessage::Pause;
    if (m.Noperso != static_cast<std::int32_t>(m.Place) && !retrait) {
        Refuser(m.Expediteur, "ordre au personnage d'un autre joueur");
        return;
    }
    q.Ordres[m.Tour].Ajouter(m.Noperso, m.Texte, m.X, m.Y, m.Z);
}

bool ClsComReseau::Places_Annoncer(std::vector<PlacePrevue> Nouvelles) {
    if (!Reseau_Serveur || !transport_ || Nouvelles.size() > static_cast<std::size_t>(Protocole::JoueursMax) ||
        Nouvelles == Places)
        return false;
    Places = std::move(Nouvelles);
    Paquet p;
    p.Type = Genre::Places;
    p.Places = Places;
    Diffuser(Protocole::Encoder(p));
    return true;
}

void ClsComReseau::Choix_Envoyer(const std::string& Texte) {
    if (!Reseau_Serveur || !transport_ || Texte.size() > Protocole::LongueurChoixMax) return;
    Paquet p;
    p.Type = Genre::Choix;
    p.Texte = Texte;
    Diffuser(Protocole::Encoder(p));
}
