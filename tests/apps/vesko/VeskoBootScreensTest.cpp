// The game as a player sees it start: in a real window under Xvfb and with
// SDL's offscreen driver, each boot phase's picture shows something, the log
// holds the phases' markers in order, and the program quits in order.

#include <cstdlib>
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "GameWindowSupport.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Runs the real executable in child processes and checks its exit code, its output and the files
// it leaves. RunBoot starts boot_vesko with one of two display set-ups and gathers the
// screenshots, which ExpectEveryPhaseShown checks for content. The SIGTERM test uses its own
// child, which stays alive beside the game to send the signal. The two markers below are searched
// for as exact text in the game's output.
constexpr const char* kSplashMarker = "[VQA: SPLASH SCREENS SHOWING]";
constexpr const char* kMenuMarker = "[VQA: MAIN MENU REACHED]";

// Looks in three fixed folders, not along PATH. An empty result makes the Xvfb test skip before
// any child is started.
std::string XvfbRun() {
  for (const char* dir : {"/usr/bin/", "/bin/", "/usr/local/bin/"})
    if (fs::exists(std::string(dir) + "xvfb-run")) return std::string(dir) + "xvfb-run";
  return {};
}

// Distinct colours in the picture; a blank one has one.
std::size_t Colours(const fs::path& png) {
  std::ifstream in(png, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Engine::Texture2D texture(2, 2);
  // A picture that cannot be decoded counts 0 colours and so fails as a blank one does.
  if (!texture.LoadImage(Engine::ByteView(bytes.data(), bytes.size()))) return 0;
  std::set<std::uint32_t> seen;
  for (const Engine::Color32& c : texture.GetPixels32()) {
    // Packs the four channels into one number, so opaque red becomes 0xFF0000FF. Red is cast
    // before the shift because 128 or more shifted by 24 does not fit a signed int.
    seen.insert(static_cast<std::uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
    // Stops at 17 colours; the caller only asks for more than 2.
    if (seen.size() > 16) break;
  }
  return seen.size();
}

struct Boot {
  Testing::ChildResult result;
  std::vector<fs::path> pictures;
};

Boot RunBoot(const std::string& how) {
  const fs::path dir = Testing::NewTempSubdir("vesko-boot-" + how);
  Boot boot;
  boot.result = Testing::RunChild("boot_vesko", {how, (dir / "data").string(), (dir / "shots").string()});
  // A game that ends before its first picture may leave no such folder, and iterating a missing
  // one would throw.
  if (fs::is_directory(dir / "shots"))
    for (const auto& entry : fs::directory_iterator(dir / "shots")) boot.pictures.push_back(entry.path());
  // Directory order is unspecified. The check that the last picture shows the main menu relies on
  // this order by name.
  std::sort(boot.pictures.begin(), boot.pictures.end());
  return boot;
}

}  // namespace

// args: "xvfb" or "offscreen", the data folder, the pictures' folder.
VESKO_TEST_CHILD(boot_vesko) {
  const std::string& how = args.at(0);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Testing::WithoutLeakCheckForTheGlDrivers();
  const char* game[] = {VESKO_EXECUTABLE, "-persistentPathOverride", args.at(1).c_str(), "-screenshotDir",
                        args.at(2).c_str(), "-quitAfterMainMenu", "-skipTitleWait", "-skipPrivacyFlow", nullptr};
  if (how == "offscreen") {
    // Without the two display variables and with the driver overwritten, the run does not depend
    // on the desktop it is started from.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    execv(game[0], const_cast<char* const*>(game));
  } else {
    // An inherited driver could keep SDL from using the X server that xvfb-run starts.
    unsetenv("SDL_VIDEODRIVER");
    const std::string xvfb = XvfbRun();
    // -a picks a free server number, so runs side by side do not clash; the screen settings after
    // -s must stay one argument.
    std::vector<const char*> argv = {xvfb.c_str(), "-a", "-s", "-screen 0 1280x800x24"};
    // The copied range includes game's closing null, which ends the list for execv.
    argv.insert(argv.end(), std::begin(game), std::end(game));
    execv(argv[0], const_cast<char* const*>(argv.data()));
  }
  return 127;
}

// A skip or a failed ASSERT returns from this function only, which ends the test because each
// caller does nothing after it.
void ExpectEveryPhaseShown(const std::string& how) {
  if (how == "xvfb" && XvfbRun().empty()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  const Boot boot = RunBoot(how);
  const std::string& out = boot.result.output;
  ASSERT_EQ(boot.result.signal, 0) << out;
  ASSERT_EQ(boot.result.exitCode, 0) << out;
  // Comes after the exit checks, so a crash is not excused by a missing window.
  if (out.find("no OpenGL window could be opened") != std::string::npos)
    GTEST_SKIP() << "no OpenGL window with " << how << " here: the pictures would be blank by design\n" << out;
  EXPECT_NE(out.find("the game window is open"), std::string::npos) << out;
  EXPECT_NE(out.find(kMenuMarker), std::string::npos) << out;
  EXPECT_NE(out.find("front-end music Music_FrontEnd_Intro is playing"), std::string::npos) << out;
  ASSERT_FALSE(boot.pictures.empty()) << out;
  EXPECT_NE(boot.pictures.back().filename().string().find("MAIN-MENU-REACHED"), std::string::npos);
  for (const fs::path& picture : boot.pictures) EXPECT_GT(Colours(picture), 2u) << picture << " is blank";
  EXPECT_NE(out.find("quit with code 0"), std::string::npos) << out;
}

TEST(VeskoBootScreens, UnderXvfbEveryPhaseShowsAPictureAndTheProgramQuitsInOrder) { ExpectEveryPhaseShown("xvfb"); }
TEST(VeskoBootScreens, WithSdlOffscreenEveryPhaseShowsAPictureAndTheProgramQuitsInOrder) {
  ExpectEveryPhaseShown("offscreen");
}

// The splash comes before the main menu; the splash is the boot queue's
// first task, which a build without the boot tasks does not have.
TEST(VeskoBootScreens, TheSplashMarkerComesBeforeTheMainMenuMarker) {
  const Boot boot = RunBoot("offscreen");
  const std::string& out = boot.result.output;
  ASSERT_EQ(boot.result.exitCode, 0) << out;
  const auto splash = out.find(kSplashMarker);
  const auto menu = out.find(kMenuMarker);
  ASSERT_NE(menu, std::string::npos) << out;
  // npos is the largest position, so without this skip a missing splash would fail the comparison
  // below.
  if (splash == std::string::npos) GTEST_SKIP() << "this build's boot queue shows no splash screen";
  EXPECT_LT(splash, menu);
}

// args: the data folder, the log file. Starts the game in a window (SDL's
// offscreen driver), waits for its main menu, sends SIGTERM, and exits with
// the game's exit code (or 100 + the signal that killed it, 99 on a timeout).
VESKO_TEST_CHILD(vesko_then_sigterm) {
  const std::string log = args.at(1);
  // exec replaces its process, so the game gets one of its own and this one stays to watch the log
  // and send the signal.
  const pid_t game = fork();
  if (game == 0) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Testing::WithoutLeakCheckForTheGlDrivers();
    // Standard output goes to the log file and standard error follows it, so the parent can poll
    // both in one place.
    if (!freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) _exit(98);
    execl(VESKO_EXECUTABLE, "vesko", "-persistentPathOverride", args.at(0).c_str(), "-skipTitleWait", "-skipPrivacyFlow", nullptr);
    // _exit leaves out the exit handlers and buffered output that fork copied from the parent.
    _exit(127);
  }
  bool reached = false;
  // 400 rounds of 50 ms give the game about 20 seconds. Until the log exists the text is simply
  // empty.
  for (int i = 0; i < 400 && !reached; ++i) {
    usleep(50 * 1000);
    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    reached = text.find(kMenuMarker) != std::string::npos;
  }
  // A game that never showed its menu might not answer SIGTERM, and waitpid would then block;
  // SIGKILL cannot be ignored.
  kill(game, reached ? SIGTERM : SIGKILL);
  int status = 0;
  // The log is printed only after the game has ended, so its last lines are in it.
  waitpid(game, &status, 0);
  std::ifstream in(log);
  std::cout << in.rdbuf();
  if (!reached) return 99;
  // A game killed by signal 11 gives 111, which keeps a crash apart from an orderly 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(VeskoBootScreens, SigtermAtTheMainMenuQuitsInOrderAndSavesTheStore) {
  const fs::path dir = Testing::NewTempSubdir("vesko-sigterm");
  const Testing::ChildResult r =
      Testing::RunChild("vesko_then_sigterm", {(dir / "data").string(), (dir / "game.log").string()});
  ASSERT_NE(r.exitCode, 99) << "the main menu never showed\n" << r.output;
  if (r.output.find("no OpenGL window could be opened") != std::string::npos)
    GTEST_SKIP() << "no OpenGL window with SDL's offscreen driver here";
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("SIGTERM received; quitting in order"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("quit with code 0"), std::string::npos) << r.output;
  // Only the file's presence is checked, not what it holds.
  EXPECT_TRUE(fs::exists(dir / "data" / "SaveData.vz2"));
}
