// The setup window's settings file, Ini_Partie: read in the window's
// load, control by control in the order that lets each selection find its
// list filled, and written back when the window closes.
//
// Two kinds of keys: the tables the window offers (sizes, resource levels,
// difficulties, slider ranges), which only a person edits and which must
// be right, and the remembered choices, which the program wrote itself and
// which fall back to a default when they no longer fit the tables (one
// edited size list must not lock the player out of the game).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/ModMain.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "simulation/ChoixIni.h"
#include "windows/Demarrage.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"

namespace {

// Bounds on the counts a person may write into the tables: each becomes
// list entries or rows of controls.
constexpr std::int32_t MaxEntrees = 100;
constexpr std::int32_t MaxLignesFiefs = 64;
// The soldiers of both armies become characters of one world.
constexpr std::int32_t MaxSoldats = 2000;

class Lecteur {
public:
    explicit Lecteur(ClsFicINI& ini) : ini_(ini) {}

    std::string Texte(const std::string& cle) {
        const std::string v = ini_.Parametre(cle);
        cle_ = cle;
        valeur_ = v;
        return v;
    }
    // The last key read is wrong: the message names the file, the key and
    // what is wrong with its value.
    // Attendu, when given, says what the value should be.
    [[noreturn]] void Echec(const char* Attendu = nullptr) const {
        std::string quoi;
        if (Rogner(valeur_).empty()) quoi = "valeur absente";
        else if (Attendu) quoi = "« " + Echapper(valeur_) + " » : " + Attendu + " attendu";
        else if (!Strict(valeur_)) quoi = "« " + Echapper(valeur_) + " » n'est pas un nombre entier";
        else quoi = "la valeur " + valeur_ + " est hors des bornes permises";
        // The game's own words first (the key, its value and the file),
        // then what is wrong, with the section.
        throw ErreurChargementPartie("Une erreur s'est produit pendant le chargement de :" + cle_ + "=" +
                                     Echapper(valeur_) + "(" + FrmParam::FichierIni + ").\n" +
                                     std::string(FrmParam::FichierIni) + ".ini : section [" + ini_.Section + "], clé " +
                                     cle_ + " : " + quoi + ".");
    }
    // A table key: the whole value must be a 32-bit number.
    std::int32_t Config(const std::string& cle) {
        const auto v = Strict(Texte(cle));
        if (!v) Echec();
        return *v;
    }
    // A remembered choice: nothing when it is missing or not a number.
    std::optional<std::int32_t> Etat(const std::string& cle) { return Strict(Texte(cle)); }
    double Leger(const std::string& cle) { return Val(Texte(cle)); }

private:
    static std::optional<std::int32_t> Strict(const std::string& texte) {
        const auto v = ValeurStricte(texte);
        if (!v) return std::nullopt;
        try {
            return VersEntier32(*v);
        } catch (const std::range_error&) {
            return std::nullopt;
        }
    }
    ClsFicINI& ini_;
    std::string cle_, valeur_;
};

// A remembered 1-based choice (0 = none) in a list of n entries; one that
// no longer fits gives the first entry.
int Selection(std::optional<std::int32_t> v, int n) {
    if (!v || *v < 0 || *v > n) return n > 0 ? 0 : -1;
    return *v - 1;
}

void Choisir(QComboBox* c, int i) {
    const QSignalBlocker b(c);
    c->setCurrentIndex(i);
}

void Regler(QSlider* s, int valeur) {
    const QSignalBlocker b(s);
    s->setValue(valeur);
}

Qt::CheckState Coche(std::optional<std::int32_t> v) {
    if (v && *v == 1) return Qt::Checked;
    if (v && *v == 2) return Qt::PartiallyChecked;
    return Qt::Unchecked;
}

int ValeurCoche(const QCheckBox* c) {
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

// The peoples a fief or an army may be, then the draw among them.
QStringList Noms_Peuples(const ClsJeuParam& P) {
    QStringList noms;
    for (int p = 0; p < P.NombrePeuples; ++p) noms.append(QString::fromStdString(P.Peuples_Nom(p)));
    noms.append(QString::fromUtf8("Aléatoire"));
    return noms;
}

// The item list of an army: every item but the unique ones.
QStringList Objets_Armee(const ClsJeuParam& P) {
    QStringList objets;
    for (std::int32_t o = 0; o < P.NombreTypesObjets; ++o)
        if (!P.Objet_Unique(o)) objets.append(QString::fromStdString(P.Objet_Nom(o)));
    return objets;
}

// A fief row's value that the file did not give: the row takes the
// window's default.
constexpr std::int32_t Absent = std::numeric_limits<std::int32_t>::min();
constexpr std::int16_t Absent16 = std::numeric_limits<std::int16_t>::min();

// A remembered 0-based position as the 1-based value Selection reads.
std::optional<std::int32_t> Lue(bool lu, std::int32_t position) {
    return lu ? std::optional<std::int32_t>(position + 1) : std::nullopt;
}

std::vector<std::string> Textes(const QStringList& l) {
    std::vector<std::string> v;
    for (const QString& t : l) v.push_back(t.toStdString());
    return v;
}

}  // namespace

void FrmParam::Form_Load() {
    ClsFicINI ini(Principale_.Programme().Dossier);
    ini.NomFichier = FichierIni;
    // The remembered choices, read through the choices' list; each is
    // checked against its control as the control is filled.
    ChoixIni::Listes listes;
    listes.Objets = Textes(Objets_Armee(Principale_.Programme().Jeu_Monde->Parametres));
    ChoixPartie lus;
    lus.Fiefs.assign(MaxLignesFiefs, ChoixPartie::Fief{Absent, Absent16, Absent});
    for (auto& a : lus.Armees) a.Peuple = Absent16;
    const std::set<std::string> champs = ChoixIni::Lire(ini, listes, lus);
    // Before the world's section: it may open the battle's page.
    Lire_Armees(ini, lus);
    Charger_Monde(ini, lus, champs, listes);
    Charger_Fiefs(ini, lus, listes);

    // The display handlers: the labels show the loaded values.
    SliderHauteurCarte_Change();
    SliderLargeurCarte_Change();
    SliderNombreArbres_Change();
    SliderFiefs_Change();
    for (std::size_t n = 0; n < SliderVillageois.size(); ++n) SliderVillageois_Change(static_cast<int>(n));

    // The scratch character the character panels work on while the window
    // is open: one character, one house, the player's index 0.
    ModMain& M = *Principale_.Programme().Jeu_Monde;
    M.Persos.clear();
    ClsJeuPerso& perso = M.Persos.emplace_back(&M);
    perso.Joueur = true;
    perso.Equipe = 0;
    M.Maisons.assign(1, ClsJeuBatiment{});
    M.NoPersoParJoueur.assign(1, 0);
    perso.Init(0, M.Parametres, M.GenerateurPoste);

    Form_Load_Personnages();
    Actualiser_Liste_Persos();
    Charger_Personnages(ini);
    Actualiser_Bouton_Commencer();
}

void FrmParam::Charger_Monde(ClsFicINI& ini, const ChoixPartie& lus, const std::set<std::string>& champs,
                             const ChoixIni::Listes& listes) {
    ini.Section = "Monde";
    Lecteur l(ini);
    auto lu = [&](const char* champ) { return champs.count(champ) > 0; };
    {
        const QSignalBlocker b(TabStripMonde);
        const auto* fin = std::end(ChoixPartie::Onglets);
        const auto* onglet =
            std::find_if(std::begin(ChoixPartie::Onglets), fin, [&](const char* o) { return lus.Mode == o; });
        TabStripMonde->setCurrentIndex(onglet == fin ? 0 : static_cast<int>(onglet - std::begin(ChoixPartie::Onglets)));
    }
    DernierScenario = Sature16(l.Leger("DernierScenario"));
    DernierMonde = Sature16(l.Leger("DernierMonde"));
    TabStripMonde_Click();

    const std::int32_t tailles = l.Config("NombreTailles");
    if (tailles < 1 || tailles > MaxEntrees) l.Echec();
    // Each list goes in at once: one insertion for the list, not one per
    // entry (each would update the control and its size).
    QStringList noms;
    for (std::int32_t n = 1; n <= tailles; ++n) {
        const std::string p = "Taille" + std::to_string(n);
        noms.append(QString::fromStdString(l.Texte(p + "Nom")));
        const std::string dimensions = l.Texte(p + "Dimensions");
        const std::size_t etoile = dimensions.find('*');
        if (etoile == std::string::npos) l.Echec("largeur*hauteur");
        const auto largeur = ValeurStricte(dimensions.substr(0, etoile));
        const auto hauteur = ValeurStricte(dimensions.substr(etoile + 1));
        if (!largeur || !hauteur || *largeur < 1 || *hauteur < 1 || *largeur > 1e6 || *hauteur > 1e6)
            l.Echec("largeur*hauteur");
        TailleLargeurs.push_back(VersEntier32(*largeur));
        TailleHauteurs.push_back(VersEntier32(*hauteur));
        TailleRessources.push_back(l.Config(p + "Ressources"));
        TailleFiefs.push_back(l.Config(p + "Fiefs"));
        if (TailleFiefs.back() < 1) l.Echec();
    }
    ComboTaille->addItems(noms);
    Choisir(ComboTaille, Selection(l.Etat("TailleChoisie"), ComboTaille->count()));
    ComboTaille_Click();

    ModMain& M = *Principale_.Programme().Jeu_Monde;
    noms.clear();
    for (std::int32_t i = 0; i < M.Monde.NombreTypesMondes; ++i)
        noms.append(QString::fromStdString(M.Monde.Param_MondeNom(i)));
    ComboTerrain->addItems(noms);
    Choisir(ComboTerrain, Selection(Lue(lu("TypeMonde"), lus.TypeMonde), ComboTerrain->count()));

    const std::int32_t niveaux = l.Config("NombreRessources");
    if (niveaux < 1 || niveaux > MaxEntrees) l.Echec();
    noms.clear();
    for (std::int32_t n = 1; n <= niveaux; ++n) {
        const std::string p = "Ressources" + std::to_string(n);
        noms.append(QString::fromStdString(l.Texte(p + "Nom")));
        RessourceMultiplicateurs.push_back(l.Leger(p + "Multiplicateur"));
    }
    ComboRessources->addItems(noms);
    Choisir(ComboRessources, Selection(l.Etat("RessourceChoisie"), ComboRessources->count()));
    ComboTaille_Click();

    noms.clear();
    for (std::int32_t i = 0; i < M.Parametres.NombreEpoques; ++i)
        noms.append(QString::fromStdString(M.Parametres.Epoque_Nom(i)));
    ComboEpoque->addItems(noms);
    Choisir(ComboEpoque, Selection(Lue(lu("Epoque"), lus.Epoque), ComboEpoque->count()));

    const std::int32_t difficultes = l.Config("NombreDifficultes");
    if (difficultes < 1 || difficultes > MaxEntrees) l.Echec();
    noms.clear();
    for (std::int32_t n = 1; n <= difficultes; ++n) {
        const std::string p = "Difficulte" + std::to_string(n);
        noms.append(QString::fromStdString(l.Texte(p + "Nom")));
        DifficulteBonusXP.push_back(l.Config(p + "BonusXP"));
    }
    ComboDifficulte->addItems(noms);
    Choisir(ComboDifficulte, Selection(Lue(lu("BonusXP"), listes.Difficulte), ComboDifficulte->count()));

    const std::int32_t minL = l.Config("MinLargeur");
    if (minL < 1) l.Echec();
    const std::int32_t minH = l.Config("MinHauteur");
    if (minH < 1) l.Echec();
    const std::int32_t minR = l.Config("MinQuantitéRessources");
    if (minR < 0) l.Echec();
    const std::int32_t maxL = l.Config("MaxLargeur");
    if (maxL < minL) l.Echec();
    const std::int32_t maxH = l.Config("MaxHauteur");
    if (maxH < minH) l.Echec();
    const std::int32_t maxR = l.Config("MaxQuantitéRessources");
    if (maxR < minR) l.Echec();
    SliderLargeurCarte->setRange(minL, maxL);
    SliderHauteurCarte->setRange(minH, maxH);
    SliderNombreArbres->setRange(minR, maxR);
    // Every size must be one the sliders can show.
    for (std::int32_t n = 1; n <= tailles; ++n) {
        const auto k = static_cast<std::size_t>(n - 1);
        if (TailleLargeurs[k] < minL || TailleLargeurs[k] > maxL || TailleHauteurs[k] < minH ||
            TailleHauteurs[k] > maxH) {
            l.Texte("Taille" + std::to_string(n) + "Dimensions");
            l.Echec("une taille dans les bornes MinLargeur à MaxLargeur, MinHauteur à MaxHauteur");
        }
    }
    // The stored values replace what the size put into the sliders; a value
    // out of range is brought into it.
    Regler(SliderLargeurCarte, lu("LargeurCarte") ? lus.LargeurCarte : TailleLargeurs[0]);
    Regler(SliderHauteurCarte, lu("HauteurCarte") ? lus.HauteurCarte : TailleHauteurs[0]);
    Regler(SliderNombreArbres, lu("NombreRessources") ? lus.NombreRessources : TailleRessources[0]);
}

void FrmParam::Charger_Fiefs(ClsFicINI& ini, const ChoixPartie& lus, const ChoixIni::Listes& listes) {
    ini.Section = "Fiefs";
    Lecteur l(ini);
    const std::int32_t minF = l.Config("MinFiefs");
    if (minF < 1) l.Echec();
    const auto valF = listes.NombreFiefs;
    const std::int32_t maxF = l.Config("MaxFiefs");
    if (minF < 1 || maxF < minF || maxF > MaxLignesFiefs) l.Echec();
    for (std::size_t k = 0; k < TailleFiefs.size(); ++k) {
        if (TailleFiefs[k] > maxF) {
            ini.Section = "Monde";
            l.Texte("Taille" + std::to_string(k + 1) + "Fiefs");
            l.Echec();
        }
    }
    ini.Section = "Fiefs";
    SliderFiefs->setRange(minF, maxF);
    Regler(SliderFiefs, valF.value_or(minF));
    // Every fief needs a villager: a fief without one has no one to hand
    // its castle to.
    const std::int32_t minV = l.Config("MinVillageoisFief");
    if (minV < 1) l.Echec();
    const std::int32_t maxV = l.Config("MaxVillageoisFief");
    if (maxV < minV || maxV > 10000) l.Echec();

    ModMain& M = *Principale_.Programme().Jeu_Monde;
    const QStringList peuples = Noms_Peuples(M.Parametres);
    for (std::int32_t n = 1; n <= maxF; ++n) {
        Ajouter_Ligne_Fief(n - 1);
        const auto i = static_cast<std::size_t>(n - 1);
        SliderVillageois[i]->setRange(minV, maxV);
        ComboPeuple[i]->addItems(peuples);
        const ChoixPartie::Fief& f = lus.Fiefs[i];
        Regler(SliderVillageois[i], f.Villageois != Absent ? f.Villageois : minV);
        Choisir(ComboPeuple[i], Selection(Lue(f.Peuple != Absent16, f.Peuple), ComboPeuple[i]->count()));
    }
    QStringList equipes;
    for (std::int32_t e = 1; e <= maxF; ++e) equipes.append(QString::number(e));
    for (std::int32_t n = 1; n <= maxF; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        ComboEquipe[i]->clear();
        ComboEquipe[i]->addItems(equipes);
        // A team that no longer fits: the fief plays on its own.
        const std::int32_t v = lus.Fiefs[i].Equipe;
        Choisir(ComboEquipe[i], v != Absent && v >= -1 && v < maxF ? v : n - 1);
    }
    CheckEquilibreFiefs->setCheckState(Coche(l.Etat("EquilibreFiefs")));
}

void FrmParam::Lire_Armees(ClsFicINI& ini, const ChoixPartie& lus) {
    const QStringList objets = Objets_Armee(Principale_.Programme().Jeu_Monde->Parametres);
    for (int a = 0; a < 2; ++a) {
        ini.Section = "Armée_" + std::to_string(a + 1);
        Lecteur l(ini);
        const auto borne = [](double v) { return std::clamp(Sature32(Arrondi(v)), 0, MaxSoldats); };
        ArmeeLue& lue = armeesLues_[a];
        lue.Min = borne(l.Leger("MinSoldats"));
        const ChoixPartie::Armee& armee = lus.Armees[a];
        lue.Valeur = std::clamp(armee.Soldats, 0, MaxSoldats);
        lue.Max = std::max(lue.Min, borne(l.Leger("MaxSoldats")));
        lue.Peuple = Lue(armee.Peuple != Absent16, armee.Peuple);
        lue.Equipement = armee.Equipement ? 1 : 0;
        lue.Objets.clear();
        if (armee.Equipement)
            for (const QString& o : objets)
                lue.Objets.push_back(std::count(armee.Objets.begin(), armee.Objets.end(), o.toStdString()) > 0);
    }
}

void FrmParam::Charger_Armees() {
    const ClsJeuParam& P = Principale_.Programme().Jeu_Monde->Parametres;
    const QStringList peuples = Noms_Peuples(P);
    const QStringList objets = Objets_Armee(P);
    for (int a = 0; a < 2; ++a) {
        const ArmeeLue& lue = armeesLues_[a];
        SliderNombreSoldats[a]->setRange(lue.Min, lue.Max);
        Regler(SliderNombreSoldats[a], lue.Valeur);
        ComboArmee[a]->clear();
        ComboArmee[a]->addItems(peuples);
        Choisir(ComboArmee[a], Selection(lue.Peuple, ComboArmee[a]->count()));
        LstObjets[a]->clear();
        LstObjets[a]->addItems(objets);
        CheckEquipementArmee[a]->setCheckState(Coche(lue.Equipement));
        for (std::size_t k = 0; k < lue.Objets.size() && k < static_cast<std::size_t>(LstObjets[a]->count()); ++k)
            LstObjets[a]->item(static_cast<int>(k))->setSelected(lue.Objets[k]);
        CheckEquipementArmee_Click(a);
    }
}

void FrmParam::Charger_Personnages(ClsFicINI& ini) {
    ini.Section = "Personnages";
    Lecteur l(ini);
    Principale_.MenuPersonnageCompetencesAfficherToutes->setChecked(l.Etat("CompetencesAfficherToutes").value_or(0) !=
                                                                    0);
    const auto mode = l.Etat("CompetencesAffichage");
    Principale_.MenuPersonnageCompetencesAffichage_Click(mode && *mode >= 0 && *mode <= 2 ? *mode : 0);

    const auto fichiers = l.Etat("FichiersSelection");
    FichiersSelection = static_cast<std::int16_t>(fichiers && *fichiers >= 0 && *fichiers <= 1 ? *fichiers : 0);
    const auto competences = l.Etat("CompetencesSelection");
    CompetencesSelection =
        static_cast<std::int16_t>(competences && *competences >= 0 && *competences <= 2 ? *competences : 0);
    {
        const QSignalBlocker b1(TabStripFichiers), b2(TabStripCompBest);
        TabStripFichiers->setCurrentIndex(FichiersSelection);
        TabStripCompBest->setCurrentIndex(CompetencesSelection);
    }
    TabStripFichiers_Click();

    if (LstPerso->count() > 0) {
        // The heroes taking part and the one on the sheet, by their place
        // in the roster as it is now.
        ChoixIni::Listes listes;
        for (int i = 0; i < LstPerso->count(); ++i) listes.Heros.push_back(LstPerso->item(i)->text().toStdString());
        ChoixPartie lus;
        const std::set<std::string> champs = ChoixIni::Lire(ini, listes, lus);
        {
            const QSignalBlocker b(LstPerso);
            for (int i = 0; i < LstPerso->count(); ++i)
                LstPerso->item(i)->setSelected(std::count(lus.Heros.begin(), lus.Heros.end(), listes.Heros[i]) > 0);
            const auto dernier = std::find(listes.Heros.begin(), listes.Heros.end(), lus.NomJoueur);
            const int courant =
                champs.count("NomJoueur") && dernier != listes.Heros.end() ? int(dernier - listes.Heros.begin()) : 0;
            // The current character always takes part.
            LstPerso->setCurrentRow(courant, QItemSelectionModel::NoUpdate);
            LstPerso->item(courant)->setSelected(true);
        }
        // The two players' heroes as they were, when they still fit.
        Actualiser_Joueurs_Duo();
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < ComboNomJoueur[j]->count(); ++k)
                listes.Duo[j].push_back(ComboNomJoueur[j]->itemText(k).toStdString());
        lus = ChoixPartie{};
        ChoixIni::Lire(ini, listes, lus);
        for (int j = 0; j < 2; ++j) {
            const QSignalBlocker b(ComboNomJoueur[j]);
            const int v = ComboNomJoueur[j]->findText(QString::fromStdString(lus.NomsJoueurs[j]));
            if (!lus.NomsJoueurs[j].empty() && v >= 0) ComboNomJoueur[j]->setCurrentIndex(v);
        }
        LstPerso_Click();
    }
    TabStripCompBest_Click();
}

// What the window shows beside its choices, as the settings file keeps
// them: the difficulties, the roster, the armies' items, the two players'
// lists and the fief rows beyond those in play.
ChoixIni::Listes FrmParam::Listes_Ini() const {
    ChoixIni::Listes l;
    l.BonusXP = DifficulteBonusXP;
    l.Difficulte = ComboDifficulte->currentIndex();
    for (int i = 0; i < LstPerso->count(); ++i) l.Heros.push_back(LstPerso->item(i)->text().toStdString());
    l.Objets = Textes(Objets_Armee(Principale_.Programme().Jeu_Monde->Parametres));
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < ComboNomJoueur[j]->count(); ++k)
            l.Duo[j].push_back(ComboNomJoueur[j]->itemText(k).toStdString());
    for (std::size_t k = static_cast<std::size_t>(std::max(0, SliderFiefs->value())); k < SliderVillageois.size(); ++k)
        l.FiefsCaches.push_back({std::max(0, ComboEquipe[k]->currentIndex()),
                                 static_cast<std::int16_t>(std::max(0, ComboPeuple[k]->currentIndex())),
                                 SliderVillageois[k]->value()});
    return l;
}

std::string FrmParam::Form_Unload() {
    Principale_.Legende(" - déchargement...");
    DossierJeu& dossier = Principale_.Programme().Dossier;
    ClsFicINI ini(dossier);
    ini.NomFichier = FichierIni;
    // Every choice in one lot: the file is replaced once, whole, and keeps
    // what it held when that fails (the failure is told).
    DossierJeu::LotEcriture lot(dossier);
    std::string echec;
    auto ecrire = [&](const std::string& cle, std::int64_t v) {
        if (!ini.Parametre(cle, std::to_string(v)) && echec.empty())
            echec = ErreurEcriture::Message("les choix de la partie",
                                            dossier.Nom_Affiche(dossier.Chemin(FichierIni + ini.Extension)),
                                            dossier.Cause_Ecriture());
    };

    // The choices, through their list.
    ChoixPartie choix = Choix_Controles();
    // The current hero is the one on the sheet: the list's cursor may rest
    // on a hero the player has just unticked.
    const int fiche = Ligne_Fiche() >= 0 ? Ligne_Fiche() : LstPerso->currentRow();
    choix.NomJoueur = fiche >= 0 ? LstPerso->item(fiche)->text().toStdString() : std::string();
    ChoixIni::Listes listes = Listes_Ini();
    // Armies never built were never changed: the file keeps them.
    listes.Armees = armeesConstruites_;
    if (!ChoixIni::Ecrire(ini, choix, listes) && echec.empty())
        echec = ErreurEcriture::Message("les choix de la partie",
                                        dossier.Nom_Affiche(dossier.Chemin(FichierIni + ini.Extension)),
                                        dossier.Cause_Ecriture());

    // What only the window shows: the tabs of the sheet, the skills' menu,
    // the lists' positions, the size and resource level the sliders came
    // from, the balance box and the armies' ranges.
    ini.Section = "Personnages";
    FichiersSelection = static_cast<std::int16_t>(std::max(0, TabStripFichiers->currentIndex()));
    CompetencesSelection = static_cast<std::int16_t>(std::max(0, TabStripCompBest->currentIndex()));
    ecrire("FichiersSelection", FichiersSelection);
    ecrire("CompetencesSelection", CompetencesSelection);
    ecrire("CompetencesAfficherToutes", Principale_.MenuPersonnageCompetencesAfficherToutes->isChecked() ? 1 : 0);
    ecrire("CompetencesAffichage", Principale_.CompetencesAffichage);

    ini.Section = "Monde";
    ecrire("DernierScenario", DernierScenario);
    ecrire("DernierMonde", DernierMonde);
    ecrire("TailleChoisie", ComboTaille->currentIndex() + 1);
    ecrire("RessourceChoisie", ComboRessources->currentIndex() + 1);

    ini.Section = "Fiefs";
    ecrire("EquilibreFiefs", ValeurCoche(CheckEquilibreFiefs));

    for (int a = 0; a < 2 && armeesConstruites_; ++a) {
        ini.Section = "Armée_" + std::to_string(a + 1);
        ecrire("MinSoldats", SliderNombreSoldats[a]->minimum());
        ecrire("MaxSoldats", SliderNombreSoldats[a]->maximum());
    }
    if (!lot.Ecrire() && echec.empty())
        echec = ErreurEcriture::Message("les choix de la partie",
                                        dossier.Nom_Affiche(dossier.Chemin(FichierIni + ini.Extension)),
                                        dossier.Cause_Ecriture());
    return echec;
}
