// The chat box of the setup window: a line typed goes with Enter; a paste
// (or a drop) the box cannot hold as one line, a block of lines or a line
// longer than the box, goes at once as the lines it holds, each a line of
// its own, as typed lines go; nothing of it is cut off on the way.
#pragma once

#include <QLineEdit>
#include <QStringList>

#include <functional>

class BoiteDiscussion : public QLineEdit {
public:
    explicit BoiteDiscussion(QWidget* parent);
    // Run with the lines of a paste the box cannot hold, in order (the
    // box's text around the cursor joined to the first and the last); the
    // box is empty then. A line may be longer than the box.
    std::function<void(const QStringList& Lignes)> LignesCollees;
    // Text put in the box at the cursor as a paste puts it.
    void Coller(const QString& Texte);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

// The line cut into pieces of at most MaxCaracteres characters whose UTF-8
// takes at most MaxOctets bytes, at a space where one lies in the second
// half of a piece; never inside a character. An empty line gives none.
QStringList Morceaux_Ligne(const QString& Ligne, int MaxCaracteres, int MaxOctets);

// A pasted text's lines: every kind of line break ends one.
QStringList Lignes_Collees(const QString& Texte);
