/*
 * Checks English inflection by tables of requests and expected texts. A row names the fields it
 * cares about, the rest fall back to a verb in the third person singular present, and one helper
 * passes the row to InflectEnglish and compares the answer. The rows share no state, so they can
 * be moved or added freely. Splitting off the first word and comparing adjectives and adverbs are
 * checked by direct calls.
 */
#include "generation/english_word_form.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

// Rows name their members with designated initializers, which C++ accepts only in the order of
// declaration. Moving a member here breaks the rows that name it together with a neighbour.
struct Request {
  std::string_view entry;
  // This is a default for entries without a class code. A code in the entry wins: "house *1" is
  // asked for as a verb and still gives the noun plural "houses".
  TPartOfSpeech pos = kPosVerb;
  int number = 1;
  // Counts when gender is 7: with "wash oneself", 3 gives "herself" and 9 gives "himself".
  int altGender = 0;
  int gender = 0;
  // 1 to 3 are the singular persons and 4 to 6 the plural ones, so 5 turns "oneself" into
  // "yourselves". 9 is conjugated like 3: "to swim" gives "swims".
  int person = 3;
  int sourceVerbForm = 0;
  // 1 is the present, 2 the past, 3 the form with "will" and 4 the one with "would"; 5 to 8 are
  // their continuous counterparts. 0 leaves the choice to sourceVerbForm, where 2 gives "went" and
  // 7 gives "gone".
  int tense = 1;
  std::string_view caseCode = "1";
  char voice = ' ';
  // A set, so the order inside the braces has no meaning. In the verb rows 61 negates, 71 asks for
  // the form with "do", 27 for the perfect and 28 for the continuous.
  TWordFeatureSet features{};
  // Flag 7 keeps the verb bare whatever the person or tense: "do not swim" where the default third
  // person would give "does not swim", and "swim" for the past.
  TGroupFlagSet flags{};
  std::string_view expected;
};

void ExpectAll(std::initializer_list<Request> requests) {
  for (const Request& r : requests) {
    SCOPED_TRACE(std::string(r.entry) + " -> " + std::string(r.expected));
    // Starts non-empty so that a call which leaves the result untouched fails, even in the rows
    // that expect an empty string.
    std::string res = "stale";
    // Six int arguments stand in a row here, so the compiler would not notice two of them swapped.
    InflectEnglish(r.entry, r.pos, r.number, r.altGender, r.gender, r.person, r.sourceVerbForm,
                   r.tense, r.caseCode, r.voice, r.features, r.flags, res);
    EXPECT_EQ(res, r.expected);
  }
}

// The auxiliary takes over person and tense and leaves the verb bare: "go" in the past gives
// "went", but "did not go" when negated. "be" needs no auxiliary, so its negation is "am not" and
// the request for "do" changes nothing. Feature 69 drops the personal ending.
TEST(InflectEnglish, PresentAndPastWithNegationAndEmphasis) {
  ExpectAll({
      {.entry = "swim", .expected = "swims"},
      {.entry = "swim", .features = {61}, .expected = "does not swim"},
      {.entry = "swim", .features = {71}, .expected = "does swim"},
      {.entry = "swim", .person = 1, .features = {61}, .expected = "do not swim"},
      {.entry = "swim", .person = 3, .features = {69}, .expected = "swim"},
      {.entry = "to swim", .person = 9, .expected = "swims"},
      {.entry = "be", .person = 1, .features = {61}, .expected = "am not"},
      {.entry = "be", .person = 3, .features = {71}, .expected = "is"},
      {.entry = "go", .tense = 2, .expected = "went"},
      {.entry = "go", .tense = 2, .features = {61}, .expected = "did not go"},
      {.entry = "go", .tense = 2, .features = {71}, .expected = "did go"},
      {.entry = "be", .person = 5, .tense = 2, .features = {61}, .expected = "were not"},
      {.entry = "go", .tense = 3, .features = {61}, .expected = "will not go"},
      {.entry = "go", .tense = 4, .expected = "would go"},
  });
}

// The full verb "have" takes "do" in negation and questions; the perfect's
// "have" does not.
TEST(InflectEnglish, FullVerbHaveTakesDo) {
  // "must" has no past of its own, so "must go" turns into "have to go", whose "have" is a full
  // verb and gives "did not have to go". With feature 27 "have" is the auxiliary itself: "has not
  // gone", and 71 adds no "do".
  ExpectAll({
      {.entry = "have", .features = {61}, .expected = "does not have"},
      {.entry = "have", .person = 1, .features = {71}, .expected = "do have"},
      {.entry = "have", .tense = 2, .features = {61}, .expected = "did not have"},
      {.entry = "have", .tense = 2, .features = {71}, .expected = "did have"},
      {.entry = "have", .tense = 2, .expected = "had"},
      {.entry = "must go", .tense = 2, .features = {61}, .expected = "did not have to go"},
      {.entry = "go", .features = {27, 61}, .expected = "has not gone"},
      {.entry = "go", .person = 1, .features = {27, 71}, .expected = "have gone"},
  });
}

// The replacement works in both directions: "can swim" becomes "will be able to swim" in the
// future, and "be able to swim" returns to "can swim" in the present. In the past the bare "can"
// gives "could", while "can swim" gives "was able to swim". An entry that brings its own "it"
// ignores the requested person, so person 1 still gives "it is necessary to".
TEST(InflectEnglish, ModalSubstitutes) {
  ExpectAll({
      {.entry = "can swim", .person = 3, .tense = 2, .expected = "was able to swim"},
      {.entry = "can", .tense = 2, .expected = "could"},
      {.entry = "can swim", .tense = 3, .expected = "will be able to swim"},
      {.entry = "can swim", .features = {61}, .expected = "cannot swim"},
      {.entry = "be able to swim", .tense = 1, .expected = "can swim"},
      {.entry = "must", .features = {61}, .expected = "need not"},
      // an entry with its dummy subject
      {.entry = "it be necessary to", .person = 1, .expected = "it is necessary to"},
      {.entry = "it be possible", .tense = 2, .expected = "it was possible"},
      {.entry = "it be necessary to", .features = {69}, .expected = "it is necessary to"},
      {.entry = "have to go", .tense = 1, .expected = "must go"},
      {.entry = "must go", .person = 4, .tense = 2, .expected = "had to go"},
      {.entry = "may go", .tense = 2, .expected = "might go"},
      {.entry = "may go", .tense = 2, .features = {61}, .expected = "might not go"},
      // the conditional of can and may: "could you help", never "would be able to"
      {.entry = "can", .tense = 4, .expected = "could"},
      {.entry = "can swim", .person = 2, .tense = 4, .expected = "could swim"},
      {.entry = "can swim", .tense = 4, .features = {61}, .expected = "could not swim"},
      {.entry = "be able to", .tense = 4, .expected = "could"},
      {.entry = "may go", .tense = 4, .expected = "might go"},
      {.entry = "must go", .tense = 4, .expected = "would have to go"},
  });
}

// A compound form can be reached by a tense number or by features: tense 13 and the pair 27, 28
// both give "has been working". Negation goes after the first auxiliary, as in "would not have
// been working" for tense 16.
TEST(InflectEnglish, AspectsAndCompoundTenses) {
  ExpectAll({
      {.entry = "swim", .person = 2, .tense = 6, .expected = "were swimming"},
      {.entry = "swim", .person = 1, .features = {28}, .expected = "am swimming"},
      {.entry = "work", .person = 3, .tense = 13, .expected = "has been working"},
      {.entry = "work", .person = 3, .features = {27, 28}, .expected = "has been working"},
      {.entry = "work", .person = 1, .features = {27}, .expected = "have worked"},
      {.entry = "work", .tense = 2, .features = {27, 61}, .expected = "had not worked"},
      {.entry = "work", .tense = 3, .features = {28}, .expected = "will be working"},
      {.entry = "work", .tense = 16, .features = {61}, .expected = "would not have been working"},
      // the aspect is not added to an imperative or a passive
      {.entry = "work", .tense = 1, .features = {28, 206}, .expected = "work"},
  });
}

// The form of "be" carries person and tense while "written" stays fixed. Voice '%' and the
// features 208 and 209 all lead here. "not" follows the first auxiliary, as in "will not be being
// written", but stands in front of a participle: "not having been written". Feature 27 adds no
// perfect to the passive, so that row gives "is written".
TEST(InflectEnglish, PassiveVoice) {
  ExpectAll({
      {.entry = "write", .person = 1, .tense = 2, .voice = '%', .expected = "was written"},
      {.entry = "write", .person = 2, .tense = 2, .features = {208}, .expected = "were written"},
      {.entry = "write", .tense = 1, .features = {209, 27}, .expected = "is written"},
      {.entry = "write",
       .tense = 3,
       .voice = '%',
       .features = {61},
       .expected = "will not be written"},
      {.entry = "write", .tense = 99, .voice = '%', .expected = "to be written"},
      {.entry = "write", .tense = 93, .voice = '%', .features = {61}, .expected = "not having been written"},
      {.entry = "write", .sourceVerbForm = 54, .tense = 30, .voice = '%', .expected = "let us be written"},
      // the continuous tenses
      {.entry = "write", .person = 1, .tense = 5, .voice = '%', .expected = "am being written"},
      {.entry = "write", .person = 3, .tense = 5, .voice = '%', .expected = "is being written"},
      {.entry = "write", .person = 3, .tense = 5, .voice = '%', .features = {61},
       .expected = "is not being written"},
      {.entry = "write", .person = 6, .tense = 5, .features = {208}, .expected = "are being written"},
      {.entry = "write", .person = 3, .tense = 6, .voice = '%', .expected = "was being written"},
      {.entry = "write", .person = 4, .tense = 6, .voice = '%', .features = {61},
       .expected = "were not being written"},
      {.entry = "write", .tense = 7, .voice = '%', .expected = "will be being written"},
      {.entry = "write", .tense = 7, .voice = '%', .features = {61},
       .expected = "will not be being written"},
      {.entry = "write", .tense = 8, .features = {209}, .expected = "would be being written"},
      {.entry = "write", .tense = 8, .voice = '%', .features = {61},
       .expected = "would not be being written"},
  });
}

// Feature 78 takes "to" away from the infinitive of tense 99, and 72 puts it before a present. The
// plural of the -ing noun goes on the verb, not on the end of the phrase: "give up" gives "givings
// up". A noun request with feature 147 meets the verb request with tense 92 in "meetings".
TEST(InflectEnglish, NonFiniteFormsAndSourceVerbForm) {
  ExpectAll({
      {.entry = "go", .sourceVerbForm = 54, .tense = 30, .expected = "let us go"},
      {.entry = "go",
       .sourceVerbForm = 54,
       .tense = 30,
       .features = {61},
       .expected = "let us not go"},
      {.entry = "go", .sourceVerbForm = 5, .tense = 0, .features = {61}, .expected = "do not go"},
      {.entry = "go", .sourceVerbForm = 2, .tense = 0, .expected = "went"},
      {.entry = "go", .sourceVerbForm = 7, .tense = 0, .expected = "gone"},
      {.entry = "go", .sourceVerbForm = 8, .tense = 0, .expected = "having gone"},
      {.entry = "go", .sourceVerbForm = 61, .tense = 0, .features = {61}, .expected = "not going"},
      {.entry = "go", .sourceVerbForm = 0, .tense = 0, .expected = "to go"},
      {.entry = "go", .tense = 99, .features = {78}, .expected = "go"},
      {.entry = "go", .tense = 99, .features = {61, 78}, .expected = "not go"},
      {.entry = "go", .tense = 1, .features = {72}, .expected = "to go"},
      {.entry = "meet", .number = 2, .tense = 92, .expected = "meetings"},
      {.entry = "meet", .pos = kPosNoun, .number = 2, .features = {147}, .expected = "meetings"},
      {.entry = "give up", .number = 2, .tense = 92, .expected = "givings up"},
      {.entry = "meet", .number = 2, .tense = 92, .features = {61}, .expected = "not meetings"},
  });
}

// The pronoun inside the entry follows person and gender while the verb is conjugated separately,
// so "make up one's mind" gives "made up my mind". Gender 0 counts as masculine. Under flag 7 the
// negated "can" is written as two words, unlike the "cannot" of the modal rows.
TEST(InflectEnglish, ReflexivesPossessivesAndOne) {
  ExpectAll({
      {.entry = "wash oneself", .gender = 3, .person = 3, .expected = "washes herself"},
      {.entry = "wash oneself", .gender = 0, .person = 3, .expected = "washes himself"},
      {.entry = "wash oneself", .altGender = 3, .gender = 7, .expected = "washes herself"},
      {.entry = "wash oneself", .altGender = 9, .gender = 7, .expected = "washes himself"},
      {.entry = "wash oneself", .person = 6, .tense = 2, .expected = "washed themselves"},
      {.entry = "make up one's mind", .person = 1, .tense = 2, .expected = "made up my mind"},
      {.entry = "swim", .features = {68}, .expected = "one swims"},
      {.entry = "swim", .features = {61}, .flags = {7}, .expected = "do not swim"},
      {.entry = "swim", .features = {71}, .flags = {7}, .expected = "do swim"},
      {.entry = "can swim", .features = {61}, .flags = {7}, .expected = "can not swim"},
      {.entry = "swim", .tense = 2, .flags = {7}, .expected = "swim"},
  });
}

// The plural is formed before the possessive, whose mark depends on its ending: "girls" takes a
// bare apostrophe, "children" takes 's. Number 7 does not count as a plural, and of two possible
// plurals the first is used, hence "pianos". Spaces around an entry are dropped before its code is
// read.
TEST(InflectEnglish, NounsAndEntryCodes) {
  ExpectAll({
      {.entry = "child", .pos = kPosNoun, .number = 2, .features = {146}, .expected = "children's"},
      {.entry = "girl", .pos = kPosNoun, .number = 2, .features = {146}, .expected = "girls'"},
      {.entry = "girl", .pos = kPosNoun, .number = 1, .features = {146}, .expected = "girl's"},
      {.entry = "box", .pos = kPosNoun, .number = 7, .expected = "box"},
      {.entry = "piano", .pos = kPosNoun, .number = 2, .expected = "pianos"},
      {.entry = "statistics", .pos = kPosNoun, .number = 2, .expected = "statistics"},
      {.entry = "water", .pos = kPosNoun, .number = 2, .features = {77}, .expected = "water"},
      // no plural: the request answers the entry
      {.entry = "euro", .pos = kPosNoun, .number = 2, .expected = "euro"},
      // the entry's class code decides the part of speech
      {.entry = "house *1", .pos = kPosVerb, .number = 2, .expected = "houses"},
      {.entry = " swim *6 ", .pos = kPosNoun, .expected = "swims"},
      {.entry = "in", .pos = kPosPreposition, .expected = "in"},
  });
}

// These rows leave the part of speech at its verb default, so a pronoun has to be recognised by
// its text. The default case "1" asks for the object form, which is why "they" needs "A" or an
// empty code to stay as it is. Feature 66 picks the possessive that stands alone: "my" gives
// "mine".
TEST(InflectEnglish, Pronouns) {
  ExpectAll({
      {.entry = "oneself", .person = 5, .expected = "yourselves"},
      {.entry = "they", .caseCode = "A", .expected = "they"},
      {.entry = "they", .caseCode = "1", .expected = "them"},
      // no case, or none that is known: the nominative
      {.entry = "they", .caseCode = "", .expected = "they"},
      {.entry = "we", .caseCode = "", .expected = "we"},
      {.entry = "we", .caseCode = "x", .expected = "we"},
      {.entry = "he", .caseCode = "", .expected = "he"},
      {.entry = "we", .caseCode = "3", .expected = "us"},
      {.entry = "I", .caseCode = "4", .expected = "me"},
      {.entry = "I", .caseCode = "x", .expected = "I"},
      {.entry = "who", .caseCode = "2B", .expected = "whom"},
      {.entry = "this", .number = 2, .expected = "these"},
      {.entry = "another", .number = 2, .expected = "other"},
      {.entry = "this", .number = 1, .expected = "this"},
      {.entry = "my", .features = {66}, .expected = "mine"},
      {.entry = "thy", .features = {66}, .expected = "thy"},
      {.entry = "no", .features = {66}, .expected = "none"},
      {.entry = "one's", .person = 6, .expected = "their"},
      {.entry = "one's", .person = 2, .features = {66}, .expected = "yours"},
      {.entry = "one's", .gender = 3, .person = 3, .expected = "her"},
      {.entry = "one's own", .person = 4, .expected = "our own"},
      {.entry = "one's name is", .gender = 1, .person = 3, .expected = "its name is"},
  });
}

// Feature 79 asks for the adverb and 148 for the noun in -ness. Similar endings part ways: "idle"
// gives "idly" but "sole" gives "solely", and "tragic" takes -ally where "public" takes -ly.
// Trailing marks stay outside the word, so the ending goes before them: "box-" gives "boxes-", and
// two marks after "go" both follow "went".
TEST(InflectEnglish, AdverbsNounsInNessMarksAndEmptyEntries) {
  ExpectAll({
      {.entry = "happy", .pos = kPosAdjective, .features = {79}, .expected = "happily"},
      {.entry = "possible", .pos = kPosAdjective, .features = {79}, .expected = "possibly"},
      {.entry = "quick", .pos = kPosAdjective, .features = {79}, .expected = "quickly"},
      {.entry = "noble", .pos = kPosAdjective, .features = {79}, .expected = "nobly"},
      {.entry = "idle", .pos = kPosAdjective, .features = {79}, .expected = "idly"},
      {.entry = "gentle", .pos = kPosAdjective, .features = {79}, .expected = "gently"},
      {.entry = "sole", .pos = kPosAdjective, .features = {79}, .expected = "solely"},
      {.entry = "whole", .pos = kPosAdjective, .features = {79}, .expected = "wholly"},
      {.entry = "due", .pos = kPosAdjective, .features = {79}, .expected = "duly"},
      {.entry = "true", .pos = kPosAdjective, .features = {79}, .expected = "truly"},
      {.entry = "vague", .pos = kPosAdjective, .features = {79}, .expected = "vaguely"},
      {.entry = "full", .pos = kPosAdjective, .features = {79}, .expected = "fully"},
      {.entry = "tragic", .pos = kPosAdjective, .features = {79}, .expected = "tragically"},
      {.entry = "public", .pos = kPosAdjective, .features = {79}, .expected = "publicly"},
      // their own adverbs
      {.entry = "daily", .pos = kPosAdjective, .features = {79}, .expected = "daily"},
      {.entry = "often", .pos = kPosAdjective, .features = {79}, .expected = "often"},
      {.entry = "hard", .pos = kPosAdjective, .features = {79}, .expected = "hard"},
      {.entry = "good", .pos = kPosAdjective, .features = {79}, .expected = "well"},
      {.entry = "kind", .pos = kPosAdjective, .features = {148}, .expected = "kindness"},
      {.entry = "happy", .pos = kPosAdjective, .features = {148}, .expected = "happiness"},
      {.entry = "very kind",
       .pos = kPosAdjective,
       .features = {148},
       .expected = "being very kind"},
      {.entry = "go\xF7", .expected = "goes\xF7"},
      {.entry = "go\xF7\xF7", .tense = 2, .expected = "went\xF7\xF7"},
      {.entry = "box-", .pos = kPosNoun, .number = 2, .expected = "boxes-"},
      // A mark alone is kept: only an entry without text gives nothing.
      {.entry = "-", .pos = kPosVerb, .expected = "-"},
      {.entry = "\xF7", .pos = kPosNoun, .number = 2, .expected = "\xF7"},
      {.entry = "", .expected = ""},
      {.entry = "  ", .expected = ""},
  });
}

// The rest keeps its leading space, so head and rest joined give the entry again and a changed
// head needs no space added.
TEST(SplitFirstWord, HeadAndRest) {
  std::string_view head, rest;
  SplitFirstWord("give up now", head, rest);
  EXPECT_EQ(head, "give");
  EXPECT_EQ(rest, " up now");
  // Reuses both outputs on purpose: rest still holds " up now" and has to be emptied.
  SplitFirstWord("go", head, rest);
  EXPECT_EQ(head, "go");
  EXPECT_EQ(rest, "");
}

// Degree 0 returns the word, 1 the comparative and 2 the superlative. The rows pair spellings that
// are easily confused: "big" doubles its consonant but "new" does not, and "happy" turns y into i
// while "grey" keeps it. Irregular words take their own forms, and a phrase takes "more" in front.
TEST(CompareEnglish, ShortWordsTakeEndingsLongerOnesMoreAndMost) {
  struct Case {
    std::string_view text;
    TPartOfSpeech pos;
    int degree;
    std::string_view expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"sweet", kPosAdjective, 1, "sweeter"},
           {"long", kPosAdjective, 2, "longest"},
           {"happy", kPosAdjective, 1, "happier"},
           {"easy", kPosAdjective, 2, "easiest"},
           {"big", kPosAdjective, 1, "bigger"},
           {"new", kPosAdjective, 1, "newer"},
           {"large", kPosAdjective, 2, "largest"},
           {"free", kPosAdjective, 1, "freer"},
           {"grey", kPosAdjective, 1, "greyer"},
           {"good", kPosAdjective, 1, "better"},
           {"bad", kPosAdjective, 2, "worst"},
           {"fast", kPosAdverb, 1, "faster"},
           {"tired", kPosAdjective, 1, "more tired"},
           {"expensive", kPosAdjective, 2, "most expensive"},
           {"quickly", kPosAdverb, 1, "more quickly"},
           {"well known", kPosAdjective, 1, "more well known"},
           {"long", kPosAdjective, 0, "long"},
       }) {
    // Prints the degree as well because "long" stands in two rows and the text alone would not
    // tell them apart.
    EXPECT_EQ(CompareEnglish(c.text, c.pos, c.degree), c.expected) << c.text << " " << c.degree;
  }
}

}  // namespace
}  // namespace zendra
