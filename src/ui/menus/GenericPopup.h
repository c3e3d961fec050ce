#pragma once
// The common popup: an optional title, a content text with optional extra
// content above it, a row of buttons added at run time (each with the action
// it runs, given the popup), an optional close button, an alert icon and an
// ornament. Its view is built in code when it is made (a shade over the
// screen, a panel, the containers and parts); texts, buttons and content set
// later show at once. The buttons take clicks only while the popup has focus;
// a button does not close the popup by itself. The close button closes it and
// then runs the close callback; the back key presses the close button when it
// is shown, else queues the popup's close on the application's task runner.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class TextLabel;
}  // namespace Engine::UI
namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::UI::MenuSystem {

class GenericPopup : public Menu {
public:
  static constexpr const char* kMenuName = "GenericPopup";

  // Bit flags; ShowOrnament is the title and the close button together.
  enum class EOptions : std::int32_t {
    None = 0,
    ShowTitle = 1,
    ShowCloseButton = 2,
    ShowOrnament = 3,
    ShowAlertIcon = 4,
  };
  using EPopupOptions = EOptions;
  static constexpr EOptions DefaultOptions = EOptions::ShowCloseButton;
  static constexpr bool HasOption(EOptions options, EOptions flag) {
    return (static_cast<std::int32_t>(options) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
  }

  using PopupAction = std::function<void(GenericPopup&)>;

  struct PopupButton {
    std::string text;
    PopupAction action;
  };

  // Shows the title exactly with ShowTitle, the close button exactly with
  // ShowCloseButton, the alert icon exactly with ShowAlertIcon and the
  // ornament exactly with both ShowTitle and ShowCloseButton.
  void SetOptions(EOptions options);
  void SetContentText(std::string text);
  // Also shows the title.
  void SetTitleText(std::string text);
  // A button at the end of the row; without a callback a click does nothing.
  void AddButton(std::string buttonText, PopupAction buttonCallback);
  // A copy of newContent at the end of the extra content, above the text; the
  // copy (null for no object).
  Engine::SceneObject* AddExtraContent(const Engine::SceneObject* newContent);
  // Run after the close button closed the popup; forgotten when it unloads.
  void SetCloseCallback(std::function<void()> closeCallback) { m_CloseCallback = std::move(closeCallback); }

  void BuildView(Engine::SceneObject* root) override;
  void OnLoad() override;
  void OnUnload() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnBackPressed() override;
  void Update() override;

  EOptions Options() const { return m_Options; }
  const std::string& ContentText() const { return m_ContentText; }
  const std::string& TitleText() const { return m_TitleText; }
  const std::vector<PopupButton>& Buttons() const { return m_Buttons; }
  // The buttons added so far, in order.
  const std::vector<Engine::Ref<VeskoButton>>& AvailableButtons() const { return m_ButtonViews; }
  // The extra content added so far, in order.
  std::vector<Engine::SceneObject*> ContentScenodes() const;
  Engine::SceneObject* ContentContainer() const;
  Engine::SceneObject* VerticalContainer() const;
  Engine::SceneObject* TitleTransform() const;
  Engine::SceneObject* AlertDisplay() const;
  Engine::SceneObject* Ornament() const;
  VeskoButton* CloseButton() const;
  Engine::UI::TextLabel* ContentLabel() const;
  // What a click on the button does; an index past the buttons does nothing.
  // The popup stays alive through the action, which may close it.
  void ClickButton(std::size_t index);

private:
  void _ApplyOptions();
  void _AddButtonView(std::size_t index);
  void _LayOutButtons();
  void _LayOutContent();
  void _SetButtonsInteractable(bool interactable);
  void _CloseHandling();

  EOptions m_Options = DefaultOptions;
  std::string m_ContentText;
  std::string m_TitleText;
  std::vector<PopupButton> m_Buttons;
  std::function<void()> m_CloseCallback;
  Engine::ListenerId m_CloseListener = 0;
  Engine::Ref<Engine::SceneObject> m_AlertDisplay;
  Engine::Ref<Engine::SceneObject> m_Ornament;
  Engine::Ref<VeskoButton> m_CloseButton;
  Engine::Ref<Engine::UI::TextLabel> m_PopupText;
  Engine::Ref<Engine::UI::TextLabel> m_TitleLabel;
  Engine::Ref<Engine::SceneObject> m_ButtonContainer;
  Engine::Ref<Engine::SceneObject> m_ContentContainer;
  Engine::Ref<Engine::SceneObject> m_VerticalContainer;
  Engine::Ref<Engine::SceneObject> m_TitleContainer;
  std::vector<Engine::Ref<VeskoButton>> m_ButtonViews;
  std::vector<Engine::Ref<Engine::SceneObject>> m_ContentScenodes;
  // A key or pad press with nothing selected selects the first button in the
  // next frame, so that the same press does not also submit it.
  bool m_SelectNextFrame = false;
};

constexpr GenericPopup::EOptions operator|(GenericPopup::EOptions a, GenericPopup::EOptions b) {
  return static_cast<GenericPopup::EOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace Vesko::UI::MenuSystem
