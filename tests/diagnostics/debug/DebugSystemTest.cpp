// The development build's debug system: its session folder below
// "sessions", the session log on disk, named handlers switched one by one,
// and a screenshot written into the session folder.

#include "diagnostics/debug/DebugSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/logging/M.h"
#include "diagnostics/debug/UILogHandler.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Vesko::Diagnostics::DebugSystem;

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DebugSystemTest, TheSessionKeepsItsLogBelowSessionsAndHandlersAreSwitchedByName) {
  const std::string data = Testing::NewTempSubdir("debug-system");
  DebugSystem debug(data, "session-7");
  EXPECT_EQ(debug.SessionId(), "session-7");
  EXPECT_EQ(debug.SessionFolder(), data + "/sessions/session-7");
  EXPECT_TRUE(fs::is_directory(debug.SessionFolder()));
  EXPECT_NE(debug.GetDeviceSpecificationText().find("session-7"), std::string::npos);

  QztLogger::M::LogWarning("Test", "first line");
  const std::string logFile = debug.SessionFolder() + "/" + DebugSystem::kSessionLogFile;
  EXPECT_NE(Read(logFile).find("Warning: [Test] first line"), std::string::npos);

  Testing::LogCapture log;
  debug.EnableLogHandler(DebugSystem::kSessionLogHandlerName, false);
  QztLogger::M::Log("Test", "second line");
  EXPECT_EQ(Read(logFile).find("second line"), std::string::npos);
  EXPECT_NE(debug.UILog().Lines().back().find("second line"), std::string::npos) << "the other handler still gets it";

  debug.EnableLogHandler("Nobody.Handler", false);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no log handler named Nobody.Handler"));
  debug.OnEnabled("Nobody.Handler", false);
}

TEST(DebugSystemTest, AClockMadeSessionIdNamesADistinctFolderPerRun) {
  const std::string data = Testing::NewTempSubdir("debug-sessions");
  DebugSystem debug(data);
  EXPECT_FALSE(debug.SessionId().empty());
  EXPECT_EQ(fs::path(debug.SessionFolder()).filename().string(), debug.SessionId());
  EXPECT_EQ(debug.SessionId().find('/'), std::string::npos);
}

TEST(DebugSystemTest, AScreenshotGoesIntoTheSessionFolderOrThrowsWithTheReason) {
  const std::string data = Testing::NewTempSubdir("debug-shots");
  DebugSystem debug(data, "shots");
  debug.TakeScreenshot(true);
  debug.TakeScreenshot(false);
  EXPECT_TRUE(fs::exists(debug.SessionFolder() + "/screenshot-1.png"));
  EXPECT_TRUE(fs::exists(debug.SessionFolder() + "/screenshot-2.png"));
  EXPECT_EQ(debug.ScreenshotsTaken(), 2);

  // The session folder replaced by a file: nothing can be written there.
  fs::remove_all(debug.SessionFolder());
  std::ofstream(debug.SessionFolder()) << "in the way";
  Testing::LogCapture log;
  try {
    debug.TakeScreenshot(true);
    ADD_FAILURE() << "a screenshot that was not written must throw";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("screenshot-3.png"), std::string::npos) << e.what();
  }
  EXPECT_EQ(debug.ScreenshotsTaken(), 2);
}

}  // namespace
