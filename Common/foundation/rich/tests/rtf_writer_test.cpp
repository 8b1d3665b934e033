#include "foundation/rich/rtf_writer.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include "foundation/rich/rich_char_format.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/rich/rtf_reader.h"
#include "qt_app.h"

namespace zendra {
namespace {

// One run as the writer and reader must keep it.
struct TextRun {
  QString text;
  QString family;
  double size;
  bool bold, italic, underline, strike;
  QColor foreground, background;
  int charset;
  int offset;
  bool operator==(const TextRun&) const = default;
};

void PrintTo(const TextRun& r, std::ostream* os) {
  *os << r.text.toStdString() << " " << r.family.toStdString() << " " << r.size << " b" << r.bold
      << " i" << r.italic << " u" << r.underline << " s" << r.strike << " fg"
      << r.foreground.name().toStdString() << " bg" << r.background.name().toStdString() << " cs"
      << r.charset << " up" << r.offset;
}

std::vector<TextRun> Runs(const QTextDocument& doc) {
  std::vector<TextRun> runs;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat c = f.charFormat();
      runs.push_back(
          {f.text(), FontFamilyOfFormat(c), c.fontPointSize(), c.fontWeight() == QFont::Bold,
           c.fontItalic(), c.fontUnderline(), c.fontStrikeOut(),
           c.hasProperty(QTextFormat::ForegroundBrush) ? c.foreground().color() : QColor(),
           c.hasProperty(QTextFormat::BackgroundBrush) ? c.background().color() : QColor(),
           CharsetOfFormat(c).value_or(-1), VerticalOffsetOfFormat(c)});
    }
  }
  return runs;
}

class RtfWriterTest : public ::testing::Test {
 protected:
  void Insert(const QString& text, const TextRun& r) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{r.family});
    f.setFontPointSize(r.size);
    f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(r.italic);
    f.setFontUnderline(r.underline);
    f.setFontStrikeOut(r.strike);
    if (r.foreground.isValid()) f.setForeground(r.foreground);
    if (r.background.isValid()) f.setBackground(r.background);
    SetFormatCharset(f, r.charset);
    SetFormatVerticalOffset(f, r.offset, r.size);
    InsertPaneText(cursor_, text);
    const int end = cursor_.position();
    cursor_.setPosition(end - static_cast<int>(text.size()), QTextCursor::KeepAnchor);
    cursor_.setCharFormat(f);
    cursor_.setPosition(end);
  }

  testing::WithApplication app_;
  QTextDocument doc_;
  QTextCursor cursor_{&doc_};
};

// A bold 14-point "żółć" and a plain paragraph come back with the same text
// and formats.
TEST_F(RtfWriterTest, BoldPolishWordAndPlainParagraphRoundTrip) {
  Insert(QString::fromStdU16String(u"żółć"),
         {{}, "Arial", 14, true, false, false, false, {}, {}, 238, 0});
  cursor_.insertBlock();
  Insert("plain paragraph", {{}, "Arial", 10, false, false, false, false, {}, {}, 238, 0});

  const std::string rtf = WriteRtf(doc_, {kCodePageCentralEurope});
  EXPECT_NE(rtf.find(R"(\ansicpg1250)"), std::string::npos);
  // Readers without Unicode get the letters of the font's code page.
  EXPECT_NE(rtf.find(R"(\u380\'bf\u243\'f3\u322\'b3\u263\'e6)"), std::string::npos) << rtf;

  QTextDocument back;
  const TRtfReadReport report = ReadRtf(rtf, back);
  EXPECT_FALSE(report.Damaged);
  EXPECT_EQ(PaneText(back), QString::fromStdU16String(u"żółć\rplain paragraph"));
  const std::vector<TextRun> runs = Runs(back);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0].bold);
  EXPECT_EQ(runs[0].size, 14);
  EXPECT_FALSE(runs[1].bold);
  EXPECT_EQ(runs[1].size, 10);
  EXPECT_EQ(Runs(back), Runs(doc_));
}

TEST_F(RtfWriterTest, EveryFormatAndSpecialCharacterRoundTrips) {
  const std::vector<std::pair<QString, TextRun>> runs = {
      {"plain ", {{}, "Liberation Serif", 12, false, false, false, false, {}, {}, 0, 0}},
      {"all on",
       {{},
        "Liberation Serif",
        12,
        true,
        true,
        true,
        true,
        QColor(1, 2, 3),
        QColor(250, 250, 0),
        0,
        0}},
      {" up", {{}, "Liberation Serif", 9, false, false, false, false, {}, {}, 0, 6}},
      {" down", {{}, "Liberation Serif", 9, false, false, false, false, {}, {}, 0, -6}},
      {QString::fromStdU16String(u" Да {\\} \t\v\u00A0\u00AD\u2011 \U0001F600 ż"),
       {{}, "DejaVu Sans", 11.5, false, true, false, false, QColor(255, 0, 0), {}, 204, 0}},
      {QString::fromStdU16String(u"ęą"),
       {{}, "DejaVu Sans", 11.5, false, false, false, false, {}, {}, 238, 0}},
  };
  for (const auto& [text, run] : runs) Insert(text, run);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  centred.setLeftMargin(48);
  centred.setTextIndent(-24);
  centred.setBottomMargin(10);
  cursor_.insertBlock(centred);
  Insert("second", runs[0].second);

  QTextDocument back;
  ReadRtf(WriteRtf(doc_), back);
  EXPECT_EQ(PaneText(back), PaneText(doc_));
  EXPECT_EQ(Runs(back), Runs(doc_));
  const QTextBlockFormat second = back.lastBlock().blockFormat();
  EXPECT_EQ(second.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(second.leftMargin(), 48);
  EXPECT_EQ(second.textIndent(), -24);
  EXPECT_EQ(second.bottomMargin(), 10);
}

TEST_F(RtfWriterTest, ControlCharactersAndObjectMarksAreKept) {
  const QString text =
      QString::fromStdU16String(std::u16string(u"a\0b\u0001\u001f\u007f\ufffcc", 8));
  cursor_.insertText(text);
  const std::string rtf = WriteRtf(doc_);
  // Every byte of the file is printable, its line ends aside.
  for (const char c : rtf) EXPECT_TRUE(c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F)) << int(c);
  QTextDocument back;
  const TRtfReadReport report = ReadRtf(rtf, back);
  EXPECT_FALSE(report.Damaged);
  EXPECT_EQ(back.toPlainText(), text) << rtf;
}

TEST_F(RtfWriterTest, EmptyParagraphsStay) {
  QTextDocument back;
  ReadRtf(WriteRtf(doc_), back);
  EXPECT_EQ(back.blockCount(), 1);
  EXPECT_EQ(PaneLength(back), 0);

  InsertPaneText(cursor_, "\r\ra\r");
  ReadRtf(WriteRtf(doc_), back);
  EXPECT_EQ(PaneText(back), "\r\ra\r");
}

}  // namespace
}  // namespace zendra
