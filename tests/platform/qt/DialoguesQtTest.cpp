// The desktop's boxes closed while they run, as a network game that starts
// under them closes them: each returns its cautious answer to whoever
// asked, and says what it asked with that answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/DialoguesQt.h"
#include "tests/windows/OutilsFenetres.h"

namespace {

using Application = ApplicationTest;

// Runs the box the call opens and closes it with Fermer_Boites once it
// shows; gives what the closing said (and what a second closing said,
// which must be nothing: the box is closed already).
std::vector<std::string> Fermer_Pendant(DialoguesQt& d, const std::function<void()>& Appel,
                                        std::vector<std::string>* Ensuite = nullptr) {
    std::vector<std::string> dits;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        veille.stop();
        dits = d.Fermer_Boites();
        if (Ensuite) *Ensuite = d.Fermer_Boites();
    });
    veille.start(5);
    Appel();
    return dits;
}

}  // namespace

TEST(DialoguesQt, UneBoiteFermeePendantQuElleTournePrendSaReponsePrudente) {
    Application a;
    DialoguesQt d;
    struct Cas {
        const char* nom;
        std::function<bool(DialoguesQt&)> appel;  // true: the cautious answer came back
        std::string dit;
    };
    const std::vector<Cas> cas = {
        {"Message",
         [](DialoguesQt& q) {
             q.Message("Le fichier n'a pas pu être écrit.", "Erreur", Dialogues::Icone::Critique);
             return true;
         },
         "Le fichier n'a pas pu être écrit."},
        {"Confirmer", [](DialoguesQt& q) { return !q.Confirmer("Etes-vous sûr de vouloir effacer Aldric ?", "T"); },
         "Etes-vous sûr de vouloir effacer Aldric ? (réponse : non)"},
        {"Question", [](DialoguesQt& q) { return !q.Question("Voulez-vous remplacer A.ia ?", "T"); },
         "Voulez-vous remplacer A.ia ? (réponse : non)"},
        {"QuestionAnnulable",
         [](DialoguesQt& q) {
             return q.QuestionAnnulable("Enregistrer avant de quitter ?", "T") == Dialogues::Reponse::Annuler;
         },
         "Enregistrer avant de quitter ? (réponse : annuler)"},
        {"Saisie", [](DialoguesQt& q) { return !q.Saisie("Entrez le nom de la nouvelle IA", "T", "A.ia"); },
         "Entrez le nom de la nouvelle IA (réponse : annuler)"},
    };
    for (const Cas& c : cas) {
        bool prudente = false;
        std::vector<std::string> ensuite;
        const auto dits = Fermer_Pendant(
            d, [&] { prudente = c.appel(d); }, &ensuite);
        EXPECT_TRUE(prudente) << c.nom;
        EXPECT_EQ(dits, std::vector<std::string>{c.dit}) << c.nom;
        EXPECT_TRUE(ensuite.empty()) << c.nom;
        // Nothing is left open: the next closing finds no box.
        EXPECT_TRUE(d.Fermer_Boites().empty()) << c.nom;
    }

    // A box opened from inside another: both are closed, the innermost
    // first, and each caller reads its cautious answer.
    bool dehors = true, dedans = true;
    std::vector<std::string> dits;
    QTimer ouvrir;
    ouvrir.setSingleShot(true);
    QObject::connect(&ouvrir, &QTimer::timeout,
                     [&] { dits = Fermer_Pendant(d, [&] { dedans = d.Confirmer("Dedans ?", "T"); }); });
    QTimer::singleShot(0, [&] { ouvrir.start(0); });
    dehors = d.Question("Dehors ?", "T");
    EXPECT_FALSE(dehors);
    EXPECT_FALSE(dedans);
    EXPECT_EQ(dits, (std::vector<std::string>{"Dedans ? (réponse : non)", "Dehors ? (réponse : non)"}));
}
