// The network packets' byte layout: writer and checked reader.
#include "network/MessageReseau.h"

#include <bit>
#include <cmath>

namespace Protocole {

namespace {

// Builds one packet's bytes by appending to a growing buffer. Numbers go least significant byte
// first, mirroring Lecteur, and Fin hands the buffer over.
class Ecrivain {
public:
    void Octet(std::uint8_t o) { b_.push_back(o); }
    // For example, 0x01020304 is written as 04 03 02 01.
    void Entier(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) Octet(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // A signed value keeps its bit pattern: -1 is written FF FF FF FF and read back as -1 by
    // Lecteur.
    void Entier(std::int32_t v) { Entier(static_cast<std::uint32_t>(v)); }
    // Nothing is checked here. Lecteur::Reel refuses a value that is not finite, so a NaN written
    // here makes the whole packet refused on the other side.
    void Reel(double v) {
        const auto u = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i) Octet(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    // A 32-bit length, then the raw bytes with no terminator: "abc" is 03 00 00 00 61 62 63. No
    // bound is applied here; the reader applies its own.
    void Texte(const std::string& s) {
        Entier(static_cast<std::uint32_t>(s.size()));
        b_.insert(b_.end(), s.begin(), s.end());
    }
    // Moves the buffer out, so the writer serves one packet only.
    std::vector<std::uint8_t> Fin() { return std::move(b_); }

private:
    std::vector<std::uint8_t> b_;
};

// Reads from bytes it does not own, advancing pos_ after each check against n_. Each read returns
// false on failure, so Lire chains reads with || and stops at the first one that fails. quoi names
// the field in the French reason.
class Lecteur {
public:
    Lecteur(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}

    bool Octet(std::uint8_t& o, const char* quoi) {
        if (!Reste(1, quoi)) return false;
        o = d_[pos_++];
        return true;
    }
    bool Entier(std::uint32_t& v, const char* quoi) {
        if (!Reste(4, quoi)) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(d_[pos_++]) << (8 * i);
        return true;
    }
    // Reinterprets the unsigned read, so FF FF FF FF gives -1.
    bool Entier(std::int32_t& v, const char* quoi) {
        std::uint32_t u;
        if (!Entier(u, quoi)) return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    // Only 0 and 1 are accepted, so each boolean has a single encoding.
    bool Booleen(bool& v, const char* quoi) {
        std::uint8_t o;
        if (!Octet(o, quoi)) return false;
        if (o > 1) return Faute(std::string("valeur ") + quoi + " qui n'est ni 0 ni 1");
        v = o == 1;
        return true;
    }
    bool Reel(double& v, const char* quoi) {
        if (!Reste(8, quoi)) return false;
        std::uint64_t u = 0;
        for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(d_[pos_++]) << (8 * i);
        v = std::bit_cast<double>(u);
        if (!std::isfinite(v)) return Faute(std::string("nombre ") + quoi + " infini ou indéfini");
        return true;
    }
    // The declared length is checked against the bound before the bytes left, so a length like
    // 4,000,000,000 is refused as too long rather than as truncated. Choix and the fingerprints
    // pass larger bounds than LongueurTexteMax.
    bool Texte(std::string& s, const char* quoi, std::size_t borne = LongueurTexteMax) {
        std::uint32_t n;
        if (!Entier(n, quoi)) return false;
        if (n > borne)
            return Faute(std::string("texte ") + quoi + " de " + std::to_string(n) + " octets (au plus " +
                         std::to_string(borne) + ")");
        if (!Reste(n, quoi)) return false;
        s.assign(reinterpret_cast<const char*>(d_ + pos_), n);
        pos_ += n;
        if (!Utf8Valide(s)) return Faute(std::string("texte ") + quoi + " qui n'est pas en UTF-8");
        return true;
    }
    // Every byte must be consumed: with 3 bytes left after the last field, the reason is "3 octets
    // en trop à la fin".
    bool Termine() {
        if (pos_ != n_) return Faute(std::to_string(n_ - pos_) + " octets en trop à la fin");
        return true;
    }
    // Only the first fault is kept, so the reason names the read that failed first and not a later
    // one in the same chain.
    bool Faute(std::string e) {
        if (erreur_.empty()) erreur_ = std::move(e);
        return false;
    }
    const std::string& Erreur() const { return erreur_; }

private:
    // Written as n_ - pos_ < k because pos_ never passes n_: each advance follows a check here or
    // an equal one. This form cannot overflow the way pos_ + k could for a huge k.
    bool Reste(std::size_t k, const char* quoi) {
        if (n_ - pos_ < k) return Faute(std::string("message tronqué (") + quoi + ")");
        return true;
    }
    const std::uint8_t* d_;
    std::size_t n_;
    std::size_t pos_ = 0;
    std::string erreur_;
};

// Reads the kind byte, then that kind's fields in exactly the order Encoder writes them. A field
// added on one side only makes every packet of that kind refused.
bool Lire(Lecteur& l, Paquet& p) {
    std::uint8_t g;
    if (!l.Octet(g, "genre")) return false;
    // The byte is checked before the cast, so a value outside the enumeration never becomes a
    // Genre.
    if (!Genre_Connu(g)) return l.Faute("genre de message inconnu (" + std::to_string(g) + ")");
    p.Type = static_cast<Genre>(g);
    switch (p.Type) {
    case Genre::Bonjour:
    case Genre::DemandeInfo:
        // Both kinds carry magic and version. Only Bonjour adds the player name and the
        // fingerprints, which may reach LongueurDonneesMax.
        if (!l.Entier(p.Magie, "magie") || !l.Entier(p.Version, "version")) return false;
        if (p.Type == Genre::Bonjour &&
            (!l.Texte(p.Texte, "nom du joueur") || !l.Texte(p.Donnees, "empreintes des données", LongueurDonneesMax)))
            return false;
        break;
    case Genre::Accueil:
        if (!l.Entier(p.Magie, "magie") || !l.Entier(p.Version, "version") || !l.Entier(p.ID, "identifiant") ||
            !l.Texte(p.Texte, "nom de la session"))
            return false;
        break;
    case Genre::Refus:
    case Genre::Annonce:
        if (!l.Texte(p.Texte, "raison")) return false;
        break;
    case Genre::ListeJoueurs: {
        std::int32_t n;
        if (!l.Entier(n, "nombre de joueurs")) return false;
        // The count is checked before resize, so a hostile count cannot size the vector. A list
        // needs at least one player; 17 is refused.
        if (n < 1 || n > JoueursMax)
            return l.Faute("nombre de joueurs " + std::to_string(n) + " hors de 1 à " + std::to_string(JoueursMax));
        p.Joueurs.resize(static_cast<std::size_t>(n));
        for (auto& j : p.Joueurs)
            if (!l.Entier(j.ID, "identifiant") || !l.Texte(j.Nom, "nom du joueur") || !l.Booleen(j.Parti, "départ"))
                return false;
        break;
    }
    case Genre::Message:
        if (!l.Entier(p.ID, "expéditeur") || !l.Entier(p.Partie, "partie") || !l.Entier(p.Tour, "tour") ||
            !l.Entier(p.Noperso, "numéro") || !l.Texte(p.Texte, "texte") || !l.Reel(p.X, "X") || !l.Reel(p.Y, "Y") ||
            !l.Reel(p.Z, "Z"))
            return false;
        break;
    case Genre::Choix:
        if (!l.Texte(p.Texte, "choix de la partie", LongueurChoixMax)) return false;
        break;
    case Genre::Places: {
        std::int32_t n;
        if (!l.Entier(n, "nombre de places")) return false;
        // Unlike the player list, a list of places may be empty.
        if (n < 0 || n > JoueursMax)
            return l.Faute("nombre de places " + std::to_string(n) + " hors de 0 à " + std::to_string(JoueursMax));
        p.Places.resize(static_cast<std::size_t>(n));
        for (auto& x : p.Places) {
            std::uint8_t genre;
            if (!l.Octet(genre, "genre de personnage") || !l.Texte(x.Nom, "nom du personnage") ||
                !l.Entier(x.Equipe, "équipe"))
                return false;
            // The kind byte is checked after the whole entry is read, and is cast only once it is
            // known to be in range.
            if (genre > PlacePrevue::GenreMax)
                return l.Faute("genre de personnage inconnu (" + std::to_string(genre) + ")");
            x.Type = static_cast<PlacePrevue::Genre>(genre);
            // What the list shows: a team where a character is told, a
            // name on one line for a hero, nothing else.
            const bool equipe = x.Type == PlacePrevue::Genre::Heros || x.Type == PlacePrevue::Genre::Villageois ||
                                x.Type == PlacePrevue::Genre::Soldat;
            // Heroes, villagers and soldiers need a team from 1 to 32767; every other kind needs
            // 0. For example, a soldier with team 0 is refused.
            if (equipe ? x.Equipe < 1 || x.Equipe > 32767 : x.Equipe != 0)
                return l.Faute("équipe " + std::to_string(x.Equipe) + " impossible pour ce personnage");
            // A hero must have a name and any other kind must have none: a hero with "" gives
            // "héros sans nom".
            if ((x.Type == PlacePrevue::Genre::Heros) == x.Nom.empty())
                return l.Faute(x.Nom.empty() ? "héros sans nom" : "nom donné à un personnage qui n'est pas un héros");
            // Bytes from 0x80 up pass, since Texte already required valid UTF-8.
            for (const char c : x.Nom)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    return l.Faute("nom du personnage avec un caractère de contrôle");
        }
        break;
    }
    case Genre::Info:
        if (!l.Texte(p.Texte, "nom de la session") || !l.Entier(p.NombreJoueurs, "nombre de joueurs") ||
            !l.Entier(p.NombreJoueursMax, "nombre de joueurs maximum") || !l.Booleen(p.EnJeu, "partie commencée"))
            return false;
        break;
    }
    return l.Termine();
}

}  // namespace

bool Utf8Valide(const std::string& s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t k;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 to FF could only
        // give code points past U+10FFFF, so they are refused at once.
        if (c >= 0xC2 && c <= 0xDF) {
            k = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            k = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            k = 3;
            cp = c & 0x07;
        } else return false;
        // The k continuation bytes must all lie before the end. "\xE2\x82" at the end gives n - i
        // = 2 with k = 2, which is refused.
        if (n - i <= k) return false;
        for (std::size_t j = 1; j <= k; ++j) {
            const auto d = static_cast<unsigned char>(s[i + j]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Refuses overlong three- and four-byte forms, code points past U+10FFFF and surrogates.
        // For example, E0 80 80 decodes to 0, which is below 0x800.
        if ((k == 2 && cp < 0x800) || (k == 3 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += k + 1;
    }
    return true;
}

// Writes the kind byte, then the same fields in the same order that Lire reads them. Choix uses
// Refus's layout, a single text. No bound is applied here.
std::vector<std::uint8_t> Encoder(const Paquet& p) {
    Ecrivain e;
    e.Octet(static_cast<std::uint8_t>(p.Type));
    switch (p.Type) {
    case Genre::Bonjour:
    case Genre::DemandeInfo:
        e.Entier(p.Magie);
        e.Entier(p.Version);
        if (p.Type == Genre::Bonjour) {
            e.Texte(p.Texte);
            e.Texte(p.Donnees);
        }
        break;
    case Genre::Accueil:
        e.Entier(p.Magie);
        e.Entier(p.Version);
        e.Entier(p.ID);
        e.Texte(p.Texte);
        break;
    case Genre::Refus:
    case Genre::Annonce:
    case Genre::Choix: e.Texte(p.Texte); break;
    case Genre::ListeJoueurs:
        // Written as a signed count, which the reader requires to be between 1 and JoueursMax.
        e.Entier(static_cast<std::int32_t>(p.Joueurs.size()));
        for (const auto& j : p.Joueurs) {
            e.Entier(j.ID);
            e.Texte(j.Nom);
            e.Octet(j.Parti ? 1 : 0);
        }
        break;
    case Genre::Message:
        e.Entier(p.ID);
        e.Entier(p.Partie);
        e.Entier(p.Tour);
        e.Entier(p.Noperso);
        e.Texte(p.Texte);
        e.Reel(p.X);
        e.Reel(p.Y);
        e.Reel(p.Z);
        break;
    case Genre::Places:
        e.Entier(static_cast<std::int32_t>(p.Places.size()));
        for (const auto& x : p.Places) {
            e.Octet(static_cast<std::uint8_t>(x.Type));
            e.Texte(x.Nom);
            e.Entier(x.Equipe);
        }
        break;
    case Genre::Info:
        e.Texte(p.Texte);
        e.Entier(p.NombreJoueurs);
        e.Entier(p.NombreJoueursMax);
        e.Octet(p.EnJeu ? 1 : 0);
        break;
    }
    return e.Fin();
}

// The size is checked before any field is read. On failure, Erreur, when given, receives the first
// fault's reason inside one French sentence.
std::optional<Paquet> Decoder(const std::uint8_t* Donnees, std::size_t Taille, std::string* Erreur) {
    Lecteur l(Donnees, Taille);
    Paquet p;
    bool ok;
    if (Taille > TaillePaquetMax)
        ok = l.Faute("message de " + std::to_string(Taille) + " octets (au plus " + std::to_string(TaillePaquetMax) +
                     ")");
    else ok = Lire(l, p);
    if (!ok) {
        if (Erreur) *Erreur = "Message réseau refusé : " + l.Erreur() + ".";
        return std::nullopt;
    }
    return p;
}

}  // namespace Protocole

namespace Protocole {
// Walks back from the byte at the bound while it is a continuation byte, so the cut falls just
// before a lead byte. With a two-byte character at bytes 255 and 256, s[256] is a continuation
// byte, so 255 bytes are kept. s[n] is in range because the size exceeds the bound.
std::string Borner(std::string s) {
    if (s.size() <= LongueurTexteMax) return s;
    std::size_t n = LongueurTexteMax;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    s.resize(n);
    return s;
}

// A CR directly followed by LF is dropped, so the LF alone becomes the space: "a\r\nb" gives "a
// b", while a lone CR gives one space.
std::string Sur_Une_Ligne(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
        if (c < 0x20 || c == 0x7F) {
            r += ' ';
            continue;
        }
        // U+0085, U+2028 and U+2029 break lines too.
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x85) {
            r += ' ';
            ++i;
            continue;
        }
        // U+2028 and U+2029 are the three bytes E2 80 A8 and E2 80 A9; all three become a single
        // space.
        if (c == 0xE2 && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(s[i + 2]) == 0xA8 || static_cast<unsigned char>(s[i + 2]) == 0xA9)) {
            r += ' ';
            i += 2;
            continue;
        }
        r += static_cast<char>(c);
    }
    return r;
}
}  // namespace Protocole
