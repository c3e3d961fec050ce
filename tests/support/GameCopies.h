#pragma once
// Several copies of the real game around one room server, as several
// players on their own devices: the room server (RoomServer) on a loopback
// port, one X server (XvfbDisplay) wide enough for every copy's window side
// by side, and each copy a GameWindow of its own with its own data folder
// and -roomServer pointing at the server. Each copy is driven, read and
// pictured as a GameWindow is (keyboard, mouse, virtual pad, log, QA
// commands, menus dump); a copy can be killed (SIGKILL, as a crash) and
// started again on the same data folder, as the same player coming back.
//
//   Testing::GameCopies copies(VESKO_EXECUTABLE, "Rooms/FriendsLobby", 2);
//   VESKO_START_GAME_COPIES(copies);            // skips without Node or a display
//   Testing::GameWindow& host = copies.Launch(0);
//   ...
//   const auto code = copies.RoomCode(0, 30);   // the QA variable the copy publishes
//   copies.Launch(1, {"-invite", "+lobby " + *code});
//   copies.Kill(1);
//   copies.Launch(1);                           // the same data folder again
//
// Copies are numbered from 0; Launch of a number that runs stops that copy
// first (SIGTERM). Make a GameCopies on the test's own thread (TiedProcess.h).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/GameWindow.h"
#include "support/RoomServer.h"
#include "support/XvfbDisplay.h"

namespace Testing {

struct GameCopiesOptions {
  int width = 1280;
  int height = 720;
  // Given to every copy, after the harness's own options.
  std::vector<std::string> arguments;
  std::vector<std::string> environment;
  RoomServerOptions server;
  double windowSeconds = 90.0;
};

class GameCopies {
public:
  GameCopies(std::string executable, std::string name, int copies, GameCopiesOptions options = {});
  ~GameCopies();
  GameCopies(const GameCopies&) = delete;
  GameCopies& operator=(const GameCopies&) = delete;

  // The server and the screen are up (before any copy is launched).
  bool Ready() const { return m_Server && m_Server->IsRunning() && m_Display && m_Display->Started(); }
  // Why the copies cannot run here (no Node runtime, no X server): a skip.
  const std::string& SkipReason() const { return m_SkipReason; }
  // Why a server or screen that could run did not start: a failure.
  const std::string& Error() const { return m_Error; }

  RoomServer& Server() { return *m_Server; }
  // Kills the room server (every room it held is gone) and starts a new one
  // at the same address, as a service that lost its rooms; false when the
  // new one does not come up.
  bool RestartServer();
  int Count() const { return static_cast<int>(m_Windows.size()); }

  // Starts copy i (its data folder kept from an earlier launch) with these
  // options after the common ones; check Copy(i).Started().
  GameWindow& Launch(int i, const std::vector<std::string>& arguments = {});
  // Copy i as last launched; its first launch must have come.
  GameWindow& Copy(int i);
  bool IsLaunched(int i) const { return i >= 0 && i < Count() && m_Windows[static_cast<size_t>(i)] != nullptr; }
  // SIGKILL to copy i; its data folder stays. The exit code (137), -1 when
  // never launched.
  int Kill(int i);
  // The data folder copy i plays on (the same at every launch).
  std::string DataFolder(int i) const;

  // The room code copy i is in, as it publishes it for others (the QA
  // command SetLobbyCodeVQAVariable and its line on the log); none when the
  // copy does not answer in time, empty when it is in no room.
  std::optional<std::string> RoomCode(int i, double seconds = 20.0);
  // The open menus of copy i (the QA dump, JSON).
  std::optional<std::string> ActiveMenus(int i, double seconds = 20.0) { return Copy(i).Menus(seconds); }

  // The value in a "==VQASetVariable== {...}" line for that name; none for
  // another line.
  static std::optional<std::string> ReadVariable(const std::string& line, const std::string& name);

private:
  std::string m_Executable;
  std::string m_Name;
  GameCopiesOptions m_Options;
  std::string m_Folder;
  std::unique_ptr<RoomServer> m_Server;
  std::shared_ptr<XvfbDisplay> m_Display;
  std::vector<std::unique_ptr<GameWindow>> m_Windows;
  std::vector<int> m_Launches;
  std::string m_SkipReason;
  std::string m_Error;
};

}  // namespace Testing

// Brings up the copies' server and screen; skips the test where they cannot
// run (fails it under VESKO_TEST_REQUIRE_GL=1 for want of a display), fails
// it when they could but did not start.
#define VESKO_START_GAME_COPIES(copies)                                                                   \
  if (::Testing::KeepGlAwayUnderSanitizer())                                                              \
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";          \
  if (!(copies).Ready() && (copies).Error().empty()) {                                                    \
    if (::Testing::GameWindowRequired() && (copies).Server().IsRunning())                                 \
      GTEST_FAIL() << "this run must have its windows (VESKO_TEST_REQUIRE_GL=1): " << (copies).SkipReason(); \
    GTEST_SKIP() << (copies).SkipReason();                                                                \
  }                                                                                                       \
  ASSERT_TRUE((copies).Ready()) << (copies).Error()

// Launches copy i of copies and fails the test when its window does not come.
#define VESKO_LAUNCH_COPY(var, copies, i, ...)                                                            \
  ::Testing::GameWindow& var = (copies).Launch(i, ##__VA_ARGS__);                                          \
  ASSERT_TRUE(var.Started()) << var.Error()
