// Runs a program for a benchmark and reads what it cost: wall and processor
// time, its own peak memory, and how loaded the machine was meanwhile.
#include "ProcessusMesure.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

extern char** environ;

namespace {

// VmHWM of a process, in MiB; 0 when it cannot be read.
double Crete_Mio(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind("VmHWM:", 0) == 0) return std::stod(ligne.substr(6)) / 1024.0;
    return 0.0;
}

}  // namespace

bool MesureProcessus::Reussi() const { return WIFEXITED(Statut) && WEXITSTATUS(Statut) == 0; }

std::vector<std::string> Environnement_Courant() {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    return env;
}

double Charge_Machine() {
    std::ifstream f("/proc/loadavg");
    double charge = 0.0;
    f >> charge;
    return charge;
}

MesureProcessus Lancer_Et_Mesurer(const std::string& Chemin, std::vector<std::string> Arguments,
                                  std::vector<std::string> Environnement, bool Erreurs) {
    std::vector<char*> argv, envp;
    for (std::string& a : Arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : Environnement) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Its report would mix into this one's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (!Erreurs) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int erreur = posix_spawn(&pid, Chemin.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0) throw std::runtime_error("ne démarre pas : " + Chemin);
    // Followed to its end: stopped as it exits, its memory is still there
    // to be read. (A program that ends before this, within microseconds of
    // its start, is read from the rusage peak instead.)
    const bool suivi = ptrace(PTRACE_SEIZE, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL) == 0;
    MesureProcessus m;
    rusage r{};
    int statut = 0;
    for (;;) {
        if (wait4(pid, &statut, __WALL, &r) < 0) throw std::runtime_error("attente impossible : " + Chemin);
        if (WIFEXITED(statut) || WIFSIGNALED(statut)) break;
        if (!WIFSTOPPED(statut)) continue;
        int signal = 0;
        if ((statut >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) m.Crete_Mio = Crete_Mio(pid);
        else if ((statut >> 16) == 0) signal = WSTOPSIG(statut);  // a signal on its way: delivered
        ptrace(PTRACE_CONT, pid, nullptr, signal);
    }
    const auto t1 = std::chrono::steady_clock::now();
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    m.Mur_ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    m.Cpu_ms = ms(r.ru_utime) + ms(r.ru_stime);
    if (!suivi || m.Crete_Mio == 0.0) m.Crete_Mio = r.ru_maxrss / 1024.0;
    m.Statut = statut;
    return m;
}

std::map<std::string, double> Lancer_Enfant_Chiffres(const std::string& Programme, const std::string& Filtre,
                                                     const char* VariableSortie, std::vector<std::string> Variables,
                                                     MesureProcessus* Mesure, bool Erreurs) {
    namespace fs = std::filesystem;
    const fs::path sortie =
        fs::temp_directory_path() / ("morvaine-bench-mesure-" + std::to_string(std::random_device{}()));
    std::vector<std::string> env = Environnement_Courant();
    for (std::string& v : Variables) env.push_back(std::move(v));
    env.push_back(std::string(VariableSortie) + "=" + sortie.string());
    const MesureProcessus m =
        Lancer_Et_Mesurer(Programme, {Programme, "--benchmark_filter=" + Filtre}, std::move(env), Erreurs);
    std::map<std::string, double> valeurs;
    {
        std::ifstream f(sortie);
        std::string cle;
        double v = 0.0;
        while (f >> cle >> v) valeurs[cle] = v;
    }
    std::error_code ec;
    fs::remove(sortie, ec);
    if (!m.Reussi() || valeurs.empty()) throw std::runtime_error("la mesure a échoué : " + Programme);
    if (Mesure != nullptr) *Mesure = m;
    return valeurs;
}
