// Building and running the desktop's message, question and input boxes,
// centred on the window that asks.
#include "platform/qt/DialoguesQt.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Longest unbroken run of characters a box shows whole; a longer one keeps
// its start and its end (a path keeps its file name).
constexpr int LongueurMotMax = 80;

// Lines a box shows, counting a long line as the lines it wraps into: a
// box of these fits a 1024 x 768 screen with its title and buttons.
constexpr int LignesMax = 30;
constexpr int ColonnesLigne = 90;

// The text's first lines, then how many more: a list that no reader cut
// (a path per line, a fault per line) still makes a box that fits.
QString Borne(const QString& s) {
    const QStringList lignes = s.split('\n');
    int vues = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        vues += 1 + static_cast<int>(lignes[i].size() / ColonnesLigne);
        if (vues <= LignesMax - 1 || (i + 1 == lignes.size() && vues <= LignesMax)) continue;
        const qsizetype autres = lignes.size() - i;
        return QStringList(lignes.mid(0, i)).join('\n') + "\n" +
               QString::fromUtf8("… et %1 %2 de plus.").arg(autres).arg(autres > 1 ? "lignes" : "ligne");
    }
    return s;
}

QString Lisible(const std::string& texte) {
    QString s = Q(texte);
    static const QRegularExpression motLong(QString("\\S{%1,}").arg(LongueurMotMax + 1));
    QRegularExpressionMatch m;
    qsizetype debut = 0;
    while ((m = motLong.match(s, debut)).hasMatch()) {
        const QString mot = m.captured(0);
        const QString court = mot.left(LongueurMotMax / 2) + QChar(0x2026) + mot.right(LongueurMotMax / 2 - 1);
        s.replace(m.capturedStart(0), mot.size(), court);
        debut = m.capturedStart(0) + court.size();
    }
    return Borne(s);
}

// The width a box needs for the window manager to show its whole title
// (the title's text in a bold face, with room for the icon and the
// buttons of the title bar), within the screen.
int LargeurTitre(const QWidget& boite, const QString& titre) {
    QFont gras = boite.font();
    gras.setBold(true);
    int largeur = QFontMetrics(gras).horizontalAdvance(titre) + 140;
    if (const QScreen* ecran = boite.screen()) largeur = std::min(largeur, ecran->availableGeometry().width() - 40);
    return largeur;
}

std::unique_ptr<QMessageBox> Creer(QWidget* parent, QMessageBox::Icon icone, const std::string& Titre,
                                   const std::string& Texte, QMessageBox::StandardButtons boutons,
                                   QMessageBox::StandardButton parDefaut) {
    auto boite = std::make_unique<QMessageBox>(icone, Q(Titre), Lisible(Texte), boutons, parent);
    // The buttons carry French captions whatever translations Qt finds.
    const std::pair<QMessageBox::StandardButton, const char*> textes[] = {{QMessageBox::Ok, "OK"},
                                                                          {QMessageBox::Yes, "&Oui"},
                                                                          {QMessageBox::No, "&Non"},
                                                                          {QMessageBox::Cancel, "Annuler"}};
    for (const auto& [b, t] : textes)
        if (QAbstractButton* bouton = boite->button(b)) bouton->setText(t);
    if (parDefaut != QMessageBox::NoButton) boite->setDefaultButton(parDefaut);
    // A message box takes its width from its text alone: a spacer across
    // its grid keeps it as wide as its title.
    if (auto* grille = qobject_cast<QGridLayout*>(boite->layout()))
        grille->addItem(new QSpacerItem(LargeurTitre(*boite, Q(Titre)), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                        grille->rowCount(), 0, 1, grille->columnCount());
    return boite;
}

// Runs a box; one that its parent took away with it is not deleted twice.
template <typename Boite>
int Executer(std::unique_ptr<Boite> boite) {
    const QPointer<Boite> garde(boite.get());
    const int r = boite->exec();
    if (!garde) static_cast<void>(boite.release());
    return r;
}

QMessageBox::StandardButton Boite(QWidget* parent, QMessageBox::Icon icone, const std::string& Titre,
                                  const std::string& Texte, QMessageBox::StandardButtons boutons,
                                  QMessageBox::StandardButton parDefaut) {
    return static_cast<QMessageBox::StandardButton>(Executer(Creer(parent, icone, Titre, Texte, boutons, parDefaut)));
}

constexpr QMessageBox::Icon Icones[] = {QMessageBox::Information, QMessageBox::Question, QMessageBox::Warning,
                                        QMessageBox::Critical};

}  // namespace

QWidget* DialoguesQt::Parent() const { return parent_ ? parent_.data() : QApplication::activeWindow(); }

std::unique_ptr<QMessageBox> DialoguesQt::Preparer_Message(QWidget* Parent, Icone icone, const std::string& Texte,
                                                           const std::string& Titre) {
    return Creer(Parent, Icones[static_cast<int>(icone)], Titre, Texte, QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<QInputDialog> DialoguesQt::Preparer_Saisie(QWidget* Parent, const std::string& Invite,
                                                           const std::string& Titre, const std::string& Defaut) {
    auto boite = std::make_unique<QInputDialog>(Parent);
    boite->setWindowTitle(Q(Titre));
    boite->setLabelText(Lisible(Invite));
    boite->setTextValue(Q(Defaut));
    boite->setOkButtonText("OK");
    boite->setCancelButtonText("Annuler");
    boite->setMinimumWidth(LargeurTitre(*boite, Q(Titre)));
    return boite;
}

void DialoguesQt::Message(const std::string& Texte, const std::string& Titre, Icone icone) {
    Executer(Preparer_Message(Parent(), icone, Texte, Titre));
}

bool DialoguesQt::Confirmer(const std::string& Texte, const std::string& Titre) {
    return Boite(Parent(), QMessageBox::Question, Titre, Texte, QMessageBox::Ok | QMessageBox::Cancel,
                 QMessageBox::Ok) == QMessageBox::Ok;
}

bool DialoguesQt::Question(const std::string& Texte, const std::string& Titre) {
    return Boite(Parent(), QMessageBox::Question, Titre, Texte, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

Dialogues::Reponse DialoguesQt::QuestionAnnulable(const std::string& Texte, const std::string& Titre) {
    // Closing the box is Cancel: Escape goes to it.
    // Qt's buttons: any other than Yes and No closed the box.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wswitch-enum"
    switch (Boite(Parent(), QMessageBox::Question, Titre, Texte,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return Reponse::Oui;
    case QMessageBox::No: return Reponse::Non;
    default: return Reponse::Annuler;
    }
#pragma GCC diagnostic pop
}

std::optional<std::string> DialoguesQt::Saisie(const std::string& Invite, const std::string& Titre,
                                               const std::string& Defaut) {
    auto boite = Preparer_Saisie(Parent(), Invite, Titre, Defaut);
    const QPointer<QInputDialog> garde(boite.get());
    const int r = boite->exec();
    if (!garde) {
        static_cast<void>(boite.release());
        return std::nullopt;
    }
    if (r != QDialog::Accepted) return std::nullopt;
    return boite->textValue().toStdString();
}
