// Reading a settings file of the game folder whose loss costs its own
// settings and no more: a link out of the folder in its place is moved
// aside and never followed, each key that cannot be read (missing, no
// number, out of its bounds) is noted and takes the value the caller gives
// it, and one box names the file and the keys lost, with where the damaged
// copy was kept before the game writes the file again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/CopieAbimee.h"
#include "rules/ClsFicINI.h"

class DossierJeu;

class LectureReglages {
public:
    // Fichier without its extension ("Ini_Jeu"), the section its keys
    // stand in. Moves a link in the file's place aside first.
    LectureReglages(DossierJeu& Dossier, std::string Fichier, std::string Section);

    // The key's text; a blank or missing one is noted among the absent
    // keys (Facultative: a text the file may leave empty, noted only when
    // the key is missing).
    std::string Texte(const char* Cle, bool Facultative = false);
    // The number the value begins with, rounded, when it lies within
    // [Min, Max]; nothing (and a line saying why) when the key is missing
    // or wrong.
    std::optional<double> Nombre(const char* Cle, double Min, double Max);
    // A switch: on for any number but 0; nothing when the key is missing
    // or no number at all.
    std::optional<bool> OuiNon(const char* Cle);
    // The keys read next stand in section Nom; the keys the previous one
    // lost are told on a line of their own.
    void Section(std::string Nom);
    // A fault of the caller's own about a key ("« sav » n'est pas une
    // extension").
    void Faute(std::string_view Cle, const std::string& Quoi);

    const std::optional<IntrusEcarte>& Intrus() const { return intrus_; }
    const std::vector<std::string>& Absentes() const { return absentes_; }
    // Whether anything was lost: a key, or the whole file to a link.
    bool Perte() const { return intrus_ || !absentes_.empty() || !fautes_.empty(); }

    // What the player is told, or "" when every key was read. Reglages
    // names the settings for a missing file ("du réseau": "le jeu prend
    // les réglages du réseau par défaut"). A damaged file is kept aside
    // (Garder_Abime) before the game writes it again: call once.
    // EnUsage: every key of the file with the value the game took; when
    // given, the file is written again from them once the damaged one is
    // safe (kept aside, or a link moved aside), so that the next start
    // reads what this one runs and says nothing. An entry with no key is
    // the heading of the section its next entries stand in.
    using Valeurs = std::vector<std::pair<std::string, std::string>>;
    std::string Avertissement(std::string_view Reglages, const Valeurs& EnUsage = {});


private:
    DossierJeu& dossier_;
    std::string nom_, section_, premiere_;
    ClsFicINI ini_;
    std::optional<IntrusEcarte> intrus_;
    std::string refus_;
    std::vector<std::string> absentes_, fautes_;
    // Keys read, those of them missing or blank, those refused (Faute):
    // the file lost them all when none was read.
    std::size_t lues_ = 0, toutesAbsentes_ = 0, fautesCles_ = 0;
    // The keys the section holds, folded to lower case.
    std::vector<std::string> presentes_;
    void Lire_Presentes();
    std::string LigneAbsentes() const;
};

// The opening of the box of a settings file whose keys took their shipped
// values: the link's refusal when a link stood in its place, else that the
// file is invalid; then that the keys listed next take the shipped value.
std::string EnTete_Perte(const std::string& Nom, const std::optional<IntrusEcarte>& Lien);
// Lines of a box, each on a line of its own, every one of them: the
// notice scrolls, and a line left out would hide a setting the file lost.
std::string Lignes_Boite(const std::vector<std::string>& Lignes);

// The one notice that tells what every damaged settings file of a start
// cost: one file's text as it is; for several, one opening that says the
// game mended them and goes on, then each file named once with every line
// of what it lost (the box scrolls where they do not fit the screen).
std::string Boite_Reglages(const std::vector<std::string>& Textes);

// The one line of a player's feed that names the settings files a game's
// start mended (damaged since the program started) and what each lost,
// cut to what the feed holds; the whole texts go to the setup window's
// list. "" when none was.
std::string Ligne_Fil_Reglages(const std::vector<std::string>& Textes);

// Names in a line of a box, every one: the player learns each setting a
// file lost, however many (the notice scrolls).
std::string ListeCles(const std::vector<std::string>& Noms);
