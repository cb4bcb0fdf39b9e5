// The game folder at work: finding it, its parsed INI files read and
// written key by key, atomic file replacement and leftover cleaning.
#include "platform/DossierJeu.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <system_error>

#include "platform/CheminConfine.h"
#include "platform/Chemins.h"
#include "platform/ErreurFichier.h"
#include "platform/Temporaires.h"
#include "platform/Texte.h"

namespace fs = std::filesystem;

namespace {

// Names of sections and keys compared as the profile functions did,
// letter case ignored, folded on the fly: the index keeps views into the
// file's lines, and a lookup builds no folded copy of the name asked.
template <typename F>
decltype(auto) AvecMinuscules(std::string_view s, F&& f) {
    char court[128];
    if (s.size() <= sizeof court) {
        MinusculesDans(s, court);
        return f(std::string_view(court, s.size()));
    }
    const std::string long_ = EnMinuscules(s);
    return f(std::string_view(long_));
}

struct HachageSansCasse {
    std::size_t operator()(std::string_view s) const {
        return AvecMinuscules(s, [](std::string_view m) { return std::hash<std::string_view>{}(m); });
    }
};

struct EgalSansCasseVues {
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        return AvecMinuscules(
            a, [&](std::string_view ma) { return AvecMinuscules(b, [&](std::string_view mb) { return ma == mb; }); });
    }
};

}  // namespace

// One INI file as lines, with an index of its sections and keys. The index
// keeps the first section and the first key of each name, as the Windows
// profile functions did. The file's stamp tells when someone else changed it
// on disk.
struct DossierJeu::FichierINI {
    // What stat says of the file. Size and modification time alone miss a
    // rewrite of the same length whose time was put back, or that fell in
    // the same tick of a file system with coarse times; a rewrite through
    // rename changes the inode, and any write changes the change time,
    // which no one can set back.
    struct Empreinte {
        bool existe = false;
        std::uint64_t peripherique = 0, inode = 0;
        std::uintmax_t taille = 0;
        std::int64_t modification = 0, changement = 0;  // nanoseconds
        bool operator==(const Empreinte&) const = default;
    };

    static Empreinte Mesurer(const fs::path& chemin) {
        struct stat st {};
        Empreinte e;
        if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return e;
        e.existe = true;
        e.peripherique = static_cast<std::uint64_t>(st.st_dev);
        e.inode = static_cast<std::uint64_t>(st.st_ino);
        e.taille = static_cast<std::uintmax_t>(st.st_size);
        e.modification = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        e.changement = static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
        return e;
    }

    // Times advance by ticks: a clock tick (a few milliseconds) on most
    // file systems, one or two seconds on those that keep whole seconds. A
    // write in the same tick as our read leaves the stamp as it was, so
    // while the stamp is within a tick of our last read, the text itself is
    // compared. Whole-second stamps are told by their zero nanoseconds.
    std::int64_t GrainTemps() const {
        constexpr std::int64_t seconde = 1'000'000'000;
        bool grossier = empreinte.modification % seconde == 0 && empreinte.changement % seconde == 0;
        return grossier ? 2 * seconde : seconde / 50;
    }

    static std::int64_t Maintenant() {
        struct timespec ts {};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }

    static constexpr std::size_t RelectureLibre = 16 * 1024;

    fs::path chemin;
    Empreinte empreinte;
    bool connu = false;            // false until the first read, or after a failed write
    std::uint64_t lotVerifie = 0;  // the reading lot in which it was last checked
    std::int64_t lecture = 0;      // clock time of the last read of the text
    std::string texte;             // as read, to compare while the stamp is unsure
    bool crlf = false;
    std::vector<std::string_view> lignes;  // views of texte

    // The index holds views into `texte`: every change of the text is
    // followed by Indexer. It is two sorted lists, not a table per section:
    // a file's index costs two blocks of memory, not one per key.
    struct Nom {
        std::size_t section = 0;    // a key's section: the line of its header
        std::size_t empreinte = 0;  // hash of the name folded to lower case
        std::size_t ligne = 0;      // the header's or the key's line
        std::string_view nom;
    };
    std::vector<Nom> sections;  // the first section of each name
    std::vector<Nom> cles;      // the first key of each name in those sections
    std::vector<std::string_view> ordreSections;

    static bool AvantNom(const Nom& a, const Nom& b) {
        if (a.section != b.section) return a.section < b.section;
        if (a.empreinte != b.empreinte) return a.empreinte < b.empreinte;
        return a.ligne < b.ligne;
    }

    // Sorted by AvantNom, keeps only the first (in file order) of each name.
    static void GarderPremiers(std::vector<Nom>& noms) {
        std::sort(noms.begin(), noms.end(), AvantNom);
        std::size_t garde = 0, debutSuite = 0;
        for (std::size_t i = 0; i < noms.size(); ++i) {
            if (garde == 0 || noms[i].section != noms[debutSuite].section ||
                noms[i].empreinte != noms[debutSuite].empreinte)
                debutSuite = garde;
            bool deja = false;
            for (std::size_t j = debutSuite; j < garde && !deja; ++j)
                deja = EgalSansCasseVues{}(noms[j].nom, noms[i].nom);
            if (!deja) noms[garde++] = noms[i];
        }
        noms.resize(garde);
    }

    static const Nom* Trouver(const std::vector<Nom>& noms, std::size_t section, std::string_view nom) {
        const Nom cherche{section, HachageSansCasse{}(nom), 0, {}};
        auto it = std::lower_bound(noms.begin(), noms.end(), cherche, AvantNom);
        for (; it != noms.end() && it->section == section && it->empreinte == cherche.empreinte; ++it)
            if (EgalSansCasseVues{}(it->nom, nom)) return &*it;
        return nullptr;
    }

    // The last section asked, as asked: a reader asks key after key of one
    // section, so its name is looked up once. Indexer forgets it.
    std::string sectionDemandee;
    const Nom* sectionTrouvee = nullptr;
    bool sectionConnue = false;

    const Nom* TrouverSection(std::string_view nom) {
        if (sectionConnue && nom == sectionDemandee) return sectionTrouvee;
        sectionTrouvee = Trouver(sections, 0, nom);
        sectionDemandee.assign(nom);
        sectionConnue = true;
        return sectionTrouvee;
    }
    const Nom* TrouverCle(const Nom& section, std::string_view nom) const { return Trouver(cles, section.ligne, nom); }

    static bool EstEntete(std::string_view ligne, std::string_view& nom) {
        std::string_view t = Rogner(ligne);
        if (t.empty() || t.front() != '[') return false;
        std::size_t fin = t.find(']');
        nom = Rogner(t.substr(1, fin == std::string_view::npos ? t.size() - 1 : fin - 1));
        return true;
    }

    void Indexer() {
        sectionConnue = false;
        sections.clear();
        cles.clear();
        ordreSections.clear();
        std::string_view nom;
        for (std::size_t i = 0; i < lignes.size(); ++i)
            if (EstEntete(lignes[i], nom)) ordreSections.push_back(nom);
        sections.reserve(ordreSections.size());
        for (std::size_t i = 0; i < lignes.size(); ++i)
            if (EstEntete(lignes[i], nom)) sections.push_back({0, HachageSansCasse{}(nom), i, nom});
        GarderPremiers(sections);
        cles.reserve(lignes.size() - ordreSections.size());
        bool lue = false;  // a repeated section is never read
        std::size_t courante = 0;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            const std::string_view ligne = lignes[i];
            if (EstEntete(ligne, nom)) {
                const Nom* s = TrouverSection(nom);
                lue = s && s->ligne == i;
                courante = i;
                continue;
            }
            if (!lue) continue;
            std::string_view t = Rogner(ligne);
            if (t.empty() || t.front() == ';') continue;
            std::size_t egal = t.find('=');
            if (egal == std::string_view::npos) continue;
            const std::string_view cle = Rogner(t.substr(0, egal));
            cles.push_back({courante, HachageSansCasse{}(cle), i, cle});
        }
        GarderPremiers(cles);
    }

    bool EmpreinteIncertaine() const {
        return empreinte.existe && std::max(empreinte.modification, empreinte.changement) + GrainTemps() >= lecture;
    }

    // Reloads from disk when the file changed behind our back. One stat
    // per access: cheap, and no file is opened unless it changed or its
    // stamp is too recent to be trusted.
    void Actualiser(const DossierJeu& dossier) {
        Empreinte e = Mesurer(chemin);
        if (connu && e == empreinte && !EmpreinteIncertaine()) return;
        // While the stamp is unsure every access reads the text again: a
        // cost of the file's size per key. Past the size of any settings
        // file of the game, the text is read again at most once a
        // millisecond, so that a large file just written costs a bounded
        // time to read key by key, not its size times its keys.
        if (connu && e == empreinte && texte.size() > RelectureLibre && Maintenant() - lecture < 1'000'000) return;
        if (e.existe && e.taille > TailleFichierMax::Ini)
            throw ErreurFichier(chemin.filename().string(), "Le fichier est trop volumineux (" +
                                                                std::to_string(e.taille) + " octets ; au plus " +
                                                                std::to_string(TailleFichierMax::Ini) + ").");
        // A link that leads out of the game folder is neither read nor, by
        // the write that would follow, replaced with a file.
        if (e.existe) RefuserLien(dossier, chemin, dossier.Nom_Affiche(chemin));
        std::int64_t instant = Maintenant();
        std::string nouveau;
        if (e.existe) {
            std::optional<std::string> lu = LireFichier(chemin);
            // A file that grew past the bound since stat is read as empty.
            if (lu && lu->size() <= TailleFichierMax::Ini) nouveau = std::move(*lu);
        }
        bool memeTexte = connu && e.existe == empreinte.existe && nouveau == texte;
        empreinte = e;
        lecture = instant;
        connu = true;
        if (memeTexte) return;
        texte = std::move(nouveau);
        crlf = texte.find("\r\n") != std::string::npos;
        lignes = e.existe ? DecouperVues(texte) : std::vector<std::string_view>{};
        Indexer();
    }

    // The text of `nouvelles` as the file's lines.
    std::string Composer(const std::vector<std::string_view>& nouvelles) const {
        std::string contenu;
        const std::string_view fin = crlf ? "\r\n" : "\n";
        std::size_t taille = 0;
        for (std::string_view l : nouvelles) taille += l.size() + fin.size();
        contenu.reserve(taille);
        for (std::string_view l : nouvelles) {
            contenu += l;
            contenu += fin;
        }
        return contenu;
    }

    // Puts `contenu` on disk. Once there, it becomes the text the lines are
    // views of (it may be already).
    bool Ecrire(std::string contenu, std::string& cause) {
        // The reader drops one leading byte-order mark: a text that itself
        // starts with one gets one more, or its first line would change
        // meaning on the next read (a line behind a mark is no header).
        const std::string_view marque = "\xEF\xBB\xBF";
        const bool marquee = contenu.starts_with(marque);
        if (!EcrireFichierAtomique(chemin, marquee ? std::string(marque) + contenu : contenu, &cause)) return false;
        // Our own write needs no reload; the clock is read before the stamp
        // so that a write by someone else in the same tick stays unsure.
        lecture = Maintenant();
        empreinte = Mesurer(chemin);
        Remplacer(std::move(contenu));
        return true;
    }

    // Makes `contenu` the text that reads find, not yet on disk.
    void Remplacer(std::string contenu) {
        texte = std::move(contenu);
        lignes = DecouperVues(texte);
        Indexer();
    }

    // Changed in a writing lot and not yet on disk: this text is the truth
    // for this program until the lot is written.
    bool enAttente = false;
    // Held in memory (Tenir): the disk is never read nor written for it;
    // a write fails for this reason.
    bool tenu = false;
    std::string causeTenu;
    std::string avantLot;  // a held file's text before the open writing lot
};

DossierJeu::LotEcriture::LotEcriture(DossierJeu& dossier) : dossier_(dossier), exceptions_(std::uncaught_exceptions()) {
    ++dossier_.lotsEcriture_;
}

DossierJeu::LotEcriture::~LotEcriture() {
    if (ecrit_) return;
    const bool ecrire = std::uncaught_exceptions() <= exceptions_;
    if (--dossier_.lotsEcriture_ == 0) dossier_.Finir_Lot_Ecriture(ecrire, echecs_);
}

bool DossierJeu::LotEcriture::Ecrire() {
    if (ecrit_) return echecs_.empty();
    ecrit_ = true;
    if (--dossier_.lotsEcriture_ == 0) dossier_.Finir_Lot_Ecriture(true, echecs_);
    return echecs_.empty();
}

void DossierJeu::Finir_Lot_Ecriture(bool Ecrire, std::vector<LotEcriture::Echec>& Echecs) {
    std::vector<FichierINI*> fichiers;
    fichiers.swap(enAttente_);
    for (FichierINI* f : fichiers) {
        f->enAttente = false;
        std::string cause = f->causeTenu;
        if (Ecrire && !f->tenu && f->Ecrire(std::string(f->texte), cause)) continue;
        if (Ecrire) {
            Echecs.push_back({f->chemin, cause});
            causeEcriture_ = cause;
        }
        // A held file keeps what the lot made of it, or what it held
        // before a lot left by an exception.
        if (f->tenu) {
            if (!Ecrire) f->Remplacer(std::move(f->avantLot));
            continue;
        }
        // Nothing reached the disk: reads tell the file as it is there.
        f->connu = false;
        try {
            f->Actualiser(*this);
        } catch (const ErreurFichier&) {
            // Grown past the bound meanwhile: the next access says so.
        }
    }
}

DossierJeu::DossierJeu(fs::path racine) : racine_(std::move(racine)) {}
DossierJeu::~DossierJeu() = default;
DossierJeu::DossierJeu(DossierJeu&&) noexcept = default;
DossierJeu& DossierJeu::operator=(DossierJeu&&) noexcept = default;

fs::path DossierJeu::Trouver() {
    if (const char* env = std::getenv("MORVAINE_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec) / "jeu";
    return exe.parent_path() / "jeu";
}

fs::path DossierJeu::Chemin(std::string_view relatif) const { return CheminJeu(racine_, relatif); }

std::string DossierJeu::Essayer_Ecriture() const {
    // A few kilobytes: a full disk takes an empty file, not its first
    // block.
    const fs::path essai = racine_ / ("." + std::string(NomEssaiEcriture) + ".tmp" + std::to_string(::getpid()));
    std::string cause;
    if (!EcrireFichierAtomique(essai, std::string(4096, ' '), &cause)) return cause;
    std::error_code ec;
    fs::remove(essai, ec);
    return {};
}

std::string DossierJeu::Nom_Affiche(const fs::path& chemin) const {
    const fs::path relatif = chemin.lexically_relative(racine_);
    if (relatif.empty() || *relatif.begin() == "..") return chemin.string();
    return relatif.string();
}

const std::optional<fs::path>& DossierJeu::RacineResolue() const {
    if (!racineResolueConnue_) {
        std::error_code ec;
        fs::path base = fs::weakly_canonical(racine_, ec);
        // A failure is not kept: the next name tries again, as it always did.
        if (ec) return racineResolue_;
        racineResolue_ = std::move(base);
        racineResolueConnue_ = true;
    }
    return racineResolue_;
}

DossierJeu::FichierINI& DossierJeu::Entree(std::string_view fichier) {
    auto it = fichiers_.find(fichier);
    if (it != fichiers_.end()) return *it->second;
    auto f = std::make_unique<FichierINI>();
    f->chemin = Chemin(fichier);
    // The same file asked by another spelling holds the same text.
    for (const auto& [nom, autre] : fichiers_)
        if (autre->tenu && autre->chemin == f->chemin) {
            f->Remplacer(autre->texte);
            f->connu = f->tenu = true;
            f->causeTenu = autre->causeTenu;
            break;
        }
    return *fichiers_.emplace(std::string(fichier), std::move(f)).first->second;
}

void DossierJeu::Tenir(std::string_view fichier, std::string contenu, std::string cause) {
    FichierINI& f = Entree(fichier);
    if (f.enAttente) {
        f.enAttente = false;
        std::erase(enAttente_, &f);
    }
    f.Remplacer(std::move(contenu));
    f.crlf = f.texte.find("\r\n") != std::string::npos;
    f.empreinte = {};
    f.connu = f.tenu = true;
    f.causeTenu = std::move(cause);
}

bool DossierJeu::Tenu(std::string_view fichier) const {
    const auto it = fichiers_.find(fichier);
    return it != fichiers_.end() && it->second->tenu;
}

std::optional<std::string> DossierJeu::Texte_Tenu(std::string_view fichier) const {
    if (!Tenu(fichier)) return std::nullopt;
    return fichiers_.find(fichier)->second->texte;
}

void DossierJeu::Lacher(std::string_view fichier) {
    if (const auto it = fichiers_.find(fichier); it != fichiers_.end() && it->second->tenu) {
        FichierINI& f = *it->second;
        if (f.enAttente) {
            f.enAttente = false;
            std::erase(enAttente_, &f);
        }
        f.tenu = false;
        f.connu = false;
    }
}

bool DossierJeu::Lisible(std::string_view fichier) const {
    if (Tenu(fichier)) return true;
    std::error_code ec;
    return fs::is_regular_file(Chemin(fichier), ec);
}

DossierJeu::FichierINI& DossierJeu::Charger(std::string_view fichier, bool Verifier) {
    // Keyed by the name as asked; the case-insensitive lookup of the path
    // is done once. Found without a copy of the name: this runs per key.
    FichierINI& f = Entree(fichier);
    // Changed in the open writing lot: what this program wrote is what it
    // reads, until the lot puts it on disk.
    if (f.enAttente || f.tenu) return f;
    if (!Verifier && lots_ > 0 && f.connu && f.lotVerifie == generationLot_) return f;
    f.Actualiser(*this);
    if (lots_ > 0) f.lotVerifie = generationLot_;
    return f;
}

std::string DossierJeu::LireCle(std::string_view fichier, std::string_view section, std::string_view cle) {
    FichierINI& f = Charger(fichier);
    const auto* s = f.TrouverSection(Rogner(section));
    if (!s) return {};
    const auto* k = f.TrouverCle(*s, Rogner(cle));
    if (!k) return {};
    std::string_view ligne = f.lignes[k->ligne];
    std::string_view valeur = Rogner(Rogner(ligne).substr(Rogner(ligne).find('=') + 1));
    if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') && valeur.back() == valeur.front())
        valeur = valeur.substr(1, valeur.size() - 2);
    return std::string(valeur);
}

bool DossierJeu::EcrireCle(std::string_view fichier, std::string_view section, std::string_view cle,
                           std::string_view valeur) {
    FichierINI& f = Charger(fichier, true);
    // The lines of the file after the change: views of its text and of the
    // new lines below, written out before the text changes.
    std::vector<std::string_view> nouvelles(f.lignes);
    const std::string nouvelleLigne = std::string(Rogner(cle)) + "=" + std::string(valeur);
    std::string entete, remplacee;
    const auto* s = f.TrouverSection(Rogner(section));
    if (!s) {
        if (!nouvelles.empty() && !Rogner(nouvelles.back()).empty()) nouvelles.emplace_back();
        entete = "[" + std::string(Rogner(section)) + "]";
        nouvelles.push_back(entete);
        nouvelles.push_back(nouvelleLigne);
    } else if (const auto* k = f.TrouverCle(*s, Rogner(cle))) {
        // Keep the key's own spelling, as written in the file.
        std::string_view ancienne = Rogner(f.lignes[k->ligne]);
        remplacee = std::string(Rogner(ancienne.substr(0, ancienne.find('=')))) + "=" + std::string(valeur);
        nouvelles[k->ligne] = remplacee;
    } else {
        // After the section's last non-blank line.
        std::size_t position = s->ligne + 1;
        std::string_view nom;
        for (std::size_t i = s->ligne + 1; i < nouvelles.size(); ++i) {
            if (FichierINI::EstEntete(nouvelles[i], nom)) break;
            if (!Rogner(nouvelles[i]).empty()) position = i + 1;
        }
        nouvelles.insert(nouvelles.begin() + static_cast<std::ptrdiff_t>(position), nouvelleLigne);
    }
    std::string contenu = f.Composer(nouvelles);
    if (lotsEcriture_ > 0) {
        if (!f.enAttente && f.tenu) f.avantLot = f.texte;
        f.Remplacer(std::move(contenu));
        if (!f.enAttente) enAttente_.push_back(&f);
        f.enAttente = true;
        return true;
    }
    if (f.tenu) {
        // Kept for this program, never on the disk.
        f.Remplacer(std::move(contenu));
        causeEcriture_ = f.causeTenu;
        return false;
    }
    if (!f.Ecrire(std::move(contenu), causeEcriture_)) {
        // Nothing reached the disk: forget the change so that reads keep
        // telling the truth.
        f.connu = false;
        f.Actualiser(*this);
        return false;
    }
    return true;
}

bool DossierJeu::Remplacer_Fichier(std::string_view fichier, std::string_view contenu) {
    if (Tenu(fichier)) {
        FichierINI& f = Entree(fichier);
        Tenir(fichier, std::string(contenu), f.causeTenu);
        causeEcriture_ = f.causeTenu;
        return false;
    }
    if (auto refus = RefusLien(*this, Chemin(fichier))) {
        causeEcriture_ = *refus;
        return false;
    }
    if (!EcrireFichierAtomique(Chemin(fichier), contenu, &causeEcriture_)) return false;
    if (auto it = fichiers_.find(fichier); it != fichiers_.end()) {
        // Read again at the next access, even inside a reading lot.
        it->second->connu = false;
        it->second->enAttente = false;
        std::erase(enAttente_, it->second.get());
    }
    return true;
}

std::vector<std::string> DossierJeu::Sections(std::string_view fichier) {
    const FichierINI& f = Charger(fichier);
    return {f.ordreSections.begin(), f.ordreSections.end()};
}

std::vector<std::pair<std::size_t, std::string>> DossierJeu::Lignes_Sans_Cle(std::string_view fichier) {
    const FichierINI& f = Charger(fichier);
    std::vector<std::pair<std::size_t, std::string>> lignes;
    std::string_view nom;
    for (std::size_t i = 0; i < f.lignes.size(); ++i) {
        const std::string_view t = Rogner(f.lignes[i]);
        if (t.empty() || t.front() == ';' || FichierINI::EstEntete(t, nom) || t.find('=') != std::string_view::npos)
            continue;
        lignes.emplace_back(i + 1, std::string(f.lignes[i]));
    }
    return lignes;
}

std::vector<std::string> DossierJeu::Cles(std::string_view fichier, std::string_view section) {
    FichierINI& f = Charger(fichier);
    std::vector<std::string> cles;
    const auto* s = f.TrouverSection(Rogner(section));
    if (!s) return cles;
    auto debut = std::partition_point(f.cles.begin(), f.cles.end(),
                                      [&](const FichierINI::Nom& n) { return n.section < s->ligne; });
    auto fin =
        std::partition_point(debut, f.cles.end(), [&](const FichierINI::Nom& n) { return n.section == s->ligne; });
    cles.reserve(static_cast<std::size_t>(fin - debut));
    for (auto it = debut; it != fin; ++it) cles.push_back(EnMinuscules(it->nom));
    return cles;
}

// The number k of a name written prefixe + k + suffixe (letter case
// ignored), or 0 when the name is not of that form.
static std::int64_t Numero(std::string_view nom, std::string_view prefixe, std::string_view suffixe) {
    if (nom.size() <= prefixe.size() + suffixe.size()) return 0;
    if (!EgalSansCasse(nom.substr(0, prefixe.size()), prefixe)) return 0;
    if (!EgalSansCasse(nom.substr(nom.size() - suffixe.size()), suffixe)) return 0;
    // Written as the loaders write it: no blank, no leading zero.
    std::string_view chiffres = nom.substr(prefixe.size(), nom.size() - prefixe.size() - suffixe.size());
    if (chiffres.empty() || chiffres.size() > 6 || chiffres.front() == '0') return 0;
    std::int64_t k = 0;
    for (char c : chiffres) {
        if (c < '0' || c > '9') return 0;
        k = k * 10 + (c - '0');
    }
    return k;
}

// How many of 1..nombre are numbers of the names, counted from 1 without a
// gap: the first missing one minus 1.
std::int32_t NumerosPresents(const std::vector<std::string>& noms, std::int32_t nombre, std::string_view prefixe,
                             std::string_view suffixe) {
    std::vector<bool> vu(static_cast<std::size_t>(std::max(nombre, 0)) + 1, false);
    for (const std::string& nom : noms) {
        std::int64_t k = Numero(nom, prefixe, suffixe);
        if (k >= 1 && k <= nombre) vu[static_cast<std::size_t>(k)] = true;
    }
    std::int32_t n = 0;
    while (n < nombre && vu[static_cast<std::size_t>(n) + 1]) ++n;
    return n;
}
