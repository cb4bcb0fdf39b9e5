// Key bindings read from Ini_Touches and the dispatcher's actions on a
// small world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "simulation/CanalOrdres.h"
#include "simulation/ModCommandes.h"
#include "tests/interface/MondeInterface.h"

namespace {

TEST(ClsIntTouchesFichier, LesDonneesLientChaqueToucheSansDoublon) {
    DossierJeu dossier(DonneesSource());
    const ClsIntTouches t(dossier);
    std::set<std::int16_t> simples;
    // Keys 0 to 43 act without Ctrl; two of them on one code would hide the second.
    for (std::int16_t k = 0; k < 44; ++k) {
        EXPECT_GT(t.Touche(k), 0) << ClsIntTouches::Noms()[static_cast<std::size_t>(k)];
        EXPECT_TRUE(simples.insert(t.Touche(k)).second) << ClsIntTouches::Noms()[static_cast<std::size_t>(k)];
    }
    // The item keys follow each other from ToucheObjets and clash with none.
    for (std::int16_t c = t.ToucheObjets; c < t.ToucheObjets + t.NombreTouchesObjets; ++c)
        EXPECT_FALSE(simples.count(c)) << c;
    for (std::int16_t k = 46; k < ClsIntTouches::NombreTouches; ++k) EXPECT_GT(t.Touche(k), 0);
}

// The bindings table refuses, at build time, a key named without its
// field, a field kept by two keys and a name given twice; the game's own
// table passes.
TEST(ClsIntTouchesFichier, LaTableDesTouchesRefuseUneCleSansChampOuEnDouble) {
    static_assert(Liaisons_Conformes(LiaisonsTouches));
    using L = LiaisonTouche;
    using A = ActionTouche;
    constexpr std::array sansChamp{L{"ToucheQuitter", &TouchesJeu::ToucheQuitter, A::Quitter},
                                   L{"ToucheNouvelle", nullptr, A::Quitter}};
    constexpr std::array champDouble{L{"ToucheQuitter", &TouchesJeu::ToucheQuitter, A::Quitter},
                                     L{"ToucheSortir", &TouchesJeu::ToucheQuitter, A::Quitter}};
    constexpr std::array nomDouble{L{"ToucheQuitter", &TouchesJeu::ToucheQuitter, A::Quitter},
                                   L{"ToucheQuitter", &TouchesJeu::ToucheMenu, A::Menu}};
    constexpr std::array ressourceDouble{L{"ToucheTrouverRessource1", nullptr, A::TrouverRessource, 0},
                                         L{"ToucheTrouverRessource2", nullptr, A::TrouverRessource, 0}};
    constexpr std::array lesDeux{L{"ToucheTrouverRessource1", &TouchesJeu::ToucheMenu, A::TrouverRessource, 0}};
    constexpr std::array sansAction{L{"ToucheQuitter", &TouchesJeu::ToucheQuitter}};
    static_assert(!Liaisons_Conformes(sansChamp) && !Liaisons_Conformes(champDouble) &&
                  !Liaisons_Conformes(nomDouble) && !Liaisons_Conformes(ressourceDouble) &&
                  !Liaisons_Conformes(lesDeux) && !Liaisons_Conformes(sansAction));
    // Complete: every field and every action has its row.
    static_assert(Liaisons_Completes(LiaisonsTouches) && !Liaisons_Completes(sansChamp));
    EXPECT_EQ(ClsIntTouches::Noms().size(), LiaisonsTouches.size());
    EXPECT_EQ(ClsIntTouches::Noms()[13], "ToucheTrouverRessource1");
}

// The keys of an INI file are read without regard to case.
std::string Minuscules(std::string_view t) {
    std::string m(t);
    for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return m;
}

// The key a layout's tooltip names in its first line's closing brackets
// ("Bâtiment (B)"), or "" when it names none.
std::string ToucheNommee(const std::string& InfoBulle) {
    const std::string ligne = InfoBulle.substr(0, InfoBulle.find('#'));
    if (ligne.empty() || ligne.back() != ')') return "";
    const std::size_t debut = ligne.rfind('(');
    return debut == std::string::npos ? "" : ligne.substr(debut + 1, ligne.size() - debut - 2);
}

// Each layout's tooltips name the keys of the player the layout belongs to
// (the one-player layouts Ini_Touches', the two-player ones each player's
// own file), and name no key where that player has none.
TEST(ClsIntTouchesFichier, LesBullesNommentLesTouchesDeLeurJoueur) {
    // The names of the keys the tooltips may name, as a French keyboard
    // marks them.
    const std::map<std::int16_t, std::string> noms = {
        {1, "Échap"}, {19, "R"},  {20, "T"},   {21, "Y"},   {22, "U"},   {23, "I"},        {24, "O"},    {25, "P"},
        {26, "^"},    {27, "$"},  {31, "S"},   {33, "F"},   {34, "G"},   {35, "H"},        {37, "K"},    {39, "M"},
        {40, "ù"},    {43, "*"},  {46, "C"},   {48, "B"},   {49, "N"},   {50, ","},        {51, ";"},    {52, ":"},
        {53, "!"},    {59, "F1"}, {60, "F2"},  {61, "F3"},  {62, "F4"},  {63, "F5"},       {64, "F6"},   {65, "F7"},
        {66, "F8"},   {67, "F9"}, {68, "F10"}, {87, "F11"}, {88, "F12"}, {199, "Origine"}, {207, "Fin"}, {210, "Inser"},
    };
    // Each tooltip key and the binding it stands for, from the table.
    std::vector<std::pair<std::string, std::string>> bulles;
    for (const LiaisonTouche& l : LiaisonsTouches)
        if (!l.InfoBulle.empty()) bulles.emplace_back(l.InfoBulle, l.Nom);
    ASSERT_FALSE(bulles.empty());
    const auto& cles = ClsIntTouches::Noms();
    DossierJeu dossier(DonneesSource());
    for (const char* largeur : {"800", "1024", "1280"})
        for (std::int16_t nombre : {1, 2})
            for (std::int16_t joueur = 0; joueur < nombre; ++joueur) {
                const std::string touches = ClsIntTouches::Fichier_Joueur(joueur, nombre);
                const ClsIntTouches t(dossier, touches);
                ClsFicINI ini(dossier);
                ini.NomFichier =
                    std::string("Ini_Interface") + largeur + (nombre == 1 ? "" : "_J" + std::to_string(joueur + 1));
                ini.Section = "Interface";
                // A tooltip that names a key is the table's: a key's tooltip
                // the table does not know would go on naming an old key.
                for (const std::string& cle : dossier.Cles(ini.NomFichier + ".ini", "Interface")) {
                    if (cle.find("infobulle") == std::string::npos) continue;
                    const std::string nommee = ToucheNommee(ini.Parametre(cle));
                    const bool touche =
                        std::any_of(noms.begin(), noms.end(), [&](const auto& n) { return n.second == nommee; });
                    const bool connue = std::any_of(bulles.begin(), bulles.end(),
                                                    [&](const auto& b) { return Minuscules(b.first) == cle; });
                    EXPECT_TRUE(!touche || connue) << ini.NomFichier << " " << cle << " nomme « " << nommee
                                                   << " » sans être la bulle d'une touche de la table";
                }
                for (const auto& [bulle, cle] : bulles) {
                    SCOPED_TRACE(ini.NomFichier + " " + bulle + " / " + touches);
                    const auto i = std::find(cles.begin(), cles.end(), cle);
                    ASSERT_NE(i, cles.end()) << cle;
                    const std::int16_t code = t.Touche(static_cast<std::int16_t>(i - cles.begin()));
                    const std::string nommee = ToucheNommee(ini.Parametre(bulle));
                    if (code == 0) {
                        EXPECT_EQ(nommee, "") << "the player has no key for it";
                    } else if (!nommee.empty()) {
                        ASSERT_TRUE(noms.count(code)) << "code " << code;
                        EXPECT_EQ(nommee, noms.at(code));
                    }
                }
            }
}

// Two players sharing the keyboard: no code acts for both of them, and
// each finds its windows, its way home and its castle.
TEST(ClsIntTouchesFichier, LesDeuxJoueursNOntAucuneToucheCommune) {
    DossierJeu dossier(DonneesSource());
    const ClsIntTouches j1(dossier, ClsIntTouches::Fichier_Joueur(0, 2));
    const ClsIntTouches j2(dossier, ClsIntTouches::Fichier_Joueur(1, 2));
    auto codes = [](const ClsIntTouches& t) {
        std::set<std::int16_t> c;
        for (std::int16_t k = 0; k < ClsIntTouches::NombreTouches; ++k)
            if (ClsIntTouches::Noms()[static_cast<std::size_t>(k)] != "NombreTouchesObjets" && t.Touche(k) > 0)
                c.insert(t.Touche(k));
        for (std::int16_t n = 0; n < t.NombreTouchesObjets; ++n)
            c.insert(static_cast<std::int16_t>(t.ToucheObjets + n));
        return c;
    };
    const std::set<std::int16_t> c1 = codes(j1), c2 = codes(j2);
    for (std::int16_t c : c1) EXPECT_FALSE(c2.count(c)) << c;
    for (const ClsIntTouches* t : {&j1, &j2}) {
        EXPECT_GT(t->ToucheFenetreBatiment, 0);
        EXPECT_GT(t->ToucheRetourMaison, 0);
        EXPECT_GT(t->ToucheRetourChateau, 0);
    }
    EXPECT_EQ(ClsIntTouches::Fichier_Joueur(0, 1), "Ini_Touches");
}

TEST(ClsIntTouchesFichier, ValeursLenientesEtCodesTropGrands) {
    DossierTemporaire d;
    d.Ecrire("Ini_Touches.ini",
             "[Touches]\nToucheQuitter=12abc\nToucheZoomPlus=texte\nToucheMenu= 25 ; P\nToucheAide=7.6\n");
    DossierJeu dossier(d.Chemin());
    const ClsIntTouches t(dossier);
    EXPECT_EQ(t.ToucheQuitter, 12);
    EXPECT_EQ(t.ToucheZoomPlus, 0);
    EXPECT_EQ(t.ToucheMenu, 25);
    EXPECT_EQ(t.ToucheAide, 8);
    EXPECT_EQ(t.ToucheSoldatsSupprimer, 0);  // missing: no key

    // A code beyond 16 bits is no key either; the others still act.
    d.Ecrire("Ini_Touches.ini", "[Touches]\nToucheQuitter=70000\nToucheAide=-40000\nToucheMenu=25\n");
    DossierJeu dossier2(d.Chemin());
    const ClsIntTouches mauvais(dossier2);
    EXPECT_EQ(mauvais.ToucheQuitter, 0);
    EXPECT_EQ(mauvais.ToucheAide, 0);
    EXPECT_EQ(mauvais.ToucheMenu, 25);
    for (const char* cle : {"ToucheQuitter", "ToucheAide"})
        EXPECT_NE(mauvais.Avertissement().find(std::string(cle) + " : « "), std::string::npos) << cle;
}

// A damaged bindings file is told: the file and every key it could not
// give (missing, or no key code), each of which stays without a key.
TEST(ClsIntTouchesFichier, UnFichierAbimeDitLesTouchesQuIlNAPasPuLire) {
    std::mt19937 alea(800);
    std::string octets(800, '\0');
    for (char& c : octets) c = static_cast<char>(alea() & 0xFF);
    std::string uneCle = *LireFichier(DonneesSource() / "Ini_Touches.ini");
    uneCle.replace(uneCle.find("ToucheAide=35"), 13, "ToucheAide=H");
    std::string sansCle = *LireFichier(DonneesSource() / "Ini_Touches.ini");
    sansCle.erase(sansCle.find("ToucheArret=31"), 14);
    struct Cas {
        const char* nom;
        std::string contenu;
        std::vector<std::string> illisibles;
    };
    std::vector<std::string> toutes(ClsIntTouches::Noms().begin(), ClsIntTouches::Noms().end());
    const Cas cas[] = {{"octets au hasard", octets, toutes},
                       {"une valeur qui n'est pas un code", uneCle, {"ToucheAide"}},
                       {"une clé absente", sansCle, {"ToucheArret"}},
                       {"le fichier livré", *LireFichier(DonneesSource() / "Ini_Touches.ini"), {}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire d;
        d.Ecrire("Ini_Touches.ini", c.contenu);
        DossierJeu dossier(d.Chemin());
        const ClsIntTouches t(dossier);
        EXPECT_EQ(t.Touches_Illisibles(), c.illisibles);
        const std::string a = t.Avertissement();
        if (c.illisibles.empty()) {
            EXPECT_EQ(a, "");
            continue;
        }
        EXPECT_NE(a.find("Ini_Touches.ini"), std::string::npos) << a;
        // A file that lost them all names every one, on one line: none is
        // hidden behind a count.
        for (const std::string& cle : c.illisibles) EXPECT_NE(a.find(cle), std::string::npos) << cle;
        EXPECT_EQ(a.find(" autres"), std::string::npos) << a;
        EXPECT_LE(std::count(a.begin(), a.end(), '\n'), 14) << a;
        for (const std::string& cle : c.illisibles)
            EXPECT_EQ(
                t.Touche(static_cast<std::int16_t>(std::find(toutes.begin(), toutes.end(), cle) - toutes.begin())), 0)
                << cle;
    }
}

// The box quotes a bad value as the player wrote it, without the line's
// comment; it names each line that is no key=value, with its number, even
// when every key was read; and, with the quit key lost, it says what still
// ends a game: Alt+F4, and Escape for the first player.
TEST(ClsIntTouchesFichier, LAvertissementCiteLaValeurNommeLesLignesEtDitCeQuiTermine) {
    const std::string livre = *LireFichier(DonneesSource() / "Ini_Touches.ini");
    const std::string livreJ2 = *LireFichier(DonneesSource() / "Ini_Touches_J2.ini");
    auto remplacer = [](std::string t, const std::string& avant, const std::string& apres) {
        return t.replace(t.find(avant), avant.size(), apres);
    };
    struct Cas {
        const char* nom;
        const char* fichier;
        std::string contenu;
        std::string attendu;
    };
    const Cas cas[] = {
        {"valeur commentée et ligne sans égal", "Ini_Touches",
         remplacer(remplacer(livre, "ToucheQuitter=1 ", "ToucheQuitter=zz@@"), "ToucheAide=35", "ToucheAide 35"),
         "Le fichier Ini_Touches.ini est invalide : ces touches n'ont pas pu être lues et n'agiront pas dans la "
         "partie. Échap termine la partie ; Alt+F4 la termine et ferme le jeu.\n"
         "[Touches] absente : ToucheAide.\n"
         "[Touches] ToucheQuitter : « zz@@ » n'est pas un code de touche.\n"
         "Ligne 32 : « ToucheAide 35                ; H » n'est pas une ligne clé=valeur."},
        {"toutes les touches lues, une ligne de trop", "Ini_Touches", livre + "Capture\n",
         "Le fichier Ini_Touches.ini est invalide : ces lignes ne sont pas lues.\n"
         "Ligne " +
             std::to_string(std::count(livre.begin(), livre.end(), '\n') + 1) +
             " : « Capture » n'est pas une ligne clé=valeur."},
        {"second joueur sans touche pour quitter", "Ini_Touches_J2",
         remplacer(livreJ2, "ToucheQuitter=0", "ToucheQuitter=Q"),
         "Le fichier Ini_Touches_J2.ini est invalide : ces touches n'ont pas pu être lues et n'agiront pas dans la "
         "partie. Alt+F4 termine la partie et ferme le jeu.\n"
         "[Touches] ToucheQuitter : « Q » n'est pas un code de touche."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire d;
        d.Ecrire(std::string(c.fichier) + ".ini", c.contenu);
        DossierJeu dossier(d.Chemin());
        EXPECT_EQ(ClsIntTouches(dossier, c.fichier).Avertissement(), c.attendu);
    }
}

// A damaged bindings file is mended from the shipped one: the keys it lost
// take their shipped codes, the player's own are kept, the damaged copy is
// kept aside and the next reading says nothing. A lost key whose shipped
// code one of the player's own keys holds stays unbound, and the text says
// which; a link moved aside leaves the shipped file in its place.
TEST(ClsIntTouchesFichier, UnFichierAbimeEstRepareDepuisLeFichierLivre) {
    const std::string livre = *LireFichier(DonneesSource() / "Ini_Touches.ini");
    std::string joueur = livre;
    // The player stops with B, and lost the building window's key.
    joueur.replace(joueur.find("ToucheArret=31"), 14, "ToucheArret=48");
    joueur.erase(joueur.find("ToucheFenetreBatiment=48"), 24);
    joueur.replace(joueur.find("ToucheAide=35"), 13, "ToucheAide=H");
    DossierTemporaire d;
    d.Ecrire("Ini_Touches.ini", joueur);
    DossierJeu dossier(d.Chemin());
    const std::string a = ClsIntTouches::Mettre_En_Etat(dossier, "Ini_Touches");
    EXPECT_NE(a.find("Le fichier Ini_Touches.ini est invalide : ces réglages n'ont pas pu être lus"), std::string::npos)
        << a;
    EXPECT_NE(a.find("[Touches] ToucheFenetreBatiment, ToucheAide."), std::string::npos) << a;
    EXPECT_NE(a.find("ToucheFenetreBatiment reste sans touche : son code livré 48 est déjà celui de ToucheArret."),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("Le fichier abîmé est gardé sous « Ini_Touches.abime.ini »."), std::string::npos) << a;
    // The unbound key is told with the keys lost, before the closing lines.
    EXPECT_LT(a.find("ToucheFenetreBatiment reste sans touche"), a.find("Le fichier abîmé est gardé")) << a;
    EXPECT_EQ(*LireFichier(d.Chemin() / "Ini_Touches.abime.ini"), joueur);
    {
        DossierJeu relu(d.Chemin());
        const ClsIntTouches t(relu);
        EXPECT_EQ(t.ToucheArret, 48);
        EXPECT_EQ(t.ToucheFenetreBatiment, 0);
        EXPECT_EQ(t.ToucheAide, 35);
        EXPECT_EQ(t.ToucheQuitter, 1);
        EXPECT_EQ(ClsIntTouches::Mettre_En_Etat(relu, "Ini_Touches"), "");
    }
    // A link out of the folder: moved aside, never followed, and the
    // shipped file in its place.
    DossierTemporaire dehors;
    d.Ecrire("Ini_Touches_J1.ini", "");
    std::filesystem::remove(d.Chemin() / "Ini_Touches_J1.ini");
    dehors.Ecrire("cible.ini", "[Touches]\nToucheQuitter=70\n");
    std::filesystem::create_symlink(dehors.Chemin() / "cible.ini", d.Chemin() / "Ini_Touches_J1.ini");
    DossierJeu lie(d.Chemin());
    const std::string l = ClsIntTouches::Mettre_En_Etat(lie, "Ini_Touches_J1");
    EXPECT_NE(l.find("Le lien est gardé sous « Ini_Touches_J1.abime.ini »."), std::string::npos) << l;
    EXPECT_TRUE(std::filesystem::is_symlink(d.Chemin() / "Ini_Touches_J1.abime.ini"));
    EXPECT_EQ(*LireFichier(d.Chemin() / "Ini_Touches_J1.ini"), *LireFichier(DonneesSource() / "Ini_Touches_J1.ini"));
    EXPECT_EQ(*LireFichier(dehors.Chemin() / "cible.ini"), "[Touches]\nToucheQuitter=70\n");
}

// A key with no code (left blank, or cut just after its "=" by a full disk)
// takes its shipped code and is named. Two actions of one kind on one code
// would leave one of them dead without a word: one keeps the code (the
// player's own over a mended key, a key at its shipped code over one away
// from it, the item keys over a single key, else the earlier key, which is
// the one that acted), the other is unbound and the text names both. A
// soldiers' key acts with Ctrl only: it shares a code with any other key,
// mended or not. The player's file is kept aside; the next reading is
// silent.
TEST(ClsIntTouchesFichier, UneToucheSansCodeOuUnCodeDeDeuxActionsEstRepare) {
    const std::string livre = *LireFichier(DonneesSource() / "Ini_Touches.ini");
    auto code = [](const ClsIntTouches& t, std::string_view nom) {
        const auto k = std::find(ClsIntTouches::Noms().begin(), ClsIntTouches::Noms().end(), nom);
        return t.Touche(static_cast<std::int16_t>(k - ClsIntTouches::Noms().begin()));
    };
    auto remplacer = [](std::string t, const std::vector<std::pair<std::string, std::string>>& r) {
        for (const auto& [avant, apres] : r) t.replace(t.find(avant), avant.size(), apres);
        return t;
    };
    struct Cas {
        const char* nom;
        std::string joueur;
        std::vector<std::string> mots;  // in the text, in this order
        std::map<std::string, std::int16_t> codes;
    };
    const std::string sansCode = remplacer(livre, {{"ToucheTrouverRessource3=61", "ToucheTrouverRessource3="}});
    const Cas cas[] = {
        {"sans code, et coupé après le dernier =",
         sansCode.substr(0, sansCode.rfind('=') + 1),
         {"Le fichier Ini_Touches.ini est invalide", "ToucheTrouverRessource3", "ToucheSoldatsSupprimer",
          "Le fichier abîmé est gardé sous « Ini_Touches.abime.ini »."},
         {{"ToucheTrouverRessource3", 61}, {"ToucheSoldatsSupprimer", 211}, {"ToucheMenu", 25}}},
        {"coupé à =6, sur la touche d'objet 5",
         remplacer(livre, {{"ToucheTrouverRessource3=61", "ToucheTrouverRessource3=6"}}),
         {"ToucheTrouverRessource3 et ToucheObjets avaient le même code 6 : la touche agit pour ToucheObjets, "
          "ToucheTrouverRessource3 reste sans touche.",
          "Le fichier d'avant est gardé sous « Ini_Touches.abime.ini »."},
         {{"ToucheTrouverRessource3", 0}, {"ToucheObjets", 2}, {"NombreTouchesObjets", 10}}},
        {"deux touches du joueur, dont une à son code livré",
         remplacer(livre, {{"ToucheArret=31", "ToucheArret=48"}}),
         {"ToucheArret et ToucheFenetreBatiment avaient le même code 48 : la touche agit pour "
          "ToucheFenetreBatiment, ToucheArret reste sans touche."},
         {{"ToucheArret", 0}, {"ToucheFenetreBatiment", 48}}},
        {"deux touches du joueur hors de leur code livré",
         remplacer(livre, {{"ToucheArret=31", "ToucheArret=100"}, {"ToucheAide=35", "ToucheAide=100"}}),
         {"ToucheArret et ToucheAide avaient le même code 100 : la touche agit pour ToucheAide, ToucheArret reste "
          "sans touche."},
         {{"ToucheArret", 0}, {"ToucheAide", 100}}},
        // Ctrl + E and E (full screen) share 18: the soldiers' key lost
        // takes it back, and so does the full-screen key.
        {"une touche de soldats réparée sur le code d'une autre",
         remplacer(livre, {{"ToucheSoldatsEnArme=18", ""}}),
         {"[Touches] ToucheSoldatsEnArme."},
         {{"ToucheSoldatsEnArme", 18}, {"ToucheInterfacePleinEcran", 18}}},
        {"une touche réparée sur le code d'une touche de soldats",
         remplacer(livre, {{"ToucheInterfacePleinEcran=18", ""}}),
         {"[Touches] ToucheInterfacePleinEcran."},
         {{"ToucheSoldatsEnArme", 18}, {"ToucheInterfacePleinEcran", 18}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire d;
        d.Ecrire("Ini_Touches.ini", c.joueur);
        std::string a;
        {
            DossierJeu dossier(d.Chemin());
            a = ClsIntTouches::Mettre_En_Etat(dossier, "Ini_Touches");
        }
        std::size_t depuis = 0;
        for (const std::string& mot : c.mots) {
            const std::size_t ou = a.find(mot, depuis);
            EXPECT_NE(ou, std::string::npos) << mot << "\n" << a;
            if (ou != std::string::npos) depuis = ou + mot.size();
        }
        // Only the keys named are left unbound, each on a line of its own.
        std::size_t sansTouche = 0;
        std::istringstream lignes(a);
        for (std::string l; std::getline(lignes, l);)
            sansTouche += l.rfind("Touche", 0) == 0 && l.find(" reste sans touche") != std::string::npos;
        EXPECT_EQ(sansTouche, static_cast<std::size_t>(std::count_if(c.codes.begin(), c.codes.end(),
                                                                     [](const auto& k) { return k.second == 0; })))
            << a;
        EXPECT_EQ(*LireFichier(d.Chemin() / "Ini_Touches.abime.ini"), c.joueur);
        DossierJeu relu(d.Chemin());
        const ClsIntTouches t(relu);
        for (const auto& [nom, attendu] : c.codes) EXPECT_EQ(code(t, nom), attendu) << nom;
        EXPECT_EQ(t.Touches_Illisibles(), std::vector<std::string>{});
        EXPECT_EQ(ClsIntTouches::Mettre_En_Etat(relu, "Ini_Touches"), "");
    }
    // A soldiers' key on the code of another key of the player's own: the
    // file is read whole, nothing said.
    DossierTemporaire d;
    d.Ecrire("Ini_Touches.ini", remplacer(livre, {{"ToucheSoldatsToutes=16", "ToucheSoldatsToutes=48"}}));
    DossierJeu dossier(d.Chemin());
    EXPECT_EQ(ClsIntTouches::Mettre_En_Etat(dossier, "Ini_Touches"), "");
    EXPECT_FALSE(std::filesystem::exists(d.Chemin() / "Ini_Touches.abime.ini"));
}

class Touches : public ::testing::Test {
protected:
    MondeInterface M;
    ClsIntTouches& T() { return *M.Touches; }
    // n living creatures summoned by the player.
    std::vector<std::int32_t> Creatures(std::int32_t n, std::int16_t Race = RaceCombat::Loup) {
        std::vector<std::int32_t> c;
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t i = M.W.Perso(Race, 0, 1000 + 10 * k, 1000);
            M.W.Pe(i).Invocateur = M.Joueur;
            M.W.Pe(i).IA_Active = true;
            c.push_back(i);
        }
        M.Pj().NombreInvocations += n;
        return c;
    }
};

TEST_F(Touches, QuitterEtAltF4TerminentLaPartie) {
    M.Presser(T().ToucheQuitter);
    EXPECT_TRUE(M.W.M().FinPartie);

    M.W.M().FinPartie = false;
    bool quitte = false;
    M.Interface->Moteur.Quitter_Programme = [&] { quitte = true; };
    // F4 is bound to a resource key: with Alt it quits whatever the binding.
    ASSERT_EQ(T().ToucheTrouverRessource[3], ClsIntTouches::ToucheF4);
    M.Presser(ClsIntTouches::ToucheF4, false, false, true);
    EXPECT_TRUE(M.W.M().FinPartie);
    EXPECT_TRUE(quitte);
}

TEST_F(Touches, ZoomBorneEnBas) {
    double zoom = 1.25;
    M.Interface->Moteur.Zoom = &zoom;
    M.Presser(T().ToucheZoomMoins);
    EXPECT_EQ(zoom, 1.0);
    M.Presser(T().ToucheZoomMoins);
    EXPECT_EQ(zoom, 1.0);
    M.Presser(T().ToucheZoomPlus);
    M.Presser(T().ToucheZoomPlus);
    EXPECT_EQ(zoom, 2.0);
    M.Presser(T().ToucheZoomNormal);
    EXPECT_EQ(zoom, 1.0);
}

TEST_F(Touches, FenetresEtPause) {
    int pauses = 0;
    M.Interface->Moteur.Basculer_Pause = [&] { ++pauses; };
    const std::pair<std::int16_t, std::int16_t> cas[] = {
        {T().ToucheFenetreBatiment, 0},    {T().ToucheFenetreRessources, 1}, {T().ToucheFenetrePersonnage, 2},
        {T().ToucheFenetreCompetences, 3}, {T().ToucheFenetreInventaire, 4}, {T().ToucheFenetreBestiaire, 5}};
    for (auto [touche, fenetre] : cas) {
        M.Presser(touche);
        EXPECT_TRUE(M.Interface->Fenetres_Visible(fenetre)) << fenetre;
        EXPECT_TRUE(M.Interface->BoutonsInfos()[static_cast<std::size_t>(fenetre)].Actif);
    }
    M.Presser(T().ToucheMenu);
    EXPECT_EQ(pauses, 1);
    M.Messages->Ajouter_Message("bonjour");
    M.Presser(T().ToucheFenetresFermer);
    for (std::int16_t f = 0; f < 6; ++f) EXPECT_FALSE(M.Interface->Fenetres_Visible(f));
    EXPECT_TRUE(M.Interface->BoutonsInfos()[6].Actif) << "la pause reste";
    EXPECT_TRUE(M.Messages->ListeMessages.empty());
}

TEST_F(Touches, DirectionsEtModeAuto) {
    ClsJeuPerso& p = M.Pj();
    const std::int32_t x = p.PositionX, y = p.PositionY, pas = p.LongueurPas;
    ASSERT_GT(pas, 0);
    M.Presser(T().ToucheDirectionGauche);
    EXPECT_EQ(p.DestinationX, x - pas);
    EXPECT_EQ(p.DestinationY, y);
    M.Presser(T().ToucheDirectionBas);
    EXPECT_EQ(p.DestinationY, y + pas);
    EXPECT_FALSE(p.IA_Active);
    M.Presser(T().ToucheModeAuto);
    EXPECT_TRUE(p.IA_Active);
}

// A dead character stays where it is, told why; alive it goes home.
TEST_F(Touches, RetourMaisonDUnMortSansResurrection) {
    std::vector<ModCommandes::Refus> dits;
    M.W.M().Ordre_Refuse = [&](std::int32_t, ModCommandes::Refus r) { dits.push_back(r); };
    M.W.Maison(M.Joueur, BatimentCombat::Cabane, 600, 600);
    M.Pj().Vie = 0.0;
    M.Pj().Action = Actions::Attente;
    M.Presser(T().ToucheRetourMaison);
    EXPECT_EQ(M.Pj().Action, Actions::Attente);
    EXPECT_EQ(dits, std::vector<ModCommandes::Refus>{ModCommandes::Refus::Mort});
    M.Pj().Vie = 10.0;
    M.Presser(T().ToucheRetourMaison);
    EXPECT_EQ(M.Pj().Action, Actions::RentrerMaison);
    EXPECT_EQ(dits.size(), 1u);
}

TEST_F(Touches, ToucheDeSoldatSansCtrlPasseALaTableOrdinaire) {
    Creatures(2);
    // Ctrl + T selects the walkers; T alone makes the creatures charge.
    M.Presser(T().ToucheSoldatsTerrestres, true);
    EXPECT_TRUE(M.SelectionActive);
    EXPECT_EQ(M.Selection.size(), 2u);
    M.Selection.clear();
    M.SelectionActive = false;
    M.Presser(T().ToucheChargez);
    EXPECT_TRUE(M.Selection.empty());
    EXPECT_FALSE(M.SelectionActive);
}

TEST_F(Touches, SelectionDesSoldats) {
    const auto c = Creatures(4);
    ClsJeuPerso& garde = M.W.Pe(c[1]);
    garde.Suivre = 1;                       // guards a house
    M.W.Pe(c[2]).Vie = 1.0;                 // wounded
    M.W.Pe(c[3]).Attaquer_Perso(M.Joueur);  // busy
    M.W.Pe(c[3]).Action = Actions::Attaquer;

    M.Presser(T().ToucheSoldatsToutes, true);
    EXPECT_EQ(M.Selection, (ModDialogue::Groupe{c[0], c[1], c[2], c[3]}));
    for (std::int32_t i : c) EXPECT_FALSE(M.W.Pe(i).IA_Active);

    M.Presser(T().ToucheSoldatsNonAffectees, true);
    EXPECT_EQ(M.Selection, (ModDialogue::Groupe{c[0], c[2], c[3]}));

    M.Presser(T().ToucheSoldatsReposes, true);
    EXPECT_EQ(M.Selection, (ModDialogue::Groupe{c[0], c[3]}));

    M.Presser(T().ToucheSoldatsEnArret, true);
    EXPECT_EQ(M.Selection, (ModDialogue::Groupe{c[0], c[2]}));

    M.Presser(T().ToucheSoldatsVolants, true);
    EXPECT_TRUE(M.Selection.empty());
    EXPECT_FALSE(M.SelectionActive);
}

TEST_F(Touches, MemeTypeAjouteSansVider) {
    const auto loups = Creatures(2);
    const auto humains = Creatures(1, RaceCombat::Humain);
    M.Selection = {loups[0]};
    M.SelectionActive = true;
    M.Presser(T().ToucheSoldatsMemeType, true);
    EXPECT_EQ(M.Selection, (ModDialogue::Groupe{loups[0], loups[1]}));
    (void)humains;
}

TEST_F(Touches, SupprimerPilleEtTue) {
    const auto c = Creatures(2);
    M.W.Pe(c[0]).Definir_Argent(30.0);
    M.Selection = {c[0], M.Joueur};
    M.SelectionActive = true;
    M.Presser(T().ToucheSoldatsSupprimer, true);
    EXPECT_FALSE(M.W.Pe(c[0]).Vivant());
    EXPECT_TRUE(M.W.Pe(c[1]).Vivant());
    EXPECT_TRUE(M.Pj().Vivant()) << "le personnage du joueur n'est jamais supprimé";
    EXPECT_GT(M.Pj().Definir_Argent(), 0.0) << "le joueur récupère une part de ce qu'elle portait";
    EXPECT_TRUE(M.Selection.empty());
    EXPECT_FALSE(M.SelectionActive);
}

TEST_F(Touches, ArretEtChargeDesInvocations) {
    const auto c = Creatures(2);
    const std::int32_t ennemi = M.W.Perso(RaceCombat::Humain, 1, 1100, 1000);
    for (std::int32_t i : c) M.W.Pe(i).Aller_A(2000, 2000);
    // Shift + stop: the creatures stop, the player walks on.
    M.Pj().Aller_A(1500, 1500);
    M.Presser(T().ToucheArret, false, true);
    for (std::int32_t i : c) EXPECT_TRUE(M.W.Pe(i).Inactif());
    EXPECT_FALSE(M.Pj().Inactif());

    M.Pj().Attaquer_Perso(ennemi);
    M.Presser(T().ToucheChargez);
    for (std::int32_t i : c) {
        EXPECT_EQ(M.W.Pe(i).Action, Actions::Attaquer);
        EXPECT_EQ(M.W.Pe(i).CiblePerso, ennemi);
    }
    // Stop without modifier and without selection: the player stops.
    M.Presser(T().ToucheArret);
    EXPECT_TRUE(M.Pj().Inactif());
}

TEST_F(Touches, AttaqueAvecSelectionVisentLePlusProche) {
    const auto c = Creatures(2);
    const std::int32_t loin = M.W.Perso(RaceCombat::Humain, 1, 1900, 1900);
    const std::int32_t pres = M.W.Perso(RaceCombat::Humain, 1, 1050, 1000);
    (void)loin;
    M.Selection = c;
    M.SelectionActive = true;
    M.Presser(T().ToucheTrouverAttaquerPerso);
    for (std::int32_t i : c) EXPECT_EQ(M.W.Pe(i).CiblePerso, pres);
}

TEST_F(Touches, ChangerDePersonnageResteDansLeCamp) {
    const std::int32_t autreHeros = M.W.Perso(RaceCombat::Humain, 0, 500, 500);
    const std::int32_t ennemi = M.W.Perso(RaceCombat::Humain, 1, 500, 500);
    const std::int32_t villageois = M.W.Perso(RaceCombat::Humain, 0, 500, 500);
    M.Pj().PersoFichier = 1;
    M.W.Pe(autreHeros).PersoFichier = 1;
    M.W.Pe(ennemi).PersoFichier = 1;
    (void)villageois;
    const std::int32_t depart = M.Joueur;
    M.Presser(T().ToucheChangerPersonnage);
    EXPECT_EQ(M.Joueur, autreHeros);
    EXPECT_TRUE(M.W.Pe(autreHeros).Joueur);
    EXPECT_FALSE(M.W.Pe(depart).Joueur);
    // Forward again wraps past the last index back to the first hero.
    M.Presser(T().ToucheChangerPersonnage);
    EXPECT_EQ(M.Joueur, depart);
    // Backward from the first wraps to the last index.
    M.Presser(T().ToucheChangerPersonnage, false, true);
    EXPECT_EQ(M.Joueur, autreHeros);
}

TEST_F(Touches, ChangerDePersonnageSansAutreHerosNeBouclePas) {
    // The player's own character is not a hero: the search must end.
    M.Pj().PersoFichier = 0;
    M.Presser(T().ToucheChangerPersonnage);
    EXPECT_EQ(M.Joueur, 0);
    EXPECT_TRUE(M.Pj().Joueur);
}

// A session that counts what would go to the other machines.
struct CanalCompteur : CanalOrdres {
    int Envoyes = 0;
    bool Canal_Actif() const override { return true; }
    std::int32_t TourEnvoi() const override { return 0; }
    void Message_Envoyer(std::int32_t, const std::string&, double, double, double) override { ++Envoyes; }
    void Message_Envoyer_Unique(std::int32_t, const std::string&, double, double, double) override { ++Envoyes; }
};

TEST_F(Touches, EnReseauLaToucheDePersonnageLaisseChacunASaPlace) {
    // Another hero of the side, the host's for instance: the key would
    // have handed it to this machine, whose orders to it every machine
    // refuses until the host removes this player.
    const std::int32_t autreHeros = M.W.Perso(RaceCombat::Humain, 0, 500, 500);
    M.Pj().PersoFichier = 1;
    M.W.Pe(autreHeros).PersoFichier = 1;
    CanalCompteur session;
    M.W.M().Reseau = &session;
    const std::int32_t depart = M.Joueur;
    for (bool arriere : {false, true}) M.Presser(T().ToucheChangerPersonnage, false, arriere);
    EXPECT_EQ(M.Joueur, depart);
    EXPECT_TRUE(M.W.Pe(depart).Joueur);
    EXPECT_FALSE(M.W.Pe(autreHeros).Joueur);
    EXPECT_EQ(session.Envoyes, 0);
    // The player reads why in the feed.
    std::string fil;
    for (const std::string& l : M.Messages->ListeMessages) fil += l + " ";
    std::replace(fil.begin(), fil.end(), '\n', ' ');
    EXPECT_NE(fil.find("dirige le personnage"), std::string::npos) << fil;
    M.W.M().Reseau = nullptr;
}

TEST_F(Touches, ToucheObjetEquipeLesObjetsLies) {
    ClsJeuPerso& p = M.Pj();
    p.Objet_Ajouter_Inventaire(ObjetCombat::Epee, M.W.P(), M.W.M().Commentaires);
    p.Objet_Ajouter_Inventaire(ObjetCombat::Masse, M.W.P(), M.W.M().Commentaires);
    // Digit key 1 (code 2) is shortcut 1.
    M.Interface->Touches_Raccourci_Objets(ObjetCombat::Epee, 1);
    const std::int16_t touche1 = T().ToucheObjets;
    ASSERT_EQ(touche1, 2);
    M.Interface->SourisSurObjet = true;
    M.Presser(touche1);
    EXPECT_FALSE(p.Objet_Equipes_Actif(0)) << "la touche se lie au lieu d'équiper";
    M.Interface->SourisSurObjet = false;
    M.Presser(touche1);
    EXPECT_TRUE(p.Objet_Equipes_Actif(0));
    EXPECT_EQ(p.Objet_Equipes_Type(0), ObjetCombat::Epee);
    M.Presser(static_cast<std::int16_t>(touche1 + 1));  // nothing bound to 2
    EXPECT_TRUE(p.Objet_Posseder(ObjetCombat::Masse));
}

}  // namespace

// Only a character that came from a hero file writes one: switching away
// from a battle's soldier (no hero ticked) or from a villager named like a
// hero leaves the heroes' folder as it was.
TEST_F(Touches, ChangerDePersonnageNEcritQueLeFichierDUnHeros) {
    const ModSavPerso& sav = M.W.M().SavPerso;
    auto lire = [](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string heros = "[Personnage]\nNom=Aldric\nToucheRaccourciObjet1=5\n";
    std::filesystem::create_directories(sav.Chemin_Perso("Aldric").parent_path());
    std::ofstream(sav.Chemin_Perso("Aldric"), std::ios::binary) << heros;
    struct Cas {
        const char* nom;
        std::int32_t fichier;
        bool ecrit;
    };
    const Cas cas[] = {{"Humain", 0, false}, {"Aldric", 0, false}, {"Bertrade", 1, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        M.Pj().Nom = c.nom;
        M.Pj().PersoFichier = c.fichier;
        M.Presser(T().ToucheChangerPersonnage);
        EXPECT_EQ(std::filesystem::exists(sav.Chemin_Perso(c.nom)), c.ecrit || c.nom == std::string("Aldric"));
    }
    EXPECT_EQ(lire(sav.Chemin_Perso("Aldric")), heros);
}

// The tip key with the tips file gone: no tip, a line says which file, and
// the game goes on.
TEST_F(Touches, LaToucheDeConseilSansFichierNArretePasLaPartie) {
    std::filesystem::remove(M.W.M().Dossier.Chemin("Info_Conseils.txt"));
    ASSERT_TRUE(M.Messages->Definir_AfficherConseil());
    EXPECT_NO_THROW(M.Presser(T().ToucheAfficherConseil));
    EXPECT_FALSE(M.W.M().FinPartie);
    ASSERT_EQ(M.Messages->ListeMessages.size(), 1u);
    EXPECT_NE(M.Messages->ListeMessages[0].find("Info_Conseils.txt"), std::string::npos)
        << M.Messages->ListeMessages[0];
}

namespace {

// A session that keeps the orders the keys give instead of acting them:
// each key's order is seen as it leaves the machine.
struct CanalNote : CanalOrdres {
    std::vector<MessageCom> Envoyes;
    bool Canal_Actif() const override { return true; }
    std::int32_t TourEnvoi() const override { return 0; }
    void Message_Envoyer(std::int32_t n, const std::string& t, double x, double y, double z) override {
        Envoyes.push_back({n, t, x, y, z});
    }
    void Message_Envoyer_Unique(std::int32_t n, const std::string& t, double x, double y, double z) override {
        Envoyes.push_back({n, t, x, y, z});
    }
};

// One key pressed in a fresh world by the player of bindings file Fichier.
class Essai {
public:
    Essai(const std::string& Fichier, std::int16_t Joueurs) : M(1024, 768, Joueurs) {
        M.Touches = std::make_unique<ClsIntTouches>(M.W.M().Dossier, Fichier);
        M.W.M().Reseau = &Session;
    }
    ~Essai() { M.W.M().Reseau = nullptr; }

    // The orders given, read back.
    std::vector<ModCommandes::OrdreJoueur> Ordres() {
        std::vector<ModCommandes::OrdreJoueur> o;
        for (const MessageCom& m : Session.Envoyes) {
            ModCommandes::OrdreJoueur lu;
            if (ModCommandes::Decoder(m, M.W.M().Persos.size(), lu).Accepte()) o.push_back(lu);
        }
        return o;
    }
    // The one order given, when it is of kind T.
    template <class T>
    const T* Ordre() {
        lus_ = Ordres();
        return lus_.size() == 1 ? std::get_if<T>(&lus_[0]) : nullptr;
    }
    // n living creatures summoned by the player, each in its own place.
    std::vector<std::int32_t> Creatures(std::int32_t n, std::int16_t Race = RaceCombat::Loup) {
        std::vector<std::int32_t> c;
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t i = M.W.Perso(Race, 0, 1000 + 10 * (k + n), 1000);
            M.W.Pe(i).Invocateur = M.Joueur;
            c.push_back(i);
        }
        M.Pj().NombreInvocations += n;
        return c;
    }

    MondeInterface M;
    CanalNote Session;

private:
    std::vector<ModCommandes::OrdreJoueur> lus_;
};

// Presses key code Code of binding l in a world made for its action and
// says what was not seen ("" when the action was). One case per action:
// an action without its way to be seen stops this test's build.
std::string Essayer(Essai& e, const LiaisonTouche& l, std::int16_t Code) {
    using A = ActionTouche;
    namespace C = ModCommandes;
    MondeInterface& M = e.M;
    double zoom = 2.0;
    M.Interface->Moteur.Zoom = &zoom;
    const bool vu = [&] {
        switch (l.Action) {
        case A::Quitter: M.Presser(Code); return M.W.M().FinPartie;
        case A::ZoomNormal: M.Presser(Code); return zoom == 1.0;
        case A::ZoomPlus: M.Presser(Code); return zoom == 2.5;
        case A::ZoomMoins: M.Presser(Code); return zoom == 1.5;
        case A::Fenetre: M.Presser(Code); return M.Interface->Fenetres_Visible(l.Parametre);
        case A::FenetresFermer:
            M.Interface->Actionner_Boutons_Infos(0);
            M.Messages->Ajouter_Message("bonjour");
            M.Presser(Code);
            return !M.Interface->Fenetres_Visible(0) && M.Messages->ListeMessages.empty();
        case A::RetourChateau: {
            M.Presser(Code);
            const auto* o = e.Ordre<C::RentrerChateau>();
            return o && o->NoChateau == M.Pj().Equipe;
        }
        case A::RetourMaison:
            M.W.Maison(M.Joueur, BatimentCombat::Cabane, 600, 600);
            M.Presser(Code);
            return e.Ordre<C::RentrerMaison>() != nullptr;
        case A::TrouverRessource: {
            M.Presser(Code);
            const auto* o = e.Ordre<C::RessourceProche>();
            return o && o->GenreRessource == l.Parametre;
        }
        case A::AttaquerProche: {
            M.Presser(Code);
            const auto* o = e.Ordre<C::AttaquerProche>();
            return o && o->TypeCible == l.Parametre;
        }
        case A::TrouverTresor: M.Presser(Code); return e.Ordre<C::TresorProche>() != nullptr;
        case A::ModeAuto: M.Presser(Code); return e.Ordre<C::ModeAuto>() != nullptr;
        case A::Aide: M.Presser(Code); return e.Ordre<C::Aide>() != nullptr;
        case A::Arret: M.Presser(Code); return e.Ordre<C::Arreter>() != nullptr;
        case A::Chargez: M.Presser(Code); return e.Ordre<C::Charger>() != nullptr;
        case A::Attitude: M.Presser(Code); return e.Ordre<C::Attitude>() != nullptr;
        case A::Formation: M.Presser(Code); return e.Ordre<C::Formation>() != nullptr;
        case A::ArgentDeposer:
        case A::ArgentRecuperer:
            M.W.Maison(M.Joueur, BatimentCombat::Cabane, 600, 600);
            M.Pj().DansMaison = true;
            M.Presser(Code);
            return l.Action == A::ArgentDeposer ? e.Ordre<C::ArgentDeposer>() != nullptr
                                                : e.Ordre<C::ArgentPrendre>() != nullptr;
        case A::DemolirMaison:
            M.W.Maison(M.Joueur, BatimentCombat::Cabane, 600, 600);
            M.Presser(Code);
            return e.Ordre<C::Demolir>() != nullptr;
        case A::Conseil: M.Presser(Code); return !M.Messages->ListeMessages.empty();
        case A::Menu: {
            int pauses = 0;
            M.Interface->Moteur.Basculer_Pause = [&] { ++pauses; };
            M.Presser(Code);
            return pauses == 1;
        }
        case A::CaptureEcran:
        case A::SauvegarderMonde: {
            int appels = 0;
            (l.Action == A::CaptureEcran ? M.Interface->Moteur.Capture_Ecran
                                         : M.Interface->Moteur.Sauvegarder_Monde) = [&] { ++appels; };
            M.Presser(Code);
            return appels == 1;
        }
        case A::PleinEcran: {
            const bool avant = M.Interface->Affichage_PleinEcran();
            M.Presser(Code);
            return M.Interface->Affichage_PleinEcran() != avant;
        }
        case A::ChangerPersonnage: {
            // Alone on this machine: in a network game the key stays put.
            M.W.M().Reseau = nullptr;
            const std::int32_t autre = M.W.Perso(RaceCombat::Humain, 0, 500, 500);
            M.Pj().PersoFichier = M.W.Pe(autre).PersoFichier = 1;
            M.Presser(Code);
            return M.Joueur == autre;
        }
        case A::Direction: {
            const ClsJeuPerso& p = M.Pj();
            const std::int32_t pas = p.LongueurPas, dx[] = {0, 0, -pas, pas}, dy[] = {-pas, pas, 0, 0};
            M.Presser(Code);
            const auto* o = e.Ordre<C::AllerA>();
            const auto d = static_cast<std::size_t>(l.Parametre);
            return pas > 0 && o && o->X == p.PositionX + dx[d] && o->Y == p.PositionY + dy[d];
        }
        case A::Objets: {
            M.Pj().Objet_Ajouter_Inventaire(ObjetCombat::Epee, M.W.P(), M.W.M().Commentaires);
            M.Interface->Touches_Raccourci_Objets(ObjetCombat::Epee, static_cast<std::int16_t>(Code - 1));
            M.Presser(Code);
            const auto* o = e.Ordre<C::Raccourci>();
            return o && o->Emplacements.test(0);
        }
        case A::NombreObjets: return true;
        case A::SoldatsToutes:
        case A::SoldatsMemeType:
        case A::SoldatsEnArme:
        case A::SoldatsEcran:
        case A::SoldatsReposes:
        case A::SoldatsEnArret:
        case A::SoldatsRapides:
        case A::SoldatsNonAffectees:
        case A::SoldatsTerrestres:
        case A::SoldatsVolants:
        case A::SoldatsDefensifs:
        case A::SoldatsOffensifs:
        case A::SoldatsSupprimer: return false;
        case A::Nombre: break;
        }
        return false;
    }();
    return vu ? "" : "action non vue";
}

// The soldier keys, with Ctrl: every one hands the creatures back to their
// AI first, then makes its own selection among two creatures, the first
// passing the key's own test and the second failing it (or, for the keys
// no creature of these rules can pass, none).
std::string Essayer_Soldats(Essai& e, const LiaisonTouche& l, std::int16_t Code) {
    using A = ActionTouche;
    namespace C = ModCommandes;
    MondeInterface& M = e.M;
    const auto c = e.Creatures(2, l.Action == A::SoldatsEnArme ? RaceCombat::Humain : RaceCombat::Loup);
    ClsJeuPerso &oui = M.W.Pe(c[0]), &non = M.W.Pe(c[1]);
    ModDialogue::Groupe attendu = {c[0]};
    bool ecran = false;
    switch (l.Action) {
    case A::SoldatsToutes:
        oui.Suivre = 1;  // guards a house: only this key takes it
        attendu = c;
        break;
    case A::SoldatsNonAffectees: non.Suivre = 1; break;
    case A::SoldatsEnArme:
        oui.Objet_Ajouter_Inventaire(ObjetCombat::Epee, M.W.P(), M.W.M().Commentaires);
        oui.Objet_Equiper(0, M.W.P(), M.W.M().Commentaires, true, false);
        break;
    case A::SoldatsReposes: non.Vie = 1.0; break;
    case A::SoldatsEnArret:
        non.Attaquer_Perso(M.Joueur);
        non.Action = Actions::Attaquer;
        break;
    case A::SoldatsRapides:
        oui.LongueurPas = M.Pj().LongueurPas + 1;
        non.LongueurPas = M.Pj().LongueurPas - 1;
        break;
    // Every race of these rules walks, none has less attack than defence.
    case A::SoldatsTerrestres:
    case A::SoldatsOffensifs: attendu = c; break;
    case A::SoldatsVolants:
    case A::SoldatsDefensifs: attendu = {}; break;
    case A::SoldatsMemeType: {
        const std::int32_t humain = e.Creatures(1, RaceCombat::Humain)[0];
        M.Selection = {c[1], humain};
        M.SelectionActive = true;
        attendu = {c[1], humain, c[0]};
        break;
    }
    case A::SoldatsEcran:
        M.Interface->Moteur.Selectionner_Soldats = [&](std::int16_t, bool, bool, bool&) { ecran = true; };
        attendu = {};
        break;
    case A::SoldatsSupprimer:
        M.Selection = {c[0]};
        M.SelectionActive = true;
        attendu = {};
        break;
    case A::Quitter:
    case A::ZoomNormal:
    case A::ZoomPlus:
    case A::ZoomMoins:
    case A::Fenetre:
    case A::FenetresFermer:
    case A::RetourChateau:
    case A::RetourMaison:
    case A::TrouverRessource:
    case A::AttaquerProche:
    case A::TrouverTresor:
    case A::ModeAuto:
    case A::Aide:
    case A::Arret:
    case A::Chargez:
    case A::Attitude:
    case A::Formation:
    case A::ArgentDeposer:
    case A::ArgentRecuperer:
    case A::DemolirMaison:
    case A::Conseil:
    case A::Menu:
    case A::CaptureEcran:
    case A::SauvegarderMonde:
    case A::PleinEcran:
    case A::ChangerPersonnage:
    case A::Direction:
    case A::Objets:
    case A::NombreObjets:
    case A::Nombre: return "pas une touche de soldats";
    }
    M.Presser(Code, true);
    const auto ordres = e.Ordres();
    if (ordres.empty() || !std::holds_alternative<C::IAInvocations>(ordres[0]))
        return "l'IA des invocations non rendue";
    if (M.Selection != attendu) return "sélection inattendue";
    if (l.Action == A::SoldatsEcran && !ecran) return "sélection à l'écran non demandée";
    if (l.Action == A::SoldatsSupprimer) {
        const auto* o = std::get_if<C::GroupeSupprimer>(&ordres.back());
        if (!o || o->Membres != ModDialogue::Groupe{c[0]}) return "créature non supprimée";
    }
    return "";
}

// Every binding of every player's file, pressed through the dispatcher as
// the main loop presses it, in a world made for it: its action is seen (an
// order given, a window opened, the view or the selection changed...).
TEST(ClsIntTouchesFichier, ChaqueToucheDeChaqueJoueurFaitSonAction) {
    struct Fichier {
        std::int16_t joueur, joueurs;
    };
    // The actions some player's key presses: every one, over the files.
    std::set<ActionTouche> vues;
    for (const Fichier f : {Fichier{0, 1}, Fichier{0, 2}, Fichier{1, 2}}) {
        const std::string nom = ClsIntTouches::Fichier_Joueur(f.joueur, f.joueurs);
        DossierJeu donnees(DonneesSource());
        const ClsIntTouches touches(donnees, nom);
        ASSERT_TRUE(touches.Touches_Illisibles().empty()) << nom;
        for (const LiaisonTouche& l : LiaisonsTouches) {
            std::vector<std::int16_t> codes;
            if (l.Action == ActionTouche::Objets) {
                for (std::int16_t n = 0; n < touches.NombreTouchesObjets; ++n)
                    codes.push_back(static_cast<std::int16_t>(touches.ToucheObjets + n));
            } else if (l.Action != ActionTouche::NombreObjets) {
                // A key a player has not (0) is no binding of that player.
                if (const std::int16_t code = l.Dans(const_cast<ClsIntTouches&>(touches)); code != 0)
                    codes.push_back(code);
            }
            for (std::int16_t code : codes) {
                Essai e(nom, f.joueurs);
                const std::string vu = l.Soldats ? Essayer_Soldats(e, l, code) : Essayer(e, l, code);
                EXPECT_EQ(vu, "") << nom << " " << l.Nom << " (code " << code << ")";
                vues.insert(l.Action);
            }
        }
    }
    for (const LiaisonTouche& l : LiaisonsTouches)
        EXPECT_TRUE(vues.count(l.Action) || l.Action == ActionTouche::NombreObjets)
            << l.Nom << " : aucun joueur n'a de touche pour cette action";
}

// Each file of the players lists every key of the table, and no other.
TEST(ClsIntTouchesFichier, ChaqueFichierDeJoueurDonneToutesLesTouchesDeLaTable) {
    for (const std::string nom : {"Ini_Touches", "Ini_Touches_J1", "Ini_Touches_J2"}) {
        DossierJeu dossier(DonneesSource());
        const ClsIntTouches t(dossier, nom);
        EXPECT_EQ(t.Touches_Illisibles(), std::vector<std::string>{}) << nom;
        for (const std::string& cle : dossier.Cles(nom + ".ini", "Touches")) {
            const bool connue = std::any_of(LiaisonsTouches.begin(), LiaisonsTouches.end(),
                                            [&](const LiaisonTouche& l) { return Minuscules(l.Nom) == cle; });
            EXPECT_TRUE(connue) << nom << " : " << cle << " n'est la clé d'aucune touche";
        }
    }
}

}  // namespace

// A new world as a game starts it: every character, the player's among
// them, waits in its castle, and none has a house yet. Each find, attack
// or home key either sends the player's character out, or leaves it where
// it is and tells why.
TEST(ToucheDansLeChateau, ChaqueOrdreSortOuDitPourquoi) {
    const std::int32_t F1 = 59, F8 = 66, F9 = 67, F11 = 87, F12 = 88, Fin = 207;
    struct Cas {
        const char* nom;
        std::int16_t touche;
        bool mort;
        // The refusal told, or Aucun when the character goes out.
        ModCommandes::Refus refus;
    } cas[] = {{"F1 : les baies les plus proches", F1, false, ModCommandes::Refus::Aucun},
               {"F11 : le château ennemi le plus proche", F11, false, ModCommandes::Refus::Aucun},
               {"F8 : un genre de gisement que les règles n'ont pas", F8, false, ModCommandes::Refus::AucunGisement},
               {"F9 : tous les ennemis sont dans leurs châteaux", F9, false, ModCommandes::Refus::AucunEnnemi},
               {"F12 : aucun trésor", F12, false, ModCommandes::Refus::AucunTresor},
               {"F1 d'un mort qui attend dans son château", F1, true, ModCommandes::Refus::Mort},
               {"Fin : pas encore de maison", Fin, false, ModCommandes::Refus::SansMaison},
               {"Fin d'un mort sans maison", Fin, true, ModCommandes::Refus::SansMaison}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        MondeInterface M;
        PartieFichiers& Main = M.W.M();
        ChoixPartie choix;
        choix.LargeurCarte = choix.HauteurCarte = 64;
        choix.NombreRessources = 40;
        choix.Fiefs = {{0, 0, 3}, {1, 0, 3}};
        choix.Graine = 7;
        Main.Creer_Partie(choix);
        ASSERT_FALSE(Main.FinPartie);
        Main.Debut_Partie();
        Main.Tresors.Init_Tresors();
        M.Joueur = Main.NoPersoJoueur();
        ClsJeuPerso& p = M.Pj();
        ASSERT_TRUE(p.DansChateau);
        ASSERT_EQ(M.Touches->ToucheTrouverRessource[0], F1);
        if (c.mort) p.Vivant(false);
        std::vector<ModCommandes::Refus> dits;
        Main.Ordre_Refuse = [&](std::int32_t n, ModCommandes::Refus r) {
            EXPECT_EQ(n, M.Joueur);
            dits.push_back(r);
        };
        M.Presser(c.touche);
        for (int t = 0; t < 20; ++t) Main.Tour_Simulation();
        if (c.refus == ModCommandes::Refus::Aucun) {
            EXPECT_TRUE(dits.empty());
            EXPECT_FALSE(p.DansChateau) << p.Definir_Action();
            EXPECT_NE(p.Definir_Action(), "En attente");
        } else {
            EXPECT_EQ(dits, std::vector<ModCommandes::Refus>{c.refus});
            EXPECT_NE(std::string(ModCommandes::Texte_Refus(c.refus)), "Ordre refusé.");
        }
    }
}

// The help files name the keys the key file binds: each case is a phrase
// of a help file and the keys it names, each as the key file's comment
// names the key bound to that action.
TEST(ClsIntTouchesFichier, LAideNommeLesTouchesDuFichier) {
    // Blanks and line breaks count as one space: the help's lines wrap.
    auto plat = [](const std::string& t) {
        std::string s;
        for (char ch : t)
            if (!std::isspace(static_cast<unsigned char>(ch))) s += ch;
            else if (!s.empty() && s.back() != ' ') s += ' ';
        return s;
    };
    std::map<std::string, std::string> nomTouche;
    std::istringstream fichier(*LireFichier(DonneesSource() / "Ini_Touches.ini"));
    for (std::string ligne; std::getline(fichier, ligne);) {
        const std::size_t egal = ligne.find('='), point = ligne.find(';');
        if (egal == std::string::npos || point == std::string::npos || point < egal) continue;
        std::string nom = ligne.substr(point + 1);
        nom = nom.substr(nom.find_first_not_of(' '));
        nom = nom.substr(0, nom.find_last_not_of(" \r") + 1);
        nomTouche[ligne.substr(0, egal)] = nom;
    }
    using T = std::vector<std::pair<std::string, std::string>>;
    T ressources;
    for (int k = 1; k <= 7; ++k)
        ressources.emplace_back("ToucheTrouverRessource" + std::to_string(k), "F" + std::to_string(k));
    const T fenetres = {{"ToucheFenetreBatiment", "B"},    {"ToucheFenetreRessources", "R"},
                        {"ToucheFenetrePersonnage", "C"},  {"ToucheFenetreCompetences", "K"},
                        {"ToucheFenetreInventaire", "I"},  {"ToucheFenetreBestiaire", "N"},
                        {"ToucheFenetresFermer", "Espace"}};
    const T autres = {{"ToucheMenu", "P"},
                      {"ToucheModeAuto", "O"},
                      {"ToucheArret", "S"},
                      {"ToucheAfficherConseil", "L"},
                      {"ToucheInterfacePleinEcran", "E"},
                      {"ToucheChangerPersonnage", "Tab"},
                      {"ToucheSauvegarderMonde", "Inser"},
                      {"ToucheCaptureEcran", "Impr écran"},
                      {"ToucheQuitter", "Échap"}};
    const T fleches = {{"ToucheDirectionHaut", "flèche haut"},
                       {"ToucheDirectionBas", "flèche bas"},
                       {"ToucheDirectionGauche", "flèche gauche"},
                       {"ToucheDirectionDroite", "flèche droite"}};
    const T chateauAuto = {{"ToucheRetourChateau", "Origine"}, {"ToucheModeAuto", "O"}};
    struct Cas {
        const char* fichier;
        const char* phrase;
        T touches;
    } cas[] = {
        {"Info_FAQ.txt", "Chaque appui sur une flèche du clavier le fait avancer d'un pas", fleches},
        {"Info_FAQ.txt", "F1 à F7 le mènent au gisement le plus proche", ressources},
        {"Info_FAQ.txt", "F9 à l'ennemi le plus proche", {{"ToucheTrouverAttaquerPerso", "F9"}}},
        {"Info_FAQ.txt", "La touche Origine le ramène au château", {{"ToucheRetourChateau", "Origine"}}},
        {"Info_FAQ.txt", "la touche Fin le ramène chez lui", {{"ToucheRetourMaison", "Fin"}}},
        {"Info_FAQ.txt", "utilisez les touches F1 à F7 pour aller au gisement le plus proche", ressources},
        {"Info_FAQ.txt", "Page suivante dépose l'argent dans votre maison", {{"ToucheArgentDeposer", "Page suivante"}}},
        {"Info_FAQ.txt", "Page précédente le reprend", {{"ToucheArgentRecuperer", "Page précédente"}}},
        {"Info_FAQ.txt", "Ouvrez l'inventaire (touche I)", {{"ToucheFenetreInventaire", "I"}}},
        {"Info_FAQ.txt", "votre bestiaire (touche N)", {{"ToucheFenetreBestiaire", "N"}}},
        {"Info_FAQ.txt", "ou touche Origine, ou O pour le mode automatique", chateauAuto},
        {"Info_FAQ.txt", "Un clic sur la carte ou une flèche l'arrête en chemin", fleches},
        {"Info_FAQ.txt", "F9 (et le mode automatique", {{"ToucheTrouverAttaquerPerso", "F9"}}},
        {"Info_FAQ.txt", "Ctrl + A les sélectionne tous", {{"ToucheSoldatsToutes", "Ctrl + A"}}},
        {"Info_FAQ.txt", "la touche F les place en formation", {{"ToucheDefinirFormation", "F"}}},
        {"Info_FAQ.txt", "G change leur attitude", {{"ToucheDefinirAttitude", "G"}}},
        {"Info_FAQ.txt", "Ctrl + Suppr congédie", {{"ToucheSoldatsSupprimer", "Ctrl + Suppr"}}},
        {"Info_FAQ.txt",
         "B bâtiment, R ressources, C personnage, K compétences, I inventaire, N bestiaire. Espace les ferme toutes",
         fenetres},
        {"Info_FAQ.txt",
         "P pause et menu, O mode automatique, S arrêt, L un conseil, E interface en plein écran, Tab personnage "
         "suivant, Inser sauvegarde du monde, Impr écran capture d'écran, Échap fin de la partie",
         autres},
        {"Info_Conseils.txt", "Rentrez chez vous (touche Fin)", {{"ToucheRetourMaison", "Fin"}}},
        {"Info_Conseils.txt", "Les touches F1 à F7 envoient votre personnage au gisement le plus proche", ressources},
        {"Info_Conseils.txt", "touche F pour les placer", {{"ToucheDefinirFormation", "F"}}},
        {"Info_Conseils.txt", "Ctrl + A sélectionne toutes vos invocations", {{"ToucheSoldatsToutes", "Ctrl + A"}}},
        {"Info_Conseils.txt", "Ctrl + Suppr congédie", {{"ToucheSoldatsSupprimer", "Ctrl + Suppr"}}},
        {"Info_Conseils.txt", "La touche P met la partie en pause", {{"ToucheMenu", "P"}}},
        {"Info_Conseils.txt", "Espace ferme toutes les fenêtres", {{"ToucheFenetresFermer", "Espace"}}},
        {"Info_Conseils.txt", "(touche Origine, ou O pour le mode automatique)", chateauAuto},
        {"Info_Conseils.txt",
         "F9 lance votre personnage sur l'ennemi le plus proche",
         {{"ToucheTrouverAttaquerPerso", "F9"}}},
        {"Info_Conseils.txt", "bestiaire (touche N)", {{"ToucheFenetreBestiaire", "N"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.fichier) + " : " + c.phrase);
        const std::string aide = plat(*LireFichier(DonneesSource() / c.fichier));
        EXPECT_NE(aide.find(c.phrase), std::string::npos);
        for (const auto& [cle, nom] : c.touches) EXPECT_EQ(nomTouche[cle], nom) << cle;
    }
    // What the help says no key does.
    const std::string faq = plat(*LireFichier(DonneesSource() / "Info_FAQ.txt"));
    EXPECT_EQ(faq.find("défiler la vue"), std::string::npos) << "les flèches font marcher le personnage";
}
