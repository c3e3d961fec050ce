#pragma once
// Offered when the single-player mode is chosen while an autosave exists:
// resume it (the popup closes, then the root menu with the whole stack, then
// the application controller loads the save) or start a new game (the popup
// closes and the theme selection opens over the play menu). The close button
// and the back key close the popup. The three buttons take clicks only while
// the popup has focus.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::Data {
class LoadGameData;
}
namespace Vesko::DataStore {
class VeskoDataStore;
}

namespace Vesko::UI::MenuSystem {

class ResumeGamePopup : public Menu {
public:
  static constexpr const char* kMenuName = "ResumeGamePopup";
  static constexpr const char* kThemeSelectionMenuName = "ThemeSelectionView";
  static constexpr const char* kStartNewButtonTerm = "Buttons/Button/StartNewGame";
  static constexpr const char* kTextTerm = "Popups/Popup/ContinueGame";

  ResumeGamePopup();
  ~ResumeGamePopup() override;

  // Fills the popup from the save: the theme's name on the resume button and
  // its "Button" picture, the mode and the number of seats (empty ones too).
  // The theme is looked up in dataStore when one is given.
  void Setup(std::shared_ptr<Data::LoadGameData> loadGameData, const DataStore::VeskoDataStore* dataStore = nullptr);

  VeskoButton* ResumeButton() const;
  VeskoButton* StartNewButton() const;
  VeskoButton* CloseButton() const;
  std::string GameModeText() const;
  std::string NumberOfPlayersText() const;

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;

  void Resume();
  void StartNew();

private:
  Engine::Ref<Engine::UI::Image> m_ThemeImage;
  Engine::Ref<Engine::UI::TextLabel> m_GameModeLabel;
  Engine::Ref<Engine::UI::TextLabel> m_NumberOfPlayersLabel;
  Engine::Ref<VeskoButton> m_ResumeButton;
  Engine::Ref<VeskoButton> m_StartNewButton;
  Engine::Ref<VeskoButton> m_CloseButton;
  std::shared_ptr<Data::LoadGameData> m_LoadGameData;
  std::uint64_t m_ResumeListener = 0;
  std::uint64_t m_StartNewListener = 0;
  std::uint64_t m_CloseListener = 0;
};

}  // namespace Vesko::UI::MenuSystem
