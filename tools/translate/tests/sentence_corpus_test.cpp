/*
 * Tests the corpus functions with small files in the temporary folder and a table of fixed answers
 * in place of the translator. They cover the comparison rules, a full round of reading, checking
 * with Update and writing back, and the errors for malformed lines.
 */
#include "sentence_corpus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace zendra {
namespace {

// The running test's name is part of the path, which keeps the tests' files apart; call it only
// inside a test, where current_test_info is not null.
std::string WriteTemporary(const std::string& Name, const std::string& Text) {
  const std::string path =
      (std::filesystem::temp_directory_path() /
       (Name + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".tsv"))
          .string();
  // The unnamed stream closes at the end of this statement, so the text is on disk before the path
  // is returned.
  std::ofstream(path, std::ios::binary) << Text;
  return path;
}

std::string ReadAll(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SentenceCorpusTest, ComparisonForgivesOnlyBlanksAndTheFirstLettersCase) {
  struct Row {
    const char* Output;
    const char* Translation;
    bool Matches;
  } rows[] = {
      {"Widzę psa.", "Widzę psa.", true},
      {" Widzę  psa. ", "Widzę psa.", true},
      {"widzę psa.", "Widzę psa.", true},
      {"Łatwo jest.", "łatwo jest.", true},
      {"Śpię.", "śpię.", true},
      {"Widzę Psa.", "Widzę psa.", false},
      {"Widzę psa", "Widzę psa.", false},
      {"Widze psa.", "Widzę psa.", false},
      {"Widzę psa .", "Widzę psa.", false},
      {"", "Widzę psa.", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Output);
    // The wanted translation stands second, so a match also shows that the search goes past the
    // first.
    EXPECT_EQ(MatchesATranslation(row.Output, {"Inne.", row.Translation}), row.Matches);
  }
}

TEST(SentenceCorpusTest, AnUpdateKeepsCommentsAndRecordsWhatEachLineGives) {
  // a1 is marked ok but will fail, a2 is marked bad but will pass by its second translation, and
  // a3 is new, with four fields and no status.
  const std::string path = WriteTemporary(
      "corpus",
      "# a comment\n"
      "a1\tdet\tThe dog.\tPies.\tok\t\n"
      "\n"
      "a2\tdet\tA cat.\tKot.\tJakiś kot.\tbad\tKota.\n"
      "a3\tnames\tAnna.\tAnna.\n");
  std::vector<TCorpusLine> lines = ReadCorpus(path);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3].Translations, (std::vector<std::string>{"Kot.", "Jakiś kot."}));
  EXPECT_EQ(lines[3].Status, "bad");
  EXPECT_EQ(lines[4].Status, "");  // new: no status yet

  const std::map<std::string, std::string> gives = {
      {"The dog.", "Psy."}, {"A cat.", "Jakiś kot."}, {"Anna.", "Anna."}};
  std::ostringstream report;
  // at() throws for a source not in the table, so passing a comment or empty line to the
  // translator would fail the test.
  const int broken =
      CheckCorpus(lines, [&](const std::string& S) { return gives.at(S); }, true, report);
  EXPECT_EQ(broken, 1);
  EXPECT_NE(report.str().find("FAIL a1"), std::string::npos);
  EXPECT_NE(report.str().find("a2 (det)"), std::string::npos);  // listed as passing now
  // Three sentences, one marked ok before the update (a1), two that pass (a2 and a3).
  EXPECT_NE(report.str().find("all                    3     1     2"), std::string::npos);

  ASSERT_TRUE(WriteCorpus(path, lines));
  // a2 loses its old output "Kota." because it passes now, and a3 gains a status and an empty
  // output.
  EXPECT_EQ(ReadAll(path),
            "# a comment\n"
            "a1\tdet\tThe dog.\tPies.\tbad\tPsy.\n"
            "\n"
            "a2\tdet\tA cat.\tKot.\tJakiś kot.\tok\t\n"
            "a3\tnames\tAnna.\tAnna.\tok\t\n");
  std::filesystem::remove(path);
}

TEST(SentenceCorpusTest, AMalformedLineIsNamedWithItsFileAndNumber) {
  // In turn: too few fields, an empty source, an empty id, and a line with enough fields whose
  // translations are all empty.
  for (const char* line : {"a1\tdet\tThe dog.\n", "a1\tdet\t\tPies.\n", "\tdet\tThe dog.\tPies.\n",
                           "a1\tdet\tThe dog.\t\t\tok\t\n"}) {
    SCOPED_TRACE(line);
    const std::string path = WriteTemporary("malformed", std::string("# c\n") + line);
    try {
      ReadCorpus(path);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      // The comment in front makes the bad line number 2, so this also checks that comments are
      // counted.
      EXPECT_NE(std::string(e.what()).find(path + ":2:"), std::string::npos) << e.what();
    }
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace zendra
