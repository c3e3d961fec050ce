#pragma once
// A presenter's step tree built for one action, as the action's
// presentation does when it begins, once per iteration: CPU time, and heap
// allocations per build ("allocs", counted by BenchAllocations.h's operator
// new).

#include <benchmark/benchmark.h>

#include "BenchAllocations.h"
#include "game/feedback/IFeedback.h"

namespace Bench {

template <class Dispatcher, class Action>
void MeasureTree(benchmark::State& state, Dispatcher& dispatcher, Action* action) {
  const long before = Allocations();
  for (auto _ : state) {
    Vesko::Feedback::FeedbackPtr tree = dispatcher.Dispatch(action);
    benchmark::DoNotOptimize(tree);
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
}

}  // namespace Bench
