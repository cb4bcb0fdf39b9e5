// The player's questions as desktop message and input boxes, centred on
// the window that asks (the active window when none is given).
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/Dialogues.h"

class QDialog;
class QInputDialog;
class QMessageBox;

class DialoguesQt : public Dialogues {
public:
    explicit DialoguesQt(QWidget* Parent = nullptr) : parent_(Parent) {}
    void Message(const std::string& Texte, const std::string& Titre, Icone icone) override;
    void Avis(const std::string& Texte, const std::string& Titre) override;
    bool Confirmer(const std::string& Texte, const std::string& Titre) override;
    bool Question(const std::string& Texte, const std::string& Titre) override;
    Reponse QuestionAnnulable(const std::string& Texte, const std::string& Titre) override;
    std::optional<std::string> Saisie(const std::string& Invite, const std::string& Titre,
                                      const std::string& Defaut) override;

    // The boxes as they are shown, not yet run (for their tests and
    // pictures): wide enough for their whole title, a word too long for a
    // line (a name of hundreds of characters) cut in its middle rather than
    // the box stretched past the screen.
    static std::unique_ptr<QMessageBox> Preparer_Message(QWidget* Parent, Icone icone, const std::string& Texte,
                                                         const std::string& Titre);
    // A notice: the information icon and the text's first line above, the
    // lines after it whole in a pane that scrolls when they are more than
    // the screen holds, OK below it always in sight.
    static std::unique_ptr<QDialog> Preparer_Avis(QWidget* Parent, const std::string& Texte, const std::string& Titre);
    static std::unique_ptr<QInputDialog> Preparer_Saisie(QWidget* Parent, const std::string& Invite,
                                                         const std::string& Titre, const std::string& Defaut);

    // Closes every box of these open now with its cautious answer (no,
    // cancel; a message is only closed) and gives what each said, that
    // answer with it. A network game that starts while the player reads a
    // box (the host started it) must not run under it: the box would hold
    // this player's keys and mouse in the game, and its answer would come
    // after the game, to a setup window made anew meanwhile.
    std::vector<std::string> Fermer_Boites();

private:
    QWidget* Parent() const;
    QPointer<QWidget> parent_;
    // The boxes running now, the innermost last.
    std::vector<QPointer<QDialog>> ouvertes_;
};
