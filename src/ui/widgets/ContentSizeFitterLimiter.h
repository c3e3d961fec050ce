#pragma once
// Stops a size-fitted rectangle from growing past a maximum: once the
// fitter makes it wider (or taller) than allowed, the fitter lets go of that
// axis, the size becomes the maximum and the axis's event is raised.

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class ContentSizeFitter;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::UI {

class ContentSizeFitterLimiter : public Engine::Cloneable<ContentSizeFitterLimiter> {
public:
  ContentSizeFitterLimiter() = default;
  // Listeners stay with the original.
  ContentSizeFitterLimiter(const ContentSizeFitterLimiter& other);

  // Each turns its limit on for good.
  void SetMaxWidth(float maxWidth);
  void SetMaxHeight(float maxHeight);

  float MaxWidth() const { return m_MaxWidth; }
  float MaxHeight() const { return m_MaxHeight; }
  bool LimitsWidth() const { return m_LimitWidth; }
  bool LimitsHeight() const { return m_LimitHeight; }

  Engine::Event<> OnContentHorizontallyLimited;
  Engine::Event<> OnContentVerticallyLimited;

protected:
  void Start() override;
  void Update() override;

private:
  float m_MaxWidth = 0.0f;
  float m_MaxHeight = 0.0f;
  bool m_LimitWidth = false;
  bool m_LimitHeight = false;
  Engine::Ref<Engine::UI::ContentSizeFitter> m_ContentSizeFitter;
  Engine::Ref<Engine::UI::RectTransform> m_RectTransform;
};

}  // namespace Vesko::UI
