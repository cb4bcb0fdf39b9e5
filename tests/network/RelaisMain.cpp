// morvaine_relais: the tests' UDP relay as a program of its own, for
// benchmarks that start the game's machines as processes and for trying a
// session by hand over a slow or lossy route. It prints the port clients
// should join on its first line, then relays until its duration ends or it
// is sent SIGTERM (or SIGINT), and prints what it relayed and lost.
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>

#include "tests/network/RelaisUDP.h"

namespace {

// Printed to stdout on request for help, and after each refusal to stderr, below the reason.
constexpr const char* Usage =
    "usage : morvaine_relais --port-hote P [--port-ecoute R] [--delai-ms D] [--gigue G] [--perte P]\n"
    "                        [--duree-s N] [--graine S]\n"
    "  --port-hote P   port où l'hôte écoute sur 127.0.0.1 (obligatoire)\n"
    "  --port-ecoute R port où les clients se connectent (0, par défaut : un port libre)\n"
    "  --delai-ms D    délai d'un sens, en millisecondes (0 par défaut)\n"
    "  --gigue G       ajout au hasard, de 0 à G fois le délai (0.1 par défaut)\n"
    "  --perte P       probabilité de perdre chaque datagramme, de 0 à 1 (0 par défaut)\n"
    "  --duree-s N     durée au bout de laquelle le relais s'arrête seul (600 par défaut)\n"
    "  --graine S      graine des pertes et de la gigue (1 par défaut)\n"
    "Le relais affiche son port d'écoute sur sa première ligne, puis relaie jusqu'à la fin de sa durée\n"
    "ou jusqu'à SIGTERM.\n";

// Exits with status 2 for a bad command line, apart from the 1 that main returns when the relay
// itself fails.
[[noreturn]] void Refuser(const std::string& Raison) {
    std::fprintf(stderr, "morvaine_relais : %s\n%s", Raison.c_str(), Usage);
    std::exit(2);
}

// Refuses empty text, anything left after the number and a value out of double's range (errno set
// by strtod); ranges such as 0 to 1 for the loss are left to the relay, whose refusal main reports
// with status 1.
double Nombre(const std::string& Option, const char* Texte) {
    char* fin = nullptr;
    errno = 0;
    const double v = std::strtod(Texte, &fin);
    if (*Texte == '\0' || *fin != '\0' || errno != 0)
        Refuser("la valeur de " + Option + " n'est pas un nombre : « " + Texte + " »");
    return v;
}

// The explicit '-' test is needed because strtoull wraps a negative text: "-1" would read as the
// largest value instead of being refused. Max bounds the value, so 70000 for a port is refused.
unsigned long long Entier(const std::string& Option, const char* Texte, unsigned long long Max) {
    char* fin = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(Texte, &fin, 10);
    if (*Texte == '\0' || *Texte == '-' || *fin != '\0' || errno != 0 || v > Max)
        Refuser("la valeur de " + Option + " n'est pas un entier de 0 à " + std::to_string(Max) + " : « " + Texte +
                " »");
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    ReglagesRelais r;
    bool hote = false;
    for (int k = 1; k < argc; ++k) {
        const std::string o = argv[k];
        if (o == "--aide" || o == "--help" || o == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        // Every option but the help takes the next argument as its value, so a name in last place,
        // known or not, is refused here.
        if (k + 1 >= argc) Refuser("l'option " + o + " attend une valeur, ou n'existe pas");
        const char* v = argv[++k];
        if (o == "--port-hote") {
            // Entier bounds the value to 65535, so the cast keeps it whole.
            r.PortHote = static_cast<std::uint16_t>(Entier(o, v, 65535));
            hote = true;
        } else if (o == "--port-ecoute") {
            r.PortEcoute = static_cast<std::uint16_t>(Entier(o, v, 65535));
        } else if (o == "--delai-ms") {
            r.DelaiMs = Nombre(o, v);
        } else if (o == "--gigue") {
            r.Gigue = Nombre(o, v);
        } else if (o == "--perte") {
            r.Perte = Nombre(o, v);
        } else if (o == "--duree-s") {
            r.DureeMaxS = Nombre(o, v);
        } else if (o == "--graine") {
            r.Graine = Entier(o, v, ~0ULL);
        } else {
            Refuser("option inconnue : « " + o + " »");
        }
    }
    // Only the host's port is required; every other setting keeps its default from ReglagesRelais.
    if (!hote) Refuser("--port-hote manque");

    // The signals are taken here, by this thread alone: the relay's thread,
    // started after, inherits them blocked.
    sigset_t arret;
    sigemptyset(&arret);
    sigaddset(&arret, SIGTERM);
    sigaddset(&arret, SIGINT);
    pthread_sigmask(SIG_BLOCK, &arret, nullptr);

    try {
        RelaisUDP relais(r);
        // The port alone goes on stdout's first line, flushed at once so that a process reading
        // through a pipe gets it before any traffic; the settings go to stderr.
        std::printf("%u\n", static_cast<unsigned>(relais.Port()));
        std::fflush(stdout);
        std::fprintf(stderr,
                     "morvaine_relais : 127.0.0.1:%u vers 127.0.0.1:%u, délai %g ms, gigue %g, perte %g, %g s\n",
                     static_cast<unsigned>(relais.Port()), static_cast<unsigned>(r.PortHote), r.DelaiMs, r.Gigue,
                     r.Perte, r.DureeMaxS);
        // A 100 ms step: sigtimedwait returns -1 when the step ends, so the loop checks Actif
        // again and ends once the relay's duration has run out.
        const timespec pas{0, 100 * 1000 * 1000};
        while (relais.Actif())
            if (sigtimedwait(&arret, nullptr, &pas) > 0) break;
        // Arreter joins the relay's thread, so the counters read next no longer change.
        relais.Arreter();
        const CompteursRelais c = relais.Compteurs();
        std::printf(
            "vers l'hôte : %llu relayés, %llu perdus ; vers les clients : %llu relayés, %llu perdus ; "
            "%llu rejetés ; %llu clients\n",
            static_cast<unsigned long long>(c.RelayesVersHote), static_cast<unsigned long long>(c.PerdusVersHote),
            static_cast<unsigned long long>(c.RelayesVersClients), static_cast<unsigned long long>(c.PerdusVersClients),
            static_cast<unsigned long long>(c.Rejetes), static_cast<unsigned long long>(c.Clients));
    } catch (const std::exception& e) {
        // The relay's constructor throws on settings it refuses or on a socket or pipe it cannot
        // open.
        std::fprintf(stderr, "morvaine_relais : %s\n", e.what());
        return 1;
    }
    return 0;
}
