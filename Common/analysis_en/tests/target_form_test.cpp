// Polish target forms of English words, built by the real Polish generator
// from values given on words and groups of a list made without
// dictionaries.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "analysis_en/word_list_en.h"
#include "english_test_kit.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

using entest::AddKitGroup;
using entest::AddKitWords;

// A candidate of target words, or a fixed text, added to word I.
TTlumaczenie& AddCandidate(TWypSlowaEn& List, int I, std::initializer_list<std::string> Words,
                           const std::string& Fixed = {}) {
  TTlumaczenia& all = List.GetWord(I).Translations;
  // Inserting at Count() appends, so the first call for a word without candidates makes candidate
  // 0, the default of Target, and later calls add 1, 2 and so on.
  all.Insert(all.Count());
  TTlumaczenie& k = all.Get(all.Count() - 1);
  k.TargetWords.assign(Words.begin(), Words.end());
  k.FixedText = Fixed;
  return k;
}

std::string Target(TWypSlowaEn& List, int I, int Candidate = 0) {
  // The filler text shows whether the call wrote anything: an empty result means that
  // GetTargetForm cleared the string. The call also fills the word's InflectionRecord, so tests
  // that check only the record drop the returned text.
  std::string text = "unset";
  List.GetTargetForm(I, Candidate, text);
  return text;
}

// Target words are in code page 1250 and carry a star and a number that steer the inflection and
// do not reach the output.
const std::string kMake{"robić *5"_cp1250};

TEST(TargetForm, NothingToWriteGivesEmptyTextAndAMissingCandidateTheForm) {
  TWypSlowaEn list(entest::MakeContext());
  AddKitWords(list, "went home");
  // The capital mark is set so that the missing candidate 5 proves the point: "went" must come
  // back in small letters in spite of it.
  list.GetWord(0).FoundCapitalized = 1;
  AddCandidate(list, 0, {});
  EXPECT_EQ(Target(list, 0, 0), "");      // no fixed text, no target words
  EXPECT_EQ(Target(list, 0, 5), "went");  // the form as it is, no letter case
  AddCandidate(list, 1, {"dom *11"});
  // With Output at 0 even a usable candidate gives empty text.
  list.GetWord(1).Output = 0;
  EXPECT_EQ(Target(list, 1), "");
}

// The subject stands after the verb, so its gender must be taken from the group behind it: 3 gives
// "była". Without a group the verb falls back to gender 4 and number 1, "było".
TEST(TargetForm, ThereWasTakesTheSubjectAfterIt) {
  for (bool girl : {true, false}) {
    SCOPED_TRACE(girl);
    TWypSlowaEn list(entest::MakeContext());
    AddKitWords(list, "there was a girl");
    TWypSlowoEn& was = list.GetWord(1);
    was.Lemma = "be";
    was.Tense = 2;
    was.PersonNumber = 3;
    if (girl) {
      TWypGrupaEn& g = AddKitGroup(list, 2, 3, 0, 6);
      g.Gender = 3;
      g.TargetNumber = 1;
    }
    AddCandidate(list, 1, {std::string("być *5"_cp1250)});
    EXPECT_EQ(Target(list, 1), girl ? "była"_cp1250 : "było"_cp1250);
    // The record is filled by the Target call, so these checks must follow it.
    EXPECT_EQ(was.InflectionRecord.SubjectGender, girl ? 3 : 4);
    EXPECT_EQ(was.InflectionRecord.SubjectNumber, 1);
    EXPECT_EQ(was.InflectionRecord.VerbForm, 2);
  }
}

// Tense alone does not decide the form: tense 1 gives 1 with aspect 1 but 2 with aspect 3.
// Features 68 and 136 override it, giving 21 and 6 for the same tense and aspect. A feature of -1
// adds none.
TEST(TargetForm, VerbFormFollowsTenseAspectAndMarks) {
  struct Case {
    int tense, aspect, feature;
    int expected;
  } cases[] = {
      {1, 1, -1, 1},   {1, 3, -1, 2},  // has written: a past form
      {6, 1, -1, 4},   {8, 1, -1, 2},  {7, 1, -1, 5}, {13, 1, -1, 10},
      {99, 1, -1, 9},  {0, 0, -1, 27}, {1, 1, 68, 21}, {1, 1, 136, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tense << "/" << c.aspect << "/" << c.feature);
    TWypSlowaEn list(entest::MakeContext());
    AddKitWords(list, "he writes");
    TWypSlowoEn& w = list.GetWord(1);
    w.Tense = c.tense;
    w.Aspect = c.aspect;
    w.PersonNumber = 3;
    if (c.feature >= 0) w.AddFeature(c.feature);
    AddCandidate(list, 1, {kMake});
    Target(list, 1);
    EXPECT_EQ(w.InflectionRecord.VerbForm, c.expected);
  }
}

// The setting turns the imperative into "proszę" with an infinitive. Feature 6 drops "proszę" but
// keeps the infinitive, so the polite word does not appear twice.
TEST(TargetForm, PoliteImperativeAndPlease) {
  for (bool please : {false, true}) {
    TWypSlowaEn list(entest::MakeContext([](TTranslationSnapshot& s) { s.ImperativProsze = true; }));
    AddKitWords(list, "make");
    TWypSlowoEn& w = list.GetWord(0);
    w.Tense = 7;
    w.PersonNumber = 2;
    if (please) w.AddFeature(6);
    AddCandidate(list, 0, {kMake});
    EXPECT_EQ(Target(list, 0), please ? "robić"_cp1250 : "proszę robić"_cp1250);
  }
}

// "Nie" stands next to the verb and not at the front when the text opens with "niech" or "by". The
// polite address goes between them, so "niech robi" under address 3 becomes "niech Pan nie robi".
// A plain "robi" simply gets "nie" before it.
TEST(TargetForm, NegationAndPoliteAddressPlaces) {
  struct Case {
    const char* fixed;
    int tense, personNumber, address;
    std::string expected;
  } cases[] = {
      {"niech robi", 1, 3, 0, "niech nie robi"},
      {"niech robi", 7, 2, 3, "niech Pan nie robi"},
      {"niech robi", 7, 2, 7, "niech " + std::string("Państwo"_cp1250) + " nie robi"},
      {"by robi", 11, 3, 0, "by nie robi"},
      {"robi", 1, 3, 0, "nie robi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    TWypSlowaEn list(
        entest::MakeContext([&](TTranslationSnapshot& s) { s.ZaimekYou = c.address; }));
    AddKitWords(list, "make");
    TWypSlowoEn& w = list.GetWord(0);
    w.Tense = c.tense;
    w.PersonNumber = c.personNumber;
    w.Negation = 1;
    AddCandidate(list, 0, {}, c.fixed);
    EXPECT_EQ(Target(list, 0), c.expected);
  }
}

// Feature 229 makes "to" stand for the verb, and then the negation follows it, unlike "nie robi",
// where it comes first.
TEST(TargetForm, NegatedPredicateToGetsNieAfterIt) {
  TWypSlowaEn list(entest::MakeContext());
  AddKitWords(list, "it is");
  TWypSlowoEn& is = list.GetWord(1);
  is.Lemma = "be";
  is.Tense = 1;
  is.PersonNumber = 3;
  is.Negation = 1;
  is.AddFeature(229);
  AddCandidate(list, 1, {std::string("być *5"_cp1250)});
  EXPECT_EQ(Target(list, 1), "to nie");
  EXPECT_EQ(is.InflectionRecord.VerbForm, 72);
}

// "police" and "crowd" have the same number 1 and person 6 but end with 3 and 6, so the words
// matter and not just the values. A group in number 2 raises person 3 to 6, as for "boys".
TEST(TargetForm, CollectiveSubjectAndPluralSubjectPerson) {
  struct Case {
    const char* text;
    int number, personNumber, expectedPerson;
  } cases[] = {
      {"police are", 1, 6, 3},
      {"boys come", 2, 3, 6},
      {"crowd come", 1, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TWypSlowaEn list(entest::MakeContext());
    AddKitWords(list, c.text);
    TWypGrupaEn& g = AddKitGroup(list, 0, 0, 0, 6);
    g.TargetNumber = c.number;
    TWypSlowoEn& verb = list.GetWord(1);
    verb.Tense = 1;
    verb.PersonNumber = c.personNumber;
    AddCandidate(list, 1, {kMake});
    Target(list, 1);
    EXPECT_EQ(verb.InflectionRecord.Person, c.expectedPerson);
  }
}

// Verb and noun are two target words of a single candidate, so negating the English word must
// change the case inside it: "dom" becomes "domu".
TEST(TargetForm, NegatedVerbPutsItsNounInTheGenitive) {
  for (int negation : {0, 1}) {
    TWypSlowaEn list(entest::MakeContext());
    AddKitWords(list, "he builds");
    TWypSlowoEn& w = list.GetWord(1);
    w.Tense = 1;
    w.PersonNumber = 3;
    w.Negation = negation;
    AddCandidate(list, 1, {kMake, "dom *11"});
    EXPECT_EQ(Target(list, 1), negation ? "nie robi domu" : "robi dom");
  }
}

// "po tym jak" is written with a comma before "jak", although the candidate has none.
TEST(TargetForm, FixedWordsAndOrdinalHours) {
  TWypSlowaEn list(entest::MakeContext());
  AddKitWords(list, "after twelve");
  AddCandidate(list, 0, {"po tym jak"});
  EXPECT_EQ(Target(list, 0), "po tym, jak");
  TWypSlowoEn& twelve = list.GetWord(1);
  twelve.AddFeature(52);
  AddCandidate(list, 1, {std::string("dwanaście *95"_cp1250)});
  // Only the stem is compared, which tells the ordinal "dwunast..." from the cardinal "dwanaście"
  // and leaves the ending open.
  EXPECT_EQ(Target(list, 1).substr(0, 7), "dwunast");
}

// This fixes the order of the added parts: negation, degree word, pre-word, then the text. The
// pre-word brings its own space, and the capital falls on the first letter of the whole, so "nie"
// gets it and "abc" does not.
TEST(TargetForm, FixedTextGetsPreWordNegationAndCapital) {
  TWypSlowaEn list(entest::MakeContext());
  AddKitWords(list, "x");
  TWypSlowoEn& w = list.GetWord(0);
  w.TargetPreWord = "tak ";
  w.Negation = 1;
  w.CapitalFlag = 1;
  w.Degree = 1;
  AddCandidate(list, 0, {}, "abc");
  EXPECT_EQ(Target(list, 0), "Nie bardziej tak abc");
}

// Word 0 has nothing before it from which to take a shared subject. The call must still return
// with some text; which form it gives is left open.
TEST(TargetForm, SharedSubjectMarkOnWordZeroEnds) {
  TWypSlowaEn list(entest::MakeContext());
  AddKitWords(list, "came");
  list.GetWord(0).AddFeature(121);
  list.GetWord(0).AddFeature(122);
  list.GetWord(0).Tense = 2;
  AddCandidate(list, 0, {kMake});
  EXPECT_FALSE(Target(list, 0).empty());
}

TEST(TargetForm, GroupFlagsTakeNumberAndGenderFromNeighbours) {
  // Three one-word groups, the middle one's number and gender wanted; each
  // row flags groups and says what the middle one's word is inflected with.
  struct Case {
    const char* what;
    std::initializer_list<int> first, middle, last;
    int number, gender;
  } cases[] = {
      {"no flags: its own", {}, {}, {}, 1, 3},
      {"21 and 27: from the next group", {}, {21, 27}, {}, 2, 1},
      {"the next one flagged too: the last group", {}, {21, 27}, {21}, 2, 1},
      {"20 and 26: from the group before", {}, {20, 26}, {}, 2, 2},
      {"a flagged group before is passed, back to group 0", {26}, {26}, {}, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TWypSlowaEn list(entest::MakeContext());
    AddKitWords(list, "one two three");
    // The middle group's own values, 1 and 3, differ from both neighbours, so the result shows its
    // source: 2 and 1 come from the last group, 2 and 2 from the first. In the row with flag 26
    // alone the number becomes 2 while the gender stays 3, so that flag moves the number only.
    const int numbers[] = {2, 1, 2}, genders[] = {2, 3, 1};
    const std::initializer_list<int>* flags[] = {&c.first, &c.middle, &c.last};
    for (int i = 0; i < 3; ++i) {
      TWypGrupaEn& g = AddKitGroup(list, i, i, 0, 6);
      g.TargetNumber = numbers[i];
      g.Gender = genders[i];
      for (int f : *flags[i]) g.AddFlag(f);
    }
    AddCandidate(list, 1, {std::string("duży *8"_cp1250)});
    Target(list, 1);
    EXPECT_EQ(list.GetWord(1).InflectionRecord.Number, c.number);
    EXPECT_EQ(list.GetWord(1).InflectionRecord.Gender, c.gender);
  }
  // The last group takes nothing from after it.
  TWypSlowaEn list(entest::MakeContext());
  AddKitWords(list, "one two");
  // The group before has number 2, so a result of 1 also shows that flag 27 does not turn back
  // when nothing follows.
  AddKitGroup(list, 0, 0, 0, 6).TargetNumber = 2;
  TWypGrupaEn& last = AddKitGroup(list, 1, 1, 0, 6);
  last.TargetNumber = 1;
  last.AddFlag(27);
  AddCandidate(list, 1, {std::string("duży *8"_cp1250)});
  Target(list, 1);
  EXPECT_EQ(list.GetWord(1).InflectionRecord.Number, 1);
}

// A lone adjective is compared by its own forms, "większy" and "największy". A candidate of
// several words, or a noun, gets "bardziej" or "najbardziej" in front. A lone "bardziej" is not
// doubled, but before "duży" it is, because the check looks at the last word.
TEST(TargetForm, DegreeByTheGeneratorOrByAWordBefore) {
  struct Case {
    int degree;
    std::initializer_list<std::string> words;
    std::string expected;
  } cases[] = {
      {2, {std::string("duży *8"_cp1250)}, std::string("największy"_cp1250)},
      {1, {std::string("duży *8"_cp1250)}, std::string("większy"_cp1250)},
      {2,
       {"bardzo *9", std::string("duży *8"_cp1250)},
       std::string("najbardziej bardzo duży"_cp1250)},
      // Only the last target word counts.
      {1,
       {"bardziej *9", std::string("duży *8"_cp1250)},
       std::string("bardziej bardziej duży"_cp1250)},
      {1, {"bardziej *9"}, "bardziej"},
      {2, {"dom *11"}, "najbardziej dom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    TWypSlowaEn list(entest::MakeContext());
    AddKitWords(list, "big");
    list.GetWord(0).Degree = c.degree;
    AddCandidate(list, 0, c.words);
    EXPECT_EQ(Target(list, 0), c.expected);
  }
}

// Each feature wraps the word in its own phrase and asks for another form of it: "czytania" after
// "możliwy do", "przyjacielem" after "bycie", "czytający" or "czytany" after "w sposób".
TEST(TargetForm, DerivationConstructions) {
  struct Case {
    int feature;
    std::string_view candidate, expected;
  } cases[] = {
      {124, "czytać *5"_cp1250, "możliwy do czytania"_cp1250},
      {127, "przyjaciel *1", "bycie przyjacielem"},
      {139, "czytać *5"_cp1250, "mający cechę czytania"_cp1250},
      {129, "czytać *5"_cp1250, "w sposób czytający"_cp1250},
      {130, "czytać *5"_cp1250, "w sposób czytany"_cp1250},
      {141, "czytać *5"_cp1250, "osoba czyta"},
      {142, "czytać *5"_cp1250, "czytający charakter"_cp1250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature);
    TWypSlowaEn list(entest::MakeContext());
    AddKitWords(list, "readable");
    TWypSlowoEn& w = list.GetWord(0);
    w.AddFeature(c.feature);
    // The finite form in "osoba czyta" needs a tense and a person, so both are set for all rows.
    w.Tense = 1;
    w.PersonNumber = 3;
    // The reference is kept because the call below can change the candidate itself.
    TTlumaczenie& k = AddCandidate(list, 0, {std::string(c.candidate)});
    // For 141 and 142 this call adds a word to the candidate, which grows from one to two, so the
    // size can be checked only afterwards, and a second call would start from two words.
    EXPECT_EQ(Target(list, 0), c.expected);
    // The person and the character words stay in the candidate.
    EXPECT_EQ(k.TargetWords.size(), c.feature == 141 || c.feature == 142 ? 2u : 1u);
  }
}

}  // namespace
}  // namespace zendra
