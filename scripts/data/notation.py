"""The translations of the sources in the dictionaries' own notation.

A Polish word carries its class code after " *"; a multi-word Polish
translation marks which word is inflected ('%' the first, '<' an adjective
before the noun, '>' an adjective after it, no mark the last); a valency item
"$source:targetCASE" pairs an English preposition with a Polish one and the
case it governs; a comment stands in parentheses before or after its word.
"""

import re

# Polish case of an indefinite pronoun in a valency hint ("z czegoś").
_PRONOUN_CASES = {
    "coś": 4, "co": 4, "czegoś": 2, "czego": 2, "czemuś": 3, "czemu": 3,
    "czymś": 5, "czym": 5, "kogoś": 4, "kogo": 4, "komuś": 3, "komu": 3,
    "kimś": 5, "kim": 5, "się": 4, "sobie": 3, "siebie": 2, "sobą": 5,
}
_GENITIVE_PREPOSITIONS = {"do", "od", "dla", "u", "bez", "z", "ze", "koło", "obok", "wśród",
                          "według", "spod", "znad", "sprzed", "zza", "podczas", "oprócz",
                          "zamiast", "spośród", "wokół", "naprzeciw", "około"}
_LOCATIVE_PREPOSITIONS = {"w", "we", "na", "o", "przy", "po"}
_ENGLISH_PREPOSITIONS = {"about", "above", "across", "after", "against", "along", "among", "at",
                         "before", "behind", "below", "beside", "between", "by", "for", "from",
                         "in", "into", "of", "off", "on", "onto", "out", "over", "through", "to",
                         "towards", "under", "upon", "with", "without", "within", "like", "as"}

_VALENCY = re.compile(r"\(([^()]*?)\s+-\s+([^()]*)\)")
_BRACKET = re.compile(r"\[([^\[\]]*)\]")
_PAREN = re.compile(r"\(([^()]*)\)")

# Characters that the notation reads as markers; a word holding one is left out.
_POLISH_WORD = re.compile(r"^[A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż][A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż'.-]*$")
_ENGLISH_WORD = re.compile(r"^[A-Za-zÀ-ÖØ-öø-ÿ0-9][A-Za-zÀ-ÖØ-öø-ÿ0-9'.-]*$")
_COMMENT = re.compile(r"^[^#_=*+$<>{}\[\]|;,×‰`¤/\\]*$")


def encodable(text, code_page):
    try:
        text.encode(code_page)
        return True
    except UnicodeEncodeError:
        return False


def polish_phrase_ok(text):
    words = text.split()
    return bool(words) and len(words) <= 4 and all(_POLISH_WORD.match(w) for w in words) \
        and encodable(text, "cp1250")


def english_phrase_ok(text):
    # Numbers alone are pieces of a chemical name split at its commas ("2, 5
    # di- hydroxy- benzoic acid"), no translation.
    words = text.split()
    return bool(words) and len(words) <= 5 and all(_ENGLISH_WORD.match(w) for w in words) \
        and any(c.isalpha() for c in text) and encodable(text, "cp1252")


def comment_ok(text, code_page):
    return bool(text) and "  " not in text and _COMMENT.match(text) and encodable(text, code_page)


def valency_item(english, polish):
    """'$of:do2' for "(of sth - do czegoś)"; None when the hint names no case."""
    source = [w for w in english.split() if w in _ENGLISH_PREPOSITIONS]
    words = polish.split()
    pronoun = next((w for w in words if w in _PRONOUN_CASES), None)
    if pronoun is None:
        return None
    before = words[:words.index(pronoun)]
    preposition = before[-1] if before and before[-1] not in ("się",) else ""
    if preposition and not re.match(r"^[a-ząćęłńóśźż]+$", preposition):
        return None
    case = _PRONOUN_CASES[pronoun]
    if pronoun in ("kogoś", "kogo") and preposition in _GENITIVE_PREPOSITIONS:
        case = 2
    if pronoun in ("czymś", "czym", "kimś", "kim") and preposition in _LOCATIVE_PREPOSITIONS:
        case = 6
    head = source[0] + ":" if source else ""
    return "$" + head + preposition + str(case)


def split_top_level(text, separators=",;"):
    """Splits at separators outside brackets."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth = max(0, depth - 1)
        elif c in separators and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return [p.strip() for p in parts if p.strip()]


class Translation:
    """One target translation: words, an optional comment and valency items."""

    def __init__(self, words, comment="", valency=()):
        self.words = words
        self.comment = comment
        self.valency = list(valency)

    def key(self):
        return self.words.lower()


def parse_english_polish_sense(text):
    """The Polish translations of one sense of the English-Polish source."""
    out = []
    for item in split_top_level(text):
        valency = []
        for m in _VALENCY.finditer(item):
            v = valency_item(m.group(1), m.group(2))
            if v:
                valency.append(v)
        item = _VALENCY.sub(" ", item)
        notes = [n.strip() for n in _BRACKET.findall(item)] + \
                [n.strip() for n in _PAREN.findall(item)]
        item = _PAREN.sub(" ", _BRACKET.sub(" ", item))
        words = " ".join(item.split())
        if not polish_phrase_ok(words):
            continue
        comment = " - ".join(n for n in notes if n)
        out.append(Translation(words, comment if comment_ok(comment, "cp1250") else "", valency))
    return out


def polish_meaning(translation, code_of_phrase):
    """The meaning text of a Polish translation in an English-source line."""
    parts = []
    if translation.comment:
        parts.append("(" + translation.comment + ")")
    coded = code_of_phrase(translation.words)
    parts.append(coded)
    parts.extend(translation.valency)
    return " ".join(parts)
