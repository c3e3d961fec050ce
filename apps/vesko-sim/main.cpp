// vesko-sim: plays computer-only matches headless and reports each one;
// the exit code is non-zero when any match failed or replayed differently.

#include <iostream>
#include <string>
#include <vector>

#include "core/logging/M.h"
#include "engine/core/Application.h"
#include "game/simulation/SimulationRunner.h"

int main(int argc, char** argv) {
  Engine::Application::SetCommandLine(argc, argv);
  QztLogger::M::Init();
  // One line for every square a seat stands on would drown the report.
  QztLogger::M::EnableChannel("GameBoard", false);
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << Vesko::Simulation::RunnerUsage();
      return 0;
    }
  }
  Vesko::Simulation::RunnerOptions options;
  std::string error;
  if (!Vesko::Simulation::ParseRunnerOptions(args, options, error)) {
    std::cerr << "vesko-sim: " << error << '\n' << Vesko::Simulation::RunnerUsage();
    return 2;
  }
  QztLogger::M::SetLogsEnabled(options.Verbose);
  try {
    if (!options.RecordGoldenDir.empty())
      return Vesko::Simulation::RecordGolden(options.RecordGoldenDir, options.FirstSeed, std::cout);
    if (!options.CheckGoldenDir.empty()) return Vesko::Simulation::CheckGolden(options.CheckGoldenDir, std::cout);
    return Vesko::Simulation::RunSimulations(options, std::cout);
  } catch (const std::exception& e) {
    std::cerr << "vesko-sim: " << e.what() << '\n';
    return 2;
  }
}
