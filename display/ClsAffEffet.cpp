// Loading the visual effect sheets and drawing an effect's step.
#include "display/ClsAffEffet.h"

#include "rules/ClsJeuParam.h"

// The six vectors are cleared together and grow at the same index, so entry i of each holds effect
// i's sheet, cell size, step count, step duration and sound name. A throwing load leaves them
// equal in length.
void ClsAffEffet::Charger(Graphique& dd, const ClsJeuParam& Parametres) {
    Sprites.clear();
    Largeur.clear();
    Hauteur.clear();
    NombreEtapes.clear();
    DureeEtape.clear();
    Son.clear();
    for (int i = 0; i < Parametres.NombreEffets; ++i) {
        ClsAffSprite s;
        s.Charger(dd, "Effets\\" + Parametres.Effet_Fichier(i));
        Sprites.push_back(std::move(s));
        Largeur.push_back(Parametres.Effet_Largeur(i));
        Hauteur.push_back(Parametres.Effet_Hauteur(i));
        NombreEtapes.push_back(Parametres.Effet_NombreEtapes(i));
        DureeEtape.push_back(Parametres.Effet_DureeEtape(i));
        Son.push_back(Parametres.Effet_Son(i));
    }
}

void ClsAffEffet::Afficher(std::int32_t TypeEffet, std::int16_t Etape, std::int32_t X, std::int32_t Y,
                           Surface& SurfBack, const Vue& vue) {
    // An unknown effect type returns before indexing. Etape picks the column of row 0, and a step
    // past the sheet's width draws nothing.
    if (TypeEffet < 0 || static_cast<std::size_t>(TypeEffet) >= Sprites.size()) return;
    const auto t = static_cast<std::size_t>(TypeEffet);
    Sprites[t].AfficherCellule(Etape, 0, Largeur[t], Hauteur[t], X, Y, SurfBack, vue);
}
