// The HTML scanner and character references of the page worker, over any
// page: the input read as UTF-8 (a byte that is not a letter of it stands
// for itself), cut into lines. The pieces of every line make up the line,
// none is empty, and references decode and text escapes without harm.
#include <string>

#include "addins/threads/html_runs.h"
#include "addins/threads/trans_thread_html.h"
#include "fuzz_input.h"

using namespace zendra;

namespace {

std::u16string Wide(std::string_view Bytes) {
  std::u16string out;
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(Bytes[i]);
    if (b >= 0xC2 && b < 0xE0 && i + 1 < Bytes.size() &&
        (static_cast<unsigned char>(Bytes[i + 1]) & 0xC0) == 0x80) {
      out += static_cast<char16_t>(((b & 0x1F) << 6) | (Bytes[i + 1] & 0x3F));
      ++i;
    } else {
      out += static_cast<char16_t>(b);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string page =
      Wide(std::string_view(reinterpret_cast<const char*>(data), size));
  THtmlLineScanner scanner;
  for (const std::u16string& line : SplitHtmlLines(page)) {
    std::u16string joined;
    for (const THtmlPiece& piece : scanner.Split(line)) {
      fuzz::Check(!piece.Chars.empty(), "an empty piece");
      joined += piece.Chars;
      if (piece.IsText) {
        const std::u16string decoded = DecodeCharacterReferences(piece.Chars);
        fuzz::Check(decoded.size() <= piece.Chars.size(), "decoding grew the run");
        const std::u16string escaped = EscapeHtmlText(decoded);
        fuzz::Check(escaped.find(u'<') == std::u16string::npos, "an unescaped <");
      }
    }
    fuzz::Check(joined == line, "the pieces are not the line");
  }
  return 0;
}
