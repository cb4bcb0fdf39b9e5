# Writes SORTIE, a C++ source holding the text of each file of FICHIERS
# (names in the folder DOSSIER) as the game was built with it: the program
# carries the shipped settings that stand in for a damaged copy's keys.
#   cmake -DSORTIE=... -DDOSSIER=... "-DFICHIERS=a.ini;b.ini" -P ReglagesLivres.cmake
set(textes "")
set(table "")
set(n 0)
foreach(nom ${FICHIERS})
  file(READ "${DOSSIER}/${nom}" octets HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," octets "${octets}")
  string(APPEND textes "constexpr unsigned char texte${n}[] = {${octets}};\n")
  string(APPEND table "    {\"${nom}\", {reinterpret_cast<const char*>(texte${n}), sizeof texte${n}}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${SORTIE}.tmp" "// Made at build time from the game folder's shipped settings files.
#include \"rules/ReglagesLivres.h\"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

${textes}
const std::pair<std::string_view, std::string_view> livres[] = {
${table}};

}  // namespace

std::optional<std::string_view> Texte_Livre(std::string_view Nom) {
    const auto it = std::find_if(std::begin(livres), std::end(livres), [&](const auto& l) { return l.first == Nom; });
    if (it == std::end(livres)) return std::nullopt;
    return it->second;
}
")
# Rewritten only when it changes: an unchanged file builds nothing again.
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${SORTIE}.tmp")
