/*
 * Shows a panel of feedback options plus a close button, and passes the player's choice to
 * callbacks given through Init; it neither saves the answer nor hides itself. BuildView makes the
 * panel and an empty container, then OnLoad fills the container with one button per localization
 * key, so both Init and BuildView have to come before OnLoad. Focus decides when the buttons
 * react, and OnUnload removes the option buttons again.
 */
#include "frontend/RTA/RTAFeedbackPopup.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "frontend/RTA/RTAPopupView.h"
#include "game/utils/ULocalization.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko {

using namespace UI::MenuSystem;
using UI::PopupView::Button;
using UI::PopupView::Element;

RTAFeedbackPopup::~RTAFeedbackPopup() {
  m_OptionCallback = nullptr;
  m_CloseCallback = nullptr;
}

// Only stores its arguments. The keys are read later by OnLoad, so a new list set after that does
// not change the buttons already made.
void RTAFeedbackPopup::Init(std::vector<std::string> feedbackOptions,
                            std::function<void(const std::string&)> optionCallback,
                            std::function<void()> closeCallback) {
  m_OptionLocKeys = std::move(feedbackOptions);
  m_OptionCallback = std::move(optionCallback);
  m_CloseCallback = std::move(closeCallback);
}

void RTAFeedbackPopup::BuildView(Engine::SceneObject* root) {
  if (!root) return;
  Engine::SceneObject* panel =
      RTAPopupView::Panel(root, {1300.0f, 860.0f}, "RTA/Feedback/Title", "RTA/Feedback/Text", 340.0f, 250.0f);
  m_ButtonContainer = Element("Options", panel, {0.0f, -30.0f}, {1200.0f, 420.0f})->sceneObject();
  m_CloseButton = Button("CloseButton", panel, U::GetLocalization("Buttons/Button/Close"), {0.0f, -340.0f});
}

void RTAFeedbackPopup::OnLoad() {
  Menu::OnLoad();
  Engine::SceneObject* container = m_ButtonContainer.get();
  if (!container) return;
  // Two columns of three, in key order.
  for (std::size_t i = 0; i < m_OptionLocKeys.size(); ++i) {
    // The remainder of i picks the column and i / 2, an integer division, the row: index 3 gives x
    // 300 and y 140 - 140 * 1 = 0, index 5 gives x 300 and y -140.
    const float x = i % 2 == 0 ? -300.0f : 300.0f;
    const float y = 140.0f - 140.0f * static_cast<float>(i / 2);
    UI::VeskoButton* button = Button(("Option" + std::to_string(i + 1)).c_str(), container,
                                     U::GetLocalization(m_OptionLocKeys[i]), {x, y}, {560.0f, 110.0f});
    // Stays disabled until OnFocusGained turns it on.
    button->SetInteractable(false);
    const std::string key = m_OptionLocKeys[i];
    // The listener holds the menu weakly, so it does not keep the popup alive; once the popup is
    // gone, lock yields null and a press does nothing. The key is captured by value and does not
    // depend on m_OptionLocKeys.
    std::weak_ptr<Menu> weak = weak_from_this();
    button->onClick().Add([weak, key] {
      if (auto self = std::dynamic_pointer_cast<RTAFeedbackPopup>(weak.lock())) self->_OnFeedbackOptionPressed(key);
    });
    m_OptionButtons.emplace_back(button);
  }
}

void RTAFeedbackPopup::OnUnload() {
  Menu::OnUnload();
  // OnLoad appends new buttons on every load, so the old objects and their refs must both go here,
  // or a second load would double the options.
  for (Engine::Ref<UI::VeskoButton>& button : m_OptionButtons)
    if (UI::VeskoButton* b = button.get()) Engine::Object::Destroy(b->sceneObject());
  m_OptionButtons.clear();
}

void RTAFeedbackPopup::_OnFeedbackOptionPressed(const std::string& optionLocKey) {
  if (m_OptionCallback) m_OptionCallback(optionLocKey);
}

void RTAFeedbackPopup::OnBackPressed() {
  if (m_CloseCallback) m_CloseCallback();
}

void RTAFeedbackPopup::OnFocusGained() {
  Menu::OnFocusGained();
  PlayPopupSound();
  // Only the close button is wired per focus; the option listeners were added once in OnLoad and
  // are held back by the interactable flag alone.
  m_CloseListener = WireButton(m_CloseButton, *this, [](Menu& self) { self.OnBackPressed(); });
  SetButtonsInteractable({&m_CloseButton}, true);
  for (Engine::Ref<UI::VeskoButton>& button : m_OptionButtons)
    if (UI::VeskoButton* b = button.get()) b->SetInteractable(true);
  RTAPopupView::LogPrompt(kPromptName, {m_CloseButton.get()});
}

void RTAFeedbackPopup::OnFocusLost() {
  Menu::OnFocusLost();
  UnwireButton(m_CloseButton, m_CloseListener);
  SetButtonsInteractable({&m_CloseButton}, false);
  for (Engine::Ref<UI::VeskoButton>& button : m_OptionButtons)
    if (UI::VeskoButton* b = button.get()) b->SetInteractable(false);
}

}  // namespace Vesko
