// Clearing the stored state for a fresh QA run: only below a data folder the
// program made (marked), never through a symbolic link, keeping the folder's
// own files, "sessions" and the current session's folder at every level.

#include "diagnostics/qa/DataFolderCleaner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/filesystem/Application.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "diagnostics/qa/QACommandRegistry.h"
#include "diagnostics/qa/VQACommands.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Vesko::Diagnostics::DataFolderCleaner;

// Builds a real folder tree on disk, clears it and checks which paths are left. Files are written
// together with their missing parent folders, but a folder made that way carries no mark; the mark
// comes from CreateDataFolder. The first fixture calls the cleaner directly with "current" as the
// session to keep. The derived one adds a store and a registry over the same tree and goes through
// the VQAClearStorage command, which takes its folder from the persistent data path.
void Write(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

class DataFolderCleanerTest : public ::testing::Test {
protected:
  void SetUp() override {
    base = Testing::NewTempSubdir("cleaner");
    data = base + "/data";
    outside = base + "/outside";
    ASSERT_TRUE(Engine::Application::CreateDataFolder(data));
    Write(data + "/PlayerStore.vz2");
    Write(data + "/SaveGames/auto_1.vz2");
    Write(data + "/Cache/bundles/a.bin");
    Write(data + "/sessions/index.txt");
    Write(data + "/sessions/current/log.txt");
    // A folder inside the current session: the session's own files stay, but this subfolder goes.
    Write(data + "/sessions/current/old/notes.txt");
    Write(data + "/sessions/earlier/log.txt");
    Write(outside + "/precious.txt");
    // The three links sit at different depths: at the top, inside a folder that is deleted whole,
    // and inside "sessions", which is kept. Following any one of them would reach precious.txt.
    fs::create_directory_symlink(outside, data + "/LinkedAway");
    fs::create_directory_symlink(outside, data + "/Cache/bundles/inner-link");
    fs::create_directory_symlink(outside, data + "/sessions/session-link");
  }
  std::string base, data, outside;
};

TEST_F(DataFolderCleanerTest, KeepsTheFolderFilesSessionsAndTheCurrentSessionAndNeverReachesThroughALink) {
  const auto result = DataFolderCleaner::Clear(data, "current");
  EXPECT_TRUE(result.Cleared) << result.Error;
  EXPECT_FALSE(result.Refused);

  for (const char* kept : {"/PlayerStore.vz2", "/sessions/index.txt", "/sessions/current/log.txt"})
    EXPECT_TRUE(fs::exists(data + kept)) << kept;
  EXPECT_TRUE(Engine::Application::IsMarkedDataFolder(data)) << "the mark is a file of the folder: kept";
  for (const char* gone : {"/SaveGames", "/Cache", "/sessions/earlier", "/sessions/current/old"})
    EXPECT_FALSE(fs::exists(data + gone)) << gone;
  // symlink_status looks at the link itself. A plain exists follows it, and would also answer
  // false for a link that was left behind after its target had been deleted.
  for (const char* link : {"/LinkedAway", "/sessions/session-link"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(data + link))) << link << ": the link itself goes";
  EXPECT_TRUE(fs::exists(outside + "/precious.txt")) << "what a link points at is never deleted";
}

TEST_F(DataFolderCleanerTest, RefusesAFolderTheProgramDidNotMakeOrAFolderReachedThroughALink) {
  const std::string unmarked = base + "/someone-elses";
  Write(unmarked + "/Documents/letter.txt");
  // The mark can be read through this link, so the refusal has to come from the path being a link
  // and not from a missing mark.
  fs::create_directory_symlink(data, base + "/data-link");
  struct Case {
    std::string folder;
    const char* why;
  };
  for (const Case& c : {Case{unmarked, "no mark"}, Case{base + "/data-link", "a link to the marked folder"},
                        Case{base + "/missing", "no folder"}, Case{"", "no path"},
                        Case{data + "/PlayerStore.vz2", "a file"}}) {
    SCOPED_TRACE(c.why);
    const auto result = DataFolderCleaner::Clear(c.folder, "current");
    EXPECT_TRUE(result.Refused);
    EXPECT_FALSE(result.Cleared);
    EXPECT_FALSE(result.Error.empty());
    // A refusal comes before the first deletion, so the list of deleted paths is empty and not
    // just short.
    EXPECT_TRUE(result.Deleted.empty());
  }
  EXPECT_TRUE(fs::exists(unmarked + "/Documents/letter.txt"));
  // Two of the refused paths lead to the marked folder or into it, so its content has to be
  // checked as well.
  EXPECT_TRUE(fs::exists(data + "/SaveGames/auto_1.vz2"));
}

// The command: the stores are emptied only when the folder is the program's own.
class VQAClearStorageTest : public DataFolderCleanerTest {
protected:
  void SetUp() override {
    // The base builds the folder tree first; the tests below rely on data, base and outside being
    // set.
    DataFolderCleanerTest::SetUp();
    Vesko::VQACommands::RegisterAll(registry);
    Engine::Prefs::DeleteAll();
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
    // A value to lose or to keep: gone after a permitted clear, still 7 after a refused one.
    Qzt::Storage::PersistentStorage::SetInt("kept_progress", 7);
  }
  void TearDown() override {
    // The tests set the data path themselves, each to a different folder, and leave the reset to
    // this place so that it also happens when an assertion ends the test early.
    Qzt::FileSystem::Application::ResetPersistentDataPath();
    Qzt::Storage::PersistentStorage::Init(nullptr);
    Engine::Prefs::DeleteAll();
  }
  Vesko::Diagnostics::QACommandRegistry registry;
};

TEST_F(VQAClearStorageTest, ClearsTheStoresAndTheFoldersOfTheProgramsOwnDataFolder) {
  // The command has no folder parameter; it clears whatever the persistent data path names at the
  // time of the call.
  Qzt::FileSystem::Application::SetPersistentDataPath(data);
  ASSERT_TRUE(registry.Call("VQAClearStorage", {}).Ran());
  EXPECT_FALSE(Qzt::Storage::PersistentStorage::HasKey("kept_progress"));
  EXPECT_FALSE(fs::exists(data + "/SaveGames"));
  EXPECT_TRUE(fs::exists(data + "/sessions/index.txt"));
  EXPECT_TRUE(fs::exists(outside + "/precious.txt"));
}

TEST_F(VQAClearStorageTest, ARefusedFolderLeavesEveryStoreAsItWas) {
  const std::string unmarked = base + "/someone-elses";
  Write(unmarked + "/Documents/letter.txt");
  Qzt::FileSystem::Application::SetPersistentDataPath(unmarked);
  Testing::LogCapture log;
  // The result of the call is not looked at here; the refusal shows as an error in the log.
  registry.Call("VQAClearStorage", {});
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "VQAClearStorage refused"));
  // The default of 0 differs from the stored 7, so a store that had been emptied would show up as
  // 0.
  EXPECT_EQ(Qzt::Storage::PersistentStorage::GetInt("kept_progress", 0), 7);
  EXPECT_TRUE(fs::exists(unmarked + "/Documents/letter.txt"));
}

}  // namespace
