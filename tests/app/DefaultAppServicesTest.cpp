#include <gtest/gtest.h>

#include "app/DefaultAppServices.h"
#include "core/logging/M.h"
#include "engine/core/Log.h"
#include "support/TestSupport.h"

namespace {

// The root's logger start mutes only the console: the engine log's hooks
// (tests, debug sinks) keep every line, and a console the caller muted is
// not switched back on.
TEST(DefaultAppServicesTest, LoggerStartMutesOnlyTheConsole) {
  struct Restore {
    ~Restore() { Engine::Log::SetConsoleOutput(true); }
  } restore;
  Vesko::DefaultAppServices services;
  for (const bool mute : {true, false}) {
    SCOPED_TRACE(mute);
    Testing::LogCapture log;
    services.InitLogger(mute);
    EXPECT_FALSE(Engine::Log::IsConsoleOutput());
    QztLogger::M::Log("AppController", "still heard");
    EXPECT_TRUE(log.Contains("still heard"));
  }
  Engine::Log::SetConsoleOutput(true);
  services.InitLogger(false);
  EXPECT_TRUE(Engine::Log::IsConsoleOutput());
}

}  // namespace
