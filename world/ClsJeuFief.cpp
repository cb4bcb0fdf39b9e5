// A fief's era change, market and castle repair fund.
#include "world/ClsJeuFief.h"

#include <algorithm>
#include <cmath>

#include "platform/Nombres.h"
#include "rules/ClsJeuParam.h"
#include "world/ClsJeuBatiment.h"

void ClsJeuFief::Init(const ClsJeuParam& Parametres) {
    Ressources.assign(static_cast<std::size_t>(std::max<std::int16_t>(0, Parametres.NombreRessources)), 0.0);
}

double ClsJeuFief::Definir_Ressources(std::int32_t Index) const {
    if (Index < 0 || Index >= static_cast<std::int32_t>(Ressources.size())) return 0.0;
    return Ressources[static_cast<std::size_t>(Index)];
}

void ClsJeuFief::Definir_Ressources(std::int32_t Index, double Valeur) {
    if (Index < 0 || Index >= static_cast<std::int32_t>(Ressources.size())) return;
    Ressources[static_cast<std::size_t>(Index)] = Valeur < 0.0 ? 0.0 : Valeur;
}

void ClsJeuFief::Changer_Epoque(ClsJeuBatiment& Chateau, const ClsJeuParam& Parametres) {
    if (!Chateau.Visible() || ChangementEpoque || Epoque >= Parametres.NombreEpoques - 1) return;
    ChangementEpoque = true;
    const double bonus = Val(Parametres.Epoque_BonusVieChateau(Epoque + 1));
    Chateau.MaxVie = Sature32(Arrondi(static_cast<double>(Chateau.MaxVie) + bonus));
    // One point more than the bonus, so that the era change waits until the
    // castle has really taken all of it.
    Chateau.ReserveVie += bonus + 1.0;
}

void ClsJeuFief::Transaction_Ressources(const ClsJeuParam& Parametres) {
    if (Ressources.empty()) return;
    // Resource 0 is the first candidate whatever its era; ties keep the
    // lower index. Stocks compare by their whole part.
    std::size_t rare = 0;
    std::size_t abondante = 0;
    for (std::size_t i = 1; i < Ressources.size(); ++i) {
        if (Parametres.Ressources_Epoque(static_cast<std::int32_t>(i)) <= Epoque &&
            Entier(Ressources[i]) < Entier(Ressources[rare]))
            rare = i;
        if (Entier(Ressources[i]) > Entier(Ressources[abondante])) abondante = i;
    }
    // Unit for unit, whatever the two prices: the castle's workshop turns
    // what it has too much of into what it lacks. The plentiful stock is
    // then more than 0.02 above the scarce one, so it never goes below 0.
    if (std::fabs(Ressources[abondante] - Ressources[rare]) > 0.02) {
        Definir_Ressources(static_cast<std::int32_t>(rare), Ressources[rare] + 0.02);
        Definir_Ressources(static_cast<std::int32_t>(abondante), Ressources[abondante] - 0.02);
    }
}

void ClsJeuFief::Restauration(ClsJeuBatiment& Chateau) {
    const double maximum = Chateau.MaxVie;
    const double vie = Chateau.Definir_Vie();
    if (vie < maximum && FondsRestauration > 0.0) {
        const double ajout = std::min(maximum - vie + 1.0, 0.2 * FondsRestauration);
        Chateau.ReserveVie += ajout;
        // Five money a point of life; rounding must never leave the fund
        // below 0, which would take life back next tick.
        FondsRestauration = std::max(0.0, FondsRestauration - ajout / 0.2);
    }
    if (Chateau.Visible() && Chateau.ReserveVie == 0.0 && ChangementEpoque) {
        Epoque = Sature16(static_cast<double>(Epoque) + 1.0);
        ChangementEpoque = false;
    }
}
