#include "ui/menus/GenericPopup.h"

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"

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

// A child of that size at a position from the parent's centre.
RectTransform* Element(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
  auto* rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

void Label(SceneObject* parent, const std::string& text, float size, const Color& colour) {
  auto* rect = SceneObject::Create("Label", parent)->AddComponent<RectTransform>();
  rect->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
  rect->SetSizeDelta(Vector2(0.0f, 0.0f));
  auto* label = rect->sceneObject()->AddComponent<Engine::UI::TextLabel>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(colour);
  label->SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
}

// Runs a clicked button's action in the next frame's update, outside the
// button's own click event: the action may close the popup, which destroys
// the view and the button with it.
class ClickRelay : public Engine::Component {
public:
  void Set(GenericPopup* popup, std::size_t index) {
    m_Popup = popup;
    m_Pending = index;
  }
  void Update() override {
    if (!m_Pending || !m_Popup) return;
    const std::size_t index = *m_Pending;
    m_Pending.reset();
    m_Popup->ClickButton(index);
  }

private:
  GenericPopup* m_Popup = nullptr;
  std::optional<std::size_t> m_Pending;
};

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
  auto* relay = panel->AddComponent<ClickRelay>();
  if (!m_TitleText.empty())
    Label(Element("Title", panel, {0.0f, 200.0f}, {kPanelWidth - 80.0f, 100.0f})->sceneObject(), m_TitleText, 56.0f,
          kTitle);
  Label(Element("Content", panel, {0.0f, 30.0f}, {kPanelWidth - 80.0f, 220.0f})->sceneObject(), m_ContentText, 40.0f,
        kText);

  const float rowWidth = static_cast<float>(m_Buttons.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
    const float x = -rowWidth / 2.0f + kButtonWidth / 2.0f + static_cast<float>(i) * (kButtonWidth + kButtonGap);
    SceneObject* button = Element("Button", panel, {x, -190.0f}, {kButtonWidth, 100.0f})->sceneObject();
    button->AddComponent<Engine::UI::Image>()->SetColor(kButton);
    button->AddComponent<Engine::UI::Button>()->onClick().Add([this, relay, i] { relay->Set(this, i); });
    Label(button, m_Buttons[i].text, 44.0f, kText);
  }
}

}  // namespace Vesko::UI::MenuSystem
