// Outside viewers (ModVisionneurs): each viewer and its failure message, a
// missing file or folder, the game's own viewer when the desktop has none.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ModVisionneurs.h"
#include "tests/Outils.h"

namespace {

// A launcher that starts nothing: each request is kept with its kind in front ("texte:",
// "dossier:", "page:"), and every request answers with reussit, so a test can see which entry was
// called and make the desktop fail.
struct LanceurFactice : LanceurExterne {
    bool reussit = true;
    std::vector<std::string> ouverts;
    bool Ouvrir_Fichier_Texte(const std::string& c) override { return Noter("texte:" + c); }
    bool Ouvrir_Dossier(const std::string& c) override { return Noter("dossier:" + c); }
    bool Ouvrir_Page(const std::string& c) override { return Noter("page:" + c); }
    bool Noter(const std::string& s) {
        ouverts.push_back(s);
        return reussit;
    }
};

// Every message is kept in order, so a test can check both how many warnings came and their exact
// text.
struct AvertisseurFactice : AvertisseurErreur {
    std::vector<std::string> messages;
    void Erreur(const std::string& m) override { messages.push_back(m); }
};

}  // namespace

TEST(ModVisionneurs, ChaqueVisionneurEtSonMessageDEchec) {
    DossierTemporaire d;
    d.Ecrire("a b.txt", "texte");
    d.Ecrire("page.html", "<html></html>");
    const std::string fichier = (d.Chemin() / "a b.txt").string(), dossier = d.Chemin().string();
    const std::string page = (d.Chemin() / "page.html").string();
    using Fonction = void (*)(LanceurExterne&, AvertisseurErreur&, const std::string&);
    const struct {
        Fonction f;
        std::string chemin;
        std::string ouvert;
        const char* message;
    } cas[] = {
        {ModVisionneurs::Ouvrir_Notepad, fichier, "texte:" + fichier, "Logiciel Notepad introuvable."},
        {ModVisionneurs::Ouvrir_Explorer, dossier, "dossier:" + dossier, "Logiciel Explorer introuvable."},
        {ModVisionneurs::Ouvrir_Navigateur, page, "page:" + page, "Logiciel Internet Explorer introuvable."},
        {ModVisionneurs::Ouvrir_Navigateur, "mailto:a@b.example", "page:mailto:a@b.example",
         "Logiciel Internet Explorer introuvable."},
    };
    // Each case runs twice with the same warner: first with a launcher that succeeds, where no
    // message may appear, then with reussit false, so the single message expected can only come
    // from the second call.
    for (const auto& c : cas) {
        LanceurFactice lanceur;
        AvertisseurFactice avertisseur;
        c.f(lanceur, avertisseur, c.chemin);
        EXPECT_EQ(lanceur.ouverts, std::vector<std::string>{c.ouvert});
        EXPECT_TRUE(avertisseur.messages.empty());
        lanceur.reussit = false;
        c.f(lanceur, avertisseur, c.chemin);
        // Nothing at all could show it: the path on a line of its own.
        EXPECT_EQ(avertisseur.messages, std::vector<std::string>{std::string(c.message) + "\n" + c.chemin});
    }
}

// A text file or a folder that is not there is named as missing: no
// program is started, and the program is not blamed.
TEST(ModVisionneurs, FichierOuDossierAbsentNommeCommeTel) {
    // Writing "dossier/f.txt" also makes the folder "dossier", which gives a folder where a file
    // is asked for and a file where a folder is asked for.
    DossierTemporaire d;
    d.Ecrire("dossier/f.txt", "texte");
    const std::string absent = (d.Chemin() / "absent.txt").string();
    const std::string dossierAbsent = (d.Chemin() / "Musiques").string();
    const std::string unDossier = (d.Chemin() / "dossier").string();
    const std::string unFichier = (d.Chemin() / "dossier" / "f.txt").string();
    using Fonction = void (*)(LanceurExterne&, AvertisseurErreur&, const std::string&);
    const struct {
        Fonction f;
        std::string chemin;
        std::string message;
    } cas[] = {
        {ModVisionneurs::Ouvrir_Notepad, absent, "Le fichier « " + absent + " » est introuvable."},
        {ModVisionneurs::Ouvrir_Notepad, unDossier, "Le fichier « " + unDossier + " » est introuvable."},
        {ModVisionneurs::Ouvrir_Explorer, dossierAbsent, "Le dossier « " + dossierAbsent + " » est introuvable."},
        {ModVisionneurs::Ouvrir_Explorer, unFichier, "Le dossier « " + unFichier + " » est introuvable."},
        {ModVisionneurs::Ouvrir_Navigateur, absent, "Le fichier « " + absent + " » est introuvable."},
    };
    // The launcher is left able to succeed, yet nothing reaches it: the path is checked before any
    // launch, and the message names the missing file or folder rather than a missing program.
    for (const auto& c : cas) {
        LanceurFactice lanceur;
        AvertisseurFactice avertisseur;
        c.f(lanceur, avertisseur, c.chemin);
        EXPECT_TRUE(lanceur.ouverts.empty()) << c.chemin;
        EXPECT_EQ(avertisseur.messages, std::vector<std::string>{c.message});
    }
}

// The desktop first; the game's own viewer only where the desktop has no
// program, and the box only where neither could show the file.
TEST(ModVisionneurs, LeVisionneurDuJeuPrendLaReleveDuBureau) {
    // The game's own viewer: it keeps the kind and path of each request in the launcher's format,
    // so the two lists compare directly, and answers with reussit.
    struct Visionneur : VisionneurInterne {
        bool reussit = true;
        std::vector<std::string> vus;
        bool Afficher(GenreVue g, const std::string& c) override {
            vus.push_back(std::string(g == GenreVue::Texte     ? "texte:"
                                      : g == GenreVue::Dossier ? "dossier:"
                                                               : "page:") +
                          c);
            return reussit;
        }
    };
    DossierTemporaire d;
    d.Ecrire("a.txt", "texte");
    const std::string fichier = (d.Chemin() / "a.txt").string(), dossier = d.Chemin().string();
    // One request of each kind; the page is a web address rather than a file, so no existence
    // check can stop it.
    const auto tout = [&](LanceurExterne& l, AvertisseurErreur& a) {
        ModVisionneurs::Ouvrir_Notepad(l, a, fichier);
        ModVisionneurs::Ouvrir_Explorer(l, a, dossier);
        ModVisionneurs::Ouvrir_Navigateur(l, a, "https://exemple.example/");
    };
    const std::vector<std::string> attendus = {"texte:" + fichier, "dossier:" + dossier,
                                               "page:https://exemple.example/"};
    // For all four combinations the desktop is always tried first for all three requests. The
    // viewer only sees them when the desktop fails, and one message per request appears only when
    // both fail, 3 in all.
    for (const bool bureau : {true, false}) {
        for (const bool secours : {true, false}) {
            SCOPED_TRACE(std::to_string(bureau) + std::to_string(secours));
            LanceurFactice l;
            l.reussit = bureau;
            Visionneur v;
            v.reussit = secours;
            LanceurSecouru s(l, v);
            AvertisseurFactice a;
            tout(s, a);
            EXPECT_EQ(l.ouverts, attendus);
            EXPECT_EQ(v.vus, bureau ? std::vector<std::string>{} : attendus);
            EXPECT_EQ(a.messages.size(), bureau || secours ? 0u : 3u);
        }
    }
}

// Web and mail addresses count as addresses whatever their case. A file: link, an absolute or
// drive path, a colon inside a name or after a space, and the empty string all count as paths.
TEST(ModVisionneurs, AdresseOuChemin) {
    const struct {
        const char* texte;
        bool adresse;
    } cas[] = {
        {"https://morvaine.example.org/", true},
        {"mailto:equipe@morvaine.example.org", true},
        {"HTTP://A.EXAMPLE", true},
        {"/jeu/Documents/Batiments.html", false},
        {"file:///jeu/Documents/a.html", false},
        {"Documents/a:b.html", false},
        {"C:\\jeu\\a.html", false},
        {"a b:c", false},
        {"", false},
    };
    for (const auto& c : cas) EXPECT_EQ(ModVisionneurs::Est_Adresse(c.texte), c.adresse) << c.texte;
}
