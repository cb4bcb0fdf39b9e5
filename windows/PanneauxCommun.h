// What the setup window's panels share: the small controls they are made
// of, the warning colour, and the reading of Ini_Partie (its table keys,
// which must be right, and its remembered choices, which fall back to a
// default). Each panel reads and writes its own section through these.
#pragma once

#include <QStringList>
#include <Qt>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class ClsFicINI;
class ClsJeuParam;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QWidget;

// The setup window's settings file.
inline constexpr const char* FichierIniPartie = "Ini_Partie";

// A configuration key of Ini_Partie is missing or wrong: the program cannot
// offer its choices. The text is the message the player sees.
class ErreurChargementPartie : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Panneaux {

// ---- Controls ----

// A slider of the setup window, and the number shown beside it.
QSlider* Curseur(QWidget* parent);
QLabel* Valeur(QWidget* parent);
// The number a label shows.
int Nombre(const QLabel* l);
// A warning's text colour, through the palette: a style sheet would give
// the label a style engine of its own to build and polish.
void Alerte(QLabel* Etiquette, const char* Couleur);
// A hint that blinks, or that says nothing for a while, keeps its line:
// the controls below it stay where the player aims. Its width is the room
// it is given: a longer message does not widen the columns either.
void GarderPlace(QLabel* l);

// ---- Reading Ini_Partie ----

// Bounds on the counts a person may write into the tables: each becomes
// list entries or rows of controls.
constexpr std::int32_t MaxEntrees = 100;
constexpr std::int32_t MaxLignesFiefs = 64;
// The soldiers of both armies become characters of one world.
constexpr std::int32_t MaxSoldats = 2000;

// A fief row's or an army's value that the file did not give: the control
// takes the window's default.
constexpr std::int32_t Absent = std::numeric_limits<std::int32_t>::min();
constexpr std::int16_t Absent16 = std::numeric_limits<std::int16_t>::min();

// Reads the keys of the current section of Ini_Partie, and names the last
// one read when it is wrong.
class Lecteur {
public:
    explicit Lecteur(ClsFicINI& ini) : ini_(ini) {}

    std::string Texte(const std::string& cle);
    // The last key read is wrong: the message names the file, the key and
    // what is wrong with its value.
    // Attendu, when given, says what the value should be.
    [[noreturn]] void Echec(const char* Attendu = nullptr) const;
    // A table key: the whole value must be a 32-bit number.
    std::int32_t Config(const std::string& cle);
    // A remembered choice: nothing when it is missing; a value that is not
    // a 32-bit number as a whole ("2 (moyenne)") is wrong, as for a table
    // key.
    std::optional<std::int32_t> Etat(const std::string& cle);
    double Leger(const std::string& cle);

private:
    static std::optional<std::int32_t> Strict(const std::string& texte);
    ClsFicINI& ini_;
    std::string cle_, valeur_;
};

// Writes one key of the current section, the failure told once by the
// window.
using EcrireCle = std::function<void(const std::string& cle, std::int64_t valeur)>;

// A remembered 1-based choice (0 = none) in a list of n entries; one that
// no longer fits gives the first entry.
int Selection(std::optional<std::int32_t> v, int n);
// A remembered 0-based position as the 1-based value Selection reads.
std::optional<std::int32_t> Lue(bool lu, std::int32_t position);
// Sets a control without running its handler.
void Choisir(QComboBox* c, int i);
void Regler(QSlider* s, int valeur);
// A box's three states as the file keeps them: 0, 1 (ticked), 2 (partly).
Qt::CheckState Coche(std::optional<std::int32_t> v);
int ValeurCoche(const QCheckBox* c);

// The peoples a fief or an army may be, then the draw among them.
QStringList Noms_Peuples(const ClsJeuParam& P);
// The item list of an army: every item but the unique ones.
QStringList Objets_Armee(const ClsJeuParam& P);
std::vector<std::string> Textes(const QStringList& l);

}  // namespace Panneaux
