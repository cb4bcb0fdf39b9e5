// The packets' byte layout: every kind comes back as written, and every
// kind of damage is refused with a French reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "network/MessageReseau.h"

using namespace Protocole;

namespace {

// Builds a Message packet with fixed sender, turn and index values, one of them negative, so the
// tests can check that these fields survive a round trip along with the text and the three
// coordinates.
Paquet Message(std::string texte, double x = 1.5, double y = -2, double z = 0) {
    Paquet p;
    p.Type = Genre::Message;
    p.ID = 3;
    p.Partie = 3;
    p.Tour = 1234;
    p.Noperso = -7;
    p.Texte = std::move(texte);
    p.X = x, p.Y = y, p.Z = z;
    return p;
}

}  // namespace

// The cases include a Places packet with no places at all, so an empty list must also encode and
// decode.
TEST(MessageReseau, EveryKindComesBackAsWritten) {
    std::vector<Paquet> cas;
    cas.push_back(Message("PMV"));
    // Negative zero, a huge finite value and a fractional one check that coordinates come back bit
    // for bit; the sign of -0.0 is checked after the loop.
    cas.push_back(Message("<Élise> bonjour à tous ✓", -0.0, 1e300, -123456789.25));
    Paquet b;
    b.Type = Genre::Bonjour;
    b.Texte = "Aurélien";
    cas.push_back(b);
    Paquet a;
    a.Type = Genre::Accueil;
    a.ID = 4;
    a.Texte = "Ma partie";
    cas.push_back(a);
    Paquet r;
    r.Type = Genre::Refus;
    r.Texte = "la partie a déjà commencé";
    cas.push_back(r);
    Paquet l;
    l.Type = Genre::ListeJoueurs;
    // The second entry has an empty name and Parti set; it is read back through cas[5] below.
    l.Joueurs = {{1, "Hôte", false}, {2, "", true}, {5, "Zoé", false}};
    cas.push_back(l);
    Paquet d;
    d.Type = Genre::DemandeInfo;
    cas.push_back(d);
    Paquet i;
    i.Type = Genre::Info;
    i.Texte = "Session";
    i.NombreJoueurs = 2;
    i.NombreJoueursMax = 4;
    i.EnJeu = true;
    cas.push_back(i);
    Paquet pl;
    pl.Type = Genre::Places;
    // Team 32767 is accepted here while 40000 is refused in the damage test. Aucun and Inconnu
    // pass with team 0, while Inconnu with team 2 is refused there.
    pl.Places = {{PlacePrevue::Genre::Heros, "Hugo-Élie", 1},
                 {PlacePrevue::Genre::Villageois, "", 2},
                 {PlacePrevue::Genre::Soldat, "", 32767},
                 {PlacePrevue::Genre::Aucun, "", 0},
                 {PlacePrevue::Genre::Inconnu, "", 0}};
    cas.push_back(pl);
    Paquet aucune;
    aucune.Type = Genre::Places;
    cas.push_back(aucune);

    for (const Paquet& p : cas) {
        const auto octets = Encoder(p);
        std::string erreur;
        auto q = Decoder(octets, &erreur);
        ASSERT_TRUE(q) << static_cast<int>(p.Type) << " " << erreur;
        // Re-encoding the decoded packet must give the same bytes, so decoding neither drops nor
        // alters any field.
        EXPECT_EQ(Encoder(*q), octets);
        EXPECT_EQ(q->Type, p.Type);
        EXPECT_EQ(q->Texte, p.Texte);
        // Every strict prefix is a truncated packet.
        for (std::size_t n = 0; n < octets.size(); ++n) EXPECT_FALSE(Decoder(octets.data(), n)) << n;
        // One byte more is refused too.
        auto plus = octets;
        plus.push_back(0);
        EXPECT_FALSE(Decoder(plus));
    }
    // Relies on the loop above, which already proved that every case decodes.
    auto q = Decoder(Encoder(cas[1]));
    EXPECT_TRUE(std::signbit(q->X));
    EXPECT_EQ(q->Z, -123456789.25);
    EXPECT_EQ(q->Partie, 3);
    EXPECT_EQ(q->Tour, 1234);
    EXPECT_EQ(q->Noperso, -7);
    EXPECT_EQ(Decoder(Encoder(cas[5]))->Joueurs[1].Parti, true);
    EXPECT_EQ(Decoder(Encoder(pl))->Places, pl.Places);
}

TEST(MessageReseau, DamageIsRefusedWithItsReason) {
    auto message = Encoder(Message("PMV"));
    // Offsets in a message: kind 0, sender 1, turn 5, index 9, text length
    // 13, text 17 (3 bytes), X 20, Y 28, Z 36.
    struct Cas {
        const char* nom;
        std::vector<std::uint8_t> octets;
        const char* raison;
    };
    // Copies the valid "PMV" packet and overwrites bytes from pos onward. The cases below write
    // the text length at 17, the text at 21, X at 24 and Z at 40.
    auto modifie = [&](std::size_t pos, std::vector<std::uint8_t> v) {
        auto m = message;
        for (std::size_t k = 0; k < v.size(); ++k) m[pos + k] = v[k];
        return m;
    };
    const std::uint64_t nan = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN());
    const std::uint64_t inf = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity());
    // Lays out the double's bit pattern low byte first, so NaN or infinity land in a coordinate as
    // the encoder would write them.
    auto reel = [](std::uint64_t u) {
        std::vector<std::uint8_t> v;
        for (int i = 0; i < 8; ++i) v.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return v;
    };
    // The encoder does not shorten this text, so the decoder must be the one that enforces the
    // bound.
    Paquet longue = Message(std::string(LongueurTexteMax + 1, 'a'));
    Paquet liste;
    liste.Type = Genre::ListeJoueurs;
    liste.Joueurs = {{1, "a", false}};
    // Byte 1 is the player count; the last byte is the sole player's Parti flag, where 2 is
    // neither true nor false.
    auto listeVide = Encoder(liste);
    listeVide[1] = 0;
    auto listeTrop = Encoder(liste);
    listeTrop[1] = JoueursMax + 1;
    auto listeBool = Encoder(liste);
    listeBool.back() = 2;
    // A place: kind 0, count 1, then its character's kind 5, name length
    // 6, name 10 (4 bytes: "Hugo"), team 14.
    auto place = [](PlacePrevue x, std::int32_t n = 1) {
        Paquet p;
        p.Type = Genre::Places;
        p.Places.assign(static_cast<std::size_t>(std::max(n, 0)), x);
        auto o = Encoder(p);
        for (int i = 0; i < 4; ++i) o[1 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(n) >> (8 * i));
        return o;
    };
    const PlacePrevue hugo{PlacePrevue::Genre::Heros, "Hugo", 1};
    auto placeGenre = place(hugo);
    // One past the highest kind of character.
    placeGenre[5] = PlacePrevue::GenreMax + 1;
    auto placeControle = place(hugo);
    // Byte 11 is the 'u' of "Hugo"; a newline there must be refused as a control character.
    placeControle[11] = '\n';
    const std::vector<Cas> cas = {
        {"places trop nombreuses", place(hugo, JoueursMax + 1), "nombre de places"},
        {"places en nombre négatif", place(hugo, -1), "nombre de places"},
        {"personnage d'un genre inconnu", placeGenre, "genre de personnage"},
        {"équipe nulle", place({PlacePrevue::Genre::Heros, "Hugo", 0}), "équipe 0"},
        {"équipe négative", place({PlacePrevue::Genre::Villageois, "", -3}), "équipe -3"},
        {"équipe énorme", place({PlacePrevue::Genre::Soldat, "", 40000}), "équipe 40000"},
        {"équipe sans personnage", place({PlacePrevue::Genre::Inconnu, "", 2}), "équipe 2"},
        {"héros sans nom", place({PlacePrevue::Genre::Heros, "", 1}), "héros sans nom"},
        {"villageois nommé", place({PlacePrevue::Genre::Villageois, "Hugo", 1}), "pas un héros"},
        {"nom sur deux lignes", placeControle, "caractère de contrôle"},
        {"nom trop long", place({PlacePrevue::Genre::Heros, std::string(LongueurTexteMax + 1, 'a'), 1}), "au plus"},
        {"vide", {}, "tronqué"},
        {"genre inconnu", modifie(0, {11}), "genre"},
        {"genre zéro", modifie(0, {0}), "genre"},
        {"texte trop long annoncé", modifie(17, {0xff, 0xff, 0xff, 0x7f}), "octets (au plus"},
        {"texte plus long que le message", modifie(17, {40}), "tronqué"},
        {"texte non UTF-8", modifie(21, {0xC3, 0x28}), "UTF-8"},
        {"surrogate", modifie(21, {0xED, 0xA0, 0x80}), "UTF-8"},
        {"X indéfini", modifie(24, reel(nan)), "infini ou indéfini"},
        {"Z infini", modifie(40, reel(inf)), "infini ou indéfini"},
        {"texte borné", Encoder(longue), "au plus"},
        {"liste vide", listeVide, "nombre de joueurs"},
        {"liste trop longue", listeTrop, "nombre de joueurs"},
        {"booléen", listeBool, "ni 0 ni 1"},
        {"paquet énorme", std::vector<std::uint8_t>(TaillePaquetMax + 1, 5), "octets (au plus"},
    };
    // Each refusal must carry both the common prefix and its own reason, matched as substrings.
    for (const Cas& c : cas) {
        std::string erreur;
        EXPECT_FALSE(Decoder(c.octets, &erreur)) << c.nom;
        EXPECT_NE(erreur.find("Message réseau refusé"), std::string::npos) << c.nom;
        EXPECT_NE(erreur.find(c.raison), std::string::npos) << c.nom << ": " << erreur;
    }
}

// Borner cuts at LongueurTexteMax bytes without splitting a character. Here "é" would end one byte
// past the bound, so it is dropped whole rather than halved.
TEST(MessageReseau, BoundCutsBetweenCharacters) {
    std::string s(LongueurTexteMax - 1, 'a');
    s += "é";  // two bytes across the bound
    EXPECT_EQ(Borner(s), std::string(LongueurTexteMax - 1, 'a'));
    EXPECT_TRUE(Utf8Valide(Borner(s)));
    EXPECT_EQ(Borner("court"), "court");
    EXPECT_FALSE(Utf8Valide("\xC0\xAF"));          // overlong
    EXPECT_FALSE(Utf8Valide("\xF4\x90\x80\x80"));  // beyond U+10FFFF
    // A four-byte sequence inside the Unicode range is valid.
    EXPECT_TRUE(Utf8Valide("\xF0\x9F\x8F\xB0"));
}
