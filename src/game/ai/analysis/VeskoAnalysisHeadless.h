#pragma once
// The analysis game with no panel: a number of suggestion steps with given
// settings, giving the log's lines (what the tool prints with --headless).

#include <string>
#include <vector>

#include "game/state/EGameMode.h"

namespace Vesko::View::Analysis {

struct HeadlessAnalysisSettings {
  Data::EGameMode GameMode = Data::EGameMode::Classic;
  int NumPlayers = 6;
  int FirstPlayer = 0;
  int RandomSeed = 0;
  int CardDealerSeed = 0;
  // Suggestion steps to play; negative counts as none.
  int Steps = 10;
};

struct HeadlessAnalysisResult {
  // False when the game could not be set up (the reason in Error).
  bool Ok = false;
  std::string Error;
  // Every log entry's text, in order.
  std::vector<std::string> Lines;
};

// Uses the built content (loaded once per process).
HeadlessAnalysisResult PlayAnalysisHeadless(const HeadlessAnalysisSettings& settings);

}  // namespace Vesko::View::Analysis
