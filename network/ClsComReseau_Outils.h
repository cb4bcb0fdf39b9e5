// What the files of the network session (ClsComReseau*.cpp) share: the
// words of its notices to the player, how a text travels (its kind, its
// channel), the fingerprints' place in the message shape, and the bounds
// of what it keeps for a player who does not read it.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/ClsComReseau.h"
#include "network/MessageReseau.h"

namespace ComReseau {

using Protocole::Genre;
using Protocole::Paquet;

constexpr const char* Section = "Reseau";
constexpr const char* EchecConnexion = "Impossible d'établir la connexion";

inline bool EstDiscussion(const std::string& t) { return Sorte_Message(t) == SorteMessage::Discussion; }

// What the turns wait for travels on a channel of its own: a chat line or
// a fingerprint lost and sent again never holds back an end of turn. The
// fingerprints are compared whenever they come (a late one only delays the
// check), so they need no place among the turn's messages.
inline Canal CanalDe(const std::string& t) {
    const SorteMessage s = Sorte_Message(t);
    return s == SorteMessage::Discussion || s == SorteMessage::Empreinte ? Canal::Annexe : Canal::Tour;
}

// A fingerprint section in the message shape: the section's index in the
// character field, its 64 bits as two halves in X and Y (a double holds
// 32 bits exactly). Written and read by this one pair.
struct EmpreinteMessage {
    std::int32_t Section = 0;
    std::uint64_t Valeur = 0;
};

inline bool EntierExact32(double v) { return v >= 0 && v <= 4294967295.0 && std::floor(v) == v; }

inline void Empreinte_Ecrire(Paquet& p, const EmpreinteMessage& e) {
    p.Texte = CodesSession::Empreinte;
    p.Noperso = e.Section;
    p.X = static_cast<double>(e.Valeur >> 32);
    p.Y = static_cast<double>(e.Valeur & 0xFFFFFFFFULL);
}

// Nothing for a section that does not exist or halves that are not 32-bit
// whole numbers.
inline std::optional<EmpreinteMessage> Empreinte_Lire(std::int32_t Noperso, double X, double Y) {
    if (Noperso < 0 || Noperso >= static_cast<std::int32_t>(NombrePartiesEtat) || !EntierExact32(X) ||
        !EntierExact32(Y))
        return std::nullopt;
    return EmpreinteMessage{Noperso, (static_cast<std::uint64_t>(X) << 32) | static_cast<std::uint64_t>(Y)};
}

// Names compared as a player reads them: "alice" is "Alice" in a chat line.
inline bool MemeNom(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

// A reason as the player reads it on a line of its own: a sentence, with
// its capital and its full stop (the host's reasons, the transport's, ours).
inline std::string Phrase(std::string t) {
    if (t.empty()) return t;
    if (t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
    else if (t.rfind("\xC3\xA9", 0) == 0) t.replace(0, 2, "\xC3\x89");  // é -> É
    const char fin = t.back();
    if (fin != '.' && fin != '!' && fin != '?') t += '.';
    return t;
}

// The join failed: the first line for every failure, then why.
inline std::string Echec(const std::string& raison) {
    return raison.empty() ? std::string(EchecConnexion) : std::string(EchecConnexion) + "\n" + Phrase(raison);
}

// A duration for the player: "30 s", "1,5 s".
inline std::string Secondes(std::uint32_t ms) {
    if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    return std::to_string(ms / 1000) + "," + std::to_string(ms % 1000 / 100) + " s";
}

// The handshake of another version of this program: its kind and magic
// value are where ours are, the rest of its layout may differ.
inline bool AutreVersion(const std::vector<std::uint8_t>& d) {
    if (d.size() < 9 || d[0] != static_cast<std::uint8_t>(Genre::Bonjour)) return false;
    std::uint32_t magie = 0, version = 0;
    for (int i = 0; i < 4; ++i) {
        magie |= static_cast<std::uint32_t>(d[1 + i]) << (8 * i);
        version |= static_cast<std::uint32_t>(d[5 + i]) << (8 * i);
    }
    return magie == Protocole::Magie && static_cast<std::int32_t>(version) != Protocole::Version;
}

// The decoder's reason without its sentence around it.
inline std::string Motif(std::string erreur) {
    const std::string entete = "Message réseau refusé : ";
    if (erreur.rfind(entete, 0) == 0) erreur.erase(0, entete.size());
    if (!erreur.empty() && erreur.back() == '.') erreur.pop_back();
    return erreur;
}

// The most notices kept for a player who does not read them.
constexpr std::size_t AnnoncesMax = 32;
constexpr std::size_t LignesLuesMax = 256;
// Peers the host's transport holds beyond the players and the connections
// waiting: handshakes ENet has not reported yet, listings being let go.
constexpr std::size_t MargePairs = 64;

}  // namespace ComReseau
