// Per-frame CPU of our own update and draw while a room's full reenactment
// plays (the stage's models made, faded in and acted out, the rig's
// reenactment cameras switched) and while the arrest cutscene plays with
// four suspects in its slots; on llvmpipe through SDL's offscreen driver
// (OpenGL) and on the null renderer. A frame is the frame loop's step and
// the presentation queue's update; the scene is reset and played again
// whenever it ends.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchGraphics.h"
#include "core/logging/M.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/math/Quat.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Primitives.h"
#include "engine/scene/RecordingAnimator.h"
#include "engine/scene/RecordingTimeline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "views/board/camera/BoardCameraOverMind.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/board/cutscene/BoardCutsceneView.h"
#include "views/board/reenactment/BoardReenactmentView.h"
#include "views/board/reenactment/ModelSuspectView.h"
#include "views/board/reenactment/ModelWeaponView.h"

namespace {

using namespace Engine;
using Vesko::View::BoardCutsceneView;
using Vesko::View::BoardReenactmentView;

// A figure: a body (a cube with a weapon hand and two camera locators) with
// its animator, drawn with one material.
Vesko::View::ModelSuspectView* MakeSuspect(const std::string& name, SceneObject* parent,
                                           const std::shared_ptr<Material>& material) {
  SceneObject* object = SceneObject::Create(name, parent);
  object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Cube());
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(material);
  auto* view = object->AddComponent<Vesko::View::ModelSuspectView>();
  auto locator = [object](const char* part, const Vector3& at) {
    Transform* transform = SceneObject::Create(part, object)->transform();
    transform->SetLocalPosition(at);
    return transform;
  };
  view->SetParts(object->AddComponent<RecordingAnimator>(), renderer, locator("Head", {0.0f, 1.5f, 0.0f}),
                 locator("Hand", {0.6f, 0.8f, 0.0f}), locator("WeaponCamera", {1.5f, 1.0f, 1.5f}));
  object->SetActive(false);
  return view;
}

// The stage's models are figures; the weapons small cubes in the hand.
class BenchStage : public Cloneable<BenchStage, BoardReenactmentView> {
public:
  std::shared_ptr<Material> material = Material::Create("Lit/Simple");
  void FEEDBACK_InstantiateVictim() override {
    if (m_Victim) Object::Destroy(m_Victim.get());
    Vesko::View::ModelSuspectView* victim = MakeSuspect("Victim", sceneObject(), material);
    victim->transform()->SetLocalPosition({-1.5f, 0.0f, 0.0f});
    m_Victim = victim->sceneObject();
    m_VictimAnimator = victim->GetAnimator();
  }
  void SetVictimActive(bool active) override {
    if (m_Victim) m_Victim->SetActive(active);
  }
  IAnimator* GetVictimAnimator() const override { return m_VictimAnimator.get(); }
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspect(const std::string& id) override {
    return MakeSuspect("Suspect_" + id, sceneObject(), material);
  }
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspectSilhouette() override {
    return MakeSuspect("Silhouette", sceneObject(), material);
  }
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeapon(const std::string& id, Transform* parent) override {
    SceneObject* object = SceneObject::Create("Weapon_" + id, parent ? parent->sceneObject() : sceneObject());
    object->transform()->SetLocalScale(Vector3(0.2f, 0.8f, 0.2f));
    object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Cube());
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    auto* view = object->AddComponent<Vesko::View::ModelWeaponView>();
    view->SetParts(renderer, object->transform());
    object->SetActive(false);
    return view;
  }
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeaponSilhouette(Transform* parent) override {
    return FEEDBACK_InstantiateWeapon("Silhouette", parent);
  }
  std::int32_t GetAnimationHashForWeaponId(const std::string&) const override { return 1; }

private:
  Ref<SceneObject> m_Victim;
  Ref<IAnimator> m_VictimAnimator;
};

class BenchCutscenes : public Cloneable<BenchCutscenes, BoardCutsceneView> {
public:
  std::shared_ptr<Material> material = Material::Create("Lit/Simple");
  Vesko::View::SuspectView* InstantiateSuspect(const std::string& id, Transform* container) override {
    Vesko::View::ModelSuspectView* view = MakeSuspect("Model_" + id, container->sceneObject(), material);
    view->SetActive(true);
    return view;
  }
};

class RigView : public Vesko::View::IGameView {
public:
  Vesko::View::CameraOverMind* rig = nullptr;
  Vesko::Host::EAppType GetAppType() const override { return Vesko::Host::EAppType::MainBinary; }
  std::shared_ptr<Vesko::Feedback::IFeedback> OnLobbyCloseFeedback(Vesko::Logic::GameContext&) override {
    return nullptr;
  }
  Vesko::View::CameraOverMind* GetCameraOverMind() override { return rig; }
};

// The match, the rig with its cameras and the camera that draws.
struct World {
  Vesko::Events::EventDispatcherRegistry registry;
  std::shared_ptr<Vesko::Data::GameData> gameData = std::make_shared<Vesko::Data::GameData>();
  Vesko::Logic::GameContext context;
  RigView gameView;
  Vesko::Feedback::FeedbackController queue;

  explicit World(const std::vector<std::string>& cameras) {
    auto deck = Vesko::Data::GameCardDeck::CreateFromIds({"Mora", "Tilde", "Vera", "Pike"}, {"Rope", "Knife"},
                                                        {"Library", "Hall"});
    gameData->ACTION_SetCardDeck(deck);
    std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
    for (const char* id : {"Mora", "Tilde", "Vera", "Pike"}) {
      auto player = std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::AI, id, id, std::nullopt,
                                                              std::nullopt);
      player->ACTION_SetSuspectId(std::string(id), std::nullopt);
      players.push_back(player);
    }
    gameData->ACTION_SetPlayers(players);
    context.SetGameData(gameData);
    context.SetEventDispatcher(&registry);
    context.SetGameView(&gameView);

    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<CameraBrain>();
    SceneObject* light = SceneObject::Create("Light");
    light->AddComponent<Light>();
    light->transform()->SetRotation(Quat::Euler(50.0f, -30.0f, 0.0f));
    SceneObject* parent = SceneObject::Create("Virtual Cameras");
    for (const std::string& name : cameras) {
      SceneObject* camera = SceneObject::Create(name, parent);
      camera->transform()->SetPosition({0.0f, 3.0f, -8.0f});
      camera->AddComponent<VirtualCamera>();
    }
    auto* rig = SceneObject::Create("Rig")->AddComponent<Vesko::View::BoardCameraOverMind>();
    rig->SetVirtualCameraParent(parent->transform());
    rig->Init(Vesko::Data::EGameType::SinglePlayer, &registry, nullptr);
    gameView.rig = rig;
  }
};

// Frames until the benchmark has its iterations; restart() queues the
// scene again whenever the queue drains.
template <class Restart>
void Measure(benchmark::State& state, World& world, Restart restart) {
  FrameLoop::Step(1.0f / 60.0f);  // uploads happen here, not in the measured frames
  int mostDraws = 0;
  for (auto _ : state) {
    if (world.queue.IsFinished()) restart();
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::Step(1.0f / 60.0f);
    world.queue.OnUpdate();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    mostDraws = std::max(mostDraws, Graphics::lastFrameStats().drawCalls);
  }
  state.counters["most_draws"] = mostDraws;
}

void RunReenactment(benchmark::State& state, RendererBackend backend) {
  if (!Bench::StartBenchGraphics(state, backend)) return;
  QztLogger::M::SetLogsEnabled(false);
  {
    World world({"Reenactment", "ReenactmentSuspect", "ReenactmentWeapon", "ReenactmentEnd", "Library"});
    SceneObject* room = SceneObject::Create("Library");
    auto* stage = room->AddComponent<BenchStage>();
    // The cameras' containers stand back from the figures, facing them.
    auto container = [room](const char* name, const Vector3& at) {
      Transform* transform = SceneObject::Create(name, room)->transform();
      transform->SetLocalPosition(at);
      return transform;
    };
    stage->SetContainers(container("Suspect", {0.0f, 0.0f, 0.0f}), container("Victim", {-1.5f, 0.0f, 0.0f}),
                         container("Overview", {0.0f, 2.0f, -7.0f}), container("SuspectCloseUp", {0.0f, 1.5f, -3.0f}),
                         container("WeaponCloseUp", {1.0f, 1.0f, -2.0f}), container("End", {0.0f, 2.0f, -5.0f}));
    stage->Init(world.context);
    const auto& deck = *world.gameData->CardDeck();
    const Vesko::Data::GameCardSet cards = Vesko::Data::GameCardSet(deck.GetGameCardIdForCardId("Tilde"))
                                               .Add(deck.GetGameCardIdForCardId("Knife"))
                                               .Add(deck.GetGameCardIdForCardId("Library"));
    auto& views = world.registry.ViewFeedbackDispatchers;
    bool play = true;
    Measure(state, world, [&] {
      // The full version, then leaving the stage, again and again.
      if (play) world.queue.Add(views.PlayReenactmentDispatcher.Dispatch(std::string("Library"), cards));
      else world.queue.Add(views.ExitReenactmentDispatcher.Dispatch());
      play = !play;
    });
    stage->Cleanup();
  }
  Bench::StopBenchGraphics();
}

void RunArrest(benchmark::State& state, RendererBackend backend) {
  if (!Bench::StartBenchGraphics(state, backend)) return;
  QztLogger::M::SetLogsEnabled(false);
  {
    World world({"ArrestCamera"});
    SceneObject* root = SceneObject::Create("Cutscenes");
    auto* cutscenes = root->AddComponent<BenchCutscenes>();
    SceneObject* arrest = SceneObject::Create("Arrest", root);
    auto* timeline = arrest->AddComponent<RecordingTimeline>();
    timeline->duration = 4.0;
    int slot = 0;
    for (const char* name : {"Winner", "Arrested", "p1", "p2", "ExtraWin", "ExtraLoss"})
      SceneObject::Create(name, arrest)->transform()->SetLocalPosition({1.2f * static_cast<float>(slot++), 0.0f, 0.0f});
    cutscenes->SetTimeline(Vesko::View::ECutscene::Arrest, timeline);
    cutscenes->Init(world.context);
    auto& views = world.registry.ViewFeedbackDispatchers;
    Measure(state, world, [&] {
      world.queue.Add(views.SetupArrestCutscene.Dispatch(std::string("Mora"), std::string("Tilde"), true));
      world.queue.Add(views.PlayCutscene.Dispatch(Vesko::View::ECutscene::Arrest));
      world.queue.Add(views.SetupArrestCutsceneAnimations.Dispatch(std::string("Mora"), std::string("Tilde"), true));
    });
    cutscenes->Cleanup();
  }
  Bench::StopBenchGraphics();
}

void BM_ReenactmentFrame_OpenGL(benchmark::State& state) { RunReenactment(state, RendererBackend::OpenGL); }
void BM_ReenactmentFrame_Null(benchmark::State& state) { RunReenactment(state, RendererBackend::Null); }
void BM_ArrestCutsceneFrame_OpenGL(benchmark::State& state) { RunArrest(state, RendererBackend::OpenGL); }
void BM_ArrestCutsceneFrame_Null(benchmark::State& state) { RunArrest(state, RendererBackend::Null); }

}  // namespace

BENCHMARK(BM_ReenactmentFrame_OpenGL)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReenactmentFrame_Null)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrestCutsceneFrame_OpenGL)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrestCutsceneFrame_Null)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return Bench::RunOffscreenBenchmarks(argc, argv); }
