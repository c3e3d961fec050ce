#pragma once
// Registers the board scene's own components with the ComponentRegistry,
// so that the board templates can name them: "BoardSpaceObject" (field
// "m_BoardSpaceId": {"x", "y"}) and "BoardRoomHighlight" (no fields).
// Called once at start-up, before the board templates are read.

namespace Vesko::View {

class BoardSceneComponents {
public:
  static void Register();
};

}  // namespace Vesko::View
