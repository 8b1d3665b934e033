#!/usr/bin/env python3
"""Turn a written tag list "<a><b>..." into a C++ string constant.

Usage: tag_list.py [--words] FILE LABEL NAME [COUNT]
Reads the first line of FILE that contains LABEL, takes the first text in
double quotes after LABEL and checks that it is a tag list: items in angle
brackets written one after another, none empty and none holding a bracket.
With --words the items are instead the rest of the line after LABEL, a list
of words separated by ", " and closed by a full stop. With COUNT the number
of items must be COUNT. Prints
  // N items
  constexpr std::string_view NAME =
      "<a><b>..."
      "...";        (with _cp1250 when an item has a letter outside ASCII)
broken into pieces of whole items, about 90 characters a line.
"""
import sys


def tag_list_of(line, label):
    text = line[line.index(label) + len(label):]
    start = text.index('"') + 1
    end = text.index('"', start)
    return text[start:end]


def items_of(tags):
    if not tags.startswith('<') or not tags.endswith('>'):
        raise SystemExit(f'not a tag list: {tags[:40]!r}')
    items = tags[1:-1].split('><')
    for item in items:
        if not item or '<' in item or '>' in item:
            raise SystemExit(f'bad item: {item!r}')
    return items


def words_of(line, label):
    text = line[line.index(label) + len(label):].strip()
    if not text.endswith('.'):
        raise SystemExit(f'word list not closed by a full stop: {text[-40:]!r}')
    return items_of('<' + '><'.join(w.strip() for w in text[:-1].split(',')) + '>')


def main():
    args = sys.argv[1:]
    words = bool(args) and args[0] == '--words'
    if words:
        args = args[1:]
    if len(args) not in (3, 4):
        raise SystemExit(__doc__)
    path, label, name = args[:3]
    with open(path, encoding='utf-8') as f:
        line = next((l for l in f if label in l), None)
    if line is None:
        raise SystemExit(f'label not found: {label!r}')
    items = words_of(line, label) if words else items_of(tag_list_of(line, label))
    if len(args) == 4 and len(items) != int(args[3]):
        raise SystemExit(f'{len(items)} items, expected {args[3]}')
    suffix = '_cp1250' if any(ord(c) > 127 for item in items for c in item) else ''
    pieces, piece = [], ''
    for item in items:
        tag = f'<{item}>'
        if piece and len(piece) + len(tag) > 90:
            pieces.append(piece)
            piece = ''
        piece += tag
    pieces.append(piece)
    print(f'// {len(items)} items')
    print(f'constexpr std::string_view {name} =')
    for i, p in enumerate(pieces):
        tail = suffix + ';' if i == len(pieces) - 1 else ''
        print(f'    "{p}"{tail}')


if __name__ == '__main__':
    main()
