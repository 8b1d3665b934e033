/*
 * Pins down how a list of meanings orders, filters, merges and hands out its items. The tests
 * build short lists through AddMeaning, parse dictionary lines into the entries where sub-records
 * matter, and read results back as compact strings, such as joined lemmas for the order. The
 * language given to a list is part of what is tested, since a Polish and an English list can
 * answer differently for the same class.
 */
#include "utterance/meanings.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/letter_case.h"
#include "foundation/text_literal.h"
#include "test_analyser.h"

namespace zendra {
namespace {

using utttest::AddMeaning;
using utttest::ParseEntry;

std::string Lemmas(const TZnaczenia& m) {
  std::string s;
  for (int i = 0; i < m.Count(); ++i) s += m.Get(i).Lemma;
  return s;
}

// Lists the codes in ascending order, so the order in which readings were added does not show; an
// empty set gives an empty string.
std::string Classes(const TWordClassSet& set) {
  std::string s;
  for (int c = 0; c < 256; ++c)
    if (set.Contains(c)) s += (s.empty() ? "" : ",") + std::to_string(c);
  return s;
}

TEST(Meanings, MovePlacesTheItemBeforeTheOneAtTo) {
  // The target index counts before the item is taken out: 0 to 2 puts "a" in front of "c", giving
  // "bac", and 0 to 3, one past the end, puts it last. Moving an item to its own place changes
  // nothing and reports false.
  const struct {
    int from, to;
    bool moved;
    const char* order;
  } rows[] = {
      {0, 2, true, "bac"},  {2, 0, true, "cab"},   {0, 3, true, "bca"},  {1, 1, false, "abc"},
      {0, 4, false, "abc"}, {-1, 0, false, "abc"}, {3, 0, false, "abc"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + "->" + std::to_string(row.to));
    TZnaczenia m(kLangEnglish);
    for (const char* lemma : {"a", "b", "c"}) AddMeaning(m, lemma, 1);
    EXPECT_EQ(m.Move(row.from, row.to), row.moved);
    EXPECT_EQ(Lemmas(m), row.order);
  }
}

TEST(Meanings, OutOfRangeGivesTheEmptyMeaningWithItsDefaultsEveryTime) {
  TZnaczenia m(kLangEnglish);
  AddMeaning(m, "a", 5, 70);
  TZnaczenie& empty = m.Get(-1);
  empty.Lemma = "written";
  empty.Weight = 99;
  empty.Entry.Headword = "written";
  empty.Features.Add(40);

  // Index 1 is one past the only meaning. The equal address shows that the same object is handed
  // out again, so the defaults below come from a reset and not from a second, untouched object.
  const TZnaczenie& again = m.Get(1);
  EXPECT_EQ(&again, &empty);
  EXPECT_EQ(again.Lemma, "");
  EXPECT_EQ(again.Weight, 50);
  EXPECT_EQ(again.ClassCode, -1);
  EXPECT_EQ(again.SecondaryClass, 255);
  EXPECT_EQ(again.PartOfSpeech, kPosNone);
  EXPECT_EQ(again.DictionaryKind, kMeaningWithoutDictionary);
  EXPECT_EQ(again.Entry.Headword, "");
  EXPECT_EQ(again.Entry.Kind, DictKindWordLists);
  EXPECT_TRUE(again.Features.Empty());
  EXPECT_EQ(m.Count(), 1);
  EXPECT_FALSE(m.Delete(1));
}

TEST(Meanings, AssignCopiesTheEntryAndTheGenderCasesIntoItsOwnObjects) {
  TZnaczenie source;
  ASSERT_TRUE(ParseEntry(source.Entry, "light _#0 światło *3 #4 jasny *8"_cp1250));
  source.Lemma = "light";
  source.GenderCase.SetCases(3, "14");
  source.PersonSet.Add('\x03');

  TZnaczenie copy;
  copy.Assign(source);
  // The source is emptied after the copy: if the two shared the sub-records or the gender cases,
  // the copy would now be empty as well.
  source.Entry.Subrecords.Clear();
  source.GenderCase.SetCases(3, "");
  EXPECT_EQ(copy.Entry.Subrecords.Count(), 2);
  EXPECT_EQ(copy.GenderCase.GetCases(3), "14");
  EXPECT_EQ(copy.Lemma, "light");
  EXPECT_TRUE(copy.PersonSet.Contains('\x03'));
}

TEST(Meanings, ClassSetByWeightTiers) {
  struct Reading {
    int weight, classCode;
    std::uint8_t kind;
  };
  const struct {
    std::vector<Reading> readings;
    const char *best, *top, *all;
  } rows[] = {
      {{{60, 1, DictKindMain}, {50, 2, DictKindMain}, {20, 3, DictKindMain}}, "1", "1,2", "1,2,3"},
      {{{0, 5, DictKindMain}}, "5", "5", "5"},
      {{{20, 3, DictKindMain}, {-4, 4, DictKindAuxiliary}}, "3", "3", "3,4"},
      {{{-4, 4, DictKindMain}}, "4", "4", "4"},
      // A user-dictionary reading never counts; an undetermined class is no code.
      {{{90, 7, DictKindUser}, {50, 2, DictKindMain}, {80, -1, DictKindMain}}, "2", "2", "2"},
      {{{90, 7, DictKindUser}}, "", "", ""},
  };
  for (const auto& row : rows) {
    TZnaczenia m(kLangEnglish);
    for (const Reading& r : row.readings) AddMeaning(m, "x", r.classCode, r.weight, r.kind);
    SCOPED_TRACE(row.all);
    // For weights 60, 50 and 20 the first call takes only the heaviest reading, the second also
    // the 50, the third all of them. For 20 and -4 the second call still gives the class of the
    // 20, so a light reading counts when nothing heavier is there.
    EXPECT_EQ(Classes(m.GetClassSetByWeight(false, true)), row.best);
    EXPECT_EQ(Classes(m.GetClassSetByWeight(true, false)), row.top);
    EXPECT_EQ(Classes(m.GetClassSetByWeight(false, false)), row.all);
  }
}

TEST(Meanings, SubrecordCodesOfAPartOfSpeech) {
  TZnaczenia m(kLangEnglish);
  // The user dictionary's adjective code is never taken.
  ASSERT_TRUE(ParseEntry(AddMeaning(m, "light", 1, 50, DictKindUser).Entry,
                         "light _#4 jasny *8 #8 zapalać *5"_cp1250));
  ASSERT_TRUE(
      ParseEntry(AddMeaning(m, "light", 1).Entry, "light _#0 światło *3 #8 zapalać *5"_cp1250));
  ASSERT_TRUE(
      ParseEntry(AddMeaning(m, "lights", 1).Entry, "lights _#4 jasny *8 #0 światła *3"_cp1250));

  // Asked by index, the user-dictionary meaning does give its code; it is the search over all
  // meanings that passes it over.
  EXPECT_EQ(m.GetSubrecordCode(0, kPosAdjective), "4");
  EXPECT_EQ(m.GetSubrecordCode(1, kPosAdjective), "");
  EXPECT_EQ(m.GetSubrecordCode(1, kPosVerb), "8");
  // Index 3 is past the last meaning and gives no code.
  EXPECT_EQ(m.GetSubrecordCode(3, kPosVerb), "");
  // None of these values names one definite part of speech, so no sub-record can match, whichever
  // way the code is asked for.
  for (TPartOfSpeech none : {kPosNone, kPosFeatureOnly, kPosSeveral}) {
    EXPECT_EQ(m.GetSubrecordCode(0, none), "");
    EXPECT_EQ(m.FindSubrecordCode(none), "");
  }
  // Comes from the second meaning, the first one that has a noun sub-record.
  EXPECT_EQ(m.FindSubrecordCode(kPosNoun), "0");
  EXPECT_EQ(m.FindSubrecordCode(kPosAdjective), "4");  // from the third meaning
  EXPECT_EQ(m.FindSubrecordCode(kPosAdverb), "");
  // Without the third meaning the search finds no adjective code, although meaning 0, from the
  // user dictionary, still has one.
  m.Delete(2);
  EXPECT_EQ(m.FindSubrecordCode(kPosAdjective), "");
}

TEST(Meanings, PolishFormClassesGiveNounCode3) {
  TZnaczenia polish(kLangPolish);
  AddMeaning(polish, "x", 181);
  AddMeaning(polish, "y", 189);
  TZnaczenia english(kLangEnglish);
  AddMeaning(english, "x", 181);
  // No entry was parsed here, so the "3" rests on class 181 alone. It holds for nouns in a Polish
  // list; class 189 and the English list give nothing.
  EXPECT_EQ(polish.GetSubrecordCode(0, kPosNoun), "3");
  EXPECT_EQ(polish.GetSubrecordCode(0, kPosVerb), "");
  EXPECT_EQ(polish.GetSubrecordCode(1, kPosNoun), "");
  EXPECT_EQ(english.GetSubrecordCode(0, kPosNoun), "");
}

TEST(Meanings, IndexesOfQualifierMarkerReflexiveAndClass) {
  TZnaczenia en(kLangEnglish);
  // Both readings share lemma and class, so only the qualifier in braces can tell them apart.
  ASSERT_TRUE(ParseEntry(AddMeaning(en, "run", 100).Entry, "run _#8 biec *5"));
  ASSERT_TRUE(ParseEntry(AddMeaning(en, "run", 100).Entry, "run {VT} _#8 prowadzić *5"_cp1250));
  EXPECT_EQ(en.IndexOfQualifier("VT"), 1);
  EXPECT_EQ(en.IndexOfQualifier("VI"), -1);
  EXPECT_EQ(en.IndexOfQualifier(""), -1);

  TZnaczenia pl(kLangPolish);
  ASSERT_TRUE(ParseEntry(AddMeaning(pl, "dać"_cp1250, 102).Entry, "dać_#102 give"_cp1250, PolEng));
  ASSERT_TRUE(
      ParseEntry(AddMeaning(pl, "dać"_cp1250, 102).Entry, "dać_#102 give #*T hand"_cp1250, PolEng));
  ASSERT_TRUE(ParseEntry(AddMeaning(pl, "myć"_cp1250, 5).Entry, "myć_#5ř wash"_cp1250, PolEng));
  // One matching tag of the list is enough: *T is on the second meaning, while *C is on none.
  EXPECT_EQ(pl.IndexOfSubrecordMarker("<*C><*T>"), 1);
  EXPECT_EQ(pl.IndexOfSubrecordMarker("<*C>"), -1);
  // Only the third entry has "ř" after its class code.
  EXPECT_EQ(pl.IndexOfReflexiveSubrecord(), 2);
  EXPECT_EQ(en.IndexOfReflexiveSubrecord(), -1);

  EXPECT_EQ(pl.IndexOfClass({5, 7}), 2);
  EXPECT_EQ(pl.IndexOfClass({-1, 300}), -1);
  EXPECT_TRUE(pl.HasClass(TWordClassSet::Range(100, 110)));
  // Both readings of class 102 go, which leaves the single one of class 5.
  pl.KeepClasses({5});
  EXPECT_EQ(Lemmas(pl), "myć"_cp1250);
}

TEST(Meanings, CaseCodesPersonsAndWeights) {
  TZnaczenia m(kLangPolish);
  AddMeaning(m, "a", 1).CaseCodes = "14D";
  AddMeaning(m, "b", 1).CaseCodes = "4A1";
  TZnaczenie& c = AddMeaning(m, "c", 1);
  c.Person = 3;
  c.PersonSet.Add('\x05');
  // Codes are merged in order of first appearance, each once: after "14D", the "4A1" of the second
  // meaning adds only its A.
  EXPECT_EQ(m.GetCaseCodes(), "14DA");
  // The set joins the single Person of a meaning, here 3, with the members of its PersonSet, here
  // 5.
  EXPECT_EQ(CharSetToStr(m.GetPersonSet()), "\x03\x05");
  // Persons 0 count too, though CharSetToStr does not show code 0.
  EXPECT_TRUE(m.GetPersonSet().Contains('\0'));

  // The second argument is the meaning to spare: 0 and 2 drop to 10, while 1 keeps its 50, a
  // weight that does not count as preferred.
  m.SetWeights(10, 1);
  EXPECT_EQ(m.Get(0).Weight, 10);
  EXPECT_EQ(m.Get(1).Weight, 50);
  EXPECT_EQ(m.Get(2).Weight, 10);
  EXPECT_TRUE(m.Get(2).IsDispreferred());
  EXPECT_FALSE(m.Get(1).IsPreferred());
}

}  // namespace
}  // namespace zendra
