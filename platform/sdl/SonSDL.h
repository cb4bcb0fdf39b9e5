// The sound card, as the program sees it: the sound module
// (morvaine_son_sdl.so, SDL_mixer) loaded and the audio device opened at
// the first need, not before: a start that plays nothing yet (the setup
// window, the program without a display) neither loads the sound libraries
// nor waits for a device. When no audio device can be opened (no card,
// SDL_AUDIODRIVER=dummy refused, a busy device, the module missing) every
// call is silent: the game goes on without sound, never stops for it.
#pragma once

#include <memory>
#include <string>

#include "platform/SortieSon.h"

class PiloteSon;

class SonSDL : public SortieSon, public SortieMusique {
public:
    // Opens nothing yet.
    SonSDL();
    ~SonSDL() override;
    SonSDL(const SonSDL&) = delete;
    SonSDL& operator=(const SonSDL&) = delete;

    // Whether the device opened (it is opened now when it was not yet
    // asked for); when not, Erreur() says why (the audio library's words,
    // for a log; the player is told in French).
    bool Disponible();
    const std::string& Erreur();
    // Whether the device was asked for yet (by a sound, a track or
    // Disponible).
    bool Demande() const { return demande_; }
    // What the player is told once, on the error output, when the game has
    // no sound: the first time the device is asked for and cannot open.
    static constexpr const char* MessageSansSon =
        "Aucun périphérique audio n'a pu être ouvert : le jeu continue sans son.";

    // Loading an effect or opening a track opens the device; what can only
    // stop or empty does not.
    void Vider(std::int32_t nombre) override;
    bool Charger(std::int32_t i, const std::filesystem::path& fichier) override;
    void Jouer(std::int32_t i) override;

    bool Ouvrir(const std::filesystem::path& fichier) override;
    void Jouer() override;
    void Arreter() override;
    void Fermer() override;

private:
    // The driver once the device is open, nullptr when it could not be.
    PiloteSon* Pilote();

    bool demande_ = false;
    std::unique_ptr<PiloteSon> pilote_;
    std::string erreur_;
};
