/*
 * Builds a popup of title, text, extra content and a row of buttons, and runs its clicks, focus
 * and closing. Texts, options and buttons are kept as plain data beside the view, so they can be
 * set before BuildView, which then creates the view from them; later changes go to both. Focus
 * decides whether the buttons respond. A button's click comes back to ClickButton by index, while
 * the close button and, when it is visible, a back press go through _CloseHandling.
 */
#include "ui/menus/GenericPopup.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"
#include "ui/input/NavigationPress.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;
using namespace PopupView;

constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelHeight = 560.0f;
constexpr float kInnerWidth = kPanelWidth - 80.0f;
// The content region: from the title's foot to the button row's head.
constexpr float kContentTop = 150.0f;
// Measured from the panel's centre: from 150 down to -130 leaves 280 for the content.
constexpr float kContentBottom = -130.0f;
constexpr float kContentGap = 12.0f;
constexpr float kButtonRowY = -190.0f;
constexpr float kVerticalY = 40.0f;

// Does nothing for an object that is not there, which lets the options be set before the view
// exists.
void SetActive(const Engine::Ref<SceneObject>& object, bool active) {
  if (SceneObject* live = object.get()) live->SetActive(active);
}

}  // namespace

void GenericPopup::BuildView(SceneObject* root) {
  if (!root) return;
  Shade(root);
  SceneObject* panel = Panel(root, {kPanelWidth, kPanelHeight});

  SceneObject* ornament =
      Element("Ornament", panel, {0.0f, kPanelHeight / 2.0f - 10.0f}, {kPanelWidth, 20.0f})->sceneObject();
  ornament->AddComponent<Engine::UI::Image>()->SetColor(kOrnament);
  m_Ornament = ornament;

  SceneObject* alert =
      Element("AlertDisplay", panel, {-kPanelWidth / 2.0f + 80.0f, 200.0f}, {90.0f, 90.0f})->sceneObject();
  alert->AddComponent<Engine::UI::Image>()->SetColor(kOrnament);
  Label(alert, "!", 64.0f, kPanel);
  m_AlertDisplay = alert;

  SceneObject* vertical = Element("VerticalContainer", panel, {0.0f, kVerticalY}, {kInnerWidth, 420.0f})->sceneObject();
  m_VerticalContainer = vertical;
  // Children of the vertical container are placed relative to it.
  SceneObject* title =
      Element("Title", vertical, {0.0f, 200.0f - kVerticalY}, {kInnerWidth - 160.0f, 100.0f})->sceneObject();
  m_TitleContainer = title;
  m_TitleLabel = Label(title, m_TitleText, kTitleSize, kTitle);
  // The region's centre is (150 - 130) / 2 = 10 in the panel; less the container's own 40, that is
  // -30.
  SceneObject* content =
      Element("ContentContainer", vertical, {0.0f, (kContentTop + kContentBottom) / 2.0f - kVerticalY},
              {kInnerWidth, kContentTop - kContentBottom})
          ->sceneObject();
  m_ContentContainer = content;
  SceneObject* text =
      Element("Content", content, {0.0f, 0.0f}, {kInnerWidth, kContentTop - kContentBottom})->sceneObject();
  m_PopupText = Label(text, m_ContentText, kTextSize, kText);

  m_ButtonContainer =
      Element("ButtonContainer", panel, {0.0f, kButtonRowY}, {kInnerWidth, kButtonHeight})->sceneObject();
  m_CloseButton = PopupView::Button("CloseButton", panel, "X",
                                    {kPanelWidth / 2.0f - 55.0f, kPanelHeight / 2.0f - 55.0f}, {80.0f, 80.0f});

  // Buttons added before the view existed were only recorded; they get their views here.
  for (std::size_t i = 0; i < m_Buttons.size(); ++i) _AddButtonView(i);
  _LayOutButtons();
  _ApplyOptions();
}

SceneObject* GenericPopup::ContentContainer() const { return m_ContentContainer.get(); }
SceneObject* GenericPopup::VerticalContainer() const { return m_VerticalContainer.get(); }
SceneObject* GenericPopup::TitleTransform() const { return m_TitleContainer.get(); }
SceneObject* GenericPopup::AlertDisplay() const { return m_AlertDisplay.get(); }
SceneObject* GenericPopup::Ornament() const { return m_Ornament.get(); }
VeskoButton* GenericPopup::CloseButton() const { return m_CloseButton.get(); }
Engine::UI::TextLabel* GenericPopup::ContentLabel() const { return m_PopupText.get(); }

void GenericPopup::SetOptions(EOptions options) {
  m_Options = options;
  _ApplyOptions();
}

// The ornament needs both the title and the close button; either one alone leaves it hidden.
// Before the view exists this changes nothing, and BuildView calls it again at its end.
void GenericPopup::_ApplyOptions() {
  const bool title = HasOption(m_Options, EOptions::ShowTitle);
  const bool close = HasOption(m_Options, EOptions::ShowCloseButton);
  SetActive(m_TitleContainer, title);
  if (VeskoButton* button = m_CloseButton.get()) button->sceneObject()->SetActive(close);
  SetActive(m_AlertDisplay, HasOption(m_Options, EOptions::ShowAlertIcon));
  SetActive(m_Ornament, title && close);
}

void GenericPopup::SetContentText(std::string text) {
  m_ContentText = std::move(text);
  if (Engine::UI::TextLabel* label = m_PopupText.get()) label->SetText(m_ContentText);
}

void GenericPopup::SetTitleText(std::string text) {
  m_TitleText = std::move(text);
  if (Engine::UI::TextLabel* label = m_TitleLabel.get()) label->SetText(m_TitleText);
  // On a built popup this shows the title even when the options leave it out, until SetOptions is
  // next called. Before BuildView only the text is kept, and the options decide.
  SetActive(m_TitleContainer, true);
}

void GenericPopup::AddButton(std::string buttonText, PopupAction buttonCallback) {
  m_Buttons.push_back(PopupButton{std::move(buttonText), std::move(buttonCallback)});
  // Without a view the button waits in m_Buttons for BuildView.
  if (!m_ButtonContainer.get()) return;
  _AddButtonView(m_Buttons.size() - 1);
  _LayOutButtons();
}

// Adds a copy and returns it; the object passed in is not changed. Gives null before the view is
// built, so call it after BuildView.
SceneObject* GenericPopup::AddExtraContent(const SceneObject* newContent) {
  SceneObject* container = m_ContentContainer.get();
  if (!newContent || !container) return nullptr;
  SceneObject* copy = Engine::Instantiate(newContent, container, false);
  if (!copy) return nullptr;
  m_ContentScenodes.emplace_back(copy);
  // The text always stays below the extra content.
  if (Engine::UI::TextLabel* label = m_PopupText.get()) label->sceneObject()->parent()->SetAsLastSibling();
  _LayOutContent();
  return copy;
}

// Leaves out objects destroyed since they were added, so the next layout closes up their space.
std::vector<SceneObject*> GenericPopup::ContentScenodes() const {
  std::vector<SceneObject*> objects;
  for (const auto& object : m_ContentScenodes)
    if (SceneObject* live = object.get()) objects.push_back(live);
  return objects;
}

// With one extra object 60 high, y starts at 140, the object is centred at 110, and y drops by 60
// + 12 to 68. The text then gets 68 + 140 = 208 of height, centred at -36.
void GenericPopup::_LayOutContent() {
  // Top down in sibling order: each extra object at its own height, the text
  // in what is left.
  float y = (kContentTop - kContentBottom) / 2.0f;
  for (SceneObject* object : ContentScenodes()) {
    auto* rect = object->GetComponent<RectTransform>();
    // An object without a rectangle is not placed and takes up no room.
    if (!rect) continue;
    const float height = rect->sizeDelta().y;
    rect->SetAnchoredPosition({0.0f, y - height / 2.0f});
    y -= height + kContentGap;
  }
  Engine::UI::TextLabel* label = m_PopupText.get();
  // The label's parent object is what gets sized and moved, not the label itself.
  auto* textRect = label ? label->sceneObject()->parent()->GetComponent<RectTransform>() : nullptr;
  if (!textRect) return;
  const float bottom = -(kContentTop - kContentBottom) / 2.0f;
  // Extra content that fills the whole region leaves the text a height of zero, never a negative
  // one.
  const float height = std::max(y - bottom, 0.0f);
  textRect->SetSizeDelta({kInnerWidth, height});
  textRect->SetAnchoredPosition({0.0f, bottom + height / 2.0f});
}

void GenericPopup::_AddButtonView(std::size_t index) {
  SceneObject* container = m_ButtonContainer.get();
  if (!container) return;
  VeskoButton* button = PopupView::Button("Button", container, m_Buttons[index].text, {0.0f, 0.0f});
  // A button added while the popup has no focus stays off until OnFocusGained.
  button->SetInteractable(IsFocused());
  // The popup must already be owned by a shared pointer here, or the click would find nothing to
  // lock. Holding it weakly avoids a cycle between the popup and its button.
  std::weak_ptr<Menu> self = weak_from_this();
  button->onClick().Add([self, index] {
    if (auto popup = std::dynamic_pointer_cast<GenericPopup>(self.lock())) popup->ClickButton(index);
  });
  m_ButtonViews.emplace_back(button);
}

// Goes over the whole row each time, because a button's place depends on how many there are.
void GenericPopup::_LayOutButtons() {
  for (std::size_t i = 0; i < m_ButtonViews.size(); ++i) {
    VeskoButton* button = m_ButtonViews[i].get();
    if (!button) continue;
    if (auto* rect = button->sceneObject()->GetComponent<RectTransform>())
      rect->SetAnchoredPosition({RowX(i, m_ButtonViews.size()), 0.0f});
  }
}

void GenericPopup::OnLoad() {
  Menu::OnLoad();
  // The listener is kept so that OnUnload can take it off the button again.
  m_CloseListener =
      WireButton(m_CloseButton, *this, [](Menu& self) { static_cast<GenericPopup&>(self)._CloseHandling(); });
}

void GenericPopup::OnUnload() {
  Menu::OnUnload();
  UnwireButton(m_CloseButton, m_CloseListener);
  // Lets go of whatever the callback had captured.
  m_CloseCallback = nullptr;
}

void GenericPopup::_CloseHandling() {
  // Closing may drop the last other owner of the popup, and m_CloseCallback is still read
  // afterwards.
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  CloseSelf(*this);
  if (m_CloseCallback) {
    // Runs from a copy, so the callback may replace or clear m_CloseCallback while it is running.
    const std::function<void()> callback = m_CloseCallback;
    callback();
  }
}

// Back acts as a click on the close button when that is visible, so the close callback runs too.
// Otherwise the popup is queued to close, without going through _CloseHandling.
void GenericPopup::OnBackPressed() {
  VeskoButton* close = m_CloseButton.get();
  if (close && close->sceneObject()->activeInHierarchy()) {
    close->onClick().Invoke();
    return;
  }
  QueueCloseSelf(*this);
}

void GenericPopup::OnFocusGained() {
  Menu::OnFocusGained();
  _SetButtonsInteractable(true);
  // Plays at each gain of focus, not only when the popup first appears.
  PlayPopupSound();
}

// Gives keyboard and gamepad players a starting point. A navigation press with nothing visible
// selected only sets the flag; the next update selects the first button that is visible and
// responds. The close button is not a candidate.
void GenericPopup::Update() {
  Menu::Update();
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::current();
  if (!events || !CanAcceptInput()) {
    m_SelectNextFrame = false;
    return;
  }
  if (m_SelectNextFrame) {
    m_SelectNextFrame = false;
    for (const auto& view : m_ButtonViews)
      if (VeskoButton* button = view.get();
          button && button->sceneObject()->activeInHierarchy() && button->IsInteractable()) {
        events->SetSelectedGameObject(button->sceneObject());
        return;
      }
    // With no suitable button the flag is already spent, and it takes another press to try again.
    return;
  }
  const Engine::SceneObject* selected = events->currentSelectedGameObject();
  if ((!selected || !selected->activeInHierarchy()) && ::Vesko::UI::Input::NavigationPressedThisFrame())
    m_SelectNextFrame = true;
}

void GenericPopup::OnFocusLost() {
  Menu::OnFocusLost();
  // A selection still pending must not be made after focus has gone elsewhere.
  m_SelectNextFrame = false;
  _SetButtonsInteractable(false);
}

void GenericPopup::_SetButtonsInteractable(bool interactable) {
  for (const auto& view : m_ButtonViews)
    if (VeskoButton* button = view.get()) button->SetInteractable(interactable);
  if (VeskoButton* button = m_CloseButton.get()) button->SetInteractable(interactable);
}

// An index out of range or a button without an action is ignored.
void GenericPopup::ClickButton(std::size_t index) {
  if (index >= m_Buttons.size() || !m_Buttons[index].action) return;
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  // Copied because the action may call AddButton, which can move the elements of m_Buttons while
  // the stored function is still running; keepAlive does the same for the popup if the action
  // closes it.
  const PopupAction action = m_Buttons[index].action;
  action(*this);
}

}  // namespace Vesko::UI::MenuSystem
