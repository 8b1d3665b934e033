/*
 * Builds the paths of the help pages under the program folder and opens them as file URLs.
 * OpenManual and OpenIrregularVerbs choose the page by the current interface language, and both go
 * through OpenHelpPage, which looks for the file first.
 */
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

std::filesystem::path IrregularVerbsFile(TLangIndex InterfaceLanguage) {
  return std::filesystem::path(ProgramDirectory()) / "help" /
         (InterfaceLanguage == kLangPolish ? "irregular-verbs-pl.html"
                                           : "irregular-verbs-en.html");
}

void OpenHelpPage(const std::filesystem::path& File, std::string_view Section) {
  TTransUstawienia& settings = Settings();
  std::error_code ec;
  // The overload with an error code does not throw; a path that cannot be examined is reported
  // like a missing file.
  if (!std::filesystem::is_regular_file(File, ec)) {
    settings.Ask(GetUiTextW(settings.JezykInterfejsu, kFileNotFound) + u"\"" +
                     QString::fromStdString(File.string()).toStdU16String() + u"\"",
                 kAskOkOnly, kCentredText);
    return;
  }
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(File.string()));
  // The section is set as the URL's fragment, not added to the path, where a "#" would count as
  // part of the file name. Section "grammar" gives a URL ending in "zendra-en.html#grammar".
  if (!Section.empty())
    url.setFragment(QString::fromUtf8(Section.data(), static_cast<qsizetype>(Section.size())));
  OpenUrl(url);
}

void OpenManual(std::string_view Section) {
  OpenHelpPage(ManualFile(Settings().JezykInterfejsu), Section);
}

void OpenIrregularVerbs() { OpenHelpPage(IrregularVerbsFile(Settings().JezykInterfejsu), {}); }

}  // namespace zendra
