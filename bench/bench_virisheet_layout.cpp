// A full layout pass of a six-player viri sheet: the grid's numbers alone
// (containers and content, with the line lists), and the sheet view's
// whole pass that applies them to its 105 cells, 21 row headers, five
// column headers, three labels and six line renderers, at 3840 x 2160
// with the sheet in its edit-mode column (40% of the width). CPU time and
// heap allocations per pass.
//
// And the frames of a change of the sheet's column between Overview and
// Edit at 3840 x 2160 on llvmpipe: the in-game layout moves the column's
// anchor every frame, the sheet lays itself out again at its new width,
// and the canvas is drawn. CPU time of the whole frame (our update and
// draw), per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "BenchGraphics.h"
#include "engine/render/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "game/state/GameCardDeck.h"
#include "views/layout/IngameLayout.h"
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

std::shared_ptr<Vesko::Data::GameData> SixPlayerMatch() {
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  std::vector<Vesko::Data::GameData::PlayerPtr> players;
  for (int i = 0; i < 6; ++i) {
    const std::string id = "s" + std::to_string(i);
    players.push_back(std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::Human, id, id,
                                                                std::string("LinuxPlayer"), std::string()));
  }
  gameData->ACTION_SetPlayers(players);
  gameData->ACTION_SetPlayOrder({0, 1, 2, 3, 4, 5});
  std::vector<std::string> ids[3];
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < (c == 2 ? 9 : 6); ++i) ids[c].push_back("card" + std::to_string(c) + "_" + std::to_string(i));
  gameData->ACTION_SetCardDeck(Vesko::Data::GameCardDeck::CreateFromIds(ids[0], ids[1], ids[2]));
  return gameData;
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
  auto gameData = SixPlayerMatch();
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

void BM_ModeChangeFrame_OpenGL(benchmark::State& state) {
  if (!Bench::StartBenchGraphics(state, Engine::RendererBackend::OpenGL, 3840, 2160)) return;
  using Engine::SceneObject;
  using Engine::UI::RectTransform;
  SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<RectTransform>();
  canvasObject->AddComponent<Engine::UI::Canvas>();
  auto* scaler = canvasObject->AddComponent<Engine::UI::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({3840.0f, 2160.0f});
  scaler->SetMatchWidthOrHeight(1.0f);
  SceneObject* layoutObject = SceneObject::Create("IngameLayout", canvasObject);
  layoutObject->SetActive(false);
  auto* layoutRect = layoutObject->AddComponent<RectTransform>();
  layoutRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  layoutRect->SetSizeDelta({0.0f, 0.0f});
  auto* layout = layoutObject->AddComponent<Vesko::View::IngameLayout>();
  auto* right = SceneObject::Create("Right", layoutObject)->AddComponent<RectTransform>();
  right->SetAnchors({0.8f, 0.0f}, {1.0f, 1.0f});
  right->SetSizeDelta({0.0f, 0.0f});
  layout->m_RightContainer = right;
  layoutObject->SetActive(true);

  auto gameData = SixPlayerMatch();
  Vesko::Logic::GameContext context(gameData, nullptr);
  ViriSheetTesting::SheetTree tree = ViriSheetTesting::BuildSheet(right->sceneObject(), {0.0f, 0.0f});
  RectTransform* own = tree.view->m_OurRect.get();
  own->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  own->SetSizeDelta({0.0f, 0.0f});
  tree.root->SetActive(true);
  Engine::FrameLoop::Step(1.0f / 60.0f);
  tree.view->Init(context);
  tree.view->Setup("s0", false, true);
  tree.view->SetVisible(true);
  Engine::FrameLoop::Step(1.0f / 60.0f);  // uploads happen here, not in the measured frames

  EViriSheetMode next = EViriSheetMode::Edit;
  int layouts = tree.view->LayoutPasses();
  for (auto _ : state) {
    if (!layout->HasQueuedModeChange()) {
      layout->ViriSheetModeChangedManually(next, false);
      next = next == EViriSheetMode::Edit ? EViriSheetMode::Overview : EViriSheetMode::Edit;
    }
    Engine::FrameLoop::Step(1.0f / 60.0f);
    state.SetIterationTime(Engine::Graphics::lastFrameStats().cpuFrameMs / 1000.0);
  }
  state.counters["layouts/frame"] =
      benchmark::Counter(static_cast<double>(tree.view->LayoutPasses() - layouts), benchmark::Counter::kAvgIterations);
  tree.view->Cleanup();
  Bench::StopBenchGraphics();
}
BENCHMARK(BM_ModeChangeFrame_OpenGL)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
