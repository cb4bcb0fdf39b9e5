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
    reduiteAJour_ = false;
    ++peintures_;
    repaint();
}

QRect WidgetEcran::Cible() const {
    if (image_.isNull()) return rect();
    QSize taille = image_.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2), taille);
}

void WidgetEcran::Reduire(const QSize& cible) {
    if (reduite_.size() != cible) {
        reduite_ = QImage(cible, QImage::Format_RGB16);
        reduiteAJour_ = false;
    }
    if (reduiteAJour_) return;
    // Target pixel x covers source pixels [x L / l, (x + 1) L / l): one, or
    // two where the picture loses a column (or a row), which are then mixed
    // half and half so that a line one pixel thin never vanishes. The
    // columns between two mixed ones are copied as they are.
    const int l = cible.width(), h = cible.height(), L = image_.width(), H = image_.height();
    auto debut = [](int i, int n, int N) { return static_cast<int>(static_cast<long long>(i) * N / n); };
    doubles_.clear();
    for (int x = 0; x < l; ++x)
        if (debut(x + 1, l, L) - debut(x, l, L) >= 2) doubles_.push_back(x);
    auto ligne = [&](const std::uint16_t* a, const std::uint16_t* b, std::uint16_t* d) {
        int x = 0;
        for (std::size_t k = 0; k <= doubles_.size(); ++k) {
            const int fin = k < doubles_.size() ? doubles_[k] : l;
            const int s = debut(x, l, L);
            if (b == nullptr) {
                std::memcpy(d + x, a + s, static_cast<std::size_t>(fin - x) * 2);
            } else {
                for (int i = 0; i < fin - x; ++i) d[x + i] = Melange565(a[s + i], b[s + i]);
            }
            if (fin == l) break;
            const int c = debut(fin, l, L);
            std::uint16_t v = Melange565(a[c], a[c + 1]);
            if (b != nullptr) v = Melange565(v, Melange565(b[c], b[c + 1]));
            d[fin] = v;
            x = fin + 1;
        }
    };
    for (int y = 0; y < h; ++y) {
        const int r = debut(y, h, H);
        const auto* a = reinterpret_cast<const std::uint16_t*>(image_.constScanLine(r));
        const auto* b = debut(y + 1, h, H) - r >= 2 ? reinterpret_cast<const std::uint16_t*>(image_.constScanLine(r + 1))
                                                     : nullptr;
        ligne(a, b, reinterpret_cast<std::uint16_t*>(reduite_.scanLine(y)));
    }
    reduiteAJour_ = true;
}

void WidgetEcran::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect cible = Cible();
    if (cible != rect()) p.fillRect(rect(), Qt::black);
    if (image_.isNull()) return;
    if (cible.size() == image_.size()) {
        p.drawImage(cible.topLeft(), image_);
    } else if (cible.width() < image_.width() && cible.width() >= image_.width() * EchelleSansLissage &&
               cible.height() >= image_.height() * EchelleSansLissage) {
        // Smoothing the whole frame costs a good part of a core at every
        // frame; for a few pixels short, merging the lost rows and columns
        // into their neighbours shows the same.
        Reduire(cible.size());
        p.drawImage(cible.topLeft(), reduite_);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(cible, image_);
    }
}
