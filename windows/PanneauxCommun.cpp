// The setup window panels' shared controls and their reading of
// Ini_Partie.
#include "windows/PanneauxCommun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/ClsJeuParam.h"

namespace Panneaux {

// Each slider gets the same minimum width, so the columns of every panel line up.
QSlider* Curseur(QWidget* parent) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setMinimumWidth(110);
    return s;
}

QLabel* Valeur(QWidget* parent) {
    auto* l = new QLabel("0", parent);
    l->setMinimumWidth(34);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Reads the label's text back with Val; a label built by Valeur and never set reads 0.
int Nombre(const QLabel* l) { return static_cast<int>(Val(l->text().toStdString())); }

void Alerte(QLabel* Etiquette, const char* Couleur) {
    QPalette p = Etiquette->palette();
    p.setColor(QPalette::WindowText, QColor(Couleur));
    Etiquette->setPalette(p);
}

void GarderPlace(QLabel* l) {
    QSizePolicy p = l->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    p.setHorizontalPolicy(QSizePolicy::Ignored);
    l->setSizePolicy(p);
    // The minimum height of one text line keeps an empty label from shrinking to nothing.
    l->setMinimumHeight(l->fontMetrics().height());
}

// Keeps the key and its raw value, so that a later Echec can name what was read last.
std::string Lecteur::Texte(const std::string& cle) {
    const std::string v = ini_.Parametre(cle);
    cle_ = cle;
    valeur_ = v;
    return v;
}

// The reason is chosen in order: a blank value is absent, then the caller's expected kind, then a
// value that is not a whole number, and otherwise a number the caller rejected as out of its
// bounds.
void Lecteur::Echec(const char* Attendu) const {
    std::string quoi;
    if (Rogner(valeur_).empty()) quoi = "valeur absente";
    else if (Attendu) quoi = "« " + Echapper(valeur_) + " » : " + Attendu + " attendu";
    else if (!Strict(valeur_)) quoi = "« " + Echapper(valeur_) + " » n'est pas un nombre entier";
    else quoi = "la valeur " + valeur_ + " est hors des bornes permises";
    // The game's own words first (the key, its value and the file), then
    // what is wrong, with the section.
    throw ErreurChargementPartie("Une erreur s'est produit pendant le chargement de :" + cle_ + "=" +
                                 Echapper(valeur_) + "(" + FichierIniPartie + ").\n" + std::string(FichierIniPartie) +
                                 ".ini : section [" + ini_.Section + "], clé " + cle_ + " : " + quoi + ".");
}

std::int32_t Lecteur::Config(const std::string& cle) {
    const auto v = Strict(Texte(cle));
    if (!v) Echec();
    return *v;
}

// Unlike Config, a blank value is not an error here; only a value that is present and not wholly a
// number throws.
std::optional<std::int32_t> Lecteur::Etat(const std::string& cle) {
    const std::string texte = Texte(cle);
    if (Rogner(texte).empty()) return std::nullopt;
    const auto v = Strict(texte);
    if (!v) Echec();
    return v;
}

// No check at all: whatever Val makes of the text is returned, and nothing throws.
double Lecteur::Leger(const std::string& cle) { return Val(Texte(cle)); }

// A number that parses but does not fit in 32 bits makes VersEntier32 throw range_error, and that
// value counts as no number.
std::optional<std::int32_t> Lecteur::Strict(const std::string& texte) {
    const auto v = ValeurStricte(texte);
    if (!v) return std::nullopt;
    try {
        return VersEntier32(*v);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
}

// With n = 3: 2 gives index 1; 0 gives -1, no entry; 4 or nothing gives 0; with n = 0 every value
// gives -1.
int Selection(std::optional<std::int32_t> v, int n) {
    if (!v || *v < 0 || *v > n) return n > 0 ? 0 : -1;
    return *v - 1;
}

// Position 0, read, becomes 1, which Selection turns back into index 0.
std::optional<std::int32_t> Lue(bool lu, std::int32_t position) {
    return lu ? std::optional<std::int32_t>(position + 1) : std::nullopt;
}

// The blocker silences the control's signals only until the end of this scope.
void Choisir(QComboBox* c, int i) {
    const QSignalBlocker b(c);
    c->setCurrentIndex(i);
}

void Regler(QSlider* s, int valeur) {
    const QSignalBlocker b(s);
    s->setValue(valeur);
}

// A missing value and any number other than 1 or 2 both give an unchecked box.
Qt::CheckState Coche(std::optional<std::int32_t> v) {
    if (v && *v == 1) return Qt::Checked;
    if (v && *v == 2) return Qt::PartiallyChecked;
    return Qt::Unchecked;
}

int ValeurCoche(const QCheckBox* c) {
    // Qt's check states: any other than these two is unchecked.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wswitch-enum"
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
#pragma GCC diagnostic pop
}

// The draw comes last, at index NombrePeuples, after every people.
QStringList Noms_Peuples(const ClsJeuParam& P) {
    QStringList noms;
    for (int p = 0; p < P.NombrePeuples; ++p) noms.append(QString::fromStdString(P.Peuples_Nom(p)));
    noms.append(QString::fromUtf8("Aléatoire"));
    return noms;
}

// Unique items are skipped, so a position in this list need not equal the item's number.
QStringList Objets_Armee(const ClsJeuParam& P) {
    QStringList objets;
    for (std::int32_t o = 0; o < P.NombreTypesObjets; ++o)
        if (!P.Objet_Unique(o)) objets.append(QString::fromStdString(P.Objet_Nom(o)));
    return objets;
}

std::vector<std::string> Textes(const QStringList& l) {
    std::vector<std::string> v;
    for (const QString& t : l) v.push_back(t.toStdString());
    return v;
}

}  // namespace Panneaux
