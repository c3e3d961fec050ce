// The installation's device id: random, kept in the persistent data folder,
// replaced when the kept file is damaged, and still given when it cannot be
// kept.

#include "engine/core/SystemInfo.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/core/Application.h"
#include "support/TestSupport.h"

namespace {

using Engine::SystemInfo;

class SystemInfoTest : public ::testing::Test {
protected:
  void SetUp() override {
    previous = Engine::Application::PersistentDataPath();
    folder = Testing::TempDir() + "/device-id";
    std::filesystem::remove_all(folder);
    Engine::Application::SetPersistentDataPath(folder);
    SystemInfo::ResetForTests();
  }
  void TearDown() override {
    Engine::Application::SetPersistentDataPath(previous);
    SystemInfo::ResetForTests();
  }
  std::string previous, folder;
};

TEST_F(SystemInfoTest, TheIdIsKeptForTheInstallationAndADamagedOneIsReplaced) {
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  SystemInfo::ResetForTests();  // the next start
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

  std::ofstream(folder + "/device_id") << "not an id\n";
  SystemInfo::ResetForTests();
  const std::string replaced = SystemInfo::deviceUniqueIdentifier();
  EXPECT_NE(replaced, id);
  EXPECT_TRUE(std::regex_match(replaced, std::regex("[0-9a-f]{32}")));
  SystemInfo::ResetForTests();
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), replaced);
}

TEST_F(SystemInfoTest, AnIdThatCannotBeKeptLastsForTheRunWithAWarning) {
  // A file where the folder should be.
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path());
  std::ofstream(folder) << "in the way";
  Testing::LogCapture log;
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}")));
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "could not keep the device id"));
  std::filesystem::remove(folder);
}

// The host name as the system reports it, the same on every call.
TEST(SystemInfo, MachineNameIsTheHostName) {
  char name[256] = {};
  ASSERT_EQ(gethostname(name, sizeof name - 1), 0);
  EXPECT_EQ(SystemInfo::machineName(), name);
  EXPECT_EQ(SystemInfo::machineName(), SystemInfo::machineName());
}

}  // namespace
