#include <gtest/gtest.h>

#include <thread>

#include "support/TestSupport.h"
#include "core/logging/LineBound.h"
#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"

using QztLogger::LineBound;
using QztLogger::M;
using Engine::LogLevel;

namespace {

const char* kNotInitialized =
    "[QztLogger] Logger not initialized! The application should call QztLogger.M.Init() before any Debug logs are "
    "fired!";

class MTest : public ::testing::Test {
protected:
  void SetUp() override {
    M::ResetForTests();
    Engine::Prefs::DeleteKey("qzt_channels");
  }
  void TearDown() override { M::ResetForTests(); }
  static std::string Stored() { return Engine::Prefs::GetString("qzt_channels", "<none>"); }
};

}  // namespace

// Switches "A" off and ends through the orderly quit, which flushes prefs.
VESKO_TEST_CHILD(logger_switch_off) {
  M::Init();
  M::Log("A", "first line on A");
  M::EnableChannel("A", false);
  M::EnableChannel("A", false);
  Engine::Application::RunQuitSequence();
  return 0;
}

VESKO_TEST_CHILD(logger_restart) {
  M::Init();
  M::Log("A.B", "info from A.B");
  M::LogWarning("A.B", "warning from A.B");
  M::LogError("A.B", "error from A.B");
  M::Log("C", "info from C");
  Engine::Application::RunQuitSequence();
  return 0;
}

TEST_F(MTest, SwitchedOffParentSurvivesARestart) {
  Engine::Prefs::Save();
  Testing::ChildResult first = Testing::RunChild("logger_switch_off");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("[A] first line on A"), std::string::npos) << first.output;

  Testing::ChildResult second = Testing::RunChild("logger_restart");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(second.output.find("info from A.B"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("[A.B] warning from A.B"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("[A.B] error from A.B"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("[C] info from C"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("not initialized"), std::string::npos) << second.output;

  Engine::Prefs::SetFilePath(Engine::Prefs::FilePath());  // read what the children flushed
  EXPECT_EQ(Stored(), "A:0##||##A.B:1##||##C:1");
}

TEST_F(MTest, FirstLogRegistersTheChannelAsOnAndParentsGateInfoOnly) {
  M::Init();
  Testing::LogCapture log;
  M::Log("Net", "hello");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Net] hello"));
  EXPECT_EQ(Stored(), "Net:1");

  M::EnableChannel("Net", false);
  log.Clear();
  M::Log("Net.Room.Join", "info");
  M::LogWarning("Net.Room.Join", "warn");
  M::LogError("Net.Room.Join", "err");
  EXPECT_EQ(log.Count(LogLevel::Info), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Net.Room.Join] warn"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Net.Room.Join] err"));
  // Checking stopped at the first prefix that is off: the middle parent is not registered.
  EXPECT_EQ(Stored(), "Net:0##||##Net.Room.Join:1");
  EXPECT_FALSE(M::ChannelIsEnabled("Net.Room.Join", true));
  EXPECT_TRUE(M::ChannelIsEnabled("Net.Room.Join", false));

  M::SetDisabledChannelsSuppressWarnings(true);
  M::SetDisabledChannelsSuppressErrors(true);
  log.Clear();
  M::LogWarning("Net.Room.Join", "warn");
  M::LogError("Net.Room.Join", "err");
  M::LogError("Other", "still on");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "[Other] still on");
}

TEST_F(MTest, StoredListReadingRules) {
  Engine::Prefs::SetString("qzt_channels", "NoColon##||##Two:Colons:1##||####||##Yes:1##||##Odd:true##||##Off:0");
  M::Init();
  EXPECT_TRUE(M::ChannelIsEnabled("Yes", false));
  EXPECT_FALSE(M::ChannelIsEnabled("Odd", false));  // anything but "1" reads as off
  EXPECT_FALSE(M::ChannelIsEnabled("Off", false));
  // Ignored entries are unknown channels, so they register as on (and are appended).
  EXPECT_TRUE(M::ChannelIsEnabled("NoColon", false));
  EXPECT_EQ(Stored(), "NoColon##||##Two:Colons:1##||####||##Yes:1##||##Odd:true##||##Off:0##||##NoColon:1");

  // One entry per channel, however often it is switched, and duplicates
  // from a hand-written list collapse into the first.
  Engine::Prefs::SetString("qzt_channels", "X:1##||##Y:1##||##X:1");
  M::Init();
  M::EnableChannel("X", false);
  M::EnableChannel("X", false);
  EXPECT_EQ(Stored(), "X:0##||##Y:1");
}

TEST_F(MTest, BeforeInitAndWithLogsOff) {
  Testing::LogCapture log;
  M::Log("Early", "line");
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0].text, kNotInitialized);
  EXPECT_EQ(log.Lines()[1].text, "[Early] line");
  EXPECT_EQ(Stored(), "<none>");  // no main thread yet: nothing stored

  M::EnableChannel("Early", false);  // in memory only, and dropped by Init
  M::Init();
  EXPECT_TRUE(M::ChannelIsEnabled("Early", true));

  M::ResetForTests();
  M::SetLogsEnabled(false);
  log.Clear();
  M::LogError("Quiet", "x");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, kNotInitialized);
  M::Init();
  log.Clear();
  M::LogError("Quiet", "x");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Stored(), "Early:1");  // "Quiet" was not registered
}

TEST_F(MTest, OtherThreadsRegisterInMemoryOnly) {
  M::Init();
  std::thread worker([] { M::Log("Worker", "from a worker"); });
  worker.join();
  EXPECT_EQ(Stored(), "<none>");
  EXPECT_TRUE(M::ChannelIsEnabled("Worker", false));
}

TEST_F(MTest, ChannelNamesTheListCannotHoldStayInMemory) {
  M::Init();
  M::Log("Bad:Name", "x");
  M::EnableChannel("Bad:Name", false);
  M::Log("Sep##||##X", "x");
  EXPECT_EQ(Stored(), "<none>");
  EXPECT_FALSE(M::ChannelIsEnabled("Bad:Name", false));
}

TEST_F(MTest, MessagesAndFormatting) {
  EXPECT_EQ(M::BuildMessage("msg", ""), "msg");
  EXPECT_EQ(M::BuildMessage("msg", "Ch"), "[Ch] msg");
  M::Init();
  Testing::LogCapture log;
  struct Context {} context;
  M::LogF("F", "{0} of {1}: {2} {3} {{x}} {5} {1,4}|{0,-3}|{2:0.00}", 2, std::string("six"), 0.5f, true);
  M::LogWarningF("F", context, "ctx {0}", "ignored context");
  M::LogErrorF("F", "{0}", 'c');
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(log.Lines()[0].text, "[F] 2 of six: 0.5 True {x} {5}  six|2  |0.5");
  EXPECT_EQ(log.Lines()[1].text, "[F] ctx ignored context");
  EXPECT_EQ(log.Lines()[2].text, "[F] c");
}

// A line that carries a huge text from outside (a 10 MB seat id) is cut by
// the logger, at every level and through the formatting forms, on the start
// of a character, and says how long it was.
TEST_F(MTest, EveryLineIsBounded) {
  M::Init();
  Testing::LogCapture log;
  const std::string huge = "\xc3\xa9" + std::string(10'000'000, 'x');
  M::Log("Ch", huge);
  M::LogWarning("Ch", "x" + huge);
  M::LogErrorF("Ch", "player {0} entered", huge);
  ASSERT_EQ(log.Lines().size(), 3u);
  for (const auto& line : log.Lines()) {
    EXPECT_LE(line.text.size(), LineBound::kMaxLineLength + 64);
    EXPECT_NE(line.text.find(" bytes in all)"), std::string::npos);
  }
  EXPECT_NE(log.Lines()[0].text.find("(cut: 10000007 bytes in all)"), std::string::npos);
  // One byte more before the two-byte character moves the cut back by one.
  EXPECT_EQ(LineBound::Apply(std::string(LineBound::kMaxLineLength - 1, 'a') + "\xc3\xa9").substr(LineBound::kMaxLineLength - 1, 4),
            "... ");
  EXPECT_EQ(LineBound::Apply("short"), "short");
}
