#include "engine/ModMain.h"

#include "network/ClsComReseau.h"

void ModMain::Definir_Session(ClsComReseau* Session) {
    session_ = Session;
    Reseau = Session;
}
