#include "game/simulation/Simulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <map>
#include <set>

#include "core/filesystem/Application.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSuggest.h"
#include "game/ai/AIViriSheet.h"
#include "game/content/ContentTypes.h"
#include "game/simulation/SimulationRunner.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

using Vesko::Data::EGameMode;
using Vesko::Simulation::Simulation;
using Vesko::Simulation::SimulationError;

Simulation::SimulationSettings Settings(int seats, EGameMode mode) {
  Simulation::SimulationSettings settings;
  settings.NumPlayers = seats;
  settings.GameMode = mode;
  return settings;
}

// With the finished state's text, which these tests compare.
Simulation::MatchResult PlaySeed(int seats, EGameMode mode, int seed) {
  Simulation::RunOptions run;
  run.Seed = seed;
  run.WriteFinalJson = true;
  return Simulation::Play(Settings(seats, mode), Simulation::LoadContent(), run);
}

struct ModeCase {
  EGameMode mode;
  int seats;
};

class SimulationModes : public ::testing::TestWithParam<ModeCase> {};

// Every mode at the smallest and largest table: the match ends within the
// limits, replays from its actions to the same state, and every accusation
// names one card of each category.
TEST_P(SimulationModes, SeededMatchesEndAndReplayToTheSameState) {
  const auto [mode, seats] = GetParam();
  const std::uint64_t lateAnalyses = Vesko::AI::AIViriSheet::LateAnalyses();
  for (int seed = 1; seed <= 12; ++seed) {
    const auto result = PlaySeed(seats, mode, seed);
    ASSERT_TRUE(result.GameData->Ended()) << "seed " << seed;
    EXPECT_LE(result.Updates, Simulation::kMaxUpdates);
    ASSERT_TRUE(result.WinnerPlayerId.has_value()) << "seed " << seed;
    EXPECT_GE(result.Accusations, 1);
    EXPECT_EQ(result.MalformedAccusations, 0);
    std::string error;
    const auto replayed = Simulation::Replay(*result.GameData, Simulation::LoadContent(), &error);
    ASSERT_TRUE(replayed) << error;
    EXPECT_EQ(Simulation::CompareReplay(*result.GameData, replayed.get()), "") << "seed " << seed;
    EXPECT_EQ(Vesko::Data::WriteState(*replayed), result.FinalJson) << "seed " << seed;

    const auto& deck = *result.GameData->CardDeck();
    for (const auto& root : result.GameData->GameHistory().GetActions()) {
      const auto* accuse = dynamic_cast<const Vesko::Action::ActionAccuse*>(root.get());
      if (!accuse) continue;
      for (const auto& category : deck.Categories())
        EXPECT_EQ(accuse->Accusation().Intersection(category.CardSet).GetNumCards(), 1) << "seed " << seed;
    }
  }
  // Neither the match nor its replay read a sheet changed since its last Evaluate.
  EXPECT_EQ(Vesko::AI::AIViriSheet::LateAnalyses(), lateAnalyses);
}

INSTANTIATE_TEST_SUITE_P(Modes, SimulationModes,
                         ::testing::Values(ModeCase{EGameMode::Classic, 3}, ModeCase{EGameMode::Classic, 6},
                                           ModeCase{EGameMode::Variant, 3}, ModeCase{EGameMode::Variant, 6},
                                           ModeCase{EGameMode::ViriCards, 3}, ModeCase{EGameMode::ViriCards, 6}));

TEST(Simulation, ASeedPlaysTheSameMatchByteForByte) {
  for (const auto mode : {EGameMode::Classic, EGameMode::Variant, EGameMode::ViriCards}) {
    const auto first = PlaySeed(5, mode, 42);
    const auto again = PlaySeed(5, mode, 42);
    EXPECT_EQ(first.FinalJson, again.FinalJson);
    EXPECT_NE(first.FinalJson, PlaySeed(5, mode, 43).FinalJson);
  }
}

TEST(Simulation, ReplayShowsAStateThatIsNotWhatItsActionsGive) {
  auto result = PlaySeed(4, EGameMode::Classic, 3);
  ASSERT_TRUE(result.WinnerPlayerId.has_value());
  const std::string other = *result.WinnerPlayerId == "player_0" ? "player_1" : "player_0";
  result.GameData->ACTION_SetWinnerPlayerId(other);
  const auto replayed = Simulation::Replay(*result.GameData, Simulation::LoadContent());
  ASSERT_TRUE(replayed);
  // The replay runs the actions, so it names the real winner, not the forged one.
  EXPECT_EQ(replayed->WinnerPlayerId(), result.WinnerPlayerId);
  EXPECT_NE(Simulation::CompareReplay(*result.GameData, replayed.get()).find("winner"), std::string::npos);
  EXPECT_NE(Simulation::CompareReplay(*result.GameData, nullptr), "");
}

TEST(Simulation, EverySeatPlaysThroughItsOwnComputerStates) {
  const auto result = PlaySeed(6, EGameMode::Classic, 5);
  // Each seat rolled, moved and suggested on its own turns.
  std::set<std::string> rolled, suggested;
  for (const auto& root : result.GameData->GameHistory().GetActions()) {
    if (const auto* roll = dynamic_cast<const Vesko::Action::ActionRollDice*>(root.get())) rolled.insert(roll->PlayerId());
    if (const auto* suggest = dynamic_cast<const Vesko::Action::ActionSuggest*>(root.get()))
      suggested.insert(suggest->PlayerId());
  }
  EXPECT_EQ(rolled.size(), 6u);
  EXPECT_EQ(suggested.size(), 6u);
  for (const auto& seat : result.GameData->Players()) {
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->PlayerType(), Vesko::Data::EPlayerType::AI) << seat->PlayerId();
    EXPECT_EQ(seat->AIStrat(), Vesko::DataStore::EAIStrategy::Example_Medium) << seat->PlayerId();
  }
  EXPECT_TRUE(result.GameData->Ended());
  EXPECT_EQ(result.GameData->GameType(), Vesko::Data::EGameType::Simulation);
}

// A sheet's analysis is made when a decision reads it: that gives the
// decisions of an analysis made at every Evaluate only if no sheet learns
// something and is read before its next Evaluate. Every strategy, mode and
// table size.
TEST(Simulation, NoDecisionReadsASheetChangedSinceItsLastEvaluate) {
  const std::uint64_t lateAnalyses = Vesko::AI::AIViriSheet::LateAnalyses();
  int seed = 300;
  for (const char* difficulty : {"Easy", "Normal", "Hard", Simulation::kHardVsEasyDifficulty}) {
    for (const auto mode : {EGameMode::Classic, EGameMode::Variant, EGameMode::ViriCards}) {
      auto settings = Settings(3 + seed % 4, mode);
      settings.GameDifficulty = difficulty;
      Simulation::RunOptions run;
      run.Seed = seed++;
      const auto result = Simulation::Play(settings, Simulation::LoadContent(), run);
      EXPECT_TRUE(result.GameData->Ended()) << difficulty << " seed " << *run.Seed;
      EXPECT_TRUE(result.FinalJson.empty()) << "written without being asked for";
    }
  }
  EXPECT_EQ(Vesko::AI::AIViriSheet::LateAnalyses(), lateAnalyses);
}

TEST(Simulation, HardSeatsBeatEasySeatsInMixedMatches) {
  std::map<Vesko::DataStore::EAIStrategy, int> wins;
  for (int seed = 1; seed <= 40; ++seed) {
    auto settings = Settings(6, seed % 2 ? EGameMode::Classic : EGameMode::ViriCards);
    settings.GameDifficulty = Simulation::kHardVsEasyDifficulty;
    Simulation::RunOptions run;
    run.Seed = seed;
    const auto result = Simulation::Play(settings, Simulation::LoadContent(), run);
    int hard = 0;
    for (const auto& seat : result.GameData->Players())
      if (seat->AIStrat() == Vesko::DataStore::EAIStrategy::Example_Hard) ++hard;
    EXPECT_EQ(hard, 3) << "seed " << seed;
    if (result.WinnerPlayerId) ++wins[result.WinnerStrategy];
  }
  EXPECT_GT(wins[Vesko::DataStore::EAIStrategy::Example_Hard], 2 * wins[Vesko::DataStore::EAIStrategy::Example_Easy]);
}

TEST(Simulation, AnOverrunRaisesAfterTheLimitAndDumpsUnderTheOutputFolder) {
  const std::string folder = Testing::NewTempSubdir("simulation-dump");
  Simulation::RunOptions run;
  run.Seed = 9;
  run.MaxUpdates = 20;
  run.WriteSoftlocksToDisk = true;
  run.OutputFolder = folder;
  try {
    Simulation::Play(Settings(4, EGameMode::Classic), Simulation::LoadContent(), run);
    FAIL() << "a match cannot end in twenty updates";
  } catch (const SimulationError& e) {
    EXPECT_STREQ(e.what(), "Game took too many updates (>20) to complete!");
  }
  const std::filesystem::path dumps = std::filesystem::path(folder) / "FailedSimulations";
  ASSERT_TRUE(std::filesystem::is_directory(dumps));
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dumps)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                               std::regex(R"(\d{4}-\d{2}-\d{2}-\d{2}-\d{2}-\d{2}_[0-9a-f]{16})")));
  std::ifstream in(files[0]);
  std::stringstream text;
  text << in.rdbuf();
  Simulation::SimulationDataToSerialize dump;
  ASSERT_TRUE(Vesko::Data::TryReadState(text.str(), dump));
  ASSERT_TRUE(dump.LoadGameData && dump.LoadGameData->GameData);
  EXPECT_FALSE(dump.LoadGameData->GameData->Ended());
  EXPECT_EQ(dump.AIViriSheets.size(), 4u);
  for (const auto& sheet : dump.AIViriSheets) EXPECT_NE(sheet, nullptr);

  // Without the dump request nothing is written.
  const std::string quiet = Testing::NewTempSubdir("simulation-quiet");
  run.WriteSoftlocksToDisk = false;
  run.OutputFolder = quiet;
  EXPECT_THROW(Simulation::Play(Settings(4, EGameMode::Classic), Simulation::LoadContent(), run), SimulationError);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(quiet) / "FailedSimulations"));
}

TEST(Simulation, SettingsAndDumpNames) {
  Simulation::SimulationSettings settings;
  settings.NumPlayers = 5;
  settings.NumGames = 20;
  EXPECT_EQ(settings.ToString(), "5_20");
  EXPECT_NE(Simulation::NewDumpFileName(), Simulation::NewDumpFileName());
  EXPECT_EQ(Simulation::DumpFolder("/data/out"), "/data/out/FailedSimulations");
  // No characters are cut off the folder: it need not end in a fixed name.
  EXPECT_EQ(Simulation::DumpFolder("/tmp/run/Assets"), "/tmp/run/Assets/FailedSimulations");
  EXPECT_EQ(Simulation::DumpFolder("/tmp/run"), "/tmp/run/FailedSimulations");
  // Unconfigured: under the persistent data folder, whole.
  Qzt::FileSystem::Application::SetPersistentDataPath("/tmp/run/data");
  EXPECT_EQ(Simulation::DumpFolder(""), "/tmp/run/data/FailedSimulations");
  Qzt::FileSystem::Application::ResetPersistentDataPath();
  for (const int seats : {2, 7}) {
    EXPECT_THROW(Simulation::Play(Settings(seats, EGameMode::Classic), Simulation::LoadContent(), {}), SimulationError)
        << seats;
  }
  auto unknown = Settings(4, EGameMode::Classic);
  unknown.GameDifficulty = "Impossible";
  EXPECT_THROW(Simulation::Play(unknown, Simulation::LoadContent(), {}), SimulationError);
}

TEST(SimulationRunner, RejectsBadOptionsAndReadsGoodOnes) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const std::vector<Case> cases = {
      {{"--seats", "2"}, false},     {{"--seats", "3-7"}, false}, {{"--seats", "5-4"}, false},
      {{"--matches", "x"}, false},   {{"--matches"}, false},      {{"--mode", "None"}, false},
      {{"--mode", "1"}, false},      {{"--frobnicate"}, false},   {{"--seed", "-3"}, false},
      {{"--seats", "3-6", "--mode", "all", "--verify-replay"}, true},
  };
  for (const auto& c : cases) {
    Vesko::Simulation::RunnerOptions options;
    std::string error;
    EXPECT_EQ(Vesko::Simulation::ParseRunnerOptions(c.args, options, error), c.ok) << c.args[0];
    EXPECT_EQ(error.empty(), c.ok) << c.args[0];
  }
  Vesko::Simulation::RunnerOptions options;
  std::string error;
  ASSERT_TRUE(Vesko::Simulation::ParseRunnerOptions({"--seats", "3-6", "--mode", "all"}, options, error));
  EXPECT_EQ(options.Seats, (std::vector<int>{3, 4, 5, 6}));
  EXPECT_EQ(options.Modes.size(), 3u);
}

TEST(SimulationRunner, ABatchReportsEachMatchAndSavesItByItsSeed) {
  Vesko::Simulation::RunnerOptions options;
  options.Matches = 4;
  options.Seats = {3, 6};
  options.FirstSeed = 20;
  options.VerifyReplay = true;
  options.SaveDir = Testing::NewTempSubdir("simulation-saves");
  std::ostringstream out;
  Vesko::Simulation::RunnerTotals totals;
  EXPECT_EQ(Vesko::Simulation::RunSimulations(options, out, &totals), 0) << out.str();
  EXPECT_EQ(totals.Played, 4);
  EXPECT_EQ(totals.Mismatched, 0);
  EXPECT_EQ(totals.Malformed, 0);
  int wins = 0;
  for (const auto& [strategy, count] : totals.WinsByStrategy) wins += count;
  EXPECT_EQ(wins, 4);
  for (int seed = 20; seed < 24; ++seed)
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(options.SaveDir) / (std::to_string(seed) + ".vz2")));
  EXPECT_NE(out.str().find("seed 21 Classic 6 seats: "), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("matches per second"), std::string::npos);
}

}  // namespace
