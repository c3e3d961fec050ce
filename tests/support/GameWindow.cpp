/*
 * Starts the game as a child process on an X display, plays it through fake input and observes it
 * through its log, its pixels and its QA socket. The constructor goes from display to process to
 * window and stops at the first failure, leaving the reason in m_Error. Input is sent with XTest
 * or written to the gamepad's file; waits read the log through m_Log and end early once Running
 * sees the process gone. Running also collects the exit code that Stop, Kill and WaitForExit
 * return. Pictures are grabbed on the caller's thread and encoded on others, which the destructor
 * waits for.
 */
#include "support/GameWindow.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <fstream>
#include <iostream>
#include <cstdint>
#include <map>
#include <string_view>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/assets/Texture2D.h"
#include "support/TestSupport.h"
#include "support/TiedProcess.h"

// Last: Xlib's macros (None, Bool, True...) would clash with names above.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

extern char** environ;

namespace fs = std::filesystem;

namespace Testing {

namespace {

double Now() {
  // The steady clock does not jump when the system time is set, so deadlines built on it hold.
  // Only differences between two values mean anything.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// An X request on a window that has gone (the program ended) is a test's
// business, not a reason to exit: Xlib's default handler exits.
int OnXError(Display* /*display*/, XErrorEvent* /*event*/) { return 0; }

// The names tests use that X spells otherwise.
const std::map<std::string, std::string>& KeyAliases() {
  static const std::map<std::string, std::string> aliases = {
      {"Enter", "Return"},  {"Esc", "Escape"},        {"Space", "space"},       {"Shift", "Shift_L"},
      {"LeftShift", "Shift_L"}, {"RightShift", "Shift_R"}, {"Ctrl", "Control_L"}, {"Control", "Control_L"},
      {"Alt", "Alt_L"},     {"Backspace", "BackSpace"}, {"PageUp", "Prior"},    {"PageDown", "Next"},
  };
  return aliases;
}

// The run folder's name: the test's name with its separators made safe.
std::string FolderName(std::string name) {
  for (char& c : name)
    if (c == '/' || c == ' ' || c == ':') c = '_';
  return name.empty() ? "game" : name;
}

// One colour channel of an X pixel, as 0..255.
struct ChannelMask {
  // The parameter hides the member, so the loop shifts the parameter down and the member keeps the
  // mask in place. 0xFF0000 gives shift 16 and top 255.
  explicit ChannelMask(unsigned long mask) : mask(mask) {
    while (mask != 0 && (mask & 1u) == 0) {
      mask >>= 1;
      ++shift;
    }
    top = mask;
  }
  std::uint8_t Of(unsigned long pixel) const {
    // A zero mask would otherwise divide by zero below.
    if (top == 0) return 0;
    // Scales narrow channels to the full range: with five bits top is 31, so 31 becomes 255 and 16
    // becomes 16 * 255 / 31 = 131.
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255u / top);
  }
  unsigned long mask;
  int shift = 0;
  unsigned long top = 0;
};

// The process that made a window, as it says itself (_NET_WM_PID); -1
// when it does not say.
pid_t WindowPid(Display* x, Window window) {
  // True asks for the atom only if it exists already; None then means that no program on this
  // server has named it.
  const Atom property = XInternAtom(x, "_NET_WM_PID", True);
  if (property == None) return -1;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t pid = -1;
  // Xlib hands over properties of format 32 as an array of unsigned long, even where long has 64
  // bits, which is why the value is read through that type.
  if (XGetWindowProperty(x, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && format == 32 && count == 1)
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  if (data != nullptr) XFree(data);
  return pid;
}

}  // namespace

bool GameWindowRequired() {
  const char* required = std::getenv("VESKO_TEST_REQUIRE_GL");
  // Only the exact value "1" counts; "true" or an empty value does not.
  return required != nullptr && std::string(required) == "1";
}

// The log gets an empty path at first, because its real one lies in the run folder made in the
// body. After an early return the object can still be used: input reports a failure or does
// nothing, and the destructor copes with what was never started.
GameWindow::GameWindow(GameWindowOptions options) : m_Options(std::move(options)), m_Log("") {
  m_RunFolder = NewTempSubdir(FolderName(m_Options.name));
  m_Log = FollowedLog(m_RunFolder + "/game.log");
  m_PicturesFolder = std::string(VESKO_WINDOW_PICTURES_DIR) + "/" + m_Options.name;
  std::error_code ignored;
  // Pictures left by an earlier run under this name are removed, so the folder shows this run
  // only.
  fs::remove_all(m_PicturesFolder, ignored);
  fs::create_directories(m_PicturesFolder, ignored);

  m_Display = m_Options.display
                  ? m_Options.display
                  : std::make_shared<XvfbDisplay>(m_Options.width, m_Options.height, m_RunFolder + "/xvfb.log");
  if (!m_Display->Started()) {
    // Marks a display that could not be used, as distinct from a game that failed to start or show
    // its window.
    m_NoDisplay = true;
    m_Error = m_Display->Error();
    return;
  }
  // The handler holds for the whole process, not just for this connection. It must be in place
  // before the first request on a window that may vanish.
  XSetErrorHandler(&OnXError);
  m_X = XOpenDisplay(m_Display->Name().c_str());
  int event = 0, error = 0, major = 0, minor = 0;
  if (m_X == nullptr || !XTestQueryExtension(m_X, &event, &error, &major, &minor)) {
    m_NoDisplay = true;
    m_Error = m_X == nullptr ? "the X server " + m_Display->Name() + " started but takes no connection"
                             : "the X server has no XTest extension";
    return;
  }
  // The pointer starts in a corner, away from anything it could hover (on a
  // shared screen the other windows' pointer stays where it is).
  if (!m_Options.display) XTestFakeMotionEvent(m_X, DefaultScreen(m_X), 0, 0, CurrentTime);
  XSync(m_X, False);

  if (m_Options.virtualGamepad) {
    m_PadPath = m_RunFolder + "/gamepad";
    // The file is created empty before the launch, so the program finds it when it starts.
    std::ofstream(m_PadPath, std::ios::trunc);
  }
  if (!_Launch()) return;
  if (!_FindWindow()) return;
  _Place();
  if (m_Options.display) {
    // Once more after the program's own first frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    _Place();
  }
  // No window manager runs: the window takes the keyboard by being told to.
  XRaiseWindow(m_X, m_Window);
  XSetInputFocus(m_X, m_Window, RevertToPointerRoot, CurrentTime);
  XSync(m_X, False);
}

// The QA socket is closed and the pictures are finished first, then the game is stopped while its
// display still runs. The X connection is closed before this window's share of the display is
// given up; a shared screen lives on while another owner holds it.
GameWindow::~GameWindow() {
  if (m_QASocket >= 0) ::close(m_QASocket);
  _FinishSaves();
  Stop();
  if (m_X != nullptr) XCloseDisplay(m_X);
  m_X = nullptr;
  m_Display.reset();
}

// Builds the command line and the environment, then starts the process with its output going to
// the log file. The test's own arguments come after the harness's.
bool GameWindow::_Launch() {
  std::vector<std::string> args = {m_Options.executable,
                                   "-persistentPathOverride",
                                   m_Options.dataFolder.empty() ? m_RunFolder + "/data" : m_Options.dataFolder};
  if (m_Options.windowSize)
    args.insert(args.end(), {"-windowSize", std::to_string(m_Options.width) + "x" + std::to_string(m_Options.height)});
  if (m_Options.virtualGamepad) args.insert(args.end(), {"-virtualGamepad", m_PadPath});
  // The port is not fixed here: _ConnectQA reads the one really used from the log, so several
  // games can run side by side.
  if (m_Options.qaCommands) args.insert(args.end(), {"-qaPort", "0"});
  if (!m_Options.realSplash) args.push_back("-skipSplash");
  if (!m_Options.tutorials) args.push_back("-skipTutorials");
  args.insert(args.end(), m_Options.arguments.begin(), m_Options.arguments.end());

  std::vector<std::string> environment;
  std::string asan;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string text(*entry);
    // Held back and not copied, as it is written again below with one more setting: "verbosity=1"
    // becomes "verbosity=1:detect_leaks=0".
    if (text.starts_with("ASAN_OPTIONS=")) {
      asan = text.substr(std::strlen("ASAN_OPTIONS="));
      continue;
    }
    // These could send the game to the developer's own screen or sound device. DISPLAY and the
    // dummy audio driver are set afresh below.
    if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") || text.starts_with("SDL_VIDEODRIVER=") ||
        text.starts_with("SDL_AUDIODRIVER="))
      continue;
    // The game takes its first language from these: the suite's own are not
    // the player's a test plays.
    if (text.starts_with("LANG=") || text.starts_with("LANGUAGE=") || text.starts_with("LC_ALL=") ||
        text.starts_with("LC_MESSAGES="))
      continue;
    environment.push_back(text);
  }
  // A game starts in the game's first language unless the test names one.
  const bool namesLanguage = std::any_of(m_Options.environment.begin(), m_Options.environment.end(), [](const auto& e) {
    return e.starts_with("LANG=") || e.starts_with("LC_ALL=") || e.starts_with("LC_MESSAGES=");
  });
  if (!namesLanguage) environment.push_back("LANG=C.UTF-8");
  environment.push_back("DISPLAY=" + m_Display->Name());
  environment.push_back("SDL_AUDIODRIVER=dummy");
  // The software renderer would start a drawing thread per processor in
  // every game of a suite that runs several at once: each game gets the
  // processors ctest counts it for (kDrawingThreads, its PROCESSORS), unless
  // the environment says otherwise.
  if (std::getenv("LP_NUM_THREADS") == nullptr)
    environment.push_back("LP_NUM_THREADS=" + std::to_string(kDrawingThreads));
  // The GL drivers keep allocations past exit inside libraries they have
  // unloaded: the leak checker can neither name nor suppress them.
  environment.push_back("ASAN_OPTIONS=" + (asan.empty() ? "" : asan + ":") + "detect_leaks=0");
  environment.insert(environment.end(), m_Options.environment.begin(), m_Options.environment.end());

  TiedProcessSpec spec;
  spec.argv = std::move(args);
  spec.environment = std::move(environment);
  spec.outputPath = m_Log.Path();
  // Taken before the start, so SecondsSinceStart includes the time the process takes to come up.
  m_StartTime = Now();
  std::string error;
  m_Pid = StartTiedProcess(spec, error);
  if (m_Pid < 0) {
    m_Error = "the program cannot be started: " + error;
    return false;
  }
  return true;
}

// Looks every 100 ms through the root's direct children until one fits or the game ends. On a
// display of its own the size is enough; on a shared one the copies have equal sizes, so the
// window must also name this game's process.
bool GameWindow::_FindWindow() {
  const double deadline = Now() + m_Options.windowSeconds;
  const Window root = DefaultRootWindow(m_X);
  while (Now() < deadline && Running()) {
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(m_X, root, &rootReturn, &parent, &children, &count)) {
      for (unsigned int i = 0; i < count && m_Window == 0; ++i) {
        XWindowAttributes attributes;
        // A window may be gone between the listing and this call; it is skipped.
        if (!XGetWindowAttributes(m_X, children[i], &attributes)) continue;
        // A viewable window is mapped and can be drawn on; InputOutput leaves out windows that
        // only take input and never show pixels.
        if (attributes.map_state == IsViewable && attributes.c_class == InputOutput &&
            attributes.width == m_Options.width && attributes.height == m_Options.height &&
            (!m_Options.display || WindowPid(m_X, children[i]) == m_Pid))
          m_Window = children[i];
      }
      if (children != nullptr) XFree(children);
    }
    if (m_Window != 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Read once more, so that the report holds the last lines of a game that ended during the wait.
  m_Log.Refresh();
  m_Error = std::string("the game window (") + std::to_string(m_Options.width) + "x" +
            std::to_string(m_Options.height) + ") was not mapped within " +
            std::to_string(static_cast<int>(m_Options.windowSeconds)) + " s" +
            (m_ExitCode ? "; the program ended with code " + std::to_string(*m_ExitCode) : std::string()) +
            "; the log " + m_Log.Path() + " ends:\n" + m_Log.Tail(80);
  return false;
}

double GameWindow::SecondsSinceStart() const { return m_StartTime > 0.0 ? Now() - m_StartTime : 0.0; }

void GameWindow::_Pause() const {
  std::this_thread::sleep_for(std::chrono::milliseconds(m_Options.inputPauseMilliseconds));
}

void GameWindow::_Place() {
  // A game alone on its display is left where it placed itself.
  if (!m_Options.display || m_X == nullptr || m_Window == 0) return;
  // The program may place its window itself once it is mapped (centred on
  // the screen): it is moved until it stays where it belongs.
  for (int attempt = 0; attempt < 20; ++attempt) {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(m_X, m_Window, DefaultRootWindow(m_X), 0, 0, &x, &y, &child);
    if (x == m_Options.windowX && y == m_Options.windowY) return;
    XMoveWindow(m_X, m_Window, m_Options.windowX, m_Options.windowY);
    XSync(m_X, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void GameWindow::_Focus() {
  // On a shared screen the copies have one keyboard and one pointer between them, so the window
  // must take the focus again before input. Alone, it keeps the focus the constructor gave it.
  if (!m_Options.display || m_X == nullptr || m_Window == 0) return;
  _Place();
  XRaiseWindow(m_X, m_Window);
  XSetInputFocus(m_X, m_Window, RevertToPointerRoot, CurrentTime);
  XSync(m_X, False);
}

void GameWindow::_Flush() {
  // XSync sends what is buffered and waits until the server has handled it; without it, fake input
  // could lie in the client's buffer while the test already waits for its effect.
  if (m_X != nullptr) XSync(m_X, False);
}

// [SECTION] The mouse

void GameWindow::MoveMouse(int x, int y) {
  if (m_X == nullptr || m_Window == 0) {
    ADD_FAILURE() << "MoveMouse: the game window is not there";
    return;
  }
  _Focus();
  int rootX = x, rootY = y;
  Window child = 0;
  // Callers give points inside the window, while XTest wants them on the screen: x = 100 in a
  // window standing at 1280 becomes 1380.
  XTranslateCoordinates(m_X, m_Window, DefaultRootWindow(m_X), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(m_X, DefaultScreen(m_X), rootX, rootY, CurrentTime);
  _Flush();
}

void GameWindow::_Button(int button, bool down) {
  if (m_X == nullptr) return;
  XTestFakeButtonEvent(m_X, static_cast<unsigned int>(button), down ? True : False, CurrentTime);
  _Flush();
}

void GameWindow::MouseDown(int button) { _Button(button, true); }
void GameWindow::MouseUp(int button) { _Button(button, false); }

// The pauses give the game time to see the pointer arrive, the button go down and the button come
// up as separate states; without them press and release could fall into one frame.
void GameWindow::Click(int x, int y, int button) {
  MoveMouse(x, y);
  _Pause();
  _Button(button, true);
  _Pause();
  _Button(button, false);
  _Pause();
}

void GameWindow::Scroll(int steps) {
  // X's wheel is buttons 4 (up) and 5 (down), a press and release a step.
  const int button = steps > 0 ? 4 : 5;
  for (int i = 0; i < std::abs(steps); ++i) {
    _Button(button, true);
    _Button(button, false);
    _Pause();
  }
}

// [SECTION] The keyboard

bool GameWindow::_Key(const std::string& key, bool down) {
  if (m_X == nullptr) {
    ADD_FAILURE() << "the key " << key << ": no display";
    return false;
  }
  const auto alias = KeyAliases().find(key);
  // A name without an alias goes to X unchanged, so "Enter" becomes "Return" while "F5" stays
  // "F5". The lookup minds upper and lower case.
  const std::string& name = alias != KeyAliases().end() ? alias->second : key;
  const KeySym symbol = XStringToKeysym(name.c_str());
  const KeyCode code = symbol != NoSymbol ? XKeysymToKeycode(m_X, symbol) : 0;
  // Reached both for a name X does not know and for a symbol that no key of this layout carries.
  if (code == 0) {
    ADD_FAILURE() << "X knows no key named '" << key << "'";
    return false;
  }
  if (down) _Focus();
  XTestFakeKeyEvent(m_X, code, down ? True : False, CurrentTime);
  _Flush();
  return true;
}

bool GameWindow::KeyDown(const std::string& key) { return _Key(key, true); }
bool GameWindow::KeyUp(const std::string& key) { return _Key(key, false); }

bool GameWindow::TapKey(const std::string& key) {
  // When the press fails nothing is held, so no release is sent and the failure is reported once.
  if (!_Key(key, true)) return false;
  _Pause();
  _Key(key, false);
  _Pause();
  return true;
}

void GameWindow::TypeText(const std::string& text) {
  if (m_X == nullptr) return;
  const KeyCode shift = XKeysymToKeycode(m_X, XK_Shift_L);
  for (const char c : text) {
    // X's symbols for Latin-1 characters have the characters' own codes, so 'a' can be used
    // directly; newline and tab need the symbols of their keys.
    const KeySym symbol = c == '\n' ? XK_Return : c == '\t' ? XK_Tab : static_cast<KeySym>(static_cast<unsigned char>(c));
    const KeyCode code = XKeysymToKeycode(m_X, symbol);
    if (code == 0) {
      ADD_FAILURE() << "no key types '" << c << "'";
      // One character that cannot be typed fails the test, yet the rest of the text is still sent.
      continue;
    }
    // A character on the key's second level needs shift.
    const bool shifted = XkbKeycodeToKeysym(m_X, code, 0, 0) != symbol && XkbKeycodeToKeysym(m_X, code, 0, 1) == symbol;
    if (shifted) XTestFakeKeyEvent(m_X, shift, True, CurrentTime);
    XTestFakeKeyEvent(m_X, code, True, CurrentTime);
    _Flush();
    _Pause();
    XTestFakeKeyEvent(m_X, code, False, CurrentTime);
    // Shift is let go after the key, so that it covers the whole keystroke.
    if (shifted) XTestFakeKeyEvent(m_X, shift, False, CurrentTime);
    _Flush();
    _Pause();
  }
}

// [SECTION] The gamepad

void GameWindow::_WritePadLine(const std::string& line) {
  if (m_PadPath.empty()) {
    ADD_FAILURE() << "this game window has no virtual gamepad (GameWindowOptions::virtualGamepad)";
    return;
  }
  // Opened for appending at every call, so earlier commands stay in the file and each new one is
  // added as a whole line.
  std::ofstream out(m_PadPath, std::ios::app);
  out << line << "\n";
  out.flush();
  if (!out) ADD_FAILURE() << "the gamepad's file " << m_PadPath << " cannot be written";
}

void GameWindow::PadPress(const std::string& button) { _WritePadLine("press " + button); }
void GameWindow::PadRelease(const std::string& button) { _WritePadLine("release " + button); }
void GameWindow::PadTap(const std::string& button) {
  _WritePadLine("tap " + button);
  _Pause();
}
void GameWindow::PadAxis(const std::string& axis, float value) {
  // std::to_string writes six decimals, so a value of 0.5 is sent as 0.500000.
  _WritePadLine("axis " + axis + " " + std::to_string(value));
}
void GameWindow::PadLine(const std::string& line) { _WritePadLine(line); }

// [SECTION] The log

void GameWindow::_ReportFailedWait(const std::string& what, double seconds) {
  // The process is asked about before the log is read, so if it has ended the tail printed below
  // holds its last output. This only prints and does not fail the test: the caller gets an empty
  // result and decides.
  const bool running = Running();
  m_Log.Refresh();
  std::cout << "[  WINDOW  ] no line " << what << " within " << seconds << " s ("
            << (running ? std::string("the game still runs")
                        : "the game ended with code " + std::to_string(m_ExitCode.value_or(-1)))
            << ", " << SecondsSinceStart() << " s after its start); the last 80 lines of " << m_Log.Path() << ":\n"
            << m_Log.Tail(80) << std::flush;
}

std::optional<FollowedLog::Found> GameWindow::WaitForAnyLine(const std::vector<std::string>& texts, double seconds) {
  // The search starts at the cursor, so a line written before the wait began is still found if no
  // earlier wait went past it.
  auto found = m_Log.WaitFor(texts, m_Log.Cursor(), seconds, [this] { return Running(); });
  if (found) {
    // A line found at index 7 puts the cursor at 8, so the next wait cannot take it again. A wait
    // that finds nothing leaves the cursor alone.
    m_Log.SetCursor(found->index + 1);
    return found;
  }
  std::string what = "holding";
  for (std::size_t i = 0; i < texts.size(); ++i) what += (i ? " or '" : " '") + texts[i] + "'";
  _ReportFailedWait(what, seconds);
  return std::nullopt;
}

std::optional<std::string> GameWindow::WaitForLine(const std::string& text, double seconds) {
  const auto found = WaitForAnyLine({text}, seconds);
  return found ? std::optional<std::string>(found->line) : std::nullopt;
}

std::optional<std::string> GameWindow::WaitForLineAfter(std::size_t mark, const std::string& text, double seconds) {
  // Starts at the mark, whatever the cursor says, and can therefore find lines that other waits
  // have already passed.
  auto found = m_Log.WaitFor({text}, mark, seconds, [this] { return Running(); });
  if (found) {
    // The cursor only moves forward here: a line found at 5 with the cursor at 9 leaves it at 9,
    // so passed lines do not come back to WaitForAnyLine.
    m_Log.SetCursor(std::max(m_Log.Cursor(), found->index + 1));
    return found->line;
  }
  _ReportFailedWait("after line " + std::to_string(mark) + " holding '" + text + "'", seconds);
  return std::nullopt;
}

namespace {
constexpr std::string_view kPromptOpen = "[VQA: PROMPT ";
}

// For "[VQA: PROMPT Lobby] Invite a friend" the name is "Lobby" and the words are "Invite a
// friend". A missing bracket, an empty name or a name with a space in it gives none; missing words
// leave that field empty.
std::optional<GameWindow::Prompt> GameWindow::ReadPrompt(const std::string& line) {
  const auto open = line.find(kPromptOpen);
  if (open == std::string::npos) return std::nullopt;
  const auto nameStart = open + kPromptOpen.size();
  const auto close = line.find(']', nameStart);
  if (close == std::string::npos || close == nameStart) return std::nullopt;
  Prompt prompt;
  prompt.name = line.substr(nameStart, close - nameStart);
  if (prompt.name.find(' ') != std::string::npos) return std::nullopt;
  const auto words = line.find_first_not_of(' ', close + 1);
  if (words != std::string::npos) prompt.words = line.substr(words);
  return prompt;
}

std::optional<GameWindow::Prompt> GameWindow::WaitForPrompt(double seconds) {
  const auto found = WaitForAnyLine({std::string(kPromptOpen)}, seconds);
  // A line that opens like a prompt but cannot be read also gives none, and the cursor has moved
  // past it by then.
  return found ? ReadPrompt(found->line) : std::nullopt;
}

namespace {
constexpr std::string_view kTargetsOpen = "[VQA: TARGETS ";
}

// After the closing bracket the line is split at white space into words like "ok=10,20", here the
// label "ok" at x 10 and y 20. Words of another shape are skipped, and a line without the marker
// gives an empty list.
std::vector<GameWindow::Target> GameWindow::ReadTargets(const std::string& line) {
  std::vector<Target> targets;
  const auto open = line.find(kTargetsOpen);
  if (open == std::string::npos) return targets;
  const auto close = line.find(']', open + kTargetsOpen.size());
  if (close == std::string::npos) return targets;
  std::istringstream words(line.substr(close + 1));
  std::string word;
  while (words >> word) {
    // The last '=' divides, so a label may hold one itself: "a=b=10,20" is the label "a=b".
    const auto equals = word.rfind('=');
    const auto comma = word.rfind(',');
    if (equals == std::string::npos || comma == std::string::npos || comma < equals) continue;
    Target target;
    target.label = word.substr(0, equals);
    try {
      // std::stoi throws on text that is no number or does not fit an int; only that word is
      // dropped, not the whole line.
      target.x = std::stoi(word.substr(equals + 1, comma - equals - 1));
      target.y = std::stoi(word.substr(comma + 1));
    } catch (const std::exception&) {
      continue;
    }
    targets.push_back(std::move(target));
  }
  return targets;
}

std::map<std::string, std::pair<int, int>> GameWindow::Targets(const std::string& line) {
  std::map<std::string, std::pair<int, int>> byLabel;
  // emplace keeps the first entry of a repeated label, the same one TargetsLine::Find returns.
  for (const Target& target : ReadTargets(line)) byLabel.emplace(target.label, std::make_pair(target.x, target.y));
  return byLabel;
}

const GameWindow::Target* GameWindow::TargetsLine::Find(const std::string& label) const {
  // The pointer leads into this object's own list, so it is good only while the TargetsLine lives
  // and its list is not changed.
  for (const Target& target : targets)
    if (target.label == label) return &target;
  return nullptr;
}

// Waits for the first targets line of this name, gives the game settleSeconds to print newer ones,
// then takes the last of them. The cursor is not moved, so a later wait can still find the lines
// seen here.
std::optional<GameWindow::TargetsLine> GameWindow::WaitForTargets(const std::string& name, double seconds,
                                                                 double settleSeconds, std::optional<std::size_t> after) {
  const std::string targetsLine = std::string(kTargetsOpen) + name + "]";
  const std::string promptLine = std::string(kPromptOpen) + name + "]";
  const auto first =
      m_Log.WaitFor({targetsLine}, after ? *after : m_Log.Cursor(), seconds, [this] { return Running(); });
  if (!first) {
    _ReportFailedWait("the targets of " + name, seconds);
    return std::nullopt;
  }
  // Targets may be printed again while a screen is still moving into place; positions read at once
  // could be out of date before the click.
  std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(settleSeconds * 1000.0)));
  m_Log.Refresh();
  const auto& lines = m_Log.Lines();
  TargetsLine latest{first->index, {}};
  for (std::size_t i = first->index + 1; i < lines.size(); ++i) {
    // A further prompt of the same name begins a new round; targets printed after it belong to
    // that one.
    if (lines[i].find(promptLine) != std::string::npos) break;
    if (lines[i].find(targetsLine) != std::string::npos) latest.index = i;
  }
  latest.targets = ReadTargets(lines[latest.index]);
  return latest;
}

std::size_t GameWindow::Mark() {
  // The refresh is what makes the mark useful: lines already in the file count as before it, and
  // the number returned is the index the next complete line will get.
  m_Log.Refresh();
  return m_Log.Lines().size();
}

std::vector<std::string> GameWindow::LinesSince(std::size_t mark) {
  m_Log.Refresh();
  const auto& lines = m_Log.Lines();
  // Reached when nothing has come since, or when the log began again from the start and is now
  // shorter than the mark.
  if (mark >= lines.size()) return {};
  return {lines.begin() + static_cast<std::ptrdiff_t>(mark), lines.end()};
}

int GameWindow::CountLines(const std::string& text) {
  m_Log.Refresh();
  return m_Log.Count(text);
}

std::optional<std::string> GameWindow::FirstLineHoldingAny(const std::vector<std::string>& texts) {
  m_Log.Refresh();
  // Searches the whole log from its first line and neither uses nor moves the cursor.
  const auto found = m_Log.Find(texts, 0);
  return found ? std::optional<std::string>(found->line) : std::nullopt;
}

std::string GameWindow::LogText() {
  m_Log.Refresh();
  std::string text;
  for (const std::string& line : m_Log.Lines()) text += line + "\n";
  return text;
}

std::string GameWindow::LogTail(std::size_t lines) {
  m_Log.Refresh();
  return m_Log.Tail(lines);
}

// [SECTION] Pictures

std::shared_ptr<Engine::Texture2D> GameWindow::_Grab(const std::string& name) {
  if (m_X == nullptr || m_Window == 0) {
    ADD_FAILURE() << "Picture " << name << ": the game window is not there";
    return nullptr;
  }
  const int width = m_Options.width, height = m_Options.height;
  int rootX = 0, rootY = 0;
  Window child = 0;
  // The picture is cut out of the whole screen, so the window's place on it is needed first.
  // Whatever covers the window would be in the picture too.
  XTranslateCoordinates(m_X, m_Window, DefaultRootWindow(m_X), 0, 0, &rootX, &rootY, &child);
  // What the screen shows there (the root's pixels: whatever visual the
  // game's GL window has).
  XImage* image = XGetImage(m_X, DefaultRootWindow(m_X), rootX, rootY, static_cast<unsigned int>(width),
                            static_cast<unsigned int>(height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    ADD_FAILURE() << "Picture " << name << ": the window's pixels cannot be read";
    return nullptr;
  }
  std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const ChannelMask red(image->red_mask), green(image->green_mask), blue(image->blue_mask);
  // The usual frame buffer: 32 bits a pixel, 8 a channel, read straight.
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && red.top == 255 &&
                      green.top == 255 && blue.top == 255;
  for (int y = 0; y < height; ++y) {
    // Textures run bottom to top.
    Engine::Color32* row = pixels.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width);
    // Rows lie bytes_per_line apart, which may be more than the width times the pixel size, so the
    // start of a row is computed from that.
    const auto* words = reinterpret_cast<const std::uint32_t*>(image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line);
    for (int x = 0; x < width; ++x) {
      // XGetPixel copes with any depth and byte order but is called once for each pixel, hence the
      // direct read for the usual layout.
      const unsigned long pixel = direct ? words[x] : XGetPixel(image, x, y);
      row[x] = direct ? Engine::Color32(static_cast<std::uint8_t>(pixel >> red.shift), static_cast<std::uint8_t>(pixel >> green.shift),
                                        static_cast<std::uint8_t>(pixel >> blue.shift), 255)
                      : Engine::Color32(red.Of(pixel), green.Of(pixel), blue.Of(pixel), 255);
    }
  }
  // Frees the pixel data together with the image; the colours have been copied into pixels by now.
  XDestroyImage(image);
  auto picture = std::make_shared<Engine::Texture2D>(width, height);
  picture->SetPixels32(pixels);
  return picture;
}

void GameWindow::_Save(const std::shared_ptr<Engine::Texture2D>& picture, const std::string& name) {
  // Encoding a large window takes a good second: it is done beside the
  // test, which goes on with the picture in hand.
  const std::string path = m_PicturesFolder + "/" + name + ".png";
  // The worker shares ownership of the picture, so the test may drop its own pointer at once. An
  // error comes back as text, and an empty string means the file was written.
  m_Saves.push_back(std::async(std::launch::async, [picture, path]() -> std::string {
    const Engine::Bytes png = picture->EncodeToPNG();
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return png.empty() || !out ? path + " cannot be written" : std::string();
  }));
}

void GameWindow::_FinishSaves() {
  for (auto& save : m_Saves) {
    // get waits for the worker, so after this loop all the files are complete. The failures are
    // reported here, on the calling thread.
    const std::string error = save.get();
    if (!error.empty()) ADD_FAILURE() << "a picture of the game window: " << error;
  }
  m_Saves.clear();
}

std::shared_ptr<Engine::Texture2D> GameWindow::Picture(const std::string& name) {
  auto picture = _Grab(name);
  if (picture) _Save(picture, name);
  return picture;
}

// Grabs a picture about every 50 ms until accept agrees, time runs out, the game ends or the
// pixels cannot be read. The last picture is returned and saved even if it was not accepted, so
// the caller must check it again; the ones before it are not saved.
std::shared_ptr<Engine::Texture2D> GameWindow::WaitForPicture(
    const std::string& name, const std::function<bool(const Engine::Texture2D&)>& accept, double seconds) {
  const double deadline = Now() + seconds;
  std::shared_ptr<Engine::Texture2D> picture;
  for (;;) {
    picture = _Grab(name);
    if (!picture || accept(*picture) || Now() >= deadline || !Running()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (picture) _Save(picture, name);
  return picture;
}

Engine::Color32 GameWindow::PixelAt(const Engine::Texture2D& picture, int x, int y) {
  // Callers count y from the top as on the screen, while textures count from the bottom: in a
  // picture 720 high, y = 0 is row 719.
  return picture.GetPixel(x, picture.height() - 1 - y);
}

// The share of pixels, from 0 to 1, in which at least one channel differs by more than
// channelDelta: with a delta of 10, a difference of exactly 10 is no change. In a region of 10 by
// 10, 25 changed pixels give 0.25. Alpha is not compared.
double GameWindow::ChangedShare(const Engine::Texture2D& before, const Engine::Texture2D& after,
                                const WindowRect& region, int channelDelta) {
  // The region is cut to what both pictures cover: x = -5 with a width of 20 leaves columns 0 to
  // 14. If nothing is left the share is 0, which also avoids dividing by zero below.
  const int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
  const int x1 = std::min({region.x + region.width, before.width(), after.width()});
  const int y1 = std::min({region.y + region.height, before.height(), after.height()});
  if (x1 <= x0 || y1 <= y0) return 0.0;
  int changed = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Engine::Color32 a = PixelAt(before, x, y), b = PixelAt(after, x, y);
      if (std::abs(a.r - b.r) > channelDelta || std::abs(a.g - b.g) > channelDelta || std::abs(a.b - b.b) > channelDelta)
        ++changed;
    }
  }
  return static_cast<double>(changed) / (static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0));
}

// [SECTION] The process

bool GameWindow::Running() {
  // Once the exit code is known the process is not asked about again, since its status can be
  // collected only once and its number may later belong to another process.
  if (m_Pid <= 0 || m_ExitCode) return false;
  int status = 0;
  const pid_t done = waitpid(m_Pid, &status, WNOHANG);
  if (done == m_Pid) {
    // Death by a signal is given as a shell gives it, 128 plus the signal's number: SIGKILL, which
    // is 9, becomes 137.
    m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }
  // The process is no longer a child to wait for, so its real code cannot be learned and -1 stands
  // for it.
  if (done < 0 && errno == ECHILD) {
    m_ExitCode = -1;
    return false;
  }
  return true;
}

std::optional<int> GameWindow::WaitForExit(double seconds) {
  const double deadline = Now() + seconds;
  while (Running() && Now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  // One more look after the deadline, for a game that ended during the last sleep. The result is
  // empty while the game still runs.
  Running();
  return m_ExitCode;
}

// Asks with SIGTERM first, so the game can shut down by itself, and uses SIGKILL only when
// graceSeconds have passed. A game that has already ended just gives its stored code, so calling
// this again does no harm.
int GameWindow::Stop(double graceSeconds) {
  if (m_Pid <= 0) return -1;
  if (Running()) {
    kill(m_Pid, SIGTERM);
    if (!WaitForExit(graceSeconds)) {
      kill(m_Pid, SIGKILL);
      int status = 0;
      // SIGKILL cannot be caught or ignored, so this blocking wait comes to an end, and it leaves
      // no zombie behind.
      waitpid(m_Pid, &status, 0);
      m_ExitCode = 128 + SIGKILL;
    }
  }
  return m_ExitCode.value_or(-1);
}

int GameWindow::Kill() {
  if (m_Pid <= 0) return -1;
  if (Running()) {
    kill(m_Pid, SIGKILL);
    int status = 0;
    waitpid(m_Pid, &status, 0);
    m_ExitCode = 128 + SIGKILL;
  }
  // The program's QA listener went with it.
  if (m_QASocket >= 0) ::close(m_QASocket);
  m_QASocket = -1;
  // Half an answer from the dead program must not be joined to later input.
  m_QAPending.clear();
  return m_ExitCode.value_or(-1);
}

}  // namespace Testing

namespace Testing {

// The program logs the port it listens on once it has booted.
bool GameWindow::_ConnectQA(double until) {
  // The connection is made at the first command and then kept for the following ones.
  if (m_QASocket >= 0) return true;
  static const std::string kListening = "listening for QA commands on 127.0.0.1:";
  int port = 0;
  while (port == 0 && Now() < until && Running()) {
    // LogText holds complete lines only, so the port cannot be read with some of its digits still
    // missing.
    const std::string log = LogText();
    if (const auto at = log.find(kListening); at != std::string::npos)
      port = std::atoi(log.c_str() + at + kListening.size());
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (port <= 0) return false;
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The program has already said that it listens, so a refused connection is not tried again
  // within this call.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return false;
  }
  m_QASocket = fd;
  return true;
}

std::optional<std::string> GameWindow::QA(const std::string& function, const std::vector<std::string>& parameters,
                                          double seconds) {
  // One deadline covers both the connecting and the answer: a slow boot leaves less time for the
  // reply.
  const double until = Now() + seconds;
  if (!_ConnectQA(until)) {
    ADD_FAILURE() << "the program takes no QA commands (no \"listening for QA commands\" line)\n" << LogTail();
    return std::nullopt;
  }
  // A command travels as one line, such as {"FunctionName":"DumpMenus","Parameters":[]}. dump
  // escapes newlines inside strings, so the one added here is the only one and ends the message.
  const std::string message =
      nlohmann::json{{"FunctionName", function}, {"Parameters", parameters}}.dump() + "\n";
  // MSG_NOSIGNAL makes a closed connection an error to report; otherwise SIGPIPE would end the
  // whole test program.
  if (::send(m_QASocket, message.data(), message.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(message.size())) {
    ADD_FAILURE() << "the QA command " << function << " could not be sent";
    return std::nullopt;
  }
  // The answer is the next line (one line per message, in order).
  while (Now() < until) {
    if (const auto end = m_QAPending.find('\n'); end != std::string::npos) {
      std::string answer = m_QAPending.substr(0, end);
      // What follows the newline stays for the next call, as one read may bring more than one
      // line.
      m_QAPending.erase(0, end + 1);
      return answer;
    }
    pollfd wait{m_QASocket, POLLIN, 0};
    // Waits at most 100 ms at a time, so the deadline is looked at again even when nothing comes.
    if (::poll(&wait, 1, 100) <= 0) continue;
    char chunk[65536];
    const ssize_t got = ::recv(m_QASocket, chunk, sizeof chunk, 0);
    // 0 means that the program closed the connection and a negative value is an error; either way
    // no answer will come, so the wait ends early.
    if (got <= 0) break;
    m_QAPending.append(chunk, static_cast<std::size_t>(got));
  }
  ADD_FAILURE() << "no answer to the QA command " << function << " within " << seconds << " s\n" << LogTail();
  return std::nullopt;
}

std::optional<std::string> GameWindow::Menus(double seconds) {
  const std::optional<std::string> answer = QA("DumpMenus", {}, seconds);
  if (!answer) return std::nullopt;
  // Only a match at position 0 counts. The three characters of "OK " are then cut off, leaving the
  // JSON alone.
  if (answer->rfind("OK ", 0) != 0) {
    ADD_FAILURE() << "DumpMenus answered " << *answer;
    return std::nullopt;
  }
  return answer->substr(3);
}

// Gives the rectangle of the first exact match in the active menus, taken in the dump's order.
// Within a menu the controls, by label or by name, come before the plain texts, so a button is
// preferred to a caption with the same words.
std::optional<WindowRect> GameWindow::FindInMenus(const std::string& menusJson, const std::string& text) {
  const nlohmann::json dump = nlohmann::json::parse(menusJson, nullptr, false);
  if (dump.is_discarded() || !dump.contains("menus")) return std::nullopt;
  const auto rectOf = [](const nlohmann::json& item) {
    // A coordinate missing from the dump counts as 0.
    return WindowRect{item.value("x", 0), item.value("y", 0), item.value("w", 0), item.value("h", 0)};
  };
  for (const nlohmann::json& menu : dump["menus"]) {
    if (!menu.value("active", false)) continue;
    for (const nlohmann::json& control : menu["controls"])
      if (control.value("label", "") == text || control.value("name", "") == text) return rectOf(control);
    for (const nlohmann::json& shown : menu["texts"])
      if (shown.value("text", "") == text) return rectOf(shown);
  }
  return std::nullopt;
}

std::vector<std::string> GameWindow::TextsInMenus(const std::string& menusJson) {
  std::vector<std::string> texts;
  const nlohmann::json dump = nlohmann::json::parse(menusJson, nullptr, false);
  if (dump.is_discarded() || !dump.contains("menus")) return texts;
  // Texts of active menus are gathered apart and appended last, so the result lists the inactive
  // menus' texts first. Order within each group is the dump's, and repeated texts stay.
  std::vector<std::string> active;
  for (const nlohmann::json& menu : dump["menus"])
    for (const nlohmann::json& shown : menu["texts"])
      (menu.value("active", false) ? active : texts).push_back(shown.value("text", ""));
  texts.insert(texts.end(), active.begin(), active.end());
  return texts;
}

}  // namespace Testing
