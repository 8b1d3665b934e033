// TUsunZnakiThread: finds the single line breaks of the source pane that
// the joining removes. It works on a copy of the pane's text taken when it
// is made, so it never touches the pane; the owner applies Edits after the
// end (ApplyJoins), also after a stop, with the joins found until then.
// Only the progress reports are synchronous calls.
#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "translator/common/custom_trans_thread.h"
#include "translator/spelling/line_joining.h"

class QProgressBar;
class QTextEdit;

namespace zendra {

class TUsunZnakiThread : public TCustomTransThread {
 public:
  // Interface thread. Bar may be null.
  TUsunZnakiThread(QTextEdit* Editor, QProgressBar* Bar);
  ~TUsunZnakiThread() override;

  QTextEdit* const Editor;
  QPointer<QProgressBar> ProgressBar;
  // The range handed in by the caller, and back to it after ApplyJoins.
  int RangeStart = 0;
  int RangeStop = 0;
  int ProgressPos = 0, ProgressMin = 0, ProgressMax = 0;
  // The joins found; read after the end.
  std::vector<TJoinEdit> Edits;

 protected:
  void Execute() override;

 private:
  void ShowProgress();

  std::u16string Text_;
};

// Interface thread: Edits applied to Editor from the back in one edit block
// (one undo restores the text), with the editor's updates suspended; the
// range moves with them. The selection ends at 0.
void ApplyJoins(QTextEdit& Editor, const std::vector<TJoinEdit>& Edits, int& RangeStart,
                int& RangeStop);

}  // namespace zendra
