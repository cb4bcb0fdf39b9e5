// Worlds for the tests of the world save: built headless from the setup's
// choices, compared by state hash and by save text, and carried through a
// save and a load to be played on beside the world they were saved from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DossierJeu.h"
#include "platform/Texte.h"
#include "saves/FichierMonde.h"
#include "saves/PartieFichiers.h"
#include "simulation/HachageEtat.h"
#include "simulation/PlacementHeros.h"
#include "tests/Outils.h"

struct Jeu {
    DossierJeu dossier{DonneesSource()};
    PartieFichiers Main{dossier};
    Jeu() { Main.Charger_Parametres(); }
};

inline ChoixPartie Choix(const char* mode) {
    ChoixPartie c;
    c.Mode = mode;
    c.LargeurCarte = c.HauteurCarte = 40;
    c.NombreRessources = 20;
    c.Fiefs.push_back({0, 0, 6});
    c.Fiefs.push_back({1, 2, 4});
    c.Armees[0].Soldats = 6;
    c.Armees[1].Soldats = 5;
    c.Reseau = true;
    return c;
}

inline ChoixPartie Carte(std::int32_t largeur, std::int32_t hauteur, std::vector<ChoixPartie::Fief> fiefs) {
    ChoixPartie c = Choix(ChoixPartie::NouveauMonde);
    c.LargeurCarte = largeur;
    c.HauteurCarte = hauteur;
    c.Fiefs = std::move(fiefs);
    return c;
}

// A world built from its choices, the engine's start-of-game steps done,
// then played for some ticks with the given table setting.
inline void Batir(Jeu& j, const ChoixPartie& c, int ticks, bool table = false) {
    j.Main.IA2.Charger_IAs();
    j.Main.Creer_Partie(c);
    ASSERT_FALSE(j.Main.FinPartie);
    if (!table) {
        j.Main.Aleatoire.TableActive = false;
        j.Main.Aleatoire.Generateur().Semer(31);
    }
    Resoudre_Scripts_IA(j.Main);
    j.Main.IA.Initialiser_IA();
    for (std::size_t i = 0; i < j.Main.Persos.size() && i < j.Main.Maisons.size(); ++i)
        j.Main.Persos[i].Calculer_Apparence(j.Main.Maisons[i], j.Main.Parametres);
    for (int t = 0; t < ticks; ++t) j.Main.Tour_Simulation();
}

// "" when the two texts are equal, else the first line that differs.
inline std::string Difference(const std::string& a, const std::string& b) {
    const auto la = DecouperLignes(a), lb = DecouperLignes(b);
    for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const std::string x = i < la.size() ? la[i] : "<fin>", y = i < lb.size() ? lb[i] : "<fin>";
        if (x != y) {
            std::string avant;
            for (std::size_t k = i >= 12 ? i - 12 : 0; k < i; ++k) avant += "[" + la[k] + "]";
            return "ligne " + std::to_string(i + 1) + " : « " + x + " » / « " + y + " » après " + avant;
        }
    }
    return a == b ? "" : "fins de ligne";
}

// What the save does not hold is handed over by hand: the random sources,
// the AI's tables and the first player's verdict (which a game loaded by
// the setup makes afresh) and whether the game is played with other
// machines; and the scripts are looked up, as the engine does at every
// start.
inline void Reprendre_Hors_Monde(Partie& A, Partie& B) {
    B.Aleatoire = A.Aleatoire;
    B.GenerateurPlateforme = A.GenerateurPlateforme;
    B.GenerateurPoste = A.GenerateurPoste;
    Resoudre_Scripts_IA(A);
    Resoudre_Scripts_IA(B);
    ModIA &a = A.IA, &b = B.IA;
    b.Redimensionner_Tableaux_IA(static_cast<std::int32_t>(B.Persos.size()));
    b.DistanceRecherche = a.DistanceRecherche;
    b.RayonTresor = a.RayonTresor;
    b.RayonPerso = a.RayonPerso;
    b.RayonMaison = a.RayonMaison;
    b.RayonChateau = a.RayonChateau;
    b.CurseurMaison = a.CurseurMaison;
    b.CurseurPerso = a.CurseurPerso;
    b.CurseurMaisonEnnemie = a.CurseurMaisonEnnemie;
    b.CurseurChateau = a.CurseurChateau;
    b.TypeMaisonVoulue = a.TypeMaisonVoulue;
    b.RessourceVoulue = a.RessourceVoulue;
    b.ObjetVoulu = a.ObjetVoulu;
    b.QuantiteVoulue = a.QuantiteVoulue;
    b.CourseFaite = a.CourseFaite;
    // The waits after a site or a resource found wanting, counted down
    // over some ticks.
    b.RessourcesEcartees = a.RessourcesEcartees;
    b.DernierPerso = a.DernierPerso;
    b.PersosParTour = a.PersosParTour;
    b.NombreParRecherche = a.NombreParRecherche;
    b.CurseurIA = a.CurseurIA;
    b.IndiceTrouve = a.IndiceTrouve;
    b.RayonEmplacement = a.RayonEmplacement;
    b.EmplacementAleatoire = a.EmplacementAleatoire;
    b.NiveauMaxBatiment = a.NiveauMaxBatiment;
    // Whether the game is played with other machines, and the first
    // player's verdict, which the start of a game gives anew.
    B.EnReseau = A.EnReseau;
    b.VictoirePremierJoueur = a.VictoirePremierJoueur;
    b.DefaitePremierJoueur = a.DefaitePremierJoueur;
}

// "" when the two states hash alike, else the first field that differs.
inline std::string Ecart(const Partie& A, const Partie& B) {
    if (Hacher_Etat(A) == Hacher_Etat(B)) return "";
    const auto a = Relever_Etat(A), b = Relever_Etat(B);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "<fin>", y = i < b.size() ? b[i] : "<fin>";
        if (x != y) return x + " / " + y;
    }
    return "empreintes différentes pour les mêmes valeurs";
}

// "" when the visual effects the ticks animate (one per character, one per
// house) are alike in A and B, else the first that differs.
inline std::string Ecart_Effets(const Partie& A, const Partie& B) {
    auto liste = [](const char* nom, const std::vector<ClsJeuEffet>& a, const std::vector<ClsJeuEffet>& b,
                    std::size_t n) -> std::string {
        for (std::size_t k = 0; k < n; ++k) {
            const ClsJeuEffet x = k < a.size() ? a[k] : ClsJeuEffet{}, y = k < b.size() ? b[k] : ClsJeuEffet{};
            if (x.Actif != y.Actif ||
                (x.Actif && (x.TypeEffet != y.TypeEffet || x.Etape != y.Etape || x.DureeEtape != y.DureeEtape ||
                             x.NombreEtapes != y.NombreEtapes || x.X != y.X || x.Y != y.Y)))
                return std::string(nom) + "[" + std::to_string(k) + "]";
        }
        return "";
    };
    const std::string p = liste("EffetsPersos", A.EffetsPersos, B.EffetsPersos, A.Persos.size());
    return p.empty() ? liste("EffetsMaisons", A.EffetsMaisons, B.EffetsMaisons, A.Maisons.size()) : p;
}

// The world A saved and read into a new world: it hashes as A, shows the
// same effects and saves to the same text, and the two play 1,000 more
// ticks to the same state.
inline void Verifier_Relu_A_L_Identique(Partie& A) {
    const std::string texte = Ecrire_Texte_Monde(A);
    Jeu b;
    PartieFichiers& B = b.Main;
    B.IA2.Charger_IAs();
    Lire_Texte_Monde(B, texte, "essai.sav");
    Reprendre_Hors_Monde(A, B);
    EXPECT_EQ(Ecart(A, B), "");
    EXPECT_EQ(Ecart_Effets(A, B), "");
    EXPECT_EQ(Difference(Ecrire_Texte_Monde(B), texte), "");
    for (int t = 0; t < 1000; ++t) {
        A.Tour_Simulation();
        B.Tour_Simulation();
    }
    EXPECT_EQ(Ecart(A, B), "");
    EXPECT_EQ(Ecart_Effets(A, B), "");
    EXPECT_EQ(Difference(Ecrire_Texte_Monde(A), Ecrire_Texte_Monde(B)), "");
}
