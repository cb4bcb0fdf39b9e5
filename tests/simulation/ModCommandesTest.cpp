// The order layer: without a session an order reaches the character at
// once, an order naming nothing that exists is refused with its reason and
// changes nothing, and a build order raises the house in the character's
// own slot, paid for. Every kind travels in the message shape it always
// had and reads back as it was given; with a session an order only goes,
// and its replay acts with the session still open. A refusal is told, with
// the character that gave the order, to the machine's own listener only.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ai/ModDialogue.h"
#include "saves/PartieFichiers.h"
#include "simulation/HachageEtat.h"
#include "simulation/ModCommandes.h"
#include "tests/Outils.h"
#include "tests/simulation/OrdresNombres.h"

namespace MC = ModCommandes;

namespace {

// A session that records what goes and never delivers it.
struct CanalEnregistreur : CanalOrdres {
    std::vector<MessageCom> Envoyes;
    bool Canal_Actif() const override { return true; }
    std::int32_t TourEnvoi() const override { return 0; }
    void Message_Envoyer(std::int32_t Noperso, const std::string& Texte, double X, double Y, double Z) override {
        Envoyes.push_back({Noperso, Texte, X, Y, Z});
    }
    void Message_Envoyer_Unique(std::int32_t Noperso, const std::string& Texte, double X, double Y, double Z) override {
        Message_Envoyer(Noperso, Texte, X, Y, Z);
    }
};

struct Refuse {
    std::int32_t NoPerso;
    MC::Refus Raison;
    bool operator==(const Refuse&) const = default;
};

struct Ordres : ::testing::Test {
    DossierJeu dossier{DonneesSource()};
    PartieFichiers Main{dossier};
    std::vector<Refuse> refus;
    void SetUp() override {
        Main.Charger_Parametres();
        ChoixPartie c;
        c.LargeurCarte = c.HauteurCarte = 40;
        c.NombreRessources = 10;
        c.Fiefs.push_back({0, 0, 3});
        c.Fiefs.push_back({1, 1, 3});
        Main.Creer_Partie(c);
        ASSERT_FALSE(Main.FinPartie);
        ASSERT_FALSE(Main.Ressources.empty());
        Main.Ordre_Refuse = [this](std::int32_t n, MC::Refus r) { refus.push_back({n, r}); };
    }
    std::int32_t n() const { return Main.NoPersoParJoueur[0]; }
    ClsJeuPerso& P() { return Main.Persos[static_cast<std::size_t>(n())]; }
    // Gives the character what a house of type t costs.
    void Payer(std::int16_t t) {
        for (std::int32_t r = 0; r < Main.Parametres.NombreRessources; ++r)
            P().Definir_Ressources(r, Main.Parametres.Batiment_Prix(t, r));
    }
    // The first house type that costs something.
    std::int16_t TypePayant() const {
        for (std::int16_t t = 0; t < Main.Parametres.NombreTypeBatiments; ++t)
            for (std::int32_t r = 0; r < Main.Parametres.NombreRessources; ++r)
                if (Main.Parametres.Batiment_Prix(t, r) > 0) return t;
        return -1;
    }
};

}  // namespace

TEST_F(Ordres, ChaqueOrdreDeLaCarteAgitAussitot) {
    P().DansChateau = P().DansChateauCible = false;
    const std::int32_t equipe = P().Equipe;
    // A house of the character's to go into.
    const std::int16_t t = TypePayant();
    ASSERT_GE(t, 0);
    Payer(t);
    ASSERT_TRUE(MC::Commande(Main, n(), MC::ConstruireMaison{640, 480, t}));
    Main.Maisons[static_cast<std::size_t>(n())].Definir_Vie(Main.Maisons[static_cast<std::size_t>(n())].MaxVie);

    struct Cas {
        const char* nom;
        MC::OrdreJoueur ordre;
        std::int16_t action;
    };
    const Cas cas[] = {
        {"aller", MC::AllerA{123, 456}, Actions::Deplacer},
        {"ressource", MC::AllerRessource{0}, Actions::AllerA},
        {"chateau", MC::RentrerChateau{equipe}, Actions::RetournerChateau},
        {"maison", MC::RentrerMaison{n()}, Actions::RentrerMaison},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        P().Arreter();
        const MC::Resultat r = MC::Commande(Main, n(), c.ordre);
        EXPECT_TRUE(r.Accepte());
        EXPECT_FALSE(r.Envoye);
        EXPECT_EQ(P().Action, c.action);
    }
    MC::Commande(Main, n(), MC::AllerA{123, 456});
    EXPECT_EQ(P().DestinationX, 123);
    EXPECT_EQ(P().DestinationY, 456);
    MC::Commande(Main, n(), MC::AllerRessource{0});
    EXPECT_EQ(P().CibleRessource, 0);
    EXPECT_TRUE(refus.empty());
}

// Each order that names nothing is refused with its reason, told to the
// machine with the character that gave it, and the world is untouched.
TEST_F(Ordres, UnOrdreSurUnIndiceInexistantEstRefuseEtDit) {
    P().DansChateau = P().DansChateauCible = false;
    P().Arreter();
    const auto hors = static_cast<std::int32_t>(Main.Persos.size());
    const std::uint64_t avant = Hacher_Etat(Main);
    struct Cas {
        const char* nom;
        std::int32_t perso;
        MC::OrdreJoueur ordre;
        MC::Refus raison;
    };
    const Cas cas[] = {
        {"personnage au-dela", hors, MC::AllerA{1, 2}, MC::Refus::PersoInconnu},
        {"personnage negatif", -1, MC::AllerA{1, 2}, MC::Refus::PersoInconnu},
        {"gisement", n(), MC::AllerRessource{static_cast<std::int32_t>(Main.Ressources.size())},
         MC::Refus::CibleInconnue},
        {"chateau", n(), MC::RentrerChateau{static_cast<std::int32_t>(Main.Chateaux.size())}, MC::Refus::CibleInconnue},
        {"maison", n(), MC::RentrerMaison{-1}, MC::Refus::CibleInconnue},
        {"type de maison", n(), MC::ConstruireMaison{10, 10, Main.Parametres.NombreTypeBatiments},
         MC::Refus::CibleInconnue},
        {"ressource", n(), MC::Manger{Main.Parametres.NombreRessources}, MC::Refus::CibleInconnue},
        {"colonne", n(), MC::Restaurer{3}, MC::Refus::NombreInvalide},
        {"hors du chateau", n(), MC::Vendre{0, MC::ColonneUn}, MC::Refus::Impossible},
        {"selection d'un autre", n(), MC::GroupeArreter{{hors - 1 == n() ? 0 : hors - 1}},
         MC::Refus::SelectionInvalide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        refus.clear();
        const MC::Resultat r = MC::Commande(Main, c.perso, c.ordre);
        EXPECT_FALSE(r.Accepte());
        EXPECT_EQ(r.Raison, c.raison);
        EXPECT_EQ(refus, (std::vector<Refuse>{{c.perso, c.raison}}));
        EXPECT_NE(std::string(MC::Texte_Refus(c.raison)).find("Ordre refusé"), std::string::npos);
    }
    EXPECT_EQ(Hacher_Etat(Main), avant);
    for (const ClsJeuBatiment& m : Main.Maisons) EXPECT_FALSE(m.Visible());

    // A dead leader moves no selection, as it gives no other order to one.
    EXPECT_TRUE(MC::Commande(Main, n(), MC::GroupeDeplacer{{}, 300, 300}));
    P().Vivant(false);
    const std::uint64_t mort = Hacher_Etat(Main);
    EXPECT_EQ(MC::Commande(Main, n(), MC::GroupeDeplacer{{}, 300, 300}).Raison, MC::Refus::Impossible);
    EXPECT_EQ(Hacher_Etat(Main), mort);
}

namespace {

// The first and one past the last value a field naming what Quoi says may
// take in Main, for order o of character n.
template <class T>
std::pair<std::int32_t, std::int32_t> Bornes(const Partie& M, std::int32_t n, const T& o, MC::Designe Quoi) {
    using D = MC::Designe;
    const auto taille = [](const auto& v) { return static_cast<std::int32_t>(v.size()); };
    const ClsJeuParam& P = M.Parametres;
    switch (Quoi) {
    case D::Gisement: return {0, taille(M.Ressources)};
    case D::Chateau: return {0, taille(M.Chateaux)};
    case D::Maison: return {0, taille(M.Maisons)};
    case D::Perso:
    case D::Mene: return {0, taille(M.Persos)};
    case D::Tresor: return {1, M.Tresors.Count() + 1};
    case D::Ressource: return {0, P.NombreRessources};
    case D::TypeBatiment: return {0, P.NombreTypeBatiments};
    case D::RangeeObjet:
        return {0, P.Batiment_NombreObjetsFabriques(M.Maisons[static_cast<std::size_t>(n)].TypeBatiment)};
    case D::EmplacementObjet:
        return {0, P.PersosNombreObjetsInventaire + M.Persos[static_cast<std::size_t>(n)].Nombre_Objets_Equipes()};
    case D::GenreRessource: return {0, MC::RessourceProche::NombreGenres};
    case D::Batiment:
        if constexpr (requires { o.Batiment; })
            return {0, o.Batiment == MC::BatimentMaison ? taille(M.Maisons) : taille(M.Chateaux)};
        break;
    case D::Cible:
    case D::CibleOuActuelle:
        if constexpr (requires { o.TypeCible; })
            return {0, o.TypeCible == ModDialogue::CiblePerso    ? taille(M.Persos)
                       : o.TypeCible == ModDialogue::CibleMaison ? taille(M.Maisons)
                                                                 : taille(M.Chateaux)};
        break;
    case D::Colonne: return {0, MC::NombreColonnes};
    case D::GenreBatiment: return {0, MC::NombreGenresBatiment};
    case D::TypeCible:
    case D::TypeCibleOuActuelle: return {0, ModDialogue::CibleChateau + 1};
    case D::Caracteristique: return {0, MC::Recuperer::Moral + 1};
    case D::ModeVente: return {0, MC::VendreTout::Tout + 1};
    }
    ADD_FAILURE() << "un indice de genre " << static_cast<int>(Quoi) << " sans le champ qui dit ce qu'il désigne";
    return {0, 0};
}

// The orders of kind T to try for one of its index fields: one per kind
// of what the field names, when another field says it.
template <class T>
std::vector<T> Variantes(MC::Designe Quoi) {
    std::vector<T> r(1);
    if constexpr (requires(T o) { o.Batiment; })
        if (Quoi == MC::Designe::Batiment) {
            r.assign(2, T{});
            r[1].Batiment = MC::BatimentChateau;
        }
    if constexpr (requires(T o) { o.TypeCible; })
        if (Quoi == MC::Designe::Cible || Quoi == MC::Designe::CibleOuActuelle) {
            r.assign(3, T{});
            for (std::int32_t k = 0; k < 3; ++k) r[static_cast<std::size_t>(k)].TypeCible = k;
        }
    return r;
}

}  // namespace

// Every field that names an element of the world or the rules, in every
// kind of order the table holds, set to -1 and to one past the end (and
// to 0 where counting starts at 1): the received order is refused for its
// value, told with the character that gave it, and the world is untouched.
TEST_F(Ordres, ChaqueIndiceDeChaqueOrdreHorsDesBornesEstRefuseEtDit) {
    // Where every order reaches its checks: alive, idle, in its own house,
    // a workshop of the first type that makes items.
    std::int16_t atelier = -1;
    for (std::int16_t t = 0; t < Main.Parametres.NombreTypeBatiments && atelier < 0; ++t)
        if (Main.Parametres.Batiment_Fabrique(t) && Main.Parametres.Batiment_NombreObjetsFabriques(t) > 0) atelier = t;
    ASSERT_GE(atelier, 0);
    P().Arreter();
    Main.Maisons[static_cast<std::size_t>(n())].TypeBatiment = atelier;
    P().CibleMaison = n();
    P().DansMaison = P().DansMaisonCible = true;
    P().DansChateau = P().DansChateauCible = false;
    const auto N = static_cast<std::int32_t>(Main.Persos.size());

    auto essayer = [&](const MC::OrdreJoueur& o, const std::string& quoi) {
        SCOPED_TRACE(std::string(MC::Code(MC::Genre(o))) + " " + quoi);
        refus.clear();
        const std::uint64_t avant = Hacher_Etat(Main);
        const MC::Resultat r = MC::Rejouer_Ordre(Main, n(), MC::Encoder(n(), o));
        EXPECT_TRUE(r.Raison == MC::Refus::CibleInconnue || r.Raison == MC::Refus::NombreInvalide ||
                    r.Raison == MC::Refus::SelectionInvalide)
            << "refus " << static_cast<int>(r.Raison);
        EXPECT_EQ(refus, (std::vector<Refuse>{{n(), r.Raison}}));
        EXPECT_EQ(Hacher_Etat(Main), avant);
    };
    auto genre = [&]<class T>(const T&) {
        if constexpr (MC::Est_Selection<T>)
            for (std::int32_t m : {-1, N}) {
                T o{};
                o.Membres = {m};
                essayer(o, "membre " + std::to_string(m));
            }
        if constexpr (requires { T::Indices(); })
            std::apply(
                [&](const auto&... indice) {
                    auto un = [&](const auto& i) {
                        for (T o : Variantes<T>(i.Quoi)) {
                            const auto [premier, fin] = Bornes(Main, n(), o, i.Quoi);
                            std::set<std::int32_t> valeurs{premier - 1, -1, fin};
                            // -1 is this field's "its own target".
                            if (i.Quoi == MC::Designe::CibleOuActuelle || i.Quoi == MC::Designe::TypeCibleOuActuelle)
                                valeurs.erase(-1);
                            for (std::int32_t v : valeurs) {
                                o.*(i.Champ) = static_cast<std::remove_reference_t<decltype(o.*(i.Champ))>>(v);
                                essayer(
                                    o, "champ " + std::to_string(static_cast<int>(i.Quoi)) + " = " + std::to_string(v));
                            }
                        }
                    };
                    (un(indice), ...);
                },
                T::Indices());
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) { (genre(std::variant_alternative_t<I, MC::OrdreJoueur>{}), ...); }
    (std::make_index_sequence<MC::NombreOrdres>{});
}

namespace {

// Stands for any member when counting an order's members by the braced
// list that fills them.
struct Membre {
    template <class U>
    operator U&() const;
};

template <class T, class... M>
constexpr std::size_t NombreMembres() {
    if constexpr (requires { T{M{}..., Membre{}}; }) return NombreMembres<T, M..., Membre>();
    else return sizeof...(M);
}

// The data members of order o, in their order, as references.
template <class T>
auto Membres(T& o) {
    constexpr std::size_t n = NombreMembres<T>();
    static_assert(n <= 6, "an order of more than six members: name them here");
    if constexpr (n == 0) {
        return std::tie();
    } else if constexpr (n == 1) {
        auto& [a] = o;
        return std::tie(a);
    } else if constexpr (n == 2) {
        auto& [a, b] = o;
        return std::tie(a, b);
    } else if constexpr (n == 3) {
        auto& [a, b, c] = o;
        return std::tie(a, b, c);
    } else if constexpr (n == 4) {
        auto& [a, b, c, d] = o;
        return std::tie(a, b, c, d);
    } else if constexpr (n == 5) {
        auto& [a, b, c, d, e] = o;
        return std::tie(a, b, c, d, e);
    } else {
        auto& [a, b, c, d, e, g] = o;
        return std::tie(a, b, c, d, e, g);
    }
}

// Calls f on each data member of order o, in their order.
template <class T, class F>
void ChaqueMembre(T& o, F f) {
    std::apply([&](auto&... m) { (f(m), ...); }, Membres(o));
}

// Values other than its default that a member of type M may hold, tried
// in turn until the order takes one (a field read within bounds may refuse
// some): a field the message leaves out comes back as its default.
template <class M>
std::vector<M> Valeurs_Distinctes() {
    if constexpr (std::is_same_v<M, bool>) return {true};
    else if constexpr (std::is_integral_v<M>) return {M(2), M(1), M(-1), M(1000)};
    else if constexpr (std::is_enum_v<M>) return {M(1), M(2)};
    else if constexpr (std::is_same_v<M, ModDialogue::Groupe>) return {{3, 5, 9}};
    else if constexpr (requires(M m) { m.set(std::size_t{0}); }) {
        M m;
        m.set(1).set(m.size() - 1);
        return {m};
    } else static_assert(!sizeof(M), "a member of an order this test cannot set: give it values here");
}

}  // namespace

// Every whole-number member of every kind of order (and any enum) is one
// its definition lists: in Indices, which the test above sends out of its
// bounds, or in Libres (a point of the map). A field that names a list's
// element and is left out of Indices would never be tried out of bounds.
TEST_F(Ordres, ChaqueChampEntierDeChaqueOrdreEstIndiceOuLibre) {
    auto genre = [&]<class T>(T o) {
        std::set<const void*> listes;
        if constexpr (requires { T::Indices(); })
            std::apply([&](const auto&... i) { (listes.insert(&(o.*(i.Champ))), ...); }, T::Indices());
        if constexpr (requires { T::Libres(); })
            std::apply([&](const auto&... l) { (listes.insert(&(o.*l)), ...); }, T::Libres());
        int rang = 0;
        ChaqueMembre(o, [&](const auto& m) {
            using M = std::remove_cvref_t<decltype(m)>;
            if constexpr ((std::is_integral_v<M> && !std::is_same_v<M, bool>) || std::is_enum_v<M>) {
                EXPECT_TRUE(listes.count(&m))
                    << MC::Code(T::Genre) << " : son membre " << rang << " n'est ni dans Indices ni dans Libres";
            }
            ++rang;
        });
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) { (genre(std::variant_alternative_t<I, MC::OrdreJoueur>{}), ...); }
    (std::make_index_sequence<MC::NombreOrdres>{});
}

// Every member an order declares travels in its message and comes back:
// each member alone set to a value other than its default, the order
// encoded and decoded gives back every member as it was. A field left out
// of Champs (in Libres or Indices only) travels as 0 and fails here, and
// so does a packing that loses a member or mixes two.
TEST(OrdresMessages, ChaqueMembreDeChaqueOrdreFaitLAllerEtRetour) {
    auto genre = [&]<class T>(T) {
        constexpr std::size_t n = std::tuple_size_v<decltype(Membres(std::declval<T&>()))>;
        [&]<std::size_t... K>(std::index_sequence<K...>) {
            // An order without members calls it for none.
            [[maybe_unused]] auto membre = [&]<std::size_t k>(std::integral_constant<std::size_t, k>) {
                using M = std::remove_cvref_t<std::tuple_element_t<k, decltype(Membres(std::declval<T&>()))>>;
                bool pris = false;
                for (const M& v : Valeurs_Distinctes<M>()) {
                    T o{};
                    std::get<k>(Membres(o)) = v;
                    const MessageCom m = MC::Encoder(4, o);
                    MC::OrdreJoueur lu;
                    if (!MC::Decoder(m, 100, lu)) continue;
                    pris = true;
                    ASSERT_TRUE(std::holds_alternative<T>(lu)) << MC::Code(T::Genre);
                    T& relu = std::get<T>(lu);
                    auto pareil = [&]<std::size_t j>(std::integral_constant<std::size_t, j>) {
                        EXPECT_TRUE(std::get<j>(Membres(relu)) == std::get<j>(Membres(o)))
                            << MC::Code(T::Genre) << " : son membre " << k << " posé seul, le membre " << j
                            << " ne revient pas tel qu'envoyé (message « " << m.Categorie << " » " << m.X << ", " << m.Y
                            << ", " << m.Z << ")";
                    };
                    [&]<std::size_t... J>(std::index_sequence<J...>) {
                        (pareil(std::integral_constant<std::size_t, J>{}), ...);
                    }
                    (std::make_index_sequence<n>{});
                }
                EXPECT_TRUE(pris) << MC::Code(T::Genre) << " : aucune valeur de son membre " << k
                                  << " n'est relue de son message";
            };
            (membre(std::integral_constant<std::size_t, K>{}), ...);
        }
        (std::make_index_sequence<n>{});
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) { (genre(std::variant_alternative_t<I, MC::OrdreJoueur>{}), ...); }
    (std::make_index_sequence<MC::NombreOrdres>{});
}

TEST_F(Ordres, ConstruireEleveLaMaisonPayeeEtYEnvoieLePerso) {
    const std::int16_t t = TypePayant();
    ASSERT_GE(t, 0);
    // Not enough to pay: nothing is built and nothing is taken.
    Payer(t);
    std::int32_t r0 = 0;
    while (Main.Parametres.Batiment_Prix(t, r0) <= 0) ++r0;
    const double prix = Main.Parametres.Batiment_Prix(t, r0);
    P().Definir_Ressources(r0, prix - 1);
    EXPECT_EQ(MC::Commande(Main, n(), MC::ConstruireMaison{320, 256, t}).Raison, MC::Refus::Prix);
    const ClsJeuBatiment& maison = Main.Maisons[static_cast<std::size_t>(n())];
    EXPECT_FALSE(maison.Visible());
    EXPECT_EQ(P().Definir_Ressources(r0), prix - 1);

    P().Definir_Ressources(r0, prix + 3);
    EXPECT_TRUE(MC::Commande(Main, n(), MC::ConstruireMaison{320, 256, t}));
    EXPECT_TRUE(maison.Visible());
    EXPECT_EQ(maison.X, 320);
    EXPECT_EQ(maison.Y, 256);
    EXPECT_EQ(maison.TypeBatiment, t);
    EXPECT_EQ(maison.Proprietaire, n());
    EXPECT_EQ(P().Definir_Ressources(r0), 3);
    // A new house is a building site: the character goes to build it.
    EXPECT_EQ(P().Action, Actions::AllerConstruire);
    EXPECT_EQ(P().CibleMaison, n());
}

// An item that cannot leave its bearer, taken in hand and put down where
// it cannot go (open ground, the own house, the own castle), goes back
// into the bag: nothing is lost and nothing is left on the ground.
TEST_F(Ordres, UnObjetInseparablePoseRetourneAuSac) {
    std::int16_t plume = -1;
    for (std::int16_t t = 0; t < Main.Parametres.NombreTypesObjets && plume < 0; ++t)
        if (Main.Parametres.Objet_Inseparable(t)) plume = t;
    ASSERT_GE(plume, 0);
    const std::int16_t t = TypePayant();
    ASSERT_GE(t, 0);
    Payer(t);
    ASSERT_TRUE(MC::Commande(Main, n(), MC::ConstruireMaison{640, 480, t}));
    ClsJeuBatiment& maison = Main.Maisons[static_cast<std::size_t>(n())];
    maison.Definir_Vie(maison.MaxVie);
    struct Cas {
        const char* nom;
        bool dansMaison, dansChateau;
    };
    const Cas cas[] = {{"au sol", false, false}, {"dans la maison", true, false}, {"au chateau", false, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        P().DansMaison = c.dansMaison;
        P().DansChateau = P().DansChateauCible = c.dansChateau;
        for (std::int16_t i = 0; i < P().Nombre_Objets_Inventaire(); ++i)
            P().Objet_Inventaire_Charger(i, -1, Main.Parametres);
        P().Objet_Inventaire_Charger(0, plume, Main.Parametres);
        const std::int32_t portees = P().Objet_NombreType(plume);
        const double argent = P().Definir_Argent();
        const std::int32_t tresors = Main.Tresors.Count();
        const double stock = maison.Definir_Stock();
        ASSERT_TRUE(MC::Commande(Main, n(), MC::Emplacement{0, false}));
        ASSERT_EQ(P().IndiceObjetSelectionne, plume);
        EXPECT_EQ(P().Objet_NombreType(plume), portees - 1);
        EXPECT_TRUE(MC::Commande(Main, n(), MC::Deposer{}));
        EXPECT_EQ(P().IndiceObjetSelectionne, -1);
        EXPECT_EQ(P().Objet_NombreType(plume), portees);
        EXPECT_EQ(Main.Tresors.Count(), tresors);
        EXPECT_DOUBLE_EQ(P().Definir_Argent(), argent);
        EXPECT_DOUBLE_EQ(maison.Definir_Stock(), stock);
    }
}

// The message of each order as the network carries it: the codes and the
// packing of flags and slots are the protocol's, unchanged.
TEST(OrdresMessages, ChaqueOrdreGardeSaFormeDeMessage) {
    MC::Raccourci raccourci;
    for (std::size_t i : {0u, 33u, 95u}) raccourci.Emplacements.set(i);
    struct Cas {
        MC::OrdreJoueur ordre;
        MessageCom message;
    };
    const Cas cas[] = {
        {MC::AllerA{123, -7}, {4, "PMV", 123, -7, 0}},
        {MC::AllerRessource{9}, {4, "PCR", 9, 0, 0}},
        {MC::RentrerChateau{2}, {4, "PRC", 2, 0, 0}},
        {MC::ConstruireMaison{320, 256, 3}, {4, "PCM", 320, 256, 3}},
        {MC::RentrerMaison{4}, {4, "PRM", 4, 0, 0}},
        {MC::Vendre{5, MC::ColonneTout}, {4, "PVE", 5, 2, 0}},
        {MC::RessourcesPrendre{1, true}, {4, "PPR", 1, 1, 0}},
        {MC::Emplacement{12, true}, {4, "PEM", 12, 1, 0}},
        {raccourci, {4, "PRA", 1, 2, double(INT_MIN)}},
        {MC::AttaquerProche{1, true, false, true, false}, {4, "PAT", 1, 5, 0}},
        {MC::AttaquerProche{2, false, true, false, true}, {4, "PAT", 2, 10, 0}},
        {MC::Charger{-1, -1, true, true}, {4, "PCH", -1, -1, 6}},
        {MC::Formation{.Suivante = true}, {4, "PFO", 1, 0, 0}},
        {MC::GroupeIA{8, true}, {4, "PGI", 8, 1, 0}},
        {MC::GroupeDeplacer{{3, 4, 5, 9}, 10, 20}, {4, "PGD 3-5,9", 10, 20, 0}},
        {MC::GroupeArreter{}, {4, "PGS", 0, 0, 0}},
        {MC::Lacher{}, {4, "PLA", 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message.Categorie);
        const MessageCom m = MC::Encoder(4, c.ordre);
        EXPECT_EQ(m.Noperso, 4);
        EXPECT_EQ(m.Categorie, c.message.Categorie);
        EXPECT_EQ(m.X, c.message.X);
        EXPECT_EQ(m.Y, c.message.Y);
        EXPECT_EQ(m.Z, c.message.Z);
        MC::OrdreJoueur lu;
        ASSERT_TRUE(MC::Decoder(m, 100, lu));
        EXPECT_EQ(MC::Genre(lu), MC::Genre(c.ordre));
        const MessageCom relu = MC::Encoder(4, lu);
        EXPECT_EQ(relu.Categorie, m.Categorie);
        EXPECT_EQ(relu.X, m.X);
        EXPECT_EQ(relu.Y, m.Y);
        EXPECT_EQ(relu.Z, m.Z);
    }
    // Every kind reads back its own code, and a selection kind its members.
    for (int k = 0; k < MC::NombreOrdres; ++k) {
        const auto o = static_cast<MC::Ordre>(k);
        SCOPED_TRACE(MC::Code(o));
        const auto ordre = Ordre_Nombres(o, {0, 0, 0}, {7, 8});
        ASSERT_TRUE(ordre);
        EXPECT_EQ(MC::Genre(*ordre), o);
        const MessageCom m = MC::Encoder(1, *ordre);
        EXPECT_EQ(m.Categorie, MC::Selection(o) ? std::string(MC::Code(o)) + " 7-8" : std::string(MC::Code(o)));
        MC::OrdreJoueur lu;
        EXPECT_TRUE(MC::Decoder(m, 100, lu));
        EXPECT_EQ(MC::Genre(lu), o);
    }
    // What no definition holds.
    MC::OrdreJoueur lu;
    EXPECT_EQ(MC::Decoder({0, "XYZ", 0, 0, 0}, 100, lu).Raison, MC::Refus::OrdreInconnu);
    EXPECT_EQ(MC::Decoder({0, "PMV", 3e9, 0, 0}, 100, lu).Raison, MC::Refus::NombreInvalide);
    EXPECT_EQ(MC::Decoder({0, "PMV", 1, 2, 3}, 100, lu).Raison, MC::Refus::NombreInvalide);
    EXPECT_EQ(MC::Decoder({0, "PCM", 1, 2, 40000}, 100, lu).Raison, MC::Refus::NombreInvalide);
    EXPECT_EQ(MC::Decoder({0, "PAT", 0, 16, 0}, 100, lu).Raison, MC::Refus::NombreInvalide);
    EXPECT_EQ(MC::Decoder({0, "PFO", 2, 0, 0}, 100, lu).Raison, MC::Refus::NombreInvalide);
    EXPECT_EQ(MC::Decoder({0, "PGS 7,7", 0, 0, 0}, 100, lu).Raison, MC::Refus::SelectionInvalide);
}

// With a session the order only goes; its replay acts at once while the
// session stays open, and sends nothing.
TEST_F(Ordres, AvecUneSessionLOrdrePartPuisLeRejeuLApplique) {
    CanalEnregistreur canal;
    Main.Reseau = &canal;
    P().Arreter();
    const MC::Resultat r = MC::Commande(Main, n(), MC::AllerA{300, 200});
    EXPECT_TRUE(r.Accepte());
    EXPECT_TRUE(r.Envoye);
    ASSERT_EQ(canal.Envoyes.size(), 1u);
    EXPECT_NE(P().Action, Actions::Deplacer);

    EXPECT_TRUE(MC::Rejouer_Ordre(Main, n(), canal.Envoyes[0]));
    EXPECT_EQ(P().Action, Actions::Deplacer);
    EXPECT_EQ(P().DestinationX, 300);
    EXPECT_EQ(Main.Reseau, &canal);
    EXPECT_EQ(canal.Envoyes.size(), 1u);

    // An order refused at its replay is told with the character of the
    // player who gave it; one for another player's character is refused.
    const std::int32_t autre = n() + 1;
    EXPECT_EQ(MC::Rejouer_Ordre(Main, n(), MC::Encoder(n(), MC::RentrerMaison{-5})).Raison, MC::Refus::CibleInconnue);
    EXPECT_EQ(MC::Rejouer_Ordre(Main, autre, MC::Encoder(n(), MC::Arreter{})).Raison, MC::Refus::AutreJoueur);
    EXPECT_EQ(refus, (std::vector<Refuse>{{n(), MC::Refus::CibleInconnue}, {autre, MC::Refus::AutreJoueur}}));
    Main.Reseau = nullptr;
}
