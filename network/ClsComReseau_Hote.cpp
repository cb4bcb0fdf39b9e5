// The host's relay and its rules: the handshake of a newcomer, the checks
// every message of a player goes through before it is passed on, the
// chat lines passed on at a person's pace, faults, removals and departures
// told to everyone, idle connections and players who stop ending their
// turns.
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

void ClsComReseau::Evenement(const EvenementTransport& e) {
    if (Reseau_Serveur) Evenement_Hote(e);
    else if (Reseau_Client || transport_) Evenement_Client(e);
}

void ClsComReseau::Diffuser(const std::vector<std::uint8_t>& octets, std::uint32_t Sauf, Canal c) {
    for (const auto& [pair, id] : pairJoueur_)
        if (pair != Sauf) transport_->Envoyer(pair, octets, c);
}

void ClsComReseau::Liste_Diffuser() {
    Paquet l;
    l.Type = Genre::ListeJoueurs;
    l.Joueurs = liste_;
    Diffuser(Protocole::Encoder(l));
    // Out at once, not at the next reading: a player who left is no
    // longer awaited once the others have the list, and the host may not
    // read the network again before their turn needs it (a host that has
    // played its turn, and whose delay has just come down, sends no end of
    // turn to carry it).
    if (transport_) transport_->Vider();
    recus_.push_back({true, {}});
}

void ClsComReseau::Evenement_Hote(const EvenementTransport& e) {
    using G = EvenementTransport::Genre;
    if (e.Type == G::Connexion) {
        if (pairJoueur_.count(e.Pair)) return;
        pairsEnAttente_.erase(e.Pair);
        // Room for the newcomer: the oldest connection still waiting goes.
        while (!pairsEnAttente_.empty() && pairsEnAttente_.size() >= Limites.ConnexionsEnAttenteMax) {
            auto vieille =
                std::min_element(pairsEnAttente_.begin(), pairsEnAttente_.end(),
                                 [](const auto& a, const auto& b) { return a.second.Debut < b.second.Debut; });
            transport_->Couper(vieille->first);
            pairsEnAttente_.erase(vieille);
        }
        pairsEnAttente_[e.Pair] = {Horloge::now(), false};
        return;
    }
    if (e.Type == G::Deconnexion) {
        pairsEnAttente_.erase(e.Pair);
        // Without the game's goodbye, its connection was lost; with it, it left.
        if (pairJoueur_.count(e.Pair)) Depart(e.Pair, e.Silence ? GenreDepart::Perdu : GenreDepart::Quitte);
        return;
    }
    if (auto a = pairsEnAttente_.find(e.Pair); a != pairsEnAttente_.end()) {
        Poignee_De_Main(e, a->second);
        return;
    }
    // A peer being let go, or already removed.
    if (!pairJoueur_.count(e.Pair)) return;
    // Longer than the transport puts together, or than a client sends.
    const std::size_t taille = std::max(e.TailleRefusee, e.Donnees.size());
    if (taille > TaillePaquetClientMax) {
        ++MessagesRefuses;
        Exclure(e.Pair, "message de " + std::to_string(taille) + " octets, plus long que tout ce que le jeu envoie");
        return;
    }
    std::string erreur;
    auto p = Protocole::Decoder(e.Donnees, &erreur);
    if (!p) {
        Fautif(e.Pair, Motif(erreur));
        return;
    }
    switch (p->Type) {
    case Genre::Bonjour:
    case Genre::DemandeInfo: Fautif(e.Pair, "poignée de main d'un joueur déjà admis"); return;
    // Only a host sends those: not this program's client.
    case Genre::Accueil:
    case Genre::Refus:
    case Genre::ListeJoueurs:
    case Genre::Info:
    case Genre::Choix:
    case Genre::Annonce:
    case Genre::Places:
        ++MessagesRefuses;
        Exclure(e.Pair, "message que seul l'hôte envoie");
        return;
    case Genre::Message: break;
    }
    // The sender is who the connection says, never what it wrote.
    p->ID = pairJoueur_[e.Pair];
    if (!Verifier(e.Pair, *p)) return;
    if (Sorte_Message(p->Texte) == SorteMessage::Discussion) {
        Chat_Retenir(e.Pair, std::move(*p));
        return;
    }
    Diffuser(Protocole::Encoder(*p), e.Pair, CanalDe(p->Texte));
    recus_.push_back({false, std::move(*p)});
}

void ClsComReseau::Poignee_De_Main(const EvenementTransport& e, EnAttente& a) {
    // Answered already: what else it sends is not read.
    if (a.Congedie) return;
    Paquet r;
    std::optional<Paquet> p;
    if (e.Donnees.size() <= TailleBonjourMax) p = Protocole::Decoder(e.Donnees);
    if (!p && AutreVersion(e.Donnees)) {
        r.Type = Genre::Refus;
        r.Texte = "version du jeu différente";
        Congedier(e.Pair, r);
        return;
    }
    const bool bonneVersion = p && p->Magie == Protocole::Magie && p->Version == Protocole::Version;
    if (bonneVersion && p->Type == Genre::DemandeInfo) {
        r.Type = Genre::Info;
        r.Texte = NomSession;
        r.NombreJoueurs = static_cast<std::int32_t>(liste_.size());
        r.NombreJoueursMax = NombreJoueurs;
        r.EnJeu = Reseau_EnJeu;
        Congedier(e.Pair, r);
        return;
    }
    if (p && p->Type == Genre::Bonjour && p->Magie == Protocole::Magie && p->Version != Protocole::Version) {
        r.Type = Genre::Refus;
        r.Texte = "version du jeu différente";
        Congedier(e.Pair, r);
        return;
    }
    if (!bonneVersion || p->Type != Genre::Bonjour) {
        // Not this program's handshake: closed at once.
        ++MessagesRefuses;
        pairsEnAttente_.erase(e.Pair);
        transport_->Couper(e.Pair);
        return;
    }
    std::int32_t presents = 0;
    for (const auto& j : liste_) presents += j.Parti ? 0 : 1;
    if (Reseau_EnJeu || presents >= NombreJoueurs) {
        r.Type = Genre::Refus;
        r.Texte = Reseau_EnJeu ? "la partie a déjà commencé" : "la session est complète";
        Congedier(e.Pair, r);
        return;
    }
    {
        // Two players of one name could not be told apart, in the list
        // nor in the chat.
        const std::string nom = p->Texte.empty() ? "Joueur " + std::to_string(prochainID_) : p->Texte;
        for (const auto& j : liste_)
            if (!j.Parti && MemeNom(j.Nom, nom)) {
                r.Type = Genre::Refus;
                r.Texte = Protocole::Borner("le pseudo « " + j.Nom +
                                            " » est déjà pris dans cette session : choisissez-en un autre");
                Congedier(e.Pair, r);
                return;
            }
    }
    {
        const auto siennes = DonneesReseau::Lire(p->Donnees);
        const auto miennes = DonneesReseau::Lire(donneesHote_);
        const std::string ecart =
            siennes && miennes ? DonneesReseau::Comparer(*miennes, *siennes) : "empreintes des données illisibles";
        if (!ecart.empty()) {
            r.Type = Genre::Refus;
            r.Texte = Protocole::Borner(ecart);
            Congedier(e.Pair, r);
            return;
        }
    }
    const std::int32_t id = prochainID_++;
    Retenir_Scenarios(id, p->Donnees);
    pairsEnAttente_.erase(e.Pair);
    pairJoueur_[e.Pair] = id;
    Conduite c;
    c.Chat = {static_cast<double>(Limites.RafaleChat), Horloge::now()};
    conduite_[e.Pair] = std::move(c);
    liste_.push_back({id, p->Texte.empty() ? "Joueur " + std::to_string(id) : p->Texte, false});
    r.Type = Genre::Accueil;
    r.ID = id;
    r.Texte = NomSession;
    transport_->Envoyer(e.Pair, Protocole::Encoder(r));
    Annoncer_Retour(e.Pair, liste_.back().Nom);
    Liste_Diffuser();
    // The newcomer reads at once which character its place will drive.
    if (!Places.empty()) {
        Paquet places;
        places.Type = Genre::Places;
        places.Places = Places;
        transport_->Envoyer(e.Pair, Protocole::Encoder(places));
    }
}

void ClsComReseau::Congedier(std::uint32_t Pair, const Paquet& Reponse) {
    transport_->Envoyer(Pair, Protocole::Encoder(Reponse));
    transport_->Deconnecter(Pair);
    // It has the waiting time again to go; past it, it is cut.
    pairsEnAttente_[Pair] = {Horloge::now(), true};
}

bool ClsComReseau::Verifier(std::uint32_t Pair, const Paquet& p) {
    const SorteMessage sorte = Sorte_Message(p.Texte);
    switch (sorte) {
    // Nothing anywhere: not passed on.
    case SorteMessage::Rien: return false;
    case SorteMessage::Inconnu: return Fautif(Pair, "message d'une sorte inconnue");
    case SorteMessage::Commencement: return Fautif(Pair, "signal de départ que seul l'hôte envoie");
    // Passed on at its sender's pace (Chat_Retenir).
    case SorteMessage::Discussion: return true;
    // A message of the current game: checked against its turns below.
    case SorteMessage::FinTour:
    case SorteMessage::Empreinte:
    case SorteMessage::Pause:
    case SorteMessage::Ordre:
    case SorteMessage::FinPartie: break;
    }
    // A game that is over here: what was still on its way is dropped
    // without a fault (its sender had not heard of the end yet).
    if (p.Partie < partie_->Numero) return false;
    if (p.Partie > partie_->Numero)
        return Fautif(Pair, "message de la partie " + std::to_string(p.Partie) + " pendant la partie " +
                                std::to_string(partie_->Numero));
    // It ended this game: nothing more of it counts.
    if (partie_->Sortis.count(p.ID)) return Fautif(Pair, "message d'une partie qu'il a quittée");
    const std::int32_t tour = partie_->Tour;
    const bool fin = sorte == SorteMessage::FinTour, empreinte = sorte == SorteMessage::Empreinte,
               ordre = sorte == SorteMessage::Ordre || sorte == SorteMessage::Pause;
    // The turns a player can be in: its orders and ends run at most twice
    // the longest delay ahead of the host (each waits for the other's
    // ends that far); its fingerprints, of the turn it plays, as far
    // behind the host's or as far ahead of it.
    const std::int32_t ecart = 2 * Limites.DelaiMax + 2;
    if (empreinte ? (p.Tour < tour - ecart || p.Tour > tour + ecart) : (p.Tour < tour || p.Tour > tour + ecart))
        return Fautif(Pair, "message du tour " + std::to_string(p.Tour) + " pendant le tour " + std::to_string(tour));
    // Its end of the game: the others play on without it.
    if (sorte == SorteMessage::FinPartie) return partie_->EnCours;
    ConduiteTour& c = partie_->Conduites[p.ID];
    // Fingerprints are of a turn played, long after it was ended.
    if (!empreinte && p.Tour <= c.DernierTourFini)
        return Fautif(Pair, "message du tour " + std::to_string(p.Tour) + " qu'il a déjà fini");
    if (fin && p.Tour != c.DernierTourFini + 1)
        return Fautif(Pair, "fin du tour " + std::to_string(p.Tour) + " après celle du tour " +
                                std::to_string(c.DernierTourFini));
    std::int32_t place = -1;
    for (std::size_t i = 0; i < liste_.size(); ++i)
        if (liste_[i].ID == p.ID) place = static_cast<std::int32_t>(i);
    if ((fin || ordre) && p.Noperso != place)
        return Fautif(Pair, fin ? "fin de tour au nom d'un autre joueur" : "ordre au personnage d'un autre joueur");
    if (empreinte && !Empreinte_Lire(p.Noperso, p.X, p.Y)) return Fautif(Pair, "empreinte de l'état illisible");
    // A turn holds what a player can give in it, not a flood. Its
    // orders and ends come turn after turn; its fingerprints are few.
    if (empreinte) return true;
    if (p.Tour != c.TourCompte) {
        c.TourCompte = p.Tour;
        c.Compte = 0;
    }
    if (++c.Compte > Limites.MessagesParTourMax)
        return Fautif(Pair, "plus de " + std::to_string(Limites.MessagesParTourMax) + " messages dans le tour " +
                                std::to_string(p.Tour));
    if (fin) c.DernierTourFini = p.Tour;
    return true;
}

void ClsComReseau::Cadence::Remplir(const LimitesReseau& l) {
    const auto maintenant = Horloge::now();
    const double ecoule = std::chrono::duration<double, std::milli>(maintenant - Remplissage).count();
    Remplissage = maintenant;
    Jetons = std::min<double>(l.RafaleChat, Jetons + ecoule / std::max<std::uint32_t>(1, l.IntervalleChatMs));
}

bool ClsComReseau::Cadence::Prendre(const LimitesReseau& l) {
    Remplir(l);
    if (Jetons < 1) return false;
    Jetons -= 1;
    return true;
}

void ClsComReseau::Chat_Retenir(std::uint32_t Pair, Paquet p) {
    auto it = conduite_.find(Pair);
    if (it == conduite_.end()) return;
    Conduite& c = it->second;
    // This program's client sends at the pace passed on: what it holds
    // back here is only what the link brought together. A flood beyond is
    // not this program's: refused, and a fault for every burst of it.
    if (c.Retenues.size() >= Limites.ChatEnAttenteMax) {
        ++MessagesRefuses;
        if (++c.Exces >= std::max<std::int32_t>(1, Limites.RafaleChat)) {
            c.Exces = 0;
            Faute(Pair, "messages de discussion trop rapprochés");
        }
        return;
    }
    c.Retenues.push_back(std::move(p));
    Chats_Relayer(Pair, c);
}

void ClsComReseau::Chats_Relayer(std::uint32_t Pair, Conduite& c, bool Toutes) {
    // In the order it said them, and on the host in the order passed on,
    // so that every machine lists the lines alike.
    while (!c.Retenues.empty() && transport_ && (Toutes || c.Chat.Prendre(Limites))) {
        Paquet p = std::move(c.Retenues.front());
        c.Retenues.pop_front();
        Diffuser(Protocole::Encoder(p), Pair, Canal::Annexe);
        recus_.push_back({false, std::move(p)});
    }
}

bool ClsComReseau::Fautif(std::uint32_t Pair, const std::string& Raison) {
    ++MessagesRefuses;
    Faute(Pair, Raison);
    return false;
}

void ClsComReseau::Faute(std::uint32_t Pair, const std::string& Raison) {
    auto it = conduite_.find(Pair);
    if (it == conduite_.end()) return;
    Conduite& c = it->second;
    // One fault forgotten for each OubliFauteMs since the last.
    const auto maintenant = Horloge::now();
    if (Limites.OubliFauteMs > 0 && c.Fautes > 0) {
        const auto periode = std::chrono::milliseconds(Limites.OubliFauteMs);
        const auto oubliees = std::min<long long>(c.Fautes, (maintenant - c.FautesDepuis) / periode);
        c.Fautes -= static_cast<std::int32_t>(oubliees);
        c.FautesDepuis += oubliees * periode;
    }
    if (c.Fautes == 0) c.FautesDepuis = maintenant;
    if (++c.Fautes >= Limites.FautesMax) Exclure(Pair, "trop de messages invalides (le dernier : " + Raison + ")");
}

void ClsComReseau::Exclure(std::uint32_t Pair, const std::string& Raison) {
    if (!transport_) return;
    // It learns why and is let go (cut if it lingers), and nothing more of
    // it is read; for the others it has left, as a machine that stopped.
    Paquet r;
    r.Type = Genre::Refus;
    r.Texte = Protocole::Borner(Raison);
    const bool joueur = pairJoueur_.count(Pair) > 0;
    Congedier(Pair, r);
    if (!joueur) return;
    // A player's machine may be stopped: its connection stays until it
    // is back and has read why (or the transport gives it up), so that it
    // learns it from here, not from its own guess.
    pairsEnAttente_[Pair].Retire = true;
    Depart(Pair, GenreDepart::Retire, Raison);
}

void ClsComReseau::Depart(std::uint32_t Pair, GenreDepart Genre, const std::string& Raison) {
    auto it = pairJoueur_.find(Pair);
    if (it == pairJoueur_.end()) return;
    const std::int32_t id = it->second;
    // What it said before it left is heard before its leaving; a removed
    // player's lines held back go nowhere.
    if (auto c = conduite_.find(Pair); c != conduite_.end() && Genre != GenreDepart::Retire)
        Chats_Relayer(Pair, c->second, true);
    pairJoueur_.erase(it);
    conduite_.erase(Pair);
    // During a game its place is kept (characters are players' indices);
    // before, it simply leaves the list. Either way it has left the
    // session, not only the game (that word is its own "Fin").
    const char* lieu = "session";
    for (auto j = liste_.begin(); j != liste_.end(); ++j)
        if (j->ID == id) {
            // Who and why, alike on every machine: the others hear it from
            // the host, before the list that no longer counts it.
            const std::string texte = Genre == GenreDepart::Perdu ? "La connexion avec « " + j->Nom + " » a été perdue."
                                      : Genre == GenreDepart::Quitte
                                          ? "« " + j->Nom + " » a quitté la " + lieu + "."
                                          : "« " + j->Nom + " » a été retiré de la " + lieu + " : " + Raison + ".";
            Annoncer(texte);
            nomsPartis_.push_back(j->Nom);
            Paquet a;
            a.Type = Genre::Annonce;
            a.Texte = Protocole::Borner(texte);
            Diffuser(Protocole::Encoder(a));
            // Its pause, if it holds one, ends in the host's next turn
            // on every machine alike (PartieReseau).
            if (Reseau_EnJeu && partie_->EnCours)
                Envoyer_Maintenant(static_cast<std::int32_t>(j - liste_.begin()), CodesSession::Pause, 0, 0, 0);
            if (Reseau_EnJeu) j->Parti = true;
            else liste_.erase(j);
            break;
        }
    Liste_Diffuser();
}

std::optional<std::uint32_t> ClsComReseau::Pair_Joueur(std::int32_t ID) const {
    for (const auto& [pair, id] : pairJoueur_)
        if (id == ID) return pair;
    return std::nullopt;
}

void ClsComReseau::Surveiller_Connexions() {
    const auto maintenant = Horloge::now();
    const auto limite = maintenant - std::chrono::milliseconds(Limites.AttenteJointureMs);
    const auto limiteRetire = maintenant - 2 * std::chrono::milliseconds(Limites.SilenceMaxMs);
    for (auto it = pairsEnAttente_.begin(); it != pairsEnAttente_.end();) {
        if (it->second.Debut > (it->second.Retire ? limiteRetire : limite)) {
            ++it;
            continue;
        }
        transport_->Couper(it->first);
        it = pairsEnAttente_.erase(it);
    }
}

void ClsComReseau::Surveiller_Tour() {
    const EnPartie& g = *partie_;
    if (!Reseau_Serveur || !Reseau_EnJeu || !g.EnCours || g.AttenteTour != g.Tour || !transport_) return;
    if (Horloge::now() - g.DebutAttenteTour < std::chrono::milliseconds(Limites.TourMaxMs)) return;
    std::vector<std::uint32_t> retardataires;
    for (const auto& j : Joueurs)
        if (!j.Parti && !j.Fini && j.ID != IDJoueur)
            if (auto pair = Pair_Joueur(j.ID)) retardataires.push_back(*pair);
    for (std::uint32_t pair : retardataires) Exclure(pair, "tour non terminé depuis " + Secondes(Limites.TourMaxMs));
}

void ClsComReseau::Retenir_Scenarios(std::int32_t ID, const std::string& Donnees) {
    // The scenario the host may start later is checked against these.
    auto& scenarios = scenariosJoueurs_[ID];
    scenarios.clear();
    if (const auto lues = DonneesReseau::Lire(Donnees))
        for (const auto& x : *lues)
            if (DonneesReseau::Est_Scenario(x)) scenarios.push_back(x);
}

void ClsComReseau::Annoncer_Retour(std::uint32_t Pair, const std::string& Nom) {
    if (std::none_of(nomsPartis_.begin(), nomsPartis_.end(), [&](const std::string& n) { return MemeNom(n, Nom); }))
        return;
    // A player who left and comes back is told to the others as its leave
    // was.
    const std::string texte = "« " + Nom + " » a rejoint la session.";
    Annoncer(texte);
    Paquet a;
    a.Type = Genre::Annonce;
    a.Texte = Protocole::Borner(texte);
    Diffuser(Protocole::Encoder(a), Pair);
}

std::vector<DonneesReseau::ScenariosJoueur> ClsComReseau::Scenarios_Joueurs() const {
    std::vector<DonneesReseau::ScenariosJoueur> r;
    for (const auto& j : liste_) {
        if (j.ID == IDHote || j.Parti) continue;
        const auto s = scenariosJoueurs_.find(j.ID);
        r.push_back({j.Nom, s == scenariosJoueurs_.end() ? std::vector<DonneesReseau::Empreinte>{} : s->second});
    }
    return r;
}
