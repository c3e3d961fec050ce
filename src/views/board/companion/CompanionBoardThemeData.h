#pragma once
// On the root of each companion 2D board: where the board stands (its
// rectangle's local position) for each viri-sheet mode of the phone. A
// complete board has one adjustment per mode.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "game/events/payloads/EViriSheetMode.h"

namespace Vesko {

class CompanionBoardThemeData : public Engine::Cloneable<CompanionBoardThemeData> {
public:
  struct Adjustment {
    View::EViriSheetMode ViriSheetMode = View::EViriSheetMode::None;
    Engine::Vector3 Position{0.0f};
  };
  // The modes a board places itself for.
  static constexpr int kModeCount = 3;

  std::vector<Adjustment> Adjustments;

  // The position for the mode; none when the board has no adjustment for it.
  static std::optional<Engine::Vector3> PositionFor(const std::vector<Adjustment>& adjustments,
                                                    View::EViriSheetMode mode) {
    for (const Adjustment& adjustment : adjustments)
      if (adjustment.ViriSheetMode == mode) return adjustment.Position;
    return std::nullopt;
  }

  std::string_view className() const override { return "CompanionBoardThemeData"; }
};

}  // namespace Vesko
