// A meaning: its parser, its word slots and the meaning list.
#include <string>

#include "dictionaries/entry_model.h"
#include "dictionaries/entry_scan.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/letter_case.h"
#include "foundation/line_notation.h"
#include "foundation/product_identity.h"
#include "foundation/string_toolkit.h"

namespace zendra {

using entry_scan::BracketEnd;
using entry_scan::SkipBlanks;
using entry_scan::TokenEnd;

namespace {

constexpr std::string_view kUserInfoOpener = "(ZNACZSUINFO";
constexpr char kCodeMark = '\xEF';

// Comments are kept in parentheses whatever bracket opened them.
std::string AsParentheses(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c == '{' || c == '[') c = '(';
    if (c == '}' || c == ']') c = ')';
  }
  return out;
}

std::string Slot(const std::vector<std::string>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)]
                                                     : std::string();
}

}  // namespace

void TTransSlownikZnaczenie::Clear() {
  Words.clear();
  Codes.clear();
  CommentsBefore.clear();
  CommentsAfter.clear();
  Extras.clear();
  Valency.Clear();
  Qualifiers = TCharSet();
  IsMain = IsPreferred = IsAlternative = IsMarkedAlternative = false;
  EndsGroup = Hidden = Slashed = CodeMarked = false;
  UserInfo.Clear();
}

void TTransSlownikZnaczenie::Assign(const TTransSlownikZnaczenie& Other) {
  if (&Other == this) return;
  Words = Other.Words;
  Codes = Other.Codes;
  CommentsBefore = Other.CommentsBefore;
  CommentsAfter = Other.CommentsAfter;
  Extras = Other.Extras;
  Valency.Assign(Other.Valency);
  Qualifiers = Other.Qualifiers;
  IsMain = Other.IsMain;
  IsPreferred = Other.IsPreferred;
  IsAlternative = Other.IsAlternative;
  IsMarkedAlternative = Other.IsMarkedAlternative;
  EndsGroup = Other.EndsGroup;
  Hidden = Other.Hidden;
  Slashed = Other.Slashed;
  CodeMarked = Other.CodeMarked;
  UserInfo = Other.UserInfo;
}

bool TTransSlownikZnaczenie::operator==(const TTransSlownikZnaczenie& Other) const {
  return Words == Other.Words && Codes == Other.Codes && CommentsBefore == Other.CommentsBefore &&
         CommentsAfter == Other.CommentsAfter && Extras == Other.Extras &&
         Valency == Other.Valency && Qualifiers == Other.Qualifiers && IsMain == Other.IsMain &&
         IsPreferred == Other.IsPreferred && IsAlternative == Other.IsAlternative &&
         IsMarkedAlternative == Other.IsMarkedAlternative && EndsGroup == Other.EndsGroup &&
         Hidden == Other.Hidden && Slashed == Other.Slashed && CodeMarked == Other.CodeMarked &&
         UserInfo == Other.UserInfo;
}

bool TTransSlownikZnaczenie::Parse(std::string_view Text, bool A, bool B,
                                   const TTransSlownik& Dictionary) {
  const TTransSlownik& D = Dictionary;
  Clear();
  IsAlternative = A;
  IsMarkedAlternative = B;
  bool clean = true;
  std::string s(Text);

  if (D.Kind == DictKindUser) {
    const std::string block = entry_scan::CutBlock(s, kUserInfoOpener, clean);
    // A filler "/-/" that the cut joins is deleted from any written line
    // unless a group can break it.
    if (!entry_scan::WritesFillers(D) && s.find("/-/") != std::string::npos) clean = false;
    if (!block.empty() && !UserInfo.Parse(block)) clean = false;
  }
  // Read "(of%)" as a word, not as a comment.
  if (D.TargetLanguage == kLangEnglish && s.find("(of%)") != std::string::npos) {
    s = ReplaceAll(s, "(of%)", "of%");
  }
  int alternativeIndex = -1;
  if (D.SourceLanguage != kLangPolish && D.SourceLanguage != kLangRussian &&
      s.find('<') != std::string::npos && AppId != 13) {
    const bool marked = s.find('\xB1') != std::string::npos;
    const std::string alternative = StripAngleMarkers(s);
    if (!alternative.empty() && Owner != nullptr) {
      alternativeIndex = Owner->Add(alternative, !marked, marked, false, D, &clean);
    }
    if (!entry_scan::DeleteBracketed(s, TCharSet("<"))) clean = false;
  }
  if (entry_scan::UsesHiddenMark(AppId)) {
    const std::size_t p = s.find('\x89');
    if (p != std::string::npos) {
      Hidden = true;
      s.erase(p, 1);
    }
  }
  if (const std::size_t p = s.find("///"); p != std::string::npos) {
    Slashed = true;
    s.erase(p, 3);
  }
  // An information block that the deletions made would be read as one, an
  // "(of%)" as the word.
  if (D.Kind == DictKindUser &&
      (s.find(kUserInfoOpener) != std::string::npos || s.find("(PODSUINFO") != std::string::npos)) {
    clean = false;
  }
  if (D.TargetLanguage == kLangEnglish && s.find("(of%)") != std::string::npos) clean = false;

  // The slots and the marks between them, in one pass over s.
  const std::string_view t(s);
  const std::size_t n = t.size();
  const TCharSet wordStops = TCharSet("+") | D.ClassMarkerChars | D.MeaningBracketChars2 |
                             D.MeaningBracketChars | TCharSet::Of(D.ValencyMarker);
  const TCharSet codeDrops = (D.SubrecordDropChars | TCharSet::Of(kCodeMark)) - D.ClassMarkerChars;
  // A bracket opened inside a token and closed only in a later one was
  // skipped whole when the sub-record was split into meanings; the token is
  // read on its own here, and written back elsewhere in the meaning the
  // bracket would take the rest of the sub-record. Such a text is damaged.
  const TCharSet splitBrackets = D.MeaningBracketChars2 | D.MeaningBracketChars;
  // A token with a control character at an end, as it stands or as its
  // deletions leave it, would lose it to the trimming of the meaning text
  // once written back at the end of one.
  auto untrimmed = [&](std::string_view part) {
    if (!part.empty() && (entry_scan::kTrimmed.Contains(part.front()) ||
                          entry_scan::kTrimmed.Contains(part.back()))) {
      clean = false;
    }
  };
  auto closed = [&](std::size_t from, std::size_t to) {
    const std::string_view token = t.substr(from, to - from);
    if (!entry_scan::ClosedWithin(token, splitBrackets)) clean = false;
    untrimmed(token);
  };
  // A comment in other brackets whose inner ')' closes it early once it is
  // kept in parentheses.
  auto comment = [&](std::string_view text) {
    std::string c = AsParentheses(text);
    if (c.find(')') + 1 != c.size()) clean = false;
    return c;
  };

  std::size_t p = 0;
  while (true) {
    p = SkipBlanks(t, p);
    if (p >= n) break;
    const char c = t[p];
    if (D.MeaningDropBracketChars.Contains(c)) {
      p = BracketEnd(t, p, clean);
      continue;
    }
    if (D.CodeMarkerChars.Contains(c)) {
      const std::size_t e = TokenEnd(t, p);
      const std::string_view token = t.substr(p, e - p);
      closed(p, e);
      if (token == "+") {
        if (!A && !B) IsMain = true;
      } else {
        Qualifiers.Add(LetterCodeToQualifier(AppId, D.SourceLanguage, token.substr(1)));
      }
      p = e;
      continue;
    }
    if (D.ValencyMarker != '\0' && c == D.ValencyMarker) {
      const std::size_t e = TokenEnd(t, p);
      closed(p, e);
      if (e > p + 1) Valency.Add(t.substr(p + 1, e - p - 1), D);
      p = e;
      continue;
    }
    const std::size_t start = p;
    const std::size_t i = static_cast<std::size_t>(AddWord());
    p = SkipBlanks(t, p);
    if (p < n && D.MeaningBracketChars2.Contains(t[p])) {
      const std::size_t e = BracketEnd(t, p, clean);
      CommentsBefore[i] = comment(t.substr(p, e - p));
      p = e;
    }
    p = SkipBlanks(t, p);
    if (p < n && !wordStops.Contains(t[p])) {
      const std::size_t e = TokenEnd(t, p);
      closed(p, e);
      std::string word(t.substr(p, e - p));
      if (!D.MeaningDropChars.Empty()) DeleteCharsInSet(word, D.MeaningDropChars);
      if (D.TargetLanguage == kLangGerman && !word.empty() && word.back() == '\xF7')
        word.back() = '-';
      untrimmed(word);
      Words[i] = std::move(word);
      if (i == 0 && D.Kind == DictKindUser && !UserInfo.InflectionCode.empty()) {
        Codes[0] = "*" + UserInfo.InflectionCode;
      }
      p = e;
    }
    p = SkipBlanks(t, p);
    if (p < n && D.ClassMarkerChars.Contains(t[p])) {
      const std::size_t e = TokenEnd(t, p);
      closed(p, e);
      std::string code(t.substr(p, e - p));
      code[0] = '*';
      if (code.find(kCodeMark) != std::string::npos) CodeMarked = true;
      DeleteCharsInSet(code, codeDrops);
      untrimmed(code);
      Codes[i] = std::move(code);
      p = e;
    }
    p = SkipBlanks(t, p);
    if (p < n && D.MeaningBracketChars.Contains(t[p])) {
      std::size_t e = BracketEnd(t, p, clean);
      e = TokenEnd(t, e);
      closed(p, e);
      Extras[i] = t.substr(p, e - p);
      p = e;
    }
    p = SkipBlanks(t, p);
    if (p < n && D.MeaningBracketChars2.Contains(t[p])) {
      const std::size_t e = BracketEnd(t, p, clean);
      CommentsAfter[i] = comment(t.substr(p, e - p));
      p = e;
    }
    if (p == start) {
      // A stop character that no step takes (a '+' that is no code marker in
      // this dictionary): the token is the word, so that the scan moves on.
      const std::size_t e = TokenEnd(t, p);
      Words[i] = t.substr(p, e - p);
      p = e;
    }
  }
  if (Qualifiers.Empty()) Qualifiers.Add('\0');
  // The notation of alternatives says less than the two meanings may differ
  // by; a pair that no written form gives back is damaged.
  if (alternativeIndex >= 0 && clean &&
      !entry_scan::WritesWithAlternative(*this, *Owner->Item(alternativeIndex), D)) {
    clean = false;
  }
  return clean;
}

int TTransSlownikZnaczenie::AddWord() {
  Words.emplace_back();
  Codes.emplace_back();
  CommentsBefore.emplace_back();
  CommentsAfter.emplace_back();
  Extras.emplace_back();
  return WordCount() - 1;
}

void TTransSlownikZnaczenie::InsertWord(int Index, std::string_view Word, std::string_view Code) {
  if (Index < 0 || Index > WordCount()) return;
  Words.insert(Words.begin() + Index, std::string(Word));
  Codes.insert(Codes.begin() + Index, std::string(Code));
  CommentsBefore.insert(CommentsBefore.begin() + Index, std::string());
  CommentsAfter.insert(CommentsAfter.begin() + Index, std::string());
  Extras.insert(Extras.begin() + Index, std::string());
}

std::string TTransSlownikZnaczenie::GetWord(int I) const { return Slot(Words, I); }
std::string TTransSlownikZnaczenie::GetCode(int I) const { return Slot(Codes, I); }
std::string TTransSlownikZnaczenie::GetCommentBefore(int I) const {
  return Slot(CommentsBefore, I);
}
std::string TTransSlownikZnaczenie::GetCommentAfter(int I) const { return Slot(CommentsAfter, I); }

std::string TTransSlownikZnaczenie::GetWordWithCode(int I) const {
  if (I < 0 || I >= WordCount()) return {};
  return std::string(entry_scan::Trim(GetWord(I) + " " + GetCode(I)));
}

void TTransSlownikZnaczenie::SetCode(int I, std::string_view Code) {
  if (I >= 0 && I < WordCount()) Codes[static_cast<std::size_t>(I)] = Code;
}

std::string TTransSlownikZnaczenie::GetWordsText() const {
  std::string out;
  for (const std::string& w : Words) out += w + " ";
  return std::string(entry_scan::Trim(out));
}

std::string TTransSlownikZnaczenie::GetFullText() const {
  using entry_scan::Trim;
  std::string out;
  for (int i = 0; i < WordCount(); ++i) {
    const std::string before = std::string(Trim(GetCommentBefore(i) + " " + GetWord(i)));
    out += std::string(Trim(before + " " + GetCommentAfter(i))) + " ";
  }
  return std::string(Trim(out));
}

std::string TTransSlownikZnaczenie::GetCommentsText() const {
  std::string out;
  for (int i = 0; i < WordCount(); ++i) {
    out = TrimRightCharsInSet(out, entry_scan::kTrimmed) + " " +
          TrimLeftCharsInSet(GetCommentBefore(i) + " ", entry_scan::kTrimmed) + GetCommentAfter(i) +
          " ";
  }
  return TrimRightCharsInSet(out, entry_scan::kTrimmed);
}

// --- The meaning list ---

int TTransSlownikZnaczenia::Add(std::string_view Text, bool A, bool B, bool Flag,
                                const TTransSlownik& Dictionary, bool* Clean) {
  TTransSlownikZnaczenie& m = Append(std::make_unique<TTransSlownikZnaczenie>(this));
  if (!Text.empty() && !m.Parse(Text, A, B, Dictionary) && Clean != nullptr) *Clean = false;
  const int last = Count() - 1;
  if (Flag) Item(last)->EndsGroup = true;
  return last;
}

int TTransSlownikZnaczenia::DefaultIndex(bool FollowAlternative,
                                         bool FollowMarkedAlternative) const {
  if (Count() == 0) return -1;
  int k = -1;
  for (int i = 0; i < Count() && k < 0; ++i) {
    if (Item(i)->IsPreferred) k = i;
  }
  for (int i = 0; i < Count() && k < 0; ++i) {
    if (Item(i)->IsMain) k = i;
  }
  if (k < 0) k = 0;
  if (const TTransSlownikZnaczenie* next = Item(k + 1)) {
    if ((FollowAlternative && next->IsAlternative) ||
        (FollowMarkedAlternative && next->IsMarkedAlternative)) {
      return k + 1;
    }
  }
  return k;
}

void TTransSlownikZnaczenia::Assign(const TTransSlownikZnaczenia& Other) {
  if (&Other == this) return;
  Clear();
  for (int i = 0; i < Other.Count(); ++i) {
    Append(std::make_unique<TTransSlownikZnaczenie>(this)).Assign(*Other.Item(i));
  }
}

bool TTransSlownikZnaczenia::operator==(const TTransSlownikZnaczenia& Other) const {
  if (Count() != Other.Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    if (!(*Item(i) == *Other.Item(i))) return false;
  }
  return true;
}

}  // namespace zendra
