// The analysis tool as a developer starts it: headless it prints the
// suggestion log, the same lines for the same seeds; bad options and
// settings no match can have end with a clear message.

#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include <filesystem>

#include "support/TestSupport.h"

namespace {

// Starts the built tool as a separate process and judges it by its exit code and printed text. A
// test hands its options to RunTool, which runs the child run_vesko_analysis; that child replaces
// itself with the tool, so what comes back is the tool's own result. Lines cuts the output up
// where a test checks the log line by line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Testing::ChildResult RunTool(const std::vector<std::string>& args) {
  return Testing::RunChild("run_vesko_analysis", args);
}

// args: the tool's own arguments. Becomes the tool, drawing offscreen when
// it opens a window.
VESKO_TEST_CHILD(run_vesko_analysis) {
  // The final 0 keeps a driver already set in the environment; offscreen is only the default.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("vesko-analysis"));
  // The pointers lead into args, which must stay unchanged until execv has copied the strings. The
  // null pushed last ends the array for execv.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(VESKO_ANALYSIS_EXECUTABLE, argv.data());
  // Reached only when execv fails. No test here expects 127, so a tool that cannot be started
  // fails them.
  return 127;
}

TEST(VeskoAnalysisTool, HeadlessPrintsTheSameLogForTheSameSeeds) {
  const std::vector<std::string> args = {"--headless", "--steps",       "9", "--players", "4", "--seed",
                                         "7",          "--dealer-seed", "3"};
  const Testing::ChildResult first = RunTool(args);
  const Testing::ChildResult second = RunTool(args);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(first.output, second.output);

  // Nine steps: nine suggestion lines, each followed by its answers; in
  // the classic mode every answer but the last of a step is a "no".
  const std::vector<std::string> lines = Lines(first.output);
  int suggestions = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find(" made suggestion: ") != std::string::npos) {
      // rfind with position 0 looks at the start of the line only, so this means "begins with
      // player_".
      EXPECT_EQ(line.rfind("player_", 0), 0u) << line;
      ++suggestions;
      continue;
    }
    ASSERT_EQ(line.rfind("  player_", 0), 0u) << "an answer line: " << line;
    const bool last = i + 1 == lines.size() || lines[i + 1].rfind("  ", 0) != 0;
    if (!last) EXPECT_NE(line.find(": no"), std::string::npos) << line;
  }
  EXPECT_EQ(suggestions, 9);

  // Other seeds, another match.
  std::vector<std::string> other = args;
  // The last argument is the value of --dealer-seed, so 3 becomes 4 while --seed stays 7. An
  // option added at the end of args would be changed instead.
  other.back() = "4";
  const Testing::ChildResult dealtElse = RunTool(other);
  ASSERT_EQ(dealtElse.exitCode, 0) << dealtElse.output;
  EXPECT_NE(dealtElse.output, first.output);
}

TEST(VeskoAnalysisTool, ModesOtherThanClassicAskEveryone) {
  const Testing::ChildResult run = RunTool({"--headless", "--steps", "1", "--players", "5", "--mode", "Variant"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> lines = Lines(run.output);
  // One suggestion line and an answer from each of the other four players make five.
  ASSERT_EQ(lines.size(), 5u) << run.output;
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_TRUE(lines[i].ends_with(": no") || lines[i].ends_with(": yes")) << "no card shown: " << lines[i];
}

TEST(VeskoAnalysisTool, WithAWindowItDrawsThePanelAfterPlayingTheSteps) {
  if (Testing::KeepGlAwayUnderSanitizer()) {
    GTEST_SKIP() << "no window under the sanitizer (GL start-up leaks in the system libraries)";
  }
  const std::filesystem::path picture = std::filesystem::path(Testing::NewTempSubdir("vesko-analysis")) / "panel.png";
  const Testing::ChildResult run = RunTool({"--steps", "3", "--players", "4", "--screenshot", picture.string()});
  // Exit code 1 alone does not excuse the run, since impossible settings end with 1 too; the
  // message must match as well.
  if (run.exitCode == 1 && run.output.find("no window could be opened") != std::string::npos)
    GTEST_SKIP() << "no GL window here: " << run.output;
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(std::filesystem::exists(picture)) << run.output;
  EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

TEST(VeskoAnalysisTool, BadOptionsAndImpossibleSettingsEndWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    // 2 stands for a command line that does not read, 1 for options that read but allow no match.
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {{"--headless", "--steps", "many"}, 2, "--steps takes a whole number"},
      {{"--headless", "--mode", "Chess"}, 2, "--mode takes Classic, Variant or ViriCards, not 'Chess'"},
      {{"--headless", "--frobnicate"}, 2, "unknown option '--frobnicate'"},
      {{"--headless", "--seed"}, 2, "--seed needs a value"},
      {{"--headless", "--players", "1"}, 1, "cannot seat 1 players"},
      {{"--headless", "--players", "3", "--first-player", "5"}, 1, "outside the play order"},
      {{"--help"}, 0, "usage: vesko-analysis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Testing::ChildResult run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
