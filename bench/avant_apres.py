#!/usr/bin/env python3
# Before and after in one run: two builds' benchmark programs (a Release
# build of the older commit and one of this tree) take turns, round after
# round, on the same benchmarks, so that both meet the same load. Reports,
# per benchmark, the median and the minimum of the CPU time (and of any
# counter asked for) for each program, their ratio, and the machine's load
# over the run; then the ratios between benchmarks asked for with --ratio.
#
#   bench/avant_apres.py AVANT/morvaine_bench APRES/morvaine_bench \
#       --filtre 'TourScripte|TickMondeMelee/10000' --tours 5 \
#       --compteur cpu_ms_med --ratio TourScripte/10000 TourScripte/1000
import argparse
import json
import os
import statistics
import subprocess
import sys


def lancer(programme, filtre, options):
    sortie = subprocess.run([programme, "--benchmark_filter=" + filtre, "--benchmark_format=json"] + options,
                            check=True, capture_output=True, text=True).stdout
    return json.loads(sortie)["benchmarks"]


def nom_court(nom):
    # "TourScripte/1000/min_time:3.000" and "TourScripte/1000" are one benchmark.
    return "/".join(p for p in nom.split("/") if ":" not in p)


def main():
    a = argparse.ArgumentParser(description=__doc__)
    a.add_argument("avant")
    a.add_argument("apres")
    a.add_argument("--filtre", required=True)
    a.add_argument("--tours", type=int, default=5)
    a.add_argument("--compteur", action="append", default=[], help="a counter to report beside the CPU time")
    a.add_argument("--ratio", nargs=2, action="append", default=[], metavar=("NUMERATEUR", "DENOMINATEUR"))
    a.add_argument("--option", action="append", default=[], help="passed to both programs")
    args = a.parse_args()

    mesures = {"avant": {}, "apres": {}}
    charges = []
    for tour in range(args.tours):
        # The order alternates, so that neither build always runs first.
        ordre = [("avant", args.avant), ("apres", args.apres)]
        if tour % 2:
            ordre.reverse()
        for cle, programme in ordre:
            charges.append(os.getloadavg()[0])
            for b in lancer(programme, args.filtre, args.option):
                if b.get("run_type") != "iteration":
                    continue
                m = mesures[cle].setdefault(nom_court(b["name"]), {})
                m.setdefault("cpu_" + b["time_unit"], []).append(b["cpu_time"])
                for c in args.compteur:
                    if c in b:
                        m.setdefault(c, []).append(b[c])
        print(f"tour {tour + 1}/{args.tours}, charge {charges[-1]:.1f}", file=sys.stderr)

    print(f"charge de la machine (moyenne sur une minute) : min {min(charges):.1f}, "
          f"médiane {statistics.median(charges):.1f}, max {max(charges):.1f} ; {args.tours} tours")
    print(f"{'banc':42} {'mesure':14} {'avant méd':>11} {'avant min':>11} {'après méd':>11} {'après min':>11} "
          f"{'après/avant':>11}")
    for nom in sorted(set(mesures["avant"]) | set(mesures["apres"])):
        av, ap = mesures["avant"].get(nom, {}), mesures["apres"].get(nom, {})
        for mesure in sorted(set(av) | set(ap)):
            def stats(v):
                return (statistics.median(v), min(v)) if v else (float("nan"), float("nan"))
            (am, an), (pm, pn) = stats(av.get(mesure, [])), stats(ap.get(mesure, []))
            ratio = pm / am if am == am and am else float("nan")
            print(f"{nom:42} {mesure:14} {am:11.4g} {an:11.4g} {pm:11.4g} {pn:11.4g} {ratio:11.3f}")
    for num, den in args.ratio:
        for cle in ("avant", "apres"):
            n, d = mesures[cle].get(num, {}), mesures[cle].get(den, {})
            mesure = next((k for k in n if k.startswith("cpu_")), None)
            if not mesure or mesure not in d:
                continue
            print(f"{cle:5} {num} / {den} (temps CPU, médianes) : "
                  f"{statistics.median(n[mesure]) / statistics.median(d[mesure]):.2f}")


if __name__ == "__main__":
    main()
