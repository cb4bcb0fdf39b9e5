// The map's ground: the tile sheet of the terrain zone, its animation, and
// the two ways of drawing the visible part of the map, tile by tile or from
// 512 x 512 blocks pre-rendered once per game. Both give the same pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/Vue.h"
#include "platform/Surface.h"
#include "world/ClsJeuMonde.h"

class Graphique;

class ClsAffTerrain {
public:
    static constexpr std::int32_t TailleBloc = 512;

    std::int32_t LargeurCase = 0;
    std::int32_t HauteurCase = 0;
    // Largest memory the pre-rendered blocks may take; a bigger map is
    // drawn tile by tile.
    std::size_t BudgetBlocs = std::size_t{256} << 20;

    // Loads "\Images\terrains\" & TerrainZone & ".bmp"; throws ErreurImage
    // with "Texture du terrain <zone> introuvable. Abandon." when it cannot.
    void Charger(Graphique& dd, std::string_view TerrainZone);
    void Charger(Surface feuille);

    // Once per simulation tick: the frame of animated terrain goes up and
    // down (0, 1, .., n - 1, n - 2, .., 0) once every Vitesse + 1 ticks.
    void Animation_Suivante(const ClsJeuMonde& Monde, std::int32_t Vitesse);
    std::int16_t EtapeTerrain() const { return EtapeTerrain_; }

    // Pre-renders the whole map into blocks. False (and no blocks) when
    // they would take more than BudgetBlocs: draw tile by tile then.
    // One still block per place serves every animation frame: it holds the
    // cells that never change, and the animated cells of the frame shown
    // are drawn over it from the sheet (the same pixels as a block per
    // frame, in a fraction of the memory). A block with nothing still in it
    // (beyond the map, all water) keeps no pixels at all.
    bool Modeliser_Carte(const ClsJeuMonde& Monde, const ProgresChargement& progression = {});
    bool BlocsPrets() const { return !Blocs_.empty(); }
    void Liberer_Blocs();
    // Block places across times down.
    std::size_t NombreBlocs() const { return Blocs_.size(); }
    // Memory the pre-rendered map holds, in bytes.
    std::size_t OctetsBlocs() const;

    // The view's corner on the back buffer (OrigineX, OrigineY), the map
    // pixel shown there (DefilementX, DefilementY, negative when the map
    // is smaller than the view) and the view's size. Nothing is drawn right
    // of vue.LargeurVue or below vue.HauteurVue (back-buffer coordinates),
    // nor outside the map.
    void AfficheVeryFast(std::int32_t OrigineX, std::int32_t OrigineY, std::int32_t DefilementX,
                         std::int32_t DefilementY, std::int32_t LargeurZone, std::int32_t HauteurZone,
                         Surface& SurfBack, const Vue& vue, const ClsJeuMonde& Monde) const;
    void AfficheFast(std::int32_t OrigineX, std::int32_t OrigineY, std::int32_t DefilementX, std::int32_t DefilementY,
                     std::int32_t LargeurZone, std::int32_t HauteurZone, Surface& SurfBack, const Vue& vue,
                     const ClsJeuMonde& Monde) const;

    // Row of the tile sheet for a terrain type at an animation frame: each
    // type has its row, an animated type one row per frame, and the rows of
    // the types after it move down accordingly. -1 for an unknown type.
    static std::int32_t LigneFeuille(const ClsJeuMonde& Monde, std::int32_t categorie, std::int32_t etape);
    // Rows of a complete tile sheet.
    static std::int32_t NombreLignesFeuille(const ClsJeuMonde& Monde);
    // Appearance codes: the columns of the sheet.
    static constexpr std::int32_t NombreApparences = 16;

private:
    // The frame animated cells show now (0 when the animation is off).
    std::int16_t EtapeAffichee(const ClsJeuMonde& Monde) const;
    // Source rectangle of map cell (cx, cy), empty when nothing is drawn.
    Rectangle RectangleCase(const ClsJeuMonde& Monde, std::int32_t cx, std::int32_t cy, std::int16_t etape) const;

    std::shared_ptr<const Surface> feuille_;
    std::int16_t CompteurAnimation_ = 0;
    std::int16_t EtapeTerrain_ = 0;
    bool SensDescendant_ = false;
    // An animated cell of a block: its place in the block and its tile of
    // each frame (empty when the sheet has none). When no tile of it has a
    // transparent pixel, the still block holds its first frame and the
    // others are copied over it whole; otherwise the block leaves it black
    // and each frame is drawn over it with the colour key.
    struct CaseAnimee {
        std::int32_t X, Y;
        std::size_t Sources;  // first of blocsF_ rectangles in SourcesAnimees_
        bool Opaque;
    };

    std::vector<Surface> Blocs_;
    // Blocks without a transparent pixel are copied without the key (same
    // pixels, faster).
    std::vector<bool> BlocsPleins_;
    // The animated cells of block k are CasesAnimees_[DebutsAnimees_[k] ..
    // DebutsAnimees_[k + 1]).
    std::vector<CaseAnimee> CasesAnimees_;
    std::vector<std::size_t> DebutsAnimees_;
    std::vector<Rectangle> SourcesAnimees_;
    std::int32_t blocsA_ = 0, blocsD_ = 0, blocsF_ = 0;
};
