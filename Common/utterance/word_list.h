// TCustomWypSlowa: the word list of one utterance: its words in order, the
// text around each word, its word groups sorted by first word, and the
// sentence-translation variants built over them. The paragraph splitter fills
// it token by token (AddWord); the rule passes then insert, move and delete
// words and groups, and the list keeps the surrounding texts, the
// sentence-start capital, the clause-start feature and the group bounds
// consistent. The English and the Polish list derive from it and create the
// words and groups of their language.
//
// Invariants between edits: every word has its surroundings; each word's
// WordList is the list; a word points to the group whose FirstWord..LastWord
// holds its index, or to the empty group. The output of the utterance is
// LeadingText, then per word its surroundings' Before, the word's output and
// its surroundings' After, then TrailingText.
//
// Out of range, GetWord, GetGroup and GetSurroundings give the list's empty
// objects, so that rules may look one word beyond either end without a check.
// Those are reset to their defaults each time they are handed out: a rule
// writing through index -1 never changes what a later read sees. Edits with
// an invalid index give false or do nothing.
//
// The list, its words and groups belong to the one translation thread of its
// run; they read the run's options from Context, never the live settings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/grammar_features.h"
#include "utterance/run_context.h"
#include "utterance/sentence_variants.h"
#include "utterance/word.h"
#include "utterance/word_group.h"
#include "utterance/word_surroundings.h"

namespace zendra {

class TCustomWypowiedzenie;

class TCustomWypSlowa {
 public:
  // (list, index of the group in Groups, its FirstWord): a group's kind was set.
  using TGroupChangeEvent = std::function<void(TCustomWypSlowa&, int, int)>;

  TCustomWypSlowa(TCustomWypowiedzenie* Utterance, const TRunContext& Context);
  TCustomWypSlowa(const TCustomWypSlowa&) = delete;
  TCustomWypSlowa& operator=(const TCustomWypSlowa&) = delete;
  virtual ~TCustomWypSlowa();

  TCustomWypowiedzenie* const Utterance;  // the creating utterance, not owned
  const TRunContext Context;              // handed to every word the list creates
  std::string LeadingText;                // before the first word
  std::string TrailingText;               // after the last word
  TZdania Variants;
  // The list's digit while the word list of its parent utterance enumerates
  // variants: a variant index of this list.
  int VariantCounter = 0;
  TGroupChangeEvent OnGroupChange;
  // Given to every word the list creates, as its OnChange.
  TCustomWypSlowo::TChangeEvent OnWordChange;

  // --- Virtual operations, in slot order ---
  // The word at Index, or the empty word; each language returns its own word.
  virtual TCustomWypSlowo& GetWord(int Index) = 0;
  // Nothing calls it; it leaves the list as it is.
  virtual void SetWord(int Index, TCustomWypSlowo* Word);
  // The group at Index of the groups, or the empty group.
  virtual TCustomWypGrupa& GetGroup(int Index) = 0;
  // Nothing calls it; it leaves the list as it is.
  virtual void SetGroup(int Index, TCustomWypGrupa* Group);
  // A new word or group of the list's language, with the list as owner.
  virtual std::unique_ptr<TCustomWypSlowo> CreateWord() = 0;
  virtual std::unique_ptr<TCustomWypGrupa> CreateGroup() = 0;
  // The finished target text of one candidate of a word, without the
  // article, which goes into the candidate (and, for the chosen candidate,
  // into the word's ChosenArticle). The base writes English: the candidate's
  // fixed text, or its target words inflected by InflectEnglish with the
  // values of the word and its group. A word without output gives empty
  // text, a candidate index out of range the form in the word's letter case.
  virtual void GetTargetForm(int WordIndex, int CandidateIndex, std::string& Text);

  // Frees every word with its surroundings and every group; empties the
  // leading and trailing texts and the variants.
  void Clear();

  int WordCount() const { return static_cast<int>(Words_.size()); }
  int GroupCount() const { return static_cast<int>(Groups_.size()); }
  // -1 when absent.
  int IndexOfWord(const TCustomWypSlowo* Word) const;
  int IndexOfGroup(const TCustomWypGrupa* Group) const;
  // The text around word Index, or the empty surroundings.
  TPrzedPo& GetSurroundings(int Index);
  // The word or group at Index; nullptr out of range. Nothing is reset.
  // Inline: the rules ask for words hundreds of times per word.
  TCustomWypSlowo* WordOrNull(int Index) const {
    return static_cast<std::size_t>(Index) < Words_.size()
               ? Words_[static_cast<std::size_t>(Index)].Word.get()
               : nullptr;
  }
  TCustomWypGrupa* GroupOrNull(int Index) const {
    return static_cast<std::size_t>(Index) < Groups_.size()
               ? Groups_[static_cast<std::size_t>(Index)].get()
               : nullptr;
  }
  // The empty objects as they stand (GetWord and GetGroup reset them first).
  // Every word in no group points to EmptyGroup.
  TCustomWypSlowo& EmptyWord() {
    if (!EmptyWord_) CreateEmptyObjects();
    return *EmptyWord_;
  }
  TCustomWypGrupa& EmptyGroup() {
    if (!EmptyWord_) CreateEmptyObjects();
    return *EmptyGroup_;
  }

  // --- Filling ---
  // Appends a token of the source. A token without a token character (a
  // letter, a digit, "&", ",", a dash or the soft hyphen) is not a word,
  // unless Features hold 223: Before, Token and After are appended to the
  // After text of the last word, or to LeadingText. A word gets its
  // surroundings, positions, capital flag, features and the empty group; the
  // first word gets feature 40 and gives its Before text to LeadingText. A
  // token with feature 223 or on the do-not-translate list keeps its form
  // unanalysed with features 74, 75 and 76; any other is analysed (SetForm).
  // An empty token adds nothing.
  void AddWord(const std::string& Token, const std::string& Before, const std::string& After,
               const std::u16string& TokenW, std::uint8_t CapitalFlag, int SourceStart,
               int SourceEnd, const TWordFeatureSet& Features);

  // --- Editing ---
  // A new word of form Text before word Index (0..WordCount), blank-spaced
  // from its neighbours; at 0 it takes the sentence capital. It joins a group
  // it falls inside; at a group's first word with JoinGroupAtStart, after
  // its last word with JoinGroupAtEnd.
  bool InsertWord(int Index, const std::string& Text, bool JoinGroupAtStart, bool JoinGroupAtEnd);
  // The word at From, with its surroundings, before the word that was at To
  // (WordCount: at the end). The clause start (40) and the capital stay in
  // their places; a word alone in its group moves with the group; a word
  // moved between two words of one group joins it.
  void MoveWord(int From, int To);
  // The whole group of the word at WordIndex before the word that was at To;
  // the groups in between shift, a group the group lands inside is cut
  // before it.
  void MoveGroup(int WordIndex, int To);
  // Removes the word; its surrounding texts stay with its neighbours, its
  // capital passes to the next word; a group of it alone goes too.
  bool DeleteWord(int Index);
  // Its words go back to the empty group and lose features 193 and 194.
  bool DeleteGroup(int Index);
  // A one-word group of GroupType (0 nominal, 1 verbal) over word WordIndex,
  // before any group starting at the same word; its index in the groups, -1
  // when WordIndex is no word.
  int AddGroup(int WordIndex, std::uint8_t GroupType);
  // The change handler of every group the list makes.
  void GroupChanged(TCustomWypGrupa& Group);

  // The texts of word Index's group (TextsBefore, TextsAfter, joined by
  // blanks): Before for its first word with output, After for its last one.
  // Empty for a word in no group, and for a word without output in a group
  // of several words.
  void GetGroupTexts(int Index, std::string& Before, std::string& After);

  // --- Sentence variants (word_list_variants.cpp) ---
  // A word list records at most this many variants.
  static constexpr int kMaxVariants = 1000;
  // Fills Variants (and those of every nested word list) with combinations
  // of the words' candidates, word 0 changing fastest and the variants of a
  // word's nested lists faster than the word; gives the number of
  // combinations, 2147483647 when it leaves the 64-bit range.
  std::int64_t BuildSentenceVariants();
  // The output of variant N; empty when N is no variant.
  void SentenceVariantText(int N, std::string& Text);
  // Every word with candidates selects its candidate of variant N, every
  // nested list its variant. Choosing moves a candidate to the front, so the
  // variants are used up: Variants is emptied. Nothing for N no variant.
  void ApplySentenceVariant(int N);

  // --- Output preparation ---
  // When the first word has the capital, the first word with output or a
  // TextBefore gets it too.
  void MoveCapitalToFirstOutputWord();
  // Removes doubled blanks that rules left around commas, dashes, ".." and
  // words without output.
  void FixPunctuationSpacing();

 private:
  friend class TCustomWypSlowo;

  struct TEntry {
    std::unique_ptr<TCustomWypSlowo> Word;
    std::unique_ptr<TPrzedPo> Surroundings;
  };

  // A new word of the list: owner, change event and the empty group.
  std::unique_ptr<TCustomWypSlowo> NewWord();
  void CreateEmptyObjects();
  // The real group (type other than 2) the word at Index belongs to; nullptr
  // when none.
  TCustomWypGrupa* RealGroupOf(int Index);
  // Makes the text between words Index and Index + 1 hold a blank.
  void KeepBlankAfter(int Index, bool OnSecond);
  // FirstWord and LastWord of every group from the words that point to it.
  void RecomputeGroupBounds();

  std::vector<TEntry> Words_;
  std::vector<std::unique_ptr<TCustomWypGrupa>> Groups_;
  TPrzedPo EmptySurroundings_;
  std::unique_ptr<TCustomWypGrupa> EmptyGroup_;
  std::unique_ptr<TCustomWypSlowo> EmptyWord_;
  // Word analyses running inside each other on this list.
  int OpenAnalyses_ = 0;

 protected:
  // For the GetWord and GetGroup of the languages: the object at Index, or
  // the empty one reset to its defaults.
  TCustomWypSlowo& WordOrEmpty(int Index) {
    if (TCustomWypSlowo* word = WordOrNull(Index)) return *word;
    return ResetEmptyWord();
  }
  TCustomWypGrupa& GroupOrEmpty(int Index) {
    if (TCustomWypGrupa* group = GroupOrNull(Index)) return *group;
    return ResetEmptyGroup();
  }

 private:
  TCustomWypSlowo& ResetEmptyWord();
  TCustomWypGrupa& ResetEmptyGroup();
};

}  // namespace zendra
