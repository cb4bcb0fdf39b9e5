// The network session: the settings of Ini_Reseau, one service provider
// ("TCP/IP (LAN)": an address and a port), creating, listing, joining and
// closing a session, the session's players as the host lists them, the
// game's one message shape broadcast to every player, and the turn
// boundary of lock-step play. Headless: the wire is a TransportReseau.
//
// The host relays: a client sends to the host, which stamps the sender,
// checks the message and passes it to every other player; the host's list
// of players (in join order) is the list on every machine. Messages are
// tagged with the turn they act in and queued per turn, and with the
// session's game they belong to, so that nothing of a game ever reaches
// the next one: a session outlives its games, and each game's turn, ends
// of turn, fingerprints and waits live in an object of their own.
//
// Turns are scheduled ahead so that the link's delay costs no speed: an
// order given while turn N is the next to play acts in turn N + Delai on
// every machine, the sender's included, and each machine ends turn
// N + Delai - 1 as soon as turn N begins. The host chooses Delai from the
// round trips it measures and tells it in its ends of turn; since every
// order carries the turn it acts in, a change of Delai never makes two
// machines apply an order at different ticks.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "network/ClsComMessages.h"
#include "network/DonneesReseau.h"
#include "network/MessageReseau.h"
#include "platform/CopieAbimee.h"
#include "platform/TransportReseau.h"
#include "simulation/CanalOrdres.h"

class DossierJeu;

// The host's player ID: it opens the session, so it is always the first
// ID given and the first of the list. What the game leaves to the host
// (starting and ending a game, the ticks of a turn, the delay) is believed
// only from this sender.
constexpr std::int32_t IDHote = 1;

// The text of the game's one message shape says what the message is: one
// of the session's own signals, a chat line or an order. The signals'
// codes are written here and nowhere else; the protocol carries them as
// they are, so they never change.
namespace CodesSession {
// Ignored, like an empty text.
inline constexpr const char* Rien = "\x01";
// The host has loaded the game it started: every machine starts it.
inline constexpr const char* Commencement = "Com";
// The sender has ended a turn; from the host, with the turn's ticks in X
// and the delay it chose in Y.
inline constexpr const char* FinTour = "Prt";
// One section of the sender's state fingerprint (EmpreinteMessage).
inline constexpr const char* Empreinte = "Hsh";
// The sender ended its game: from the host the game ends everywhere.
inline constexpr const char* FinPartie = "Fin";
// The shared pause of a game (X 1 to pause, 0 to go on), replayed in its
// place among the turn's orders; the session's, not the world's.
inline constexpr const char* Pause = "PAU";
}  // namespace CodesSession

// Inconnu: a text that is no signal, no chat line and no order's code: a
// program of another kind, or junk; never taken for an order.
// The signals' kinds come first, each with its entry in TableCodesSession
// below; Discussion, Ordre and Inconnu, which no code names, stay last.
enum class SorteMessage { Rien, Commencement, FinTour, Empreinte, FinPartie, Pause, Discussion, Ordre, Inconnu };

// The session's signals, each code once: what a text reads as.
struct CodeSession {
    const char* Code;
    SorteMessage Sorte;
};
inline constexpr std::array<CodeSession, static_cast<std::size_t>(SorteMessage::Discussion)> TableCodesSession{{
    {CodesSession::Rien, SorteMessage::Rien},
    {CodesSession::Commencement, SorteMessage::Commencement},
    {CodesSession::FinTour, SorteMessage::FinTour},
    {CodesSession::Empreinte, SorteMessage::Empreinte},
    {CodesSession::FinPartie, SorteMessage::FinPartie},
    {CodesSession::Pause, SorteMessage::Pause},
}};

namespace CodesSession {
// Whether K names a kind of SorteMessage: the compiler spells a named value
// by its name in a template's signature, any other value as a number.
template <SorteMessage K>
constexpr bool Sorte_Nommee() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    return signature.find("(SorteMessage)") == std::string_view::npos;
}
// Entry i is the signal of kind i, with a code: a kind of signal left out
// of the table would read as Inconnu and be refused.
constexpr bool Table_Complete() {
    for (std::size_t i = 0; i < TableCodesSession.size(); ++i)
        if (TableCodesSession[i].Sorte != static_cast<SorteMessage>(i) || !TableCodesSession[i].Code) return false;
    return true;
}
}  // namespace CodesSession
static_assert(static_cast<int>(SorteMessage::Ordre) == static_cast<int>(SorteMessage::Discussion) + 1 &&
                  static_cast<int>(SorteMessage::Inconnu) == static_cast<int>(SorteMessage::Ordre) + 1 &&
                  !CodesSession::Sorte_Nommee<static_cast<SorteMessage>(static_cast<int>(SorteMessage::Inconnu) + 1)>(),
              "a new kind of SorteMessage goes before Discussion, with its code in TableCodesSession");
static_assert(CodesSession::Table_Complete(), "entry i of TableCodesSession is kind i of SorteMessage, with its code");

// A chat line is "<" & the player's name & "> " & the text typed; an
// order, a text whose kind the order layer knows; anything else is
// Inconnu.
SorteMessage Sorte_Message(const std::string& Texte);

struct JoueurReseau {
    std::int32_t ID = 0;  // given by the host: IDHote for the host, then in join order
    std::string Nom;
    bool Fini = false;   // has ended the current turn
    bool Parti = false;  // left the session, or the game being played: nobody waits for it any more
};

// A session found at the address given.
struct PartieTrouvee {
    std::string Nom;
    std::int32_t NombreJoueurs = 0;
    std::int32_t NombreJoueursMax = 0;
    bool EnJeu = false;
};

// The world's state as five fingerprints, for the comparison between machines.
enum class PartieEtat { Personnages, Maisons, Fiefs, Tresors, Aleatoire };
constexpr std::size_t NombrePartiesEtat = 5;
using EmpreintesEtat = std::array<std::uint64_t, NombrePartiesEtat>;
// "personnages", "maisons", "fiefs", "trésors", "source aléatoire".
const char* NomPartieEtat(std::size_t i);

// What a session puts up with, in one place. A slow machine is not a gone
// machine: only a long silence drops a peer. A hostile peer is held to what
// this program sends: few faults, a connection that joins at once, chat
// lines at a person's pace, turns that end. Tests shorten them.
struct LimitesReseau {
    // A join or a listing waits this long for the host.
    std::uint32_t AttenteHoteMs = 3000;
    // A peer none of whose packets has been answered for this long is gone
    // (its machine stopped, or left the network). A busy machine (a large
    // world being built, a big load, a loaded processor) answers well
    // within it, and every turn's wait keeps waiting meanwhile.
    std::uint32_t SilenceMaxMs = 15000;
    // The host: a connection that has neither joined nor had its listing
    // within this is closed, so that idle connections hold no place...
    std::uint32_t AttenteJointureMs = 3000;
    // ... and of those at most this many at once: a newer one closes the
    // oldest, so that a newcomer always finds room and keeps it for as
    // many arrivals after its own.
    std::size_t ConnexionsEnAttenteMax = 256;
    // The host: a player who has not ended its turn this long after the
    // host ended its own is removed, and the others go on.
    std::uint32_t TourMaxMs = 30000;
    // The host: a player is removed at its FautesMax-th fault (a packet that
    // does not decode, a message against the rules); at the first, for
    // what this program never sends (a host's kind of packet, one longer
    // than any it sends, a foreign handshake). A fault is forgotten
    // OubliFauteMs after the one before it: a long session's rare slips
    // never add up to a removal.
    std::int32_t FautesMax = 5;
    std::uint32_t OubliFauteMs = 60000;
    // Chat lines go at a person's pace: a burst of RafaleChat, then one
    // every IntervalleChatMs. A client holds a fast typist's lines and
    // sends them at that pace, ChatEnAttenteMax at most waiting (a line
    // beyond is not sent, and the player is told which). The host passes
    // a player's lines on at the same pace, holding back as many as that
    // (those a link's jitter brings together); a line beyond is refused,
    // and every RafaleChat such lines count one fault.
    std::int32_t RafaleChat = 5;
    std::uint32_t IntervalleChatMs = 500;
    std::size_t ChatEnAttenteMax = 64;
    // The host: messages of one player for one turn (its orders, its end,
    // its state's fingerprints); each beyond is a fault.
    std::int32_t MessagesParTourMax = 1024;
    // The host: the turns an order waits before it acts, at least and at
    // most, whatever the round trips. 0 is the turn without delay: each
    // turn waits for every machine's end of it (a link of a millisecond).
    std::int32_t DelaiMin = 1;
    std::int32_t DelaiMax = 40;
    // The host: a delay that the link no longer needs is lowered to what
    // it needs once it has not been needed for this long.
    std::uint32_t BaisseDelaiMs = 1000;
    // A player who leaves the session (or a host that closes it) waits at
    // most this long for the others to have its goodbye.
    std::uint32_t AdieuMaxMs = 1000;
};

class ClsComReseau : public CanalOrdres {
public:
    static constexpr const char* FichierIni = "Ini_Reseau.ini";
    static constexpr const char* NomServiceTCP = "TCP/IP (LAN)";
    // The longest packet a client ever sends (a message: its kind, four
    // numbers, the text at its bound, three numbers); anything longer is
    // not from this program.
    static constexpr std::size_t TaillePaquetClientMax = 64 + Protocole::LongueurTexteMax;
    // The handshake also carries the player's data fingerprints.
    static constexpr std::size_t TailleBonjourMax = TaillePaquetClientMax + Protocole::LongueurDonneesMax;

    // Reads Ini_Reseau. A ServiceProvider other than 1 leaves network play
    // unavailable (Disponible() false) until a valid one is chosen and the
    // program restarted.
    ClsComReseau(DossierJeu& Dossier, FabriqueTransport Fabrique);
    ~ClsComReseau();
    ClsComReseau(const ClsComReseau&) = delete;
    ClsComReseau& operator=(const ClsComReseau&) = delete;

    // Settings.
    std::int16_t ServiceProvider = 0;
    std::string NomJoueur;
    std::string NomSession;
    std::int32_t NombreJoueurs = 0;
    std::int32_t NombreJoueursMin = 0;
    std::int32_t NombreJoueursMax = 0;
    std::string Adresse = "127.0.0.1";
    std::uint16_t Port = 27960;

    bool Reseau_Actif = false;
    bool Reseau_Serveur = false;
    bool Reseau_Client = false;
    // A network game is running (set by the engine).
    bool Reseau_EnJeu = false;
    std::int32_t NombreServiceProviders = 1;
    std::int16_t NombreParties = 0;
    std::int16_t NombreJoueursConnectes = 0;
    std::int16_t Joueur_Local = 0;

    std::vector<JoueurReseau> Joueurs;

    bool Disponible() const { return disponible_; }
    // What Ini_Reseau lacked or held wrong, with the defaults taken and
    // where the damaged file is kept, for the player ("" when the file was
    // whole).
    const std::string& Avertissement() const { return avertissement_; }
    // Why network play is off, for the setup window ("" when it is on):
    // the file was a link out of the game folder, its ServiceProvider key
    // is missing or names no service.
    const std::string& Raison_Indisponible() const { return raisonIndisponible_; }
    // The last failure, in French, for the player ("" when none). A failed
    // join: "Impossible d'établir la connexion", then on a second line why
    // (the transport's reason, or the host's).
    std::string DerniereErreur;
    // Packets refused since the session opened (junk, bad indices, ...).
    std::int32_t MessagesRefuses = 0;
    LimitesReseau Limites;
    // What the player should read about the session, oldest first: a
    // player left, or was removed by the host and why, how a game ended.
    // The setup window takes them out as it lists them.
    std::deque<std::string> Annonces;
    // The same, said during a game, for the game's message feed, which
    // takes them out as it shows them.
    std::deque<std::string> AnnoncesJeu;

    // Run while a join or a listing waits for the host (the window's
    // events; in tests, the other sessions of the process).
    std::function<void()> PendantAttente;
    // Run for every change of the player list (a player joined or left),
    // after Joueurs has followed it: the setup window refreshes its list.
    std::function<void()> SurChangementJoueurs;

    void Rafraichir_Parties();
    void Rafraichir_Joueurs();
    bool Session_Creer();
    // Index: 0-based position in the list of Rafraichir_Parties. On
    // failure DerniereErreur says why and nothing is open.
    bool Session_Rejoindre(std::int32_t Index);
    void Session_Fermer();
    void Message_Envoyer(std::int32_t Noperso, const std::string& Texte, double X = 0, double Y = 0,
                         double Z = 0) override;
    // A chat line of the setup window: sent, or waiting for its turn at
    // the host's pace. False when it goes nowhere: no session, or (a
    // client) too many lines wait already, which Annonces then says.
    bool Discussion_Envoyer(std::int32_t Noperso, const std::string& Texte);
    bool Canal_Actif() const override { return Reseau_Actif; }
    // Reads everything that has arrived; returns the text of the last chat
    // line read ("" when none).
    std::string Message_Lire();
    // Every chat line Message_Lire read outside a game, oldest first (one
    // reading may take several): the setup window takes them out as it
    // lists them. In a game they go to the announcements instead.
    std::deque<std::string> LignesLues;

    // The turn boundary. TourCourant is the next turn to play.
    std::int32_t TourCourant() const { return partie_->Tour; }
    // The turn an order sent now acts in: the first this machine has not
    // ended yet.
    std::int32_t TourEnvoi() const override { return partie_->DernierTourFerme + 1; }
    // The turns an order waits before it acts (the host's choice).
    std::int32_t Delai() const { return partie_->Delai; }
    // How long a turn lasts on this machine, in milliseconds (the engine's
    // speed): the host measures the round trips in turns with it.
    double DureeTourMs = 50;
    // Sends the message unless the same one already went in the same turn
    // (what the interface asks again at every frame until the replay).
    void Message_Envoyer_Unique(std::int32_t Noperso, const std::string& Texte, double X = 0, double Y = 0,
                                double Z = 0) override;
    // The current turn is played: the next one begins, and the turn Delai
    // after it is ended here.
    void Tour_Debut();
    // The current turn is due: ends every turn up to it (Delai 0) or up to
    // Delai - 1 after it. Each end is a "Prt" with, from the host, the
    // ticks the turn runs (TicksParTour) and the delay it chose.
    void Tour_Fin();
    bool Tour_Fini() const;
    // The current turn is due and not every end of it has come: the wait
    // starts now, unless it started already.
    void Attente_Tour();
    // How long the current turn has waited (0 when it does not wait).
    double Attente_Secondes() const;
    // The names of the players whose end of the current turn has not come.
    std::vector<std::string> Joueurs_Attendus() const;
    // The orders of player p (index in Joueurs) for the current turn.
    const ClsComMessages& Messages_Joueur(std::size_t p) const;
    // What the host decided for the current turn (valid once Tour_Fini).
    std::int32_t Ticks_Tour() const;
    std::int32_t TicksParTour = 1;  // the host's choice
    // The game starts on this machine, at turn 0: the host's next game, or
    // on a client the one the host's "Com" opened (what the host sent for
    // it meanwhile is kept). Returns its number in the session.
    std::int32_t Partie_Debut();
    // The game Numero is over on this machine: with Dire, the others are
    // told ("Fin": from the host, the game ends everywhere; from a client,
    // it left the game and the others play on). Its state is dropped; the
    // next game's starts empty. The host's list forgets whoever left the
    // session during the game.
    void Partie_Fin(std::int32_t Numero, bool Dire);
    // The number of the game being played, or of the next one.
    std::int32_t Partie_Numero() const { return partie_->Numero; }
    // The host ended game Numero (or is gone): the game stops here too.
    bool Partie_Terminee(std::int32_t Numero) const { return HotePerdu || Numero <= partieTermineeHote_; }
    // The player's notice of the host's end of the game.
    std::string Message_Fin_Hote() const;

    // Sends the local state's fingerprints as the current turn begins
    // ("Hsh", on the channel that the turns do not wait for).
    void Empreintes_Envoyer(const EmpreintesEtat& e);
    // Compares the fingerprints the other players sent with the local ones
    // of the same turns (by turn), as they come: "" while they agree, else
    // the French message naming the first section that differs. What is
    // compared is dropped.
    std::string Empreintes_Comparer(const std::map<std::int32_t, EmpreintesEtat>& locales);

    // "Com" of a new game arrived for a client: the caller starts the game
    // from its event loop once no game runs here, with the host's choices,
    // and clears it.
    bool CommencementDemande = false;
    // The host: sends its setup choices' text (before its "Com").
    void Choix_Envoyer(const std::string& Texte);
    // The character each place will drive, as the host's choices say
    // before a game: the host's own reckoning, or what it sent.
    std::vector<PlacePrevue> Places;
    // The host: tells every player the places, when they changed (a
    // player who joins is told them with the list). True when they did.
    bool Places_Annoncer(std::vector<PlacePrevue> Nouvelles);
    // A client: the last choices the host sent ("" before any).
    std::string ChoixHote;
    // The host left: the session is over for this client.
    bool HotePerdu = false;
    // Why the game stops once the host is lost, naming the host (or saying
    // why the host removed this player).
    std::string Message_Hote_Perdu() const;

    std::string ServiceProvider_Nom(std::int32_t Index) const;
    std::string Partie_Nom(std::int32_t Index) const;
    void Definir_ServiceProvider(std::int16_t Valeur);
    void Definir_NomJoueur(const std::string& Valeur);
    void Definir_NomSession(const std::string& Valeur);
    void Definir_NombreJoueurs(std::int32_t Valeur);
    void Changer_Parametre_Ini(const std::string& Parametre, const std::string& Valeur);

    const std::vector<PartieTrouvee>& Parties() const { return parties_; }
    // The host: each player's scenarios as its join told them, in the
    // list's order, the host left out.
    std::vector<DonneesReseau::ScenariosJoueur> Scenarios_Joueurs() const;
    // Reads the transport without handling the messages (they wait for
    // Message_Lire or the turn's wait).
    void Pomper(std::uint32_t AttenteMs = 0);

private:
    // The host's data fingerprints as the handshakes are compared with
    // (read when the session opens).
    std::string donneesHote_;
    // The host: each joined player's scenarios, by ID (Scenarios_Joueurs).
    std::map<std::int32_t, std::vector<DonneesReseau::Empreinte>> scenariosJoueurs_;
    // The host: the names of the players who left the session, whose
    // return is told as their leave was.
    std::vector<std::string> nomsPartis_;
    void Retenir_Scenarios(std::int32_t ID, const std::string& Donnees);
    void Annoncer_Retour(std::uint32_t Pair, const std::string& Nom);
    struct Recu {
        bool Systeme = false;
        Protocole::Paquet P;
    };
    using Horloge = std::chrono::steady_clock;
    // The host: a connection that has not joined.
    struct EnAttente {
        Horloge::time_point Debut;
        bool Congedie = false;  // answered and being let go: nothing more is read
        // A removed player: kept while a stopped machine may come back to
        // read why.
        bool Retire = false;
    };
    // A pace of chat lines: a burst, then one line an interval.
    struct Cadence {
        double Jetons = 0;  // lines that may go now
        Horloge::time_point Remplissage = Horloge::now();
        void Remplir(const LimitesReseau& l);
        // Takes a line's turn when one has come.
        bool Prendre(const LimitesReseau& l);
    };
    // The host: how a joined player behaves.
    struct Conduite {
        std::int32_t Fautes = 0;
        Horloge::time_point FautesDepuis;  // the last fault, or the last forgotten
        Cadence Chat;
        std::deque<Protocole::Paquet> Retenues;  // its chat lines held back, oldest first
        std::int32_t Exces = 0;                  // chat lines refused since the last fault
    };
    struct FinTour {
        double X = 0, Y = 0, Z = 0;
    };
    struct ParJoueur {
        std::map<std::int32_t, ClsComMessages> Ordres;
        std::map<std::int32_t, FinTour> Prets;
        std::map<std::int32_t, std::map<std::int32_t, std::uint64_t>> Empreintes;
    };
    // The host: how a player keeps to the turns of one game.
    struct ConduiteTour {
        // The last turn it has ended: nothing may come for it any more, or
        // the machines that have played it already would differ from those
        // that had not.
        std::int32_t DernierTourFini = -1;
        // Its messages in turn TourCompte.
        std::int32_t TourCompte = -1;
        std::int32_t Compte = 0;
    };
    // One game of the session: made for the next game when the session
    // opens and when a game ends, started by Partie_Debut, dropped by
    // Partie_Fin. What arrives for that game before it starts here (the
    // host's first turns reach a client still loading) waits in it.
    struct EnPartie {
        std::int32_t Numero = 1;
        bool EnCours = false;
        std::int32_t Tour = 0;
        // The last turn whose "Prt" this machine sent; orders go to the next.
        std::int32_t DernierTourFerme = -1;
        // The turns an order waits: the host's choice, told in its "Prt".
        std::int32_t Delai = 1;
        bool DelaiRecu = false;
        // The messages of Message_Envoyer_Unique in turn TourUniques.
        std::int32_t TourUniques = -1;
        std::set<std::tuple<std::int32_t, std::string, double, double, double>> Uniques;
        std::map<std::int32_t, ParJoueur> Joueurs;  // by player ID
        // Players who ended this game while staying in the session.
        std::set<std::int32_t> Sortis;
        std::map<std::int32_t, ConduiteTour> Conduites;  // the host: by player ID
        // Since when the current turn waits for the others' ends (AttenteTour
        // names the turn; -1: no wait).
        std::int32_t AttenteTour = -1;
        Horloge::time_point DebutAttenteTour;
        // The host: since when the link has needed a lower delay.
        std::optional<Horloge::time_point> DelaiTropHaut;
    };

    // One message as it arrives from the player SenderID (or is sent by
    // this machine). Where the message's fields travel, for the phases.
    struct Arrivee {
        std::int32_t Expediteur;
        std::size_t Place;  // the sender's index in Joueurs
        std::int32_t Partie, Tour, Noperso;
        const std::string& Texte;
        double X, Y, Z;
    };
    void Traiter_Message(std::int32_t SenderID, std::int32_t NumeroPartie, std::int32_t Tour, std::int32_t Noperso,
                         const std::string& Texte, double X, double Y, double Z);
    // A message against the rules that the checks on arrival could not see:
    // on the host one more fault of its sender.
    void Refuser(std::int32_t SenderID, const char* Raison);
    void Recevoir_Discussion(const Arrivee& m);
    void Recevoir_Commencement(const Arrivee& m);
    void Recevoir_Fin_Partie(const Arrivee& m);
    // A client: the host's game Numero opens here, before this machine
    // starts it.
    void Partie_Ouvrir(std::int32_t Numero);
    // Whether the turn of m is one this machine can take: for a turn it
    // has played or one too far ahead, the sender is refused.
    bool Tour_Recevable(const Arrivee& m, bool Empreinte);
    void Recevoir_Fin_Tour(const Arrivee& m);
    void Recevoir_Empreinte(const Arrivee& m);
    void Recevoir_Ordre(const Arrivee& m);
    void Evenement(const EvenementTransport& e);
    void Evenement_Hote(const EvenementTransport& e);
    void Evenement_Client(const EvenementTransport& e);
    void Diffuser(const std::vector<std::uint8_t>& octets, std::uint32_t Sauf = 0, Canal c = Canal::Tour);
    // Ends every turn up to Jusqua that this machine has not ended.
    void Tours_Fermer(std::int32_t Jusqua);
    // The host: the delay the measured round trips need.
    void Delai_Choisir();
    // A peer silent for longer than the limit is lost: the host removes
    // it, a client loses its host.
    void Surveiller_Silences();
    // This client: the session is over, as Genre says, Pourquoi giving the
    // reason when there is one; the host's own reason (renvoi_) wins.
    enum class PerteHote { Depart, Renvoi, Connexion };
    void Hote_Perdu(PerteHote Genre, const std::string& Pourquoi);
    // The player's notice of it, for the setup window or the game.
    std::string Message_Perte(bool EnPartie) const;
    void Liste_Diffuser();
    void Poignee_De_Main(const EvenementTransport& e, EnAttente& a);
    void Congedier(std::uint32_t Pair, const Protocole::Paquet& Reponse);
    bool Verifier(std::uint32_t Pair, const Protocole::Paquet& p);
    // The host: a player's chat line, passed on at the player's pace.
    void Chat_Retenir(std::uint32_t Pair, Protocole::Paquet p);
    // Passes on the lines held back whose turn has come (all of them with
    // Toutes).
    void Chats_Relayer(std::uint32_t Pair, Conduite& c, bool Toutes = false);
    // A client: sends the lines waiting whose turn has come.
    void Chats_Envoyer();
    // Sends the message now (Message_Envoyer holds a client's chat lines).
    void Envoyer_Maintenant(std::int32_t Noperso, const std::string& Texte, double X, double Y, double Z);
    // A fault of the player at Pair, counted in MessagesRefuses; false.
    bool Fautif(std::uint32_t Pair, const std::string& Raison);
    void Faute(std::uint32_t Pair, const std::string& Raison);
    void Exclure(std::uint32_t Pair, const std::string& Raison);
    enum class GenreDepart { Quitte, Retire, Perdu };
    void Depart(std::uint32_t Pair, GenreDepart Genre, const std::string& Raison = "");
    std::optional<std::uint32_t> Pair_Joueur(std::int32_t ID) const;
    void Surveiller_Connexions();
    void Surveiller_Tour();
    void Annoncer(std::string Texte);
    // The players' Parti and Fini as the list and the game say.
    void Etats_Joueurs();
    // Whether a player ID takes part in the game being played.
    bool Absent(std::int32_t ID) const;
    std::optional<std::size_t> Indice(std::int32_t ID) const;
    void Fermer_Transport();
    bool Attendre(const std::function<bool()>& fait, std::uint32_t ms);

    DossierJeu& dossier_;
    FabriqueTransport fabrique_;
    std::unique_ptr<TransportReseau> transport_;
    bool disponible_ = false;
    std::string avertissement_, raisonIndisponible_;
    void Noter_Raison_Indisponible(const std::optional<IntrusEcarte>& Lien, const std::vector<std::string>& Absentes);
    std::int32_t IDJoueur = 0;
    std::unique_ptr<EnPartie> partie_ = std::make_unique<EnPartie>();
    // The last game the host ended (0 before any).
    std::int32_t partieTermineeHote_ = 0;
    // When this machine last read the network.
    Horloge::time_point dernierPompage_ = Horloge::now();
    // This machine's own stops (gaps between two readings of over
    // ArretMinMs), oldest first: no peer's silence counts during them.
    static constexpr int ArretMinMs = 250;
    // Notes a stop when the last reading lies further back than ArretMinMs
    // beyond a wait of AttenteMs asked of the transport.
    void Noter_Arret(std::uint32_t AttenteMs);
    static constexpr std::size_t ArretsMax = 256;
    std::deque<std::pair<Horloge::time_point, Horloge::time_point>> arrets_;
    std::uint64_t nombreArrets_ = 0, arretsVus_ = 0;
    // A link back from a stop (its peer's, or this machine's): for
    // RetablissementMs the transport's measures of it are put back to
    // what they were before, as the acknowledgements of what waited
    // meanwhile come in. A peer silent for SilenceSuspecteMs is taken for
    // stopped (ENet's keep-alives come every half second).
    static constexpr int SilenceSuspecteMs = 1000;
    static constexpr int RetablissementMs = 2000;
    struct RetourLien {
        bool Muet = false;
        std::optional<Horloge::time_point> Depuis;
    };
    std::map<std::uint32_t, RetourLien> retours_;
    void Liens_Surveiller();
    // A peer's silence, this machine's stops left out.
    long long Silence(std::uint32_t Pair) const;
    std::vector<PartieTrouvee> parties_;

    // The host's list (what every machine shows), and on the host which
    // transport peer is which player.
    std::vector<Protocole::JoueurListe> liste_;
    std::map<std::uint32_t, std::int32_t> pairJoueur_;
    std::map<std::uint32_t, EnAttente> pairsEnAttente_;
    std::map<std::uint32_t, Conduite> conduite_;
    std::int32_t prochainID_ = IDHote + 1;
    // The host: each player's round trips (plus twice their jitter) of
    // the last FenetreAllersRetoursMs, by player ID, oldest first.
    static constexpr int FenetreAllersRetoursMs = 2000;
    std::map<std::int32_t, std::deque<std::pair<Horloge::time_point, double>>> allersRetours_;
    // A client's peer: the host.
    std::uint32_t pairHote_ = 0;
    std::optional<Protocole::Paquet> reponseHote_;
    bool hoteDeconnecte_ = false;
    // A client: why the host removed it, or why the connection was lost
    // ("" when nobody said).
    std::string renvoi_;
    PerteHote perte_ = PerteHote::Depart;

    std::deque<Recu> recus_;
    std::string dernierTexte_;
    // A client: its chat lines waiting for their turn, and their pace.
    struct LigneEnAttente {
        std::int32_t Noperso;
        std::string Texte;
    };
    std::deque<LigneEnAttente> chatsEnAttente_;
    Cadence cadenceChat_;
};
