// ENet under the session's transport, on 127.0.0.1: what it says of a
// peer's silence from the connection on.
#include <gtest/gtest.h>

#include <enet/enet.h>

#include <chrono>
#include <functional>
#include <memory>

#include "platform/enet/TransportENet.h"
#include "tests/network/PortLibre.h"

namespace {

// A host listening on 127.0.0.1 and a client connecting to it.
struct Paire {
    std::unique_ptr<TransportReseau> hote = FabriqueTransportENet()();
    std::unique_ptr<TransportReseau> client = FabriqueTransportENet()();
    std::uint32_t pairHote = 0;

    bool Ouvrir() {
        const std::uint16_t port = PortLibre();
        hote->Limiter(15000, 4096);
        client->Limiter(15000, 4096);
        return port != 0 && hote->Ecouter("127.0.0.1", port, 8) && client->Connecter("127.0.0.1", port, pairHote);
    }
    // Reads both sides (the host only with lui) until the client has an
    // event that fait accepts, or aussi holds, or the delay is over.
    bool Client_Jusqua(
        const std::function<bool(const EvenementTransport&)>& fait, bool lui,
        std::chrono::milliseconds delai = std::chrono::seconds(5),
        const std::function<bool()>& aussi = [] { return false; }) {
        const auto fin = std::chrono::steady_clock::now() + delai;
        EvenementTransport e;
        while (std::chrono::steady_clock::now() < fin) {
            if (lui) hote->Recevoir(e, 0);
            if ((client->Recevoir(e, 1) && fait(e)) || aussi()) return true;
        }
        return false;
    }
};

}  // namespace

// A client has its connection before the host has acknowledged anything of
// it, and keeps it so while the host reads nothing (a lost acknowledgement
// does the same until it is sent again): its silence counts from the
// connection, not from the start of ENet's clock. That clock reads the wall
// clock's milliseconds; set here to ten minutes, where half the days of a
// month put it, a client joining read the host silent for days and dropped
// it at once.
TEST(TransportENet, APeerThatHasAcknowledgedNothingYetIsSilentSinceTheConnectionOnly) {
    enet_time_set(10 * 60 * 1000);
    Paire t;
    ASSERT_TRUE(t.Ouvrir());
    const auto connexion = [&](const EvenementTransport& e) {
        return e.Pair == t.pairHote && e.Type == EvenementTransport::Genre::Connexion;
    };
    ASSERT_TRUE(t.Client_Jusqua(connexion, true));
    EXPECT_LT(t.client->Lien(t.pairHote).SilenceMs, 1000U);
    // The host reads nothing more: the silence grows from the connection.
    const auto debut = std::chrono::steady_clock::now();
    (void)t.Client_Jusqua([](const EvenementTransport&) { return false; }, false, std::chrono::milliseconds(1200));
    const auto ecoule =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count();
    const std::uint32_t silence = t.client->Lien(t.pairHote).SilenceMs;
    EXPECT_GE(silence + 50, static_cast<std::uint32_t>(ecoule) - 100) << ecoule;
    EXPECT_LT(silence, static_cast<std::uint32_t>(ecoule) + 1000) << ecoule;
    // Once the host answers, its acknowledgements stamp the peer again.
    EXPECT_TRUE(t.Client_Jusqua([&](const EvenementTransport&) { return false; }, true, std::chrono::seconds(5),
                                [&] { return t.client->Lien(t.pairHote).SilenceMs < 200; }));
}
