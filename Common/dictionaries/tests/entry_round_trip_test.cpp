// An entry written back by BuildLine reads back to the same entry: the lines
// of the table cover every element of the notation in the dictionaries of
// this product.
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/entry_parser.h"
#include "entry_dictionaries.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

std::string S(std::string_view v) { return std::string(v); }

TEST(EntryRoundTrip, ParseBuildParseGivesTheSameEntry) {
  entrytest::UseThisProduct();
  const auto en = entrytest::EnglishMain();
  const auto pl = entrytest::PolishMain();
  const auto enUser = entrytest::UserDictionary(kLangEnglish, kLangPolish);
  const auto plUser = entrytest::UserDictionary(kLangPolish, kLangEnglish);
  struct Row {
    const TTransSlownik* dict;
    std::string line;
  };
  const Row rows[] = {
      // Head tail, priority, categories; comments, drop brackets, codes, code
      // mark, main mark, qualifiers, valency, hidden, slashed, dropped
      // characters, every meaning separator; class merges into 1 and 4.
      {en.get(),
       "bank {fin}_{NOPRIOR} {nazwisko} #1 + (coll.) bank *3, +o [obs.] brzeg *3 "
       "$of:z2 $4 | " +
           S("ławka"_cp1250) + " *3\xEF ; \x89ukryty, /// " + S("skreślony"_cp1250) +
           " \xA6 ma\xB5ly #31 banki *3 #341 bankowy *8 #4 x #341 y"},
      // Alternatives, plain, marked and at the start; a reference sub-record,
      // class Z; phrases with a marked item and a marked lead.
      {en.get(),
       "go_#6 isc *51 <jechac *51>, dobry dom *3 <\xB1 chata *3>, <bardzo> szybko "
       "#\xA5 ==% went #Z foo \xD7go on_6 kontynuowac, \x89 dalej"
       "\xD7go off_6 wybuchnac \x89, wypalic\xD7go up_ wzrosnac"},
      // Attached mark, letter classes, "|#", fillers, a word with '$'.
      {en.get(), "x_#1\xEF a #N b #R c |#5 d // e/-/f #8 czas$ sb$"},
      // Several categories; an entry without sub-records; an empty class.
      {en.get(), S("cat_{imię kobiety}{nw} #1 kot"_cp1250)},
      {en.get(), "empty_"},
      {en.get(), "x_# a, b #1 c"},
      // Polish source: low priority, a note group, a marked note, group
      // separators, comments in square brackets, duplicate verb meanings.
      {pl.get(),
       "zamek_(\xA4) {nazwisko} {Tnota} ``uwaga #102 (obs.) castle *1, [a] lock ; "
       "bolt #51 go, to go +3"},
      // Default class pieces and special codes, merged and kept.
      {pl.get(), "x_#102 #*t a #*i b #*R c #51 d #*x e #5\xF8 f"},
      {pl.get(), "dom_#102 a, b ; c ; #51 d ;"},
      {pl.get(), "brzeg_#102 \x89skrajny, ///x +3 + dom *3 $na4 $zpowodu2 (a) [b] #103 ,"},
      // User dictionaries: information of sub-records and meanings, codes
      // from it, alternatives.
      {enUser.get(), S("dom_#1 (PODSUINFO cm:0 kwal:1 formy:-1 kwalodm:3 ) dom (ZNACZSUINFO cm:0 "
                       "kwal:1 formy:0 kwalodm:3 ), +o (stary) budynek $na4 ; chata <szopa> #8 "
                       "(PODSUINFO cm:2 kwal:8 formy:0 kwalodm: ) mały"_cp1250)},
      {plUser.get(), "zamek_#102 (PODSUINFO cm:0 kwal:102 formy:0 kwalodm: ) castle #*t lock"},
      // A note right before the sub-records; an English class of no digit
      // with its attached mark; a word and a phrase translation "//" (made
      // by deleting "/-/"); an alternative without words; a Polish class
      // code that reads as a special code.
      {pl.get(), "x_``uwaga #102 a"},
      {en.get(), "x_#N\xEF a"},
      {en.get(), "x_#1 a /-/// b \xD7go_6 /-///"},
      {en.get(), "x_#1 a <+o>"},
      {pl.get(), "x_#*t # a"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const bool withPhrases = row.dict->Kind != DictKindUser;
    TTransSlownikSlowo first(row.dict->Kind);
    EXPECT_TRUE(first.Parse(row.line, withPhrases, false, *row.dict));
    const std::string built = first.BuildLine(*row.dict);
    TTransSlownikSlowo second(row.dict->Kind);
    EXPECT_TRUE(second.Parse(built, withPhrases, false, *row.dict)) << built;
    EXPECT_TRUE(second == first) << built << "\nread first:\n"
                                 << entrytest::Describe(first) << "\nread back:\n"
                                 << entrytest::Describe(second);
    EXPECT_EQ(second.BuildLine(*row.dict), built);
  }
}

// What the parser reads from the table's lines, so that the round trip above
// is not won by reading too little.
TEST(EntryRoundTrip, TheTableLinesReadTheirElements) {
  entrytest::UseThisProduct();
  const auto en = entrytest::EnglishMain();
  TTransSlownikSlowo e(DictKindMain);
  e.Parse(
      "go_#6 isc *51 <jechac *51>, dobry dom *3 <\xB1 chata *3> #\xA5 ==% went "
      "\xD7go on_6 kontynuowac, \x89 dalej",
      true, false, *en);
  ASSERT_EQ(e.Subrecords.Count(), 2);
  const TTransSlownikZnaczenia& m = e.Subrecords.Item(0)->Meanings;
  ASSERT_EQ(m.Count(), 4);
  EXPECT_TRUE(m.Item(1)->IsAlternative);
  EXPECT_EQ(m.Item(1)->GetWordsText(), "jechac");
  EXPECT_TRUE(m.Item(3)->IsMarkedAlternative);
  EXPECT_EQ(m.Item(3)->GetWordsText(), "dobry chata");
  EXPECT_EQ(e.Subrecords.Item(1)->SpecialCode, "==%");
  ASSERT_EQ(e.Phrases.Count(), 1);
  EXPECT_EQ(e.Phrases.Item(0)->MarkedItem, ", dalej");

  // The line written back keeps the alternatives in angle brackets.
  const std::string built = e.BuildLine(*en);
  EXPECT_NE(built.find("isc <jechac> *51"), std::string::npos) << built;
  EXPECT_NE(built.find("dobry dom <\xB1"
                       "chata> *3"),
            std::string::npos)
      << built;
}

}  // namespace
}  // namespace zendra
