// Assembling entry texts over compiled main dictionaries whose entries refer
// to each other.
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/main_dictionary.h"
#include "foundation/product_identity.h"
#include "foundation/text_literal.h"
#include "main_dictionaries.h"
#include "test_dictionary.h"

namespace zendra {
namespace {

using maintest::Squeezed;

const std::string kRef = "\xA5";  // class byte of a reference sub-record

class EntryAssemblyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dicttest::UseThisProduct();
    savedMode_ = WorkingMode.load();
    WorkingMode.store(EngPol);
    englishLines_ = dicttest::LoadCompiledFixture(ZENDRA_MAIN_EN_PL);
    polishLines_ = dicttest::LoadCompiledFixture(ZENDRA_MAIN_PL_EN);
    english_ = maintest::EnglishPolishMain();
    english_->SetLines(englishLines_.get());
    polish_ = maintest::PolishEnglishMain();
    polish_->SetLines(polishLines_.get());
  }
  void TearDown() override { WorkingMode.store(savedMode_); }

  static std::string Assembled(TTransSlownikGlowny& d, const std::string& headword) {
    const int index = dicttest::FirstIndexOf(d, headword);
    EXPECT_GE(index, 0) << headword << " is not in the fixture";
    return Squeezed(d.GetEntryText(index));
  }

  TWorkingMode savedMode_ = EngPol;
  std::unique_ptr<TLineList> englishLines_;
  std::unique_ptr<TLineList> polishLines_;
  std::unique_ptr<TTransSlownikGlowny> english_;
  std::unique_ptr<TTransSlownikGlowny> polish_;
};

TEST_F(EntryAssemblyTest, EnglishReferencesMergeTheRecordsTheyName) {
  struct Row {
    const char* headword;
    std::string expected;
  };
  const Row rows[] = {
      // A record that is only "= word" becomes that word's record.
      {"colour", "colour_#1 kolor *m1 #4 kolorowy *8 "},
      // Form references take the sub-record of the referring class.
      {"mice", "mice_##1 mysz *f "},
      {"houses", "houses_##1 dom *m1 "},  // the article is dropped
      {"mousy", "mousy_##4 mysz *f "},    // no adjective there: the first sub-record
      // Class 42 takes the adjective and the noun, in place of its own code.
      {"broken", std::string("broken_###4 łamany *8 ##1 przerwa *f "_cp1250)},
      // A missing headword stays as plain text.
      {"wug", "wug_##1 blick "},
      // "==%" references: a reference sub-record, then the named record; an
      // article asks for the noun sub-records only, "to" for the verb ones,
      // class 71 being a verb class.
      {"hound", "hound_###*" + kRef + " ==%a dog ##1 pies *m2 "},
      {"tail", "tail_###*" + kRef + " ==%to dog #" + std::string("#71 śledzić "_cp1250)},
      {"doggy", "doggy_###*" + kRef + " ==%dog ##1 pies *m2 #71 " +
                    std::string("śledzić "_cp1250)},
      // Two entries naming each other: each record is merged once.
      {"gray", "gray_##4 szary *8 ##*" + kRef + " ==%grey ##4 siwy *8 #==%gray "},
      // Inside the phrases the markers stand for the Scots dialect.
      {"bonny", std::string("bonny_##4 ładny *8 ×bonny lass_1 (dialekt szkocki) = girl"_cp1250)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.headword);
    EXPECT_EQ(Assembled(*english_, row.headword), row.expected);
  }
}

TEST_F(EntryAssemblyTest, AddInAndFileModesShowTheOwnHeadwordForAReference) {
  for (TWorkingMode mode : {EngPolInternet, TransPlik}) {
    SCOPED_TRACE(mode);
    WorkingMode.store(mode);
    EXPECT_EQ(Assembled(*english_, "hound"), "hound_##hound");
    EXPECT_EQ(Assembled(*english_, "gray"), "gray_##4 szary *8 #gray");
  }
}

// The object keeps the entries it parsed; one read again after the mode
// changed is the one a fresh object parses in that mode.
TEST_F(EntryAssemblyTest, AnEntryReadAgainFollowsTheWorkingMode) {
  const int hound = dicttest::FirstIndexOf(*english_, "hound");
  const int gray = dicttest::FirstIndexOf(*english_, "gray");
  ASSERT_GE(hound, 0);
  ASSERT_GE(gray, 0);
  std::string before;
  for (TWorkingMode mode : {EngPol, EngPolInternet, EngPol}) {
    SCOPED_TRACE(mode);
    WorkingMode.store(mode);
    // Another entry between, so that hound is not the one still in Entry.
    english_->GetEntry(gray);
    const TTransSlownikSlowo& kept = english_->GetEntry(hound);
    auto fresh = maintest::EnglishPolishMain();
    fresh->SetLines(englishLines_.get());
    EXPECT_TRUE(kept == fresh->GetEntry(hound));
    const std::string words = kept.Subrecords.Count() > 1
                                  ? kept.Subrecords.Item(1)->Meanings.Item(0)->GetWordsText()
                                  : kept.Headword;
    if (mode == EngPolInternet) EXPECT_NE(words, before);
    before = words;
  }
}

TEST_F(EntryAssemblyTest, PolishReferencesMergeOnceEachAndKeepTheReferringRest) {
  struct Row {
    std::string headword;
    std::string expected;
  };
  const Row rows[] = {
      // Mutual references: the second one leaves only the headword.
      {"kot", "kot_#102 kitten, kot, kocur "},
      {"kotek", "kotek_#102 kitten, kotek, kocur "},
      // The rest of the referring sub-record goes after the first merged
      // sub-record, behind its brace notes.
      {"pies", "pies_#102 {Tzgrub.} mutt , hound #22 doggy "},
      {std::string("zając"_cp1250), std::string("zając_#102 brak "_cp1250)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.headword);
    EXPECT_EQ(Assembled(*polish_, row.headword), row.expected);
  }
}

TEST_F(EntryAssemblyTest, TheEntryOfAReferenceHoldsTheMergedMeanings) {
  int index = 0;
  polish_->FindHeadword("zzz", index);
  const int callerSearchIndex = polish_->SearchIndex;
  const TTransSlownikSlowo& entry = polish_->GetEntry(dicttest::FirstIndexOf(*polish_, "kot"));
  EXPECT_EQ(polish_->SearchIndex, callerSearchIndex);
  EXPECT_EQ(entry.Headword, "kot");
  ASSERT_EQ(entry.Subrecords.Count(), 1);
  const TTransSlownikZnaczenia& meanings = entry.Subrecords.Item(0)->Meanings;
  ASSERT_EQ(meanings.Count(), 3);
  EXPECT_EQ(meanings.Item(0)->GetWordsText(), "kitten");
  EXPECT_EQ(meanings.Item(1)->GetWordsText(), "kot");
  EXPECT_EQ(meanings.Item(2)->GetWordsText(), "kocur");
}

TEST_F(EntryAssemblyTest, AFilteredEntryIsParsedAgain) {
  const int index = dicttest::FirstIndexOf(*english_, "colour");
  TTransSlownikSlowo& entry = english_->GetEntry(index);
  ASSERT_EQ(entry.Subrecords.Count(), 2);
  entry.KeepGroup(entry.Subrecords.Item(1)->GroupLabel);
  ASSERT_TRUE(entry.Filtered);
  ASSERT_EQ(entry.Subrecords.Count(), 1);
  EXPECT_EQ(english_->GetEntry(index).Subrecords.Count(), 2);
  EXPECT_FALSE(english_->GetEntry(index).Filtered);
}

TEST_F(EntryAssemblyTest, OutsideTheListNothingIsAssembled) {
  EXPECT_EQ(english_->GetEntryText(-1), "");
  EXPECT_EQ(english_->GetEntryText(english_->Count()), "");
  EXPECT_EQ(english_->GetHeadword(english_->Count()), "");
  const int index = dicttest::FirstIndexOf(*english_, "dog");
  english_->GetEntry(index);
  EXPECT_EQ(english_->GetEntry(english_->Count()).Headword, "dog");
}

}  // namespace
}  // namespace zendra
