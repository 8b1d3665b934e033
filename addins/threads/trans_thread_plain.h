// TCustomTransThreadPlain: the text translator of the host threads. It runs
// the engine over the current input texts (ParagraphText, ParagraphTextW) and
// rebuilds the target text word by word in WideOutput.
#pragma once

#include <string>

#include "addins/threads/custom_trans_thread2.h"

namespace zendra {

class TCustomTransThreadPlain : public TCustomTransThread2 {
 public:
  using TCustomTransThread2::TCustomTransThread2;

  // The UTF-16 target text of the current item.
  std::u16string WideOutput;

 protected:
  // Splits the input into utterances and, for each in turn, analyses,
  // generates and appends it, then records its analysis. A termination
  // request ends the loop after the analysis or after any word appended;
  // WideOutput then holds what was written so far.
  void TranslateText();
  // Appends the leading text, each word's output (with its nested utterances
  // after it) and the trailing text of Utterance to WideOutput, and sets
  // UtteranceOutput to the 8-bit form of all of WideOutput. An archived
  // utterance has no words: its stored translation stands in their place.
  void AppendUtterance(TCustomWypowiedzenie& Utterance);

  // Called after each word's text was appended, on the interface thread. The
  // run makes that call only for a worker that overrides this: the first
  // word reaches this empty body once, and no further calls are made. An
  // override does not call it.
  virtual void DoWordDone();

  void DoPrepare() override {}
  void DoStart() override {}
  void DoBeforeRun() override {}
  void DoAfterRun() override {}
  void DoFinish() override {}
  void DoCleanup() override {}
  void DoError() override {}

 private:
  void AppendWordDone();

  // Written on the interface thread inside a synchronous call, read by the
  // worker after it.
  bool WordDoneIsEmpty_ = false;
};

// Engine text of a UTF-16 host text; one table serves every language of the
// product, and the host threads convert as English.
std::string HostTextToAnsi(std::u16string_view Text);

}  // namespace zendra
