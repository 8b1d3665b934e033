// Page files: the parts a page is cut into (title, body or frameset, frame
// sources; markup that only looks like a frame), which frame sources are
// local files, and the pages read and written with their frames.
#include "addins/comm/filter/page_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "addins/comm/filter/page_file_host.h"
#include "addins/hosts/html_host.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/utf8.h"

namespace zendra::filter {
namespace {

// Each case runs one page text through ParsePage and compares the whole layout. Title, BodyTag and
// Body hold the source text untouched, so "A &amp; b" stays undecoded, while frame sources come
// out decoded: "a&amp;b.html" becomes "a&b.html".
TEST(PageFile, PagesAreCutIntoTitleBodyAndFrames) {
  struct Case {
    const char* Name;
    std::u16string Text;
    std::u16string Title, BodyTag, Body;
    // One entry for each frame tag found, in page order; a frame without src still gets one, as an
    // empty string.
    std::vector<std::u16string> Frames;
  };
  // The edge cases: a quoted ">" does not end a tag, frame markup inside a script or comment is no
  // frame, and a title that is never closed leaves the title empty and the whole text in Body.
  const Case cases[] = {
      {"page",
       u"<html><head><title>A &amp; b</title></head>\n<BODY class=x>ab<iframe src=\"f.html\">"
       u"</iframe></BODY></html>",
       u"A &amp; b",
       u"<BODY class=x>",
       u"ab<iframe src=\"f.html\"></iframe>",
       {u"f.html"}},
      {"frameset",
       u"<html><frameset cols=\"*,*\"><frame src='a.html'><FRAME SRC=b.html>"
       u"</frameset></html>",
       u"",
       u"<frameset cols=\"*,*\">",
       u"<frame src='a.html'><FRAME SRC=b.html>",
       {u"a.html", u"b.html"}},
      {"no body tag", u"<p>ab</p>", u"", u"", u"<p>ab</p>", {}},
      {"after the head",
       u"<html><head><title>t</title></head><p>ab</p></html>",
       u"t",
       u"",
       u"<p>ab</p>",
       {}},
      {"script and comment",
       u"<body><script>w(\"<iframe src='x.html'>\")</script>"
       u"<!-- <frame src=y.html> --></body>",
       u"",
       u"<body>",
       u"<script>w(\"<iframe src='x.html'>\")</script><!-- <frame src=y.html> -->",
       {}},
      {"references and no src",
       u"<body><iframe title=\"a>b\" src=\"a&amp;b.html\"><iframe>",
       u"",
       u"<body>",
       u"<iframe title=\"a>b\" src=\"a&amp;b.html\"><iframe>",
       {u"a&b.html", u""}},
      {"unclosed", u"<title>ab", u"", u"", u"<title>ab", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPageLayout page = ParsePage(c.Text);
    // The parts must join up to exactly the input, or a page nobody edited would change when
    // written out.
    EXPECT_EQ(page.Text(), c.Text);
    EXPECT_EQ(page.Title, c.Title);
    EXPECT_EQ(page.BodyTag, c.BodyTag);
    EXPECT_EQ(page.Body, c.Body);
    EXPECT_EQ(page.FrameSources, c.Frames);
  }
}

// LocalFrameSource gets the source alone, so spelling decides. "sub/../../x.html" goes one folder
// down and two up, ending outside, while "sub/./a.html" stays below. A fragment or query rules a
// source out too.
TEST(PageFile, OnlyFilesBelowThePageFolderAreLocal) {
  const std::pair<std::u16string, bool> cases[] = {
      {u"a.html", true},
      {u"sub/a.html", true},
      {u"sub/./a.html", true},
      {u"../x.html", false},
      {u"sub/../../x.html", false},
      {u"/etc/passwd", false},
      {u"http://x/a.html", false},
      {u"file:a.html", false},
      {u"a.html#top", false},
      {u"a.html?x=1", false},
      {u"", false},
      {u"..", false},
  };
  for (const auto& [source, local] : cases) {
    SCOPED_TRACE(WideToUtf8(source));
    // An empty result means "not local"; the path returned for a local source is not compared
    // here.
    EXPECT_EQ(!LocalFrameSource(source).empty(), local);
  }
}

class PageFilesTest : public ::testing::Test {
 protected:
  void Write(const std::string& Name, const std::string& Text) {
    std::filesystem::create_directories((Folder / Name).parent_path());
    // Binary mode keeps line ends and bytes as given. The temporary stream closes at the end of
    // the statement, so the text is on disk before a test loads it.
    std::ofstream(Folder / Name, std::ios::binary) << Text;
  }
  // A file that cannot be opened reads as an empty string, the same as an empty file.
  std::string Read(const std::filesystem::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  testing::TempFolder Folder;
};

TEST_F(PageFilesTest, FramesAreReadOnceAndWrittenBesideThePage) {
  // The page shows itself, a frame twice, a frame outside its folder and a
  // missing one: only the first showing of the frame is a browser.
  Write("site/page.html",
        "<body><iframe src=\"page.html\"><iframe src=\"f/a.html\"><iframe src=\"f/a.html\">"
        "<iframe src=\"../out.html\"><iframe src=\"none.html\"></body>");
  // The UTF-8 bytes of the word checked below. Its "d" is written \x64 because a plain d after
  // \xB3 would be taken as another hex digit of that escape.
  Write("site/f/a.html", "<body>\xC5\x82\xC3\xB3\x64\xC5\xBA</body>");
  // This file exists, so its frame is no browser because of where it lies, not because it is
  // missing.
  Write("out.html", "<body>out</body>");
  TPageFiles pages;
  std::string error;
  ASSERT_TRUE(pages.Load(Folder / "site" / "page.html", error)) << error;
  EXPECT_EQ(pages.Pages(), (std::vector<std::filesystem::path>{"page.html", "f/a.html"}));

  const auto document =
      pages.Host().Query<hosts::html::IHTMLDocument2>(hosts::html::IID_IHTMLDocument2);
  ASSERT_TRUE(document);
  EXPECT_EQ(document->Get_frames()->Get_length(), 5);
  const auto container = document.Query<hosts::html::IOleContainer>(hosts::html::IID_IOleContainer);
  std::vector<bool> browsers;
  // An object that is no browser answers the query with an empty pointer, which gives false here.
  for (const auto& object : container->EnumEmbeddings())
    browsers.push_back(
        bool(object.Query<hosts::html::IWebBrowser2>(hosts::html::IID_IWebBrowser2)));
  // In page order: the page itself (already read), f/a.html, its repeat, the file outside the
  // folder, the missing file.
  EXPECT_EQ(browsers, (std::vector<bool>{false, true, false, false, false}));

  const auto frame = container->EnumEmbeddings()[1]
                         .Query<hosts::html::IWebBrowser2>(hosts::html::IID_IWebBrowser2)
                         ->Get_Document()
                         .Query<hosts::html::IHTMLDocument2>(hosts::html::IID_IHTMLDocument2);
  EXPECT_EQ(frame->Get_body()->Get_innerHTML(), u"\u0142\u00F3d\u017A");
  // This changes the loaded page only; the source file keeps its bytes, as checked after Save.
  frame->Get_body()->Set_innerHTML(u"<b>boat</b>");

  ASSERT_TRUE(pages.Save(Folder / "out", error)) << error;
  // Only the text between the body tags was replaced; the tags come from the page as read.
  EXPECT_EQ(Read(Folder / "out" / "f" / "a.html"), "<body><b>boat</b></body>");
  EXPECT_EQ(Read(Folder / "out" / "page.html"), Read(Folder / "site" / "page.html"));
  EXPECT_EQ(Read(Folder / "site" / "f" / "a.html"), "<body>\xC5\x82\xC3\xB3\x64\xC5\xBA</body>");

  // Into the page's own folder: nothing is written.
  EXPECT_FALSE(pages.Save(Folder / "site", error));
  EXPECT_EQ(Read(Folder / "site" / "f" / "a.html"), "<body>\xC5\x82\xC3\xB3\x64\xC5\xBA</body>");
}

// A page whose frame cannot be written leaves every output as it was: the
// top page, written first, is not replaced, and no folder or temporary file
// stays behind.
TEST_F(PageFilesTest, PagesAreWrittenAllOrNone) {
  Write("site/page.html", "<body>top<iframe src=\"f/g/a.html\"></body>");
  Write("site/f/g/a.html", "<body>frame</body>");
  TPageFiles pages;
  std::string error;
  ASSERT_TRUE(pages.Load(Folder / "site" / "page.html", error)) << error;
  struct Case {
    const char* Name;
    const char* Blocker;  // a file or, ending in '/', a folder in the frame's way
  };
  for (const Case& c : {Case{"a file where the frame's folder goes", "out/f"},
                        Case{"a folder where the frame goes", "out/f/g/a.html/"}}) {
    SCOPED_TRACE(c.Name);
    // Clears the last case's blocker: a file left at out/f would stop the second case from making
    // its folders there.
    std::filesystem::remove_all(Folder / "out");
    Write("out/page.html", "old");
    const std::string blocker = c.Blocker;
    if (blocker.ends_with('/')) {
      std::filesystem::create_directories(Folder / blocker);
    } else {
      Write(blocker, "in the way");
    }
    // Taken once the blocker is in place, so that it counts as already there. A set, because
    // directory iteration has no fixed order.
    std::set<std::filesystem::path> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder / "out"))
      before.insert(entry.path());

    EXPECT_FALSE(pages.Save(Folder / "out", error));
    // "page.html" does not contain "a.html", so the match points to the frame's file rather than
    // the top page.
    EXPECT_NE(error.find("a.html"), std::string::npos) << error;
    EXPECT_EQ(Read(Folder / "out" / "page.html"), "old");
    std::set<std::filesystem::path> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder / "out"))
      after.insert(entry.path());
    // Compares paths only, so a leftover temporary file or folder shows up as an extra entry; the
    // old page's content is checked above.
    EXPECT_EQ(after, before);
  }
}

// Unlike ParsePage's raw title, the document's title is plain text: references are decoded when it
// is read and "<" is escaped when it is set.
TEST_F(PageFilesTest, TitlesAreTextAndPagesNotUtf8AreRefused) {
  Write("t.html", "<title>a &amp; b</title><body></body>");
  TPageFiles pages;
  std::string error;
  ASSERT_TRUE(pages.Load(Folder / "t.html", error));
  const auto document =
      pages.Host().Query<hosts::html::IHTMLDocument2>(hosts::html::IID_IHTMLDocument2);
  EXPECT_EQ(document->Get_title(), u"a & b");
  document->Set_title(u"x < y");
  ASSERT_TRUE(pages.Save(Folder / "out", error));
  EXPECT_EQ(Read(Folder / "out" / "t.html"), "<title>x &lt; y</title><body></body>");

  // 0xB3 can only continue a UTF-8 sequence, never begin one, so the page is not valid UTF-8.
  Write("bad.html", "<body>\xB3\xF3</body>");
  TPageFiles bad;
  EXPECT_FALSE(bad.Load(Folder / "bad.html", error));
  EXPECT_FALSE(bad.Load(Folder / "missing.html", error));
}

}  // namespace
}  // namespace zendra::filter
