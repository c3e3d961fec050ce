#pragma once
// The rate-the-app flow's thanks: for rating, or for the feedback with a
// button that writes to the maker's support address; close (the close
// button and the back key) ends the flow.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/controls/VeskoButton.h"
#include "ui/menus/Menu.h"

namespace Vesko {

class RTAFinishPopup : public UI::MenuSystem::Menu {
public:
  static constexpr const char* kMenuName = "RTAFinishPopup";
  static constexpr const char* kPromptName = "RTAFinishPopup";

  ~RTAFinishPopup() override;
  void Init(bool appRated, std::function<void()> onFinishClosed);
  void BuildView(Engine::SceneObject* root) override;
  void OnBackPressed() override;
  void OnFocusGained() override;
  void OnFocusLost() override;

  UI::VeskoButton* CloseButton() const { return m_CloseButton.get(); }
  UI::VeskoButton* MailtoButton() const { return m_MailtoButton.get(); }
  Engine::SceneObject* AppRatedContent() const { return m_AppRatedContent.get(); }
  Engine::SceneObject* FeedbackProvidedContent() const { return m_FeedbackProvidedContent.get(); }

private:
  Engine::Ref<UI::VeskoButton> m_CloseButton;
  Engine::Ref<UI::VeskoButton> m_MailtoButton;
  Engine::Ref<Engine::SceneObject> m_AppRatedContent;
  Engine::Ref<Engine::SceneObject> m_FeedbackProvidedContent;
  std::function<void()> m_FinishClosedCallback;
  std::uint64_t m_CloseListener = 0;
  std::uint64_t m_MailListener = 0;
};

}  // namespace Vesko
