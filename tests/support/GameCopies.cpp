/*
 * Runs several game windows against one room server on one wide X screen. The constructor brings
 * up the server and then the screen, Launch starts a numbered copy in its own strip of that
 * screen, and Copy, Kill and RoomCode act on a copy launched before. Window slots and launch
 * counts are indexed by the copy's number. Ready must hold before the first Launch, which uses
 * both the server's address and the display.
 */
#include "support/GameCopies.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace Testing {

namespace {

constexpr const char* kVariableMarker = "==VQASetVariable== ";

std::string SafeName(std::string name) {
  for (char& c : name)
    if (c == '/' || c == ' ' || c == ':') c = '_';
  return name;
}

}  // namespace

GameCopies::GameCopies(std::string executable, std::string name, int copies, GameCopiesOptions options)
    : m_Executable(std::move(executable)), m_Name(std::move(name)), m_Options(std::move(options)) {
  m_Windows.resize(static_cast<size_t>(std::max(copies, 1)));
  m_Launches.assign(m_Windows.size(), 0);
  m_Folder = NewTempSubdir(SafeName(m_Name));
  m_Server = std::make_unique<RoomServer>(m_Options.server);
  if (!m_Server->IsRunning()) {
    m_SkipReason = m_Server->SkipReason();
    m_Error = m_Server->FailureReason();
    // Without a server no display is made, so m_Display stays null and Ready is false.
    return;
  }
  // Side by side: no window hides another, so each one's pictures are its own.
  m_Display = std::make_shared<XvfbDisplay>(m_Options.width * Count(), m_Options.height, m_Folder + "/xvfb.log");
  if (!m_Display->Started()) m_SkipReason = "no display for the game windows: " + m_Display->Error();
}

GameCopies::~GameCopies() {
  // The games first: they leave their rooms while the server still runs.
  for (auto& window : m_Windows) window.reset();
  m_Display.reset();
  m_Server.reset();
}

bool GameCopies::RestartServer() {
  RoomServerOptions options = m_Options.server;
  // The new server takes the old one's port, because running copies were given that address at
  // their start. The old server is killed first, as it would still hold the port.
  options.Port = m_Server->Port();
  m_Server->Kill();
  m_Server = std::make_unique<RoomServer>(options);
  if (!m_Server->IsRunning()) m_Error = "the room server did not come back: " + m_Server->FailureReason();
  return m_Server->IsRunning();
}

std::string GameCopies::DataFolder(int i) const { return m_Folder + "/copy" + std::to_string(i) + "/data"; }

GameWindow& GameCopies::Launch(int i, const std::vector<std::string>& arguments) {
  if (i < 0 || i >= Count()) throw std::out_of_range("GameCopies::Launch: no copy " + std::to_string(i));
  auto& slot = m_Windows[static_cast<size_t>(i)];
  // The earlier game goes before the new one is made, so two never run on the same data folder.
  slot.reset();
  GameWindowOptions options;
  options.executable = m_Executable;
  // The count gives each launch a name of its own, such as copy0-1 and then copy0-2, so a restart
  // does not clear the pictures of the launch before.
  options.name = m_Name + "/copy" + std::to_string(i) + "-" + std::to_string(++m_Launches[static_cast<size_t>(i)]);
  options.width = m_Options.width;
  options.height = m_Options.height;
  options.dataFolder = DataFolder(i);
  std::error_code ignored;
  fs::create_directories(options.dataFolder, ignored);
  options.display = m_Display;
  // With a width of 1280, copy 2 starts at x = 2560.
  options.windowX = m_Options.width * i;
  options.windowY = 0;
  options.windowSeconds = m_Options.windowSeconds;
  options.arguments = {"-roomServer", m_Server->Address()};
  options.arguments.insert(options.arguments.end(), m_Options.arguments.begin(), m_Options.arguments.end());
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  options.environment = m_Options.environment;
  slot = std::make_unique<GameWindow>(std::move(options));
  return *slot;
}

GameWindow& GameCopies::Copy(int i) {
  if (!IsLaunched(i)) throw std::out_of_range("GameCopies::Copy: copy " + std::to_string(i) + " was never launched");
  return *m_Windows[static_cast<size_t>(i)];
}

int GameCopies::Kill(int i) { return IsLaunched(i) ? Copy(i).Kill() : -1; }

std::optional<std::string> GameCopies::ReadVariable(const std::string& line, const std::string& name) {
  const auto at = line.find(kVariableMarker);
  if (at == std::string::npos) return std::nullopt;
  // Parsing without exceptions turns a broken line into a discarded value, which fails the object
  // check below and gives none.
  const auto json = nlohmann::json::parse(line.substr(at + std::char_traits<char>::length(kVariableMarker)), nullptr,
                                          false);
  if (!json.is_object() || !json.contains("VariableName") || !json.contains("VariableValue")) return std::nullopt;
  if (!json["VariableName"].is_string() || !json["VariableValue"].is_string()) return std::nullopt;
  if (json["VariableName"].get<std::string>() != name) return std::nullopt;
  return json["VariableValue"].get<std::string>();
}

std::optional<std::string> GameCopies::RoomCode(int i, double seconds) {
  GameWindow& copy = Copy(i);
  // A name of this call's own, so that an older answer is never taken.
  static int calls = 0;
  const std::string name = "RoomCode" + std::to_string(++calls);
  // Marked before the command is sent, since the variable's line may reach the log before the
  // answer arrives.
  const std::size_t mark = copy.Mark();
  const auto answer = copy.QA("SetLobbyCodeVQAVariable", {name}, seconds);
  if (!answer || !answer->starts_with("OK")) return std::nullopt;
  // The quotes belong to the pattern: without them RoomCode1 would also match a line for
  // RoomCode12.
  const auto line = copy.WaitForLineAfter(mark, "\"" + name + "\"", seconds);
  if (!line) return std::nullopt;
  return ReadVariable(*line, name);
}

}  // namespace Testing
