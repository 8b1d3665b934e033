#include "dictionaries/trans_slownik.h"

#include <cstring>
#include <typeinfo>
#include <utility>

#include "dictionaries/line_codec.h"
#include "foundation/code_pages.h"
#include "foundation/language_codes.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"

namespace zendra {

TTransSlownik::TTransSlownik(std::uint8_t Kind, int KeyVariant, TLangIndex SourceLang,
                             TLangIndex TargetLang, char HeadwordSeparator,
                             char SubrecordSeparator, char ItemSeparator, char PhraseMarker,
                             char ValencyMarker, std::string NoteMarker,
                             const TCharSet& HeadTailChars, const TCharSet& HeadNoteChars,
                             const TCharSet& MeaningBracketChars,
                             const TCharSet& MeaningBracketChars2,
                             const TCharSet& MeaningDropBracketChars)
    : Kind(Kind),
      KeyVariant(KeyVariant),
      HeadwordSeparator(HeadwordSeparator),
      SubrecordSeparator(SubrecordSeparator),
      ItemSeparator(ItemSeparator),
      PhraseMarker(PhraseMarker),
      ValencyMarker(ValencyMarker),
      NoteMarker(std::move(NoteMarker)),
      HeadTailChars(HeadTailChars),
      HeadNoteChars(HeadNoteChars),
      MeaningBracketChars(MeaningBracketChars),
      MeaningBracketChars2(MeaningBracketChars2),
      MeaningDropBracketChars(MeaningDropBracketChars) {
  TTransSlownik::SetSourceLanguage(SourceLang);
  SetTargetLanguage(TargetLang);
}

TTransSlownik::~TTransSlownik() = default;

void TTransSlownik::SetSourceLanguage(TLangIndex Lang) {
  SourceLanguage = Lang;
  SourceLangCode = LangCodeOfIndex(Lang);
  CompareCode = SourceLangCode;
}

void TTransSlownik::SetTargetLanguage(TLangIndex Lang) {
  TargetLanguage = Lang;
  TargetLangCode = LangCodeOfIndex(Lang);
}

// --- The line list ---

void TTransSlownik::SetLines(TLineList* List) {
  // Results of the old list mean nothing over the new one.
  ShowingResults_ = false;
  SavedLines_ = nullptr;
  Lines_ = List;
  InvalidateCache();
}

int TTransSlownik::Count() const { return Lines_ ? Lines_->Count() : 0; }

std::optional<std::string> TTransSlownik::GetLine(int Index) const {
  std::uint64_t generation = 0;
  return GetLine(Index, generation);
}

std::optional<std::string> TTransSlownik::GetLine(int Index, std::uint64_t& Generation) const {
  if (!Lines_) return std::nullopt;
  std::optional<std::string> decoded;
  Lines_->Read([&](const TLineList::TLines& lines) {
    Generation = Lines_->Generation();
    if (Index >= 0 && static_cast<std::size_t>(Index) < lines.size()) {
      decoded = DecodeDictLine(lines[static_cast<std::size_t>(Index)], *this);
    }
  });
  return decoded;
}

std::string TTransSlownik::DecodedHeadAt(int Index) const {
  if (!Lines_) return {};
  std::string head;
  Lines_->Read([&](const TLineList::TLines& lines) {
    if (Index >= 0 && static_cast<std::size_t>(Index) < lines.size()) {
      head = DecodeDictLineHead(lines[static_cast<std::size_t>(Index)], *this);
    }
  });
  return head;
}

std::string TTransSlownik::HeadwordAt(int Index) const {
  if (!Lines_) return {};
  std::string head;
  Lines_->Read([&](const TLineList::TLines& lines) {
    if (Index >= 0 && static_cast<std::size_t>(Index) < lines.size()) {
      const std::string_view stored = lines[static_cast<std::size_t>(Index)];
      if (std::optional<std::string> h = HeadwordOfStoredLine(stored)) head = std::move(*h);
    }
  });
  return head;
}

std::optional<std::string> TTransSlownik::HeadwordOfStoredLine(std::string_view) const {
  return std::nullopt;
}

void TTransSlownik::AppendHeadwordTag(std::string& Tag) const {
  Tag += typeid(*this).name();
  // The fields packed on the stack and appended at once: every look-up
  // makes the tag.
  char bytes[sizeof AppId + sizeof KeyVariant + sizeof HeadwordSeparator +
             3 * sizeof HeadTailChars.bits + sizeof SourceLanguage + sizeof CompareCode + 1];
  std::size_t at = 0;
  auto add = [&](const auto& value) {
    std::memcpy(bytes + at, &value, sizeof(value));
    at += sizeof(value);
  };
  bytes[at++] = '|';
  add(AppId);
  add(KeyVariant);
  add(HeadwordSeparator);
  add(HeadTailChars.bits);
  add(HeadNoteChars.bits);
  add(HeadDropChars.bits);
  add(SourceLanguage);
  add(CompareCode);
  Tag.append(bytes, at);
}

std::string TTransSlownik::GetEntryHeadAt(int Index) const {
  return GetEntryHead(DecodedHeadAt(Index), *this);
}

bool TTransSlownik::PutLine(int Index, std::string_view Line) {
  return Lines_ && Lines_->Put(Index, EncodeDictLine(Line, KeyVariant));
}

bool TTransSlownik::InsertLine(int Index, std::string_view Line) {
  return Lines_ && Lines_->Insert(Index, EncodeDictLine(Line, KeyVariant));
}

bool TTransSlownik::DeleteLine(int Index) { return Lines_ && Lines_->Delete(Index); }

// --- Cached entry ---

int TTransSlownik::CachedIndex() const {
  if (CachedIndex_ < 0 || !Lines_ || Lines_->Generation() != CachedGeneration_) return -1;
  return CachedIndex_;
}

bool TTransSlownik::IsCached(int Index) const { return Index >= 0 && CachedIndex() == Index; }

void TTransSlownik::SetCachedIndex(int Index, std::uint64_t Generation) {
  CachedIndex_ = Index;
  CachedGeneration_ = Generation;
}

int TTransSlownik::Compare(std::string_view A, std::string_view B, TCompareFlags Flags) const {
  return CompareByLangCode(A, B, CompareCode, Flags);
}

// --- Results ---

void TTransSlownik::ShowResults(bool On) {
  InvalidateCache();
  if (On) {
    // Showing them twice must not lose the full list.
    if (!ShowingResults_) {
      SavedLines_ = Lines_;
      Lines_ = &ResultLines_;
    }
  } else if (ShowingResults_) {
    Lines_ = SavedLines_;
    SavedLines_ = nullptr;
  }
  ShowingResults_ = On;
}

void TTransSlownik::TruncateResults(int N) { ResultLines_.DeleteLast(N); }

namespace {

bool BlankOrEdgeBefore(std::string_view h, std::size_t start) {
  return start == 0 || h[start - 1] == ' ';
}

bool BlankOrEdgeAfter(std::string_view h, std::size_t end) {
  return end == h.size() || h[end] == ' ';
}

bool WindowMatches(std::string_view h, std::size_t start, std::string_view p) {
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (p[k] != '?' && p[k] != h[start + k]) return false;
  }
  return true;
}

}  // namespace

bool TTransSlownik::MatchesPattern(std::string_view H, std::string_view P, bool WholeWords) const {
  if (P.empty()) return false;
  if (P.find('*') != std::string_view::npos) return WildcardMatch(H, P, true);
  const bool anyChar = P.find('?') != std::string_view::npos;
  // Every place is tried, so that "cat" is found as a word in "concat cat".
  for (std::size_t start = 0; start + P.size() <= H.size(); ++start) {
    const bool here = anyChar ? WindowMatches(H, start, P) : H.compare(start, P.size(), P) == 0;
    if (!here) continue;
    if (!WholeWords ||
        (BlankOrEdgeBefore(H, start) && BlankOrEdgeAfter(H, start + P.size()))) {
      return true;
    }
  }
  return false;
}

int TTransSlownik::SearchPattern(std::string_view Pattern, bool WholeWords, bool CaseSensitive) {
  if (ShowingResults_) ShowResults(false);
  ResultLines_.Clear();
  const std::string p = CaseSensitive ? std::string(Pattern) : LowerCase1250(Pattern);
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    std::string h = GetHeadword(i);
    if (!CaseSensitive) {
      h = LowerCase1250(h);
      if (SourceLanguage == kLangRussian) h = RemoveDiacritics(h, kLangRussian, false, false);
    }
    if (!MatchesPattern(h, p, WholeWords)) continue;
    if (std::optional<std::string> stored = Lines_->Get(i)) ResultLines_.Add(std::move(*stored));
  }
  return ResultLines_.Count();
}

int TTransSlownik::SearchPatternW(std::u16string_view Pattern, bool WholeWords,
                                  bool CaseSensitive) {
  return SearchPattern(WideToInternal(Pattern, SourceLanguage), WholeWords, CaseSensitive);
}

}  // namespace zendra
