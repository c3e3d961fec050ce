#include "ui/menus/GenericPopup.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/controls/VeskoButton.h"

namespace Vesko::UI::MenuSystem {

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

const Color kShade(0.0f, 0.0f, 0.0f, 0.6f);
const Color kPanel(0.13f, 0.15f, 0.21f, 1.0f);
const Color kTitle(0.93f, 0.86f, 0.64f, 1.0f);
const Color kText(0.92f, 0.90f, 0.84f, 1.0f);
const Color kButton(0.55f, 0.16f, 0.16f, 1.0f);

constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelHeight = 560.0f;
constexpr float kButtonWidth = 300.0f;
constexpr float kButtonGap = 40.0f;
constexpr float kButtonRowY = -190.0f;

// A child of that size at a position from the parent's centre.
RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

Engine::UI::TextLabel* Label(SceneObject* parent, const std::string& text, float size, const Color& colour) {
  auto* rect = SceneObject::Create("Label", parent)->AddComponent<RectTransform>();
  rect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
  rect->SetSizeDelta(Vector2(0.0f, 0.0f));
  auto* label = rect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(colour);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  return label;
}

}  // namespace

void GenericPopup::BuildView(SceneObject* root) {
  if (!root) return;
  // Over the whole screen, so that nothing below takes the clicks.
  auto* shade = SceneObject::Create("Shade", root)->AddComponent<RectTransform>();
  shade->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
  shade->SetSizeDelta(Vector2(0.0f, 0.0f));
  shade->sceneObject()->AddComponent<Engine::UI::Image>()->SetColor(kShade);

  SceneObject* panel = Element("Panel", root, {0.0f, 0.0f}, {kPanelWidth, kPanelHeight})->sceneObject();
  panel->AddComponent<Engine::UI::Image>()->SetColor(kPanel);
  m_Panel = panel;
  SceneObject* title = Element("Title", panel, {0.0f, 200.0f}, {kPanelWidth - 80.0f, 100.0f})->sceneObject();
  m_TitleLabel = Label(title, m_TitleText, 56.0f, kTitle);
  title->SetActive(!m_TitleText.empty());
  m_ContentLabel = Label(Element("Content", panel, {0.0f, 30.0f}, {kPanelWidth - 80.0f, 220.0f})->sceneObject(),
                         m_ContentText, 40.0f, kText);
  for (std::size_t i = 0; i < m_Buttons.size(); ++i) _AddButtonView(i);
  _LayOutButtons();
}

void GenericPopup::SetContentText(std::string text) {
  m_ContentText = std::move(text);
  if (Engine::UI::TextLabel* label = m_ContentLabel.get()) label->SetText(m_ContentText);
}

void GenericPopup::SetTitleText(std::string text) {
  m_TitleText = std::move(text);
  if (Engine::UI::TextLabel* label = m_TitleLabel.get()) {
    label->SetText(m_TitleText);
    label->sceneObject()->parent()->SetActive(!m_TitleText.empty());
  }
}

void GenericPopup::AddButton(std::string buttonText, PopupAction buttonCallback) {
  m_Buttons.push_back(PopupButton{std::move(buttonText), std::move(buttonCallback)});
  if (!m_Panel.get()) return;
  _AddButtonView(m_Buttons.size() - 1);
  _LayOutButtons();
}

void GenericPopup::_AddButtonView(std::size_t index) {
  SceneObject* panel = m_Panel.get();
  if (!panel) return;
  SceneObject* object = Element("Button", panel, {0.0f, kButtonRowY}, {kButtonWidth, 100.0f})->sceneObject();
  object->AddComponent<Engine::UI::Image>()->SetColor(kButton);
  auto* button = object->AddComponent<VeskoButton>();
  button->SetInteractable(IsFocused());
  std::weak_ptr<Menu> self = weak_from_this();
  button->onClick().Add([self, index] {
    if (auto popup = std::dynamic_pointer_cast<GenericPopup>(self.lock())) popup->ClickButton(index);
  });
  Label(object, m_Buttons[index].text, 44.0f, kText);
  m_ButtonViews.emplace_back(button);
}

void GenericPopup::_LayOutButtons() {
  const float rowWidth = static_cast<float>(m_ButtonViews.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  for (std::size_t i = 0; i < m_ButtonViews.size(); ++i) {
    VeskoButton* button = m_ButtonViews[i].get();
    if (!button) continue;
    const float x = -rowWidth / 2.0f + kButtonWidth / 2.0f + static_cast<float>(i) * (kButtonWidth + kButtonGap);
    if (auto* rect = button->sceneObject()->GetComponent<RectTransform>()) rect->SetAnchoredPosition({x, kButtonRowY});
  }
}

void GenericPopup::OnFocusGained() {
  Menu::OnFocusGained();
  _SetButtonsInteractable(true);
}

void GenericPopup::OnFocusLost() {
  Menu::OnFocusLost();
  _SetButtonsInteractable(false);
}

void GenericPopup::_SetButtonsInteractable(bool interactable) {
  for (const auto& view : m_ButtonViews)
    if (VeskoButton* button = view.get()) button->SetInteractable(interactable);
}

void GenericPopup::ClickButton(std::size_t index) {
  if (index >= m_Buttons.size() || !m_Buttons[index].action) return;
  const std::shared_ptr<Menu> keepAlive = weak_from_this().lock();
  const PopupAction action = m_Buttons[index].action;
  action(*this);
}

}  // namespace Vesko::UI::MenuSystem
