// Text forms of meanings and meaning lists: what the entry writer puts back
// into a line, in the form the meaning parser of the same dictionary reads.
#include <string>
#include <vector>

#include "dictionaries/entry_model.h"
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
  // A slot that begins with a comment, a code or an extra item would be read
  // as part of the slot before it when that one ends before such a part; a
  // qualifier written again between them (adding it twice changes nothing)
  // keeps them apart.
  std::string qualifier;
  for (unsigned b = 0; b < 256 && qualifier.empty(); ++b) {
    if (m.Qualifiers.Contains(static_cast<unsigned char>(b))) qualifier = "+" + std::to_string(b);
  }
  auto wouldJoin = [&m](std::size_t i) {
    const std::size_t prev = i - 1;
    const bool afterEmpty = m.CommentsAfter[prev].empty();
    if (!m.CommentsBefore[i].empty()) return afterEmpty;
    if (!m.Words[i].empty()) return false;
    if (!m.Codes[i].empty()) return afterEmpty && m.Extras[prev].empty() && m.Codes[prev].empty();
    if (!m.Extras[i].empty()) return afterEmpty && m.Extras[prev].empty();
    return false;
  };
  // A slot of nothing but a comment after its word, or of nothing at all,
  // had a word of MeaningDropChars only; such a word gives it back.
  std::string droppedWord;
  for (unsigned b = 1; b < 256 && droppedWord.empty(); ++b) {
    if (D.MeaningDropChars.Contains(static_cast<unsigned char>(b))) {
      droppedWord = std::string(1, static_cast<char>(b));
    }
  }
  bool codeMark = m.CodeMarked;
  for (std::size_t i = 0; i < m.Words.size(); ++i) {
    if (i > 0 && wouldJoin(i)) put(qualifier);
    put(m.CommentsBefore[i]);
    const bool emptied = m.Words[i].empty() && m.CommentsBefore[i].empty() && m.Codes[i].empty() &&
                         m.Extras[i].empty();
    put(emptied ? droppedWord : m.Words[i]);
    std::string code = m.Codes[i];
    if (!code.empty() && !CodeFromUserInfo(m, i, D) && D.ClassMarkerChars.Contains(code[0])) {
      if (codeMark) {
        code += kCodeMark;
        codeMark = false;
      }
      put(code);
    }
    put(m.Extras[i]);
    put(m.CommentsAfter[i]);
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

// A meaning and the alternative after it as one text: the words in which
// they differ become "<...>" after the meaning's own words, which the
// alternative's take the place of. The word before '<' is replaced, with the
// one before it when it is a star code, so the differing stretch of the
// meaning must be one word or a word and its code. The text is used only when
// it reads back to the two meanings.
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
  std::size_t k = 0;
  while (k < P.size() && k < Q.size() && P[k] == Q[k]) ++k;
  std::size_t s = 0;
  while (s < P.size() - k && s < Q.size() - k && P[P.size() - 1 - s] == Q[Q.size() - 1 - s]) ++s;
  const std::size_t pe = P.size() - s;
  const std::size_t qe = Q.size() - s;
  auto isCode = [](std::string_view w) { return !w.empty() && w[0] == '*'; };
  while (true) {
    const std::size_t len = pe - k;
    if (len == 0) {
      if (k == 0) break;  // '<' at the very start replaces nothing
      --k;
    } else if (len == 1) {
      if (!isCode(P[k])) break;
      if (k == 0) return false;
      --k;
    } else if (len == 2 && isCode(P[k + 1])) {
      break;
    } else {
      return false;
    }
  }
  if (qe <= k) return false;  // empty brackets are no alternative
  std::string body;
  for (std::size_t i = 0; i < pe; ++i) body.append(P[i]).append(" ");
  body += '<';
  if (alt.IsMarkedAlternative) body += '\xB1';
  for (std::size_t i = k; i < qe; ++i) body.append(i > k ? " " : "").append(Q[i]);
  body += "> ";
  for (std::size_t i = pe; i < P.size(); ++i) body.append(P[i]).append(" ");
  std::string candidate = " " + body + UserInfoText(m, D);

  TTransSlownikZnaczenia check;
  check.Add(candidate, false, false, false, D);
  if (check.Count() != 2 || !ReadsBackAs(*check.Item(0), m, false) ||
      !ReadsBackAs(*check.Item(1), alt, true)) {
    return false;
  }
  text = std::move(candidate);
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
