#include "dictionaries/line_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/search_options.h"
#include "foundation/dictionary_file.h"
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

// The lines of a file lie in one block and those of edits apart: whatever
// mix of the two the edits leave, every way of reading gives the lines a
// plain vector given the same edits holds.
TEST(LineList, LinesFromTheFileAndFromEditsReadAsAPlainVector) {
  // CR LF and LF breaks, an empty line, a CR kept inside a line and one at
  // the end of the last, unbroken line.
  const std::string contents = "alpha\r\nbeta\n\ngam\rma\r\ndelta\r";
  TLineList list;
  list.AssignFileContents(contents);
  Lines model = SplitDictionaryFileLines(contents);
  ASSERT_EQ(model.size(), 5u);

  auto expectSame = [&](int round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(list.Lines(), model);
    ASSERT_EQ(list.Count(), static_cast<int>(model.size()));
    for (std::size_t i = 0; i < model.size(); ++i) {
      EXPECT_EQ(list.Get(static_cast<int>(i)), model[i]);
    }
    list.Read([&](const TLineList::TLines& lines) {
      Lines seen;
      for (std::string_view line : lines) seen.emplace_back(line);
      EXPECT_EQ(seen, model);
    });
  };
  expectSame(0);

  std::mt19937 rng(5);
  auto text = [&] {
    // Any byte, line breaks too: a line given whole is kept whole.
    std::string t(rng() % 6, '\0');
    for (char& c : t) c = static_cast<char>(rng() % 256);
    return t;
  };
  for (int round = 1; round <= 300; ++round) {
    const int count = static_cast<int>(model.size());
    const int at = count > 0 ? static_cast<int>(rng() % static_cast<unsigned>(count)) : 0;
    switch (rng() % 6) {
      case 0: {
        const std::string t = text();
        ASSERT_TRUE(list.Insert(at, t));
        model.insert(model.begin() + at, t);
        break;
      }
      case 1:
        if (count == 0) break;
        {
          const std::string t = text();
          ASSERT_TRUE(list.Put(at, t));
          model[static_cast<std::size_t>(at)] = t;
        }
        break;
      case 2:
        if (count == 0) break;
        ASSERT_TRUE(list.Delete(at));
        model.erase(model.begin() + at);
        break;
      case 3: {
        const std::string t = text();
        list.Edit([&](TLineList::TEditor& lines) {
          EXPECT_EQ(lines.size(), model.size());
          if (!model.empty()) {
            EXPECT_EQ(lines[static_cast<std::size_t>(at)], model[static_cast<std::size_t>(at)]);
          }
          lines.Add(t);
        });
        model.push_back(t);
        break;
      }
      case 4: {
        const int n = static_cast<int>(rng() % 3);
        list.DeleteLast(n);
        model.resize(model.size() > static_cast<std::size_t>(n) ? model.size() - n : 0);
        break;
      }
      default:
        if (round % 50 == 5) {  // a fresh start from a vector now and then
          Lines fresh;
          for (int n = static_cast<int>(rng() % 8); n > 0; --n) fresh.push_back(text());
          list.Assign(fresh);
          model = fresh;
        } else {
          const std::string t = text();
          list.Add(t);
          model.push_back(t);
        }
        break;
    }
    expectSame(round);
  }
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

// The sort keys are made by the searches that first read them, under the
// shared lock: two objects searching a fresh list at once make them side by
// side and both find every line.
TEST(LineList, TwoSearchesMakingTheKeysAtOnceBothFindEveryLine) {
  dicttest::UseThisProduct();
  std::vector<std::string> decoded, heads;
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'z'; b += 5) heads.push_back(std::string{a, b, 'x'});
  }
  for (const std::string& h : heads) decoded.push_back(h + "_#n x");
  TLineList list(dicttest::EncodeLines(decoded));
  dicttest::TTestSlownik first, second;
  first.SetLines(&list);
  second.SetLines(&list);
  std::atomic<int> misses{0};
  auto searchAll = [&](dicttest::TTestSlownik& d) {
    for (const std::string& h : heads) {
      TZnajdzOpcje o;
      InitPlainSearchOptions(h, false, o);
      if (!d.Find(o) || d.GetHeadword(o.FoundIndex) != h) ++misses;
    }
  };
  std::thread other([&] { searchAll(second); });
  searchAll(first);
  other.join();
  EXPECT_EQ(misses.load(), 0);
}

}  // namespace
}  // namespace zendra
