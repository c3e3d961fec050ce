#pragma once
// Tells its listeners when its rectangle changes size or place. Users add
// it to an object when they start listening and remove it once nobody does.

#include <cstddef>

#include "engine/runtime/Event.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Vesko::UI {

class RectTransformTracker : public Engine::Cloneable<RectTransformTracker, Engine::UI::UIBehaviour> {
public:
  RectTransformTracker() = default;
  // Listeners stay with the original.
  RectTransformTracker(const RectTransformTracker& other) : Cloneable(other) {}

  Engine::Event<> OnDimensionsChanged;
  std::size_t GetObserverCount() const { return OnDimensionsChanged.Count(); }

  void OnRectTransformDimensionsChange() override;
};

}  // namespace Vesko::UI
