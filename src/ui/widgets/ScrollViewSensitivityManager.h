#pragma once
// Sets a scroll view's wheel speed to a multiple of the shared control
// settings' scroll sensitivity when created.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class ScrollRect;
}

namespace Vesko::UI {

class ScrollViewSensitivityManager : public Engine::Cloneable<ScrollViewSensitivityManager> {
public:
  void SetScrollRect(Engine::UI::ScrollRect* scrollRect);
  void SetMultiplier(float multiplier) { m_Multiplier = multiplier; }

protected:
  void Awake() override;

private:
  Engine::Ref<Engine::UI::ScrollRect> m_ScrollRect;
  float m_Multiplier = 4.0f;
};

}  // namespace Vesko::UI
