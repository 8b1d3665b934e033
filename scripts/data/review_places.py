#!/usr/bin/env python3
"""Draws the judged sample of the place names (seed 108): 100 English-Polish
lines of engpol/geonames.txt, each with the Polish the translator gives in a
locative and a genitive sentence, for a reader to judge.

    scripts/data/review_places.py build data/review/place_names_check.tsv \\
        [--verdicts data/review/place_names_check.tsv]

Verdicts of rows whose name and forms did not move are kept; the others are
left empty. Prints the share judged right.
"""

import argparse
import os
import random
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZE = 100
SEED = 108
TEMPLATES = ("She works in %s.", "He is from %s.")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build")
    parser.add_argument("out")
    parser.add_argument("--verdicts")
    args = parser.parse_args()
    with open(os.path.join(ROOT, "data", "engpol", "geonames.txt"), encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]
    sample = random.Random(SEED).sample(lines, SIZE)
    heads = [line.split("_", 1)[0] for line in sample]
    polish = [line.split("_", 1)[1].split(" ", 1)[1] for line in sample]
    text = "\n".join(t % h for h in heads for t in TEMPLATES) + "\n"
    tool = os.path.join(args.build, "tools", "translate", "translate")
    out = subprocess.run([tool, "--mode", "1"], input=text, capture_output=True, text=True,
                         check=True).stdout.splitlines()
    old = {}
    if args.verdicts and os.path.exists(args.verdicts):
        with open(args.verdicts, encoding="utf-8") as f:
            for row in f:
                fields = row.rstrip("\n").split("\t")
                if len(fields) == 6 and not row.startswith("#"):
                    old[tuple(fields[:4])] = fields[4:]
    rows, right, judged = [], 0, 0
    for i, head in enumerate(heads):
        key = (head, polish[i], out[2 * i], out[2 * i + 1])
        verdict, reason = old.get(key, ["", ""])
        judged += verdict != ""
        right += verdict == "right"
        rows.append("\t".join(key + (verdict, reason)))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("# English\tPolish (with its class code)\tlocative sentence\tgenitive sentence\t"
                "verdict\treason\n")
        f.write("\n".join(rows) + "\n")
    print("%d of %d judged right (%d judged)" % (right, SIZE, judged))


if __name__ == "__main__":
    main()
