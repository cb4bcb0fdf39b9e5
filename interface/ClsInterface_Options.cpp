// Display options (written back to the layout file at once), full view,
// window visibility and the info buttons that go with the windows.
#include "interface/ClsInterface.h"
#include "rules/ClsFicINI.h"
#include "simulation/Partie.h"

// Keeps the interface's display flags, window visibility and info buttons in step. Each Definir_
// setter built by the OPTION macro stores its flag and writes it at once as "1" or "0" to the
// layout file through Ecrire_Option. Full view clears nine display flags and restores them when
// left. An info button toggles the window that shares its index, or the pause when no window has
// that index.
void ClsInterface::Ecrire_Option(const char* Cle, bool Valeur) {
    // With no layout file named, a setter changes the flag in memory only.
    if (fichierInterface_.empty()) return;
    ClsFicINI ini(main_->Dossier);
    ini.NomFichier = fichierInterface_;
    ini.Section = sectionInterface_;
    ini.Parametre(Cle, Valeur ? "1" : "0");
}

void ClsInterface::Affichage_PleinEcran(bool Valeur) {
    pleinEcran_ = Valeur;
    bool* drapeaux[9] = {
        &AfficherCadre,        &AfficherEpoques,           &AfficherFPS,          &AfficherAction,
        &AfficherBarresStatut, &AfficherBoutonsConstruire, &AfficherBoutonsInfos, &AfficherBoutonsDeplacement,
        &AfficherStastistiques};
    // Flag k is restored from affichageSauvegarde_[k], so both must list the flags in the same
    // order; this method never fills affichageSauvegarde_.
    for (std::size_t k = 0; k < 9; ++k) *drapeaux[k] = Valeur ? false : affichageSauvegarde_[k];
}

bool ClsInterface::Fenetres_Visible(std::int16_t Index) const {
    return Index >= 0 && static_cast<std::size_t>(Index) < fenetres_.size() &&
           fenetres_[static_cast<std::size_t>(Index)].Visible;
}

void ClsInterface::Actionner_Boutons_Infos(std::int16_t Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= boutonsInfos_.size()) {
        // Without its button (a set-up that did not run), the pause key still pauses.
        if (Index == BoutonInfosPause && Moteur.Basculer_Pause) Moteur.Basculer_Pause();
        return;
    }
    ClsIntBouton& b = boutonsInfos_[static_cast<std::size_t>(Index)];
    const bool actif = b.Actif;
    // The window takes the opposite of the button's old state, so pressing an active button hides
    // its window.
    if (static_cast<std::size_t>(Index) < fenetres_.size()) fenetres_[static_cast<std::size_t>(Index)].Visible = !actif;
    else if (Index == BoutonInfosPause && Moteur.Basculer_Pause) Moteur.Basculer_Pause();
    b.Actif = !actif;
}

void ClsInterface::Definir_Bouton_Pause(bool Valeur) {
    if (boutonsInfos_.size() > BoutonInfosPause) boutonsInfos_[BoutonInfosPause].Actif = Valeur;
}

void ClsInterface::Fermer_Toutes_les_fenetres() {
    for (std::size_t k = 0; k < fenetres_.size(); ++k) {
        fenetres_[k].Visible = false;
        // Only buttons sharing an index with a window are turned off; later buttons keep their
        // state.
        if (k < boutonsInfos_.size()) boutonsInfos_[k].Actif = false;
    }
}

#define OPTION(Nom)                                 \
    void ClsInterface::Definir_##Nom(bool Valeur) { \
        Nom = Valeur;                               \
        Ecrire_Option(#Nom, Valeur);                \
    }
OPTION(AfficherEpoques)
OPTION(AfficherFPS)
OPTION(AfficherAction)
OPTION(AfficherBarresStatut)
OPTION(AfficherBoutonsInfos)
OPTION(AfficherBoutonsDeplacement)
OPTION(MasquerAutoBoutonsConstruire)
OPTION(AfficherMessageModeAuto)
OPTION(AfficherInfoBulleTerrain)
OPTION(AfficherStastistiques)
#undef OPTION
