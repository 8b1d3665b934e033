// The membership tests run on every word of every sentence and must not
// allocate, not even with case folding or digit stripping. A constant list
// is read into its index at its first test in a thread; every test after
// that allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/tokens.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace zendra {
namespace {

TEST(TagListAllocation, MembershipTestsAllocateNothing) {
  // Longer than any short-string buffer, so a copy would have to allocate.
  constexpr std::string_view word = "NADZWYCZAJNOŚCIAMI12"_cp1250;
  constexpr std::string_view list = "<zwykły><nadzwyczajnościami><inny>"_cp1250;
  constexpr std::string_view suffixes = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx,ościami12"_cp1250;
  constexpr std::string_view text = "zupełnie zwyczajne słowa nadzwyczajnościami12"_cp1250;
  const TCharSet blank(" ");

  long before = 0;
  long after = 0;
  bool inTagList = false, inCommaList = false, ends = false, starts = false, anyToken = false;
  int itemLength = 0;
  // The second round counts.
  for (int round = 0; round < 2; ++round) {
    before = gAllocations.load();
    inTagList = IsInTagList(word, list, true, true);
    inCommaList = IsInCommaList("nadzwyczajnościami"_cp1250, "a,nadzwyczajnościami"_cp1250);
    ends = EndsWithAny(word, suffixes, false);
    starts = StartsWithAny(word, suffixes, false);
    itemLength = ListItemLengthAt(word, suffixes, 12, false, TCharSet(","));
    anyToken = AnyTokenInTagList(text, list, true, true, blank);
    after = gAllocations.load();
  }

  EXPECT_TRUE(inTagList);
  EXPECT_TRUE(inCommaList);
  EXPECT_TRUE(ends);
  EXPECT_FALSE(starts);
  EXPECT_EQ(itemLength, 9);
  EXPECT_TRUE(anyToken);
  EXPECT_EQ(after - before, 0);

  // The counter sees the allocations it is meant to catch.
  const std::string copy(word);
  EXPECT_GT(gAllocations.load(), after);
}

}  // namespace
}  // namespace zendra
