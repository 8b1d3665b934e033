// Edits of a user dictionary linked to a compiled main dictionary, with a
// second object over the same list in the role of the translation thread's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionaries/main_dictionary.h"
#include "foundation/grammar_features.h"
#include "foundation/headword_compare.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "main_dictionaries.h"
#include "test_dictionary.h"

namespace zendra {
namespace {

const std::vector<std::string> kUserLines = {std::string("bee_#1 pszczoła"_cp1250), "cat_#1 kot",
                                             "dog_#1 pies", "fox_#1 lis"};

// The words of every meaning of every sub-record, as "class: a, b | class: c".
std::string Outline(const TTransSlownikSlowo& e) {
  std::string out;
  for (int s = 0; s < e.Subrecords.Count(); ++s) {
    const TTransSlownikPodrekord& sub = *e.Subrecords.Item(s);
    if (s > 0) out += " | ";
    out += sub.ClassCode + ":";
    for (int m = 0; m < sub.Meanings.Count(); ++m) {
      out += (m > 0 ? ", " : " ") + sub.Meanings.Item(m)->GetWordsText();
    }
  }
  return out;
}

class MainDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dicttest::UseThisProduct();
    changed_ = 0;
    deleted_ = 0;
    mainLines_ = dicttest::LoadCompiledFixture(ZENDRA_MAIN_EN_PL);
    main_ = maintest::EnglishPolishMain();
    main_->SetLines(mainLines_.get());
    userLines_ = maintest::ListOf(kUserLines, 3);
    user_ = maintest::EnglishPolishUser();
    trans_ = maintest::EnglishPolishUser();
    user_->SetLines(userLines_.get());
    trans_->SetLines(userLines_.get());
    user_->LinkedDictionary = main_.get();
    user_->Twin = trans_.get();
    user_->RebuildLinkedPositions();
    user_->OnChanged = [this](TTransSlownikGlowny&) { ++changed_; };
    user_->OnDeleted = [this](TTransSlownikGlowny&) { ++deleted_; };
  }

  // Where a headword stands or would stand in the main dictionary, counted
  // without the dictionary's own search.
  int MainPlaceOf(const std::string& headword) const {
    int i = 0;
    while (i < main_->Count() &&
           CompareByLangCode(main_->GetHeadword(i), headword, main_->CompareCode, 0) < 0) {
      ++i;
    }
    return i;
  }

  void ExpectLinkedPositionsMatchTheLines() {
    ASSERT_EQ(user_->LinkedPositions.size(), static_cast<std::size_t>(user_->Count()));
    for (int i = 0; i < user_->Count(); ++i) {
      SCOPED_TRACE(user_->GetHeadword(i));
      EXPECT_EQ(user_->LinkedPositions[static_cast<std::size_t>(i)],
                std::to_string(MainPlaceOf(user_->GetHeadword(i))));
    }
  }

  int IndexOf(const std::string& headword) const {
    return dicttest::FirstIndexOf(*user_, headword);
  }

  std::unique_ptr<TLineList> mainLines_;
  std::unique_ptr<TLineList> userLines_;
  std::unique_ptr<TTransSlownikGlowny> main_;
  std::unique_ptr<TTransSlownikGlowny> user_;
  std::unique_ptr<TTransSlownikGlowny> trans_;
  int changed_ = 0;
  int deleted_ = 0;
};

// The objects carry the loader's sets of their direction: category groups
// and the inflection code after '*'.
TEST(MainDictionarySets, EntriesAreReadWithTheSetsOfTheirDirection) {
  dicttest::UseThisProduct();
  auto englishLines = maintest::ListOf({"bank_{nazwisko} #1 bank *m1, brzeg *m1 (rzeki)"}, 1);
  auto english = maintest::EnglishPolishMain();
  english->SetLines(englishLines.get());
  const TTransSlownikSlowo& e = english->GetEntry(0);
  EXPECT_EQ(e.Categories, (TWordFeatureSet{169, 182}));
  ASSERT_EQ(e.Subrecords.Count(), 1);
  const TTransSlownikZnaczenia& meanings = e.Subrecords.Item(0)->Meanings;
  ASSERT_EQ(meanings.Count(), 2);
  EXPECT_EQ(meanings.Item(0)->Words, std::vector<std::string>{"bank"});
  EXPECT_EQ(meanings.Item(0)->Codes, std::vector<std::string>{"*m1"});
  EXPECT_EQ(meanings.Item(1)->Codes, std::vector<std::string>{"*m1"});
  EXPECT_EQ(meanings.Item(1)->CommentsAfter, std::vector<std::string>{"(rzeki)"});

  auto polishLines = maintest::ListOf({"Kowalski_{nazwisko} #102 Smith"}, 1);
  auto polish = maintest::PolishEnglishMain();
  polish->SetLines(polishLines.get());
  const TTransSlownikSlowo& p = polish->GetEntry(0);
  EXPECT_EQ(p.Categories, (TWordFeatureSet{169, 182}));
  EXPECT_EQ(p.Notes, "");
  EXPECT_EQ(Outline(p), "102: Smith");
}

TEST_F(MainDictionaryTest, ANewHeadwordGoesToItsSortedPlaceWithItsLinkedPosition) {
  struct Row {
    const char* headword;
    int place;
    bool searchStopsBefore;  // the search ends on the line before the place
  };
  const Row rows[] = {{"ant", 0, false}, {"cow", 2, false}, {"eel", 3, false}, {"zebra", 4, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.headword);
    SetUp();
    int found = -1;
    ASSERT_FALSE(user_->FindHeadword(row.headword, found));
    EXPECT_EQ(found, row.searchStopsBefore ? row.place - 1 : row.place);

    EXPECT_EQ(user_->AddMeaning(row.headword, "x", kPosNoun, {}, false, false, {}, false, {}, {}),
              row.place);
    std::vector<std::string> expected = {"bee", "cat", "dog", "fox"};
    expected.insert(expected.begin() + row.place, row.headword);
    EXPECT_EQ(dicttest::Headwords(*user_), expected);
    EXPECT_EQ(Outline(user_->GetEntry(row.place)), "1: x");
    ExpectLinkedPositionsMatchTheLines();
    EXPECT_EQ(changed_, 1);
  }
}

TEST_F(MainDictionaryTest, AMeaningOfAnExistingClassJoinsItsSubrecord) {
  const int cat = IndexOf("cat");
  EXPECT_EQ(user_->AddMeaning("cat", "kocur", kPosNoun, {}, false, false, {}, false, "3", "m2"),
            cat);
  EXPECT_EQ(Outline(user_->GetEntry(cat)), "1: kot, kocur");
  // What the dictionary keeps with the new meaning reads back from the line.
  const TTransSlownikZnaczenie& added = *user_->GetEntry(cat).Subrecords.Item(0)->Meanings.Item(1);
  EXPECT_EQ(added.UserInfo.QualifierText, "3");
  EXPECT_EQ(added.GetCode(0), "*m2");
  EXPECT_TRUE(added.Qualifiers.Contains('\0'));

  // With MoveFirst the meaning and its sub-record lead the entry.
  user_->AddMeaning("cat", "kotek", kPosNoun, {}, true, false, {}, false, {}, {});
  EXPECT_EQ(Outline(user_->GetEntry(cat)), "1: kotek, kot, kocur");
  user_->AddMeaning("cat", "drapać"_cp1250, kPosVerb, {}, true, false, {}, false, {}, {});
  EXPECT_EQ(Outline(user_->GetEntry(cat)), "8: drapać | 1: kotek, kot, kocur"_cp1250);
  EXPECT_EQ(user_->Count(), 4);
}

TEST_F(MainDictionaryTest, QuickEntriesAddTheWellFormedItemsAndHandBackTheRest) {
  std::string text = "house+n+dom\r\nbad";
  int added = -1;
  user_->AddQuickEntries(text, added, kLangEnglish);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(text, "bad;");
  EXPECT_EQ(changed_, 1);
  EXPECT_EQ(Outline(user_->GetEntry(IndexOf("house"))), "1: dom");

  // A letter is a part of speech by its place in "nvjeprcik".
  text = "+n+lead;run+v+;run+x+biec;run+vv+biec;;run+v+biec;\n\nslow+j+wolny";
  user_->AddQuickEntries(text, added, kLangEnglish);
  EXPECT_EQ(added, 2);
  EXPECT_EQ(text, "+n+lead;run+v+;run+x+biec;run+vv+biec;");
  EXPECT_EQ(changed_, 2);
  EXPECT_EQ(Outline(user_->GetEntry(IndexOf("run"))), "8: biec");
  EXPECT_EQ(Outline(user_->GetEntry(IndexOf("slow"))), "4: wolny");

  // The last letter is "unknown": no code, not the determiner of place 8.
  text = "whatsit+k+cosik";
  user_->AddQuickEntries(text, added, kLangEnglish);
  EXPECT_EQ(added, 1);
  const TTransSlownikSlowo& whatsit = user_->GetEntry(IndexOf("whatsit"));
  EXPECT_EQ(Outline(whatsit), ": cosik");
  EXPECT_EQ(whatsit.Subrecords.Item(0)->UserInfo.PartOfSpeech, kPosNone);

  text = "nothing here";
  user_->AddQuickEntries(text, added, kLangEnglish);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(changed_, 3);
}

TEST_F(MainDictionaryTest, ChangeMeaningRewritesOneMeaningAndRefusesBadIndexes) {
  const int dog = IndexOf("dog");
  ASSERT_TRUE(user_->ChangeMeaning(dog, 0, 0, "piesek", {}, {}, {}));
  EXPECT_EQ(Outline(trans_->GetEntry(dog)), "1: piesek");
  EXPECT_EQ(changed_, 1);

  const std::string before = user_->GetEntryText(dog);
  const struct {
    int index, sub, meaning;
  } bad[] = {{-1, 0, 0}, {user_->Count(), 0, 0}, {dog, 1, 0}, {dog, 0, 1}, {dog, 0, -1}};
  for (const auto& b : bad) {
    SCOPED_TRACE(std::to_string(b.index) + " " + std::to_string(b.sub) + " " +
                 std::to_string(b.meaning));
    EXPECT_FALSE(user_->ChangeMeaning(b.index, b.sub, b.meaning, "wilk", {}, {}, {}));
    EXPECT_FALSE(user_->DeleteMeaning(b.index, b.sub, b.meaning));
  }
  EXPECT_EQ(user_->GetEntryText(dog), before);
  EXPECT_EQ(changed_, 1);
  EXPECT_EQ(deleted_, 0);
}

TEST_F(MainDictionaryTest, AfterAMeaningIsDeletedTheTwinParsesTheLineAgain) {
  const int cat = IndexOf("cat");
  user_->AddMeaning("cat", "kocur", kPosNoun, {}, false, true, {}, false, {}, {});
  EXPECT_EQ(Outline(trans_->GetEntry(cat)), "1: kot, kocur");

  ASSERT_TRUE(user_->DeleteMeaning(cat, 0, 0));
  EXPECT_EQ(Outline(trans_->GetEntry(cat)), "1: kocur");
  // The last meaning takes its sub-record with it.
  ASSERT_TRUE(user_->DeleteMeaning(cat, 0, 0));
  EXPECT_EQ(trans_->GetEntry(cat).Subrecords.Count(), 0);
  EXPECT_EQ(trans_->GetEntry(cat).Headword, "cat");
  EXPECT_EQ(deleted_, 2);
  EXPECT_EQ(changed_, 0);
}

TEST_F(MainDictionaryTest, CachedEntriesStayRightAfterALineBeforeThemIsDeleted) {
  // Both objects hold "dog" (line 2) when line 0 goes.
  EXPECT_EQ(trans_->GetEntry(2).Headword, "dog");
  EXPECT_EQ(user_->GetEntry(2).Headword, "dog");
  ASSERT_TRUE(user_->DeleteEntry(0));
  for (TTransSlownikGlowny* d : {trans_.get(), user_.get()}) {
    EXPECT_EQ(Outline(d->GetEntry(2)), "1: lis");
    EXPECT_EQ(d->GetEntry(2).Headword, "fox");
    EXPECT_EQ(d->GetEntry(1).Headword, "dog");
  }
  EXPECT_EQ(dicttest::Headwords(*user_), (std::vector<std::string>{"cat", "dog", "fox"}));
  ExpectLinkedPositionsMatchTheLines();
  EXPECT_EQ(deleted_, 1);

  EXPECT_FALSE(user_->DeleteEntry(3));
  EXPECT_FALSE(user_->DeleteEntry(-1));
  EXPECT_EQ(user_->Count(), 3);
  EXPECT_EQ(deleted_, 1);
}

TEST_F(MainDictionaryTest, OnlyAUserDictionaryReportsItsEdits) {
  auto lines = maintest::ListOf({"cat_#1 kot"}, 4);
  auto auxiliary = maintest::EnglishPolishMain(DictKindAuxiliary);
  auxiliary->SetLines(lines.get());
  int events = 0;
  auxiliary->OnChanged = [&](TTransSlownikGlowny&) { ++events; };
  auxiliary->OnDeleted = [&](TTransSlownikGlowny&) { ++events; };
  auxiliary->AddMeaning("cat", "kocur", kPosNoun, {}, false, false, {}, false, {}, {});
  EXPECT_EQ(Outline(auxiliary->GetEntry(0)), "1: kot, kocur");
  auxiliary->DeleteMeaning(0, 0, 0);
  auxiliary->DeleteEntry(0);
  EXPECT_EQ(events, 0);

  // Quiet keeps a user dictionary silent too.
  user_->AddMeaning("cat", "kocur", kPosNoun, {}, false, true, {}, false, {}, {});
  EXPECT_EQ(changed_, 0);
}

TEST_F(MainDictionaryTest, ALinkedPositionThatCannotBeReadIsRecomputed) {
  const int fox = IndexOf("fox");
  const int stored = user_->GetLinkedPosition(fox);
  EXPECT_EQ(stored, MainPlaceOf("fox"));
  user_->LinkedPositions[static_cast<std::size_t>(fox)] = "41";
  EXPECT_EQ(user_->GetLinkedPosition(fox), 41);
  user_->LinkedPositions[static_cast<std::size_t>(fox)] = "x1";
  EXPECT_EQ(user_->GetLinkedPosition(fox), stored);
  user_->LinkedPositions.resize(1);
  EXPECT_EQ(user_->GetLinkedPosition(fox), stored);
  EXPECT_EQ(user_->GetLinkedPosition(user_->Count()), 0);

  user_->RebuildLinkedPositions();
  ExpectLinkedPositionsMatchTheLines();
  user_->LinkedDictionary = nullptr;
  EXPECT_EQ(user_->LinkedPositionOf("fox"), 0);
}

TEST_F(MainDictionaryTest, ClearEmptiesTheListAndThePositions) {
  user_->GetEntry(1);
  user_->Clear();
  EXPECT_EQ(user_->Count(), 0);
  EXPECT_EQ(trans_->Count(), 0);
  EXPECT_TRUE(user_->LinkedPositions.empty());
  EXPECT_EQ(user_->CachedIndex(), -1);
  EXPECT_EQ(user_->AddMeaning("cat", "kot", kPosNoun, {}, false, false, {}, false, {}, {}), 0);
  EXPECT_EQ(dicttest::Headwords(*user_), std::vector<std::string>{"cat"});
}

// The entries an object parsed are kept and given again when met again; what
// it gives is always what a fresh object over the same lines parses: after an
// edit by the other object, a line put in place, another list, and a change
// of the fields the parse reads. A caller's change to the entry it was given
// stays out of the kept one.
TEST(MainDictionaryKeptEntries, AnEntryReadAgainIsTheOneAFreshObjectReads) {
  dicttest::UseThisProduct();
  auto lines = maintest::ListOf(
      {"go_#6 isc \xD7go on_6 dalej", "Smith_{nazwisko} #1 Smith", "zoo_#1 zoo"}, 1);
  auto trans = maintest::EnglishPolishMain();
  auto windows = maintest::EnglishPolishMain();
  trans->SetLines(lines.get());
  windows->SetLines(lines.get());
  auto expectFresh = [&](int index) {
    auto fresh = maintest::EnglishPolishMain();
    fresh->SetLines(trans->Lines());
    fresh->ParsePhrases = trans->ParsePhrases;
    fresh->HiddenCategories = trans->HiddenCategories;
    // Another entry first, so that the one asked for is not still in Entry;
    // the kept entry read in place, then copied into Entry.
    trans->GetEntry((index + 1) % trans->Count());
    const TTransSlownikSlowo& read = trans->ReadEntry(index);
    EXPECT_TRUE(read == fresh->GetEntry(index)) << read.Headword;
    const TTransSlownikSlowo& kept = trans->GetEntry(index);
    EXPECT_TRUE(kept == fresh->GetEntry(index)) << kept.Headword;
    return Outline(kept);
  };
  for (int i = 0; i < 3; ++i) expectFresh(i);

  trans->ParsePhrases = true;
  expectFresh(0);
  EXPECT_EQ(trans->GetEntry(0).Phrases.Count(), 1);
  trans->ParsePhrases = false;
  expectFresh(0);
  EXPECT_EQ(trans->GetEntry(0).Phrases.Count(), 0);

  SemanticCategoryFeatures("nazwisko", trans->HiddenCategories);
  ASSERT_FALSE(trans->HiddenCategories.Empty());
  expectFresh(1);
  EXPECT_FALSE(trans->GetEntry(1).Visible);
  trans->HiddenCategories.Clear();
  expectFresh(1);
  EXPECT_TRUE(trans->GetEntry(1).Visible);

  windows->AddMeaning("zoo", "menażeria"_cp1250, kPosNoun, {}, false, true, {}, false, {}, {});
  EXPECT_EQ(expectFresh(2), "1: zoo, menażeria"_cp1250);
  ASSERT_TRUE(windows->PutLine(2, "zoo_#1 ogród"_cp1250));
  EXPECT_EQ(expectFresh(2), "1: ogród"_cp1250);

  // The caller's edit of its copy.
  trans->GetEntry(2).Subrecords.Clear();
  trans->GetEntry(0);
  EXPECT_EQ(expectFresh(2), "1: ogród"_cp1250);

  auto other = maintest::ListOf({"go_#6 jechac", "Smith_#1 Kowalski", "zoo_#1 zwierzyniec"}, 1);
  trans->SetLines(other.get());
  EXPECT_EQ(expectFresh(0), "6: jechac");
  EXPECT_EQ(expectFresh(2), "1: zwierzyniec");
}

// An entry read in place stays whole while its reader looks up the next
// one, also when that look-up drops the kept entries (the list changed).
TEST(MainDictionaryKeptEntries, AnEntryReadInPlaceOutlivesTheDropOfTheKeptOnes) {
  dicttest::UseThisProduct();
  auto lines = maintest::ListOf({"cat_#1 kot", "dog_#1 pies"}, 1);
  auto trans = maintest::EnglishPolishMain();
  auto windows = maintest::EnglishPolishMain();
  trans->SetLines(lines.get());
  windows->SetLines(lines.get());
  trans->GetEntry(0);
  trans->GetEntry(1);
  const TTransSlownikSlowo& cat = trans->ReadEntry(0);
  ASSERT_TRUE(windows->PutLine(1, "dog_#1 kundel"));
  EXPECT_EQ(Outline(trans->ReadEntry(1)), "1: kundel");
  EXPECT_EQ(Outline(cat), "1: kot");
  EXPECT_EQ(Outline(trans->GetEntry(0)), "1: kot");
}

}  // namespace
}  // namespace zendra
