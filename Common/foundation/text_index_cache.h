// Indexes of rule strings and word lists, built once per thread and text, so
// that the generators' long constant lists are not read again at every call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zendra {

// True when [p, p + n) lies in a read-only segment of the program file that
// holds this code: the string literals of the rules are there, and text there
// never changes.
bool InReadOnlyImage(const void* p, std::size_t n);

// The index of kind Index for text (Index(std::string_view) reads it, and may
// keep views into it), built on first use in each thread. A literal of at
// least minLiteralSize is found by where it lies; other text of at least
// minOtherSize is indexed from a copy that each use compares with the text,
// so a reused buffer is read again. nullptr: the caller scans the text.
template <typename Index>
const Index* CachedIndex(std::string_view text, std::size_t minLiteralSize,
                         std::size_t minOtherSize) {
  if (text.size() < minLiteralSize && text.size() < minOtherSize) return nullptr;
  struct Entry {
    const char* data = nullptr;
    std::size_t size = 0;
    bool literal = false;
    std::string copy;  // the text of a non-literal
    std::unique_ptr<Index> index;
  };
  struct Table {
    std::vector<Entry> slots = std::vector<Entry>(1024);
    std::size_t used = 0;
  };
  thread_local Table table;

  auto slotOf = [](const std::vector<Entry>& slots, const char* data, std::size_t size) {
    const auto key = (reinterpret_cast<std::uintptr_t>(data) ^ (size << 48)) * 0x9E3779B97F4A7C15ULL;
    std::size_t i = static_cast<std::size_t>(key >> 40) & (slots.size() - 1);
    while (slots[i].index && (slots[i].data != data || slots[i].size != size)) {
      i = (i + 1) & (slots.size() - 1);
    }
    return i;
  };
  std::size_t i = slotOf(table.slots, text.data(), text.size());
  Entry& found = table.slots[i];
  if (found.index) {
    if (found.literal ||
        std::memcmp(found.copy.data(), text.data(), text.size()) == 0) {
      return found.index.get();
    }
    // The buffer now holds other text: index it again in place.
    found.copy.assign(text);
    found.index = std::make_unique<Index>(std::string_view(found.copy));
    return found.index.get();
  }
  const bool literal = text.size() >= minLiteralSize && InReadOnlyImage(text.data(), text.size());
  if (!literal && text.size() < minOtherSize) return nullptr;
  if ((table.used + 1) * 2 > table.slots.size()) {
    if (table.slots.size() >= (std::size_t{1} << 14)) {
      table = Table();  // an unbounded stream of texts: start afresh
    } else {
      std::vector<Entry> bigger(table.slots.size() * 2);
      for (Entry& e : table.slots) {
        if (e.index) bigger[slotOf(bigger, e.data, e.size)] = std::move(e);
      }
      table.slots = std::move(bigger);
    }
    i = slotOf(table.slots, text.data(), text.size());
  }
  Entry& e = table.slots[i];
  e.data = text.data();
  e.size = text.size();
  e.literal = literal;
  if (literal) {
    e.index = std::make_unique<Index>(text);
  } else {
    e.copy.assign(text);
    e.index = std::make_unique<Index>(std::string_view(e.copy));
  }
  ++table.used;
  return e.index.get();
}

}  // namespace zendra
