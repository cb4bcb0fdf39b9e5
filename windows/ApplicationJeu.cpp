#include "windows/ApplicationJeu.h"

#include <QFont>

#include <string_view>

namespace {

// A look the player asked Qt for (its variable or its command-line option)
// is kept. Read before Qt takes its options off the command line.
bool Style_Demande(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-style" || a == "--style" || a.starts_with("-style=") || a.starts_with("--style=")) return true;
    }
    return false;
}

}  // namespace

ApplicationJeu::ApplicationJeu(int& argc, char** argv) : ApplicationJeu(argc, argv, Style_Demande(argc, argv)) {}

ApplicationJeu::ApplicationJeu(int& argc, char** argv, bool StyleDemande) : QApplication(argc, argv) {
    // The classic flat controls: the setup window's pages fit an 800 x 600
    // screen without scroll bars, and its frames, bars and buttons are
    // drawn with plain lines rather than gradients and stretched pictures,
    // which were most of the setup window's first paint.
    if (!StyleDemande) setStyle(QStringLiteral("windows"));
    // Every text of the windows is French, in Latin letters: shaping would
    // only add ligatures and fine kerning there, and measuring and drawing the labels
    // without it is several times faster. Scripts that need shaping still
    // get it.
    QFont police = font();
    police.setStyleStrategy(QFont::PreferNoShaping);
    setFont(police);
}
