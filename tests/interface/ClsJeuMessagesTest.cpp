// The message feed: what it tells of the watched character, when lines
// leave, where they are drawn, and the tips.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

#include "characters/Echanges.h"
#include "platform/ErreurFichier.h"
#include "platform/Surface.h"
#include "platform/Texte.h"
#include "rules/LectureIni.h"
#include "tests/interface/MondeInterface.h"

namespace {

// Fixture giving each test a world and its message feed. Image runs one feed frame against the
// watched character, with the interface, into a 64 by 64 surface. Lignes copies the feed's current
// lines so a test can compare the whole list at once.
class Messages : public ::testing::Test {
protected:
    Messages() {
        // Horloge is the clock the feed reads for its removal deadlines; tests move it by hand
        // rather than waiting.
        M.W.M().Horloge = 100.0;
        // The first frame only takes the character's values.
        Image();
    }
    void Image() { F().Afficher_Messages(M.Pj(), M.Interface.get(), M.W.P(), Fond); }
    ClsJeuMessages& F() { return *M.Messages; }
    std::vector<std::string> Lignes() const {
        return {M.Messages->ListeMessages.begin(), M.Messages->ListeMessages.end()};
    }

    MondeInterface M;
    Surface Fond{64, 64};
};

// Unlike the fixture's feed, this one has seen no frame yet, so the 500 gold set beforehand
// becomes its starting value and not a gain; a null interface is accepted.
TEST_F(Messages, PremiereImageNeDitRien) {
    M.Pj().Definir_Argent(500.0);
    ClsJeuMessages neuf(M.W.M());
    neuf.Init(M.W.P());
    neuf.Afficher_Messages(M.Pj(), nullptr, M.W.P(), Fond);
    EXPECT_TRUE(neuf.ListeMessages.empty());
}

TEST_F(Messages, ArgentGagneEtPerdu) {
    M.Pj().Definir_Argent(10.7);
    Image();
    // The later drop from 10.2 to 3.0 is told as a whole 7, so fractions of a coin never appear in
    // the line.
    M.Pj().Definir_Argent(10.2);  // less than 1: never told
    Image();
    M.Pj().Definir_Argent(3.0);
    Image();
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"> Gain : 10 pièces d'or.", "> Perte : 7 pièces d'or."}));
}

// Worked case: from 5, 2.5 and 0 to 2, 4 and 1, the changes are minus 3, plus 1.5 and plus 1. Both
// gains share one line, shown as "1" and ", 1", and the loss gets the other line. Effacer drops
// what the baseline frame said.
TEST_F(Messages, RessourcesEnUneLigneParSens) {
    ClsJeuPerso& p = M.Pj();
    p.Definir_Ressources(0, 5.0);
    p.Definir_Ressources(1, 2.5);
    Image();
    F().Effacer();
    p.Definir_Ressources(0, 2.0);
    p.Definir_Ressources(1, 4.0);
    p.Definir_Ressources(2, 1.0);
    Image();
    const std::string n0 = M.W.P().Ressources_Nom(0), n1 = M.W.P().Ressources_Nom(1), n2 = M.W.P().Ressources_Nom(2);
    ASSERT_EQ(F().ListeMessages.size(), 2u);
    EXPECT_EQ(F().ListeMessages[0].rfind("> Gain : 1 ", 0), 0u) << F().ListeMessages[0];
    EXPECT_NE(F().ListeMessages[0].find(", 1 "), std::string::npos) << F().ListeMessages[0];
    EXPECT_EQ(F().ListeMessages[1].rfind("> Perte : 3 ", 0), 0u) << F().ListeMessages[1];
    EXPECT_EQ(F().ListeMessages[1].back(), '.');
}

// Money and goods moved between the character and its own house, from
// inside it, are told as put in or taken out, not as lost or gained; what
// else changed in the same frame keeps its own words.
TEST_F(Messages, DepotsEtRetraitsALaMaison) {
    const ClsJeuParam& P = M.W.P();
    std::int16_t type = -1;
    // Picks the first building type that produces a resource, so the stock cases have a resource
    // to move.
    for (std::int16_t t = 0; t < P.NombreTypeBatiments && type < 0; ++t)
        if (P.Batiment_RessourceFabrique(t) >= 0) type = t;
    ASSERT_GE(type, 0);
    ClsJeuPerso& p = M.Pj();
    ClsJeuBatiment& maison = M.W.Maison(M.Joueur, type, 300, 300);
    const std::int32_t r = P.Batiment_RessourceFabrique(type);
    const std::string nom = EnMinuscules(P.Ressources_Nom(r));
    p.DansMaison = true;
    p.Definir_Argent(200.0);
    p.Definir_Ressources(r, 10.0);
    Image();
    F().Effacer();
    struct Cas {
        const char* nom;
        std::function<void()> faire;
        std::vector<std::string> lignes;
    };
    // The cases run in order on one character and house, each with a cleared feed, so state
    // carries over: 200 gold becomes 17 after the deposit, 67 after the withdrawal, and so on.
    const std::vector<Cas> cas = {
        {"argent déposé",
         [&] { Echanges::Transfert_Argent_Deposer(maison, 183.0, p, false); },
         {"> Dépôt : 183 pièces d'or."}},
        {"argent repris",
         [&] { Echanges::Transfert_Argent_Prendre(maison, 50.0, p, false); },
         {"> Retrait : 50 pièces d'or."}},
        {"stock déposé",
         [&] { Echanges::Transfert_Stock_Deposer(maison, 5.0, p, P, false); },
         {"> Dépôt : 5 " + nom + "."}},
        {"stock repris",
         [&] { Echanges::Transfert_Stock_Prendre(maison, 3.0, p, P, false); },
         {"> Retrait : 3 " + nom + "."}},
        {"dépôt et dépense",
         [&] {
             // A deposit and an unrelated spending in the same frame must give two separate lines.
             Echanges::Transfert_Argent_Deposer(maison, 20.0, p, false);
             p.Definir_Argent(p.Definir_Argent() - 7.0);
         },
         {"> Dépôt : 20 pièces d'or.", "> Perte : 7 pièces d'or."}},
        {"dehors, une perte reste une perte",
         [&] {
             // Once outside, money that reaches the house still counts as lost.
             p.DansMaison = false;
             p.Definir_Argent(p.Definir_Argent() - 4.0);
             maison.Argent += 4.0;
         },
         {"> Perte : 4 pièces d'or."}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        F().Effacer();
        c.faire();
        Image();
        EXPECT_EQ(Lignes(), c.lignes);
    }
}

// Each transition of Vie across zero gives one line: to zero is death, back above zero is revival.
TEST_F(Messages, MortEtRetourALaVie) {
    M.Pj().Vie = 0.0;
    Image();
    M.Pj().Vie = 20.0;
    Image();
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"> Vous êtes mort.", "> Vous revenez à la vie !"}));
}

// From a count of 0, the steps to 1, to 3 and back to 0 give changes of +1, +2 and −3. The noun is
// singular only for a count of 1.
TEST_F(Messages, InvocationsAuSingulierEtAuPluriel) {
    M.Pj().NombreInvocations = 1;
    Image();
    M.Pj().NombreInvocations = 3;
    Image();
    M.Pj().NombreInvocations = 0;
    Image();
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"> Gain : 1 invocation.", "> Gain : 2 invocations.",
                                                  "> Perte : 3 invocations."}));
}

// Two potions added before one frame are summed into one plural line. The maximum life change is
// marked "*" instead of ">".
TEST_F(Messages, ObjetsEtExperience) {
    ClsJeuPerso& p = M.Pj();
    p.Objet_Ajouter_Inventaire(ObjetCombat::Potion, M.W.P(), M.W.M().Commentaires);
    p.Objet_Ajouter_Inventaire(ObjetCombat::Potion, M.W.P(), M.W.M().Commentaires);
    p.VieBase += 2;
    Image();
    ASSERT_EQ(F().ListeMessages.size(), 2u);
    EXPECT_EQ(F().ListeMessages[0], "> Gain : 2 " + EnMinuscules(M.W.P().Objet_NomPluriel(ObjetCombat::Potion)) + ".");
    EXPECT_EQ(F().ListeMessages[1], "* Gain : 2 point(s) de vie maximum.");
}

// Only the watched character is reported; a frame given another character stays silent although
// its money moved.
TEST_F(Messages, UnAutrePersonnageNeDitRien) {
    const std::int32_t autre = M.W.Perso(RaceCombat::Humain, 0, 10, 10);
    M.W.Pe(autre).Definir_Argent(900.0);
    F().Afficher_Messages(M.W.Pe(autre), nullptr, M.W.P(), Fond);
    EXPECT_TRUE(F().ListeMessages.empty());
}

// '#' is a line break. A message of three lines is followed by two empty entries, so the next
// message starts below all of them.
TEST_F(Messages, TexteDePlusieursLignesRepousseLesSuivants) {
    F().Ajouter_Message("un#deux#trois");
    F().Ajouter_Message("quatre");
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"un#deux#trois", "", "", "", "quatre"}));
}

// A message's own line breaks (an error's lines) are the feed's: each line
// drawn on its own, the next message below them all; a control character
// no glyph draws is a blank, never "?".
TEST_F(Messages, LesSautsDeLigneDUnMessageSontCeuxDuFil) {
    struct Cas {
        const char* texte;
        std::vector<std::string> lignes;
    };
    // Each line ending ("\n", "\r\n" or a lone "\r") becomes one '#'. Tab and control characters
    // become spaces.
    const Cas cas[] = {
        {"invalide.\nLe dossier", {"invalide.#Le dossier", "", "", "suite"}},
        {"un\r\ndeux\rtrois", {"un#deux#trois", "", "", "", "suite"}},
        {"a\tb\x01"
         "c",
         {"a b c", "suite"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        F().Effacer();
        F().Ajouter_Message(c.texte);
        F().Ajouter_Message("suite");
        EXPECT_EQ(Lignes(), c.lignes);
        // No laid-out line may keep a byte below 0x20.
        for (const LigneTexte& l : F().Disposition())
            for (const char ch : l.Texte) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << l.Texte;
    }
}

TEST_F(Messages, DisposeLesLignesDepuisLaPosition) {
    F().PositionX = 50;
    F().PositionY = 30;
    F().DecalageX = 2;
    F().DecalageY = 16;
    F().Couleur = 0xFFFFFF;
    F().ListeMessages = {"a", "&b", "c#$d"};
    // Traced: X grows by DecalageX per message and Y by DecalageY per drawn line. A leading '&'
    // gives red and '$' gives blue; both are stripped. After '#', "d" keeps its message's X of 54.
    const std::vector<LigneTexte> attendu{{50, 30, "a", 0xFFFFFF},
                                          {52, 46, "b", ClsIntMessage::Rouge},
                                          {54, 62, "c", 0xFFFFFF},
                                          {54, 78, "d", ClsIntMessage::Bleu}};
    EXPECT_EQ(F().Disposition(), attendu);
}

TEST_F(Messages, LeFilGardeAuPlusNombreMaxMessages) {
    ASSERT_EQ(F().NombreMaxMessages(), 8);
    // Eleven messages against a limit of eight: the three oldest go, so "ligne 3" is first.
    for (int k = 0; k < 11; ++k) F().Ajouter_Message("ligne " + std::to_string(k));
    Image();
    ASSERT_EQ(F().ListeMessages.size(), 8u);
    EXPECT_EQ(F().ListeMessages.front(), "ligne 3");
}

TEST_F(Messages, LaPlusAncienneLigneSEffaceSelonSaLongueur) {
    double& t = M.W.M().Horloge;
    F().Duree = 0.5;
    // An empty feed has no deadline.
    EXPECT_EQ(F().Prochain_Retrait(), std::numeric_limits<double>::infinity());
    const std::uint64_t c0 = F().Changements();
    // Duree is per character: 4 times 0.5 gives 2 seconds.
    F().Ajouter_Message("abcd");  // 4 characters: 2 seconds
    F().Ajouter_Message("é");     // one character, not two bytes
    // Changements counts both additions and removals.
    EXPECT_EQ(F().Changements(), c0 + 2);
    // The engine's deadline is the instant after which the line leaves.
    EXPECT_DOUBLE_EQ(F().Prochain_Retrait(), t + 2.0);
    t += 2.0;
    Image();
    // At exactly the deadline the line stays; only a later frame removes it.
    EXPECT_EQ(F().ListeMessages.size(), 2u) << "pas avant d'avoir dépassé la durée";
    EXPECT_EQ(F().Changements(), c0 + 2);
    t += 0.01;
    Image();
    ASSERT_EQ(F().ListeMessages.size(), 1u);
    EXPECT_EQ(F().Changements(), c0 + 3);
    // The next line's time runs from that removal.
    EXPECT_DOUBLE_EQ(F().Prochain_Retrait(), t + 0.5);
    t += 0.5;
    Image();
    EXPECT_EQ(F().ListeMessages.size(), 1u);
    t += 0.01;
    Image();
    EXPECT_TRUE(F().ListeMessages.empty());
}

TEST_F(Messages, DecalageDuSecondJoueur) {
    ClsJeuMessages second(M.W.M());
    const std::int16_t x = second.PositionX;
    // Init's second argument shifts the feed right from its default X.
    second.Init(M.W.P(), 512, 0);
    EXPECT_EQ(second.PositionX, x + 512);
}

// The second player's feed stops before the screen's end, the first
// player's before the second's half: a longer line goes on below, and every
// line the feed lays out stays in its player's half.
TEST_F(Messages, ChaqueFilResteDansSaMoitie) {
    for (std::int16_t joueur : {0, 1}) {
        SCOPED_TRACE(joueur);
        ClsJeuMessages f(M.W.M());
        // The fourth argument is the right limit: 504 for player 0 and 1016 for player 1.
        f.Init(M.W.P(), static_cast<std::int16_t>(joueur * 512), 0, (joueur + 1) * 512 - 8);
        f.Ajouter_Message("> Une ligne du fil de messages bien trop longue pour tenir dans la moitié de l'écran.");
        f.Ajouter_Message("> Gain : 3 pièces d'or.");
        // The long message wraps onto at least two drawn lines, and the short one adds a third.
        ASSERT_GE(f.Disposition().size(), 3u) << "the long line goes on below";
        for (const LigneTexte& l : f.Disposition()) {
            EXPECT_GE(l.X, joueur * 512);
            // Right edge computed from the character count times the fixed glyph width, not from
            // bytes.
            EXPECT_LE(l.X + static_cast<std::int32_t>(LongueurCaracteres(l.Texte)) * ClsIntMessage::Largeur_Caractere(),
                      (joueur + 1) * 512 - 8)
                << l.Texte;
        }
        EXPECT_EQ(f.ListeMessages.back(), "> Gain : 3 pièces d'or.");
    }
}

TEST_F(Messages, InterrupteursEcritsDansLeFichier) {
    // The switch outlives its feed: a feed built afterwards reads it back as off, while
    // AfficherVie keeps its default of on.
    F().Definir_AfficherArgent(false);
    ClsJeuMessages relu(M.W.M());
    EXPECT_FALSE(relu.Definir_AfficherArgent());
    EXPECT_TRUE(relu.Definir_AfficherVie());
    M.Pj().Definir_Argent(50.0);
    Image();
    EXPECT_TRUE(F().ListeMessages.empty());
}

// The file gives Afficher and Duree but writes AfficherVie as text, so construction must throw.
TEST(MessagesFichier, InterrupteurManquantRefuse) {
    DossierTemporaire d;
    d.Ecrire("Ini_Messages.ini", "[Messages]\nAfficher=1\nAfficherVie=peut-être\nDuree=0.1\n");
    DossierJeu dossier(d.Chemin());
    GenerateurLocal g(1);
    const double horloge = 0.0;
    try {
        ClsJeuMessages m(dossier, g, horloge);
        // Reached only if the constructor did not throw.
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.Fichier(), "Ini_Messages.ini");
        // AfficherVie is not a number, seven switches are missing, and so
        // are the numbers the file does not give.
        EXPECT_EQ(e.Details().size(), 11u);
    }
}

TEST(MessagesConseils, ConseilsLusEtTiresAuHasard) {
    DossierTemporaire d;
    d.CopierDonnees();
    // The file has CRLF endings, a '#' comment line and a blank line, none of which becomes a tip.
    // "suite" continues "- premier" after a '#' break. The first line "Astuce :" prefixes each tip
    // with a space.
    d.Ecrire("Info_Conseils.txt", "Astuce :\r\n# note\r\n\r\n- premier\r\nsuite\r\n- second\r\n");
    DossierJeu dossier(d.Chemin());
    GenerateurLocal g(7);
    const double horloge = 0.0;
    ClsJeuMessages m(dossier, g, horloge);
    std::set<std::string> vus;
    // Forty draws with seed 7 must land on both tips, and never on anything else.
    for (int k = 0; k < 40; ++k) {
        m.Effacer();
        m.Afficher_Conseil();
        ASSERT_FALSE(m.ListeMessages.empty());
        vus.insert(m.ListeMessages.front());
    }
    EXPECT_EQ(vus, (std::set<std::string>{"Astuce : - premier#suite", "Astuce : - second"}));

    // With tips switched off, a call adds nothing.
    m.Definir_AfficherConseil(false);
    m.Effacer();
    m.Afficher_Conseil();
    EXPECT_TRUE(m.ListeMessages.empty());
}

TEST(MessagesConseils, FichierSansConseilEtFichierAbsent) {
    DossierTemporaire d;
    d.CopierDonnees();
    d.Ecrire("Info_Conseils.txt", "Astuce :\n");
    DossierJeu dossier(d.Chemin());
    GenerateurLocal g(7);
    const double horloge = 0.0;
    ClsJeuMessages m(dossier, g, horloge);
    m.Afficher_Conseil();
    // A title with no tip still gives a message, with an empty body after the space.
    EXPECT_EQ(m.ListeMessages.front(), "Astuce : ");
    std::filesystem::remove(d.Chemin() / "Info_Conseils.txt");
    // Removing the file after construction makes the next call throw, so the file is looked up at
    // each call.
    EXPECT_THROW(m.Afficher_Conseil(), ErreurFichier);
}

TEST(MessagesConseils, LesConseilsDuJeuSontLisibles) {
    // Reads the shipped data folder, whose tips use the "Conseil :" title and "- " entries.
    DossierJeu dossier(DonneesSource());
    GenerateurLocal g(3);
    const double horloge = 0.0;
    ClsJeuMessages m(dossier, g, horloge);
    m.Afficher_Conseil();
    ASSERT_EQ(m.ListeMessages.size() >= 1, true);
    EXPECT_EQ(m.ListeMessages.front().rfind("Conseil : - ", 0), 0u) << m.ListeMessages.front();
}

}  // namespace

namespace {

TEST(MessagesExperience, CompetenceDeServiceNommeeParSonService) {
    MondeInterface M;
    M.W.M().Horloge = 1.0;
    Surface fond(8, 8);
    ClsJeuMessages& f = *M.Messages;
    f.Afficher_Messages(M.Pj(), nullptr, M.W.P(), fond);
    ASSERT_GE(M.Pj().Nombre_CompetencesServices(), 1);
    // Raising service competence 0 by one level must give exactly one line.
    M.Pj().Niveau_CompetenceServices(0, static_cast<std::int16_t>(M.Pj().Niveau_CompetenceServices(0) + 1));
    f.Afficher_Messages(M.Pj(), nullptr, M.W.P(), fond);
    ASSERT_EQ(f.ListeMessages.size(), 1u);
    // Row 0 of the services is "no service": competence 0 is service 1's.
    const std::string nom = EnMinuscules(M.W.P().Service_NomCompetence(1));
    ASSERT_FALSE(nom.empty());
    EXPECT_EQ(f.ListeMessages[0], "* Gain : 1 niveau(x) en " + nom + ".");
}

}  // namespace
