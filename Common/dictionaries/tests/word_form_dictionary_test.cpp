#include "dictionaries/word_form_dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/search_options.h"
#include "foundation/text_literal.h"
#include "test_dictionary.h"

namespace zendra {
namespace {

// "form:type:target:weight" of every reading, in order.
std::string Readings(const TOdwolania& refs) {
  std::string s;
  for (int i = 0; i < refs.Count(); ++i) {
    const TOdwolanie& r = *refs.At(i);
    if (!s.empty()) s += ' ';
    s +=
        r.Form + ":" + std::to_string(r.TypeCode) + ":" + r.Target + ":" + std::to_string(r.Weight);
  }
  return s;
}

TZnajdzOpcje Options(std::string_view key, TCompareFlags flags = 0, bool variant1 = false,
                     bool prefixes = false) {
  TZnajdzOpcje o;
  SetSearchOptions(std::string(key), variant1, false, false, flags, true, prefixes, o);
  return o;
}

class WordForms : public ::testing::Test {
 protected:
  void SetUp() override { dicttest::UseThisProduct(); }

  // A dictionary over the compiled fixture of its source language.
  std::unique_ptr<TTransSlownikOdwolan> Compiled(TLangIndex source, TLangIndex target,
                                                 const char* path) {
    lines_.push_back(dicttest::LoadCompiledFixture(path));
    auto d = std::make_unique<TTransSlownikOdwolan>(DictKindWordForms, 2, source, target);
    d->SetLines(lines_.back().get());
    return d;
  }
  // A dictionary over decoded lines kept in the order given.
  std::unique_ptr<TTransSlownikOdwolan> InOrder(TLangIndex source,
                                                const std::vector<std::string>& decoded) {
    lines_.push_back(std::make_unique<TLineList>(dicttest::EncodeLines(decoded, 2)));
    auto d = std::make_unique<TTransSlownikOdwolan>(DictKindWordForms, 2, source, kLangEnglish);
    d->SetLines(lines_.back().get());
    return d;
  }

  std::vector<std::unique_ptr<TLineList>> lines_;
};

TEST_F(WordForms, ReadingsComeByWeightWithTheirTypesAndTargets) {
  auto d = Compiled(kLangEnglish, kLangPolish, ZENDRA_WORD_FORMS_EN);
  EXPECT_EQ(d->GetHeadword(0), "cat");
  int index = -1;
  ASSERT_TRUE(d->LookUpForm("rose", index));
  EXPECT_EQ(d->GetHeadword(index), "rose");
  // Listed '#', none, '+'; the English type byte 210 stands for 10, 209 for 9.
  EXPECT_EQ(Readings(d->References), "rose:9:rosy:100 rose:51:rise:50 rose:10:rose:0");
  EXPECT_EQ(d->References.At(0)->SubtypeCode, 255);

  EXPECT_FALSE(d->LookUpForm("roses", index));
  EXPECT_EQ(d->References.Count(), 0);
}

TEST_F(WordForms, GetReferenceParsesALineAndKeepsItsWorkReferenceOutsideTheList) {
  auto d = Compiled(kLangEnglish, kLangPolish, ZENDRA_WORD_FORMS_EN);
  int index = -1;
  ASSERT_TRUE(d->LookUpForm("quick", index));
  const TOdwolanie& r = d->GetReference(index);
  EXPECT_EQ(r.Form, "quick");
  EXPECT_EQ(r.Target, "quick");
  EXPECT_EQ(&d->GetReference(d->Count()), &r);
  EXPECT_EQ(d->GetReference(-1).Form, "quick");
}

TEST_F(WordForms, PolishPrecedenceMovesTheAdjectiveBeforeTheParticiple) {
  auto d = Compiled(kLangPolish, kLangEnglish, ZENDRA_WORD_FORMS_PL);
  int index = -1;
  ASSERT_TRUE(d->LookUpForm("chwalony", index));
  // Listed 150 first; 81 goes before it.
  EXPECT_EQ(Readings(d->References), "chwalony:81:chwalony:50 chwalony:150:chwalić:50"_cp1250);
}

TEST_F(WordForms, EqualWeightsPutTheExactSpellingFirstOutsidePolish) {
  // Forms that the headword order counts as equal: a soft hyphen is ignored.
  auto d = InOrder(kLangEnglish, {"record\\\xD1"
                                  "a",
                                  "re\xAD"
                                  "cord\\\xD2"
                                  "b",
                                  "record\\\xD5"
                                  "c",
                                  "record\\\xD2"
                                  "d#"});
  int index = -1;
  ASSERT_TRUE(d->LookUpForm("record", index));
  EXPECT_EQ(Readings(d->References),
            "record:9:a:50 record:13:c:50 re\xAD"
            "cord:10:b:50 record:10:d:0");
}

TEST_F(WordForms, SortEndsWhenPrecedenceAndSpellingPullBothWays) {
  // Exchanging neighbours would swap these two for ever: 150 before 81 asks
  // for an exchange by precedence, and then the exact spelling asks for it
  // back. Precedence wins for a Polish source.
  const std::string participle("chwalony\\–chwalić"_cp1250);
  const std::string adjective("chwa\u00ADlony\\Qchwalony"_cp1250);
  auto d = InOrder(kLangPolish, {participle, adjective});
  int index = -1;
  ASSERT_TRUE(d->LookUpForm("chwalony", index));
  EXPECT_EQ(Readings(d->References),
            "chwa\u00ADlony:81:chwalony:50 chwalony:150:chwalić:50"_cp1250);
}

TEST_F(WordForms, ReferencesOfKindsKeepAndRetype) {
  auto d = Compiled(kLangEnglish, kLangPolish, ZENDRA_WORD_FORMS_EN);
  TZnajdzOpcje o;
  SetSearchOptions("rose", false, false, false, 0, false, false, o);
  // Not listed: the look-up runs first. Types 9 and 10 stay, shifted by 5.
  EXPECT_TRUE(d->FindReferencesOfKinds(o, TypeRanges("9-10"), {}, 0, 0, 5, 0, false));
  EXPECT_EQ(Readings(d->References), "rose:14:rosy:100 rose:15:rose:0");
  // Listed: the readings in hand; a new type wins over the shift.
  EXPECT_TRUE(d->FindReferencesOfKinds(o, TypeRanges("15"), {}, 99, 0, 5, 0, true));
  EXPECT_EQ(Readings(d->References), "rose:99:rose:0");
  EXPECT_FALSE(d->FindReferencesOfKinds(o, TypeRanges("1"), {}, 0, 0, 0, 0, true));
  EXPECT_EQ(d->References.Count(), 0);
}

TEST_F(WordForms, HungarianReadingsCarryASubtype) {
  auto d = InOrder(kLangHungarian, {std::string("haz\\\x03\x07") + "haz+"});
  EXPECT_TRUE(d->UsesSubtype);
  int index = -1;
  ASSERT_TRUE(d->LookUpForm("haz", index));
  ASSERT_EQ(d->References.Count(), 1);
  EXPECT_EQ(d->References.At(0)->SubtypeCode, 7);
  EXPECT_EQ(d->References.At(0)->Target, "haz");
  EXPECT_EQ(d->References.At(0)->Weight, 100);
  TZnajdzOpcje o;
  EXPECT_FALSE(d->FindReferencesOfKinds(o, TypeRanges("3"), TypeRanges("8"), 0, 0, 0, 0, true));
  d->LookUpForm("haz", index);
  EXPECT_TRUE(d->FindReferencesOfKinds(o, TypeRanges("3"), TypeRanges("7"), 0, 0, 0, 1, true));
  EXPECT_EQ(d->References.At(0)->SubtypeCode, 8);
}

TEST_F(WordForms, EnglishFormsReadByRule) {
  auto d = Compiled(kLangEnglish, kLangPolish, ZENDRA_WORD_FORMS_EN);
  struct Row {
    const char* key;
    TCompareFlags flags;
    const char* readings;  // nullptr: not read
    TWordFeatureSet features;
    const char* explanation;
    int value1;
  } rows[] = {
      // 10: "ically=ic,ly="; only the adjective reading counts.
      {"quickly", 0, "quick:99:quick:50", {79, 156}, "", -1},
      // 4: the verb reading of "run", found among run, runn, runne.
      {"running", 0, "run:41:run:50", {155}, "", -1},
      // 25: a verb and a noun reading both count, as type 17; a noun alone is 15.
      {"runs", 0, "run:17:run:50 run:17:run:50", {}, "", -1},
      {"cats", 0, "cat:15:cat:50", {}, "", -1},
      // 7: the Polish text of the affix.
      {"fearless", 0, "fear:21:fear:50", {157}, "bez \r\n", 2},
      // 20 is archaic: only with bit 7 of the compare flags.
      {"runnest", 0, nullptr, {}, "", -1},
      {"runnest", kRuleArchaic, "run:31:run:50", {12}, "", -1},
      {"zzzly", 0, nullptr, {}, "", -1},
      // "cat" is found, but only as a noun; the look-up position is restored.
      {"catly", 0, nullptr, {}, "", -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.flags));
    TZnajdzOpcje o = Options(row.key, row.flags);
    int plainIndex = -1;
    d->FindHeadword(row.key, plainIndex);
    const int plainSearchIndex = d->SearchIndex;
    const bool found = d->FindReferences(o);
    ASSERT_EQ(found, row.readings != nullptr);
    if (!found) {
      EXPECT_EQ(d->References.Count(), 0);
      EXPECT_EQ(o.Key, row.key);
      EXPECT_EQ(d->SearchIndex, plainSearchIndex);
      continue;
    }
    EXPECT_EQ(Readings(d->References), row.readings);
    EXPECT_EQ(o.Key, row.key);
    EXPECT_EQ(o.GivenKey, row.key);
    EXPECT_EQ(o.PrefixedKey, row.key);
    EXPECT_EQ(o.RuleForm, d->References.At(0)->Form);
    EXPECT_EQ(o.ResultFlags, ResultByEnglishRule);
    EXPECT_EQ(o.Features, row.features);
    EXPECT_EQ(o.Explanation, row.explanation);
    EXPECT_EQ(o.RuleValue1, row.value1);
    EXPECT_FALSE(o.AllowRuleSearch);
  }
}

TEST_F(WordForms, RuleSearchOnlyWhenAllowed) {
  auto d = Compiled(kLangEnglish, kLangPolish, ZENDRA_WORD_FORMS_EN);
  TZnajdzOpcje o;
  SetSearchOptions("quickly", false, false, false, 0, false, false, o);
  EXPECT_FALSE(d->FindReferences(o));
  EXPECT_TRUE(o.RuleForm.empty());
}

TEST_F(WordForms, PolishSuffixRules) {
  auto d = Compiled(kLangPolish, kLangEnglish, ZENDRA_WORD_FORMS_PL);
  TZnajdzOpcje o = Options("ładnego"_cp1250);
  ASSERT_TRUE(d->FindReferences(o));
  // 82: "ego" + "y"; 58 ("nego" + "ny", participles only) is tried first in vain.
  EXPECT_EQ(Readings(d->References), "ładny:84:ładny:50"_cp1250);
  EXPECT_EQ(o.RuleForm, "ładny"_cp1250);
  EXPECT_EQ(o.Key, "ładnego"_cp1250);
  EXPECT_EQ(o.ResultFlags, 1);
}

TEST_F(WordForms, PolishEnclitic) {
  // 31 ("że", any type) asks for bit 8, a syllable in the candidate and a
  // candidate in lower case unless Variant1 is on; 33 ("ż") for bit 9 and a
  // candidate ending in a vowel.
  auto d = Compiled(kLangPolish, kLangEnglish, ZENDRA_WORD_FORMS_PL);
  struct Row {
    std::string_view key;
    TCompareFlags flags;
    bool variant1;
    int type;  // of the reading found; 0: not read
  } rows[] = {
      {"domże"_cp1250, 0, false, 0},
      {"domże"_cp1250, kRuleSyllable, false, 68},
      {"brrże"_cp1250, kRuleSyllable, false, 0},
      {"Krakówże"_cp1250, kRuleSyllable, false, 0},
      {"Krakówże"_cp1250, kRuleSyllable, true, 68},
      {"ładnyż"_cp1250, kRuleVowelEnd, false, 81},
      {"domż"_cp1250, kRuleVowelEnd, false, 0},
      {"ładnyż"_cp1250, kRuleSyllable, false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " " + std::to_string(row.flags) + " " +
                 std::to_string(row.variant1));
    TZnajdzOpcje o = Options(row.key, row.flags, row.variant1);
    ASSERT_EQ(d->FindReferences(o), row.type != 0);
    // No new type: the readings keep theirs.
    if (row.type != 0) {
      EXPECT_EQ(d->References.At(0)->TypeCode, row.type);
    }
  }
}

TEST_F(WordForms, PolishPrefixRules) {
  auto d = Compiled(kLangPolish, kLangEnglish, ZENDRA_WORD_FORMS_PL);
  struct Row {
    std::string_view key;
    bool prefixes;
    const char* explanation;  // nullptr: not read
  } rows[] = {
      {"nieładny"_cp1250, true, "not \r\n"},
      {"nieładny"_cp1250, false, nullptr},
      // Records 1 to 54 read a capitalised key too; 55 to 159 do not.
      {"Nieładny"_cp1250, true, "not \r\n"},
      {"astrofizyka", true, "astro\r\n"},
      {"Astrofizyka", true, nullptr},
      // A prefix, then a suffix rule on what is left.
      {"nieładnego"_cp1250, true, "not \r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key));
    TZnajdzOpcje o = Options(row.key, 0, false, row.prefixes);
    const bool found = d->FindReferences(o);
    ASSERT_EQ(found, row.explanation != nullptr);
    if (!found) {
      EXPECT_EQ(d->References.Count(), 0);
      EXPECT_EQ(o.Key, row.key);
      continue;
    }
    EXPECT_EQ(o.Explanation, row.explanation);
    EXPECT_EQ(o.Key, row.key);
    EXPECT_EQ(o.PrefixedKey, row.key);
    EXPECT_TRUE(o.ResultFlags & ResultAfterPrefix);
  }
  TZnajdzOpcje o = Options("nieładnego"_cp1250, 0, false, true);
  ASSERT_TRUE(d->FindReferences(o));
  EXPECT_EQ(Readings(d->References), "ładny:84:ładny:50"_cp1250);
  EXPECT_EQ(o.RuleForm, "ładny"_cp1250);
  EXPECT_EQ(o.ResultFlags, 1 | ResultAfterPrefix);
  EXPECT_EQ(o.Features, (TWordFeatureSet{}));
}

// Everything a look-up leaves: its answer, the options and the readings, the
// search position and the current reading.
std::string Outcome(TTransSlownikOdwolan& d, std::string_view key, bool prefixes = false) {
  TZnajdzOpcje o = Options(key, 0, false, prefixes);
  const bool found = d.FindReferences(o);
  int current = -1;
  for (int i = 0; i < d.References.Count(); ++i)
    if (d.References.At(i) == d.References.Current()) current = i;
  return std::to_string(found) + " [" + Readings(d.References) + "] " + o.Key + "|" + o.RuleForm +
         "|" + o.GivenKey + "|" + o.PrefixedKey + "|" + o.Explanation + "|" +
         std::to_string(o.ResultFlags) + "|" + std::to_string(o.FoundIndex) + "|" +
         std::to_string(o.RuleValue1) + "|" + std::to_string(d.SearchIndex) + "|" +
         std::to_string(current) + "|" + d.WorkReference.Form;
}

// A look-up met again is answered from the one before; the answer is always
// the one a fresh object gives: before and after an edit of the list, and
// after the target language changes the rules that apply.
TEST_F(WordForms, ALookUpMetAgainGivesWhatAFreshObjectGives) {
  lines_.push_back(dicttest::LoadCompiledFixture(ZENDRA_WORD_FORMS_PL));
  TLineList& list = *lines_.back();
  auto d = std::make_unique<TTransSlownikOdwolan>(DictKindWordForms, 2, kLangPolish, kLangEnglish);
  d->SetLines(&list);
  const std::string keys[] = {std::string("ładnego"_cp1250), std::string("nieładny"_cp1250),
                              std::string("domże"_cp1250), std::string("ładny"_cp1250), "zzz"};
  auto expectFresh = [&](TLangIndex target) {
    auto fresh = std::make_unique<TTransSlownikOdwolan>(DictKindWordForms, 2, kLangPolish, target);
    fresh->SetLines(&list);
    std::vector<std::string> outcomes;
    for (int round = 0; round < 2; ++round) {
      for (const std::string& key : keys) {
        SCOPED_TRACE(key + " round " + std::to_string(round));
        const std::string given = Outcome(*d, key, true);
        EXPECT_EQ(given, Outcome(*fresh, key, true));
        outcomes.push_back(given);
      }
    }
    return outcomes;
  };
  const std::vector<std::string> before = expectFresh(kLangEnglish);
  EXPECT_EQ(before[1].substr(0, 1), "1");  // by the prefix rule

  // "ładny" gets a second reading.
  int index = -1;
  ASSERT_TRUE(d->LookUpForm("ładny"_cp1250, index));
  std::string line = *d->GetLine(index);
  const std::string added = line.substr(0, line.find('\\') + 2) + std::string("ładnie"_cp1250);
  ASSERT_TRUE(d->InsertLine(index, added));
  const std::vector<std::string> edited = expectFresh(kLangEnglish);
  EXPECT_NE(edited[3], before[3]);

  // The prefix rules read a Polish word only into English.
  d->SetTargetLanguage(kLangFrench);
  const std::vector<std::string> french = expectFresh(kLangFrench);
  EXPECT_NE(french[1], edited[1]);
}

TEST(WordFormReadings, ListOperations) {
  TOdwolania refs;
  EXPECT_EQ(refs.Get(0), nullptr);
  for (int w : {50, 0, 100}) {
    const int i = refs.Add();
    refs.Current()->Weight = w;
    refs.Current()->TypeCode = static_cast<std::uint8_t>(10 + i);
  }
  EXPECT_EQ(refs.Current()->TypeCode, 12);
  EXPECT_EQ(refs.Get(5), nullptr);
  EXPECT_EQ(refs.Current()->TypeCode, 12);
  EXPECT_EQ(refs.IndexOfKinds(TypeRanges("11-12"), {}), 1);
  EXPECT_EQ(refs.IndexOfKinds(TypeRanges("13"), {}), -1);

  EXPECT_FALSE(refs.Exchange(1, 1));
  EXPECT_FALSE(refs.Exchange(0, 3));
  EXPECT_TRUE(refs.Exchange(0, 2));
  EXPECT_EQ(refs.At(0)->TypeCode, 12);
  EXPECT_EQ(refs.Current()->TypeCode, 12);  // Current stays with its item

  TOdwolania copy;
  copy.UsesSubtype = true;
  copy.Add();
  copy.Assign(refs);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_FALSE(copy.UsesSubtype);
  EXPECT_NE(copy.At(0), refs.At(0));

  refs.DeleteByWeight(TCharSet::Of(0, 100));
  ASSERT_EQ(refs.Count(), 1);
  EXPECT_EQ(refs.At(0)->Weight, 50);
  EXPECT_EQ(refs.Current(), nullptr);  // it was deleted
  EXPECT_FALSE(refs.Delete(1));
  EXPECT_TRUE(refs.Delete(0));
  EXPECT_EQ(copy.Count(), 3);
}

}  // namespace
}  // namespace zendra
