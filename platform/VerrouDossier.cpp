// Taking the game folder's lock, or saying that another program holds it.
#include "platform/VerrouDossier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

std::optional<VerrouDossier> VerrouDossier::Prendre(const std::filesystem::path& racine) {
    // Closed on exec: a viewer the game starts must not hold the folder
    // after the game ends.
    const int fd = ::open(racine.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return VerrouDossier(-1);
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) return VerrouDossier(fd);
    const bool pris = errno == EWOULDBLOCK;
    ::close(fd);
    if (pris) return std::nullopt;
    return VerrouDossier(-1);
}

VerrouDossier& VerrouDossier::operator=(VerrouDossier&& autre) noexcept {
    if (this != &autre) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = autre.fd_;
        autre.fd_ = -1;
    }
    return *this;
}

VerrouDossier::~VerrouDossier() {
    if (fd_ >= 0) ::close(fd_);
}
