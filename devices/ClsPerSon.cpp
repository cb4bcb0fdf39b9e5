// Loading each visual effect's sound from the file its rules name, and
// playing it when the sound switch is on.
#include "devices/ClsPerSon.h"

#include "platform/CheminConfine.h"
#include "platform/Chemins.h"
#include "platform/CopieAbimee.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/SortieSon.h"
#include "rules/ClsFicINI.h"
#include "rules/ClsJeuParam.h"

ClsPerSon::ClsPerSon(DossierJeu& dossier) : dossier_(&dossier) {
    // A link out of the game folder in the file's place is moved aside as
    // it is, never followed, as for every settings file: it costs the
    // bruitages, as the same file damaged does.
    if (const auto lien = Ecarter_Intrus(dossier, FichierIni + std::string(".ini")))
        throw ErreurLien(FichierIni + std::string(".ini"), lien->Refus + " " + lien->Garde);
    ClsFicINI ini(dossier);
    ini.NomFichier = FichierIni;
    ini.Section = SectionIni;
    ErreursFichier erreurs(FichierIni + ini.Extension);
    const auto jouer = ValeurEnTete(ini.Parametre("Jouer"));
    if (!jouer) erreurs.Ajouter("[Sons] Jouer : 1 (bruitages) ou 0 (silence) est attendu.");
    const std::string chemin = ini.Parametre("Chemin");
    if (auto faute = FauteChemin(chemin, "[Sons] Chemin")) erreurs.Ajouter(*faute);
    erreurs.Verifier();
    // The setting is right; a link on the disk leads the folder away.
    if (!CheminDansDossier(dossier, chemin))
        throw ErreurLien(chemin, "Le dossier des bruitages « " + dossier.Nom_Affiche(dossier.Chemin(chemin)) + " » (" +
                                     FichierIni + ini.Extension + ", section [" + SectionIni +
                                     "], clé Chemin) mène hors du dossier du jeu par un lien : le jeu ne le lit pas.");
    Jouer = *jouer != 0.0;
    Chemin = chemin;
}

void ClsPerSon::Init(SortieSon* sortie, const ClsJeuParam& Parametres) {
    sortie_ = sortie;
    const std::int32_t nombre = Parametres.NombreEffets > 0 ? Parametres.NombreEffets : 0;
    SonsEffets.assign(static_cast<std::size_t>(nombre), false);
    if (!sortie_) return;
    sortie_->Vider(nombre);
    for (std::int32_t i = 0; i < nombre; ++i) {
        const std::string nom = Parametres.Effet_Son(i);
        if (nom.empty()) continue;
        const auto chemin = CheminDansDossier(*dossier_, Chemin + "\\" + nom);
        if (!chemin) continue;
        SonsEffets[static_cast<std::size_t>(i)] = sortie_->Charger(i, *chemin);
    }
}

void ClsPerSon::Lire(std::int16_t i) {
    if (sortie_ && Charge(i)) sortie_->Jouer(i);
}

bool ClsPerSon::Charge(std::int32_t i) const {
    return i >= 0 && i < NombreEffets() && SonsEffets[static_cast<std::size_t>(i)];
}

void ClsPerSon::Definir_Jouer(bool Valeur) {
    Jouer = Valeur;
    ClsFicINI ini(*dossier_);
    ini.NomFichier = FichierIni;
    ini.Section = SectionIni;
    ini.Parametre("Jouer", Valeur ? "1" : "0");
}
