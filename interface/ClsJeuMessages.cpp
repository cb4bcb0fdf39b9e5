// The message feed of one local player: what changed on the watched
// character since the last frame, tips, and the drawing of the lines.
#include "interface/ClsJeuMessages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/ClsJeuPerso.h"
#include "characters/MondePerso.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Surface.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/ClsJeuParam.h"
#include "rules/LectureIni.h"
#include "rules/ModRandom.h"
#include "simulation/Partie.h"
#include "world/ClsJeuBatiment.h"

namespace {

// Whole part of a positive difference, in plain decimal.
std::string PartieEntiere(double x) { return TexteChiffresFrancais(Entier(x)); }

// A negative count from the parameters gives an empty row instead of a huge size_t.
std::size_t Taille(std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); }

}  // namespace

ClsJeuMessages::ClsJeuMessages(DossierJeu& Dossier, GenerateurLocal& Generateur, const double& Horloge)
    : dossier_(&Dossier), generateur_(&Generateur), horloge_(&Horloge) {
    // Settings are read before Init runs, and Init shifts the PositionX and PositionY read here.
    Lire_Parametres();
}

ClsJeuMessages::ClsJeuMessages(Partie& Main) : ClsJeuMessages(Main.Dossier, Main.GenerateurPoste, Main.Horloge) {}

void ClsJeuMessages::Lire_Parametres() {
    ClsFicINI ini(*dossier_);
    ini.NomFichier = "Ini_Messages";
    ini.Section = "Messages";
    ErreursFichier e("Ini_Messages.ini");
    // Every key is read before e.Verifier is called, so faults from several keys reach it
    // together.
    auto B = [&](const char* cle) { return LectureIni::Booleen(ini, cle, e); };
    // A number that is no number is a fault: read as 0, it would hide the
    // feed (no line kept, none lasting).
    auto N16 = [&](const char* cle) { return LectureIni::Entier16(ini, cle, e); };
    // Text keys are taken as they stand, with no fault recorded.
    auto S = [&](const char* cle) { return ini.Parametre(cle); };
    afficher_ = B("Afficher");
    nombreMaxMessages_ = N16("NombreMaxMessages");
    afficherConseil_ = B("AfficherConseil");
    afficherVie_ = B("AfficherVie");
    afficherBestiaire_ = B("AfficherBestiaire");
    afficherArgent_ = B("AfficherArgent");
    afficherRessources_ = B("AfficherRessources");
    afficherObjets_ = B("AfficherObjets");
    afficherSoldats_ = B("AfficherSoldats");
    afficherExperience_ = B("AfficherExperience");
    Duree = LectureIni::Reel(ini, "Duree", e);
    // A negative Duree is reported, but the value read is still stored.
    if (Duree < 0.0) e.Ajouter("[Messages] Duree : un nombre de secondes positif attendu.");
    Couleur = LectureIni::Couleur(ini, "Couleur", e);
    PositionX = N16("PositionX");
    PositionY = N16("PositionY");
    DecalageX = N16("DecalageX");
    DecalageY = N16("DecalageY");
    // Spaces are put at the joins so parts can be chained as prefix, verb, number and noun, e.g.
    // PrefixeMessage + MessageGain + "3" + MessageSoldats.
    PrefixeMessage = S("PrefixeMessage") + " ";
    PrefixeExperience = S("PrefixeExperience") + " ";
    MessageVivant = S("MessageVivant");
    MessageMort = S("MessageMort");
    MessageArgent = " " + S("MessageArgent");
    MessageGain = S("MessageGain") + " ";
    MessagePerte = S("MessagePerte") + " ";
    MessageBestiaire = S("MessageBestiaire") + " ";
    MessageVie = " " + S("MessageVie");
    MessageEnergie = " " + S("MessageEnergie");
    MessageMagie = " " + S("MessageMagie");
    MessageMoral = " " + S("MessageMoral");
    MessageAttaque = " " + S("MessageAttaque");
    MessageDefense = " " + S("MessageDefense");
    MessageSoldat = " " + S("MessageSoldat");
    MessageSoldats = " " + S("MessageSoldats");
    MessageCompetence = " " + S("MessageCompetence") + " ";
    MessageSauvegardeMonde = S("MessageSauvegardeMonde");
    // Words of a settings file older than them take the game's own.
    auto D = [&](const char* cle, const char* defaut) {
        const std::string v = S(cle);
        // Either way a trailing space is added for the number that follows.
        return (v.empty() ? std::string(defaut) : v) + " ";
    };
    MessageDepot = D("MessageDepot", "Dépôt :");
    MessageRetrait = D("MessageRetrait", "Retrait :");
    e.Verifier();
}

// Same file and section as Lire_Parametres, so a value written here is read back at the next
// start.
void ClsJeuMessages::Ecrire_Option(const char* Cle, bool Valeur) {
    ClsFicINI ini(*dossier_);
    ini.NomFichier = "Ini_Messages";
    ini.Section = "Messages";
    ini.Parametre(Cle, Valeur ? "1" : "0");
}

// Unlike the interface's macro, the key written is the option name while the field is given apart.
#define OPTION(Nom, Champ)                            \
    void ClsJeuMessages::Definir_##Nom(bool Valeur) { \
        Champ = Valeur;                               \
        Ecrire_Option(#Nom, Valeur);                  \
    }
OPTION(Afficher, afficher_)
OPTION(AfficherConseil, afficherConseil_)
OPTION(AfficherVie, afficherVie_)
OPTION(AfficherBestiaire, afficherBestiaire_)
OPTION(AfficherArgent, afficherArgent_)
OPTION(AfficherRessources, afficherRessources_)
OPTION(AfficherObjets, afficherObjets_)
OPTION(AfficherSoldats, afficherSoldats_)
OPTION(AfficherExperience, afficherExperience_)
#undef OPTION

void ClsJeuMessages::Init(const ClsJeuParam& Parametres, std::int16_t DeltaX, std::int16_t DeltaY,
                          std::int32_t Droite) {
    // At -1 the first Afficher_Messages takes the character's values without telling, unless
    // NoMaison is also -1.
    DerniereMaison = -1;
    DernierArgent = 0.0;
    DernieresRessources.assign(Taille(Parametres.NombreRessources), 0.0);
    DerniersObjets.assign(Taille(Parametres.NombreTypesObjets), 0);
    DernierBestiaire.assign(Taille(Parametres.NombreRaces), 0.0);
    DernieresCompetences[0].assign(Taille(Parametres.NombreCompetencesSpeciales), 0);
    DernieresCompetences[1].assign(Taille(Parametres.NombreRessources), 0);
    // One row fewer than services: row k stands for service k + 1, as Surveiller_Experience reads
    // it.
    DernieresCompetences[2].assign(Taille(Parametres.NombreServices - 1), 0);
    DernieresCompetences[3].assign(Taille(Parametres.NombreCompetencesObjets), 0);
    // Shifted positions saturate at the 16-bit limits; since PositionX is shifted in place, a
    // second Init adds the deltas again.
    PositionX = Sature16(static_cast<double>(PositionX) + DeltaX);
    PositionY = Sature16(static_cast<double>(PositionY) + DeltaY);
    // Columns of text between PositionX and Droite: with Droite 800, PositionX 160 and 8-pixel
    // characters, (800 - 160) / 8 = 80. At least 1 when Droite is positive, 0 otherwise.
    colonnes_ = Droite > 0 ? std::max<std::int32_t>(1, (Droite - PositionX) / ClsIntMessage::Largeur_Caractere()) : 0;
}

double ClsJeuMessages::Prochain_Retrait() const {
    if (ListeMessages.empty()) return std::numeric_limits<double>::infinity();
    // The front message expires Duree seconds per character after the last removal: Duree 0.1, a
    // 30-character line and DernierRetrait 12.0 give 15.0. An empty feed never expires.
    return DernierRetrait + Duree * static_cast<double>(LongueurCaracteres(ListeMessages.front()));
}

namespace {

// A message's own line breaks ("\n", "\r\n", "\r": an error's lines) as
// the feed's: "#", each counted as a line. A tab or another control
// character, which no glyph draws (it would show as "?"), as a space.
std::string Lignes_Du_Fil(std::string_view Texte) {
    std::string r;
    r.reserve(Texte.size());
    for (std::size_t i = 0; i < Texte.size(); ++i) {
        const char c = Texte[i];
        if (c == '\r' || c == '\n') {
            // A CR followed by LF is one break, so "a\r\nb" gives a single line break.
            if (c == '\r' && i + 1 < Texte.size() && Texte[i + 1] == '\n') ++i;
            r += ClsIntMessage::Caractere_RetourLigne();
        } else {
            // The unsigned cast lets bytes from 0x80 up pass unchanged, so multibyte characters
            // are kept.
            r += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
        }
    }
    return r;
}

}  // namespace

void ClsJeuMessages::Ajouter_Message(const std::string& Texte) {
    // Every change to ListeMessages bumps changements_, additions included.
    ++changements_;
    // On an empty feed the timer restarts now, so a message after a quiet spell gets its full time
    // instead of expiring against an old DernierRetrait.
    if (ListeMessages.empty()) DernierRetrait = Maintenant();
    // A line too long for the feed's room goes on below.
    const std::string Message = ClsIntMessage::Replier(Lignes_Du_Fil(Texte), colonnes_);
    ListeMessages.push_back(Message);
    // A text of several lines keeps the next lines below it.
    const std::int16_t lignes = ClsIntMessage::Nombre_Lignes(Message);
    // Entry i is drawn at PositionY + i * DecalageY, so a message of n lines is followed by n
    // empty entries to keep the next message off it; each blank also counts toward
    // nombreMaxMessages_.
    if (lignes > 1)
        for (std::int16_t k = 0; k < lignes; ++k) ListeMessages.emplace_back();
}

void ClsJeuMessages::Ajouter_Message_SauvegardeMonde() { Ajouter_Message(MessageSauvegardeMonde); }

void ClsJeuMessages::Effacer() {
    ++changements_;
    ListeMessages.clear();
}

void ClsJeuMessages::Afficher_Conseil() {
    if (!afficherConseil_) return;
    const auto texte = LireFichier(dossier_->Chemin("\\" + Fichier_Conseil()));
    // With tips switched on, a missing tips file raises an error instead of being skipped.
    if (!texte) throw ErreurFichier(Fichier_Conseil(), "Le fichier est introuvable ou illisible.");
    const std::vector<std::string> lignes = DecouperLignes(*texte);
    // The first line is the header shown before every tip; the tips start on the second line.
    const std::string entete = lignes.empty() ? std::string() : lignes.front();
    std::vector<std::string> conseils;
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        const std::string& l = lignes[i];
        if (l.empty() || l.front() == '#') continue;
        // A line starting with "-" opens a tip; a following line is joined to it with "#", the
        // feed's line break, while lines starting with "#" are skipped.
        if (l.front() == '-') conseils.push_back(l);
        else if (!conseils.empty()) conseils.back() += "#" + l;
        // A continuation line before any tip has no tip to join.
    }
    std::string conseil;
    if (!conseils.empty()) {
        // The random draw is scaled by the count, e.g. 4 tips and 0.6 give index 2; std::min keeps
        // the last tip should the product reach the count.
        auto k = static_cast<std::size_t>(generateur_->Suivant() * static_cast<float>(conseils.size()));
        conseil = conseils[std::min(k, conseils.size() - 1)];
    }
    // With no tips the header is shown alone, followed by a space.
    Ajouter_Message(entete + " " + conseil);
}

namespace {

// The character's own house, when it stands inside it.
const ClsJeuBatiment* Maison_Ouverte(const ClsJeuPerso& Perso) {
    if (!Perso.DansMaison || Perso.Monde == nullptr) return nullptr;
    return Perso.Monde->Maison_Indice(Perso.NoMaison);
}

// Of a change d of what the character holds, the part the house took
// (d < 0 and the house gained h) or gave (d > 0 and the house lost it):
// positive for what went in, negative for what came out.
double Echange(double d, double h) {
    // Example: the character lost 50 (d = -50) and the house gained 30 (h = 30), so 30 went in.
    // The other 20 was lost elsewhere.
    if (d < 0.0 && h > 0.0) return std::min(-d, h);
    // Example: the character gained 20 and the house lost 50, giving -20: only the 20 the
    // character received came out.
    if (d > 0.0 && h < 0.0) return -std::min(d, -h);
    return 0.0;
}

}  // namespace

void ClsJeuMessages::Prendre_Maison(const ClsJeuPerso& Perso, const ClsJeuParam& P) {
    // The house rows are sized like the character's rows and zeroed, so with no house every stock
    // reads 0.
    DernierStockMaison.assign(DernieresRessources.size(), 0.0);
    DerniersObjetsMaison.assign(DerniersObjets.size(), 0.0);
    DernierArgentMaison = 0.0;
    // The house is taken whether or not the character stands in it, so the snapshot follows it
    // between frames.
    const ClsJeuBatiment* m = Perso.Monde != nullptr ? Perso.Monde->Maison_Indice(Perso.NoMaison) : nullptr;
    if (m == nullptr) return;
    DernierArgentMaison = m->Argent;
    const std::int32_t r = P.Batiment_RessourceFabrique(m->TypeBatiment);
    if (r >= 0 && static_cast<std::size_t>(r) < DernierStockMaison.size())
        DernierStockMaison[static_cast<std::size_t>(r)] = m->Definir_Stock();
    for (std::int32_t k = 0; k < P.Batiment_NombreObjetsFabriques(m->TypeBatiment); ++k) {
        const std::int32_t t = P.Batiment_ObjetFabrique(m->TypeBatiment, k);
        if (t >= 0 && static_cast<std::size_t>(t) < DerniersObjetsMaison.size())
            DerniersObjetsMaison[static_cast<std::size_t>(t)] += m->Stock_Objets(k);
    }
}

// Takes every value as the new baseline without adding any message.
void ClsJeuMessages::Prendre_Valeurs(const ClsJeuPerso& Perso, const ClsJeuParam& Parametres) {
    DernierVivant = Perso.Vivant();
    DernierArgent = Perso.Definir_Argent();
    for (std::size_t r = 0; r < DernieresRessources.size(); ++r)
        DernieresRessources[r] = Perso.Definir_Ressources(static_cast<std::int32_t>(r));
    for (std::size_t t = 0; t < DerniersObjets.size(); ++t)
        DerniersObjets[t] = Perso.Objet_NombreType(static_cast<std::int32_t>(t));
    for (std::size_t r = 0; r < DernierBestiaire.size(); ++r)
        DernierBestiaire[r] = Perso.Definir_Bestiaire(static_cast<std::int16_t>(r));
    DernieresInvocations = Perso.NombreInvocations;
    DerniersMaxima = {Perso.VieBase,   Perso.EnergieBase, Perso.MagieBase,
                      Perso.MoralBase, Perso.AttaqueBase, Perso.DefenseBase};
    for (std::size_t k = 0; k < DernieresCompetences[0].size(); ++k)
        DernieresCompetences[0][k] = Perso.Niveau_CompetenceSpeciales(static_cast<std::int32_t>(k));
    for (std::size_t k = 0; k < DernieresCompetences[1].size(); ++k)
        DernieresCompetences[1][k] = Perso.Niveau_CompetenceRessources(static_cast<std::int32_t>(k));
    for (std::size_t k = 0; k < DernieresCompetences[2].size(); ++k)
        DernieresCompetences[2][k] = Perso.Niveau_CompetenceServices(static_cast<std::int32_t>(k));
    for (std::size_t k = 0; k < DernieresCompetences[3].size(); ++k)
        DernieresCompetences[3][k] = Perso.Niveau_CompetenceObjets(static_cast<std::int32_t>(k));
    Prendre_Maison(Perso, Parametres);
}

void ClsJeuMessages::Surveiller(const ClsJeuPerso& Perso, const ClsJeuParam& P) {
    // What the own house gained or lost since the last frame, counted only
    // while the character is inside it (where it deposits and withdraws).
    // (The last frame's rows change places with the scratch rows: no
    // allocation in a frame that tells nothing.)
    const double argentMaisonAvant = DernierArgentMaison;
    StockMaisonAvant.swap(DernierStockMaison);
    ObjetsMaisonAvant.swap(DerniersObjetsMaison);
    const std::vector<double>& stockAvant = StockMaisonAvant;
    const std::vector<double>& objetsAvant = ObjetsMaisonAvant;
    Prendre_Maison(Perso, P);
    // Outside the house its changes count as nothing, so every change is reported as won or lost
    // elsewhere.
    const bool dedans = Maison_Ouverte(Perso) != nullptr;
    const double argentMaison = dedans ? DernierArgentMaison - argentMaisonAvant : 0.0;
    auto stockMaison = [&](std::size_t r) {
        // A resource past the old row's size counts no house change.
        return dedans && r < stockAvant.size() ? DernierStockMaison[r] - stockAvant[r] : 0.0;
    };
    auto objetsMaison = [&](std::size_t t) {
        return dedans && t < objetsAvant.size() ? DerniersObjetsMaison[t] - objetsAvant[t] : 0.0;
    };
    if (afficherVie_ && Perso.Vivant() != DernierVivant) {
        Ajouter_Message(PrefixeMessage + (Perso.Vivant() ? MessageVivant : MessageMort));
    }
    // Updated even when life messages are off, so switching them on later reports no old change.
    DernierVivant = Perso.Vivant();

    if (afficherBestiaire_) Surveiller_Bestiaire(Perso, P);

    if (afficherSoldats_) {
        const std::int32_t n = Perso.NombreInvocations;
        // Computed in 64 bits so the difference of two 32-bit counts cannot overflow.
        const std::int64_t d = static_cast<std::int64_t>(n) - DernieresInvocations;
        if (d >= 1)
            Ajouter_Message(PrefixeMessage + MessageGain + std::to_string(d) +
                            (d != 1 ? MessageSoldats : MessageSoldat));
        else if (d <= -1)
            Ajouter_Message(PrefixeMessage + MessagePerte + std::to_string(-d) +
                            (d != -1 ? MessageSoldats : MessageSoldat));
        // The soldier count, like the money, resource and object rows, is updated only while its
        // option is on; switched on later, the first frame reports every change since.
        DernieresInvocations = n;
    }

    if (afficherArgent_) {
        const double m = Perso.Definir_Argent();
        const double echange = Echange(m - DernierArgent, argentMaison);
        // With the money example of Echange, 30 is reported as a deposit and the loss line below
        // shows 20.
        if (echange >= 1.0) Ajouter_Message(PrefixeMessage + MessageDepot + PartieEntiere(echange) + MessageArgent);
        else if (echange <= -1.0)
            Ajouter_Message(PrefixeMessage + MessageRetrait + PartieEntiere(-echange) + MessageArgent);
        // What the house did not take or give was won or lost elsewhere.
        const double d = m - DernierArgent + echange;
        if (d >= 1.0) Ajouter_Message(PrefixeMessage + MessageGain + PartieEntiere(d) + MessageArgent);
        else if (d <= -1.0) Ajouter_Message(PrefixeMessage + MessagePerte + PartieEntiere(-d) + MessageArgent);
        // A change below 1 is never reported and is not carried over, since the baseline still
        // moves to m.
        DernierArgent = m;
    }

    if (afficherRessources_) {
        // Put in, taken out, then won and lost elsewhere: one line each.
        for (int passe = 0; passe < 4; ++passe) {
            const std::string* mot[4] = {&MessageDepot, &MessageRetrait, &MessageGain, &MessagePerte};
            std::string texte;
            for (std::size_t r = 0; r < DernieresRessources.size(); ++r) {
                const double change = Perso.Definir_Ressources(static_cast<std::int32_t>(r)) - DernieresRessources[r];
                const double echange = Echange(change, stockMaison(r));
                // Pass 0 gives deposits, pass 1 withdrawals, pass 2 gains and pass 3 losses; only
                // the pass where a resource's value is at least 1 lists it.
                const double d = passe == 0   ? echange
                                 : passe == 1 ? -echange
                                 : passe == 2 ? change + echange
                                              : -(change + echange);
                if (d < 1.0) continue;
                // The verb starts the line and later entries follow a comma, e.g. MessageDepot
                // then "5 bois, 3 pierre.".
                texte += texte.empty() ? *mot[passe] : std::string(", ");
                texte += PartieEntiere(d) + " " + EnMinuscules(P.Ressources_Nom(static_cast<std::int32_t>(r)));
            }
            if (!texte.empty()) Ajouter_Message(PrefixeMessage + texte + ".");
        }
        for (std::size_t r = 0; r < DernieresRessources.size(); ++r)
            DernieresRessources[r] = Perso.Definir_Ressources(static_cast<std::int32_t>(r));
    }

    if (afficherObjets_) {
        for (int passe = 0; passe < 4; ++passe) {
            const std::string* mot[4] = {&MessageDepot, &MessageRetrait, &MessageGain, &MessagePerte};
            std::string texte;
            for (std::size_t t = 0; t < DerniersObjets.size(); ++t) {
                const std::int32_t change = Perso.Objet_NombreType(static_cast<std::int32_t>(t)) - DerniersObjets[t];
                // The house's change is a double; its part is truncated toward zero to a whole
                // count.
                const auto echange = static_cast<std::int32_t>(Echange(change, objetsMaison(t)));
                const std::int32_t d = passe == 0   ? echange
                                       : passe == 1 ? -echange
                                       : passe == 2 ? change + echange
                                                    : -(change + echange);
                if (d < 1) continue;
                texte += texte.empty() ? *mot[passe] : std::string(", ");
                // The plural name is used from 2 items on.
                const std::string nom = d >= 2 ? P.Objet_NomPluriel(static_cast<std::int32_t>(t))
                                               : P.Objet_Nom(static_cast<std::int32_t>(t));
                texte += std::to_string(d) + " " + EnMinuscules(nom);
            }
            if (!texte.empty()) Ajouter_Message(PrefixeMessage + texte + ".");
        }
        for (std::size_t t = 0; t < DerniersObjets.size(); ++t)
            DerniersObjets[t] = Perso.Objet_NombreType(static_cast<std::int32_t>(t));
    }

    if (afficherExperience_) Surveiller_Experience(Perso, P);
}

void ClsJeuMessages::Surveiller_Bestiaire(const ClsJeuPerso& Perso, const ClsJeuParam& P) {
    for (std::size_t r = 0; r < DernierBestiaire.size(); ++r) {
        const double n = Perso.Definir_Bestiaire(static_cast<std::int16_t>(r));
        const double d = n - DernierBestiaire[r];
        if (d >= 1.0)
            Ajouter_Message(PrefixeMessage + MessageBestiaire + PartieEntiere(d) + " " +
                            EnMinuscules(P.Race_Nom(static_cast<std::int32_t>(r), false, d > 1.0)) + ".");
        DernierBestiaire[r] = n;
    }
}

void ClsJeuMessages::Surveiller_Experience(const ClsJeuPerso& Perso, const ClsJeuParam& P) {
    const std::array<std::int32_t, 6> maxima{Perso.VieBase,   Perso.EnergieBase, Perso.MagieBase,
                                             Perso.MoralBase, Perso.AttaqueBase, Perso.DefenseBase};
    const std::string* noms[6] = {&MessageVie,   &MessageEnergie, &MessageMagie,
                                  &MessageMoral, &MessageAttaque, &MessageDefense};
    for (std::size_t k = 0; k < 6; ++k) {
        const std::int64_t d = static_cast<std::int64_t>(maxima[k]) - DerniersMaxima[k];
        // Only rises are reported; a fall just moves the baseline.
        if (d >= 1) Ajouter_Message(PrefixeExperience + MessageGain + std::to_string(d) + *noms[k]);
        DerniersMaxima[k] = maxima[k];
    }
    for (std::size_t f = 0; f < 4; ++f) {
        for (std::size_t k = 0; k < DernieresCompetences[f].size(); ++k) {
            const auto i = static_cast<std::int32_t>(k);
            const std::int32_t n = f == 0   ? Perso.Niveau_CompetenceSpeciales(i)
                                   : f == 1 ? Perso.Niveau_CompetenceRessources(i)
                                   : f == 2 ? Perso.Niveau_CompetenceServices(i)
                                            : Perso.Niveau_CompetenceObjets(i);
            const std::int64_t d = static_cast<std::int64_t>(n) - DernieresCompetences[f][k];
            if (d >= 1) {
                const std::string nom = f == 0   ? P.Speciales_NomCompetences(i)
                                        : f == 1 ? P.Ressources_NomCompetence(i)
                                        : f == 2 ? P.Service_NomCompetence(i + 1)
                                                 : P.CompetenceObjet_Nom(i);
                Ajouter_Message(PrefixeExperience + MessageGain + std::to_string(d) + MessageCompetence +
                                EnMinuscules(nom) + ".");
            }
            DernieresCompetences[f][k] = n;
        }
    }
}

void ClsJeuMessages::Afficher_Messages(const ClsJeuPerso& Perso, const ClsInterface*, const ClsJeuParam& Parametres,
                                       Surface& SurfBack) {
    if (!afficher_) return;
    // A new game or another character shows as a changed NoMaison.
    if (Perso.NoMaison != DerniereMaison) {
        // A new game or another character: take its values without telling.
        Prendre_Valeurs(Perso, Parametres);
    } else {
        Surveiller(Perso, Parametres);
    }
    DerniereMaison = Perso.NoMaison;
    Dessiner(SurfBack);
}

// Gives the lines Dessiner would draw, at the same positions, without drawing them.
std::vector<LigneTexte> ClsJeuMessages::Disposition() const {
    std::vector<LigneTexte> lignes;
    for (std::size_t i = 0; i < ListeMessages.size(); ++i) {
        const auto k = static_cast<std::int32_t>(i);
        for (LigneTexte& l :
             ClsIntMessage::Decouper(PositionX + k * DecalageX, PositionY + k * DecalageY, ListeMessages[i], Couleur))
            lignes.push_back(std::move(l));
    }
    return lignes;
}

void ClsJeuMessages::Dessiner(Surface& SurfBack) {
    if (ListeMessages.empty()) return;
    // A negative maximum counts as 0, which empties the feed.
    const auto maximum = static_cast<std::size_t>(std::max<std::int16_t>(nombreMaxMessages_, 0));
    while (ListeMessages.size() > maximum) {
        ++changements_;
        // Trimming drops the oldest entries and restarts the timer for the new front.
        ListeMessages.pop_front();
        DernierRetrait = Maintenant();
    }
    texte_.CouleurAvantPlan = Couleur;
    for (std::size_t i = 0; i < ListeMessages.size(); ++i) {
        const auto k = static_cast<std::int32_t>(i);
        texte_.Afficher(PositionX + k * DecalageX, PositionY + k * DecalageY, ListeMessages[i], SurfBack);
        // Each line starts again from the feed's colour.
        texte_.CouleurAvantPlan = Couleur;
    }
    // Trimming may have emptied the feed.
    if (ListeMessages.empty()) return;
    // The oldest line stays in proportion to its length.
    if (std::abs(Maintenant() - DernierRetrait) >
        Duree * static_cast<double>(LongueurCaracteres(ListeMessages.front()))) {
        ++changements_;
        ListeMessages.pop_front();
        DernierRetrait = Maintenant();
    }
}
