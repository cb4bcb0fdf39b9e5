// One program at a time in a game folder: two programs on one folder would
// write the same settings, heroes and saves over each other. The lock is
// the system's lock on the folder itself, held while the program runs and
// dropped by the system when it ends, however it ends: a killed program
// leaves nothing stuck, and the folder gets no file for it.
#pragma once

#include <filesystem>
#include <optional>

class VerrouDossier {
public:
    // Takes the lock of `racine`; nothing when another program holds it.
    // A folder that cannot be opened, or a file system without locks,
    // gives a lock that holds nothing: the start-up reports such a folder
    // on its own.
    static std::optional<VerrouDossier> Prendre(const std::filesystem::path& racine);

    VerrouDossier(VerrouDossier&& autre) noexcept : fd_(autre.fd_) { autre.fd_ = -1; }
    VerrouDossier& operator=(VerrouDossier&& autre) noexcept;
    VerrouDossier(const VerrouDossier&) = delete;
    VerrouDossier& operator=(const VerrouDossier&) = delete;
    ~VerrouDossier();

private:
    explicit VerrouDossier(int fd) : fd_(fd) {}
    int fd_ = -1;
};
