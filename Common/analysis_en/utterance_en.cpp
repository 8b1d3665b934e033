/*
 * Ties the English utterance to the engine. Construction connects the word list's group-change
 * callback to the utterance, and the three stages of a translation pass straight to the base
 * class. RegisterEnglishAnalyser has to run before utterance lists can create this type for
 * English sources.
 */
#include "analysis_en/utterance_en.h"

#include "foundation/lang_types.h"

namespace zendra {

TWypowiedzenieEn::TWypowiedzenieEn(TWypowiedzenia* Owner)
    : TCustomWypowiedzenie(Owner), WordList_(this, Owner ? Owner->Context : TRunContext()) {
  // The callback holds this, so it is valid only while the utterance stays at its address.
  WordList_.OnGroupChange = [this](TCustomWypSlowa& Sender, int GroupIndex, int FirstWord) {
    GroupKindChanged(Sender, GroupIndex, FirstWord);
  };
}

TWypowiedzenieEn::~TWypowiedzenieEn() = default;

TWypSlowaEn& TWypowiedzenieEn::Words() { return WordList_; }

// The analysis driver fills these in; the base runs the nested utterances.
void TWypowiedzenieEn::Analyse(int Mode) { TCustomWypowiedzenie::Analyse(Mode); }

void TWypowiedzenieEn::Generate() { TCustomWypowiedzenie::Generate(); }

void TWypowiedzenieEn::RecordAnalysis() { TCustomWypowiedzenie::RecordAnalysis(); }

void TWypowiedzenieEn::GroupKindChanged(TCustomWypSlowa&, int, int) {}

void RegisterEnglishAnalyser() {
  RegisterUtteranceCreator(kLangEnglish, [](TWypowiedzenia& List) {
    return std::make_unique<TWypowiedzenieEn>(&List);
  });
}

}  // namespace zendra
