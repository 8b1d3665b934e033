#include "foundation/ui/shell_ui.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QIcon>
#include <QVariant>
#include <QWidget>
#include <filesystem>
#include <system_error>
#include <utility>

#include "foundation/help_viewer.h"
#include "foundation/mail_link.h"
#include "foundation/product_identity.h"
#include "foundation/system_info.h"

namespace zendra {

namespace {

TUrlOpener& UrlOpener() {
  static TUrlOpener opener;
  return opener;
}

std::string InProgramFolder(const std::string& name) {
  return (std::filesystem::path(ProgramDirectory()) / name).string();
}

bool FileExists(const std::string& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

void SetUrlOpener(TUrlOpener Opener) { UrlOpener() = std::move(Opener); }

bool OpenUrl(const QUrl& Url) {
  if (const TUrlOpener& opener = UrlOpener()) return opener(Url);
  return QDesktopServices::openUrl(Url);
}

void SetHelpContext(QWidget* Control, int Context) {
  if (Control != nullptr) Control->setProperty(kHelpContextProperty, Context);
}

int HelpContextOf(const QWidget* Control) {
  if (Control == nullptr) return 0;
  bool ok = false;
  const int context = Control->property(kHelpContextProperty).toInt(&ok);
  return ok ? context : 0;
}

int HelpContextFrom(const QWidget* Control) {
  while (Control != nullptr && HelpContextOf(Control) == 0 && Control->parentWidget() != nullptr) {
    Control = Control->parentWidget();
  }
  const int context = HelpContextOf(Control);
  return context <= 0 ? 1 : context;
}

std::string ChosenHelpFile(const std::string& HelpFile, const std::string& LocalFile,
                           bool PreferLocal) {
  std::string file = HelpFile;
  if (PreferLocal && !LocalFile.empty() && FileExists(InProgramFolder(LocalFile))) {
    file = LocalFile;
  }
  return file.empty() ? file : InProgramFolder(file);
}

void ShowHelpContext(const std::string& HelpFile, int Context, bool FromActiveControl,
                     const std::string& LocalFile, bool PreferLocal) {
  const std::string file = ChosenHelpFile(HelpFile, LocalFile, PreferLocal);
  if (file.empty()) return;

  if (FromActiveControl) {
    const QWidget* control = QApplication::focusWidget();
    if (control == nullptr) control = QApplication::activeWindow();
    Context = control != nullptr ? HelpContextFrom(control) : (Context <= 0 ? 1 : Context);
  }
  if (!FileExists(file)) return;

  if (AppId >= 7 && AppId <= 15 && Context >= 1000 && HtmlHelpAvailable()) {
    CallHtmlHelp(0, file.c_str(), kHhHelpContext, static_cast<std::uintptr_t>(Context));
    return;
  }
  OpenUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(file))));
}

bool SendTextByMail(std::u16string_view Text) {
  const QUrl url =
      QUrl::fromEncoded(QByteArray::fromStdString(MailLinkOfText(Text)), QUrl::StrictMode);
  return url.isValid() && OpenUrl(url);
}

void LoadApplicationIcon(std::string_view ResourceName) {
  if (ResourceName.empty()) return;
  const QIcon icon(QStringLiteral(":/icons/") +
                   QString::fromUtf8(ResourceName.data(), qsizetype(ResourceName.size())));
  if (icon.isNull() || icon.availableSizes().isEmpty()) return;
  QApplication::setWindowIcon(icon);
}

}  // namespace zendra
