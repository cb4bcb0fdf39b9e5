// Character files: a hero through its file and back (also under a locale
// that writes a decimal comma), bad files refused with every fault named
// and the character left as it was, talents, interface options, team,
// periodic saves, deletion, the settings file, the roster and the sample
// heroes of the default data.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <locale>
#include <set>
#include <string>
#include <vector>

#include "characters/ClsJeuCommentaires.h"
#include "platform/Texte.h"
#include "saves/ModSavPerso.h"
#include "saves/OptionsInterface.h"
#include "tests/characters/ReglesPersos.h"

namespace fs = std::filesystem;

namespace {

// Path of the hero files relative to the temporary game folder, as the settings this fixture loads
// name it; Fichier and Ecrire add the hero's name and ".per" to it. A test that changes
// CheminSavPerso reads its file by its own path instead.
const char* const Dossier = "Sauvegardes/Personnages/";

// Each test gets a fresh ReglesPersos folder, a ModSavPerso working in it, and a comment generator
// seeded with 7. No test sees another's files or settings.
class FichiersPersos : public ::testing::Test {
protected:
    // The members are already built when this body runs. Removing Sauvegardes here means each test
    // starts with no hero folder at all: UnNomVideOuDangereuxNEstJamaisEcrit checks that it is
    // still absent, and SauvegarderGardeLesAutresClesEtCreeLeDossier checks that a save makes it.
    FichiersPersos() {
        // The default data's sample heroes are not this fixture's.
        fs::remove_all(regles_.Temporaire().Chemin() / "Sauvegardes");
        // The folder, extension and section names come from Ini_SavPerso.ini. This load must come
        // before any save or load, as ReglagesLus shows by changing them.
        sav_.Charger_Parametres_SavPerso();
    }

    const ClsJeuParam& P() const { return regles_.Parametres(); }
    const DossierTemporaire& T() const { return regles_.Temporaire(); }
    // The raw text of a hero's file. Tests compare it byte for byte across saves, or edit it
    // before writing it back with Ecrire.
    std::string Fichier(const std::string& nom) const { return T().Lire(std::string(Dossier) + nom + ".per"); }
    // Overwrites the hero's file with any text, so that a test can plant a damaged or edited file
    // before Charger_Perso.
    void Ecrire(const std::string& nom, const std::string& texte) const {
        T().Ecrire(std::string(Dossier) + nom + ".per", texte);
    }

    // A hero as the setup window leaves it: marked, named, its race given.
    ClsJeuPerso Heros(const std::string& nom, std::int16_t race) const {
        ClsJeuPerso p;
        p.Init(0, P());
        p.PersoFichier = 1;
        p.Nom = nom;
        // The race is given before Actualiser_Bonus, so the bonuses are computed for the race this
        // hero keeps.
        p.Changer_Race_Personnage(race, P());
        p.Actualiser_Bonus();
        return p;
    }
    // The character a file is loaded into: fresh, marked so that it keeps
    // the file's name.
    ClsJeuPerso Cible() const {
        // Init with 5 rather than 0, and no name given. UnFichierVideOuCoupeEstRefuse compares a
        // refused load's ExpVie with a second fresh Cible(), so this must build the same character
        // every time.
        ClsJeuPerso p;
        p.Init(5, P());
        p.PersoFichier = 1;
        return p;
    }

    // A hero with a value in every key, experience that a short decimal
    // form would not give back, and a few levels.
    ClsJeuPerso Complet() const {
        ClsJeuPerso p = Heros("Brunhilde", RaceFixture::Nain);
        p.Sexe = true;
        // The race is set again after Sexe changes, before the experience and levels below are
        // given.
        p.Changer_Race_Personnage(RaceFixture::Nain, P());
        p.Equipe = 3;
        p.Apparence = true;
        p.FichierApparence = "naine_2.bmp";
        p.IA = true;
        p.FichierIA = "Soldat.ia";
        p.Attitude = 1;
        p.Formation = 2;
        // 0.1 + 0.2 is 0.30000000000000004 as a double, which needs 17 significant digits. A
        // writer with fewer digits would give back 0.3, and ComparerFichier's exact EXPECT_EQ
        // would fail.
        p.ExpVie = 0.1 + 0.2;
        // 12.5 is exact in binary and is written as "Energie=12.5". The locale and comma tests
        // look for that very line.
        p.ExpEnergie = 12.5;
        // One third has no finite form in binary or in decimal, so only the shortest exact
        // round-trip text reads back the same bits.
        p.ExpMagie = 1.0 / 3.0;
        // 1e-7 would print as 0.000000 in a fixed six-decimal format, so a writer of that kind
        // would lose it entirely.
        p.ExpMoral = 1e-7;
        // 1234.5678901234567 has 17 significant digits, the most a double can need to read back
        // exactly.
        p.ExpAttaque = 1234.5678901234567;
        p.ExpDefense = 300.0;
        // Special experiences are 0.7, 20.7, 40.7, and so on. Row 0's value is the
        // "CompétenceSpéciale1=0.7" line that UnFichierTronqueEstRefuse cuts after.
        for (std::int32_t i = 0; i < p.Nombre_CompetencesSpeciales(); ++i) p.Definir_ExpSpeciales(i, 20.0 * i + 0.7);
        // Resource experiences are 0, 46.25, 92.5, and so on.
        // DesClesDeCompetencesAbsentesSeLisentZero expects row 1 to read back 46.25.
        for (std::int32_t i = 0; i < p.Nombre_CompetencesRessources(); ++i) p.Definir_ExpRessources(i, 46.25 * i);
        for (std::int32_t i = 0; i < p.Nombre_CompetencesServices(); ++i) p.Definir_ExpServices(i, 61.0 + i);
        for (std::int32_t i = 0; i < p.Nombre_CompetencesObjets(); ++i) p.Definir_ExpObjets(i, 7.0 * (i + 1) / 3.0);
        // Bestiary rows get 1, 4, 7, 10, and so on. Row 1's key, BestiaireMonstre2, and row 3's,
        // BestiaireMonstre4, are edited or removed by the bad-file tests.
        for (std::int16_t r = 0; r < p.Nombre_de_lignes_du_bestiaire(); ++r) p.Definir_Bestiaire(r, 3 * r + 1);
        // Levels are derived from the experience set above, so ComparerFichier compares real
        // levels and not just the defaults.
        p.Gestion_Tous_Niveaux();
        p.Actualiser_Bonus();
        return p;
    }

    // a is the hero that was saved and b the one loaded; EXPECT_EQ puts b first as the actual
    // value. The loops run over a's counts, so both must come from the same rules. Levels and
    // maxima are checked too, because loading must rebuild them from the race and the experience.
    void ComparerFichier(const ClsJeuPerso& a, const ClsJeuPerso& b) const {
        EXPECT_EQ(b.Nom, a.Nom);
        EXPECT_EQ(b.Race, a.Race);
        EXPECT_EQ(b.Sexe, a.Sexe);
        EXPECT_EQ(b.Equipe, a.Equipe);
        EXPECT_EQ(b.Apparence, a.Apparence);
        EXPECT_EQ(b.FichierApparence, a.FichierApparence);
        EXPECT_EQ(b.IA, a.IA);
        EXPECT_EQ(b.FichierIA, a.FichierIA);
        EXPECT_EQ(b.Attitude, a.Attitude);
        EXPECT_EQ(b.Formation, a.Formation);
        // Exactly: not one bit of experience is lost.
        EXPECT_EQ(b.ExpVie, a.ExpVie);
        EXPECT_EQ(b.ExpEnergie, a.ExpEnergie);
        EXPECT_EQ(b.ExpMagie, a.ExpMagie);
        EXPECT_EQ(b.ExpMoral, a.ExpMoral);
        EXPECT_EQ(b.ExpAttaque, a.ExpAttaque);
        EXPECT_EQ(b.ExpDefense, a.ExpDefense);
        EXPECT_EQ(b.NiveauVie, a.NiveauVie);
        EXPECT_EQ(b.NiveauEnergie, a.NiveauEnergie);
        EXPECT_EQ(b.NiveauAttaque, a.NiveauAttaque);
        EXPECT_EQ(b.NiveauDefense, a.NiveauDefense);
        EXPECT_EQ(b.Definir_MaxVie(), a.Definir_MaxVie());
        EXPECT_EQ(b.Definir_MaxAttaque(), a.Definir_MaxAttaque());
        for (std::int32_t i = 0; i < a.Nombre_CompetencesSpeciales(); ++i) {
            EXPECT_EQ(b.Definir_ExpSpeciales(i), a.Definir_ExpSpeciales(i)) << i;
            EXPECT_EQ(b.Niveau_CompetenceSpeciales(i), a.Niveau_CompetenceSpeciales(i)) << i;
        }
        for (std::int32_t i = 0; i < a.Nombre_CompetencesRessources(); ++i) {
            EXPECT_EQ(b.Definir_ExpRessources(i), a.Definir_ExpRessources(i)) << i;
            EXPECT_EQ(b.Niveau_CompetenceRessources(i), a.Niveau_CompetenceRessources(i)) << i;
        }
        for (std::int32_t i = 0; i < a.Nombre_CompetencesServices(); ++i) {
            EXPECT_EQ(b.Definir_ExpServices(i), a.Definir_ExpServices(i)) << i;
            EXPECT_EQ(b.Niveau_CompetenceServices(i), a.Niveau_CompetenceServices(i)) << i;
        }
        for (std::int32_t i = 0; i < a.Nombre_CompetencesObjets(); ++i) {
            EXPECT_EQ(b.Definir_ExpObjets(i), a.Definir_ExpObjets(i)) << i;
            EXPECT_EQ(b.Niveau_CompetenceObjets(i), a.Niveau_CompetenceObjets(i)) << i;
        }
        for (std::int16_t r = 0; r < a.Nombre_de_lignes_du_bestiaire(); ++r)
            EXPECT_EQ(b.Definir_Bestiaire(r), a.Definir_Bestiaire(r)) << r;
    }

    // Declared first, so it is built before sav_ and commentaires_, which take its folder and its
    // settings in their initializers.
    ReglesPersos regles_;
    ModSavPerso sav_{regles_.Dossier(), regles_.Parametres()};
    // A fixed seed, declared before commentaires_, which is built from it. Talents that use the
    // comments then run the same way each time.
    GenerateurLocal graine_{7};
    // Passed to Sauvegarder_Talents and Appliquer_Talents.
    ClsJeuCommentaires commentaires_{regles_.Dossier(), graine_};
};

// Numbers as a French system writes them: "," between units and decimals.
struct Virgule : std::numpunct<char> {
    // With this facet a stream writes 1234.5 as "1 234,5": a comma before the decimals, and a
    // space between groups of three digits, as do_grouping's "\3" asks.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return "\3"; }
};

// Puts the C++ global locale (and the C one, when the system has a French
// locale) on a decimal comma for the life of the object.
class LocaleFrancaise {
public:
    // Keeps the global C++ locale so that the destructor can put it back.
    LocaleFrancaise() : ancienne_(std::locale()) {
        // setlocale with nullptr only queries the C locale's name. If the query fails, ancienneC_
        // keeps "C" for the restore.
        if (const char* c = std::setlocale(LC_ALL, nullptr)) ancienneC_ = c;
        // A locale built from a facet has no name, so std::locale::global leaves the C library's
        // locale as it was. The loop below sets that one by name when the system has it.
        std::locale::global(std::locale(std::locale::classic(), new Virgule));
        // The first French name the system accepts wins. If none is found, only the C++ streams
        // use a comma, and Systeme() stays false.
        for (const char* nom : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR"}) {
            if (std::setlocale(LC_ALL, nom)) {
                systeme_ = true;
                break;
            }
        }
    }
    // The C library writes a comma too (a French locale is installed, or
    // made with localedef and found through LOCPATH).
    bool Systeme() const { return systeme_; }
    // Restores both locales, so that no later test runs under a comma locale.
    ~LocaleFrancaise() {
        std::locale::global(ancienne_);
        std::setlocale(LC_ALL, ancienneC_.c_str());
    }

private:
    std::locale ancienne_;
    std::string ancienneC_ = "C";
    bool systeme_ = false;
};

// ---- Round trip ----

TEST_F(FichiersPersos, UnHerosFaitLAllerRetourParSonFichier) {
    const ClsJeuPerso heros = Complet();
    // Sauvegarder_Perso reports failure by returning false; Charger_Perso reports it by throwing
    // ErreurPerso, as later tests show.
    ASSERT_TRUE(sav_.Sauvegarder_Perso(heros));
    ClsJeuPerso charge = Cible();
    sav_.Charger_Perso("Brunhilde", charge);
    ComparerFichier(heros, charge);
    // Loaded into a character at full strength, it stands at full strength.
    EXPECT_EQ(charge.Vie, charge.Definir_MaxVie());
    EXPECT_EQ(charge.Attaque, charge.Definir_MaxAttaque());
    EXPECT_EQ(charge.ApparenceFichier, 0);

    // Saved again unchanged, the file is the same text.
    const std::string texte = Fichier("Brunhilde");
    // Saving the loaded copy must give byte-identical text. Any drift in number formatting or key
    // order between save and load would show here.
    ASSERT_TRUE(sav_.Sauvegarder_Perso(charge));
    EXPECT_EQ(Fichier("Brunhilde"), texte);
}

// A hero file that is a link to a file outside the game folder: refused
// with its name when loaded or listed, never written over (the write would
// replace the link with a file), and what it leads to is never opened.
TEST_F(FichiersPersos, UnHerosLienVersDehorsNEstNiLuNiRemplace) {
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    DossierTemporaire dehors;
    const fs::path lien = T().Chemin() / Dossier / "Brunhilde.per";
    // The real file moves outside the game folder, and a link takes its place, so that the only
    // way to the data is through the link.
    fs::rename(lien, dehors.Chemin() / "Brunhilde.per");
    fs::create_symlink(dehors.Chemin() / "Brunhilde.per", lien);
    // A snapshot of what lies outside, plus a watch on that folder. At the end, no event and
    // unchanged contents show that the link's target was never opened or written.
    const auto appats = Contenus(dehors.Chemin());
    GuetDossier guet(dehors.Chemin());
    const std::string refus =
        "« Sauvegardes/Personnages/Brunhilde.per » est un lien qui mène hors du dossier du jeu : le jeu ne le lit "
        "pas et ne l'écrit pas.";

    ClsJeuPerso charge = Cible();
    try {
        sav_.Charger_Perso("Brunhilde", charge);
        ADD_FAILURE() << "chargé par le lien";
    } catch (const ErreurPerso& e) {
        EXPECT_NE(std::string(e.what()).find(refus), std::string::npos) << e.what();
    }
    try {
        sav_.Lire_Equipe("Brunhilde");
        ADD_FAILURE() << "équipe lue par le lien";
    } catch (const ErreurPerso& e) {
        EXPECT_NE(std::string(e.what()).find(refus), std::string::npos) << e.what();
    }
    // A link is left out of Fichiers_Heros rather than read.
    EXPECT_TRUE(sav_.Fichiers_Heros({"Brunhilde"}).empty());
    std::string erreur;
    // With an error string given, the refusal text is returned through it as well as by false.
    EXPECT_FALSE(sav_.Sauvegarder_Perso(Complet(), &erreur));
    EXPECT_NE(erreur.find(refus), std::string::npos) << erreur;
    EXPECT_FALSE(sav_.Sauvegarder_Equipe("Brunhilde", 2));
    // The write must not have replaced the link with a regular file.
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(guet.Evenements(), std::vector<std::string>{});
    EXPECT_EQ(Contenus(dehors.Chemin()), appats);
}

TEST_F(FichiersPersos, LesValeursCourantesGardentLeurPart) {
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    ClsJeuPerso charge = Cible();
    // Current values are set to shares of the fresh character's maxima before loading: half the
    // life, a quarter of the energy, no defense. Loading the dwarf changes the maxima but must
    // keep these shares.
    charge.Vie = charge.Definir_MaxVie() * 0.5;
    charge.Energie = charge.Definir_MaxEnergie() * 0.25;
    charge.Defense = 0.0;
    sav_.Charger_Perso("Brunhilde", charge);
    // The dwarf's maxima differ from the fresh character's: the shares stay.
    EXPECT_NE(charge.Definir_MaxVie(), 100.0);
    EXPECT_NEAR(charge.Vie / charge.Definir_MaxVie(), 0.5, 1e-6);
    EXPECT_NEAR(charge.Energie / charge.Definir_MaxEnergie(), 0.25, 1e-6);
    EXPECT_EQ(charge.Defense, 0.0);
    // Init leaves magic full, so it stays at the new maximum.
    EXPECT_EQ(charge.Magie, charge.Definir_MaxMagie());
}

TEST_F(FichiersPersos, LaLocaleNeChangeNiLEcritureNiLaLecture) {
    const ClsJeuPerso heros = Complet();
    std::string texte;
    {
        LocaleFrancaise fr;
        // The C-library check runs only when a French locale was found. Otherwise the test still
        // covers the C++ global locale.
        if (fr.Systeme()) {
            char t[16];
            std::snprintf(t, sizeof t, "%.1f", 12.5);
            EXPECT_STREQ(t, "12,5");
        }
        ASSERT_TRUE(sav_.Sauvegarder_Perso(heros));
        ClsJeuPerso charge = Cible();
        sav_.Charger_Perso("Brunhilde", charge);
        ComparerFichier(heros, charge);
        texte = Fichier("Brunhilde");
    }
    // Read after fr is gone: the text was written under the comma locale, yet it holds "12.5" and
    // no comma anywhere. The writer depends on neither locale.
    EXPECT_NE(texte.find("\nEnergie=12.5\n"), std::string::npos) << texte;
    EXPECT_EQ(texte.find(','), std::string::npos) << texte;
    // The same text as without the comma locale.
    ASSERT_TRUE(sav_.Sauvegarder_Perso(heros));
    EXPECT_EQ(Fichier("Brunhilde"), texte);
}

TEST_F(FichiersPersos, UneVirguleEcriteAilleursSeRelitEntiere) {
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    std::string texte = Fichier("Brunhilde");
    const auto i = texte.find("\nEnergie=12.5\n");
    ASSERT_NE(i, std::string::npos);
    // 14 is the length of "\nEnergie=12.5\n": 1 + 8 + 4 + 1. The replacement has the same length.
    texte.replace(i, 14, "\nEnergie=12,5\n");
    Ecrire("Brunhilde", texte);
    ClsJeuPerso charge = Cible();
    sav_.Charger_Perso("Brunhilde", charge);
    // The key Energie holds ExpEnergie. A comma written by another program must read back as 12.5,
    // not as 12.
    EXPECT_EQ(charge.ExpEnergie, 12.5);
}

TEST_F(FichiersPersos, CompetencesDObjetsEtBestiaireSuiventLesNumerosDesRegles) {
    // Item competences numbered 7, 3, 5 and races with bestiary numbers
    // 40 to 43: the keys carry those numbers, not positions.
    ReglesPersos regles([](const DossierTemporaire& d) {
        // Rewrites the rules before ReglesPersos loads them. The first three "Numero=" values
        // become 7, 3 and 5.
        std::string objets = d.Lire("Ini_Parametres_Objets.ini");
        const char* numeros[] = {"7", "3", "5"};
        std::size_t pos = 0;
        for (const char* n : numeros) {
            pos = objets.find("Numero=", pos);
            // 7 skips "Numero=", and only one character is replaced, so the original numbers must
            // each be one digit.
            objets.replace(pos + 7, 1, n);
            // Moves past this match, so the next find reaches the next "Numero=".
            ++pos;
        }
        d.Ecrire("Ini_Parametres_Objets.ini", objets);
        std::string races = d.Lire("Ini_Parametres_Races.ini");
        for (int r = 1; r <= 4; ++r) {
            // The trailing "\n" keeps "IndiceBestiaire=1" from matching the start of a two-digit
            // value. Race r gets 39 + r, so the rows become 40 to 43.
            const std::string cle = "IndiceBestiaire=" + std::to_string(r) + "\n";
            races.replace(races.find(cle), cle.size(), "IndiceBestiaire=" + std::to_string(39 + r) + "\n");
        }
        d.Ecrire("Ini_Parametres_Races.ini", races);
    });
    ModSavPerso sav(regles.Dossier(), regles.Parametres());
    ClsJeuPerso p = regles.Nouveau(RaceFixture::Humain);
    p.PersoFichier = 1;
    p.Nom = "Numeros";
    // Item row 0 carries number 7, so 70.0 is written as "CompétenceObjet7=70", without a trailing
    // ".0".
    p.Definir_ExpObjets(0, 70.0);
    p.Definir_ExpObjets(1, 30.0);
    // Bestiary row 2 had IndiceBestiaire=3, now 42, hence the key BestiaireMonstre42.
    p.Definir_Bestiaire(2, 9);
    ASSERT_TRUE(sav.Sauvegarder_Perso(p));
    const std::string texte = regles.Temporaire().Lire(std::string(Dossier) + "Numeros.per");
    EXPECT_NE(texte.find("CompétenceObjet7=70\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("CompétenceObjet3=30\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("BestiaireMonstre42=9\n"), std::string::npos) << texte;
    // No key is named by a row position.
    EXPECT_EQ(texte.find("CompétenceObjet1="), std::string::npos) << texte;

    ClsJeuPerso q = regles.Nouveau(RaceFixture::Humain);
    q.PersoFichier = 1;
    // Loading maps the keys back through the same numbers to rows 0, 1 and 2.
    sav.Charger_Perso("Numeros", q);
    EXPECT_EQ(q.Definir_ExpObjets(0), 70.0);
    EXPECT_EQ(q.Definir_ExpObjets(1), 30.0);
    EXPECT_EQ(q.Definir_Bestiaire(2), 9);
}

// ---- What loading makes of each value ----

struct Lecture {
    const char* nom;
    const char* cle;
    const char* valeur;
    // The flags expected after loading. Complet sets all three true, so only the edited key can
    // turn one false.
    bool sexe, apparence, ia;
};

TEST_F(FichiersPersos, LectureDesDrapeauxEtDuSexe) {
    const std::vector<Lecture> cas = {
        {"Féminin exact", "Sexe", "Féminin", true, true, true},
        {"féminin en minuscule", "Sexe", "féminin", false, true, true},
        {"autre texte", "Sexe", "Femme", false, true, true},
        {"apparence 2", "Apparence", "2", true, false, true},
        {"apparence -1", "Apparence", "-1", true, false, true},
        {"apparence 1.0", "Apparence", "1.0", true, true, true},
        {"IA 2", "IA", "2", true, true, false},
        {"IA 0", "IA", "0", true, true, false},
    };
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    const std::string base = Fichier("Brunhilde");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string texte = base;
        const std::string cle = std::string("\n") + c.cle + "=";
        // The leading "\n" makes the key match a whole key name. "\nIA=" cannot match inside
        // "FichierIA=".
        const auto debut = texte.find(cle) + cle.size();
        // Replaces the value up to the end of its line, leaving every other line of the saved file
        // as it was.
        texte.replace(debut, texte.find('\n', debut) - debut, c.valeur);
        Ecrire("Brunhilde", texte);
        ClsJeuPerso charge = Cible();
        sav_.Charger_Perso("Brunhilde", charge);
        EXPECT_EQ(charge.Sexe, c.sexe);
        EXPECT_EQ(charge.Apparence, c.apparence);
        EXPECT_EQ(charge.IA, c.ia);
    }
}

TEST_F(FichiersPersos, DesClesDeCompetencesAbsentesSeLisentZero) {
    // Rules that gained rows since the save: their keys are not there yet.
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    std::string texte = Fichier("Brunhilde");
    for (const char* cle : {"CompétenceRessource3=", "BestiaireMonstre4="}) {
        const auto i = texte.find(cle);
        // Removes the whole line, its newline included, as if the key had never been written.
        texte.erase(i, texte.find('\n', i) + 1 - i);
    }
    Ecrire("Brunhilde", texte);
    ClsJeuPerso charge = Cible();
    sav_.Charger_Perso("Brunhilde", charge);
    // With these rules, row 2's key is CompétenceRessource3. Its absence reads as 0, not as an
    // error.
    EXPECT_EQ(charge.Definir_ExpRessources(2), 0.0);
    EXPECT_EQ(charge.Definir_Bestiaire(3), 0);
    // Row 1 keeps its saved 46.25 (46.25 × 1), so only the missing key is affected.
    EXPECT_EQ(charge.Definir_ExpRessources(1), 46.25);
}

// ---- Bad files: refused, every fault named, the character untouched ----

struct Mauvais {
    const char* nom;
    // Replaces the first line that begins with cle (the whole file when
    // cle is empty) by remplacement; or cuts the file after coupe.
    const char* cle;
    const char* remplacement;
    // Each text must appear somewhere in the error's message. A case with two entries requires
    // both faults to be reported together.
    std::vector<const char*> attendus;
};

TEST_F(FichiersPersos, UnFichierInvalideEstRefuseSansToucherAuPersonnage) {
    // 70000 does not fit 16 bits and is out of limits, while 99 fits but names no race. 1e999
    // overflows a double and is reported as not a number.
    const std::vector<Mauvais> cas = {
        {"race inconnue", "Race=", "Race=99", {"clé Race : 99 ne désigne aucune race (valeurs permises : 0 à 3)."}},
        {"race hors 16 bits", "Race=", "Race=70000", {"clé Race : la valeur 70000 est hors limites."}},
        {"race négative", "Race=", "Race=-1", {"clé Race : -1 ne désigne aucune race"}},
        {"race en lettres", "Race=", "Race=deux", {"clé Race : « deux » n'est pas un nombre."}},
        {"expérience illisible", "Vie=", "Vie=douze", {"clé Vie : « douze » n'est pas un nombre."}},
        {"expérience infinie", "Magie=", "Magie=1e999", {"clé Magie : « 1e999 » n'est pas un nombre."}},
        {"équipe négative", "Equipe=", "Equipe=-2", {"clé Equipe : la valeur -2 est hors limites."}},
        {"équipe hors 32 bits",
         "Equipe=",
         "Equipe=3000000000",
         {"clé Equipe : la valeur 3000000000 est hors limites."}},
        {"attitude hors 16 bits", "Attitude=", "Attitude=40000", {"clé Attitude : la valeur 40000 est hors limites."}},
        {"bestiaire négatif",
         "BestiaireMonstre2=",
         "BestiaireMonstre2=-4",
         {"clé BestiaireMonstre2 : la valeur -4 est hors limites."}},
        {"script hors de son dossier",
         "FichierIA=",
         "FichierIA=../../secret",
         {"clé FichierIA : « ../../secret » n'est pas un nom de fichier permis."}},
        {"deux fautes à la fois",
         "Formation=",
         "Formation=x\nMoral=y",
         {"clé Formation : « x » n'est pas un nombre.", "clé Moral : « y » n'est pas un nombre."}},
        {"fichier vide", "", "", {"Section [Personnage] absente"}},
        {"autre section seulement", "", "[Talents]\nTresor1=1\n", {"Section [Personnage] absente"}},
    };
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    const std::string base = Fichier("Brunhilde");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string texte = base;
        if (*c.cle) {
            // The + 1 skips the newline, so the replacement starts at the key. A replacement
            // holding "\n" turns one line into two, as "deux fautes à la fois" does.
            const auto debut = texte.find(std::string("\n") + c.cle) + 1;
            texte.replace(debut, texte.find('\n', debut) - debut, c.remplacement);
        } else {
            texte = c.remplacement;
        }
        Ecrire("Brunhilde", texte);
        ClsJeuPerso cible = Cible();
        cible.Nom = "Avant";
        // A copy taken before loading. The checks after the catch show a refused file leaves every
        // compared field as it was, not half-loaded.
        const ClsJeuPerso avant = cible;
        try {
            sav_.Charger_Perso("Brunhilde", cible);
            ADD_FAILURE() << "chargé sans erreur";
        } catch (const ErreurPerso& e) {
            const std::string message = e.what();
            // rfind(…, 0) == 0 checks that the message starts with this header.
            EXPECT_EQ(message.rfind("Le fichier de personnage Brunhilde est invalide\n", 0), 0u) << message;
            for (const char* a : c.attendus) EXPECT_NE(message.find(a), std::string::npos) << message;
            EXPECT_EQ(e.Nom(), "Brunhilde");
        }
        EXPECT_EQ(cible.Nom, "Avant");
        EXPECT_EQ(cible.Race, avant.Race);
        EXPECT_EQ(cible.Equipe, avant.Equipe);
        EXPECT_EQ(cible.ExpAttaque, avant.ExpAttaque);
        EXPECT_EQ(cible.Definir_MaxVie(), avant.Definir_MaxVie());
    }
}

TEST_F(FichiersPersos, UnFichierTronqueEstRefuse) {
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    const std::string base = Fichier("Brunhilde");
    struct Coupe {
        const char* apres;  // the file ends right after this text
        const char* attendu;
    };
    const std::vector<Coupe> coupes = {
        {"\nMagie=", "clé Moral : valeur absente (fichier tronqué ?)."},
        {"\nEquipe=3\n", "clé Apparence : valeur absente"},
        {"\nCompétenceSpéciale1=0.7\nCompétenceSp",
         "« CompétenceSp » n'est pas une ligne clé=valeur (fichier tronqué ?)."},
        {"[Person", "en-tête de section incomplet"},
    };
    for (const auto& c : coupes) {
        SCOPED_TRACE(c.apres);
        // The ASSERT stops the case if the saved file's layout no longer contains the cut point.
        const auto i = base.find(c.apres);
        ASSERT_NE(i, std::string::npos);
        Ecrire("Brunhilde", base.substr(0, i + std::string(c.apres).size()));
        ClsJeuPerso cible = Cible();
        try {
            sav_.Charger_Perso("Brunhilde", cible);
            ADD_FAILURE() << "chargé sans erreur";
        } catch (const ErreurPerso& e) {
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
        }
    }
}

TEST_F(FichiersPersos, FichierAbsentOuNomDangereux) {
    // "Personne" has no file. The others are names the game refuses: a parent path, a separator, a
    // dot and space, and an empty name.
    for (const char* nom : {"Personne", "../Ini_SavPerso", "a/b", "St. Clair", ""}) {
        SCOPED_TRACE(nom);
        ClsJeuPerso cible = Cible();
        EXPECT_THROW(sav_.Charger_Perso(nom, cible), ErreurPerso);
    }
    // Lire_Equipe refuses the same bad names. "Personne" is left out because a missing file gives
    // 0 instead of an error.
    for (const char* nom : {"../Ini_SavPerso", "a/b", "St. Clair", ""})
        EXPECT_THROW(sav_.Lire_Equipe(nom), ErreurPerso);
    // Lire_Equipe of a name without a file: no team chosen yet.
    EXPECT_EQ(sav_.Lire_Equipe("Personne"), 0);
}

// ---- Saving ----

TEST_F(FichiersPersos, UnNomVideOuDangereuxNEstJamaisEcrit) {
    for (const char* nom : {"", "../evasion", "x\\y", "point.final"}) {
        SCOPED_TRACE(nom);
        ClsJeuPerso p = Heros(nom, RaceFixture::Humain);
        EXPECT_FALSE(sav_.Sauvegarder_Perso(p));
        EXPECT_FALSE(sav_.Sauvegarder_Equipe(nom, 2));
    }
    // Not even the folder was created, so each name is refused before anything is made on disk.
    EXPECT_FALSE(fs::exists(T().Chemin() / "Sauvegardes"));
    EXPECT_FALSE(fs::exists(T().Chemin() / "evasion.per"));
}

TEST_F(FichiersPersos, UnNomDeFichierDangereuxNEstPasGarde) {
    ClsJeuPerso p = Complet();
    p.FichierIA = "../../secret.ia";
    p.FichierApparence = "a\\b.bmp";
    // The save itself succeeds; the names only fail to come back on loading.
    ASSERT_TRUE(sav_.Sauvegarder_Perso(p));
    ClsJeuPerso charge = Cible();
    sav_.Charger_Perso("Brunhilde", charge);  // still loadable
    EXPECT_EQ(charge.FichierIA, "");
    EXPECT_EQ(charge.FichierApparence, "");
}

TEST_F(FichiersPersos, SauvegarderGardeLesAutresClesEtCreeLeDossier) {
    ClsJeuPerso p = Heros("Arthur", RaceFixture::Humain);
    ASSERT_TRUE(sav_.Sauvegarder_Perso(p));  // the folder did not exist
    std::vector<bool> talents = {true, false, false};
    // Humans have two race items, so only Tresor1 and Tresor2 are written; the vector's third
    // entry makes no key.
    ASSERT_TRUE(sav_.Sauvegarder_Talents(p, talents, commentaires_));
    OptionsInterface options;
    options.NombreBoutonsBarresStatut = 2;
    options.AutoRecuperation_Carac(1, true);
    ASSERT_TRUE(sav_.Sauvegarder_Options_Interface(p, options));
    p.ExpVie = 77.0;
    // A second full save keeps the [Talents] and option keys written in between, as the finds
    // below check. 77.0 is written as "Vie=77".
    ASSERT_TRUE(sav_.Sauvegarder_Perso(p));
    const std::string texte = Fichier("Arthur");
    EXPECT_NE(texte.find("\nVie=77\n"), std::string::npos);
    EXPECT_NE(texte.find("[Talents]\nTresor1=1\nTresor2=0\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("AutoRecuperationCarac2=1\n"), std::string::npos) << texte;
    // No temporary file is left beside it.
    std::vector<std::string> fichiers;
    for (const auto& e : fs::directory_iterator(T().Chemin() / Dossier))
        fichiers.push_back(e.path().filename().string());
    EXPECT_EQ(fichiers, std::vector<std::string>{"Arthur.per"});
}

// A hero file saved in another encoding (Latin-1 from an old editor) or
// holding a NUL is told as such, with its line, not as missing keys.
TEST_F(FichiersPersos, UnFichierQuiNEstPasDuTexteUTF8EstDitTel) {
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    const std::string base = Fichier("Brunhilde");
    std::string latin1 = base;
    // é takes two bytes in UTF-8, so each occurrence is replaced by the single byte E9.
    for (std::size_t i; (i = latin1.find("é")) != std::string::npos;) latin1.replace(i, 2, "\xE9");
    std::string nul = base;
    // 5 is the length of "\nVie=", so the NUL goes right at the start of Vie's value.
    nul.insert(nul.find("\nVie=") + 5, std::string(1, '\0'));
    const auto ligne = [&](const std::string& t, std::size_t i) {
        return "Ligne " + std::to_string(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(i), '\n') + 1) +
               " : ce n'est pas du texte UTF-8";
    };
    for (const auto& [texte, attendu] :
         {std::pair{latin1, ligne(latin1, latin1.find('\xE9'))}, std::pair{nul, ligne(nul, nul.find('\0'))}}) {
        Ecrire("Brunhilde", texte);
        ClsJeuPerso cible = Cible();
        try {
            sav_.Charger_Perso("Brunhilde", cible);
            ADD_FAILURE() << "chargé sans erreur";
        } catch (const ErreurPerso& e) {
            EXPECT_NE(std::string(e.what()).find(attendu), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("valeur absente"), std::string::npos) << e.what();
        }
    }
}

// A hero file emptied or cut short (a full disk, a copy stopped half-way)
// is refused and told as a damaged one, never loaded as a new hero.
TEST_F(FichiersPersos, UnFichierVideOuCoupeEstRefuse) {
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    const std::string base = Fichier("Brunhilde");
    // "+ 3" cuts inside "\nVi", "+ 1" cuts at the start of the Vie line, and substr(0, 5) leaves
    // "[Pers" of the header.
    const std::pair<const char*, std::string> cas[] = {
        {"vide", ""},
        {"blancs seuls", "\n\n  \n"},
        {"coupé dans une ligne", base.substr(0, base.find("\nVie=") + 3)},
        {"coupé entre deux lignes", base.substr(0, base.find("\nVie=") + 1)},
        {"coupé dans l'en-tête de section", base.substr(0, 5)},
    };
    for (const auto& [nom, texte] : cas) {
        SCOPED_TRACE(nom);
        Ecrire("Brunhilde", texte);
        ClsJeuPerso cible = Cible();
        try {
            sav_.Charger_Perso("Brunhilde", cible);
            ADD_FAILURE() << "chargé sans erreur";
        } catch (const ErreurPerso& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Le fichier de personnage Brunhilde est invalide\n", 0), 0u)
                << e.what();
        }
        EXPECT_EQ(cible.ExpVie, Cible().ExpVie);
    }
}

TEST_F(FichiersPersos, UneEcritureImpossibleEstSignalee) {
    // The folder's place is taken by a file: nothing can be written there.
    T().Ecrire("Sauvegardes/Personnages", "pas un dossier");
    EXPECT_FALSE(sav_.Sauvegarder_Perso(Heros("Arthur", RaceFixture::Humain)));
}

// ---- Talents ----

TEST_F(FichiersPersos, TalentsLusChoisisEtAppliques) {
    ClsJeuPerso p = Heros("Arthur", RaceFixture::Humain);
    const std::int16_t n = P().Race_NombreObjets(RaceFixture::Humain);
    // The human race has two race items. The talent list read below has one more entry than that:
    // 3.
    ASSERT_EQ(n, 2);
    const std::int16_t premier = P().Race_Objet(RaceFixture::Humain, 0);
    const std::int16_t second = P().Race_Objet(RaceFixture::Humain, 1);
    ASSERT_TRUE(sav_.Sauvegarder_Perso(p));
    // Emptying the items first means the counts below come only from Appliquer_Talents.
    p.Objet_Equipes_Vider_Tout();
    p.Objet_Inventaire_Vider_Tout();

    std::vector<bool> talents;
    sav_.Lire_Talents(p, talents);
    EXPECT_EQ(talents, (std::vector<bool>{false, false, false}));  // keys not written yet

    // 2 counts as chosen in the list but gives no item; 1 gives one.
    T().Ecrire(std::string(Dossier) + "Arthur.per", Fichier("Arthur") + "\n[Talents]\nTresor1=2\nTresor2=1\n");
    sav_.Lire_Talents(p, talents);
    EXPECT_EQ(talents, (std::vector<bool>{true, true, false}));
    sav_.Appliquer_Talents(p, commentaires_);
    EXPECT_EQ(p.Objet_NombreType(premier), 0);
    EXPECT_EQ(p.Objet_NombreType(second), 1);
    // Applied again, an item already held is not given twice.
    sav_.Appliquer_Talents(p, commentaires_);
    EXPECT_EQ(p.Objet_NombreType(second), 1);

    // Saving with {true, false} also gives the first item, so its count becomes 1. The list then
    // reads true, false, false.
    ASSERT_TRUE(sav_.Sauvegarder_Talents(p, {true, false}, commentaires_));
    sav_.Lire_Talents(p, talents);
    EXPECT_EQ(talents, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(p.Objet_NombreType(premier), 1);
}

TEST_F(FichiersPersos, UneRaceSansObjetsDonneUnSeulTalentFaux) {
    ClsJeuPerso p = Heros("Garou", RaceFixture::Loup);
    ASSERT_EQ(P().Race_NombreObjets(RaceFixture::Loup), 0);
    std::vector<bool> talents = {true, true, true, true};
    sav_.Lire_Talents(p, talents);
    // With no race items, the list shrinks to one entry, false, whatever it held before.
    EXPECT_EQ(talents, std::vector<bool>{false});
    EXPECT_TRUE(sav_.Sauvegarder_Talents(p, {}, commentaires_));
    EXPECT_EQ(Fichier("Garou").find("Tresor"), std::string::npos);
}

// ---- Interface options ----

TEST_F(FichiersPersos, OptionsDInterfaceAllerRetour) {
    ClsJeuPerso p = Heros("Arthur", RaceFixture::Humain);
    ASSERT_TRUE(sav_.Sauvegarder_Perso(p));
    OptionsInterface ecrites;
    ecrites.NombreBoutonsBarresStatut = 4;
    ecrites.AutoRecuperation_Carac(0, true);
    ecrites.AutoRecuperation_Carac(2, true);
    // Shortcut keys are written plus one. Index 0's key 5 becomes 6, an unset index writes 0, and
    // index 3's key 0 would write 1.
    ecrites.Touches_Raccourci_Objets(0, 5);
    ecrites.Touches_Raccourci_Objets(3, 0);
    ASSERT_TRUE(sav_.Sauvegarder_Options_Interface(p, ecrites));
    EXPECT_NE(Fichier("Arthur").find("ToucheRaccourciObjet1=6\nToucheRaccourciObjet2=0\n"), std::string::npos);

    OptionsInterface lues;
    // The number of AutoRecuperation entries read follows NombreBoutonsBarresStatut: 4 here, 3 in
    // the next test.
    lues.NombreBoutonsBarresStatut = 4;
    lues.AutoRecuperation_Carac(3, true);  // overwritten by the file
    sav_.Charger_Options_Interface(p, lues);
    EXPECT_EQ(lues.AutoRecuperation, (std::vector<bool>{true, false, true, false}));
    // One shortcut is read for each object type of the rules.
    ASSERT_EQ(lues.TouchesRaccourciObjets.size(), static_cast<std::size_t>(P().NombreTypesObjets));
    EXPECT_EQ(lues.Touches_Raccourci_Objets(0), 5);
    EXPECT_EQ(lues.Touches_Raccourci_Objets(1), -1);
    EXPECT_EQ(lues.Touches_Raccourci_Objets(3), 0);
}

TEST_F(FichiersPersos, OptionsAbsentesOuImpossibles) {
    ClsJeuPerso p = Heros("Arthur", RaceFixture::Humain);
    ASSERT_TRUE(sav_.Sauvegarder_Perso(p));
    // Stored values 99999 and -7, and a non-number: after the minus one they match no key, so each
    // reads as -1.
    T().Ecrire(std::string(Dossier) + "Arthur.per",
               Fichier("Arthur") + "ToucheRaccourciObjet1=99999\nToucheRaccourciObjet2=-7\nToucheRaccourciObjet3=x\n");
    OptionsInterface lues;
    lues.NombreBoutonsBarresStatut = 3;
    sav_.Charger_Options_Interface(p, lues);
    EXPECT_EQ(lues.AutoRecuperation, (std::vector<bool>{false, false, false}));
    // No key can have these numbers: no shortcut.
    EXPECT_EQ(lues.Touches_Raccourci_Objets(0), -1);
    EXPECT_EQ(lues.Touches_Raccourci_Objets(1), -1);
    EXPECT_EQ(lues.Touches_Raccourci_Objets(2), -1);
}

// ---- Team, deletion ----

TEST_F(FichiersPersos, EquipeEtSuppression) {
    ClsJeuPerso p = Heros("Arthur", RaceFixture::Humain);
    ASSERT_TRUE(sav_.Sauvegarder_Perso(p));
    EXPECT_EQ(sav_.Lire_Equipe("Arthur"), 0);
    ASSERT_TRUE(sav_.Sauvegarder_Equipe("Arthur", 4));
    EXPECT_EQ(sav_.Lire_Equipe("Arthur"), 4);
    // The team must be found with the name in a different letter case.
    EXPECT_EQ(sav_.Lire_Equipe("arthur"), 4);  // file names ignore letter case

    EXPECT_TRUE(sav_.Supprimer_Perso("Arthur"));
    EXPECT_FALSE(fs::exists(T().Chemin() / Dossier / "Arthur.per"));
    // Already gone: what was asked for, no error.
    EXPECT_TRUE(sav_.Supprimer_Perso("Arthur"));
    // A name that leaves the folder is refused, and the settings file it points to survives.
    EXPECT_FALSE(sav_.Supprimer_Perso("../Ini_SavPerso"));
    EXPECT_TRUE(fs::exists(T().Chemin() / "Ini_SavPerso.ini"));
    // Deleted, the hero can no longer be loaded.
    EXPECT_THROW(sav_.Charger_Perso("Arthur", p), ErreurPerso);
}

// ---- Periodic save ----

TEST_F(FichiersPersos, SauvegardePeriodiqueParPersonnage) {
    ClsJeuPerso a = Heros("Arthur", RaceFixture::Humain);
    ClsJeuPerso b = Heros("Bertrade", RaceFixture::Nain);
    // Each character keeps its own last-save time. Both save at 61, neither at 121, which is
    // exactly 60 seconds after 61, and both at 121.5. A clock going back to 10 counts as a period
    // gone by.
    sav_.PeriodeSauvegarde = 60;
    // Switching it on or off is also written to Ini_SavPerso.ini, as the reread of
    // SauvegardePeriodique=0 below shows.
    sav_.Definir_SauvegardePeriodique(true);
    struct Passe {
        double maintenant;
        bool a, b;
    };
    const std::vector<Passe> passes = {
        {30.0, false, false},                          // within the first period after 0
        {61.0, true, true},                            // both players' characters, in the same pass
        {100.0, false, false}, {121.0, false, false},  // exactly 60 seconds: not more
        {121.5, true, true},   {10.0, true, true},     // the clock went back: a period has gone by
    };
    for (const auto& passe : passes) {
        SCOPED_TRACE(passe.maintenant);
        EXPECT_EQ(sav_.Sauvegarder_Perso_Periodique(a, passe.maintenant), passe.a);
        EXPECT_EQ(sav_.Sauvegarder_Perso_Periodique(b, passe.maintenant), passe.b);
    }
    EXPECT_TRUE(fs::exists(T().Chemin() / Dossier / "Bertrade.per"));

    sav_.Definir_SauvegardePeriodique(false);
    EXPECT_FALSE(sav_.Sauvegarder_Perso_Periodique(a, 1000.0));
    EXPECT_NE(T().Lire("Ini_SavPerso.ini").find("SauvegardePeriodique=0"), std::string::npos);
    ModSavPerso relu(regles_.Dossier(), P());
    relu.Charger_Parametres_SavPerso();
    EXPECT_FALSE(relu.Definir_SauvegardePeriodique());
}

// ---- Settings ----

TEST_F(FichiersPersos, ReglagesLus) {
    T().Ecrire("Ini_SavPerso.ini",
               "[SavPerso]\nCheminSavPerso=\\Heros\\\nExtensionFichiersPerso=.hero\nSectionPerso=Fiche\n"
               "SectionTalents=Tresors\nSauvegardePeriodique=0\nPeriodeSauvegarde=90.5\n");
    sav_.Charger_Parametres_SavPerso();
    EXPECT_EQ(sav_.CheminSavPerso, "\\Heros\\");
    EXPECT_EQ(sav_.ExtensionFichiersPerso, ".hero");
    EXPECT_EQ(sav_.SectionPerso, "Fiche");
    EXPECT_EQ(sav_.SectionTalents, "Tresors");
    EXPECT_FALSE(sav_.Definir_SauvegardePeriodique());
    // 90.5 rounds half to even, giving 90. 91.5 would give 92.
    EXPECT_EQ(sav_.PeriodeSauvegarde, 90);  // halves to even
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Heros("Arthur", RaceFixture::Humain)));
    EXPECT_NE(T().Lire("Heros/Arthur.hero").find("[Fiche]\nSexe=Masculin\n"), std::string::npos);
}

TEST_F(FichiersPersos, ReglagesInvalides) {
    const std::string bon =
        "[SavPerso]\nCheminSavPerso=\\Sauvegardes\\Personnages\\\nExtensionFichiersPerso=.per\n"
        "SectionPerso=Personnage\nSectionTalents=Talents\nSauvegardePeriodique=1\nPeriodeSauvegarde=60\n";
    struct Cas {
        const char* avant;
        const char* apres;
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {"ExtensionFichiersPerso=.per", "ExtensionFichiersPerso=per", "clé ExtensionFichiersPerso : « per »"},
        {"ExtensionFichiersPerso=.per", "ExtensionFichiersPerso=./x", "clé ExtensionFichiersPerso"},
        {"CheminSavPerso=\\Sauvegardes\\Personnages\\", "CheminSavPerso=\\..\\..\\tmp\\",
         "clé CheminSavPerso : le dossier doit se trouver dans le dossier du jeu."},
        {"SectionTalents=Talents\n", "", "clé SectionTalents : valeur absente"},
        {"PeriodeSauvegarde=60", "PeriodeSauvegarde=-5", "clé PeriodeSauvegarde"},
        {"PeriodeSauvegarde=60", "PeriodeSauvegarde=une minute", "clé PeriodeSauvegarde"},
        {"SauvegardePeriodique=1", "SauvegardePeriodique=oui", "clé SauvegardePeriodique : 1 ou 0 attendu."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.apres);
        std::string texte = bon;
        // Only the first occurrence is replaced. An empty replacement removes the SectionTalents
        // line entirely.
        texte.replace(texte.find(c.avant), std::string(c.avant).size(), c.apres);
        T().Ecrire("Ini_SavPerso.ini", texte);
        try {
            sav_.Charger_Parametres_SavPerso();
            ADD_FAILURE() << "réglages acceptés";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Le fichier Ini_SavPerso.ini est invalide.\n", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
        }
        // A refused file changes nothing.
        EXPECT_EQ(sav_.ExtensionFichiersPerso, ".per");
        EXPECT_EQ(sav_.PeriodeSauvegarde, 60);
    }
    // A missing settings file is an error too, not a fall-back to defaults.
    fs::remove(T().Chemin() / "Ini_SavPerso.ini");
    EXPECT_THROW(sav_.Charger_Parametres_SavPerso(), ErreurFichier);
}

// A folder named in the game folder that a link on the disk leads out of
// it: the settings are right and load; the folder is refused at each use,
// naming it, and nothing there is listed, read, made or deleted.
TEST_F(FichiersPersos, UnLienALaPlaceDuDossierCouteLesHerosPasLesReglages) {
    DossierTemporaire dehors;
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    // A copy, not a move: the same hero exists outside, as bait behind the Dehors link.
    fs::copy(T().Chemin() / Dossier / "Brunhilde.per", dehors.Chemin() / "Brunhilde.per");
    const auto appats = Contenus(dehors.Chemin());
    fs::create_directory_symlink(dehors.Chemin(), T().Chemin() / "Dehors");
    T().Ecrire("Ini_SavPerso.ini",
               "[SavPerso]\nCheminSavPerso=\\Dehors\\\nExtensionFichiersPerso=.per\nSectionPerso=Personnage\n"
               "SectionTalents=Talents\nSauvegardePeriodique=1\nPeriodeSauvegarde=60\n");
    // The settings name a path in the game folder, so they load. The link is only refused when the
    // folder is used.
    ASSERT_NO_THROW(sav_.Charger_Parametres_SavPerso());
    const auto refus = sav_.Refus_Dossier();
    ASSERT_TRUE(refus);
    EXPECT_EQ(*refus,
              "Le dossier « Dehors » mène hors du dossier du jeu par un lien : le jeu n'y lit, n'y crée et "
              "n'y supprime aucun fichier.");
    EXPECT_EQ(sav_.Liste_Persos(), std::vector<std::string>{});
    // Behind the link, the hero's file counts as missing.
    EXPECT_TRUE(sav_.Fichier_Manquant("Brunhilde"));
    ClsJeuPerso charge = Cible();
    try {
        sav_.Charger_Perso("Brunhilde", charge);
        ADD_FAILURE() << "chargé";
    } catch (const ErreurPerso& e) {
        EXPECT_NE(std::string(e.what()).find(*refus), std::string::npos) << e.what();
    }
    std::string erreur;
    EXPECT_FALSE(sav_.Sauvegarder_Perso(Complet(), &erreur));
    EXPECT_EQ(erreur, *refus);
    EXPECT_FALSE(sav_.Supprimer_Perso("Brunhilde"));
    // A network session's heroes are not written there either.
    std::vector<std::string> messages;
    // The network heroes go to Dehors/Reseau, so they are refused with that folder's name.
    sav_.Recevoir_Heros_Hote({{"Arthur", Fichier("Brunhilde")}}, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Le dossier « Dehors/Reseau » mène hors du dossier du jeu par un lien", 0), 0u)
        << messages[0];
    EXPECT_EQ(Contenus(dehors.Chemin()), appats);
}

// A client whose folder refuses the host's heroes (here a file where the
// session's folder would go; a read-only folder or a full disk alike):
// each is told and held in memory, so that this machine loads the same
// hero as the host and its game does not differ from the first turn; the
// next session does not find it again unless the host sends it anew.
TEST_F(FichiersPersos, UnHerosDeLHoteQueLeDisqueRefuseEstTenuEnMemoire) {
    ASSERT_TRUE(sav_.Sauvegarder_Perso(Complet()));
    const std::string texte = Fichier("Brunhilde");
    // A regular file at Reseau's path keeps the session's folder from being made.
    T().Ecrire(std::string(Dossier) + "Reseau", "un fichier, pas un dossier");
    std::vector<std::string> messages;
    sav_.Recevoir_Heros_Hote({{"Arthur", texte}}, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("« Arthur » reçu de l'hôte n'a pas pu être écrit"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(": le jeu le garde en mémoire pour la partie."), std::string::npos) << messages[0];
    ClsJeuPerso charge = Cible();
    // The hero is loaded from memory. Equipe 3 and Soldat.ia are Complet's values from the text
    // received.
    ASSERT_NO_THROW(sav_.Charger_Perso("Arthur", charge));
    EXPECT_EQ(charge.Equipe, 3);
    EXPECT_EQ(charge.FichierIA, "Soldat.ia");
    EXPECT_EQ(sav_.Lire_Equipe("Arthur"), 3);
    messages.clear();
    // A new session with no heroes drops the held one, so Arthur can no longer be loaded.
    sav_.Recevoir_Heros_Hote({}, messages);
    ClsJeuPerso absent = Cible();
    EXPECT_THROW(sav_.Charger_Perso("Arthur", absent), ErreurPerso);
    EXPECT_EQ(T().Lire(std::string(Dossier) + "Reseau"), "un fichier, pas un dossier");
}

// ---- Roster ----

TEST_F(FichiersPersos, ListeDesPersonnages) {
    // Race 0 for all three. The names differ in letter case so that the sort order can be seen.
    for (const char* nom : {"bertrade", "Arthur", "Celeste"}) ASSERT_TRUE(sav_.Sauvegarder_Perso(Heros(nom, 0)));
    T().Ecrire(std::string(Dossier) + ".cache.per", "");     // hidden
    T().Ecrire(std::string(Dossier) + "Notes.txt", "");      // another extension
    T().Ecrire(std::string(Dossier) + "St. Clair.per", "");  // not a name the game writes
    T().Ecrire(std::string(Dossier) + "Denis.PER", "");      // letter case of the extension ignored
    // Sorted without regard to case, without their extension. Denis has an empty file yet is
    // listed, so listing does not read the files.
    EXPECT_EQ(sav_.Liste_Persos(), (std::vector<std::string>{"Arthur", "bertrade", "Celeste", "Denis"}));
}

TEST(HerosDeDepart, LesHerosLivresSeChargentAvecLesDonneesParDefaut) {
    DossierTemporaire d;
    d.CopierDonnees();
    DossierJeu jeu(d.Chemin());
    PartieFichiers main(jeu);
    main.Charger_Parametres();
    main.SavPerso.Charger_Parametres_SavPerso();
    // The AIs are loaded before Indice_IA checks each hero's script below.
    main.IA2.Charger_IAs();
    const std::vector<std::string> noms = main.SavPerso.Liste_Persos();
    ASSERT_GE(noms.size(), 2u);
    std::set<std::int32_t> equipes;
    for (const auto& nom : noms) {
        SCOPED_TRACE(nom);
        ClsJeuPerso p(&main);
        p.Init(0, main.Parametres);
        p.PersoFichier = 1;
        main.SavPerso.Charger_Perso(nom, p);
        EXPECT_EQ(p.Nom, nom);
        EXPECT_TRUE(main.Parametres.Race_Jouable(p.Race));
        if (p.IA) {
            EXPECT_GE(main.IA2.Indice_IA(p.FichierIA), 0) << p.FichierIA;
        }
        equipes.insert(main.SavPerso.Lire_Equipe(nom));
        std::vector<bool> talents;
        main.SavPerso.Lire_Talents(p, talents);
        main.SavPerso.Appliquer_Talents(p, main.Commentaires);
    }
    // At least one sample hero is in team 0.
    EXPECT_TRUE(equipes.count(0));
}

}  // namespace
