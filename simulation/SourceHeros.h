// Where the game setup finds its heroes: the character files. The files'
// format lives with the other file formats, above the simulation; the
// setup only asks for what it needs of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/ChoixPartie.h"

class ClsJeuCommentaires;
class ClsJeuPerso;

class SourceHeros {
public:
    virtual ~SourceHeros() = default;
    // The team saved in hero Nom's file. Throws ErreurPerso.
    virtual std::int32_t Lire_Equipe(const std::string& Nom) const = 0;
    // Loads hero Nom's file into Perso and applies its talents. Throws
    // ErreurPerso; Perso may then be half loaded.
    virtual void Charger_Heros(const std::string& Nom, ClsJeuPerso& Perso, ClsJeuCommentaires& Commentaires) const = 0;
    // A machine that joined a network game: the host's hero files become
    // the ones read from now on, in a folder of their own. What cannot be
    // taken is told in Messages.
    virtual void Recevoir_Heros_Hote(const std::vector<ChoixPartie::FichierHeros>& Fichiers,
                                     std::vector<std::string>& Messages) = 0;
};
