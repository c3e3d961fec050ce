/*
 * Turns the physics trigger callbacks into detector events, passing the detector itself so that a
 * listener can tell which one fired; neither path changes the other-side flag.
 */
#include "views/board/doors/DoorPlayerDetector.h"

#include "engine/physics/Collider.h"
#include "views/board/PlayerView.h"

namespace Vesko::View {

namespace {

bool IsToken(Engine::Component& collider) { return collider.GetComponentInParent<PlayerView>(true) != nullptr; }

}  // namespace

void DoorPlayerDetector::OnTriggerEnter(Engine::Collider& other) { ColliderEntered(other); }

void DoorPlayerDetector::OnTriggerExit(Engine::Collider& other) { ColliderLeft(other); }

void DoorPlayerDetector::ColliderEntered(Engine::Component& collider) {
  if (IsToken(collider)) OnPlayerDetected.Invoke(*this);
}

void DoorPlayerDetector::ColliderLeft(Engine::Component& collider) {
  // The two flag tests come first and spare most exits the parent search.
  if (!m_InteriorDoor && m_OtherSideTriggered && IsToken(collider)) OnPlayerLeftDetection.Invoke(*this);
}

}  // namespace Vesko::View
