// What a frame of a menu with six live suspects costs our own code: a base
// camera, the UI camera with a canvas of six panels, and six render
// studios on the manager's grid whose cameras are stacked after the UI
// camera, each drawing its suspect (a few lit boxes) over its panel; every
// frame each studio renews its stack entry and its lens shift puts the
// model on its panel, as the menu's model widgets do. Update and draw on
// llvmpipe through the offscreen driver (or the null renderer); the
// reported time is the renderer's CPU time of update and draw per frame,
// as in bench_render.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchGraphics.h"
#include "core/logging/M.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Primitives.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/renderstudio/RenderStudio.h"
#include "ui/renderstudio/RenderStudioCamera.h"
#include "ui/renderstudio/RenderStudioManager.h"
#include "views/board/studio/StudioSuspectView.h"

namespace {

using namespace Engine;
using Vesko::UI::RenderStudio;
using Vesko::UI::RenderStudioCamera;
using Vesko::UI::RenderStudioManager;
using Vesko::View::StudioSuspectView;

constexpr int kStudios = 6;
constexpr int kStudioLayer = 12;

struct Menu {
  Camera* base = nullptr;
  std::vector<StudioSuspectView*> suspects;
};

// A suspect stand-in: a body, a head and two arms.
void AddSuspect(Transform* locator, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
  const Vector3 parts[][2] = {{{0, 0.6f, 0}, {0.5f, 1.2f, 0.3f}},
                              {{0, 1.45f, 0}, {0.35f, 0.35f, 0.35f}},
                              {{-0.35f, 0.7f, 0}, {0.15f, 0.9f, 0.15f}},
                              {{0.35f, 0.7f, 0}, {0.15f, 0.9f, 0.15f}}};
  for (const auto& part : parts) {
    SceneObject* piece = SceneObject::Create("Part", locator->sceneObject());
    piece->SetLayer(kStudioLayer);
    piece->transform()->SetLocalPosition(part[0]);
    piece->transform()->SetLocalScale(part[1]);
    piece->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    piece->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
}

Menu Build() {
  Menu menu;
  menu.base = SceneObject::Create("FrontendCamera")->AddComponent<Camera>();
  menu.base->SetCullingMask(LayerMask(0u));
  auto* uiCamera = SceneObject::Create("UICamera")->AddComponent<Camera>();
  uiCamera->SetRenderType(CameraRenderType::Overlay);
  uiCamera->SetCullingMask(LayerMask(~(1u << kStudioLayer)));
  menu.base->cameraStack().Add(uiCamera);
  SceneObject* canvasObject = SceneObject::Create("Canvas");
  canvasObject->AddComponent<UI::RectTransform>();
  auto* canvas = canvasObject->AddComponent<UI::Canvas>();
  canvas->SetRenderMode(UI::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(uiCamera);
  for (int i = 0; i < kStudios; ++i) {
    SceneObject* panel = SceneObject::Create("Panel", canvasObject);
    auto* rect = panel->AddComponent<UI::RectTransform>();
    rect->SetSizeDelta(Vector2(180, 420));
    rect->SetAnchoredPosition(Vector2((i - 2.5f) * 200.0f, 0.0f));
    panel->AddComponent<UI::Image>()->SetColor(Color(0.85f, 0.8f, 0.68f, 1.0f));
  }

  auto* manager = SceneObject::Create("RenderStudios")->AddComponent<RenderStudioManager>();
  manager->transform()->SetPosition(Vector3(1000.0f, 0.0f, 0.0f));
  manager->SetBaseCamera(menu.base);
  auto mesh = Primitives::Cube();
  for (int i = 0; i < kStudios; ++i) {
    SceneObject* studioObject = SceneObject::Create("SuspectStudio");
    studioObject->SetActive(false);
    SceneObject* cameraObject = SceneObject::Create("StudioCamera" + std::to_string(i), studioObject);
    cameraObject->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, -4.0f));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetRenderType(CameraRenderType::Overlay);
    camera->SetCullingMask(LayerMask(1u << kStudioLayer));
    camera->SetFarClipPlane(10.0f);
    auto* studio = studioObject->AddComponent<RenderStudio>();
    studio->SetCamera(camera);
    auto* lens = cameraObject->AddComponent<RenderStudioCamera>();
    lens->SetCamera(camera);
    Transform* locator = SceneObject::Create("Locator", studioObject)->transform();
    SceneObject::Create("Sun", studioObject)->AddComponent<Light>()->SetIntensity(1.0f);
    auto material = Material::Create("Lit/Simple");
    material->SetColor(Color(0.2f + 0.12f * i, 0.5f, 0.9f - 0.12f * i, 1.0f));
    AddSuspect(locator, mesh, material);
    auto* view = studioObject->AddComponent<StudioSuspectView>();
    view->Stage().SetRenderStudio(studio);
    view->Stage().SetCamera(lens);
    view->Stage().SetLocator(locator);
    studioObject->SetActive(true);
    view->Init();
    menu.suspects.push_back(view);
  }
  return menu;
}

void RunFrames(benchmark::State& state, RendererBackend backend) {
  if (!Bench::StartBenchGraphics(state, backend)) return;
  QztLogger::M::SetLogsEnabled(false);
  Menu menu = Build();
  FrameLoop::Step(1.0f / 60.0f);  // uploads happen here, not in the measured frames
  int frame = 0;
  for (auto _ : state) {
    // The widgets follow their panels (which sway a little) every frame.
    const float sway = 0.01f * static_cast<float>(frame++ % 30);
    for (int i = 0; i < kStudios; ++i)
      menu.suspects[static_cast<std::size_t>(i)]->UpdatePosition((i + 0.5f) / kStudios + sway, 0.3f, 0.0f);
    FrameLoop::Step(1.0f / 60.0f);
    state.SetIterationTime(Graphics::lastFrameStats().cpuFrameMs / 1000.0);
  }
  const FrameStats& s = Graphics::lastFrameStats();
  state.counters["draws"] = s.drawCalls;
  state.counters["render_cpu_ms"] = s.cpuRenderMs;
  state.counters["stacked"] = menu.base->cameraStack().Count();
  Bench::StopBenchGraphics();
}

void BM_SixSuspectStudiosMenuFrame_OpenGL(benchmark::State& state) { RunFrames(state, RendererBackend::OpenGL); }
void BM_SixSuspectStudiosMenuFrame_Null(benchmark::State& state) { RunFrames(state, RendererBackend::Null); }

}  // namespace

BENCHMARK(BM_SixSuspectStudiosMenuFrame_OpenGL)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixSuspectStudiosMenuFrame_Null)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
