// The game procedure of the engine window, without the window: the start
// and the end of a game, the passes of the main loop with its simulation
// tick and its frame, the views of one or two local players and their
// input, the world layers and overlays of a frame, unit selection and the
// end-of-game checks. Everything here is headless: the window layer hands
// it a clock, the devices, a way to wait for events and a screen to show
// the back buffer on, and tests hand it scripted ones.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devices/ClsPerMusique.h"
#include "display/ClsAffBatiment.h"
#include "display/ClsAffChargement.h"
#include "display/ClsAffDecors.h"
#include "display/ClsAffEffet.h"
#include "display/ClsAffPerso.h"
#include "display/ClsAffRessources.h"
#include "display/ClsAffSouris.h"
#include "display/ClsAffSprite.h"
#include "display/ClsAffTerrain.h"
#include "display/ClsAffTresors.h"
#include "display/Vue.h"
#include "engine/InterfaceMoteur.h"
#include "engine/PeripheriquesMoteur.h"
#include "engine/ZoomBlocs.h"
#include "interface/ClsIntMessage.h"
#include "platform/Surface.h"
#include "simulation/ChoixPartie.h"

class ClsJeu;
class Graphique;
class PartieReseau;
class Horloge;
class ModMain;
class PressePapiers;
class SortieEcran;

// How the loop waits between two passes: for at most Secondes, returning
// early when a window event arrives, after letting pending events run.
class AttenteEvenements {
public:
    virtual ~AttenteEvenements() = default;
    virtual void Attendre(double Secondes) = 0;
    // Lets pending events run once, without waiting.
    virtual void Traiter() = 0;
};

// The per-player state of the engine window.
struct JoueurLocal {
    std::int32_t VueX = 0, VueY = 0;
    double SourisX = 0, SourisY = 0, SourisZ = 0;
    double DebutSelectionX = 0, DebutSelectionY = 0;
    // The buttons as this pass acts on them (what the last frame's hit
    // test has seen, see BoutonsPasse).
    bool CliqueGauche = false, CliqueDroit = false;
    bool SelectionEnCours = false, DeselectionEnCours = false;
    bool RelacheGauche = false, RelacheDroit = false;
    bool CurseurLibre = false;
    bool InterfaceUtilisee = false;
    bool SurInterface = false;
    bool SelectionEtendue = false;
    bool SelectionVisible = false;
    std::int16_t ModeCurseur = 0;
    std::int32_t CibleCurseur = 0;
    std::vector<std::int32_t> Selection;
    std::int32_t CodeAction = 0;
    std::int16_t BoutonConstruction = 0;
    // Button edges read from the devices wait in BoutonsTrame until a
    // frame's hit test has seen them, then in BoutonsPasse until a pass
    // acts on them: the hit test says whether the cursor is over the
    // interface and what a click there means, and only then can the pass
    // tell a click on a button from a click on the map. No edge is lost
    // to a pass that draws no frame.
    EtatBoutons BoutonsTrame, BoutonsPasse;
    bool Victoire = false;
    bool Defaite = false;
    // The victory picture (rows 0-199) over the defeat one (200-399).
    ClsAffSprite SpritesFin;
    std::unique_ptr<InterfaceMoteur> Interface = std::make_unique<InterfaceMoteur>();
};

class ClsMoteur {
public:
    ClsMoteur(ModMain& Main, ClsJeu& Jeu, Horloge& Horloge, PeripheriquesMoteur& Peripheriques);
    ~ClsMoteur();
    ClsMoteur(const ClsMoteur&) = delete;
    ClsMoteur& operator=(const ClsMoteur&) = delete;

    ModMain& Main;
    ClsJeu& Jeu;

    // ---- Plugged in by the window layer (all optional) ----
    SortieEcran* Sortie = nullptr;
    AttenteEvenements* Attente = nullptr;
    // The clipboard: each tile of a capture goes there before its file is
    // written, and the screen of each save (its preview).
    PressePapiers* PressePapiersJeu = nullptr;
    // The key dispatcher, once per pass for each local player (its own
    // bindings, its own character); without one, Escape (code 1) ends the
    // game.
    std::function<void(std::int16_t Joueur, std::int16_t Touche, bool Ctrl, bool Shift, bool Alt, bool& FinPartie)>
        Presser_Touche;
    std::function<void(std::int32_t Situation, bool Garder)> Jouer_Musique;
    std::function<void(std::int16_t Son)> Lire_Son;
    bool SonActif = false;
    // Saving the world on leaving (name, empty: made from the date).
    bool SavMondeEnQuittant = false;
    std::string SavMondeEnQuittantNom;
    std::function<void(const std::string& Nom)> Sauvegarder_Monde;
    // Writes the statistics page when so configured.
    std::function<void()> Creer_Document_Stastistiques;
    // Makes the interface of local player Joueur of Nombre; without it each
    // player gets the plain one.
    std::function<std::unique_ptr<InterfaceMoteur>(std::int16_t Joueur, std::int16_t Nombre)> CreerInterface;

    // Tells the player a failure (a file that could not be written) when it
    // happens: in player 0's feed while the game runs, else with the
    // messages shown once the game is over.
    void Signaler(const std::string& Message);
    // Tells a local player (the first unless said) a line in its feed: at
    // once while the game runs, as it opens while it loads (what its start
    // met); nothing once it is over.
    void Dire_Dans_Le_Fil(const std::string& Message, std::size_t Joueur = 0);

    // ---- Start and end of a game ----
    // Sets up one game: players, views, the world from the setup choices,
    // the characters' looks, every sprite sheet (when dd is given; without
    // it the game runs and draws nothing of the world), the loading screen
    // along the way. False when the game cannot run (the setup set
    // FinPartie); the end steps still have to run.
    bool Demarrer(const ChoixPartie& Choix, Graphique* dd, std::int32_t LargeurEcran, std::int32_t HauteurEcran);
    // The whole game: start, the loop until FinPartie, the end.
    void MoteurJeu(const ChoixPartie& Choix, Graphique* dd, std::int32_t LargeurEcran, std::int32_t HauteurEcran);
    // The end of a game: heroes saved, then their interface options, the
    // world when so configured (only when player 0 neither won nor lost),
    // the statistics.
    void Terminer();

    // Photographs the whole map into Capture000.bmp... in the game folder
    // (world layers of player 0's view, no interface). Returns the number
    // of files written.
    std::int32_t Capture_Ecran();

    // ---- The loop ----
    // Runs passes until FinPartie, waiting between them for the next tick,
    // frame or window event.
    void Boucle();
    // One pass. Returns true when it drew a frame.
    bool Passe();
    // Seconds until the next tick or frame is due from now (0 when due).
    double Delai_Prochaine_Echeance() const;
    void Tour();
    void Trame();
    // Whether a tick is due for the time elapsed since the last tick was
    // due, a frame for the time since the last frame (both tests strict).
    bool Tour_Du(double Ecoule) const;
    bool Trame_Due(double Ecoule) const;
    // Ticks (a network game's turns) keep a fixed schedule: the next is
    // due one interval after the last was due, so that a pass's lateness
    // is made up by the next ticks. A tick later than RattrapageMax starts
    // the count again from now: a long stall (a debugger, a suspended
    // machine) never runs a burst of ticks.
    void Planifier_Tour();
    double Rattrapage_Max() const;
    // An input edge waits for a frame (drawn at once), or a frame has seen
    // one that waits for a pass (run at once).
    bool Entrees_Attendent_Trame() const;
    bool Entrees_Attendent_Passe() const;

    // ---- Views, split screen, input ----
    void Decision_Ecran_Separe();
    // Player i's view on the screen: its left edge and width (half the
    // screen for each player in split view, else the whole screen).
    std::int32_t Decalage_Vue(std::int16_t i) const;
    std::int32_t Largeur_Vue(std::int16_t i) const;
    // The map point under screen point (X, Y) of player i's view, the
    // zoom taken off around the view's centre.
    double Carte_X(std::int16_t i, double X) const;
    double Carte_Y(std::int16_t i, double Y) const;
    // Magnifies what is drawn of the world in the screen columns
    // [Gauche, Gauche + Largeur) by Zoom around their centre.
    void Agrandir_Vue(std::int32_t Gauche, std::int32_t Largeur);
    void Entrees_Joueur(std::int16_t i);
    void Centrer_Vue(std::int32_t X, std::int32_t Y, std::int32_t Largeur, std::int32_t Hauteur, std::int16_t p);
    void Verifier_Fin_Partie(std::int16_t i);
    // Demarrer's phases: the players, their interfaces and the back buffer
    // made anew; the sheets the world draws with; the clocks, the
    // interfaces on their characters, the music and the network's turn.
    void Preparer_Joueurs(const ChoixPartie& Choix, Graphique* dd, std::int32_t Largeur, std::int32_t Hauteur);
    void Charger_Feuilles(Graphique* dd);
    void Ouvrir_Partie(const ChoixPartie& Choix);
    bool Selectionner_Soldats(std::int16_t NoJoueur, bool Ajout = false, bool Suppression = false,
                              bool PleinEcran = false);

    // ---- World layers and overlays of one view ----
    void Afficher_Batiments(std::int16_t p);
    void Afficher_Ressources(std::int16_t p);
    void Afficher_Tresors(std::int16_t p);
    void Afficher_Decors(std::int16_t p);
    void Afficher_Persos(std::int16_t p, std::int16_t p2 = -1);
    void Afficher_Effets(std::int16_t p);
    void Afficher_Marque_Selection(std::int32_t NoPerso, std::int16_t p);
    void Afficher_Selection_Joueur(std::int16_t p);
    // The drag box of player p's selection, in screen pixels.
    void Afficher_Rectangle_Selection(std::int16_t p);
    void Afficher_Progression(std::int32_t NoPerso, std::int16_t p);
    void Afficher_Commentaires(std::int16_t p);
    // The speech lines of view p as Afficher_Commentaires draws them: each
    // inside the view, broken between words when wider than it, none
    // covering another.
    std::vector<LigneTexte> Disposition_Commentaires(std::int16_t p) const;
    void Afficher_Infos_Survol(std::int32_t X, std::int32_t Y, std::int16_t p);
    void Afficher_Emplacement_Construction(std::int32_t X, std::int32_t Y, std::int16_t t, bool Verdict);
    // The placement ghost's box: the house's W x H footprint centred on
    // the middle of the cursor picture (CW x CH) drawn at (X, Y), each
    // corner rounded on its own.
    static Rectangle Rectangle_Emplacement(std::int32_t X, std::int32_t Y, double W, double H, double CW, double CH);
    void Afficher_Separation();
    void Afficher_Ecran();
    void Afficher_Image_Chargement(std::int16_t Pourcentage, std::string_view Texte);
    // The text of the map tooltip for player p; "" when none is drawn.
    std::string Texte_Infos_Survol(std::int16_t p) const;

    // ---- Network game (Main.Session() open at the start) ----
    // The lock-step turn: it takes the place of the timed tick, and the
    // loop keeps drawing while it waits for the other machines.
    std::unique_ptr<PartieReseau> Reseau;
    void Debut_Reseau(const ChoixPartie& Choix);
    void Heros_Sans_Fichier(const ChoixPartie& Choix);
    void Tour_Reseau();
    void Fin_Reseau();
    // What the player reads over the game of the network's state: whom a
    // turn waiting for over a second waits for, and for how long; who
    // paused the game. "" when nothing.
    std::string Avis_Reseau() const;
    void Afficher_Avis_Reseau();
    // Whether the game stands in this machine's own pause: asked here and
    // not yet replayed, or replayed as this player's.
    bool Pause_Locale() const;

    // ---- State of the game being played ----
    std::int16_t NombreJoueursLocaux = 1;
    std::vector<JoueurLocal> Joueurs;
    std::int32_t CompteurTours = 0;
    // Frames drawn and presented, and frames due: a due frame that would
    // show the last one again (a paused game, a game waiting for the other
    // machines) is not drawn.
    std::int32_t CompteurTrames = 0;
    std::int32_t TramesDues = 0;
    // Clock readings in seconds. Double, not single precision: a game
    // left running for a day would lose its tick timing in a float.
    double TempsDernierTour = 0, TempsActuel = 0, TempsEcoule = 0;
    double TempsDerniereTrame = 0;
    double DernierComptageFPS = 0;
    std::int32_t TramesComptees = 0, FPSMesure = 0;
    bool EcranSepare = false;
    // The zoom keys' factor: 1 is the world at its size; the world is drawn
    // magnified around each view's centre, the interface at its size.
    double Zoom = 1.0;
    // The start went through to the end (the players' interface options
    // are loaded): only then does the end of the game save anything.
    bool PartieLancee = false;
    // A loaded world's local players whose hero file is gone (deleted
    // since the world was saved): their files are written again at the
    // end of the game.
    std::vector<std::int32_t> HerosSansFichier;
    std::int16_t ToucheEnfoncee = 0;
    // The last key pressed, kept for the next frame's hit test (a hovered
    // item slot takes it as its shortcut) whether or not this pass draws.
    std::int16_t ToucheTrame = 0;
    bool CtrlEnfonce = false, ShiftEnfonce = false, AltEnfonce = false;

    std::int32_t LargeurEcran = 800, HauteurEcran = 600;
    // The view being drawn (LargeurVue, HauteurVue, DecalageVueX).
    Vue VueCourante;
    Surface SurfBack;
    // The zoom's source pixels and column map, kept from frame to frame so
    // that a zoomed frame allocates nothing.
    std::vector<std::uint16_t> SourceZoom;
    std::vector<std::int32_t> ColonnesZoom;
    // For eight pixels of the view at a time: the first source pixel and
    // the byte shuffle that spreads the next eight over them.
    std::vector<std::int32_t> DebutsZoom;
    std::vector<std::uint8_t> MasquesZoom;
    // Whether this processor shuffles bytes for the zoom (checked once); a
    // test turns it off to see the pixel-pair path give the same picture.
    bool ZoomParBlocs = ZoomBlocs_Disponibles();

    // ---- Sprite sets, loaded by Demarrer when it has a Graphique ----
    std::unique_ptr<ClsAffPerso> AffPerso;
    ClsAffTerrain AffTerrain;
    ClsAffBatiment AffChateaux, AffMaisons;
    ClsAffRessources AffRessources;
    ClsAffTresors AffTresors;
    ClsAffDecors AffDecors;
    ClsAffEffet AffEffet;
    std::unique_ptr<ClsAffSouris> AffSouris;
    ClsAffChargement Chargement;
    bool AffichageCharge = false;
    // Loading pictures presented since the engine was made, and the least
    // time between two of one stage.
    std::int32_t ImagesChargementMontrees = 0;
    static constexpr double IntervalleChargement = 0.05;

private:
    // The character player i plays; -1 when it has none. Every procedure
    // that acts for a player is handed the player, or this character.
    std::int32_t Perso_Du_Joueur(std::int16_t i) const;
    // ---- The phases of a player's input in a pass (Entrees_Joueur) ----
    // The hero's file written again when its period has passed.
    void Sauvegarde_Periodique(std::int32_t NoPerso);
    // The player's device moves its cursor; its button edges wait for the
    // next frame's hit test.
    void Lire_Peripheriques(std::int16_t i);
    // The edges the last frame's hit test saw become this pass's buttons.
    static void Boutons_De_La_Passe(JoueurLocal& j);
    // A dead character's selection drops; a held button drags a selection
    // rectangle, whose release selects.
    void Selection_Glissee(std::int16_t i, std::int32_t NoPerso);
    // A click, release, held button or key in this pass.
    bool Evenement_Passe(const JoueurLocal& j) const;
    // The action code of the interface's button under the cursor.
    void Action_Interface(std::int16_t i, std::int32_t NoPerso);
    void Defilement_Molette(std::int16_t i, std::int32_t NoPerso);
    // The keyboard player's cursor (player 0 of two).
    void Curseur_Clavier(std::int16_t i);
    // A click on the map: to the selection, or to the character.
    void Entrees_Ordres_Carte(std::int16_t i, std::int32_t NoPerso);
    // A press arms the cursor; true while it is armed.
    static bool Armer_Curseur(JoueurLocal& j);
    void Abandonner_Selection(JoueurLocal& j, std::int32_t NoPerso);
    void Ordres_Groupe(std::int16_t i, std::int32_t NoPerso, double CarteX, double CarteY);
    void Clic_Droit_Carte(std::int16_t i, std::int32_t NoPerso);
    void Clic_Gauche_Carte(std::int16_t i, std::int32_t NoPerso, double CarteX, double CarteY);
    void Ordre_Construire(std::int16_t i, std::int32_t NoPerso, double CarteX, double CarteY);
    void Couche_Curseur(std::int16_t i, std::int32_t NoPerso);
    // ---- The parts of a frame (Trame) ----
    // The world of each view: terrain, buildings, characters, speech.
    void Couches_Monde();
    // Player i's heads-up layer: its interface and feed, the hit test of
    // its cursor, the cursor, the map tooltip, the frame rate, the end
    // picture.
    void Tete_Haute_Joueur(std::int16_t i);
    void Terrain_Vue(std::int16_t p, std::int32_t Gauche, std::int32_t Largeur);
    void Couches_Vue(std::int16_t p, bool Separation);
    void Jouer(std::int32_t Situation, bool Garder);
    // The screen, view and devices of local player i (1 is the second
    // player of a shared screen).
    JoueurLocal& Joueur(std::int16_t i) { return Joueurs[static_cast<std::size_t>(i)]; }
    bool PersoValide(std::int32_t i) const;

    Horloge& Horloge_;
    PeripheriquesMoteur& Peripheriques_;
    Graphique* dd_ = nullptr;
    // A pause (or its end) asked by this machine, waiting for the replay
    // of the turn it acts in; meanwhile the player sees what it asked.
    std::optional<bool> pauseEnvoyee_;
    std::int32_t tourPauseEnvoyee_ = 0;
    // The pause's menu to the player who paused only.
    void Offrir_Menu_Pause();


    // What a frame shows depends on besides the clock: the world's last
    // tick or turn, the devices, the views and each player's interface
    // state. A due frame is drawn when it differs from what it was after
    // the last frame drawn, or when a deadline of the clock has passed.
    struct EtatJoueurTrame {
        std::int32_t VueX = 0, VueY = 0, SourisX = 0, SourisY = 0, DebutSelectionX = 0, DebutSelectionY = 0;
        double SourisZ = 0;
        bool SelectionEnCours = false, DeselectionEnCours = false, SelectionVisible = false, SurInterface = false;
        bool Maintenu[2] = {false, false};
        std::int16_t ModeCurseur = 0, BoutonConstruction = 0;
        std::int32_t CibleCurseur = 0, CodeAction = 0;
        std::vector<std::int32_t> Selection;
        std::uint64_t Messages = 0;
        std::pair<std::int32_t, std::int32_t> BoutonsConstruire{0, 0};
        bool operator==(const EtatJoueurTrame&) const = default;
    };
    struct EtatTrame {
        std::int32_t CompteurTours = 0;
        double Zoom = 1;
        std::string AvisReseau;
        bool Pause = false, EcranSepare = false, Ctrl = false, Shift = false, Alt = false;
        // The characters the players play (a key may switch them).
        std::vector<std::int32_t> PersosJoueurs;
        std::vector<EtatJoueurTrame> Joueurs;
        bool operator==(const EtatTrame&) const = default;
    };
    EtatTrame Etat_Trame() const;
    // The clock reading after which the frame changes by itself: a line of
    // a feed or a speech line leaving, the frame-rate meter, and at the
    // latest a second after the last frame drawn.
    double Prochain_Changement_Trame() const;
    bool Trame_A_Dessiner() const;
    // Moves the frame's time stamp on to the frame now due.
    void Suivante_Trame_Au_Rythme();
    // Draws the due frame when it would change, and notes what it shows.
    // True when it was drawn.
    bool Trame_Si_Changee();
    std::optional<EtatTrame> EtatDessine_;
    double InstantDessine_ = 0;
    // What the last loading picture presented showed, and when.
    struct EcranChargement {
        std::int16_t Pourcentage = 0;
        std::string Texte;
        std::int32_t SourisX = 0, SourisY = 0;
        bool operator==(const EcranChargement&) const = default;
    };
    std::optional<EcranChargement> ChargementMontre_;
    double InstantChargementMontre_ = 0;
    // Heroes whose periodic save failed in this game: told once.
    std::set<std::string> herosNonEcrits_;
    // What the game's start met, for the feed once the game opens.
    std::vector<std::pair<std::size_t, std::string>> avantOuverture_;
};
