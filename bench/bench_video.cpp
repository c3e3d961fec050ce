// What the title clip costs: the time from asking the player to prepare to
// its first frame in the texture (the worker opens the clip and decodes one
// frame), and the CPU of one frame of playback on the main thread's side and
// the worker's: decoding and converting a frame, handing it to the texture
// and the frame that uploads and draws it (llvmpipe through the offscreen
// driver, and the null renderer, where frames are decoded but not converted).

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "BenchGraphics.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/VideoClip.h"
#include "engine/async/MainThread.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Primitives.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"

using namespace Engine;

namespace {

// Null, with the benchmark skipped, when the content has not been built.
std::shared_ptr<VideoClip> TitleClip(benchmark::State& state) {
  std::ifstream in(Application::StreamingAssetsPath() + "/pc/splash/Video/Title.webm", std::ios::binary);
  if (!in) {
    state.SkipWithError("the title clip is not built (ninja content)");
    return nullptr;
  }
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return std::make_shared<VideoClip>("Title", std::move(bytes));
}

void BM_TitleClipFirstFrame(benchmark::State& state, RendererBackend backend) {
  if (!Bench::StartBenchGraphics(state, backend)) return;
  auto clip = TitleClip(state);
  if (clip) {
    SceneObject* o = SceneObject::Create("Title video");
    for (auto _ : state) {
      auto* player = o->AddComponent<VideoPlayer>();
      player->SetClip(clip);
      const auto start = std::chrono::steady_clock::now();
      player->Prepare();
      while (!player->isPrepared()) {
        MainThread::Pump();
        std::this_thread::yield();
      }
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      Object::DestroyImmediate(player);
    }
    Object::DestroyImmediate(o);
  }
  Bench::StopBenchGraphics();
}

void BM_TitleClipFrame(benchmark::State& state, RendererBackend backend) {
  if (!Bench::StartBenchGraphics(state, backend, 640, 360)) return;
  auto clip = TitleClip(state);
  VideoDecoder decoder;
  std::string error;
  if (clip && !decoder.Open(clip->bytes(), "", error)) state.SkipWithError(error.c_str());
  if (clip && error.empty()) {
    const bool convert = !Graphics::isNullRenderer();
    // The clip on a quad filling an orthographic camera's view.
    SceneObject* cam = SceneObject::Create("Camera");
    cam->transform()->SetPosition({0.0f, 0.0f, -1.0f});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(0.5f);
    auto texture = std::make_shared<Texture2D>(decoder.width(), decoder.height());
    auto material = Material::Create("Unlit/Texture");
    material->SetTexture("_MainTex", texture);
    SceneObject* quad = SceneObject::Create("Screen");
    quad->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Quad(16.0f / 9.0f, 1.0f));
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    FrameLoop::Step(1.0f / 24.0f);
    DecodedVideoFrame frame;
    double decodeSeconds = 0.0, frameSeconds = 0.0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      if (decoder.Next(frame, convert, error) != VideoDecoder::Result::Frame) {
        decoder.Rewind(error);
        decoder.Next(frame, convert, error);
      }
      const auto decoded = std::chrono::steady_clock::now();
      if (convert) texture->SwapPixels32(frame.pixels);
      FrameLoop::Step(1.0f / 24.0f);
      const auto shown = std::chrono::steady_clock::now();
      decodeSeconds += std::chrono::duration<double>(decoded - start).count();
      frameSeconds += std::chrono::duration<double>(shown - decoded).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["decode_ms"] = decodeSeconds / n * 1000.0;
    state.counters["upload_and_frame_ms"] = frameSeconds / n * 1000.0;
    state.counters["pixels"] = decoder.width() * decoder.height();
  }
  Bench::StopBenchGraphics();
}

BENCHMARK_CAPTURE(BM_TitleClipFirstFrame, gl, RendererBackend::OpenGL)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleClipFirstFrame, null, RendererBackend::Null)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleClipFrame, gl, RendererBackend::OpenGL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TitleClipFrame, null, RendererBackend::Null)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
