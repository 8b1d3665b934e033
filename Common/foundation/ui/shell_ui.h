// Help files, mail and the application icon, through the desktop.
//
// Links and files are opened by the desktop (QDesktopServices::openUrl) or by
// the opener a test installs. Interface thread only.
#pragma once

#include <QUrl>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace zendra {

// Opens a link; true when the desktop took the request.
using TUrlOpener = std::function<bool(const QUrl& Url)>;

// An empty opener restores the desktop's.
void SetUrlOpener(TUrlOpener Opener);
bool OpenUrl(const QUrl& Url);

// A control's help context is its int property "HelpContext"; 0 (or no
// property) means none, and the control's parent is asked instead.
inline constexpr char kHelpContextProperty[] = "HelpContext";
void SetHelpContext(QWidget* Control, int Context);
int HelpContextOf(const QWidget* Control);

// The help context of Control or of the nearest of its parents that has one
// (the climb stops at the first context that is not 0, or at the window); a
// context of 0 or less, or no control, gives 1.
int HelpContextFrom(const QWidget* Control);

// The full path of the file that step 1 below chooses; empty when none.
std::string ChosenHelpFile(const std::string& HelpFile, const std::string& LocalFile,
                           bool PreferLocal);

// Shows help:
// 1. The file is LocalFile when PreferLocal is set, LocalFile is given and it
//    exists in the program's folder, else HelpFile; a relative name is taken
//    in the program's folder.
// 2. With FromActiveControl the context is HelpContextFrom the focused control
//    (or the active window when no control has the focus).
// 3. For products 7 to 15, a context of 1000 or more goes to the HTML help
//    viewer when one is bound (help_viewer.h).
// 4. Otherwise the desktop opens the file. A missing file shows nothing.
void ShowHelpContext(const std::string& HelpFile, int Context, bool FromActiveControl,
                     const std::string& LocalFile, bool PreferLocal);

// Opens a new message of the user's mail program with the text as its body
// (MailLinkOfText); true when the desktop took the request.
bool SendTextByMail(std::u16string_view Text);

// The application's icon from the program's resource ":/icons/<name>"
// (the name carries the file's extension). Nothing for an empty name; an icon
// that cannot be read leaves the icon as it was.
void LoadApplicationIcon(std::string_view ResourceName);

}  // namespace zendra
