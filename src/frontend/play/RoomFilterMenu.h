#pragma once
// A stand-alone room filter screen of the same parts as the room list's
// filter: the tabs (the theme tab marked at first), their pages and the
// three multiple-choice lists. No flow opens it (the development option
// --open-menu does); back opens the main menu.

#include <vector>

#include "frontend/play/FilterLayout.h"
#include "frontend/play/GameParamSelectionView.h"
#include "frontend/play/PlayScreen.h"
#include "ui/menus/Menu.h"

namespace Vesko::Play {

class RoomFilterMenu : public UI::MenuSystem::Menu {
public:
  using EPage = GameParamEntry::EGameParamSetupPage;
  static constexpr const char* kMenuName = "RoomFilterMenu";
  static constexpr const char* kChannel = "RoomFilterMenu";

  RoomFilterMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void _OnPageSelected(const std::vector<EPage>& pages);
  void _ShowPage(EPage page);
  const FilterParts& Parts() const { return m_Parts; }

private:
  PlayScreen m_Screen;
  FilterParts m_Parts;
  Engine::ListenerId m_PageListener = 0;
};

}  // namespace Vesko::Play
