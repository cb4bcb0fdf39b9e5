// The tests' shared helpers (tests/Outils.h): the scratch game folder, the data
// and fixture paths, and the desktop size the offscreen tests run on.
#include "tests/Outils.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/Texte.h"

namespace fs = std::filesystem;

namespace {

// The offscreen platform's own screen is a square of 800 pixels: an
// 800 x 600 game window and its frame would not fit it, and the game would
// scale its picture down. The tests get a desktop of 1920 x 1200 instead
// (before any test makes its application).
const bool EcranDesTests = [] {
    // Only the exact value "offscreen" is replaced. An unset variable, or any other value, is left
    // as it is.
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    if (plateforme && std::string(plateforme) == "offscreen")
        setenv("QT_QPA_PLATFORM",
               ("offscreen:configfile=" + (fs::path(MORVAINE_FIXTURES) / "ecran_offscreen.json").string()).c_str(), 1);
    return true;
}();

}  // namespace

DossierTemporaire::DossierTemporaire() {
    std::random_device rd;
    // Two random_device draws are joined to make the name, so separate runs are unlikely to share
    // a folder.
    chemin_ = fs::temp_directory_path() / ("morvaine-test-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(chemin_);
}

DossierTemporaire::~DossierTemporaire() {
    // The error_code overload keeps the destructor from throwing when removal fails; in that case
    // the folder stays behind without notice.
    std::error_code ec;
    fs::remove_all(chemin_, ec);
}

void DossierTemporaire::Ecrire(std::string_view relatif, std::string_view texte) const {
    fs::path p = chemin_ / fs::path(std::string(relatif));
    // Parent folders are made first, so a nested path such as "sous/garde.txt" can be written into
    // a fresh folder. Binary mode keeps "\r\n" bytes as given, and trunc replaces any earlier
    // content.
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << texte;
}

std::string DossierTemporaire::Lire(std::string_view relatif) const {
    // A file that cannot be opened yields an empty string here rather than an error.
    std::ifstream f(chemin_ / fs::path(std::string(relatif)), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void DossierTemporaire::CopierDonnees() const {
    // overwrite_existing lets the copy go over files a test already wrote; recursive brings in the
    // data set's subfolders.
    fs::copy(DonneesSource(), chemin_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void DossierTemporaire::DonnerNeufGisements() const {
    const std::string nom = "Ini_Parametres_Ressources.ini";
    const std::string regles = Lire(nom);
    // Everything from the "[Terrain_Ressources]" header to the end is replaced by the fixture's
    // text, and the part before it is kept. If the rules were not copied in first, Lire returns ""
    // and the throw below fires.
    const std::size_t gisements = regles.find("[Terrain_Ressources]");
    if (gisements == std::string::npos) throw std::runtime_error(nom + " sans [Terrain_Ressources]");
    Ecrire(nom, regles.substr(0, gisements) + *LireFichier(Fixtures() / "neuf_gisements" / "Terrain_Ressources.ini"));
}

fs::path DonneesSource() { return fs::path(MORVAINE_SOURCE_DATA); }
fs::path Fixtures() { return fs::path(MORVAINE_FIXTURES); }

std::map<std::string, std::string> Contenus(const std::filesystem::path& racine) {
    std::map<std::string, std::string> r;
    // Keys are paths relative to racine, e.g. "sous/a.txt". Only regular files are listed, so an
    // empty subfolder leaves no entry.
    for (const auto& f : std::filesystem::recursive_directory_iterator(racine))
        if (f.is_regular_file()) r[f.path().lexically_relative(racine).string()] = *LireFichier(f.path());
    return r;
}

GuetDossier::GuetDossier(const fs::path& dossier) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // A failed setup is not thrown; it becomes the first entry of vus_, so a test expecting no
    // events sees a non-empty list.
    if (fd_ < 0 || inotify_add_watch(fd_, dossier.c_str(),
                                     IN_OPEN | IN_ACCESS | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                         IN_MOVED_TO | IN_ATTRIB) < 0)
        vus_.push_back("guet impossible sur " + dossier.string());
}

GuetDossier::~GuetDossier() {
    // fd_ stays negative when inotify_init1 fails, so only a descriptor that was opened is closed.
    if (fd_ >= 0) ::close(fd_);
}

std::vector<std::string> GuetDossier::Evenements() {
    alignas(inotify_event) char tampon[1 << 14];
    // The descriptor is non-blocking, so this loop drains every queued event and stops when read
    // has nothing more to return.
    for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, tampon, sizeof tampon)) > 0;)
        for (char* q = tampon; q < tampon + n;) {
            const auto* ev = reinterpret_cast<const inotify_event*>(q);
            // len is zero for an event on the watched folder itself, which is shown as ".".
            const std::string nom = ev->len ? ev->name : ".";
            // A mask may carry several flags, and the first match in this order names the event:
            // IN_MODIFY|IN_ATTRIB reads "écrit".
            const char* quoi = (ev->mask & IN_OPEN)                       ? "ouvert"
                               : (ev->mask & IN_ACCESS)                   ? "lu"
                               : (ev->mask & IN_MODIFY)                   ? "écrit"
                               : (ev->mask & (IN_CREATE | IN_MOVED_TO))   ? "créé"
                               : (ev->mask & (IN_DELETE | IN_MOVED_FROM)) ? "supprimé"
                               : (ev->mask & IN_ATTRIB)                   ? "changé"
                                                                          : "autre";
            vus_.push_back(std::string(quoi) + " " + nom);
            // Each record is the fixed header followed by len bytes of name, padding included;
            // adding both reaches the next record.
            q += sizeof(inotify_event) + ev->len;
        }
    // vus_ keeps growing across calls, so each call returns every event since construction, not
    // only the new ones.
    return vus_;
}

std::string Env(const char* nom) {
    const char* v = std::getenv(nom);
    return v ? v : "";
}
