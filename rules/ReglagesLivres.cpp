// Mending a damaged settings file from the copy the program carries.
#include "rules/ReglagesLivres.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/CopieAbimee.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/LectureReglages.h"

// The keys of a shipped file in its order: section headers and key=value
// lines, comments and blank lines passed over.
std::vector<CleLivree> Cles_Livrees(std::string_view Texte) {
    std::vector<CleLivree> cles;
    std::string section;
    while (!Texte.empty()) {
        const std::size_t fin = std::min(Texte.find('\n'), Texte.size());
        const std::string_view ligne = Rogner(Texte.substr(0, fin));
        Texte.remove_prefix(std::min(fin + 1, Texte.size()));
        if (ligne.empty() || ligne.front() == ';') continue;
        if (ligne.front() == '[' && ligne.back() == ']') section = Rogner(ligne.substr(1, ligne.size() - 2));
        else if (const std::size_t egal = ligne.find('='); egal != std::string_view::npos)
            cles.push_back(
                {section, std::string(Rogner(ligne.substr(0, egal))), std::string(Rogner(ligne.substr(egal + 1)))});
    }
    return cles;
}

namespace {

// Whether the file gives the key a value: present, not blank where the
// shipped value is not, and where the shipped value is a number, one that
// begins with a number (a key cut just after its "=" gives none, whatever
// its reader would make of it).
bool Presente(DossierJeu& Dossier, const std::string& Fichier, const CleLivree& c) {
    const std::vector<std::string> cles = Dossier.Cles(Fichier, c.Section);
    if (std::find(cles.begin(), cles.end(), EnMinuscules(c.Cle)) == cles.end()) return false;
    if (Rogner(c.Valeur).empty()) return true;
    const std::string valeur = Dossier.LireCle(Fichier, c.Section, c.Cle);
    return !Rogner(valeur).empty() && (!TexteCommenceParUnNombre(c.Valeur) || TexteCommenceParUnNombre(valeur));
}

// Whether Lire takes the file as it stands: only a refusal of this file
// counts, any other error is not the file's to mend.
bool Accepte(const std::string& Nom, const std::function<void()>& Lire) {
    try {
        Lire();
        return true;
    } catch (const ErreurFichier& e) {
        if (e.Fichier() != Nom) throw;
        return false;
    }
}

// One line per section of the keys lost, every key named.
std::string Lignes_Perdues(const std::vector<CleLivree>& Perdues) {
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < Perdues.size();) {
        std::vector<std::string> noms;
        const std::string& section = Perdues[i].Section;
        for (; i < Perdues.size() && Perdues[i].Section == section; ++i) noms.push_back(Perdues[i].Cle);
        lignes.push_back("[" + section + "] " + ListeCles(noms) + ".");
    }
    return Lignes_Boite(lignes);
}

// Puts back each of the player's values that Lire takes, from the copy
// kept aside, into the shipped file: the keys still lost.
std::vector<CleLivree> Remettre(DossierJeu& Dossier, const std::string& Nom, const std::string& Copie,
                                const std::vector<CleLivree>& Livrees, const std::function<void()>& Lire) {
    std::vector<CleLivree> perdues;
    // Each value tried is seen by Lire at once; the disk gets the file once.
    DossierJeu::LotEcriture lot(Dossier);
    for (const CleLivree& c : Livrees) {
        if (Copie.empty() || !Presente(Dossier, Copie, c)) {
            perdues.push_back(c);
            continue;
        }
        const std::string livree = Dossier.LireCle(Nom, c.Section, c.Cle);
        const std::string joueur = Dossier.LireCle(Copie, c.Section, c.Cle);
        if (joueur == livree) continue;
        Dossier.EcrireCle(Nom, c.Section, c.Cle, joueur);
        if (Accepte(Nom, Lire)) continue;
        Dossier.EcrireCle(Nom, c.Section, c.Cle, livree);
        perdues.push_back(c);
    }
    // What the game keeps is what the last reading read.
    Lire();
    lot.Ecrire();
    return perdues;
}

}  // namespace

std::string Lire_Ou_Retablir(DossierJeu& Dossier, const std::string& Nom, const std::function<void()>& Lire) {
    return Retablir(Dossier, Nom, Lire).Texte;
}

Retablissement Retablir(DossierJeu& Dossier, const std::string& Nom, const std::function<void()>& Lire) {
    const std::optional<std::string_view> livre = Texte_Livre(Nom);
    if (!livre) {
        Lire();
        return {};
    }
    const std::vector<CleLivree> livrees = Cles_Livrees(*livre);
    const std::optional<IntrusEcarte> lien = Ecarter_Intrus(Dossier, Nom);
    std::error_code ec;
    const bool present = !lien && std::filesystem::exists(Dossier.Chemin(Nom), ec);
    std::optional<ErreurFichier> refus;
    if (present) {
        const bool complet =
            std::all_of(livrees.begin(), livrees.end(), [&](const CleLivree& c) { return Presente(Dossier, Nom, c); });
        try {
            Lire();
            if (complet) return {};
        } catch (const ErreurFichier& e) {
            if (e.Fichier() != Nom) throw;
            refus = e;
        }
    }
    // The player's values stay in a copy before the shipped file is put in
    // the damaged one's place.
    std::string copie, cause;
    if (present) {
        const auto garde = Garder_Abime(Dossier, Nom, false, cause);
        if (!garde) {
            if (refus) throw *refus;
            return {};
        }
        copie = garde->filename().string();
    }
    if (!Dossier.Remplacer_Fichier(Nom, *livre)) {
        if (refus) throw *refus;
        throw ErreurFichier(Nom,
                            "Le fichier livré n'a pas pu être remis à sa place : " + Dossier.Cause_Ecriture() + ".");
    }
    const std::vector<CleLivree> perdues = Remettre(Dossier, Nom, copie, livrees, Lire);
    std::string texte, fin;
    if (lien) {
        texte = EnTete_Perte(Nom, lien) + Lignes_Perdues(perdues);
        fin = "\n" + lien->Garde;
    } else if (!present) {
        texte = "Le fichier « " + Nom + " » est introuvable dans le dossier du jeu : le jeu prend les réglages livrés.";
    } else {
        texte = EnTete_Perte(Nom, lien) + Lignes_Perdues(perdues);
        fin = "\nLe fichier abîmé est gardé sous « " + copie + " ».";
    }
    const std::size_t debutFin = texte.size();
    return {texte + fin + "\nLe fichier est réécrit avec les valeurs en usage.", perdues, debutFin};
}
