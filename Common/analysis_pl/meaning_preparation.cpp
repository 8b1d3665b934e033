// The preparation of a Polish word's readings after the look-up: clean-up of
// the entry copies, multi-word expressions, the order of the readings, and
// the semantic categories the word takes over.
#include <string>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/word_pl.h"
#include "foundation/code_pages.h"
#include "foundation/string_toolkit.h"
#include "utterance/entry_readings.h"
#include "utterance/word_class_set.h"

namespace zendra {

namespace {

constexpr TWordClassSet kParticipleClasses = TWordClassSet::Range(150, 170);

// Plural-only and numeral-like classes whose plural-only reading goes first
// when nothing else competes at the best weight.
constexpr TWordClassSet kPluralOnlyClasses = {8,  11, 12, 40,  41,  42,  43, 49,
                                              55, 56, 57, 185, 186, 187, 188};
constexpr std::string_view kPluralOnlyCodes = "<47><48><49><%47><%48><%49>";

}  // namespace

void TWypSlowoPl::PrepareMeanings() {
  // 1. The entry copies; multi-word expressions.
  const bool blankInForm = Form.find(' ') != std::string::npos;
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.Get(i);
    m.Entry.DeleteHiddenMeanings();
    m.Entry.DeleteInternalSubrecords(kLangPolish);
    m.Entry.DeleteSlashedMeanings();
    m.Entry.GuessEquivalentCodes(kLangPolish, false);
    const std::string code = FirstSubrecordCode(m.Entry);
    const bool hasSubrecord = m.Entry.Subrecords.Count() > 0;
    if ((hasSubrecord && code.starts_with("77")) || (code.empty() && blankInForm)) {
      m.PartOfSpeech = kPosMultiWord;
      m.ClassCode = ClassOfPartOfSpeech(kPosMultiWord, kLangPolish, false);
    }
  }

  // 2. The user's readings and the heavier first; then the form's own lemma;
  // then nouns before verbal nouns and adjectives before participles.
  if (Meanings.Count() > 1) {
    auto sameAsForm = [&](const TZnaczenie& m) {
      return SameWordLang(m.Lemma, Form, kLangPolish, false, false);
    };
    BubbleMeanings(Meanings, [](const TZnaczenie& a, const TZnaczenie& b) {
      if (b.IsFromUserDictionary() && !a.IsFromUserDictionary()) return true;
      return !a.IsFromUserDictionary() && !b.IsFromUserDictionary() && a.Weight < b.Weight;
    });
    BubbleMeanings(Meanings, [&](const TZnaczenie& a, const TZnaczenie& b) {
      return !a.IsFromUserDictionary() && a.Weight == b.Weight && sameAsForm(b) && !sameAsForm(a);
    });
    BubbleMeanings(Meanings, [](const TZnaczenie& a, const TZnaczenie& b) {
      if (a.IsFromUserDictionary() || a.Weight != b.Weight) return false;
      return (kPlNounClasses.Contains(b.ClassCode) && kPlVerbalNounClasses.Contains(a.ClassCode)) ||
             (kPlAdjectiveClasses.Contains(b.ClassCode) && kParticipleClasses.Contains(a.ClassCode));
    });
  }

  // 3. A user reading outside the text profile goes last.
  MoveUserMeaningsOutsideProfileLast();

  // 4. Where the best tier is all plural-only classes, the plural-only
  // reading goes before its equals.
  const TWordClassSet best = Meanings.GetClassSetByWeight(false, true);
  if ((best - kPluralOnlyClasses).Empty()) {
    for (int k = 0; k < Meanings.Count(); ++k) {
      const TZnaczenie& m = Meanings.Get(k);
      if (m.IsFromUserDictionary() || m.Entry.Subrecords.Count() == 0 ||
          !IsInTagList(FirstSubrecordCode(m.Entry), kPluralOnlyCodes) ||
          !kPluralOnlyClasses.Contains(m.ClassCode))
        continue;
      for (int j = k; j > 0; --j) {
        const TZnaczenie& before = Meanings.Get(j - 1);
        if (before.IsFromUserDictionary() || before.Weight != Meanings.Get(j).Weight) break;
        Meanings.Move(j, j - 1);
      }
      break;
    }
  }

  // 5. The entries' semantic categories go to the word.
  for (int i = 0; i < Meanings.Count(); ++i) Features |= Meanings.Get(i).Entry.Categories;
}

}  // namespace zendra
