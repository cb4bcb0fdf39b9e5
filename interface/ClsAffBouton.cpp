// Button sheets and window pictures.
#include "interface/ClsAffBouton.h"

#include "platform/DossierJeu.h"
#include "platform/Graphique.h"
#include "rules/ClsFicINI.h"
#include "rules/LectureIni.h"

namespace {

// The whole back buffer: HUD coordinates are screen coordinates.
Vue VueSurface(const Surface& s) { return Vue{s.Largeur(), s.Hauteur(), 0, 0}; }

}  // namespace

// Reads the width and height keys of every kind into one table. Each read gets the same error
// list, so Verifier, after the loop, reports all the bad keys at once.
ClsAffBouton::Tailles ClsAffBouton::Tailles::Lire(DossierJeu& Dossier) {
    ClsFicINI ini(Dossier);
    ini.NomFichier = "Ini_Boutons";
    ini.Section = "Boutons";
    ErreursFichier erreurs("Ini_Boutons.ini");
    Tailles t;
    for (std::size_t k = 0; k < NombreGenresBoutons; ++k) {
        // Kind Construire, whose Taille is BoutonConstruire, reads LargeurBoutonConstruire and
        // HauteurBoutonConstruire; no two kinds share a Taille, so no two share a key.
        const std::string taille(DescriptionsBoutons[k].Taille);
        t.Cellules[k].Largeur = LectureIni::Entier16(ini, "Largeur" + taille, erreurs);
        t.Cellules[k].Hauteur = LectureIni::Entier16(ini, "Hauteur" + taille, erreurs);
    }
    erreurs.Verifier();
    return t;
}

void ClsAffBouton::Charger(Graphique& dd, GenreBouton Genre) {
    // Reads the sizes of every kind on each call, though only Genre's are kept.
    const Tailles t = Tailles::Lire(dd.Dossier());
    const std::string image(DescriptionsBoutons[static_cast<std::size_t>(Genre)].Image);
    Charger(Genre, t, dd.Charger("\\Images\\Boutons\\" + image + ".bmp"));
}

void ClsAffBouton::Charger(GenreBouton Genre, const Tailles& tailles, Surface Image) {
    // The cell size is kept even when Image is empty, so a sheet with no picture still gives the
    // hit sizes its owner's accessors return.
    Largeur = tailles[Genre].Largeur;
    Hauteur = tailles[Genre].Hauteur;
    if (!Image.Vide()) sprite_.Charger(std::move(Image));
}

void ClsAffBouton::Afficher(std::int32_t X, std::int32_t Y, std::int32_t TypeBouton, std::int16_t Etat,
                            Surface& SurfBack, bool Transparent) {
    if (!sprite_.Charge() || Largeur <= 0 || Hauteur <= 0) return;
    // With 24 by 24 cells, TypeBouton 2 and Etat 1 select rows 24 to 48 and columns 48 to 72.
    sprite_.Selection(Etat * Hauteur, (Etat + 1) * Hauteur, TypeBouton * Largeur, (TypeBouton + 1) * Largeur);
    sprite_.Afficher(X, Y, SurfBack, VueSurface(SurfBack), Transparent);
}

void ClsAffFenetre::Charger(Graphique& dd, const std::string& Nom) {
    Charger(dd.Charger("\\Images\\Fenetres\\" + Nom + ".bmp"));
}

void ClsAffFenetre::Charger(Surface Image) {
    if (!Image.Vide()) sprite_.Charger(std::move(Image));
}

bool ClsAffFenetre::Opaque(std::int32_t X, std::int32_t Y, std::int16_t TypeFenetre) const {
    const Surface* image = sprite_.Image();
    // A point outside the cell, or a cell that runs past the picture, counts as not inked; a pixel
    // value of 0 is taken as the colour key.
    if (image == nullptr || X < 0 || Y < 0 || X >= Largeur || Y >= Hauteur) return false;
    // With 320-wide cells, TypeFenetre 2 and X 10 read column 650 of the picture.
    const std::int32_t x = TypeFenetre * Largeur + X;
    return x < image->Largeur() && Y < image->Hauteur() && image->Pixel(x, Y) != 0;
}

void ClsAffFenetre::Afficher(std::int32_t X, std::int32_t Y, Surface& SurfBack, std::int16_t TypeFenetre) {
    if (!sprite_.Charge() || Largeur <= 0 || Hauteur <= 0) return;
    sprite_.Selection(0, Hauteur, TypeFenetre * Largeur, (TypeFenetre + 1) * Largeur);
    sprite_.Afficher(X, Y, SurfBack, VueSurface(SurfBack), true);
}
