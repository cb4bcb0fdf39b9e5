// The game's own viewer at work: showing pages, pictures, text files,
// folders and addresses, and following links with back and forward.
#include "windows/FrmVisionneur.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include "windows/VersionJeu.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

bool Est_Html(const QFileInfo& f) {
    const QString s = f.suffix().toLower();
    return s == "html" || s == "htm";
}

bool Est_Image(const QFileInfo& f) {
    const QString s = f.suffix().toLower();
    return s == "png" || s == "bmp" || s == "jpg" || s == "jpeg" || s == "gif";
}

// An address as the player would type it: a mail address without its
// scheme.
QString Adresse_Lisible(const QString& a) { return a.startsWith("mailto:", Qt::CaseInsensitive) ? a.mid(7) : a; }

// The page the viewer writes itself, in the game's pages' colours.
QString Page_Interne(const QString& Titre, const QString& Corps) {
    return "<html><body style=\"background:#f6f0e2;color:#2a1f14\"><h3>" + Titre.toHtmlEscaped() + "</h3>" + Corps +
           "</body></html>";
}

}  // namespace

QVariant PageVisionneur::loadResource(int Type, const QUrl& Nom) {
    Q_UNUSED(Type);
    const QUrl url = Nom.isRelative() ? Base.resolved(Nom) : Nom;
    // The pages are the game's: a picture or page from elsewhere is not
    // fetched.
    if (!url.isLocalFile()) return {};
    QFile f(url.toLocalFile());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

FrmVisionneur::FrmVisionneur(LanceurExterne* Bureau, QWidget* parent) : QWidget(parent), bureau_(Bureau) {
    setObjectName("FrmVisionneur");
    setWindowFlag(Qt::Window);
    setWindowTitle(Q(TitreJeu));

    CmdPrecedent = new QPushButton(Q("◀ &Précédent"), this);
    CmdPrecedent->setObjectName("CmdPrecedent");
    CmdPrecedent->setShortcut(QKeySequence::Back);
    CmdSuivant = new QPushButton(Q("&Suivant ▶"), this);
    CmdSuivant->setObjectName("CmdSuivant");
    CmdSuivant->setShortcut(QKeySequence::Forward);
    TxtChemin = new QLineEdit(this);
    TxtChemin->setObjectName("TxtChemin");
    TxtChemin->setReadOnly(true);
    CmdCopier = new QPushButton(Q("&Copier le chemin"), this);
    CmdCopier->setObjectName("CmdCopier");
    CmdFermer = new QPushButton(Q("&Fermer"), this);
    CmdFermer->setObjectName("CmdFermer");
    CmdFermer->setShortcut(QKeySequence(Qt::Key_Escape));

    Page = new PageVisionneur(this);
    Page->setObjectName("Page");
    // Every link goes through Suivre_Lien: pages and pictures here, the
    // outside addresses to the desktop.
    Page->setOpenLinks(false);
    Page->setOpenExternalLinks(false);
    // A number or a name in a narrow column of a table stays whole: the
    // column takes the width of its longest word.
    Page->setWordWrapMode(QTextOption::WordWrap);

    auto* barre = new QHBoxLayout;
    barre->addWidget(CmdPrecedent);
    barre->addWidget(CmdSuivant);
    barre->addWidget(TxtChemin, 1);
    barre->addWidget(CmdCopier);
    barre->addWidget(CmdFermer);
    auto* v = new QVBoxLayout(this);
    v->addLayout(barre);
    v->addWidget(Page, 1);

    connect(CmdPrecedent, &QPushButton::clicked, this, [this] { Aller(-1); });
    connect(CmdSuivant, &QPushButton::clicked, this, [this] { Aller(1); });
    connect(CmdCopier, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(TxtChemin->text()); });
    connect(CmdFermer, &QPushButton::clicked, this, &QWidget::close);
    connect(Page, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { Suivre_Lien(u); });

    // A page's tables want width; the window stays on the smallest screen
    // the game runs on (1024 x 768), whatever the screen.
    QSize taille(960, 680);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        taille = taille.boundedTo(ecran->availableGeometry().size() * 0.95);
    resize(taille);
    Actualiser_Boutons();
}

bool FrmVisionneur::Afficher(GenreVue Genre, const std::string& Chemin) {
    const Vue v{Genre, Chemin};
    if (!historique_.empty() && historique_[position_].Chemin == Chemin) {
        historique_[position_] = v;
        return Montrer(v);
    }
    // Shown before it enters the history: a file that cannot be read
    // leaves the window on what it showed.
    if (!Montrer(v)) {
        if (!historique_.empty()) Montrer(historique_[position_]);
        return false;
    }
    Ajouter(v);
    return true;
}

void FrmVisionneur::Ajouter(const Vue& v) {
    if (!historique_.empty()) historique_.resize(position_ + 1);
    historique_.push_back(v);
    position_ = historique_.size() - 1;
    Actualiser_Boutons();
}

void FrmVisionneur::Aller(int Pas) {
    const long long p = static_cast<long long>(position_) + Pas;
    if (p < 0 || p >= static_cast<long long>(historique_.size())) return;
    position_ = static_cast<std::size_t>(p);
    if (!Montrer(historique_[position_])) Montrer_Introuvable(QString::fromStdString(historique_[position_].Chemin));
    Actualiser_Boutons();
}

void FrmVisionneur::Actualiser_Boutons() {
    CmdPrecedent->setEnabled(position_ > 0 && !historique_.empty());
    CmdSuivant->setEnabled(position_ + 1 < historique_.size());
}

bool FrmVisionneur::Montrer(const Vue& v) {
    const QString chemin = QString::fromStdString(v.Chemin);
    if (ModVisionneurs::Est_Adresse(v.Chemin)) {
        Montrer_Adresse(chemin);
        return true;
    }
    const QString local = chemin.startsWith("file:") ? QUrl(chemin).toLocalFile() : chemin;
    if (v.Genre == GenreVue::Dossier || QFileInfo(local).isDir()) {
        Montrer_Dossier(local);
        return true;
    }
    return Montrer_Fichier(local);
}

bool FrmVisionneur::Montrer_Fichier(const QString& Chemin) {
    const QFileInfo info(Chemin);
    QFile f(Chemin);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QUrl base = QUrl::fromLocalFile(info.absoluteFilePath());
    if (Est_Image(info)) {
        f.close();
        Montrer_Html("<html><body><p align=center><img src=\"" + base.toString(QUrl::FullyEncoded).toHtmlEscaped() +
                         "\"></p></body></html>",
                     base, info.fileName());
    } else if (Est_Html(info)) {
        const QByteArray octets = f.readAll();
        QStringDecoder decodeur = QStringDecoder::decoderForHtml(octets);
        if (!decodeur.isValid()) decodeur = QStringDecoder(QStringDecoder::Utf8);
        Montrer_Html(decodeur(octets), base, info.fileName());
    } else {
        // The game's text files are UTF-8, laid out in fixed columns.
        QStringDecoder decodeur(QStringDecoder::Utf8);
        const QString texte = decodeur(f.readAll());
        Page->Base = base;
        // The game's own monospaced font (installed with it) first: the
        // desktop's "fixed" font may be any font that claims to be one.
        QFont police(Q("DejaVu Sans Mono"));
        police.setStyleHint(QFont::Monospace);
        police.setFixedPitch(true);
        Page->document()->setDefaultFont(police);
        // The text takes the cursor's format: after a link was clicked that
        // is the link's, and every line would become that link.
        Page->setCurrentCharFormat(QTextCharFormat());
        Page->setPlainText(texte);
        setWindowTitle(info.fileName() + " - " + Q(TitreJeu));
    }
    TxtChemin->setText(QDir::toNativeSeparators(info.absoluteFilePath()));
    CmdCopier->setText(Q("&Copier le chemin"));
    return true;
}

void FrmVisionneur::Montrer_Dossier(const QString& Chemin) {
    const QDir dossier(Chemin);
    QString corps = Q("<p>Aucun gestionnaire de fichiers ne s'est ouvert sur ce bureau. Le dossier est :</p><p><b>") +
                    QDir::toNativeSeparators(dossier.absolutePath()).toHtmlEscaped() +
                    Q("</b></p><p>« Copier le chemin » le met dans le presse-papiers, pour l'ouvrir ou y copier des "
                      "fichiers depuis un autre programme.</p>");
    const QFileInfoList contenu =
        dossier.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    if (contenu.isEmpty()) {
        corps += Q("<p><i>Le dossier est vide.</i></p>");
    } else {
        corps += Q("<p>Il contient :</p><ul>");
        for (const QFileInfo& f : contenu) {
            const QString nom = (f.fileName() + (f.isDir() ? "/" : "")).toHtmlEscaped();
            // What this window can show is a link: the folders, the pages,
            // the text files and the pictures.
            const bool lisible = f.isDir() || Est_Html(f) || Est_Image(f) || f.suffix().toLower() == "txt";
            corps +=
                "<li>" +
                (lisible ? "<a href=\"" +
                               QUrl::fromLocalFile(f.absoluteFilePath()).toString(QUrl::FullyEncoded).toHtmlEscaped() +
                               "\">" + nom + "</a>"
                         : nom) +
                "</li>";
        }
        corps += "</ul>";
    }
    Montrer_Html(Page_Interne(QDir::toNativeSeparators(dossier.absolutePath()), corps),
                 QUrl::fromLocalFile(dossier.absolutePath() + "/"), dossier.dirName());
    TxtChemin->setText(QDir::toNativeSeparators(dossier.absolutePath()));
    CmdCopier->setText(Q("&Copier le chemin"));
}

void FrmVisionneur::Montrer_Adresse(const QString& Adresse) {
    const bool courriel = Adresse.startsWith("mailto:", Qt::CaseInsensitive);
    const QString lisible = Adresse_Lisible(Adresse);
    const QString corps =
        (courriel ? Q("<p>Aucun programme de courrier ne s'est ouvert sur ce bureau. L'adresse est :</p>")
                  : Q("<p>Aucun navigateur ne s'est ouvert sur ce bureau. L'adresse est :</p>")) +
        "<p><b>" + lisible.toHtmlEscaped() + "</b></p>" +
        Q("<p>« Copier l'adresse » la met dans le presse-papiers.</p>");
    Montrer_Html(Page_Interne(courriel ? Q("Courrier") : Q("Site web"), corps), QUrl(), lisible);
    TxtChemin->setText(lisible);
    CmdCopier->setText(Q("&Copier l'adresse"));
}

void FrmVisionneur::Montrer_Html(const QString& Html, const QUrl& Base, const QString& Titre) {
    Page->Base = Base;
    Page->document()->setDefaultFont(QApplication::font());
    Page->document()->setBaseUrl(Base);
    Page->setHtml(Html);
    setWindowTitle(Titre + " - " + Q(TitreJeu));
}

void FrmVisionneur::Montrer_Introuvable(const QString& Chemin) {
    const QFileInfo info(Chemin);
    Montrer_Html(
        Page_Interne(Q("Page introuvable"), Q("<p>Le fichier « ") + QDir::toNativeSeparators(Chemin).toHtmlEscaped() +
                                                Q(" » est introuvable.</p>")),
        QUrl::fromLocalFile(info.absoluteFilePath()), info.fileName());
    TxtChemin->setText(QDir::toNativeSeparators(info.absoluteFilePath()));
    CmdCopier->setText(Q("&Copier le chemin"));
}

void FrmVisionneur::Suivre_Lien(const QUrl& Lien) {
    // A link within the page.
    if (Lien.isRelative() && Lien.path().isEmpty() && Lien.hasFragment()) {
        Page->scrollToAnchor(Lien.fragment());
        return;
    }
    const QUrl url = Lien.isRelative() ? Page->Base.resolved(Lien) : Lien;
    if (url.isLocalFile() || url.scheme().isEmpty()) {
        const QString chemin = url.isLocalFile() ? url.toLocalFile() : url.path();
        const QFileInfo info(chemin);
        // A page the link names that is not there: said here, as a step
        // the player can go back from.
        if (!info.exists()) {
            Ajouter({GenreVue::Page, QDir::cleanPath(chemin).toStdString()});
            Montrer_Introuvable(QDir::cleanPath(chemin));
            return;
        }
        Afficher(info.isDir() ? GenreVue::Dossier : GenreVue::Page, info.absoluteFilePath().toStdString());
        if (url.hasFragment()) Page->scrollToAnchor(url.fragment());
        return;
    }
    // An outside address: the desktop's, or told here.
    const std::string adresse = url.toString(QUrl::FullyEncoded).toStdString();
    if (!bureau_ || !bureau_->Ouvrir_Page(adresse)) Afficher(GenreVue::Page, adresse);
}
