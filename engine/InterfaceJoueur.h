// One local player's in-game interface and message feed, as the engine
// asks for them: the interface of the layout file of the screen's width
// and the player, its feed shifted to the player's half of the screen.
#pragma once

#include <memory>

#include "engine/InterfaceMoteur.h"
#include "interface/ClsInterface.h"
#include "interface/ClsJeuMessages.h"

class ClsPerEcran;
class Graphique;
class ModMain;

// Implements every hook of InterfaceMoteur by forwarding to one ClsInterface and one
// ClsJeuMessages, apart from the few that are defined in the .cpp.
class InterfaceJoueur : public InterfaceMoteur {
public:
    // Reads the layout file and loads the pictures (none when dd is null).
    // Throws ErreurFichier on a bad or missing layout or messages file.
    InterfaceJoueur(ModMain& Main, const ClsPerEcran& Ecran, Graphique* dd, std::int16_t Joueur,
                    std::int16_t NombreJoueurs);

    // The HUD that most overrides forward to; the constructor runs Init1 before reading its era
    // position, then Init2, then copies its two minimum selection drag sizes over the base class
    // defaults.
    ClsInterface Interface;
    // The feed spans the player's share of the screen width, from Joueur * part to (Joueur + 1) *
    // part, minus an eight-pixel margin; with two players and a width of 1280, player 1's feed
    // starts at x = 640.
    ClsJeuMessages Messages;

    bool Definir_AfficherInfoBulleTerrain() const override { return Interface.Definir_AfficherInfoBulleTerrain(); }
    void Actualiser() override { Interface.Actualiser(); }
    void Actions_Automatiques(ClsJeuPerso& Perso, ClsJeuBatiment& Maison, const ClsJeuParam& P) override {
        Interface.Actions_Automatiques(Perso, Maison, P);
    }
    void Actionner_Boutons_Infos(std::int16_t Index) override { Interface.Actionner_Boutons_Infos(Index); }
    void Definir_Bouton_Pause(bool Valeur) override { Interface.Definir_Bouton_Pause(Valeur); }
    // Sets the interface's MenuPause field directly instead of making a call.
    void Offrir_Menu_Pause(bool Valeur) override { Interface.MenuPause = Valeur; }
    void Afficher(std::int32_t NoPerso, std::int32_t NoMaison, Surface& SurfBack) override {
        Interface.Afficher(NoPerso, NoMaison, SurfBack);
    }
    // Copies the cursor into an EntreeInterface and saturates CodeAction to 16 bits, then writes
    // the key, visibility and selection back only through the pointers that are non-null.
    bool Interieur_Boutons(const CurseurInterface& Curseur, ClsJeuPerso& Perso, const ClsJeuParam& P, Surface& SurfBack,
                           std::int32_t& CodeAction, std::int16_t& BoutonConstruction) override;
    bool Couvre(std::int32_t X, std::int32_t Y) const override { return Interface.Couvre(X, Y); }
    bool Fenetres_Visible(std::int16_t f) const override { return Interface.Fenetres_Visible(f); }
    void Defilement_Haut(std::int16_t f, bool Fabrique) override { Interface.Defilement_Haut(f, Fabrique); }
    void Defilement_Bas(std::int16_t f, bool Fabrique) override { Interface.Defilement_Bas(f, Fabrique); }
    // Saturates n to 16 bits before it is shown.
    void Afficher_FPS(std::int32_t n, Surface& SurfBack) override;
    void Afficher_Objet_Curseur(ClsJeuPerso& Perso, std::int32_t X, std::int32_t Y, Surface& SurfBack) override {
        Interface.Afficher_Objet_Curseur(Perso, X, Y, SurfBack);
    }
    void Afficher_Messages(const ClsJeuPerso& Perso, const ClsJeuParam& P, Surface& SurfBack) override {
        // The feed gets the interface so that it can draw next to the HUD.
        Messages.Afficher_Messages(Perso, &Interface, P, SurfBack);
    }
    void Ajouter_Message(const std::string& Texte) override { Messages.Ajouter_Message(Texte); }
    std::uint64_t Changements_Messages() const override { return Messages.Changements(); }
    double Prochain_Retrait_Message() const override { return Messages.Prochain_Retrait(); }
    std::pair<std::int32_t, std::int32_t> Position_Boutons_Construire() const override {
        const auto& b = Interface.BoutonsConstruire();
        // Returns the first build button's position, or (0, 0) when the layout has none.
        return b.empty() ? std::pair<std::int32_t, std::int32_t>{0, 0} : std::pair{b[0].PositionX, b[0].PositionY};
    }
    // Loads the character's interface options, then shows a tip; an ErreurFichier from a missing
    // tip file is ignored.
    void Debut_Partie(const ClsJeuPerso& Perso) override;
    // Empties the feed, and saves the options only when the character's PersoFichier is above 0.
    void Fin_Partie(const ClsJeuPerso& Perso) override;
    void Afficher_Barre_Statut(double Valeur, double ValeurReserve, double Maximum, std::int32_t X, std::int32_t Y,
                               Surface& SurfBack, const Vue& vue, std::int32_t Largeur, std::int32_t Hauteur,
                               std::uint32_t Couleur, bool Vertical) override {
        Interface.Afficher_Barre_Statut(Valeur, ValeurReserve, Maximum, X, Y, SurfBack, vue, Largeur, Hauteur, Couleur,
                                        Vertical);
    }
    void Afficher_Info_Bulles_Terrain(std::int32_t X, std::int32_t Y, std::string_view Texte,
                                      Surface& SurfBack) override {
        // Copies the view into a std::string for the interface.
        Interface.Afficher_Info_Bulles_Terrain(X, Y, std::string(Texte), SurfBack);
    }

private:
    // Used for SavPerso at the start and end of a game, so the ModMain must outlive this object.
    ModMain& Main_;
};
