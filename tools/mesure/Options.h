// The measurement programs' one way of reading an option's value from the
// command line: the argument after the option, or a message and exit 2.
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
