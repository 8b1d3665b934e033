// TWypowiedzenia: the utterances of one paragraph, and what a translation
// run remembers from paragraph to paragraph. A translation thread creates
// one list per run with itself and the run's context (source language and
// settings snapshot), clears it for each paragraph, has the splitter fill it
// and drives the utterances one by one. A word may own a nested list for the
// bracketed text after it; that list shares the thread and the context of
// the list of the word's utterance, with memories of its own.
//
// The list is the factory of the utterances: each analyser library
// registers the creator of its language's utterance (the utterance model
// names no analyser). A list and everything it owns belong to its thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/owned_list.h"
#include "foundation/lang_types.h"
#include "utterance/run_context.h"
#include "utterance/utterance.h"

namespace zendra {

class TBaseThread;

// One remembered subject of a Polish-source clause.
struct TPodmiotZdania {
  int Gender = 0;
  int Number = 0;  // 1 singular, 2 plural nominative, else the group's number
  bool Flag = false;
  void Reset() { *this = TPodmiotZdania(); }
};

// The subjects of the last clauses, oldest first, at most 30; Current is the
// record last returned or added.
class TPodmiotyZdan : private TOwnedList<TPodmiotZdania, true> {
 public:
  static constexpr int kMaxSubjects = 30;

  // Drops the oldest records beyond 29, appends the new one, makes it current.
  void AddSubject(int Gender, int Number, bool Flag);
  // A valid index makes its record current; the current record either way,
  // an empty one (reset) when there is none.
  TPodmiotZdania& GetItem(int I);
  using TOwnedList::Count;

 private:
  TPodmiotZdania Empty_;
};

class TWypowiedzenia;
// Makes the utterance of one source language, owned by List.
using TUtteranceCreator = std::function<std::unique_ptr<TCustomWypowiedzenie>(TWypowiedzenia&)>;

// Set by an analyser library at start-up, before any translation runs; an
// empty creator removes the language's.
void RegisterUtteranceCreator(TLangIndex Language, TUtteranceCreator Creator);
// Some creator is registered for the language.
bool HasUtteranceCreator(TLangIndex Language);

class TWypowiedzenia {
 public:
  // Thread may be null (no stop requests then); it is not owned.
  TWypowiedzenia(TBaseThread* Thread, const TRunContext& Context);
  TWypowiedzenia(const TWypowiedzenia&) = delete;
  TWypowiedzenia& operator=(const TWypowiedzenia&) = delete;
  ~TWypowiedzenia();

  TBaseThread* const Thread;
  const TRunContext Context;
  const TLangIndex Language;  // the source language, fixed
  TPodmiotyZdan Subjects;
  // Forms an English-source pass took as surnames; "site" phrases seen.
  std::vector<std::string> Surnames;
  std::vector<std::string> SitePhrases;

  // None outside 0..Count-1.
  TCustomWypowiedzenie* GetItem(int I) const;
  // A new utterance of the list's language, appended; Count - 1 (nothing is
  // created for a language without a creator).
  int Add();
  // False, and nothing changes, outside 0..Count-1.
  bool Delete(int I);
  int Count() const { return static_cast<int>(Items_.size()); }
  // The utterances only: the memories stay for the whole run.
  void Clear();
  // The thread was told to stop; false without a thread.
  bool StopRequested() const;

  // --- Paragraph splitting (paragraph_split.cpp) ---
  // Appends the utterances of one paragraph, each with its words and the
  // text around them, and the nested lists of bracketed text. AnsiText is
  // the paragraph in the source language's code page, WideText the same
  // characters in UTF-16 (kept for each word, and tested for characters the
  // code page lacks). SentenceStart: the first utterance begins a sentence
  // (a thread passes true). StartPos: the 0-based document offset of the
  // first character; every position stored is a document offset.
  // Texts of unequal length are refused (std::invalid_argument) before
  // anything is added. Every utterance takes at least one character and
  // holds at most kMaxUtteranceWords words; an empty paragraph gives none.
  void ParseParagraph(std::string_view AnsiText, std::u16string_view WideText, bool SentenceStart,
                      int StartPos);

  // --- Look-ups of the splitter (sentence_lookups.cpp) ---
  // The longest word-aligned beginning of Text that is a sentence of the
  // archive (TransSentenceDictionary), with the plain text of its first
  // translation; 0 (Translation empty) when there is none or when that
  // beginning is on the not-to-translate list.
  int FindArchivedPrefix(std::string_view Text, std::string& Translation);
  // The length of the multi-word dictionary phrase at the start of Text
  // (user, then word-form and main dictionary), 0 when there is none or
  // Text holds no blank. SentenceStart admits a headword that differs only
  // by a sentence-initial capital. UtteranceIndex is not used; Mode is 1.
  int FindDictionaryPhrase(int UtteranceIndex, std::string_view Text, bool SentenceStart,
                           int Mode = 1);

 private:
  std::vector<std::unique_ptr<TCustomWypowiedzenie>> Items_;
};

// The most words the splitter puts into one utterance: a paragraph without
// an end mark goes on in a new utterance after that many, so that no
// sentence the analysis sees is longer however long the paragraph.
constexpr int kMaxUtteranceWords = 1000;
// The longest bracketed text, brackets included, that nests in the word
// before it (about the text of the longest utterance): a longer pair is read
// as brackets without a partner, so that the text inside is split an
// utterance at a time like any other and no word holds megabytes of it.
constexpr int kMaxNestedLength = 8 * kMaxUtteranceWords;

// One paragraph split an utterance at a time, as ParseParagraph splits it,
// for a driver that translates each utterance before the next is split.
// List and WideText must outlive the splitter.
class TParagraphSplitter {
 public:
  // The arguments of ParseParagraph; texts of unequal length are refused
  // (std::invalid_argument).
  TParagraphSplitter(TWypowiedzenia& List, std::string_view AnsiText,
                     std::u16string_view WideText, bool SentenceStart, int StartPos);
  TParagraphSplitter(const TParagraphSplitter&) = delete;
  TParagraphSplitter& operator=(const TParagraphSplitter&) = delete;
  ~TParagraphSplitter();

  // Appends the next utterance to the list and gives it; none at the end.
  TCustomWypowiedzenie* Next();
  // Next, after deleting every utterance of the list but the last, which the
  // driver is done with: the list then holds the words of at most two
  // utterances, never those of the whole paragraph.
  TCustomWypowiedzenie* NextFreeingEarlier();

 private:
  struct TState;
  TWypowiedzenia& List_;
  std::unique_ptr<TState> State_;
};

// The generalised archive look-up of a complete utterance: below an
// ArchiwumProcent of 100 the utterance, its numbers and names written as
// placeholders at 90 and below, is looked up at that level; a stored
// sentence makes it archived with the translation's placeholders filled
// from the words, and empties its word list. An archived utterance is left
// as it is.
void LookUpSentenceArchive(TCustomWypowiedzenie& Utterance);

}  // namespace zendra
