// Text helpers shared by every reader: UTF-8 aware trimming, case folding
// and length, line reading with either line ending, and atomic writes.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Blanks are spaces and tabs.
std::string_view Rogner(std::string_view s);
// ASCII letters, the accented capitals of Latin-1 (UTF-8 "É" -> "é"), "Œ"
// and "Ÿ" folded to lower case: every letter of French, so that keys and
// file names compare without regard to case and names read well once
// lowered.
std::string EnMinuscules(std::string_view s);
// The same folding written into `sortie`, which holds s.size() bytes: the
// folded text is always as long as the text.
void MinusculesDans(std::string_view s, char* sortie);
// The first letter in upper case, by the same table ("élise" -> "Élise").
std::string PremiereMajuscule(std::string_view s);
bool EgalSansCasse(std::string_view a, std::string_view b);
// Number of characters (code points) of a UTF-8 text.
std::size_t LongueurCaracteres(std::string_view s);
// The 1-based line of the first byte that is not text (a NUL, or not
// UTF-8), 0 when there is none.
std::size_t LigneNonTexte(std::string_view s);
// A text from a file as a message can show it: control bytes (NUL among
// them) and bytes that are not UTF-8 written "\xNN", a line break "\n"
// (unless GarderLignes), every other character as it is. The message then
// shows every byte, and nothing in it cuts it short.
std::string Echapper(std::string_view s, bool GarderLignes = false);
// The first n characters of a UTF-8 text.
std::string_view PremiersCaracteres(std::string_view s, std::size_t n);

// Names in French order, as a player looks for them in a list: letter
// case aside, an accented letter with its plain one ("Béatrice" before
// "Brunhilde", "Élise" among the E), "œ" as "oe", "æ" as "ae"; names equal
// so compare unaccented first, then lower case, then byte by byte, so that
// the order is total and the same on every machine.
bool AvantFrancais(std::string_view a, std::string_view b);
void TrierFrancais(std::vector<std::string>& noms);
// The names of the files of a folder, in French order: regular files only,
// hidden ones (a leading ".") left out; none for a folder that cannot be
// read.
std::vector<std::string> FichiersDossier(const std::filesystem::path& dossier);
// A few names of a list for a message: "Aldric, Brunhilde et Elowen", or
// the first Max of them followed by " et N autres".
std::string ListeNomsCourte(const std::vector<std::string>& noms, std::size_t Max = 5);

// Percent-encoding: every byte that `garder` refuses becomes "%XX"
// (upper-case hexadecimal), so that any byte can travel in a line or an
// address. Decoding gives nothing for a "%" not followed by two hex digits.
std::string EncoderPourcent(std::string_view s, bool (*garder)(unsigned char));
std::optional<std::string> DecoderPourcent(std::string_view s);

// Whole file as text, a UTF-8 byte-order mark removed; nothing when the
// file cannot be read or is no file (a folder, a named pipe, a device:
// never waited on).
std::optional<std::string> LireFichier(const std::filesystem::path& chemin);
// A text cut into lines; "\r\n", "\n" and a lone "\r" all end a line. A
// final line break does not make an extra empty line.
std::vector<std::string> DecouperLignes(std::string_view texte);
// The same lines as views into texte, which must outlive them.
std::vector<std::string_view> DecouperVues(std::string_view texte);
// Writes the whole content to a temporary file beside the target and
// renames it over the target, so that a crash never leaves half a file.
// Returns false (and leaves the old file untouched) on failure, with the
// system's reason in Cause when given. AvantRenommage (tests) runs between
// the complete temporary file and the rename.
bool EcrireFichierAtomique(const std::filesystem::path& chemin, std::string_view contenu, std::string* Cause = nullptr,
                           const std::function<void()>& AvantRenommage = {});
// The reason the system gave (an errno value), as the player reads it:
// "le disque est plein", "le disque est en lecture seule"...
std::string CauseSysteme(int Erreur);
