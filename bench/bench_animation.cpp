// One frame of the engine's own animation pass: CPU time and heap
// allocations per frame, for 8 figures of 20 bones under state-machine
// animators with two layers (a looping base motion over every bone, an
// override layer over five arm bones, the base cross-fading between two
// motions now and then), and 6 tokens under clip players (a looping bob
// and turn, and a material float on the token's renderer).
//
// Skinning and drawing are measured by the render benchmark; this is the
// pose evaluation and the writes into the scene objects' transforms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "BenchFigures.h"
#include "engine/animation/AnimationDriver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/AnimationHash.h"
#include "engine/math/Quat.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Engine;

constexpr int kFigures = 8;
constexpr int kBones = 20;
constexpr int kTokens = 6;

using Bench::Curve;
using Bench::Q;

// Bone i's path: a chain "B0/B1/..." for the spine (0..9), and two arms of
// five bones under B4.
std::vector<std::string> BonePaths() {
  std::vector<std::string> paths;
  std::string spine;
  for (int i = 0; i < 10; ++i) {
    spine += (i ? "/B" : "B") + std::to_string(i);
    paths.push_back(spine);
  }
  for (int arm = 0; arm < 2; ++arm) {
    std::string p = paths[4];
    for (int i = 0; i < 5; ++i) {
      p += "/A" + std::to_string(arm) + std::to_string(i);
      paths.push_back(p);
    }
  }
  return paths;
}

std::shared_ptr<AnimationClip> Motion(const std::string& name, const std::vector<std::string>& paths, size_t first,
                                      float degrees) {
  auto clip = Bench::KeyedRotationClip(name, paths, first, [degrees](int k) {
    return Quat::Euler(degrees * static_cast<float>(k % 2), degrees * 0.5f, 0.0f);
  });
  // The first animated bone also bobs up and down.
  clip->curves.insert(clip->curves.begin() + 1, Curve(paths[first], CurveTarget::Position, {0.0f, 0.5f, 1.0f},
                                                     {Vector4(0.0f), Vector4(0, 0.1f, 0, 0), Vector4(0.0f)}));
  return clip;
}

void BM_AnimationFrame(benchmark::State& state) {
  const std::vector<std::string> paths = BonePaths();
  const std::vector<std::shared_ptr<AnimationClip>> clips = {Motion("walk", paths, 0, 20.0f), Motion("idle", paths, 0, 5.0f),
                                                             Motion("wave", paths, 15, 40.0f)};
  const auto controller = AnimatorController::FromJson(R"({
    "layers": [{"name": "Base", "states": [{"name": "walk", "clip": "walk", "loop": true},
                                           {"name": "idle", "clip": "idle", "loop": true}]},
               {"name": "Arms", "weight": 0.7, "states": [{"name": "wave", "clip": "wave", "loop": true}]}]})",
                                                       clips);
  std::vector<SceneObject*> roots;
  std::vector<Animator*> animators;
  for (int f = 0; f < kFigures; ++f) {
    SceneObject* root = SceneObject::Create("Figure" + std::to_string(f));
    for (const std::string& path : paths) {
      const size_t slash = path.rfind('/');
      SceneObject* parent = slash == std::string::npos ? root : root->FindChild(path.substr(0, slash));
      SceneObject::Create(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
    }
    auto* animator = root->AddComponent<Animator>();
    animator->SetController(controller);
    animator->Play(AnimationHash("walk"), 0, f * 0.1f);
    animators.push_back(animator);
    roots.push_back(root);
  }
  auto bob = std::make_shared<AnimationClip>();
  bob->name = "bob";
  bob->length = 2.0f;
  bob->wrapMode = WrapMode::Loop;
  bob->curves = {Curve("Model", CurveTarget::Position, {0.0f, 1.0f, 2.0f}, {Vector4(0.0f), Vector4(0, 0.2f, 0, 0), Vector4(0.0f)}),
                 Curve("Model", CurveTarget::Rotation, {0.0f, 2.0f}, {Q(Quat::Identity()), Q(Quat::Euler(0, 180, 0))}),
                 Curve("Model", CurveTarget::MaterialFloat, {0.0f, 2.0f}, {Vector4(0.0f), Vector4(1.0f)})};
  bob->curves.back().property = "_FadeVertical";
  for (int t = 0; t < kTokens; ++t) {
    SceneObject* token = SceneObject::Create("Token" + std::to_string(t));
    SceneObject::Create("Model", token)->AddComponent<MeshRenderer>();
    auto* player = token->AddComponent<ClipPlayer>();
    player->SetClip(bob);
    player->Play();
    roots.push_back(token);
  }
  constexpr float kFrame = 1.0f / 60.0f;
  AnimationDriver::AnimateAll(kFrame);  // binds

  long frame = 0;
  const long before = Bench::Allocations();
  for (auto _ : state) {
    // Every second, one figure cross-fades to its other motion.
    if (++frame % 60 == 0) {
      Animator* a = animators[static_cast<size_t>(frame / 60 % kFigures)];
      a->CrossFade(a->GetCurrentStateInfo(0).name == "walk" ? "idle" : "walk", 0.2f);
    }
    AnimationDriver::AnimateAll(kFrame);
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(Bench::Allocations() - before), benchmark::Counter::kAvgIterations);
  for (SceneObject* root : roots) Object::DestroyImmediate(root);
}
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
