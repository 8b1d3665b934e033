/*
 * Checks how a settings font reaches line edits, rich edits and bare character formats, part by
 * part as a mask selects. The expected character set follows the language passed in, not the font:
 * the fixture's font is Russian, so a result of EASTEUROPE_CHARSET can only come from the
 * language. Colour byte order and the hit test for the pointer are checked here too.
 */
#include "configuration/ui/editor_fonts.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTextCharFormat>
#include <QTextEdit>

#include "configuration/settings.h"
#include "foundation/font_charsets.h"
#include "foundation/rich/rich_char_format.h"
#include "foundation/ui/tests/qt_application.h"

namespace zendra {
namespace {

class EditorFontsTest : public ::testing::Test {
 protected:
  // Widgets need the application object, so it is obtained before a test body makes one.
  void SetUp() override { testing::TestApplication(); }
  // The dictionary font of the settings rows, bold and coloured.
  const TFont font{"Tahoma", 14, RUSSIAN_CHARSET, fsBold, clBlue};
};

TEST_F(EditorFontsTest, EditsTakeTheMaskedPartsAndTheLanguagesCharacterSet) {
  QLineEdit edit;
  edit.setFont(QFont("Arial", 9));
  ApplyEditFont(&edit, font, kLangEnglish, kFontFace | kFontSize | kFontCharset);
  // Style and colour are outside the mask and keep the edit's own values, 0 and clBlack; the
  // second call adds them and leaves the rest.
  EXPECT_EQ(ControlFont(&edit), (TFont{"Tahoma", 14, EASTEUROPE_CHARSET, 0, clBlack}));
  ApplyEditFont(&edit, font, kLangEnglish, kFontStyle | kFontColour);
  EXPECT_EQ(ControlFont(&edit), (TFont{"Tahoma", 14, EASTEUROPE_CHARSET, fsBold, clBlue}));

  QLabel label;
  const TFont before = ControlFont(&label);
  // A label is not an edit, so its font stays as it was.
  ApplyEditFont(&label, font, kLangEnglish, 31);
  EXPECT_EQ(ControlFont(&label), before);
}

TEST_F(EditorFontsTest, RichEditsAlsoTypeInTheFont) {
  QTextEdit pane;
  ApplyRichEditFont(&pane, font, kLangPolish, 31);
  EXPECT_EQ(pane.document()->defaultFont().family(), "Tahoma");
  EXPECT_EQ(pane.document()->defaultFont().pointSize(), 14);
  pane.insertPlainText("a");
  QTextCursor c(pane.document());
  // A cursor reports the format of the character before it, so position 1 reads the "a".
  c.setPosition(1);
  EXPECT_EQ(CharsetOfFormat(c.charFormat()), EASTEUROPE_CHARSET);
  EXPECT_EQ(c.charFormat().foreground().color(), ColorFromWindows(clBlue));
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(EditorFontsTest, AttributesGetOnlyTheMaskedParts) {
  QTextCharFormat f;
  CopyFontToAttributes(f, font, kLangPolish, kFontCharset | kFontColour);
  EXPECT_EQ(CharsetOfFormat(f), EASTEUROPE_CHARSET);
  EXPECT_EQ(f.foreground().color(), ColorFromWindows(clBlue));
  // Parts outside the mask must stay unset rather than be written with a default.
  EXPECT_FALSE(f.hasProperty(QTextFormat::FontFamilies));
  EXPECT_FALSE(f.hasProperty(QTextFormat::FontPointSize));
  EXPECT_FALSE(f.hasProperty(QTextFormat::FontWeight));
}

TEST_F(EditorFontsTest, WindowsColoursAreBlueGreenRed) {
  // Red is the low byte: 0x336699 has red 0x99, green 0x66 and blue 0x33.
  EXPECT_EQ(ColorFromWindows(0x00336699), QColor(0x99, 0x66, 0x33));
  EXPECT_EQ(WindowsFromColor(QColor(0x99, 0x66, 0x33)), 0x00336699);
}

TEST_F(EditorFontsTest, ThePointerIsOverTheControlUpToItsEdges) {
  QWidget window;
  window.setGeometry(100, 50, 300, 200);
  QLabel control(&window);
  control.setGeometry(10, 20, 40, 30);
  window.show();
  const QPoint o = control.mapToGlobal(QPoint(0, 0));
  // The control is 40 x 30, so its last pixel is (39, 29), yet (40, 30) still counts as over it;
  // 41 across or 31 down does not.
  const std::pair<QPoint, bool> cases[] = {
      {o, true},
      {o + QPoint(40, 30), true},
      {o + QPoint(20, 15), true},
      {o + QPoint(41, 10), false},
      {o + QPoint(10, 31), false},
      {o + QPoint(-1, 0), false},
      {o + QPoint(0, -1), false},
  };
  for (const auto& [point, over] : cases) {
    SCOPED_TRACE(::testing::Message() << point.x() << "," << point.y());
    EXPECT_EQ(IsPointOverControl(&control, point), over);
  }
}

}  // namespace
}  // namespace zendra
