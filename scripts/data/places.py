"""Place and country names in English and Polish, from Debian's place-name
catalogues (libgeonames-common, CC-BY-4.0: the towns and cities, the English
and the Polish name of each by its place number) and the common locale data
(unicode-cldr-core, Unicode-DFS-2016: the countries).

Each source gives (English name, Polish name) pairs; the import codes the
Polish names like every other Polish word and writes each source into files
of its own (data/engpol/geonames.txt, data/poleng/geonames.txt,
data/engpol/cldr.txt, data/poleng/cldr.txt), which keep its licence.
"""

import gettext
import re
import unicodedata

GEONAMES = "/usr/share/locale/%s/LC_MESSAGES/geonames.mo"
CLDR = "/usr/share/unicode/cldr/common/main/%s.xml"
_TERRITORY = re.compile(r'<territory type="([A-Z]{2})">([^<]+)</territory>')


def plain(text):
    """The text without its diacritics ("Kraków" -> "Krakow"; "ł" too)."""
    text = text.replace("ł", "l").replace("Ł", "L")
    return "".join(c for c in unicodedata.normalize("NFD", text)
                   if unicodedata.category(c) != "Mn")


def _catalogue(language):
    with open(GEONAMES % language, "rb") as f:
        return gettext.GNUTranslations(f)._catalog


def geonames_towns():
    """(English, Polish) of every town the catalogue names in Polish; the
    English catalogue spells Polish towns without their diacritics
    ("Krakow"), so a town whose Polish name is that spelling with them
    also gets the Polish spelling as an English name ("Kraków")."""
    english, polish = _catalogue("en"), _catalogue("pl")
    pairs = []
    for key, pl in polish.items():
        en = english.get(key)
        # Numbers are towns; "DE" and "AT.09" are countries and regions,
        # which the locale data names better.
        if not key.isdigit() or not en or not pl:
            continue
        pairs.append((en, pl))
        if en != pl and plain(pl) == en:
            pairs.append((pl, pl))
    return sorted(set(pairs))


def cldr_countries():
    """(English, Polish) of every country of the locale data."""
    names = {}
    for language in ("en", "pl"):
        with open(CLDR % language, encoding="utf-8") as f:
            names[language] = dict(_TERRITORY.findall(f.read()))
    return sorted((names["en"][code], names["pl"][code])
                  for code in names["en"] if code in names["pl"])


def english_of_polish(en, pl, encodable):
    """The English a Polish name is translated into: a Polish town written
    in English with its Polish spelling where the English code page has its
    letters ("Kraków"), else the English name ("Gdansk", "London")."""
    if en != pl and plain(pl) == en and encodable(pl):
        return pl
    return en
