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

#include "addins/server/com_client.h"
#include "addins/server/tests/built_module_test.h"
#include "foundation/office_converters.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"

namespace zendra {
namespace {

using namespace com;

class BuiltLibraryTest : public testing::TBuiltModuleTest {
 protected:
  BuiltLibraryTest() : TBuiltModuleTest(MIVAX_LIBRARY) {}
};

TEST_F(BuiltLibraryTest, RegistrationWritesTheClassKeysAndRemovesThemAgain) {
  ExpectRegistrationRoundTrip({"{3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD0}", "MivaxComm.VelmorCommEn",
                               "VelmorCommEn Object", "{CC1E9969-9877-4C33-A2A8-1CC612CC84C3}",
                               "Zendra COM Library"});
}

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
    EXPECT_EQ(value.AsI4(), 1);
    EXPECT_EQ(object.Module->CanUnloadNow(), S_FALSE);
    object.Dispatch.Reset();
    EXPECT_EQ(object.Module->CanUnloadNow(), S_OK);
  }
  TComObject none;
  EXPECT_EQ(CreateComObject("MivaxComm.NoSuchClass", none), REGDB_E_CLASSNOTREG);
}

TEST_F(BuiltLibraryTest, FilterStatusReportsTheStartedEngine) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  const std::string command = std::string("'") + MIVAX_FILTER + "' --status 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("Init: True; Dir: 1"), std::string::npos) << output;

  ASSERT_EQ(Module->UnregisterServer(), S_OK);
  pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
  }
  EXPECT_NE(pclose(pipe), 0);  // no class registered
}

// The filter's exit status and what it wrote to both outputs.
std::pair<int, std::string> RunFilter(const std::string& Arguments) {
  const std::string command = std::string("'") + MIVAX_FILTER + "' " + Arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "cannot run " + command};
  std::string output;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  return {pclose(pipe), output};
}

std::string ReadFile(const std::filesystem::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& Path, const std::string& Data) {
  std::filesystem::create_directories(Path.parent_path());
  std::ofstream(Path, std::ios::binary) << Data;
}

std::string Quoted(const std::filesystem::path& Path) { return "'" + Path.string() + "'"; }

std::string Lower(std::string Text) {
  for (char& c : Text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Text;
}

// Two English sentences in two paragraphs, in each document format.
constexpr const char* kEnglishText = "The cat sleeps.\r\nThe dog runs.\r\n";
constexpr const char* kEnglishRtf =
    "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 The cat sleeps.\\par\n"
    "The dog runs.\\par\n}";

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
    EXPECT_EQ(ReadFile(in), c.Input);
    const std::string translated = Lower(ReadFile(out));
    EXPECT_EQ(translated.find("cat"), std::string::npos) << translated;
    EXPECT_EQ(translated.find("dog"), std::string::npos) << translated;
    EXPECT_NE(translated.find("kot"), std::string::npos) << translated;
    // The dog may come out in any case ("pies", "psa").
    EXPECT_TRUE(translated.find("pies") != std::string::npos ||
                translated.find("psa") != std::string::npos)
        << translated;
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
  EXPECT_NE(RunFilter("--document " + Quoted(in) + " " + Quoted(Home / "." / "same.txt")).first, 0);
  EXPECT_EQ(ReadFile(in), kEnglishText);
  // A page whose output folder is its own folder.
  WriteFile(Home / "p.html", "<html><body>The cat sleeps.</body></html>");
  EXPECT_NE(RunFilter("--page " + Quoted(Home / "p.html") + " " + Quoted(Home.path())).first, 0);
  EXPECT_EQ(ReadFile(Home / "p.html"), "<html><body>The cat sleeps.</body></html>");
  EXPECT_EQ(RunFilter("--document " + Quoted(in)).first, 2 << 8);
}

TEST_F(BuiltLibraryTest, FilterRefusesRichTextNestedTooDeepWithAMessage) {
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  const auto in = Home / "deep.rtf";
  const auto out = Home / "out-deep.rtf";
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

  const std::string translatedPage = ReadFile(out / "page.html");
  const std::string translatedInner = Lower(ReadFile(out / "frames" / "inner.html"));
  EXPECT_EQ(translatedPage.find("dog"), std::string::npos) << translatedPage;
  EXPECT_EQ(translatedPage.find("<title>The cat"), std::string::npos) << translatedPage;
  EXPECT_NE(translatedPage.find("<iframe src=\"frames/inner.html\"></iframe>"), std::string::npos)
      << translatedPage;
  EXPECT_NE(translatedPage.find("<iframe src=\"../outside.html\"></iframe>"), std::string::npos);
  EXPECT_NE(translatedInner.find("kot"), std::string::npos) << translatedInner;
  EXPECT_FALSE(std::filesystem::exists(out / ".." / "outside.html") &&
               ReadFile(out / ".." / "outside.html") != outside);
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(out),
                          std::filesystem::recursive_directory_iterator()),
            3);  // page.html, frames, frames/inner.html
}

TEST_F(BuiltLibraryTest, FilterRoundTripsAWordDocumentThroughTheOfficeSuite) {
  const auto office = FindOfficeProgram();
  if (!office) GTEST_SKIP() << "no office suite installed";
  ASSERT_TRUE(RegisterOfficeConverters(*office));
  ASSERT_EQ(Module->RegisterServer(), S_OK);
  const auto rtf = Home / "in.rtf";
  WriteFile(rtf, kEnglishRtf);
  const auto docx = Home / "in.docx";
  auto [status, output] = RunFilter("--document " + Quoted(rtf) + " " + Quoted(docx));
  ASSERT_EQ(status, 0) << output;
  const auto back = Home / "back.txt";
  std::tie(status, output) =
      RunFilter("--direction 1 --document " + Quoted(docx) + " " + Quoted(back));
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(Lower(ReadFile(back)).find("kot"), std::string::npos) << ReadFile(back);
}

}  // namespace
}  // namespace zendra
