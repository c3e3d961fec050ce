#pragma once
// One of a door's two token detectors, a trigger volume on the inner or the
// outer side of a room's door. A token's collider (one on a PlayerView's
// object or below it) entering it is reported; one leaving it is reported
// only by an outer detector flagged as the other side of a passage that
// began at the inner one. The physics back-end's trigger events drive it;
// the work is in ColliderEntered / ColliderLeft.

#include "engine/physics/TriggerListener.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Vesko::View {

class DoorPlayerDetector : public Engine::Cloneable<DoorPlayerDetector>, public Engine::TriggerListener {
public:
  using DetectorEvent = Engine::Event<DoorPlayerDetector&>;

  // Editor: the detector on the room's inner side.
  bool m_InteriorDoor = false;

  DoorPlayerDetector() = default;
  // A copy starts without listeners and unflagged.
  DoorPlayerDetector(const DoorPlayerDetector& other)
      : Cloneable(other), TriggerListener(other), m_InteriorDoor(other.m_InteriorDoor) {}

  bool OtherSideTriggered() const { return m_OtherSideTriggered; }
  void SetOtherSideTriggered(bool triggered) { m_OtherSideTriggered = triggered; }

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  // A collider, as its component, entering or leaving the volume.
  void ColliderEntered(Engine::Component& collider);
  void ColliderLeft(Engine::Component& collider);

  DetectorEvent OnPlayerDetected;
  DetectorEvent OnPlayerLeftDetection;

private:
  bool m_OtherSideTriggered = false;
};

}  // namespace Vesko::View
