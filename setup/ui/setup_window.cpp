/*
 * Lays out the fixed frame of a setup window and its pair of language buttons in pixels.
 * BuildSetupWindowFrame sizes the window, places panels, picture and buttons inside it, and hands
 * the pointers back for the caller to fill in. MakeLanguageButtons has to come before
 * PlaceLanguageChoice, which works on existing buttons and places them by the label's new text.
 */
#include "setup/ui/setup_window.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "foundation/product_identity.h"
#include "setup/common/installer_texts.h"
#include "translator/named.h"

namespace zendra::setup {

Qt::WindowFlags SetupWindowFlags() {
  // CustomizeWindowHint turns off the default decorations, so only the title asked for here
  // remains.
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::MSWindowsFixedSizeDialogHint;
}

TSetupWindowFrame BuildSetupWindowFrame(QWidget& Window, QPixmap (*Picture)(int Width, int Height),
                                        const char* LeftButton, const char* RightButton) {
  QFont f(u"Arial"_qs);
  // A size in pixels keeps the text in step with the pixel geometry below, whatever the screen's
  // DPI.
  f.setPixelSize(11);
  Window.setFont(f);
  Window.setFixedSize(kSetupWindowWidth, kSetupWindowHeight);

  TSetupWindowFrame frame{};
  frame.pnlLeft = Named<QFrame>("pnlLeft", &Window);
  frame.pnlLeft->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame.pnlLeft->setGeometry(0, 0, kSetupPictureWidth, kSetupWindowHeight);
  frame.Image1 = Named<QLabel>("Image1", frame.pnlLeft);
  frame.Image1->setScaledContents(true);
  // The inset of 2 on each side leaves the raised border of the panel visible; the picture is
  // asked for at the same 133 x 349.
  frame.Image1->setGeometry(2, 2, kSetupPictureWidth - 4, kSetupWindowHeight - 4);
  frame.Image1->setPixmap(Picture(kSetupPictureWidth - 4, kSetupWindowHeight - 4));

  frame.pnlMain = Named<QFrame>("pnlMain", &Window);
  const int mainWidth = kSetupWindowWidth - kSetupPictureWidth;
  frame.pnlMain->setGeometry(kSetupPictureWidth, 0, mainWidth, kSetupWindowHeight);

  frame.pnlBottom = Named<QFrame>("pnlBottom", frame.pnlMain);
  frame.pnlBottom->setGeometry(0, kSetupWindowHeight - kSetupBottomHeight, mainWidth,
                               kSetupBottomHeight);
  frame.Bevel1 = Named<QFrame>("Bevel1", frame.pnlBottom);
  frame.Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  frame.Bevel1->setGeometry(3, 0, mainWidth - 6, 2);
  frame.LeftButton = Named<QPushButton>(LeftButton, frame.pnlBottom);
  frame.LeftButton->setGeometry(8, 8, 100, 25);
  frame.LeftButton->setDefault(true);
  frame.RightButton = Named<QPushButton>(RightButton, frame.pnlBottom);
  // The main panel is 633 - 137 = 496 wide, so this button starts at 388 and ends 8 before the
  // edge.
  frame.RightButton->setGeometry(mainWidth - 8 - 100, 8, 100, 25);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->availableGeometry();
    Window.move(r.left() + (r.width() - kSetupWindowWidth) / 2,
                r.top() + (r.height() - kSetupWindowHeight) / 2);
  }
  return frame;
}

void MakeLanguageButtons(QWidget& Parent, QToolButton*& Native, const char* NativeName,
                         QToolButton*& Foreign, const char* ForeignName, QSize Size) {
  // The group is no widget and shows nothing; Parent owns it, so it lives as long as the buttons
  // it ties together.
  auto* group = new QButtonGroup(&Parent);
  group->setExclusive(true);
  Native = Named<QToolButton>(NativeName, &Parent);
  Foreign = Named<QToolButton>(ForeignName, &Parent);
  for (QToolButton* b : {Native, Foreign}) {
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setIconSize(QSize(32, 18));
    b->resize(Size);
    group->addButton(b);
  }
  Native->setChecked(true);
}

void PlaceLanguageChoice(QLabel& Label, QToolButton& Native, QToolButton& Foreign, TLangIndex Lang,
                         const QPixmap& NativeFlag, const QPixmap& ForeignFlag) {
  Native.setIcon(QIcon(NativeFlag));
  Foreign.setIcon(QIcon(ForeignFlag));
  Label.setText(FormattedInstallerText(
      Lang, 9, {GetInstallerText(NativeLang, 10), GetInstallerText(ForeignLang, 10)}));
  // Has to follow setText and precede the moves, which read the label's new width and height.
  Label.adjustSize();
  // A button taller than the label starts above it: heights 13 and 24 give (13 - 24) / 2 = -5.
  Native.move(Label.x() + Label.width() + 4, Label.y() + (Label.height() - Native.height()) / 2);
  Foreign.move(Native.x() + Native.width(), Native.y());
}

QString FormattedInstallerText(TLangIndex Lang, int Id, const std::vector<TFormatArg>& Args) {
  return QString::fromStdU16String(FormatWideLang(GetInstallerText(Lang, Id), Args, Lang));
}

}  // namespace zendra::setup
