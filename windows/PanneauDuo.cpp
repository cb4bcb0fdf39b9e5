// The setup window's two-player panel: the switches, each player's hero
// among those taking part, and what stops two players.
#include "windows/PanneauDuo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "engine/ClsJeu.h"
#include "interface/ClsInterface.h"
#include "rules/ClsFicINI.h"
#include "windows/Demarrage.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"
#include "windows/PanneauPersonnages.h"
#include "windows/PanneauxCommun.h"

using namespace Panneaux;

PanneauDuo::PanneauDuo(FrmParam& Fenetre, QWidget* parent) : QGroupBox("Mode 2 joueurs", parent), fenetre_(Fenetre) {
    auto* g = new QVBoxLayout(this);
    CheckJouera2 = new QCheckBox(QString::fromUtf8("Jouer à 2 sur le même ordinateur."), this);
    CheckMaintenirEcransSepares = new QCheckBox(QString::fromUtf8("Toujours maintenir les 2 écrans séparés."), this);
    g->addWidget(CheckJouera2);
    g->addWidget(CheckMaintenirEcransSepares);
    auto* joueurs = new QVBoxLayout;
    // The second player has fewer hints, so its rows are padded with nullptr. The loop below skips
    // those entries, and the mouse player's list shows two lines.
    const char* indications[2][4] = {
        {"Situé sur la partie gauche de l'écran.", "Utilise uniquement le clavier.",
         "Le pavé numérique sert à diriger le curseur.", "Les touches \"0 inser\" et \"Entr\" servent de clics."},
        {"Situé sur la partie droite de l'écran.", "Utilise uniquement la souris.", nullptr, nullptr}};
    // Player 0 is the left keyboard player and player 1 the right mouse player; the same index
    // picks their ComboNomJoueur.
    for (int j = 0; j < 2; ++j) {
        auto* frame = new QGroupBox(j == 0 ? "Joueur 1" : "Joueur 2", this);
        auto* gj = new QVBoxLayout(frame);
        ComboNomJoueur[j] = new QComboBox(frame);
        ComboNomJoueur[j]->setObjectName(j == 0 ? "ComboNomJoueur(0)" : "ComboNomJoueur(1)");
        auto* liste = new QListWidget(frame);
        // The hint list is text only, so nothing in it can be selected.
        liste->setSelectionMode(QAbstractItemView::NoSelection);
        // The hints wrap to the frame's width rather than hide behind a
        // scroll bar.
        liste->setWordWrap(true);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setResizeMode(QListView::Adjust);
        // The height is capped at seven text lines plus a small margin.
        liste->setMaximumHeight(7 * liste->fontMetrics().height() + 8);
        for (const char* t : indications[j])
            if (t) liste->addItem(QString::fromUtf8(t));
        (j == 0 ? List1 : List2) = liste;
        gj->addWidget(ComboNomJoueur[j]);
        gj->addWidget(liste);
        joueurs->addWidget(frame);
        // activated fires only when the user chooses an item, so the refills in
        // Actualiser_Joueurs_Duo and Charger do not reach the check through this connection.
        connect(ComboNomJoueur[j], &QComboBox::activated, this, [this, j] { ComboNomJoueur_Click(j); });
    }
    g->addLayout(joueurs);
    LblSelectionner2Personnages = new QLabel(this);
    Alerte(LblSelectionner2Personnages, "#b00000");
    GarderPlace(LblSelectionner2Personnages);
    g->addWidget(LblSelectionner2Personnages);
    g->addStretch(1);
    connect(CheckJouera2, &QCheckBox::clicked, this, [this] { CheckJouera2_Click(); });
    connect(CheckMaintenirEcransSepares, &QCheckBox::clicked, this, [this] { CheckMaintenirEcransSepares_Click(); });
}

// Without a running game, both boxes come out unticked.
void PanneauDuo::Form_Load() {
    Demarrage& prog = fenetre_.Principale().Programme();
    const QSignalBlocker b1(CheckJouera2), b2(CheckMaintenirEcransSepares);
    CheckJouera2->setChecked(prog.Jeu && prog.Jeu->Definir_Mode2Joueurs());
    CheckMaintenirEcransSepares->setChecked(prog.Jeu && prog.Jeu->Definir_Mode2JoueursEcranSepares());
}

// The order matters. The combos are refilled from the roster first, and their texts become the
// lists given to ChoixIni::Lire. A name from the file is applied only when it is still among the
// selected heroes; an empty or unknown name leaves the pick made by Actualiser_Joueurs_Duo.
void PanneauDuo::Charger(ClsFicINI& ini, ChoixIni::Listes& listes) {
    Actualiser_Joueurs_Duo();
    Listes(listes);
    ChoixPartie lus;
    ChoixIni::Lire(ini, listes, lus);
    for (int j = 0; j < 2; ++j) {
        const QSignalBlocker b(ComboNomJoueur[j]);
        const int v = ComboNomJoueur[j]->findText(QString::fromStdString(lus.NomsJoueurs[j]));
        if (!lus.NomsJoueurs[j].empty() && v >= 0) ComboNomJoueur[j]->setCurrentIndex(v);
    }
}

std::int32_t PanneauDuo::NombreJoueursLocaux() const {
    return CheckJouera2->isChecked() && CheckJouera2->isEnabled() ? 2 : 1;
}

void PanneauDuo::Choix(ChoixPartie& c) const {
    c.NombreJoueursLocaux = NombreJoueursLocaux();
    // Each name is the combo's text, which is an empty string when the combo has no items.
    for (int j = 0; j < 2; ++j) c.NomsJoueurs[j] = ComboNomJoueur[j]->currentText().toStdString();
}

void PanneauDuo::Listes(ChoixIni::Listes& l) const {
    // Both combos are filled alike, so l.Duo[0] and l.Duo[1] receive the same names.
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < ComboNomJoueur[j]->count(); ++k)
            l.Duo[j].push_back(ComboNomJoueur[j]->itemText(k).toStdString());
}

// Rebuilds both combos from the heroes selected in the roster, in roster order, and tries to keep
// each combo's previous position.
void PanneauDuo::Actualiser_Joueurs_Duo() {
    const QListWidget* roster = fenetre_.Personnages->LstPerso;
    int avant[2];
    for (int j = 0; j < 2; ++j) avant[j] = ComboNomJoueur[j]->currentIndex();
    // Signals are blocked during the rebuild, so the index changes made here call no handler;
    // Verifier_Duo is called by hand instead.
    const QSignalBlocker b0(ComboNomJoueur[0]), b1(ComboNomJoueur[1]);
    for (QComboBox* c : ComboNomJoueur) c->clear();
    for (int i = 0; i < roster->count(); ++i)
        if (roster->item(i)->isSelected())
            for (QComboBox* c : ComboNomJoueur) c->addItem(roster->item(i)->text());
    const int n = ComboNomJoueur[0]->count();
    if (n == 0) {
        Verifier_Duo();
        return;
    }
    // A previous position of -1, or one past the new count, falls back to the first hero. For
    // example, with 3 heroes and previous positions 4 and 1, player 1 gets 0 and player 2 keeps 1.
    for (int j = 0; j < 2; ++j) ComboNomJoueur[j]->setCurrentIndex(avant[j] >= 0 && avant[j] < n ? avant[j] : 0);
    const int x = ComboNomJoueur[0]->currentIndex();
    // When both players land on the same position and there are at least two heroes, player 2
    // moves to the next hero, or to the previous one when player 1 is on the last. With n 3 and x
    // 2, player 2 gets 1. With a single hero both stay on it, and Verifier_Duo disables the box.
    if (n > 1 && ComboNomJoueur[1]->currentIndex() == x) ComboNomJoueur[1]->setCurrentIndex(x + 1 < n ? x + 1 : x - 1);
    Verifier_Duo();
}

// When no screen is known, the resolution check is skipped. The game's setting is written with the
// box's final state, so a refused tick is stored as off.
void PanneauDuo::CheckJouera2_Click() {
    Demarrage& prog = fenetre_.Principale().Programme();
    if (CheckJouera2->isChecked()) {
        if (prog.Ecran && !ClsInterface::ModeDuoPossible(prog.Dossier, *prog.Ecran)) {
            prog.Dialogues().Message("Le mode duo est impossible avec\nla résolution d'affichage actuelle.",
                                     "Attention", Dialogues::Icone::Attention);
            // A box left ticked would promise a game the screen cannot
            // show.
            const QSignalBlocker b(CheckJouera2);
            CheckJouera2->setChecked(false);
        } else {
            // Verifier_Duo can disable the box that was just ticked when both players name one
            // hero.
            ComboNomJoueur_Click(0);
        }
    }
    if (prog.Jeu) prog.Jeu->Definir_Mode2Joueurs(CheckJouera2->isChecked());
    fenetre_.Actualiser_Bouton_Commencer();
}

void PanneauDuo::CheckMaintenirEcransSepares_Click() {
    if (Demarrage& prog = fenetre_.Principale().Programme(); prog.Jeu)
        prog.Jeu->Definir_Mode2JoueursEcranSepares(CheckMaintenirEcransSepares->isChecked());
}

// The index is unused, because a change in either combo checks the pair.
void PanneauDuo::ComboNomJoueur_Click(int) { Verifier_Duo(); }

void PanneauDuo::Verifier_Duo() {
    // Two equal texts, including two empty combos, disable the box only while it is ticked, so
    // NombreJoueursLocaux returns 1. When the box is unticked it stays enabled and the label stays
    // empty.
    if (CheckJouera2->isChecked() && ComboNomJoueur[0]->currentText() == ComboNomJoueur[1]->currentText()) {
        LblSelectionner2Personnages->setText(QString::fromUtf8("Sélectionnez 2 personnages différents."));
        CheckJouera2->setEnabled(false);
    } else {
        LblSelectionner2Personnages->clear();
        CheckJouera2->setEnabled(true);
    }
    // The start's note says whether the game will have two players.
    fenetre_.Actualiser_Bouton_Commencer();
}
