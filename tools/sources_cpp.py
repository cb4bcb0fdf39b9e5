# The game's C++ sources read by clang's own parser (libclang, through its
# Python bindings), for tools/longueurs and tools/fonctions_mortes: where
# each function begins and ends, what each declares and what each names.
# A source is parsed with its flags from the build's compile database
# (build/compile_commands.json, made when configuring; a temporary one is
# configured when there is none), so that every call is resolved to the
# function it calls, overloads and classes told apart. What a source holds
# is kept in build/sources_cpp/ and read again while neither it nor any of
# the game's files it includes changed: the two tools, run one after the
# other, parse the tree once.
import hashlib
import json
import multiprocessing
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

try:
    import clang.cindex as ci
except ImportError:
    # A Python of its own (a virtual environment, pyenv) does not see the
    # bindings Debian installs for its python3.
    sys.path.append("/usr/lib/python3/dist-packages")
    try:
        import clang.cindex as ci
    except ImportError:
        sys.exit("libclang introuvable pour Python : installez python3-clang-14 (./setup l'installe)")

K = ci.CursorKind
FONCTIONS = {K.FUNCTION_DECL, K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION}
RENVOIS = {K.DECL_REF_EXPR, K.MEMBER_REF_EXPR, K.CALL_EXPR, K.OVERLOADED_DECL_REF}
GABARITS = {K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION, K.FUNCTION_TEMPLATE}
RACINE = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
with open(os.path.abspath(__file__), "rb") as f:
    VERSION = hashlib.sha1(f.read() + ci.__file__.encode()).hexdigest()


def empreinte(chemin):
    try:
        with open(chemin, "rb") as f:
            return hashlib.sha1(f.read()).hexdigest()
    except OSError:
        return None


def suivis():
    """The C++ files git tracks, relative to the tree's root."""
    return subprocess.run(
        ["git", "ls-files", "*.cpp", "*.h"], cwd=RACINE, capture_output=True, text=True, check=True
    ).stdout.split()


def suivis_absolus():
    return [os.path.join(RACINE, f) for f in suivis()]


def base_compilation():
    """The compile database's entries, by absolute file, and its folder."""
    dossier = os.path.join(RACINE, "build")
    if not os.path.exists(os.path.join(dossier, "compile_commands.json")):
        dossier = tempfile.mkdtemp(prefix="sources_cpp")
        r = subprocess.run(
            ["cmake", "-S", RACINE, "-B", dossier, "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
            capture_output=True,
            text=True,
        )
        if r.returncode:
            sys.exit(f"{os.path.join(dossier, 'compile_commands.json')} : la configuration a échoué\n{r.stderr}")
    entrees = {}
    with open(os.path.join(dossier, "compile_commands.json"), encoding="utf-8") as f:
        for e in json.load(f):
            mots = shlex.split(e["command"]) if "command" in e else list(e["arguments"])
            chemin = os.path.realpath(os.path.join(e["directory"], e["file"]))
            options, sauter = [], False
            for m in mots[1:]:
                if sauter:
                    sauter = False
                elif m == "-o":
                    sauter = True
                elif m != "-c" and os.path.realpath(os.path.join(e["directory"], m)) != chemin:
                    options.append(m)
            entrees.setdefault(chemin, (e["directory"], options))
    return entrees, dossier


def _nom_complet(c):
    noms = []
    while c is not None and c.kind != K.TRANSLATION_UNIT:
        if c.spelling:
            noms.append(c.spelling)
        c = c.semantic_parent
    return "::".join(reversed(noms))


def _gabarit(c):
    """Whether a function is a template or a member of one: its uses name
    its instances, whose identities are not its own."""
    while c is not None and c.kind != K.TRANSLATION_UNIT:
        if c.kind in GABARITS:
            return True
        c = c.semantic_parent
    return False


def _lire(travail):
    """Parses one source; returns what the files of the game it reaches
    hold: functions, declarations, names."""
    chemin, dossier, options, miens = travail
    miens = set(miens)
    index = ci.Index.create()
    try:
        tu = index.parse(chemin, args=options, options=0)
    except ci.TranslationUnitLoadError:
        return {"source": chemin, "erreur": "clang ne peut pas le lire", "inclus": []}
    erreurs = [str(d) for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    fonctions, declarations, renvois, noms, virtuelles = set(), {}, set(), set(), set()
    vus = set()

    def fichier(c):
        f = c.location.file
        return f.name if f else None

    def instance(r):
        """Whether a function is an instance of a template, or a member of
        one: its uses count for the template's name."""
        while r is not None and r.kind != K.TRANSLATION_UNIT:
            modele = ci.conf.lib.clang_getSpecializedCursorTemplate(r)
            if modele is not None and not modele.kind.is_invalid():
                return True
            r = r.semantic_parent
        return False

    def visiter(c):
        k = c.kind
        if k in FONCTIONS:
            ici = os.path.realpath(fichier(c))
            if c.is_definition() and c.extent.end.line >= c.location.line:
                fonctions.add((ici, c.location.line, c.extent.end.line, _nom_complet(c)))
            usr = c.get_usr()
            if usr:
                surcharge = any(e.kind in (K.CXX_OVERRIDE_ATTR, K.CXX_FINAL_ATTR) for e in c.get_children())
                d = declarations.setdefault(
                    usr,
                    {
                        "nom": c.spelling,
                        "complet": _nom_complet(c),
                        "genre": k.name,
                        "virtuelle": k == K.CXX_METHOD and c.is_virtual_method(),
                        "surcharge": surcharge,
                        "signature": c.type.spelling,
                        "gabarit": _gabarit(c),
                        "lieux": [],
                    },
                )
                lieu = [ici, c.location.line, c.extent.end.line, c.extent.end.column]
                if lieu not in d["lieux"]:
                    d["lieux"].append(lieu)
                if d["virtuelle"] and surcharge:
                    virtuelles.add((c.spelling, c.type.spelling))
        elif k in RENVOIS:
            r = c.referenced
            if k == K.OVERLOADED_DECL_REF:
                for i in range(ci.conf.lib.clang_getNumOverloadedDecls(c)):
                    o = ci.conf.lib.clang_getOverloadedDecl(c, i)
                    renvois.add(o.get_usr())
                    noms.add(o.spelling)
            elif r is not None and r.kind in FONCTIONS:
                renvois.add(r.get_usr())
                if instance(r):
                    noms.add(r.spelling)
            elif r is None and k in (K.MEMBER_REF_EXPR, K.DECL_REF_EXPR):
                # A name a template calls on the type it is given, resolved
                # in its instances only: any function of that name may be
                # the one (its last word: "g.Compter", "T::Creer").
                mots = [t.spelling for t in c.get_tokens() if t.kind == ci.TokenKind.IDENTIFIER]
                if c.spelling or mots:
                    noms.add(c.spelling or mots[-1])

    for c in tu.cursor.get_children():
        f = fichier(c)
        if f is None:
            continue
        f = os.path.realpath(f)
        if f in miens:
            vus.add(f)
            # Depth first, without recursion: an expression may nest deeper
            # than Python's stack.
            pile = [c]
            while pile:
                d = pile.pop()
                visiter(d)
                pile.extend(d.get_children())
    inclus = {os.path.realpath(i.include.name) for i in tu.get_includes() if i.include is not None}
    inclus = sorted((inclus | vus | {chemin}) & miens)
    return {
        "source": chemin,
        "erreur": erreurs[0] if erreurs else None,
        "inclus": inclus,
        "fonctions": sorted(fonctions),
        "declarations": declarations,
        "renvois": sorted(u for u in renvois if u),
        "noms": sorted(noms),
        "virtuelles": sorted(virtuelles),
    }


def _cache(dossier, travail):
    """Where what a source holds is kept: in a folder of this version of the
    reading, the folders of other versions removed."""
    cle = hashlib.sha1(json.dumps([travail[0], travail[2]]).encode()).hexdigest()
    racine = os.path.join(dossier, "sources_cpp")
    if os.path.isdir(racine):
        for autre in os.listdir(racine):
            if autre != VERSION:
                ancien = os.path.join(racine, autre)
                shutil.rmtree(ancien, ignore_errors=True) if os.path.isdir(ancien) else os.remove(ancien)
    return os.path.join(racine, VERSION, cle + ".json")


def lire(sources, miens, options_defaut=None):
    """Parses each source (absolute paths; their flags from the compile
    database, or options_defaut) in as many processes as the machine has
    cores; returns the list of what each holds (see _lire). miens: the files
    whose functions and uses count."""
    entrees, dossier = base_compilation() if options_defaut is None else ({}, None)
    travaux = []
    for s in sources:
        if s in entrees:
            travaux.append((s, entrees[s][0], entrees[s][1], sorted(miens)))
        elif options_defaut is not None:
            travaux.append((s, os.path.dirname(s), options_defaut + (["-x", "c++-header"] if s.endswith(".h") else ["-x", "c++"]), sorted(miens)))
        else:
            # A source the build does not compile (a compilation test, a
            # fuzz harness, a header no source includes): the flags of a
            # source of its folder, else of any.
            voisin = next((e for f, e in entrees.items() if os.path.dirname(f) == os.path.dirname(s)), None)
            voisin = voisin or max(entrees.values(), key=lambda e: len(e[1]))
            options = [o for o in voisin[1]] + (["-x", "c++-header"] if s.endswith(".h") else [])
            travaux.append((s, voisin[0], options, sorted(miens)))
    resultats, restants = [], []
    for t in travaux:
        r = None
        if dossier:
            chemin_cache = _cache(dossier, t)
            try:
                with open(chemin_cache, encoding="utf-8") as f:
                    r = json.load(f)
                if any(empreinte(i) != h for i, h in r["empreintes"].items()):
                    r = None
            except (OSError, ValueError, KeyError):
                r = None
        if r is None:
            restants.append(t)
        else:
            resultats.append(r)
    if restants:
        with multiprocessing.Pool(min(len(restants), os.cpu_count() or 1)) as p:
            for t, r in zip(restants, p.imap(_lire, restants, chunksize=1)):
                r["empreintes"] = {i: empreinte(i) for i in r["inclus"]}
                resultats.append(r)
                if dossier and not r["erreur"]:
                    chemin_cache = _cache(dossier, t)
                    os.makedirs(os.path.dirname(chemin_cache), exist_ok=True)
                    with open(chemin_cache, "w", encoding="utf-8") as f:
                        json.dump(r, f)
    for r in resultats:
        if r["erreur"]:
            print(f"{os.path.relpath(r['source'], RACINE)} : lu avec une erreur : {r['erreur']}", file=sys.stderr)
    return resultats


def lire_arbre(dossiers_exclus=()):
    """Parses the tree's sources (those that git tracks, but those under
    dossiers_exclus), then the headers none of them includes; returns what
    they hold (for every tracked file they reach) and the tracked files."""
    fichiers = [os.path.join(RACINE, f) for f in suivis()]
    lus = [f for f in fichiers if not os.path.relpath(f, RACINE).startswith(tuple(dossiers_exclus))]
    resultats = lire([f for f in lus if f.endswith(".cpp")], fichiers)
    atteints = {i for r in resultats for i in r["inclus"]}
    orphelins = [f for f in lus if f.endswith(".h") and f not in atteints]
    if orphelins:
        resultats += lire(orphelins, fichiers)
    return resultats, fichiers


def lire_fichiers(fichiers):
    """Parses the named files alone, as C++20, without the compile
    database (a tool's own fixtures)."""
    chemins = [os.path.realpath(f) for f in fichiers]
    return lire(chemins, chemins, options_defaut=["-std=c++20"])
