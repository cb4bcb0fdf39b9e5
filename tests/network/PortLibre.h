// A free UDP port on 127.0.0.1, for the network tests and benchmarks that
// open sessions of their own.
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

// A UDP port free on 127.0.0.1, kept for this process until it ends. It lies
// below the range the kernel hands out to sockets bound to port 0 (a
// relay's, a client's, any program's), so that none of those takes it
// between this choice and the host's listening; and it is locked (a lock
// file per port in the temporary folder, held until the process ends), so
// that no other test or benchmark process, of this suite or of another run
// at the same time, chooses it too. 0 when none is found.
inline std::uint16_t PortLibre() {
    static std::mt19937 tirage{std::random_device{}()};
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dossier = fs::temp_directory_path() / "morvaine-ports";
    fs::create_directories(dossier, ec);
    std::uniform_int_distribution<int> plage(20000, 32000);
    for (int essai = 0; essai < 1000; ++essai) {
        const auto port = static_cast<std::uint16_t>(plage(tirage));
        const std::string verrou = (dossier / (std::to_string(port) + ".verrou")).string();
        const int f = ::open(verrou.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (f < 0) continue;
        if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
            ::close(f);
            continue;
        }
        // Free at the time of asking: another program may hold it.
        const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        const bool libre = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        if (s >= 0) ::close(s);
        if (!libre) {
            ::close(f);
            continue;
        }
        // The lock's descriptor stays open: the port is this process's.
        return port;
    }
    return 0;
}
