// The rules database: loading stages 0 to 3 and 5 (characters, eras,
// resources and deposits, buildings, peoples), the checks of references
// between files, and the accessors of those families. Items, services,
// scenery and effects live in ClsJeuParam_Objets.cpp, races in
// ClsJeuParam_Races.cpp, the line parser in ClsJeuParam_Analyse.cpp.
#include "rules/ClsJeuParam.h"

#include <algorithm>
#include <filesystem>

#include "platform/CheminConfine.h"
#include "platform/DossierJeu.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam_Lecture.h"
#include "rules/ModRandom.h"

using namespace regles;

namespace {
// Quotes a written value between « and » in fault messages, so a value that is blank or has stray
// text around it still stands out.
std::string Entre(std::string_view texte) { return "« " + std::string(texte) + " »"; }
}  // namespace

// ---------------------------------------------------------------------------
// Conversions

namespace regles {

// A std::range_error from VersEntier16 becomes an empty result, so a value out of range becomes a
// fault in the file's list rather than an exception that ends the load.
std::optional<std::int16_t> Entier16(double x) {
    try {
        return VersEntier16(x);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
}

// Same as Entier16 for 32-bit values: the range_error from VersEntier32 is caught and turned into
// an empty result.
std::optional<std::int32_t> Entier32(double x) {
    try {
        return VersEntier32(x);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
}

// A line number of 0 marks a key read from an INI section; any other number marks a line of a
// line-based file. For example, {"Ressource_3", 0, "Nom"} gives "Section [Ressource_3], clé Nom".
std::string LieuValeur::Texte() const {
    if (ligne == 0) return "Section [" + std::string(section) + "], clé " + std::string(cle);
    return "Ligne " + std::to_string(ligne) + ", clé " + std::string(cle);
}

// Adds the fault, prefixed by its place, to the file's shared list and returns. Reading goes on,
// so one pass over a file can gather every fault it holds.
void Conversion::Erreur(std::string_view message) const {
    erreurs.Ajouter(lieu.Texte() + " : " + std::string(message));
}

// The lenient read: the text goes through Val as it is, and no fault is reported whatever the text
// holds.
double Conversion::Souple(std::string_view texte) const { return Val(texte); }

namespace {
// The trimmed text is quoted, so the message shows the value as the author wrote it, not the
// number it was parsed into.
std::string Depasse16(std::string_view texte) {
    return Entre(Rogner(texte)) + " dépasse les limites permises (-32768 à 32767).";
}
std::string Depasse32(std::string_view texte) {
    return Entre(Rogner(texte)) + " dépasse les limites permises (-2147483648 à 2147483647).";
}
}  // namespace

// The offset is added before the range check. With decalage -1, "1" gives 0. "40000" gives 40000
// (no offset), which is out of range: the fault is reported and 0 is returned, so the caller
// always gets a usable value.
std::int16_t Conversion::Souple16(std::string_view texte, double decalage) const {
    auto v = Entier16(Val(texte) + decalage);
    if (!v) Erreur(Depasse16(texte));
    return v.value_or(0);
}

// Same as Souple16 with the 32-bit limits. On overflow the fault is reported and 0 is returned.
std::int32_t Conversion::Souple32(std::string_view texte, double decalage) const {
    auto v = Entier32(Val(texte) + decalage);
    if (!v) Erreur(Depasse32(texte));
    return v.value_or(0);
}

// A blank value and a value that is not a number get different messages. Both return nothing, so
// the caller keeps its default and no guessed number is stored.
std::optional<double> Conversion::Strict(std::string_view texte) const {
    if (Rogner(texte).empty()) {
        Erreur("valeur absente, un nombre est attendu.");
        return std::nullopt;
    }
    auto v = ValeurStricte(texte);
    if (!v) Erreur(Entre(Rogner(texte)) + " n'est pas un nombre.");
    return v;
}

// The offset is applied after the text is parsed, and the 16-bit range is checked on the shifted
// value. With decalage -1, a 1-based index "1" written in the file becomes 0.
std::optional<std::int16_t> Conversion::Strict16(std::string_view texte, double decalage) const {
    auto x = Strict(texte);
    if (!x) return std::nullopt;
    auto v = Entier16(*x + decalage);
    if (!v) Erreur(Depasse16(texte));
    return v;
}

// Same as Strict16, checked against the 32-bit range.
std::optional<std::int32_t> Conversion::Strict32(std::string_view texte, double decalage) const {
    auto x = Strict(texte);
    if (!x) return std::nullopt;
    auto v = Entier32(*x + decalage);
    if (!v) Erreur(Depasse32(texte));
    return v;
}

// The value is rounded through Arrondi before the inclusive check, but the message quotes the
// value as written. For example, Plage(3.6, 0, 3) rounds to 4 and fails with "valeurs permises : 0
// à 3". When maximum is below minimum, no value can pass, and the message says so.
bool Conversion::Plage(double ecrit, std::int32_t minimum, std::int32_t maximum, std::string_view quoi) const {
    double v = Arrondi(ecrit);
    if (v >= minimum && v <= maximum) return true;
    // A minimum of -32768 means any negative value stands for none.
    std::string permis = maximum < minimum ? std::string("aucune valeur permise")
                         : minimum == -32768
                             ? "valeurs permises : 0 à " + std::to_string(maximum) + ", ou négative"
                             : "valeurs permises : " + std::to_string(minimum) + " à " + std::to_string(maximum);
    Erreur(TexteNombre(ecrit) + " ne désigne " + std::string(quoi) + " (" + permis + ").");
    return false;
}

// No rounding here: the value is compared as it is. A failure only records the fault; each caller
// chooses whether to keep the value or fall back.
bool Conversion::AuMoins(double valeur, std::int32_t minimum) const {
    if (valeur >= minimum) return true;
    Erreur("la valeur " + TexteNombre(valeur) + " est trop petite (au moins " + std::to_string(minimum) + ").");
    return false;
}

}  // namespace regles

// ---------------------------------------------------------------------------
// Key-by-key reader

ClsJeuParam::LecteurINI::LecteurINI(DossierJeu& dossier, std::string nomFichier)
    : ini_(dossier), erreurs_(nomFichier + ".ini"), dossier_(&dossier) {
    // The file name is set before the check below, so ini_ and the fault list both refer to the
    // same file.
    ini_.NomFichier = nomFichier;
    ini_.RefuserNombresTronques = false;  // TexteNombre reports them with the file's other faults
    // The check takes an error_code, so a path that cannot be examined counts as missing instead
    // of throwing. A missing file throws at once: it is the one fault that is not gathered with
    // the others.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dossier.Chemin(nomFichier + ini_.Extension), ec))
        throw ErreurFichier(Fichier(), "Le fichier est introuvable dans le dossier du jeu.");
}

// The place text for the current section and key. It is used both in fault messages and as the
// place stored in deferred references.
std::string ClsJeuParam::LecteurINI::Lieu(std::string_view cle) const {
    return regles::LieuValeur{ini_.Section, 0, cle}.Texte();
}

// A Conversion that writes its faults into this file's list and names the current section and key.
// It is cheap enough to make once per key.
regles::Conversion ClsJeuParam::LecteurINI::A(std::string_view cle) { return {erreurs_, {ini_.Section, 0, cle}}; }

// A value that FauteChemin refuses is reported and replaced by an empty string, so a refused path
// never reaches the callers.
std::string ClsJeuParam::LecteurINI::NomChemin(std::string_view cle) {
    std::string texte = ini_.Parametre(cle);
    if (auto faute = FauteChemin(texte, Lieu(cle))) {
        erreurs_.Ajouter(*faute);
        return {};
    }
    return texte;
}

// A value cut at LongueurMax is reported and replaced by "0", so the cut prefix is never parsed as
// another number. This is why the constructor turns RefuserNombresTronques off.
std::string ClsJeuParam::LecteurINI::TexteNombre(std::string_view cle) {
    std::string texte = ini_.Parametre(cle);
    if (!ini_.Tronquee()) return texte;
    A(cle).Erreur("valeur trop longue (plus de " + std::to_string(ClsFicINI::LongueurMax) +
                  " caractères) : ce n'est pas un nombre.");
    return "0";
}

// Every failure falls back to minimum, whether the value is not a number, too large for 16 bits,
// or below the minimum. For example, "-3" with a minimum of 4 reports a fault and returns 4, so a
// count is never below its minimum.
std::int16_t ClsJeuParam::LecteurINI::Compte(std::string_view cle, std::int16_t minimum) {
    auto n = A(cle).Strict16(TexteNombre(cle));
    if (!n) return minimum;
    if (!A(cle).AuMoins(*n, minimum)) return minimum;
    return *n;
}


// The declared count is capped by the numbered sections found in the file. The final max restores
// the minimum even when fewer sections exist; the keys of the missing sections then read as empty.
std::int16_t ClsJeuParam::LecteurINI::CompteSections(std::string_view cle, std::int16_t minimum,
                                                     std::string_view prefixe) {
    std::int16_t n = Compte(cle, minimum);
    return static_cast<std::int16_t>(std::max<std::int32_t>(BornerSections(cle, n, prefixe), minimum));
}

// As the message shows, presentes is taken as the count of sections found, so presentes + 1 names
// the first one missing. For example, 5 declared with only Ressource_1 to Ressource_3 present
// reports that [Ressource_4] is missing and returns 3.
std::int32_t ClsJeuParam::LecteurINI::BornerSections(std::string_view cle, std::int32_t nombre,
                                                     std::string_view prefixe) {
    // A count of zero or below needs no sections, so the file's section list is not read at all.
    if (nombre <= 0) return nombre;
    std::int32_t presentes = NumerosPresents(dossier_->Sections(Fichier()), nombre, prefixe, "");
    if (presentes >= nombre) return nombre;
    A(cle).Erreur(std::to_string(nombre) + " annoncés, mais la section [" + std::string(prefixe) +
                  std::to_string(presentes + 1) + "] manque au fichier.");
    return presentes;
}

std::int32_t ClsJeuParam::LecteurINI::BornerEntrees(std::string_view cleNombre, std::int32_t nombre,
                                                    std::string_view prefixe, std::string_view suffixe) {
    // Held to the size of the section: each entry missing below that is
    // reported by its own key as the list is read, and the loop costs no
    // more than the section.
    if (nombre <= 0) return nombre;
    // If the section has at least as many keys as entries declared, the count is kept as it is.
    // Any entry still missing is then reported by its own key as the list is read.
    const std::vector<std::string> cles = dossier_->Cles(Fichier(), Section());
    if (nombre <= static_cast<std::int32_t>(cles.size())) return nombre;
    // Entry keys take the form prefix(n)suffix, for example ObjetsFabriques(3) or
    // Monstre(2)Indice; the suffix may be empty.
    std::string ouvre = std::string(prefixe) + "(";
    std::string ferme = ")" + std::string(suffixe);
    std::int32_t presentes = NumerosPresents(cles, nombre, ouvre, ferme);
    A(cleNombre).Erreur(std::to_string(nombre) + " annoncés, mais la clé " + ouvre + std::to_string(presentes + 1) +
                        ferme + " manque à la section.");
    return presentes;
}

// ---------------------------------------------------------------------------
// Empty rows read for an index outside a table: references are none.

const ClsJeuParam::ParamRessource& ClsJeuParam::ParamRessource::Absent() {
    // Built once, on first use. Its references are set to -1 so that a read past the table means
    // "none", not resource 0, which is a real row.
    static const ParamRessource vide = [] {
        ParamRessource r;
        r.TypeMatierePremiere = -1;
        r.TypeTerrainRessource = -1;
        return r;
    }();
    return vide;
}

// The empty deposit row yields no resource: its TypeRessource is -1 rather than 0.
const ClsJeuParam::ParamTerrainRessource& ClsJeuParam::ParamTerrainRessource::Absent() {
    static const ParamTerrainRessource vide = [] {
        ParamTerrainRessource t;
        t.TypeRessource = -1;
        return t;
    }();
    return vide;
}

// The empty building row makes no resource: its RessourceFabrique is -1.
const ClsJeuParam::ParamBatiment& ClsJeuParam::ParamBatiment::Absent() {
    static const ParamBatiment vide = [] {
        ParamBatiment b;
        b.RessourceFabrique = -1;
        return b;
    }();
    return vide;
}

// ---------------------------------------------------------------------------
// Loading

ClsJeuParam::ClsJeuParam(DossierJeu& dossier) : dossier_(&dossier) {}

// Each step replaces its tables, so running a step again reloads it. Later steps read counts set
// by earlier ones: buildings size their prices by NombreRessources and compare their eras with
// NombreEpoques. Unknown step numbers do nothing.
void ClsJeuParam::Init(std::int16_t Etape) {
    switch (Etape) {
    case 0: Charger_Persos(); break;
    case 1: Charger_Fiefs(); break;
    case 2: Charger_Ressources(); break;
    case 3: Charger_Batiments(); break;
    case 4:
        Charger_Objets();
        Charger_Decors();
        break;
    case 5: Charger_Peuples(); break;
    case 6: Charger_Effets(); break;
    case 7: Charger_Races(); break;
    default: break;
    }
}


void ClsJeuParam::Charger_Persos() {
    LecteurINI f(*dossier_, "Ini_Parametres_Persos");
    f.Section("Transactions");
    // Kept as a double and read strictly: a blank value or one that is not a number is a fault,
    // not a silent 0.
    CoefficientAchat = f.Strict("CoefficientAchat");

    f.Section("Personnages");
    // These counts are read strictly and never below 0. The default sizes below are read
    // leniently.
    PersosNombreApparences = f.Compte("PersosNombreApparences", 0);
    PersosLargeurDefaut = f.Souple16("PersosLargeurDefaut");
    PersosHauteurDefaut = f.Souple16("PersosHauteurDefaut");
    PersosMaxVie = f.Strict32("PersosMaxVie");
    PersosMaxEnergie = f.Strict32("PersosMaxEnergie");
    PersosMaxMagie = f.Strict32("PersosMaxMagie");
    PersosMaxMoral = f.Strict32("PersosMaxMoral");
    PersosNiveauSpecialesDepart = f.Strict32("PersosNiveauSpecialesDepart");
    PersosMaxRessources = f.Strict32("PersosMaxRessources");
    PersosNiveauServicesDepart = f.Strict32("PersosNiveauServicesDepart");
    PersosNiveauObjetsDepart = f.Strict32("PersosNiveauObjetsDepart");
    PersosAttaque = f.Strict32("PersosAttaque");
    PersosPorteeAttaque = f.Strict32("PersosPorteeAttaque");
    PersosDefense = f.Strict32("PersosDefense");
    PersosVitesse = f.Strict16("PersosVitesse");
    // Every character's slot rows are sized by these.
    PersosNombreObjetsEquipes = f.Compte("PersosNombreObjetsEquipes", 0);
    PersosNombreObjetsInventaire = f.Compte("PersosNombreObjetsInventaire", 0);
    // Competence levels are divided by these starting levels.
    f.A("PersosNiveauSpecialesDepart").AuMoins(PersosNiveauSpecialesDepart, 1);
    f.A("PersosNiveauServicesDepart").AuMoins(PersosNiveauServicesDepart, 1);
    f.A("PersosNiveauObjetsDepart").AuMoins(PersosNiveauObjetsDepart, 1);

    f.Section("Competences_Speciales");
    // Competences 0 (building), 1 (blows on buildings), 2 (combat) and
    // 3 (bargaining) are named by the rules themselves.
    NombreCompetencesSpeciales = f.Compte("NombreCompetencesSpeciales", 4);
    ListeCompetencesSpeciales.assign(static_cast<std::size_t>(NombreCompetencesSpeciales), std::string());
    // Keys are numbered from 1 in the file; the list is indexed from 0.
    for (std::int32_t k = 0; k < NombreCompetencesSpeciales; ++k)
        ListeCompetencesSpeciales[static_cast<std::size_t>(k)] =
            f.Texte("CompetencesSpeciales" + std::to_string(k + 1));
    f.Verifier();
}

void ClsJeuParam::Charger_Fiefs() {
    LecteurINI f(*dossier_, "Ini_Parametres_Fiefs");
    f.Section("Epoques");
    // A fief starts in era 0.
    NombreEpoques = f.CompteSections("NombreEpoques", 1, "Epoque_");
    ListeEpoques.assign(static_cast<std::size_t>(NombreEpoques), ParamEpoque{});
    for (std::int32_t i = 0; i < NombreEpoques; ++i) {
        ParamEpoque& e = ListeEpoques[static_cast<std::size_t>(i)];
        f.Section("Epoque_" + std::to_string(i + 1));
        e.Nom = f.Texte("Nom");
        e.BonusVieChateau = f.Strict32("BonusVieChateau");
        // The starting amounts are read leniently: a faulty value causes no fault.
        e.ChateauxRessourcesDepart = f.Souple("ChateauxRessourcesDepart");
        e.PersosRessourcesDepart = f.Souple("PersosRessourcesDepart");
        e.PersosArgentDepart = f.Souple("PersosArgentDepart");
    }
    f.Verifier();
}

void ClsJeuParam::Charger_Ressources() {
    LecteurINI f(*dossier_, "Ini_Parametres_Ressources");
    f.Section("Ressources");
    // Resource 0 feeds life and resource 1 energy: the rules name them.
    NombreRessources = f.CompteSections("NombreRessources", 2, "Ressource_");
    ListeRessources.assign(static_cast<std::size_t>(NombreRessources), ParamRessource{});
    for (std::int32_t i = 0; i < NombreRessources; ++i) {
        ParamRessource& r = ListeRessources[static_cast<std::size_t>(i)];
        f.Section("Ressource_" + std::to_string(i + 1));
        r.Nom = f.Texte("Nom");
        r.NomCompetence = f.Texte("NomCompetence");
        r.VitesseExtraction = f.Souple("VitesseExtraction");
        // 0 in the file means no raw material and becomes -1 without a fault, while n from 1 to
        // NombreRessources becomes n - 1. For example, "3" gives 2, and "7" with 5 resources is
        // reported and stored as -1.
        double matiere = f.Souple("TypeMatierePremiere");
        r.TypeMatierePremiere = f.A("TypeMatierePremiere").Plage(matiere, 0, NombreRessources, "aucune ressource")
                                    ? static_cast<std::int32_t>(Arrondi(matiere)) - 1
                                    : -1;
        r.QuantiteMatierePremiere = f.Souple("QuantiteMatierePremiere");
        r.PrixVente = f.Souple("PrixVente");
        r.Mangeable = f.Booleen("Mangeable");
        r.GainVie = f.Souple("GainVie");
        r.GainEnergie = f.Souple("GainEnergie");
        r.GainMagie = f.Souple("GainMagie");
        r.GainMoral = f.Souple("GainMoral");
        r.NecessairePourConstruire = f.Booleen("NecessairePourConstruire");
        // The era is written 1-based and stored 0-based through the offset of -1.
        r.Epoque = f.Souple16("Epoque", -1);
    }

    f.Section("Terrain_Ressources");
    // A file may declare no deposit types at all.
    NombreTerrainRessource = f.CompteSections("NombreTerrainRessource", 0, "TerrainRessource_");
    ListeTerrainRessources.assign(static_cast<std::size_t>(NombreTerrainRessource), ParamTerrainRessource{});
    for (std::int32_t t = 0; t < NombreTerrainRessource; ++t) {
        ParamTerrainRessource& d = ListeTerrainRessources[static_cast<std::size_t>(t)];
        f.Section("TerrainRessource_" + std::to_string(t + 1));
        d.Nom = f.Texte("Nom");
        // A deposit always yields some resource.
        auto type = f.A("TypeRessource").Strict16(f.Texte("TypeRessource"));
        // Starts as none, so a faulty value leaves the deposit yielding nothing.
        d.TypeRessource = -1;
        if (type && f.A("TypeRessource").Plage(*type, 1, NombreRessources, "aucune ressource"))
            d.TypeRessource = static_cast<std::int16_t>(*type - 1);
        d.Quantite = f.Souple("Quantite");
    }
    // The last deposit type that yields a resource is the one remembered.
    for (std::int32_t t = 0; t < NombreTerrainRessource; ++t) {
        // TypeRessource was range-checked against NombreRessources, so the index into
        // ListeRessources stays within the table.
        std::int16_t r = ListeTerrainRessources[static_cast<std::size_t>(t)].TypeRessource;
        if (r < 0) continue;
        ListeRessources[static_cast<std::size_t>(r)].Recoltable = true;
        ListeRessources[static_cast<std::size_t>(r)].TypeTerrainRessource = static_cast<std::int16_t>(t);
    }
    // The faults are checked first. The unreachable deposit kinds that follow are only a warning,
    // and the game goes on.
    f.Verifier();
    Signaler_Gisements_Inatteignables(f.Fichier());
}

// A deposit kind past those the keys and the order buttons reach is
// played all the same (the map holds it, a click harvests it), but no key
// nor button sends a character to it: its author learns which kinds.
void ClsJeuParam::Signaler_Gisements_Inatteignables(const std::string& Fichier) {
    // This file's earlier warning is removed first, so reloading it never repeats the warning.
    std::erase_if(Avertissements, [&](const AvertissementFichier& a) { return a.Fichier == Fichier; });
    if (NombreTerrainRessource <= NombreGisementsAtteignables) return;
    const std::string n = std::to_string(NombreGisementsAtteignables);
    // The fields are, in order: the file, the header text, the detail lines and the count of kinds
    // left unlisted.
    AvertissementFichier a{Fichier,
                           "Le fichier " + Echapper(Fichier) + " donne " + std::to_string(NombreTerrainRessource) +
                               " sortes de gisement ; les touches de gisement (F1 à F" + n +
                               " par défaut) et les boutons d'ordre n'atteignent que les " + n +
                               " premières. Le jeu continue : les autres se récoltent d'un clic sur la carte.",
                           {},
                           0};
    // Details stop at ErreurFichier::MaxDetails, and the rest are only counted. For example, with
    // a cap of 10, 12 reachable kinds and 30 in all, kinds 13 to 22 are listed and Autres is 8.
    for (std::int32_t t = NombreGisementsAtteignables; t < NombreTerrainRessource; ++t) {
        if (a.Details.size() == ErreurFichier::MaxDetails) {
            a.Autres = static_cast<std::size_t>(NombreTerrainRessource - t);
            break;
        }
        // Sections are numbered from 1 in the file, so kind t is found in section t + 1.
        const std::string section = "TerrainRessource_" + std::to_string(t + 1);
        a.Details.push_back(regles::LieuValeur{section, 0, "Nom"}.Texte() + " : « " +
                            Echapper(ListeTerrainRessources[static_cast<std::size_t>(t)].Nom) +
                            " » n'a ni touche ni bouton d'ordre.");
    }
    Avertissements.push_back(std::move(a));
}

// Warnings are separated by a blank line, with each detail on its own line and a singular or
// plural remainder line. The result is empty when there is no warning.
std::string ClsJeuParam::Avertissement() const {
    std::string texte;
    for (const AvertissementFichier& a : Avertissements) {
        texte += (texte.empty() ? "" : "\n\n") + a.Entete;
        for (const std::string& d : a.Details) texte += "\n" + d;
        if (a.Autres > 0)
            texte += "\n... et " + std::to_string(a.Autres) +
                     (a.Autres > 1 ? " autres sortes de gisement." : " autre sorte de gisement.");
    }
    return texte;
}

void ClsJeuParam::Charger_Batiments() {
    LecteurINI f(*dossier_, "Ini_Parametres_Batiments");
    f.Section("Batiments");
    // Every character owns a house of some type.
    NombreTypeBatiments = f.CompteSections("NombreTypeBatiments", 1, "Batiment_");
    // The table is rebuilt from scratch. Next, this file's earlier deferred references are
    // dropped, so a reload does not check the old ones again.
    ListeBatiments.assign(static_cast<std::size_t>(NombreTypeBatiments), ParamBatiment{});
    // Made items and services are checked once their tables are loaded.
    std::erase_if(ReferencesDifferees,
                  [](const ReferenceDifferee& r) { return r.Fichier == "Ini_Parametres_Batiments.ini"; });
    for (std::int32_t i = 0; i < NombreTypeBatiments; ++i) {
        ParamBatiment& b = ListeBatiments[static_cast<std::size_t>(i)];
        f.Section("Batiment_" + std::to_string(i + 1));
        b.Nom = f.Texte("Nom");
        b.MetierM = f.Texte("MetierM");
        b.MetierF = f.Texte("MetierF");
        b.Description = f.Texte("Description");
        // Sized by NombreRessources, so the resources must be loaded first. Each key,
        // PrixRessources(1) onwards, is read leniently.
        b.PrixRessources.assign(static_cast<std::size_t>(NombreRessources), 0);
        for (std::int32_t r = 0; r < NombreRessources; ++r)
            b.PrixRessources[static_cast<std::size_t>(r)] = f.Souple32("PrixRessources(" + std::to_string(r + 1) + ")");
        // A building's life is shown and refunded as a share of its maximum.
        if (auto vie = f.A("MaxVie").Strict32(f.Texte("MaxVie"))) {
            // A MaxVie that is not a number leaves the row's default. A value below 1 is reported
            // but kept.
            b.MaxVie = *vie;
            f.A("MaxVie").AuMoins(b.MaxVie, 1);
        }
        double produit = f.Souple("RessourceFabrique");
        // Same rule as a resource's raw material: 0 means none (-1), and n from 1 to
        // NombreRessources means n - 1.
        b.RessourceFabrique = f.A("RessourceFabrique").Plage(produit, 0, NombreRessources, "aucune ressource")
                                  ? static_cast<std::int32_t>(Arrondi(produit)) - 1
                                  : -1;
        b.NombreObjetsfabriques = f.Souple16("NombreObjetsfabriques");
        // A negative count is reported and set to 0 before it is bounded by the keys present in
        // the section.
        if (!f.A("NombreObjetsfabriques").AuMoins(b.NombreObjetsfabriques, 0)) b.NombreObjetsfabriques = 0;
        b.NombreObjetsfabriques = static_cast<std::int16_t>(
            f.BornerEntrees("NombreObjetsfabriques", b.NombreObjetsfabriques, "ObjetsFabriques"));
        if (b.NombreObjetsfabriques > 0) {
            b.ObjetsFabriques.assign(static_cast<std::size_t>(b.NombreObjetsfabriques), 0);
            for (std::int32_t k = 0; k < b.NombreObjetsfabriques; ++k) {
                std::string cle = "ObjetsFabriques(" + std::to_string(k + 1) + ")";
                // The written text is trimmed and kept, so the later range check can quote it as
                // the author wrote it.
                std::string ecrit(Rogner(f.Texte(cle)));
                // The offset of -1 turns the file's 1-based item into an index. A fault stores -1,
                // and only parsed values are deferred.
                auto o = f.A(cle).Strict16(ecrit, -1);
                b.ObjetsFabriques[static_cast<std::size_t>(k)] = o.value_or(-1);
                // The deferral uses a Minimum of 0 and an offset of 1, so the later message speaks
                // in written numbers. For example, "7" with 5 items gives index 6 and reports
                // "valeurs permises : 1 à 5".
                if (o) ReferencesDifferees.push_back({f.Fichier(), f.Lieu(cle), ecrit, *o, 0, 1, Cible::Objet});
            }
        }
        b.Magasin = f.Booleen("Magasin");
        b.Fabrique = f.Booleen("Fabrique");
        b.Service = f.Souple16("Service");
        // Always deferred, even when it is 0, with a Minimum of 0 and no offset. The value must
        // therefore lie from 0 to NombreServices - 1.
        ReferencesDifferees.push_back(
            {f.Fichier(), f.Lieu("Service"), std::string(Rogner(f.Texte("Service"))), b.Service, 0, 0, Cible::Service});
        b.MaxStock = f.Souple("MaxStock");
        b.Niveau = f.Souple32("Niveau");
        // NoEpoque is read leniently. It is compared with NombreEpoques just below, so it is
        // written 1-based, with no offset.
        b.NoEpoque = f.Souple16("NoEpoque");
        b.Largeur = f.Souple16("Largeur");
        b.Hauteur = f.Souple16("Hauteur");
        b.EntreePositionX = f.Souple32("EntreePositionX");
        b.EntreePositionY = f.Souple32("EntreePositionY");
        b.NombreEtapeFabrication = f.Souple16("NombreEtapeFabrication");
        b.NombreEtapeAnimation = f.Souple16("NombreEtapeAnimation");
        b.ApparencePerso = f.Souple16("ApparencePerso");
    }
    // Houses can be the types before the first one (from type 1 on) that no
    // era reaches; when every type is reachable, all of them.
    NombreBatimentsConstructibles = NombreTypeBatiments;
    // Type 0 always counts as buildable. For example, with 3 eras and NoEpoque values 1, 1, 2, 4,
    // 1, the count stops at 3, and type 4 is excluded even though its era is reachable.
    for (std::int32_t i = 1; i < NombreTypeBatiments; ++i) {
        if (ListeBatiments[static_cast<std::size_t>(i)].NoEpoque > NombreEpoques) {
            NombreBatimentsConstructibles = static_cast<std::int16_t>(i);
            break;
        }
    }
    f.Verifier();
}

void ClsJeuParam::Charger_Peuples() {
    LecteurINI f(*dossier_, "Ini_Parametres_Peuples");
    f.Section("Peuples");
    // People 0 names the common character sheet.
    NombrePeuples = f.CompteSections("NombrePeuples", 1, "Peuple_");
    ListePeuples.assign(static_cast<std::size_t>(NombrePeuples), ParamPeuple{});
    // This file's earlier deferred race references are dropped before the reread, as is done for
    // buildings.
    std::erase_if(ReferencesDifferees,
                  [](const ReferenceDifferee& r) { return r.Fichier == "Ini_Parametres_Peuples.ini"; });
    for (std::int32_t i = 0; i < NombrePeuples; ++i) {
        ParamPeuple& p = ListePeuples[static_cast<std::size_t>(i)];
        f.Section("Peuple_" + std::to_string(i + 1));
        // The first people's name is also the folder of the common looks.
        p.Nom = f.NomChemin("Nom");
        p.NombreMonstres = f.Souple16("NombreMonstres");
        // A negative count is reported and becomes 0. The count is then bounded by the
        // Monstre(n)Indice keys found in the section.
        if (!f.A("NombreMonstres").AuMoins(p.NombreMonstres, 0)) p.NombreMonstres = 0;
        p.NombreMonstres =
            static_cast<std::int16_t>(f.BornerEntrees("NombreMonstres", p.NombreMonstres, "Monstre", "Indice"));
        if (p.NombreMonstres > 0) {
            auto n = static_cast<std::size_t>(p.NombreMonstres);
            p.MonstreIndice.assign(n, 0);
            p.MonstreChance.assign(n, 0.0f);
            p.MonstreFichierIA.assign(n, std::string());
            for (std::size_t m = 0; m < n; ++m) {
                std::string prefixe = "Monstre(" + std::to_string(m + 1) + ")";
                std::string ecrit = std::string(Rogner(f.Texte(prefixe + "Indice")));
                // Every monster kind must be a race: checked with the races.
                p.MonstreIndice[m] = f.A(prefixe + "Indice").Souple16(ecrit, -1);
                // Every entry is deferred, including a negative index, with a Minimum of 0 and an
                // offset of 1. An empty or out-of-range entry is therefore reported when the races
                // are checked.
                ReferencesDifferees.push_back(
                    {f.Fichier(), f.Lieu(prefixe + "Indice"), ecrit, p.MonstreIndice[m], 0, 1, Cible::Race});
                // Read as a float through SoupleSimple, the lenient single-precision read.
                p.MonstreChance[m] = f.SoupleSimple(prefixe + "Chance");
                p.MonstreFichierIA[m] = f.NomChemin(prefixe + "FichierIA");
            }
        }
        p.NomChateau = f.Texte("NomChateau");
        p.ChateauMaxVie = f.Souple32("ChateauMaxVie");
        p.ChateauLargeur = f.Souple16("ChateauLargeur");
        p.ChateauHauteur = f.Souple16("ChateauHauteur");
        p.ChateauEntreePositionX = f.Souple16("ChateauEntreePositionX");
        p.ChateauEntreePositionY = f.Souple16("ChateauEntreePositionY");
    }
    f.Verifier();
}

// Checks every deferred reference to one table once that table's count is known, then forgets
// them. Faults go to the file that wrote the reference, not to the table's own file.
void ClsJeuParam::Verifier_References(Cible Table) {
    std::int32_t nombre = 0;
    std::string_view quoi, lignes, fichierTable;
    switch (Table) {
    case Cible::Objet:
        // A negative item count is treated as 0 rows, so every item reference then fails.
        nombre = std::max<std::int32_t>(NombreTypesObjets, 0);
        quoi = "aucun objet";
        lignes = "objet(s)";
        fichierTable = "Ini_Parametres_Objets.ini";
        break;
    case Cible::Service:
        nombre = NombreServices;
        quoi = "aucun service";
        lignes = "service(s)";
        fichierTable = "Ini_Parametres_Objets.ini";
        break;
    case Cible::Effet:
        nombre = NombreEffets;
        quoi = "aucun effet";
        lignes = "effet(s)";
        fichierTable = "Ini_Parametres_Effets.ini";
        break;
    case Cible::Race:
        nombre = NombreRaces;
        quoi = "aucune race";
        lignes = "race(s)";
        fichierTable = "Ini_Parametres_Races.ini";
        break;
    }
    // Faults grouped by file, files in the order their first fault was met.
    std::vector<ErreursFichier> parFichier;
    for (const ReferenceDifferee& r : ReferencesDifferees) {
        if (r.Table != Table) continue;
        // A reference is valid from Minimum up to, but not including, the table's count. Valid
        // references produce no message.
        if (r.Valeur >= r.Minimum && r.Valeur < nombre) continue;
        auto it = std::find_if(parFichier.begin(), parFichier.end(),
                               [&](const ErreursFichier& e) { return e.Fichier() == r.Fichier; });
        // A new group is appended at the end, which keeps files in the order of their first fault.
        if (it == parFichier.end()) it = parFichier.insert(parFichier.end(), ErreursFichier(r.Fichier));
        // The range is shown in written numbers. With a Minimum of 0, an offset of 1 and 5 rows,
        // the message reads "1 à 5". With 0 rows, the upper bound 0 is below the first value 1, so
        // "aucune valeur permise" is shown instead.
        std::int32_t premier = std::max(r.Minimum, -1) + r.Decalage;
        std::string permis = nombre - 1 + r.Decalage < premier ? std::string("aucune valeur permise")
                                                               : "valeurs permises : " + std::to_string(premier) +
                                                                     " à " + std::to_string(nombre - 1 + r.Decalage);
        // A Minimum below -1 uses the same "or negative" wording as Plage.
        if (r.Minimum < -1) permis = "valeurs permises : 0 à " + std::to_string(nombre - 1) + ", ou négative";
        // An empty written text is reported as absent rather than quoted as an empty value.
        if (r.Ecrit.empty()) it->Ajouter(r.Lieu + " : valeur absente (" + permis + ").");
        else it->Ajouter(r.Lieu + " : " + r.Ecrit + " ne désigne " + std::string(quoi) + " (" + permis + ").");
    }
    // Valid and faulty references of this table alike are removed, so a second call for the same
    // table checks nothing.
    std::erase_if(ReferencesDifferees, [&](const ReferenceDifferee& r) { return r.Table == Table; });
    // The fault may be the table's own file, cut short or emptied: a file
    // that names rows it no longer holds says where they were looked for.
    for (ErreursFichier& e : parFichier)
        if (e.Fichier() != fichierTable)
            e.Ajouter(std::string(fichierTable) + " n'en décrit que " + std::to_string(nombre) + " " +
                      std::string(lignes) + " : s'il est tronqué ou abîmé, c'est lui qu'il faut réparer.");
    // Each file's group goes through its own Verifier, in first-fault order.
    for (const ErreursFichier& e : parFichier) e.Verifier();
}

// ---------------------------------------------------------------------------
// Eras and special competences

std::string ClsJeuParam::Epoque_Nom(std::int32_t Index) const { return Ligne(ListeEpoques, Index).Nom; }
// The bonus is stored as a number but handed out as decimal text.
std::string ClsJeuParam::Epoque_BonusVieChateau(std::int32_t Index) const {
    return std::to_string(Ligne(ListeEpoques, Index).BonusVieChateau);
}
double ClsJeuParam::Epoque_ChateauxRessourcesDepart(std::int32_t Index) const {
    return Ligne(ListeEpoques, Index).ChateauxRessourcesDepart;
}
double ClsJeuParam::Epoque_PersosRessourcesDepart(std::int32_t Index) const {
    return Ligne(ListeEpoques, Index).PersosRessourcesDepart;
}
double ClsJeuParam::Epoque_PersosArgentDepart(std::int32_t Index) const {
    return Ligne(ListeEpoques, Index).PersosArgentDepart;
}

// Competence names are read through Element, so the index is used as it stands; no offset is
// applied.
std::string ClsJeuParam::Speciales_NomCompetences(std::int32_t Index) const {
    return Element(ListeCompetencesSpeciales, Index);
}

// ---------------------------------------------------------------------------
// Resources and deposit types

std::string ClsJeuParam::Ressources_Nom(std::int32_t Index) const { return Ligne(ListeRessources, Index).Nom; }
std::string ClsJeuParam::Ressources_NomCompetence(std::int32_t Index) const {
    return Ligne(ListeRessources, Index).NomCompetence;
}
double ClsJeuParam::Ressources_VitesseExtraction(std::int32_t Index) const {
    return Ligne(ListeRessources, Index).VitesseExtraction;
}
// -1 means the resource needs no raw material.
std::int32_t ClsJeuParam::Ressources_TypeMatierePremiere(std::int32_t Index) const {
    return Ligne(ListeRessources, Index).TypeMatierePremiere;
}
double ClsJeuParam::Ressources_QuantiteMatierePremiere(std::int32_t Index) const {
    return Ligne(ListeRessources, Index).QuantiteMatierePremiere;
}
double ClsJeuParam::Ressources_PrixVente(std::int32_t Index) const { return Ligne(ListeRessources, Index).PrixVente; }
bool ClsJeuParam::Ressources_NecessairePourConstruire(std::int32_t Index) const {
    return Ligne(ListeRessources, Index).NecessairePourConstruire;
}
bool ClsJeuParam::Ressources_NecessairePourAttaquer(std::int32_t Index) const {
    return Ligne(ListeRessources, Index).NecessairePourAttaquer;
}
// Set only by the deposit pass in Charger_Ressources; a resource no deposit yields keeps its
// default.
bool ClsJeuParam::Ressources_Recoltable(std::int32_t Index) const { return Ligne(ListeRessources, Index).Recoltable; }
// The last deposit type that yields this resource.
std::int16_t ClsJeuParam::Ressources_TypeTerrainRessource(std::int32_t Index) const {
    return Ligne(ListeRessources, Index).TypeTerrainRessource;
}
bool ClsJeuParam::Ressources_Mangeable(std::int32_t Index) const { return Ligne(ListeRessources, Index).Mangeable; }
double ClsJeuParam::Ressources_GainVie(std::int32_t Index) const { return Ligne(ListeRessources, Index).GainVie; }
double ClsJeuParam::Ressources_GainEnergie(std::int32_t Index) const {
    return Ligne(ListeRessources, Index).GainEnergie;
}
double ClsJeuParam::Ressources_GainMagie(std::int32_t Index) const { return Ligne(ListeRessources, Index).GainMagie; }
double ClsJeuParam::Ressources_GainMoral(std::int32_t Index) const { return Ligne(ListeRessources, Index).GainMoral; }
// Stored as a 16-bit era index, 0-based, and handed out as a double.
double ClsJeuParam::Ressources_Epoque(std::int32_t Index) const { return Ligne(ListeRessources, Index).Epoque; }

std::string ClsJeuParam::TerrainRessources_Nom(std::int32_t Index) const {
    return Ligne(ListeTerrainRessources, Index).Nom;
}
// 0-based, or -1 when the deposit yields nothing.
std::int16_t ClsJeuParam::TerrainRessources_TypeRessource(std::int32_t Index) const {
    return Ligne(ListeTerrainRessources, Index).TypeRessource;
}
double ClsJeuParam::TerrainRessources_Quantite(std::int32_t Index) const {
    return Ligne(ListeTerrainRessources, Index).Quantite;
}

// ---------------------------------------------------------------------------
// Building types

std::string ClsJeuParam::Batiment_Nom(std::int32_t Index) const { return Ligne(ListeBatiments, Index).Nom; }
std::string ClsJeuParam::Batiment_Metier(std::int32_t Index, bool Feminin) const {
    const ParamBatiment& b = Ligne(ListeBatiments, Index);
    return Feminin ? b.MetierF : b.MetierM;
}
std::string ClsJeuParam::Batiment_Description(std::int32_t Index) const {
    return Ligne(ListeBatiments, Index).Description;
}
// Both indices are 0-based: the building type, then the resource.
std::int32_t ClsJeuParam::Batiment_Prix(std::int32_t Index, std::int32_t Ressource) const {
    return Element(Ligne(ListeBatiments, Index).PrixRessources, Ressource);
}
// Below 1 only if the file's fault was reported; the value is kept.
std::int32_t ClsJeuParam::Batiment_MaxVie(std::int32_t Index) const { return Ligne(ListeBatiments, Index).MaxVie; }
std::int32_t ClsJeuParam::Batiment_RessourceFabrique(std::int32_t Index) const {
    return Ligne(ListeBatiments, Index).RessourceFabrique;
}
std::int32_t ClsJeuParam::Batiment_NombreObjetsFabriques(std::int32_t Index) const {
    return Ligne(ListeBatiments, Index).NombreObjetsfabriques;
}
std::int32_t ClsJeuParam::Batiment_ObjetFabrique(std::int32_t Index, std::int32_t Objet) const {
    // An item slot outside the building's list reads as -1, which is the same value a faulty entry
    // holds.
    return Element<std::int16_t>(Ligne(ListeBatiments, Index).ObjetsFabriques, Objet, -1);
}
bool ClsJeuParam::Batiment_Magasin(std::int32_t Index) const { return Ligne(ListeBatiments, Index).Magasin; }
bool ClsJeuParam::Batiment_Fabrique(std::int32_t Index) const { return Ligne(ListeBatiments, Index).Fabrique; }
// Kept as written, with no offset; its range is checked when the services load.
std::int16_t ClsJeuParam::Batiment_Service(std::int32_t Index) const { return Ligne(ListeBatiments, Index).Service; }
double ClsJeuParam::Batiment_MaxStockVente(std::int32_t Index) const { return Ligne(ListeBatiments, Index).MaxStock; }
std::int32_t ClsJeuParam::Batiment_Niveau(std::int32_t Index) const { return Ligne(ListeBatiments, Index).Niveau; }
std::int16_t ClsJeuParam::Batiment_NoEpoque(std::int32_t Index) const { return Ligne(ListeBatiments, Index).NoEpoque; }
std::int16_t ClsJeuParam::Batiment_Largeur(std::int32_t Index) const { return Ligne(ListeBatiments, Index).Largeur; }
std::int16_t ClsJeuParam::Batiment_Hauteur(std::int32_t Index) const { return Ligne(ListeBatiments, Index).Hauteur; }
std::int32_t ClsJeuParam::Batiment_EntreePositionX(std::int32_t Index) const {
    return Ligne(ListeBatiments, Index).EntreePositionX;
}
std::int32_t ClsJeuParam::Batiment_EntreePositionY(std::int32_t Index) const {
    return Ligne(ListeBatiments, Index).EntreePositionY;
}
std::int16_t ClsJeuParam::Batiment_NombreEtapeFabrication(std::int32_t Index) const {
    return Ligne(ListeBatiments, Index).NombreEtapeFabrication;
}
std::int16_t ClsJeuParam::Batiment_ApparencePerso(std::int32_t Index) const {
    return Ligne(ListeBatiments, Index).ApparencePerso;
}

// The bounds are checked here directly, so an index outside the table returns -1 and draws
// nothing.
std::int16_t ClsJeuParam::Batiment_TypeMatierePremiere(std::int32_t Index, ModRandom& Aleatoire) const {
    if (Index < 0 || Index >= static_cast<std::int32_t>(ListeBatiments.size())) return -1;
    const ParamBatiment& b = ListeBatiments[static_cast<std::size_t>(Index)];
    if (b.Fabrique) {
        // One draw per (resource, item that costs it) pair, in this order,
        // until a draw is above one half: network machines draw alike.
        std::int16_t candidat = -1;
        // For example, if items cost resources 0 and 2, the first pair draws 0.3 and goes on, and
        // the next draws 0.7 and returns 2. If every draw is 0.5 or below, the last matching
        // resource is returned. If no item costs anything, -1 is returned and nothing is drawn.
        for (std::int32_t r = 0; r < NombreRessources; ++r) {
            // Re-read on each pass; it is a plain field read through Ligne.
            for (std::int32_t k = 0; k < Batiment_NombreObjetsFabriques(Index); ++k) {
                if (Objet_PrixRessources(Batiment_ObjetFabrique(Index, k), r) > 0) {
                    candidat = static_cast<std::int16_t>(r);
                    if (Aleatoire.Nombre_Aleatoire() > 0.5f) return candidat;
                }
            }
        }
        return candidat;
    }
    // A nonzero service takes its raw material from the service's row.
    if (b.Service != 0) return static_cast<std::int16_t>(Ligne(ListeServices, b.Service).TypeMatierePremiere);
    // Otherwise the made resource decides. A RessourceFabrique of -1 reads the empty resource row
    // and gives -1.
    return static_cast<std::int16_t>(Ressources_TypeMatierePremiere(b.RessourceFabrique));
}

// ---------------------------------------------------------------------------
// Peoples

std::string ClsJeuParam::Peuples_Nom(std::int32_t Index) const { return Ligne(ListePeuples, Index).Nom; }
std::int16_t ClsJeuParam::Peuples_NombreMonstres(std::int32_t Index) const {
    return Ligne(ListePeuples, Index).NombreMonstres;
}
std::int16_t ClsJeuParam::Peuples_MonstreIndice(std::int32_t Index, std::int32_t IndiceMonstre) const {
    // A monster slot outside the list reads as -1.
    return Element<std::int16_t>(Ligne(ListePeuples, Index).MonstreIndice, IndiceMonstre, -1);
}
float ClsJeuParam::Peuples_MonstreChance(std::int32_t Index, std::int32_t IndiceMonstre) const {
    // The chance is the float read by SoupleSimple, with no fault when the value is lenient.
    return Element(Ligne(ListePeuples, Index).MonstreChance, IndiceMonstre);
}
std::string ClsJeuParam::Peuples_MonstreFichierIA(std::int32_t Index, std::int32_t IndiceMonstre) const {
    // Empty when NomChemin refused the path.
    return Element(Ligne(ListePeuples, Index).MonstreFichierIA, IndiceMonstre);
}
std::string ClsJeuParam::Peuples_NomChateau(std::int32_t Index) const { return Ligne(ListePeuples, Index).NomChateau; }
std::int32_t ClsJeuParam::Peuples_ChateauMaxVie(std::int32_t Index) const {
    return Ligne(ListePeuples, Index).ChateauMaxVie;
}
std::int16_t ClsJeuParam::Peuples_ChateauLargeur(std::int32_t Index) const {
    return Ligne(ListePeuples, Index).ChateauLargeur;
}
std::int16_t ClsJeuParam::Peuples_ChateauHauteur(std::int32_t Index) const {
    return Ligne(ListePeuples, Index).ChateauHauteur;
}
std::int16_t ClsJeuParam::Peuples_ChateauEntreePositionX(std::int32_t Index) const {
    return Ligne(ListePeuples, Index).ChateauEntreePositionX;
}
std::int16_t ClsJeuParam::Peuples_ChateauEntreePositionY(std::int32_t Index) const {
    return Ligne(ListePeuples, Index).ChateauEntreePositionY;
}
