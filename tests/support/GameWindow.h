#pragma once
// The real game program in a window of its own, driven from outside the
// process as a person would drive it: X events through XTest for the mouse
// and the keyboard, the program's virtual gamepad (its development option
// -virtualGamepad) for a pad, its log for what is on the screen, its QA
// commands (-qaPort) for what its menus show, and pictures of its window.
//
// Each GameWindow starts an X server of its own (XvfbDisplay, the size of
// the window), then the program on it with
//   -persistentPathOverride <run>/data -windowSize <w>x<h> -virtualGamepad <run>/gamepad -qaPort 0
// and the options given, SDL_AUDIODRIVER=dummy, the leak checker off for
// the GL drivers, and its stdout and stderr in <run>/game.log, where <run>
// is a fresh folder below the test's temporary folder. It waits for the
// game window to be mapped; the destructor ends the program (SIGTERM, then
// SIGKILL) and the server, and a test binary that dies takes both along
// (TiedProcess.h: make the GameWindow on the test's own thread).
//
//   Testing::GameWindowOptions options;
//   options.executable = VESKO_EXECUTABLE;
//   options.name = "Title/ByKey_1920x1080";
//   options.width = 1920; options.height = 1080;
//   VESKO_START_GAME_WINDOW(game, options);          // skips (or fails in CI) without a display
//   ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT Title]", 30));
//   game.TapKey("Return");
//   ASSERT_TRUE(game.WaitForLine("[VQA: PROMPT MainMenu]", 30));
//   game.Click(game.Width() / 2, 600);
//   EXPECT_EQ(game.WaitForExit(20), 0);
//
// Coordinates are the window's pixels, from its top-left corner (as the
// pictures show them). Keys are named as X names them: "Return", "Tab",
// "Escape", "space", "Up", "Down", "Left", "Right", "Shift_L", "F1", "a"...
// ("Enter", "Esc", "Space", "Shift" and "LeftShift" are taken too). Pad
// buttons and axes are named as in the game's -virtualGamepad lines ("a",
// "b", "start", "dpdown", "leftx", "lefttrigger"...).
//
// The log: WaitForLine waits for the next line holding a text, after the
// cursor (which each successful wait moves past the line it found), and
// returns that line; so waiting twice for "[VQA: PROMPT Roll]" waits for two
// showings. WaitForPrompt waits for the next prompt line, whichever it is,
// and reads its name and words; WaitForTargets reads where its controls
// are. Mark() gives a point in the log to ask about later
// (LinesSince, WaitForLineAfter). A wait that fails (its time is up, or the
// program ended first) prints the log's last 80 lines and returns none; a
// test asserts on it. Times are seconds of real time.
//
// Pictures: Picture("name") reads the window's pixels, writes
// <build>/tests/window-pictures/<options.name>/name.png (beside the test:
// every file is complete once the GameWindow is gone) and returns the
// image (rows bottom to top, as every texture; PixelAt reads in window
// coordinates). WaitForPicture reads until a look has come; ChangedShare
// compares a region of two pictures.
//
// Input and pictures are the test thread's; a GameWindow is not shared
// between threads.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <map>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "support/FollowedLog.h"
#include "support/TestSupport.h"
#include "support/XvfbDisplay.h"

struct _XDisplay;

namespace Engine {
class Texture2D;
}

namespace Testing {

struct GameWindowOptions {
  // The program to run (the apps tests have it as VESKO_EXECUTABLE).
  std::string executable;
  // Names the pictures' folder below <build>/tests/window-pictures/ (a
  // path: "Suite/Case"); also the run folder's name.
  std::string name = "game";
  int width = 1280;
  int height = 720;
  // More options of the program, after the harness's own.
  std::vector<std::string> arguments;
  // The player's data folder; empty: <run>/data. A second start of the
  // same player gives the first one's.
  std::string dataFolder;
  // Adds -windowSize <width>x<height>; off, the program opens its window
  // as its settings left it (the X server keeps the size above).
  bool windowSize = true;
  // Adds -virtualGamepad <run>/gamepad, for the Pad... calls.
  bool virtualGamepad = true;
  // Adds -qaPort 0 (the program listens for QA commands on a free loopback
  // port it logs), for the QA and Menus calls.
  bool qaCommands = true;
  // Adds -skipSplash (the splash's steps take no time) unless a test shows
  // the real splash.
  bool realSplash = false;
  // Shows the first-time tutorials; off, the harness adds -skipTutorials
  // (every step counts as seen).
  bool tutorials = false;
  // More environment of the program ("NAME=value"), after the test's own.
  std::vector<std::string> environment;
  // How long the program may take to map its window.
  double windowSeconds = 60.0;
  // An X server shared with other GameWindows (several copies of the
  // program on one screen); null: one of the window's own size. On a shared
  // display the window is the one the program maps (its _NET_WM_PID), moved
  // to windowX, windowY, and it is raised and given the keyboard before each
  // input.
  std::shared_ptr<XvfbDisplay> display;
  int windowX = 0;
  int windowY = 0;
  // Real time between the steps of one input (a move and its press, a press
  // and its release), so that the game sees each in a frame of its own.
  int inputPauseMilliseconds = 80;
};

// A rectangle of the window, in pixels from its top-left corner.
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class GameWindow {
public:
  // The software renderer's drawing threads in each game (LP_NUM_THREADS);
  // the tests' ctest PROCESSORS count is the same (tests/CMakeLists.txt).
  static constexpr int kDrawingThreads = 3;

  explicit GameWindow(GameWindowOptions options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // [SECTION] Start
  // The display is up, the program runs and its window is mapped.
  bool Started() const { return m_Window != 0; }
  // No X server could be started here (a skip, or in CI a failure), as
  // opposed to a program that failed on a display it had.
  bool NoDisplay() const { return m_NoDisplay; }
  const std::string& Error() const { return m_Error; }
  // The folder of this run: the data folder, the log, the gamepad's file.
  const std::string& RunFolder() const { return m_RunFolder; }
  const std::string& PicturesFolder() const { return m_PicturesFolder; }
  int Width() const { return m_Options.width; }
  int Height() const { return m_Options.height; }
  // Seconds since the program was started.
  double SecondsSinceStart() const;

  // [SECTION] The mouse, at window pixels
  void MoveMouse(int x, int y);
  // Moves there, then presses and releases the button (1 left, 2 middle,
  // 3 right).
  void Click(int x, int y, int button = 1);
  void MouseDown(int button = 1);
  void MouseUp(int button = 1);
  // Wheel steps: positive up, negative down.
  void Scroll(int steps);

  // [SECTION] The keyboard
  // False (with a test failure) for a name X does not know.
  bool KeyDown(const std::string& key);
  bool KeyUp(const std::string& key);
  bool TapKey(const std::string& key);
  // Types ASCII text key by key (shift where a character needs it; '\n' is
  // Return).
  void TypeText(const std::string& text);

  // [SECTION] The gamepad (the program's -virtualGamepad lines)
  void PadPress(const std::string& button);
  void PadRelease(const std::string& button);
  // Down for a few of the program's frames, then up.
  void PadTap(const std::string& button);
  // Sticks -1 to 1 (y: 1 is down), triggers 0 to 1.
  void PadAxis(const std::string& axis, float value);
  // Any line, as written (for lines the calls above do not make).
  void PadLine(const std::string& line);

  // [SECTION] QA commands (the program's -qaPort)
  // Runs a QA command in the program and gives its answer: "OK", "OK " and
  // the text the command answers with, or "ERROR " and why; none when the
  // program does not answer within seconds (it listens once it has booted).
  std::optional<std::string> QA(const std::string& function, const std::vector<std::string>& parameters = {},
                                double seconds = 20.0);
  // What the open menus show (the QA command DumpMenus: JSON, see
  // diagnostics/qa/MenuDump.h); none without an answer.
  std::optional<std::string> Menus(double seconds = 20.0);
  // In such a dump: the rectangle of the first visible text or control
  // (by its label, or its object's name) of the active menu that reads
  // exactly so; none when there is none.
  static std::optional<WindowRect> FindInMenus(const std::string& menusJson, const std::string& text);
  // Every visible text of the dump's menus, active menu last.
  static std::vector<std::string> TextsInMenus(const std::string& menusJson);

  // [SECTION] The log
  // The next line after the cursor holding text; none when the time is up
  // or the program ended first (the log's tail is printed then).
  std::optional<std::string> WaitForLine(const std::string& text, double seconds);
  // The next line after the cursor holding any of the texts, and which.
  std::optional<FollowedLog::Found> WaitForAnyLine(const std::vector<std::string>& texts, double seconds);
  // As WaitForLine, from a mark instead of the cursor (the cursor moves
  // past the line found all the same).
  std::optional<std::string> WaitForLineAfter(std::size_t mark, const std::string& text, double seconds);
  // A prompt line the program writes as a prompt that waits for the player
  // shows: "[VQA: PROMPT <Name>] <the words shown>".
  struct Prompt {
    std::string name;
    std::string words;
  };
  static std::optional<Prompt> ReadPrompt(const std::string& line);
  // The next prompt after the cursor, whichever it is.
  std::optional<Prompt> WaitForPrompt(double seconds);
  // Where a prompt's controls sit: the program follows each prompt line
  // with "[VQA: TARGETS <Name>] <label>=<x>,<y> ..." (window pixels) once
  // they hold still, and again when they settle somewhere new.
  struct Target {
    std::string label;
    int x = 0;
    int y = 0;
  };
  // The targets of such a line in its order; empty for another line.
  static std::vector<Target> ReadTargets(const std::string& line);
  // The same by label.
  static std::map<std::string, std::pair<int, int>> Targets(const std::string& line);
  // From the line after (the cursor when none; the cursor stays): waits
  // for the prompt's next targets line, lets settleSeconds pass, and gives
  // the latest of its lines before the prompt shows again, with its index
  // in the log; none (with the log's tail) when none comes in seconds.
  struct TargetsLine {
    std::size_t index = 0;
    std::vector<Target> targets;
    // The first target of that label; null when there is none.
    const Target* Find(const std::string& label) const;
  };
  std::optional<TargetsLine> WaitForTargets(const std::string& name, double seconds, double settleSeconds = 0.5,
                                            std::optional<std::size_t> after = std::nullopt);
  // The number of lines the log has now: a point to look from later.
  std::size_t Mark();
  // The lines after a mark.
  std::vector<std::string> LinesSince(std::size_t mark);
  // How many lines hold the text now.
  int CountLines(const std::string& text);
  // The first line holding any of the texts (such as the shared
  // failed-lookup list), or none.
  std::optional<std::string> FirstLineHoldingAny(const std::vector<std::string>& texts);
  const std::string& LogPath() const { return m_Log.Path(); }
  // The whole log as read so far.
  std::string LogText();
  // The log's last lines, one a line.
  std::string LogTail(std::size_t lines = 80);

  // [SECTION] Pictures
  // The window now, saved as <PicturesFolder>/<name>.png; null (with a
  // test failure) when it cannot be read.
  std::shared_ptr<Engine::Texture2D> Picture(const std::string& name);
  // Reads the window again and again until accept(picture) holds or
  // seconds pass, for a look that comes some frames after the input that
  // asked for it; the last picture read is saved as name and returned (a
  // test checks accept on it again, or asserts the wait's end otherwise).
  std::shared_ptr<Engine::Texture2D> WaitForPicture(const std::string& name,
                                                    const std::function<bool(const Engine::Texture2D&)>& accept,
                                                    double seconds);
  // A pixel of a picture, at window coordinates.
  static Engine::Color32 PixelAt(const Engine::Texture2D& picture, int x, int y);
  // The share (0 to 1) of the region's pixels whose channels differ by more
  // than channelDelta between the two pictures.
  static double ChangedShare(const Engine::Texture2D& before, const Engine::Texture2D& after, const WindowRect& region,
                             int channelDelta = 24);

  // [SECTION] The process
  bool Running();
  // The program's exit code once it has ended by itself, waiting at most
  // seconds (128 + the signal for one that a signal ended); none while it
  // still runs.
  std::optional<int> WaitForExit(double seconds);
  // Ends the program (SIGTERM; SIGKILL after graceSeconds) and gives its
  // exit code as WaitForExit does.
  int Stop(double graceSeconds = 10.0);
  // Ends it at once (SIGKILL), as a crash or a killed process would: nothing
  // of its own runs any more, its connections drop. 128 + SIGKILL, or the
  // code it had already ended with.
  int Kill();
  pid_t Pid() const { return m_Pid; }

private:
  bool _Launch();
  bool _FindWindow();
  void _Pause() const;
  // On a shared display: moves the window to its place (and keeps it
  // there), raises it and gives it the keyboard.
  void _Place();
  void _Focus();
  void _Flush();
  bool _Key(const std::string& key, bool down);
  void _Button(int button, bool down);
  void _WritePadLine(const std::string& line);
  bool _ConnectQA(double until);
  void _ReportFailedWait(const std::string& what, double seconds);
  std::shared_ptr<Engine::Texture2D> _Grab(const std::string& name);
  void _Save(const std::shared_ptr<Engine::Texture2D>& picture, const std::string& name);
  void _FinishSaves();

  GameWindowOptions m_Options;
  std::string m_RunFolder;
  std::string m_PicturesFolder;
  std::string m_PadPath;
  std::shared_ptr<XvfbDisplay> m_Display;
  _XDisplay* m_X = nullptr;
  unsigned long m_Window = 0;
  pid_t m_Pid = -1;
  std::optional<int> m_ExitCode;
  double m_StartTime = 0.0;
  bool m_NoDisplay = false;
  std::string m_Error;
  FollowedLog m_Log;
  std::vector<std::future<std::string>> m_Saves;
  int m_QASocket = -1;
  std::string m_QAPending;
};

// Whether a run must have its windows: VESKO_TEST_REQUIRE_GL=1 (./test.sh
// sets it under CI), where a window test that cannot get a display fails.
bool GameWindowRequired();

}  // namespace Testing

// Declares and starts a GameWindow named var; where no display can be had
// it skips the test with the reason (fails it under VESKO_TEST_REQUIRE_GL=1),
// and a program that does not come up on the display fails it. A sanitised
// build keeps GL away from its tests: it skips there.
#define VESKO_START_GAME_WINDOW(var, options)                                                              \
  if (::Testing::KeepGlAwayUnderSanitizer())                                                               \
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";           \
  ::Testing::GameWindow var(options);                                                                      \
  if (var.NoDisplay()) {                                                                                   \
    if (::Testing::GameWindowRequired())                                                                   \
      GTEST_FAIL() << "this run must have its windows (VESKO_TEST_REQUIRE_GL=1): " << var.Error();         \
    GTEST_SKIP() << "no display for the game window: " << var.Error();                                     \
  }                                                                                                        \
  ASSERT_TRUE(var.Started()) << var.Error()
