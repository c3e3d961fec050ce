#pragma once
// Explains the viri sheet's assist modes; the settings screen opens it as an
// overlay of itself. Its texts show the sheet's own marks inline, so before
// it shows it loads the sheet's icon sheet ("Spritesheets/ViriSheetTextIcons"
// of "ui_spritesheets", program-wide) and gives it to each of its labels in
// order; without the sheet the labels show their words alone (the resource
// system logs the miss). The back key and its close button close it.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class TextLabel;
class TextSpriteAsset;
}  // namespace Engine::UI

namespace Vesko {

class ViriSheetAssistantInfoPopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "ViriSheetAssistantInfoPopup";
  static constexpr const char* kSpriteSheetPath = "Spritesheets/ViriSheetTextIcons";
  static constexpr const char* kSpriteSheetCollection = "ui_spritesheets";
  static constexpr const char* kSpriteSheetContextTag = "global";
  static constexpr const char* kTitleTerm = "Popups/AssistInfo/Title";
  // One label per assist mode, in the settings' order.
  static constexpr const char* kModeTerms[] = {"Popups/AssistInfo/NoAssist", "Popups/AssistInfo/Assisted"};

  // The popup made by the menu factory under that context (null, logged,
  // when it cannot be made), not yet shown.
  static std::shared_ptr<ViriSheetAssistantInfoPopup> Create(const std::string& contextTag);

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnPreShow() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;

  const std::vector<Engine::Ref<Engine::UI::TextLabel>>& Labels() const { return m_Labels; }
  const std::shared_ptr<Engine::UI::TextSpriteAsset>& Spritesheet() const { return m_Spritesheet; }
  UI::VeskoButton* CloseButton() const { return m_CloseButton.get(); }

private:
  std::vector<Engine::Ref<Engine::UI::TextLabel>> m_Labels;
  std::shared_ptr<Engine::UI::TextSpriteAsset> m_Spritesheet;
  Engine::Ref<UI::VeskoButton> m_CloseButton;
  std::uint64_t m_CloseListener = 0;
};

}  // namespace Vesko
