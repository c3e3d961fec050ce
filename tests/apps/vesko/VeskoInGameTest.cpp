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
#include <functional>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "GameWindowSupport.h"
#include "MissingThingLines.h"
#include "engine/assets/Texture2D.h"
#include "engine/codec/Bytes.h"
#include "support/GoldenImage.h"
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

// The whole log line that holds the text.
std::string LineHolding(const std::string& log, const std::string& text) {
  const auto at = log.find(text);
  if (at == std::string::npos) return {};
  const auto from = log.rfind('\n', at);
  const auto to = log.find('\n', at);
  return log.substr(from == std::string::npos ? 0 : from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
}

// No line of the log says a lookup found nothing (each miss shows its line).
void ExpectNothingMissing(const std::string& out) {
  for (const std::string& missing : Testing::MissingThingLines())
    EXPECT_EQ(out.find(missing), std::string::npos) << LineHolding(out, missing);
}

// A generated save of the trigger, every seat played by the computer; more
// are further words of the quick-game command (mode=, players=).
void MakeSave(const fs::path& data, const std::string& trigger, const std::vector<std::string>& more = {}) {
  std::vector<std::string> command{"--headless", "-persistentPathOverride", data.string(), "--quick-game",
                                   "trigger=" + trigger, "seed=5"};
  command.insert(command.end(), more.begin(), more.end());
  const Testing::ChildResult made = Testing::RunChild("run_vesko_quick_game", command);
  ASSERT_EQ(made.exitCode, 0) << made.output;
  const fs::path save = data / "SaveGames" / "generated.vz2";
  std::string text = FileText(save);
  const std::string off = "\"m_AITakeover\":false";
  ASSERT_GT(Count(text, off), 0);
  for (auto at = text.find(off); at != std::string::npos; at = text.find(off, at))
    text.replace(at, off.size(), "\"m_AITakeover\":true");
  std::ofstream(save, std::ios::binary | std::ios::trunc) << text;
}

// Runs the game in a window (SDL's offscreen driver) with the arguments
// after the program's name, its output in the log file, until reached(the
// log) holds or tenths tenths of a second pass, then sends SIGTERM; prints
// the log and answers the game's exit code (99: never reached, 100 + a
// signal that killed it).
int PlayInAWindow(const std::string& log, const std::vector<std::string>& arguments, int tenths,
                  const std::function<bool(const std::string&)>& reached) {
  const pid_t game = fork();
  if (game == 0) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Testing::WithoutLeakCheckForTheGlDrivers();
    if (!freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), 2) < 0) _exit(98);
    std::vector<char*> argv{const_cast<char*>("vesko")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(VESKO_EXECUTABLE, argv.data());
    _exit(127);
  }
  bool done = false;
  bool ended = false;
  int status = 0;
  for (int i = 0; i < tenths && !done && !ended; ++i) {
    usleep(100 * 1000);
    done = reached(FileText(log));
    ended = waitpid(game, &status, WNOHANG) == game;
  }
  if (!ended) {
    kill(game, done ? SIGTERM : SIGKILL);
    waitpid(game, &status, 0);
  }
  std::cout << FileText(log);
  if (!done) return 99;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

}  // namespace

// args: the data folder, the log file, the turn starts to wait for and,
// optionally, the log line to count in their place and a clock speed-up.
// Loads the data folder's generated save in a window, waits until that many
// turn starts (or lines) were presented (or five minutes), then sends
// SIGTERM; exits with the game's exit code (99: the turns never came, 100 + a
// signal that killed it).
VESKO_TEST_CHILD(vesko_plays_turns) {
  const int wanted = std::stoi(args.at(2));
  const std::string counted = args.size() > 3 ? args.at(3) : std::string(kTurnStartLine);
  std::vector<std::string> options{"-persistentPathOverride", args.at(0), "-skipTitleWait", "-skipPrivacyFlow"};
  // A fifth argument: a faster clock in a small window, every other frame drawn.
  if (args.size() > 4)
    options.insert(options.end(), {"-windowSize", "640x360", "-timeScale", args.at(4), "-renderEvery", "2"});
  options.insert(options.end(), {"--quick-game", "load=generated"});
  return PlayInAWindow(args.at(1), options, 3000,
                       [&](const std::string& log) { return Count(log, counted) >= wanted; });
}

TEST(VeskoInGame, AGeneratedGameLoadedInAWindowPlaysTurnsOnItsBoard) {
  // Turns take real time on the software renderer; a sanitised build keeps
  // GL away from its tests and the plain pass plays them.
  if (Testing::KeepGlAwayUnderSanitizer())
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";
  const fs::path data = Testing::NewTempSubdir("vesko-in-game");
  // Generated headless, as a developer makes one.
  ASSERT_NO_FATAL_FAILURE(MakeSave(data, "FirstMove"));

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
  // The sheet set up in its owner's style.
  EXPECT_NE(out.find("[ViriSheetView] Setup - Done"), std::string::npos) << out;
  ExpectNothingMissing(out);
  EXPECT_NE(out.find("quit with code 0"), std::string::npos) << out;
}

// A game loaded just after an accusation plays on to the arrest in a
// window: the accusation's stage and cameras, the foyer, both cutscenes and
// the photograph find everything they look up in the loaded board scene.
TEST(VeskoInGame, AGameLoadedAtAnAccusationPlaysOnToTheArrestWithEveryStageCameraAndTimeline) {
  if (Testing::KeepGlAwayUnderSanitizer())
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";
  const fs::path data = Testing::NewTempSubdir("vesko-arrest");
  ASSERT_NO_FATAL_FAILURE(MakeSave(data, "Accusation"));
  const Testing::ChildResult r = Testing::RunChild(
      "vesko_plays_turns", {data.string(), (data / "game.log").string(), "1", "Taking the photograph", "6"});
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

namespace {

// The whole screen of a match played in a 1920 x 1080 window once it is
// over: a match loaded after its end shows this device's score sheet over
// the board.
constexpr const char* kEndLine = "[LoadGameLogic] Loading Done";
constexpr int kEndFrames = 150;

// The picture written for the watched line, empty when none was.
fs::path LinePicture(const fs::path& folder) {
  if (!fs::exists(folder)) return {};
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find("-LINE-1.png") != std::string::npos) return entry.path();
  return {};
}


void ExpectPictureLikeGolden(const fs::path& picture, const char* golden) {
  SCOPED_TRACE(golden);
  ASSERT_FALSE(picture.empty());
  const std::string bytes = FileText(picture);
  const Engine::Bytes encoded(bytes.begin(), bytes.end());
  Engine::Texture2D shot(1, 1);
  ASSERT_TRUE(shot.LoadImage(Engine::ByteView(encoded)));
  EXPECT_EQ(shot.width(), 1920);
  EXPECT_EQ(shot.height(), 1080);
  // The board under the HUD moves with the frame times, so the pictures
  // are compared loosely: the HUD's place and colours, not every pixel.
  const Testing::GoldenTolerance loose{48, 0.08};
  const Testing::GoldenResult result = Testing::CompareWithGolden(shot, Testing::GoldenPath(__FILE__, golden), loose);
  EXPECT_TRUE(result.ok) << result.message;
}

}  // namespace

// args: the data folder, the log file, the pictures' folder, the line to
// picture, the frames after it. Loads the data folder's generated save in a
// 1920 x 1080 window until the picture is written (or ten minutes), then
// sends SIGTERM. Exit codes as vesko_plays_turns (99: no picture).
VESKO_TEST_CHILD(vesko_pictures_match) {
  return PlayInAWindow(args.at(1),
                       {"-persistentPathOverride", args.at(0), "-skipTitleWait", "-skipPrivacyFlow", "-windowSize", "1920x1080",
                        "-screenshotDir", args.at(2), "-screenshotOnLine", args.at(3), "-screenshotFrames", args.at(4),
                        "--quick-game", "load=generated"},
                       6000, [](const std::string& log) { return log.find("-LINE-1.png") != std::string::npos; });
}

TEST(VeskoInGame, AFinishedMatchLoadedInAWindowShowsItsScoreSheetOverTheBoard) {
  if (Testing::KeepGlAwayUnderSanitizer())
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";
  const fs::path data = Testing::NewTempSubdir("vesko-finished-match");
  ASSERT_NO_FATAL_FAILURE(MakeSave(data, "GameEnded"));
  const fs::path shots = data / "pictures";
  fs::create_directories(shots);
  const Testing::ChildResult r = Testing::RunChild(
      "vesko_pictures_match",
      {data.string(), (data / "game.log").string(), shots.string(), kEndLine, std::to_string(kEndFrames)});
  const std::string& out = r.output;
  if (out.find("no OpenGL window could be opened") != std::string::npos)
    GTEST_SKIP() << "no OpenGL window with SDL's offscreen driver here";
  ASSERT_NE(r.exitCode, 99) << "the score sheet never came\n" << out;
  EXPECT_EQ(r.exitCode, 0) << out;
  ExpectNothingMissing(out);
  ExpectPictureLikeGolden(LinePicture(shots), "in_game_score_sheet.png");
}

namespace {

// The first turn's roll, a few frames in: the turn-order strip is up over
// the board, the banner names the seat rolling and the dice fly over both.
constexpr const char* kFirstRollLine = "[ARollDiceState] player";
constexpr int kFirstRollFrames = 3;

}  // namespace

TEST(VeskoInGame, TheFirstTurnsRollShowsTheStripTheBannerAndTheDiceOverTheBoard) {
  if (Testing::KeepGlAwayUnderSanitizer())
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";
  const fs::path data = Testing::NewTempSubdir("vesko-first-turn");
  ASSERT_NO_FATAL_FAILURE(MakeSave(data, "FirstTurn"));
  const fs::path shots = data / "pictures";
  fs::create_directories(shots);
  const Testing::ChildResult r = Testing::RunChild(
      "vesko_pictures_match",
      {data.string(), (data / "game.log").string(), shots.string(), kFirstRollLine, std::to_string(kFirstRollFrames)});
  const std::string& out = r.output;
  if (out.find("no OpenGL window could be opened") != std::string::npos)
    GTEST_SKIP() << "no OpenGL window with SDL's offscreen driver here";
  ASSERT_NE(r.exitCode, 99) << "the first roll never came\n" << out;
  EXPECT_EQ(r.exitCode, 0) << out;
  // Every view of the match screen was there to be found and initialised.
  ExpectNothingMissing(out);
  EXPECT_NE(out.find("[GameView] GameView init ended"), std::string::npos) << out;
  ExpectPictureLikeGolden(LinePicture(shots), "in_game_first_roll.png");
}

namespace {

// A whole match in a small window on a fast clock: the computer seats'
// pauses, the walks, the reenactments and the cutscenes keep their lengths
// in match time, and a step of the match's queues still running after a
// minute of it is logged.
constexpr const char* kScoreScreenLine = "[PlayerScoreView] The score screen is up";
constexpr const char* kStuckStepLine = "[StepWatchdog]";


// Generates the match of the mode at its start, every seat the computer's,
// and plays it in a window up to the score screen.
void PlayAWholeMatch(const std::string& mode) {
  const fs::path data = Testing::NewTempSubdir("vesko-whole-match-" + mode);
  ASSERT_NO_FATAL_FAILURE(MakeSave(data, "GameStart", {"mode=" + mode, "players=4"}));
  const std::string mark = std::string("\"m_GameMode\":") + (mode == "Variant" ? "1" : "2");
  ASSERT_NE(FileText(data / "SaveGames" / "generated.vz2").find(mark), std::string::npos) << "not a match of " << mode;
  const Testing::ChildResult r =
      Testing::RunChild("vesko_plays_a_whole_match", {data.string(), (data / "game.log").string()});
  const std::string& out = r.output;
  if (out.find("no OpenGL window could be opened") != std::string::npos)
    GTEST_SKIP() << "no OpenGL window with SDL's offscreen driver here";
  EXPECT_EQ(out.find(kStuckStepLine), std::string::npos) << LineHolding(out, kStuckStepLine);
  ASSERT_NE(r.exitCode, 99) << "the score screen never came\n" << out;
  EXPECT_EQ(r.exitCode, 0) << out;
  ExpectNothingMissing(out);
}

}  // namespace

// args: the data folder and the log file. Loads the generated save in a
// small window on a clock 60 times as fast, drawing every fourth frame, with
// a minute of match time for any step, until the score screen is up, a step outlives its minute or
// five minutes pass; then SIGTERM. Exit codes as vesko_plays_turns (99: the
// score screen never came).
VESKO_TEST_CHILD(vesko_plays_a_whole_match) {
  return PlayInAWindow(args.at(1),
                       {"-persistentPathOverride", args.at(0), "-skipTitleWait", "-skipPrivacyFlow", "-windowSize", "320x240",
                        "-timeScale", "60", "-renderEvery", "4", "-stepTimeLimit", "60", "--quick-game",
                        "load=generated"},
                       3000, [](const std::string& log) {
                         return log.find(kScoreScreenLine) != std::string::npos ||
                                log.find(kStuckStepLine) != std::string::npos;
                       });
}

TEST(VeskoInGame, AWholeVariantMatchPlaysToItsScoreScreenWithEveryStepEndingAndNothingMissing) {
  if (Testing::KeepGlAwayUnderSanitizer())
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";
  PlayAWholeMatch("Variant");
}

TEST(VeskoInGame, AWholeViriCardsMatchPlaysToItsScoreScreenWithEveryStepEndingAndNothingMissing) {
  if (Testing::KeepGlAwayUnderSanitizer())
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";
  PlayAWholeMatch("ViriCards");
}

namespace {

// The first roll's dice lying still showing it, and two frames later the
// picture.
constexpr const char* kRollResultLine = "[VQA: RESULT Roll]";

}  // namespace

// args: the data folder, the log file, the pictures' folder. Loads the
// generated save with the dice seeded in a 1280 x 720 window until the
// first roll's picture is written (or five minutes), then sends SIGTERM.
// Exit codes as vesko_plays_turns (99: no picture).
VESKO_TEST_CHILD(vesko_rolls_seeded) {
  return PlayInAWindow(args.at(1),
                       {"-persistentPathOverride", args.at(0), "-skipTitleWait", "-skipPrivacyFlow", "-windowSize", "1280x720",
                        "-screenshotDir", args.at(2), "-screenshotOnLine", kRollResultLine, "--quick-game",
                        "load=generated", "seed=9"},
                       3000, [](const std::string& log) { return log.find("-LINE-1.png") != std::string::npos; });
}

// A seeded quick game repeats: run twice from the same save and seed, the
// first roll comes out the same and the window shows the same picture two
// frames after its dice came to rest showing it.
TEST(VeskoInGame, ASeededQuickGameRollsTheSameFirstDiceAndShowsTheSamePictureRunAfterRun) {
  if (Testing::KeepGlAwayUnderSanitizer())
    GTEST_SKIP() << "a sanitised build keeps GL away (VESKO_TEST_GL_UNDER_SANITIZER=1 runs it)";
  const fs::path made = Testing::NewTempSubdir("vesko-seeded-rolls");
  ASSERT_NO_FATAL_FAILURE(MakeSave(made, "FirstTurn"));
  std::string lines[2];
  std::string pictures[2];
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    // The same save and the same profile (the local seat's name) each time.
    const fs::path data = made.parent_path() / (made.filename().string() + "-run" + std::to_string(run + 1));
    fs::remove_all(data);
    fs::copy(made, data, fs::copy_options::recursive);
    const fs::path shots = data / "pictures";
    fs::create_directories(shots);
    const Testing::ChildResult r =
        Testing::RunChild("vesko_rolls_seeded", {data.string(), (data / "game.log").string(), shots.string()});
    const std::string& out = r.output;
    if (out.find("no OpenGL window could be opened") != std::string::npos)
      GTEST_SKIP() << "no OpenGL window with SDL's offscreen driver here";
    ASSERT_NE(r.exitCode, 99) << "the first roll never came\n" << out;
    EXPECT_NE(out.find("the dice of the quick game's match draw from seed 9"), std::string::npos) << out;
    lines[run] = LineHolding(out, kRollResultLine);
    ASSERT_FALSE(lines[run].empty()) << out;
    pictures[run] = FileText(LinePicture(shots));
    ASSERT_FALSE(pictures[run].empty()) << "no picture after the roll";
  }
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_TRUE(pictures[0] == pictures[1]) << "the pictures after the first roll differ";
}
