// Attaching the program's network session to its game, so that the orders
// of the game travel through it.
#include "engine/ModMain.h"

#include "network/ClsComReseau.h"

void ModMain::Definir_Session(ClsComReseau* Session) {
    session_ = Session;
    Reseau = Session;
}
