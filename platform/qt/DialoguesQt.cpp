// Building and running the desktop's message, question and input boxes,
// centred on the window that asks.
#include "platform/qt/DialoguesQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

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

// The text with each word too long for a line cut in its middle.
QString Mots_Coupes(const std::string& texte) {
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
    return s;
}

QString Lisible(const std::string& texte) { return Borne(Mots_Coupes(texte)); }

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

using Ouvertes = std::vector<QPointer<QDialog>>;

// A box runs among the open ones, the innermost last.
class Ouverte {
public:
    Ouverte(Ouvertes& Liste, QDialog* Boite) : liste_(Liste), boite_(Boite) { liste_.push_back(Boite); }
    ~Ouverte() {
        std::erase_if(liste_, [this](const QPointer<QDialog>& b) { return !b || b.data() == boite_; });
    }
    Ouverte(const Ouverte&) = delete;
    Ouverte& operator=(const Ouverte&) = delete;

private:
    Ouvertes& liste_;
    const QDialog* boite_;
};

// Runs a box among the open ones; one that its parent took away with it
// is not deleted twice (boite is then empty).
template <typename Boite>
int Executer(Ouvertes& ouvertes, std::unique_ptr<Boite>& boite) {
    const QPointer<Boite> garde(boite.get());
    int r = 0;
    {
        const Ouverte ouverte(ouvertes, boite.get());
        r = boite->exec();
    }
    if (!garde) static_cast<void>(boite.release());
    return r;
}

QMessageBox::StandardButton Boite(Ouvertes& ouvertes, QWidget* parent, QMessageBox::Icon icone,
                                  const std::string& Titre, const std::string& Texte,
                                  QMessageBox::StandardButtons boutons, QMessageBox::StandardButton parDefaut) {
    auto boite = Creer(parent, icone, Titre, Texte, boutons, parDefaut);
    return static_cast<QMessageBox::StandardButton>(Executer(ouvertes, boite));
}

constexpr QMessageBox::Icon Icones[] = {QMessageBox::Information, QMessageBox::Question, QMessageBox::Warning,
                                        QMessageBox::Critical};

}  // namespace

QWidget* DialoguesQt::Parent() const { return parent_ ? parent_.data() : QApplication::activeWindow(); }

std::unique_ptr<QMessageBox> DialoguesQt::Preparer_Message(QWidget* Parent, Icone icone, const std::string& Texte,
                                                           const std::string& Titre) {
    return Creer(Parent, Icones[static_cast<int>(icone)], Titre, Texte, QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<QDialog> DialoguesQt::Preparer_Avis(QWidget* Parent, const std::string& Texte,
                                                    const std::string& Titre) {
    auto boite = std::make_unique<QDialog>(Parent);
    boite->setWindowTitle(Q(Titre));
    boite->setProperty("avis", Q(Texte));
    const std::size_t saut = Texte.find('\n');
    const std::string ouverture = Texte.substr(0, saut);
    const std::string suite = saut == std::string::npos ? "" : Texte.substr(saut + 1);
    auto* colonne = new QVBoxLayout(boite.get());
    auto* haut = new QHBoxLayout;
    colonne->addLayout(haut);
    auto* icone = new QLabel;
    icone->setObjectName("IconeAvis");
    const int cote = boite->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, boite.get());
    icone->setPixmap(boite->style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, boite.get()).pixmap(cote));
    icone->setAlignment(Qt::AlignTop);
    haut->addWidget(icone);
    // Plain text: a name such as "<nom>.abime.ini" is no markup.
    auto etiquette = [](const std::string& t) {
        auto* l = new QLabel(Mots_Coupes(t));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    QLabel* hautTexte = etiquette(ouverture);
    haut->addWidget(hautTexte, 1);
    const QScreen* ecran = Parent && Parent->screen() ? Parent->screen() : QApplication::primaryScreen();
    const QRect place = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    const int largeur = std::min(760, place.width() - 40);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok);
    boutons->button(QDialogButtonBox::Ok)->setText("OK");
    boutons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(boutons, &QDialogButtonBox::accepted, boite.get(), &QDialog::accept);
    if (!suite.empty()) {
        QLabel* liste = etiquette(suite);
        liste->setObjectName("ListeAvis");
        liste->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        liste->setContentsMargins(6, 6, 6, 6);
        auto* defilement = new QScrollArea;
        defilement->setObjectName("DefilementAvis");
        defilement->setWidgetResizable(true);
        defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        defilement->setWidget(liste);
        colonne->addWidget(defilement, 1);
        // The pane takes the lines' height, up to what the screen leaves
        // beside the title bar, the opening and OK: past it, it scrolls.
        const int m = colonne->contentsMargins().left() + colonne->contentsMargins().right();
        const int ascenseur = defilement->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int lignes = liste->heightForWidth(largeur - m - ascenseur - 2 * defilement->frameWidth()) +
                           2 * defilement->frameWidth();
        const int autour = hautTexte->heightForWidth(largeur - m - cote - haut->spacing()) +
                           boutons->sizeHint().height() + 2 * colonne->spacing() + colonne->contentsMargins().top() +
                           colonne->contentsMargins().bottom();
        // The window manager's title bar and frame.
        constexpr int Cadre = 60;
        defilement->setMinimumHeight(std::max(80, std::min(lignes, place.height() - Cadre - autour)));
    }
    colonne->addWidget(boutons);
    boite->resize(largeur, boite->sizeHint().height());
    return boite;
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
    auto boite = Preparer_Message(Parent(), icone, Texte, Titre);
    Executer(ouvertes_, boite);
}

void DialoguesQt::Avis(const std::string& Texte, const std::string& Titre) {
    auto boite = Preparer_Avis(Parent(), Texte, Titre);
    Executer(ouvertes_, boite);
}

bool DialoguesQt::Confirmer(const std::string& Texte, const std::string& Titre) {
    return Boite(ouvertes_, Parent(), QMessageBox::Question, Titre, Texte, QMessageBox::Ok | QMessageBox::Cancel,
                 QMessageBox::Ok) == QMessageBox::Ok;
}

bool DialoguesQt::Question(const std::string& Texte, const std::string& Titre) {
    return Boite(ouvertes_, Parent(), QMessageBox::Question, Titre, Texte, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) == QMessageBox::Yes;
}

Dialogues::Reponse DialoguesQt::QuestionAnnulable(const std::string& Texte, const std::string& Titre) {
    // Closing the box is Cancel: Escape goes to it.
    // Qt's buttons: any other than Yes and No closed the box.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wswitch-enum"
    switch (Boite(ouvertes_, Parent(), QMessageBox::Question, Titre, Texte,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes: return Reponse::Oui;
    case QMessageBox::No: return Reponse::Non;
    default: return Reponse::Annuler;
    }
#pragma GCC diagnostic pop
}

std::vector<std::string> DialoguesQt::Fermer_Boites() {
    std::vector<std::string> textes;
    // The innermost first; a box closed before stays listed, hidden,
    // until its run returns. (One hidden with its window is still open.)
    for (auto b = ouvertes_.rbegin(); b != ouvertes_.rend(); ++b) {
        QDialog* w = b->data();
        if (!w || w->isHidden()) continue;
        // Rejected, a box's run returns no button: every question above
        // reads that as no, or cancel.
        if (auto* m = qobject_cast<QMessageBox*>(w)) {
            std::string texte = m->text().toStdString();
            if (m->button(QMessageBox::Yes) && m->button(QMessageBox::Cancel)) texte += " (réponse : annuler)";
            else if (m->button(QMessageBox::No) || m->button(QMessageBox::Cancel)) texte += " (réponse : non)";
            textes.push_back(std::move(texte));
            m->done(QDialog::Rejected);
        } else if (auto* s = qobject_cast<QInputDialog*>(w)) {
            textes.push_back(s->labelText().toStdString() + " (réponse : annuler)");
            s->done(QDialog::Rejected);
        } else if (const QVariant avis = w->property("avis"); avis.isValid()) {
            textes.push_back(avis.toString().toStdString());
            w->done(QDialog::Rejected);
        }
    }
    return textes;
}

std::optional<std::string> DialoguesQt::Saisie(const std::string& Invite, const std::string& Titre,
                                               const std::string& Defaut) {
    auto boite = Preparer_Saisie(Parent(), Invite, Titre, Defaut);
    if (Executer(ouvertes_, boite) != QDialog::Accepted || !boite) return std::nullopt;
    return boite->textValue().toStdString();
}
