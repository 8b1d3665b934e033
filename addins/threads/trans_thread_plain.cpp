/*
 * Runs the engine over one paragraph and joins the translated words, with the punctuation and
 * spacing around them, into a UTF-16 text and its 8-bit counterpart. Utterances are taken one by
 * one, and nested ones are appended by recursion straight after the word that holds them. Both
 * outputs are emptied at the start of each paragraph, so a caller must take WideOutput before
 * translating the next.
 */
#include "addins/threads/trans_thread_plain.h"

#include "foundation/code_pages.h"
#include "utterance/feature_catalogue.h"
#include "utterance/word_list.h"

namespace zendra {

std::string HostTextToAnsi(std::u16string_view Text) { return WideToAnsiLang(Text, kLangEnglish); }

void TCustomTransThreadPlain::TranslateText() {
  UtteranceOutput.clear();
  WideOutput.clear();
  BeginParagraph(0);
  while (TCustomWypowiedzenie* next = NextUtterance()) {
    TCustomWypowiedzenie& u = *next;
    CurrentUtterance = OutputUtterance = &u;
    u.Analyse(0);
    // Checked before Generate, so an utterance whose analysis was interrupted adds nothing to the
    // output.
    if (IsTerminated()) return;
    u.Generate();
    AppendUtterance(u);
    u.RecordAnalysis();
  }
}

void TCustomTransThreadPlain::AppendUtterance(TCustomWypowiedzenie& Utterance) {
  OutputUtterance = &Utterance;
  const TLangIndex target = Context.TargetLang;
  TCustomWypSlowa& words = Utterance.Words();
  WideOutput += AnsiToWideLang(words.LeadingText, target, true);
  if (Utterance.Archived) {
    WideOutput += AnsiToWideLang(Utterance.ArchivedTranslation, target, true);
  }
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypSlowo& word = words.GetWord(i);
    CurrentWord = &word;
    CurrentWordIndex = i;
    if (word.HasFeature(kFeatNotAnalysed)) {
      // Characters without a byte: the source text itself, which the 8-bit
      // output text would turn into question marks.
      const TPrzedPo& around = words.GetSurroundings(i);
      WideOutput += AnsiToWideLang(around.Before + word.TextBefore + word.AddedBefore,
                                   word.OutputLanguage, true);
      WideOutput += word.SourceTextW;
      WideOutput += AnsiToWideLang(word.AddedAfter + word.TextAfter + around.After,
                                   word.OutputLanguage, true);
    } else {
      std::string text;
      word.GetOutputText(word.ChosenTranslation, text);
      WideOutput += AnsiToWideLang(text, word.OutputLanguage, true);
    }
    AppendWordDone();
    if (word.NestedUtterances != nullptr) {
      for (int n = 0; n < word.NestedUtterances->Count(); ++n) {
        AppendUtterance(*word.NestedUtterances->GetItem(n));
      }
      // The recursive calls left OutputUtterance at a nested utterance; the words that follow
      // belong to this one again.
      OutputUtterance = &Utterance;
    }
    if (IsTerminated()) return;
  }
  WideOutput += AnsiToWideLang(words.TrailingText, target, true);
  // Only what this utterance appended is converted (a character is a byte):
  // the whole output each time made a long paragraph quadratic.
  if (UtteranceOutput.size() > WideOutput.size()) UtteranceOutput.clear();
  // UtteranceOutput's size marks how far the conversion has come: with 10 characters in WideOutput
  // and 6 converted, characters 6 to 9 are added. The clear above keeps this offset within range,
  // as substr throws past the end.
  UtteranceOutput += HostTextToAnsi(std::u16string_view(WideOutput).substr(UtteranceOutput.size()));
}

// The flag is tested before Synchronize, so a worker without an override makes one such call in
// its lifetime rather than one per word.
void TCustomTransThreadPlain::AppendWordDone() {
  if (WordDoneIsEmpty_) return;
  Synchronize([this] { DoWordDone(); });
}

void TCustomTransThreadPlain::DoWordDone() { WordDoneIsEmpty_ = true; }

}  // namespace zendra
