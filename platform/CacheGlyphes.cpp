// Building the glyph cache: the game's alphabet decoded from UTF-8, each
// glyph rendered once, and the look-up a line of text draws through.
#include "platform/CacheGlyphes.h"

// The lead byte sets how many continuation bytes follow: 0xC0–0xDF one, 0xE0–0xEF two, 0xF0–0xF7
// three, and bytes below 0xC0 or from 0xF8 none. For example, "é" is C3 A9, so its lead byte 0xC3
// means one byte follows.
char32_t LireCaractereUtf8(std::string_view s, std::size_t& i) {
    auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = octet(i);
    int suite = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0xF8) suite = 0;
    // A sequence needs bytes i to i+suite. When the text ends before its last byte, only the lead
    // byte is consumed and it reads as itself.
    if (suite == 0 || i + static_cast<std::size_t>(suite) >= s.size()) {
        ++i;
        return c;
    }
    // The lead byte's payload mask narrows with the length: 0x1F, 0x0F or 0x07. For C3 A9, v =
    // 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t v = c & (0x3F >> suite);
    for (int k = 1; k <= suite; ++k) {
        unsigned char d = octet(i + static_cast<std::size_t>(k));
        // On a byte that does not continue the sequence, only the lead byte is consumed, so that
        // byte is read afresh as the next character.
        if ((d & 0xC0) != 0x80) {
            ++i;
            return c;
        }
        v = (v << 6) | (d & 0x3F);
    }
    i += static_cast<std::size_t>(suite) + 1;
    return v;
}

std::vector<char32_t> CacheGlyphes::Alphabet() {
    std::vector<char32_t> a;
    for (char32_t c = 0x20; c < 0x7F; ++c) a.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) a.push_back(c);
    for (char32_t c : {U'\u0152', U'\u0153', U'\u0178', U'\u20AC', U'\u2018', U'\u2019', U'\u201C', U'\u201D',
                       U'\u2013', U'\u2014', U'\u2026', U'\u2022'})
        a.push_back(c);
    return a;
}

CacheGlyphes::CacheGlyphes(RenduGlyphes& rendu) {
    Cellule cellule{};
    for (char32_t c : Alphabet()) {
        // The cell is reused across characters and is cleared before each render, so a glyph that
        // inks only some pixels keeps no ink from the glyph before it.
        cellule.fill(0);
        // A character the font lacks gets no entry, so Glyphe shows it as "?".
        if (rendu.Rendre(c, cellule)) Ajouter(c, cellule);
    }
}

void CacheGlyphes::Indexer(char32_t c, std::size_t i) {
    // latin1_ starts as zeros, which would read as index 0. On the first entry it is filled with
    // -1, and Glyphe refuses to read it until then.
    if (!latin1Pret_) {
        latin1_.fill(-1);
        latin1Pret_ = true;
    }
    index_[c] = i;
    if (c < 256) latin1_[c] = static_cast<std::int32_t>(i);
}

void CacheGlyphes::Ajouter(char32_t c, const Cellule& cellule) {
    std::vector<Encre> encre;
    Forme forme;
    for (std::size_t k = 0; k < cellule.size(); ++k) {
        if (!cellule[k]) continue;
        encre.push_back({static_cast<std::uint8_t>(k), cellule[k]});
        // Pixel k sits in row k / 7 at bit k % 7; for example, k = 15 is row 2, bit 1. An empty
        // cell keeps Pleine true.
        forme.Lignes[k / LargeurCellule] |= static_cast<std::uint8_t>(1u << (k % LargeurCellule));
        if (cellule[k] != 255) forme.Pleine = false;
    }
    auto it = index_.find(c);
    // Adding a character again replaces its slot in all three vectors, and its index stays the
    // same.
    if (it != index_.end()) {
        cellules_[it->second] = cellule;
        encres_[it->second] = std::move(encre);
        formes_[it->second] = forme;
        return;
    }
    // The three vectors grow in step, so the offset of a cell in cellules_ also indexes its ink
    // and its shape, as Encres and Formes compute it from the pointer.
    cellules_.push_back(cellule);
    encres_.push_back(std::move(encre));
    formes_.push_back(forme);
    Indexer(c, cellules_.size() - 1);
}

const CacheGlyphes::Cellule* CacheGlyphes::Glyphe(char32_t c) const {
    if (!latin1Pret_) return nullptr;
    if (c < 256) {
        if (latin1_[c] >= 0) return &cellules_[static_cast<std::size_t>(latin1_[c])];
    } else if (auto it = index_.find(c); it != index_.end()) {
        return &cellules_[it->second];
    }
    // Both an unknown character and a Latin-1 character without a glyph fall back here.
    if (latin1_['?'] >= 0) return &cellules_[static_cast<std::size_t>(latin1_['?'])];
    return nullptr;
}
