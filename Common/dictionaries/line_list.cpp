#include "dictionaries/line_list.h"

#include <cstdint>

#include "foundation/dictionary_file.h"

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
  List_.refs_.insert(List_.refs_.begin() + static_cast<std::ptrdiff_t>(index),
                     List_.PlaceOwn(std::move(line)));
  List_.KeyInserted(index);
}

TLineList::TLineList() : generation_(NewGeneration()) {}

TLineList::TLineList(std::vector<std::string> lines) : generation_(NewGeneration()) {
  Assign(std::move(lines));
}

void TLineList::Touch() {
  generation_.store(NewGeneration(), std::memory_order_release);
  // Every edit moves the probes.
  treeReady_ = false;
}

TLineList::TLineRef TLineList::PlaceOwn(std::string line) {
  std::uint32_t at = 0;
  if (!FreeOwn_.empty()) {
    at = FreeOwn_.back();
    FreeOwn_.pop_back();
    Own_[at] = std::move(line);
  } else {
    at = static_cast<std::uint32_t>(Own_.size());
    Own_.push_back(std::move(line));
  }
  return {at, kOwnLine};
}

void TLineList::Release(std::size_t index) {
  const TLineRef r = refs_[index];
  if (!(r.Size & kOwnLine)) return;  // the block is freed as a whole
  std::string().swap(Own_[r.At]);
  FreeOwn_.push_back(r.At);
}

void TLineList::ResetStorage() {
  // Swapped out, so that the memory goes too.
  std::string().swap(block_);
  std::vector<std::string>().swap(Own_);
  std::vector<std::uint32_t>().swap(FreeOwn_);
  std::vector<TLineRef>().swap(refs_);
}

void TLineList::AssignFileContents(std::string contents) {
  std::unique_lock lock(mutex_);
  Touch();
  ResetStorage();
  DropKeys();
  block_ = std::move(contents);
  ForEachDictionaryFileLine(block_, [&](std::size_t at, std::size_t size) {
    if (FitsBlock(at, size)) {
      refs_.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(size)});
    } else {
      refs_.push_back(PlaceOwn(block_.substr(at, size)));
    }
  });
  // Counting the lines first would read the block once more than this.
  refs_.shrink_to_fit();
}

void TLineList::MakeSortKeys(std::string_view tag) {
  std::unique_lock lock(mutex_);
  if (keyTag_ != tag || keys_.size() != refs_.size()) {
    keyTag_ = tag;
    keys_.assign(refs_.size(), kKeyNotMade);
    treeReady_ = false;
  }
  if (treeReady_) return;
  // Levels until at most 8 lines are left below a node: their keys lie in
  // one or two cache lines, which the search fetches together.
  int levels = 0;
  while ((keys_.size() >> levels) > 8) ++levels;
  tree_.assign(std::size_t{1} << levels, kKeyNotMade);
  treeReady_ = true;
}

void TLineList::KeyInserted(std::size_t index) {
  // Called after the line went in: keys that were in step are one short.
  if (keyTag_.empty() || keys_.size() + 1 != refs_.size()) return;
  keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(index), kKeyNotMade);
}

void TLineList::KeyChanged(std::size_t index) {
  if (index >= keys_.size()) return;
  keys_[index] = kKeyNotMade;
}

void TLineList::KeysErased(std::size_t from, std::size_t to) {
  if (to > keys_.size()) return;
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(from),
              keys_.begin() + static_cast<std::ptrdiff_t>(to));
}

void TLineList::DropKeys() {
  std::vector<std::uint64_t>().swap(keys_);
  keyTag_.clear();
  std::vector<std::uint64_t>().swap(tree_);
  treeReady_ = false;
}

int TLineList::Count() const {
  std::shared_lock lock(mutex_);
  return static_cast<int>(refs_.size());
}

std::optional<std::string> TLineList::Get(int index) const {
  std::shared_lock lock(mutex_);
  if (!Inside(index, refs_.size())) return std::nullopt;
  return std::string(LineAt(static_cast<std::size_t>(index)));
}

std::optional<std::string> TLineList::Get(int index, std::uint64_t& generation) const {
  std::shared_lock lock(mutex_);
  generation = Generation();
  if (!Inside(index, refs_.size())) return std::nullopt;
  return std::string(LineAt(static_cast<std::size_t>(index)));
}

std::vector<std::string> TLineList::Lines() const {
  std::shared_lock lock(mutex_);
  std::vector<std::string> lines;
  lines.reserve(refs_.size());
  for (std::size_t i = 0; i < refs_.size(); ++i) lines.emplace_back(LineAt(i));
  return lines;
}

void TLineList::Assign(std::vector<std::string> lines) {
  // One block, as a file's lines are kept.
  std::size_t total = 0;
  for (const std::string& line : lines) total += line.size();
  std::unique_lock lock(mutex_);
  Touch();
  ResetStorage();
  DropKeys();
  block_.reserve(total);
  refs_.reserve(lines.size());
  for (std::string& line : lines) {
    if (!FitsBlock(block_.size(), line.size())) {
      refs_.push_back(PlaceOwn(std::move(line)));
      continue;
    }
    refs_.push_back(
        {static_cast<std::uint32_t>(block_.size()), static_cast<std::uint32_t>(line.size())});
    block_ += line;
  }
}

void TLineList::Add(std::string line) {
  std::unique_lock lock(mutex_);
  Touch();
  refs_.push_back(PlaceOwn(std::move(line)));
  KeyInserted(refs_.size() - 1);
}

bool TLineList::Insert(int index, std::string line) {
  std::unique_lock lock(mutex_);
  if (index < 0 || static_cast<std::size_t>(index) > refs_.size()) return false;
  Touch();
  refs_.insert(refs_.begin() + index, PlaceOwn(std::move(line)));
  KeyInserted(static_cast<std::size_t>(index));
  return true;
}

bool TLineList::Put(int index, std::string line) {
  std::unique_lock lock(mutex_);
  if (!Inside(index, refs_.size())) return false;
  Touch();
  const std::size_t i = static_cast<std::size_t>(index);
  if (refs_[i].Size & kOwnLine) {
    Own_[refs_[i].At] = std::move(line);
  } else {
    refs_[i] = PlaceOwn(std::move(line));
  }
  KeyChanged(i);
  return true;
}

bool TLineList::Delete(int index) {
  std::unique_lock lock(mutex_);
  if (!Inside(index, refs_.size())) return false;
  Touch();
  Release(static_cast<std::size_t>(index));
  refs_.erase(refs_.begin() + index);
  KeysErased(static_cast<std::size_t>(index), static_cast<std::size_t>(index) + 1);
  return true;
}

void TLineList::DeleteLast(int n) {
  if (n <= 0) return;
  std::unique_lock lock(mutex_);
  Touch();
  const std::size_t keep =
      static_cast<std::size_t>(n) >= refs_.size() ? 0 : refs_.size() - static_cast<std::size_t>(n);
  KeysErased(keep, refs_.size());
  for (std::size_t i = keep; i < refs_.size(); ++i) Release(i);
  refs_.resize(keep);
}

void TLineList::Clear() {
  std::unique_lock lock(mutex_);
  Touch();
  ResetStorage();
  DropKeys();
}

bool TLineList::SortKeysReady(std::string_view tag) const {
  std::shared_lock lock(mutex_);
  return treeReady_ && keyTag_ == tag && keys_.size() == refs_.size();
}

}  // namespace zendra
