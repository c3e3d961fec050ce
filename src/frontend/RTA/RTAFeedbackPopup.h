/*
 * Declares a popup that turns a list of localization keys into buttons and reports the pressed one
 * by its key, not by its translated text. The option buttons live from OnLoad to OnUnload, while
 * the panel and close button come from BuildView.
 */
#pragma once
// The rate-the-app flow's question what to improve: one button per option,
// in order, and close (the close button and the back key).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Vesko {

class RTAFeedbackPopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "RTAFeedbackPopup";
  static constexpr const char* kPromptName = "RTAFeedbackPopup";

  ~RTAFeedbackPopup() override;
  // Call before OnLoad, which builds the buttons from these options. An empty callback is allowed:
  // its press then does nothing.
  void Init(std::vector<std::string> feedbackOptions, std::function<void(const std::string&)> optionCallback,
            std::function<void()> closeCallback);
  void BuildView(Engine::SceneObject* root) override;
  void OnBackPressed() override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void _OnFeedbackOptionPressed(const std::string& optionLocKey);

  const std::vector<Engine::Ref<UI::VeskoButton>>& OptionButtons() const { return m_OptionButtons; }
  UI::VeskoButton* CloseButton() const { return m_CloseButton.get(); }

private:
  // Parent of the option buttons; OnLoad adds none while this is null.
  Engine::Ref<Engine::SceneObject> m_ButtonContainer;
  Engine::Ref<UI::VeskoButton> m_CloseButton;
  std::vector<Engine::Ref<UI::VeskoButton>> m_OptionButtons;
  std::vector<std::string> m_OptionLocKeys;
  std::function<void(const std::string&)> m_OptionCallback;
  std::function<void()> m_CloseCallback;
  // Listener id from WireButton, kept so that OnFocusLost can remove that same listener.
  std::uint64_t m_CloseListener = 0;
};

}  // namespace Vesko
