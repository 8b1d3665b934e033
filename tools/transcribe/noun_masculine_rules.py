#!/usr/bin/env python3
"""Writes the long word lists and rule strings of the masculine noun paradigm as
C++ constants, from the quoted strings of its chapter in the design text
(argument: the markdown file). Short rules stay inline in the paradigm."""
import sys

from chapter import constants_header, quoted_strings

TITLE = 'Polish masculine noun paradigm'

NAMES = {
    9: ('kGenitivePairs', ''), 11: ('kRzecWords', ''), 15: ('kZienWords', ''), 30: ('kAWordsInO', ''),
    34: ('kHrabiaWords', ''), 37: ('kGenitiveOfA', ''), 40: ('kGenitiveAThenU', ''), 43: ('kGenitiveUThenA', ''),
    57: ('kDativeUWords', ''), 68: ('kDativeOfY', ''), 90: ('kLocativeEWords', ''), 94: ('kLocativeRules', ''),
    101: ('kVocativePairs', ''), 102: ('kVocativePairs2', ''), 103: ('kVocativeCzeWords', ''),
    114: ('kPluralPairs', ''), 115: ('kPluralPairs2', ''), 125: ('kPluralPersonalRules', ''),
    128: ('kPluralPersonalRules2', ''), 132: ('kAnsException', ''),
    161: ('kPluralAYWords', ''), 164: ('kPluralAPersonal', ''), 165: ('kPluralARules', ''),
    166: ('kGenitivePluralPairs', ''), 170: ('kGenitivePluralAnin', ''), 177: ('kGenitivePluralRules', ''),
    178: ('kGenitivePluralRules2', ''), 179: ('kCzWords', ''), 188: ('kGenitivePluralAPairs', ''),
    189: ('kGenitivePluralAPairs2', ''), 193: ('kGenitivePluralAWords', ''), 197: ('kDativePluralPairs', ''),
    204: ('kInstrumentalPluralPairs', ''), 207: ('kLocativePluralPairs', ''),
}

quoted = quoted_strings(sys.argv[1], TITLE, '**Algorithms**', '**Edge cases')
sys.stdout.write(constants_header('tools/transcribe/noun_masculine_rules.py', 'the long word lists and rule strings of the masculine noun paradigm, as written.', 'noun_masculine_rules', NAMES, quoted))
