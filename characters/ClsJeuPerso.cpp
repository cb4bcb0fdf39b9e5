// The character record: creation, reset to the rules' defaults, the action
// labels, the carried resources and the orders. An order only sets the
// destination, the action code and a target; the ticks carry it out.
#include "characters/ClsJeuPerso.h"

#include <algorithm>
#include <cmath>

#include "characters/MondePerso.h"
#include "platform/Nombres.h"
#include "platform/Prechargement.h"
#include "rules/ClsJeuParam.h"
#include "rules/ModRandom.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuRessources.h"
#include "world/ClsJeuTresors.h"

namespace {

// Negative counts from the rules become 0, so assign never sees a negative int turned into a huge
// size_t.
std::size_t Taille(std::int32_t n) { return static_cast<std::size_t>(std::max<std::int32_t>(n, 0)); }

// Int(r x n) of a draw in [0, 1), as a single, kept below n.
std::int16_t Tirage(GenerateurLocal& generateur, float n) {
    const float r = generateur.Suivant();
    // In single precision, r * n can round up to n when r is just below 1. For example, with n = 3
    // the floor can give 3, which the next line brings back to 2.
    float v = std::floor(r * n);
    if (n >= 1.0f && v > n - 1.0f) v = n - 1.0f;
    // For n below 1 (a rules file with no appearances), the draw floors to 0 or is raised to 0.
    // Sature16 keeps the result in the int16 range.
    return Sature16(v < 0.0f ? 0.0f : v);
}

}  // namespace

ActivitesMonde* ClsJeuPerso::Activites() const { return Monde != nullptr ? Monde->Activites_Monde() : nullptr; }

void ClsJeuPerso::Precharger_Decision() const {
    // Precharger is given the span from the record's first byte to its last, then the element span
    // of each listed vector.
    Precharger(this, reinterpret_cast<const char*>(this) + sizeof(*this) - 1);
    auto bloc = [](const auto& v) {
        // Empty vectors are skipped because back() on them is undefined.
        if (!v.empty()) Precharger(v.data(), &v.back());
    };
    bloc(Ressources);
    bloc(ObjetsEquipes);
    bloc(ObjetsInventaire);
    bloc(CompSpeciales);
    bloc(CompRessources);
    bloc(CompServices);
    bloc(CoefRaceCompSpeciales);
    bloc(CoefRaceCompRessources);
}

void ClsJeuPerso::Init(std::int32_t Indice, const ClsJeuParam& Parametres) {
    if (Monde) {
        Init(Indice, Parametres, Monde->Generateur_Machine());
    } else {
        // Outside a world the look only has to vary from slot to slot.
        GenerateurLocal generateur(static_cast<std::uint64_t>(Indice) + 1);
        Init(Indice, Parametres, generateur);
    }
}

void ClsJeuPerso::Init(std::int32_t Indice, const ClsJeuParam& Parametres, GenerateurLocal& Generateur) {
    Regles = &Parametres;
    MaxRessourcesDepart = Parametres.PersosMaxRessources;
    NiveauObjetsDepart = Parametres.PersosNiveauObjetsDepart;

    NoMaison = Indice;
    // ApparenceBase falls in 0 to PersosNombreApparences - 1, and EtapeAnimation in 0 to 2.
    ApparenceBase = Tirage(Generateur, static_cast<float>(Parametres.PersosNombreApparences));
    EtapeAnimation = Tirage(Generateur, 3.0f);

    Apparence = false;
    FichierApparence.clear();
    Invocateur = -1;
    EquipementDecrit = false;
    CapaciteEnAttente_ = -1;
    IndiceObjetSelectionne = -1;
    SelectionRessources = false;

    const std::size_t nr = Taille(Parametres.NombreRessources);
    RessourcesSelectionnees.assign(nr, 0.0);
    // The castle target starts at the character's own Equipe value, and the character target, two
    // lines below, at its own index.
    CibleChateau = Equipe;
    ArgentSelectionne = 0.0;
    FragsPersos = FragsMaisons = FragsChateaux = Morts = 0;
    Kamikaze = false;
    CibleRessource = 0;
    CiblePerso = Indice;
    SurfaceAttaqueBase = 0;

    Init_Carac(Parametres);
    // Init_Carac may keep a share of old values, but a new character then starts every current
    // value at its full base.
    Vie = VieBase;
    Energie = EnergieBase;
    Magie = MagieBase;
    Moral = MoralBase;
    Attaque = AttaqueBase;
    Defense = DefenseBase;

    // A competence at its start: its base value, no experience, level 0,
    // and the experience the first level asks.
    auto depart = [](std::int32_t carac, double expNivPlus) {
        Competence c;
        c.Carac = carac;
        c.ExpNivPlus = expNivPlus;
        return c;
    };
    const std::size_t ns = Taille(Parametres.NombreCompetencesSpeciales);
    // The first level asks 20 experience for specials, services and items, but 15 for resources.
    CompSpeciales.assign(ns, depart(Parametres.PersosNiveauSpecialesDepart, 20.0));

    // Resource competences start at PersosMaxRessources, the same value copied into
    // MaxRessourcesDepart above.
    CompRessources.assign(nr, depart(Parametres.PersosMaxRessources, 15.0));
    BonusMaxRessources = 0;

    // Service row 0 is "no service": competences start at row 1.
    const std::size_t nv = Taille(Parametres.NombreServices - 1);
    // Entry i holds service row i + 1. With NombreServices = 1 (only the "no service" row), the
    // list is empty.
    CompServices.assign(nv, depart(Parametres.PersosNiveauServicesDepart, 20.0));

    const std::size_t no = Taille(Parametres.NombreCompetencesObjets);
    CompObjets.assign(no, depart(Parametres.PersosNiveauObjetsDepart, 20.0));

    // The race fills these; until then every coefficient is neutral.
    CoefRaceCompSpeciales.assign(ns, 1.0f);
    CoefRaceCompRessources.assign(nr, 1.0f);
    // This list spans all NombreServices rows, one more than CompServices. The other coefficient
    // lists match their competence lists exactly.
    CoefRaceCompServices.assign(Taille(Parametres.NombreServices), 1.0f);
    CoefRaceCompObjets.assign(no, 1.0f);

    Ressources.assign(nr, 0.0);
    GainsObjets = false;
    GainArgentObjets = 0.0f;
    GainRessourcesObjets.assign(nr, 0.0f);

    // One empty slot already tied to the rules is copied into every equipment and inventory place.
    ClsJeuObjet vide;
    vide.Init(Parametres);
    ObjetsEquipes.assign(Taille(Parametres.PersosNombreObjetsEquipes), vide);
    ObjetsInventaire.assign(Taille(Parametres.PersosNombreObjetsInventaire), vide);
    ObjetsEnAttenteSol.clear();

    // These calls run only after every list above is sized, and in this order: race 0, then
    // bonuses, then speed.
    Changer_Race_Personnage(0, Parametres, false);
    Ajuster_Bonus();
    Calculer_Coef_Vitesse();
    Bestiaire.assign(Taille(Parametres.NombreRaces), 0);
    // Stopping last makes the destination the current position, so the new character does not
    // wander off.
    Arreter();
}

void ClsJeuPerso::Init_Carac(const ClsJeuParam& Parametres) {
    // Current values keep their share of the maximum, except on a record
    // that has no maxima yet.
    auto part = [](double courant, double maximum) { return maximum > 0.0 ? courant / maximum : 1.0; };
    double rVie = part(Vie, Definir_MaxVie());
    double rEnergie = part(Energie, Definir_MaxEnergie());
    double rMagie = part(Magie, Definir_MaxMagie());
    double rMoral = part(Moral, Definir_MaxMoral());
    double rAttaque = part(Attaque, Definir_MaxAttaque());
    double rDefense = part(Defense, Definir_MaxDefense());
    // A base below 1, as on a fresh all-0 record, sets all six ratios to 1, so every value starts
    // full.
    if (VieBase < 1 || EnergieBase < 1 || MagieBase < 1 || MoralBase < 1 || AttaqueBase < 1 || DefenseBase < 1)
        rVie = rEnergie = rMagie = rMoral = rAttaque = rDefense = 1.0;

    Parole = true;
    Experience = true;
    Equiper = true;
    IA_Manger = true;
    Volant = false;
    IA = false;
    IA_Pacifique = false;
    IA_Temeraire = false;
    IA_Berserk = false;

    VieBase = Parametres.PersosMaxVie;
    EnergieBase = Parametres.PersosMaxEnergie;
    MagieBase = Parametres.PersosMaxMagie;
    MoralBase = Parametres.PersosMaxMoral;
    AttaqueBase = Parametres.PersosAttaque;
    DefenseBase = Parametres.PersosDefense;
    Vie = rVie * VieBase;
    Energie = rEnergie * EnergieBase;
    Magie = rMagie * MagieBase;
    Moral = rMoral * MoralBase;
    Attaque = rAttaque * AttaqueBase;
    Defense = rDefense * DefenseBase;

    // All six characteristics restart at level 0. The first level asks 20 experience, except
    // Attaque at 400 and Defense at 250.
    ExpVie = ExpEnergie = ExpMagie = ExpMoral = ExpAttaque = ExpDefense = 0.0;
    NiveauVie = NiveauEnergie = NiveauMagie = NiveauMoral = NiveauAttaque = NiveauDefense = 0;
    ExpNivVie = ExpNivEnergie = ExpNivMagie = ExpNivMoral = ExpNivAttaque = ExpNivDefense = 0.0;
    ExpNivPlusVie = ExpNivPlusEnergie = ExpNivPlusMagie = ExpNivPlusMoral = 20.0;
    ExpNivPlusAttaque = 400.0;
    ExpNivPlusDefense = 250.0;

    PorteeAttaque = Sature16(Parametres.PersosPorteeAttaque);
    Vitesse = Parametres.PersosVitesse;
}

// ---- Orders ----

void ClsJeuPerso::CapaciteEnAttente(std::int16_t Objet) {
    CapaciteEnAttente_ = Objet;
    // A negative value clears the pending capacity silently. Only a value of 0 or more, and only
    // inside a world, is announced.
    if (Objet >= 0 && Monde != nullptr) Monde->Capacite_Annoncee();
}

void ClsJeuPerso::Aller_A(std::int32_t X, std::int32_t Y) {
    // Like every order here, this only sets fields; the ticks do the moving.
    DestinationX = X;
    DestinationY = Y;
    Action = Actions::Deplacer;
}

void ClsJeuPerso::Arreter() {
    DestinationX = PositionX;
    DestinationY = PositionY;
    // The rest action depends on whether the character is inside a house. RessourceEnCours -1
    // drops any harvest under way.
    Action = Actions::AuRepos(DansMaison);
    RessourceEnCours = -1;
}

void ClsJeuPerso::Aller_Donner(std::int32_t Indice, std::int16_t TypeObjet) {
    CiblePerso = Indice;
    ObjetEnCours = TypeObjet;
    Action = Actions::Donner;
    // Giving and each of the three attack orders make the character visible. The attacks also set
    // PremierCoup.
    Visible(true);
}

void ClsJeuPerso::Attaquer_Perso(std::int32_t Indice) {
    Action = Actions::Attaquer;
    CiblePerso = Indice;
    Visible(true);
    PremierCoup = true;
}

void ClsJeuPerso::Attaquer_Maison(std::int32_t Indice) {
    Action = Actions::DetruireMaison;
    CibleMaison = Indice;
    Visible(true);
    PremierCoup = true;
}

void ClsJeuPerso::Attaquer_Chateau(std::int32_t Indice) {
    Action = Actions::DetruireChateau;
    CibleChateau = Indice;
    Visible(true);
    PremierCoup = true;
}

// ---- Action labels ----

std::string ClsJeuPerso::Libelle_Action(Actions::Genre Code) {
    switch (Code) {
    case Actions::Attente: return "En attente";
    case Actions::Deplacer: return "Se déplacer";
    case Actions::Recolter: return "Récolter ressources";
    case Actions::AllerA: return "Aller à";
    case Actions::Construire: return "Construire";
    case Actions::AllerConstruire: return "Aller construire";
    case Actions::Repos: return "En repos";
    case Actions::RentrerMaison: return "Rentrer à la maison";
    case Actions::Entrer: return "Entrer dans";
    case Actions::RetournerChateau: return "Retourner château";
    case Actions::AllerChateau: return "Aller château";
    case Actions::AllerTresor: return "Aller trésor";
    case Actions::Donner: return "Donner";
    case Actions::Attaquer: return "Attaquer";
    case Actions::DetruireMaison: return "Détruire maison";
    case Actions::DetruireChateau: return "Détruire château";
    case Actions::Ressusciter: return "Ressusciter";
    case Actions::Fabriquer: return "Fabriquer";
    case Actions::PreparerService: return "Préparer Service";
    // ProduireMaison falls through to "Au travail", as any code not listed would.
    case Actions::ProduireMaison: break;
    }
    return "Au travail";
}

std::string ClsJeuPerso::Definir_Action() const { return Libelle_Action(Action); }

// ---- Carried resources ----

double ClsJeuPerso::Definir_Ressources(std::int32_t Index) const {
    // An index outside the list reads 0 rather than failing.
    if (Index < 0 || static_cast<std::size_t>(Index) >= Ressources.size()) return 0.0;
    return Ressources[static_cast<std::size_t>(Index)];
}

void ClsJeuPerso::Definir_Ressources(std::int32_t Index, double Valeur) {
    // A NaN or out-of-range write is ignored. Other values are clamped to the maximum first, then
    // to 0: with a maximum of 50, 70 stores 50 and -3 stores 0.
    if (Index < 0 || static_cast<std::size_t>(Index) >= Ressources.size() || std::isnan(Valeur)) return;
    const double maximum = Definir_MaxRessources(Index);
    if (Valeur > maximum) Valeur = maximum;
    if (Valeur < 0.0) Valeur = 0.0;
    Ressources[static_cast<std::size_t>(Index)] = Valeur;
}

// ---- Orders on the world's objects ----
// Every destination is the top-left corner that centres the character's
// box on a point, halves rounded to even.

namespace {

// For example, point 100 and size 33 give 83.5, which rounds to the even 84.
std::int32_t Centrer(double point, std::int16_t taille) { return Sature32(point - taille / 2.0); }

}  // namespace

void ClsJeuPerso::Rentrer_Maison(const ClsJeuBatiment& Maison) {
    // A hidden building leaves the current order untouched.
    if (!Maison.Visible()) return;
    // The point aimed at is the building's centre moved by its entrance offset.
    DestinationX = Centrer(Maison.X + Maison.Largeur / 2.0 + Maison.EntreePositionX, Largeur);
    DestinationY = Centrer(Maison.Y + Maison.Hauteur / 2.0 + Maison.EntreePositionY, Hauteur);
    // A house is identified by its owner's index.
    CibleMaison = Maison.Proprietaire;
    // A building site or a damaged house is built first; the dead only
    // want to get in.
    if ((Maison.Acheve && Maison.Definir_Vie() == Maison.MaxVie) || !Vivant()) {
        Action = Actions::RentrerMaison;
    } else {
        Action = Actions::AllerConstruire;
        DansMaison = false;
    }
}

void ClsJeuPerso::Aller_Maison(const ClsJeuBatiment& Maison) {
    if (!Maison.Visible()) return;
    DestinationX = Centrer(Maison.X + Maison.Largeur / 2.0 + Maison.EntreePositionX, Largeur);
    DestinationY = Centrer(Maison.Y + Maison.Hauteur / 2.0 + Maison.EntreePositionY, Hauteur);
    // Unlike Rentrer_Maison, this always enters, whatever state the building is in.
    Action = Actions::Entrer;
    CibleMaison = Maison.Proprietaire;
}

void ClsJeuPerso::Rentrer_Chateau(const ClsJeuBatiment& Chateau) {
    if (!Chateau.Visible()) return;
    DestinationX = Centrer(Chateau.X + Chateau.Largeur / 2.0 + Chateau.EntreePositionX, Largeur);
    DestinationY = Centrer(Chateau.Y + Chateau.Hauteur / 2.0 + Chateau.EntreePositionY, Hauteur);
    // Unlike Aller_Chateau, the castle target is left as it is.
    Action = Actions::RetournerChateau;
}

void ClsJeuPerso::Aller_Chateau(const ClsJeuBatiment& Chateau, std::int32_t Indice) {
    if (!Chateau.Visible()) return;
    DestinationX = Centrer(Chateau.X + Chateau.Largeur / 2.0 + Chateau.EntreePositionX, Largeur);
    DestinationY = Centrer(Chateau.Y + Chateau.Hauteur / 2.0 + Chateau.EntreePositionY, Hauteur);
    Action = Actions::AllerChateau;
    CibleChateau = Indice;
}

void ClsJeuPerso::Aller_Ressource(const ClsJeuRessources& Ressource, std::int32_t Indice, std::int32_t LargeurSprite,
                                  std::int32_t HauteurSprite) {
    // The point aimed at is the sprite's centre, whose size the caller passes.
    DestinationX = Centrer(Ressource.X + LargeurSprite / 2.0, Largeur);
    DestinationY = Centrer(Ressource.Y + HauteurSprite / 2.0, Hauteur);
    CibleRessource = Indice;
    Action = Actions::AllerA;
}

void ClsJeuPerso::Aller_Tresor(const ClsJeuTresors& Tresor, std::int32_t Indice, std::int32_t LargeurSprite,
                               std::int32_t HauteurSprite) {
    DestinationX = Centrer(Tresor.X + LargeurSprite / 2.0, Largeur);
    DestinationY = Centrer(Tresor.Y + HauteurSprite / 2.0, Hauteur);
    CibleTresor = Indice;
    Action = Actions::AllerTresor;
    // Of the destination orders, only this one makes the character visible.
    Visible(true);
}
