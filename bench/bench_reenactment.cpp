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
#include "tests/views/board/reenactment/ReenactmentScene.h"
#include "views/board/cutscene/BoardCutsceneView.h"
#include "views/board/reenactment/BoardReenactmentView.h"

namespace {

using namespace Engine;

// The match, the rig with its cameras and the camera that draws.
struct World {
  Vesko::Events::EventDispatcherRegistry registry;
  std::shared_ptr<Vesko::Data::GameData> gameData = std::make_shared<Vesko::Data::GameData>();
  Vesko::Logic::GameContext context;
  ReenactmentScene::RigView gameView;
  Vesko::Feedback::FeedbackController queue;

  explicit World(const std::vector<std::string>& cameras) {
    auto deck = Vesko::Data::GameCardDeck::CreateFromIds({"Mora", "Tilde", "Vera", "Pike"}, {"stab", "gun"},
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

    rig = ReenactmentScene::MakeCameras(nullptr, registry, cameras);
    gameView.rig = rig;
  }
  Vesko::View::BoardCameraOverMind* rig = nullptr;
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
    auto* stage = room->AddComponent<ReenactmentScene::Stage>();
    ReenactmentScene::PlaceContainers(*stage, room);
    stage->Init(world.context);
    const auto& deck = *world.gameData->CardDeck();
    const Vesko::Data::GameCardSet cards = Vesko::Data::GameCardSet(deck.GetGameCardIdForCardId("Tilde"))
                                               .Add(deck.GetGameCardIdForCardId("stab"))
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
    World world({});
    SceneObject* root = SceneObject::Create("Cutscenes");
    auto* cutscenes = root->AddComponent<ReenactmentScene::Cutscenes>();
    RecordingTimeline* timeline = ReenactmentScene::MakeArrest(root, 4.0);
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
