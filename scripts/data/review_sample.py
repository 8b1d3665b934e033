#!/usr/bin/env python3
"""The judged sample of the English-Polish dictionary: a fixed draw of 250 of
the 1,000 most frequent English words (codes/en_top1000.txt) with the first
class and first meaning a translation reads, as the built dictionary joins
the sources (a core line hides the imported ones; the English-Polish
source's line comes before the inverted one).

    scripts/data/review_sample.py OUT.tsv [--verdicts OLD.tsv ...]

Verdicts (class ok/bad, meaning ok/bad, why) are carried over from earlier
sheets for the same headword, class and meaning; the rest are left empty for
the reader to judge ("n/a" for a piece of a contraction or a name, which
count in no share). It prints the shares of the judged rows.
"""

import argparse
import os
import random
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
SEED = 106
SIZE = 250
POS = {}
CLASS_NAMES = {"1": "noun", "10": "noun", "0": "noun", "2": "noun", "18": "noun",
               "6": "verb", "7": "verb", "8": "verb", "4": "adj", "5": "adv", "50": "pron",
               "51": "prep", "52": "conj", "53": "interj", "54": "part", "55": "num",
               "56": "det", "V": "contraction"}


def read_lines(path):
    out = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            head, sep, rest = line.rstrip("\n").partition("_")
            if sep and head not in out:
                out[head] = rest.split(" \u00d7")[0]
    return out


def first_reading(record):
    m = re.match(r"#(\S+)\s+([^#]*)", record)
    if not m:
        return "", ""
    meaning = m.group(2).split(",")[0]
    meaning = re.sub(r"\*\S+|\$\S+", "", meaning)
    return m.group(1), " ".join(meaning.split())


def entry(word, core, own, inverted, forms):
    for head in (word, word.lower()):
        if head in core:
            return head, core[head]
        if head in own or head in inverted:
            return head, " ".join(x for x in (own.get(head), inverted.get(head)) if x)
    lemma = forms.get(word.lower())
    if lemma:
        return entry(lemma, core, own, inverted, {})
    if forms:
        # Regular forms, as the English word-form references give them.
        w = word.lower()
        for suffix, ending in (("ies", "y"), ("ied", "y"), ("es", ""), ("s", ""), ("ed", "e"),
                               ("ed", ""), ("ing", "e"), ("ing", "")):
            if w.endswith(suffix) and len(w) > len(suffix) + 1:
                stem = w[:-len(suffix)] + ending
                need = {"noun", "verb"} if suffix.endswith("s") else {"verb"}
                for cand in (stem, stem[:-1] if len(stem) > 2 and stem[-1] == stem[-2] else None):
                    if cand and need & POS.get(cand, set()) and \
                            (cand in own or cand in inverted or cand in core):
                        return entry(cand, core, own, inverted, {})
    return "", ""


def english_parts_of_speech():
    out = {}
    with open(os.path.join(DATA, "codes", "en.tsv"), encoding="utf-8") as f:
        for line in f:
            fields = line.split("\t")
            out.setdefault(fields[0], set()).add(fields[1])
    return out


def english_forms():
    forms = {}
    # Irregular forms first, from WordNet (as the English codes list them).
    with open(os.path.join(DATA, "codes", "en.tsv"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            for field in fields[4:]:
                for form in field.replace("forms=", "").split("|"):
                    if form:
                        forms.setdefault(form, fields[0])
    return forms


def main():
    global DATA
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--verdicts", nargs="*", default=[])
    parser.add_argument("--data", default=DATA, help="the data folder to read")
    args = parser.parse_args()
    DATA = args.data
    with open(os.path.join(DATA, "codes", "en_top1000.txt"), encoding="utf-8") as f:
        top = [w.strip() for w in f if w.strip()]
    words = sorted(random.Random(SEED).sample(top, SIZE), key=top.index)
    core = read_lines(os.path.join(DATA, "engpol", "core.txt"))
    own = read_lines(os.path.join(DATA, "engpol", "freedict-eng-pol.txt"))
    inverted = read_lines(os.path.join(DATA, "engpol", "wikdict-pol-eng.txt"))
    forms = english_forms()
    global POS
    POS = english_parts_of_speech()
    known = {}
    for path in args.verdicts:
        with open(path, encoding="utf-8") as f:
            for line in f:
                row = line.rstrip("\n").split("\t")
                if len(row) >= 6 and row[0] != "word":
                    known.setdefault((row[0], row[1], row[2]), {})["class"] = row[3]
                    known[(row[0], row[1], row[2])]["meaning"] = (row[4], row[5])
    rows, shares = [], [0, 0, 0, 0]
    for word in words:
        head, record = entry(word, core, own, inverted, forms)
        code, meaning = first_reading(record)
        cls = CLASS_NAMES.get(re.sub(r"\D", "", code) or code, code) if code else "-"
        shown = head if head == word else (head + " (from " + word + ")" if head else word)
        meaning = meaning or "-"
        old = known.get((shown, cls, meaning), {})
        verdict, why = old.get("meaning", ("", ""))
        rows.append([shown, cls, meaning, old.get("class", ""), verdict, why])
        if rows[-1][3] and verdict and verdict != "n/a":
            shares[0] += 1
            shares[1] += rows[-1][3] == "ok"
            shares[2] += verdict == "ok"
            shares[3] += rows[-1][3] == "ok" and verdict == "ok"
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("word\tfirst class\tfirst meaning\tclass\tmeaning\twhy\n")
        for row in rows:
            f.write("\t".join(row) + "\n")
    n = shares[0]
    if n:
        print("judged %d of %d: class %.1f %%, meaning %.1f %%, both %.1f %%" % (
            n, len(rows), 100 * shares[1] / n, 100 * shares[2] / n, 100 * shares[3] / n))


if __name__ == "__main__":
    main()
