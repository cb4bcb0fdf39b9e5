// What the sound module (morvaine_son_sdl, the sound card through SDL_mixer)
// hands the program: one object that opened the device, or says why not.
// The module is loaded only when the game first needs sound (SonSDL): its
// libraries (SDL, the mixer and its decoders) then cost nothing to a start
// that plays nothing yet.
#pragma once

#include <string>

#include "platform/SortieSon.h"

class PiloteSon : public SortieSon, public SortieMusique {
public:
    using SortieMusique::Jouer;
    using SortieSon::Jouer;
    // Whether the device opened; when not, Erreur() says why.
    virtual bool Disponible() const = 0;
    virtual const std::string& Erreur() const = 0;
};

// The module's one entry point, looked up by this name: opens the audio
// device and returns the driver that owns it (never null; the caller
// deletes it).
extern "C" __attribute__((visibility("default"))) PiloteSon* morvaine_creer_pilote_son();
inline constexpr const char* NomCreerPiloteSon = "morvaine_creer_pilote_son";
// The module's file, beside the executable.
inline constexpr const char* NomModuleSon = "morvaine_son_sdl.so";
