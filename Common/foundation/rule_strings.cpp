// Rule strings: "left=right,left=right,...", the first matching rule in
// written order wins. Example: with "ściowy=ść,owy=u" the word "cytrynowy"
// becomes "cytrynu" and "miłościowy" becomes "miłość"; with the rules swapped
// it would become "miłościu".
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_index_cache.h"

namespace zendra {
namespace {

// Calls test(left, right) for the rules in written order until it answers
// true. The left side runs to the next '=', commas included; a last item
// without '=' is all left side.
template <typename Test>
bool AnyRule(std::string_view rules, Test test) {
  // One pass over the characters: the rule lists are long and most rules are
  // a few letters, so a search call per separator would cost more than it finds.
  const char* const text = rules.data();
  const std::size_t size = rules.size();
  std::size_t cursor = 0;
  while (cursor < size) {
    std::size_t eq = cursor;
    while (eq < size && text[eq] != '=') ++eq;
    if (eq == size) return test(rules.substr(cursor), std::string_view{});
    std::size_t end = eq + 1;
    while (end < size && text[end] != ',') ++end;
    if (test(rules.substr(cursor, eq - cursor), rules.substr(eq + 1, end - eq - 1))) return true;
    cursor = end + 1;
  }
  return false;
}

// A rule string read once into its rules, indexed by the lower-cased last
// letter of each left side and by the first letter of each left side, so that
// a look-up tries only the rules that can match. Rules with an empty left side
// match every word and stand in every bucket, in written order. A few rules
// are tried one by one, which costs less than the buckets.
class TRuleIndex {
 public:
  // The text outlives the index (see CachedIndex).
  explicit TRuleIndex(std::string_view rules) {
    AnyRule(rules, [&](std::string_view left, std::string_view right) {
      rules_.push_back({left, right, left.empty() ? '\0' : LowCase1250(left.back()),
                        left.empty() ? '\0' : left.front(), left.empty()});
      return false;
    });
    if (rules_.size() > kFewRules) {
      Bucket(byLast_, [](const Rule& r) { return r.last; });
      Bucket(byFirst_, [](const Rule& r) { return r.first; });
    }
  }

  // Calls test for the rules whose left side ends in c (ignoring case), or
  // starts with c (byFirst), in written order, until it answers true.
  template <typename Test>
  bool Each(char c, bool byFirst, Test test) const {
    if (rules_.size() <= kFewRules) {
      for (const Rule& r : rules_) {
        if ((r.always || (byFirst ? r.first : r.last) == c) && test(r.left, r.right)) return true;
      }
      return false;
    }
    const auto& b = byFirst ? byFirst_ : byLast_;
    const auto u = static_cast<unsigned char>(c);
    for (std::uint32_t i = b.start[u]; i < b.start[u + 1]; ++i) {
      const Rule& r = rules_[b.order[i]];
      if (test(r.left, r.right)) return true;
    }
    return false;
  }

 private:
  static constexpr std::size_t kFewRules = 8;
  struct Rule {
    std::string_view left, right;
    char last, first;  // the lower-cased last and the first letter of left
    bool always;       // an empty left side
  };
  struct Buckets {
    std::array<std::uint32_t, 257> start{};
    std::vector<std::uint32_t> order;  // rule indexes, by bucket, in written order
  };

  template <typename KeyOf>
  void Bucket(Buckets& b, KeyOf keyOf) {
    std::array<std::vector<std::uint32_t>, 256> lists;
    std::vector<std::uint32_t> always;
    for (std::uint32_t i = 0; i < rules_.size(); ++i) {
      if (rules_[i].always) {
        always.push_back(i);
      } else {
        lists[static_cast<unsigned char>(keyOf(rules_[i]))].push_back(i);
      }
    }
    for (unsigned c = 0; c < 256; ++c) {
      b.start[c] = static_cast<std::uint32_t>(b.order.size());
      // Merge the bucket with the always-matching rules, keeping written order.
      std::size_t i = 0, j = 0;
      while (i < lists[c].size() || j < always.size()) {
        if (j == always.size() || (i < lists[c].size() && lists[c][i] < always[j])) {
          b.order.push_back(lists[c][i++]);
        } else {
          b.order.push_back(always[j++]);
        }
      }
    }
    b.start[256] = static_cast<std::uint32_t>(b.order.size());
  }

  std::vector<Rule> rules_;
  Buckets byLast_, byFirst_;
};

// Literal rule strings from this length on are indexed; other rule strings,
// which are checked against their text at each use, from the second length on.
constexpr std::size_t kIndexedLiteralLength = 16;
constexpr std::size_t kIndexedRuleLength = 48;

const TRuleIndex* IndexOf(std::string_view rules) {
  return CachedIndex<TRuleIndex>(rules, kIndexedLiteralLength, kIndexedRuleLength);
}

}  // namespace

bool ReplaceSuffixByRules(std::string_view s, std::string_view rules, std::string& res,
                          bool caseSensitive) {
  const char last = s.empty() ? '\0' : LowCase1250(s.back());
  const auto apply = [&](std::string_view left, std::string_view right) {
    // Most rules fail on the last letter already.
    if (!left.empty() && (s.empty() || LowCase1250(left.back()) != last)) return false;
    if (!EndsWith(s, left, caseSensitive)) return false;
    std::string result(s.substr(0, s.size() - left.size()));
    result.append(right);
    res = std::move(result);
    return true;
  };
  if (const TRuleIndex* index = IndexOf(rules)) return index->Each(last, false, apply);
  return AnyRule(rules, apply);
}

bool ReplacePrefixByRules(std::string_view s, std::string_view rules, std::string& res,
                          bool caseSensitive) {
  return AnyRule(rules, [&](std::string_view left, std::string_view right) {
    if (!StartsWith(s, left, caseSensitive)) return false;
    std::string result(right);
    result.append(s.substr(left.size()));
    res = std::move(result);
    return true;
  });
}

bool ReplaceLastByRules(std::string_view rules, int width, std::string& s) {
  if (width < 0 || static_cast<std::size_t>(width) > s.size()) return false;
  const auto w = static_cast<std::size_t>(width);
  std::string replaced;
  for (std::size_t start = s.size() - w + 1; start > 0; --start) {
    const std::string_view window = std::string_view(s).substr(start - 1, w);
    if (ReplacePrefixByRules(window, rules, replaced, true)) {
      s.replace(start - 1, w, replaced);
      return true;
    }
  }
  return false;
}

bool FindKeyValue(std::string_view key, std::string_view pairs, std::string& value) {
  const auto apply = [&](std::string_view left, std::string_view right) {
    if (left != key) return false;
    value.assign(right);
    return true;
  };
  if (const TRuleIndex* index = IndexOf(pairs)) {
    return index->Each(key.empty() ? '\0' : key.front(), true, apply);
  }
  return AnyRule(pairs, apply);
}

}  // namespace zendra
