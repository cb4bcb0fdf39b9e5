// The AI script library at work: loading every script of the IAs folder,
// the editor's file commands on the disk, and finding a script by its file.
#include "ai/ModIA2.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/CheminConfine.h"
#include "platform/Chemins.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"

namespace fs = std::filesystem;

namespace {

const char* const DossierIntrouvable = "Les fichiers d'IAs sont introuvables.";
const char* const NomInvalide = "Nom de fichier invalide.";
const char* const DossierRefuse =
    "Le dossier « IAs » mène hors du dossier du jeu par un lien : le jeu n'y lit, n'y crée et n'y supprime aucun "
    "fichier.";

ResultatCommandeIA Refus(std::string titre, std::string message) {
    return {false, std::move(titre), std::move(message)};
}

struct Entree {
    std::string nom;
    bool dossier = false;
    bool fichier = false;
};

// The entries of a folder in a stable order (letter case ignored first, so
// that the editor lists them as a player expects). Hidden entries (a
// leading ".") are left out: they are the system's or an editor's, never
// scripts.
std::vector<Entree> Lister(const fs::path& dossier, std::error_code& ec) {
    std::vector<Entree> entrees;
    fs::directory_iterator it(dossier, ec);
    if (ec) return entrees;
    for (const fs::directory_entry& e : it) {
        Entree x;
        x.nom = e.path().filename().string();
        if (x.nom.empty() || x.nom.front() == '.') continue;
        std::error_code ec2;
        x.dossier = e.is_directory(ec2);
        x.fichier = e.is_regular_file(ec2);
        entrees.push_back(std::move(x));
    }
    std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) {
        const std::string ma = EnMinuscules(a.nom), mb = EnMinuscules(b.nom);
        return ma != mb ? ma < mb : a.nom < b.nom;
    });
    return entrees;
}

// A script's path as the player sees it: relative to the game folder, as
// fs::relative gives it; without resolving two whole paths per script
// where the names below the folder are the answer.
std::string CheminAffiche(const fs::path& racine, const fs::path& chemin) {
    if (const auto noms = NomsSousDossier(racine, chemin); noms && !noms->empty()) return std::string(*noms);
    std::error_code ec;
    std::string affiche = fs::relative(chemin, racine, ec).generic_string();
    if (ec || affiche.empty()) affiche = chemin.string();
    return affiche;
}

// A script name for the file commands: a safe file name that the loader
// will also list (it passes over hidden files).
bool NomScriptSur(std::string_view nom) { return NomFichierSur(nom) && nom.front() != '.'; }

bool Existe(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

bool EstFichier(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

bool MemeFichier(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

std::optional<std::string> LireOctets(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream s;
    s << f.rdbuf();
    if (f.bad()) return std::nullopt;
    return std::move(s).str();
}

// A root file of the folder for a file command, or nothing, with the
// refusal, when the folder is a link that leads out of the game folder or
// (Suivi: the command reads or writes the file itself) when the file is.
std::optional<fs::path> CheminSur(const DossierJeu& jeu, const fs::path& dossier, fs::path chemin, bool Suivi,
                                  ResultatCommandeIA& refus) {
    if (!ResteDansDossier(jeu, dossier)) {
        refus = Refus("Erreur", DossierRefuse);
        return std::nullopt;
    }
    if (auto lien = Suivi ? RefusLien(jeu, chemin) : std::nullopt) {
        refus = Refus("Erreur", *lien);
        return std::nullopt;
    }
    return chemin;
}

}  // namespace

ModIA2::ModIA2(DossierJeu& dossier, const ClsJeuParam& Parametres)
    : AIs(1), dossier_(dossier), Parametres(Parametres) {}

fs::path ModIA2::DossierIAs() const { return dossier_.Chemin("\\IAs"); }

fs::path ModIA2::Chemin(std::string_view nom) const { return DossierIAs() / std::string(nom); }

void ModIA2::Charger_IAs() {
    ErreursChargement.clear();
    ErreursScripts.clear();
    AIs.assign(1, ClsJeuIA2{});
    const fs::path racine = DossierIAs();
    if (!ResteDansDossier(dossier_, racine)) {
        ErreursChargement.emplace_back(DossierRefuse);
        return;
    }
    std::error_code ec;
    const std::vector<Entree> entrees = Lister(racine, ec);
    if (ec) {
        ErreursChargement.emplace_back(DossierIntrouvable);
        return;
    }
    // The sub-folders are named before any script loads. A root entry
    // without "." is one only when it really is a folder: a script file may
    // have no extension.
    std::vector<std::string> sousDossiers;
    for (const Entree& e : entrees)
        if (e.dossier && e.nom.find('.') == std::string::npos) sousDossiers.push_back(e.nom);

    std::int32_t compteur = 0;
    Charger_Dossier_IA(racine, compteur, true);
    for (const std::string& nom : sousDossiers) Charger_Dossier_IA(racine / nom, compteur, false);
}

void ModIA2::Charger_Dossier_IA(const fs::path& Dossier, std::int32_t& Compteur, bool EstJoueur) {
    if (!ResteDansDossier(dossier_, Dossier)) {
        ErreursChargement.push_back("Le dossier « " + CheminAffiche(dossier_.Racine(), Dossier) +
                                    " » mène hors du dossier du jeu par un lien : ses scripts ne sont pas lus.");
        return;
    }
    std::error_code ec;
    const std::vector<Entree> entrees = Lister(Dossier, ec);
    if (ec) {
        ErreursChargement.emplace_back(DossierIntrouvable);
        return;
    }
    for (const Entree& e : entrees) {
        if (!e.fichier) continue;
        const fs::path chemin = Dossier / e.nom;
        std::string affiche = CheminAffiche(dossier_.Racine(), chemin);
        ClsJeuIA2 ia;
        try {
            RefuserLien(dossier_, chemin, affiche);
            ia.Charger_IA(Dossier, e.nom, Parametres, EstJoueur, affiche);
        } catch (const ErreurFichier& erreur) {
            // One bad script is left out; the rest of the game goes on.
            ErreursChargement.emplace_back(erreur.what());
            if (EstJoueur) ErreursScripts[e.nom] = erreur.what();
            continue;
        }
        if (Compteur < 0) Compteur = 0;
        if (static_cast<std::size_t>(Compteur) < AIs.size()) AIs[static_cast<std::size_t>(Compteur)] = std::move(ia);
        else AIs.push_back(std::move(ia));
        ++Compteur;
    }
}

ResultatCommandeIA ModIA2::Nouvelle_IA(std::string_view NomFichier) {
    const std::string nom(NomFichier);
    if (!NomScriptSur(nom)) return Refus("Erreur", NomInvalide);
    ResultatCommandeIA refus;
    const auto chemin = CheminSur(dossier_, DossierIAs(), Chemin(nom), false, refus);
    if (!chemin) return refus;
    const bool charge = std::any_of(AIs.begin(), AIs.end(), [&](const ClsJeuIA2& ia) { return ia.NomFichier == nom; });
    // A file on disk that did not load (a bad script) is not overwritten
    // either.
    if (charge || Existe(*chemin)) return Refus("Création impossible", "Le fichier " + nom + " existe déjà");
    std::error_code ec;
    fs::create_directories(chemin->parent_path(), ec);
    if (!ClsJeuIA2{}.Creer_IA_Vierge(chemin->parent_path(), nom, Parametres))
        return Refus("Erreur", "Le fichier " + nom + " n'a pas pu être créé.");
    Charger_IAs();
    return {};
}

ResultatCommandeIA ModIA2::Renommer_IA(std::string_view Ancien, std::string_view Nouveau, bool Remplacer) {
    const std::string ancien(Ancien), nouveau(Nouveau);
    if (!NomScriptSur(ancien) || !NomScriptSur(nouveau)) return Refus("Erreur", NomInvalide);
    if (ancien == nouveau) return {};
    // A rename moves a link itself, never what it leads to; the file it
    // replaces must not be one, or the link would go silently.
    ResultatCommandeIA refus;
    const auto source = CheminSur(dossier_, DossierIAs(), Chemin(ancien), false, refus);
    if (!source) return refus;
    const auto cible = CheminSur(dossier_, DossierIAs(), Chemin(nouveau), true, refus);
    if (!cible) return refus;
    if (!EstFichier(*source)) return Refus("Erreur", "Le fichier " + ancien + " est introuvable.");
    if (Existe(*cible) && !MemeFichier(*source, *cible) && (!Remplacer || !EstFichier(*cible)))
        return Refus("Renommage impossible", "Le fichier " + nouveau + " existe déjà");
    if (ResultatCommandeIA r = Sauvegarder_IAs(); !r) return r;
    std::error_code ec;
    fs::rename(*source, *cible, ec);
    if (ec) return Refus("Erreur", "Le fichier " + ancien + " n'a pas pu être renommé en " + nouveau + ".");
    Charger_IAs();
    return {};
}

ResultatCommandeIA ModIA2::Dupliquer_IA(std::string_view Source, std::string_view Cible, bool Remplacer) {
    const std::string source(Source), cible(Cible);
    if (!NomScriptSur(source) || !NomScriptSur(cible)) return Refus("Erreur", NomInvalide);
    ResultatCommandeIA refus;
    const auto de = CheminSur(dossier_, DossierIAs(), Chemin(source), true, refus);
    if (!de) return refus;
    const auto vers = CheminSur(dossier_, DossierIAs(), Chemin(cible), true, refus);
    if (!vers) return refus;
    if (!EstFichier(*de)) return Refus("Erreur", "Le fichier " + source + " est introuvable.");
    if (Existe(*vers) && (!Remplacer || source == cible || MemeFichier(*de, *vers) || !EstFichier(*vers)))
        return Refus("Duplication impossible", "Le fichier " + cible + " existe déjà");
    if (ResultatCommandeIA r = Sauvegarder_IAs(); !r) return r;
    const auto contenu = LireOctets(*de);
    if (!contenu || !EcrireFichierAtomique(*vers, *contenu))
        return Refus("Erreur", "Le fichier " + cible + " n'a pas pu être créé.");
    Charger_IAs();
    return {};
}

ResultatCommandeIA ModIA2::Supprimer_IA(std::string_view NomFichier) {
    const std::string nom(NomFichier);
    if (!NomScriptSur(nom)) return Refus("Erreur", NomInvalide);
    ResultatCommandeIA refus;
    const auto chemin = CheminSur(dossier_, DossierIAs(), Chemin(nom), false, refus);
    if (!chemin) return refus;
    if (Existe(*chemin)) {
        std::error_code ec;
        if (fs::is_directory(fs::symlink_status(*chemin, ec)))
            return Refus("Suppression impossible", nom + " est un dossier, pas un fichier d'IA.");
        fs::remove(*chemin, ec);
        if (ec) return Refus("Erreur", "Le fichier " + nom + " n'a pas pu être supprimé.");
    }
    Charger_IAs();
    return {};
}

ResultatCommandeIA ModIA2::Sauvegarder_IAs() {
    std::string echecs;
    for (const ClsJeuIA2& ia : AIs) {
        if (!ia.EstJoueur) continue;
        ResultatCommandeIA refus;
        const auto chemin = CheminSur(dossier_, DossierIAs(), Chemin(ia.NomFichier), true, refus);
        if (!chemin || !ia.Sauvegarder_IA(chemin->parent_path(), ia.NomFichier, Parametres)) {
            if (!echecs.empty()) echecs += "\n";
            echecs += chemin ? "Le fichier " + ia.NomFichier + " n'a pas pu être enregistré." : refus.Message;
        }
    }
    if (!echecs.empty()) return Refus("Erreur", echecs);
    return {};
}

std::int32_t ModIA2::Indice_IA(std::string_view NomFichier) const {
    if (NomFichier.empty()) return -1;
    const std::string cle = EnMinuscules(NomFichier);
    for (std::size_t i = 0; i < AIs.size(); ++i)
        if (EnMinuscules(AIs[i].NomFichier) == cle) return static_cast<std::int32_t>(i);
    return -1;
}
