// The yardstick of the start-up benchmark: the least a Qt program does to
// show a main window (1024 x 768, offscreen), then it ends. The game's
// start to its setup window is measured against this one, in the same run.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.resize(1024, 768);
    fenetre.show();
    QCoreApplication::processEvents();
    return fenetre.isVisible() ? 0 : 1;
}
