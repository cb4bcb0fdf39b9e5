// Reading from the default data the counts, names and picture sizes the
// picture generator needs.
#include "tools/DonneesRegles.h"

#include <algorithm>

#include "platform/DossierJeu.h"
#include "platform/Nombres.h"
#include "rules/ClsFicINI.h"

namespace {

// Lecteur ties one ClsFicINI to one file. Section sets the section that every following Texte and
// Nombre reads from, and returns the reader so that a key can be read in the same expression.
struct Lecteur {
    ClsFicINI ini;
    Lecteur(DossierJeu& d, const char* fichier) : ini(d) { ini.NomFichier = fichier; }
    Lecteur& Section(const std::string& s) {
        ini.Section = s;
        return *this;
    }
    std::string Texte(const char* cle) { return ini.Parametre(cle); }
    // An empty value gives defaut. Any other value goes through Val and Arrondi and is cast to
    // int, so a key written as "0" gives 0, not the default.
    int Nombre(const char* cle, int defaut = 0) {
        std::string v = ini.Parametre(cle);
        if (v.empty()) return defaut;
        return static_cast<int>(Arrondi(Val(v)));
    }
};

// Rows of a numbered family: the count key when there is one, else the
// sections "<prefix>1", "<prefix>2", ... that follow each other.
int Compter(DossierJeu& d, const char* fichier, const char* prefixe) {
    // The section names come from the file named fichier plus ".ini", as the data folder lists
    // them.
    auto sections = d.Sections(std::string(fichier) + ".ini");
    int n = 0;
    // Each pass rebuilds "<prefix>n+1" and searches the whole list, so the order of sections in
    // the file does not matter, but counting stops at the first gap. For example, Race_1, Race_2
    // and Race_4 give 2.
    while (std::find_if(sections.begin(), sections.end(), [&](const std::string& s) {
               return s == std::string(prefixe) + std::to_string(n + 1);
           }) != sections.end())
        ++n;
    return n;
}

// The races: name, size (the characters' default when the race has
// none), looks and what they can do.
void Lire_Races(DossierJeu& d, DonneesRegles& r) {
    Lecteur p(d, "Ini_Parametres_Races");
    // The races are counted from their sections, not from a count key.
    const int n = Compter(d, "Ini_Parametres_Races", "Race_");
    for (int k = 1; k <= n; ++k) {
        p.Section("Race_" + std::to_string(k));
        DonneesRegles::Race race;
        race.Nom = p.Texte("NomM");
        race.Largeur = p.Nombre("Largeur");
        race.Hauteur = p.Nombre("Hauteur");
        // LargeurPerso and HauteurPerso must already be read, which is why Lire calls Lire_Races
        // after the Personnages block. A race with width 0 or below takes the characters' default,
        // for example 24.
        if (race.Largeur <= 0) race.Largeur = r.LargeurPerso;
        if (race.Hauteur <= 0) race.Hauteur = r.HauteurPerso;
        // These flags are true for any nonzero number.
        race.DefinirApparence = p.Nombre("DefinirApparence") != 0;
        race.Volant = p.Nombre("Volant") != 0;
        race.Jouable = p.Nombre("Jouable") != 0;
        race.CheminM = p.Texte("CheminApparenceM");
        race.CheminF = p.Texte("CheminApparenceF");
        r.Races.push_back(std::move(race));
    }
}

// The building types: size, steps of construction and animation, era and
// what they do.
void Lire_Batiments(DossierJeu& d, DonneesRegles& r) {
    Lecteur b(d, "Ini_Parametres_Batiments");
    const int n = b.Section("Batiments").Nombre("NombreTypeBatiments");
    for (int k = 1; k <= n; ++k) {
        b.Section("Batiment_" + std::to_string(k));
        DonneesRegles::Batiment t;
        t.Nom = b.Texte("Nom");
        // A missing key gives 64, and an explicit 0 or any value below 8 is raised to 8.
        t.Largeur = std::max(8, b.Nombre("Largeur", 64));
        t.Hauteur = std::max(8, b.Nombre("Hauteur", 64));
        t.EtapesFabrication = std::max(1, b.Nombre("NombreEtapeFabrication", 1));
        t.EtapesAnimation = std::max(1, b.Nombre("NombreEtapeAnimation", 1));
        t.NoEpoque = b.Nombre("NoEpoque", 1);
        t.Magasin = b.Nombre("Magasin") != 0;
        t.Fabrique = b.Nombre("Fabrique") != 0;
        t.Service = b.Nombre("Service");
        t.ApparencePerso = b.Nombre("ApparencePerso");
        // This stores the file's one-based number as zero-based: 1 becomes 0, and a missing key
        // (0) becomes -1, the same as the field's default.
        t.RessourceFabrique = b.Nombre("RessourceFabrique") - 1;
        r.Batiments.push_back(std::move(t));
    }
}

}  // namespace

DonneesRegles DonneesRegles::Lire(DossierJeu& d) {
    DonneesRegles r;
    {
        Lecteur t(d, "Ini_Terrain");
        t.Section("Terrains");
        r.LargeurCase = std::max(1, t.Nombre("LargeurCase", 32));
        r.HauteurCase = std::max(1, t.Nombre("HauteurCase", 32));
        r.EtapesAnimation = std::max(1, t.Nombre("NombreEtapesAnimation", 1));
        // NombreTypesTerrains counts types beyond Terrain_0.
        const int n = t.Nombre("NombreTypesTerrains");
        // The bound is inclusive, so n+1 terrains are read. With 3, the reader takes Terrain_0 to
        // Terrain_3, and a missing count still reads Terrain_0.
        for (int k = 0; k <= n; ++k) {
            t.Section("Terrain_" + std::to_string(k));
            r.Terrains.push_back({t.Texte("Nom"), t.Nombre("Animation") != 0});
        }
    }
    {
        Lecteur e(d, "Ini_Ecran");
        e.Section("Ecran");
        const int n = e.Nombre("NombreResolution");
        for (int k = 1; k <= n; ++k) {
            e.Section("Resolution_" + std::to_string(k));
            // Each pair is (width, height), with no lower bound and no default, so a missing key
            // gives 0.
            r.Resolutions.emplace_back(e.Nombre("Largeur"), e.Nombre("Hauteur"));
        }
        Lecteur s(d, "Ini_Souris");
        s.Section("Souris");
        r.CheminCurseurs = s.Texte("Chemin");
        r.NombreCurseurs = s.Nombre("NombreCurseurs", 14);
        r.LargeurCurseur = s.Nombre("LargeurImage", 32);
        r.HauteurCurseur = s.Nombre("HauteurImage", 32);
    }
    {
        Lecteur p(d, "Ini_Parametres_Persos");
        p.Section("Personnages");
        r.NombreApparences = p.Nombre("PersosNombreApparences");
        r.LargeurPerso = p.Nombre("PersosLargeurDefaut", 24);
        r.HauteurPerso = p.Nombre("PersosHauteurDefaut", 32);
        Lecteur f(d, "Ini_Parametres_Fiefs");
        // The chained Section call works because Section returns the reader.
        r.NombreEpoques = f.Section("Epoques").Nombre("NombreEpoques");
    }
    {
        Lecteur p(d, "Ini_Parametres_Peuples");
        const int n = p.Section("Peuples").Nombre("NombrePeuples");
        for (int k = 1; k <= n; ++k) {
            p.Section("Peuple_" + std::to_string(k));
            // The braces fill Peuple in declaration order: name, castle width, castle height,
            // monster count.
            r.Peuples.push_back({p.Texte("Nom"), p.Nombre("ChateauLargeur", 128), p.Nombre("ChateauHauteur", 128),
                                 p.Nombre("NombreMonstres")});
        }
    }
    // Races rely on the character sizes read just above, and buildings follow them.
    Lire_Races(d, r);
    Lire_Batiments(d, r);
    {
        Lecteur res(d, "Ini_Parametres_Ressources");
        const int n = res.Section("Ressources").Nombre("NombreRessources");
        // Each resource keeps only its name. The reader is left on the last Ressource_ section
        // until the next Section call moves it.
        for (int k = 1; k <= n; ++k) r.Ressources.push_back(res.Section("Ressource_" + std::to_string(k)).Texte("Nom"));
        const int m = res.Section("Terrain_Ressources").Nombre("NombreTerrainRessource");
        for (int k = 1; k <= m; ++k) {
            res.Section("TerrainRessource_" + std::to_string(k));
            // TypeRessource is shifted to zero-based like RessourceFabrique, so a missing key
            // gives -1.
            r.Depots.push_back({res.Texte("Nom"), res.Nombre("TypeRessource") - 1});
        }
    }
    {
        Lecteur o(d, "Ini_Parametres_Objets");
        const int n = o.Section("Tresors").Nombre("NombreTresors");
        for (int k = 1; k <= n; ++k) r.Tresors.push_back(o.Section("Tresor_" + std::to_string(k)).Texte("Nom"));
        // Objects, unlike treasures, are counted from their consecutive sections rather than from
        // a key.
        const int m = Compter(d, "Ini_Parametres_Objets", "Objet_");
        for (int k = 1; k <= m; ++k) {
            o.Section("Objet_" + std::to_string(k));
            // The braces fill Objet in order: name, image, category, ApparencePerso.
            Objet obj{o.Texte("Nom"), o.Texte("Image"), o.Nombre("Categorie"), o.Nombre("ApparencePerso")};
            // An object without an image key falls back to its name as the picture.
            if (obj.Image.empty()) obj.Image = obj.Nom;
            r.Objets.push_back(std::move(obj));
        }
    }
    {
        Lecteur dec(d, "Ini_Parametres_Decors");
        const int n = dec.Section("Decors").Nombre("NombreDecors");
        for (int k = 1; k <= n; ++k) {
            dec.Section("Decor_" + std::to_string(k));
            // Decor sizes are at least 4 pixels and at least one animation step, with 32 and 1
            // when a key is missing.
            r.Decors.push_back({dec.Texte("Nom"), dec.Texte("Image"), std::max(4, dec.Nombre("Largeur", 32)),
                                std::max(4, dec.Nombre("Hauteur", 32)),
                                std::max(1, dec.Nombre("NombreEtapeAnimation", 1))});
        }
        Lecteur e(d, "Ini_Parametres_Effets");
        const int m = e.Section("Effets").Nombre("NombreEffets");
        for (int k = 1; k <= m; ++k) {
            e.Section("Effet_" + std::to_string(k));
            // Effets use the same floors as the decors, with NombreEtapes as their step count.
            r.Effets.push_back({e.Texte("Nom"), e.Texte("Fichier"), std::max(4, e.Nombre("Largeur", 32)),
                                std::max(4, e.Nombre("Hauteur", 32)), std::max(1, e.Nombre("NombreEtapes", 1))});
        }
    }
    return r;
}
