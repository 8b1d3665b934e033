#include "translator/main_options.h"

#include "configuration/settings.h"
#include "translator/main_form.h"
#include "translator/options/options_dialog.h"

namespace zendra {

void ConnectOptionsDialog(TfrmMain& Window) {
  Window.Slots.ShowOptions = [](int Page) {
    if (!frmOpcjeTrans) return;
    if (Page == 0) {
      frmOpcjeTrans->exec();
    } else {
      frmOpcjeTrans->ShowPage(Page);
    }
  };
}

}  // namespace zendra
