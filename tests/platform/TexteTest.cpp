// Text files and names (Texte, Chemins): lines whatever their ends, UTF-8,
// atomic writes and the reason of a refused one, names in French order.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/Chemins.h"
#include "platform/Texte.h"
#include "tests/Outils.h"

// Lines end at "\r\n", "\n" or a lone "\r". A last line end adds no empty line, and an empty text
// has no line at all.
TEST(Texte, LignesQuelleQueSoitLaFin) {
    EXPECT_EQ(DecouperLignes("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(DecouperLignes("a\n\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(DecouperLignes("").empty());
    // Lone carriage returns between and around line feeds.
    const std::pair<const char*, std::vector<std::string>> cas[] = {
        {"\n", {""}},
        {"a\r", {"a"}},
        {"\r\r\n", {"", ""}},
        {"\r\n\r", {"", ""}},
        {"a\rb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\rb\n\nc", {"a", "", "b", "", "c"}},
    };
    // For example "\r\r\n": the first "\r" ends an empty line and "\r\n" ends a second one, which
    // gives two empty lines.
    for (const auto& [texte, lignes] : cas) EXPECT_EQ(DecouperLignes(texte), lignes) << texte;
}

TEST(Texte, CasseEtLongueurUtf8) {
    // Case is folded for accented capitals too, but an accent is never dropped: "Epoque" differs
    // from "Époque".
    EXPECT_TRUE(EgalSansCasse("ÉPOQUE_1", "époque_1"));
    EXPECT_FALSE(EgalSansCasse("Epoque", "Époque"));
    EXPECT_EQ(EnMinuscules("Épée Œil ÀÇÊ ×"), "épée œil àçê ×");
    // Every letter of French, and back for a first letter.
    const std::string capitales = "ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸ", minuscules = "àâæçèéêëîïôœùûüÿ";
    EXPECT_EQ(EnMinuscules(capitales), minuscules);
    for (std::size_t i = 0; i < minuscules.size(); i += 2)
        EXPECT_EQ(PremiereMajuscule(minuscules.substr(i, 2) + "x"), capitales.substr(i, 2) + "x")
            << minuscules.substr(i, 2);
    // A text whose first character has no lower-case form stays as it is: empty, already a
    // capital, a digit, a sign. Only "z" becomes "Z".
    for (const char* reste : {"", "Élise", "1er", "÷", "z"})
        EXPECT_EQ(PremiereMajuscule(reste), std::string(reste) == "z" ? "Z" : reste);
    // Lengths and cuts count characters, not bytes: "élève" is 7 bytes but 5 characters. Asking
    // for more characters than there are gives the whole text.
    EXPECT_EQ(LongueurCaracteres("élève"), 5u);
    EXPECT_EQ(PremiersCaracteres("élève", 2), "él");
    EXPECT_EQ(PremiersCaracteres("abc", 10), "abc");
}

// After one file has been written over another, the folder holds f.txt alone, with no temporary
// file left beside it.
TEST(Texte, EcritureAtomiqueRemplaceSansResidu) {
    DossierTemporaire d;
    auto fichier = d.Chemin() / "f.txt";
    ASSERT_TRUE(EcrireFichierAtomique(fichier, "un"));
    ASSERT_TRUE(EcrireFichierAtomique(fichier, "deux"));
    EXPECT_EQ(d.Lire("f.txt"), "deux");
    int fichiers = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(d.Chemin())) ++fichiers;
    EXPECT_EQ(fichiers, 1);
    // A folder that does not exist: refused, nothing created.
    EXPECT_FALSE(EcrireFichierAtomique(d.Chemin() / "absent" / "f.txt", "x"));
}

// The reason of a failed write, as the player reads it.
TEST(Texte, CauseDUneEcritureRefusee) {
    // Each system error is turned into the reason the player reads. EDQUOT shares ENOSPC's text
    // and EPERM shares EACCES's.
    const struct {
        int erreur;
        const char* texte;
    } cas[] = {
        {ENOSPC, "le disque est plein"}, {EDQUOT, "le disque est plein"}, {EROFS, "le disque est en lecture seule"},
        {EACCES, "permission refusée"},  {EPERM, "permission refusée"},   {ENOENT, "le dossier n'existe pas"}};
    for (const auto& c : cas) EXPECT_EQ(CauseSysteme(c.erreur), c.texte) << c.erreur;
    // An error with no text of its own gets "erreur du système " and its number, then something in
    // parentheses; only that start is checked.
    EXPECT_EQ(CauseSysteme(EXDEV).rfind("erreur du système " + std::to_string(EXDEV) + " (", 0), 0u);
    // A write below a file: refused with its reason, the file untouched.
    DossierTemporaire d;
    d.Ecrire("f", "avant");
    std::string cause;
    // Here the parent of g.txt is a file, not a folder. The reason given is that of a missing
    // folder, and f keeps its bytes.
    EXPECT_FALSE(EcrireFichierAtomique(d.Chemin() / "f" / "g.txt", "x", &cause));
    EXPECT_EQ(cause, "le dossier n'existe pas");
    EXPECT_EQ(d.Lire("f"), "avant");
}

TEST(Texte, LectureRetireLaMarqueUtf8) {
    DossierTemporaire d;
    // A file far larger than one read, with bytes of every value.
    std::string grand;
    // 7919 is odd, so (i * 7919) % 256 goes through all 256 byte values in every run of 256, over
    // 300000 bytes.
    for (std::uint32_t i = 0; i < 300000; ++i) grand += static_cast<char>((i * 7919u) % 256u);
    grand[0] = 'x';
    // The mark is only removed at the start. A file holding only the mark reads as empty, and the
    // large cases check the removal over a file much longer than one read.
    const struct {
        const char* nom;
        std::string contenu, lu;
    } cas[] = {{"bom.txt", "\xEF\xBB\xBFNom=Forêt\r\n", "Nom=Forêt\r\n"},
               {"vide.txt", "", ""},
               {"marque_seule.txt", "\xEF\xBB\xBF", ""},
               {"grand.sav", grand, grand},
               {"grand_bom.sav", "\xEF\xBB\xBF" + grand, grand}};
    for (const auto& c : cas) {
        d.Ecrire(c.nom, c.contenu);
        const std::optional<std::string> lu = LireFichier(d.Chemin() / c.nom);
        ASSERT_TRUE(lu.has_value()) << c.nom;
        // The check compares with == so that a mismatch prints a byte count rather than the 300000
        // bytes themselves.
        EXPECT_TRUE(*lu == c.lu) << c.nom << ": " << lu->size() << " octets lus";
    }
    EXPECT_FALSE(LireFichier(d.Chemin() / "absent.txt").has_value());
    // A folder is no file.
    EXPECT_FALSE(LireFichier(d.Chemin()).has_value());
}

TEST(Chemins, BarresInversesEtCasse) {
    DossierTemporaire d;
    d.Ecrire("Images/Persos/Humain.bmp", "x");
    // Backslashes become separators, doubled ones collapse, and the parts that exist are found
    // whatever their case, in the case they have on disk.
    EXPECT_EQ(CheminJeu(d.Chemin(), "\\Images\\Persos\\Humain.bmp"), d.Chemin() / "Images/Persos/Humain.bmp");
    EXPECT_EQ(CheminJeu(d.Chemin(), "\\\\images\\\\PERSOS\\humain.BMP"), d.Chemin() / "Images/Persos/Humain.bmp");
    // A missing file keeps its written name, ready to be created.
    EXPECT_EQ(CheminJeu(d.Chemin(), "Sauvegardes\\Nouveau.txt"), d.Chemin() / "Sauvegardes/Nouveau.txt");
}

TEST(Chemins, NomsSurs) {
    // Accented letters, spaces, hyphens and underscores are accepted in a name.
    for (const char* bon : {"Aldric", "Héloïse la Brave", "sauvegarde_2026-12-10"})
        EXPECT_TRUE(NomFichierSur(bon)) << bon;
    // Refused: empty, dots, either separator, a line feed, a final dot, a leading space, a colon,
    // and a name of 70 characters.
    for (const char* mauvais : {"", "..", "a/b", "a\\b", "../x", "x\n", "nom.", " x", "a:b",
                                "0123456789012345678901234567890123456789012345678901234567890123456789"})
        EXPECT_FALSE(NomFichierSur(mauvais)) << mauvais;
}

// Names as a French player looks for them: case aside, an accented letter
// with its plain one; equal names in a fixed order.
TEST(Texte, OrdreFrancaisDesNoms) {
    std::vector<std::string> noms = {"Zoé", "brunhilde", "Élise", "Béatrice", "Aldric", "Œdipe",  "eric",   "Brunhilde",
                                     "Ève", "oeil",      "Édith", "Çà",       "carla",  "Ysolde", "Élodie", "Ulrich"};
    // Case and accents are set aside at first: "Édith", "Élise", "Élodie", "eric" and "Ève" sort
    // as edith, elise, elodie, eric, eve. Names that are still equal after that put the capital
    // first, as "Brunhilde" before "brunhilde".
    TrierFrancais(noms);
    EXPECT_EQ(noms,
              (std::vector<std::string>{"Aldric", "Béatrice", "Brunhilde", "brunhilde", "Çà", "carla", "Édith", "Élise",
                                        "Élodie", "eric", "Ève", "Œdipe", "oeil", "Ulrich", "Ysolde", "Zoé"}));
    // Each pair of neighbours is strictly ordered one way only, so equal-looking names still get a
    // fixed order.
    for (std::size_t i = 0; i + 1 < noms.size(); ++i) {
        EXPECT_TRUE(AvantFrancais(noms[i], noms[i + 1])) << noms[i] << " " << noms[i + 1];
        EXPECT_FALSE(AvantFrancais(noms[i + 1], noms[i])) << noms[i] << " " << noms[i + 1];
    }
    // A name is never before itself: the comparison is strict, as sorting needs.
    EXPECT_FALSE(AvantFrancais("Aldric", "Aldric"));
}

TEST(Texte, FichiersDUnDossierEnOrdreFrancais) {
    DossierTemporaire d;
    // A name beginning with a dot and the subfolder Amis are both left out of the list.
    for (const char* n : {"Zoé.per", "Élise.per", "eric.per", ".cache", "Béatrice.per"}) d.Ecrire(n, "x");
    std::filesystem::create_directories(d.Chemin() / "Amis");
    EXPECT_EQ(FichiersDossier(d.Chemin()),
              (std::vector<std::string>{"Béatrice.per", "Élise.per", "eric.per", "Zoé.per"}));
    // A missing folder gives an empty list.
    EXPECT_TRUE(FichiersDossier(d.Chemin() / "absent").empty());
}

TEST(Texte, QuelquesNomsPourUnMessage) {
    using V = std::vector<std::string>;
    // Up to five names are written out, the last joined with "et". Past that, the first five are
    // followed by "et N autre", with an s from two on. The second argument sets how many are
    // shown, so 2 of 7 gives "A, B et 5 autres".
    EXPECT_EQ(ListeNomsCourte(V{}), "");
    EXPECT_EQ(ListeNomsCourte(V{"Aldric"}), "Aldric");
    EXPECT_EQ(ListeNomsCourte(V{"Aldric", "Brunhilde"}), "Aldric et Brunhilde");
    EXPECT_EQ(ListeNomsCourte(V{"A", "B", "C", "D", "E"}), "A, B, C, D et E");
    EXPECT_EQ(ListeNomsCourte(V{"A", "B", "C", "D", "E", "F"}), "A, B, C, D, E et 1 autre");
    EXPECT_EQ(ListeNomsCourte(V{"A", "B", "C", "D", "E", "F", "G"}, 2), "A, B et 5 autres");
}
