#pragma once
// The reenactment of one room: the victim, the suspect (or its silhouette)
// and the weapon (or its silhouette) it acts out a suggestion or accusation
// with, and the room's four reenactment cameras, one per camera mode, with
// the containers they hang under while the view is active. The board
// scene's reenactment view implements it; the reenactment steps drive it.
// Header only: the presentation steps hold it without linking the views.

#include <cstdint>
#include <string>

namespace Engine {
class IAnimator;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Vesko::Logic {
class GameContext;
}

namespace Vesko::View {

class SuspectView;
class WeaponView;

class ReenactmentView {
public:
  enum class EReenactmentCameraMode { None = 0, Suspect = 1, Weapon = 2, Reenactment = 3, ReenactmentEnd = 4 };

  virtual ~ReenactmentView() = default;

  // [SECTION] Lifecycle (the match presenter's calls)
  // The match starts: the view joins its events.
  virtual void Init(Logic::GameContext& /*gameContext*/) {}
  // The match ends: the view is reset and leaves the match's events.
  virtual void Cleanup() { Reset(); }

  // [SECTION] Models
  // The victim model made anew (the old one destroyed).
  virtual void FEEDBACK_InstantiateVictim() = 0;
  virtual void SetVictimActive(bool active) = 0;
  // Null without a victim.
  virtual Engine::IAnimator* GetVictimAnimator() const = 0;
  // A new model of the suspect; null (logged) for a suspect without one.
  virtual SuspectView* FEEDBACK_InstantiateSuspect(const std::string& suspectId) = 0;
  virtual SuspectView* FEEDBACK_InstantiateSuspectSilhouette() = 0;
  // A new model of the weapon under parent; null (logged) without one.
  virtual WeaponView* FEEDBACK_InstantiateWeapon(const std::string& weaponId, Engine::Transform* parent) = 0;
  virtual WeaponView* FEEDBACK_InstantiateWeaponSilhouette(Engine::Transform* parent) = 0;
  // The suspect's animator state of the weapon's motion.
  virtual std::int32_t GetAnimationHashForWeaponId(const std::string& weaponId) const = 0;
  // The same for the current weapon.
  virtual std::int32_t GetAnimationHashForCurrentWeapon() const = 0;

  // [SECTION] What is shown
  virtual SuspectView* GetCurrentSuspect() const = 0;
  virtual void SetCurrentSuspect(SuspectView* suspect) = 0;
  virtual WeaponView* GetCurrentWeapon() const = 0;
  virtual void SetCurrentWeapon(WeaponView* weapon) = 0;
  virtual EReenactmentCameraMode GetCurrentCameraMode() const = 0;
  virtual void SetCurrentCameraMode(EReenactmentCameraMode mode) = 0;
  // Models destroyed, ids and mode cleared.
  virtual void Reset() = 0;
  // Whether this room's reenactment is the one shown.
  virtual void SetActive(bool active) = 0;
  virtual bool IsActive() const = 0;

  // [SECTION] Cameras
  // The virtual camera of a mode; null for None or a camera the rig lacks.
  virtual Engine::SceneObject* GetCameraForMode(EReenactmentCameraMode mode) const = 0;
  virtual void SetCameraLookAt(EReenactmentCameraMode mode, Engine::Transform* target) = 0;
  virtual void SetCameraFollow(EReenactmentCameraMode mode, Engine::Transform* target) = 0;
  // Whether the weapon close-up orbits the weapon, and whether it travels
  // on a dolly.
  virtual bool OrbitalFollow() const = 0;
  virtual bool Dolly() const = 0;
  // Where the four cameras hang while the view is active.
  virtual Engine::Transform* OverviewContainer() const = 0;
  virtual Engine::Transform* SuspectCloseUpContainer() const = 0;
  virtual Engine::Transform* WeaponCloseUpContainer() const = 0;
  virtual Engine::Transform* ReenactmentContainer() const = 0;
};

}  // namespace Vesko::View
