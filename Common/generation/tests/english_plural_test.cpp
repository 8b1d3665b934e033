#include "generation/english_plural.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

TEST(EnglishPlural, Forms) {
  struct Case {
    std::string_view noun, code, plural, plural2;
  };
  const Case cases[] = {
      // regular suffix rules
      {"box", "", "boxes", ""},
      {"church", "", "churches", ""},
      {"baby", "", "babies", ""},
      {"day", "", "days", ""},
      {"zoo", "", "zoos", ""},
      {"bus", "", "buses", ""},
      {"fizz", "", "fizzes", ""},
      {"waltz", "", "waltzes", ""},
      {"topaz", "", "topazes", ""},
      {"whiz", "", "whizzes", ""},
      {"quiz", "", "quizzes", ""},
      // the irregular table, whole phrase or head word
      {"potato", "", "potatoes", ""},
      {"veto", "", "vetoes", ""},
      {"appendix", "", "appendices", ""},
      {"banjo", "", "banjos", ""},
      {"woman", "", "women", ""},
      {"mother-in-law", "", "mothers-in-law", ""},
      {"antenna", "", "antennas", ""},
      {"tea leaf", "", "tea leaves", ""},
      {"police woman", "", "police women", ""},
      // nouns in -o outside the table: -os first, -oes second
      {"piano", "", "pianos", "pianoes"},
      {"photo", "", "photos", "photoes"},
      {"grand piano", "", "grand pianos", "grand pianoes"},
      // phrases: the word before the first preposition, else the last word
      {"man of war", "", "men of war", ""},
      {"fire engine", "", "fire engines", ""},
      {"point of view", "", "points of view", ""},
      {"fire engine of state", "", "fire engines of state", ""},
      {"cup for tea", "", "cups for tea", ""},
      // hyphenated compounds outside the table: the head noun, else the whole word
      {"editor-in-chief", "", "editors-in-chief", ""},
      {"mother-to-be", "", "mothers-to-be", ""},
      {"jack-of-all-trades", "", "jacks-of-all-trades", ""},
      {"stander-by", "", "standers-by", ""},
      {"runner-up", "", "runners-up", ""},
      {"sitter-in", "", "sitters-in", ""},
      {"woman-at-arms", "", "women-at-arms", ""},
      {"break-in", "", "break-ins", ""},
      {"grown-up", "", "grown-ups", ""},
      {"forget-me-not", "", "forget-me-nots", ""},
      {"new editor-in-chief", "", "new editors-in-chief", ""},
      // no plural
      {"statistics", "", "", ""},
      {"euro", "", "", ""},
      {"etc.", "", "", ""},
      {"a lot", "", "", ""},
      {"water", "2", "", ""},
      {"water", "N", "", ""},
      {"water", "32", "", ""},
      {"", "", "", ""},
      // code 10: the plural is the singular
      {"sheep dog", "10", "sheep dog", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.noun) + " *" + std::string(c.code));
    TEnglishNounForms forms;
    forms.fill("stale");
    EnglishPlural(c.noun, forms, c.code);
    EXPECT_EQ(forms[kNounSingular], c.noun);
    EXPECT_EQ(forms[kNounPlural], c.plural);
    EXPECT_EQ(forms[kNounPlural2], c.plural2);
  }
}

}  // namespace
}  // namespace zendra
