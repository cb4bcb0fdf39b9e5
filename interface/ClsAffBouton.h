// Button sheets and window pictures of the in-game interface. A button
// sheet ("Images\Boutons\<name>.bmp") has one column per button of a
// family and one row per state (0 off, 1 on, 2 not yet available); a
// window picture ("Images\Fenetres\<name>.bmp") has one column per variant.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "display/ClsAffSprite.h"
#include "platform/ValeurNommee.h"

class DossierJeu;
class Graphique;

// The kinds of button sheet. A kind is its row of DescriptionsBoutons
// below, whose build checks stop a kind added without its row; nothing
// stores their numbers.
enum class GenreBouton : std::uint8_t {
    Construire,
    Infos,
    Action,
    Deplacement,
    Commerce,
    Transfert,
    Defilement,
    Menu,
    BarreDefilement,
    CarreDefilement,
};

// Who loads a kind's sheet: the head-up display, or each of its windows.
// No kind goes without one (a row that names none is refused).
enum class ChargeurBouton : std::uint8_t { Interface = 1, Fenetres };

// What a kind of sheet loads: its picture, "Images\Boutons\<Image>.bmp"
// (the three scroll kinds cut one picture into cells of three sizes), its
// cell size, the keys "Largeur<Taille>" and "Hauteur<Taille>" of
// Ini_Boutons, and who loads it.
struct DescriptionBouton {
    GenreBouton Genre;
    std::string_view Image;
    std::string_view Taille;
    ChargeurBouton Chargeur;
};

// Entry i describes kind i, with a picture and size keys of its own, and
// names who loads it.
template <std::size_t N>
constexpr bool Boutons_Conformes(const std::array<DescriptionBouton, N>& t) {
    for (std::size_t i = 0; i < N; ++i) {
        if (t[i].Genre != static_cast<GenreBouton>(i) || t[i].Image.empty() || t[i].Taille.empty() ||
            (t[i].Chargeur != ChargeurBouton::Interface && t[i].Chargeur != ChargeurBouton::Fenetres))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (t[j].Taille == t[i].Taille) return false;
    }
    return true;
}

// The kinds stop where the table stops: a kind past its last entry is
// one without its row.
template <std::size_t N>
constexpr bool Boutons_Complets(const std::array<DescriptionBouton, N>&) {
    return !Valeur_Nommee<static_cast<GenreBouton>(N)>();
}

// Every kind of sheet, in the order of the kinds: the only list of them.
inline constexpr std::array DescriptionsBoutons{
    DescriptionBouton{GenreBouton::Construire, "Construire", "BoutonConstruire", ChargeurBouton::Interface},
    DescriptionBouton{GenreBouton::Infos, "Infos", "BoutonInfos", ChargeurBouton::Interface},
    DescriptionBouton{GenreBouton::Action, "Action", "BoutonAction", ChargeurBouton::Fenetres},
    DescriptionBouton{GenreBouton::Deplacement, "Deplacement", "BoutonDeplacement", ChargeurBouton::Interface},
    DescriptionBouton{GenreBouton::Commerce, "Commerce", "BoutonCommerce", ChargeurBouton::Fenetres},
    DescriptionBouton{GenreBouton::Transfert, "Transfert", "BoutonTransfert", ChargeurBouton::Fenetres},
    DescriptionBouton{GenreBouton::Defilement, "Defilement", "BoutonDefilement", ChargeurBouton::Fenetres},
    DescriptionBouton{GenreBouton::Menu, "Menu", "BoutonMenu", ChargeurBouton::Interface},
    DescriptionBouton{GenreBouton::BarreDefilement, "Defilement", "BoutonBarreDefilement", ChargeurBouton::Fenetres},
    DescriptionBouton{GenreBouton::CarreDefilement, "Defilement", "BoutonCarreDefilement", ChargeurBouton::Fenetres},
};
static_assert(Boutons_Conformes(DescriptionsBoutons), "entry i of the table describes kind i of GenreBouton");
static_assert(Boutons_Complets(DescriptionsBoutons), "one description for every kind of GenreBouton");
inline constexpr std::size_t NombreGenresBoutons = DescriptionsBoutons.size();

// Stops the build, naming the kind, when a kind is not loaded once by the
// owner its row names: Fois counts it in that owner's sheets, plus one in
// another's (a kind on no list, or on two, shows a count other than 1).
template <GenreBouton Genre, std::size_t Fois>
struct FeuilleChargeeUneFois {
    static_assert(Fois == 1,
                  "each kind of button sheet is loaded once, by the owner its row of DescriptionsBoutons names");
    static constexpr bool Oui = true;
};

// Stops the build, naming the member, when one sheet member of an owner
// stands for several kinds (Genres, the kinds its pairs give it): each kind
// would load its picture into that one sheet, the last over the others,
// and the buttons of every kind but that one would draw another's cells.
template <auto Membre, std::size_t Genres>
struct FeuilleDUnSeulGenre {
    static_assert(Genres == 1, "each sheet member of an owner's FeuillesBoutons loads one kind of button sheet");
    static constexpr bool Oui = true;
};

// Whether an owner's sheets, pairs (member, kind), are the kinds whose row
// names that owner, each once, and no other, each in a member of its own.
template <ChargeurBouton Chargeur, const auto& Feuilles, std::size_t... I>
constexpr bool Feuilles_Du_Chargeur(std::index_sequence<I...>) {
    constexpr auto fois = [](std::size_t k) {
        std::size_t n = 0;
        for (const auto& f : Feuilles) n += f.second == static_cast<GenreBouton>(k) ? 1 : 0;
        return DescriptionsBoutons[k].Chargeur == Chargeur ? n : n + 1;
    };
    return (FeuilleChargeeUneFois<static_cast<GenreBouton>(I), fois(I)>::Oui && ...);
}
template <const auto& Feuilles, std::size_t... I>
constexpr bool Membres_Distincts(std::index_sequence<I...>) {
    constexpr auto genres = [](std::size_t k) {
        std::size_t n = 0;
        for (const auto& f : Feuilles) n += f.first == Feuilles[k].first ? 1 : 0;
        return n;
    };
    return (FeuilleDUnSeulGenre<Feuilles[I].first, genres(I)>::Oui && ...);
}
template <ChargeurBouton Chargeur, const auto& Feuilles>
constexpr bool Feuilles_Du_Chargeur() {
    return Feuilles_Du_Chargeur<Chargeur, Feuilles>(std::make_index_sequence<NombreGenresBoutons>{}) &&
           Membres_Distincts<Feuilles>(std::make_index_sequence<Feuilles.size()>{});
}

class ClsAffBouton {
public:
    // Cell sizes of every kind, from Ini_Boutons (section "Boutons").
    struct Tailles {
        struct Cellule {
            std::int16_t Largeur = 0;
            std::int16_t Hauteur = 0;
        };
        std::array<Cellule, NombreGenresBoutons> Cellules{};
        const Cellule& operator[](GenreBouton Genre) const { return Cellules[static_cast<std::size_t>(Genre)]; }
        // Throws ErreurFichier naming the keys that are not numbers.
        static Tailles Lire(DossierJeu& Dossier);
    };

    std::int32_t Largeur = 0;
    std::int32_t Hauteur = 0;

    // Takes the kind's cell size and loads its picture (ErreurImage when
    // the picture is missing).
    void Charger(Graphique& dd, GenreBouton Genre);
    // The same with sizes and picture at hand (tests, tools).
    void Charger(GenreBouton Genre, const Tailles& tailles, Surface Image);
    // Cell (TypeBouton, Etat) at (X, Y) of the back buffer: TypeBouton is
    // the button's number in its family, Etat its state.
    void Afficher(std::int32_t X, std::int32_t Y, std::int32_t TypeBouton, std::int16_t Etat, Surface& SurfBack,
                  bool Transparent = false);

private:
    ClsAffSprite sprite_;
};

class ClsAffFenetre {
public:
    // Cell size, set by the owner after loading.
    std::int32_t Largeur = 0;
    std::int32_t Hauteur = 0;

    void Charger(Graphique& dd, const std::string& Nom);
    void Charger(Surface Image);
    // Column TypeFenetre at (X, Y), always colour-keyed.
    void Afficher(std::int32_t X, std::int32_t Y, Surface& SurfBack, std::int16_t TypeFenetre = 0);
    // True when column TypeFenetre drawn at (0, 0) inks the point (X, Y):
    // the point is in the cell and its pixel is not the colour key.
    bool Opaque(std::int32_t X, std::int32_t Y, std::int16_t TypeFenetre = 0) const;

private:
    ClsAffSprite sprite_;
};
