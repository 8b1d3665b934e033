#include "foundation/message_hook.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/text_literal.h"

namespace zendra {
namespace {

TEST(MessageHook, HookReceivesEngineTextAndEmptyHookRestoresStandardError) {
  std::string seen;
  SetMessageHook([&seen](std::string_view text) { seen = text; });
  ShowMessage("Błąd 'x'"_cp1250);
  EXPECT_EQ(seen, "Błąd 'x'"_cp1250);

  SetMessageHook({});
  testing::internal::CaptureStderr();
  ShowMessage("Błąd 'x'"_cp1250);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Błąd 'x'\n");  // UTF-8
  EXPECT_EQ(seen, "Błąd 'x'"_cp1250);
}

TEST(LogLine, HookReceivesTheLineAndStandardErrorGetsWholeLinesFromEveryThread) {
  std::vector<std::string> seen;
  SetLogHook([&seen](std::string_view line) { seen.emplace_back(line); });
  LogLine("value Kod of Profil3 is not an integer");
  SetLogHook({});
  EXPECT_EQ(seen, std::vector<std::string>{"value Kod of Profil3 is not an integer"});

  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  const std::string line(60, 'x');
  testing::internal::CaptureStderr();
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&line] {
        for (int i = 0; i < kLines; ++i) LogLine(line);
      });
    }
  }
  std::istringstream out(testing::internal::GetCapturedStderr());
  int count = 0;
  for (std::string got; std::getline(out, got); ++count) ASSERT_EQ(got, line);
  EXPECT_EQ(count, kThreads * kLines);
}

}  // namespace
}  // namespace zendra
