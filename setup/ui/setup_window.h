// The frame the setup windows share: a fixed 633 x 353 window in Arial
// without border icons, centred on the screen, with the picture panel at the
// left and the main panel holding the bottom panel, its bevel and two
// buttons, the default one at the left and the other at the right; and
// their language choice, a label with two flag buttons right of it.
#pragma once

#include <QPixmap>
#include <QString>
#include <vector>

#include "foundation/lang_types.h"
#include "foundation/wide_text.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace zendra::setup {

inline constexpr int kSetupWindowWidth = 633;
inline constexpr int kSetupWindowHeight = 353;
inline constexpr int kSetupPictureWidth = 137;
inline constexpr int kSetupBottomHeight = 37;

// The window flags of a setup window: a title, no border icons.
Qt::WindowFlags SetupWindowFlags();

struct TSetupWindowFrame {
  QFrame* pnlLeft;
  QLabel* Image1;
  QFrame* pnlMain;
  QFrame* pnlBottom;
  QFrame* Bevel1;
  QPushButton* LeftButton;
  QPushButton* RightButton;
};

// Picture draws the left panel's picture at the size asked.
TSetupWindowFrame BuildSetupWindowFrame(QWidget& Window, QPixmap (*Picture)(int Width, int Height),
                                        const char* LeftButton, const char* RightButton);

// Two checkable flat flag buttons of one exclusive group in Parent.
void MakeLanguageButtons(QWidget& Parent, QToolButton*& Native, const char* NativeName,
                         QToolButton*& Foreign, const char* ForeignName, QSize Size);
// Label := text 9 of Lang with the names of both languages (text 10); the
// buttons show the flags, the first 4 pixels right of the label.
void PlaceLanguageChoice(QLabel& Label, QToolButton& Native, QToolButton& Foreign, TLangIndex Lang,
                         const QPixmap& NativeFlag, const QPixmap& ForeignFlag);

// Text Id of Lang formatted with Args (FormatWideLang).
QString FormattedInstallerText(TLangIndex Lang, int Id, const std::vector<TFormatArg>& Args);

}  // namespace zendra::setup
