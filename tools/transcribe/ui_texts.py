#!/usr/bin/env python3
"""Writes Common/foundation/ui_text_data.cpp, the interface-text table, from every
interface text that the system's documents quote by its number.

    ui_texts.py [--review] DOCUMENT.md... > Common/foundation/ui_text_data.cpp

Forms read (N a text number 11..2051):
    N "text"                     the Polish text (the documents quote Polish)
    N "text" / "English"         Polish and English
    N "text" ("English")         the same, when the bracketed text is English
    N "x" in the Polish interface, "y" in the English one
    N: "x" in Polish and "y" in English
    N ("text")                   Polish, or English when it reads as English
    N ("English"; Polish "x")
    N ("x" in Polish, "y" in English)
    texts N1, N2, N3 ("x1", "x2", "x3")
    text N (Polish "x"; English "y")
    text N formatted with ... ("x")
    text N, whose Polish form is "x"
    Russian text N is "x" beside the Polish "y" and the English "z"
    ... named by interface texts N to M:   then table rows | code | "x" |
    ... named by interface texts N + code ...; the Polish names: 0 x, 1 y, ... .
The documents' own text table of the setup tools is left out.
Texts of our own wording (ui_texts_ours.tsv beside this script) fill cells
that the documents leave empty.
Quoted numbers that are not interface texts (trace tags, case strings, file
names, tense and form numbers) are told apart by their shape and the words in
front of them. When one number is quoted with different texts, a complete
text wins over a shortened one ("..."), a text with an accelerator '&' over
the same without, then the text quoted most often.

--review prints what was taken and what was left, for checking by eye.
Columns: 0 Polish (Windows-1250), 1 English, 2 French, 3 German, 4 Italian,
5 Spanish (Windows-1252), 6 Russian (its internal Latin coding, Windows-1250).
"""

import collections
import os
import re
import sys

COUNT = 2051
COLUMNS = 7
LANG_COLUMN = {"Polish": 0, "English": 1, "French": 2, "German": 3,
               "Italian": 4, "Spanish": 5, "Russian": 6}
CODEC = ["cp1250", "cp1252", "cp1252", "cp1252", "cp1252", "cp1252", "cp1250"]

# Rows that the documents describe without quoting their texts; worded here.
#   769: the option that renders the imperative as "proszę" + infinitive; the
#        Polish word keeps its Windows-1250 bytes in the English, French and
#        Spanish texts (German, Italian and Russian empty).
#   779: the option that tells a from à; the Polish and French texts end with
#        byte 224 (à in Windows-1252), the other columns are empty.
#   107: Polish "Nie znaleziono" and the search text in double quotes, formatted
#        with the search text (its English text is quoted).
#   809: the form of address "Państwo" is a Polish word in the English
#        interface too, kept in its Windows-1250 bytes.
EXTRA_ROWS = {
    107: {0: ("Nie znaleziono \"%s\"", "cp1250")},
    769: {0: ("Tryb rozkazujący jako \"proszę\" + bezokolicznik", "cp1250"),
          1: ("Imperative as \"proszę\" + infinitive", "cp1250"),
          2: ("Impératif comme \"proszę\" + infinitif", "cp1250"),
          5: ("Imperativo como \"proszę\" + infinitivo", "cp1250")},
    809: {1: ("Państwo", "cp1250")},
    779: {0: (b"Odr\xf3\xbfniaj a od \xe0", None),
          2: ("Distinguer a et à", "cp1252")},
}

# Quotations in sentences of their own shape, read by hand: (number, column,
# text). Each must still occur in the documents, or the script stops.
#   "interface texts 264 "..." and 265 "...", English "a" and "b""
READ_BY_HAND = [
    (264, 1, "Open workspace..."),
    (265, 1, "Save workspace..."),
]

POLISH_LETTERS = set("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")
ENGLISH_WORDS = set("""the a an is are be to of in on and or not you your do does
can cannot could will would was were has have been this that it its with for
from file files error errors given already exists choose another write read
text translate translation probably written direction change want please
wait dictionary default words succesfully added left because mistakes window
saved now""".split())

# Words right in front of a number that make it some other kind of number.
NOT_A_TEXT_BEFORE = re.compile(
    r"((Tense|VerbForm|digit|variant|person|persons|product|column|byte|character|"
    r"features?|genders|classes|kinds?|tags?|code|group kind|with|charset|mode)`?"
    r"|[(;] ?\d+ and)\s*$", re.I)

# Quotations that look like texts and are something else.
NOT_TEXTS = {
    (72, "to"),  # a verb-form code and its word
}

QUOTE_START = re.compile(r"(?<![\w.$%*\-])(\d{1,4})(:?) (\(?)\"")


def fail(msg):
    sys.exit("ui_texts.py: " + msg)


def read_quote(line, start):
    """The text of the quotation whose opening mark is at line[start], and the
    index after its closing mark; None when it does not close. A mark preceded
    by a blank and followed by a letter, digit or '%' opens a nested quotation
    ("Wybierz ... naciśnij "OK":")."""
    depth = 0
    i = start + 1
    while i < len(line):
        if line[i] == '"':
            prev = line[i - 1] if i > start + 1 else ""
            nxt = line[i + 1] if i + 1 < len(line) else ""
            if prev == " " and (nxt.isalnum() or nxt == "%"):
                depth += 1
            elif depth > 0:
                depth -= 1
            else:
                return line[start + 1:i], i + 1
        i += 1
    return None, start + 1


def unescape(text):
    return text.replace("\\r", "\r").replace("\\n", "\n").replace("\\t", "\t")


def looks_english(text):
    if any(c in POLISH_LETTERS for c in text):
        return False
    words = re.findall(r"[A-Za-z']+", text.lower())
    return sum(w in ENGLISH_WORDS for w in words) >= 2


def not_a_text(text):
    """Quoted things that are no interface texts, by their shape."""
    t = text.strip()
    if not re.search(r"[A-Za-z\u00c0-\u017f]", t):
        return True  # no letter: bytes, masks
    if re.fullmatch(r"\(?[A-Z]+\)? ?|\(ID", text):
        return True  # trace tags "(S) ", "ZW "
    if re.fullmatch(r"[A-Z0-9_]+ ?|[A-Z][A-Za-z0-9]{0,5} ", text):
        return True  # case strings, tag names, constants
    if re.fullmatch(r"[\w.]+\.(exe|su|dat|dll|ocx|szd|snt|sg|so|sp)", t):
        return True  # file names
    if re.fullmatch(r"%\w+%", t):
        return True
    return False


class Table:
    def __init__(self):
        self.quotes = collections.defaultdict(list)  # (id, column) -> [text]
        self.taken = []
        self.left = []

    def add(self, doc, lineno, number, column, text, why):
        if not 11 <= number <= COUNT:
            self.left.append((doc, lineno, number, text, "number outside 11..2051"))
            return
        self.quotes[(number, column)].append(unescape(text))
        self.taken.append((doc, lineno, number, column, text, why))

    def choose(self):
        chosen = {}
        conflicts = []
        for key, variants in self.quotes.items():
            distinct = list(dict.fromkeys(variants))
            # A shortened quotation gives way to the full text it begins.
            full = [v for v in distinct
                    if not any(len(w) > len(v) and w.startswith(v.rstrip(". "))
                               for w in distinct)]
            # "&Dodaj" over "Dodaj".
            full = [v for v in full if not any(w != v and w.replace("&", "") == v for w in full)]
            counts = collections.Counter(v for v in variants if v in full)
            best = max(full, key=lambda v: (counts[v], -distinct.index(v)))
            if len(distinct) > 1:
                conflicts.append((key, distinct, best))
            chosen[key] = best
        return chosen, conflicts


def scan_line(table, doc, lineno, line):
    pos = 0
    while True:
        m = QUOTE_START.search(line, pos)
        if not m:
            break
        pos = m.end()
        number = int(m.group(1))
        colon, paren = m.group(2), m.group(3)
        before = line[:m.start()]
        text, end = read_quote(line, m.end() - 1)
        if text is None:
            continue
        rest = line[end:]

        if (NOT_A_TEXT_BEFORE.search(before) or not_a_text(text)
                or (number, text) in NOT_TEXTS):
            table.left.append((doc, lineno, number, text, "not a text"))
            continue
        if paren:
            scan_bracket(table, doc, lineno, number, text, before, rest)
            continue

        if colon:
            # N: "x" in Polish and "y" in English
            m2 = re.match(r" in (Polish|English) and \"([^\"]*)\" in (Polish|English)", rest)
            if m2:
                table.add(doc, lineno, number, LANG_COLUMN[m2.group(1)], text, "N: x in ..")
                table.add(doc, lineno, number, LANG_COLUMN[m2.group(3)], m2.group(2), "N: .. y in ..")
            continue

        m2 = re.match(r" / \"([^\"]*)\"", rest)
        if m2:
            table.add(doc, lineno, number, 0, text, "x / y")
            table.add(doc, lineno, number, 1, m2.group(1), "x / y")
            continue
        m2 = re.match(r" in the Polish interface, \"([^\"]*)\" in the English one", rest)
        if m2:
            table.add(doc, lineno, number, 0, text, "x in the Polish interface")
            table.add(doc, lineno, number, 1, m2.group(1), "y in the English one")
            continue
        m2 = re.match(r" \(\"([^\"]*)\"\)", rest)
        if m2 and looks_english(m2.group(1)):
            table.add(doc, lineno, number, 0, text, "x (y)")
            table.add(doc, lineno, number, 1, m2.group(1), "x (y)")
            continue
        table.add(doc, lineno, number, foreign_or_polish(text, rest), text, "x")


def foreign_or_polish(text, rest):
    """Column of a quotation without a language: Polish, unless it is said to be
    shown in the foreign language and is not Polish."""
    if re.match(r"\)? in the foreign language", rest) and not looks_polish(text):
        return 1
    return 0


def scan_bracket(table, doc, lineno, number, text, before, rest):
    """N ("x" ...): the bracket must close on the quotation, or go on with a
    language, the text in the other language or a remark after a comma."""
    if re.search(r"\d+, (and )?$", before):
        return  # a list of numbers with a list of texts: scan_lists
    m = re.match(r"\s*(\)|,|;| in (Polish|English)| followed| and)", rest)
    if not m:
        table.left.append((doc, lineno, number, text, "bracket goes on"))
        return
    lang = m.group(2)
    if lang:
        table.add(doc, lineno, number, LANG_COLUMN[lang], text, "(x in " + lang + ")")
        m2 = re.match(r" in \w+, \"([^\"]*)\" in (Polish|English)", rest)
        if m2:
            table.add(doc, lineno, number, LANG_COLUMN[m2.group(2)], m2.group(1),
                      "(.., y in " + m2.group(2) + ")")
        return
    m2 = re.match(r"; (Polish|English) \"([^\"]*)\"", rest)
    if m2:
        other = LANG_COLUMN[m2.group(1)]
        table.add(doc, lineno, number, 1 - other, text, "(x; L y)")
        table.add(doc, lineno, number, other, m2.group(2), "(x; L y)")
        return
    if looks_english(text):
        table.add(doc, lineno, number, 1, text, "(x)")
    else:
        table.add(doc, lineno, number, foreign_or_polish(text, rest), text, "(x)")


def scan_labelled(table, doc, lineno, line):
    """text N (Polish "x"; English "y"), text N (Polish "x", ...),
    text N formatted with ... ("x"), text N, whose Polish form is "x"."""
    for m in re.finditer(r"\btext (\d+) \((Polish|English):? \"([^\"]*)\"([;,)])"
                         r"(?: (English|Polish):? \"([^\"]*)\")?", line):
        number = int(m.group(1))
        table.add(doc, lineno, number, LANG_COLUMN[m.group(2)], m.group(3), "text N (L x)")
        if m.group(4) == ";" and m.group(5):
            table.add(doc, lineno, number, LANG_COLUMN[m.group(5)], m.group(6), "(..; L y)")
    for m in re.finditer(r"\btext (\d+) \(Polish:? \"[^\"]*\" and [^;)]*; English:? \"([^\"]*)\"\)",
                         line):
        table.add(doc, lineno, int(m.group(1)), 1, m.group(2), "(Polish ..; English y)")
    for m in re.finditer(r"\btext (\d+) formatted with [^\"(]*\(\"([^\"]*)\"\)", line):
        table.add(doc, lineno, int(m.group(1)), 0, m.group(2), "text N formatted with .. (x)")
    for m in re.finditer(r"\btext (\d+), whose Polish form is \"([^\"]*)\"", line):
        table.add(doc, lineno, int(m.group(1)), 0, m.group(2), "whose Polish form is x")


def looks_polish(text):
    return any(c in POLISH_LETTERS for c in text) or bool(
        re.search(r"(polsk|angielsk|Tłumacz|Słownik)", text))


def scan_lists(table, doc, lineno, line):
    """texts N1, N2, N3 ("x1", "x2", "x3")"""
    for m in re.finditer(r"\btexts? ((?:\d+, )+(?:and )?\d+) \(((?:\"[^\"]*\", )+\"[^\"]*\")\)", line):
        numbers = [int(n) for n in re.findall(r"\d+", m.group(1))]
        texts = re.findall(r"\"([^\"]*)\"", m.group(2))
        if len(numbers) == len(texts):
            for n, t in zip(numbers, texts):
                table.add(doc, lineno, n, 0, t, "texts N.. (x..)")


def scan_language_sentences(table, doc, lineno, line):
    """Russian text N is "x" beside the Polish "y" and the English "z"."""
    for m in re.finditer(r"\b(Polish|English|French|German|Italian|Spanish|Russian) text (\d+) is "
                         r"\"([^\"]*)\"((?: beside| and)? the (?:Polish|English|French|German|"
                         r"Italian|Spanish|Russian) \"[^\"]*\")*", line):
        number = int(m.group(2))
        table.add(doc, lineno, number, LANG_COLUMN[m.group(1)], m.group(3), "L text N is x")
        for lang, text in re.findall(r"the (Polish|English|French|German|Italian|Spanish|Russian) "
                                     r"\"([^\"]*)\"", m.group(4) or ""):
            table.add(doc, lineno, number, LANG_COLUMN[lang], text, "beside the L y")


def scan_numbered_tables(table, doc, lines):
    """A sentence "... named by interface texts N to M" followed by a table
    whose rows are | code | "text" |: text N + code, Polish."""
    base = None
    in_table = False
    for lineno, line in lines:
        m = re.search(r"named by interface texts (\d+) to (\d+)", line)
        if m:
            base, last = int(m.group(1)), int(m.group(2))
            in_table = False
            continue
        if base is None:
            continue
        if line.startswith("|"):
            in_table = True
            row = re.fullmatch(r"\| (\d+) \| \"([^\"]*)\" \|", line.strip())
            if row and base + int(row.group(1)) <= last:
                table.add(doc, lineno, base + int(row.group(1)), 0, row.group(2),
                          "table of texts N + code")
        elif in_table or line.strip():
            base = None


def scan_code_named_lists(table, doc, lineno, line):
    """... named by interface texts N + code ...; the Polish names: 0 x, 1 y,
    ..., 71 z. (the list ends at its full stop)."""
    m = re.search(r"named by interface texts (\d+) \+ code.*?the Polish names: ([^.]*)\.", line)
    if not m:
        return
    base = int(m.group(1))
    for item in m.group(2).split(", "):
        m2 = re.fullmatch(r"(\d+) (.+)", item)
        if not m2:
            fail("%s:%d: list item %r has no code" % (doc, lineno, item))
        table.add(doc, lineno, base + int(m2.group(1)), 0, m2.group(2), "list of texts N + code")


def encode(text, codec):
    try:
        return text.encode(codec)
    except UnicodeEncodeError as e:
        fail("%r cannot be written in %s: %s" % (text, codec, e))


def cpp_literal(data):
    out = []
    for b in data:
        c = chr(b)
        if c == '"':
            out.append('\\"')
        elif c == "\\":
            out.append("\\\\")
        elif 32 <= b < 127:
            out.append(c)
        else:
            out.append("\\%03o" % b)
    return '"' + "".join(out) + '"'


def comment_text(text):
    return text.replace("\r", "\\r").replace("\n", "\\n").replace("*/", "* /")


OURS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ui_texts_ours.tsv")


def read_ours(path=OURS_FILE):
    """{number: {column: text}} of our own wording: lines "N<tab>Polish<tab>English",
    an empty cell adding nothing; '#' starts a comment line."""
    ours = collections.defaultdict(dict)
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or not fields[0].isdigit():
                fail("%s:%d: expected number, Polish and English separated by tabs" % (path, lineno))
            number = int(fields[0])
            if not 11 <= number <= COUNT:
                fail("%s:%d: number outside 11..%d" % (path, lineno, COUNT))
            for column, text in ((0, fields[1]), (1, fields[2])):
                if text:
                    if column in ours[number]:
                        fail("%s:%d: text %d/%d worded twice" % (path, lineno, number, column))
                    ours[number][column] = unescape(text)
    return ours


def write_cpp(chosen, out):
    rows = collections.defaultdict(dict)
    for (number, column), text in chosen.items():
        rows[number][column] = (encode(text, CODEC[column]), text)
    for number, cells in read_ours().items():
        for column, text in cells.items():
            if column in rows[number]:
                fail("text %d/%d is quoted and also worded in %s" % (number, column, OURS_FILE))
            rows[number][column] = (encode(text, CODEC[column]), text)
    for number, cells in EXTRA_ROWS.items():
        for column, (text, codec) in cells.items():
            if column in rows[number]:
                fail("text %d/%d is quoted and also worded here" % (number, column))
            data = text if codec is None else encode(text, codec)
            shown = data.decode("cp1250") if codec is None else text
            rows[number][column] = (data, shown)

    w = out.write
    w("// Generated by tools/transcribe/ui_texts.py from the system's documents; do not edit.\n")
    w("// Every interface text they quote by number, in the languages they quote it in,\n")
    w("// and the texts of our own wording in ui_texts_ours.tsv; any other stays empty.\n")
    w("#include <array>\n#include <string_view>\n\n#include \"foundation/ui_texts.h\"\n\n")
    w("namespace zendra {\nnamespace {\n\n")
    w("struct TUiTextCell {\n  int Id;\n  int Column;\n  std::string_view Text;\n};\n\n")
    w("using namespace std::string_view_literals;\n\n")
    w("constexpr TUiTextCell kCells[] = {\n")
    cells = 0
    for number in sorted(rows):
        for column in sorted(rows[number]):
            data, shown = rows[number][column]
            line = "    {%d, %d, %ssv}," % (number, column, cpp_literal(data))
            if any(b >= 128 for b in data):
                line += "  // " + comment_text(shown)
            w(line + "\n")
            cells += 1
    w("};\n")
    w("static_assert(std::size(kCells) == %d);\n\n" % cells)
    w("constexpr std::array<std::string_view, kInterfaceTextEntries> BuildInterfaceTexts() {\n")
    w("  std::array<std::string_view, kInterfaceTextEntries> table{};\n")
    w("  for (const TUiTextCell& cell : kCells) {\n")
    w("    table[static_cast<std::size_t>((cell.Id - 1) * kInterfaceTextColumns + cell.Column)] =\n")
    w("        cell.Text;\n")
    w("  }\n  return table;\n}\n\n")
    w("}  // namespace\n\n")
    w("constexpr std::array<std::string_view, kInterfaceTextEntries> InterfaceTexts =\n")
    w("    BuildInterfaceTexts();\n\n")
    w("}  // namespace zendra\n")
    return len(rows), cells


def interface_lines(text):
    """(number, line) of every line outside the sections of the setup tools,
    which quote the numbers of a text table of their own."""
    setup = False
    for lineno, line in enumerate(text.splitlines(), 1):
        if line.startswith("# "):
            setup = False
        elif line.startswith("Subsystem: Add-in configurator and uninstaller"):
            setup = True
        if not setup:
            yield lineno, line


def main(argv):
    review = "--review" in argv
    docs = [a for a in argv if a != "--review"]
    if not docs:
        fail("usage: ui_texts.py [--review] DOCUMENT.md...")
    table = Table()
    texts = []
    for doc in docs:
        with open(doc, encoding="utf-8") as f:
            texts.append(f.read())
        lines = list(interface_lines(texts[-1]))
        for lineno, line in lines:
            scan_line(table, doc, lineno, line)
            scan_lists(table, doc, lineno, line)
            scan_language_sentences(table, doc, lineno, line)
            scan_labelled(table, doc, lineno, line)
            scan_code_named_lists(table, doc, lineno, line)
        scan_numbered_tables(table, doc, lines)
    for number, column, text in READ_BY_HAND:
        if not any('"%s"' % text in t for t in texts):
            fail("%r is no longer quoted" % text)
        table.add("(read by hand)", 0, number, column, text, "read by hand")
    chosen, conflicts = table.choose()
    if review:
        for doc, lineno, number, column, text, why in table.taken:
            print("take %s:%d  %4d [%d] %r  (%s)" % (doc, lineno, number, column, text, why))
        for doc, lineno, number, text, why in table.left:
            if number >= 11:
                print("left %s:%d  %4d %r  (%s)" % (doc, lineno, number, text, why))
        for (number, column), distinct, best in conflicts:
            print("conflict %4d [%d] %r -> %r" % (number, column, distinct, best))
        return
    rows, cells = write_cpp(chosen, sys.stdout)
    print("ui_texts.py: %d texts in %d numbers" % (cells, rows), file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1:])
