// The picture generator's drawing helpers: canvases turned into the game's
// bitmaps, periodic noise and the shapes the pictures are made of.
#include "tools/Dessin.h"

#include <algorithm>
#include <cmath>

#include "platform/ImageBMP.h"
#include "platform/Surface.h"

QImage Toile(int largeur, int hauteur) {
    // The canvas is at least 1×1, in ARGB32, and starts fully transparent.
    QImage image(std::max(1, largeur), std::max(1, hauteur), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

bool Enregistrer(const QImage& image, const fs::path& chemin) {
    // The conversion to ARGB32 makes each scanline an array of QRgb.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Surface s(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = ligne[x];
            // Pixels that are less than half opaque are skipped.
            if (qAlpha(c) < 128) continue;  // transparent: black
            int r = qRed(c), g = qGreen(c), b = qBlue(c);
            // Antialiased edges keep the shape's own colour (the canvas is
            // not premultiplied), so no dark fringe shows on any ground.
            // Never near black: the darkest shade kept is a deep slate.
            const int m = std::max({r, g, b});
            // Dark pixels are lifted. For (10,10,10), m is 10 and each channel gains 15, giving
            // (49,47,55).
            if (m < 40) {
                r = std::max(r, 34) + (40 - m) / 2;
                g = std::max(g, 32) + (40 - m) / 2;
                b = std::max(b, 40) + (40 - m) / 2;
            }
            // The colour is packed with red in the low byte, green above it and blue above that.
            s.DefinirPixel(x, y, Surface::Couleur565(static_cast<std::uint32_t>(r | (g << 8) | (b << 16))));
        }
    }
    return EcrireBMP(s, chemin);
}

std::string Simplifier(std::string_view nom) {
    // Decomposition form D splits an accented letter into its base letter plus a combining mark,
    // and the marks are then dropped, so "Épée" becomes "epee"; œ and æ are spelled out, and any
    // other non-ASCII character is dropped.
    QString q =
        QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size())).normalized(QString::NormalizationForm_D);
    std::string r;
    for (QChar c : q) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        const char16_t u = c.toLower().unicode();
        if (u < 128) r.push_back(static_cast<char>(u));
        else if (u == u'œ') r += "oe";
        else if (u == u'æ') r += "ae";
    }
    return r;
}

// The words must be lowercase ASCII to match, since they are looked for as substrings of the
// simplified name.
bool Contient(std::string_view nom, std::initializer_list<const char*> mots) {
    const std::string s = Simplifier(nom);
    for (const char* m : mots)
        if (s.find(m) != std::string::npos) return true;
    return false;
}

std::uint32_t Empreinte(std::string_view nom) {
    // This is 32-bit FNV-1a over the raw bytes, not over the simplified name, so names that differ
    // only in accents hash differently.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : nom) h = (h ^ c) * 16777619u;
    return h;
}

QColor TeinteNom(std::string_view nom, int saturation, int valeur) {
    // The hue is the hash modulo 360, so the same name always gives the same hue.
    return QColor::fromHsv(static_cast<int>(Empreinte(nom) % 360), saturation, valeur);
}

QColor Melanger(const QColor& a, const QColor& b, double t) {
    // t is clamped to 0..1, and every channel, alpha included, is mixed linearly: t = 0.25 keeps
    // 75% of a.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t),
                            static_cast<float>(a.alphaF() * (1 - t) + b.alphaF() * t));
}

QColor Varier(const QColor& c, int delta) {
    // Red, green and blue are shifted together and clamped; alpha is unchanged.
    return QColor(std::clamp(c.red() + delta, 0, 255), std::clamp(c.green() + delta, 0, 255),
                  std::clamp(c.blue() + delta, 0, 255), c.alpha());
}

// The grid has n_ × n_ random values in [0,1), fixed by the seed, over a 32-unit period; n_ is 32
// divided by the cell size.
BruitPeriodique::BruitPeriodique(std::uint32_t graine, int cellule) : cellule_(cellule), n_(32 / cellule) {
    std::mt19937 gen(graine);
    std::uniform_real_distribution<double> d(0.0, 1.0);
    grille_.resize(static_cast<std::size_t>(n_ * n_));
    for (double& v : grille_) v = d(gen);
}

double BruitPeriodique::Valeur(double x, double y) const {
    auto mod = [](double v, double m) {
        v = std::fmod(v, m);
        return v < 0 ? v + m : v;
    };
    // Coordinates are wrapped into [0,32) even when negative, then measured in cells.
    x = mod(x, 32.0) / cellule_;
    y = mod(y, 32.0) / cellule_;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) {
        // Grid indices wrap modulo n_, so the neighbour past the last cell reads the first one and
        // tiles join seamlessly. With a cell size of 8 (n_ = 4), x = 30 maps to 3.75, which blends
        // cell 3 with cell 0.
        return grille_[static_cast<std::size_t>(((j % n_ + n_) % n_) * n_ + ((i % n_ + n_) % n_))];
    };
    // A smoothstep weight gives a gentler blend than a straight linear one; the result stays
    // within [0,1].
    auto lisse = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = lisse(fx), sy = lisse(fy);
    const double a = at(x0, y0) * (1 - sx) + at(x0 + 1, y0) * sx;
    const double b = at(x0, y0 + 1) * (1 - sx) + at(x0 + 1, y0 + 1) * sx;
    return a * (1 - sy) + b * sy;
}

void Forme(QPainter& p, const QPainterPath& chemin, const QColor& remplissage, double epaisseur) {
    p.setBrush(remplissage);
    // The outline is 70 levels darker than the fill, and a thickness of 0 or less draws no
    // outline.
    if (epaisseur > 0) p.setPen(QPen(Varier(remplissage, -70), epaisseur));
    else p.setPen(Qt::NoPen);
    p.drawPath(chemin);
}

void Ellipse(QPainter& p, double x, double y, double l, double h, const QColor& c, double epaisseur) {
    QPainterPath chemin;
    // (x, y) is the top-left corner of a box l wide and h high.
    chemin.addEllipse(QRectF(x, y, l, h));
    Forme(p, chemin, c, epaisseur);
}

void Rect(QPainter& p, double x, double y, double l, double h, const QColor& c, double epaisseur) {
    QPainterPath chemin;
    chemin.addRect(QRectF(x, y, l, h));
    Forme(p, chemin, c, epaisseur);
}
