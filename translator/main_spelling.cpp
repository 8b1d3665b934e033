// The main window's spelling commands: the spelling check and its options,
// and the joining of single line breaks.
#include <QAction>
#include <QTextEdit>

#include "foundation/rich/rich_edit.h"
#include "foundation/ui/dialog_owner.h"
#include "translator/join_lines_window.h"
#include "translator/main_form.h"
#include "translator/spelling_dialog.h"
#include "translator/spelling_options_dialog.h"

namespace zendra {

namespace {
constexpr int kJoinQuestion = 109;
}  // namespace

void TfrmMain::ConnectSpellingCommands() {
  connect(OfferCommand("mniNarzedziaSprawdzPisownie"), &QAction::triggered, this,
          [this] { mniNarzedziaSprawdzPisownieClick(); });
  connect(OfferCommand("mniNarzedziaUsunZnaki"), &QAction::triggered, this,
          [this] { mniNarzedziaUsunZnakiClick(); });
  // Without the dialog the slot does nothing and From and To keep their values.
  Slots.RunJoinLinesInRange = [](int& From, int& To) {
    if (frmPisownia) frmPisownia->RunJoinLinesInRange(From, To);
  };
}

void TfrmMain::mniNarzedziaSprawdzPisownieClick() {
  // An open sentence view keeps both text panes disabled, and closing it enables them again before
  // the check. The slot may be unset, and during a translation it leaves the view open.
  if (Slots.CloseSentenceView) Slots.CloseSentenceView();
  // With an empty source pane the dialog is not opened.
  if (!frmPisownia2 || PaneLength(*redTop->document()) == 0) return;
  AttachToOwner(*frmPisownia2, this);
  frmPisownia2->exec();
}

void TfrmMain::mniNarzedziaUsunZnakiClick() {
  // The pointer is tested after the answer, so what counts is whether the dialog exists at the
  // moment of use.
  if (AskUiText(kJoinQuestion, kAskYesNo) == kYes && frmPisownia) frmPisownia->RunJoinLines();
}

void TfrmMain::actPisowniaOpcjeExecute() {
  if (!frmPisowniaOpcje) return;
  AttachToOwner(*frmPisowniaOpcje, this);
  frmPisowniaOpcje->exec();
}

}  // namespace zendra
