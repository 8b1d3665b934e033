// TCustomTransThreadLines: the item loop of the host threads. The host is
// opened and counted (DoCountItems), then each item is read (DoReadItem),
// translated and written back (DoWriteItem), with progress after each; the
// host calls run on the interface thread. A termination request is obeyed
// between the steps of an item: an item cut short is not written back, and
// items written earlier stay written.
//
// TTransThreadStringList: the items are the lines of a string list the caller
// owns, UTF-16 or 8-bit; each line is replaced by its translation, an 8-bit
// list staying 8-bit.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "addins/threads/trans_thread_plain.h"

namespace zendra {

class TCustomTransThreadLines : public TCustomTransThreadPlain {
 public:
  using TCustomTransThreadPlain::TCustomTransThreadPlain;

  int ItemCount = 0;
  int ItemIndex = 0;
  // Items are numbered from 0; otherwise from 1.
  bool ZeroBased = false;

 protected:
  void DoRun() override;

  // Interface thread. Opens the host and sets ItemCount, ZeroBased and the
  // progress values; a host failure records error 3 or 4 and leaves
  // ItemCount 0.
  virtual void DoCountItems() = 0;
  // Interface thread: item ItemIndex into ParagraphText and ParagraphTextW.
  virtual void DoReadItem() = 0;
  // Interface thread: WideOutput back as item ItemIndex.
  virtual void DoWriteItem() = 0;
};

using TWideStringList = std::vector<std::u16string>;
using TAnsiStringList = std::vector<std::string>;

class TTransThreadStringList : public TCustomTransThreadLines {
 public:
  using TCustomTransThreadLines::TCustomTransThreadLines;
  ~TTransThreadStringList() override;

  // Not owned; set before Resume. Without a list nothing is read.
  std::variant<std::monostate, TWideStringList*, TAnsiStringList*> Lines;

 protected:
  void DoCountItems() override;
  void DoReadItem() override;
  void DoWriteItem() override;
};

}  // namespace zendra
