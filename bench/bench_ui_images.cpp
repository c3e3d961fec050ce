// The game's images rebuilding their meshes in one frame: 500 sliced
// images (three- and nine-slices, half with kept aspect) and 50 tiled
// frames on one overlay canvas. CPU time and heap allocations per frame
// (counted by a global operator new), for the meshes alone and for the
// whole canvas update that draws them (rebuild and batching).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchAllocations.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/NonDeformingSliceableImage.h"

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::Image;
using Vesko::UI::NonDeformingSliceableImage;

std::shared_ptr<Engine::Sprite> MakeSprite(int w, int h, Vector4 border) {
  auto texture = std::make_shared<Engine::Texture2D>(w, h);
  texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
  return Engine::Sprite::Create(texture, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), Vector2(0.5f),
                                100.0f, border);
}

struct Scene {
  Engine::SceneObject* root = nullptr;
  std::vector<NonDeformingSliceableImage*> images;

  Scene(int sliced, int tiled) {
    Engine::Screen::SetHeadlessSize(1920, 1080);
    root = Engine::SceneObject::Create("Canvas");
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<Engine::UI::Canvas>();
    const auto threeSlice = MakeSprite(300, 100, {40, 0, 40, 0});
    const auto nineSlice = MakeSprite(24, 24, Vector4(8.0f));
    for (int i = 0; i < sliced + tiled; ++i) {
      Engine::SceneObject* o = Engine::SceneObject::Create("Image", root);
      auto* rt = o->AddComponent<Engine::UI::RectTransform>();
      auto* image = o->AddComponent<NonDeformingSliceableImage>();
      if (i < sliced) {
        rt->SetSizeDelta({180.0f + static_cast<float>(i % 7), 40.0f});
        image->SetSprite(i % 2 == 0 ? threeSlice : nineSlice);
        image->SetType(Image::Type::Sliced);
        image->SetPreserveAspect(i % 4 < 2);
      } else {
        // 8-unit tiles over the 184 x 84 middle: 253 quads, and 72 of frame.
        rt->SetSizeDelta({200.0f, 100.0f});
        image->SetSprite(nineSlice);
        image->SetType(Image::Type::Tiled);
      }
      images.push_back(image);
    }
    Engine::UI::Canvas::ForceUpdateCanvases();
  }
  ~Scene() { Engine::Object::DestroyImmediate(root); }
};

void Report(benchmark::State& state, long allocations, const Scene& scene) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  long vertices = 0;
  for (const auto* image : scene.images) vertices += image->canvasRenderer()->vertexCount();
  state.counters["vertices"] = static_cast<double>(vertices);
}

// Every image builds its mesh and hands it to its canvas renderer.
void BM_RebuildMeshes(benchmark::State& state) {
  Scene scene(500, 50);
  const long before = Bench::Allocations();
  for (auto _ : state) {
    for (auto* image : scene.images) image->UpdateGeometry();
  }
  Report(state, Bench::Allocations() - before, scene);
}
BENCHMARK(BM_RebuildMeshes)->Unit(benchmark::kMicrosecond);

// The frame's canvas update with every image's vertices dirty.
void BM_CanvasUpdateWithDirtyImages(benchmark::State& state) {
  Scene scene(500, 50);
  const long before = Bench::Allocations();
  for (auto _ : state) {
    for (auto* image : scene.images) image->SetVerticesDirty();
    Engine::UI::Canvas::ForceUpdateCanvases();
  }
  Report(state, Bench::Allocations() - before, scene);
}
BENCHMARK(BM_CanvasUpdateWithDirtyImages)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
