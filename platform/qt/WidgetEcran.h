// The drawing area of the engine window: shows the last frame of the back
// buffer, scaled to fit with its aspect kept (black bands beside it) when
// the widget is not the frame's size. The system cursor is hidden over it;
// the game draws its own. A frame the same as the one shown is not painted
// again; a picture a little larger than the widget (a window frame or a
// panel short of a full-screen resolution) is fitted by mixing the few rows
// and columns it loses into their neighbours, not smoothed at every frame.
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

class Surface;

class WidgetEcran : public QWidget {
    Q_OBJECT
public:
    explicit WidgetEcran(QWidget* parent = nullptr);
    // Copies the frame and repaints at once, unless it is the one shown.
    void Afficher(const Surface& back);
    const QImage& Image() const { return image_; }
    // Where the frame lands in the widget.
    QRect Cible() const;
    // Frames painted, and frames skipped as the same as the one shown.
    int Peintures() const { return peintures_; }
    int Identiques() const { return identiques_; }
    // Below this share of the picture's size in either direction the fit
    // is smoothed; from it up, rows and columns are dropped.
    static constexpr double EchelleSansLissage = 0.9;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The picture shown at the size of cible, in the window's own 32-bit
    // form: the frame itself, or, a few pixels smaller, with the rows and
    // columns it loses mixed into their neighbours.
    void Preparer(const QSize& cible);

    QImage image_;
    QImage montree_;
    bool montreeAJour_ = false;
    // Target columns that mix two source columns.
    std::vector<int> doubles_;
    int peintures_ = 0, identiques_ = 0;
};
