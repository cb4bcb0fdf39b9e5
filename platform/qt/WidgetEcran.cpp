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
    // Each pixel of the target takes the source pixel under its centre.
    const int l = cible.width(), h = cible.height(), L = image_.width(), H = image_.height();
    colonnes_.resize(static_cast<std::size_t>(l));
    for (int x = 0; x < l; ++x) colonnes_[static_cast<std::size_t>(x)] = static_cast<int>((2LL * x + 1) * L / (2LL * l));
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const std::uint16_t*>(image_.constScanLine(static_cast<int>((2LL * y + 1) * H / (2LL * h))));
        auto* d = reinterpret_cast<std::uint16_t*>(reduite_.scanLine(y));
        for (int x = 0; x < l; ++x) d[x] = s[colonnes_[static_cast<std::size_t>(x)]];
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
        // frame; for a few pixels short, dropped rows hardly show.
        Reduire(cible.size());
        p.drawImage(cible.topLeft(), reduite_);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(cible, image_);
    }
}
