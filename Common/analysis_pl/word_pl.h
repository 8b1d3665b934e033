// TWypSlowoPl: the word of an utterance with a Polish source. Whenever it
// gets a form, its token analysis (AnalyseWord, token_analysis.cpp) moves
// quotes out of the token, recognises numbers and addresses, looks the form
// up, and takes apart what is no dictionary form: a trailing dot, slashes,
// hyphens, leading non-word characters, a trailing apostrophe. The look-up
// (LookUpForm, dictionary_lookup.cpp) asks the user, auxiliary, word-form,
// main and supplement dictionaries of the translation thread and derives
// participle readings; PrepareMeanings (meaning_preparation.cpp) cleans and
// orders the readings.
//
// A cut form is analysed again in place, and pieces split off the token are
// appended to the list and analysed in turn, never inside each other
// (AnalyseInRounds of the base word).
//
// The base word's names stand for the system's: CapitalFlag (Capital),
// FoundCapitalized, FoundTitleCase, FoundUpperCase (CaseCapitalized,
// CaseTitle, CaseUpper), ClassCode (Class), CaseCodes (CaseString), Tense
// (VerbForm), Translate and Output (TranslateFlag, OutputFlag), SourceTextW
// (WideForm); of a meaning DictionaryKind (Kind), ClassCode (Class) and
// Subrecord (ChosenSubrecord).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/entry_model.h"
#include "dictionaries/search_options.h"
#include "utterance/word.h"

namespace zendra {

class TWypSlowaPl;

// The values the Polish word adds to the base word, one copyable record.
struct TWordValuesPl {
  // Subject placeholder ("ja0", "on0" ...) the subject passes store on a
  // verb; empty when none.
  std::string SubjectPlaceholder;
  // 1 subject pronoun before a verb, 2 other subject pronoun, 3 object
  // pronoun after a preposition, 4 other object pronoun, 0 none.
  std::uint8_t PronounRole = 0;
  // The contracted text ("doń") an expanded word came from.
  std::string ContractedForm;
  // 0 unknown, 1 transitive, 2 intransitive, 4 transitive and intransitive
  // ("TV"), 5 intransitive and transitive ("VT").
  std::uint8_t TransitivityClass = 0;
  // The word's own target tense code (91 -ing form, 92 past participle, 10
  // verbal noun); 0 none.
  int TargetTense = 0;
};

// One row of ParticipleEndings: the ending, what replaces it, the type code
// the rewritten form has in the word-form references, the class a reading
// of that row gets.
struct TParticipleEnding {
  std::string_view Ending;
  std::string_view Replacement;
  int ReferenceType;
  int ClassCode;
};

class TWypSlowoPl : public TCustomWypSlowo, public TWordValuesPl {
 public:
  TWypSlowoPl(TCustomWypSlowa* List, const TRunContext& Context);
  ~TWypSlowoPl() override;

  // --- Virtual operations, in slot order (SetClass, SetSecondaryClass,
  // ChooseSubrecord, CollectSenses, AddFeature, FilterMeanings and
  // BuildTranslations those of the base) ---
  void AnalyseWord() override;
  // Adds the readings of F to the meanings; whether the word had any after
  // the dictionaries were asked (before the lower-case retry and the
  // preparation). NoPrepare leaves out both.
  bool LookUpForm(const std::string& F, bool SecondPass, bool NoPrepare) override;
  void PrepareMeanings() override;
  // DeriveReadingFeatures of every reading with its own class.
  void DeriveMeaningFeatures() override;
  // The sub-record of reading MeaningIndex that fits the word's part of
  // speech (a numeral too for an adjective) and its transitivity and
  // reflexivity; VerbFallback then allows a verb's plain sub-record,
  // AnyFallback any of the word's parts of speech. -1 none.
  int ChooseSubrecord(int MeaningIndex, bool VerbFallback, bool AnyFallback) override;
  TCustomWypGrupa& GetGroup() override;
  void SetGroup(TCustomWypGrupa* Group) override;
  const TCustomWypGrupa* GroupForComparison() override { return Group_; }
  // The base behaviour, then the subject placeholder cleared.
  void ResetToText(const std::string& Text) override;
  // Prunes duplicate readings and the sub-records that do not fit the word
  // or the translation mode, fixes each reading's chosen sub-record and,
  // outside the listing modes, keeps the readings that translate. A word
  // left without readings gets back its first one, first sub-record only.
  void FilterMeanings() override;
  // The English candidates of the chosen (and second) sub-records, of every
  // sub-record in the listing modes; the first is selected. A word without
  // output gets one empty candidate and none selected.
  void BuildTranslations() override;

  void ResetToDefaults() override;

  // --- Grammatical features of the readings (reading_features.cpp) ---
  // Cases per gender, gender, number, person, verb form and gender set of
  // reading ReadingIndex as class ClassCode gives them (0 or less: the
  // reading's own class).
  void DeriveReadingFeatures(int ReadingIndex, int ClassCode);
  // The same for the first reading, when there is one.
  void DeriveFirstReadingFeatures(int ClassCode);
  // The word takes the gender, number, cases and features of its first
  // reading, with the cases of the further readings of the same kind
  // (nominal or modifier).
  void TakeNominalFeatures();
  // The word takes the verb form, person and second features of its first
  // reading; a missing person or verb form comes from a later reading.
  void TakeVerbalFeatures();
  // The cases a preposition governs, as plural letters ('1' gives 'A' ...
  // '7' gives 'G'), from the case text of the first reading's entry that has
  // one; empty when none.
  std::string GovernedCases() const;
  // The target case of the first valency item of the first usable sense of
  // the readings not from the user dictionary; 0 when none.
  int ValencyCase();

  // The word list as the Polish list; nullptr in none.
  TWypSlowaPl* PolishList() const;

  // --- Token analysis (token_analysis.cpp) ---
  // The part before the slash stays, "/" becomes its text after; the part
  // after it, when any, is a new word with the text that followed the token
  // (with nothing after the slash, that text follows the slash). The word
  // and every word after it get feature 160.
  void SplitAtSlash();
  // At the first hyphen: a trailing hyphen becomes a word of its own; a
  // hyphenated or blank-separated headword stays one word; otherwise the
  // first part (read as the adjective of an adverbial "-o" form where the
  // dictionary has one), a "-" word left untranslated and the second part,
  // all with feature 160.
  void SplitAtHyphen();

  // --- Dictionary look-up (dictionary_lookup.cpp) ---
  // Plain options in the exact pass; in the second the settings-based ones
  // with the capital flag, and with RuleSearch the rule searches allowed.
  TZnajdzOpcje MakeSearchOptions(const std::string& Key, bool SecondPass, bool RuleSearch) const;
  // After the first successful search of a second pass: Form := the key the
  // search found, and, when the search allowed letter-case or accent
  // variants, the found-case flag that tells how F differs from it.
  void NoteLetterCaseOfMatch(const std::string& F, const TZnajdzOpcje& SearchRecord,
                             bool VariantsAllowed);
  // The verb readings of a participle or verbal noun that has no entry of
  // its own, through ParticipleEndings and the word-form references.
  void AddParticipleReadings();

 private:
  // The word's own part of speech as a set: the secondary one, or the part
  // of speech when there is none.
  TPartOfSpeechSet OwnPartsOfSpeech() const;
  // One candidate for each collected sense of reading ReadingIndex: its
  // non-empty equivalents with their codes, its comments, its mark.
  void AddSenseCandidates(int ReadingIndex);
  // One run of the analysis steps over the current form.
  void AnalyseToken();
  // The steps for a form that no dictionary knows; Token is the form after
  // the quotes went.
  void AnalyseUnknownToken(const std::string& Token);
  // Form := NewForm, analysed again in place after the running step.
  void SetFormAgain(const std::string& NewForm) { SetForm(NewForm); }
  // The words from the word's index on get feature 160.
  void MarkSplitParts();

  TCustomWypGrupa* Group_ = nullptr;
};

// 34 rows, tried in order; the first whose ending ends the form is used.
extern const std::array<TParticipleEnding, 34> ParticipleEndings;

}  // namespace zendra
