#pragma once
// Steps that steer the UI event system when they start: select a scene
// object, or press a button programmatically by sending it a submit, the
// way the gamepad's submit would. Both are finished at once. The event
// system and the objects are held weakly; one destroyed before the start is
// left alone.

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "game/feedback/Feedback.h"

namespace Vesko::UI::Input {
class INavigableProvider;
}

namespace Vesko::Feedback {

// A null scene object clears the selection.
class FeedbackEventSystemSetSelectedScenode : public Feedback {
public:
  FeedbackEventSystemSetSelectedScenode(Engine::UI::EventSystem* eventSystem, Engine::SceneObject* scenode)
      : m_EventSystem(eventSystem), m_Scenode(scenode) {}
  void OnStart() override;

private:
  Engine::Ref<Engine::UI::EventSystem> m_EventSystem;
  Engine::Ref<Engine::SceneObject> m_Scenode;
};

// Submits to a target: the one given; with a null target, the submit
// handler of the object the event system has selected when the step is
// built (a selection made later does not count, and with nothing selected
// the step does nothing); in the provider form, the submit handler of the
// provider's default element when the step starts (none: nothing). The
// event data may be null: the target then gets fresh data of the event
// system. The provider must outlive the step.
class FeedbackEventSystemSendSubmitEvent : public Feedback {
public:
  static constexpr const char* kLogChannel = "FeedbackEventSystemSendSubmitEvent";

  FeedbackEventSystemSendSubmitEvent(Engine::UI::EventSystem* eventSystem, Engine::UI::ISubmitHandler* target,
                                     std::shared_ptr<Engine::UI::BaseEventData> eventData);
  FeedbackEventSystemSendSubmitEvent(Engine::UI::EventSystem* eventSystem,
                                     UI::Input::INavigableProvider* navigableProvider);
  void OnStart() override;

private:
  Engine::Ref<Engine::UI::EventSystem> m_EventSystem;
  Engine::Ref<Engine::UI::ISubmitHandler> m_Target;
  std::shared_ptr<Engine::UI::BaseEventData> m_EventData;
  UI::Input::INavigableProvider* m_NavigableProvider = nullptr;
};

}  // namespace Vesko::Feedback
