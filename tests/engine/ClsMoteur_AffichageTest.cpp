// The engine's frame (ClsMoteur_Affichage): what a frame and its passes draw
// (views, split screen, selection marks, speech, tooltips, the message feed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "characters/ClsJeuCommentaires.h"
#include "display/ClsPerEcran.h"
#include "engine/ClsMoteur.h"
#include "engine/InterfaceJoueur.h"
#include "engine/ModesCurseur.h"
#include "platform/CacheGlyphes.h"
#include "platform/Graphique.h"
#include "platform/Nombres.h"
#include "platform/SortieEcran.h"
#include "platform/Texte.h"
#include "platform/qt/ImagesQt.h"
#include "rules/ClsFicINI.h"
#include "tests/engine/MoteurOutils.h"

namespace {

struct Passes : ::testing::Test, MoteurSansEcran {};

// Glyphs that ink their whole cell: a test sees where text lies.
std::shared_ptr<const CacheGlyphes> GlyphesPleins() {
    auto g = std::make_shared<CacheGlyphes>();
    CacheGlyphes::Cellule plein;
    plein.fill(255);
    for (char32_t c : CacheGlyphes::Alphabet()) g->Ajouter(c, plein);
    return g;
}

// The game's interface, counting the map tooltips drawn through it.
struct InterfaceCompteuse : InterfaceJoueur {
    using InterfaceJoueur::InterfaceJoueur;
    int bulles = 0;
    void Afficher_Info_Bulles_Terrain(std::int32_t X, std::int32_t Y, std::string_view Texte, Surface& S) override {
        ++bulles;
        InterfaceJoueur::Afficher_Info_Bulles_Terrain(X, Y, Texte, S);
    }
};

// The game folder the build assembled, with its generated pictures: the
// engine loads every sheet from it as the program does.
struct Trame : ::testing::Test {
    DossierJeu dossier{std::filesystem::path(MORVAINE_GAME_DIR)};
    ModMain Main{dossier};
    ClsJeu Jeu{dossier};
    HorlogeManuelle horloge;
    PeripheriquesScriptes peripheriques;
    DecodeurImageQt decodeur;
    Graphique dd{dossier, decodeur};
    ClsPerEcran ecran{dossier};
    std::unique_ptr<ClsMoteur> M;

    // Interfaces: each player gets the game's own, with its pictures, and
    // the back buffer glyphs that ink their whole cell.
    void Demarrer(int joueurs, bool Interfaces = false, std::int32_t Largeur = 800, std::int32_t Hauteur = 600) {
        Main.Charger_Parametres();
        M = std::make_unique<ClsMoteur>(Main, Jeu, horloge, peripheriques);
        if (Interfaces) {
            ecran.Width(static_cast<std::int16_t>(Largeur));
            ecran.Height(static_cast<std::int16_t>(Hauteur));
            M->CreerInterface = [this](std::int16_t joueur, std::int16_t nombre) -> std::unique_ptr<InterfaceMoteur> {
                return std::make_unique<InterfaceCompteuse>(Main, ecran, &dd, joueur, nombre);
            };
        }
        ASSERT_TRUE(M->Demarrer(MoteurSansEcran::Choix(joueurs), &dd, Largeur, Hauteur));
        ASSERT_TRUE(M->AffichageCharge);
        if (Interfaces) {
            M->SurfBack.DefinirGlyphes(GlyphesPleins());
        }
    }
    InterfaceCompteuse& Joueur(std::size_t i) { return dynamic_cast<InterfaceCompteuse&>(*M->Joueurs[i].Interface); }
    // Share of the back buffer's pixels in [x1, x2) that are not black.
    double Couvert(std::int32_t x1, std::int32_t x2) const {
        std::size_t n = 0, total = 0;
        for (std::int32_t y = 0; y < M->SurfBack.Hauteur(); ++y)
            for (std::int32_t x = x1; x < x2; ++x, ++total) n += M->SurfBack.Pixel(x, y) != 0;
        return double(n) / double(total);
    }
};

// Keeps count of the pictures presented, and the last one.
struct SortieComptee : SortieEcran {
    int presentations = 0;
    Surface derniere;
    void Ouvrir(std::int32_t, std::int32_t, bool) override {}
    void Presenter(const Surface& back) override {
        ++presentations;
        derniere = back;
    }
    void Fermer() override {}
};

}  // namespace

// The loading screen is presented for each new stage at once, for a new
// text or cursor place within a stage once 50 ms have passed since the
// last picture, and never twice the same.
TEST_F(Trame, EcranDeChargementPresenteSeulementCeQuiChange) {
    SortieComptee sortie;
    Main.Charger_Parametres();
    M = std::make_unique<ClsMoteur>(Main, Jeu, horloge, peripheriques);
    M->Sortie = &sortie;
    // A whole start at one instant: each stage once (0, 15, the world's
    // stages, 60, 75, the terrain, 85, 95, 100), none of the many texts
    // between them.
    ASSERT_TRUE(M->Demarrer(MoteurSansEcran::Choix(1), &dd, 800, 600));
    EXPECT_GE(sortie.presentations, 8);
    EXPECT_LE(sortie.presentations, 12);
    EXPECT_EQ(M->ImagesChargementMontrees, sortie.presentations);

    const struct {
        double t;
        int pourcent;
        const char* texte;
        bool montre;
    } cas[] = {
        {10.0, 0, "", true},                                // a sequence starts: the picture is loaded
        {10.0, 0, "", true},                                // 0 % always loads it again
        {10.01, 20, "a", true},                             // a new stage
        {10.02, 20, "b", false},                            // a new text too soon
        {10.059, 20, "c", false}, {10.061, 20, "c", true},  // 51 ms after the last picture
        {10.5, 20, "c", false},                             // nothing new
        {10.5, 21, "c", true},                              // the bar grows
        {10.53, 21, "d", false},  {10.6, 21, "d", true},
    };
    for (const auto& c : cas) {
        const int avant = sortie.presentations;
        horloge.Temps = c.t;
        M->Afficher_Image_Chargement(static_cast<std::int16_t>(c.pourcent), c.texte);
        EXPECT_EQ(sortie.presentations - avant, c.montre ? 1 : 0) << c.t << " " << c.pourcent << " " << c.texte;
    }
    // The picture shown is the one drawn for the last state.
    Surface attendu(800, 600);
    attendu.DefinirGlyphes(dd.Glyphes());
    ClsAffChargement ecran;
    ecran.AfficherBulle = [&](std::int32_t X, std::int32_t Y, std::string_view T, Surface& S) {
        M->Joueurs[0].Interface->Afficher_Info_Bulles_Terrain(X, Y, T, S);
    };
    ecran.Afficher_Image_Chargement(dd, 0, "", attendu, M->VueCourante, 800, 600, nullptr, 0, 0);
    ecran.Afficher_Image_Chargement(dd, 21, "d", attendu, M->VueCourante, 800, 600, M->AffSouris.get(),
                                    static_cast<std::int32_t>(M->Joueurs[0].SourisX),
                                    static_cast<std::int32_t>(M->Joueurs[0].SourisY));
    EXPECT_EQ(sortie.derniere.Pixels(), attendu.Pixels());
}

TEST_F(Trame, UneVueEntiereEstDessinee) {
    Demarrer(1);
    horloge.Temps = 0.2;
    ASSERT_TRUE(M->Passe());
    EXPECT_EQ(M->CompteurTours, 1);
    // The map is larger than the view: terrain everywhere.
    EXPECT_GT(Couvert(0, 800), 0.95);
}

TEST_F(Trame, EcranSepareAvecSaBarre) {
    Demarrer(2);
    M->EcranSepare = true;
    M->Joueurs[0].VueX = M->Joueurs[0].VueY = 0;
    M->Joueurs[1].VueX = M->Joueurs[1].VueY = 0;
    M->TempsActuel = 0;
    M->Trame();
    EXPECT_GT(Couvert(0, 399), 0.95);
    EXPECT_GT(Couvert(401, 800), 0.95);
    // The bar is black, two pixels wide, from top to bottom.
    for (std::int32_t y : {0, 300, 599}) {
        EXPECT_EQ(M->SurfBack.Pixel(399, y), 0) << y;
        EXPECT_EQ(M->SurfBack.Pixel(400, y), 0) << y;
    }
    EXPECT_NE(M->SurfBack.Pixel(398, 300), 0);
    EXPECT_NE(M->SurfBack.Pixel(401, 300), 0);
    // Both views show the same map corner: the halves are alike.
    EXPECT_EQ(M->SurfBack.Pixel(100, 50), M->SurfBack.Pixel(500, 50));
    EXPECT_EQ(M->VueCourante.LargeurVue, 800) << "the view's width is back to the screen's";
}

TEST_F(Trame, BarreDeVieDUnChateauEndommage) {
    Demarrer(1);
    ClsJeuBatiment& c = Main.Chateaux[0];
    c.Vie = c.MaxVie / 2.0;
    c.ReserveVie = 0;
    M->Centrer_Vue(c.X, c.Y, 800, 600, 0);
    const std::int32_t x = c.X - M->Joueurs[0].VueX, y = c.Y + c.Hauteur - M->Joueurs[0].VueY;
    ASSERT_GE(x, 0);
    ASSERT_LT(y + 5, 600);
    M->SurfBack.Remplir(0);
    M->Afficher_Batiments(0);
    // Half its life: green from the left, the rest of the box dark.
    EXPECT_EQ(M->SurfBack.Pixel(x + 2, y + 2), Surface::Couleur565(0xC000));
    EXPECT_EQ(M->SurfBack.Pixel(x + c.Largeur - 3, y + 2), Surface::Couleur565(0x202020));
    // At full life there is no bar.
    c.Vie = c.MaxVie;
    M->SurfBack.Remplir(0);
    M->Afficher_Batiments(0);
    EXPECT_NE(M->SurfBack.Pixel(x + 2, y + 2), Surface::Couleur565(0xC000));
}

TEST_F(Passes, MarqueDeSelectionAutourDuPersoOuDeSaMaison) {
    ASSERT_TRUE(Demarrer());
    const std::int32_t k = Main->NoPersoParJoueur[0];
    ClsJeuPerso& P = Main->Persos[static_cast<std::size_t>(k)];
    P.DansChateau = P.DansChateauCible = P.DansMaison = P.DansMaisonCible = false;
    P.Action = Actions::Attente;
    P.PositionX = 300, P.PositionY = 200, P.Largeur = 24, P.Hauteur = 32;
    M->Joueurs[0].VueX = M->Joueurs[0].VueY = 0;
    M->Afficher_Marque_Selection(k, 0);
    EXPECT_EQ(M->SurfBack.Pixel(312, 200), Surface::Couleur565(0xFFFFFF));
    // In combat the mark is red; inside its own house, around the house.
    P.Action = Actions::Attaquer;
    P.DansMaison = true;
    ClsJeuBatiment& m = Main->Maisons[static_cast<std::size_t>(k)];
    m.X = 500, m.Y = 400, m.Largeur = 60, m.Hauteur = 50;
    M->SurfBack.Remplir(0);
    M->Afficher_Marque_Selection(k, 0);
    EXPECT_EQ(M->SurfBack.Pixel(530, 400), Surface::Couleur565(0xFF));
    EXPECT_EQ(M->SurfBack.Pixel(312, 200), 0);
}

// A deposit is on the map while it has something left.
TEST_F(Trame, UnGisementEpuiseNEstPlusDessine) {
    Demarrer(1);
    ASSERT_FALSE(Main.Ressources.empty());
    for (ClsJeuRessources& d : Main.Ressources) d.Quantite = 0;
    ClsJeuRessources& d = Main.Ressources[0];
    d.X = 300, d.Y = 200;
    M->Joueurs[0].VueX = M->Joueurs[0].VueY = 0;
    auto dessines = [&] {
        M->SurfBack.Remplir(0);
        M->Afficher_Ressources(0);
        int n = 0;
        for (std::int32_t y = 200; y < 232; ++y)
            for (std::int32_t x = 300; x < 332; ++x) n += M->SurfBack.Pixel(x, y) != 0;
        return n;
    };
    d.Quantite = 0.001;
    EXPECT_GT(dessines(), 0);
    d.Quantite = 0;
    EXPECT_EQ(dessines(), 0);
}

TEST_F(Passes, UneMaisonAcheveeBruleSousLaMoitieDeSaVie) {
    ASSERT_TRUE(Demarrer());
    ClsJeuBatiment& m = Main->Maisons[0];
    m.MaxVie = 100;
    m.ReserveVie = 0;
    struct Cas {
        bool acheve;
        double vie;
        bool feu;
    } cas[] = {{true, 49, true}, {true, 50, false}, {false, 10, false}};
    for (const auto& c : cas) {
        Main->EffetsMaisons[0].Actif = false;
        m.Acheve = c.acheve;
        m.Vie = c.vie;
        M->Afficher_Effets(0);
        EXPECT_EQ(Main->EffetsMaisons[0].Actif, c.feu) << c.acheve << " " << c.vie;
    }
}

TEST_F(Passes, UneParoleDureAutantDeFoisDureeQueDeCaracteres) {
    ASSERT_TRUE(Demarrer());
    Main->Commentaires.Definir_Afficher(true);
    Main->Commentaires.Duree = 0.5f;
    ClsJeuPerso& P = Main->Persos[1];
    P.Definir_Commentaires("vingt caractères ici", 100.0);
    ASSERT_EQ(LongueurCaracteres(P.Definir_Commentaires()), 20u);
    M->TempsActuel = 110.0;  // exactly 20 x 0.5 s: still shown
    M->Afficher_Commentaires(0);
    EXPECT_FALSE(P.Definir_Commentaires().empty());
    M->TempsActuel = 110.01;
    M->Afficher_Commentaires(0);
    EXPECT_TRUE(P.Definir_Commentaires().empty());
}

// In a split screen a speech line stays in its view: one that would run
// over the split is moved back into its half, one of the right view that
// would start in the left half is moved right of the split.
TEST_F(Passes, EnEcranSepareChaqueParoleResteDansSaMoitie) {
    ASSERT_TRUE(M->Demarrer(Choix(2), nullptr, 800, 600));
    M->SurfBack.DefinirGlyphes(GlyphesPleins());
    M->EcranSepare = true;
    for (auto& j : M->Joueurs) j.VueX = j.VueY = 0;
    M->Joueurs[1].VueX = 2000;
    for (auto& p : Main->Persos) p.Definir_Commentaires("", 0.0);
    const ClsJeuCommentaires& C = Main->Commentaires;
    ASSERT_TRUE(C.Definir_Afficher());
    // Two living characters whose lines would start at x 380, on rows 100
    // and 300: the first seen by the left view, the second by the right one.
    std::vector<std::size_t> vivants;
    for (std::size_t k = 0; k < Main->Persos.size() && vivants.size() < 2; ++k)
        if (Main->Persos[k].Vivant()) vivants.push_back(k);
    ASSERT_EQ(vivants.size(), 2u);
    ClsJeuPerso& a = Main->Persos[vivants[0]];
    ClsJeuPerso& b = Main->Persos[vivants[1]];
    a.PositionX = 380 - C.DecalageX;
    a.PositionY = 100 - C.DecalageY;
    b.PositionX = 2000 + 380 - 400 - C.DecalageX;
    b.PositionY = 300 - C.DecalageY;
    a.Definir_Commentaires("abcdefghij", 0.0);
    b.Definir_Commentaires("abcdefghij", 0.0);
    M->TempsActuel = 0;
    M->Trame();
    const std::uint16_t encre = Surface::Couleur565(static_cast<std::uint32_t>(C.Couleur));
    auto Encre = [&](std::int32_t y, std::int32_t x0, std::int32_t x1) {
        int n = 0;
        for (std::int32_t x = x0; x < x1; ++x) n += M->SurfBack.Pixel(x, y) == encre;
        return n;
    };
    // The split bar covers the half's last column.
    EXPECT_EQ(Encre(108, 0, 399), 69) << "the whole line, in the left half";
    EXPECT_EQ(Encre(108, 400, 800), 0);
    EXPECT_EQ(Encre(308, 0, 400), 0);
    EXPECT_EQ(Encre(308, 400, 800), 70) << "the whole line, in the right half";
}

// At 1024 x 768, alone and in a split screen: the lines of characters
// standing together, as at a castle's door when a game starts, are each
// drawn whole, inside their view (near its top too), none over another;
// one wider than a half goes on below, broken between two words.
TEST_F(Passes, LesParolesDePersonnagesSerresSeLisentToutesEntieres) {
    const std::string longue =
        "Une réplique plus longue qu'une moitié d'écran n'en montre sur une ligne se lit encore, coupée entre deux "
        "mots.";
    ASSERT_GT(LongueurCaracteres(longue) * CacheGlyphes::LargeurCellule, 512u);
    for (int joueurs : {1, 2}) {
        SCOPED_TRACE(joueurs);
        M = std::make_unique<ClsMoteur>(*Main, *Jeu, horloge, peripheriques);
        ASSERT_TRUE(M->Demarrer(Choix(joueurs, 2, 6), nullptr, 1024, 768));
        M->EcranSepare = joueurs == 2;
        for (auto& j : M->Joueurs) j.VueX = j.VueY = 0;
        // Six speakers on one spot, the first with the long line.
        std::map<std::size_t, std::string> dites;
        for (std::size_t k = 0; k < Main->Persos.size() && dites.size() < 6; ++k) {
            ClsJeuPerso& c = Main->Persos[k];
            c.Definir_Commentaires("", 0.0);
            if (!c.Vivant()) continue;
            // Alone mid-screen; two players near the top, where the lines
            // cannot all go above.
            c.PositionX = 300;
            c.PositionY = joueurs == 1 ? 300 : 20;
            c.Definir_Commentaires(dites.empty() ? longue : Main->Commentaires.Message(Replique::MaisonAttaquee, c),
                                   0.0);
            if (!c.Definir_Commentaires().empty()) dites[k] = c.Definir_Commentaires();
        }
        ASSERT_EQ(dites.size(), 6u);
        std::vector<Surface::TexteEcrit> journal;
        M->SurfBack.Journaliser(&journal);
        M->TempsActuel = 0;
        M->Trame();
        M->SurfBack.Journaliser(nullptr);
        const std::int32_t part = 1024 / joueurs;
        for (std::int32_t v = 0; v < joueurs; ++v) {
            // The view's lines, top to bottom, and what they say together.
            std::vector<Surface::TexteEcrit> vues;
            auto dit = [&](const std::string& t) {
                return std::any_of(dites.begin(), dites.end(),
                                   [&](const auto& d) { return d.second.find(t) != std::string::npos; });
            };
            for (const auto& t : journal)
                if (t.X >= v * part && t.X < (v + 1) * part && !t.Texte.empty() && dit(t.Texte)) vues.push_back(t);
            std::size_t trouvees = 0;
            for (const auto& [k, ligne] : dites) {
                std::string reste = ligne;
                for (const auto& t : vues)
                    if (!t.Texte.empty() && reste.rfind(t.Texte, 0) == 0) {
                        reste.erase(0, t.Texte.size());
                        if (!reste.empty() && reste.front() == ' ') reste.erase(0, 1);
                    }
                trouvees += reste.empty();
            }
            EXPECT_EQ(trouvees, dites.size()) << "vue " << v;
            for (std::size_t a = 0; a < vues.size(); ++a) {
                const auto la = static_cast<std::int32_t>(LongueurCaracteres(vues[a].Texte)) * 7;
                EXPECT_GE(vues[a].X, v * part) << vues[a].Texte;
                EXPECT_GE(vues[a].Y, 0) << vues[a].Texte;
                EXPECT_LE(vues[a].X + la, (v + 1) * part) << vues[a].Texte;
                for (std::size_t b = a + 1; b < vues.size(); ++b) {
                    const auto lb = static_cast<std::int32_t>(LongueurCaracteres(vues[b].Texte)) * 7;
                    const bool chevauche = vues[a].X < vues[b].X + lb && vues[b].X < vues[a].X + la &&
                                           vues[a].Y < vues[b].Y + 16 && vues[b].Y < vues[a].Y + 16;
                    EXPECT_FALSE(chevauche) << vues[a].Texte << " / " << vues[b].Texte;
                }
            }
        }
    }
}

TEST_F(Passes, TexteDeLInfoBulle) {
    ASSERT_TRUE(Demarrer());
    JoueurLocal& j = M->Joueurs[0];
    const ClsJeuPerso& P = Main->Persos[2];
    Main->Persos[2].Nom = "";
    j.ModeCurseur = ModesCurseur::PersoEnnemi;
    j.CibleCurseur = 2;
    EXPECT_EQ(M->Texte_Infos_Survol(0), "&" + Main->Parametres.Race_Nom(P.Race, P.Sexe, false) + "  ");
    Main->Persos[2].Nom = "Aubrac";
    j.ModeCurseur = ModesCurseur::DonnerAllie;
    EXPECT_EQ(M->Texte_Infos_Survol(0), "Aubrac  ");
    // Another's house says whose it is, and a building site how far
    // along it stands: a site grows only while its owner builds it.
    ClsJeuBatiment& m = Main->Maisons[2];
    m.TypeBatiment = 2;
    m.MaxVie = 1000;
    const std::string batiment = Main->Parametres.Batiment_Nom(2);
    struct Cas {
        std::int16_t mode;
        bool acheve;
        double vie;
        std::string attendu;
    } cas[] = {
        {ModesCurseur::MaisonAlliee, false, 458, batiment + "#Propriétaire : Aubrac#Chantier : 45 % "},
        {ModesCurseur::MaisonAlliee, true, 1000, batiment + "#Propriétaire : Aubrac "},
        {ModesCurseur::MaisonEnnemie, false, 0, "&" + batiment + "#Propriétaire : Aubrac#Chantier : 0 %  "},
    };
    for (const Cas& c : cas) {
        m.Acheve = c.acheve;
        m.Vie = c.vie;
        j.ModeCurseur = c.mode;
        EXPECT_EQ(M->Texte_Infos_Survol(0), c.attendu);
    }
    // A deposit tells how much of its resource the player's character
    // carries, of what it can carry, whatever the deposit holds.
    ASSERT_FALSE(Main->Ressources.empty());
    ClsJeuRessources& d = Main->Ressources[0];
    const std::int32_t r = d.TypeRessource;
    const std::string ressource = Main->Parametres.Ressources_Nom(r);
    ClsJeuPerso& joueur = Main->Persos[static_cast<std::size_t>(Main->NoPersoParJoueur[0])];
    const std::string capacite = TexteChiffresFrancais(joueur.Definir_MaxRessources(r));
    d.QuantiteInitiale = 500;
    j.ModeCurseur = ModesCurseur::Ressource;
    j.CibleCurseur = 0;
    for (const auto& [porte, gisement] : {std::pair{12.7, 312.0}, std::pair{0.0, 0.0}}) {
        joueur.Definir_Ressources(r, porte);
        d.Quantite = gisement;
        EXPECT_EQ(M->Texte_Infos_Survol(0),
                  ressource + " : " + TexteChiffresFrancais(std::floor(porte)) + " / " + capacite);
    }
    for (std::int16_t mode : {0, 2, 999}) {
        j.ModeCurseur = mode;
        EXPECT_EQ(M->Texte_Infos_Survol(0), "") << mode;
    }
    // An index from nowhere shows nothing rather than reading past the end.
    j.ModeCurseur = ModesCurseur::PersoEnnemi;
    j.CibleCurseur = 100000;
    EXPECT_EQ(M->Texte_Infos_Survol(0), "");
}

// The message feed is drawn over the interface: the open building and
// character windows, which stand where the feed's last lines run, never
// hide them.
TEST_F(Trame, LeFilDeMessagesPasseSurLesFenetresOuvertes) {
    Demarrer(1, true);
    InterfaceJoueur& j = Joueur(0);
    ClsJeuPerso& P = Main.Persos[static_cast<std::size_t>(Main.NoPersoParJoueur[0])];
    P.DansChateau = true;
    if (!j.Interface.Fenetres_Visible(FenetreBatiment)) j.Interface.Actionner_Boutons_Infos(FenetreBatiment);
    j.Interface.Actionner_Boutons_Infos(FenetrePersonnage);
    for (int k = 0; k < j.Messages.NombreMaxMessages(); ++k) j.Messages.Ajouter_Message("ligne " + std::to_string(k));
    M->TempsActuel = 0;
    M->Trame();
    const std::vector<LigneTexte> lignes = j.Messages.Disposition();
    ASSERT_EQ(lignes.size(), static_cast<std::size_t>(j.Messages.NombreMaxMessages()));
    const std::uint16_t encre = Surface::Couleur565(j.Messages.Couleur);
    ClsFicINI ini(dossier);
    ini.NomFichier = "Ini_Interface800";
    ini.Section = "Interface";
    const std::int32_t largeur = std::stoi(ini.Parametre("LargeurFenetres"));
    const std::int32_t hauteur = std::stoi(ini.Parametre("HauteurFenetres"));
    int couvertes = 0;
    for (std::int16_t f : {FenetreBatiment, FenetrePersonnage}) {
        const ClsIntFenetre& fenetre = j.Interface.Fenetres()[static_cast<std::size_t>(f)];
        ASSERT_TRUE(fenetre.Visible) << f;
        for (const LigneTexte& l : lignes) {
            // The first glyph's middle.
            const std::int32_t x = l.X + 3, y = l.Y + 8;
            if (x < fenetre.PositionX || y < fenetre.PositionY || x > fenetre.PositionX + largeur ||
                y > fenetre.PositionY + hauteur)
                continue;
            ++couvertes;
            EXPECT_EQ(M->SurfBack.Pixel(x, y), encre) << l.Texte << " sous la fenêtre " << f;
        }
    }
    EXPECT_GT(couvertes, 0) << "the layout puts windows under the feed";
}

// At 1024 x 768, alone and in a split screen, every tip of the shipped file
// fills the lines of its player's feed, broken between words only where
// the next word would not fit before the end of that player's part.
TEST_F(Trame, ChaqueConseilSeReplieEntreDeuxMotsDansLaPartDuJoueur) {
    std::size_t conseils = 0;
    std::istringstream fichier(*LireFichier(std::filesystem::path(MORVAINE_GAME_DIR) / "Info_Conseils.txt"));
    for (std::string l; std::getline(fichier, l);) conseils += l.rfind('-', 0) == 0;
    ASSERT_GT(conseils, 10u);
    for (int joueurs : {1, 2}) {
        SCOPED_TRACE(joueurs);
        Demarrer(joueurs, true, 1024, 768);
        for (int v = 0; v < joueurs; ++v) {
            ClsJeuMessages& fil = Joueur(static_cast<std::size_t>(v)).Messages;
            const std::int32_t colonnes = fil.Colonnes();
            ASSERT_GT(colonnes, 20);
            EXPECT_LE(fil.PositionX + colonnes * 7, (v + 1) * (1024 / joueurs));
            // The tips are drawn at random: enough draws see each.
            std::set<std::string> vus;
            for (int k = 0; k < 1500; ++k) {
                fil.Effacer();
                fil.Afficher_Conseil();
                // Shown whole: the feed keeps the tip and the lines below it.
                EXPECT_LE(fil.ListeMessages.size(), static_cast<std::size_t>(fil.NombreMaxMessages()));
                vus.insert(fil.ListeMessages.front());
            }
            EXPECT_EQ(vus.size(), conseils);
            for (const std::string& conseil : vus) {
                std::vector<std::string> lignes;
                std::istringstream morceaux(conseil);
                for (std::string l; std::getline(morceaux, l, '#');) lignes.push_back(l);
                for (std::size_t k = 0; k < lignes.size(); ++k) {
                    EXPECT_LE(static_cast<std::int32_t>(LongueurCaracteres(lignes[k])), colonnes) << lignes[k];
                    if (k + 1 == lignes.size()) break;
                    const std::string mot = lignes[k + 1].substr(0, lignes[k + 1].find(' '));
                    EXPECT_GT(static_cast<std::int32_t>(LongueurCaracteres(lignes[k] + " " + mot)), colonnes)
                        << "« " << mot << " » tenait encore sur « " << lignes[k] << " »";
                }
            }
        }
    }
}

// An enemy under the cursor gets its tooltip over the map only: over a
// button, a status bar, an open window or the frame, the interface's own
// help is not covered by the map's.
TEST_F(Trame, PasDInfoBulleDeLaCarteSousLInterface) {
    Demarrer(1, true);
    InterfaceCompteuse& j = Joueur(0);
    JoueurLocal& joueur = M->Joueurs[0];
    const ClsJeuPerso& P = Main.Persos[static_cast<std::size_t>(Main.NoPersoParJoueur[0])];
    std::size_t e = 0;
    while (e < Main.Persos.size() && (Main.Persos[e].Camp == P.Camp || !Main.Persos[e].Vivant())) ++e;
    ASSERT_LT(e, Main.Persos.size());
    j.Interface.Actionner_Boutons_Infos(FenetrePersonnage);
    const ClsIntFenetre& fenetre = j.Interface.Fenetres()[FenetrePersonnage];
    const ClsIntBouton& info = j.Interface.BoutonsInfos()[0];
    const ClsIntBouton& vie = j.Interface.BoutonsBarresStatut()[0];
    // A point of the frame that no window and no button covers.
    std::int32_t cx = -1, cy = -1;
    for (std::int32_t y = 0; y < 120 && cx < 0; ++y)
        for (std::int32_t x = 0; x < 300 && cx < 0; ++x)
            if (j.Interface.Couvre(x, y) && y < fenetre.PositionY &&
                !ClsInterface::Interieur_Rectangle(x, y, vie.PositionX, vie.PositionY, vie.Largeur, vie.Hauteur))
                cx = x, cy = y;
    ASSERT_GE(cx, 0) << "the frame";
    struct Cas {
        const char* nom;
        std::int32_t x, y;
        int bulles;
    };
    const Cas cas[] = {
        {"la carte", 560, 330, 1},
        {"un bouton d'information", info.PositionX + 4, info.PositionY + 4, 0},
        {"la barre de vie", vie.PositionX + 2, vie.PositionY + 2, 0},
        {"une fenêtre ouverte", fenetre.PositionX + 150, fenetre.PositionY + 300, 0},
        {"le cadre", cx, cy, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        joueur.SourisX = c.x;
        joueur.SourisY = c.y;
        ClsJeuPerso& ennemi = Main.Persos[e];
        ennemi.DansChateau = ennemi.DansChateauCible = ennemi.DansMaison = ennemi.DansMaisonCible = false;
        ennemi.PositionX = joueur.VueX + c.x - ennemi.Largeur / 2;
        ennemi.PositionY = joueur.VueY + c.y - ennemi.Hauteur / 2;
        j.bulles = 0;
        M->TempsActuel = 0;
        M->Trame();
        ASSERT_EQ(joueur.ModeCurseur, ModesCurseur::PersoEnnemi) << "an enemy under the cursor";
        EXPECT_EQ(j.bulles, c.bulles);
    }
}

TEST_F(Trame, ImageDeVictoireOuDeDefaiteAuCentre) {
    Demarrer(1);
    JoueurLocal& j = M->Joueurs[0];
    ASSERT_TRUE(j.SpritesFin.Charge());
    const Surface& image = *j.SpritesFin.Image();
    ASSERT_GE(image.Hauteur(), 400);
    for (bool victoire : {true, false}) {
        j.Victoire = victoire;
        j.Defaite = !victoire;
        j.SpritesFin.Selection(victoire ? 0 : 200, victoire ? 199 : 399, 0, 319);
        M->TempsActuel = 0;
        M->Trame();
        // 320 x 200 centred on the 800 x 600 screen: its corner at (240, 200).
        EXPECT_EQ(M->SurfBack.Pixel(300, 250), image.Pixel(60, (victoire ? 0 : 200) + 50)) << victoire;
    }
}

TEST(ClsMoteur, FantomeDeConstructionCentreSurLeCurseur) {
    // A 45 x 30 house, a 32 x 32 cursor picture at (100, 200): 93.5 gives
    // 94 and 138.5 gives 138 (halves to even, each corner on its own).
    EXPECT_EQ(ClsMoteur::Rectangle_Emplacement(100, 200, 45, 30, 32, 32), (Rectangle{94, 201, 138, 231}));
    EXPECT_EQ(ClsMoteur::Rectangle_Emplacement(101, 200, 45, 30, 32, 32), (Rectangle{94, 201, 140, 231}));
}

TEST_F(Passes, FantomeVertOuRougeSelonLeVerdict) {
    ASSERT_TRUE(Demarrer());
    const Rectangle r = ClsMoteur::Rectangle_Emplacement(300, 200, Main->Parametres.Batiment_Largeur(0),
                                                         Main->Parametres.Batiment_Hauteur(0), 0, 0);
    for (bool verdict : {true, false}) {
        M->SurfBack.Remplir(0);
        M->Afficher_Emplacement_Construction(300, 200, 0, verdict);
        // The outline's top edge, away from the rounded corners.
        EXPECT_EQ(M->SurfBack.Pixel((r.Gauche + r.Droite) / 2, r.Haut), Surface::Couleur565(verdict ? 0xC000 : 0xFF));
    }
}

TEST_F(Passes, ChaqueImageDeFinAuCentreDeSaMoitieEnVuePartagee) {
    ASSERT_TRUE(M->Demarrer(Choix(2), nullptr, 800, 600));
    Surface image(320, 400);
    image.Remplir(0x3050A0);
    for (auto& j : M->Joueurs) {
        j.SpritesFin.Charger(image);
        j.SpritesFin.Selection(0, 199, 0, 319);
        j.Victoire = true;
    }
    M->EcranSepare = false;
    M->TempsActuel = 0;
    M->Trame();
    const std::uint16_t c = Surface::Couleur565(0x3050A0);
    // Player 0's picture centred at x 200, player 1's at x 600.
    EXPECT_EQ(M->SurfBack.Pixel(41, 300), c);
    EXPECT_EQ(M->SurfBack.Pixel(39, 300), 0);
    EXPECT_EQ(M->SurfBack.Pixel(758, 300), c);
    EXPECT_EQ(M->SurfBack.Pixel(761, 300), 0);
}

TEST_F(Trame, QuelsMortsSontMontres) {
    Demarrer(1);
    const std::int32_t chef = Main.NoPersoParJoueur[0];
    const std::int32_t k = chef == 0 ? 1 : 0;
    M->Joueurs[0].VueX = M->Joueurs[0].VueY = 0;
    // Everybody else is inside a building, out of sight.
    for (auto& p : Main.Persos) p.DansMaison = true;
    auto montre = [&](std::int32_t i) {
        ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
        p.DansMaison = p.DansMaisonCible = p.DansChateau = p.DansChateauCible = false;
        p.PositionX = p.PositionY = 200;
        M->SurfBack.Remplir(0);
        M->Afficher_Persos(0);
        p.DansMaison = true;
        int n = 0;
        for (int y = 200; y < 200 + p.Hauteur; ++y)
            for (int x = 200; x < 200 + p.Largeur; ++x) n += M->SurfBack.Pixel(x, y) != 0;
        return n > 0;
    };
    ClsJeuPerso& autre = Main.Persos[static_cast<std::size_t>(k)];
    ClsJeuPerso& propre = Main.Persos[static_cast<std::size_t>(chef)];
    const std::int32_t equipe = propre.Equipe;
    struct Cas {
        bool vivant, memeEquipe, fantomes, invocation, vu;
    } cas[] = {
        {true, false, false, false, true},  {false, true, true, false, true}, {false, true, false, false, false},
        {false, false, true, false, false}, {false, true, true, true, false},  // a dead summoned creature never shows
    };
    for (const auto& c : cas) {
        autre.Vie = c.vivant ? std::max(autre.Definir_MaxVie(), 1.0) : 0;
        autre.Equipe = c.memeEquipe ? equipe : equipe + 1;
        autre.Invocateur = c.invocation ? chef : -1;
        Jeu.AfficherFantomesPNJ = c.fantomes;
        EXPECT_EQ(montre(k), c.vu) << c.vivant << c.memeEquipe << c.fantomes << c.invocation;
    }
    // The player's own character shows even dead, whatever the setting.
    propre.Vie = 0;
    Jeu.AfficherFantomesPNJ = false;
    EXPECT_TRUE(montre(chef));
}
