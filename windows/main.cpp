// The program: finds its game folder, runs the start-up (every object of
// the program's life loaded step by step, then the setup window shown in
// the main window) and lives on the windows' events until the player quits.
#include <cstdlib>
#include <string>

#include "engine/ModMain.h"
#include "platform/DialoguesConsole.h"
#include "windows/ApplicationJeu.h"
#include "windows/Demarrage.h"
#include "windows/FinParSignal.h"
#include "windows/MDIFrmMain.h"

int main(int argc, char** argv) {
    // Without any display the program still starts, loads and reports.
    const bool sansEcran =
        !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM");
    if (sansEcran) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ApplicationJeu app(argc, argv);
    app.setApplicationName(MDIFrmMain::Titre);
    // The main window's menu quits; closing the setup window alone does not.
    app.setQuitOnLastWindowClosed(false);

    DialoguesConsole console("sans écran");
    Demarrage programme(DossierJeu::Trouver(), sansEcran ? &console : nullptr);
    // The desktop's end (logout, shutdown) is the player's "Quitter". Before
    // the main window exists (the box of a folder in use) there is nothing
    // of the player's to keep: the program ends at once.
    const FinParSignal fin([&programme] {
        if (programme.FenetrePrincipale) programme.FenetrePrincipale->Fin_Demandee();
        else std::_Exit(1);
    });
    if (!programme.Main()) return 1;
    // Asked to end while it loaded: the loop would never hear it.
    if (programme.FenetrePrincipale->Quitte()) return 0;
    if (sansEcran) {
        const ModMain& jeu = *programme.Jeu_Monde;
        std::cout << "Morvaine : dossier du jeu " << programme.Dossier.Racine().string() << ", "
                  << jeu.Monde.NombreTypesMondes << " types de mondes, " << jeu.Parametres.NombreRaces << " races, "
                  << jeu.Parametres.NombreTypesObjets << " objets." << std::endl;
        // The report is all this mode owes: nothing is left to save (every
        // setting is written when it is set), so the program ends here
        // without taking its windows, its world and Qt down piece by piece.
        std::_Exit(0);
    }
    return app.exec();
}
