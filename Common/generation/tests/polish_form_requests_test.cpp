// Every translation of the bundled dictionaries and every coded Polish word,
// asked for its forms by a fixed table of requests: the answers must stay
// what they were when the table was recorded (a digest per entry).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/utf8.h"
#include "polish_form_requests.h"

namespace zendra {
namespace {

TEST(PolishFormRequests, AnswersStayAsRecorded) {
  std::ifstream in(ZENDRA_TEST_DATA_DIR "/polish_form_requests.tsv");
  ASSERT_TRUE(in) << "missing polish_form_requests.tsv";
  std::string line;
  std::size_t index = 0;
  std::vector<std::string> changed;
  while (std::getline(in, line)) {
    const std::size_t tab = line.rfind('\t');
    ASSERT_NE(tab, std::string::npos) << "line " << index + 1;
    const std::string entry = Utf8ToEngineText(std::string_view(line).substr(0, tab), kLangPolish);
    if (FormRequestDigest(entry, index) != std::string_view(line).substr(tab + 1)) {
      changed.push_back(line.substr(0, tab));
    }
    ++index;
  }
  EXPECT_GT(index, 30000u);
  std::string shown;
  for (std::size_t i = 0; i < changed.size() && i < 20; ++i) shown += "\n  " + changed[i];
  EXPECT_TRUE(changed.empty()) << changed.size() << " entries answer differently, among them:"
                               << shown;
}

}  // namespace
}  // namespace zendra
