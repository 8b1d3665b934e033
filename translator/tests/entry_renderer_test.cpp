// The entry view over entries of the compiled main dictionaries of both
// directions, loaded as the program loads them.
#include "translator/entry_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "foundation/grammar_helpers.h"
#include "foundation/product_identity.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/text_literal.h"
#include "foundation/utf8.h"
#include "recording_sink.h"

namespace zendra {
namespace {

using rendertest::TRecordingSink;

class EntryRendererTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAppId(15, 3, 0, 6); }
  void TearDown() override { SetWorkingMode(EngPol); }

  // The dictionary window's main dictionary in a dictionary mode.
  TTransSlownikGlowny& Load(TWorkingMode mode) {
    SetWorkingMode(mode);
    set_ = std::make_unique<TDictionarySet>();
    set_->ProgramFolder = ZENDRA_RENDER_FIXTURE;
    set_->LoadDictionaries(false, "", data_.path().string() + "/", true);
    return set_->MainDictionary;
  }
  const TTransSlownikSlowo& Entry(const std::string& headword) {
    TTransSlownikGlowny& d = set_->MainDictionary;
    for (int i = 0; i < d.Count(); ++i) {
      if (d.GetHeadword(i) == headword) return d.GetEntry(i);
    }
    ADD_FAILURE() << headword << " is not in the fixture";
    return d.GetEntry(0);
  }
  std::string Render(const std::string& headword, TWordClass typeCode = 0,
                     std::string_view group = {}) {
    TRecordingSink sink;
    TEntryRenderer renderer(sink);
    renderer.Options = options_;
    renderer.RenderEntry(Entry(headword), group, false, true, {}, typeCode);
    return sink.Trace();
  }

  testing::TempFolder data_;
  std::unique_ptr<TDictionarySet> set_;
  TEntryRenderOptions options_;
};

struct Row {
  const char* headword;  // UTF-8
  const char* trace;     // TRecordingSink::Trace of the whole entry
};

TEST_F(EntryRendererTest, EnglishEntries) {
  Load(SlZewEngPol);
  const Row rows[] = {
      // One class code: its label once under the headword, none per sub-record.
      {"house",
       "{0e house}\n{11e ['ha\u00e8s]}\n{7p rzecz. }\n\n{5p 1. }{5p dom}{5p , }{5p "
       "budynek}\n\n|0,0|\n"},
      // Different codes: a label per sub-record; the irregular verb's forms.
      {"go",
       "{0e go}{3p   ps }{2e went}{3p   pp }{2e gone}\n{11e [g'\u0152\u00e8]}\n\n"
       "{5p 1. }{7p rzecz. }{5p kolej}\n{5p 2. }{7p czas. }{5p i\u015b\u0107}{5p , }"
       "{5p jecha\u0107}\n\n|0,0|\n"},
      {"cut",
       "{0e cut}{3p   ps i pp }{2e cut}\n\n{5p 1. }{7p czas. }{5p ci\u0105\u0107}\n"
       "{5p 2. }{7p rzecz. }{5p ci\u0119cie}\n\n|0,0|\n"},
      {"mouse", "{0e mouse}{3p   pl }{2e mice}\n{7p rzecz. }\n\n{5p 1. }{5p mysz}\n\n|0,0|\n"},
      // An inflected form: the note, and the base word in the source language.
      {"mice", "{0e mice}\n{7p rzecz. }\n\n{5p 1. }{8p forma pl od }{5e mouse}\n\n|0,0|\n"},
      {"behave",
       "{0e behave}\n{7p czas. }\n\n{5p 1. }{8p (~ oneself) }{5p zachowywa\u0107 }"
       "{5p si\u0119}\n\n|0,0|\n"},
      // Valency: the source preposition without its digits, the target one and
      // the case placeholder; a case outside 1..6 writes nothing.
      {"depend",
       "{0e depend}\n{7p czas. }\n\n{5p 1. }{5p zale\u017ce\u0107}"
       "{9e  (on sb/sth: }{9p od }{9p kogo\u015b/czego\u015b)}{5p , }{5p polega\u0107}"
       "{9e  (on sb/sth: }{9p na }{9p kim\u015b/czym\u015b)}\n\n|0,0|\n"},
      {"rely", "{0e rely}\n{7p czas. }\n\n{5p 1. }{5p polega\u0107}\n\n|0,0|\n"},
      // The modifier sub-record of "battle" is never shown.
      {"battle", "{0e battle}\n\n{5p 1. }{7p rzecz. }{5p bitwa}\n\n|0,0|\n"},
      // An attached sub-record (class 341 left alone) gets a number, no label.
      {"fast", "{0e fast}\n\n{5p 1. }{5p szybko}\n\n|0,0|\n"},
      // Alternatives of a class code.
      {"light",
       "{0e light}{3p   ps i pp }{2e lighted, lit}\n{7p rzecz. }{10p  lub }{7p przym. }\n\n"
       "{5p 1. }{5p \u015bwiat\u0142o}{5p , }{5p jasny}\n\n|0,0|\n"},
      // Dialect variants: smaller, without a number, and the sub-records after
      // them smaller too.
      {"hound",
       "{0e hound}\n\n{5ps (dialekt szkocki) = }{5es dog}\n{5ps 1. }{7ps rzecz. }"
       "{5ps pies}\n\n|0,0|\n"},
      // A damaged line: what its parse kept.
      {"wreck", "{0e wreck}\n{7p rzecz. }\n\n{5p 1. }{5p wrak}{5p , }{5p (stary}\n\n|0,0|\n"},
      // A phrase, indented, with the search text cut out of its meaning.
      {"kick",
       "{0e kick}\n{7p czas. }\n\n{5p 1. }{5p kopa\u0107}\n\n|10,5|{4e kick the bucket }"
       "{5p kopn\u0105\u0107 w kalendarz}{6p , umrze\u0107}\n|0,0|\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.headword);
    EXPECT_EQ(Render(row.headword), row.trace);
  }
}

TEST_F(EntryRendererTest, PolishEntries) {
  Load(SlZewPolEng);
  const Row rows[] = {
      {"dom", "{0p dom}\n{7p rzecz. }{8p m }\n\n{5e 1. }{5e house}{5p , }{5e home}\n\n|0,0|\n"},
      // The first "to" of a verb is dropped.
      {"pisać", "{0p pisa\u0107}\n{7p czas. }\n\n{5e 1. }{5e write}{5p , }{5e type}\n\n|0,0|\n"},
      // A reflexive verb, and a verb of a reflexive special code.
      {"myć", "{0p my\u0107}{2p  si\u0119}\n{7p czas. }\n\n{5e 1. }{5e wash}\n\n|0,0|\n"},
      {"bać",
       "{0p ba\u0107}\n{7p czas. }\n\n{5e 1. }{8p (~ si\u0119) }{5e be }{5e afraid}\n\n"
       "|0,0|\n"},
      // An English equivalent with a Polish letter is a Polish word.
      {"kiełbasa",
       "{0p kie\u0142basa}\n{7p rzecz. }{8p f }\n\n{5e 1. }{5e sausage}{5p , }"
       "{5p kie\u0142basa}\n\n|0,0|\n"},
      // A meaning closed by the major separator.
      {"iść",
       "{0p i\u015b\u0107}\n{7p czas. }\n\n{5e 1. }{5e go}{5p , }{5e walk}{5p ; }"
       "{5e stroll}\n\n|0,0|\n"},
      // A participle form: its note and the base verb in Polish.
      {"pisany",
       "{0p pisany}\n\n{5e 1. }{8p forma imies\u0142owu czynnego od }{5p pisa\u0107}\n\n"
       "|0,0|\n"},
      // No valency for a Polish source.
      {"czekać", "{0p czeka\u0107}\n{7p czas. }\n\n{5e 1. }{5e wait}\n\n|0,0|\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.headword);
    EXPECT_EQ(Render(Utf8ToEngineText(row.headword, kLangPolish)), row.trace);
  }
}

TEST_F(EntryRendererTest, EnglishEquivalentsShowHyphensAndLoseTheirBreakMarks) {
  Load(SlZewPolEng);
  TTransSlownikSlowo entry(Entry("dom").Kind);
  entry.Assign(Entry("dom"));
  TTransSlownikZnaczenia& meanings = entry.Subrecords.Item(0)->Meanings;
  ASSERT_EQ(meanings.Count(), 2);
  meanings.Item(0)->Words.at(0) = "well\xF7\xF7kno\xF7wn";
  meanings.Item(1)->Words.at(0) = "think of%";
  TRecordingSink sink;
  TEntryRenderer renderer(sink);
  renderer.RenderEntry(entry, {}, false, true, {}, 0);
  EXPECT_NE(sink.Trace().find("{5e 1. }{5e well-known}{5p , }{5e think of}\n"), std::string::npos)
      << sink.Trace();
}

TEST_F(EntryRendererTest, TypeCodeKeepsTheSubrecordsThatFitUnlessThereIsOne) {
  Load(SlZewEngPol);
  // Class 31 is a verb form, class 1 a noun.
  EXPECT_EQ(Render("go", 31),
            "{0e go}{3p   ps }{2e went}{3p   pp }{2e gone}\n{11e [g'\u0152\u00e8]}\n\n"
            "{5p 1. }{7p czas. }{5p i\u015b\u0107}{5p , }{5p jecha\u0107}\n\n|0,0|\n");
  EXPECT_NE(Render("go", 1).find("{5p 1. }{7p rzecz. }{5p kolej}\n\n"), std::string::npos);
  EXPECT_EQ(Render("mouse", 31), Render("mouse"));
}

TEST_F(EntryRendererTest, GroupLabelKeepsOneHomographGroupOfACopy) {
  Load(SlZewEngPol);
  const TTransSlownikSlowo& cached = Entry("go");
  TTransSlownikSlowo before(cached.Kind);
  before.Assign(cached);
  // The verb group alone has one code: its label goes under the headword.
  EXPECT_EQ(Render("go", 0,
                   "\xF7"
                   "2"),
            "{0e go}{3p   ps }{2e went}{3p   pp }{2e gone}\n{11e [g'\u0152\u00e8]}\n{7p czas. }\n\n"
            "{5p 1. }{5p i\u015b\u0107}{5p , }{5p jecha\u0107}\n\n|0,0|\n");
  EXPECT_TRUE(Entry("go") == before);
  EXPECT_EQ(Entry("go").Subrecords.Count(), 2);
}

TEST_F(EntryRendererTest, PrefixAndPhrasesOnRequest) {
  Load(SlZewEngPol);
  TRecordingSink sink;
  TEntryRenderer renderer(sink);
  renderer.RenderEntry(Entry("kick"), {}, false, false, "od: ", 0);
  EXPECT_EQ(sink.Trace(), "{0p od: }{0e kick}\n{7p czas. }\n\n{5p 1. }{5p kopa\u0107}\n\n");
}

TEST_F(EntryRendererTest, HiddenTextIsSmallerAndItsRangesAreRecorded) {
  Load(SlZewEngPol);
  TRecordingSink sink;
  TEntryRenderer renderer(sink);
  renderer.RenderEntry(Entry("cat"), {}, false, true, {}, 0);
  EXPECT_EQ(sink.VisibleText(), "cat\nrzecz. \n\n1. kot, (pot.) kocisko (\u017cart.)\n\n\n");
  EXPECT_NE(sink.Trace().find("{5p , }{6ps kocur }{5p (pot.) }"), std::string::npos);
  // The attached sub-record of a work entry: hidden, with the next number.
  TTransSlownikSlowo entry(Entry("kick").Kind);
  entry.Assign(Entry("kick"));
  entry.Subrecords2.Add("#6 uderza\u0107 nog\u0105, wierzga\u0107"_cp1250, {},
                        set_->MainDictionary);
  renderer.RenderEntry(entry, {}, false, true, {}, 0);

  const std::string view = sink.ViewBytes();
  std::vector<std::string> hidden;
  for (const std::string& range : renderer.HiddenRanges) {
    const std::size_t colon = range.find(':');
    const int c = std::stoi(range.substr(0, colon));
    const int d = std::stoi(range.substr(colon + 1));
    ASSERT_LE(c, d);
    hidden.push_back(EngineTextToUtf8(view.substr(c, d - c), kLangPolish));
  }
  EXPECT_EQ(hidden, (std::vector<std::string>{"kocur ", "2. uderza\u0107 nog\u0105, wierzga\u0107",
                                              ", umrze\u0107"}));
}

TEST_F(EntryRendererTest, PronunciationFollowsWyswietlajWymowe) {
  Load(SlZewEngPol);
  // The natural spelling's letter 163 is written as the small letter, in
  // the font of the Polish letters.
  options_.WyswietlajWymowe = 1;
  EXPECT_NE(Render("house").find("\n{11e ['ha}{12p \u0142}{11e s]}\n"), std::string::npos);
  options_.WyswietlajWymowe = 2;
  EXPECT_EQ(Render("house").find("{11"), std::string::npos);
  EXPECT_EQ(Render("house").find("{12"), std::string::npos);
}

TEST_F(EntryRendererTest, ParticipleAdjectiveGivesItsBaseVerbForDollar) {
  Load(SlZewEngPol);
  TTransSlownikSlowo entry(Entry("abashed").Kind);
  entry.Assign(Entry("abashed"));
  entry.Subrecords.Item(0)->Meanings.Item(0)->Words[0] = "$";
  TRecordingSink sink;
  TEntryRenderer renderer(sink);
  renderer.RenderEntry(entry, {}, false, true, {}, 0);
  EXPECT_NE(sink.Trace().find("{5p 1. }{5e abash}\n"), std::string::npos) << sink.Trace();
}

TEST_F(EntryRendererTest, ReferencesOfAVariantComeFromTheWindow) {
  Load(SlZewEngPol);
  TRecordingSink sink;
  TEntryRenderer renderer(sink);
  renderer.RenderEntry(Entry("wee"), {}, false, true, {}, 0);
  EXPECT_EQ(sink.Trace(), "{0e wee}\n\n{5ps (dialekt szkocki) = }{5es little}\n\n|0,0|\n");

  // The window's look-up, which renders the base entry with the same renderer.
  std::vector<std::string> asked, shown;
  TRecordingSink sink2;
  TEntryRenderer nested(sink2);
  nested.FindReferences = [&](const std::string& w) {
    asked.push_back(w);
    return w == "little";
  };
  nested.ShowReferences = [&](const std::string& w) {
    shown.push_back(w);
    nested.RenderEntry(Entry(w), {}, true, false, "od: ", 0);
  };
  nested.RenderEntry(Entry("wee"), {}, false, true, {}, 0);
  EXPECT_EQ(asked, std::vector<std::string>{"little"});
  EXPECT_EQ(shown, std::vector<std::string>{"little"});
  EXPECT_EQ(sink2.Trace(),
            "{0e wee}\n\n{5ps (dialekt szkocki) = }{5es little}\n"
            "{0ps od: }{0es little}\n{7ps przym. }\n\n{5ps 1. }{5ps ma\u0142y}\n\n"
            "\n\n|0,0|\n");
  // "==%" variants are merged into the entry instead: no look-up.
  asked.clear();
  nested.RenderEntry(Entry("hound"), {}, false, true, {}, 0);
  EXPECT_TRUE(asked.empty());
}

// Fails at one write.
class TFailingSink : public TRecordingSink {
 public:
  explicit TFailingSink(int failAt) : failAt_(failAt) {}
  void Write(const TEntryElement& e) override {
    if (static_cast<int>(Elements.size()) == failAt_) throw std::runtime_error("view full");
    TRecordingSink::Write(e);
  }

 private:
  int failAt_;
};

TEST_F(EntryRendererTest, AFailingViewLeavesSmallerOff) {
  Load(SlZewEngPol);
  // Fails in the headword, and after the dialect variants made the text smaller.
  for (const int failAt : {1, 6}) {
    SCOPED_TRACE(failAt);
    TFailingSink sink(failAt);
    TEntryRenderer renderer(sink);
    EXPECT_THROW(renderer.RenderEntry(Entry("hound"), {}, true, true, {}, 0), std::runtime_error);
    EXPECT_FALSE(renderer.Smaller);
  }
}

TEST_F(EntryRendererTest, EnglishFormNotes) {
  Load(EngPol);
  struct FormRow {
    std::uint8_t type;
    const char* trace;
  };
  const FormRow rows[] = {
      {15, "{8p forma pl}\n"},
      {17, "{8p forma pl oraz 3 osoby czasu present simple}\n"},
      {53, "{8p forma past participle}\n"},
      {1, ""},
  };
  for (const FormRow& row : rows) {
    SCOPED_TRACE(int(row.type));
    TRecordingSink sink;
    TEntryRenderer renderer(sink);
    TOdwolanie reference;
    reference.Form = "mice";
    reference.TypeCode = row.type;
    reference.Target = "mouse";
    renderer.WriteFormNote(reference, TZnajdzOpcje{}, true, Entry("mouse"));
    EXPECT_EQ(sink.Trace(), row.trace);
  }
}

TEST_F(EntryRendererTest, PolishFormNoteGivesTheTranslationOfTheForm) {
  Load(PolEng);
  TOdwolanie reference;
  reference.Form = Utf8ToEngineText("piszę", kLangPolish);
  reference.TypeCode = 101;  // present tense, first person singular
  reference.Target = Utf8ToEngineText("pisać", kLangPolish) +
                     "\xF7"
                     "1";
  TZnajdzOpcje search;
  search.Features = TWordFeatureSet{67};
  const TTransSlownikSlowo& base = Entry(Utf8ToEngineText("pisać", kLangPolish));
  const std::string note = "{8p forma " +
                           EngineTextToUtf8(TenseNameGenitive(kLangPolish, 1), kLangPolish) +
                           " 1 osoby l.p.}\n";

  TRecordingSink withBase;
  TEntryRenderer renderer(withBase);
  renderer.WriteFormNote(reference, search, true, base);
  EXPECT_EQ(withBase.Trace(), "{5e to write}{10p  (od: czas. }{1p pisa\u0107)}\n\n" + note);

  TRecordingSink plain;
  TEntryRenderer renderer2(plain);
  renderer2.WriteFormNote(reference, search, false, base);
  EXPECT_EQ(plain.Trace(), "{5e to write}\n" + note);
  // Without the features of a form look-up there is nothing to say.
  TRecordingSink none;
  TEntryRenderer renderer3(none);
  renderer3.WriteFormNote(reference, TZnajdzOpcje{}, true, base);
  EXPECT_EQ(none.Trace(), "");
}

}  // namespace
}  // namespace zendra
