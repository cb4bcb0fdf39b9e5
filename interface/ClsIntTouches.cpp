// Key bindings and the key dispatcher.
#include "interface/ClsIntTouches.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "interface/ClsInterface.h"
#include "interface/ClsJeuMessages.h"
#include "platform/CheminConfine.h"
#include "platform/CopieAbimee.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/LectureReglages.h"
#include "rules/ReglagesLivres.h"
#include "saves/ModSavPerso.h"
#include "simulation/CanalOrdres.h"
#include "simulation/ModCombat.h"
#include "simulation/ModCommandes.h"
#include "simulation/Partie.h"

const std::array<std::string_view, ClsIntTouches::NombreTouches>& ClsIntTouches::Noms() {
    static constexpr auto noms = [] {
        std::array<std::string_view, NombreTouches> n{};
        for (std::size_t k = 0; k < n.size(); ++k) n[k] = LiaisonsTouches[k].Nom;
        return n;
    }();
    return noms;
}

std::int16_t& ClsIntTouches::Touche(std::int16_t k) { return LiaisonsTouches[static_cast<std::size_t>(k)].Dans(*this); }

std::int16_t ClsIntTouches::Touche(std::int16_t k) const { return const_cast<ClsIntTouches*>(this)->Touche(k); }

std::string ClsIntTouches::Fichier_Joueur(std::int16_t Joueur, std::int16_t Nombre) {
    return Nombre <= 1 ? "Ini_Touches" : "Ini_Touches_J" + std::to_string(Joueur + 1);
}

namespace {

// Whether a value begins with a number: blanks, a sign, then a digit or a
// point and a digit.
bool CommenceParUnNombre(std::string_view t) {
    std::size_t i = t.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    if (t[i] == '+' || t[i] == '-') ++i;
    if (i < t.size() && t[i] == '.') ++i;
    return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

}  // namespace

ClsIntTouches::ClsIntTouches(DossierJeu& Dossier, std::string_view Fichier) : Fichier_(std::string(Fichier) + ".ini") {
    // A link out of the game folder costs the keys, as a damaged file
    // does: moved aside, the file reads as missing.
    if (auto lien = Ecarter_Intrus(Dossier, Fichier_)) Lien_ = lien->Refus + " " + lien->Garde;
    ClsFicINI ini(Dossier);
    ini.NomFichier = std::string(Fichier);
    ini.Section = "Touches";
    std::vector<std::string> absentes;
    for (std::int16_t k = 0; k < NombreTouches; ++k) {
        const std::string_view nom = Noms()[static_cast<std::size_t>(k)];
        std::string texte;
        try {
            texte = ini.Parametre(nom);
        } catch (const ErreurLien&) {
            // A link that could not be moved aside: no key read.
        }
        // A key the file lacks, or whose value is no number, stays 0 (it
        // matches no key press), and the player is told which.
        if (texte.find_first_not_of(" \t") == std::string::npos) {
            absentes.emplace_back(nom);
            continue;
        }
        // The number the text begins with ("25 ; P" reads 25).
        const double v = Arrondi(Val(texte));
        if (ini.Tronquee() || !CommenceParUnNombre(texte) || v < -32768.0 || v > 32767.0) {
            Illisibles_.emplace_back(nom);
            // Quoted as the player wrote it, without the line's comment.
            const std::string_view valeur = Rogner(std::string_view(texte).substr(0, texte.find(';')));
            Details_.push_back("[Touches] " + std::string(nom) + " : « " + std::string(PremiersCaracteres(valeur, 40)) +
                               " » n'est pas un code de touche.");
            continue;
        }
        Touche(k) = static_cast<std::int16_t>(v);
    }
    if (!absentes.empty()) {
        // Every name: the notice scrolls, and the player sees each key lost.
        const std::string ligne =
            "[Touches] absente" + std::string(absentes.size() > 1 ? "s" : "") + " : " + ListeCles(absentes) + ".";
        Details_.insert(Details_.begin(), ligne);
        Illisibles_.insert(Illisibles_.begin(), absentes.begin(), absentes.end());
    }
    // A line the reader passes over may be a key the player meant to set.
    // A few are quoted; more are a file of another kind (random bytes),
    // told in one line.
    const auto sansCle =
        Lien_.empty() ? Dossier.Lignes_Sans_Cle(Fichier_) : std::vector<std::pair<std::size_t, std::string>>{};
    if (sansCle.size() > 3)
        Details_.push_back(std::to_string(sansCle.size()) +
                           " lignes ne sont pas des lignes clé=valeur (la première : ligne " +
                           std::to_string(sansCle.front().first) + ").");
    else
        for (const auto& [numero, texte] : sansCle)
            Details_.push_back("Ligne " + std::to_string(numero) + " : « " +
                               std::string(PremiersCaracteres(Rogner(texte), 40)) +
                               " » n'est pas une ligne clé=valeur.");
}

namespace {

// Whether key k of t acts on Code: the item keys on their run of codes,
// the others on their own.
bool Tient(const ClsIntTouches& t, std::size_t k, std::int16_t Code) {
    const std::int16_t c = t.Touche(static_cast<std::int16_t>(k));
    if (LiaisonsTouches[k].Action != ActionTouche::Objets) return c == Code;
    return Code >= c && Code - c < t.NombreTouchesObjets;
}

// Two actions of one kind (the soldiers' keys act with Ctrl, the others
// without) on one code: only the first the dispatcher finds would ever act,
// the other would be dead without a word. One keeps the code, the other is
// left unbound (0), and a line names both: a key the file lost
// (given its shipped code now) yields to the player's own; then a key away
// from its shipped code to one at it; then one key to the item keys (ten
// keys); then the later to the earlier, which is the one that acted. Each
// key left unbound in t, with its line.
std::vector<std::pair<std::string, std::string>> Lever_Doublons(const std::string& Nom, ClsIntTouches& t,
                                                                const std::vector<CleLivree>& Perdues) {
    std::map<std::string, std::int16_t, std::less<>> livres;
    if (const auto texte = Texte_Livre(Nom))
        for (const CleLivree& c : Cles_Livrees(*texte)) livres[c.Cle] = Sature16(Arrondi(Val(c.Valeur)));
    auto perdue = [&](std::string_view n) {
        return std::any_of(Perdues.begin(), Perdues.end(), [&](const CleLivree& p) { return p.Cle == n; });
    };
    auto livree = [&](std::size_t k) {
        const auto l = livres.find(LiaisonsTouches[k].Nom);
        return l != livres.end() && l->second == t.Touche(static_cast<std::int16_t>(k));
    };
    std::vector<std::pair<std::string, std::string>> lignes;
    const std::size_t n = LiaisonsTouches.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            const LiaisonTouche &la = LiaisonsTouches[a], &lb = LiaisonsTouches[b];
            const std::int16_t ca = t.Touche(static_cast<std::int16_t>(a)), cb = t.Touche(static_cast<std::int16_t>(b));
            if (la.Soldats != lb.Soldats || la.Action == ActionTouche::NombreObjets ||
                lb.Action == ActionTouche::NombreObjets || ca == 0 || cb == 0 || !(Tient(t, a, cb) || Tient(t, b, ca)))
                continue;
            const bool objetsA = la.Action == ActionTouche::Objets, objetsB = lb.Action == ActionTouche::Objets;
            const bool aCede = perdue(la.Nom) != perdue(lb.Nom) ? perdue(la.Nom)
                               : livree(a) != livree(b)         ? livree(b)
                               : objetsA != objetsB             ? objetsB
                                                                : false;
            const std::size_t cede = aCede ? a : b, garde = aCede ? b : a;
            const std::string nc(LiaisonsTouches[cede].Nom), ng(LiaisonsTouches[garde].Nom);
            const std::int16_t code = objetsA || objetsB ? (objetsA ? cb : ca) : ca;
            lignes.emplace_back(nc, perdue(nc)
                                        ? nc + " reste sans touche : son code livré " + std::to_string(code) +
                                              " est déjà celui de " + ng + "."
                                        : nc + " et " + ng + " avaient le même code " + std::to_string(code) +
                                              " : la touche agit pour " + ng + ", " + nc + " reste sans touche.");
            t.Touche(static_cast<std::int16_t>(cede)) = 0;
            if (cede == a) break;
        }
    return lignes;
}

}  // namespace

std::string ClsIntTouches::Mettre_En_Etat(DossierJeu& Dossier, std::string_view Fichier) {
    const std::string nom = std::string(Fichier) + ".ini";
    // A key with no code (blank, or a value that begins with no number) is
    // the file's fault: it takes its shipped code. A key missing is one the
    // shipped file gives.
    auto lire = [&] {
        const ClsIntTouches t(Dossier, Fichier);
        if (!t.Illisibles_.empty()) throw ErreurFichier(nom, t.Details_);
    };
    Retablissement r;
    try {
        r = Retablir(Dossier, nom, lire);
    } catch (const ErreurFichier& e) {
        if (e.Fichier() != nom) throw;
        // The shipped keys themselves refused (nothing left to mend them
        // with): the keys as they read, told.
        const std::string a = ClsIntTouches(Dossier, Fichier).Avertissement();
        return a.empty() ? std::string(e.what()) : a;
    }
    ClsIntTouches t(Dossier, Fichier);
    const auto doublons = Lever_Doublons(nom, t, r.Perdues);
    if (doublons.empty()) return r.Texte;
    // A file read whole whose keys clash: the player's values stay in a
    // copy before the file is written again.
    std::string copie, fin = "\nLe fichier est réécrit avec les valeurs en usage.";
    // What the disk does not take (a read-only folder, a full disk) is held
    // in memory: the keys act as mended, and the player's file stays as it
    // is.
    auto tenir = [&](const std::string& cause) {
        if (const auto texte = LireFichier(Dossier.Chemin(nom))) Dossier.Tenir(nom, *texte, cause);
        fin = "\nLe jeu prend les réglages réparés sans les écrire.";
    };
    if (r.Texte.empty()) {
        std::string cause;
        const auto garde = Garder_Abime(Dossier, nom, false, cause);
        copie = garde ? "\nLe fichier d'avant est gardé sous « " + Dossier.Nom_Affiche(*garde) + " »."
                      : "\nLe fichier d'avant n'a pas pu être mis de côté, il reste tel quel : " + cause + ".";
        if (!garde) tenir(cause);
    }
    std::vector<std::string> lignes;
    for (const auto& [cle, ligne] : doublons) lignes.push_back(ligne);
    auto lever = [&] {
        DossierJeu::LotEcriture lot(Dossier);
        for (const auto& [cle, ligne] : doublons) Dossier.EcrireCle(nom, "Touches", cle, "0");
        return lot.Ecrire();
    };
    if (!lever() && !Dossier.Tenu(nom)) {
        tenir(Dossier.Cause_Ecriture());
        lever();
    }
    if (r.Texte.empty())
        return "Le fichier " + nom +
               " donnait un même code à deux actions : une seule agit, l'autre reste sans touche." +
               Lignes_Boite(lignes) + copie + fin;
    // Said before the closing lines: where the damaged copy went and how
    // the file was written again.
    return r.Texte.substr(0, r.Fin) + Lignes_Boite(lignes) + r.Texte.substr(r.Fin);
}

std::string ClsIntTouches::Avertissement() const {
    if (Details_.empty() && Lien_.empty()) return "";
    // What was lost, then what still ends a game: Alt+F4 always (it closes
    // the program too), and for the first player Escape while the file
    // gives no quit key.
    std::string perte = Illisibles_.size() == static_cast<std::size_t>(NombreTouches)
                            ? "aucune touche n'a pu être lue, le clavier n'agira pas dans la partie."
                        : !Illisibles_.empty() ? "ces touches n'ont pas pu être lues et n'agiront pas dans la partie."
                                               : "ces lignes ne sont pas lues.";
    if (std::find(Illisibles_.begin(), Illisibles_.end(), "ToucheQuitter") != Illisibles_.end())
        perte += Fichier_ == "Ini_Touches.ini" || Fichier_ == "Ini_Touches_J1.ini"
                     ? " Échap termine la partie ; Alt+F4 la termine et ferme le jeu."
                     : " Alt+F4 termine la partie et ferme le jeu.";
    std::string texte = Lien_.empty() ? "Le fichier " + Fichier_ + " est invalide : " + perte
                                      : Lien_ + "\n" + static_cast<char>(perte[0] - 'a' + 'A') + perte.substr(1);
    return texte + Lignes_Boite(Details_);
}

namespace {

bool Valide(const Partie& Main, std::int32_t i) { return i >= 0 && static_cast<std::size_t>(i) < Main.Persos.size(); }

}  // namespace

void ClsIntTouches::Presser_Touche(std::int16_t Touche, Partie& Main, const ModSavPerso& SavPerso,
                                   ClsInterface& Interface, ClsJeuMessages& Messages, std::int32_t& NoPerso,
                                   std::int32_t DernierPerso, bool Ctrl, bool Shift, bool Alt, bool& SelectionActive,
                                   ModDialogue::Groupe& Selection, std::int16_t NumeroJoueur, ClsInterface* Interface0,
                                   ClsJeuMessages* Messages0) {
    if (Touche == 0) return;
    Appui a{Touche,
            Main,
            SavPerso,
            Interface,
            Messages,
            Interface0 ? *Interface0 : Interface,
            Messages0 ? *Messages0 : Messages,
            NoPerso,
            DernierPerso,
            Ctrl,
            Shift,
            Alt,
            SelectionActive,
            Selection,
            NumeroJoueur};

    // Alt + F4 ends the game at once, whatever the bindings; the heroes are
    // still saved on the way out.
    if (Touche == ToucheF4 && Alt) {
        Main.FinPartie = true;
        if (Interface.Moteur.Quitter_Programme) Interface.Moteur.Quitter_Programme();
        return;
    }
    if (!Valide(Main, NoPerso)) {
        // Without a character only the quit key means something.
        if (Touche == ToucheQuitter) Main.FinPartie = true;
        return;
    }
    // The soldier keys act with Ctrl while a summoned creature lives;
    // otherwise their codes fall through to the other keys.
    const bool soldats = Ctrl && Main.Persos[static_cast<std::size_t>(NoPerso)].NombreInvocations >= 1;
    if (const LiaisonTouche* l = soldats ? Liaison(Touche, true) : nullptr) return Agir(*l, a);
    if (const LiaisonTouche* l = Liaison(Touche, false)) Agir(*l, a);
}

const LiaisonTouche* ClsIntTouches::Liaison(std::int16_t Touche, bool Soldats) const {
    if (Touche == 0) return nullptr;
    auto& t = const_cast<ClsIntTouches&>(*this);
    for (const LiaisonTouche& l : LiaisonsTouches) {
        if (l.Soldats != Soldats || l.Action == ActionTouche::NombreObjets) continue;
        const std::int16_t code = l.Dans(t);
        const bool touche = l.Action == ActionTouche::Objets
                                ? NombreTouchesObjets > 0 && Touche >= code && Touche < code + NombreTouchesObjets
                                : Touche == code;
        if (touche) return &l;
    }
    return nullptr;
}

// One case per action: an action left out stops the build.
void ClsIntTouches::Agir(const LiaisonTouche& l, Appui& a) {
    using A = ActionTouche;
    double* zoom = a.Interface.Moteur.Zoom;
    const auto& moteur = a.Interface.Moteur;
    switch (l.Action) {
    case A::Quitter: a.Main.FinPartie = true; break;
    case A::ZoomNormal:
        if (zoom) *zoom = 1.0;
        break;
    case A::ZoomPlus:
        if (zoom) *zoom += 0.5;
        break;
    case A::ZoomMoins:
        if (zoom) *zoom = std::max(*zoom - 0.5, 1.0);
        break;
    case A::Fenetre: a.Interface.Actionner_Boutons_Infos(l.Parametre); break;
    case A::FenetresFermer:
        a.Interface.Fermer_Toutes_les_fenetres();
        a.Messages.Effacer();
        break;
    case A::RetourChateau:
    case A::RetourMaison:
    case A::TrouverRessource:
    case A::AttaquerProche:
    case A::TrouverTresor:
    case A::ModeAuto:
    case A::Aide:
    case A::Arret:
    case A::Chargez:
    case A::Attitude:
    case A::Formation:
    case A::ArgentDeposer:
    case A::ArgentRecuperer:
    case A::DemolirMaison:
    case A::Direction: Ordre(l, a); break;
    case A::Conseil: Afficher_Conseil(a.Messages0); break;
    case A::Menu: a.Interface.Actionner_Boutons_Infos(BoutonInfosPause); break;
    case A::CaptureEcran:
        if (moteur.Capture_Ecran) moteur.Capture_Ecran();
        break;
    case A::SauvegarderMonde:
        if (moteur.Sauvegarder_Monde) moteur.Sauvegarder_Monde();
        break;
    case A::PleinEcran: a.Interface.Affichage_PleinEcran(!a.Interface.Affichage_PleinEcran()); break;
    case A::ChangerPersonnage: Changer_Personnage(a); break;
    case A::Objets: Touche_Objets(a); break;
    case A::SoldatsToutes:
    case A::SoldatsMemeType:
    case A::SoldatsEnArme:
    case A::SoldatsEcran:
    case A::SoldatsReposes:
    case A::SoldatsEnArret:
    case A::SoldatsRapides:
    case A::SoldatsNonAffectees:
    case A::SoldatsTerrestres:
    case A::SoldatsVolants:
    case A::SoldatsDefensifs:
    case A::SoldatsOffensifs:
    case A::SoldatsSupprimer: Touches_Soldats(l.Action, a); break;
    // A count, never a key.
    case A::NombreObjets:
    case A::Nombre: break;
    }
}

// The character's orders go through the order layer, which a network
// game broadcasts.
void ClsIntTouches::Ordre(const LiaisonTouche& l, Appui& a) {
    using A = ActionTouche;
    namespace C = ModCommandes;
    Partie& Main = a.Main;
    const std::int32_t no = a.NoPerso;
    ClsJeuPerso& perso = Main.Persos[static_cast<std::size_t>(no)];
    ClsJeuBatiment* maison =
        static_cast<std::size_t>(no) < Main.Maisons.size() ? &Main.Maisons[static_cast<std::size_t>(no)] : nullptr;
    const bool chateau = perso.Equipe >= 0 && static_cast<std::size_t>(perso.Equipe) < Main.Chateaux.size();
    const bool vivant = perso.Vivant();
    const bool modificateur = a.Ctrl || a.Shift || a.Alt;
    const std::int32_t x = perso.PositionX, y = perso.PositionY, pas = perso.LongueurPas;
    switch (l.Action) {
    case A::RetourChateau:
        if (chateau) C::Commande(Main, no, C::RentrerChateau{perso.Equipe});
        break;
    case A::RetourMaison:
        // Without a house standing the order is refused and says so; a dead
        // character only goes to a house that raises the dead.
        if (!maison || !maison->Visible() || vivant || maison->Service == 1)
            C::Commande(Main, no, C::RentrerMaison{no});
        else C::Vivant_Sinon_Refuser(Main, no);
        break;
    case A::TrouverRessource:
        if (C::Vivant_Sinon_Refuser(Main, no)) C::Commande(Main, no, C::RessourceProche{l.Parametre});
        break;
    case A::AttaquerProche:
        if (!C::Vivant_Sinon_Refuser(Main, no)) break;
        if (a.SelectionActive) C::Commande_Groupe_Attaquer(Main, no, a.Selection, l.Parametre);
        else C::Commande(Main, no, C::AttaquerProche{l.Parametre, modificateur, a.Ctrl, a.Shift, a.Alt});
        break;
    case A::TrouverTresor:
        if (C::Vivant_Sinon_Refuser(Main, no)) C::Commande(Main, no, C::TresorProche{});
        break;
    case A::ModeAuto: C::Commande(Main, no, C::ModeAuto{}); break;
    case A::Aide:
        if (vivant) C::Commande(Main, no, C::Aide{});
        break;
    case A::Arret:
        // Alone: the selection stops, or without one the character; with
        // a modifier the creatures stop and the character goes on.
        if (!modificateur && !a.SelectionActive) C::Commande(Main, no, C::Arreter{});
        else if (!modificateur && vivant) C::Commande(Main, no, C::GroupeArreter{a.Selection});
        else if (vivant) C::Commande(Main, no, C::ArreterSuite{});
        break;
    case A::Chargez:
        // The creatures go for the leader's own current target.
        if (vivant) C::Commande(Main, no, C::Charger{ModDialogue::CibleActuelle, -1, a.Ctrl, a.Shift});
        break;
    case A::Attitude: C::Commande(Main, no, C::Attitude{}); break;
    case A::Formation: C::Commande(Main, no, C::Formation{.Suivante = modificateur}); break;
    // Everything the character carries into the house it is in, or all
    // the house's cash back.
    case A::ArgentDeposer:
        if (perso.DansMaison && maison) C::Commande(Main, no, C::ArgentDeposer{C::ColonneTout});
        break;
    case A::ArgentRecuperer:
        if (perso.DansMaison && maison) C::Commande(Main, no, C::ArgentPrendre{C::ColonneTout});
        break;
    case A::DemolirMaison:
        if (maison && maison->Visible() && vivant) C::Commande(Main, no, C::Demolir{});
        break;
    // Up, down, left, right, whether alive or not.
    case A::Direction: {
        const std::int32_t dx[] = {0, 0, -pas, pas}, dy[] = {-pas, pas, 0, 0};
        const auto d = static_cast<std::size_t>(l.Parametre & 3);
        C::Commande(Main, no, C::AllerA{x + dx[d], y + dy[d]});
        break;
    }
    // Not an order: Agir handles them.
    case A::Quitter:
    case A::ZoomNormal:
    case A::ZoomPlus:
    case A::ZoomMoins:
    case A::Fenetre:
    case A::FenetresFermer:
    case A::Conseil:
    case A::Menu:
    case A::CaptureEcran:
    case A::SauvegarderMonde:
    case A::PleinEcran:
    case A::ChangerPersonnage:
    case A::Objets:
    case A::NombreObjets:
    case A::SoldatsToutes:
    case A::SoldatsMemeType:
    case A::SoldatsEnArme:
    case A::SoldatsEcran:
    case A::SoldatsReposes:
    case A::SoldatsEnArret:
    case A::SoldatsRapides:
    case A::SoldatsNonAffectees:
    case A::SoldatsTerrestres:
    case A::SoldatsVolants:
    case A::SoldatsDefensifs:
    case A::SoldatsOffensifs:
    case A::SoldatsSupprimer:
    case A::Nombre: break;
    }
}

void ClsIntTouches::Afficher_Conseil(ClsJeuMessages& Messages0) {
    // A tip that cannot be read is no reason to stop the game: the feed
    // says which file is missing.
    try {
        Messages0.Afficher_Conseil();
    } catch (const ErreurFichier& e) {
        std::string ligne = "&" + e.Fichier() + " :";
        for (const std::string& d : e.Details()) ligne += " " + d;
        Messages0.Ajouter_Message(ligne);
    }
}

void ClsIntTouches::Touches_Soldats(ActionTouche Action, Appui& a) {
    using A = ActionTouche;
    Partie& Main = a.Main;
    const std::int32_t NoPerso = a.NoPerso;
    ModDialogue::Groupe& Selection = a.Selection;
    // Selecting is this machine's own business; the creatures' AI, which a
    // selection switches off, is the world's.
    ModCommandes::Commande(Main, NoPerso, ModCommandes::IAInvocations{.Active = true});
    const ClsJeuParam& P = Main.Parametres;
    const ClsJeuPerso& chef = Main.Persos[static_cast<std::size_t>(NoPerso)];
    // Summoned by the player, alive, commandable, and (unless Tous) without
    // a guard post (Suivre 0: it follows its leader).
    auto Commun = [&](const ClsJeuPerso& c, bool Tous) {
        return c.Invocateur == NoPerso && c.Vivant() && !c.IA_Incommandable && (Tous || c.Suivre == 0);
    };
    auto Ajouter = [&](std::int32_t i) {
        Selection.push_back(i);
        ModCommandes::Commande(Main, NoPerso, ModCommandes::GroupeIA{i, false});
    };

    if (Action == A::SoldatsEcran) {
        // The pressing player's own whole screen.
        bool pleinEcran = true;
        if (a.Interface.Moteur.Selectionner_Soldats)
            a.Interface.Moteur.Selectionner_Soldats(a.NumeroJoueur, false, false, pleinEcran);
    } else if (Action == A::SoldatsMemeType) {
        if (a.SelectionActive) {
            std::set<std::int16_t> races;
            const std::set<std::int32_t> membres(Selection.begin(), Selection.end());
            for (std::int32_t m : Selection)
                if (Valide(Main, m)) races.insert(Main.Persos[static_cast<std::size_t>(m)].Race);
            for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
                const ClsJeuPerso& c = Main.Persos[i];
                if (Commun(c, false) && races.count(c.Race) && !membres.count(static_cast<std::int32_t>(i)))
                    Ajouter(static_cast<std::int32_t>(i));
            }
        }
    } else if (Action == A::SoldatsSupprimer) {
        if (a.SelectionActive) {
            // The player's character takes what the deleted creatures carried.
            ModDialogue::Groupe creatures;
            for (std::int32_t m : Selection)
                if (m != NoPerso && Valide(Main, m)) creatures.push_back(m);
            ModCommandes::Commande(Main, NoPerso, ModCommandes::GroupeSupprimer{creatures});
            Selection.clear();
        }
    } else {
        Selection.clear();
        for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
            const ClsJeuPerso& c = Main.Persos[i];
            if (!Commun(c, Action == A::SoldatsToutes)) continue;
            bool ok = true;
            if (Action == A::SoldatsEnArme) ok = c.Objet_Equipes_Actif(0) || c.Objet_Equipes_Actif(1);
            else if (Action == A::SoldatsReposes) ok = c.Vie == c.Definir_MaxVie();
            else if (Action == A::SoldatsEnArret) ok = c.Inactif();
            else if (Action == A::SoldatsRapides) ok = c.LongueurPas >= chef.LongueurPas;
            else if (Action == A::SoldatsTerrestres) ok = !P.Race_Volant(c.Race);
            else if (Action == A::SoldatsVolants) ok = P.Race_Volant(c.Race);
            else if (Action == A::SoldatsDefensifs) ok = c.Definir_Attaque() < c.Definir_Defense();
            else if (Action == A::SoldatsOffensifs) ok = c.Definir_Attaque() >= c.Definir_Defense();
            if (ok) Ajouter(static_cast<std::int32_t>(i));
        }
    }
    a.SelectionActive = !Selection.empty();
}

void ClsIntTouches::Touche_Objets(Appui& a) {
    const ClsInterface& Interface0 = a.Interface0;
    if (Interface0.SourisSurObjet) return;
    const ClsJeuPerso& perso = a.Main.Persos[static_cast<std::size_t>(a.NoPerso)];
    const std::int16_t raccourci = static_cast<std::int16_t>(a.Touche - 1);
    // The shortcuts are this machine's: the order names the bag slots
    // whose items the key puts on.
    ModCommandes::Raccourci ordre;
    constexpr auto emplacements = static_cast<std::int16_t>(ModCommandes::Raccourci::NombreEmplacements);
    for (std::int16_t i = 0; i < perso.Nombre_Objets_Inventaire() && i < emplacements; ++i) {
        if (!perso.Objet_Inventaire_Actif(i)) continue;
        const std::int16_t type = perso.Objet_Inventaire_Type(i);
        if (type < 0 || Interface0.Touches_Raccourci_Objets(type) != raccourci) continue;
        ordre.Emplacements.set(static_cast<std::size_t>(i));
    }
    if (ordre.Emplacements.any()) ModCommandes::Commande(a.Main, a.NoPerso, ordre);
}

void ClsIntTouches::Changer_Personnage(Appui& a) {
    Partie& Main = a.Main;
    // In a network game each place drives its own character: another
    // one's orders would be refused on every machine, and this player
    // removed for them.
    if (Main.Reseau && Main.Reseau->Canal_Actif()) {
        a.Messages0.Ajouter_Message(
            "En réseau, chaque joueur dirige le personnage de sa place : pas de changement "
            "de personnage.");
        return;
    }
    const ModSavPerso& SavPerso = a.SavPerso;
    std::int32_t& NoPerso = a.NoPerso;
    const std::int32_t DernierPerso = a.DernierPerso;
    const bool Shift = a.Shift;
    ClsInterface& Interface = a.Interface;
    const auto n = static_cast<std::int32_t>(Main.Persos.size());
    if (n == 0) return;
    // The wrap target cannot lie beyond the array.
    const std::int32_t dernier = (DernierPerso >= 0 && DernierPerso < n) ? DernierPerso : n - 1;
    ClsJeuPerso& ancien = Main.Persos[static_cast<std::size_t>(NoPerso)];
    // Only a character that came from a hero file goes back to it: a
    // soldier or a villager played in its place would make a stray file,
    // or write over the keys of a hero of the same name.
    if (ancien.PersoFichier > 0) SavPerso.Sauvegarder_Options_Interface(ancien, Interface.Options);
    ancien.Joueur = false;
    const std::int32_t camp = ancien.Camp;
    std::int32_t i = NoPerso;
    // At most one full turn: a side without another hero comes back to the
    // character it started from.
    for (std::int32_t pas = 0; pas < n; ++pas) {
        if (!Shift) i = i + 1 > dernier ? 0 : i + 1;
        else i = i - 1 < 0 ? dernier : i - 1;
        const ClsJeuPerso& c = Main.Persos[static_cast<std::size_t>(i)];
        if (c.PersoFichier >= 1 && c.Camp == camp) break;
        if (pas == n - 1) i = NoPerso;
    }
    NoPerso = i;
    ClsJeuPerso& nouveau = Main.Persos[static_cast<std::size_t>(NoPerso)];
    nouveau.Joueur = true;
    SavPerso.Charger_Options_Interface(nouveau, Interface.Options);
}
