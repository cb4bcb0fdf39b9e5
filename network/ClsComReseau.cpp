// The network session: settings, sessions, the host's relay and the
// checks every received message goes through.
#include "network/ClsComReseau.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <string_view>

#include "network/DonneesReseau.h"
#include "platform/DossierJeu.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"
#include "simulation/ModCommandes.h"

using Protocole::Genre;
using Protocole::Paquet;


// A switch over the kinds of message that leaves one out stops the build:
// a kind nobody handles would be taken for another.
#pragma GCC diagnostic error "-Wswitch"
namespace {

constexpr const char* Section = "Reseau";
constexpr const char* EchecConnexion = "Impossible d'établir la connexion";

bool EstDiscussion(const std::string& t) { return Sorte_Message(t) == SorteMessage::Discussion; }

// What the turns wait for travels on a channel of its own: a chat line or
// a fingerprint lost and sent again never holds back an end of turn. The
// fingerprints are compared whenever they come (a late one only delays the
// check), so they need no place among the turn's messages.
Canal CanalDe(const std::string& t) {
    const SorteMessage s = Sorte_Message(t);
    return s == SorteMessage::Discussion || s == SorteMessage::Empreinte ? Canal::Annexe : Canal::Tour;
}

// A fingerprint section in the message shape: the section's index in the
// character field, its 64 bits as two halves in X and Y (a double holds
// 32 bits exactly). Written and read by this one pair.
struct EmpreinteMessage {
    std::int32_t Section = 0;
    std::uint64_t Valeur = 0;
};

bool EntierExact32(double v) { return v >= 0 && v <= 4294967295.0 && std::floor(v) == v; }

void Empreinte_Ecrire(Paquet& p, const EmpreinteMessage& e) {
    p.Texte = CodesSession::Empreinte;
    p.Noperso = e.Section;
    p.X = static_cast<double>(e.Valeur >> 32);
    p.Y = static_cast<double>(e.Valeur & 0xFFFFFFFFULL);
}

// Nothing for a section that does not exist or halves that are not 32-bit
// whole numbers.
std::optional<EmpreinteMessage> Empreinte_Lire(std::int32_t Noperso, double X, double Y) {
    if (Noperso < 0 || Noperso >= static_cast<std::int32_t>(NombrePartiesEtat) || !EntierExact32(X) ||
        !EntierExact32(Y))
        return std::nullopt;
    return EmpreinteMessage{Noperso, (static_cast<std::uint64_t>(X) << 32) | static_cast<std::uint64_t>(Y)};
}

// Names compared as a player reads them: "alice" is "Alice" in a chat line.
bool MemeNom(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

// A reason as the player reads it on a line of its own: a sentence, with
// its capital and its full stop (the host's reasons, the transport's, ours).
std::string Phrase(std::string t) {
    if (t.empty()) return t;
    if (t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
    else if (t.rfind("\xC3\xA9", 0) == 0) t.replace(0, 2, "\xC3\x89");  // é -> É
    const char fin = t.back();
    if (fin != '.' && fin != '!' && fin != '?') t += '.';
    return t;
}

// The join failed: the first line for every failure, then why.
std::string Echec(const std::string& raison) {
    return raison.empty() ? std::string(EchecConnexion) : std::string(EchecConnexion) + "\n" + Phrase(raison);
}

// A duration for the player: "30 s", "1,5 s".
std::string Secondes(std::uint32_t ms) {
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    return std::to_string(ms / 1000) + "," + std::to_string(ms % 1000 / 100) + " s";
}

// The handshake of another version of this program: its kind and magic
// value are where ours are, the rest of its layout may differ.
bool AutreVersion(const std::vector<std::uint8_t>& d) {
    if (d.size() < 9 || d[0] != static_cast<std::uint8_t>(Genre::Bonjour)) return false;
    std::uint32_t magie = 0, version = 0;
    for (int i = 0; i < 4; ++i) {
        magie |= static_cast<std::uint32_t>(d[1 + i]) << (8 * i);
        version |= static_cast<std::uint32_t>(d[5 + i]) << (8 * i);
    }
    return magie == Protocole::Magie && static_cast<std::int32_t>(version) != Protocole::Version;
}

// The decoder's reason without its sentence around it.
std::string Motif(std::string erreur) {
    const std::string entete = "Message réseau refusé : ";
    if (erreur.rfind(entete, 0) == 0) erreur.erase(0, entete.size());
    if (!erreur.empty() && erreur.back() == '.') erreur.pop_back();
    return erreur;
}

// The most notices kept for a player who does not read them.
constexpr std::size_t AnnoncesMax = 32;
constexpr std::size_t LignesLuesMax = 256;
// Peers the host's transport holds beyond the players and the connections
// waiting: handshakes ENet has not reported yet, listings being let go.
constexpr std::size_t MargePairs = 64;

}  // namespace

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
    ClsFicINI ini(dossier_);
    ini.NomFichier = "Ini_Reseau";
    ini.Section = Section;
    ServiceProvider = VersEntier16(Val(ini.Parametre("ServiceProvider")));
    NomJoueur = Protocole::Borner(ini.Parametre("NomJoueur"));
    NomSession = Protocole::Borner(ini.Parametre("NomSession"));
    NombreJoueurs = VersEntier32(Val(ini.Parametre("NombreJoueurs")));
    NombreJoueursMin = VersEntier32(Val(ini.Parametre("NombreJoueursMin")));
    NombreJoueursMax = VersEntier32(Val(ini.Parametre("NombreJoueursMax")));
    // The slider's bounds: at least two players, at most what a session holds.
    if (NombreJoueursMin < 2) NombreJoueursMin = 2;
    if (NombreJoueursMax > Protocole::JoueursMax || NombreJoueursMax < NombreJoueursMin)
        NombreJoueursMax = Protocole::JoueursMax;
    if (NombreJoueurs < NombreJoueursMin) NombreJoueurs = NombreJoueursMin;
    if (NombreJoueurs > NombreJoueursMax) NombreJoueurs = NombreJoueursMax;
    const std::string adresse = ini.Parametre("Adresse");
    if (!adresse.empty()) Adresse = adresse;
    const double port = Val(ini.Parametre("Port"));
    if (port >= 1 && port <= 65535) Port = static_cast<std::uint16_t>(port);
    // One provider: a number that names none leaves network play off
    // until a valid one is chosen and the program restarted.
    disponible_ = ServiceProvider >= 1 && ServiceProvider <= NombreServiceProviders && static_cast<bool>(fabrique_);
}

ClsComReseau::~ClsComReseau() { Fermer_Transport(); }

// ---- Settings ----

std::string ClsComReseau::ServiceProvider_Nom(std::int32_t Index) const {
    return Index >= 1 && Index <= NombreServiceProviders ? NomServiceTCP : "";
}

void ClsComReseau::Changer_Parametre_Ini(const std::string& Parametre, const std::string& Valeur) {
    ClsFicINI ini(dossier_);
    ini.NomFichier = "Ini_Reseau";
    ini.Section = Section;
    ini.Parametre(Parametre, Valeur);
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

// ---- Waiting ----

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

// ---- Sessions ----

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

// ---- Players ----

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

std::string ClsComReseau::Joueur_Nom(std::int32_t Index) const {
    return Index >= 1 && static_cast<std::size_t>(Index) <= Joueurs.size()
               ? Joueurs[static_cast<std::size_t>(Index - 1)].Nom
               : "";
}

// ---- Transport events ----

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
    if (p->Type == Genre::Bonjour || p->Type == Genre::DemandeInfo) {
        Fautif(e.Pair, "poignée de main d'un joueur déjà admis");
        return;
    }
    if (p->Type != Genre::Message) {
        // Only a host sends those: not this program's client.
        ++MessagesRefuses;
        Exclure(e.Pair, "message que seul l'hôte envoie");
        return;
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

void ClsComReseau::Chats_Envoyer() {
    while (!chatsEnAttente_.empty() && Reseau_Actif && !HotePerdu && transport_ && cadenceChat_.Prendre(Limites)) {
        LigneEnAttente l = std::move(chatsEnAttente_.front());
        chatsEnAttente_.pop_front();
        Envoyer_Maintenant(l.Noperso, l.Texte, 0, 0, 0);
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
            Paquet a;
            a.Type = Genre::Annonce;
            a.Texte = Protocole::Borner(texte);
            Diffuser(Protocole::Encoder(a));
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

void ClsComReseau::Annoncer(std::string Texte) {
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
    default: ++MessagesRefuses; break;
    }
}

// ---- Messages ----

void ClsComReseau::Message_Envoyer(std::int32_t Noperso, const std::string& Texte, double X, double Y, double Z) {
    if (!Reseau_Actif || !transport_) return;
    const bool discussion = EstDiscussion(Protocole::Borner(Texte));
    // Outside a game only chat lines go: a game that has just ended here
    // sends nothing into the next one.
    if (!partie_->EnCours && !discussion) return;
    if (discussion && Reseau_Client) {
        // A fast typist's lines wait for their turn at the host's pace,
        // never dropped on the way; the sender is told of those that
        // cannot even wait.
        if (chatsEnAttente_.size() >= Limites.ChatEnAttenteMax) {
            Annoncer("Non envoyé (déjà " + std::to_string(Limites.ChatEnAttenteMax) + " lignes en attente) : « " +
                     Protocole::Borner(Texte) + " »");
            return;
        }
        chatsEnAttente_.push_back({Noperso, Texte});
        Chats_Envoyer();
        return;
    }
    Envoyer_Maintenant(Noperso, Texte, X, Y, Z);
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
    dernierTexte_ = m.Texte;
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
    // A player orders only its own character (character i is player i's).
    if (m.Noperso != static_cast<std::int32_t>(m.Place)) {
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

// ---- The turn ----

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
