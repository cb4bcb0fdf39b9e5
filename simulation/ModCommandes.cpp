// The order layer: how an order travels and where it acts. Without a
// session each order is given to the character at once; with one it is
// broadcast, and every machine gives it when the turn is replayed. The
// message shape of every order is written and read here, from the fields
// its definition lists.
#include "simulation/ModCommandes.h"

#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ai/ModDialogue.h"
#include "platform/ElementBorne.h"
#include "simulation/Partie.h"

namespace {

using namespace ModCommandes;

CanalOrdres* Session(Partie& Main) { return Main.Reseau && Main.Reseau->Canal_Actif() ? Main.Reseau : nullptr; }

// A received number as a 32-bit integer, halves to even; a number that is
// no integer of that range names nothing.
bool Entier32(double v, std::int32_t& r) {
    if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0) return false;
    r = static_cast<std::int32_t>(std::nearbyint(v));
    return true;
}

// One field of a definition from its number: a whole number of the
// field's range, and 0 or 1 for a flag.
template <class Champ>
bool Lire_Champ(std::int32_t n, Champ& c) {
    if constexpr (std::is_same_v<Champ, bool>) {
        if (n != 0 && n != 1) return false;
        c = n == 1;
    } else {
        if (n < std::numeric_limits<Champ>::min() || n > std::numeric_limits<Champ>::max()) return false;
        c = static_cast<Champ>(n);
    }
    return true;
}

template <class T>
constexpr bool Ecriture_Propre = requires(const T& o) {
    o.Ecrire();
};

// The three numbers of an order: its own packing, or its fields in order.
template <class T>
Nombres Ecrire_Nombres(const T& o) {
    if constexpr (Ecriture_Propre<T>) {
        return o.Ecrire();
    } else {
        Nombres n{0, 0, 0};
        std::size_t i = 0;
        std::apply([&](auto... champ) { ((n[i++] = static_cast<std::int32_t>(o.*champ)), ...); }, T::Champs());
        return n;
    }
}

// The fields of an order from its three numbers; a number past its fields
// must be 0.
template <class T>
Refus Lire_Nombres(const Nombres& n, T& o) {
    if constexpr (Ecriture_Propre<T>) {
        return T::Lire(n, o);
    } else {
        std::size_t i = 0;
        bool bon = true;
        std::apply([&](auto... champ) { ((bon = bon && Lire_Champ(n[i++], o.*champ)), ...); }, T::Champs());
        for (; i < n.size(); ++i)
            if (n[i] != 0) bon = false;
        return bon ? Refus::Aucun : Refus::NombreInvalide;
    }
}

// Reads the order of kind T from a message whose code is T's.
template <class T>
Refus Decoder_Genre(const MessageCom& m, std::size_t NombrePersos, OrdreJoueur& resultat) {
    Nombres n{};
    if (!Entier32(m.X, n[0]) || !Entier32(m.Y, n[1]) || !Entier32(m.Z, n[2])) return Refus::NombreInvalide;
    T o{};
    if constexpr (Est_Selection<T>) {
        Ordre genre{};
        if (!Lire_Groupe(m.Categorie, NombrePersos, genre, o.Membres)) return Refus::SelectionInvalide;
    }
    const Refus r = Lire_Nombres(n, o);
    if (r == Refus::Aucun) resultat = std::move(o);
    return r;
}

using Decodeur = Refus (*)(const MessageCom&, std::size_t, OrdreJoueur&);

template <std::size_t... I>
constexpr std::array<Decodeur, sizeof...(I)> Decodeurs(std::index_sequence<I...>) {
    return {&Decoder_Genre<std::variant_alternative_t<I, OrdreJoueur>>...};
}

// Indexed by kind, as the table.
constexpr auto DecodeursOrdres = Decodeurs(std::make_index_sequence<std::variant_size_v<OrdreJoueur>>{});

// The orders that carry o: itself, or for a selection one per part, its
// members once each.
std::vector<OrdreJoueur> Parts(const OrdreJoueur& o) {
    return std::visit(
        [&](const auto& ordre) -> std::vector<OrdreJoueur> {
            using T = std::decay_t<decltype(ordre)>;
            if constexpr (Est_Selection<T>) {
                Groupe membres;
                std::set<std::int32_t> vus;
                for (std::int32_t m : ordre.Membres)
                    if (vus.insert(m).second) membres.push_back(m);
                std::vector<OrdreJoueur> parts;
                for (Groupe& part : Decouper_Groupe(T::Genre, membres)) {
                    T p = ordre;
                    p.Membres = std::move(part);
                    parts.emplace_back(std::move(p));
                }
                return parts;
            } else {
                return {o};
            }
        },
        o);
}

// Tells the machine who gave a refused order and why.
Resultat Rendre(Partie& Main, std::int32_t NoPerso, Resultat r) {
    if (!r.Accepte() && Main.Ordre_Refuse) Main.Ordre_Refuse(NoPerso, r.Raison);
    return r;
}

// Sends each part through the session, or applies it at once; the first
// refusal is the result.
template <class Envoi>
Resultat Transmettre(Partie& Main, std::int32_t NoPerso, const OrdreJoueur& o, Envoi&& envoyer) {
    Resultat r;
    for (const OrdreJoueur& part : Parts(o)) {
        if (CanalOrdres* s = Session(Main)) {
            envoyer(*s, Encoder(NoPerso, part));
            r.Envoye = true;
            continue;
        }
        const Resultat un = Rendre(Main, NoPerso, Appliquer(Main, NoPerso, part));
        if (r.Accepte()) r = un;
    }
    return r;
}

}  // namespace

namespace ModCommandes {

const char* Texte_Refus(Refus r) {
    switch (r) {
    case Refus::Aucun: return "";
    case Refus::PersoInconnu: return "Ordre refusé : ce personnage n'existe pas.";
    case Refus::AutreJoueur: return "Ordre refusé : ce personnage n'est pas le vôtre.";
    case Refus::OrdreInconnu: return "Ordre refusé : ordre inconnu.";
    case Refus::NombreInvalide: return "Ordre refusé : valeur invalide.";
    case Refus::CibleInconnue: return "Ordre refusé : la cible n'existe pas.";
    case Refus::SelectionInvalide: return "Ordre refusé : sélection invalide.";
    case Refus::Impossible: return "Ordre refusé : impossible pour le moment.";
    case Refus::Prix: return "Ordre refusé : pas de quoi payer.";
    case Refus::AucunGisement: return "Ordre refusé : aucun gisement de ce genre à exploiter sur la carte.";
    case Refus::AucunEnnemi: return "Ordre refusé : aucun ennemi hors des bâtiments.";
    case Refus::AucuneMaison: return "Ordre refusé : aucune maison ennemie debout.";
    case Refus::AucunChateau: return "Ordre refusé : aucun château ennemi debout.";
    case Refus::AucunTresor: return "Ordre refusé : aucun trésor sur la carte.";
    case Refus::Mort: return "Ordre refusé : votre personnage est mort.";
    case Refus::SansMaison: return "Ordre refusé : vous n'avez pas de maison.";
    }
    return "Ordre refusé.";
}

bool Vivant_Sinon_Refuser(Partie& Main, std::int32_t NoPerso) {
    const ClsJeuPerso* p = Element(Main.Persos, NoPerso);
    if (p && p->Vivant()) return true;
    Rendre(Main, NoPerso, {p ? Refus::Mort : Refus::PersoInconnu});
    return false;
}

const char* Code(Ordre o) {
    const auto k = static_cast<std::size_t>(o);
    return k < TableOrdres.size() ? TableOrdres[k].Code : "";
}

bool Selection(Ordre o) {
    const auto k = static_cast<std::size_t>(o);
    return k < TableOrdres.size() && TableOrdres[k].Selection;
}

MessageCom Encoder(std::int32_t NoPerso, const OrdreJoueur& o) {
    return std::visit(
        [&](const auto& ordre) {
            using T = std::decay_t<decltype(ordre)>;
            const Nombres n = Ecrire_Nombres(ordre);
            std::string texte = T::Code;
            if constexpr (Est_Selection<T>) texte = Texte_Groupe(T::Genre, ordre.Membres);
            return MessageCom{NoPerso, std::move(texte), double(n[0]), double(n[1]), double(n[2])};
        },
        o);
}

Resultat Decoder(const MessageCom& m, std::size_t NombrePersos, OrdreJoueur& o) {
    Ordre genre{};
    if (!Genre_Code(m.Categorie, genre)) return {Refus::OrdreInconnu};
    return {DecodeursOrdres[static_cast<std::size_t>(genre)](m, NombrePersos, o)};
}

Resultat Commande(Partie& Main, std::int32_t NoPerso, const OrdreJoueur& o) {
    return Transmettre(Main, NoPerso, o, [](CanalOrdres& s, const MessageCom& m) {
        s.Message_Envoyer(m.Noperso, m.Categorie, m.X, m.Y, m.Z);
    });
}

Resultat Commande_Unique(Partie& Main, std::int32_t NoPerso, const OrdreJoueur& o) {
    return Transmettre(Main, NoPerso, o, [](CanalOrdres& s, const MessageCom& m) {
        s.Message_Envoyer_Unique(m.Noperso, m.Categorie, m.X, m.Y, m.Z);
    });
}

void Commande_Groupe_Attaquer(Partie& Main, std::int32_t NoPerso, const Groupe& Membres, std::int32_t Type) {
    const std::int32_t cible = Type == ModDialogue::CiblePerso    ? Main.IA.Chercher_Perso_Proche(NoPerso)
                               : Type == ModDialogue::CibleMaison ? Main.IA.Chercher_Maison_Proche(NoPerso)
                                                                  : Main.IA.Chercher_Chateau_Proche(NoPerso);
    if (cible >= 0) Commande(Main, NoPerso, GroupeAttaquer{Membres, Type, cible});
}

Resultat Rejouer_Ordre(Partie& Main, std::int32_t Joueur, const MessageCom& m) {
    // Character i is player i's: an order for any other is dropped.
    if (m.Noperso != Joueur) return Rendre(Main, Joueur, {Refus::AutreJoueur});
    OrdreJoueur o;
    const Resultat lu = Decoder(m, Main.Persos.size(), o);
    if (!lu.Accepte()) return Rendre(Main, Joueur, lu);
    return Rendre(Main, Joueur, Appliquer(Main, m.Noperso, o));
}

std::int32_t Tour_Envoi(const Partie& Main) {
    return Main.Reseau && Main.Reseau->Canal_Actif() ? Main.Reseau->TourEnvoi() : -1;
}

bool Genre_Code(const std::string& Texte, Ordre& o) {
    // A selection follows its code after a space.
    const bool suivi = Texte.size() > 3 && Texte[3] == ' ';
    const std::string_view code = suivi ? std::string_view(Texte).substr(0, 3) : std::string_view(Texte);
    for (std::size_t k = 0; k < TableOrdres.size(); ++k)
        if (code == TableOrdres[k].Code && (!suivi || TableOrdres[k].Selection)) {
            o = static_cast<Ordre>(k);
            return true;
        }
    return false;
}

}  // namespace ModCommandes
