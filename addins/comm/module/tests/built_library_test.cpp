// The built MivaxComm library as its callers meet it: registered and
// unregistered through its own entries, made by ProgID through the
// registry, released and unloaded, and called by mivax-filter.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "addins/server/com_client.h"
#include "addins/server/tests/built_module_test.h"
#include "foundation/office_converters.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/ui_texts.h"
#include "foundation/utf8.h"

namespace zendra {
namespace {

using namespace com;

// The base class gets the path of the built library and supplies Module, through which the tests
// call its entries, and Home, the folder they put their files in. The filter runs as a separate
// process, so a test can only judge it by its exit status, its outputs and the files it leaves.
class BuiltLibraryTest : public testing::TBuiltModuleTest {
 protected:
  BuiltLibraryTest() : TBuiltModuleTest(MIVAX_LIBRARY) {}
};

TEST_F(BuiltLibraryTest, RegistrationWritesTheClassKeysAndRemovesThemAgain) {
  // The helper compares against these literals, so a change of the class's identifier, ProgID or
  // description has to be made here as well.
  ExpectRegistrationRoundTrip({"{3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD0}", "MivaxComm.VelmorCommEn",
                               "VelmorCommEn Object", "{CC1E9969-9877-4C33-A2A8-1CC612CC84C3}",
                               "Zendra COM Library"});
}

// The second round makes the object after the first round's library has reported that it may be
// unloaded, which shows that a full release does not spoil a later creation.
TEST_F(BuiltLibraryTest, MadeByProgIDReleasedAndUnloadedTwice) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TComObject object;
    ASSERT_EQ(CreateComObject("MivaxComm.VelmorCommEn", object), S_OK);
    TDispId id = 0;
    ASSERT_EQ(object.Dispatch->GetIDsOfNames(u"Direction", &id), S_OK);
    TVariant value;
    ASSERT_EQ(object.Dispatch->Invoke(id, DISPATCH_PROPERTYGET, {}, &value), S_OK);
    // A fresh object starts with Direction 1, English into Polish, the same value the filter
    // reports as "Dir: 1" in its status.
    EXPECT_EQ(value.AsI4(), 1);
    // DllCanUnloadNow answers from the count of live objects: S_FALSE while Dispatch holds one,
    // S_OK once it is released.
    EXPECT_EQ(object.Module->CanUnloadNow(), S_FALSE);
    // Only the interface is dropped here. The object's Module must stay, as the next line still
    // calls into the library.
    object.Dispatch.Reset();
    EXPECT_EQ(object.Module->CanUnloadNow(), S_OK);
  }
  TComObject none;
  EXPECT_EQ(CreateComObject("MivaxComm.NoSuchClass", none), REGDB_E_CLASSNOTREG);
}

// The filter's exit status and what it wrote to both outputs.
std::pair<int, std::string> RunFilter(const std::string& Arguments) {
  // The shell splits this command, so the program's path stands in single quotes, and 2>&1 folds
  // standard error into the one pipe popen offers. The caller quotes the paths in Arguments
  // itself, with Quoted.
  const std::string command = std::string("'") + MIVAX_FILTER + "' " + Arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "cannot run " + command};
  std::string output;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  // pclose waits for the filter to end and returns its wait status, not the bare exit code: the
  // code sits in the second byte, so exit code 1 comes back as 1 << 8, that is 256. Tests compare
  // with that shifted form.
  return {pclose(pipe), output};
}

// A file that cannot be opened reads as an empty string, with no error. A test that only looks for
// the absence of a word would pass on a missing output, so each needs a positive check too.
std::string ReadFile(const std::filesystem::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Missing parent folders are made first, so tests can name nested paths directly. The stream is a
// temporary that closes at the end of its statement, so the data is on file before a filter is
// started. Binary mode keeps CR LF as given.
void WriteFile(const std::filesystem::path& Path, const std::string& Data) {
  std::filesystem::create_directories(Path.parent_path());
  std::ofstream(Path, std::ios::binary) << Data;
}

// Keeps a path with blanks one shell argument. Nothing is escaped, so the path must not hold a
// single quote.
std::string Quoted(const std::filesystem::path& Path) { return "'" + Path.string() + "'"; }

// Works byte by byte, so the length and all offsets stay the same. In the C locale only ASCII
// letters change and the bytes of UTF-8 letters stay whole. The cast to unsigned char is needed
// because tolower is undefined for negative values other than EOF.
std::string Lower(std::string Text) {
  for (char& c : Text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Text;
}

// The filter run with standard input from the file In: exit status, standard
// output and standard error apart.
struct TFilterRun {
  // The wait status from pclose, so exit code 1 reads as 256, or -1 when the command could not be
  // started.
  int Status;
  std::string Out;
  std::string Err;
};
// popen gives one pipe, which carries standard output, so standard error goes to the file Err and
// is read back from there. Err is created or overwritten by the shell. Filter can name another
// copy of the program, as the test of a filter without a library does.
TFilterRun RunFilterOn(const std::string& Arguments, const std::filesystem::path& In,
                       const std::filesystem::path& Err, const char* Filter = MIVAX_FILTER) {
  const std::string command = std::string("'") + Filter + "' " + Arguments + " < '" +
                              In.string() + "' 2> '" + Err.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "", "cannot run " + command};
  std::string output;
  std::array<char, 512> buffer{};
  // Reading by count instead of by line keeps zero bytes in the output, which appending a C string
  // would cut off.
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), got);
  // The process must have ended before Err is read, otherwise the last messages could still be
  // missing from it.
  const int status = pclose(pipe);
  std::ifstream err(Err, std::ios::binary);
  return {status, output,
          std::string(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>())};
}

TEST_F(BuiltLibraryTest, FilterStatusReportsTheStartedEngine) {
  // The library beside the filter serves it, registered or not.
  for (const bool registered : {true, false}) {
    // The registered round comes first and ends by unregistering, so the second round starts with
    // no registration and the filter has to find the library by its place.
    SCOPED_TRACE(registered);
    if (registered) {
      ASSERT_EQ(Module->RegisterServer(), S_OK);
    }
    const auto [status, output] = RunFilter("--status");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Init: True; Dir: 1"), std::string::npos) << output;
    // This runs in the unregistered round too, so removing a registration that is not there must
    // also succeed. It leaves the registry without the class, which the lone filter below depends
    // on.
    ASSERT_EQ(Module->UnregisterServer(), S_OK);
  }
  // A filter with no library beside it and none registered says so.
  const auto alone = Home / "alone" / "mivax-filter";
  // The copy gets a folder of its own, because a library lying beside the filter would be used
  // even when unregistered.
  std::filesystem::create_directories(alone.parent_path());
  std::filesystem::copy_file(MIVAX_FILTER, alone);
  WriteFile(Home / "empty.txt", "");
  const TFilterRun run = RunFilterOn("--status", Home / "empty.txt", Home / "err.txt",
                                     alone.c_str());
  // Exit code 1 as a wait status, 256.
  EXPECT_EQ(run.Status, 1 << 8);
  EXPECT_NE(run.Err.find("cannot make MivaxComm.VelmorCommEn"), std::string::npos) << run.Err;
}

// Two English sentences in two paragraphs, in each document format.
constexpr const char* kEnglishText = "The cat sleeps.\r\nThe dog runs.\r\n";
constexpr const char* kEnglishRtf =
    "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 The cat sleeps.\\par\n"
    "The dog runs.\\par\n}";

// The two inputs say the same thing, so one set of word checks serves both formats and only the
// mark of a paragraph's end differs.
TEST_F(BuiltLibraryTest, FilterTranslatesTextAndRichTextDocumentsParagraphByParagraph) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  struct Case {
    const char* Name;
    const char* Input;
    const char* SentenceEnd;  // a sentence's end with its paragraph's
  };
  const Case cases[] = {{"in.txt", kEnglishText, ".\r\n"}, {"in.rtf", kEnglishRtf, ".\\par"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto in = Home / c.Name;
    const auto out = Home / ("out-" + std::string(c.Name));
    WriteFile(in, c.Input);
    const auto [status, output] = RunFilter("--document " + Quoted(in) + " " + Quoted(out));
    ASSERT_EQ(status, 0) << output;
    // The source document must come out of the run byte for byte as it was written.
    EXPECT_EQ(ReadFile(in), c.Input);
    const std::string translated = Lower(ReadFile(out));
    EXPECT_EQ(translated.find("cat"), std::string::npos) << translated;
    EXPECT_EQ(translated.find("dog"), std::string::npos) << translated;
    EXPECT_NE(translated.find("kot"), std::string::npos) << translated;
    // The dog may come out in any case ("pies", "psa").
    EXPECT_TRUE(translated.find("pies") != std::string::npos ||
                translated.find("psa") != std::string::npos)
        << translated;
    // Counts a full stop directly followed by the paragraph end. Two source paragraphs must give
    // exactly 2: merged paragraphs would give 1, and a full stop parted from its paragraph end
    // would not count.
    std::size_t ends = 0;
    for (std::size_t at = translated.find(c.SentenceEnd); at != std::string::npos;
         at = translated.find(c.SentenceEnd, at + 1))
      ++ends;
    EXPECT_EQ(ends, 2u) << translated;
  }
}

TEST_F(BuiltLibraryTest, FilterNeverWritesOverItsInput) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  const auto in = Home / "same.txt";
  WriteFile(in, kEnglishText);
  EXPECT_NE(RunFilter("--document " + Quoted(in) + " " + Quoted(in)).first, 0);
  // The same file under another spelling, with a "." step in the path, so comparing the two
  // arguments as text would not be enough to refuse it.
  EXPECT_NE(RunFilter("--document " + Quoted(in) + " " + Quoted(Home / "." / "same.txt")).first, 0);
  EXPECT_EQ(ReadFile(in), kEnglishText);
  // A page whose output folder is its own folder.
  WriteFile(Home / "p.html", "<html><body>The cat sleeps.</body></html>");
  // In page mode the output is a folder and the page keeps its name there, so naming the page's
  // own folder would put the translation over the source.
  EXPECT_NE(RunFilter("--page " + Quoted(Home / "p.html") + " " + Quoted(Home.path())).first, 0);
  EXPECT_EQ(ReadFile(Home / "p.html"), "<html><body>The cat sleeps.</body></html>");
  // A document without an output path gives exit code 2, distinct from the 1 that unreadable and
  // unwritable files give.
  EXPECT_EQ(RunFilter("--document " + Quoted(in)).first, 2 << 8);
}

TEST_F(BuiltLibraryTest, FilterRefusesRichTextNestedTooDeepWithAMessage) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  const auto in = Home / "deep.rtf";
  const auto out = Home / "out-deep.rtf";
  // The outer group and 600 inner ones reach a depth of 601, past the 512 named in the message.
  // The braces balance, so depth is the only thing to refuse. The output must not exist
  // afterwards, not even with the sentence that came before the nesting.
  WriteFile(in, "{\\rtf1 The cat sleeps." + std::string(600, '{') + "The dog runs." +
                    std::string(600, '}') + "}");
  const auto [status, output] = RunFilter("--document " + Quoted(in) + " " + Quoted(out));
  EXPECT_NE(status, 0) << output;
  EXPECT_NE(output.find("deeper than 512"), std::string::npos) << output;
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(BuiltLibraryTest, FilterTranslatesAPageAndItsLocalFrames) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  const auto site = Home / "site";
  // One frame lies below the page's folder and is to be translated with it. The other climbs out
  // through "..", so it must be neither translated nor copied, though the page keeps its reference
  // to it.
  const std::string page =
      "<html><head><title>The cat</title></head>\n"
      "<body><p>The dog runs.</p><iframe src=\"frames/inner.html\"></iframe>"
      "<iframe src=\"../outside.html\"></iframe></body></html>\n";
  const std::string inner = "<html><body>The cat sleeps.</body></html>";
  const std::string outside = "<html><body>The dog sleeps.</body></html>";
  WriteFile(site / "page.html", page);
  WriteFile(site / "frames" / "inner.html", inner);
  WriteFile(Home / "outside.html", outside);
  const auto out = Home / "out";
  const auto [status, output] =
      RunFilter("--page " + Quoted(site / "page.html") + " " + Quoted(out));
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(ReadFile(site / "page.html"), page);
  EXPECT_EQ(ReadFile(site / "frames" / "inner.html"), inner);
  EXPECT_EQ(ReadFile(Home / "outside.html"), outside);

  // Kept in its own case, unlike the inner page, because the iframe tags below must match exactly.
  const std::string translatedPage = ReadFile(out / "page.html");
  const std::string translatedInner = Lower(ReadFile(out / "frames" / "inner.html"));
  EXPECT_EQ(translatedPage.find("dog"), std::string::npos) << translatedPage;
  EXPECT_EQ(translatedPage.find("<title>The cat"), std::string::npos) << translatedPage;
  EXPECT_NE(translatedPage.find("<iframe src=\"frames/inner.html\"></iframe>"), std::string::npos)
      << translatedPage;
  EXPECT_NE(translatedPage.find("<iframe src=\"../outside.html\"></iframe>"), std::string::npos);
  EXPECT_NE(translatedInner.find("kot"), std::string::npos) << translatedInner;
  // As out is Home / "out", this path leads back to Home / "outside.html", where a translation
  // written by following the frame's relative path would land. The file may be there, but only
  // with its source text.
  EXPECT_FALSE(std::filesystem::exists(out / ".." / "outside.html") &&
               ReadFile(out / ".." / "outside.html") != outside);
  // The recursive walk counts folders as well as files, so any extra file, or a copy of the
  // outside page within the folder, would raise the number above 3.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(out),
                          std::filesystem::recursive_directory_iterator()),
            3);  // page.html, frames, frames/inner.html
}

// Two Polish sentences in two paragraphs, with Polish letters, in UTF-8 with
// LF line ends.
const std::string kPolishText = WideToUtf8(u"Pies biegnie.\nDom jest duży.\n");

// The search goes on one byte after each match, so overlapping matches count: "aa" is found twice
// in "aaa". Part must not be empty, since an empty string matches at every position.
std::size_t Occurrences(const std::string& Text, const std::string& Part) {
  std::size_t count = 0;
  for (std::size_t at = Text.find(Part); at != std::string::npos; at = Text.find(Part, at + 1))
    ++count;
  return count;
}

// NextUtf8CodePoint moves i past each code point it reads, which is what ends the loop. The first
// sequence it rejects decides the answer, and empty text passes.
bool IsUtf8(std::string_view Text) {
  std::size_t i = 0;
  while (i < Text.size()) {
    if (!NextUtf8CodePoint(Text, i)) return false;
  }
  return true;
}

// The translation of kEnglishText or kPolishText, in lower case: the source
// words gone, the target words there.
void ExpectTranslated(const std::string& Translated, int Direction) {
  const std::string text = Lower(Translated);
  // The blank in "dom " ties the check to the end of the word, so a longer English word such as
  // "domestic" is not taken for a leftover. Any Direction other than 1 is treated as Polish into
  // English.
  const std::vector<std::string> gone =
      Direction == 1 ? std::vector<std::string>{"cat", "dog"} : std::vector<std::string>{"pies", "dom "};
  // Only "kot" is asked for in Polish, because the word for the dog changes its form with its
  // case. English nouns stay the same there, so both can be required.
  const std::vector<std::string> there =
      Direction == 1 ? std::vector<std::string>{"kot"} : std::vector<std::string>{"dog", "house"};
  for (const std::string& word : gone) EXPECT_EQ(text.find(word), std::string::npos) << word << ": " << text;
  for (const std::string& word : there) EXPECT_NE(text.find(word), std::string::npos) << word << ": " << text;
}

TEST_F(BuiltLibraryTest, FilterTranslatesStandardInputInBothDirections) {
  struct Case {
    int Direction;
    std::string Input;
    const char* LineEnd;
  };
  // The line ends differ between the cases, so a filter that wrote one fixed kind would fail one
  // of them.
  const Case cases[] = {{1, kEnglishText, ".\r\n"}, {2, kPolishText, ".\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Direction);
    WriteFile(Home / "in.txt", c.Input);
    const TFilterRun run = RunFilterOn("--direction " + std::to_string(c.Direction),
                                       Home / "in.txt", Home / "err.txt");
    ASSERT_EQ(run.Status, 0) << run.Err;
    ExpectTranslated(run.Out, c.Direction);
    EXPECT_TRUE(IsUtf8(run.Out)) << run.Out;
    // Two paragraphs with the input's line ends.
    EXPECT_EQ(Occurrences(run.Out, c.LineEnd), 2u) << run.Out;
    // A filter shows no wait notices: standard error is for real messages.
    for (const TLangIndex language : {kLangPolish, kLangEnglish}) {
      // Both notices are looked for in both languages, so the check holds whichever language the
      // filter would show them in.
      for (const int notice : {134, 143}) {
        EXPECT_EQ(run.Err.find(WideToUtf8(GetUiTextW(language, notice))), std::string::npos)
            << run.Err;
      }
    }
    // The count above looks only at line ends after a full stop. This also catches a CR anywhere
    // else in the output.
    if (c.Direction == 2) {
      EXPECT_EQ(run.Out.find('\r'), std::string::npos) << run.Out;
    }
  }
  // Bytes that are no text: a message, nothing on standard output.
  WriteFile(Home / "binary", std::string("\x7F" "ELF\x02\x01\0\0", 8));
  // With no arguments the filter reads standard input as a document to translate, so the refusal
  // has to come from the content.
  const TFilterRun run = RunFilterOn("", Home / "binary", Home / "err.txt");
  EXPECT_EQ(run.Status, 1 << 8);
  EXPECT_EQ(run.Out, "");
  EXPECT_NE(run.Err.find("no text"), std::string::npos) << run.Err;
}

// The same two sentences go through each format and mode in both directions. The Polish RTF writes
// its special letter as an escaped byte of code page 1250, while the page and the plain text carry
// it in UTF-8.
TEST_F(BuiltLibraryTest, FilterTranslatesDocumentsAndPagesInBothDirections) {
  const std::string polishRtf =
      "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b Pies biegnie.}\\par\n"
      "{\\i Dom jest du\\'bfy.}\\par\n}";
  const std::string englishRtf =
      "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "\\f0\\fs20 {\\b The cat sleeps.}\\par\n"
      "{\\i\\cf1 The dog runs.}\\par\n}";
  const std::string englishPage = "<html><head><title>The cat</title></head>"
                                  "<body><p>The cat sleeps.</p><p>The dog runs.</p></body></html>\n";
  const std::string polishPage = WideToUtf8(
      u"<html><head><title>Pies</title></head>"
      u"<body><p>Pies biegnie.</p><p>Dom jest duży.</p></body></html>\n");
  struct Case {
    const char* Name;
    int Direction;
    std::string Input;
    const char* Mode;
  };
  // In pl-1250.txt the byte BF stands alone between ASCII letters. UTF-8 allows it only as a
  // continuation byte, so the text is not valid UTF-8 and falls back to the Polish code page,
  // where BF is the same letter the RTF case escapes.
  const Case cases[] = {
      {"en.txt", 1, kEnglishText, "--document"},   {"pl.txt", 2, kPolishText, "--document"},
      // Not UTF-8: read in the source language's code page.
      {"pl-1250.txt", 2, "Pies biegnie.\r\nDom jest du\xBFy.\r\n", "--document"},
      {"en.rtf", 1, englishRtf, "--document"},     {"pl.rtf", 2, polishRtf, "--document"},
      {"en.html", 1, englishPage, "--document"},   {"pl.html", 2, polishPage, "--document"},
      {"en-page.html", 1, englishPage, "--page"},  {"pl-page.html", 2, polishPage, "--page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto in = Home / c.Name;
    WriteFile(in, c.Input);
    const bool page = std::string(c.Mode) == "--page";
    // Page mode takes an output folder and document mode an output file. Both page cases share one
    // folder, so their names must differ.
    const auto out = page ? Home / "pages" : Home / ("out-" + std::string(c.Name));
    const auto [status, output] = RunFilter("--direction " + std::to_string(c.Direction) + " " +
                                            c.Mode + " " + Quoted(in) + " " + Quoted(out));
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(ReadFile(in), c.Input);
    const std::string translated = ReadFile(page ? out / c.Name : out);
    ExpectTranslated(translated, c.Direction);
    const std::string name = c.Name;
    if (name == "pl.txt") {
      // UTF-8 in, UTF-8 out, with the input's line ends.
      EXPECT_TRUE(IsUtf8(translated)) << translated;
      EXPECT_EQ(translated.find('\r'), std::string::npos) << translated;
    }
    if (name == "pl-1250.txt") {
      // The fallback to a code page must not change the line ends: the input's two CR LF pairs
      // have to be there again.
      EXPECT_EQ(Occurrences(translated, ".\r\n"), 2u) << translated;
    }
    if (name.ends_with(".rtf")) {
      // The first paragraph bold, the second italic (and the English one red),
      // as they were.
      const std::size_t par = translated.find(".\\par");
      // Without a match the position would be npos and substr below would cut at the wrong place,
      // so the test stops here.
      ASSERT_NE(par, std::string::npos) << translated;
      const std::string first = translated.substr(0, par);
      // Five is the length of ".\\par" as written to the file: the full stop, the backslash and
      // three letters. The first part also holds the RTF header, the second all that follows the
      // first paragraph.
      const std::string second = translated.substr(par + 5);
      EXPECT_NE(first.find("\\b"), std::string::npos) << translated;
      // The blank after the control word keeps longer words that begin with \i from matching. The
      // check for the second paragraph leaves it out, as another control word may follow directly,
      // as in the input's \i\cf1.
      EXPECT_EQ(first.find("\\i "), std::string::npos) << translated;
      EXPECT_NE(second.find("\\i"), std::string::npos) << translated;
      // Only the English input has a colour table and a red run, so the colour can be checked in
      // this direction alone.
      if (c.Direction == 1) {
        EXPECT_NE(second.find("\\cf1"), std::string::npos) << translated;
        EXPECT_EQ(first.find("\\cf1"), std::string::npos) << translated;
      }
    }
    if (name.ends_with(".html")) {
      EXPECT_NE(translated.find("<p>"), std::string::npos) << translated;
    }
  }
}

TEST_F(BuiltLibraryTest, FilterNamesAFileItCannotReadOrWrite) {
  WriteFile(Home / "in.txt", kEnglishText);
  // The length is given because the literal holds zero bytes, at which a plain C string would end.
  // It is split after 7F because the E that follows is a hexadecimal digit and would be read as
  // part of the escape.
  WriteFile(Home / "binary.txt", std::string("\x7F" "ELF\x02\x01\0\0", 8));
  // The first 60 characters end within the first sentence, after "The ca", so the outer group is
  // never closed and the file counts as cut short.
  WriteFile(Home / "cut.rtf", std::string(kEnglishRtf).substr(0, 60));
  struct Case {
    std::string In;
    std::string Out;
    std::string Named;
  };
  // Three cases fail on reading (absent, no text, incomplete) and the last on writing, since its
  // output folder does not exist. The name expected in the message is that of the file at fault,
  // so the last case looks for the output's.
  const Case cases[] = {
      {(Home / "missing.txt").string(), (Home / "a.txt").string(), "missing.txt"},
      {(Home / "binary.txt").string(), (Home / "b.txt").string(), "binary.txt"},
      {(Home / "cut.rtf").string(), (Home / "d.rtf").string(), "cut.rtf"},
      {(Home / "in.txt").string(), (Home / "no" / "such" / "c.txt").string(), "c.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.In + " " + c.Out);
    const auto [status, output] = RunFilter("--document " + Quoted(c.In) + " " + Quoted(c.Out));
    EXPECT_EQ(status, 1 << 8);
    EXPECT_NE(output.find(c.Named), std::string::npos) << output;
    // A failed run must leave no output behind, not even an empty or partial file.
    EXPECT_FALSE(std::filesystem::exists(c.Out));
  }
}

TEST_F(BuiltLibraryTest, FilterRoundTripsAWordDocumentThroughTheOfficeSuite) {
  const auto office = FindOfficeProgram();
  if (!office) GTEST_SKIP() << "no office suite installed: the .docx round trip is not checked";
  // The filter reads and writes .docx through converters registered for the extension, so this has
  // to come before the first run.
  ASSERT_TRUE(RegisterOfficeConverters(*office));
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  const auto rtf = Home / "in.rtf";
  WriteFile(rtf, kEnglishRtf);
  const auto docx = Home / "in.docx";
  // Not const, because std::tie assigns the second run's result to the same two names.
  auto [status, output] = RunFilter("--document " + Quoted(rtf) + " " + Quoted(docx));
  ASSERT_EQ(status, 0) << output;
  const auto back = Home / "back.txt";
  // This run takes the already translated document as its input, so "kot" has to survive both the
  // .docx format and a second pass as an unknown word of an English text.
  std::tie(status, output) =
      RunFilter("--direction 1 --document " + Quoted(docx) + " " + Quoted(back));
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(Lower(ReadFile(back)).find("kot"), std::string::npos) << ReadFile(back);
}

// A bulleted list through the office suite: the bullet, read as a mark
// before each item, stays the item's first character, followed by its tab
// and the translated words.
TEST_F(BuiltLibraryTest, FilterKeepsTheBulletsOfAWordDocument) {
  const auto office = FindOfficeProgram();
  if (!office) GTEST_SKIP() << "no office suite installed: the bullets of a .docx are not checked";
  ASSERT_TRUE(RegisterOfficeConverters(*office));
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  const auto rtf = Home / "list.rtf";
  WriteFile(rtf,
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}"
            "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23"
            "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}\\f1}\\listid1}}"
            "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}\\f0 "
            "{\\listtext\\f1 \\u8226\\'95\\tab}\\ls1\\li720\\fi-360 The cat sleeps.\\par\n"
            "{\\listtext\\f1 \\u8226\\'95\\tab}\\ls1\\li720\\fi-360 The dog runs.\\par\n}");
  const auto docx = Home / "list.docx";
  auto [status, output] = RunFilter("--direction 1 --document " + Quoted(rtf) + " " + Quoted(docx));
  ASSERT_EQ(status, 0) << output;
  const auto back = Home / "list.txt";
  std::tie(status, output) =
      RunFilter("--direction 1 --document " + Quoted(docx) + " " + Quoted(back));
  ASSERT_EQ(status, 0) << output;
  const std::string text = ReadFile(back);
  const std::string bullet = "\xE2\x80\xA2";
  EXPECT_EQ(Occurrences(text, bullet), 2u) << text;
  for (std::size_t at = text.find(bullet); at != std::string::npos;
       at = text.find(bullet, at + 1)) {
    // Checking for LF alone covers both LF and CR LF line ends. Nothing may stand before the
    // bullet on its line, not even a blank.
    EXPECT_TRUE(at == 0 || text[at - 1] == '\n') << text;
    // The search starts after the bullet's three bytes and passes over the tab and any blanks, so
    // it lands on the first character of the item's words.
    const std::size_t after = text.find_first_not_of(" \t", at + bullet.size());
    // With nothing after the bullet the index would be npos, and the access below would be out of
    // range.
    ASSERT_NE(after, std::string::npos) << text;
    // In the C locale isalpha accepts ASCII letters only, so an item must not begin with a Polish
    // letter such as the one in "duży". A second bullet or other mark in this place fails as well.
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(text[after]))) << text;
  }
  EXPECT_NE(Lower(text).find("kot"), std::string::npos) << text;
}

}  // namespace
}  // namespace zendra
