// Settings files whose damage costs their own keys and no more, with no
// table of shipped values in the code: the program carries each file as
// the game folder ships it, and a damaged or linked copy is mended from it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DossierJeu;

// The shipped text of a settings file ("Ini_Messages.ini"), nothing for a
// file the program does not carry.
std::optional<std::string_view> Texte_Livre(std::string_view Nom);

// A key of a shipped file, in the file's order.
struct CleLivree {
    std::string Section, Cle, Valeur;
};
std::vector<CleLivree> Cles_Livrees(std::string_view Texte);

// Reads the settings file Nom with Lire, which throws ErreurFichier naming
// Nom for a value it refuses and may be run again. When the file is a link
// out of the folder, a folder or anything that is no file (moved aside
// whole, never followed nor opened: Ecarter_Intrus), lacks a key of the shipped file, or is
// refused, the damaged copy is kept aside, the shipped file takes its place
// and each of the player's values that Lire takes is put back, one at a
// time: the keys lost are those missing or refused. What can be neither
// kept aside nor replaced (a read-only folder, a full disk) stays as it is,
// and the mended settings are held in memory (DossierJeu::Tenir). Returns
// what the player is told (the file, the keys lost, where the damaged copy
// is, or why the game runs them from memory), "" when the file was read
// whole.
std::string Lire_Ou_Retablir(DossierJeu& Dossier, const std::string& Nom, const std::function<void()>& Lire);
// The same, with the keys lost (those that took their shipped value) for a
// caller that says more of them.
struct Retablissement {
    std::string Texte;
    std::vector<CleLivree> Perdues;
    // Where the Texte's closing lines begin (where the damaged copy went,
    // that the file was written again): a caller's own lines go before.
    std::size_t Fin = 0;
};
Retablissement Retablir(DossierJeu& Dossier, const std::string& Nom, const std::function<void()>& Lire);
