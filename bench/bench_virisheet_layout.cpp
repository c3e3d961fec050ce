// A full layout pass of a six-player viri sheet: the grid's numbers alone
// (containers and content, with the line lists), and the sheet view's
// whole pass that applies them to its 105 cells, 21 row headers, five
// column headers, three labels and six line renderers, at 3840 x 2160
// with the sheet in its edit-mode column (40% of the width). CPU time and
// heap allocations per pass.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "tests/views/virisheet/ViriSheetTestTree.h"
#include "views/virisheet/ViriSheetLayout.h"
#include "views/virisheet/ViriSheetView.h"

namespace {

using Vesko::View::EViriSheetMode;
using Vesko::View::ViriSheetLayout;

void ReportAllocations(benchmark::State& state, long allocations) {
  state.counters["allocs/pass"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

ViriSheetLayout::Input SixPlayerInput() {
  ViriSheetLayout::Input in;
  in.PixelSize = 1.0f;
  in.Width = 0.4f * 3840.0f;
  in.Height = 2160.0f;
  in.NumPlayers = 6;
  in.SafeRight = 80.0f;
  in.SafeBottom = 80.0f;
  in.CategoryLabelHeight = 80.0f;
  return in;
}

void BM_GridNumbers(benchmark::State& state) {
  ViriSheetLayout::Input in = SixPlayerInput();
  ViriSheetLayout::CachedLayout cache;
  ViriSheetLayout::Result result;
  in.CacheMode = EViriSheetMode::Overview;
  ViriSheetLayout::Compute(in, cache, result);
  in.CacheMode = EViriSheetMode::None;
  const long before = Bench::Allocations();
  for (auto _ : state) {
    ViriSheetLayout::Compute(in, cache, result);
    benchmark::DoNotOptimize(result.GridLinePoints.data());
  }
  ReportAllocations(state, Bench::Allocations() - before);
}
BENCHMARK(BM_GridNumbers);

void BM_SheetViewPass(benchmark::State& state) {
  Engine::FrameLoop::ResetForTests();
  Engine::Screen::SetHeadlessSize(3840, 2160);
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  std::vector<Vesko::Data::GameData::PlayerPtr> players;
  for (int i = 0; i < 6; ++i) {
    const std::string id = "s" + std::to_string(i);
    players.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                                std::string("LinuxPlayer"), std::string()));
  }
  gameData->ACTION_SetPlayers(players);
  Vesko::Logic::GameContext context(gameData, nullptr);
  ViriSheetTesting::SheetTree tree = ViriSheetTesting::BuildSheet(nullptr, {0.4f * 3840.0f, 2160.0f});
  tree.root->SetActive(true);
  tree.view->Init(context);
  tree.view->Layout(EViriSheetMode::Overview);
  tree.view->Layout(EViriSheetMode::None);
  const long before = Bench::Allocations();
  for (auto _ : state) tree.view->Layout(EViriSheetMode::None);
  ReportAllocations(state, Bench::Allocations() - before);
  tree.view->Cleanup();
  Engine::FrameLoop::ResetForTests();
}
BENCHMARK(BM_SheetViewPass);

}  // namespace

BENCHMARK_MAIN();
