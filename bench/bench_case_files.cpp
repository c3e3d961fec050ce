// The case files' costs on the main thread: the after-match evaluation of a
// late six-seat match (every page's task active) and the badge count of
// viris waiting over every case file.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/logging/M.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/ReadOnlyPersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/cloud/CloudSaveStorage.h"
#include "core/storage/cloud/SyncedSaveData.h"
#include "game/content/CaseFileTask.h"
#include "game/simulation/Simulation.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"
#include "progression/CaseFiles.h"

namespace {

using Vesko::CaseFiles;
using Vesko::Simulation::Simulation;

struct Setup {
  std::shared_ptr<const Vesko::DataStore::VeskoDataStore> store;
  Simulation::MatchResult match;
  CaseFiles caseFiles;
};

// Null (the benchmark skipped) without built content.
Setup* Prepared(benchmark::State& state) {
  static std::unique_ptr<Setup> setup = [] {
    QztLogger::M::Init();
    QztLogger::M::SetLogsEnabled(false);
    auto s = std::make_unique<Setup>();
    s->store = Simulation::LoadContent();
    if (!s->store) return std::unique_ptr<Setup>();
    // Stores in memory: the measure leaves the disk out.
    Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::ReadOnlyPersistentStorage<Qzt::Storage::SaveData>>(
        std::make_shared<Qzt::Storage::SaveData>()));
    Qzt::Storage::CloudSave::CloudSaveStorage::Init(
        std::make_shared<Qzt::Storage::ReadOnlyPersistentStorage<Qzt::Storage::CloudSave::SyncedSaveData>>(
            std::make_shared<Qzt::Storage::CloudSave::SyncedSaveData>()),
        nullptr);
    Simulation::SimulationSettings settings;
    settings.NumPlayers = 6;
    Simulation::RunOptions options;
    options.Seed = 11;
    s->match = Simulation::Play(settings, s->store, options);
    if (!s->match.Local->LocalPlayerId()) s->match.Local->SetLocalPlayerId(Simulation::kHostPlayerId);
    s->caseFiles.Init(s->store);
    return s;
  }();
  if (!setup) state.SkipWithError("the content has not been built");
  return setup.get();
}

void BM_ResolveTasksAfterALateSixSeatMatch(benchmark::State& state) {
  Setup* s = Prepared(state);
  if (!s) return;
  const std::string theme = s->match.GameData->ThemeId().value_or("");
  state.counters["active tasks"] = static_cast<double>(s->caseFiles.GetActiveTasksForCaseFile(theme, true).size());
  for (auto _ : state) {
    s->caseFiles.ResolveTasks(*s->match.GameData, s->match.Local.get(), false);
    state.PauseTiming();
    s->caseFiles.ResetAllProgress();  // every page's first task active again
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ResolveTasksAfterALateSixSeatMatch)->Unit(benchmark::kMicrosecond);

void BM_UncoveredViriCountOverEveryCaseFile(benchmark::State& state) {
  Setup* s = Prepared(state);
  if (!s) return;
  // Half of every case file done: counts see both states.
  for (const std::string& id : s->caseFiles.GetAllCaseFileIds(CaseFiles::ECaseFileFilter::ALL)) {
    const auto tasks = s->caseFiles.GetAllTasksForCaseFile(id);
    for (std::size_t i = 0; i < tasks.size(); i += 2)
      CaseFiles::IncrementTaskProgress(*tasks[i].TaskData, id, tasks[i].TaskData->Target, tasks[i].ExtraData);
  }
  int count = 0;
  for (auto _ : state) benchmark::DoNotOptimize(count = s->caseFiles.GetUncoveredViriCount());
  state.counters["viris"] = count;
  s->caseFiles.ResetAllProgress();
}
BENCHMARK(BM_UncoveredViriCountOverEveryCaseFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
