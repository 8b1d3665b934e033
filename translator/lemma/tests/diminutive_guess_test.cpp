// Diminutives read through their base nouns over the Polish fixture.
#include "translator/lemma/diminutive_guess.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis_pl/diminutive_form_codes.h"
#include "analysis_pl/diminutive_search.h"
#include "foundation/text_literal.h"
#include "lemma_fixture.h"

namespace zendra {
namespace {

TEST(GuessLemmaByRules, FindsTheBaseNounAndRetypesItsReadingsToTheDiminutivesForm) {
  const lemmatest::TDictionaries d = lemmatest::Dictionaries(kLangPolish);
  struct TCase {
    std::string_view Word;
    std::string_view Base;  // empty: no guess
    int FormCode;
  };
  const TCase cases[] = {
      // The row "k" comes first: stem "dom", text "domek".
      {"domek", "dom", 17},
      // "ku" admits a masculine or neuter base; "dom" is masculine.
      {"domku", "dom", 46},
      {"kotka", "kot", 2},
      // "ecz" dropped after the other alternations fail.
      {"domeczek", "dom", 17},
      // "l=ł", and only "a" and "u" after an alternation.
      {"stolik", "stół"_cp1250, 17},
      // The fixed pairs, not the rules; the neuter code of "ko".
      {"słoneczko"_cp1250, "słońce"_cp1250, 18},
      // The row has no code for a feminine base.
      {"łapków"_cp1250, "łapa"_cp1250, 16},
      // "pis" is listed, but its base is only a verb headword.
      {"pisek", "", 0},
      {"dom", "", 0},
      {"", "", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Word));
    TZnajdzOpcje options;
    InitPlainSearchOptions(std::string(c.Word), false, options);
    const bool found = GuessLemmaByRules(*d.Forms, *d.Main, kLangPolish, options);
    ASSERT_EQ(found, !c.Base.empty());
    EXPECT_EQ(options.Features.Contains(227), found);
    if (!found) continue;
    const TOdwolania& references = d.Forms->References;
    ASSERT_GT(references.Count(), 0);
    EXPECT_EQ(references.At(0)->Target, c.Base);
    for (int r = 0; r < references.Count(); ++r) EXPECT_EQ(references.At(r)->TypeCode, c.FormCode);
  }
}

TEST(GuessLemmaByRules, GuessesNothingForAnEnglishSourceOrWithoutReferences) {
  const lemmatest::TDictionaries d = lemmatest::Dictionaries(kLangPolish);
  TZnajdzOpcje options;
  InitPlainSearchOptions("domek", false, options);
  EXPECT_FALSE(GuessLemmaByRules(*d.Forms, *d.Main, kLangEnglish, options));
  TTransSlownikOdwolan unbound(DictKindWordForms, 2, kLangPolish, kLangPolish);
  EXPECT_FALSE(GuessLemmaByRules(unbound, *d.Main, kLangPolish, options));
  EXPECT_FALSE(options.Features.Contains(227));
}

TEST(DiminutiveSearch, ABaseNeedsANounSubrecordOfAnAdmittedGender) {
  const lemmatest::TDictionaries d = lemmatest::Dictionaries(kLangPolish);
  TZnajdzOpcje options;
  InitPlainSearchOptions("", false, options);
  TDiminutiveSearch search(*d.Forms, *d.Main, options);
  TGenderSet found = 0;
  // "dom" is masculine inanimate (1).
  EXPECT_FALSE(search.FindNounBaseForm("dom", DiminutiveFormCodes1, 0x18, found));
  EXPECT_TRUE(search.FindNounBaseForm("dom", DiminutiveFormCodes1, kAllGenders, found));
  EXPECT_EQ(found, 1u << 1);
  EXPECT_FALSE(search.FindNounBaseForm("dom", DiminutiveFormCodes1, 0, found));
}

}  // namespace
}  // namespace zendra
