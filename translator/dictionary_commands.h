// The pieces of the dictionary window's commands that need no window: the
// range arithmetic of copying an entry without its hidden text, the test
// that makes a word of the entry view clickable, and the dialogs the
// commands open, behind replaceable calls so tests need no printer.
#pragma once

#include <QColor>
#include <functional>
#include <string>
#include <vector>

#include "configuration/font.h"

class QPrinter;
class QTextCharFormat;

namespace zendra {

// Characters Start .. End-1 to delete from the copy of the entry.
struct THiddenCut {
  int Start = 0;
  int End = 0;
  bool operator==(const THiddenCut&) const = default;
};

// The deletions in the order they are made (last range first, so earlier
// positions stay valid), and the selection moved onto the text that is
// left. A length of 0 copies nothing.
struct TVisibleCopy {
  std::vector<THiddenCut> Cuts;
  int SelStart = 0;
  int SelLength = 0;
};

// HiddenRanges holds "start:end" items in view positions (0 before the
// first character), ascending and not overlapping, as the renderer writes
// them. An item that is not two numbers is skipped, a range is cut to
// 0 .. TextLength, and one that is then empty is skipped. The selection
// SelStart, SelLength loses the hidden characters it covers; one that lies
// wholly inside hidden text keeps length 0.
TVisibleCopy PlanVisibleCopy(const std::vector<std::string>& HiddenRanges, int TextLength,
                             int SelStart, int SelLength);

// A word of the entry view is a clickable equivalent when its text is not
// bold, italic or underlined, has the equivalents' colour and is not larger
// than the view's default size (headwords are larger, labels italic).
bool IsClickableEquivalent(const QTextCharFormat& Format, const QColor& EquivalentColour,
                           double DefaultPointSize);

// The dialogs of the dictionary window's commands. Each starts as Qt's own;
// a test replaces them.
struct TDictionaryDialogs {
  // Whether the system has a printer at all.
  std::function<bool()> HasPrinter;
  // The print dialog for Printer; true on OK.
  std::function<bool(QPrinter& Printer)> RunPrintDialog;
  // The printer set-up dialog.
  std::function<void(QPrinter& Printer)> RunPrinterSetup;
  // The font dialog showing Font; on OK true with Font's face, size and
  // style replaced. Effects: a font with effects (the dictionary font).
  std::function<bool(TFont& Font, bool Effects)> ChooseFont;
  // The colour dialog showing Colour; on OK true with Colour replaced.
  std::function<bool(QColor& Colour)> ChooseColour;
};

TDictionaryDialogs QtDictionaryDialogs();

}  // namespace zendra
