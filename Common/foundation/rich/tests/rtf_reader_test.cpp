#include "foundation/rich/rtf_reader.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <cstdint>
#include <string>

#include "../../tests/temp_folder.h"
#include "foundation/rich/rich_char_format.h"
#include "foundation/rich/rich_edit.h"
#include "qt_app.h"

namespace zendra {
namespace {

std::string Fixture(const std::string& name) {
  return testing::ReadFileBytes(std::string(ZENDRA_TEST_DATA_DIR) + "/" + name);
}

// The format of the character at a pane position.
QTextCharFormat FormatAt(const QTextDocument& doc, int pos) {
  QTextCursor c(const_cast<QTextDocument*>(&doc));
  c.setPosition(pos + 1);
  return c.charFormat();
}

class RtfReaderTest : public ::testing::Test {
 protected:
  QString Read(std::string_view rtf, TRtfReadReport* report = nullptr) {
    const TRtfReadReport r = ReadRtf(rtf, doc_);
    if (report != nullptr) *report = r;
    return PaneText(doc_);
  }

  testing::WithApplication app_;
  QTextDocument doc_;
};

TEST_F(RtfReaderTest, ReadsTextCharactersAndDestinations) {
  struct Case {
    std::string_view rtf;
    std::u16string text;
  };
  const Case cases[] = {
      // \'hh by the document's code page, then by the font's character set.
      {R"({\rtf1\ansi\ansicpg1250 \'bf\'f3\'b3\'e6})", u"żółć"},
      {R"({\rtf1\ansi{\fonttbl{\f0\fcharset238 Arial;}}\f0 \'bf\'f3\'b3\'e6})", u"żółć"},
      {R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset0 Arial;}}\f0 \'bf\'f3\'b3\'e6})", u"¿ó³æ"},
      {R"({\rtf1\ansi{\fonttbl{\f0\fcharset204 Arial;}}\f0 \'c4\'e0})", u"Да"},
      {R"({\rtf1\ansi{\fonttbl{\f0\fcharset238\cpg1252 Arial;}}\f0 \'bf})", u"¿"},
      {"{\\rtf1\\ansi\\ansicpg1250 \xb3\xf3\x64\xbf}", u"łódż"},
      // \uN with its fallback characters.
      {R"({\rtf1 \u380\'bf\u243?})", u"żó"},
      {R"({\rtf1\uc2 \u380\'bf\'bfx})", u"żx"},
      {R"({\rtf1\uc0 \u380 x})", u"żx"},
      {R"({\rtf1 {\uc3 \u380 abc}d\u243 ef})", u"żdóf"},
      {R"({\rtf1 \u-10179 ?\u-8704 ?})", u"\U0001F600"},
      // Symbols and named characters.
      {R"({\rtf1 a\tab b\line c\~d\-e\_f})", u"a\tb\vc\u00A0d\u00ADe\u2011f"},
      {R"({\rtf1 \{x\}\\ \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
       u"{x}\\ —–•‘’“”"},
      // Paragraphs: the last \par adds no empty paragraph.
      {R"({\rtf1 a\par b\par})", u"a\rb"},
      {R"({\rtf1 a\par\par b})", u"a\r\rb"},
      {"{\\rtf1 a\\\nb}", u"a\rb"},
      {R"({\rtf1 a\sect b\page\page c})", u"a\rb\rc"},
      // Destinations that are skipped, and those whose text is read.
      {R"({\rtf1 a{\*\unknown {b}c}d})", u"ad"},
      {R"({\rtf1 {\info{\title T}}{\stylesheet{\s1 S;}}x{\header H}{\footnote F}y})", u"xy"},
      {R"({\rtf1 {\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}}})", u"link"},
      {R"({\rtf1 {\pict\wmetafile8 0a0b}{\*\objdata \bin3 }{}}x})", u"x"},
      {R"({\rtf1 \foo12 \bar a\baz-3 b})", u"ab"},
      {"{\\rtf1 a\r\nb}", u"ab"},
      // Raw control characters are no text, the tab aside; those written as
      // \uN are (the writer writes every one so), but for the breaks that
      // would make paragraphs.
      {std::string_view("{\\rtf\0\x03}", 8), u""},
      {"{\\rtf1 a\x01\x1f\x7f\tb\\'03\\u12?\\u65532?\\u0?\\u13?\\u8233?c}",
       std::u16string(u"a\tb\u000c\ufffc\0c", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    TRtfReadReport report;
    EXPECT_EQ(Read(c.rtf, &report), QString::fromStdU16String(c.text));
    EXPECT_TRUE(report.IsRtf);
    EXPECT_FALSE(report.Damaged);
  }
}

TEST_F(RtfReaderTest, DataThatIsNotRtfReadsNothing) {
  TRtfReadReport report;
  EXPECT_EQ(Read("plain {text}", &report), QString());
  EXPECT_FALSE(report.IsRtf);
  EXPECT_TRUE(LooksLikeRtf("\r\n {\\rtf1}"));
  EXPECT_FALSE(LooksLikeRtf("{\\rt"));
}

TEST_F(RtfReaderTest, SystemEditorDocument) {
  TRtfReadReport report;
  ASSERT_EQ(Read(Fixture("central_european_letters.rtf"), &report),
            QString::fromStdU16String(u"żółć zwykły\rCzerwony kursywą\r·\tpunkt"));
  EXPECT_FALSE(report.Damaged);

  const QTextCharFormat bold = FormatAt(doc_, 0);
  EXPECT_EQ(bold.fontWeight(), QFont::Bold);
  EXPECT_EQ(bold.fontPointSize(), 14);
  EXPECT_EQ(FontFamilyOfFormat(bold), "Arial CE");
  EXPECT_EQ(CharsetOfFormat(bold), 238);

  const QTextCharFormat plain = FormatAt(doc_, 5);
  EXPECT_EQ(plain.fontWeight(), QFont::Normal);
  EXPECT_EQ(plain.fontPointSize(), 11);

  const QTextCharFormat red = FormatAt(doc_, 12);
  EXPECT_TRUE(red.fontItalic());
  EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));

  const QTextBlock third = doc_.findBlockByNumber(2);
  EXPECT_EQ(third.blockFormat().leftMargin(), 48);
  EXPECT_EQ(third.blockFormat().textIndent(), -24);
  EXPECT_EQ(FontFamilyOfFormat(FormatAt(doc_, third.position())), "Symbol");
}

TEST_F(RtfReaderTest, OfficeSuiteDocument) {
  TRtfReadReport report;
  ASSERT_EQ(Read(Fixture("office_suite_document.rtf"), &report),
            QString::fromStdU16String(u"Zażółć gęślą jaźń\r"
                                      u"Zobacz stronę i „cytat” – koniec.\r"
                                      u"Obraz:{nawias} \\ i tab\tkoniec\vdruga linia"));
  EXPECT_FALSE(report.Damaged);

  const QTextBlock first = doc_.begin();
  EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  const QTextCharFormat title = FormatAt(doc_, 0);
  EXPECT_EQ(title.fontWeight(), QFont::Bold);
  EXPECT_EQ(FontFamilyOfFormat(title), "Liberation Serif");
  EXPECT_EQ(title.fontPointSize(), 12);

  const int link = PaneText(doc_).indexOf("stronę");
  const QTextCharFormat linkFormat = FormatAt(doc_, link);
  EXPECT_TRUE(linkFormat.fontUnderline());
  EXPECT_EQ(linkFormat.foreground().color(), QColor(0, 0, 255));
  EXPECT_FALSE(FormatAt(doc_, link - 2).fontUnderline());
}

TEST_F(RtfReaderTest, CharacterFormatsFollowGroups) {
  ASSERT_EQ(Read(R"({\rtf1 a{\b b{\i c}\ul d\ulnone}{\strike e}\b f\b0 g\fs40 h\plain i})"),
            "abcdefghi");
  struct Expect {
    int pos;
    bool bold, italic, underline, strike;
    double size;
  };
  const Expect expected[] = {
      {0, false, false, false, false, 12}, {1, true, false, false, false, 12},
      {2, true, true, false, false, 12},   {3, true, false, true, false, 12},
      {4, false, false, false, true, 12},  {5, true, false, false, false, 12},
      {6, false, false, false, false, 12}, {7, false, false, false, false, 20},
      {8, false, false, false, false, 12},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.pos);
    const QTextCharFormat f = FormatAt(doc_, e.pos);
    EXPECT_EQ(f.fontWeight() == QFont::Bold, e.bold);
    EXPECT_EQ(f.fontItalic(), e.italic);
    EXPECT_EQ(f.fontUnderline(), e.underline);
    EXPECT_EQ(f.fontStrikeOut(), e.strike);
    EXPECT_EQ(f.fontPointSize(), e.size);
  }
}

TEST_F(RtfReaderTest, TablesOfFontsAndColoursInEveryForm) {
  // A flat font table, a colour table with its automatic first entry, raised
  // and lowered text.
  ASSERT_EQ(Read(R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1\fnil Courier;})"
                 R"({\colortbl;\red0\green128\blue0;}\f1\cf1 a\cf0\f0 b{\up6 c}{\dn4 d}})"),
            "abcd");
  EXPECT_EQ(FontFamilyOfFormat(FormatAt(doc_, 0)), "Courier");
  EXPECT_EQ(FormatAt(doc_, 0).foreground().color(), QColor(0, 128, 0));
  EXPECT_EQ(FontFamilyOfFormat(FormatAt(doc_, 1)), "Helvetica");
  EXPECT_FALSE(FormatAt(doc_, 1).hasProperty(QTextFormat::ForegroundBrush));
  EXPECT_EQ(VerticalOffsetOfFormat(FormatAt(doc_, 2)), 6);
  EXPECT_EQ(VerticalOffsetOfFormat(FormatAt(doc_, 3)), -4);
}

TEST_F(RtfReaderTest, InsertsAtACursor) {
  QTextCursor c(&doc_);
  c.insertText("[]");
  c.setPosition(1);
  InsertRtf(R"({\rtf1 a\par b})", c);
  EXPECT_EQ(PaneText(doc_), "[a\rb]");
  EXPECT_EQ(c.position(), 4);
}

TEST_F(RtfReaderTest, DamagedInputReadsWhatItCan) {
  struct Case {
    std::string rtf;
    QString text;
    bool damaged;
  };
  const Case cases[] = {
      {R"({\rtf1\ansi Hello)", "Hello", true},
      {R"({\rtf1\ansi{\fonttbl{\f0 Ari)", "", true},
      {R"({\rtf1 a\')", "a", true},
      {R"({\rtf1 a\'4)", "a", true},
      {R"({\rtf1 a\'zz b})", "azz b", true},
      {R"({\rtf1 a\)", "a", true},
      {R"({\rtf1 a} b})", "a", true},
      {R"({\rtf1{\*)", "", true},
      {R"({\rtf1 a\bin999999999 xyz})", "a", true},
      {"{\\rtf1 " + std::string(100000, '{') + "x", "", true},
      // Out-of-range values are not damage.
      {R"({\rtf1 \fs999999999999 big\f77\cf999\highlight-5 x\u-99999999 ?y\uc-4 \u380 z})",
       "bigxyżz", false},
      {"{\\rtf1 " + std::string(20000, '{') + "deep" + std::string(20000, '}') + "}", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf.substr(0, 60));
    TRtfReadReport report;
    EXPECT_EQ(Read(c.rtf, &report), c.text);
    EXPECT_EQ(report.Damaged, c.damaged);
    EXPECT_EQ(report.TooDeep, c.rtf.size() > 20000);
  }
  // The deepest group read still has its text; one more is too deep.
  for (const std::size_t depth : {kRtfMaxGroupDepth - 1, kRtfMaxGroupDepth}) {
    SCOPED_TRACE(depth);
    const std::string rtf =
        "{\\rtf1 " + std::string(depth, '{') + "x" + std::string(depth, '}') + "}";
    TRtfReadReport report;
    EXPECT_EQ(Read(rtf, &report), depth < kRtfMaxGroupDepth ? "x" : "");
    EXPECT_EQ(report.TooDeep, depth == kRtfMaxGroupDepth);
  }
}

// Every cut of a real document reads without fault, and is damaged when it
// ends before the closing brace; every change of a byte reads without fault.
TEST_F(RtfReaderTest, CutAndMangledDocumentsNeverFault) {
  const std::string full = Fixture("office_suite_document.rtf");
  const std::size_t close = full.rfind('}');
  for (std::size_t n = 0; n <= full.size(); ++n) {
    TRtfReadReport report;
    Read(std::string_view(full).substr(0, n), &report);
    if (n >= 5 && n <= close) {
      ASSERT_TRUE(report.Damaged) << n;
    }
  }
  std::uint32_t seed = 12345;
  for (int round = 0; round < 3000; ++round) {
    std::string mangled = full;
    for (int k = 0; k < 4; ++k) {
      seed = seed * 1664525u + 1013904223u;
      const std::size_t at = 5 + (seed >> 8) % (mangled.size() - 5);
      static constexpr char kBytes[] = "{}\\'*0123456789-u ;xb\xbf\x80";
      mangled[at] = kBytes[(seed >> 3) % (sizeof kBytes - 1)];
    }
    Read(mangled);
  }
}

}  // namespace
}  // namespace zendra
