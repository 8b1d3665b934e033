// Entries: the line grammar, the sub-record parser, the merges of a main
// dictionary, groups, damage reports and the entry operations.
#include "dictionaries/entry_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "entry_dictionaries.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

// Exercises the entry parser through five dictionaries that differ in source language and kind,
// because the same line can read differently in each. GoogleTest builds a new fixture for each
// test, so the tests share no dictionary. The member initializers run before SetUp, so the
// dictionaries already exist when UseThisProduct is called, and the parsing comes after both. Most
// tests parse a line into an entry and compare its sub-records as one string made by Summary; what
// that string leaves out is checked field by field.
class EntryParserTest : public ::testing::Test {
 protected:
  void SetUp() override { entrytest::UseThisProduct(); }

  std::shared_ptr<TTransSlownik> en = entrytest::EnglishMain();
  std::shared_ptr<TTransSlownik> pl = entrytest::PolishMain();
  std::shared_ptr<TTransSlownik> enUser = entrytest::UserDictionary(kLangEnglish, kLangPolish);
  std::shared_ptr<TTransSlownik> plUser = entrytest::UserDictionary(kLangPolish, kLangEnglish);
  std::shared_ptr<TTransSlownik> aux = entrytest::EnglishMain(DictKindAuxiliary);
};

// "class[special][+att]:word word,word|..." over the sub-records.
std::string Summary(const TTransSlownikSlowo& e) {
  std::string out;
  for (int s = 0; s < e.Subrecords.Count(); ++s) {
    const TTransSlownikPodrekord& sub = *e.Subrecords.Item(s);
    // Class code and special code run together without a separator, so the text cannot show which
    // of the two fields holds a lone "*t". Other state, such as Reflexive, qualifiers or notes,
    // does not appear and needs its own check.
    out +=
        (s > 0 ? "|" : "") + sub.ClassCode + sub.SpecialCode + (sub.Attached ? "+att" : "") + ":";
    for (int m = 0; m < sub.Meanings.Count(); ++m) {
      out += (m > 0 ? "," : "") + sub.Meanings.Item(m)->GetWordsText();
    }
  }
  return out;
}

TEST_F(EntryParserTest, SubrecordsAndMerges) {
  struct Row {
    const TTransSlownik* dict;
    std::string line;
    std::string expected;
  };
  // Order decides a merge. In "#1 dom #1 budynek #31 domek" the last piece goes to the first class
  // 1, giving "1:dom,domek|1:budynek", while a 31 or 341 that comes before the class 1 stays a
  // sub-record of its own. The fillers "//" and "/-/" vanish from words, so "a // b/-/c" becomes
  // the single meaning "a bc".
  const Row rows[] = {
      // English source, main dictionary: class 31 joins class 1, the first one.
      {en.get(), "house_#1 dom *3 #31 domek *3", "1:dom,domek"},
      {en.get(), "house_#1 dom *3 #1 budynek *3 #31 domek *3", "1:dom,domek|1:budynek"},
      {en.get(), "house_#31 domek #1 dom", "31:domek|1:dom"},
      {en.get(), "x_#4 a #34 b #341 c #1 d", "4:a,b,c|1:d"},
      {en.get(), "x_#1 a #341 b", "1:a,b"},
      {en.get(), "x_#341 b #1 a", "341+att:b|1:a"},
      {en.get(), "x_#5 a #Z b #Z c", "5:a,b,c"},
      {en.get(), "x_#1 a |#5 b", "1:a|5:b"},
      {en.get(), "x_#1\xEF a", "1+att:a"},
      {en.get(), "x_#N1 a #noun b", "1:a|n:b"},
      {en.get(), "x_1 a", "1:a"},
      {en.get(), "x_#1 a // b/-/c", "1:a bc"},
      {en.get(), "x_#1 a #\xA5 ==% y", "1:a|\xA5==%:y"},
      // Merges belong to the main dictionary only.
      {enUser.get(), "house_#1 dom #31 domek", "1:dom|31:domek"},
      {aux.get(), "house_#1 dom #31 domek", "1:dom|31:domek"},
      // Polish source: a bare piece is the default class of later pieces.
      {pl.get(), "x_#102 #*t a #*i b #*R c", "102*t:a|102*i:b|102*r:c"},
      {pl.get(), "x_#102 a #*t b", "102:a,b"},
      {pl.get(), "x_# a", ":a"},
      {plUser.get(), "x_#102 a #*t b", "102:a|*t:b"},
      {pl.get(), "x_#102 a #51 b#", "102:a|51:b"},
      {pl.get(), "x_##102 a ## ##51 b", "102:a|51:b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    TTransSlownikSlowo e(row.dict->Kind);
    // A true result means the line was read without damage, so each row checks both that and the
    // sub-records.
    EXPECT_TRUE(e.Parse(row.line, true, false, *row.dict));
    EXPECT_EQ(Summary(e), row.expected);
  }
}

// The mark \xF8 after a class code belongs to its own sub-record. Both pieces here have class 5,
// yet they stay apart and the second does not inherit the flag.
TEST_F(EntryParserTest, PolishReflexiveClass) {
  TTransSlownikSlowo e(DictKindMain);
  e.Parse("x_#5\xF8 a #5 b", false, false, *pl);
  ASSERT_EQ(e.Subrecords.Count(), 2);
  EXPECT_TRUE(e.Subrecords.Item(0)->Reflexive);
  EXPECT_FALSE(e.Subrecords.Item(1)->Reflexive);
}

TEST_F(EntryParserTest, PolishGovernedCases) {
  struct Row {
    const TTransSlownik* dict;
    std::string line;
    std::string caseTexts;  // of each sub-record, "|" between
    std::string entryCases;
    std::string summary;
  };
  // A leading "$46" leaves the meanings and becomes the case text, so "on" is still the first
  // meaning. In the second row the first sub-record has no case and the second has 4, which joins
  // to "|4", while the entry as a whole reports "4".
  const Row rows[] = {
      {pl.get(), "na_#91 $46 on, onto", "46", "46", "91:on,onto"},
      {pl.get(), "za_#91 behind #91 $4 for", "|4", "4", "91:behind|91:for"},
      // Only "$" and digits as the first token: a valency item or a word
      // stays a meaning.
      {pl.get(), "w_#91 $6: in", "", "", "91:in"},
      {pl.get(), "x_#91 $ a, $4x b", "", "", "91:a,b"},
      {pl.get(), "x_#91 a $4", "", "", "91:a"},
      {plUser.get(), "x_#91 $2 (PODSUINFO cm:0 kwal:91 formy:0 kwalodm: ) of", "2", "2", "91:of"},
      // The other direction writes cases after its words.
      {en.get(), "on_#51 $6 na", "", "", "51:na"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    TTransSlownikSlowo e(row.dict->Kind);
    e.Parse(row.line, false, false, *row.dict);
    std::string texts;
    for (int s = 0; s < e.Subrecords.Count(); ++s)
      texts += (s > 0 ? "|" : "") + e.Subrecords.Item(s)->CaseText;
    EXPECT_EQ(texts, row.caseTexts);
    EXPECT_EQ(e.CaseText(), row.entryCases);
    EXPECT_EQ(Summary(e), row.summary);
  }
}

// Labels number runs of equal classes, not the classes themselves: 1, 1, 5, 1 gets the numbers 1,
// 1, 2, 3, so the last class 1 starts a new group.
TEST_F(EntryParserTest, GroupLabelsAndKeepGroup) {
  TTransSlownikSlowo e(DictKindMain);
  e.Parse("x_#1 a #1 b #5 c #1 d", false, false, *en);
  ASSERT_EQ(e.Subrecords.Count(), 4);
  // Each label is split into two literals because a hex escape takes every hex digit that follows;
  // written in one piece, the "1" would become part of the escape.
  const char* labels[] = {
      "\xF7"
      "1",
      "\xF7"
      "1",
      "\xF7"
      "2",
      "\xF7"
      "3"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e.Subrecords.Item(i)->GroupLabel, labels[i]);

  TTransSlownikSlowo kept(DictKindMain);
  kept.Assign(e);
  // An empty label keeps everything and leaves Filtered unset. The flag is raised by the next
  // call, which really removes sub-records.
  kept.KeepGroup("");
  EXPECT_FALSE(kept.Filtered);
  kept.KeepGroup(
      "\xF7"
      "1");
  EXPECT_EQ(Summary(kept), "1:a|1:b");
  EXPECT_TRUE(kept.Filtered);

  // Unlabelled sub-records go with a removed labelled one and stay with a kept one.
  e.Subrecords.Item(1)->GroupLabel.clear();
  e.Subrecords.Item(3)->GroupLabel.clear();
  // The labels now run 1, blank, 2, blank. Keeping 2 drops a and, with it, the unlabelled b, then
  // keeps c and d; keeping 1 does the reverse. KeepGroup removes sub-records for good, so the copy
  // is filled again from e before each call.
  kept.Assign(e);
  kept.KeepGroup(
      "\xF7"
      "2");
  EXPECT_EQ(Summary(kept), "5:c|1:d");
  kept.Assign(e);
  kept.KeepGroup(
      "\xF7"
      "1");
  EXPECT_EQ(Summary(kept), "1:a|1:b");
}

// With a Polish source, ';' sets EndsGroup on the meaning before it, here b, while ',' merely
// separates. With an English source both split the text into three meanings and neither sets the
// flag.
TEST_F(EntryParserTest, GroupSeparators) {
  TTransSlownikSlowo e(DictKindMain);
  e.Parse("dom_#102 a, b ; c", false, false, *pl);
  ASSERT_EQ(e.Subrecords.Count(), 1);
  const TTransSlownikZnaczenia& m = e.Subrecords.Item(0)->Meanings;
  ASSERT_EQ(m.Count(), 3);
  EXPECT_FALSE(m.Item(0)->EndsGroup);
  EXPECT_TRUE(m.Item(1)->EndsGroup);
  EXPECT_FALSE(m.Item(2)->EndsGroup);

  e.Parse("dom_#102 a, b ; c", false, false, *en);
  // Taken afresh from the entry, since Parse has replaced its content; the count of 3 also shows
  // that a second Parse does not add to the first.
  const TTransSlownikZnaczenia& n = e.Subrecords.Item(0)->Meanings;
  ASSERT_EQ(n.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(n.Item(i)->EndsGroup);
}

TEST_F(EntryParserTest, DuplicateMeanings) {
  struct Row {
    const TTransSlownik* dict;
    std::string line;
    std::string expected;
    std::string qualifiers;  // of the first meaning
  };
  // The first wording stays and gathers the qualifiers of its duplicates. A meaning without a
  // qualifier counts as 0, so "go, to go +3" leaves "go" with 0 and 3. The leading "to" is ignored
  // for class 51 of a Polish source, but not for class 102 or for the English source. A comment
  // such as "(a)" keeps a meaning distinct, which is why two "dom" remain.
  const Row rows[] = {
      {pl.get(), "isc_#51 go, to go +3, walk", "51:go,walk", "0,3"},
      {pl.get(), "isc_#51 to go +3, go", "51:to go", "0,3"},
      {pl.get(), "isc_#102 go, to go", "102:go,to go", "0"},
      {en.get(), "x_#1 dom, (a) dom, dom +3, dom", "1:dom,dom", "0,3"},
      {en.get(), "x_#6 go, to go", "6:go,to go", "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    TTransSlownikSlowo e(DictKindMain);
    e.Parse(row.line, false, false, *row.dict);
    EXPECT_EQ(Summary(e), row.expected);
    std::string q;
    const TCharSet& set = e.Subrecords.Item(0)->Meanings.Item(0)->Qualifiers;
    // The counter is wider than a byte so that it can reach 256 and end the loop; the cast then
    // gives the set the byte value it expects.
    for (unsigned b = 0; b < 256; ++b) {
      if (set.Contains(static_cast<unsigned char>(b)))
        q += (q.empty() ? "" : ",") + std::to_string(b);
    }
    EXPECT_EQ(q, row.qualifiers);
  }
  // The main mark of a duplicate passes to the meaning that stays.
  TTransSlownikSlowo e(DictKindMain);
  // A '+' standing alone is the main mark, unlike "+3", which is a qualifier. It sits on the
  // second "dom", the one that is removed.
  e.Parse("x_#1 dom, + dom", false, false, *en);
  EXPECT_EQ(Summary(e), "1:dom");
  EXPECT_TRUE(e.Subrecords.Item(0)->Meanings.Item(0)->IsMain);
}

TEST_F(EntryParserTest, RecordMarks) {
  struct Row {
    const TTransSlownik* dict;
    std::string line;
    bool noPriority, lowPriority;
    std::string notes, markedNote, summary;
  };
  // "{NOPRIOR}" sets both flags, even after the meanings, while "(\xA4)" before the sub-records
  // sets LowPriority alone. With a Polish source the brace groups are cut out and joined, "Tx" and
  // "Ry" giving "TxRy", and of two backquoted notes the last one stays. The English source keeps
  // "``one" as a word.
  const Row rows[] = {
      {en.get(), "x_{NOPRIOR} #1 a", true, true, "", "", "1:a"},
      {pl.get(), "x_#102 a {NOPRIOR}", true, true, "", "", "102:a"},
      {pl.get(), "x_(\xA4) #102 a", false, true, "", "", "102:a"},
      {en.get(), "x_#1 a (\xA4)", false, false, "", "", "1:a"},
      {pl.get(), "x_{Tx}#102 a {Ry} b", false, false, "TxRy", "", "102:a b"},
      {pl.get(), "x_#102 a ``one b ``two", false, false, "", "two", "102:a b"},
      {en.get(), "x_#1 a ``one", false, false, "", "", "1:a ``one"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    TTransSlownikSlowo e(DictKindMain);
    EXPECT_TRUE(e.Parse(row.line, false, false, *row.dict));
    EXPECT_EQ(e.NoPriority, row.noPriority);
    EXPECT_EQ(e.LowPriority, row.lowPriority);
    EXPECT_EQ(e.Notes, row.notes);
    EXPECT_EQ(e.MarkedNote, row.markedNote);
    EXPECT_EQ(Summary(e), row.summary);
  }
}

// An English source splits the brace group off the headword, a Polish one leaves it there. Without
// '_' there is no head, and the headword of the earlier parse must not survive.
TEST_F(EntryParserTest, HeadPart) {
  TTransSlownikSlowo e(DictKindMain);
  e.Parse("  bank {fin}  _#1 bank *3", false, false, *en);
  EXPECT_EQ(e.Headword, "bank");
  EXPECT_EQ(e.HeadTail, "{fin}");
  e.Parse("bank {fin}_#102 bank", false, false, *pl);
  EXPECT_EQ(e.Headword, "bank {fin}");
  EXPECT_EQ(e.HeadTail, "");
  e.Parse("no separator", false, false, *en);
  EXPECT_EQ(e.Headword, "");
}

TEST_F(EntryParserTest, CategoriesAndVisibility) {
  TTransSlownikSlowo e(DictKindMain);
  const std::string line = "Smith_{nazwisko} #1 Smith";
  e.Parse(line, false, false, *en);
  EXPECT_EQ(e.Categories, (TWordFeatureSet{169, 182}));
  EXPECT_TRUE(e.Visible);
  // The last argument lists categories to hide. The entry has 169 and 182, so a set with 182 makes
  // it invisible and a set with 186 does not.
  e.Parse(line, false, false, *en, TWordFeatureSet{182});
  EXPECT_FALSE(e.Visible);
  e.Parse(line, false, false, *en, TWordFeatureSet{186});
  EXPECT_TRUE(e.Visible);
  // A Polish source reads them too, where other brace groups are notes.
  e.Parse("Kowalski_{nazwisko} #102 Smith {Tx}", false, false, *pl);
  EXPECT_EQ(e.Categories, (TWordFeatureSet{169, 182}));
  EXPECT_EQ(e.Notes, "Tx");
  // A user dictionary reads no categories.
  TTransSlownikSlowo u(DictKindUser);
  u.Parse("x_#1 {nazwisko} a", false, false, *enUser);
  EXPECT_TRUE(u.Categories.Empty());
}

TEST_F(EntryParserTest, Phrases) {
  // \xD7 opens a phrase, whose own '_' and class code separate it from its translation. When
  // phrases are not asked for, they are skipped and do not spill into the meanings of the entry.
  const std::string line = "go_#6 isc \xD7go on_6 dalej\xD7go off_6 wybuchnac";
  TTransSlownikSlowo e(DictKindMain);
  e.Parse(line, true, false, *en);
  ASSERT_EQ(e.Phrases.Count(), 2);
  EXPECT_EQ(e.Phrases.Item(0)->Phrase, "go on");
  EXPECT_EQ(e.Phrases.Item(0)->Translation, "dalej");
  EXPECT_EQ(e.Phrases.Item(1)->Phrase, "go off");
  EXPECT_EQ(Summary(e), "6:isc");
  e.Parse(line, false, false, *en);
  EXPECT_EQ(e.Phrases.Count(), 0);
  EXPECT_EQ(Summary(e), "6:isc");
}

TEST_F(EntryParserTest, DamagedLinesAreReportedAndReadAsFarAsPossible) {
  struct Row {
    const TTransSlownik* dict;
    std::string line;
    std::string summary;
  };
  // An unclosed round bracket costs the rest of its sub-record, so "#5 d" is still read, but an
  // unclosed brace in the first part takes the whole remainder and leaves no sub-records.
  const Row rows[] = {
      {en.get(), "x_#1 a (b, c #5 d", "1:a|5:d"},
      {en.get(), "x_{nazwisko #1 a", ""},
      {pl.get(), "x_#102 a {Tb, c", "102:a"},
      {pl.get(), "x_#102 a [b, c", "102:a"},
      {enUser.get(), "x_#1 (PODSUINFO formy:x ) a", "1:a"},
      {enUser.get(), "x_#1 a (ZNACZSUINFO formy:? ), b", "1:a,b"},
      {en.get(), "x_#1 a, [b c", "1:a"},
      // A bracket opened inside a word and closed in a later token.
      {en.get(), "x_#1 b( +o)", "1:b("},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    TTransSlownikSlowo e(row.dict->Kind);
    // Parse returns false yet still fills the entry, so a caller that ignores the result works
    // with partial content.
    EXPECT_FALSE(e.Parse(row.line, true, false, *row.dict));
    EXPECT_EQ(Summary(e), row.summary);
  }
}

TEST_F(EntryParserTest, DeletionsByMarkAndClass) {
  TTransSlownikSlowo e(DictKindMain);
  // \x89 marks b as hidden and "///" marks c as slashed. The literal is broken after \x89 because
  // b is a hex digit and would join the escape.
  e.Parse(
      "x_#1 a, \x89"
      "b, /// c #91 d #= e #5 f",
      false, false, *en);
  EXPECT_EQ(Summary(e), "1:a,b,c|91:d|=:e|5:f");
  e.DeleteHiddenMeanings();
  EXPECT_EQ(Summary(e), "1:a,c|91:d|=:e|5:f");
  e.DeleteSlashedMeanings();
  EXPECT_EQ(Summary(e), "1:a|91:d|=:e|5:f");
  // Which classes are internal depends on the language passed: 91 and "=" go for English and stay
  // for Polish, where 991 goes instead. The deletions act on the same entry in turn, so each
  // expected text builds on the one before.
  e.DeleteInternalSubrecords(kLangPolish);
  EXPECT_EQ(Summary(e), "1:a|91:d|=:e|5:f");
  e.DeleteInternalSubrecords(kLangEnglish);
  EXPECT_EQ(Summary(e), "1:a|5:f");
  e.DeleteSubrecordsOfClasses("<5><7>");
  EXPECT_EQ(Summary(e), "1:a");

  e.Parse("x_#102 a #991 b", false, false, *pl);
  e.DeleteInternalSubrecords(kLangPolish);
  EXPECT_EQ(Summary(e), "102:a");
}

TEST_F(EntryParserTest, MergeSubrecordIntoChecksIndexes) {
  TTransSlownikSlowo e(DictKindMain);
  e.Parse("x_#1 a #5 b", false, false, *en);
  EXPECT_FALSE(e.MergeSubrecordInto(0, 0, *en));
  EXPECT_FALSE(e.MergeSubrecordInto(0, 2, *en));
  EXPECT_FALSE(e.MergeSubrecordInto(-1, 1, *en));
  // The meanings of the first index come first, so b of sub-record 1 precedes a of sub-record 0,
  // and the given code replaces both classes. The result also shows that the refused calls (equal
  // indexes, one past the end, a negative one) changed nothing.
  EXPECT_TRUE(e.MergeSubrecordInto(1, 0, *en, "7"));
  EXPECT_EQ(Summary(e), "7:b,a");
}

TEST_F(EntryParserTest, ClearKeepsHeadwordIndexAndKind) {
  TTransSlownikSlowo e(DictKindMain);
  e.Index = 7;
  // The line fills the head tail, the priority flags, a sub-record and a phrase, so that the
  // checks after Clear have something to find emptied.
  e.Parse("bank {fin}_{NOPRIOR} #1 a \xD7x_1 y", true, false, *en);
  e.Clear();
  EXPECT_EQ(e.Headword, "bank");
  EXPECT_EQ(e.Index, 7);
  EXPECT_EQ(e.Kind, DictKindMain);
  EXPECT_EQ(e.HeadTail, "");
  EXPECT_EQ(e.Subrecords.Count(), 0);
  EXPECT_EQ(e.Phrases.Count(), 0);
  EXPECT_FALSE(e.NoPriority || e.LowPriority);
}

TEST_F(EntryParserTest, BuildLineOfAUserEntry) {
  TTransSlownikSlowo e(DictKindUser);
  e.Headword = std::string("mały"_cp1250);
  TTransSlownikPodrekord& sub = *e.Subrecords.Item(e.Subrecords.Add("8", "", *enUser));
  sub.Meanings.Add("ma\xB3y", false, false, false, *enUser);
  const std::string info = "cm:13 kwal: formy:0 kwalodm:";
  // headword, blank, '_', "##", '8', " (PODSUINFO ", information, " ) ",
  // the meanings' text, blank
  EXPECT_EQ(e.BuildLine(*enUser),
            "ma\xB3y _##8 (PODSUINFO " + info + " ) " + sub.Meanings.ToText(*enUser) + " ");
  // The line check above takes its meanings from ToText and would accept whatever that returns, so
  // the exact text is pinned here.
  EXPECT_EQ(sub.Meanings.ToText(*enUser), " +0  ma\xB3y (ZNACZSUINFO " + info + " )  ");
}

}  // namespace
}  // namespace zendra
