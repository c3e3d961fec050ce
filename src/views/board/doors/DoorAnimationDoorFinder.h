#pragma once
// One end of an animated door: a marker standing on the corridor square in
// front of one of the door's passages. While its trigger discovers its door
// it is shown the board's corridor squares; the first square under it
// (within kReach of its position, on the floor's plane) is reported once
// through OnDoorEntranceFound, and the finder switches its object off.

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "game/utils/Coord.h"

namespace Vesko::View {

class BoardSpaceView;

class DoorAnimationDoorFinder : public Engine::Cloneable<DoorAnimationDoorFinder> {
public:
  // World units: half a square of the board's grid.
  static constexpr float kReach = 0.5f;

  DoorAnimationDoorFinder() = default;
  // A copy starts without listeners.
  DoorAnimationDoorFinder(const DoorAnimationDoorFinder& other) : Cloneable(other) {}

  // Reports the square when it lies under the finder, the finder being
  // active; true when it did.
  bool SquareEntered(const BoardSpaceView& square);

  Engine::Event<Utils::Coord> OnDoorEntranceFound;
};

}  // namespace Vesko::View
