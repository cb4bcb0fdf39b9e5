// The host tells every player which character each place of the session
// will drive: those already there when it changes, a newcomer as it joins,
// only when it changed; a client cannot tell it. An announcement damaged on
// the way is refused with a notice for the player, and the list says
// nothing rather than something wrong.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/MessageReseau.h"
#include "tests/network/Sessions.h"

namespace {

using G = PlacePrevue::Genre;

const std::vector<PlacePrevue> Premieres = {{G::Heros, "Hugo", 1}, {G::Villageois, "", 2}};
const std::vector<PlacePrevue> Secondes = {{G::Heros, "Hugo", 2}, {G::Heros, "Élise", 1}, {G::Aucun, "", 0}};

// ENet, with what arrives changed as the test says before the session
// reads it.
class Falsifie : public TransportReseau {
public:
    explicit Falsifie(std::function<void(std::vector<std::uint8_t>&)> f) : f_(std::move(f)) {}
    bool Ecouter(const std::string& a, std::uint16_t p, std::size_t n) override { return t_->Ecouter(a, p, n); }
    bool Connecter(const std::string& a, std::uint16_t p, std::uint32_t& pair) override {
        return t_->Connecter(a, p, pair);
    }
    void Envoyer(std::uint32_t p, const std::vector<std::uint8_t>& d) override { t_->Envoyer(p, d); }
    void Envoyer(std::uint32_t p, const std::vector<std::uint8_t>& d, Canal c) override { t_->Envoyer(p, d, c); }
    void Vider() override { t_->Vider(); }
    MesureLien Lien(std::uint32_t p) const override { return t_->Lien(p); }
    bool Recevoir(EvenementTransport& e, std::uint32_t ms) override {
        if (!t_->Recevoir(e, ms)) return false;
        if (e.Type == EvenementTransport::Genre::Reception) f_(e.Donnees);
        return true;
    }
    void Deconnecter(std::uint32_t p) override { t_->Deconnecter(p); }
    void Couper(std::uint32_t p) override { t_->Couper(p); }
    void Limiter(std::uint32_t s, std::size_t t) override { t_->Limiter(s, t); }
    void Fermer() override { t_->Fermer(); }
    std::string Erreur() const override { return t_->Erreur(); }

private:
    std::unique_ptr<TransportReseau> t_ = FabriqueTransportENet()();
    std::function<void(std::vector<std::uint8_t>&)> f_;
};

bool Joindre(Machines& m, std::size_t i) {
    m[i].Rafraichir_Parties();
    return m[i].NombreParties == 1 && m[i].Session_Rejoindre(0);
}

}  // namespace

TEST(PlacesReseau, LHoteLesDitATousEtAChaqueArrivant) {
    Machines m(3);
    ASSERT_TRUE(m[0].Session_Creer());
    EXPECT_TRUE(m[0].Places_Annoncer(Premieres));
    EXPECT_EQ(m[0].Places, Premieres);
    // Said once: the same places again send nothing.
    EXPECT_FALSE(m[0].Places_Annoncer(Premieres));
    // A newcomer reads them with the list.
    ASSERT_TRUE(Joindre(m, 1));
    ASSERT_TRUE(m.Jusqua([&] { return m[1].Places == Premieres; }));
    // A change reaches whoever is there.
    EXPECT_TRUE(m[0].Places_Annoncer(Secondes));
    ASSERT_TRUE(m.Jusqua([&] { return m[1].Places == Secondes; }));
    ASSERT_TRUE(Joindre(m, 2));
    ASSERT_TRUE(m.Jusqua([&] { return m[2].Places == Secondes && m[2].NombreJoueursConnectes == 3; }));
    // Only the host tells them.
    EXPECT_FALSE(m[1].Places_Annoncer(Premieres));
    EXPECT_EQ(m[1].Places, Secondes);
    EXPECT_EQ(m[0].MessagesRefuses + m[1].MessagesRefuses + m[2].MessagesRefuses, 0);
    // Out of the session, nothing is known of them.
    m[2].Session_Fermer();
    EXPECT_TRUE(m[2].Places.empty());
}

TEST(PlacesReseau, UneAnnonceAbimeeEstRefuseeEtDite) {
    // The first announcement the client reads has its first team changed
    // to -5 on the way (kind 0, count 1, character kind 5, name length 6,
    // "Hugo" 10, team 14).
    bool abimee = false;
    Machines m(2, "1", false, [&abimee]() -> std::unique_ptr<TransportReseau> {
        return std::make_unique<Falsifie>([&abimee](std::vector<std::uint8_t>& d) {
            if (abimee || d.size() < 18 || d[0] != static_cast<std::uint8_t>(Protocole::Genre::Places)) return;
            abimee = true;
            d[14] = 0xFB, d[15] = d[16] = d[17] = 0xFF;
        });
    });
    ASSERT_TRUE(m.Ouvrir());
    EXPECT_TRUE(m[0].Places_Annoncer(Premieres));
    ASSERT_TRUE(m.Jusqua([&] { return abimee && !m[1].Annonces.empty(); }));
    EXPECT_TRUE(m[1].Places.empty());
    EXPECT_EQ(m[1].Annonces.back(),
              "Personnages des places reçus de l'hôte refusés : équipe -5 impossible pour ce personnage.");
    EXPECT_EQ(m[1].MessagesRefuses, 1);
    EXPECT_TRUE(m[1].Reseau_Client);
    // The next announcement is read again.
    EXPECT_TRUE(m[0].Places_Annoncer(Secondes));
    ASSERT_TRUE(m.Jusqua([&] { return m[1].Places == Secondes; }));
}
