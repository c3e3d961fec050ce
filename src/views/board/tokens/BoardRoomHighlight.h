#pragma once
// Marks the object through which a tap on the board picks a room: it sits
// on a direct child of a room's entry under "RoomsHighlights" (the entry is
// named after the room), beside the collider a tap can hit, and names that
// room. Header only.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Vesko {

class BoardRoomHighlight : public Engine::Cloneable<BoardRoomHighlight> {
public:
  // The room the tap picks: the name of the parent object (set when the
  // component wakes; empty on an object without a parent).
  const std::string& RoomName() const { return m_RoomName; }

protected:
  void Awake() override {
    const Engine::SceneObject* self = sceneObject();
    const Engine::SceneObject* parent = self ? self->parent() : nullptr;
    m_RoomName = parent ? parent->name() : std::string();
  }

private:
  std::string m_RoomName;
};

}  // namespace Vesko
