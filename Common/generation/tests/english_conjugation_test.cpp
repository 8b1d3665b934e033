#include "generation/english_conjugation.h"

#include <gtest/gtest.h>

namespace zendra {
namespace {

TEnglishVerbForms Conjugate(std::string_view verb) {
  TEnglishVerbForms forms;
  forms.fill("stale");
  ConjugateEnglishVerb(verb, forms, "");
  return forms;
}

// Whole paradigms, slot by slot ("" = not filled).
TEST(ConjugateEnglishVerb, WholeParadigms) {
  struct Case {
    std::string_view verb;
    TEnglishVerbForms expected;
  };
  const Case cases[] = {
      {"be", {"be", "am", "is", "are", "", "being", "", "was", "were", "", "been", "", ""}},
      {"awake",
       {"awake", "awake", "awakes", "awake", "", "awaking", "", "awoke", "awoke", "awaked", "awoken",
        "awoke", "awaked"}},
      {"travel",
       {"travel", "travel", "travels", "travel", "", "travelling", "traveling", "travelled",
        "travelled", "traveled", "travelled", "traveled", ""}},
      {"focus",
       {"focus", "focus", "focuses", "focus", "", "focusing", "focussing", "focused", "focused",
        "focussed", "focused", "focussed", ""}},
      {"wake",
       {"wake", "wake", "wakes", "wake", "", "waking", "", "woke", "woke", "waked", "woken", "woke",
        "waked"}},
      {"give up",
       {"give up", "give up", "gives up", "give up", "", "giving up", "", "gave up", "gave up", "",
        "given up", "", ""}},
      {"can", {"can", "can", "can", "can", "", "", "", "", "", "", "", "", ""}},
      {"lie2", {"lie", "lie", "lies", "lie", "", "lying", "", "lied", "lied", "", "lied", "", ""}},
      {"hie", {"hie", "hie", "hies", "hie", "", "hying", "hieing", "hied", "hied", "hied", "hied", "hied", ""}},
      {"", {"", "", "", "", "", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    const TEnglishVerbForms forms = Conjugate(c.verb);
    for (int slot = 0; slot < kEnglishVerbSlotCount; ++slot) {
      SCOPED_TRACE(std::string(c.verb) + " " + std::string(kEnglishVerbSlotNames[slot]));
      EXPECT_EQ(forms[slot], c.expected[slot]);
    }
  }
}

TEST(ConjugateEnglishVerb, SingleSlots) {
  struct Case {
    std::string_view verb;
    TEnglishVerbSlot slot;
    std::string_view expected;
  };
  const Case cases[] = {
      // doubling of the final consonant before -ing and -ed
      {"stop", kVerbCont, "stopping"},       {"stop", kVerbPast2456, "stopped"},
      {"visit", kVerbCont, "visiting"},      {"visit", kVerbPerfect, "visited"},
      {"open", kVerbCont, "opening"},        {"offer", kVerbPast2456, "offered"},
      {"prefer", kVerbCont, "preferring"},   {"admit", kVerbPast2456, "admitted"},
      {"develop", kVerbCont, "developing"},  {"target", kVerbPast2456, "targeted"},
      {"equip", kVerbCont, "equipping"},     {"rain", kVerbCont, "raining"},
      {"begin", kVerbCont, "beginning"},     {"begin", kVerbPast2456, "began"},
      {"duel", kVerbContf2, "dueling"},      {"duel", kVerbPastf2, "dueled"},
      {"fix", kVerbCont, "fixing"},          {"panic", kVerbCont, "panicking"},
      {"panic", kVerbPast2456, "panicked"},
      // final -e, -ie, -ee
      {"make", kVerbCont, "making"},         {"make", kVerbPast2456, "made"},
      {"bake", kVerbCont, "baking"},         {"bake", kVerbPerfect, "baked"},
      {"agree", kVerbCont, "agreeing"},      {"agree", kVerbPast2456, "agreed"},
      {"die", kVerbCont, "dying"},           {"die", kVerbPast2456, "died"},
      {"dye", kVerbCont, "dyeing"},          {"dye", kVerbPast2456, "dyed"},
      // -y and the third person
      {"carry", kVerbPres3, "carries"},      {"carry", kVerbCont, "carrying"},
      {"carry", kVerbPast13, "carried"},     {"play", kVerbPres3, "plays"},
      {"play", kVerbPast2456, "played"},     {"go", kVerbPres3, "goes"},
      {"watch", kVerbPres3, "watches"},      {"have", kVerbPres3, "has"},
      {"fizz", kVerbPres3, "fizzes"},        {"whiz", kVerbPres3, "whizzes"},
      {"quiz", kVerbPres3, "quizzes"},       {"waltz", kVerbPres3, "waltzes"},
      // -oe keeps its e before -ing
      {"toe", kVerbCont, "toeing"},          {"toe", kVerbPast2456, "toed"},
      {"canoe", kVerbCont, "canoeing"},      {"shoe", kVerbCont, "shoeing"},
      // irregular table, homonym numbers, letter case of the look-up
      {"lie", kVerbPast2456, "lay"},         {"lie", kVerbPerfect, "lain"},
      {"make2", kVerbInf, "make"},           {"make2", kVerbPast2456, "made"},
      {"Awake", kVerbPast2456, "awoke"},     {"used", kVerbPast2456, "used"},
      {"must", kVerbPres3, "must"},          {"must", kVerbCont, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + std::string(kEnglishVerbSlotNames[c.slot]));
    EXPECT_EQ(Conjugate(c.verb)[c.slot], c.expected);
  }
}

}  // namespace
}  // namespace zendra
