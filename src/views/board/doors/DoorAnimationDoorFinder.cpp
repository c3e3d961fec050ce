/*
 * Tests one square against the marker's position, ignoring height, and after a hit deactivates the
 * object so that the active check turns later squares away.
 */
#include "views/board/doors/DoorAnimationDoorFinder.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "views/board/BoardSpaceView.h"

namespace Vesko::View {

bool DoorAnimationDoorFinder::SquareEntered(const BoardSpaceView& square) {
  Engine::SceneObject* object = sceneObject();
  if (!object || !isActiveAndEnabled()) return false;
  const Engine::Vector3 at = transform()->position();
  const Engine::Vector3& centre = square.GetPosition();
  // An offset of exactly 0.5 still counts, so on a shared edge the square shown first wins.
  if (std::abs(at.x - centre.x) > kReach || std::abs(at.z - centre.z) > kReach) return false;
  OnDoorEntranceFound.Invoke(square.GetCoord());
  object->SetActive(false);
  return true;
}

}  // namespace Vesko::View
