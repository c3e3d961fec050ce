#pragma once
// Registers what the companion's 2D board templates name with the
// ComponentRegistry: the UI components of UITemplateComponents,
// "CompanionBoardSpaceView" (field "m_BoardSpaceId": {"x",
// "y"}), "RoomInputHandler" (no fields) and "CompanionBoardThemeData"
// (field "Adjustments": a list of {"ViriSheetMode": number, "Position":
// three numbers}). Called once at start-up with the board scene's own
// components, before any template is read.

namespace Vesko::View {

class CompanionBoardComponents {
public:
  static void Register();
};

}  // namespace Vesko::View
