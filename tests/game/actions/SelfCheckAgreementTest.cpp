// The self-checks and the consequence table against what the rules really
// make: seeded matches of every mode and seat count, and the recorded
// corpus, run again from an empty state with every action checked right
// before its Do. Not one check may refuse, and every tree must fit the
// table; a refusal here is a check that would stop an honest match.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SelfCheckReplay.h"
#include "core/logging/M.h"
#include "game/simulation/Simulation.h"
#include "game/state/GameData.h"
#include "game/state/LoadGameData.h"
#include "game/state/ScoreController.h"
#include "game/state/StateJson.h"
#include "support/TestSupport.h"

namespace {

using Vesko::Action::EActionRun;
using Vesko::Data::EGameMode;
using Vesko::Simulation::Simulation;

// The score register is the match's: the replayed accusations score again.
struct ScoreRegister {
  ScoreRegister() { Vesko::Data::ScoreController::Init(); }
  ~ScoreRegister() { Vesko::Data::ScoreController::Cleanup(); }
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < 12; ++i) text += "\n  " + lines[i];
  if (lines.size() > 12) text += "\n  ... and " + std::to_string(lines.size() - 12) + " more";
  return text;
}

void ExpectAcceptedAndSame(const Vesko::Data::GameData& finished, const std::string& what) {
  QztLogger::M::Init();
  const auto store = Simulation::LoadContent();
  for (const EActionRun run : {EActionRun::Replayed, EActionRun::Received, EActionRun::Originated}) {
    const ScoreRegister scores;
    const auto report = SelfCheckTesting::ReplayWithChecks(finished, *store, run);
    EXPECT_TRUE(report.Refusals.empty()) << what << ": " << report.Refusals.size() << " refused"
                                         << Lines(report.Refusals);
    EXPECT_TRUE(report.Unlisted.empty()) << what << ": " << Lines(report.Unlisted);
    ASSERT_TRUE(report.Replayed) << what;
    EXPECT_GT(report.Checked, 0) << what;
    EXPECT_EQ(SelfCheckTesting::SameMatch(finished, *report.Replayed), "") << what;
  }
}

const char* ModeName(EGameMode mode) {
  switch (mode) {
    case EGameMode::Classic: return "Classic";
    case EGameMode::Variant: return "Variant";
    case EGameMode::ViriCards: return "ViriCards";
    default: return "?";
  }
}

TEST(SelfCheckAgreement, SimulatedMatchesOfEveryModeAndSeatCountPassEveryCheck) {
  for (const EGameMode mode : {EGameMode::Classic, EGameMode::Variant, EGameMode::ViriCards}) {
    for (int seats = 3; seats <= 6; ++seats) {
      for (int seed = 1; seed <= Testing::SweepSize(4); ++seed) {
        Simulation::SimulationSettings settings;
        settings.NumPlayers = seats;
        settings.GameMode = mode;
        // The mixed table plays both strategies' decisions.
        settings.GameDifficulty = seed % 2 ? "Normal" : Simulation::kHardVsEasyDifficulty;
        Simulation::RunOptions run;
        run.Seed = 7000 + seed * 13 + seats;
        const auto result = Simulation::Play(settings, Simulation::LoadContent(), run);
        ASSERT_TRUE(result.GameData && result.GameData->Ended());
        ExpectAcceptedAndSame(*result.GameData, std::string(ModeName(mode)) + " " + std::to_string(seats) +
                                                    " seats, seed " + std::to_string(*run.Seed));
      }
    }
  }
}

TEST(SelfCheckAgreement, TheRecordedCorpusPassesEveryCheck) {
  const std::filesystem::path folder =
      std::filesystem::path(Testing::SourcePath(__FILE__)).parent_path().parent_path().parent_path() / "golden" /
      "corpus";
  // The content load registers the saved types the corpus is read with.
  QztLogger::M::Init();
  ASSERT_TRUE(Simulation::LoadContent());
  std::ifstream list(folder / "corpus.txt");
  ASSERT_TRUE(list) << "no corpus list in " << folder;
  std::string name;
  std::string hash;
  int matches = 0;
  while (list >> name >> hash) {
    std::ifstream file(folder / name);
    std::stringstream text;
    text << file.rdbuf();
    Vesko::Data::LoadGameData save;
    std::string error;
    ASSERT_TRUE(Vesko::Data::TryReadState(text.str(), save, &error)) << name << ": " << error;
    ASSERT_TRUE(save.GameData) << name;
    ExpectAcceptedAndSame(*save.GameData, name);
    ++matches;
  }
  EXPECT_GT(matches, 0);
}

}  // namespace
