#include "dictionaries/line_list.h"

namespace zendra {
namespace {

// Shared by all lists, so that two lists never carry the same generation.
std::atomic<std::uint64_t> gNextGeneration{1};

std::uint64_t NewGeneration() { return gNextGeneration.fetch_add(1, std::memory_order_relaxed); }

bool Inside(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

void TLineList::TEditor::Insert(std::size_t index, std::string line) {
  List_.lines_.insert(List_.lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
  List_.KeyInserted(index);
}

TLineList::TLineList() : generation_(NewGeneration()) {}

TLineList::TLineList(std::vector<std::string> lines)
    : lines_(std::move(lines)), generation_(NewGeneration()) {}

void TLineList::Touch() {
  generation_.store(NewGeneration(), std::memory_order_release);
  // Every edit moves the probes.
  treeReady_ = false;
}

void TLineList::BuildSearchTree() {
  // Levels until at most 8 lines are left below a node: their keys lie in
  // one or two cache lines, which the search fetches together.
  int levels = 0;
  while ((keys_.size() >> levels) > 8) ++levels;
  tree_.assign(std::size_t{1} << levels, kNoHeadwordSortKey);
  struct Range {
    std::size_t node, lo, hi;
  };
  std::vector<Range> todo;
  if (!keys_.empty()) todo.push_back({1, 0, keys_.size() - 1});
  while (!todo.empty()) {
    const Range r = todo.back();
    todo.pop_back();
    if (r.node >= tree_.size() || r.lo >= r.hi) continue;
    const std::size_t mid = (r.lo + r.hi) / 2;
    tree_[r.node] = keys_[mid];
    todo.push_back({2 * r.node, r.lo, mid});
    todo.push_back({2 * r.node + 1, mid + 1, r.hi});
  }
  treeReady_ = true;
}

void TLineList::KeyInserted(std::size_t index) {
  // Called after the line went in: keys that were in step are one short.
  if (keyTag_.empty() || keys_.size() + 1 != lines_.size()) return;
  keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(index), kNoHeadwordSortKey);
  keysComplete_ = false;
}

void TLineList::KeyChanged(std::size_t index) {
  if (index >= keys_.size()) return;
  keys_[index] = kNoHeadwordSortKey;
  keysComplete_ = false;
}

void TLineList::KeysErased(std::size_t from, std::size_t to) {
  if (to > keys_.size()) return;
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(from),
              keys_.begin() + static_cast<std::ptrdiff_t>(to));
}

void TLineList::DropKeys() {
  keys_ = {};
  keyTag_.clear();
  keysComplete_ = false;
  tree_ = {};
  treeReady_ = false;
}

int TLineList::Count() const {
  std::shared_lock lock(mutex_);
  return static_cast<int>(lines_.size());
}

std::optional<std::string> TLineList::Get(int index) const {
  std::shared_lock lock(mutex_);
  if (!Inside(index, lines_.size())) return std::nullopt;
  return lines_[static_cast<std::size_t>(index)];
}

std::optional<std::string> TLineList::Get(int index, std::uint64_t& generation) const {
  std::shared_lock lock(mutex_);
  generation = Generation();
  if (!Inside(index, lines_.size())) return std::nullopt;
  return lines_[static_cast<std::size_t>(index)];
}

std::vector<std::string> TLineList::Lines() const {
  std::shared_lock lock(mutex_);
  return lines_;
}

void TLineList::Assign(std::vector<std::string> lines) {
  std::unique_lock lock(mutex_);
  Touch();
  lines_ = std::move(lines);
  DropKeys();
}

void TLineList::Add(std::string line) {
  std::unique_lock lock(mutex_);
  Touch();
  lines_.push_back(std::move(line));
  KeyInserted(lines_.size() - 1);
}

bool TLineList::Insert(int index, std::string line) {
  std::unique_lock lock(mutex_);
  if (index < 0 || static_cast<std::size_t>(index) > lines_.size()) return false;
  Touch();
  lines_.insert(lines_.begin() + index, std::move(line));
  KeyInserted(static_cast<std::size_t>(index));
  return true;
}

bool TLineList::Put(int index, std::string line) {
  std::unique_lock lock(mutex_);
  if (!Inside(index, lines_.size())) return false;
  Touch();
  lines_[static_cast<std::size_t>(index)] = std::move(line);
  KeyChanged(static_cast<std::size_t>(index));
  return true;
}

bool TLineList::Delete(int index) {
  std::unique_lock lock(mutex_);
  if (!Inside(index, lines_.size())) return false;
  Touch();
  lines_.erase(lines_.begin() + index);
  KeysErased(static_cast<std::size_t>(index), static_cast<std::size_t>(index) + 1);
  return true;
}

void TLineList::DeleteLast(int n) {
  if (n <= 0) return;
  std::unique_lock lock(mutex_);
  Touch();
  const std::size_t keep =
      static_cast<std::size_t>(n) >= lines_.size() ? 0 : lines_.size() - static_cast<std::size_t>(n);
  KeysErased(keep, lines_.size());
  lines_.resize(keep);
}

void TLineList::Clear() {
  std::unique_lock lock(mutex_);
  Touch();
  lines_.clear();
  DropKeys();
}

bool TLineList::SortKeysReady(std::string_view tag) const {
  std::shared_lock lock(mutex_);
  return keysComplete_ && treeReady_ && keyTag_ == tag && keys_.size() == lines_.size();
}

}  // namespace zendra
