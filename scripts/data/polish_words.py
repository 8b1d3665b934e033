"""The Polish words to code, from the readings of the morphological dictionary.

Each word becomes one record per gender (nouns) or aspect (verbs): its
expected forms by the slot names of the project's generators, and the code
bases that stand for that gender or aspect.
"""

NOUN_BASES = {"m1": ["0"], "m2": ["10"], "m3": ["1"], "f": ["2"], "n1": ["3"], "n2": ["3"],
              "p1": ["488"], "p2": ["48", "47", "49"], "p3": ["48", "47", "49"]}
VERB_BASES = {"imperf": ["5"], "perf": ["6"]}

_CASES = ["nom", "gen", "dat", "acc", "inst", "loc", "voc"]
_NOUN_SG = dict(zip(_CASES, ["nom", "gen", "dat", "acc", "ins", "loc", "voc"]))
_NOUN_PL = dict(zip(_CASES[:6], ["pnom", "pgen", "pdat", "pacc", "pins", "ploc"]))
_PERSON = {("sg", "pri"): 1, ("sg", "sec"): 2, ("sg", "ter"): 3,
           ("pl", "pri"): 4, ("pl", "sec"): 5, ("pl", "ter"): 6}
_MASCULINE = {"m1", "m2", "m3"}
_VIRILE = {"m1", "p1"}


def _noun_slot(f):
    # subst:number:case:gender
    if len(f) < 4:
        return None, None
    table = _NOUN_SG if f[1] == "sg" else _NOUN_PL
    return f[3], table.get(f[2])


def _verb_slot(f):
    """(aspect, slot) of a verb reading; (None, None) for forms not compared."""
    kind = f[0]
    if kind == "verb" and len(f) >= 3:
        sub = f[1]
        if sub == "inf":
            return f[2], "inf"
        if sub == "fin" and len(f) >= 5:
            n = _PERSON.get((f[2], f[3]))
            return f[4], ("p%d" if f[4] == "imperf" else "f%d") % n
        if sub == "praet" and len(f) >= 6:
            n = _PERSON.get((f[2], f[4]))
            gender = f[3]
            if f[2] == "sg":
                if gender in _MASCULINE:
                    return f[5], "i%dm" % n
                if gender == "f":
                    return f[5], "i%df" % n
                return (f[5], "i3n") if n == 3 else (None, None)
            return f[5], ("i%dm" if gender in _VIRILE else "i%df") % n
        if sub == "impt" and len(f) >= 5:
            slot = {("sg", "sec"): "iv2", ("pl", "pri"): "iv4", ("pl", "sec"): "iv5"}.get(
                (f[2], f[3]))
            return (f[4], slot) if slot else (None, None)
        if sub == "imps":
            return f[2], "noto"
        return None, None
    if kind == "pcon":
        return f[1], "ppd"
    if kind == "pant":
        return f[1], "ppds"
    if kind == "ger" and f[1:3] == ["sg", "nom"] and "aff" in f:
        return f[4], "rzeczodsl"
    if kind in ("pact", "ppas") and f[1:4] == ["sg", "nom", "m1"] and "aff" in f:
        return f[4], "ppa" if kind == "pact" else "pp"
    return None, None


def _adjective_slot(f):
    # adj:number:case:gender:degree
    if len(f) < 5 or f[4] != "pos":
        return None
    number, case, gender = f[1], f[2], f[3]
    if number == "sg":
        if gender in _MASCULINE:
            if case == "acc":
                return "mnzacc" if gender == "m3" else "mzacc"
            return {"nom": "mnom", "gen": "mgen", "dat": "mdat", "inst": "mins", "loc": "mloc",
                    "voc": "mvoc"}.get(case)
        prefix = "f" if gender == "f" else "n"
        return prefix + {"inst": "ins"}.get(case, case)
    if case in ("nom", "acc"):
        return ("pz" if gender in _VIRILE else "pnz") + case
    return {"gen": "pgen", "dat": "pdat", "inst": "pins", "loc": "ploc"}.get(case)


def word_records(lemma, readings):
    """[(key, module, bases, {slot: {forms}})] of one lemma."""
    nouns, verbs, adjectives = {}, {}, {}
    for form, f in readings:
        if f[0] == "subst":
            gender, slot = _noun_slot(f)
            if slot and gender in NOUN_BASES:
                nouns.setdefault(gender, {}).setdefault(slot, set()).add(form)
        elif f[0] == "adj":
            slot = _adjective_slot(f)
            if slot:
                adjectives.setdefault(slot, set()).add(form)
        else:
            aspect, slot = _verb_slot(f)
            if slot and aspect in VERB_BASES:
                verbs.setdefault(aspect, {}).setdefault(slot, set()).add(form)
    for forms in verbs.values():
        for slot in ("iv2", "iv4", "iv5"):
            # Emphatic imperatives ("rób" + "że") belong to the particle, not the paradigm.
            listed = forms.get(slot, set())
            for form in list(listed):
                for particle in ("że", "ż"):
                    if form.endswith(particle) and form[:-len(particle)] in listed:
                        listed.discard(form)
    out = []
    for gender, forms in nouns.items():
        out.append((lemma + ":" + gender, "noun", NOUN_BASES[gender], forms))
    for aspect, forms in verbs.items():
        if "inf" in forms:
            out.append((lemma + ":" + aspect, "verb", VERB_BASES[aspect], forms))
    if "mnom" in adjectives:
        out.append((lemma + ":adj", "adj", ["8"], adjectives))
    return out


def record_line(key, module, bases, forms):
    fields = [key, module, ",".join(bases)]
    fields += [slot + "=" + "|".join(sorted(v)) for slot, v in sorted(forms.items())]
    return "\t".join(fields)


# Preference of a noun's genders by what its English translations are.
def gender_order(genders, lexnames):
    person, animal = 18 in lexnames, 5 in lexnames
    # An animal first: "dog" and "cat" are persons too, in a figurative sense.
    rank = {"m1": 0 if person and not animal else 3, "m2": 0 if animal else 2, "m3": 1,
            "f": 1, "n1": 1, "n2": 1, "p1": 4, "p2": 4, "p3": 4}
    return sorted(genders, key=lambda g: rank.get(g, 5))
