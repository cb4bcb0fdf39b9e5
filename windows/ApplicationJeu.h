// The game's application object: Qt's own, with the look every window of
// the game is drawn in.
#pragma once

#include <QApplication>

class ApplicationJeu : public QApplication {
public:
    ApplicationJeu(int& argc, char** argv);

private:
    ApplicationJeu(int& argc, char** argv, bool StyleDemande, bool BouclePosee);
};
