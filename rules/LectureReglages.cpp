// A settings file read key by key, every key it could not give noted, and
// the one box that tells the player what the file cost.
#include "rules/LectureReglages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

LectureReglages::LectureReglages(DossierJeu& Dossier, std::string Fichier, std::string Section)
    : dossier_(Dossier), nom_(Fichier + ".ini"), section_(std::move(Section)), premiere_(section_), ini_(Dossier) {
    // A link out of the game folder, a folder or anything else that is not
    // a file costs the settings, as a damaged file does: moved aside, the
    // file reads as missing.
    intrus_ = Ecarter_Intrus(dossier_, nom_);
    ini_.NomFichier = std::move(Fichier);
    ini_.Section = section_;
    ini_.RefuserNombresTronques = false;
    // A link that could not be moved aside reads as missing and is never
    // written through.
    ini_.LienCommeAbsent = true;
    Lire_Presentes();
}

void LectureReglages::Lire_Presentes() {
    presentes_.clear();
    if (intrus_) return;
    try {
        presentes_ = dossier_.Cles(nom_, section_);
    } catch (const ErreurFichier&) {
        // Too large to read: each key reads as missing.
    }
}

std::string LectureReglages::Texte(const char* Cle, bool Facultative) {
    std::string v;
    // A file the game may not read (too large) costs its keys, as a
    // damaged one does: each reads as missing, and the refusal is told once.
    try {
        v = ini_.Parametre(Cle);
    } catch (const ErreurFichier& e) {
        if (refus_.empty()) {
            refus_ = e.Details().empty() ? std::string(e.what()) : e.Details().front();
            if (!intrus_) fautes_.insert(fautes_.begin(), refus_);
        }
    }
    ++lues_;
    if (Rogner(v).empty() &&
        (!Facultative || std::find(presentes_.begin(), presentes_.end(), EnMinuscules(Cle)) == presentes_.end())) {
        absentes_.emplace_back(Cle);
        ++toutesAbsentes_;
    }
    return v;
}

std::optional<double> LectureReglages::Nombre(const char* Cle, double Min, double Max) {
    const std::string v = Texte(Cle);
    if (Rogner(v).empty()) return std::nullopt;
    const double x = Arrondi(Val(v));
    if (ini_.Tronquee() || !TexteCommenceParUnNombre(v)) {
        Faute(Cle, "« " + std::string(PremiersCaracteres(v, 40)) + " » n'est pas un nombre.");
        return std::nullopt;
    }
    if (!(x >= Min && x <= Max)) {
        Faute(Cle, "« " + std::string(PremiersCaracteres(v, 40)) + " » est hors des bornes (" +
                       TexteChiffresFrancais(Min) + " à " + TexteChiffresFrancais(Max) + ").");
        return std::nullopt;
    }
    return x;
}

std::optional<bool> LectureReglages::OuiNon(const char* Cle) {
    const std::string v = Texte(Cle);
    if (Rogner(v).empty()) return std::nullopt;
    if (!TexteCommenceParUnNombre(v)) {
        Faute(Cle, "« " + std::string(PremiersCaracteres(v, 40)) + " » n'est pas un nombre.");
        return std::nullopt;
    }
    return VersBooleen(v);
}

void LectureReglages::Section(std::string Nom) {
    if (!absentes_.empty()) fautes_.push_back(LigneAbsentes());
    absentes_.clear();
    section_ = std::move(Nom);
    ini_.Section = section_;
    Lire_Presentes();
}

std::string LectureReglages::LigneAbsentes() const {
    return "[" + section_ + "] absente" + (absentes_.size() > 1 ? "s" : "") + " : " + ListeCles(absentes_) + ".";
}

void LectureReglages::Faute(std::string_view Cle, const std::string& Quoi) {
    ++fautesCles_;
    fautes_.push_back("[" + section_ + "] " + std::string(Cle) + " : " + Quoi);
}

std::string EnTete_Perte(const std::string& Nom, const std::optional<IntrusEcarte>& Lien) {
    const std::string perte = "ces réglages n'ont pas pu être lus, le jeu prend leur valeur par défaut.";
    return Lien ? Lien->Refus + " C" + perte.substr(1) : "Le fichier " + Nom + " est invalide : " + perte;
}

std::string Lignes_Boite(const std::vector<std::string>& Lignes) {
    std::string texte;
    for (const std::string& ligne : Lignes) texte += "\n" + Echapper(ligne, true);
    return texte;
}

namespace {

const std::string LigneReecrit = "Le fichier est réécrit avec les valeurs en usage.";

// A file's text made short under the box's common opening: its name, then
// what it lost, without what the opening says for every file (Commun: that
// the damaged copy is kept under its usual name and the file written again).
std::vector<std::string> Lignes_Resumees(const std::string& Texte, bool Commun = true) {
    std::vector<std::string> lignes;
    for (std::size_t debut = 0; debut <= Texte.size();) {
        const std::size_t fin = std::min(Texte.find('\n', debut), Texte.size());
        std::string ligne = Texte.substr(debut, fin - debut);
        debut = fin + 1;
        if (ligne.empty() || (Commun && ligne == LigneReecrit)) continue;
        // Where the damaged copy went, when the opening says it.
        const std::string garde = "Le fichier abîmé est gardé sous « ", suite = ".abime.ini ».";
        if (Commun && ligne.rfind(garde, 0) == 0 && ligne.size() >= garde.size() + suite.size() &&
            ligne.compare(ligne.size() - suite.size(), suite.size(), suite) == 0)
            continue;
        const std::string invalide =
            " est invalide : ces réglages n'ont pas pu être lus, le jeu prend leur valeur par défaut.";
        if (lignes.empty() && ligne.rfind("Le fichier ", 0) == 0 && ligne.size() > invalide.size() &&
            ligne.compare(ligne.size() - invalide.size(), invalide.size(), invalide) == 0)
            ligne = ligne.substr(11, ligne.size() - invalide.size() - 11) + " :";
        else if (!lignes.empty()) ligne = "    " + ligne;
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

}  // namespace

std::string Boite_Reglages(const std::vector<std::string>& Textes) {
    if (Textes.size() <= 1) return Textes.empty() ? "" : Textes.front();
    // Every line of every file: the box scrolls where they are more than
    // the screen shows. Where a file could not be written again (a
    // read-only folder), the opening claims nothing of copies nor writes:
    // each file says its own.
    const bool commun = std::all_of(Textes.begin(), Textes.end(), [](const std::string& t) {
        return t.find("\n" + LigneReecrit) != std::string::npos;
    });
    std::string texte = std::to_string(Textes.size()) +
                        " fichiers de réglages étaient abîmés : le jeu les a réparés et continue. Chacun ne coûte que "
                        "ses réglages, qui prennent leur valeur par défaut" +
                        (commun ? " ; les copies abîmées sont gardées sous « <nom>.abime.ini » et les fichiers "
                                  "réécrits avec les valeurs en usage."
                                : ".");
    for (const std::string& t : Textes)
        for (const std::string& ligne : Lignes_Resumees(t, commun)) texte += "\n" + ligne;
    return texte;
}

namespace {

// The settings file a text names first ("Ini_Touches.ini"), or its first
// line when it names none.
std::string Fichier_Nomme(const std::string& Texte) {
    const std::string premiere = Texte.substr(0, Texte.find('\n'));
    const std::size_t debut = premiere.find("Ini_");
    const std::size_t fin = debut == std::string::npos ? debut : premiere.find(".ini", debut);
    if (fin == std::string::npos) return premiere;
    return premiere.substr(debut, fin + 4 - debut);
}

// Text cut to Max characters (not bytes), its end marked.
std::string Coupe(const std::string& Texte, std::size_t Max) {
    std::size_t caracteres = 0;
    for (std::size_t octet = 0; octet < Texte.size(); ++octet)
        if ((static_cast<unsigned char>(Texte[octet]) & 0xC0) != 0x80 && ++caracteres > Max)
            return Texte.substr(0, octet) + "…";
    return Texte;
}

}  // namespace

std::string Ligne_Fil_Reglages(const std::vector<std::string>& Textes) {
    std::string parties;
    for (const std::string& t : Textes) {
        if (t.empty()) continue;
        // What it lost, without where the copy went nor how it was written:
        // the file's, the folder's, the link's, or whatever else stood in
        // its place (a pipe's), said as "Ce qui s'y trouvait". Left in, that
        // would make the line longer than the feed keeps beside the start's
        // own lines, which it would push out.
        std::string perte;
        const std::vector<std::string> lignes = Lignes_Resumees(t);
        for (std::size_t k = 1; k < lignes.size(); ++k) {
            const std::string l(Rogner(lignes[k]));
            if (l.rfind("Le ", 0) == 0 || l.rfind("Ce qui s'y trouvait ", 0) == 0) continue;
            perte += (perte.empty() ? "" : " ") + l;
        }
        parties +=
            (parties.empty() ? "" : " ; ") + Fichier_Nomme(t) + (perte.empty() ? "" : " (" + Coupe(perte, 70) + ")");
    }
    if (parties.empty()) return "";
    // A feed of eight lines keeps it whole: two rows from 1024 pixels wide,
    // beside the lines the game's start posts; three at 800, which scroll
    // those away sooner.
    return "Réglages réparés au début de la partie : " + Coupe(parties, 200) +
           ". Le détail est dans la liste des messages.";
}

std::string ListeCles(const std::vector<std::string>& Noms) {
    std::string ligne;
    for (const std::string& nom : Noms) ligne += (ligne.empty() ? "" : ", ") + nom;
    return ligne;
}

std::string LectureReglages::Avertissement(std::string_view Reglages, const Valeurs& EnUsage) {
    if (!Perte()) return "";
    // The file as the game runs it, in place of what could not be read.
    auto reecrire = [&]() -> std::string {
        if (EnUsage.empty()) return "";
        std::string texte = "[" + premiere_ + "]\n";
        for (const auto& [cle, valeur] : EnUsage)
            texte += cle.empty() ? "\n[" + valeur + "]\n" : cle + "=" + valeur + "\n";
        if (dossier_.Remplacer_Fichier(nom_, texte)) return "\nLe fichier est réécrit avec les valeurs en usage.";
        return "\nLe fichier n'a pas pu être réécrit : " + dossier_.Cause_Ecriture() + ".";
    };
    std::error_code ec;
    const bool present = std::filesystem::exists(std::filesystem::symlink_status(dossier_.Chemin(nom_), ec));
    if (!intrus_ && !present)
        return "Le fichier « " + nom_ + " » est introuvable dans le dossier du jeu : le jeu prend les réglages " +
               std::string(Reglages) + " par défaut." + reecrire();
    // A link and a damaged file cost the same settings and say the same
    // lines; only the first and the line of what was kept differ.
    std::string texte = EnTete_Perte(nom_, intrus_);
    std::vector<std::string> lignes;
    if (fautesCles_ == 0 && toutesAbsentes_ == lues_) {
        // The file gave none of its settings: why, when the game could
        // not read it, then that all are lost.
        if (!refus_.empty() && !intrus_) lignes.push_back(refus_);
        lignes.emplace_back("toutes.");
    } else {
        // The first section's lost keys first, as a file of one section
        // tells them.
        lignes.insert(lignes.end(), fautes_.begin(), fautes_.end());
        if (!absentes_.empty()) lignes.insert(section_ == premiere_ ? lignes.begin() : lignes.end(), LigneAbsentes());
    }
    texte += Lignes_Boite(lignes);
    if (intrus_) {
        // What was left in place (a link, a folder) is never written
        // through nor over.
        const bool ecarte = !std::filesystem::exists(std::filesystem::symlink_status(dossier_.Chemin(nom_), ec));
        return texte + "\n" + intrus_->Garde + (ecarte ? reecrire() : "");
    }
    // The game writes the file again as the player changes a setting: the
    // values the player wrote stay in a copy.
    std::string cause;
    if (const auto copie = Garder_Abime(dossier_, nom_, false, cause))
        return texte + "\nLe fichier abîmé est gardé sous « " + dossier_.Nom_Affiche(*copie) + " »." + reecrire();
    return texte + "\nLe fichier abîmé n'a pas pu être mis de côté, il reste tel quel : " + cause +
           ". Le jeu prend les réglages réparés sans les écrire.";
}
