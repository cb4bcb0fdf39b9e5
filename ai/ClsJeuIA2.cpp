// An AI script's text: parsing an .ia file into its eras and steps (every
// fault named with its line), writing it back, and the editor's step edits.
#include "ai/ClsJeuIA2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Chemins.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FinScript = "#Fin";
// A step list is counted by a 16-bit number, as the editor and the
// executor count it.
constexpr std::int32_t MaxEtapes = std::numeric_limits<std::int16_t>::max();

std::int32_t Compte(std::int16_t n) { return n < 0 ? 0 : n; }

// A description or a comment is one line of the file: a line break typed
// into it would turn the rest into a line of its own (even a step).
std::string SurUneLigne(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c == '\r' || c == '\n') c = ' ';
    return r;
}

std::optional<std::int64_t> EntierStrict(std::string_view texte) {
    const std::optional<double> v = ValeurStricte(texte);
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e15) return std::nullopt;
    return static_cast<std::int64_t>(*v);
}

// A text quoted in a message, cut short when it is long.
std::string Citer(std::string_view texte) {
    std::string cite(PremiersCaracteres(texte, 60));
    if (cite.size() < texte.size()) cite += "…";
    return cite;
}

bool Commence(std::string_view ligne, std::string_view prefixe) { return ligne.substr(0, prefixe.size()) == prefixe; }

// The kind of step a line names (its row of TableEtapes), or none. The
// table's words name one kind at most, so the order they are tried in does
// not matter.
const DescriptionEtape* Etape_De_La_Ligne(std::string_view ligne) {
    for (const DescriptionEtape& d : TableEtapes)
        if (d.Designe == DesigneEtape::Rien ? ligne == d.Mot : Commence(ligne, d.Mot)) return &d;
    return nullptr;
}

// What one kind of step names, for the checks and the messages.
struct Table {
    const char* article;  // "la ressource", "le bâtiment" ...
    std::int32_t nombre;
};

class Lecteur {
public:
    Lecteur(const ClsJeuParam& p, ErreursFichier& erreurs, std::vector<EpoqueIA>& epoques)
        : p_(p), erreurs_(erreurs), epoques_(epoques) {}

    void Interpreter(std::size_t numero, const std::string& ligne) {
        numero_ = numero;
        ligne_ = &ligne;
        if (Commence(ligne, MotAge)) {
            const auto n = EntierStrict(std::string_view(ligne).substr(MotAge.size()));
            if (!n) {
                Faute("le numéro d'époque n'est pas un nombre entier.");
            } else if (*n < 1 || *n > static_cast<std::int64_t>(epoques_.size())) {
                Faute("l'époque " + std::to_string(*n) + " n'existe pas (les règles en comptent " +
                      std::to_string(epoques_.size()) + ").");
            } else {
                age_ = static_cast<std::size_t>(*n - 1);
                // An age named again starts its list over, and with it the
                // mark that the list names a building: a script saved and
                // read again must act as it did (the mark left set, it
                // would lose it on the way).
                epoques_[age_].Etapes.clear();
                epoques_[age_].BatimentDefini = false;
            }
        } else if (Commence(ligne, MotCommentaire)) {
            if (age_ < epoques_.size()) epoques_[age_].Commentaire = ligne.substr(MotCommentaire.size());
        } else if (const DescriptionEtape* d = Etape_De_La_Ligne(ligne)) {
            Lire_Etape(*d, std::string_view(ligne));
        }
        // Any other line, blank or not, is passed over.
    }

private:
    void Faute(const std::string& quoi) {
        erreurs_.Ajouter("Ligne " + std::to_string(numero_) + " : « " + Citer(*ligne_) + " » : " + quoi);
    }

    // The 1-based number of a line, as the 0-based index it names.
    std::optional<std::int16_t> Valeur(std::string_view texte, const Table& table) {
        if (Rogner(texte).empty()) {
            Faute("le numéro manque.");
            return std::nullopt;
        }
        const auto n = EntierStrict(texte);
        if (!n) {
            Faute("« " + Citer(Rogner(texte)) + " » n'est pas un nombre entier.");
            return std::nullopt;
        }
        // A table of -1 entries names nothing: any number that fits the
        // 16-bit field will do.
        if (table.nombre < 0 &&
            (*n - 1 < std::numeric_limits<std::int16_t>::min() || *n - 1 > std::numeric_limits<std::int16_t>::max())) {
            Faute(std::string(table.article) + " " + std::to_string(*n) + " sort des bornes (-32767 à 32768).");
            return std::nullopt;
        }
        if (table.nombre >= 0 && (*n < 1 || *n > table.nombre)) {
            Faute(std::string(table.article) + " " + std::to_string(*n) + " n'existe pas (les règles en comptent " +
                  std::to_string(table.nombre) + ").");
            return std::nullopt;
        }
        return static_cast<std::int16_t>(*n - 1);
    }

    // What the number of a step names: its article in the messages and how
    // many the rules have (-1: any number that fits the field will do; a
    // mode the executor does not know is passed over).
    Table Table_De(DesigneEtape Designe) const {
        switch (Designe) {
        case DesigneEtape::Rien:  // read as its word alone, it has no number
        case DesigneEtape::Mode: return {"le mode", -1};
        case DesigneEtape::Ressource: return {"la ressource", Compte(p_.NombreRessources)};
        case DesigneEtape::Batiment: return {"le bâtiment", Compte(p_.NombreTypeBatiments)};
        case DesigneEtape::Objet: return {"l'objet", Compte(p_.NombreTypesObjets)};
        }
        return {"le mode", -1};
    }

    void Lire_Etape(const DescriptionEtape& d, std::string_view ligne) {
        if (d.Designe == DesigneEtape::Rien) {
            Ajouter({d.Genre, 0, 0});
            return;
        }
        if (d.Quantite != QuantiteEtape::Aucune) {
            AvecQuantite(ligne, d.Genre, d.Mot.size(), Table_De(d.Designe));
            return;
        }
        const auto v = Valeur(ligne.substr(d.Mot.size()), Table_De(d.Designe));
        // An age with a building line fixes its villagers' trade (the work
        // step reads the mark).
        if (v && Ajouter({d.Genre, *v, 0}) && d.Genre == GenreEtape::Batiment) epoques_[age_].BatimentDefini = true;
    }

    void AvecQuantite(std::string_view ligne, GenreEtape categorie, std::size_t prefixe, const Table& table) {
        const std::size_t egal = ligne.find('=', prefixe);
        if (egal == std::string_view::npos) {
            Faute("il manque « = » suivi de la quantité.");
            return;
        }
        const auto v = Valeur(ligne.substr(prefixe, egal - prefixe), table);
        const std::string_view texteQ = ligne.substr(egal + 1);
        if (Rogner(texteQ).empty()) {
            Faute("la quantité manque après « = ».");
            return;
        }
        // Any number: stored in its 16-bit field, rounded half to even.
        // A step that asks for less than nothing is met at once.
        const auto q = ValeurStricte(texteQ);
        if (!q) {
            Faute("la quantité « " + Citer(Rogner(texteQ)) + " » n'est pas un nombre.");
            return;
        }
        std::int16_t quantite = 0;
        try {
            quantite = VersEntier16(*q);
        } catch (const std::range_error&) {
            Faute("la quantité sort des bornes (-32768 à 32767).");
            return;
        }
        if (v) Ajouter({categorie, *v, quantite});
    }

    bool Ajouter(const EtapeIA& etape) {
        if (age_ >= epoques_.size()) {
            Faute("aucune époque ne peut recevoir cette étape (les règles n'en comptent aucune).");
            return false;
        }
        auto& etapes = epoques_[age_].Etapes;
        if (static_cast<std::int32_t>(etapes.size()) >= MaxEtapes) {
            Faute("l'époque " + std::to_string(age_ + 1) + " a trop d'étapes (32767 au plus).");
            return false;
        }
        etapes.push_back(etape);
        return true;
    }

    const ClsJeuParam& p_;
    ErreursFichier& erreurs_;
    std::vector<EpoqueIA>& epoques_;
    // Lines before the first age line belong to the first age.
    std::size_t age_ = 0;
    std::size_t numero_ = 0;
    const std::string* ligne_ = nullptr;
};

void EcrireEtape(std::string& t, const EtapeIA& e) {
    const DescriptionEtape* d = Description_Etape(e.Categorie);
    if (!d) return;  // a number no kind bears has no line
    t += d->Mot;
    if (d->Designe != DesigneEtape::Rien) t += std::to_string(static_cast<int>(e.Valeur) + 1);
    if (d->Quantite != QuantiteEtape::Aucune) t += "=" + std::to_string(e.Quantite);
    t += "\r\n";
}

bool Ecrire(const fs::path& dossier, const std::string& nom, const std::string& texte) {
    if (!NomFichierSur(nom)) return false;
    return EcrireFichierAtomique(dossier / nom, texte);
}

}  // namespace

void ClsJeuIA2::Charger_IA(const fs::path& CheminFichier, const std::string& NomFichier, const ClsJeuParam& Parametres,
                           bool EstJoueur, std::string_view NomAffiche) {
    const fs::path chemin = CheminFichier / NomFichier;
    const std::string nom = NomAffiche.empty() ? chemin.string() : std::string(NomAffiche);
    const auto texte = LireFichierBorne(chemin, TailleFichierMax::ScriptIA, nom);
    if (!texte) throw ErreurFichier(nom, "Le fichier ne peut pas être lu.");
    // Bytes that are not text (a NUL, UTF-16, a picture) are told with the
    // line where they start, not read as lines of no step.
    if (const std::size_t ligne = LigneNonTexte(*texte); ligne > 0) {
        const std::vector<std::string> l = DecouperLignes(*texte);
        throw ErreurFichier(nom, "Ligne " + std::to_string(ligne) + " : « " +
                                     Citer(ligne <= l.size() ? l[ligne - 1] : "") +
                                     " » : le fichier n'est pas un texte (UTF-8 attendu).");
    }
    const std::vector<std::string> lignes = DecouperLignes(*texte);

    auto blanche = [](const std::string& l) { return Rogner(l).empty(); };
    if (std::all_of(lignes.begin(), lignes.end(), blanche)) throw ErreurFichier(nom, "Le fichier est vide.");

    std::string description = Description;
    std::size_t premiere = 0;
    if (Commence(lignes[0], MotCommentaire)) {
        description = lignes[0].substr(MotCommentaire.size());
        premiere = 1;
    }
    // A description with nothing after it is a file cut short: no plan,
    // not even the end mark.
    if (premiere >= lignes.size())
        throw ErreurFichier(nom,
                            "Le fichier s'arrête après sa description : il n'a ni époque, ni étape, ni « #Fin » "
                            "(fichier abîmé ?).");
    // The last line closes the file ("#Fin" as the writers put it) and is
    // not read, unless it is a step: a step written on the last line of a
    // hand-made file would be lost.
    std::size_t fin = lignes.size();
    if (fin > premiere && !Etape_De_La_Ligne(lignes[fin - 1])) --fin;

    std::vector<EpoqueIA> epoques(static_cast<std::size_t>(Compte(Parametres.NombreEpoques)));
    ErreursFichier erreurs(nom);
    Lecteur lecteur(Parametres, erreurs, epoques);
    for (std::size_t i = premiere; i < fin; ++i) lecteur.Interpreter(i + 1, lignes[i]);
    erreurs.Verifier();

    this->NomFichier = NomFichier;
    this->EstJoueur = EstJoueur;
    Description = std::move(description);
    Epoques = std::move(epoques);
}

std::string ClsJeuIA2::Texte_IA(const ClsJeuParam& Parametres) const {
    std::string t = std::string(MotCommentaire) + SurUneLigne(Description) + "\r\n\r\n";
    const std::int32_t n = Compte(Parametres.NombreEpoques);
    for (std::int32_t k = 0; k < n; ++k) {
        t += std::string(MotAge) + std::to_string(k + 1) + "\r\n";
        const EpoqueIA* e = Epoque(k);
        t += std::string(MotCommentaire) + (e ? SurUneLigne(e->Commentaire) : std::string()) + "\r\n";
        if (e)
            for (const EtapeIA& etape : e->Etapes) EcrireEtape(t, etape);
        t += "\r\n";
    }
    t += std::string(FinScript) + "\r\n";
    return t;
}

std::string ClsJeuIA2::Texte_IA_Vierge(const ClsJeuParam& Parametres) {
    // One work step per age, with no description and no comment.
    ClsJeuIA2 vierge;
    vierge.Epoques.resize(static_cast<std::size_t>(Compte(Parametres.NombreEpoques)));
    for (EpoqueIA& e : vierge.Epoques) e.Etapes.push_back({GenreEtape::Travailler, 0, 0});
    return vierge.Texte_IA(Parametres);
}

bool ClsJeuIA2::Creer_IA_Vierge(const fs::path& CheminFichier, const std::string& NomFichier,
                                const ClsJeuParam& Parametres) const {
    return Ecrire(CheminFichier, NomFichier, Texte_IA_Vierge(Parametres));
}

bool ClsJeuIA2::Sauvegarder_IA(const fs::path& CheminFichier, const std::string& NomFichier,
                               const ClsJeuParam& Parametres) const {
    return Ecrire(CheminFichier, NomFichier, Texte_IA(Parametres));
}

EpoqueIA* ClsJeuIA2::Epoque(std::int32_t NumeroEpoque) {
    if (NumeroEpoque < 0 || NumeroEpoque >= NombreEpoques()) return nullptr;
    return &Epoques[static_cast<std::size_t>(NumeroEpoque)];
}

const EpoqueIA* ClsJeuIA2::Epoque(std::int32_t NumeroEpoque) const {
    if (NumeroEpoque < 0 || NumeroEpoque >= NombreEpoques()) return nullptr;
    return &Epoques[static_cast<std::size_t>(NumeroEpoque)];
}

EtapeIA* ClsJeuIA2::Etape(std::int32_t NumeroEpoque, std::int32_t NumeroEtape) {
    EpoqueIA* e = Epoque(NumeroEpoque);
    if (!e || NumeroEtape < 0 || NumeroEtape >= static_cast<std::int32_t>(e->Etapes.size())) return nullptr;
    return &e->Etapes[static_cast<std::size_t>(NumeroEtape)];
}

const EtapeIA* ClsJeuIA2::Etape(std::int32_t NumeroEpoque, std::int32_t NumeroEtape) const {
    const EpoqueIA* e = Epoque(NumeroEpoque);
    if (!e || NumeroEtape < 0 || NumeroEtape >= static_cast<std::int32_t>(e->Etapes.size())) return nullptr;
    return &e->Etapes[static_cast<std::size_t>(NumeroEtape)];
}

void ClsJeuIA2::Ajouter_Etape(std::int32_t NumeroEpoque, std::int32_t NumeroEtape) {
    EpoqueIA* e = Epoque(NumeroEpoque);
    if (!e || NumeroEtape < 0 || NumeroEtape >= MaxEtapes) return;
    e->Etapes.resize(static_cast<std::size_t>(NumeroEtape) + 1);
}

void ClsJeuIA2::Intervertir_Etapes(std::int32_t NumeroEpoque, std::int32_t Indice1, std::int32_t Indice2) {
    EtapeIA* a = Etape(NumeroEpoque, Indice1);
    EtapeIA* b = Etape(NumeroEpoque, Indice2);
    if (a && b) std::swap(*a, *b);
}

void ClsJeuIA2::Supprimer_Etape(std::int32_t NumeroEpoque, std::int32_t Indice) {
    if (!Etape(NumeroEpoque, Indice)) return;
    auto& etapes = Epoque(NumeroEpoque)->Etapes;
    etapes.erase(etapes.begin() + Indice);
}

std::int32_t ClsJeuIA2::Definir_NombreEtapes(std::int32_t NumeroEpoque) const {
    const EpoqueIA* e = Epoque(NumeroEpoque);
    return e ? static_cast<std::int32_t>(e->Etapes.size()) : 0;
}

std::string ClsJeuIA2::Definir_Commentaire(std::int32_t NumeroEpoque) const {
    const EpoqueIA* e = Epoque(NumeroEpoque);
    return e ? e->Commentaire : std::string();
}

void ClsJeuIA2::Definir_Commentaire(std::int32_t NumeroEpoque, const std::string& Texte) {
    if (EpoqueIA* e = Epoque(NumeroEpoque)) e->Commentaire = Texte;
}

GenreEtape ClsJeuIA2::Definir_Categorie(std::int32_t NumeroEpoque, std::int32_t NumeroEtape) const {
    const EtapeIA* e = Etape(NumeroEpoque, NumeroEtape);
    return e ? e->Categorie : GenreEtape::Ressource;
}

void ClsJeuIA2::Definir_Categorie(std::int32_t NumeroEpoque, std::int32_t NumeroEtape, GenreEtape Valeur) {
    if (EtapeIA* e = Etape(NumeroEpoque, NumeroEtape)) e->Categorie = Valeur;
}

std::int16_t ClsJeuIA2::Definir_Valeur(std::int32_t NumeroEpoque, std::int32_t NumeroEtape) const {
    const EtapeIA* e = Etape(NumeroEpoque, NumeroEtape);
    return e ? e->Valeur : 0;
}

void ClsJeuIA2::Definir_Valeur(std::int32_t NumeroEpoque, std::int32_t NumeroEtape, std::int16_t Valeur) {
    if (EtapeIA* e = Etape(NumeroEpoque, NumeroEtape)) e->Valeur = Valeur;
}

std::int16_t ClsJeuIA2::Definir_Quantite(std::int32_t NumeroEpoque, std::int32_t NumeroEtape) const {
    const EtapeIA* e = Etape(NumeroEpoque, NumeroEtape);
    return e ? e->Quantite : 0;
}

void ClsJeuIA2::Definir_Quantite(std::int32_t NumeroEpoque, std::int32_t NumeroEtape, std::int16_t Valeur) {
    if (EtapeIA* e = Etape(NumeroEpoque, NumeroEtape)) e->Quantite = Valeur;
}

bool ClsJeuIA2::Definir_BatimentDefini(std::int32_t NumeroEpoque) const {
    const EpoqueIA* e = Epoque(NumeroEpoque);
    return e && e->BatimentDefini;
}
