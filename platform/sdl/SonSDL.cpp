// Loading the sound module at the first need, opening the audio device,
// and loading, playing and stopping sounds and music through it.
#include "platform/sdl/SonSDL.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "platform/sdl/PiloteSon.h"

namespace fs = std::filesystem;

namespace {

// The module beside the executable; else the one the build made (a test
// or benchmark program run from elsewhere).
void* Charger_Module(std::string& erreur) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> chemins;
    if (!ec) chemins.push_back(exe.parent_path() / NomModuleSon);
#ifdef MORVAINE_MODULE_SON
    chemins.emplace_back(MORVAINE_MODULE_SON);
#endif
    for (const fs::path& chemin : chemins) {
        if (!fs::exists(chemin, ec)) continue;
        // Never closed: SDL keeps its own threads and handlers while the
        // program lives, and opening it again costs nothing.
        if (void* module = ::dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        const char* e = ::dlerror();
        erreur = e ? e : chemin.string();
        return nullptr;
    }
    erreur = std::string("module de son introuvable : ") + NomModuleSon;
    return nullptr;
}

}  // namespace

SonSDL::SonSDL() = default;
SonSDL::~SonSDL() = default;

PiloteSon* SonSDL::Pilote() {
    if (demande_) return pilote_ && pilote_->Disponible() ? pilote_.get() : nullptr;
    demande_ = true;
    if (void* module = Charger_Module(erreur_)) {
        if (auto creer = reinterpret_cast<PiloteSon* (*)()>(::dlsym(module, NomCreerPiloteSon))) {
            pilote_.reset(creer());
            if (!pilote_->Disponible()) erreur_ = pilote_->Erreur();
        } else {
            erreur_ = std::string("module de son sans ") + NomCreerPiloteSon;
        }
    }
    if (pilote_ && pilote_->Disponible()) return pilote_.get();
    std::cerr << MessageSansSon << "\n";
    return nullptr;
}

bool SonSDL::Disponible() { return Pilote() != nullptr; }

const std::string& SonSDL::Erreur() {
    Pilote();
    return erreur_;
}

void SonSDL::Vider(std::int32_t nombre) {
    // Nothing was loaded before the device opened: emptying needs no device.
    if (nombre <= 0 && !demande_) return;
    if (PiloteSon* p = Pilote()) p->Vider(nombre);
}

bool SonSDL::Charger(std::int32_t i, const std::filesystem::path& fichier) {
    PiloteSon* p = Pilote();
    return p && p->Charger(i, fichier);
}

void SonSDL::Jouer(std::int32_t i) {
    if (demande_ && pilote_ && pilote_->Disponible()) pilote_->Jouer(i);
}

bool SonSDL::Ouvrir(const std::filesystem::path& fichier) {
    PiloteSon* p = Pilote();
    return p && p->Ouvrir(fichier);
}

void SonSDL::Jouer() {
    if (pilote_ && pilote_->Disponible()) pilote_->Jouer();
}

void SonSDL::Arreter() {
    if (pilote_ && pilote_->Disponible()) pilote_->Arreter();
}

void SonSDL::Fermer() {
    if (pilote_ && pilote_->Disponible()) pilote_->Fermer();
}
