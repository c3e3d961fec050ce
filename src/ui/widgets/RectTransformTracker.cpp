/*
 * Passes the engine's rectangle-change callback on to whoever listens.
 */
#include "ui/widgets/RectTransformTracker.h"

namespace Vesko::UI {

void RectTransformTracker::OnRectTransformDimensionsChange() {
  if (!OnDimensionsChanged.Empty()) OnDimensionsChanged.Invoke();
}

}  // namespace Vesko::UI
