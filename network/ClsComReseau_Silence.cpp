// The network session's reading of the wire, and its silences: this
// machine's own stops, the links put back as they were once a stop is
// over, a peer silent too long (the host removes it, a client has lost
// its host), and the player's notice of a lost host.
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

bool ClsComReseau::Attendre(const std::function<bool()>& fait, std::uint32_t ms) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fait()) {
        if (std::chrono::steady_clock::now() >= fin) return false;
        Pomper(1);
        if (PendantAttente) PendantAttente();
    }
    return true;
}

void ClsComReseau::Noter_Arret(std::uint32_t AttenteMs) {
    // A long gap since the last reading is this machine's own stop (a
    // world being built, a loaded processor, a debugger, a suspended
    // machine): nothing was read or answered meanwhile, so no peer's
    // silence counts during it.
    const auto avant = dernierPompage_;
    dernierPompage_ = Horloge::now();
    if (dernierPompage_ - avant > std::chrono::milliseconds(ArretMinMs + AttenteMs)) {
        ++nombreArrets_;
        arrets_.emplace_back(avant, dernierPompage_);
        while (arrets_.size() > ArretsMax) arrets_.pop_front();
    }
}

void ClsComReseau::Pomper(std::uint32_t AttenteMs) {
    if (!transport_) return;
    Noter_Arret(0);
    EvenementTransport e;
    // A bounded number per call, so that a flood never holds the game.
    // A machine stopped while it waits in the transport (where a waiting
    // game spends its time) comes back from that wait without having read
    // what came meanwhile: the stop counts from before the wait, or the
    // peers' acknowledgements still unread would make their silence.
    for (int n = 0; n < 4096 && transport_; ++n) {
        const std::uint32_t attente = n == 0 ? AttenteMs : 0;
        const bool recu = transport_->Recevoir(e, attente);
        Noter_Arret(attente);
        if (!recu) break;
        Evenement(e);
    }
    if (Reseau_Serveur && transport_) {
        Surveiller_Connexions();
        for (auto& [pair, c] : conduite_)
            if (!c.Retenues.empty()) Chats_Relayer(pair, c);
    }
    if (Reseau_Client && transport_) Chats_Envoyer();
    if (transport_) Liens_Surveiller();
    if (transport_) Surveiller_Silences();
}

void ClsComReseau::Liens_Surveiller() {
    std::vector<std::uint32_t> pairs;
    if (Reseau_Serveur)
        for (const auto& [pair, id] : pairJoueur_) pairs.push_back(pair);
    else if (Reseau_Client && !HotePerdu) pairs.push_back(pairHote_);
    for (auto it = retours_.begin(); it != retours_.end();)
        it = std::find(pairs.begin(), pairs.end(), it->first) != pairs.end() ? std::next(it) : retours_.erase(it);
    // This machine stopped: every link's acknowledgements of the stop have
    // just been read.
    const bool arret = nombreArrets_ != arretsVus_;
    arretsVus_ = nombreArrets_;
    const auto maintenant = Horloge::now();
    for (std::uint32_t pair : pairs) {
        RetourLien& r = retours_[pair];
        if (!arret && transport_->Lien(pair).SilenceMs > static_cast<std::uint32_t>(SilenceSuspecteMs)) {
            r.Muet = true;
            continue;
        }
        if (r.Muet || arret) {
            r.Muet = false;
            r.Depuis = maintenant;
        }
        if (r.Depuis && maintenant - *r.Depuis < std::chrono::milliseconds(RetablissementMs)) {
            transport_->Retablir_Lien(pair);
        } else {
            r.Depuis.reset();
            transport_->Garder_Lien(pair);
        }
    }
}

long long ClsComReseau::Silence(std::uint32_t Pair) const {
    // The transport's silence less the stops of this machine within it:
    // what the peer sent meanwhile was not read yet, and it heard nothing
    // from here either.
    const auto maintenant = Horloge::now();
    const std::chrono::milliseconds brute(transport_->Lien(Pair).SilenceMs);
    const auto debut = maintenant - brute;
    auto arrete = Horloge::duration::zero();
    for (const auto& [de, a] : arrets_)
        if (a > debut) arrete += std::min(a, maintenant) - std::max(de, debut);
    return std::chrono::duration_cast<std::chrono::milliseconds>(brute - arrete).count();
}

void ClsComReseau::Surveiller_Silences() {
    const auto limite = static_cast<long long>(Limites.SilenceMaxMs);
    if (Reseau_Serveur) {
        std::vector<std::uint32_t> muets;
        for (const auto& [pair, id] : pairJoueur_)
            if (Silence(pair) > limite) muets.push_back(pair);
        for (std::uint32_t pair : muets)
            Exclure(pair, "la connexion a été perdue (plus de réponse depuis " + Secondes(Limites.SilenceMaxMs) + ")");
    } else if (Reseau_Client && Reseau_Actif && !HotePerdu && Silence(pairHote_) > limite) {
        Hote_Perdu(PerteHote::Connexion, "plus de réponse depuis " + Secondes(Limites.SilenceMaxMs));
    }
}

void ClsComReseau::Hote_Perdu(PerteHote Genre, const std::string& Pourquoi) {
    if (HotePerdu || !Reseau_Actif) return;
    // Removed by the host: its reason (sent before it let go) wins over
    // how the connection ended.
    if (!renvoi_.empty()) Genre = PerteHote::Renvoi;
    else renvoi_ = Pourquoi;
    perte_ = Genre;
    // Nobody relays any more: every other player is gone for us.
    HotePerdu = true;
    for (auto& j : liste_)
        if (j.ID != IDJoueur) j.Parti = true;
    recus_.push_back({true, {}});
    DerniereErreur = Message_Perte(false);
    // The host hears the goodbye, if it still listens; a host that stopped
    // answering hears, once back, that the connection with this machine
    // was lost, not that its player left.
    if (Genre == PerteHote::Connexion && transport_) transport_->Abandonner();
    Fermer_Transport();
}

std::string ClsComReseau::Message_Perte(bool EnPartie) const {
    std::string hote = "l'hôte";
    for (const auto& j : liste_)
        if (j.ID == IDHote) hote = "l'hôte « " + j.Nom + " »";
    const std::string lieu = EnPartie ? "partie" : "session";
    const std::string pourquoi = renvoi_.empty() ? "" : " (" + renvoi_ + ")";
    switch (perte_) {
    case PerteHote::Renvoi: return "L'hôte vous a retiré de la " + lieu + " : " + renvoi_ + ".";
    case PerteHote::Connexion:
        return "La connexion avec " + hote + " a été perdue" + pourquoi + (EnPartie ? " : la partie s'arrête." : ".");
    case PerteHote::Depart: break;
    }
    hote[0] = 'L';
    return hote + " a quitté la " + lieu + (EnPartie ? " : elle s'arrête." : ".");
}
