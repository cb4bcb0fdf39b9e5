// Choosing the look the game's windows are drawn in, and running Qt's event
// loop for the program.
#include "windows/ApplicationJeu.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

#include <string_view>

namespace {

// A look the player asked Qt for (its variable or its command-line option,
// read before Qt takes its options off the command line) is kept.
bool Style_Demande(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) return true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-style" || a == "--style" || a.starts_with("-style=") || a.starts_with("--style=")) return true;
    }
    return false;
}

// Qt's own event loop rather than GLib's, unless the player chose: the game
// runs no GLib source, and Qt's own loop is woken once for a batch of posted
// events where GLib's is woken for each. Qt reads its variable when it
// builds the application object; the programs the game opens (a browser, a
// text viewer) are not told.
bool Boucle_Qt() {
    if (qEnvironmentVariableIsSet("QT_NO_GLIB")) return false;
    qputenv("QT_NO_GLIB", "1");
    return true;
}

// The chevron of a menu bar too narrow for its menus, drawn at the size
// asked. Qt's own is a set of pictures read when every menu bar is built,
// and reading them loads every picture-format plugin of the system.
class IconeExtension : public QIconEngine {
public:
    explicit IconeExtension(Qt::Orientation Sens) : sens_(Sens) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QPalette::ColorGroup groupe = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        painter->setPen(QPen(QApplication::palette().color(groupe, QPalette::ButtonText), 1.5));
        painter->translate(rect.center());
        if (sens_ == Qt::Vertical) painter->rotate(90);
        const qreal c = std::max(2.0, std::min(rect.width(), rect.height()) * 0.3);
        for (const qreal x : {-c, 0.0}) painter->drawPolyline(QPolygonF({{x, -c}, {x + c, 0.0}, {x, c}}));
        painter->restore();
    }
    // Qt's default leaves the new pixmap's memory as it was found.
    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override {
        QPixmap p(taille);
        p.fill(Qt::transparent);
        QPainter peintre(&p);
        paint(&peintre, QRect(QPoint(0, 0), taille), mode, etat);
        return p;
    }
    QIconEngine* clone() const override { return new IconeExtension(sens_); }

private:
    Qt::Orientation sens_;
};

class StyleJeu : public QProxyStyle {
public:
    explicit StyleJeu(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap icone, const QStyleOption* option, const QWidget* widget) const override {
        if (icone == SP_ToolBarHorizontalExtensionButton) return QIcon(new IconeExtension(Qt::Horizontal));
        if (icone == SP_ToolBarVerticalExtensionButton) return QIcon(new IconeExtension(Qt::Vertical));
        return QProxyStyle::standardIcon(icone, option, widget);
    }
};

}  // namespace

ApplicationJeu::ApplicationJeu(int& argc, char** argv)
    : ApplicationJeu(argc, argv, Style_Demande(argc, argv), Boucle_Qt()) {}

ApplicationJeu::ApplicationJeu(int& argc, char** argv, bool StyleDemande, bool BouclePosee) : QApplication(argc, argv) {
    if (BouclePosee) qunsetenv("QT_NO_GLIB");
    // The classic flat controls: the setup window's pages fit an
    // 800-pixel-wide screen without a scroll bar, and its frames, bars and
    // buttons are drawn with plain lines rather than gradients and
    // stretched pictures, which were most of the setup window's first
    // paint.
    if (!StyleDemande)
        if (QStyle* base = QStyleFactory::create(QStringLiteral("windows"))) setStyle(new StyleJeu(base));
    // Every text of the windows is French, in Latin letters: shaping would
    // only add ligatures and fine kerning there, and measuring and drawing
    // the labels without it is several times faster. Scripts that need
    // shaping still get it.
    QFont police = font();
    police.setStyleStrategy(QFont::PreferNoShaping);
    setFont(police);
}
