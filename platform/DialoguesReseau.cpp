// The program's boxes, or the network game's feed while one starts or runs.
#include "platform/DialoguesReseau.h"

#include <iostream>

// Returns true once the text has gone to the feed, and each caller then shows no box; false means
// nothing was told and the box must stand.
bool DialoguesReseau::Au_Fil(const std::string& Texte) {
    // An unset EnPartieReseau counts as no network game, so every box shows as usual.
    if (!EnPartieReseau || !EnPartieReseau()) return false;
    if (Fil) Fil(Texte);
    else std::cerr << Texte << std::endl;
    return true;
}

void DialoguesReseau::Message(const std::string& Texte, const std::string& Titre, Icone icone) {
    if (!Au_Fil(Texte)) boites_.Message(Texte, Titre, icone);
}

void DialoguesReseau::Avis(const std::string& Texte, const std::string& Titre) {
    if (!Au_Fil(Texte)) boites_.Avis(Texte, Titre);
}

bool DialoguesReseau::Confirmer(const std::string& Texte, const std::string& Titre) {
    // During a network game the confirmation is answered "no" at once, and the feed line states
    // that answer.
    if (Au_Fil(Texte + " (réponse : non)")) return false;
    return boites_.Confirmer(Texte, Titre);
}

bool DialoguesReseau::Question(const std::string& Texte, const std::string& Titre) {
    if (Au_Fil(Texte + " (réponse : non)")) return false;
    return boites_.Question(Texte, Titre);
}

Dialogues::Reponse DialoguesReseau::QuestionAnnulable(const std::string& Texte, const std::string& Titre) {
    if (Au_Fil(Texte + " (réponse : annuler)")) return Reponse::Annuler;
    return boites_.QuestionAnnulable(Texte, Titre);
}

std::optional<std::string> DialoguesReseau::Saisie(const std::string& Invite, const std::string& Titre,
                                                   const std::string& Defaut) {
    // A prompt in a network game yields no text (nullopt), as a cancelled box would.
    if (Au_Fil(Invite + " (réponse : annuler)")) return std::nullopt;
    return boites_.Saisie(Invite, Titre, Defaut);
}
