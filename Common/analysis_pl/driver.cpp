// The driving operations of the Polish utterance: the pass sequence of the
// analysis, the final choice of meanings and translations, generation and
// recording. A stop request of the owning thread ends each of them at once.
#include "analysis_pl/utterance_pl.h"
#include "configuration/translation_modes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

// Test modes in which the utterance gives no candidates of its own and keeps
// its spacing.
constexpr TTranslationModeSet kModesWithoutFinalChoice{13, 15, 16};

}  // namespace

bool TWypowiedzeniePl::StopRequested() const { return Owner != nullptr && Owner->StopRequested(); }

void TWypowiedzeniePl::SetParticipleClassSets() {
  ParticipleClasses = TWordClassSet::Range(150, 170);
  PassiveParticipleClasses = TWordClassSet::Range(150, 160);
  ActiveParticipleClasses = TWordClassSet::Range(161, 170);
}

void TWypowiedzeniePl::ChooseWordReadings() {
  for (int i = 0; i < WordList_.WordCount(); ++i)
    if (WordList_.GetWord(i).Translate != 0) ChooseWordReading(i);
}

void TWypowiedzeniePl::Analyse(int Mode) {
  if (WordList_.WordCount() > 0) {
    SetParticipleClassSets();
    const int mode = WordList_.Context.Settings().TrybPracy;
    const auto stop = [this] { return StopRequested(); };
    if (!NonContextTranslationModes.Contains(mode) &&
        !RunPassRows(*this, kPolishPasses, 1, kPolishPassCount, stop))
      return;
    ChooseMeaningsAndTranslations();
    if (StopRequested()) return;
  }
  HandDownPassControls(*this);
  TCustomWypowiedzenie::Analyse(Mode);
}

void TWypowiedzeniePl::ChooseMeaningsAndTranslations() {
  if (kModesWithoutFinalChoice.Contains(WordList_.Context.Settings().TrybPracy)) return;
  WordList_.MoveCapitalToFirstOutputWord();
  // Filtering, then the candidates of the group heads before the rest: a
  // head's choice is what its group's other words agree with.
  for (int i = 0; i < WordList_.WordCount(); ++i)
    if (WordList_.GetWord(i).Translate != 0) WordList_.GetWord(i).FilterMeanings();
  if (StopRequested()) return;
  for (const bool heads : {true, false}) {
    for (int i = 0; i < WordList_.WordCount(); ++i) {
      TWypSlowoPl& word = WordList_.GetWord(i);
      if (word.Translate != 0 && word.HasFeature(kFeatGroupHead) == heads) word.BuildTranslations();
    }
    if (StopRequested()) return;
  }
}

void TWypowiedzeniePl::Generate() {
  const int mode = WordList_.Context.Settings().TrybPracy;
  for (int i = 0; i < WordList_.WordCount(); ++i) WordList_.GetWord(i).StoreOutputText();
  if (!kModesWithoutFinalChoice.Contains(mode)) WordList_.FixPunctuationSpacing();
  if (StopRequested()) return;
  if (WordList_.Context.TargetLang == kLangEnglish) {
    InvertQuestionAuxiliary();
    InvertAfterAdverb();
    JoinHyphenatedCompounds();
    RemoveDoubleTo();
  }
  AdjustPunctuation();
  TCustomWypowiedzenie::Generate();
}

void TWypowiedzeniePl::RecordAnalysis() {
  StoreClauseSubjects();
  if (StopRequested()) return;
  WriteAnalysisTrace();
  if (StopRequested()) return;
  TCustomWypowiedzenie::RecordAnalysis();
}

}  // namespace zendra
