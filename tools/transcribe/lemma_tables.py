#!/usr/bin/env python3
"""Writes the rule tables of base-form guessing and of the diminutive
headword search as C++ headers, from their chapters of the design text.

Usage: lemma_tables.py DOCUMENT.md LEMMA_DIR DIMINUTIVE_DIR

Writes LEMMA_DIR/lemma_rules.h (the Polish ending rules, the prefix,
comparative-stem and adverb tables and the type-code sets of the guesses)
and DIMINUTIVE_DIR/diminutive_form_codes.h (the three sets of form codes of
the diminutive search). Every count the chapters state is checked, and the rules
of the ending table are numbered as the table numbers them.

The participle rules, the comparative endings and the relational endings
are the Polish analyser's tables (ParticipleEndings, ComparativeEndings,
OwyAdjectiveEndings) row for row; the script checks that the chapters agree
and writes no second copy."""
import os
import re
import sys

from chapter import chapter

GUESS = 'Base-form guessing and phrase look-up'
WORD = 'Polish source word: token analysis and dictionary look-up'
DERIVATION = 'Derivation of unknown Polish words'
DIMINUTIVE = 'Headword search by word-formation rules'


def lit(s):
    return '"' + s + '"' + ('_cp1250' if any(ord(c) > 127 for c in s) else '')


def quoted(text):
    return re.findall(r'"([^"]*)"', text)


def numbers(text):
    """Decimal numbers of a list, "a to b" and "a-b" spelled out."""
    out = []
    for a, b in re.findall(r'(\d+)(?:\s*(?:to|-)\s*(\d+))?', text):
        out += list(range(int(a), int(b) + 1)) if b else [int(a)]
    return out


def bullet(section, name):
    at = re.search(r'`' + name + r'`[^:]*: (.*?)(?:;\n|\n|$)', section)
    if not at:
        sys.exit(f'no list for {name}')
    return at.group(1)


def ending_rules(section):
    rows = [l for l in section.splitlines() if re.match(r'\| \d+-\d+ \|', l)]
    rules = []
    previous = []
    for row in rows:
        span, endings, replacement, required, codes = [c.strip() for c in row.strip('|').split('|')]
        first, last = map(int, span.split('-'))
        ends = previous if endings.startswith('the same') else quoted(endings)
        previous = ends
        n = last - first + 1
        if len(ends) != n or len(rules) + 1 != first:
            sys.exit(f'rules {span}: {len(ends)} endings')
        if replacement == 'removed':
            repl = [''] * n
        elif ' after ' in replacement:
            by_letter = {a: r for r, a in re.findall(r'"([^"]*)" after (\w)', replacement)}
            repl = [by_letter[e[0]] for e in ends]
        else:
            repl = quoted(replacement)
            repl = repl * n if len(repl) == 1 else repl
        if ' for ' in required:
            by_repl = {r: int(c) for c, r in re.findall(r'(\d+) for "([^"]*)"', required)}
            req = [by_repl[r] for r in repl]
        else:
            req = [int(required)] * n
        new = numbers(codes)
        if len(repl) != n or len(new) != n:
            sys.exit(f'rules {span}: {len(repl)} replacements, {len(new)} codes')
        rules += list(zip(ends, repl, req, new))
    if len(rules) != 97:
        sys.exit(f'{len(rules)} Polish ending rules, expected 97')
    return rules


def participle_rules(section, ending):
    text = section[section.index('`ParticipleRules`'):].split('\n')[0]
    groups = re.findall(r'((?:"[^"]*", )*"[^"]*") to ([^(]*)\((\d+), new ([^)]*)\)', text)
    rules = []
    for ends, repl, req, codes in groups:
        ends = quoted(ends)
        if 'as in rules' in codes:
            lo, hi = map(int, re.search(r'rules (\d+)-(\d+)', codes).groups())
            picked = ending[lo - 1:hi]
            if [r[0] for r in picked] != ends:
                sys.exit('participle endings differ from the ending rules they refer to')
            rules += [(e, r, int(req), c) for e, r, _, c in picked]
            continue
        new = numbers(codes)
        repl = quoted(repl)
        if len(repl) != 1 or len(new) != len(ends):
            sys.exit(f'participle rules to {repl}: {len(new)} codes for {len(ends)} endings')
        rules += [(e, repl[0], int(req), c) for e, c in zip(ends, new)]
    if len(rules) != 34:
        sys.exit(f'{len(rules)} participle rules, expected 34')
    return rules


def analyser_participles(path):
    text = chapter(path, WORD, '`ParticipleEndings`', '**Interfaces**')
    rows = []
    for line in text.splitlines():
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if re.match(r'\d+-\d+$', cells[0]):
            rows += [(e, int(cells[3]), c) for e, c in zip(quoted(cells[1]), numbers(cells[4]))]
    return rows


def analyser_endings(path, name):
    text = chapter(path, DERIVATION, '**Data model**', '**Interfaces**')
    words, classes = bullet(text, name).split(' with the ', 1)
    return list(zip(quoted(words), numbers(classes.split('(')[0])))


def same(name, ours, analysers):
    if ours != analysers:
        sys.exit(f'{name} differs from the analyser\'s table')


def code_sets(section):
    text = section[section.index('Sets of type codes'):].split('\n')[0]
    english, polish = text.split('Polish sets:')
    out = {}
    for name, members in re.findall(r'([a-z "]+?) (\{[^}]*\}|[\d ]+to[\d ]+(?:and \d+)?)[;.]',
                                    english + ';' + polish.split('. English vowels')[0] + '.'):
        out.setdefault(name.strip(), []).append(numbers(members))
    return out


def main():
    path, out_dir, dim_dir = sys.argv[1:4]
    data = chapter(path, GUESS, '**Data model**', '**Interfaces**')

    ending = ending_rules(data)
    participle = participle_rules(data, ending)
    prefixes = quoted(bullet(data, 'PolishVerbPrefixes'))
    comparatives = re.findall(r'"([^"]*)" (\d+)', bullet(data, 'PolishComparativeEndings'))
    stems = re.findall(r'"([^"]*)" to "([^"]*)"', bullet(data, 'PolishComparativeStems'))
    adverbs = quoted(re.search(r'adverb rule string: (.*)', data).group(1))
    relational = quoted(bullet(data, 'PolishRelationalEndings'))
    vowels = re.search(r'English vowels for the consonant tests: (.*)\.', data).group(1).split()
    sets = code_sets(data)
    same('ParticipleRules', [(e, q, c) for e, _, q, c in participle], analyser_participles(path))
    same('PolishComparativeEndings', [(e, int(c)) for e, c in comparatives],
         analyser_endings(path, 'ComparativeEndings'))
    same('PolishRelationalEndings', [(e, 81 + i) for i, e in enumerate(relational)],
         analyser_endings(path, 'OwyAdjectiveEndings'))
    if (len(prefixes), len(comparatives), len(stems), len(adverbs), len(relational)) != (5, 11, 6, 1, 10):
        sys.exit('a Polish table has not its stated length')
    english = {k: sets[k][0] for k in ('verbs', 'nouns', 'plural nouns', 'pronouns', 'determiners',
                                       'adjectives')}
    polish = {k: sets[k][-1] for k in ('verbs', 'adverbs', 'adjectives', 'adjectives and adverbs',
                                      'nouns', 'nouns of the "u" variant')}
    if len(sets['verbs']) != 2 or len(sets['adjectives']) != 2:
        sys.exit('the English and the Polish sets are not both there')

    dim_data = chapter(path, DIMINUTIVE, '**Data model**', '**Interfaces**')
    form_codes = {}
    for name, members in re.findall(r'\| `(DiminutiveFormCodes\d)` \| ([^|]*) \|', dim_data):
        form_codes[name] = numbers(members)
    if len(form_codes) != 3:
        sys.exit(f'{len(form_codes)} diminutive form-code sets, expected 3')

    head = ['#pragma once', '', '#include <array>', '#include <string_view>', '',
            '#include "foundation/char_set.h"', '#include "foundation/text_literal.h"', '']

    def code_set(name, members, comment=None):
        out = [f'// {comment}'] if comment else []
        return out + [f'inline constexpr TCharSet {name} = TCharSet::Of(' +
                      ', '.join(map(str, members)) + ');']

    def rule_table(name, rows):
        out = [f'inline constexpr std::array<TEndingRule, {len(rows)}> {name} = {{{{']
        out += [f'    {{{lit(e)}, {lit(r)}, {q}, {c}}},' for e, r, q, c in rows]
        return out + ['}};', f'static_assert({name}.size() == {len(rows)});', '']

    rules = ['// Generated by tools/transcribe/lemma_tables.py: the ending rules, tables',
             '// and type-code sets of base-form guessing, in their written order.'] + head
    rules += ['namespace zendra::lemma_rules {', '',
              '// An ending replaced, and the type a reference of the result must have',
              '// (81 stands for 81 and 92) and the type it is given then.',
              'struct TEndingRule {', '  std::string_view Ending;', '  std::string_view Replacement;',
              '  int RequiredType;', '  int NewType;', '};', '',
              'struct TStemPair {', '  std::string_view Ending;', '  std::string_view Replacement;',
              '};', '']
    rules += rule_table('PolishEndingRules', ending)
    rules += [f'inline constexpr std::array<std::string_view, {len(prefixes)}> PolishVerbPrefixes = {{',
              '    ' + ', '.join(lit(p) for p in prefixes) + '};',
              f'static_assert(PolishVerbPrefixes.size() == {len(prefixes)});', '',
              f'inline constexpr std::array<TStemPair, {len(stems)}> PolishComparativeStems = {{{{']
    rules += [f'    {{{lit(a)}, {lit(b)}}},' for a, b in stems]
    rules += ['}};', f'static_assert(PolishComparativeStems.size() == {len(stems)});', '',
              f'inline constexpr std::string_view PolishAdverbRules = {lit(adverbs[0])};', '']
    names = {'verbs': 'Verb', 'nouns': 'Noun', 'plural nouns': 'PluralNoun', 'pronouns': 'Pronoun',
             'determiners': 'Determiner', 'adjectives': 'Adjective', 'adverbs': 'Adverb',
             'adjectives and adverbs': 'AdjectiveOrAdverb', 'nouns of the "u" variant': 'UVariantNoun'}
    for k, members in english.items():
        rules += code_set('English' + names[k] + 'Types', members)
    for k, members in polish.items():
        rules += code_set('Polish' + names[k] + 'Types', members)
    rules += ['', '// The vowels of the English consonant tests.',
              f'inline constexpr std::string_view EnglishVowels = "{"".join(vowels)}"_cp1252;', '',
              '}  // namespace zendra::lemma_rules', '']

    dim = ['// Generated by tools/transcribe/lemma_tables.py: the form codes of the',
           '// candidate base nouns of a diminutive.'] + ['#pragma once', '', '#include "foundation/char_set.h"', '',
           'namespace zendra {', '']
    for name, members in sorted(form_codes.items()):
        dim += code_set(name, members)
    dim += ['', '}  // namespace zendra', '']

    for folder, name, lines in ((out_dir, 'lemma_rules.h', rules),
                                (dim_dir, 'diminutive_form_codes.h', dim)):
        with open(os.path.join(folder, name), 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))


main()
