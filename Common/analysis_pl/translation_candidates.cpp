// The English translation candidates of a Polish word: a fixed text, the
// word itself, or the senses of its readings' chosen sub-records.
#include <string>

#include "analysis_pl/word_pl.h"
#include "configuration/translation_modes.h"
#include "foundation/product_tables.h"
#include "foundation/string_toolkit.h"
#include "utterance/sense_marks.h"

namespace zendra {

// Adds one candidate for each entry of Senses, which the caller has just had CollectSenses gather.
// ReadingIndex ties the candidate back to its reading in Meanings.
void TWypSlowoPl::AddSenseCandidates(int ReadingIndex) {
  for (const TTransSlownikZnaczenie* sense : Senses) {
    TTlumaczenie& candidate = Translations.Get(Translations.Add());
    for (int w = 0; w < sense->WordCount(); ++w)
      if (!sense->GetWord(w).empty()) candidate.TargetWords.push_back(sense->GetWordWithCode(w));
    candidate.EntryText = sense->GetCommentsText();
    candidate.SenseMark = IsPerfectivePartner(*sense) ? 1 : 0;
    candidate.MeaningIndex = ReadingIndex;
  }
}

void TWypSlowoPl::BuildTranslations() {
  const TTranslationSnapshot& settings = Context.Settings();
  const int mode = settings.TrybPracy;
  const bool allSenses =
      InterpretationModes.Contains(mode) || ManualTranslationModes.Contains(mode) || mode == 1;
  // The second sense is asked for only when the word has at most one reading.
  const bool secondSense = Meanings.Count() <= 1 && settings.DrugieZnaczenie;

  Translations.Clear();
  Guessed = 0;
  TranslationsBuilt = 0;
  ChosenTranslation = -1;
  if (ClassCode == 0) Output = 0;
  // A word without output gets one blank candidate and leaves early, with ChosenTranslation still
  // -1 and TranslationsBuilt 0.
  if (Output == 0) {
    Translations.Add();
    return;
  }

  if (!FixedText.empty()) {
    Translations.InsertText(0, FixedText);
  } else if (Translate == 0) {
    Translations.InsertText(0, Form);
  } else {
    for (int i = 0; i < Meanings.Count(); ++i) {
      TZnaczenie& reading = Meanings.Get(i);
      // The reading is held by reference, so the default 0 stays in it and the skip test in the
      // loop below sees it.
      if (reading.Subrecord < 0) reading.Subrecord = 0;
      if (CollectSenses(i, reading.Subrecord, secondSense, allSenses)) AddSenseCandidates(i);
      if (reading.SecondSubrecord >= 0 &&
          CollectSenses(i, reading.SecondSubrecord, secondSense, allSenses))
        AddSenseCandidates(i);
    }
    // A separate round keeps the chosen sub-records of all readings ahead of the rest. With two
    // readings of three sub-records, both with 1 chosen and no second, the order is 0/1, 1/1, 0/0,
    // 0/2, 1/0, 1/2.
    if (allSenses) {
      for (int i = 0; i < Meanings.Count(); ++i) {
        const TZnaczenie& reading = Meanings.Get(i);
        for (int s = 0; s < reading.Entry.Subrecords.Count(); ++s) {
          if (s == reading.Subrecord || s == reading.SecondSubrecord) continue;
          if (CollectSenses(i, s, false, true)) AddSenseCandidates(i);
        }
      }
    }
    Senses.clear();
  }

  Translations.DeleteEmpty();
  if (SimplifiedTranslationModes.Contains(mode) &&
      IsInTagList(Lemma, FrequentWordLists(kLangPolish)))
    while (Translations.Count() > 1) Translations.Delete(Translations.Count() - 1);
  Translations.DeleteRepeated();

  if (Translations.Count() == 0) {
    Guessed = 1;
  } else {
    TranslationsBuilt = 1;
    SelectTranslation(0);
  }
}

}  // namespace zendra
