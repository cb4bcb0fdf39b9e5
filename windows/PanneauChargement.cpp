// The setup window's panel of the worlds and scenarios to load: the list,
// the description and picture of the one selected, and the positions kept
// in Ini_Partie.
#include "windows/PanneauChargement.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/ModMain.h"
#include "platform/CheminConfine.h"
#include "platform/Chemins.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"
#include "windows/Demarrage.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"

using namespace Panneaux;

namespace {

// The position of the file last written, among those of a folder (the
// first of equals; 0 when none can be read).
int Plus_Recent(const std::string& Dossier, const std::vector<std::string>& Fichiers) {
    int meilleur = 0;
    std::optional<std::filesystem::file_time_type> date;
    for (std::size_t i = 0; i < Fichiers.size(); ++i) {
        std::error_code e;
        const auto d = std::filesystem::last_write_time(std::filesystem::path(Dossier) / Fichiers[i], e);
        if (!e && (!date || d > *date)) {
            date = d;
            meilleur = static_cast<int>(i);
        }
    }
    return meilleur;
}

}  // namespace

PanneauChargement::PanneauChargement(FrmParam& Fenetre, QWidget* parent)
    : QGroupBox(QString::fromUtf8("Sélectionnez un monde"), parent), fenetre_(Fenetre) {
    auto* gc = new QVBoxLayout(this);
    LstMonde = new QListWidget(this);
    LblDescriptionMonde = new QLabel(this);
    LblDescriptionMonde->setWordWrap(true);
    LblDescriptionMonde->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    LblDescriptionMonde->setMinimumHeight(5 * LblDescriptionMonde->fontMetrics().height());
    ImgApercu = new QLabel(this);
    ImgApercu->setFixedSize(240, 180);
    ImgApercu->setAlignment(Qt::AlignCenter);
    gc->addWidget(LstMonde, 1);
    gc->addWidget(LblDescriptionMonde);
    gc->addWidget(ImgApercu, 0, Qt::AlignHCenter);
    connect(LstMonde, &QListWidget::currentRowChanged, this, [this] {
        if (fenetre_.Sur_Onglet(ChoixPartie::ChargerMonde)) mondeChoisi_ = true;
        LstMonde_Click();
    });
    LstMonde->viewport()->installEventFilter(this);
}

bool PanneauChargement::eventFilter(QObject* objet, QEvent* evenement) {
    // The right button opens the list's menu of the main window where it
    // was pressed, and leaves the list's selection as it was.
    if (objet == LstMonde->viewport() && evenement->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::RightButton) {
        fenetre_.Principale().MenuMonde->popup(static_cast<QMouseEvent*>(evenement)->globalPosition().toPoint());
        return true;
    }
    return QGroupBox::eventFilter(objet, evenement);
}

void PanneauChargement::Actualiser_Liste_Mondes() {
    LblDescriptionMonde->clear();
    ImgApercu->clear();
    const bool scenario = fenetre_.Sur_Onglet(ChoixPartie::ChargerScenario);
    const ModSAVMonde& sav = *fenetre_.Principale().Programme().SavMonde;
    DossierFileMonde = sav.Dossier_Mondes(scenario).string();
    FileMonde = sav.Liste_Fichiers(scenario);
    {
        const QSignalBlocker bloque(LstMonde);
        LstMonde->clear();
        for (const std::string& f : FileMonde) {
            const std::string nom = f.substr(0, f.find('.'));
            // A save whose summary never came is marked in the list itself:
            // the player sees it before choosing it.
            const bool incomplet =
                !scenario && !std::filesystem::exists(CheminJeu(std::filesystem::path(DossierFileMonde), nom + ".txt"));
            // The item keeps the world's own name for the menus that act on it.
            auto* item = new QListWidgetItem(QString::fromStdString(incomplet ? nom + " (incomplète)" : nom));
            item->setData(Qt::UserRole, QString::fromStdString(nom));
            LstMonde->addItem(item);
        }
    }
    if (!FileMonde.empty()) {
        int dernier = scenario ? DernierScenario : DernierMonde;
        const int n = static_cast<int>(FileMonde.size());
        // Saved worlds: until the player picks one here, the newest, the
        // game it has just left or saved (a position remembered from
        // another run names another file once saves come and go).
        if (!scenario && !mondeChoisi_) dernier = Plus_Recent(DossierFileMonde, FileMonde);
        {
            const QSignalBlocker bloque(LstMonde);
            LstMonde->setCurrentRow(dernier >= 0 && dernier < n ? dernier : 0);
        }
        LstMonde_Click();
    }
    fenetre_.Actualiser_Bouton_Commencer();
}

void PanneauChargement::LstMonde_Click() {
    const int i = LstMonde->currentRow();
    if (i < 0) return;
    if (fenetre_.Sur_Onglet(ChoixPartie::ChargerScenario)) DernierScenario = static_cast<std::int16_t>(i);
    else DernierMonde = static_cast<std::int16_t>(i);
    FileMonde_Click();
}

void PanneauChargement::FileMonde_Click() {
    const int i = LstMonde->currentRow();
    if (i >= 0 && static_cast<std::size_t>(i) < FileMonde.size()) {
        const std::string& f = FileMonde[static_cast<std::size_t>(i)];
        const std::string nom = f.substr(0, f.find('.'));
        const auto base = std::filesystem::path(DossierFileMonde);
        // Nothing is read through a link that leads out of the game folder
        // (one put there since the list was made).
        const DossierJeu& dossier = fenetre_.Principale().Programme().Dossier;
        const auto chemin = CheminJeu(base, nom + ".txt"), image = CheminJeu(base, nom + ".gif");
        // The description's lines are joined by line breaks; a first line
        // that is empty leaves the whole description empty.
        std::ifstream texte;
        if (ResteDansDossier(dossier, chemin)) texte.open(chemin);
        const bool resume = texte.is_open();
        std::string ligne, description;
        if (texte && std::getline(texte, ligne)) {
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            description = ligne;
            while (!description.empty() && std::getline(texte, ligne)) {
                if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
                description += "\n" + ligne;
            }
        }
        // A save whose summary never came (the program was stopped between
        // its files) says so: the world itself loads.
        if (!resume && !fenetre_.Sur_Onglet(ChoixPartie::ChargerScenario))
            description = "Sauvegarde incomplète : son résumé « " + nom +
                          ".txt » manque (enregistrement "
                          "interrompu ?). Le monde lui-même peut être chargé.";
        LblDescriptionMonde->setText(QString::fromStdString(description));
        ImgApercu->clear();
        QPixmap apercu;
        if (ResteDansDossier(dossier, image)) apercu.load(QString::fromStdString(image.string()));
        if (!apercu.isNull()) ImgApercu->setPixmap(apercu.scaled(ImgApercu->size(), Qt::KeepAspectRatio));
    }
    fenetre_.Actualiser_Bouton_Commencer();
}

bool PanneauChargement::Pret() const { return !FileMonde.empty() && LstMonde->currentRow() >= 0; }

void PanneauChargement::Choix(ChoixPartie& c) const {
    const int i = LstMonde->currentRow();
    if (i >= 0 && static_cast<std::size_t>(i) < FileMonde.size())
        c.FichierMonde = FileMonde[static_cast<std::size_t>(i)];
}

void PanneauChargement::Charger(Lecteur& l) {
    DernierScenario = Sature16(l.Leger("DernierScenario"));
    DernierMonde = Sature16(l.Leger("DernierMonde"));
}

void PanneauChargement::Decharger(ClsFicINI& ini, const EcrireCle& ecrire) const {
    ini.Section = "Monde";
    ecrire("DernierScenario", DernierScenario);
    ecrire("DernierMonde", DernierMonde);
}
