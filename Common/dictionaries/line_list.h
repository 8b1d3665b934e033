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
// Sort keys. Beside its lines a list may keep one sort key a line
// (HeadwordSortKey of the line's headword), so that a search can narrow down
// without decoding lines. The keys are made by a reader and named by its tag:
// a text that two readers share exactly when they read the same headwords
// from the same lines. Every edit keeps the keys in step with the lines: a new
// or changed line has kNoHeadwordSortKey until the next MakeSortKeys; Assign
// and Clear drop them. Making keys is not an edit: the generation stays.
//
// Search tree. With the keys, MakeSortKeys lays out the keys that the first
// probes of a binary search over the whole list read, so that those probes
// stay in a few cache lines and pages instead of one line and page each. The
// search is the one of TTransSlownik::Find: over lines lo..hi (0..Count-1 at
// first) it probes mid = (lo + hi) / 2 and goes on with lo..mid or
// mid+1..hi, while lo < hi. Node 1 is the first probe; node n's two ways on
// are nodes 2n and 2n+1. The tree holds the top levels only; any edit drops
// it until the next MakeSortKeys.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/headword_compare.h"

namespace zendra {

class TLineList {
 public:
  // The lines inside Edit; lines added here have no sort key yet.
  class TEditor {
   public:
    std::size_t size() const { return List_.lines_.size(); }
    const std::string& operator[](std::size_t index) const { return List_.lines_[index]; }
    // index 0..size().
    void Insert(std::size_t index, std::string line);
    void Add(std::string line) { Insert(size(), std::move(line)); }

   private:
    friend class TLineList;
    explicit TEditor(TLineList& list) : List_(list) {}
    TLineList& List_;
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
  void Add(std::string line);
  bool Insert(int index, std::string line);  // 0..Count
  bool Put(int index, std::string line);
  bool Delete(int index);
  // Deletes the last n lines (all of them when n >= Count); nothing for n <= 0.
  void DeleteLast(int n);
  void Clear();

  // f(const std::vector<std::string>&) under the shared lock.
  template <typename F>
  decltype(auto) Read(F&& f) const {
    std::shared_lock lock(mutex_);
    return std::forward<F>(f)(static_cast<const std::vector<std::string>&>(lines_));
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
  // Whether every line has its key, made for Tag.
  bool SortKeysReady(std::string_view tag) const;
  // Makes the keys for Tag under the exclusive lock: every key when they were
  // made for another tag or dropped, else the missing ones. keyOf(stored
  // line) gives a key and must not touch the list.
  template <typename F>
  void MakeSortKeys(std::string_view tag, F&& keyOf) {
    std::unique_lock lock(mutex_);
    if (keyTag_ != tag || keys_.size() != lines_.size()) {
      keyTag_ = tag;
      keys_.assign(lines_.size(), kNoHeadwordSortKey);
      keysComplete_ = false;
    }
    if (keysComplete_ && treeReady_) return;
    if (!keysComplete_) {
      for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == kNoHeadwordSortKey) keys_[i] = keyOf(std::string_view(lines_[i]));
      }
      keysComplete_ = true;
    }
    BuildSearchTree();
  }
  // f(lines, keys, tree) under the shared lock; keys are the lines' keys when
  // they were made for Tag (kNoHeadwordSortKey where one is missing), else
  // empty; tree is the search tree (index 0 unused) when it is in step with
  // them, else empty.
  template <typename F>
  decltype(auto) ReadWithSortKeys(std::string_view tag, F&& f) const {
    std::shared_lock lock(mutex_);
    const bool ours = keyTag_ == tag && keys_.size() == lines_.size();
    return std::forward<F>(f)(
        static_cast<const std::vector<std::string>&>(lines_),
        ours ? std::span<const std::uint64_t>(keys_) : std::span<const std::uint64_t>(),
        ours && treeReady_ ? std::span<const std::uint64_t>(tree_)
                           : std::span<const std::uint64_t>());
  }

 private:
  void Touch();  // a new generation; called with the exclusive lock held
  // Key upkeep of the edits; with the exclusive lock held.
  void KeyInserted(std::size_t index);
  void KeyChanged(std::size_t index);
  void KeysErased(std::size_t from, std::size_t to);
  void DropKeys();
  void BuildSearchTree();

  mutable std::shared_mutex mutex_;
  std::vector<std::string> lines_;
  std::atomic<std::uint64_t> generation_;
  // Empty, or one a line.
  std::vector<std::uint64_t> keys_;
  std::string keyTag_;
  // False once an edit left a line without its key.
  bool keysComplete_ = false;
  // Node n at tree_[n]; a node the search never reaches holds kNoHeadwordSortKey.
  std::vector<std::uint64_t> tree_;
  // False from any edit until the tree is laid out again.
  bool treeReady_ = false;
};

}  // namespace zendra
