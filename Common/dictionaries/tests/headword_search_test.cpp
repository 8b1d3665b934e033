#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dictionaries/search_options.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/headword_compare.h"
#include "foundation/letter_case.h"
#include "test_dictionary.h"

namespace zendra {
namespace {

using dicttest::FirstIndexOf;
using dicttest::Headwords;
using dicttest::TTestSlownik;

class HeadwordSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    dicttest::UseThisProduct();
    lines = dicttest::LoadCompiledFixture(ZENDRA_HEADWORD_FIXTURE);
    dict.SetLines(lines.get());
    ASSERT_GT(dict.Count(), 20);
  }

  int At(const std::string& headword) const {
    const int i = FirstIndexOf(dict, headword);
    EXPECT_GE(i, 0) << headword << " is not in the fixture";
    return i;
  }

  std::unique_ptr<TLineList> lines;
  TTestSlownik dict;
};

TEST_F(HeadwordSearch, EveryHeadwordIsFoundAtTheFirstOfItsEqualLines) {
  const std::vector<std::string> heads = Headwords(dict);
  for (const std::string& head : heads) {
    SCOPED_TRACE(head);
    TZnajdzOpcje o;
    InitPlainSearchOptions(head, false, o);
    EXPECT_TRUE(dict.Find(o));
    EXPECT_EQ(o.FoundIndex, FirstIndexOf(dict, head));
    EXPECT_EQ(o.Key, head);
  }
  // Four lines share the head "bank"; the source's first of them wins.
  EXPECT_EQ(std::count(heads.begin(), heads.end(), "bank"), 4);
  int index = -1;
  ASSERT_TRUE(dict.FindHeadword("bank", index));
  EXPECT_NE(dict.GetLine(index)->find("{fin}"), std::string::npos);
}

TEST_F(HeadwordSearch, CaseVariantsAreRetriedAndReported) {
  struct Row {
    const char* key;
    bool v1, v2, v3;
    bool found;
    const char* key_after;
    bool v2_after, v3_after;
  };
  const Row rows[] = {
      // Capitals only match with letter case ignored.
      {"DOG", false, false, true, true, "dog", false, true},
      {"DOG", false, false, false, false, "DOG", false, false},
      {"DOG", false, true, false, false, "DOG", true, false},
      {"Look After", false, false, true, true, "look after", false, true},
      // A capitalised key is matched first by lowering its first letter.
      {"Dog", false, false, true, true, "dog", true, false},
      {"Dog", false, true, false, true, "dog", true, false},
      {"Dog", true, false, false, true, "dog", false, false},
      {"Dog", false, false, false, false, "Dog", false, false},
      // An exact headword needs no retry and leaves the switches as they were.
      {"Bill", false, true, true, true, "Bill", true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.key) + " v1=" + std::to_string(r.v1) + " v2=" +
                 std::to_string(r.v2) + " v3=" + std::to_string(r.v3));
    TZnajdzOpcje o;
    SetSearchOptions(r.key, r.v1, r.v2, r.v3, 0, false, false, o);
    EXPECT_EQ(dict.Find(o), r.found);
    EXPECT_EQ(o.Key, r.key_after);
    EXPECT_EQ(o.Variant2, r.v2_after);
    EXPECT_EQ(o.Variant3, r.v3_after);
    if (r.found) {
      EXPECT_EQ(o.FoundIndex, At(r.key_after));
    }
  }
}

TEST_F(HeadwordSearch, AKeyEqualOnlyByFoldingFailsAtThatHeadword) {
  struct Row {
    std::string key;
    const char* headword;
  };
  const Row rows[] = {
      {"o\x92" "clock", "o'clock"},  // curly apostrophe
      {"o`clock", "o'clock"},
      {"ze\xAD" "bra", "zebra"},  // soft hyphen
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.headword);
    TZnajdzOpcje o;
    SetSearchOptions(r.key, true, true, true, 0, false, false, o);
    EXPECT_FALSE(dict.Find(o));
    EXPECT_EQ(o.FoundIndex, At(r.headword));
    EXPECT_EQ(o.Key, r.headword);
  }
}

TEST_F(HeadwordSearch, TheTextAfterByte247IsNotPartOfTheKey) {
  TZnajdzOpcje o;
  InitPlainSearchOptions("dog\xF7" "extra text", false, o);
  EXPECT_TRUE(dict.Find(o));
  EXPECT_EQ(o.Key, "dog");
  EXPECT_EQ(o.KeyTail, "\xF7" "extra text");
  EXPECT_EQ(o.FoundIndex, At("dog"));

  InitPlainSearchOptions("dgo\xF7" "x", false, o);
  EXPECT_FALSE(dict.Find(o));
  EXPECT_EQ(o.Key, "dgo");
  EXPECT_EQ(o.KeyTail, "");
}

// A missing key stands between the headwords that sort before it and those
// that sort after it.
void ExpectInsertionPoint(const TTransSlownik& d, const std::string& key, int index) {
  for (int i = 0; i < d.Count(); ++i) {
    const int e = CompareByLangCode(key, d.GetHeadword(i), 1, DictCompareFlags);
    if (i < index) {
      EXPECT_GT(e, 0) << key << " against line " << i;
    } else if (i > index) {
      EXPECT_LT(e, 0) << key << " against line " << i;
    }
  }
}

TEST_F(HeadwordSearch, AMissingKeyGivesWhereItWouldStand) {
  for (const char* key : {"aardvark", "cow", "dogs", "look around", "zzz", "Ant"}) {
    SCOPED_TRACE(key);
    TZnajdzOpcje o;
    InitPlainSearchOptions(key, false, o);
    EXPECT_FALSE(dict.Find(o));
    EXPECT_EQ(o.Key, key);
    ExpectInsertionPoint(dict, key, o.FoundIndex);
  }
}

TEST_F(HeadwordSearch, PositionOfGivesZeroForTheLetterA) {
  EXPECT_EQ(dict.PositionOf("A"), 0);
  EXPECT_EQ(dict.PositionOf("a"), 0);
  EXPECT_NE(At("a"), 0);  // the special case is what gives 0 here
  EXPECT_EQ(dict.PositionOf("ant"), At("ant"));
  ExpectInsertionPoint(dict, "cow", dict.PositionOf("cow"));
}

TEST_F(HeadwordSearch, PrefixLookUpsFollowALengtheningKey) {
  TZnajdzOpcje o;
  int index = 7;
  InitPlainSearchOptions("look", false, o);
  EXPECT_TRUE(dict.FindOrPrefix(o, index));
  EXPECT_EQ(index, At("look"));
  // A phrase look-up goes on from the position reached.
  o.Key = "look after";
  EXPECT_TRUE(dict.FindPrefix(o, index));
  EXPECT_EQ(index, At("look after"));
  o.Key = "look aft";
  index = At("look");
  EXPECT_FALSE(dict.FindPrefix(o, index));
  EXPECT_EQ(index, At("look after"));
  o.Key = "look x";
  index = At("look");
  EXPECT_FALSE(dict.FindPrefix(o, index));
  EXPECT_EQ(index, -1);

  struct Row {
    const char* key;
    int expected;  // index of the headword kept, or -1
  };
  const Row rows[] = {
      {"look a", At("look after")},
      {"etc.", At("etcetera")},  // the full stop is trimmed off the key
      {"etx", -1},
      {"zebras", -1},  // runs off the end
      {"concat", At("concat cat")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    InitPlainSearchOptions(r.key, false, o);
    EXPECT_FALSE(dict.FindOrPrefix(o, index));
    EXPECT_EQ(index, r.expected);
  }

  for (int outside : {-1, dict.Count()}) {
    index = outside;
    o.Key = "look";
    EXPECT_FALSE(dict.FindPrefix(o, index));
    EXPECT_EQ(index, -1);
  }
}

TEST(HeadwordSearchUnbound, AnUnboundOrEmptyDictionaryFailsAtOnce) {
  dicttest::UseThisProduct();
  TLineList empty;
  for (TLineList* list : {static_cast<TLineList*>(nullptr), &empty}) {
    SCOPED_TRACE(list ? "empty list" : "no list");
    TTestSlownik d;
    d.SetLines(list);
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.GetHeadword(0), "");
    EXPECT_FALSE(d.GetLine(0).has_value());
    TZnajdzOpcje o;
    o.FoundIndex = 7;
    InitPlainSearchOptions("dog", true, o);
    EXPECT_FALSE(d.Find(o));
    EXPECT_EQ(o.FoundIndex, 0);
    int index = 7;
    EXPECT_FALSE(d.FindOrPrefix(o, index));
    EXPECT_EQ(index, -1);
    index = 0;
    EXPECT_FALSE(d.FindPrefix(o, index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(d.PositionOf("dog"), -1);
    EXPECT_EQ(d.SearchPattern("*", false, false), 0);
    EXPECT_FALSE(d.PutLine(0, "x_y"));
    EXPECT_FALSE(d.DeleteLine(0));
  }
}

TEST_F(HeadwordSearch, IndexesOutsideTheListGiveAnEmptyHeadword) {
  EXPECT_EQ(dict.GetHeadword(-1), "");
  EXPECT_EQ(dict.GetHeadword(dict.Count()), "");
  EXPECT_FALSE(dict.GetLine(dict.Count()).has_value());
}

// Random words, some capitalised and some repeated, sorted as the compiler
// sorts them: exact look-ups must land on the first equal line, misses at
// their insertion point.
TEST(HeadwordSearchModel, AgreesWithASortedListOfRandomWords) {
  dicttest::UseThisProduct();
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> length(1, 7), letter(0, 5), coin(0, 9);
  auto word = [&] {
    std::string w;
    for (int n = length(rng); n > 0; --n) w += static_cast<char>('a' + letter(rng));
    if (coin(rng) == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
    if (coin(rng) == 1) w += " " + std::string(1, static_cast<char>('a' + letter(rng)));
    return w;
  };
  std::vector<std::string> heads;
  for (int n = 0; n < 1000; ++n) heads.push_back(word());
  for (int n = 0; n < 150; ++n) heads.push_back(heads[static_cast<std::size_t>(n * 6)]);
  SortHeadwords(heads, 1, DictCompareFlags);
  std::vector<std::string> decoded;
  for (std::size_t i = 0; i < heads.size(); ++i) {
    decoded.push_back(heads[i] + "_#n " + std::to_string(i));
  }
  TLineList list(dicttest::EncodeLines(decoded));
  TTestSlownik d;
  d.SetLines(&list);

  for (int n = 0; n < 300; ++n) {
    const std::string key = word();
    SCOPED_TRACE(key);
    const auto first = std::find(heads.begin(), heads.end(), key);
    TZnajdzOpcje o;
    InitPlainSearchOptions(key, false, o);
    const bool found = d.Find(o);
    ASSERT_EQ(found, first != heads.end());
    if (found) {
      EXPECT_EQ(o.FoundIndex, first - heads.begin());
    } else {
      ExpectInsertionPoint(d, key, o.FoundIndex);
    }
  }
}

// The plain search: the same headwords, read line by line with no sort keys.
class TUnkeyedSlownik : public TTransSlownik {
 public:
  TUnkeyedSlownik()
      : TTransSlownik(DictKindMain, 1, kLangEnglish, kLangPolish, '_', '#', ';', '\xD7', '$', "",
                      TCharSet("{")) {}
  std::string GetHeadword(int Index) const override { return GetEntryHeadAt(Index); }
};

// One object edits a list (insert, change, delete, and a line put in by the
// list itself) while another searches it; after every edit each search must
// answer as over a fresh load of the same lines, and as the plain search does.
TEST(HeadwordSearchModel, EditsBetweenSearchesAnswerAsAFreshLoad) {
  dicttest::UseThisProduct();
  std::mt19937 rng(77);
  std::uniform_int_distribution<int> length(1, 12), letter(0, 6), coin(0, 9);
  auto word = [&] {
    std::string w;
    for (int n = length(rng); n > 0; --n) w += static_cast<char>('a' + letter(rng));
    if (coin(rng) == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
    if (coin(rng) == 1) w += "'s";
    return w;
  };
  std::vector<std::string> heads;
  for (int n = 0; n < 400; ++n) heads.push_back(word());
  SortHeadwords(heads, 1, DictCompareFlags);
  std::vector<std::string> decoded;
  for (const std::string& h : heads) decoded.push_back(h + "_#n x");
  TLineList list(dicttest::EncodeLines(decoded));
  TTestSlownik window, translator;
  window.SetLines(&list);
  translator.SetLines(&list);

  auto sameAnswers = [&](int round) {
    TLineList fresh(list.Lines());
    TTestSlownik loaded;
    loaded.SetLines(&fresh);
    TUnkeyedSlownik plain;
    plain.SetLines(&fresh);
    for (int n = 0; n < 40; ++n) {
      std::string key = n % 2 == 0 && translator.Count() > 0
                            ? translator.GetHeadword(static_cast<int>(rng() % translator.Count()))
                            : word();
      if (n % 5 == 0) key = CapitalizeFirst(key, false);
      const bool variants = n % 3 == 0;
      SCOPED_TRACE("round " + std::to_string(round) + " key " + key);
      TZnajdzOpcje a, b, c;
      SetSearchOptions(key, false, variants, variants, 0, false, false, a);
      b = a;
      c = a;
      const bool found = translator.Find(a);
      ASSERT_EQ(found, loaded.Find(b));
      ASSERT_EQ(found, plain.Find(c));
      for (const TZnajdzOpcje* o : {&b, &c}) {
        EXPECT_EQ(a.FoundIndex, o->FoundIndex);
        EXPECT_EQ(a.Key, o->Key);
        EXPECT_EQ(a.Variant2, o->Variant2);
        EXPECT_EQ(a.Variant3, o->Variant3);
      }
      // The phrase look-ups: the key or its first half, then the key grown by
      // a letter from where that one stopped.
      const std::string half = key.substr(0, (key.size() + 1) / 2);
      TZnajdzOpcje p[3];
      int at[3] = {-1, -1, -1};
      bool equal[3];
      for (int d = 0; d < 3; ++d) {
        SetSearchOptions(n % 4 < 2 ? key : half, false, variants, variants, 0, false, false, p[d]);
      }
      equal[0] = translator.FindOrPrefix(p[0], at[0]);
      equal[1] = loaded.FindOrPrefix(p[1], at[1]);
      equal[2] = plain.FindOrPrefix(p[2], at[2]);
      for (int step = 0; step < 2; ++step) {
        for (int d = 1; d < 3; ++d) {
          EXPECT_EQ(equal[0], equal[d]) << "step " << step;
          EXPECT_EQ(at[0], at[d]) << "step " << step;
        }
        if (at[0] < 0) break;
        for (TZnajdzOpcje& o : p) o.Key += 'a';
        equal[0] = translator.FindPrefix(p[0], at[0]);
        equal[1] = loaded.FindPrefix(p[1], at[1]);
        equal[2] = plain.FindPrefix(p[2], at[2]);
      }
    }
  };

  sameAnswers(0);
  for (int round = 1; round <= 60; ++round) {
    const int count = window.Count();
    const int at = count > 0 ? static_cast<int>(rng() % static_cast<unsigned>(count)) : 0;
    switch (round % 4) {
      case 0: {  // a new headword at its place
        const std::string h = word();
        int index = 0;
        window.FindHeadword(h, index);
        ASSERT_TRUE(window.InsertLine(index, h + "_#n new"));
        break;
      }
      case 1:  // a line changed into a copy of its neighbour's headword
        if (at > 0) ASSERT_TRUE(window.PutLine(at, window.GetHeadword(at - 1) + "_#v changed"));
        break;
      case 2:
        ASSERT_TRUE(window.DeleteLine(at));
        break;
      default:  // put in by the list itself, behind every line
        list.Add(dicttest::EncodeLines({"zzzz" + std::to_string(round) + "_#n"})[0]);
        break;
    }
    sameAnswers(round);
  }
}

// Two readers whose headwords sort by different keys (another source
// language) take turns over one list: the keys one made must never answer
// the other's searches.
TEST(HeadwordSearchModel, ReadersOfAnotherLanguageTakingTurnsAnswerAsAFreshLoad) {
  dicttest::UseThisProduct();
  std::mt19937 rng(31);
  std::uniform_int_distribution<int> length(1, 8), letter(0, 25);
  auto word = [&] {
    std::string w;
    for (int n = length(rng); n > 0; --n) w += static_cast<char>('a' + letter(rng));
    return w;
  };
  std::vector<std::string> heads;
  for (int n = 0; n < 3000; ++n) heads.push_back(word());
  SortHeadwords(heads, 1, DictCompareFlags);
  std::vector<std::string> decoded;
  for (const std::string& h : heads) decoded.push_back(h + "_#n x");
  TLineList list(dicttest::EncodeLines(decoded));
  TTestSlownik english, polish;
  polish.SetSourceLanguage(kLangPolish);
  english.SetLines(&list);
  polish.SetLines(&list);

  for (int round = 0; round < 6; ++round) {
    TTestSlownik& reader = round % 2 == 0 ? english : polish;
    TLineList fresh(list.Lines());
    TTestSlownik loaded;
    loaded.SetSourceLanguage(reader.SourceLanguage);
    loaded.SetLines(&fresh);
    for (int n = 0; n < 200; ++n) {
      const std::string key = n % 2 == 0 ? heads[rng() % heads.size()] : word();
      SCOPED_TRACE("round " + std::to_string(round) + " key " + key);
      TZnajdzOpcje a, b;
      InitPlainSearchOptions(key, false, a);
      b = a;
      ASSERT_EQ(reader.Find(a), loaded.Find(b));
      EXPECT_EQ(a.FoundIndex, b.FoundIndex);
      EXPECT_EQ(a.Key, b.Key);
    }
  }
}

}  // namespace
}  // namespace zendra
