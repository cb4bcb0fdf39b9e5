// The text helpers: UTF-8 trimming, case and sorting the French way, line
// splitting, file listing and reading, atomic writes, escaping.
#include "platform/Texte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

std::string_view Rogner(std::string_view s) {
    std::size_t debut = 0, fin = s.size();
    while (debut < fin && (s[debut] == ' ' || s[debut] == '\t')) ++debut;
    while (fin > debut && (s[fin - 1] == ' ' || s[fin - 1] == '\t')) --fin;
    return s.substr(debut, fin - debut);
}

void MinusculesDans(std::string_view s, char* r) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        r[i] = s[i];
        if (c >= 'A' && c <= 'Z') {
            r[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char d = static_cast<unsigned char>(s[i + 1]);
            r[i + 1] = (d >= 0x80 && d <= 0x9E && d != 0x97) ? static_cast<char>(d + 0x20) : s[i + 1];
            ++i;
        } else if (c == 0xC5 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x92) {
            r[i + 1] = static_cast<char>(0x93);  // Œ
            ++i;
        } else if (c == 0xC5 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xB8) {
            r[i] = static_cast<char>(0xC3);  // Ÿ
            r[i + 1] = static_cast<char>(0xBF);
            ++i;
        }
    }
}

std::string EnMinuscules(std::string_view s) {
    std::string r(s.size(), '\0');
    MinusculesDans(s, r.data());
    return r;
}

std::string PremiereMajuscule(std::string_view s) {
    std::string r(s);
    if (r.empty()) return r;
    const unsigned char c = static_cast<unsigned char>(r[0]);
    const unsigned char d = r.size() > 1 ? static_cast<unsigned char>(r[1]) : 0;
    if (c >= 'a' && c <= 'z') {
        r[0] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && d >= 0xA0 && d <= 0xBE && d != 0xB7) {
        r[1] = static_cast<char>(d - 0x20);  // à .. þ, not ÷
    } else if (c == 0xC3 && d == 0xBF) {
        r[0] = static_cast<char>(0xC5);  // ÿ
        r[1] = static_cast<char>(0xB8);
    } else if (c == 0xC5 && d == 0x93) {
        r[1] = static_cast<char>(0x92);  // œ
    }
    return r;
}

namespace {

// The sorting key of a name: lower case, accents taken off the letters of
// French (UTF-8 Latin-1 letters, "œ" and "Œ").
std::string CleFrancaise(std::string_view s) {
    const std::string m = EnMinuscules(s);
    std::string r;
    r.reserve(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        const auto c = static_cast<unsigned char>(m[i]);
        const auto d = i + 1 < m.size() ? static_cast<unsigned char>(m[i + 1]) : 0;
        if (c == 0xC3 && d >= 0xA0 && d <= 0xBF) {
            // à..ÿ (lower case after the folding above)
            static constexpr const char* lettres[32] = {"a", "a",     "a", "a", "a", "a", "ae", "c", "e",  "e", "e",
                                                        "e", "i",     "i", "i", "i", "d", "n",  "o", "o",  "o", "o",
                                                        "o", nullptr, "o", "u", "u", "u", "u",  "y", "th", "y"};
            if (const char* l = lettres[d - 0xA0]) {
                r += l;
                ++i;
                continue;
            }
        } else if (c == 0xC5 && d == 0x93) {
            r += "oe";
            ++i;
            continue;
        } else if (c == 0xC3 && d == 0x9F) {
            r += "ss";
            ++i;
            continue;
        }
        r += m[i];
    }
    return r;
}

}  // namespace

bool AvantFrancais(std::string_view a, std::string_view b) {
    if (const std::string ca = CleFrancaise(a), cb = CleFrancaise(b); ca != cb) return ca < cb;
    if (const std::string ma = EnMinuscules(a), mb = EnMinuscules(b); ma != mb) return ma < mb;
    return a < b;
}

void TrierFrancais(std::vector<std::string>& noms) {
    // Each key once per name, not once per comparison.
    std::vector<std::pair<std::string, std::size_t>> cles;
    cles.reserve(noms.size());
    for (std::size_t i = 0; i < noms.size(); ++i) cles.emplace_back(CleFrancaise(noms[i]), i);
    std::sort(cles.begin(), cles.end(), [&noms](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        return AvantFrancais(noms[x.second], noms[y.second]);
    });
    std::vector<std::string> tries;
    tries.reserve(noms.size());
    for (const auto& c : cles) tries.push_back(std::move(noms[c.second]));
    noms = std::move(tries);
}

std::vector<std::string> FichiersDossier(const std::filesystem::path& dossier) {
    std::vector<std::string> noms;
    std::error_code ec;
    std::filesystem::directory_iterator it(dossier, ec);
    if (ec) return noms;
    for (const std::filesystem::directory_entry& e : it) {
        std::error_code ec2;
        if (!e.is_regular_file(ec2)) continue;
        std::string nom = e.path().filename().string();
        if (!nom.empty() && nom.front() != '.') noms.push_back(std::move(nom));
    }
    TrierFrancais(noms);
    return noms;
}

std::string ListeNomsCourte(const std::vector<std::string>& noms, std::size_t Max) {
    const std::size_t montres = noms.size() > Max ? Max : noms.size();
    std::string r;
    for (std::size_t i = 0; i < montres; ++i) {
        if (i > 0) r += (i + 1 == montres && montres == noms.size()) ? " et " : ", ";
        r += noms[i];
    }
    if (montres < noms.size()) {
        const std::size_t autres = noms.size() - montres;
        r += " et " + std::to_string(autres) + (autres > 1 ? " autres" : " autre");
    }
    return r;
}

bool EgalSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return EnMinuscules(a) == EnMinuscules(b);
}

std::size_t LongueurCaracteres(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

namespace {

// The length of the well-formed UTF-8 character at s[i], 0 when there is
// none there.
std::size_t CaractereUTF8(std::string_view s, std::size_t i) {
    const auto o = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = o(i);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned char min = 0x80, max = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) min = 0xA0;
        if (c == 0xED) max = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) min = 0x90;
        if (c == 0xF4) max = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (o(i + 1) < min || o(i + 1) > max) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((o(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

std::size_t LigneNonTexte(std::string_view s) {
    std::size_t ligne = 1;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = CaractereUTF8(s, i);
        if (n == 0 || s[i] == '\0') return ligne;
        // Lines end as DecouperLignes ends them: "\r\n", "\n" or a lone "\r".
        if (s[i] == '\n' || (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n'))) ++ligne;
        i += n;
    }
    return 0;
}

std::string Echapper(std::string_view s, bool GarderLignes) {
    std::string r;
    r.reserve(s.size());
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = CaractereUTF8(s, i);
        if (c == '\n' && GarderLignes) {
            r += '\n';
        } else if (c == '\n') {
            r += "\\n";
        } else if (n == 0 || c < 0x20 || c == 0x7F) {
            r += "\\x";
            r += Hex[c >> 4];
            r += Hex[c & 0xF];
        } else {
            r.append(s.substr(i, n));
            i += n;
            continue;
        }
        ++i;
    }
    return r;
}

std::string_view PremiersCaracteres(std::string_view s, std::size_t n) {
    std::size_t vus = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (vus == n) return s.substr(0, i);
            ++vus;
        }
    }
    return s;
}

std::optional<std::string> LireFichier(const std::filesystem::path& chemin) {
    // Opened without waiting: a named pipe opened for reading would wait
    // for a writer, a device would never end. Only a file is read.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Straight into one block of the file's size: a string stream copied a
    // world save a score of times as its buffer doubled. The size is only
    // a hint (the file may change while read).
    std::string texte(static_cast<std::size_t>(std::clamp<off_t>(etat.st_size + 1, 1, off_t{1} << 30)), '\0');
    std::size_t lus = 0;
    for (;;) {
        if (lus == texte.size()) texte.resize(std::max<std::size_t>(2 * texte.size(), 4096));
        const ssize_t n = ::read(fd, texte.data() + lus, texte.size() - lus);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        lus += static_cast<std::size_t>(n);
    }
    ::close(fd);
    texte.resize(lus);
    if (texte.starts_with("\xEF\xBB\xBF")) texte.erase(0, 3);
    return texte;
}

std::vector<std::string> DecouperLignes(std::string_view texte) {
    const std::vector<std::string_view> vues = DecouperVues(texte);
    return {vues.begin(), vues.end()};
}

std::vector<std::string_view> DecouperVues(std::string_view texte) {
    std::vector<std::string_view> lignes;
    // One block for a save's hundred thousand lines instead of a score of
    // regrowths, each copying the lines so far.
    lignes.reserve(static_cast<std::size_t>(std::count(texte.begin(), texte.end(), '\n')) + 1);
    // Breaks are found with memchr, a line at a time; the next "\n" is kept
    // while lone "\r" cut the text before it, so a text of "\r" breaks only
    // is still read once.
    const char* const base = texte.data();
    const std::size_t taille = texte.size();
    auto trouver = [&](char c, std::size_t de, std::size_t a) {
        const void* p = de < a ? std::memchr(base + de, c, a - de) : nullptr;
        return p ? static_cast<std::size_t>(static_cast<const char*>(p) - base) : a;
    };
    std::size_t debut = 0;
    std::size_t saut = trouver('\n', 0, taille);  // the next "\n", or the end
    while (debut < taille) {
        if (saut < debut) saut = trouver('\n', debut, taille);
        const std::size_t retour = trouver('\r', debut, saut);
        if (retour < saut) {
            lignes.emplace_back(texte.substr(debut, retour - debut));
            debut = (retour + 1 == saut && saut < taille) ? saut + 1 : retour + 1;  // "\r\n" is one break
            continue;
        }
        lignes.emplace_back(texte.substr(debut, saut - debut));
        debut = saut + 1;
    }
    return lignes;
}

std::string CauseSysteme(int Erreur) {
    switch (Erreur) {
    case ENOSPC:
    case EDQUOT: return "le disque est plein";
    case EROFS: return "le disque est en lecture seule";
    case EACCES:
    case EPERM: return "permission refusée";
    case ENOENT:
    case ENOTDIR: return "le dossier n'existe pas";
    case EIO: return "erreur d'entrée-sortie du disque";
    case ENAMETOOLONG: return "le nom est trop long";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case EISDIR: return "un dossier porte ce nom";
    default: return "erreur du système " + std::to_string(Erreur) + " (" + std::strerror(Erreur) + ")";
    }
}

bool EcrireFichierAtomique(const std::filesystem::path& chemin, std::string_view contenu, std::string* Cause,
                           const std::function<void()>& AvantRenommage) {
    // A hidden name, so that a file left by a crash is never listed as a
    // save, a script or a character; the next start removes it.
    std::string nom = ".";
    nom += chemin.filename().string();
    nom += ".tmp";
    nom += std::to_string(::getpid());
    const std::filesystem::path temporaire = chemin.parent_path() / nom;
    auto echec = [&](int erreur, bool ouvert) {
        if (ouvert) ::unlink(temporaire.c_str());
        if (Cause) *Cause = CauseSysteme(erreur);
        return false;
    };
    // System calls, not a stream: the reason of a failure (a full disk, a
    // read-only folder) is told to the player, and a stream forgets it.
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ENOENT) {
        // A folder missing, that its caller could not make: the first
        // folder there is says why (a read-only disk, a denied folder)
        // better than "missing" does.
        std::error_code ec;
        for (std::filesystem::path p = chemin.parent_path(); !p.empty(); p = p.parent_path()) {
            if (std::filesystem::exists(p, ec)) {
                if (::access(p.c_str(), W_OK) != 0) return echec(errno, false);
                break;
            }
            if (p == p.parent_path()) break;
        }
        return echec(ENOENT, false);
    }
    if (fd < 0) return echec(errno, false);
    std::size_t fait = 0;
    while (fait < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + fait, contenu.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int erreur = n < 0 ? errno : EIO;
            ::close(fd);
            return echec(erreur, true);
        }
        fait += static_cast<std::size_t>(n);
    }
    // No sync: settings and heroes are written a key at a time, and a
    // sync each would stall the game; a full disk is told by write() or,
    // on a network disk, by close().
    if (::close(fd) != 0) return echec(errno, true);
    if (AvantRenommage) AvantRenommage();
    if (::rename(temporaire.c_str(), chemin.c_str()) != 0) return echec(errno, true);
    return true;
}

std::string EncoderPourcent(std::string_view s, bool (*garder)(unsigned char)) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(s.size());
    for (const unsigned char c : s) {
        if (garder(c)) {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

std::optional<std::string> DecoderPourcent(std::string_view s) {
    auto chiffre = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            r += s[i];
            continue;
        }
        if (i + 2 >= s.size()) return std::nullopt;
        const int h = chiffre(s[i + 1]), l = chiffre(s[i + 2]);
        if (h < 0 || l < 0) return std::nullopt;
        r += static_cast<char>(h * 16 + l);
        i += 2;
    }
    return r;
}
