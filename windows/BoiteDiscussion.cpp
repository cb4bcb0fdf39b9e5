// The setup window's chat box: every way a text reaches it at once (the
// paste keys, the menu's "Coller", the middle button's selection, a drop)
// goes through Coller, which hands a block's lines to the panel.
#include "windows/BoiteDiscussion.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

BoiteDiscussion::BoiteDiscussion(QWidget* parent) : QLineEdit(parent) {}

QStringList Lignes_Collees(const QString& Texte) {
    const QRegularExpression fin(QStringLiteral("\r\n|[\n\r\v\f\u0085\u2028\u2029]"));
    return Texte.split(fin);
}

namespace {

int Octets(QStringView s) { return static_cast<int>(s.toUtf8().size()); }

// Where the piece of Ligne from Debut ends: as many characters as both
// bounds let through, back to a space in its second half.
qsizetype Fin_Morceau(const QString& Ligne, qsizetype Debut, int MaxCaracteres, int MaxOctets) {
    qsizetype fin = std::min<qsizetype>(Ligne.size(), Debut + std::max(1, MaxCaracteres));
    while (fin > Debut + 1 && Octets(QStringView(Ligne).mid(Debut, fin - Debut)) > MaxOctets) --fin;
    // Never between the halves of a character beyond the first plane.
    if (fin < Ligne.size() && fin > Debut + 1 && Ligne[fin].isLowSurrogate()) --fin;
    if (fin >= Ligne.size()) return fin;
    const qsizetype espace = Ligne.lastIndexOf(QLatin1Char(' '), fin - 1);
    return espace > Debut + (fin - Debut) / 2 ? espace + 1 : fin;
}

}  // namespace

QStringList Morceaux_Ligne(const QString& Ligne, int MaxCaracteres, int MaxOctets) {
    QStringList morceaux;
    for (qsizetype debut = 0; debut < Ligne.size();) {
        const qsizetype fin = Fin_Morceau(Ligne, debut, MaxCaracteres, MaxOctets);
        morceaux << Ligne.mid(debut, fin - debut);
        debut = fin;
    }
    return morceaux;
}

void BoiteDiscussion::Coller(const QString& Texte) {
    const qsizetype debut = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype finSel = hasSelectedText() ? debut + selectedText().size() : debut;
    const QStringList lignes = Lignes_Collees(text().left(debut) + Texte + text().mid(finSel));
    // What the box holds as one line goes in as QLineEdit puts it (undo
    // included), to be finished and sent with Enter.
    if (lignes.size() == 1 && lignes.front().size() <= maxLength()) {
        insert(Texte);
        return;
    }
    // A block: every line of it goes at once, what was typed around the
    // cursor with the first and the last, and the box is empty again.
    clear();
    if (LignesCollees) LignesCollees(lignes);
}

void BoiteDiscussion::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
        Coller(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void BoiteDiscussion::contextMenuEvent(QContextMenuEvent* e) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* a : menu->actions())
        if (a->objectName() == QStringLiteral("edit-paste")) {
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this,
                    [this] { Coller(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        }
    menu->exec(e->globalPos());
}

void BoiteDiscussion::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the selection where the desktop has one.
    if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        Coller(QGuiApplication::clipboard()->text(QClipboard::Selection));
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void BoiteDiscussion::dropEvent(QDropEvent* e) {
    // A text dropped from elsewhere lands at the drop as a paste; a move
    // inside the box stays QLineEdit's.
    if (e->source() != this && e->mimeData()->hasText() && !isReadOnly()) {
        deselect();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        Coller(e->mimeData()->text());
        e->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(e);
}
