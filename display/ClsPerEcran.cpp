// The resolutions read from Ini_Ecran, the chosen one written back, and the
// back buffers made at a game's start and freed at its end.
#include "display/ClsPerEcran.h"

#include <algorithm>
#include <new>

#include "platform/Graphique.h"
#include "platform/Nombres.h"
#include "platform/SortieEcran.h"
#include "rules/ClsFicINI.h"
#include "rules/LectureReglages.h"

namespace {

// Screens smaller than this cannot hold the interface; larger ones are no
// screen at all but a typing error.
constexpr double TailleMin = 320, TailleMax = 8192;
// The shipped file's table and choice, for a file that cannot give its own.
constexpr std::int16_t LargeursLivrees[] = {800, 1024, 1280}, HauteursLivrees[] = {600, 768, 1024};
constexpr double ResolutionLivree = 2;

}  // namespace

ClsPerEcran::ClsPerEcran(DossierJeu& dossier) : dossier_(&dossier) {
    LectureReglages l(dossier, FichierIni, SectionIni);
    ModeFenetre = l.OuiNon("ModeFenetre").value_or(true);
    const auto nombre = l.Nombre("NombreResolution", 1, 64);
    const auto choisie = l.Nombre("Resolution", -32768, 32767);
    // The table is one setting: a count the file cannot give, or an entry
    // it cannot, costs the whole table, and the shipped one stands in (the
    // sections a lost count would ask for are not read, nor told missing).
    bool table = nombre.has_value();
    for (int k = 1; table && k <= *nombre; ++k) {
        l.Section("Resolution_" + std::to_string(k));
        const auto largeur = l.Nombre("Largeur", TailleMin, TailleMax);
        const auto hauteur = l.Nombre("Hauteur", TailleMin, TailleMax);
        LargeursResolution.push_back(static_cast<std::int16_t>(largeur.value_or(0)));
        HauteursResolution.push_back(static_cast<std::int16_t>(hauteur.value_or(0)));
        table = largeur && hauteur;
    }
    if (!table) {
        LargeursResolution.assign(std::begin(LargeursLivrees), std::end(LargeursLivrees));
        HauteursResolution.assign(std::begin(HauteursLivrees), std::end(HauteursLivrees));
    }
    // A chosen entry outside the table falls back to the first one.
    const double no = choisie.value_or(ResolutionLivree);
    NoResolution = (no >= 1 && no <= Nombre_Resolutions()) ? static_cast<std::int16_t>(no - 1) : 0;
    largeur_ = LargeursResolution[static_cast<std::size_t>(NoResolution)];
    hauteur_ = HauteursResolution[static_cast<std::size_t>(NoResolution)];
    LectureReglages::Valeurs enUsage = {{"ModeFenetre", ModeFenetre ? "1" : "0"},
                                        {"NombreResolution", std::to_string(Nombre_Resolutions())},
                                        {"Resolution", std::to_string(NoResolution + 1)}};
    for (std::size_t k = 0; k < LargeursResolution.size(); ++k) {
        enUsage.emplace_back("", "Resolution_" + std::to_string(k + 1));
        enUsage.emplace_back("Largeur", std::to_string(LargeursResolution[k]));
        enUsage.emplace_back("Hauteur", std::to_string(HauteursResolution[k]));
    }
    avertissement_ = l.Avertissement("de l'écran", enUsage);
}

std::int32_t ClsPerEcran::Definir_ResolutionX(std::int32_t Valeur) const {
    if (Valeur < 0 || Valeur >= Nombre_Resolutions()) return 0;
    return LargeursResolution[static_cast<std::size_t>(Valeur)];
}

std::int32_t ClsPerEcran::Definir_ResolutionY(std::int32_t Valeur) const {
    if (Valeur < 0 || Valeur >= Nombre_Resolutions()) return 0;
    return HauteursResolution[static_cast<std::size_t>(Valeur)];
}

bool ClsPerEcran::Definir_Resolution(std::int32_t Valeur) {
    if (Valeur < 0 || Valeur >= Nombre_Resolutions()) return false;
    NoResolution = static_cast<std::int16_t>(Valeur);
    ClsFicINI ini(*dossier_);
    ini.NomFichier = FichierIni;
    ini.Section = SectionIni;
    // A link in the file's place is never written through.
    ini.LienCommeAbsent = true;
    return ini.Parametre("Resolution", std::to_string(Valeur + 1));
}

std::vector<std::string> ClsPerEcran::Init(Graphique& dd, SortieEcran* fenetre, Surface& SurfBack, Surface& SurfTemp,
                                           Rectangle& MonFond) {
    std::vector<std::string> erreurs;
    if (fenetre) fenetre->Ouvrir(largeur_, hauteur_, ModeFenetre);

    // The back buffer always has the chosen size; the background picture
    // gives its first content.
    try {
        SurfBack = Surface(largeur_, hauteur_);
    } catch (const std::bad_alloc&) {
        SurfBack = Surface();
        SurfTemp = Surface();
        erreurs.push_back(MessageErreurInit);
        erreurs.push_back(MessageEchecSurface);
        return erreurs;
    }
    SurfBack.DefinirGlyphes(dd.Glyphes());
    try {
        const Surface fond = dd.Charger("\\Images\\Fond" + std::to_string(largeur_) + ".bmp");
        SurfBack.Copier(0, 0, fond, fond.Bornes(), false);
    } catch (const ErreurImage& e) {
        // The game's words first, then which file and why.
        erreurs.push_back(std::string(MessageErreurInit) + "\n\n" + e.what());
    }
    SurfTemp = SurfBack;
    MonFond = {0, 0, largeur_, hauteur_};
    if (fenetre) fenetre->Presenter(SurfBack);
    return erreurs;
}

void ClsPerEcran::Femer_Ecran(SortieEcran* fenetre) {
    if (fenetre) fenetre->Fermer();
}
