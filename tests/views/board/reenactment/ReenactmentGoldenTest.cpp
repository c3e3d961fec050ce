// Pictures of a room's reenactment and of the arrest, drawn offscreen.
// For each kind of weapon motion the accusation's reenactment is staged
// (the victim, the suspect holding the weapon, the end camera) and the
// suspect's motion is shown half way ("MotionTime" 0.5); the arrest of a
// match won by the seat that caught another's suspect is shown at three
// moments of its play. The figures are the small stage's box figures.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/RecordingTimeline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/AnimationHashes.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "support/GoldenImage.h"
#include "tests/views/board/reenactment/ReenactmentScene.h"
#include "views/board/camera/BoardCameraOverMind.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"

namespace {

using namespace Engine;

void ExpectPicture(const std::string& name) {
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(shot);
  const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, name));
  EXPECT_TRUE(result.ok) << name << ": " << result.message;
}

class ReenactmentGoldenTest : public Testing::RenderTest {};

// Cleans a stage's scene up however the test leaves its scope (a skip
// returns early): the views must leave the match's context before it goes.
class CleanUpAtScopeEnd {
public:
  explicit CleanUpAtScopeEnd(std::function<void()> cleanUp) : m_CleanUp(std::move(cleanUp)) {}
  ~CleanUpAtScopeEnd() { m_CleanUp(); }
  CleanUpAtScopeEnd(const CleanUpAtScopeEnd&) = delete;
  CleanUpAtScopeEnd& operator=(const CleanUpAtScopeEnd&) = delete;

private:
  std::function<void()> m_CleanUp;
};

TEST_F(ReenactmentGoldenTest, EachWeaponKindHalfWayThroughItsMotion) {
  StartGraphics(RendererBackend::Auto, 160, 120);
  for (const char* kind : {"stick", "stab", "gun", "bigstick", "misc"}) {
    SCOPED_TRACE(kind);
    Vesko::Events::EventDispatcherRegistry registry;
    auto gameData = std::make_shared<Vesko::Data::GameData>();
    gameData->ACTION_SetCardDeck(Vesko::Data::GameCardDeck::CreateFromIds({"Mora"}, {kind}, {"Library"}));
    Vesko::Logic::GameContext context(gameData, nullptr);
    context.SetEventDispatcher(&registry);
    ReenactmentScene::RigView gameView;
    context.SetGameView(&gameView);

    SceneObject* world = SceneObject::Create("World");
    ReenactmentScene::Box("Floor", world, {0.0f, -0.05f, 0.0f}, {8.0f, 0.1f, 8.0f},
                          ReenactmentScene::Coloured(Color(0.3f, 0.35f, 0.3f, 1.0f)));
    auto* rig = ReenactmentScene::MakeCameras(
        world, registry, {"Reenactment", "ReenactmentSuspect", "ReenactmentWeapon", "ReenactmentEnd"});
    gameView.rig = rig;
    SceneObject* room = SceneObject::Create("Library", world);
    auto* stage = room->AddComponent<ReenactmentScene::Stage>();
    ReenactmentScene::PlaceContainers(*stage, room);
    stage->Init(context);
    const CleanUpAtScopeEnd cleanUp([&] {
      stage->Cleanup();
      rig->Cleanup(&registry, nullptr);
      Object::DestroyImmediate(world);
    });

    Vesko::Feedback::FeedbackController queue;
    queue.Add(registry.ViewFeedbackDispatchers.PlayingAccusationReenactment.Dispatch(gameData->CardDeck()->CardSet()));
    int frames = 0;
    do {
      Frame();
      queue.OnUpdate();
    } while (!queue.IsFinished() && ++frames < 400);
    ASSERT_TRUE(queue.IsFinished());
    ASSERT_NE(stage->GetCurrentSuspect(), nullptr);
    IAnimator* animator = stage->GetCurrentSuspect()->GetAnimator();
    animator->Play(stage->GetAnimationHashForCurrentWeapon());
    animator->SetFloat(Vesko::AnimationHashes::Parameter::MotionTime, 0.5f);
    Frame();
    Frame();
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    ExpectPicture(std::string("reenactment_") + kind + ".png");
  }
}

// Mora (the winner) caught Tilde; Vera and Pike stand by.
TEST_F(ReenactmentGoldenTest, TheArrestCutsceneAtThreeMoments) {
  StartGraphics(RendererBackend::Auto, 160, 120);
  Vesko::Events::EventDispatcherRegistry registry;
  auto gameData = std::make_shared<Vesko::Data::GameData>();
  std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
  for (const char* suspect : {"Mora", "Tilde", "Vera", "Pike"}) {
    auto player = std::make_shared<Vesko::Data::PlayerData>(suspect, Vesko::Data::EPlayerType::AI, suspect, suspect,
                                                            std::nullopt, std::nullopt);
    player->ACTION_SetSuspectId(std::string(suspect), std::nullopt);
    players.push_back(player);
  }
  gameData->ACTION_SetPlayers(players);
  Vesko::Logic::GameContext context(gameData, nullptr);
  context.SetEventDispatcher(&registry);

  SceneObject* world = SceneObject::Create("World");
  ReenactmentScene::Box("Floor", world, {0.0f, -0.05f, 0.0f}, {10.0f, 0.1f, 10.0f},
                        ReenactmentScene::Coloured(Color(0.3f, 0.3f, 0.35f, 1.0f)));
  auto* rig = ReenactmentScene::MakeCameras(world, registry, {});
  SceneObject* root = SceneObject::Create("Cutscenes", world);
  auto* cutscenes = root->AddComponent<ReenactmentScene::Cutscenes>();
  RecordingTimeline* timeline = ReenactmentScene::MakeArrest(root, 3.0);
  cutscenes->SetTimeline(Vesko::View::ECutscene::Arrest, timeline);
  cutscenes->Init(context);
  const CleanUpAtScopeEnd cleanUp([&] {
    cutscenes->Cleanup();
    rig->Cleanup(&registry, nullptr);
    Object::DestroyImmediate(world);
  });

  // As the end of the match stages it: the figures placed, then the play
  // with their animations set 0.2 s into it.
  auto& views = registry.ViewFeedbackDispatchers;
  Vesko::Feedback::FeedbackController queue;
  queue.Add(views.SetupArrestCutscene.Dispatch(std::string("Mora"), std::string("Tilde"), true));
  auto animations = std::make_shared<Vesko::Feedback::SequentialFeedback>();
  animations->Add(std::make_shared<Vesko::Feedback::FeedbackWait>(0.2f));
  animations->Add(views.SetupArrestCutsceneAnimations.Dispatch(std::string("Mora"), std::string("Tilde"), true));
  auto play = std::make_shared<Vesko::Feedback::ParallelFeedback>();
  play->Add(views.PlayCutscene.Dispatch(Vesko::View::ECutscene::Arrest));
  play->Add(animations);
  queue.Add(play);
  int frame = 0;
  for (const int at : {30, 90, 150}) {  // 0.5 s, 1.5 s and 2.5 s at 60 frames a second
    for (; frame < at; ++frame) {
      Frame();
      queue.OnUpdate();
    }
    if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
    ExpectPicture("arrest_frame" + std::to_string(at) + ".png");
  }
}

}  // namespace
