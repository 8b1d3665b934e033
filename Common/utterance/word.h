// TCustomWypSlowo: one word (token) of an utterance, the base of the English
// and the Polish word. It holds the token and where it stood, the readings the
// dictionaries gave it, the grammatical values the rule passes read and write,
// the feature bits through which the passes mark it, its senses and
// translation candidates, and what is written around its translation.
//
// The rule passes read and write the fields directly. The virtual operations
// keep one fixed order (SetClass first, BuildTranslations last); those without
// a base behaviour do nothing here and are always called through the base.
//
// A word, its meanings and candidates belong to the one translation thread
// that runs its utterance; the options it reads are those of its run
// (Context.Settings()), never the live settings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/entry_model.h"
#include "dictionaries/search_options.h"
#include "foundation/char_set.h"
#include "foundation/grammar_features.h"
#include "foundation/lang_types.h"
#include "foundation/word_classes.h"
#include "utterance/meanings.h"
#include "utterance/run_context.h"
#include "utterance/translations.h"
#include "utterance/word_class_set.h"

namespace zendra {

class TCustomWypSlowa;
class TCustomWypGrupa;
class TWypowiedzenia;

// The inflection parameters last used to build a word's target form.
struct TInflectionRecord {
  int Number = 0;
  int Case = 0;
  int Gender = 0;
  int Tense = 0;
  int Person = 0;
  int VerbForm = 0;
  int SubjectGender = 0;
  int SubjectNumber = 0;
  // The part of speech handed to the generator, then a character.
  char PartOfSpeechMark[2] = {0, 0};
};

// Senses collected for a word; they belong to its meanings' entries.
using TSenseList = std::vector<TTransSlownikZnaczenie*>;

// The values of a word that the rule passes read and write, apart from its
// meanings and candidates: one copyable record, so that a word can be given
// its defaults in one assignment (the word list's empty word is, each time it
// is handed out).
struct TWordValues {
  // --- Token ---
  std::string Form;
  std::u16string SourceTextW;  // the token as the source text had it
  int SourceStart = 0;         // first character in the source text
  int SourceEnd = 0;           // the position after the token
  std::string Lemma;
  std::uint8_t CapitalFlag = 0;  // stands where the sentence-initial capital belongs
  // The dictionary form was found only after capitalising, title-casing or
  // upper-casing the token.
  std::uint8_t FoundCapitalized = 0;
  std::uint8_t FoundTitleCase = 0;
  std::uint8_t FoundUpperCase = 0;

  // --- Classification ---
  int ClassCode = -1;  // -1 undetermined, 0 a word without output
  int SecondaryClass = 255;
  TPartOfSpeech PartOfSpeech = kPosNone;
  TPartOfSpeech ForcedPartOfSpeech = kPosNone;  // used by the sub-record choice
  TPartOfSpeechSet PartOfSpeechSet = 0;
  int SavedClass = 0;
  int InitialClass = 0;
  std::uint8_t Guessed = 0;
  // The dictionaries do not know the word: its class was unknown and it
  // begins with a letter or digit. Unlike Guessed, which the translation
  // candidates reuse for a word left without any, nothing but the class and
  // the meanings change it.
  std::uint8_t Unknown = 0;
  TWordFeatureSet Features;
  std::uint8_t MeaningApplied = 0;

  // --- Grammatical data ---
  int Gender = -1;
  TCharSet GenderSet;
  int Number = -1;
  std::string CaseCodes;
  int PersonNumber = 0;  // traced "pn"
  int Tense = 0;         // "vt"
  int Aspect = 0;        // "va"
  int Voice = 0;         // "vox"
  int Negation = 0;      // "N"
  int Infinitive = 0;    // "inf"
  int Degree = 0;        // degree of comparison of the translation; 0 none
  TCharSet PersonSet;
  TCharSet TenseSet;
  TRodzajCasus GenderCase;
  // Imposed on the translation; -1 (person 0) none.
  int TargetGender = -1;
  int TargetNumber = -1;
  int TargetCase = -1;
  int TargetPerson = 0;
  int TargetVerbForm = -1;
  int VerbDetail = 0;
  // Imposed on a predicate word by its subject; -1 none.
  int SubjectNumber = -1;
  int SubjectGender = -1;
  int SubjectPerson = -1;
  int QuantityAgreement = 0;
  double NumericValue = 0;
  std::uint8_t EdMark = 0;   // 1 adjectival "#A", 2 verbal "#V"
  std::uint8_t IngMark = 0;  // 1 adjectival "@A", 2 nominal "@S", 3 adverbial "@D"

  // --- Readings and translations (the meanings and candidates are the word's) ---
  TSenseList Senses;
  std::string SenseFilter;    // tag list of sense texts that CollectSenses prefers
  int ChosenTranslation = 0;  // -1 none
  std::uint8_t ChosenTranslationFlags = 0;
  std::string ChosenArticle;
  std::uint8_t TranslationsBuilt = 0;
  std::string FixedText;  // number, Roman numeral, initial
  std::uint8_t SearchResultFlags = 0;
  std::string SearchFoundKey;
  std::vector<std::string> SearchLines1;
  std::vector<std::string> SearchLines2;
  // The word's digit while the sentence variants are enumerated.
  int VariantCounter = 0;

  // --- Output ---
  std::uint8_t Output = 1;     // 0 suppresses the translation
  std::uint8_t Translate = 1;  // 0 copies Form
  std::string OutputText;
  TLangIndex OutputLanguage = kLangPolish;  // the run's target language unless a rule says
  std::string TextBefore;                   // around the whole word output
  std::string TextAfter;
  std::string AddedBefore;  // between TextBefore and the translation, and after it
  std::string AddedAfter;
  std::string PrefixText;  // joined to the translation with a blank
  std::string SuffixText;
  std::string PreWords;
  std::string TargetPreWord;   // right before the translation
  std::string TargetPostWord;  // right after it
  std::string SurroundBefore;
  std::string SurroundAfter;
  int LinkedWord = -1;    // its chosen translation is appended in parentheses
  std::string RuleTrace;  // " [TAG1] [TAG2] "
  TInflectionRecord InflectionRecord;
};

class TCustomWypSlowo : public TWordValues {
 public:
  // OnChange (word, its index): fired after a translation has been selected.
  using TChangeEvent = std::function<void(TCustomWypSlowo&, int)>;

  // List: the word list that creates the word (none for a word on its own);
  // Context: the run's, which the list hands down.
  TCustomWypSlowo(TCustomWypSlowa* List, const TRunContext& Context);
  TCustomWypSlowo(const TCustomWypSlowo&) = delete;
  TCustomWypSlowo& operator=(const TCustomWypSlowo&) = delete;
  virtual ~TCustomWypSlowo();

  // Words are made and freed by the thousand per paragraph, and at their size
  // each allocation would have the allocator sort all its free chunks: a
  // thread keeps the blocks of the words it freed for the next ones of the
  // same size.
  static void* operator new(std::size_t Size);
  static void operator delete(void* Block, std::size_t Size) noexcept;

  const TRunContext Context;
  TCustomWypSlowa* WordList;  // not owned
  TZnaczenia Meanings;
  TTlumaczenia Translations;
  // A word list that the Polish-source analysis attaches to the word; owned.
  std::unique_ptr<TCustomWypSlowa> AttachedWords;
  // The utterances of the bracketed text after the word; owned, none for
  // most words.
  std::unique_ptr<TWypowiedzenia> NestedUtterances;

  TChangeEvent OnChange;

  // Word analyses running inside each other on one list (pieces split off a
  // token, each analysed while it is added): deeper than this, the rest of
  // the token stays one text word.
  static constexpr int kMaxSplitDepth = 12;
  // A word whose analysis started again this often stays a text word.
  static constexpr int kMaxReanalyses = 16;

  // --- Virtual operations, in slot order ---
  // Guessed := Unknown := 0 and ClassCode := Code; a positive code sets PartOfSpeech
  // (4 with feature 50, 8 with 51, else that of the class), 0 switches the
  // output off, -1 on a token beginning with a letter or digit guesses class
  // 1, a noun.
  virtual void SetClass(int Code);
  virtual void SetSecondaryClass(int Code);
  // Analyses the token after its form was set.
  virtual void AnalyseWord();
  // Looks a form up and adds meanings; whether any were found.
  virtual bool LookUpForm(const std::string& Form, bool SecondPass, bool NoPrepare);
  virtual void PrepareMeanings() = 0;
  virtual void DeriveMeaningFeatures() = 0;
  // The sub-record of a meaning that fits the word; -1 none.
  virtual int ChooseSubrecord(int MeaningIndex, bool Option1, bool Option2);
  // Fills Senses with the senses of one sub-record of a meaning, in order of
  // preference; whether any were collected. Passes 0..4 run until one
  // collects: 0 the main-meaning mark, 1 a sense whose words are an item of
  // SenseFilter, 2 a sense of the profile domains, 3 the plus mark, 4 any
  // sense. A pass takes its first sense, or with Several (passes 0..3) every
  // sense that qualifies; a perfective (16) or imperfective (17) word takes
  // the partner of its aspect that follows the sense instead. AllSenses then
  // appends every other sense of the sub-record.
  virtual bool CollectSenses(int MeaningIndex, int SubrecordIndex, bool Several, bool AllSenses);
  // The word's group; the list's empty group, reset, when it is in none.
  virtual TCustomWypGrupa& GetGroup() = 0;
  virtual void SetGroup(TCustomWypGrupa* Group) = 0;
  // The group GetGroup gives, or any other object when that is the empty
  // group, without resetting the empty group: for comparing with real groups.
  virtual const TCustomWypGrupa* GroupForComparison() { return &GetGroup(); }
  // The token becomes plain text: no meanings, Form and Lemma Text, the class
  // guessed again, of the features only 74..76, 222 and 223 kept (74 set),
  // the found-case flags, genders, numbers, cases and role marks reset.
  virtual void ResetToText(const std::string& Text);
  virtual void AddFeature(int Bit);
  virtual void FilterMeanings();
  virtual void BuildTranslations();

  // --- Features; bits outside 0..231 are ignored and read as absent ---
  void RemoveFeature(int Bit) { Features.Remove(Bit); }
  bool HasFeature(int Bit) const { return Features.Contains(Bit); }
  void AddFeatures(const TWordFeatureSet& Set) { Features |= Set; }
  void RemoveFeatures(const TWordFeatureSet& Set) { Features -= Set; }
  bool HasAllFeatures(const TWordFeatureSet& Set) const { return (Features & Set) == Set; }
  bool HasAnyFeature(const TWordFeatureSet& Set) const { return !(Features & Set).Empty(); }
  // Web or e-mail address, file name (feature 75).
  bool IsAddress() const;
  // Features 155..159 as parts of speech, with PartOfSpeech itself.
  TPartOfSpeechSet GetPartOfSpeechMask() const;

  // --- Form tests (tag lists) ---
  bool FormInList(std::string_view TagList, bool IgnoreCase = false,
                  bool StripDigits = false) const;
  bool FormEquals(std::string_view Word, bool IgnoreCase = false, bool StripDigits = false) const;
  // Some blank-separated part of Form is in the tag list.
  bool FormHasTagWord(std::string_view TagList, bool IgnoreCase = false,
                      bool StripDigits = false) const;

  // --- Texts ---
  // Replaces Form without any analysis.
  void SetFormText(const std::string& Text) { Form = Text; }
  // Text trimmed, then a blank, appended to TextBefore; nothing for "".
  void AddTextBefore(std::string_view Text);
  // A blank, then Text trimmed, appended to TextAfter; nothing for "".
  void AddTextAfter(std::string_view Text);
  // Appends Tag, trimmed and followed by a blank, unless RuleTrace already
  // holds it; an empty trace gets a blank first.
  void AddRuleTag(std::string_view Tag);
  bool HasAlternativeTranslations() const;

  // --- Analysis entry points ---
  // A new, non-empty form without soft hyphens: the meanings go, features 74
  // and 76 are cleared, and the word is analysed again. The same or an empty
  // form changes nothing.
  void SetForm(const std::string& NewForm);
  // Looks Form up (a second pass when the first finds nothing) and takes the
  // first meaning over; whether it was found. False for an empty form.
  bool LookUp();
  // Lemma, and unless KeepClass the class values, of the first meaning, once;
  // without meanings the word becomes plain text.
  void ApplyFirstMeaning(bool KeepClass);
  // Takes over what a rule-based search of the form found: nothing when its
  // result flags are empty.
  void ApplySearchResult(const TZnajdzOpcje& SearchRecord);

  // NestedUtterances, created on first call with the thread and the context
  // of the list that owns the word's utterance (the word's own context and
  // no thread when it stands in none).
  TWypowiedzenia& CreateNestedUtterances();

  // The word's index in its word list; -1 when it stands in none.
  int GetIndex() const;

  // --- Meaning selection (word_meanings.cpp) ---
  // A valid Index: that meaning moves to the front and gives the lemma and,
  // unless KeepClass, the class values; MeaningApplied := 1. Any other index
  // turns the word into plain text.
  void SelectMeaning(int Index, bool KeepClass);
  // The first meaning whose class can act as PartOfSpeech moves to the front
  // and gives its lemma and class, a class of several parts of speech
  // narrowed to that one. False for 13 and 15, or when none fits.
  bool SelectMeaningOfPartOfSpeech(TPartOfSpeech PartOfSpeech);
  // SelectMeaning of the first meaning with exactly that lemma or with a
  // class of the set; false when there is none.
  bool SelectMeaningOfLemma(std::string_view Lemma, bool KeepClass);
  bool SelectMeaningOfClass(const TWordClassSet& Classes, bool KeepClass);
  // Every meaning of a class of the set gets NewClass.
  void RecodeMeaningClasses(const TWordClassSet& Classes, int NewClass);
  bool HasMeaningOfPartOfSpeech(TPartOfSpeech PartOfSpeech) const;
  bool HasMeaningOfClass(const TWordClassSet& Classes) const { return Meanings.HasClass(Classes); }
  // Deletes the meanings of that part of speech (nothing for 13 and 15);
  // when the applied first meaning went, the new first one is applied.
  void DeleteMeaningsOfPartOfSpeech(TPartOfSpeech PartOfSpeech);
  // Some sense of meaning Index has a domain of the run's active domains.
  bool MeaningFitsTextProfile(int Index) const;
  // While the first meaning is a user dictionary's that does not fit the
  // text profile, it goes last; at most once per meaning.
  void MoveUserMeaningsOutsideProfileLast();

  // --- Senses and dictionary data (word_senses.cpp) ---
  // The meanings are read in order, those of a user dictionary left out,
  // each through its usable sub-record (ChooseSubrecord with both options)
  // and the first sense CollectSenses gives without Several.
  //
  // The valency item of Preposition with a target case: Preposition and Case
  // := its target preposition and case. False (Case -1) when the deciding
  // sense has none.
  bool FindValencyPreposition(std::string& Preposition, int& Case);
  // The same, preferring an item whose source case is one of CaseCodes
  // (plural letters A..F read as 1..6); the first meaning that gives a
  // preposition or a case decides. False, Preposition empty, when none does.
  bool FindValencyPrepositionForCases(std::string& Preposition, int& Case,
                                      std::string_view CaseCodes);
  // Rule-given translations: "/"-separated meaning texts in the dictionary
  // notation ("o $6", "dużo *9/wiele *9"). Each becomes a new sense, in
  // front and with the main-meaning mark, of the usable sub-record of every
  // meaning not from a user dictionary, and the word gets feature 195. A text
  // without words switches the output off.
  void ForceTranslation(std::string_view Texts);
  // The words of the first translation, or the fixed text, or Form.
  void GetFirstTranslation(bool FirstMeaningOnly, std::string& Text);
  // The inflection code of the first target word whose part of speech is in
  // the mask (any with bit 14 of the mask), with its "*" only with KeepStar;
  // empty when none.
  void GetTranslationWordOfPartOfSpeech(bool KeepStar, TPartOfSpeechSet PartOfSpeechMask,
                                        std::string& Code);
  // Gender (-1 none) and number (0 none) of the translation, by the codes of
  // its words (a user-dictionary sense: by the user's code); for a Polish
  // target a first word in -anie/-enie without a gender gives 4.
  void GetTargetGenderAndNumber(int& Number, int& Gender);
  // TargetGender and TargetNumber when they are set, else the translation's.
  int GetTargetGender();
  int GetTargetNumber();

  // --- Translation candidates and output (word_output.cpp) ---
  // Candidate Index moves to the front and is chosen; its words give the
  // agreement values of the word's group. An invalid index chooses none
  // (-1). OnChange fires either way.
  void SelectTranslation(int Index);
  int TranslationCount() const { return Translations.Count(); }
  // The translation of candidate Index as written: its target form (every
  // distinct candidate's, "A {B, C}", outside the manual and interpretation
  // modes and mode 1), the article, the pre-words and the texts the rules and
  // the group put around it, in the letter case of the source. Empty without
  // output.
  void GetTranslationText(int Index, std::string& Text);
  void GetChosenTranslationText(std::string& Text) { GetTranslationText(ChosenTranslation, Text); }
  // GetTranslationText with the surroundings and every text before and after
  // the word.
  void GetOutputText(int Index, std::string& Text);
  void GetTranslationEntryText(int Index, std::string& Text) const;
  // OutputText := the chosen translation text. A Polish source word whose
  // English or German text keeps Polish letters was left in Polish: its
  // OutputLanguage becomes the source language.
  void StoreOutputText();

  // --- Recognisers of tokens the dictionaries do not hold (word_recognisers.cpp) ---
  // Each says whether it recognised (or split) the token; a token it does not
  // recognise is left as it was. The analysis of each source language calls
  // them in its own order, right after the word got its form.
  //
  // Web or e-mail address, file name: feature 75, no capital, class 15
  // (Polish source) or 1.
  bool DetectAddress();
  // Cardinal and ordinal numbers, years, ranges, dates, times of day: a fixed
  // text, the numeral or noun class, feature 18, its value.
  bool DetectNumber();
  // Letters c, d, i, l, m, v, x in one letter case (upper case only with
  // UpperCaseOnly); the numeral is not checked for being well formed.
  bool DetectRomanNumeral(bool UpperCaseOnly);
  // A capital and a dot ("J."): feature 189, and after a given name or a
  // capitalised word 179 and 188 too.
  bool DetectInitial();
  // "and/or": the word keeps "and" with the slash as its After text, "or" is
  // appended to the list; both get feature 160. A leading slash goes to the
  // Before text. Needs the word's list.
  bool SplitAtSlash();
  // "a..b": the word keeps "a", ".." becomes its After text, "b" is appended
  // to the list; both get feature 160. Needs the word's list.
  bool SplitAtDoubleDot();

  // Every value its default, the meanings, candidates, attached words and
  // nested utterances gone; the list, the context and the change event stay. Not for the rules:
  // the word list gives its empty word a clean state with it. A word class
  // with values of its own resets them too and calls this.
  virtual void ResetToDefaults();

 protected:
  // For the AnalyseWord of the languages: Round is one run of the analysis
  // steps over Form. A step that gives the word a new form (SetForm) has the
  // running analysis start again in place instead of inside itself, at most
  // kMaxReanalyses times; beyond kMaxSplitDepth analyses open on the list
  // the word becomes plain text at once.
  void AnalyseInRounds(const std::function<void()>& Round);
  // A new form analysed at once, inside the running analysis, where the step
  // goes on afterwards.
  void SetFormNow(const std::string& NewForm);
  // A new word of Text appended to the list and analysed, with Before and
  // After as its surrounding texts and Start..End as its source positions;
  // nullptr when the word stands in no list or Text makes no word.
  TCustomWypSlowo* AppendPiece(const std::string& Text, int Start, int End,
                               const std::string& Before, const std::string& After);
  // The word's own text after it, taken away from it (empty in no list).
  std::string TakeTextAfter();

  // The sub-record of meaning Index that translates it (ChooseSubrecord with
  // both options); -1 none.
  int UsableSubrecord(int MeaningIndex) { return ChooseSubrecord(MeaningIndex, true, true); }
  // The first sense CollectSenses gives for the usable sub-record of meaning
  // Index, without Several; nullptr when there is none.
  TTransSlownikZnaczenie* FirstCollectedSense(int MeaningIndex);

  // For the GetGroup of the languages: Group, or the list's empty group reset
  // to its defaults when Group is that group (or none), so that a rule
  // writing through the group of a word in no group never changes what a
  // later read sees.
  TCustomWypGrupa& GroupOrEmpty(TCustomWypGrupa* Group);

 private:
  // Lemma and, unless KeepClass, the class values of meaning 0, set
  // directly; MeaningApplied := 1.
  void TakeOverFirstMeaning(bool KeepClass);

  // While the word asks a linked word for its text.
  bool WritingTranslation_ = false;
  // While AnalyseInRounds runs, and whether a step asked for another round.
  bool Analysing_ = false;
  bool AnalyseAgain_ = false;
  // The open analyses of a word in no list.
  int OwnOpenAnalyses_ = 0;
  // Where the word list last found the word (IndexOfWord checks it).
  friend class TCustomWypSlowa;
  mutable int PlaceHint_ = -1;
};

}  // namespace zendra
