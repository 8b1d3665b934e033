// The interactive steps of a translation job: the worker sleeps while a
// dialog of the interface thread waits for the user.
#include "translator/translation_thread.h"
#include "translator/translation_window.h"

namespace zendra {
namespace {

// The Number-th word counted depth-first from Utterance; Number counts down.
TCustomWypSlowo* WordByNumber(TCustomWypowiedzenie& Utterance, int& Number) {
  TCustomWypSlowa& words = Utterance.Words();
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    // Number is one counter shared by the whole recursion, so a nested call that finds nothing
    // still leaves it lowered by the words it passed. With A holding nested B and C, then D,
    // number 3 goes 3 at A, 2 at B, 1 at C and 0 at D, which is returned.
    if (Number-- == 0) return &word;
    if (word.NestedUtterances == nullptr) continue;
    for (int n = 0; n < word.NestedUtterances->Count(); ++n) {
      if (TCustomWypSlowo* found = WordByNumber(*word.NestedUtterances->GetItem(n), Number))
        return found;
    }
  }
  return nullptr;
}

}  // namespace

TCustomWypSlowo* TTranslatorThread::FindWordByNumber(int Number) const {
  if (CurrentUtterance == nullptr || Number < 0) return nullptr;
  return WordByNumber(*CurrentUtterance, Number);
}

void TTranslatorThread::ChooseWordsManually(TCustomWypowiedzenie& Utterance) {
  TCustomWypSlowa& words = Utterance.Words();
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    if (word.HasAlternativeTranslations() && Dialogs_ != nullptr) {
      CurrentWord = &word;
      CurrentWordIndex = i;
      // Old answers are cleared before each wait; one left from the previous word would satisfy
      // the ready test at once.
      Declined = false;
      ChosenTranslation = -1;
      if (!WaitForUser(
              TWaitStep::ManualChoice,
              [this] { Dialogs_->ShowManualChoice(*this, TTranslationDialogs::kManualPerWord, -1); },
              [this] { return Declined.load() || ChosenTranslation.load() >= 0; })) {
        return;
      }
      // A skipped word keeps its automatic choice.
      if (ChosenTranslation >= 0) word.SelectTranslation(ChosenTranslation);
    }
    if (word.NestedUtterances != nullptr) {
      for (int n = 0; n < word.NestedUtterances->Count(); ++n) {
        ChooseWordsManually(*word.NestedUtterances->GetItem(n));
        // The nested call returns nothing, so a stop inside it is seen here and unwinds all
        // levels.
        if (IsTerminated()) return;
      }
    }
  }
}

void TTranslatorThread::CorrectSentence() {
  Declined = false;
  ContinueRequested = false;
  CurrentWord = FindWordByNumber(0);
  if (CurrentWord == nullptr || Dialogs_ == nullptr) return;
  // The result is not needed: ChooseCurrentTranslation changes the words directly during the wait,
  // so nothing is left to apply.
  WaitForUser(
      TWaitStep::SentenceCorrection,
      [this] { Dialogs_->ShowManualChoice(*this, TTranslationDialogs::kManualCorrection, 0); },
      [this] { return ContinueRequested.load(); });
}

void TTranslatorThread::WaitForMeaningsGrid(TCustomWypowiedzenie& Utterance) {
  if (!AnyWordHasAlternatives(Utterance) || Dialogs_ == nullptr) return;
  Declined = false;
  ContinueRequested = false;
  Sync([this] { ShowMeaningsPanel(); });
  if (!WaitForUser(TWaitStep::MeaningsGrid, [this] { Dialogs_->FillMeaningsGrid(*this); },
                   [this] { return Declined.load() || ContinueRequested.load(); })) {
    return;
  }
  // Declining here ends the whole job, whereas in ChooseWordsManually it skips one word.
  if (Declined) Stop();
}

void TTranslatorThread::ChooseSentenceVariant(TCustomWypowiedzenie& Utterance) {
  TCustomWypSlowa& words = Utterance.Words();
  // The count may exceed kMaxVariants; ShowSentenceChoice then asks before listing. It must be set
  // before the wait, because that step reads it.
  VariantCount = static_cast<std::uint64_t>(words.BuildSentenceVariants());
  ChosenVariant = -1;
  Declined = false;
  if (Dialogs_ == nullptr) {
    ChosenVariant = 0;
  } else if (!WaitForUser(TWaitStep::SentenceChoice,
                          [this] { Dialogs_->ShowSentenceChoice(*this); },
                          [this] { return Declined.load() || ChosenVariant.load() >= 0; })) {
    return;
  }
  if (Declined) {
    Stop();
    return;
  }
  // The index is 0 or more here: the wait ends on a decline, handled above, or on a chosen
  // variant.
  words.ApplySentenceVariant(ChosenVariant);
}

}  // namespace zendra
