// The negation pass on kit utterances after the verb groups: which verb
// carries the negation of "not", of "might not", of "not to" and of the
// negative words, and that a second run leaves the first one's result.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

class Negation : public entest::TVerbGroupsFixtureTest {};

struct TNegationCase {
  const char* text;
  std::vector<int> classes;
  std::vector<std::pair<int, int>> groups;
  const char* chain;
  std::function<void(TKitUtterance&)> prepare = {};
};

TEST_F(Negation, WhichVerbCarriesIt) {
  const auto lemmaBe = [](int I) { return [I](TKitUtterance& k) { k.U.WordAt(I).Lemma = "be"; }; };
  const TNegationCase cases[] = {
      {"he does not smoke",
       {101, 32, 99, 31},
       {{0, 0}},
       "he/101 | does/0 N=2 +38 | not/0 | smoke/31 pn=3 vt=1 va=1 N=2 +32"},
      {"she might not come",
       {101, 31, 99, 31},
       {{0, 0}},
       "she/101 | might/31 pn=123456 vt=1 va=1 +36 | not/0 | come/31 pn=7 vt=9 N=2 inf=1 +30"},
      // Negative words: the verb after them, else the verb before.
      {"nobody came", {101, 52}, {{0, 0}}, "nobody/101 | came/52 N=3"},
      {"I saw nobody", {101, 52, 101}, {{0, 0}, {2, 2}}, "I/101 | saw/52 N=3 | nobody/101"},
      // Past an object pronoun of a kind-16 group.
      {"I saw him never",
       {101, 52, 103, 99},
       {{0, 0}, {2, 2}},
       "I/101 | saw/52 N=3 | him/103 | never/99",
       [](TKitUtterance& k) { k.U.WordAt(2).GetGroup().SetKind(16); }},
      {"he does nothing_but sleep",
       {101, 32, 101, 31},
       {{0, 0}},
       "he/101 | does/32 N=3 | nothing but/101 | sleep/31",
       [](TKitUtterance& k) { k.U.WordAt(1).OperatorMark = false; }},
      // A negative subject reaches its verb past adverbials.
      {"nobody here ever came",
       {101, 99, 99, 52},
       {{0, 0}},
       "nobody/101 | here/99 | ever/99 | came/52 N=3",
       [](TKitUtterance& k) { k.U.WordAt(0).GetGroup().SetKind(6); }},
      {"he has never seen",
       {101, 32, 99, 53},
       {{0, 0}},
       "he/101 | has/0 +33 | never/99 | seen/53 pn=3 vt=1 va=3 N=3 +27"},
      {"no student passed",
       {116, 1, 51},
       {{0, 1}},
       "no/116 | student/1 | passed/51 N=3",
       [](TKitUtterance& k) { k.U.WordAt(2).EdMark = 2; }},
      // An adjectival -ed form after the noun is not negated.
      {"no student passed",
       {116, 1, 51},
       {{0, 1}},
       "no/116 | student/1 | passed/51",
       [](TKitUtterance& k) { k.U.WordAt(2).EdMark = 1; }},
      {"nor did he",
       {91, 31, 101},
       {{2, 2}},
       "nor/91 | did/31 N=3 | he/101",
       [](TKitUtterance& k) { k.U.WordAt(1).OperatorMark = true; }},
      // "no longer": the verb alone is negated, in a passive the "be".
      {"he is no2 longer young",
       {101, 31, 116, 99, 21},
       {{0, 0}},
       "he/101 | is/31 pn=3 vt=1 N=3 | no2/116 -out | longer/99 | young/21"},
      {"he is no longer young",
       {101, 31, 116, 99, 21},
       {{0, 0}},
       "he/101 | is/31 pn=3 vt=1 | no/116 | longer/99 | young/21"},
      {"it is used no2 longer",
       {101, 31, 53, 116, 99},
       {{0, 0}},
       "it/101 | is/31 pn=3 vt=1 vox=3 N=3 +35 | used/53 pn=3 vt=1 va=1 vox=2 +29 | "
       "no2/116 -out | longer/99",
       lemmaBe(1)},
      {"try not to fall",
       {31, 99, 90, 31},
       {},
       "try/31 | not/99 -out | to/90 | fall/31 vt=11 N=1",
       [](TKitUtterance& k) { k.U.WordAt(3).Tense = 11; }},
  };
  for (const TNegationCase& c : cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (auto [first, last] : c.groups) entest::AddKitGroup(k.U.Words(), first, last, 0, 0);
    k.U.BuildVerbGroups();
    if (c.prepare) c.prepare(k);
    k.U.ResolveNegation();
    const std::string once = entest::Chain(k);
    EXPECT_EQ(once, c.chain);
    k.U.ResolveNegation();
    EXPECT_EQ(entest::Chain(k), once) << "the second run";
  }
}

}  // namespace
}  // namespace zendra
