// Interface set-up (layout file, pictures, buttons, windows) and its upkeep
// between drawings: the statistics text, the slide of the build buttons and
// the automatic actions of each tick.
#include "interface/ClsInterface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "characters/ClsJeuPerso.h"
#include "display/ClsPerEcran.h"
#include "platform/DossierJeu.h"
#include "platform/Graphique.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"
#include "rules/ClsJeuParam.h"
#include "rules/LectureIni.h"
#include "rules/ReglagesLivres.h"
#include "simulation/ModCommandes.h"
#include "simulation/Partie.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"

namespace {

// Turns a count into its decimal digits, with a leading minus when negative, to build file and key
// names: a screen width of 1024 gives "Ini_Interface1024".
std::string Decimal(std::int64_t n) { return std::to_string(n); }

}  // namespace

// Only keeps the game and the screen; nothing is read here. Init1 must run before Init2, which
// reads the layout values Init1 loaded and may replace the screen pointer.
ClsInterface::ClsInterface(Partie& Main, const ClsPerEcran& Ecran) : main_(&Main), ecran_(&Ecran) {}

bool ClsInterface::ModeDuoPossible(DossierJeu& Dossier, const ClsPerEcran& Ecran) {
    // Two-player mode needs the first player's layout file for this screen width. With a width of
    // 1280 the file looked for is "Ini_Interface1280_J1.ini".
    return Dossier.Lisible("Ini_Interface" + Decimal(std::abs(Ecran.Width())) + "_J1.ini");
}

// The layout file being read: each key read in turn, every fault kept
// for the one message that lists them all.
struct ClsInterface::LectureDisposition {
    // Both members are references to objects owned by Lire_Disposition, so a LectureDisposition
    // must not outlive that call.
    ClsFicINI& Ini;
    ErreursFichier& Erreurs;
    // N, C and B hand Erreurs to the LectureIni readers, so a bad value joins the same list as
    // every other fault of the file.
    std::int16_t N(const std::string& Cle) { return LectureIni::Entier16(Ini, Cle, Erreurs); }
    std::uint32_t C(const std::string& Cle) { return LectureIni::Couleur(Ini, Cle, Erreurs); }
    bool B(const std::string& Cle) { return LectureIni::Booleen(Ini, Cle, Erreurs); }
    // Text keys go straight to ClsFicINI and add no fault here; any rule on their content is
    // checked by the caller, as for BarresStatutFormatCarac.
    std::string S(const std::string& Cle) { return Ini.Parametre(Cle); }
    // Adds a fault found by the layout's own rules (counts, minimum values) to the list of read
    // faults, in the order the keys are read.
    void Erreur(std::string Detail) { Erreurs.Ajouter(std::move(Detail)); }
};

// Width 1280 with two players gives "Ini_Interface1280_J1" for player 0 and "Ini_Interface1280_J2"
// for player 1. One player gives "Ini_Interface1280". Any count other than one adds the suffix.
void ClsInterface::Init1(std::int16_t NumeroJoueur, std::int16_t NombreJoueurs) {
    fichierInterface_ = "Ini_Interface" + Decimal(ecran_->Width());
    if (NombreJoueurs != 1) fichierInterface_ += "_J" + Decimal(NumeroJoueur + 1);
    numeroJoueur_ = NumeroJoueur;
    // Kept at 1 or more because Init2_Boutons divides the screen width by it to find the player's
    // tooltip zone.
    nombreJoueurs_ = std::max<std::int16_t>(NombreJoueurs, 1);
    sectionInterface_ = "Interface";
    // A damaged or linked layout costs its own keys: the shipped ones stand
    // in, and the player is told which.
    avertissement_ = Lire_Ou_Retablir(main_->Dossier, fichierInterface_ + ".ini", [this] { Lire_Disposition(); });

    // The crafting queue that Actions_Automatiques takes from starts empty for this layout.
    FileFabricationObjets.clear();
    // A copy of the nine display flags exactly as the layout file gave them, taken before anything
    // else changes them. Full-screen mode starts off.
    affichageSauvegarde_ = {
        AfficherCadre,        AfficherEpoques,           AfficherFPS,          AfficherAction,
        AfficherBarresStatut, AfficherBoutonsConstruire, AfficherBoutonsInfos, AfficherBoutonsDeplacement,
        AfficherStastistiques};
    pleinEcran_ = false;
    // Sized from the layout's count here. Init2_Boutons sizes them again from the number of
    // status-bar buttons it built.
    Options.NombreBoutonsBarresStatut = NombreBoutonsBarresStatut;
    Options.AutoRecuperation.assign(static_cast<std::size_t>(NombreBoutonsBarresStatut), false);
}

// The stem drops the folder and the extension: "x/Ini_Interface1024_J1.ini" becomes
// "Ini_Interface1024_J1", and Lire_Disposition adds ".ini" back. Unlike Init1, it sets up neither
// buttons nor options. It returns what the player is to be told.
std::string ClsInterface::Mettre_En_Etat(const std::string& Fichier) {
    fichierInterface_ = std::filesystem::path(Fichier).stem().string();
    sectionInterface_ = "Interface";
    return Lire_Ou_Retablir(main_->Dossier, Fichier, [this] { Lire_Disposition(); });
}

// The layout file is read from section "Interface" of the file named by fichierInterface_. Every
// fault is gathered in one ErreursFichier named after the file with its extension.
void ClsInterface::Lire_Disposition() {
    ClsFicINI ini(main_->Dossier);
    ini.NomFichier = fichierInterface_;
    ini.Section = sectionInterface_;
    ErreursFichier e(fichierInterface_ + ".ini");
    // A file that is not there is one fault, not a fault per key.
    if (!main_->Dossier.Lisible(fichierInterface_ + ".ini")) {
        e.Ajouter("Le fichier est introuvable.");
        e.Verifier();
    }
    // The keys in the file's order, which is the order of the faults listed.
    LectureDisposition L{ini, e};
    Lire_Disposition_Ecran(L);
    Lire_Disposition_Textes(L);
    Lire_Disposition_Barres(L);
    Lire_Disposition_Construire(L);
    Lire_Disposition_Infos_Menu(L);
    Lire_Disposition_Deplacement(L);
    Lire_Disposition_Messages(L);
    // Reports together every fault gathered: the keys that could not be read and the checks added
    // with Erreur.
    e.Verifier();
}

// The selection rectangle, the frame, the borders and the windows.
void ClsInterface::Lire_Disposition_Ecran(LectureDisposition& L) {
    RectangleSelectionMinX = L.N("RectangleSelectionMinX");
    RectangleSelectionMinY = L.N("RectangleSelectionMinY");
    AfficherCadre = L.B("AfficherCadre");
    BordureGauche = L.N("BordureGauche");
    BordureDroite = L.N("BordureDroite");
    BordureHaut = L.N("BordureHaut");
    BordureBas = L.N("BordureBas");
    NombreFenetres = L.N("NombreFenetres");
    // The drawing addresses windows 0 to 5 by number.
    if (NombreFenetres != 6) L.Erreur("[Interface] NombreFenetres : 6 fenêtres attendues.");
    LargeurFenetres = L.N("LargeurFenetres");
    HauteurFenetres = L.N("HauteurFenetres");
    // Six places are always read, whatever NombreFenetres says. Keys "Fenetre1PositionX" to
    // "Fenetre6PositionX" go to ranks 0 to 5, so "Fenetre3PositionY" lands at rank 2.
    FenetresPositionX.assign(6, 0);
    FenetresPositionY.assign(6, 0);
    for (std::int32_t n = 1; n <= 6; ++n) {
        FenetresPositionX[static_cast<std::size_t>(n - 1)] = L.N("Fenetre" + Decimal(n) + "PositionX");
        FenetresPositionY[static_cast<std::size_t>(n - 1)] = L.N("Fenetre" + Decimal(n) + "PositionY");
    }
}

// The era, the frame rate and the action line.
void ClsInterface::Lire_Disposition_Textes(LectureDisposition& L) {
    AfficherEpoques = L.B("AfficherEpoques");
    EpoquePositionX = L.N("EpoquePositionX");
    EpoquePositionY = L.N("EpoquePositionY");
    AfficherFPS = L.B("AfficherFPS");
    FPSCouleur = L.C("FPSCouleur");
    // FPSMessage is plain text and is not checked here.
    FPSMessage = L.S("FPSMessage");
    FPSPositionX = L.N("FPSPositionX");
    FPSPositionY = L.N("FPSPositionY");
    AfficherAction = L.B("AfficherAction");
    MessageActionPositionX = L.N("MessageActionPositionX");
    MessageActionPositionY = L.N("MessageActionPositionY");
    MessageActionCouleur = L.N("MessageActionCouleur");
}

// The status bars and their buttons.
void ClsInterface::Lire_Disposition_Barres(LectureDisposition& L) {
    ViePositionX = L.N("ViePositionX");
    ViePositionY = L.N("ViePositionY");
    EnergiePositionX = L.N("EnergiePositionX");
    EnergiePositionY = L.N("EnergiePositionY");
    MagiePositionX = L.N("MagiePositionX");
    MagiePositionY = L.N("MagiePositionY");
    MoralPositionX = L.N("MoralPositionX");
    MoralPositionY = L.N("MoralPositionY");
    AfficherBarresStatut = L.B("AfficherBarresStatut");
    NombreBoutonsBarresStatut = L.N("NombreBoutonsBarresStatut");
    // Set-up places exactly four status-bar buttons.
    if (NombreBoutonsBarresStatut != 4) L.Erreur("[Interface] NombreBoutonsBarresStatut : 4 boutons attendus.");
    BarresStatutDecalageX = L.N("BarresStatutDecalageX");
    BarresStatutDecalageY = L.N("BarresStatutDecalageY");
    BarresStatutLargeur = L.N("BarresStatutLargeur");
    BarresStatutHauteur = L.N("BarresStatutHauteur");
    BarresStatutContourEpaisseur = L.N("BarresStatutContourEpaisseur");
    BarresStatutContourCouleur = L.C("BarresStatutContourCouleur");
    BarresStatutFormatCarac = L.S("BarresStatutFormatCarac");
    // A format with no digit placeholder would show its own text in place
    // of the bars' values.
    if (BarresStatutFormatCarac.find_first_of("0#") == std::string::npos)
        L.Erreur("[Interface] BarresStatutFormatCarac : un format de nombre attendu (avec 0 ou #).");
}

// The build buttons and their slide.
void ClsInterface::Lire_Disposition_Construire(LectureDisposition& L) {
    AfficherBoutonsConstruire = L.B("AfficherBoutonsConstruire");
    BoutonDemolirEtiquette = L.S("BoutonDemolirEtiquette");
    BoutonConstruirePositionX = L.N("BoutonConstruirePositionX");
    BoutonConstruirePositionY = L.N("BoutonConstruirePositionY");
    BoutonConstruireIntervalX = L.N("BoutonConstruireIntervalX");
    BoutonConstruireIntervalY = L.N("BoutonConstruireIntervalY");
    BoutonConstruireNombreColonnes = L.N("BoutonConstruireNombreColonnes");
    // Init2_Boutons divides by the column count. It also clamps the count to 1, so a bad value is
    // reported but set-up still goes on.
    if (BoutonConstruireNombreColonnes < 1) L.Erreur("[Interface] BoutonConstruireNombreColonnes : au moins 1.");
    BoutonConstruireColonneIntervalX = L.N("BoutonConstruireColonneIntervalX");
    BoutonConstruireColonneIntervalY = L.N("BoutonConstruireColonneIntervalY");
    MasquerAutoBoutonsConstruire = L.B("MasquerAutoBoutonsConstruire");
    MasquerAutoBoutonsConstruireDecalageX = L.N("MasquerAutoBoutonsConstruireDecalageX");
    MasquerAutoBoutonsConstruireDecalageY = L.N("MasquerAutoBoutonsConstruireDecalageY");
    // Actualiser divides the hide offset by this duration to size each step of the slide.
    MasquerAutoBoutonsConstruireDuree = L.N("MasquerAutoBoutonsConstruireDuree");
    if (MasquerAutoBoutonsConstruireDuree < 1) L.Erreur("[Interface] MasquerAutoBoutonsConstruireDuree : au moins 1.");
}

// The info buttons (windows and pause) and the pause menu.
void ClsInterface::Lire_Disposition_Infos_Menu(LectureDisposition& L) {
    AfficherBoutonsInfos = L.B("AfficherBoutonsInfos");
    NombreBoutonsInfos = L.N("NombreBoutonsInfos");
    // Buttons 0 to 5 toggle the windows and 6 pauses; the menu reads 6.
    if (NombreBoutonsInfos < 7) L.Erreur("[Interface] NombreBoutonsInfos : au moins 7 boutons attendus.");
    BoutonInfosTransparents = L.B("BoutonInfosTransparents");
    BoutonInfosPositionX = L.N("BoutonInfosPositionX");
    BoutonInfosPositionY = L.N("BoutonInfosPositionY");
    BoutonInfosIntervalX = L.N("BoutonInfosIntervalX");
    BoutonInfosIntervalY = L.N("BoutonInfosIntervalY");
    BoutonInfosInfoBulle.clear();
    // One tooltip per button, keys counted from 1: seven buttons read "BoutonInfosInfoBulle1" to
    // "BoutonInfosInfoBulle7". A count below 1 reads none.
    for (std::int32_t n = 1; n <= NombreBoutonsInfos; ++n)
        BoutonInfosInfoBulle.push_back(L.S("BoutonInfosInfoBulle" + Decimal(n)));
    AfficherBoutonsMenu = L.B("AfficherBoutonsMenu");
    NombreBoutonsMenu = L.N("NombreBoutonsMenu");
    // A negative count is reported, reads no tooltip, and Init2_Boutons then builds no menu
    // button.
    if (NombreBoutonsMenu < 0) L.Erreur("[Interface] NombreBoutonsMenu : nombre négatif.");
    BoutonMenuTransparents = L.B("BoutonMenuTransparents");
    BoutonMenuPositionX = L.N("BoutonMenuPositionX");
    BoutonMenuPositionY = L.N("BoutonMenuPositionY");
    BoutonMenuIntervalX = L.N("BoutonMenuIntervalX");
    BoutonMenuIntervalY = L.N("BoutonMenuIntervalY");
    BoutonMenuInfoBulle.clear();
    for (std::int32_t n = 1; n <= NombreBoutonsMenu; ++n)
        BoutonMenuInfoBulle.push_back(L.S("BoutonMenuInfoBulle" + Decimal(n)));
}

// The order buttons.
void ClsInterface::Lire_Disposition_Deplacement(LectureDisposition& L) {
    AfficherBoutonsDeplacement = L.B("AfficherBoutonsDeplacement");
    NombreBoutonsDeplacement = L.N("NombreBoutonsDeplacement");
    if (NombreBoutonsDeplacement < 0) L.Erreur("[Interface] NombreBoutonsDeplacement : nombre négatif.");
    BoutonDeplacementPositionX = L.N("BoutonDeplacementPositionX");
    BoutonDeplacementPositionY = L.N("BoutonDeplacementPositionY");
    BoutonDeplacementIntervalX = L.N("BoutonDeplacementIntervalX");
    BoutonDeplacementIntervalY = L.N("BoutonDeplacementIntervalY");
    BoutonDeplacementNombreColonnes = L.N("BoutonDeplacementNombreColonnes");
    // As for the build buttons, the column count is a divisor in Init2_Boutons, which clamps it to
    // 1.
    if (BoutonDeplacementNombreColonnes < 1) L.Erreur("[Interface] BoutonDeplacementNombreColonnes : au moins 1.");
    BoutonDeplacementColonneIntervalX = L.N("BoutonDeplacementColonneIntervalX");
    BoutonDeplacementColonneIntervalY = L.N("BoutonDeplacementColonneIntervalY");
    BoutonDeplacementInfoBulle.clear();
    for (std::int32_t n = 1; n <= NombreBoutonsDeplacement; ++n)
        BoutonDeplacementInfoBulle.push_back(L.S("BoutonDeplacementInfoBulle" + Decimal(n)));
}

// The automatic-mode message, the map tooltips and the statistics.
void ClsInterface::Lire_Disposition_Messages(LectureDisposition& L) {
    AfficherMessageModeAuto = L.B("AfficherMessageModeAuto");
    MessageModeAutoCouleur = L.C("MessageModeAutoCouleur");
    MessageModeAutoMessage = L.S("MessageModeAutoMessage");
    MessageModeAutoPositionX = L.N("MessageModeAutoPositionX");
    MessageModeAutoPositionY = L.N("MessageModeAutoPositionY");
    AfficherInfoBulleTerrain = L.B("AfficherInfoBulleTerrain");
    AfficherStastistiques = L.B("AfficherStastistiques");
    CouleurStastistiques = L.C("CouleurStastistiques");
    StastistiquesPositionX = L.N("StastistiquesPositionX");
    StastistiquesPositionY = L.N("StastistiquesPositionY");
}

// Loads the item, button-sheet and window pictures through the graphics device, and the frame only
// when it is shown. It then lays out the buttons and sets up the windows. ImagesChargees_ is set
// only by this overload.
void ClsInterface::Init2(Graphique& dd, const ClsPerEcran& Ecran, const ClsJeuParam& Parametres) {
    ecran_ = &Ecran;
    const ClsAffBouton::Tailles tailles = ClsAffBouton::Tailles::Lire(main_->Dossier);
    AffObjets.Charger(dd, Parametres);
    // FeuillesBoutons pairs a member sheet with its kind. Each sheet is loaded in the list's
    // order.
    for (const auto& [feuille, genre] : FeuillesBoutons) (this->*feuille).Charger(dd, genre);
    if (AfficherCadre) {
        AffCadre.Charger(dd, "Cadre");
        // The frame is stretched to the whole screen, not to the player's half.
        AffCadre.Largeur = Ecran.Width();
        AffCadre.Hauteur = Ecran.Height();
    }
    AffFenetres.Charger(dd, "Fenetres");
    Init2_Boutons(Parametres, tailles);
    for (ClsIntFenetre& f : fenetres_) {
        // The window's Init may set its own position. The layout's place, set by Init2_Boutons
        // just before, is put back after it.
        const std::int32_t x = f.PositionX, y = f.PositionY;
        f.Init(dd, Parametres, style_);
        f.PositionX = x;
        f.PositionY = y;
    }
    ImagesChargees_ = true;
}

// Builds the same buttons and windows without a graphics device. The sheets are sized from the
// sizes file and Surface(), and no picture is loaded. The frame is still sized when shown, and
// ImagesChargees_ is left as it was.
void ClsInterface::Init2(const ClsPerEcran& Ecran, const ClsJeuParam& Parametres) {
    ecran_ = &Ecran;
    const ClsAffBouton::Tailles tailles = ClsAffBouton::Tailles::Lire(main_->Dossier);
    for (const auto& [feuille, genre] : FeuillesBoutons) (this->*feuille).Charger(genre, tailles, Surface());
    if (AfficherCadre) {
        AffCadre.Largeur = Ecran.Width();
        AffCadre.Hauteur = Ecran.Height();
    }
    Init2_Boutons(Parametres, tailles);
    for (ClsIntFenetre& f : fenetres_) {
        const std::int32_t x = f.PositionX, y = f.PositionY;
        f.Init(Parametres, style_, tailles);
        f.PositionX = x;
        f.PositionY = y;
    }
}

void ClsInterface::Init2_Boutons(const ClsJeuParam& Parametres, const ClsAffBouton::Tailles&) {
    // Every button below is built from a copy of this tooltip style, so it must be read before
    // them.
    style_ = StyleInfoBulle::Lire(main_->Dossier);
    vueEcran_ = Vue{ecran_->Width(), ecran_->Height(), 0, 0};
    // Tooltips stay in the player's part of the screen: with two players,
    // the other half is the other player's.
    const std::int32_t part = ecran_->Width() / nombreJoueurs_;
    zoneBulles_ = Vue{part, ecran_->Height(), numeroJoueur_ * part, 0};
    AffFenetres.Largeur = LargeurFenetres;
    AffFenetres.Hauteur = HauteurFenetres;

    // Build buttons: group g (from 1) of C buttons, place j in the group.
    const std::int32_t nc = std::max<std::int32_t>(Parametres.NombreBatimentsConstructibles, 0) + 1;
    boutonsConstruire_.assign(static_cast<std::size_t>(nc), ClsIntBouton(style_));
    etatsBoutonsConstruire_.assign(static_cast<std::size_t>(nc), 0);
    const std::int32_t C = std::max<std::int16_t>(BoutonConstruireNombreColonnes, 1);
    for (std::int32_t i = 0; i < nc; ++i) {
        ClsIntBouton& b = boutonsConstruire_[static_cast<std::size_t>(i)];
        // C = 3 and i = 4 give g = 2 and j = 1: X = origin + 2 × IntervalX + ColonneIntervalX.
        // With auto-hide on, every button starts at its hidden place, one offset away.
        const std::int32_t g = i / C + 1, j = i % C;
        b.PositionX = BoutonConstruirePositionX + g * BoutonConstruireIntervalX + j * BoutonConstruireColonneIntervalX;
        b.PositionY = BoutonConstruirePositionY + g * BoutonConstruireIntervalY + j * BoutonConstruireColonneIntervalY;
        if (MasquerAutoBoutonsConstruire) {
            b.PositionX += MasquerAutoBoutonsConstruireDecalageX;
            b.PositionY += MasquerAutoBoutonsConstruireDecalageY;
        }
    }
    // Only button 0 is made visible here.
    boutonsConstruire_[0].Visible = true;
    // The stored origin becomes the shown place of button 0, which the
    // slide aims at.
    BoutonConstruirePositionX = Sature16(BoutonConstruirePositionX + BoutonConstruireIntervalX);
    BoutonConstruirePositionY = Sature16(BoutonConstruirePositionY + BoutonConstruireIntervalY);

    // Status-bar buttons lie on the bars themselves.
    boutonsBarresStatut_.assign(static_cast<std::size_t>(std::max<std::int16_t>(NombreBoutonsBarresStatut, 0)),
                                ClsIntBouton(style_));
    // Button k lies on bar k: life, energy, magic, morale, the order Actions_Automatiques uses.
    // Buttons beyond the fourth keep their default place.
    const std::int16_t px[4] = {ViePositionX, EnergiePositionX, MagiePositionX, MoralPositionX};
    const std::int16_t py[4] = {ViePositionY, EnergiePositionY, MagiePositionY, MoralPositionY};
    for (std::size_t k = 0; k < boutonsBarresStatut_.size() && k < 4; ++k) {
        ClsIntBouton& b = boutonsBarresStatut_[k];
        // The hit zone is the bar itself: a square zone as wide as the bar
        // would cover the bars below it.
        b.Largeur = BarresStatutLargeur;
        b.Hauteur = BarresStatutHauteur;
        b.PositionX = px[k] + BarresStatutDecalageX;
        b.PositionY = py[k] + BarresStatutDecalageY;
        b.Visible = true;
    }
    // Sized again from the buttons actually built; a negative count gives none, with every
    // auto-recovery flag off.
    Options.NombreBoutonsBarresStatut = NombreBoutonsBarresStatut;
    Options.AutoRecuperation.assign(boutonsBarresStatut_.size(), false);

    // Lays out a single row: button k sits k steps of (dx, dy) from the first. It takes tooltip k,
    // or "" when the layout gave fewer tooltips than buttons.
    auto Ligne = [&](std::vector<ClsIntBouton>& boutons, std::int16_t n, std::int32_t x0, std::int32_t y0,
                     std::int32_t dx, std::int32_t dy, const std::vector<std::string>& bulles) {
        boutons.assign(static_cast<std::size_t>(std::max<std::int16_t>(n, 0)), ClsIntBouton(style_));
        for (std::size_t k = 0; k < boutons.size(); ++k) {
            boutons[k].PositionX = x0 + static_cast<std::int32_t>(k) * dx;
            boutons[k].PositionY = y0 + static_cast<std::int32_t>(k) * dy;
            boutons[k].InfoBulle = k < bulles.size() ? bulles[k] : std::string();
            boutons[k].Visible = true;
        }
    };
    Ligne(boutonsInfos_, NombreBoutonsInfos, BoutonInfosPositionX, BoutonInfosPositionY, BoutonInfosIntervalX,
          BoutonInfosIntervalY, BoutonInfosInfoBulle);
    Ligne(boutonsMenu_, NombreBoutonsMenu, BoutonMenuPositionX, BoutonMenuPositionY, BoutonMenuIntervalX,
          BoutonMenuIntervalY, BoutonMenuInfoBulle);

    // Order buttons: group g (from 0) of C buttons.
    boutonsDeplacement_.assign(static_cast<std::size_t>(std::max<std::int16_t>(NombreBoutonsDeplacement, 0)),
                               ClsIntBouton(style_));
    const std::int32_t CD = std::max<std::int16_t>(BoutonDeplacementNombreColonnes, 1);
    for (std::size_t i = 0; i < boutonsDeplacement_.size(); ++i) {
        ClsIntBouton& b = boutonsDeplacement_[i];
        const auto ii = static_cast<std::int32_t>(i);
        const std::int32_t g = ii / CD, j = ii % CD;
        b.PositionX =
            BoutonDeplacementPositionX + g * BoutonDeplacementIntervalX + j * BoutonDeplacementColonneIntervalX;
        b.PositionY =
            BoutonDeplacementPositionY + g * BoutonDeplacementIntervalY + j * BoutonDeplacementColonneIntervalY;
        b.InfoBulle = i < BoutonDeplacementInfoBulle.size() ? BoutonDeplacementInfoBulle[i] : std::string();
        b.Visible = true;
    }

    // Places come from the six read by Lire_Disposition_Ecran. A window beyond the sixth is placed
    // at 0, 0.
    fenetres_.assign(static_cast<std::size_t>(std::max<std::int16_t>(NombreFenetres, 0)), ClsIntFenetre());
    for (std::size_t k = 0; k < fenetres_.size(); ++k) {
        fenetres_[k].PositionX = k < FenetresPositionX.size() ? FenetresPositionX[k] : 0;
        fenetres_[k].PositionY = k < FenetresPositionY.size() ? FenetresPositionY[k] : 0;
    }

    const auto types = static_cast<std::size_t>(std::max<std::int16_t>(Parametres.NombreTypesObjets, 0));
    // One shortcut key per item type, all unbound (0).
    Options.TouchesRaccourciObjets.assign(types, 0);
    init2Fait_ = true;
}

// ---- Upkeep ----

void ClsInterface::Actualiser() {
    // Rebuilds the statistics text once per call, then moves the build buttons one step of their
    // slide.
    const Partie& m = *main_;
    const ClsJeuParam& P = m.Parametres;
    std::string texte;
    std::int32_t lignes = 0;
    // A fief's line counts its own characters, alive over all: a leader's
    // followers and summoned creatures are the leader's, not the fief's,
    // as for the fief's defeat.
    for (std::size_t f = 0; f < m.Fiefs.size(); ++f) {
        const ClsJeuFief& fief = m.Fiefs[f];
        const ClsJeuBatiment* chateau = f < m.Chateaux.size() ? &m.Chateaux[f] : nullptr;
        const bool debout = chateau && chateau->Vie > 0.0;
        // A fief drops out only when its castle is down or absent and all its characters are dead.
        // A fief whose castle still stands shows even with no one left, marked "&" after the "#".
        if (!debout && fief.NombreMorts >= fief.NombrePersos) continue;
        texte += "#";
        if (fief.NombreMorts >= fief.NombrePersos) texte += "&";
        // Camp 2 with five characters, two of them dead, gives "#(2) " then the people's name then
        // " 3/5".
        texte += "(" + Decimal(fief.Camp) + ") " + P.Peuples_Nom(fief.Peuple) + " " +
                 Decimal(static_cast<std::int64_t>(fief.NombrePersos) - fief.NombreMorts) + "/" +
                 Decimal(fief.NombrePersos);
        if (debout && chateau->MaxVie > 0) {
            // A castle at 45 of 300 gives 15, shown " - 15%". One at 6 of 200 gives 3, padded to "
            // - 03%".
            const double pourcent = chateau->Vie / chateau->MaxVie * 100.0;
            std::string p = TexteChiffresFrancais(Arrondi(pourcent));
            if (p.size() < 2) p = std::string(2 - p.size(), '0') + p;
            texte += " - " + p + "%";
        }
        ++lignes;
    }
    // The line count is kept with the text so the block can be placed from its bottom.
    texte_Stastistiques(texte, lignes);

    // Without auto-hide, or with no build buttons, nothing slides.
    if (!MasquerAutoBoutonsConstruire || boutonsConstruire_.empty()) return;
    // One step of the slide towards the shown or the hidden place.
    const std::int32_t D = std::max<std::int16_t>(MasquerAutoBoutonsConstruireDuree, 1);
    // (sx, sy) is button 0's shown place, the origin moved by Init2_Boutons. (hx, hy) is the
    // hidden place, one offset from it.
    const std::int32_t sx = BoutonConstruirePositionX, sy = BoutonConstruirePositionY;
    const std::int32_t hx = sx + MasquerAutoBoutonsConstruireDecalageX, hy = sy + MasquerAutoBoutonsConstruireDecalageY;
    const std::int32_t x0 = boutonsConstruire_[0].PositionX, y0 = boutonsConstruire_[0].PositionY;
    double sens = 0.0;
    // While the buttons are out, move toward the shown place, otherwise toward the hidden one. A
    // sens of 0 means button 0 is already there.
    if (boutonsConstruireSortis_ && (x0 != sx || y0 != sy)) sens = -1.0;
    else if (!boutonsConstruireSortis_ && (x0 != hx || y0 != hy)) sens = 1.0;
    if (sens == 0.0) return;
    // A step is the offset over the duration, rounded; the last step stops
    // on the target, so an offset that is not a whole number of steps still
    // ends the slide. Every button moves as button 0 does, keeping the grid.
    auto Pas = [](std::int32_t depuis, std::int32_t vers, double pas) {
        // Offset 100 over 30 steps gives a step near 3.33, rounded to 3. From 99 the last step is
        // min(3, 1) = 1, which stops on 100. An axis with no offset still gets a length of 1, but
        // a remaining distance of 0 makes its step 0.
        const std::int64_t reste = static_cast<std::int64_t>(vers) - depuis;
        const std::int64_t longueur = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::fabs(Arrondi(pas))));
        const std::int64_t p = std::min(longueur, reste < 0 ? -reste : reste);
        return static_cast<std::int32_t>(reste < 0 ? -p : p);
    };
    const std::int32_t cx = sens < 0 ? sx : hx, cy = sens < 0 ? sy : hy;
    // The step is measured on button 0 only. The direction comes from the sign of the remaining
    // distance, not from sens.
    const std::int32_t dx = Pas(x0, cx, sens * MasquerAutoBoutonsConstruireDecalageX / D);
    const std::int32_t dy = Pas(y0, cy, sens * MasquerAutoBoutonsConstruireDecalageY / D);
    for (ClsIntBouton& b : boutonsConstruire_) {
        // The same step goes to every button, so their spacing never changes.
        b.PositionX = Sature32(static_cast<double>(b.PositionX) + dx);
        b.PositionY = Sature32(static_cast<double>(b.PositionY) + dy);
    }
}

void ClsInterface::texte_Stastistiques(const std::string& Texte, std::int32_t Lignes) {
    texteStastistiques_ = Texte;
    // Each line takes 16 pixels upward: three lines with StastistiquesPositionY at 500 put the top
    // at 452.
    stastistiquesHaut_ = StastistiquesPositionY - Lignes * 16;
}

// Sends the orders due this tick for the character: refills of the status values whose
// auto-recovery is on, and the next item of the crafting queue while in the house. It returns 0 on
// every path.
std::int32_t ClsInterface::Actions_Automatiques(ClsJeuPerso& Perso, ClsJeuBatiment& Maison,
                                                const ClsJeuParam& Parametres) {
    Partie& m = *main_;
    // The character's index in the world.
    const auto no = static_cast<std::int32_t>(&Perso - m.Persos.data());
    if (no < 0 || static_cast<std::size_t>(no) >= m.Persos.size()) return 0;
    // In a network game these go as orders, replayed at the end of the
    // turn: what is due goes at most once a turn, so that nothing is asked
    // twice while it is on its way.
    const std::int32_t tour = ModCommandes::Tour_Envoi(m);
    // A dead character asks for no refill.
    if (Perso.Vivant()) {
        // c follows the status-bar buttons: 0 life, 1 energy, 2 magic, 3 morale. A value already
        // at its maximum asks for nothing.
        for (std::int16_t c = 0; c < 4; ++c) {
            const double valeurs[4] = {Perso.Definir_Vie(), Perso.Definir_Energie(), Perso.Definir_Magie(),
                                       Perso.Definir_Moral()};
            const double maxima[4] = {Perso.Definir_MaxVie(), Perso.Definir_MaxEnergie(), Perso.Definir_MaxMagie(),
                                      Perso.Definir_MaxMoral()};
            if (!AutoRecuperation_Carac(c) || valeurs[c] >= maxima[c]) continue;
            // A negative turn lifts the once-a-turn limit, so a refill is asked on every call
            // while it is due.
            if (tour >= 0 && ToursRecuperation[static_cast<std::size_t>(c)] == tour) continue;
            // The turn is noted before the order goes, so a second call in the same turn skips it.
            ToursRecuperation[static_cast<std::size_t>(c)] = tour;
            ModCommandes::Commande(m, no, ModCommandes::Recuperer{c});
        }
    }
    if (Perso.DansMaison) {
        // Only an idle character in the house takes the next item, at most one per turn.
        if (Perso.Inactif() && !FileFabricationObjets.empty() && (tour < 0 || TourFabrication != tour)) {
            const std::int16_t n = FileFabricationObjets.front();
            // The item leaves the queue even when PeutConstruire_Objet refuses it. An item that
            // cannot be made is dropped, not kept for later.
            FileFabricationObjets.pop_front();
            TourFabrication = tour;
            if (Perso.PeutConstruire_Objet(n, Maison, Parametres))
                ModCommandes::Commande(m, no, ModCommandes::Fabriquer{n});
        }
    } else {
        // Leaving the house empties the queue.
        FileFabricationObjets.clear();
    }
    return 0;
}
