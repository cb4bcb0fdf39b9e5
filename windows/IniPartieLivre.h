// The setup window's settings file as the game ships it, built into the
// program: what a missing or damaged Ini_Partie.ini is replaced with, so
// that its tables come from the shipped data whatever the folder holds.
#pragma once

#include <string_view>

std::string_view IniPartieLivre();
