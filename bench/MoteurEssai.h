// The engine on the game folder the build assembled, with its generated
// sheets, a clock moved by hand and no devices: what the benchmarks of
// frames and ticks start their games in.
#pragma once

#include <filesystem>

#include "engine/ClsJeu.h"
#include "engine/ClsMoteur.h"
#include "engine/Horloge.h"
#include "engine/ModMain.h"
#include "platform/Graphique.h"
#include "platform/qt/ImagesQt.h"

struct MoteurEssai {
    DossierJeu dossier{std::filesystem::path(MORVAINE_GAME_DIR)};
    ModMain Main{dossier};
    ClsJeu Jeu{dossier};
    HorlogeManuelle horloge;
    PeripheriquesScriptes peripheriques;
    DecodeurImageQt decodeur;
    Graphique dd{dossier, decodeur};
    ClsMoteur M{Main, Jeu, horloge, peripheriques};

    MoteurEssai() { Main.Charger_Parametres(); }
};
