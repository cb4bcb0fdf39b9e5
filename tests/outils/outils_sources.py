#!/usr/bin/env python3
# The source tools (tools/longueurs, tools/fonctions_mortes) on trees made
# in temporary folders: a table's neighbours counted as code, a header
# changed between two runs or during one read again, usage errors and
# interrupted runs told apart from findings (code 2), the temporary folders
# removed, a first parse that says so and a warm one that says nothing.
#   outils_sources.py [-k motif]   (unittest's options)
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import textwrap
import unittest

RACINE = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUTILS = {o: os.path.join(RACINE, "tools", o) for o in ("longueurs", "fonctions_mortes")}


def lancer(outil, *arguments, arbre=None, env=None):
    """Runs a tool to its end: (its code, its stdout, its stderr)."""
    env = dict(os.environ, **(env or {}))
    if arbre:
        env["SOURCES_CPP_RACINE"] = arbre
    r = subprocess.run([sys.executable, OUTILS[outil], *arguments], capture_output=True, text=True, env=env)
    return r.returncode, r.stdout, r.stderr


def ecrire(dossier, fichiers):
    for nom, texte in fichiers.items():
        chemin = os.path.join(dossier, nom)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        with open(chemin, "w", encoding="utf-8") as f:
            f.write(texte)


def arbre_git(dossier, fichiers, compilateur=None):
    """A tree git tracks, with its compile database in build/ when a
    compiler is given (each .cpp compiled alone by it)."""
    ecrire(dossier, fichiers)
    subprocess.run(["git", "init", "-q", dossier], check=True)
    subprocess.run(["git", "-C", dossier, "add", "-A"], check=True)
    if compilateur:
        construction = os.path.join(dossier, "build")
        os.makedirs(construction, exist_ok=True)
        base = [
            {
                "directory": construction,
                "command": f"{compilateur} -std=c++20 -I{dossier} -o {n}.o -c {os.path.join(dossier, n)}",
                "file": os.path.join(dossier, n),
            }
            for n in sorted(fichiers)
            if n.endswith(".cpp")
        ]
        with open(os.path.join(construction, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump(base, f)
    return dossier


def fonction_table(entrees, voisines, entre=0, commentaires=0, appels=False):
    """A function holding a table of entrees lines (a braced list, or calls
    of one function in a row), voisines lines of if/else after it and entre
    lines of if/else amid its entries, commentaires comment lines among
    them."""

    def branches(n, depart):
        lignes = []
        for k in range(depart, depart + n // 5):
            lignes += [f"    if (x == {k}) {{", f"        r += {k};", "    } else {", f"        r -= {k};", "    }"]
        return lignes

    if appels:
        corps = [f'    Ajouter(t, "N{i}", {i});' for i in range(entrees)]
    else:
        corps = [f'        {{"N{i}", {i}}},' for i in range(entrees)]
    for k in range(commentaires):
        corps.insert(len(corps) * k // commentaires, "        // un groupe d'entrées")
    milieu = len(corps) // 2
    corps[milieu:milieu] = branches(entre, 1000)
    lignes = ["#include <vector>", "struct E { const char* N; int V; };"]
    lignes += ["void Ajouter(std::vector<E>& t, const char* n, int v) { t.push_back({n, v}); }", ""]
    lignes += ["int Table(int x) {", "    int r = 0;"]
    if appels:
        lignes += ["    std::vector<E> t;"] + corps
    else:
        lignes += ["    std::vector<E> t = {"] + corps + ["    };"]
    lignes += branches(voisines, 0) + ["    return r + static_cast<int>(t.size());", "}", ""]
    return "\n".join(lignes)


class TableVoisins(unittest.TestCase):
    """Whatever a table's size, the lines of its function outside its
    entries count against the limit."""

    TROP = r" \(une table de 20\d\d lignes, mais 1\d\d lignes hors de ses entrées, plus que 100 : du code"
    CAS = [
        # (what, the function, its exit code, what its line says)
        ("2000 entrées, 195 lignes de if/else", dict(entrees=2000, voisines=195), 1, TROP),
        ("2000 appels, 120 lignes parmi eux", dict(entrees=2000, voisines=0, entre=120, appels=True), 1, TROP),
        ("2000 entrées, 90 lignes de if/else", dict(entrees=2000, voisines=90), 0, ", une table :"),
        ("commentaires parmi les entrées", dict(entrees=2000, voisines=60, commentaires=150), 0, ", une table :"),
    ]

    def test_voisins_comptes(self):
        with tempfile.TemporaryDirectory() as d:
            for quoi, forme, code_attendu, ligne in self.CAS:
                with self.subTest(quoi):
                    chemin = os.path.join(d, "Table.cpp")
                    ecrire(d, {"Table.cpp": fonction_table(**forme)})
                    code, sortie, erreurs = lancer("longueurs", "100", chemin)
                    self.assertEqual(code, code_attendu, sortie + erreurs)
                    self.assertRegex(sortie, r"Table.cpp:5: \d+ lignes" + ligne)


ENTETE = "// The header the tools see change.\n#pragma once\ninline int Utile() {\n    return 1;\n}\n"
LONGUE = "inline int Longue() {\n    int x = 0;\n" + "    x += 1;\n" * 99 + "    return x;\n}\n"
MORTE = "inline int Morte() {\n    return 2;\n}\n"


def compilateur_qui_change(dossier, entete, nouveau):
    """A compiler for the compile database that, the first time the tools
    run its preprocessor (after clang's parse of a source), writes nouveau
    over the header: the header changes while the tools read the tree."""
    chemin = os.path.join(dossier, "compilateur")
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(
            textwrap.dedent(
                f"""\
                #!{sys.executable}
                import os, sys
                if "-fdirectives-only" in sys.argv and not os.path.exists({chemin + ".fait"!r}):
                    open({chemin + ".fait"!r}, "w").close()
                    with open({entete!r}, "w") as f:
                        f.write({nouveau!r})
                os.execvp("c++", ["c++"] + sys.argv[1:])
                """
            )
        )
    os.chmod(chemin, 0o755)
    return chemin


class EnteteChange(unittest.TestCase):
    """A header changed after a run, or during one, is read again by the
    next run, for both tools over their one cache."""

    def arbre(self, d, compilateur="c++"):
        return arbre_git(
            d,
            {
                "CMakeLists.txt": "# The tools read build/compile_commands.json.\n",
                "tools/accesseurs_essais.txt": "",
                "Entete.h": ENTETE,
                "Jeu.cpp": '// The program.\n#include "Entete.h"\nint main() {\n    return Utile();\n}\n',
            },
            compilateur,
        )

    def test_change_entre_deux_lectures(self):
        with tempfile.TemporaryDirectory() as d:
            arbre = self.arbre(d)
            self.assertEqual(lancer("longueurs", arbre=arbre)[0], 0)
            ecrire(arbre, {"Entete.h": ENTETE + LONGUE})
            code, sortie, erreurs = lancer("longueurs", arbre=arbre)
            self.assertEqual(code, 1, erreurs)
            self.assertIn("Entete.h:6: 103 lignes", sortie)

    def test_change_pendant_la_lecture(self):
        for outil, ajout, trouve in [("longueurs", LONGUE, "Entete.h:6: 103 lignes"), ("fonctions_mortes", MORTE, "Morte")]:
            with self.subTest(outil), tempfile.TemporaryDirectory() as d:
                entete = os.path.join(d, "Entete.h")
                arbre = self.arbre(d, compilateur_qui_change(d, entete, ENTETE + ajout))
                code, sortie, erreurs = lancer(outil, arbre=arbre)
                self.assertEqual(code, 2, sortie + erreurs)
                self.assertIn("Entete.h : changé pendant la lecture", erreurs)
                code, sortie, erreurs = lancer(outil, arbre=arbre)
                self.assertEqual(code, 1, sortie + erreurs)
                self.assertIn(trouve, sortie)


class Usage(unittest.TestCase):
    """A usage error exits 2 and says so, before reading anything."""

    CAS = [
        ("longueurs", ["Jeu.cpp"], "la limite vient d'abord"),
        ("longueurs", ["-5"], "limite attendue"),
        ("longueurs", ["0"], "au moins une ligne"),
        ("longueurs", ["100", "Absent.cpp"], "Absent.cpp : fichier introuvable"),
        ("longueurs", ["100", "--bogus"], "--bogus : option inconnue"),
        ("fonctions_mortes", ["--bogus"], "--bogus : option inconnue"),
        ("fonctions_mortes", ["--fichiers"], "--fichiers : aucun fichier nommé"),
        ("fonctions_mortes", ["--fichiers", "Absent.cpp"], "Absent.cpp : fichier introuvable"),
        ("fonctions_mortes", ["--accesseurs"], "il manque le chemin de la liste"),
        ("fonctions_mortes", ["--accesseurs", "Absente.liste"], "Absente.liste : liste introuvable"),
        ("fonctions_mortes", ["Absent"], "Absent : aucun dossier de ce nom"),
    ]

    def test_erreurs_d_usage(self):
        with tempfile.TemporaryDirectory() as d:
            arbre = arbre_git(d, {"Jeu.cpp": "// The program.\nint main() {\n    return 0;\n}\n"})
            for outil, arguments, message in self.CAS:
                with self.subTest(f"{outil} {' '.join(arguments)}"):
                    r = subprocess.run(
                        [sys.executable, OUTILS[outil], *arguments],
                        capture_output=True,
                        text=True,
                        cwd=arbre,
                        env=dict(os.environ, SOURCES_CPP_RACINE=arbre),
                    )
                    self.assertEqual(r.returncode, 2, r.stdout + r.stderr)
                    self.assertRegex(r.stderr, f"tools/{outil} : .*{re.escape(message)}.*erreur d'usage")


SOURCES = 24


def sources(n):
    return {f"S{i}.cpp": f"// Source {i}.\nint F{i}() {{\n    return {i};\n}}\n" for i in range(n)}


class Avancee(unittest.TestCase):
    """A first parse of many sources says so as it starts and how far it
    is; a run on the warm cache says nothing."""

    def test_premiere_lecture_puis_cache(self):
        with tempfile.TemporaryDirectory() as d:
            fichiers = dict(sources(SOURCES), **{"CMakeLists.txt": "# The tools read build/.\n"})
            fichiers["S0.cpp"] += "int main() {\n    return F0();\n}\n"
            arbre = arbre_git(d, fichiers, "c++")
            code, sortie, erreurs = lancer("longueurs", arbre=arbre)
            self.assertEqual(code, 0, sortie + erreurs)
            self.assertRegex(erreurs, rf"^tools/longueurs : lecture par clang de {SOURCES} sources sur {SOURCES}")
            self.assertIn(f"{SOURCES}/{SOURCES} sources lues", erreurs)
            self.assertEqual(lancer("longueurs", arbre=arbre), (0, "", ""))


def compilateur_bloque(dossier):
    """A compiler that builds as c++ does, but whose preprocessor run by the
    tools (after clang's parse of a source) waits for as long as the
    process that ran it lives: a run stays amid its parse until stopped."""
    chemin = os.path.join(dossier, "compilateur")
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(
            textwrap.dedent(
                f"""\
                #!{sys.executable}
                import os, signal, sys
                if "-fdirectives-only" in sys.argv:
                    parent = os.getppid()
                    while os.getppid() == parent:
                        signal.sigtimedwait([signal.SIGUSR1], 1)
                    sys.exit(1)
                os.execvp("c++", ["c++"] + sys.argv[1:])
                """
            )
        )
    os.chmod(chemin, 0o755)
    return chemin


class Interruption(unittest.TestCase):
    """A run stopped by a signal amid its first parse exits 2, says so, and
    leaves nothing in the temporary folder (the compile database it
    configured there, some tens of megabytes)."""

    CAS = [("longueurs", signal.SIGINT, True), ("fonctions_mortes", signal.SIGTERM, False)]

    def test_interrompue(self):
        # A tool keeps ignoring a signal it was started ignoring (as a job
        # a script sent to the background is): this one's children start
        # with SIGINT heard, whatever this process was given.
        signal.signal(signal.SIGINT, signal.default_int_handler)
        for outil, numero, groupe in self.CAS:
            with self.subTest(f"{outil} {numero.name}"), tempfile.TemporaryDirectory() as d:
                temporaire = os.path.join(d, "tmp")
                os.makedirs(temporaire)
                cmake = "cmake_minimum_required(VERSION 3.16)\nproject(essai CXX)\n"
                cmake += f"add_executable(essai {' '.join(sorted(sources(SOURCES)))})\n"
                arbre = arbre_git(os.path.join(d, "arbre"), dict(sources(SOURCES), **{"CMakeLists.txt": cmake}))
                env = dict(os.environ, SOURCES_CPP_RACINE=arbre, TMPDIR=temporaire, CXX=compilateur_bloque(d))
                p = subprocess.Popen(
                    [sys.executable, OUTILS[outil]],
                    stdout=subprocess.PIPE,
                    stderr=subprocess.PIPE,
                    text=True,
                    env=env,
                    start_new_session=True,
                )
                # The parse has begun, and cannot end before the signal.
                dites = []
                while not any("lecture par clang" in l for l in dites):
                    ligne = p.stderr.readline()
                    self.assertTrue(ligne, "".join(dites))
                    dites.append(ligne)
                os.killpg(p.pid, numero) if groupe else p.send_signal(numero)
                sortie, erreurs = p.communicate()
                self.assertEqual(p.returncode, 2, sortie + erreurs)
                self.assertIn(f"tools/{outil} : interrompu par {numero.name} : rien n'est conclu", erreurs)
                self.assertEqual(os.listdir(temporaire), [])


if __name__ == "__main__":
    unittest.main(buffer=True)
