#pragma once
// Registers the board scene's own components with the ComponentRegistry,
// so that the board templates can name them: "BoardSpaceObject" (field
// "m_BoardSpaceId": {"x", "y"}), "BoardRoomHighlight" (no fields) and a
// room's reenactment stage, "ReenactmentView" (see ReenactmentSceneComponents),
// the cutscenes, the foyer and the photographer (CutsceneSceneComponents)
// and the animated doors with their clip players (DoorSceneComponents).
// Called once at start-up, before the board templates are read.

namespace Vesko::View {

class BoardSceneComponents {
public:
  static void Register();
};

}  // namespace Vesko::View
