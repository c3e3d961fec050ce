#pragma once
// A source of navigable elements (a screen, a view, a panel). The input
// manager makes one provider at a time the current one, which owns gamepad
// navigation; it tells the provider when the selection changes and asks it
// to repair the selection when its tracked element goes away. Presentation
// steps ask a provider to build its links and for its first element.

#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/navigation/INavigable.h"

namespace Vesko::UI::Input {

class INavigableProvider {
public:
  virtual ~INavigableProvider() = default;

  // Builds the links of its elements.
  virtual void SetupNavigation() = 0;
  virtual std::vector<INavigable*> GetNavigables() = 0;
  // The element to select first, or null.
  virtual Engine::SceneObject* GetDefaultNavigable() = 0;
  // The element it last saw selected, or null.
  virtual Engine::SceneObject* GetTrackedNavigable() = 0;
  // Told by the input manager when it becomes or stops being the current provider.
  virtual void SetActiveProvider(bool active) = 0;
  // Told by the input manager when the UI selection changes while it is current.
  virtual void UpdateTrackedNavigable(Engine::SceneObject* selectable) = 0;
  // Whether it may take navigation away from other; the input manager also
  // orders its providers by it.
  virtual bool HasPriorityOver(const INavigableProvider* other) const = 0;
  // Its tracked element was deselected or deactivated under gamepad control.
  virtual void HandleSelectionLost(INavigable* previousSelection) = 0;
};

}  // namespace Vesko::UI::Input
