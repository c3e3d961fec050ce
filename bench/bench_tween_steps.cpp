// One presentation frame with 1,000 running tween steps: CPU time, and heap
// allocations per frame (counted by a global operator new).
//
// The steps move, scale and fade UI objects of one canvas tree in a
// parallel container under the match's controller, as a busy deal or
// card layout does; none finishes within the run.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "BenchAllocations.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "presentation/steps/common/FeedbackFadeAlpha.h"
#include "presentation/steps/common/FeedbackScale.h"
#include "presentation/steps/common/FeedbackTranslate.h"

namespace {

using namespace Vesko::Feedback;
using namespace Vesko::Feedback::Common;

void BM_FrameWithRunningTweenSteps(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine::SceneObject* root = Engine::SceneObject::Create("Canvas");
  root->AddComponent<Engine::UI::RectTransform>();
  auto parallel = std::make_shared<ParallelFeedback>();
  for (int i = 0; i < count; ++i) {
    Engine::SceneObject* card = Engine::SceneObject::Create("Card", root);
    card->AddComponent<Engine::UI::RectTransform>();
    constexpr float kLong = 1e9f;  // never finishes during the run
    switch (i % 3) {
      case 0:
        parallel->Add(std::make_shared<FeedbackTranslate>(card->transform(), Engine::Vector3(0),
                                                          Engine::Vector3(100, 50, 0), kLong, ECoordinates::Anchored,
                                                          EEasing::EaseOutCubic));
        break;
      case 1:
        parallel->Add(std::make_shared<FeedbackScale>(card->transform(), Engine::Vector3(1), Engine::Vector3(1.2f),
                                                      kLong, EEasing::EaseOutBack));
        break;
      default:
        parallel->Add(std::make_shared<FeedbackFadeAlpha>(card->AddComponent<Engine::UI::CanvasGroup>(), 0.0f, 1.0f,
                                                          kLong, EEasing::EaseIn));
        break;
    }
  }
  FeedbackController controller;
  controller.Add(parallel);
  Engine::Time::BeginFrame(1.0f / 60.0f);
  controller.OnUpdate();  // starts every step

  const long before = Bench::Allocations();
  for (auto _ : state) {
    Engine::Time::BeginFrame(1.0f / 60.0f);
    controller.OnUpdate();
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(Bench::Allocations() - before), benchmark::Counter::kAvgIterations);
  state.counters["steps"] = count;
  benchmark::DoNotOptimize(controller.IsFinished());
  Engine::Object::DestroyImmediate(root);
}
BENCHMARK(BM_FrameWithRunningTweenSteps)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
