// Save, kill, load: a child process plays a single-player match into the
// middle of the board phase, autosaving after every action, and is killed
// with SIGKILL; this process then restores the autosave by replay and must
// hold the very match the child held.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../../actions/MatchDriver.h"
#include "ReplaySupport.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/savegame/SaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "game/state/LoadGameData.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

using namespace ReplayTesting;
using Vesko::Data::GameData;
using Vesko::Data::LoadGameData;

// The parent hands its temporary folder to the child through this environment variable; when it is
// unset, as in an ordinary run of the suite, the child's test skips itself.
constexpr const char* kDirVariable = "VESKO_SAVE_KILL_DIR";
// Also the history length expected in the restored save, since each root the child runs counts as
// one entry there.
constexpr int kRootsBeforeKill = 30;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text goes to a ".part" file first and is renamed into place, so a process polling for the
// final name never sees a half-written file. The temporary stream is destroyed at the end of its
// statement, which flushes and closes it before the rename.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  const auto partial = path.string() + ".part";
  std::ofstream(partial, std::ios::binary) << text;
  std::filesystem::rename(partial, path);
}

// The child's half: runs only when started by the test below.
TEST(SaveKillLoadChild, PlaysUntilKilled) {
  const char* dir = std::getenv(kDirVariable);
  if (!dir) GTEST_SKIP() << "the child of SaveKillLoad.ReplayRestoresTheKilledMatch";
  const std::filesystem::path folder(dir);
  ReplayHarness harness(NewMatch(4, Vesko::Data::EGameMode::Classic, Vesko::Data::EGameType::SinglePlayer));
  using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<LoadGameData>;
  Saves::Init(std::make_shared<Qzt::Storage::SaveGameSystem::FileSaveGameSystem<LoadGameData>>(
      std::make_shared<Qzt::Storage::Serializers::JsonSerializer<LoadGameData>>(Vesko::Data::StateJsonOptions()),
      (folder / "SaveGames").string(), ".vz2"));
  MatchDriver driver(harness, 4242);
  for (int i = 0; i < kRootsBeforeKill; ++i) {
    auto root = driver.Next();
    ASSERT_TRUE(root);
    ASSERT_TRUE(harness.Run(root));
  }
  // The kill has to land in the middle of the board phase, so a change to the driver or the root
  // count that ends elsewhere stops the child here, before it reports ready.
  ASSERT_EQ(harness.Origin().CurrentPhase(), Vesko::Data::EPhase::Board);
  WriteText(folder / "before.json", Vesko::Data::WriteState(harness.Origin()));
  WriteText(folder / "derived.txt", DerivedState(harness.Origin()));
  // Written last: the parent kills as soon as this file exists, so both snapshots must already be
  // complete.
  WriteText(folder / "ready", "ready");
  while (true) pause();
}

TEST(SaveKillLoad, ReplayRestoresTheKilledMatch) {
  const std::filesystem::path folder = Testing::NewTempSubdir("save-kill-load");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv(kDirVariable, folder.c_str(), 1);
    const std::string log = (folder / "child.log").string();
    freopen(log.c_str(), "w", stdout);
    freopen(log.c_str(), "a", stderr);
    // Runs this same binary again as a fresh process, limited to the child's test; the variable
    // set above survives the exec.
    execl("/proc/self/exe", "game_tests", "--gtest_filter=SaveKillLoadChild.PlaysUntilKilled", nullptr);
    // Reached only if execl fails. _exit skips the exit handlers copied from the parent, and a
    // normal exit status fails the signal check below.
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int status = 0;
  bool exited = false;
  while (!std::filesystem::exists(folder / "ready") && std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, &status, WNOHANG) == child) {
      exited = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A child that ended early was already reaped by waitpid in the loop, so its pid must not be
  // signalled or waited for again.
  if (!exited) {
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, &status, 0), child);
  }
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << ReadText(folder / "child.log");
  // A child that ran past the deadline is also killed with SIGKILL and passes the check above;
  // only the missing marker tells that case apart.
  ASSERT_TRUE(std::filesystem::exists(folder / "ready")) << ReadText(folder / "child.log");

  const std::string before = ReadText(folder / "before.json");
  // Must precede TryReadState, because the child did its registering in another process.
  RegisterSavedGameTypes();
  LoadGameData save;
  ASSERT_TRUE(Vesko::Data::TryReadState(ReadText(folder / "SaveGames" / "auto_SinglePlayer.vz2"), save));
  ASSERT_TRUE(save.GameData);
  EXPECT_EQ(save.GameData->GameHistory().Count(), kRootsBeforeKill);

  LoadingDevice device(save.GameData, save.LocalGameData);
  ASSERT_TRUE(device.Load(save.GetOptions()));
  EXPECT_EQ(Vesko::Data::WriteState(device.Data()), before);
  // The knowledge sheets and hands are rebuilt by the replay alone.
  EXPECT_EQ(DerivedState(device.Data()), ReadText(folder / "derived.txt"));
  // The replay has handed over: the context now points at the successor logic, not at the
  // LoadGameLogic.
  EXPECT_EQ(device.context.GetGameLogic(), device.logic.NextGameLogic());
}

}  // namespace
