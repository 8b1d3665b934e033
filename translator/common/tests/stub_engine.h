// The stub engine of the translation-thread tests: while a TStubEngine lives,
// the utterance lists of Polish and English create utterances of the test
// analyser whose words are translated from a table.
//
// A word's analysis moves a final "." or "," of its form (and of its source
// range) into the text after it, then looks the form up in Words: "dom|budynek" gives the candidates
// "dom" and "budynek" (the first chosen), a form not in the table is an
// unknown word (a guessed noun without candidates). Generation stores each
// word's output text as the utterance model writes it. Hooks run on the
// translation thread.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>

#include "utterance/utterance.h"
#include "utterance/word.h"

namespace zendra::enginestub {

class TStubEngine {
 public:
  explicit TStubEngine(std::map<std::string, std::string> Words = {});
  ~TStubEngine();
  TStubEngine(const TStubEngine&) = delete;
  TStubEngine& operator=(const TStubEngine&) = delete;

  // Set before a translation starts.
  std::map<std::string, std::string> Words;
  // At the start of every utterance's analysis and generation.
  std::function<void(TCustomWypowiedzenie&)> OnAnalyse;
  std::function<void(TCustomWypowiedzenie&)> OnGenerate;

  std::atomic<int> Analysed{0};
  std::atomic<int> Generated{0};

  void AnalyseWord(TCustomWypSlowo& Word) const;
};

}  // namespace zendra::enginestub
