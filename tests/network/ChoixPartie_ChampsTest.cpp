// The setup choices' field list: every field is described (sent or why
// not, kept in Ini_Partie or why not), and every choice builds the same
// world after the trip to another machine and after the settings file;
// each choice changes the world, or the list says why it does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <type_traits>

#include "network/ChoixReseau.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "saves/ModScenario.h"
#include "saves/PartieFichiers.h"
#include "simulation/ChoixIni.h"
#include "simulation/ChoixPartie_Champs.h"
#include "simulation/HachageEtat.h"
#include "tests/Outils.h"

namespace {

using champs_choix::Champ;
using champs_choix::FormeIni;

// Visits every field, the fiefs' and armies' own included, each with its
// name ("Fief.Peuple") and the description of the field it is (a fief's
// sending and keeping are its list's).
template <class F>
struct Feuilles {
    F f;
    const Champ* parent = nullptr;
    template <class T>
    void operator()(const Champ& d, T& v) {
        if constexpr (std::is_same_v<T, std::vector<ChoixPartie::Fief>>) {
            if (!v.empty()) Sous(d, v[0], [&](auto& a, auto& x) { champs_choix::ChampsFief(a, x); });
            else f(d, d, v);
        } else if constexpr (std::is_same_v<T, ChoixPartie::Armee>) {
            Sous(d, v, [&](auto& a, auto& x) { champs_choix::ChampsArmee(a, x); });
        } else {
            f(parent ? *parent : d, d, v);
        }
    }
    template <class R, class L>
    void Sous(const Champ& d, R& r, L liste) {
        parent = &d;
        liste(*this, r);
        parent = nullptr;
    }
};
template <class F>
Feuilles(F) -> Feuilles<F>;

// Copies from one record into another the fields (whole, by their place in
// the list) that a test does not expect a trip to carry.
void Copier(const ChoixPartie& de, ChoixPartie& vers, std::function<bool(const Champ&)> garder) {
    std::vector<void*> adresses;
    auto noter = [&](const Champ&, auto& v) { adresses.push_back(&v); };
    champs_choix::Champs(noter, vers);
    std::size_t i = 0;
    auto copier = [&](const Champ& d, const auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        T& cible = *static_cast<T*>(adresses[i]);
        if (garder(d)) {
        } else if constexpr (std::is_array_v<T>) {
            std::copy(std::begin(v), std::end(v), std::begin(cible));
        } else {
            cible = v;
        }
        ++i;
    };
    champs_choix::Champs(copier, de);
}

// Another value for each kind of field: one a window could give.
struct Changer {
    const std::vector<std::string>& objets;
    void operator()(const Champ& d, std::int32_t& v) const {
        v = d.Forme == FormeIni::Difficulte ? (v ? 0 : 100) : v + 1;
    }
    void operator()(const Champ&, std::int16_t& v) const { ++v; }
    void operator()(const Champ&, bool& v) const { v = !v; }
    void operator()(const Champ& d, std::string& v) const {
        static const std::map<std::string, std::string> suivant = {
            {ChoixPartie::NouveauMonde, ChoixPartie::NouvelleBataille},
            {ChoixPartie::NouvelleBataille, ChoixPartie::NouveauMonde},
            {ChoixPartie::ChargerScenario, ChoixPartie::NouveauMonde},
            {"Deux Rivieres.snr", "Ile aux Brumes.snr"},
            {"Aldric", "Elowen"},
        };
        v = suivant.count(v) ? suivant.at(v) : std::string(d.Nom) + "?";
    }
    void operator()(const Champ&, std::optional<std::uint64_t>& v) const { v = v.value_or(0) + 1; }
    void operator()(const Champ& d, std::vector<std::string>& v) const {
        if (d.Liste == champs_choix::ListeIni::Objets) v = {objets[0], objets[1]};
        else if (!v.empty()) v.pop_back();
        else v.push_back("Pacifiste.ia");
    }
    void operator()(const Champ&, std::string (&v)[2]) const { v[1] = "Elowen"; }
    void operator()(const Champ&, std::vector<ChoixPartie::Fief>& v) const { v.push_back({0, 0, 1}); }
    void operator()(const Champ&, std::vector<ChoixPartie::FichierHeros>& v) const { v.push_back({"Aldric", ""}); }
};

// The default data in a scratch folder: a network game writes the host's
// heroes into the game folder.
std::filesystem::path Copie(const DossierTemporaire& d) {
    d.CopierDonnees();
    return d.Chemin();
}

struct ChampsChoix : ::testing::Test {
    DossierTemporaire copie;
    DossierJeu donnees{Copie(copie)};
    DossierTemporaire tmp;
    DossierJeu ecrit{tmp.Chemin()};
    ChoixIni::Listes listes;

    void SetUp() override {
        PartieFichiers p(donnees);
        p.Charger_Parametres();
        for (std::int32_t o = 0; o < p.Parametres.NombreTypesObjets; ++o)
            if (!p.Parametres.Objet_Unique(o)) listes.Objets.push_back(p.Parametres.Objet_Nom(o));
        listes.Heros = {"Aldric", "Brunhilde", "Elowen"};
        listes.Duo[0] = listes.Duo[1] = listes.Heros;
        listes.BonusXP = {0, 100, 300};
    }

    std::uint64_t Monde(const ChoixPartie& c) {
        PartieFichiers p(donnees);
        p.Charger_Parametres();
        p.SavPerso.Charger_Parametres_SavPerso();
        ModScenario::Brancher(p);
        p.Creer_Partie(c);
        // Built, whatever it says (a hero of a full team, a script missing).
        EXPECT_FALSE(p.FinPartie) << (p.MessagesPartie.empty() ? "" : p.MessagesPartie.front());
        return Hacher_Etat(p);
    }

    // The choices as another machine reads them, with this machine's own
    // fields left as they were.
    ChoixPartie Par_Le_Reseau(const ChoixPartie& c) {
        std::string erreur;
        auto lu = ChoixReseau::Lire(ChoixReseau::Ecrire(c), &erreur);
        EXPECT_TRUE(lu) << erreur;
        if (!lu) return c;
        Copier(c, *lu, [](const Champ& d) { return d.Envoye; });
        return *lu;
    }

    // The choices written into Ini_Partie and read back, with the fields
    // the file does not keep left as they were.
    ChoixPartie Par_Ini_Partie(const ChoixPartie& c) {
        std::filesystem::remove(tmp.Chemin() / "Ini_Partie.ini");
        ClsFicINI ini(ecrit);
        ini.NomFichier = "Ini_Partie";
        ChoixIni::Listes l = listes;
        EXPECT_TRUE(ChoixIni::Ecrire(ini, c, l));
        ChoixPartie lu;
        lu.Fiefs.resize(c.Fiefs.size());
        ChoixIni::Lire(ini, l, lu);
        lu.Fiefs.resize(static_cast<std::size_t>(l.NombreFiefs.value_or(0)));
        Copier(c, lu, [](const Champ& d) { return d.Forme != FormeIni::Aucune; });
        return lu;
    }

    ChoixPartie Base(const char* mode) const {
        ChoixPartie c;
        c.Mode = mode;
        c.LargeurCarte = c.HauteurCarte = 32;
        c.NombreRessources = 20;
        c.Fiefs = {{0, 0, 2}, {0, 1, 2}, {1, 0, 2}};
        c.Armees[0] = {3, 0, true, {listes.Objets[0]}};
        c.Armees[1] = {3, 1, true, {listes.Objets[1]}};
        c.FichierMonde = "Deux Rivieres.snr";
        c.Heros = {"Aldric", "Elowen"};
        c.NomJoueur = "Aldric";
        c.NomsJoueurs[0] = "Aldric";
        c.FichiersIA = {"Ouvrier.ia", "Soldat.ia"};
        c.Graine = 7;
        return c;
    }
};

TEST_F(ChampsChoix, EveryMemberIsListedAndDescribed) {
    ChoixPartie c;
    std::set<const void*> vus;
    std::set<std::string> noms;
    auto voir = [&](const Champ& d, const auto& v) {
        vus.insert(&v);
        EXPECT_TRUE(noms.insert(d.Nom).second) << d.Nom << " listed twice";
        // Each field that does not travel or is not kept says why.
        EXPECT_TRUE(d.Envoye || d.PasEnvoye) << d.Nom;
        EXPECT_TRUE(d.Forme != FormeIni::Aucune || d.PasIni) << d.Nom;
        EXPECT_TRUE(d.Forme == FormeIni::Aucune || d.Section) << d.Nom;
    };
    champs_choix::Champs(voir, c);
    // Every member of the record is visited (the two armies are two
    // entries of one member).
    auto& [m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21] = c;
    // The member's place is counted before the check: a count inside the
    // message would only move on the members that fail.
    int n = 0;
    auto un = [&](const void* m) {
        const int place = n++;
        EXPECT_TRUE(vus.count(m)) << "member " << place << " is not listed";
    };
    auto membre = [&](const auto&... m) { (un(&m), ...); };
    membre(m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15, m16, m17, m18, m19, m20, m21);
}

TEST_F(ChampsChoix, EachChoiceBuildsTheSameWorldAfterEachTripAndChangesIt) {
    // Each field is changed in each kind of game; it must change the world
    // in one of them at least, or say why it does not.
    const char* modes[] = {ChoixPartie::NouveauMonde, ChoixPartie::NouvelleBataille, ChoixPartie::ChargerScenario};
    std::map<std::string, bool> change;
    std::map<std::string, const char*> sansEffet;
    for (const char* mode : modes) {
        const ChoixPartie base = Base(mode);
        const std::uint64_t monde = Monde(base);
        ASSERT_EQ(Monde(Par_Le_Reseau(base)), monde) << mode;
        ASSERT_EQ(Monde(Par_Ini_Partie(base)), monde) << mode;
        for (int k = 0;; ++k) {
            ChoixPartie autre = base;
            int n = 0;
            std::string nom;
            Feuilles changer{[&](const Champ& parent, const Champ& d, auto& v) {
                if (n++ != k) return;
                nom = &parent == &d ? d.Nom : std::string(parent.Nom) + "." + d.Nom;
                sansEffet[nom] = d.SansEffet;
                Changer{listes.Objets}(d, v);
            }};
            champs_choix::Champs(changer, autre);
            if (nom.empty()) break;
            SCOPED_TRACE(std::string(mode) + ", " + nom);
            const std::uint64_t h = Monde(autre);
            EXPECT_EQ(Monde(Par_Le_Reseau(autre)), h);
            EXPECT_EQ(Monde(Par_Ini_Partie(autre)), h);
            change[nom] = change[nom] || h != monde;
        }
    }
    for (const auto& [nom, oui] : change) {
        if (sansEffet[nom]) EXPECT_FALSE(oui) << nom << " changes the world, yet the list says: " << sansEffet[nom];
        else EXPECT_TRUE(oui) << nom << " leaves every world as it was: the list should say why";
    }
}

// What a machine keeps to itself cannot change the world of a network game:
// every machine must build the host's. A choice that does, and yet is not
// sent, fails here (it must travel).
TEST_F(ChampsChoix, InANetworkGameWhatIsNotSentLeavesTheWorldAlike) {
    for (const char* mode : {ChoixPartie::NouveauMonde, ChoixPartie::NouvelleBataille, ChoixPartie::ChargerScenario}) {
        ChoixPartie base = Base(mode);
        base.Reseau = true;
        base.NombreJoueursReseau = 1;
        // The host's heroes as they travel: a client loads these.
        for (const std::string& h : base.Heros)
            base.FichiersHeros.push_back(
                {h, *LireFichier(DonneesSource() / "Sauvegardes" / "Personnages" / (h + ".per"))});
        const std::uint64_t monde = Monde(base);
        for (int k = 0;; ++k) {
            ChoixPartie autre = base;
            int n = 0;
            std::string nom;
            Feuilles changer{[&](const Champ& parent, const Champ& d, auto& v) {
                if (n++ != k) return;
                nom = d.Nom;
                // The session's flag itself is what makes the game a
                // network one.
                if (parent.Envoye || nom == "Reseau") return;
                Changer{listes.Objets}(d, v);
            }};
            champs_choix::Champs(changer, autre);
            if (nom.empty()) break;
            EXPECT_EQ(Monde(autre), monde) << mode << ", " << nom << " stays on this machine yet changes its world";
        }
    }
}

// The host's message is the one earlier versions sent, byte for byte.
TEST(ChoixReseau, TheMessageKeepsItsBytes) {
    ChoixPartie c;
    c.Mode = ChoixPartie::NouvelleBataille;
    c.LargeurCarte = 80, c.HauteurCarte = 50, c.NombreRessources = 30, c.TypeMonde = 2, c.Epoque = 1;
    c.Fiefs = {{0, 1, 5}, {-4, 99, 7}};
    c.Armees[0] = {12, 2, true, {"Épée", "Potion"}};
    c.Armees[1] = {7, 0, false, {"X"}};
    c.Heros = {"Aël", "a\nb"};
    c.FichiersIA = {"Paysan.txt"};
    c.BonusXP = 300, c.Graine = 1234567890123ull, c.NombreJoueursReseau = 3;
    c.NomJoueur = "ici", c.NumeroJoueurReseau = 2;
    c.FichiersHeros = {{"Aël", std::string("[P]\r\n%41,=\t") + '\0' + "\xff"}};
    EXPECT_EQ(ChoixReseau::Ecrire(c),
              "Mode=NouvelleBataille\nLargeurCarte=80\nHauteurCarte=50\nNombreRessources=30\nTypeMonde=2\n"
              "Epoque=1\nFichierMonde=\nBonusXP=300\nNombreJoueursReseau=3\nGraine=1234567890123\n"
              "Fief=0,1,5\nFief=-4,99,7\nArmee0=12,2,1\nObjet0=Épée\nObjet0=Potion\nArmee1=7,0,0\nObjet1=X\n"
              "Heros=Aël\nHeros=\nIA=Paysan.txt\nFichierHeros=A%C3%ABl,[P]%0D%0A%2541%2C=%09%00%FF\n");
}

}  // namespace
