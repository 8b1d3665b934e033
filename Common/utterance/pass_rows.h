// The order of an analyser's rule passes, written once as a constant table
// of rows {step, name, member} that the analysis walks, and the controls a
// test or tool puts on that walk: run only the rows 1..PassLimit, and be
// called after each row that ran.
//
// A pass is a member of the language's utterance without arguments. After a
// row the owning thread's stop flag is tested (unless the row says the next
// one follows at once); a stop ends the walk, and the analysis with it.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "utterance/utterance_list.h"

namespace zendra {

template <typename TUtterance>
struct TPassRowOf {
  int Step;  // 1.., the row's place in the table
  std::string_view Name;
  void (TUtterance::*Member)();
  // False where the next row follows without a stop test between them.
  bool StopTestAfter = true;
};

// Rows First..Last of Rows (Last cut at the utterance's PassLimit) run on
// Utterance, each followed by OnPassDone and the stop test Stop() where the
// row asks for it; false when a stop cut the walk short.
template <typename TUtterance, std::size_t N, typename TStop>
bool RunPassRows(TUtterance& Utterance, const std::array<TPassRowOf<TUtterance>, N>& Rows,
                 int First, int Last, TStop Stop) {
  if (Last > Utterance.PassLimit) Last = Utterance.PassLimit;
  if (Last > static_cast<int>(N)) Last = static_cast<int>(N);
  for (int step = First < 1 ? 1 : First; step <= Last; ++step) {
    const TPassRowOf<TUtterance>& row = Rows[static_cast<std::size_t>(step - 1)];
    (Utterance.*row.Member)();
    if (Utterance.OnPassDone) Utterance.OnPassDone(Utterance, row);
    if (row.StopTestAfter && Stop()) return false;
  }
  return true;
}

// The utterances of the same language nested in the words of Utterance get
// its PassLimit and OnPassDone, before the base analyses them.
template <typename TUtterance>
void HandDownPassControls(TUtterance& Utterance) {
  auto& words = Utterance.Words();
  for (int i = 0; i < words.WordCount(); ++i) {
    TWypowiedzenia* nested = words.GetWord(i).NestedUtterances.get();
    if (nested == nullptr) continue;
    for (int n = 0; n < nested->Count(); ++n) {
      if (auto* same = dynamic_cast<TUtterance*>(nested->GetItem(n))) {
        same->PassLimit = Utterance.PassLimit;
        same->OnPassDone = Utterance.OnPassDone;
      }
    }
  }
}

}  // namespace zendra
