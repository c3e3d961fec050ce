#pragma once
// A provider of the navigable elements on its scene object and below it.
// It remembers the element it last saw selected and whether the input
// manager made it the current provider; when its tracked element is lost
// under gamepad control it selects the element found from the lost one's
// place (up, down, right, then left). It may take navigation from any
// provider except a menu (a Menu or any subclass: an open screen or popup
// keeps the gamepad) and the providers of a type registered in
// NavigationKeepingTypes (exact type). Subclasses build their links in
// SetupNavigation and name their first element in GetDefaultNavigable.

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/navigation/INavigableProvider.h"

namespace Vesko::UI::Input {

class BaseNavigableProvider : public Engine::Cloneable<BaseNavigableProvider>, public INavigableProvider {
public:
  // Nothing here.
  void SetupNavigation() override;
  // Every navigable component on its object and its active children.
  std::vector<INavigable*> GetNavigables() override;
  // None here.
  Engine::SceneObject* GetDefaultNavigable() override;
  Engine::SceneObject* GetTrackedNavigable() override;
  void SetActiveProvider(bool active) override;
  void UpdateTrackedNavigable(Engine::SceneObject* selectable) override;
  bool HasPriorityOver(const INavigableProvider* other) const override;
  void HandleSelectionLost(INavigable* previousSelection) override;

  bool IsActiveProvider() const { return m_IsActiveProvider; }

  // The priority rule, for providers that are not this component.
  static bool MayTakeNavigationFrom(const INavigableProvider* other);
  // The repair of a lost selection: the replacement found among navigables
  // becomes the UI selection; nothing changes when there is none. Gives the
  // replacement.
  static INavigable* SelectReplacementForLostNavigable(INavigable* previousSelection,
                                                       std::span<INavigable* const> navigables);

protected:
  Engine::Ref<Engine::SceneObject> m_TrackedNavigable;
  bool m_IsActiveProvider = false;

private:
  // The input manager's selection request; without an input manager the
  // engine's current event system is told directly.
  static void RequestEventSystemSelection(Engine::SceneObject* selection);
};

}  // namespace Vesko::UI::Input
