/*
 * Cuts the text of an HTML page at its title and body and collects the sources of its frames. Tags
 * turns the scanner's pieces into named tags with offsets, SrcOf reads the source of frame tags,
 * and ParsePage searches that list for the cut points. LocalFrameSource is a separate check, for a
 * caller to apply before it uses a source as a file path.
 */
#include "addins/comm/filter/page_file.h"

#include <algorithm>

#include "addins/threads/html_runs.h"

namespace zendra::filter {
namespace {

bool IsBlank(char16_t c) { return c <= u' '; }
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }
bool IsAsciiAlnum(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

struct TTag {
  std::u16string Name;  // lower case, "/" first for an end tag
  std::size_t Start = 0;
  std::size_t End = 0;  // after its ">"
  std::u16string Src;
};

// The attribute src of a tag's text (from "<" to ">"), references read.
std::u16string SrcOf(std::u16string_view Tag) {
  std::size_t i = 1;
  while (i < Tag.size() && !IsBlank(Tag[i]) && Tag[i] != u'>' && Tag[i] != u'/') ++i;
  while (i < Tag.size()) {
    while (i < Tag.size() && (IsBlank(Tag[i]) || Tag[i] == u'/')) ++i;
    std::u16string name;
    while (i < Tag.size() && !IsBlank(Tag[i]) && Tag[i] != u'=' && Tag[i] != u'>' && Tag[i] != u'/')
      name += Lower(Tag[i++]);
    if (i >= Tag.size() || Tag[i] == u'>') break;
    while (i < Tag.size() && IsBlank(Tag[i])) ++i;
    std::u16string value;
    if (i < Tag.size() && Tag[i] == u'=') {
      ++i;
      while (i < Tag.size() && IsBlank(Tag[i])) ++i;
      if (i < Tag.size() && (Tag[i] == u'"' || Tag[i] == u'\'')) {
        const char16_t quote = Tag[i++];
        const std::size_t end = Tag.find(quote, i);
        value = Tag.substr(i, (end == std::u16string_view::npos ? Tag.size() : end) - i);
        // Without a closing quote the value takes the rest of the tag and the scan ends.
        i = end == std::u16string_view::npos ? Tag.size() : end + 1;
      } else {
        const std::size_t from = i;
        while (i < Tag.size() && !IsBlank(Tag[i]) && Tag[i] != u'>') ++i;
        value = Tag.substr(from, i - from);
      }
    }
    if (name == u"src") return DecodeCharacterReferences(value);
    if (name.empty()) ++i;
  }
  return {};
}

std::vector<TTag> Tags(std::u16string_view Text) {
  std::vector<TTag> tags;
  THtmlLineScanner scanner;
  std::size_t at = 0;
  for (const THtmlPiece& piece : scanner.Split(Text)) {
    const std::size_t start = at;
    // Offsets are running sums of piece lengths, so they match Text only while the scanner returns
    // its pieces in order and without gaps.
    at += piece.Chars.size();
    const std::u16string_view chars = piece.Chars;
    // Leaves out text, pieces too short to be a tag, and declarations such as comments and the
    // doctype.
    if (piece.IsText || chars.size() < 2 || chars[0] != u'<' || chars[1] == u'!') continue;
    TTag tag;
    std::size_t i = 1;
    while (i < chars.size() && IsBlank(chars[i])) ++i;
    if (i < chars.size() && chars[i] == u'/') tag.Name += chars[i++];
    while (i < chars.size() && IsAsciiAlnum(chars[i])) tag.Name += Lower(chars[i++]);
    tag.Start = start;
    // A raw element's piece runs on over its content and end tag; no tag the
    // page is cut at is one.
    tag.End = at;
    if (tag.Name == u"frame" || tag.Name == u"iframe")
      tag.Src = SrcOf(chars.substr(0, tag.End - start));
    tags.push_back(std::move(tag));
  }
  return tags;
}

}  // namespace

TPageLayout ParsePage(std::u16string_view Text) {
  const std::vector<TTag> tags = Tags(Text);
  const auto first = [&](std::u16string_view Name, std::size_t From) -> const TTag* {
    for (const TTag& tag : tags) {
      if (tag.Start >= From && tag.Name == Name) return &tag;
    }
    return nullptr;
  };
  TPageLayout page;
  for (const TTag& tag : tags) {
    if (tag.Name == u"frame" || tag.Name == u"iframe") page.FrameSources.push_back(tag.Src);
  }

  // Title content [titleFrom, titleTo), body content [bodyFrom, bodyTo).
  std::size_t titleFrom = 0, titleTo = 0;
  // An unclosed title counts as none: both offsets stay 0, and the search for the body starts at
  // the top of the text.
  if (const TTag* open = first(u"title", 0)) {
    const TTag* close = first(u"/title", open->End);
    page.HasTitle = close != nullptr;
    if (close) {
      titleFrom = open->End;
      titleTo = close->Start;
    }
  }
  std::size_t bodyFrom = titleTo;
  std::size_t bodyTo = Text.size();
  const TTag* body = first(u"body", titleTo);
  const TTag* frameset = first(u"frameset", titleTo);
  // A frameset that comes first stands for the body, so a body tag after it, as in its noframes
  // part, is passed over.
  if (frameset && (!body || frameset->Start < body->Start)) body = frameset;
  if (body) {
    page.BodyTag = Text.substr(body->Start, body->End - body->Start);
    bodyFrom = body->End;
    const TTag* close = first(body == frameset ? u"/frameset" : u"/body", bodyFrom);
    if (close) bodyTo = close->Start;
  } else {
    // Without a body tag the content starts after the head, else after the html tag, else at the
    // end of the title content; the End check keeps it from moving back before the title.
    if (const TTag* head = first(u"/head", titleTo))
      bodyFrom = head->End;
    else if (const TTag* html = first(u"html", 0); html && html->End > bodyFrom)
      bodyFrom = html->End;
    if (const TTag* html = first(u"/html", bodyFrom)) bodyTo = html->Start;
  }
  if (bodyTo < bodyFrom) bodyTo = bodyFrom;

  // With title content at 7 to 8 and body content at 22 to 23, the parts are 0 to 7, 7 to 8, 8 to
  // 22, 22 to 23, and 23 to the end.
  page.BeforeTitle = Text.substr(0, titleFrom);
  page.Title = Text.substr(titleFrom, titleTo - titleFrom);
  page.BeforeBody = Text.substr(titleTo, bodyFrom - titleTo);
  page.Body = Text.substr(bodyFrom, bodyTo - bodyFrom);
  page.AfterBody = Text.substr(bodyTo);
  return page;
}

std::u16string LocalFrameSource(std::u16string_view Source) {
  if (Source.empty() || Source.front() == u'/' || Source.front() == u'\\') return {};
  if (Source.find_first_of(u":?#\\%") != std::u16string_view::npos) return {};
  std::size_t start = 0;
  // Steps are compared whole, so "a/../b.htm" is refused though it stays inside, while "a..b.htm"
  // passes. The last step sets start past the size, which ends the loop.
  while (start <= Source.size()) {
    const std::size_t end = std::min(Source.find(u'/', start), Source.size());
    const std::u16string_view step = Source.substr(start, end - start);
    if (step == u"..") return {};
    start = end + 1;
  }
  return std::u16string(Source);
}

}  // namespace zendra::filter
