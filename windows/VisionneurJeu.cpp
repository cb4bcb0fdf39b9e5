#include "windows/VisionneurJeu.h"

#include <QApplication>

bool VisionneurJeu::Afficher(GenreVue Genre, const std::string& Chemin) {
    // Its own window, not a child of the main one: it stays open, and
    // where the player put it, from one game to the next.
    if (!fenetre_) fenetre_ = std::make_unique<FrmVisionneur>(bureau_);
    FrmVisionneur& f = *fenetre_;
    if (!f.Afficher(Genre, Chemin)) return false;
    if (f.isMinimized()) f.showNormal();
    // A box waiting for an answer (a message of the network session) stays
    // above it and keeps the keyboard.
    if (QWidget* boite = QApplication::activeModalWidget()) {
        f.setAttribute(Qt::WA_ShowWithoutActivating, true);
        f.show();
        f.setAttribute(Qt::WA_ShowWithoutActivating, false);
        boite->raise();
        boite->activateWindow();
        return true;
    }
    f.show();
    f.raise();
    f.activateWindow();
    return true;
}

LanceurJeu::LanceurJeu(LanceurExterne* Bureau)
    : bureauQt_(Bureau ? nullptr : std::make_unique<LanceurQt>(&visionneur_)),
      visionneur_(Bureau ? Bureau : bureauQt_.get()),
      secouru_(Bureau ? *Bureau : *bureauQt_, visionneur_) {}
