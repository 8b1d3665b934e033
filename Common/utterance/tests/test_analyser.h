// Shared by the utterance tests: a concrete word of the utterance model whose
// analysis steps are recorded and whose look-up answers from readings given
// by the test, and dictionary entries read by the main dictionary of a
// working mode as this product sets it up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/entry_parser.h"
#include "foundation/lang_types.h"
#include "foundation/word_classes.h"
#include "utterance/word.h"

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
  explicit TTestWypSlowo(const TWordContext& Context = {});

  // The readings that the first and the second look-up pass add.
  std::vector<TTestReading> FirstPass;
  std::vector<TTestReading> SecondPass;

  // What ran: one entry per call.
  int AnalyseCount = 0;
  std::vector<bool> LookUpPasses;  // SecondPass of each LookUpForm

  void AnalyseWord() override { ++AnalyseCount; }
  bool LookUpForm(const std::string& Form, bool SecondPass, bool NoPrepare) override;
  void PrepareMeanings() override {}
  void DeriveMeaningFeatures() override {}
  bool CollectSenses(int, int, bool, bool) override { return false; }
  // Only a group set by SetGroup.
  TCustomWypGrupa& GetGroup() override { return *Group; }
  void SetGroup(TCustomWypGrupa* NewGroup) override { Group = NewGroup; }

 private:
  TCustomWypGrupa* Group = nullptr;
};

// A meaning appended to the list: lemma, class, weight and dictionary kind.
TZnaczenie& AddMeaning(TZnaczenia& Meanings, std::string_view Lemma, int ClassCode, int Weight = 50,
                       std::uint8_t DictionaryKind = DictKindMain);

}  // namespace zendra::utttest
