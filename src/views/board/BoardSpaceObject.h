#pragma once
// Marks a square's scene object on the board data: the square it stands
// for, set by the scene's author, and the square's optional room label.
// The board view binds it to the square's view, and a tap that hits its
// collider (or a child's) picks that square. Header only.

#include "engine/json/Archive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/utils/Coord.h"

namespace Vesko::View {

class BoardSpaceObject : public Engine::Cloneable<BoardSpaceObject> {
public:
  Utils::Coord m_BoardSpaceId;
  Engine::Ref<Engine::SceneObject> AreaLabel;

  void Reflect(Engine::Json::Archive& a) { a("m_BoardSpaceId", m_BoardSpaceId); }
};

}  // namespace Vesko::View
