// "vesko --quick-game": its words, the application's side of the quick game,
// and the program run headless as a developer runs it.

#include "QuickGameCommand.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/storage/PersistentStorage.h"
#include "core/storage/PlayerPrefsPersistentStorage.h"
#include "engine/core/Prefs.h"
#include "game/actions/ActionMove.h"
#include "game/actions/ActionTypes.h"
#include "game/logic/LoadGameLogic.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "game/state/StateTypes.h"
#include "game/state/avatar/AvatarTypes.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Vesko::App::QuickGameCommand;

// Opened in binary so the bytes come back untranslated, which the byte-for-byte comparison of two
// saves relies on. A file that cannot be opened gives an empty string rather than an error, so the
// existence of the first save is asserted before its text is used.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Joins the trigger names with commas in the order the command holds them, so a table row can
// state the whole list as one string; a command without triggers gives "".
std::string Names(const QuickGameCommand& command) {
  std::string names;
  for (const auto& trigger : command.Triggers) names += (names.empty() ? "" : ",") + trigger.name;
  return names;
}

TEST(VeskoQuickGame, TheFlagsWordsAreTheKeyValuesAfterIt) {
  using Args = std::vector<std::string>;
  // Without the flag the result holds no value at all, which a caller can tell from the flag given
  // with no words after it: that is a value holding an empty list.
  EXPECT_FALSE(QuickGameCommand::Words({"--headless", "-seed", "3"}));
  EXPECT_EQ(QuickGameCommand::Words({"--quick-game"}), Args{});
  // Collecting ends at the first argument that is not key=value. Here that is
  // -persistentPathOverride, so neither its path, though it contains '=', nor the later seed=9 is
  // taken, and seed stays 2.
  EXPECT_EQ(QuickGameCommand::Words({"--headless", "--quick-game", "trigger=FirstMove", "seed=2",
                                     "-persistentPathOverride", "/tmp/x=y", "seed=9"}),
            (Args{"trigger=FirstMove", "seed=2"}));
}

TEST(VeskoQuickGame, ItsWordsAreReadOrRefusedWithAReason) {
  // One command line and what it must give. The member defaults equal what parsing no words
  // yields, so a row for a refusal can stop after its first two members.
  struct Case {
    std::vector<std::string> words;
    // Empty: read; else a part of the reason.
    std::string refused;
    // In the form Names gives: comma-joined, in the order the words named them.
    std::string triggers;
    int seed = 0;
    bool linear = false;
    int attempts = 10;
    std::string load;
    Vesko::Data::EGameMode mode = Vesko::Data::EGameMode::Classic;
    int players = 6;
  };
  // A repeated trigger key adds to the list: "FirstTurn,FirstMove" and then "GameEnded" make
  // three. A trailing comma leaves an empty name, which is refused like an unknown one. Trigger
  // and mode names are case-sensitive, 99999999999 does not fit a 32-bit int, and players is tried
  // at both ends of its range: 3 and 6 are read, 2 and 7 refused.
  const Case cases[] = {
      {{}, "", "", 0, false, 10, ""},
      {{"trigger=FirstMove", "seed=5"}, "", "FirstMove", 5, false, 10, ""},
      {{"trigger=FirstTurn,FirstMove", "trigger=GameEnded", "linear=1", "attempts=3", "seed=-4"},
       "",
       "FirstTurn,FirstMove,GameEnded",
       -4,
       true,
       3,
       ""},
      {{"load=dir/generated.vz2"}, "", "", 0, false, 10, "dir/generated.vz2"},
      {{"trigger=Nope"}, "no trigger is named 'Nope' (the triggers: GameStart, FirstTurn"},
      {{"trigger=firstmove"}, "no trigger is named 'firstmove'"},
      {{"trigger=FirstMove,"}, "no trigger is named ''"},
      {{"trigger="}, "no trigger is named ''"},
      {{"seed=5x"}, "seed takes a whole number, not '5x'"},
      {{"seed="}, "seed takes a whole number"},
      {{"seed=99999999999"}, "seed takes a whole number"},
      {{"attempts=0"}, "attempts takes a whole number of at least 1"},
      {{"linear=yes"}, "linear takes 0 or 1"},
      {{"load="}, "load takes the name of a saved game"},
      {{"mode=ViriCards", "players=3"}, "", "", 0, false, 10, "", Vesko::Data::EGameMode::ViriCards, 3},
      {{"mode=Variant", "players=6"}, "", "", 0, false, 10, "", Vesko::Data::EGameMode::Variant, 6},
      {{"mode=None"}, "mode takes Classic, Variant or ViriCards, not 'None'"},
      {{"mode=variant"}, "mode takes Classic, Variant or ViriCards"},
      {{"players=2"}, "players takes a whole number from 3 to 6, not '2'"},
      {{"players=7"}, "players takes a whole number from 3 to 6"},
      {{"players=four"}, "players takes a whole number from 3 to 6"},
      {{"colour=red"}, "unknown key 'colour'"},
      {{"FirstMove"}, "'FirstMove' is not key=value"},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so a reason from an earlier row cannot satisfy the search below.
    std::string error;
    const auto command = QuickGameCommand::Parse(c.words, error);
    // The first row has no words, and front() on an empty vector is undefined, hence the check.
    SCOPED_TRACE(c.words.empty() ? "(none)" : c.words.front());
    if (!c.refused.empty()) {
      EXPECT_FALSE(command);
      EXPECT_NE(error.find(c.refused), std::string::npos) << error;
      // A refused row has no command to look into; the checks below would dereference an empty
      // result.
      continue;
    }
    // Fatal, unlike the checks around it, because the following lines dereference the command. A
    // failure here also ends the loop, leaving the later rows untried.
    ASSERT_TRUE(command) << error;
    EXPECT_EQ(Names(*command), c.triggers);
    EXPECT_EQ(command->Seed, c.seed);
    EXPECT_EQ(command->LinearSeed, c.linear);
    EXPECT_EQ(command->MaxAttempts, c.attempts);
    // A missing name and an empty one compare alike here, which hides nothing: the row for "load="
    // shows that an empty name is refused.
    EXPECT_EQ(command->LoadName.value_or(""), c.load);
    EXPECT_EQ(command->Mode, c.mode);
    EXPECT_EQ(command->Players, c.players);
  }
}

// The player's stored assistant mode, else the fallback; without an
// application nothing is loaded, and the log says so.
TEST(VeskoQuickGame, TheHostReadsTheSettingAndNeedsTheApplicationToLoad) {
  using Qzt::Storage::PersistentStorage;
  Vesko::App::AppQuickGameHost host;
  // The fallback is tried in two situations: first with no storage at all, then with a storage
  // that lacks the key.
  PersistentStorage::Init(nullptr);
  EXPECT_EQ(host.AssistMode("Assisted"), "Assisted");
  // Clears the preferences before the storage is set up, so that a mode stored earlier cannot
  // stand in for the fallback.
  Engine::Prefs::DeleteAll();
  PersistentStorage::Init(std::make_shared<Qzt::Storage::PlayerPrefsPersistentStorage>());
  EXPECT_EQ(host.AssistMode("Assisted"), "Assisted");
  PersistentStorage::SetString("settings_assist_mode", "Manual");
  EXPECT_EQ(host.AssistMode("Assisted"), "Manual");
  // The storage and the preferences are shared by the whole process, so both are emptied again;
  // otherwise "Manual" could reach a later test.
  PersistentStorage::Init(nullptr);
  Engine::Prefs::DeleteAll();

  // Created before the call, so that the error logged during it is captured.
  Testing::LogCapture log;
  host.LoadGame(std::make_shared<Vesko::Data::GameData>(), nullptr, nullptr);
  EXPECT_FALSE(host.Loaded());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no application to load its game into"));
}

// args: the program's arguments. Becomes the game.
VESKO_TEST_CHILD(run_vesko_quick_game) {
  // execv takes pointers to non-const char but does not modify the strings, so the casts only
  // satisfy its signature. The pointers refer into args, which stays alive until the call.
  std::vector<char*> argv{const_cast<char*>("vesko")};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  // execv finds the end of the list by this null pointer.
  argv.push_back(nullptr);
  execv(VESKO_EXECUTABLE, argv.data());
  // Reached only when execv fails, since on success the program replaces this process. 127 is the
  // shell's code for a command not found and differs from the 0, 1 and 2 the tests expect of the
  // program.
  return 127;
}

// Runs the program in a child process on the given data folder. The flag comes last in the fixed
// arguments because its words are the ones directly after it.
Testing::ChildResult RunQuickGame(const fs::path& data, std::vector<std::string> words) {
  std::vector<std::string> args{"--headless", "-persistentPathOverride", data.string(), "--quick-game"};
  args.insert(args.end(), words.begin(), words.end());
  return Testing::RunChild("run_vesko_quick_game", args);
}

// Headless, the program generates its game once the menu is up, saves it in
// the data folder's saves, loads it through the application and quits in
// order; the same seed writes the same file in another data folder, and the
// save then loads by its name, a folder and an extension given or not.
TEST(VeskoQuickGame, HeadlessItGeneratesSavesAndLoadsTheGame) {
  const fs::path first = Testing::NewTempSubdir("vesko-quick-game");
  const fs::path second = Testing::NewTempSubdir("vesko-quick-game-again");
  const Testing::ChildResult r = RunQuickGame(first, {"trigger=FirstMove", "seed=5"});
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // "1/10" shows the default of 10 attempts, as the words give none, and that the first attempt is
  // under way.
  for (const char* said : {"[VQA: MAIN MENU REACHED]", "Generate attempt 1/10", "[LoadGameLogic] Loading Done",
                           "quick game: seed 5, saved ", "its load is done", "quit with code 0"})
    EXPECT_NE(r.output.find(said), std::string::npos) << said << "\n" << r.output;
  // It replaces the demo match.
  EXPECT_EQ(r.output.find("a headless match between"), std::string::npos) << r.output;

  const fs::path file = first / "SaveGames" / "generated.vz2";
  ASSERT_TRUE(fs::exists(file)) << r.output;
  // What the child process registered does not exist in this one, so the types are registered here
  // before the save is read.
  Vesko::Data::RegisterStateTypes();
  Vesko::RegisterAvatarTypes();
  Vesko::Action::RegisterActionTypes();
  Vesko::Data::LoadGameData save;
  ASSERT_TRUE(Vesko::Data::TryReadState(FileText(file), save));
  ASSERT_TRUE(save.GameData);
  EXPECT_EQ(save.GameData->GetNumPlayers(false), 6);
  EXPECT_EQ(save.GameData->GetPlayerByIndex(0)->PlayerType(), Vesko::Data::EPlayerType::Human);
  const auto& at = save.GetOptions().FeedbackResumeActionSpecifier;
  const auto& roots = save.GameData->GameHistory().GetActions();
  // The resume point is an index among the root actions, so for a history of 12 it must be 11: the
  // game was saved at its latest action. The cast keeps the comparison between signed numbers.
  ASSERT_EQ(at.Action, static_cast<int>(roots.size()) - 1);
  // The trigger was FirstMove, so the action the history ends with has to be a move.
  EXPECT_TRUE(dynamic_cast<const Vesko::Action::ActionMove*>(roots.back().get()));
  EXPECT_EQ(roots.back()->ActionId(), save.GetOptions().FeedbackResumeActionId);

  const Testing::ChildResult again = RunQuickGame(second, {"trigger=FirstMove", "seed=5"});
  ASSERT_EQ(again.exitCode, 0) << again.output;
  // Equal bytes mean that nothing particular to one run, such as its data folder or the time, gets
  // into the save.
  EXPECT_EQ(FileText(second / "SaveGames" / "generated.vz2"), FileText(file));

  // Both names lead to the file written above: the first lacks the extension, the second names a
  // folder the test never creates. The message repeats the name as it was given.
  for (const char* name : {"generated", "/somewhere/generated.vz2"}) {
    const Testing::ChildResult loaded = RunQuickGame(first, {std::string("load=") + name});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.output;
    EXPECT_NE(loaded.output.find(std::string("quick game: loaded the save ") + name), std::string::npos)
        << loaded.output;
    EXPECT_NE(loaded.output.find("[LoadGameLogic] Loading Done"), std::string::npos) << loaded.output;
    // Loading takes the place of generating, so no attempt may be logged.
    EXPECT_EQ(loaded.output.find("Generate attempt"), std::string::npos) << loaded.output;
  }
}

// No game out (no trigger fired, no such save) ends the headless run with
// code 1 after the reason; words it cannot read are a usage error, before
// anything runs.
TEST(VeskoQuickGame, HeadlessFailuresAndBadWordsSaySoInTheExitCode) {
  // One folder serves all the rows, because none of them may leave a save behind; the last check
  // in the loop holds each to that.
  const fs::path data = Testing::NewTempSubdir("vesko-quick-game-fails");
  struct Case {
    std::vector<std::string> words;
    int exitCode;
    const char* said;
  };
  // Code 1 is for words that were read but brought no game, code 2 for words that were refused.
  // The first row's "2 games" repeats its attempts=2.
  const Case cases[] = {
      {{"trigger=FirstTurn,FirstMove", "attempts=2"}, 1, "No Filters triggered when generating 2 games"},
      {{"load=missing"}, 1, "[error] unable to load file: missing: no such file"},
      {{"trigger=Nope"}, 2, "vesko: --quick-game: no trigger is named 'Nope'"},
      {{"seed=x"}, 2, "usage: vesko"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.front());
    const Testing::ChildResult r = RunQuickGame(data, c.words);
    // A child ended by a signal is told apart from one that exits by itself, so a crash is not
    // taken for an orderly failure.
    EXPECT_EQ(r.signal, 0) << r.output;
    EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(data / "SaveGames" / "generated.vz2")) << r.output;
  }
}

}  // namespace
