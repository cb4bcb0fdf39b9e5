// Loading the character sheets (every look file and the common sheet) and
// drawing a character's cell for its direction and step.
#include "display/ClsAffPerso.h"

#include <algorithm>

#include "rules/ClsJeuParam.h"
#include "rules/ListeApparences.h"

// The look sheets come first, in list order, and the common sheet comes last. Cutting the file
// name at its first '.' drops the extension, so "Chevalier.bmp" loads "Chevalier". NomsApparences
// keeps the full name for Charger_Hero.
void ClsAffPerso::Charger(Graphique& dd, const ClsJeuParam& Parametres, const ListeApparences& Liste) {
    Sprites.clear();
    NomsApparences.clear();
    for (const auto& a : Liste.Apparences) {
        ClsAffSprite s;
        s.Charger(dd, "Persos\\" + a.Dossier + "\\" + a.Fichier.substr(0, a.Fichier.find('.')));
        Sprites.push_back(std::move(s));
        NomsApparences.push_back(a.Fichier);
    }
    // This counts the look sheets only, not the common sheet added after, capped at 32767 to fit
    // in 16 bits.
    NombreApparences = static_cast<std::int16_t>(std::min<std::size_t>(Sprites.size(), 32767));
    ClsAffSprite commun;
    commun.Charger(dd, "Persos\\" + Parametres.Peuples_Nom(0));
    Sprites.push_back(std::move(commun));
    NomsApparences.push_back(Parametres.Peuples_Nom(0));
}

// The lookup matches the full file name among the look sheets only. An empty or unknown name gives
// 0, the first look.
std::int16_t ClsAffPerso::Charger_Hero(const std::string& FichierHero) const {
    if (FichierHero.empty()) return 0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(NombreApparences); ++k)
        if (NomsApparences[k] == FichierHero) return static_cast<std::int16_t>(k);
    return 0;
}

void ClsAffPerso::Afficher(std::int32_t X, std::int32_t Y, std::int16_t& Direction, std::int16_t Etape, bool,
                           std::int16_t Apparence, std::int16_t Largeur, std::int16_t Hauteur, bool Variante,
                           Surface& SurfBack, const Vue& vue, bool Hero, bool Translucide, std::int16_t AjustementX,
                           std::int16_t AjustementY) {
    if (Sprites.empty() || Apparence < 0) return;
    ClsAffSprite* feuille;
    std::int32_t b;
    // A hero draws from its own look sheet starting at column 0. Other characters share the common
    // sheet, where each appearance has two variants of three columns: Apparence 2 with Variante
    // gives b = 3 × (4 + 1) = 15.
    if (Hero) {
        if (Apparence >= NombreApparences) return;
        feuille = &Sprites[static_cast<std::size_t>(Apparence)];
        b = 0;
    } else {
        feuille = &Sprites.back();
        b = 3 * (2 * Apparence + (Variante ? 1 : 0));
    }
    std::int32_t colonne, ligne;
    // A step below 1 draws the group's middle column on row 2. Otherwise the step picks row Etape
    // − 1 and the direction the column, with direction 3 reusing direction 1's column: direction 2
    // at step 3 gives column b + 2, row 2.
    if (Etape < 1) {
        colonne = b + 1;
        ligne = 2;
    } else {
        ligne = Etape - 1;
        colonne = b + (Direction == 3 ? 1 : Direction);
    }
    feuille->AfficherCellule(colonne, ligne, Largeur, Hauteur, X, Y, SurfBack, vue, Translucide, AjustementX,
                             AjustementY);
}
