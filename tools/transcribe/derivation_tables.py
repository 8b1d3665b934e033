#!/usr/bin/env python3
"""Writes the rule tables of the derivation of unknown Polish words as C++
headers, from their chapter of the design text.

Usage: derivation_tables.py DOCUMENT.md OUT_DIR

Writes OUT_DIR/diminutive_tables.h (the diminutive endings and the irregular
diminutives, which the dictionary window reads too) and
OUT_DIR/derivation_rules.h (the other tables and the rule strings of the
passes). The endings of a denominal paradigm are written as its first and
last ending; the script declines the first one by the endings of the -owy
table and checks that it arrives at the last. Every count the chapter states
is checked."""
import os
import re
import sys

from chapter import chapter

TITLE = 'Derivation of unknown Polish words'


def lit(s):
    return '"' + s + '"' + ('_cp1250' if any(ord(c) > 127 for c in s) else '')


def bullet(section, name):
    at = re.search(r'^- `' + name + r'`: (.*)$', section, re.M)
    if not at:
        sys.exit(f'no bullet for {name}')
    return at.group(1)


def quoted(text):
    return re.findall(r'"([^"]*)"', text)


def numbers(text):
    return [int(n) for n in re.findall(r'\b\d+\b', text)]


def ending_classes(section, name, count):
    text = bullet(section, name)
    words, tail = text.split(' with the ', 1)
    endings = quoted(words)
    classes = numbers(tail.split('(')[0])
    if len(endings) != count or len(classes) != count:
        sys.exit(f'{name}: {len(endings)} endings, {len(classes)} classes, expected {count}')
    return list(zip(endings, classes))


def pairs(text, count, name):
    found = re.findall(r'"([^"]*)"\s*/\s*"([^"]*)"', text)
    if len(found) != count:
        sys.exit(f'{name}: {len(found)} pairs, expected {count}')
    return found


def declined(first, owy):
    """The ten endings of a paradigm whose first ending is `first`, in the
    order of the -owy endings: a hard stem (-y) takes them as they are, a
    stem in k (-i) softens the e and y of the endings to ie and i."""
    if first.endswith('y'):
        stem = first[:-1]
        return [stem + e[2:] for e, _ in owy]
    stem = first[:-1]
    out = []
    for e, _ in owy:
        tail = e[2:]
        if tail.startswith('y'):
            tail = 'i' + tail[1:]
        elif tail.startswith('e'):
            tail = 'ie' + tail[1:]
        out.append(stem + tail)
    return out


def paradigms(section, owy):
    text = bullet(section, 'DenominalAdjectiveParadigms')
    found = re.findall(r'"([^"]*)"\.\."([^"]*)"[^"]*?"([^"]*)"', text)
    if len(found) != 6:
        sys.exit(f'{len(found)} denominal paradigms, expected 6')
    out = []
    for first, last, base in found:
        endings = declined(first, owy)
        if endings[-1] != last:
            sys.exit(f'paradigm {first}: declined to {endings[-1]}, written {last}')
        out.append((endings, base))
    return out


def diminutive_rows(section):
    rows = []
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if line.startswith('|') and len(cells) == 6 and cells[1].isdigit():
            rows.append((cells[0], [int(c) for c in cells[1:]]))
    if len(rows) != 14:
        sys.exit(f'{len(rows)} diminutive endings, expected 14')
    return rows


# Rule strings of the algorithms: opening text -> (constant, rule count or None).
RULE_STRINGS = [
    ('ością=ość,', 'kOscEndingToNominative', None),
    ('kość=ki,', 'kOscToAdjective', None),
    ('krócej=krótko,', 'kAdverbComparatives', 27),
    ('głośniejszy=głośny,', 'kIrregularComparatives', 70),
    ('śnie=sny,', 'kAdverbToAdjective', None),
    ('ąco=ąc', 'kAdverbToParticiple', None),
    ('śc=st,', 'kIkAlternations', None),
    ('śc=śt,', 'kIkAlternations2', None),
    ('rz=r,', 'kYkAlternations', None),
    ('tew=tw,', 'kKAlternations', None),
    ('cz=c,ż=h', 'kKAlternations2', None),
    ('ecz=', 'kEczDropped', None),
]


def rule_strings(algorithms):
    # A string written in two steps is one constant.
    strings = [s for s in quoted(algorithms) if '=' in s]
    out = []
    for opening, name, count in RULE_STRINGS:
        found = sorted({s for s in strings if s.startswith(opening)})
        if len(found) != 1:
            sys.exit(f'{name}: {len(found)} strings open with {opening!r}')
        s = found[0]
        if count is not None and s.count('=') != count:
            sys.exit(f'{name}: {s.count("=")} rules, expected {count}')
        out.append((name, s, count))
    return out


def main():
    path, out_dir = sys.argv[1:3]
    data = chapter(path, TITLE, '**Data model**', '**Interfaces**')
    algorithms = chapter(path, TITLE, '**Algorithms**', '**State and lifecycle**')

    owy = ending_classes(data, 'OwyAdjectiveEndings', 10)
    osc = ending_classes(data, 'OscNounEndings', 3)
    comparative = ending_classes(data, 'ComparativeEndings', 11)
    stems = pairs(bullet(data, 'ComparativeStemRules'), 19, 'ComparativeStemRules')
    irregular = pairs(bullet(data, 'IrregularDiminutives'), 30, 'IrregularDiminutives')
    denominal = paradigms(data, owy)
    diminutive = diminutive_rows(data)
    rules = rule_strings(algorithms)

    head = ['#pragma once', '', '#include <array>', '#include <string_view>', '',
            '#include "foundation/text_literal.h"', '']

    dim = ['// Generated by tools/transcribe/derivation_tables.py: the diminutive',
           '// endings and the irregular diminutives, in their written order.'] + head
    dim += ['namespace zendra {', '',
            '// An ending of a diminutive and, per gender 0..4 of its base noun, the',
            '// code of the diminutive\'s form (0 none).',
            'struct TZdrobnienieKoncowkaInfo {', '  std::string_view Ending;',
            '  std::array<int, 5> FormCodes;', '};', '',
            f'inline constexpr std::array<TZdrobnienieKoncowkaInfo, {len(diminutive)}> DiminutiveEndings = {{{{']
    for ending, codes in diminutive:
        dim.append(f'    {{{lit(ending)}, {{{", ".join(map(str, codes))}}}}},')
    dim += ['}};', f'static_assert(DiminutiveEndings.size() == {len(diminutive)});', '',
            'struct TDiminutivePair {', '  std::string_view Diminutive;', '  std::string_view BaseNoun;',
            '};', '',
            f'inline constexpr std::array<TDiminutivePair, {len(irregular)}> IrregularDiminutives = {{{{']
    for a, b in irregular:
        dim.append(f'    {{{lit(a)}, {lit(b)}}},')
    dim += ['}};', f'static_assert(IrregularDiminutives.size() == {len(irregular)});', '',
            '}  // namespace zendra', '']

    der = ['// Generated by tools/transcribe/derivation_tables.py: the ending tables and',
           '// rule strings of the derivation passes, in their written order.'] + head
    der += ['namespace zendra::derivation_rules {', '',
            'struct TEndingClass {', '  std::string_view Ending;', '  int ClassCode;', '};', '',
            '// Ten adjective endings in the order of OwyAdjectiveEndings, and the',
            '// ending of the base noun they replace.',
            'struct TDenominalParadigm {', '  std::array<std::string_view, 10> Endings;',
            '  std::string_view BaseEnding;', '};', '',
            'struct TStemRule {', '  std::string_view Comparative;', '  std::string_view Positive;',
            '};', '',
            '// The rules of a rule string ("a=b,c=d" holds two).',
            'constexpr int RuleCount(std::string_view Rules) {', '  int n = 0;',
            "  for (char c : Rules) n += c == '=' ? 1 : 0;", '  return n;', '}', '']

    def ending_table(name, rows):
        out = [f'inline constexpr std::array<TEndingClass, {len(rows)}> {name} = {{{{']
        out += [f'    {{{lit(e)}, {c}}},' for e, c in rows]
        return out + ['}};', f'static_assert({name}.size() == {len(rows)});', '']

    der += ending_table('OwyAdjectiveEndings', owy)
    der.append(f'inline constexpr std::array<TDenominalParadigm, {len(denominal)}> '
               'DenominalAdjectiveParadigms = {{')
    for endings, base in denominal:
        der.append('    {{' + ', '.join(lit(e) for e in endings) + '},')
        der.append(f'     {lit(base)}}},')
    der += ['}};', f'static_assert(DenominalAdjectiveParadigms.size() == {len(denominal)});', '']
    der += ending_table('OscNounEndings', osc)
    der += ending_table('ComparativeEndings', comparative)
    der.append(f'inline constexpr std::array<TStemRule, {len(stems)}> ComparativeStemRules = {{{{')
    der += [f'    {{{lit(a)}, {lit(b)}}},' for a, b in stems]
    der += ['}};', f'static_assert(ComparativeStemRules.size() == {len(stems)});', '']
    for name, s, count in rules:
        der.append(f'inline constexpr std::string_view {name} =')
        chunks, chunk = [], ''
        for rule in s.split(','):
            item = rule if not chunk else ',' + rule
            if chunk and len(chunk) + len(item) > 80:
                chunks.append(chunk + ',')
                chunk = rule
            else:
                chunk += item
        chunks.append(chunk)
        suffix = '_cp1250' if any(ord(c) > 127 for c in s) else ''
        der += [f'    "{p}"' for p in chunks[:-1]]
        der.append(f'    "{chunks[-1]}"{suffix};')
        if count is not None:
            der.append(f'static_assert(RuleCount({name}) == {count});')
    der += ['', '}  // namespace zendra::derivation_rules', '']

    for name, lines in (('diminutive_tables.h', dim), ('derivation_rules.h', der)):
        with open(os.path.join(out_dir, name), 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))


main()
