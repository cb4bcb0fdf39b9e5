// A player's hands on the whole program, with mouse clicks and keys only:
// the options window's speed slider pushed to its highest value, the
// setup window's custom world at its middle size; and a reading of what
// the villagers of the running game are doing. Shared by the hour check
// (tools/essai) and the test of a game at the top speed.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <cstdint>
#include <string>

#include "engine/ClsJeu.h"
#include "engine/ModMain.h"
#include "windows/Demarrage.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"
#include "windows/PanneauFiefs.h"
#include "windows/PanneauMonde.h"
#include "windows/frmOptions.h"

namespace conduite {

// A list's entry chosen with the arrow keys, as a player without a mouse
// does; false when the list does not come to it.
inline bool Choisir(QComboBox* liste, int indice) {
    liste->setFocus();
    for (int essais = 0; essais < 2 * liste->count() && liste->currentIndex() != indice; ++essais)
        QTest::keyClick(liste, liste->currentIndex() < indice ? Qt::Key_Down : Qt::Key_Up);
    return liste->currentIndex() == indice;
}

// The options window opened by its key (Ctrl+O) or, where the main window
// is not the active one and hears no shortcut, through its menu.
inline frmOptions* Ouvrir_Options(MDIFrmMain& f) {
    frmOptions* options = nullptr;
    auto ouverte = [&] { return (options = f.findChild<frmOptions*>()) != nullptr && options->isVisible(); };
    f.activateWindow();
    // Not active in time: the menu below takes over.
    (void)QTest::qWaitForWindowActive(&f, 2000);
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
    if (QTest::qWaitFor(ouverte, 2000)) return options;
    QMenuBar* barre = f.menuBar();
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier,
                      barre->actionGeometry(f.MenuOptions->menuAction()).center());
    if (!QTest::qWaitFor([&] { return f.MenuOptions->isVisible(); }, 2000)) return nullptr;
    QTest::mouseClick(f.MenuOptions, Qt::LeftButton, Qt::NoModifier,
                      f.MenuOptions->actionGeometry(f.MenuOptionParametres).center());
    return QTest::qWaitFor(ouverte, 2000) ? options : nullptr;
}

// The speed slider pushed to its end with the End key, then "OK"; the
// game's setting read back. Compte says what was done, or what failed.
inline bool Vitesse_Au_Plus(Demarrage& p, std::string& Compte) {
    MDIFrmMain& f = *p.FenetrePrincipale;
    frmOptions* options = Ouvrir_Options(f);
    if (!options) {
        Compte = "La fenêtre des options ne s'est pas ouverte (Ctrl+O, menu Options).";
        return false;
    }
    auto* curseur = options->findChild<QSlider*>("SliderVitesse");
    auto* valeur = options->findChild<QLabel*>("LblVitesse");
    auto* ok = options->findChild<QPushButton*>("cmdOK");
    if (!curseur || !valeur || !ok) {
        Compte = "Le curseur « Vitesse » ou « OK » manque aux options.";
        return false;
    }
    curseur->setFocus();
    QTest::keyClick(curseur, Qt::Key_End);
    Compte = "Options : « Vitesse : » " + valeur->text().toStdString() + " (de " + std::to_string(curseur->minimum()) +
             " à " + std::to_string(curseur->maximum()) + ")";
    QTest::mouseClick(ok, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return f.findChild<frmOptions*>() == nullptr; }, 5000)) {
        Compte += " ; la fenêtre reste ouverte après « OK »";
        return false;
    }
    if (p.Jeu->Definir_Vitesse() != p.Jeu->VitesseMax) {
        Compte += " ; la partie jouera à " + std::to_string(p.Jeu->Definir_Vitesse()) + ", pas à " +
                  std::to_string(p.Jeu->VitesseMax);
        return false;
    }
    return true;
}

// The "Monde personnalisé" tab, the middle entry of its sizes and of its
// resources; the fiefs follow the size. Compte says the world chosen.
inline bool Monde_Moyen(FrmParam& P, std::string& Compte) {
    QTabBar* onglets = P.TabStripMonde;
    int onglet = -1;
    for (int i = 0; i < onglets->count(); ++i)
        if (onglets->tabText(i).remove('&') == QString::fromUtf8("Monde personnalisé")) onglet = i;
    if (onglet < 0) {
        Compte = "Pas d'onglet « Monde personnalisé ».";
        return false;
    }
    QTest::mouseClick(onglets, Qt::LeftButton, Qt::NoModifier, onglets->tabRect(onglet).center());
    PanneauMonde& m = *P.Monde;
    if (onglets->currentIndex() != onglet || !Choisir(m.ComboTaille, m.ComboTaille->count() / 2) ||
        !Choisir(m.ComboRessources, m.ComboRessources->count() / 2)) {
        Compte = "Le monde moyen n'a pas pu être choisi.";
        return false;
    }
    const PanneauFiefs& fiefs = *P.Fiefs;
    Compte = "Monde : " + m.ComboTaille->currentText().toStdString() + " " + m.LblLargeurCarte->text().toStdString() +
             " x " + m.LblHauteurCarte->text().toStdString() + ", ressources " +
             m.ComboRessources->currentText().toStdString() + " (" + m.LblNombreArbres->text().toStdString() +
             " gisements), " + std::to_string(fiefs.SliderFiefs->value()) + " fiefs, villageois";
    for (int i = 0; i < fiefs.SliderFiefs->value() && i < static_cast<int>(fiefs.SliderVillageois.size()); ++i)
        Compte += " " + std::to_string(fiefs.SliderVillageois[static_cast<std::size_t>(i)]->value());
    return true;
}

// What the villagers are doing now, each counted once: walking (whatever
// the errand), harvesting at a deposit, building or working in a house,
// in a shop or a castle (a trade is over in the tick it arrives: this
// counts those still inside), idle, anything else (fighting, picking up
// a treasure), dead.
struct Etat {
    int Marche = 0, Recolte = 0, Travail = 0, Commerce = 0, Inactifs = 0, Autres = 0, Morts = 0;
};

// Villagers: the characters of a people without monsters, neither
// summoned nor heroes (the player's stay where the player leaves them).
inline bool Villageois(const ModMain& M, const ClsJeuPerso& p) {
    if (p.Invocation() || p.PersoFichier > 0 || p.Equipe < 0 || static_cast<std::size_t>(p.Equipe) >= M.Fiefs.size())
        return false;
    return M.Parametres.Peuples_NombreMonstres(M.Fiefs[static_cast<std::size_t>(p.Equipe)].Peuple) == 0;
}

inline Etat Releve(const ModMain& M) {
    Etat e;
    for (const ClsJeuPerso& p : M.Persos) {
        if (!Villageois(M, p)) continue;
        const std::int16_t a = p.Action;
        if (!p.Vivant()) ++e.Morts;
        else if (p.EnMarche) ++e.Marche;
        else if (a == Actions::Recolter && !p.DansMaison) ++e.Recolte;
        else if (a == Actions::Recolter || a == Actions::Construire || a == Actions::ProduireMaison ||
                 a == Actions::Fabriquer || a == Actions::PreparerService)
            ++e.Travail;
        else if (p.DansMaisonCible || p.DansChateau || p.DansChateauCible || a == Actions::Entrer ||
                 a == Actions::AllerChateau || a == Actions::RetournerChateau || a == Actions::Donner)
            ++e.Commerce;
        else if (p.Inactif()) ++e.Inactifs;
        else ++e.Autres;
    }
    return e;
}

// The trades of the villages since the game began: items bought from
// workshops and sold to castles, resources bought and sold.
inline std::int64_t Echanges(const ActivitesMonde& a) {
    return a.ObjetsAchetes + a.ObjetsVendus + a.AchatsRessources + a.VentesRessources;
}

}  // namespace conduite
