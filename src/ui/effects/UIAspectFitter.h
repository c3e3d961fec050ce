#pragma once
// Scales a picture uniformly, every frame, to fit inside a placeholder
// (FitInParent) or to cover it (EnvelopeParent): a 200 x 100 picture in a
// 100 x 100 placeholder is scaled by 0.5 to fit and by 1 to cover. The
// picture's own size is its rectangle's size delta; the placeholder's is
// its rectangle's size.

#include <cstdint>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::UI::Effects {

class UIAspectFitter : public Engine::Cloneable<UIAspectFitter> {
public:
  enum class Mode : std::int32_t { FitInParent = 0, EnvelopeParent = 1 };

  Mode mode() const { return m_Mode; }
  void SetMode(Mode mode) { m_Mode = mode; }
  void SetPlaceholderTransform(Engine::UI::RectTransform* placeholder) { m_PlaceholderTransform = placeholder; }
  void SetFittedTransform(Engine::UI::RectTransform* fitted) { m_FittedTransform = fitted; }

  // The uniform scale: 1 for a picture of no size (both sides nearly 0);
  // else the smaller ratio of placeholder to picture side when fitting,
  // the larger when covering, a side of nearly 0 never deciding.
  static float ScaleFactor(Mode mode, const Engine::Vector2& placeholderSize, const Engine::Vector2& fittedSize);

  std::string_view className() const override { return "UIAspectFitter"; }

protected:
  void Update() override;

private:
  Mode m_Mode = Mode::FitInParent;
  Engine::Ref<Engine::UI::RectTransform> m_PlaceholderTransform;
  Engine::Ref<Engine::UI::RectTransform> m_FittedTransform;
};

}  // namespace Vesko::UI::Effects
