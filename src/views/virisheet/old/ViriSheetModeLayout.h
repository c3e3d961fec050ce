#pragma once
// Where the older viri sheet places its parts in one mode: each category
// header block and each row, each row's name area and cells (relative to the
// row), and the rows' common x position.

#include <map>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "views/virisheet/old/GridStage.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View {

class ItemView;

class ViriSheetModeLayout {
public:
  using RowContents = std::pair<ViriSheet::CellPositionAndSize, std::vector<ViriSheet::CellPositionAndSize>>;

  std::map<Engine::UI::RectTransform*, ViriSheet::CellPositionAndSize> ChangesDoneToTransforms;
  std::map<ItemView*, RowContents> ChangesDoneToItemViewContents;
  float ItemViewXPosition = 0.0f;
};

}  // namespace Vesko::View
