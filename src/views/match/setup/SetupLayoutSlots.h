#pragma once
// The slots the set-up views lay out on a curve layout (the local hand's
// cards, the key tokens): a centred rectangle of a fixed size at unit scale,
// named as the view asks, appended to the layout; and their removal.

#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::View {

class ICurveLayout;

// The new slot under the layout's transform, already added to the layout.
Engine::UI::RectTransform* AddSetupLayoutSlot(ICurveLayout& layout, const std::string& name,
                                              const Engine::Vector2& size);
// Takes every live slot off the layout (when there is one) and destroys it;
// the list is cleared.
void RemoveSetupLayoutSlots(ICurveLayout* layout, std::vector<Engine::Ref<Engine::UI::RectTransform>>& slots);

}  // namespace Vesko::View
