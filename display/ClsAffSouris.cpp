// Loading the cursor sheet from Ini_Souris and drawing the cursor picture
// of what lies under it.
#include "display/ClsAffSouris.h"

#include "platform/ErreurFichier.h"
#include "platform/Graphique.h"
#include "rules/ClsFicINI.h"
#include "rules/LectureIni.h"

ClsAffSouris::ClsAffSouris(DossierJeu& dossier) {
    ClsFicINI ini(dossier);
    ini.NomFichier = "Ini_Souris";
    ini.Section = "Souris";
    ErreursFichier erreurs("Ini_Souris.ini");
    Chemin = ini.Parametre("Chemin");
    // A cell of no size draws no cursor: the player would play blind.
    auto taille = [&](const char* cle) {
        const std::int16_t n = LectureIni::Entier16(ini, cle, erreurs);
        if (n <= 0) erreurs.Ajouter(std::string("[Souris] ") + cle + " : un nombre plus grand que 0 attendu.");
        return n;
    };
    NombreCurseurs = taille("NombreCurseurs");
    LargeurImage = taille("LargeurImage");
    HauteurImage = taille("HauteurImage");
    erreurs.Verifier();
}

void ClsAffSouris::Charger(Graphique& dd) {
    // The picture's own message names the path; the player fixes it in the
    // setting that built it.
    try {
        Sprite.Charger(dd, Chemin + NomFichier);
    } catch (const ErreurImage& e) {
        throw ErreurImage(
            std::string("Curseur de la souris (Ini_Souris.ini, section [Souris], clé Chemin, suivie de « ") +
                NomFichier + " ») : " + e.what(),
            e.Chemin());
    }
}

void ClsAffSouris::Afficher(std::int32_t X, std::int32_t Y, std::int32_t TypeSouris, Surface& SurfBack,
                            const Vue& vue) {
    if (TypeSouris > NombreCurseurs || TypeSouris < 0) TypeSouris = 0;
    Sprite.AfficherCellule(TypeSouris, 0, LargeurImage, HauteurImage, X, Y, SurfBack, vue);
}
