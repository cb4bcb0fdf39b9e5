// Reading settings keys with every fault of a file collected.
#include "rules/LectureIni.h"

#include <cmath>
#include <optional>

#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace LectureIni {

namespace {

// The value as read, a cut number reported by the caller rather than
// thrown, so that it joins the file's other faults.
std::string Lire(ClsFicINI& Ini, std::string_view Cle) {
    // The flag is turned off only for this read and put back after, so a cut value comes back to
    // be reported as a fault here while the caller's setting still holds for other reads.
    const bool refuser = Ini.RefuserNombresTronques;
    Ini.RefuserNombresTronques = false;
    std::string v = Ini.Parametre(Cle);
    Ini.RefuserNombresTronques = refuser;
    return v;
}

std::string Place(const ClsFicINI& Ini, std::string_view Cle) { return "[" + Ini.Section + "] " + std::string(Cle); }

// The number the value begins with ("3 lignes" reads 3); a value that
// begins with none, an empty one included, is a fault.
std::optional<double> Nombre(ClsFicINI& Ini, std::string_view Cle, ErreursFichier& Erreurs) {
    const std::string texte(Rogner(Lire(Ini, Cle)));
    // A cut value is refused before it is parsed, since its leading digits would otherwise read as
    // a smaller number.
    if (Ini.Tronquee()) {
        Erreurs.Ajouter(Place(Ini, Cle) + " : valeur trop longue (plus de " + std::to_string(ClsFicINI::LongueurMax) +
                        " caractères) : ce n'est pas un nombre.");
        return std::nullopt;
    }
    const auto v = ValeurEnTete(texte);
    if (!v) {
        Erreurs.Ajouter(Place(Ini, Cle) + (texte.empty() ? " : valeur manquante (un nombre attendu)."
                                                         : " : « " + texte + " » n'est pas un nombre."));
        return std::nullopt;
    }
    return v;
}

}  // namespace

std::int16_t Entier16(ClsFicINI& Ini, std::string_view Cle, ErreursFichier& Erreurs) {
    const auto v = Nombre(Ini, Cle, Erreurs);
    if (!v) return 0;
    // The bounds are checked on the rounded value, but the message shows the value as read (*v).
    const double r = Arrondi(*v);
    // Every fault returns 0 after adding its line, so the read goes on and the file's other faults
    // are still collected.
    if (r < -32768.0 || r > 32767.0) {
        Erreurs.Ajouter(Place(Ini, Cle) + " : " + TexteNombre(*v) + " est hors des limites (-32768 à 32767).");
        return 0;
    }
    return static_cast<std::int16_t>(r);
}

std::uint32_t Couleur(ClsFicINI& Ini, std::string_view Cle, ErreursFichier& Erreurs) {
    const auto v = Nombre(Ini, Cle, Erreurs);
    if (!v) return 0;
    const double r = Arrondi(*v);
    // 16777215 is 0xFFFFFF, the largest value that fits the three colour bytes of 0x00BBGGRR.
    if (r < 0.0 || r > 16777215.0) {
        Erreurs.Ajouter(Place(Ini, Cle) + " : la couleur " + TexteNombre(*v) + " est hors des limites (0 à 16777215).");
        return 0;
    }
    return static_cast<std::uint32_t>(r);
}

bool Booleen(ClsFicINI& Ini, std::string_view Cle, ErreursFichier& Erreurs) {
    const std::string texte(Rogner(Lire(Ini, Cle)));
    if (Ini.Tronquee()) {
        Erreurs.Ajouter(Place(Ini, Cle) + " : valeur trop longue (plus de " + std::to_string(ClsFicINI::LongueurMax) +
                        " caractères) : ce n'est pas 0 ou 1.");
        return false;
    }
    // The words are tested before any number, with letter case ignored, so "TRUE" and "vrai" are
    // both on.
    if (EgalSansCasse(texte, "True") || EgalSansCasse(texte, "Vrai")) return true;
    if (EgalSansCasse(texte, "False") || EgalSansCasse(texte, "Faux")) return false;
    const auto v = ValeurEnTete(texte);
    if (texte.empty() || !v) {
        Erreurs.Ajouter(Place(Ini, Cle) + (texte.empty() ? " : valeur manquante (0 ou 1 attendu)."
                                                         : " : « " + texte + " » n'est pas 0 ou 1."));
        return false;
    }
    // Any leading number other than 0 is on: "2", "-1" and "0.5" all read true.
    return *v != 0.0;
}

double Reel(ClsFicINI& Ini, std::string_view Cle, ErreursFichier& Erreurs) {
    const auto v = Nombre(Ini, Cle, Erreurs);
    // A fault reads 0.0, the same as a value that is missing.
    return v ? *v : 0.0;
}

}  // namespace LectureIni
