#pragma once
// Button: a selectable that raises onClick when clicked with the left
// button or submitted, while active and interactable. A submit also flashes
// the pressed state for the colour block's fade duration.

#include "engine/runtime/Event.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine::UI {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
  using ButtonClickedEvent = Event<>;

  Button() = default;
  // Listeners stay with the original: they were added for it.
  Button(const Button& other) : Cloneable(other) {}

  ButtonClickedEvent& onClick() { return m_OnClick; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

protected:
  // Raises onClick when active and interactable.
  virtual void Press();

private:
  ButtonClickedEvent m_OnClick;
  RoutineHandle m_FinishSubmit;
};

}  // namespace Engine::UI
