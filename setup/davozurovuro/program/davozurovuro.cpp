// Davozurovuro: the add-in configurator. With "--install" it writes what an
// installation into its own folder needs (install_step.h) without a window.
#include <QApplication>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "foundation/product_identity.h"
#include "foundation/system_info.h"
#include "setup/common/setup_actions.h"
#include "setup/davozurovuro/install_step.h"
#include "setup/davozurovuro/instal_dm.h"
#include "setup/davozurovuro/main_davozurovuro.h"
#include "setup/ui/installer_font_qt.h"
#include "setup/ui/question_dialog.h"

// The "--install" branch returns before a QApplication is made, so it needs no display; its exit
// code is 0 on success and 1 on failure. The switch counts only as the sole argument, otherwise
// the window opens.
int main(int argc, char** argv) {
  using namespace zendra;
  SetAppId(15, 3, 0, 0);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  if (argc == 2 && std::string_view(argv[1]) == "--install") {
    TSetupActions actions;
    return InstallProduct(AppId, ProgramDirectory(), actions) ? 0 : 1;
  }
  QApplication app(argc, argv);
  setup::ChooseSystemInstallerFont();
  QApplication::setApplicationDisplayName(u"Davozurovuro dodatków"_qs);
  setup::TfrmPytanie question;
  const TdmInstal data;
  // The window keeps references to question and data, so both are declared before it and destroyed
  // after it.
  TfrmMainDavozurovuro window(question, data);
  window.show();
  return QApplication::exec();
}
