// Line parser of the item and race files: no count keys, tables that grow
// as numbered section headers appear, keys with an index in parentheses,
// and the list-wide part of the race file. Every index and reference it
// reads is checked here, against the tables loaded by the earlier stages.
#include <unordered_map>

#include "platform/CheminConfine.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"
#include "rules/ClsJeuParam_Lecture.h"

using namespace regles;

namespace {

// Blanks here are spaces only: tabs are handled apart by Nettoyer_Ligne.
std::string_view SansEspaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // An all-space view comes back empty, and the result always points into the same text as `s`.
    return s;
}

// Entry `indice` of a list whose first key index is `premier`, or nothing
// (and a fault) when the index falls outside the list.
template <typename T>
T* Position(std::vector<T>& liste, std::int32_t indice, std::int32_t premier, const Conversion& a) {
    // The difference is taken in 64 bits so that an extreme index such as -2147483648 minus a
    // first index of 2 cannot overflow. With `premier` 2, key index 2 gives position 0.
    std::int64_t p = static_cast<std::int64_t>(indice) - premier;
    if (p >= 0 && p < static_cast<std::int64_t>(liste.size())) return &liste[static_cast<std::size_t>(p)];
    // An empty list gets its own message because the range form would print an upper bound below
    // the lower one, such as "1 à 0".
    if (liste.empty()) a.Erreur("l'indice " + std::to_string(indice) + " est hors de la liste, qui est vide.");
    else
        a.Erreur("l'indice " + std::to_string(indice) + " est hors de la liste (" + std::to_string(premier) + " à " +
                 std::to_string(premier + static_cast<std::int64_t>(liste.size()) - 1) + ").");
    // Callers store nothing on nullptr, so a bad index leaves the entry as it was.
    return nullptr;
}

// A 1-based reference written in the file, stored 0-based; 0 (none) is
// allowed only when `aucun` is set. A bad one reads -1 after its fault.
std::int16_t Reference(const Conversion& a, std::string_view valeur, std::int32_t nombre, bool aucun,
                       std::string_view quoi) {
    // `ecrit` is the number as written and still 1-based: with `nombre` 5, "3" passes the range
    // check and is stored as 2.
    double ecrit = Val(valeur);
    // With `aucun`, "0" passes and is stored as -1, the same value a refused reference reads.
    // Without it, the lowest accepted value is 1.
    if (!a.Plage(ecrit, aucun ? 0 : 1, nombre, quoi)) return -1;
    // Rounding comes after the range check, on the written value. When `nombre` is at most 32767,
    // the stored result is at most 32766 and fits the 16-bit field.
    return static_cast<std::int16_t>(Arrondi(ecrit) - 1);
}

// Goes straight through Val and narrows to float without a Conversion, so no fault is reported
// here for a text that is not a number.
float Simple(std::string_view valeur) { return static_cast<float>(Val(valeur)); }

// A name that becomes a path below the game folder; "" after its fault
// when it would leave the folder.
std::string CheminSur(const Conversion& a, std::string_view valeur) {
    // DefautChemin gives a message only when the name is refused, and that message becomes the
    // fault of this key.
    if (auto defaut = DefautChemin(valeur)) {
        a.Erreur(*defaut);
        return {};
    }
    // An accepted name is kept exactly as written, not joined to the folder.
    return std::string(valeur);
}

// The value of one key of an item or race row: the index in parentheses,
// the value and where it stands, for the faults.
struct ValeurCle {
    // Index from the parentheses of the key. A key written without them reads 0 (see Lire_Indice).
    std::int32_t indice;
    // A view into the file's text, which Lire_Fichier_Parametres keeps alive while every line is
    // parsed.
    std::string_view valeur;
    // Error sink and place (line number and written key) of this value, used by every conversion
    // below.
    Conversion conv;
    // Lenient conversions: a value that is missing or not a number reads 0, and one that does not
    // fit the field reads 0 after a fault.
    std::int16_t E16() const { return conv.Souple16(valeur); }
    std::int32_t E32() const { return conv.Souple32(valeur); }
    // VersBooleen takes no Conversion, so a bad boolean raises no fault here.
    bool B() const { return VersBooleen(valeur); }
    std::string Chemin() const { return CheminSur(conv, valeur); }
    // Entry `indice` of a list whose first key index is `premier` takes the
    // value Lire reads, read only when the entry exists (see Position).
    template <typename T, typename F>
    void Poser(std::vector<T>& liste, std::int32_t premier, F Lire) const {
        // Lire runs only when the position exists, so a bad index gives one fault and the value is
        // never converted.
        if (T* e = Position(liste, indice, premier, conv)) *e = Lire();
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Text of one line

std::string_view ClsJeuParam::Nettoyer_Ligne(std::string_view Texte) {
    // Spaces go first, then leading tabs, then spaces again, so a line "  <tab> Nom=x " becomes
    // "Nom=x". Tabs at the end of the line stay.
    std::string_view t = SansEspaces(Texte);
    while (!t.empty() && t.front() == '\t') t.remove_prefix(1);
    return SansEspaces(t);
}

// Keys and values lose their blanks and tabs both ends: a tab left at the
// end of a value would only make a file name or a text that nothing finds.
std::string_view ClsJeuParam::Lire_Cle(std::string_view Texte) { return Rogner(Texte.substr(0, Texte.find('='))); }

// Everything after the first '=' is the value, so "Nom=a=b" gives "a=b". With no '=', the value is
// empty.
std::string_view ClsJeuParam::Lire_Valeur(std::string_view Texte) {
    std::size_t egal = Texte.find('=');
    if (egal == std::string_view::npos) return {};
    return Rogner(Texte.substr(egal + 1));
}

// A key needs both '(' and ')' to carry an index. With either one missing, it reads 0, like any
// key written without one.
std::optional<std::int32_t> ClsJeuParam::Lire_Indice(std::string_view Cle) {
    std::size_t ouvre = Cle.find('(');
    std::size_t ferme = Cle.find(')');
    if (ouvre == std::string_view::npos || ferme == std::string_view::npos) return 0;
    // find looks for the first of each, so "Objet)3(" has its ')' first and is refused, which the
    // caller reports as an index that is not a whole number.
    if (ferme < ouvre) return std::nullopt;
    // The text between is read strictly and must be a whole 32-bit number: "Objet(3)" gives 3,
    // while "Objet(x)" gives nothing.
    auto v = ValeurStricte(Cle.substr(ouvre + 1, ferme - ouvre - 1));
    if (!v) return std::nullopt;
    return Entier32(*v);
}

// Uses the same test as Lire_Indice, so a key whose index is read also loses it here. "Objet (3)"
// becomes "Objet", and anything after ')' is dropped with it.
std::string_view ClsJeuParam::Retirer_Indice(std::string_view Cle) {
    std::size_t ouvre = Cle.find('(');
    if (ouvre == std::string_view::npos || Cle.find(')') == std::string_view::npos) return Cle;
    return Rogner(Cle.substr(0, ouvre));
}

// ---------------------------------------------------------------------------
// Reading a file

// Lines, keys and values are views into the one text of the file: the
// start-up reads thousands of them, and only what is stored or reported
// becomes a string.
void ClsJeuParam::Lire_Fichier_Parametres(const std::filesystem::path& Chemin, EtatAnalyse& Etat) {
    // The path is checked against the game folder before anything is read, and faults go under
    // this file's name.
    RefuserLien(*dossier_, Chemin, Etat.Erreurs.Fichier());
    // Reads the whole text within the size limit of ini files. An empty result stops the load with
    // an ErreurFichier.
    std::optional<std::string> texte = LireFichierBorne(Chemin, TailleFichierMax::Ini, Etat.Erreurs.Fichier());
    if (!texte) throw ErreurFichier(Etat.Erreurs.Fichier(), "Le fichier est introuvable dans le dossier du jeu.");
    // Section and row live only for this file, so nothing of a previous file's parse carries into
    // this one.
    std::string section;
    std::int32_t rang = 0;
    // Item keys before the first [Objet_n] header are refused while EtatRang is AvantEntete,
    // whatever `rang` holds.
    Etat.EtatRang = EtatAnalyse::Rangee::AvantEntete;
    // Every view made below points into *texte, which lives until this method returns.
    const std::vector<std::string_view> lignes = DecouperVues(*texte);
    // The counts are reset, then a first pass counts every header before any row is opened. This
    // way, the gap check of a header also counts the headers that come after it.
    Etat.EntetesObjets = Etat.EntetesRaces = 0;
    for (std::string_view l : lignes) {
        std::string_view propre = Nettoyer_Ligne(l);
        // Headers are counted wherever they stand and whether or not they will be accepted.
        if (propre.starts_with("[Objet_")) ++Etat.EntetesObjets;
        else if (propre.starts_with("[Race_")) ++Etat.EntetesRaces;
    }
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // Line numbers in the faults are 1-based.
        Etat.NumeroLigne = i + 1;
        Analyser_Ligne(lignes[i], section, rang, Etat);
    }
}

void ClsJeuParam::Analyser_Ligne(std::string_view Ligne, std::string& Section, std::int32_t& Rang, EtatAnalyse& Etat) {
    const std::string_view ligne = Nettoyer_Ligne(Ligne);
    // Blank lines, and lines of only spaces and leading tabs, are skipped.
    if (ligne.empty()) return;

    // A line holding '=' is a key even if it starts with '[', since keys are tested before section
    // headers.
    if (ligne.find('=') != std::string_view::npos) {
        const std::string_view valeur = Lire_Valeur(ligne);
        const std::string_view cleEcrite = Lire_Cle(ligne);
        // Every other file reads its values through the 254-character
        // limit: here too a longer value is refused, never cut and read.
        if (LongueurCaracteres(valeur) > ClsFicINI::LongueurMax && Etat.EtatRang != EtatAnalyse::Rangee::Invalide &&
            (Section == "Objets" || Section == "Races")) {
            // The length check applies only inside the item and race parts, and not under a header
            // already refused. Its fault names the key as written.
            Etat.Erreur(cleEcrite,
                        "valeur trop longue (plus de " + std::to_string(ClsFicINI::LongueurMax) + " caractères).");
            return;
        }
        // The lookup uses the key without its index. The written key is kept for reading the index
        // and for the messages.
        const std::string_view cle = Retirer_Indice(cleEcrite);
        // Keys of any other section are ignored.
        if (Section == "Objets") Affecter_Cle_Objet(cle, cleEcrite, valeur, Rang, Etat);
        else if (Section == "Races") Affecter_Cle_Race(cle, cleEcrite, valeur, Rang, Etat);
        return;
    }

    // A numbered row header: "[Objet_" n "]" or "[Race_" n "]".
    auto entete = [&](std::string_view prefixe, std::string_view partie,
                      std::int32_t entetes) -> std::optional<std::int32_t> {
        // A refused header marks the row Invalide, so keys up to the next accepted header are
        // dropped without a fault each.
        auto erreur = [&](std::string_view message) {
            Etat.Erreurs.Ajouter("Ligne " + std::to_string(Etat.NumeroLigne) + ", section " + std::string(ligne) +
                                 " : " + std::string(message));
            Etat.EtatRang = EtatAnalyse::Rangee::Invalide;
        };
        // Section stays "Objets" or "Races" across numbered headers, so consecutive row headers
        // pass. A row header under any other section is refused.
        if (Section != partie) {
            erreur("cette section doit suivre la section [" + std::string(partie) + "].");
            return std::nullopt;
        }
        // The prefix and one last character, the ']', are cut: "[Objet_12]" has 10 characters, and
        // removing 7 and 1 leaves "12". A line no longer than the prefix leaves nothing.
        std::size_t longueur = ligne.size() > prefixe.size() ? ligne.size() - prefixe.size() - 1 : 0;
        // Row numbers are 1-based in the file and 0-based in the tables, so "12" gives rang 11.
        double rang = Arrondi(Val(ligne.substr(prefixe.size(), longueur)) - 1);
        // Row counts are 16-bit.
        if (!(rang >= 0 && rang <= 32766)) {
            // The negated test also refuses a NaN. The bound 32766 keeps Rang + 1 within the
            // 16-bit counts set when a row is opened.
            erreur("le numéro doit être un entier de 1 à 32767.");
            return std::nullopt;
        }
        // With 5 headers in the file, rang must stay below 105: [Objet_105] is accepted and
        // [Objet_106] refused.
        if (rang >= entetes + EtatAnalyse::TrouMax) {
            erreur("le numéro laisse trop de sections absentes : le fichier n'en contient que " +
                   std::to_string(entetes) + ".");
            return std::nullopt;
        }
        // An accepted header lifts an earlier Invalide or AvantEntete state, so the keys of this
        // row are stored.
        Etat.EtatRang = EtatAnalyse::Rangee::Valide;
        return static_cast<std::int32_t>(rang);
    };

    if (ligne.starts_with("[Objet_")) {
        if (auto r = entete("[Objet_", "Objets", Etat.EntetesObjets)) {
            // Rang changes only for an accepted header. After a refused one, it keeps the last
            // row, which the Invalide state shields.
            Rang = *r;
            Ouvrir_Rang_Objet(Rang);
        }
    } else if (ligne.starts_with("[Race_")) {
        if (auto r = entete("[Race_", "Races", Etat.EntetesRaces)) {
            Rang = *r;
            Ouvrir_Rang_Race(Rang);
        }
    } else if (ligne == "[Objets]") {
        Section = "Objets";
        // [Objets] starts over before any header, so keys placed between it and the first
        // [Objet_n] are faults.
        Etat.EtatRang = EtatAnalyse::Rangee::AvantEntete;
    } else if (ligne == "[Races]") {
        Section = "Races";
        // Rang -1 with a valid state sends the keys before the first [Race_n] to the list-wide
        // part handled by Affecter_Cle_Race.
        Rang = -1;
        Etat.EtatRang = EtatAnalyse::Rangee::Valide;
    } else if (ligne.front() == '[') {
        // Any other section ends the item or race part, so that its keys
        // never land in the last item or race.
        Section = ligne;
        // Resetting the state also clears an Invalide state left by a refused header.
        Etat.EtatRang = EtatAnalyse::Rangee::AvantEntete;
    }
}

// ---------------------------------------------------------------------------
// Items

void ClsJeuParam::Ouvrir_Rang_Objet(std::int32_t Rang) {
    // A row already opened keeps its values, and only a higher number grows the table.
    if (Rang >= NombreTypesObjets) {
        ParamObjet neuf;
        // The per-resource and per-competence lists are sized from the counts read by the earlier
        // stages, all set to zero.
        neuf.PrixRessources.assign(static_cast<std::size_t>(NombreRessources), 0);
        neuf.BonusCompetencesRessources.assign(static_cast<std::size_t>(NombreRessources), 0);
        neuf.GainRessource.assign(static_cast<std::size_t>(NombreRessources), 0.0f);
        neuf.BonusCompetencesSpeciales.assign(static_cast<std::size_t>(NombreCompetencesSpeciales), 0);
        // Service competences are numbered from service row 1.
        neuf.BonusCompetencesServices.assign(static_cast<std::size_t>(std::max(NombreServices - 1, 0)), 0);
        // One entry per item competence.
        neuf.BonusCompetencesObjets.assign(static_cast<std::size_t>(NombreCompetencesObjets), 0);
        // Skipped numbers get copies of the same empty row: with 3 rows and header [Objet_6], rows
        // 3 and 4 stay empty and row 5 is opened.
        ListeObjets.resize(static_cast<std::size_t>(Rang) + 1, neuf);
        // Rang is at most 32766 after the header check, so the count fits 16 bits.
        NombreTypesObjets = static_cast<std::int16_t>(Rang + 1);
    }
    ParamObjet& o = ListeObjets[static_cast<std::size_t>(Rang)];
    // These two fields are reset each time the header is read. This includes a row opened again by
    // a repeated header, whose other fields keep their earlier values.
    o.PerteRessourceIndice = -1;
    o.Invocation = -1;
}

// One key of an item row: the rules and the row it is stored into.
struct ClsJeuParam::AffectationObjet : ValeurCle {
    // The owner, which holds the counts that bound references and the deferred reference list.
    ClsJeuParam& p;
    // The row that keys are stored into, an element of ListeObjets.
    ParamObjet& o;
};

ClsJeuParam::AffecteurObjet ClsJeuParam::Affecteur_Objet(std::string_view Cle) {
    using A = AffectationObjet;
    // The table is built once, on the first call. Its keys are literals, so the string_view keys
    // stay valid.
    static const std::unordered_map<std::string_view, AffecteurObjet> table = {
        {"Nom", [](A& a) { a.o.Nom = a.valeur; }},
        {"Image", [](A& a) { a.o.Image = a.Chemin(); }},
        {"NomPluriel", [](A& a) { a.o.NomPluriel = a.valeur; }},
        {"Description", [](A& a) { a.o.Description = a.valeur; }},
        {"Secret", [](A& a) { a.o.Secret = a.B(); }},
        {"Unique", [](A& a) { a.o.Unique = a.B(); }},
        {"Indestructible", [](A& a) { a.o.Indestructible = a.B(); }},
        {"Inseparable", [](A& a) { a.o.Inseparable = a.B(); }},
        {"Categorie", [](A& a) { a.o.Categorie = a.conv.Strict16(a.valeur).value_or(0); }},
        {"Competence",
         [](A& a) {
             // "0" means no competence and reads -1. Otherwise the value runs from 1 to the count
             // of item competences and is stored 0-based.
             a.o.Competence =
                 Reference(a.conv, a.valeur, a.p.NombreCompetencesObjets, true, "aucune compétence d'objet");
         }},
        {"PrixRessources", [](A& a) { a.Poser(a.o.PrixRessources, 1, [&] { return a.E16(); }); }},
        {"Epoque", [](A& a) { a.o.Epoque = a.E16(); }},
        {"DureeFabrication", [](A& a) { a.o.DureeFabrication = a.E16(); }},
        {"PrixVente", [](A& a) { a.o.PrixVente = a.E16(); }},
        {"BonusVie", [](A& a) { a.o.BonusVie = a.E16(); }},
        {"BonusEnergie", [](A& a) { a.o.BonusEnergie = a.E16(); }},
        {"BonusMagie", [](A& a) { a.o.BonusMagie = a.E16(); }},
        {"BonusMoral", [](A& a) { a.o.BonusMoral = a.E16(); }},
        {"BonusAttaque", [](A& a) { a.o.BonusAttaque = a.E16(); }},
        {"BonusPorteeAttaque", [](A& a) { a.o.BonusPorteeAttaque = a.E16(); }},
        {"EffetAttaque",
         [](A& a) {
             // Effects are read at stage 6: checked then.
             a.o.EffetAttaque = a.conv.Souple16(a.valeur, -1);
             // The place and value are copied into strings because the views in `conv` point into
             // the file's text, which is gone by the time the later check reports.
             a.p.ReferencesDifferees.push_back({a.conv.erreurs.Fichier(), a.conv.lieu.Texte(), std::string(a.valeur),
                                                a.o.EffetAttaque, -1, 1, Cible::Effet});
         }},
        {"SurfaceAttaque", [](A& a) { a.o.SurfaceAttaque = a.E16(); }},
        {"BonusDefense", [](A& a) { a.o.BonusDefense = a.E16(); }},
        {"BonusDeplacement", [](A& a) { a.o.BonusDeplacement = a.E16(); }},
        {"BonusCompetencesSpeciales", [](A& a) { a.Poser(a.o.BonusCompetencesSpeciales, 1, [&] { return a.E16(); }); }},
        {"BonusCompetencesRessources",
         [](A& a) { a.Poser(a.o.BonusCompetencesRessources, 1, [&] { return a.E16(); }); }},
        {"BonusCompetencesServices",
         [](A& a) {
             // Key 2 is the competence of service row 1, at position 0.
             a.Poser(a.o.BonusCompetencesServices, 2, [&] { return a.E16(); });
         }},
        {"BonusCompetencesObjets", [](A& a) { a.Poser(a.o.BonusCompetencesObjets, 1, [&] { return a.E16(); }); }},
        {"BonusArmure", [](A& a) { a.o.BonusArmure = a.E16(); }},
        {"BonusMaxRessources", [](A& a) { a.o.BonusMaxRessources = a.E16(); }},
        {"BonusVitesseRegenerationVie", [](A& a) { a.o.BonusVitesseRegenerationVie = Simple(a.valeur); }},
        {"BonusVitesseRegenerationEnergie", [](A& a) { a.o.BonusVitesseRegenerationEnergie = Simple(a.valeur); }},
        {"BonusVitesseRegenerationMagie", [](A& a) { a.o.BonusVitesseRegenerationMagie = Simple(a.valeur); }},
        {"BonusVitesseRegenerationMoral", [](A& a) { a.o.BonusVitesseRegenerationMoral = Simple(a.valeur); }},
        {"PerteVie", [](A& a) { a.o.PerteVie = Val(a.valeur); }},
        {"PerteEnergie", [](A& a) { a.o.PerteEnergie = Val(a.valeur); }},
        {"PerteMagie", [](A& a) { a.o.PerteMagie = Val(a.valeur); }},
        {"PerteMoral", [](A& a) { a.o.PerteMoral = Val(a.valeur); }},
        {"PerteArgent", [](A& a) { a.o.PerteArgent = a.E32(); }},
        {"PerteRessourceIndice",
         [](A& a) {
             // "0" means no resource. The header already set -1, so a row without this key also
             // reads none.
             a.o.PerteRessourceIndice = Reference(a.conv, a.valeur, a.p.NombreRessources, true, "aucune ressource");
         }},
        {"PerteRessourceQuantite", [](A& a) { a.o.PerteRessourceQuantite = Simple(a.valeur); }},
        {"ApparencePerso", [](A& a) { a.o.ApparencePerso = a.E16(); }},
        {"ChangerApparencePerso", [](A& a) { a.o.ChangerApparencePerso = a.B(); }},
        {"Utilisable", [](A& a) { a.o.Utilisable = a.B(); }},
        {"UtilisationUnique", [](A& a) { a.o.UtilisationUnique = a.B(); }},
        {"UtilisationMort", [](A& a) { a.o.UtilisationMort = a.B(); }},
        {"Experience", [](A& a) { a.o.Experience = Val(a.valeur); }},
        {"Invocation",
         [](A& a) {
             // Races are read at stage 7: checked then.
             a.o.Invocation = a.conv.Souple16(a.valeur, -1);
             // Recorded like EffetAttaque but with the race table as target. The value was stored
             // with -1 added, as a 1-based reference.
             a.p.ReferencesDifferees.push_back({a.conv.erreurs.Fichier(), a.conv.lieu.Texte(), std::string(a.valeur),
                                                a.o.Invocation, -1, 1, Cible::Race});
         }},
        {"Quantite", [](A& a) { a.o.Quantite = Simple(a.valeur); }},
        {"GainVie", [](A& a) { a.o.GainVie = Val(a.valeur); }},
        {"GainEnergie", [](A& a) { a.o.GainEnergie = Val(a.valeur); }},
        {"GainMagie", [](A& a) { a.o.GainMagie = Val(a.valeur); }},
        {"GainMoral", [](A& a) { a.o.GainMoral = Val(a.valeur); }},
        {"GainArgent", [](A& a) { a.o.GainArgent = Simple(a.valeur); }},
        {"GainRessource", [](A& a) { a.Poser(a.o.GainRessource, 1, [&] { return Simple(a.valeur); }); }},
        {"Resurrection", [](A& a) { a.o.Resurrection = a.E32(); }},
        {"SelfResurrection", [](A& a) { a.o.SelfResurrection = a.B(); }},
        {"PrixTalents", [](A& a) { a.o.PrixTalents = a.E16(); }},
    };
    // An unknown key gives nullptr, which the caller takes as a key to ignore.
    const auto it = table.find(Cle);
    return it == table.end() ? nullptr : it->second;
}

void ClsJeuParam::Affecter_Cle_Objet(std::string_view Cle, std::string_view CleEcrite, std::string_view Valeur,
                                     std::int32_t Rang, EtatAnalyse& Etat) {
    const AffecteurObjet affecter = Affecteur_Objet(Cle);
    if (!affecter) return;  // keys are compared exactly: others are not item keys
    // Keys under a refused header are dropped silently, since the header's fault was already
    // reported.
    if (Etat.EtatRang == EtatAnalyse::Rangee::Invalide) return;
    // The row range test guards the ListeObjets access below.
    if (Etat.EtatRang == EtatAnalyse::Rangee::AvantEntete || Rang < 0 || Rang >= NombreTypesObjets) {
        Etat.Erreur(CleEcrite, "clé placée avant toute section [Objet_n].");
        return;
    }
    // The index is read only for known keys, so an unknown key with a bad index raises nothing.
    auto indice = Lire_Indice(CleEcrite);
    if (!indice) {
        Etat.Erreur(CleEcrite, "l'indice entre parenthèses n'est pas un nombre entier.");
        return;
    }
    // The base ValeurCle takes the index, the value and the place, followed by the owner and the
    // row.
    AffectationObjet a{{*indice, Valeur, Etat.A(CleEcrite)}, *this, ListeObjets[static_cast<std::size_t>(Rang)]};
    affecter(a);
}

// ---------------------------------------------------------------------------
// Races

void ClsJeuParam::Ouvrir_Rang_Race(std::int32_t Rang) {
    // Unlike for items, an open row is left fully as it is, with no field reset.
    if (Rang < NombreRaces) return;
    ParamRace neuve;
    neuve.CoefCompSpeciale.assign(static_cast<std::size_t>(NombreCompetencesSpeciales), 0.0f);
    neuve.CoefCompRessource.assign(static_cast<std::size_t>(NombreRessources), 0.0f);
    neuve.Ressources.assign(static_cast<std::size_t>(NombreRessources), 0.0);
    // Race service coefficients cover every service row from key 1, while item service bonuses
    // leave out row 0 and start at key 2.
    neuve.CoefCompService.assign(static_cast<std::size_t>(NombreServices), 0.0f);
    neuve.CoefCompObjet.assign(static_cast<std::size_t>(NombreCompetencesObjets), 0.0f);
    // Skipped numbers become empty rows, as for items.
    ListeRaces.resize(static_cast<std::size_t>(Rang) + 1, neuve);
    NombreRaces = static_cast<std::int16_t>(Rang + 1);
}

// One key of a race row, or of the [Races] part (its common item list).
struct ClsJeuParam::AffectationRace : ValeurCle {
    // The owner, whose item count bounds the list entries and whose common list the [Races] part
    // fills.
    ClsJeuParam& p;
    ParamRace& r;
    // A list whose count key came earlier in the row.
    void Entree(std::vector<std::int16_t>& liste, std::string_view cleNombre) {
        // An empty list means the count key was not read yet or read as 0. Entries cannot come
        // first, because Nombre rebuilds the whole list.
        if (liste.empty()) {
            conv.Erreur(std::string(cleNombre) + " doit être donné, et plus grand que 0, avant cette clé.");
            return;
        }
        // Entries are keyed from 1, and each must name an item from 1 to the item count at the
        // time the key is read. No 0 for none is accepted here.
        if (auto* e = Position(liste, indice, 1, conv))
            *e = Reference(conv, valeur, std::max<std::int32_t>(p.NombreTypesObjets, 0), false, "aucun objet");
    }
    // A count that creates its list, entries not yet given.
    std::int16_t Nombre(std::vector<std::int16_t>& liste) {
        // A bad count reads 0 after its fault.
        std::int16_t n = E16();
        // A negative count is reported and taken as 0, so the list is empty and every entry after
        // it is refused.
        if (!conv.AuMoins(n, 0)) n = 0;
        // Every entry starts as NonDonne. A repeated count key rebuilds the list and drops the
        // entries given before it.
        liste.assign(static_cast<std::size_t>(n), NonDonne);
        return n;
    }
};

ClsJeuParam::AffecteurRace ClsJeuParam::Affecteur_Race(std::string_view Cle) {
    using A = AffectationRace;
    // Built once, like the item table.
    static const std::unordered_map<std::string_view, AffecteurRace> table = {
        {"NomM", [](A& a) { a.r.NomM = a.valeur; }},
        {"NomF", [](A& a) { a.r.NomF = a.valeur; }},
        {"NomMPluriel", [](A& a) { a.r.NomMPluriel = a.valeur; }},
        {"NomFPluriel", [](A& a) { a.r.NomFPluriel = a.valeur; }},
        {"Jouable", [](A& a) { a.r.Jouable = a.B(); }},
        {"Description", [](A& a) { a.r.Description = a.valeur; }},
        {"RestrictionMaculin", [](A& a) { a.r.RestrictionMaculin = a.B(); }},
        {"RestrictionFeminin", [](A& a) { a.r.RestrictionFeminin = a.B(); }},
        {"Largeur", [](A& a) { a.r.Largeur = a.E16(); }},
        {"Hauteur", [](A& a) { a.r.Hauteur = a.E16(); }},
        {"DefinirApparence", [](A& a) { a.r.DefinirApparence = a.B(); }},
        {"CheminApparenceM", [](A& a) { a.r.CheminApparenceM = a.Chemin(); }},
        {"CheminApparenceF", [](A& a) { a.r.CheminApparenceF = a.Chemin(); }},
        {"Vie", [](A& a) { a.r.Vie = a.E32(); }},
        {"Energie", [](A& a) { a.r.Energie = a.E32(); }},
        {"Magie", [](A& a) { a.r.Magie = a.E32(); }},
        {"Moral", [](A& a) { a.r.Moral = a.E32(); }},
        {"Attaque", [](A& a) { a.r.Attaque = a.E32(); }},
        {"Defense", [](A& a) { a.r.Defense = a.E32(); }},
        {"CoefVie", [](A& a) { a.r.CoefVie = Simple(a.valeur); }},
        {"CoefEnergie", [](A& a) { a.r.CoefEnergie = Simple(a.valeur); }},
        {"CoefMagie", [](A& a) { a.r.CoefMagie = Simple(a.valeur); }},
        {"CoefMoral", [](A& a) { a.r.CoefMoral = Simple(a.valeur); }},
        {"CoefAttaque", [](A& a) { a.r.CoefAttaque = Simple(a.valeur); }},
        {"CoefDefense", [](A& a) { a.r.CoefDefense = Simple(a.valeur); }},
        {"VitesseRegenerationVie", [](A& a) { a.r.VitesseRegenerationVie = Simple(a.valeur); }},
        {"VitesseRegenerationEnergie", [](A& a) { a.r.VitesseRegenerationEnergie = Simple(a.valeur); }},
        {"VitesseRegenerationMagie", [](A& a) { a.r.VitesseRegenerationMagie = Simple(a.valeur); }},
        {"VitesseRegenerationMoral", [](A& a) { a.r.VitesseRegenerationMoral = Simple(a.valeur); }},
        {"Parole", [](A& a) { a.r.Parole = a.B(); }},
        {"Experience", [](A& a) { a.r.Experience = a.B(); }},
        {"Equiper", [](A& a) { a.r.Equiper = a.B(); }},
        {"CoefCompSpeciale", [](A& a) { a.Poser(a.r.CoefCompSpeciale, 1, [&] { return Simple(a.valeur); }); }},
        {"CoefCompRessource", [](A& a) { a.Poser(a.r.CoefCompRessource, 1, [&] { return Simple(a.valeur); }); }},
        {"CoefCompService", [](A& a) { a.Poser(a.r.CoefCompService, 1, [&] { return Simple(a.valeur); }); }},
        {"CoefCompObjet", [](A& a) { a.Poser(a.r.CoefCompObjet, 1, [&] { return Simple(a.valeur); }); }},
        {"Volant", [](A& a) { a.r.Volant = a.B(); }},
        {"CommentairesSpecifique",
         [](A& a) { a.r.CommentairesSpecifique = Reference(a.conv, a.valeur, 32767, true, "aucun type de paroles"); }},
        {"PorteeAttaque", [](A& a) { a.r.PorteeAttaque = a.E16(); }},
        {"EffetAttaque",
         [](A& a) { a.r.EffetAttaque = Reference(a.conv, a.valeur, a.p.NombreEffets, true, "aucun effet"); }},
        {"Armure", [](A& a) { a.r.Armure = a.E16(); }},
        {"Vitesse", [](A& a) { a.r.Vitesse = a.E16(); }},
        {"IA_Pacifique", [](A& a) { a.r.IA_Pacifique = a.B(); }},
        {"IA_Manger", [](A& a) { a.r.IA_Manger = a.B(); }},
        {"IA_Temeraire", [](A& a) { a.r.IA_Temeraire = a.B(); }},
        {"IA_Berserk", [](A& a) { a.r.IA_Berserk = a.B(); }},
        {"IA_Incommandable", [](A& a) { a.r.IA_Incommandable = a.B(); }},
        {"IA_Selectionner", [](A& a) { a.r.IA_Selectionner = a.B(); }},
        {"IA_Fichier", [](A& a) { a.r.IA_Fichier = a.Chemin(); }},
        {"Infatigable", [](A& a) { a.r.Infatigable = a.B(); }},
        {"Kamikaze", [](A& a) { a.r.Kamikaze = a.B(); }},
        {"RestaurationComplete", [](A& a) { a.r.RestaurationComplete = a.B(); }},
        {"Argent", [](A& a) { a.r.Argent = Val(a.valeur); }},
        {"Ressources", [](A& a) { a.Poser(a.r.Ressources, 1, [&] { return Val(a.valeur); }); }},
        {"DepartSansRessources", [](A& a) { a.r.DepartSansRessources = a.B(); }},
        {"NombreObjets", [](A& a) { a.r.NombreObjets = a.Nombre(a.r.Objet); }},
        {"Objet", [](A& a) { a.Entree(a.r.Objet, "NombreObjets"); }},
        {"NombreEquipement", [](A& a) { a.r.NombreEquipement = a.Nombre(a.r.Equipement); }},
        {"Equipement", [](A& a) { a.Entree(a.r.Equipement, "NombreEquipement"); }},
        {"IndiceBestiaire", [](A& a) { a.r.IndiceBestiaire = a.E16(); }},
    };
    const auto it = table.find(Cle);
    return it == table.end() ? nullptr : it->second;
}

void ClsJeuParam::Affecter_Cle_Race(std::string_view Cle, std::string_view CleEcrite, std::string_view Valeur,
                                    std::int32_t Rang, EtatAnalyse& Etat) {
    // Under a refused header, even the list-wide keys are dropped.
    if (Etat.EtatRang == EtatAnalyse::Rangee::Invalide) return;
    // Built once, so every path below reports through the same place.
    Conversion conv = Etat.A(CleEcrite);
    // List-wide keys, wherever they stand in the file.
    if (Cle == "ChancesRaceAleatoire") {
        // Matched on the key without its index, so a written index on these keys is ignored. They
        // are accepted in the [Races] part and in any race row.
        ChancesRaceAleatoire = Simple(Valeur);
        return;
    }
    if (Cle == "JouerToutesLesRaces") {
        JouerToutesLesRaces = VersBooleen(Valeur);
        return;
    }
    const AffecteurRace affecter = Affecteur_Race(Cle);
    // Unknown keys are ignored silently, as for items.
    if (!affecter) return;
    auto indice = Lire_Indice(CleEcrite);
    if (!indice) {
        conv.Erreur("l'indice entre parenthèses n'est pas un nombre entier.");
        return;
    }
    if (Rang < 0) {
        // The [Races] part: the common item list, given to every race.
        ParamRace rien;
        // `rien` only fills the reference member: Nombre and Entree touch the common list and the
        // owner, never the row.
        AffectationRace a{{*indice, Valeur, conv}, *this, rien};
        // Only the count and its entries belong to this part. Every other race key placed here is
        // a fault.
        if (Cle == "NombreObjets") NombreObjetsCommuns = a.Nombre(ObjetsCommuns);
        else if (Cle == "Objet") a.Entree(ObjetsCommuns, "NombreObjets");
        else conv.Erreur("clé placée avant toute section [Race_n].");
        return;
    }
    // Guards the ListeRaces access below against a row number that no header opened.
    if (Rang >= NombreRaces) {
        conv.Erreur("clé placée avant toute section [Race_n].");
        return;
    }
    AffectationRace a{{*indice, Valeur, conv}, *this, ListeRaces[static_cast<std::size_t>(Rang)]};
    affecter(a);
}
