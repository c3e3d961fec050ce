// What skinned figures cost our own code per frame: 8 figures of 20 bones
// each (a chain of 20 segments, every ring between two segments weighted
// half and half), every bone turned each frame, the palettes computed and
// the figures drawn, on llvmpipe through the offscreen driver and on the
// null renderer (which skins on the CPU). The reported time is the CPU
// time of update and draw per frame as the renderer measures it, never a
// rate of frames.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "BenchFigures.h"
#include "BenchGraphics.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

using Bench::ChainMesh;

std::vector<Transform*> BuildFigures(int figures) {
  Bench::CameraAndLight(1.0f, -6.0f);
  auto mesh = ChainMesh();
  auto material = Material::Create("Lit/Simple");
  std::vector<Transform*> bones;
  for (int f = 0; f < figures; ++f) {
    const std::vector<Transform*> chain = Bench::ChainFigure(SceneObject::Create("Figure"), f, mesh, material);
    bones.insert(bones.end(), chain.begin(), chain.end());
  }
  return bones;
}

void RunFrames(benchmark::State& state, RendererBackend backend) {
  if (!Bench::StartBenchGraphics(state, backend)) return;
  const std::vector<Transform*> bones = BuildFigures(static_cast<int>(state.range(0)));
  FrameLoop::Step(1.0f / 60.0f);
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    for (std::size_t i = 0; i < bones.size(); ++i) {
      const float a = 0.15f * std::sin(t * 2.0f + 0.3f * static_cast<float>(i));
      bones[i]->SetLocalRotation(glm::angleAxis(a, Vector3(0.0f, 0.0f, 1.0f)));
    }
    FrameLoop::Step(1.0f / 60.0f);
    state.SetIterationTime(Graphics::lastFrameStats().cpuFrameMs / 1000.0);
  }
  state.counters["draws"] = Graphics::lastFrameStats().drawCalls;
  state.counters["render_cpu_ms"] = Graphics::lastFrameStats().cpuRenderMs;
  Bench::StopBenchGraphics();
}

void BM_SkinnedFigures_OpenGL(benchmark::State& state) { RunFrames(state, RendererBackend::OpenGL); }
void BM_SkinnedFigures_Null(benchmark::State& state) { RunFrames(state, RendererBackend::Null); }

BENCHMARK(BM_SkinnedFigures_OpenGL)->Arg(8)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkinnedFigures_Null)->Arg(8)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
