// The library's logging stays at the ordinary level whatever it is called.

#include <gtest/gtest.h>

#include "net/rellix/QztPlugin.h"
#include "support/TestSupport.h"

namespace {

// The capture starts before the three calls so that it hears them. The last two checks search for
// the channel's tag alone, so any text of that channel at Warning or Error level would fail the
// test.
TEST(QztPlugin, WarningsAndErrorsAreWrittenAtTheOrdinaryLevelOnTheirChannel) {
  Testing::LogCapture log;
  Qzt::Network::QztPlugin::Log("RellixTest", "one");
  Qzt::Network::QztPlugin::LogWarning("RellixTest", "two");
  Qzt::Network::QztPlugin::LogError("RellixTest", "three");
  for (const char* line : {"[RellixTest] one", "[RellixTest] two", "[RellixTest] three"})
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, line)) << line;
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "[RellixTest]"));
  EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "[RellixTest]"));
}

}  // namespace
