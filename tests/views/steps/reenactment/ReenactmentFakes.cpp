/*
 * Stands in for the reenactment's view, suspects and weapons by building bare scene objects and
 * writing each call as a short text line to a log. The view hands its own log to the suspects and
 * weapons it makes, so creation, show, hide and matcap lines land in one list in call order.
 * Suspects, weapons and the victim start inactive and are also kept in a list that Alive searches
 * by name. Camera calls are written down by mode name, and only the lookup of a camera object goes
 * to the rig.
 */
#include "ReenactmentFakes.h"

#include "engine/core/AnimationHash.h"
#include "engine/assets/Texture2D.h"

namespace ReenactmentFakes {

using EMode = Vesko::View::ReenactmentView::EReenactmentCameraMode;
using BoardSceneFakes::NameOf;

namespace {

// A null component and one without a scene object both read as "null", so a log line can be built
// for either.
std::string ObjectName(const Engine::Component* component) {
  return component && component->sceneObject() ? component->sceneObject()->name() : "null";
}

}  // namespace

// Modes without a camera, None among them, give an empty text rather than null, so callers can
// append the result to a string.
const char* CameraName(EMode mode) {
  switch (mode) {
    case EMode::Suspect:
      return "ReenactmentSuspect";
    case EMode::Weapon:
      return "ReenactmentWeapon";
    case EMode::Reenactment:
      return "Reenactment";
    case EMode::ReenactmentEnd:
      return "ReenactmentEnd";
    default:
      return "";
  }
}

void FakeSuspectView::SetActive(bool active) {
  sceneObject()->SetActive(active);
  if (log) log->push_back(std::string(active ? "show " : "hide ") + ObjectName(this));
}

void FakeSuspectView::FEEDBACK_SetMatCap(std::shared_ptr<Engine::Texture2D> texture) {
  // The parameter is empty after the move, so the log line below has to read the name from the
  // member.
  matcap = std::move(texture);
  if (log) log->push_back("matcap " + ObjectName(this) + " " + (matcap ? matcap->name() : "null"));
}

void FakeWeaponView::SetActive(bool active) {
  sceneObject()->SetActive(active);
  if (log) log->push_back(std::string(active ? "show " : "hide ") + ObjectName(this));
}

void FakeWeaponView::FEEDBACK_SetMatCap(std::shared_ptr<Engine::Texture2D> texture) {
  matcap = std::move(texture);
  if (log) log->push_back("matcap " + ObjectName(this) + " " + (matcap ? matcap->name() : "null"));
}

void FakeReenactmentView::MakeContainers() {
  // The order fixes the index of each container: 0 is Overview and 3 is ReenactmentSpot.
  const char* names[] = {"Overview", "SuspectCloseUp", "WeaponCloseUp", "ReenactmentSpot"};
  for (int i = 0; i < 4; ++i) containers[i] = Engine::SceneObject::Create(names[i], sceneObject())->transform();
}

bool FakeReenactmentView::Alive(const std::string& name) const {
  // An entry can outlast its object, so get() is tested before the name is read.
  for (const auto& object : made)
    if (object.get() && object->name() == name) return true;
  return false;
}

std::int32_t FakeReenactmentView::MotionOf(const std::string& weaponId) {
  return Engine::AnimationHash("motion_" + weaponId);
}

// Uses the id held in the field, which making a weapon here does not set. With "Rope" in it the
// result is the hash of "motion_Rope".
std::int32_t FakeReenactmentView::GetAnimationHashForCurrentWeapon() const { return MotionOf(weaponIdOfCurrent); }

void FakeReenactmentView::FEEDBACK_InstantiateVictim() {
  if (victim) Engine::Object::Destroy(victim);
  victim = Engine::SceneObject::Create("Victim", sceneObject());
  // Switched off on the object itself, so the log gets "new Victim" without a "hide Victim" line.
  victim->SetActive(false);
  victimAnimator = victim->AddComponent<Engine::RecordingAnimator>();
  made.emplace_back(victim);
  log->push_back("new Victim");
}

void FakeReenactmentView::SetVictimActive(bool isActive) {
  // The line is logged even when there is no victim to switch.
  if (victim) victim->SetActive(isActive);
  log->push_back(std::string(isActive ? "show " : "hide ") + "Victim");
}

FakeSuspectView* FakeReenactmentView::_Suspect(const std::string& name) {
  Engine::SceneObject* object = Engine::SceneObject::Create(name, sceneObject());
  object->SetActive(false);
  auto* suspect = object->AddComponent<FakeSuspectView>();
  // From here on the suspect's own calls write to the view's log; without a log they would record
  // nothing.
  suspect->log = log;
  suspect->animator = object->AddComponent<Engine::RecordingAnimator>();
  suspect->target = Engine::SceneObject::Create(name + "Target", object)->transform();
  suspect->hand = Engine::SceneObject::Create(name + "Hand", object)->transform();
  suspect->weaponCamera = Engine::SceneObject::Create(name + "WeaponCamera", object)->transform();
  made.emplace_back(object);
  log->push_back("new " + name);
  return suspect;
}

FakeWeaponView* FakeReenactmentView::_Weapon(const std::string& name, Engine::Transform* parent) {
  // Without a parent the weapon hangs under the view's own object.
  Engine::SceneObject* object = Engine::SceneObject::Create(name, parent ? parent->sceneObject() : sceneObject());
  object->SetActive(false);
  auto* weapon = object->AddComponent<FakeWeaponView>();
  weapon->log = log;
  weapon->lookAt = Engine::SceneObject::Create(name + "Target", object)->transform();
  made.emplace_back(object);
  log->push_back("new " + name + " in " + NameOf(parent));
  return weapon;
}

Vesko::View::SuspectView* FakeReenactmentView::FEEDBACK_InstantiateSuspect(const std::string& suspectId) {
  for (const std::string& missing : missingSuspects)
    if (missing == suspectId) return nullptr;
  return _Suspect("Suspect_" + suspectId);
}

Vesko::View::SuspectView* FakeReenactmentView::FEEDBACK_InstantiateSuspectSilhouette() {
  return _Suspect("SuspectSilhouette");
}

Vesko::View::WeaponView* FakeReenactmentView::FEEDBACK_InstantiateWeapon(const std::string& weaponId,
                                                                         Engine::Transform* parent) {
  return _Weapon("Weapon_" + weaponId, parent);
}

Vesko::View::WeaponView* FakeReenactmentView::FEEDBACK_InstantiateWeaponSilhouette(Engine::Transform* parent) {
  return _Weapon("WeaponSilhouette", parent);
}

void FakeReenactmentView::Reset() {
  log->push_back("reset");
  // Only the references are dropped: the objects stay in the scene, and Alive still finds them.
  m_Suspect = nullptr;
  m_Weapon = nullptr;
  m_Mode = EMode::None;
}

void FakeReenactmentView::SetActive(bool isActive) {
  // Sets a flag only; the view's scene object is not switched.
  active = isActive;
  log->push_back(std::string(isActive ? "active" : "inactive"));
}

Engine::SceneObject* FakeReenactmentView::GetCameraForMode(EMode mode) const {
  // None is sorted out first, so the rig is never asked for a camera with an empty name.
  return rig && mode != EMode::None ? rig->GetCameraByName(CameraName(mode)) : nullptr;
}

void FakeReenactmentView::SetCameraLookAt(EMode mode, Engine::Transform* target) {
  // No camera is turned; the call shows only as text, such as "look at ReenactmentWeapon " and the
  // target's name.
  log->push_back(std::string("look at ") + CameraName(mode) + " " + NameOf(target));
}

void FakeReenactmentView::SetCameraFollow(EMode mode, Engine::Transform* target) {
  log->push_back(std::string("follow ") + CameraName(mode) + " " + NameOf(target));
}

}  // namespace ReenactmentFakes
