// Writes the page of English irregular verbs from a template, the rows of
// the conjugation's own table in place of its "<!-- verbs -->" line, so the
// help lists exactly the forms the translator uses:
//
//     irregular_verbs_page TEMPLATE OUTPUT
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "foundation/code_pages.h"
#include "generation/english_irregular_tables.h"

namespace {

constexpr std::string_view kMarker = "<!-- verbs -->";

// Writes one UTF-16 unit as one to three bytes. Surrogate pairs are not joined, which Windows-1252
// text never needs. U+00E9 takes the middle branch and becomes C3 A9; U+2019 takes the last and
// becomes E2 80 99.
void AppendUtf8(std::string& Out, char16_t Ch) {
  if (Ch < 0x80) {
    Out += static_cast<char>(Ch);
  } else if (Ch < 0x800) {
    Out += static_cast<char>(0xC0 | (Ch >> 6));
    Out += static_cast<char>(0x80 | (Ch & 0x3F));
  } else {
    Out += static_cast<char>(0xE0 | (Ch >> 12));
    Out += static_cast<char>(0x80 | ((Ch >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Ch & 0x3F));
  }
}

// An English table text (Windows-1252) as HTML text in UTF-8.
std::string Html(std::string_view Text) {
  std::string out;
  for (const char16_t ch : zendra::AnsiToWideLang(Text, zendra::kLangEnglish)) {
    // Quotes need no escape, because the text is placed between tags and not inside an attribute.
    switch (ch) {
      case u'&':
        out += "&amp;";
        break;
      case u'<':
        out += "&lt;";
        break;
      case u'>':
        out += "&gt;";
        break;
      default:
        AppendUtf8(out, ch);
    }
  }
  return out;
}

std::string Rows() {
  std::string rows;
  for (const zendra::TIrregularRow& row : zendra::IrregularVerbRows()) {
    // The value holds the past and the participle with a backslash between them. Without one,
    // substr takes the whole value as the past and the participle cell stays empty.
    const std::size_t slash = row.value.find('\\');
    const std::string_view past = row.value.substr(0, slash);
    const std::string_view participle =
        slash == std::string_view::npos ? std::string_view() : row.value.substr(slash + 1);
    rows += "<tr><td>" + Html(row.key) + "</td><td>" + Html(past) + "</td><td>" +
            Html(participle) + "</td></tr>\n";
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: irregular_verbs_page TEMPLATE OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string page = text.str();
  const std::size_t at = page.find(kMarker);
  // A template that cannot be opened and one without the marker end here alike. The output is not
  // open yet, so an existing file keeps its contents.
  if (!in || at == std::string::npos) {
    std::fprintf(stderr, "irregular_verbs_page: %s has no \"%s\" line\n", argv[1],
                 std::string(kMarker).c_str());
    return 1;
  }
  // A line feed right after the marker is replaced too, since each row brings its own. If the
  // marker ends the file, the comparison finds nothing and only the marker goes.
  page.replace(at, kMarker.size() + (page.compare(at + kMarker.size(), 1, "\n") == 0 ? 1 : 0),
               Rows());
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << page;
  // Closing flushes the last buffered bytes, so the test below also catches a write that fails
  // only then.
  out.close();
  if (!out) {
    std::fprintf(stderr, "irregular_verbs_page: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
