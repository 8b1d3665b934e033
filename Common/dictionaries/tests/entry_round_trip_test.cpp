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
  const auto plAux = entrytest::PolishMain(DictKindAuxiliary);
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
      // Governed cases of Polish prepositions, with and without meanings,
      // after a special code and in a user dictionary.
      {pl.get(), "na_#91 $46 on, onto #91 $4 for #92 $2"},
      {pl.get(), "x_#102 #*t $4 a"},
      {plUser.get(), "za_#91 $5 (PODSUINFO cm:0 kwal:91 formy:0 kwalodm: ) behind"},
      // Words that drop characters empty or change: a slot of nothing, one
      // of a comment after its word, a word "///", a word "+".
      {en.get(), "x_#1 \xB5, a \xB5 (b), /\xB5//, \xB5+"},
      // Alternatives: a code first, of nothing but a mark, two in a meaning.
      {en.get(), "x_#1 *<1>, 1<+>, m<c> s<c>"},
      // An alternative left after the main mark of a removed duplicate.
      {en.get(), "x_#1 <1>,+"},
      // A slot of a comment only before a word of its own.
      {plUser.get(), "x_#1 ()+ )"},
      // A value right before the closing bracket of its information.
      {enUser.get(), "x_# (PODSUINFO kwal:8) a"},
      // Polish class codes: attached, alone with the mark, reflexive by a
      // merge, given by a merge, of a control character without meanings.
      {plUser.get(), "x_#\xB4\xEF c# f"},
      {plAux.get(), "x_#\xEFQ#\xEF a"},
      {pl.get(), "x_#\xF8 d#*x 5"},
      {pl.get(), "x_#i b#*R j# t"},
      {pl.get(), "x_#\x02 , ,"},
      // A filler made by a deleted category group.
      {en.get(), "x_#1 /{}-/"},
      // A low-priority mark made by a deleted category group, and one left
      // in a note.
      {pl.get(), "x_#(\xA4{}) c"},
      {pl.get(), "x_(\xA4)``(\xA4){NOPRIOR}"},
      // "(of%)" of a target-English meaning made by a deleted code mark or
      // by brackets turned into parentheses, which the reader would take
      // for the word "of%", and information openers made the same way; a
      // category group that reads as one.
      {pl.get(), "x_#1 a *(of\xEF%)"},
      {pl.get(), "x_#1 a [of%], b (c[of%), d *(\xEFof%)(of\xEF%)"},
      {plUser.get(), "x_#1 a (b[of%)"},
      {pl.get(), "x_#1 {of%} a"},
      {enUser.get(), "x_#1 a ([ZNACZSUINFO b), c ([PODSUINFO)"},
      // Fillers made by a deleted note, and by the cut of an information
      // block, of a Polish-source user dictionary.
      {plUser.get(), " /-{}/ /-{}"},
      {plUser.get(), "x_#1 a/(PODSUINFO)-/b, c/(ZNACZSUINFO)-/d"},
      // Backquotes: a note of a marker's text, a word of them in a user
      // dictionary; commas inside brackets of a word.
      {pl.get(), "x_#1 ```` a"},
      {pl.get(), "x_#1 a ````"},
      {plUser.get(), "x_#1 ``"},
      {enUser.get(), "x_#1 a(,)"},
      {en.get(), "x_#1 a{,}"},
      {pl.get(), "x_#1 (a,b)c"},
      // A control character before the marker of a reference sub-record,
      // which the meanings lose as a blank.
      {en.get(), "\xA5 \f==%<b>"},
      // A dropped character before it, which leaves the marker a meaning.
      {en.get(), "\xA5 \xA6\x0E==%<j>"},
      // A low-priority mark made by a deleted note of a user dictionary,
      // which has no brace categories.
      {plUser.get(), " (\xA4{})"},
      // A class code of a control character before the blank of a piece
      // whose meanings are a code only.
      {pl.get(), std::string("x_#\0 , +0", 9)},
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

// Lines whose entry no written line gives back read as damaged: the round
// trip above holds for every line that is not.
TEST(EntryRoundTrip, LinesNoWrittenFormGivesBackAreDamaged) {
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
      // A token that ends in a control character once its drop characters
      // go, or as it stands.
      {en.get(), "x_#1 s\x01\xB5"},
      {en.get(), "x_#1 $\x01///"},
      // Alternatives: a stray '>', one glued to the next word, one taking a
      // comment with its word, a sign of a marked alternative outside the
      // brackets, a slashed mark the alternative does not share, one left
      // to another meaning by the removal of a duplicate.
      {enUser.get(), "x_#1 b <o>>"},
      {enUser.get(), "x_#1 a <3>b"},
      {enUser.get(), "x_#1 ()z<o>"},
      {en.get(), "x_#1 \xB1 3<a>"},
      {en.get(), "x_#1 c///<o>"},
      {en.get(), "x_#1 *>,<d>"},
      // A comment whose inner closer ends it early in parentheses.
      {plUser.get(), "x_#1 (])"},
      // A second information block, and one made by a deletion.
      {enUser.get(), "x_#1 o (ZNACZSUINFO)(ZNACZSUINFO)"},
      {enUser.get(), "x_ (P///ODSUINFO)"},
      // A phrase translation with a second marked item.
      {en.get(), "x_#1 a \xD7 , \x89, \x89l"},
      // Special codes that the merges leave to be merged again.
      {pl.get(), "x_ b#\xCA#*x E#*x b#*t \xF8"},
      // Two alternatives, one at the start, of meanings of other lengths.
      {en.get(), "x_#1 <z> / \x91<c>"},
      // Marks made by deletions: "{NOPRIOR}" by the low-priority mark's, a
      // note marker by a note's; a note that takes part of a group.
      {plUser.get(), "x_{(\xA4)NOPRIOR}"},
      {pl.get(), "x_#1 `{Tx}`d"},
      {pl.get(), "x_\xD7{T``}"},
      {pl.get(), "x_``{T {}"},
      // A second low-priority mark in a note group, or in a phrase's.
      {pl.get(), "x_(\xA4) #1 a {Tx(\xA4)y}"},
      {pl.get(), "x_(\xA4)\xD7{T(\xA4)}"},
      // A filler joined by the cut of an information block, which the
      // reader deletes from any line.
      {enUser.get(), "x_#1 /(ZNACZSUINFO)-/"},
      {enUser.get(), "x_#1 a/(PODSUINFO)-/b"},
      // "(of%)" made by deleting the slashed mark, which a user dictionary
      // has no other brackets to write.
      {plUser.get(), " (of///%)"},
      // A second low-priority mark that the cut of the notes leaves inside
      // a group.
      {pl.get(), "x_(\xA4){T``} (\xA4)}``"},
      // A meaning whose alternative no written form gives back once a
      // duplicate merged into it.
      {en.get(), "x_#1 <b>|+s"},
      // An alternative that a duplicate merged into, so that it no longer
      // writes as the alternative of the meaning before it.
      {en.get(), " +o ><b>|b"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    TTransSlownikSlowo e(row.dict->Kind);
    EXPECT_FALSE(e.Parse(row.line, row.dict->Kind != DictKindUser, false, *row.dict));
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
