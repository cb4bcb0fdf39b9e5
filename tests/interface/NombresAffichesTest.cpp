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
