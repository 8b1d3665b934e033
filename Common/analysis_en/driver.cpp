// The driving operations of the English utterance: the pass sequence of the
// analysis, the final selection, generation, recording, and the group-change
// handler. A stop request of the owning thread ends each of them at once.
#include "analysis_en/utterance_en.h"
#include "configuration/translation_modes.h"
#include "utterance/utterance_list.h"

namespace zendra {
namespace {

constexpr int kFlagPending = 0;
constexpr int kKindObject = 11;
constexpr int kKindIndirectObject = 16;
constexpr int kKindPostposedAdjectival = 27;

}  // namespace

bool TWypowiedzenieEn::StopRequested() const { return Owner != nullptr && Owner->StopRequested(); }

bool TWypowiedzenieEn::RunPasses(int First, int Last) {
  return RunPassRows(*this, kEnglishPasses, First, Last, [this] { return StopRequested(); });
}

void TWypowiedzenieEn::Analyse(int Mode) {
  if (!RunPasses(1, 2)) return;
  if (WordList_.WordCount() > 0) {
    const int mode = WordList_.Context.Settings().TrybPracy;
    if (!NonContextTranslationModes.Contains(mode) && !RunPasses(3, kEnglishPassCount)) return;
    SelectFinalTranslations();
    if (StopRequested()) return;
  }
  HandDownPassControls(*this);
  TCustomWypowiedzenie::Analyse(Mode);
}

void TWypowiedzenieEn::SelectFinalTranslations() {
  WordList_.MoveCapitalToFirstOutputWord();
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordList_.GetWord(i);
    if (word.Translate != 0) {
      word.FilterMeanings();
      word.BuildTranslations();
    }
    if (StopRequested()) return;
  }
}

void TWypowiedzenieEn::Generate() {
  for (int i = 0; i < WordList_.WordCount(); ++i) WordList_.GetWord(i).StoreOutputText();
  WordList_.FixPunctuationSpacing();
  if (StopRequested()) return;
  if (WordList_.Context.TargetLang == kLangPolish) VocalizePrepositions();
  TCustomWypowiedzenie::Generate();
}

void TWypowiedzenieEn::RecordAnalysis() {
  WriteAnalysisTrace();
  if (StopRequested()) return;
  TCustomWypowiedzenie::RecordAnalysis();
}

void TWypowiedzenieEn::GroupKindChanged(TCustomWypSlowa&, int, int FirstWord) {
  const int a = FirstWord;
  TCustomWypGrupa& group = WordList_.GetWord(a).GetGroup();
  if (group.HasFlag(kFlagPending) && group.Kind != kKindObject && InNounGroup(a - 1)) {
    TCustomWypGrupa& before = WordList_.GetWord(a - 1).GetGroup();
    if (&before != &group && before.HasFlag(kFlagPending) && before.Kind == kKindIndirectObject) {
      // Both flags go first, so the handler the new kind calls does nothing.
      group.RemoveFlag(kFlagPending);
      before.RemoveFlag(kFlagPending);
      before.SetKind(kKindObject);
    }
  }
  TCustomWypGrupa& now = WordList_.GetWord(a).GetGroup();
  if (now.Kind == kKindPostposedAdjectival)
    WordList_.GetWord(now.FirstWord).RemoveFeature(kFeatClauseStart);
}

}  // namespace zendra
