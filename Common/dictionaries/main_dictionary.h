// TTransSlownikGlowny: the dictionary of entry lines. The main dictionaries
// (.sg), the auxiliary dictionary (.sp), the supplement (.snw) and the user
// dictionaries (.su) are objects of this class over their line lists.
//
// It reads the headword of a line, assembles the full text of an entry by
// resolving its cross-references to other entries of the same dictionary,
// parses that into its own cached entry object, and edits entries: adds
// meanings (also from a quick-entry text), changes and deletes meanings and
// entries. For a user dictionary it keeps the position of each of its entries
// in the main dictionary, so that the dictionary window can show both as one
// list.
//
// Cross-references inside a decoded line:
//   " == word"       Polish source: the record of "word" is merged in here
//   "= word"         English source, a record whose first word ends in '=':
//                    the whole entry is the record of "word"
//   "== word", "==(" English source: the matching sub-record of the word's
//                    entry is merged in here (a form reference; a leading
//                    "a ", "an ", "the " or "to " of the word is dropped)
//   "==%word"        English source: the record of "word" becomes a reference
//                    sub-record (class byte 165); in the add-in and file modes
//                    the marker and the word become the entry's own headword
//   "===%word"       the same without the merge
// Each entry is merged at most once into one assembled text, which also ends
// reference cycles. A reference to a missing headword stays as plain text.
//
// Threads: the windows and the translation thread use separate objects over
// one list; each object is used by one thread. Every edit goes through the
// list's exclusive lock and gives the list a new generation, which drops the
// cached entry of every object over it (the twin's too) without one thread
// writing into another's object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionaries/entry_parser.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/char_set.h"
#include "foundation/grammar_features.h"
#include "foundation/lang_types.h"
#include "foundation/word_classes.h"

namespace zendra {

class TTransSlownikGlowny : public TTransSlownik {
 public:
  // The arguments of TTransSlownik; MeaningSeparatorChars becomes {',', ';'}
  // and CodeMarkerChars {'+'} until the loader sets them for the mode.
  TTransSlownikGlowny(std::uint8_t Kind, int KeyVariant, TLangIndex SourceLang,
                      TLangIndex TargetLang, char HeadwordSeparator = '_',
                      char SubrecordSeparator = '#', char ItemSeparator = ';',
                      char PhraseMarker = '\xD7', char ValencyMarker = '$',
                      std::string NoteMarker = {}, const TCharSet& HeadTailChars = {},
                      const TCharSet& HeadNoteChars = {}, const TCharSet& MeaningBracketChars = {},
                      const TCharSet& MeaningBracketChars2 = {},
                      const TCharSet& MeaningDropBracketChars = {});

  // Empties the bound list and LinkedPositions; drops the cached entry.
  void Clear();

  // The head part of line Index, without HeadDropChars (blanks tidied), with
  // display letters when ConvertDisplayLetters asks for them; empty outside
  // the list.
  std::string GetHeadword(int Index) const final;
  std::optional<std::string> HeadwordOfStoredLine(std::string_view Stored) const final;
  void AppendHeadwordTag(std::string& Tag) const final;

  // AssembleEntryText for an index inside the list, else empty.
  std::string GetEntryText(int Index);
  // Line Index with its cross-references resolved; empty outside the list.
  std::string AssembleEntryText(int Index);

  // The entry of line Index, parsed from its assembled text into Entry. Entry
  // is kept while Index stays the cached one and Entry was not filtered; an
  // index outside the list leaves Entry as it is. Overwritten by the next call.
  // The parsed entries of lines read before are kept aside and copied into
  // Entry when met again, until the list, the object's cache or anything the
  // parse reads (the reading fields, the hidden categories, the working mode)
  // changes.
  TTransSlownikSlowo& GetEntry(int Index);
  // The same entry for reading only: the kept parsed entry itself when there
  // is one (no copy into Entry, which stays as it was), else GetEntry. Valid
  // until the next GetEntry or ReadEntry of this object.
  const TTransSlownikSlowo& ReadEntry(int Index);

  // --- Merges of AssembleEntryText; At is a 1-based position in T ---
  // "==%" references: Word (a leading "a ", "an ", "the " asks for its noun
  // sub-records, "to " for its verb sub-records) is looked up and " #" + its
  // record + " " inserted at At; phrases are not merged. Gives the length
  // inserted (0 when Word is not found).
  int MergeWordRecord(std::string& T, std::string_view Word, int At);
  // Inserts Record at At. For a Polish, German or Russian source the rest of
  // the referring sub-record after At moves to the end of the first
  // sub-record of Record.
  void MergeRecord(std::string& T, std::string_view Record, int At);
  // English form references; Record is "_#" + the referenced record. Merges
  // the sub-record whose class matches the class of the referring one (itself
  // or "3" + itself; class 42 takes 4 or 34 with 1 or 31), else the first.
  void MergeFormReference(std::string& T, std::string_view Record, int At);

  // --- Edits ---
  // Adds the meaning Equivalent to Headword, making the line at its sorted
  // place when there is none, into the sub-record of ClassCode (or of the
  // default code of PartOfSpeech); gives the line index, -1 without a list.
  int AddMeaning(std::string_view Headword, std::string_view Equivalent,
                 TPartOfSpeech PartOfSpeech, const TCharSet& Qualifiers, bool MoveFirst,
                 bool Quiet, std::string_view ClassCode, bool Forms,
                 std::string_view MeaningClass, std::string_view InflectionCode);
  // The same with text typed into a window: Headword in the source language,
  // Equivalent in the target language.
  int AddMeaningW(std::u16string_view Headword, std::u16string_view Equivalent,
                  TPartOfSpeech PartOfSpeech, const TCharSet& Qualifiers, bool MoveFirst,
                  bool Quiet, std::string_view ClassCode, bool Forms,
                  std::string_view MeaningClass, std::string_view InflectionCode);
  // Text holds items "word+letter+translation" separated by ';', CR or LF;
  // the letter is a part of speech by its place in CategoryLetters
  // (LettersLang), the last letter (unknown) giving kPosNone and an empty
  // code. Each valid item is added (quietly); Text is left holding
  // the other non-empty items, each followed by ';', and Added the number
  // added. OnChanged fires once when anything was added.
  void AddQuickEntries(std::string& Text, int& Added, TLangIndex LettersLang);
  // Refills meaning MeaningIndex of sub-record SubIndex of entry Index with
  // the single word Equivalent. False, with nothing changed, for an index
  // out of range.
  bool ChangeMeaning(int Index, int SubIndex, int MeaningIndex, std::string_view Equivalent,
                     const TCharSet& Qualifiers, std::string_view MeaningClass,
                     std::string_view InflectionCode);
  bool ChangeMeaningW(int Index, int SubIndex, int MeaningIndex, std::u16string_view Equivalent,
                      const TCharSet& Qualifiers, std::string_view MeaningClass,
                      std::string_view InflectionCode);
  // Deletes line Index and its linked position; false outside the list.
  bool DeleteEntry(int Index);
  // Deletes a meaning, and its sub-record when that has none left; false,
  // with nothing changed, unless all three indexes are valid.
  bool DeleteMeaning(int Index, int SubIndex, int MeaningIndex);

  // --- Positions in the linked main dictionary ---
  // The number stored for entry Index, recomputed when missing or not a
  // number; 0 outside the list.
  int GetLinkedPosition(int Index);
  // Where Headword stands or would stand in LinkedDictionary; 0 without one.
  int LinkedPositionOf(std::string_view Headword);
  // LinkedPositions as long as the list, every line recomputed when there is
  // a LinkedDictionary.
  void RebuildLinkedPositions();

  // --- Fields ---
  // Fired after a meaning was added or changed, and after an entry or a
  // meaning was deleted; only for a user dictionary (Kind 2). The windows
  // assign them.
  std::function<void(TTransSlownikGlowny& Sender)> OnChanged;
  std::function<void(TTransSlownikGlowny& Sender)> OnDeleted;
  // The cached parsed entry, created with the dictionary's Kind.
  TTransSlownikSlowo Entry;
  // The main dictionary the linked positions point into (not owned).
  TTransSlownikGlowny* LinkedDictionary = nullptr;
  // The other object over the same list, paired by the loader (not owned).
  // Its cache needs no reset from here: the list's generation drops it.
  TTransSlownikGlowny* Twin = nullptr;
  // Line i: the position of entry i in LinkedDictionary, in decimal.
  std::vector<std::string> LinkedPositions;
  // Passed to the entry parser.
  bool ParsePhrases = false;
  // French and Italian letters of the internal coding become display letters.
  bool ConvertDisplayLetters = false;
  // Takes part in the displayed-dictionary list.
  bool Shown = true;
  // Work position of the displayed-dictionary list.
  int PageCursor = 0;
  // Entries in one of these categories are not visible.
  TWordFeatureSet HiddenCategories;

 private:
  // The assembled text of line Index and the generation its line was read
  // at; nullopt outside the list.
  std::optional<std::string> Assemble(int Index, std::uint64_t& Generation);
  void ResolveReferenceMarkers(std::string& T, const std::string& OwnHead);
  void ResolveCrossReferences(std::string& T, std::set<std::string>& Visited);
  // The head of a decoded line as GetHeadword gives it.
  std::string CleanHead(std::string Head) const;
  // The record of line Index without its phrases; nullopt outside the list.
  std::optional<std::string> RecordOf(int Index, std::string* Head = nullptr) const;
  // Fills a meaning as AddMeaning and ChangeMeaning do.
  void FillMeaning(TTransSlownikZnaczenie& Meaning, std::string_view Equivalent,
                   const TCharSet& Qualifiers, std::string_view MeaningClass,
                   std::string_view InflectionCode) const;
  // Writes Entry back into line Index.
  bool StoreEntry(int Index);
  bool IsUserDictionary() const { return Kind == DictKindUser; }
  // Appends to Tag every field that assembling and parsing an entry reads.
  void AppendParseTag(std::string& Tag) const;
  // Drops the kept entries unless they were parsed from the current list at
  // its current generation, under this object's cache epoch and parse tag.
  void CheckParsedEntries();

  // Parsed entries by line index, as Parse made them (never handed out).
  TCacheStamp ParsedStamp_;
  std::unordered_map<int, std::unique_ptr<TTransSlownikSlowo>> Parsed_;
  // The kept entry ReadEntry handed out last; it outlives a drop of the kept
  // entries, so that a reader holding it while it looks up the next one
  // holds a live entry.
  const TTransSlownikSlowo* LastRead_ = nullptr;
  std::unique_ptr<TTransSlownikSlowo> Retired_;
  void DropParsedEntries();
  std::string ParseTagScratch_;
  void FireChanged();
  void FireDeleted();
};

}  // namespace zendra
