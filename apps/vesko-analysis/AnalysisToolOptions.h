#pragma once
// The analysis tool's command line.

#include <string>
#include <vector>

#include "game/state/EGameMode.h"

namespace Vesko::AnalysisTool {

struct Options {
  bool Help = false;
  // No window: play the steps and print the log.
  bool Headless = false;
  // The engine's and the rules' log on the console too.
  bool Verbose = false;
  Data::EGameMode GameMode = Data::EGameMode::Classic;
  int NumPlayers = 6;
  int FirstPlayer = 0;
  int RandomSeed = 1;
  int CardDealerSeed = 1;
  // Headless: the steps played. With a window: steps played at the start.
  int Steps = 12;
  // With a window: a picture of the window, written after the first
  // frames, and the program ends (for checking the scene by eye).
  std::string ScreenshotPath;
};

std::string Usage();
// False with the reason in error for an unknown option or a bad value.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

}  // namespace Vesko::AnalysisTool
