// The movement query a roll asks for: every square a token may end on with
// a roll of 12 on the authored boards, from a start square (the widest
// corridor walk), from a room with a secret passage, and from the middle of
// the corridor with five other tokens on it. Also the model's build.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchContent.h"
#include "game/board/GameBoard.h"
#include "game/content/VeskoDataStore.h"

namespace {

using Vesko::GameBoard;
using Vesko::Utils::Coord;

using BenchContent::Content;
using BenchContent::Harrowmere;

void Reach(benchmark::State& state, Coord from, const GameBoard::CoordSet& occupied) {
  const auto board = Harrowmere(state);
  if (!board) return;
  std::size_t squares = 0;
  for (auto _ : state) {
    auto reachable = board->GetReachableSpaces(Vesko::Data::EGameMode::Classic, {}, from, 12, occupied, true);
    squares = reachable.size();
    benchmark::DoNotOptimize(reachable);
  }
  state.counters["squares"] = static_cast<double>(squares);
}

void BM_ReachableRoll12_FromStart(benchmark::State& state) { Reach(state, Coord(7, 0), {Coord(7, 0)}); }
BENCHMARK(BM_ReachableRoll12_FromStart);

void BM_ReachableRoll12_FromRoomWithPassage(benchmark::State& state) { Reach(state, Coord(2, 2), {}); }
BENCHMARK(BM_ReachableRoll12_FromRoomWithPassage);

void BM_ReachableRoll12_CrowdedCorridor(benchmark::State& state) {
  Reach(state, Coord(12, 16), {Coord(12, 16), Coord(11, 16), Coord(12, 15), Coord(7, 7), Coord(16, 8), Coord(3, 17)});
}
BENCHMARK(BM_ReachableRoll12_CrowdedCorridor);

void BM_BuildBoardModel(benchmark::State& state) {
  const auto* content = Content();
  if (!content) {
    state.SkipWithError("the built content is missing (build the content target)");
    return;
  }
  for (auto _ : state) {
    GameBoard board("Harrowmere");
    board.Init(*content);
    benchmark::DoNotOptimize(board.Locations().data());
  }
}
BENCHMARK(BM_BuildBoardModel);

}  // namespace

BENCHMARK_MAIN();
