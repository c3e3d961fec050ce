/*
 * Builds a small theatre out of cubes, so that reenactment and arrest views can be drawn without
 * model files. Figure assembles the hierarchy that the JSON controller animates by child name, and
 * Stage and Cutscenes hang such figures under the containers they are given. Figures and weapons
 * come out of their builders inactive: Stage leaves showing them to its caller, while Cutscenes
 * switches its own on. MakeCameras, MakeArrest and PlaceContainers supply the surroundings, and a
 * Stage without containers builds under its own object instead.
 */
#include "tests/views/board/reenactment/ReenactmentScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/AnimationHash.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Primitives.h"
#include "engine/scene/RecordingTimeline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/camera/BoardCameraOverMind.h"
#include "views/board/camera/CameraFrustumShifter.h"
#include "views/board/camera/FollowCameraSwitcher.h"
#include "views/board/camera/MarketingCameraVignette.h"
#include "views/board/reenactment/ModelSuspectView.h"
#include "views/board/reenactment/ModelWeaponView.h"

namespace ReenactmentScene {

using namespace Engine;

namespace {

// The arm of each state at its start and end: the weapon kinds' by motion
// time, the arrest's by the clock.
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

}  // namespace

// A new material per call keeps one figure's colour apart from another's; within a figure, body
// and forearm share one.
std::shared_ptr<Material> Coloured(const Color& colour) {
  auto material = Material::Create("Lit/Simple");
  material->SetColor("_Color", colour);
  return material;
}

// The size goes into the local scale, so a child of the box would be stretched with it. Parts that
// must keep their proportions belong beside a box, not under it.
SceneObject* Box(const std::string& name, SceneObject* parent, const Vector3& at, const Vector3& size,
                 const std::shared_ptr<Material>& material) {
  SceneObject* object = SceneObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalScale(size);
  object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Cube());
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return object;
}

// The animator sits on the root and its curves address "Body" and "Arm" by path, so renaming or
// re-parenting either child would leave its clips without a target.
Vesko::View::ModelSuspectView* Figure(const std::string& name, SceneObject* parent, const Color& colour) {
  SceneObject* root = SceneObject::Create(name, parent);
  const auto material = Coloured(colour);
  // Centred at 0.8 with a height of 1.6, the body stands on the root's origin and reaches up to
  // 1.6.
  SceneObject* body = Box("Body", root, {0.0f, 0.8f, 0.0f}, {0.6f, 1.6f, 0.4f}, material);
  // An empty, unscaled pivot: the rotation clips turn it, and forearm and hand swing round the
  // shoulder with it.
  SceneObject* arm = SceneObject::Create("Arm", root);
  // This equals the first key of the "stab" clip, so the thrust starts from the resting pose
  // without a jump. Its linear keys run z from 0 to 0.9, which puts the arm at 0.45 for a
  // MotionTime of 0.5.
  arm->transform()->SetLocalPosition({0.45f, 1.3f, 0.0f});
  // Centred 0.35 below the pivot and 0.7 long, the forearm runs from the shoulder down to -0.7,
  // where the hand is placed.
  Box("Forearm", arm, {0.0f, -0.35f, 0.0f}, {0.15f, 0.7f, 0.15f}, material);
  // The hand hangs from the pivot and not from the forearm, whose scale of 0.15, 0.7, 0.15 would
  // squash a weapon held in it.
  Transform* hand = SceneObject::Create("Hand", arm)->transform();
  hand->SetLocalPosition({0.0f, -0.7f, 0.0f});
  auto* animator = root->AddComponent<Animator>();
  // Parsed on the first call and shared by the figures built after it, so their states come from
  // the same controller.
  static const auto controller = AnimatorController::FromJson(kController);
  animator->SetController(controller);
  auto* view = root->AddComponent<Vesko::View::ModelSuspectView>();
  // The hand fills both of the last two parts, so whatever uses either one follows the arm's
  // motion.
  view->SetParts(animator, body->GetComponent<MeshRenderer>(), body->transform(), hand, hand);
  root->SetActive(false);
  return view;
}

// A previous victim is destroyed before the new one is built, and both references are replaced
// together, so the animator handed out belongs to the current victim.
void Stage::FEEDBACK_InstantiateVictim() {
  if (m_Victim) Object::Destroy(m_Victim.get());
  Transform* container = VictimContainer();
  Vesko::View::ModelSuspectView* victim =
      Figure("Victim", container ? container->sceneObject() : sceneObject(), Color(0.55f, 0.55f, 0.6f, 1.0f));
  // Tips the standing figure nearly flat. The body's lower edge then dips about 0.3 times sin 80,
  // or 0.295, below the container, which PlaceContainers raises by 0.3 to keep it just above the
  // floor.
  victim->transform()->SetLocalRotation(Quat::Euler(0.0f, 0.0f, 80.0f));
  m_Victim = victim->sceneObject();
  m_VictimAnimator = victim->GetAnimator();
}

void Stage::SetVictimActive(bool active) {
  if (m_Victim) m_Victim->SetActive(active);
}

// The stage keeps no reference to the suspect here: a second call adds another figure beside the
// first, and the caller has to show it.
Vesko::View::SuspectView* Stage::FEEDBACK_InstantiateSuspect(const std::string& id) {
  Transform* container = SuspectContainer();
  return Figure("Suspect_" + id, container ? container->sceneObject() : sceneObject(),
                Color(0.75f, 0.25f, 0.2f, 1.0f));
}

// The empty id gives an object named "Suspect_" in the same red as a named suspect.
Vesko::View::SuspectView* Stage::FEEDBACK_InstantiateSuspectSilhouette() { return FEEDBACK_InstantiateSuspect(""); }

// The stick is 0.7 long and centred 0.25 below its parent, so it reaches from 0.1 above the hand
// to 0.6 below it. Without a parent it hangs from the stage itself.
Vesko::View::WeaponView* Stage::FEEDBACK_InstantiateWeapon(const std::string& id, Transform* parent) {
  SceneObject* object = Box("Weapon_" + id, parent ? parent->sceneObject() : sceneObject(), {0.0f, -0.25f, 0.0f},
                            {0.1f, 0.7f, 0.1f}, Coloured(Color(0.9f, 0.8f, 0.2f, 1.0f)));
  auto* view = object->AddComponent<Vesko::View::ModelWeaponView>();
  view->SetParts(object->GetComponent<MeshRenderer>(), object->transform());
  object->SetActive(false);
  return view;
}

Vesko::View::WeaponView* Stage::FEEDBACK_InstantiateWeaponSilhouette(Transform* parent) {
  return FEEDBACK_InstantiateWeapon("", parent);
}

// The id is appended unchanged, so it must match a state in the controller: "gun" gives
// "suspect_weapon_gun". An empty id, as the silhouettes use, gives the default state
// "suspect_weapon_idle".
std::int32_t Stage::GetAnimationHashForWeaponId(const std::string& id) const {
  return AnimationHash("suspect_weapon_" + (id.empty() ? std::string("idle") : id));
}

// The container must not be null, as there is no fallback here. An id outside the three named ones
// gets the yellow that "Pike" uses.
Vesko::View::SuspectView* Cutscenes::InstantiateSuspect(const std::string& id, Transform* container) {
  const Color colour = id == "Mora"    ? Color(0.8f, 0.25f, 0.2f, 1.0f)
                       : id == "Tilde" ? Color(0.25f, 0.35f, 0.8f, 1.0f)
                       : id == "Vera"  ? Color(0.25f, 0.7f, 0.3f, 1.0f)
                                       : Color(0.85f, 0.75f, 0.2f, 1.0f);
  Vesko::View::ModelSuspectView* view = ReenactmentScene::Figure("Model_" + id, container->sceneObject(), colour);
  view->SetActive(true);
  return view;
}

Vesko::View::BoardCameraOverMind* MakeCameras(SceneObject* parent, Vesko::Events::EventDispatcherRegistry& registry,
                                              const std::vector<std::string>& virtualCameras) {
  SceneObject* cameraObject = SceneObject::Create("Main Camera", parent);
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Camera>();
  cameraObject->AddComponent<CameraBrain>();
  SceneObject* light = SceneObject::Create("Light", parent);
  light->AddComponent<Light>();
  light->transform()->SetRotation(Quat::Euler(40.0f, -30.0f, 0.0f));
  SceneObject* cameras = SceneObject::Create("Virtual Cameras", parent);
  // The objects take the given names, so a name listed twice makes two cameras that a lookup by
  // name cannot tell apart.
  for (const std::string& name : virtualCameras) SceneObject::Create(name, cameras)->AddComponent<VirtualCamera>();
  auto* rig = SceneObject::Create("Rig", parent)->AddComponent<Vesko::View::BoardCameraOverMind>();
  // The parent is set, with its cameras already under it, before Init starts the rig. The matching
  // Cleanup is left to the caller.
  rig->SetVirtualCameraParent(cameras->transform());
  rig->Init(Vesko::Data::EGameType::SinglePlayer, &registry, nullptr);
  return rig;
}

RecordingTimeline* MakeArrest(SceneObject* parent, double duration) {
  SceneObject* arrest = SceneObject::Create("Arrest", parent);
  auto* timeline = arrest->AddComponent<RecordingTimeline>();
  timeline->duration = duration;
  SceneObject* camera = SceneObject::Create("ArrestCamera", arrest);
  // This pose is in world space while the slots below are local to the arrest, so the two line up
  // as written when the parent is at the origin. Tilted 8 degrees down from 1.8 at a distance of
  // 5, the view meets the row at a height of about 1.1.
  camera->transform()->SetPositionAndRotation({0.0f, 1.8f, -5.0f}, Quat::Euler(8.0f, 0.0f, 0.0f));
  camera->AddComponent<VirtualCamera>();
  // The values are positions along x. "ExtraWin" and "ExtraLoss" share 3.6, so figures placed in
  // both would overlap.
  const std::pair<const char*, float> slots[] = {{"Winner", -0.9f}, {"Arrested", 0.9f}, {"p1", -2.4f},
                                                 {"p2", 2.4f},       {"ExtraWin", 3.6f}, {"ExtraLoss", 3.6f}};
  for (const auto& [name, x] : slots)
    SceneObject::Create(name, arrest)
        ->transform()
        ->SetLocalPositionAndRotation({x, 0.0f, 0.0f}, Quat::Euler(0.0f, 180.0f, 0.0f));
  // Hidden once it is complete; whoever plays the returned timeline has to activate its object.
  arrest->SetActive(false);
  return timeline;
}

void PlaceContainers(Stage& stage, SceneObject* room) {
  auto container = [room](const char* name, const Vector3& at, const Quaternion& facing) {
    Transform* transform = SceneObject::Create(name, room)->transform();
    transform->SetLocalPositionAndRotation(at, facing);
    return transform;
  };
  const Quaternion ahead(1.0f, 0.0f, 0.0f, 0.0f);
  // C++ leaves the order in which arguments are evaluated open, so the order of these children
  // under the room is not fixed: find them by name, not by index. The end camera's yaw of -8
  // degrees over a depth of 4.2 shifts its view by about 0.59, from x 0.6 back to the suspect near
  // 0.
  stage.SetContainers(container("Suspect", {0.0f, 0.0f, 0.0f}, Quat::Euler(0.0f, 200.0f, 0.0f)),
                      container("Victim", {-1.3f, 0.3f, 0.6f}, ahead), container("Overview", {0.0f, 2.0f, -6.0f}, ahead),
                      container("SuspectCloseUp", {0.0f, 1.5f, -3.0f}, ahead),
                      container("WeaponCloseUp", {1.0f, 1.0f, -2.0f}, ahead),
                      container("End", {0.6f, 1.7f, -4.2f}, Quat::Euler(8.0f, -8.0f, 0.0f)));
}

}  // namespace ReenactmentScene
