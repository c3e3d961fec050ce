#pragma once
// One marker of the cards-known counter under a player's column header:
// opaque when counted, faint otherwise (colour and sprite from the scene).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Image;
}

namespace Vesko::View {

class ViriSheetPlayerHandCounterView : public Engine::Cloneable<ViriSheetPlayerHandCounterView, Engine::Component> {
public:
  static constexpr float kLitAlpha = 1.0f;
  static constexpr float kDimAlpha = 0.25f;

  void Init() { DeactivateSignaller(); }
  void ActivateSignaller();
  void DeactivateSignaller();
  // The marker's alpha (0 without an image).
  float Alpha() const;

  Engine::Ref<Engine::UI::Image> m_IndicatorImage;
};

}  // namespace Vesko::View
