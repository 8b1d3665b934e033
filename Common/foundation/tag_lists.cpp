// Tag lists and comma lists. Membership tests walk the list in place and
// build no strings: they run on every word of every sentence. The constant
// lists of the generators, hundreds of words long, are read once per thread
// into an index (see CachedIndex).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_index_cache.h"

namespace zendra {
namespace {

constexpr TCharSet kComma(",");

// Calls test(item) for the items of list, cut at the characters of
// separators, until it answers true; the answer is whether one did.
template <typename Test>
bool AnyListItem(std::string_view list, const TCharSet& separators, Test test) {
  std::size_t cursor = 0;
  while (cursor < list.size()) {
    std::size_t end = cursor;
    while (end < list.size() && !separators.Contains(list[end])) ++end;
    if (test(list.substr(cursor, end - cursor))) return true;
    cursor = end + 1;
  }
  return false;
}

std::string_view WithoutTrailingDigits(std::string_view s) {
  std::size_t n = s.size();
  while (n > 1 && IsDigit(s[n - 1])) --n;
  return s.substr(0, n);
}

bool SameChar(char a, char b, bool ignoreCase) {
  return a == b || (ignoreCase && LowCase1250(a) == LowCase1250(b));
}

constexpr std::uint32_t kHashSeed = 2166136261u;

constexpr std::uint32_t HashStep(std::uint32_t h, char c) {
  return (h ^ static_cast<unsigned char>(c)) * 16777619u;
}

std::uint32_t HashOf(std::string_view s) {
  std::uint32_t h = kHashSeed;
  for (char c : s) h = HashStep(h, c);
  return h;
}

// Lowering keeps the brackets where they are, so the lowered list and word
// hold them where the originals do.
constexpr bool LoweringKeepsBrackets() {
  for (unsigned c = 0; c < 256; ++c) {
    const unsigned low = letter_case_detail::kLower[c];
    if ((low == '<' || low == '>') != (c == '<' || c == '>')) return false;
  }
  return true;
}
static_assert(LoweringKeepsBrackets());

bool HasAngleBracket(std::string_view s) {
  for (char c : s) {
    if (c == '<' || c == '>') return true;
  }
  return false;
}

// The tags of a tag list as a hash set, lower-cased for the case-blind look-up.
// "<" + w + ">" occurs in the list exactly when w is one of its tags as long
// as w holds no angle bracket and the list's brackets alternate, '<' first:
// every '<' then opens a tag that the next '>' closes. Other lists are not
// usable and are scanned.
template <bool Lowered>
class TTagIndex {
 public:
  explicit TTagIndex(std::string_view list) {
    if constexpr (Lowered) {
      lowered_.reserve(list.size());
      for (char c : list) lowered_ += LowCase1250(c);
      list = lowered_;
    }
    std::size_t open = std::string_view::npos;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] == '<') {
        if (open != std::string_view::npos) return;
        open = i;
      } else if (list[i] == '>') {
        if (open == std::string_view::npos) return;
        tags_.push_back(list.substr(open + 1, i - open - 1));
        open = std::string_view::npos;
      }
    }
    if (open != std::string_view::npos) return;
    for (std::string_view tag : tags_) {
      sizes_ |= std::uint64_t{1} << std::min<std::size_t>(tag.size(), 63);
      if (!tag.empty()) firsts_.Add(tag[0]);
    }
    std::size_t size = 16;
    while (size < tags_.size() * 2) size *= 2;
    slots_.assign(size, Slot{});
    for (std::uint32_t t = 0; t < tags_.size(); ++t) {
      const std::uint32_t hash = HashOf(tags_[t]);
      std::size_t i = hash & (size - 1);
      while (slots_[i].tag != 0) i = (i + 1) & (size - 1);
      slots_[i] = {hash, t + 1};
    }
    usable_ = true;
  }

  bool Usable() const { return usable_; }
  // Told without hashing that w, which holds no bracket, is none of the tags:
  // no tag is as long or begins with its first character (lower-cased for
  // the case-blind index).
  bool CannotHold(std::string_view w) const {
    if ((sizes_ >> std::min<std::size_t>(w.size(), 63) & 1) == 0) return true;
    if (w.empty()) return false;
    return !firsts_.Contains(Lowered ? LowCase1250(w[0]) : w[0]);
  }

  // w lower-cased already for the case-blind index; w holds no bracket;
  // hash is HashOf(w).
  bool Contains(std::string_view w, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i].tag != 0; i = (i + 1) & mask) {
      if (slots_[i].hash == hash && tags_[slots_[i].tag - 1] == w) return true;
    }
    return false;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t tag = 0;  // tag number + 1, 0 for a free slot
  };
  std::string lowered_;
  std::vector<std::string_view> tags_;
  std::vector<Slot> slots_;
  std::uint64_t sizes_ = 0;  // bit n: a tag of n characters (63: of 63 or more)
  TCharSet firsts_;          // the first characters of the tags
  bool usable_ = false;
};

// Literal tag lists from this length on are indexed: shorter ones are
// scanned as fast. Lists built at run time are always scanned, as they change
// from call to call.
constexpr std::size_t kIndexedTagListLength = 8;
constexpr std::size_t kNeverIndexed = static_cast<std::size_t>(-1);

// The items of a comma list by the lower-cased last letter, for the ending tests.
class TEndingIndex {
 public:
  explicit TEndingIndex(std::string_view list) {
    AnyListItem(list, kComma, [&](std::string_view item) {
      if (item.empty()) {
        anyEnds_ = true;
      } else {
        items_.push_back({item, LowCase1250(item.back())});
      }
      return false;
    });
  }

  // Some item ends s (EndsWith with caseSensitive).
  bool AnyEnds(std::string_view s, bool caseSensitive) const {
    if (anyEnds_) return true;
    if (s.empty()) return false;
    const char last = LowCase1250(s.back());
    for (const Item& item : items_) {
      if (item.last == last && EndsWith(s, item.text, caseSensitive)) return true;
    }
    return false;
  }

 private:
  struct Item {
    std::string_view text;
    char last;
  };
  std::vector<Item> items_;
  bool anyEnds_ = false;  // an empty item ends every word
};

constexpr std::size_t kIndexedEndingListLength = 64;

// Whether the list's index holds w (lowered when Lowered); nullopt when the
// list is not indexed or w needs the scan. The word is hashed (and lowered)
// in the same pass that looks for an angle bracket, which sends it to the
// scan.
template <bool Lowered>
std::optional<bool> IndexedTagAnswer(std::string_view w, std::string_view tagList) {
  const auto* index =
      CachedIndex<TTagIndex<Lowered>>(tagList, kIndexedTagListLength, kNeverIndexed);
  if (!index || !index->Usable()) return std::nullopt;
  if (index->CannotHold(w) && !HasAngleBracket(w)) return false;
  // Lower-cased on the stack: the membership tests allocate nothing.
  char lowered[64];
  if (Lowered && w.size() > sizeof lowered) return std::nullopt;
  std::uint32_t hash = kHashSeed;
  bool bracket = false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    char c = w[i];
    if constexpr (Lowered) {
      c = LowCase1250(c);
      lowered[i] = c;
    }
    bracket |= c == '<' || c == '>';
    hash = HashStep(hash, c);
  }
  if (bracket) return std::nullopt;
  return index->Contains(Lowered ? std::string_view(lowered, w.size()) : w, hash);
}

}  // namespace

bool IsInTagList(std::string_view word, std::string_view tagList, bool ignoreCase,
                 bool stripDigits) {
  const std::string_view w = stripDigits ? WithoutTrailingDigits(word) : word;
  const std::size_t tagSize = w.size() + 2;  // '<' w '>'
  if (tagSize > tagList.size()) return false;
  if (const std::optional<bool> known =
          ignoreCase ? IndexedTagAnswer<true>(w, tagList) : IndexedTagAnswer<false>(w, tagList))
    return *known;
  const char* const text = tagList.data();
  const std::size_t lastStart = tagList.size() - tagSize;
  const char first = w.empty() ? '>' : w[0];
  for (std::size_t at = 0; at <= lastStart; ++at) {
    if (text[at] != '<' || !SameChar(text[at + 1], first, ignoreCase) ||
        text[at + tagSize - 1] != '>') {
      continue;
    }
    std::size_t i = 1;
    while (i < w.size() && SameChar(text[at + 1 + i], w[i], ignoreCase)) ++i;
    if (i >= w.size()) return true;
  }
  return false;
}

bool IsTagWord(std::string_view word, std::string_view tag, bool ignoreCase, bool stripDigits) {
  const std::string_view w = stripDigits ? WithoutTrailingDigits(word) : word;
  // "<" + w + ">" as long as "<" + tag + ">" occurs in it only as the whole;
  // a longer one never does.
  if (w.size() == tag.size()) {
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (!SameChar(w[i], tag[i], ignoreCase)) return false;
    }
    return true;
  }
  // A shorter one only inside a tag that holds brackets itself.
  if (w.size() > tag.size() || !HasAngleBracket(tag)) return false;
  std::string list;
  list.reserve(tag.size() + 2);
  list += '<';
  list += tag;
  list += '>';
  return IsInTagList(word, list, ignoreCase, stripDigits);
}

bool IsInCommaList(std::string_view item, std::string_view list) {
  // The same as finding "," + item + "," in "," + list + ",".
  if (item.size() > list.size()) return false;
  for (std::size_t at = 0; at + item.size() <= list.size(); ++at) {
    const bool startsItem = at == 0 || list[at - 1] == ',';
    const bool endsItem = at + item.size() == list.size() || list[at + item.size()] == ',';
    if (startsItem && endsItem && list.compare(at, item.size(), item) == 0) return true;
  }
  return false;
}

bool StartsWithAny(std::string_view s, std::string_view prefixes, bool caseSensitive) {
  return AnyListItem(prefixes, kComma,
                     [&](std::string_view item) { return StartsWith(s, item, caseSensitive); });
}

bool EndsWithAny(std::string_view s, std::string_view suffixes, bool caseSensitive) {
  if (const auto* index =
          CachedIndex<TEndingIndex>(suffixes, kIndexedEndingListLength, kNeverIndexed)) {
    return index->AnyEnds(s, caseSensitive);
  }
  return AnyListItem(suffixes, kComma,
                     [&](std::string_view item) { return EndsWith(s, item, caseSensitive); });
}

std::string StripAnyPrefix(std::string_view s, std::string_view prefixes, bool caseSensitive) {
  std::size_t cut = 0;
  AnyListItem(prefixes, kComma, [&](std::string_view item) {
    if (!StartsWith(s, item, caseSensitive)) return false;
    cut = item.size();
    return true;
  });
  return std::string(s.substr(cut));
}

std::string StripAnySuffix(std::string_view s, std::string_view suffixes, bool caseSensitive) {
  std::size_t cut = 0;
  AnyListItem(suffixes, kComma, [&](std::string_view item) {
    if (!EndsWith(s, item, caseSensitive)) return false;
    cut = item.size();
    return true;
  });
  return std::string(s.substr(0, s.size() - cut));
}

bool EndsWithAfterCharInSet(std::string_view s, const TCharSet& chars, std::string_view suffix) {
  return suffix.size() < s.size() && EndsWith(s, suffix, false) &&
         chars.Contains(s[s.size() - suffix.size() - 1]);
}

bool EndsWithAnyAfterCharInSet(std::string_view s, const TCharSet& chars, std::string_view suffixes,
                               bool caseSensitive) {
  return AnyListItem(suffixes, kComma, [&](std::string_view item) {
    return item.size() < s.size() && EndsWith(s, item, caseSensitive) &&
           chars.Contains(s[s.size() - item.size() - 1]);
  });
}

int ListItemLengthAt(std::string_view s, std::string_view list, int pos, bool caseSensitive,
                     const TCharSet& separators) {
  int length = 0;
  AnyListItem(list, separators, [&](std::string_view item) {
    if (item.empty() || !IsSubstrAt(item, s, pos, caseSensitive)) return false;
    length = static_cast<int>(item.size());
    return true;
  });
  return length;
}

bool IsListItemAt(std::string_view s, std::string_view list, int pos, bool caseSensitive,
                  const TCharSet& separators) {
  return ListItemLengthAt(s, list, pos, caseSensitive, separators) > 0;
}

}  // namespace zendra
