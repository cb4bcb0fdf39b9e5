// Boxes nobody can see or answer (no display, or a program playing on its
// own): each message goes to the error output, a question gets its
// cautious answer (no, cancel), and the critical messages are counted.
#pragma once

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "platform/Dialogues.h"

class DialoguesConsole : public Dialogues {
public:
    // Pourquoi says, after each question, why it was answered no.
    explicit DialoguesConsole(std::string Pourquoi) : pourquoi_(std::move(Pourquoi)) {}

    void Message(const std::string& Texte, const std::string& Titre, Icone icone) override {
        std::cerr << Titre << " : " << Texte << std::endl;
        if (icone == Icone::Critique) ++Erreurs;
    }
    bool Confirmer(const std::string& Texte, const std::string& Titre) override { return Non(Texte, Titre); }
    bool Question(const std::string& Texte, const std::string& Titre) override { return Non(Texte, Titre); }
    Reponse QuestionAnnulable(const std::string& Texte, const std::string& Titre) override {
        Non(Texte, Titre);
        return Reponse::Annuler;
    }
    std::optional<std::string> Saisie(const std::string& Invite, const std::string& Titre,
                                      const std::string&) override {
        Non(Invite, Titre);
        return std::nullopt;
    }

    int Erreurs = 0;

private:
    bool Non(const std::string& Texte, const std::string& Titre) {
        std::cerr << Titre << " : " << Texte << " (" << pourquoi_ << " : non)" << std::endl;
        return false;
    }

    std::string pourquoi_;
};
