# What the source tools (tools/longueurs, tools/fonctions_mortes) share
# beside clang's reading: how a run ends. Code 0 when the tool found
# nothing, 1 when it found something (a function too long, one nothing
# reaches), and 2 when it concludes nothing, always with a line saying
# why: a usage error, a run interrupted by a signal (SIGINT, SIGTERM,
# SIGHUP), a crash of the tool itself (its traceback above the line), or a
# source it cannot read. A reader, a script or CI never takes a tool's
# failure for a finding, nor an interrupted run for a clean one. The
# temporary folders a run makes are removed on every exit, a signal's
# included.
import atexit
import os
import shutil
import signal
import sys
import tempfile
import traceback

SIGNAUX = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


class Interruption(BaseException):
    """A signal that ends the run: raised where the tool stands, so that
    what it holds (its processes, its folders) is let go on the way out."""

    def __init__(self, numero):
        super().__init__(numero)
        self.numero = numero


_temporaires = []


def _nettoyer():
    while _temporaires:
        shutil.rmtree(_temporaires.pop(), ignore_errors=True)


# Also for a script that uses tools/sources_cpp.py without executer().
atexit.register(_nettoyer)


def temporaire(prefixe):
    """A temporary folder, removed when the run ends, however it ends."""
    dossier = tempfile.mkdtemp(prefix=prefixe)
    _temporaires.append(dossier)
    return dossier


def _interrompre(numero, _cadre):
    # One signal is enough: a second one, while the run lets its processes
    # and folders go, would leave them behind.
    for s in SIGNAUX:
        signal.signal(s, signal.SIG_IGN)
    raise Interruption(numero)


def ecouter_signaux():
    # A signal the tool was started ignoring (nohup's SIGHUP, SIGINT for a
    # job a script sent to the background) stays ignored.
    for s in SIGNAUX:
        if signal.getsignal(s) != signal.SIG_IGN:
            signal.signal(s, _interrompre)


def usage(outil, message, aide=""):
    """Ends the run on a usage error, in its own words, then the tool's
    help."""
    print(f"{outil} : {message} (erreur d'usage, rien n'est lu)" + (f"\n\n{aide}" if aide else ""), file=sys.stderr)
    sys.exit(2)


def executer(outil, principal):
    """Runs a tool's main function and ends the process with the code that
    says how the run ended (see above)."""
    ecouter_signaux()
    code = 0
    try:
        principal()
    except SystemExit as e:
        if isinstance(e.code, str):
            # A tool's own sys.exit("message"): a failure to conclude.
            print(e.code, file=sys.stderr)
            code = 2
        else:
            code = e.code or 0
    except Interruption as e:
        print(f"{outil} : interrompu par {signal.Signals(e.numero).name} : rien n'est conclu", file=sys.stderr)
        code = 2
    except BrokenPipeError:
        # The reader stopped reading (a pipe to head): what is left unsaid
        # goes nowhere, and the run concluded nothing for it.
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        code = 2
    except KeyboardInterrupt:
        print(f"{outil} : interrompu par SIGINT : rien n'est conclu", file=sys.stderr)
        code = 2
    except Exception:
        traceback.print_exc()
        print(
            f"{outil} : l'outil a planté (son erreur ci-dessus), ce n'est pas un constat sur les sources : "
            f"rien n'est conclu",
            file=sys.stderr,
        )
        code = 2
    finally:
        for s in SIGNAUX:
            signal.signal(s, signal.SIG_IGN)
        _nettoyer()
    sys.exit(code)
