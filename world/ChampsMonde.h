// The fields of the world's records (the save's header, the map and its
// cells, fiefs, castles, houses, deposits, treasures, scenery), each
// described once against an "archive" that the world save writes or reads
// and that the state hash feeds on. A field saved is therefore hashed, and
// a field hashed from this list is saved: the two cannot drift apart. What
// the hash sees beyond the file (values recomputed at load) is listed
// beside the hash, not here.
//
// An archive A offers, each with the field's name for messages:
//   I32, I16, F64, F32, B, S (a field by reference, with bounds for the
//   reader), their P... twins through a getter and a setter, Compte (a
//   count the reader checks against what the file still holds),
//   PF64Prefixe (a decimal the reader takes by its leading number),
//   Reste (the reader checks that so many lines remain, else names the
//   record it stopped in), Local (fields that belong to one machine: saved,
//   but left out of the hash) and the constants Lecture and Ecriture (true
//   only for the reader, only for the writer).
//
// A list takes its record const when the archive only looks at it (the
// writer, the hash, the line counter) and modifiable for the reader
// (champs::Fiche). The setters handed to the P... forms are generic
// lambdas: only the reader calls them, so only the reader makes them, and
// a const record never meets one.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>

#include "rules/ClsJeuParam.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuDecors.h"
#include "world/ClsJeuEffet.h"
#include "world/ClsJeuFief.h"
#include "world/ClsJeuMonde.h"
#include "world/ClsJeuRessources.h"
#include "world/ClsJeuTresors.h"

namespace champs {
constexpr long long Min32 = std::numeric_limits<std::int32_t>::min();
constexpr long long Max32 = std::numeric_limits<std::int32_t>::max();
constexpr long long Min16 = std::numeric_limits<std::int16_t>::min();
constexpr long long Max16 = std::numeric_limits<std::int16_t>::max();

// The widest and tallest map a save may hold, in cells (the loaders' grid
// limit, ClsJeuMonde::MaxCellules, is this map's grid).
constexpr long long CoteCarteMax = 2048;

// R is the record T as archive A takes it: const or not for the writer and
// the hash, never const for the reader, which fills it.
template <class R, class T, class A>
concept Fiche = std::same_as<std::remove_const_t<R>, T> &&(!A::Lecture || !std::is_const_v<R>);

// An archive that counts the lines a list gives, fields of one machine
// included: the lengths the reader checks a file against come from the
// lists themselves, never from numbers written again beside them.
class CompteurLignes {
public:
    static constexpr bool Lecture = false;
    static constexpr bool Ecriture = false;
    long long Nombre = 0;

    template <class... T>
    void I32(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void I16(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void F64(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void F32(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void B(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void S(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void PF64(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void PF32(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void PI32(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void PI16(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void PS(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void PF64Prefixe(T&&...) {
        ++Nombre;
    }
    template <class... T>
    void Compte(T&&...) {
        ++Nombre;
    }
    template <class F>
    void Reste(long long, F) {}
    template <class F>
    void Local(F champs) {
        champs();
    }
};

// The kind of state each member of a record is: every member is declared
// in one, beside the record's field list (GenresFief, GenresPerso...), and
// the tests compare those declarations with the class's members, so that
// a new member saved nowhere and declared nowhere fails them.
//   Sauve   in the field list: written by the save, read back, hashed.
//   Derive  not saved: the load or the game's start works it out again
//           from what is saved and the rules; the hash still sees it, so
//           a load that gives it back otherwise shows.
//   Memo    not saved and not hashed: a link to the world or the rules, a
//           remembered calculation, an animation frame; no rule decides on
//           it alone.
//   Local   this machine's own (its players, its speech lines): left out of
//           the hash, whether the save keeps it or not.
enum class Genre : std::uint8_t { Sauve, Derive, Memo, Local };

// One member of record T, its name and its kind.
template <class T, class M>
struct Membre {
    M T::*Pointeur;
    const char* Nom;
    Genre Sorte;
};
// Spelled out for compilers that do not deduce an aggregate's arguments.
template <class T, class M>
Membre(M T::*, const char*, Genre) -> Membre<T, M>;

// A member known by its name alone: the kinds of a class whose members
// this list cannot reach (private ones), or a static constant, checked
// against the class by name. Membre is preferred: the compiler then checks
// the name too.
struct Nomme {
    const char* Nom;
    Genre Sorte;
};

// The lines that Champs(archive) gives.
template <class F>
long long Lignes(F Champs) {
    CompteurLignes c;
    Champs(c);
    return c.Nombre;
}
}  // namespace champs

// Counts of the rules and of the world that size and bound the records.
struct ComptesMonde {
    std::int32_t NombreRessources = 0, NombreCompetencesSpeciales = 0, NombreServices = 0, NombreCompetencesObjets = 0,
                 NombreRaces = 0;
    std::int32_t NombreFiefs = 0, NombrePersos = 0;
    ComptesMonde(const ClsJeuParam& P, std::size_t Fiefs, std::size_t Persos)
        : NombreRessources(P.NombreRessources),
          NombreCompetencesSpeciales(P.NombreCompetencesSpeciales),
          NombreServices(P.NombreServices),
          NombreCompetencesObjets(P.NombreCompetencesObjets),
          NombreRaces(P.NombreRaces),
          NombreFiefs(static_cast<std::int32_t>(Fiefs)),
          NombrePersos(static_cast<std::int32_t>(Persos)) {}
};

// The save's first seven lines: how many records of each kind follow. The
// hash does not go through them: it counts each array where it walks it.
struct EnTeteMonde {
    long long NombreFiefs = 0, NombreChateaux = 0, NombreGisements = 0, NombreTresors = 0, NombreDecors = 0,
              NombrePersos = 0, NombreMaisons = 0;
};

template <class A, champs::Fiche<EnTeteMonde, A> E>
void Champs_En_Tete(A& a, E& e) {
    a.Compte(e.NombreFiefs, "le nombre de fiefs", champs::Max32);
    a.Compte(e.NombreChateaux, "le nombre de châteaux", champs::Max32);
    a.Compte(e.NombreGisements, "le nombre de gisements", champs::Max32);
    a.Compte(e.NombreTresors, "le nombre de trésors", champs::Max32);
    a.Compte(e.NombreDecors, "le nombre de décors", champs::Max32);
    a.Compte(e.NombrePersos, "le nombre de personnages", champs::Max32);
    a.Compte(e.NombreMaisons, "le nombre de maisons", champs::Max32);
}

// The map's size in cells: the header's last two lines.
template <class A, champs::Fiche<ClsJeuMonde, A> M>
void Champs_Taille_Carte(A& a, M& m) {
    a.I32(m.LargeurCarte, "LargeurCarte", 1, champs::CoteCarteMax);
    a.I32(m.HauteurCarte, "HauteurCarte", 1, champs::CoteCarteMax);
}

// The cells a save holds: (W + 1) x (H + 1), cell corners included. The
// grid's last cell, one past them, is a guard that no rule reads.
inline std::size_t Cellules_Carte(const ClsJeuMonde& m) {
    return static_cast<std::size_t>(std::max(0, m.LargeurCarte) + 1) *
           static_cast<std::size_t>(std::max(0, m.HauteurCarte) + 1);
}

// One cell: its look, then its kind of ground (0 when it has none).
template <class A, champs::Fiche<ClsJeuMonde, A> M>
void Champs_Case(A& a, M& m, std::int32_t i) {
    a.PI16([&] { return m.Param_TerrainApparence(i); }, [&](auto v) { m.Param_TerrainApparence(i, v); },
           "TerrainApparence", 0, champs::Max16);
    a.PI16([&] { return m.Param_TerrainCategorie(i); }, [&](auto v) { m.Param_TerrainCategorie(i, v); },
           "TerrainCategorie", 0, m.NombreTypesTerrains());
}

// Cells 0 to cellules - 1 of the map. The reader makes the grids of the
// size it has read first.
template <class A, champs::Fiche<ClsJeuMonde, A> M>
void Champs_Terrain(A& a, M& m, std::size_t cellules) {
    if constexpr (A::Lecture) m.Creer_Grilles();
    for (std::size_t c = 0; c < cellules; ++c) Champs_Case(a, m, static_cast<std::int32_t>(c));
}

template <class A, champs::Fiche<ClsJeuFief, A> F>
void Champs_Fief(A& a, F& f, const ClsJeuParam& P, const ComptesMonde& n) {
    a.I32(f.Camp, "Camp");
    a.I16(f.Peuple, "Peuple", 0, P.NombrePeuples - 1);
    a.I16(f.Epoque, "Epoque", 0, P.NombreEpoques - 1);
    a.B(f.ChangementEpoque, "ChangementEpoque");
    a.I32(f.NombrePersos, "NombreSoldats");
    a.I32(f.NombreMorts, "NombreSoldatsRef");
    a.F64(f.FondsRestauration, "FondsRestauration");
    for (std::int32_t r = 0; r < n.NombreRessources; ++r)
        a.PF64([&] { return f.Definir_Ressources(r); }, [&](auto v) { f.Definir_Ressources(r, v); }, "Ressources");
}

template <class A, champs::Fiche<ClsJeuBatiment, A> B>
void Champs_Batiment_Base(A& a, B& b) {
    a.I32(b.X, "PositionX");
    a.I32(b.Y, "PositionY");
    a.I16(b.Largeur, "Largeur");
    a.I16(b.Hauteur, "Hauteur");
    a.I16(b.EntreePositionX, "EntreePositionX");
    a.I16(b.EntreePositionY, "EntreePositionY");
    a.B(b.Acheve, "Construit");
    a.B(b.Endommage, "Degrade");
    a.F64(b.Vie, "Vie");
    a.F64(b.ReserveVie, "ReserveVie");
    a.I32(b.MaxVie, "MaxVie");
}

template <class A, champs::Fiche<ClsJeuBatiment, A> B>
void Champs_Chateau(A& a, B& b, const ComptesMonde& n) {
    a.I32(b.Proprietaire, "Proprietaire", 0, n.NombreFiefs - 1);
    Champs_Batiment_Base(a, b);
}

// A house has its type as its second line, where a castle has none; then
// its cash, its stock and what it sells, makes or serves.
template <class A, champs::Fiche<ClsJeuBatiment, A> B>
void Champs_Maison(A& a, B& b, std::size_t i, const ClsJeuParam& P, const ComptesMonde& n) {
    a.I32(b.Proprietaire, "Proprietaire", 0, n.NombrePersos - 1);
    a.I16(b.TypeBatiment, "TypeBatiment", 0, P.NombreTypeBatiments - 1);
    Champs_Batiment_Base(a, b);
    a.F64(b.Argent, "Argent");
    a.F64(b.MaxStock, "CapaciteStock");
    // The stock of each item the type makes, as many as the rules say:
    // the reader first checks that the file still holds them all.
    const std::int32_t N = std::max(0, P.Batiment_NombreObjetsFabriques(b.TypeBatiment));
    auto stock = [&](auto& x) {
        for (std::int32_t k = 0; k < N; ++k)
            x.PF64([&] { return b.Stock_Objets(k); }, [&](auto v) { b.Stock_Objets(k, v); }, "Stock_Objets");
        x.PF64Prefixe([&] { return b.Definir_Stock(); }, [&](auto v) { b.Definir_Stock(v); }, "Stock");
        x.B(b.Magasin, "Magasin");
        x.B(b.Fabrique, "Fabrique");
        x.I16(b.Service, "Service", 0, P.NombreServices);
    };
    if constexpr (A::Lecture) {
        a.Reste(champs::Lignes(stock), [&] { return "la maison " + std::to_string(i + 1); });
        // The made-item slots as a new house of that type has them.
        b.Definir_Nombre_Stock_Objet(std::max(0, N - 1));
    }
    stock(a);
}

template <class A, champs::Fiche<ClsJeuRessources, A> R>
void Champs_Ressource(A& a, R& r, const ComptesMonde& n) {
    a.I32(r.X, "X");
    a.I32(r.Y, "Y");
    a.S(r.Nom, "Nom");
    a.I32(r.TypeTerrainRessource, "TypeGisement");
    a.I32(r.TypeRessource, "TypeRessource", -1, n.NombreRessources - 1);
    a.F64(r.Quantite, "QuantiteRestante");
    a.F64(r.QuantiteInitiale, "Quantite");
}

template <class A, champs::Fiche<ClsJeuDecors, A> D>
void Champs_Decor(A& a, D& d, const ClsJeuParam& P) {
    a.I16(d.Categorie, "Categorie", 0, P.NombreDecors - 1);
    a.I32(d.X, "X");
    a.I32(d.Y, "Y");
    a.I16(d.Largeur, "Largeur");
    a.I16(d.Hauteur, "Hauteur");
    a.I16(d.EtapeAnimation, "EtapeAnimation");
    a.I16(d.NombreEtapeAnimation, "NombreEtapeAnimation");
}

// A treasure: its place, its fortune, its money, resources and items. The
// reader's setters each add their share to the fortune: the saved fortune
// is put back last, so that it is counted once.
template <class A, champs::Fiche<ClsJeuTresors, A> T>
void Champs_Tresor(A& a, T& t, const ClsJeuParam& P, const ComptesMonde& n) {
    a.I32(t.X, "X");
    a.I32(t.Y, "Y");
    double fortune = t.Definir_Fortune();
    a.F64(fortune, "Fortune");
    a.PF64([&] { return t.Definir_Argent(); }, [&](auto v) { t.Definir_Argent(v); }, "Argent");
    for (std::int32_t r = 0; r < n.NombreRessources; ++r)
        a.PF64([&] { return t.Definir_Ressources(r); }, [&](auto v) { t.Definir_Ressources(r, v); }, "Ressources");
    long long k = t.Nombre_Objets();
    a.Compte(k, "le nombre d'objets du trésor", champs::Max16);
    for (long long j = 1; j <= k; ++j) {
        std::int16_t type = A::Lecture ? 0 : t.Definir_Objet(static_cast<std::int32_t>(j));
        a.I16(type, "Objet du trésor", 0, P.NombreTypesObjets - 1);
        if constexpr (A::Lecture) t.Ajouter_Objet(type, P);
    }
    if constexpr (A::Lecture) t.Definir_Fortune(fortune);
}

// What the first layout of the save lacks of the map: the kind of world
// it was made as.
template <class A, champs::Fiche<ClsJeuMonde, A> M>
void Champs_Monde_Suite(A& a, M& m) {
    a.I16(m.TypeMonde, "TypeMonde");
}

// The running visual effects, behind the final section's first version:
// how many, then for each whose it is (a character's, 0, or a house's, 1),
// its index, and its course. An effect not running is not written, and one
// read back runs.
struct EffetSauve {
    std::int32_t Sorte = 0, Indice = 0;
    ClsJeuEffet Effet;
};
enum : std::int32_t { EffetDePerso = 0, EffetDeMaison = 1 };

template <class A, champs::Fiche<EffetSauve, A> E>
void Champs_Effet(A& a, E& e, const ClsJeuParam& P, const ComptesMonde& n) {
    a.I32(e.Sorte, "SorteEffet", EffetDePerso, EffetDeMaison);
    a.I32(e.Indice, "IndiceEffet", 0, n.NombrePersos - 1);
    a.I16(e.Effet.TypeEffet, "TypeEffet", 0, P.NombreEffets - 1);
    a.I32(e.Effet.X, "X");
    a.I32(e.Effet.Y, "Y");
    a.F64(e.Effet.DureeEtape, "DureeEtape");
    a.I16(e.Effet.NombreEtapes, "NombreEtapes", 0, champs::Max16);
    a.F64(e.Effet.Etape, "Etape");
    if constexpr (A::Lecture) e.Effet.Actif = true;
}

// The kinds of the world records' members (see champs::Genre), in their
// classes' order; a static constant of a class is a memo (by its name: a
// static has no pointer to member), and a static that can change is
// refused by the tests. A castle and a house share their class: a member the
// house saves is saved.
struct GenresMonde {
    static constexpr auto S = champs::Genre::Sauve;
    static constexpr auto D = champs::Genre::Derive;
    static constexpr auto M = champs::Genre::Memo;

    static constexpr auto Fief = std::tuple{
        champs::Membre{&ClsJeuFief::Camp, "Camp", S},
        champs::Membre{&ClsJeuFief::Peuple, "Peuple", S},
        champs::Membre{&ClsJeuFief::Epoque, "Epoque", S},
        champs::Membre{&ClsJeuFief::ChangementEpoque, "ChangementEpoque", S},
        champs::Membre{&ClsJeuFief::NombrePersos, "NombrePersos", S},
        champs::Membre{&ClsJeuFief::NombreMorts, "NombreMorts", S},
        champs::Membre{&ClsJeuFief::FondsRestauration, "FondsRestauration", S},
        champs::Membre{&ClsJeuFief::Ressources, "Ressources", S},
    };
    static constexpr auto Batiment = std::tuple{
        champs::Membre{&ClsJeuBatiment::Proprietaire, "Proprietaire", S},
        champs::Membre{&ClsJeuBatiment::X, "X", S},
        champs::Membre{&ClsJeuBatiment::Y, "Y", S},
        champs::Membre{&ClsJeuBatiment::Largeur, "Largeur", S},
        champs::Membre{&ClsJeuBatiment::Hauteur, "Hauteur", S},
        champs::Membre{&ClsJeuBatiment::EntreePositionX, "EntreePositionX", S},
        champs::Membre{&ClsJeuBatiment::EntreePositionY, "EntreePositionY", S},
        champs::Membre{&ClsJeuBatiment::Acheve, "Acheve", S},
        champs::Membre{&ClsJeuBatiment::Endommage, "Endommage", S},
        champs::Membre{&ClsJeuBatiment::Vie, "Vie", S},
        champs::Membre{&ClsJeuBatiment::ReserveVie, "ReserveVie", S},
        champs::Membre{&ClsJeuBatiment::MaxVie, "MaxVie", S},
        champs::Membre{&ClsJeuBatiment::Argent, "Argent", S},
        champs::Membre{&ClsJeuBatiment::MaxStock, "MaxStock", S},
        champs::Membre{&ClsJeuBatiment::Magasin, "Magasin", S},
        champs::Membre{&ClsJeuBatiment::Fabrique, "Fabrique", S},
        champs::Membre{&ClsJeuBatiment::Service, "Service", S},
        champs::Membre{&ClsJeuBatiment::TypeBatiment, "TypeBatiment", S},
        champs::Membre{&ClsJeuBatiment::Stock, "Stock", S},
        champs::Membre{&ClsJeuBatiment::StockObjets, "StockObjets", S},
        champs::Membre{&ClsJeuBatiment::NumeroAnimation, "NumeroAnimation", M},
    };
    static constexpr auto Ressource = std::tuple{
        champs::Membre{&ClsJeuRessources::X, "X", S},
        champs::Membre{&ClsJeuRessources::Y, "Y", S},
        champs::Membre{&ClsJeuRessources::Nom, "Nom", S},
        champs::Membre{&ClsJeuRessources::TypeTerrainRessource, "TypeTerrainRessource", S},
        champs::Membre{&ClsJeuRessources::TypeRessource, "TypeRessource", S},
        champs::Membre{&ClsJeuRessources::Quantite, "Quantite", S},
        champs::Membre{&ClsJeuRessources::QuantiteInitiale, "QuantiteInitiale", S},
        // The size every deposit has: constants of the code.
        champs::Nomme{"Largeur", M},
        champs::Nomme{"Hauteur", M},
    };
    static constexpr auto Decor = std::tuple{
        champs::Membre{&ClsJeuDecors::Categorie, "Categorie", S},
        champs::Membre{&ClsJeuDecors::X, "X", S},
        champs::Membre{&ClsJeuDecors::Y, "Y", S},
        champs::Membre{&ClsJeuDecors::Largeur, "Largeur", S},
        champs::Membre{&ClsJeuDecors::Hauteur, "Hauteur", S},
        champs::Membre{&ClsJeuDecors::EtapeAnimation, "EtapeAnimation", S},
        champs::Membre{&ClsJeuDecors::NombreEtapeAnimation, "NombreEtapeAnimation", S},
    };
    static constexpr auto Tresor = std::tuple{
        champs::Membre{&ClsJeuTresors::X, "X", S},
        champs::Membre{&ClsJeuTresors::Y, "Y", S},
        // The kind follows from the fortune's history, which the load
        // replays through the same setters.
        champs::Membre{&ClsJeuTresors::IndiceImage, "IndiceImage", D},
        champs::Membre{&ClsJeuTresors::Fortune, "Fortune", S},
        champs::Membre{&ClsJeuTresors::Argent, "Argent", S},
        champs::Membre{&ClsJeuTresors::Ressources, "Ressources", S},
        champs::Membre{&ClsJeuTresors::Objets, "Objets", S},
        champs::Membre{&ClsJeuTresors::Parametres_, "Parametres_", M},
        // The size every treasure has: constants of the code.
        champs::Nomme{"Largeur", M},
        champs::Nomme{"Hauteur", M},
    };
    static constexpr auto L = champs::Genre::Local;
    // The map: its size and cells are saved; the cell size comes with the
    // terrain settings and is hashed; the terrain types are the settings'.
    // By name: most of its members are private.
    static constexpr auto Monde = std::tuple{
        champs::Nomme{"LargeurCase", D},
        champs::Nomme{"HauteurCase", D},
        // How this machine draws the ground.
        champs::Nomme{"TerrainOptimise", L},
        champs::Nomme{"TerrainAnime", L},
        champs::Nomme{"NombreEtapesAnimation", M},
        champs::Nomme{"NombreTypesMondes", M},
        champs::Nomme{"TypeMonde", S},
        champs::Nomme{"LargeurCarte", S},
        champs::Nomme{"HauteurCarte", S},
        champs::Nomme{"dossier_", M},
        champs::Nomme{"NombreTypesTerrains_", M},
        champs::Nomme{"TypeTerrain_", M},
        champs::Nomme{"TypeMondeTerrain_", M},
        champs::Nomme{"TerrainCategorie_", S},
        champs::Nomme{"TerrainApparence_", S},
        champs::Nomme{"SolChange_", M},
        champs::Nomme{"EmpreinteSol_", M},
        // The largest grid a map may have: a constant of the code.
        champs::Nomme{"MaxCellules", M},
    };
    // A visual effect of a character or a house (a blow's, a service's, a
    // fall's): what this machine shows. The save keeps the running ones, so
    // that a loaded world shows them going on, but no rule reads them and
    // a machine that draws starts some of its own (a house on fire): they
    // stay out of the hash.
    static constexpr auto Effet = std::tuple{
        champs::Membre{&ClsJeuEffet::DureeEtape, "DureeEtape", L},
        champs::Membre{&ClsJeuEffet::Etape, "Etape", L},
        champs::Membre{&ClsJeuEffet::X, "X", L},
        champs::Membre{&ClsJeuEffet::Y, "Y", L},
        champs::Membre{&ClsJeuEffet::TypeEffet, "TypeEffet", L},
        champs::Membre{&ClsJeuEffet::NombreEtapes, "NombreEtapes", L},
        champs::Membre{&ClsJeuEffet::Actif, "Actif", L},
    };
};
