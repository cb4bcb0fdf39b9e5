// The zoom's inner loop eight pixels at a time, with the processor's byte
// shuffle where it has one.
#pragma once

#include <cstdint>

// Whether this processor has the shuffle (x86's SSSE3).
bool ZoomBlocs_Disponibles();

// Writes Blocs times eight pixels of `cible`: block b shows the eight
// source pixels from ligne + Debuts[b] rearranged by the sixteen bytes
// Masques[16 b ...] (byte k of the block takes byte Masques[16 b + k] of
// the source's sixteen). Eight pixels are read from each start, whatever
// the block needs of them. Only where ZoomBlocs_Disponibles().
void ZoomBlocs_Ecrire(const std::uint16_t* ligne, const std::int32_t* Debuts, const std::uint8_t* Masques,
                      std::int32_t Blocs, std::uint16_t* cible);
