// The program's game: the game being played with its files, and the
// network session when the program has one. The window layer owns one; the
// engine window, the setup window and the tests work on it.
#pragma once

#include "saves/PartieFichiers.h"

class ClsComReseau;

class ModMain : public PartieFichiers {
public:
    using PartieFichiers::PartieFichiers;

    // With a session open, orders travel through it and act when every
    // machine replays them, and the engine window plays the game turn by
    // turn.
    void Definir_Session(ClsComReseau* Session);
    ClsComReseau* Session() const { return session_; }

private:
    ClsComReseau* session_ = nullptr;
};
