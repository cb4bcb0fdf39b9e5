// The end of a game and the heroes' files: a game that its setup stops
// (a side too full for its heroes) writes nothing into them, while a game
// that ran gives each hero back the options it started with.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "display/ClsPerEcran.h"
#include "engine/InterfaceJoueur.h"
#include "platform/ErreurFichier.h"
#include "tests/engine/MoteurOutils.h"

namespace {

const char* const DossierPersos = "Sauvegardes/Personnages/";

struct PartieDeHeros : MoteurSansEcran {
    std::unique_ptr<ClsPerEcran> ecran;
    int documents = 0;

    PartieDeHeros() {
        // Aldric's first item type is bound to shortcut 5.
        std::string aldric = d.Lire(std::string(DossierPersos) + "Aldric.per");
        aldric.insert(aldric.find('\n') + 1, "ToucheRaccourciObjet1=5\n");
        d.Ecrire(std::string(DossierPersos) + "Aldric.per", aldric);
        // Two more heroes of Aldric's side (a hero is named by its file).
        for (const char* nom : {"Bernard", "Clothaire"}) d.Ecrire(std::string(DossierPersos) + nom + ".per", aldric);
        Main->SavPerso.Charger_Parametres_SavPerso();
        ecran = std::make_unique<ClsPerEcran>(*dossier);
        M->CreerInterface = [this](std::int16_t joueur, std::int16_t nombre) -> std::unique_ptr<InterfaceMoteur> {
            return std::make_unique<InterfaceJoueur>(*Main, *ecran, nullptr, joueur, nombre);
        };
        M->Creer_Document_Stastistiques = [this] { ++documents; };
    }

    std::string Raccourci() const {
        const std::string texte = d.Lire(std::string(DossierPersos) + "Aldric.per");
        const auto i = texte.find("ToucheRaccourciObjet1=");
        return i == std::string::npos ? "" : texte.substr(i, texte.find_first_of("\r\n", i) - i);
    }
};

}  // namespace

TEST(FinDePartie, UnePartieArreteeAvantSonDebutNeSauveRienDesHeros) {
    PartieDeHeros p;
    ChoixPartie c = MoteurSansEcran::Choix(1, 2, 2);
    c.Heros = {"Aldric", "Bernard", "Clothaire"};
    c.NomJoueur = "Aldric";
    p.M->MoteurJeu(c, nullptr, 800, 600);
    ASSERT_TRUE(p.Main->FinPartie);
    ASSERT_FALSE(p.Main->MessagesPartie.empty()) << "the side was too full";
    EXPECT_EQ(p.Raccourci(), "ToucheRaccourciObjet1=5");
    EXPECT_EQ(p.documents, 0) << "no statistics for a game never played";
}

TEST(FinDePartie, UnePartieJoueeRendSesOptionsAuHeros) {
    PartieDeHeros p;
    ChoixPartie c = MoteurSansEcran::Choix(1, 2, 3);
    c.Heros = {"Aldric"};
    c.NomJoueur = "Aldric";
    ASSERT_TRUE(p.M->Demarrer(c, nullptr, 800, 600));
    // The player binds the key of shortcut 7 to the same item type.
    auto* joueur = dynamic_cast<InterfaceJoueur*>(p.M->Joueurs[0].Interface.get());
    ASSERT_NE(joueur, nullptr);
    EXPECT_EQ(joueur->Interface.Touches_Raccourci_Objets(0), 4);
    joueur->Interface.Touches_Raccourci_Objets(0, 6);
    p.Main->FinPartie = true;
    p.M->Terminer();
    EXPECT_EQ(p.Raccourci(), "ToucheRaccourciObjet1=7");
    EXPECT_EQ(p.documents, 1);
}

TEST(FinDePartie, LaPageDesStatistiquesSuitLaPartieJoueeEtSeulementElle) {
    MoteurSansEcran p;
    p.Main->SavPerso.Charger_Parametres_SavPerso();
    p.Main->Documents.Charger_Parametres_Documents();
    ASSERT_TRUE(p.Main->Documents.Definir_EnregistrerStastistiques());
    ChoixPartie c = MoteurSansEcran::Choix(1, 2, 3);
    c.Heros = {"Aldric"};
    c.NomJoueur = "Aldric";
    ASSERT_TRUE(p.M->Demarrer(c, nullptr, 800, 600));
    EXPECT_EQ(p.Main->Statistiques.NombrePersosSuivis, 1);
    p.Main->FinPartie = true;
    p.M->Terminer();
    EXPECT_NE(p.d.Lire("Documents/Statistiques.html").find("<td align=center>Aldric</td>"), std::string::npos);
    EXPECT_TRUE(p.Main->MessagesPartie.empty());

    // A page that cannot be written is told with the game's messages
    // (when the page is not shown at the end, which tells it then).
    ASSERT_TRUE(p.Main->Documents.Definir_AfficherStastistiquesEnQuittant(false));
    ASSERT_TRUE(p.M->Demarrer(c, nullptr, 800, 600));
    std::filesystem::remove_all(p.d.Chemin() / "Documents");
    p.d.Ecrire("Documents", "un fichier");
    p.Main->FinPartie = true;
    p.M->Terminer();
    ASSERT_EQ(p.Main->MessagesPartie.size(), 1u);
    EXPECT_NE(p.Main->MessagesPartie[0].find("Statistiques.html"), std::string::npos);

    // The next game's setup forgets the last game's heroes, even when it
    // stops before its statistics start.
    ChoixPartie absent = MoteurSansEcran::Choix();
    absent.Mode = ChoixPartie::ChargerMonde;
    absent.FichierMonde = "absent";
    EXPECT_FALSE(p.M->Demarrer(absent, nullptr, 800, 600));
    EXPECT_EQ(p.Main->Statistiques.NombrePersosSuivis, 0);
    EXPECT_TRUE(p.Main->Statistiques.IndicesPersos.empty());
    EXPECT_TRUE(p.Main->Statistiques.Instantanes.empty());
}

// An error out of one key's action never ends a game without its end: a
// file that a key could not read is told and the game goes on; any other
// error stops the game through its normal end, which writes the heroes.
TEST(FinDePartie, UneErreurDUneToucheNePerdPasLesHeros) {
    struct Cas {
        const char* nom;
        bool fichier;  // the key fails on a file
        bool continue_;
    };
    const Cas cas[] = {{"un fichier", true, true}, {"autre chose", false, false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        PartieDeHeros p;
        ChoixPartie c = MoteurSansEcran::Choix(1, 2, 3);
        c.Heros = {"Aldric"};
        c.NomJoueur = "Aldric";
        AttenteSimulee attente(p.horloge);
        p.M->Attente = &attente;
        int appels = 0;
        p.M->Presser_Touche = [&](std::int16_t, std::int16_t, bool, bool, bool, bool& fin) {
            ++appels;
            if (appels == 3) {
                auto* joueur = dynamic_cast<InterfaceJoueur*>(p.M->Joueurs[0].Interface.get());
                joueur->Interface.Touches_Raccourci_Objets(0, 6);
                if (k.fichier) throw ErreurFichier("Info_Conseils.txt", "Le fichier est introuvable ou illisible.");
                throw std::runtime_error("panne");
            }
            if (appels >= 10) fin = true;
        };
        p.M->MoteurJeu(c, nullptr, 800, 600);
        EXPECT_EQ(appels, k.continue_ ? 10 : 3);
        EXPECT_EQ(p.Raccourci(), "ToucheRaccourciObjet1=7");
        EXPECT_EQ(p.documents, 1);
        if (!k.continue_) {
            ASSERT_EQ(p.Main->MessagesPartie.size(), 1u);
            EXPECT_NE(p.Main->MessagesPartie[0].find("panne"), std::string::npos);
        }
    }
}
