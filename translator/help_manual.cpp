#include "translator/help_manual.h"

#include <QString>
#include <QUrl>

#include "configuration/settings.h"
#include "foundation/system_info.h"
#include "foundation/ui/shell_ui.h"
#include "foundation/ui_texts.h"

namespace zendra {

namespace {

constexpr int kFileNotFound = 104;
constexpr int kAskOkOnly = 0;
constexpr int kCentredText = 2;

}  // namespace

std::filesystem::path ManualFile(TLangIndex InterfaceLanguage) {
  return std::filesystem::path(ProgramDirectory()) / "help" /
         (InterfaceLanguage == kLangPolish ? "zendra-pl.html" : "zendra-en.html");
}

void OpenManual(std::string_view Section) {
  TTransUstawienia& settings = Settings();
  const std::filesystem::path file = ManualFile(settings.JezykInterfejsu);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    settings.Ask(GetUiTextW(settings.JezykInterfejsu, kFileNotFound) + u"\"" +
                     QString::fromStdString(file.string()).toStdU16String() + u"\"",
                 kAskOkOnly, kCentredText);
    return;
  }
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
  url.setFragment(QString::fromUtf8(Section.data(), static_cast<qsizetype>(Section.size())));
  OpenUrl(url);
}

}  // namespace zendra
