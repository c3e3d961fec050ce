// Held lines and the refusal log: what a flood of refusals writes.

#include <gtest/gtest.h>

#include <string>

#include "core/logging/HeldLines.h"
#include "core/logging/M.h"
#include "core/logging/RefusalLog.h"
#include "support/TestSupport.h"

namespace {

using QztLogger::HeldLines;
using QztLogger::M;
using QztLogger::RefusalLog;

// The logger's state is static, so it is reset on both sides of a test. Init matters for the
// counts: a logger not yet initialized adds a warning line of its own.
class RefusalLogTest : public ::testing::Test {
protected:
  void SetUp() override {
    M::ResetForTests();
    M::Init();
  }
  void TearDown() override { M::ResetForTests(); }
};

}  // namespace

TEST_F(RefusalLogTest, HeldLinesAreWrittenInOrderAtTheEndUnlessTaken) {
  Testing::LogCapture log;
  {
    HeldLines outer;
    M::Log("Held", "one");
    {
      HeldLines inner;
      M::LogWarning("Held", "two");
      // Take removes what this hold has gathered, and the size of 1 shows that the outer hold's
      // line is not among it.
      EXPECT_EQ(inner.Take().size(), 1u);
      // Held after Take, this line passes to the outer hold when the inner one ends, and so
      // follows "one" in the output.
      M::LogError("Held", "three");
    }
    EXPECT_TRUE(log.Lines().empty()) << "nothing is written while a hold is alive";
  }
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "[Held] one");
  EXPECT_EQ(log.Lines()[1].text, "[Held] three");
  EXPECT_EQ(log.Lines()[1].level, Engine::LogLevel::Error);
}

// 100,000 refusals of two lines each within three seconds: the first ten
// in full, a line saying the rest are counted, and a count a second.
TEST_F(RefusalLogTest, AFloodIsWrittenAsTheFirstFewThenACountASecond) {
  // The log reads this variable as its clock, so the test moves time by hand; it has to outlive
  // the log that refers to it.
  double now = 100.0;
  RefusalLog refusals("Peer", "refused messages", [&now] { return now; });
  Testing::LogCapture log;
  for (int i = 0; i < 100000; ++i) {
    now = 100.0 + 3.0 * i / 100000.0;
    HeldLines held;
    M::LogError("Peer", "Refused message " + std::to_string(i));
    M::LogWarning("Peer", "because");
    // Taking the lines leaves the hold nothing to write at its end, so the refusal log alone
    // decides what appears.
    refusals.Refused(held.Take());
  }
  // Refusals since the last count are still pending after the loop; another second makes them due.
  now += 1.0;
  refusals.FlushIfDue();
  EXPECT_EQ(refusals.Total(), 100000u);
  std::vector<std::string> summaries;
  for (const auto& line : log.Lines())
    if (line.text.find("more refused messages") != std::string::npos) summaries.push_back(line.text);
  // Ten refusals of two lines give 20, then one line announces the counting, then come the counts.
  EXPECT_EQ(log.Lines().size(), 2u * RefusalLog::kWrittenInFull + 1 + summaries.size());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Peer] Refused message 9"));
  // As a substring this also rules out 100, 1000 and other numbers that start with 10.
  EXPECT_FALSE(log.Contains("Refused message 10"));
  EXPECT_TRUE(log.Contains("10 refused messages: the next are counted"));
  ASSERT_GE(summaries.size(), 3u);
  EXPECT_LE(summaries.size(), 4u);
  EXPECT_NE(summaries.back().find("(100000 in all)"), std::string::npos) << summaries.back();
  log.Clear();
  refusals.FlushIfDue();
  EXPECT_TRUE(log.Lines().empty()) << "nothing more to count";
}
