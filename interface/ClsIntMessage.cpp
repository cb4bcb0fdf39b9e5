// Coloured multi-line text.
#include "interface/ClsIntMessage.h"

#include <algorithm>

#include "platform/Surface.h"
#include "platform/Texte.h"

// Splits at each break and reads one colour mark per line, stepping y down by Hauteur_Caractere.
// For example, "&Or#Bois" at (5, 10) with Base 0 gives {5, 10, "Or", 255} then {5, 26, "Bois", 0}.
// A trailing break adds no empty line, and an empty Message gives no lines.
std::vector<LigneTexte> ClsIntMessage::Decouper(std::int32_t X, std::int32_t Y, std::string_view Message,
                                                std::uint32_t Base) {
    std::vector<LigneTexte> lignes;
    std::string_view reste = Message;
    std::int32_t y = Y;
    while (!reste.empty()) {
        std::uint32_t couleur = Base;
        if (reste.front() == '&') {
            couleur = Rouge;
            reste.remove_prefix(1);
        } else if (reste.front() == '$') {
            couleur = Bleu;
            reste.remove_prefix(1);
        }
        // A carriage return breaks before any "#": "#" stands for a line
        // break only in texts that a file keeps on one line.
        std::size_t coupure = reste.find('\r');
        const bool retourChariot = coupure != std::string_view::npos;
        // Once any carriage return remains, each "#" before it stays as text: "a#b\rc" gives "a#b"
        // and "c".
        if (!retourChariot) coupure = reste.find(Caractere_RetourLigne());
        if (coupure == std::string_view::npos) {
            lignes.push_back({X, y, std::string(reste), couleur});
            break;
        }
        lignes.push_back({X, y, std::string(reste.substr(0, coupure)), couleur});
        reste.remove_prefix(coupure + 1);
        // A line feed after a carriage return belongs to the same break.
        if (retourChariot && !reste.empty() && reste.front() == '\n') reste.remove_prefix(1);
        y += Hauteur_Caractere();
    }
    return lignes;
}

void ClsIntMessage::Afficher(std::int32_t X, std::int32_t Y, std::string_view Message, Surface& SurfBack,
                             std::uint32_t Couleur, bool ChangerCouleur) {
    // An empty message draws nothing and leaves the pen as it was.
    if (Message.empty()) return;
    const std::uint32_t base = ChangerCouleur ? Couleur : CouleurAvantPlan;
    // Empty lines are not drawn, but they still take their height because Decouper has already
    // placed the lines below them.
    for (const LigneTexte& l : Decouper(X, Y, Message, base))
        if (!l.Texte.empty()) SurfBack.Texte(l.X, l.Y, l.Texte, l.Couleur);
    CouleurAvantPlan = base;
}

// With Colonnes 5, "&ab cd ef" becomes "&ab cd#&ef": "ab cd" fits, the spaces after it are
// dropped, and the red mark opens the second part too.
std::string ClsIntMessage::Replier(std::string_view Message, std::int32_t Colonnes) {
    if (Colonnes < 1) return std::string(Message);
    const auto largeur = static_cast<std::size_t>(Colonnes);
    std::string sortie;
    std::string_view reste = Message;
    for (bool premiere = true;; premiere = false) {
        const std::size_t fin = reste.find(Caractere_RetourLigne());
        std::string_view ligne = reste.substr(0, fin);
        if (!premiere) sortie += Caractere_RetourLigne();
        std::string_view marque;
        if (!ligne.empty() && (ligne.front() == '&' || ligne.front() == '$')) {
            marque = ligne.substr(0, 1);
            ligne.remove_prefix(1);
        }
        // Each part: as many whole words as fit, else the first characters.
        for (bool debut = true; debut || !ligne.empty(); debut = false) {
            if (!debut) sortie += Caractere_RetourLigne();
            sortie += marque;
            if (LongueurCaracteres(ligne) <= largeur) {
                sortie += ligne;
                break;
            }
            // One character past the width, so that a space just after a word that fills the line
            // still counts as a break point.
            const std::string_view tete = PremiersCaracteres(ligne, largeur + 1);
            // Before the last run of spaces that fits, else inside the word.
            std::size_t coupe = tete.rfind(' ');
            while (coupe != std::string_view::npos && coupe > 0 && ligne[coupe - 1] == ' ') --coupe;
            // With no usable space, the cut falls at exactly largeur characters, inside the word.
            if (coupe == std::string_view::npos || coupe == 0) coupe = PremiersCaracteres(ligne, largeur).size();
            sortie += ligne.substr(0, coupe);
            ligne.remove_prefix(coupe);
            while (!ligne.empty() && ligne.front() == ' ') ligne.remove_prefix(1);
        }
        if (fin == std::string_view::npos) break;
        reste.remove_prefix(fin + 1);
    }
    return sortie;
}

std::int16_t ClsIntMessage::Nombre_Lignes(std::string_view Chaine) {
    // The count covers "#" only, so an empty string counts as one line.
    return static_cast<std::int16_t>(1 + std::count(Chaine.begin(), Chaine.end(), Caractere_RetourLigne()));
}
