#include "dictionaries/main_dictionary.h"

#include <charconv>
#include <cstring>
#include <type_traits>
#include <utility>

#include "dictionaries/line_codec.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"
#include "foundation/string_toolkit.h"

namespace zendra {
namespace {

constexpr TCharSet kBlanks = TCharSet::Range(0, 32);

// Parsed entries kept per object; past this many they are all dropped, so
// that a long text over a large dictionary holds a bounded set.
constexpr std::size_t kMaxParsedEntries = 4096;

template <typename T>
void AppendBytes(std::string& Tag, const T& Value) {
  static_assert(std::is_trivially_copyable_v<T>);
  char bytes[sizeof(T)];
  std::memcpy(bytes, &Value, sizeof(T));
  Tag.append(bytes, sizeof(T));
}

std::optional<int> ParseDecimal(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}

}  // namespace

TTransSlownikGlowny::TTransSlownikGlowny(std::uint8_t Kind, int KeyVariant, TLangIndex SourceLang,
                                         TLangIndex TargetLang, char HeadwordSeparator,
                                         char SubrecordSeparator, char ItemSeparator,
                                         char PhraseMarker, char ValencyMarker,
                                         std::string NoteMarker, const TCharSet& HeadTailChars,
                                         const TCharSet& HeadNoteChars,
                                         const TCharSet& MeaningBracketChars,
                                         const TCharSet& MeaningBracketChars2,
                                         const TCharSet& MeaningDropBracketChars)
    : TTransSlownik(Kind, KeyVariant, SourceLang, TargetLang, HeadwordSeparator,
                    SubrecordSeparator, ItemSeparator, PhraseMarker, ValencyMarker,
                    std::move(NoteMarker), HeadTailChars, HeadNoteChars, MeaningBracketChars,
                    MeaningBracketChars2, MeaningDropBracketChars),
      Entry(Kind) {
  MeaningSeparatorChars = TCharSet(",;");
  CodeMarkerChars = TCharSet("+");
}

void TTransSlownikGlowny::Clear() {
  if (Lines()) Lines()->Clear();
  LinkedPositions.clear();
  InvalidateCache();
}

std::string TTransSlownikGlowny::CleanHead(std::string Head) const {
  if (!HeadDropChars.Empty()) {
    DeleteCharsInSet(Head, HeadDropChars);
    Head = TrimCharsInSet(ReplaceAll(Head, "  ", " "), kBlanks);
  }
  if (ConvertDisplayLetters &&
      (SourceLanguage == kLangFrench || SourceLanguage == kLangItalian)) {
    Head = DictLettersToDisplay(Head, SourceLangCode, 3, {}, {});
  }
  return Head;
}

std::string TTransSlownikGlowny::GetHeadword(int Index) const { return HeadwordAt(Index); }

std::optional<std::string> TTransSlownikGlowny::HeadwordOfStoredLine(
    std::string_view Stored) const {
  return CleanHead(GetEntryHead(DecodeDictLineHead(Stored, *this), *this));
}

void TTransSlownikGlowny::AppendHeadwordTag(std::string& Tag) const {
  TTransSlownik::AppendHeadwordTag(Tag);
  Tag += ConvertDisplayLetters ? '1' : '0';
}

std::string TTransSlownikGlowny::GetEntryText(int Index) {
  if (Index < 0 || Index >= Count()) return {};
  return AssembleEntryText(Index);
}

std::string TTransSlownikGlowny::AssembleEntryText(int Index) {
  std::uint64_t generation = 0;
  return Assemble(Index, generation).value_or(std::string());
}

void TTransSlownikGlowny::AppendParseTag(std::string& Tag) const {
  AppendHeadwordTag(Tag);
  AppendBytes(Tag, SourceLanguage);
  AppendBytes(Tag, TargetLanguage);
  AppendBytes(Tag, SourceLangCode);
  AppendBytes(Tag, TargetLangCode);
  AppendBytes(Tag, CompareCode);
  AppendBytes(Tag, KeyVariant);
  for (const char c : {HeadwordSeparator, SubrecordSeparator, ItemSeparator, PhraseMarker,
                       ValencyMarker})
    Tag += c;
  for (const TCharSet* set :
       {&HeadTailChars, &HeadNoteChars, &MeaningBracketChars, &MeaningBracketChars2,
        &MeaningDropBracketChars, &CategoryBracketChars, &MeaningGroupChars, &ClassMarkerChars,
        &MeaningSeparatorChars, &HeadDropChars, &SubrecordDropChars, &MeaningDropChars,
        &CodeMarkerChars})
    AppendBytes(Tag, set->bits);
  AppendBytes(Tag, HiddenCategories.bytes);
  Tag += ParsePhrases ? '1' : '0';
  Tag += ConvertDisplayLetters ? '1' : '0';
  AppendBytes(Tag, WorkingMode.load());
  AppendBytes(Tag, NoteMarker.size());
  Tag += NoteMarker;
}

void TTransSlownikGlowny::DropParsedEntries() {
  if (LastRead_) {
    for (auto& [index, kept] : Parsed_) {
      if (kept.get() == LastRead_) {
        Retired_ = std::move(kept);
        break;
      }
    }
    LastRead_ = nullptr;
  }
  Parsed_.clear();
}

void TTransSlownikGlowny::CheckParsedEntries() {
  ParseTagScratch_.clear();
  AppendParseTag(ParseTagScratch_);
  if (ParsedStamp_.Renew(Lines(), CacheEpoch(), ParseTagScratch_)) DropParsedEntries();
}

const TTransSlownikSlowo& TTransSlownikGlowny::ReadEntry(int Index) {
  if (IsCached(Index) && !Entry.Filtered) return Entry;
  if (Index < 0 || Index >= Count()) return Entry;
  CheckParsedEntries();
  if (const auto kept = Parsed_.find(Index); kept != Parsed_.end()) {
    LastRead_ = kept->second.get();
    return *kept->second;
  }
  return GetEntry(Index);
}

TTransSlownikSlowo& TTransSlownikGlowny::GetEntry(int Index) {
  if (IsCached(Index) && !Entry.Filtered) return Entry;
  if (Index < 0 || Index >= Count()) return Entry;
  CheckParsedEntries();
  if (const auto kept = Parsed_.find(Index); kept != Parsed_.end()) {
    Entry.Assign(*kept->second);
    SetCachedIndex(Index, ParsedStamp_.Generation);
    return Entry;
  }
  std::uint64_t generation = 0;
  const std::optional<std::string> text = Assemble(Index, generation);
  // The line went between the count and the read: nothing to parse.
  if (!text) return Entry;
  Entry.Index = Index;
  Entry.Parse(*text, ParsePhrases, ConvertDisplayLetters, *this, HiddenCategories);
  // Recorded with the generation of the first line read, so an edit made
  // while the text was being assembled makes the entry stale at once.
  SetCachedIndex(Index, generation);
  // Kept only when the list did not change during the read.
  if (generation == ParsedStamp_.Generation && Lines() && Lines()->Generation() == generation) {
    if (Parsed_.size() >= kMaxParsedEntries) DropParsedEntries();
    auto copy = std::make_unique<TTransSlownikSlowo>(Entry.Kind);
    copy->Assign(Entry);
    Parsed_.emplace(Index, std::move(copy));
  }
  return Entry;
}

// --- Linked positions ---

int TTransSlownikGlowny::LinkedPositionOf(std::string_view Headword) {
  if (!LinkedDictionary) return 0;
  int index = 0;
  LinkedDictionary->FindHeadword(Headword, index);
  if (index >= 0 && index < LinkedDictionary->Count() &&
      Compare(LinkedDictionary->GetHeadword(index), Headword, 0) < 0) {
    ++index;
  }
  return index;
}

int TTransSlownikGlowny::GetLinkedPosition(int Index) {
  if (Index < 0 || Index >= Count()) return 0;
  if (static_cast<std::size_t>(Index) < LinkedPositions.size()) {
    if (const auto stored = ParseDecimal(LinkedPositions[static_cast<std::size_t>(Index)])) {
      return *stored;
    }
  }
  return LinkedPositionOf(GetHeadword(Index));
}

void TTransSlownikGlowny::RebuildLinkedPositions() {
  const int count = Count();
  if (LinkedPositions.size() < static_cast<std::size_t>(count)) {
    LinkedPositions.resize(static_cast<std::size_t>(count));
  }
  if (!LinkedDictionary) return;
  for (int i = 0; i < count; ++i) {
    LinkedPositions[static_cast<std::size_t>(i)] = std::to_string(LinkedPositionOf(GetHeadword(i)));
  }
}

// --- Events ---

void TTransSlownikGlowny::FireChanged() {
  if (IsUserDictionary() && OnChanged) OnChanged(*this);
}

void TTransSlownikGlowny::FireDeleted() {
  if (IsUserDictionary() && OnDeleted) OnDeleted(*this);
}

}  // namespace zendra
