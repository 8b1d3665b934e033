// The document file under the document worker and the stub engine: sentences
// replaced in place with their paragraphs, the format of a sentence's first
// character, and a document read and written again as rich text.
#include "addins/comm/filter/text_document_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <fstream>
#include <random>

#include "addins/hosts/memory_hosts.h"
#include "addins/threads/tests/host_calls.h"
#include "addins/threads/trans_thread_office.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/utf8.h"
#include "stub_engine.h"
#include "test_analyser.h"

namespace zendra::filter {
namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "addin_filter_test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

class TextDocumentHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application();
    utttest::UseWorkingMode(EngPolInternet);
  }

  void Translate(const com::TComPtr<com::IDispatch>& Host) {
    TTransThreadWord worker(kLangEnglish, kLangPolish, nullptr);
    worker.Host = Host;
    host.Run(worker);
    EXPECT_EQ(worker.ErrorCode, 0);
  }
  void Translate(TTextDocumentFile& File) { Translate(File.Host()); }

  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF"}}};
  hosttest::THostCalls host;
  testing::TempFolder Folder;
};

TEST_F(TextDocumentHostTest, SentencesAreReplacedAndParagraphsStay) {
  const std::string path = (Folder / "in.txt").string();
  std::ofstream(path, std::ios::binary) << "ab cd.\r\n\r\nef. Ab.\r\ncd\r\n";
  TTextDocumentFile file;
  std::string error;
  ASSERT_TRUE(file.Load(QString::fromStdString(path), kLangEnglish, error)) << error;
  Translate(file);
  EXPECT_EQ(PaneText(file.Document()).toStdString(), "AB CD.\r\rEF. Ab.\rCD");
  EXPECT_EQ(file.Document().blockCount(), 4);
}

// The file's sentences are kept over the replacements, where the in-memory
// host cuts the whole text again at every call: the two give one translation,
// also where a translated sentence ends differently (a dot before "ab" that
// becomes "AB" ends a sentence; "mr" becomes "Sr") or a paragraph is long.
TEST_F(TextDocumentHostTest, KeptSentencesTranslateAsSentencesCutAfresh) {
  engine.Words["x"] = "AB. ab";
  engine.Words["mr"] = "Sr";
  std::u16string long_paragraph;
  std::mt19937 random(116);
  const char16_t* const pieces[] = {u"ab cd. ", u"ef x. ", u"Mr. ", u"ab. ", u"cd!  ", u". . ",
                                    u"ef? ", u"Cd ab ", u"\u0436 ef. "};
  while (long_paragraph.size() < 12000) long_paragraph += pieces[random() % std::size(pieces)];
  const std::u16string documents[] = {
      u"ab cd. ef. Ab.",
      u"ab. x. cd. mr. Ef. mr. ab.",
      u"ab\rcd.\r\ref x\rMr. Ab. ab",
      u"  ab.   . Cd.  ef!ab?cd:ef;ab",
      u"ab\vcd. Ef\v. ab",
      long_paragraph,
  };
  for (const std::u16string& text : documents) {
    SCOPED_TRACE(WideToUtf8(text.substr(0, 60)));
    TTextDocumentFile file;
    std::string error;
    ASSERT_TRUE(file.LoadText(WideToUtf8(text), kLangEnglish, error)) << error;
    hosts::TMemoryWordDocument afresh(PaneText(file.Document()).toStdU16String());
    Translate(afresh.Host());
    Translate(file);
    EXPECT_EQ(PaneText(file.Document()).toStdU16String(), afresh.Text());
  }
}

TEST_F(TextDocumentHostTest, AReplacedSentenceTakesItsFirstCharactersFormat) {
  TTextDocumentFile file;
  QTextCursor cursor(&file.Document());
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText("ab", bold);
  cursor.insertText(" cd.", QTextCharFormat());
  cursor.insertBlock();
  cursor.insertText("ef.", QTextCharFormat());
  Translate(file);
  EXPECT_EQ(PaneText(file.Document()).toStdString(), "AB CD.\rEF.");
  const QTextBlock first = file.Document().firstBlock();
  for (auto it = first.begin(); !it.atEnd(); ++it) {
    EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold)
        << it.fragment().text().toStdString();
  }
  const QTextBlock second = first.next();
  EXPECT_NE(second.begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

// A list item as the office suite writes it, its bullet in a symbol font,
// and a sentence after an uncoloured blank: the translated words keep the
// words' font and colour, the bullet its own.
TEST_F(TextDocumentHostTest, BulletsAndLeadingBlanksKeepTheirOwnFormat) {
  const std::string in = (Folder / "list.rtf").string();
  std::ofstream(in, std::ios::binary)
      << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 OpenSymbol;}}"
         "{\\colortbl;\\red255\\green0\\blue0;}"
         "{\\listtext\\pard\\plain \\f1 \\u8226\\'95\\tab}\\f0\\cf1 ab cd.\\par\n"
         "\\pard\\plain\\f0 \\~{\\cf1 ef.}\\par\n}";
  TTextDocumentFile file;
  std::string error;
  ASSERT_TRUE(file.Load(QString::fromStdString(in), kLangEnglish, error)) << error;
  Translate(file);
  EXPECT_EQ(PaneText(file.Document()), u"\u2022\tAB CD.\r\u00A0EF."_qs);
  for (QTextBlock block = file.Document().firstBlock(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      for (const QChar c : it.fragment().text()) {
        SCOPED_TRACE(QString(c).toStdString());
        if (c == QChar(0x2022)) {
          EXPECT_EQ(format.font().family(), u"OpenSymbol"_qs);
        } else if (c.isLetter()) {
          EXPECT_EQ(format.font().family(), u"Arial"_qs);
          EXPECT_EQ(format.foreground().color(), QColor(255, 0, 0));
        }
      }
    }
  }
}

TEST_F(TextDocumentHostTest, RichTextIsReadAndWrittenAgain) {
  const std::string in = (Folder / "in.rtf").string();
  std::ofstream(in, std::ios::binary)
      << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ab.\\par\n{\\b cd.}\\par\n}";
  TTextDocumentFile file;
  std::string error;
  ASSERT_TRUE(file.Load(QString::fromStdString(in), kLangEnglish, error)) << error;
  Translate(file);
  const QString out = QString::fromStdString((Folder / "out.rtf").string());
  ASSERT_TRUE(file.Save(out, error)) << error;
  TTextDocumentFile back;
  ASSERT_TRUE(back.Load(out, kLangEnglish, error)) << error;
  EXPECT_EQ(PaneText(back.Document()).toStdString(), "AB.\rCD.");
  EXPECT_EQ(back.Document().lastBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);

  EXPECT_FALSE(file.Load(QString::fromStdString((Folder / "x.odt").string()), kLangEnglish, error));
  EXPECT_FALSE(file.Save(QString::fromStdString((Folder / "x.xyz").string()), error));
  EXPECT_FALSE(error.empty());
}

TEST_F(TextDocumentHostTest, TextIsWrittenAsItWasReadUnlessThatLosesCharacters) {
  engine.Words["ef"] = "\xBF" "ef";  // Polish ż: no byte in the English code page
  struct Case {
    std::string In;
    std::string Out;
  };
  const Case cases[] = {
      {"ab cd.\n", "AB CD.\n"},                      // UTF-8 (ASCII) with its LF
      {"ab caf\xE9.\r\ncd", "AB caf\xE9.\r\nCD"},   // 8-bit, no last line end
      {"ab caf\xE9.\r\nef", WideToUtf8(u"AB café.\r\nżef")},  // 8-bit would lose the ż
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.In);
    TTextDocumentFile file;
    std::string error;
    ASSERT_TRUE(file.LoadText(c.In, kLangEnglish, error)) << error;
    Translate(file);
    EXPECT_EQ(file.TextBytes(), c.Out);
  }
  TTextDocumentFile file;
  std::string error;
  EXPECT_FALSE(file.LoadText(std::string("ab\0cd", 5), kLangEnglish, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zendra::filter
