// Handing files, folders and pages to the desktop's opener, and showing
// errors in a message box.
#include "windows/LanceurQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A local path becomes a file address; anything with a scheme is kept.
QUrl Adresse(const std::string& texte) {
    const QString s = QString::fromStdString(texte);
    if (ModVisionneurs::Est_Adresse(texte) || s.startsWith("file:")) return QUrl(s);
    return QUrl::fromLocalFile(QFileInfo(s).absoluteFilePath());
}

}  // namespace

LanceurQt::LanceurQt(VisionneurInterne* Secours, QString Ouvreur)
    : secours_(Secours),
      ouvreur_(Ouvreur.isEmpty() ? QStandardPaths::findExecutable("xdg-open") : std::move(Ouvreur)) {}

LanceurQt::~LanceurQt() {
    // An opener still running keeps its program; it no longer reports to
    // a viewer that goes away with this object.
    for (QProcess* p : processus_.findChildren<QProcess*>()) p->disconnect();
}

// Whether the file or folder is there is the caller's check
// (ModVisionneurs): false here means the desktop had no program for it.
bool LanceurQt::Ouvrir_Fichier_Texte(const std::string& Chemin) { return Ouvrir(GenreVue::Texte, Chemin); }

bool LanceurQt::Ouvrir_Dossier(const std::string& Chemin) { return Ouvrir(GenreVue::Dossier, Chemin); }

bool LanceurQt::Ouvrir_Page(const std::string& Adresse_) { return Ouvrir(GenreVue::Page, Adresse_); }

int LanceurQt::EnCours() const {
    int n = 0;
    for (const QProcess* p : processus_.findChildren<QProcess*>()) n += p->state() != QProcess::NotRunning;
    return n;
}

bool LanceurQt::Ouvrir(GenreVue Genre, const std::string& Chemin) {
    const QUrl url = Adresse(Chemin);
    // Qt's desktop services start the opener and forget it: a desktop
    // without a program for the file would show nothing and say nothing.
    // Run ourselves, the opener's end tells whether something opened.
    if (ouvreur_.isEmpty() || !secours_) return QDesktopServices::openUrl(url);
    auto* p = new QProcess(&processus_);
    p->setProgram(ouvreur_);
    p->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    VisionneurInterne* secours = secours_;
    auto abandon = [p, secours, Genre, Chemin] {
        p->disconnect();
        p->deleteLater();
        secours->Afficher(Genre, Chemin);
    };
    QObject::connect(p, &QProcess::errorOccurred, p, [p, abandon](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) abandon();
    });
    QObject::connect(p, &QProcess::finished, p, [p, abandon](int code, QProcess::ExitStatus etat) {
        if (code != 0 || etat != QProcess::NormalExit) {
            abandon();
            return;
        }
        p->deleteLater();
    });
    p->start();
    return true;
}

void AvertisseurQt::Erreur(const std::string& Message) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromStdString(Message));
}

void AvertisseurQt::Erreur_Titre(const std::string& Message, const std::string& Titre) {
    QMessageBox::critical(nullptr, Titre.empty() ? QApplication::applicationName() : QString::fromStdString(Titre),
                          QString::fromStdString(Message));
}
