// The measurement programs' one way of reading an option's value from the
// command line: the argument after the option, or a message and exit 2;
// and of answering --help with the program's options.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

inline std::string Valeur_Option(int argc, char** argv, int& i) {
    if (i + 1 >= argc) {
        std::fprintf(stderr, "%s attend une valeur.\n", argv[i]);
        std::exit(2);
    }
    return argv[++i];
}

// True (after printing Aide) when the command line asks for help.
inline bool Aide_Demandee(int argc, char** argv, const char* Aide) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::printf("%s", Aide);
            return true;
        }
    return false;
}
