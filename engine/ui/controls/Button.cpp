/*
 * Turns left clicks and submits into onClick, and after a submit keeps the pressed look for the
 * fade duration before going back to the current state. m_FinishSubmit holds that one routine, so
 * a new submit replaces the one still waiting.
 */
#include "engine/ui/controls/Button.h"

#include "engine/async/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) {
  Press();
  // The click may have disabled or deactivated the button.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  if (m_FinishSubmit) StopRoutine(m_FinishSubmit);
  // Ref and fade time are parameters, not captures: the coroutine outlives this lambda object, and
  // the button may be gone by the time the wait ends.
  m_FinishSubmit = StartRoutine([](Ref<Button> self, float fadeTime) -> Routine {
    float elapsed = 0.0f;
    while (elapsed < fadeTime) {
      elapsed += Time::unscaledDeltaTime();
      co_await NextFrame{};
    }
    if (Button* b = self.get()) {
      b->m_FinishSubmit = RoutineHandle{};
      b->DoStateTransition(b->currentSelectionState(), false);
    }
  }(Ref<Button>(this), m_Colors.fadeDuration));
}

}  // namespace Engine::UI
