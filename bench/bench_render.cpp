// What a frame of the board costs our own code: the update, culling,
// sorting and issuing of 2,000 mesh draws, on llvmpipe through the
// offscreen driver (or the null renderer). The reported time is the CPU
// time of update and draw per frame as the renderer measures it, never the
// rate of frames: under software GL the GPU's share is CPU time as well
// and is reported apart (gpu_ms) where timer queries exist. A fixed count
// of frames: each shown frame costs far more wall time than it reports.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BenchGraphics.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

std::shared_ptr<Mesh> Box() {
  auto mesh = std::make_shared<Mesh>("Box");
  std::vector<Vector3> v;
  std::vector<std::uint32_t> t;
  const Vector3 n[] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  const Vector3 u[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {1, 0, 0}};
  for (int f = 0; f < 6; ++f) {
    const Vector3 w = glm::cross(u[f], n[f]) * -1.0f;
    const auto b = static_cast<std::uint32_t>(v.size());
    const Vector3 c = n[f] * 0.5f;
    v.insert(v.end(), {c - u[f] * 0.5f - w * 0.5f, c + u[f] * 0.5f - w * 0.5f, c + u[f] * 0.5f + w * 0.5f,
                       c - u[f] * 0.5f + w * 0.5f});
    t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  mesh->SetVertices(std::move(v));
  mesh->SetTriangles(std::move(t));
  mesh->RecalculateNormals();
  return mesh;
}

struct BoardScene {
  std::vector<Transform*> moving;
};

// 2,000 pieces on a 50 x 40 grid, four materials, one light, one camera.
BoardScene BuildBoard(int count) {
  BoardScene scene;
  SceneObject* cam = SceneObject::Create("Main Camera");
  cam->transform()->SetPosition({25.0f, 30.0f, -15.0f});
  cam->transform()->LookAt(Vector3(25.0f, 0.0f, 20.0f));
  cam->AddComponent<Camera>()->SetFarClipPlane(200.0f);
  SceneObject* sun = SceneObject::Create("Sun");
  sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<Light>();
  auto mesh = Box();
  std::vector<std::shared_ptr<Material>> materials;
  for (int i = 0; i < 4; ++i) {
    auto m = Material::Create(i % 2 ? "Lit/Simple" : "Unlit/Color");
    m->SetColor(Color(0.2f + 0.2f * i, 0.5f, 0.8f - 0.2f * i, 1.0f));
    materials.push_back(m);
  }
  for (int i = 0; i < count; ++i) {
    SceneObject* o = SceneObject::Create("Piece");
    o->transform()->SetPosition({static_cast<float>(i % 50), 0.0f, static_cast<float>(i / 50)});
    o->transform()->SetLocalScale(Vector3(0.8f));
    o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[static_cast<std::size_t>(i % 4)]);
    if (i % 10 == 0) scene.moving.push_back(o->transform());
  }
  return scene;
}

void RunFrames(benchmark::State& state, RendererBackend backend) {
  if (!Bench::StartBenchGraphics(state, backend)) return;
  BoardScene scene = BuildBoard(static_cast<int>(state.range(0)));
  FrameLoop::Step(1.0f / 60.0f);  // uploads happen here, not in the measured frames
  double gpuTotal = 0.0;
  int gpuFrames = 0;
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    // A tenth of the pieces move each frame, as tokens and dice do.
    for (std::size_t i = 0; i < scene.moving.size(); ++i) {
      Transform* tr = scene.moving[i];
      const Vector3 p = tr->position();
      tr->SetPosition({p.x, 0.25f + 0.25f * std::sin(t * 3.0f + static_cast<float>(i)), p.z});
    }
    FrameLoop::Step(1.0f / 60.0f);
    const FrameStats& s = Graphics::lastFrameStats();
    state.SetIterationTime(s.cpuFrameMs / 1000.0);
    if (s.gpuMs >= 0.0) {
      gpuTotal += s.gpuMs;
      ++gpuFrames;
    }
  }
  const FrameStats& s = Graphics::lastFrameStats();
  state.counters["draws"] = s.drawCalls;
  state.counters["render_cpu_ms"] = s.cpuRenderMs;
  if (gpuFrames > 0) state.counters["gpu_ms"] = gpuTotal / gpuFrames;
  Bench::StopBenchGraphics();
}

void BM_BoardFrame_OpenGL(benchmark::State& state) { RunFrames(state, RendererBackend::OpenGL); }
void BM_BoardFrame_Null(benchmark::State& state) { RunFrames(state, RendererBackend::Null); }

BENCHMARK(BM_BoardFrame_OpenGL)->Arg(2000)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardFrame_Null)->Arg(2000)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
