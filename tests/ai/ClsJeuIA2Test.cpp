// The AI script files (ClsJeuIA2): reading, writing back and rereading them,
// line ends, every fault of a bad file at once, and the script's steps.
#include <gtest/gtest.h>

#include "ai/ClsJeuIA2.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"
#include "tests/Outils.h"

namespace {

using Etapes = std::vector<EtapeIA>;
using G = GenreEtape;

// Rules of 3 eras, 5 resources, 4 building types and 6 item types: enough
// to check every table a step names.
struct ScriptIA : ::testing::Test {
    DossierTemporaire d;
    DossierJeu dossier{d.Chemin()};
    ClsJeuParam p{dossier};
    void SetUp() override {
        p.NombreEpoques = 3;
        p.NombreRessources = 5;
        p.NombreTypeBatiments = 4;
        p.NombreTypesObjets = 6;
    }

    ClsJeuIA2 Charger(const std::string& texte, const char* nom = "Essai.ia") {
        d.Ecrire(nom, texte);
        ClsJeuIA2 ia;
        ia.Charger_IA(d.Chemin(), nom, p, true, nom);
        return ia;
    }

    static Etapes Liste(const ClsJeuIA2& ia, int age) {
        Etapes r;
        for (int i = 0; i < ia.Definir_NombreEtapes(age); ++i)
            r.push_back({ia.Definir_Categorie(age, i), ia.Definir_Valeur(age, i), ia.Definir_Quantite(age, i)});
        return r;
    }
};

std::string Fixture(const char* nom) { return *LireFichier(Fixtures() / "ia_format" / nom); }

}  // namespace

TEST_F(ScriptIA, ScriptViergeDeTroisEpoques) {
    const std::string texte = ClsJeuIA2::Texte_IA_Vierge(p);
    EXPECT_EQ(DecouperLignes(texte).size(), 15u);
    EXPECT_EQ(texte,
              "#\r\n\r\n"
              "Age_1\r\n#\r\nTravailler\r\n\r\n"
              "Age_2\r\n#\r\nTravailler\r\n\r\n"
              "Age_3\r\n#\r\nTravailler\r\n\r\n"
              "#Fin\r\n");

    ClsJeuIA2 createur;
    ASSERT_TRUE(createur.Creer_IA_Vierge(d.Chemin(), "Vierge.ia", p));
    EXPECT_EQ(createur, ClsJeuIA2{});  // the writer does not change the object
    EXPECT_EQ(d.Lire("Vierge.ia"), texte);

    ClsJeuIA2 ia;
    ia.Charger_IA(d.Chemin(), "Vierge.ia", p, true);
    EXPECT_EQ(ia.NomFichier, "Vierge.ia");
    EXPECT_TRUE(ia.EstJoueur);
    EXPECT_EQ(ia.Description, "");
    ASSERT_EQ(ia.NombreEpoques(), 3);
    for (int age = 0; age < 3; ++age) {
        EXPECT_EQ(Liste(ia, age), (Etapes{{G::Travailler, 0, 0}})) << age;
        EXPECT_EQ(ia.Definir_Commentaire(age), "");
        EXPECT_FALSE(ia.Definir_BatimentDefini(age));
    }
}

TEST_F(ScriptIA, FichierCanoniqueRelu) {
    const std::string original = Fixture("Canonique.ia");
    const ClsJeuIA2 ia = Charger(original);
    EXPECT_EQ(ia.Description, "Essai complet : chaque sorte d'étape, accents compris");
    EXPECT_EQ(ia.Definir_Commentaire(0), "Première époque");
    EXPECT_EQ(ia.Definir_Commentaire(1), "");
    EXPECT_EQ(ia.Definir_Commentaire(2), "Dernière : à l'assaut");
    EXPECT_EQ(Liste(ia, 0), (Etapes{{G::Ressource, 2, 15}, {G::Batiment, 1, 0}, {G::Travailler, 0, 0}}));
    EXPECT_EQ(Liste(ia, 1), (Etapes{{G::Objet, 5, 2},
                                    {G::ChangerMode, 1, 0},
                                    {G::GagnerArgent, 3, 250},
                                    {G::Patrouiller, 0, 0},
                                    {G::ChangerMode, 0, 0}}));
    EXPECT_EQ(Liste(ia, 2), (Etapes{{G::Ressource, 0, 0}, {G::AttaquerEnnemi, 0, 0}, {G::AttaquerDonjon, 0, 0}}));
    EXPECT_TRUE(ia.Definir_BatimentDefini(0));
    EXPECT_FALSE(ia.Definir_BatimentDefini(1));  // earning money names a building, but builds none

    // Saved, the file is byte for byte what was read; read again, the same
    // script.
    ASSERT_TRUE(ia.Sauvegarder_IA(d.Chemin(), "Copie.ia", p));
    EXPECT_EQ(d.Lire("Copie.ia"), original);
    ClsJeuIA2 relu;
    relu.Charger_IA(d.Chemin(), "Copie.ia", p, true, "Copie.ia");
    relu.NomFichier = ia.NomFichier;
    EXPECT_EQ(relu, ia);
}

TEST_F(ScriptIA, FinsDeLigneUnixOuMac) {
    const std::string crlf = Fixture("Canonique.ia");
    std::string lf, cr;
    for (char c : crlf) {
        if (c != '\r') lf += c;
        cr += (c == '\n') ? std::string() : std::string(1, c);
    }
    const ClsJeuIA2 a = Charger(crlf, "a.ia"), b = Charger(lf, "a.ia"), c = Charger(cr, "a.ia");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(b.Texte_IA(p), crlf);
    // A byte-order mark is no part of the description.
    EXPECT_EQ(Charger("\xEF\xBB\xBF" + crlf, "a.ia"), a);
}

TEST_F(ScriptIA, ModeleEcritPuisRelu) {
    ClsJeuIA2 ia = Charger(ClsJeuIA2::Texte_IA_Vierge(p));
    ia.Description = "Plan de test";
    ia.Definir_Commentaire(0, "Début");
    ia.Definir_Commentaire(2, "Fin");  // written "#Fin" in the middle: still a comment
    // One step of each kind of the table in age 0, with a value and a
    // quantity even where the file keeps none.
    Etapes attendues{{G::Travailler, 0, 0}};
    for (const DescriptionEtape& e : TableEtapes) {
        const int n = ia.Definir_NombreEtapes(0);
        const std::int16_t v = e.Designe == DesigneEtape::Mode ? ClsJeuIA2::ModeCombatif : 2;
        ia.Ajouter_Etape(0, n);
        ia.Definir_Categorie(0, n, e.Genre);
        ia.Definir_Valeur(0, n, v);
        ia.Definir_Quantite(0, n, 9);
        // The value comes back for the kinds that name something, the
        // quantity for those that count (collect, item, money); work,
        // patrol and attack steps keep nothing.
        attendues.push_back({e.Genre, e.Designe == DesigneEtape::Rien ? std::int16_t{0} : v,
                             e.Quantite == QuantiteEtape::Aucune ? std::int16_t{0} : std::int16_t{9}});
    }
    ia.Ajouter_Etape(1, 1);
    ia.Definir_Categorie(1, 1, static_cast<GenreEtape>(42));  // no such kind: no line
    ia.Ajouter_Etape(1, 2);
    ia.Definir_Categorie(1, 2, static_cast<GenreEtape>(-1));

    ASSERT_TRUE(ia.Sauvegarder_IA(d.Chemin(), "Plan.ia", p));
    ClsJeuIA2 relu;
    relu.Charger_IA(d.Chemin(), "Plan.ia", p, false);
    EXPECT_EQ(relu.Description, "Plan de test");
    EXPECT_EQ(relu.Definir_Commentaire(0), "Début");
    EXPECT_EQ(relu.Definir_Commentaire(2), "Fin");
    EXPECT_EQ(Liste(relu, 0), attendues);
    // Saved again, the same text.
    EXPECT_EQ(relu.Texte_IA(p), ia.Texte_IA(p));
    EXPECT_EQ(Liste(relu, 1), (Etapes{{G::Travailler, 0, 0}}));
    EXPECT_TRUE(relu.Definir_BatimentDefini(0));
    EXPECT_FALSE(relu.Definir_BatimentDefini(1));
    EXPECT_FALSE(relu.EstJoueur);
}

TEST_F(ScriptIA, SautDeLigneDansUnCommentaire) {
    // A comment typed over two lines must not turn its second line into a
    // step (or into an age line).
    ClsJeuIA2 ia = Charger(ClsJeuIA2::Texte_IA_Vierge(p));
    ia.Description = "un\r\nAge_3";
    ia.Definir_Commentaire(0, "deux\nAttaquer Donjon");
    ASSERT_TRUE(ia.Sauvegarder_IA(d.Chemin(), "x.ia", p));
    EXPECT_EQ(DecouperLignes(d.Lire("x.ia")).size(), 15u);
    ClsJeuIA2 relu;
    relu.Charger_IA(d.Chemin(), "x.ia", p, true);
    EXPECT_EQ(relu.Description, "un  Age_3");
    EXPECT_EQ(relu.Definir_Commentaire(0), "deux Attaquer Donjon");
    EXPECT_EQ(Liste(relu, 0), (Etapes{{G::Travailler, 0, 0}}));
}

TEST_F(ScriptIA, LecturesParticulieres) {
    using enum GenreEtape;
    const EtapeIA Travail{Travailler, 0, 0}, Ronde{Patrouiller, 0, 0};
    struct Cas {
        const char* nom;
        std::string texte;
        std::string description;
        Etapes age0, age1;
        std::string commentaire0;
    };
    const Cas cas[] = {
        {"quatre lignes", "#Test\r\nAge_1\r\nTravailler\r\n#Fin\r\n", "Test", {Travail}, {}, ""},
        // The last line counts unless it is the end mark: nothing is lost.
        {"sans #Fin", "#Test\r\nAge_1\r\nTravailler\r\nPatrouiller", "Test", {Travail, Ronde}, {}, ""},
        {"#Fin au milieu", "#\r\nAge_1\r\n#Fin\r\nTravailler\r\n#Fin\r\n", "", {Travail}, {}, "Fin"},
        // The end mark is the last line: followed by blank lines it is a
        // note like any other, the age's comment.
        {"#Fin puis lignes vides", "#\r\nAge_1\r\n#a\r\nTravailler\r\n#Fin\r\n\r\n  \r\n", "", {Travail}, {}, "Fin"},
        // A keyword is compared exactly: in another case, or with a blank
        // before or after it, the line names no step and is passed over,
        // as is any line that is neither a step, an age nor a note; the
        // rest of the file is read.
        {"mots inexacts et lignes inconnues passés",
         "#\r\nAge_1\r\nressource_3=10\r\nTravailler \r\n  Patrouiller\r\nATTAQUER ENNEMI\r\nage_2\r\n"
         "Note libre\r\nTravailler dur\r\n C:\\Jeux\\IAs\\Ouvrier.ia\r\n #pas une note\r\nObjet_1=1\r\n#Fin",
         "",
         {{Objet, 0, 1}},
         {},
         ""},
        {"une seule ligne, inconnue", "C:\\Jeux\\IAs\\Ouvrier.ia\r\n", "", {}, {}, ""},
        {"description puis lignes vides", "#Rien à faire\r\n\r\n \r\n", "Rien à faire", {}, {}, ""},
        // A number text may have blanks around it.
        {"blancs après le numéro",
         "#\r\nAge_1\r\nBatiment_2  \r\nGagnerArgent_1=5 \r\n#Fin",
         "",
         {{Batiment, 1, 0}, {GagnerArgent, 0, 5}},
         {},
         ""},
        {"lignes vides ignorées", "#\r\nAge_1\r\n\r\n \t\r\nPatrouiller\r\n#Fin", "", {Ronde}, {}, ""},
        {"étapes avant le premier âge",
         "#d\r\nTravailler\r\nAge_2\r\nPatrouiller\r\n#Fin",
         "d",
         {Travail},
         {Ronde},
         ""},
        {"âge nommé deux fois",
         "#\r\nAge_1\r\nTravailler\r\nPatrouiller\r\nAge_2\r\nTravailler\r\nAge_1\r\n"
         "Attaquer Donjon\r\n#Fin",
         "",
         {{AttaquerDonjon, 0, 0}},
         {Travail},
         ""},
        {"sans description", "Age_1\r\nTravailler\r\n#Fin", "", {Travail}, {}, ""},
        {"blancs et zéros autour des nombres",
         "#\r\nAge_ 2\r\nRessource_ 05 = 20\r\nObjet_6=3.0\r\n#Fin",
         "",
         {},
         {{Ressource, 4, 20}, {Objet, 5, 3}},
         ""},
        {"quantités aux bornes",
         "#\r\nAge_1\r\nRessource_1=0\r\nGagnerArgent_4=32767\r\n#Fin",
         "",
         {{Ressource, 0, 0}, {GagnerArgent, 3, 32767}},
         {},
         ""},
        // Quantities are numbers: negative ones are kept, decimals stored
        // in the 16-bit field rounded half to even.
        {"quantités négatives et décimales",
         "#\r\nAge_1\r\nObjet_1=-2\r\nRessource_1=2.5\r\nRessource_2=3.5\r\nGagnerArgent_1=-32768\r\n"
         "Objet_2=0,6\r\n#Fin",
         "",
         {{Objet, 0, -2}, {Ressource, 0, 2}, {Ressource, 1, 4}, {GagnerArgent, 0, -32768}, {Objet, 1, 1}},
         {},
         ""},
        // A mode the executor does not know is a step all the same.
        {"modes inconnus",
         "#\r\nAge_1\r\nChangerMode_3\r\nChangerMode_0\r\nChangerMode_-5\r\n#Fin",
         "",
         {{ChangerMode, 2, 0}, {ChangerMode, -1, 0}, {ChangerMode, -6, 0}},
         {},
         ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ClsJeuIA2 ia;
        ASSERT_NO_THROW(ia = Charger(c.texte));
        EXPECT_EQ(ia.Description, c.description);
        EXPECT_EQ(ia.NombreEpoques(), 3);
        EXPECT_EQ(Liste(ia, 0), c.age0);
        EXPECT_EQ(Liste(ia, 1), c.age1);
        EXPECT_EQ(Liste(ia, 2), Etapes{});  // an age without a step line: an empty list
        EXPECT_EQ(ia.Definir_Commentaire(0), c.commentaire0);
        // Saved and read again, the script is the same.
        ClsJeuIA2 relu = Charger(ia.Texte_IA(p), "Relu.ia");
        relu.NomFichier = ia.NomFichier;
        EXPECT_EQ(relu, ia);
    }
}

TEST_F(ScriptIA, FichiersInvalides) {
    using namespace std::string_literals;
    const std::string PasUnTexte = "le fichier n'est pas un texte (UTF-8 attendu).";
    const std::string DescriptionSeule =
        "Le fichier s'arrête après sa description : il n'a ni époque, ni étape, ni « #Fin » (fichier abîmé ?).";
    struct Cas {
        const char* nom;
        std::string texte;
        std::string detail;  // the whole fault line
    };
    const Cas cas[] = {
        {"vide", "", "Le fichier est vide."},
        {"lignes blanches", "\r\n \r\n\t\r\n", "Le fichier est vide."},
        {"sans égal", "#\r\nAge_1\r\nRessource_3\r\n#Fin",
         "Ligne 3 : « Ressource_3 » : il manque « = » suivi de la quantité."},
        {"bâtiment pas un nombre", "#\r\nAge_1\r\nBatiment_x\r\n#Fin",
         "Ligne 3 : « Batiment_x » : « x » n'est pas un nombre entier."},
        {"âge au-delà", "#\r\nAge_4\r\n#Fin",
         "Ligne 2 : « Age_4 » : l'époque 4 n'existe pas (les règles en comptent 3)."},
        {"âge zéro", "#\r\nAge_0\r\n#Fin", "Ligne 2 : « Age_0 » : l'époque 0 n'existe pas (les règles en comptent 3)."},
        {"âge sans numéro", "Age_\r\nTravailler\r\n#Fin",
         "Ligne 1 : « Age_ » : le numéro d'époque n'est pas un nombre entier."},
        {"ressource au-delà", "#\r\nRessource_6=1\r\n#Fin",
         "Ligne 2 : « Ressource_6=1 » : la ressource 6 n'existe pas (les règles en comptent 5)."},
        {"ressource zéro", "#\r\nRessource_0=1\r\n#Fin",
         "Ligne 2 : « Ressource_0=1 » : la ressource 0 n'existe pas (les règles en comptent 5)."},
        {"objet au-delà", "#\r\nObjet_7=1\r\n#Fin",
         "Ligne 2 : « Objet_7=1 » : l'objet 7 n'existe pas (les règles en comptent 6)."},
        {"bâtiment au-delà", "#\r\nBatiment_5\r\n#Fin",
         "Ligne 2 : « Batiment_5 » : le bâtiment 5 n'existe pas (les règles en comptent 4)."},
        {"métier au-delà", "#\r\nGagnerArgent_-1=10\r\n#Fin",
         "Ligne 2 : « GagnerArgent_-1=10 » : le bâtiment -1 n'existe pas (les règles en comptent 4)."},
        {"mode hors bornes", "#\r\nChangerMode_40000\r\n#Fin",
         "Ligne 2 : « ChangerMode_40000 » : le mode 40000 sort des bornes (-32767 à 32768)."},
        {"quantité trop grande", "#\r\nGagnerArgent_1=32768\r\n#Fin",
         "Ligne 2 : « GagnerArgent_1=32768 » : la quantité sort des bornes (-32768 à 32767)."},
        {"quantité trop petite", "#\r\nObjet_1=-32769\r\n#Fin",
         "Ligne 2 : « Objet_1=-32769 » : la quantité sort des bornes (-32768 à 32767)."},
        {"quantité pas un nombre", "#\r\nRessource_1=2 unités\r\n#Fin",
         "Ligne 2 : « Ressource_1=2 unités » : la quantité « 2 unités » n'est pas un nombre."},
        {"quantité absente", "#\r\nRessource_1=\r\n#Fin",
         "Ligne 2 : « Ressource_1= » : la quantité manque après « = »."},
        {"numéro absent", "#\r\nBatiment_\r\n#Fin", "Ligne 2 : « Batiment_ » : le numéro manque."},
        {"ligne longue", "#\r\nBatiment_" + std::string(80, '9') + "\r\n#Fin",
         "Ligne 2 : « Batiment_" + std::string(51, '9') + "… » : « " + std::string(60, '9') +
             "… » n'est pas un nombre entier."},
        // A description and nothing after it: no plan, no end mark.
        {"description seule", "#Rien à faire", DescriptionSeule},
        // Bytes that are not text: shown escaped, with their line.
        {"octet nul", "#\r\nAge_1\r\nTrav\0ailler\r\n"s, "Ligne 3 : « Trav\\x00ailler » : " + PasUnTexte},
        {"UTF-16", "\xFF\xFE#\0\r\0\n\0"s, "Ligne 1 : « \\xFF\\xFE#\\x00 » : " + PasUnTexte},
        {"Latin-1", "#\r\nAge_1\r\n#\xE9t\xE9\r\n", "Ligne 3 : « #\\xE9t\\xE9 » : " + PasUnTexte},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        d.Ecrire("Faux.ia", c.texte);
        ClsJeuIA2 ia;
        ia.Description = "avant";
        try {
            ia.Charger_IA(d.Chemin(), "Faux.ia", p, true, "IAs/Faux.ia");
            ADD_FAILURE() << "accepté";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.Fichier(), "IAs/Faux.ia");
            EXPECT_EQ(e.Details(), std::vector<std::string>{c.detail});
            EXPECT_EQ(std::string(e.what()).rfind("Le fichier IAs/Faux.ia est invalide.\n", 0), 0u);
        }
        // Nothing of a bad script is kept.
        EXPECT_EQ(ia.Description, "avant");
        EXPECT_EQ(ia.NomFichier, "");
        EXPECT_EQ(ia.NombreEpoques(), 0);
    }
}

TEST_F(ScriptIA, ToutesLesFautesDUnFichier) {
    d.Ecrire("Faux.ia", "#\r\nAge_1\r\nRessource_9=1\r\nTravailler\r\nObjet_1=x\r\nAge_9\r\n#Fin\r\n");
    ClsJeuIA2 ia;
    try {
        ia.Charger_IA(d.Chemin(), "Faux.ia", p, true);
        FAIL();
    } catch (const ErreurFichier& e) {
        ASSERT_EQ(e.Details().size(), 3u);
        EXPECT_EQ(e.Details()[0].rfind("Ligne 3 ", 0), 0u);
        EXPECT_EQ(e.Details()[1].rfind("Ligne 5 ", 0), 0u);
        EXPECT_EQ(e.Details()[2].rfind("Ligne 6 ", 0), 0u);
        // Without a display name, the path names the file.
        EXPECT_EQ(e.Fichier(), (d.Chemin() / "Faux.ia").string());
    }
}

TEST_F(ScriptIA, FichierIntrouvable) {
    ClsJeuIA2 ia;
    try {
        ia.Charger_IA(d.Chemin(), "Absent.ia", p, true, "IAs/Absent.ia");
        FAIL();
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(std::string(e.what()), "Le fichier IAs/Absent.ia est invalide.\nLe fichier ne peut pas être lu.");
    }
}

TEST_F(ScriptIA, ReglesSansEpoque) {
    p.NombreEpoques = 0;
    EXPECT_EQ(ClsJeuIA2::Texte_IA_Vierge(p), "#\r\n\r\n#Fin\r\n");
    EXPECT_EQ(Charger("#Rien\r\n\r\n#Fin\r\n").NombreEpoques(), 0);
    EXPECT_THROW(Charger("#\r\nTravailler\r\n#Fin\r\n"), ErreurFichier);
    // Item types are -1 until the rules are loaded: no item step is valid.
    p.NombreEpoques = 1;
    p.NombreTypesObjets = -1;
    EXPECT_THROW(Charger("#\r\nObjet_1=1\r\n#Fin\r\n"), ErreurFichier);
}

TEST_F(ScriptIA, EcritureRefuseUnNomDangereux) {
    const ClsJeuIA2 ia = Charger(ClsJeuIA2::Texte_IA_Vierge(p));
    d.Ecrire("sous/garde.txt", "intact");
    EXPECT_FALSE(ia.Sauvegarder_IA(d.Chemin() / "sous", "../garde.txt", p));
    EXPECT_FALSE(ia.Creer_IA_Vierge(d.Chemin() / "sous", "", p));
    EXPECT_EQ(d.Lire("sous/garde.txt"), "intact");
}

TEST_F(ScriptIA, OperationsSurLesEtapes) {
    ClsJeuIA2 ia = Charger("#\r\nAge_1\r\nRessource_1=1\r\nRessource_2=2\r\nRessource_3=3\r\n#Fin");
    const EtapeIA A{G::Ressource, 0, 1}, B{G::Ressource, 1, 2}, C{G::Ressource, 2, 3}, Z{G::Ressource, 0, 0};

    // Appending: pass the count.
    ia.Ajouter_Etape(0, 3);
    EXPECT_EQ(Liste(ia, 0), (Etapes{A, B, C, Z}));
    // A smaller index cuts the list to that many + 1, keeping the first.
    ia.Ajouter_Etape(0, 2);
    EXPECT_EQ(Liste(ia, 0), (Etapes{A, B, C}));
    ia.Ajouter_Etape(1, 0);  // an age without steps gets its first one
    EXPECT_EQ(Liste(ia, 1), (Etapes{Z}));

    struct Echange {
        int i1, i2;
        Etapes attendu;
    };
    const Echange echanges[] = {
        {0, 2, {C, B, A}}, {2, 0, {A, B, C}},  {1, 1, {A, B, C}},
        {0, 3, {A, B, C}}, {-1, 0, {A, B, C}}, {0, -1, {A, B, C}},
    };
    for (const auto& e : echanges) {
        ia.Intervertir_Etapes(0, e.i1, e.i2);
        EXPECT_EQ(Liste(ia, 0), e.attendu) << e.i1 << "," << e.i2;
    }
    ia.Intervertir_Etapes(7, 0, 1);  // no such age

    struct Suppression {
        int indice;
        Etapes attendu;
    };
    const Suppression suppressions[] = {
        {2, {A, B}},                      // the last of three: the first two unchanged
        {5, {A, B}},                      // beyond the list: nothing (never the last step)
        {-1, {A, B}}, {0, {B}}, {0, {}},  // an age may be emptied; its count reads 0
        {0, {}},
    };
    for (const auto& s : suppressions) {
        ia.Supprimer_Etape(0, s.indice);
        EXPECT_EQ(Liste(ia, 0), s.attendu) << s.indice;
    }
    ClsJeuIA2 abc = Charger("#\r\nAge_1\r\nRessource_1=1\r\nRessource_2=2\r\nRessource_3=3\r\n#Fin");
    abc.Supprimer_Etape(0, 0);
    EXPECT_EQ(Liste(abc, 0), (Etapes{B, C}));
    abc.Supprimer_Etape(0, 1);
    EXPECT_EQ(Liste(abc, 0), (Etapes{B}));

    // An empty age still saves and reads back as an empty age.
    ASSERT_TRUE(ia.Sauvegarder_IA(d.Chemin(), "Vide.ia", p));
    ClsJeuIA2 relu;
    relu.Charger_IA(d.Chemin(), "Vide.ia", p, true);
    EXPECT_EQ(relu.Definir_NombreEtapes(0), 0);
    EXPECT_EQ(Liste(relu, 1), (Etapes{Z}));
}

TEST_F(ScriptIA, AccesseursHorsLimites) {
    ClsJeuIA2 ia = Charger("#\r\nAge_1\r\n#c\r\nBatiment_2\r\n#Fin");
    // A fresh script has no ages at all.
    const ClsJeuIA2 neuf;
    EXPECT_EQ(neuf.Definir_NombreEtapes(0), 0);
    EXPECT_EQ(neuf.Definir_Commentaire(0), "");
    EXPECT_FALSE(neuf.Definir_BatimentDefini(0));

    for (int age : {-1, 3, 32767}) {
        EXPECT_EQ(ia.Definir_NombreEtapes(age), 0);
        EXPECT_EQ(ia.Definir_Commentaire(age), "");
        EXPECT_FALSE(ia.Definir_BatimentDefini(age));
        ia.Definir_Commentaire(age, "x");
        ia.Ajouter_Etape(age, 0);
        ia.Supprimer_Etape(age, 0);
    }
    for (int etape : {-1, 1, 100}) {
        EXPECT_EQ(ia.Definir_Categorie(0, etape), G::Ressource);
        EXPECT_EQ(ia.Definir_Valeur(0, etape), 0);
        EXPECT_EQ(ia.Definir_Quantite(0, etape), 0);
        ia.Definir_Categorie(0, etape, G::AttaquerEnnemi);
        ia.Definir_Valeur(0, etape, 5);
        ia.Definir_Quantite(0, etape, 5);
    }
    ia.Ajouter_Etape(0, -1);
    ia.Ajouter_Etape(0, 40000);
    EXPECT_EQ(Liste(ia, 0), (Etapes{{G::Batiment, 1, 0}}));
    EXPECT_EQ(ia.Definir_Commentaire(0), "c");
    EXPECT_TRUE(ia.Definir_BatimentDefini(0));
    EXPECT_EQ(ia.NombreEpoques(), 3);

    // Setting fields of a step that exists works; nothing clears the
    // building flag.
    ia.Definir_Categorie(0, 0, G::Travailler);
    ia.Definir_Valeur(0, 0, 3);
    ia.Definir_Quantite(0, 0, 7);
    EXPECT_EQ(Liste(ia, 0), (Etapes{{G::Travailler, 3, 7}}));
    EXPECT_TRUE(ia.Definir_BatimentDefini(0));
}

// An age named twice: the second list replaces the first, building mark
// included. Kept, the mark made the executor treat the age as one whose
// trade is fixed, while the script saved and read again had no building
// step and acted otherwise.
TEST_F(ScriptIA, UnAgeNommeDeuxFoisPerdSaMarqueDeBatiment) {
    const ClsJeuIA2 ia = Charger("Age_1\nBatiment_2\nTravailler\n\nAge_1\nTravailler\n\n#Fin\n");
    EXPECT_EQ(Liste(ia, 0), (Etapes{{G::Travailler, 0, 0}}));
    EXPECT_FALSE(ia.Definir_BatimentDefini(0));
    ASSERT_TRUE(ia.Sauvegarder_IA(d.Chemin(), "Copie.ia", p));
    ClsJeuIA2 relu;
    relu.Charger_IA(d.Chemin(), "Copie.ia", p, true, "Copie.ia");
    EXPECT_EQ(relu.Definir_BatimentDefini(0), ia.Definir_BatimentDefini(0));
}
