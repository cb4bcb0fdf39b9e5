// A coarse grid over the map of everything that keeps a site from being
// free (castles, houses, deposits, scenery, treasures, characters): a site
// test looks only at what stands in the grid squares the site covers,
// instead of at every object of the world. Its verdict is the full scan's
// (Emplacement_Libre), object for object.
//
// The grid lives from pass to pass and is brought in line with the world
// at the start of each (Actualiser, or its halves for the characters and
// for the rest, each once a pass): a character is moved from square to
// square when it changed squares, a deposit, castle or piece of scenery
// given a new place and a house given a new place or size or raised from
// nothing (a house not standing is left out) is entered again where it
// stands, the treasures are entered again (and during a pass after any was
// added or taken out: the collection's change count says so), and
// everything is, should an array of the world change its length or the
// map its size. During a pass
// a house built or a deposit moved is entered at once (Deplacer_Maison,
// Deplacer_Ressource). Whether a building stands, whether a character can
// be attacked and a character's side are read from the world at each test.
// Nothing else may move while a grid is in use: between two of its
// updates it serves placement passes in which no character moves (the
// deposits of a new world, the AI's passes).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class ClsJeuPerso;
class EtatJeu;

class GrilleEmplacements {
public:
    explicit GrilleEmplacements(const EtatJeu& Main);

    // Everything entered again where it stands now (the memory is kept).
    void Reconstruire();
    // What moved since the last update entered again where it stands now
    // (Actualiser_Fixes and Actualiser_Persos); everything, when the arrays
    // changed length or the map its size.
    void Actualiser();
    // The castles, houses, deposits, scenery and treasures only; entered
    // again from nothing once the entries left behind by moves pile up.
    void Actualiser_Fixes();
    // The characters only: each moved to the squares it covers now.
    void Actualiser_Persos();
    // Emplacement_Libre(Main, Perso, X, Y, Largeur, Hauteur). Not const:
    // it first brings the treasures up to date.
    bool Libre(std::int32_t Perso, std::int32_t X, std::int32_t Y, std::int32_t Largeur, std::int32_t Hauteur);
    // Deposit r now lies at its X, Y.
    void Deplacer_Ressource(std::size_t r);
    // House h now stands with its X, Y and size (a new building site).
    void Deplacer_Maison(std::size_t h);

    // The characters as the last update found them: how many, and where
    // character i stood (its PositionX, PositionY).
    std::size_t Nombre_Persos() const { return persos_; }
    std::pair<std::int32_t, std::int32_t> Position_Perso(std::size_t i) const {
        return {boitesPersos_[i].X, boitesPersos_[i].Y};
    }

    // For the tests: every character stands, with its box as the world
    // has it now, in the lists of the squares it covers, at the places
    // noted, and the lists hold nothing else.
    bool Persos_Conformes() const;

    // Pixels on a side of a grid square: a few map cells, so that a
    // building site covers one to four squares.
    static constexpr std::int32_t Cote = 128;

private:
    enum class Sorte : std::uint8_t { Chateau, Maison, Ressource, Decor };
    struct Chose {
        Sorte sorte;
        std::int32_t indice;  // in its array (scenery from 1)
    };
    struct Boite {
        std::int32_t X, Y, Largeur, Hauteur;
        bool operator==(const Boite&) const = default;
    };
    // A thing in a square, with the box it had when entered: a site that
    // misses that box is not looked at further.
    struct Entree {
        std::int32_t X, Y, Largeur, Hauteur;
        std::int32_t chose;
    };
    struct Lien {
        Entree entree;
        std::int32_t suivant;  // -1 ends a square's list
    };
    // The squares a box covers; Colonne1 < 0 for a box of negative size,
    // which no square range describes (tested on every site).
    struct Plage {
        std::int32_t Colonne0 = 0, Rangee0 = 0, Colonne1 = -1, Rangee1 = -1;
        bool operator==(const Plage&) const = default;
    };
    // The squares' contents: what was there when the grid was built, each
    // square's in one run of entrees (from debuts[square] to
    // debuts[square + 1]), in the order entered; what was entered since, in
    // a list per square.
    struct Carres {
        std::vector<std::int32_t> debuts;
        std::vector<Entree> entrees;
        std::vector<std::int32_t> tetes;  // first link of each square's later entries
        std::vector<Lien> liens;
        // Things of negative size, which no square range describes: tested
        // on every site.
        std::vector<std::int32_t> partout;
    };
    // Where a character stands in the lists of the first squares it
    // covers (row by row), so that it leaves them without a search; one
    // that covers more squares is looked for in the others.
    static constexpr std::size_t PlacesNotees = 4;
    using Places = std::array<std::int32_t, PlacesNotees>;

    // Empties c and enters the boxes of boites_ in it.
    void Remplir(Carres& c);
    // Enters e in c after the grid was built.
    void Ajouter(Carres& c, const Entree& e);
    void Entrer_Tresors();
    // The castles, houses, deposits and scenery, and the characters,
    // entered again from nothing.
    void Reconstruire_Fixes();
    void Reconstruire_Persos();
    // Thing k now has box b: entered again when it differs from the box it
    // was entered with.
    void Reentrer(std::size_t k, const Boite& b) {
        if (boitesEntrees_[k] == b && entrees_[k]) return;
        Entrer_De_Nouveau(k, b);
    }
    void Entrer_De_Nouveau(std::size_t k, const Boite& b);
    Boite Boite_Chose(const Chose& c) const;
    static Boite Boite_Perso(const ClsJeuPerso& p);
    Plage Plage_Boite(const Boite& b) const {
        if (b.Largeur < 0 || b.Hauteur < 0) return {0, 0, -1, -1};
        return {Colonne(b.X), Rangee(b.Y), Colonne(static_cast<std::int64_t>(b.X) + b.Largeur),
                Rangee(static_cast<std::int64_t>(b.Y) + b.Hauteur)};
    }
    // The list of the characters in square (c, r) of range p (the list of
    // those of negative size for a range that is none), and the square's
    // rank in p, row by row.
    std::vector<std::int32_t>& Liste_Perso(std::int32_t c, std::int32_t r, const Plage& p) {
        return p.Colonne1 < 0 ? persosPartout_ : carresPersos_[Carre(c, r)];
    }
    const std::vector<std::int32_t>& Liste_Perso(std::int32_t c, std::int32_t r, const Plage& p) const {
        return p.Colonne1 < 0 ? persosPartout_ : carresPersos_[Carre(c, r)];
    }
    static std::size_t Rang(std::int32_t c, std::int32_t r, const Plage& p) {
        if (p.Colonne1 < 0) return 0;
        return static_cast<std::size_t>(r - p.Rangee0) * static_cast<std::size_t>(p.Colonne1 - p.Colonne0 + 1) +
               static_cast<std::size_t>(c - p.Colonne0);
    }
    void Poser_Perso(std::int32_t i, const Plage& p);
    void Lever_Perso(std::int32_t i, const Plage& p);
    // Whether what the arrays hold is still what was entered.
    bool Tailles_Changees() const;
    bool Touche(const Chose& c, std::int32_t X, std::int32_t Y, std::int32_t Largeur, std::int32_t Hauteur) const;
    bool Touche_Perso(std::size_t i, std::int32_t camp, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                      std::int32_t Hauteur) const;
    bool Touche_Tresor(std::int32_t k, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                       std::int32_t Hauteur) const;
    // Whether a thing of c that may meet the site does (Touche_Tresor for
    // the treasures, else Touche).
    template <class Tester>
    bool Cherche(const Carres& c, std::int32_t X, std::int32_t Y, std::int32_t Largeur, std::int32_t Hauteur,
                 Tester tester) const;
    // The column and row of a point, clamped to the grid. A shift floors
    // where a division would truncate towards 0, but both give 0 or less
    // for a point left of (above) the map, which the clamp makes 0: the
    // same square either way.
    std::int32_t Colonne(std::int64_t x) const {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(x >> DecalageCote, 0, colonnes_ - 1));
    }
    std::int32_t Rangee(std::int64_t y) const {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(y >> DecalageCote, 0, rangees_ - 1));
    }
    static constexpr int DecalageCote = 7;
    static_assert(Cote == 1 << DecalageCote);
    std::size_t Carre(std::int32_t c, std::int32_t r) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(colonnes_) + static_cast<std::size_t>(c);
    }

    const EtatJeu& main_;
    std::int32_t colonnes_ = 1, rangees_ = 1;
    std::vector<Chose> choses_;
    // Each thing's box as last entered, and whether it is entered at all
    // (a house not standing is not).
    std::vector<Boite> boitesEntrees_;
    std::vector<std::uint8_t> entrees_;
    std::vector<std::int32_t> ressources_;  // deposit r's thing
    std::vector<std::int32_t> maisons_;     // house h's thing
    Carres fixes_;
    // The treasures apart, by number: they come and go during a pass.
    Carres tresors_;
    std::uint64_t changementsTresors_ = 0;
    // The characters apart, by index: each square's list (in no order: a
    // site is free only when nothing meets it), each character's box,
    // squares and places in their lists as last entered, and those of
    // negative size.
    std::vector<std::vector<std::int32_t>> carresPersos_;
    std::vector<Boite> boitesPersos_;
    // A character's squares and its places in their lists side by side:
    // a change reads both.
    struct CarresPerso {
        Plage plage;
        Places places;
    };
    std::vector<CarresPerso> carresPerso_;
    std::vector<std::int32_t> persosPartout_;
    // The characters whose box changed, found by the update's first walk.
    std::vector<std::int32_t> bouges_;
    // The lengths of the arrays entered.
    std::size_t chateaux_ = 0, persos_ = 0;
    std::int32_t decors_ = 0;
    std::int64_t largeur_ = 0, hauteur_ = 0;  // the map's, in pixels
    // Filling: the boxes to enter, and each square's next free entree.
    std::vector<Entree> boites_;
    std::vector<std::int32_t> suivantes_;
};
