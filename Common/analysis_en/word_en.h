// TWypSlowoEn: the word of an English utterance. Whenever it gets a form, its
// token analysis (AnalyseWord, token_analysis.cpp) moves quotes out of the
// token, recognises numbers, addresses and initials, looks the token up, and
// takes apart what is no dictionary form: contractions, possessive plurals,
// hyphenated and closed compounds, derivational prefixes, archaic "-'d".
// The look-up (LookUpForm, dictionary_lookup.cpp) asks the user, auxiliary,
// main, word-form and supplement dictionaries of the translation thread, and
// PrepareMeanings (meaning_preparation.cpp) cleans and orders what they gave.
//
// Pieces split off a token are appended at the end of the word list and
// analysed as they are added; the text after the word moves to the last
// piece. A step that ends by giving the word a new form starts the analysis
// again in place (AnalyseInRounds of the base word, with its bounds): a
// token that would be taken apart further stays one text word.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dictionaries/entry_model.h"
#include "dictionaries/search_options.h"
#include "utterance/word.h"

namespace zendra {

class TWypSlowaEn;
class TWypGrupaEn;

// The values the English word adds to the base word, one copyable record.
struct TWordValuesEn {
  // Set and cleared by the noun-phrase grouping passes while they build
  // groups.
  bool GroupingMark = false;
  // Given by the noun-phrase grouping pass; -1 after ResetToText.
  int GroupingNumber = 0;
  // An auxiliary or modal acting as operator of its verb group; traced
  // "(oper) ".
  bool OperatorMark = false;
  // The operator stands before its subject.
  bool InvertedMark = false;
  // The word after the inverted operator is "not".
  bool NotAfterOperatorMark = false;
  // The parts of speech of the word's class include the verb.
  bool VerbCapableMark = false;
};

class TWypSlowoEn : public TCustomWypSlowo, public TWordValuesEn {
 public:
  TWypSlowoEn(TCustomWypSlowa* List, const TRunContext& Context);
  ~TWypSlowoEn() override;

  // --- Virtual operations, in slot order (SetClass and SetSecondaryClass
  // inherited) ---
  void AnalyseWord() override;
  // Adds the meanings the dictionaries give Form (the third argument is not
  // used); true when the word has any afterwards, which are then prepared.
  bool LookUpForm(const std::string& Form, bool SecondPass, bool NoPrepare) override;
  void PrepareMeanings() override;
  // Nothing for English words.
  void DeriveMeaningFeatures() override;
  int ChooseSubrecord(int MeaningIndex, bool Option1, bool Option2) override;
  bool CollectSenses(int MeaningIndex, int SubrecordIndex, bool Several, bool AllSenses) override;
  TCustomWypGrupa& GetGroup() override;
  void SetGroup(TCustomWypGrupa* Group) override;
  const TCustomWypGrupa* GroupForComparison() override { return Group_; }
  // The base behaviour, then GroupingNumber := -1.
  void ResetToText(const std::string& Text) override;
  // Keeps four pairs exclusive before setting Bit: 50 clears 51 (part of
  // speech 4), 51 clears 50 (part of speech 8), 48 clears 45, 49 clears 46.
  void AddFeature(int Bit) override;
  void FilterMeanings() override;
  void BuildTranslations() override;

  // --- Meanings and translations (meaning_filter.cpp, translation_candidates.cpp) ---
  // Appends "się" unless the candidate ends with it or has no target words.
  static void AddReflexive(TTlumaczenie& Candidate);
  // Every meaning's sub-records read in order: the first whose part of
  // speech the word's class can act as selects the word's first meaning of
  // that part of speech, or gives the word its default class.
  void SelectMeaningByAllowedSubrecord();
  // The part of speech of the first sub-record of the first meaning not from
  // a user dictionary; 13 without one.
  TPartOfSpeech DictionaryPartOfSpeech() const;
  bool DictionaryPartOfSpeechIn(TPartOfSpeechSet Mask) const;
  // The first "6" or "7" sub-record of the first verb meaning is "6".
  bool IsTransitiveVerb() const;
  bool HasSubrecordCode71() const;
  // Features 41, 42, 43 from the sub-record codes "6", "7", "8"/"81", "82".
  void DeriveValencyFeatures();
  // A number written in figures, or a numeral coded "55" or "455".
  bool IsNumeral() const;
  // In every meaning from the main dictionary, the first sub-record whose
  // code reads as part of speech P (an unreadable code as 13) moves to the
  // front; whether some meaning had one (word_predicates_en.cpp).
  bool PromoteSubrecordOfPartOfSpeech(TPartOfSpeech P);

  void ResetToDefaults() override;

  // The word list as the English list.
  TWypSlowaEn* EnglishList() const;
  // The word's group as the English group.
  TWypGrupaEn& GetGroupEn();

  // --- Dictionary look-up (dictionary_lookup.cpp) ---
  // Relaxed false: plain exact options. Relaxed true: the user's search
  // options with the capital flag, and the reference dictionary's rule
  // searches allowed.
  TZnajdzOpcje MakeSearchOptions(const std::string& Text, bool Relaxed) const;
  // Form := the headword spelling the search found, with the found-case flag
  // that tells how the token differed from it.
  void TakeFoundSpelling(const TZnajdzOpcje& SearchRecord);

  // --- Token analysis (token_analysis.cpp, token_splits.cpp) ---
  // A contraction entry ("V" or "E" sub-record) expands into its words.
  void ExpandContraction();
  // Splits at the first hyphen, em dash or soft hyphen unless the joined or
  // blank-separated form is a headword.
  void SplitHyphenated();
  // "school", "fire", "gun", "front" + a noun or adjective form; whether it
  // split.
  bool SplitCompoundPrefix();
  // A form ending in "ed" read as the past of a verb (class 51); on failure
  // the form is restored and the result is false.
  bool AnalyseArchaicEd();
  // Looks the form up; the first meaning of a class of the set (of the part
  // of speech) is selected and the word gets NewClass. False when none.
  bool LookUpAsClass(const TWordClassSet& Classes, int NewClass);
  bool LookUpAsPartOfSpeech(TPartOfSpeech PartOfSpeech, int NewClass);

 private:
  // One run of the analysis steps over the current form.
  void AnalyseToken();
  // Tokens the dictionaries do not know.
  void AnalyseUnknownToken(const std::string& StartingForm);
  void AnalysePossessivePlural(const std::string& StartingForm);
  // An apostrophe after the first character.
  void AnalyseApostrophe(const std::string& StartingForm);
  void AnalysePrefix(const std::string& StartingForm);
  // The base's AppendPiece, the piece as an English word.
  TWypSlowoEn* AppendPiece(const std::string& Form, int Start, int End, const std::string& Before,
                           const std::string& After);
  // A new form as the last action of a step: the analysis starts again in
  // place instead of inside this one.
  void SetFormAgain(const std::string& NewForm);
  // Keeps the meanings of the classes; the first one left is applied.
  void RestrictMeanings(const TWordClassSet& Classes);
  // LookUp of the current form, the meanings of an earlier look-up dropped
  // first.
  bool LookUpAfresh();
  TCustomWypGrupa* Group_ = nullptr;
};

// True when S is longer than Old and ends with it (letter case ignored
// unless MatchCase, the setting TlumaczWielkimi); Old is then replaced by
// New in the letter case of S: capitals for an all-capital S, title case
// when S is in title case, else New as given. An empty Old with a non-empty
// S always succeeds.
bool ReplaceSuffixKeepingCase(std::string& S, std::string_view Old, std::string_view New,
                              bool MatchCase);
// The test of ReplaceSuffixKeepingCase alone.
bool EndsWithKeepingCase(std::string_view S, std::string_view Old, bool MatchCase);

// Sub-record codes the dictionaries use internally: not a reading of their
// own.
bool IsInternalSubrecordCode(std::string_view Code);
// Some sub-record is not internal.
bool HasProperSubrecord(const TTransSlownikPodrekordy& Subrecords);
// The entry parser flagged it "{NOPRIOR}".
bool IsNoPriorityEntry(const TTransSlownikSlowo& Entry);

}  // namespace zendra
