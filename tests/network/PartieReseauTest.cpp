// Network games in lock-step, 2 to 4 machines in one process over ENet on
// 127.0.0.1, each with its own world built from the same choices: scripted
// orders for thousands of turns keep every machine's state fingerprints equal; a
// slow machine only slows the others; a machine that dies is reported and
// the others go on; a machine sending junk changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

#include "engine/ModMain.h"
#include "interface/ClsJeuMessages.h"
#include "network/PartieReseau.h"
#include "simulation/HachageEtat.h"
#include "simulation/ModCapacites.h"
#include "simulation/ModCommandes.h"
#include "tests/network/Sessions.h"
#include "tests/simulation/OrdresNombres.h"

namespace {

// A transport that lets the test write raw bytes to the host.
struct Espion : TransportReseau {
    std::unique_ptr<TransportReseau> vrai = FabriqueTransportENet()();
    std::uint32_t hote = 0;
    bool Ecouter(const std::string& a, std::uint16_t p, std::size_t n) override { return vrai->Ecouter(a, p, n); }
    bool Connecter(const std::string& a, std::uint16_t p, std::uint32_t& pair) override {
        const bool ok = vrai->Connecter(a, p, pair);
        hote = pair;
        return ok;
    }
    void Envoyer(std::uint32_t p, const std::vector<std::uint8_t>& d) override { vrai->Envoyer(p, d); }
    bool Recevoir(EvenementTransport& e, std::uint32_t ms) override { return vrai->Recevoir(e, ms); }
    void Deconnecter(std::uint32_t p) override { vrai->Deconnecter(p); }
    void Couper(std::uint32_t p) override { vrai->Couper(p); }
    void Limiter(std::uint32_t s, std::size_t t) override { vrai->Limiter(s, t); }
    void Fermer() override { vrai->Fermer(); }
    std::string Erreur() const override { return vrai->Erreur(); }
    void Injecter(const std::vector<std::uint8_t>& d) { vrai->Envoyer(hote, d); }
};

class Reseau : public ::testing::Test {
protected:
    // n machines, a session, and on each the same world with its own place.
    void Ouvrir(int n, FabriqueTransport fabrique = FabriqueTransportENet(), const LimitesReseau& limites = {}) {
        m = std::make_unique<Machines>(n, "1", true, fabrique);
        m->Limiter(limites);
        ASSERT_TRUE(m->Ouvrir());
        ChoixPartie c = ChoixPartieReseau(n);
        for (int i = 0; i < n; ++i) {
            mondes.push_back(std::make_unique<ModMain>(*m->jeux[static_cast<std::size_t>(i)]));
            ModMain& w = *mondes.back();
            w.Charger_Parametres();
            c.NumeroJoueurReseau = i;
            w.Creer_Partie(c);
            ASSERT_FALSE(w.FinPartie);
            ASSERT_GE(w.Persos.size(), static_cast<std::size_t>(n));
            w.Definir_Session(&(*m)[static_cast<std::size_t>(i)]);
            (*m)[static_cast<std::size_t>(i)].Reseau_EnJeu = true;
            (*m)[static_cast<std::size_t>(i)].Partie_Debut();
            parties.push_back(std::make_unique<PartieReseau>(w, *w.Session(), 10));
            EXPECT_EQ(w.NoPersoJoueur(), i);
        }
    }

    // Player p's orders of turn t, given through the order layer.
    void Ordres(std::size_t i, std::int32_t t) {
        ModMain& w = *mondes[i];
        const std::int32_t p = (*m)[i].Joueur_Local;
        if ((t + p) % 7 == 0)
            ModCommandes::Commande(
                w, p, ModCommandes::AllerA{100 + (t * 37 + p * 101) % 1000, 100 + (t * 53 + p * 71) % 1000});
        if (t % 50 == 25 + p)
            ModCommandes::Commande(
                w, p, ModCommandes::AllerRessource{(t / 50 + p) % static_cast<std::int32_t>(w.Ressources.size())});
        if (t % 200 == 100 + p)
            ModCommandes::Commande(w, p, ModCommandes::RentrerChateau{w.Persos[static_cast<std::size_t>(p)].Equipe});
        if (t % 333 == 3) ModCommandes::Commande(w, p, ModCommandes::ConstruireMaison{300 + 40 * p, 300, 0});
        // Every other kind of order in turn, with small numbers that now
        // name something and now nothing.
        if ((t + 3 * p) % 5 == 0) {
            const auto o = static_cast<ModCommandes::Ordre>((t / 5 + p) % ModCommandes::NombreOrdres);
            if (ModCommandes::Selection(o)) {
                // A selection of a small index, with the character or not.
                std::vector<std::int32_t> groupe{(t * 7 + p) % 11 - 1};
                if (t % 2) groupe.push_back(p);
                if (const auto ordre = Ordre_Nombres(o, {(t / 3) % 2, (t * 7 + p) % 11 - 1, 0}, groupe))
                    ModCommandes::Commande(w, p, *ordre);
            } else if (const auto ordre = Ordre_Nombres(o, {(t * 7 + p) % 11 - 1, (t / 3) % 2, 0})) {
                ModCommandes::Commande(w, p, *ordre);
            }
        }
    }

    bool Vivante(std::size_t i) const { return mondes[i] && m->reseaux[i] && parties[i]; }

    // The next game of the same session, as the engine starts it: the host
    // builds its world, opens the game, says "Com" and ends its first turn
    // before any client has read a word; each client starts once the
    // "Com" is read, its world built from the same choices.
    void Partie_Suivante() {
        const std::size_t n = mondes.size();
        parties.clear();
        ChoixPartie c = ChoixPartieReseau(static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            ModMain& w = *mondes[i];
            c.NumeroJoueurReseau = (*m)[i].Joueur_Local;
            w.Creer_Partie(c);
            ASSERT_FALSE(w.FinPartie);
            parties.push_back(nullptr);
        }
        ClsComReseau& h = (*m)[0];
        h.Reseau_EnJeu = true;
        h.Partie_Debut();
        h.Message_Envoyer(h.Joueur_Local, "Com");
        parties[0] = std::make_unique<PartieReseau>(*mondes[0], h, 10);
        Ordres(0, 0);
        parties[0]->Terminer_Tour();
        for (std::size_t i = 1; i < n; ++i) {
            ClsComReseau& r = (*m)[i];
            ASSERT_TRUE(m->Jusqua([&] { return r.CommencementDemande; })) << i;
            r.CommencementDemande = false;
            r.Reseau_EnJeu = true;
            EXPECT_EQ(r.Partie_Debut(), h.Partie_Numero());
            parties[i] = std::make_unique<PartieReseau>(*mondes[i], r, 10);
            ASSERT_EQ(r.TourCourant(), 0);
        }
    }

    // Machine i's player ends the game (from the host, everyone's).
    void Finir(std::size_t i) {
        (*m)[i].Partie_Fin(parties[i]->Numero(), true);
        (*m)[i].Reseau_EnJeu = false;
    }

    // Runs the turns; Lent: a machine that answers late.
    void Jouer(std::int32_t tours, int lent = -1, int tuee = -1, std::int32_t tourMort = -1,
               const std::function<void(std::int32_t)>& parTour = {}) {
        const std::size_t n = mondes.size();
        for (std::int32_t t = 0; t < tours; ++t) {
            if (t == tourMort && tuee >= 0) {
                // It stops answering without a word.
                morte = std::move(m->reseaux[static_cast<std::size_t>(tuee)]);
                mondes[static_cast<std::size_t>(tuee)].reset();
            }
            for (std::size_t i = 0; i < n; ++i) {
                if (!Vivante(i)) continue;
                ASSERT_EQ((*m)[i].TourCourant(), t);
                if (parties[i]->EnCours()) continue;  // its end was sent early
                if (static_cast<int>(i) == lent && t % 10 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
                Ordres(i, t);
                parties[i]->Terminer_Tour();
            }
            if (parTour) parTour(t);
            std::vector<bool> fait(n, false);
            const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            for (std::size_t restants = n, passage = 0; restants > 0; ++passage) {
                restants = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    if (!Vivante(i) || fait[i]) continue;
                    if (static_cast<int>(i) == lent && passage % 3 != 0) {
                        ++restants;
                        continue;
                    }
                    if (parties[i]->Tour_Pret()) {
                        ASSERT_TRUE(parties[i]->Tour_Suivant()) << parties[i]->Erreur;
                        fait[i] = true;
                    } else {
                        ++restants;
                    }
                }
                ASSERT_LT(std::chrono::steady_clock::now(), fin) << "tour " << t;
            }
        }
    }

    void ExpectEgales() {
        std::optional<std::array<std::uint64_t, 5>> ref;
        for (std::size_t i = 0; i < mondes.size(); ++i) {
            if (!Vivante(i)) continue;
            const auto e = Hacher_Parties(*mondes[i]);
            if (!ref) ref = e;
            else EXPECT_EQ(e, *ref) << "machine " << i;
        }
    }

    std::unique_ptr<Machines> m;
    std::vector<std::unique_ptr<ModMain>> mondes;
    std::vector<std::unique_ptr<PartieReseau>> parties;
    std::unique_ptr<ClsComReseau> morte;
};

}  // namespace

TEST_F(Reseau, FourMachinesStayInStepForTenThousandTurns) {
    Ouvrir(4);
    const auto depart = Hacher_Parties(*mondes[0]);
    Jouer(10000);
    ExpectEgales();
    EXPECT_NE(Hacher_Parties(*mondes[0]), depart);  // the orders did something
    EXPECT_EQ(parties[0]->TicksJoues, 10000);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ((*m)[i].MessagesRefuses, 0);
}

TEST_F(Reseau, TwoAndThreeMachinesWithOneLate) {
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        mondes.clear();
        parties.clear();
        Ouvrir(n);
        Jouer(600, n - 1);
        ExpectEgales();
    }
}

TEST_F(Reseau, TheOthersGoOnWhenAMachineDies) {
    // A silence of 2 s stands for the game's 15 s, and a turn's 30 s wait
    // for a late player is out of reach: every turn of the others is
    // played within the 10 s each turn is given, however loaded the
    // machine (a time for all 300 turns would measure the load instead).
    LimitesReseau l;
    l.SilenceMaxMs = 2000;
    l.TourMaxMs = 600000;
    Ouvrir(3, FabriqueTransportENet(), l);
    Jouer(300, -1, 2, 120);
    ExpectEgales();
    EXPECT_TRUE((*m)[0].Joueurs[2].Parti);
    EXPECT_TRUE((*m)[1].Joueurs[2].Parti);
}

// A player who holds the pause and is removed by the host (its machine
// killed, or its junk) takes its pause with it: every machine plays on
// from the same turn, and each player reads why in its feed.
TEST_F(Reseau, ThePauseOfARemovedPlayerIsLiftedInStepOnEveryMachine) {
    for (const bool tuee : {true, false}) {
        SCOPED_TRACE(tuee ? "killed" : "removed for junk");
        mondes.clear();
        parties.clear();
        morte.reset();
        m.reset();
        // A silence of 2 s stands for the game's 15 s; junk removes at
        // once; the delay is pinned so that the pause acts by turn 40.
        LimitesReseau l;
        l.SilenceMaxMs = 2000;
        l.TourMaxMs = 600000;
        l.FautesMax = 1;
        l.DelaiMin = l.DelaiMax = 2;
        Ouvrir(3, FabriqueTransportENet(), l);
        std::vector<std::int32_t> ticksAuRetrait(2, -1);
        // Bound once: from turn 60 the killed machine is out of m (its
        // slot empty) and lives on in morte.
        ClsComReseau& c = (*m)[2];
        Jouer(200, -1, -1, -1, [&](std::int32_t t) {
            if (t == 20) c.Message_Envoyer(c.Joueur_Local, PartieReseau::CodePause, 1);
            if (t != 60) return;
            for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(parties[i]->Pause) << i;
            for (std::size_t i = 0; i < 2; ++i) ticksAuRetrait[i] = parties[i]->TicksJoues;
            if (tuee) {
                // It stops answering without a word.
                morte = std::move(m->reseaux[2]);
            } else {
                // A message of no kind: the host removes it at once; its
                // machine still runs, out of the game.
                c.Message_Envoyer(c.Joueur_Local, "n'importe quoi");
            }
            mondes[2].reset();
        });
        ExpectEgales();
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE((*m)[i].Joueurs[2].Parti);
            EXPECT_FALSE(parties[i]->Pause);
            EXPECT_GT(parties[i]->TicksJoues, ticksAuRetrait[i]);
            const auto& fil = (*m)[i].AnnoncesJeu;
            EXPECT_NE(std::find(fil.begin(), fil.end(),
                                "La partie reprend : « J2 », qui l'avait mise en pause, n'est plus là."),
                      fil.end());
        }
        // In step: the same turn ended the pause on both.
        EXPECT_EQ(parties[0]->TicksJoues, parties[1]->TicksJoues);
    }
}

TEST_F(Reseau, ADivergenceIsNamedAtTheNextCheck) {
    Ouvrir(2);
    Jouer(15);
    // Machine 1's treasures change behind the game's back.
    mondes[1]->Tresors.Ajouter_Tresor(5, 5, mondes[1]->Parametres);
    // Turns 15 to 19 carry no check; turn 20's fingerprints go out as it
    // is played and are compared as they come, a turn or two later.
    std::vector<std::int32_t> arret(2, -1);
    for (std::int32_t t = 15; t < 30 && (arret[0] < 0 || arret[1] < 0); ++t) {
        for (std::size_t i = 0; i < 2; ++i)
            if (arret[i] < 0) parties[i]->Terminer_Tour();
        ASSERT_TRUE(m->Jusqua([&] {
            bool prets = true;
            for (std::size_t i = 0; i < 2; ++i) prets = (arret[i] >= 0 || parties[i]->Tour_Pret()) && prets;
            return prets;
        }));
        for (std::size_t i = 0; i < 2; ++i)
            if (arret[i] < 0 && !parties[i]->Tour_Suivant()) arret[i] = t;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GT(arret[i], 20) << i;
        EXPECT_LE(arret[i], 23) << i;
    }
    EXPECT_NE(parties[0]->Erreur.find("trésors différents chez « J1 », tour 20"), std::string::npos)
        << parties[0]->Erreur;
    EXPECT_NE(parties[1]->Erreur.find("trésors différents chez « J0 », tour 20"), std::string::npos)
        << parties[1]->Erreur;
}

TEST_F(Reseau, OrdersActAtTheTurnTheyNameWhateverTheDelayOfEachMachine) {
    // The host raises its delay at turn 100 and lowers it from turn 200
    // (its link got slower, then better), while the orders go on: every
    // machine applies each order in the turn it names.
    LimitesReseau l;
    l.BaisseDelaiMs = 0;
    Ouvrir(3, FabriqueTransportENet(), l);
    // Turns of a second: whatever the loopback's round trip on a loaded
    // machine, the link needs one turn.
    for (std::size_t i = 0; i < 3; ++i) (*m)[i].DureeTourMs = 1000;
    std::vector<std::int32_t> delais;
    Jouer(400, 1, -1, -1, [&](std::int32_t t) {
        ClsComReseau& h = (*m)[0];
        if (t == 100) h.Limites.DelaiMin = 6;
        if (t == 200) h.Limites.DelaiMin = 0;
        if (t % 50 == 0) delais.push_back((*m)[2].Delai());
    });
    ExpectEgales();
    EXPECT_EQ(parties[0]->TicksJoues, 400);
    // The clients followed the host: 1 on the loopback, 6, then down again.
    EXPECT_EQ(delais[1], 1);
    EXPECT_EQ(delais[3], 6);
    EXPECT_LT(delais.back(), 6);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ((*m)[i].MessagesRefuses, 0) << i;
}

TEST_F(Reseau, AnOrderActsDelayTurnsAfterItIsGivenOnEveryMachineTheSendersIncluded) {
    // Pinned: the round trips of a loaded machine would raise it.
    LimitesReseau l;
    l.DelaiMin = l.DelaiMax = 3;
    Ouvrir(2, FabriqueTransportENet(), l);
    Jouer(10);
    ASSERT_EQ((*m)[1].Delai(), 3);
    // Machine 1's player orders its character to walk during turn 10.
    ModCommandes::Commande(*mondes[1], 1, ModCommandes::AllerA{900, 900});
    std::vector<std::int32_t> tourAction(2, -1);
    for (std::int32_t t = 10; t < 16; ++t) {
        for (std::size_t i = 0; i < 2; ++i) parties[i]->Terminer_Tour();
        ASSERT_TRUE(m->Jusqua([&] { return parties[0]->Tour_Pret() && parties[1]->Tour_Pret(); }));
        for (std::size_t i = 0; i < 2; ++i) {
            ASSERT_TRUE(parties[i]->Tour_Suivant()) << parties[i]->Erreur;
            const ClsJeuPerso& c = mondes[i]->Persos[1];
            if (tourAction[i] < 0 && c.DestinationX == 900 && c.DestinationY == 900) tourAction[i] = t;
        }
    }
    EXPECT_EQ(tourAction[0], 13);
    EXPECT_EQ(tourAction[1], 13);
    ExpectEgales();
}

TEST_F(Reseau, JunkFromAPlayerChangesNothing) {
    // The reference: the same game without the junk, at the same delay
    // (the host would choose it from round trips that a loaded machine
    // makes differ from one game to the next, and orders given at the
    // same turn would act at another).
    LimitesReseau pas;
    pas.DelaiMin = pas.DelaiMax = 2;
    Ouvrir(3, FabriqueTransportENet(), pas);
    Jouer(200);
    const auto reference = Hacher_Parties(*mondes[0]);
    mondes.clear();
    parties.clear();
    m.reset();

    std::vector<Espion*> espions;
    // The host's count of faults is lifted, so that every kind of junk
    // goes through its checks instead of the sender being removed at the
    // fifth (the removal has its own tests).
    LimitesReseau l = pas;
    l.FautesMax = 1 << 30;
    Ouvrir(
        3,
        [&] {
            auto e = std::make_unique<Espion>();
            espions.push_back(e.get());
            return std::unique_ptr<TransportReseau>(std::move(e));
        },
        l);
    // Machine 2's transport is the last one it made (after its listing).
    Espion* junk = espions.back();
    std::mt19937 alea(5);
    auto message = [&](std::int32_t tour, std::int32_t noperso, const char* texte, double x = 0, double y = 0,
                       double z = 0) {
        Protocole::Paquet p;
        p.Type = Protocole::Genre::Message;
        p.ID = 1;  // claims to be the host
        p.Partie = 1;
        p.Tour = tour;
        p.Noperso = noperso;
        p.Texte = texte;
        p.X = x, p.Y = y, p.Z = z;
        return Protocole::Encoder(p);
    };
    Jouer(200, -1, -1, -1, [&](std::int32_t t) {
        if (t % 5 != 0) return;
        std::vector<std::vector<std::uint8_t>> envois;
        std::vector<std::uint8_t> bruit(alea() % 64);
        for (auto& o : bruit) o = static_cast<std::uint8_t>(alea());
        envois.push_back(bruit);
        auto tronque = message(t, 2, "PMV", 10, 10);
        tronque.resize(tronque.size() - 1 - alea() % 20);
        envois.push_back(tronque);
        envois.push_back(message(t, 0, "PMV", 500, 500));  // another player's character
        envois.push_back(message(t, 1, "PRC", 0));
        envois.push_back(message(t, 2, "PCR", 1e12));  // no such deposit
        envois.push_back(message(t, 2, "PCR", -5));
        envois.push_back(message(t, 2, "PRC", 9999));
        envois.push_back(message(t, 2, "PRM", -1));
        envois.push_back(message(t, 2, "PCM", 10, 10, 1e6));  // no such house type
        envois.push_back(message(t, 2, "PMV", 3e9, 0));       // beyond a 32-bit number
        envois.push_back(message(t, 2, "PVE", 1e6, 1));       // no such resource
        envois.push_back(message(t, 0, "PEM", 0, 0));         // another player's bag
        envois.push_back(message(t, 2, "PGX 0"));             // a character it does not lead
        envois.push_back(message(t, 2, "PGS 2,2"));           // named twice
        envois.push_back(message(t, 2, "PIA", 0, 0, 7));      // a number the order does not use
        envois.push_back(message(t, 0, "Prt"));               // ends another's turn
        envois.push_back(message(t, 77, "Hsh", 1, 1));
        envois.push_back(message(t + 1000, 2, "PMV", 10, 10));  // a turn nobody is in
        envois.push_back(message(t - 1, 2, "PMV", 10, 10));
        auto nan = message(t, 2, "PMV");
        for (int k = 0; k < 8; ++k) nan[nan.size() - 24 + k] = 0xFF;
        envois.push_back(nan);
        Protocole::Paquet bonjour;
        bonjour.Type = Protocole::Genre::Bonjour;
        envois.push_back(Protocole::Encoder(bonjour));
        for (const auto& e : envois) junk->Injecter(e);
    });
    ExpectEgales();
    EXPECT_EQ(Hacher_Parties(*mondes[0]), reference);
    // The host stops the junk: none of it reaches the other player.
    EXPECT_GT((*m)[0].MessagesRefuses, 100);
    EXPECT_EQ((*m)[1].MessagesRefuses, 0);
    EXPECT_EQ((*m)[0].NombreJoueursConnectes, 3);
    EXPECT_FALSE((*m)[0].Joueurs[2].Parti);
    EXPECT_EQ((*m)[1].Joueurs[0].Nom, "J0");
}

TEST_F(Reseau, GameAfterGameInOneSessionEachStartsInStepAndEveryEndIsTold) {
    Ouvrir(2);
    ClsComReseau& h = (*m)[0];
    ClsComReseau& c = (*m)[1];
    Jouer(30);
    // Game 1: the host's player ends it; the client's game stops at once
    // with the reason, and both stay in the session.
    Finir(0);
    parties[0].reset();
    // The turns the host had ended already may still be played (as many
    // as the delay, which the round trips of a loaded machine raise); the
    // one after its word stops.
    bool arretee = false;
    for (int k = 0; k < 2 * c.Delai() + 3 && !arretee; ++k) {
        parties[1]->Terminer_Tour();
        ASSERT_TRUE(m->Jusqua([&] { return parties[1]->Tour_Pret(); }, std::chrono::seconds(3)));
        arretee = !parties[1]->Tour_Suivant();
    }
    EXPECT_TRUE(arretee);
    EXPECT_TRUE(parties[1]->FinHote);
    EXPECT_EQ(parties[1]->Erreur, "L'hôte « J0 » a terminé la partie.");
    EXPECT_NE(std::find(c.Annonces.begin(), c.Annonces.end(), "L'hôte « J0 » a terminé la partie."), c.Annonces.end());
    Finir(1);
    EXPECT_TRUE(c.Reseau_Actif);
    EXPECT_FALSE(c.HotePerdu);

    // Games 2 and 3: the same players, nobody joins again, the host's first
    // turn is out before the client starts; 200 turns in step.
    for (int partie = 2; partie <= 3; ++partie) {
        SCOPED_TRACE(partie);
        c.Annonces.clear();
        h.Annonces.clear();
        Partie_Suivante();
        EXPECT_EQ(h.Partie_Numero(), partie);
        Jouer(200);
        ExpectEgales();
        EXPECT_EQ(parties[0]->TicksJoues, 200);
        if (partie == 2) {
            // The client's player ends game 2: the host is told at once,
            // not after a turn's timeout, and plays on without it.
            h.Limites.TourMaxMs = 600000;
            Finir(1);
            parties[1].reset();
            ASSERT_TRUE(m->Jusqua([&] { return h.Joueurs[1].Parti; }, std::chrono::seconds(3)));
            EXPECT_EQ(h.Annonces.back(), "« J1 » a quitté la partie.");
            for (std::int32_t t = 200; t < 220; ++t) {
                parties[0]->Terminer_Tour();
                ASSERT_TRUE(m->Jusqua([&] { return parties[0]->Tour_Pret(); }, std::chrono::seconds(3))) << t;
                ASSERT_TRUE(parties[0]->Tour_Suivant()) << parties[0]->Erreur;
            }
            Finir(0);
            // The client, back in its setup, hears of the end too.
            ASSERT_TRUE(m->Jusqua([&] { return !c.Annonces.empty(); }));
            EXPECT_EQ(c.Annonces.back(), "L'hôte « J0 » a terminé la partie.");
        }
    }
    // Nobody was taken for a fault; both are listed once, still there.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*m)[i].MessagesRefuses, 0) << i;
        ASSERT_EQ((*m)[i].Joueurs.size(), 2u);
        for (const auto& j : (*m)[i].Joueurs) EXPECT_FALSE(j.Parti) << i << " " << j.Nom;
    }
}

TEST(ApparencesReseau, ASummonedCreatureLooksAlikeWhateverEachMachineDrewForItself) {
    Machines m(2, "1", true);
    std::vector<std::unique_ptr<ModMain>> mondes;
    ChoixPartie c = ChoixPartieReseau(2);
    for (std::size_t i = 0; i < 2; ++i) {
        mondes.push_back(std::make_unique<ModMain>(*m.jeux[i]));
        mondes.back()->Charger_Parametres();
        c.NumeroJoueurReseau = static_cast<std::int32_t>(i);
        mondes.back()->Creer_Partie(c);
        ASSERT_FALSE(mondes.back()->FinPartie);
    }
    // Machine 0 alone shows tips, says its character's lines and hears its
    // acknowledgements; machine 1 draws nothing of its own.
    ModMain& a = *mondes[0];
    ClsJeuMessages conseils(a);
    for (int k = 0; k < 7; ++k) conseils.Afficher_Conseil();
    for (std::int16_t type = 0; type < 12; ++type) a.Commentaires.Message(type, a.Persos[0]);
    const ClsJeuParam& P = a.Parametres;
    ASSERT_GT(P.NombreRaces, 0);
    for (std::int16_t race = 0; race < P.NombreRaces; ++race) {
        std::vector<std::size_t> avant;
        for (auto& w : mondes) {
            avant.push_back(w->Persos.size());
            ModCapacites::Invoquer(*w, race, 2, 0, -1);
        }
        ASSERT_EQ(mondes[0]->Persos.size(), mondes[1]->Persos.size()) << race;
        for (std::size_t k = 0; k < mondes[0]->Persos.size(); ++k) {
            const ClsJeuPerso& x = mondes[0]->Persos[k];
            const ClsJeuPerso& y = mondes[1]->Persos[k];
            EXPECT_EQ(x.ApparenceBase, y.ApparenceBase) << race << " " << k;
            EXPECT_EQ(x.EtapeAnimation, y.EtapeAnimation) << race << " " << k;
            EXPECT_EQ(x.FichierApparence, y.FichierApparence) << race << " " << k;
        }
    }
    EXPECT_EQ(Hacher_Parties(*mondes[0]), Hacher_Parties(*mondes[1]));
}

// An evening where players come and go between games: after game 1 one
// client leaves the session and joins again; the other stops dead until
// the host removes it, reads why on its return (from the host, not from
// its own guess) and joins again. Games 2 and 3 start for all three, the
// host's first ends of turn reaching the newcomers before its choices and
// "Com", and play in step; nobody is taken for a fault.
TEST_F(Reseau, APlayerWhoJoinsAgainOrComesBackAfterItsRemovalPlaysTheNextGame) {
    // A silence of 2 s stands for the game's 15 s.
    LimitesReseau l;
    l.SilenceMaxMs = 2000;
    Ouvrir(3, FabriqueTransportENet(), l);
    ClsComReseau& h = (*m)[0];
    Jouer(30);
    for (std::size_t i = 0; i < 3; ++i) {
        (*m)[i].Partie_Fin(parties[i]->Numero(), !parties[i]->Terminee());
        (*m)[i].Reseau_EnJeu = false;
    }
    parties.clear();
    auto rejoindre = [&](std::size_t i) {
        ClsComReseau& r = (*m)[i];
        r.Rafraichir_Parties();
        ASSERT_EQ(r.NombreParties, 1) << r.DerniereErreur;
        ASSERT_TRUE(r.Session_Rejoindre(0)) << r.DerniereErreur;
    };
    // J2 leaves and joins again.
    (*m)[2].Session_Fermer();
    ASSERT_TRUE(m->Jusqua([&] { return h.NombreJoueursConnectes == 2; }));
    rejoindre(2);
    ASSERT_TRUE(m->Jusqua([&] { return h.NombreJoueursConnectes == 3 && (*m)[1].NombreJoueursConnectes == 3; }));
    // J1's machine stops dead: nothing of it runs until the host let it go.
    std::unique_ptr<ClsComReseau> arretee = std::move(m->reseaux[1]);
    const std::string retire =
        "« J1 » a été retiré de la session : la connexion a été perdue (plus de réponse depuis 2 s).";
    ASSERT_TRUE(m->Jusqua([&] { return std::find(h.Annonces.begin(), h.Annonces.end(), retire) != h.Annonces.end(); },
                          std::chrono::seconds(20)));
    m->reseaux[1] = std::move(arretee);
    ClsComReseau& j1 = (*m)[1];
    ASSERT_TRUE(m->Jusqua([&] { return j1.HotePerdu; }, std::chrono::seconds(20)));
    EXPECT_EQ(j1.DerniereErreur,
              "L'hôte vous a retiré de la session : la connexion a été perdue (plus de réponse depuis 2 s).");
    j1.Session_Fermer();
    rejoindre(1);
    ASSERT_TRUE(m->Jusqua([&] {
        for (std::size_t i = 0; i < 3; ++i)
            if ((*m)[i].NombreJoueursConnectes != 3) return false;
        return true;
    }));
    // The places follow the list: the host, J2, J1.
    EXPECT_EQ((*m)[2].Joueur_Local, 1);
    EXPECT_EQ(j1.Joueur_Local, 2);
    for (int partie = 2; partie <= 3; ++partie) {
        SCOPED_TRACE(partie);
        Partie_Suivante();
        ASSERT_FALSE(HasFatalFailure());
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ((*m)[i].Partie_Numero(), partie) << i;
        Jouer(100);
        ExpectEgales();
        EXPECT_EQ(parties[0]->TicksJoues, 100);
        for (std::size_t i = 0; i < 3; ++i) {
            (*m)[i].Partie_Fin(parties[i]->Numero(), !parties[i]->Terminee());
            (*m)[i].Reseau_EnJeu = false;
        }
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ((*m)[i].MessagesRefuses, 0) << i;
}
