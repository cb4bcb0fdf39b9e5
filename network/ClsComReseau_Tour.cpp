// The lock-step turn of a network game over the session: a game's start
// and end, the turns ended ahead by the delay the host chooses from the
// round trips, the wait and whom it waits for, each player's orders for a
// turn, and the state's fingerprints compared between machines.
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

std::int32_t ClsComReseau::Partie_Debut() {
    // A game that has run is never played again: a fresh one. A client
    // keeps the one the host's "Com" opened, with what came for it.
    if (partie_->EnCours) {
        const std::int32_t suivant = partie_->Numero + 1;
        partie_ = std::make_unique<EnPartie>();
        partie_->Numero = suivant;
    }
    partie_->EnCours = true;
    CommencementDemande = false;
    // What was said in the last game's feed stays with it (the setup
    // window has its own copy).
    AnnoncesJeu.clear();
    Etats_Joueurs();
    // The host measures the link before its first end of turn; a client
    // that has not heard the host's delay yet starts from the least.
    if (Reseau_Serveur) Delai_Choisir();
    else if (!partie_->DelaiRecu) partie_->Delai = std::clamp(Limites.DelaiMin, 0, Limites.DelaiMax);
    // The first turns are ended at once: nobody has ordered anything for
    // them, and nobody waits for them beyond the link's delay.
    Tours_Fermer(partie_->Tour + partie_->Delai - 1);
    return partie_->Numero;
}

void ClsComReseau::Partie_Fin(std::int32_t Numero, bool Dire) {
    if (Numero != partie_->Numero || !partie_->EnCours) return;
    if (Dire && Reseau_Actif && !HotePerdu) Message_Envoyer(Joueur_Local, CodesSession::FinPartie);
    partie_ = std::make_unique<EnPartie>();
    partie_->Numero = Numero + 1;
    if (Reseau_Serveur && !liste_.empty()) {
        // Whoever left the session during the game leaves the list now.
        const auto avant = liste_.size();
        liste_.erase(std::remove_if(liste_.begin() + 1, liste_.end(), [](const auto& j) { return j.Parti; }),
                     liste_.end());
        if (liste_.size() != avant) Liste_Diffuser();
    }
    Rafraichir_Joueurs();
}

std::string ClsComReseau::Message_Fin_Hote() const {
    for (const auto& j : liste_)
        if (j.ID == IDHote) return "L'hôte « " + j.Nom + " » a terminé la partie.";
    return "L'hôte a terminé la partie.";
}

void ClsComReseau::Tour_Debut() {
    EnPartie& g = *partie_;
    for (auto& [id, q] : g.Joueurs) {
        q.Ordres.erase(q.Ordres.begin(), q.Ordres.upper_bound(g.Tour));
        q.Prets.erase(q.Prets.begin(), q.Prets.upper_bound(g.Tour));
        // Fingerprints wait for the local ones of their turn; past the
        // furthest a machine can lag, they never will.
        q.Empreintes.erase(q.Empreintes.begin(), q.Empreintes.lower_bound(g.Tour - 2 * Limites.DelaiMax - 2));
    }
    ++g.Tour;
    g.AttenteTour = -1;
    Etats_Joueurs();
    if (Reseau_Serveur) Delai_Choisir();
    // The orders given during the turn just played act Delai turns after
    // it: the turn before them is ended now.
    if (g.EnCours) Tours_Fermer(g.Tour + g.Delai - 1);
}

void ClsComReseau::Tour_Fin() {
    // Without a delay, the turn itself ends when it is due.
    Tours_Fermer(partie_->Tour + std::max(partie_->Delai - 1, 0));
    // The turn is due: from now on, whoever has not ended it is awaited.
    if (partie_->EnCours) Attente_Tour();
}

void ClsComReseau::Tours_Fermer(std::int32_t Jusqua) {
    EnPartie& g = *partie_;
    if (!g.EnCours || !Reseau_Actif || HotePerdu) return;
    bool envoye = false;
    while (g.DernierTourFerme < Jusqua && transport_) {
        // Sent for the next turn to end: Message_Envoyer stamps it with
        // TourEnvoi().
        Message_Envoyer(Joueur_Local, CodesSession::FinTour, Reseau_Serveur ? TicksParTour : 0,
                        Reseau_Serveur ? g.Delai : 0);
        ++g.DernierTourFerme;
        envoye = true;
    }
    // Out at once, not at the next reading: the others wait for it.
    if (envoye && transport_) transport_->Vider();
}

void ClsComReseau::Delai_Choisir() {
    EnPartie& g = *partie_;
    const auto maintenant = Horloge::now();
    // Each link's round trip and its jitter, sampled at every turn; a
    // link's measure is the median of its last seconds' samples, so that
    // the few inflated ones of a stop (its packets answered all at once on
    // its return) set nothing, and the delay follows the link as it is.
    std::vector<double> mesures;
    for (const auto& [pair, id] : pairJoueur_) {
        if (Absent(id)) continue;
        const MesureLien l = transport_ ? transport_->Lien(pair) : MesureLien{};
        auto& e = allersRetours_[id];
        e.emplace_back(maintenant, static_cast<double>(l.AllerRetourMs) + 2.0 * l.VariationMs);
        while (!e.empty() && maintenant - e.front().first > std::chrono::milliseconds(FenetreAllersRetoursMs))
            e.pop_front();
        std::vector<double> v;
        for (const auto& [t, ms] : e) v.push_back(ms);
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        mesures.push_back(v[v.size() / 2]);
    }
    for (auto it = allersRetours_.begin(); it != allersRetours_.end();)
        it = Pair_Joueur(it->first) && !Absent(it->first) ? std::next(it) : allersRetours_.erase(it);
    // An end of turn between two clients crosses two links of the host's:
    // the machines' turns keep to the schedule when the delay covers half
    // the round trip of that path (a link's round trip alone, with one
    // client), and once more the slowest link's round trip, the time a
    // lost datagram takes to be sent again.
    std::sort(mesures.rbegin(), mesures.rend());
    const double premier = mesures.empty() ? 0 : mesures[0], second = mesures.size() > 1 ? mesures[1] : 0;
    const double besoinMs = (premier + second) / 2 + premier;
    // A little room for a pass of the engine between two readings.
    constexpr double MargeMs = 10;
    const double tour = std::max(1.0, DureeTourMs);
    const auto voulu = std::clamp(static_cast<std::int32_t>(std::ceil((besoinMs + MargeMs) / tour)), Limites.DelaiMin,
                                  std::max(Limites.DelaiMin, Limites.DelaiMax));
    // A game's first choice is the link's as it is; a slower link raises
    // the delay at once.
    if (voulu >= g.Delai || g.DernierTourFerme < 0) {
        g.Delai = voulu;
        g.DelaiTropHaut.reset();
        return;
    }
    // Lowered to what the link needs once it has needed less for a while:
    // a round trip that comes and goes does not make the game wait at
    // each swing.
    if (!g.DelaiTropHaut) g.DelaiTropHaut = maintenant;
    else if (maintenant - *g.DelaiTropHaut >= std::chrono::milliseconds(Limites.BaisseDelaiMs)) {
        g.Delai = voulu;
        g.DelaiTropHaut.reset();
    }
}

void ClsComReseau::Attente_Tour() {
    EnPartie& g = *partie_;
    if (g.AttenteTour == g.Tour) return;
    g.AttenteTour = g.Tour;
    g.DebutAttenteTour = Horloge::now();
}

double ClsComReseau::Attente_Secondes() const {
    const EnPartie& g = *partie_;
    if (g.AttenteTour != g.Tour || Tour_Fini()) return 0;
    return std::chrono::duration<double>(Horloge::now() - g.DebutAttenteTour).count();
}

std::vector<std::string> ClsComReseau::Joueurs_Attendus() const {
    std::vector<std::string> noms;
    if (HotePerdu) return noms;
    for (const auto& j : Joueurs)
        if (!j.Parti && !j.Fini) noms.push_back(j.Nom);
    return noms;
}

std::string ClsComReseau::Message_Hote_Perdu() const { return Message_Perte(true); }

bool ClsComReseau::Tour_Fini() const {
    if (HotePerdu) return true;
    for (const auto& j : Joueurs)
        if (!j.Parti && !j.Fini) return false;
    return true;
}

std::int32_t ClsComReseau::Ticks_Tour() const {
    auto it = partie_->Joueurs.find(IDHote);
    if (it == partie_->Joueurs.end()) return 0;
    auto f = it->second.Prets.find(partie_->Tour);
    if (f == it->second.Prets.end()) return 0;
    // The host's number, bounded: a turn never runs away with the game.
    const double x = f->second.X;
    return x >= 0 && x <= 100 ? static_cast<std::int32_t>(x) : 0;
}

const ClsComMessages& ClsComReseau::Messages_Joueur(std::size_t p) const {
    static const ClsComMessages vide;
    if (p >= Joueurs.size()) return vide;
    auto it = partie_->Joueurs.find(Joueurs[p].ID);
    if (it == partie_->Joueurs.end()) return vide;
    auto o = it->second.Ordres.find(partie_->Tour);
    return o == it->second.Ordres.end() ? vide : o->second;
}

void ClsComReseau::Empreintes_Envoyer(const EmpreintesEtat& e) {
    // Sent for the turn being played, not the one orders go to.
    const std::int32_t tour = partie_->Tour;
    for (std::size_t k = 0; k < NombrePartiesEtat; ++k) {
        Paquet p;
        p.Type = Genre::Message;
        p.ID = IDJoueur;
        p.Partie = partie_->Numero;
        p.Tour = tour;
        Empreinte_Ecrire(p, {static_cast<std::int32_t>(k), e[k]});
        if (!Reseau_Actif || !transport_ || !partie_->EnCours) return;
        const auto octets = Protocole::Encoder(p);
        if (Reseau_Serveur) Diffuser(octets, 0, Canal::Annexe);
        else transport_->Envoyer(pairHote_, octets, Canal::Annexe);
    }
    // Out at once: a machine that finds a divergence stops reading, and
    // the others must still learn of it.
    transport_->Vider();
}

std::string ClsComReseau::Empreintes_Comparer(const std::map<std::int32_t, EmpreintesEtat>& locales) {
    for (const auto& j : Joueurs) {
        if (j.ID == IDJoueur) continue;
        auto it = partie_->Joueurs.find(j.ID);
        if (it == partie_->Joueurs.end()) continue;
        auto& siennes = it->second.Empreintes;
        for (auto t = siennes.begin(); t != siennes.end();) {
            auto l = locales.find(t->first);
            // Not played here yet, or not all its sections come: later.
            if (l == locales.end() || t->second.size() < NombrePartiesEtat) {
                ++t;
                continue;
            }
            for (std::size_t k = 0; k < NombrePartiesEtat; ++k) {
                auto v = t->second.find(static_cast<std::int32_t>(k));
                if (v == t->second.end() || v->second != l->second[k])
                    return std::string("Les parties ne sont plus identiques (") + NomPartieEtat(k) +
                           " différents chez « " + j.Nom + " », tour " + std::to_string(t->first) +
                           ") : la partie s'arrête.";
            }
            t = siennes.erase(t);
        }
    }
    return "";
}
