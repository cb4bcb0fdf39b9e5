// The walk of a supply search over its slice of houses, and the index that
// lets it look only at the houses that could answer it: per team, the
// houses offering a service, a workshop, one of the four needs or a
// product, in house order. What a house offers depends only on its type
// fields and its owner's team; its stock, completion and distance are
// still tested by the walk, house by house.
//
// Not a cache of anything drawn at random, and not part of the game's
// state: it is rebuilt from the world whenever it could differ.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

class ClsJeuParam;
class ClsJeuPerso;
class EtatJeu;

class IndexRavitaillement {
public:
    // What a search asks of a house.
    enum class Sorte : std::int8_t { Service, Atelier, Besoin, Produit };

    // Brings the index in line with the world: the houses' type fields,
    // their owners' teams, the rules' products and gains, the number of
    // houses. Linear in the houses, reading one field group of each house
    // and the team of each owner; the lists are only rebuilt where a house
    // changed.
    void Valider(const EtatJeu& Main);
    // The world may have changed since the last validation (a new AI
    // pass): the index is validated again before its next question, and
    // not at all in a pass that asks none.
    void Invalider() { AValider = true; }
    // The index was validated for the world as large as it is now, and
    // not invalidated since: callers validate it before asking otherwise.
    bool Accorde(const EtatJeu& Main) const;
    // House h has just been built: its lists follow its new type.
    void Maison_Changee(const EtatJeu& Main, std::int32_t h);
    // The index is what a fresh validation would make of the world now
    // (for the tests: a build the index was not told of shows here).
    bool Conforme(const EtatJeu& Main) const;
    // The houses of team Equipe offering (S, Valeur), ascending.
    const std::vector<std::int32_t>& Liste(std::int32_t Equipe, Sorte S, std::int32_t Valeur) const;
    // How many houses of team Equipe have building type Type, standing or
    // not (a house slot keeps the type it was last built as).
    std::int32_t Nombre_Type(std::int32_t Equipe, std::int16_t Type) const;

    // Set by the AI while its pass keeps the index exact; the searches
    // made outside a pass walk every house.
    bool Actif = false;

private:
    // A house as the searches see it before its stock and distance. The
    // default one is in no list.
    struct Nature {
        std::int32_t Equipe = 0;
        std::int32_t Produit = -1;
        std::int16_t Type = 0;
        std::int16_t Service = 0;
        bool Magasin = false;
        bool Fabrique = false;
        std::uint8_t Gains = 0;  // bit b - 1: the product answers need b
        bool operator==(const Nature&) const = default;
    };
    // A building type's product and the needs it answers.
    struct Produit {
        std::int32_t Ressource = -1;
        std::uint8_t Gains = 0;
        bool operator==(const Produit&) const = default;
    };
    struct Cle {
        std::int32_t Equipe;
        Sorte S;
        std::int32_t Valeur;
        auto operator<=>(const Cle&) const = default;
    };

    // Building type t's product and the needs it answers, as the rules say.
    static Produit Produit_Type(const ClsJeuParam& P, std::int32_t t);
    Nature Lire(const EtatJeu& Main, std::size_t h) const;
    // Calls f(key) for every list a house of nature N belongs to.
    template <class F>
    static void Pour_Listes(const Nature& N, F&& f);
    void Reconstruire_Listes();
    // Whether the owner of one of houses 0..n - 1 changed teams since its
    // nature was read.
    bool Equipes_Changees(const EtatJeu& Main, std::size_t n) const;
    static std::int64_t Cle_Type(const Nature& N);

    bool AValider = false;
    std::vector<Produit> Types;
    std::vector<Nature> Natures;
    std::map<Cle, std::vector<std::int32_t>> Listes;
    // Per (team, building type) the number of houses, as the natures say.
    std::unordered_map<std::int64_t, std::int32_t> Types_Equipe;
    // The houses a validation found changed, ascending (kept to spare an
    // allocation per pass).
    std::vector<std::int32_t> Changees;
};

// The search of ModIA::Chercher_Maison_Ravitaillement over the houses
// min(Maisons, Persos) of the world, from Curseur with the square's half
// side Distance, both moved as the walk leaves them. The first walks every
// house of the slice; the second only the indexed candidates, with the
// same result and the same cursor and distance (the index must be valid).
bool Parcourir_Maisons_Ravitaillement(const EtatJeu& Main, std::int32_t NombreParRecherche, const ClsJeuPerso& Perso,
                                      std::int16_t Ressource, std::int16_t TypeBesoin, std::int16_t Service,
                                      std::int32_t& Curseur, std::int32_t& Distance, std::int32_t& IndiceMaison);
bool Chercher_Maisons_Indexees(const EtatJeu& Main, const IndexRavitaillement& Index, std::int32_t NombreParRecherche,
                               const ClsJeuPerso& Perso, std::int16_t Ressource, std::int16_t TypeBesoin,
                               std::int16_t Service, std::int32_t& Curseur, std::int32_t& Distance,
                               std::int32_t& IndiceMaison);
