// A match on the main screen as a player sees it: a generated game loaded
// in a window (SDL's offscreen driver) shows its board scene through the
// match presenter, and its seats play turn after turn on it, with nothing
// of the board missing on the log.

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "GameWindowSupport.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Each turn start the presenter shows plays this sound.
constexpr const char* kTurnStartLine = "[Audio] play SFX_PlayerTurn";
// The loaded turn's start and two more.
constexpr int kTurnStarts = 3;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}


// A game generated headless into data up to the trigger, as a developer
// makes one, with every seat played by the computer (this device's
// included) so that the turns go on without a player's input.
void GenerateComputerGame(const fs::path& data, const std::string& trigger, const std::string& seed) {
  const Testing::ChildResult made = Testing::RunChild(
      "run_vesko_quick_game", {"--headless", "-persistentPathOverride", data.string(), "--quick-game", trigger, seed});
  ASSERT_EQ(made.exitCode, 0) << made.output;
  const fs::path save = data / "SaveGames" / "generated.vz2";
  std::string text = FileText(save);
  const std::string off = "\"m_AITakeover\":false";
  ASSERT_GT(Count(text, off), 0);
  for (auto at = text.find(off); at != std::string::npos; at = text.find(off, at))
    text.replace(at, off.size(), "\"m_AITakeover\":true");
  std::ofstream(save, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

// args: the data folder, the log file, the turn starts to wait for and,
// optionally, the log line to count in their place. Loads the data folder's
// generated save in a window, waits until that many turn starts (or lines)
// were presented (or five minutes), then sends SIGTERM; exits with the
// game's exit code (99: the turns never came, 100 + a signal that killed it).
VESKO_TEST_CHILD(vesko_plays_turns) {
  const std::string log = args.at(1);
  const int wanted = std::stoi(args.at(2));
  const std::string counted = args.size() > 3 ? args.at(3) : std::string(kTurnStartLine);
  const pid_t game = fork();
  if (game == 0) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Testing::WithoutLeakCheckForTheGlDrivers();
    if (!freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) _exit(98);
    execl(VESKO_EXECUTABLE, "vesko", "-persistentPathOverride", args.at(0).c_str(), "-skipTitleWait",
          "--quick-game", "load=generated", nullptr);
    _exit(127);
  }
  bool reached = false;
  bool ended = false;
  int status = 0;
  for (int i = 0; i < 3000 && !reached && !ended; ++i) {
    usleep(100 * 1000);
    reached = Count(FileText(log), counted) >= wanted;
    ended = waitpid(game, &status, WNOHANG) == game;
  }
  if (!ended) {
    kill(game, reached ? SIGTERM : SIGKILL);
    waitpid(game, &status, 0);
  }
  std::cout << FileText(log);
  if (!reached) return 99;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(VeskoInGame, AGeneratedGameLoadedInAWindowPlaysTurnsOnItsBoard) {
  // Turns take real time on the software renderer; a sanitised build keeps
  // GL away from its tests and the plain pass plays them.
  if (Testing::KeepGlAwayUnderSanitizer())
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";
  const fs::path data = Testing::NewTempSubdir("vesko-in-game");
  ASSERT_NO_FATAL_FAILURE(GenerateComputerGame(data, "trigger=FirstMove", "seed=5"));
  const Testing::ChildResult r = Testing::RunChild(
      "vesko_plays_turns", {data.string(), (data / "game.log").string(), std::to_string(kTurnStarts)});
  const std::string& out = r.output;
  if (out.find("no OpenGL window could be opened") != std::string::npos)
    GTEST_SKIP() << "no OpenGL window with SDL's offscreen driver here";
  ASSERT_NE(r.exitCode, 99) << "the turns never came\n" << out;
  EXPECT_EQ(r.exitCode, 0) << out;
  EXPECT_NE(out.find("the game window is open"), std::string::npos) << out;
  // The presenter is there, with its board and its rig.
  EXPECT_NE(out.find("[GameView] GameView init ended"), std::string::npos) << out;
  EXPECT_GE(Count(out, kTurnStartLine), kTurnStarts) << out;
  for (const char* missing :
       {"no game view", "does not exist!", "Failed to get matcap", "Could not find matcap", "could not highlight room",
        "No camera to activate", "Tried to fetch camera called", "Failed to find board scene camera",
        "No board data for", "The match has no board to show", "Could not start loading the board scene",
        "No in-game camera", "is missing", "Could not create the match presenter",
        "Attempting to wait on a Dice throw which isn't happening"})
    EXPECT_EQ(out.find(missing), std::string::npos) << missing << "\n" << out;
  EXPECT_NE(out.find("quit with code 0"), std::string::npos) << out;
}

// A game loaded just after an accusation plays on to the arrest in a
// window: the accusation's stage and cameras, the foyer, both cutscenes and
// the photograph find everything they look up in the loaded board scene.
TEST(VeskoInGame, AGameLoadedAtAnAccusationPlaysOnToTheArrestWithEveryStageCameraAndTimeline) {
  if (Testing::KeepGlAwayUnderSanitizer())
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";
  const fs::path data = Testing::NewTempSubdir("vesko-arrest");
  ASSERT_NO_FATAL_FAILURE(GenerateComputerGame(data, "trigger=Accusation", "seed=5"));
  const Testing::ChildResult r = Testing::RunChild(
      "vesko_plays_turns", {data.string(), (data / "game.log").string(), "1", "Taking the photograph"});
  const std::string& out = r.output;
  if (out.find("no OpenGL window could be opened") != std::string::npos)
    GTEST_SKIP() << "no OpenGL window with SDL's offscreen driver here";
  ASSERT_NE(r.exitCode, 99) << "the photograph was never taken\n" << out;
  EXPECT_EQ(r.exitCode, 0) << out;
  for (const char* missing :
       {"does not exist!", "Tried to fetch camera called", "No camera to activate", "The intro has no slot",
        "The arrest has no slot", "No SnapshotCamera", "No snapshot camera", "A second reenactment for the room"})
    EXPECT_EQ(out.find(missing), std::string::npos) << missing << "\n" << out;
}
