#include "dictionaries/line_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/search_options.h"
#include "test_dictionary.h"

namespace zendra {
namespace {

using Lines = std::vector<std::string>;

TEST(LineList, EditsOutsideTheListChangeNothing) {
  TLineList list(Lines{"b", "d"});
  EXPECT_TRUE(list.Insert(0, "a"));
  EXPECT_TRUE(list.Insert(3, "e"));
  EXPECT_TRUE(list.Put(2, "d2"));
  EXPECT_EQ(list.Lines(), (Lines{"a", "b", "d2", "e"}));

  const std::uint64_t before = list.Generation();
  EXPECT_FALSE(list.Insert(-1, "x"));
  EXPECT_FALSE(list.Insert(5, "x"));
  EXPECT_FALSE(list.Put(4, "x"));
  EXPECT_FALSE(list.Delete(-1));
  EXPECT_FALSE(list.Delete(4));
  EXPECT_FALSE(list.Get(4).has_value());
  list.DeleteLast(0);
  list.DeleteLast(-2);
  EXPECT_EQ(list.Generation(), before);
  EXPECT_EQ(list.Count(), 4);

  EXPECT_TRUE(list.Delete(1));
  list.DeleteLast(2);
  EXPECT_EQ(list.Lines(), (Lines{"a"}));
  EXPECT_NE(list.Generation(), before);
  list.DeleteLast(5);
  EXPECT_TRUE(list.Empty());
}

TEST(LineList, EveryEditGivesANewGenerationUnlikeAnyOtherList) {
  TLineList a, b;
  EXPECT_NE(a.Generation(), b.Generation());
  std::vector<std::uint64_t> seen{a.Generation(), b.Generation()};
  a.Add("x");
  seen.push_back(a.Generation());
  a.Edit([](TLineList::TEditor& lines) { lines.Add("y"); });
  seen.push_back(a.Generation());
  b.Assign({"z"});
  seen.push_back(b.Generation());
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

// Two objects over one list: an edit through one makes the other's cached
// entry stale without touching the other object.
TEST(LineList, AnEditThroughOneObjectDropsTheOtherObjectsCache) {
  dicttest::UseThisProduct();
  TLineList list(dicttest::EncodeLines({"cat_#n kot", "dog_#n pies"}));
  dicttest::TTestSlownik window, translator;
  window.SetLines(&list);
  translator.SetLines(&list);

  std::uint64_t generation = 0;
  ASSERT_EQ(translator.GetLine(1, generation), "dog_#n pies");
  translator.SetCachedIndex(1, generation);
  EXPECT_EQ(translator.CachedIndex(), 1);
  EXPECT_TRUE(translator.IsCached(1));

  ASSERT_TRUE(window.PutLine(1, "dog_#n pies *m2"));
  EXPECT_EQ(translator.CachedIndex(), -1);
  EXPECT_FALSE(translator.IsCached(1));
  EXPECT_EQ(translator.GetLine(1), "dog_#n pies *m2");

  ASSERT_TRUE(translator.GetLine(0, generation).has_value());
  translator.SetCachedIndex(0, generation);
  translator.ShowResults(true);
  EXPECT_EQ(translator.CachedIndex(), -1);
}

// The window's object edits the list while the translation thread's object
// searches it; the searches keep finding the lines that do not move.
TEST(LineList, SearchesRunSafelyWhileAnotherObjectEditsTheList) {
  dicttest::UseThisProduct();
  std::vector<std::string> decoded;
  for (char c = 'a'; c <= 'p'; ++c) decoded.push_back(std::string(3, c) + "_#n x");
  TLineList list(dicttest::EncodeLines(decoded));
  dicttest::TTestSlownik window, translator;
  window.SetLines(&list);
  translator.SetLines(&list);

  std::atomic<bool> done{false};
  std::atomic<int> misses{0};
  std::thread reader([&] {
    while (!done.load()) {
      for (const char* key : {"aaa", "fff", "ppp"}) {
        TZnajdzOpcje o;
        InitPlainSearchOptions(key, false, o);
        if (!translator.Find(o)) ++misses;
      }
    }
  });
  for (int n = 0; n < 2000; ++n) {
    // Lines after every other headword, so the ones searched never move.
    EXPECT_TRUE(window.InsertLine(window.Count(), "zzz" + std::to_string(n) + "_#n y"));
    if (n % 3 == 0) {
      EXPECT_TRUE(window.DeleteLine(window.Count() - 1));
    }
  }
  done = true;
  reader.join();
  EXPECT_EQ(misses.load(), 0);
  EXPECT_EQ(list.Count(), 16 + 2000 - 667);
}

}  // namespace
}  // namespace zendra
