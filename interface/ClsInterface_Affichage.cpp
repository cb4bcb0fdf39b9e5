// Drawing of the head-up display: frame, order and build buttons, texts,
// statistics, status bars, windows, info and menu buttons, era name; and
// the three drawing services the engine calls on its own.
#include <algorithm>
#include <cmath>

#include "characters/ClsJeuPerso.h"
#include "interface/BoutonsInterface.h"
#include "interface/ClsInterface.h"
#include "platform/ElementBorne.h"
#include "platform/Nombres.h"
#include "platform/Surface.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"
#include "simulation/Partie.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"

namespace {

// How the HUD draws an order button for the character: shown or not, and
// the row of its sheet (its state).
struct EtatBoutonOrdre {
    // Left at its default, this makes a returned {} mean "shown, on sheet row 0", which is what
    // unknown buttons and the four plain orders get.
    bool Montre = true;
    std::int16_t Ligne = 0;
};

// Finds button k's kind and rank through Place_Bouton_Ordre, then derives visibility and sheet row
// from the character's state, the deposit kinds the rules define and whether the castle and house
// stand. Afficher_Boutons_Deplacement copies Montre into the button's Visible, and the hit test
// skips buttons whose Visible is false.
EtatBoutonOrdre Etat_Bouton_Ordre(std::size_t k, const ClsJeuPerso& Perso, const ClsJeuParam& P, bool ChateauDebout,
                                  bool MaisonDebout) {
    // A layout's button past those the game knows is drawn and does nothing.
    const std::optional<PlaceBoutonOrdre> place = Place_Bouton_Ordre(k);
    if (!place) return {};
    // Any positive count shows the three summon-order buttons; zero or a negative count hides
    // them.
    const bool invocations = Perso.NombreInvocations > 0;
    switch (place->Genre) {
    // Shown only while the team's castle stands; row 1 marks a dead character, row 0 a living one.
    case BoutonOrdre::RentrerChateau: return {ChateauDebout, static_cast<std::int16_t>(Perso.Vivant() ? 0 : 1)};
    // Hidden when the character's house is missing or not visible.
    case BoutonOrdre::RentrerMaison: return {MaisonDebout, 0};
    // The rules may have fewer deposit kinds than the keys reach: a button
    // with no kind behind it is not shown.
    case BoutonOrdre::Gisement: return {place->Rang < P.NombreTerrainRessource, 0};
    case BoutonOrdre::Attaquer:
    case BoutonOrdre::Tresor:
    case BoutonOrdre::Aide:
    // These four orders are always shown, on row 0.
    case BoutonOrdre::Arret: return {};
    // Always shown; row 1 while the AI drives the character, row 0 otherwise.
    case BoutonOrdre::ModeAuto: return {true, static_cast<std::int16_t>(Perso.IA_Active ? 1 : 0)};
    // The summoned creatures' orders, while some live.
    case BoutonOrdre::Charger: return {invocations, 0};
    // Row 1 only when Attitude is exactly 1; any other value uses row 0.
    case BoutonOrdre::Attitude: return {invocations, static_cast<std::int16_t>(Perso.Attitude == 1 ? 1 : 0)};
    // The formation number is used directly as the sheet row.
    case BoutonOrdre::Formation: return {invocations, Perso.Formation};
    }
    // Reached only for a kind outside the cases above: shown, on row 0.
    return {};
}

}  // namespace

// Chooses a colour by the filled fraction, using the thresholds 0.1, 0.25 and 0.5. For example, 30
// out of 100 gives 0.3, which is at least 0.25 but under 0.5, so 0x80FF. A negative ratio falls in
// the first band.
std::uint32_t ClsInterface::Couleur_Barre(double Ratio) {
    if (Ratio < 0.1) return 128;
    if (Ratio < 0.25) return 255;
    if (Ratio < 0.5) return 0x80FF;
    return 0xC000;
}

// X and Y are view-relative. The bar is clipped to the view, then drawn in screen coordinates
// shifted by the view's offset: the outline first, then the reserve fill, then the value fill over
// it. For example, X=-5 with Largeur=40 becomes X=0 with Largeur=35.
void ClsInterface::Afficher_Barre_Statut(double Valeur, double ValeurReserve, double Maximum, std::int32_t X,
                                         std::int32_t Y, Surface& SurfBack, const Vue& vue, std::int32_t Largeur,
                                         std::int32_t Hauteur, std::uint32_t Couleur, bool Vertical) {
    if (X < 0) {
        Largeur += X;
        X = 0;
    }
    if (X + Largeur > vue.LargeurVue) Largeur = vue.LargeurVue - X;
    if (Y < 0) {
        Hauteur += Y;
        Y = 0;
    }
    if (Y + Hauteur > vue.HauteurVue) Hauteur = vue.HauteurVue - Y;
    // A bar lying wholly outside the view, or clipped down to zero size, draws nothing.
    if (Largeur < 1 || Hauteur < 1) return;
    const std::int32_t x = X + vue.DecalageVueX, y = Y + vue.DecalageVueY;
    // The outline comes first so that the fills, which start one pixel in, lie over its inside.
    SurfBack.Boite(x, y, x + Largeur, y + Hauteur, 0, 0);
    // A maximum of 0 (a dead building, a bad rule) shows an empty bar
    // instead of dividing by it.
    const auto Part = [&](double v) { return Maximum > 0.0 ? std::clamp(v / Maximum, 0.0, 1.0) : 0.0; };
    // The reserve is filled first, in 0xFFFFFF, so it stays visible only where it reaches beyond
    // the value's fill.
    if (ValeurReserve > 0.0) {
        const double r = Part(ValeurReserve);
        // Horizontal fills grow from the left and vertical ones from the bottom. With Hauteur 20
        // and r 0.25, the vertical fill's top is y+15.
        if (!Vertical)
            SurfBack.RemplirRectangle(x + 1, y + 1, static_cast<std::int32_t>(Arrondi(x + Largeur * r)), y + Hauteur,
                                      0xFFFFFF);
        else
            SurfBack.RemplirRectangle(x, static_cast<std::int32_t>(Arrondi(y + Hauteur - Hauteur * r)), x + Largeur,
                                      y + Hauteur, 0xFFFFFF);
    }
    // A Couleur of 0 means "choose by ratio". This ratio is not clamped, so an overfull value
    // lands in the last band and a negative one in the first.
    const std::uint32_t c = Couleur != 0 ? Couleur : Couleur_Barre(Maximum > 0.0 ? Valeur / Maximum : 0.0);
    const double v = Part(Valeur);
    // For example, x=10, Largeur=50 and v=0.5 put the fill's right edge at 35.
    if (!Vertical)
        SurfBack.RemplirRectangle(x + 1, y + 1, static_cast<std::int32_t>(Arrondi(x + Largeur * v)), y + Hauteur, c);
    else
        SurfBack.RemplirRectangle(x + 1, static_cast<std::int32_t>(Arrondi(y + Hauteur - Hauteur * v)), x + Largeur,
                                  y + Hauteur, c);
}

void ClsInterface::Afficher_FPS(std::int16_t NombreFrames, Surface& SurfBack) {
    if (!AfficherFPS) return;
    std::string n = std::to_string(NombreFrames);
    // Pads to at least two digits: 7 becomes "07", while 123 is left as is.
    if (n.size() < 2) n = std::string(2 - n.size(), '0') + n;
    // AffTexte is shared by every HUD text, so each draw sets its own colour first.
    AffTexte.CouleurAvantPlan = FPSCouleur;
    AffTexte.Afficher(FPSPositionX, FPSPositionY, FPSMessage + n, SurfBack);
}

// A temporary button in the HUD's style is used only to borrow its tooltip drawing at any screen
// point.
void ClsInterface::Afficher_Info_Bulles_Terrain(std::int32_t X, std::int32_t Y, const std::string& Message,
                                                Surface& SurfBack) {
    // Drawn as order button 0's tooltip, in the buttons' style.
    ClsIntBouton b(style_);
    b.InfoBulle = Message;
    b.Afficher_Info_Bulle(X, Y, AffTexte, SurfBack, zoneBulles_, true);
}

namespace {

// The status panel's own background where no frame picture lies under it:
// parchment in a dark brown line, as the frame's panel looks.
constexpr std::uint32_t CouleurFondPanneau = 0xA8CCDC;
constexpr std::uint32_t CouleurContourPanneau = 0x203850;

// The pattern of a bar's tooltip value: "0" whole, "0.0" one decimal...
std::string Formater(double Valeur, const std::string& Motif) {
    // An empty pattern uses the plain number text. Otherwise the number of characters after the
    // first '.' or ',' sets the decimals: "0.00" gives 2 and "0" gives 0.
    const std::size_t point = Motif.find_first_of(".,");
    if (Motif.empty()) return TexteChiffresFrancais(Valeur);
    const int decimales = point == std::string::npos ? 0 : static_cast<int>(Motif.size() - point - 1);
    return TexteDecimalesFrancais(Valeur, decimales);
}

// The value goes through Entier before formatting, so the percent has no decimals.
std::string Pourcent(double x) { return TexteChiffresFrancais(Entier(x)) + "%"; }

}  // namespace

// Draws one character's whole HUD in layer order, each layer over the earlier ones: frame or panel
// background, order and build buttons, texts, bars, windows, info and menu buttons, era name. It
// also writes the Visible and Actif states and the tooltips that the hit test later reads.
void ClsInterface::Afficher(std::int32_t NoPerso, std::int32_t NoMaison, Surface& SurfBack) {
    Partie& m = *main_;
    ClsJeuPerso* perso = Element(m.Persos, NoPerso);
    // Nothing is drawn for an unknown character index, or while init2Fait_ is false.
    if (!perso || !init2Fait_) return;
    // The house is looked up at index NoPerso. It and the fief may be null, and each callee below
    // checks for that.
    const ClsJeuBatiment* saMaison = Element(m.Maisons, NoPerso);
    const ClsJeuFief* fief = Element(m.Fiefs, perso->Equipe);
    const ClsJeuParam& P = m.Parametres;

    // The frame goes first, so every later element lies over it.
    if (AfficherCadre) AffCadre.Afficher(0, 0, SurfBack, 0);
    // Without the frame picture (the two-player layouts) nothing lies under
    // the panel but the map: it gets a background of its own, under all
    // its lines.
    else if (const RectangleEcran c = Cadre_Panneau(); c.Droite > c.Gauche)
        SurfBack.Boite(c.Gauche, c.Haut, c.Droite, c.Bas, CouleurContourPanneau, CouleurFondPanneau);
    if (AfficherBoutonsDeplacement) Afficher_Boutons_Deplacement(*perso, SurfBack);
    if (AfficherBoutonsConstruire) Afficher_Boutons_Construire(*perso, saMaison, fief, SurfBack);
    // This message is drawn only while the AI drives the character.
    if (AfficherMessageModeAuto && perso->IA_Active) {
        AffTexte.CouleurAvantPlan = MessageModeAutoCouleur;
        AffTexte.Afficher(MessageModeAutoPositionX, MessageModeAutoPositionY, MessageModeAutoMessage, SurfBack);
    }
    if (AfficherAction) Afficher_Action(*perso, saMaison, SurfBack);
    if (AfficherStastistiques) {
        AffTexte.CouleurAvantPlan = CouleurStastistiques;
        AffTexte.Afficher(StastistiquesPositionX, stastistiquesHaut_, texteStastistiques_, SurfBack);
    }
    if (AfficherBarresStatut) Afficher_Barres(*perso, SurfBack);
    // Windows are handled on every frame; Afficher_Fenetres checks its own preconditions.
    Afficher_Fenetres(*perso, NoMaison, SurfBack);
    // Each info button uses sheet column k, and row 1 while its Actif flag is set.
    if (AfficherBoutonsInfos)
        for (std::size_t k = 0; k < boutonsInfos_.size(); ++k)
            AffBoutonsInfos.Afficher(boutonsInfos_[k].PositionX, boutonsInfos_[k].PositionY,
                                     static_cast<std::int32_t>(k), boutonsInfos_[k].Actif ? 1 : 0, SurfBack,
                                     BoutonInfosTransparents);
    if (Menu_Visible())
        for (std::size_t k = 0; k < boutonsMenu_.size(); ++k)
            AffBoutonsMenu.Afficher(boutonsMenu_[k].PositionX, boutonsMenu_[k].PositionY, static_cast<std::int32_t>(k),
                                    boutonsMenu_[k].Actif ? 1 : 0, SurfBack, BoutonMenuTransparents);
    // The era name needs the team's fief, so a character whose team has no fief shows none.
    if (AfficherEpoques && fief) {
        AffTexte.CouleurAvantPlan = 0;
        AffTexte.Afficher(EpoquePositionX, EpoquePositionY, P.Epoque_Nom(fief->Epoque), SurfBack);
    }
}

void ClsInterface::Afficher_Boutons_Deplacement(const ClsJeuPerso& Perso, Surface& SurfBack) {
    Partie& m = *main_;
    const ClsJeuBatiment* chateau = Element(m.Chateaux, Perso.Equipe);
    const ClsJeuBatiment* maison = Element(m.Maisons, Perso.NoMaison);
    // A building counts as standing only when it exists and is visible. The castle is found by
    // team, the house by the character's NoMaison.
    const bool chateauDebout = chateau && chateau->Visible();
    const bool maisonDebout = maison && maison->Visible();
    for (std::size_t k = 0; k < boutonsDeplacement_.size(); ++k) {
        ClsIntBouton& b = boutonsDeplacement_[k];
        const EtatBoutonOrdre etat = Etat_Bouton_Ordre(k, Perso, m.Parametres, chateauDebout, maisonDebout);
        // Visible is rewritten on every frame, so the hit test follows the character's current
        // state.
        b.Visible = etat.Montre;
        if (etat.Montre)
            AffBoutonsDeplacement.Afficher(b.PositionX, b.PositionY, static_cast<std::int32_t>(k), etat.Ligne, SurfBack,
                                           false);
    }
    // The summon count is drawn only while at least one creature lives and there is a button to
    // place it after.
    if (Perso.NombreInvocations > 0 && !boutonsDeplacement_.empty()) {
        const ClsIntBouton& dernier = boutonsDeplacement_.back();
        AffTexte.CouleurAvantPlan = MessageModeAutoCouleur;
        // One order-button step past the last one, where no button stands.
        AffTexte.Afficher(dernier.PositionX + BoutonDeplacementColonneIntervalX,
                          dernier.PositionY + BoutonDeplacementColonneIntervalY,
                          "Nb:#" + std::to_string(Perso.NombreInvocations), SurfBack);
    }
}

// Each build button gets a state: 0 means unavailable, 1 buildable and 2 era not reached. The
// state picks the sheet row and is stored in Actif and etatsBoutonsConstruire_, which must be at
// least as long as boutonsConstruire_.
void ClsInterface::Afficher_Boutons_Construire(const ClsJeuPerso& Perso, const ClsJeuBatiment* SaMaison,
                                               const ClsJeuFief* Fief, Surface& SurfBack) {
    const ClsJeuParam& P = main_->Parametres;
    const std::int16_t epoque = Fief ? Fief->Epoque : 0;
    for (std::size_t i = 0; i < boutonsConstruire_.size(); ++i) {
        ClsIntBouton& b = boutonsConstruire_[i];
        std::int16_t etat = 0;
        if (i == BoutonDemolir) {
            // Demolish is available only while the house exists and is visible and the character
            // lives. This branch leaves its Visible flag as it was.
            etat = SaMaison && SaMaison->Visible() && Perso.Vivant() ? 1 : 0;
        } else {
            const std::int32_t t = Type_Bouton_Construire(i);
            b.Visible = true;
            // The fief's era must be at least Batiment_NoEpoque minus one. For example, NoEpoque 3
            // with fief era 1 gives 1 < 2, so state 2. With no fief, era 0 is used.
            if (epoque < P.Batiment_NoEpoque(t) - 1) etat = 2;
            else if (Perso.Vivant() && Perso.PeutConstruire_Maison(t, P)) etat = 1;
        }
        AffBoutonsConstruire.Afficher(b.PositionX, b.PositionY, static_cast<std::int32_t>(i), etat, SurfBack, true);
        // Only state 1 makes the button clickable; a state 2 button stays inactive.
        b.Actif = etat == 1;
        etatsBoutonsConstruire_[i] = etat;
    }
}

namespace {

// The room kept between the status panel's frame and its lines.
constexpr std::int32_t MargeCadre = 4;

// The first Place characters of a line, a "." in place of the last one
// when it is cut.
std::string Couper(const std::string& texte, std::size_t Place) {
    // Lengths count characters, not bytes. For example, "Bonjour" with Place 5 gives "Bonj.". A
    // Place of npos never cuts.
    if (LongueurCaracteres(texte) <= Place) return texte;
    if (Place == 0) return {};
    return std::string(PremiersCaracteres(texte, Place - 1)) + ".";
}

}  // namespace

// Builds the action label plus a detail chosen by the current action, then cuts the whole line to
// Place characters. Any case that finds no data falls back to the label alone.
std::string ClsInterface::Texte_Action(const ClsJeuPerso& Perso, const ClsJeuBatiment* SaMaison,
                                       std::size_t Place) const {
    const Partie& m = *main_;
    const ClsJeuParam& P = m.Parametres;
    const std::string libelle = Perso.Definir_Action();
    // A bounds-checked lookup: it returns null for a negative index or one past the end.
    auto element = [](const auto& v, std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)] : nullptr;
    };
    const std::string texte = [&]() -> std::string {
        switch (Perso.Action) {
        case Actions::Construire:
            // The percent is shown only while the house is below its maximum life. For example,
            // life 30 of 120 gives "25%". A full house shows the label alone.
            if (SaMaison && SaMaison->MaxVie > SaMaison->Definir_Vie() && SaMaison->MaxVie > 0)
                return libelle + " : " + Pourcent(SaMaison->Definir_Vie() / SaMaison->MaxVie * 100.0);
            break;
        case Actions::Recolter:
        case Actions::ProduireMaison: {
            const std::int32_t r = Perso.RessourceEnCours;
            // An out-of-range resource index falls back to the label.
            if (r < 0 || r >= P.NombreRessources) break;
            // This case shows the skill's name in place of the action label.
            return P.Ressources_NomCompetence(r) + " : " + TexteChiffresFrancais(Entier(Perso.Definir_Ressources(r))) +
                   " / " + TexteChiffresFrancais(Perso.Definir_MaxRessources(r));
        }
        case Actions::AllerA:
            if (const auto* d = element(m.Ressources, Perso.CibleRessource))
                return libelle + " : " + P.TerrainRessources_Nom(d->TypeTerrainRessource);
            break;
        case Actions::Entrer:
            if (const auto* b = element(m.Maisons, Perso.CibleMaison))
                return libelle + " : " + P.Batiment_Nom(b->TypeBatiment);
            break;
        case Actions::Attaquer:
            if (const auto* c = element(m.Persos, Perso.CiblePerso)) {
                // An unnamed target is shown by its race name for its sex.
                const std::string nom = c->Nom.empty() ? P.Race_Nom(c->Race, c->Sexe) : c->Nom;
                const double vie = c->Definir_MaxVie() > 0 ? c->Definir_Vie() / c->Definir_MaxVie() * 100.0 : 0.0;
                const std::string debut = libelle + " : ", fin = " (Vie:" + Pourcent(vie) + ")";
                const std::size_t autour = LongueurCaracteres(debut) + LongueurCaracteres(fin);
                // Two characters of the name at least, or the line is cut as any other.
                if (Place != std::string::npos && Place >= autour + 2) return debut + Couper(nom, Place - autour) + fin;
                return debut + nom + fin;
            }
            break;
        // The percent is 100 minus DelaiResurrection, so a delay of 40 shows "60%".
        case Actions::Ressusciter: return libelle + " : " + Pourcent(100.0 - Perso.DelaiResurrection);
        case Actions::Fabriquer:
            if (SaMaison) {
                const std::int32_t objet = P.Batiment_ObjetFabrique(SaMaison->TypeBatiment, Perso.ObjetEnCours);
                // A negative item index gives a duration of 0, so the line shows 100%.
                const double duree = objet >= 0 ? P.Objet_DureeFabrication(objet) : 0.0;
                // An item made in no time shows as done instead of dividing by 0.
                return libelle + " : " + Pourcent(duree > 0.0 ? Perso.ProgressionFabrication / duree * 100.0 : 100.0);
            }
            break;
        case Actions::PreparerService:
            if (SaMaison)
                return P.Service_NomCompetence(SaMaison->Service) + " : " +
                       TexteChiffresFrancais(Entier(SaMaison->Definir_Stock())) + " / " +
                       TexteChiffresFrancais(Entier(SaMaison->MaxStock));
            break;
        case Actions::Attente:
        case Actions::Deplacer:
        case Actions::AllerConstruire:
        case Actions::Repos:
        case Actions::RentrerMaison:
        case Actions::RetournerChateau:
        case Actions::AllerChateau:
        case Actions::AllerTresor:
        case Actions::Donner:
        case Actions::DetruireMaison:
        // These actions show the label alone.
        case Actions::DetruireChateau: break;
        }
        return libelle;
    }();
    // The final cut applies to every result; a line already within Place is unchanged.
    return Couper(texte, Place);
}

// Returns the number of characters that fit between the action message's x and the frame plate's
// right edge, less MargeCadre. For example, Droite 300, x 100 and a character width of 8 give
// 196/8 = 24. Without the frame it returns npos, so the line is never cut.
std::size_t ClsInterface::Place_Action() const {
    if (!AfficherCadre) return std::string::npos;
    const std::int32_t largeur = PlaqueCadre.Droite - MargeCadre - MessageActionPositionX;
    // A width of zero or less gives 0, which empties the line.
    return largeur > 0 ? static_cast<std::size_t>(largeur / ClsIntMessage::Largeur_Caractere()) : 0;
}

void ClsInterface::Afficher_Action(const ClsJeuPerso& Perso, const ClsJeuBatiment* SaMaison, Surface& SurfBack) {
    // The text colour is a 16-bit field: the layout file's value keeps its
    // low 16 bits.
    AffTexte.CouleurAvantPlan = static_cast<std::uint16_t>(MessageActionCouleur);
    AffTexte.Afficher(MessageActionPositionX, MessageActionPositionY, Texte_Action(Perso, SaMaison, Place_Action()),
                      SurfBack);
}

namespace {

// The order matches the four bars everywhere they are used: drawing, tooltips and sizing the
// panel.
const char* const LibellesBarres[4] = {"Vie :", "Energie :", "Magie :", "Moral :"};

// The rectangle that Caracteres fixed-width characters fill from X, Y.
RectangleEcran Ligne_Texte(std::int32_t X, std::int32_t Y, std::int32_t Caracteres) {
    return {X, Y, X + Caracteres * ClsIntMessage::Largeur_Caractere(), Y + ClsIntMessage::Hauteur_Caractere()};
}

RectangleEcran Union(const RectangleEcran& a, const RectangleEcran& b) {
    return {std::min(a.Gauche, b.Gauche), std::min(a.Haut, b.Haut), std::max(a.Droite, b.Droite),
            std::max(a.Bas, b.Bas)};
}

}  // namespace

// Lists a rectangle for each panel line: each status bar's label joined with its bar and outline,
// the action line Caracteres wide, and the auto-mode message.
std::vector<RectangleEcran> ClsInterface::Lignes_Panneau(std::int32_t Caracteres) const {
    std::vector<RectangleEcran> lignes;
    const std::int16_t px[4] = {ViePositionX, EnergiePositionX, MagiePositionX, MoralPositionX};
    const std::int16_t py[4] = {ViePositionY, EnergiePositionY, MagiePositionY, MoralPositionY};
    const std::int32_t E = BarresStatutContourEpaisseur;
    // With the status bars off, no bar rectangles are listed.
    for (std::size_t b = 0; b < 4 && AfficherBarresStatut; ++b) {
        const std::int32_t x = px[b] + BarresStatutDecalageX, y = py[b] + BarresStatutDecalageY;
        // The bar with its outline, when its automatic recovery is on.
        const RectangleEcran barre{x - E, y - E, x + BarresStatutLargeur + E, y + BarresStatutHauteur + E};
        const auto libelle = static_cast<std::int32_t>(LongueurCaracteres(LibellesBarres[b]));
        lignes.push_back(Union(Ligne_Texte(px[b], py[b], libelle), barre));
    }
    // Cadre_Panneau passes 0, so the action line adds only its left edge and its height.
    if (AfficherAction) lignes.push_back(Ligne_Texte(MessageActionPositionX, MessageActionPositionY, Caracteres));
    if (AfficherMessageModeAuto)
        lignes.push_back(Ligne_Texte(MessageModeAutoPositionX, MessageModeAutoPositionY,
                                     static_cast<std::int32_t>(LongueurCaracteres(MessageModeAutoMessage))));
    return lignes;
}

// With the frame on, the frame's plate is used. Otherwise the box around all panel lines is grown
// by MargeCadre on each side.
RectangleEcran ClsInterface::Cadre_Panneau() const {
    if (AfficherCadre) return PlaqueCadre;
    const std::vector<RectangleEcran> lignes = Lignes_Panneau(0);
    if (lignes.empty()) return {};
    RectangleEcran c = lignes.front();
    // The loop unions the first rectangle with itself again, which changes nothing.
    for (const RectangleEcran& l : lignes) c = Union(c, l);
    return {c.Gauche - MargeCadre, c.Haut - MargeCadre, c.Droite + MargeCadre, c.Bas + MargeCadre};
}

RectangleEcran ClsInterface::Rectangle_Fenetre(std::size_t k) const {
    // An index past the windows gives an empty rectangle.
    if (k >= fenetres_.size()) return {};
    const ClsIntFenetre& f = fenetres_[k];
    return {f.PositionX, f.PositionY, f.PositionX + LargeurFenetres, f.PositionY + HauteurFenetres};
}

// Each bar fills by the raw field, and the Definir_ value is drawn behind it as the reserve. A
// negative raw value fills as 0, while the tooltip shows the raw value.
void ClsInterface::Afficher_Barres(const ClsJeuPerso& Perso, Surface& SurfBack) {
    struct Barre {
        const char* libelle;
        double v, r, m;
        std::int16_t x, y;
    };
    const Barre barres[4] = {
        {LibellesBarres[0], Perso.Vie, Perso.Definir_Vie(), Perso.Definir_MaxVie(), ViePositionX, ViePositionY},
        {LibellesBarres[1], Perso.Energie, Perso.Definir_Energie(), Perso.Definir_MaxEnergie(), EnergiePositionX,
         EnergiePositionY},
        {LibellesBarres[2], Perso.Magie, Perso.Definir_Magie(), Perso.Definir_MaxMagie(), MagiePositionX,
         MagiePositionY},
        {LibellesBarres[3], Perso.Moral, Perso.Definir_Moral(), Perso.Definir_MaxMoral(), MoralPositionX,
         MoralPositionY}};
    const std::int32_t E = BarresStatutContourEpaisseur;
    for (std::size_t b = 0; b < 4; ++b) {
        const Barre& x = barres[b];
        AffTexte.CouleurAvantPlan = 0;
        AffTexte.Afficher(x.x, x.y, x.libelle, SurfBack);
        // Couleur 0 lets Couleur_Barre pick the colour from the fill ratio.
        Afficher_Barre_Statut(x.v > 0.0 ? x.v : 0.0, x.r, x.m, x.x + BarresStatutDecalageX, x.y + BarresStatutDecalageY,
                              SurfBack, vueEcran_, BarresStatutLargeur, BarresStatutHauteur, 0, false);
        // Only bars that have a matching button get a tooltip text.
        if (b < boutonsBarresStatut_.size())
            boutonsBarresStatut_[b].InfoBulle =
                Formater(x.v, BarresStatutFormatCarac) + " / " + TexteChiffresFrancais(x.m);
    }
    // Outlines are drawn after all four bars, and only for characteristics whose automatic
    // recovery is on.
    for (std::size_t b = 0; b < 4; ++b) {
        if (!AutoRecuperation_Carac(static_cast<std::int16_t>(b))) continue;
        const std::int32_t x = barres[b].x + BarresStatutDecalageX, y = barres[b].y + BarresStatutDecalageY;
        SurfBack.Boite(x - E, y - E, x + BarresStatutLargeur + E, y + BarresStatutHauteur + E,
                       BarresStatutContourCouleur);
    }
}

void ClsInterface::Afficher_Fenetres(ClsJeuPerso& Perso, std::int32_t NoMaison, Surface& SurfBack) {
    // With fewer than six windows, nothing is drawn and window 0's visibility is not updated.
    if (fenetres_.size() < 6) return;
    Partie& m = *main_;
    const ClsJeuBatiment* maison = Element(m.Maisons, NoMaison);
    // The building window shows only while the character is in a building.
    const bool dansBatiment = Perso.DansChateau || Perso.DansChateauCible ||
                              (Perso.Vivant() && (Perso.DansMaison || Perso.DansMaisonCible)) ||
                              (maison && maison->Service == 1 && (Perso.DansMaison || Perso.DansMaisonCible));
    // Window 0 is recomputed on every frame: it needs info button 0 active and the character in a
    // building.
    fenetres_[0].Visible = boutonsInfos_.size() > 0 && boutonsInfos_[0].Actif && dansBatiment;
    // Window 4 is drawn first, so any of the other windows drawn later lies over it.
    for (std::int16_t k : {4, 0, 1, 2, 3, 5}) {
        ClsIntFenetre& f = fenetres_[static_cast<std::size_t>(k)];
        if (!f.Visible) continue;
        // Window 4 uses sheet column 2 when Sexe is nonzero and column 1 otherwise; every other
        // window uses column 0.
        const std::int16_t colonne = k == 4 ? (Perso.Sexe ? 2 : 1) : 0;
        AffFenetres.Afficher(f.PositionX, f.PositionY, SurfBack, colonne);
        Afficher_Contenu_Fenetre(k, Perso, NoMaison, SurfBack);
    }
}

void ClsInterface::Afficher_Objet_Curseur(ClsJeuPerso& Perso, std::int32_t X, std::int32_t Y, Surface& SurfBack) {
    const ClsJeuParam& P = main_->Parametres;
    // The selection is checked first, so the quantities read below come after
    // Ressources_Verifications has run.
    Perso.Ressources_Verifications();
    std::string texte;
    // Money and each resource with a positive quantity become parts joined by "#". For example,
    // money 12 and one resource at 5 give "Argent : 12#<name> : 5".
    if (Perso.ArgentSelectionne > 0.0) texte = "Argent : " + TexteChiffresFrancais(Entier(Perso.ArgentSelectionne));
    for (std::int16_t r = 0; r < P.NombreRessources; ++r) {
        const double q = Perso.Definir_RessourcesSelectionnes(r);
        if (q <= 0.0) continue;
        if (!texte.empty()) texte += "#";
        texte += P.Ressources_Nom(r) + " : " + TexteChiffresFrancais(Entier(q));
    }
    if (!texte.empty()) Afficher_Info_Bulles_Terrain(X, Y, texte, SurfBack);
    // A negative index means no item is selected, so only the tooltip, if any, is drawn.
    if (Perso.IndiceObjetSelectionne >= 0) AffObjets.Afficher(X, Y, Perso.IndiceObjetSelectionne, SurfBack, vueEcran_);
}
