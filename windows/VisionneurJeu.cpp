// Showing a file in the game's own viewer when the desktop has no program
// for it.
#include "windows/VisionneurJeu.h"

#include <QApplication>
#include <QMessageBox>

bool VisionneurJeu::Afficher(GenreVue Genre, const std::string& Chemin) {
    // Its own window, not a child of the main one: it stays open, and
    // where the player put it, from one game to the next.
    if (!fenetre_) fenetre_ = std::make_unique<FrmVisionneur>(bureau_);
    FrmVisionneur& f = *fenetre_;
    if (!f.Afficher(Genre, Chemin)) return false;
    if (f.isMinimized()) f.showNormal();
    QWidget* modale = QApplication::activeModalWidget();
    if (modale == &f) modale = nullptr;
    // A box waiting for an answer (a message of the network session) stays
    // above it and keeps the keyboard.
    if (qobject_cast<QMessageBox*>(modale)) {
        f.setAttribute(Qt::WA_ShowWithoutActivating, true);
        f.show();
        f.setAttribute(Qt::WA_ShowWithoutActivating, false);
        modale->raise();
        modale->activateWindow();
        return true;
    }
    // Asked from a modal window (the options): that window blocks every
    // other one, so the viewer is modal in its turn while it is shown,
    // in front and usable; closing it gives the modal window back. Asked
    // from anywhere else it blocks nothing.
    const Qt::WindowModality voulue = modale ? Qt::ApplicationModal : Qt::NonModal;
    if (f.windowModality() != voulue) {
        // Qt takes a new modality only from a hidden window.
        f.hide();
        f.setWindowModality(voulue);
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
