/*
 * Animates popup panels and their backgrounds by easing a number over time and passing it to a
 * setter. FadingPanel comes first: it builds the view and hands out the background and its
 * original alpha, which PanelScaleIn and PanelScaleOut then take. Elapsed time is not reset when a
 * tween starts, so each show or hide makes new tweens. The setters hold Ref handles and check them
 * on every call, so a destroyed panel or image is skipped.
 */
#include "ui/popups/PopupValueTween.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/ParallelFeedback.h"
#include "ui/popups/PopupView.h"

namespace Vesko::UI::MenuSystem {

// A negative duration becomes 0, which counts as finished from the start.
PopupValueTween::PopupValueTween(float from, float to, float duration, Engine::Tween::EGlidexEase ease,
                                 std::function<void(float)> onValue)
    : m_From(from), m_To(to), m_Duration(std::max(duration, 0.0f)), m_Ease(ease), m_OnValue(std::move(onValue)) {}

void PopupValueTween::OnUpdate() {
  m_Elapsed += Engine::Time::deltaTime();
  // With a duration of 0.4, an elapsed 0.1 gives progress 0.25, and a long frame that takes
  // elapsed to 0.5 is capped at 1. A zero duration goes straight to 1, avoiding a division by
  // zero.
  Apply(m_Duration > 0.0f ? std::min(m_Elapsed / m_Duration, 1.0f) : 1.0f);
}

void PopupValueTween::Apply(float progress) {
  if (m_OnValue) m_OnValue(m_From + (m_To - m_From) * Engine::Tween::EvaluateEase(m_Ease, progress));
}

namespace {
// An ease-out-back curve overshoots its end, so a value going from 1 to 0 dips below 0 on the way;
// without the clamp the panel would flip to a negative scale and the alpha would go negative.
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

Engine::SceneObject* FadingPanel(Engine::SceneObject* root, Engine::Vector2 size, Engine::Ref<Engine::UI::Image>& background,
                                 float& backgroundAlpha) {
  // The shade has to be made before the panel, because the background is looked up as root's last
  // child.
  PopupView::Shade(root);
  // The shade just made, the last child, is the background that fades.
  if (const int children = root->transform()->childCount(); children > 0)
    background = root->transform()->GetChild(children - 1)->sceneObject()->GetComponent<Engine::UI::Image>();
  if (Engine::UI::Image* image = background.get()) backgroundAlpha = image->color().a;
  return PopupView::Panel(root, size);
}

Feedback::FeedbackPtr PanelScaleIn(Engine::Ref<Engine::UI::RectTransform> panel, Engine::Ref<Engine::UI::Image> background,
                                   float backgroundAlpha, float duration) {
  // Collapsed right away, so the panel is not seen at full size before the tween's first update.
  if (Engine::UI::RectTransform* rect = panel.get()) rect->SetLocalScale(Engine::Vector3(0.0f));
  // A popup shown again after a hide has its background back.
  if (Engine::UI::Image* image = background.get()) {
    Engine::Color colour = image->color();
    colour.a = backgroundAlpha;
    image->SetColor(colour);
  }
  return std::make_shared<PopupValueTween>(0.0f, 1.0f, duration, Engine::Tween::EGlidexEase::EaseOutQuad,
                                           [panel](float value) {
                                             if (Engine::UI::RectTransform* rect = panel.get())
                                               rect->SetLocalScale(Engine::Vector3(Clamp01(value)));
                                           });
}

Feedback::FeedbackPtr PanelScaleOut(Engine::Ref<Engine::UI::RectTransform> panel,
                                    Engine::Ref<Engine::UI::Image> background, float backgroundAlpha, float duration) {
  using Engine::Tween::EGlidexEase;
  if (Engine::UI::RectTransform* rect = panel.get()) rect->SetLocalScale(Engine::Vector3(1.0f));
  auto hide = std::make_shared<Feedback::ParallelFeedback>();
  hide->Add(std::make_shared<PopupValueTween>(1.0f, 0.0f, duration, EGlidexEase::EaseOutBack, [panel](float value) {
    if (Engine::UI::RectTransform* rect = panel.get()) rect->SetLocalScale(Engine::Vector3(Clamp01(value)));
  }));
  // The background fades out with the panel, from the alpha it has.
  hide->Add(std::make_shared<PopupValueTween>(
      1.0f, 0.0f, duration, EGlidexEase::EaseOutBack, [background, backgroundAlpha](float value) {
        if (Engine::UI::Image* image = background.get()) {
          Engine::Color colour = image->color();
          // Scales the original alpha, not the current one, so the fade does not compound from
          // frame to frame: 0.6 at value 0.5 gives 0.3.
          colour.a = backgroundAlpha * Clamp01(value);
          image->SetColor(colour);
        }
      }));
  return hide;
}

}  // namespace Vesko::UI::MenuSystem
