#include "foundation/rich/editor_files.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextEdit>
#include <filesystem>
#include <string>

#include "../../tests/temp_folder.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/text_converters.h"
#include "foundation/text_literal.h"
#include "foundation/utf8.h"
#include "qt_app.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

QString W(std::u16string_view s) {
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

constexpr std::string_view kConverters = "\\SOFTWARE\\Microsoft\\Shared Tools\\Text Converters\\";

// A converter of ".note" files: the import wraps the text in a Central
// European rich-text group, the export copies the rich text as it is.
constexpr std::string_view kNoteConverter = R"(#!/bin/sh
while [ $# -gt 0 ]; do
  case "$1" in
    --headless) ;;
    --convert-to) shift; to=$1 ;;
    --outdir) shift; out=$1 ;;
    *) in=$1 ;;
  esac
  shift
done
name=$(basename "$in"); stem=${name%.*}
if [ "$to" = rtf ]; then
  { printf '{\\rtf1\\ansi\\ansicpg1250 '; cat "$in"; printf '}'; } > "$out/$stem.rtf"
else
  cp "$in" "$out/$stem.$to"
fi
)";

class EditorFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { UseInMemoryRegistry(); }
  void TearDown() override {
    FreeConverterLibrary();
    UseInMemoryRegistry();
  }

  QString File(const std::string& name) {
    return QString::fromStdString((folder_ / name).string());
  }
  std::string Bytes(const std::string& name) { return testing::ReadFileBytes(folder_ / name); }
  void Write(const std::string& name, std::string_view bytes) {
    testing::WriteFileBytes(folder_ / name, std::string(bytes));
  }
  QString Pane() const { return PaneText(*pane_.document()); }
  void SetPane(const QString& text) {
    pane_.clear();
    QTextCursor c(pane_.document());
    InsertPaneText(c, text);
  }

  static void Register(std::string_view kind, std::string_view key, std::string_view name,
                       std::string_view path = "/nowhere", std::string_view extensions = "doc") {
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(
        reg.OpenKey(std::string(kConverters) + std::string(kind) + "\\" + std::string(key), true));
    reg.WriteString("Name", name);
    reg.WriteString("Path", path);
    reg.WriteString("Extensions", extensions);
  }

  testing::WithApplication app_;
  testing::TempFolder folder_;
  QTextEdit pane_;
};

TEST_F(EditorFilesTest, LoadsEveryFormat) {
  struct Case {
    std::string bytes;
    int format;
    bool convertCodePage;
    TLangIndex lang;
    std::u16string text;
  };
  const Case cases[] = {
      {R"({\rtf1\ansi\ansicpg1250 \'bf\'f3\'b3\'e6})", 2, false, kLangPolish, u"żółć"},
      // Damaged rich text: what can be read is there.
      {R"({\rtf1\ansi\ansicpg1250 zepsu\'b3{\b y pl)", 2, false, kLangPolish, u"zepsuły pl"},
      {"no rich text", 2, false, kLangPolish, u"no rich text"},
      // UTF-16 by its mark, also when the code-page conversion is asked for.
      {std::string("\xFF\xFE"
                   "A\0\x7C\x01\r\0\n\0",
                   10),
       3, true, kLangPolish, u"Aż"},
      {std::string("\xFF\xFE"
                   "A\0\x7C\x01",
                   6),
       4, false, kLangEnglish, u"Aż"},
      {std::string("\xFE\xFF\0A\x01\x7C", 6), 4, false, kLangPolish, u"Aż"},
      {"\xEF\xBB\xBF"
       "\xC5\xBC",
       4, false, kLangPolish, u"ż"},
      // 8-bit text by the language's code page; one final line end adds no
      // paragraph.
      {std::string("Zażółć\r\ngęślą\r\n"_cp1250), 3, true, kLangPolish, u"Zażółć\rgęślą"},
      {std::string("Zażółć\r\ngęślą\r\n"_cp1250), 6, true, kLangEnglish, u"Za¿ó³æ\rgêœl¹"},
      {"a\nb\rc\n\n", 3, true, kLangEnglish, u"a\rb\rc\r"},
      {"it's", 3, true, kLangEnglish, u"it′s"},
      // Plain-text mode reads rich text as text.
      {R"({\rtf1 x})", 3, false, kLangPolish, u"{\\rtf1 x}"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string name = "file" + std::to_string(n++) + ".txt";
    Write(name, c.bytes);
    EXPECT_TRUE(LoadEditorFile(&pane_, File(name), c.format, "", c.convertCodePage, c.lang));
    EXPECT_EQ(Pane(), W(c.text));
    EXPECT_FALSE(IsEditPlainText(&pane_));
  }
}

std::string Utf8(std::u16string_view s) { return WideToUtf8(s); }

TEST_F(EditorFilesTest, TextFilesAreSavedBackAsTheyWereRead) {
  struct Case {
    std::string bytes;
    int readAs;
    std::u16string text;
  };
  const Case cases[] = {
      {Utf8(u"Zażółć gęślą jaźń,\nkawiarnia w Krakowie, Gdańsk\n"), 7,
       u"Zażółć gęślą jaźń,\rkawiarnia w Krakowie, Gdańsk"},
      {Utf8(u"Łódź\r\n\r\nŚwinoujście"), 7, u"Łódź\r\rŚwinoujście"},  // no last line end
      {"\xEF\xBB\xBF" + Utf8(u"żółw\r"), 7, u"żółw"},
      {"plain ASCII\n", 7, u"plain ASCII"},
      // Not UTF-8: the language's code page.
      {std::string("Zażółć\r\ngęślą\r\n"_cp1250), 3, u"Zażółć\rgęślą"},
      {std::string("\xFF\xFE"
                   "A\0\x7C\x01\n\0",
                   8),
       4, u"Aż"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string in = "in" + std::to_string(n) + ".txt";
    const std::string out = "out" + std::to_string(n++) + ".txt";
    Write(in, c.bytes);
    ASSERT_TRUE(LoadEditorFile(&pane_, File(in), 7, "", false, kLangPolish));
    EXPECT_EQ(Pane(), W(c.text));
    EXPECT_EQ(TextFileShapeOf(*pane_.document()).Format, c.readAs);
    ASSERT_TRUE(SaveEditorFile(&pane_, File(out), c.readAs, ""));
    EXPECT_EQ(Bytes(out), c.bytes);
  }

  // The pane's own load reads UTF-8 too.
  Write("own.txt", Utf8(u"gęś\n"));
  ASSERT_TRUE(LoadEditorFile(&pane_, File("own.txt"), 3, "", false, kLangPolish));
  EXPECT_EQ(Pane(), W(u"gęś"));
  EXPECT_EQ(TextFileShapeOf(*pane_.document()).Format, 7);
}

TEST_F(EditorFilesTest, ALineBreakThatEndsTheFileIsItsLastLineEnd) {
  // Read as line ends, written as the file's line ends, read back the same.
  for (const std::string& bytes :
       {std::string("\v\v"), std::string("a\v"), Utf8(u"a\u2028\u2028"), std::string("a\r\n\v"),
        Utf8(u"a\u2029b\u2029"), std::string("\xFF\xFE\x29\x20", 4)}) {
    SCOPED_TRACE(bytes);
    Write("in.txt", bytes);
    ASSERT_TRUE(LoadEditorFile(&pane_, File("in.txt"), 7, "", false, kLangPolish));
    const QString read = Pane();
    ASSERT_TRUE(SaveEditorFile(&pane_, File("out.txt"), 7, ""));
    ASSERT_TRUE(LoadEditorFile(&pane_, File("out.txt"), 7, "", false, kLangPolish));
    EXPECT_EQ(Pane(), read) << Bytes("out.txt");
  }
}

TEST_F(EditorFilesTest, TextWithoutAFileTakesTheLineEndsOfItsFormat) {
  SetPane(W(u"a\rż"));
  SetTextFileShape(*pane_.document(), {});
  ASSERT_TRUE(SaveEditorFile(&pane_, File("u8.txt"), 7, ""));
  EXPECT_EQ(Bytes("u8.txt"), Utf8(u"a\nż\n"));
  ASSERT_TRUE(SaveEditorFile(&pane_, File("w.txt"), 3, ""));
  EXPECT_EQ(Bytes("w.txt"), "a\r\nż\r\n"_cp1250);
  // Rich text read forgets the text file it replaced.
  Write("lf.txt", "x\ny");
  ASSERT_TRUE(LoadEditorFile(&pane_, File("lf.txt"), 7, "", false, kLangPolish));
  Write("r.rtf", R"({\rtf1\ansi a\par b})");
  ASSERT_TRUE(LoadEditorFile(&pane_, File("r.rtf"), 2, "", false, kLangPolish));
  ASSERT_TRUE(SaveEditorFile(&pane_, File("r.txt"), 4, ""));
  EXPECT_EQ(Bytes("r.txt"), std::string("\xFF\xFE"
                                        "a\0\r\0\n\0b\0\r\0\n\0",
                                        14));
}

TEST_F(EditorFilesTest, DamagedTextIsRefusedOrReadWithReplacementCharacters) {
  // NUL bytes without a UTF-16 mark: no text; the pane stays as it was.
  Write("binary.txt", std::string("\x7F" "ELF\x02\x01\0\0\xFF", 9));
  for (const int format : {2, 3, 6, 7}) {
    SCOPED_TRACE(format);
    SetPane("keep");
    EXPECT_FALSE(LoadEditorFile(&pane_, File("binary.txt"), format, "", false, kLangPolish));
    EXPECT_FALSE(LoadEditorFile(&pane_, File("binary.txt"), format, "", true, kLangPolish));
    EXPECT_EQ(Pane(), "keep");
  }
  // Marked UTF-8 with a bad byte: U+FFFD in its place.
  Write("bad.txt", "\xEF\xBB\xBF" "a\xFF" "b");
  ASSERT_TRUE(LoadEditorFile(&pane_, File("bad.txt"), 7, "", false, kLangPolish));
  EXPECT_EQ(Pane(), W(u"a\uFFFDb"));
}

TEST_F(EditorFilesTest, MissingFileChangesNothing) {
  SetPane("keep");
  EXPECT_FALSE(LoadEditorFile(&pane_, File("missing.rtf"), 2, "", false, kLangPolish));
  EXPECT_FALSE(LoadEditorFile(&pane_, File("missing.txt"), 3, "", true, kLangPolish));
  EXPECT_FALSE(LoadEditorFromFile(&pane_, File("missing.txt")));
  EXPECT_EQ(Pane(), "keep");
}

TEST_F(EditorFilesTest, SavesEveryFormat) {
  SetPane(W(u"a\rż"));
  QTextCursor c(pane_.document());
  c.setPosition(1, QTextCursor::KeepAnchor);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  c.mergeCharFormat(bold);

  ASSERT_TRUE(SaveEditorFile(&pane_, File("u.txt"), 4, ""));
  EXPECT_EQ(Bytes("u.txt"), std::string("\xFF\xFE"
                                        "a\0\r\0\n\0\x7C\x01\r\0\n\0",
                                        14));

  TSaveReport report;
  ASSERT_TRUE(SaveEditorFile(&pane_, File("a.txt"), 3, "", &report));
  EXPECT_EQ(Bytes("a.txt"), "a\r\nż\r\n"_cp1250);
  EXPECT_EQ(report.ReplacedChars, 0);

  ASSERT_TRUE(SaveEditorFile(&pane_, File("r.rtf"), 2, ""));
  EXPECT_TRUE(Bytes("r.rtf").starts_with("{\\rtf1"));
  QTextEdit back;
  ASSERT_TRUE(LoadEditorFile(&back, File("r.rtf"), 2, "", false, kLangPolish));
  EXPECT_EQ(PaneText(*back.document()), W(u"a\rż"));
  QTextCursor b(back.document());
  b.setPosition(1);
  EXPECT_EQ(b.charFormat().fontWeight(), QFont::Bold);
  b.setPosition(3);
  EXPECT_EQ(b.charFormat().fontWeight(), QFont::Normal);

  // Each text format reads back to the same text.
  for (const auto& [name, format] : {std::pair{"u.txt", 4}, std::pair{"a.txt", 3}}) {
    ASSERT_TRUE(LoadEditorFile(&back, File(name), format, "", true, kLangPolish));
    EXPECT_EQ(PaneText(*back.document()), W(u"a\rż")) << name;
  }
  EXPECT_FALSE(IsEditPlainText(&pane_));
}

TEST_F(EditorFilesTest, EightBitSaveReportsReplacedCharacters) {
  SetPane(W(u"a\u4E2D? ą\U0001F600"));
  TSaveReport report;
  ASSERT_TRUE(SaveEditorFile(&pane_, File("a.txt"), 6, "", &report));
  EXPECT_EQ(Bytes("a.txt"), "a?? ą??\r\n"_cp1250);
  EXPECT_EQ(report.ReplacedChars, 3);
  EXPECT_FALSE(report.ReadOnly);
}

TEST_F(EditorFilesTest, ReadOnlyFileIsRefused) {
  SetPane("new");
  for (const int format : {2, 3, 4}) {
    SCOPED_TRACE(format);
    Write("ro.txt", "old");
    fs::permissions(folder_ / "ro.txt", fs::perms::owner_read | fs::perms::group_read);
    TSaveReport report;
    EXPECT_FALSE(SaveEditorFile(&pane_, File("ro.txt"), format, "", &report));
    EXPECT_TRUE(report.ReadOnly);
    EXPECT_EQ(Bytes("ro.txt"), "old");
    fs::permissions(folder_ / "ro.txt", fs::perms::owner_all);
  }
  EXPECT_FALSE(IsEditPlainText(&pane_));
}

TEST_F(EditorFilesTest, ChoosesAnImportConverter) {
  EXPECT_EQ(FindImportConverter("a.doc"), "");
  Register("Import", "A", "Plain text");
  Register("Import", "B", "MS Word 6.0 for Windows");
  Register("Import", "C", "Recover word 97 text");
  Register("Import", "D", "Word 97-2003 Document");
  Register("Import", "E", "HTML Document", "/nowhere", "htm html");
  Register("Export", "F", "Word 2000 export");
  struct Case {
    const char* file;
    std::string converter;
  };
  const Case cases[] = {
      {"letter.doc", "Word 97-2003 Document"},
      {"LETTER.DOC", "Word 97-2003 Document"},
      {"page.HTML", "HTML Document"},
      {"page.htm", "HTML Document"},
      {"letter.docx", ""},
      {"notes.txt", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FindImportConverter(c.file), c.converter) << c.file;

  // Without a Word 97 or later converter, an older one.
  UseInMemoryRegistry();
  Register("Import", "A", "Recover word 97 text");
  Register("Import", "B", "MS Word 6.0 for Windows");
  EXPECT_EQ(FindImportConverter("a.doc"), "MS Word 6.0 for Windows");

  EXPECT_EQ(GetConverterName(0, kConverterImport), "Recover word 97 text");
  EXPECT_EQ(GetConverterName(1, kConverterImport), "MS Word 6.0 for Windows");
  EXPECT_EQ(GetConverterName(2, kConverterImport), "");
  EXPECT_EQ(GetConverterName(-1, kConverterImport), "");
  EXPECT_EQ(GetConverterName(0, kConverterExport), "");
}

TEST_F(EditorFilesTest, LoadsAndSavesThroughAConverter) {
  const fs::path program = folder_ / "note-converter";
  testing::WriteFileBytes(program, std::string(kNoteConverter));
  fs::permissions(program, fs::perms::owner_all);
  Register("Import", "Note", "Note files", program.string(), "note");
  Register("Export", "Note", "Note files", program.string(), "note");

  Write("in.note", R"(Zaka\'bf {\b pogrubiony})");
  ASSERT_TRUE(LoadEditorFile(&pane_, File("in.note"), 6, "Note files", false, kLangPolish));
  EXPECT_EQ(Pane(), W(u"Zakaż pogrubiony"));
  QTextCursor c(pane_.document());
  c.setPosition(7);
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
  EXPECT_FALSE(LoadEditorFile(&pane_, File("in.note"), 6, "No such converter", false, kLangPolish));

  ASSERT_TRUE(SaveEditorFile(&pane_, File("out.note"), 6, "Note files"));
  QTextEdit back;
  ASSERT_TRUE(LoadEditorFile(&back, File("out.note"), 2, "", false, kLangPolish));
  EXPECT_EQ(PaneText(*back.document()), W(u"Zakaż pogrubiony"));
}

}  // namespace
}  // namespace zendra
