// A development build's debug session, seen from outside the program: the
// session log in its stamped form, a remote command sent over -qaPort by
// the command tool (and a name it does not know refused), and the
// diagnostics files of a running match with a picture of its board, all in
// the session's own folder.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/assets/Texture2D.h"
#include "support/GameWindow.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
// Upper limit for each of the two startup waits; the wait for a command's effect further down
// allows only 10.
constexpr double kBoot = 120.0;

// A file that cannot be opened reads as empty text, so the caller's own check fails instead of an
// exception. Binary mode matters because the screenshot's PNG bytes pass through here as well.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The one session folder below the data folder's "sessions".
std::optional<fs::path> SessionFolder(const std::string& data) {
  // With the error code a missing "sessions" folder gives an empty range rather than a throw, and
  // the result is nullopt.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(data) / "sessions", ec))
    if (entry.is_directory()) return entry.path();
  return std::nullopt;
}

// Directory order is unspecified, so with several matches any of them may come back. rfind at
// position 0 can match only at the name's start.
std::optional<fs::path> FileStartingWith(const fs::path& folder, const std::string& prefix) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return entry.path();
  return std::nullopt;
}

// The command tool's answer line and exit status.
std::pair<std::string, int> RunTool(const std::string& arguments) {
  // Three levels up from this source's folder is the root that holds tools; the path is tidied as
  // text only, without looking at the disk.
  const std::string tool =
      (fs::path(Testing::SourcePath(__FILE__)).parent_path() / "../../../tools/remote-command.sh").lexically_normal();
  // The shell folds stderr into the pipe, so a refusal is captured whichever stream it is printed
  // on.
  FILE* pipe = ::popen((tool + " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return {"(no tool)", -1};
  std::string output;
  std::array<char, 256> chunk{};
  while (std::fgets(chunk.data(), chunk.size(), pipe)) output += chunk.data();
  const int status = ::pclose(pipe);
  // Only one closing newline goes, which lets "OK\n" compare equal to "OK".
  if (!output.empty() && output.back() == '\n') output.pop_back();
  // pclose answers a wait status, not an exit code. A command ended by a signal becomes -1, which
  // no real exit code (0 to 255) equals.
  return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(VeskoDebugSession, TheSessionLogsRunsRemoteCommandsAndKeepsAMatchsDiagnosticsFiles) {
  Testing::GameWindowOptions options;
  options.executable = VESKO_EXECUTABLE;
  options.name = "VeskoDebugSession/Match";
  options.arguments = {"-skipTitleWait", "-skipPrivacyFlow", "--quick-game", "trigger=FirstTurn", "seed=3"};
  VESKO_START_GAME_WINDOW(game, options);
  const std::string data = game.RunFolder() + "/data";
  const auto listening = game.WaitForLine("listening for QA commands on 127.0.0.1:", kBoot);
  ASSERT_TRUE(listening);
  const std::string port = listening->substr(listening->rfind(':') + 1);
  // Searched from the start of the log, since loading may have finished before the wait above
  // returned.
  ASSERT_TRUE(game.WaitForLineAfter(0, "[LoadGameLogic] Loading Done", kBoot)) << game.LogTail();

  const auto session = SessionFolder(data);
  ASSERT_TRUE(session) << "no session folder below " << data << "/sessions";
  const std::string id = session->filename().string();
  EXPECT_TRUE(std::regex_match(id, std::regex(R"(\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d_[0-9a-f]{16})"))) << id;
  const auto logFile = FileStartingWith(*session, "Log_");
  ASSERT_TRUE(logFile);
  const std::string log = FileText(*logFile);
  EXPECT_TRUE(std::regex_search(
      log, std::regex(R"(^\[\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\] \[Info\] \[DebugSystem\] Session ID is ')" + id + "'")))
      << log.substr(0, 400);
  EXPECT_NE(log.find("] [Info] [AppController] Engix version: "), std::string::npos);
  ASSERT_TRUE(FileStartingWith(*session, "TrackFile_"));
  EXPECT_NE(FileText(*FileStartingWith(*session, "TrackFile_")).find("] Application started"), std::string::npos);

  // Taken before the tool runs, because the command's line may be logged before the tool has
  // exited.
  const std::size_t mark = game.Mark();
  EXPECT_EQ(RunTool(port + " SetVolume 0.25"), (std::pair<std::string, int>{"OK", 0}));
  EXPECT_TRUE(game.WaitForLineAfter(mark, "SetVolume: music and effects at 0.25", 10));
  const auto unknown = RunTool(port + " NoSuchCommand");
  EXPECT_EQ(unknown.second, 1);
  EXPECT_EQ(unknown.first.rfind("ERROR ", 0), 0u) << unknown.first;

  // Comparing with an optional makes a missing answer fail too. The files are looked for at once,
  // so they must be on disk by the time OK arrives.
  ASSERT_EQ(game.QA("GatherDiagnosticsFiles", {"False"}), std::optional<std::string>("OK"));
  EXPECT_TRUE(fs::exists(*session / "GameData.json")) << "in the session's folder";
  EXPECT_TRUE(fs::exists(*session / "DebugData.json"));
  EXPECT_NE(FileText(*session / "DebugData.json").find("ActiveGamePhaseType"), std::string::npos);
  const auto shot = FileStartingWith(*session, "Screenshot-");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(std::regex_match(shot->filename().string(),
                               std::regex(R"(Screenshot-\d\d-\d\d-\d{4}_\d\d-\d\d-\d\d\.png)")));
  const std::string png = FileText(*shot);
  Engine::Texture2D picture(1, 1);
  ASSERT_TRUE(picture.LoadImage(Engine::ByteView(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
  EXPECT_EQ(picture.width(), game.Width());
  const auto pixels = picture.GetPixels32();
  std::size_t differing = 0;
  for (const auto& pixel : pixels) {
    // The whole condition adds 0 or 1, so a pixel differing from the first in all three channels
    // still counts once.
    differing += pixel.r != pixels[0].r || pixel.g != pixels[0].g || pixel.b != pixels[0].b;
    EXPECT_EQ(pixel.a, 255) << "opaque";
    // One failure is enough; without the break each transparent pixel would report its own.
    if (pixel.a != 255) break;
  }
  // A uniform picture counts 0; one of 1000 pixels needs at least 101 that differ from its first.
  EXPECT_GT(differing, pixels.size() / 10) << "the board, not a uniform picture";
  fs::copy_file(*shot, fs::path(game.PicturesFolder()) / "diagnostics-screenshot.png",
                fs::copy_options::overwrite_existing);
}

}  // namespace
