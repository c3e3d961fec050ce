// The per-frame costs of the match's messaging: an input dispatch to a
// handful of seat-state handlers (the frame loop raises these freely, so it
// must not allocate), a feedback dispatch that gathers presenter steps (one
// parallel step per call), a dispatch step played to its end, and a match
// presentation queue draining a burst of zero-time steps. "allocs" counts
// heap allocations per iteration.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/InputEventDispatchers.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/Feedback.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"

namespace {

struct SeatState {
  int picks = 0;
  void OnPicked(const Vesko::Data::GameCardSet&) { ++picks; }
};

struct Presenter {
  Vesko::Feedback::FeedbackPtr step = std::make_shared<Vesko::Feedback::Feedback>();
  Vesko::Feedback::FeedbackPtr OnTurnStart(const std::string&) { return step; }
};

class AllocationCounter {
public:
  explicit AllocationCounter(benchmark::State& state) : m_State(state), m_Start(Bench::Allocations()) {}
  ~AllocationCounter() {
    m_State.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::Allocations() - m_Start),
                                                    benchmark::Counter::kAvgIterations);
  }

private:
  benchmark::State& m_State;
  long m_Start;
};

void BM_InputDispatch(benchmark::State& state) {
  Vesko::Events::EventDispatcherRegistry registry;
  std::vector<SeatState> seats(static_cast<std::size_t>(state.range(0)));
  auto& dispatcher = registry.InputDispachers.SuggestionPickedDispatcher;
  for (auto& seat : seats) dispatcher.Subscribe<&SeatState::OnPicked>(&seat);
  const Vesko::Data::GameCardSet suggestion;
  AllocationCounter allocations(state);
  for (auto _ : state) dispatcher.Dispatch(suggestion);
  benchmark::DoNotOptimize(seats.front().picks);
}
BENCHMARK(BM_InputDispatch)->Arg(1)->Arg(6);

void BM_FeedbackDispatch(benchmark::State& state) {
  Vesko::Events::EventDispatcherRegistry registry;
  std::vector<Presenter> presenters(static_cast<std::size_t>(state.range(0)));
  auto& dispatcher = registry.ViewFeedbackDispatchers.StartPlayerTurnDispatcher;
  for (auto& presenter : presenters) dispatcher.Subscribe<&Presenter::OnTurnStart>(&presenter);
  const std::string player = "player-1";
  AllocationCounter allocations(state);
  for (auto _ : state) {
    auto gathered = dispatcher.Dispatch(player);
    benchmark::DoNotOptimize(gathered);
  }
}
BENCHMARK(BM_FeedbackDispatch)->Arg(0)->Arg(2);

void BM_PresentationQueueDrainsZeroTimeSteps(benchmark::State& state) {
  Vesko::Events::EventDispatcherRegistry registry;
  Presenter main, companion;
  auto& dispatcher = registry.ViewFeedbackDispatchers.StartPlayerTurnDispatcher;
  dispatcher.Subscribe<&Presenter::OnTurnStart>(&main);
  dispatcher.Subscribe<&Presenter::OnTurnStart>(&companion);
  Vesko::Feedback::FeedbackController controller;
  const auto steps = state.range(0);
  for (auto _ : state) {
    for (int i = 0; i < steps; ++i) controller.Add(Vesko::Feedback::MakeFeedbackDispatchEvent(dispatcher, "p1"));
    controller.OnUpdate();
    if (!controller.IsFinished()) state.SkipWithError("zero-time steps must drain in one frame");
  }
  state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(BM_PresentationQueueDrainsZeroTimeSteps)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
