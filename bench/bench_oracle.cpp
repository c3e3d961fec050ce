// The exact knowledge oracle against the knowledge sheets: per strategy, the
// share of the oracle's certain facts the sheet also holds, over seeded
// matches observed by one seat at several depths, with the deduction rules of
// the shipped content and with the soundness test's rule sets; and the time
// of one oracle decision on a six-seat view.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchContent.h"
#include "engine/json/EnumInfo.h"
#include "game/ai/AIStrategyManager.h"
#include "game/content/AIConfig.h"
#include "game/content/EVeskoDataType.h"

#include "game/ai/oracle/KnowledgeOracle.h"
#include "game/ai/oracle/ObservedMatch.h"

namespace {

constexpr int kMatches = 40;
constexpr int kStages = 4;
constexpr int kEventsPerStage = 6;

// The strategies of the built content; false (skipped) without it.
bool LoadShippedStrategies(benchmark::State& state) {
  const auto* content = BenchContent::Content();
  if (!content) {
    state.SkipWithError("the built content is missing (build the content target)");
    return false;
  }
  Vesko::AI::AIStrategyManager::ResetForTests();
  return Vesko::AI::AIStrategyManager::LoadStrategies(
      content->GetMetadataCollectionArray<Vesko::DataStore::AIConfig>(Vesko::DataStore::EVeskoDataType::AIConfig), {},
      {});
}

// range(0): the strategy; range(1): 1 the shipped rules, 0 the soundness test's.
void BM_SheetShareOfCertainFacts(benchmark::State& state) {
  const bool shipped = state.range(1) == 1;
  if (shipped) {
    if (!LoadShippedStrategies(state)) return;
  } else {
    AISheetTesting::LoadRuleVariantStrategies();
  }
  const auto strategy = static_cast<Vesko::DataStore::EAIStrategy>(state.range(0));
  double oracleFacts = 0, sheetFacts = 0;
  for (auto _ : state) {
    oracleFacts = sheetFacts = 0;
    for (int seed = 1; seed <= kMatches; ++seed) {
      Oracle::ObservedMatch match(seed, strategy);
      for (int stage = 0; stage < kStages; ++stage) {
        match.PlayEvents(kEventsPerStage);
        const auto verdict = Oracle::Decide(match.View());
        oracleFacts += verdict.CertainFacts();
        sheetFacts += Oracle::SharedCertainFacts(match.Sheet(), verdict);
      }
    }
  }
  state.counters["share"] = oracleFacts > 0 ? sheetFacts / oracleFacts : 0;
  state.counters["oracle_facts"] = oracleFacts;
  state.SetLabel(std::string(Engine::Json::EnumName(strategy).value_or("?")) + (shipped ? " shipped" : " test rules"));
}
BENCHMARK(BM_SheetShareOfCertainFacts)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_OracleDecideSixSeats(benchmark::State& state) {
  AISheetTesting::LoadRuleVariantStrategies();
  int seed = 0;
  for (;; ++seed) {
    Oracle::ObservedMatch probe(seed, Vesko::DataStore::EAIStrategy::Default);
    if (probe.Seats() == 6) break;
  }
  Oracle::ObservedMatch match(seed, Vesko::DataStore::EAIStrategy::Default);
  match.PlayEvents(static_cast<int>(state.range(0)));
  long searches = 0;
  for (auto _ : state) {
    const auto verdict = Oracle::Decide(match.View());
    searches = verdict.searches;
    benchmark::DoNotOptimize(verdict.certainHas.data());
  }
  state.counters["searches"] = static_cast<double>(searches);
}
BENCHMARK(BM_OracleDecideSixSeats)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
