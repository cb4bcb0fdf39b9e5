// Reading a scenario file into its world line by line, every fault named
// with its line, and loading it into the game.
#include "saves/ModScenario.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/Echanges.h"
#include "platform/CheminConfine.h"
#include "platform/Chemins.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "simulation/ModGenererMonde.h"
#include "simulation/Partie.h"
#include "state/ModEmplacement.h"

namespace fs = std::filesystem;

namespace {

// Limits of what a scenario may ask for: a file's cost stays bounded.
constexpr std::int32_t MaxFiefs = 64;
constexpr std::int32_t MaxPersos = 5000;
constexpr std::int32_t MaxRessources = 20000;
constexpr std::int32_t MaxCarte = 1024;
// Characteristics, amounts and quantities a line may give.
constexpr double MaxValeur = 1e6;
constexpr double MaxArgent = 1e9;
// Tries of the draw-until-it-fits loops before their fallback.
constexpr int EssaisTirage = 200;
constexpr int EssaisEmplacement = 400;

class Lecture {
public:
    Lecture(Partie& M, std::string fichier) : M(M), P(M.Parametres), fichier_(std::move(fichier)) {}

    // Clears the fiefs, castles, characters, houses and both effect lists before reading. Then
    // each line is lowercased and handed to Ligne, with ligne_ set first so any error names that
    // line. Once every line has been read, Fin_Du_Fichier checks the file and settles the counts.
    void Lire(std::string_view texte) {
        // A scenario describes a whole world: nothing of the last game (its
        // characters outlive it) is taken into this one unasked.
        M.Fiefs.clear();
        M.Chateaux.clear();
        M.Persos.clear();
        M.Maisons.clear();
        M.EffetsPersos.clear();
        M.EffetsMaisons.clear();
        // Lowercasing every line makes keys and attribute names match in any letter case. It also
        // lowercases the values themselves, such as a character's name or an AI script name.
        const std::vector<std::string> lignes = DecouperLignes(texte);
        for (std::size_t n = 0; n < lignes.size(); ++n) {
            // Line numbers in messages are 1-based, as a text editor shows them.
            ligne_ = n + 1;
            Ligne(EnMinuscules(lignes[n]));
        }
        Fin_Du_Fichier();
    }

    // Gives character i one random item with a chance given in percent: a chance of 30 passes when
    // the draw is below 0.3. The type comes from a draw scaled by N - 1, redrawn while it lands on
    // a secret object, up to EssaisTirage times. The fallback scan then checks types 0 to N - 2 in
    // order.
    void Objet_Hasard(std::int32_t i, double chance) {
        if (!(M.Aleatoire.Nombre_Aleatoire() < chance / 100.0)) return;
        const std::int32_t N = P.NombreTypesObjets;
        // With fewer than two object types, the scale N - 1 leaves no range to draw from, so
        // nothing is given.
        if (N < 2) return;
        std::int16_t k = -1;
        for (int essai = 0; essai < EssaisTirage && k < 0; ++essai) {
            const auto t =
                static_cast<std::int16_t>(Entier(static_cast<double>(M.Aleatoire.Nombre_Aleatoire()) * (N - 1)));
            if (!P.Objet_Secret(t)) k = t;
        }
        // The draw never fits (the fixed table of a network game may never
        // reach a value): the first object that is not secret.
        for (std::int16_t t = 0; k < 0 && t < N - 1; ++t)
            if (!P.Objet_Secret(t)) k = t;
        // The index i comes from Pour_Chaque, which has already checked it against the character
        // count.
        if (k >= 0) M.Persos[static_cast<std::size_t>(i)].Objet_Ajouter_Inventaire(k, P, M.Commentaires, true);
    }

private:
    // Throws, so code after a failed check never runs. Every message carries the file name and the
    // current 1-based line.
    [[noreturn]] void Erreur(const std::string& quoi) const {
        throw ErreurFichier(fichier_, "Ligne " + std::to_string(ligne_) + " : " + quoi);
    }

    // Parses the whole text as a number. Any failure becomes a line error that quotes the text as
    // written.
    double Nombre(const std::string& t, const char* quoi) const {
        const std::optional<double> v = ValeurStricte(t);
        if (!v) Erreur(std::string(quoi) + " : « " + t + " » n'est pas un nombre.");
        return *v;
    }
    // Rounds first, then checks. With min 1 and max 5, "2.6" gives 3 and "5.7" is refused because
    // it rounds to 6. The negated test also refuses any value that compares false both ways. The
    // default bounds are the full int32 range, so the cast below is always in range.
    std::int32_t Entier32(const std::string& t, const char* quoi, long long min = -2147483648LL,
                          long long max = 2147483647LL) const {
        const double r = Arrondi(Nombre(t, quoi));
        if (!(r >= static_cast<double>(min) && r <= static_cast<double>(max)))
            Erreur(std::string(quoi) + " : " + t + " est hors des limites (" + std::to_string(min) + " à " +
                   std::to_string(max) + ").");
        return static_cast<std::int32_t>(r);
    }
    // A 1-based element number of the file, checked against the count n,
    // returned 0-based.
    std::int32_t Numero(const std::string& t, const char* quoi, long long n) const {
        // A count of zero is reported as "none exist" rather than as an out-of-range number. For
        // example, t = "3" with n = 5 returns 2.
        if (n < 1) Erreur(std::string(quoi) + " : il n'y en a aucun.");
        return Entier32(t, quoi, 1, n) - 1;
    }
    // A number within min..max.
    double Borne(const std::string& t, const char* quoi, double min, double max) const {
        // Unlike Entier32, the value is not rounded, so fractions such as 12.5 are kept.
        const double v = Nombre(t, quoi);
        if (v < min || v > max)
            Erreur(std::string(quoi) + " : " + t + " est hors des limites (" + TexteNombre(min) + " à " +
                   TexteNombre(max) + ").");
        return v;
    }
    // Any non-zero number is true, so "0.5" counts as on. A non-number is an error, not false.
    bool Booleen(const std::string& t, const char* quoi) const { return Nombre(t, quoi) != 0.0; }

    // Splits a line "key(range)_attribute=A,B" into the shared fields, then dispatches on the key.
    // A line with no "=", or one starting with "#", is either "debut", "fin" or ignored. For
    // "perso(1-3)_vie=50,2" the key is "perso(1-3)_vie", the range is characters 0 to 2, the
    // attribute is "vie", A_ is "50" and B_ is "2".
    void Ligne(const std::string& l) {
        const std::size_t egal = l.find('=');
        if (egal == std::string::npos || l.empty() || l[0] == '#') {
            if (l == "debut") Debut();
            else if (l == "fin") Fin();
            return;
        }
        const std::string cle = l.substr(0, egal);
        // Only the first comma splits A from B, so B_ keeps any later commas.
        const std::size_t virgule = l.find(',');
        if (virgule != std::string::npos) {
            if (virgule < egal) Erreur("une virgule se trouve avant le signe « = ».");
            A_ = l.substr(egal + 1, virgule - egal - 1);
            B_ = l.substr(virgule + 1);
        } else {
            A_ = l.substr(egal + 1);
            // Without a comma, B_ reads as zero for every handler that parses it.
            B_ = "0";
        }
        // Premier_ and Dernier_ change only when the line has parentheses. A line without them
        // reuses the range of the last line that had one.
        const std::size_t ouvre = l.find('(');
        if (ouvre != std::string::npos) {
            const std::size_t ferme = l.find(')', ouvre);
            if (ferme == std::string::npos) Erreur("la parenthèse ouverte n'est pas refermée par « ) ».");
            const std::size_t tiret = l.find('-');
            // A "-" inside the first parentheses makes a range, so "(2-4)" gives Premier_ 1 and
            // Dernier_ 3.
            if (tiret != std::string::npos && tiret < l.find(')')) {
                if (tiret < ouvre) Erreur("un « - » se trouve avant la parenthèse.");
                Premier_ = Indice(l.substr(ouvre + 1, tiret - ouvre - 1));
                Dernier_ = Indice(l.substr(tiret + 1, ferme - tiret - 1));
            } else {
                const std::string dedans(Rogner(l.substr(ouvre + 1, ferme - ouvre - 1)));
                if (dedans == "tous") {
                    Premier_ = 0;
                    // "tous" counts fiefs only for "fief..." lines, and characters for everything
                    // else. Houses also use the character count, which matches because
                    // nombre_persos sizes both lists alike.
                    Dernier_ = l.rfind("fief", 0) == 0 ? static_cast<std::int32_t>(M.Fiefs.size()) - 1
                                                       : static_cast<std::int32_t>(M.Persos.size()) - 1;
                } else {
                    Premier_ = Dernier_ = Indice(dedans);
                }
            }
        }
        const std::size_t souligne = l.find('_');
        // Like the range, Attribut_ is kept from the previous line when this line has no "_".
        if (souligne != std::string::npos) {
            if (souligne > egal) Erreur("le « _ » de l'attribut se trouve après le signe « = ».");
            Attribut_ = l.substr(souligne + 1, egal - souligne - 1);
        }

        // Every line's key is offered to Cle_Monde, which acts only on exact world keys. The
        // prefix tests below then pick the handler for terrain, decor, fief, character and house
        // lines.
        Cle_Monde(cle);
        if (l.rfind("terrain_carrevide", 0) == 0) Terrain(false);
        if (l.rfind("terrain_carreplein", 0) == 0) Terrain(true);
        if (l.rfind("decor", 0) == 0) Decor();
        if (l.rfind("fief", 0) == 0) Pour_Chaque(M.Fiefs.size(), "fief", [&](std::int32_t i) { Fief(i); });
        if (l.rfind("perso", 0) == 0) {
            // The running values of a range (the position of the next character, the next attack
            // target) restart from this line's own A and B.
            A_num_.reset();
            B_num_.reset();
            Pour_Chaque(M.Persos.size(), "personnage", [&](std::int32_t i) { Perso(i); });
        }
        if (l.rfind("maison", 0) == 0) {
            // A house is sited around its fief's castle, which "debut"
            // places: the house lines before it wait for it, in order.
            if (!DebutFait_) MaisonsAvantDebut_.push_back({ligne_, Premier_, Dernier_, Attribut_, A_, B_});
            else Pour_Chaque(M.Maisons.size(), "maison", [&](std::int32_t i) { Maison(i); });
        }
    }

    // A house line read before "debut", as it stood.
    struct LigneMaison {
        // The line number is saved so that errors raised during replay still name the house line.
        std::size_t Ligne;
        std::int64_t Premier, Dernier;
        std::string Attribut, A, B;
    };
    // Replays the saved house lines in file order, each with its own range, attribute and values.
    // The current line number is restored afterwards, so later errors name the "debut" line again.
    void Maisons_Avant_Debut() {
        const std::size_t ligne = ligne_;
        for (const LigneMaison& m : MaisonsAvantDebut_) {
            ligne_ = m.Ligne;
            Premier_ = m.Premier, Dernier_ = m.Dernier;
            Attribut_ = m.Attribut, A_ = m.A, B_ = m.B;
            Pour_Chaque(M.Maisons.size(), "maison", [&](std::int32_t i) { Maison(i); });
        }
        MaisonsAvantDebut_.clear();
        ligne_ = ligne;
    }

    // A number in parentheses, read leniently, minus 1. Kept in 64 bits
    // with the range it names, so that the number after it (a message's
    // "n + 1", a shape's cell) cannot overflow.
    static std::int64_t Indice(const std::string& t) { return Sature32(Arrondi(Val(t) - 1.0)); }

    // Refuses ranges that start below zero, end past the count, or run backwards. For example,
    // "(tous)" with no characters gives Dernier_ = -1 and is refused. Otherwise f runs once for
    // each 0-based index from Premier_ to Dernier_ inclusive.
    template <class F>
    void Pour_Chaque(std::size_t n, const char* quoi, F f) {
        if (Premier_ < 0 || Dernier_ >= static_cast<std::int64_t>(n) || Premier_ > Dernier_)
            Erreur(std::string("les ") + quoi + "s " + std::to_string(Premier_ + 1) + " à " +
                   std::to_string(Dernier_ + 1) + " n'existent pas (il y en a " + std::to_string(n) + ").");
        for (auto i = static_cast<std::int32_t>(Premier_); i <= Dernier_; ++i) f(i);
    }

    void Cle_Monde(const std::string& cle) {
        // "debut" builds the world from these: changed after it, the world
        // is built again from them (map, castles, characters' places), as
        // the next "debut" would, so that nothing stands in a fief or a
        // cell that no longer exists.
        const bool taille =
            cle == "nombre_fiefs" || cle == "nombre_persos" || cle == "monde_largeur" || cle == "monde_hauteur";
        // Rebuilds all fiefs and castles. Castle i belongs to fief i.
        if (cle == "nombre_fiefs") {
            const std::int32_t n = Entier32(A_, "nombre_fiefs", 1, MaxFiefs);
            // Characters already given a fief keep it: it must still exist.
            for (std::size_t k = 0; k < M.Persos.size(); ++k)
                if (M.Persos[k].Equipe >= n)
                    Erreur("le personnage " + std::to_string(k + 1) + " appartient déjà au fief " +
                           std::to_string(M.Persos[k].Equipe + 1) + ", qui n'existerait plus.");
            // assign replaces every fief with a default one, so earlier fief lines are lost and
            // each fief is initialised again by Init.
            M.Fiefs.assign(static_cast<std::size_t>(n), ClsJeuFief{});
            M.Chateaux.assign(static_cast<std::size_t>(n), ClsJeuBatiment{});
            for (std::int32_t i = 0; i < n; ++i) {
                M.Fiefs[static_cast<std::size_t>(i)].Init(P);
                M.Chateaux[static_cast<std::size_t>(i)].Proprietaire = i;
            }
        } else if (cle == "nombre_ressources") {
            // Resets the resource list to n default entries, from 0 to MaxRessources.
            const std::int32_t n = Entier32(A_, "nombre_ressources", 0, MaxRessources);
            M.Ressources.assign(static_cast<std::size_t>(n), ClsJeuRessources{});
        } else if (cle == "nombre_persos") {
            // Rebuilds the characters, their effects, the houses and the house effects together at
            // length n. Maison(i) pairs house i with character i, so these lists must stay the
            // same length. Earlier character lines are lost.
            const std::int32_t n = Entier32(A_, "nombre_persos", 1, MaxPersos);
            M.Persos.clear();
            M.Persos.reserve(static_cast<std::size_t>(n));
            // Each character is built with a pointer to the game and then initialised with its own
            // index.
            for (std::int32_t i = 0; i < n; ++i) M.Persos.emplace_back(&M).Init(i, P);
            M.EffetsPersos.assign(static_cast<std::size_t>(n), ClsJeuEffet{});
            M.Maisons.assign(static_cast<std::size_t>(n), ClsJeuBatiment{});
            M.EffetsMaisons.assign(static_cast<std::size_t>(n), ClsJeuEffet{});
            for (std::int32_t i = 0; i < n; ++i) {
                M.Maisons[static_cast<std::size_t>(i)].Proprietaire = i;
            }
        } else if (cle == "monde_largeur") {
            // The minimum of 8 matches the size that Debut demands.
            M.Monde.LargeurCarte = Entier32(A_, "monde_largeur", 8, MaxCarte);
        } else if (cle == "monde_hauteur") {
            M.Monde.HauteurCarte = Entier32(A_, "monde_hauteur", 8, MaxCarte);
        } else if (cle == "type_terrain") {
            // The terrain type is 0-based, unlike the epoch below, which Numero reads 1-based.
            M.Monde.TypeMonde =
                static_cast<std::int16_t>(Entier32(A_, "type_terrain", 0, M.Monde.NombreTypesMondes - 1));
        } else if (cle == "epoque") {
            const std::int32_t e = Numero(A_, "epoque", P.NombreEpoques);
            // Only fiefs that already exist get the epoch. Fiefs created by a later nombre_fiefs
            // keep the value Init gives them.
            for (ClsJeuFief& f : M.Fiefs) f.Epoque = static_cast<std::int16_t>(e);
        } else if (cle == "rangees") {
            // The height of each column used when a range of characters shares one "position"
            // line.
            Rangees_ = Entier32(A_, "rangees", 1, MaxPersos);
        } else if (cle == "choix_terrain") {
            // Serves both as the world type passed to Debut (when it is a valid type) and as the
            // terrain category painted by the terrain lines.
            ChoixTerrain_ = static_cast<std::int16_t>(Entier32(A_, "choix_terrain", 0, 32767));
        }
        // After "debut", rebuilding replaces the map, redraws the castles and gives every
        // character a new random place.
        if (taille && DebutFait_) Debut();
    }

    void Terrain(bool plein) {
        // "debut" generates the terrain anew: a shape drawn before it would
        // be lost, and the map may not have its size yet.
        if (!DebutFait_) return;
        // Values above the count of terrain types are refused.
        if (ChoixTerrain_ > M.Monde.NombreTypesTerrains())
            Erreur("choix_terrain " + std::to_string(ChoixTerrain_) + " ne désigne aucun type de terrain.");
        const std::int32_t W = M.Monde.LargeurCarte, H = M.Monde.HauteurCarte;
        // Indice took 1 off the numbers, so this adds it back. The cells are 0-based as written:
        // "terrain_carreplein(3-5)=10,12" covers columns 3 to 10 and rows 5 to 12.
        const std::int64_t colonne = Premier_ + 1, ligne = Dernier_ + 1;
        // The far corner is inclusive and is bounded by the map's width and height in cells.
        const std::int32_t x2 = Entier32(A_, "terrain x2", 0, W), y2 = Entier32(B_, "terrain y2", 0, H);
        if (colonne < 0 || colonne > W || ligne < 0 || ligne > H)
            Erreur("la forme de terrain commence hors de la carte.");
        const auto x1 = static_cast<std::int32_t>(colonne), y1 = static_cast<std::int32_t>(ligne);
        // Cells are numbered row by row, W to a row.
        auto cellule = [&](std::int32_t x, std::int32_t y) {
            M.Monde.Param_TerrainCategorie(y * W + x, ChoixTerrain_);
        };
        // A full shape paints every cell of the rectangle. An empty one paints only its four
        // edges.
        if (plein) {
            for (std::int32_t x = x1; x <= x2; ++x)
                for (std::int32_t y = y1; y <= y2; ++y) cellule(x, y);
        } else {
            for (std::int32_t x = x1; x <= x2; ++x) {
                cellule(x, y1);
                cellule(x, y2);
            }
            for (std::int32_t y = y1; y <= y2; ++y) {
                cellule(x1, y);
                cellule(x2, y);
            }
        }
    }

    void Decor() {
        // The number in parentheses picks the decor type, 0-based after Indice. A and B give its
        // coordinates, checked only to fit in 32 bits.
        if (Premier_ < 0 || Premier_ >= P.NombreDecors)
            Erreur("le décor " + std::to_string(Premier_ + 1) + " n'existe pas (il y en a " +
                   std::to_string(P.NombreDecors) + ").");
        M.Decors.Ajouter_Decor(static_cast<std::int16_t>(Premier_), Entier32(A_, "decor x"), Entier32(B_, "decor y"),
                               P);
    }

    // Applies one attribute to fief i and its castle. Unknown attributes are ignored without an
    // error.
    void Fief(std::int32_t i) {
        ClsJeuFief& f = M.Fiefs[static_cast<std::size_t>(i)];
        ClsJeuBatiment& c = M.Chateaux[static_cast<std::size_t>(i)];
        const std::string& a = Attribut_;
        // The people is numbered from 1 in the file and stored 0-based.
        if (a == "peuple") f.Peuple = static_cast<std::int16_t>(Numero(A_, "peuple", P.NombrePeuples));
        else if (a == "equipe") f.Camp = Entier32(A_, "equipe");
        else if (a == "epoque") f.Epoque = static_cast<std::int16_t>(Numero(A_, "epoque", P.NombreEpoques));
        else if (a == "maxvie") {
            // Setting the maximum also refills the castle's life to it.
            c.MaxVie = Entier32(A_, "maxvie", 0, static_cast<long long>(MaxValeur));
            c.Vie = c.MaxVie;
        } else if (a == "vie") c.Vie = Borne(A_, "vie", 0, MaxValeur);
        else if (a == "position") {
            c.X = Entier32(A_, "position x");
            c.Y = Entier32(B_, "position y");
        }
    }

    ClsJeuPerso& Perso_(std::int32_t i) { return M.Persos[static_cast<std::size_t>(i)]; }

    // A character line: its attribute is one of the AI's, its place or
    // move, its characteristics, who it is, or what it carries.
    void Perso(std::int32_t i) {
        if (Perso_IA(i)) return;
        if (Perso_Mouvement(i)) return;
        if (Perso_Caracteristiques(i)) return;
        if (Perso_Identite(i)) return;
        Perso_Possessions(i);
    }

    // The player's own character keeps its hero's AI settings.
    bool Perso_IA(std::int32_t i) {
        ClsJeuPerso& p = Perso_(i);
        // Only the script lines are skipped for the player's character. The "ia" line below still
        // applies to it.
        const bool autre = i != M.NoPersoJoueur();
        const std::string& a = Attribut_;
        if (a == "ia") p.IA_Active = Booleen(A_, "ia");
        else if (a == "ia_equiper") {
            if (autre) p.Equiper = Booleen(A_, "ia_equiper");
        } else if (a == "ia_manger") {
            if (autre) p.IA_Manger = Booleen(A_, "ia_manger");
        } else if (a == "ia_pacifique") {
            if (autre) p.IA_Pacifique = Booleen(A_, "ia_pacifique");
        } else if (a == "ia_temeraire") {
            if (autre) p.IA_Temeraire = Booleen(A_, "ia_temeraire");
        } else if (a == "fichier_ia") {
            if (autre) Script_IA(p);
        } else return false;
        return true;
    }

    // The character is marked as scripted even when the script is missing. Indice_IA returns a
    // negative index when no script matches.
    void Script_IA(ClsJeuPerso& p) {
        // Found whatever its letter case.
        const std::string nom(Rogner(A_));
        const std::int32_t k = M.IA2.Indice_IA(nom);
        p.IA = true;
        if (k >= 0) {
            p.FichierIA = M.IA2.AIs[static_cast<std::size_t>(k)].NomFichier;
            return;
        }
        // As for a hero whose script is gone: the character plays with
        // the basic behaviour, and the player is told once per script.
        p.FichierIA = nom;
        // insert reports a new name only the first time, so each missing script is reported once
        // per file.
        if (ScriptsAbsents_.insert(nom).second)
            M.MessagesPartie.push_back(fichier_ + " : Ligne " + std::to_string(ligne_) + " : le script d'IA « " + nom +
                                       " » est introuvable dans le dossier IAs : ses personnages auront le "
                                       "comportement de base.");
    }

    // Where it stands, where it goes, whom it attacks, whom it follows.
    bool Perso_Mouvement(std::int32_t i) {
        ClsJeuPerso& p = Perso_(i);
        const std::string& a = Attribut_;
        // The character count bounds the numbers of characters and houses alike, since both lists
        // have the same length.
        const auto n = static_cast<long long>(M.Persos.size());
        if (a == "position") {
            Placer_En_Rangees(i, p);
        } else if (a == "direction") {
            // The move is relative to the character's current place. Each offset is limited to
            // ±1e7, and the sum is saturated to 32 bits.
            p.Aller_A(Sature32(p.PositionX + Borne(A_, "direction x", -1e7, 1e7)),
                      Sature32(p.PositionY + Borne(B_, "direction y", -1e7, 1e7)));
        } else if (a == "allerchateau") {
            const std::int32_t k = Numero(A_, "allerchateau", static_cast<long long>(M.Chateaux.size()));
            p.Aller_Chateau(M.Chateaux[static_cast<std::size_t>(k)], k);
        } else if (a == "allermaison") {
            p.Aller_Maison(M.Maisons[static_cast<std::size_t>(Numero(A_, "allermaison", n))]);
        } else if (a == "attaquerperso") {
            p.Attaquer_Perso(Numero(A_, "attaquerperso", n));
        } else if (a == "attaquerpersos") {
            // Across a range, each character attacks the next target.
            // "perso(1-3)_attaquerpersos=5" has characters 1, 2 and 3 attack 5, 6 and 7. The line
            // is refused once the targets run past the last character.
            if (!A_num_) A_num_ = static_cast<double>(Numero(A_, "attaquerpersos", n));
            if (*A_num_ >= static_cast<double>(n)) Erreur("attaquerpersos vise un personnage qui n'existe pas.");
            p.Attaquer_Perso(Sature32(*A_num_));
            *A_num_ += 1;
        } else if (a == "attaquermaison") {
            p.Attaquer_Maison(Numero(A_, "attaquermaison", n));
        } else if (a == "attaquerchateau") {
            p.Attaquer_Chateau(Numero(A_, "attaquerchateau", static_cast<long long>(M.Chateaux.size())));
        } else if (a == "chef") {
            const std::int32_t k = Numero(A_, "chef", n);
            if (k == i) Erreur("un personnage ne peut pas être son propre chef.");
            // The formation offset is taken from both characters' places at this line. A later
            // "position" line does not update it.
            p.Invocateur = k;
            p.DecalageFormationX = p.PositionX - Perso_(k).PositionX;
            p.DecalageFormationY = p.PositionY - Perso_(k).PositionY;
        } else if (a == "dansunchateau") {
            Entrer_Chateau(p);
        } else {
            return false;
        }
        return true;
    }

    // A range of characters given one position stands in columns of
    // Rangees_, 24 pixels apart, from that position.
    void Placer_En_Rangees(std::int32_t i, ClsJeuPerso& p) {
        if (!A_num_) {
            A_num_ = static_cast<double>(Entier32(A_, "position x"));
            B_num_ = static_cast<double>(Entier32(B_, "position y"));
        }
        p.PositionX = p.DestinationX = Sature32(*A_num_);
        p.PositionY = p.DestinationY = Sature32(*B_num_);
        *B_num_ += 24;
        // Counting from the range's first character, every Rangees_-th one ends a column. Y then
        // goes back to the top and X moves 24 pixels right.
        if ((i - Premier_ + 1) % Rangees_ == 0) {
            *B_num_ -= 24.0 * Rangees_;
            *A_num_ += 24;
        }
    }

    void Entrer_Chateau(ClsJeuPerso& p) {
        // The castle number is 1-based in the file.
        const std::int32_t k = Numero(A_, "dansunchateau", static_cast<long long>(M.Chateaux.size()));
        const ClsJeuBatiment& c = M.Chateaux[static_cast<std::size_t>(k)];
        // Centres the character on the castle, then shifts it by the castle's entrance offset.
        p.PositionX = Sature32(Arrondi(c.X + c.Largeur / 2.0 - p.Largeur / 2.0 + c.EntreePositionX));
        p.PositionY = Sature32(Arrondi(c.Y + c.Hauteur / 2.0 - p.Hauteur / 2.0 + c.EntreePositionY));
        // Which flag is set depends on the character's fief at this line, so a "fief" line should
        // come before this one.
        if (p.Equipe == k) p.DansChateau = true;
        else p.DansChateauCible = true;
        p.Arreter();
    }

    // A maximum line sets the base and fills the current value to it.
    bool Perso_Caracteristiques(std::int32_t i) {
        // Maximum lines take values from 0 to MaxValeur and also set the current value.
        // Current-value lines accept ±MaxValeur. Fin_Du_Fichier later caps each current value at
        // its worked-out maximum.
        ClsJeuPerso& p = Perso_(i);
        const std::string& a = Attribut_;
        auto A = [&](const char* q) { return Borne(A_, q, 0, MaxValeur); };
        if (a == "maxvie") {
            p.Definir_MaxVie(A("maxvie"));
            p.Ajuster_Bonus();
            p.Vie = A("maxvie");
        } else if (a == "vie") p.Vie = Borne(A_, "vie", -MaxValeur, MaxValeur);
        else if (a == "maxenergie") {
            p.Definir_MaxEnergie(A("maxenergie"));
            p.Ajuster_Bonus();
            p.Energie = A("maxenergie");
        } else if (a == "energie") p.Energie = Borne(A_, "energie", -MaxValeur, MaxValeur);
        else if (a == "maxmagie") {
            p.Definir_MaxMagie(A("maxmagie"));
            p.Ajuster_Bonus();
            p.Magie = A("maxmagie");
        } else if (a == "magie") p.Magie = Borne(A_, "magie", -MaxValeur, MaxValeur);
        else if (a == "maxmoral") {
            p.Definir_MaxMoral(A("maxmoral"));
            p.Ajuster_Bonus();
            p.Moral = A("maxmoral");
        } else if (a == "moral") p.Moral = Borne(A_, "moral", -MaxValeur, MaxValeur);
        else if (a == "maxattaque") {
            p.Definir_MaxAttaque(A("maxattaque"));
            p.Ajuster_Bonus();
            p.Attaque = A("maxattaque");
        } else if (a == "attaque") p.Attaque = Borne(A_, "attaque", -MaxValeur, MaxValeur);
        else if (a == "maxdefense") {
            p.Definir_MaxDefense(A("maxdefense"));
            p.Ajuster_Bonus();
            p.Defense = A("maxdefense");
        } else if (a == "defense") p.Defense = Borne(A_, "defense", -MaxValeur, MaxValeur);
        else if (a == "vitesse") {
            // A speed from 0 to 1000. The bonuses are worked out again because they may depend on
            // it.
            p.Vitesse = Entier32(A_, "vitesse", 0, 1000);
            p.Ajuster_Bonus();
        } else if (a == "effetattaque")
            p.EffetAttaque = static_cast<std::int16_t>(Numero(A_, "effetattaque", P.NombreEffets));
        else return false;
        return true;
    }

    // Name, speech, race and fief: the player's own character keeps its
    // hero's name, sex and race.
    bool Perso_Identite(std::int32_t i) {
        ClsJeuPerso& p = Perso_(i);
        const bool autre = i != M.NoPersoJoueur();
        const std::string& a = Attribut_;
        if (a == "nom") {
            // The line is still consumed, so it does not fall through to the other handlers.
            if (!autre) return true;
            std::string nom(Rogner(A_));
            if (nom.empty()) Erreur("le nom est vide.");
            // The line was lowercased, so the first letter is raised again.
            p.Nom = PremiereMajuscule(nom);
        } else if (a == "parole") {
            p.Parole = Booleen(A_, "parole");
        } else if (a == "grade") {
            // Fief_De refuses the line unless the character already has a fief. The grade is
            // 1-based among that people's monsters.
            const std::int16_t peuple = M.Fiefs[static_cast<std::size_t>(Fief_De(p))].Peuple;
            const std::int32_t g = Numero(A_, "grade", P.Peuples_NombreMonstres(peuple));
            Choisir_Race_Perso(M, i, peuple, static_cast<std::int16_t>(g), false);
            p.Actualiser_Bonus();
        } else if (a == "race") {
            // The race is 0-based, from 0 to NombreRaces - 1.
            p.Changer_Race_Personnage(Entier32(A_, "race", 0, P.NombreRaces - 1), P, false);
            p.Actualiser_Bonus();
        } else if (a == "sexe") {
            if (autre) p.Sexe = Booleen(A_, "sexe");
        } else if (a == "fief") {
            // The camp is copied from the fief as it stands now, so a later fief "equipe" line
            // does not reach this character. Other characters get a new race for the fief's
            // people, and attack and defence are set to their maxima.
            p.Equipe = Numero(A_, "fief", static_cast<long long>(M.Fiefs.size()));
            const ClsJeuFief& f = M.Fiefs[static_cast<std::size_t>(p.Equipe)];
            p.Camp = f.Camp;
            if (autre) Choisir_Race_Perso(M, i, f.Peuple, -1, false);
            p.Actualiser_Bonus();
            p.Definir_Attaque(p.Definir_MaxAttaque());
            p.Definir_Defense(p.Definir_MaxDefense());
        } else {
            return false;
        }
        return true;
    }

    // Money, resources and items.
    void Perso_Possessions(std::int32_t i) {
        ClsJeuPerso& p = Perso_(i);
        const std::string& a = Attribut_;
        if (a == "argent") {
            // The spread is a percent below the amount. With amount 1000 and spread 20, the result
            // is 800 + 200 × r, so it ranges from 800 up to 1000.
            const double montant = Borne(A_, "argent", 0, MaxArgent), ecart = Borne(B_, "argent écart", 0, 100);
            const double r = M.Aleatoire.Nombre_Aleatoire();
            p.Definir_Argent(ecart == 0 ? montant : montant - montant * ecart / 100 + (montant * ecart / 100) * r);
        } else if (a == "ressource") {
            const double q = Borne(B_, "quantité", 0, MaxValeur);
            // Resource 0 means "the usual ones". Each resource that is edible, needed for
            // building, or the raw material of the character's house type gets q × r added to it.
            // Any other number sets that one resource to exactly q.
            if (Nombre(A_, "ressource") == 0) {
                const std::int16_t type = M.Maisons[static_cast<std::size_t>(i)].TypeBatiment;
                for (std::int32_t k = 0; k < P.NombreRessources; ++k) {
                    // All three questions are asked for every resource: the
                    // raw material's draws happen whatever the first two say,
                    // so every later draw of the scenario falls as the rule's.
                    const bool mangeable = P.Ressources_Mangeable(k);
                    const bool construire = P.Ressources_NecessairePourConstruire(k);
                    const bool matiere = P.Batiment_TypeMatierePremiere(type, M.Aleatoire) == k;
                    if (mangeable || construire || matiere)
                        p.Definir_Ressources(k, p.Definir_Ressources(k) + q * M.Aleatoire.Nombre_Aleatoire());
                }
            } else {
                p.Definir_Ressources(Numero(A_, "ressource", P.NombreRessources), q);
            }
        } else if (a == "objet") {
            const auto type = static_cast<std::int16_t>(Numero(A_, "objet", P.NombreTypesObjets));
            const std::int32_t nombre = Entier32(B_, "nombre d'objets", 0, 100);
            // A count of 0 still gives one item, because of the max with 1.
            for (std::int32_t k = 0; k < std::max(1, nombre); ++k)
                p.Objet_Ajouter_Inventaire(type, P, M.Commentaires, true);
            // The file says what the character carries: the game start
            // adds no race equipment to it.
            p.EquipementDecrit = true;
        } else if (a == "equipement") {
            const std::int32_t essais = Entier32(A_, "equipement", 0, 100);
            const double chance = Borne(B_, "chance", 0, 100);
            // The loop runs essais + 1 times. "equipement=3,50" makes four draws, each with a 50 %
            // chance.
            for (std::int32_t k = 0; k <= essais; ++k) Objet_Hasard(i, chance);
            p.EquipementDecrit = true;
        }
    }

    // Returns the character's fief as an index. It refuses characters whose fief is missing or out
    // of range.
    std::int32_t Fief_De(const ClsJeuPerso& p) const {
        if (p.Equipe < 0 || static_cast<std::size_t>(p.Equipe) >= M.Fiefs.size())
            Erreur("le personnage n'appartient à aucun fief : donnez-lui « fief » d'abord.");
        return p.Equipe;
    }

    // Scans every cell-aligned top-left corner where a building of this type fits on the map. It
    // keeps the free site whose centre is nearest the centre of the owner's castle. Ties keep the
    // first site found, row by row. Returns false if the character has no castle or no free site
    // exists.
    bool Emplacement_Le_Plus_Proche(std::int32_t i, std::int16_t Type, std::int32_t& X, std::int32_t& Y) const {
        const ClsJeuPerso& p = M.Persos[static_cast<std::size_t>(i)];
        if (p.Equipe < 0 || static_cast<std::size_t>(p.Equipe) >= M.Chateaux.size()) return false;
        const ClsJeuBatiment& c = M.Chateaux[static_cast<std::size_t>(p.Equipe)];
        const ClsJeuMonde& W = M.Monde;
        const auto largeur = static_cast<std::int32_t>(P.Batiment_Largeur(Type));
        const auto hauteur = static_cast<std::int32_t>(P.Batiment_Hauteur(Type));
        const double cx = c.X + c.Largeur / 2.0, cy = c.Y + c.Hauteur / 2.0;
        double meilleure = -1.0;
        for (std::int32_t y = 0; y + hauteur <= W.HauteurCarte * W.HauteurCase; y += W.HauteurCase)
            for (std::int32_t x = 0; x + largeur <= W.LargeurCarte * W.LargeurCase; x += W.LargeurCase) {
                const double d = std::hypot(x + largeur / 2.0 - cx, y + hauteur / 2.0 - cy);
                if ((meilleure < 0.0 || d < meilleure) && Emplacement_Libre(M, i, x, y, largeur, hauteur)) {
                    meilleure = d;
                    X = x;
                    Y = y;
                }
            }
        return meilleure >= 0.0;
    }

    // House i belongs to character i. Its type line needs the character's fief, for the epoch.
    void Maison(std::int32_t i) {
        ClsJeuBatiment& b = M.Maisons[static_cast<std::size_t>(i)];
        ClsJeuPerso& p = Perso_(i);
        const std::string& a = Attribut_;
        if (a == "type") {
            const std::int16_t epoque = M.Fiefs[static_cast<std::size_t>(Fief_De(p))].Epoque;
            std::int32_t T = 0;
            const double demande = Nombre(A_, "type");
            // A type of 0 asks for a random building allowed in the fief's epoch. T is 1-based,
            // and 0 means nothing found yet. The parameter epoch is reduced by 1 to compare with
            // the fief's 0-based epoch.
            if (demande == 0) {
                const std::int32_t N = P.NombreTypeBatiments;
                for (int essai = 0; essai < EssaisTirage && T == 0 && N > 1; ++essai) {
                    const auto t = static_cast<std::int32_t>(
                                       Entier(static_cast<double>(M.Aleatoire.Nombre_Aleatoire()) * (N - 1))) +
                                   1;
                    if (P.Batiment_NoEpoque(t - 1) - 1 <= epoque) T = t;
                }
                // If the draws all fail, the lowest allowed type is taken.
                for (std::int32_t t = 1; T == 0 && t < N; ++t)
                    if (P.Batiment_NoEpoque(t - 1) - 1 <= epoque) T = t;
                if (T == 0) Erreur("aucun type de bâtiment n'appartient à l'époque du fief.");
            } else {
                // An explicit type is 1-based, so T keeps the same numbering as a drawn one.
                T = Numero(A_, "type", P.NombreTypeBatiments) + 1;
            }
            std::int32_t X = 0, Y = 0;
            bool place = false;
            // Each try runs the AI's random site search again.
            for (int essai = 0; essai < EssaisEmplacement && !place; ++essai)
                place = M.IA.Chercher_Emplacement_Maison(i, X, Y, static_cast<std::int16_t>(T - 1));
            // The random search widens until most of its draws fall off the
            // map: a castle in a cramped corner could miss the room still
            // left. The free site nearest the castle is then taken, so a
            // map with room never fails to load.
            if (!place) place = Emplacement_Le_Plus_Proche(i, static_cast<std::int16_t>(T - 1), X, Y);
            if (!place) Erreur("la carte n'a pas de place pour la maison " + std::to_string(i + 1) + ".");
            // The file gives the house: its owner is not asked whether it
            // can pay, and pays what it carries of the price.
            Echanges::Creer(b, X, Y, static_cast<std::int16_t>(T - 1), p, P);
            // The new house starts at full life.
            b.Definir_Vie(b.MaxVie);
        } else if (a == "position") {
            b.X = Entier32(A_, "position x");
            b.Y = Entier32(B_, "position y");
        } else if (a == "enfeu") {
            // Sets the house's life to a random share of at most 45 %. A MaxVie of 1000 gives a
            // value from 0 up to 450.
            b.Definir_Vie(Sature32(M.Aleatoire.Nombre_Aleatoire() * b.MaxVie * 0.45));
        } else if (a == "stock") {
            // The percent is checked even for houses without stock. The stock is then a random
            // share of that percent of the capacity.
            const double pourcent = Borne(A_, "stock", 0, 100);
            if (b.MaxStock <= 0) return;
            b.Definir_Stock(Entier(M.Aleatoire.Nombre_Aleatoire() * b.MaxStock * pourcent / 100));
            if (!b.Fabrique) return;
            // In a factory, each stock unit is moved into a random object slot. With 3 units,
            // three slots each gain one and the plain stock returns to 0.
            const std::int32_t unites = Sature32(b.Definir_Stock());
            for (std::int32_t u = 0; u < unites; ++u) {
                const auto s = static_cast<std::int32_t>(
                    Entier(static_cast<double>(M.Aleatoire.Nombre_Aleatoire()) * (b.Definir_Nombre_Stock_Objet() + 1)));
                b.Definir_Stock(b.Definir_Stock() - 1);
                b.Stock_Objets(s, b.Stock_Objets(s) + 1);
            }
        }
    }

    // Builds the world from the sizes given so far: terrain, castles, AI, and a random place for
    // every character. It can run again whenever a size key changes. It ends by replaying the
    // house lines that were held back.
    void Debut() {
        if (M.Fiefs.empty()) Erreur("« debut » vient avant « nombre_fiefs » : il n'y a pas encore de château.");
        if (M.Persos.empty()) Erreur("« debut » vient avant « nombre_persos ».");
        if (M.Monde.LargeurCarte < 8 || M.Monde.HauteurCarte < 8)
            Erreur("« debut » vient avant « monde_largeur » et « monde_hauteur » : la carte n'a pas de taille.");
        // A terrain choice that is not a world type falls back to type 0.
        M.Monde.Generer_Monde(ChoixTerrain_ < M.Monde.NombreTypesMondes ? ChoixTerrain_ : 0, M.Aleatoire);
        Placer_Chateaux(M);
        M.IA.Initialiser_IA();
        const ClsJeuBatiment& c0 = M.Chateaux[0];
        for (ClsJeuPerso& p : M.Persos) {
            // Places range from 0 to the map's pixel size minus the first castle's size.
            p.PositionX =
                Sature32(Arrondi(M.Aleatoire.Nombre_Aleatoire() *
                                 (static_cast<double>(M.Monde.LargeurCase) * M.Monde.LargeurCarte - c0.Largeur)));
            p.PositionY =
                Sature32(Arrondi(M.Aleatoire.Nombre_Aleatoire() *
                                 (static_cast<double>(M.Monde.HauteurCase) * M.Monde.HauteurCarte - c0.Hauteur)));
            p.Arreter();
        }
        // Set before the replay, so replayed house lines take the direct path and are not queued
        // again.
        DebutFait_ = true;
        Maisons_Avant_Debut();
    }

    // Shapes the terrain's look and places the resources. The terrain lines must therefore come
    // before "fin" to be shaped.
    void Fin() {
        FinFaite_ = true;
        M.Monde.Reformer_Terrain();
        Placer_Ressources(M, false);
    }

    void Fin_Du_Fichier() {
        if (!DebutFait_) Erreur("le scénario n'a pas de ligne « debut » : aucun monde n'a été construit.");
        // Without "fin" the ground keeps no looks and no resource is
        // placed: a file cut short, not a world to play.
        if (!FinFaite_)
            Erreur(
                "le scénario s'arrête avant sa ligne « fin » (fichier tronqué ?) : le terrain et les ressources "
                "n'ont pas été posés.");
        // For each fief, counts its characters that are not summons, and how many of those are
        // dead.
        for (std::size_t f = 0; f < M.Fiefs.size(); ++f) {
            std::int32_t soldats = 0, morts = 0;
            for (const ClsJeuPerso& p : M.Persos) {
                if (p.Equipe != static_cast<std::int32_t>(f) || p.Invocation()) continue;
                ++soldats;
                if (!p.Vivant()) ++morts;
            }
            M.Fiefs[f].NombrePersos = soldats;
            M.Fiefs[f].NombreMorts = morts;
        }
        for (ClsJeuPerso& p : M.Persos) {
            if (p.Invocation()) {
                // A summon counts toward its summoner's invocation total and loses its own script
                // AI.
                ++Perso_(p.Invocateur).NombreInvocations;
                p.IA = false;
            }
            // The maxima as the game works them out from the base values,
            // the race and the worn items (a "maxvie" line sets the base);
            // then no current value above its maximum. A save of this world
            // then reloads the same.
            p.Actualiser_Bonus();
            p.Vie = std::min(p.Vie, p.Definir_MaxVie());
            p.Energie = std::min(p.Energie, p.Definir_MaxEnergie());
            p.Magie = std::min(p.Magie, p.Definir_MaxMagie());
            p.Moral = std::min(p.Moral, p.Definir_MaxMoral());
            p.Attaque = std::min(p.Attaque, p.Definir_MaxAttaque());
            p.Defense = std::min(p.Defense, p.Definir_MaxDefense());
        }
    }

    Partie& M;
    const ClsJeuParam& P;
    std::string fichier_;
    bool FinFaite_ = false;
    std::size_t ligne_ = 0;
    std::string A_, B_ = "0", Attribut_;
    std::optional<double> A_num_, B_num_;
    std::int64_t Premier_ = 0, Dernier_ = 0;
    std::int16_t ChoixTerrain_ = 0;
    std::int32_t Rangees_ = 1;
    bool DebutFait_ = false;
    std::vector<LigneMaison> MaisonsAvantDebut_;
    std::set<std::string> ScriptsAbsents_;
};

}  // namespace

// Errors are not caught here. They reach the caller as ErreurFichier.
void ModScenario::Lire_Scenario(std::string_view Texte, const std::string& NomFichier) {
    Lecture(Main, NomFichier).Lire(Texte);
}

// Checks the name, resolves it inside the scenario folder, refuses links, limits the size to 4
// MiB, then reads and parses the file. Any ErreurFichier becomes a game message, wipes the
// half-built world and returns false.
bool ModScenario::Charger_Scenario(const std::string& NomFichier) {
    try {
        if (!NomFichierSur(NomFichier)) throw ErreurFichier(NomFichier, "Ce nom ne désigne pas un scénario.");
        const fs::path chemin = CheminJeu(Main.Dossier.Chemin("\\Sauvegardes\\Scenarios\\"), NomFichier);
        // The scenario or its folder a link out of the game folder: not read.
        RefuserLien(Main.Dossier, chemin, NomFichier);
        std::error_code ec;
        // On a failed stat, file_size returns an error value and sets ec. Either condition is
        // refused.
        if (fs::file_size(chemin, ec) > 4 * 1024 * 1024 || ec)
            throw ErreurFichier(NomFichier, "Le scénario est introuvable ou trop gros.");
        const std::optional<std::string> texte = LireFichier(chemin);
        if (!texte) throw ErreurFichier(NomFichier, "Le scénario est introuvable ou illisible.");
        Lire_Scenario(*texte, NomFichier);
        return true;
    } catch (const ErreurFichier& e) {
        Main.MessagesPartie.push_back(e.what());
        Main.Effacer_Monde();
        return false;
    }
}

// Installs the game's scenario loader. Each call builds a new ModScenario for the given game.
void ModScenario::Brancher(Partie& Main) {
    Main.Charger_Scenario = [](Partie& m, const std::string& fichier) {
        return ModScenario(m).Charger_Scenario(fichier);
    };
}
