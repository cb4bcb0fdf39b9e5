# The game's C++ sources read by clang's own parser (libclang 16, through
# its Python bindings, python3-clang-16), for tools/longueurs and
# tools/fonctions_mortes: where each function begins and ends, what each
# declares, and what each function, variable and class names (the call
# graph the dead-function check walks from the programs' entry points).
# A source is parsed with its flags from the build's compile database
# (build/compile_commands.json, made when configuring; a temporary one is
# configured when there is none), so that every call is resolved to the
# function it calls, overloads and classes told apart. What a source holds
# is kept in build/sources_cpp/ and read again while neither it nor any of
# the game's files it includes changed: the two tools, run one after the
# other, parse the tree once. The files' fingerprints kept are those taken
# before the parse: a header edited while the tools run no longer matches
# and is parsed again by the next run, which this run, seeing it changed,
# asks for, concluding nothing. A source clang cannot read fails both
# tools, naming the file and clang's error: what it holds would be unknown.
# A first parse says so as it starts, then how far it is.
# The parser runs as many processes as CMAKE_BUILD_PARALLEL_LEVEL says, as
# the build does, else half the processors, four at most: the machine may
# be shared.
# clang is not the compiler that builds the game: the two define other
# macros (__clang__, __GNUC__'s value, their features), so a condition of
# the preprocessor may keep for one what the other drops. Each source is
# therefore also read by the build's compiler's preprocessor (its
# directives alone, -fdirectives-only, with the source's own flags), and a
# line of the game's files one keeps and the other drops fails both tools,
# named: the tools would measure and follow other code than the build's.
#   python3 tools/sources_cpp.py --liste   (the C++ files git tracks, one a
#   line, for tools/format; fails naming a file of a C++ kind no tool reads)
import ctypes
import hashlib
import json
import multiprocessing
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outil  # noqa: E402

# The C++ files: sources compiled alone, and the headers and inline parts
# they include, read as headers when nothing includes them. A file of a
# kind no tool reads (a module unit) is refused, named, rather than left
# unmeasured and unformatted.
SOURCES = (".cpp", ".cc", ".cxx", ".c++", ".C")
ENTETES = (".h", ".hh", ".hpp", ".hxx", ".h++", ".H", ".inl", ".ipp", ".tpp", ".tcc", ".txx")
REFUSES = (".ixx", ".cppm", ".mpp", ".mxx", ".cxxm", ".c++m", ".ccm")
# The tree's root: this tool's, or SOURCES_CPP_RACINE's (a tree of its
# tests).
RACINE = os.path.realpath(
    os.environ.get("SOURCES_CPP_RACINE") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
)


def _suivis_tous():
    return subprocess.run(["git", "ls-files"], cwd=RACINE, capture_output=True, text=True, check=True).stdout.split("\n")


def suivis():
    """The C++ files git tracks, relative to the tree's root; leaves the
    tool naming those of a kind no tool reads."""
    tous = _suivis_tous()
    refuses = [f for f in tous if f.endswith(REFUSES)]
    if refuses:
        for f in refuses:
            print(f"{f} : un fichier C++ qu'aucun outil ne lit (ni mesuré ni mis en page) : "
                  f"donnez-lui une des extensions {' '.join(SOURCES + ENTETES)}", file=sys.stderr)
        sys.exit(2)
    return [f for f in tous if f.endswith(SOURCES + ENTETES)]


if __name__ == "__main__" and sys.argv[1:] == ["--liste"]:
    print("\n".join(suivis()))
    sys.exit(0)

try:
    import clang.cindex as ci
except ImportError:
    # A Python of its own (a virtual environment, pyenv) does not see the
    # bindings Debian installs for its python3.
    sys.path.append("/usr/lib/python3/dist-packages")
    try:
        import clang.cindex as ci
    except ImportError:
        print("libclang introuvable pour Python : installez python3-clang-16 (./setup l'installe)", file=sys.stderr)
        sys.exit(2)

K = ci.CursorKind
FONCTIONS = {K.FUNCTION_DECL, K.CXX_METHOD, K.FUNCTION_TEMPLATE, K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION}
CLASSES = {K.STRUCT_DECL, K.CLASS_DECL, K.UNION_DECL, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION}
RENVOIS = {K.DECL_REF_EXPR, K.MEMBER_REF_EXPR, K.CALL_EXPR, K.OVERLOADED_DECL_REF, K.TYPE_REF, K.TEMPLATE_REF}
GABARITS = {K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION, K.FUNCTION_TEMPLATE}
PORTEES = {K.TRANSLATION_UNIT, K.NAMESPACE, K.LINKAGE_SPEC} | CLASSES
# What branches or loops: a table's entries hold none (tools/longueurs).
CONTROLES = {
    K.IF_STMT,
    K.FOR_STMT,
    K.CXX_FOR_RANGE_STMT,
    K.WHILE_STMT,
    K.DO_STMT,
    K.SWITCH_STMT,
    K.CONDITIONAL_OPERATOR,
    K.CXX_TRY_STMT,
    K.GOTO_STMT,
    K.INDIRECT_GOTO_STMT,
}
# What the preprocessing record adds beside the declarations: not walked.
PREPROCESSEUR = {K.MACRO_DEFINITION, K.MACRO_INSTANTIATION, K.INCLUSION_DIRECTIVE}


def _version_clang():
    f = ci.conf.lib.clang_getClangVersion
    f.restype, f.errcheck = ci._CXString, ci._CXString.from_result
    return f()


with open(os.path.abspath(__file__), "rb") as f:
    VERSION = hashlib.sha1(f.read() + ci.__file__.encode() + _version_clang().encode()).hexdigest()


def travailleurs():
    """The parser's and the layout check's processes: the build's job limit
    when set, else half the processors, four at most."""
    n = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "")
    if n.isdigit() and int(n) > 0:
        return int(n)
    return max(1, min(4, (os.cpu_count() or 2) // 2))


def empreinte(chemin):
    try:
        with open(chemin, "rb") as f:
            return hashlib.sha1(f.read()).hexdigest()
    except OSError:
        return None


def suivis_absolus():
    return [os.path.join(RACINE, f) for f in suivis()]


def base_compilation(dossier=None):
    """The compile database's entries, by absolute file: (folder, flags,
    compiler); and its folder (dossier, a build's, else the tree's build/);
    none for a tree without a build (a tool's test tree)."""
    if dossier is None and not os.path.exists(os.path.join(RACINE, "CMakeLists.txt")):
        return None, None
    dossier = dossier or os.path.join(RACINE, "build")
    if not os.path.exists(os.path.join(dossier, "compile_commands.json")):
        # Some tens of megabytes: removed when the run ends, however.
        dossier = outil.temporaire("sources_cpp")
        r = subprocess.run(
            ["cmake", "-S", RACINE, "-B", dossier, "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
            capture_output=True,
            text=True,
        )
        if r.returncode:
            print(f"{os.path.join(dossier, 'compile_commands.json')} : la configuration a échoué\n{r.stderr}", file=sys.stderr)
            sys.exit(2)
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
                elif m == "-Werror":
                    # A build that stops on any warning (CI's) says nothing
                    # of what a source holds: clang's own warnings, or the
                    # preprocessor's, must not stop the reading.
                    continue
                elif m != "-c" and os.path.realpath(os.path.join(e["directory"], m)) != chemin:
                    options.append(m)
            entrees.setdefault(chemin, (e["directory"], options, mots[0]))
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


def _modele(r):
    """The template an instance was made from (a function template, a member
    of a class template), else None."""
    m = ci.conf.lib.clang_getSpecializedCursorTemplate(r)
    if m is None or m.kind.is_invalid():
        return None
    return m


def _surchargees(c):
    """The functions a virtual member overrides, one level up."""
    lib = ci.conf.lib
    if not hasattr(_surchargees, "pret"):
        lib.clang_getOverriddenCursors.argtypes = [
            ci.Cursor,
            ctypes.POINTER(ctypes.POINTER(ci.Cursor)),
            ctypes.POINTER(ctypes.c_uint),
        ]
        lib.clang_getOverriddenCursors.restype = None
        lib.clang_disposeOverriddenCursors.argtypes = [ctypes.POINTER(ci.Cursor)]
        lib.clang_disposeOverriddenCursors.restype = None
        _surchargees.pret = True
    tableau, n = ctypes.POINTER(ci.Cursor)(), ctypes.c_uint()
    lib.clang_getOverriddenCursors(c, ctypes.byref(tableau), ctypes.byref(n))
    bases = []
    for i in range(n.value):
        b = tableau[i]
        f = b.location.file
        bases.append((b.get_usr(), os.path.realpath(f.name) if f else None))
    if n.value:
        lib.clang_disposeOverriddenCursors(tableau)
    return bases


ALIAS = {K.TYPEDEF_DECL, K.TYPE_ALIAS_DECL, K.TYPE_ALIAS_TEMPLATE_DECL}
# A template argument's kind as libclang numbers it: a type, a pack (which
# the Python bindings do not name).
ARGUMENT_TYPE, ARGUMENT_PAQUET = 1, 8
_genre_argument = ctypes.CFUNCTYPE(ctypes.c_int, ci.Cursor, ctypes.c_uint)(
    ("clang_Cursor_getTemplateArgumentKind", ci.conf.lib)
)
ENVELOPPES = {ci.TypeKind.LVALUEREFERENCE, ci.TypeKind.RVALUEREFERENCE, ci.TypeKind.POINTER, ci.TypeKind.MEMBERPOINTER}
TABLEAUX = {ci.TypeKind.CONSTANTARRAY, ci.TypeKind.INCOMPLETEARRAY, ci.TypeKind.VARIABLEARRAY}


def _types_arguments(x):
    """The types an instance is made on: a function's template arguments
    (those of a pack, or all of a member function template's, which
    libclang does not give, as its parameters take them, deduced), a
    class's."""
    types = []
    if x.kind in FONCTIONS:
        n = ci.conf.lib.clang_Cursor_getNumTemplateArguments(x)
        modele = _modele(x) if n < 0 and x.kind != K.FUNCTION_TEMPLATE else None
        deduits = modele is not None and modele.kind == K.FUNCTION_TEMPLATE
        for i in range(max(0, n)):
            genre = _genre_argument(x, i)
            if genre == ARGUMENT_TYPE:
                types.append(ci.conf.lib.clang_Cursor_getTemplateArgumentType(x, i))
            deduits = deduits or genre == ARGUMENT_PAQUET
        if deduits and x.type.kind == ci.TypeKind.FUNCTIONPROTO:
            types += [x.type.get_result(), *x.type.argument_types()]
    elif x.kind in CLASSES:
        types += [x.type.get_template_argument_type(i) for i in range(max(0, x.type.get_num_template_arguments()))]
    return types


def _genre(c):
    """A cursor's kind; None for a kind clang 16 has and its Python bindings
    do not name (a requires expression): what it holds is still read."""
    try:
        return c.kind
    except ValueError:
        return None


def _fichier(c):
    f = c.location.file
    return os.path.realpath(f.name) if f else None


def _fin_du_corps(lignes, debut):
    """The line (from 1) that closes the first braced body written from the
    line debut (from 1) on, in a macro's definition; None if it stays open."""
    niveau = 0
    for n in range(debut - 1, len(lignes)):
        code = re.sub(r'"(\\.|[^"\\])*"|\'(\\.|[^\'\\])*\'|//.*|/\*.*?\*/', " ", lignes[n])
        for x in code:
            niveau += {"{": 1, "}": -1}.get(x, 0)
            if x == "}" and niveau == 0:
                return n + 1
    return None


class _Lecture:
    """What one translation unit holds, for the files of the game: functions
    and their lines, declarations, and the graph of what names what."""

    def __init__(self, miens):
        self.miens = miens
        self.fonctions, self.declarations, self.surcharges = set(), {}, {}
        self.aretes, self.contextes, self.locaux, self.dependants = {}, {}, {}, {}
        self.classes, self.englobants, self.par_macro = {}, {}, set()
        self.lambdas, self.confiees = {}, set()

    def classe(self, usr):
        return self.classes.setdefault(usr, {"bases": set(), "membres": set()})

    def declarer(self, c, ici):
        usr = c.get_usr()
        if not usr:
            return None
        parent = c.semantic_parent
        d = self.declarations.get(usr)
        if d is None:
            virtuelle = c.kind == K.CXX_METHOD and c.is_virtual_method()
            d = self.declarations[usr] = {
                "nom": c.spelling,
                "complet": _nom_complet(c),
                "genre": c.kind.name,
                "virtuelle": virtuelle,
                "signature": c.type.spelling,
                "gabarit": _gabarit(c),
                "classe": parent.get_usr() if parent is not None and parent.kind in CLASSES else None,
                "principale": c.spelling == "main" and parent is not None and parent.kind == K.TRANSLATION_UNIT,
                "lieux": [],
            }
            if d["classe"]:
                self.classe(d["classe"])["membres"].add(usr)
            if virtuelle:
                bases = _surchargees(c)
                if bases:
                    self.surcharges[usr] = {
                        "bases": [b for b, f in bases if f in self.miens],
                        "bibliotheque": any(f not in self.miens for _, f in bases),
                    }
        lieu = [ici, c.location.line, c.extent.end.line, c.extent.end.column]
        if lieu not in d["lieux"]:
            d["lieux"].append(lieu)
        return usr

    def classes_du_type(self, t, classes, profondeur=0):
        """The game's classes a type is or is made of: through references,
        pointers and arrays, a class template's instance and its arguments
        (a std::vector of granaries is the granary's), a function's
        parameters and result."""
        t = t.get_canonical()
        while t.kind in ENVELOPPES or t.kind in TABLEAUX:
            t = t.get_pointee() if t.kind in ENVELOPPES else t.element_type
        if profondeur > 8:
            return
        if t.kind == ci.TypeKind.RECORD:
            d = t.get_declaration()
            d = _modele(d) or d
            if _fichier(d) in self.miens:
                classes.add(d.get_usr())
            for i in range(max(0, t.get_num_template_arguments())):
                self.classes_du_type(t.get_template_argument_type(i), classes, profondeur + 1)
        elif t.kind == ci.TypeKind.FUNCTIONPROTO:
            for a in [t.get_result(), *t.argument_types()]:
                self.classes_du_type(a, classes, profondeur + 1)

    def classes_instance(self, r):
        """The game's classes an instance is made on, as clang deduced them:
        those of its template arguments and of its classes' (a member of
        Reserve<Grenier> works on the granary); a class of an unnamed
        namespace included, which the instance's identity cannot name."""
        classes, x = set(), r
        while x is not None and (_genre(x) in FONCTIONS or _genre(x) in CLASSES):
            for t in _types_arguments(x):
                self.classes_du_type(t, classes)
            x = x.semantic_parent
        return classes

    def relier(self, tenant, r):
        """The edge from what holds a use to what it names, an instance
        resolved to its template, with the classes the instance is made on."""
        usr = r.get_usr()
        modele = _modele(r) if r.kind in FONCTIONS or r.kind in CLASSES else None
        if modele is not None:
            classes = sorted(self.classes_instance(r))
            self.locaux.setdefault(tenant, set()).update(classes)
            if _fichier(modele) in self.miens:
                self.contextes.setdefault(tenant, set()).add((modele.get_usr(), tuple(classes)))
            else:
                # Handed to a library's template (std::visit, a
                # std::function): what it does there is out of sight.
                self.confiees.update(classes)
        if usr and _fichier(r) in self.miens:
            self.aretes.setdefault(tenant, set()).add(usr)

    def renvoi(self, c, tenant):
        k, r = _genre(c), c.referenced
        if r is not None and _genre(r) is None:
            return
        if k == K.OVERLOADED_DECL_REF:
            for i in range(ci.conf.lib.clang_getNumOverloadedDecls(c)):
                self.relier(tenant, ci.conf.lib.clang_getOverloadedDecl(c, i))
        elif r is None:
            if k in (K.MEMBER_REF_EXPR, K.DECL_REF_EXPR):
                # A name a template calls on the type it is given, resolved
                # by its instances (its last word: "g.Compter", "T::Creer").
                mots = [t.spelling for t in c.get_tokens() if t.kind == ci.TokenKind.IDENTIFIER]
                if c.spelling or mots:
                    self.dependants.setdefault(tenant, set()).add(c.spelling or mots[-1])
        elif r.kind in FONCTIONS or r.kind in CLASSES or r.kind in ALIAS:
            self.relier(tenant, r)
        elif r.kind == K.VAR_DECL and r.semantic_parent is not None and r.semantic_parent.kind in PORTEES:
            self.relier(tenant, r)

    def entrer(self, c, tenant, dans_fonction, ici):
        """What holds the uses under a cursor: a function, a generic lambda's
        call operator, a variable or alias of a namespace or class, a class
        (its fields' initializers, its bases)."""
        k = _genre(c)
        if k == K.STATIC_ASSERT:
            # Checked at every build: what it names is used.
            return "assertion", True
        if k in FONCTIONS:
            usr = self.declarer(c, ici)
            if c.is_definition() and c.extent.end.line >= c.location.line:
                self.fonctions.add((ici, c.location.line, c.extent.end.line, _nom_complet(c)))
                corps = next((e for e in c.get_children() if _genre(e) == K.COMPOUND_STMT), None)
                if corps is not None and (corps.extent.start.line, corps.extent.start.column) == (
                    c.extent.start.line,
                    c.extent.start.column,
                ):
                    # Its body and its name come from one place, a macro's
                    # use; its first word stands where the macro writes it.
                    mot = next(iter(c.get_tokens()), None)
                    if mot is not None and _fichier(mot) in self.miens:
                        self.par_macro.add((_fichier(mot), mot.location.line))
            return usr, True
        if k == K.LAMBDA_EXPR:
            if not dans_fonction:
                # A lambda of a namespace or a class: a function of its own.
                self.fonctions.add((ici, c.extent.start.line, c.extent.end.line, "lambda"))
            parametre = next((p for p in c.get_children() if _genre(p) == K.PARM_DECL), None)
            operateur = parametre.semantic_parent if parametre is not None else None
            if operateur is not None and operateur.kind == K.FUNCTION_TEMPLATE and tenant:
                usr = operateur.get_usr()
                self.aretes.setdefault(tenant, set()).add(usr)
                self.englobants[usr] = tenant
                self.lambdas[operateur.semantic_parent.get_usr()] = usr
                return usr, True
            return tenant, True
        if k in CLASSES:
            usr = c.get_usr()
            self.classe(usr)
            return usr, dans_fonction
        if k == K.CXX_BASE_SPECIFIER and c.referenced is not None and tenant:
            base = _modele(c.referenced) or c.referenced
            self.classe(tenant)["bases"].add(base.get_usr())
        if dans_fonction:
            return tenant, True
        if (k == K.VAR_DECL and c.semantic_parent is not None and c.semantic_parent.kind in PORTEES) or k in ALIAS:
            return c.get_usr() or tenant, False
        if k == K.FIELD_DECL:
            return (c.semantic_parent.get_usr() if c.semantic_parent is not None else tenant), False
        return tenant, dans_fonction

    def macros(self):
        """The bodies the game's macros write, counted where they are
        written: in the macro's definition, from the line the function
        begins on to the one closing its body."""
        for f, debut in self.par_macro:
            with open(f, encoding="utf-8", errors="replace") as texte:
                fin = _fin_du_corps(texte.read().split("\n"), debut)
            if fin is not None:
                self.fonctions.add((f, debut, fin, "macro"))

    def resultat(self):
        return {
            "fonctions": sorted(self.fonctions),
            "declarations": self.declarations,
            "surcharges": self.surcharges,
            "aretes": {t: sorted(u) for t, u in self.aretes.items() if t},
            "contextes": {t: sorted(map(list, u)) for t, u in self.contextes.items() if t},
            "locaux": {t: sorted(u) for t, u in self.locaux.items() if t},
            "dependants": {t: sorted(u) for t, u in self.dependants.items() if t},
            "classes": {u: {"bases": sorted(c["bases"]), "membres": sorted(c["membres"])} for u, c in self.classes.items()},
            "englobants": self.englobants,
            "lambdas": self.lambdas,
            "confiees": sorted(self.confiees),
        }


class _Intervalles(ctypes.Structure):
    _fields_ = [("count", ctypes.c_uint), ("ranges", ctypes.POINTER(ci.SourceRange))]


def _lignes_sautees_clang(tu, miens):
    """The lines of the game's files clang's preprocessor dropped (those
    between a condition that failed and the directive ending it)."""
    lib = ci.conf.lib
    if not hasattr(_lignes_sautees_clang, "pret"):
        lib.clang_getAllSkippedRanges.argtypes = [ci.TranslationUnit]
        lib.clang_getAllSkippedRanges.restype = ctypes.POINTER(_Intervalles)
        lib.clang_disposeSourceRangeList.argtypes = [ctypes.POINTER(_Intervalles)]
        lib.clang_disposeSourceRangeList.restype = None
        _lignes_sautees_clang.pret = True
    liste, sautees = lib.clang_getAllSkippedRanges(tu), {}
    for i in range(liste.contents.count):
        r = liste.contents.ranges[i]
        f = r.start.file
        f = os.path.realpath(f.name) if f else None
        if f in miens:
            sautees.setdefault(f, set()).update(range(r.start.line + 1, r.end.line))
    lib.clang_disposeSourceRangeList(liste)
    return sautees


def _lignes_gcc(compilateur, chemin, dossier, options, miens):
    """What the build's compiler's preprocessor keeps of the game's files,
    reading the directives alone: {file: {line: whether it holds text}},
    a dropped line blank; None with the compiler's error when it fails."""
    # __COUNTER__ cannot be read in a directive so (GCC stops there, as in
    # the benchmark library's header): left undefined, which no condition
    # of the game's files reads.
    try:
        r = subprocess.run(
            [compilateur, *options, "-U__COUNTER__", "-E", "-fdirectives-only", chemin],
            cwd=dossier,
            capture_output=True,
            check=False,
        )
    except OSError as e:
        return None, f"{compilateur} : {e}"
    if r.returncode:
        lignes = r.stderr.decode(errors="replace").strip().split("\n")
        return None, next((l for l in lignes if "error" in l), lignes[0])
    lignes, fichier, n = {}, None, 0
    marque = re.compile(rb'^# (\d+) "((?:\\.|[^"\\])*)"')
    for texte in r.stdout.split(b"\n"):
        m = marque.match(texte)
        if m:
            nom = m.group(2).decode(errors="replace")
            f = os.path.realpath(os.path.join(dossier, nom)) if not nom.startswith("<") else None
            fichier, n = (f if f in miens else None), int(m.group(1))
            continue
        if fichier is not None:
            vue = lignes.setdefault(fichier, {})
            vue[n] = vue.get(n, False) or bool(texte.strip())
        n += 1
    return lignes, None


def _lignes_de_code(chemin):
    """The lines of a file that hold something other than a directive (its
    continued lines included) or blanks."""
    try:
        with open(chemin, encoding="utf-8", errors="replace") as f:
            texte = f.read().split("\n")
    except OSError:
        return set()
    code, directive = set(), False
    for n, l in enumerate(texte, 1):
        nue = l.strip()
        if directive or nue.startswith("#"):
            directive = nue.endswith("\\")
        elif nue:
            code.add(n)
    return code


def _ecarts_gcc(sautees, gcc):
    """The lines of the game's files that clang and the build's compiler
    read otherwise: [file, first line, last line, who keeps them], a run of
    lines one."""
    ecarts = []
    for f, vue in gcc.items():
        code, clang = _lignes_de_code(f), sautees.get(f, set())
        differentes = sorted(
            (n, "gcc" if n in clang else "clang") for n in code if (n in clang) == bool(vue.get(n, False))
        )
        for n, qui in differentes:
            if ecarts and ecarts[-1][0] == f and ecarts[-1][3] == qui and ecarts[-1][2] >= n - 20:
                ecarts[-1][2] = n
            else:
                ecarts.append([f, n, n, qui])
    return ecarts


def _lire(travail):
    """Parses one source; returns what the files of the game it reaches
    hold (see _Lecture), or clang's first error."""
    chemin, dossier, options, miens, compilateur = travail
    miens = set(miens)
    index = ci.Index.create()
    try:
        tu = index.parse(chemin, args=options, options=ci.TranslationUnit.PARSE_DETAILED_PROCESSING_RECORD)
    except ci.TranslationUnitLoadError:
        return {"source": chemin, "erreur": "clang ne peut pas le lire", "inclus": []}
    erreurs = [str(d) for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    lecture, vus, controles = _Lecture(miens), set(), {}
    for c in tu.cursor.get_children():
        if _genre(c) in PREPROCESSEUR:
            continue
        f = _fichier(c)
        if f not in miens:
            continue
        vus.add(f)
        # Depth first, without recursion: an expression may nest deeper
        # than Python's stack.
        pile = [(c, None, False)]
        while pile:
            d, tenant, dans_fonction = pile.pop()
            tenant, dans_fonction = lecture.entrer(d, tenant, dans_fonction, f)
            genre = _genre(d)
            if genre in RENVOIS and tenant:
                lecture.renvoi(d, tenant)
            elif genre in CONTROLES:
                controles.setdefault(_fichier(d) or f, set()).add(d.location.line)
            pile.extend((e, tenant, dans_fonction) for e in d.get_children())
    inclus = {os.path.realpath(i.include.name) for i in tu.get_includes() if i.include is not None}
    lecture.macros()
    gcc, erreur_gcc = _lignes_gcc(compilateur, chemin, dossier, options, miens)
    return {
        "source": chemin,
        "erreur": erreurs[0] if erreurs else erreur_gcc,
        "lecteur": "clang" if erreurs or not erreur_gcc else "le préprocesseur du compilateur de la construction",
        "inclus": sorted((inclus | vus | {chemin}) & miens),
        "etrangers": sorted(i for i in inclus if i.startswith(RACINE + os.sep) and i not in miens),
        "controles": {f: sorted(n) for f, n in controles.items() if f in miens},
        "ecarts": _ecarts_gcc(_lignes_sautees_clang(tu, miens), gcc or {}),
        **lecture.resultat(),
    }


def _cache(dossier, travail):
    """Where what a source holds is kept: in a folder of this version of the
    reading, the folders of other versions removed. The tracked files are
    part of the key: which of its includes are the tree's own changes with
    them (a header just added to git is no stranger)."""
    cle = hashlib.sha1(json.dumps([travail[0], travail[2], travail[3], travail[4]]).encode()).hexdigest()
    racine = os.path.join(dossier, "sources_cpp")
    if os.path.isdir(racine):
        for autre in os.listdir(racine):
            if autre != VERSION:
                ancien = os.path.join(racine, autre)
                shutil.rmtree(ancien, ignore_errors=True) if os.path.isdir(ancien) else os.remove(ancien)
    return os.path.join(racine, VERSION, cle + ".json")


def _options_seules(s, options):
    return options + (["-x", "c++-header"] if s.endswith(ENTETES) else ["-x", "c++"])


# The compiler of named files read alone: the system's, as a build without
# a compile database would take it.
COMPILATEUR = os.environ.get("CXX") or "c++"


def _travaux(sources, miens, entrees, options_defaut):
    travaux = []
    for s in sources:
        if entrees and s in entrees:
            travaux.append((s, entrees[s][0], entrees[s][1], sorted(miens), entrees[s][2]))
        elif not entrees:
            travaux.append((s, os.path.dirname(s), _options_seules(s, options_defaut), sorted(miens), COMPILATEUR))
        else:
            # A source the build does not compile (a compilation test, a
            # fuzz harness, a header no source includes): the flags of a
            # source of its folder, else of any.
            voisin = next((e for f, e in entrees.items() if os.path.dirname(f) == os.path.dirname(s)), None)
            voisin = voisin or max(entrees.values(), key=lambda e: len(e[1]))
            options = list(voisin[1]) + ([] if s.endswith(SOURCES) else ["-x", "c++-header"])
            travaux.append((s, voisin[0], options, sorted(miens), voisin[2]))
    return travaux


def _condition(chemin, ligne):
    """The condition of the preprocessor a line stands under, as written
    (« #if ... » (ligne n), then a space), or the words for one."""
    try:
        with open(chemin, encoding="utf-8", errors="replace") as f:
            lignes = f.read().split("\n")[: ligne - 1]
    except OSError:
        lignes = []
    for n in range(len(lignes) - 1, -1, -1):
        if re.match(r"\s*#\s*(if|ifdef|ifndef|elif|elifdef|elifndef|else)\b", lignes[n]):
            return f"sous « {lignes[n].strip()} » (ligne {n + 1}) "
    return "sous une condition du préprocesseur "


def _travailleur_pret():
    """A parser's process: the run's signals are its parent's to handle. A
    terminal's SIGINT reaches the whole group, the parent included, which
    ends the pool; SIGTERM, the pool's end, ends it at once."""
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGTERM, signal.SIG_DFL)
    signal.signal(signal.SIGHUP, signal.SIG_DFL)


def _garder(chemin_cache, r):
    """Writes what a source holds to the cache whole or not at all: a run
    stopped while writing leaves no half entry."""
    os.makedirs(os.path.dirname(chemin_cache), exist_ok=True)
    provisoire = f"{chemin_cache}.{os.getpid()}"
    try:
        with open(provisoire, "w", encoding="utf-8") as f:
            json.dump(r, f)
        os.replace(provisoire, chemin_cache)
    finally:
        if os.path.exists(provisoire):
            os.remove(provisoire)


# From this many sources to parse, a run says so as it starts, then how
# far it is every PAS_AVANCEE seconds: a first run of the whole tree takes
# minutes, some twenty on a loaded machine. A run on a warm cache, which
# parses what changed, says nothing.
SEUIL_AVANCEE = 20
PAS_AVANCEE = 10


class _Avancee:
    def __init__(self, restants, total, processus):
        self.n, self.fait, self.debut, self.dit = restants, 0, time.monotonic(), time.monotonic()
        self.parle = restants >= SEUIL_AVANCEE
        if self.parle:
            deja = f", {total - restants} déjà lues gardées" if total > restants else ""
            self.dire(
                f"lecture par clang de {restants} sources sur {total}{deja}, en {processus} processus : plusieurs "
                f"minutes la première fois, ce qui est lu est gardé pour les prochaines"
            )

    def dire(self, texte):
        print(f"tools/{os.path.basename(sys.argv[0])} : {texte}", file=sys.stderr, flush=True)

    def une(self):
        self.fait += 1
        maintenant = time.monotonic()
        if self.parle and (self.fait == self.n or maintenant - self.dit >= PAS_AVANCEE):
            self.dit = maintenant
            duree = int(maintenant - self.debut)
            self.dire(f"{self.fait}/{self.n} sources lues ({duree // 60} min {duree % 60:02d} s)")


def _parser(restants, dossier, avant, resultats):
    """Parses the sources not in the cache, keeping what each holds with the
    fingerprints its files had before the parse began: a file changed
    during the parse no longer matches, and is parsed again next run."""
    avancee = _Avancee(len(restants), len(restants) + len(resultats), min(len(restants), travailleurs()))
    with multiprocessing.Pool(min(len(restants), travailleurs()), initializer=_travailleur_pret) as p:
        for t, r in zip(restants, p.imap(_lire, restants, chunksize=1)):
            r["empreintes"] = {i: avant.get(i) for i in r["inclus"]}
            resultats.append(r)
            if dossier and not r["erreur"] and not r["ecarts"] and None not in r["empreintes"].values():
                _garder(_cache(dossier, t), r)
            avancee.une()


def _changes_pendant(resultats, avant):
    """The files read that changed since the run took their fingerprints:
    what the run says of them may mix two versions."""
    lus = {i for r in resultats for i in r.get("inclus", [])}
    return sorted(i for i in lus if i in avant and empreinte(i) != avant[i])


def lire(sources, miens, options_defaut=None):
    """Parses each source (absolute paths; their flags from the compile
    database, or options_defaut) in travailleurs() processes; returns the
    list of what each holds (see _lire). miens: the files whose functions
    and uses count. A source clang cannot read ends the tool, named with
    clang's error; so does a file changed while the run read it (the next
    run reads it again)."""
    entrees, dossier = base_compilation() if options_defaut is None else (None, None)
    travaux = _travaux(sources, miens, entrees, options_defaut or ["-std=c++20"])
    # Every file's fingerprint, taken once and before any parse.
    avant = {f: empreinte(f) for f in miens}
    resultats, restants = [], []
    for t in travaux:
        r = None
        if dossier:
            try:
                with open(_cache(dossier, t), encoding="utf-8") as f:
                    r = json.load(f)
                if any((avant[i] if i in avant else empreinte(i)) != h for i, h in r["empreintes"].items()):
                    r = None
            except (OSError, ValueError, KeyError):
                r = None
        if r is None:
            restants.append(t)
        else:
            resultats.append(r)
    if restants:
        _parser(restants, dossier, avant, resultats)
    changes = _changes_pendant(resultats, avant)
    for f in changes:
        print(
            f"{os.path.relpath(f, RACINE)} : changé pendant la lecture : ce qu'en dirait l'outil mêlerait deux "
            f"versions ; relancez-le, il le relira",
            file=sys.stderr,
        )
    if changes:
        sys.exit(2)
    illisibles = sorted((r["source"], r.get("lecteur", "clang"), r["erreur"]) for r in resultats if r["erreur"])
    for source, lecteur, erreur in illisibles:
        print(f"{os.path.relpath(source, RACINE)} : {lecteur} ne peut pas le lire : {erreur}", file=sys.stderr)
    ecarts = sorted({tuple(e) for r in resultats for e in r.get("ecarts", [])})
    for f, debut, fin, qui in ecarts:
        lignes = f"{debut}" if debut == fin else f"{debut} à {fin}"
        lu, saute = ("le compilateur de la construction", "clang") if qui == "gcc" else ("clang", "le compilateur")
        print(
            f"{os.path.relpath(f, RACINE)}:{debut}: lignes {lignes} : {lu} les lit, {saute} les saute, "
            f"{_condition(f, debut)}qu'ils voient autrement (un compilateur nommé, ses macros) : les outils ne "
            f"liraient pas ce que la construction compile",
            file=sys.stderr,
        )
    if illisibles or ecarts:
        sys.exit(2)
    return resultats


def lire_arbre(dossiers_exclus=()):
    """Parses the tree's sources (those that git tracks, but those under
    dossiers_exclus), then the headers none of them includes; returns what
    they hold (for every tracked file they reach) and the tracked files.
    A tracked file that a source includes but that no tool reads as C++
    ends the tool, named."""
    fichiers = suivis_absolus()
    lus = [f for f in fichiers if not os.path.relpath(f, RACINE).startswith(tuple(dossiers_exclus))]
    resultats = lire([f for f in lus if f.endswith(SOURCES)], fichiers)
    atteints = {i for r in resultats for i in r["inclus"]}
    orphelins = [f for f in lus if f.endswith(ENTETES) and f not in atteints]
    if orphelins:
        resultats += lire(orphelins, fichiers)
    tous = {os.path.join(RACINE, f) for f in _suivis_tous() if f}
    etrangers = sorted({(e, r["source"]) for r in resultats for e in r.get("etrangers", []) if e in tous})
    for e, source in etrangers:
        print(
            f"{os.path.relpath(e, RACINE)} : inclus par {os.path.relpath(source, RACINE)}, mais d'une extension "
            f"qu'aucun outil ne lit comme C++ (ni mesuré ni mis en page) : donnez-lui une des extensions "
            f"{' '.join(ENTETES)}",
            file=sys.stderr,
        )
    if etrangers:
        sys.exit(2)
    return resultats, fichiers


def lire_fichiers(fichiers):
    """Parses the named files alone, as C++20, without the compile
    database (a tool's own fixtures)."""
    chemins = [os.path.realpath(f) for f in fichiers]
    return lire(chemins, chemins, options_defaut=["-std=c++20"])
