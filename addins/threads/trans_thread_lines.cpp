/*
 * Drives a host item by item: count, then read, translate and write back, with the host steps
 * handed to Synchronize and the translation left on the worker. The string list worker fills in
 * those steps for a list held in a variant. ItemIndex and the paragraph texts carry an item from
 * one step to the next.
 */
#include "addins/threads/trans_thread_lines.h"

#include "foundation/code_pages.h"
#include "foundation/letter_case.h"

namespace zendra {

void TCustomTransThreadLines::DoRun() {
  Synchronize([this] { DoCountItems(); });
  FireProgressStart();
  // Read after DoCountItems, which sets ZeroBased. Three items run as 0 to 2 with d = 1 and as 1
  // to 3 with d = 0; progress is 1, 2, 3 either way.
  const int d = ZeroBased ? 1 : 0;
  // ItemCount and ItemIndex are read anew on each pass, so DoWriteItem may move them to skip items
  // or end the loop.
  for (ItemIndex = 1 - d; ItemIndex <= ItemCount - d; ++ItemIndex) {
    Synchronize([this] { DoReadItem(); });
    if (IsTerminated()) return;
    TranslateText();
    if (IsTerminated()) return;
    Synchronize([this] { DoWriteItem(); });
    if (IsTerminated()) return;
    ProgressPosition = ItemIndex + d;
    FireProgress();
  }
}

// The thread has to end here: after this body Lines is destroyed and virtual calls no longer reach
// this class.
TTransThreadStringList::~TTransThreadStringList() { StopAndWait(); }

namespace {

template <typename... F>
struct TOverloads : F... {
  using F::operator()...;
};
template <typename... F>
TOverloads(F...) -> TOverloads<F...>;

}  // namespace

void TTransThreadStringList::DoCountItems() {
  ZeroBased = true;
  ItemCount = std::visit(TOverloads{[](std::monostate) { return 0; },
                                    [](auto* list) {
                                      return list == nullptr ? 0 : static_cast<int>(list->size());
                                    }},
                         Lines);
  ProgressMin = 0;
  ProgressMax = ItemCount;
  ProgressPosition = 0;
}

void TTransThreadStringList::DoReadItem() {
  ParagraphText.clear();
  ParagraphTextW.clear();
  const auto index = static_cast<std::size_t>(ItemIndex);
  // The index is checked at each access, as the caller's list may have shrunk since it was
  // counted; a missing line then reads as empty.
  if (auto* const* wide = std::get_if<TWideStringList*>(&Lines); wide && *wide && index < (*wide)->size()) {
    ParagraphTextW = (**wide)[index];
    ParagraphText = HostTextToAnsi(ParagraphTextW);
  } else if (auto* const* ansi = std::get_if<TAnsiStringList*>(&Lines);
             ansi && *ansi && index < (*ansi)->size()) {
    ParagraphText = (**ansi)[index];
    ParagraphTextW = AnsiToWideLang(ParagraphText, SystemLanguage);
  }
}

void TTransThreadStringList::DoWriteItem() {
  const auto index = static_cast<std::size_t>(ItemIndex);
  if (auto* const* wide = std::get_if<TWideStringList*>(&Lines); wide && *wide && index < (*wide)->size()) {
    (**wide)[index] = WideOutput;
  } else if (auto* const* ansi = std::get_if<TAnsiStringList*>(&Lines);
             ansi && *ansi && index < (*ansi)->size()) {
    (**ansi)[index] = HostTextToAnsi(WideOutput);
  }
}

}  // namespace zendra
