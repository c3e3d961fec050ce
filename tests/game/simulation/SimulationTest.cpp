#include "game/simulation/Simulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <map>
#include <set>

#include "core/filesystem/Application.h"
#include "core/filesystem/File.h"
#include "core/storage/savegame/FileSaveGameSystem.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/json/EnumInfo.h"
#include "game/actions/ActionAccuse.h"
#include "game/actions/ActionRollDice.h"
#include "game/actions/ActionSuggest.h"
#include "game/ai/AIViriSheet.h"
#include "game/content/ContentTypes.h"
#include "game/simulation/SimulationRunner.h"
#include "game/state/CoinLedgerSupport.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/PlayerData.h"
#include "game/state/PlayerScoreEntry.h"
#include "game/state/ScoreController.h"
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

// The longest of these matches takes about 320 updates; a rule that keeps a
// match from ending fails at twice that, well before the tool's own limit.
constexpr int kTestUpdateCap = 650;

// With the finished state's text, which these tests compare.
Simulation::MatchResult PlaySeed(int seats, EGameMode mode, int seed) {
  Simulation::RunOptions run;
  run.Seed = seed;
  run.WriteFinalJson = true;
  run.MaxUpdates = kTestUpdateCap;
  return Simulation::Play(Settings(seats, mode), Simulation::LoadContent(), run);
}

struct ModeCase {
  EGameMode mode;
  int seats;
};

class SimulationModes : public ::testing::TestWithParam<ModeCase> {};

// Every mode at the smallest and largest table: the match ends within the
// limits, its coins add up, it replays from its actions to the same state,
// and every accusation names one card of each category.
TEST_P(SimulationModes, SeededMatchesEndAndReplayToTheSameState) {
  const auto [mode, seats] = GetParam();
  const std::uint64_t lateAnalyses = Vesko::AI::AIViriSheet::LateAnalyses();
  int paidQuestions = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    const auto result = PlaySeed(seats, mode, seed);
    ASSERT_TRUE(result.GameData->Ended()) << "seed " << seed;
    EXPECT_EQ(CoinTesting::CoinsUnbalanced(*result.GameData), "") << "seed " << seed;
    if (mode == EGameMode::Variant) paidQuestions += CoinTesting::KeyQuestionsPaid(*result.GameData);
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
  if (mode == EGameMode::Variant) EXPECT_GT(paidQuestions, 0) << "the coins were never tried";
}

INSTANTIATE_TEST_SUITE_P(Modes, SimulationModes,
                         ::testing::Values(ModeCase{EGameMode::Classic, 3}, ModeCase{EGameMode::Classic, 6},
                                           ModeCase{EGameMode::Variant, 3}, ModeCase{EGameMode::Variant, 6},
                                           ModeCase{EGameMode::ViriCards, 3}, ModeCase{EGameMode::ViriCards, 6}));

// Seeds whose matches once stopped short of their end: each ends with a
// winner and replays to the same state.
TEST(Simulation, SeedsThatOnceStalledEnd) {
  struct Case {
    EGameMode mode;
    int seats;
    int seed;
  };
  // A viri card's picker named its own seat, which the rules refuse.
  const Case cases[] = {{EGameMode::ViriCards, 4, 9934}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    const auto result = PlaySeed(c.seats, c.mode, c.seed);
    ASSERT_TRUE(result.GameData->Ended());
    EXPECT_TRUE(result.WinnerPlayerId.has_value());
    const auto replayed = Simulation::Replay(*result.GameData, Simulation::LoadContent());
    ASSERT_TRUE(replayed);
    EXPECT_EQ(Vesko::Data::WriteState(*replayed), result.FinalJson);
  }
}

TEST(Simulation, ASeedPlaysTheSameMatchByteForByte) {
  for (const auto mode : {EGameMode::Classic, EGameMode::Variant, EGameMode::ViriCards}) {
    const auto first = PlaySeed(5, mode, 42);
    const auto again = PlaySeed(5, mode, 42);
    EXPECT_EQ(first.FinalJson, again.FinalJson);
    EXPECT_NE(first.FinalJson, PlaySeed(5, mode, 43).FinalJson);
  }
}

// "<seat>: <entry>" for each entry of the register, in scoring order.
std::vector<std::string> ScoreLines(const Simulation::MatchResult& result) {
  std::vector<std::string> lines;
  for (const auto& entry : result.ScoreEntries) lines.push_back(entry->PlayerId + ": " + entry->ToString());
  return lines;
}

// Two matches in one process, as vesko-sim and the headless game play them:
// the second is scored on its own, even when something left an entry for
// one of its seat ids in the register, and the register is empty after each.
TEST(Simulation, EachMatchIsScoredOnAnEmptyRegister) {
  using Vesko::Data::ScoreController;
  const auto alone = PlaySeed(4, EGameMode::Classic, 2);
  ASSERT_TRUE(alone.WinnerPlayerId);
  ASSERT_FALSE(alone.ScoreEntries.empty());
  EXPECT_EQ(alone.ScoredWinnerId, alone.WinnerPlayerId);
  for (const auto& entry : alone.ScoreEntries) {
    EXPECT_TRUE(entry->MadeAccusation) << "only accusers are scored before the post-game";
    EXPECT_EQ(entry->Won, entry->PlayerId == *alone.WinnerPlayerId);
  }
  EXPECT_TRUE(ScoreController::ScoreEntries().empty());
  EXPECT_FALSE(ScoreController::WinnerId());

  const auto first = PlaySeed(4, EGameMode::Classic, 1);
  ASSERT_FALSE(first.ScoreEntries.empty());
  // A stale winner under one of the next match's seat ids.
  ScoreController::CalculateIndividualScore(*first.GameData, *Simulation::LoadContent(), "player_1", true, {});
  const auto second = PlaySeed(4, EGameMode::Classic, 2);
  EXPECT_EQ(ScoreLines(second), ScoreLines(alone));
  EXPECT_EQ(second.ScoredWinnerId, alone.WinnerPlayerId);
  EXPECT_TRUE(ScoreController::ScoreEntries().empty());

  // A replay scores its accusations again, on a register of its own.
  ScoreController::CalculateIndividualScore(*first.GameData, *Simulation::LoadContent(), "player_1", true, {});
  ASSERT_TRUE(Simulation::Replay(*alone.GameData, Simulation::LoadContent()));
  EXPECT_TRUE(ScoreController::ScoreEntries().empty());
  EXPECT_FALSE(ScoreController::WinnerId());
}

// Counts what the match asks of the save system.
class CountingSaves : public Qzt::Storage::SaveGameSystem::FileSaveGameSystem<Vesko::Data::LoadGameData> {
public:
  explicit CountingSaves(const std::string& folder)
      : FileSaveGameSystem(std::make_shared<Qzt::Storage::Serializers::JsonSerializer<Vesko::Data::LoadGameData>>(
                               Vesko::Data::StateJsonOptions()),
                           folder, ".vz2") {}
  int saves = 0;
  int deletes = 0;

protected:
  void _SaveGame(const Vesko::Data::LoadGameData& data, const std::string& name) override {
    ++saves;
    FileSaveGameSystem::_SaveGame(data, name);
  }
  void _DeleteGame(const std::string& name) override {
    ++deletes;
    FileSaveGameSystem::_DeleteGame(name);
  }
};

// A simulated match is never saved. Without a save system (as vesko-sim
// runs) a match of every mode logs no error; with one, and the data folder,
// pointing at an empty folder, the match never touches a save and the
// folder stays empty.
TEST(Simulation, AMatchWritesNoSaveAndLogsNoError) {
  using Saves = Qzt::Storage::SaveGameSystem::SaveGameSystem<Vesko::Data::LoadGameData>;
  const auto content = Simulation::LoadContent();
  const std::vector<EGameMode> modes{EGameMode::Classic, EGameMode::Variant, EGameMode::ViriCards};
  Saves::Init(nullptr);
  for (const auto mode : modes) {
    Testing::LogCapture log;
    const auto result = PlaySeed(4, mode, 11);
    EXPECT_TRUE(result.GameData->Ended());
    std::string first;
    for (const auto& line : log.Lines())
      if (line.level == Engine::LogLevel::Error && first.empty()) first = line.text;
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << Engine::Json::EnumToString(mode) << ", the first: " << first;
  }

  const std::string folder = Testing::NewTempSubdir("simulation-saves");
  Qzt::FileSystem::Application::SetPersistentDataPath(folder);
  auto saves = std::make_shared<CountingSaves>(folder + "/saves");
  Saves::Init(saves);
  for (const auto mode : modes) PlaySeed(4, mode, 11);
  EXPECT_EQ(saves->saves, 0);
  EXPECT_EQ(saves->deletes, 0);
  std::string written;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (!entry.is_directory()) written += " " + entry.path().string();
  EXPECT_EQ(written, "");
  Saves::Init(nullptr);
  Qzt::FileSystem::Application::ResetPersistentDataPath();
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

// The replay check loads each recorded save as a player's save is loaded.
TEST(SimulationRunner, TheGoldenCheckReplaysItsRecordsAndRefusesASaveWithAMemberTwice) {
  using Qzt::FileSystem::File;
  const std::string folder = Testing::NewTempSubdir("golden");
  std::ostringstream recorded;
  ASSERT_EQ(Vesko::Simulation::RecordGolden(folder, 5, recorded), 0) << recorded.str();
  std::ostringstream checked;
  EXPECT_EQ(Vesko::Simulation::CheckGolden(folder, checked), 0) << checked.str();

  // A trailing "GameData":null once read as a save without its match.
  const std::string save = folder + "/Classic_3_5.vz2";
  std::string text = File::ReadAllText(save);
  ASSERT_EQ(text.back(), '}');
  text.insert(text.size() - 1, R"(,"GameData":null)");
  File::WriteAllText(save, text);
  std::ostringstream refused;
  EXPECT_EQ(Vesko::Simulation::CheckGolden(folder, refused), 1);
  EXPECT_NE(refused.str().find(
                R"(Classic_3_5.vz2: cannot be read: JSON error at $.GameData: duplicate key "GameData" (line 1, column )"),
            std::string::npos)
      << refused.str();
  EXPECT_NE(refused.str().find("Classic_6_5.vz2: ok"), std::string::npos) << refused.str();
  EXPECT_EQ(File::ReadAllText(save), text) << "the refused save is left as it was";
}

}  // namespace
