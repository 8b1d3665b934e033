/*
 * Puts a dictionary meaning into the grammatical form recorded for a target word. The word's state
 * is decoded once; a Polish target then inflects the equivalents one by one, while any other
 * target hands the whole text to the English inflection in a single call. A meaning without words
 * gives an empty Text.
 */
#include "translator/target_word_meanings.h"

#include "dictionaries/entry_model.h"
#include "foundation/char_set.h"
#include "foundation/grammar_features.h"
#include "foundation/letter_case.h"
#include "generation/english_word_form.h"
#include "generation/group_flag_set.h"
#include "generation/polish_inflection.h"
#include "utterance/output_state.h"

namespace zendra {

void MeaningText(const TTransSlownikZnaczenie& Meaning, const TSledzForma& WordState,
                 TLangIndex Target, std::string& Text) {
  const TOutputState state = DecodeOutputState(WordState);
  const TInflectionRecord& r = state.Record;
  std::string text;
  if (Target == kLangPolish) {
    for (int i = 0; i < Meaning.WordCount(); ++i) {
      const std::string entry = Meaning.GetWordWithCode(i);
      // Skipped before the blank is added, so an empty equivalent leaves no double blank.
      if (entry.empty()) continue;
      std::string form;
      InflectPolish(entry, r.Case, r.Number, r.Gender, r.SubjectGender, r.SubjectNumber,
                    r.VerbForm, r.Person, state.Degree, false, false, false, false, form);
      if (!text.empty()) text += ' ';
      text += form;
    }
  } else {
    const std::string words = Meaning.GetWordsText();
    if (!words.empty()) {
      InflectEnglish(words, static_cast<TPartOfSpeech>(r.PartOfSpeechMark[0]), r.Number,
                     r.SubjectGender, r.Gender, r.Person, r.VerbForm, r.Tense, {}, 0, {}, {}, text);
    }
  }
  // Cuts blanks and control characters (codes 0 to 32) and overwrites whatever Text held.
  Text = TrimCharsInSet(text, TCharSet::Range(0, 32));
}

}  // namespace zendra
