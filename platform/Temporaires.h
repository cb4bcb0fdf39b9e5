// What a write of the game leaves when it never reaches its rename (the
// program killed, the machine gone down): a hidden temporary file beside the
// file it was writing, removed at the next start.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The name, in the game folder, of the file the check of the folder's room
// writes and removes at once.
inline constexpr const char* NomEssaiEcriture = "essai-ecriture";

// Removes, below `racine`, the temporary files of writes that never reached
// their rename: "." + NAME + ".tmp" + PID whose process is gone, where PID is
// a number as the system writes it and NAME a file the game writes: its
// extension is one of `Extensions` (letter case ignored), or it lies in one
// of `DossiersLibres` (folders whose files the player names, any name), or
// it is the check of the folder's room. A player's file of any other name
// stays, hidden or not. Links to folders are not followed. Returns how many
// it removed.
std::size_t Retirer_Temporaires(const std::filesystem::path& racine, const std::vector<std::string>& Extensions,
                                const std::vector<std::filesystem::path>& DossiersLibres = {});
