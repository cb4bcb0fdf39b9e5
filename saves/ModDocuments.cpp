// Writing the reference pages from the rules database and the statistics
// page of the last game, with the page settings of Ini_Documents.
#include "saves/ModDocuments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/CheminConfine.h"
#include "platform/Chemins.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/ModVisionneurs.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/ClsJeuParam.h"
#include "rules/LectureReglages.h"
#include "saves/ClsJeuStastistiques.h"

namespace fs = std::filesystem;

namespace {

// The settings file's name and its section: Charger_Parametres_Documents reads this pair, and both
// Definir_… writers write to the same pair, so a switch changed in the game is the one read at the
// next load.
const char* const FichierReglages = "Ini_Documents";
const char* const SectionReglages = "Documents";

// ---- Numbers as the player reads them: French decimal comma, no
// exponent, as many digits as the value's type carries (7 significant
// digits for a single, 15 for a double), so that 0.07 * 100 reads 7. ----
std::string Nb(std::int64_t n) { return std::to_string(n); }
// Whole numbers print as std::to_string gives them, with a minus sign when negative and no digit
// grouping, e.g. 1500 as 1500.
std::string Nb(std::int32_t n) { return std::to_string(n); }
std::string Nb(std::int16_t n) { return std::to_string(n); }
std::string Nb(float x) { return TexteChiffresFrancais(x, 7); }
// Pourcentage passes its double here, so a rate's percentage is shown with up to 15 significant
// digits.
std::string Nb(double x) { return TexteChiffresFrancais(x, 15); }

// A single as its file wrote it (0.7, not 0.699999988): a coefficient times
// a base then rounds down the way the player reckons it.
double Decimal(float x) {
    // Sixty-four bytes hold the shortest round-trip text of any float. to_chars with no format
    // writes the shortest text that reads back as the same float, e.g. 0.7f as "0.7". from_chars
    // then reads that text as the nearest double, 0.7, not the float's exact 0.699999988.
    char tampon[64];
    auto [fin, err] = std::to_chars(tampon, tampon + sizeof tampon, x);
    double d = 0.0;
    // If the write fails, the result stays 0.0. Parsing reads only the text actually written, up
    // to fin.
    if (err == std::errc()) std::from_chars(tampon, fin, d);
    return d;
}

// A regeneration rate as a percentage: rounded to nine decimals first, so
// that a single's binary noise never shows (0.0125 gives 12,5).
std::string Pourcentage(float x) {
    char tampon[64];
    // Fixed notation with nine decimals: 0.0125f, stored as about 0.0125000002, is written
    // "0.012500000" and read back as 0.0125. Even the largest float fits the buffer in this form.
    // Rates below 0.0000000005 come out as 0.
    auto [fin, err] =
        std::to_chars(tampon, tampon + sizeof tampon, static_cast<double>(x), std::chars_format::fixed, 9);
    double d = 0.0;
    if (err == std::errc()) std::from_chars(tampon, fin, d);
    // The factor 1000 turns the rounded rate into the figure shown: 0.0125 × 1000 = 12.5, which
    // the double overload prints as 12,5.
    return Nb(d * 1000.0);
}

// A list of items joined by a fragment; "-" (or what the column says)
// when nothing was added.
class Liste {
public:
    // The joining fragment is a setting such as RetourLigne or Separateur, held by value.
    explicit Liste(std::string Joint) : joint_(std::move(Joint)) {}
    void Ajouter(const std::string& element) {
        // The first element only clears the empty flag and gets no fragment before it. Each later
        // element is preceded by the fragment, so "a", "b" and "c" joined by "<br>" give
        // "a<br>b<br>c".
        if (vide_) vide_ = false;
        else texte_ += joint_;
        texte_ += element;
    }
    // Emptiness is the flag, not the text. An element that is itself an empty string still counts
    // as added, and Texte then returns "" rather than the placeholder.
    std::string Texte(const char* siVide = "-") const { return vide_ ? std::string(siVide) : texte_; }

private:
    std::string joint_;
    std::string texte_;
    bool vide_ = true;
};

// Half-open range check used before each index taken from the rules. It is true for 0 to n − 1,
// and false for every i when n is zero or negative.
bool Dans(std::int32_t i, std::int32_t n) { return i >= 0 && i < n; }

// A picture's name as one segment of a relative address: every byte but
// the unreserved ones percent-encoded, so that a blank, an accent, a quote
// or a "/" in a name can neither break the tag nor leave the folder.
std::string SegmentAdresse(std::string_view nom) {
    // Only ASCII letters, digits and "-", "_", ".", "~" pass the predicate. Every other byte,
    // including each byte of a multibyte accented character, goes to EncoderPourcent to be
    // encoded.
    return EncoderPourcent(nom, [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.' || c == '~';
    });
}

// Indexed by tm_wday, which the C library counts from Sunday as 0, so the list starts with
// dimanche.
const char* const JoursSemaine[] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
// Indexed by month minus one, since DateDocument holds months from 1 to 12.
const char* const NomsMois[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

DateDocument DateLocale() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r, the POSIX re-entrant form, fills the caller's tm rather than a shared one.
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar values. tm_wday
    // keeps 0 for Sunday.
    return DateDocument{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday};
}

}  // namespace

// Aujourdhui starts as the local-clock reader. It is a replaceable callable, and
// Creer_Document_Stastistiques falls back to DateLocale when it has been left empty.
ModDocuments::ModDocuments(DossierJeu& Dossier, const ClsJeuParam& Parametres, const ClsJeuStastistiques& Statistiques)
    : Aujourdhui(DateLocale), Dossier(Dossier), Parametres(Parametres), Statistiques(Statistiques) {}

// One pass over the bytes escapes the four characters that could end a text or a double-quoted
// attribute. Each byte is examined once, so an "&" already in the text becomes "&amp;" and a
// "&lt;" in a name shows literally. Apostrophes and non-ASCII bytes pass unchanged.
std::string ModDocuments::EchapperHTML(std::string_view Texte) {
    std::string s;
    // Reserving the input length covers the case where nothing needs escaping. Each escape grows
    // the string beyond it.
    s.reserve(Texte.size());
    for (char c : Texte) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        default: s += c;
        }
    }
    return s;
}

// ---------------------------------------------------------------------------
// Settings

namespace {

// A text key of the file and the shipped file's value, which stands in for
// one the file cannot give. Nom: a page's name, which must make a file
// name; Fragment: HTML written as it stands, which the file may leave
// empty.
enum class SorteTexte { Texte, Nom, Fragment };
struct CleTexte {
    // The key's name in the settings file, also used in fault messages and in the list of values
    // in use.
    const char* Cle;
    // A member pointer: Charger_Parametres_Documents writes and reads through it with
    // this->*Champ, so one table drives every text setting.
    std::string ModDocuments::*Champ;
    // The shipped value, taken both when the key is missing and when its value is refused.
    const char* Livre;
    // Decides which checks DefautTexte applies and whether an empty value is accepted when read.
    SorteTexte Sorte;
};

// Settings are read, checked and listed as in use in this order.
const CleTexte ClesTextes[] = {
    {"MessageFichierManquantTexte", &ModDocuments::MessageFichierManquantTexte,
     "Aucune page de statistiques n'a encore été écrite : terminez une partie avec l'enregistrement des "
     "statistiques activé dans les options.",
     SorteTexte::Texte},
    {"MessageFichierManquantTitre", &ModDocuments::MessageFichierManquantTitre, "Statistiques introuvables",
     SorteTexte::Texte},
    {"FichierDocumentChemin", &ModDocuments::FichierDocumentChemin, "\\Documents\\", SorteTexte::Texte},
    {"FichierDocumentExtension", &ModDocuments::FichierDocumentExtension, ".html", SorteTexte::Texte},
    {"FichierDocumentBatiments", &ModDocuments::FichierDocumentBatiments, "Batiments", SorteTexte::Nom},
    {"FichierDocumentBestiaire", &ModDocuments::FichierDocumentBestiaire, "Bestiaire", SorteTexte::Nom},
    {"FichierDocumentObjets", &ModDocuments::FichierDocumentObjets, "Objets", SorteTexte::Nom},
    {"FichierDocumentRessources", &ModDocuments::FichierDocumentRessources, "Ressources", SorteTexte::Nom},
    {"FichierDocumentPeuples", &ModDocuments::FichierDocumentPeuples, "Peuples", SorteTexte::Nom},
    {"FichierDocumentStastistiques", &ModDocuments::FichierDocumentStastistiques, "Statistiques", SorteTexte::Nom},
    {"PageDebut", &ModDocuments::PageDebut,
     "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Morvaine</title><style>body{font:14px "
     "sans-serif;background:#f6f0e2;color:#2a1f14}table{border-collapse:collapse}td{padding:3px "
     "6px}tr:first-child{background:#d9c59a}</style></head><body>",
     SorteTexte::Fragment},
    {"PageFin", &ModDocuments::PageFin, "</table></body></html>", SorteTexte::Fragment},
    {"LigneDebut", &ModDocuments::LigneDebut, "<tr>", SorteTexte::Fragment},
    {"LigneFin", &ModDocuments::LigneFin, "</tr>", SorteTexte::Fragment},
    {"TexteGrasDebut", &ModDocuments::TexteGrasDebut, "<b>", SorteTexte::Fragment},
    {"TexteGrasFin", &ModDocuments::TexteGrasFin, "</b>", SorteTexte::Fragment},
    {"RetourLigne", &ModDocuments::RetourLigne, "<br>", SorteTexte::Fragment},
    {"Separateur", &ModDocuments::Separateur, ", ", SorteTexte::Fragment},
};

// Why a value cannot be what its key holds, or nothing when it can.
std::optional<std::string> DefautTexte(const CleTexte& c, const std::string& v) {
    // Checks run in order and the first refusal wins. A Nom must pass NomFichierSur, and the
    // folder key defers to DefautChemin. The extension needs at least two characters and a leading
    // dot, and must make a file name once prefixed: ".html" is tested as "x.html", while "." or
    // "html" is refused. Other keys pass as they are.
    const std::string cle = c.Cle;
    if (c.Sorte == SorteTexte::Nom && !NomFichierSur(v)) return "« " + v + " » n'est pas un nom de fichier.";
    if (cle == "FichierDocumentChemin") return DefautChemin(v);
    if (cle == "FichierDocumentExtension" && (v.size() < 2 || v.front() != '.' || !NomFichierSur("x" + v)))
        return "« " + v + " » n'est pas une extension (un point suivi de lettres).";
    return std::nullopt;
}

}  // namespace

// Sets every document setting from Ini_Documents, falling back key by key to the shipped value. It
// returns what LectureReglages::Avertissement makes of the recorded faults and the values now in
// use.
std::string ModDocuments::Charger_Parametres_Documents() {
    LectureReglages l(Dossier, FichierReglages, SectionReglages);
    // A switch the file cannot give (missing, no number) is the shipped one:
    // statistics recorded and shown.
    auto oui = [&l](const char* cle) {
        const std::string texte = l.Texte(cle);
        if (Rogner(texte).empty()) return true;
        // Only a leading number decides, through VersBooleen. Text that begins with no number is
        // recorded as a fault quoting its first 40 characters, and the switch stays on.
        if (TexteCommenceParUnNombre(texte)) return VersBooleen(texte);
        l.Faute(cle, "« " + std::string(PremiersCaracteres(texte, 40)) + " » n'est pas un nombre.");
        return true;
    };
    EnregistrerStastistiques = oui("EnregistrerStastistiques");
    AfficherStastistiquesEnQuittant = oui("AfficherStastistiquesEnQuittant");
    for (const CleTexte& c : ClesTextes) {
        // A fragment may be empty; a key missing is the shipped one.
        const std::size_t absentes = l.Absentes().size();
        // The second argument is true only for fragments.
        std::string v = l.Texte(c.Cle, c.Sorte == SorteTexte::Fragment);
        if (l.Absentes().size() > absentes) {
            // A missing key takes the shipped value with no fault recorded. A present but refused
            // value first records the reason under its key, then takes the shipped value, so a
            // field never keeps a refused value.
            v = c.Livre;
        } else if (const auto defaut = DefautTexte(c, v)) {
            l.Faute(c.Cle, *defaut);
            v = c.Livre;
        }
        this->*c.Champ = v;
    }
    // The switches are listed as the 1 or 0 now in effect, not as the file spelt them.
    LectureReglages::Valeurs enUsage = {
        {"EnregistrerStastistiques", EnregistrerStastistiques ? "1" : "0"},
        {"AfficherStastistiquesEnQuittant", AfficherStastistiquesEnQuittant ? "1" : "0"}};
    // A fragment's own blanks (", ") stay between quotes.
    for (const CleTexte& c : ClesTextes) {
        const std::string& v = this->*c.Champ;
        // Rogner's length is compared with the value's own. ", " trims to ",", so it is listed as
        // "\", \"", while "<br>" stays bare; an empty fragment keeps its length and is listed
        // bare.
        enUsage.emplace_back(c.Cle, Rogner(v).size() == v.size() ? v : "\"" + v + "\"");
    }
    return l.Avertissement("des documents et des statistiques", enUsage);
}

// The flag changes in memory first, so it holds for this session whatever the write gives. The
// returned bool is ClsFicINI::Parametre's result.
bool ModDocuments::Definir_EnregistrerStastistiques(bool Valeur) {
    EnregistrerStastistiques = Valeur;
    ClsFicINI ini(Dossier);
    ini.NomFichier = FichierReglages;
    ini.Section = SectionReglages;
    ini.LienCommeAbsent = true;
    return ini.Parametre("EnregistrerStastistiques", Valeur ? "1" : "0");
}

// Same steps as Definir_EnregistrerStastistiques, for the other switch.
bool ModDocuments::Definir_AfficherStastistiquesEnQuittant(bool Valeur) {
    AfficherStastistiquesEnQuittant = Valeur;
    ClsFicINI ini(Dossier);
    ini.NomFichier = FichierReglages;
    ini.Section = SectionReglages;
    ini.LienCommeAbsent = true;
    return ini.Parametre("AfficherStastistiquesEnQuittant", Valeur ? "1" : "0");
}

namespace {

// The settings' text names a file of the game folder by plain names alone:
// nothing may climb out of it.
bool NomsSimples(std::string_view relatif) {
    // An empty path, or one ending in a separator, names no file and is refused at once.
    if (relatif.empty() || relatif.back() == '\\' || relatif.back() == '/') return false;
    std::size_t debut = 0;
    // The loop runs one step past the end, so the last component, which no separator follows, is
    // checked too.
    for (std::size_t i = 0; i <= relatif.size(); ++i) {
        if (i == relatif.size() || relatif[i] == '\\' || relatif[i] == '/') {
            std::string_view composant(relatif.data() + debut, i - debut);
            // Empty components are allowed. The shipped "\Documents\" joined with "Batiments.html"
            // splits into "", "Documents" and "Batiments.html", and each non-empty one must pass
            // NomFichierSur.
            if (!composant.empty() && !NomFichierSur(composant)) return false;
            debut = i + 1;
        }
    }
    return true;
}

// Why a page's path (the three settings joined) names no file the game may
// write: the settings, or a link on the disk that leads out of the game
// folder, which is no fault of theirs.
std::string RefusDocument(const DossierJeu& Dossier, const std::string& relatif) {
    // The first message covers paths the settings themselves make unusable. Only when they pass
    // both checks is the refusal put down to a link, and the second message names the resolved
    // place.
    if (!NomsSimples(relatif) || DefautChemin(relatif))
        return "Ini_Documents.ini (section Documents, clés FichierDocumentChemin, FichierDocument… et "
               "FichierDocumentExtension) n'en fait pas un nom de fichier du dossier du jeu.";
    return "« " + Dossier.Nom_Affiche(Dossier.Chemin(relatif)) +
           " » ou son dossier est un lien qui mène hors du dossier du jeu : le jeu n'y écrit pas.";
}

}  // namespace

// Returns an empty path when refused, either by the name check here or by CheminDansDossier.
// Fin_Page and Afficher_Document_Stastistiques treat an empty path as no page.
fs::path ModDocuments::Chemin_Document(std::string_view NomFichier) const {
    // The three settings are joined as they stand; the folder setting
    // carries its own separators.
    const std::string relatif = FichierDocumentChemin + std::string(NomFichier) + FichierDocumentExtension;
    if (!NomsSimples(relatif)) return {};
    return CheminDansDossier(Dossier, relatif).value_or(fs::path());
}

// ---------------------------------------------------------------------------
// Table writer

void ModDocuments::Ecrire_Ligne(std::string_view Texte) {
    // Pages end their lines the Windows way, as every page of the game.
    Page += Texte;
    Page += "\r\n";
}

// Starts a table of Colonnes cells a row. NombreLignes at 0 means the table tag has not been
// written yet.
void ModDocuments::DebutTableau(std::int16_t Colonnes) {
    NombreColonnes = Colonnes;
    NombreLignes = 0;
    ColonneCourante = 0;
}

void ModDocuments::EcrireCellule(std::string Texte, bool Gras, bool Centrer) {
    // The table tag is written with the first cell, after whatever the page wrote before it, such
    // as the statistics page's date heading.
    if (NombreLignes == 0) {
        Ecrire_Ligne("<table width=100% border=1 cellspacing=0;>");
        NombreLignes = 1;
    }
    // A row opens only at its first cell, with the LigneDebut fragment.
    if (ColonneCourante == 0) Ecrire_Ligne(LigneDebut);
    // Bold wraps the already escaped cell text in the TexteGrasDebut and TexteGrasFin fragments.
    if (Gras) Texte = TexteGrasDebut + Texte + TexteGrasFin;
    Ecrire_Ligne((Centrer ? "<td align=center>" : "<td>") + Texte + "</td>");
    ++ColonneCourante;
    // After the last column the row closes, and the next cell opens a new one. Each page writes a
    // multiple of its column count so every row closes: the bestiary's seven centred headers plus
    // one left-aligned make its eight.
    if (ColonneCourante >= NombreColonnes) {
        // The row count grows only up to 32767 and then stays there. In this file it serves only
        // to tell whether the table has started.
        if (NombreLignes < 32767) ++NombreLignes;
        ColonneCourante = 0;
        Ecrire_Ligne(LigneFin);
    }
}

void ModDocuments::Debut_Page(std::int16_t Colonnes) {
    // Drops any text left from an earlier page. The PageDebut fragment goes before the table,
    // which starts at the first cell.
    Page.clear();
    DebutTableau(Colonnes);
    Ecrire_Ligne(PageDebut);
}

std::string ModDocuments::Fin_Page(const std::string& NomFichier) {
    // PageFin closes the table the first cell opened, as well as the page.
    Ecrire_Ligne(PageFin);
    std::string contenu;
    // Swapping moves the text out and leaves Page empty, whether or not the write below succeeds.
    contenu.swap(Page);
    const fs::path chemin = Chemin_Document(NomFichier);
    // A refused path writes nothing. The message shows the joined settings and RefusDocument's
    // reason.
    if (chemin.empty())
        return "Impossible d'écrire la page « " +
               CheminAffiche(FichierDocumentChemin + NomFichier + FichierDocumentExtension) +
               " » : " + RefusDocument(Dossier, FichierDocumentChemin + NomFichier + FichierDocumentExtension);
    // The documents folder is the game's own: made when missing.
    std::error_code ec;
    // A failure here is not reported on its own; the write below then fails and returns its
    // reason.
    fs::create_directories(chemin.parent_path(), ec);
    std::string cause;
    // Success returns an empty string, and callers read any non-empty text as the failure to show.
    if (!EcrireFichierAtomique(chemin, contenu, &cause))
        return ErreurEcriture::Message("la page", Dossier.Nom_Affiche(chemin), cause) +
               " L'ancienne page, s'il y en avait une, reste telle quelle.";
    return {};
}

void ModDocuments::Ouvrir(const std::string& NomFichier, const std::string& Erreur, LanceurExterne& Lanceur,
                          AvertisseurErreur& Avertisseur) {
    // A failed write is reported, and the browser is not opened.
    if (!Erreur.empty()) {
        Avertisseur.Erreur(Erreur);
        return;
    }
    // The path is worked out again from the name, which Fin_Page has just accepted.
    ModVisionneurs::Ouvrir_Navigateur(Lanceur, Avertisseur, Chemin_Document(NomFichier).string());
}

// ---------------------------------------------------------------------------
// Buildings, resources and peoples

std::string ModDocuments::Ecrire_Document_Batiments() {
    const ClsJeuParam& P = Parametres;
    const auto H = EchapperHTML;
    // Eight columns: seven centred headers plus FABRIQUE, which is left-aligned like the cells of
    // its column.
    Debut_Page(8);
    for (const char* entete : {"EPOQUE", "NOM", "PRIX", "METIER H / F", "TAILLE", "VIE", "STOCK"})
        EcrireCellule(entete, true, true);
    EcrireCellule("FABRIQUE", true, false);
    // The era's name heads the first building of each era (the rules list
    // them by era).
    std::int32_t derniereEpoque = 0;
    for (std::int32_t b = 0; b < P.NombreTypeBatiments; ++b) {
        const std::int32_t e = P.Batiment_NoEpoque(b);
        std::string epoque;
        if (e > derniereEpoque) {
            epoque = e > P.NombreEpoques ? "Secret" : Dans(e - 1, P.NombreEpoques) ? H(P.Epoque_Nom(e - 1)) : "-";
            derniereEpoque = e;
        }
        EcrireCellule(epoque, false, true);
        EcrireCellule(H(P.Batiment_Nom(b)), false, true);
        // Only resources with a positive price are listed, one a line, e.g. "20 Bois<br>5 Pierre".
        // A building that costs nothing shows "-".
        Liste prix(RetourLigne);
        for (std::int32_t r = 0; r < P.NombreRessources; ++r)
            if (P.Batiment_Prix(b, r) > 0) prix.Ajouter(Nb(P.Batiment_Prix(b, r)) + " " + H(P.Ressources_Nom(r)));
        EcrireCellule(prix.Texte(), false, true);
        // Both trade names, for the false then the true flag, joined by " / ".
        EcrireCellule(H(P.Batiment_Metier(b, false)) + " / " + H(P.Batiment_Metier(b, true)), false, true);
        EcrireCellule(Nb(P.Batiment_Largeur(b)) + "*" + Nb(P.Batiment_Hauteur(b)), false, true);
        EcrireCellule(Nb(P.Batiment_MaxVie(b)), false, true);
        // A sale stock of zero shows "-".
        EcrireCellule(P.Batiment_MaxStockVente(b) != 0.0 ? Nb(P.Batiment_MaxStockVente(b)) : "-", false, true);
        std::string fabrique;
        // A produced resource comes first. Next comes the list of produced items, which is empty
        // text when there are none. Last comes a service numbered from 1. A building with none of
        // these gets an empty cell.
        if (const std::int32_t r = P.Batiment_RessourceFabrique(b); r >= 0) {
            fabrique = Dans(r, P.NombreRessources) ? H(P.Ressources_Nom(r)) : "-";
        } else if (P.Batiment_Fabrique(b)) {
            Liste objets(Separateur);
            for (std::int32_t k = 0; k < P.Batiment_NombreObjetsFabriques(b); ++k) {
                const std::int32_t o = P.Batiment_ObjetFabrique(b, k);
                objets.Ajouter(Dans(o, P.NombreTypesObjets) ? H(P.Objet_Nom(o)) : "-");
            }
            fabrique = objets.Texte("");
        } else if (const std::int32_t s = P.Batiment_Service(b); s >= 1) {
            fabrique = Dans(s, P.NombreServices) ? H(P.Service_Nom(s)) : "-";
        }
        EcrireCellule(fabrique, false, false);
    }
    return Fin_Page(FichierDocumentBatiments);
}

std::string ModDocuments::Ecrire_Document_Ressources() {
    const ClsJeuParam& P = Parametres;
    const auto H = EchapperHTML;
    // Seven columns: six centred headers plus PARTICULARITES.
    Debut_Page(7);
    for (const char* entete : {"NOM", "COMPETENCE", "MAT 1ERES", "VALEUR", "VITESSE RECOLTE", "REGAIN"})
        EcrireCellule(entete, true, true);
    EcrireCellule("PARTICULARITES", true, false);
    for (std::int32_t r = 0; r < P.NombreRessources; ++r) {
        EcrireCellule(H(P.Ressources_Nom(r)), false, true);
        EcrireCellule(H(P.Ressources_NomCompetence(r)), false, true);
        const std::int32_t m = P.Ressources_TypeMatierePremiere(r);
        // The raw material shows "-" when its index is outside the resource table. A quantity
        // other than 1 is appended, e.g. Bois(*2).
        std::string matiere = Dans(m, P.NombreRessources) ? H(P.Ressources_Nom(m)) : "-";
        if (P.Ressources_QuantiteMatierePremiere(r) != 1.0)
            matiere += "(*" + Nb(P.Ressources_QuantiteMatierePremiere(r)) + ")";
        EcrireCellule(matiere, false, true);
        EcrireCellule(Nb(P.Ressources_PrixVente(r)), false, true);
        // Harvest speed as a percentage: 0.07 shows as 7 %, because the 15-digit form hides the
        // product's binary noise.
        EcrireCellule(Nb(P.Ressources_VitesseExtraction(r) * 100.0) + " %", false, true);
        Liste regain(RetourLigne);
        // Only positive gains are listed, in the fixed order life, energy, magic, morale.
        const std::pair<double, const char*> gains[] = {{P.Ressources_GainVie(r), " Vie"},
                                                        {P.Ressources_GainEnergie(r), " Energie"},
                                                        {P.Ressources_GainMagie(r), " Magie"},
                                                        {P.Ressources_GainMoral(r), " Moral"}};
        for (const auto& [valeur, nom] : gains)
            if (valeur > 0) regain.Ajouter("+ " + Nb(valeur) + nom);
        EcrireCellule(regain.Texte(), false, true);
        Liste lieux(RetourLigne);
        // Each terrain-resource type that yields r adds a line. A resource found on none shows
        // "-".
        for (std::int32_t t = 0; t < P.NombreTerrainRessource; ++t)
            if (P.TerrainRessources_TypeRessource(t) == r)
                lieux.Ajouter("Se trouve à l'état naturel sur : " + H(P.TerrainRessources_Nom(t)));
        EcrireCellule(lieux.Texte(), false, false);
    }
    return Fin_Page(FichierDocumentRessources);
}

std::string ModDocuments::Ecrire_Document_Peuples() {
    const ClsJeuParam& P = Parametres;
    const auto H = EchapperHTML;
    // Four columns: name, fortress, creature, AI file.
    Debut_Page(4);
    for (const char* entete : {"NOM", "FORTERESSE", "CREATURES", "IA"}) EcrireCellule(entete, true, true);
    for (std::int32_t p = 0; p < P.NombrePeuples; ++p) {
        EcrireCellule(H(P.Peuples_Nom(p)), false, true);
        EcrireCellule(H(P.Peuples_NomChateau(p)), false, true);
        const std::int32_t n = P.Peuples_NombreMonstres(p);
        if (n < 1) {
            // The row still has its four cells.
            for (std::int32_t k = 2; k < NombreColonnes; ++k) EcrireCellule("", false, true);
            continue;
        }
        // Each kind of creature after the first has a row of its own under
        // blank name and fortress cells.
        for (std::int32_t m = 0; m < n; ++m) {
            if (m > 0) {
                EcrireCellule("", false, true);
                EcrireCellule("", false, true);
            }
            const std::int32_t race = P.Peuples_MonstreIndice(p, m);
            EcrireCellule(Dans(race, P.NombreRaces) ? H(P.Race_Nom(race, true, false)) : "-", false, true);
            // The people's own AI file for this creature comes first. When that is empty, the
            // race's file is used, provided the race index is valid; otherwise the cell shows "-".
            std::string ia = P.Peuples_MonstreFichierIA(p, m);
            if (ia.empty() && Dans(race, P.NombreRaces)) ia = P.Race_IA_Fichier(race);
            EcrireCellule(ia.empty() ? "-" : H(ia), false, true);
        }
    }
    return Fin_Page(FichierDocumentPeuples);
}

// ---------------------------------------------------------------------------
// Items and bestiary

namespace {

// The last cell of an item's row: every particularity of the item, one a
// line.
std::string Particularites_Objet(const ClsJeuParam& P, std::int32_t o, const std::string& RetourLigne,
                                 const std::string& Separateur) {
    const auto H = ModDocuments::EchapperHTML;
    // A negative item count is taken as zero, so the loop over it then never runs.
    const std::int32_t nombreObjets = std::max<std::int32_t>(P.NombreTypesObjets, 0);
    Liste part(RetourLigne);
    // Lines follow a fixed order: armour and speed, competence bonuses by family, attack surface,
    // summoning, costs per use, gains, resurrection, carrying, regeneration, then the usage flags.
    // An item with none of these shows "-".
    if (P.Objet_BonusArmure(o) > 0) part.Ajouter("+ " + Nb(P.Objet_BonusArmure(o)) + " Armure");
    if (P.Objet_BonusDeplacement(o) > 0) part.Ajouter("+ " + Nb(P.Objet_BonusDeplacement(o)) + " Vitesse");
    for (std::int32_t s = 0; s < P.NombreCompetencesSpeciales; ++s)
        if (P.Objet_BonusCompetencesSpeciales(o, s) > 0)
            part.Ajouter("+ " + Nb(P.Objet_BonusCompetencesSpeciales(o, s)) + " " + H(P.Speciales_NomCompetences(s)));
    for (std::int32_t r = 0; r < P.NombreRessources; ++r)
        if (P.Objet_BonusCompetencesRessources(o, r) > 0)
            part.Ajouter("+ " + Nb(P.Objet_BonusCompetencesRessources(o, r)) + " " + H(P.Ressources_NomCompetence(r)));
    // Service competences are indexed from 0 while services start at 1. Competence s is therefore
    // named after service s + 1, and the loop stops one short of NombreServices.
    for (std::int32_t s = 0; s + 1 < P.NombreServices; ++s)
        if (P.Objet_BonusCompetencesServices(o, s) > 0)
            part.Ajouter("+ " + Nb(P.Objet_BonusCompetencesServices(o, s)) + " " + H(P.Service_NomCompetence(s + 1)));
    // The item-competence bonus list is as long as the item table.
    for (std::int32_t k = 0; k < nombreObjets; ++k)
        if (P.Objet_BonusCompetencesObjets(o, k) > 0)
            part.Ajouter("+ " + Nb(P.Objet_BonusCompetencesObjets(o, k)) + " " +
                         (Dans(k, P.NombreCompetencesObjets) ? H(P.CompetenceObjet_Nom(k)) : "-"));
    if (P.Objet_SurfaceAttaque(o) > 0) part.Ajouter("Surface d'attaque : " + Nb(P.Objet_SurfaceAttaque(o)));
    // A negative invocation index means no summoning. The race name is plural when two or more are
    // summoned.
    if (const std::int32_t race = P.Objet_Invocation(o); race >= 0)
        part.Ajouter("Invoque : " + Nb(P.Objet_Quantite(o)) + " " +
                     (Dans(race, P.NombreRaces) ? H(P.Race_Nom(race, false, P.Objet_Quantite(o) >= 2)) : "-"));
    const std::pair<double, const char*> pertes[] = {{P.Objet_PerteVie(o), " vie/utilisation"},
                                                     {P.Objet_PerteEnergie(o), " énergie/utilisation"},
                                                     {P.Objet_PerteMagie(o), " magie/utilisation"},
                                                     {P.Objet_PerteMoral(o), " moral/utilisation"}};
    for (const auto& [valeur, nom] : pertes)
        if (valeur > 0) part.Ajouter("- " + Nb(valeur) + nom);
    if (P.Objet_PerteArgent(o) > 0) part.Ajouter("- " + Nb(P.Objet_PerteArgent(o)) + " argent/utilisation");
    // The resource spent per use is shown only when its quantity is positive. Its index is checked
    // on its own and shows "-" when out of range.
    if (P.Objet_PerteRessourceQuantite(o) > 0) {
        const std::int32_t r = P.Objet_PerteRessourceIndice(o);
        part.Ajouter("- " + Nb(P.Objet_PerteRessourceQuantite(o)) + " " +
                     (Dans(r, P.NombreRessources) ? H(P.Ressources_Nom(r)) : "-") + "/utilisation");
    }
    const std::pair<double, const char*> gains[] = {{P.Objet_GainVie(o), " vie"},
                                                    {P.Objet_GainEnergie(o), " énergie"},
                                                    {P.Objet_GainMagie(o), " magie"},
                                                    {P.Objet_GainMoral(o), " moral"}};
    for (const auto& [valeur, nom] : gains)
        if (valeur > 0) part.Ajouter("+ " + Nb(valeur) + nom);
    if (P.Objet_GainArgent(o) > 0) part.Ajouter("Génère " + Nb(P.Objet_GainArgent(o)) + " argent");
    for (std::int32_t r = 0; r < P.NombreRessources; ++r)
        if (P.Objet_GainRessource(o, r) > 0)
            part.Ajouter("Génère " + Nb(P.Objet_GainRessource(o, r)) + " " + H(P.Ressources_Nom(r)));
    if (P.Objet_Resurrection(o) > 0)
        part.Ajouter("Ressuscite " + Nb(P.Objet_Quantite(o)) + " personne" +
                     (P.Objet_Quantite(o) >= 2 ? "s" + Separateur : std::string()));
    if (P.Objet_SelfResurrection(o) != 0) part.Ajouter("Ressuscite soi-même");
    if (P.Objet_BonusMaxRessources(o) > 0)
        part.Ajouter("Transporte " + Nb(P.Objet_BonusMaxRessources(o)) + " unités de ressources supplémentaires");
    const std::pair<float, const char*> regenerations[] = {{P.Objet_BonusVitesseRegenerationVie(o), "% de vie"},
                                                           {P.Objet_BonusVitesseRegenerationEnergie(o), "% d'énergie"},
                                                           {P.Objet_BonusVitesseRegenerationMagie(o), "% de magie"},
                                                           {P.Objet_BonusVitesseRegenerationMoral(o), "% de moral"}};
    // Regeneration bonuses are floats shown through Pourcentage, e.g. 0.0125 as "Régénère 12,5% de
    // vie".
    for (const auto& [valeur, nom] : regenerations)
        if (valeur > 0) part.Ajouter("Régénère " + Pourcentage(valeur) + nom);
    if (P.Objet_UtilisationUnique(o)) part.Ajouter("Utilisable qu'une fois");
    if (P.Objet_UtilisationMort(o)) part.Ajouter("Utilisable même mort");
    if (P.Objet_Indestructible(o)) part.Ajouter("Indestructible");
    return part.Texte();
}

}  // namespace

std::string ModDocuments::Ecrire_Document_Objets() {
    const ClsJeuParam& P = Parametres;
    const auto H = EchapperHTML;
    const std::int32_t nombreObjets = std::max<std::int32_t>(P.NombreTypesObjets, 0);
    // Nine columns: eight centred headers plus PARTICULARITES.
    Debut_Page(9);
    for (const char* entete : {"COMPETENCE", "IMAGE", "NOM", "DISPONIBILITE", "COUT", "PRIX", "BONUS", "EFFET"})
        EcrireCellule(entete, true, true);
    EcrireCellule("PARTICULARITES", true, false);
    // Grouped by item competence, in competence order; an item governed by
    // no competence has no row.
    std::int32_t derniereCompetence = -1;
    // Each item is tested once per competence, so the page costs competences times items checks.
    // An item whose competence is outside 0 to NombreCompetencesObjets − 1 never matches and is
    // left out.
    for (std::int32_t c = 0; c < P.NombreCompetencesObjets; ++c) {
        for (std::int32_t o = 0; o < nombreObjets; ++o) {
            if (P.Objet_Competence(o) != c) continue;
            std::string competence;
            // Since c only grows, the competence name fills the first row of each group, and the
            // later rows of the group get a blank cell.
            if (c > derniereCompetence) {
                competence = H(P.CompetenceObjet_Nom(c));
                derniereCompetence = c;
            }
            EcrireCellule(competence, false, true);
            // The generated icons, as PNG with their colour key made
            // transparent, relative to the page's own folder.
            EcrireCellule("<img src=\"Images/Objets/" + SegmentAdresse(P.Objet_Image(o)) + ".png\" width=32 height=32>",
                          false, true);
            EcrireCellule(H(P.Objet_Nom(o)), false, true);
            std::string disponibilite;
            // Unique items show as a treasure and secret ones as "-", whatever their era. Others
            // show era Objet_Epoque − 1, or "-" when that is out of range.
            if (P.Objet_Unique(o)) disponibilite = "Trésor";
            else if (P.Objet_Secret(o)) disponibilite = "-";
            else {
                const std::int32_t e = P.Objet_Epoque(o) - 1;
                disponibilite = Dans(e, P.NombreEpoques) ? H(P.Epoque_Nom(e)) : "-";
            }
            EcrireCellule(disponibilite, false, true);
            Liste cout(RetourLigne);
            for (std::int32_t r = 0; r < P.NombreRessources; ++r)
                if (P.Objet_PrixRessources(o, r) > 0)
                    cout.Ajouter(Nb(P.Objet_PrixRessources(o, r)) + " " + H(P.Ressources_Nom(r)));
            EcrireCellule(cout.Texte(), false, true);
            EcrireCellule(Nb(P.Objet_PrixVente(o)), false, true);

            Liste bonus(RetourLigne);
            // Integer bonuses are listed only when positive, followed by attack range in metres.
            const std::pair<std::int16_t, const char*> bonusCarac[] = {
                {P.Objet_BonusVie(o), " Vie"},         {P.Objet_BonusEnergie(o), " Energie"},
                {P.Objet_BonusMagie(o), " Magie"},     {P.Objet_BonusMoral(o), " Moral"},
                {P.Objet_BonusAttaque(o), " Attaque"}, {P.Objet_BonusDefense(o), " Défense"}};
            for (const auto& [valeur, nom] : bonusCarac)
                if (valeur > 0) bonus.Ajouter("+ " + Nb(valeur) + nom);
            if (P.Objet_BonusPorteeAttaque(o) > 0)
                bonus.Ajouter("Portée : " + Nb(P.Objet_BonusPorteeAttaque(o)) + " m");
            EcrireCellule(bonus.Texte(), false, true);

            const std::int32_t effet = P.Objet_EffetAttaque(o);
            // An attack effect of 0 or less means none. A positive index outside the effect table
            // shows "-".
            EcrireCellule(effet > 0 ? (Dans(effet, P.NombreEffets) ? H(P.Effet_Nom(effet)) : "-") : "-", false, true);

            EcrireCellule(Particularites_Objet(P, o, RetourLigne, Separateur), false, false);
        }
    }
    return Fin_Page(FichierDocumentObjets);
}

std::string ModDocuments::Ecrire_Document_Bestiaire() {
    const ClsJeuParam& P = Parametres;
    const auto H = EchapperHTML;
    // Eight columns: seven centred headers plus PARTICULARITES.
    Debut_Page(8);
    for (const char* entete : {"NOM", "VIE", "ATTAQUE", "DEFENSE", "VITESSE", "EFFET", "XP"})
        EcrireCellule(entete, true, true);
    EcrireCellule("PARTICULARITES", true, false);
    // Races in the bestiary's alphabetical order.
    for (std::int32_t i = 0; i < P.NombreRaces; ++i) {
        // Bestiaire_Ordre_Alpha maps the row's place to a race index, and every other lookup in
        // the row uses that index.
        const std::int32_t r = P.Bestiaire_Ordre_Alpha(i);
        EcrireCellule(H(P.Race_Nom(r, false, false)), false, true);
        // Base value times coefficient, with the coefficient first widened by Decimal. A life of
        // 100 and a coefficient of 0.7 give 70 rather than 69.9999988 before Entier makes it a
        // whole number.
        EcrireCellule(Nb(static_cast<std::int64_t>(Entier(P.Race_Vie(r) * Decimal(P.Race_CoefVie(r))))), false, true);
        EcrireCellule(Nb(static_cast<std::int64_t>(Entier(P.Race_Attaque(r) * Decimal(P.Race_CoefAttaque(r))))), false,
                      true);
        EcrireCellule(Nb(static_cast<std::int64_t>(Entier(P.Race_Defense(r) * Decimal(P.Race_CoefDefense(r))))), false,
                      true);
        EcrireCellule(Nb(P.Race_Vitesse(r)), false, true);
        const std::int32_t effet = P.Race_EffetAttaque(r);
        EcrireCellule(effet > 0 ? (Dans(effet, P.NombreEffets) ? H(P.Effet_Nom(effet)) : "-") : "-", false, true);
        // The experience flag shows "X" when set and "-" otherwise.
        EcrireCellule(P.Race_Experience(r) ? "X" : "-", false, true);

        // Unlike the other pages, these particularities are joined on one line by Separateur.
        Liste part(Separateur);
        if (P.Race_Volant(r)) part.Ajouter("Volant");
        if (P.Race_PorteeAttaque(r) > 0) part.Ajouter("Portée d'attaque : " + Nb(P.Race_PorteeAttaque(r)));
        if (P.Race_Armure(r) > 0) part.Ajouter("Armure : " + Nb(P.Race_Armure(r)));
        if (P.Race_Infatigable(r)) part.Ajouter("Infatigable");
        for (std::int32_t j = 0; j < P.NombreRessources; ++j)
            if (P.Race_Ressources(r, j) > 0)
                part.Ajouter(Nb(static_cast<std::int64_t>(Entier(P.Race_Ressources(r, j)))) + " " +
                             H(P.Ressources_Nom(j)));
        auto nomObjet = [&](std::int32_t o) { return Dans(o, P.NombreTypesObjets) ? H(P.Objet_Nom(o)) : "-"; };
        // The race's items that cost no talent point, then its equipment.
        for (std::int32_t k = 0; k < P.Race_NombreObjets(r); ++k) {
            const std::int32_t o = P.Race_Objet(r, k);
            // Only the race's items with a talent-point price of zero are named here. Its
            // equipment follows, each piece named.
            if (P.Objet_PrixTalents(o) == 0) part.Ajouter(nomObjet(o));
        }
        for (std::int32_t k = 0; k < P.Race_NombreEquipement(r); ++k) part.Ajouter(nomObjet(P.Race_Equipement(r, k)));
        if (P.Race_VitesseRegenerationVie(r) > 0) part.Ajouter("Régénération");
        if (P.Race_Parole(r)) part.Ajouter("Parole");
        if (P.Race_Equiper(r)) part.Ajouter("S'équipe");
        if (P.Race_IA_Manger(r)) part.Ajouter("Mange");
        if (P.Race_IA_Pacifique(r)) part.Ajouter("Pacifique");
        if (P.Race_IA_Temeraire(r)) part.Ajouter("Téméraire");
        if (P.Race_IA_Berserk(r)) part.Ajouter("Berserker");
        if (P.Race_Kamikaze(r)) part.Ajouter("Kamikaze");
        if (!P.Race_IA_Fichier(r).empty()) part.Ajouter("IA:\"" + H(P.Race_IA_Fichier(r)) + "\"");
        EcrireCellule(part.Texte(), false, false);
    }
    return Fin_Page(FichierDocumentBestiaire);
}

// ---------------------------------------------------------------------------
// Statistics

std::string ModDocuments::Creer_Document_Stastistiques() {
    // Any earlier failure is cleared first, so a game that is not recorded, or one that writes its
    // page, does not keep reporting the previous game's failure.
    echecStatistiques_.clear();
    // With recording off, no page is written and the empty return reads as no failure.
    if (!EnregistrerStastistiques) return {};
    const ClsJeuParam& P = Parametres;
    const ClsJeuStastistiques& S = Statistiques;
    const auto H = EchapperHTML;
    // The injected clock is used when set, else the local date.
    const DateDocument date = Aujourdhui ? Aujourdhui() : DateLocale();
    Debut_Page(7);
    char jour[8];
    // Clamping keeps each field inside its buffer and each index inside its table. A day prints as
    // two digits (5 as 05), a year above 9999 prints as 9999, and a month out of range falls to
    // janvier or décembre.
    std::snprintf(jour, sizeof jour, "%02d", std::clamp(date.Jour, 0, 99));
    char annee[16];
    std::snprintf(annee, sizeof annee, "%04d", std::clamp(date.Annee, 0, 9999));
    // The date heading sits before the table, whose tag follows with the first cell.
    Ecrire_Ligne(std::string("<B>Partie du ") + JoursSemaine[std::clamp(date.JourSemaine, 0, 6)] + " " + jour + " " +
                 NomsMois[std::clamp(date.Mois, 1, 12) - 1] + " " + annee + "</B>");
    Ecrire_Ligne(RetourLigne);
    Ecrire_Ligne(RetourLigne);
    // Seven columns: four centred headers and three left-aligned.
    for (const char* entete : {"PERSONNAGES", "FRAGS", "MORTS", "NIV+"}) EcrireCellule(entete, true, true);
    for (const char* entete : {"GAINS CARACS", "GAINS COMPETENCES", "BESTIAIRE"}) EcrireCellule(entete, true, false);
    for (std::int16_t i = 0; i < S.NombrePersosSuivis; ++i) {
        EcrireCellule(H(S.Nom(i)), false, true);
        Liste frags(RetourLigne);
        // The three kill tallies count characters, buildings and castles. Each is shown only from
        // 1, with a plural from 2, e.g. "3 Personnages" and "1 Bâtiment".
        const std::int32_t persos = S.Frags(i, 0), maisons = S.Frags(i, 1), chateaux = S.Frags(i, 2);
        if (persos >= 1) frags.Ajouter(Nb(persos) + (persos > 1 ? " Personnages" : " Personnage"));
        if (maisons >= 1) frags.Ajouter(Nb(maisons) + (maisons >= 2 ? " Bâtiments" : " Bâtiment"));
        if (chateaux >= 1) frags.Ajouter(Nb(chateaux) + (chateaux >= 2 ? " Châteaux" : " Château"));
        EcrireCellule(frags.Texte(), false, true);
        EcrireCellule(Nb(S.Morts(i)), false, true);
        // The level gain is shown with two decimals, through TexteDecimalesFrancais.
        EcrireCellule(TexteDecimalesFrancais(S.Gain_Niveau(i), 2), false, true);

        Liste caracs(RetourLigne);
        const std::pair<std::int16_t, const char*> gains[] = {
            {S.Gain_Vie(i), " Vie"},     {S.Gain_Energie(i), " Energie"}, {S.Gain_Magie(i), " Magie"},
            {S.Gain_Moral(i), " Moral"}, {S.Gain_Attaque(i), " Attaque"}, {S.Gain_Defense(i), " Defense"}};
        for (const auto& [valeur, nom] : gains)
            if (valeur > 0) caracs.Ajouter("+ " + Nb(valeur) + nom);
        EcrireCellule(caracs.Texte(), false, false);

        Liste competences(RetourLigne);
        // Only gains of 1 or more are listed, in the order special, resource, service, then item
        // competences.
        auto ajouter = [&](std::int16_t n, const std::string& nom) {
            if (n >= 1) competences.Ajouter("+ " + Nb(n) + " " + H(nom));
        };
        for (std::int16_t j = 0; j < P.NombreCompetencesSpeciales; ++j)
            ajouter(S.Gain_CompetenceSpeciales(i, j), P.Speciales_NomCompetences(j));
        for (std::int16_t j = 0; j < P.NombreRessources; ++j)
            ajouter(S.Gain_CompetenceRessources(i, j), P.Ressources_NomCompetence(j));
        // Service competence j belongs to service j + 1.
        for (std::int16_t j = 0; j + 1 < P.NombreServices; ++j)
            ajouter(S.Gain_CompetenceServices(i, j), P.Service_NomCompetence(j + 1));
        for (std::int16_t j = 0; j < P.NombreCompetencesObjets; ++j)
            ajouter(S.Gain_CompetenceObjets(i, j), P.CompetenceObjet_Nom(j));
        EcrireCellule(competences.Texte(), false, false);

        Liste bestiaire(RetourLigne);
        for (std::int16_t j = 0; j < P.NombreRaces; ++j) {
            const std::int16_t n = S.Gain_Bestiaire(i, j);
            // The race name is plural from two kills.
            if (n >= 1) bestiaire.Ajouter(Nb(n) + " " + H(P.Race_Nom(j, false, n >= 2)));
        }
        EcrireCellule(bestiaire.Texte(), false, false);
    }
    // Kept so that Afficher_Document_Stastistiques reports this failure rather than a missing
    // page.
    echecStatistiques_ = Fin_Page(FichierDocumentStastistiques);
    return echecStatistiques_;
}

void ModDocuments::Afficher_Document_Stastistiques(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur) {
    // The last game's page could not be written: that is what the player
    // hears, not that no game recorded one.
    if (!echecStatistiques_.empty()) {
        Avertisseur.Erreur(echecStatistiques_);
        return;
    }
    // An empty path here means Chemin_Document refused the settings or the place they lead to.
    const fs::path chemin = Chemin_Document(FichierDocumentStastistiques);
    // The page must be there and readable before the browser is asked.
    std::error_code ec;
    // A refused path, a page that is not a regular file, and one that cannot be opened all count
    // as unreadable. The error code keeps is_regular_file from throwing.
    const bool lisible = !chemin.empty() && fs::is_regular_file(chemin, ec) && std::ifstream(chemin).good();
    if (!lisible) {
        // Without its text in the settings, the message still says what
        // is missing.
        const std::string texte =
            MessageFichierManquantTexte.empty()
                ? "La page des statistiques est introuvable : " +
                      (chemin.empty() ? CheminAffiche(FichierDocumentStastistiques) : Dossier.Nom_Affiche(chemin)) + "."
                : MessageFichierManquantTexte;
        // The title comes from the settings even when the text falls back.
        Avertisseur.Erreur_Titre(texte, MessageFichierManquantTitre);
        return;
    }
    ModVisionneurs::Ouvrir_Navigateur(Lanceur, Avertisseur, chemin.string());
}

// ---------------------------------------------------------------------------
// Help menu entries

void ModDocuments::Creer_Document_Batiments(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur) {
    // Each help entry rewrites its page from the rules on every call, then opens it, or shows why
    // it could not be written.
    Ouvrir(FichierDocumentBatiments, Ecrire_Document_Batiments(), Lanceur, Avertisseur);
}
void ModDocuments::Creer_Document_Ressources(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur) {
    Ouvrir(FichierDocumentRessources, Ecrire_Document_Ressources(), Lanceur, Avertisseur);
}
void ModDocuments::Creer_Document_Peuples(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur) {
    Ouvrir(FichierDocumentPeuples, Ecrire_Document_Peuples(), Lanceur, Avertisseur);
}
void ModDocuments::Creer_Document_Objets(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur) {
    Ouvrir(FichierDocumentObjets, Ecrire_Document_Objets(), Lanceur, Avertisseur);
}
void ModDocuments::Creer_Document_Bestiaire(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur) {
    Ouvrir(FichierDocumentBestiaire, Ecrire_Document_Bestiaire(), Lanceur, Avertisseur);
}
