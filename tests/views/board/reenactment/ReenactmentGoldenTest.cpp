// Pictures of a room's reenactment, drawn offscreen: for each kind of
// weapon motion the accusation's reenactment is staged (the victim, the
// suspect holding the weapon, the end camera) and the suspect's motion is
// shown half way ("MotionTime" 0.5). The figures are simple: a body and an
// arm whose swing, thrust, aim, overhead blow or side turn is the kind's
// clip, driven by the motion time as the model templates' animators are.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/AnimationHash.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/events/EventDispatcherRegistry.h"
#include "game/events/ViewFeedbackEventDispatchers.h"
#include "game/feedback/FeedbackController.h"
#include "game/feedback/ParallelFeedback.h"
#include "game/feedback/SequentialFeedback.h"
#include "presentation/steps/common/FeedbackWait.h"
#include "game/host/IGameView.h"
#include "game/logic/GameContext.h"
#include "game/state/GameCardDeck.h"
#include "game/state/GameData.h"
#include "game/utils/AnimationHashes.h"
#include "support/GoldenImage.h"
#include "engine/scene/RecordingTimeline.h"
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
using State = Vesko::AnimationHashes::State;

// The arm of each weapon kind's state at motion times 0 and 1.
constexpr const char* kController = R"j({
  "parameters": [{"name": "MotionTime", "default": 0}, {"name": "MotionTimeEffects", "default": 1}],
  "clips": [
    {"name": "idle", "length": 1, "curves": []},
    {"name": "stick", "length": 1, "curves": [{"path": "Arm", "target": "rotation", "interpolation": "linear",
      "keys": [[0, 0, 0, 0, 1], [1, -0.7071, 0, 0, 0.7071]]}]},
    {"name": "stab", "length": 1, "curves": [{"path": "Arm", "target": "position", "interpolation": "linear",
      "keys": [[0, 0.45, 1.3, 0], [1, 0.45, 1.3, 0.9]]}]},
    {"name": "gun", "length": 1, "curves": [{"path": "Arm", "target": "rotation", "interpolation": "linear",
      "keys": [[0, 0, 0, 0, 1], [1, -0.6428, 0, 0, 0.7660]]}]},
    {"name": "bigstick", "length": 1, "curves": [{"path": "Arm", "target": "rotation", "interpolation": "linear",
      "keys": [[0, 0, 0, 0, 1], [1, 0, 0, 0.9962, 0.0872]]}]},
    {"name": "misc", "length": 1, "curves": [{"path": "Arm", "target": "rotation", "interpolation": "linear",
      "keys": [[0, 0, 0, 0, 1], [1, 0, 0.7071, 0, 0.7071]]}]},
    {"name": "won", "length": 2, "curves": [{"path": "Arm", "target": "rotation", "interpolation": "linear",
      "keys": [[0, 0, 0, 0, 1], [2, 0, 0, 0.9962, 0.0872]]}]},
    {"name": "lost", "length": 2, "curves": [{"path": "Body", "target": "rotation", "interpolation": "linear",
      "keys": [[0, 0, 0, 0, 1], [2, 0.2588, 0, 0, 0.9659]]}]},
    {"name": "handcuffed", "length": 2, "curves": [{"path": "Arm", "target": "rotation", "interpolation": "linear",
      "keys": [[0, 0, 0, 0, 1], [2, 0.3827, 0, 0, 0.9239]]}]}],
  "layers": [{"name": "Base Layer", "defaultState": "suspect_weapon_idle", "states": [
    {"name": "suspect_weapon_idle", "clip": "idle", "motionTime": "MotionTime"},
    {"name": "suspect_weapon_stick", "clip": "stick", "motionTime": "MotionTime"},
    {"name": "suspect_weapon_stab", "clip": "stab", "motionTime": "MotionTime"},
    {"name": "suspect_weapon_gun", "clip": "gun", "motionTime": "MotionTime"},
    {"name": "suspect_weapon_bigstick", "clip": "bigstick", "motionTime": "MotionTime"},
    {"name": "suspect_weapon_misc", "clip": "misc", "motionTime": "MotionTime"},
    {"name": "victim_sitting", "clip": "idle", "motionTime": "MotionTime"},
    {"name": "suspect_won", "clip": "won"},
    {"name": "suspect_lost", "clip": "lost"},
    {"name": "suspect_handcuffed", "clip": "handcuffed"}]}]})j";

std::shared_ptr<Material> Coloured(const Color& colour) {
  auto material = Material::Create("Lit/Simple");
  material->SetColor("_Color", colour);
  return material;
}

SceneObject* Box(const std::string& name, SceneObject* parent, const Vector3& at, const Vector3& size,
                 const std::shared_ptr<Material>& material) {
  SceneObject* object = SceneObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalScale(size);
  object->AddComponent<MeshFilter>()->SetSharedMesh(Testing::MakeCube());
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return object;
}

// A body with an arm pivoting at the shoulder; the hand at the arm's end.
Vesko::View::ModelSuspectView* Figure(const std::string& name, SceneObject* parent, const Color& colour) {
  SceneObject* root = SceneObject::Create(name, parent);
  const auto material = Coloured(colour);
  SceneObject* body = Box("Body", root, {0.0f, 0.8f, 0.0f}, {0.6f, 1.6f, 0.4f}, material);
  SceneObject* arm = SceneObject::Create("Arm", root);
  arm->transform()->SetLocalPosition({0.45f, 1.3f, 0.0f});
  Box("Forearm", arm, {0.0f, -0.35f, 0.0f}, {0.15f, 0.7f, 0.15f}, material);
  Transform* hand = SceneObject::Create("Hand", arm)->transform();
  hand->SetLocalPosition({0.0f, -0.7f, 0.0f});
  auto* animator = root->AddComponent<Animator>();
  animator->SetController(AnimatorController::FromJson(kController));
  auto* view = root->AddComponent<Vesko::View::ModelSuspectView>();
  view->SetParts(animator, body->GetComponent<MeshRenderer>(), body->transform(), hand, hand);
  root->SetActive(false);
  return view;
}

class GoldenStage : public Cloneable<GoldenStage, Vesko::View::BoardReenactmentView> {
public:
  void FEEDBACK_InstantiateVictim() override {
    if (m_Victim) Object::Destroy(m_Victim.get());
    Vesko::View::ModelSuspectView* victim = Figure("Victim", VictimParent(), Color(0.55f, 0.55f, 0.6f, 1.0f));
    victim->transform()->SetLocalRotation(Quat::Euler(0.0f, 0.0f, 80.0f));
    m_Victim = victim->sceneObject();
    m_VictimAnimator = victim->GetAnimator();
  }
  void SetVictimActive(bool active) override {
    if (m_Victim) m_Victim->SetActive(active);
  }
  IAnimator* GetVictimAnimator() const override { return m_VictimAnimator.get(); }
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspect(const std::string& id) override {
    return Figure("Suspect_" + id, sceneObject(), Color(0.75f, 0.25f, 0.2f, 1.0f));
  }
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspectSilhouette() override { return FEEDBACK_InstantiateSuspect(""); }
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeapon(const std::string& id, Transform* parent) override {
    SceneObject* object = Box("Weapon_" + id, parent->sceneObject(), {0.0f, -0.25f, 0.0f}, {0.1f, 0.7f, 0.1f},
                              Coloured(Color(0.9f, 0.8f, 0.2f, 1.0f)));
    auto* view = object->AddComponent<Vesko::View::ModelWeaponView>();
    view->SetParts(object->GetComponent<MeshRenderer>(), object->transform());
    object->SetActive(false);
    return view;
  }
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeaponSilhouette(Transform* parent) override {
    return FEEDBACK_InstantiateWeapon("", parent);
  }
  // Weapons are named after their motion.
  std::int32_t GetAnimationHashForWeaponId(const std::string& id) const override {
    return AnimationHash("suspect_weapon_" + id);
  }
  SceneObject* VictimParent() const { return victimParent; }
  SceneObject* victimParent = nullptr;

private:
  Ref<SceneObject> m_Victim;
  Ref<IAnimator> m_VictimAnimator;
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

class ReenactmentGoldenTest : public Testing::RenderTest {};

TEST_F(ReenactmentGoldenTest, EachWeaponKindHalfWayThroughItsMotion) {
  StartGraphics(RendererBackend::Auto, 160, 120);
  for (const char* kind : {"stick", "stab", "gun", "bigstick", "misc"}) {
    SCOPED_TRACE(kind);
    Vesko::Events::EventDispatcherRegistry registry;
    auto gameData = std::make_shared<Vesko::Data::GameData>();
    gameData->ACTION_SetCardDeck(Vesko::Data::GameCardDeck::CreateFromIds({"Mora"}, {kind}, {"Library"}));
    Vesko::Logic::GameContext context(gameData, nullptr);
    context.SetEventDispatcher(&registry);
    RigView gameView;
    context.SetGameView(&gameView);

    SceneObject* world = SceneObject::Create("World");
    SceneObject* cameraObject = SceneObject::Create("Main Camera", world);
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<CameraBrain>();
    SceneObject* light = SceneObject::Create("Light", world);
    light->AddComponent<Light>();
    light->transform()->SetRotation(Quat::Euler(40.0f, -30.0f, 0.0f));
    Box("Floor", world, {0.0f, -0.05f, 0.0f}, {8.0f, 0.1f, 8.0f}, Coloured(Color(0.3f, 0.35f, 0.3f, 1.0f)));
    SceneObject* cameras = SceneObject::Create("Virtual Cameras", world);
    for (const char* name : {"Reenactment", "ReenactmentSuspect", "ReenactmentWeapon", "ReenactmentEnd"})
      SceneObject::Create(name, cameras)->AddComponent<VirtualCamera>();
    auto* rig = SceneObject::Create("Rig", world)->AddComponent<Vesko::View::BoardCameraOverMind>();
    rig->SetVirtualCameraParent(cameras->transform());
    rig->Init(Vesko::Data::EGameType::SinglePlayer, &registry, nullptr);
    gameView.rig = rig;

    SceneObject* room = SceneObject::Create("Library", world);
    auto* stage = room->AddComponent<GoldenStage>();
    auto container = [room](const char* name, const Vector3& at, const Quaternion& facing) {
      Transform* transform = SceneObject::Create(name, room)->transform();
      transform->SetLocalPositionAndRotation(at, facing);
      return transform;
    };
    const Quaternion ahead(1.0f, 0.0f, 0.0f, 0.0f);
    Transform* victim = container("Victim", {-1.3f, 0.3f, 0.6f}, ahead);
    stage->victimParent = victim->sceneObject();
    stage->SetContainers(container("Suspect", {0.0f, 0.0f, 0.0f}, Quat::Euler(0.0f, 200.0f, 0.0f)), victim,
                         container("Overview", {0.0f, 2.0f, -6.0f}, ahead),
                         container("SuspectCloseUp", {0.0f, 1.5f, -3.0f}, ahead),
                         container("WeaponCloseUp", {1.0f, 1.0f, -2.0f}, ahead),
                         container("End", {0.6f, 1.7f, -4.2f}, Quat::Euler(8.0f, -8.0f, 0.0f)));
    stage->Init(context);

    Vesko::Feedback::FeedbackController queue;
    queue.Add(registry.ViewFeedbackDispatchers.PlayingAccusationReenactment.Dispatch(
        gameData->CardDeck()->CardSet()));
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
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const Testing::GoldenResult result =
        Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, std::string("reenactment_") + kind + ".png"));
    EXPECT_TRUE(result.ok) << result.message;
    stage->Cleanup();
    rig->Cleanup(&registry, nullptr);
    Object::DestroyImmediate(world);
  }
}

// The arrest's figures: each suspect a figure of its own colour.
class GoldenCutscenes : public Cloneable<GoldenCutscenes, Vesko::View::BoardCutsceneView> {
public:
  Vesko::View::SuspectView* InstantiateSuspect(const std::string& id, Transform* container) override {
    const Color colour = id == "Mora"    ? Color(0.8f, 0.25f, 0.2f, 1.0f)
                         : id == "Tilde" ? Color(0.25f, 0.35f, 0.8f, 1.0f)
                         : id == "Vera"  ? Color(0.25f, 0.7f, 0.3f, 1.0f)
                                         : Color(0.85f, 0.75f, 0.2f, 1.0f);
    Vesko::View::ModelSuspectView* view = ::Figure("Model_" + id, container->sceneObject(), colour);
    view->SetActive(true);
    return view;
  }
};

// The arrest of a match won by ada, who caught Tilde: the winner, the
// handcuffed culprit and the two others, at three moments of its play.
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

  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>();
  cameraObject->AddComponent<CameraBrain>();
  SceneObject* light = SceneObject::Create("Light");
  light->AddComponent<Light>();
  light->transform()->SetRotation(Quat::Euler(40.0f, -30.0f, 0.0f));
  Box("Floor", nullptr, {0.0f, -0.05f, 0.0f}, {10.0f, 0.1f, 10.0f}, Coloured(Color(0.3f, 0.3f, 0.35f, 1.0f)));

  SceneObject* root = SceneObject::Create("Cutscenes");
  auto* cutscenes = root->AddComponent<GoldenCutscenes>();
  SceneObject* arrest = SceneObject::Create("Arrest", root);
  auto* timeline = arrest->AddComponent<RecordingTimeline>();
  timeline->duration = 3.0;
  SceneObject* camera = SceneObject::Create("ArrestCamera", arrest);
  camera->transform()->SetPositionAndRotation({0.0f, 1.8f, -5.0f}, Quat::Euler(8.0f, 0.0f, 0.0f));
  camera->AddComponent<VirtualCamera>();
  const std::pair<const char*, float> slots[] = {{"Winner", -0.9f}, {"Arrested", 0.9f}, {"p1", -2.4f},
                                                 {"p2", 2.4f},       {"ExtraWin", 3.6f}, {"ExtraLoss", 3.6f}};
  for (const auto& [name, x] : slots)
    SceneObject::Create(name, arrest)->transform()->SetLocalPositionAndRotation(
        {x, 0.0f, 0.0f}, Quat::Euler(0.0f, 180.0f, 0.0f));
  arrest->SetActive(false);
  cutscenes->SetTimeline(Vesko::View::ECutscene::Arrest, timeline);
  cutscenes->Init(context);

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
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    const std::string name = "arrest_frame" + std::to_string(at) + ".png";
    const Testing::GoldenResult result = Testing::CompareWithGolden(*shot, Testing::GoldenPath(__FILE__, name));
    EXPECT_TRUE(result.ok) << name << ": " << result.message;
  }
  cutscenes->Cleanup();
}

}  // namespace
