// Buttons of the in-game interface and their tooltips.
#include "interface/ClsIntBouton.h"

#include <algorithm>

#include "interface/ClsIntMessage.h"
#include "platform/DossierJeu.h"
#include "platform/Surface.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/LectureIni.h"

namespace {

// Lire and Definir_AfficherInfoBulle both go through this file and section, so the switch written
// back is the key Lire reads.
ClsFicINI IniBoutons(DossierJeu& Dossier) {
    ClsFicINI ini(Dossier);
    ini.NomFichier = "Ini_Boutons";
    ini.Section = "Boutons";
    return ini;
}

}  // namespace

StyleInfoBulle StyleInfoBulle::Lire(DossierJeu& Dossier) {
    ClsFicINI ini = IniBoutons(Dossier);
    ErreursFichier erreurs("Ini_Boutons.ini");
    StyleInfoBulle s;
    // Any number that is not 0 turns tooltips on; a missing key turns them off.
    s.AfficherInfoBulle = LectureIni::Reel(ini, "AfficherInfoBulle", erreurs) != 0.0;
    s.InfoBulleDecalageX = LectureIni::Entier16(ini, "InfoBulleDecalageX", erreurs);
    s.InfoBulleDecalageY = LectureIni::Entier16(ini, "InfoBulleDecalageY", erreurs);
    s.CouleurInfoBulle = LectureIni::Couleur(ini, "CouleurInfoBulle", erreurs);
    s.CouleurRectangleFond = LectureIni::Couleur(ini, "CouleurRectangleFond", erreurs);
    s.BordureRectangleFond = LectureIni::Entier16(ini, "BordureRectangleFond", erreurs);
    // Bad keys are gathered across every read and reported together here.
    erreurs.Verifier();
    return s;
}

MesureInfoBulle ClsIntBouton::Mesurer(const std::string& Texte) {
    // Widths count characters, not bytes: accented letters take one cell.
    MesureInfoBulle m;
    std::string_view s = Texte;
    // Each pass takes one line, ended by the first break character, or by '\r' when there is none.
    // An empty text still counts one line of width 0, and a text ending in a break counts no line
    // after it.
    do {
        const std::size_t p = s.find(ClsIntMessage::Caractere_RetourLigne());
        const std::size_t q = s.find('\r');
        // The width of a broken line includes its break character.
        if (p != std::string_view::npos)
            m.Colonnes =
                std::max<std::int32_t>(m.Colonnes, static_cast<std::int32_t>(LongueurCaracteres(s.substr(0, p + 1))));
        // For ab, a break, then cde, the result is 3 columns (ab with its break, then cde) and 2
        // lines.
        if (q != std::string_view::npos)
            m.Colonnes =
                std::max<std::int32_t>(m.Colonnes, static_cast<std::int32_t>(LongueurCaracteres(s.substr(0, q + 1))));
        ++m.Lignes;
        if (p != std::string_view::npos) {
            s.remove_prefix(p + 1);
        } else if (q != std::string_view::npos) {
            s.remove_prefix(q + 1);
        } else {
            m.Colonnes = std::max<std::int32_t>(m.Colonnes, static_cast<std::int32_t>(LongueurCaracteres(s)));
            s = {};
        }
    } while (!s.empty());
    return m;
}

void ClsIntBouton::Afficher_Info_Bulle(std::int32_t X, std::int32_t Y, ClsIntMessage& Message, Surface& SurfBack,
                                       const Vue& vue, bool ForcerAffichage) const {
    // ForcerAffichage draws the box even for an empty text or with tooltips off.
    if ((InfoBulle.empty() || !style_.AfficherInfoBulle) && !ForcerAffichage) return;
    Message.CouleurAvantPlan = 0;
    std::int32_t x = X + style_.InfoBulleDecalageX;
    std::int32_t y = Y + style_.InfoBulleDecalageY;
    const MesureInfoBulle m = Mesurer(InfoBulle);
    // The box size in pixels is the measured character grid times the font's cell size.
    const std::int32_t W = m.Colonnes * ClsIntMessage::Largeur_Caractere();
    const std::int32_t H = m.Lignes * ClsIntMessage::Hauteur_Caractere();
    const std::int32_t B = style_.BordureRectangleFond;
    // Kept inside the view's columns, from its left edge DecalageVueX.
    const std::int32_t gauche = vue.DecalageVueX, droite = vue.DecalageVueX + vue.LargeurVue;
    // Pushed back inside the view, either to its left edge or so that text plus border ends at its
    // right edge: a view from 0 of width 640, W 100, B 2 and x 600 give x 538. Vertically the view
    // runs from 0 to HauteurVue.
    if (x < gauche) x = gauche;
    else if (x + W + B > droite) x = droite - W - B;
    if (y < 0) y = 0;
    else if (y + H + B > vue.HauteurVue) y = vue.HauteurVue - H - B;
    // A black outline around the fill.
    SurfBack.Boite(x - B, y - B, x + W + B, y + H + B, 0, style_.CouleurRectangleFond);
    Message.CouleurAvantPlan = style_.CouleurInfoBulle;
    Message.Afficher(x, y, InfoBulle, SurfBack);
}

void ClsIntBouton::Definir_AfficherInfoBulle(bool Valeur, DossierJeu& Dossier) {
    // Only this button's copy of the style changes, and other buttons keep what they copied. The
    // file gets "1" or "0", which Lire reads back as on or off.
    style_.AfficherInfoBulle = Valeur;
    ClsFicINI ini = IniBoutons(Dossier);
    ini.Parametre("AfficherInfoBulle", Valeur ? "1" : "0");
}
