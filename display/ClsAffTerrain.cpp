// Drawing the map's ground: the terrain sheet and its animation, the tile by
// tile pass, and the pre-rendered 512 x 512 blocks with their memory.
#include "display/ClsAffTerrain.h"

#include <algorithm>
#include <cstdio>

#include "platform/Graphique.h"
#include "platform/Nombres.h"
#include "world/ClsJeuMonde.h"

namespace {

// Rounds the quotient toward minus infinity instead of toward zero, so a negative scroll lands on
// the right cell: for -5 / 512, the quotient 0 with remainder -5 and opposite signs becomes -1. b
// must not be zero; Parcourir checks that before calling.
std::int32_t DivisionEntiere(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return static_cast<std::int32_t>(q);
}

// Walks the cells (of size l x h) that cover the zone on the back buffer,
// calling f(column, row, x, y) with the cell's position; the caller's blit
// cuts each to the limits.
template <typename F>
void Parcourir(std::int32_t origineX, std::int32_t origineY, std::int32_t defilementX, std::int32_t defilementY,
               std::int32_t l, std::int32_t h, const Rectangle& limite, F&& f) {
    // A cell size of zero or less would divide by zero below and never move the loops forward.
    if (limite.Vide() || l <= 0 || h <= 0) return;
    // c0, r0 are the cells holding the scrolled map pixel. x0, y0 are where those cells start on
    // the back buffer, computed in 64 bits. With l = 32 and defilementX = 100, c0 = 3 and x0 =
    // origineX - 4. With defilementX = -40, c0 = -2 and x0 = origineX - 24.
    const std::int32_t c0 = DivisionEntiere(defilementX, l), r0 = DivisionEntiere(defilementY, h);
    const std::int64_t x0 = static_cast<std::int64_t>(origineX) -
                            (static_cast<std::int64_t>(defilementX) - static_cast<std::int64_t>(c0) * l);
    const std::int64_t y0 = static_cast<std::int64_t>(origineY) -
                            (static_cast<std::int64_t>(defilementY) - static_cast<std::int64_t>(r0) * h);
    // Rows run until the bottom of the limit. Rows that end above its top are skipped but still
    // counted in j, so the row numbers stay right.
    for (std::int64_t y = y0, j = 0; y < limite.Bas; y += h, ++j) {
        if (y + h <= limite.Haut) continue;
        for (std::int64_t x = x0, i = 0; x < limite.Droite; x += l, ++i) {
            if (x + l <= limite.Gauche) continue;
            f(static_cast<std::int64_t>(c0) + i, static_cast<std::int64_t>(r0) + j, static_cast<std::int32_t>(x),
              static_cast<std::int32_t>(y));
        }
    }
}

// The zone's right and bottom are capped by the view's size in back-buffer coordinates. The left
// and top are the origin as given.
Rectangle Limite(std::int32_t origineX, std::int32_t origineY, std::int32_t largeurZone, std::int32_t hauteurZone,
                 const Vue& vue) {
    return {origineX, origineY, std::min<std::int32_t>(vue.LargeurVue, origineX + largeurZone),
            std::min<std::int32_t>(vue.HauteurVue, origineY + hauteurZone)};
}

}  // namespace

void ClsAffTerrain::Charger(Graphique& dd, std::string_view TerrainZone) {
    std::string chemin = "\\Images\\terrains\\";
    chemin += TerrainZone;
    chemin += ".bmp";
    // The picture's own message names the file and what is wrong with it:
    // missing, empty, cut short, not a picture.
    try {
        // A failed load's ErreurImage is thrown again with the terrain zone's name in front of its
        // message.
        Charger(dd.Charger(chemin));
    } catch (const ErreurImage& e) {
        throw ErreurImage("Texture du terrain " + std::string(TerrainZone) + " : " + e.what(), dd.Chemin(chemin));
    }
}

void ClsAffTerrain::Charger(Surface feuille) {
    // Blocks drawn from the previous sheet would show stale pixels, so they are dropped.
    // Modeliser_Carte must run again before AfficheVeryFast draws anything.
    feuille_ = std::make_shared<const Surface>(std::move(feuille));
    Liberer_Blocs();
}

void ClsAffTerrain::Animation_Suivante(const ClsJeuMonde& Monde, std::int32_t Vitesse) {
    if (!Monde.TerrainAnime) return;
    const std::int16_t n = Monde.NombreEtapesAnimation;
    // With fewer than two frames there is nothing to turn back from.
    if (n < 2) {
        EtapeTerrain_ = 0;
        SensDescendant_ = false;
        return;
    }
    // The frame moves only on the call where the counter goes past Vitesse, so once every Vitesse
    // + 1 calls. With Vitesse = 2, two calls return here and the third one steps.
    if (++CompteurAnimation_ <= Vitesse) return;
    CompteurAnimation_ = 0;
    EtapeTerrain_ = static_cast<std::int16_t>(EtapeTerrain_ + (SensDescendant_ ? -1 : 1));
    // The clamp keeps the frame in range when the frame count has shrunk since the last call. A
    // frame of 5 moving up with n = 3 becomes 2 and turns downward. With n = 3 the frames run 0,
    // 1, 2, 1, 0, 1.
    EtapeTerrain_ = std::clamp<std::int16_t>(EtapeTerrain_, 0, static_cast<std::int16_t>(n - 1));
    if (EtapeTerrain_ == n - 1) SensDescendant_ = true;
    if (EtapeTerrain_ == 0) SensDescendant_ = false;
}

std::int16_t ClsAffTerrain::EtapeAffichee(const ClsJeuMonde& Monde) const {
    if (!Monde.TerrainAnime || Monde.NombreEtapesAnimation < 2) return 0;
    // The stored frame may come from a larger frame count, so it is capped at the last frame of
    // the current one.
    return std::min<std::int16_t>(EtapeTerrain_, static_cast<std::int16_t>(Monde.NombreEtapesAnimation - 1));
}

std::int32_t ClsAffTerrain::LigneFeuille(const ClsJeuMonde& Monde, std::int32_t categorie, std::int32_t etape) {
    // Accepted types run from 0 to NombreTypesTerrains() inclusive. Each earlier animated type
    // adds images - 1 rows. With 4 frames where type 1 is animated, type 2 sits on row 5, and type
    // 1 at frame 2 on row 3.
    if (categorie < 0 || categorie > Monde.NombreTypesTerrains()) return -1;
    const std::int32_t images = std::max<std::int32_t>(1, Monde.NombreEtapesAnimation);
    std::int32_t ligne = categorie;
    for (std::int32_t a = 0; a < categorie; ++a)
        if (Monde.TypeTerrain(a).Animation) ligne += images - 1;
    if (Monde.TypeTerrain(categorie).Animation) ligne += std::clamp(etape, 0, images - 1);
    return ligne;
}

std::int32_t ClsAffTerrain::NombreLignesFeuille(const ClsJeuMonde& Monde) {
    const std::int32_t n = Monde.NombreTypesTerrains();
    const std::int32_t images = std::max<std::int32_t>(1, Monde.NombreEtapesAnimation);
    // The last row of the sheet is the last type at its last frame, so the count is that row plus
    // one.
    return LigneFeuille(Monde, n, images - 1) + 1;
}

Rectangle ClsAffTerrain::RectangleCase(const ClsJeuMonde& Monde, std::int32_t cx, std::int32_t cy,
                                       std::int16_t etape) const {
    // Map cells are stored row by row. Unknown categories (row -1) and appearance columns outside
    // 0..15 give an empty rectangle. With 32 x 32 cells, column 3 on row 5 covers x 96..128 and y
    // 160..192.
    const std::int32_t i = cy * Monde.LargeurCarte + cx;
    const std::int32_t ligne = LigneFeuille(Monde, Monde.Param_TerrainCategorie(i), etape);
    const std::int32_t colonne = Monde.Param_TerrainApparence(i);
    if (ligne < 0 || colonne < 0 || colonne >= NombreApparences) return {};
    return {colonne * LargeurCase, ligne * HauteurCase, (colonne + 1) * LargeurCase, (ligne + 1) * HauteurCase};
}

void ClsAffTerrain::AfficheFast(std::int32_t OrigineX, std::int32_t OrigineY, std::int32_t DefilementX,
                                std::int32_t DefilementY, std::int32_t LargeurZone, std::int32_t HauteurZone,
                                Surface& SurfBack, const Vue& vue, const ClsJeuMonde& Monde) const {
    if (!feuille_ || LargeurCase <= 0 || HauteurCase <= 0) return;
    const Rectangle limite = Limite(OrigineX, OrigineY, LargeurZone, HauteurZone, vue);
    // One frame is taken for the whole pass, so every animated cell on screen shows the same one.
    const std::int16_t etape = EtapeAffichee(Monde);
    const std::int64_t W = Monde.LargeurCarte, H = Monde.HauteurCarte;
    Parcourir(OrigineX, OrigineY, DefilementX, DefilementY, LargeurCase, HauteurCase, limite,
              [&](std::int64_t cx, std::int64_t cy, std::int32_t x, std::int32_t y) {
                  // Only the map's own cells: a scroll beyond its edges
                  // (a map smaller than the view) shows nothing there.
                  if (cx < 0 || cy < 0 || cx >= W || cy >= H) return;
                  Rectangle r =
                      RectangleCase(Monde, static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cy), etape);
                  // A sheet with fewer rows or columns than the map's types ask for has nothing to
                  // show at that cell, so it is skipped.
                  if (r.Vide() || r.Droite > feuille_->Largeur() || r.Bas > feuille_->Hauteur()) return;
                  SurfBack.Copier(x, y, *feuille_, r, true, limite);
              });
}

void ClsAffTerrain::AfficheVeryFast(std::int32_t OrigineX, std::int32_t OrigineY, std::int32_t DefilementX,
                                    std::int32_t DefilementY, std::int32_t LargeurZone, std::int32_t HauteurZone,
                                    Surface& SurfBack, const Vue& vue, const ClsJeuMonde& Monde) const {
    // Without blocks nothing is drawn; the caller uses AfficheFast then.
    if (Blocs_.empty() || !feuille_) return;
    const Rectangle limite = Limite(OrigineX, OrigineY, LargeurZone, HauteurZone, vue);
    // Blocks were built for blocsF_ frames. If the animation was off then, blocsF_ is 1 and only
    // frame 0 exists.
    const std::int32_t f = std::min<std::int32_t>(EtapeAffichee(Monde), blocsF_ - 1);
    Parcourir(OrigineX, OrigineY, DefilementX, DefilementY, TailleBloc, TailleBloc, limite,
              [&](std::int64_t bx, std::int64_t by, std::int32_t x, std::int32_t y) {
                  // A block beside the last one of a row is never taken
                  // from the next row.
                  if (bx < 0 || by < 0 || bx >= blocsA_ || by >= blocsD_) return;
                  const std::size_t k = static_cast<std::size_t>(by * blocsA_ + bx);
                  // A block with no still cell keeps no pixels. A block with no transparent pixel
                  // is copied without the colour key.
                  if (!Blocs_[k].Vide()) SurfBack.Copier(x, y, Blocs_[k], Blocs_[k].Bornes(), !BlocsPleins_[k], limite);
                  // DebutsAnimees_ has one more entry than there are blocks, so k + 1 is always
                  // valid. Equal bounds mean the block has no animated cell.
                  if (DebutsAnimees_[k] == DebutsAnimees_[k + 1]) return;
                  // The animated cells of the frame, cut to the block as its
                  // own picture would have them.
                  const Rectangle dansBloc = Intersection(limite, Rectangle{x, y, x + TailleBloc, y + TailleBloc});
                  if (dansBloc.Vide()) return;
                  for (std::size_t c = DebutsAnimees_[k]; c < DebutsAnimees_[k + 1]; ++c) {
                      const CaseAnimee& a = CasesAnimees_[c];
                      // An opaque cell's first frame is in the block already.
                      if (a.Opaque && f == 0) continue;
                      // The frame's source is stored right after the cell's first one, at Sources
                      // + f.
                      SurfBack.Copier(x + a.X, y + a.Y, *feuille_,
                                      SourcesAnimees_[a.Sources + static_cast<std::size_t>(f)], !a.Opaque, dansBloc);
                  }
              });
}

void ClsAffTerrain::Liberer_Blocs() {
    Blocs_.clear();
    // shrink_to_fit gives the memory back instead of only emptying the vectors. The zero counts
    // make every block lookup in AfficheVeryFast fall outside.
    Blocs_.shrink_to_fit();
    BlocsPleins_.clear();
    CasesAnimees_.clear();
    CasesAnimees_.shrink_to_fit();
    DebutsAnimees_.clear();
    SourcesAnimees_.clear();
    SourcesAnimees_.shrink_to_fit();
    blocsA_ = blocsD_ = blocsF_ = 0;
}

std::size_t ClsAffTerrain::OctetsBlocs() const {
    // Capacities are counted, so reserved but unused room counts too. Each block pixel counts as
    // two bytes.
    std::size_t n = CasesAnimees_.capacity() * sizeof(CaseAnimee) + SourcesAnimees_.capacity() * sizeof(Rectangle) +
                    DebutsAnimees_.capacity() * sizeof(std::size_t);
    for (const Surface& b : Blocs_) n += b.Pixels().capacity() * sizeof(std::uint16_t);
    return n;
}

bool ClsAffTerrain::Modeliser_Carte(const ClsJeuMonde& Monde, const ProgresChargement& progression) {
    Liberer_Blocs();
    if (!feuille_ || LargeurCase <= 0 || HauteurCase <= 0 || Monde.LargeurCarte <= 0 || Monde.HauteurCarte <= 0)
        return false;
    // Blocks across: the map's pixel width divided by 512, plus one. 100 cells of 32 pixels make
    // 3200 pixels, so 6 + 1 = 7 blocks. A width that is an exact multiple of 512 gets one extra
    // block, which lies entirely beyond the map.
    const std::int64_t A = static_cast<std::int64_t>(Monde.LargeurCarte) * LargeurCase / TailleBloc + 1;
    const std::int64_t D = static_cast<std::int64_t>(Monde.HauteurCarte) * HauteurCase / TailleBloc + 1;
    const std::int64_t F = (Monde.TerrainAnime && Monde.NombreEtapesAnimation > 1) ? Monde.NombreEtapesAnimation : 1;
    const std::int64_t octetsBloc = std::int64_t{TailleBloc} * TailleBloc * 2;
    // A block takes 512 x 512 x 2 bytes. The default budget of 256 MiB therefore allows 512
    // blocks.
    if (A * D > static_cast<std::int64_t>(BudgetBlocs / static_cast<std::size_t>(octetsBloc))) return false;

    const std::int64_t total = A * D;
    Blocs_.reserve(static_cast<std::size_t>(total));
    DebutsAnimees_.reserve(static_cast<std::size_t>(total) + 1);
    const std::int64_t W = Monde.LargeurCarte, H = Monde.HauteurCarte;
    const Rectangle feuille = feuille_->Bornes();
    auto tuile = [&](std::int64_t cx, std::int64_t cy, std::int64_t f) {
        const Rectangle r = RectangleCase(Monde, static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cy),
                                          static_cast<std::int16_t>(f));
        // A cell whose tile lies outside the sheet draws nothing, as in AfficheFast.
        if (r.Vide() || r.Droite > feuille.Droite || r.Bas > feuille.Bas) return Rectangle{};
        return r;
    };
    // Whether a tile of the sheet has no transparent pixel, looked at once
    // per tile (-1 not yet).
    const std::int32_t colonnesFeuille = feuille.Droite / LargeurCase + 1;
    // The cache is indexed by a tile's top-left cell on the sheet. It is sized with one spare row
    // and column.
    std::vector<std::int8_t> tuilesOpaques(static_cast<std::size_t>((feuille.Bas / HauteurCase + 1) * colonnesFeuille),
                                           -1);
    auto opaque = [&](const Rectangle& r) {
        if (r.Vide()) return false;
        std::int8_t& o =
            tuilesOpaques[static_cast<std::size_t>((r.Haut / HauteurCase) * colonnesFeuille + r.Gauche / LargeurCase)];
        if (o < 0) {
            o = 1;
            for (std::int32_t y = r.Haut; y < r.Bas && o == 1; ++y)
                for (std::int32_t x = r.Gauche; x < r.Droite; ++x)
                    if (feuille_->Pixel(x, y) == 0) {
                        o = 0;
                        break;
                    }
        }
        return o == 1;
    };
    // Blocks are built row by row, in the same order AfficheVeryFast uses to index them as by *
    // blocsA_ + bx.
    for (std::int64_t by = 0; by < D; ++by)
        for (std::int64_t bx = 0; bx < A; ++bx) {
            // The block's first animated cell is recorded before its cells are added.
            DebutsAnimees_.push_back(CasesAnimees_.size());
            const std::int64_t gx = bx * TailleBloc, gy = by * TailleBloc;
            const std::int64_t cx0 = gx / LargeurCase, cy0 = gy / HauteurCase;
            // Cells from the one holding the block's left edge up to the one holding its right
            // edge, capped at the map's edge. With 48-pixel cells, block 1 (gx = 512) takes cells
            // 10 to 21; cell 10 starts at x = -32 inside it.
            const std::int64_t cx1 = std::min(W, (gx + TailleBloc + LargeurCase - 1) / LargeurCase);
            const std::int64_t cy1 = std::min(H, (gy + TailleBloc + HauteurCase - 1) / HauteurCase);
            // The block's picture is made only once a still cell needs it:
            // places beyond the map or all water keep none.
            Surface bloc;
            for (std::int64_t cy = cy0; cy < cy1; ++cy)
                for (std::int64_t cx = cx0; cx < cx1; ++cx) {
                    const std::int32_t x = static_cast<std::int32_t>(cx * LargeurCase - gx);
                    const std::int32_t y = static_cast<std::int32_t>(cy * HauteurCase - gy);
                    const std::int32_t categorie = Monde.Param_TerrainCategorie(static_cast<std::int32_t>(cy * W + cx));
                    const bool anime = F > 1 && categorie >= 0 && categorie <= Monde.NombreTypesTerrains() &&
                                       Monde.TypeTerrain(categorie).Animation;
                    if (anime) {
                        const std::size_t sources = SourcesAnimees_.size();
                        bool opaques = true;
                        for (std::int64_t f = 0; f < F; ++f) {
                            SourcesAnimees_.push_back(tuile(cx, cy, f));
                            opaques = opaques && opaque(SourcesAnimees_.back());
                        }
                        CasesAnimees_.push_back({x, y, sources, opaques});
                        // A cell with transparent pixels stays out of the still block, so its
                        // frames are drawn over black. An opaque cell falls through, so the block
                        // holds its frame 0.
                        if (!opaques) continue;
                    }
                    const Rectangle r = tuile(cx, cy, 0);
                    if (r.Vide()) continue;
                    // The block's surface is made at its first still tile; a block that never gets
                    // one stays empty.
                    if (bloc.Vide()) bloc = Surface(TailleBloc, TailleBloc);
                    bloc.Copier(x, y, *feuille_, r, true);
                }
            // The share counts the blocks finished before this one, so
            // the texts start at 00.
            if (progression) {
                // Blocs_.size() counts the blocks already finished, so the first text shows 00.
                const double part = Arrondi(100.0 * static_cast<double>(Blocs_.size()) / static_cast<double>(total));
                char texte[64];
                std::snprintf(texte, sizeof texte, "Optimisation de l'affichage %02d %%", static_cast<int>(part));
                progression(80, texte);
            }
            // A block counts as full only when it has pixels and none of them is 0.
            BlocsPleins_.push_back(!bloc.Vide() &&
                                   std::find(bloc.Pixels().begin(), bloc.Pixels().end(), 0) == bloc.Pixels().end());
            Blocs_.push_back(std::move(bloc));
        }
    // This final entry closes the last block's range of animated cells.
    DebutsAnimees_.push_back(CasesAnimees_.size());
    // The sizes are stored last, once every vector is complete.
    blocsA_ = static_cast<std::int32_t>(A);
    blocsD_ = static_cast<std::int32_t>(D);
    blocsF_ = static_cast<std::int32_t>(F);
    return true;
}
