#pragma once
// A room's reenactment for the reenactment step tests: a view that makes
// suspect, weapon and victim models as scene objects with recording
// animators, whose cameras are a fake rig's, and a photographer. Each
// writes what it is asked into a shared log.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RecordingAnimator.h"
#include "engine/scene/SceneObject.h"
#include "views/steps/BoardSceneFakes.h"
#include "views/board/PhotographerController.h"
#include "views/board/reenactment/ReenactmentView.h"
#include "views/board/reenactment/SuspectView.h"
#include "views/board/reenactment/WeaponView.h"

namespace ReenactmentFakes {

using BoardSceneFakes::Log;

class FakeSuspectView : public Engine::Cloneable<FakeSuspectView>, public Vesko::View::SuspectView {
public:
  Log log;
  std::shared_ptr<Engine::Texture2D> matcap;
  Engine::RecordingAnimator* animator = nullptr;
  Engine::Transform* target = nullptr;
  Engine::Transform* hand = nullptr;
  Engine::Transform* weaponCamera = nullptr;

  void SetActive(bool active) override;
  Engine::IAnimator* GetAnimator() const override { return animator; }
  Engine::Transform* TargetLocator() const override { return target; }
  Engine::Transform* WeaponLocator() const override { return hand; }
  Engine::Transform* WeaponCameraLocator() const override { return weaponCamera; }
  Engine::SceneObject* GetSceneObject() const override { return sceneObject(); }
  void FEEDBACK_SetMatCap(std::shared_ptr<Engine::Texture2D> texture) override;
};

class FakeWeaponView : public Engine::Cloneable<FakeWeaponView>, public Vesko::View::WeaponView {
public:
  Log log;
  float alpha = 1.0f;
  std::vector<float> alphas;
  EFade mode = EFade::Vertical;
  std::shared_ptr<Engine::Texture2D> matcap;
  Engine::Transform* lookAt = nullptr;

  void SetActive(bool active) override;
  void SetAlpha(float value, EFade fadeMode) override {
    alpha = value;
    mode = fadeMode;
    alphas.push_back(value);
  }
  float GetAlpha() const override { return alpha; }
  Engine::Transform* LookAtTarget() const override { return lookAt; }
  Engine::SceneObject* GetSceneObject() const override { return sceneObject(); }
  void FEEDBACK_SetMatCap(std::shared_ptr<Engine::Texture2D> texture) override;
};

// Models are objects named "Suspect_<id>", "SuspectSilhouette",
// "Weapon_<id>", "WeaponSilhouette" and "Victim"; a weapon's motion is the
// hash of "motion_<weapon id>" ("motion_" for none). The camera of a mode
// is the rig's camera of the mode's name.
class FakeReenactmentView : public Engine::Cloneable<FakeReenactmentView>, public Vesko::View::ReenactmentView {
public:
  Log log = BoardSceneFakes::NewLog();
  BoardSceneFakes::FakeCameraOverMind* rig = nullptr;
  bool orbitalFollow = false;
  bool dolly = false;
  bool active = false;
  std::vector<std::string> missingSuspects;
  Engine::SceneObject* victim = nullptr;
  Engine::RecordingAnimator* victimAnimator = nullptr;
  Engine::Transform* containers[4] = {};

  // Makes the containers, under the view's object.
  void MakeContainers();
  // Every object the view made, and whether it is still there.
  std::vector<Engine::Ref<Engine::SceneObject>> made;
  bool Alive(const std::string& name) const;
  static std::int32_t MotionOf(const std::string& weaponId);

  void FEEDBACK_InstantiateVictim() override;
  void SetVictimActive(bool isActive) override;
  Engine::IAnimator* GetVictimAnimator() const override { return victimAnimator; }
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspect(const std::string& suspectId) override;
  Vesko::View::SuspectView* FEEDBACK_InstantiateSuspectSilhouette() override;
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeapon(const std::string& weaponId, Engine::Transform* parent) override;
  Vesko::View::WeaponView* FEEDBACK_InstantiateWeaponSilhouette(Engine::Transform* parent) override;
  std::int32_t GetAnimationHashForWeaponId(const std::string& weaponId) const override { return MotionOf(weaponId); }
  std::int32_t GetAnimationHashForCurrentWeapon() const override;
  Vesko::View::SuspectView* GetCurrentSuspect() const override { return m_Suspect.get(); }
  void SetCurrentSuspect(Vesko::View::SuspectView* suspect) override { m_Suspect = suspect; }
  Vesko::View::WeaponView* GetCurrentWeapon() const override { return m_Weapon.get(); }
  void SetCurrentWeapon(Vesko::View::WeaponView* weapon) override { m_Weapon = weapon; }
  EReenactmentCameraMode GetCurrentCameraMode() const override { return m_Mode; }
  void SetCurrentCameraMode(EReenactmentCameraMode mode) override { m_Mode = mode; }
  void Reset() override;
  void SetActive(bool isActive) override;
  bool IsActive() const override { return active; }
  Engine::SceneObject* GetCameraForMode(EReenactmentCameraMode mode) const override;
  void SetCameraLookAt(EReenactmentCameraMode mode, Engine::Transform* target) override;
  void SetCameraFollow(EReenactmentCameraMode mode, Engine::Transform* target) override;
  bool OrbitalFollow() const override { return orbitalFollow; }
  bool Dolly() const override { return dolly; }
  Engine::Transform* OverviewContainer() const override { return containers[0]; }
  Engine::Transform* SuspectCloseUpContainer() const override { return containers[1]; }
  Engine::Transform* WeaponCloseUpContainer() const override { return containers[2]; }
  Engine::Transform* ReenactmentContainer() const override { return containers[3]; }

  // The weapon id whose motion is the current weapon's.
  std::string weaponIdOfCurrent;

private:
  FakeSuspectView* _Suspect(const std::string& name);
  FakeWeaponView* _Weapon(const std::string& name, Engine::Transform* parent);

  Engine::Ref<Vesko::View::SuspectView> m_Suspect;
  Engine::Ref<Vesko::View::WeaponView> m_Weapon;
  EReenactmentCameraMode m_Mode = EReenactmentCameraMode::None;
};

class FakePhotographer : public Engine::Cloneable<FakePhotographer>, public Vesko::View::PhotographerController {
public:
  int shots = 0;
  void Init(Vesko::Logic::GameContext&) override {}
  void TakeTheShot() override { ++shots; }
};

// The name of a mode's camera: "Reenactment", "ReenactmentSuspect", ...
const char* CameraName(Vesko::View::ReenactmentView::EReenactmentCameraMode mode);

}  // namespace ReenactmentFakes
