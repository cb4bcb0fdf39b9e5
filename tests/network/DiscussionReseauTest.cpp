// Chat lines typed fast, as players type them, between real sessions over
// ENet on 127.0.0.1, the clients through relays that hold every datagram
// 50 ms each way with jitter and lose some: every line reaches every
// machine, each sender's in the order typed, and speed alone removes
// nobody. A sender whose lines cannot even wait is told which did not go.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "network/ClsComReseau.h"
#include "tests/network/RelaisUDP.h"
#include "tests/network/Sessions.h"

namespace {

using Horloge = std::chrono::steady_clock;

// The lines of sender `nom` in a machine's list, in its order.
std::vector<std::string> De(const std::vector<std::string>& liste, const std::string& nom) {
    std::vector<std::string> r;
    for (const auto& l : liste)
        if (l.rfind("<" + nom + "> ", 0) == 0) r.push_back(l);
    return r;
}

}  // namespace

TEST(DiscussionReseau, EveryLineTypedFastReachesEveryMachineInOrderAndRemovesNobody) {
    struct Cas {
        const char* nom;
        int lignes;
        int dureeMs;  // over which each client types them
    };
    for (const Cas k : {Cas{"20 lignes en 6 s", 20, 6000}, Cas{"50 lignes en 10 s", 50, 10000}}) {
        SCOPED_TRACE(k.nom);
        Machines m(3);
        std::vector<std::unique_ptr<RelaisUDP>> relais;
        for (std::size_t i = 1; i < 3; ++i) {
            ReglagesRelais r;
            r.PortHote = m[0].Port;
            r.DelaiMs = 50;
            r.Gigue = 0.1;
            r.Perte = 0.01;
            r.Graine = i;
            relais.push_back(std::make_unique<RelaisUDP>(r));
            m[i].Port = relais.back()->Port();
        }
        ASSERT_TRUE(m.Ouvrir());
        // What each machine's list shows: its own lines as typed, the
        // others' as read.
        std::vector<std::vector<std::string>> listes(3);
        auto lire = [&] {
            for (std::size_t i = 0; i < 3; ++i)
                for (; !m[i].LignesLues.empty(); m[i].LignesLues.pop_front())
                    listes[i].push_back(m[i].LignesLues.front());
        };
        // Both clients type their lines at the same pace, the one a little
        // after the other.
        const auto debut = Horloge::now();
        for (int n = 0; n < k.lignes; ++n) {
            const auto quand = debut + std::chrono::milliseconds(k.dureeMs * n / k.lignes);
            m.Jusqua([&] {
                lire();
                return Horloge::now() >= quand;
            });
            for (std::size_t i = 1; i < 3; ++i) {
                const std::string ligne = "<J" + std::to_string(i) + "> ligne " + std::to_string(n);
                m[i].Message_Envoyer(m[i].Joueur_Local, ligne);
                listes[i].push_back(ligne);
            }
        }
        const auto complet = static_cast<std::size_t>(2 * k.lignes);
        ASSERT_TRUE(m.Jusqua(
            [&] {
                lire();
                return listes[0].size() >= complet && listes[1].size() >= complet && listes[2].size() >= complet;
            },
            std::chrono::seconds(120)))
            << listes[0].size() << " " << listes[1].size() << " " << listes[2].size();
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(listes[i].size(), complet);
            for (const std::string nom : {"J1", "J2"}) {
                const auto siennes = De(listes[i], nom);
                ASSERT_EQ(siennes.size(), static_cast<std::size_t>(k.lignes)) << nom;
                for (int n = 0; n < k.lignes; ++n)
                    EXPECT_EQ(siennes[static_cast<std::size_t>(n)], "<" + nom + "> ligne " + std::to_string(n));
            }
            EXPECT_EQ(m[i].NombreJoueursConnectes, 3);
            for (const auto& j : m[i].Joueurs) EXPECT_FALSE(j.Parti) << j.Nom;
            EXPECT_TRUE(m[i].Annonces.empty()) << m[i].Annonces.front();
            EXPECT_FALSE(m[i].HotePerdu);
        }
        EXPECT_EQ(m[0].MessagesRefuses, 0);
    }
}

// A paste of more lines than may wait: those that wait go, in order; the
// sender is told, line by line, which did not.
TEST(DiscussionReseau, LinesBeyondTheSendersQueueAreNamedToTheSender) {
    Machines m(2);
    LimitesReseau l;
    l.RafaleChat = 1;
    l.IntervalleChatMs = 100;
    l.ChatEnAttenteMax = 4;
    m.Limiter(l);
    ASSERT_TRUE(m.Ouvrir());
    for (int n = 0; n < 7; ++n) m[1].Message_Envoyer(m[1].Joueur_Local, "<J1> ligne " + std::to_string(n));
    // One went at once, four wait, two could not.
    ASSERT_EQ(m[1].Annonces.size(), 2u);
    EXPECT_EQ(m[1].Annonces[0], "Non envoyé (déjà 4 lignes en attente) : « <J1> ligne 5 »");
    EXPECT_EQ(m[1].Annonces[1], "Non envoyé (déjà 4 lignes en attente) : « <J1> ligne 6 »");
    std::vector<std::string> lues;
    ASSERT_TRUE(m.Jusqua([&] {
        for (; !m[0].LignesLues.empty(); m[0].LignesLues.pop_front()) lues.push_back(m[0].LignesLues.front());
        return lues.size() >= 5;
    }));
    // The next line typed comes right after them: the two others never went.
    m[1].Message_Envoyer(m[1].Joueur_Local, "<J1> fin");
    ASSERT_TRUE(m.Jusqua([&] {
        for (; !m[0].LignesLues.empty(); m[0].LignesLues.pop_front()) lues.push_back(m[0].LignesLues.front());
        return lues.size() >= 6;
    }));
    ASSERT_EQ(lues.size(), 6u);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(lues[static_cast<std::size_t>(n)], "<J1> ligne " + std::to_string(n));
    EXPECT_EQ(lues[5], "<J1> fin");
    // Nobody was removed for it.
    EXPECT_EQ(m[0].NombreJoueursConnectes, 2);
    EXPECT_EQ(m[0].MessagesRefuses, 0);
}
