// The speech source: the short lines characters say over their heads, read
// once from Ini_Commentaires (one section per speech type), and the display
// settings of those lines. It only picks lines; showing and clearing them is
// the character's and the drawing pass's business.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ClsJeuPerso;
class DossierJeu;
class GenerateurLocal;

// The speech types: each situation that makes a character speak has its
// number, the section Commentaires_<n + 1> of Ini_Commentaires (0-based
// here, as Message takes them). A data set must define every one of them.
namespace Replique {
constexpr std::int16_t TravailFini = 0;    // no more room, or the item is made
constexpr std::int16_t ManqueMatiere = 1;  // a worker stops to rest for want of raw material
constexpr std::int16_t CoupCritique = 2;
constexpr std::int16_t EchecCritique = 3;
constexpr std::int16_t MaisonAttaquee = 4;  // its owner
constexpr std::int16_t MaisonDetruite = 5;  // its owner
// Calling its side for help while attacking a character, a house, a castle.
constexpr std::int16_t AidePourPerso = 6;
constexpr std::int16_t AidePourMaison = 7;
constexpr std::int16_t AidePourChateau = 8;
constexpr std::int16_t AideContreAgresseur = 9;  // calling for help against its own attacker
constexpr std::int16_t ReponseAppel = 10;        // answering a call for help
constexpr std::int16_t ChateauAttaque = 11;      // a member of its fief
constexpr std::int16_t ChateauTombe = 12;        // a member of its fief
constexpr std::int16_t CibleEnFuite = 13;        // the attacker of a target that flees
// The character whom a killed character was attacking, on the killer's side.
constexpr std::int16_t Delivre = 14;
constexpr std::int16_t CibleAbritee = 15;        // the target went into a building
constexpr std::int16_t IntelligenceDeBase = 16;  // the built-in AI turning on a raider
// Cannot pay a blow or an item's use in life, energy, magic, morale,
// the resource it consumes, money.
constexpr std::int16_t ManqueVie = 17;
constexpr std::int16_t ManqueEnergie = 18;
constexpr std::int16_t ManqueMagie = 19;
constexpr std::int16_t ManqueMoral = 20;
constexpr std::int16_t ManqueRessource = 34;
constexpr std::int16_t ManqueArgent = 45;
// A leader to its group.
constexpr std::int16_t GroupeArret = 21;
constexpr std::int16_t FormationArretee = 22;
constexpr std::int16_t FormationEnMarche = 23;  // also a move order
constexpr std::int16_t DefendreChef = 24;
constexpr std::int16_t AttaquerPersoUn = 25, AttaquerPersoPlusieurs = 26;
constexpr std::int16_t AttaquerMaisonUn = 27, AttaquerMaisonPlusieurs = 28;
constexpr std::int16_t AttaquerChateauUn = 29, AttaquerChateauPlusieurs = 30;
constexpr std::int16_t OrdreRecu = 31;  // a group member, one time in ten
constexpr std::int16_t PersonneAOrdonner = 32;
// Gathering at a house: one member or several, its own house or another's.
constexpr std::int16_t RassemblerMaisonSienneUn = 36, RassemblerMaisonSiennePlusieurs = 37;
constexpr std::int16_t RassemblerMaisonAutreUn = 38, RassemblerMaisonAutrePlusieurs = 39;
// The same at a castle.
constexpr std::int16_t RassemblerChateauSienUn = 40, RassemblerChateauSienPlusieurs = 41;
constexpr std::int16_t RassemblerChateauAutreUn = 42, RassemblerChateauAutrePlusieurs = 43;
constexpr std::int16_t Apparition = 33;         // a summoned creature appears
constexpr std::int16_t AttaqueInvocateur = 44;  // turning on the master of the creature it killed
constexpr std::int16_t CadeauRecu = 46;
}  // namespace Replique

class ClsJeuCommentaires {
public:
    // Reads Ini_Commentaires from the folder. Lines are drawn from
    // Generateur, the machine's own generator: a line said on one screen
    // must not move the game's random source. Both must outlive this
    // object. Throws ErreurFichier naming every fault of a bad file.
    ClsJeuCommentaires(DossierJeu& Dossier, GenerateurLocal& Generateur);

    // ---- Public fields, in their declared order ----
    float Duree = 0.0f;  // seconds per character a line stays shown
    float DureeMin = 0.0f;
    float DureeMax = 0.0f;
    float DureeIntervale = 0.0f;  // step of the options slider
    std::int32_t Couleur = 0;     // 0xBBGGRR
    std::int16_t DecalageX = 0;
    std::int16_t DecalageY = 0;

    // A random line of speech type Type (0-based); a race with its own
    // speech set always speaks its own type. "" for a negative type, a type
    // the file does not define or a type without lines.
    std::string Message(std::int16_t Type, const ClsJeuPerso& Perso);

    bool Definir_Afficher() const { return Afficher; }
    // Stores the setting and writes it back to the file at once.
    void Definir_Afficher(bool Valeur);
    float Definir_Duree() const { return Duree; }
    void Definir_Duree(float Valeur);
    float Definir_DureeMin() const { return DureeMin; }
    float Definir_DureeMax() const { return DureeMax; }
    float Definir_DureeIntervale() const { return DureeIntervale; }

    // Number of speech types the file defines, and of lines of one type.
    std::int16_t Nombre_Types() const { return NombreTypeMessages; }
    std::int32_t Nombre_Lignes(std::int16_t Type) const;

private:
    bool Afficher = false;
    std::int16_t NombreTypeMessages = 0;
    std::int16_t NombreMaxMessagesParType = 0;
    // The number of lines of each type as the file gives it (the draw
    // scales by it); Messages holds the lines actually read.
    std::vector<double> NombreMessages;
    std::vector<std::vector<std::string>> Messages;

    DossierJeu* dossier_;
    GenerateurLocal* generateur_;
};
