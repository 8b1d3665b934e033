#!/usr/bin/env python3
"""Print candidate members of an English category from WordNet's lexical groups.

A noun is a candidate when its most frequent WordNet sense lies in the given
lexicographer file (noun.person, noun.animal, noun.time ...), the sense was
seen in WordNet's tagged corpus at least MIN times, and the word is a headword
of the bundled English-Polish dictionary. The output is a comma list to be
reviewed by hand before it goes into data/categories/english.txt.

    scripts/data/seed_categories.py noun.animal [MIN]
"""
import os
import sys

WORDNET = "/usr/share/wordnet"
DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")


# WordNet's lexicographer file numbers of the noun groups used here.
LEXNAMES = {"noun.artifact": 6, "noun.animal": 5, "noun.food": 13, "noun.location": 15,
            "noun.person": 18, "noun.quantity": 23, "noun.substance": 27, "noun.time": 28}


def headwords():
    heads = set()
    for name in ("freedict-eng-pol.txt", "wikdict-pol-eng.txt"):
        with open(os.path.join(DATA, "engpol", name), encoding="utf-8") as f:
            for line in f:
                heads.add(line.split("_", 1)[0].strip())
    return heads


def first_sense_files():
    """lemma -> (lexicographer file of its first sense, tagged count)."""
    offsets = {}
    with open(os.path.join(WORDNET, "index.noun")) as f:
        for line in f:
            if line.startswith(" "):
                continue
            parts = line.split()
            lemma, synsets, pointers = parts[0], int(parts[2]), int(parts[3])
            tagged = int(parts[5 + pointers])
            offsets[lemma] = (parts[-synsets], tagged)
    files = {}
    with open(os.path.join(WORDNET, "data.noun")) as f:
        for line in f:
            if not line.startswith(" "):
                parts = line.split(" ", 2)
                files[parts[0]] = int(parts[1])
    return {lemma: (files[o], tagged) for lemma, (o, tagged) in offsets.items()}


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    wanted = LEXNAMES[sys.argv[1]]
    minimum = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    heads = headwords()
    words = sorted(lemma for lemma, (lexfile, tagged) in first_sense_files().items()
                   if lexfile == wanted and tagged >= minimum and lemma.isalpha()
                   and lemma.islower() and lemma in heads)
    print(",".join(words))
    print(len(words), "words", file=sys.stderr)


if __name__ == "__main__":
    main()
