// Compiled alone by the tests, never linked: an owner of button sheets
// standing in for the head-up display, its list of sheets whole (it
// builds), or with PARTAGEE the last kind's pair pointing at the sheet
// member of another kind (it does not build: the error names the member).
#include <array>
#include <utility>

#include "interface/ClsAffBouton.h"

namespace {

struct Proprietaire {
    ClsAffBouton Construire, Infos, Menu, Deplacement;
    static constexpr std::array FeuillesBoutons{
        std::pair{&Proprietaire::Construire, GenreBouton::Construire},
        std::pair{&Proprietaire::Infos, GenreBouton::Infos},
        std::pair{&Proprietaire::Menu, GenreBouton::Menu},
#ifdef PARTAGEE
        std::pair{&Proprietaire::Menu, GenreBouton::Deplacement},
#else
        std::pair{&Proprietaire::Deplacement, GenreBouton::Deplacement},
#endif
    };
    static_assert(Feuilles_Du_Chargeur<ChargeurBouton::Interface, FeuillesBoutons>());
};

}  // namespace
