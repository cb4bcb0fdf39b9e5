// Reading the terrain and world types, making the map's two grids, and the
// per-cell questions asked by the rest of the game.
#include "world/ClsJeuMonde.h"

#include <atomic>
#include <cmath>

#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"

namespace {

// Lenient 16-bit read: the file's sizes are small numbers; a value that
// does not fit is an error of the file, not a crash.
std::int16_t Lire16(ClsFicINI& ini, const char* cle, ErreursFichier& erreurs) {
    // Rounds before the range test, so 32767.4 is still accepted, while 32767.6 rounds to 32768
    // and is refused. A refused value is recorded and read as 0, so loading goes on and every bad
    // key of the file is reported together.
    double v = Arrondi(Val(ini.Parametre(cle)));
    if (v < -32768.0 || v > 32767.0) {
        erreurs.Ajouter("[" + ini.Section + "] " + cle + " : valeur hors limites.");
        return 0;
    }
    return static_cast<std::int16_t>(v);
}

}  // namespace

// The Terrains section comes first because its counts size everything after it. Terrain types are
// then read from Terrain_0 to Terrain_N, and world types from Monde_1 upward.
ClsJeuMonde::ClsJeuMonde(DossierJeu& dossier) : dossier_(&dossier) {
    ClsFicINI ini(dossier);
    ini.NomFichier = "Ini_Terrain";
    ErreursFichier erreurs("Ini_Terrain.ini");

    ini.Section = "Terrains";
    TerrainOptimise = VersBooleen(ini.Parametre("TerrainOptimise"));
    LargeurCase = Lire16(ini, "LargeurCase", erreurs);
    HauteurCase = Lire16(ini, "HauteurCase", erreurs);
    TerrainAnime = VersBooleen(ini.Parametre("TerrainAnime"));
    NombreEtapesAnimation = Lire16(ini, "NombreEtapesAnimation", erreurs);
    NombreTypesTerrains_ = Lire16(ini, "NombreTypesTerrains", erreurs);
    // Every pixel query divides by the cell size, and every map holds at
    // least the ground and one other terrain.
    if (LargeurCase < 1) erreurs.Ajouter("[Terrains] LargeurCase : la largeur d'une case doit être au moins 1.");
    if (HauteurCase < 1) erreurs.Ajouter("[Terrains] HauteurCase : la hauteur d'une case doit être au moins 1.");
    if (NombreTypesTerrains_ < 1)
        erreurs.Ajouter("[Terrains] NombreTypesTerrains : il faut au moins un type de terrain.");
    if (NombreEtapesAnimation < 0) NombreEtapesAnimation = 0;
    // Checked before the terrain table is sized from NombreTypesTerrains_, so a count below 1 or a
    // zero cell size never reaches the resize or the divisions in TerrainIndice.
    erreurs.Verifier();

    // There is one entry more than the count, because type 0 is the ground. A count of 3 reads
    // four sections, Terrain_0 to Terrain_3.
    TypeTerrain_.resize(static_cast<std::size_t>(NombreTypesTerrains_) + 1);
    for (int n = 0; n <= NombreTypesTerrains_; ++n) {
        ini.Section = "Terrain_" + std::to_string(n);
        TypeTerrainDef& t = TypeTerrain_[static_cast<std::size_t>(n)];
        t.Nom = ini.Parametre("Nom");
        t.CoefVitesse = static_cast<float>(Val(ini.Parametre("CoefVitesse")));
        t.Animation = VersBooleen(ini.Parametre("Animation"));
        t.Inconstructible = VersBooleen(ini.Parametre("Inconstructible"));
        t.ImgPersoDecalageX = Lire16(ini, "ImgPersoDecalageX", erreurs);
        t.ImgPersoDecalageY = Lire16(ini, "ImgPersoDecalageY", erreurs);
    }

    ini.Section = "Mondes";
    NombreTypesMondes = Lire16(ini, "NombreTypesMondes", erreurs);
    if (NombreTypesMondes < 1) erreurs.Ajouter("[Mondes] NombreTypesMondes : il faut au moins un type de monde.");
    // Monde_n is stored at index n - 1, and that vector index is what every lookup by world type
    // uses.
    for (int n = 1; n <= NombreTypesMondes; ++n) {
        ini.Section = "Monde_" + std::to_string(n);
        TypeMondeDef m;
        m.Nom = ini.Parametre("Nom");
        m.Relief = static_cast<float>(Val(ini.Parametre("Relief")));
        // One entry for every terrain type, ground included, so generation can index
        // SurfaceTerrain by any type from 0 to N.
        for (int t = 0; t <= NombreTypesTerrains_; ++t)
            m.SurfaceTerrain.push_back(Lire16(ini, ("SurfaceTerrain(" + std::to_string(t) + ")").c_str(), erreurs));
        m.Route = Lire16(ini, "Route", erreurs);
        if (m.Route > NombreTypesTerrains_)
            erreurs.Ajouter("[" + ini.Section + "] Route : le type de terrain " + std::to_string(m.Route) +
                            " n'existe pas.");
        TypeMondeTerrain_.push_back(std::move(m));
    }
    // Covers the terrain and world sections in one report.
    erreurs.Verifier();

    // Until Creer_Grilles runs, both grids hold a single cell, so no index is inside. Every
    // per-cell query then answers its off-map value.
    TerrainCategorie_.assign(1, 0);
    TerrainApparence_.assign(1, 0);
}

void ClsJeuMonde::Nouvelle_Empreinte_Sol() const {
    // Drawn from one count for every map, so that a stamp kept from a map
    // since gone never matches the one that took its place in memory.
    static std::atomic<std::uint64_t> compteur{0};
    // Pre-increment makes the first stamp 1, never the initial 0. Clearing the flag keeps this
    // stamp until the ground changes again.
    EmpreinteSol_ = ++compteur;
    SolChange_ = false;
}

bool ClsJeuMonde::Constructible(std::int32_t X, std::int32_t Y, std::int32_t l, std::int32_t H) const {
    // A point is tested alone. A rectangle is sampled one cell apart from its top-left corner. For
    // example, l = 40 with cells 16 wide tests dx = 0, 16 and 32. The constructor guarantees a
    // step of at least 1, so the loops end.
    if (l == 0 && H == 0) {
        std::int32_t i = TerrainIndice(X, Y);
        // Cells off the map and unknown types both count as unbuildable.
        if (!IndiceInterieur(i)) return false;
        std::int32_t t = TerrainCategorie_[static_cast<std::size_t>(i)];
        if (t < 0 || t > NombreTypesTerrains_) return false;
        return !TypeTerrain_[static_cast<std::size_t>(t)].Inconstructible;
    }
    for (std::int32_t dx = 0; dx <= l; dx += LargeurCase)
        for (std::int32_t dy = 0; dy <= H; dy += HauteurCase)
            if (!Constructible(X + dx, Y + dy)) return false;
    return true;
}

std::int16_t ClsJeuMonde::ImgDecalageX(std::int32_t X, std::int32_t Y) const {
    std::int32_t i = TerrainIndice(X, Y);
    // Off the map, or on an unknown type, the character is drawn with no offset.
    if (!IndiceInterieur(i)) return 0;
    std::int32_t t = TerrainCategorie_[static_cast<std::size_t>(i)];
    if (t < 0 || t > NombreTypesTerrains_) return 0;
    return TypeTerrain_[static_cast<std::size_t>(t)].ImgPersoDecalageX;
}

std::int16_t ClsJeuMonde::ImgDecalageY(std::int32_t X, std::int32_t Y) const {
    std::int32_t i = TerrainIndice(X, Y);
    if (!IndiceInterieur(i)) return 0;
    std::int32_t t = TerrainCategorie_[static_cast<std::size_t>(i)];
    if (t < 0 || t > NombreTypesTerrains_) return 0;
    return TypeTerrain_[static_cast<std::size_t>(t)].ImgPersoDecalageY;
}

bool ClsJeuMonde::AgrandirJusque(std::vector<std::int32_t>& grille, std::int32_t i) {
    if (i < 0) return false;
    // With a map size set, the limit is the size Creer_Grilles builds. A 10 x 10 map gives 11 x 11
    // + 1 = 122 cells, so the highest index is 121. Growth fills with 0, the ground.
    std::int64_t limite = MaxCellules;
    if (LargeurCarte > 0 && HauteurCarte > 0)
        limite = (static_cast<std::int64_t>(LargeurCarte) + 1) * (static_cast<std::int64_t>(HauteurCarte) + 1) + 1;
    if (i >= limite) return false;
    if (static_cast<std::size_t>(i) >= grille.size()) grille.resize(static_cast<std::size_t>(i) + 1, 0);
    return true;
}

std::int16_t ClsJeuMonde::Param_TerrainApparence(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= TerrainApparence_.size()) return 0;
    return static_cast<std::int16_t>(TerrainApparence_[static_cast<std::size_t>(i)]);
}

bool ClsJeuMonde::Param_TerrainApparence(std::int32_t i, std::int16_t valeur) {
    if (!AgrandirJusque(TerrainApparence_, i)) return false;
    TerrainApparence_[static_cast<std::size_t>(i)] = valeur;
    return true;
}

std::int16_t ClsJeuMonde::Param_TerrainCategorie(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= TerrainCategorie_.size()) return 0;
    return static_cast<std::int16_t>(TerrainCategorie_[static_cast<std::size_t>(i)]);
}

bool ClsJeuMonde::Param_TerrainCategorie(std::int32_t i, std::int16_t valeur) {
    // Unlike an appearance set, this one marks the ground changed, since the pace of a cell
    // depends only on its type.
    if (!AgrandirJusque(TerrainCategorie_, i)) return false;
    TerrainCategorie_[static_cast<std::size_t>(i)] = valeur;
    Sol_Change();
    return true;
}

bool ClsJeuMonde::Param_TerrainAnimation(std::int32_t i) const {
    // An index outside the grid reads type 0, so the ground's Animation flag answers.
    std::int32_t t = Param_TerrainCategorie(i);
    if (t < 0 || t > NombreTypesTerrains_) return false;
    return TypeTerrain_[static_cast<std::size_t>(t)].Animation;
}

const std::string& ClsJeuMonde::Param_MondeNom(std::int32_t type) const {
    static const std::string vide;
    // A static string, so the returned reference stays valid whatever the caller does.
    if (type < 0 || static_cast<std::size_t>(type) >= TypeMondeTerrain_.size()) return vide;
    return TypeMondeTerrain_[static_cast<std::size_t>(type)].Nom;
}

std::int32_t ClsJeuMonde::Longueur_Diagonale() const {
    // In pixels. Cells 16 x 16 on a 100 x 75 map give 1600 and 1200, so the result is 2000.
    double l = static_cast<double>(LargeurCase) * LargeurCarte;
    double h = static_cast<double>(HauteurCase) * HauteurCarte;
    return Sature32(std::sqrt(l * l + h * h));
}

void ClsJeuMonde::Ecrire(const char* cle, bool valeur) {
    // Each write opens the file again and stores the flag as "1" or "0", so the setting persists
    // between runs.
    ClsFicINI ini(*dossier_);
    ini.NomFichier = "Ini_Terrain";
    ini.Section = "Terrains";
    ini.Parametre(cle, valeur ? "1" : "0");
}

void ClsJeuMonde::Definir_TerrainOptimise(bool valeur) {
    // The field is updated first, so the running game sees the new value even before the file is
    // written.
    TerrainOptimise = valeur;
    Ecrire("TerrainOptimise", valeur);
}

void ClsJeuMonde::Definir_TerrainAnime(bool valeur) {
    TerrainAnime = valeur;
    Ecrire("TerrainAnime", valeur);
}

void ClsJeuMonde::Creer_Grilles() {
    // For a 10 x 10 map this gives 122 cells, indices 0 to 121. Index 0 and the last index sit
    // outside IndiceInterieur's range.
    std::size_t n = (static_cast<std::size_t>(LargeurCarte) + 1) * (static_cast<std::size_t>(HauteurCarte) + 1) + 1;
    TerrainCategorie_.assign(n, 0);
    TerrainApparence_.assign(n, 0);
    // Both grids are now all ground, so any pace kept with the old stamp must not be reused.
    Sol_Change();
}
