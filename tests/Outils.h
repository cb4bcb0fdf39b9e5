// Helpers shared by the tests: a scratch game folder that removes itself,
// the paths of the default data set and of the fixtures, what a folder
// holds, and the environment a test program passes to its children.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }
    // Writes a file (relative path) with the given text.
    void Ecrire(std::string_view relatif, std::string_view texte) const;
    std::string Lire(std::string_view relatif) const;
    // Copies the default data set in, for tests that write settings.
    void CopierDonnees() const;
    // Gives the rules copied in the deposit kinds of
    // tests/fixtures/neuf_gisements: one more than the keys reach.
    void DonnerNeufGisements() const;

private:
    std::filesystem::path chemin_;
};

std::filesystem::path DonneesSource();
std::filesystem::path Fixtures();
// Every file below the folder, with its bytes.
std::map<std::string, std::string> Contenus(const std::filesystem::path& racine);
// Watches a folder (bait the game must leave alone) from its making: every
// file or listing of it opened, read, written, created, deleted or moved.
class GuetDossier {
public:
    explicit GuetDossier(const std::filesystem::path& dossier);
    ~GuetDossier();
    GuetDossier(const GuetDossier&) = delete;
    GuetDossier& operator=(const GuetDossier&) = delete;
    // What happened so far, one line per event ("ouvert Appat.ia"); the
    // watcher's own reads of the folder are the caller's to avoid.
    std::vector<std::string> Evenements();

private:
    int fd_ = -1;
    std::vector<std::string> vus_;
};
// The value of an environment variable ("" when unset).
std::string Env(const char* nom);
