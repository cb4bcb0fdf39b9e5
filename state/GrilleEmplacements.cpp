// Building and keeping up the grid of what occupies the map, and the site
// tests that look only at the squares a site covers.
#include "state/GrilleEmplacements.h"

#include <algorithm>

#include "platform/Prechargement.h"
#include "state/EtatJeu.h"
#include "state/ModEmplacement.h"
#include "world/ClsJeuRessources.h"
#include "world/ClsJeuTresors.h"

namespace {

// How many records ahead the walk over the characters asks for: enough to
// keep many reads in flight while each record costs a few instructions.
constexpr std::size_t Avance = 24;
// And over the houses and deposits, smaller records read one after another.
constexpr std::size_t AvanceFixes = 16;

// Calls f(column, row) for each square of p, row by row; once with
// (0, 0) for a range that is none (the list of those of negative size).
template <class F>
void Pour_Carres(const auto& p, F&& f) {
    if (p.Colonne1 < 0) {
        f(0, 0);
        return;
    }
    for (std::int32_t r = p.Rangee0; r <= p.Rangee1; ++r)
        for (std::int32_t c = p.Colonne0; c <= p.Colonne1; ++c) f(c, r);
}

}  // namespace

GrilleEmplacements::GrilleEmplacements(const EtatJeu& Main) : main_(Main) { Reconstruire(); }

GrilleEmplacements::Boite GrilleEmplacements::Boite_Perso(const ClsJeuPerso& p) {
    return {p.PositionX, p.PositionY, p.Largeur, p.Hauteur};
}

void GrilleEmplacements::Reconstruire() {
    const EtatJeu& Main = main_;
    largeur_ = static_cast<std::int64_t>(Main.Monde.LargeurCarte) * Main.Monde.LargeurCase;
    hauteur_ = static_cast<std::int64_t>(Main.Monde.HauteurCarte) * Main.Monde.HauteurCase;
    colonnes_ = static_cast<std::int32_t>(std::clamp<std::int64_t>((largeur_ + Cote - 1) / Cote, 1, 4096));
    rangees_ = static_cast<std::int32_t>(std::clamp<std::int64_t>((hauteur_ + Cote - 1) / Cote, 1, 4096));
    Reconstruire_Fixes();
    Reconstruire_Persos();
    Entrer_Tresors();
}

void GrilleEmplacements::Reconstruire_Fixes() {
    const EtatJeu& Main = main_;
    const std::size_t total = Main.Chateaux.size() + Main.Maisons.size() + Main.Ressources.size() +
                              static_cast<std::size_t>(Main.Decors.Count());
    choses_.clear();
    choses_.reserve(total);
    boitesEntrees_.clear();
    boitesEntrees_.reserve(total);
    entrees_.clear();
    entrees_.reserve(total);
    boites_.clear();
    boites_.reserve(total);
    // Castles first: a site on a castle's square meets the castle before
    // the houses around it.
    auto ajouter = [&](Sorte s, std::int32_t i, bool entrer) {
        const auto k = static_cast<std::int32_t>(choses_.size());
        choses_.push_back({s, i});
        const Boite b = Boite_Chose(choses_.back());
        boitesEntrees_.push_back(b);
        entrees_.push_back(entrer ? 1 : 0);
        if (entrer) boites_.push_back({b.X, b.Y, b.Largeur, b.Hauteur, k});
        return k;
    };
    chateaux_ = Main.Chateaux.size();
    for (std::size_t j = 0; j < Main.Chateaux.size(); ++j) ajouter(Sorte::Chateau, static_cast<std::int32_t>(j), true);
    // A house not standing keeps no site from being free: it is entered
    // when it is raised. Most of a big world's houses are not yet built.
    maisons_.resize(Main.Maisons.size());
    for (std::size_t h = 0; h < Main.Maisons.size(); ++h)
        maisons_[h] = ajouter(Sorte::Maison, static_cast<std::int32_t>(h), Main.Maisons[h].Visible());
    ressources_.resize(Main.Ressources.size());
    for (std::size_t r = 0; r < Main.Ressources.size(); ++r)
        ressources_[r] = ajouter(Sorte::Ressource, static_cast<std::int32_t>(r), true);
    decors_ = Main.Decors.Count();
    for (std::int32_t k = 1; k <= Main.Decors.Count(); ++k) ajouter(Sorte::Decor, k, true);
    Remplir(fixes_);
}

void GrilleEmplacements::Reconstruire_Persos() {
    const std::size_t carres = static_cast<std::size_t>(colonnes_) * static_cast<std::size_t>(rangees_);
    carresPersos_.resize(carres);
    for (auto& carre : carresPersos_) carre.clear();
    persosPartout_.clear();
    persos_ = main_.Persos.size();
    boitesPersos_.resize(persos_);
    carresPerso_.resize(persos_);
    for (std::size_t i = 0; i < persos_; ++i) {
        boitesPersos_[i] = Boite_Perso(main_.Persos[i]);
        carresPerso_[i].plage = Plage_Boite(boitesPersos_[i]);
        Poser_Perso(static_cast<std::int32_t>(i), carresPerso_[i].plage);
    }
}

void GrilleEmplacements::Actualiser() {
    Actualiser_Fixes();
    Actualiser_Persos();
}

void GrilleEmplacements::Actualiser_Fixes() {
    if (Tailles_Changees()) {
        Reconstruire();
        return;
    }
    // Once the entries left behind by moves number half the grid's own,
    // entering everything again costs less than looking at them.
    if (fixes_.liens.size() > fixes_.entrees.size() / 2 + 64) {
        Reconstruire_Fixes();
        Entrer_Tresors();
        return;
    }
    // Each array walked in turn, in the order of the things (castles,
    // houses, deposits, scenery).
    const EtatJeu& Main = main_;
    for (std::size_t j = 0; j < chateaux_; ++j) {
        const ClsJeuBatiment& b = Main.Chateaux[j];
        Reentrer(j, {b.X, b.Y, b.Largeur, b.Hauteur});
    }
    // The houses and deposits are read in order: a few records ahead are
    // asked for, which a busy memory may not do by itself soon enough.
    const std::size_t maisons = maisons_.size();
    for (std::size_t h = 0; h < maisons; ++h) {
        if (h + AvanceFixes < maisons) Precharger(&Main.Maisons[h + AvanceFixes].X, &Main.Maisons[h + AvanceFixes].Vie);
        // A house that does not stand keeps no site from being free, where
        // ever it was entered.
        const ClsJeuBatiment& b = Main.Maisons[h];
        if (!b.Visible()) continue;
        Reentrer(static_cast<std::size_t>(maisons_[h]), {b.X, b.Y, b.Largeur, b.Hauteur});
    }
    const std::size_t ressources = ressources_.size();
    for (std::size_t r = 0; r < ressources; ++r) {
        if (r + AvanceFixes < ressources)
            Precharger(&Main.Ressources[r + AvanceFixes].X, &Main.Ressources[r + AvanceFixes].Y);
        const ClsJeuRessources& d = Main.Ressources[r];
        Reentrer(static_cast<std::size_t>(ressources_[r]),
                 {d.X, d.Y, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur});
    }
    for (std::size_t k = chateaux_ + maisons_.size() + ressources_.size(); k < choses_.size(); ++k)
        Reentrer(k, Boite_Chose(choses_[k]));
    // The treasures, entered again at every update: another game's
    // collection may have the same change count.
    Entrer_Tresors();
}

void GrilleEmplacements::Actualiser_Persos() {
    if (Tailles_Changees()) {
        Reconstruire();
        return;
    }
    // First one look at each character's place and size, and nothing else,
    // so that many records are on their way at once: the records ahead
    // are asked for while this one is read. Most characters move between
    // two passes, few change squares.
    const ClsJeuPerso* const persos = main_.Persos.data();
    const std::size_t n = persos_;
    bouges_.resize(n);
    std::size_t bouges = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i + Avance < n) Precharger(&persos[i + Avance].PositionX, &persos[i + Avance].Hauteur);
        const Boite b = Boite_Perso(persos[i]);
        Boite& avant = boitesPersos_[i];
        bouges_[bouges] = static_cast<std::int32_t>(i);
        bouges += avant == b ? 0 : 1;
        avant = b;
    }
    // Then those that changed squares.
    for (std::size_t k = 0; k < bouges; ++k) {
        const auto i = static_cast<std::size_t>(bouges_[k]);
        const Plage p = Plage_Boite(boitesPersos_[i]);
        if (p == carresPerso_[i].plage) continue;
        Lever_Perso(static_cast<std::int32_t>(i), carresPerso_[i].plage);
        carresPerso_[i].plage = p;
        Poser_Perso(static_cast<std::int32_t>(i), p);
    }
}

void GrilleEmplacements::Entrer_De_Nouveau(std::size_t k, const Boite& b) {
    entrees_[k] = 1;
    boitesEntrees_[k] = b;
    Ajouter(fixes_, {b.X, b.Y, b.Largeur, b.Hauteur, static_cast<std::int32_t>(k)});
}

GrilleEmplacements::Boite GrilleEmplacements::Boite_Chose(const Chose& c) const {
    const auto i = static_cast<std::size_t>(c.indice);
    switch (c.sorte) {
    case Sorte::Chateau: {
        const ClsJeuBatiment& b = main_.Chateaux[i];
        return {b.X, b.Y, b.Largeur, b.Hauteur};
    }
    case Sorte::Maison: {
        const ClsJeuBatiment& b = main_.Maisons[i];
        return {b.X, b.Y, b.Largeur, b.Hauteur};
    }
    case Sorte::Ressource: {
        const ClsJeuRessources& d = main_.Ressources[i];
        return {d.X, d.Y, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur};
    }
    case Sorte::Decor: {
        const ClsJeuDecors& d = main_.Decors(c.indice);
        return {d.X, d.Y, d.Largeur, d.Hauteur};
    }
    }
    return {0, 0, -1, -1};
}

void GrilleEmplacements::Poser_Perso(std::int32_t i, const Plage& p) {
    Places& places = carresPerso_[static_cast<std::size_t>(i)].places;
    Pour_Carres(p, [&](std::int32_t c, std::int32_t r) {
        std::vector<std::int32_t>& liste = Liste_Perso(c, r, p);
        if (const std::size_t rang = Rang(c, r, p); rang < PlacesNotees)
            places[rang] = static_cast<std::int32_t>(liste.size());
        liste.push_back(i);
    });
}

// The last of the list takes the place left: its own place in that list
// changes with it.
void GrilleEmplacements::Lever_Perso(std::int32_t i, const Plage& p) {
    const Places& places = carresPerso_[static_cast<std::size_t>(i)].places;
    Pour_Carres(p, [&](std::int32_t c, std::int32_t r) {
        std::vector<std::int32_t>& liste = Liste_Perso(c, r, p);
        const std::size_t rang = Rang(c, r, p);
        std::size_t place = 0;
        if (rang < PlacesNotees) {
            place = static_cast<std::size_t>(places[rang]);
        } else {
            const auto t = std::find(liste.begin(), liste.end(), i);
            if (t == liste.end()) return;
            place = static_cast<std::size_t>(t - liste.begin());
        }
        const std::int32_t dernier = liste.back();
        liste[place] = dernier;
        liste.pop_back();
        if (dernier == i) return;
        const auto d = static_cast<std::size_t>(dernier);
        if (const std::size_t rangDernier = Rang(c, r, carresPerso_[d].plage); rangDernier < PlacesNotees)
            carresPerso_[d].places[rangDernier] = static_cast<std::int32_t>(place);
    });
}

bool GrilleEmplacements::Persos_Conformes() const {
    if (persos_ != main_.Persos.size()) return false;
    std::size_t places = 0;
    for (std::size_t i = 0; i < persos_; ++i) {
        const Boite b = Boite_Perso(main_.Persos[i]);
        if (!(boitesPersos_[i] == b) || !(carresPerso_[i].plage == Plage_Boite(b))) return false;
        bool present = true;
        const Plage& plage = carresPerso_[i].plage;
        Pour_Carres(plage, [&](std::int32_t c, std::int32_t r) {
            const std::vector<std::int32_t>& liste = Liste_Perso(c, r, plage);
            const std::size_t rang = Rang(c, r, plage);
            ++places;
            if (rang < PlacesNotees) {
                const auto k = static_cast<std::size_t>(carresPerso_[i].places[rang]);
                present = present && k < liste.size() && liste[k] == static_cast<std::int32_t>(i);
            } else {
                present = present && std::count(liste.begin(), liste.end(), static_cast<std::int32_t>(i)) == 1;
            }
        });
        if (!present) return false;
    }
    std::size_t tenues = persosPartout_.size();
    for (const auto& carre : carresPersos_) tenues += carre.size();
    return tenues == places;
}

void GrilleEmplacements::Entrer_Tresors() {
    changementsTresors_ = main_.Tresors.Changements_Tresors();
    // Most passes have none: no squares to clear.
    if (main_.Tresors.Count() == 0) {
        tresors_.debuts.clear();
        tresors_.entrees.clear();
        tresors_.tetes.clear();
        tresors_.liens.clear();
        tresors_.partout.clear();
        return;
    }
    boites_.clear();
    for (std::int32_t k = 1; k <= main_.Tresors.Count(); ++k) {
        const ClsJeuTresors& t = main_.Tresors(k);
        boites_.push_back({t.X, t.Y, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur, k});
    }
    Remplir(tresors_);
}

// Two passes over the boxes: how many entrees each square gets, then the
// entrees, so that each square's lie side by side in the order entered.
void GrilleEmplacements::Remplir(Carres& c) {
    const std::size_t carres = static_cast<std::size_t>(colonnes_) * static_cast<std::size_t>(rangees_);
    c.debuts.assign(carres + 1, 0);
    c.tetes.assign(carres, -1);
    c.liens.clear();
    c.partout.clear();
    auto parcourir = [&](const Entree& e, auto faire) {
        const std::int32_t c1 = Colonne(static_cast<std::int64_t>(e.X) + e.Largeur);
        const std::int32_t r1 = Rangee(static_cast<std::int64_t>(e.Y) + e.Hauteur);
        for (std::int32_t r = Rangee(e.Y); r <= r1; ++r)
            for (std::int32_t col = Colonne(e.X); col <= c1; ++col) faire(Carre(col, r));
    };
    for (const Entree& e : boites_) {
        if (e.Largeur < 0 || e.Hauteur < 0) {
            c.partout.push_back(e.chose);
            continue;
        }
        parcourir(e, [&](std::size_t q) { ++c.debuts[q + 1]; });
    }
    for (std::size_t q = 0; q < carres; ++q) c.debuts[q + 1] += c.debuts[q];
    c.entrees.resize(static_cast<std::size_t>(c.debuts[carres]));
    suivantes_.assign(c.debuts.begin(), c.debuts.end() - 1);
    for (const Entree& e : boites_) {
        if (e.Largeur < 0 || e.Hauteur < 0) continue;
        parcourir(e, [&](std::size_t q) { c.entrees[static_cast<std::size_t>(suivantes_[q]++)] = e; });
    }
}

bool GrilleEmplacements::Tailles_Changees() const {
    const EtatJeu& Main = main_;
    return Main.Chateaux.size() != chateaux_ || Main.Maisons.size() != maisons_.size() ||
           Main.Ressources.size() != ressources_.size() || Main.Persos.size() != persos_ ||
           Main.Decors.Count() != decors_ ||
           static_cast<std::int64_t>(Main.Monde.LargeurCarte) * Main.Monde.LargeurCase != largeur_ ||
           static_cast<std::int64_t>(Main.Monde.HauteurCarte) * Main.Monde.HauteurCase != hauteur_;
}

// Two boxes that meet share a point; that point's square (clamped to the
// grid like both boxes) lies in both boxes' square ranges, so a thing
// entered in every square its box covers is seen from every site it meets.
void GrilleEmplacements::Ajouter(Carres& c, const Entree& e) {
    if (e.Largeur < 0 || e.Hauteur < 0) {
        c.partout.push_back(e.chose);
        return;
    }
    const std::int32_t c1 = Colonne(static_cast<std::int64_t>(e.X) + e.Largeur);
    const std::int32_t r1 = Rangee(static_cast<std::int64_t>(e.Y) + e.Hauteur);
    for (std::int32_t r = Rangee(e.Y); r <= r1; ++r)
        for (std::int32_t col = Colonne(e.X); col <= c1; ++col) {
            std::int32_t& tete = c.tetes[Carre(col, r)];
            c.liens.push_back({e, tete});
            tete = static_cast<std::int32_t>(c.liens.size() - 1);
        }
}

// The old entrees of a thing entered again stay where they were: the test
// reads its place as it is now, so they only cost a look.
void GrilleEmplacements::Deplacer_Ressource(std::size_t r) {
    if (r >= ressources_.size() || r >= main_.Ressources.size()) return;
    const auto k = static_cast<std::size_t>(ressources_[r]);
    Reentrer(k, Boite_Chose(choses_[k]));
}

void GrilleEmplacements::Deplacer_Maison(std::size_t h) {
    if (h >= maisons_.size() || h >= main_.Maisons.size()) return;
    const auto k = static_cast<std::size_t>(maisons_[h]);
    Reentrer(k, Boite_Chose(choses_[k]));
}

bool GrilleEmplacements::Touche(const Chose& c, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                                std::int32_t Hauteur) const {
    auto touche = [&](std::int32_t x2, std::int32_t y2, std::int32_t l2, std::int32_t h2) {
        return Collision_Rectangles(X, Y, x2, y2, Largeur, Hauteur, l2, h2);
    };
    const auto i = static_cast<std::size_t>(c.indice);
    switch (c.sorte) {
    case Sorte::Chateau: {
        const ClsJeuBatiment& b = main_.Chateaux[i];
        return b.Visible() && touche(b.X, b.Y, b.Largeur, b.Hauteur);
    }
    case Sorte::Maison: {
        const ClsJeuBatiment& b = main_.Maisons[i];
        return b.Visible() && touche(b.X, b.Y, b.Largeur, b.Hauteur);
    }
    case Sorte::Ressource: {
        const ClsJeuRessources& d = main_.Ressources[i];
        return touche(d.X, d.Y, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur);
    }
    case Sorte::Decor: {
        const ClsJeuDecors& d = main_.Decors(c.indice);
        return touche(d.X, d.Y, d.Largeur, d.Hauteur);
    }
    }
    return false;
}

bool GrilleEmplacements::Touche_Perso(std::size_t i, std::int32_t camp, std::int32_t X, std::int32_t Y,
                                      std::int32_t Largeur, std::int32_t Hauteur) const {
    const ClsJeuPerso& p = main_.Persos[i];
    return p.Camp != camp &&
           Collision_Rectangles(X, Y, p.PositionX, p.PositionY, Largeur, Hauteur, p.Largeur, p.Hauteur) &&
           p.Attaquable();
}

bool GrilleEmplacements::Touche_Tresor(std::int32_t k, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                                       std::int32_t Hauteur) const {
    const ClsJeuTresors& t = main_.Tresors(k);
    return Collision_Rectangles(X, Y, t.X, t.Y, Largeur, Hauteur, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur);
}

// A thing whose entered box the site misses does not stand there now: its
// box has not changed since, or it was entered again with the new one.
template <class Tester>
bool GrilleEmplacements::Cherche(const Carres& c, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                                 std::int32_t Hauteur, Tester tester) const {
    auto rencontre = [&](const Entree& e) {
        return Collision_Rectangles(X, Y, e.X, e.Y, Largeur, Hauteur, e.Largeur, e.Hauteur) && tester(e.chose);
    };
    const std::int32_t c1 = Colonne(static_cast<std::int64_t>(X) + Largeur);
    const std::int32_t r1 = Rangee(static_cast<std::int64_t>(Y) + Hauteur);
    for (std::int32_t r = Rangee(Y); r <= r1; ++r)
        for (std::int32_t col = Colonne(X); col <= c1; ++col) {
            const std::size_t q = Carre(col, r);
            const Entree* e = c.entrees.data() + c.debuts[q];
            const Entree* fin = c.entrees.data() + c.debuts[q + 1];
            for (; e != fin; ++e)
                if (rencontre(*e)) return true;
            for (std::int32_t l = c.tetes[q]; l >= 0; l = c.liens[static_cast<std::size_t>(l)].suivant)
                if (rencontre(c.liens[static_cast<std::size_t>(l)].entree)) return true;
        }
    return false;
}

bool GrilleEmplacements::Libre(std::int32_t Perso, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                               std::int32_t Hauteur) {
    if (Perso < 0 || static_cast<std::size_t>(Perso) >= main_.Persos.size()) return false;
    if (Tailles_Changees()) Reconstruire();
    else if (main_.Tresors.Changements_Tresors() != changementsTresors_) Entrer_Tresors();
    const std::int32_t camp = main_.Persos[static_cast<std::size_t>(Perso)].Camp;
    auto chose = [&](std::int32_t k) { return Touche(choses_[static_cast<std::size_t>(k)], X, Y, Largeur, Hauteur); };
    auto tresor = [&](std::int32_t k) { return Touche_Tresor(k, X, Y, Largeur, Hauteur); };
    auto perso = [&](std::int32_t i) {
        return Touche_Perso(static_cast<std::size_t>(i), camp, X, Y, Largeur, Hauteur);
    };
    for (const std::int32_t k : fixes_.partout)
        if (chose(k)) return false;
    for (const std::int32_t k : tresors_.partout)
        if (tresor(k)) return false;
    for (const std::int32_t i : persosPartout_)
        if (perso(i)) return false;
    // A site of negative size is not a range of squares either: every
    // thing is looked at.
    if (Largeur < 0 || Hauteur < 0) {
        for (std::size_t k = 0; k < choses_.size(); ++k)
            if (chose(static_cast<std::int32_t>(k))) return false;
        for (std::int32_t k = 1; k <= main_.Tresors.Count(); ++k)
            if (tresor(k)) return false;
        for (std::size_t i = 0; i < main_.Persos.size(); ++i)
            if (perso(static_cast<std::int32_t>(i))) return false;
        return main_.Monde.Constructible(X, Y, Largeur, Hauteur);
    }
    if (Cherche(fixes_, X, Y, Largeur, Hauteur, chose)) return false;
    if (!tresors_.debuts.empty() && Cherche(tresors_, X, Y, Largeur, Hauteur, tresor)) return false;
    // The characters last: the box entered is the one the character has
    // now (none moves while the grid serves), read side by side.
    const std::int32_t c1 = Colonne(static_cast<std::int64_t>(X) + Largeur);
    const std::int32_t r1 = Rangee(static_cast<std::int64_t>(Y) + Hauteur);
    for (std::int32_t r = Rangee(Y); r <= r1; ++r)
        for (std::int32_t col = Colonne(X); col <= c1; ++col)
            for (const std::int32_t i : carresPersos_[Carre(col, r)]) {
                const Boite& b = boitesPersos_[static_cast<std::size_t>(i)];
                if (Collision_Rectangles(X, Y, b.X, b.Y, Largeur, Hauteur, b.Largeur, b.Hauteur) && perso(i))
                    return false;
            }
    // The ground last: every test reads the world and none changes it, so
    // the order does not change the verdict, and the ground looks at every
    // cell of the site where the squares hold a few things.
    return main_.Monde.Constructible(X, Y, Largeur, Hauteur);
}
