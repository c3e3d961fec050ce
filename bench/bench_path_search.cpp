// The token path search on the authored Harrowmere board with a roll of 12:
// from a start square to the farthest corridor square the roll reaches, and
// from a room to the farthest other room it reaches, both with snapping to
// the board's navigation mesh; also the mesh build and one nearest-point
// query.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchContent.h"
#include "core/logging/M.h"
#include "engine/navigation/NavMesh.h"
#include "game/board/AStar.h"
#include "game/board/GameBoard.h"
#include "game/state/GameData.h"
#include "views/board/BoardNavigation.h"
#include "views/board/BoardView.h"

namespace {

using Vesko::AStar;
using Vesko::GameBoard;
using Vesko::Utils::Coord;

using BenchContent::Harrowmere;

void Walk(benchmark::State& state, Coord from, bool toAnotherRoom) {
  const auto board = Harrowmere(state);
  if (!board) return;
  QztLogger::M::SetLogsEnabled(false);  // two log lines per inner search
  std::shared_ptr<const Vesko::BoardNavigation> navigation = Vesko::BoardNavigation::Build(*board);
  Vesko::View::BoardView view;
  view.LoadBoard(*board, navigation);
  const auto reachable = board->GetReachableSpaces(Vesko::Data::EGameMode::Classic, {}, from, 12, {from}, true);
  // The last square settled, that is the farthest: in the corridor, or in
  // a room other than the start's.
  Coord finish = from;
  for (const auto& [square, value] : reachable) {
    const auto* room = board->GetBoardLocation(square);
    if (toAnotherRoom ? room && room != board->GetBoardLocation(from) : !room) finish = square;
  }
  Vesko::Data::GameData game;
  AStar search;
  int steps = 0;
  for (auto _ : state) {
    AStar::WalkableTiles tiles = AStar::ToWalkableTiles(reachable);
    std::vector<Coord> doors;
    auto path = search.GetAStarPath(game, *board, from, finish, tiles, view, nullptr, false, 1, steps, doors);
    benchmark::DoNotOptimize(path);
  }
  state.counters["steps"] = steps;
}

void BM_PathFromStartSquare(benchmark::State& state) { Walk(state, Coord(7, 0), false); }
void BM_PathRoomToRoom(benchmark::State& state) { Walk(state, Coord(2, 2), true); }

void BM_BoardNavMeshBuild(benchmark::State& state) {
  const auto board = Harrowmere(state);
  if (!board) return;
  for (auto _ : state) benchmark::DoNotOptimize(Vesko::BoardNavigation::Build(*board));
}

void BM_NearestPointWithin1000(benchmark::State& state) {
  const auto board = Harrowmere(state);
  if (!board) return;
  const auto navigation = Vesko::BoardNavigation::Build(*board);
  const Engine::Vector3 at = navigation->SquarePosition(Coord(12, 7));
  const Engine::Vector3 extent(Vesko::View::BoardView::kNavMeshSnapExtent);
  for (auto _ : state) benchmark::DoNotOptimize(navigation->Mesh()->FindNearestPoint(at, extent));
  state.counters["polygons"] = navigation->Mesh()->PolygonCount();
}

}  // namespace

BENCHMARK(BM_PathFromStartSquare);
BENCHMARK(BM_PathRoomToRoom);
BENCHMARK(BM_BoardNavMeshBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestPointWithin1000);
BENCHMARK_MAIN();
