#pragma once
// The command-line side of the headless simulation, shared by vesko-sim
// and the game's own headless run: the options, a batch of seeded matches
// with a line each and a summary, and the recorded corpus of matches whose
// replays must keep their final-state hashes.

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/simulation/Simulation.h"

namespace Vesko::Simulation {

struct RunnerOptions {
  int Matches = 10;
  // Cycled over the matches; modes change after every seat count was played.
  std::vector<int> Seats{4};
  std::vector<Data::EGameMode> Modes{Data::EGameMode::Classic};
  std::optional<std::string> ThemeId;
  std::string Difficulty = "Normal";
  int FirstSeed = 1;
  bool VerifyReplay = false;
  std::string SaveDir;
  // Set: failed matches are dumped under <DumpDir>/FailedSimulations.
  std::optional<std::string> DumpDir;
  // One readable line per action of every match.
  bool TurnLog = false;
  // The match code's own log lines too (off: the report alone).
  bool Verbose = false;
  std::string RecordGoldenDir;
  std::string CheckGoldenDir;
  // Called after every match that ended (the report line written), with
  // the content it was played on: the layers above look at the match there.
  std::function<void(const Simulation::MatchResult&, const std::shared_ptr<const DataStore::VeskoDataStore>&,
                     std::ostream&)>
      AfterMatch;
};

// False (the reason in error) for an unknown option or a bad value.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error);
std::string RunnerUsage();

struct RunnerTotals {
  int Played = 0;
  int Failed = 0;
  int Mismatched = 0;
  // Finished matches with an accusation short of one card per category.
  int Malformed = 0;
  long Turns = 0;
  long Accusations = 0;
  double Seconds = 0;
  // Wins counted by the winning seat's strategy.
  std::vector<std::pair<std::string, int>> WinsByStrategy;
};

// Plays the batch; the exit code is 0 only when every match ended with
// well-formed accusations and, when asked, replayed to the same state.
int RunSimulations(const RunnerOptions& options, std::ostream& out, RunnerTotals* totals = nullptr);

// The corpus: one saved game per mode at 3 and 6 seats, and "corpus.txt"
// with one "<file> <sha256 of the final GameData JSON>" line each.
int RecordGolden(const std::string& folder, int seed, std::ostream& out);
// Replays every listed save from its actions and compares the hashes.
int CheckGolden(const std::string& folder, std::ostream& out);

}  // namespace Vesko::Simulation
