// The network session: its settings, the kinds of message by their text,
// creating, listing, joining and closing a session, and the list of the
// session's players every machine shows.
#include "network/ClsComReseau.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

#include "network/ClsComReseau_Outils.h"
#include "network/DonneesReseau.h"
#include "platform/CopieAbimee.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/LectureReglages.h"
#include "simulation/ModCommandes.h"

using Protocole::Genre;
using Protocole::Paquet;
using namespace ComReseau;

namespace {
// Each text reads as one thing only: a signal's code is no other signal's,
// no order's (whose table the order layer keeps) and no chat line's.
constexpr bool Codes_Distincts() {
    for (std::size_t i = 0; i < TableCodesSession.size(); ++i) {
        const std::string_view code = TableCodesSession[i].Code;
        if (code.empty() || code.front() == '<') return false;
        for (std::size_t j = 0; j < i; ++j)
            if (code == TableCodesSession[j].Code) return false;
        for (const ModCommandes::Definition& d : ModCommandes::TableOrdres)
            if (code == d.Code) return false;
    }
    return true;
}
static_assert(Codes_Distincts(), "each session code once, none an order's");
}  // namespace

SorteMessage Sorte_Message(const std::string& Texte) {
    if (Texte.empty()) return SorteMessage::Rien;
    if (Texte.front() == '<') return SorteMessage::Discussion;
    for (const CodeSession& c : TableCodesSession)
        if (Texte == c.Code) return c.Sorte;
    ModCommandes::Ordre o;
    return ModCommandes::Genre_Code(Texte, o) ? SorteMessage::Ordre : SorteMessage::Inconnu;
}

const char* NomPartieEtat(std::size_t i) {
    static constexpr const char* Noms[NombrePartiesEtat] = {"personnages", "maisons", "fiefs", "trésors",
                                                            "source aléatoire"};
    return i < NombrePartiesEtat ? Noms[i] : "";
}

ClsComReseau::ClsComReseau(DossierJeu& Dossier, FabriqueTransport Fabrique)
    : dossier_(Dossier), fabrique_(std::move(Fabrique)) {
    LectureReglages l(dossier_, "Ini_Reseau", Section);
    // A key missing reads as 0: no provider, network play off.
    ServiceProvider = static_cast<std::int16_t>(l.Nombre("ServiceProvider", -32768, 32767).value_or(0));
    // Names the setup window asks for when empty: a blank one is the
    // player's to fill, not a fault.
    NomJoueur = Protocole::Borner(l.Texte("NomJoueur", true));
    NomSession = Protocole::Borner(l.Texte("NomSession", true));
    // The slider's bounds: at least two players, at most what a session
    // holds; its value between them.
    const double max = Protocole::JoueursMax;
    const auto nombre = l.Nombre("NombreJoueurs", 2, max);
    NombreJoueursMin = static_cast<std::int32_t>(l.Nombre("NombreJoueursMin", 2, max).value_or(2));
    NombreJoueursMax = static_cast<std::int32_t>(l.Nombre("NombreJoueursMax", NombreJoueursMin, max).value_or(max));
    NombreJoueurs =
        std::clamp(static_cast<std::int32_t>(nombre.value_or(NombreJoueursMin)), NombreJoueursMin, NombreJoueursMax);
    const std::string adresse = l.Texte("Adresse");
    if (!Rogner(adresse).empty()) Adresse = adresse;
    Port = static_cast<std::uint16_t>(l.Nombre("Port", 1, 65535).value_or(Port));
    // One provider: a number that names none leaves network play off
    // until a valid one is chosen and the program restarted.
    disponible_ = ServiceProvider >= 1 && ServiceProvider <= NombreServiceProviders && static_cast<bool>(fabrique_);
    // Written again from what the session runs, so that the next start
    // reads it and says nothing.
    avertissement_ = l.Avertissement("du réseau", {{"ServiceProvider", std::to_string(ServiceProvider)},
                                                   {"NomJoueur", NomJoueur},
                                                   {"NomSession", NomSession},
                                                   {"NombreJoueurs", std::to_string(NombreJoueurs)},
                                                   {"NombreJoueursMin", std::to_string(NombreJoueursMin)},
                                                   {"NombreJoueursMax", std::to_string(NombreJoueursMax)},
                                                   {"Adresse", Adresse},
                                                   {"Port", std::to_string(Port)}});
    if (!avertissement_.empty() && !disponible_ && static_cast<bool>(fabrique_))
        avertissement_ +=
            "\nSans service, le jeu en réseau n'est pas disponible : choisissez-en un dans la fenêtre de départ, "
            "puis relancez le jeu.";
    Noter_Raison_Indisponible(l.Intrus(), l.Absentes());
}

void ClsComReseau::Noter_Raison_Indisponible(const std::optional<IntrusEcarte>& Lien,
                                             const std::vector<std::string>& Absentes) {
    if (disponible_) return;
    const std::string nom = FichierIni;
    if (!fabrique_) raisonIndisponible_ = "ce programme n'a pas de transport réseau";
    else if (Lien)
        raisonIndisponible_ = nom + " était " + Lien->Quoi + " : le jeu ne l'a pas lu (l" +
                              Lien->Garde.substr(1, Lien->Garde.size() - 2) + ") et aucun service n'est choisi";
    else if (std::find(Absentes.begin(), Absentes.end(), "ServiceProvider") != Absentes.end())
        raisonIndisponible_ = "la clé ServiceProvider manque à " + nom + " : aucun service n'est choisi";
    else
        raisonIndisponible_ = "la clé ServiceProvider=" + std::to_string(ServiceProvider) + " de " + nom +
                              " ne désigne aucun service provider";
}

ClsComReseau::~ClsComReseau() { Fermer_Transport(); }

std::string ClsComReseau::ServiceProvider_Nom(std::int32_t Index) const {
    return Index >= 1 && Index <= NombreServiceProviders ? NomServiceTCP : "";
}

void ClsComReseau::Changer_Parametre_Ini(const std::string& Parametre, const std::string& Valeur) {
    ClsFicINI ini(dossier_);
    ini.NomFichier = "Ini_Reseau";
    ini.Section = Section;
    // A link out of the folder that could not be moved aside is never
    // written through; the start-up box said so.
    try {
        ini.Parametre(Parametre, Valeur);
    } catch (const ErreurFichier&) {
    }
}

void ClsComReseau::Definir_ServiceProvider(std::int16_t Valeur) {
    ServiceProvider = Valeur;
    Changer_Parametre_Ini("ServiceProvider", std::to_string(Valeur));
}

void ClsComReseau::Definir_NomJoueur(const std::string& Valeur) {
    NomJoueur = Protocole::Borner(Valeur);
    Changer_Parametre_Ini("NomJoueur", NomJoueur);
}

void ClsComReseau::Definir_NomSession(const std::string& Valeur) {
    NomSession = Protocole::Borner(Valeur);
    Changer_Parametre_Ini("NomSession", NomSession);
}

void ClsComReseau::Definir_NombreJoueurs(std::int32_t Valeur) {
    NombreJoueurs = Valeur;
    Changer_Parametre_Ini("NombreJoueurs", std::to_string(Valeur));
}

void ClsComReseau::Rafraichir_Parties() {
    parties_.clear();
    NombreParties = 0;
    if (!disponible_) {
        DerniereErreur = "Le jeu en réseau n'est pas disponible : choisissez un service valide puis relancez le jeu.";
        return;
    }
    // A connection of its own to the one address given: ask for the
    // session's description and hang up.
    std::unique_ptr<TransportReseau> t = fabrique_();
    t->Limiter(Limites.SilenceMaxMs, Protocole::TaillePaquetMax);
    std::uint32_t pair = 0;
    if (!t->Connecter(Adresse, Port, pair)) {
        DerniereErreur = t->Erreur();
        return;
    }
    bool fini = false;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(Limites.AttenteHoteMs);
    EvenementTransport e;
    while (!fini && std::chrono::steady_clock::now() < fin) {
        while (!fini && t->Recevoir(e, 1)) {
            if (e.Pair != pair) continue;
            if (e.Type == EvenementTransport::Genre::Connexion) {
                Paquet q;
                q.Type = Genre::DemandeInfo;
                t->Envoyer(pair, Protocole::Encoder(q));
            } else if (e.Type == EvenementTransport::Genre::Deconnexion) {
                fini = true;
            } else if (auto p = Protocole::Decoder(e.Donnees); p && p->Type == Genre::Info) {
                parties_.push_back({p->Texte, p->NombreJoueurs, p->NombreJoueursMax, p->EnJeu});
                fini = true;
            }
        }
        if (PendantAttente) PendantAttente();
    }
    t->Fermer();
    NombreParties = static_cast<std::int16_t>(parties_.size());
}

std::string ClsComReseau::Partie_Nom(std::int32_t Index) const {
    return Index >= 1 && static_cast<std::size_t>(Index) <= parties_.size()
               ? parties_[static_cast<std::size_t>(Index - 1)].Nom
               : "";
}

bool ClsComReseau::Session_Creer() {
    if (Reseau_Actif) return false;
    if (!disponible_) {
        DerniereErreur = "Le jeu en réseau n'est pas disponible : choisissez un service valide puis relancez le jeu.";
        return false;
    }
    transport_ = fabrique_();
    transport_->Limiter(Limites.SilenceMaxMs, Protocole::TaillePaquetMax);
    // Room for every player and for the connections not yet joined, which
    // the host bounds itself (Surveiller_Connexions): ENet turns away
    // without a word whoever finds no room.
    if (!transport_->Ecouter(
            Adresse, Port,
            static_cast<std::size_t>(Protocole::JoueursMax) + Limites.ConnexionsEnAttenteMax + MargePairs)) {
        DerniereErreur = "Impossible de créer le serveur : " + transport_->Erreur() + ".";
        transport_.reset();
        return false;
    }
    IDJoueur = IDHote;
    prochainID_ = IDHote + 1;
    conduite_.clear();
    donneesHote_ = DonneesReseau::Ecrire(DonneesReseau::Empreintes(dossier_.Racine()));
    liste_ = {{IDHote, NomJoueur.empty() ? "Joueur 1" : NomJoueur, false}};
    scenariosJoueurs_.clear();
    nomsPartis_.clear();
    Reseau_Actif = Reseau_Serveur = true;
    HotePerdu = false;
    partie_ = std::make_unique<EnPartie>();
    partieTermineeHote_ = 0;
    MessagesRefuses = 0;
    Rafraichir_Joueurs();
    return true;
}

bool ClsComReseau::Session_Rejoindre(std::int32_t Index) {
    if (Reseau_Actif) {
        DerniereErreur = Echec("une session est déjà ouverte");
        return false;
    }
    if (!disponible_) {
        DerniereErreur = Echec("le jeu en réseau n'est pas disponible");
        return false;
    }
    if (Index < 0 || static_cast<std::size_t>(Index) >= parties_.size()) {
        DerniereErreur = Echec("aucune session n'est choisie dans la liste");
        return false;
    }
    transport_ = fabrique_();
    transport_->Limiter(Limites.SilenceMaxMs, Protocole::TaillePaquetMax);
    // A stop counts from the session's start, not from the program's.
    dernierPompage_ = Horloge::now();
    hoteDeconnecte_ = false;
    reponseHote_.reset();
    renvoi_.clear();
    liste_.clear();
    bool connecte = false;
    if (!transport_->Connecter(Adresse, Port, pairHote_)) {
        DerniereErreur = Echec(transport_->Erreur());
        transport_.reset();
        return false;
    }
    // Connected, then the handshake, then the list naming this player.
    EvenementTransport e;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(Limites.AttenteHoteMs);
    while (!connecte && !hoteDeconnecte_ && std::chrono::steady_clock::now() < fin) {
        if (transport_->Recevoir(e, 1)) {
            if (e.Pair == pairHote_ && e.Type == EvenementTransport::Genre::Connexion) connecte = true;
            else if (e.Pair == pairHote_ && e.Type == EvenementTransport::Genre::Deconnexion) hoteDeconnecte_ = true;
        }
        if (PendantAttente) PendantAttente();
    }
    if (connecte) {
        Paquet b;
        b.Type = Genre::Bonjour;
        b.Texte = NomJoueur;
        // The host compares them with its own: two programs whose rules
        // differ would build two worlds from the same choices.
        b.Donnees = DonneesReseau::Ecrire(DonneesReseau::Empreintes(dossier_.Racine()));
        transport_->Envoyer(pairHote_, Protocole::Encoder(b));
        Reseau_Client = true;  // the host's packets are read as a client's from here
        Attendre([&] { return reponseHote_.has_value() || hoteDeconnecte_; }, Limites.AttenteHoteMs);
        Reseau_Client = false;
    }
    if (!reponseHote_ || reponseHote_->Type != Genre::Accueil) {
        // The host's own reason first: it is what the player can act on.
        if (reponseHote_ && reponseHote_->Type == Genre::Refus) DerniereErreur = Echec(reponseHote_->Texte);
        else if (hoteDeconnecte_) DerniereErreur = Echec("l'hôte a fermé la connexion");
        else
            DerniereErreur = Echec("aucune réponse de " + Adresse + ":" + std::to_string(Port) + " en " +
                                   Secondes(Limites.AttenteHoteMs));
        Fermer_Transport();
        return false;
    }
    IDJoueur = reponseHote_->ID;
    NomSession = reponseHote_->Texte;
    Reseau_Actif = Reseau_Client = true;
    // The host counts this player's chat lines from the welcome.
    chatsEnAttente_.clear();
    cadenceChat_ = {static_cast<double>(Limites.RafaleChat), Horloge::now()};
    HotePerdu = false;
    // The host's next game opens here with its "Com".
    partie_ = std::make_unique<EnPartie>();
    partieTermineeHote_ = 0;
    MessagesRefuses = 0;
    // The list that names this player follows the welcome.
    auto nomme = [&] {
        for (const auto& j : liste_)
            if (j.ID == IDJoueur) return true;
        return false;
    };
    Attendre([&] { return nomme() || hoteDeconnecte_; }, Limites.AttenteHoteMs);
    Rafraichir_Joueurs();
    if (!Indice(IDJoueur)) {
        Session_Fermer();
        DerniereErreur =
            Echec(hoteDeconnecte_ ? "l'hôte a fermé la connexion" : "l'hôte n'a pas envoyé la liste des joueurs");
        return false;
    }
    return true;
}

void ClsComReseau::Fermer_Transport() {
    if (transport_) transport_->Fermer();
    transport_.reset();
    pairJoueur_.clear();
    pairsEnAttente_.clear();
    conduite_.clear();
    allersRetours_.clear();
    retours_.clear();
}

void ClsComReseau::Session_Fermer() {
    if (transport_ && Reseau_Actif && !HotePerdu) {
        // The others hear that this player left, and not, seconds later,
        // that its connection was lost: a host that missed a client's
        // goodbye would keep its name in the list and refuse it when it
        // joins again at once. Nothing of the session is read meanwhile.
        std::unique_ptr<TransportReseau> t = std::move(transport_);
        t->Fermer_Poliment(Limites.AdieuMaxMs, PendantAttente);
    }
    Fermer_Transport();
    Reseau_Actif = Reseau_Serveur = Reseau_Client = false;
    liste_.clear();
    recus_.clear();
    chatsEnAttente_.clear();
    partie_ = std::make_unique<EnPartie>();
    Joueurs.clear();
    NombreJoueursConnectes = 0;
    CommencementDemande = false;
    Places.clear();
}

std::optional<std::size_t> ClsComReseau::Indice(std::int32_t ID) const {
    // Joueurs follows liste_ at each refresh; a lookup before the first
    // refresh reads the host's list.
    for (std::size_t i = 0; i < Joueurs.size(); ++i)
        if (Joueurs[i].ID == ID) return i;
    return std::nullopt;
}

void ClsComReseau::Rafraichir_Joueurs() {
    if (!Reseau_Actif) {
        Joueurs.clear();
        NombreJoueursConnectes = 0;
        return;
    }
    // Players are named by their id, so that a name typed twice never
    // confuses whose entry is whose; queues follow their player.
    Joueurs.clear();
    for (const auto& j : liste_) {
        JoueurReseau r;
        r.ID = j.ID;
        r.Nom = j.Nom;
        Joueurs.push_back(r);
        if (j.ID == IDJoueur) Joueur_Local = static_cast<std::int16_t>(Joueurs.size() - 1);
    }
    auto& parJoueur = partie_->Joueurs;
    for (auto it = parJoueur.begin(); it != parJoueur.end();)
        it = Indice(it->first) ? std::next(it) : parJoueur.erase(it);
    NombreJoueursConnectes = static_cast<std::int16_t>(Joueurs.size());
    Etats_Joueurs();
}

bool ClsComReseau::Absent(std::int32_t ID) const {
    for (const auto& j : liste_)
        if (j.ID == ID) return j.Parti || (partie_->EnCours && partie_->Sortis.count(ID) > 0);
    return true;
}

void ClsComReseau::Etats_Joueurs() {
    for (auto& j : Joueurs) {
        j.Parti = Absent(j.ID);
        auto it = partie_->Joueurs.find(j.ID);
        j.Fini = it != partie_->Joueurs.end() && it->second.Prets.count(partie_->Tour);
    }
}
