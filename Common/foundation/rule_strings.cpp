// Rule strings: "left=right,left=right,...", the first matching rule in
// written order wins. Example: with "ściowy=ść,owy=u" the word "cytrynowy"
// becomes "cytrynu" and "miłościowy" becomes "miłość"; with the rules swapped
// it would become "miłościu".
#include <algorithm>
#include <array>
#include <iterator>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <unordered_map>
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

// A rule string read once into its rules. For the suffix rules a tree over
// the last letters of the left sides, lower-cased and read from the end, down
// to kDepth letters: each node lists, in written order, the rules whose left
// side can end a word that ends in the node's letters (the rules of the node
// and of the nodes above it, and at the deepest level the longer left sides
// too), so a look-up walks down the word's last letters and tries only that
// list. For the key-value pairs the first rule of each left side. A few rules
// are tried one by one, which costs less.
class TRuleIndex {
 public:
  // The text outlives the index (see CachedIndex).
  explicit TRuleIndex(std::string_view rules) {
    AnyRule(rules, [&](std::string_view left, std::string_view right) {
      rules_.push_back({left, right, left.empty() ? '\0' : LowCase1250(left.back())});
      return false;
    });
    if (rules_.size() <= kFewRules) return;
    nodes_.push_back({});
    for (std::uint32_t i = 0; i < rules_.size(); ++i) {
      const std::string_view left = rules_[i].left;
      std::uint32_t node = 0;
      for (std::size_t d = 1; d <= kDepth && d <= left.size(); ++d) {
        node = Child(node, LowCase1250(left[left.size() - d]), true);
      }
      nodes_[node].own.push_back(i);
      firstOfLeft_.emplace(left, i);
    }
    // Each node's list: its own rules and those of the nodes above, merged
    // in written order (parents come before their children in nodes_).
    for (Node& n : nodes_) {
      std::vector<std::uint32_t> merged;
      const std::vector<std::uint32_t>& above = n.parent == kNone ? merged : nodes_[n.parent].list;
      std::merge(above.begin(), above.end(), n.own.begin(), n.own.end(),
                 std::back_inserter(merged));
      n.list = std::move(merged);
      n.own.clear();
      n.own.shrink_to_fit();
    }
  }

  // Calls test for the rules whose left side may end s, in written order,
  // until it answers true.
  template <typename Test>
  bool EachEnding(std::string_view s, Test test) const {
    if (nodes_.empty()) {
      const char last = s.empty() ? '\0' : LowCase1250(s.back());
      for (const Rule& r : rules_) {
        if ((r.left.empty() || r.last == last) && test(r.left, r.right)) return true;
      }
      return false;
    }
    std::uint32_t node = 0;
    for (std::size_t d = 1; d <= kDepth && d <= s.size(); ++d) {
      const std::uint32_t next = Child(node, LowCase1250(s[s.size() - d]));
      if (next == kNone) break;
      node = next;
    }
    for (std::uint32_t i : nodes_[node].list) {
      if (test(rules_[i].left, rules_[i].right)) return true;
    }
    return false;
  }

  // Calls test for the first rule whose left side is key, if any.
  template <typename Test>
  bool FirstWithLeft(std::string_view key, Test test) const {
    if (nodes_.empty()) {
      for (const Rule& r : rules_) {
        if (r.left == key && test(r.left, r.right)) return true;
      }
      return false;
    }
    const auto found = firstOfLeft_.find(key);
    return found != firstOfLeft_.end() && test(rules_[found->second].left, rules_[found->second].right);
  }

 private:
  static constexpr std::size_t kFewRules = 8;
  static constexpr std::size_t kDepth = 3;
  static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
  struct Rule {
    std::string_view left, right;
    char last;  // the lower-cased last letter of left
  };
  struct Node {
    std::uint32_t parent = kNone;
    std::vector<std::pair<char, std::uint32_t>> children;
    std::vector<std::uint32_t> own, list;
  };

  std::uint32_t Child(std::uint32_t node, char c, bool add) {
    for (const auto& [letter, child] : nodes_[node].children) {
      if (letter == c) return child;
    }
    if (!add) return kNone;
    const auto child = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({});
    nodes_.back().parent = node;
    nodes_[node].children.emplace_back(c, child);
    return child;
  }
  std::uint32_t Child(std::uint32_t node, char c) const {
    for (const auto& [letter, child] : nodes_[node].children) {
      if (letter == c) return child;
    }
    return kNone;
  }

  std::vector<Rule> rules_;
  std::vector<Node> nodes_;  // nodes_[0] the root; empty for a few rules
  std::unordered_map<std::string_view, std::uint32_t> firstOfLeft_;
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
  if (const TRuleIndex* index = IndexOf(rules)) return index->EachEnding(s, apply);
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
  if (const TRuleIndex* index = IndexOf(pairs)) return index->FirstWithLeft(key, apply);
  return AnyRule(pairs, apply);
}

}  // namespace zendra
