/*
 * Writes a position through the setter that matches the chosen coordinates, so translation steps
 * need not know which kind of transform they move.
 */
#include "presentation/steps/common/ECoordinates.h"

#include "core/logging/M.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/RectTransform.h"

namespace Vesko::Feedback::Common {

void SetPosition(Engine::Transform& transform, ECoordinates coordinates, const Engine::Vector3& position) {
  switch (coordinates) {
    case ECoordinates::World: transform.SetPosition(position); return;
    case ECoordinates::Local: transform.SetLocalPosition(position); return;
    case ECoordinates::Anchored:
      // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, which
      // leads to the logged branch below.
      if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&transform))
        rect->SetAnchoredPosition({position.x, position.y});
      else
        QztLogger::M::LogError("Feedback", "Anchored position asked of a transform that is no rect transform");
      return;
  }
}

}  // namespace Vesko::Feedback::Common
