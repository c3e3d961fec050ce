// Physics dice on the null renderer: one throw of two dice simulated to
// rest (the steps per throw are reported), and one frame of the replay, that
// is one fixed step writing both dice's next recorded pose, with the dice
// drawn.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchGraphics.h"
#include "core/logging/M.h"
#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Dice.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/content/DieFace.h"
#include "game/utils/SeededRandom.h"
#include "views/board/dice/DicePhysicsSimulator.h"
#include "views/board/dice/DiceUtils.h"
#include "views/board/dice/StaticDie.h"

namespace {

using Engine::Vector3;
using Vesko::View::DicePhysicsSimulator;

// Holds plain pointers to components made by AddComponent and frees nothing. dice has the same
// order as the array given to the simulator, so index i means the same die in both.
struct Tray {
  std::vector<Vesko::View::Die*> dice;
  DicePhysicsSimulator* simulator = nullptr;
  Engine::Camera* camera = nullptr;
};

void Wall(const Vector3& position, const Vector3& size) {
  Engine::SceneObject* object = Engine::SceneObject::Create("Wall");
  object->SetTag("Tray");
  object->transform()->SetPosition(position);
  object->AddComponent<Engine::BoxCollider>()->SetSize(size);
}

Tray BuildTray() {
  Tray tray;
  // The floor is 1 thick and centred at y -0.5, so its top lies at y 0. The side walls are 1 thick
  // and centred 5.5 from the middle, so their inner faces stand at 5 and leave a 10 by 10 floor.
  Wall({0.0f, -0.5f, 0.0f}, {12.0f, 1.0f, 12.0f});
  Wall({0.0f, 5.0f, 5.5f}, {12.0f, 10.0f, 1.0f});
  Wall({0.0f, 5.0f, -5.5f}, {12.0f, 10.0f, 1.0f});
  Wall({5.5f, 5.0f, 0.0f}, {1.0f, 10.0f, 12.0f});
  Wall({-5.5f, 5.0f, 0.0f}, {1.0f, 10.0f, 12.0f});
  const auto mesh = Engine::Dice::CreateMesh();
  std::vector<std::shared_ptr<Vesko::DataStore::DieFace>> faces;
  // The order counts, as a value's place in the list is its face index. Entries i and 5 - i add up
  // to 7: 3 and 4, 1 and 6, 2 and 5.
  for (int pips : {3, 1, 2, 5, 6, 4}) {
    faces.push_back(std::make_shared<Vesko::DataStore::DieFace>());
    faces.back()->Value = pips;
  }
  auto array = std::make_shared<DicePhysicsSimulator::DieArray>();
  for (int i = 0; i < 2; ++i) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Die");
    object->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.0f));
    object->AddComponent<Engine::Rigidbody>();
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<Engine::MeshRenderer>();
    auto* die = object->AddComponent<Vesko::View::StaticDie>();
    const Vesko::View::DiceSettings settings;
    die->ApplySettings(&settings);
    die->Init("Regular", faces);
    tray.dice.push_back(die);
    array->push_back(die);
  }
  tray.simulator = Engine::SceneObject::Create("Dice")->AddComponent<DicePhysicsSimulator>();
  tray.simulator->SetPhysicsScene(Engine::PhysicsWorld::Default().scene());
  tray.simulator->Init(array);
  Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Dice Camera");
  // This pose is an input to the throws, not just to the drawing: Prepare passes the camera to
  // GetThrowParametersForDie.
  cameraObject->transform()->SetPosition({0.0f, 12.0f, 0.0f});
  cameraObject->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
  tray.camera = cameraObject->AddComponent<Engine::Camera>();
  return tray;
}

// The start poses and release throws of a seed.
std::vector<Vesko::View::SThrowParameters> Prepare(const Tray& tray, std::uint32_t seed) {
  Vesko::Utils::SeededRandom random(static_cast<std::int32_t>(seed));
  for (std::size_t i = 0; i < tray.dice.size(); ++i) {
    const Vector3 angles(static_cast<float>(random.Next(0, 360)), static_cast<float>(random.Next(0, 360)),
                         static_cast<float>(random.Next(0, 360)));
    // Die 0 starts at x -1 and die 1 at x 1, both at y 2, clear of each other and of the floor.
    tray.dice[i]->WriteDieParams(
        {Vector3(-1.0f + 2.0f * static_cast<float>(i), 2.0f, 0.0f), Engine::Quat::Euler(angles), false});
  }
  // Installed before the throws are asked for. The lambda copies seed, so it stays valid after
  // Prepare returns, and it gives the same value at every call. The unsigned product wraps at 32
  // bits: seed 1 gives 2654435761, seed 2 gives 1013904226.
  Vesko::View::DiceUtils::SetSeedSource([seed] { return seed * 2654435761u; });
  std::vector<Vesko::View::SThrowParameters> throws;
  for (std::size_t i = 0; i < tray.dice.size(); ++i)
    throws.push_back(Vesko::View::DiceUtils::GetThrowParametersForDie(*tray.camera, static_cast<int>(i), {0.0f, 0.0f},
                                                                     {0.0f, 0.0f}, 3.0f, 0.5f, false, {0.0f, 0.0f}));
  return throws;
}

void BM_TwoDiceThrowToRest(benchmark::State& state) {
  if (!Bench::StartBenchGraphics(state, Engine::RendererBackend::Null)) return;
  QztLogger::M::SetLogsEnabled(false);
  Tray tray = BuildTray();
  std::uint32_t seed = 1;
  double steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Seeds count up from 1 in each run, so the time is a mean over different but repeatable
    // throws. Preparing them is not timed.
    const auto throws = Prepare(tray, seed++);
    state.ResumeTiming();
    tray.simulator->SimulateThrow(throws, std::nullopt, false);
    steps += tray.simulator->LastSimulationSteps();
  }
  state.counters["steps_per_throw"] = benchmark::Counter(steps / static_cast<double>(state.iterations()));
  QztLogger::M::SetLogsEnabled(true);
  Bench::StopBenchGraphics();
}
BENCHMARK(BM_TwoDiceThrowToRest)->Unit(benchmark::kMicrosecond);

void BM_TwoDiceReplayFrame(benchmark::State& state) {
  if (!Bench::StartBenchGraphics(state, Engine::RendererBackend::Null)) return;
  QztLogger::M::SetLogsEnabled(false);
  Tray tray = BuildTray();
  // One throw, with seed 7, is simulated before the loop and its recording is used throughout, so
  // every run replays the same throw.
  tray.simulator->SimulateThrow(Prepare(tray, 7), std::nullopt, false);
  const auto recording = tray.simulator->FetchSimulationRollReplayData();
  // The fixed step is set to the very delta passed to Step, so that a frame advances one fixed
  // step; a different delta could give frames with none or several.
  Engine::Time::SetFixedDeltaTime(DicePhysicsSimulator::kStepSeconds);
  for (auto _ : state) {
    // Starts the recording over once it has ended, so the loop does not go on measuring idle dice.
    // The restart counts towards that frame's time.
    if (!tray.simulator->IsReplaying()) tray.simulator->ReplayThrow(recording);
    Engine::FrameLoop::Step(DicePhysicsSimulator::kStepSeconds);
  }
  QztLogger::M::SetLogsEnabled(true);
  Bench::StopBenchGraphics();
}
BENCHMARK(BM_TwoDiceReplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
