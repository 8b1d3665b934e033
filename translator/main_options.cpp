#include "translator/main_options.h"

#include "configuration/settings.h"
#include "foundation/product_identity.h"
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
  // The interface-language command switches between the two languages.
  if (!Window.Slots.ChangeInterfaceLanguage) {
    Window.Slots.ChangeInterfaceLanguage = [] {
      TTransUstawienia& settings = Settings();
      settings.SetInterfaceLanguage(settings.JezykInterfejsu == FirstInterfaceLang
                                        ? SecondInterfaceLang
                                        : FirstInterfaceLang);
    };
  }
}

}  // namespace zendra
