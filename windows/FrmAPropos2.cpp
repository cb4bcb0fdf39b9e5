// Building the about window: the version line, the credits, and the links
// to the web site, the mail and the read-me file.
#include "windows/FrmAPropos2.h"

#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

#include "platform/DossierJeu.h"
#include "platform/ModVisionneurs.h"

namespace {

// Every visible text in this file is a UTF-8 literal with accented letters, and all of them pass
// through this conversion into a QString.
QString Q(const char* texte) { return QString::fromUtf8(texte); }

// A label that acts as a link: a click released over it opens its text.
class EtiquetteLien : public QLabel {
public:
    EtiquetteLien(const QString& texte, QWidget* parent) : QLabel(texte, parent) {}
    std::function<void()> Clic;

protected:
    // The link fires only when the left button is released inside the label's own rectangle, so
    // pressing on it and dragging off cancels the click. A label whose Clic is unset does nothing.
    // The base handler runs in every case.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Clic) Clic();
        QLabel::mouseReleaseEvent(e);
    }
};

// Each entry becomes one row of List1, as Bibliotheques does for List2. The row count of each
// array also fixes its list's height, so adding a line makes the window taller.
const char* const Equipe[] = {
    "Conception et programmation : l'équipe de Morvaine",
    "Règles, races et peuples : l'équipe de Morvaine",
    "Images et sons : dessinés et composés par les outils du jeu",
    "Textes, cartes et scénarios : l'équipe de Morvaine",
    "Essais : les joueurs de la première heure",
};
const char* const Bibliotheques[] = {
    "Qt 6 : fenêtres et images",      "SDL2_mixer : bruitages et musiques",
    "ENet : parties en réseau",       "GoogleTest et Google Benchmark : essais et mesures",
    "Polices DejaVu : textes du jeu",
};

}  // namespace

// Example: {1, 2, 0} gives "Version 1.2", and {1, 2, 3} gives "Version 1.2.3".
QString FrmAPropos2::Ligne_Version(VersionJeu v) {
    QString s = QString("Version %1.%2").arg(v.Majeur).arg(v.Mineur);
    if (v.Revision != 0) s += QString(".%1").arg(v.Revision);
    return s;
}

FrmAPropos2::FrmAPropos2(DossierJeu& Dossier, LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur, QWidget* parent,
                         VersionJeu Version)
    : QDialog(parent), Dossier_(Dossier), Lanceur_(Lanceur), Avertisseur_(Avertisseur) {
    // The dialog is deleted as soon as it closes, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Q("À propos de ") + Q(TitreJeu));

    auto* titre = new QLabel(Q(TitreJeu), this);
    QFont grand = titre->font();
    // The title uses the label's own font at twice its point size, in bold.
    grand.setPointSizeF(grand.pointSizeF() * 2);
    grand.setBold(true);
    titre->setFont(grand);
    lblVersion = new QLabel(Ligne_Version(Version), this);
    lblVersion->setObjectName("lblVersion");
    auto* sousTitre = new QLabel(Q("Stratégie et gestion en temps réel : fiefs, châteaux, héros et monstres"), this);

    // Builds a list that cannot be selected or focused and is sized to its content. Its width is
    // the widest row plus both frames and a small margin. Its height is one row's height times the
    // row count plus the frames, so no scroll bar appears. The list is stored in the member passed
    // by reference and is also returned.
    auto liste = [this](QListWidget*& l, const char* nom, const auto& lignes) {
        l = new QListWidget(this);
        l->setObjectName(nom);
        l->setSelectionMode(QAbstractItemView::NoSelection);
        l->setFocusPolicy(Qt::NoFocus);
        for (const char* s : lignes) l->addItem(Q(s));
        l->setMinimumWidth(l->sizeHintForColumn(0) + 2 * l->frameWidth() + 8);
        l->setFixedHeight(l->sizeHintForRow(0) * l->count() + 2 * l->frameWidth() + 4);
        return l;
    };
    liste(List1, "List1", Equipe);
    liste(List2, "List2", Bibliotheques);

    auto trait = [this] {
        auto* l = new QFrame(this);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };

    // Must run before the layout below is filled, because it creates Label1, LblSiteWeb and both
    // mail labels that the layout adds.
    QGridLayout* adresses = Creer_Liens();

    lblDisclaimer = new QLabel(Q("Ce programme est fourni tel quel, sans aucune garantie. Les bibliothèques citées "
                                 "appartiennent à leurs auteurs et sont utilisées selon leurs licences. Toute "
                                 "ressemblance avec des royaumes existants serait fortuite."),
                               this);
    lblDisclaimer->setObjectName("lblDisclaimer");
    lblDisclaimer->setWordWrap(true);

    LisezMoi = new QPushButton(Q("&Lisez moi"), this);
    LisezMoi->setObjectName("LisezMoi");
    cmdOK = new QPushButton(Q("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(LisezMoi);
    boutons->addStretch(1);
    boutons->addWidget(cmdOK);

    auto* v = new QVBoxLayout(this);
    v->addWidget(titre);
    v->addWidget(lblVersion);
    v->addWidget(sousTitre);
    v->addWidget(trait());
    v->addWidget(new QLabel(Q("Réalisation :"), this));
    v->addWidget(List1);
    v->addWidget(new QLabel(Q("Construit avec :"), this));
    v->addWidget(List2);
    v->addWidget(trait());
    v->addWidget(Label1);
    v->addWidget(LblSiteWeb);
    v->addLayout(adresses);
    v->addWidget(lblDisclaimer);
    v->addLayout(boutons);
    // The width is fixed at the larger of the natural width and the width of 78 'x' characters in
    // the window's font. The word-wrapped disclaimer then wraps within that width.
    setFixedWidth(std::max(sizeHint().width(), fontMetrics().horizontalAdvance(QString(78, 'x'))));

    connect(LisezMoi, &QPushButton::clicked, this, [this] { LisezMoi_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// The web site and mail links, each opened by the desktop, under the
// game's own link pointer; the mail links in their grid, returned.
QGridLayout* FrmAPropos2::Creer_Liens() {
    Label1 = new QLabel(Q("Nouvelles du jeu, cartes et scénarios des joueurs sur notre site :"), this);
    Label1->setWordWrap(true);
    auto lien = [this](const char* nom, const char* texte, std::function<void()> clic) {
        auto* l = new EtiquetteLien(Q(texte), this);
        l->setObjectName(nom);
        l->Clic = std::move(clic);
        // The desktop's selection colour, underlined, as links are drawn.
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
        l->setPalette(p);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        return l;
    };
    // Each click handler reads the label's own text, so whatever text is shown is what gets
    // opened.
    LblSiteWeb = lien("LblSiteWeb", "https://morvaine.example.org/", [this] { LblSiteWeb_Click(); });
    LblMail[0] = lien("LblMail0", "webmestre@morvaine.example.org", [this] { LblMail_Click(0); });
    LblMail[1] = lien("LblMail1", "equipe@morvaine.example.org", [this] { LblMail_Click(1); });
    // The game's own link pointer when its file is there, else the
    // desktop's pointing hand.
    const QPixmap image(QString::fromStdString(Dossier_.Chemin("\\Images\\Curseurs\\SiteWeb.cur").string()));
    const QCursor pointeur = image.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(image, 0, 0);
    for (QLabel* l : {LblSiteWeb, LblMail[0], LblMail[1]}) l->setCursor(pointeur);

    auto* adresses = new QGridLayout;
    adresses->addWidget(new QLabel(Q("Webmaster :"), this), 0, 0);
    adresses->addWidget(LblMail[0], 0, 1);
    adresses->addWidget(new QLabel(Q("Réalisateur :"), this), 1, 0);
    adresses->addWidget(LblMail[1], 1, 1);
    // Column 1 takes all the extra width, so the captions in column 0 keep their natural width.
    adresses->setColumnStretch(1, 1);
    return adresses;
}

void FrmAPropos2::LblSiteWeb_Click() {
    ModVisionneurs::Ouvrir_Navigateur(Lanceur_, Avertisseur_, LblSiteWeb->text().toStdString());
}

void FrmAPropos2::LblMail_Click(int Index) {
    // Index is 0 or 1, the only values the lambdas in Creer_Liens pass. The "mailto:" prefix has
    // the desktop open the address in a mail program rather than a browser.
    ModVisionneurs::Ouvrir_Navigateur(Lanceur_, Avertisseur_,
                                      "mailto:" + LblMail[static_cast<std::size_t>(Index)]->text().toStdString());
}

void FrmAPropos2::LisezMoi_Click() {
    // Failures to open the viewer are reported through Avertisseur_.
    ModVisionneurs::Ouvrir_Notepad(Lanceur_, Avertisseur_, Dossier_.Chemin("\\Info_Lisez moi.txt").string());
}
