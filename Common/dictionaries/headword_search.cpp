// The headword look-ups of TTransSlownik: the binary search with its case and
// accent retries, and the prefix look-ups built on it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/trans_slownik.h"
#include "foundation/letter_case.h"

namespace zendra {
namespace {

// Bits 0..3 of TZnajdzOpcje::CompareFlags.
constexpr TCompareFlags kOptionBits = 0x000F;

TCompareFlags RetryFlags(bool lowerFirst, bool ignoreCase, bool withOptions,
                         TCompareFlags options) {
  auto bit = [&](int n) { return withOptions && (options & (1u << n)) != 0; };
  return DictCompareFlags |
         PackCompareFlags(lowerFirst, ignoreCase, bit(0), bit(1), bit(2), bit(3));
}

// The sort key of a stored line: the key of its headword.
auto StoredLineKey(const TTransSlownik& dictionary) {
  return [&dictionary](std::string_view stored) {
    const std::optional<std::string> head = dictionary.HeadwordOfStoredLine(stored);
    return head ? HeadwordSortKey(*head, dictionary.CompareCode) : kNoHeadwordSortKey;
  };
}

}  // namespace

// Two passes of up to three variants where the binary search ended; the first
// variant that gives 0 ends them. Pass 2 adds the option bits and only runs
// when there are any. Variant 1 is the exact key (pass 2 only), variant 2 the
// key with its first letter lowered, variant 3 letter case ignored.
int TTransSlownik::VariantRetries(std::string_view K, std::uint64_t Key, int e,
                                  TZnajdzOpcje& Options) {
  const int count = Count();
  // Where both keys are known and differ, the comparison has their order
  // under these flags too (HeadwordSortKey), and the line is not decoded: a
  // key missing from the list costs a few key reads instead of a walk over
  // decoded neighbours.
  auto compareAt = [&](int index, TCompareFlags flags) {
    if (Key != kNoHeadwordSortKey && HeadwordSortKeyOrders(CompareCode, flags)) {
      const std::uint64_t h = StoredSortKey(index);
      if (h != kNoHeadwordSortKey && h != Key) return Key < h ? -1 : 1;
    }
    return Compare(K, GetHeadword(index), flags);
  };
  for (int pass = 1; pass <= 2; ++pass) {
    const bool withOptions = pass == 2;
    if (withOptions && (Options.CompareFlags & kOptionBits) == 0) break;
    for (int variant = 1; variant <= 3; ++variant) {
      if (variant == 1 && !withOptions) continue;
      if (variant == 2 && !(Options.Variant1 || Options.Variant2 || Options.Variant3)) continue;
      if (variant == 3 && !Options.Variant3) continue;
      const TCompareFlags flags =
          RetryFlags(variant == 2, variant == 3, withOptions, Options.CompareFlags);
      if (SearchIndex >= 0 && SearchIndex < count) e = compareAt(SearchIndex, flags);
      // The variant may sort the key on either side of where the exact key
      // would stand: walk to the neighbours while they are no further away.
      while (SearchIndex > 0 && e < 0) {
        const int before = compareAt(SearchIndex - 1, flags);
        if (before > 0) break;
        --SearchIndex;
        e = before;
      }
      while (SearchIndex + 1 < count && e > 0) {
        const int after = compareAt(SearchIndex + 1, flags);
        if (after < 0) break;
        ++SearchIndex;
        e = after;
      }
      if (e == 0) {
        Options.Key = GetHeadword(SearchIndex);
        Options.Variant2 = variant == 2 && !Options.Variant1;
        Options.Variant3 = variant == 3;
        return 0;
      }
    }
  }
  return e;
}

bool TTransSlownik::ReadsStoredHeadwords() const {
  // A kind answers for all its lines alike, the empty one too: asked once
  // per class the object is of (during construction it is still its base).
  const std::type_info* type = &typeid(*this);
  if (ReadsStoredHeadwordsType_ != type) {
    ReadsStoredHeadwords_ = HeadwordOfStoredLine({}).has_value();
    ReadsStoredHeadwordsType_ = type;
  }
  return ReadsStoredHeadwords_;
}

const std::string& TTransSlownik::SortKeyTag() const {
  SortKeyTag_.clear();
  if (Lines_ && HasHeadwordSortKey(CompareCode) && ReadsStoredHeadwords()) {
    AppendHeadwordTag(SortKeyTag_);
  }
  return SortKeyTag_;
}

void TTransSlownik::NarrowBySortKeys(std::uint64_t Key, int Count, int& lo, int& hi) {
  if (Key == kNoHeadwordSortKey) return;
  const std::string& tag = SortKeyTag();
  if (tag.empty()) return;
  if (!Lines_->SortKeysReady(tag)) Lines_->MakeSortKeys(tag);
  Lines_->ReadWithSortKeys(
      tag, StoredLineKey(*this), [&](const TLineList::TLines& lines, const auto& keys) {
        // The list changed since Count was read: leave it to the full search.
        if (keys.size() != static_cast<std::size_t>(Count)) return;
        // The steps of Find's search whose comparisons the keys decide; where a
        // key is equal or missing, or one line is left, Find goes on comparing
        // headwords. The first steps read the tree, the same keys packed by
        // level; the nodes four levels down are fetched ahead.
        const std::size_t treeSize = keys.TreeSize();
        for (std::size_t node = 1; lo < hi && node < treeSize;) {
          if (16 * node < treeSize) keys.PrefetchNode(16 * node);
          const int mid = (lo + hi) / 2;
          const std::uint64_t h = keys.Node(node, static_cast<std::size_t>(mid));
          if (h == Key || h == kNoHeadwordSortKey) return;
          if (Key < h) {
            hi = mid;
            node = 2 * node;
          } else {
            lo = mid + 1;
            node = 2 * node + 1;
          }
        }
        bool fetched = false;
        while (lo < hi) {
          // Over a large list the last steps probe keys that are not in the
          // cache, one after another; fetched together they wait once.
          if (!fetched && hi - lo <= 64) {
            for (int i = lo; i <= hi; i += 8) keys.Prefetch(static_cast<std::size_t>(i));
            keys.Prefetch(static_cast<std::size_t>(hi));
            fetched = true;
          }
          // The same for the lines the search will decode next.
          if (hi - lo <= 4) {
            for (int i = lo; i <= hi; ++i) lines.Prefetch(static_cast<std::size_t>(i));
          }
          const int mid = (lo + hi) / 2;
          const std::uint64_t h = keys[static_cast<std::size_t>(mid)];
          if (h == Key || h == kNoHeadwordSortKey) break;
          if (Key < h) {
            hi = mid;
          } else {
            lo = mid + 1;
          }
        }
      });
}

std::uint64_t TTransSlownik::StoredSortKey(int Index) const {
  if (SortKeyTag_.empty()) return kNoHeadwordSortKey;
  return Lines_->ReadWithSortKeys(
      SortKeyTag_, StoredLineKey(*this), [&](const TLineList::TLines&, const auto& keys) {
        if (Index < 0 || static_cast<std::size_t>(Index) >= keys.size()) return kNoHeadwordSortKey;
        return keys[static_cast<std::size_t>(Index)];
      });
}

void TTransSlownik::CheckFoundMemo(const std::string& Tag) {
  const std::uint64_t generation = Lines_->Generation();
  if (FoundList_ != Lines_ || FoundGeneration_ != generation || FoundTag_ != Tag ||
      FoundLanguage_ != SourceLanguage || FoundLangCode_ != SourceLangCode) {
    Found_.clear();
    Prefix_.clear();
    FoundList_ = Lines_;
    FoundGeneration_ = generation;
    FoundTag_ = Tag;
    FoundLanguage_ = SourceLanguage;
    FoundLangCode_ = SourceLangCode;
  }
}

bool TTransSlownik::Find(TZnajdzOpcje& Options) {
  Options.FoundIndex = 0;
  const int count = Count();
  if (count == 0 || Options.Key.empty()) return false;

  const std::size_t tailAt = Options.Key.find(KeyTailMarker);
  std::string K = Options.Key.substr(0, tailAt);
  std::string T = tailAt == std::string::npos ? std::string() : Options.Key.substr(tailAt);

  // Only a kind whose headwords come from the stored lines alone (the tag
  // names all they depend on) may answer from what an earlier search found.
  const std::string& tag = SortKeyTag();
  if (tag.empty()) {
    const bool found = Search(K, Options);
    if (found) Options.KeyTail = std::move(T);
    Options.FoundIndex = SearchIndex;
    return found;
  }
  CheckFoundMemo(tag);
  // The key and every option the search reads.
  std::string memo = K;
  memo += static_cast<char>((Options.Variant1 ? 1 : 0) | (Options.Variant2 ? 2 : 0) |
                            (Options.Variant3 ? 4 : 0));
  memo.append(reinterpret_cast<const char*>(&Options.CompareFlags), sizeof Options.CompareFlags);
  if (const auto known = Found_.find(memo); known != Found_.end()) {
    const TFoundRecord& r = known->second;
    SearchIndex = r.Index;
    Options.Key = r.Key;
    Options.Variant2 = r.Variant2;
    Options.Variant3 = r.Variant3;
    if (r.Found) Options.KeyTail = std::move(T);
    Options.FoundIndex = r.Index;
    return r.Found;
  }
  const bool found = Search(K, Options);
  if (found) Options.KeyTail = std::move(T);
  Options.FoundIndex = SearchIndex;
  // An unbounded stream of new words must not grow it for ever.
  if (Found_.size() >= 65536) Found_.clear();
  Found_.emplace(std::move(memo), TFoundRecord{found, Options.Variant2, Options.Variant3,
                                               SearchIndex, Options.Key});
  return found;
}

bool TTransSlownik::Search(const std::string& K, TZnajdzOpcje& Options) {
  const int count = Count();
  bool found = false;
  int lo = 0;
  int hi = count - 1;
  const std::uint64_t sortKey = HeadwordSortKey(K, CompareCode);
  NarrowBySortKeys(sortKey, count, lo, hi);
  for (;;) {
    SearchIndex = (lo + hi) / 2;
    std::string headword = GetHeadword(SearchIndex);
    int e = Compare(K, headword, DictCompareFlags);
    if (e == 0) {
      Options.Key = std::move(headword);
      // The first of equal headwords wins.
      while (SearchIndex > 0) {
        if (SortKeyDiffers(SearchIndex - 1, sortKey)) break;
        std::string before = GetHeadword(SearchIndex - 1);
        if (Compare(K, before, DictCompareFlags) != 0) break;
        --SearchIndex;
        Options.Key = std::move(before);
      }
    } else if (lo == hi) {
      e = VariantRetries(K, sortKey, e, Options);
    }
    if (e != 0) {
      if (lo >= hi) {
        SearchIndex = lo;
        Options.Key = K;
        break;
      }
      if (e < 0) {
        hi = SearchIndex;
      } else {
        lo = SearchIndex + 1;
      }
      continue;
    }
    // Equal by the comparison; only an entry that is really the key (or an
    // allowed case variant of it) counts, not one equal by folding alone.
    found = HeadwordsMatch(K, Options.Key, true, Options);
    break;
  }
  // A German key with its umlauts spelt as two letters would be retried here;
  // this system has no German source.
  return found;
}

bool TTransSlownik::FindHeadword(std::string_view Key, int& Index) {
  TZnajdzOpcje options;
  InitPlainSearchOptions(std::string(Key), false, options);
  const bool found = Find(options);
  Index = options.FoundIndex;
  return found;
}

bool TTransSlownik::HeadwordsMatch(std::string_view Key, std::string_view Headword,
                                   bool FirstAttempt, const TZnajdzOpcje& Options) const {
  if (Key == Headword) return true;
  if ((Options.Variant1 || Options.Variant2) && LowerFirstChar(Key) == Headword) return true;
  if (Options.Variant3 &&
      (LowerCase1250(Key) == Headword || CapitalizeFirst(Key, true) == Headword ||
       TitleCaseWords(Key, true) == Headword)) {
    return true;
  }
  if (!FirstAttempt) return false;
  switch (SourceLanguage) {
    case kLangFrench:
    case kLangGerman:
    case kLangItalian:
    case kLangSpanish:
      return (Options.CompareFlags & kOptionBits) != 0 &&
             RemoveDiacritics(Key, SourceLanguage, false, false) ==
                 RemoveDiacritics(Headword, SourceLanguage, false, false);
    case kLangRussian:
      return RemoveDiacritics(Key, kLangRussian, false, false) ==
             RemoveDiacritics(Headword, kLangRussian, false, false);
    default:
      return false;
  }
}

bool TTransSlownik::FindOrPrefix(TZnajdzOpcje& Options, int& Index) {
  Index = -1;
  if (Count() == 0) return false;
  if (Find(Options)) {
    Index = Options.FoundIndex;
    return true;
  }
  Index = Options.FoundIndex;
  if (Index > 0) --Index;
  FindPrefix(Options, Index);
  return false;
}

bool TTransSlownik::FindPrefix(TZnajdzOpcje& Options, int& Index) {
  const TCompareFlags flags = RetryFlags(Options.Variant1 || Options.Variant2, Options.Variant3,
                                         true, Options.CompareFlags);
  const int count = Count();
  if (Index < 0 || Index >= count) {
    Index = -1;
    return false;
  }
  // The phrase scans ask the same keys from the same places again and again;
  // the answer is kept as Find's are, for the kinds that read headwords from
  // the stored lines alone.
  const std::string& tag = SortKeyTag();
  if (tag.empty()) return ScanPrefix(Options.Key, flags, Index);
  CheckFoundMemo(tag);
  std::string memo = Options.Key;
  memo.append(reinterpret_cast<const char*>(&flags), sizeof flags);
  memo.append(reinterpret_cast<const char*>(&Index), sizeof Index);
  if (const auto known = Prefix_.find(memo); known != Prefix_.end()) {
    Index = known->second.Index;
    return known->second.Found;
  }
  const bool found = ScanPrefix(Options.Key, flags, Index);
  if (Prefix_.size() >= 65536) Prefix_.clear();
  Prefix_.emplace(std::move(memo), TPrefixRecord{found, Index});
  return found;
}

bool TTransSlownik::ScanPrefix(const std::string& key, TCompareFlags flags, int& Index) {
  const int count = Count();
  int e = 0;
  std::string headword;
  while (Index < count) {
    headword = GetHeadword(Index);
    e = Compare(key, headword, flags);
    if (e <= 0) break;
    ++Index;
  }
  if (Index >= count) {
    Index = -1;
    return false;
  }
  if (e == 0) return true;

  // The headword sorts after the key: keep it when it begins with the key.
  if (Compare(key, std::string_view(headword).substr(0, key.size()), flags) == 0) return false;
  // Or with the key cut to the letters of the language ("etc." as "etc").
  const std::string_view alphabet = HeadwordAlphabet(SourceLangCode);
  auto inAlphabet = [&](char c) { return alphabet.find(UpCase1250(c)) != std::string_view::npos; };
  std::size_t first = 0;
  while (first < key.size() && !inAlphabet(key[first])) ++first;
  std::size_t end = key.size();
  while (end > first && !inAlphabet(key[end - 1])) --end;
  const std::string_view trimmed = std::string_view(key).substr(first, end - first);
  if (trimmed != key &&
      Compare(trimmed, std::string_view(headword).substr(0, trimmed.size()), flags) == 0) {
    return false;
  }
  Index = -1;
  return false;
}

int TTransSlownik::PositionOf(std::string_view Headword) {
  if (Count() == 0) return -1;
  if (UpperCase1250(Headword) == "A") return 0;
  int index = 0;
  FindHeadword(Headword, index);
  return index;
}

}  // namespace zendra
