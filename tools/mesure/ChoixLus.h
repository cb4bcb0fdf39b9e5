// The setup choices a measurement program reads from the game folder's
// Ini_Partie.ini, each kept as it is read so that the program prints them
// at the start of its output: two copies of a game folder whose settings
// differ give different worlds from one seed, and the figures must say
// which choices made them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/DossierJeu.h"

class ChoixLus {
public:
    // The value of Cle in Section of Ini_Partie.ini ("" when it is not
    // there), noted once.
    static std::string Lire(DossierJeu& Dossier, const std::string& Section, const std::string& Cle) {
        std::string v = Dossier.LireCle("Ini_Partie.ini", Section, Cle);
        ChoixLus& c = Tous();
        const std::lock_guard<std::mutex> verrou(c.verrou_);
        const std::string nom = "[" + Section + "] " + Cle;
        bool vu = false;
        for (const auto& [n, valeur] : c.lus_) vu = vu || n == nom;
        if (!vu) c.lus_.emplace_back(nom, v);
        return v;
    }

    // Every choice read so far, one a line in the order read; the keys the
    // file does not hold (the program's default stands) on one line.
    static void Imprimer(const std::filesystem::path& Dossier) {
        ChoixLus& c = Tous();
        const std::lock_guard<std::mutex> verrou(c.verrou_);
        std::printf("Choix lus dans %s :\n", (Dossier / "Ini_Partie.ini").string().c_str());
        std::string absents;
        for (const auto& [nom, valeur] : c.lus_) {
            if (!valeur.empty()) std::printf("  %s = %s\n", nom.c_str(), valeur.c_str());
            else absents += (absents.empty() ? "" : ", ") + nom;
        }
        if (!absents.empty()) std::printf("  absents (valeur par défaut) : %s\n", absents.c_str());
    }

private:
    static ChoixLus& Tous() {
        static ChoixLus c;
        return c;
    }
    std::mutex verrou_;
    std::vector<std::pair<std::string, std::string>> lus_;
};
