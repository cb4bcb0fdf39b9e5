// Checks the game's default rules data on its own: counts against numbered
// sections, every reference inside its table, the line order that the item
// and race files need, and the meanings the rules give to some rows. The
// key-by-key files are read through ClsFicINI, the item and race files the
// way the rules database reads them, line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DossierJeu.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "tests/Outils.h"

namespace {

// The nine rules files, named without extension. LireRegles adds ".ini" when reading, and Donnees
// keys its map by these bare names, so every lookup through d.fichiers.at() must use a name from
// this table.
const char* const FichiersRegles[] = {
    "Ini_Parametres_Persos",    "Ini_Parametres_Fiefs",  "Ini_Parametres_Ressources",
    "Ini_Parametres_Batiments", "Ini_Parametres_Objets", "Ini_Parametres_Decors",
    "Ini_Parametres_Peuples",   "Ini_Parametres_Effets", "Ini_Parametres_Races",
};

// The faults found by one test, each naming its file, section and key.
class Fautes {
public:
    // Records a message only when the condition holds. Each check can then be written as one
    // unconditional call, and a test reports every problem at once instead of stopping at the
    // first.
    void Si(bool faute, const std::string& lieu, const std::string& quoi) {
        if (faute) liste_.push_back(lieu + " : " + quoi);
    }
    bool Vide() const { return liste_.empty(); }
    // Joins the recorded messages one per line. The tests print this after EXPECT_TRUE, so a
    // failing run shows the whole list.
    std::string Texte() const {
        std::string t;
        for (const std::string& l : liste_) t += l + "\n";
        return t;
    }

private:
    std::vector<std::string> liste_;
};

// A key written with an index in parentheses, as "PrixRessources(3)" or
// "Monstre(2)Indice": its name with "()" in place of the index.
struct Cle {
    // The key with its index text replaced by "()". "Monstre(2)Indice" becomes "Monstre()Indice",
    // which is the form ClesConnues lists.
    std::string nom;
    // Empty when the key has no usable pair of parentheses. Otherwise it holds the parsed index,
    // or the -9999 marker.
    std::optional<int> indice;
};

// Uses the first "(" and the first ")". Tracing "Monstre(2)Indice": ouvre is 7 and ferme is 9. The
// name is "Monstre" + "()" + "Indice", and the trimmed text "2" gives index 2. "Nom" has no
// parenthesis and comes back whole with no index.
Cle SeparerCle(const std::string& cle) {
    std::size_t ouvre = cle.find('('), ferme = cle.find(')');
    // A key with only one of the two signs, or with ")" before "(", is kept whole and unindexed.
    // It is then looked up under its full text.
    if (ouvre == std::string::npos || ferme == std::string::npos || ferme < ouvre) return {cle, std::nullopt};
    Cle c{cle.substr(0, ouvre) + "()" + cle.substr(ferme + 1), std::nullopt};
    auto n = ValeurStricte(Rogner(std::string_view(cle).substr(ouvre + 1, ferme - ouvre - 1)));
    // An index that is a number but not a whole one, such as "1.5", fails the floor test and gets
    // the same marker as text that is not a number.
    if (n && *n == std::floor(*n)) c.indice = static_cast<int>(*n);
    else c.indice = -9999;  // reported as out of every range
    return c;
}

// One "key = value" line, in file order.
struct Entree {
    // The 1-based line number in the file, used only to place messages.
    std::size_t ligne = 0;
    std::string cle;
    std::string valeur;
};

struct Section {
    std::string nom;
    // The 1-based line of the header. It stays 0 for the leading part that holds keys written
    // before any header.
    std::size_t ligne = 0;
    std::vector<Entree> entrees;
};

// The file as lines and sections, read the way the line reader of the rules
// database reads it: a key is the text left of the first "=".
struct Fichier {
    std::string nom;
    std::string texte;  // bytes as stored, byte-order mark included
    // The lines as DecouperLignes splits the file read by LireFichier. Comment checks and parsing
    // run on these, while texte keeps the raw bytes.
    std::vector<std::string> lignes;
    std::vector<Section> sections;  // sections[0] holds what comes before any header

    // A linear, case-insensitive search that returns the first match. If a section is written
    // twice, only its first copy is ever seen; the first test reports the duplicate. The result is
    // nullptr when no section has the name.
    const Section* Trouver(const std::string& nomSection) const {
        for (const Section& s : sections)
            if (EgalSansCasse(s.nom, nomSection)) return &s;
        return nullptr;
    }
};

// Opened in binary so that CR bytes and a byte-order mark stay in the result for the encoding
// checks. A file that cannot be opened yields an empty string, which the first test reports.
std::string LireOctets(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Reads each file twice: raw bytes for the encoding checks, and lines for parsing. value_or("")
// turns an unreadable file into zero lines. The unnamed section pushed first gives keys before any
// header a place to land, so the first test can report them.
Fichier LireRegles(const std::filesystem::path& dossier, const std::string& nom) {
    Fichier f;
    f.nom = nom + ".ini";
    f.texte = LireOctets(dossier / f.nom);
    f.lignes = DecouperLignes(LireFichier(dossier / f.nom).value_or(""));
    f.sections.push_back({"", 0, {}});
    // Each key joins the last section opened. A row's keys are therefore exactly the lines between
    // its header and the next header, whatever those keys are.
    for (std::size_t i = 0; i < f.lignes.size(); ++i) {
        std::string t(Rogner(f.lignes[i]));
        // Blank lines and lines starting with ";" are dropped here, so they never become keys or
        // headers.
        if (t.empty() || t.front() == ';') continue;
        std::size_t egal = t.find('=');
        // A line without "=" counts only if it is bracketed. Any other such line is ignored
        // silently. A bracketed line that holds "=", such as "[A=B]", falls through and is read as
        // a key "[A".
        if (egal == std::string::npos) {
            if (t.front() == '[' && t.back() == ']')
                f.sections.push_back({std::string(Rogner(std::string_view(t).substr(1, t.size() - 2))), i + 1, {}});
            continue;
        }
        // Split at the first "=", so a value may itself contain "=". "  Nom = Epee " gives key
        // "Nom" and value "Epee".
        f.sections.back().entrees.push_back({i + 1, std::string(Rogner(std::string_view(t).substr(0, egal))),
                                             std::string(Rogner(std::string_view(t).substr(egal + 1)))});
    }
    return f;
}

// The keys of one row of a list, by name and index.
class Rangee {
public:
    // An empty row. Every lookup on it finds no key, so Texte returns "". Ligne returns one when
    // the numbered section does not exist, which keeps list positions aligned with section
    // numbers.
    Rangee() = default;
    // A key without index is stored at index 0. Because emplace does not overwrite, a key written
    // twice keeps its first value. Names are matched case-sensitively here, unlike section names.
    Rangee(std::string fichier, const Section& s) : lieu_(fichier + ", [" + s.nom + "]") {
        for (const Entree& e : s.entrees) {
            Cle c = SeparerCle(e.cle);
            valeurs_.emplace(std::make_pair(c.nom, c.indice.value_or(0)), e.valeur);
        }
    }
    const std::string& Lieu() const { return lieu_; }
    // The message location with the key appended, as "file.ini, [Section], Key".
    std::string Lieu(const std::string& cle) const { return lieu_ + ", " + cle; }
    // Tells a key that is absent from one written with an empty value. Texte returns "" for both.
    bool A(const std::string& cle, int i = 0) const { return valeurs_.count({cle, i}) > 0; }
    // The index argument must be the one written in the file. Unindexed keys are found at the
    // default 0.
    std::string Texte(const std::string& cle, int i = 0) const {
        auto it = valeurs_.find({cle, i});
        return it == valeurs_.end() ? std::string() : it->second;
    }
    // Loose reading through Val, used where any text should count as some number. Strict gives no
    // value for text that the tests treat as absent or not a number.
    double Nombre(const std::string& cle, int i = 0) const { return Val(Texte(cle, i)); }
    // Any nonzero number counts as true.
    bool Vrai(const std::string& cle, int i = 0) const { return Nombre(cle, i) != 0.0; }
    std::optional<double> Strict(const std::string& cle, int i = 0) const { return ValeurStricte(Texte(cle, i)); }
    // Indices written for an indexed key, in increasing order.
    std::vector<int> Indices(const std::string& cle) const {
        std::vector<int> v;
        // The map is ordered by name, then index, so the indices of one name come out sorted with
        // no repeats. A malformed index appears as -9999, first in the list.
        for (const auto& [k, val] : valeurs_)
            if (k.first == cle) v.push_back(k.second);
        return v;
    }

private:
    // "file.ini, [Section]", the prefix of every message about this row.
    std::string lieu_;
    // Values by (name with "()", index). An unindexed key uses index 0.
    std::map<std::pair<std::string, int>, std::string> valeurs_;
};

// Every rules file, with the rows of its lists.
struct Donnees {
    // A temporary folder that receives a copy of the game data. Every read, whether by line or
    // through ClsFicINI, goes to this copy.
    DossierTemporaire dossier;
    // Built on the copied folder only after CopierDonnees has run. ClsFicINI needs it for every
    // key-by-key read.
    std::unique_ptr<DossierJeu> jeu;
    std::map<std::string, Fichier> fichiers;

    Rangee persos, personnages;
    // Element k of each list is row k + 1: epoques[0] is [Epoque_1], objets[0] is the first
    // [Objet_] header in the file.
    std::vector<Rangee> epoques, ressources, depots, batiments, services, tresors, competencesObjets, objets, decors,
        peuples, effets, races;
    // Stays an empty Rangee when the race file has no [Races] section.
    Rangee listeRaces;  // the list-wide part of the race file

    // Order matters: the data is copied first, then DossierJeu is opened on the copy, then every
    // file is parsed before any list is built from it. Counted lists take their length from the
    // count key, read as the game reads it. The item and race rows are instead collected from
    // headers in file order, with no count.
    Donnees() {
        dossier.CopierDonnees();
        jeu = std::make_unique<DossierJeu>(dossier.Chemin());
        for (const char* nom : FichiersRegles) fichiers.emplace(nom, LireRegles(dossier.Chemin(), nom));
        personnages = Ligne("Ini_Parametres_Persos", "Personnages");
        epoques = Liste("Ini_Parametres_Fiefs", "Epoques", "NombreEpoques", "Epoque_");
        ressources = Liste("Ini_Parametres_Ressources", "Ressources", "NombreRessources", "Ressource_");
        depots =
            Liste("Ini_Parametres_Ressources", "Terrain_Ressources", "NombreTerrainRessource", "TerrainRessource_");
        batiments = Liste("Ini_Parametres_Batiments", "Batiments", "NombreTypeBatiments", "Batiment_");
        tresors = Liste("Ini_Parametres_Objets", "Tresors", "NombreTresors", "Tresor_");
        services = Liste("Ini_Parametres_Objets", "Services", "NombreServices", "Service_");
        competencesObjets =
            Liste("Ini_Parametres_Objets", "CompetencesObjets", "NombreCompetencesObjets", "CompetenceObjet_");
        decors = Liste("Ini_Parametres_Decors", "Decors", "NombreDecors", "Decor_");
        peuples = Liste("Ini_Parametres_Peuples", "Peuples", "NombrePeuples", "Peuple_");
        effets = Liste("Ini_Parametres_Effets", "Effets", "NombreEffets", "Effet_");
        objets = Rangees("Ini_Parametres_Objets", "Objet_");
        races = Rangees("Ini_Parametres_Races", "Race_");
        if (const Section* s = fichiers.at("Ini_Parametres_Races").Trouver("Races"))
            listeRaces = Rangee("Ini_Parametres_Races.ini", *s);
    }

    // A value read the way the game reads key-by-key files.
    std::string Texte(const std::string& fichier, const std::string& section, const std::string& cle) {
        // A fresh reader per call, so no section or file name carries over between values.
        ClsFicINI ini(*jeu);
        // Takes the bare file name from FichiersRegles, without ".ini".
        ini.NomFichier = fichier;
        ini.Section = section;
        return ini.Parametre(cle);
    }
    // Truncates the number. It returns -1 when the text is not a number, so a list built from it
    // gets no rows.
    int Compte(const std::string& fichier, const std::string& section, const std::string& cle) {
        auto n = ValeurStricte(Texte(fichier, section, cle));
        return n ? static_cast<int>(*n) : -1;
    }
    // at() throws for a file name not in FichiersRegles. An absent section gives an empty row, not
    // an error.
    Rangee Ligne(const std::string& fichier, const std::string& section) {
        const Section* s = fichiers.at(fichier).Trouver(section);
        return s ? Rangee(fichier + ".ini", *s) : Rangee();
    }
    // Rows 1 to the count of a list read through ClsFicINI.
    std::vector<Rangee> Liste(const std::string& fichier, const std::string& section, const std::string& cle,
                              const std::string& prefixe) {
        std::vector<Rangee> v;
        int n = Compte(fichier, section, cle);
        // A count of 3 with prefix "Epoque_" fetches [Epoque_1], [Epoque_2] and [Epoque_3]. A
        // count of 0 or -1 yields an empty list.
        for (int i = 1; i <= n; ++i) v.push_back(Ligne(fichier, prefixe + std::to_string(i)));
        return v;
    }
    // Rows of a line-read list, by their header number (1-based, in order).
    std::vector<Rangee> Rangees(const std::string& fichier, const std::string& prefixe) {
        std::vector<Rangee> v;
        // Case-sensitive prefix match. "Objet_" does not match "Objets" and "Race_" does not match
        // "Races", so the list-wide sections stay out. Order is file order; the second test checks
        // that this matches the header numbers.
        for (const Section& s : fichiers.at(fichier).sections)
            if (s.nom.rfind(prefixe, 0) == 0) v.emplace_back(fichier + ".ini", s);
        return v;
    }

    // These counts are the number of rows read. For counted lists this follows the count key; for
    // items and races it is the number of headers found.
    int NombreRessources() const { return static_cast<int>(ressources.size()); }
    int NombreObjets() const { return static_cast<int>(objets.size()); }
    int NombreRaces() const { return static_cast<int>(races.size()); }
    int NombreEffets() const { return static_cast<int>(effets.size()); }
    int NombreEpoques() const { return static_cast<int>(epoques.size()); }
    // Truncated toward zero: 2.9 gives 2, and 0.5 gives 0, which fails the "at least 1" checks.
    int Perso(const char* cle) const { return static_cast<int>(personnages.Nombre(cle)); }
};

// Both bounds are inclusive, so Dans(3, 1, 3) holds. A NaN fails both comparisons and is never in
// range.
bool Dans(double v, double min, double max) { return v >= min && v <= max; }

// A script is found by its file name alone, letter case aside: no folder.
bool NomScriptValide(const std::string& n) {
    // At least one character must come before ".ia". "Garde.IA" passes, ".ia" fails on size, and
    // "ia/Garde.ia" fails on the slash.
    return n.size() > 3 && n.find('\\') == std::string::npos && n.find('/') == std::string::npos &&
           EgalSansCasse(std::string_view(n).substr(n.size() - 3), ".ia");
}

// Keys the rules database reads, by section: the list section of each file,
// then each row prefix. "()" stands for an index.
const std::map<std::string, std::set<std::string>>& ClesConnues() {
    // clang-format off
    static const std::map<std::string, std::set<std::string>> cles = {
        {"Transactions", {"CoefficientAchat"}},
        {"Personnages", {"PersosNombreApparences", "PersosLargeurDefaut", "PersosHauteurDefaut", "PersosMaxVie",
            "PersosMaxEnergie", "PersosMaxMagie", "PersosMaxMoral", "PersosNiveauSpecialesDepart",
            "PersosMaxRessources", "PersosNiveauServicesDepart", "PersosNiveauObjetsDepart", "PersosAttaque",
            "PersosPorteeAttaque", "PersosDefense", "PersosVitesse", "PersosNombreObjetsEquipes",
            "PersosNombreObjetsInventaire"}},
        {"Competences_Speciales", {"NombreCompetencesSpeciales", "CompetencesSpeciales1", "CompetencesSpeciales2",
            "CompetencesSpeciales3", "CompetencesSpeciales4"}},
        {"Epoques", {"NombreEpoques"}},
        {"Epoque_", {"Nom", "BonusVieChateau", "ChateauxRessourcesDepart", "PersosRessourcesDepart",
            "PersosArgentDepart"}},
        {"Ressources", {"NombreRessources"}},
        {"Ressource_", {"Nom", "NomCompetence", "VitesseExtraction", "TypeMatierePremiere", "QuantiteMatierePremiere",
            "PrixVente", "Mangeable", "GainVie", "GainEnergie", "GainMagie", "GainMoral", "NecessairePourConstruire",
            "Epoque"}},
        {"Terrain_Ressources", {"NombreTerrainRessource"}},
        {"TerrainRessource_", {"Nom", "TypeRessource", "Quantite"}},
        {"Batiments", {"NombreTypeBatiments"}},
        {"Batiment_", {"Nom", "MetierM", "MetierF", "Description", "PrixRessources()", "MaxVie", "RessourceFabrique",
            "NombreObjetsfabriques", "ObjetsFabriques()", "Magasin", "Fabrique", "Service", "MaxStock", "Niveau",
            "NoEpoque", "Largeur", "Hauteur", "EntreePositionX", "EntreePositionY", "NombreEtapeFabrication",
            "NombreEtapeAnimation", "ApparencePerso"}},
        {"Tresors", {"NombreTresors"}},
        {"Tresor_", {"Nom", "ValeurMin"}},
        {"Services", {"NombreServices"}},
        {"Service_", {"Nom", "Description", "VitesseCreation", "TypeMatierePremiere", "QuantiteMatierePremiere",
            "Prix", "Coefficient", "NomCompetence", "CoefExp", "Effet"}},
        {"CompetencesObjets", {"NombreCompetencesObjets"}},
        {"CompetenceObjet_", {"Numero", "Nom"}},
        {"Objets", {}},
        {"Objet_", {"Nom", "Image", "NomPluriel", "Description", "Secret", "Unique", "Indestructible", "Inseparable",
            "Categorie", "Competence", "PrixRessources()", "Epoque", "DureeFabrication", "PrixVente", "BonusVie",
            "BonusEnergie", "BonusMagie", "BonusMoral", "BonusAttaque", "BonusPorteeAttaque", "EffetAttaque",
            "SurfaceAttaque", "BonusDefense", "BonusDeplacement", "BonusCompetencesSpeciales()",
            "BonusCompetencesRessources()", "BonusCompetencesServices()", "BonusCompetencesObjets()", "BonusArmure",
            "BonusMaxRessources", "BonusVitesseRegenerationVie", "BonusVitesseRegenerationEnergie",
            "BonusVitesseRegenerationMagie", "BonusVitesseRegenerationMoral", "PerteVie", "PerteEnergie",
            "PerteMagie", "PerteMoral", "PerteArgent", "PerteRessourceIndice", "PerteRessourceQuantite",
            "ApparencePerso", "ChangerApparencePerso", "Utilisable", "UtilisationUnique", "UtilisationMort",
            "Experience", "Invocation", "Quantite", "GainVie", "GainEnergie", "GainMagie", "GainMoral", "GainArgent",
            "GainRessource()", "Resurrection", "SelfResurrection", "PrixTalents"}},
        {"Decors", {"NombreDecors"}},
        {"Decor_", {"Nom", "Image", "Largeur", "Hauteur", "NombreEtapeAnimation"}},
        {"Peuples", {"NombrePeuples"}},
        {"Peuple_", {"Nom", "NombreMonstres", "Monstre()Indice", "Monstre()Chance", "Monstre()FichierIA",
            "NomChateau", "ChateauMaxVie", "ChateauLargeur", "ChateauHauteur", "ChateauEntreePositionX",
            "ChateauEntreePositionY"}},
        {"Effets", {"NombreEffets", "EffetMaisonEnFeu", "EffetMaisonDetruite", "EffetChateauDetruit"}},
        {"Effet_", {"Nom", "Fichier", "Largeur", "Hauteur", "NombreEtapes", "DureeEtape", "Son"}},
        {"Races", {"ChancesRaceAleatoire", "JouerToutesLesRaces", "NombreObjets", "Objet()"}},
        {"Race_", {"NomM", "NomF", "NomMPluriel", "NomFPluriel", "Jouable", "Description", "RestrictionMaculin",
            "RestrictionFeminin", "Largeur", "Hauteur", "DefinirApparence", "CheminApparenceM", "CheminApparenceF",
            "Vie", "Energie", "Magie", "Moral", "Attaque", "Defense", "CoefVie", "CoefEnergie", "CoefMagie",
            "CoefMoral", "CoefAttaque", "CoefDefense", "VitesseRegenerationVie", "VitesseRegenerationEnergie",
            "VitesseRegenerationMagie", "VitesseRegenerationMoral", "Parole", "Experience", "Equiper",
            "CoefCompSpeciale()", "CoefCompRessource()", "CoefCompService()", "CoefCompObjet()", "Volant",
            "CommentairesSpecifique", "PorteeAttaque", "EffetAttaque", "Armure", "Vitesse", "IA_Pacifique",
            "IA_Manger", "IA_Temeraire", "IA_Berserk", "IA_Incommandable", "IA_Selectionner", "IA_Fichier",
            "Infatigable", "Kamikaze", "RestaurationComplete", "Argent", "Ressources()", "DepartSansRessources",
            "NombreObjets", "Objet()", "NombreEquipement", "Equipement()", "IndiceBestiaire"}},
    };
    // clang-format on
    return cles;
}

// The exact section name is tried first, so "Terrain_Ressources" finds its own entry before any
// split. Otherwise the name is cut after its last "_" when only digits follow: "Objet_12" uses the
// keys of "Objet_". "Epoque_" with nothing after the underscore and "Objet_1a" both give nullptr,
// which reads as an unknown section.
const std::set<std::string>* ClesDeSection(const std::string& section) {
    const auto& cles = ClesConnues();
    if (auto it = cles.find(section); it != cles.end()) return &it->second;
    std::size_t souligne = section.rfind('_');
    if (souligne != std::string::npos && souligne + 1 < section.size() &&
        std::all_of(section.begin() + static_cast<std::ptrdiff_t>(souligne) + 1, section.end(), ::isdigit)) {
        if (auto it = cles.find(section.substr(0, souligne + 1)); it != cles.end()) return &it->second;
    }
    return nullptr;
}

// Reads the sequence length from the lead byte: below 0x80 is one byte, 110xxxxx two, 1110xxxx
// three, 11110xxx four. Any other lead byte, such as a stray continuation byte, ends the check.
// For "é", written C3 A9: C3 >> 5 is 6, so n is 2, and A9 >> 6 is 2, a valid continuation.
bool Utf8Valide(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Also rejects a sequence cut short by the end of the text.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

// The epoch an item is available from, worked out as the rules database
// does: the first workshop type that makes it, then the epochs of what it
// costs. -1 for a secret item.
int EpoqueObjet(const Donnees& d, int objet) {
    // objet is 0-based, while the workshop lists below name items 1-based, hence the comparison
    // with objet + 1.
    const Rangee& o = d.objets[static_cast<std::size_t>(objet)];
    if (o.Vrai("Secret")) return -1;
    // The item's own epoch is rounded here, whereas the building epochs below are truncated.
    int e = static_cast<int>(Arrondi(o.Nombre("Epoque")));
    for (const Rangee& b : d.batiments) {
        if (!b.Vrai("Fabrique")) continue;
        int n = static_cast<int>(b.Nombre("NombreObjetsfabriques"));
        bool fait = false;
        // Goes through all of the workshop's listed items. Only the first workshop type that lists
        // the item counts, because of the break below, even if a later type has a lower epoch.
        for (int k = 1; k <= n; ++k) fait = fait || static_cast<int>(b.Nombre("ObjetsFabriques()", k)) == objet + 1;
        if (fait) {
            e = std::max(e, static_cast<int>(b.Nombre("NoEpoque")));
            break;
        }
    }
    // The loop is skipped when the starting epoch is negative.
    for (int r = 0; r < d.NombreRessources() && e >= 0; ++r) {
        if (o.Nombre("PrixRessources()", r + 1) <= 0) continue;
        // er is the resource epoch minus one. Testing er >= e and then setting e to er + 1 amounts
        // to e = max(e, resource epoch). An item of epoch 2 costing a resource of epoch 3 moves to
        // 3; one costing a resource of epoch 2 stays at 2.
        int er = static_cast<int>(d.ressources[static_cast<std::size_t>(r)].Nombre("Epoque")) - 1;
        if (er >= e) e = er + 1;
    }
    return e;
}

// Google Test builds a new fixture for each test, so every test copies the data afresh and starts
// with no recorded faults.
struct DonneesRegles : ::testing::Test {
    Donnees d;
    Fautes f;
};

}  // namespace

TEST_F(DonneesRegles, FichiersUtf8SansCleInconnue) {
    for (const auto& [nom, fichier] : d.fichiers) {
        const std::string& t = fichier.texte;
        // LireOctets gives an empty string for a file it could not open, so an unreadable file and
        // an empty one produce the same message.
        f.Si(t.empty(), fichier.nom, "fichier absent ou vide");
        f.Si(t.find('\r') != std::string::npos, fichier.nom, "fins de ligne CR LF au lieu de LF");
        // rfind at position 0 tests only the start of the text, where a byte-order mark would sit.
        f.Si(t.rfind("\xEF\xBB\xBF", 0) == 0, fichier.nom, "marque d'ordre des octets");
        f.Si(!Utf8Valide(t), fichier.nom, "pas en UTF-8");
        // The line reader would take a comment holding "=" for a key.
        for (std::size_t i = 0; i < fichier.lignes.size(); ++i) {
            std::string_view l = Rogner(fichier.lignes[i]);
            f.Si(!l.empty() && l.front() == ';' && l.find('=') != std::string_view::npos,
                 fichier.nom + ", ligne " + std::to_string(i + 1), "commentaire contenant « = »");
        }
        std::set<std::string> vues;
        for (const Section& s : fichier.sections) {
            std::string lieu = fichier.nom + ", [" + s.nom + "]";
            // Section names are compared in lower case, so "[Objet_1]" and "[objet_1]" are
            // duplicates. The unnamed leading section is left out.
            f.Si(!s.nom.empty() && !vues.insert(EnMinuscules(s.nom)).second, lieu, "section en double");
            f.Si(s.nom.empty() && !s.entrees.empty(), fichier.nom, "clé avant la première section");
            // nullptr both for an unknown section and for the unnamed leading one. The check below
            // skips the unnamed one by name.
            const std::set<std::string>* connues = ClesDeSection(s.nom);
            f.Si(!s.nom.empty() && !connues, lieu, "section inconnue");
            std::set<std::string> clesVues;
            for (const Entree& e : s.entrees) {
                std::string place = lieu + ", " + e.cle + " (ligne " + std::to_string(e.ligne) + ")";
                // Checked with the index replaced, so "Monstre(3)Chance" passes as
                // "Monstre()Chance". The lookup in the set is case-sensitive.
                f.Si(connues && !connues->count(SeparerCle(e.cle).nom), place, "clé inconnue");
                // Duplicates are compared in lower case with the index text as written. "Objet(1)"
                // and "objet(1)" collide, but "Objet(1)" and "Objet(01)" do not.
                f.Si(!clesVues.insert(EnMinuscules(e.cle)).second, place, "clé en double");
                f.Si(LongueurCaracteres(e.valeur) > 254, place, "valeur de plus de 254 caractères");
            }
        }
    }
    EXPECT_TRUE(f.Vide()) << f.Texte();
}

TEST_F(DonneesRegles, ComptesEgauxAuxSectionsNumerotees) {
    struct Liste {
        const char* fichier;
        const char* section;
        const char* cle;
        const char* prefixe;
    };
    // The same counted lists the Donnees constructor builds. A count below 1 or a gap in the
    // numbering shows up here, rather than as empty rows there.
    const Liste listes[] = {
        {"Ini_Parametres_Fiefs", "Epoques", "NombreEpoques", "Epoque_"},
        {"Ini_Parametres_Ressources", "Ressources", "NombreRessources", "Ressource_"},
        {"Ini_Parametres_Ressources", "Terrain_Ressources", "NombreTerrainRessource", "TerrainRessource_"},
        {"Ini_Parametres_Batiments", "Batiments", "NombreTypeBatiments", "Batiment_"},
        {"Ini_Parametres_Objets", "Tresors", "NombreTresors", "Tresor_"},
        {"Ini_Parametres_Objets", "Services", "NombreServices", "Service_"},
        {"Ini_Parametres_Objets", "CompetencesObjets", "NombreCompetencesObjets", "CompetenceObjet_"},
        {"Ini_Parametres_Decors", "Decors", "NombreDecors", "Decor_"},
        {"Ini_Parametres_Peuples", "Peuples", "NombrePeuples", "Peuple_"},
        {"Ini_Parametres_Effets", "Effets", "NombreEffets", "Effet_"},
    };
    for (const Liste& l : listes) {
        std::string lieu = std::string(l.fichier) + ".ini, [" + l.section + "], " + l.cle;
        // Read through ClsFicINI, as the game reads it, while the sections below come from the
        // line reader.
        int n = d.Compte(l.fichier, l.section, l.cle);
        f.Si(n < 1, lieu, "nombre absent ou inférieur à 1");
        std::set<int> numeros;
        for (const Section& s : d.fichiers.at(l.fichier).sections)
            if (s.nom.rfind(l.prefixe, 0) == 0)
                numeros.insert(static_cast<int>(Val(s.nom.substr(std::strlen(l.prefixe)))));
        std::set<int> attendus;
        for (int i = 1; i <= n; ++i) attendus.insert(i);
        f.Si(numeros != attendus, lieu, "les sections numérotées ne vont pas de 1 à " + std::to_string(n));
    }

    // The item and race files are read line by line: rows grow as headers
    // appear, so headers come in order, each before its keys, and nothing
    // but rows follows the part they belong to.
    struct Lu {
        const char* fichier;
        const char* partie;
        const char* prefixe;
    };
    // Each file is walked in section order. dansPartie turns true at the list section, and attendu
    // is the number the next row header must carry.
    for (const Lu& l :
         {Lu{"Ini_Parametres_Objets", "Objets", "Objet_"}, Lu{"Ini_Parametres_Races", "Races", "Race_"}}) {
        const Fichier& fi = d.fichiers.at(l.fichier);
        bool dansPartie = false;
        int attendu = 1;
        for (const Section& s : fi.sections) {
            std::string lieu = fi.nom + ", [" + s.nom + "] (ligne " + std::to_string(s.ligne) + ")";
            // Exact, case-sensitive match of the list section's name.
            if (s.nom == l.partie) {
                dansPartie = true;
                // Only the item list section must be free of keys. [Races] holds list-wide keys,
                // read into listeRaces.
                f.Si(!s.entrees.empty() && std::string(l.partie) == "Objets", lieu, "clé avant le premier objet");
                continue;
            }
            if (s.nom.rfind(l.prefixe, 0) == 0) {
                f.Si(!dansPartie, lieu, std::string("rangée avant [") + l.partie + "]");
                // attendu grows with every row header, right or wrong. After [Objet_1] and
                // [Objet_3], the second header is reported as expecting [Objet_2], and the next is
                // expected to be [Objet_3].
                f.Si(Val(s.nom.substr(std::strlen(l.prefixe))) != attendu, lieu,
                     "en-tête attendu : [" + std::string(l.prefixe) + std::to_string(attendu) + "]");
                ++attendu;
            } else {
                // Once the list section is reached, any later non-row section is reported. Other
                // sections are accepted only before it, so in the item file [Tresors], [Services]
                // and [CompetencesObjets] must come first.
                f.Si(dansPartie, lieu, std::string("section lue comme des clés de [") + l.partie + "]");
            }
        }
        f.Si(!dansPartie, fi.nom, std::string("partie [") + l.partie + "] absente");
    }

    // A list's count comes before its entries, which then run from 1 to it.
    auto listeComptee = [&](const Section& s, const std::string& fichier, const char* compte, const char* element) {
        std::string lieu = fichier + ", [" + s.nom + "], " + element;
        std::optional<std::size_t> ligneCompte;
        std::set<int> indices;
        int n = 0;
        for (const Entree& e : s.entrees) {
            if (e.cle == compte) {
                ligneCompte = e.ligne;
                n = static_cast<int>(Val(e.valeur));
            }
            Cle c = SeparerCle(e.cle);
            // An element written without an index has the name "Objet", not "Objet()", and is
            // skipped.
            if (c.nom != std::string(element) + "()") continue;
            f.Si(!ligneCompte, lieu,
                 "élément avant " + std::string(compte) + " (ligne " + std::to_string(e.ligne) + ")");
            indices.insert(c.indice.value_or(0));
        }
        std::set<int> attendus;
        for (int i = 1; i <= n; ++i) attendus.insert(i);
        f.Si(indices != attendus, lieu, "les éléments ne vont pas de 1 à " + std::string(compte));
    };
    // Both the list-wide [Races] section and each [Race_] row are checked for their object lists.
    // Only the rows are checked for equipment.
    for (const Section& s : d.fichiers.at("Ini_Parametres_Races").sections) {
        if (s.nom != "Races" && s.nom.rfind("Race_", 0) != 0) continue;
        listeComptee(s, "Ini_Parametres_Races.ini", "NombreObjets", "Objet");
        if (s.nom != "Races") listeComptee(s, "Ini_Parametres_Races.ini", "NombreEquipement", "Equipement");
    }
    for (const Section& s : d.fichiers.at("Ini_Parametres_Batiments").sections)
        if (s.nom.rfind("Batiment_", 0) == 0)
            listeComptee(s, "Ini_Parametres_Batiments.ini", "NombreObjetsfabriques", "ObjetsFabriques");
    // Indices returns sorted, distinct numbers, so comparing vectors requires exactly 1, 2, …, n
    // for each of the three monster keys. NombreMonstres = 2 with Monstre(1) and Monstre(3) fails.
    for (const Rangee& p : d.peuples) {
        int n = static_cast<int>(p.Nombre("NombreMonstres"));
        for (const char* cle : {"Monstre()Indice", "Monstre()Chance", "Monstre()FichierIA"}) {
            std::vector<int> attendus;
            for (int i = 1; i <= n; ++i) attendus.push_back(i);
            f.Si(p.Indices(cle) != attendus, p.Lieu(cle), "les monstres ne vont pas de 1 à NombreMonstres");
        }
    }
    EXPECT_TRUE(f.Vide()) << f.Texte();
}

TEST_F(DonneesRegles, ValeursDesPersonnagesEtDesEpoques) {
    // These keys must hold a number read strictly through ClsFicINI, not merely text that Val
    // turns into some number.
    const char* strictes[] = {"PersosMaxVie",
                              "PersosMaxEnergie",
                              "PersosMaxMagie",
                              "PersosMaxMoral",
                              "PersosNiveauSpecialesDepart",
                              "PersosMaxRessources",
                              "PersosNiveauServicesDepart",
                              "PersosNiveauObjetsDepart",
                              "PersosAttaque",
                              "PersosPorteeAttaque",
                              "PersosDefense",
                              "PersosVitesse",
                              "PersosNombreObjetsEquipes",
                              "PersosNombreObjetsInventaire",
                              "PersosNombreApparences"};
    for (const char* cle : strictes) {
        auto v = ValeurStricte(d.Texte("Ini_Parametres_Persos", "Personnages", cle));
        f.Si(!v, d.personnages.Lieu(cle), "absente ou pas un nombre");
    }
    // Divisors, maxima that current values are a share of, and table sizes.
    for (const char* cle : {"PersosNiveauSpecialesDepart", "PersosNiveauServicesDepart", "PersosNiveauObjetsDepart",
                            "PersosMaxVie", "PersosMaxEnergie", "PersosMaxMagie", "PersosMaxMoral", "PersosAttaque",
                            "PersosDefense", "PersosMaxRessources", "PersosVitesse", "PersosNombreApparences",
                            "PersosNombreObjetsInventaire", "PersosLargeurDefaut", "PersosHauteurDefaut"})
        f.Si(d.Perso(cle) < 1, d.personnages.Lieu(cle), "doit valoir au moins 1");
    // The inventory window places ten equipment slots at most.
    f.Si(!Dans(d.Perso("PersosNombreObjetsEquipes"), 2, 10), d.personnages.Lieu("PersosNombreObjetsEquipes"),
         "de 2 à 10 emplacements");
    // Read through ClsFicINI. It must be a number of at least 1.
    auto coef = ValeurStricte(d.Texte("Ini_Parametres_Persos", "Transactions", "CoefficientAchat"));
    f.Si(!coef || *coef < 1, "Ini_Parametres_Persos.ini, [Transactions], CoefficientAchat",
         "un prix d'achat ne peut être sous le prix de vente");

    // The rules name the four special competences by position.
    f.Si(d.Compte("Ini_Parametres_Persos", "Competences_Speciales", "NombreCompetencesSpeciales") != 4,
         "Ini_Parametres_Persos.ini, [Competences_Speciales]", "exactement 4 compétences spéciales");
    for (int k = 1; k <= 4; ++k) {
        std::string cle = "CompetencesSpeciales" + std::to_string(k);
        f.Si(d.Texte("Ini_Parametres_Persos", "Competences_Speciales", cle).empty(),
             "Ini_Parametres_Persos.ini, [Competences_Speciales], " + cle, "nom absent");
    }

    // Exactly three epoch rows are required, counted from the rows read.
    f.Si(d.NombreEpoques() != 3, "Ini_Parametres_Fiefs.ini, [Epoques]", "trois époques attendues");
    for (const Rangee& e : d.epoques) {
        f.Si(e.Texte("Nom").empty(), e.Lieu("Nom"), "nom absent");
        // Strict is read twice. It fails when the value is absent, not a number, or negative. Zero
        // passes.
        f.Si(!e.Strict("BonusVieChateau") || *e.Strict("BonusVieChateau") < 0, e.Lieu("BonusVieChateau"),
             "nombre positif attendu");
        // Starting loads are cut to what a character can carry.
        f.Si(!Dans(e.Nombre("PersosRessourcesDepart"), 0, d.Perso("PersosMaxRessources")),
             e.Lieu("PersosRessourcesDepart"), "dépasse ce qu'un personnage peut porter");
        f.Si(e.Nombre("ChateauxRessourcesDepart") < 0 || e.Nombre("PersosArgentDepart") < 0, e.Lieu(),
             "valeur négative");
    }
    EXPECT_TRUE(f.Vide()) << f.Texte();
}

TEST_F(DonneesRegles, RessourcesEtGisements) {
    const int nr = d.NombreRessources();
    // Deposits per resource, indexed by resource number minus one.
    std::vector<int> depotsParRessource(static_cast<std::size_t>(nr), 0);
    for (const Rangee& t : d.depots) {
        auto type = t.Strict("TypeRessource");
        f.Si(!type || !Dans(*type, 1, nr), t.Lieu("TypeRessource"), "ne désigne aucune ressource");
        // Counted only for a valid type, so the index stays within 0 to nr − 1.
        if (type && Dans(*type, 1, nr)) ++depotsParRessource[static_cast<std::size_t>(*type) - 1];
        f.Si(t.Texte("Nom").empty(), t.Lieu("Nom"), "nom absent");
        f.Si(t.Nombre("Quantite") <= 0, t.Lieu("Quantite"), "un gisement neuf doit contenir quelque chose");
    }
    int materiaux = 0, fabriquees = 0;
    for (int r = 0; r < nr; ++r) {
        const Rangee& x = d.ressources[static_cast<std::size_t>(r)];
        // 0 marks a raw resource. A positive value names the resource it is made from, 1-based.
        int matiere = static_cast<int>(x.Nombre("TypeMatierePremiere"));
        f.Si(x.Texte("Nom").empty() || x.Texte("NomCompetence").empty(), x.Lieu(), "nom ou compétence absent");
        // A resource may not be made from itself: resource 3 with TypeMatierePremiere = 3 is
        // reported.
        f.Si(!Dans(matiere, 0, nr) || matiere == r + 1, x.Lieu("TypeMatierePremiere"), "matière première invalide");
        f.Si(matiere > 0 && x.Nombre("QuantiteMatierePremiere") <= 0, x.Lieu("QuantiteMatierePremiere"),
             "quantité de matière première nulle");
        // Purchases divide the money by the unit price.
        f.Si(x.Nombre("PrixVente") < 1, x.Lieu("PrixVente"), "un prix de vente d'au moins 1");
        f.Si(!Dans(x.Nombre("Epoque"), 1, d.NombreEpoques()), x.Lieu("Epoque"), "époque hors des époques");
        f.Si(x.Nombre("VitesseExtraction") <= 0, x.Lieu("VitesseExtraction"), "rien ne serait jamais produit");
        // Raw resources come from exactly one deposit type, or only from
        // the buildings that produce them; made ones from no deposit.
        bool produite = false;
        // A building produces resource r + 1 when its RessourceFabrique equals that 1-based
        // number.
        for (const Rangee& b : d.batiments) produite = produite || b.Nombre("RessourceFabrique") == r + 1;
        const int depots = depotsParRessource[static_cast<std::size_t>(r)];
        // A raw resource with one deposit type passes. One with no deposit passes only if some
        // building produces it. One with two deposit types fails. A made resource passes only with
        // no deposit at all.
        const bool attendu = matiere == 0 ? depots == 1 || (depots == 0 && produite) : depots == 0;
        f.Si(!attendu, x.Lieu(), std::to_string(depots) + " types de gisement");
        // Counts raw resources marked as building materials, and resources made from another.
        if (x.Vrai("NecessairePourConstruire") && matiere == 0) ++materiaux;
        if (matiere > 0) ++fabriquees;
        f.Si(x.Vrai("Mangeable") &&
                 x.Nombre("GainVie") + x.Nombre("GainEnergie") + x.Nombre("GainMagie") + x.Nombre("GainMoral") <= 0,
             x.Lieu("Mangeable"), "une nourriture qui ne rend rien");
    }
    // Hungry and tired characters go and gather resources 1 and 2.
    ASSERT_GE(nr, 2);
    f.Si(!d.ressources[0].Vrai("Mangeable") || d.ressources[0].Nombre("GainVie") <= 0 || depotsParRessource[0] != 1,
         d.ressources[0].Lieu(), "la ressource 1 doit être une nourriture de vie qui se récolte");
    f.Si(!d.ressources[1].Vrai("Mangeable") || d.ressources[1].Nombre("GainEnergie") <= 0 || depotsParRessource[1] != 1,
         d.ressources[1].Lieu(), "la ressource 2 doit être une nourriture d'énergie qui se récolte");
    f.Si(materiaux < 2, "Ini_Parametres_Ressources.ini", "au moins deux matériaux de construction récoltables");
    f.Si(fabriquees < 1, "Ini_Parametres_Ressources.ini", "au moins une ressource fabriquée à partir d'une autre");
    EXPECT_TRUE(f.Vide()) << f.Texte();
}

TEST_F(DonneesRegles, Batiments) {
    const int nr = d.NombreRessources(), ne = d.NombreEpoques();
    const int ns = static_cast<int>(d.services.size());
    // precedente is the highest epoch seen so far. premierHorsEpoque stays -1 until a type's epoch
    // exceeds the number of epochs.
    int precedente = 1, premierHorsEpoque = -1;
    bool logis = false, producteur = false, magasin = false, atelier = false, service1 = false, service2 = false;
    std::set<std::string> noms;
    for (int i = 0; i < static_cast<int>(d.batiments.size()); ++i) {
        const Rangee& b = d.batiments[static_cast<std::size_t>(i)];
        // The name is also the building's picture file.
        f.Si(b.Texte("Nom").empty() || !noms.insert(b.Texte("Nom")).second, b.Lieu("Nom"), "nom absent ou en double");
        f.Si(b.Texte("MetierM").empty() || b.Texte("MetierF").empty(), b.Lieu(), "métier masculin ou féminin absent");
        f.Si(!b.Strict("MaxVie") || *b.Strict("MaxVie") < 1, b.Lieu("MaxVie"), "au moins 1");
        // Only the indices actually written are checked. The loop further down reads every index
        // from 1 to nr.
        for (int r : b.Indices("PrixRessources()"))
            f.Si(!Dans(r, 1, nr), b.Lieu("PrixRessources(" + std::to_string(r) + ")"), "ne désigne aucune ressource");
        int produit = static_cast<int>(b.Nombre("RessourceFabrique"));
        int service = static_cast<int>(b.Nombre("Service"));
        int nObjets = static_cast<int>(b.Nombre("NombreObjetsfabriques"));
        bool fabrique = b.Vrai("Fabrique");
        f.Si(!Dans(produit, 0, nr), b.Lieu("RessourceFabrique"), "ne désigne aucune ressource");
        // 0 means no service. Any other value k names d.services[k], the section [Service_k+1].
        f.Si(!Dans(service, 0, ns - 1), b.Lieu("Service"), "ne désigne aucun service");
        // A workshop must list at least one item, and only a workshop may list items.
        f.Si(fabrique != (nObjets > 0), b.Lieu("Fabrique"), "un atelier et lui seul a des objets à fabriquer");
        for (int k = 1; k <= nObjets; ++k)
            f.Si(!Dans(b.Nombre("ObjetsFabriques()", k), 1, d.NombreObjets()),
                 b.Lieu("ObjetsFabriques(" + std::to_string(k) + ")"), "ne désigne aucun objet");
        // One trade per house: the windows show a single panel.
        f.Si((produit > 0) + fabrique + (service > 0) > 1, b.Lieu(), "à la fois producteur, atelier ou service");
        // A shop needs a produced resource to sell.
        f.Si(b.Vrai("Magasin") && produit == 0, b.Lieu("Magasin"), "un magasin vend ce qu'il produit");
        // Making, preparing a service and selling all need room in stock.
        f.Si((fabrique || service > 0 || b.Vrai("Magasin")) && b.Nombre("MaxStock") < 1, b.Lieu("MaxStock"),
             "stock nul pour un bâtiment qui en a besoin");
        int epoque = static_cast<int>(b.Nombre("NoEpoque"));
        f.Si(epoque < 1, b.Lieu("NoEpoque"), "au moins 1");
        // Types must be sorted by epoch without going back: 1, 1, 2, 3 passes, while 1, 2, 1 is
        // reported at the third type.
        f.Si(epoque < precedente, b.Lieu("NoEpoque"), "les types sont rangés par époque");
        precedente = std::max(precedente, epoque);
        // Appearances are numbered from 0 to PersosNombreApparences − 1.
        f.Si(!Dans(b.Nombre("ApparencePerso"), 0, d.Perso("PersosNombreApparences") - 1), b.Lieu("ApparencePerso"),
             "apparence hors de la planche des personnages");
        f.Si(b.Nombre("Largeur") < 1 || b.Nombre("Hauteur") < 1, b.Lieu(), "taille nulle");
        // The entry is an offset from the centre. A width of 60 allows an X from -30 to 30.
        f.Si(std::abs(b.Nombre("EntreePositionX")) * 2 > b.Nombre("Largeur") ||
                 std::abs(b.Nombre("EntreePositionY")) * 2 > b.Nombre("Hauteur"),
             b.Lieu(), "entrée hors du bâtiment");
        f.Si(b.Nombre("NombreEtapeFabrication") < 1 || b.Nombre("NombreEtapeAnimation") < 1, b.Lieu(),
             "étapes de dessin absentes");
        // Types beyond the last epoch skip the cost checks and the role flags below. The first
        // such type is remembered for the ordering check after the loop.
        if (epoque > ne) {
            if (premierHorsEpoque < 0) premierHorsEpoque = i;
            continue;
        }
        // A character pays a house with what it carries.
        for (int r = 1; r <= nr; ++r) {
            // Checked for every resource number from 1 to nr, written or not.
            double prix = b.Nombre("PrixRessources()", r);
            f.Si(prix > d.Perso("PersosMaxRessources"), b.Lieu("PrixRessources(" + std::to_string(r) + ")"),
                 "plus qu'un personnage ne peut porter");
            // resources[r − 1] is resource r. A type cannot cost a resource that arrives in a
            // later epoch than its own.
            f.Si(prix > 0 && d.ressources[static_cast<std::size_t>(r) - 1].Nombre("Epoque") > epoque,
                 b.Lieu("PrixRessources(" + std::to_string(r) + ")"), "ressource d'une époque plus tardive");
        }
        // A plain house: no product, no workshop, no service, and available from epoch 1.
        logis = logis || (produit == 0 && !fabrique && service == 0 && epoque == 1);
        producteur = producteur || (produit > 0 && !b.Vrai("Magasin"));
        magasin = magasin || b.Vrai("Magasin");
        atelier = atelier || fabrique;
        service1 = service1 || service == 1;
        service2 = service2 || service == 2;
    }
    // Houses can only be the types before the first one no era reaches.
    f.Si(premierHorsEpoque < 1, "Ini_Parametres_Batiments.ini", "au moins un type hors époque, et pas en premier");
    // Runs only when a type beyond the epochs was found. Every type from it to the end must also
    // be beyond them. With three epochs, NoEpoque values 1, 2, 4, 3 report the last type.
    for (std::size_t i = static_cast<std::size_t>(std::max(premierHorsEpoque, 0));
         premierHorsEpoque >= 0 && i < d.batiments.size(); ++i)
        f.Si(d.batiments[i].Nombre("NoEpoque") <= ne, d.batiments[i].Lieu("NoEpoque"),
             "un type constructible après un type hors époque");
    f.Si(!logis, "Ini_Parametres_Batiments.ini", "aucune simple demeure de première époque");
    f.Si(!producteur || !magasin || !atelier, "Ini_Parametres_Batiments.ini",
         "producteur, magasin et atelier attendus");
    f.Si(!service1 || !service2, "Ini_Parametres_Batiments.ini", "services 1 (résurrection) et 2 (prime) attendus");
    // The building choice of the AI falls back on a level-0 type.
    bool niveau0 = std::any_of(d.batiments.begin(), d.batiments.end(),
                               [](const Rangee& b) { return b.Nombre("Niveau") == 0 && b.Nombre("NoEpoque") == 1; });
    f.Si(!niveau0, "Ini_Parametres_Batiments.ini", "aucun type de niveau 0 à la première époque");
    EXPECT_TRUE(f.Vide()) << f.Texte();
}

TEST_F(DonneesRegles, ServicesTresorsEtCompetencesObjets) {
    const int nr = d.NombreRessources();
    // Service 1 raises the dead and service 2 pays bounties; row 1 is never offered.
    ASSERT_EQ(d.services.size(), 3u);
    for (std::size_t s = 0; s < d.services.size(); ++s) {
        const Rangee& x = d.services[s];
        f.Si(x.Texte("Nom").empty(), x.Lieu("Nom"), "nom absent");
        // Written 0-based here: a missing key would name resource 1.
        f.Si(!x.A("TypeMatierePremiere") || !Dans(x.Nombre("TypeMatierePremiere"), -1, nr - 1),
             x.Lieu("TypeMatierePremiere"), "de -1 à " + std::to_string(nr - 1) + ", écrit");
        // Like TypeMatierePremiere, the key must be written. -1 means no effect; otherwise it is a
        // 0-based effect number.
        f.Si(!x.A("Effet") || !Dans(x.Nombre("Effet"), -1, d.NombreEffets() - 1), x.Lieu("Effet"),
             "de -1 à " + std::to_string(d.NombreEffets() - 1) + ", écrit");
        // Row 1 is only checked for name, material and effect.
        if (s == 0) continue;
        f.Si(x.Texte("NomCompetence").empty(), x.Lieu("NomCompetence"), "compétence de service sans nom");
        f.Si(x.Nombre("VitesseCreation") <= 0, x.Lieu("VitesseCreation"), "le service ne se préparerait jamais");
        f.Si(x.Nombre("Prix") < 1, x.Lieu("Prix"), "un service se paie");
        // The quantity matters only when a material is named, that is at 0 or above.
        f.Si(x.Nombre("TypeMatierePremiere") >= 0 && x.Nombre("QuantiteMatierePremiere") <= 0,
             x.Lieu("QuantiteMatierePremiere"), "quantité nulle");
    }
    // The share must lie between 0.01 and 1, so a resurrection always gives back some life.
    f.Si(!Dans(d.services[1].Nombre("Coefficient"), 0.01, 1), d.services[1].Lieu("Coefficient"),
         "part de la vie rendue au ressuscité, de 0 à 1");
    f.Si(d.services[2].Nombre("Coefficient") <= 0 || d.services[2].Nombre("CoefExp") <= 0, d.services[2].Lieu(),
         "la prime et son expérience doivent être positives");

    // Thresholds must rise strictly. Starting at -1 lets the first one be 0. A threshold that is
    // not a number is reported and does not move the reference.
    double precedent = -1;
    for (const Rangee& t : d.tresors) {
        auto v = t.Strict("ValeurMin");
        f.Si(!v || *v <= precedent, t.Lieu("ValeurMin"), "valeurs minimales croissantes attendues");
        if (v) precedent = *v;
        f.Si(t.Texte("Nom").empty(), t.Lieu("Nom"), "nom absent");
    }
    f.Si(d.tresors.empty() || d.tresors[0].Nombre("ValeurMin") != 0, "Ini_Parametres_Objets.ini, [Tresor_1]",
         "le premier trésor commence à 0");

    std::set<int> numeros;
    // Numbers must be unique and at least 1. They need not run without gaps.
    for (const Rangee& c : d.competencesObjets) {
        auto n = c.Strict("Numero");
        f.Si(!n || *n < 1 || !numeros.insert(static_cast<int>(*n)).second, c.Lieu("Numero"),
             "numéro absent ou en double");
        f.Si(c.Texte("Nom").empty(), c.Lieu("Nom"), "nom absent");
    }
    EXPECT_TRUE(f.Vide()) << f.Texte();
}

TEST_F(DonneesRegles, Objets) {
    const int nr = d.NombreRessources(), no = d.NombreObjets();
    const int emplacements = d.Perso("PersosNombreObjetsEquipes");
    const int nco = static_cast<int>(d.competencesObjets.size());
    const int ns = static_cast<int>(d.services.size());
    // The number of item rows found in the file, not a count key.
    f.Si(!Dans(no, 20, 30), "Ini_Parametres_Objets.ini", "de 20 à 30 objets");
    std::set<std::string> noms, images;
    // One flag per equipment slot. The size is clamped to 0 should the slot count be negative.
    std::vector<bool> categorieUtilisee(static_cast<std::size_t>(std::max(emplacements, 0)), false);
    bool uneMain = false, deuxMains = false, distance = false, armure = false, potion = false, invocation = false,
         soinADistance = false, autoResurrection = false, argent = false;
    for (int i = 0; i < no; ++i) {
        const Rangee& o = d.objets[static_cast<std::size_t>(i)];
        auto lieu = [&](const std::string& cle) { return o.Lieu(cle); };
        f.Si(o.Texte("Nom").empty() || !noms.insert(o.Texte("Nom")).second, lieu("Nom"), "nom absent ou en double");
        f.Si(o.Texte("Image").empty() || !images.insert(o.Texte("Image")).second, lieu("Image"),
             "image absente ou en double");
        f.Si(o.Texte("NomPluriel").empty(), lieu("NomPluriel"), "pluriel absent");
        auto categorie = o.Strict("Categorie");
        f.Si(!categorie || !Dans(*categorie, 0, emplacements - 1), lieu("Categorie"), "ne désigne aucun emplacement");
        // 0 in the file would be competence -1, outside the table.
        f.Si(!Dans(o.Nombre("Competence"), 1, nco), lieu("Competence"), "de 1 à " + std::to_string(nco));
        bool utilisable = o.Vrai("Utilisable");
        // Only items that are worn, not used, mark their slot as covered.
        if (categorie && Dans(*categorie, 0, emplacements - 1) && !utilisable)
            categorieUtilisee[static_cast<std::size_t>(*categorie)] = true;
        for (int r : o.Indices("PrixRessources()"))
            f.Si(!Dans(r, 1, nr), lieu("PrixRessources(" + std::to_string(r) + ")"), "ne désigne aucune ressource");
        // Every resource number is checked, so an absent price counts too. Prices run from 0 up to
        // what a character can carry.
        for (int r = 1; r <= nr; ++r)
            f.Si(!Dans(o.Nombre("PrixRessources()", r), 0, d.Perso("PersosMaxRessources")),
                 lieu("PrixRessources(" + std::to_string(r) + ")"), "de 0 à ce qu'un personnage peut porter");
        for (int r : o.Indices("GainRessource()"))
            f.Si(!Dans(r, 1, nr), lieu("GainRessource(" + std::to_string(r) + ")"), "ne désigne aucune ressource");
        for (int k : o.Indices("BonusCompetencesSpeciales()"))
            f.Si(!Dans(k, 1, 4), lieu("BonusCompetencesSpeciales(" + std::to_string(k) + ")"), "de 1 à 4");
        for (int k : o.Indices("BonusCompetencesRessources()"))
            f.Si(!Dans(k, 1, nr), lieu("BonusCompetencesRessources(" + std::to_string(k) + ")"),
                 "ne désigne aucune ressource");
        // Competence indices for services run from 2 to the number of service rows.
        for (int k : o.Indices("BonusCompetencesServices()"))
            f.Si(!Dans(k, 2, ns), lieu("BonusCompetencesServices(" + std::to_string(k) + ")"),
                 "de 2 à " + std::to_string(ns) + " (le premier service n'a pas de compétence)");
        // This list is as long as the rows read so far when the key is met.
        for (int k : o.Indices("BonusCompetencesObjets()"))
            f.Si(!Dans(k, 1, std::min(nco, i + 1)), lieu("BonusCompetencesObjets(" + std::to_string(k) + ")"),
                 "de 1 à " + std::to_string(std::min(nco, i + 1)));
        // 0 means no effect. Otherwise it is an effect number from 1 to NombreEffets.
        f.Si(!Dans(o.Nombre("EffetAttaque"), 0, d.NombreEffets()), lieu("EffetAttaque"), "ne désigne aucun effet");
        // A blow plays the effect of what is held in hand, and a use the item's.
        bool enMain = categorie && *categorie <= 1 && !utilisable;
        f.Si((enMain || utilisable) && o.Nombre("EffetAttaque") < 1, lieu("EffetAttaque"), "effet obligatoire");
        // 0 means no summoning. Otherwise it is a race number.
        f.Si(!Dans(o.Nombre("Invocation"), 0, d.NombreRaces()), lieu("Invocation"), "ne désigne aucune race");
        f.Si(!Dans(o.Nombre("PerteRessourceIndice"), 0, nr), lieu("PerteRessourceIndice"),
             "ne désigne aucune ressource");
        // An item that consumes a quantity must name the resource it consumes.
        f.Si(o.Nombre("PerteRessourceQuantite") > 0 && o.Nombre("PerteRessourceIndice") < 1,
             lieu("PerteRessourceIndice"), "munition sans ressource");
        f.Si(!Dans(o.Nombre("ApparencePerso"), 0, d.Perso("PersosNombreApparences") - 1), lieu("ApparencePerso"),
             "apparence hors de la planche des personnages");
        f.Si(!o.Vrai("Secret") && !Dans(o.Nombre("Epoque"), 1, d.NombreEpoques()), lieu("Epoque"),
             "époque hors des époques");
        // Both prices are reported under PrixVente.
        f.Si(o.Nombre("PrixVente") < 0 || o.Nombre("PrixTalents") < 0, lieu("PrixVente"), "prix négatif");
        f.Si(o.Vrai("SelfResurrection") && !(utilisable && o.Vrai("UtilisationMort")), lieu("SelfResurrection"),
             "doit pouvoir servir une fois mort");
        // A resurrection item must be usable and must have a range of at least 1.
        f.Si(o.Nombre("Resurrection") > 0 && (!utilisable || o.Nombre("BonusPorteeAttaque") < 1), lieu("Resurrection"),
             "une résurrection se lance à distance");
        // Bonuses shrink with the competence level when negative: keep them out.
        for (const char* cle : {"BonusVie", "BonusEnergie", "BonusMagie", "BonusMoral", "BonusAttaque", "BonusDefense",
                                "BonusDeplacement", "BonusArmure", "BonusMaxRessources", "BonusPorteeAttaque",
                                "SurfaceAttaque", "Quantite"})
            f.Si(o.Nombre(cle) < 0 || o.Nombre(cle) > 32767, lieu(cle), "de 0 à 32767");

        double gains = o.Nombre("GainVie") + o.Nombre("GainEnergie") + o.Nombre("GainMagie") + o.Nombre("GainMoral");
        double portee = o.Nombre("BonusPorteeAttaque");
        // Comparing an empty optional with 0 is false, so an item without a valid category never
        // counts here.
        uneMain = uneMain || (categorie == 0 && !utilisable && o.Nombre("BonusAttaque") > 0);
        deuxMains = deuxMains || (categorie == 1 && !utilisable && o.Nombre("BonusAttaque") > 0);
        // A ranged weapon reaches at least 50 and consumes ammunition.
        distance = distance || (!utilisable && portee >= 50 && o.Nombre("PerteRessourceQuantite") > 0);
        armure = armure || (categorie == 2 && !utilisable && o.Nombre("BonusDefense") > 0);
        // A potion is single-use, applies to its user (range below 1) and restores something.
        potion = potion || (utilisable && o.Vrai("UtilisationUnique") && portee < 1 && gains > 0);
        invocation = invocation || (utilisable && o.Nombre("Invocation") >= 1);
        soinADistance = soinADistance || (utilisable && portee >= 1 && (gains > 0 || o.Nombre("Resurrection") > 0));
        autoResurrection = autoResurrection || o.Vrai("SelfResurrection");
        argent = argent || (!utilisable && o.Nombre("GainArgent") > 0);

        // A summoning is used up by its reading: an item that summons again
        // and again, used whenever magic allows, grows its bearer's creatures
        // without end.
        f.Si(utilisable && o.Nombre("Invocation") >= 1 && !o.Vrai("UtilisationUnique"), lieu("UtilisationUnique"),
             "un objet d'invocation doit s'user à la lecture");
        // The summoned race is one no player plays.
        int race = static_cast<int>(o.Nombre("Invocation"));
        // Race numbers out of range are already reported above and are skipped here.
        if (race >= 1 && race <= d.NombreRaces())
            f.Si(d.races[static_cast<std::size_t>(race) - 1].Vrai("Jouable"), lieu("Invocation"),
                 "invoque une race jouable");
        int munition = static_cast<int>(o.Nombre("PerteRessourceIndice"));
        // The ammunition must be sold by a shop that produces it, and made from another resource.
        if (munition >= 1 && munition <= nr) {
            // Ammunition is made and sold, not gathered.
            bool vendue = std::any_of(d.batiments.begin(), d.batiments.end(), [&](const Rangee& b) {
                return b.Vrai("Magasin") && b.Nombre("RessourceFabrique") == munition;
            });
            f.Si(!vendue || d.ressources[static_cast<std::size_t>(munition) - 1].Nombre("TypeMatierePremiere") < 1,
                 lieu("PerteRessourceIndice"), "munition qui n'est ni fabriquée ni vendue");
        }
    }
    // Every slot from 0 to PersosNombreObjetsEquipes − 1 needs at least one item worn there.
    for (int c = 0; c < emplacements; ++c)
        f.Si(!categorieUtilisee[static_cast<std::size_t>(c)], "Ini_Parametres_Objets.ini",
             "aucun objet à porter pour l'emplacement " + std::to_string(c));
    f.Si(!uneMain || !deuxMains, "Ini_Parametres_Objets.ini", "armes à une et à deux mains attendues");
    f.Si(!distance, "Ini_Parametres_Objets.ini", "aucune arme à distance avec munitions");
    f.Si(!armure, "Ini_Parametres_Objets.ini", "aucune armure");
    f.Si(!potion, "Ini_Parametres_Objets.ini", "aucune potion");
    f.Si(!invocation, "Ini_Parametres_Objets.ini", "aucun objet d'invocation");
    f.Si(!soinADistance, "Ini_Parametres_Objets.ini", "aucun soin ni résurrection à distance");
    f.Si(!autoResurrection, "Ini_Parametres_Objets.ini", "aucun objet pour se ressusciter soi-même");
    f.Si(!argent, "Ini_Parametres_Objets.ini", "aucun objet qui rapporte de l'argent");
    EXPECT_TRUE(f.Vide()) << f.Texte();
}

TEST_F(DonneesRegles, EpoquesDesObjetsEtAteliers) {
    const int ne = d.NombreEpoques();
    for (int i = 0; i < d.NombreObjets(); ++i) {
        // The epoch is worked out as the rules database does. Secret items get -1.
        int e = EpoqueObjet(d, i);
        const Rangee& o = d.objets[static_cast<std::size_t>(i)];
        // Pages and windows name the epoch of every item that is not secret.
        f.Si(e != -1 && !Dans(e, 1, ne), o.Lieu("Epoque"),
             "époque calculée " + std::to_string(e) + " hors des époques");
        f.Si(o.Vrai("Secret") && e != -1, o.Lieu("Secret"), "un objet secret n'a pas d'époque");
    }
    for (const Rangee& b : d.batiments) {
        if (!b.Vrai("Fabrique")) continue;
        int epoque = static_cast<int>(b.Nombre("NoEpoque"));
        int n = static_cast<int>(b.Nombre("NombreObjetsfabriques"));
        bool faisable = false;
        for (int k = 1; k <= n; ++k) {
            int o = static_cast<int>(b.Nombre("ObjetsFabriques()", k));
            // Item numbers out of range are reported by the Batiments test and skipped here.
            if (!Dans(o, 1, d.NombreObjets())) continue;
            int e = EpoqueObjet(d, o - 1);
            // One item is enough: if the building has epoch 2 and its items compute to epochs 3
            // and 2, the workshop passes.
            faisable = faisable || Dans(e, 0, epoque);
            f.Si(d.objets[static_cast<std::size_t>(o) - 1].Nombre("DureeFabrication") < 1,
                 b.Lieu("ObjetsFabriques(" + std::to_string(k) + ")"), "objet sans durée de fabrication");
            f.Si(e == -1, b.Lieu("ObjetsFabriques(" + std::to_string(k) + ")"),
                 "un atelier ne fabrique pas d'objet secret");
        }
        // The workshop's worker draws an item of its epoch until one fits.
        f.Si(!faisable, b.Lieu("ObjetsFabriques"), "rien de fabricable à l'époque du bâtiment");
    }
    EXPECT_TRUE(f.Vide()) << f.Texte();
}

TEST_F(DonneesRegles, RacesEtPeuples) {
    const int nr = d.NombreRessources(), no = d.NombreObjets(), nra = d.NombreRaces();
    const int nco = static_cast<int>(d.competencesObjets.size());
    const int ns = static_cast<int>(d.services.size());
    // Reads the count, then checks that element k for each k from 1 to it names an item from 1 to
    // the number of items.
    auto listeObjets = [&](const Rangee& r, const char* compte, const char* element) {
        int n = static_cast<int>(r.Nombre(compte));
        for (int k = 1; k <= n; ++k)
            f.Si(!Dans(r.Nombre(element, k), 1, no), r.Lieu(std::string(element) + std::to_string(k)),
                 "ne désigne aucun objet");
    };
    // The list-wide race object list is checked the same way as each race's own list.
    listeObjets(d.listeRaces, "NombreObjets", "Objet()");
    f.Si(!Dans(d.listeRaces.Nombre("ChancesRaceAleatoire"), 0, 1), d.listeRaces.Lieu("ChancesRaceAleatoire"),
         "de 0 à 1");

    int jouables = 0, sexeImpose = 0;
    std::set<std::string> nomsM;
    std::set<int> bestiaire;
    for (int i = 0; i < nra; ++i) {
        const Rangee& r = d.races[static_cast<std::size_t>(i)];
        for (const char* cle : {"NomM", "NomF", "NomMPluriel", "NomFPluriel", "Description"})
            f.Si(r.Texte(cle).empty(), r.Lieu(cle), "absent");
        // Races are found by their masculine name.
        f.Si(!nomsM.insert(r.Texte("NomM")).second, r.Lieu("NomM"), "nom en double");
        // The number is inserted before the lower-bound test, so a repeated number below 1
        // triggers the same single message.
        f.Si(!bestiaire.insert(static_cast<int>(r.Nombre("IndiceBestiaire"))).second || r.Nombre("IndiceBestiaire") < 1,
             r.Lieu("IndiceBestiaire"), "numéro de bestiaire absent ou en double");
        listeObjets(r, "NombreObjets", "Objet()");
        listeObjets(r, "NombreEquipement", "Equipement()");
        // Every blow plays the attacker's effect.
        f.Si(!Dans(r.Nombre("EffetAttaque"), 1, d.NombreEffets()), r.Lieu("EffetAttaque"), "effet obligatoire");
        // Special competences run from 1 to 4, as the special competences section requires.
        for (int k : r.Indices("CoefCompSpeciale()")) f.Si(!Dans(k, 1, 4), r.Lieu("CoefCompSpeciale"), "de 1 à 4");
        for (int k : r.Indices("CoefCompRessource()"))
            f.Si(!Dans(k, 1, nr), r.Lieu("CoefCompRessource"), "ne désigne aucune ressource");
        // Service competences run from 1 to the number of service rows minus one.
        for (int k : r.Indices("CoefCompService()"))
            f.Si(!Dans(k, 1, ns - 1), r.Lieu("CoefCompService"), "ne désigne aucune compétence de service");
        for (int k : r.Indices("CoefCompObjet()"))
            f.Si(!Dans(k, 1, nco), r.Lieu("CoefCompObjet"), "ne désigne aucune compétence d'objet");
        // Starting resources: each index must name a resource, and each quantity must fit what a
        // character can carry.
        for (int k : r.Indices("Ressources()")) {
            f.Si(!Dans(k, 1, nr), r.Lieu("Ressources"), "ne désigne aucune ressource");
            f.Si(!Dans(r.Nombre("Ressources()", k), 0, d.Perso("PersosMaxRessources")), r.Lieu("Ressources"),
                 "plus qu'un personnage ne peut porter");
        }
        for (const char* cle : {"CoefVie", "CoefEnergie", "CoefMagie", "CoefMoral", "CoefAttaque", "CoefDefense"})
            f.Si(r.Nombre(cle) < 0, r.Lieu(cle), "coefficient négatif");
        // A race restricted to both sexes allows neither.
        f.Si(r.Vrai("RestrictionMaculin") && r.Vrai("RestrictionFeminin"), r.Lieu(), "aucun sexe permis");
        f.Si(r.Texte("CheminApparenceM").empty() || r.Texte("CheminApparenceF").empty(), r.Lieu(),
             "dossier d'apparence absent");
        f.Si(!r.Texte("IA_Fichier").empty() && !NomScriptValide(r.Texte("IA_Fichier")), r.Lieu("IA_Fichier"),
             "un nom de fichier .ia sans dossier");
        if (r.Vrai("Jouable")) {
            ++jouables;
            // A playable race with exactly one restriction counts as single-sex.
            if (r.Vrai("RestrictionMaculin") != r.Vrai("RestrictionFeminin")) ++sexeImpose;
            f.Si(r.Texte("IA_Fichier").empty(), r.Lieu("IA_Fichier"), "les villageois ont un script");
        }
    }
    // Every character is of race 1 while it is created: what race 1 gives,
    // every creature would keep.
    if (nra > 0) {
        // Race 1 must give no equipment and no starting resources, and must be playable.
        f.Si(d.races[0].Nombre("NombreEquipement") > 0 || !d.races[0].Indices("Ressources()").empty(),
             d.races[0].Lieu(), "la première race ne donne ni équipement ni ressource");
        f.Si(!d.races[0].Vrai("Jouable"), d.races[0].Lieu("Jouable"), "la première race est celle des villageois");
    }
    f.Si(jouables < 3, "Ini_Parametres_Races.ini", "au moins trois races jouables");
    f.Si(sexeImpose < 1, "Ini_Parametres_Races.ini", "aucune race jouable d'un seul sexe");

    std::set<int> monstres;
    // Stops the test before peuples[0] is read when there are no peoples.
    ASSERT_FALSE(d.peuples.empty());
    f.Si(d.peuples[0].Nombre("NombreMonstres") != 0, d.peuples[0].Lieu("NombreMonstres"),
         "le premier peuple est sans monstres");
    // People 1's name is the file of the common character sheet.
    f.Si(d.peuples[0].Texte("Nom").find_first_of("\\/:*?\"<>|.") != std::string::npos, d.peuples[0].Lieu("Nom"),
         "pas un nom de fichier");
    for (const Rangee& p : d.peuples) {
        f.Si(p.Texte("Nom").empty() || p.Texte("NomChateau").empty(), p.Lieu(), "nom ou château absent");
        f.Si(p.Nombre("ChateauMaxVie") < 1 || p.Nombre("ChateauLargeur") < 1 || p.Nombre("ChateauHauteur") < 1,
             p.Lieu(), "château sans vie ou sans taille");
        f.Si(std::abs(p.Nombre("ChateauEntreePositionX")) * 2 > p.Nombre("ChateauLargeur") ||
                 std::abs(p.Nombre("ChateauEntreePositionY")) * 2 > p.Nombre("ChateauHauteur"),
             p.Lieu(), "entrée hors du château");
        int n = static_cast<int>(p.Nombre("NombreMonstres"));
        // Monsters are read from 1 to NombreMonstres. Their indices were checked to run without
        // gaps in the second test.
        for (int m = 1; m <= n; ++m) {
            std::string cle = "Monstre(" + std::to_string(m) + ")";
            int race = static_cast<int>(p.Nombre("Monstre()Indice", m));
            f.Si(!Dans(race, 1, nra), p.Lieu(cle + "Indice"), "ne désigne aucune race");
            // The draw reads the first race as "no kind drawn" and hands over
            // to the last kind: anywhere else it would never come up.
            f.Si(race == 1 && m < n, p.Lieu(cle + "Indice"), "la première race ne se tire qu'en dernier");
            // Collects the non-playable races that some people can draw.
            if (Dans(race, 1, nra) && !d.races[static_cast<std::size_t>(race) - 1].Vrai("Jouable"))
                monstres.insert(race);
            f.Si(!Dans(p.Nombre("Monstre()Chance", m), 0, 1), p.Lieu(cle + "Chance"), "de 0 à 1");
            f.Si(!NomScriptValide(p.Texte("Monstre()FichierIA", m)), p.Lieu(cle + "FichierIA"),
                 "un nom de fichier .ia sans dossier");
        }
    }
    f.Si(monstres.size() < 4, "Ini_Parametres_Peuples.ini", "au moins quatre races de monstres dans les peuples");
    // Looks for an item that summons a non-playable race that no people draws.
    bool invoquee = false;
    for (const Rangee& o : d.objets) {
        int race = static_cast<int>(o.Nombre("Invocation"));
        invoquee = invoquee || (Dans(race, 1, nra) && !monstres.count(race) &&
                                !d.races[static_cast<std::size_t>(race) - 1].Vrai("Jouable"));
    }
    f.Si(!invoquee, "Ini_Parametres_Races.ini", "aucune créature qu'on ne rencontre que par invocation");
    EXPECT_TRUE(f.Vide()) << f.Texte();
}

TEST_F(DonneesRegles, EffetsEtDecors) {
    const int ne = d.NombreEffets();
    // Read through ClsFicINI. Each named effect must be a number from 1 to the number of effect
    // rows.
    for (const char* cle : {"EffetMaisonEnFeu", "EffetMaisonDetruite", "EffetChateauDetruit"})
        f.Si(!Dans(Val(d.Texte("Ini_Parametres_Effets", "Effets", cle)), 1, ne),
             std::string("Ini_Parametres_Effets.ini, [Effets], ") + cle, "ne désigne aucun effet");
    for (const Rangee& e : d.effets) {
        for (const char* cle : {"Nom", "Fichier", "Son"}) f.Si(e.Texte(cle).empty(), e.Lieu(cle), "absent");
        f.Si(e.Nombre("Largeur") < 1 || e.Nombre("Hauteur") < 1 || e.Nombre("NombreEtapes") < 1, e.Lieu(),
             "taille ou étapes nulles");
        // A step length of zero is accepted; only a negative one is reported.
        f.Si(e.Nombre("DureeEtape") < 0, e.Lieu("DureeEtape"), "durée négative");
    }
    for (const Rangee& x : d.decors) {
        f.Si(x.Texte("Nom").empty() || x.Texte("Image").empty(), x.Lieu(), "nom ou image absent");
        for (const char* cle : {"Largeur", "Hauteur"}) {
            // Decor sizes must be numbers read strictly and at least 1. The other sizes in this
            // file are only read loosely.
            auto v = x.Strict(cle);
            f.Si(!v || *v < 1, x.Lieu(cle), "au moins 1");
        }
        f.Si(x.Nombre("NombreEtapeAnimation") < 1, x.Lieu("NombreEtapeAnimation"), "au moins 1");
    }
    EXPECT_TRUE(f.Vide()) << f.Texte();
}
