// Testing what lies on a point or rectangle of the map for a character:
// mouse hits, free building sites and an ally's presence.
#include "state/ModEmplacement.h"

#include "state/EtatJeu.h"
#include "world/ClsJeuRessources.h"
#include "world/ClsJeuTresors.h"

// Tests in a fixed order what the rectangle (X, Y, Largeur, Hauteur) meets for character Perso,
// and returns the code of the first hit. A rectangle over both an enemy and a treasure therefore
// reads PersoEnnemi. When Memoriser is set, the hit's index goes to Main.IndiceEmplacement, except
// for the own castle and the terrain tests.
std::int16_t Tester_Emplacement(EtatJeu& Main, std::int32_t Perso, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                                std::int32_t Hauteur, bool Memoriser) {
    // An index outside the characters' array gives Obstacle, and nothing is remembered.
    if (Perso < 0 || static_cast<std::size_t>(Perso) >= Main.Persos.size()) return Emplacement::Obstacle;
    const ClsJeuPerso& c = Main.Persos[static_cast<std::size_t>(Perso)];
    // Indices are 0-based for characters, castles, houses and resources, but 1-based for treasures
    // and decors, whose loops run from 1 to Count().
    auto retenir = [&](std::int32_t indice) {
        if (Memoriser) Main.IndiceEmplacement = indice;
    };
    auto touche = [&](std::int32_t x2, std::int32_t y2, std::int32_t l2, std::int32_t h2) {
        return Collision_Rectangles(X, Y, x2, y2, Largeur, Hauteur, l2, h2);
    };

    for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
        const ClsJeuPerso& p = Main.Persos[i];
        // Only attackable characters of another camp stop the search here; allies and Perso itself
        // fall through to the later tests.
        if (touche(p.PositionX, p.PositionY, p.Largeur, p.Hauteur) && p.Attaquable() && p.Camp != c.Camp) {
            retenir(static_cast<std::int32_t>(i));
            return Emplacement::PersoEnnemi;
        }
    }
    for (std::int32_t k = 1; k <= Main.Tresors.Count(); ++k) {
        const ClsJeuTresors& t = Main.Tresors(k);
        if (touche(t.X, t.Y, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur)) {
            retenir(k);
            return Emplacement::Tresor;
        }
    }
    for (std::size_t j = 0; j < Main.Chateaux.size(); ++j) {
        const ClsJeuBatiment& ch = Main.Chateaux[j];
        if (!ch.Visible() || !touche(ch.X, ch.Y, ch.Largeur, ch.Hauteur)) continue;
        // The character's own castle is the one whose index equals its Equipe, and its index is
        // not remembered.
        if (static_cast<std::int32_t>(j) == c.Equipe) return Emplacement::ChateauPropre;
        retenir(static_cast<std::int32_t>(j));
        // A castle with no fief at its index gets camp -1, so it reads as an enemy castle unless
        // the character's Camp is also -1.
        const std::int32_t camp = j < Main.Fiefs.size() ? Main.Fiefs[j].Camp : -1;
        return camp == c.Camp ? Emplacement::ChateauAllie : Emplacement::ChateauEnnemi;
    }
    for (std::size_t h = 0; h < Main.Maisons.size(); ++h) {
        const ClsJeuBatiment& m = Main.Maisons[h];
        if (!m.Visible() || !touche(m.X, m.Y, m.Largeur, m.Hauteur)) continue;
        retenir(static_cast<std::int32_t>(h));
        // House h belongs to character h. The character's own house counts as finished only with
        // full life and Acheve set: MaxVie 100 with life 100 but Acheve false is still
        // MaisonEnChantier.
        if (static_cast<std::int32_t>(h) == Perso)
            return (m.Definir_Vie() == m.MaxVie && m.Acheve) ? Emplacement::MaisonAchevee
                                                             : Emplacement::MaisonEnChantier;
        // Another house takes the camp of the character at its index; a house past the end of the
        // characters' array gets -1.
        const std::int32_t camp = h < Main.Persos.size() ? Main.Persos[h].Camp : -1;
        if (camp == c.Camp) return m.Service == 1 ? Emplacement::MaisonService : Emplacement::MaisonAlliee;
        return Emplacement::MaisonEnnemie;
    }
    for (std::size_t r = 0; r < Main.Ressources.size(); ++r) {
        const ClsJeuRessources& d = Main.Ressources[r];
        if (touche(d.X, d.Y, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur)) {
            retenir(static_cast<std::int32_t>(r));
            return Emplacement::Ressource;
        }
    }
    for (std::int32_t k = 1; k <= Main.Decors.Count(); ++k) {
        const ClsJeuDecors& d = Main.Decors(k);
        if (touche(d.X, d.Y, d.Largeur, d.Hauteur)) {
            retenir(k);
            return Emplacement::Obstacle;
        }
    }
    // Nothing was hit, so the terrain alone decides between Obstacle and Libre.
    if (!Main.Monde.Constructible(X, Y, Largeur, Hauteur)) return Emplacement::Obstacle;
    return Emplacement::Libre;
}

bool Emplacement_Libre(const EtatJeu& Main, std::int32_t Perso, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                       std::int32_t Hauteur) {
    // An invalid Perso gives false, matching the Obstacle that Tester_Emplacement returns for it.
    if (Perso < 0 || static_cast<std::size_t>(Perso) >= Main.Persos.size()) return false;
    auto touche = [&](std::int32_t x2, std::int32_t y2, std::int32_t l2, std::int32_t h2) {
        return Collision_Rectangles(X, Y, x2, y2, Largeur, Hauteur, l2, h2);
    };
    if (!Main.Monde.Constructible(X, Y, Largeur, Hauteur)) return false;
    for (const ClsJeuBatiment& ch : Main.Chateaux)
        if (ch.Visible() && touche(ch.X, ch.Y, ch.Largeur, ch.Hauteur)) return false;
    for (const ClsJeuBatiment& m : Main.Maisons)
        if (m.Visible() && touche(m.X, m.Y, m.Largeur, m.Hauteur)) return false;
    for (const ClsJeuRessources& d : Main.Ressources)
        if (touche(d.X, d.Y, ClsJeuRessources::Largeur, ClsJeuRessources::Hauteur)) return false;
    for (std::int32_t k = 1; k <= Main.Decors.Count(); ++k) {
        const ClsJeuDecors& d = Main.Decors(k);
        if (touche(d.X, d.Y, d.Largeur, d.Hauteur)) return false;
    }
    for (std::int32_t k = 1; k <= Main.Tresors.Count(); ++k) {
        const ClsJeuTresors& t = Main.Tresors(k);
        if (touche(t.X, t.Y, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur)) return false;
    }
    // Perso's own camp: Perso itself and its allies never block a site.
    const std::int32_t camp = Main.Persos[static_cast<std::size_t>(Perso)].Camp;
    for (const ClsJeuPerso& p : Main.Persos)
        if (p.Camp != camp && touche(p.PositionX, p.PositionY, p.Largeur, p.Hauteur) && p.Attaquable()) return false;
    return true;
}

// True when an attackable character of Perso's camp, other than Perso, meets the rectangle. When
// Memoriser is set, the first such index in array order is stored.
bool Tester_Emplacement_Allie(EtatJeu& Main, std::int32_t Perso, std::int32_t X, std::int32_t Y, std::int32_t Largeur,
                              std::int32_t Hauteur, bool Memoriser) {
    if (Perso < 0 || static_cast<std::size_t>(Perso) >= Main.Persos.size()) return false;
    const std::int32_t camp = Main.Persos[static_cast<std::size_t>(Perso)].Camp;
    for (std::size_t i = 0; i < Main.Persos.size(); ++i) {
        const ClsJeuPerso& p = Main.Persos[i];
        // Without this skip, a character would always find itself as an ally at its own position.
        if (static_cast<std::int32_t>(i) == Perso) continue;
        if (Collision_Rectangles(X, Y, p.PositionX, p.PositionY, Largeur, Hauteur, p.Largeur, p.Hauteur) &&
            p.Attaquable() && p.Camp == camp) {
            if (Memoriser) Main.IndiceEmplacement = static_cast<std::int32_t>(i);
            return true;
        }
    }
    // No ally was found, and IndiceEmplacement keeps its earlier value.
    return false;
}
