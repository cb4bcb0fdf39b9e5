// The dealings between a character and a building, a fief or a treasure.
#include "characters/Echanges.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "characters/ClsJeuPerso.h"
#include "characters/MondePerso.h"
#include "platform/Nombres.h"
#include "rules/ClsJeuParam.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuEffet.h"
#include "world/ClsJeuFief.h"
#include "world/ClsJeuTresors.h"
#include "world/ModTresors.h"

namespace {

// The special competence that sets a builder's house size: building.
constexpr std::int32_t CompetenceConstruction = 0;
// The special competence that bargaining trains.
constexpr std::int16_t CompetenceMarchandage = 3;
// Size of a treasure's picture on the map.
constexpr double TailleTresor = 26.0;

// The starting level divides some rates; the rules keep it at 1 or more,
// but a level of 0 must not divide by zero.
double NiveauDepart(const ClsJeuParam& Parametres) {
    return Parametres.PersosNiveauSpecialesDepart > 0 ? Parametres.PersosNiveauSpecialesDepart : 1.0;
}

bool IndiceRessource(std::int32_t r, const ClsJeuParam& Parametres) {
    return r >= 0 && r < Parametres.NombreRessources;
}

// The room really left in a load, a fraction included. What is bought or
// taken is whole units cut to it: paid for exactly what fits, no unit is
// cut off by the carrying capacity. Cut to whole units of room, a load
// carrying a fraction (a house's refund is one, a meal another) within one
// unit of the capacity took nothing at all: a builder whose house costs
// the capacity, or a script asking a full load, stood in its castle or
// its shop buying nothing, for ever.
double Place(const ClsJeuPerso& Perso, std::int32_t r) {
    return Perso.Definir_MaxRessources(r) - Perso.Definir_Ressources(r);
}

// Demolition hand-out; Surplus: refunded resources the owner could not
// carry, which join the treasure.
void Rendre_Contenu(ClsJeuBatiment& B, ClsJeuPerso& O, const ClsJeuParam& Parametres,
                    const std::vector<double>& Surplus) {
    // Without a world there is no treasure to fill nor speech source: a bare
    // building keeps its contents.
    if (O.Monde == nullptr) return;
    MondePerso& monde = *O.Monde;
    const bool touche = B.Y <= O.PositionY + O.Hauteur && B.X <= O.PositionX + O.Largeur &&
                        B.Y + B.Hauteur >= O.PositionY && B.X + B.Largeur >= O.PositionX;
    Echanges::TresorAuSol tresor = Echanges::Tresor_Maison(monde, Parametres, B);

    for (std::size_t r = 0; r < Surplus.size(); ++r)
        if (Surplus[r] > 0.0) {
            ClsJeuTresors& t = tresor();
            const auto i = static_cast<std::int32_t>(r);
            t.Definir_Ressources(i, t.Definir_Ressources(i) + Surplus[r]);
        }

    if (B.Argent > 0.0) {
        if (touche) {
            O.Definir_Argent(O.Definir_Argent() + B.Argent);
        } else {
            ClsJeuTresors& t = tresor();
            t.Definir_Argent(t.Definir_Argent() + B.Argent);
        }
    }
    B.Argent = 0.0;

    // Resource 0 is a product like any other; -1 means none.
    const std::int32_t produit = Parametres.Batiment_RessourceFabrique(B.TypeBatiment);
    if (IndiceRessource(produit, Parametres) && B.Definir_Stock() > 0.0 && B.Magasin) {
        double reste = B.Definir_Stock();
        if (touche) reste = Echanges::Porter_Ressource(O, produit, reste);
        if (reste > 0.0) {
            ClsJeuTresors& t = tresor();
            t.Definir_Ressources(produit, t.Definir_Ressources(produit) + reste);
        }
        B.Ecrire_Stock(0.0);
    }

    if (B.Fabrique && B.Definir_Stock() > 0.0)
        Echanges::Pour_Chaque_Objet_Fabrique(B, Parametres, [&](std::int32_t j, std::int16_t type) {
            if (touche && !O.Inventaire_Plein()) {
                O.Objet_Ramasser_Maison(static_cast<std::int16_t>(j), B, Parametres, monde.Commentaires_Monde());
            } else {
                // What the owner cannot hold lies on the ground.
                tresor().Ajouter_Objet(type, Parametres);
                B.Stock_Objets(j, std::max(0.0, B.Stock_Objets(j) - 1.0));
            }
        });
    // Crumbs of a refund (the owner carries whole units) and nothing else:
    // no treasure for them.
    tresor.Retirer_Si_Vide();
}

}  // namespace

namespace Echanges {

ClsJeuTresors& TresorAuSol::operator()() {
    ModTresors& tresors = monde_.Tresors_Monde();
    if (numero_ == 0) {
        const std::int32_t avant = tresors.Count();
        numero_ = tresors.Deposer_Tresor(x_, y_, monde_.Terrain(), parametres_);
        nouveau_ = numero_ > avant;
    }
    return tresors(numero_);
}

void TresorAuSol::Retirer_Si_Vide() {
    ModTresors& tresors = monde_.Tresors_Monde();
    if (nouveau_ && tresors.Existe(numero_) && tresors(numero_).Vide()) Supprimer_Tresor(tresors, numero_, monde_);
}

TresorAuSol Tresor_Maison(MondePerso& Monde, const ClsJeuParam& Parametres, const ClsJeuBatiment& B) {
    return TresorAuSol(Monde, Parametres, Sature32(Arrondi(B.Largeur / 2.0 + B.X - TailleTresor / 2.0)),
                       Sature32(Arrondi(B.Largeur / 2.0 + B.Y - TailleTresor / 2.0)));
}

TresorAuSol Tresor_Perso(MondePerso& Monde, const ClsJeuParam& Parametres, const ClsJeuPerso& Perso) {
    return TresorAuSol(Monde, Parametres, Sature32(Arrondi(Perso.Largeur / 2.0 + Perso.PositionX - TailleTresor / 2.0)),
                       Sature32(Arrondi(Perso.Hauteur / 2.0 + Perso.PositionY - TailleTresor / 2.0)));
}

double Porter_Ressource(ClsJeuPerso& Perso, std::int32_t r, double Quantite) {
    const double avant = Perso.Definir_Ressources(r);
    Perso.Definir_Ressources(r, avant + Quantite);
    return std::max(0.0, avant + Quantite - Perso.Definir_Ressources(r));
}

void Pour_Chaque_Objet_Fabrique(const ClsJeuBatiment& B, const ClsJeuParam& Parametres,
                                const std::function<void(std::int32_t j, std::int16_t Type)>& Unite) {
    const std::int32_t objets =
        std::min(Parametres.Batiment_NombreObjetsFabriques(B.TypeBatiment), B.Definir_Nombre_Stock_Objet() + 1);
    for (std::int32_t j = 0; j < objets; ++j) {
        if (!(B.Stock_Objets(j) > 0.0)) continue;
        const std::int32_t unites = Sature32(Arrondi(B.Stock_Objets(j) - 1.0)) + 1;
        const std::int16_t type = Sature16(Parametres.Batiment_ObjetFabrique(B.TypeBatiment, j));
        for (std::int32_t u = 0; u < unites; ++u) Unite(j, type);
    }
}

void Creer(ClsJeuBatiment& B, std::int32_t X, std::int32_t Y, std::int16_t Type, ClsJeuPerso& Constructeur,
           const ClsJeuParam& Parametres) {
    // The order layer and the AI's script check that the builder can pay
    // before they build. A scenario's house is the file's gift: its owner
    // pays what it carries, the setter keeping each resource at 0 or more.
    std::vector<double> prix(static_cast<std::size_t>(std::max<std::int16_t>(0, Parametres.NombreRessources)), 0.0);
    for (std::int32_t r = 0; r < Parametres.NombreRessources; ++r)
        prix[static_cast<std::size_t>(r)] = Parametres.Batiment_Prix(Type, r);
    if (B.Acheve) {
        // What the builder carries pays for the new house before the old
        // one is taken down: it often carries a full load, the new price,
        // and the old house's refund would find no room and fall to the
        // ground where the old house stood, at every rebuilding. Paid
        // first, the refund lands in the room the payment made. Whatever
        // the carried goods did not cover is paid after, from the refund,
        // so that the builder ends with what it had, plus the refund, less
        // the price, as when the refund comes first.
        for (std::int32_t r = 0; r < Parametres.NombreRessources; ++r) {
            const double tenu = Constructeur.Definir_Ressources(r);
            double& reste = prix[static_cast<std::size_t>(r)];
            const double paye = std::clamp(tenu, 0.0, std::max(0.0, reste));
            Constructeur.Definir_Ressources(r, tenu - paye);
            reste -= paye;
        }
        Demolir(B, Constructeur, Parametres);
    }
    B.X = X;
    B.Y = Y;
    B.Largeur = Parametres.Batiment_Largeur(Type);
    B.Hauteur = Parametres.Batiment_Hauteur(Type);
    B.EntreePositionX = Sature16(Parametres.Batiment_EntreePositionX(Type));
    B.EntreePositionY = Sature16(Parametres.Batiment_EntreePositionY(Type));
    B.Acheve = false;
    B.MaxVie = Parametres.Batiment_MaxVie(Type);
    // A new building starts at 9 % of its life.
    B.Vie = Parametres.Batiment_MaxVie(Type) * 0.09;
    B.Argent = 0.0;
    B.Ecrire_Stock(0.0);
    B.MaxStock =
        Entier(Parametres.Batiment_MaxStockVente(Type) *
               Constructeur.Definir_Niveau_CompetenceSpeciales(CompetenceConstruction) / NiveauDepart(Parametres));
    B.TypeBatiment = Type;
    B.Magasin = Parametres.Batiment_Magasin(Type);
    B.Fabrique = Parametres.Batiment_Fabrique(Type);
    B.Service = Parametres.Batiment_Service(Type);
    const std::int32_t objets = B.Fabrique ? Parametres.Batiment_NombreObjetsFabriques(Type) : 0;
    B.Definir_Nombre_Stock_Objet(std::max(0, objets - 1));
    for (std::int32_t r = 0; r < Parametres.NombreRessources; ++r)
        Constructeur.Definir_Ressources(r, Constructeur.Definir_Ressources(r) - prix[static_cast<std::size_t>(r)]);
    Constructeur.Visible(true);
}

void Demolir(ClsJeuBatiment& B, ClsJeuPerso& Proprietaire, const ClsJeuParam& Parametres) {
    // Half the price back, in proportion to the life left. What the owner
    // cannot carry goes to the ground with the house's contents.
    std::vector<double> surplus(static_cast<std::size_t>(std::max<std::int16_t>(0, Parametres.NombreRessources)), 0.0);
    const double fraction = B.MaxVie > 0 ? std::max(0.0, B.Vie) / B.MaxVie : 0.0;
    for (std::int32_t r = 0; r < Parametres.NombreRessources; ++r) {
        const double prix = Parametres.Batiment_Prix(B.TypeBatiment, r);
        if (prix <= 0.0) continue;
        surplus[static_cast<std::size_t>(r)] = Porter_Ressource(Proprietaire, r, prix * 0.5 * fraction);
    }
    Rendre_Contenu(B, Proprietaire, Parametres, surplus);
    B.Definir_Vie(0.0);
    if (Proprietaire.DansMaison) {
        Proprietaire.DansMaison = false;
        Proprietaire.Action = Actions::Attente;
    }
    Proprietaire.Calculer_Apparence(B, Parametres);
}

void Transfert_Argent_Prendre(ClsJeuBatiment& B, double Montant, ClsJeuPerso& Perso, bool Tout) {
    if (Tout || Montant > B.Argent) Montant = B.Argent;
    if (!(Montant > 0.0)) return;  // no money flows the other way
    Perso.Definir_Argent(Perso.Definir_Argent() + Montant);
    B.Argent -= Montant;
}

void Transfert_Argent_Deposer(ClsJeuBatiment& B, double Montant, ClsJeuPerso& Perso, bool Tout) {
    if (Tout || Montant > Perso.Definir_Argent()) Montant = Perso.Definir_Argent();
    if (!(Montant > 0.0)) return;
    Perso.Definir_Argent(Perso.Definir_Argent() - Montant);
    B.Argent += Montant;
}

void Transfert_Stock_Prendre(ClsJeuBatiment& B, double Montant, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                             bool Tout) {
    const std::int32_t r = Parametres.Batiment_RessourceFabrique(B.TypeBatiment);
    if (!IndiceRessource(r, Parametres)) return;
    if (Tout || Montant > B.Definir_Stock()) Montant = B.Definir_Stock();
    // Whole units, then cut to the room really left, as a purchase is.
    Montant = std::min(Entier(Montant), Place(Perso, r));
    if (Montant <= 0.0) return;
    Perso.Definir_Ressources(r, Perso.Definir_Ressources(r) + Montant);
    B.Ecrire_Stock(B.Definir_Stock() - Montant);
}

void Transfert_Stock_Deposer(ClsJeuBatiment& B, double Montant, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
                             bool Tout) {
    const std::int32_t r = Parametres.Batiment_RessourceFabrique(B.TypeBatiment);
    if (!IndiceRessource(r, Parametres)) return;
    if (Tout || Montant > Perso.Definir_Ressources(r)) Montant = Perso.Definir_Ressources(r);
    if (B.MaxStock - B.Definir_Stock() < Montant) Montant = B.MaxStock - B.Definir_Stock();
    Montant = Entier(Montant);
    if (Montant <= 0.0) return;
    Perso.Definir_Ressources(r, Perso.Definir_Ressources(r) - Montant);
    B.Ecrire_Stock(B.Definir_Stock() + Montant);
}

void Acheter(ClsJeuBatiment& B, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres, bool Tout) {
    const std::int32_t r = Parametres.Batiment_RessourceFabrique(B.TypeBatiment);
    if (!IndiceRessource(r, Parametres)) return;
    const double unite = Perso.Prix_Marchandee(Prix_Achat(r, Parametres), Parametres);
    // A price of 0 would divide the money by zero: nothing is sold for it.
    if (unite <= 0.0) return;
    if (Tout || unite * Quantite > Perso.Definir_Argent()) Quantite = Perso.Definir_Argent() / unite;
    if (Quantite > B.Definir_Stock()) Quantite = B.Definir_Stock();
    // Whole units, then cut to the room really left, as at the castle.
    Quantite = std::min(Entier(Quantite), Place(Perso, r));
    if (Quantite <= 0.0) return;
    Perso.Definir_Ressources(r, Perso.Definir_Ressources(r) + Quantite);
    B.Ecrire_Stock(B.Definir_Stock() - Quantite);
    // A whole price, held wide: a big purchase must not overflow.
    const double prix = Arrondi(unite * Quantite);
    Perso.Definir_Argent(Perso.Definir_Argent() - prix);
    B.Argent += prix;
    Perso.Compter([&](ActivitesMonde& c) {
        ++c.AchatsRessources;
        c.ArgentEchange += prix;
    });
    Perso.Gestion_Niveau_Comp_Speciale(CompetenceMarchandage, prix, Parametres);
}

bool Service_Utilisable(const ClsJeuBatiment& B, ClsJeuPerso& Perso, const ClsJeuParam& Parametres) {
    if (B.Service <= 0) return false;
    const double prix = Perso.Prix_Marchandee(Parametres.Service_Prix(B.Service), Parametres);
    // Resurrection is for the dead only.
    return B.Definir_Stock() >= 1.0 && (Perso.NoMaison == B.Proprietaire || Perso.Definir_Argent() >= prix) &&
           !(B.Service == 1 && Perso.Vivant());
}

void Service_Utiliser(ClsJeuBatiment& B, ClsJeuPerso& Perso, const ClsJeuParam& Parametres, double Montant) {
    if (B.Service <= 0) return;
    // Resurrection is for the dead only: a living character would lose life.
    if (B.Service == 1 && Perso.Vivant()) return;
    if (B.Service == 1) {
        Perso.Vivant(true);
        const double vie = Perso.Definir_MaxVie() * Parametres.Service_Coefficient(1);
        // A coefficient of 0 would leave a living character without life.
        if (vie > 0.0) Perso.Vie = vie;
        B.Ecrire_Stock(std::max(0.0, B.Definir_Stock() - 1.0));
    } else if (B.Service == 2) {
        B.Argent += Montant;
        Perso.Gestion_Niveau_Prime(Montant, Parametres);
    }
    if (Perso.NoMaison != B.Proprietaire) {
        const double prix = Perso.Prix_Marchandee(Parametres.Service_Prix(B.Service), Parametres);
        // The house receives what the character really pays.
        const double paye = std::clamp(prix, 0.0, Perso.Definir_Argent());
        Perso.Definir_Argent(Perso.Definir_Argent() - paye);
        B.Argent += paye;
        Perso.Compter([&](ActivitesMonde& c) { c.ArgentEchange += paye; });
        Perso.Gestion_Niveau_Comp_Speciale(CompetenceMarchandage, paye, Parametres);
    }
    const double effet = Val(Parametres.Service_Effet(B.Service));
    ClsJeuEffet* effetMaison =
        effet >= 0.0 && Perso.Monde != nullptr ? Perso.Monde->EffetMaison_Indice(B.Proprietaire) : nullptr;
    if (effetMaison != nullptr)
        effetMaison->Activer_Effet(Sature16(Arrondi(effet)), B.X, B.Y, B.Largeur, B.Hauteur, Parametres, false);
}

void Restaurer_Chateau(ClsJeuFief& Fief, double Montant, ClsJeuPerso& Perso, bool Tout) {
    if (Tout || Montant > Perso.Definir_Argent()) Montant = Perso.Definir_Argent();
    if (!(Montant > 0.0)) return;  // a gift never takes money back
    Fief.FondsRestauration += Montant;
    Perso.Definir_Argent(Perso.Definir_Argent() - Montant);
    Perso.Compter([&](ActivitesMonde& c) {
        c.ArgentEchange += Montant;
        c.ArgentAuxChateaux += Montant;
    });
}

void Vendre(ClsJeuFief& Fief, std::int32_t Index, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
            bool Tout) {
    if (Index < 0 || Index >= Fief.Nombre_Ressources()) return;
    if (Tout || Quantite > Perso.Definir_Ressources(Index)) Quantite = Perso.Definir_Ressources(Index);
    Quantite = Entier(Quantite);
    if (Quantite <= 0.0) return;
    Perso.Definir_Ressources(Index, Perso.Definir_Ressources(Index) - Quantite);
    Fief.Definir_Ressources(Index, Fief.Definir_Ressources(Index) + Quantite);
    Perso.Definir_Argent(Perso.Definir_Argent() + Parametres.Ressources_PrixVente(Index) * Quantite);
    Perso.Compter([&](ActivitesMonde& c) {
        ++c.VentesRessources;
        c.ArgentEchange += Parametres.Ressources_PrixVente(Index) * Quantite;
        c.ArgentDesChateaux += Parametres.Ressources_PrixVente(Index) * Quantite;
    });
}

double Prix_Achat(std::int32_t Index, const ClsJeuParam& Parametres) {
    return Parametres.Ressources_PrixVente(Index) * Parametres.CoefficientAchat;
}

void Acheter(ClsJeuFief& Fief, std::int32_t Index, double Quantite, ClsJeuPerso& Perso, const ClsJeuParam& Parametres,
             bool Tout) {
    if (Index < 0 || Index >= Fief.Nombre_Ressources()) return;
    const double unite = Prix_Achat(Index, Parametres);
    // A price of 0 would divide the money by zero: nothing is sold for it.
    if (!(unite > 0.0)) return;
    if (Tout || Quantite * unite > Perso.Definir_Argent()) Quantite = Perso.Definir_Argent() / unite;
    if (Quantite > Fief.Definir_Ressources(Index)) Quantite = Fief.Definir_Ressources(Index);
    Quantite = std::min(Entier(Quantite), Place(Perso, Index));
    if (Quantite <= 0.0) return;
    Perso.Definir_Ressources(Index, Perso.Definir_Ressources(Index) + Quantite);
    Fief.Definir_Ressources(Index, Fief.Definir_Ressources(Index) - Quantite);
    Perso.Definir_Argent(Perso.Definir_Argent() - unite * Quantite);
    Perso.Compter([&](ActivitesMonde& c) {
        ++c.AchatsRessources;
        c.ArgentEchange += unite * Quantite;
        c.ArgentAuxChateaux += unite * Quantite;
    });
}

void Rammasser_Tresor(ClsJeuTresors& Tresor, const ClsJeuParam& Parametres, ClsJeuCommentaires& Commentaires,
                      ClsJeuPerso& Perso) {
    Perso.Definir_Argent(Perso.Definir_Argent() + Tresor.Definir_Argent());
    Tresor.Definir_Argent(0.0);
    // Every resource is taken and the heap leaves nothing of it behind:
    // what the load cannot hold is cut off by the load's own limit.
    for (std::int32_t r = 0; r < Tresor.Nombre_Ressources(); ++r) {
        const double quantite = Tresor.Definir_Ressources(r);
        if (quantite <= 0.0) continue;
        Perso.Definir_Ressources(r, Perso.Definir_Ressources(r) + quantite);
        Tresor.Definir_Ressources(r, 0.0);
    }
    // Items in order; those that find no room stay on the ground.
    std::int32_t k = 1;
    while (k <= Tresor.Nombre_Objets()) {
        if (Perso.Inventaire_Plein()) {
            ++k;
            continue;
        }
        Perso.Objet_Ajouter_Inventaire(Tresor.Definir_Objet(k), Parametres, Commentaires, true);
        Tresor.Retirer_Objet(k, Parametres);
    }
}

void Ramasser_Tresor_Collection(ModTresors& Tresors, std::int32_t k, ClsJeuPerso& Perso, MondePerso& Monde,
                                const ClsJeuParam& Parametres, ClsJeuCommentaires& Commentaires) {
    if (!Tresors.Existe(k)) return;
    // Work on a copy: handing items over may put a displaced item on the
    // ground, which adds a treasure and may move the collection. Nothing is
    // removed meanwhile, so number k still names this one; it is emptied
    // first, so that what falls on its cell during the pick-up lands in it
    // and then joins what the character left.
    ClsJeuTresors tresor = Tresors(k);
    Tresors(k).Vider();
    Rammasser_Tresor(tresor, Parametres, Commentaires, Perso);
    if (!Tresors(k).Vide()) tresor.Joindre(Tresors(k), Parametres);
    if (tresor.Vide()) Supprimer_Tresor(Tresors, k, Monde);
    else Tresors(k) = tresor;
    // An item displaced by what was just equipped lies down at once.
    Perso.Poser_Objets_En_Attente_Sol();
}

void Supprimer_Tresor(ModTresors& Tresors, std::int32_t k, MondePerso& Monde) {
    if (!Tresors.Existe(k)) return;
    Tresors.Retirer_Tresor(k);
    for (std::int32_t i = 0; i < Monde.Nombre_Persos(); ++i) {
        ClsJeuPerso& perso = *Monde.Perso_Indice(i);
        if (perso.Action != Actions::AllerTresor) continue;
        if (perso.CibleTresor == k) perso.Arreter();
        else if (perso.CibleTresor > k) --perso.CibleTresor;
    }
}

}  // namespace Echanges
