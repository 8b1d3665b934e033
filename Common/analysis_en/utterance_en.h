// TWypowiedzenieEn: an utterance with an English source, translated into
// Polish. It owns its English word list; the translation thread calls
// Analyse, Generate and RecordAnalysis once each. Every override ends with
// the base operation, which repeats it on the utterances nested in words.
#pragma once

#include "analysis_en/word_list_en.h"
#include "utterance/utterance.h"
#include "utterance/utterance_list.h"

namespace zendra {

class TWypowiedzenieEn : public TCustomWypowiedzenie {
 public:
  // Owner may be null (an utterance on its own, with default options).
  explicit TWypowiedzenieEn(TWypowiedzenia* Owner);
  ~TWypowiedzenieEn() override;

  // --- Virtual operations, in slot order ---
  TWypSlowaEn& Words() override;
  void SetGroupHead(int I) override;
  bool IsQuestion(int I) override;
  bool IsPredicateWord(int I) override;
  int FindInfinitive(int I) override;
  bool IsVerbWord(int I) override;
  bool IsAdjectivalGroup(int I) override;
  int FindSubject(int I, bool Extend) override;
  void Analyse(int Mode) override;
  void Generate() override;
  void RecordAnalysis() override;

  // The word list's group-change handler; only FirstWord is used.
  void GroupKindChanged(TCustomWypSlowa& Sender, int GroupIndex, int FirstWord);

  // Word I of the list as an English word (the empty word out of range).
  TWypSlowoEn& WordAt(int I) { return WordList_.GetWord(I); }

 private:
  TWypSlowaEn WordList_;
};

// Makes utterance lists with an English source create TWypowiedzenieEn;
// called once at start-up, before any translation runs.
void RegisterEnglishAnalyser();

}  // namespace zendra
