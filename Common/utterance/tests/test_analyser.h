// Shared by the utterance tests: a concrete word of the utterance model whose
// analysis steps are recorded and whose look-up answers from readings given
// by the test, its group and word list, and dictionary entries read by the
// main dictionary of a working mode as this product sets it up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/entry_parser.h"
#include "dictionaries/line_list.h"
#include "foundation/lang_types.h"
#include "foundation/word_classes.h"
#include "utterance/utterance.h"
#include "utterance/utterance_list.h"
#include "utterance/word.h"
#include "utterance/word_group.h"
#include "utterance/word_list.h"

namespace zendra::utttest {

// Sets this product's identity and working mode (the letter sets and the
// dictionaries' configuration follow the mode).
void UseWorkingMode(TWorkingMode Mode);

// Line parsed into Entry as the translators' main dictionary of Mode reads it.
// False when the line was damaged.
bool ParseEntry(TTransSlownikSlowo& Entry, std::string_view Line, TWorkingMode Mode = EngPol);

struct TTestReading {
  std::string Lemma;
  int ClassCode = 1;
  TPartOfSpeech PartOfSpeech = kPosNoun;
};

class TTestWypSlowo : public TCustomWypSlowo {
 public:
  // A word on its own, in no list.
  explicit TTestWypSlowo(const TRunContext& Context = {});
  TTestWypSlowo(TCustomWypSlowa* List, const TRunContext& Context);

  // The readings that the first and the second look-up pass add.
  std::vector<TTestReading> FirstPass;
  std::vector<TTestReading> SecondPass;

  // What ran: one entry per call.
  int AnalyseCount = 0;
  std::vector<bool> LookUpPasses;  // SecondPass of each LookUpForm

  void AnalyseWord() override {
    ++AnalyseCount;
    if (Analysis) Analysis(*this);
  }
  bool LookUpForm(const std::string& Form, bool SecondPass, bool NoPrepare) override;
  void PrepareMeanings() override {}
  void DeriveMeaningFeatures() override {}
  // The meaning's chosen sub-record, else its first one; -1 without any.
  int ChooseSubrecord(int MeaningIndex, bool, bool) override {
    const TZnaczenie& m = Meanings.Get(MeaningIndex);
    if (m.Subrecord >= 0) return m.Subrecord < m.Entry.Subrecords.Count() ? m.Subrecord : -1;
    return m.Entry.Subrecords.Count() > 0 ? 0 : -1;
  }
  // A word in no list has only a group set by SetGroup.
  TCustomWypGrupa& GetGroup() override { return GroupOrEmpty(Group); }
  void SetGroup(TCustomWypGrupa* NewGroup) override { Group = NewGroup; }

  // Optional: what AnalyseWord runs after counting (a language's analysis,
  // such as its recognisers).
  std::function<void(TTestWypSlowo&)> Analysis;

 private:
  TCustomWypGrupa* Group = nullptr;
};

// Prepositional as the kind-4 group, the subject as the kind-6 group.
class TTestWypGrupa : public TCustomWypGrupa {
 public:
  using TCustomWypGrupa::TCustomWypGrupa;
  bool IsPrepositional() override { return Kind == 4; }
  bool IsSubject() override { return Kind == 6; }
};

class TTestWypSlowa : public TCustomWypSlowa {
 public:
  explicit TTestWypSlowa(const TRunContext& Context = {}) : TCustomWypSlowa(nullptr, Context) {}
  TTestWypSlowa(TCustomWypowiedzenie* Utterance, const TRunContext& Context)
      : TCustomWypSlowa(Utterance, Context) {}

  // Given to every word the list creates, before it is analysed.
  std::function<void(TTestWypSlowo&)> WordAnalysis;

  TTestWypSlowo& GetWord(int Index) override {
    return static_cast<TTestWypSlowo&>(WordOrEmpty(Index));
  }
  TTestWypGrupa& GetGroup(int Index) override {
    return static_cast<TTestWypGrupa&>(GroupOrEmpty(Index));
  }
  std::unique_ptr<TCustomWypSlowo> CreateWord() override;
  std::unique_ptr<TCustomWypGrupa> CreateGroup() override {
    return std::make_unique<TTestWypGrupa>(this);
  }

  // Adds the blank-separated words of Text as the paragraph splitter does,
  // with the blank before each word in its Before text, the first word with
  // the capital.
  void AddWords(std::string_view Text);
  // The forms of the words, joined by blanks.
  std::string Forms();
  // The whole text: LeadingText, per word Before, Form and After, then
  // TrailingText.
  std::string Text();
};

// An utterance of the test analyser: its word list, and the driving
// operations written to Log as "<SourceText> <operation> [<mode>]" before
// the base runs them on the nested utterances.
class TTestWypowiedzenie : public TCustomWypowiedzenie {
 public:
  explicit TTestWypowiedzenie(TWypowiedzenia* Owner);

  TTestWypSlowa WordList;
  std::vector<std::string>* Log = nullptr;

  TTestWypSlowa& Words() override { return WordList; }
  int FindInfinitive(int) override { return -1; }
  bool IsVerbWord(int) override { return false; }
  bool IsAdjectivalGroup(int) override { return false; }
  int FindSubject(int, bool) override { return -1; }
  void Analyse(int Mode) override;
  void Generate() override;
  void RecordAnalysis() override;
};

// While it lives, the utterance lists of Language create TTestWypowiedzenie
// utterances that write to Log.
class TTestUtteranceRegistration {
 public:
  explicit TTestUtteranceRegistration(TLangIndex Language, std::vector<std::string>* Log = nullptr);
  ~TTestUtteranceRegistration();
  TTestUtteranceRegistration(const TTestUtteranceRegistration&) = delete;
  TTestUtteranceRegistration& operator=(const TTestUtteranceRegistration&) = delete;

 private:
  TLangIndex Language;
};

// Binds the translators' main dictionary (the program's dictionary set) to a
// compiled fixture for Mode while it lives, as loading the dictionaries of
// the working mode does.
class TMainDictionaryFixture {
 public:
  TMainDictionaryFixture(TWorkingMode Mode, const char* File);
  ~TMainDictionaryFixture();
  TMainDictionaryFixture(const TMainDictionaryFixture&) = delete;
  TMainDictionaryFixture& operator=(const TMainDictionaryFixture&) = delete;

  // Appends the meaning of Headword as a look-up would: a copy of its
  // entry, the headword as lemma, the class and its part of speech. Fails
  // the test when the fixture has no such headword.
  TZnaczenie& AddMeaning(TZnaczenia& Meanings, std::string_view Headword, int ClassCode,
                         std::uint8_t DictionaryKind = DictKindMain);

 private:
  std::unique_ptr<TLineList> Lines;
};

// A meaning appended to the list: lemma, class, weight and dictionary kind.
TZnaczenie& AddMeaning(TZnaczenia& Meanings, std::string_view Lemma, int ClassCode, int Weight = 50,
                       std::uint8_t DictionaryKind = DictKindMain);

}  // namespace zendra::utttest
