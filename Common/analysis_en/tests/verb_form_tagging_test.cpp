// The verb-form tagging pass on kit utterances: a combined noun-or-verb word
// read as a verb or narrowed by its neighbours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

// Word Index of Text after TagVerbForms: its class and its rule tags.
struct TTagCase {
  const char* text;
  std::vector<int> classes;
  int index;
  int expected;
  const char* tags = "";
};

void ExpectTagging(const std::vector<TTagCase>& Cases) {
  for (const TTagCase& c : Cases) {
    SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.index));
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    k.U.TagVerbForms();
    EXPECT_EQ(k.U.WordAt(c.index).ClassCode, c.expected);
    EXPECT_EQ(entest::RuleTags(k.U.WordAt(c.index)), c.tags);
  }
}

TEST(VerbFormTagging, CombinedWordsAfterToAndArticles) {
  ExpectTagging({
      {"to walk", {90, 4}, 1, 31},
      {"the walk", {116, 4}, 1, 1},
      {"a cut", {117, 5}, 1, 2},
      {"did he walk", {31, 101, 4}, 2, 31},  // the operator of a question
      {"he walk", {101, 4}, 1, 4},           // a verb, its class kept
      {"this walk", {124, 4}, 1, 1},
      // An -ed word beside it: not a verb, and the test leaves its tag.
      {"cooked walk", {51, 4}, 1, 1, "[EDED]"},
      // After "to" the -ed test is never reached.
      {"to walk cooked", {90, 4, 51}, 1, 31},
  });
}

TEST(VerbFormTagging, PluralNounOrThirdPersonVerb) {
  ExpectTagging({
      {"he walks", {101, 17}, 1, 32},
      {"she walks", {101, 17}, 1, 32},
      {"it walks", {101, 17}, 1, 32},
      {"this walks", {124, 17}, 1, 32},
      {"one walks", {106, 17}, 1, 32},
      {"these walks", {125, 17}, 1, 15},
      {"those walks", {125, 17}, 1, 15},
      {"to walks", {90, 17}, 1, 15},
      {"the walks", {116, 17}, 1, 15},
  });
}

TEST(VerbFormTagging, PastFormsAndParticiples) {
  ExpectTagging({
      // Class 11: 53 after "is" or "by"; elsewhere 10, then the class-10 rules.
      {"is cut", {31, 11}, 1, 53},
      {"is not cut", {31, 99, 11}, 2, 53},
      {"by cut", {90, 11}, 1, 53},
      {"I cut", {101, 11}, 1, 52},
      {"the cut", {116, 11}, 1, 2},
      // Class 14 and 57.
      {"have seen", {31, 14}, 1, 53},
      {"seen", {14}, 0, 4},
      {"known", {57}, 0, 31},
      // Class 13.
      {"to bid", {90, 13}, 1, 31},
      {"is bid", {31, 13}, 1, 53},
      {"the bid", {116, 13}, 1, 1},
      {"bid him", {13, 103}, 0, 31},
      // Class 51 after a determiner, but not after "we all".
      {"the cooked", {116, 51}, 1, 53},
      {"the very cooked", {116, 99, 51}, 2, 53},
      {"we all2 cooked", {101, 80, 51}, 2, 51},
  });
}

TEST(VerbFormTagging, AfterYouOrItUnlessAFullVerbGovernsThePronoun) {
  ExpectTagging({
      {"you walk", {101, 4}, 1, 31},
      {"can you walk", {31, 101, 4}, 2, 31},  // an auxiliary before "you"
      {"you bid", {101, 13}, 1, 35},
      {"it cut", {101, 10}, 1, 52},
      // The pronoun is the object of "saw"; the other rules decide, and the
      // tags read crosswise.
      {"saw you walk", {52, 101, 4}, 2, 4, "[IT_PO_V]"},
      {"saw it cut", {52, 101, 10}, 2, 52, "[YOU_PO_V]"},
  });
}

TEST(VerbFormTagging, Class27ServesAsAdjectiveOnlyWhileThePassRuns) {
  ExpectTagging({
      {"the back", {116, 27}, 1, 27},
      {"the back walk", {116, 27, 4}, 1, 27},
      {"the back walk", {116, 27, 4}, 2, 1},  // after the adjective reading
      {"back walk", {27, 4}, 1, 4},
  });
}

TEST(VerbFormTagging, NeighbouringPluralAndCombinedWordsAreTagged) {
  ExpectTagging({
      {"walks cut", {17, 4}, 0, 17, "[17+4]"},
      {"cut walks", {4, 17}, 0, 4, "[4+17]"},
  });
}

// A capitalised word after a title (and a first name) is the person: the -s
// form after it is the verb while the name opens its clause.
TEST(VerbFormTagging, AnSFormAfterATitledNameIsTheVerb) {
  ExpectTagging({
      {"Mr Brown walks", {80, 1, 17}, 2, 32},
      {"Mrs Anna Green walks", {80, 1, 1, 17}, 3, 32},
      {"saw Mr Brown walks", {52, 80, 1, 17}, 3, 17},  // the object of "saw"
      {"Mr brown walks", {80, 1, 17}, 2, 17},
      {"the Brown walks", {116, 1, 17}, 2, 17},
  });
}

TEST(VerbFormTagging, CombinedWordsKeepTheirClassAsSavedClass) {
  TKitUtterance k("the walk cooked");
  k.Classes({116, 4, 51});
  k.U.TagVerbForms();
  EXPECT_EQ(k.U.WordAt(1).SavedClass, 4);
  EXPECT_EQ(k.U.WordAt(2).SavedClass, 0);  // no combined class
}

}  // namespace
}  // namespace zendra
