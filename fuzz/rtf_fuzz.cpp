// The RTF reader as a round trip: any bytes read into a document without
// harm, and a document read from RTF is written (WriteRtf) and read again to
// the same text.
// Input: the RTF data.
#include <QGuiApplication>
#include <QTextDocument>
#include <memory>
#include <string>

#include "foundation/rich/rtf_reader.h"
#include "foundation/rich/rtf_writer.h"
#include "fuzz_input.h"

using namespace zendra;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  QTextDocument first;
  const TRtfReadReport report = ReadRtf(rtf, first);
  if (!report.IsRtf) return 0;
  const std::string written = WriteRtf(first);
  QTextDocument second;
  const TRtfReadReport again = ReadRtf(written, second);
  fuzz::Check(again.IsRtf && !again.Damaged, "the written RTF reads as damaged", written);
  fuzz::Check(second.toPlainText() == first.toPlainText(), "the written RTF reads as another text",
              "read: " + first.toPlainText().toStdString() +
                  "\nread back: " + second.toPlainText().toStdString());
  return 0;
}
