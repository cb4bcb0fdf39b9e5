// The rules database, stages 4 and 6: treasure kinds, services, item
// competences and item types (Ini_Parametres_Objets), scenery types
// (Ini_Parametres_Decors) and visual effects (Ini_Parametres_Effets), with
// the values worked out once the items are read (image, ammunition, era),
// and the accessors of those families.
#include <algorithm>
#include <filesystem>

#include "platform/CheminConfine.h"
#include "platform/DossierJeu.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"
#include "rules/ClsJeuParam_Lecture.h"

using namespace regles;

const ClsJeuParam::ParamObjet& ClsJeuParam::ParamObjet::Absent() {
    static const ParamObjet vide = [] {
        ParamObjet o;
        o.Competence = -1;
        o.Epoque = -1;
        o.EffetAttaque = -1;
        o.PerteRessourceIndice = -1;
        o.Invocation = -1;
        return o;
    }();
    return vide;
}

const ClsJeuParam::ParamService& ClsJeuParam::ParamService::Absent() {
    static const ParamService vide = [] {
        ParamService s;
        s.TypeMatierePremiere = -1;
        s.Effet = -1;
        return s;
    }();
    return vide;
}

// ---------------------------------------------------------------------------
// Stage 4

void ClsJeuParam::Charger_Objets() {
    LecteurINI f(*dossier_, "Ini_Parametres_Objets");
    // Drops the deferred references left by an earlier load of this same file. The service loop
    // below appends one reference per service, so without this a reload would keep stale entries
    // and check each reference twice.
    std::erase_if(ReferencesDifferees,
                  [](const ReferenceDifferee& r) { return r.Fichier == "Ini_Parametres_Objets.ini"; });

    f.Section("Tresors");
    NombreTresors = f.Souple16("NombreTresors");
    // A negative count is reported and set to 0 here, before it can reach the size_t cast in
    // assign, where -1 would become an enormous size.
    if (!f.A("NombreTresors").AuMoins(NombreTresors, 0)) NombreTresors = 0;
    NombreTresors = static_cast<std::int16_t>(f.BornerSections("NombreTresors", NombreTresors, "Tresor_"));
    // Fresh default rows replace the whole list, so nothing from an earlier load is kept.
    ListeTresors.assign(static_cast<std::size_t>(NombreTresors), ParamTresor{});
    for (std::int32_t i = 0; i < NombreTresors; ++i) {
        ParamTresor& t = ListeTresors[static_cast<std::size_t>(i)];
        // Row i is read from section i + 1: with 3 treasures, rows 0, 1 and 2 come from
        // [Tresor_1], [Tresor_2] and [Tresor_3].
        f.Section("Tresor_" + std::to_string(i + 1));
        t.Nom = f.Texte("Nom");
        t.ValeurMin = f.Strict16("ValeurMin");
    }

    f.Section("Services");
    // Row 0 is the "no service" row: service competences are numbered from
    // row 1, so there is at least that row.
    NombreServices = f.CompteSections("NombreServices", 1, "Service_");
    ListeServices.assign(static_cast<std::size_t>(NombreServices), ParamService{});
    for (std::int32_t i = 0; i < NombreServices; ++i) {
        ParamService& s = ListeServices[static_cast<std::size_t>(i)];
        f.Section("Service_" + std::to_string(i + 1));
        s.Nom = f.Texte("Nom");
        s.Description = f.Texte("Description");
        s.VitesseCreation = f.Souple("VitesseCreation");
        // Written 0-based, unlike the resources file; negative for none.
        s.TypeMatierePremiere = f.Souple16("TypeMatierePremiere");
        // Any negative value is accepted as "aucune ressource", and values from NombreRessources
        // up are faults. With 4 resources, -1 and 0 to 3 pass and 4 is reported. The bound uses
        // NombreRessources as already loaded, so the resources must be read before this stage.
        f.A("TypeMatierePremiere").Plage(s.TypeMatierePremiere, -32768, NombreRessources - 1, "aucune ressource");
        s.QuantiteMatierePremiere = f.Souple("QuantiteMatierePremiere");
        s.Prix = f.Souple("Prix");
        s.Coefficient = f.Souple("Coefficient");
        s.NomCompetence = f.Texte("NomCompetence");
        // 0-based effect index, negative for none: checked with the effects.
        s.Effet = f.Souple16("Effet");
        // Effects are read only at stage 6, so the index cannot be checked yet. The file, key
        // location, raw text and value are kept until Charger_Effets calls
        // Verifier_References(Cible::Effet).
        ReferencesDifferees.push_back(
            {f.Fichier(), f.Lieu("Effet"), std::string(Rogner(f.Texte("Effet"))), s.Effet, -32768, 0, Cible::Effet});
        s.CoefExp = f.Souple("CoefExp");
    }

    f.Section("CompetencesObjets");
    // Unlike the services, item competences may number zero, which gives an empty list.
    NombreCompetencesObjets = f.CompteSections("NombreCompetencesObjets", 0, "CompetenceObjet_");
    ListeCompetencesObjets.assign(static_cast<std::size_t>(NombreCompetencesObjets), ParamCompetenceObjet{});
    for (std::int32_t i = 0; i < NombreCompetencesObjets; ++i) {
        ParamCompetenceObjet& c = ListeCompetencesObjets[static_cast<std::size_t>(i)];
        f.Section("CompetenceObjet_" + std::to_string(i + 1));
        c.Numero = f.Strict16("Numero");
        c.Nom = f.Texte("Nom");
    }

    // The item types: the whole file again, line by line.
    ListeObjets.clear();
    // The list and its count are reset so that no row from an earlier load survives. The
    // line-by-line parser then fills them and reports into f's own error list through the shared
    // EtatAnalyse.
    NombreTypesObjets = 0;
    EtatAnalyse etat{f.Erreurs()};
    Lire_Fichier_Parametres(dossier_->Chemin("Ini_Parametres_Objets.ini"), etat);

    for (std::size_t i = 0; i < ListeObjets.size(); ++i) {
        ParamObjet& o = ListeObjets[i];
        if (o.Image.empty()) {
            // The name then names the picture too.
            const std::string lieu = "Section [Objet_" + std::to_string(i + 1) + "], clé Nom (nom de l'image)";
            // On a bad path the fault is recorded and Image stays empty instead of taking the
            // name.
            if (auto faute = FauteChemin(o.Nom, lieu)) f.Erreurs().Ajouter(*faute);
            else o.Image = o.Nom;
        }
        // An item that consumes a resource per blow makes it ammunition.
        if (o.PerteRessourceQuantite > 0 && o.PerteRessourceIndice >= 0)
            ListeRessources[static_cast<std::size_t>(o.PerteRessourceIndice)].NecessairePourAttaquer = true;
        // An equippable item's category is its equipment place: 0 and 1 are
        // the two hands, 6 and 7 a pair of places, any other c place c.
        if (!o.Utilisable) {
            // Only items that are not usable are checked. Example: c = 0 or 1 uses places 0 and 1,
            // so derniere = 1 and PersosNombreObjetsEquipes must be at least 2. c = 6 needs at
            // least 8, c = 4 needs at least 5, and a negative category is always a fault.
            std::int32_t c = o.Categorie;
            std::int32_t derniere = (c == 0 || c == 1) ? 1 : (c == 6 || c == 7) ? 7 : c;
            if (c < 0 || derniere >= PersosNombreObjetsEquipes)
                f.Erreurs().Ajouter("Section [Objet_" + std::to_string(i + 1) + "], clé Categorie : la catégorie " +
                                    std::to_string(c) + " n'a pas de place d'équipement (PersosNombreObjetsEquipes = " +
                                    std::to_string(PersosNombreObjetsEquipes) + ").");
        }
    }
    // Reads ListeBatiments and ListeRessources, so the buildings and resources must already be
    // loaded, and the items must be fully read first.
    Calculer_Epoques_Objets();
    // Comes after the image and category checks, so the faults added above are part of what it
    // checks.
    f.Verifier();

    // With the services and item types now filled, the deferred references aimed at them can be
    // checked.
    Verifier_References(Cible::Service);
    Verifier_References(Cible::Objet);
}

// Works out each item type's era. Secret items get -1. Any other item starts from its parsed value
// and is raised to the era of the first manufacturing building that lists it. It is then pushed
// one past the era of each resource it costs.
void ClsJeuParam::Calculer_Epoques_Objets() {
    for (std::int32_t i = 0; i < NombreTypesObjets; ++i) {
        ParamObjet& o = ListeObjets[static_cast<std::size_t>(i)];
        // A secret item gets no era, whatever building makes it.
        if (o.Secret) {
            o.Epoque = -1;
            continue;
        }
        // The first building type that makes the item decides.
        for (const ParamBatiment& b : ListeBatiments) {
            if (!b.Fabrique) continue;
            if (std::find(b.ObjetsFabriques.begin(), b.ObjetsFabriques.end(), i) == b.ObjetsFabriques.end()) continue;
            // This step only raises the era: an era already above the building's is kept. The
            // break means later buildings are never consulted, even if their era is lower.
            if (b.NoEpoque > o.Epoque) o.Epoque = b.NoEpoque;
            break;
        }
        // Never available before the eras of the resources it costs, counted
        // as the resources file counts them.
        for (std::int32_t r = 0; r < NombreRessources && o.Epoque >= 0; ++r) {
            // A resource with a price of 0 or below in the list imposes no era.
            if (Element(o.PrixRessources, r) <= 0) continue;
            std::int16_t epoque = ListeRessources[static_cast<std::size_t>(r)].Epoque;
            if (epoque >= o.Epoque) o.Epoque = static_cast<std::int16_t>(epoque + 1);
        }
    }
}

// Reads the scenery types from [Decor_1] onward. The count has no minimum, so none gives an empty
// list, and the reader's gathered faults are checked at the end.
void ClsJeuParam::Charger_Decors() {
    LecteurINI f(*dossier_, "Ini_Parametres_Decors");
    f.Section("Decors");
    NombreDecors = f.CompteSections("NombreDecors", 0, "Decor_");
    ListeDecors.assign(static_cast<std::size_t>(NombreDecors), ParamDecor{});
    for (std::int32_t i = 0; i < NombreDecors; ++i) {
        ParamDecor& d = ListeDecors[static_cast<std::size_t>(i)];
        f.Section("Decor_" + std::to_string(i + 1));
        d.Nom = f.Texte("Nom");
        // Read as a path name through NomChemin, like the effect file and sound, rather than as
        // plain text.
        d.Image = f.NomChemin("Image");
        d.Largeur = f.Strict16("Largeur");
        d.Hauteur = f.Strict16("Hauteur");
        d.NombreEtapeAnimation = f.Souple16("NombreEtapeAnimation");
    }
    f.Verifier();
}

// ---------------------------------------------------------------------------
// Stage 6

void ClsJeuParam::Charger_Effets() {
    LecteurINI f(*dossier_, "Ini_Parametres_Effets");
    f.Section("Effets");
    // Counted first because the effet lambda bounds the three key values by NombreEffets.
    NombreEffets = f.CompteSections("NombreEffets", 0, "Effet_");
    // The file numbers effects from 1; 0 means none.
    auto effet = [&](const char* cle) -> std::int16_t {
        double ecrit = f.Souple(cle);
        // Values below 0 or above NombreEffets are faults and give -1. Otherwise the rounded value
        // is shifted to 0-based: 0 gives -1 (none), and 3 gives 2 when there are at least 3
        // effects.
        if (!f.A(cle).Plage(ecrit, 0, NombreEffets, "aucun effet")) return -1;
        return static_cast<std::int16_t>(Arrondi(ecrit) - 1);
    };
    // These three keys are read while [Effets] is still the current section, before the loop
    // switches to the per-effect sections.
    EffetMaisonEnFeu = effet("EffetMaisonEnFeu");
    EffetMaisonDetruite = effet("EffetMaisonDetruite");
    EffetChateauDetruit = effet("EffetChateauDetruit");
    ListeEffets.assign(static_cast<std::size_t>(NombreEffets), ParamEffet{});
    for (std::int32_t i = 0; i < NombreEffets; ++i) {
        ParamEffet& e = ListeEffets[static_cast<std::size_t>(i)];
        f.Section("Effet_" + std::to_string(i + 1));
        e.Nom = f.Texte("Nom");
        e.Fichier = f.NomChemin("Fichier");
        e.Largeur = f.Souple16("Largeur");
        e.Hauteur = f.Souple16("Hauteur");
        e.NombreEtapes = f.Souple16("NombreEtapes");
        e.DureeEtape = f.Souple("DureeEtape");
        // A missing or zero duration becomes 1, the same value Effet_DureeEtape gives for an index
        // with no row.
        if (e.DureeEtape == 0.0) e.DureeEtape = 1.0;
        // Found in the sound folder: a name that leads out of the game
        // folder is a fault of this file.
        e.Son = f.NomChemin("Son");
    }
    f.Verifier();
    // Checks every deferred reference to an effect, including each service's Effet recorded at
    // stage 4.
    Verifier_References(Cible::Effet);
}

// ---------------------------------------------------------------------------
// Item competences, treasure kinds, scenery, services, effects

std::int16_t ClsJeuParam::CompetenceObjet_Numero(std::int32_t Index) const {
    // Each accessor reads one field of the row Ligne gives for Index. The string accessors return
    // copies.
    return Ligne(ListeCompetencesObjets, Index).Numero;
}
std::string ClsJeuParam::CompetenceObjet_Nom(std::int32_t Index) const {
    return Ligne(ListeCompetencesObjets, Index).Nom;
}

std::string ClsJeuParam::Tresor_Nom(std::int32_t Index) const { return Ligne(ListeTresors, Index).Nom; }
std::int16_t ClsJeuParam::Tresor_ValeurMin(std::int32_t Index) const { return Ligne(ListeTresors, Index).ValeurMin; }

std::string ClsJeuParam::Decor_Nom(std::int32_t Index) const { return Ligne(ListeDecors, Index).Nom; }
std::string ClsJeuParam::Decor_Image(std::int32_t Index) const { return Ligne(ListeDecors, Index).Image; }
std::int16_t ClsJeuParam::Decor_Largeur(std::int32_t Index) const { return Ligne(ListeDecors, Index).Largeur; }
std::int16_t ClsJeuParam::Decor_Hauteur(std::int32_t Index) const { return Ligne(ListeDecors, Index).Hauteur; }
std::int16_t ClsJeuParam::Decor_NombreEtapeAnimation(std::int32_t Index) const {
    return Ligne(ListeDecors, Index).NombreEtapeAnimation;
}

std::string ClsJeuParam::Service_Nom(std::int32_t Index) const { return Ligne(ListeServices, Index).Nom; }
std::string ClsJeuParam::Service_Description(std::int32_t Index) const {
    return Ligne(ListeServices, Index).Description;
}
std::string ClsJeuParam::Service_VitesseCreation(std::int32_t Index) const {
    // Returned as text through TexteNombre rather than as the stored double.
    return TexteNombre(Ligne(ListeServices, Index).VitesseCreation);
}
std::string ClsJeuParam::Service_MatierePremiere(std::int32_t Index) const {
    // The stored 0-based index as decimal text. A negative number such as "-1" means no raw
    // material.
    return std::to_string(Ligne(ListeServices, Index).TypeMatierePremiere);
}
std::string ClsJeuParam::Service_QuantiteMatierePremiere(std::int32_t Index) const {
    return TexteNombre(Ligne(ListeServices, Index).QuantiteMatierePremiere);
}
// Prix and Coefficient come back as the stored double, unlike VitesseCreation and CoefExp, which
// come back as text.
double ClsJeuParam::Service_Prix(std::int32_t Index) const { return Ligne(ListeServices, Index).Prix; }
double ClsJeuParam::Service_Coefficient(std::int32_t Index) const { return Ligne(ListeServices, Index).Coefficient; }
std::string ClsJeuParam::Service_NomCompetence(std::int32_t Index) const {
    return Ligne(ListeServices, Index).NomCompetence;
}
std::string ClsJeuParam::Service_CoefExp(std::int32_t Index) const {
    return TexteNombre(Ligne(ListeServices, Index).CoefExp);
}
std::string ClsJeuParam::Service_Effet(std::int32_t Index) const {
    // The effect index as decimal text: 0-based, negative for none.
    return std::to_string(Ligne(ListeServices, Index).Effet);
}

std::string ClsJeuParam::Effet_Nom(std::int32_t Index) const { return Ligne(ListeEffets, Index).Nom; }
std::string ClsJeuParam::Effet_Fichier(std::int32_t Index) const { return Ligne(ListeEffets, Index).Fichier; }
std::int16_t ClsJeuParam::Effet_Largeur(std::int32_t Index) const { return Ligne(ListeEffets, Index).Largeur; }
std::int16_t ClsJeuParam::Effet_Hauteur(std::int32_t Index) const { return Ligne(ListeEffets, Index).Hauteur; }
std::int16_t ClsJeuParam::Effet_NombreEtapes(std::int32_t Index) const {
    return Ligne(ListeEffets, Index).NombreEtapes;
}
double ClsJeuParam::Effet_DureeEtape(std::int32_t Index) const {
    // An effect read from no row still lasts one unit per frame.
    return Index >= 0 && Index < NombreEffets ? Ligne(ListeEffets, Index).DureeEtape : 1.0;
}
std::string ClsJeuParam::Effet_Son(std::int32_t Index) const { return Ligne(ListeEffets, Index).Son; }

// ---------------------------------------------------------------------------
// Item types

const ClsJeuParam::ParamObjet& ClsJeuParam::Objet(std::int32_t Index) const { return Ligne(ListeObjets, Index); }
std::string ClsJeuParam::Objet_Nom(std::int32_t Index) const { return Ligne(ListeObjets, Index).Nom; }
std::string ClsJeuParam::Objet_Image(std::int32_t Index) const { return Ligne(ListeObjets, Index).Image; }
std::string ClsJeuParam::Objet_NomPluriel(std::int32_t Index) const { return Ligne(ListeObjets, Index).NomPluriel; }
std::string ClsJeuParam::Objet_Description(std::int32_t Index) const { return Ligne(ListeObjets, Index).Description; }
bool ClsJeuParam::Objet_Secret(std::int32_t Index) const { return Ligne(ListeObjets, Index).Secret; }
bool ClsJeuParam::Objet_Unique(std::int32_t Index) const { return Ligne(ListeObjets, Index).Unique; }
bool ClsJeuParam::Objet_Indestructible(std::int32_t Index) const { return Ligne(ListeObjets, Index).Indestructible; }
bool ClsJeuParam::Objet_Inseparable(std::int32_t Index) const { return Ligne(ListeObjets, Index).Inseparable; }
std::int16_t ClsJeuParam::Objet_Categorie(std::int32_t Index) const { return Ligne(ListeObjets, Index).Categorie; }
// -1 in the Absent row.
std::int16_t ClsJeuParam::Objet_Competence(std::int32_t Index) const { return Ligne(ListeObjets, Index).Competence; }
std::int16_t ClsJeuParam::Objet_PrixRessources(std::int32_t Index, std::int32_t Ressource) const {
    // Ressource indexes the item's price list, and Element is given 0 as the fallback value.
    return Element<std::int16_t>(Ligne(ListeObjets, Index).PrixRessources, Ressource, 0);
}
// The era set by Calculer_Epoques_Objets, -1 for secret items.
std::int16_t ClsJeuParam::Objet_Epoque(std::int32_t Index) const { return Ligne(ListeObjets, Index).Epoque; }
std::int16_t ClsJeuParam::Objet_DureeFabrication(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).DureeFabrication;
}
std::int16_t ClsJeuParam::Objet_PrixVente(std::int32_t Index) const { return Ligne(ListeObjets, Index).PrixVente; }
std::int16_t ClsJeuParam::Objet_BonusVie(std::int32_t Index) const { return Ligne(ListeObjets, Index).BonusVie; }
std::int16_t ClsJeuParam::Objet_BonusEnergie(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusEnergie;
}
std::int16_t ClsJeuParam::Objet_BonusMagie(std::int32_t Index) const { return Ligne(ListeObjets, Index).BonusMagie; }
std::int16_t ClsJeuParam::Objet_BonusMoral(std::int32_t Index) const { return Ligne(ListeObjets, Index).BonusMoral; }
std::int16_t ClsJeuParam::Objet_BonusAttaque(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusAttaque;
}
std::int16_t ClsJeuParam::Objet_BonusPorteeAttaque(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusPorteeAttaque;
}
std::int16_t ClsJeuParam::Objet_EffetAttaque(std::int32_t Index) const {
    // The 0-based attack effect, -1 in the Absent row.
    return Ligne(ListeObjets, Index).EffetAttaque;
}
std::int16_t ClsJeuParam::Objet_SurfaceAttaque(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).SurfaceAttaque;
}
std::int16_t ClsJeuParam::Objet_BonusDefense(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusDefense;
}
std::int16_t ClsJeuParam::Objet_BonusDeplacement(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusDeplacement;
}
std::int16_t ClsJeuParam::Objet_BonusCompetencesSpeciales(std::int32_t Index, std::int32_t Ressource) const {
    // The four competence bonus lists all use Element with 0 as the fallback.
    return Element<std::int16_t>(Ligne(ListeObjets, Index).BonusCompetencesSpeciales, Ressource, 0);
}
std::int16_t ClsJeuParam::Objet_BonusCompetencesRessources(std::int32_t Index, std::int32_t Ressource) const {
    return Element<std::int16_t>(Ligne(ListeObjets, Index).BonusCompetencesRessources, Ressource, 0);
}
std::int16_t ClsJeuParam::Objet_BonusCompetencesServices(std::int32_t Index, std::int32_t Ressource) const {
    return Element<std::int16_t>(Ligne(ListeObjets, Index).BonusCompetencesServices, Ressource, 0);
}
std::int16_t ClsJeuParam::Objet_BonusCompetencesObjets(std::int32_t Index, std::int32_t Ressource) const {
    return Element<std::int16_t>(Ligne(ListeObjets, Index).BonusCompetencesObjets, Ressource, 0);
}
std::int16_t ClsJeuParam::Objet_BonusArmure(std::int32_t Index) const { return Ligne(ListeObjets, Index).BonusArmure; }
std::int16_t ClsJeuParam::Objet_BonusMaxRessources(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusMaxRessources;
}
float ClsJeuParam::Objet_BonusVitesseRegenerationVie(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusVitesseRegenerationVie;
}
float ClsJeuParam::Objet_BonusVitesseRegenerationEnergie(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusVitesseRegenerationEnergie;
}
float ClsJeuParam::Objet_BonusVitesseRegenerationMagie(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusVitesseRegenerationMagie;
}
float ClsJeuParam::Objet_BonusVitesseRegenerationMoral(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).BonusVitesseRegenerationMoral;
}
double ClsJeuParam::Objet_PerteVie(std::int32_t Index) const { return Ligne(ListeObjets, Index).PerteVie; }
double ClsJeuParam::Objet_PerteEnergie(std::int32_t Index) const { return Ligne(ListeObjets, Index).PerteEnergie; }
double ClsJeuParam::Objet_PerteMagie(std::int32_t Index) const { return Ligne(ListeObjets, Index).PerteMagie; }
double ClsJeuParam::Objet_PerteMoral(std::int32_t Index) const { return Ligne(ListeObjets, Index).PerteMoral; }
std::int32_t ClsJeuParam::Objet_PerteArgent(std::int32_t Index) const { return Ligne(ListeObjets, Index).PerteArgent; }
std::int16_t ClsJeuParam::Objet_PerteRessourceIndice(std::int32_t Index) const {
    // When this is 0 or more and the quantity is positive, loading marked that resource as needed
    // for attacking.
    return Ligne(ListeObjets, Index).PerteRessourceIndice;
}
float ClsJeuParam::Objet_PerteRessourceQuantite(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).PerteRessourceQuantite;
}
std::int16_t ClsJeuParam::Objet_ApparencePerso(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).ApparencePerso;
}
bool ClsJeuParam::Objet_ChangerApparencePerso(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).ChangerApparencePerso;
}
bool ClsJeuParam::Objet_Utilisable(std::int32_t Index) const { return Ligne(ListeObjets, Index).Utilisable; }
bool ClsJeuParam::Objet_UtilisationUnique(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).UtilisationUnique;
}
bool ClsJeuParam::Objet_UtilisationMort(std::int32_t Index) const { return Ligne(ListeObjets, Index).UtilisationMort; }
double ClsJeuParam::Objet_Experience(std::int32_t Index) const { return Ligne(ListeObjets, Index).Experience; }
// -1 in the Absent row.
std::int16_t ClsJeuParam::Objet_Invocation(std::int32_t Index) const { return Ligne(ListeObjets, Index).Invocation; }
float ClsJeuParam::Objet_Quantite(std::int32_t Index) const { return Ligne(ListeObjets, Index).Quantite; }
double ClsJeuParam::Objet_GainVie(std::int32_t Index) const { return Ligne(ListeObjets, Index).GainVie; }
double ClsJeuParam::Objet_GainEnergie(std::int32_t Index) const { return Ligne(ListeObjets, Index).GainEnergie; }
double ClsJeuParam::Objet_GainMagie(std::int32_t Index) const { return Ligne(ListeObjets, Index).GainMagie; }
double ClsJeuParam::Objet_GainMoral(std::int32_t Index) const { return Ligne(ListeObjets, Index).GainMoral; }
float ClsJeuParam::Objet_GainArgent(std::int32_t Index) const { return Ligne(ListeObjets, Index).GainArgent; }
float ClsJeuParam::Objet_GainRessource(std::int32_t Index, std::int32_t Ressource) const {
    // Element is given 0.0f as the fallback.
    return Element<float>(Ligne(ListeObjets, Index).GainRessource, Ressource, 0.0f);
}
std::int32_t ClsJeuParam::Objet_Resurrection(std::int32_t Index) const {
    return Ligne(ListeObjets, Index).Resurrection;
}

std::int32_t ClsJeuParam::Objet_SelfResurrection(std::int32_t Index) const {
    // The flag comes back as a number: -1 when set, 0 otherwise.
    return Ligne(ListeObjets, Index).SelfResurrection ? -1 : 0;
}
std::int32_t ClsJeuParam::Objet_PrixTalents(std::int32_t Index) const { return Ligne(ListeObjets, Index).PrixTalents; }
