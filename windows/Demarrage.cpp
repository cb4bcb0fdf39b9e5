// The program's start-up steps: the game folder, its lock, the settings,
// rules and scripts loaded, then the setup window shown.
#include "windows/Demarrage.h"

#include <QCoreApplication>
#include <QMenu>
#include <QThreadPool>

#include <algorithm>
#include <iostream>
#include <optional>

#include "devices/ClsPerMusique.h"
#include "devices/ClsPerSon.h"
#include "display/ClsPerEcran.h"
#include "interface/ClsJeuMessages.h"
#include "network/ClsComReseau.h"
#include "platform/CheminConfine.h"
#include "platform/CopieAbimee.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Temporaires.h"
#include "platform/Texte.h"
#include "platform/qt/DialoguesQt.h"
#include "platform/sdl/SonSDL.h"
#include "rules/LectureReglages.h"
#include "rules/ModRandom.h"
#include "rules/ReglagesLivres.h"
#include "saves/ModScenario.h"
#include "windows/FrmParam.h"
#include "windows/LanceurQt.h"
#include "windows/MDIFrmMain.h"

namespace {

// The viewers' and pages' errors go to the same boxes as the windows'
// questions (a test's, when it hands its own), titled as given or with
// the default title.
class AvertisseurBoites : public AvertisseurErreur {
public:
    AvertisseurBoites(Dialogues& Boites, std::string TitreDefaut)
        : boites_(Boites), titreDefaut_(std::move(TitreDefaut)) {}
    void Erreur(const std::string& Message) override {
        boites_.Message(Message, titreDefaut_, ::Dialogues::Icone::Critique);
    }
    void Erreur_Titre(const std::string& Message, const std::string& Titre) override {
        boites_.Message(Message, Titre.empty() ? titreDefaut_ : Titre, Dialogues::Icone::Critique);
    }

private:
    Dialogues& boites_;
    std::string titreDefaut_;
};

}  // namespace

Demarrage::Demarrage(std::filesystem::path Dossier_, ::Dialogues* Dialogues_, LanceurExterne* Lanceur_)
    : Dossier(std::move(Dossier_)),
      dialoguesQt_(Dialogues_ ? nullptr : std::make_unique<DialoguesQt>()),
      dialogues_(std::make_unique<DialoguesReseau>(Dialogues_ ? *Dialogues_ : *dialoguesQt_)),
      avertisseur_(std::make_unique<AvertisseurBoites>(*dialogues_, Dialogues_ ? "Erreur" : MDIFrmMain::Titre)),
      lanceurs_(Lanceur_) {
    // A box would hold this machine's turn and every other machine with it.
    dialogues_->EnPartieReseau = [this] { return FenetrePrincipale && FenetrePrincipale->Partie_Reseau(); };
    dialogues_->Fil = [this](const std::string& Texte) {
        if (FenetrePrincipale) FenetrePrincipale->Dire_Partie_Reseau(Texte);
    };
}

std::vector<std::string> Demarrage::Fermer_Boites() {
    return dialoguesQt_ ? dialoguesQt_->Fermer_Boites() : std::vector<std::string>{};
}

Demarrage::~Demarrage() {
    // The windows go first: they point into the objects below.
    FenetrePrincipale.reset();
    if (Jeu_Monde) Jeu_Monde->Definir_Session(nullptr);
    if (Musique) Musique->StopSon();
}

void Demarrage::Signaler_Erreurs_IA() {
    std::vector<std::string> erreurs = Jeu_Monde->IA2.ErreursChargement;
    // A race's script that is not in the library (gone, a folder in its
    // place, refused): its villagers and monsters would fall back on the
    // built-in behaviour without a word.
    const ClsJeuParam& P = Jeu_Monde->Parametres;
    for (std::int32_t r = 0; r < P.NombreRaces; ++r) {
        const std::string script = P.Race_IA_Fichier(r);
        if (script.empty() || Jeu_Monde->IA2.Indice_IA(script) >= 0) continue;
        const std::filesystem::path dossier = Jeu_Monde->IA2.DossierIAs();
        std::error_code ec;
        const bool unDossier =
            ResteDansDossier(Dossier, dossier) && std::filesystem::is_directory(dossier / script, ec);
        erreurs.push_back("Ini_Parametres_Races.ini : la race « " + P.Race_Nom(r) +
                          " » (clé IA_Fichier) suit le script « " + script + " », qui " +
                          (unDossier ? "est un dossier, pas un script, dans le dossier IAs."
                                     : "n'est pas un script chargé du dossier IAs."));
    }
    if (erreurs.empty()) return;
    // One box for them all, each fault naming its file; the scripts that
    // loaded are kept and the game goes on.
    std::string texte;
    for (const std::string& e : erreurs) texte += e + "\n\n";
    texte +=
        erreurs.size() == 1
            ? "Le jeu continue sans cette IA : les personnages qui devaient la suivre ont le comportement de base."
            : "Le jeu continue sans ces IAs : les personnages qui devaient les suivre ont le comportement de base.";
    Dialogues().Message(texte, "Erreur", ::Dialogues::Icone::Critique);
}

namespace {

// A number of the setup choices that the file leaves without a value (a
// file cut just after its "="): the window would read it as 0, a choice
// the player never made.
std::optional<std::string> Nombre_Sans_Valeur(DossierJeu& Dossier, const std::string& Nom) {
    for (const CleLivree& c : Cles_Livrees(*Texte_Livre(Nom))) {
        if (!TexteCommenceParUnNombre(c.Valeur)) continue;
        const std::vector<std::string> cles = Dossier.Cles(Nom, c.Section);
        if (std::find(cles.begin(), cles.end(), EnMinuscules(c.Cle)) == cles.end()) continue;
        if (Rogner(Dossier.LireCle(Nom, c.Section, c.Cle)).empty())
            return "[" + c.Section + "] " + c.Cle + " n'a pas de valeur.";
    }
    return std::nullopt;
}

}  // namespace

std::string Demarrage::Charger_FrmParam() {
    MDIFrmMain& f = *FenetrePrincipale;
    const std::string nom = std::string(FrmParam::FichierIni) + ".ini";
    const std::filesystem::path chemin = Dossier.Chemin(nom);
    std::error_code ec;
    std::string faute, garde;
    // What could be neither moved aside nor replaced (a read-only folder, a
    // full disk) stays as it is: the window runs the shipped file from
    // memory and says why.
    auto tenir = [&](const std::string& pourquoi, const std::string& cause) {
        Dossier.Tenir(nom, std::string(*Texte_Livre(nom)), cause);
        f.Charger_FrmParam();
        return faute + garde + (pourquoi.empty() ? "" : " " + pourquoi + " : " + cause + ".") +
               " Le jeu démarre avec les choix par défaut, sans pouvoir les enregistrer.";
    };
    // A folder, a pipe or a link out of the game folder in its place is
    // moved aside whole before anything reads there.
    if (const auto intrus = Ecarter_Intrus(Dossier, nom)) {
        faute = intrus->Refus;
        garde = " " + intrus->Garde;
        if (std::filesystem::exists(std::filesystem::symlink_status(chemin, ec)))
            return tenir("", "ce qui tient sa place n'a pas pu être mis de côté");
    }
    const bool present = Dossier.Lisible(nom);
    if (!present) {
        if (faute.empty()) faute = "Le fichier « " + nom + " » est introuvable dans le dossier du jeu.";
    } else {
        try {
            f.Charger_FrmParam();
            // What the window read whole may still hold a number left blank.
            if (const auto vide = Nombre_Sans_Valeur(Dossier, nom)) throw ErreurFichier(nom, *vide);
            return "";
        } catch (const ErreurChargementPartie& e) {
            faute = e.what();
        } catch (const ErreurFichier& e) {
            faute = e.what();
        }
    }
    // The file holds the tables the window offers as well as the player's
    // choices: without it no game can be set up. The shipped one takes its
    // place; the damaged one is kept beside it for whoever wants it back.
    if (present && !Dossier.Tenu(nom)) {
        // Each damaged file met keeps its own copy: a second one never
        // replaces the first (".abime.ini", then ".abime2.ini"...).
        std::string cause;
        const auto abime = Garder_Abime(Dossier, nom, true, cause);
        if (!abime) return tenir("Le fichier n'a pas pu être mis de côté, il reste tel quel", cause);
        // A link is moved aside as it is, never followed.
        garde = (std::filesystem::is_symlink(*abime, ec) ? " Le lien est gardé sous « "
                                                         : " Le fichier abîmé est gardé sous « ") +
                Dossier.Nom_Affiche(*abime) + " ».";
    }
    if (!Dossier.Remplacer_Fichier(nom, *Texte_Livre(nom)))
        return tenir("Le fichier livré avec le jeu n'a pas pu être remis", Dossier.Cause_Ecriture());
    f.Charger_FrmParam();
    return faute + "\n\nLe jeu démarre avec les choix par défaut." + garde;
}

namespace {

// Qt paints the gradients of large controls (the scroll bars, the frames)
// in slices on its global thread pool. For one window's worth of pixels the
// threads' start and their wake-ups cost more than the slices save, so the
// start-up lends the pool a single thread and gives it back its own count
// once the setup window is shown (the program puts nothing of its own on
// that pool).
class PoolQtReduit {
public:
    PoolQtReduit() : avant_(QThreadPool::globalInstance()->maxThreadCount()) {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~PoolQtReduit() { QThreadPool::globalInstance()->setMaxThreadCount(avant_); }
    PoolQtReduit(const PoolQtReduit&) = delete;
    PoolQtReduit& operator=(const PoolQtReduit&) = delete;

private:
    int avant_;
};

}  // namespace

bool Demarrage::Main() {
    // Before anything reads or writes the folder: another program there
    // would write the same files.
    Verrou = VerrouDossier::Prendre(Dossier.Racine());
    if (!Verrou) {
        Dialogues().Message("Le dossier du jeu « " + Dossier.Racine().string() +
                                " » est déjà utilisé par un autre programme du jeu. Un seul programme à la fois peut "
                                "jouer dans un dossier : celui-ci s'arrête sans rien y écrire.",
                            "Erreur", ::Dialogues::Icone::Critique);
        return false;
    }
    // Each settings and rules file is checked on disk once on the way to
    // the setup window, not once per key.
    const DossierJeu::LotLecture lot(Dossier);
    const PoolQtReduit pool;
    GenerateurMusique.SemerHorloge();
    QCoreApplication::processEvents();
    // The device opens at the first sound (the setup window's music), not
    // on the way to the setup window: a machine without a card would wait
    // for it there.
    SortieSon = std::make_unique<SonSDL>();
    Lire_Reglages(EtapeReglages::Sons);
    FenetrePrincipale = std::make_unique<MDIFrmMain>(*this);
    MDIFrmMain& f = *FenetrePrincipale;
    // Each caption is shown while its step loads: the window is up from the
    // first step so that the player sees them.
    f.MDIForm_Load();
    f.Sablier(true);
    auto legende = [&f](const std::string& suite) {
        f.Legende(suite);
        QCoreApplication::processEvents();
    };
    // A file the game cannot start without: the box says so, and that the
    // program ends with it.
    auto arreter = [&](const char* faute) {
        f.hide();
        Dialogues().Message(std::string(faute) + "\n\nLe jeu s'arrête.", "Erreur", ::Dialogues::Icone::Critique);
        return false;
    };
    try {
        Charger_Jeu(legende);
    } catch (const ErreurFichier& e) {
        return arreter(e.what());
    } catch (const ErreurImage& e) {
        return arreter(e.what());
    } catch (const ErreurChargementPartie& e) {
        return arreter(e.what());
    }
    for (QMenu* m : {f.MenuPartie, f.MenuPersonnage, f.MenuOptions, f.MenuAide}) m->menuAction()->setEnabled(true);
    f.Legende("");
    QCoreApplication::processEvents();
    f.Sablier(false);
    Dire_Reglages();
    // Told once, before the player makes anything the folder cannot keep.
    if (const std::string cause = Dossier.Essayer_Ecriture(); !cause.empty())
        Dialogues().Message("Le dossier du jeu « " + Dossier.Racine().string() +
                                " » ne peut pas être écrit : " + cause +
                                ". Les choix, les personnages, les mondes et les statistiques ne seront pas "
                                "enregistrés.",
                            "Erreur", ::Dialogues::Icone::Critique);
    return true;
}

void Demarrage::Lire_Reglages(EtapeReglages Etape) {
    for (const FichierReglages& f : Fichiers_Reglages())
        if (f.Etape == Etape)
            if (std::string texte = f.Lire(*this, f.Nom); !texte.empty()) reglagesAbimes_.push_back(std::move(texte));
}

void Demarrage::Dire_Reglages() {
    if (reglagesAbimes_.empty()) return;
    // Every file was mended and the game goes on: a notice, not an error.
    Dialogues().Avis(Boite_Reglages(reglagesAbimes_), TitreReglagesRepares);
    reglagesAbimes_.clear();
}

void Demarrage::Charger_Jeu(const std::function<void(const std::string&)>& legende) {
    legende(" - chargement");
    // A damaged or linked settings file costs its own keys, which take the
    // shipped values: each is read once here, mended if need be, before the
    // game reads it for good, and all are told in one box once the setup
    // window is ready. The feed and the speech lines come first: the game
    // state's constructor reads them.
    legende(" - chargement jeu");
    Lire_Reglages(EtapeReglages::AvantMonde);
    // The world, the speech lines, the message feed and the statistics
    // live in the game state; its constructor reads their files.
    Jeu_Monde = std::make_unique<ModMain>(Dossier);
    Jeu_Monde->Definir_Session(Reseau.get());
    legende(" - chargement messages");
    Messages = std::make_unique<ClsJeuMessages>(*Jeu_Monde);
    legende(" - chargement affichage");
    dd = std::make_unique<Graphique>(Dossier, Decodeur, Graphique::FabriqueGlyphes(CreerGlyphesQt));
    legende(" - chargement interface");
    Lire_Reglages(EtapeReglages::AvecMonde);
    Jeu_Monde->Charger_Parametres(legende);
    // Rules the game plays, though not wholly (a deposit kind no key
    // reaches): their author is told, and the game goes on.
    if (const std::string a = Jeu_Monde->Parametres.Avertissement(); !a.empty())
        Dialogues().Message(a, "Attention", ::Dialogues::Icone::Attention);
    legende(" - chargement combats");
    Jeu_Monde->Combat.Charger_Parametres_Combat();
    legende(" - chargement sauvegardes");
    // A link that leads a folder of the saves out of the game folder costs
    // that folder, not the game.
    if (const auto refus = Jeu_Monde->SavPerso.Refus_Dossier())
        Dialogues().Message(*refus + " Aucun personnage n'est proposé ni enregistré.", "Erreur",
                            ::Dialogues::Icone::Critique);
    if (const auto refus = SavMonde->Refus_Dossier(false))
        Dialogues().Message(*refus + " Aucun monde n'est proposé ni sauvegardé.", "Erreur",
                            ::Dialogues::Icone::Critique);
    if (const auto refus = SavMonde->Refus_Dossier(true))
        Dialogues().Message(*refus + " Aucun scénario n'est proposé.", "Erreur", ::Dialogues::Icone::Critique);
    // What a save or setting cut short by a kill or a power cut left:
    // gone before anything lists the folder.
    // Only the names of files the game writes: a player's own hidden
    // files of any other name are not ours to remove.
    const ModMain& M = *Jeu_Monde;
    Retirer_Temporaires(
        Dossier.Racine(),
        {".ini", ".bmp", M.SavPerso.ExtensionFichiersPerso, SavMonde->ExtensionFichiersMonde,
         SavMonde->ExtensionFichiersTexte, SavMonde->ExtensionFichiersApercu, M.Documents.FichierDocumentExtension},
        {M.IA2.DossierIAs()});
    SavMonde->Retirer_Restes();
    SavMonde->Brancher(*Jeu_Monde);
    ModScenario::Brancher(*Jeu_Monde);
    legende(" - chargement IAs");
    Jeu_Monde->IA2.Charger_IAs();
    Signaler_Erreurs_IA();
    legende(" - chargement fenêtres");
    Lire_Reglages(EtapeReglages::Fenetre);
}
