// Starting a program from a benchmark and measuring that program alone: its
// wall and processor time and its own peak resident memory (read from the
// kernel as it ends, not the rusage peak, which a process started from a
// large one inherits from it).
#pragma once

#include <map>
#include <string>
#include <vector>

struct MesureProcessus {
    double Mur_ms = 0.0, Cpu_ms = 0.0, Crete_Mio = 0.0;
    // The exit status as wait gives it.
    int Statut = 0;
    bool Reussi() const;
};

// Runs Chemin with Arguments (the program's name first) in the environment
// Environnement, its output thrown away (its error output too unless
// Erreurs), and waits for it.
// Throws std::runtime_error when it cannot be started.
MesureProcessus Lancer_Et_Mesurer(const std::string& Chemin, std::vector<std::string> Arguments,
                                  std::vector<std::string> Environnement, bool Erreurs = false);

// The environment of this process, one "NAME=value" a line.
std::vector<std::string> Environnement_Courant();

// The one-minute load average of the machine.
double Charge_Machine();

// Runs benchmark Filtre of the benchmark program Programme in a child with
// this process's environment, the variables Variables added and
// VariableSortie naming a temporary file into which the child writes its
// figures, one "name value" a line. Returns those figures; Mesure, when
// given, receives the child's measure; Erreurs keeps its error output.
// Throws std::runtime_error when the child fails or writes no figure.
std::map<std::string, double> Lancer_Enfant_Chiffres(const std::string& Programme, const std::string& Filtre,
                                                     const char* VariableSortie, std::vector<std::string> Variables,
                                                     MesureProcessus* Mesure = nullptr, bool Erreurs = false);
