// The numbers a player reads in the game's windows and tooltips, where
// they are computed (a price times the purchase coefficient, a maximum
// scaled by a race): written in the general form, fifteen significant
// digits and the French comma, so that 3 x 1.2 reads "3,6" and never the
// binary value's "3,5999999999999996"; a large amount whole, never with an
// exponent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "tests/interface/MondeInterface.h"

namespace {

// One player's screen: the interface's world, its frame and what the frame
// writes.
class Ecran {
public:
    Ecran() { S.Journaliser(&journal); }

    // One frame of the HUD and its open windows.
    void Dessiner() {
        journal.clear();
        M.Interface->Afficher(M.Joueur, M.Pj().CibleMaison, S);
    }
    // The first line drawn in window k that starts with debut.
    std::string Ligne(std::size_t k, const std::string& debut) const {
        const ClsIntFenetre& f = M.Interface->Fenetres()[k];
        for (const Surface::TexteEcrit& t : journal)
            if (t.X >= f.PositionX && t.Texte.rfind(debut, 0) == 0) return t.Texte;
        return "(« " + debut + " » absent)";
    }
    // The cursor held over commerce button c of window k, no button
    // pressed, as the game's loop does each frame: the frame drawn, then
    // the hit test, which draws the tooltip. The tooltip's lines.
    std::string Bulle(std::size_t k, std::size_t c) {
        Dessiner();
        const ClsIntFenetre& f = M.Interface->Fenetres()[k];
        const ClsIntBouton& b = f.BoutonsCommerce[c];
        EntreeInterface e;
        e.X = f.PositionX + b.PositionX + 3;
        e.Y = f.PositionY + b.PositionY + 3;
        journal.clear();
        std::int16_t code = 0, construire = 0, touche = 0;
        M.Interface->Interieur_Boutons(e, code, construire, M.Joueur, M.Pj().Equipe, touche, M.SelectionActive,
                                       M.Selection, S);
        std::string lu;
        for (const Surface::TexteEcrit& t : journal) lu += (lu.empty() ? "" : " | ") + t.Texte;
        return lu.empty() ? "(aucune bulle)" : lu;
    }
    // The player in its castle, the buying window open as at a game's
    // start, the castle selling at the data's coefficient.
    void AuChateau(double Coefficient) {
        M.W.M().Parametres.CoefficientAchat = Coefficient;
        M.Pj().DansChateau = true;
        M.Interface->Actionner_Boutons_Infos(0);
    }
    // The player visiting someone else's farm (it sells berries).
    ClsJeuBatiment& ChezLeFermier() {
        const std::int32_t autre = M.W.Perso(RaceCombat::Humain, 0, 700, 700);
        M.W.Maison(autre, BatimentCombat::Ferme, 700, 700);
        M.Pj().DansMaisonCible = true;
        M.Pj().CibleMaison = autre;
        M.Interface->Actionner_Boutons_Infos(0);
        return M.W.Ma(autre);
    }

    MondeInterface M;
    Surface S{1024, 768};
    std::vector<Surface::TexteEcrit> journal;
};

TEST(NombresAffiches, LesNombresCalculesSontEcritsALaFrancaiseEnQuinzeChiffres) {
    struct Cas {
        const char* ou;
        std::function<std::string(Ecran&)> lu;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        // A ceiling a saved world gave as the binary value of 3 x 1.2.
        {"stock d'une ferme",
         [](Ecran& e) {
             ClsJeuBatiment& ferme = e.ChezLeFermier();
             ferme.Acheve = true;
             ferme.MaxStock = 3.0 * 1.2;
             ferme.Definir_Stock(2.0);
             e.Dessiner();
             return e.Ligne(0, "Baies : ");
         },
         "Baies : 2 / 3,6"},
        // Wood costs 3 in the fixture: 3 x 1.2 is 3.5999999999999996 in
        // binary; each of the row's three buttons tells the unit price.
        {"prix d'achat au château, premier bouton",
         [](Ecran& e) {
             e.AuChateau(1.2);
             return e.Bulle(0, 3 * 1 + 0);
         },
         "Prix : 3,6"},
        {"prix d'achat au château, dernier bouton",
         [](Ecran& e) {
             e.AuChateau(1.2);
             return e.Bulle(0, 3 * 1 + 2);
         },
         "Prix : 3,6"},
        {"prix des baies au château",
         [](Ecran& e) {
             e.AuChateau(1.2);
             return e.Bulle(0, 3 * 0 + 1);
         },
         "Prix : 2,4"},
        {"argent au-delà de 10^15",
         [](Ecran& e) {
             e.M.Pj().Definir_Argent(1e16);
             e.M.Interface->Actionner_Boutons_Infos(1);
             e.Dessiner();
             return e.Ligne(1, "Argent : ");
         },
         "Argent : 10000000000000000"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ou);
        Ecran e;
        EXPECT_EQ(c.lu(e), c.attendu);
    }
}

}  // namespace
