// Group heads and the edits that move words into and out of English nominal
// groups, over utterances made without dictionaries.
#include "analysis_en/group_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::AddKitGroup;
using entest::AddKitWords;

// The words with their groups: "[...]K" a nominal group of kind K, "{...}K"
// a verbal one, "*" after a word with feature 193.
std::string Picture(TWypowiedzenieEn& U) {
  std::string s;
  for (int i = 0; i < U.Words().WordCount(); ++i) {
    TWypSlowoEn& w = U.WordAt(i);
    TCustomWypGrupa& g = w.GetGroup();
    const bool grouped = g.GetIndex() >= 0;
    if (i > 0) s += ' ';
    if (grouped && g.FirstWord == i) s += g.GroupType == 0 ? '[' : '{';
    s += w.Form;
    if (w.HasFeature(kFeatGroupHead)) s += '*';
    if (grouped && g.LastWord == i) s += (g.GroupType == 0 ? "]" : "}") + std::to_string(g.Kind);
  }
  return s;
}

// Every group holds its words, the groups lie apart in the order of their
// first words, and no word points to a group that does not hold it.
bool GroupsAreConsistent(TWypowiedzenieEn& U) {
  TWypSlowaEn& words = U.Words();
  int after = -1;
  for (int k = 0; k < words.GroupCount(); ++k) {
    TCustomWypGrupa& g = words.GetGroup(k);
    if (g.FirstWord <= after || g.LastWord < g.FirstWord) return false;
    for (int i = g.FirstWord; i <= g.LastWord; ++i)
      if (U.WordAt(i).GetGroup().GetIndex() != k) return false;
    after = g.LastWord;
  }
  for (int i = 0; i < words.WordCount(); ++i) {
    TCustomWypGrupa& g = U.WordAt(i).GetGroup();
    if (g.GetIndex() >= 0 && (i < g.FirstWord || i > g.LastWord)) return false;
  }
  return true;
}

// Every group's "gender/number", in order.
std::string GroupValues(TWypowiedzenieEn& U) {
  std::string s;
  for (int k = 0; k < U.Words().GroupCount(); ++k) {
    TCustomWypGrupa& g = U.Words().GetGroup(k);
    if (k > 0) s += ' ';
    s += std::to_string(g.Gender) + "/" + std::to_string(g.Number);
  }
  return s;
}

struct KitGroup {
  int first, last, type, kind;
};

// Kit words of Text with their parts of speech and marks, one letter each
// in Codes: N noun, A adjective (class 21), D adverb, P preposition, V verb, d
// determiner, I a verb form with -ing mark 1, E with -ed mark 1, G with
// -ing mark 2; anything else leaves the word without a part of speech.
void MakeUtterance(TWypowiedzenieEn& U, const char* Text, std::string_view Codes,
                   const std::vector<KitGroup>& Groups) {
  AddKitWords(U.Words(), Text);
  ASSERT_EQ(static_cast<int>(Codes.size()), U.Words().WordCount()) << Text;
  struct Code {
    char letter;
    TPartOfSpeech pos;
    int cls, edMark, ingMark;
  } const codes[] = {
      {'N', kPosNoun, -1, 0, 0},   {'A', kPosAdjective, 21, 0, 0},
      {'D', kPosAdverb, -1, 0, 0}, {'P', kPosPreposition, -1, 0, 0},
      {'V', kPosVerb, -1, 0, 0},   {'d', kPosDeterminer, -1, 0, 0},
      {'I', kPosVerb, -1, 0, 1},   {'E', kPosVerb, -1, 1, 0},
      {'G', kPosVerb, -1, 0, 2},
  };
  for (int i = 0; i < U.Words().WordCount(); ++i) {
    TWypSlowoEn& w = U.WordAt(i);
    for (const Code& c : codes) {
      if (c.letter != Codes[static_cast<std::size_t>(i)]) continue;
      w.PartOfSpeech = c.pos;
      w.ClassCode = c.cls;
      w.EdMark = static_cast<std::uint8_t>(c.edMark);
      w.IngMark = static_cast<std::uint8_t>(c.ingMark);
    }
  }
  for (const KitGroup& g : Groups) AddKitGroup(U.Words(), g.first, g.last, g.type, g.kind);
}

// --- Group head ---

TEST(GroupHead, GenderAndNumberComeFromTheHead) {
  struct Case {
    const char* form;
    TPartOfSpeech pos;
    int cls, feature, ingMark;
    int targetGender, targetNumber;  // what the translation says
    bool reset;
    int gender, number;
  } cases[] = {
      // The lists win over the translation.
      {"he", kPosPronoun, 3, 0, 0, 3, 1, false, 0, 1},
      {"anybody", kPosPronoun, 3, 0, 0, 4, 1, false, 0, 1},
      {"she", kPosPronoun, 3, 0, 0, 0, 1, false, 3, 1},
      {"PRON1", kPosPronoun, 3, 0, 0, 0, 1, false, 4, 1},
      // No gender list names "they": gender and number are its translation's.
      {"they", kPosPronoun, 3, 0, 0, 0, 2, false, 0, 2},
      // The lists are read only for nouns and pronouns.
      {"that", kPosDeterminer, 80, 0, 0, 0, 1, false, 0, 1},
      {"cat", kPosNoun, 1, 0, 0, 3, 1, false, 3, 1},
      {"kindness", kPosNoun, 1, kFeatNessNoun, 0, 4, 1, false, 3, 1},
      // A verbal noun is neuter and singular whatever its translation says.
      {"swimming", kPosNoun, 41, 0, 2, 3, 2, false, 4, 1},
      {"cats", kPosNoun, 15, 0, 0, 0, 0, false, 0, 2},
      {"Smiths", kPosNoun, 60, 0, 0, 3, 1, false, 4, 2},
      // A translation without gender: with reset the group has none, without
      // it keeps the one it had (1).
      {"idea", kPosNoun, 1, 0, 0, -1, 0, true, -1, 1},
      {"idea", kPosNoun, 1, 0, 0, -1, 0, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), std::string("the ") + c.form);
    TWypSlowoEn& head = u.WordAt(1);
    head.PartOfSpeech = c.pos;
    head.ClassCode = c.cls;
    if (c.feature) head.AddFeature(c.feature);
    head.IngMark = static_cast<std::uint8_t>(c.ingMark);
    head.TargetGender = c.targetGender;
    head.TargetNumber = c.targetNumber;
    TWypGrupaEn& group = AddKitGroup(u.Words(), 0, 1, 0, 6);
    group.Gender = 1;
    group.Number = 2;
    u.WordAt(0).AddFeature(kFeatGroupHead);
    u.SetGroupHead(1, c.reset);
    EXPECT_EQ(Picture(u), std::string("[the ") + c.form + "*]6");
    EXPECT_EQ(group.Gender, c.gender);
    EXPECT_EQ(group.Number, c.number);
  }
}

TEST(GroupHead, EveryListedFormGivesItsGender) {
  struct List {
    std::string_view forms;
    int gender;
  } lists[] = {{kHeadFormsMasculinePersonal, 0}, {kHeadFormsFeminine, 3}, {kHeadFormsNeuter, 4}};
  for (const List& l : lists) {
    for (std::size_t at = l.forms.find('<'); at != std::string_view::npos;
         at = l.forms.find('<', at + 1)) {
      const std::string form(l.forms.substr(at + 1, l.forms.find('>', at) - at - 1));
      SCOPED_TRACE(form);
      TWypowiedzenieEn u(nullptr);
      AddKitWords(u.Words(), "x");
      u.WordAt(0).Form = form;  // some forms are two words
      u.WordAt(0).PartOfSpeech = kPosPronoun;
      u.WordAt(0).TargetGender = 1;
      TWypGrupaEn& group = AddKitGroup(u.Words(), 0, 0, 0, 6);
      u.SetGroupHead(0, true);
      EXPECT_EQ(group.Gender, l.gender);
    }
  }
}

TEST(GroupHead, CardinalNumeralCountsAboveOne) {
  struct Case {
    const char* form;
    int feature;
    int number;
  } cases[] = {
      {"1", 0, 1},
      {"3", 0, 2},
      {"1.5", 0, 2},
      {"1999", kFeatYear, 1},    // a year is one
      {"3rd", kFeatOrdinal, 1},  // an ordinal is no cardinal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), c.form);
    TWypSlowoEn& w = u.WordAt(0);
    w.PartOfSpeech = kPosNumeral;
    w.AddFeature(kFeatNumber);
    if (c.feature) w.AddFeature(c.feature);
    TWypGrupaEn& group = AddKitGroup(u.Words(), 0, 0, 0, 6);
    u.SetGroupHead(0, true);
    EXPECT_EQ(group.Number, c.number);
  }
}

TEST(GroupHead, WordOutsideNominalGroupsChangesNothing) {
  TWypowiedzenieEn u(nullptr);
  MakeUtterance(u, "he runs fast", "VVD", {{1, 1, 1, 0}});
  u.WordAt(0).PartOfSpeech = kPosPronoun;
  for (int i : {-1, 0, 1, 2, 3}) u.SetGroupHead(i, true);
  EXPECT_EQ(Picture(u), "he {runs}0 fast");
  EXPECT_EQ(GroupValues(u), "-1/0");
}

// --- Removing a word ---

TEST(RemoveWordFromNounGroup, WordLeavesAndTheRestKeepsAHead) {
  // Translations: "school" feminine, "bus" 1, "driver" masculine personal,
  // "seat" 2.
  struct Case {
    const char* text;
    int head;  // set before, with the group's gender then made 7
    int remove;
    const char* picture;
    const char* values;
  } cases[] = {
      {"school bus driver", 2, 0, "school [bus driver*]6", "7/1"},
      // The last word goes: the word before becomes head, unless the head
      // was another word.
      {"school bus driver", 2, 2, "[school bus*]6 driver", "1/1"},
      {"school bus driver", 1, 2, "[school bus*]6 driver", "7/1"},
      // From inside: two groups, each headed by its last word.
      {"school bus driver", 2, 1, "[school*]6 bus [driver*]0", "3/1 0/1"},
      {"school bus driver seat", 3, 1, "[school*]6 bus [driver seat*]0", "3/1 2/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << ": " << c.head << " " << c.remove);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), c.text);
    const int genders[] = {3, 1, 0, 2};
    const int last = u.Words().WordCount() - 1;
    for (int i = 0; i <= last; ++i) {
      u.WordAt(i).PartOfSpeech = kPosNoun;
      u.WordAt(i).TargetGender = genders[i];
    }
    AddKitGroup(u.Words(), 0, last, 0, 6);
    u.SetGroupHead(c.head);
    u.Words().GetGroup(0).Gender = 7;
    u.RemoveWordFromNounGroup(c.remove);
    EXPECT_EQ(Picture(u), c.picture);
    EXPECT_TRUE(GroupsAreConsistent(u));
    EXPECT_EQ(GroupValues(u), c.values);
  }
}

TEST(RemoveWordFromNounGroup, OneWordGroupGoesAndUngroupedWordStays) {
  TWypowiedzenieEn u(nullptr);
  MakeUtterance(u, "cars run", "NV", {{0, 0, 0, 6}});
  u.SetGroupHead(0);
  u.RemoveWordFromNounGroup(0);
  EXPECT_EQ(Picture(u), "cars run");
  EXPECT_EQ(u.Words().GroupCount(), 0);
  for (int i : {-1, 0, 1, 2}) u.RemoveWordFromNounGroup(i);
  EXPECT_EQ(Picture(u), "cars run");
}

// Word Word of Text, its words coded and grouped, after one group edit.
struct TEditCase {
  const char* text;
  const char* codes;
  std::vector<KitGroup> groups;
  int word;
  const char* picture;
};

void ExpectEdits(const std::vector<TEditCase>& Cases, void (TWypowiedzenieEn::*Edit)(int)) {
  for (const TEditCase& c : Cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.word);
    TWypowiedzenieEn u(nullptr);
    MakeUtterance(u, c.text, c.codes, c.groups);
    (u.*Edit)(c.word);
    EXPECT_EQ(Picture(u), c.picture);
    EXPECT_TRUE(GroupsAreConsistent(u));
  }
}

TEST(TakeOutOfNounGroup, OnlyFromAnEdgeOfTheGroup) {
  ExpectEdits(
      {
          {"the falling rain", "dIN", {{0, 2, 0, 6}}, 0, "the [falling rain]6"},
          {"the rain falling", "dNI", {{0, 2, 0, 6}}, 2, "[the rain]6 falling"},
          {"the falling rain", "dIN", {{0, 2, 0, 6}}, 1, "[the falling rain]6"},  // stays
          {"rain falling", "NI", {{1, 1, 0, 6}}, 1, "rain falling"},
          {"rain falling", "NI", {}, 1, "rain falling"},
      },
      &TWypowiedzenieEn::TakeOutOfNounGroup);
}

// --- Attaching an adjective ---

TEST(AttachAdjectiveToNounGroup, AdjectiveJoinsTheGroupAfterItOrStandsAlone) {
  const std::vector<TEditCase> cases = {
      {"old and new cars", "AcAN", {{3, 3, 0, 6}}, 0, "[old and new cars]6"},
      // "new" a group of its own before: taken into the one group.
      {"old and new cars", "AcAN", {{2, 2, 0, 17}, {3, 3, 0, 6}}, 0, "[old and new cars]6"},
      {"with red cars", "PAN", {{2, 2, 0, 6}}, 1, "with [red cars]4"},
      {"an interesting book", "dIN", {{2, 2, 0, 6}}, 1, "an [interesting book]6"},
      {"a tired man", "dEN", {{2, 2, 0, 6}}, 1, "a [tired man]6"},
      // The adverb before follows the adjective, the preposition before it
      // makes the group prepositional.
      {"in very old cars", "PDAN", {{3, 3, 0, 6}}, 2, "in [very old cars]4"},
      {"is red", "VA", {}, 1, "is [red]17"},
      {"in red", "PA", {}, 1, "in [red]4"},
      // Before an adjectival group it stands alone.
      {"is old nice", "VAA", {{2, 2, 0, 17}}, 1, "is [old]17 [nice]17"},
      // No adjective, or a mark other than 1, or already grouped: nothing.
      {"the singing birds", "dGN", {{2, 2, 0, 6}}, 1, "the singing [birds]6"},
      {"see cars", "VN", {{1, 1, 0, 6}}, 0, "see [cars]6"},
      {"old cars", "AN", {{0, 1, 0, 6}}, 0, "[old cars]6"},
      {"is red", "VA", {{0, 1, 1, 0}}, 1, "{is red}0"},
  };
  ExpectEdits(cases, &TWypowiedzenieEn::AttachAdjectiveToNounGroup);
  TWypowiedzenieEn u(nullptr);
  MakeUtterance(u, "red", "A", {});
  u.AttachAdjectiveToNounGroup(-1);
  u.AttachAdjectiveToNounGroup(1);
  EXPECT_EQ(Picture(u), "red");
}

TEST(AttachAdjectiveToNounGroup, KindGoesThroughTheGroupChangeHandler) {
  // A group with flag 0 given kind 4 turns the indirect object (kind 16,
  // flag 0) that ends right before it into a direct object (11), which only
  // the handler does.
  TWypowiedzenieEn u(nullptr);
  MakeUtterance(u, "people with red cars", "NPAN", {{0, 1, 0, kKindC}, {3, 3, 0, kKindS}});
  u.Words().GetGroup(0).AddFlag(0);
  u.Words().GetGroup(1).AddFlag(0);
  u.AttachAdjectiveToNounGroup(2);
  EXPECT_EQ(Picture(u), "[people with]11 [red cars]4");
  EXPECT_FALSE(u.Words().GetGroup(0).HasFlag(0));
}

// --- Detaching an adverb ---

TEST(DetachAdverbFromNounGroup, AdverbsAfterAPrepositionJoinTheNextGroup) {
  struct Case {
    const char* text;
    const char* codes;
    std::vector<KitGroup> groups;
    int head;  // a word made head first, -1 none
    int word;
    const char* picture;
  } cases[] = {
      {"in very cars", "PDN", {{2, 2, 0, 6}}, -1, 1, "in [very cars]4"},
      {"in quickly and quietly cars",
       "PDcDN",
       {{4, 4, 0, 6}},
       -1,
       3,
       "in [quickly and quietly cars]4"},
      // Alone in its group, the adverb leaves it first.
      {"in very cars", "PDN", {{1, 1, 0, 6}, {2, 2, 0, 6}}, -1, 1, "in [very cars]4"},
      // Cut off the end of a group, it no longer heads anything.
      {"in quickly and slowly cars",
       "PDcDN",
       {{1, 3, 0, 6}, {4, 4, 0, 6}},
       3,
       3,
       "in [quickly and slowly cars]4"},
      {"the cars today", "dND", {{0, 2, 0, 6}}, 2, 2, "[the cars]6 today"},
      // Nothing joins without the preposition, before an adjectival group,
      // or for a word that is no adverb.
      {"see very cars", "VDN", {{2, 2, 0, 6}}, -1, 1, "see very [cars]6"},
      {"in very nice", "PDA", {{2, 2, 0, 17}}, -1, 1, "in very [nice]17"},
      {"in big cars", "PAN", {{2, 2, 0, 6}}, -1, 1, "in big [cars]6"},
      {"in very fast cars", "PDDN", {{1, 3, 0, 6}}, -1, 2, "in [very fast cars]6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " at " << c.word);
    TWypowiedzenieEn u(nullptr);
    MakeUtterance(u, c.text, c.codes, c.groups);
    if (c.head >= 0) u.SetGroupHead(c.head);
    u.DetachAdverbFromNounGroup(c.word);
    EXPECT_EQ(Picture(u), c.picture);
    EXPECT_TRUE(GroupsAreConsistent(u));
  }
}

}  // namespace
}  // namespace zendra
