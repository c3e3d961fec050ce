/*
 * Checks how the desktop platform turns its command-line arguments into a data folder, an
 * invitation and a wipe of the key-value store. Parsing is tested alone through ReadCommandLine;
 * the rest goes through Start, which resets the platform and the cloud saves, installs new
 * arguments and runs Platform::Init. Several starts in one test therefore act as separate runs of
 * the program over the same folder. The command line and the data path are process-wide as well,
 * so the fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/platforms/LinuxPlatform.h"
#include "core/filesystem/Application.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "engine/core/Application.h"
#include "game/state/LoadGameData.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Qzt::Platforms::Platform;
using Qzt::Storage::PersistentStorage;
using Qzt::Storage::CloudSave::CloudSaveStorage;
using Vesko::Platforms::LinuxPlatform;
using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Vesko::Data::LoadGameData>;

class LinuxPlatformTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Start overwrites the real arguments, so they are kept here and put back in TearDown.
    m_Args = Engine::Application::CommandLineArgs();
    Platform::ResetForTests();
  }
  void TearDown() override {
    Platform::ResetForTests();
    CloudSaveStorage::ResetForTests();
    Engine::Application::SetCommandLine(m_Args);
    // An override moves the data path for the whole process; without this, a later test would
    // write into this one's folder.
    Qzt::FileSystem::Application::ResetPersistentDataPath();
  }

  // The desktop program starting with these arguments after its name.
  static void Start(std::vector<std::string> args) {
    Platform::ResetForTests();
    CloudSaveStorage::ResetForTests();
    // The reader skips the first argument as the program's name. Without this entry it would skip
    // the first real option instead.
    args.insert(args.begin(), "vesko");
    Engine::Application::SetCommandLine(args);
    // A failure here leaves Start only; the calling test goes on.
    ASSERT_NE(Platform::Init<LinuxPlatform>(), nullptr);
  }

  std::vector<std::string> m_Args;
};

TEST_F(LinuxPlatformTest, ReadsItsTwoOptionsFromTheCommandLine) {
  // A repeated option takes its last folder, so /a followed by /b gives /b. A repeat with nothing
  // after it does not undo an earlier one, so /a stays. Options not known here, such as -seed with
  // its 3, are passed over.
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> folder;
    bool reset;
  } cases[] = {
      {{"vesko"}, std::nullopt, false},
      {{"vesko", "-persistentPathOverride", "/a"}, "/a", false},
      {{"vesko", "-persistentPathOverride", "/a", "-persistentPathOverride", "/b"}, "/b", false},
      {{"vesko", "-persistentPathOverride"}, std::nullopt, false},
      {{"vesko", "-persistentPathOverride", "/a", "-persistentPathOverride"}, "/a", false},
      {{"vesko", "-resetPlayerPrefs"}, std::nullopt, true},
      {{"vesko", "-seed", "3", "-resetPlayerPrefs", "-persistentPathOverride", "/c"}, "/c", true},
      // An option where the folder belongs is a folder left out.
      {{"vesko", "-persistentPathOverride", "-resetPlayerPrefs"}, std::nullopt, true},
      {{"vesko", "-persistentPathOverride", ""}, std::nullopt, false},
      {{"-resetPlayerPrefs"}, std::nullopt, false},  // the program's own name
  };
  for (const Case& c : cases) {
    const LinuxPlatform::CommandLine options = LinuxPlatform::ReadCommandLine(c.args);
    // Each argument is quoted so that an empty one still shows, as '', in a failure message.
    std::string text;
    for (const auto& a : c.args) text += "'" + a + "' ";
    // Compared as optionals, so an unset folder differs from an empty string: an empty argument
    // has to come out as unset.
    EXPECT_EQ(options.PersistentPathOverride, c.folder) << text;
    EXPECT_EQ(options.ResetPlayerPrefs, c.reset) << text;
  }
}

TEST_F(LinuxPlatformTest, AnInvitationOnTheCommandLineIsHandedOutOnce) {
  const std::string folder = Testing::NewTempSubdir("linux-invite");
  // The invitation is one argument with a space in it, and has to come back whole.
  Start({"-persistentPathOverride", folder, "-invite", "+lobby 1234"});
  ASSERT_NE(Platform::Get(), nullptr);
  EXPECT_EQ(Platform::Get()->PopGameParameters(), "+lobby 1234");
  // The first pop took the text away, so a second one gets an empty string.
  EXPECT_EQ(Platform::Get()->PopGameParameters(), "");
  // Without its text the option is ignored.
  EXPECT_FALSE(LinuxPlatform::ReadCommandLine({"vesko", "-invite"}).Invite.has_value());
  // A start without -invite in the same folder shows that an invitation is not carried over to the
  // next run.
  Start({"-persistentPathOverride", folder});
  EXPECT_EQ(Platform::Get()->PopGameParameters(), "");
}

// The desktop layout lies in the overriding folder, and a reset leaves the
// key-value store empty while the match saves and the progress cache stay.
TEST_F(LinuxPlatformTest, TheOverrideMovesEveryFileAndTheResetEmptiesTheStore) {
  const std::string folder = Testing::NewTempSubdir("linux-data");
  Start({"-persistentPathOverride", folder});
  // The override replaces the whole data path; nothing is appended to it.
  EXPECT_EQ(Qzt::FileSystem::Application::persistentDataPath(), folder);
  PersistentStorage::SetString("settings_name", "Ada");
  // The starts below read this file back, so the test stops here if it could not be written.
  ASSERT_TRUE(PersistentStorage::Save());
  CloudSaveStorage::SetInt("casefile_progress", 3);
  CloudSaveStorage::Save();
  Saves::SaveGame(Vesko::Data::LoadGameData(), "auto_SinglePlayer");
  // Store, progress cache and match saves lie in separate files, which is what lets a reset empty
  // the first and leave the other two.
  EXPECT_TRUE(fs::is_regular_file(folder + "/SaveData.vz2"));
  EXPECT_TRUE(fs::is_regular_file(folder + "/CloudSaveData.vz2"));
  EXPECT_TRUE(fs::is_regular_file(folder + "/SaveGames/auto_SinglePlayer.vz2"));

  // Stored values come back on the next start...
  Start({"-persistentPathOverride", folder});
  // Start has reset the platform since the value was set, so this has to come from SaveData.vz2.
  EXPECT_EQ(PersistentStorage::GetString("settings_name"), "Ada");

  // ...unless it asks for a reset, read before the store is opened.
  Start({"-resetPlayerPrefs", "-persistentPathOverride", folder});
  // HasKey is needed next to GetString, because a missing key and a stored empty string both read
  // as "".
  EXPECT_FALSE(PersistentStorage::HasKey("settings_name"));
  EXPECT_EQ(PersistentStorage::GetString("settings_name"), "");
  EXPECT_EQ(CloudSaveStorage::GetInt("casefile_progress"), 3);
  EXPECT_TRUE(Saves::SaveExists("auto_SinglePlayer"));

  // The reset was written out: the next plain start finds the store empty.
  Start({"-persistentPathOverride", folder});
  // This start asks for no reset. Had the earlier one emptied only the store in memory, "Ada"
  // would come back from the file here.
  EXPECT_FALSE(PersistentStorage::HasKey("settings_name"));
}

TEST_F(LinuxPlatformTest, AnOverrideWithNoFolderAfterItChangesNothing) {
  const std::string before = Qzt::FileSystem::Application::persistentDataPath();
  // The capture has to exist before Start, since the warning is logged while the platform starts.
  Testing::LogCapture log;
  Start({"-persistentPathOverride"});
  EXPECT_EQ(Qzt::FileSystem::Application::persistentDataPath(), before);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "needs a folder"));
}

}  // namespace
