// The sound module: the sound card through SDL_mixer, one Mix_Chunk per
// effect on its own channel and one Mix_Music track at a time. Built as a
// module of its own (morvaine_son_sdl.so) that SonSDL loads at the first
// sound: the program itself does not link SDL.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/sdl/PiloteSon.h"

namespace {

// The sound libraries under SDL (ALSA, PulseAudio) write their own lines
// to the error output when they find no device; the program says it once
// in its own words instead, so the error output is silenced while the
// device is being opened.
class SilenceErreurs {
public:
    SilenceErreurs() {
        std::fflush(stderr);
        garde_ = ::dup(STDERR_FILENO);
        const int nul = ::open("/dev/null", O_WRONLY);
        if (garde_ >= 0 && nul >= 0) ::dup2(nul, STDERR_FILENO);
        if (nul >= 0) ::close(nul);
    }
    ~SilenceErreurs() {
        std::fflush(stderr);
        if (garde_ < 0) return;
        ::dup2(garde_, STDERR_FILENO);
        ::close(garde_);
    }
    SilenceErreurs(const SilenceErreurs&) = delete;
    SilenceErreurs& operator=(const SilenceErreurs&) = delete;

private:
    int garde_ = -1;
};

class PiloteSonSDL : public PiloteSon {
public:
    PiloteSonSDL();
    ~PiloteSonSDL() override;
    PiloteSonSDL(const PiloteSonSDL&) = delete;
    PiloteSonSDL& operator=(const PiloteSonSDL&) = delete;

    bool Disponible() const override { return ouvert_; }
    const std::string& Erreur() const override { return erreur_; }

    void Vider(std::int32_t nombre) override;
    bool Charger(std::int32_t i, const std::filesystem::path& fichier) override;
    void Jouer(std::int32_t i) override;

    bool Ouvrir(const std::filesystem::path& fichier) override;
    void Jouer() override;
    void Arreter() override;
    void Fermer() override;

private:
    bool ouvert_ = false;
    std::string erreur_;
    std::vector<Mix_Chunk*> effets_;
    Mix_Music* musique_ = nullptr;
};

PiloteSonSDL::PiloteSonSDL() {
    const SilenceErreurs silence;
    // SDL would turn SIGINT and SIGTERM into events of its own, which this
    // program never reads: the system could no longer end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        erreur_ = SDL_GetError();
        return;
    }
    // OGG tracks when the library can; WAV needs nothing.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        erreur_ = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The music stays under the effects.
    Mix_VolumeMusic(MIX_MAX_VOLUME * 3 / 4);
    ouvert_ = true;
}

PiloteSonSDL::~PiloteSonSDL() {
    if (!ouvert_) return;
    Fermer();
    Vider(0);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void PiloteSonSDL::Vider(std::int32_t nombre) {
    if (!ouvert_) return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : effets_)
        if (c) Mix_FreeChunk(c);
    effets_.assign(static_cast<std::size_t>(nombre > 0 ? nombre : 0), nullptr);
    // One channel per effect: the same effect never plays twice at once,
    // two different ones always can.
    if (nombre > 0) Mix_AllocateChannels(nombre);
}

bool PiloteSonSDL::Charger(std::int32_t i, const std::filesystem::path& fichier) {
    if (!ouvert_ || i < 0 || i >= static_cast<std::int32_t>(effets_.size())) return false;
    auto& place = effets_[static_cast<std::size_t>(i)];
    if (place) {
        Mix_HaltChannel(i);
        Mix_FreeChunk(place);
        place = nullptr;
    }
    place = Mix_LoadWAV(fichier.string().c_str());
    return place != nullptr;
}

void PiloteSonSDL::Jouer(std::int32_t i) {
    if (!ouvert_ || i < 0 || i >= static_cast<std::int32_t>(effets_.size())) return;
    Mix_Chunk* c = effets_[static_cast<std::size_t>(i)];
    if (c && !Mix_Playing(i)) Mix_PlayChannel(i, c, 0);
}

bool PiloteSonSDL::Ouvrir(const std::filesystem::path& fichier) {
    if (!ouvert_) return false;
    Fermer();
    musique_ = Mix_LoadMUS(fichier.string().c_str());
    return musique_ != nullptr;
}

void PiloteSonSDL::Jouer() {
    // Once through: then silence until the music asks for the next track.
    if (ouvert_ && musique_) Mix_PlayMusic(musique_, 1);
}

void PiloteSonSDL::Arreter() {
    if (ouvert_) Mix_HaltMusic();
}

void PiloteSonSDL::Fermer() {
    if (!ouvert_ || !musique_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(musique_);
    musique_ = nullptr;
}

}  // namespace

PiloteSon* morvaine_creer_pilote_son() { return new PiloteSonSDL(); }
