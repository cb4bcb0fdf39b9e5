// The players' interfaces as the engine makes them: in a two-player game
// each player's head-up display (its bars and texts, buttons, era label,
// statistics and message feed) lies in its own half of the screen, its
// parts side by side, at every offered resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/ClsPerEcran.h"
#include "engine/InterfaceJoueur.h"
#include "interface/ClsAffBouton.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/ClsJeuParam.h"
#include "tests/engine/MoteurOutils.h"

namespace {

// A named rectangle in screen coordinates, open on the right and bottom, so a zone from 10 to 20
// covers columns 10 through 19; the name labels failure messages.
struct Zone {
    std::string nom;
    std::int32_t gauche, haut, droite, bas;  // right and bottom excluded
    // A zone is empty when its width or height is zero or negative, which is also how an inverted
    // box from Boutons with no buttons shows up.
    bool Vide() const { return droite <= gauche || bas <= haut; }
    // All four comparisons are strict, so two zones that only share an edge do not touch: one
    // ending at droite 100 and one starting at gauche 100 pass.
    bool Touche(const Zone& o) const { return gauche < o.droite && o.gauche < droite && haut < o.bas && o.haut < bas; }
};

// The width of one character and the height of one text line, in screen units, used to turn
// character counts into boxes.
constexpr std::int32_t Colonne = 7, Ligne = 16;

// The box around a row of buttons of one sheet kind.
Zone Boutons(const std::string& nom, const std::vector<ClsIntBouton>& b, std::int32_t l, std::int32_t h) {
    // The extremes start inverted so the first button sets all four sides; with no buttons the box
    // stays inverted and Vide reports it.
    Zone z{nom, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const ClsIntBouton& k : b) {
        z.gauche = std::min(z.gauche, k.PositionX);
        z.haut = std::min(z.haut, k.PositionY);
        // Each button covers l by h from its top-left corner, all buttons of one kind sharing the
        // same size.
        z.droite = std::max(z.droite, k.PositionX + l);
        z.bas = std::max(z.bas, k.PositionY + h);
    }
    return z;
}

// Counts characters through LongueurCaracteres rather than bytes, so accented names are not
// over-sized; an empty list gives 0.
std::int32_t PlusLong(const std::vector<std::string>& textes) {
    std::size_t n = 0;
    for (const std::string& t : textes) n = std::max(n, LongueurCaracteres(t));
    return static_cast<std::int32_t>(n);
}

}  // namespace

TEST(InterfacesDeuxJoueurs, ChaqueInterfaceDansSaMoitieSansChevauchement) {
    MoteurSansEcran m;
    const ClsJeuParam& P = m.Main->Parametres;
    std::vector<std::string> epoques, peuples;
    for (std::int32_t e = 0; e < P.NombreEpoques; ++e) epoques.push_back(P.Epoque_Nom(e));
    for (std::int32_t p = 0; p < P.NombrePeuples; ++p) peuples.push_back(P.Peuples_Nom(p));
    // The button sizes per kind, read from the data folder once and reused for every resolution
    // and player.
    const ClsAffBouton::Tailles tailles = ClsAffBouton::Tailles::Lire(*m.dossier);
    // The most fiefs a world has, each a line of the statistics:
    // "#(8) <people> 99/99 - 100%".
    const std::int32_t fiefs = 8;
    struct Ecran {
        std::int32_t l, h;
    };
    // The screen size is set before the interfaces are built, since each InterfaceJoueur is made
    // from this ecran.
    for (const Ecran e : {Ecran{800, 600}, Ecran{1024, 768}, Ecran{1280, 1024}}) {
        ClsPerEcran ecran(*m.dossier);
        ecran.Width(e.l);
        ecran.Height(e.h);
        for (std::int16_t joueur = 0; joueur < 2; ++joueur) {
            // For 800 and player 0 this is "Ini_Interface800_J1"; the trace puts the file name on
            // every failure inside the loop.
            const std::string fichier = "Ini_Interface" + std::to_string(e.l) + "_J" + std::to_string(joueur + 1);
            SCOPED_TRACE(fichier);
            // Built as player joueur in a game of 2, where the single-player test passes 0 and 1.
            InterfaceJoueur ij(*m.Main, ecran, nullptr, joueur, 2);
            const ClsInterface& I = ij.Interface;
            ClsFicINI ini(*m.dossier);
            ini.NomFichier = fichier;
            ini.Section = "Interface";
            // std::stoi throws on a missing or non-numeric key, which fails the test rather than
            // yielding a zero position.
            auto N = [&](const char* cle) { return std::stoi(ini.Parametre(cle)); };
            // A text box of colonnes characters by lignes lines from its position keys: X 10 with
            // 30 columns ends at 10 + 30 * 7 = 220.
            auto Texte = [&](const std::string& nom, const char* x, const char* y, std::int32_t colonnes,
                             std::int32_t lignes = 1) {
                return Zone{nom, N(x), N(y), N(x) + colonnes * Colonne, N(y) + lignes * Ligne};
            };
            std::vector<Zone> zones;
            const char* barres[4][2] = {{"ViePositionX", "ViePositionY"},
                                        {"EnergiePositionX", "EnergiePositionY"},
                                        {"MagiePositionX", "MagiePositionY"},
                                        {"MoralPositionX", "MoralPositionY"}};
            // A bar spans its offset, its width, its outline thickness and one more unit, one text
            // line high.
            for (auto& b : barres)
                zones.push_back({std::string("barre ") + b[0], N(b[0]), N(b[1]),
                                 N(b[0]) + N("BarresStatutDecalageX") + N("BarresStatutLargeur") +
                                     N("BarresStatutContourEpaisseur") + 1,
                                 N(b[1]) + Ligne});
            // The action line: "Attaquer : <a name> (Vie:100%)".
            zones.push_back(Texte("action", "MessageActionPositionX", "MessageActionPositionY", 30));
            zones.push_back(
                Texte("mode automatique", "MessageModeAutoPositionX", "MessageModeAutoPositionY",
                      static_cast<std::int32_t>(LongueurCaracteres(ini.Parametre("MessageModeAutoMessage")))));
            zones.push_back(Texte("époque", "EpoquePositionX", "EpoquePositionY", PlusLong(epoques)));
            // The box takes two columns more than the message's own length.
            zones.push_back(Texte("images par seconde", "FPSPositionX", "FPSPositionY",
                                  static_cast<std::int32_t>(LongueurCaracteres(ini.Parametre("FPSMessage"))) + 2));
            // The statistics grow upward from their key: with 8 fiefs the top is 7 lines above it,
            // so Y 500 gives top 388 and bottom 516.
            const std::int32_t haut = N("StastistiquesPositionY") - fiefs * Ligne + Ligne;
            // The longest people's name plus 20 columns for the rest of the line.
            zones.push_back({"statistiques", N("StastistiquesPositionX"), haut,
                             N("StastistiquesPositionX") + (PlusLong(peuples) + 20) * Colonne,
                             N("StastistiquesPositionY") + Ligne});
            zones.push_back(Boutons("boutons d'information", I.BoutonsInfos(), tailles[GenreBouton::Infos].Largeur,
                                    tailles[GenreBouton::Infos].Hauteur));
            zones.push_back(Boutons("boutons du menu", I.BoutonsMenu(), tailles[GenreBouton::Menu].Largeur,
                                    tailles[GenreBouton::Menu].Hauteur));
            // The order buttons and, one step right of the last, "Nb:" and
            // the count of summoned creatures.
            Zone ordres = Boutons("boutons d'ordre", I.BoutonsDeplacement(), tailles[GenreBouton::Deplacement].Largeur,
                                  tailles[GenreBouton::Deplacement].Hauteur);
            // back() needs at least one order button; the "Nb:" text is placed from the last one.
            const ClsIntBouton& dernier = I.BoutonsDeplacement().back();
            // The text starts one column interval right of the last button, spans four characters
            // and reaches two lines below that button's top.
            const std::int32_t nb = dernier.PositionX + N("BoutonDeplacementColonneIntervalX");
            ordres.droite = std::max(ordres.droite, nb + 4 * Colonne);
            ordres.bas = std::max(ordres.bas, dernier.PositionY + 2 * Ligne);
            zones.push_back(ordres);
            zones.push_back(Boutons("boutons de construction", I.BoutonsConstruire(),
                                    tailles[GenreBouton::Construire].Largeur,
                                    tailles[GenreBouton::Construire].Hauteur));
            const ClsJeuMessages& f = ij.Messages;
            // The feed's right edge is taken as 8 short of the half's right edge, and its height
            // as the most messages times the step between them.
            zones.push_back({"fil de messages", f.PositionX, f.PositionY, (joueur + 1) * e.l / 2 - 8,
                             f.PositionY + f.NombreMaxMessages() * f.DecalageY});
            // The player's half: at 800, player 0 gets [0, 400) and player 1 gets [400, 800).
            const std::int32_t gauche = joueur * e.l / 2, droite = (joueur + 1) * e.l / 2;
            // Each zone must be non-empty and lie inside its half and the screen height; each pair
            // is compared once, with b always after a.
            for (std::size_t a = 0; a < zones.size(); ++a) {
                const Zone& z = zones[a];
                EXPECT_FALSE(z.Vide()) << z.nom;
                EXPECT_GE(z.gauche, gauche) << z.nom;
                EXPECT_LE(z.droite, droite) << z.nom;
                EXPECT_GE(z.haut, 0) << z.nom;
                EXPECT_LE(z.bas, e.h) << z.nom;
                for (std::size_t b = a + 1; b < zones.size(); ++b)
                    EXPECT_FALSE(z.Touche(zones[b]))
                        << z.nom << " / " << zones[b].nom << " : (" << z.gauche << "," << z.haut << ")-(" << z.droite
                        << "," << z.bas << ") / (" << zones[b].gauche << "," << zones[b].haut << ")-("
                        << zones[b].droite << "," << zones[b].bas << ")";
            }
        }
    }
}

// One player at each offered resolution: the feed's longest lines (a
// removal from the session, a key's notice) wrap before the era's name
// drawn on the screen's top row, never over it.
TEST(InterfaceUnJoueur, LeFilDeMessagesNePassePasSurLEpoque) {
    MoteurSansEcran m;
    const ClsJeuParam& P = m.Main->Parametres;
    std::vector<std::string> epoques;
    for (std::int32_t e = 0; e < P.NombreEpoques; ++e) epoques.push_back(P.Epoque_Nom(e));
    // Long enough to force the feed to wrap it onto several lines.
    const std::string longue =
        "« Bruno » a été retiré de la session : trop de messages invalides (le dernier : tour impossible), et la "
        "partie continue sans lui.";
    for (const std::int32_t l : {800, 1024, 1280}) {
        SCOPED_TRACE(l);
        ClsPerEcran ecran(*m.dossier);
        ecran.Width(l);
        // Height is three quarters of the width: 600, 768 and 960.
        ecran.Height(l * 3 / 4);
        // A single player, so the settings file has no player suffix.
        InterfaceJoueur ij(*m.Main, ecran, nullptr, 0, 1);
        ClsFicINI ini(*m.dossier);
        ini.NomFichier = "Ini_Interface" + std::to_string(l);
        ini.Section = "Interface";
        // The era box is sized by the longest era name, as in the two-player test.
        const Zone epoque{"époque", std::stoi(ini.Parametre("EpoquePositionX")),
                          std::stoi(ini.Parametre("EpoquePositionY")),
                          std::stoi(ini.Parametre("EpoquePositionX")) + PlusLong(epoques) * Colonne,
                          std::stoi(ini.Parametre("EpoquePositionY")) + Ligne};
        // Added twice so the feed lays out two wrapped copies at once.
        ij.Messages.Ajouter_Message(longue);
        ij.Messages.Ajouter_Message(longue);
        // Each laid-out line gets a box from its character count, one line high, at the position
        // the feed chose.
        for (const LigneTexte& t : ij.Messages.Disposition()) {
            const Zone z{t.Texte, t.X, t.Y, t.X + static_cast<std::int32_t>(LongueurCaracteres(t.Texte)) * Colonne,
                         t.Y + Ligne};
            EXPECT_FALSE(z.Touche(epoque)) << t.Texte << " at (" << t.X << "," << t.Y << ")";
            // No wrapped line may run past the screen's right edge.
            EXPECT_LE(z.droite, l) << t.Texte;
        }
    }
}
