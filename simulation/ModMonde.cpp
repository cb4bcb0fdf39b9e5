// The per-tick world step.
#include "simulation/ModMonde.h"

#include "platform/ElementBorne.h"
#include "simulation/ModCapacites.h"
#include "simulation/Partie.h"

namespace ModMonde {

void Deplacer_Persos(Partie& Main) {
    for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
        ClsJeuPerso& P = Main.Persos[i];
        // Upkeep. A character whose team names no fief keeps its upkeep
        // with a fief of nobody (its resurrection clock runs at full pace).
        if (ClsJeuFief* fief = Element(Main.Fiefs, P.Equipe)) {
            P.Recuperation(*fief);
        } else {
            ClsJeuFief aucun;
            P.Recuperation(aucun);
        }

        // The state machine, on the objects its indices name.
        std::int16_t code = -1;
        P.Deplacement(Element(Main.Ressources, P.CibleRessource), Element(Main.Persos, P.CiblePerso),
                      Element(Main.Maisons, P.CibleMaison), Element(Main.Chateaux, P.CibleChateau),
                      Element(Main.Fiefs, P.Equipe), code, Main.Commentaires, Main.Parametres);

        // A line from the work: the characters this machine's players play
        // always say it (each of two players sharing the screen hears its
        // own), the others one time in a hundred. The draw is made either
        // way, so that which characters are played here never moves the
        // game's random source.
        if (code >= 0) {
            const float r = Main.Aleatoire.Nombre_Aleatoire();
            if (r > 0.99f || Main.Perso_Joue_Ici(static_cast<std::int32_t>(i)))
                P.Definir_Commentaires(Main.Commentaires.Message(code, P));
        }
    }
}

void Animer_Maisons(Partie& Main) {
    const ClsJeuParam& P = Main.Parametres;
    for (ClsJeuBatiment& maison : Main.Maisons) maison.Actualiser_NumeroAnimation(P);
}

void Animer_Decors(Partie& Main) {
    for (ClsJeuDecors& decor : Main.Decors) decor.ChangerEtapeAnimation();
}

void Animer_Effets(Partie& Main) {
    // The effect arrays mirror Maisons and Persos: their bounds come from
    // those, within what the effect arrays hold.
    // Most effects are idle: the test is made here, without a call.
    for (std::size_t k = 0; k < Main.Maisons.size() && k < Main.EffetsMaisons.size(); ++k)
        if (Main.EffetsMaisons[k].Actif) Main.EffetsMaisons[k].Etape_Suivante();
    for (std::size_t k = 0; k < Main.Persos.size() && k < Main.EffetsPersos.size(); ++k)
        if (Main.EffetsPersos[k].Actif) Main.EffetsPersos[k].Etape_Suivante();
}

void Pas_Monde(Partie& Main) {
    Deplacer_Persos(Main);
    ModCapacites::Capacites_Speciales(Main);
    Animer_Maisons(Main);
    Animer_Decors(Main);
    Animer_Effets(Main);
}

}  // namespace ModMonde
