// The text-file reader as a round trip: any bytes are read as text or
// refused without harm, and text read is written in the encoding it was read
// in (8-bit text as UTF-8) with its line ends and read again to the same text
// and the same encoding.
// Input: the bytes of a text file.
#include <QApplication>
#include <QTextEdit>
#include <string>

#include "foundation/rich/editor_files.h"
#include "foundation/rich/rich_edit.h"
#include "fuzz_input.h"

using namespace zendra;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  QTextEdit first;
  if (!LoadEditorFromTextBytes(first, bytes, kLangPolish)) return 0;
  const TTextFileShape shape = TextFileShapeOf(*first.document());
  const int format = shape.Format == 4 ? 4 : 7;
  const std::string written = EditorTextFileBytes(*first.document(), format);
  QTextEdit second;
  fuzz::Check(LoadEditorFromTextBytes(second, written, kLangPolish),
              "the written text is refused", written);
  fuzz::Check(TextFileShapeOf(*second.document()).Format == format,
              "the written text reads in another encoding", written);
  fuzz::Check(PaneText(*second.document()) == PaneText(*first.document()),
              "the written text reads as another text",
              "read: " + PaneText(*first.document()).toStdString() +
                  "\nread back: " + PaneText(*second.document()).toStdString());
  return 0;
}
