// Each settings file of the game folder and its reader at start-up.
#include "windows/FichiersReglages.h"

#include <utility>

#include "characters/ClsJeuCommentaires.h"
#include "devices/ClsPerMusique.h"
#include "devices/ClsPerSon.h"
#include "display/ClsAffSouris.h"
#include "display/ClsPerEcran.h"
#include "interface/ClsAffBouton.h"
#include "interface/ClsIntBouton.h"
#include "interface/ClsIntTouches.h"
#include "interface/ClsInterface.h"
#include "interface/ClsJeuMessages.h"
#include "network/ClsComReseau.h"
#include "platform/ErreurFichier.h"
#include "platform/enet/TransportENet.h"
#include "platform/sdl/SonSDL.h"
#include "rules/ModRandom.h"
#include "rules/ReglagesLivres.h"
#include "windows/Demarrage.h"

namespace {

// A sound or music file the game cannot mend (its folder of sounds led
// away by a link) costs that sound: the player hears why the game is
// silent.
std::string Lire_Sons(Demarrage& d, std::string_view Nom) {
    try {
        return Lire_Ou_Retablir(d.Dossier, std::string(Nom), [&d] { d.Son = std::make_unique<ClsPerSon>(d.Dossier); });
    } catch (const ErreurFichier& e) {
        return std::string(e.what()) + "\n\nLe jeu continue sans bruitages.";
    }
}

std::string Lire_Musiques(Demarrage& d, std::string_view Nom) {
    try {
        return Lire_Ou_Retablir(d.Dossier, std::string(Nom), [&d] {
            d.Musique = std::make_unique<ClsPerMusique>(d.Dossier, d.GenerateurMusique, d.SortieSon.get());
        });
    } catch (const ErreurFichier& e) {
        return std::string(e.what()) + "\n\nLe jeu continue sans musique.";
    }
}

// The feed and the speech lines are read for good by the game state: a copy
// read here mends them first. Each game reads the feed, the buttons and the
// cursor again (Mettre_En_Etat_Partie).
std::string Messages_En_Etat(DossierJeu& Dossier, std::string_view Nom) {
    GenerateurLocal generateur;
    const double horloge = 0.0;
    return Lire_Ou_Retablir(Dossier, std::string(Nom), [&] { const ClsJeuMessages lu(Dossier, generateur, horloge); });
}
std::string Lire_Messages(Demarrage& d, std::string_view Nom) { return Messages_En_Etat(d.Dossier, Nom); }

std::string Lire_Commentaires(Demarrage& d, std::string_view Nom) {
    GenerateurLocal generateur;
    return Lire_Ou_Retablir(d.Dossier, std::string(Nom), [&] { const ClsJeuCommentaires lu(d.Dossier, generateur); });
}

std::string Boutons_En_Etat(DossierJeu& Dossier, std::string_view Nom) {
    return Lire_Ou_Retablir(Dossier, std::string(Nom), [&Dossier] {
        ClsAffBouton::Tailles::Lire(Dossier);
        StyleInfoBulle::Lire(Dossier);
    });
}
std::string Lire_Boutons(Demarrage& d, std::string_view Nom) { return Boutons_En_Etat(d.Dossier, Nom); }

std::string Souris_En_Etat(DossierJeu& Dossier, std::string_view Nom) {
    return Lire_Ou_Retablir(Dossier, std::string(Nom), [&Dossier] { const ClsAffSouris lu(Dossier); });
}
std::string Lire_Souris(Demarrage& d, std::string_view Nom) { return Souris_En_Etat(d.Dossier, Nom); }

// Each game reads its players' keys again: they are mended here, and the
// first player's kept for the help's names.
std::string Lire_Touches(Demarrage& d, std::string_view Nom) {
    const std::string_view fichier = Nom.substr(0, Nom.rfind(".ini"));
    std::string texte = ClsIntTouches::Mettre_En_Etat(d.Dossier, fichier);
    if (fichier == "Ini_Touches") d.Touches = std::make_unique<ClsIntTouches>(d.Dossier);
    return texte;
}

std::string Lire_Jeu(Demarrage& d, std::string_view) {
    d.Jeu = std::make_unique<ClsJeu>(d.Dossier);
    return d.Jeu->Avertissement();
}

std::string Lire_Ecran(Demarrage& d, std::string_view) {
    d.Ecran = std::make_unique<ClsPerEcran>(d.Dossier);
    return d.Ecran->Avertissement();
}

std::string Lire_SavMonde(Demarrage& d, std::string_view) {
    d.SavMonde = std::make_unique<ModSAVMonde>(d.Dossier);
    return d.SavMonde->Charger_Parametres_SavMonde();
}

// Damaged network settings cost those settings, not the game.
std::string Lire_Reseau(Demarrage& d, std::string_view) {
    d.Reseau = std::make_unique<ClsComReseau>(d.Dossier, FabriqueTransportENet());
    return d.Reseau->Avertissement();
}

std::string Lire_Documents(Demarrage& d, std::string_view) {
    return d.Jeu_Monde->Documents.Charger_Parametres_Documents();
}

std::string Lire_SavPerso(Demarrage& d, std::string_view Nom) {
    return Lire_Ou_Retablir(d.Dossier, std::string(Nom), [&d] { d.Jeu_Monde->SavPerso.Charger_Parametres_SavPerso(); });
}

// Each game reads the layout of its screen's width and players: every one
// the game ships is mended here, whatever the width chosen now.
std::string Lire_Disposition(Demarrage& d, std::string_view Nom) {
    return ClsInterface(*d.Jeu_Monde, *d.Ecran).Mettre_En_Etat(std::string(Nom));
}

std::string Lire_Partie(Demarrage& d, std::string_view) { return d.Charger_FrmParam(); }

using R = Remede;
using E = EtapeReglages;
// One row a file, its name and its remedy on the row's first line (the
// build reads them there).
constexpr FichierReglages Table[] = {
    // clang-format off
    {"Ini_Sons.ini", R::Livre, E::Sons, "[Sons] ", &Lire_Sons},
    {"Ini_Musiques.ini", R::Livre, E::Sons, "[Musiques] ", &Lire_Musiques},
    {"Ini_Messages.ini", R::Livre, E::AvantMonde, "[Messages] ", &Lire_Messages},
    {"Ini_Commentaires.ini", R::Livre, E::AvantMonde, "[Commentaires", &Lire_Commentaires},
    {"Ini_Boutons.ini", R::Livre, E::AvantMonde, "[Boutons] ", &Lire_Boutons},
    {"Ini_Souris.ini", R::Livre, E::AvantMonde, "[Souris] ", &Lire_Souris},
    {"Ini_Touches.ini", R::Livre, E::AvantMonde, "[Touches] ", &Lire_Touches},
    {"Ini_Touches_J1.ini", R::Livre, E::AvantMonde, "[Touches] ", &Lire_Touches},
    {"Ini_Touches_J2.ini", R::Livre, E::AvantMonde, "[Touches] ", &Lire_Touches},
    {"Ini_Jeu.ini", R::Valeurs, E::AvantMonde, "[Vitesse]", &Lire_Jeu},
    // A cut file may lose a resolution's section before any key of [Ecran].
    {"Ini_Ecran.ini", R::Valeurs, E::AvantMonde, "[", &Lire_Ecran},
    {"Ini_SavMonde.ini", R::Valeurs, E::AvantMonde, "[SavMonde]", &Lire_SavMonde},
    {"Ini_Reseau.ini", R::Valeurs, E::AvantMonde, "[Reseau]", &Lire_Reseau},
    {"Ini_Documents.ini", R::Valeurs, E::AvecMonde, "[Documents]", &Lire_Documents},
    {"Ini_SavPerso.ini", R::Livre, E::AvecMonde, "[SavPerso] ", &Lire_SavPerso},
    {"Ini_Interface800.ini", R::Livre, E::AvecMonde, "[Interface] ", &Lire_Disposition},
    {"Ini_Interface800_J1.ini", R::Livre, E::AvecMonde, "[Interface] ", &Lire_Disposition},
    {"Ini_Interface800_J2.ini", R::Livre, E::AvecMonde, "[Interface] ", &Lire_Disposition},
    {"Ini_Interface1024.ini", R::Livre, E::AvecMonde, "[Interface] ", &Lire_Disposition},
    {"Ini_Interface1024_J1.ini", R::Livre, E::AvecMonde, "[Interface] ", &Lire_Disposition},
    {"Ini_Interface1024_J2.ini", R::Livre, E::AvecMonde, "[Interface] ", &Lire_Disposition},
    {"Ini_Interface1280.ini", R::Livre, E::AvecMonde, "[Interface] ", &Lire_Disposition},
    {"Ini_Interface1280_J1.ini", R::Livre, E::AvecMonde, "[Interface] ", &Lire_Disposition},
    {"Ini_Interface1280_J2.ini", R::Livre, E::AvecMonde, "[Interface] ", &Lire_Disposition},
    {"Ini_Partie.ini", R::Entier, E::Fenetre, "", &Lire_Partie},
    // clang-format on
};

}  // namespace

std::span<const FichierReglages> Fichiers_Reglages() { return Table; }

std::vector<std::string> Mettre_En_Etat_Partie(DossierJeu& Dossier) {
    std::vector<std::string> textes;
    using Remettre = std::string (*)(DossierJeu&, std::string_view);
    constexpr std::pair<std::string_view, Remettre> Relus[] = {{"Ini_Messages.ini", &Messages_En_Etat},
                                                               {"Ini_Boutons.ini", &Boutons_En_Etat},
                                                               {"Ini_Souris.ini", &Souris_En_Etat}};
    for (const auto& [nom, mettre] : Relus) {
        try {
            if (std::string t = mettre(Dossier, nom); !t.empty()) textes.push_back(std::move(t));
        } catch (const ErreurFichier& e) {
            // Refused though mended (the shipped text itself, or a file it
            // names): the game that reads it says what it costs.
            textes.emplace_back(e.what());
        }
    }
    return textes;
}
