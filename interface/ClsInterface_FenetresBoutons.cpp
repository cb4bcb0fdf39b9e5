// The hit test of the window buttons: eating, trading, transfers, taking
// things for giving, castle repair, making and buying items, services, the
// inventory slots and the scroll buttons; and the scrolling of the lists.
#include <algorithm>

#include "characters/ClsJeuPerso.h"
#include "characters/Echanges.h"
#include "interface/ClsInterface.h"
#include "platform/ElementBorne.h"
#include "platform/Nombres.h"
#include "rules/ClsJeuParam.h"
#include "simulation/ModCommandes.h"
#include "simulation/Partie.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"

namespace {}  // namespace

// What every window family of the hit test works with: the event, the
// character and its buildings, and the handled flag they share.
struct ClsInterface::CibleFenetres {
    ClsInterface& I;
    const EntreeInterface& E;
    std::int16_t& CodeAction;
    ClsJeuPerso& Perso;
    std::int16_t& Touche;
    // Starts as the caller's flag; each window family runs only while it is false, and Trouve sets
    // it, so the first family under the cursor takes the event and the ones after it are skipped.
    bool Traite;
    Surface& SurfBack;
    // These three pointers come from Element and may be null. Families that use them test them
    // before use, or are reached only through a caller that has tested them.
    ClsJeuFief* fief;
    ClsJeuBatiment* saMaison;
    ClsJeuBatiment* courante;

    // Marks the event handled in two places: in the caller's CodeAction and in Traite, which every
    // later family of the hit test reads.
    void Trouve() {
        CodeAction = ActionInterface_Traitee;
        Traite = true;
    }
    // The first visible button of a family under the cursor, or -1.
    template <class Boutons>
    std::int32_t Sous(const ClsIntFenetre& f, Boutons& boutons, std::int32_t l, std::int32_t h,
                      bool visibles = true) const {
        // Buttons are tested in index order, so where two overlap the lower index wins. The size l
        // by h is shared by the whole family, and each button's position is relative to the window
        // f. With visibles false, hidden buttons are tested too.
        for (std::size_t k = 0; k < boutons.size(); ++k) {
            const ClsIntBouton& b = boutons[k];
            if (visibles && !b.Visible) continue;
            if (I.Interieur_Rectangle(E.X, E.Y, f.PositionX + b.PositionX, f.PositionY + b.PositionY, l, h))
                return static_cast<std::int32_t>(k);
        }
        return -1;
    }
    void Bulle(const ClsIntFenetre&, const ClsIntBouton& b) {
        // Draws b's tooltip at the cursor onto SurfBack and records it in zoneBulles_; the window
        // argument is not read.
        b.Afficher_Info_Bulle(E.X, E.Y, I.AffTexte, SurfBack, I.zoneBulles_);
    }
    // What changes the world goes as an order of the character: a network
    // game gives it on every machine.
    void Ordonner(const ModCommandes::OrdreJoueur& o) { ModCommandes::Commande(*I.main_, NoPerso, o); }
    // Declared last, so in the brace initialisation of Interieur_Fenetres it is the last value
    // given.
    std::int32_t NoPerso;
};

// Runs the window families in a fixed order: resources (1), building (0), skills (3), inventory
// (4), then the Ctrl shortcut, then window 5. It returns whether one of them took the event.
bool ClsInterface::Interieur_Fenetres(const EntreeInterface& E, std::int16_t& CodeAction, ClsJeuPerso& Perso,
                                      std::int32_t NoPerso, std::int32_t NoFief, std::int16_t& Touche, bool Traite,
                                      Surface& SurfBack) {
    // Windows 0 to 5 are indexed directly below, so with fewer than six the caller's flag is
    // returned unchanged.
    if (fenetres_.size() < 6) return Traite;
    Partie& m = *main_;
    // The values follow the field order of CibleFenetres. The house at index NoPerso is the
    // character's own; the one at Perso.CibleMaison is the building being visited.
    CibleFenetres cible{*this,
                        E,
                        CodeAction,
                        Perso,
                        Touche,
                        Traite,
                        SurfBack,
                        Element(m.Fiefs, NoFief),
                        Element(m.Maisons, NoPerso),
                        Element(m.Maisons, Perso.CibleMaison),
                        NoPerso};
    // The resources window is tested only while boutonsInfos_[1] is active; the size test guards
    // that index.
    if (boutonsInfos_.size() > 1 && boutonsInfos_[1].Actif) Interieur_Fenetre_Ressources(cible);
    if (!cible.Traite && fenetres_[0].Visible) Interieur_Fenetre_Batiment(cible);
    // Skills and bestiary: their scroll buttons.
    if (!cible.Traite && fenetres_[3].Visible) cible.Traite = Boutons_Defilement(E, 3, CodeAction, false, SurfBack);
    if (!cible.Traite && fenetres_[4].Visible) Interieur_Fenetre_Inventaire(cible);
    // Ctrl and a digit bind everything worn to that shortcut, whatever the windows.
    if (E.Ctrl && Touche >= 2 && Touche <= 11) {
        for (std::int16_t e = 0; e < Perso.Nombre_Objets_Equipes(); ++e)
            if (Perso.Objet_Equipes_Actif(e))
                Touches_Raccourci_Objets(Perso.Objet_Equipes_Type(e), static_cast<std::int16_t>(Touche - 1));
    }
    // Window 5 is tested after the shortcut binding, and only through its scroll buttons.
    if (!cible.Traite && fenetres_[5].Visible) cible.Traite = Boutons_Defilement(E, 5, CodeAction, false, SurfBack);
    return cible.Traite;
}

// Resources window: eating, selling at the castle, depositing into the
// house, and taking resources in hand for giving.
void ClsInterface::Interieur_Fenetre_Ressources(CibleFenetres& cible) {
    const EntreeInterface& E = cible.E;
    ClsJeuPerso& Perso = cible.Perso;
    const ClsJeuParam& P = main_->Parametres;
    const std::int32_t X = cible.E.X, Y = cible.E.Y;
    const bool vivant = cible.Perso.Vivant();
    const bool dansChateau = cible.Perso.DansChateau || cible.Perso.DansChateauCible;
    ClsJeuFief* fief = cible.fief;
    ClsJeuBatiment* saMaison = cible.saMaison;
    ClsJeuBatiment* courante = cible.courante;
    Surface& SurfBack = cible.SurfBack;
    ClsIntFenetre& f = fenetres_[1];
    // The eating buttons are not in resource order; IndicesRessourcesManger maps button k to its
    // resource r.
    const std::int32_t k = cible.Sous(f, f.BoutonsManger, f.AffBoutonsAction.Largeur, f.AffBoutonsAction.Hauteur);
    if (k >= 0) {
        const std::int32_t r = f.IndicesRessourcesManger[static_cast<std::size_t>(k)];
        // A click from a dead character gives no order, yet the event is still marked handled
        // below, so nothing underneath reacts to it.
        if (E.ClicGauche) {
            if (vivant) cible.Ordonner(ModCommandes::Manger{r});
        } else {
            // The tooltip is rebuilt on each hover. Each of the four gains above zero gets its own
            // "\r" line, scaled by the character's coefficient for that stat and shown with one
            // decimal. For example, a life gain of 2 with coefficient 1.5 shows as 3 Vie.
            std::string t = "Manger :";
            const double gains[4] = {P.Ressources_GainVie(r), P.Ressources_GainEnergie(r), P.Ressources_GainMagie(r),
                                     P.Ressources_GainMoral(r)};
            const char* noms[4] = {" Vie", " Energie", " Magie", " Moral"};
            for (std::int16_t c = 0; c < 4; ++c)
                if (gains[c] > 0)
                    t += "\r+" + TexteDecimalesFrancais(gains[c] * Perso.Manger_Ressources_Coef(c), 1) + noms[c];
            f.BoutonsManger[static_cast<std::size_t>(k)].InfoBulle = t;
            cible.Bulle(f, f.BoutonsManger[static_cast<std::size_t>(k)]);
        }
        cible.Trouve();
    }
    // The resources window's own scroll buttons come next; they move the building window's list as
    // well.
    if (!cible.Traite) cible.Traite = Boutons_Defilement(E, 1, cible.CodeAction, false, SurfBack);
    // Selling needs both being in a castle (own or targeted) and a fief; without a fief the sell
    // buttons are not tested.
    if (!cible.Traite && dansChateau && fief) Interieur_Vente_Chateau(cible);
    // Deposits are offered in the own house (DansMaison) with a current building. Resource stock
    // deposits also need the own house to be a shop.
    if (!cible.Traite && Perso.DansMaison && courante) {
        const std::int32_t l = f.AffBoutonsTransfert.Largeur, h = f.AffBoutonsTransfert.Hauteur;
        std::int32_t c = cible.Sous(f, f.BoutonsTransfertArgentPerso, l, h);
        if (c >= 0) {
            if (E.ClicGauche) cible.Ordonner(ModCommandes::ArgentDeposer{static_cast<std::int32_t>(c)});
            else cible.Bulle(f, f.BoutonsTransfertArgentPerso[static_cast<std::size_t>(c)]);
            cible.Trouve();
        }
        if (!cible.Traite && saMaison && saMaison->Magasin) {
            c = cible.Sous(f, f.BoutonsTransfertStockPerso, l, h);
            if (c >= 0) {
                if (E.ClicGauche) cible.Ordonner(ModCommandes::StockDeposer{static_cast<std::int32_t>(c)});
                else cible.Bulle(f, f.BoutonsTransfertStockPerso[static_cast<std::size_t>(c)]);
                cible.Trouve();
            }
        }
    }
    // Only the rows on screen are tested: PremiereLigne onward for Nombre_Lignes_Ressources rows,
    // but never past the last resource. BoutonsRessourcesPrendre is indexed by resource number,
    // and each button uses its own size.
    if (!cible.Traite) {
        for (std::int32_t r = f.PremiereLigne;
             r < f.PremiereLigne + ClsIntFenetre::Nombre_Lignes_Ressources && r < P.NombreRessources && !cible.Traite;
             ++r) {
            const ClsIntBouton& b = f.BoutonsRessourcesPrendre[static_cast<std::size_t>(r)];
            if (!Interieur_Rectangle(X, Y, f.PositionX + b.PositionX, f.PositionY + b.PositionY, b.Largeur, b.Hauteur))
                continue;
            if (E.ClicGauche || E.ClicDroit) {
                // Left and right clicks give the same order; the second field is true for a right
                // click.
                if (vivant) cible.Ordonner(ModCommandes::RessourcesPrendre{r, !E.ClicGauche});
            } else {
                cible.Bulle(f, b);
            }
            cible.Trouve();
        }
    }
}

// In a castle: selling resources one row at a time, or all at once.
void ClsInterface::Interieur_Vente_Chateau(CibleFenetres& cible) {
    const EntreeInterface& E = cible.E;
    const ClsJeuParam& P = main_->Parametres;
    const std::int32_t X = cible.E.X, Y = cible.E.Y;
    const bool vivant = cible.Perso.Vivant();
    ClsIntFenetre& f = fenetres_[1];
    const std::int32_t l = f.AffBoutonsCommerce.Largeur, h = f.AffBoutonsCommerce.Hauteur;
    const std::int32_t N = P.NombreRessources;
    // BoutonsCommerce holds three buttons per resource at 3r + c. For example, resource 2 with
    // button 1 uses index 7. The rows tested are the visible ones, as in the taking list.
    for (std::int32_t r = f.PremiereLigne;
         r < f.PremiereLigne + ClsIntFenetre::Nombre_Lignes_Ressources && r < N && !cible.Traite; ++r)
        for (std::size_t c = 0; c < 3 && !cible.Traite; ++c) {
            // The sell-all row follows at 3N to 3N + 2, so BoutonsCommerce must hold at least 3N +
            // 3 buttons.
            const ClsIntBouton& b = f.BoutonsCommerce[static_cast<std::size_t>(3 * r) + c];
            if (!b.Visible || !Interieur_Rectangle(X, Y, f.PositionX + b.PositionX, f.PositionY + b.PositionY, l, h))
                continue;
            if (E.ClicGauche) {
                if (vivant) cible.Ordonner(ModCommandes::Vendre{r, static_cast<std::int32_t>(c)});
            } else {
                cible.Bulle(f, b);
            }
            cible.Trouve();
        }
    // The sell-all row after the resources' rows.
    for (std::size_t c = 0; c < 3 && !cible.Traite; ++c) {
        const ClsIntBouton& b = f.BoutonsCommerce[static_cast<std::size_t>(3 * N) + c];
        if (!b.Visible || !Interieur_Rectangle(X, Y, f.PositionX + b.PositionX, f.PositionY + b.PositionY, l, h))
            continue;
        // A left click from a dead character shows no tooltip and gives no order, but it is still
        // consumed.
        if (E.ClicGauche && vivant) {
            // Index 3N + 0 keeps 20 of each; 3N + 1 sells what is of no use;
            // 3N + 2 sells all. The quantities are counted when the order is given.
            cible.Ordonner(ModCommandes::VendreTout{static_cast<std::int32_t>(c)});
        } else if (!E.ClicGauche) {
            cible.Bulle(f, b);
        }
        cible.Trouve();
    }
}

// Building window: the castle's repairs and market, the own house's cash,
// stock and making, a visited shop, the house's service and its items.
void ClsInterface::Interieur_Fenetre_Batiment(CibleFenetres& cible) {
    const EntreeInterface& E = cible.E;
    ClsJeuPerso& Perso = cible.Perso;
    const ClsJeuParam& P = main_->Parametres;
    const std::int32_t X = cible.E.X, Y = cible.E.Y;
    ClsJeuBatiment* saMaison = cible.saMaison;
    ClsJeuBatiment* courante = cible.courante;
    ClsIntFenetre& f = fenetres_[0];
    const std::int32_t la = f.AffBoutonsAction.Largeur, ha = f.AffBoutonsAction.Hauteur;
    // Exactly one context is tested, in this priority: a castle first, then the own house
    // (saMaison), then a visited shop (courante).
    if (Perso.DansChateau || Perso.DansChateauCible) Interieur_Marche_Chateau(cible);
    else if (Perso.DansMaison && saMaison) Interieur_Maison_Propre(cible);
    else if (Perso.DansMaisonCible && courante && courante->Magasin) Interieur_Magasin_Visite(cible);
    // The service button is hit-tested at the fixed offset 216, 136 inside the window, with the
    // action button size, not at the button's own position. Buildings whose Service is 0 have
    // none.
    if (!cible.Traite && (Perso.DansMaison || Perso.DansMaisonCible) && courante && courante->Service != 0 &&
        f.BoutonService.Visible && Interieur_Rectangle(X, Y, f.PositionX + 216, f.PositionY + 136, la, ha)) {
        // A click on a service that cannot be used says why.
        if (E.ClicGauche && Echanges::Service_Utilisable(*courante, Perso, P)) cible.Ordonner(ModCommandes::Service{});
        else cible.Bulle(f, f.BoutonService);
        cible.Trouve();
    }
    // The item list is tested in both the own house and a visited one, whenever the building's
    // type makes items.
    if (!cible.Traite && (Perso.DansMaison || Perso.DansMaisonCible) && courante &&
        P.Batiment_Fabrique(courante->TypeBatiment))
        Interieur_Objets_Maison(cible);
}

// In a castle: its repairs and its market.
void ClsInterface::Interieur_Marche_Chateau(CibleFenetres& cible) {
    const EntreeInterface& E = cible.E;
    const ClsJeuParam& P = main_->Parametres;
    const std::int32_t X = cible.E.X, Y = cible.E.Y;
    const bool vivant = cible.Perso.Vivant();
    ClsJeuFief* fief = cible.fief;
    Surface& SurfBack = cible.SurfBack;
    ClsIntFenetre& f = fenetres_[0];
    const std::int32_t la = f.AffBoutonsAction.Largeur, ha = f.AffBoutonsAction.Hauteur;
    // A repair click does nothing without a fief or while dead, but it still stops the hit test.
    const std::int32_t c = cible.Sous(f, f.BoutonsRestauration, la, ha);
    if (c >= 0) {
        if (E.ClicGauche) {
            if (vivant && fief) cible.Ordonner(ModCommandes::Restaurer{static_cast<std::int32_t>(c)});
        } else {
            cible.Bulle(f, f.BoutonsRestauration[static_cast<std::size_t>(c)]);
        }
        cible.Trouve();
    }
    const std::int32_t lc = f.AffBoutonsCommerce.Largeur, hc = f.AffBoutonsCommerce.Hauteur;
    // The castle market uses window 0's BoutonsCommerce with the same 3r + k layout as the selling
    // buttons of window 1. Only rows on screen are tested.
    for (std::int32_t r = f.PremiereLigne;
         !cible.Traite && r < f.PremiereLigne + ClsIntFenetre::Nombre_Lignes_Ressources && r < P.NombreRessources; ++r)
        for (std::size_t k = 0; k < 3 && !cible.Traite; ++k) {
            const ClsIntBouton& b = f.BoutonsCommerce[static_cast<std::size_t>(3 * r) + k];
            if (!b.Visible || !Interieur_Rectangle(X, Y, f.PositionX + b.PositionX, f.PositionY + b.PositionY, lc, hc))
                continue;
            if (E.ClicGauche) {
                if (vivant && fief) cible.Ordonner(ModCommandes::AcheterChateau{r, static_cast<std::int32_t>(k)});
            } else {
                cible.Bulle(f, b);
            }
            cible.Trouve();
        }
    // Fabrique is false here, so these scroll buttons move windows 0 and 1 together.
    if (!cible.Traite) cible.Traite = Boutons_Defilement(E, 0, cible.CodeAction, false, SurfBack);
}

// In the own house: its cash and stock, and the making list.
void ClsInterface::Interieur_Maison_Propre(CibleFenetres& cible) {
    const EntreeInterface& E = cible.E;
    const std::int32_t X = cible.E.X, Y = cible.E.Y;
    // Reached only after Interieur_Fenetre_Batiment has checked that saMaison is not null.
    ClsJeuBatiment& maison = *cible.saMaison;
    Surface& SurfBack = cible.SurfBack;
    ClsIntFenetre& f = fenetres_[0];
    const std::int32_t la = f.AffBoutonsAction.Largeur, ha = f.AffBoutonsAction.Hauteur;
    const std::int32_t lt = f.AffBoutonsTransfert.Largeur, ht = f.AffBoutonsTransfert.Hauteur;
    // Takes money out of the house. Stock is taken only when the house is a shop, and the making
    // list is tested only when it makes items.
    std::int32_t c = cible.Sous(f, f.BoutonsTransfertArgentMaison, lt, ht);
    if (c >= 0) {
        if (E.ClicGauche) cible.Ordonner(ModCommandes::ArgentPrendre{static_cast<std::int32_t>(c)});
        else cible.Bulle(f, f.BoutonsTransfertArgentMaison[static_cast<std::size_t>(c)]);
        cible.Trouve();
    }
    if (!cible.Traite && maison.Magasin) {
        c = cible.Sous(f, f.BoutonsTransfertStockMaison, lt, ht);
        if (c >= 0) {
            if (E.ClicGauche) cible.Ordonner(ModCommandes::StockPrendre{static_cast<std::int32_t>(c)});
            else cible.Bulle(f, f.BoutonsTransfertStockMaison[static_cast<std::size_t>(c)]);
            cible.Trouve();
        }
    }
    if (!cible.Traite && maison.Fabrique) {
        // The making list scrolls on its own line, PremiereLigneFabrique, and is capped by the
        // number of making buttons.
        for (std::int32_t k = f.PremiereLigneFabrique;
             !cible.Traite && k < f.PremiereLigneFabrique + ClsIntFenetre::Nombre_Lignes_Objets &&
             static_cast<std::size_t>(k) < f.BoutonsFabriquer.size();
             ++k) {
            const ClsIntBouton& b = f.BoutonsFabriquer[static_cast<std::size_t>(k)];
            if (!b.Visible || !Interieur_Rectangle(X, Y, f.PositionX + b.PositionX, f.PositionY + b.PositionY, la, ha))
                continue;
            if (E.ClicGauche) {
                // The queue lives in the interface, not in an order. Each click on an active
                // button appends k once more, so two clicks queue two copies.
                if (b.Actif) FileFabricationObjets.push_back(static_cast<std::int16_t>(k));
            } else if (E.ClicDroit) {
                // With an empty queue a right click orders a stop. Otherwise it removes only the
                // first queued copy of k, and does nothing if k is not queued.
                if (FileFabricationObjets.empty()) {
                    cible.Ordonner(ModCommandes::Arreter{});
                } else {
                    const auto it = std::find(FileFabricationObjets.begin(), FileFabricationObjets.end(), k);
                    if (it != FileFabricationObjets.end()) FileFabricationObjets.erase(it);
                }
            } else {
                cible.Bulle(f, b);
            }
            cible.Trouve();
        }
        // Fabrique true makes these scroll buttons move PremiereLigneFabrique instead of the
        // shared resource line.
        if (!cible.Traite) cible.Traite = Boutons_Defilement(E, 0, cible.CodeAction, true, SurfBack);
    }
}

// In someone else's shop: buying its product.
void ClsInterface::Interieur_Magasin_Visite(CibleFenetres& cible) {
    const EntreeInterface& E = cible.E;
    const ClsJeuParam& P = main_->Parametres;
    // Reached only when courante is not null and is a shop.
    ClsJeuBatiment& courante = *cible.courante;
    ClsIntFenetre& f = fenetres_[0];
    const std::int32_t lt = f.AffBoutonsTransfert.Largeur, ht = f.AffBoutonsTransfert.Hauteur;
    // The visited shop reuses the stock transfer buttons; button c buys through AcheterMagasin.
    const std::int32_t c = cible.Sous(f, f.BoutonsTransfertStockMaison, lt, ht);
    if (c >= 0) {
        if (E.ClicGauche) {
            cible.Ordonner(ModCommandes::AcheterMagasin{static_cast<std::int32_t>(c)});
        } else {
            // The tooltip is taken from the market button of the resource the building makes, at
            // 3r + c. For example, resource 4 with button 2 uses index 14. When r is negative or
            // the index is past the end, no tooltip is shown, but the event is still consumed.
            const std::int32_t r = P.Batiment_RessourceFabrique(courante.TypeBatiment);
            const std::size_t k = static_cast<std::size_t>(3 * r + c);
            if (r >= 0 && k < f.BoutonsCommerce.size()) cible.Bulle(f, f.BoutonsCommerce[k]);
        }
        cible.Trouve();
    }
}

// The items the house makes: taken, queued or bought.
void ClsInterface::Interieur_Objets_Maison(CibleFenetres& cible) {
    const EntreeInterface& E = cible.E;
    ClsJeuPerso& Perso = cible.Perso;
    const ClsJeuParam& P = main_->Parametres;
    const std::int32_t X = cible.E.X, Y = cible.E.Y;
    ClsJeuBatiment& courante = *cible.courante;
    Surface& SurfBack = cible.SurfBack;
    ClsIntFenetre& f = fenetres_[0];
    // Item buttons all use the item picture size and have no visibility test.
    const std::int32_t li = ClsAffObjets::Largeur(), hi = ClsAffObjets::Hauteur();
    for (std::int32_t k = f.PremiereLigneFabrique;
         !cible.Traite && k < f.PremiereLigneFabrique + ClsIntFenetre::Nombre_Lignes_Objets &&
         static_cast<std::size_t>(k) < f.BoutonsObjets.size();
         ++k) {
        const ClsIntBouton& b = f.BoutonsObjets[static_cast<std::size_t>(k)];
        if (!Interieur_Rectangle(X, Y, f.PositionX + b.PositionX, f.PositionY + b.PositionY, li, hi)) continue;
        if (E.ClicGauche) {
            // An item whose making button is missing or inactive cannot be queued.
            const bool actif = static_cast<std::size_t>(k) < f.BoutonsFabriquer.size() &&
                               f.BoutonsFabriquer[static_cast<std::size_t>(k)].Actif;
            // In the own house, an item in stock, or one that cannot be made, is picked up.
            // Otherwise the click queues it for making, like the making list. A visitor can only
            // buy, and only while the stock is above zero.
            if (Perso.DansMaison) {
                if (!actif || courante.Stock_Objets(k) != 0)
                    cible.Ordonner(ModCommandes::ObjetRamasser{static_cast<std::int32_t>(k)});
                else FileFabricationObjets.push_back(static_cast<std::int16_t>(k));
            } else if (courante.Stock_Objets(k) > 0) {
                cible.Ordonner(ModCommandes::ObjetAcheter{static_cast<std::int32_t>(k)});
            }
        } else {
            ClsIntBouton& bulle = f.BoutonsObjets[static_cast<std::size_t>(k)];
            // The tooltip text is rebuilt for the item type the building makes at row k.
            bulle.InfoBulle = Description_Objet(P.Batiment_ObjetFabrique(courante.TypeBatiment, k), Perso, false);
            cible.Bulle(f, bulle);
        }
        cible.Trouve();
    }
    // As in the making list, these scroll buttons move PremiereLigneFabrique.
    if (!cible.Traite) cible.Traite = Boutons_Defilement(E, 0, cible.CodeAction, true, SurfBack);
}

// Inventory window: the money deposit in a house, then the item slots.
void ClsInterface::Interieur_Fenetre_Inventaire(CibleFenetres& cible) {
    const EntreeInterface& E = cible.E;
    ClsJeuPerso& Perso = cible.Perso;
    ClsJeuBatiment* courante = cible.courante;
    std::int16_t& Touche = cible.Touche;
    Surface& SurfBack = cible.SurfBack;
    ClsIntFenetre& f = fenetres_[4];
    // The same money deposit as in the resources window, offered here too while in the own house.
    if (Perso.DansMaison && courante) {
        const std::int32_t c =
            cible.Sous(f, f.BoutonsTransfertArgentPerso, f.AffBoutonsTransfert.Largeur, f.AffBoutonsTransfert.Hauteur);
        if (c >= 0) {
            if (E.ClicGauche) cible.Ordonner(ModCommandes::ArgentDeposer{static_cast<std::int32_t>(c)});
            else cible.Bulle(f, f.BoutonsTransfertArgentPerso[static_cast<std::size_t>(c)]);
            cible.Trouve();
        }
    }
    // The item slots are tested only if the deposit buttons did not take the event.
    if (!cible.Traite) cible.Traite = Emplacements_Objets(E, cible.CodeAction, Perso, cible.NoPerso, Touche, SurfBack);
}

bool ClsInterface::Emplacements_Objets(const EntreeInterface& E, std::int16_t& CodeAction, ClsJeuPerso& Perso,
                                       std::int32_t NoPerso, std::int16_t& Touche, Surface& SurfBack) {
    Partie& m = *main_;
    const ClsJeuParam& P = m.Parametres;
    ClsIntFenetre& f = fenetres_[4];
    const std::int16_t I = Perso.Nombre_Objets_Inventaire();
    // The first inventaire slots are inventory and the rest are equipment. For example, with
    // inventaire 20, slot 23 is equipment slot 3. A negative setting counts as 0, which makes
    // every slot equipment.
    const auto inventaire = static_cast<std::int16_t>(std::max<std::int16_t>(P.PersosNombreObjetsInventaire, 0));
    for (std::size_t k = 0; k < f.BoutonsObjets.size(); ++k) {
        const ClsIntBouton& b = f.BoutonsObjets[k];
        const std::int32_t bx = f.PositionX + b.PositionX, by = f.PositionY + b.PositionY;
        if (!Interieur_Rectangle(E.X, E.Y, bx, by, ClsAffObjets::Largeur(), ClsAffObjets::Hauteur())) continue;
        // Set as soon as the cursor is over any slot, before the click or hover handling.
        SourisSurObjet = true;
        const bool equipement = static_cast<std::int16_t>(k) >= inventaire;
        const auto i = static_cast<std::int16_t>(equipement ? static_cast<std::int16_t>(k) - inventaire
                                                            : static_cast<std::int16_t>(k));
        // An inventory slot counts as occupied only when its index is below the character's item
        // count and the item there is active.
        const bool occupe = equipement ? Perso.Objet_Equipes_Actif(i) : (i < I && Perso.Objet_Inventaire_Actif(i));
        const std::int16_t type = equipement ? Perso.Objet_Equipes_Type(i) : Perso.Objet_Inventaire_Type(i);
        const std::int16_t tenu = Perso.IndiceObjetSelectionne;
        if (E.ClicGauche || E.ClicDroit) {
            // The order carries the raw slot index k, not the inventory or equipment index i, plus
            // true for a right click.
            ModCommandes::Commande(m, NoPerso, ModCommandes::Emplacement{static_cast<std::int32_t>(k), !E.ClicGauche});
        } else {
            // For an equipment slot, its own index serves as the category; an empty inventory slot
            // gets -1.
            const std::int16_t categorie =
                equipement ? i : (occupe ? Perso.Objet_Inventaire_Categorie(i) : static_cast<std::int16_t>(-1));
            // Framed: any slot while an item is held, an inventory slot
            // always, an equipment slot when empty (an occupied one shows
            // the slots its item fits instead).
            if (tenu >= 0 || !equipement || !occupe) {
                SurfBack.Boite(bx, by, bx + ClsAffObjets::Largeur(), by + ClsAffObjets::Hauteur(), 0x80FF);
            }
            if (occupe && tenu < 0) {
                ClsIntBouton& bulle = f.BoutonsObjets[k];
                bulle.InfoBulle = Description_Objet(type, Perso, true);
                bulle.Afficher_Info_Bulle(E.X, E.Y, AffTexte, SurfBack, zoneBulles_);
                // The slots where such an item goes are framed.
                const std::int16_t c = categorie;
                // Frames equipment slot e two pixels wider than the picture on each side; negative
                // or out-of-range slots are skipped.
                auto Cadre = [&](std::int16_t e) {
                    const std::size_t n = static_cast<std::size_t>(inventaire + e);
                    if (e < 0 || n >= f.BoutonsObjets.size()) return;
                    const std::int32_t x = f.PositionX + f.BoutonsObjets[n].PositionX,
                                       y = f.PositionY + f.BoutonsObjets[n].PositionY;
                    SurfBack.Boite(x - 2, y - 2, x + ClsAffObjets::Largeur() + 2, y + ClsAffObjets::Hauteur() + 2,
                                   0x80FF);
                };
                // For an item that is worn, the category comes from its type in the rules, not
                // from the slot it sits in.
                const std::int16_t cat = equipement ? P.Objet_Categorie(type) : c;
                // Categories 0 and 1 frame slots 0 and 1 together, and 6 and 7 frame slots 6 and
                // 7; any other category frames only its own slot.
                if (cat == 0 || cat == 1) {
                    Cadre(0);
                    Cadre(1);
                } else if (cat == 6 || cat == 7) {
                    Cadre(6);
                    Cadre(7);
                } else {
                    Cadre(cat);
                }
            }
        }
        // A digit key pressed over an occupied slot binds its item type.
        if (E.AssocierTouche && Touche >= 2 && Touche <= 11 && occupe && type >= 0) {
            // Touche is cleared after binding, so the caller does not use the same key again.
            Touches_Raccourci_Objets(type, static_cast<std::int16_t>(Touche - 1));
            Touche = 0;
        }
        // Only the first slot under the cursor is handled; the event is consumed even with no
        // click and no key.
        CodeAction = ActionInterface_Traitee;
        return true;
    }
    return false;
}

// Button 0 scrolls up and button 1 scrolls down, each on a click. Button 2 is the bar, which
// follows a held left button. Their positions are used as given, with no window offset added.
bool ClsInterface::Boutons_Defilement(const EntreeInterface& E, std::int16_t NoFenetre, std::int16_t& CodeAction,
                                      bool Fabrique, Surface& SurfBack) {
    ClsIntFenetre& f = fenetres_[static_cast<std::size_t>(NoFenetre)];
    for (std::int16_t k = 0; k < ClsIntFenetre::Nombre_Boutons_Defilement; ++k) {
        if (!f.BoutonsDefilementVisible(k)) continue;
        const std::int32_t x = f.BoutonsDefilementPositionX(k), y = f.BoutonsDefilementPositionY(k);
        const std::int32_t h = f.BoutonsDefilementHauteur(k);
        if (!Interieur_Rectangle(E.X, E.Y, x, y, f.BoutonsDefilementLargeur(k), h)) continue;
        // A held button over the up or down arrow changes nothing, but the event is still
        // consumed.
        if (E.ClicGauche || E.GaucheEnfonce) {
            if (k == 0 && E.ClicGauche) Defilement_Haut(NoFenetre, Fabrique);
            if (k == 1 && E.ClicGauche) Defilement_Bas(NoFenetre, Fabrique);
            if (k == 2 && E.GaucheEnfonce && h > 0) {
                // The bar maps its top edge to line 0 and its bottom edge to the last.
                const auto v = Sature16(std::max(0.0, Arrondi(static_cast<double>(E.Y - y) * f.LigneMax / h)));
                // Windows 3 and 5 have their own line; any other window sets the shared line of
                // windows 0 and 1.
                if (Fabrique) f.PremiereLigneFabrique = v;
                else if (NoFenetre == 3 || NoFenetre == 5) f.PremiereLigne = v;
                else fenetres_[0].PremiereLigne = fenetres_[1].PremiereLigne = v;
            }
        } else {
            f.BoutonsDefilement[static_cast<std::size_t>(k)].Afficher_Info_Bulle(E.X, E.Y, AffTexte, SurfBack,
                                                                                 zoneBulles_);
        }
        CodeAction = ActionInterface_Traitee;
        return true;
    }
    return false;
}

void ClsInterface::Defilement_Haut(std::int16_t NoFenetre, bool Fabrique) {
    // An out-of-range window number is ignored.
    if (NoFenetre < 0 || static_cast<std::size_t>(NoFenetre) >= fenetres_.size()) return;
    ClsIntFenetre& f = fenetres_[static_cast<std::size_t>(NoFenetre)];
    if (Fabrique) {
        if (f.PremiereLigneFabrique > 0) --f.PremiereLigneFabrique;
        return;
    }
    if (f.PremiereLigne <= 0) return;
    // The new value is f's line minus one and is written to both linked windows, so if they
    // differed they now match f.
    const auto n = static_cast<std::int16_t>(f.PremiereLigne - 1);
    // The building and resources windows scroll together.
    if (NoFenetre == 3 || NoFenetre == 5 || fenetres_.size() < 2) {
        f.PremiereLigne = n;
    } else {
        fenetres_[0].PremiereLigne = n;
        fenetres_[1].PremiereLigne = n;
    }
}

void ClsInterface::Defilement_Bas(std::int16_t NoFenetre, bool Fabrique) {
    if (NoFenetre < 0 || static_cast<std::size_t>(NoFenetre) >= fenetres_.size()) return;
    ClsIntFenetre& f = fenetres_[static_cast<std::size_t>(NoFenetre)];
    if (Fabrique) {
        // The making list stops at f's LigneMax.
        if (f.PremiereLigneFabrique < f.LigneMax) ++f.PremiereLigneFabrique;
        return;
    }
    // Only f's own LigneMax limits the move, even when windows 0 and 1 move together.
    if (f.PremiereLigne >= f.LigneMax) return;
    const auto n = static_cast<std::int16_t>(f.PremiereLigne + 1);
    if (NoFenetre == 3 || NoFenetre == 5 || fenetres_.size() < 2) {
        f.PremiereLigne = n;
    } else {
        fenetres_[0].PremiereLigne = n;
        fenetres_[1].PremiereLigne = n;
    }
}
