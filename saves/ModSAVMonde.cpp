// World saves as files: their folder and extensions, listing, renaming and
// deleting them, and saving the world under a free dated name.
#include "saves/ModSAVMonde.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/CheminConfine.h"
#include "platform/Chemins.h"
#include "platform/DossierJeu.h"
#include "platform/ElementBorne.h"
#include "platform/ErreurFichier.h"
#include "platform/ImageBMP.h"
#include "platform/Nombres.h"
#include "platform/Surface.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/LectureReglages.h"
#include "saves/FichierMonde.h"
#include "simulation/Partie.h"

namespace fs = std::filesystem;

ModSAVMonde::ModSAVMonde(DossierJeu& Dossier) : dossier_(Dossier) {}

std::string ModSAVMonde::Charger_Parametres_SavMonde() {
    LectureReglages l(dossier_, "Ini_SavMonde", "SavMonde");
    // Each key the file cannot give, or gives a value it cannot hold,
    // keeps the shipped one: that key is lost, never the program.
    const ModSAVMonde livre(dossier_);
    const std::string enQuittant = l.Texte("SavMondeEnQuittant");
    if (!Rogner(enQuittant).empty() && !TexteCommenceParUnNombre(enQuittant))
        l.Faute("SavMondeEnQuittant",
                "« " + std::string(PremiersCaracteres(enQuittant, 40)) + " » n'est pas un nombre.");
    SavMondeEnQuittant = TexteCommenceParUnNombre(enQuittant) && VersBooleen(enQuittant);
    auto lire = [&](const char* cle, std::string ModSAVMonde::*champ, auto defaut) {
        std::string v = l.Texte(cle);
        if (Rogner(v).empty()) {
            v = livre.*champ;
        } else if (const std::optional<std::string> faute = defaut(v)) {
            l.Faute(cle, *faute);
            v = livre.*champ;
        }
        this->*champ = v;
    };
    auto toujours = [](const std::string&) { return std::optional<std::string>(); };
    lire("SavMondeEnQuittantNom", &ModSAVMonde::SavMondeEnQuittantNom, toujours);
    // The saves' folder is listed, written and cleaned: it is named in the
    // game folder, as any name the data turns into a path. A link on the
    // disk that leads it out is no fault of this file: each use refuses the
    // folder then (Refus_Dossier), and the game goes on without saves.
    lire("FichierVierge", &ModSAVMonde::FichierVierge, DefautChemin);
    lire("CheminSavMonde", &ModSAVMonde::CheminSavMonde, DefautChemin);
    // Each extension names one kind of the save's files: a world is told
    // from its summary and preview by it alone, and a scenario by ".snr".
    const std::pair<const char*, std::string ModSAVMonde::*> extensions[] = {
        {"ExtensionFichiersMonde", &ModSAVMonde::ExtensionFichiersMonde},
        {"ExtensionFichiersAperçu", &ModSAVMonde::ExtensionFichiersApercu},
        {"ExtensionFichiersTexte", &ModSAVMonde::ExtensionFichiersTexte}};
    for (std::size_t i = 0; i < std::size(extensions); ++i) {
        lire(extensions[i].first, extensions[i].second, [&](const std::string& ext) -> std::optional<std::string> {
            if (ext.size() < 2 || ext.front() != '.' || ext.find('.', 1) != std::string::npos ||
                !NomFichierSur("x" + ext))
                return "« " + ext + " » n'est pas une extension (un point suivi de lettres).";
            if (EgalSansCasse(ext, ".snr")) return std::string("« .snr » est l'extension des scénarios.");
            for (std::size_t j = 0; j < i; ++j)
                if (EgalSansCasse(ext, this->*extensions[j].second))
                    return "« " + ext + " » est déjà l'extension de " + extensions[j].first + ".";
            return std::nullopt;
        });
    }
    LectureReglages::Valeurs enUsage = {{"SavMondeEnQuittant", SavMondeEnQuittant ? "1" : "0"},
                                        {"SavMondeEnQuittantNom", SavMondeEnQuittantNom},
                                        {"FichierVierge", FichierVierge},
                                        {"CheminSavMonde", CheminSavMonde}};
    for (const auto& [cle, champ] : extensions) enUsage.emplace_back(cle, this->*champ);
    return l.Avertissement("des sauvegardes des mondes", enUsage);
}

void ModSAVMonde::Relire_SavMondeEnQuittant() {
    ClsFicINI ini(dossier_);
    ini.NomFichier = "Ini_SavMonde";
    ini.Section = "SavMonde";
    ini.LienCommeAbsent = true;
    SavMondeEnQuittant = VersBooleen(ini.Parametre("SavMondeEnQuittant"));
}

fs::path ModSAVMonde::Dossier_Mondes(bool EstScenario) const {
    return dossier_.Chemin(EstScenario ? std::string(CheminScenarios) : "\\" + CheminSavMonde);
}

std::optional<fs::path> ModSAVMonde::Dossier_Sur(bool EstScenario) const {
    fs::path dossier = Dossier_Mondes(EstScenario);
    // Checked at each use, not only at the start: a link put there while
    // the game runs is refused as well.
    if (!ResteDansDossier(dossier_, dossier)) return std::nullopt;
    return dossier;
}

std::optional<std::string> ModSAVMonde::Refus_Dossier(bool EstScenario) const {
    if (Dossier_Sur(EstScenario)) return std::nullopt;
    std::string nom = dossier_.Nom_Affiche(Dossier_Mondes(EstScenario));
    while (nom.size() > 1 && nom.back() == '/') nom.pop_back();
    return "Le dossier « " + nom +
           " » mène hors du dossier du jeu par un lien : le jeu n'y lit, n'y crée et n'y supprime aucun fichier.";
}

bool ModSAVMonde::Reste_Du_Jeu(const fs::path& Fichier, bool EstApercu) {
    // Read no further than the mark: a file of the player's, whatever its
    // size, costs a few bytes.
    std::ifstream f(Fichier, std::ios::binary);
    const std::string_view marque = EstApercu ? std::string_view("BM") : std::string_view(DebutResume);
    std::string debut(marque.size(), '\0');
    if (!f.read(debut.data(), static_cast<std::streamsize>(debut.size()))) return false;
    return debut == marque;
}

std::size_t ModSAVMonde::Retirer_Restes() const {
    const auto sur = Dossier_Sur(false);
    if (!sur) return 0;
    const fs::path& dossier = *sur;
    std::vector<fs::path> restes;
    std::error_code ec;
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path& f = it->path();
        const std::string ext = f.extension().string();
        const bool apercu = EgalSansCasse(ext, ExtensionFichiersApercu);
        if (!EgalSansCasse(ext, ExtensionFichiersTexte) && !apercu) continue;
        if (f.filename().string().starts_with(".") || !it->is_regular_file(ec)) continue;
        if (fs::exists(CheminJeu(dossier, f.stem().string() + ExtensionFichiersMonde), ec)) continue;
        // Only what a save of this game wrote: a file the player put there
        // under the same extension is not a leftover of ours.
        if (Reste_Du_Jeu(f, apercu)) restes.push_back(f);
    }
    std::size_t retires = 0;
    for (const fs::path& f : restes) retires += fs::remove(f, ec) ? 1 : 0;
    return retires;
}

std::vector<std::string> ModSAVMonde::Liste_Fichiers(bool EstScenario) const {
    const std::string extension = EstScenario ? std::string(".snr") : ExtensionFichiersMonde;
    const auto dossier = Dossier_Sur(EstScenario);
    if (!dossier) return {};
    std::vector<std::string> fichiers = FichiersDossier(*dossier);
    std::erase_if(fichiers, [&extension](const std::string& nom) {
        return nom.size() <= extension.size() ||
               !EgalSansCasse(std::string_view(nom).substr(nom.size() - extension.size()), extension);
    });
    return fichiers;
}

std::vector<std::string> ModSAVMonde::Extensions() const {
    return {ExtensionFichiersMonde, ".snr", ExtensionFichiersTexte, ExtensionFichiersApercu};
}

std::optional<fs::path> ModSAVMonde::Chemin_Fichier(const std::string& Nom, std::string_view Extension,
                                                    bool EstScenario, std::string& Raison) const {
    const auto dossier = Dossier_Sur(EstScenario);
    if (!dossier) {
        Raison = *Refus_Dossier(EstScenario);
        return std::nullopt;
    }
    fs::path chemin = *dossier / (Nom + std::string(Extension));
    if (auto refus = RefusLien(dossier_, chemin)) {
        Raison = *refus;
        return std::nullopt;
    }
    return chemin;
}

bool ModSAVMonde::Renommer_Monde(const std::string& Nom, const std::string& NouveauNom, bool EstScenario,
                                 std::string& Raison) const {
    if (!NomFichierSur(Nom) || !NomFichierSur(NouveauNom) || NouveauNom.find('.') != std::string::npos) {
        Raison = "Le nom « " + NouveauNom + " » ne peut pas être un nom de monde.";
        return false;
    }
    // Copying a world onto itself and then deleting the "old" files would
    // lose it; so would copying onto another world's files.
    if (EnMinuscules(Nom) == EnMinuscules(NouveauNom)) {
        Raison = "Le monde s'appelle déjà « " + NouveauNom + " ».";
        return false;
    }
    const auto sur = Dossier_Sur(EstScenario);
    if (!sur) {
        Raison = *Refus_Dossier(EstScenario);
        return false;
    }
    const fs::path& dossier = *sur;
    std::error_code ec;
    for (const std::string& ext : Extensions()) {
        // A copy reads through a link: one that leads out is not followed.
        if (auto refus = RefusLien(dossier_, CheminJeu(dossier, Nom + ext))) {
            Raison = *refus;
            return false;
        }
        // A link there counts, even one leading nowhere: a copy onto it
        // would make the file it names, wherever that is.
        if (fs::exists(fs::symlink_status(CheminJeu(dossier, NouveauNom + ext), ec))) {
            Raison = "Un monde nommé « " + NouveauNom + " » existe déjà.";
            return false;
        }
    }
    std::vector<fs::path> copies;
    for (const std::string& ext : Extensions()) {
        const fs::path source = CheminJeu(dossier, Nom + ext);
        if (!fs::is_regular_file(source, ec)) continue;
        const fs::path cible = dossier / (NouveauNom + ext);
        if (!fs::copy_file(source, cible, ec) || ec) {
            // Undo what was copied: the world stays whole under its old name.
            for (const fs::path& p : copies) fs::remove(p, ec);
            Raison = "Le fichier " + cible.string() + " n'a pas pu être écrit.";
            return false;
        }
        copies.push_back(cible);
    }
    return Supprimer_Monde(Nom, EstScenario, Raison);
}

bool ModSAVMonde::Supprimer_Monde(const std::string& Nom, bool EstScenario, std::string& Raison) const {
    if (!NomFichierSur(Nom)) {
        Raison = "Le nom « " + Nom + " » ne peut pas être un nom de monde.";
        return false;
    }
    const auto dossier = Dossier_Sur(EstScenario);
    if (!dossier) {
        Raison = *Refus_Dossier(EstScenario);
        return false;
    }
    std::error_code ec;
    // fs::remove takes a link away, never what it leads to.
    for (const std::string& ext :
         {std::string(".snr"), ExtensionFichiersMonde, ExtensionFichiersTexte, ExtensionFichiersApercu})
        fs::remove(CheminJeu(*dossier, Nom + ext), ec);
    return true;
}

namespace {

std::string Deux(int v) {
    char t[12];  // room for any int
    std::snprintf(t, sizeof t, "%02d", v);
    return t;
}

}  // namespace

std::string ModSAVMonde::Nom_Date(const std::tm& m) {
    return Deux(m.tm_mday) + "_" + Deux(m.tm_mon + 1) + "_" + std::to_string(m.tm_year + 1900) + "__" +
           Deux(m.tm_hour) + "_" + Deux(m.tm_min);
}

std::string ModSAVMonde::Texte_Resume(const Partie& Main, const std::tm& m) {
    const ClsJeuPerso* joueur = Element(Main.Persos, Main.NoPersoJoueur());
    const ClsJeuFief* fief =
        joueur && joueur->Equipe >= 0 && static_cast<std::size_t>(joueur->Equipe) < Main.Fiefs.size()
            ? &Main.Fiefs[static_cast<std::size_t>(joueur->Equipe)]
            : nullptr;
    std::string t;
    auto ligne = [&](const std::string& s) { t += s + "\r\n"; };
    ligne(DebutResume + std::string("Date : ") + Deux(m.tm_mday) + "/" + Deux(m.tm_mon + 1) + "/" +
          std::to_string(m.tm_year + 1900) + "   Heure : " + Deux(m.tm_hour) + ":" + Deux(m.tm_min));
    ligne("");
    ligne("Dimensions de la carte : " + std::to_string(Main.Monde.LargeurCarte) + " * " +
          std::to_string(Main.Monde.HauteurCarte));
    ligne("");
    ligne("Personnage utilisé : " + (joueur ? joueur->Nom : std::string()));
    ligne("Nombres de joueurs max : " + (fief ? std::to_string(fief->NombrePersos) : std::string("0")));
    ligne("");
    ligne("Epoque : " + (fief ? Main.Parametres.Epoque_Nom(fief->Epoque) : std::string()));
    ligne("Nombre de fiefs : " + std::to_string(Main.Fiefs.size()));
    ligne("Nombre de personnages : " + std::to_string(Main.Persos.size()));
    return t;
}

std::string ModSAVMonde::Sauvegarder_Monde(const Partie& Main, std::string Nom, const Surface* Apercu,
                                           std::string* Avertissement) const {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    return Sauvegarder_Monde(Main, std::move(Nom), Apercu, local, Avertissement);
}

std::string ModSAVMonde::Sauvegarder_Monde(const Partie& Main, std::string Nom, const Surface* Apercu,
                                           const std::tm& Maintenant, std::string* Avertissement) const {
    const auto sur = Dossier_Sur(false);
    if (!sur) throw ErreurDossier(dossier_.Nom_Affiche(Dossier_Mondes(false)), *Refus_Dossier(false));
    const fs::path& dossier = *sur;
    std::error_code ec;
    if (Nom.empty()) {
        // A name from the minute: a second save in the same minute takes
        // the next free suffix instead of replacing the first.
        const std::string date = Nom_Date(Maintenant);
        Nom = date;
        for (int n = 2; Nom_Pris(Nom); ++n) Nom = date + "_" + std::to_string(n);
    }
    if (!NomFichierSur(Nom) || Nom.find('.') != std::string::npos)
        throw ErreurFichier(Nom, "Le nom « " + Nom + " » ne peut pas être un nom de monde.");
    // A file of that name that is a link out is not written over: the
    // write would replace the link with a file.
    for (const std::string& ext : {ExtensionFichiersMonde, ExtensionFichiersTexte, ExtensionFichiersApercu})
        RefuserLien(dossier_, dossier / (Nom + ext), Nom + ext);
    fs::create_directories(dossier, ec);
    // The world first: until it is written, the summary and preview of an
    // older save of the same name stay with it, and a save cut short
    // leaves no summary or preview without its world.
    const fs::path monde = dossier / (Nom + ExtensionFichiersMonde);
    Ecrire_Fichier_Monde(Main, monde, {}, dossier_.Nom_Affiche(monde));
    const fs::path resume = dossier / (Nom + ExtensionFichiersTexte);
    std::string cause;
    if (!EcrireFichierAtomique(resume, Texte_Resume(Main, Maintenant), &cause))
        throw ErreurEcriture("le résumé du monde « " + Nom + " »", dossier_.Nom_Affiche(resume), cause);
    // The preview is a convenience: the world is saved without it, and
    // the player is told it is missing.
    if (Apercu && !Apercu->Vide()) {
        const fs::path apercu = dossier / (Nom + ExtensionFichiersApercu);
        if (!EcrireBMP(*Apercu, apercu, &cause) && Avertissement)
            *Avertissement =
                ErreurEcriture::Message("l'aperçu du monde « " + Nom + " »", dossier_.Nom_Affiche(apercu), cause);
    }
    return Nom;
}

bool ModSAVMonde::Nom_Pris(const std::string& Nom) const {
    const fs::path dossier = Dossier_Mondes(false);
    std::error_code ec;
    for (const std::string& ext : {ExtensionFichiersMonde, ExtensionFichiersTexte, ExtensionFichiersApercu})
        if (fs::exists(CheminJeu(dossier, Nom + ext), ec)) return true;
    return false;
}

bool ModSAVMonde::Charger_Monde(Partie& Main, const std::string& NomFichier) const {
    try {
        if (!NomFichierSur(NomFichier))
            throw ErreurFichier(NomFichier, "Ce nom ne désigne pas un monde du dossier des sauvegardes.");
        const auto dossier = Dossier_Sur(false);
        if (!dossier) throw ErreurDossier(NomFichier, *Refus_Dossier(false));
        const fs::path chemin = CheminJeu(*dossier, NomFichier);
        RefuserLien(dossier_, chemin, NomFichier);
        Lire_Fichier_Monde(Main, chemin);
        return true;
    } catch (const ErreurFichier& e) {
        Main.MessagesPartie.push_back(e.what());
        return false;
    }
}

void ModSAVMonde::Brancher(Partie& Main) const {
    Main.Charger_Monde = [this](Partie& m, const std::string& fichier) { return Charger_Monde(m, fichier); };
}
