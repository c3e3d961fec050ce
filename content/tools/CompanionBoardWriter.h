#pragma once
// The companion phone's flat board of every board map: a UI template with
// one square view per square, the rooms' darkening, outline and glow images
// ("RoomHighlight": "RoomOverlay_R", "RoomOutline_R" with its input
// handler, "RoomGlow_R"), a label per room ("Labels/R" with its highlight
// as first child) and the board's place for each viri-sheet mode, in the
// board's UI bundle:
//
//   <lower-case board id>_ui/GameAssets/UI/BoardData/<board id>.template.json
//
// Square (x, y) stands kTile canvas units from its neighbours, the board's
// middle at the root's centre, rows running down the screen.

#include <string>

#include "content/tools/BoardModel.h"

namespace Vesko::ContentBuild {

class BundleWriter;
class ContentSet;

class CompanionBoardWriter {
public:
  static constexpr const char* kFolder = "GameAssets/UI/BoardData";
  static constexpr const char* kBundleSuffix = "_ui";
  static constexpr float kTile = 40.0f;
  // Room around the squares on each side of the root's rectangle.
  static constexpr float kRim = 20.0f;
  // The board's rectangle for the Hide, Edit and Overview modes: where it
  // slides, in canvas units from its anchor.
  static constexpr float kEditOffsetY = 620.0f;
  static constexpr float kOverviewOffsetY = 260.0f;

  static std::string Bundle(const std::string& boardId);
  static std::string TemplateName(const std::string& boardId) { return "CompanionBoard_" + boardId; }
  // The template's text (one line: a machine-made list of squares).
  static std::string TemplateText(const BoardModel& board);
  // Every compiled board's template into its bundle.
  static void Write(const ContentSet& content, BundleWriter& out);
};

}  // namespace Vesko::ContentBuild
