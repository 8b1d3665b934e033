// Language text and entry elements in rich edits and edits, with the entry
// colours of the settings the program starts with.
#include "configuration/ui/language_text.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "configuration/settings.h"
#include "configuration/tests/product_start.h"
#include "configuration/ui/editor_fonts.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_char_format.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/text_literal.h"
#include "foundation/ui/tests/qt_application.h"

namespace zendra {
namespace {

// The format of the character at a selection position (its run's format).
QTextCharFormat FormatAt(const QTextEdit& editor, int position) {
  QTextCursor c(editor.document());
  // A cursor reports the format of the character before it, so the character at position is read
  // from position + 1.
  c.setPosition(position + 1);
  return c.charFormat();
}

// Starts the product in the English-Polish mode and gives the view a default font of Arial 10, the
// base from which the sizes expected below are reckoned.
class LanguageTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::StartProduct(SlZewEngPol, home);
    Settings().InitDefaults({});
    QFont font("Arial");
    font.setPointSize(10);
    view.document()->setDefaultFont(font);
  }

  // Members are constructed in the order of their declaration and before SetUp runs, so an
  // application made in SetUp would come too late for the QTextEdit member. This one must stay
  // above view.
  struct TApplication {
    TApplication() { testing::TestApplication(); }
  } application;  // before the widgets
  testing::TempFolder home;
  QTextEdit view;
};

TEST_F(LanguageTextTest, EveryKindHasItsLook) {
  // The user's colours, so that no two entry colours are alike.
  Settings().KolorHaslo = 0x0000AA;
  // Colours have red in the low byte: this one is pure green and the one above pure red. Both are
  // set before the table, which copies the values.
  Settings().KolorOdpowiednik = 0x00AA00;
  const TTransUstawienia& s = Settings();
  struct Case {
    std::uint8_t kind;
    double size;
    bool bold, italic;
    int colour;  // -1: the view's background
    const char* face;
    int charset;  // of the text written; 238 for the languages' own
  };
  // With the base of 10 points, a size of 12 means two points above the view's font. Kind 6 is
  // hidden by being written in the background colour, and kind 11 is the one with its own face and
  // the symbol character set, even though the language is Polish.
  const Case cases[] = {
      {0, 12, true, false, s.KolorHaslo, "Arial", 238},
      {1, 10, false, false, s.KolorHaslo, "Arial", 238},
      {2, 12, false, true, s.KolorGramInne, "Arial", 238},
      {3, 12, false, true, s.KolorHaslo, "Arial", 238},
      {4, 10, true, false, s.KolorHaslo, "Arial", 238},
      {5, 10, false, false, s.KolorOdpowiednik, "Arial", 238},
      {6, 10, false, false, -1, "Arial", 238},
      {7, 10, false, true, s.KolorGramCzescMowy, "Arial", 238},
      {8, 10, false, true, s.KolorGramRodzaj, "Arial", 238},
      {9, 10, false, true, s.KolorGramInne, "Arial", 238},
      {10, 10, false, true, s.KolorOdpowiednik, "Arial", 238},
      {11, 12, true, false, s.KolorHaslo, "STEDT", 2},
      {12, 12, false, false, s.KolorHaslo, "Times New Roman", 238},
      {13, 12, false, false, s.KolorHaslo, "Arial", 238},
      {14, 10, false, false, clBlack, "Arial", 238},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // WriteEntryElement appends, so the previous kind's text has to go first.
    view.clear();
    WriteEntryElement(&view, "dom", c.kind, kLangPolish, false, false, false);
    ASSERT_EQ(view.toPlainText(), "dom");
    const QTextCharFormat f = FormatAt(view, 1);
    EXPECT_EQ(f.fontPointSize(), c.size);
    EXPECT_EQ(f.fontWeight() == QFont::Bold, c.bold);
    EXPECT_EQ(f.fontItalic(), c.italic);
    EXPECT_EQ(f.foreground().color(),
              c.colour < 0 ? view.palette().color(QPalette::Base) : ColorFromWindows(c.colour));
    EXPECT_EQ(FontFamilyOfFormat(f), c.face);
    EXPECT_EQ(CharsetOfFormat(f), c.charset);
  }
}

TEST_F(LanguageTextTest, SmallerTakesTwoPointsAndHiddenTextBecomesTwoPoint) {
  // Kind 0 goes from 12 to 10, kind 5 from 10 to 8 and kind 11 from 12 to 10, but hidden kind 6
  // drops to a fixed 2 rather than to 8.
  const std::pair<std::uint8_t, double> cases[] = {{0, 10}, {5, 8}, {6, 2}, {11, 10}};
  for (const auto& [kind, size] : cases) {
    SCOPED_TRACE(int(kind));
    view.clear();
    WriteEntryElement(&view, "x", kind, kLangEnglish, false, false, true);
    EXPECT_EQ(FormatAt(view, 0).fontPointSize(), size);
  }
}

TEST_F(LanguageTextTest, ElementsAreAppendedWithTheirLines) {
  view.setReadOnly(true);
  view.setPlainText("ab");
  // The cursor is put at the start to show that elements go to the end of the text regardless of
  // it.
  view.moveCursor(QTextCursor::Start);
  // The first two flags ask for a line break before and after the element. The view is read-only
  // for the user, yet the write succeeds.
  WriteEntryElement(&view, "dzień"_cp1250, 5, kLangPolish, true, true, false);
  // An empty element still adds its break, which gives the blank line in the result.
  WriteEntryElement(&view, {}, 5, kLangPolish, false, true, false);
  // Kind 11 keeps byte 0xE8 as U+00E8; read as cp1250 it would become U+010D.
  WriteEntryElement(&view, "[ha\xE8s]", 11, kLangEnglish, false, false, false);
  EXPECT_EQ(view.toPlainText(), u"ab\ndzie\u0144\n\n[ha\u00E8s]");
  EXPECT_TRUE(view.isReadOnly());
}

TEST_F(LanguageTextTest, LanguageTextGoesIntoEditsAsUnicode) {
  // One byte per letter in cp1250; the four bytes must arrive as four Unicode characters.
  const std::string text(std::string_view("żółw"_cp1250));
  QLineEdit edit;
  edit.setReadOnly(true);
  InsertLanguageText(&edit, text, kLangPolish, 0, 0);
  // An empty text changes nothing.
  InsertLanguageText(&edit, {}, kLangPolish, 0, 0);
  EXPECT_EQ(edit.text(), u"\u017C\u00F3\u0142w");
  EXPECT_TRUE(edit.isReadOnly());

  // A rich edit's selection is replaced in the language's character set.
  QTextEdit pane;
  pane.setPlainText("a-b");
  QTextCursor c = pane.textCursor();
  c.setPosition(1);
  // Selects the "-", which the insertion then replaces.
  c.setPosition(2, QTextCursor::KeepAnchor);
  pane.setTextCursor(c);
  InsertLanguageText(&pane, text, kLangPolish, 0, 0);
  EXPECT_EQ(pane.toPlainText(), u"a\u017C\u00F3\u0142wb");
  // Position 2 is the second inserted letter, so the format is that of the new text and not of the
  // "a" before it.
  EXPECT_EQ(CharsetOfFormat(FormatAt(pane, 2)), 238);

  // Controls that are no edits get nothing.
  QLabel label;
  InsertLanguageText(&label, text, kLangPolish, 0, 0);
  EXPECT_TRUE(label.text().isEmpty());
}

TEST_F(LanguageTextTest, SymbolTextKeepsEveryByte) {
  std::string bytes;
  // Bytes 32 to 255 make 224 characters, and byte b is expected at index b - 32.
  for (int b = 32; b < 256; ++b) bytes += static_cast<char>(b);
  QTextEdit pane;
  InsertSymbolText(&pane, bytes);
  // Empty input adds nothing, so the size below stays 224.
  InsertSymbolText(&pane, {});
  const QString text = pane.toPlainText();
  ASSERT_EQ(text.size(), 224);
  // Byte 39 must stay a plain apostrophe, and 0xE8 must keep its value as a code point instead of
  // going through a language's code page.
  EXPECT_EQ(text[39 - 32], QChar(u'\''));
  EXPECT_EQ(text[0xE8 - 32], QChar(u'\u00E8'));
  EXPECT_EQ(CharsetOfFormat(FormatAt(pane, 5)), 2);
}

}  // namespace
}  // namespace zendra
