// What each open window shows: title, close button and contents. The
// buttons placed and shown here are the ones the hit test reads: a button
// is placed by the drawing of its row and hidden when its row is not shown.
#include <algorithm>

#include "characters/ClsJeuPerso.h"
#include "characters/Echanges.h"
#include "interface/ClsInterface.h"
#include "platform/ElementBorne.h"
#include "platform/Nombres.h"
#include "platform/Surface.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"
#include "rules/LectureIni.h"
#include "simulation/Partie.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"

namespace {

// Ent passes the value through Entier before formatting it, and is used for amounts shown whole.
// Nb formats the value as it is.
std::string Ent(double x) { return TexteChiffresFrancais(Entier(x)); }
std::string Nb(double x) { return TexteChiffresFrancais(x); }

// Positions are relative to the window's corner: the drawing adds fx and fy, and the hit test
// reads these same fields.
void Placer(ClsIntBouton& b, std::int32_t X, std::int32_t Y) {
    b.PositionX = X;
    b.PositionY = Y;
    b.Visible = true;
}

}  // namespace

// What every panel of a window draws with: text and lines at offsets from
// the window's corner, the scroll bar, and the money line with its buttons.
struct ClsInterface::PinceauFenetre {
    // The interface whose text writer and scroll bar are used.
    ClsInterface& I;
    // The window whose buttons the panels place and hide.
    ClsIntFenetre& f;
    Surface& SurfBack;
    // The window's corner, copied when the brush is built. Every x and y given to Texte is offset
    // by it.
    std::int32_t fx, fy;

    // The colour is put back to 0 afterwards, so code drawing straight through AffTexte keeps the
    // default colour. Colour 128 is used for highlights.
    void Texte(std::int32_t x, std::int32_t y, const std::string& t, std::uint32_t c = 0) {
        I.AffTexte.CouleurAvantPlan = c;
        I.AffTexte.Afficher(fx + x, fy + y, t, SurfBack);
        I.AffTexte.CouleurAvantPlan = 0;
    }
    void Separateur(std::int32_t x, std::int32_t y) {
        // The separator is drawn 18 pixels under the text line at y, and is 256 pixels wide.
        SurfBack.Ligne(fx + x, fy + y + 18, fx + x + 256, fy + y + 18, 0x406080);
    }
    void Defilement(std::int32_t ligneMax, bool fabrique) { I.Afficher_Defilement(f, ligneMax, fabrique, SurfBack); }
    template <class Boutons>
    static void Cacher(Boutons& boutons) {
        for (ClsIntBouton& b : boutons) b.Visible = false;
    }
    // The three money transfer buttons exist only inside a house. Elsewhere they are hidden so the
    // hit test skips them. Inside, they are placed at x 216, 240 and 264, y 48, and drawn with
    // frames 3 to 5.
    void ArgentPerso(const ClsJeuPerso& Perso) {
        Texte(32, 54, "Argent : " + Ent(Perso.Definir_Argent()));
        for (std::size_t i = 0; i < 3; ++i) {
            ClsIntBouton& b = f.BoutonsTransfertArgentPerso[i];
            b.Visible = Perso.DansMaison;
            if (!b.Visible) continue;
            Placer(b, static_cast<std::int32_t>(216 + 24 * i), 48);
            f.AffBoutonsTransfert.Afficher(fx + b.PositionX, fy + b.PositionY, static_cast<std::int32_t>(i + 3), 0,
                                           SurfBack);
        }
    }
};

// Draws the close button, then the panel of window Fenetre, from 0 to 5. Any other index gets only
// the close button. Each panel re-places the buttons it shows; the scroll buttons are hidden first
// and only come back through Defilement, so a panel without a list leaves none behind.
void ClsInterface::Afficher_Contenu_Fenetre(std::int16_t Fenetre, ClsJeuPerso& Perso, std::int32_t NoMaison,
                                            Surface& SurfBack) {
    // Fenetre indexes fenetres_ directly, so the caller passes an existing window index.
    ClsIntFenetre& f = fenetres_[static_cast<std::size_t>(Fenetre)];
    PinceauFenetre fen{*this, f, SurfBack, f.PositionX, f.PositionY};
    // Every panel hides the buttons it does not show.
    PinceauFenetre::Cacher(f.BoutonsDefilement);
    // The close button is drawn with frame 6 at its own stored position, not offset by the brush.
    f.AffBoutonsAction.Afficher(f.BoutonFermer_PositionX(), f.BoutonFermer_PositionY(), 6, 0, SurfBack, false);
    switch (Fenetre) {
    // Window 0 is shared by the castle and house views, so it hides the buttons of both. The view
    // then drawn places only its own buttons.
    case 0: {
        PinceauFenetre::Cacher(f.BoutonsCommerce);
        PinceauFenetre::Cacher(f.BoutonsTransfertArgentPerso);
        PinceauFenetre::Cacher(f.BoutonsTransfertArgentMaison);
        PinceauFenetre::Cacher(f.BoutonsTransfertStockMaison);
        f.BoutonService.Visible = false;
        ClsJeuBatiment* maison = Element(main_->Maisons, NoMaison);
        // The house view needs the character to be in or heading for a house, and NoMaison to name
        // an existing house. Otherwise the castle view is drawn.
        if ((Perso.DansMaison || Perso.DansMaisonCible) && maison) Afficher_Fenetre_Maison(fen, Perso, *maison);
        else Afficher_Fenetre_Chateau(fen, Perso);
        break;
    }
    case 1: Afficher_Fenetre_Ressources(fen, Perso); break;
    case 2: Afficher_Fenetre_Personnage(fen, Perso); break;
    case 3: Afficher_Fenetre_Competences(fen, Perso); break;
    case 4: Afficher_Fenetre_Inventaire(fen, Perso); break;
    case 5: Afficher_Fenetre_Bestiaire(fen, Perso); break;
    default: break;
    }
}

// The castle: its life, the repair buttons and the market.
std::string ClsInterface::Texte_Vie_Chateau(const ClsJeuBatiment& Chateau) {
    // Blows may take a castle's life below 0 as it falls; a life is never
    // shown below 0.
    const double vie = std::max(0.0, Chateau.Vie);
    // Definir_Vie is shown in brackets only when its whole part differs from Vie: Vie 120 with
    // Definir_Vie 150 gives "Vie : 120 / max (150)".
    const double avecReserve = std::max(0.0, Chateau.Definir_Vie());
    std::string texte = "Vie : " + Ent(vie) + " / " + std::to_string(Chateau.MaxVie);
    if (Entier(vie) != Entier(avecReserve)) texte += " (" + Ent(avecReserve) + ")";
    return texte;
}

void ClsInterface::Afficher_Fenetre_Chateau(PinceauFenetre& fen, ClsJeuPerso& Perso) {
    const ClsJeuParam& P = main_->Parametres;
    ClsIntFenetre& f = fen.f;
    // The fief and castle are found by team and either may be missing. Without a castle the life
    // line is skipped; without a fief every stock reads "0".
    ClsJeuFief* fief = Element(main_->Fiefs, Perso.Equipe);
    ClsJeuBatiment* chateau = Element(main_->Chateaux, Perso.Equipe);
    // etatVie chooses which state every button of this panel is drawn in: 0 while alive, 1 when
    // dead.
    const std::int16_t etatVie = Perso.Vivant() ? 0 : 1;
    fen.Texte(128, 32, "Acheter");
    if (chateau) fen.Texte(32, 54, Texte_Vie_Chateau(*chateau));
    for (std::size_t i = 0; i < 3; ++i) {
        // The three repair buttons are always placed, at x 216 to 264, and drawn with frames 2 to
        // 4.
        Placer(f.BoutonsRestauration[i], static_cast<std::int32_t>(216 + 24 * i), 48);
        f.AffBoutonsAction.Afficher(fen.fx + f.BoutonsRestauration[i].PositionX, fen.fy + 48,
                                    static_cast<std::int32_t>(2 + i), etatVie, fen.SurfBack);
    }
    for (std::int32_t row = 0; row < ClsIntFenetre::Nombre_Lignes_Ressources; ++row) {
        const std::int32_t r = f.PremiereLigne + row;
        // The list stops at the last resource, even when it is shorter than the window.
        if (r >= P.NombreRessources) break;
        const std::int32_t y = 88 + 24 * row;
        fen.Texte(32, y, P.Ressources_Nom(r) + " :");
        fen.Texte(136, y, fief ? Ent(fief->Definir_Ressources(r)) : "0");
        fen.Separateur(32, y);
        for (std::int32_t j = 0; j < 3; ++j) {
            // Trade buttons are indexed by resource, not by row: resource 4 always uses buttons 12
            // to 14, wherever scrolling puts it. All three carry the same purchase price.
            ClsIntBouton& b = f.BoutonsCommerce[static_cast<std::size_t>(3 * r + j)];
            Placer(b, 216 + 24 * j, 82 + 24 * row);
            b.InfoBulle = "Prix : " + Nb(Echanges::Prix_Achat(r, P));
            f.AffBoutonsCommerce.Afficher(fen.fx + b.PositionX, fen.fy + b.PositionY, j, etatVie, fen.SurfBack);
        }
    }
    // A maximum of 0 or below means every resource fits and the square stays at the top.
    fen.Defilement(P.NombreRessources - ClsIntFenetre::Nombre_Lignes_Ressources, false);
}

// A house: its life, its cash for the owner, its trade and making.
void ClsInterface::Afficher_Fenetre_Maison(PinceauFenetre& fen, ClsJeuPerso& Perso, ClsJeuBatiment& maison) {
    const ClsJeuParam& P = main_->Parametres;
    ClsIntFenetre& f = fen.f;
    fen.Texte(128, 32, P.Batiment_Nom(maison.TypeBatiment));
    fen.Texte(32, 54,
              "Vie : " + Ent(maison.Definir_Vie()) + " / " + std::to_string(P.Batiment_MaxVie(maison.TypeBatiment)));
    // The cash line needs the character to be inside the house, not just heading to it. Its
    // transfer buttons also need the house to be finished.
    if (Perso.DansMaison) {
        fen.Texte(32, 96, "Argent : " + Ent(maison.Argent));
        for (std::size_t i = 0; i < 3 && maison.Acheve; ++i) {
            Placer(f.BoutonsTransfertArgentMaison[i], static_cast<std::int32_t>(216 + 24 * i), 90);
            f.AffBoutonsTransfert.Afficher(fen.fx + f.BoutonsTransfertArgentMaison[i].PositionX, fen.fy + 90,
                                           static_cast<std::int32_t>(i), 0, fen.SurfBack);
        }
    }
    Afficher_Commerce(f, Perso, maison, fen.SurfBack);
    // The making list is drawn only for building types that make items. The fief passed may be
    // null.
    if (P.Batiment_Fabrique(maison.TypeBatiment))
        Afficher_Fabrication(f, Perso, maison, Element(main_->Fiefs, Perso.Equipe), fen.SurfBack);
}

// The character's money and resources; in a castle, the sale buttons.
void ClsInterface::Afficher_Fenetre_Ressources(PinceauFenetre& fen, ClsJeuPerso& Perso) {
    const ClsJeuParam& P = main_->Parametres;
    ClsIntFenetre& f = fen.f;
    const std::int32_t fx = fen.fx, fy = fen.fy;
    Surface& SurfBack = fen.SurfBack;
    const ClsJeuBatiment* saMaison = Element(main_->Maisons, Perso.NoMaison);
    const bool dansChateau = Perso.DansChateau || Perso.DansChateauCible;
    const std::int16_t etatVie = Perso.Vivant() ? 0 : 1;
    fen.Texte(128, 32, dansChateau ? "Vendre" : "Ressources");
    fen.ArgentPerso(Perso);
    const std::int32_t N = P.NombreRessources;
    // Column 6 is the last index (sell everything, at x 216).
    for (std::int32_t j = 0; j < 3; ++j) {
        ClsIntBouton& b = f.BoutonsCommerce[static_cast<std::size_t>(3 * N + 2 - j)];
        b.Visible = dansChateau;
        if (dansChateau) f.AffBoutonsCommerce.Afficher(fx + b.PositionX, fy + b.PositionY, j + 6, etatVie, SurfBack);
    }
    PinceauFenetre::Cacher(f.BoutonsManger);
    PinceauFenetre::Cacher(f.BoutonsTransfertStockPerso);
    // Every per-resource trade button is hidden before the loop, so rows scrolled out of view, or
    // a panel shown outside a castle, leave none active.
    for (std::int32_t r = 0; r < 3 * N; ++r) f.BoutonsCommerce[static_cast<std::size_t>(r)].Visible = false;
    // -1 when the character has no house, which never matches a resource index.
    const std::int32_t produit = saMaison ? P.Batiment_RessourceFabrique(saMaison->TypeBatiment) : -1;
    for (std::int32_t row = 0; row < ClsIntFenetre::Nombre_Lignes_Ressources; ++row) {
        const std::int32_t r = f.PremiereLigne + row;
        if (r >= N) break;
        const std::int32_t y = 88 + 24 * row;
        fen.Texte(32, y, P.Ressources_Nom(r) + " :");
        fen.Texte(136, y, Ent(Perso.Definir_Ressources(r)) + " / " + Ent(Perso.Definir_MaxRessources(r)));
        fen.Separateur(32, y);
        if (dansChateau) {
            for (std::int32_t j = 0; j < 3; ++j) {
                ClsIntBouton& b = f.BoutonsCommerce[static_cast<std::size_t>(3 * r + j)];
                Placer(b, 216 + 24 * j, 82 + 24 * row);
                f.AffBoutonsCommerce.Afficher(fx + b.PositionX, fy + b.PositionY, j + 3, etatVie, SurfBack);
            }
        }
        // A resource can be eaten when it is listed in IndicesRessourcesManger. Its button is the
        // one at the same position in BoutonsManger.
        const auto manger = std::find(f.IndicesRessourcesManger.begin(), f.IndicesRessourcesManger.end(), r);
        if (manger != f.IndicesRessourcesManger.end()) {
            ClsIntBouton& b = f.BoutonsManger[static_cast<std::size_t>(manger - f.IndicesRessourcesManger.begin())];
            Placer(b, 184, 82 + 24 * row);
            f.AffBoutonsAction.Afficher(fx + 184, fy + b.PositionY, 0, etatVie, SurfBack);
        }
        // Stock transfer buttons appear only on the row of the resource the character's house
        // makes, and only when that house keeps a stock and the character is inside.
        if (r == produit && saMaison && saMaison->MaxStock > 0 && Perso.DansMaison) {
            for (std::size_t j = 0; j < 3; ++j) {
                ClsIntBouton& b = f.BoutonsTransfertStockPerso[j];
                Placer(b, static_cast<std::int32_t>(216 + 24 * j), 82 + 24 * row);
                f.AffBoutonsTransfert.Afficher(fx + b.PositionX, fy + b.PositionY, static_cast<std::int32_t>(j + 3), 0,
                                               SurfBack);
            }
        }
        // Each visible row places its take button over the amount column. These buttons are not
        // hidden here.
        Placer(f.BoutonsRessourcesPrendre[static_cast<std::size_t>(r)], 136, y);
    }
    fen.Defilement(N - ClsIntFenetre::Nombre_Lignes_Ressources, false);
}

void ClsInterface::Afficher_Fenetre_Personnage(PinceauFenetre& fen, ClsJeuPerso& Perso) {
    const ClsJeuParam& P = main_->Parametres;
    const ClsJeuBatiment* saMaison = Element(main_->Maisons, Perso.NoMaison);
    fen.Texte(128, 32, Perso.Nom);
    // The trade line is shown only once the character's house is finished.
    if (saMaison && saMaison->Acheve) {
        fen.Texte(32, 70, "Métier :");
        fen.Texte(104, 70, P.Batiment_Metier(saMaison->TypeBatiment, Perso.Sexe));
    }
    fen.Texte(224, 70, "Niv+");
    // One entry per gauge row. pourcentBlanc puts a space before "%" and is true only for life. A
    // bonus is shown in colour 128 only when it is at least 1.
    const struct {
        int y;
        const char* libelle;
        std::string valeur;
        double progression;
        bool pourcentBlanc;
        double bonus;
    } lignes[] = {
        {94, "Vie :", Ent(Perso.Vie) + " / " + Nb(Perso.Definir_MaxVie()), Perso.Progression_Vie(), true,
         Perso.Definir_BonusVie()},
        {118, "Energie :", Ent(Perso.Energie) + " / " + Nb(Perso.Definir_MaxEnergie()), Perso.Progression_energie(),
         false, Perso.Definir_BonusEnergie()},
        {142, "Magie :", Ent(Perso.Magie) + " / " + Nb(Perso.Definir_MaxMagie()), Perso.Progression_Magie(), false,
         Perso.Definir_BonusMagie()},
        {166, "Moral :", Ent(Perso.Moral) + " / " + Nb(Perso.Definir_MaxMoral()), Perso.Progression_Moral(), false,
         Perso.Definir_BonusMoral()},
        {202, "Attaque :", Ent(Perso.Definir_Attaque()) + " / " + Nb(Perso.Definir_MaxAttaque()),
         Perso.Progression_Attaque(), false, Perso.Definir_BonusAttaque()},
        {226, "Défense :", Ent(Perso.Definir_Defense()) + " / " + Nb(Perso.Definir_MaxDefense()),
         Perso.Progression_Defense(), false, Perso.Definir_BonusDefense()},
    };
    for (const auto& l : lignes) {
        fen.Texte(32, l.y, l.libelle);
        fen.Texte(104, l.y, l.valeur);
        // The progression is a fraction: 0.375 becomes Ent(37.5).
        fen.Texte(224, l.y, Ent(l.progression * 100.0) + (l.pourcentBlanc ? " %" : "%"));
        if (l.bonus >= 1.0) fen.Texte(176, l.y, "(+" + Ent(l.bonus) + ")", 128);
    }
    fen.Texte(32, 250, "Armure :");
    fen.Texte(104, 250, std::to_string(Perso.Definir_Armure()));
    fen.Texte(32, 286, "Vitalité :");
    // CoefVitesse is shown as a percentage: 0.8 gives "80 %".
    fen.Texte(104, 286, Ent(Perso.CoefVitesse * 100.0) + " %");
    fen.Texte(32, 310, "Vitesse :");
    fen.Texte(104, 310, std::to_string(Perso.LongueurPas) + " m/s");
    if (Perso.Definir_BonusDeplacement() >= 1.0)
        fen.Texte(176, 310, "(+" + Nb(Perso.Definir_BonusDeplacement()) + ")", 128);
}

void ClsInterface::Afficher_Fenetre_Competences(PinceauFenetre& fen, ClsJeuPerso& Perso) {
    const ClsJeuParam& P = main_->Parametres;
    const ClsJeuBatiment* saMaison = Element(main_->Maisons, Perso.NoMaison);
    fen.Texte(128, 32, "Compétences");
    fen.Texte(224, 70, "Niv+");
    // n counts every competence row across the four families, drawn or not, and ends as the list
    // length used by the scroll bar.
    std::int32_t n = 0;
    // The type of the item the character's house makes at index ObjetEnCours, or -1 without a
    // house.
    const std::int32_t objetFabrique =
        saMaison ? P.Batiment_ObjetFabrique(saMaison->TypeBatiment, Perso.ObjetEnCours) : -1;
    auto Ligne = [&](const std::string& nom, bool utilise, std::int32_t niveau, bool bonus, double progression) {
        // Only rows PremiereLigne to PremiereLigne + 15 are drawn, 16 pixels apart. Later rows are
        // still counted.
        const std::int32_t rang = n++ - fen.f.PremiereLigne;
        if (rang < 0 || rang > 15) return;
        const std::int32_t y = 86 + 16 * rang;
        fen.Texte(32, y, nom + " :", utilise ? 128 : 0);
        fen.Texte(192, y, std::to_string(niveau), bonus ? 128 : 0);
        std::string p = Ent(progression * 100.0);
        // A one-digit percentage gets a leading zero: 5 is shown as "05%".
        if (p.size() < 2) p = "0" + p;
        fen.Texte(224, y, p + "%");
    };
    // An item skill is also in use while the character works a resource
    // that one of its worn items of that skill helps with.
    auto ObjetAideLaRecolte = [&](std::int16_t k) {
        // With no resource being worked, no item skill counts as helping.
        if (Perso.RessourceEnCours < 0) return false;
        for (std::int16_t e = 0; e < Perso.Nombre_Objets_Equipes(); ++e) {
            if (!Perso.Objet_Equipes_Actif(e)) continue;
            const std::int16_t type = Perso.Objet_Equipes_Type(e);
            if (P.Objet_Competence(type) == k && P.Objet_BonusCompetencesRessources(type, Perso.RessourceEnCours) >= 1)
                return true;
        }
        return false;
    };
    // Special competence 0 is highlighted while building, and 1 while destroying a house or a
    // castle.
    for (std::int16_t k = 0; k < Perso.Nombre_CompetencesSpeciales(); ++k)
        Ligne(P.Speciales_NomCompetences(k),
              (k == 0 && Perso.Action == Actions::Construire) ||
                  (k == 1 && (Perso.Action == Actions::DetruireMaison || Perso.Action == Actions::DetruireChateau)),
              Perso.Definir_Niveau_CompetenceSpeciales(k), Perso.Bonus_CompetenceSpeciales(k),
              Perso.Progression_CompetenceSpeciale(k));
    for (std::int16_t k = 0; k < Perso.Nombre_CompetencesRessources(); ++k)
        Ligne(P.Ressources_NomCompetence(k), k == Perso.RessourceEnCours, Perso.Definir_Niveau_CompetenceRessources(k),
              Perso.Bonus_CompetenceRessources(k), Perso.Progression_CompetenceRessource(k));
    // Service competence k is the skill of service k + 1: row 0 of
    // the services is "no service" and has no skill.
    for (std::int16_t k = 0; k < Perso.Nombre_CompetencesServices(); ++k)
        Ligne(P.Service_NomCompetence(k + 1), Perso.Action == Actions::PreparerService && Perso.ServiceEnCours == k + 1,
              Perso.Definir_Niveau_CompetenceServices(k), Perso.Bonus_CompetenceServices(k),
              Perso.Progression_CompetenceService(k));
    // This family starts at 1, which matches Description_Objet naming an item's competence only
    // when it is above 0.
    for (std::int16_t k = 1; k < Perso.Nombre_CompetencesObjets(); ++k)
        Ligne(P.CompetenceObjet_Nom(k),
              (Perso.Action == Actions::Fabriquer && objetFabrique >= 0 && P.Objet_Competence(objetFabrique) == k) ||
                  ObjetAideLaRecolte(k),
              Perso.Definir_Niveau_CompetenceObjets(k), Perso.Bonus_CompetenceObjets(k),
              Perso.Progression_CompetenceObjet(k));
    fen.Defilement(n - 16, false);
}

// BoutonsObjets holds the inventory slots first, then the equipped slots, starting after
// PersosNombreObjetsInventaire. Only the drawings are done here; the slot positions are already
// stored.
void ClsInterface::Afficher_Fenetre_Inventaire(PinceauFenetre& fen, ClsJeuPerso& Perso) {
    const ClsJeuParam& P = main_->Parametres;
    ClsIntFenetre& f = fen.f;
    const std::int32_t fx = fen.fx, fy = fen.fy;
    Surface& SurfBack = fen.SurfBack;
    fen.Texte(32, 32, "Equipement");
    fen.ArgentPerso(Perso);
    const std::int16_t I = Perso.Nombre_Objets_Inventaire();
    // Inventory items beyond the number of buttons are not drawn.
    for (std::int16_t i = 0; i < I && static_cast<std::size_t>(i) < f.BoutonsObjets.size(); ++i)
        if (Perso.Objet_Inventaire_Actif(i))
            AffObjets.Afficher(fx + f.BoutonsObjets[static_cast<std::size_t>(i)].PositionX,
                               fy + f.BoutonsObjets[static_cast<std::size_t>(i)].PositionY,
                               Perso.Objet_Inventaire_Apparence(i), SurfBack, vueEcran_);
    // A negative inventory size counts as 0, so the equipped slots start at button 0.
    const auto inventaire = static_cast<std::size_t>(std::max<std::int16_t>(P.PersosNombreObjetsInventaire, 0));
    for (std::int16_t e = 0; e < Perso.Nombre_Objets_Equipes(); ++e) {
        const std::size_t k = inventaire + static_cast<std::size_t>(e);
        if (!Perso.Objet_Equipes_Actif(e) || k >= f.BoutonsObjets.size()) continue;
        AffObjets.Afficher(fx + f.BoutonsObjets[k].PositionX, fy + f.BoutonsObjets[k].PositionY,
                           Perso.Objet_Equipes_Apparence(e), SurfBack, vueEcran_);
        // With a two-handed item in equipped slot 0, its picture is drawn again in the next slot,
        // with the last argument set to true.
        if (e == 0 && Perso.Objet_Equipes_2_Mains() && k + 1 < f.BoutonsObjets.size())
            AffObjets.Afficher(fx + f.BoutonsObjets[k + 1].PositionX, fy + f.BoutonsObjets[k + 1].PositionY,
                               Perso.Objet_Equipes_Apparence(e), SurfBack, vueEcran_, true);
    }
    // The shortcut numbers of the bound items.
    auto Raccourci = [&](std::int16_t type, std::size_t k) {
        // Only shortcuts 1 to 9 are written, on the slot's corner. Any other value leaves the slot
        // bare.
        const std::int16_t s = Touches_Raccourci_Objets(type);
        if (s >= 1 && s <= 9 && k < f.BoutonsObjets.size())
            fen.Texte(f.BoutonsObjets[k].PositionX, f.BoutonsObjets[k].PositionY, std::to_string(s));
    };
    for (std::int16_t e = 0; e < Perso.Nombre_Objets_Equipes(); ++e)
        if (Perso.Objet_Equipes_Actif(e))
            Raccourci(Perso.Objet_Equipes_Type(e), inventaire + static_cast<std::size_t>(e));
    for (std::int16_t i = 0; i < I; ++i)
        if (Perso.Objet_Inventaire_Actif(i)) Raccourci(Perso.Objet_Inventaire_Type(i), static_cast<std::size_t>(i));
}

void ClsInterface::Afficher_Fenetre_Bestiaire(PinceauFenetre& fen, ClsJeuPerso& Perso) {
    const ClsJeuParam& P = main_->Parametres;
    fen.Texte(128, 32, "Bestiaire");
    std::int32_t rang = 0;
    // Races are walked in alphabetical order, and at most 16 rows are drawn.
    for (std::int16_t i = 0; i < Perso.Nombre_de_lignes_du_bestiaire() && rang < 16; ++i) {
        const std::int16_t race = P.Bestiaire_Ordre_Alpha(i);
        const std::int32_t c = Perso.Definir_Bestiaire(race);
        // Unseen races are skipped. The scroll offset is compared to i, the index among all races,
        // so unseen races before PremiereLigne also count toward it.
        if (c <= 0 || i < fen.f.PremiereLigne) continue;
        const std::int32_t y = 86 + 16 * rang++;
        fen.Texte(32, y, P.Race_Nom(race, false, c >= 2) + " :");
        fen.Texte(192, y, std::to_string(c));
    }
    fen.Defilement(Perso.Nombre_de_lignes_du_bestiaire() - 16, false);
}

// Draws a house's stock line and its trade controls. A house without a stock (MaxStock 0 or below)
// shows nothing. The three kinds are tried in order: item making, shop, then service.
void ClsInterface::Afficher_Commerce(ClsIntFenetre& f, const ClsJeuPerso& Perso, ClsJeuBatiment& Maison,
                                     Surface& SurfBack) {
    const ClsJeuParam& P = main_->Parametres;
    const std::int32_t fx = f.PositionX, fy = f.PositionY;
    if (Maison.MaxStock <= 0) return;
    auto Texte = [&](std::int32_t x, std::int32_t y, const std::string& t) {
        AffTexte.CouleurAvantPlan = 0;
        AffTexte.Afficher(fx + x, fy + y, t, SurfBack);
    };
    // The stock is taken whole, and below 1 the line reads "Stock vide" instead of the amount.
    const double stock = Entier(Maison.Definir_Stock());
    const std::string quantite = Ent(stock) + " / " + Nb(Maison.MaxStock);
    if (Maison.Fabrique) {
        Texte(32, 138, "Objets : " + (stock >= 1 ? quantite : std::string("Stock vide")));
    } else if (Maison.Magasin) {
        const std::int32_t r = P.Batiment_RessourceFabrique(Maison.TypeBatiment);
        Texte(32, 138, P.Ressources_Nom(r) + " : " + (stock >= 1 ? quantite : std::string("Stock vide")));
        for (std::size_t j = 0; j < 3; ++j) {
            ClsIntBouton& b = f.BoutonsTransfertStockMaison[j];
            // Before the house is finished, its stock buttons are hidden.
            if (!Maison.Acheve) {
                b.Visible = false;
                continue;
            }
            Placer(b, static_cast<std::int32_t>(216 + 24 * j), 132);
            // The owner inside sees transfer frames. A visitor sees buy frames, and the tooltip of
            // trade button 3r + j gets the haggled price, but only when r and that index are in
            // range.
            if (Perso.DansMaison) {
                f.AffBoutonsTransfert.Afficher(fx + b.PositionX, fy + 132, static_cast<std::int32_t>(j), 0, SurfBack);
            } else {
                f.AffBoutonsCommerce.Afficher(fx + b.PositionX, fy + 132, static_cast<std::int32_t>(j), 0, SurfBack);
                const std::size_t c = static_cast<std::size_t>(3 * r) + j;
                if (r >= 0 && c < f.BoutonsCommerce.size())
                    f.BoutonsCommerce[c].InfoBulle =
                        "Prix : " + std::to_string(Perso.Prix_Marchandee(Echanges::Prix_Achat(r, P), P));
            }
        }
    } else if (Maison.Service != 0) {
        const std::int16_t s = Maison.Service;
        Texte(32, 138, P.Service_Nom(s) + " : " + (stock >= 1 ? quantite : std::string("Indisponible")));
        // The owner sees the list price and a visitor the haggled one.
        f.BoutonService.InfoBulle =
            "Prix : " +
            (Perso.DansMaison ? Nb(P.Service_Prix(s)) : std::to_string(Perso.Prix_Marchandee(P.Service_Prix(s), P)));
        f.BoutonService.Visible = true;
        // Service_Utilisable takes a non-const character, so the const is dropped for this call
        // only.
        ClsJeuPerso& perso = const_cast<ClsJeuPerso&>(Perso);
        // The service button uses frame 5, in state 0 when the service can be used and 1 when it
        // cannot.
        f.AffBoutonsAction.Afficher(fx + 216, fy + 136, 5, Echanges::Service_Utilisable(Maison, perso, P) ? 0 : 1,
                                    SurfBack);
        Texte(32, 160, P.Service_Description(s));
    }
}

// Both button vectors are rebuilt with n fresh buttons on each draw. This clears every position
// and state from the previous frame, and BoutonsObjets here holds the made items, not the
// inventory.
void ClsInterface::Afficher_Fabrication(ClsIntFenetre& f, const ClsJeuPerso& Perso, const ClsJeuBatiment& Maison,
                                        const ClsJeuFief* Fief, Surface& SurfBack) {
    const ClsJeuParam& P = main_->Parametres;
    const std::int32_t fx = f.PositionX, fy = f.PositionY;
    const std::int32_t n = std::max(P.Batiment_NombreObjetsFabriques(Maison.TypeBatiment), 0);
    f.BoutonsFabriquer.assign(static_cast<std::size_t>(n), ClsIntBouton(style_));
    f.BoutonsObjets.assign(static_cast<std::size_t>(n), ClsIntBouton(style_));
    // The offset is kept between 0 and n - 6: with n 10 and an offset of 7, it becomes 3, and with
    // n 4 it becomes 0.
    f.PremiereLigneFabrique = Sature16(std::max(std::min<std::int32_t>(f.PremiereLigneFabrique, n - 6), 0));
    // Without a fief, the age is 0.
    const std::int16_t epoque = Fief ? Fief->Epoque : 0;
    auto Texte = [&](std::int32_t x, std::int32_t y, const std::string& t) {
        AffTexte.CouleurAvantPlan = 0;
        AffTexte.Afficher(fx + x, fy + y, t, SurfBack);
    };
    for (std::int32_t k = f.PremiereLigneFabrique, row = 0; k < n && row < 6; ++k, ++row) {
        const std::int32_t type = P.Batiment_ObjetFabrique(Maison.TypeBatiment, k);
        const std::int32_t y = 160 + 32 * row;
        Texte(32, y, P.Objet_NomPluriel(type));
        ClsIntBouton& objet = f.BoutonsObjets[static_cast<std::size_t>(k)];
        Placer(objet, 168, 152 + 32 * row);
        objet.Actif = true;
        AffObjets.Afficher(fx + 168, fy + objet.PositionY, type, SurfBack, vueEcran_);
        Texte(200, y, Ent(Maison.Stock_Objets(k)) + "x");
        ClsIntBouton& fabriquer = f.BoutonsFabriquer[static_cast<std::size_t>(k)];
        fabriquer.InfoBulle = "Fabriquer : " + P.Objet_Nom(type);
        // An item is too early when its age minus 1 is above the fief's: age 3 in a fief at age 1
        // gives 2 > 1.
        const bool tropTot = P.Objet_Epoque(type) - 1 > epoque;
        // Making buttons are placed, and so shown, only for a character inside the house.
        if (Perso.DansMaison) {
            // State 2 is too early, 0 is buildable and active, and 1 covers everything else.
            std::int16_t etat = 1;
            fabriquer.Actif = false;
            if (tropTot) {
                etat = 2;
            } else if (Perso.PeutConstruire_Objet(static_cast<std::int16_t>(k), Maison, P)) {
                etat = 0;
                fabriquer.Actif = true;
            }
            Placer(fabriquer, 232, 156 + 32 * row);
            f.AffBoutonsAction.Afficher(fx + 232, fy + fabriquer.PositionY, 1, etat, SurfBack, true);
            // The number shown is how many times index k sits in the making queue.
            const auto attente = std::count(FileFabricationObjets.begin(), FileFabricationObjets.end(), k);
            if (attente > 0) Texte(240, 168 + 32 * row, std::to_string(attente));
        }
        if (Perso.Action == Actions::Fabriquer && Perso.ObjetEnCours == k) {
            const double duree = P.Objet_DureeFabrication(type);
            // A duration of 0 or below shows 100% rather than dividing by it.
            Texte(264, y, Ent(duree > 0 ? Perso.ProgressionFabrication / duree * 100.0 : 100.0) + "%");
        }
        if (tropTot) fabriquer.InfoBulle += "\r&(" + P.Epoque_Nom(P.Objet_Epoque(type) - 1) + ")";
        for (std::int32_t r = 0; r < P.NombreRessources; ++r) {
            const std::int32_t prix = P.Objet_PrixRessources(type, r);
            if (prix <= 0) continue;
            const double tenu = Perso.Definir_Ressources(r);
            // Each resource cost adds a "\r" line. A shortfall is prefixed with "&" and shows held
            // / needed: 3 held of 5 gives "&(3 / 5 name)".
            fabriquer.InfoBulle += "\r" + std::string(prix > tenu ? "&" : "") + "(" +
                                   (prix > tenu ? Ent(tenu) + " / " : std::string()) + std::to_string(prix) + " " +
                                   EnMinuscules(P.Ressources_Nom(r)) + ")";
        }
    }
    // Six rows fit, so the scroll bar is only shown for longer lists.
    if (n > 6) {
        Afficher_Defilement(f, n - 6, true, SurfBack);
    } else {
        for (ClsIntBouton& b : f.BoutonsDefilement) b.Visible = false;
    }
}

// Stores the largest first row, clipped to 16 bits. It then shows the three scroll buttons, draws
// the arrows and bar, and places the square in proportion to the first row.
void ClsInterface::Afficher_Defilement(ClsIntFenetre& f, std::int32_t LigneMax, bool Fabrique, Surface& SurfBack) {
    f.LigneMax = Sature16(LigneMax);
    for (ClsIntBouton& b : f.BoutonsDefilement) b.Visible = true;
    f.AffBoutonsDefilement.Afficher(f.BoutonsDefilementPositionX(0), f.BoutonsDefilementPositionY(0), 0, 0, SurfBack,
                                    true);
    f.AffBoutonsDefilement.Afficher(f.BoutonsDefilementPositionX(1), f.BoutonsDefilementPositionY(1), 1, 0, SurfBack,
                                    true);
    f.AffBarreDefilement.Afficher(f.BoutonsDefilementPositionX(2), f.BoutonsDefilementPositionY(2), 2, 0, SurfBack,
                                  true);
    // A list shorter than the window (LigneMax 0 or below) keeps its square
    // at the top instead of dividing by LigneMax.
    const std::int32_t L = Fabrique ? f.PremiereLigneFabrique : f.PremiereLigne;
    const double course = f.AffBarreDefilement.Hauteur - f.AffCarreDefilement.Hauteur;
    // The square moves along course = bar height − square height: with a course of 80, row 3 of 6
    // places it 40 pixels down, and clamping keeps it inside the bar.
    const double y = LigneMax > 0 ? std::clamp(L * course / LigneMax, 0.0, course) : 0.0;
    f.AffCarreDefilement.Afficher(f.BoutonsDefilementPositionX(2),
                                  f.BoutonsDefilementPositionY(2) + static_cast<std::int32_t>(Arrondi(y)), 3, 0,
                                  SurfBack, true);
}
