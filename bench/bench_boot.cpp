// What the start of the program costs on the null renderer: from creating
// the application root (every service built in order) to the frame that
// shows the main menu, and then one idle frame of the front end as the CPU
// sees it. The content is the build's own (the data store reads it).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BootMenus.h"
#include "app/AppController.h"
#include "app/AppRoot.h"
#include "core/resources/ResourceSystem.h"
#include "core/storage/FilePersistentStorage.h"
#include "core/storage/PersistentStorage.h"
#include "core/storage/SaveData.h"
#include "core/storage/serializers/JsonSerializer.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/FontRegistry.h"

namespace {

using Qzt::Storage::SaveData;

void OpenStore() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/vesko-bench-boot-XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made ? made : "/tmp");
  }();
  Qzt::Storage::PersistentStorage::Init(std::make_shared<Qzt::Storage::FilePersistentStorage<SaveData>>(
      folder + "/SaveData.vz2", std::make_shared<Qzt::Storage::Serializers::JsonSerializer<SaveData>>()));
}

// A fresh engine, the root, and frames until the main menu shows; returns
// the frames it took. Each pass boots as the program does: the resource
// system too starts afresh (the last root's bundles went with its objects).
int BootToMainMenu() {
  Engine::FrameLoop::ResetForTests();
  Qzt::ResourceSystem::ResourceSystem::ResetForTests();
  Engine::GraphicsSettings graphics;
  graphics.backend = Engine::RendererBackend::Null;
  Engine::Graphics::Initialize(graphics);
  Vesko::AppRoot::Create();
  Vesko::App::RegisterMenus(true, true);
  int frames = 0;
  while (!Vesko::App::MainMenuReached() && frames < 600) {
    Engine::FrameLoop::Step(1.0f / 60.0f);
    ++frames;
  }
  return frames;
}

void Quiet() {
  Engine::Log::SetConsoleOutput(getenv("BENCH_LOG") != nullptr);
  OpenStore();
  Engine::UI::FontRegistry::LoadContentFonts();
}

void BM_BootToMainMenu(benchmark::State& state) {
  Quiet();
  int frames = 0;
  for (auto _ : state) {
    frames = BootToMainMenu();
    if (!Vesko::App::MainMenuReached()) {
      state.SkipWithError("the main menu was not reached");
      break;
    }
  }
  state.counters["frames"] = frames;
  Engine::FrameLoop::ResetForTests();
}
BENCHMARK(BM_BootToMainMenu)->Unit(benchmark::kMillisecond);

void BM_IdleFrontEndFrame(benchmark::State& state) {
  Quiet();
  BootToMainMenu();
  for (int i = 0; i < 10; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);  // settled layout
  for (auto _ : state) Engine::FrameLoop::Step(1.0f / 60.0f);
  Engine::FrameLoop::ResetForTests();
}
BENCHMARK(BM_IdleFrontEndFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
