#pragma once
// Steps that hold a sequence until the player presses a button or until an
// event fires. Input received marks the step finished; the container ends it
// in its next update (or at once in skip mode, whatever was received).

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "game/feedback/Feedback.h"

namespace Vesko::UI {
class VeskoButton;
}

namespace Vesko::Feedback {

class FeedbackWaitForInput : public Feedback {
public:
  bool IsFinished() override { return m_Finished; }

protected:
  virtual void _OnInputReceived() { m_Finished = true; }

private:
  bool m_Finished = false;
};

// Counts only the clicks of the button after the step started. The button
// is held weakly: one that is gone when the step starts is never pressed,
// so the step is ended only by its container (skip mode); the start logs a
// warning on "FeedbackWaitForButtonPress" then.
class FeedbackWaitForButtonPress : public FeedbackWaitForInput {
public:
  static constexpr const char* kLogChannel = "FeedbackWaitForButtonPress";

  FeedbackWaitForButtonPress(UI::VeskoButton* button, bool setButtonNonInteractableAfterInput)
      : m_VeskoButton(button), m_SetButtonNonInteractableAfterInput(setButtonNonInteractableAfterInput) {}
  ~FeedbackWaitForButtonPress() override;
  FeedbackWaitForButtonPress(const FeedbackWaitForButtonPress&) = delete;
  FeedbackWaitForButtonPress& operator=(const FeedbackWaitForButtonPress&) = delete;

  void OnStart() override;
  void OnEnd() override;

protected:
  void _OnInputReceived() override;

private:
  void _Unregister();

  Engine::Ref<UI::VeskoButton> m_VeskoButton;
  bool m_SetButtonNonInteractableAfterInput;
  Engine::ListenerId m_Listener = 0;
};

// Finishes once the event has fired after the step started. The event must
// outlive the step's end (or the step itself, when it never ends).
class FeedbackWaitForEvent : public FeedbackWaitForInput {
public:
  explicit FeedbackWaitForEvent(Engine::Event<>& eventCallback) : m_EventCallback(&eventCallback) {}
  ~FeedbackWaitForEvent() override;
  FeedbackWaitForEvent(const FeedbackWaitForEvent&) = delete;
  FeedbackWaitForEvent& operator=(const FeedbackWaitForEvent&) = delete;

  void OnStart() override;
  void OnEnd() override;

private:
  void _Unsubscribe();

  Engine::Event<>* m_EventCallback;
  Engine::ListenerId m_Listener = 0;
};

}  // namespace Vesko::Feedback
