"""The hand-written lists of given names (data/given_names.txt) and of
frequent Polish surnames (data/surnames.txt): name, gender (m or f) and
language (en or pl), one a line."""

import os

DATA = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(
    __file__)))), "data")
PATH = os.path.join(DATA, "given_names.txt")
SURNAMES = os.path.join(DATA, "surnames.txt")
GENDERS = {"m": "m1", "f": "f"}


def read(path=PATH):
    """[(name, gender of the morphological dictionary, language)]."""
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, gender, language = line.rstrip("\n").split("\t")
                out.append((name, GENDERS[gender], language))
    return out
