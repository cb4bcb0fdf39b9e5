// The setup window's settings file as the program carries it.
#include "windows/IniPartieLivre.h"

#include "rules/ReglagesLivres.h"

std::string_view IniPartieLivre() { return *Texte_Livre("Ini_Partie.ini"); }
