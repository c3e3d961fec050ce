/*
 * Counts a remaining time down each frame and maps the elapsed fraction through the curve to an
 * opacity, which ApplyFade writes to the canvas group, the image or both. The end comes either
 * from Update through Complete or from outside through OnDisable, and both raise OnComplete.
 */
#include "orbix/core/TimedDisable.h"

#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Image.h"

namespace Qzt::Hub::Utils {

float FadeCurve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0.0f;
  if (time <= m_Keys.front().first) return m_Keys.front().second;
  for (std::size_t i = 1; i < m_Keys.size(); ++i) {
    const auto& [t1, v1] = m_Keys[i];
    if (time <= t1) {
      const auto& [t0, v0] = m_Keys[i - 1];
      // Earlier keys did not match, so time lies past t0. From (0, 1) to (1, 0), time 0.25 gives 1
      // - 0.25 = 0.75.
      return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
    }
  }
  return m_Keys.back().second;
}

void TimedDisable::Awake() {
  if (m_FadeCanvasGroup && !m_CanvasGroup) m_CanvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  if (m_FadeGraphic && !m_Graphic) m_Graphic = GetComponent<Engine::UI::Image>();
  m_HasCanvasGroup = static_cast<bool>(m_CanvasGroup);
  m_HasGraphic = static_cast<bool>(m_Graphic);
}

void TimedDisable::OnEnable() {
  ApplyFade();
  Reset();
}

void TimedDisable::Reset() {
  m_RemainingTime = m_TimeUntilDisappear;
  m_HasCanvasGroup = m_FadeCanvasGroup && m_CanvasGroup;
  m_HasGraphic = m_FadeGraphic && m_Graphic;
}

void TimedDisable::Update() {
  m_RemainingTime -= Engine::Time::deltaTime();
  ApplyFade();
  if (m_RemainingTime <= 0.0f) Complete();
}

void TimedDisable::OnDisable() {
  // Hidden from outside: complete all the same (the object is going
  // inactive already).
  if (m_Completing) return;
  m_RemainingTime = 0.0f;
  ApplyFade();
  if (OnComplete) OnComplete();
}

void TimedDisable::ApplyFade() {
  // A zero duration would divide by zero below, so the opacity stays untouched. With 2 s set and
  // 0.5 s left, the curve is read at 0.75.
  if (m_TimeUntilDisappear <= 0.0f) return;
  const float opacity = m_FadeCurve.Evaluate(1.0f - m_RemainingTime / m_TimeUntilDisappear);
  if (m_FadeCanvasGroup && m_HasCanvasGroup && m_CanvasGroup) m_CanvasGroup->SetAlpha(opacity);
  if (m_FadeGraphic && m_HasGraphic && m_Graphic) {
    Engine::Color color = m_Graphic->color();
    color.a = opacity;
    m_Graphic->SetColor(color);
  }
}

void TimedDisable::Complete() {
  // Keeps the OnDisable caused by SetActive from raising OnComplete a second time. It is cleared
  // before the callback, which may show the object again.
  m_Completing = true;
  m_RemainingTime = 0.0f;
  ApplyFade();
  sceneObject()->SetActive(false);
  m_Completing = false;
  if (OnComplete) OnComplete();
}

}  // namespace Qzt::Hub::Utils
