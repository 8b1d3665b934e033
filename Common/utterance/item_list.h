// TItemList: the one shape of the lists of the utterance model (meanings,
// translation candidates, sentence variants): an owned ordered list with the
// edits of TOwnedList and one owned empty item that Get gives for an index
// out of range.
//
// Rules index neighbouring items without bound checks and may write through
// what they get. The empty item is therefore reset to its defaults each time
// it is handed out, so such a write never shows in a later read.
#pragma once

#include <memory>
#include <utility>

#include "dictionaries/owned_list.h"

namespace zendra {

// T is default-constructible and has Reset(), which gives it its defaults.
template <typename T>
class TItemList : public TOwnedList<T, false> {
 public:
  TItemList() = default;

  // The item at Index; outside 0..Count-1 the empty item, reset.
  T& Get(int Index) {
    if (T* item = this->Item(Index)) return *item;
    return EmptyItem();
  }
  const T& Get(int Index) const {
    if (const T* item = this->Item(Index)) return *item;
    return EmptyItem();
  }

  // Appends a new item made from Args; gives its index.
  template <typename... Args>
  int Add(Args&&... args) {
    this->Append(std::make_unique<T>(std::forward<Args>(args)...));
    return this->Count() - 1;
  }
  // Inserts a new item at Index in 0..Count; whether Index was valid.
  template <typename... Args>
  bool Insert(int Index, Args&&... args) {
    if (Index < 0 || Index > this->Count()) return false;
    this->InsertAt(Index, std::make_unique<T>(std::forward<Args>(args)...));
    return true;
  }

 protected:
  ~TItemList() = default;

 private:
  // Made on first use: most lists of a paragraph's words never hand it out,
  // and a word has several lists.
  T& EmptyItem() const {
    if (Empty_)
      Empty_->Reset();
    else
      Empty_ = std::make_unique<T>();
    return *Empty_;
  }

  mutable std::unique_ptr<T> Empty_;
};

}  // namespace zendra
