// The order layer: every order a player gives its own character from the
// map, the interface's windows and buttons or the keys goes through here.
// Without a network session an order acts at once; with one it is
// broadcast (character, three-letter code, three numbers), and every
// machine applies it when the turn is replayed, at the same point of the
// game. The interface keeps what is only its own (selection, hover,
// tooltips, shortcuts, the making queue); what changes the world is an
// order. The orders themselves, their fields, checks and effects, are the
// definitions of Ordres.h.
//
// Characters, deposits, castles, houses, treasures, slots and item rows are
// named by their index; an order naming an index outside them, or given
// where the character cannot give it, is refused and does nothing, as an
// order received from another machine may be. A refusal is told to the
// player who gave the order, on that player's machine only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "simulation/Ordres.h"

class Partie;

// An order as it travels: the character that gives it, its code (with
// the selection after a space, for a group order) and three numbers.
struct MessageCom {
    std::int32_t Noperso = 0;
    std::string Categorie;
    double X = 0, Y = 0, Z = 0;
};

namespace ModCommandes {

// The longest order text: a network session carries it as one line of
// text, whose bound is the same.
constexpr std::size_t LongueurOrdreMax = 256;

// The order's code on the network.
const char* Code(Ordre o);
// Whether kind o is given to a selection (its definition has Membres).
bool Selection(Ordre o);

// Gives order o of character NoPerso: at once without a session (refused
// when its fields name nothing or the character cannot give it where it
// stands), else broadcast and given at the turn's replay (Envoye). An
// order to a selection goes once to all its members (a member named twice
// goes once); one whose text would not fit in one message goes as several
// orders of the same kind, each of two members at least, without a
// session too: a game plays alike with or without one. A refusal is told
// to the player through the game's Ordre_Refuse.
Resultat Commande(Partie& Main, std::int32_t NoPerso, const OrdreJoueur& o);
// The same for what the interface asks again at every frame while it
// holds: in a network game the same order goes once a turn at most.
Resultat Commande_Unique(Partie& Main, std::int32_t NoPerso, const OrdreJoueur& o);
// The selection attacks the nearest target of kind Type (0 character,
// 1 house, 2 castle) as the character sees it now.
void Commande_Groupe_Attaquer(Partie& Main, std::int32_t NoPerso, const Groupe& Membres, std::int32_t Type);

// Whether character NoPerso lives. An order for the living that a dead
// character gives is not sent: its player is told why (Refus::Mort).
bool Vivant_Sinon_Refuser(Partie& Main, std::int32_t NoPerso);

// Order o of character NoPerso acts now, whatever the session: its check,
// then its effect. Told to nobody.
Resultat Appliquer(Partie& Main, std::int32_t NoPerso, const OrdreJoueur& o);

// The message that carries order o of character NoPerso: its code (and
// its selection) and its three numbers, unused ones 0.
MessageCom Encoder(std::int32_t NoPerso, const OrdreJoueur& o);
// Reads back an order from its message, the world having NombrePersos
// characters: refused when the code names no order, a number is no whole
// number, a number the order does not use is not 0, or the selection is
// badly written.
Resultat Decoder(const MessageCom& m, std::size_t NombrePersos, OrdreJoueur& o);

// The selection as the orders that carry it: one part, or several parts
// of two members at least each when its text would pass the bound of a
// message's text.
std::vector<Groupe> Decouper_Groupe(Ordre o, const Groupe& Membres);
// The text of order o to the selection Membres.
std::string Texte_Groupe(Ordre o, const Groupe& Membres);
// Reads the text of an order to a selection: its kind and its members,
// each below NombrePersos and named once. False when the text is none or
// is not well formed.
bool Lire_Groupe(const std::string& Texte, std::size_t NombrePersos, Ordre& o, Groupe& Membres);
// The turn the next order will travel in (-1 without a session): what is
// sent automatically goes at most once per turn.
std::int32_t Tour_Envoi(const Partie& Main);
// The kind of an order's text: its code, or for a kind given to a
// selection, its code and what follows a space (false when it is none of
// these; whether the selection is well written is Lire_Groupe's).
bool Genre_Code(const std::string& Texte, Ordre& o);

// The replay of one received order of player Joueur (its character is
// Joueur's): decoded, then applied at once. An order for another
// character, with a number that is no integer, with a selection badly
// written, or of an unknown kind is refused and does nothing; a refusal
// is told to the player who gave the order.
Resultat Rejouer_Ordre(Partie& Main, std::int32_t Joueur, const MessageCom& m);

}  // namespace ModCommandes
