/*
 * Builds the shared panel of the privacy popups and makes the transitions that bring it in and
 * take it away. SetMainTransform records the panel's resting place and shrinks it to nothing; the
 * show transition reads those records, so the panel must be set before it is made. Both
 * transitions hold a reference to the panel rather than to the popup, and skip their work once the
 * panel is gone.
 */
#include "ui/menus/GDPRPopup.h"

#include <algorithm>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/feedback/SequentialFeedback.h"
#include "ui/popups/PopupCommon.h"
#include "ui/popups/PopupValueTween.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

using Engine::Tween::EGlidexEase;

Engine::UI::RectTransform* GDPRPopup::MainTransform() const { return m_MainTransform.get(); }

// Call it while the panel still has its resting position and scale. A second call on the shrunken
// panel would record a scale of zero, and the popup would stay invisible.
void GDPRPopup::SetMainTransform(Engine::UI::RectTransform* panel) {
  m_MainTransform = panel;
  if (!panel) return;
  m_OriginPosition = panel->anchoredPosition();
  m_FinalScale = panel->localScale();
  panel->SetLocalScale(Engine::Vector3(0.0f));
}

Engine::SceneObject* GDPRPopup::BuildPanel(Engine::SceneObject* root, Engine::Vector2 size,
                                          Engine::Ref<Engine::UI::TextLabel>& title) {
  using namespace PopupView;
  Shade(root);
  Engine::SceneObject* panel = Panel(root, size);
  Element("Ornament", panel, {0.0f, size.y / 2.0f - 10.0f}, {size.x, 20.0f})
      ->sceneObject()
      ->AddComponent<Engine::UI::Image>()
      ->SetColor(kOrnament);
  title = Label(Element("Title", panel, {0.0f, size.y / 2.0f - 110.0f}, {size.x - 120.0f, 110.0f})->sceneObject(), "",
                kTitleSize, kTitle);
  SetMainTransform(panel->GetComponent<Engine::UI::RectTransform>());
  return panel;
}

Feedback::FeedbackPtr GDPRPopup::CreateShowMenuFeedback() {
  const Engine::Ref<Engine::UI::RectTransform> main = m_MainTransform;
  const Engine::Vector2 origin = m_OriginPosition;
  const Engine::Vector3 scale = m_FinalScale;
  // The sound starts with the tween, on its first step.
  auto sounded = std::make_shared<bool>(false);
  return std::make_shared<PopupValueTween>(
      0.0f, 1.0f, kShowSeconds, EGlidexEase::EaseOutQuad, [main, origin, scale, sounded](float value) {
        if (!*sounded) {
          *sounded = true;
          PlayPopupSound();
          // Hiding leaves the panel moved away, so a popup shown again has to be put back first.
          if (Engine::UI::RectTransform* rect = main.get()) rect->SetAnchoredPosition(origin);
        }
        // Scales in proportion to the recorded size: at 0.5 a panel with final scale 1 stands at
        // half size. The clamp keeps it between nothing and full size.
        if (Engine::UI::RectTransform* rect = main.get()) rect->SetLocalScale(scale * std::clamp(value, 0.0f, 1.0f));
      });
}

// Two steps of no duration, in order: a panel at y 0 goes to 100, then to -300, with x unchanged.
Feedback::FeedbackPtr GDPRPopup::CreateHideMenuFeedback() {
  const Engine::Ref<Engine::UI::RectTransform> main = m_MainTransform;
  auto hide = std::make_shared<Feedback::SequentialFeedback>();
  hide->Add(std::make_shared<PopupValueTween>(0.0f, 1.0f, 0.0f, EGlidexEase::Linear, [main](float) {
    if (Engine::UI::RectTransform* rect = main.get()) rect->SetAnchoredPosition(rect->anchoredPosition() + Engine::Vector2(0.0f, kHideLift));
  }));
  hide->Add(std::make_shared<PopupValueTween>(0.0f, 1.0f, 0.0f, EGlidexEase::Linear, [main](float) {
    if (Engine::UI::RectTransform* rect = main.get()) rect->SetAnchoredPosition({rect->anchoredPosition().x, kHideY});
  }));
  return hide;
}

}  // namespace Vesko::UI::MenuSystem
