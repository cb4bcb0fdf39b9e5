// Painting the last frame of the back buffer into the drawing area, scaled
// with its aspect kept, and the target rectangle the mouse maps through.
#include "platform/qt/WidgetEcran.h"

#include <QPainter>

#include <cstdint>
#include <cstring>

#include "platform/Surface.h"

WidgetEcran::WidgetEcran(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

namespace {

// A 5-6-5 pixel in the 32-bit form of the window's own picture, each channel
// widened by repeating its high bits (as Qt does): written out so that the
// compiler converts many pixels at once.
inline std::uint32_t Vers32(std::uint32_t c) {
    return 0xFF000000u | (((c << 3) & 0xF8u) | ((c >> 2) & 0x7u)) | (((c << 5) & 0xFC00u) | ((c >> 1) & 0x300u)) |
           (((c << 8) & 0xF80000u) | ((c << 3) & 0x70000u));
}

[[gnu::optimize("tree-vectorize")]] void Convertir(const std::uint16_t* s, std::uint32_t* d, int n) {
    for (int i = 0; i < n; ++i) d[i] = Vers32(s[i]);
}

}  // namespace

void WidgetEcran::Afficher(const Surface& back) {
    if (back.Vide()) return;
    const std::size_t octets = static_cast<std::size_t>(back.Largeur()) * 2;
    if (image_.width() != back.Largeur() || image_.height() != back.Hauteur()) {
        image_ = QImage(back.Largeur(), back.Hauteur(), QImage::Format_RGB16);
    } else {
        // The same picture again (a paused game): nothing to paint.
        int y = 0;
        while (y < back.Hauteur() && std::memcmp(image_.constScanLine(y), back.Rangee(y), octets) == 0) ++y;
        if (y == back.Hauteur()) {
            ++identiques_;
            return;
        }
    }
    for (int y = 0; y < back.Hauteur(); ++y) std::memcpy(image_.scanLine(y), back.Rangee(y), octets);
    montreeAJour_ = false;
    ++peintures_;
    repaint();
}

QRect WidgetEcran::Cible() const {
    if (image_.isNull()) return rect();
    QSize taille = image_.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2), taille);
}

void WidgetEcran::Preparer(const QSize& cible) {
    if (montree_.size() != cible) {
        montree_ = QImage(cible, QImage::Format_RGB32);
        montreeAJour_ = false;
    }
    if (montreeAJour_) return;
    // Target pixel x covers source pixels [x L / l, (x + 1) L / l): one, or
    // two where the picture loses a column (or a row), which are then mixed
    // half and half so that a line one pixel thin never vanishes. The
    // columns between two mixed ones are converted as they are.
    const int l = cible.width(), h = cible.height(), L = image_.width(), H = image_.height();
    auto debut = [](int i, int n, int N) { return static_cast<int>(static_cast<long long>(i) * N / n); };
    doubles_.clear();
    for (int x = 0; x < l; ++x)
        if (debut(x + 1, l, L) - debut(x, l, L) >= 2) doubles_.push_back(x);
    std::vector<std::uint16_t> melange;
    auto ligne = [&](const std::uint16_t* a, const std::uint16_t* b, std::uint32_t* d) {
        if (b != nullptr) {
            melange.resize(static_cast<std::size_t>(L));
            for (int i = 0; i < L; ++i) melange[static_cast<std::size_t>(i)] = Melange565(a[i], b[i]);
            a = melange.data();
        }
        int x = 0;
        for (std::size_t k = 0; k <= doubles_.size(); ++k) {
            const int fin = k < doubles_.size() ? doubles_[k] : l;
            Convertir(a + debut(x, l, L), d + x, fin - x);
            if (fin == l) break;
            const int c = debut(fin, l, L);
            d[fin] = Vers32(Melange565(a[c], a[c + 1]));
            x = fin + 1;
        }
    };
    for (int y = 0; y < h; ++y) {
        const int r = debut(y, h, H);
        const auto* a = reinterpret_cast<const std::uint16_t*>(image_.constScanLine(r));
        const auto* b =
            debut(y + 1, h, H) - r >= 2 ? reinterpret_cast<const std::uint16_t*>(image_.constScanLine(r + 1)) : nullptr;
        ligne(a, b, reinterpret_cast<std::uint32_t*>(montree_.scanLine(y)));
    }
    montreeAJour_ = true;
}

void WidgetEcran::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect cible = Cible();
    if (cible != rect()) p.fillRect(rect(), Qt::black);
    if (image_.isNull()) return;
    if (cible.size() == image_.size() ||
        (cible.width() < image_.width() && cible.width() >= image_.width() * EchelleSansLissage &&
         cible.height() >= image_.height() * EchelleSansLissage)) {
        // The window's picture is 32-bit: converted here once per frame,
        // with the few rows and columns a picture slightly too large loses
        // mixed into their neighbours (smoothing the whole frame would cost
        // a good part of a core at every frame).
        Preparer(cible.size());
        p.drawImage(cible.topLeft(), montree_);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(cible, image_);
    }
}
