#pragma once
// The camera rig's authored tuning records: per camera, where it moves for
// each viri-sheet mode, and per mode, how far the picture is shifted.

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/events/payloads/EViriSheetMode.h"

namespace Vesko::View {

// Where a camera moves, in its own local axes, while the viri sheet is in
// that mode.
struct CameraViriSheetOffset {
  EViriSheetMode ViriSheetMode = EViriSheetMode::None;
  Engine::Vector3 OffsetToApply{0.0f};
};

// A camera's offsets, one per mode; an empty camera name is ignored.
struct CameraOffset {
  std::string Camera;
  std::vector<CameraViriSheetOffset> CameraViriSheetOffsets;
};

// The projection shift for a viri-sheet mode, as given for a 16:9 screen.
struct FrustumShiftPreset {
  EViriSheetMode ViriSheetMode = EViriSheetMode::None;
  float HorizontalShift = 0.0f;
  float VerticalShift = 0.0f;
};

}  // namespace Vesko::View
