// Purgana: the uninstaller. Started without arguments it restarts from a
// copy in a private temporary folder (self_deleting_copy.h); the copy, given
// "/doit", shows the wizard. "--dry-run" prints the plan of the removal with
// the options' defaults, one change a line, and changes nothing.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/system_info.h"
#include "foundation/wide_text.h"
#include "setup/common/installer_tables.h"
#include "setup/common/installer_texts.h"
#include "setup/davozurovuro/instal_dm.h"
#include "setup/purgana/main_purgana.h"
#include "setup/purgana/self_deleting_copy.h"
#include "setup/purgana/uninstall_steps.h"
#include "setup/ui/installer_font_qt.h"
#include "setup/ui/question_dialog.h"

int main(int argc, char** argv) {
  using namespace zendra;
  SetAppId(15, 3, 0, 0);
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  switch (ChoosePurganaStart(arguments, ProgramFileName())) {
    case TPurganaStart::Ended:
      return 0;
    case TPurganaStart::DryRun: {
      TRecordingSetupActions dryRun;
      RunUninstall(AppId, {}, dryRun);
      for (const std::string& line : dryRun.Changes()) std::printf("%s\n", line.c_str());
      return 0;
    }
    case TPurganaStart::Wizard:
      break;
  }
  QApplication app(argc, argv);
  setup::ChooseSystemInstallerFont();
  // Until the window shows its own, in the interface language.
  QApplication::setApplicationDisplayName(QString::fromStdU16String(
      FormatWideLang(GetInstallerText(NativeLang, 241),
                     {AnsiToWideLang(ProductTitles(AppId, NativeLang), NativeLang)}, NativeLang)));
  setup::TfrmPytanie question;
  const TdmInstal data;
  TfrmMainPurgana window(question, data);
  window.show();
  return QApplication::exec();
}
