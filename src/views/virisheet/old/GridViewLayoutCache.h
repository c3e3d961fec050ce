#pragma once
// The grid stages of the viri-sheet modes, one per mode, for the whole
// process: filled as the older sheet first lays out each mode and never
// emptied.

#include <memory>

#include "game/events/payloads/EViriSheetMode.h"
#include "views/virisheet/old/GridStage.h"

namespace Vesko::View::ViriSheet {

class GridViewLayoutCache {
public:
  static constexpr const char* kLogChannel = "ViriSheetViewLayoutCache";

  static bool HasConfiguration(EViriSheetMode mode);
  // Null, with an error on the log, when the mode has no stage.
  static std::shared_ptr<GridStage> GetConfiguration(EViriSheetMode mode);
  static void AddOrUpdateConfiguration(EViriSheetMode mode, std::shared_ptr<GridStage> stage);
  static void RemoveConfiguration(EViriSheetMode mode);
};

}  // namespace Vesko::View::ViriSheet
