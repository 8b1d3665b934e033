// The main window's commands on the text of its panes: find and replace,
// letter case, sentence selection, and the seams of printing that the
// program fills with the desktop's dialogs and a test with a script.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/lang_types.h"

class QPrinter;

namespace zendra {

// The desktop's printing as the main window reaches it; filled with the
// desktop's own dialogs, and by a test with a script.
struct TEditingSlots {
  // Whether the system has a printer at all.
  std::function<bool()> HasPrinter;
  // The print dialog for Printer; true on OK.
  std::function<bool(QPrinter& Printer)> RunPrintDialog;
  // The printer set-up dialog.
  std::function<void(QPrinter& Printer)> RunPrinterSetup;
};

// What the window's editing commands keep between calls.
struct TEditingState {
  TEditingState();
  ~TEditingState();
  // The running replace-all: its pane, texts and options, the caret it
  // started from and the replacements made. Pane is null when none runs.
  QPointer<QTextEdit> ReplacePane;
  std::u16string FindText;
  std::u16string ReplaceText;
  bool WholeWord = false;
  bool MatchCase = false;
  int Start = 0;
  int Count = 0;
  // Made on the first print or set-up, kept for the next.
  std::unique_ptr<QPrinter> Printer;
};

// Replacements a replace-all makes in one step of its timer; the stop
// button acts between steps.
inline constexpr int kReplaceAllBatch = 64;

// The case the automatic case change gives a selection, from its present
// case, so that repeated use cycles: all upper -> all lower -> first letter
// upper -> every word upper (when that differs, else all upper) -> all upper.
// A mixed selection starts the cycle at all lower.
TLetterCase AutoLetterCase(std::u16string_view Selected);

}  // namespace zendra
