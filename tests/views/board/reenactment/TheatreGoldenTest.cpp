// The built board scene's theatre drawn offscreen through its own cameras,
// with the built figures, and compared with the stored pictures: a room's
// accusation reenactment for each kind of weapon motion half way through
// ("MotionTime" 0.5) through the stage's end camera, then its other three
// shots; the arrest of a
// six-seat match at three moments through the arrest's camera, and the
// photograph taken of it; the intro; the foyer's cameras on their seats and
// the hall's own camera.
// Each figure and weapon must stand whole in its shot. A channel may differ
// by 8, at most 1 % of the pixels more: drivers round lighting differently.
// Rebuild the pictures after a deliberate change with VESKO_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/cameras/CameraBrain.h"
#include "engine/json/EnumInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/IAnimator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/board/BoardTestSupport.h"
#include "game/content/VeskoDataStore.h"
#include "game/content/Weapon.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/FeedbackDispatchEvent.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/state/PlayerData.h"
#include "game/utils/AnimationHashes.h"
#include "views/steps/camera/FeedbackSetVirtualCameraState.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "views/steps/reenactment/FeedbackReenactmentViewSteps.h"
#include "support/GoldenImage.h"
#include "tests/views/board/reenactment/ReenactmentScene.h"
#include "views/board/camera/BoardCameraOverMind.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/board/cutscene/AccusationView.h"
#include "views/board/cutscene/BoardCutsceneView.h"
#include "views/board/reenactment/ArrestPhotographer.h"
#include "views/board/reenactment/BoardReenactmentView.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/scene/BoardSceneTestSupport.h"

namespace {

using Engine::SceneObject;
using Vesko::View::ECutscene;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
const Testing::GoldenTolerance kTolerance{8, 0.01};

const char* const kSuspects[] = {"Vantreece", "Quell", "Sallow", "Fenwright", "Crane", "Marchbank"};

class TheatreGoldenTest : public Testing::RenderTest {
protected:
  void SetUp() override {
    RenderTest::SetUp();
    BoardSceneTesting::UseBuiltContent();
  }
  void TearDown() override {
    for (auto it = m_CleanUps.rbegin(); it != m_CleanUps.rend(); ++it) (*it)();
    m_CleanUps.clear();
    BoardSceneTesting::ForgetBuiltContent();
    RenderTest::TearDown();
  }

  // The theme's board scene with its rig started (the camera cuts from
  // shot to shot, so each is drawn in its first frame), and a six-seat
  // match of the theme's suspects in seat order (seat i is player
  // "seat<i>").
  bool Load(const std::string& themeId) {
    const auto& store = BoardTesting::BuiltContent();
    const auto theme = store.GetThemeById(themeId);
    if (!theme) return false;
    if (!Vesko::BoardSceneLoader::Register({themeId, theme->AssetBundle})) return false;
    m_Scene = Engine::SceneManager::LoadScene(themeId, Engine::LoadSceneMode::Additive);
    if (!m_Scene.IsValid()) return false;
    for (SceneObject* root : m_Scene.GetRootSceneObjects())
      if (root && root->name() == "CameraParent") rig = root->GetComponent<Vesko::View::BoardCameraOverMind>();
    if (!rig) return false;
    rig->Init(Vesko::Data::EGameType::SinglePlayer, &registry, nullptr);
    m_CleanUps.push_back([this] { rig->Cleanup(&registry, nullptr); });
    for (Engine::CameraBrain* brain : Engine::FindObjectsOfType<Engine::CameraBrain>(true)) {
      brain->defaultBlend = Engine::CameraBlend{Engine::CameraBlendStyle::Cut, 0.0f};
      brain->customBlends.clear();
    }

    gameData = std::make_shared<Vesko::Data::GameData>();
    gameData->ACTION_SetThemeId(themeId);
    std::vector<std::shared_ptr<Vesko::Data::PlayerData>> players;
    std::vector<std::string> suspects;
    for (int seat = 0; seat < 6; ++seat) {
      const std::string id = "seat" + std::to_string(seat + 1);
      auto player = std::make_shared<Vesko::Data::PlayerData>(id, Vesko::Data::EPlayerType::AI, id, id, std::nullopt,
                                                              std::nullopt);
      suspects.push_back(themeId + "_" + kSuspects[seat]);
      player->ACTION_SetSuspectId(suspects.back(), std::nullopt);
      players.push_back(player);
    }
    gameData->ACTION_SetPlayers(players);
    gameData->ACTION_SetCardDeck(Vesko::Data::GameCardDeck::Create(store, themeId, suspects));
    // The built content lives for the whole program.
    const std::shared_ptr<const Vesko::DataStore::VeskoDataStore> shared(&store, [](const auto*) {});
    context = std::make_unique<Vesko::Logic::GameContext>(gameData, shared);
    context->SetEventDispatcher(&registry);
    gameView.rig = rig;
    context->SetGameView(&gameView);
    return true;
  }

  template <class View>
  View* Find() {
    const std::vector<View*> views = Engine::FindObjectsOfType<View>(true);
    return views.empty() ? nullptr : views.front();
  }

  // At least one frame: a step just added has not started yet.
  void PlayToEnd(int frames = 600) {
    int frame = 0;
    do {
      Frame();
      queue.OnUpdate();
    } while (!queue.IsFinished() && ++frame < frames);
    ASSERT_TRUE(queue.IsFinished());
  }
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frame();
      queue.OnUpdate();
    }
  }

  void ExpectPicture(const Engine::Texture2D& picture, const std::string& name) {
    const Testing::GoldenResult result =
        Testing::CompareWithGolden(picture, Testing::GoldenPath(__FILE__, name), kTolerance);
    EXPECT_TRUE(result.ok) << name << ": " << result.message;
  }
  void ExpectScreen(const std::string& name) {
    const auto shot = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    ExpectPicture(*shot, name);
  }

  Vesko::Events::EventDispatcherRegistry registry;
  std::shared_ptr<Vesko::Data::GameData> gameData;
  std::unique_ptr<Vesko::Logic::GameContext> context;
  ReenactmentScene::RigView gameView;
  Vesko::View::BoardCameraOverMind* rig = nullptr;
  Vesko::Feedback::FeedbackController queue;
  std::vector<std::function<void()>> m_CleanUps;

private:
  Engine::Scene m_Scene;
};

// Saltmarsh has a weapon of every kind; each is played in the Lighthouse by
// Vantreece on the theme's accusation matcap.
TEST_F(TheatreGoldenTest, EachWeaponKindHalfWayThroughItsMotionInARoom) {
  StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  ASSERT_TRUE(Load("Saltmarsh"));
  const auto& store = BoardTesting::BuiltContent();
  Vesko::View::BoardReenactmentView* stage = nullptr;
  for (auto* candidate : Engine::FindObjectsOfType<Vesko::View::BoardReenactmentView>(true))
    if (candidate->RoomName() == "Lighthouse") stage = candidate;
  ASSERT_NE(stage, nullptr);
  stage->Init(*context);
  m_CleanUps.push_back([stage] { stage->Cleanup(); });

  for (const char* kind : {"Stick", "Stab", "Gun", "BigStick", "Misc"}) {
    SCOPED_TRACE(kind);
    std::string weaponId;
    for (const auto& weapon : store.GetWeaponsForTheme("Saltmarsh"))
      if (weaponId.empty() && Engine::Json::EnumToString(weapon->MotionType) == kind) weaponId = weapon->UniqueId;
    ASSERT_FALSE(weaponId.empty());
    auto deck = Vesko::Data::GameCardDeck::CreateFromIds({"Saltmarsh_Vantreece"}, {weaponId}, {"Lighthouse"});
    gameData->ACTION_SetCardDeck(deck);
    // Played to its end at once: the motion is then set half way.
    queue.SetSkipMode(true);
    queue.Add(registry.ViewFeedbackDispatchers.PlayingAccusationReenactment.Dispatch(deck->CardSet()));
    PlayToEnd();
    queue.SetSkipMode(false);
    ASSERT_NE(stage->GetCurrentSuspect(), nullptr);
    Engine::IAnimator* animator = stage->GetCurrentSuspect()->GetAnimator();
    animator->Play(stage->GetAnimationHashForCurrentWeapon());
    animator->SetFloat(Vesko::AnimationHashes::Parameter::MotionTime, 0.5f);
    Frames(2);
    std::string lower = kind;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ExpectScreen(std::string("stage_") + lower + ".png");
  }

  // The stage's other shots on the last of them, aimed as the preview's
  // steps aim them: the overview, the suspect's head, its weapon hand.
  using EMode = Vesko::View::ReenactmentView::EReenactmentCameraMode;
  Vesko::View::SuspectView* suspect = stage->GetCurrentSuspect();
  stage->SetCameraLookAt(EMode::Suspect, suspect->TargetLocator());
  stage->SetCameraLookAt(EMode::Weapon, suspect->WeaponCameraLocator());
  const std::pair<EMode, const char*> shots[] = {
      {EMode::Reenactment, "overview"}, {EMode::Suspect, "suspect"}, {EMode::Weapon, "weapon"}};
  for (const auto& [mode, name] : shots) {
    queue.Add(std::make_shared<Vesko::Feedback::FeedbackReenactmentViewSetCameraMode>(*context, rig, stage, mode));
    PlayToEnd();
    Frames(2);
    ExpectScreen(std::string("stage_") + name + ".png");
  }
}

// Seat 6 (Marchbank) caught seat 5's suspect (Crane); the four others stand
// round them. Shown as the end of the match plays it: the figures placed,
// the timeline played with their animations set 0.2 s into it, then the
// photograph.
TEST_F(TheatreGoldenTest, TheArrestOfASixSeatMatchAtThreeMomentsAndItsPhotograph) {
  StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  ASSERT_TRUE(Load("Harrowmere"));
  auto* cutscenes = Find<Vesko::View::BoardCutsceneView>();
  auto* photographer = Find<Vesko::View::ArrestPhotographer>();
  ASSERT_NE(cutscenes, nullptr);
  ASSERT_NE(photographer, nullptr);
  cutscenes->Init(*context);
  photographer->Init(*context);
  m_CleanUps.push_back([cutscenes, photographer] {
    photographer->Cleanup();
    cutscenes->Cleanup();
  });

  const std::string winner = "seat6", culprit = "Harrowmere_Crane";
  // Each event raised as its step starts, as the end of the match raises
  // them: the play finds the figures placed.
  using Vesko::Feedback::MakeFeedbackDispatchEvent;
  auto& views = registry.ViewFeedbackDispatchers;
  auto steps = std::make_shared<Vesko::Feedback::SequentialFeedback>();
  steps->Add(MakeFeedbackDispatchEvent(views.SetupArrestCutscene, winner, culprit, true));
  auto animations = std::make_shared<Vesko::Feedback::SequentialFeedback>();
  animations->Add(std::make_shared<Vesko::Feedback::FeedbackWait>(0.2f));
  animations->Add(MakeFeedbackDispatchEvent(views.SetupArrestCutsceneAnimations, winner, culprit, true));
  auto play = std::make_shared<Vesko::Feedback::ParallelFeedback>();
  play->Add(MakeFeedbackDispatchEvent(views.PlayCutscene, ECutscene::Arrest));
  play->Add(animations);
  steps->Add(play);
  queue.Add(steps);
  int frame = 0;
  for (const int at : {30, 90, 150}) {  // 0.5 s, 1.5 s and 2.5 s at 60 frames a second
    Frames(at - frame);
    frame = at;
    ExpectScreen("theatre_arrest_frame" + std::to_string(at) + ".png");
  }
  PlayToEnd();
  photographer->TakeTheShot();
  const std::shared_ptr<Engine::RenderTexture> photograph = photographer->RenderTarget();
  ASSERT_NE(photograph, nullptr);
  const auto picture = photograph->ReadPixels();
  ASSERT_NE(picture, nullptr);
  ExpectPicture(*picture, "arrest_photograph.png");
}

// The intro through its own camera; then the foyer's figures at their
// seats, each seat's camera turned on it in turn, and the hall's camera.
TEST_F(TheatreGoldenTest, TheFoyerCamerasOnTheirSeatsAndTheIntro) {
  StartGraphics(Engine::RendererBackend::Auto, kWidth, kHeight);
  if (!HasPixels()) VESKO_GOLDEN_SKIP(noPixelsReason());
  ASSERT_TRUE(Load("Harrowmere"));
  auto* cutscenes = Find<Vesko::View::BoardCutsceneView>();
  auto* foyer = Find<Vesko::View::AccusationView>();
  ASSERT_NE(cutscenes, nullptr);
  ASSERT_NE(foyer, nullptr);
  cutscenes->Init(*context);
  foyer->Init(*context);
  m_CleanUps.push_back([cutscenes, foyer] {
    foyer->Cleanup();
    cutscenes->Cleanup();
  });
  using Vesko::Feedback::MakeFeedbackDispatchEvent;
  auto& views = registry.ViewFeedbackDispatchers;
  queue.Add(MakeFeedbackDispatchEvent(views.SetupIntroCutscene));
  queue.Add(MakeFeedbackDispatchEvent(views.PlayCutscene, ECutscene::Intro));
  Frames(60);
  ExpectScreen("intro.png");
  queue.SetSkipMode(true);
  PlayToEnd();
  queue.SetSkipMode(false);
  queue.Add(views.CleanupCutscene.Dispatch(ECutscene::Intro));
  queue.Add(views.SetCharactersInFoyerDispatcher.Dispatch(true));
  PlayToEnd();
  for (int seat = 0; seat < 6; ++seat) {
    const std::string suspect = std::string("Harrowmere_") + kSuspects[seat];
    queue.Add(views.SetFoyerCameraLookingAtSuspectState.Dispatch(suspect, true));
    Frames(3);
    ExpectScreen("foyer_p" + std::to_string(seat + 1) + ".png");
    queue.Add(views.SetFoyerCameraLookingAtSuspectState.Dispatch(suspect, false));
    PlayToEnd();
  }
  // The hall's own camera, on while an accusation is announced.
  queue.Add(std::make_shared<Vesko::Feedback::FeedbackSetVirtualCameraState>(*context, rig, "Foyer", true, true));
  PlayToEnd();
  Frames(2);
  ExpectScreen("foyer_hall.png");
}

}  // namespace
