#pragma once
// The theme screen of a new match: the row of theme cards. A press picks
// that theme: the settings take it, the front end shows its background and
// the game-mode screen opens. Presses count only while the screen has focus.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "frontend/ThemeSelectionView.h"
#include "frontend/play/PlayScreen.h"
#include "frontend/play/ThemeCardRow.h"

namespace Vesko::Play {

class ThemeSelectionMenu : public ThemeSelectionView {
public:
  static constexpr const char* kChannel = "ThemeSelectionMenu";
  static constexpr const char* kMarker = "[VQA: THEME SELECTION MENU REACHED]";

  ThemeSelectionMenu();

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  void PickTheme(const std::string& themeId) override;
  ThemeCardRow* Row() const { return m_ThemeSelectionView.get(); }

private:
  void _OnThemeSelectionChanged(const std::vector<std::string>& themeIds);

  PlayScreen m_Screen;
  Engine::Ref<ThemeCardRow> m_ThemeSelectionView;
  Engine::ListenerId m_SelectionListener = 0;
};

}  // namespace Vesko::Play
