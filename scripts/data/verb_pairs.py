"""Polish verb aspect pairs for the import.

A pair comes from the hand-written list (data/verb_pairs.txt), from the
secondary imperfective of a prefixed perfective (zapisać/zapisywać,
wydać/wydawać, zmienić/zmieniać, zarobić/zarabiać), or, within one English
verb's sub-record, from a perfective made by a prefix of an imperfective that
the same sub-record holds (pisać, napisać). Every member must have the aspect
the pair gives it in the morphological dictionary; a derivation that finds
more than one partner pairs nothing.
"""

import collections
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LIST = os.path.join(ROOT, "data", "verb_pairs.txt")

# Prefixes of Polish perfectives, longest first.
PREFIXES = sorted(["prze", "przy", "roz", "roze", "wy", "za", "na", "po", "do", "od", "ode",
                   "ob", "obe", "o", "u", "w", "we", "z", "ze", "s", "pod", "pode", "nad",
                   "wz", "ws", "wze", "nade", "współ"], key=len, reverse=True)


def read_list(path=LIST):
    pairs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].split()
            if len(line) == 2:
                pairs.append(tuple(line))
    return pairs


def infinitive_aspects(dump):
    """lemma -> {"imperf", "perf"} from the infinitive readings."""
    aspects = collections.defaultdict(set)
    with open(dump, encoding="utf-8") as f:
        for line in f:
            if "verb:inf:" not in line:
                continue
            _, lemma, tags = line.rstrip("\n").split("\t")
            for tag in tags.split("+"):
                fields = tag.split(":")
                if fields[:2] == ["verb", "inf"] and len(fields) > 2:
                    aspects[lemma].update(fields[2].split("."))
    return aspects


def prefix_of(verb):
    """The prefix a perfective starts with and the root after it, or None."""
    for p in PREFIXES:
        if verb.startswith(p) and len(verb) > len(p) + 2:
            return p, verb[len(p):]
    return None


# Endings of a perfective and of its secondary imperfective; the consonant
# before "-ić" hardens as it does in Polish (puścić/puszczać, obrazić/obrażać).
_SECONDARY = [("ać", ["ywać", "iwać"]), ("dać", ["dawać"]), ("stać", ["stawać"]),
              ("znać", ["znawać"]), ("ścić", ["szczać"]), ("sić", ["szać"]),
              ("zić", ["żać"]), ("dzić", ["dzać"]), ("cić", ["cać"]), ("nić", ["niać"]),
              ("lić", ["lać"]), ("bić", ["biać"]), ("pić", ["piać"]), ("wić", ["wiać"]),
              ("mić", ["miać"]), ("yć", ["ać"]), ("dzieć", ["dywać"])]


# Roots whose o/ó becomes a in the imperfective (zarobić/zarabiać,
# wrócić/wracać, zamówić/zamawiać); elsewhere the vowel stays.
_VOWEL_TO_A = {"ro": "ra", "pro": "pra", "gło": "gła", "wo": "wa", "go": "ga", "kró": "kra",
               "wró": "wra", "mó": "ma"}


def secondary_candidates(perfective):
    """Secondary imperfectives a prefixed perfective may have."""
    split = prefix_of(perfective)
    if not split:
        return set()
    prefix, root = split
    if root.endswith("ować"):
        # The partner of "zorganizować" is "organizować", not a rare
        # "zorganizowywać".
        return set()
    out = set()
    for ending, replacements in _SECONDARY:
        if root.endswith(ending):
            stem = root[:-len(ending)]
            for r in replacements:
                out.add(prefix + stem + r)
                if stem in _VOWEL_TO_A:
                    out.add(prefix + _VOWEL_TO_A[stem] + r)
    if len(root) == 3 and root[1:] in ("yć", "ić"):
        # One-syllable roots: ukryć/ukrywać, zabić/zabijać, wypić/wypijać.
        out.update({prefix + root[:-1] + "wać", prefix + root[:-1] + "jać"})
    return out


class AspectPairs:
    def __init__(self, listed, aspects):
        self.aspects = aspects
        self.perfectives = collections.defaultdict(list)    # imperfective -> perfectives
        self.imperfectives = collections.defaultdict(list)  # perfective -> imperfectives
        self.listed = set()
        for imperfective, perfective in listed:
            self._add(imperfective, perfective)
            self.listed.update((imperfective, perfective))
        self.listed_pairs = set(listed)
        found = collections.defaultdict(set)
        for verb, kinds in aspects.items():
            if kinds != {"perf"} or verb in self.listed:
                continue
            partners = {c for c in secondary_candidates(verb)
                        if aspects.get(c) == {"imperf"} and c not in self.listed}
            if len(partners) == 1:
                found[partners.pop()].add(verb)
        self.derived_pairs = set()
        for imperfective, perfectives in found.items():
            if len(perfectives) == 1:
                self._add(imperfective, perfectives.pop())
                self.derived_pairs.add((imperfective, self.perfectives[imperfective][-1]))
        self.derived = len(self.derived_pairs)
        self.used = set()   # (imperfective, perfective) written in a line
        self.coded = lambda word: True

    def _add(self, imperfective, perfective):
        if perfective not in self.perfectives[imperfective]:
            self.perfectives[imperfective].append(perfective)
        if imperfective not in self.imperfectives[perfective]:
            self.imperfectives[perfective].append(imperfective)

    def words(self):
        return set(self.perfectives) | set(self.imperfectives)

    def partner(self, verb, present):
        """(imperfective, perfective) of a verb in a sub-record whose verbs
        are `present`, or None when it has no partner or more than one."""
        kinds = self.aspects.get(verb, set())
        if verb in self.perfectives or kinds == {"imperf"}:
            options = list(self.perfectives.get(verb, []))
            if not options:
                # A prefixed perfective of this verb in the same sub-record.
                options = [p for p in present if self.aspects.get(p) == {"perf"} and
                           prefix_of(p) and prefix_of(p)[1] == verb and
                           not self.imperfectives.get(p)]
            if len(options) > 1:
                options = [p for p in options if p in present]
            return (verb, options[0]) if len(options) == 1 else None
        if verb in self.imperfectives or kinds == {"perf"}:
            options = list(self.imperfectives.get(verb, []))
            if not options:
                split = prefix_of(verb)
                options = [i for i in present if split and split[1] == i and
                           self.aspects.get(i) == {"imperf"} and not self.perfectives.get(i)]
            if len(options) > 1:
                options = [i for i in options if i in present]
            return (options[0], verb) if len(options) == 1 else None
        return None

    def pair_meanings(self, meanings, copy):
        """The meanings of a verb sub-record with each paired verb written
        once, as its imperfective with `partner` set to its perfective, in the
        place of whichever member came first; `copy(meaning, words)` makes a
        meaning with other words."""
        present = {m.words.split()[0] for m in meanings}
        out, seen, pair_of = [], set(), {}
        for m in meanings:
            words = m.words.split()
            pair = self.partner(words[0], present)
            if pair and not (self.coded(pair[0]) and self.coded(pair[1])):
                pair = None
            if not pair:
                if m.words not in seen:
                    out.append(m)
                    seen.add(m.words)
                continue
            rest = words[1:]
            texts = {" ".join([pair[0]] + rest), " ".join([pair[1]] + rest)}
            if texts & seen:
                # The partner's meaning is already written: its valency
                # items join the pair's.
                earlier = next((pair_of[t] for t in texts if t in pair_of), None)
                if earlier is not None:
                    earlier.valency += [v for v in m.valency if v not in earlier.valency]
                continue
            seen |= texts
            paired = copy(m, " ".join([pair[0]] + rest))
            paired.valency = list(paired.valency)
            paired.partner = pair[1]
            for t in texts:
                pair_of[t] = paired
            out.append(paired)
            self.used.add(pair)
        return out
