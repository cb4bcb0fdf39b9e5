// The treasure collection of a game: adding treasures and finding where
// to drop things.
#include "world/ModTresors.h"

#include <algorithm>

#include "rules/ClsJeuParam.h"
#include "world/ClsJeuMonde.h"

std::int32_t ModTresors::Ajouter_Tresor(std::int32_t X, std::int32_t Y, const ClsJeuParam& Parametres) {
    // emplace_back can reallocate, so references to other treasures taken before this call may no
    // longer be valid.
    ClsJeuTresors& tresor = Elements.emplace_back();
    tresor.Init(Parametres);
    tresor.X = X;
    tresor.Y = Y;
    ++Changements;
    return Count();
}

std::int64_t ModTresors::Case(std::int32_t X, std::int32_t Y, const ClsJeuMonde& Monde) {
    // Cell sizes below 1 count as 1, so the divisions below never divide by zero.
    const std::int64_t lc = std::max<std::int64_t>(1, Monde.LargeurCase);
    const std::int64_t hc = std::max<std::int64_t>(1, Monde.HauteurCase);
    const std::int64_t colonnes = std::max<std::int64_t>(0, Monde.LargeurCarte) + 1;
    const std::int64_t lignes = std::max<std::int64_t>(0, Monde.HauteurCarte) + 1;
    // Rounded down, below 0 as well: a cell is a square of the map.
    auto bas = [](std::int64_t v, std::int64_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); };
    // X = -1 with cells 32 wide gives -1, clamped to column 0; X = 100 gives column 3.
    const std::int64_t cx = std::clamp<std::int64_t>(bas(X, lc), 0, colonnes - 1);
    const std::int64_t cy = std::clamp<std::int64_t>(bas(Y, hc), 0, lignes - 1);
    // The cells are numbered row by row, one number per cell; 64 bits keep the product from
    // overflowing.
    return cy * colonnes + cx;
}

std::int32_t ModTresors::Deposer_Tresor(std::int32_t X, std::int32_t Y, const ClsJeuMonde& Monde,
                                        const ClsJeuParam& Parametres) {
    const std::int64_t c = Case(X, Y, Monde);
    for (std::size_t k = 0; k < Elements.size(); ++k)
        if (Case(Elements[k].X, Elements[k].Y, Monde) == c) return static_cast<std::int32_t>(k + 1);
    return Ajouter_Tresor(X, Y, Parametres);
}
