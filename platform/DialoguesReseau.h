// The program's boxes, which step aside while a network game starts or runs
// on this machine: a box holds this machine's turn, every other machine
// waits for it, and at length the host removes this one. Then a message
// goes to the game's feed instead, and a question takes its cautious
// answer (no, cancel), told there too; the turn goes on. A game on one
// machine keeps its boxes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Dialogues.h"

class DialoguesReseau : public Dialogues {
public:
    explicit DialoguesReseau(Dialogues& Boites) : boites_(Boites) {}

    // Whether a network game starts or runs on this machine now (unset:
    // never).
    std::function<bool()> EnPartieReseau;
    // Where what must be told then goes (unset: the error output).
    std::function<void(const std::string&)> Fil;

    void Message(const std::string& Texte, const std::string& Titre, Icone icone) override;
    void Avis(const std::string& Texte, const std::string& Titre) override;
    bool Confirmer(const std::string& Texte, const std::string& Titre) override;
    bool Question(const std::string& Texte, const std::string& Titre) override;
    Reponse QuestionAnnulable(const std::string& Texte, const std::string& Titre) override;
    std::optional<std::string> Saisie(const std::string& Invite, const std::string& Titre,
                                      const std::string& Defaut) override;

private:
    // True when no box may stand now: the text has been told in the feed.
    bool Au_Fil(const std::string& Texte);
    Dialogues& boites_;
};
