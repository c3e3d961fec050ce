/*
 * Supplies default provider behaviour and repairs a lost selection. HandleSelectionLost gathers
 * the provider's elements, searches for a neighbour of the lost one and has it selected through
 * the input manager or, without one, the event system. When no neighbour is found, the selection
 * stays as it is.
 */
#include "ui/navigation/BaseNavigableProvider.h"

#include <typeindex>
#include <typeinfo>

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/input/VeskoInputManager.h"
#include "ui/menus/Menu.h"
#include "ui/navigation/NavigationKeepingTypes.h"
#include "ui/navigation/VeskoInputUtils.h"

namespace Vesko::UI::Input {

void BaseNavigableProvider::SetupNavigation() {}

std::vector<INavigable*> BaseNavigableProvider::GetNavigables() { return GetComponentsInChildren<INavigable>(); }

Engine::SceneObject* BaseNavigableProvider::GetDefaultNavigable() { return nullptr; }

Engine::SceneObject* BaseNavigableProvider::GetTrackedNavigable() { return m_TrackedNavigable.get(); }

void BaseNavigableProvider::SetActiveProvider(bool active) { m_IsActiveProvider = active; }

void BaseNavigableProvider::UpdateTrackedNavigable(Engine::SceneObject* selectable) {
  m_TrackedNavigable = selectable;
}

bool BaseNavigableProvider::HasPriorityOver(const INavigableProvider* other) const {
  return MayTakeNavigationFrom(other);
}

void BaseNavigableProvider::HandleSelectionLost(INavigable* previousSelection) {
  if (previousSelection == nullptr) return;
  // GetNavigables is virtual, so a subclass's own list is searched. The temporary vector lives
  // until the call returns, which keeps the span over it valid.
  SelectReplacementForLostNavigable(previousSelection, GetNavigables());
}

bool BaseNavigableProvider::MayTakeNavigationFrom(const INavigableProvider* other) {
  // With no other provider there is nothing to take from. This test must come before the typeid
  // below, which throws when given a null pointer to dereference.
  if (other == nullptr) return true;
  if (dynamic_cast<const MenuSystem::Menu*>(other) != nullptr) return false;
  return !NavigationKeepingTypes::IsRegistered(std::type_index(typeid(*other)));
}

INavigable* BaseNavigableProvider::SelectReplacementForLostNavigable(INavigable* previousSelection,
                                                                     std::span<INavigable* const> navigables) {
  if (previousSelection == nullptr) return nullptr;
  // Wrap-around is off so that an element below the lost one is found by the downward search,
  // nearest first, and not as the farthest wrapped pick of the upward search. The candidates' own
  // navigable state is not checked.
  INavigable* replacement = VeskoInputUtils::FindReplacementForLostNavigable(previousSelection, navigables, false, false);
  if (replacement != nullptr) RequestEventSystemSelection(replacement->AsScenode());
  return replacement;
}

void BaseNavigableProvider::RequestEventSystemSelection(Engine::SceneObject* selection) {
  // Through the input manager where there is one (it keeps its own watch of
  // the selection); else straight to the event system.
  if (VeskoInputManager* input = VeskoInputManager::Instance()) {
    input->RequestEventSystemSelection(selection);
  } else if (Engine::UI::EventSystem* eventSystem = Engine::UI::EventSystem::current()) {
    eventSystem->SetSelectedGameObject(selection);
  }
}

}  // namespace Vesko::UI::Input
