// The program's own bitmap reader, which the look preview of the setup
// window uses, against Qt's, through which the game loads the same sheets:
// the preview shows the pixels the game will draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ImageBMP.h"
#include "platform/Surface.h"
#include "platform/Texte.h"
#include "platform/qt/ImagesQt.h"
#include "tests/Outils.h"

namespace fs = std::filesystem;

namespace {

// Both readers on one file: the number of pixels where they differ, or -1
// when one reads a picture the other refuses.
int Ecarts(const fs::path& chemin) {
    const auto octets = LireFichier(chemin);
    if (!octets) return -1;
    DecodeurImageQt qt;
    const auto image = qt.Decoder(chemin);
    if (DefautBMP(*octets)) return image ? -1 : 0;
    if (!image) return -1;
    const Surface propre = DecoderBMP(*octets, chemin.filename().string());
    if (propre.Largeur() != image->Largeur() || propre.Hauteur() != image->Hauteur()) return -1;
    int ecarts = 0;
    for (std::int32_t y = 0; y < propre.Hauteur(); ++y)
        for (std::int32_t x = 0; x < propre.Largeur(); ++x) ecarts += propre.Rangee(y)[x] != image->Rangee(y)[x];
    return ecarts;
}

// A bitmap of 13 x 7 pixels of `bits` per pixel (a palette below 16),
// rows bottom-up or top-down, every byte of palette and pixels varied.
std::string Bitmap(int bits, bool hautEnBas) {
    constexpr int L = 13, H = 7;
    const int pas = (L * bits + 31) / 32 * 4;
    const int palette = bits <= 8 ? (1 << bits) * 4 : 0;
    std::string o(static_cast<std::size_t>(54 + palette + pas * H), '\0');
    auto ecrire = [&](int ou, std::uint32_t v, int octets) {
        for (int i = 0; i < octets; ++i) o[static_cast<std::size_t>(ou + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    o[0] = 'B';
    o[1] = 'M';
    ecrire(2, static_cast<std::uint32_t>(o.size()), 4);
    ecrire(10, static_cast<std::uint32_t>(54 + palette), 4);
    ecrire(14, 40, 4);
    ecrire(18, L, 4);
    ecrire(22, static_cast<std::uint32_t>(hautEnBas ? -H : H), 4);
    ecrire(26, 1, 2);
    ecrire(28, static_cast<std::uint32_t>(bits), 2);
    ecrire(34, static_cast<std::uint32_t>(pas * H), 4);
    for (std::size_t i = 54; i < o.size(); ++i) o[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    return o;
}

}  // namespace

TEST(ImageBMP, LeLecteurDuJeuDonneLesPixelsDeQt) {
    int fichiers = 0;
    for (const auto& e : fs::recursive_directory_iterator(MORVAINE_GAME_DIR)) {
        if (e.path().extension() != ".bmp") continue;
        ++fichiers;
        EXPECT_EQ(Ecarts(e.path()), 0) << e.path();
    }
    EXPECT_GT(fichiers, 50);
    DossierTemporaire d;
    for (const int bits : {1, 4, 8, 24, 32})
        for (const bool hautEnBas : {false, true}) {
            const fs::path chemin = d.Chemin() / ("essai" + std::to_string(bits) + (hautEnBas ? "h" : "b") + ".bmp");
            std::ofstream(chemin, std::ios::binary) << Bitmap(bits, hautEnBas);
            EXPECT_EQ(Ecarts(chemin), 0) << bits << " bits, " << (hautEnBas ? "haut en bas" : "bas en haut");
        }
}
