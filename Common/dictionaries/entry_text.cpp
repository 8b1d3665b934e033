// Text forms of meanings and meaning lists: what the entry writer puts back
// into a line, in the form the meaning parser of the same dictionary reads.
#include <array>
#include <string>
#include <vector>

#include "dictionaries/entry_model.h"
#include "dictionaries/entry_parser.h"
#include "dictionaries/entry_scan.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/product_identity.h"

namespace zendra {
namespace {

constexpr char kCodeMark = '\xEF';

bool IsAlternativeMeaning(const TTransSlownikZnaczenie& m) {
  return m.IsAlternative || m.IsMarkedAlternative;
}

// A user dictionary gives the first word its code from the "kwalodm"
// information; writing it again would make it a word of its own there.
bool CodeFromUserInfo(const TTransSlownikZnaczenie& m, std::size_t i, const TTransSlownik& D) {
  return i == 0 && D.Kind == DictKindUser && !m.Words[0].empty() &&
         !m.UserInfo.InflectionCode.empty() && m.Codes[0] == "*" + m.UserInfo.InflectionCode;
}

// Everything of a meaning but its user information. Marks, qualifiers and
// valency items go before the slots, so that a slot whose bracket was never
// closed cannot take them in when read back.
// A word that the deletion of MeaningDropChars made out of a longer token
// may begin with a character that opens something else (a mark, a code, a
// comment) or hold "///", which the meaning parser would take for the
// slashed mark. A drop character in front of the word, and before every
// third slash of a run, keeps it the word it was.
std::string ProtectedWord(const std::string& word, const std::string& dropChar,
                          const TCharSet& wordStops) {
  if (dropChar.empty() || word.empty()) return word;
  std::string out;
  if (wordStops.Contains(word[0])) out += dropChar;
  int run = 0;
  for (char c : word) {
    run = c == '/' ? run + 1 : 0;
    if (run == 3) {
      out += dropChar;
      run = 1;
    }
    out += c;
  }
  return out;
}

// A target-English meaning reads every "(of%)" as the word "of%". A code
// holds one only by a code mark deleted from inside it: written with the
// mark after the '(', it does not read as one.
constexpr std::string_view kOfWord = "(of%)";

std::string WrittenCode(std::string code, const TTransSlownik& D) {
  if (D.TargetLanguage != kLangEnglish) return code;
  for (std::size_t p = code.find(kOfWord); p != std::string::npos; p = code.find(kOfWord, p)) {
    code.insert(p + 1, 1, kCodeMark);
  }
  return code;
}

// A comment, whose brackets the reader turns into parentheses, may hold what
// the reader takes out of a meaning before its slots: "(of%)" of a
// target-English meaning, an information block's opener in a user
// dictionary. Its '(' written as a square bracket (the whole comment in
// square ones when it starts there and they open comments) reads back the
// same and is taken for neither.
std::string WrittenComment(std::string comment, const TTransSlownik& D) {
  if (comment.empty()) return comment;
  std::vector<std::string_view> taken;
  if (D.TargetLanguage == kLangEnglish) taken.push_back(kOfWord);
  if (D.Kind == DictKindUser) {
    taken.push_back("(ZNACZSUINFO");
    taken.push_back("(PODSUINFO");
  }
  for (std::string_view t : taken) {
    for (std::size_t p = comment.find(t); p != std::string::npos; p = comment.find(t, p + 1)) {
      if (p > 0) {
        comment[p] = '[';
      } else if (D.MeaningBracketChars2.Contains('[') && comment.back() == ')') {
        comment.front() = '[';
        comment.back() = ']';
      }
    }
  }
  return comment;
}

// Without the default qualifier set {0}, which a meaning without qualifier
// codes reads as anyway, when omitDefaultQualifier asks so.
std::string MeaningBody(const TTransSlownikZnaczenie& m, const TTransSlownik& D,
                        bool omitDefaultQualifier = false) {
  std::string out;
  auto put = [&out](std::string_view part) {
    if (part.empty()) return;
    out += part;
    out += ' ';
  };
  if (m.Hidden && entry_scan::UsesHiddenMark(AppId)) put("\x89");
  if (m.Slashed) put("///");
  if (m.IsMain) put("+");
  const bool defaultQualifier = m.Qualifiers == TCharSet::Of('\0');
  if (!m.Qualifiers.Empty() && !(omitDefaultQualifier && defaultQualifier)) {
    out += ByteSetToText(m.Qualifiers) + " ";
  }
  if (D.ValencyMarker != '\0') {
    for (int v = 0; v < m.Valency.Count(); ++v) {
      put(std::string(1, D.ValencyMarker) + m.Valency.Item(v)->ToText(D));
    }
  }
  // A slot that would be read as part of the slot before it (wouldJoin) is
  // kept apart by a qualifier written again between them (adding it twice
  // changes nothing).
  std::string qualifier;
  for (unsigned b = 0; b < 256 && qualifier.empty(); ++b) {
    if (m.Qualifiers.Contains(static_cast<unsigned char>(b))) qualifier = "+" + std::to_string(b);
  }
  // A slot of nothing but a comment after its word, or of nothing at all,
  // had a word of MeaningDropChars only; such a word gives it back.
  std::string droppedWord;
  for (unsigned b = 1; b < 256 && droppedWord.empty(); ++b) {
    if (D.MeaningDropChars.Contains(static_cast<unsigned char>(b))) {
      droppedWord = std::string(1, static_cast<char>(b));
    }
  }
  // The parts of a slot that are written, by their place in the slot:
  // 0 comment before, 1 word, 2 code, 3 extra item, 4 comment after.
  auto emptied = [&m](std::size_t i) {
    return m.Words[i].empty() && m.CommentsBefore[i].empty() && m.Codes[i].empty() &&
           m.Extras[i].empty();
  };
  auto writesCode = [&](std::size_t i) {
    const std::string& code = m.Codes[i];
    return !code.empty() && !CodeFromUserInfo(m, i, D) && D.ClassMarkerChars.Contains(code[0]);
  };
  auto written = [&](std::size_t i) {
    return std::array<bool, 5>{!m.CommentsBefore[i].empty(),
                               !m.Words[i].empty() || (emptied(i) && !droppedWord.empty()),
                               writesCode(i), !m.Extras[i].empty(), !m.CommentsAfter[i].empty()};
  };
  // Whether slot i would be read as part of the slot before it: its first
  // written part is one that the parser still takes for the slot before,
  // after that one's last written part.
  auto wouldJoin = [&](std::size_t i) {
    const std::array<bool, 5> prev = written(i - 1);
    const std::array<bool, 5> cur = written(i);
    int last = -1;
    for (int s = 0; s < 5; ++s) {
      if (prev[static_cast<std::size_t>(s)]) last = s;
    }
    int first = 0;
    while (first < 5 && !cur[static_cast<std::size_t>(first)]) ++first;
    switch (first) {
      case 0:  // a comment, which the slot before takes as its comment after
      case 4:
        return last < 4;
      case 1:
        return last < 1;
      case 2:
        return last < 2;
      case 3:  // an extra item, or a comment after when its bracket opens one
        return last < 3 || (last < 4 && D.MeaningBracketChars2.Contains(m.Extras[i][0]));
      default:
        return false;
    }
  };
  // What the parser reads as something other than a word at a token's start.
  const TCharSet wordStops = TCharSet("+") | D.ClassMarkerChars | D.MeaningBracketChars2 |
                             D.MeaningBracketChars | D.MeaningDropBracketChars | D.CodeMarkerChars |
                             TCharSet::Of(D.ValencyMarker);
  bool codeMark = m.CodeMarked;
  for (std::size_t i = 0; i < m.Words.size(); ++i) {
    if (i > 0 && wouldJoin(i)) put(qualifier);
    put(WrittenComment(m.CommentsBefore[i], D));
    put(emptied(i) ? droppedWord : ProtectedWord(m.Words[i], droppedWord, wordStops));
    std::string code = WrittenCode(m.Codes[i], D);
    if (writesCode(i)) {
      if (codeMark) {
        code += kCodeMark;
        codeMark = false;
      }
      put(code);
    }
    put(m.Extras[i]);
    put(WrittenComment(m.CommentsAfter[i], D));
  }
  return out;
}

std::string UserInfoText(const TTransSlownikZnaczenie& m, const TTransSlownik& D) {
  return D.Kind == DictKindUser ? "(ZNACZSUINFO " + m.UserInfo.ToText() + " ) " : std::string();
}

std::vector<std::string_view> SplitWords(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t p = entry_scan::SkipBlanks(s, 0);
  while (p < s.size()) {
    const std::size_t e = entry_scan::TokenEnd(s, p);
    words.push_back(s.substr(p, e - p));
    p = entry_scan::SkipBlanks(s, e);
  }
  return words;
}

// Whether `read` is what was written for m: everything the parser sets.
bool ReadsBackAs(const TTransSlownikZnaczenie& read, const TTransSlownikZnaczenie& m,
                 bool ignoreEndsGroup) {
  TTransSlownikZnaczenie expected;
  expected.Assign(m);
  expected.IsPreferred = read.IsPreferred;
  if (ignoreEndsGroup) expected.EndsGroup = read.EndsGroup;
  return expected == read;
}

// Set while a written form of an alternative is read back.
thread_local bool checkingAlternative = false;

// A meaning and the alternative after it as one text: the words in which
// they differ become "<...>" after the meaning's own words, which the
// alternative's take the place of. The word before '<' is replaced, with the
// one before it when it is a star code, so the differing stretch of the
// meaning must be one word or a word and its code; failing that, for two
// meanings of as many words, each differing word gets its own brackets. A
// text is used only when it reads back to the two meanings.
bool WriteWithAlternative(const TTransSlownikZnaczenie& m, const TTransSlownikZnaczenie& alt,
                          const TTransSlownik& D, std::string& text) {
  // The main mark of the text is not read in the alternative.
  TTransSlownikZnaczenie altAsWritten;
  altAsWritten.Assign(alt);
  altAsWritten.IsMain = m.IsMain;
  // The qualifiers of the text outside the brackets are the alternative's
  // too: only the main meaning's default set may stay unwritten.
  const std::string mainBody = MeaningBody(m, D, true);
  const std::string altBody = MeaningBody(altAsWritten, D, true);
  const std::vector<std::string_view> P = SplitWords(mainBody);
  const std::vector<std::string_view> Q = SplitWords(altBody);
  auto isCode = [](std::string_view w) { return !w.empty() && w[0] == '*'; };
  const std::string marked = alt.IsMarkedAlternative ? "\xB1" : "";
  // Read as the text of a sub-record, which is split at the meaning
  // separators outside brackets first.
  auto readsBack = [&](const std::string& candidate) {
    TTransSlownikPodrekord check;
    checkingAlternative = true;
    const bool clean = check.Parse(" " + candidate, {}, D);
    checkingAlternative = false;
    const TTransSlownikZnaczenia& read = check.Meanings;
    return clean && read.Count() == 2 && ReadsBackAs(*read.Item(0), m, false) &&
           ReadsBackAs(*read.Item(1), alt, true);
  };

  // One bracket for the one stretch in which the two differ.
  std::size_t k = 0;
  while (k < P.size() && k < Q.size() && P[k] == Q[k]) ++k;
  std::size_t s = 0;
  while (s < P.size() - k && s < Q.size() - k && P[P.size() - 1 - s] == Q[Q.size() - 1 - s]) ++s;
  const std::size_t pe = P.size() - s;
  const std::size_t qe = Q.size() - s;
  bool oneStretch = true;
  while (true) {
    const std::size_t len = pe - k;
    if (len == 0) {
      if (k == 0) break;  // '<' at the very start replaces nothing
      --k;
    } else if (len == 1) {
      if (!isCode(P[k]) || k == 0) break;  // a code first replaces itself alone
      --k;
    } else if (len == 2 && isCode(P[k + 1])) {
      break;
    } else {
      oneStretch = false;
      break;
    }
  }
  if (oneStretch) {
    std::string body;
    for (std::size_t i = 0; i < pe; ++i) body.append(P[i]).append(" ");
    body += "<" + marked;
    // Empty brackets are no alternative; a main mark, which an alternative
    // does not read, fills them.
    if (qe <= k) body += '+';
    for (std::size_t i = k; i < qe; ++i) body.append(i > k ? " " : "").append(Q[i]);
    body += "> ";
    for (std::size_t i = pe; i < P.size(); ++i) body.append(P[i]).append(" ");
    const std::string candidate = " " + body + UserInfoText(m, D);
    if (readsBack(candidate)) {
      text = candidate;
      return true;
    }
  }
  // A bracket after every word that differs, for two meanings of as many
  // words.
  if (P.size() != Q.size()) return false;
  std::string body;
  std::string sign = marked;
  for (std::size_t i = 0; i < P.size(); ++i) {
    body.append(P[i]).append(" ");
    if (P[i] == Q[i]) continue;
    if (isCode(P[i])) return false;
    body += "<" + sign + std::string(Q[i]) + "> ";
    sign.clear();
  }
  const std::string candidate = " " + body + UserInfoText(m, D);
  if (!readsBack(candidate)) return false;
  text = candidate;
  return true;
}

// A meaning separator that gives EndsGroup back (one of MeaningGroupChars)
// or keeps it off.
char SeparatorFor(const TTransSlownik& D, bool endsGroup) {
  static constexpr char kPreferred[] = {';', ',', '|', '\xA6'};
  if (endsGroup) {
    for (char c : kPreferred) {
      if (D.MeaningSeparatorChars.Contains(c) && D.MeaningGroupChars.Contains(c)) return c;
    }
  }
  for (char c : kPreferred) {
    if (D.MeaningSeparatorChars.Contains(c) && !D.MeaningGroupChars.Contains(c)) return c;
  }
  return ';';
}

}  // namespace

bool entry_scan::WritesWithAlternative(const TTransSlownikZnaczenie& Meaning,
                                       const TTransSlownikZnaczenie& Alternative,
                                       const TTransSlownik& Dictionary) {
  if (checkingAlternative) return true;
  std::string text;
  return WriteWithAlternative(Meaning, Alternative, Dictionary, text);
}

std::string TTransSlownikZnaczenie::ToText(const TTransSlownik& Dictionary) const {
  return " " + MeaningBody(*this, Dictionary) + UserInfoText(*this, Dictionary);
}

std::string TTransSlownikZnaczenia::ToText(const TTransSlownik& Dictionary) const {
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    const TTransSlownikZnaczenie& m = *Item(i);
    const TTransSlownikZnaczenie* next = Item(i + 1);
    const TTransSlownikZnaczenie* last = &m;
    std::string text;
    if (next != nullptr && !IsAlternativeMeaning(m) && IsAlternativeMeaning(*next) &&
        WriteWithAlternative(m, *next, Dictionary, text)) {
      last = next;
      ++i;
    } else {
      text = m.ToText(Dictionary);
    }
    out += text;
    if (i + 1 < Count() || last->EndsGroup) {
      out += ' ';
      out += SeparatorFor(Dictionary, last->EndsGroup);
    }
    out += ' ';
  }
  return out;
}

}  // namespace zendra
