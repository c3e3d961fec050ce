#pragma once
// The common popup with one more button, the quit button, whose label and
// click action the caller sets: quit confirmations, and the two-choice popups
// of the lobby and the privacy flow. The quit button is the template's when
// one is given, else the first button of the row, made with the view.

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/GenericPopup.h"

namespace Vesko::UI::MenuSystem {

class QuitOptionPopup : public GenericPopup {
public:
  static constexpr const char* kMenuName = "QuitOptionPopup";

  // The template's quit button; a popup made without one and never bound
  // ignores both calls below.
  explicit QuitOptionPopup(VeskoButton* closeActionButton = nullptr) : m_CloseActionButton(closeActionButton) {}

  void BuildView(Engine::SceneObject* root) override;

  // Each call adds one more click listener; none is ever removed.
  void SetQuitAppButtonCallback(std::function<void()> closeCallback);
  void SetQuitAppButtonText(const std::string& newText);
  VeskoButton* QuitButton() const { return m_CloseActionButton.get(); }

private:
  Engine::Ref<VeskoButton> m_CloseActionButton;
};

}  // namespace Vesko::UI::MenuSystem
