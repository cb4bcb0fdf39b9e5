// Headless engines in one network game on 127.0.0.1: the turn takes the
// place of the timed tick, both worlds tick alike under the players'
// orders, the pause one player asks for stops both, a divergence ends the
// game with its reason for the player, and of three, one who leaves is
// named at once to the two others, who play on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

#include "display/ClsPerEcran.h"
#include "engine/InterfaceJoueur.h"
#include "network/ChoixReseau.h"
#include "network/ClsComReseau.h"
#include "network/PartieReseau.h"
#include "platform/enet/TransportENet.h"
#include "simulation/HachageEtat.h"
#include "simulation/ModCommandes.h"
#include "tests/engine/MoteurOutils.h"
#include "tests/network/Sessions.h"

namespace {

// Notes whether the engine offers the pause's menu to this player.
struct InterfaceMenu : InterfaceMoteur {
    std::optional<bool>* Menu;
    explicit InterfaceMenu(std::optional<bool>* m) : Menu(m) {}
    void Offrir_Menu_Pause(bool Valeur) override { *Menu = Valeur; }
};

struct DeuxMoteurs : ::testing::Test {
    MoteurSansEcran a, b;
    std::optional<bool> menuPause[2];
    std::unique_ptr<ClsComReseau> ra, rb;
    ChoixPartie choixHote;

    void SetUp() override {
        const std::uint16_t port = PortLibre();
        for (MoteurSansEcran* m : {&a, &b})
            m->d.Ecrire("Ini_Reseau.ini",
                        "[Reseau]\nServiceProvider=1\nNomSession=Duo\nNombreJoueurs=2\n"
                        "Adresse=127.0.0.1\nPort=" +
                            std::to_string(port) + "\n");
        ra = std::make_unique<ClsComReseau>(*a.dossier, FabriqueTransportENet());
        rb = std::make_unique<ClsComReseau>(*b.dossier, FabriqueTransportENet());
        rb->PendantAttente = [&] { ra->Pomper(0); };
        // The engines run on the tests' clock while the host measures the
        // real round trips: the delay is pinned, so that a loaded machine
        // does not make an order wait more of the tests' turns.
        for (ClsComReseau* r : {ra.get(), rb.get()}) r->Limites.DelaiMin = r->Limites.DelaiMax = 2;
        ASSERT_TRUE(ra->Session_Creer());
        rb->Rafraichir_Parties();
        ASSERT_TRUE(rb->Session_Rejoindre(0)) << rb->DerniereErreur;
        for (int k = 0; k < 1000 && ra->NombreJoueursConnectes != 2; ++k) ra->Message_Lire(), rb->Message_Lire();
        ASSERT_EQ(ra->NombreJoueursConnectes, 2);
        int i = 0;
        for (auto [m, r] : {std::pair{&a, ra.get()}, std::pair{&b, rb.get()}}) {
            m->Main->Definir_Session(r);
            ChoixPartie c = MoteurSansEcran::Choix(1, 2, 3);
            c.Reseau = true;
            c.NumeroJoueurReseau = i++;
            c.NombreJoueursReseau = 2;
            if (i == 1) choixHote = c;
            m->M->CreerInterface = [this, i](std::int16_t, std::int16_t) {
                return std::make_unique<InterfaceMenu>(&menuPause[i - 1]);
            };
            ASSERT_TRUE(m->M->Demarrer(c, nullptr, 800, 600));
            ASSERT_TRUE(m->M->Reseau);
        }
    }

    // One pass on each, their clocks a fiftieth of a second on.
    void Passes(int n, const std::function<void(int)>& avant = {}) {
        for (int k = 0; k < n; ++k) {
            if (avant) avant(k);
            for (MoteurSansEcran* m : {&a, &b}) {
                m->horloge.Temps += 0.02;
                m->M->Passe();
            }
        }
    }
    // The lines of the feed of machine m's player that tell a refusal.
    struct InterfaceFil : InterfaceMoteur {
        std::vector<std::string> Fil;
        void Ajouter_Message(const std::string& Texte) override {
            if (Texte.rfind("Ordre refusé", 0) == 0) Fil.push_back(Texte);
        }
    };
    InterfaceFil& Fil(MoteurSansEcran& m) {
        auto i = std::make_unique<InterfaceFil>();
        InterfaceFil& r = *i;
        m.M->Joueurs[0].Interface = std::move(i);
        return r;
    }
    // Until both have played the same turns and wait for none.
    void Aligner() {
        for (int k = 0;
             k < 2000 && (a.M->CompteurTours != b.M->CompteurTours || a.M->Reseau->EnCours() || b.M->Reseau->EnCours());
             ++k)
            Passes(1);
    }
};

}  // namespace

TEST_F(DeuxMoteurs, BothWorldsTickAlikeUnderThePlayersOrders) {
    EXPECT_EQ(a.Main->NoPersoJoueur(), 0);
    EXPECT_EQ(b.Main->NoPersoJoueur(), 1);
    EXPECT_TRUE(ra->Reseau_EnJeu);
    Passes(600, [&](int k) {
        if (k % 25 == 0) ModCommandes::Commande(*a.Main, 0, ModCommandes::AllerA{200 + k, 300});
        if (k % 40 == 5) ModCommandes::Commande(*b.Main, 1, ModCommandes::AllerA{500, 100 + k / 2});
    });
    Aligner();
    EXPECT_GT(a.M->CompteurTours, 50);
    EXPECT_EQ(a.M->CompteurTours, b.M->CompteurTours);
    EXPECT_EQ(Hacher_Parties(*a.Main), Hacher_Parties(*b.Main));
    EXPECT_FALSE(a.Main->FinPartie);
    a.M->Terminer();
    EXPECT_FALSE(ra->Reseau_EnJeu);
}

// The client's player orders a house it can pay for; before the turn
// replays it, its goods are gone (on both machines alike): the order is
// refused at the replay, on both machines, and told only to the player who
// gave it, in its own feed.
TEST_F(DeuxMoteurs, ARefusedOrderIsToldToItsPlayerOnly) {
    InterfaceFil& filA = Fil(a);
    InterfaceFil& filB = Fil(b);
    Passes(20);
    Aligner();
    const ClsJeuParam& P = a.Main->Parametres;
    std::int16_t type = -1;
    for (std::int16_t t = 0; t < P.NombreTypeBatiments && type < 0; ++t)
        for (std::int32_t r = 0; r < P.NombreRessources; ++r)
            if (P.Batiment_Prix(t, r) > 0) type = t;
    ASSERT_GE(type, 0);
    auto Biens = [&](bool paye) {
        for (MoteurSansEcran* m : {&a, &b})
            for (std::int32_t r = 0; r < P.NombreRessources; ++r)
                m->Main->Persos[1].Definir_Ressources(r, paye ? P.Batiment_Prix(type, r) : 0);
    };
    Biens(true);
    const ModCommandes::Resultat envoi =
        ModCommandes::Commande(*b.Main, 1, ModCommandes::ConstruireMaison{600, 600, type});
    EXPECT_TRUE(envoi.Accepte());
    EXPECT_TRUE(envoi.Envoye);
    Biens(false);
    Passes(20);
    Aligner();
    EXPECT_FALSE(a.Main->Maisons[1].Visible());
    EXPECT_EQ(Hacher_Parties(*a.Main), Hacher_Parties(*b.Main));
    EXPECT_EQ(filB.Fil, std::vector<std::string>{"Ordre refusé : pas de quoi payer."});
    EXPECT_TRUE(filA.Fil.empty());
}

// Chat lines said during a game travel in the players' queues beside the
// orders: they reach the other's feed and are never replayed as orders, so
// nobody is told of a refusal for them.
TEST_F(DeuxMoteurs, ChatLinesDuringAGameAreNoRefusedOrders) {
    InterfaceFil& filA = Fil(a);
    InterfaceFil& filB = Fil(b);
    Passes(10);
    rb->Message_Envoyer(rb->Joueur_Local, "<Client> un");
    ra->Message_Envoyer(ra->Joueur_Local, "<Hote> deux");
    ModCommandes::Commande(*b.Main, 1, ModCommandes::AllerA{300, 300});
    Passes(20);
    Aligner();
    EXPECT_EQ(b.Main->Persos[1].DestinationX, 300);
    EXPECT_EQ(Hacher_Parties(*a.Main), Hacher_Parties(*b.Main));
    EXPECT_EQ(filA.Fil, std::vector<std::string>{});
    EXPECT_EQ(filB.Fil, std::vector<std::string>{});
}

TEST_F(DeuxMoteurs, AClientBuildsTheHostsWorldFromItsChoices) {
    Passes(5);
    ASSERT_FALSE(rb->ChoixHote.empty());
    std::string erreur;
    auto choix = ChoixReseau::Lire(rb->ChoixHote, &erreur);
    ASSERT_TRUE(choix) << erreur;
    EXPECT_EQ(choix->NombreJoueursReseau, 2);
    choix->NumeroJoueurReseau = rb->Joueur_Local;
    // The world the client builds from what it received, and the one the
    // host built from its own choices.
    ModMain client(*b.dossier), hote(*a.dossier);
    client.Charger_Parametres();
    hote.Charger_Parametres();
    client.Creer_Partie(*choix);
    hote.Creer_Partie(choixHote);
    EXPECT_EQ(client.NoPersoJoueur(), 1);
    EXPECT_EQ(hote.NoPersoJoueur(), 0);
    EXPECT_EQ(Hacher_Parties(client), Hacher_Parties(hote));
}

TEST_F(DeuxMoteurs, OnePlayersPauseStopsBoth) {
    Passes(50);
    b.Jeu->Pause = true;
    // The pause acts the host's delay of turns later, a delay chosen from
    // round trips of the real clock (longer on a loaded machine) counted
    // in turns of the test's clock: until it has.
    for (int k = 0; k < 2000 && !a.Jeu->Pause; ++k) Passes(1);
    Aligner();
    EXPECT_TRUE(a.Jeu->Pause);
    EXPECT_TRUE(b.Jeu->Pause);
    const std::int32_t tours = a.M->CompteurTours;
    Passes(100);
    EXPECT_EQ(a.M->CompteurTours, tours);
    EXPECT_EQ(b.M->CompteurTours, tours);
    a.Jeu->Pause = false;
    for (int k = 0; k < 2000 && b.Jeu->Pause; ++k) Passes(1);
    Passes(20);
    Aligner();
    EXPECT_FALSE(b.Jeu->Pause);
    EXPECT_GT(b.M->CompteurTours, tours);
    EXPECT_EQ(Hacher_Parties(*a.Main), Hacher_Parties(*b.Main));
}

TEST_F(DeuxMoteurs, ThePauseMenuIsOnTheMachineWhosePlayerPausedOnly) {
    // Each machine's real interface, its pause key wired as the window's.
    ClsPerEcran ecranA(*a.dossier), ecranB(*b.dossier);
    auto interface = [](MoteurSansEcran& m, ClsPerEcran& e) -> ClsInterface& {
        auto i = std::make_unique<InterfaceJoueur>(*m.Main, e, nullptr, 0, 1);
        i->Interface.Moteur.Basculer_Pause = [&m] { m.Jeu->Pause = !m.Jeu->Pause; };
        ClsInterface& r = i->Interface;
        m.M->Joueurs[0].Interface = std::move(i);
        return r;
    };
    ClsInterface& hote = interface(a, ecranA);
    ClsInterface& client = interface(b, ecranB);
    ASSERT_GT(client.BoutonsInfos().size(), 6u);
    ASSERT_FALSE(client.BoutonsMenu().empty()) << "the layout shows the pause's menu";
    Passes(50);
    // The client's player presses P: its menu at once, as it asked.
    client.Actionner_Boutons_Infos(6);
    EXPECT_TRUE(client.Menu_Visible());
    for (int k = 0; k < 2000 && !a.Jeu->Pause; ++k) Passes(1);
    Aligner();
    ASSERT_TRUE(a.Jeu->Pause);
    EXPECT_TRUE(b.Jeu->Pause);
    EXPECT_TRUE(client.Menu_Visible()) << "the pause replayed is still the client's own";
    // The host sees whose pause it is, and may lift it, without a menu
    // whose stray click would end everyone's game.
    EXPECT_TRUE(hote.BoutonsInfos()[6].Actif);
    EXPECT_FALSE(hote.Menu_Visible());
    EXPECT_EQ(a.M->Avis_Reseau(), "Partie en pause (« " + ra->Joueurs[1].Nom + " »)");
    // The client's "Quitter" (or Escape) ends its game: it leaves, and the
    // host plays on, out of the pause of a player who is gone.
    const std::int32_t tours = a.M->CompteurTours;
    b.Main->FinPartie = true;
    b.M->Terminer();
    // The client's machine stays in the session: what it sent goes out.
    auto passe = [&] {
        rb->Pomper(0);
        a.horloge.Temps += 0.02;
        a.M->Passe();
    };
    for (int k = 0; k < 2000 && a.Jeu->Pause; ++k) passe();
    for (int k = 0; k < 40; ++k) passe();
    EXPECT_FALSE(a.Jeu->Pause);
    EXPECT_FALSE(a.Main->FinPartie);
    EXPECT_GT(a.M->CompteurTours, tours);
    EXPECT_FALSE(hote.BoutonsInfos()[6].Actif);
    // The host's own pause is its own again, with its menu.
    hote.Actionner_Boutons_Infos(6);
    EXPECT_TRUE(hote.Menu_Visible());
}

// A client whose machine stops dead in its own pause: the host removes it
// once silent, and plays on out of that pause, told in its feed.
TEST_F(DeuxMoteurs, AClientKilledInItsPauseLeavesNoPauseBehind) {
    struct Fil : InterfaceMoteur {
        std::vector<std::string> Lignes;
        void Ajouter_Message(const std::string& Texte) override { Lignes.push_back(Texte); }
    };
    auto f = std::make_unique<Fil>();
    Fil& fil = *f;
    a.M->Joueurs[0].Interface = std::move(f);
    ra->Limites.SilenceMaxMs = 1000;
    Passes(50);
    b.Jeu->Pause = true;
    for (int k = 0; k < 2000 && !a.Jeu->Pause; ++k) Passes(1);
    Aligner();
    ASSERT_TRUE(a.Jeu->Pause);
    const std::int32_t tours = a.M->CompteurTours;
    // From now on the client's machine answers nothing.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (a.Jeu->Pause && std::chrono::steady_clock::now() < limite) {
        a.horloge.Temps += 0.02;
        a.M->Passe();
        ra->Pomper(5);
    }
    for (int k = 0; k < 40; ++k) {
        a.horloge.Temps += 0.02;
        a.M->Passe();
    }
    EXPECT_FALSE(a.Jeu->Pause);
    EXPECT_FALSE(a.Main->FinPartie);
    EXPECT_GT(a.M->CompteurTours, tours);
    EXPECT_EQ(a.M->Avis_Reseau(), "");
    const std::string dit =
        "La partie reprend : « " + ra->Joueurs[1].Nom + " », qui l'avait mise en pause, n'est plus là.";
    EXPECT_NE(std::find(fil.Lignes.begin(), fil.Lignes.end(), dit), fil.Lignes.end());
}

// The end-of-game page lists every player's character on every machine,
// hero or not, each machine's own among them.
TEST_F(DeuxMoteurs, EachMachinesStatisticsFollowEveryPlayersCharacter) {
    for (MoteurSansEcran* m : {&a, &b}) {
        const ClsJeuStastistiques& s = m->Main->Statistiques;
        ASSERT_EQ(s.NombrePersosSuivis, 2);
        for (std::int16_t i = 0; i < 2; ++i) {
            EXPECT_EQ(s.IndicesPersos[static_cast<std::size_t>(i)], i);
            EXPECT_EQ(s.Nom(i), m->Main->Persos[static_cast<std::size_t>(i)].Nom);
        }
    }
    EXPECT_EQ(a.Main->Statistiques.Nom(1), b.Main->Statistiques.Nom(1));
}

TEST_F(DeuxMoteurs, ADivergenceEndsTheGameWithItsReason) {
    Passes(30);
    Aligner();
    b.Main->Persos[0].Definir_Argent(b.Main->Persos[0].Definir_Argent() + 1000);
    Passes(400);
    EXPECT_TRUE(a.Main->FinPartie);
    EXPECT_TRUE(b.Main->FinPartie);
    // The reason waits among the session's notices for the setup window,
    // where no box can hide it.
    ASSERT_FALSE(ra->Annonces.empty());
    EXPECT_NE(ra->Annonces.back().find("personnages différents"), std::string::npos) << ra->Annonces.back();
    EXPECT_TRUE(a.Main->MessagesPartie.empty());
}

namespace {

// Every line of a machine's feed.
struct FilComplet : InterfaceMoteur {
    std::vector<std::string> Lignes;
    void Ajouter_Message(const std::string& Texte) override { Lignes.push_back(Texte); }
    bool Contient(const std::string& t) const { return std::find(Lignes.begin(), Lignes.end(), t) != Lignes.end(); }
};

}  // namespace

// Three engines in one game; the third's player leaves it with Escape
// while it runs. Both others read who left in their feed at once (not
// after the host's wait for a silent machine), and play on in step.
TEST(TroisMoteurs, APlayerLeavingByEscapeIsNamedInBothOtherFeedsAndTheyPlayOn) {
    std::array<MoteurSansEcran, 3> m;
    std::vector<std::unique_ptr<ClsComReseau>> r;
    std::array<FilComplet*, 3> fil{};
    const std::uint16_t port = PortLibre();
    for (std::size_t i = 0; i < 3; ++i) {
        m[i].d.Ecrire("Ini_Reseau.ini", "[Reseau]\nServiceProvider=1\nNomSession=Trio\nNombreJoueurs=3\nNomJoueur=J" +
                                            std::to_string(i) + "\nAdresse=127.0.0.1\nPort=" + std::to_string(port) +
                                            "\n");
        r.push_back(std::make_unique<ClsComReseau>(*m[i].dossier, FabriqueTransportENet()));
        r[i]->Limites.DelaiMin = r[i]->Limites.DelaiMax = 2;
        // A machine waiting for the host to answer a silence of the
        // others is never taken for a gone one.
        r[i]->Limites.TourMaxMs = r[i]->Limites.SilenceMaxMs = 600000;
    }
    auto pomper = [&](std::size_t sauf) {
        for (std::size_t k = 0; k < 3; ++k)
            if (k != sauf) r[k]->Pomper(0);
    };
    for (std::size_t i = 0; i < 3; ++i) r[i]->PendantAttente = [&pomper, i] { pomper(i); };
    ASSERT_TRUE(r[0]->Session_Creer());
    for (std::size_t i = 1; i < 3; ++i) {
        r[i]->Rafraichir_Parties();
        ASSERT_TRUE(r[i]->Session_Rejoindre(0)) << r[i]->DerniereErreur;
    }
    for (int k = 0; k < 5000 && (r[0]->NombreJoueursConnectes != 3 || r[1]->NombreJoueursConnectes != 3 ||
                                 r[2]->NombreJoueursConnectes != 3);
         ++k)
        for (auto& s : r) s->Message_Lire();
    ASSERT_EQ(r[2]->NombreJoueursConnectes, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        m[i].Main->Definir_Session(r[i].get());
        ChoixPartie c = MoteurSansEcran::Choix(1, 2, 3);
        c.Reseau = true;
        c.NumeroJoueurReseau = static_cast<std::int32_t>(i);
        c.NombreJoueursReseau = 3;
        FilComplet** f = &fil[i];
        m[i].M->CreerInterface = [f](std::int16_t, std::int16_t) {
            auto i = std::make_unique<FilComplet>();
            *f = i.get();
            return i;
        };
        ASSERT_TRUE(m[i].M->Demarrer(c, nullptr, 800, 600));
        ASSERT_TRUE(m[i].M->Reseau);
    }
    // One pass on each machine still in the game; the one that left stays
    // in the session and reads it, as its setup window does.
    bool parti = false;
    auto passes = [&](int n) {
        for (int k = 0; k < n; ++k)
            for (std::size_t i = 0; i < 3; ++i) {
                if (i == 2 && parti) {
                    r[2]->Pomper(0);
                    continue;
                }
                m[i].horloge.Temps += 0.02;
                m[i].M->Passe();
            }
    };
    passes(60);
    ASSERT_GT(m[0].M->CompteurTours, 5);
    // The third player presses Escape: its loop's pass ends the game, and
    // the engine's end runs as the window's does.
    m[2].peripheriques.Touche = 1;  // Échap
    passes(1);
    ASSERT_TRUE(m[2].Main->FinPartie);
    m[2].M->Terminer();
    parti = true;
    const std::string dit = "« J2 » a quitté la partie.";
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(fil[0]->Contient(dit) && fil[1]->Contient(dit)) && std::chrono::steady_clock::now() < limite) passes(1);
    EXPECT_TRUE(fil[0]->Contient(dit)) << ::testing::PrintToString(fil[0]->Lignes);
    EXPECT_TRUE(fil[1]->Contient(dit)) << ::testing::PrintToString(fil[1]->Lignes);
    // The two others play on together, nobody waiting for the one gone.
    const std::int32_t tours = m[0].M->CompteurTours;
    for (int k = 0; k < 4000 && (m[0].M->CompteurTours < tours + 40 || m[1].M->CompteurTours < tours + 40 ||
                                 m[0].M->CompteurTours != m[1].M->CompteurTours);
         ++k)
        passes(1);
    EXPECT_GE(m[1].M->CompteurTours, tours + 40);
    EXPECT_EQ(m[0].M->CompteurTours, m[1].M->CompteurTours);
    EXPECT_EQ(Hacher_Parties(*m[0].Main), Hacher_Parties(*m[1].Main));
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(m[i].Main->FinPartie) << i;
        EXPECT_EQ(m[i].M->Avis_Reseau(), "") << i;
    }
}
