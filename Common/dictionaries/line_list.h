// TLineList: the lines of one dictionary as stored, scrambled, one entry a
// line, in headword order.
//
// Several dictionary objects stand over one list (the windows' object and the
// translation thread's), and the windows may edit it while the translation
// thread reads it. The list therefore carries the one reader/writer lock that
// every object over it takes: reads shared, edits exclusive. Each member takes
// the lock for itself; Read, Edit and ReadWithSortKeys hold it around a
// caller's function for work that must see the list unchanged (a sorted
// insert). Inside such a function no member of the same list but Generation
// may be called, and no other list's lock taken.
//
// Every edit gives the list a new generation number, unique among all lists,
// so a reader can tell that its cached entry may be stale without another
// thread writing into the reader.
//
// Storage. The lines of a load lie in one block, each named by its offset
// and length, so that a list of 600,000 lines is one allocation instead of
// 600,000; a line put in by an edit is a string of its own. Readers see the
// lines as string_views (TLines), valid while they hold the lock.
//
// Sort keys. Beside its lines a list may keep one sort key a line
// (HeadwordSortKey of the line's headword), so that a search can narrow down
// without decoding lines. The keys are made for a reader and named by its tag:
// a text that two readers share exactly when they read the same headwords
// from the same lines. MakeSortKeys only makes room for them; a key is made
// when a search first reads it (under the shared lock: two readers of one tag
// make the same key, so whichever stores it last stores the same value), so a
// first look-up pays for the twenty keys it probes, not for every line. Every
// edit keeps the room in step with the lines: a new or changed line's key is
// made again when read; Assign and Clear drop the keys. Making keys is not an
// edit: the generation stays.
//
// Search tree. With the keys, MakeSortKeys lays out room for the keys that the
// first probes of a binary search over the whole list read, so that those
// probes stay in a few cache lines and pages instead of one line and page
// each. The search is the one of TTransSlownik::Find: over lines lo..hi
// (0..Count-1 at first) it probes mid = (lo + hi) / 2 and goes on with lo..mid
// or mid+1..hi, while lo < hi. Node 1 is the first probe; node n's two ways on
// are nodes 2n and 2n+1. The tree holds the top levels only, made when read
// like the keys; any edit drops it until the next MakeSortKeys.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/headword_compare.h"

namespace zendra {

class TLineList {
  // Where a line lies: Size bytes at At in the block, or, with kOwnLine set in
  // Size, the string Own_[At].
  struct TLineRef {
    std::uint32_t At = 0;
    std::uint32_t Size = 0;
  };
  static constexpr std::uint32_t kOwnLine = std::uint32_t{1} << 31;
  // Whether a line of size bytes at at can be named in the block; one the 32
  // bits cannot name becomes a string of its own.
  static bool FitsBlock(std::size_t at, std::size_t size) {
    return at + size <= UINT32_MAX && size < kOwnLine;
  }

 public:
  // The lines as readers see them.
  class TLines {
   public:
    class const_iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = std::string_view;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = std::string_view;
      std::string_view operator*() const { return (*Lines_)[Index_]; }
      const_iterator& operator++() {
        ++Index_;
        return *this;
      }
      bool operator==(const const_iterator& other) const { return Index_ == other.Index_; }

     private:
      friend class TLines;
      const_iterator(const TLines* lines, std::size_t index) : Lines_(lines), Index_(index) {}
      const TLines* Lines_;
      std::size_t Index_;
    };

    std::size_t size() const { return List_.refs_.size(); }
    bool empty() const { return List_.refs_.empty(); }
    std::string_view operator[](std::size_t index) const { return List_.LineAt(index); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    // Asks the cache for the place of line index ahead of reading it.
    void Prefetch(std::size_t index) const { __builtin_prefetch(&List_.refs_[index]); }

   private:
    friend class TLineList;
    explicit TLines(const TLineList& list) : List_(list) {}
    const TLineList& List_;
  };

  // The lines inside Edit; a line added here gets its sort key when first read.
  class TEditor {
   public:
    std::size_t size() const { return List_.refs_.size(); }
    std::string_view operator[](std::size_t index) const { return List_.LineAt(index); }
    // index 0..size().
    void Insert(std::size_t index, std::string line);
    void Add(std::string line) { Insert(size(), std::move(line)); }

   private:
    friend class TLineList;
    explicit TEditor(TLineList& list) : List_(list) {}
    TLineList& List_;
  };

  // The keys of ReadWithSortKeys: size() is 0 when they were not made for the
  // reader's tag, TreeSize() 0 when the search tree is not in step with them.
  // A key not made yet is made by KeyOf(stored line) when read.
  template <typename KeyOf>
  class TSortKeys {
   public:
    std::size_t size() const { return Size_; }
    std::uint64_t operator[](std::size_t index) const {
      std::atomic_ref<std::uint64_t> slot(List_.keys_[index]);
      std::uint64_t key = slot.load(std::memory_order_relaxed);
      if (key != kKeyNotMade) return key;
      key = KeyOf_(List_.LineAt(index));
      if (key == kKeyNotMade) key = kNoHeadwordSortKey;
      slot.store(key, std::memory_order_relaxed);
      return key;
    }
    std::size_t TreeSize() const { return TreeSize_; }
    // The key at tree node `node`, whose probe is line `index`.
    std::uint64_t Node(std::size_t node, std::size_t index) const {
      std::atomic_ref<std::uint64_t> slot(List_.tree_[node]);
      std::uint64_t key = slot.load(std::memory_order_relaxed);
      if (key != kKeyNotMade) return key;
      key = (*this)[index];
      slot.store(key, std::memory_order_relaxed);
      return key;
    }
    // Asks the cache for the key of line index ahead of reading it.
    void Prefetch(std::size_t index) const { __builtin_prefetch(&List_.keys_[index]); }
    void PrefetchNode(std::size_t node) const { __builtin_prefetch(&List_.tree_[node]); }

   private:
    friend class TLineList;
    TSortKeys(const TLineList& list, KeyOf& keyOf, std::size_t size, std::size_t treeSize)
        : List_(list), KeyOf_(keyOf), Size_(size), TreeSize_(treeSize) {}
    const TLineList& List_;
    KeyOf& KeyOf_;
    std::size_t Size_;
    std::size_t TreeSize_;
  };

  TLineList();
  explicit TLineList(std::vector<std::string> lines);
  TLineList(const TLineList&) = delete;
  TLineList& operator=(const TLineList&) = delete;

  int Count() const;
  bool Empty() const { return Count() == 0; }
  // The stored (scrambled) line; nullopt outside 0..Count-1.
  std::optional<std::string> Get(int index) const;
  // The same, with the generation the line was read at.
  std::optional<std::string> Get(int index, std::uint64_t& generation) const;
  // A copy of every line.
  std::vector<std::string> Lines() const;
  std::uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }

  // Edits. An index outside the list changes nothing and gives false.
  void Assign(std::vector<std::string> lines);
  // The lines of a dictionary file's contents, split as SplitDictionaryFileLines
  // splits them; the contents become the block.
  void AssignFileContents(std::string contents);
  void Add(std::string line);
  bool Insert(int index, std::string line);  // 0..Count
  bool Put(int index, std::string line);
  bool Delete(int index);
  // Deletes the last n lines (all of them when n >= Count); nothing for n <= 0.
  void DeleteLast(int n);
  void Clear();

  // f(const TLines&) under the shared lock.
  template <typename F>
  decltype(auto) Read(F&& f) const {
    std::shared_lock lock(mutex_);
    return std::forward<F>(f)(TLines(*this));
  }
  // f(TEditor&) under the exclusive lock; counts as an edit.
  template <typename F>
  decltype(auto) Edit(F&& f) {
    std::unique_lock lock(mutex_);
    Touch();
    TEditor editor(*this);
    return std::forward<F>(f)(editor);
  }

  // --- Sort keys ---
  // Whether there is room for every line's key and the tree, made for Tag.
  bool SortKeysReady(std::string_view tag) const;
  // Makes room for the keys of Tag under the exclusive lock, dropping keys
  // made for another tag, and lays out the tree.
  void MakeSortKeys(std::string_view tag);
  // f(const TLines&, const TSortKeys<KeyOf>&) under the shared lock. keyOf
  // (stored line) gives a line's key and must not touch the list.
  template <typename KeyOf, typename F>
  decltype(auto) ReadWithSortKeys(std::string_view tag, KeyOf&& keyOf, F&& f) const {
    std::shared_lock lock(mutex_);
    const bool ours = keyTag_ == tag && keys_.size() == refs_.size();
    const TSortKeys<std::remove_reference_t<KeyOf>> keys(*this, keyOf, ours ? keys_.size() : 0,
                                                         ours && treeReady_ ? tree_.size() : 0);
    return std::forward<F>(f)(TLines(*this), keys);
  }

 private:
  // Not a key HeadwordSortKey gives: the key is still to be made.
  static constexpr std::uint64_t kKeyNotMade = kNoHeadwordSortKey - 2;
  static_assert(std::atomic_ref<std::uint64_t>::required_alignment <= alignof(std::uint64_t));

  std::string_view LineAt(std::size_t index) const {
    const TLineRef r = refs_[index];
    if (r.Size & kOwnLine) return Own_[r.At];
    return {block_.data() + r.At, r.Size};
  }
  // The place of a line put in by an edit.
  TLineRef PlaceOwn(std::string line);
  // Frees what line index held when it was a line of its own.
  void Release(std::size_t index);
  void ResetStorage();

  void Touch();  // a new generation; called with the exclusive lock held
  // Key upkeep of the edits; with the exclusive lock held.
  void KeyInserted(std::size_t index);
  void KeyChanged(std::size_t index);
  void KeysErased(std::size_t from, std::size_t to);
  void DropKeys();

  mutable std::shared_mutex mutex_;
  // The lines of the last Assign, back to back.
  std::string block_;
  // Lines put in by edits since; a free slot is empty and listed in FreeOwn_.
  std::vector<std::string> Own_;
  std::vector<std::uint32_t> FreeOwn_;
  std::vector<TLineRef> refs_;
  std::atomic<std::uint64_t> generation_;
  // Empty, or one a line; kKeyNotMade where a key is still to be made. Read
  // and made under the shared lock through atomic_ref.
  mutable std::vector<std::uint64_t> keys_;
  std::string keyTag_;
  // Node n at tree_[n]; kKeyNotMade until the search first reads it.
  mutable std::vector<std::uint64_t> tree_;
  // False from any edit until the tree is laid out again.
  bool treeReady_ = false;
};

}  // namespace zendra
