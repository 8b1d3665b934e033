/*
 * Fills one callback slot of the window; the callback looks for the dialog at each call, so it can
 * be installed before the dialog exists.
 */
#include "translator/main_options.h"

#include "configuration/settings.h"
#include "foundation/ui/dialog_owner.h"
#include "translator/main_form.h"
#include "translator/options/options_dialog.h"

namespace zendra {

void ConnectOptionsDialog(TfrmMain& Window) {
  Window.Slots.ShowOptions = [&Window](int Page) {
    if (!frmOpcjeTrans) return;
    AttachToOwner(*frmOpcjeTrans, &Window);
    if (Page == 0) {
      frmOpcjeTrans->exec();
    } else {
      frmOpcjeTrans->ShowPage(Page);
    }
  };
}

}  // namespace zendra
