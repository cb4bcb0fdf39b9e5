// The game's own viewer behind the platform's interface, and the launcher
// the windows are given: the desktop's programs first, this viewer where
// the desktop has none (or its opener gives up).
#pragma once

#include <memory>

#include "platform/ModVisionneurs.h"
#include "windows/FrmVisionneur.h"
#include "windows/LanceurQt.h"

class VisionneurJeu : public VisionneurInterne {
public:
    // Bureau takes the outside addresses the pages link to.
    explicit VisionneurJeu(LanceurExterne* Bureau) : bureau_(Bureau) {}
    // Shows the file in the one viewer window, made at its first use.
    bool Afficher(GenreVue Genre, const std::string& Chemin) override;
    // The window, once something was shown in it.
    FrmVisionneur* Fenetre() const { return fenetre_.get(); }

private:
    LanceurExterne* bureau_;
    std::unique_ptr<FrmVisionneur> fenetre_;
};

class LanceurJeu {
public:
    // Bureau stands for the desktop's programs (tests give a fake); the
    // desktop's own when none.
    explicit LanceurJeu(LanceurExterne* Bureau = nullptr);
    LanceurExterne& Lanceur() { return secouru_; }
    VisionneurJeu& Visionneur() { return visionneur_; }

private:
    std::unique_ptr<LanceurQt> bureauQt_;
    VisionneurJeu visionneur_;
    LanceurSecouru secouru_;
};
