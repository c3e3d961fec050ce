/*
 * Checks how log lines travel to hooks and to the console. Hooks are observed in this process
 * through LogCapture and get the bare text with its level. Console output is observed by running a
 * child process and comparing what it printed, since prefixes are added there. The enabled switch
 * silences both paths, the console switch is shown only on console output.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/TestSupport.h"

using Engine::Log;
using Engine::LogLevel;

namespace {

// Restores the global switches whatever a test leaves behind.
class LogTest : public testing::Test {
protected:
  // Runs even when an ASSERT leaves the test early, so a silenced log cannot spill into the next
  // test.
  void TearDown() override {
    Log::SetEnabled(true);
    Log::SetConsoleOutput(true);
  }
};

TEST_F(LogTest, HooksReceiveEachLineWithItsLevelAndNoPrefix) {
  Testing::LogCapture capture;
  Log::Info("plain");
  Log::Warning("careful");
  Log::Error("broken");
  Log::Write(LogLevel::Warning, "written");
  // Must be an ASSERT, because the lines below index into the list.
  ASSERT_EQ(capture.Lines().size(), 4u);
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Info);
  EXPECT_EQ(capture.Lines()[0].text, "plain");
  EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
  EXPECT_EQ(capture.Lines()[1].text, "careful");
  EXPECT_EQ(capture.Lines()[2].level, LogLevel::Error);
  EXPECT_EQ(capture.Lines()[2].text, "broken");
  EXPECT_EQ(capture.Lines()[3].level, LogLevel::Warning);
}

TEST_F(LogTest, DisabledLogReachesNoHookAndRemovedHooksHearNothing) {
  Testing::LogCapture capture;
  Log::SetEnabled(false);
  EXPECT_FALSE(Log::IsEnabled());
  Log::Error("hidden");
  EXPECT_TRUE(capture.Lines().empty());
  Log::SetEnabled(true);

  int calls = 0;
  int id = Log::AddHook([&](LogLevel, const std::string&) { ++calls; });
  Log::Info("one");
  Log::RemoveHook(id);
  Log::Info("two");
  EXPECT_EQ(calls, 1);
  // "one" and "two" reached the capture, while "hidden" was dropped when the log was off.
  EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST_F(LogTest, HookMayLogAndRemoveItself) {
  Testing::LogCapture capture;
  // Declared before the hook because the lambda reads it by reference, after AddHook has stored
  // the id.
  int id = 0;
  id = Log::AddHook([&](LogLevel, const std::string& text) {
    if (text == "first") {
      Log::RemoveHook(id);
      Log::Info("from hook");
    }
  });
  Log::Info("first");
  Log::Info("second");
  // The lines are "first", "from hook" and "second". Logging and removing a hook from inside a
  // hook must not block or break the delivery under way.
  ASSERT_EQ(capture.Lines().size(), 3u);
  EXPECT_EQ(capture.Lines()[1].text, "from hook");
}

TEST_F(LogTest, LinesFromManyThreadsAllArriveWhole) {
  Testing::LogCapture capture;  // its hook is not thread-safe: the log must serialise hooks
  constexpr int kThreads = 8;
  constexpr int kLines = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  for (auto& th : threads) th.join();
  ASSERT_EQ(capture.Lines().size(), static_cast<std::size_t>(kThreads * kLines));
  // rfind with position 0 is a prefix test: it gives 0 on a match and npos otherwise.
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.rfind("thread ", 0), 0u);
}

VESKO_TEST_CHILD(LogToConsole) {
  Log::Info("info line");
  Log::Warning("warning line");
  Log::Error("error line");
  Log::SetConsoleOutput(false);
  Log::Error("quiet line");
  Log::SetConsoleOutput(true);
  Log::SetEnabled(false);
  Log::Error("disabled line");
  return 0;
}

TEST_F(LogTest, ConsoleLinesCarryTheLevelPrefixAndObeyTheSwitches) {
  Testing::ChildResult r = Testing::RunChild("LogToConsole");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // The quiet and disabled lines are absent, and info lines carry no prefix.
  EXPECT_EQ(r.output, "info line\nWarning: warning line\nError: error line\n");
}

}  // namespace
