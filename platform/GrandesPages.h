// Large buffers written or read once from end to end (a world save's text,
// a save file read back): asks the system to back them with huge pages.
// Each fresh 4 KiB page costs a fault, and a save touches thousands.
#pragma once

#include <cstddef>

// Advice only: the parts of [Debut, Debut + Taille) that hold whole huge
// pages are marked; nothing happens where the system does not offer them.
void Conseiller_Grandes_Pages(void* Debut, std::size_t Taille);
