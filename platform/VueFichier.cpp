// Mapping a whole file into memory for one read, with the system's reason
// when it cannot be read.
#include "platform/VueFichier.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

VueFichier::VueFichier(const std::filesystem::path& Chemin) {
    const int fd = ::open(Chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return;
    }
    // One byte more than the size said: a file that grew while read is seen
    // to have more, and is refused rather than cut.
    capacite_ = static_cast<std::size_t>(etat.st_size) + 1;
    void* p = ::mmap(nullptr, capacite_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (p == MAP_FAILED) {
        ::close(fd);
        return;
    }
    bloc_ = static_cast<char*>(p);
    bool erreur = false;
    while (lus_ < capacite_) {
        const ssize_t n = ::read(fd, bloc_ + lus_, capacite_ - lus_);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            erreur = true;
            break;
        }
        lus_ += static_cast<std::size_t>(n);
    }
    ::close(fd);
    ouverte_ = !erreur && lus_ < capacite_;
}

VueFichier::~VueFichier() {
    if (bloc_ != nullptr) ::munmap(bloc_, capacite_);
}

std::string_view VueFichier::Texte() const {
    if (!ouverte_) return {};
    std::string_view t(bloc_, lus_);
    if (t.starts_with("\xEF\xBB\xBF")) t.remove_prefix(3);
    return t;
}
