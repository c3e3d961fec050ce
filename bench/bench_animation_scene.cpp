// The animation layer's whole frame: CPU time per frame of our own update
// and draw (as the renderer measures it) for 8 skinned figures of 20 bones
// under state-machine animators with two layers (a looping base motion over
// every bone, an override over the top five, one figure cross-fading to its
// other motion every second), 6 tokens under clip players (a bob and turn),
// 2 looping timelines (an activation track and an animation track each)
// and 4 particle systems of 200 particles, on llvmpipe through SDL's
// offscreen driver and on the null renderer (which skins on the CPU). Never
// a rate of frames.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "BenchGraphics.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/AnimationHash.h"
#include "engine/math/Quat.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/geometry/Lathe.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineDirector.h"

namespace {

using namespace Engine;
using Bench::Curve;
using Bench::kBones;
using Bench::Q;

constexpr int kFigures = 8;
constexpr int kTokens = 6;
constexpr int kTimelines = 2;
constexpr int kParticleSystems = 4;
constexpr int kParticles = 200;

// The chain's bones are all named "Bone": bone i's path is "Bone" i + 1 times.
std::vector<std::string> BonePaths() {
  std::vector<std::string> paths;
  std::string path;
  for (int b = 0; b < kBones; ++b) {
    path += b ? "/Bone" : "Bone";
    paths.push_back(path);
  }
  return paths;
}

std::shared_ptr<AnimationClip> Sway(const std::string& name, const std::vector<std::string>& paths, size_t first,
                                    float degrees) {
  return Bench::KeyedRotationClip(name, paths, first, [degrees](int k) {
    return Quat::Euler(0.0f, 0.0f, degrees * ((k % 2) ? 1.0f : -1.0f));
  });
}

struct Scene {
  std::vector<Animator*> animators;
};

Scene Build() {
  Scene scene;
  Bench::CameraAndLight(1.5f, -9.0f);

  const std::vector<std::string> paths = BonePaths();
  const std::vector<std::shared_ptr<AnimationClip>> clips = {
      Sway("sway", paths, 0, 8.0f), Sway("still", paths, 0, 2.0f), Sway("wave", paths, kBones - 5, 25.0f)};
  const auto controller = AnimatorController::FromJson(R"({
    "layers": [{"name": "Base", "states": [{"name": "sway", "clip": "sway", "loop": true},
                                           {"name": "still", "clip": "still", "loop": true}]},
               {"name": "Top", "weight": 0.7, "states": [{"name": "wave", "clip": "wave", "loop": true}]}]})",
                                                       clips);
  auto mesh = Bench::ChainMesh();
  auto material = Material::Create("Lit/Simple");
  for (int f = 0; f < kFigures; ++f) {
    SceneObject* figure = SceneObject::Create("Figure" + std::to_string(f));
    Bench::ChainFigure(figure, f, mesh, material);
    auto* animator = figure->AddComponent<Animator>();
    animator->SetController(controller);
    animator->Play(AnimationHash("sway"), 0, static_cast<float>(f) * 0.1f);
    animator->Play(AnimationHash("wave"), 1, static_cast<float>(f) * 0.05f);
    scene.animators.push_back(animator);
  }

  auto bob = std::make_shared<AnimationClip>();
  bob->name = "bob";
  bob->length = 2.0f;
  bob->wrapMode = WrapMode::Loop;
  bob->curves = {Curve("Model", CurveTarget::Position, {0.0f, 1.0f, 2.0f},
                       {Vector4(0.0f), Vector4(0, 0.2f, 0, 0), Vector4(0.0f)}),
                 Curve("Model", CurveTarget::Rotation, {0.0f, 2.0f}, {Q(Quat::Identity()), Q(Quat::Euler(0, 180, 0))})};
  auto pawn = Lathe::Pawn(0.4f, 24);
  auto tokenMaterial = Material::Create("Lit/Simple");
  for (int t = 0; t < kTokens; ++t) {
    SceneObject* token = SceneObject::Create("Token" + std::to_string(t));
    token->transform()->SetPosition({-2.5f + static_cast<float>(t), 0.0f, -1.5f});
    SceneObject* model = SceneObject::Create("Model", token);
    model->AddComponent<MeshFilter>()->SetSharedMesh(pawn);
    model->AddComponent<MeshRenderer>()->SetSharedMaterial(tokenMaterial);
    auto* player = token->AddComponent<ClipPlayer>();
    player->SetClip(bob);
    player->Play();
  }

  // Each timeline blinks a marker and re-enters a figure's base state; it
  // loops by being played again when it stops.
  const auto timeline = TimelineAsset::FromJson(R"({"duration": 2.0, "tracks": [
      {"kind": "activation", "binding": "Marker", "clips": [{"start": 0.5, "end": 1.5}]},
      {"kind": "animation", "binding": "Figure", "clips": [{"start": 0.25, "state": "still", "blendIn": 0.2},
                                                           {"start": 1.25, "state": "sway", "blendIn": 0.2}]}]})");
  for (int i = 0; i < kTimelines; ++i) {
    SceneObject* holder = SceneObject::Create("Timeline" + std::to_string(i));
    SceneObject::Create("Marker", holder);
    scene.animators[static_cast<size_t>(i)]->sceneObject()->transform()->SetParent(holder->transform(), true);
    scene.animators[static_cast<size_t>(i)]->sceneObject()->SetName("Figure");
    auto* director = holder->AddComponent<TimelineDirector>();
    director->asset = timeline;
    director->Stopped().Add(director, [director](ITimeline&) { director->Play(); });
    director->Play();
  }

  auto particleMaterial = Material::Create("Particles/Alpha Blended");
  for (int p = 0; p < kParticleSystems; ++p) {
    SceneObject* emitter = SceneObject::Create("Particles" + std::to_string(p));
    emitter->transform()->SetPosition({-3.0f + 2.0f * static_cast<float>(p), 2.5f, 0.0f});
    auto* system = emitter->AddComponent<ParticleSystem>();
    system->seed = static_cast<std::uint32_t>(p + 1);
    system->maxParticles = kParticles;
    system->startLifetime = {2.0f, 2.0f};
    system->rateOverTime = static_cast<float>(kParticles) / 2.0f;
    system->startSpeed = {0.5f, 1.5f};
    system->startSize = {0.05f, 0.1f};
    system->gravityModifier = 0.2f;
    emitter->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(particleMaterial);
    system->Play();
  }
  return scene;
}

void RunFrames(benchmark::State& state, RendererBackend backend) {
  if (!Bench::StartBenchGraphics(state, backend)) return;
  Scene scene = Build();
  // Two seconds in: the particle systems are full and every timeline has
  // gone round once.
  for (int i = 0; i < 120; ++i) FrameLoop::Step(1.0f / 60.0f);
  long frame = 0;
  for (auto _ : state) {
    if (++frame % 60 == 0) {
      Animator* a = scene.animators[static_cast<size_t>(frame / 60 % kFigures)];
      a->CrossFade(a->GetCurrentStateInfo(0).name == "sway" ? "still" : "sway", 0.2f);
    }
    FrameLoop::Step(1.0f / 60.0f);
    state.SetIterationTime(Graphics::lastFrameStats().cpuFrameMs / 1000.0);
  }
  state.counters["draws"] = Graphics::lastFrameStats().drawCalls;
  state.counters["render_cpu_ms"] = Graphics::lastFrameStats().cpuRenderMs;
  Bench::StopBenchGraphics();
}

void BM_AnimatedScene_OpenGL(benchmark::State& state) { RunFrames(state, RendererBackend::OpenGL); }
void BM_AnimatedScene_Null(benchmark::State& state) { RunFrames(state, RendererBackend::Null); }

BENCHMARK(BM_AnimatedScene_OpenGL)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimatedScene_Null)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
