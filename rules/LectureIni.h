// Reading a settings file key by key, collecting every fault of the file
// before it is refused: strict numbers, 16-bit fields, colours, switches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ErreurFichier.h"
#include "rules/ClsFicINI.h"

namespace LectureIni {

// A number rounded to 16 bits: the number the value begins with ("3 lignes"
// reads 3). A value that begins with no number (missing or empty
// included) or does not fit is a fault, read 0.
std::int16_t Entier16(ClsFicINI& Ini, std::string_view Cle, ErreursFichier& Erreurs);
// A colour 0x00BBGGRR rounded to 32 bits; a fault reads 0.
std::uint32_t Couleur(ClsFicINI& Ini, std::string_view Cle, ErreursFichier& Erreurs);
// A switch: "1"/"0", "True"/"False" (any case), any value that begins with
// a number not 0 is on. An empty or other text is a fault (every switch
// must be present).
bool Booleen(ClsFicINI& Ini, std::string_view Cle, ErreursFichier& Erreurs);
// A number of any size; a value that begins with no number is a fault,
// read 0.
double Reel(ClsFicINI& Ini, std::string_view Cle, ErreursFichier& Erreurs);

}  // namespace LectureIni
