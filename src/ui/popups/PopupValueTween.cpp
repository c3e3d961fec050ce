#include "ui/popups/PopupValueTween.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Vesko::UI::MenuSystem {

PopupValueTween::PopupValueTween(float from, float to, float duration, Engine::Tween::EGlidexEase ease,
                                 std::function<void(float)> onValue)
    : m_From(from), m_To(to), m_Duration(std::max(duration, 0.0f)), m_Ease(ease), m_OnValue(std::move(onValue)) {}

void PopupValueTween::OnUpdate() {
  m_Elapsed += Engine::Time::deltaTime();
  Apply(m_Duration > 0.0f ? std::min(m_Elapsed / m_Duration, 1.0f) : 1.0f);
}

void PopupValueTween::Apply(float progress) {
  if (m_OnValue) m_OnValue(m_From + (m_To - m_From) * Engine::Tween::EvaluateEase(m_Ease, progress));
}

}  // namespace Vesko::UI::MenuSystem
