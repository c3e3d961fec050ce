#pragma once
// Told when a room could not be joined because it was made by a device that
// does not allow cross-play while this one does: it only informs, and its
// one button closes it.

#include <cstdint>

#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Vesko::UI::MenuSystem {

class CrossplayNotAllowedPopup : public Menu {
public:
  static constexpr const char* kMenuName = "CrossplayNotAllowedPopup";
  static constexpr const char* kTitleTerm = "Popups/Popup/HeaderCrossplay";
  static constexpr const char* kTextTerm = "Popups/Popup/CrossplayNotAllowed";
  static constexpr const char* kDismissTerm = "Buttons/Button/Ok";
  static constexpr const char* kMarker = "[VQA: PROMPT CrossplayNotAllowedPopup]";

  // The shaded panel with the title, the text and the dismiss button.
  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override { OkPressed(); }

  // The dismiss button: closes the popup through the menu manager.
  void OkPressed();
  VeskoButton* DismissButton() const { return m_DismissButton.get(); }

private:
  Engine::Ref<VeskoButton> m_DismissButton;
  std::uint64_t m_DismissListener = 0;
};

}  // namespace Vesko::UI::MenuSystem
