// The platform client's widgets, URL opener and sounds in a real window on
// an X server of the test's own, driven from outside with XTest clicks: the
// probe program (tests/orbix-window/OrbixUiProbe.cpp) links the client
// library as the game does. The URL opener's xdg-open is the test's stand-in
// browser, first on the PATH; the sound goes through SDL's disk audio driver
// into a file the test reads back.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/GameWindow.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// "[ORBIX: TARGETS link1 x y link2 x y toggle x y]"
struct Targets {
  int link1x = 0, link1y = 0, link2x = 0, link2y = 0, togglex = 0, toggley = 0;
  static bool Parse(const std::string& line, Targets& t) {
    std::istringstream in(line.substr(line.find("TARGETS") + 7));
    std::string l1, l2, tg;
    in >> l1 >> t.link1x >> t.link1y >> l2 >> t.link2x >> t.link2y >> tg >> t.togglex >> t.toggley;
    return static_cast<bool>(in) && l1 == "link1" && l2 == "link2" && tg == "toggle";
  }
};

// Puts the stand-in browser first on the PATH of the programs started
// while it lives, as "xdg-open".
class FakeBrowserOnPath {
public:
  explicit FakeBrowserOnPath(const std::string& folder) : m_Old(std::getenv("PATH") ? std::getenv("PATH") : "") {
    fs::create_directories(folder);
    fs::create_symlink(ORBIX_FAKE_BROWSER, fs::path(folder) / "xdg-open");
    ::setenv("PATH", (folder + ":" + m_Old).c_str(), 1);
  }
  ~FakeBrowserOnPath() { ::setenv("PATH", m_Old.c_str(), 1); }

private:
  std::string m_Old;
};

TEST(OrbixWindow, LinksToggleUrlOpenerAndSoundsInARealWindow) {
  const std::string folder = Testing::NewTempSubdir("orbix-window");
  FakeBrowserOnPath browser(folder + "/bin");
  const std::string audioFile = folder + "/audio.raw";
  const std::string openedLog = folder + "/opened.txt";
  Testing::GameWindowOptions options;
  options.executable = ORBIX_UI_PROBE;
  options.name = "OrbixWindow/Widgets_1280x720";
  options.virtualGamepad = false;
  options.qaCommands = false;
  options.environment = {"ORBIX_PROBE_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audioFile,
                         "ORBIX_FAKE_BROWSER_LOG=" + openedLog};
  VESKO_START_GAME_WINDOW(probe, options);

  const auto targetsLine = probe.WaitForLine("[ORBIX: TARGETS", 30);
  ASSERT_TRUE(targetsLine);
  Targets targets;
  ASSERT_TRUE(Targets::Parse(*targetsLine, targets)) << *targetsLine;
  ASSERT_TRUE(probe.WaitForLine("[ORBIX: SOUND Hub_NewMessage_Chime true]", 10));
  probe.Picture("before-clicks");

  // The second link: its id reaches the handler's callback; its page opens
  // no app, so the opener ends with false after its time-out.
  probe.Click(targets.link2x, targets.link2y);
  ASSERT_TRUE(probe.WaitForLine("[ORBIX: LINK terms]", 10));
  ASSERT_TRUE(probe.WaitForLine("[ORBIX: OPENED terms false]", 10));

  // The toggle flips to on: the on knob shows, the off knob hides.
  probe.Click(targets.togglex, targets.toggley);
  ASSERT_TRUE(probe.WaitForLine("[ORBIX: KNOB on]", 10));
  probe.Picture("toggle-on");

  // The first link: the stand-in browser maps its window and takes the
  // focus, as a browser would, and the opener reports true.
  probe.Click(targets.link1x, targets.link1y);
  ASSERT_TRUE(probe.WaitForLine("[ORBIX: LINK privacy]", 10));
  ASSERT_TRUE(probe.WaitForLine("[ORBIX: OPENED privacy true]", 10));

  std::ifstream opened(openedLog);
  std::string first, second;
  std::getline(opened, first);
  std::getline(opened, second);
  EXPECT_EQ(first, "https://example.invalid/terms");
  EXPECT_EQ(second, "https://example.invalid/privacy");

  // The chime went through the mixer into the disk driver's file: some of
  // its samples are not silence.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::ifstream audio(audioFile, std::ios::binary);
  ASSERT_TRUE(audio) << "no audio was written to " << audioFile;
  const std::string samples((std::istreambuf_iterator<char>(audio)), std::istreambuf_iterator<char>());
  ASSERT_GT(samples.size(), 4096u);
  const auto loud = std::count_if(samples.begin(), samples.end(), [](char c) { return c != 0; });
  EXPECT_GT(loud, 1000) << "the hub sound came out silent";
}

}  // namespace
