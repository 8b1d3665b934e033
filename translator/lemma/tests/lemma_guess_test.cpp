// Base forms guessed by ending rules and confirmed in the word-form fixture:
// the lemma, and the readings kept with the types they are given.
#include "translator/lemma/lemma_guess.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/text_literal.h"
#include "lemma_fixture.h"

namespace zendra {
namespace {

// "target:type" of every reading left in the list.
std::string Kept(const TOdwolania& References) {
  std::string s;
  for (int i = 0; i < References.Count(); ++i) {
    if (!s.empty()) s += ' ';
    s += References.At(i)->Target + ":" + std::to_string(References.At(i)->TypeCode);
  }
  return s;
}

struct TCase {
  std::string_view Word;
  std::string_view Lemma;
  std::string_view Kept;  // when a lemma is found
};

TEST(GuessPolishLemma, ConfirmsEachKindOfRuleWithTheTypesItAsksFor) {
  const lemmatest::TDictionaries d = lemmatest::Dictionaries(kLangPolish);
  const TCase cases[] = {
      // "zrobił" has a noun reading too; only the past form 114 counts.
      {"zrobiłby"_cp1250, "zrobić"_cp1250, "zrobić:127"_cp1250},
      // "zarobił" is not listed: "za" comes off, then the verb rules.
      {"zarobiłby"_cp1250, "robić"_cp1250, "robić:127"_cp1250},
      {"śpiewającego"_cp1250, "śpiewać"_cp1250, "śpiewać:164"_cp1250},
      // "naj" comes off, the comparative stem gives the positive.
      {"najładniejszy"_cp1250, "ładny"_cp1250, "ładny:81"_cp1250},
      {"ładniej"_cp1250, "ładnie"_cp1250, "ładnie:200"_cp1250},
      {"ładnie"_cp1250, "ładny"_cp1250, "ładny:200"_cp1250},
      // "doma" is not listed; "domu" is, as the form 2.
      {"domowy", "dom", "dom:81"},
      {"niezrobiłby"_cp1250, "zrobić"_cp1250, "zrobić:127"_cp1250},
      // "zrobiła" is not listed.
      {"zrobiłaby"_cp1250, "", ""},
      // Each "nie" round is three letters shorter, down to "nie" itself.
      {"nienienie", "", ""},
      {"", "", ""},
      {"a", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Word));
    std::string lemma = "stale";
    GuessPolishLemma(*d.Forms, std::string(c.Word), false, false, lemma);
    EXPECT_EQ(lemma, c.Lemma);
    if (!lemma.empty()) {
      EXPECT_EQ(Kept(d.Forms->References), c.Kept);
    }
  }
}

TEST(GuessPolishLemma, WithoutPrefixRemovalOnlyTheEndingRulesRun) {
  const lemmatest::TDictionaries d = lemmatest::Dictionaries(kLangPolish);
  std::string lemma;
  GuessPolishLemma(*d.Forms, "zarobiłby"_cp1250, false, true, lemma);
  EXPECT_EQ(lemma, "");
  GuessPolishLemma(*d.Forms, "zrobiłby"_cp1250, false, true, lemma);
  EXPECT_EQ(lemma, "zrobić"_cp1250);
}

TEST(GuessEnglishLemma, TriesTheSpellingsOfEachEndingInOrder) {
  const lemmatest::TDictionaries d = lemmatest::Dictionaries(kLangEnglish);
  // The fixture lists "runn", "mak", "walke" and "happi" too: the order
  // decides.
  const TCase cases[] = {
      {"running", "run", "run:41"},
      {"making", "make", "make:41"},
      {"walking", "walk", "walk:41"},
      {"happier", "happy", "happy:28"},
      {"happily", "happi", "happi:99"},
      {"busily", "busy", "busy:99"},
      {"cat's", "cat", "cat:65"},
      {"cats'", "cat", "cat:66"},
      {"cats", "cat", "cat:15"},
      // Type 4 is in the noun set as well as the verb set: nouns come first.
      {"makes", "make", "make:15"},
      {"walked", "walk", "walk:51"},
      {"ing", "", ""},
      {"s", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Word));
    std::string lemma;
    GuessEnglishLemma(*d.Forms, std::string(c.Word), false, lemma);
    EXPECT_EQ(lemma, c.Lemma);
    if (!lemma.empty()) {
      EXPECT_EQ(Kept(d.Forms->References), c.Kept);
    }
  }
}

TEST(GuessParticipleLemma, KeepsTheRulesTypeRetypedUnderTheWordAsGiven) {
  const lemmatest::TDictionaries d = lemmatest::Dictionaries(kLangPolish);
  ASSERT_TRUE(GuessParticipleLemma(*d.Forms, "śpiewającego"_cp1250));
  ASSERT_EQ(d.Forms->References.Count(), 1);
  EXPECT_EQ(Kept(d.Forms->References), "śpiewać:164"_cp1250);
  EXPECT_EQ(d.Forms->References.At(0)->Form, "śpiewającego"_cp1250);
  // No rule ends "dom"; "czytany" is not listed.
  EXPECT_FALSE(GuessParticipleLemma(*d.Forms, "dom"));
  EXPECT_FALSE(GuessParticipleLemma(*d.Forms, "czytana"));
}

TEST(LemmaGuesses, AnUnboundOrEmptyReferenceDictionaryGivesNothing) {
  TTransSlownikOdwolan unbound(DictKindWordForms, 2, kLangPolish, kLangPolish);
  TLineList none;
  TTransSlownikOdwolan empty(DictKindWordForms, 2, kLangPolish, kLangPolish);
  empty.SetLines(&none);
  for (TTransSlownikOdwolan* forms : {&unbound, &empty}) {
    std::string lemma = "stale";
    GuessPolishLemma(*forms, "najładniejszy"_cp1250, false, false, lemma);
    EXPECT_EQ(lemma, "");
    GuessEnglishLemma(*forms, "running", false, lemma);
    EXPECT_EQ(lemma, "");
    EXPECT_FALSE(GuessParticipleLemma(*forms, "śpiewającego"_cp1250));
  }
}

}  // namespace
}  // namespace zendra
