/*
 * Connects the settings object to Qt. InstallSettingsWindowHooks fills its hooks with functions
 * that set title, icon and fonts, query character sets and show questions. SetQuestionOwner only
 * stores a window, which the Ask hook looks up at each question, so it may be called before or
 * after the install.
 */
#include "configuration/ui/window_hooks_qt.h"

#include <QApplication>
#include <QPointer>
#include <QToolTip>
#include <string>

#include "configuration/settings.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/question_dialog.h"
#include "foundation/code_pages.h"
#include "foundation/ui/dialog_owner.h"
#include "foundation/ui/font_charsets_ui.h"
#include "foundation/ui/shell_ui.h"

namespace zendra {
namespace {

// A QPointer becomes null when its widget is destroyed, so the Ask hook never gets a dangling
// owner.
QPointer<QWidget> questionOwner;

void SetScreenFonts(const TFont& Font) {
  // Starting from the current font keeps its weight and style; only face and size are replaced.
  QFont tips = QToolTip::font();
  CopyFaceAndSize(tips, Font);
  QToolTip::setFont(tips);
  for (const char* menus : {"QMenu", "QMenuBar"}) {
    QFont f = QApplication::font(menus);
    CopyFaceAndSize(f, Font);
    QApplication::setFont(f, menus);
  }
}

}  // namespace

void SetQuestionOwner(QWidget* Owner) { questionOwner = Owner; }

void InstallSettingsWindowHooks() {
  TSettingsWindowHooks& hooks = Settings().WindowHooks;
  hooks.SetTitleAndIcon = [](const std::string& Title, std::string_view IconName) {
    QGuiApplication::setApplicationDisplayName(
        QString::fromStdU16String(AnsiToWideLang(Title, kLangPolish)));
    if (!IconName.empty()) LoadApplicationIcon(std::string(IconName) + ".png");
  };
  hooks.FontSupportsCharset = [](std::string_view Face, std::string_view CharsetName) {
    return FontSupportsCharset(FaceName(Face), CharsetName);
  };
  hooks.SetScreenFonts = SetScreenFonts;
  hooks.Ask = [](std::u16string_view Text, int Kind, int Alignment) {
    // The question belongs over the window the user sees, never over a
    // hidden one (the main window of the dictionary program).
    TfrmPytanie& dialog = frmPytanie();
    QWidget* owner = VisibleOwner(&dialog, questionOwner.data());
    AttachToOwner(dialog, owner);
    // The text is passed with its length, since a string view need not end in a zero; the QString
    // holds its own copy.
    return dialog.Ask(
        owner,
        QString(reinterpret_cast<const QChar*>(Text.data()), static_cast<qsizetype>(Text.size())),
        Kind, Alignment);
  };
}

}  // namespace zendra
