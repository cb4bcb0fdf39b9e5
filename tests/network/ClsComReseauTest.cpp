// Sessions over ENet on 127.0.0.1 with 2, 3 and 4 machines in one process:
// the host creates, the others list and join, every machine shows the same
// players in the same order, chat reaches everyone once, joins after the
// start are refused, and a machine that leaves is reported to the others.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "rules/ClsFicINI.h"
#include "tests/network/RelaisUDP.h"
#include "tests/network/Sessions.h"

namespace {

std::vector<std::int32_t> Ids(const ClsComReseau& r) {
    std::vector<std::int32_t> v;
    for (const auto& j : r.Joueurs) v.push_back(j.ID);
    return v;
}

}  // namespace

TEST(ClsComReseau, TwoThreeAndFourMachinesJoinAndChat) {
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        Machines m(n);
        int changements = 0;
        m[0].SurChangementJoueurs = [&] { ++changements; };
        ASSERT_TRUE(m.Ouvrir()) << m[n - 1].DerniereErreur;
        EXPECT_TRUE(m[0].Reseau_Serveur);
        EXPECT_GE(changements, n - 1);  // a system event for every join
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(m[i].Reseau_Client, i != 0);
            EXPECT_EQ(m[i].Joueur_Local, i);
            EXPECT_EQ(Ids(m[i]), Ids(m[0]));
            for (int k = 1; k <= n; ++k) EXPECT_EQ(m[i].Joueurs.at(k - 1).Nom, "J" + std::to_string(k - 1));
        }
        // Every machine says something; every other machine reads it once.
        std::vector<std::vector<std::string>> lus(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) m[i].Message_Envoyer(m[i].Joueur_Local, "<J" + std::to_string(i) + "> salut");
        ASSERT_TRUE(m.Jusqua([&] {
            for (int i = 0; i < n; ++i) {
                const std::string t = m[i].Message_Lire();
                if (!t.empty()) lus[static_cast<std::size_t>(i)].push_back(t);
            }
            for (int i = 0; i < n; ++i) {
                std::int32_t total = 0;
                for (std::size_t p = 0; p < m[i].Joueurs.size(); ++p) total += m[i].Messages_Joueur(p).NombreMessages;
                if (total != n) return false;
            }
            return true;
        }));
        for (int i = 0; i < n; ++i)
            for (int p = 0; p < n; ++p) {
                const ClsComMessages& q = m[i].Messages_Joueur(static_cast<std::size_t>(p));
                ASSERT_EQ(q.NombreMessages, 1);
                EXPECT_EQ(q.Categorie(0), "<J" + std::to_string(p) + "> salut");
                EXPECT_EQ(q.Noperso(0), p);
            }
    }
}

TEST(ClsComReseau, ListingAndJoiningTalkOnlyToTheAddressGiven) {
    Machines m(2);
    // Nobody hosts yet: the listing finds nothing and the join fails.
    m[1].Rafraichir_Parties();
    EXPECT_EQ(m[1].NombreParties, 0);
    EXPECT_FALSE(m[1].Session_Rejoindre(0));
    EXPECT_EQ(m[1].DerniereErreur, "Impossible d'établir la connexion\nAucune session n'est choisie dans la liste.");
    EXPECT_FALSE(m[1].Reseau_Actif);
    EXPECT_FALSE(m[1].Reseau_Client);
    ASSERT_TRUE(m[0].Session_Creer());
    m[1].Rafraichir_Parties();
    ASSERT_EQ(m[1].NombreParties, 1);
    EXPECT_EQ(m[1].Partie_Nom(1), "Essai");
    EXPECT_EQ(m[1].Partie_Nom(2), "");
    EXPECT_FALSE(m[1].Session_Rejoindre(1));  // no such entry
    EXPECT_FALSE(m[1].Session_Rejoindre(-1));
    ASSERT_TRUE(m[1].Session_Rejoindre(0));
    // A host name the player typed that is not an address is refused
    // without any look-up.
    Machines autre(2);
    autre[1].Adresse = "ailleurs.invalid";
    autre[1].Rafraichir_Parties();
    EXPECT_EQ(autre[1].NombreParties, 0);
    EXPECT_NE(autre[1].DerniereErreur.find("illisible"), std::string::npos);
}

TEST(ClsComReseau, ASecondPlayerOfTheSameNameIsRefusedWithTheReason) {
    Machines m(3);
    ASSERT_TRUE(m[0].Session_Creer());
    for (const char* nom : {"J0", "j0"}) {
        m[2].NomJoueur = nom;
        m[2].Rafraichir_Parties();
        EXPECT_FALSE(m[2].Session_Rejoindre(0)) << nom;
        EXPECT_EQ(m[2].DerniereErreur,
                  "Impossible d'établir la connexion\nLe pseudo « J0 » est déjà pris dans cette session : "
                  "choisissez-en un autre.")
            << nom;
    }
    // Another name is let in; the list names each player once.
    m[2].NomJoueur = "J2";
    m[2].Rafraichir_Parties();
    ASSERT_TRUE(m[2].Session_Rejoindre(0)) << m[2].DerniereErreur;
    ASSERT_TRUE(m.Jusqua([&] { return m[0].NombreJoueursConnectes == 2; }));
    EXPECT_EQ(Ids(m[0]), Ids(m[2]));
}

TEST(ClsComReseau, JoinsAfterTheStartAndBeyondTheCountAreRefused) {
    Machines m(3);
    m[0].NombreJoueurs = 2;
    ASSERT_TRUE(m[0].Session_Creer());
    m[1].Rafraichir_Parties();
    ASSERT_TRUE(m[1].Session_Rejoindre(0));
    m[2].Rafraichir_Parties();
    EXPECT_FALSE(m[2].Session_Rejoindre(0));
    EXPECT_EQ(m[2].DerniereErreur, "Impossible d'établir la connexion\nLa session est complète.");

    m[0].NombreJoueurs = 3;
    m[0].Reseau_EnJeu = true;
    m[0].Partie_Debut();
    m[0].Message_Envoyer(m[0].Joueur_Local, "Com");
    ASSERT_TRUE(m.Jusqua([&] { return m[1].CommencementDemande; }));
    EXPECT_FALSE(m[0].CommencementDemande);  // the host's own "Com" starts nothing
    m[2].Rafraichir_Parties();
    ASSERT_EQ(m[2].NombreParties, 1);
    EXPECT_TRUE(m[2].Parties()[0].EnJeu);
    EXPECT_FALSE(m[2].Session_Rejoindre(0));
    EXPECT_NE(m[2].DerniereErreur.find("La partie a déjà commencé."), std::string::npos);
    EXPECT_EQ(m[0].NombreJoueursConnectes, 2);
}

TEST(ClsComReseau, APlayerWhoLeavesIsMarkedAndReportedWithinTenSeconds) {
    struct Cas {
        const char* nom;
        bool proprement;  // closes its session, or just stops answering
    };
    for (const Cas c : {Cas{"fermée", true}, Cas{"tuée", false}}) {
        SCOPED_TRACE(c.nom);
        Machines m(3);
        // A silence of 2 s stands for the game's 15 s, so that the test
        // stays short.
        LimitesReseau l;
        l.SilenceMaxMs = 2000;
        m.Limiter(l);
        ASSERT_TRUE(m.Ouvrir());
        for (int i = 0; i < 3; ++i) m[i].Reseau_EnJeu = true;
        const auto debut = std::chrono::steady_clock::now();
        std::unique_ptr<ClsComReseau> muette;
        if (c.proprement) {
            m[2].Session_Fermer();
        } else {
            // The machine vanishes without a word: its object is never
            // read again, its socket stays open but silent.
            muette = std::move(m.reseaux[2]);
        }
        ASSERT_TRUE(m.Jusqua([&] { return m[0].Joueurs.size() == 3 && m[0].Joueurs[2].Parti && m[1].Joueurs[2].Parti; },
                             std::chrono::seconds(10)));
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
        // Its place is kept: indices of the others do not move.
        EXPECT_EQ(m[1].Joueur_Local, 1);
        EXPECT_FALSE(m[0].Joueurs[1].Parti);
        // Both say who left, and a machine gone silent was removed for it.
        const std::string dit = c.proprement ? "« J2 » a quitté la session."
                                             : "« J2 » a été retiré de la session : la connexion a été perdue (plus de "
                                               "réponse depuis 2 s).";
        for (int i = 0; i < 2; ++i)
            EXPECT_NE(std::find(m[i].Annonces.begin(), m[i].Annonces.end(), dit), m[i].Annonces.end()) << i;
    }
}

// A player leaves and joins again, over and over, over a link that loses
// a quarter of its datagrams: whichever of them is lost, its goodbye reaches
// the host (which would otherwise keep its name and refuse it at its return
// until its silence removed it), and once joined it keeps its host (which
// the host's acknowledgement of the handshake, lost, made it drop at once:
// ENet's clock is set where the wall clock puts it on half the days, where
// the silence of a client not yet acknowledged read as days).
TEST(ClsComReseau, APlayerWhoComesAndGoesOverALossyLinkIsNeverRefusedNorDropped) {
    enet_time_set(10 * 60 * 1000);
    Machines m(2);
    LimitesReseau l;
    // Time for a join to get through the losses and resends.
    l.AttenteHoteMs = 15000;
    m.Limiter(l);
    ReglagesRelais r;
    r.PortHote = m[0].Port;
    r.DelaiMs = 2;
    r.Perte = 0.25;
    r.Graine = 7;
    RelaisUDP relais(r);
    m[1].Port = relais.Port();
    ASSERT_TRUE(m[0].Session_Creer());
    int joints = 0;
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        m[1].Rafraichir_Parties();
        if (m[1].NombreParties != 1) continue;
        if (!m[1].Session_Rejoindre(0)) {
            EXPECT_EQ(m[1].DerniereErreur.find("déjà pris"), std::string::npos) << m[1].DerniereErreur;
            continue;
        }
        ++joints;
        (void)m.Jusqua([] { return false; }, std::chrono::milliseconds(1000));
        EXPECT_FALSE(m[1].HotePerdu) << m[1].DerniereErreur;
        m[1].Session_Fermer();
        EXPECT_TRUE(m.Jusqua([&] { return m[0].NombreJoueursConnectes == 1; }, std::chrono::seconds(3)));
    }
    EXPECT_GE(joints, 6);
    // Each leave told, and each return after it.
    for (std::size_t i = 0; i < m[0].Annonces.size(); ++i)
        EXPECT_EQ(m[0].Annonces[i], i % 2 == 0 ? "« J1 » a quitté la session." : "« J1 » a rejoint la session.") << i;
}

TEST(ClsComReseau, AMachineThatStoppedLongerThanTheHostWaitsIsToldItWasRemoved) {
    Machines m(2);
    // A silence of 2 s stands for the game's 15 s.
    LimitesReseau l;
    l.SilenceMaxMs = 2000;
    m.Limiter(l);
    ASSERT_TRUE(m.Ouvrir());
    // The client's machine stops dead; the host lets it go.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (m[0].NombreJoueursConnectes != 1 && std::chrono::steady_clock::now() < fin) {
        m[0].Message_Lire();
        ::usleep(1000);
    }
    ASSERT_EQ(m[0].NombreJoueursConnectes, 1);
    EXPECT_EQ(m[0].Annonces.back(),
              "« J1 » a été retiré de la session : la connexion a été perdue (plus de réponse depuis 2 s).");
    // Back, it learns from the host that it was removed and why, not that
    // the host left.
    const auto fin2 = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!m[1].HotePerdu && std::chrono::steady_clock::now() < fin2) {
        m[0].Message_Lire();
        m[1].Message_Lire();
        ::usleep(1000);
    }
    ASSERT_TRUE(m[1].HotePerdu);
    EXPECT_EQ(m[1].DerniereErreur,
              "L'hôte vous a retiré de la session : la connexion a été perdue (plus de réponse depuis 2 s).");
}

// The host's own stops (a world being built, a loaded machine) are no
// silence of its peers: a player who keeps answering is never removed for
// them, and one that stopped is removed once its silence outside them
// reaches the limit, however often the host stops meanwhile, then reads
// why on its return.
TEST(ClsComReseau, TheHostsOwnStallIsNoPeersSilence) {
    Machines m(3);
    // A silence of 2 s stands for the game's 15 s; the others wait for
    // the host far longer than its stops last.
    LimitesReseau l;
    l.SilenceMaxMs = 2000;
    m.Limiter(l);
    for (std::size_t i = 1; i < 3; ++i) m[i].Limites.SilenceMaxMs = 20000;
    ASSERT_TRUE(m.Ouvrir());
    ClsComReseau& h = m[0];
    std::unique_ptr<ClsComReseau> arretee = std::move(m.reseaux[2]);
    auto lire = [&](bool hote, std::chrono::milliseconds duree) {
        const auto fin = std::chrono::steady_clock::now() + duree;
        while (std::chrono::steady_clock::now() < fin) {
            if (hote) h.Message_Lire();
            m[1].Message_Lire();
            ::usleep(200);
        }
    };
    const std::string retire =
        "« J2 » a été retiré de la session : la connexion a été perdue (plus de réponse depuis 2 s).";
    auto retiree = [&] { return std::find(h.Annonces.begin(), h.Annonces.end(), retire) != h.Annonces.end(); };
    // The host reads for 0.6 s, then stops for 0.9 s, and again: J2's
    // silence counted from the host's last stop never reaches 2 s.
    int cycles = 0;
    for (; cycles < 20 && !retiree(); ++cycles) {
        lire(true, std::chrono::milliseconds(600));
        if (!retiree()) lire(false, std::chrono::milliseconds(900));
    }
    ASSERT_TRUE(retiree());
    EXPECT_GE(cycles, 3);
    // J1 answered all along: still there, never said gone.
    EXPECT_EQ(h.NombreJoueursConnectes, 2);
    for (const std::string& a : h.Annonces) EXPECT_EQ(a.find("J1"), std::string::npos) << a;
    // J2, back, reads from the host that it was removed and why.
    m.reseaux[2] = std::move(arretee);
    ASSERT_TRUE(m.Jusqua([&] { return m[2].HotePerdu; }, std::chrono::seconds(20)));
    EXPECT_EQ(m[2].DerniereErreur,
              "L'hôte vous a retiré de la session : la connexion a été perdue (plus de réponse depuis 2 s).");
    EXPECT_FALSE(m[1].HotePerdu);
}

namespace {

// ENet on 127.0.0.1 whose machine stops dead, once, inside its next wait
// (where a game waiting for a turn spends its time): it comes back from
// that wait without having read what came meanwhile, as ENet does when its
// wait is interrupted.
class TransportArrete : public TransportReseau {
public:
    struct Commande {
        std::chrono::milliseconds Arret{0};
        TransportArrete* Dernier = nullptr;  // the one that connected last
    };
    explicit TransportArrete(std::shared_ptr<Commande> c) : c_(std::move(c)), vrai_(FabriqueTransportENet()()) {}
    ~TransportArrete() override {
        if (c_->Dernier == this) c_->Dernier = nullptr;
    }
    bool Ecouter(const std::string& a, std::uint16_t p, std::size_t n) override { return vrai_->Ecouter(a, p, n); }
    bool Connecter(const std::string& a, std::uint16_t p, std::uint32_t& pair) override {
        c_->Dernier = this;
        return vrai_->Connecter(a, p, pair);
    }
    void Envoyer(std::uint32_t p, const std::vector<std::uint8_t>& d) override { vrai_->Envoyer(p, d); }
    void Envoyer(std::uint32_t p, const std::vector<std::uint8_t>& d, Canal k) override { vrai_->Envoyer(p, d, k); }
    void Vider() override { vrai_->Vider(); }
    MesureLien Lien(std::uint32_t p) const override { return vrai_->Lien(p); }
    bool Recevoir(EvenementTransport& e, std::uint32_t AttenteMs) override {
        if (arme && AttenteMs > 0) {
            arme = false;
            std::this_thread::sleep_for(c_->Arret);
            return false;
        }
        return vrai_->Recevoir(e, AttenteMs);
    }
    void Deconnecter(std::uint32_t p) override { vrai_->Deconnecter(p); }
    void Couper(std::uint32_t p) override { vrai_->Couper(p); }
    void Limiter(std::uint32_t s, std::size_t t) override { vrai_->Limiter(s, t); }
    void Fermer() override { vrai_->Fermer(); }
    void Abandonner() override { vrai_->Abandonner(); }
    std::string Erreur() const override { return vrai_->Erreur(); }
    bool arme = false;

private:
    std::shared_ptr<Commande> c_;
    std::unique_ptr<TransportReseau> vrai_;
};

}  // namespace

// A client stopped while it waits in the transport, long enough for the
// host to remove it: back, it reads from the host that it was removed and
// why, not that the host went silent (the stop, inside its reading, is its
// own, and the host's acknowledgements were still unread).
TEST(ClsComReseau, AStopInsideTheTransportsWaitIsTheMachinesOwn) {
    auto commande = std::make_shared<TransportArrete::Commande>();
    Machines m(2, "1", false, [commande] { return std::make_unique<TransportArrete>(commande); });
    // A silence of 2 s stands for the game's 15 s.
    LimitesReseau l;
    l.SilenceMaxMs = 2000;
    m.Limiter(l);
    ASSERT_TRUE(m.Ouvrir());
    ASSERT_NE(commande->Dernier, nullptr);
    ClsComReseau& h = m[0];
    ClsComReseau& c = m[1];
    // The host goes on reading on its own while the client is stopped.
    std::atomic<bool> fin{false};
    std::thread hote([&] {
        while (!fin) h.Pomper(1);
    });
    commande->Arret = std::chrono::milliseconds(3500);
    commande->Dernier->arme = true;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!c.HotePerdu && std::chrono::steady_clock::now() < limite) c.Pomper(1);
    fin = true;
    hote.join();
    ASSERT_TRUE(c.HotePerdu);
    EXPECT_EQ(c.DerniereErreur,
              "L'hôte vous a retiré de la session : la connexion a été perdue (plus de réponse depuis 2 s).");
    const std::string retire =
        "« J1 » a été retiré de la session : la connexion a été perdue (plus de réponse depuis 2 s).";
    EXPECT_NE(std::find(h.Annonces.begin(), h.Annonces.end(), retire), h.Annonces.end());
}

TEST(ClsComReseau, ABadServiceProviderLeavesNetworkPlayOff) {
    for (const char* valeur : {"0", "2", "", "abc"}) {
        Machines m(1, valeur);
        EXPECT_FALSE(m[0].Disponible()) << valeur;
        EXPECT_FALSE(m[0].Session_Creer());
        EXPECT_NE(m[0].DerniereErreur.find("pas disponible"), std::string::npos);
        EXPECT_FALSE(m[0].Reseau_Actif);
    }
    Machines m(1);
    EXPECT_TRUE(m[0].Disponible());
    EXPECT_EQ(m[0].ServiceProvider_Nom(1), "TCP/IP (LAN)");
    // Choosing another provider is stored and used from the next start.
    m[0].Definir_ServiceProvider(3);
    EXPECT_TRUE(m[0].Disponible());
    ClsComReseau relu(*m.jeux[0], FabriqueTransportENet());
    EXPECT_FALSE(relu.Disponible());
    EXPECT_EQ(relu.ServiceProvider, 3);
}

// The signals travel as these texts between programs of every build: a
// code changed here would split the session.
TEST(ClsComReseau, EachTextIsReadAsItsKindOfMessage) {
    const struct {
        std::string texte;
        SorteMessage sorte;
    } cas[] = {
        {"", SorteMessage::Rien},
        {"\x01", SorteMessage::Rien},
        {"Com", SorteMessage::Commencement},
        {"Prt", SorteMessage::FinTour},
        {"Hsh", SorteMessage::Empreinte},
        {"Fin", SorteMessage::FinPartie},
        {"<Alice> Com", SorteMessage::Discussion},
        {"<", SorteMessage::Discussion},
        {"PAU", SorteMessage::Pause},
        {"PMV", SorteMessage::Ordre},
        {"PGS 2,3", SorteMessage::Ordre},
        // Neither a signal nor an order: never taken for one.
        {"com", SorteMessage::Inconnu},
        {"Prt ", SorteMessage::Inconnu},
        {"PMV 1", SorteMessage::Inconnu},
        {"ZZZ", SorteMessage::Inconnu},
        {"\x02", SorteMessage::Inconnu},
    };
    for (const auto& c : cas) EXPECT_EQ(Sorte_Message(c.texte), c.sorte) << c.texte;
}

// A message of a kind the program does not know is refused as such, and
// counted against its sender by the host: it is never replayed as an order
// nor passed on to the others.
TEST(ClsComReseau, AMessageOfAnUnknownKindIsRefusedAndCountedAgainstItsSender) {
    Machines m(3);
    ASSERT_TRUE(m.Ouvrir());
    for (std::size_t i = 0; i < 3; ++i) {
        m[i].Reseau_EnJeu = true;
        m[i].Partie_Debut();
    }
    // Turn 0 ended everywhere; J1 goes on to turn 1.
    ASSERT_TRUE(m.Jusqua([&] { return m[0].Tour_Fini() && m[1].Tour_Fini() && m[2].Tour_Fini(); }));
    const std::int32_t refuses1 = m[1].MessagesRefuses;
    // J2 sends it, then ends its next turn: J1, which plays that turn,
    // reads the end after whatever came before it.
    m[1].Tour_Debut();
    m[2].Message_Envoyer(m[2].Joueur_Local, "ZZZ", 1, 2, 3);
    m[2].Tour_Debut();
    ASSERT_TRUE(m.Jusqua([&] { return m[0].MessagesRefuses > 0 && m[1].Joueurs[2].Fini; }));
    // Refused on the sender's machine too, where it was handled as sent.
    EXPECT_GT(m[2].MessagesRefuses, 0);
    for (std::size_t i = 1; i < 3; ++i)
        for (std::size_t p = 0; p < 3; ++p) EXPECT_EQ(m[i].Messages_Joueur(p).NombreMessages, 0) << i << " " << p;
    // Nothing of it reached the third machine.
    EXPECT_EQ(m[1].MessagesRefuses, refuses1);
}
