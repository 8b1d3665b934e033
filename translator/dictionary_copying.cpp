// Copying the dictionary window's entry without its hidden text, to the
// clipboard or into the print copy, and printing entry and note.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>
#include <charconv>
#include <memory>

#include "configuration/settings.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/rich/rtf_writer.h"
#include "foundation/ui_texts.h"
#include "translator/dictionary_form.h"

namespace zendra {

namespace {

// Turns the shown dictionary entry into plain and rich text for the clipboard, or into a document
// to print, leaving out the ranges the view hides. PlanVisibleCopy works on numbers alone and
// yields the cuts and the shifted selection; CopyVisibleText applies them, in that order, to a
// clone, so the view keeps its text. Printing takes the same path, then adds the headword's note,
// and both printer commands share one printer object.
constexpr int kNoPrinterText = 106;
constexpr char kRtfMime[] = "text/rtf";

// "c:d" as two whole numbers.
bool ParseRange(std::string_view Item, int& Start, int& End) {
  const std::size_t colon = Item.find(':');
  if (colon == std::string_view::npos) return false;
  const auto number = [](std::string_view Text, int& Value) {
    const char* end = Text.data() + Text.size();
    const auto [at, error] = std::from_chars(Text.data(), end, Value);
    // Both parts must be numbers to their very end: "12:15" gives 12 and 15, while "12:", "12:x"
    // and "1:2:3" are refused.
    return error == std::errc() && at == end && !Text.empty();
  };
  return number(Item.substr(0, colon), Start) && number(Item.substr(colon + 1), End);
}

}  // namespace

// Walks the ranges from last to first, so a cut never moves one still to come. With selection
// start 6, length 10 and the cut 5:8, the start lies in hidden text: the length becomes 10 + 6 - 8
// = 8 and the start 5.
TVisibleCopy PlanVisibleCopy(const std::vector<std::string>& HiddenRanges, int TextLength,
                             int SelStart, int SelLength) {
  TVisibleCopy plan{{}, SelStart, SelLength};
  int& s = plan.SelStart;
  int& l = plan.SelLength;
  for (auto item = HiddenRanges.rbegin(); item != HiddenRanges.rend(); ++item) {
    int c = 0;
    int d = 0;
    if (!ParseRange(*item, c, d)) continue;
    c = std::clamp(c, 0, TextLength);
    d = std::clamp(d, 0, TextLength);
    if (c >= d) continue;
    // A cut before the selection shifts it left, one that overlaps it shortens it, and one beyond
    // its end changes nothing.
    if (s >= d) {
      s += c - d;
    } else if (s + l >= c) {
      if (s >= c) {
        l += s - d;
      } else if (s + l < d) {
        l = c - s;
      } else {
        l += c - d;
      }
      if (s >= c) s = c;
    }
    // A selection wholly inside the cut comes out negative above: start 6, length 1 with 5:8 gives
    // 1 + 6 - 8 = -1.
    l = std::max(l, 0);
    plan.Cuts.push_back({c, d});
  }
  return plan;
}

void TfrmSlownikZew::CopyVisibleText(QTextEdit* Source, const std::vector<std::string>& Ranges,
                                     int SelStart, int SelLength, QTextEdit* Dest) {
  if (Source == nullptr) return;
  // 1. The work copy is a clone of the view's document, formats and all.
  QTextDocument* copy = Source->document()->clone(redSlownikUkryty);
  redSlownikUkryty->setDocument(copy);

  // 2.
  const TVisibleCopy plan = PlanVisibleCopy(Ranges, PaneLength(*copy), SelStart, SelLength);
  for (const THiddenCut& cut : plan.Cuts) {
    QTextCursor c(copy);
    c.setPosition(cut.Start);
    c.setPosition(cut.End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }

  // 3.
  if (Dest != nullptr) {
    // Dest gets a clone of the whole cut text; the selection plays no part here.
    Dest->setDocument(copy->clone(Dest));
  } else if (plan.SelLength > 0) {
    QTextCursor c(copy);
    c.setPosition(plan.SelStart);
    c.setPosition(std::min(plan.SelStart + plan.SelLength, PaneLength(*copy)),
                  QTextCursor::KeepAnchor);
    const QTextDocumentFragment range = c.selection();
    QTextDocument rich;
    rich.setDefaultFont(copy->defaultFont());
    QTextCursor(&rich).insertFragment(range);
    auto data = std::make_unique<QMimeData>();
    data->setText(range.toPlainText());
    data->setData(QString::fromLatin1(kRtfMime), QByteArray::fromStdString(WriteRtf(rich)));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
  }

  // 4.
  redSlownikUkryty->clear();
}

void TfrmSlownikZew::actKopiujHasloExecute() {
  CopyVisibleText(redSlownik, HiddenRanges, 0, PaneLength(*redSlownik->document()), nullptr);
}

// Only the search edit copies: the entry view never has a selection.
void TfrmSlownikZew::actEditCopyExecute() {
  if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->copy();
}

// --- Printing ---

QPrinter& TfrmSlownikZew::Printer() {
  // Made at first use and then kept, so choices from the set-up dialog still hold when printing.
  if (!printer_) printer_ = std::make_unique<QPrinter>();
  return *printer_;
}

namespace {

void TellNoPrinter() {
  TTransUstawienia& settings = Settings();
  settings.Ask(GetUiTextW(settings.JezykInterfejsu, kNoPrinterText), 0, 2);
}

}  // namespace

void TfrmSlownikZew::actDrukujExecute() {
  if (!Dialogs.HasPrinter || !Dialogs.HasPrinter()) {
    TellNoPrinter();
    return;
  }
  const TTransUstawienia& settings = Settings();
  std::u16string note;
  if (settings.DrukujNotatki && Slots.NoteOf && !ShownHeadword.empty())
    note = Slots.NoteOf(ShownHeadword);
  if (!settings.DrukujHaslo && note.empty()) return;
  QPrinter& printer = Printer();
  if (!Dialogs.RunPrintDialog || !Dialogs.RunPrintDialog(printer)) return;
  redPrint->clear();
  if (settings.DrukujHaslo)
    CopyVisibleText(redSlownik, HiddenRanges, 0, PaneLength(*redSlownik->document()), redPrint);
  if (!note.empty()) {
    // The document is fetched only now, because CopyVisibleText gives redPrint a new one.
    QTextCursor end(redPrint->document());
    end.movePosition(QTextCursor::End);
    // After an entry the two blocks leave an empty line before the note.
    if (!redPrint->document()->isEmpty()) end.insertBlock();
    end.insertBlock();
    end.insertText(QString::fromStdU16String(note));
  }
  printer.setDocName({});
  redPrint->document()->print(&printer);
}

void TfrmSlownikZew::actUstawieniaDrukarkiExecute() {
  if (!Dialogs.HasPrinter || !Dialogs.HasPrinter()) {
    TellNoPrinter();
    return;
  }
  if (Dialogs.RunPrinterSetup) Dialogs.RunPrinterSetup(Printer());
}

}  // namespace zendra
