// Screen pictures: the back buffer to the clipboard, and the whole map
// photographed view by view into numbered bitmap files.
#include "devices/ModCapture.h"

#include <cstdio>
#include <string>

#include "display/ClsAffTerrain.h"
#include "display/Vue.h"
#include "platform/ErreurFichier.h"
#include "platform/ImageBMP.h"
#include "platform/PressePapiers.h"
#include "platform/Surface.h"
#include "world/ClsJeuMonde.h"

// Returns false for an empty back buffer without touching the clipboard; otherwise the clipboard's
// own answer.
bool CopierEcranPressePapiers(const Surface& SurfBack, PressePapiers& pressePapiers) {
    if (SurfBack.Vide()) return false;
    return pressePapiers.MettreImage(SurfBack);
}

std::string NomCapture(std::int32_t n) {
    char nom[32];
    // Pads the number to at least three digits: 7 gives "Capture007.bmp", and 1234 gives
    // "Capture1234.bmp".
    std::snprintf(nom, sizeof nom, "Capture%03d.bmp", static_cast<int>(n));
    return nom;
}

std::int32_t GigaCapture(const std::filesystem::path& dossierJeu, const ClsJeuMonde& Monde,
                         const ClsAffTerrain& AffTerrain, Surface& SurfBack, std::int32_t& VueX, std::int32_t& VueY,
                         const CoucheCapture& couches, std::string* Erreur) {
    // Map sizes in pixels are cells times cell size, computed in 64 bits; for example, 200 cells
    // of 32 pixels give 6400.
    const std::int64_t largeurEcran = SurfBack.Largeur(), hauteurEcran = SurfBack.Hauteur();
    const std::int64_t largeurCarte = static_cast<std::int64_t>(Monde.LargeurCarte) * AffTerrain.LargeurCase;
    const std::int64_t hauteurCarte = static_cast<std::int64_t>(Monde.HauteurCarte) * AffTerrain.HauteurCase;
    // A screen of no size would never advance.
    if (largeurEcran <= 0 || hauteurEcran <= 0 || largeurCarte <= 0 || hauteurCarte <= 0) return 0;
    std::int32_t compteur = 0;
    // For a map 2000 wide on an 800 screen, x runs 0, 800 and 1600, and the clamp below turns
    // these into origins 0, 800 and 1200, so the last column ends on the map's edge.
    for (std::int64_t x = 0; x <= largeurCarte; x += largeurEcran) {
        for (std::int64_t y = 0; y <= hauteurCarte; y += hauteurEcran) {
            std::int64_t cx = x, cy = y;
            // On a map narrower than the screen the bound is negative: a 600 map on an 800 screen
            // gives cx = -200 for the only column.
            if (cx > largeurCarte - largeurEcran) cx = largeurCarte - largeurEcran;
            else if (cx < 0) cx = 0;
            if (cy > hauteurCarte - hauteurEcran) cy = hauteurCarte - hauteurEcran;
            else if (cy < 0) cy = 0;
            // The origin is written before drawing so that the layer callback, which draws player
            // 0's view, sees this tile's origin.
            VueX = static_cast<std::int32_t>(cx);
            VueY = static_cast<std::int32_t>(cy);
            // Beyond a small map's edge the picture is black, not the
            // previous tile.
            SurfBack.RemplirPixel565(0);
            // The view covers the whole back buffer, with no offset.
            const Vue ecran{static_cast<std::int32_t>(largeurEcran), static_cast<std::int32_t>(hauteurEcran), 0, 0};
            // The block path is taken only when the world asks for the optimised terrain and the
            // blocks are ready; otherwise the plain path draws it.
            if (Monde.TerrainOptimise && AffTerrain.BlocsPrets())
                AffTerrain.AfficheVeryFast(0, 0, VueX, VueY, ecran.LargeurVue, ecran.HauteurVue, SurfBack, ecran,
                                           Monde);
            else AffTerrain.AfficheFast(0, 0, VueX, VueY, ecran.LargeurVue, ecran.HauteurVue, SurfBack, ecran, Monde);
            if (couches.DessinerCouches) couches.DessinerCouches(ecran);
            if (couches.Presenter) couches.Presenter();
            // A clipboard refusal is ignored; the file is still written.
            if (couches.VersPressePapiers) CopierEcranPressePapiers(SurfBack, *couches.VersPressePapiers);
            std::string cause;
            // On a failed write, the count returned equals the files already written, and those
            // stay on disk.
            if (!EcrireBMP(SurfBack, dossierJeu / NomCapture(compteur), &cause)) {
                if (Erreur) *Erreur = ErreurEcriture::Message("la capture", NomCapture(compteur), cause);
                return compteur;
            }
            // The counter advances only after a successful write, so the numbers have no gaps.
            ++compteur;
        }
    }
    return compteur;
}
