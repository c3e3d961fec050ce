// What the title screen costs a frame once it shows: the real title (its
// clip, the logo's clip, the particles, the pulsing start button) on the
// null renderer, where the clips are decoded and timed but not uploaded,
// booted as the program boots without a window (the splash in no time, the
// privacy flow skipped). Also how many frames the title takes from its
// first showing to its wait for the start press.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "BenchRoot.h"
#include "app/AppRoot.h"
#include "core/resources/ResourceSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/FontRegistry.h"
#include "frontend/boot/BootMenus.h"
#include "ui/menus/GDPRFlow.h"
#include "ui/menus/MenuFactory.h"

namespace {

// The start button holds the selection once the title waits for its press.
bool TitleWaits() {
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  Engine::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  return selected && selected->name() == "StartButton";
}

// Frames (60 a second, the clips' worker given its time) until the title
// waits; -1 when it never does.
int BootToTheTitle() {
  Bench::CreateNullRendererRoot();
  Vesko::UI::MenuSystem::GDPRFlow::SetSkipped(true);
  if (auto* factory = Vesko::UI::MenuSystem::MenuFactory::Instance())
    Vesko::RegisterBootMenus(*factory, {false, true, false});
  for (int frames = 0; frames < 1200; ++frames) {
    if (TitleWaits()) return frames;
    Engine::FrameLoop::Step(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return -1;
}

void BM_TitleFrameNullRenderer(benchmark::State& state) {
  Engine::Log::SetConsoleOutput(getenv("BENCH_LOG") != nullptr);
  Bench::OpenTemporaryStore("vesko-bench-title");
  Engine::UI::FontRegistry::LoadContentFonts();
  const int frames = BootToTheTitle();
  if (frames < 0) {
    state.SkipWithError("the title never waited for its press (is the content built?)");
    Engine::FrameLoop::ResetForTests();
    return;
  }
  for (auto _ : state) Engine::FrameLoop::Step(1.0f / 60.0f);
  state.counters["frames_to_the_press"] = frames;
  Engine::FrameLoop::ResetForTests();
}
BENCHMARK(BM_TitleFrameNullRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
