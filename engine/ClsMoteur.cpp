// Start and end of a game: everything the game procedure does before its
// main loop and after it.
#include "engine/ClsMoteur.h"

#include <cmath>
#include <exception>

#include "devices/ClsPerSouris.h"
#include "engine/ClsJeu.h"
#include "engine/Horloge.h"
#include "engine/ModMain.h"
#include "network/PartieReseau.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Graphique.h"
#include "platform/Nombres.h"
#include "platform/SortieEcran.h"
#include "simulation/ModCommandes.h"
#include "simulation/PlacementHeros.h"

ClsMoteur::ClsMoteur(ModMain& Main, ClsJeu& Jeu, Horloge& Horloge, PeripheriquesMoteur& Peripheriques)
    : Main(Main), Jeu(Jeu), Horloge_(Horloge), Peripheriques_(Peripheriques) {
    Joueurs.resize(1);
    // The statistics page of the game's own documents; a page that cannot
    // be written is told to the player with the game's other messages,
    // unless the page is shown at the game's end, which tells it then.
    Creer_Document_Stastistiques = [this] {
        std::string erreur = this->Main.Documents.Creer_Document_Stastistiques();
        if (!erreur.empty() && !this->Main.Documents.Definir_AfficherStastistiquesEnQuittant())
            this->Main.MessagesPartie.push_back(std::move(erreur));
    };
}

ClsMoteur::~ClsMoteur() { Main.Ordre_Refuse = nullptr; }

void ClsMoteur::Signaler(const std::string& Message) {
    // The feed breaks a long message between words at the end of its
    // player's part of the screen, and its own line breaks.
    if (PartieLancee && !Main.FinPartie && !Joueurs.empty() && Joueurs[0].Interface) {
        Joueurs[0].Interface->Ajouter_Message(Message);
        return;
    }
    Main.MessagesPartie.push_back(Message);
}

void ClsMoteur::Dire_Dans_Le_Fil(const std::string& Message, std::size_t Joueur) {
    if (!PartieLancee) avantOuverture_.emplace_back(Joueur, Message);
    else if (!Main.FinPartie && Joueur < Joueurs.size() && Joueurs[Joueur].Interface)
        Joueurs[Joueur].Interface->Ajouter_Message(Message);
}

bool ClsMoteur::PersoValide(std::int32_t i) const { return i >= 0 && static_cast<std::size_t>(i) < Main.Persos.size(); }

void ClsMoteur::Jouer(std::int32_t Situation, bool Garder) {
    if (Jouer_Musique) Jouer_Musique(Situation, Garder);
}

bool ClsMoteur::Demarrer(const ChoixPartie& Choix, Graphique* dd, std::int32_t Largeur, std::int32_t Hauteur) {
    Preparer_Joueurs(Choix, dd, Largeur, Hauteur);
    // The loading screen, shown before the world is made.
    Afficher_Image_Chargement(0, "");
    Afficher_Image_Chargement(15, "");
    if (Attente) Attente->Traiter();
    // The world.
    Main.Creer_Partie(Choix, [this](int pourcent, const std::string& texte) {
        Afficher_Image_Chargement(static_cast<std::int16_t>(std::clamp(pourcent, 0, 100)), texte);
    });
    if (Main.FinPartie) return false;
    // Character sheets.
    Afficher_Image_Chargement(60, "");
    if (dd != nullptr) {
        if (!AffPerso) AffPerso = std::make_unique<ClsAffPerso>();
        AffPerso->Charger(*dd, Main.Parametres, Main.Apparences);
    }
    // The setup's last steps: looks, scripts, equipment, the AI's start.
    Main.Debut_Partie();
    Charger_Feuilles(dd);
    // The loading screen shows the end of loading.
    Afficher_Image_Chargement(95, "");
    Afficher_Image_Chargement(100, "");
    Ouvrir_Partie(Choix);
    PartieLancee = true;
    return !Main.FinPartie;
}

void ClsMoteur::Preparer_Joueurs(const ChoixPartie& Choix, Graphique* dd, std::int32_t Largeur, std::int32_t Hauteur) {
    dd_ = dd;
    PartieLancee = false;
    HerosSansFichier.clear();
    herosNonEcrits_.clear();
    // A new game is neither over nor paused.
    Main.FinPartie = false;
    Jeu.Pause = false;
    TempsEcoule = Horloge_.Maintenant();
    // The setup's two-player choice (the box checked and enabled).
    NombreJoueursLocaux = Choix.NombreJoueursLocaux == 2 ? 2 : 1;
    // Every per-player array starts empty for the new game.
    Joueurs.clear();
    Joueurs.resize(static_cast<std::size_t>(NombreJoueursLocaux));
    Main.NoPersoParJoueur.resize(static_cast<std::size_t>(NombreJoueursLocaux));
    for (std::int16_t i = 0; i < NombreJoueursLocaux; ++i) Main.NoPersoParJoueur[static_cast<std::size_t>(i)] = i;
    EcranSepare = false;
    Zoom = 1.0;
    ToucheTrame = 0;
    CompteurTours = 0;
    CompteurTrames = TramesDues = 0;
    EtatDessine_.reset();
    // The back buffer is the screen's size.
    LargeurEcran = std::max(1, Largeur);
    HauteurEcran = std::max(1, Hauteur);
    VueCourante = Vue{LargeurEcran, HauteurEcran, 0, 0};
    SurfBack = Surface(LargeurEcran, HauteurEcran);
    if (dd != nullptr) SurfBack.DefinirGlyphes(dd->Glyphes());
    // One interface per player.
    for (std::int16_t i = 0; i < NombreJoueursLocaux; ++i)
        if (CreerInterface) {
            auto interface = CreerInterface(i, NombreJoueursLocaux);
            if (interface) Joueur(i).Interface = std::move(interface);
        }
    // A refused order is told to the player of this machine who gave it,
    // in that player's own feed; the other machines' players see nothing.
    Main.Ordre_Refuse = [this](std::int32_t NoPerso, ModCommandes::Refus Raison) {
        for (std::size_t j = 0; j < Joueurs.size() && j < Main.NoPersoParJoueur.size(); ++j)
            if (Main.NoPersoParJoueur[j] == NoPerso && Joueurs[j].Interface)
                Joueurs[j].Interface->Ajouter_Message(ModCommandes::Texte_Refus(Raison));
    };
    // Cursors in the middle of the screen, or of each player's half.
    for (std::int16_t i = 0; i < NombreJoueursLocaux; ++i) {
        const double largeur = NombreJoueursLocaux == 1 ? LargeurEcran : Arrondi(LargeurEcran * (i == 0 ? 0.5 : 1.5));
        float x = 0, y = 0;
        ClsPerSouris::Centrer_curseur(x, y, static_cast<std::int16_t>(largeur),
                                      static_cast<std::int16_t>(HauteurEcran));
        Joueur(i).SourisX = x;
        Joueur(i).SourisY = y;
        Joueur(i).DebutSelectionX = Joueur(i).SourisX;
        Joueur(i).DebutSelectionY = Joueur(i).SourisY;
    }
    // The cursor sheet.
    if (dd != nullptr) {
        if (!AffSouris) AffSouris = std::make_unique<ClsAffSouris>(dd->Dossier());
        AffSouris->Charger(*dd);
    }
}

void ClsMoteur::Charger_Feuilles(Graphique* dd) {
    const ClsJeuParam& P = Main.Parametres;
    // Terrain and the other sheets.
    Afficher_Image_Chargement(75, "");
    AffTerrain.LargeurCase = Main.Monde.LargeurCase;
    AffTerrain.HauteurCase = Main.Monde.HauteurCase;
    if (dd != nullptr) {
        AffTerrain.Charger(*dd, "Plaine");
        AffTerrain.Liberer_Blocs();
        if (Main.Monde.TerrainOptimise)
            AffTerrain.Modeliser_Carte(Main.Monde, [this](int pourcent, const std::string& texte) {
                Afficher_Image_Chargement(static_cast<std::int16_t>(std::clamp(pourcent, 0, 100)), texte);
            });
        AffChateaux.Charger(0, *dd, P);
        Afficher_Image_Chargement(85, "");
        AffMaisons.Charger(1, *dd, P);
        AffRessources.Charger(*dd);
        AffEffet.Charger(*dd, P);
        AffTresors.Charger(*dd);
        AffDecors.Charger(*dd, P);
        // The end pictures; a missing one only shows nothing.
        for (auto& joueur : Joueurs) {
            if (auto image = dd->Essayer("\\Images\\Fenetres\\Victoire-Defaite.bmp"))
                joueur.SpritesFin.Charger(std::move(*image));
        }
        AffichageCharge = true;
    }
}

void ClsMoteur::Ouvrir_Partie(const ChoixPartie& Choix) {
    // Ticks, frames and the frame counter start from now.
    TempsDernierTour = TempsActuel = TempsDerniereTrame = Horloge_.Maintenant();
    DernierComptageFPS = TempsActuel;
    TramesComptees = FPSMesure = 0;
    Main.Horloge = TempsActuel;
    // Each player's interface opens on its character.
    for (std::size_t i = 0; i < Joueurs.size(); ++i) {
        JoueurLocal& joueur = Joueurs[i];
        if (PersoValide(Main.NoPersoParJoueur[i]))
            joueur.Interface->Debut_Partie(Main.Persos[static_cast<std::size_t>(Main.NoPersoParJoueur[i])]);
        joueur.Interface->Actionner_Boutons_Infos(0);
        joueur.InterfaceUtilisee = true;
    }
    // Opening music, the players' verdicts and the statistics.
    Jouer(MusiqueDebut, false);
    for (auto& joueur : Joueurs) joueur.Victoire = joueur.Defaite = false;
    // Every player of a network game has its character on the page.
    if (!Main.FinPartie) Main.Statistiques.Init(Main.Parametres, Choix.Reseau ? Choix.NombreJoueursReseau : 0);
    Heros_Sans_Fichier(Choix);
    Debut_Reseau(Choix);
    // In a network game each place of the session drives the character of
    // its index, seldom the hero the player ticked: it reads which.
    if (Reseau && Perso_Du_Joueur(0) >= 0 && !Joueurs.empty() && Joueurs[0].Interface) {
        const ClsJeuPerso& joue = Main.Persos[static_cast<std::size_t>(Perso_Du_Joueur(0))];
        // Its team is its side, as the setup window numbers teams (a
        // villager's fief may be of another).
        Joueurs[0].Interface->Ajouter_Message("Vous jouez « " + joue.Nom + " » (équipe " + std::to_string(joue.Camp) +
                                              ")");
    }
    // Then what the start met.
    for (const auto& [j, m] : avantOuverture_)
        if (j < Joueurs.size() && Joueurs[j].Interface) Joueurs[j].Interface->Ajouter_Message(m);
    avantOuverture_.clear();
}

void ClsMoteur::Heros_Sans_Fichier(const ChoixPartie& Choix) {
    if (Choix.Mode != ChoixPartie::ChargerMonde || Choix.Reseau) return;
    for (std::size_t j = 0; j < Joueurs.size() && j < Main.NoPersoParJoueur.size(); ++j) {
        const std::int32_t k = Main.NoPersoParJoueur[j];
        if (!PersoValide(k)) continue;
        const ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(k)];
        // The saved world's own player, played on without its file: its
        // progress would be written nowhere.
        if (!p.Joueur || p.PersoFichier > 0 || !Main.SavPerso.Fichier_Manquant(p.Nom)) continue;
        HerosSansFichier.push_back(k);
        if (Joueurs[j].Interface)
            Joueurs[j].Interface->Ajouter_Message("Le fichier de « " + p.Nom +
                                                  " » n'existe plus : il sera écrit de nouveau à la fin de la partie.");
    }
}

void ClsMoteur::MoteurJeu(const ChoixPartie& Choix, Graphique* dd, std::int32_t Largeur, std::int32_t Hauteur) {
    if (Demarrer(Choix, dd, Largeur, Hauteur)) {
        try {
            Boucle();
        } catch (const std::exception& e) {
            // A game that cannot go on still ends as a game ends: its heroes,
            // statistics and world are written, and the player is told why
            // it stopped.
            Main.FinPartie = true;
            Main.MessagesPartie.push_back(e.what());
        }
    }
    Terminer();
}

void ClsMoteur::Terminer() {
    Fin_Reseau();
    // The loading pictures are no longer needed.
    Chargement.Liberer();
    // A game its setup stopped never loaded the heroes' interface options
    // nor started its statistics: saving them now would write defaults
    // over the heroes' own key shortcuts and switches.
    if (!PartieLancee) return;
    {
        // Each hero's file is written once, with its progress and its
        // interface options together: a kill leaves it as it was before
        // the game or as it is now. One that could not be written is told,
        // with its file and why.
        DossierJeu::LotEcriture lot(Main.Dossier);
        for (const ClsJeuPerso& perso : Main.Persos)
            if (perso.PersoFichier > 0) Main.SavPerso.Sauvegarder_Perso(perso);
        // A loaded world's hero whose file went away gets it again.
        for (std::int32_t k : HerosSansFichier)
            if (PersoValide(k)) Main.SavPerso.Sauvegarder_Perso(Main.Persos[static_cast<std::size_t>(k)]);
        // Each player's feed is emptied; a hero's interface options go
        // into its file.
        for (std::size_t i = 0; i < Joueurs.size() && i < Main.NoPersoParJoueur.size(); ++i)
            if (PersoValide(Main.NoPersoParJoueur[i]))
                Joueurs[i].Interface->Fin_Partie(Main.Persos[static_cast<std::size_t>(Main.NoPersoParJoueur[i])]);
        if (!lot.Ecrire())
            for (const auto& echec : lot.Echecs())
                Signaler(ErreurEcriture::Message("le personnage « " + echec.Chemin.stem().string() + " »",
                                                 Main.Dossier.Nom_Affiche(echec.Chemin), echec.Cause));
    }
    // A world whose game player 0 won or lost is not kept.
    const bool fini = !Joueurs.empty() && (Joueurs[0].Victoire || Joueurs[0].Defaite);
    if (SavMondeEnQuittant && !fini && Sauvegarder_Monde) Sauvegarder_Monde(SavMondeEnQuittantNom);
    // The statistics empty the heroes' bags: after their files.
    Main.Statistiques.Fin_Partie();
    if (Creer_Document_Stastistiques) Creer_Document_Stastistiques();
}
