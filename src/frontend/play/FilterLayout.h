#pragma once
// The room filter's look, shared by the filter view and the stand-alone
// filter screen: a row of three tabs (theme with two value slots, game mode
// with two, number of seats with three) over the page area, where each
// page's content object holds its choice list (the theme cards, the mode
// list, the seat counts), and the Any and close buttons.

#include <vector>

#include "frontend/play/GameParamEntry.h"

namespace Engine {
class SceneObject;
}
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::Play {

class GameModeSelectionView;
class GameParamSelectionView;
class NumberOfPlayersSelectionView;
class ThemeCardRow;

struct FilterPageEntry {
  GameParamEntry::EGameParamSetupPage Page = GameParamEntry::EGameParamSetupPage::None;
  Engine::Ref<Engine::SceneObject> Content;
};

struct FilterParts {
  GameParamSelectionView* tabs = nullptr;
  ThemeCardRow* themes = nullptr;
  GameModeSelectionView* modes = nullptr;
  NumberOfPlayersSelectionView* seats = nullptr;
  std::vector<FilterPageEntry> pages;
  UI::VeskoButton* anyButton = nullptr;
  UI::VeskoButton* closeButton = nullptr;
};

FilterParts BuildFilterParts(Engine::SceneObject* root);

}  // namespace Vesko::Play
