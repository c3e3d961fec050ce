// The game executable's command line as a player or a script uses it, and the
// headless run: the match a seed plays does not depend on what is stored.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// The turn lines of a headless run: everything the match printed.
std::string MatchLines(const std::string& output) {
  std::istringstream in(output);
  std::string line, lines;
  bool inMatch = false;
  while (std::getline(in, line)) {
    if (line.starts_with("a headless match between")) inMatch = true;
    if (inMatch && !line.starts_with("[") && !line.starts_with("Warning:") && !line.starts_with("Error:"))
      lines += line + "\n";
    if (line.find(" turns, ") != std::string::npos) break;
  }
  return lines;
}

}  // namespace

// args: the program's arguments. Becomes the game.
VESKO_TEST_CHILD(run_vesko_args) {
  std::vector<char*> argv{const_cast<char*>("vesko")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(VESKO_EXECUTABLE, argv.data());
  return 127;
}

TEST(VeskoCommandLine, OptionsAnswerAsLinuxProgramsDo) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {{"--help"},
       0,
       {"usage: vesko", "-seed <n>", "--load <name>", "--quick-game trigger=<name> seed=<n>",
        "-persistentPathOverride <dir>", "-invite <text>"}},
      {{"--version"}, 0, {"Vesko 1.0.0"}},
      {{"--bogus"}, 2, {"unknown option '--bogus'", "usage: vesko"}},
      {{"--headless", "stray"}, 2, {"unknown option 'stray'"}},
      // A command flag whose words do not read names itself and prints the usage.
      {{"--start", "Sideways"}, 2, {"vesko: --start: ", "usage: vesko"}},
      {{"--quick-game", "trigger=Never", "seed=1"}, 2, {"vesko: --quick-game: ", "usage: vesko"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const Testing::ChildResult r = Testing::RunChild("run_vesko_args", c.args);
    EXPECT_EQ(r.signal, 0) << r.output;
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    for (const std::string& text : c.said) EXPECT_NE(r.output.find(text), std::string::npos) << text << "\n" << r.output;
    // Nothing was played.
    EXPECT_EQ(r.output.find("a headless match"), std::string::npos) << r.output;
  }
}

TEST(VeskoCommandLine, HeadlessRunBootsPlaysItsSeedAndQuitsInOrder) {
  const fs::path empty = Testing::NewTempSubdir("vesko-seed-empty");
  const fs::path named = Testing::NewTempSubdir("vesko-seed-named");
  std::ofstream(named / "SaveData.vz2")
      << R"({"Ints":{},"Floats":{},"Strings":{"vz2_custom_username":"Somebody Else"}})";
  const Testing::ChildResult first =
      Testing::RunChild("run_vesko_args", {"--headless", "-seed", "5", "-persistentPathOverride", empty.string()});
  const Testing::ChildResult second =
      Testing::RunChild("run_vesko_args", {"--headless", "-seed", "5", "-persistentPathOverride", named.string()});
  for (const auto* r : {&first, &second}) {
    EXPECT_EQ(r->signal, 0) << r->output;
    EXPECT_EQ(r->exitCode, 0) << r->output;
    EXPECT_NE(r->output.find("seed 5"), std::string::npos) << r->output;
    // The root was created after the match, then the loop ended in order.
    EXPECT_NE(r->output.find("App identifier: "), std::string::npos) << r->output;
    EXPECT_NE(r->output.find("quit with code 0"), std::string::npos) << r->output;
  }
  const std::string lines = MatchLines(first.output);
  EXPECT_NE(lines.find(" turns, "), std::string::npos) << first.output;
  EXPECT_EQ(lines, MatchLines(second.output));
}

// The platform service's options are taken; an address that is not https is
// refused with its line, a CA file that is no certificate too, and the run
// still plays offline.
TEST(VeskoCommandLine, PlatformServiceOptionsAreTakenAndUnsafeOnesRefused) {
  const fs::path data = Testing::NewTempSubdir("vesko-platform-options");
  std::ofstream(data / "not-a-cert.pem") << "nothing here\n";
  const Testing::ChildResult r = Testing::RunChild(
      "run_vesko_args", {"--headless", "-seed", "5", "-persistentPathOverride", data.string(), "-platformService",
                         "http://127.0.0.1:9", "-platformCatalogueRoot", "https://127.0.0.1:9/catalogue",
                         "-platformCa", (data / "not-a-cert.pem").string()});
  EXPECT_EQ(r.signal, 0) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("The platform service address \"http://127.0.0.1:9\" is refused: it must be https"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("The platform's CA file is not trusted: no PEM certificate"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("quit with code 0"), std::string::npos) << r.output;
  // Nothing asked for the session, so no keyring was looked for.
  EXPECT_FALSE(fs::exists(data / "credentials"));
}

// The flag mutes the engine log's console from the root's creation on; the
// match's turn lines are the program's own output and stay.
TEST(VeskoCommandLine, MutedEngineLogKeepsTheTurnLines) {
  const fs::path data = Testing::NewTempSubdir("vesko-muted");
  const Testing::ChildResult r = Testing::RunChild(
      "run_vesko_args", {"--headless", "-muteEngineLog", "-seed", "3", "-persistentPathOverride", data.string()});
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(MatchLines(r.output).find(" turns, "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("persistent data at "), std::string::npos) << r.output;  // before the root
  EXPECT_EQ(r.output.find("App identifier: "), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("[VQA: MAIN MENU REACHED]"), std::string::npos) << r.output;
}

// The desktop platform reads the data folder (the later of two wins) and
// empties the store there before the settings write their first-run values.
TEST(VeskoCommandLine, TheLaterDataFolderWinsAndAResetStoreGetsTheSettingsDefaults) {
  const fs::path earlier = Testing::NewTempSubdir("vesko-reset-earlier");
  const fs::path data = Testing::NewTempSubdir("vesko-reset");
  std::ofstream(data / "SaveData.vz2") << R"({"Ints":{"settings_created":1},"Floats":{"settings_music":0.2},)"
                                       << R"("Strings":{"vz2_custom_username":"Somebody Else"}})";
  const Testing::ChildResult r =
      Testing::RunChild("run_vesko_args", {"--headless", "-persistentPathOverride", earlier.string(),
                                           "-persistentPathOverride", data.string(), "-resetPlayerPrefs"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(fs::exists(earlier / "SaveData.vz2")) << r.output;
  std::ifstream in(data / "SaveData.vz2");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string store = text.str();
  EXPECT_EQ(store.find("Somebody Else"), std::string::npos) << store;
  EXPECT_EQ(store.find("0.2"), std::string::npos) << store;
  EXPECT_NE(store.find("\"settings_created\":1"), std::string::npos) << store;
  EXPECT_NE(store.find("\"settings_music\""), std::string::npos) << store;
}

// args: the save folder. Writes one finished match there as "<seed>.vz2".
VESKO_TEST_CHILD(run_vesko_sim_save) {
  execl(VESKO_SIM_EXECUTABLE, "vesko-sim", "--matches", "1", "--seed", "4", "--save-dir", args.at(0).c_str(), nullptr);
  return 127;
}

// --load reads <data>/SaveGames/<name>.vz2 and hands it to the root's
// loader; anything else is a clear error, the file is left as it was and
// the program goes on to its menu.
TEST(VeskoCommandLine, LoadReadsASavedMatchByNameOnly) {
  const fs::path data = Testing::NewTempSubdir("vesko-load");
  fs::create_directories(data / "SaveGames");
  const Testing::ChildResult sim = Testing::RunChild("run_vesko_sim_save", {(data / "SaveGames").string()});
  ASSERT_EQ(sim.exitCode, 0) << sim.output;
  ASSERT_TRUE(fs::exists(data / "SaveGames" / "4.vz2")) << sim.output;
  std::ofstream(data / "SaveGames" / "broken.vz2") << "{ not a match";
  struct Case {
    const char* name;
    const char* said;
  };
  const Case cases[] = {
      {"4", "loading the saved match "},
      {"missing", "there is no saved match "},
      {"broken", "is not a saved match"},
      {"../SaveGames/4", "not a path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Testing::ChildResult r = Testing::RunChild(
        "run_vesko_args", {"--headless", "--load", c.name, "-persistentPathOverride", data.string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("[VQA: MAIN MENU REACHED]"), std::string::npos) << r.output;
  }
  std::ifstream broken(data / "SaveGames" / "broken.vz2");
  std::string left((std::istreambuf_iterator<char>(broken)), std::istreambuf_iterator<char>());
  EXPECT_EQ(left, "{ not a match");
}
