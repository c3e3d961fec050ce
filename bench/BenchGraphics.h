#pragma once
// The renderer set up for a frame benchmark: a hidden window (1280 x 720 unless asked)
// without vsync or multisampling, on the asked back-end (the OpenGL one on
// llvmpipe through SDL's offscreen driver, see RunOffscreenBenchmarks).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/FrameLoop.h"

namespace Bench {

// False, with the benchmark skipped, when OpenGL was asked for and none came up.
inline bool StartBenchGraphics(benchmark::State& state, Engine::RendererBackend backend, int width = 1280,
                               int height = 720) {
  using namespace Engine;
  Log::SetConsoleOutput(false);
  // A reset drops frame hooks, so it comes before the renderer starts.
  FrameLoop::ResetForTests();
  GraphicsSettings settings;
  settings.backend = backend;
  settings.window.width = width;
  settings.window.height = height;
  settings.window.hidden = true;
  Graphics::Initialize(settings);
  if (backend == RendererBackend::OpenGL && Graphics::isNullRenderer()) {
    state.SkipWithError("no OpenGL here");
    Graphics::Shutdown();
    return false;
  }
  QualitySettings::SetVSyncCount(0);
  QualitySettings::SetAntiAliasing(0);
  return true;
}

inline void StopBenchGraphics() {
  Engine::FrameLoop::ResetForTests();
  Engine::Graphics::Shutdown();
}

inline int RunOffscreenBenchmarks(int argc, char** argv) {
  // No display needed: EGL on llvmpipe through SDL's offscreen driver.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace Bench
