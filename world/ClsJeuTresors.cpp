// A treasure's contents and fortune.
#include "world/ClsJeuTresors.h"

#include <algorithm>

#include "rules/ClsJeuParam.h"

void ClsJeuTresors::Init(const ClsJeuParam& Parametres) {
    Parametres_ = &Parametres;
    Fortune = 0.0;
    Argent = 0.0;
    // A negative count from the rules gives an empty table, so every resource index is then out of
    // range: it reads as 0 and ignores writes.
    Ressources.assign(static_cast<std::size_t>(std::max<std::int16_t>(0, Parametres.NombreRessources)), 0.0);
    Objets.clear();
}

void ClsJeuTresors::Ajouter_Objet(std::int16_t Type, const ClsJeuParam& Parametres) {
    // An item type the rules do not know cannot be held by anyone.
    if (Type < 0 || Type >= Parametres.NombreTypesObjets) return;
    Objets.push_back(Type);
    // The fortune grows by the item's sale price, and the kind is chosen again from the new total.
    Definir_Fortune(Fortune + Parametres.Objet_PrixVente(Type));
}

void ClsJeuTresors::Joindre(const ClsJeuTresors& Autre, const ClsJeuParam& Parametres) {
    Definir_Argent(Argent + Autre.Argent);
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(Autre.Ressources.size()); ++r)
        Definir_Ressources(r, Definir_Ressources(r) + Autre.Ressources[static_cast<std::size_t>(r)]);
    for (std::int16_t type : Autre.Objets) Ajouter_Objet(type, Parametres);
}

void ClsJeuTresors::Retirer_Objet(std::int32_t k, const ClsJeuParam& Parametres) {
    if (k < 1 || k > Nombre_Objets()) return;
    // The type is read before the erase, which shifts the later items down into slot k-1.
    const std::int16_t type = Objets[static_cast<std::size_t>(k - 1)];
    Objets.erase(Objets.begin() + (k - 1));
    Definir_Fortune(Fortune - Parametres.Objet_PrixVente(type));
}

void ClsJeuTresors::Vider() {
    // Fields are zeroed directly rather than through Definir_Fortune, so IndiceImage keeps its
    // last kind and the resource table keeps its size.
    Fortune = 0.0;
    Argent = 0.0;
    std::fill(Ressources.begin(), Ressources.end(), 0.0);
    Objets.clear();
}

std::int16_t ClsJeuTresors::Definir_Objet(std::int32_t k) const {
    if (k < 1 || k > Nombre_Objets()) return -1;
    return Objets[static_cast<std::size_t>(k - 1)];
}

std::string ClsJeuTresors::Nom(const ClsJeuParam& Parametres) const { return Parametres.Tresor_Nom(IndiceImage); }

bool ClsJeuTresors::Vide() const {
    if (Argent > 0.0 || !Objets.empty()) return false;
    return std::none_of(Ressources.begin(), Ressources.end(), [](double q) { return q > 0.0; });
}

void ClsJeuTresors::Definir_Fortune(double Valeur) {
    Fortune = Valeur;
    if (Parametres_ == nullptr) return;
    // The scan runs from the highest kind down. With smallest values 0, 100 and 500 and a fortune
    // of 100, kinds 2 and 1 fail the strict test and kind 0 is chosen.
    for (std::int32_t t = Parametres_->NombreTresors - 1; t >= 0; --t) {
        if (Parametres_->Tresor_ValeurMin(t) < Fortune) {
            IndiceImage = static_cast<std::int16_t>(t);
            return;
        }
    }
}

void ClsJeuTresors::Definir_Argent(double Valeur) {
    // Money counts at its face value: the fortune moves by the difference from the old amount, so
    // this must run before Argent is overwritten. With Argent 30 and fortune 50, a new value of 80
    // gives a fortune of 100.
    Definir_Fortune(Fortune + Valeur - Argent);
    Argent = Valeur;
}

double ClsJeuTresors::Definir_Ressources(std::int32_t i) const {
    if (i < 0 || i >= static_cast<std::int32_t>(Ressources.size())) return 0.0;
    return Ressources[static_cast<std::size_t>(i)];
}

void ClsJeuTresors::Definir_Ressources(std::int32_t i, double Valeur) {
    if (i < 0 || i >= static_cast<std::int32_t>(Ressources.size())) return;
    const double prix = Parametres_ != nullptr ? Parametres_->Ressources_PrixVente(i) : 0.0;
    // Raising a quantity from 2 to 5 at price 10 adds 30 to the fortune; without rules the price
    // is 0 and the fortune stays as it is.
    Definir_Fortune(Fortune + (Valeur - Ressources[static_cast<std::size_t>(i)]) * prix);
    Ressources[static_cast<std::size_t>(i)] = Valeur;
}
