// Pictures of the in-game interface: the button sheets under
// Images\Boutons (one column per button of a family, one row per state)
// and the window pictures under Images\Fenetres (window backgrounds and the
// HUD frame). Cell sizes come from Ini_Boutons, so the sheets always match
// what the game cuts.
#include <QFont>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>

#include "interface/BoutonsInterface.h"
#include "interface/ClsAffBouton.h"
#include "interface/PlaqueCadre.h"
#include "platform/DossierJeu.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"
#include "tools/Dessin.h"
#include "tools/Dessins.h"

namespace {

const QColor Bois(118, 84, 52), Parchemin(232, 214, 170), Encre(60, 46, 40), Or(226, 182, 72);

// The plate of a button: raised (state 0), lit (1) or greyed (2).
void Plaque(QPainter& p, QRectF r, int etat, const QColor& teinte) {
    // State 1 lightens the tint by 40 and gets a 2-px gold border. State 2 ignores the tint and
    // uses flat grey. Every plate runs a gradient from 30 lighter at the top to 30 darker at the
    // bottom.
    QColor fond = etat == 1 ? Varier(teinte, 40) : etat == 2 ? QColor(110, 110, 116) : teinte;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Varier(fond, 30));
    g.setColorAt(1, Varier(fond, -30));
    p.setPen(QPen(etat == 1 ? Or : Varier(fond, -60), etat == 1 ? 2.0 : 1.0));
    p.setBrush(g);
    // The 1-px inset keeps the border stroke inside the cell, so it does not bleed into the
    // neighbouring cell.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
}

void Lettre(QPainter& p, QRectF r, const QString& t, const QColor& c, int taille) {
    QFont f("DejaVu Sans");
    f.setPixelSize(taille);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

QString Initiale(const std::string& nom) {
    // Returns the first character of the UTF-8 name, upper-cased, or "?" when the name is empty.
    const QString q = QString::fromUtf8(nom.c_str());
    return q.isEmpty() ? QString("?") : q.left(1).toUpper();
}

// A small house, a castle, a person, a sword: the pictograms of the HUD.
void Maison(QPainter& p, QRectF r, const QColor& c) {
    const double x = r.x(), y = r.y(), l = r.width(), h = r.height();
    Rect(p, x + l * 0.25, y + h * 0.45, l * 0.5, h * 0.35, c);
    QPainterPath toit;
    toit.moveTo(x + l * 0.18, y + h * 0.47);
    toit.lineTo(x + l * 0.5, y + h * 0.2);
    toit.lineTo(x + l * 0.82, y + h * 0.47);
    toit.closeSubpath();
    Forme(p, toit, QColor(170, 70, 50));
}
// Draws a central body flanked by two taller side towers, with a dark door at the bottom centre.
void Chateau(QPainter& p, QRectF r, const QColor& c) {
    const double x = r.x(), y = r.y(), l = r.width(), h = r.height();
    Rect(p, x + l * 0.2, y + h * 0.4, l * 0.6, h * 0.42, c);
    Rect(p, x + l * 0.15, y + h * 0.25, l * 0.18, h * 0.57, c);
    Rect(p, x + l * 0.67, y + h * 0.25, l * 0.18, h * 0.57, c);
    Rect(p, x + l * 0.44, y + h * 0.62, l * 0.12, h * 0.2, QColor(90, 60, 40));
}
void Personnage(QPainter& p, QRectF r, const QColor& c) {
    const double x = r.x(), y = r.y(), l = r.width(), h = r.height();
    Ellipse(p, x + l * 0.38, y + h * 0.16, l * 0.24, h * 0.24, QColor(236, 196, 160));
    QPainterPath corps;
    corps.moveTo(x + l * 0.3, y + h * 0.84);
    corps.lineTo(x + l * 0.36, y + h * 0.44);
    corps.lineTo(x + l * 0.64, y + h * 0.44);
    corps.lineTo(x + l * 0.7, y + h * 0.84);
    corps.closeSubpath();
    Forme(p, corps, c);
}
// The blade runs diagonally from lower left to upper right, and a brown crossguard line crosses it
// near the bottom.
void Epee(QPainter& p, QRectF r) {
    const double x = r.x(), y = r.y(), l = r.width(), h = r.height();
    p.setPen(QPen(QColor(210, 214, 226), 2.5));
    p.drawLine(QPointF(x + l * 0.25, y + h * 0.75), QPointF(x + l * 0.78, y + h * 0.22));
    p.setPen(QPen(QColor(150, 110, 60), 2.5));
    p.drawLine(QPointF(x + l * 0.2, y + h * 0.58), QPointF(x + l * 0.42, y + h * 0.8));
}
// haut chooses a triangle pointing up or down; either one fills the middle band of r.
void Fleche(QPainter& p, QRectF r, bool haut, const QColor& c) {
    QPainterPath f;
    const double x = r.x(), y = r.y(), l = r.width(), h = r.height();
    if (haut) {
        f.moveTo(x + l * 0.5, y + h * 0.2);
        f.lineTo(x + l * 0.85, y + h * 0.7);
        f.lineTo(x + l * 0.15, y + h * 0.7);
    } else {
        f.moveTo(x + l * 0.5, y + h * 0.8);
        f.lineTo(x + l * 0.85, y + h * 0.3);
        f.lineTo(x + l * 0.15, y + h * 0.3);
    }
    f.closeSubpath();
    Forme(p, f, c);
}

// Builds three rows for the raised, lit and greyed states. Column 0 is a crossed house; the other
// n − 1 columns take the buildings of d.Batiments in order, and n counts one column for each
// building whose era is within NombreEpoques.
int Construire(const DonneesRegles& d, const ClsAffBouton::Tailles& t, const fs::path& dossier) {
    const int L = t[GenreBouton::Construire].Largeur, H = t[GenreBouton::Construire].Hauteur;
    int n = 1;
    for (const auto& b : d.Batiments)
        if (b.NoEpoque <= d.NombreEpoques) ++n;
    QImage image = Toile(L * n, H * 3);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int e = 0; e < 3; ++e) {
        for (int i = 0; i < n; ++i) {
            const QRectF r(i * L, e * H, L, H);
            if (i == 0) {
                // Column 0 keeps the plate state e with a red tint, and a yellow diagonal is drawn
                // across its house.
                Plaque(p, r, e, QColor(150, 70, 60));
                Maison(p, r.adjusted(4, 4, -4, -4), QColor(200, 190, 170));
                p.setPen(QPen(QColor(250, 230, 90), 3));
                p.drawLine(r.topLeft() + QPointF(8, 8), r.bottomRight() - QPointF(8, 8));
                continue;
            }
            const auto& b = d.Batiments[static_cast<std::size_t>(i - 1)];
            const QColor teinte = TeinteNom(b.Nom, 90, 170);
            // In the greyed row both the plate and the house turn grey; the raised row darkens the
            // name tint by 40.
            Plaque(p, r, e, e == 2 ? QColor(110, 110, 116) : Varier(teinte, e == 0 ? -40 : 0));
            Maison(p, r.adjusted(3, 1, -3, -9), e == 2 ? QColor(150, 150, 150) : Varier(teinte, 50));
            // The initial sits in a 14-px strip at the bottom of the cell and is bright only in
            // the lit row.
            Lettre(p, QRectF(r.x(), r.bottom() - 15, L, 14), Initiale(b.Nom),
                   e == 1 ? QColor(255, 250, 220) : QColor(200, 200, 200), 11);
        }
    }
    p.end();
    return Enregistrer(image, dossier / "Construire.bmp") ? 1 : 0;
}

int Infos(const ClsAffBouton::Tailles& t, const fs::path& dossier) {
    // Builds seven fixed icons in two rows: raised and lit.
    const int L = t[GenreBouton::Infos].Largeur, H = t[GenreBouton::Infos].Hauteur, n = 7;
    QImage image = Toile(L * n, H * 2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < n; ++i) {
            const QRectF r(i * L, e * H, L, H), c = r.adjusted(5, 5, -5, -5);
            Plaque(p, r, e, Bois);
            switch (i) {
            case 0: Maison(p, c, Parchemin); break;
            case 1: Ellipse(p, c.x() + 3, c.y() + 6, c.width() - 6, c.height() - 6, QColor(190, 150, 90)); break;
            case 2: Personnage(p, c, QColor(80, 110, 180)); break;
            // Columns 3 and 5 are text glyphs centred in the whole cell, not in the inset c.
            case 3: Lettre(p, r, "★", Or, 18); break;
            case 4: Epee(p, c); break;
            case 5: Lettre(p, r, "☠", Parchemin, 18); break;
            // The last column draws two parchment bars, one near each side.
            default:
                Rect(p, c.x() + 4, c.y() + 2, 5, c.height() - 4, Parchemin);
                Rect(p, c.right() - 9, c.y() + 2, 5, c.height() - 4, Parchemin);
                break;
            }
        }
    p.end();
    return Enregistrer(image, dossier / "Infos.bmp") ? 1 : 0;
}

int Menu(const ClsAffBouton::Tailles& t, const fs::path& dossier) {
    // Builds two text buttons in two rows; row 1 uses brighter lettering.
    const int L = t[GenreBouton::Menu].Largeur, H = t[GenreBouton::Menu].Hauteur;
    const char* textes[2] = {"Sauvegarder", "Quitter"};
    QImage image = Toile(L * 2, H * 2);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < 2; ++i) {
            const QRectF r(i * L, e * H, L, H);
            Plaque(p, r, e, Bois);
            Lettre(p, r, QString::fromUtf8(textes[i]), e ? QColor(255, 240, 180) : Parchemin, 14);
        }
    p.end();
    return Enregistrer(image, dossier / "Menu.bmp") ? 1 : 0;
}

// One order button's picture in row e of its sheet, by its kind and its
// rank among the buttons of its kind (the deposit kind, the kind of
// target).
void Bouton_Ordre(QPainter& p, const QRectF& r, PlaceBoutonOrdre place, int e, const DonneesRegles& d) {
    const QRectF c = r.adjusted(4, 4, -4, -4);
    // Row 1 is the pressed look; the formation button has a row per formation.
    Plaque(p, r, place.Genre != BoutonOrdre::Formation && e == 1 ? 1 : 0, QColor(92, 104, 84));
    switch (place.Genre) {
    case BoutonOrdre::RentrerChateau: Chateau(p, c, e == 1 ? QColor(150, 150, 150) : QColor(200, 196, 186)); break;
    case BoutonOrdre::RentrerMaison: Maison(p, c, Parchemin); break;
    case BoutonOrdre::Gisement: {
        // Rang indexes the deposits. An out-of-range rank draws "?" on the tint of that name.
        const auto k = static_cast<std::size_t>(place.Rang);
        const std::string nom = k < d.Depots.size() ? d.Depots[k].Nom : "?";
        Ellipse(p, c.x() + 2, c.y() + 2, c.width() - 4, c.height() - 4, TeinteNom(nom, 120, 200));
        Lettre(p, r, Initiale(nom), Encre, 13);
        break;
    }
    case BoutonOrdre::Attaquer:
        // Attack first draws the pictogram for the target that Rang names, then the sword over it;
        // any other Rang leaves only the sword.
        if (place.Rang == ModDialogue::CiblePerso) Personnage(p, c, QColor(170, 60, 60));
        if (place.Rang == ModDialogue::CibleMaison) Maison(p, c, QColor(200, 140, 140));
        if (place.Rang == ModDialogue::CibleChateau) Chateau(p, c, QColor(200, 140, 140));
        Epee(p, c);
        break;
    case BoutonOrdre::Tresor:
        Rect(p, c.x() + 2, c.y() + 8, c.width() - 4, c.height() - 10, QColor(150, 100, 50));
        Rect(p, c.x() + 2, c.y() + 6, c.width() - 4, 5, Or);
        break;
    case BoutonOrdre::ModeAuto: Lettre(p, r, "A", e == 1 ? Or : Parchemin, 18); break;
    case BoutonOrdre::Aide: Lettre(p, r, "!", QColor(250, 220, 120), 20); break;
    case BoutonOrdre::Arret: Rect(p, c.x() + 4, c.y() + 4, c.width() - 8, c.height() - 8, QColor(190, 60, 50)); break;
    case BoutonOrdre::Charger:
        Fleche(p, c.adjusted(0, -4, 0, -4), true, QColor(220, 90, 60));
        Fleche(p, c.adjusted(0, 4, 0, 4), true, QColor(220, 90, 60));
        break;
    case BoutonOrdre::Attitude: {
        QPainterPath bouclier;
        bouclier.moveTo(c.x() + 3, c.y() + 2);
        bouclier.lineTo(c.right() - 3, c.y() + 2);
        bouclier.lineTo(c.right() - 3, c.center().y());
        bouclier.lineTo(c.center().x(), c.bottom() - 1);
        bouclier.lineTo(c.x() + 3, c.center().y());
        bouclier.closeSubpath();
        Forme(p, bouclier, e == 1 ? QColor(200, 70, 60) : QColor(80, 120, 190));
        break;
    }
    case BoutonOrdre::Formation:
        // One dot pattern per formation: square, line, column, wedge, ring.
        for (int k = 0; k < 9; ++k) {
            double px = 0, py = 0;
            switch (e) {
            // The dot grid steps 7 px. In row 0 it is a 3 × 3 square, so k = 5 gives px = 2 and py
            // = 1.
            case 0: px = k % 3, py = k / 3; break;
            case 1: px = k * 0.25, py = 1; break;
            case 2: px = 1, py = k * 0.25; break;
            // The wedge pairs points on either side of the centre column, 0.25 out and 0.5 down
            // for each pair; k = 3 gives px = 1.25 and py = 0.5. With k / 2 = 0 for both k = 0 and
            // k = 1, those two dots share the tip.
            case 3: px = 1 + (k % 2 ? 1 : -1) * (k / 2) * 0.25, py = (k / 2) * 0.5; break;
            // Rows 4 and above place the nine dots on a unit circle around (1, 1), 0.7 rad apart,
            // so they cover 0 to 5.6 rad, just short of a full turn.
            default: px = 1 + std::cos(k * 0.7), py = 1 + std::sin(k * 0.7); break;
            }
            Ellipse(p, c.x() + 2 + px * 7, c.y() + 2 + py * 7, 4, 4, Parchemin);
        }
        break;
    }
}

int Deplacement(const DonneesRegles& d, const ClsAffBouton::Tailles& t, const fs::path& dossier) {
    const int L = t[GenreBouton::Deplacement].Largeur, H = t[GenreBouton::Deplacement].Hauteur;
    // There are five rows to hold the formation patterns 0 to 4. Other buttons differ only in row
    // 1, so rows 2 to 4 repeat row 0 for them.
    const int n = NombreBoutonsOrdre, lignes = 5;
    QImage image = Toile(L * n, H * lignes);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int e = 0; e < lignes; ++e)
        for (int i = 0; i < n; ++i)
            Bouton_Ordre(p, QRectF(i * L, e * H, L, H), *Place_Bouton_Ordre(static_cast<std::size_t>(i)), e, d);
    p.end();
    return Enregistrer(image, dossier / "Deplacement.bmp") ? 1 : 0;
}

// Small square buttons of the windows: a plate and a mark per column.
int Petits(const ClsAffBouton::Tailles& t, GenreBouton type, const fs::path& chemin,
           const std::vector<QString>& marques, const QColor& teinte, int lignes) {
    // Each mark gets one column. Row 1 is greyed (state 2) and every other row is raised, so a
    // three-row sheet repeats the raised look in rows 0 and 2.
    const int L = t[type].Largeur, H = t[type].Hauteur;
    const int n = static_cast<int>(marques.size());
    QImage image = Toile(L * n, H * lignes);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int e = 0; e < lignes; ++e)
        for (int i = 0; i < n; ++i) {
            const QRectF r(i * L, e * H, L, H);
            Plaque(p, r, e == 1 ? 2 : 0, teinte);
            Lettre(p, r, marques[static_cast<std::size_t>(i)], Parchemin, 11);
        }
    p.end();
    return Enregistrer(image, chemin) ? 1 : 0;
}

int Defilement(const ClsAffBouton::Tailles& t, const fs::path& dossier) {
    // One picture cut three ways: the arrows, the bar and the square,
    // each at its own column index in cells of its own width.
    const int la = t[GenreBouton::Defilement].Largeur, ha = t[GenreBouton::Defilement].Hauteur,
              lb = t[GenreBouton::BarreDefilement].Largeur, hb = t[GenreBouton::BarreDefilement].Hauteur,
              lc = t[GenreBouton::CarreDefilement].Largeur, hc = t[GenreBouton::CarreDefilement].Hauteur;
    // The picture is wide enough for the widest of the three cuttings: arrows in columns 0 and 1,
    // the bar in column 2 and the square in column 3, each in cells of its own width. It is as
    // tall as the tallest cell.
    const int largeur = std::max({2 * la, 3 * lb, 4 * lc}), hauteur = std::max({ha, hb, hc});
    QImage image = Toile(largeur, hauteur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Plaque(p, QRectF(0, 0, la, ha), 0, Bois);
    Fleche(p, QRectF(0, 0, la, ha), true, Parchemin);
    Plaque(p, QRectF(la, 0, la, ha), 0, Bois);
    Fleche(p, QRectF(la, 0, la, ha), false, Parchemin);
    // The bar sits at column index 2 of bar-width cells, as a strip from 30% to 70% of that cell.
    Rect(p, 2 * lb + lb * 0.3, 1, lb * 0.4, hb - 2, Varier(Bois, -20));
    // The square sits at column index 3 of square-width cells and is drawn lit.
    Plaque(p, QRectF(3 * lc, 0, lc, hc), 1, Bois);
    p.end();
    return Enregistrer(image, dossier / "Defilement.bmp") ? 1 : 0;
}

void Case(QPainter& p, double x, double y) {
    p.setPen(QPen(Varier(Bois, -20), 1));
    p.setBrush(Varier(Parchemin, -25));
    // The slot is a 33-px square whose corner is 1 px above and left of (x, y), so slots laid 32
    // px apart overlap by one pixel and share borders.
    p.drawRoundedRect(QRectF(x - 1, y - 1, 33, 33), 3, 3);
}

int Fenetres(const fs::path& dossier, int largeur, int hauteur, int inventaire) {
    // Draws three window backgrounds side by side. The first is plain; the other two carry the
    // figure and the slots in two tints.
    QImage image = Toile(largeur * 3, hauteur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // These are the pixel offsets of the ten equipment slots within a window; ex and ey are paired
    // by index.
    static constexpr int ex[10] = {38, 238, 137, 137, 137, 187, 38, 238, 88, 38};
    static constexpr int ey[10] = {124, 124, 88, 39, 166, 88, 162, 162, 104, 72};
    for (int v = 0; v < 3; ++v) {
        const QRectF r(v * largeur, 0, largeur, hauteur);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, Parchemin);
        g.setColorAt(1, Varier(Parchemin, -22));
        p.setPen(QPen(Bois, 4));
        p.setBrush(g);
        p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 10, 10);
        p.setPen(QPen(Or, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(9, 9, -9, -9), 7, 7);
        if (v == 0) continue;
        // The inventory: a figure among its equipment slots, the bag below.
        Personnage(p, QRectF(r.x() + 96, 30, 128, 176), v == 1 ? QColor(90, 110, 160) : QColor(160, 80, 120));
        for (int k = 0; k < 10; ++k) Case(p, r.x() + ex[k], ey[k]);
        // Bag slots run eight to a row, starting 32 px in and 208 px down. Slot 9 lands in column
        // 2 of row 1, at x = 96 and y = 240 within the window. Up to 24 slots fit in three rows
        // above the 350-px bottom.
        for (int i = 0; i < inventaire; ++i) Case(p, r.x() + 32 * (1 + i % 8), 208 + 32 * (i / 8));
    }
    p.end();
    return Enregistrer(image, dossier / "Fenetres.bmp") ? 1 : 0;
}

int Cadre(const fs::path& dossier) {
    // A parchment plate behind the status bars of the top-left corner; the
    // rest of the screen stays clear.
    QImage image = Toile(1280, 1024);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Bois, 3));
    p.setBrush(QColor(226, 208, 164, 255));
    const RectangleEcran& r = PlaqueCadre;
    // The plate's rectangle comes from PlaqueCadre, in the screen coordinates of the 1280 × 1024
    // canvas.
    p.drawRoundedRect(QRectF(r.Gauche, r.Haut, r.Droite - r.Gauche, r.Bas - r.Haut), 8, 8);
    p.end();
    return Enregistrer(image, dossier / "Cadre.bmp") ? 1 : 0;
}

}  // namespace

int DessinerInterface(const DonneesRegles& d, DossierJeu& dossier, const fs::path& images) {
    // Button cell sizes are read from the game folder before any sheet is drawn, so every cutting
    // size comes from there.
    const ClsAffBouton::Tailles t = ClsAffBouton::Tailles::Lire(dossier);
    const fs::path boutons = images / "Boutons", fenetres = images / "Fenetres";
    fs::create_directories(boutons);
    fs::create_directories(fenetres);
    int n = 0;
    n += Construire(d, t, boutons);
    n += Infos(t, boutons);
    n += Menu(t, boutons);
    n += Deplacement(d, t, boutons);
    // For each small family, the number of marks sets the columns and the last argument sets the
    // rows.
    n += Petits(t, GenreBouton::Action, boutons / "Action.bmp", {"M", "F", "+1", "+10", "++", "S", "X", "A", "P", "V"},
                QColor(110, 90, 60), 3);
    n += Petits(t, GenreBouton::Commerce, boutons / "Commerce.bmp", {"1", "5", "T", "1", "5", "T", "T", "I", "S"},
                QColor(150, 120, 40), 2);
    n += Petits(t, GenreBouton::Transfert, boutons / "Transfert.bmp", {"1", "5", "T", "1", "5", "T"},
                QColor(70, 100, 130), 1);
    n += Defilement(t, boutons);
    // The bag shows as many slots as the rules give a character.
    ClsFicINI persos(dossier);
    persos.NomFichier = "Ini_Parametres_Persos";
    persos.Section = "Personnages";
    // The inventory size from the character rules is clamped to 0 to 24, and a clamped value of 0
    // falls back to 16 slots.
    const int inventaire = std::clamp(static_cast<int>(Val(persos.Parametre("PersosNombreObjetsInventaire"))), 0, 24);
    n += Fenetres(fenetres, 320, 350, inventaire > 0 ? inventaire : 16);
    n += Cadre(fenetres);
    return n;
}
