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

// One line per section of the keys lost, every key named; "toutes" when
// the file gave none of them, after why when it could not be read at all.
std::string Lignes_Perdues(const std::vector<CleLivree>& Perdues, std::size_t Livrees, std::vector<std::string> Refus) {
    if (!Perdues.empty() && Perdues.size() == Livrees) {
        Refus.emplace_back("toutes.");
        return Lignes_Boite(Refus);
    }
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < Perdues.size();) {
        std::vector<std::string> noms;
        const std::string& section = Perdues[i].Section;
        for (; i < Perdues.size() && Perdues[i].Section == section; ++i) noms.push_back(Perdues[i].Cle);
        lignes.push_back("[" + section + "] " + ListeCles(noms) + ".");
    }
    return Lignes_Boite(lignes);
}

// The player's value of each shipped key the file gives one, read before
// anything takes its place; none from a file the game may not read (too
// large), Refus then saying why.
using ValeursJoueur = std::vector<std::optional<std::string>>;
ValeursJoueur Valeurs_Joueur(DossierJeu& Dossier, const std::string& Nom, const std::vector<CleLivree>& Livrees,
                             std::vector<std::string>& Refus) {
    ValeursJoueur valeurs(Livrees.size());
    try {
        for (std::size_t i = 0; i < Livrees.size(); ++i)
            if (Presente(Dossier, Nom, Livrees[i]))
                valeurs[i] = Dossier.LireCle(Nom, Livrees[i].Section, Livrees[i].Cle);
    } catch (const ErreurFichier& e) {
        if (e.Fichier() != Nom) throw;
        Refus = e.Details();
        return ValeursJoueur(Livrees.size());
    }
    return valeurs;
}

// Puts back into the shipped text each of the player's values that Lire
// takes: the keys still lost.
std::vector<CleLivree> Remettre(DossierJeu& Dossier, const std::string& Nom, const ValeursJoueur& Joueur,
                                const std::vector<CleLivree>& Livrees, const std::function<void()>& Lire) {
    std::vector<CleLivree> perdues;
    // Each value tried is seen by Lire at once; the disk gets the file once.
    DossierJeu::LotEcriture lot(Dossier);
    for (std::size_t i = 0; i < Livrees.size(); ++i) {
        const CleLivree& c = Livrees[i];
        if (!Joueur[i]) {
            perdues.push_back(c);
            continue;
        }
        const std::string livree = Dossier.LireCle(Nom, c.Section, c.Cle);
        if (*Joueur[i] == livree) continue;
        Dossier.EcrireCle(Nom, c.Section, c.Cle, *Joueur[i]);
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
    const bool present = !lien && Dossier.Lisible(Nom);
    ValeursJoueur joueur(livrees.size());
    std::vector<std::string> illisible;
    if (present) {
        try {
            const bool complet = std::all_of(livrees.begin(), livrees.end(),
                                             [&](const CleLivree& c) { return Presente(Dossier, Nom, c); });
            Lire();
            if (complet) return {};
        } catch (const ErreurFichier& e) {
            if (e.Fichier() != Nom) throw;
        }
        joueur = Valeurs_Joueur(Dossier, Nom, livrees, illisible);
    }
    // The player's values stay in a copy before the shipped file is put in
    // the damaged one's place. What can be neither kept aside nor replaced
    // (a read-only folder, a full disk, a folder that could not be moved)
    // stays as it is, and the game runs the mended settings from memory.
    std::string copie, memoire;
    auto tenir = [&](const std::string& pourquoi, const std::string& cause) {
        Dossier.Tenir(Nom, std::string(*livre), cause);
        memoire = "\n" + pourquoi + " : " + cause + ". Le jeu prend les réglages réparés sans les écrire.";
    };
    if (present && !Dossier.Tenu(Nom)) {
        std::string cause;
        if (const auto garde = Garder_Abime(Dossier, Nom, false, cause)) copie = garde->filename().string();
        else tenir("Le fichier abîmé n'a pas pu être mis de côté, il reste tel quel", cause);
    }
    if (memoire.empty() && !Dossier.Remplacer_Fichier(Nom, *livre))
        tenir("Le fichier livré n'a pas pu être écrit à sa place", Dossier.Cause_Ecriture());
    const std::vector<CleLivree> perdues = Remettre(Dossier, Nom, joueur, livrees, Lire);
    std::string texte, fin;
    if (lien) {
        texte = EnTete_Perte(Nom, lien) + Lignes_Perdues(perdues, livrees.size(), {});
        fin = "\n" + lien->Garde;
    } else if (!present) {
        texte = "Le fichier « " + Nom + " » est introuvable dans le dossier du jeu : le jeu prend les réglages livrés.";
    } else {
        texte = EnTete_Perte(Nom, lien) + Lignes_Perdues(perdues, livrees.size(), illisible);
        if (!copie.empty()) fin = "\nLe fichier abîmé est gardé sous « " + copie + " ».";
    }
    const std::size_t debutFin = texte.size();
    if (!memoire.empty()) return {texte + fin + memoire, perdues, debutFin};
    return {texte + fin + "\nLe fichier est réécrit avec les valeurs en usage.", perdues, debutFin};
}
