// Meanings, valency items, phrases and user information: their parsers, the
// operations of the lists and the text forms.
#include "dictionaries/entry_model.h"

#include <gtest/gtest.h>

#include <string>

#include "entry_dictionaries.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

using entrytest::Describe;

class EntryModelTest : public ::testing::Test {
 protected:
  void SetUp() override { entrytest::UseThisProduct(); }

  std::shared_ptr<TTransSlownik> en = entrytest::EnglishMain();
  std::shared_ptr<TTransSlownik> pl = entrytest::PolishMain();
  std::shared_ptr<TTransSlownik> user = entrytest::UserDictionary(kLangEnglish, kLangPolish);
};

std::string S(std::string_view v) { return std::string(v); }

TEST_F(EntryModelTest, MeaningNotation) {
  struct Row {
    const TTransSlownik* dict;
    std::string text;
    std::string expected;
  };
  const Row rows[] = {
      {en.get(), S("mały *8"_cp1250), S("q:0 [|mały|*8||]"_cp1250)},
      {en.get(), S("(coll.) mały *8"_cp1250), S("q:0 [(coll.)|mały|*8||]"_cp1250)},
      {en.get(), "+ dom *3", "main q:0 [|dom|*3||]"},
      {en.get(), "+o dom", "q:3 [|dom|||]"},
      {en.get(), "+ +o +25 dom", "main q:3,25 [|dom|||]"},
      {en.get(), "+", "main q:0"},
      {en.get(), "+x dom", "q:0 [|dom|||]"},
      // Drop brackets in the English-source sets, a comment in the Polish ones.
      {en.get(), "[obs.] stary *8", "q:0 [|stary|*8||]"},
      {pl.get(), "[obs.] stary *8", "q:0 [(obs.)|stary|*8||]"},
      // Extra item and comment after, against two slots.
      {en.get(), "dom {x} (a)", "q:0 [|dom||{x}|(a)]"},
      {pl.get(), "dom {x} (a)", "q:0 [|dom|||(x)] [(a)||||]"},
      {en.get(), "dom {x}y z", "q:0 [|dom||{x}y|] [|z|||]"},
      // Valency items and category words.
      {en.get(), "na $4", "q:0 [|na|||] $:4"},
      {en.get(), "$for:na4", "q:0 $for:na4"},
      {en.get(), "$ dom", "q:0 [|dom|||]"},
      {en.get(), "czas$ sb$", "q:0 [|czas$|||] [|sb$|||]"},
      // Several words, each with its own code.
      {en.get(), "dobry *8 dom *3", "q:0 [|dobry|*8||] [|dom|*3||]"},
      {en.get(), "dom *3 (a) *5", "q:0 [|dom|*3||(a)] [||*5||]"},
      // Marks.
      {en.get(), "do\x89m", "hidden q:0 [|dom|||]"},
      {en.get(), "/// dom", "slashed q:0 [|dom|||]"},
      {en.get(), "dom *3\xEF", "codemark q:0 [|dom|*3||]"},
      {en.get(), "ma\xB5ly", "q:0 [|maly|||]"},
      {pl.get(), "ma\xB5ly", "q:0 [|ma\xB5ly|||]"},
      // Read as a word for an English target.
      {pl.get(), "go (of%)", "q:0 [|go|||] [|of%|||]"},
      {en.get(), "go (of%)", "q:0 [|go|||(of%)]"},
      // The user dictionary has no class marker: the code comes from kwalodm.
      {user.get(), S("mały *8"_cp1250), S("q:0 [|mały|||] [|*8|||]"_cp1250)},
      {user.get(), S("mały (ZNACZSUINFO cm:2 kwal:8 formy:0 kwalodm:8 )"_cp1250),
       S("q:0 [|mały|*8||]"_cp1250)},
      {en.get(), S("mały (ZNACZSUINFO cm:2 kwal:8 formy:0 kwalodm:8 )"_cp1250),
       S("q:0 [|mały|||(ZNACZSUINFO cm:2 kwal:8 formy:0 kwalodm:8 )]"_cp1250)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    TTransSlownikZnaczenia list;
    list.Add(row.text, false, false, false, *row.dict);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(Describe(*list.Item(0)), row.expected);
  }
}

TEST_F(EntryModelTest, UserInformationOfAMeaning) {
  TTransSlownikZnaczenia list;
  list.Add("ma\xB3y (ZNACZSUINFO cm:2 kwal:8 formy:-1 kwalodm:8 )", false, false, false, *user);
  const TTransSlownikSUInfo& info = list.Item(0)->UserInfo;
  EXPECT_EQ(info.PartOfSpeech, 2);
  EXPECT_EQ(info.QualifierText, "8");
  EXPECT_TRUE(info.Forms);
  EXPECT_EQ(info.InflectionCode, "8");
  EXPECT_EQ(list.Item(0)->GetCode(0), "*8");
}

TEST_F(EntryModelTest, AlternativesInAngleBrackets) {
  {
    TTransSlownikZnaczenia list;
    EXPECT_EQ(list.Add("+ dobry dom *3 <chata *3>", false, false, true, *en), 1);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(Describe(*list.Item(0)), "main q:0 [|dobry|||] [|dom|*3||]");
    // The main mark is ignored in the alternative; the group flag goes to the
    // last meaning of the addition.
    EXPECT_EQ(Describe(*list.Item(1)), "alt group q:0 [|dobry|||] [|chata|*3||]");
  }
  {
    TTransSlownikZnaczenia list;
    EXPECT_EQ(list.Add("dom <\xB1 chata>", false, false, false, *en), 1);
    EXPECT_EQ(Describe(*list.Item(1)), "marked q:0 [|chata|||]");
  }
  {
    // Empty brackets give no alternative.
    TTransSlownikZnaczenia list;
    EXPECT_EQ(list.Add("dom < >", false, false, false, *en), 0);
  }
  {
    // A Polish source keeps '<' as text.
    TTransSlownikZnaczenia list;
    EXPECT_EQ(list.Add("dom <chata>", false, false, false, *pl), 0);
    EXPECT_EQ(Describe(*list.Item(0)), "q:0 [|dom|||] [|<chata>|||]");
  }
}

TEST_F(EntryModelTest, DamagedMeaningsParseAsFarAsTheyCan) {
  struct Row {
    const TTransSlownik* dict;
    std::string text;
    std::string expected;
  };
  const Row rows[] = {
      {en.get(), "dom (a b *3", "q:0 [|dom|||(a b *3]"},
      {en.get(), "dom {x", "q:0 [|dom||{x|]"},
      {en.get(), "[x dom", "q:0"},
      {en.get(), "dom <chata", "q:0 [|dom|||]"},
      {user.get(), "dom (ZNACZSUINFO cm:2", "q:0 [|dom|||]"},
      {user.get(), "dom (ZNACZSUINFO formy:tak )", "q:0 [|dom|||]"},
      // Brackets opened inside a token and closed in a later one.
      {en.get(), "b( $x)", "q:0 [|b(|||] $:x)"},
      {en.get(), "dom *3{ x}", "q:0 [|dom|*3{||] [|x}|||]"},
      {pl.get(), "a +o[ b]", "q:0 [|a|||] [|b]|||]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    TTransSlownikZnaczenie m;
    EXPECT_FALSE(m.Parse(row.text, false, false, *row.dict));
    EXPECT_EQ(Describe(m), row.expected);
  }
  TTransSlownikZnaczenie m;
  EXPECT_TRUE(m.Parse("(a) dom *3 {x} (b)", false, false, *en));
}

TEST_F(EntryModelTest, SlotTexts) {
  TTransSlownikZnaczenie m;
  m.Parse("(a) dobry *8 (b) dom *3", false, false, *pl);
  EXPECT_EQ(m.WordCount(), 2);
  EXPECT_EQ(m.GetWordsText(), "dobry dom");
  EXPECT_EQ(m.GetFullText(), "(a) dobry (b) dom");
  EXPECT_EQ(m.GetCommentsText(), " (a) (b)");
  EXPECT_EQ(m.GetWordWithCode(1), "dom *3");
  EXPECT_EQ(m.GetWordWithCode(2), "");
  EXPECT_EQ(m.GetCommentBefore(-1), "");
  m.SetCode(5, "*9");
  m.InsertWord(3, "x", "*1");
  EXPECT_EQ(m.WordCount(), 2);
  m.InsertWord(0, "bardzo", "");
  EXPECT_EQ(m.GetWordsText(), "bardzo dobry dom");
  EXPECT_EQ(m.GetCommentBefore(1), "(a)");
  m.SetCode(0, "*20");
  EXPECT_EQ(m.GetWordWithCode(0), "bardzo *20");
}

TEST_F(EntryModelTest, DefaultIndex) {
  auto make = [&](std::initializer_list<const char*> texts) {
    auto list = std::make_unique<TTransSlownikZnaczenia>();
    for (const char* t : texts) list->Add(t, false, false, false, *en);
    return list;
  };
  EXPECT_EQ(TTransSlownikZnaczenia().DefaultIndex(true, true), -1);
  auto list = make({"a", "+ b", "c"});
  EXPECT_EQ(list->DefaultIndex(false, false), 1);
  list->Item(2)->IsPreferred = true;
  EXPECT_EQ(list->DefaultIndex(false, false), 2);
  auto plain = make({"a", "b <c>", "d"});  // b, then its alternative c
  EXPECT_EQ(plain->DefaultIndex(false, false), 0);
  plain->Item(1)->IsMain = true;
  EXPECT_EQ(plain->DefaultIndex(false, false), 1);
  EXPECT_EQ(plain->DefaultIndex(true, false), 2);
  EXPECT_EQ(plain->DefaultIndex(false, true), 1);
}

TEST_F(EntryModelTest, ListMoveGetAndDelete) {
  struct Row {
    int from, to;
    bool ok;
    std::string order;
  };
  const Row rows[] = {
      {0, 2, true, "bac"},  {0, 3, true, "bca"},  {2, 0, true, "cab"},   {1, 1, false, "abc"},
      {3, 0, false, "abc"}, {0, 4, false, "abc"}, {-1, 0, false, "abc"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.from) + "->" + std::to_string(row.to));
    TTransSlownikZnaczenia list;
    for (const char* t : {"a", "b", "c"}) list.Add(t, false, false, false, *en);
    EXPECT_EQ(list.Move(row.from, row.to), row.ok);
    std::string order;
    for (int i = 0; i < list.Count(); ++i) order += list.Item(i)->GetWord(0);
    EXPECT_EQ(order, row.order);
  }

  TTransSlownikZnaczenia meanings;
  meanings.Add("a", false, false, false, *en);
  TTransSlownikZnaczenie* a = meanings.Get(0);
  EXPECT_EQ(meanings.Current(), a);
  EXPECT_EQ(meanings.Get(1), nullptr);
  EXPECT_EQ(meanings.Current(), a);
  EXPECT_FALSE(meanings.Delete(1));
  EXPECT_TRUE(meanings.Delete(0));
  EXPECT_EQ(meanings.Current(), nullptr);  // never left pointing at a freed meaning

  TTransSlownikRekcje valency;
  EXPECT_EQ(valency.Get(0), nullptr);
  valency.Add("na4", *en);
  TTransSlownikRekcja* r = valency.Get(0);
  EXPECT_EQ(valency.Get(7), r);  // outside: Current
}

TEST_F(EntryModelTest, AssignCopiesDeeply) {
  TTransSlownikZnaczenia list;
  list.Add("+ +o (a) dom *3 $na4 \x89", false, false, true, *en);
  TTransSlownikZnaczenia copy;
  copy.Assign(list);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_TRUE(*copy.Item(0) == *list.Item(0));
  EXPECT_EQ(copy.Item(0)->Owner, &copy);
  list.Item(0)->Valency.Item(0)->TargetCaseText = "2";
  EXPECT_EQ(copy.Item(0)->Valency.Item(0)->TargetCase(), 4);
}

TEST_F(EntryModelTest, Valency) {
  struct Row {
    std::string text;
    std::string sourcePrep;
    int sourceCase;
    std::string targetPrep;
    int targetCase;
  };
  const Row rows[] = {
      {"for:na4", "for", -1, "na", 4},
      {"na4", "", -1, "na", 4},
      {"4", "", -1, "", 4},
      {"na", "", -1, "na", -1},
      {"zpowodu2", "", -1, "z powodu", 2},
      {"zestrony2", "", -1, "ze strony", 2},
      {"of2:od2", "of", 2, "od", 2},
      {"na4x", "", -1, "na", -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    TTransSlownikRekcje list;
    ASSERT_EQ(list.Add(row.text, *en), 0);
    const TTransSlownikRekcja& r = *list.Item(0);
    EXPECT_EQ(r.SourcePreposition, row.sourcePrep);
    EXPECT_EQ(r.SourceCase(), row.sourceCase);
    EXPECT_EQ(r.TargetPreposition, row.targetPrep);
    EXPECT_EQ(r.TargetCase(), row.targetCase);
    // The text form reads back to the same item.
    TTransSlownikRekcje again;
    again.Add(r.ToText(*en), *en);
    EXPECT_TRUE(*again.Item(0) == r) << r.ToText(*en);
  }
}

TEST_F(EntryModelTest, Phrases) {
  struct Row {
    std::string text;
    std::string phrase, classCode, translation, lead, item;
  };
  const Row rows[] = {
      {"\xD7" + S("to be out _30 nie być,"_cp1250) + " \x89" + S(" wyjść"_cp1250), "to be out",
       "30", S("nie być"_cp1250), "", S(", wyjść"_cp1250)},
      {"\xD7go on_6 a, b \x89, c", "go on", "6", "a, c", "", ", b"},
      {"\xD7go on_6 a \x89, b", "go on", "6", " b", "a,", ""},
      {"\xD7go on_6 a, b, c", "go on", "6", "a, b, c", "", ""},
      {"\xD7go on_ a", "go on", "", " a", "", ""},
      {"\xD7go on_6", "go on", "6", "", "", ""},
      {"\xD7no head", "", "no", "head", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    TTransSlownikZwroty list;
    ASSERT_EQ(list.Add(row.text, *en, false), 0);
    const TTransSlownikZwrot& z = *list.Item(0);
    EXPECT_EQ(z.Phrase, row.phrase);
    EXPECT_EQ(z.ClassCode, row.classCode);
    EXPECT_EQ(z.Translation, row.translation);
    EXPECT_EQ(z.MarkedLead, row.lead);
    EXPECT_EQ(z.MarkedItem, row.item);
    TTransSlownikZwroty again;
    again.Add(z.ToText(*en), *en, false);
    EXPECT_TRUE(*again.Item(0) == z) << z.ToText(*en);
  }
}

TEST_F(EntryModelTest, UserInformation) {
  TTransSlownikSUInfo info;
  EXPECT_EQ(info.ToText(), "cm:13 kwal: formy:0 kwalodm:");
  struct Row {
    std::string text;
    bool clean;
    std::string expected;
  };
  const Row rows[] = {
      {"(PODSUINFO cm:2 kwal:8 formy:0 kwalodm:8 )", true, "cm:2 kwal:8 formy:0 kwalodm:8"},
      {"cm:1 formy:-1", true, "cm:1 kwal: formy:-1 kwalodm:"},
      {"formy:True kwal: cm:x", true, "cm:0 kwal: formy:-1 kwalodm:"},
      {"formy:false other:1 kwalodm:3a", true, "cm:13 kwal: formy:0 kwalodm:3a"},
      {"formy:tak kwalodm:8", false, "cm:13 kwal: formy:0 kwalodm:8"},
      {"formy: kwal:8", false, "cm:13 kwal:8 formy:0 kwalodm:"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(info.Parse(row.text), row.clean);
    EXPECT_EQ(info.ToText(), row.expected);
    TTransSlownikSUInfo again;
    EXPECT_TRUE(again.Parse(info.ToText()));
    EXPECT_TRUE(again == info);
  }
}

TEST_F(EntryModelTest, MeaningTextForm) {
  TTransSlownikZnaczenia list;
  list.Add("+ dom *3", false, false, false, *en);
  EXPECT_EQ(list.Item(0)->ToText(*en), " + +0  dom *3 ");
  list.Add("budynek", false, false, false, *en);
  EXPECT_EQ(list.ToText(*en), " + +0  dom *3  ;  +0  budynek  ");

  // In the user dictionary the information is written, and the first code,
  // which comes from it, is not written again.
  TTransSlownikZnaczenia users;
  users.Add("ma\xB3y (ZNACZSUINFO cm:2 kwal:8 formy:0 kwalodm:8 )", false, false, false, *user);
  EXPECT_EQ(users.Item(0)->ToText(*user),
            " +0  ma\xB3y (ZNACZSUINFO cm:2 kwal:8 formy:0 kwalodm:8 ) ");
}

// Each meaning text, read, written and read again, gives the same meanings.
TEST_F(EntryModelTest, MeaningsReadBackFromTheirText) {
  struct Row {
    const TTransSlownik* dict;
    std::string text;
  };
  const Row rows[] = {
      {en.get(), "(coll.) ma\xB3y *8 {x}y (a b) $for:na4 +o + \x89 /// dom *3\xEF"},
      {en.get(), "dom *3 (a) *5 {e}"},
      {en.get(), "$4 $:na $zpowodu2"},
      {en.get(), "+ dobry dom *3 <chata *3>"},
      {en.get(), "dobry dom *3 <\xB1 chata *3 wiejska *8> +o"},
      {en.get(), "dom <chata>"},
      {en.get(), "<bardzo> dobry"},
      {en.get(), "dobry *8 dom *3 <chata>"},
      {pl.get(), "(a) go (b) {c} [d] <e>"},
      {user.get(), "ma\xB3y duzy (ZNACZSUINFO cm:2 kwal:8 formy:-1 kwalodm:8 ) $na4"},
      {user.get(), "dom <chata> (ZNACZSUINFO cm:0 kwal:1 formy:0 kwalodm:3 )"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    TTransSlownikZnaczenia first;
    const int last = first.Add(row.text, false, false, false, *row.dict);
    ASSERT_EQ(last, first.Count() - 1);
    const std::string text = first.ToText(*row.dict);
    TTransSlownikZnaczenia second;
    second.Add(text, false, false, false, *row.dict);
    EXPECT_TRUE(second == first) << text;
    if (second.Count() == first.Count()) {
      for (int i = 0; i < first.Count(); ++i) {
        EXPECT_EQ(Describe(*second.Item(i)), Describe(*first.Item(i)));
      }
    }
  }
}

}  // namespace
}  // namespace zendra
