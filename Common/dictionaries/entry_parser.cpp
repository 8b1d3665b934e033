// Reading a decoded line into an entry: the head part, the record-level
// marks, the phrases and the '#' pieces, each piece a sub-record.
#include "dictionaries/entry_parser.h"

#include <algorithm>
#include <string>

#include "dictionaries/entry_scan.h"
#include "dictionaries/line_codec.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/letter_case.h"
#include "foundation/line_notation.h"
#include "foundation/string_toolkit.h"

namespace zendra {

using entry_scan::Trim;

namespace {

constexpr std::string_view kSubrecordInfoOpener = "(PODSUINFO";
constexpr std::string_view kNoPriority = "{NOPRIOR}";
constexpr std::string_view kLowPriority = "(\xA4)";
// Special codes of Polish sub-records (byte 137, byte 248).
constexpr std::string_view kPolishSpecialCodes =
    "<*R><*r><*\x89><*\xF8><*t><*i><*h><*C><*T><*x><*y>";
constexpr char kAttachedMark = '\xEF';
constexpr char kReflexiveMark = '\xF8';
constexpr char kReferenceClass = '\xA5';

// Pieces of a Polish (or German) source without a blank name a default class.
bool HasDefaultClassPieces(const TTransSlownik& D) {
  return D.SourceLanguage == kLangPolish || D.SourceLanguage == kLangGerman;
}

std::string CollapseBlanks(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// Category groups are cut out of the record and their features collected;
// a Polish source leaves the note groups "{T", "{R" and "{V" in place.
std::string TakeCategories(std::string_view r, const TTransSlownik& D, TWordFeatureSet& categories,
                           bool& clean) {
  std::string out;
  std::size_t from = 0;
  std::size_t i = 0;
  while (i < r.size()) {
    if (!D.CategoryBracketChars.Contains(r[i])) {
      ++i;
      continue;
    }
    const std::size_t e = entry_scan::BracketEnd(r, i, clean);
    const std::string_view group = r.substr(i, e - i);
    if (D.SourceLanguage == kLangPolish && group.size() >= 2 && group[0] == '{' &&
        (group[1] == 'T' || group[1] == 'R' || group[1] == 'V')) {
      i = e;
      continue;
    }
    TWordFeatureSet features;
    SemanticCategoryFeatures(group, features);
    categories |= features;
    out.append(r.substr(from, i - from));
    from = i = e;
  }
  out.append(r.substr(from));
  return out;
}

// Brace groups left in a Polish-source record are notes; a group without its
// closer ends the search.
std::string TakeNotes(std::string_view r, std::string& notes, bool& clean) {
  std::string out;
  std::size_t from = 0;
  while (true) {
    const std::size_t open = r.find('{', from);
    if (open == std::string_view::npos) break;
    const std::size_t close = r.find('}', open + 1);
    if (close == std::string_view::npos) {
      clean = false;
      break;
    }
    notes.append(r.substr(open + 1, close - open - 1));
    out.append(r.substr(from, open - from));
    from = close + 1;
  }
  out.append(r.substr(from));
  return out;
}

// The first position at or after p that Trim would keep: a reference
// marker is found after the blanks and control characters that the
// meanings lose, so that no meaning can begin with one.
std::size_t SkipTrimmed(std::string_view s, std::size_t p) {
  while (p < s.size() && entry_scan::kTrimmed.Contains(s[p])) ++p;
  return p;
}

// A Polish sub-record's governed cases: "$" and digits as the first token
// of S, which loses it.
void TakeCaseText(std::string& S, std::string& CaseText) {
  const std::size_t start = entry_scan::SkipBlanks(S, 0);
  const std::size_t end = entry_scan::TokenEnd(S, start);
  if (end < start + 2 || S[start] != '$') return;
  for (std::size_t i = start + 1; i < end; ++i)
    if (S[i] < '0' || S[i] > '9') return;
  CaseText = S.substr(start + 1, end - start - 1);
  S.erase(0, end);
}

bool IsPrefixedByTo(std::string_view longer, std::string_view shorter) {
  return longer.size() == shorter.size() + 3 && longer.starts_with("to ") &&
         longer.substr(3) == shorter;
}

}  // namespace

// --- Sub-records ---

void TTransSlownikPodrekord::Clear() {
  ClassCode.clear();
  GroupLabel.clear();
  SpecialCode.clear();
  CaseText.clear();
  ReflexiveSich = Reflexive = Attached = false;
  Meanings.Clear();
  UserInfo.Clear();
}

void TTransSlownikPodrekord::Assign(const TTransSlownikPodrekord& Other) {
  if (&Other == this) return;
  ClassCode = Other.ClassCode;
  GroupLabel = Other.GroupLabel;
  SpecialCode = Other.SpecialCode;
  CaseText = Other.CaseText;
  ReflexiveSich = Other.ReflexiveSich;
  Reflexive = Other.Reflexive;
  Attached = Other.Attached;
  Meanings.Assign(Other.Meanings);
  UserInfo = Other.UserInfo;
}

bool TTransSlownikPodrekord::operator==(const TTransSlownikPodrekord& Other) const {
  return ClassCode == Other.ClassCode && GroupLabel == Other.GroupLabel &&
         SpecialCode == Other.SpecialCode && CaseText == Other.CaseText &&
         ReflexiveSich == Other.ReflexiveSich &&
         Reflexive == Other.Reflexive && Attached == Other.Attached && Meanings == Other.Meanings &&
         UserInfo == Other.UserInfo;
}

bool TTransSlownikPodrekord::Parse(std::string_view Text, std::string_view DefaultClass,
                                   const TTransSlownik& Dictionary) {
  const TTransSlownik& D = Dictionary;
  Clear();
  bool clean = true;
  while (!Text.empty() && Text.front() == '#') Text.remove_prefix(1);

  std::string code;
  if (!Text.empty() && Text.front() != ' ') {
    const std::size_t e = entry_scan::TokenEnd(Text, 0);
    code = CleanHeadword(Text.substr(0, e), D.SourceLangCode, false);
    Text.remove_prefix(e < Text.size() ? e + 1 : e);
    DeleteCharsInSet(code, D.SubrecordDropChars);
    if (code.find(kAttachedMark) != std::string::npos) {
      Attached = true;
      DeleteCharsInSet(code, TCharSet::Of(kAttachedMark));
    }
    code = TrimCharsInSet(code, TCharSet::Of('\x86', '\x87'));
  } else if (!Text.empty()) {
    Text.remove_prefix(1);
  }
  // The special codes of German sub-records (other editions) are not read.
  if (D.SourceLanguage == kLangPolish) {
    if (IsInTagList(code, kPolishSpecialCodes)) {
      SpecialCode = code == "*R" ? "*r" : code;
      code = DefaultClass;
    } else if (code.empty()) {
      code = DefaultClass;
    }
    if (code.find(kReflexiveMark) != std::string::npos) Reflexive = true;
  }
  std::string s(Text);
  if (const std::string_view marker = ReferenceMarkerOf(code, s, D); !marker.empty()) {
    SpecialCode = marker;
    s.erase(0, entry_scan::TokenEnd(s, SkipTrimmed(s, 0)));
  }
  ClassCode = std::move(code);
  if (D.SourceLanguage == kLangPolish) TakeCaseText(s, CaseText);

  if (D.Kind == DictKindUser) {
    const std::string block = entry_scan::CutBlock(s, kSubrecordInfoOpener, clean);
    // A filler "/-/" that the cut joins is deleted from any written line
    // unless a group can break it.
    if (!entry_scan::WritesFillers(D) && s.find("/-/") != std::string::npos) clean = false;
    if (!block.empty() && !UserInfo.Parse(block)) clean = false;
  }

  // Meanings: texts between separators, brackets skipped whole.
  const TCharSet brackets = D.MeaningBracketChars2 | D.MeaningBracketChars;
  const std::string_view t = Trim(s);
  const std::size_t n = t.size();
  std::size_t p = 0;
  while (p < n) {
    std::size_t q = p;
    while (q < n) {
      if (brackets.Contains(t[q])) {
        q = entry_scan::BracketEnd(t, q, clean);
      } else if (D.MeaningSeparatorChars.Contains(t[q])) {
        break;
      } else {
        ++q;
      }
    }
    std::string text(t.substr(p, q - p));
    if (!entry_scan::DeleteBracketed(text, D.MeaningDropBracketChars)) clean = false;
    const std::string_view meaning = Trim(text);
    const bool endsGroup = q < n && D.MeaningGroupChars.Contains(t[q]);
    if (!meaning.empty()) Meanings.Add(meaning, false, false, endsGroup, D, &clean);
    p = q < n ? q + 1 : n;
    while (p < n && entry_scan::kTrimmed.Contains(t[p])) ++p;
  }
  return clean;
}

std::string_view ReferenceMarkerOf(std::string_view ClassCode, std::string_view Text,
                                   const TTransSlownik& D) {
  if (D.SourceLanguage != kLangEnglish || ClassCode.size() != 1 || ClassCode[0] != kReferenceClass)
    return {};
  const std::string_view rest = Text.substr(SkipTrimmed(Text, 0));
  for (std::string_view marker : {std::string_view("===%"), std::string_view("==%")})
    if (rest.starts_with(marker)) return marker;
  return {};
}

int TTransSlownikPodrekordy::Add(std::string_view Text, std::string_view DefaultClass,
                                 const TTransSlownik& Dictionary, bool* Clean) {
  return Insert(Count(), Text, DefaultClass, Dictionary, Clean);
}

int TTransSlownikPodrekordy::Insert(int Index, std::string_view Text, std::string_view DefaultClass,
                                    const TTransSlownik& Dictionary, bool* Clean) {
  const int at = InsertAt(Index, std::make_unique<TTransSlownikPodrekord>());
  if ((!Text.empty() || !DefaultClass.empty()) &&
      !Item(at)->Parse(Text, DefaultClass, Dictionary) && Clean != nullptr) {
    *Clean = false;
  }
  return at;
}

void TTransSlownikPodrekordy::Assign(const TTransSlownikPodrekordy& Other, int Limit) {
  if (&Other == this) return;
  Clear();
  const int count = Limit >= 0 ? std::min(Limit, Other.Count()) : Other.Count();
  for (int i = 0; i < count; ++i) {
    Item(InsertAt(Count(), std::make_unique<TTransSlownikPodrekord>()))->Assign(*Other.Item(i));
  }
}

bool TTransSlownikPodrekordy::operator==(const TTransSlownikPodrekordy& Other) const {
  if (Count() != Other.Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    if (!(*Item(i) == *Other.Item(i))) return false;
  }
  return true;
}

// --- The entry ---

void TTransSlownikSlowo::Clear() {
  Subrecords.Clear();
  Subrecords2.Clear();
  Phrases.Clear();
  HeadNote.clear();
  HeadTail.clear();
  MarkedNote.clear();
  Notes.clear();
  Categories.Clear();
  Filtered = NoPriority = LowPriority = false;
}

void TTransSlownikSlowo::Assign(const TTransSlownikSlowo& Other, int SubrecordLimit) {
  if (&Other == this) return;
  Clear();
  Headword = Other.Headword;
  Index = Other.Index;
  HeadNote = Other.HeadNote;
  HeadTail = Other.HeadTail;
  Notes = Other.Notes;
  MarkedNote = Other.MarkedNote;
  Subrecords.Assign(Other.Subrecords, SubrecordLimit);
  Subrecords2.Assign(Other.Subrecords2);
  Phrases.Assign(Other.Phrases);
  Categories = Other.Categories;
  Filtered = Other.Filtered;
  NoPriority = Other.NoPriority;
  LowPriority = Other.LowPriority;
  Kind = Other.Kind;
  Visible = Other.Visible;
}

std::string TTransSlownikSlowo::CaseText() const {
  for (int i = 0; i < Subrecords.Count(); ++i)
    if (!Subrecords.Item(i)->CaseText.empty()) return Subrecords.Item(i)->CaseText;
  return {};
}

bool TTransSlownikSlowo::operator==(const TTransSlownikSlowo& Other) const {
  return Headword == Other.Headword && Index == Other.Index && HeadNote == Other.HeadNote &&
         HeadTail == Other.HeadTail && Notes == Other.Notes && MarkedNote == Other.MarkedNote &&
         Subrecords == Other.Subrecords && Subrecords2 == Other.Subrecords2 &&
         Phrases == Other.Phrases && Categories == Other.Categories && Filtered == Other.Filtered &&
         NoPriority == Other.NoPriority && LowPriority == Other.LowPriority && Kind == Other.Kind &&
         Visible == Other.Visible;
}

bool TTransSlownikSlowo::Parse(std::string_view Line, bool WithPhrases, bool ConvertLetters,
                               const TTransSlownik& Dictionary,
                               const TWordFeatureSet& HiddenCategories) {
  const TTransSlownik& D = Dictionary;
  Clear();
  bool clean = true;

  // The head part.
  const std::size_t separator = Line.find(D.HeadwordSeparator);
  std::string head = separator == std::string_view::npos
                         ? std::string()
                         : std::string(Trim(Line.substr(0, separator)));
  if (!D.HeadDropChars.Empty()) {
    DeleteCharsInSet(head, D.HeadDropChars);
    head = std::string(Trim(CollapseBlanks(head)));
  }
  auto firstOf = [&head](const TCharSet& chars) {
    for (std::size_t i = 0; i < head.size(); ++i) {
      if (chars.Contains(head[i])) return i;
    }
    return std::string::npos;
  };
  if (const std::size_t i = firstOf(D.HeadNoteChars); i != std::string::npos) {
    const std::size_t e = entry_scan::BracketEnd(head, i, clean);
    HeadNote = head.substr(i, e - i);
    head.erase(i, e - i);
    head = std::string(Trim(head));
  }
  if (const std::size_t i = firstOf(D.HeadTailChars); i != std::string::npos) {
    HeadTail = head.substr(i);
    head = std::string(Trim(std::string_view(head).substr(0, i)));
  }
  // Display letters concern French and Italian dictionaries only.
  (void)ConvertLetters;
  Headword = std::move(head);

  // The record-level marks.
  std::string r = GetEntryTail(Line, D);
  if (r.find(" // ") != std::string::npos) r = ReplaceAll(r, " // ", " ");
  if (r.find("/-/") != std::string::npos) r = ReplaceAll(r, "/-/", "");
  if (const std::size_t p = r.find(kNoPriority); p != std::string::npos) {
    NoPriority = LowPriority = true;
    r.erase(p, kNoPriority.size());
  }
  if (D.SourceLanguage == kLangPolish &&
      (D.TargetLanguage == kLangEnglish || D.TargetLanguage == kLangGerman)) {
    if (const std::size_t p = r.find(kLowPriority); p != std::string::npos) {
      LowPriority = true;
      r.erase(p, kLowPriority.size());
    }
  }
  // A second "{NOPRIOR}", or one that the deletions made, would be read as
  // the mark once written back.
  if (r.find(kNoPriority) != std::string::npos) clean = false;
  if (!D.CategoryBracketChars.Empty()) r = TakeCategories(r, D, Categories, clean);
  // A second low-priority mark left in a group (a note, or the text of a
  // phrase) cannot be kept from the reader once written back.
  auto markInGroup = [&] {
    if (D.SourceLanguage != kLangPolish ||
        (D.TargetLanguage != kLangEnglish && D.TargetLanguage != kLangGerman)) {
      return;
    }
    for (std::size_t open = r.find('{'); open != std::string::npos; open = r.find('{', open + 1)) {
      const std::size_t close = r.find('}', open);
      const std::size_t mark = r.find(kLowPriority, open);
      if (mark != std::string::npos && (close == std::string::npos || mark < close)) clean = false;
    }
  };
  markInGroup();
  Visible = (Categories & HiddenCategories).Empty();
  if (const std::string& marker = D.NoteMarker; !marker.empty()) {
    for (std::size_t p = r.find(marker); p != std::string::npos;
         p = r.find(marker, p >= marker.size() ? p - (marker.size() - 1) : 0)) {
      r.erase(p, marker.size());
      const std::size_t e = entry_scan::TokenEnd(r, p);
      MarkedNote = r.substr(p, e - p);
      r.erase(p, e - p);
    }
    // A note cut out of a group left in place takes part of the group with
    // it: written back, the group would be read before the note.
    for (char c : MarkedNote) {
      if (D.CategoryBracketChars.Contains(c)) clean = false;
    }
    if (!entry_scan::ClosedWithin(r, D.CategoryBracketChars)) clean = false;
    // The notes cut out may leave a mark inside a group.
    markInGroup();
  }
  if (D.PhraseMarker != '\0') {
    const std::size_t first = r.find(D.PhraseMarker);
    if (first != std::string::npos) {
      if (WithPhrases) {
        for (std::size_t p = first; p != std::string::npos;) {
          const std::size_t next = r.find(D.PhraseMarker, p + 1);
          Phrases.Add(std::string_view(r).substr(
                          p, next == std::string::npos ? std::string::npos : next - p),
                      D, ConvertLetters, &clean);
          p = next;
        }
      }
      r.resize(first);
    }
  }
  if (D.SourceLanguage == kLangPolish) {
    r = TakeNotes(r, Notes, clean);
    // A note marker that the deleted notes made would be read as one.
    if (!D.NoteMarker.empty() && r.find(D.NoteMarker) != std::string::npos) clean = false;
  }
  if (D.SourceLanguage == kLangEnglish && r.find("|#") != std::string::npos) {
    r = ReplaceAll(r, "|#", "##");
  }

  // The '#' pieces.
  std::string pending;
  const std::size_t n = r.size();
  std::size_t p = 0;
  while (p < n) {
    while (p < n && r[p] == '#') ++p;
    if (p >= n) break;
    std::size_t e = r.find('#', p);
    if (e == std::string::npos) e = n;
    const std::string_view piece = std::string_view(r).substr(p, e - p);
    const std::string_view trimmed = Trim(piece);
    // A blank between control characters and the rest makes a sub-record
    // too: the control characters are its class code.
    const std::size_t textStart = piece.find_first_not_of(' ');
    const std::size_t textEnd = piece.find_last_not_of(' ');
    const bool blank =
        textStart != std::string_view::npos &&
        piece.substr(textStart, textEnd - textStart + 1).find(' ') != std::string_view::npos;
    if (!trimmed.empty()) {
      if (!HasDefaultClassPieces(D) || piece.front() == ' ' || blank) {
        Subrecords.Add(piece, pending, D, &clean);
      } else {
        pending = trimmed;
      }
    }
    p = e;
  }

  if (D.Kind == DictKindMain) {
    MergeSubrecords(D);
    // The merges of special codes may leave sub-records that another pass
    // would merge: written back, the line would read as another entry.
    bool special = false;
    for (int i = 0; i < Subrecords.Count(); ++i) {
      special = special || !Subrecords.Item(i)->SpecialCode.empty();
    }
    if (special && D.SourceLanguage == kLangPolish) {
      TTransSlownikSlowo again(Kind);
      again.Subrecords.Assign(Subrecords);
      again.MergeSubrecords(D);
      if (!(again.Subrecords == Subrecords)) clean = false;
    }
  }
  NumberGroups();

  // Duplicate meanings of a sub-record are merged into the first of them.
  const bool toVerbs = D.SourceLanguage == kLangPolish && D.TargetLanguage == kLangEnglish;
  for (int s = 0; s < Subrecords.Count(); ++s) {
    TTransSlownikPodrekord& sub = *Subrecords.Item(s);
    const bool verb =
        toVerbs && PartOfSpeechOfCode(sub.ClassCode, kLangPolish, true, false) == kPosVerb;
    std::vector<std::string> texts;
    for (int m = 0; m < sub.Meanings.Count(); ++m)
      texts.push_back(sub.Meanings.Item(m)->GetFullText());
    for (int j = 0; j < sub.Meanings.Count(); ++j) {
      TTransSlownikZnaczenie& kept = *sub.Meanings.Item(j);
      bool merged = false;
      for (int i = j + 1; i < sub.Meanings.Count();) {
        const std::string& a = texts[static_cast<std::size_t>(j)];
        const std::string& b = texts[static_cast<std::size_t>(i)];
        if (a == b || (verb && (IsPrefixedByTo(a, b) || IsPrefixedByTo(b, a)))) {
          const TTransSlownikZnaczenie& dup = *sub.Meanings.Item(i);
          // The alternative of the meaning that goes would follow another.
          const TTransSlownikZnaczenie* next = sub.Meanings.Item(i + 1);
          if (next != nullptr && (next->IsAlternative || next->IsMarkedAlternative) &&
              !dup.IsAlternative && !dup.IsMarkedAlternative) {
            clean = false;
          }
          kept.Qualifiers = kept.Qualifiers | dup.Qualifiers;
          if (dup.IsMain) kept.IsMain = true;
          sub.Meanings.Delete(i);
          texts.erase(texts.begin() + i);
          merged = true;
        } else {
          ++i;
        }
      }
      // What the merge gave the meaning may leave no written form for it
      // and its alternative, or, when it is an alternative itself, for the
      // meaning before it and it.
      if (!merged) continue;
      const auto isAlternative = [](const TTransSlownikZnaczenie* m) {
        return m != nullptr && (m->IsAlternative || m->IsMarkedAlternative);
      };
      const TTransSlownikZnaczenie* alternative = sub.Meanings.Item(j + 1);
      if (!isAlternative(&kept) && isAlternative(alternative) &&
          !entry_scan::WritesWithAlternative(kept, *alternative, D)) {
        clean = false;
      }
      const TTransSlownikZnaczenie* before = j > 0 ? sub.Meanings.Item(j - 1) : nullptr;
      if (isAlternative(&kept) && before != nullptr && !isAlternative(before) &&
          !entry_scan::WritesWithAlternative(*before, kept, D)) {
        clean = false;
      }
    }
  }
  return clean;
}

}  // namespace zendra
