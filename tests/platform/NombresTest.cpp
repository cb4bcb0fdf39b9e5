// Numbers (Nombres): lenient and strict reading, rounding half to even,
// bounding to a field's type, writing and reading back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/Nombres.h"

TEST(Nombres, ConversionIndulgente) {
    struct Cas {
        const char* texte;
        double attendu;
    };
    const Cas cas[] = {
        {"", 0},         {"abc", 0},
        {"  42", 42},    {"-3.5kg", -3.5},
        {"+7", 7},       {"1e3", 1000},
        {"2E-2x", 0.02}, {"1e", 1},
        {".5", 0.5},     {"5.", 5},
        {"3,5", 3},      {"\t 12 34", 12},
        {"-", 0},        {"0.7055475", 0.7055475},
    };
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(Val(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(Nombres, ConversionStricte) {
    EXPECT_EQ(ValeurStricte(" 12 "), 12.0);
    EXPECT_EQ(ValeurStricte("1.25"), 1.25);
    EXPECT_EQ(ValeurStricte("1,25"), 1.25);
    EXPECT_EQ(ValeurStricte("-4e2"), -400.0);
    for (const char* mauvais : {"", "  ", "12a", "a12", "1.2.3", "--1", "1e999"})
        EXPECT_FALSE(ValeurStricte(mauvais).has_value()) << '"' << mauvais << '"';
}

// A setting's number: the one its value begins with, read as Val reads it
// (the point the only decimal separator, so a comma ends the number);
// nothing when it begins with none.
TEST(Nombres, LectureEnTete) {
    struct Cas {
        const char* texte;
        std::optional<double> attendu;
    };
    const Cas cas[] = {
        {"3 lignes", 3},
        {"12abc", 12},
        {" 7 ", 7},
        {"0,5", 0},
        {"-0,25", 0},
        {"2,75 s", 2},
        {"1.5", 1.5},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {",5", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(ValeurEnTete(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(Nombres, ArrondiAuPairEtEntier) {
    EXPECT_EQ(Arrondi(0.5), 0);
    EXPECT_EQ(Arrondi(1.5), 2);
    EXPECT_EQ(Arrondi(2.5), 2);
    EXPECT_EQ(Arrondi(-2.5), -2);
    EXPECT_EQ(Arrondi(2.5000001), 3);
    EXPECT_EQ(Entier(-0.5), -1);
    EXPECT_EQ(Entier(2.9), 2);
    // The rounding written out is the library's, bit for bit (the sign of a
    // zero included), for halves, neighbours of halves, the edges of the
    // exact range and what lies beyond.
    const double deux52 = 4503599627370496.0;
    const double valeurs[] = {
        0.0,         -0.0,     0.25,         -0.25,        0.5,          -0.5,   0.49999999999999994,
        1.5,         -1.5,     2.5,          3.5,          -3.5,         1e-300, -1e-300,
        12345.5,     -12346.5, 2147483647.5, deux52 - 0.5, deux52 - 1.5, deux52, deux52 + 1,
        -deux52 - 2, 1e300,    -1e300,       INFINITY,     -INFINITY};
    for (double v : valeurs) {
        for (double x : {v, std::nextafter(v, INFINITY), std::nextafter(v, -INFINITY)}) {
            EXPECT_EQ(std::signbit(Arrondi(x)), std::signbit(std::nearbyint(x))) << x;
            EXPECT_EQ(Arrondi(x), std::nearbyint(x)) << x;
            EXPECT_EQ(std::signbit(Entier(x)), std::signbit(std::floor(x))) << x;
            EXPECT_EQ(Entier(x), std::floor(x)) << x;
        }
    }
    EXPECT_TRUE(std::isnan(Arrondi(NAN)));
    EXPECT_TRUE(std::isnan(Entier(NAN)));
}

TEST(Nombres, RangementDansUnChamp) {
    EXPECT_EQ(VersEntier16(32767.4), 32767);
    EXPECT_EQ(VersEntier16(-32768.5), -32768);  // half to even stays in range
    EXPECT_THROW(VersEntier16(32767.5), std::range_error);
    EXPECT_THROW(VersEntier32(3e9), std::range_error);
    EXPECT_THROW(VersEntier32(NAN), std::range_error);
    EXPECT_EQ(Sature16(1e9), 32767);
    EXPECT_EQ(Sature16(-1e9), -32768);
    EXPECT_EQ(Sature32(NAN), 0);
    EXPECT_EQ(Sature32(2.5), 2);
}

TEST(Nombres, EcritureAllerRetour) {
    for (double x : {0.0, 1.0, -2.5, 0.1, 1234567.891, 1e-9, 12345678901234.0}) {
        auto relu = ValeurStricte(TexteNombre(x));
        ASSERT_TRUE(relu.has_value()) << TexteNombre(x);
        EXPECT_EQ(*relu, x);
        EXPECT_EQ(Val(TexteNombre(x)), x);
    }
    EXPECT_EQ(TexteChiffresFrancais(2.5), "2,5");
    EXPECT_EQ(TexteDecimalesFrancais(1.0 / 3.0, 2), "0,33");
}

// A pattern of fixed decimals ("0.0", "0.00"): rounded to them, the French
// comma, no minus sign on a value that rounds to nothing.
TEST(Nombres, TexteAuxDecimalesDonnees) {
    struct Cas {
        double x;
        int decimales;
        const char* attendu;
    };
    const Cas cas[] = {
        {3.0 * 1.2, 1, "3,6"},
        {2.0, 2, "2,00"},
        {-0.04, 1, "0,0"},
        {-0.06, 1, "-0,1"},
        {1234.5678, 0, "1235"},
        {1e20, 1, "100000000000000000000,0"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "0,00"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteDecimalesFrancais(c.x, c.decimales), c.attendu) << c.x;
}

// What a window shows: the significant digits of the value's precision,
// never the binary leftovers of a sum, and never an exponent.
TEST(Nombres, TexteAuxChiffresDuType) {
    struct Cas {
        double x;
        int chiffres;
        const char* attendu;
    };
    const Cas cas[] = {
        {30.04800000000001, 15, "30,048"},
        {30.04800000000023, 15, "30,0480000000002"},
        {166.3164000410493, 15, "166,316400041049"},
        {0.1 + 0.2, 15, "0,3"},
        {static_cast<float>(0.07) * 100.0f, 7, "7"},
        {static_cast<double>(1.1f) * 100, 7, "110"},
        {12.5, 7, "12,5"},
        {120.0, 15, "120"},
        {-2.25, 15, "-2,25"},
        {1e20, 15, "100000000000000000000"},
        {-0.0, 15, "0"},
        {std::numeric_limits<double>::infinity(), 15, "0"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteChiffresFrancais(c.x, c.chiffres), c.attendu) << c.x;
}
