/*
 * Searches a copy of the editor's text for line joins and reports progress through Synchronize.
 * Execute only collects the edits; ApplyJoins makes them in the document as a single undo step and
 * moves the caller's range along.
 */
#include "translator/join_lines_thread.h"

#include <QProgressBar>
#include <QTextCursor>
#include <QTextEdit>

#include "foundation/rich/rich_edit.h"

namespace zendra {

namespace {
// Progress is reported each time this share of the text has been read.
constexpr int kProgressSteps = 100;
}  // namespace

TUsunZnakiThread::TUsunZnakiThread(QTextEdit* Editor, QProgressBar* Bar)
    : Editor(Editor), ProgressBar(Bar), Text_(PaneText(*Editor->document()).toStdU16String()) {}

TUsunZnakiThread::~TUsunZnakiThread() {
  // The run has to end before the members it uses are destroyed.
  Stop();
  WaitForEnd();
  WaitFor();
}

void TUsunZnakiThread::ShowProgress() {
  if (!ProgressBar) return;
  ProgressBar->setRange(ProgressMin, ProgressMax);
  ProgressBar->setValue(ProgressPos);
}

void TUsunZnakiThread::Execute() {
  ProgressMin = ProgressPos = 0;
  ProgressMax = static_cast<int>(Text_.size());
  Synchronize([this] { ShowProgress(); });
  // A text of 5000 characters reports every 50; below 100 the division gives 0, which is raised to
  // 1.
  const int step = std::max(1, ProgressMax / kProgressSteps);
  int reported = 0;
  Edits = FindLineJoins(Text_, Context.SourceLang, [&](int Position) {
    if (IsTerminated()) return false;
    if (Position - reported >= step) {
      reported = ProgressPos = Position;
      Synchronize([this] { ShowProgress(); });
    }
    // Asked again because a stop may arrive during Synchronize.
    return !IsTerminated();
  });
  ProgressPos = ProgressMax;
  Synchronize([this] { ShowProgress(); });
}

void ApplyJoins(QTextEdit& Editor, const std::vector<TJoinEdit>& Edits, int& RangeStart,
                int& RangeStop) {
  if (!Edits.empty()) {
    SetEditUpdating(&Editor, false);
    QTextCursor cursor(Editor.document());
    cursor.beginEditBlock();
    // Edits are applied from last to first, so the positions still to come stay valid. Removing a
    // character at 10 first would move an edit at 20 to 19.
    for (auto e = Edits.rbegin(); e != Edits.rend(); ++e) {
      cursor.setPosition(e->Position);
      cursor.setPosition(e->Position + e->Length, QTextCursor::KeepAnchor);
      cursor.insertText(e->Blank ? QStringLiteral(" ") : QString());
    }
    cursor.endEditBlock();
    SetEditUpdating(&Editor, true);
  }
  RangeStart = MapThroughJoins(RangeStart, Edits);
  RangeStop = MapThroughJoins(RangeStop, Edits);
  QTextCursor start = Editor.textCursor();
  start.setPosition(0);
  Editor.setTextCursor(start);
}

}  // namespace zendra
