// TTransSlownik: the abstract dictionary. A sorted list of scrambled lines,
// one entry a line, searched by headword in the order of CompareByLangCode and
// by pattern into a result list. Each dictionary kind is a subclass that says
// how the headword of a line is read (GetHeadword); the look-up, the prefix
// look-up and the pattern search are shared.
//
// The line list is not owned: the loader creates the lists and binds them
// (SetLines). Several objects may stand over one list, typically one for the
// windows and one for the translation thread; each object keeps its own search
// position, cached entry and result list and is used by one thread only. The
// list's own reader/writer lock (TLineList) keeps their reads apart from the
// edits of a writer. Lines stay scrambled in memory and are decoded one at a
// time, when a search or a parser touches them.
//
// Binding and the configuration fields are set on the interface thread while
// no translation runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "dictionaries/line_list.h"
#include "dictionaries/search_options.h"
#include "foundation/char_set.h"
#include "foundation/headword_compare.h"
#include "foundation/lang_types.h"

namespace zendra {

// Kind of a dictionary object.
inline constexpr std::uint8_t DictKindMain = 0;
inline constexpr std::uint8_t DictKindWordForms = 1;
inline constexpr std::uint8_t DictKindUser = 2;
inline constexpr std::uint8_t DictKindAuxiliary = 3;  // .sp
inline constexpr std::uint8_t DictKindCategories = 5;
inline constexpr std::uint8_t DictKindCollocations = 6;
inline constexpr std::uint8_t DictKindSentences = 7;
inline constexpr std::uint8_t DictKindSupplement = 8;  // .snw
inline constexpr std::uint8_t DictKindWordLists = 9;

class TTransSlownik {
 public:
  // The source language is set through SetSourceLanguage. During construction
  // that is this class's version: a subclass that overrides it calls it again
  // in its own constructor.
  TTransSlownik(std::uint8_t Kind, int KeyVariant, TLangIndex SourceLang, TLangIndex TargetLang,
                char HeadwordSeparator = '\0', char SubrecordSeparator = '\0',
                char ItemSeparator = '\0', char PhraseMarker = '\0', char ValencyMarker = '\0',
                std::string NoteMarker = {}, const TCharSet& HeadTailChars = {},
                const TCharSet& HeadNoteChars = {}, const TCharSet& MeaningBracketChars = {},
                const TCharSet& MeaningBracketChars2 = {},
                const TCharSet& MeaningDropBracketChars = {});
  TTransSlownik(const TTransSlownik&) = delete;
  TTransSlownik& operator=(const TTransSlownik&) = delete;
  virtual ~TTransSlownik();

  // --- Virtual operations, in slot order ---
  // The decoded headword of line Index of the current list; empty outside it.
  virtual std::string GetHeadword(int Index) const = 0;
  // Sets SourceLanguage, SourceLangCode and CompareCode (the language's code).
  virtual void SetSourceLanguage(TLangIndex Lang);
  // The headword that GetHeadword gives for a line, from the stored line
  // alone, without the list; nullopt for a kind that cannot say (the default).
  // A kind says for every line or for none: Find asks it once, of an empty
  // line. A kind that says lets Find narrow its search on the list's sort keys; its
  // GetHeadword must then be HeadwordAt, and AppendHeadwordTag must name
  // every field that this reading depends on.
  virtual std::optional<std::string> HeadwordOfStoredLine(std::string_view Stored) const;
  // Appends to Tag what the headword reading depends on: the class, the
  // product, the key variant, the separator, the head character sets and the
  // comparison code.
  virtual void AppendHeadwordTag(std::string& Tag) const;

  void SetTargetLanguage(TLangIndex Lang);

  // --- The line list ---
  // Binds a list (nullptr: none). Ends the result view and drops the cache.
  void SetLines(TLineList* List);
  // The current list: the result list while it is shown; nullptr when unbound.
  TLineList* Lines() const { return Lines_; }
  // The list SetLines bound, also while the results are shown.
  TLineList* BoundLines() const { return ShowingResults_ ? SavedLines_ : Lines_; }
  // Lines of the current list; 0 when none is bound.
  int Count() const;

  // Line Index of the current list decoded with KeyVariant, read under the
  // list's lock; nullopt outside the list. The second form also gives the
  // generation the line was read at (for SetCachedIndex).
  std::optional<std::string> GetLine(int Index) const;
  std::optional<std::string> GetLine(int Index, std::uint64_t& Generation) const;
  // Line Index decoded only up to its separator (read under the list's
  // lock); empty outside the list.
  std::string DecodedHeadAt(int Index) const;
  // GetEntryHead of DecodedHeadAt. The usual start of a subclass's GetHeadword.
  std::string GetEntryHeadAt(int Index) const;
  // Edits of the current list; Line is the decoded text, encoded here with
  // KeyVariant. False (and nothing changed) for an index outside the list
  // (InsertLine: outside 0..Count) or without a list.
  bool PutLine(int Index, std::string_view Line);
  bool InsertLine(int Index, std::string_view Line);
  bool DeleteLine(int Index);

  // --- Look-up ---
  // Binary search for Options.Key; the first of equal headwords wins; the
  // case and accent variants of Options are retried where the search ends.
  // FoundIndex is the entry or where the key would stand (0 for an unbound or
  // empty dictionary). For a kind that reads headwords from the stored lines
  // alone, the outcome of each key and variant set is kept until the list or
  // the reading changes, so that a word met again is not searched again.
  bool Find(TZnajdzOpcje& Options);
  // Find with plain options; Index := FoundIndex.
  bool FindHeadword(std::string_view Key, int& Index);
  // Whether a headword that compares equal to the key is really the key, or
  // one of the case variants that Options allows.
  bool HeadwordsMatch(std::string_view Key, std::string_view Headword, bool FirstAttempt,
                      const TZnajdzOpcje& Options) const;
  // Find; when it fails, Index is the first entry at or after the one before
  // the insertion point whose headword begins with the key, or -1.
  bool FindOrPrefix(TZnajdzOpcje& Options, int& Index);
  // From Index forward over the entries below Options.Key: true when the
  // entry reached equals the key; otherwise Index stays at it when its
  // headword begins with the key (or with the key trimmed to the letters of
  // the language) and becomes -1 when not, or at the end of the list.
  bool FindPrefix(TZnajdzOpcje& Options, int& Index);
  // Where a headword is or would stand: -1 for an empty dictionary, 0 for "A".
  int PositionOf(std::string_view Headword);

  // --- Pattern search ---
  // Copies the lines whose headwords match into the result list and gives
  // their number. A pattern with '*' matches whole headwords ('*' any run,
  // '?' any one character); with only '?' it matches any stretch of as many
  // characters; otherwise it is a substring. WholeWords asks the stretch or
  // substring to stand between blanks or the ends of the headword. An empty
  // pattern matches nothing.
  int SearchPattern(std::string_view Pattern, bool WholeWords, bool CaseSensitive);
  // The same with the pattern typed into a window (source language's coding).
  int SearchPatternW(std::u16string_view Pattern, bool WholeWords, bool CaseSensitive);
  // Deletes the last N result lines; nothing when N is negative.
  void TruncateResults(int N);
  // On: the result list becomes the current list; Off: the full list again.
  void ShowResults(bool On);
  bool ShowingResults() const { return ShowingResults_; }
  const TLineList& ResultLines() const { return ResultLines_; }

  // --- Cached entry of a subclass ---
  // The index of the entry a subclass has decoded into its work object; -1
  // when none, or when the list has changed since (by any object over it).
  // An edit thus drops the cache of every object over the list by itself; no
  // object needs to reset another's, which would race with that object's
  // thread. InvalidateCache is for the object's own thread.
  int CachedIndex() const;
  void InvalidateCache() {
    CachedIndex_ = -1;
    ++CacheEpoch_;
  }

  // Index reached by the last look-up.
  int SearchIndex = 0;

  // --- Configuration ---
  // DictKind... value.
  std::uint8_t Kind;
  // Scrambler key variant of this object's lines: 1 main, 2 word forms, 3
  // user, 4 every other kind.
  int KeyVariant;
  TLangIndex SourceLanguage = 0;
  TLangIndex TargetLanguage = 0;
  TLangCode SourceLangCode = 0;
  TLangCode TargetLangCode = 0;
  // Code given to the comparison; 0 is plain byte order.
  TLangCode CompareCode = 0;
  char HeadwordSeparator;  // '_' main and user, '=' categories, '\' word forms
  char SubrecordSeparator;
  char ItemSeparator;
  char PhraseMarker;
  char ValencyMarker;
  std::string NoteMarker;
  // Given to the constructor.
  TCharSet HeadTailChars;
  TCharSet HeadNoteChars;
  TCharSet MeaningBracketChars;
  TCharSet MeaningBracketChars2;
  TCharSet MeaningDropBracketChars;
  // Empty after construction; set by the loader.
  TCharSet CategoryBracketChars;
  TCharSet MeaningGroupChars;
  TCharSet ClassMarkerChars;
  TCharSet MeaningSeparatorChars;
  TCharSet HeadDropChars;
  TCharSet SubrecordDropChars;
  TCharSet MeaningDropChars;
  TCharSet CodeMarkerChars;

 protected:
  // What a kept answer was made over: the list at its generation, the
  // object's cache epoch and a tag of everything else the answer reads.
  struct TCacheStamp {
    const TLineList* List = nullptr;
    std::uint64_t Generation = 0;
    std::uint64_t Epoch = 0;
    std::string Tag;
    // False while the stamp still fits; else it takes the new values (Tag
    // is swapped in) and the kept answers must go.
    bool Renew(const TLineList* NewList, std::uint64_t NewEpoch, std::string& NewTag) {
      const std::uint64_t generation = NewList ? NewList->Generation() : 0;
      if (List == NewList && Generation == generation && Epoch == NewEpoch && Tag == NewTag)
        return false;
      List = NewList;
      Generation = generation;
      Epoch = NewEpoch;
      Tag.swap(NewTag);
      return true;
    }
  };

  // HeadwordOfStoredLine of line Index, read under the list's lock; empty
  // outside the list.
  std::string HeadwordAt(int Index) const;
  // CompareByLangCode with CompareCode.
  int Compare(std::string_view A, std::string_view B, TCompareFlags Flags) const;
  // Whether the work object still holds entry Index of the current list.
  bool IsCached(int Index) const;
  // Records that the work object now holds entry Index, read at Generation
  // (from GetLine), so that a later edit of the list makes it stale.
  void SetCachedIndex(int Index, std::uint64_t Generation);
  // Grows at every InvalidateCache: a subclass's own caches compare it.
  std::uint64_t CacheEpoch() const { return CacheEpoch_; }

 private:
  // The retries of Find where the binary search ended; e is the last result
  // of the comparison and is returned as updated. Key is the sort key of K:
  // a headword whose stored key differs is not decoded, the keys give the
  // comparison's sign.
  int VariantRetries(std::string_view K, std::uint64_t Key, int e, TZnajdzOpcje& Options);
  // The tag of this object's headword reading; empty when it has none.
  const std::string& SortKeyTag() const;
  // Narrows lo..hi as Find's binary search would, as far as the list's sort
  // keys decide against Key (the sort key of the search key); makes the keys
  // first when they are missing.
  void NarrowBySortKeys(std::uint64_t Key, int Count, int& lo, int& hi);
  // The stored sort key of line Index for the reading NarrowBySortKeys last
  // asked for; kNoHeadwordSortKey when there is none.
  std::uint64_t StoredSortKey(int Index) const;
  // Whether the sort key of line Index tells that its headword is not equal
  // to the search key.
  bool SortKeyDiffers(int Index, std::uint64_t Key) const {
    if (Key == kNoHeadwordSortKey) return false;
    const std::uint64_t h = StoredSortKey(Index);
    return h != kNoHeadwordSortKey && h != Key;
  }
  bool MatchesPattern(std::string_view H, std::string_view P, bool WholeWords) const;
  // The search of Find for the key K without its tail.
  bool Search(const std::string& K, TZnajdzOpcje& Options);
  // The walk of FindPrefix from a valid Index with the comparison flags.
  bool ScanPrefix(const std::string& Key, TCompareFlags Flags, int& Index);
  // Drops what Find and FindPrefix kept unless it was found over the current
  // list at its generation, with the reading Tag names and the language.
  void CheckFoundMemo(const std::string& Tag);

  // What Find gave for a key and its variant options.
  struct TFoundRecord {
    bool Found;
    bool Variant2;
    bool Variant3;
    int Index;
    std::string Key;
  };
  std::unordered_map<std::string, TFoundRecord> Found_;
  // What FindPrefix gave for a key, its flags and its starting index.
  struct TPrefixRecord {
    bool Found;
    int Index;
  };
  std::unordered_map<std::string, TPrefixRecord> Prefix_;
  TLangCode FoundLangCode_ = 0;
  const TLineList* FoundList_ = nullptr;
  std::uint64_t FoundGeneration_ = 0;
  std::string FoundTag_;  // SortKeyTag
  TLangIndex FoundLanguage_ = 0;

  TLineList* Lines_ = nullptr;
  TLineList* SavedLines_ = nullptr;  // the full list while the results are shown
  TLineList ResultLines_;
  bool ShowingResults_ = false;
  int CachedIndex_ = -1;
  std::uint64_t CachedGeneration_ = 0;
  std::uint64_t CacheEpoch_ = 0;
  mutable std::string SortKeyTag_;
  // Whether HeadwordOfStoredLine gives headwords, and for which class.
  bool ReadsStoredHeadwords() const;
  mutable const std::type_info* ReadsStoredHeadwordsType_ = nullptr;
  mutable bool ReadsStoredHeadwords_ = false;
};

}  // namespace zendra
