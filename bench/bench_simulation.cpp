// Whole headless matches between six computer seats, one benchmark per
// mode: each iteration seeds and plays one match to its end, so the items
// rate is matches per second on one core.

#include <benchmark/benchmark.h>

#include "core/logging/M.h"
#include "game/simulation/Simulation.h"

namespace {

using Vesko::Data::EGameMode;
using Vesko::Simulation::Simulation;

void PlayMatches(benchmark::State& state, EGameMode mode) {
  QztLogger::M::Init();
  QztLogger::M::SetLogsEnabled(false);
  const auto store = Simulation::LoadContent();
  Simulation::SimulationSettings settings;
  settings.NumPlayers = 6;
  settings.GameMode = mode;
  int seed = 1;
  long turns = 0;
  for (auto _ : state) {
    Simulation::RunOptions run;
    run.Seed = seed++;
    const auto result = Simulation::Play(settings, store, run);
    turns += result.Turns;
    benchmark::DoNotOptimize(result.Updates);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["turns_per_match"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}

void BM_SimulateSixSeatsClassic(benchmark::State& state) { PlayMatches(state, EGameMode::Classic); }
void BM_SimulateSixSeatsVariant(benchmark::State& state) { PlayMatches(state, EGameMode::Variant); }
void BM_SimulateSixSeatsViriCards(benchmark::State& state) { PlayMatches(state, EGameMode::ViriCards); }

BENCHMARK(BM_SimulateSixSeatsClassic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulateSixSeatsVariant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimulateSixSeatsViriCards)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
