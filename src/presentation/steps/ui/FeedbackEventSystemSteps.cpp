/*
 * Resolves weakly held UI objects when a step starts and passes a selection or a submit on to
 * them. The submit target is fixed in the constructor or, in the provider form, looked up at the
 * start.
 */
#include "presentation/steps/ui/FeedbackEventSystemSteps.h"

#include "core/logging/M.h"
#include "ui/navigation/INavigableProvider.h"

namespace Vesko::Feedback {

namespace {

Engine::UI::ISubmitHandler* SubmitHandlerOf(Engine::SceneObject* scenode) {
  // A null object gives a null handler, so callers can pass an empty selection straight in.
  return scenode ? scenode->GetComponent<Engine::UI::ISubmitHandler>() : nullptr;
}

}  // namespace

void FeedbackEventSystemSetSelectedScenode::OnStart() {
  if (Engine::UI::EventSystem* eventSystem = m_EventSystem.get()) eventSystem->SetSelectedGameObject(m_Scenode.get());
}

FeedbackEventSystemSendSubmitEvent::FeedbackEventSystemSendSubmitEvent(
    Engine::UI::EventSystem* eventSystem, Engine::UI::ISubmitHandler* target,
    std::shared_ptr<Engine::UI::BaseEventData> eventData)
    : m_EventSystem(eventSystem), m_Target(target), m_EventData(std::move(eventData)) {
  if (target) return;
  if (eventSystem) m_Target = SubmitHandlerOf(eventSystem->currentSelectedGameObject());
  if (!m_Target) QztLogger::M::LogWarning(kLogChannel, "No target and nothing selected: the submit will do nothing");
}

FeedbackEventSystemSendSubmitEvent::FeedbackEventSystemSendSubmitEvent(
    Engine::UI::EventSystem* eventSystem, UI::Input::INavigableProvider* navigableProvider)
    : m_EventSystem(eventSystem), m_NavigableProvider(navigableProvider) {}

void FeedbackEventSystemSendSubmitEvent::OnStart() {
  // Only the provider form sets a provider, so a target that was given earlier and has since gone
  // is not replaced here.
  if (!m_Target && m_NavigableProvider) m_Target = SubmitHandlerOf(m_NavigableProvider->GetDefaultNavigable());
  Engine::UI::ISubmitHandler* target = m_Target.get();
  if (!target) return;
  // OnSubmit is handed a reference, so missing data has to be created before the call.
  if (!m_EventData) m_EventData = std::make_shared<Engine::UI::BaseEventData>(m_EventSystem.get());
  target->OnSubmit(*m_EventData);
}

}  // namespace Vesko::Feedback
