#pragma once
// Hides UI content whose back faces the viewer: every late frame the
// affected rectangle's object is active exactly while it faces forward
// (U::IsTransformFacingForward against its root canvas), so a card turned
// past 90 degrees hides its front. Put it on an object that stays active:
// on the affected object itself it would stop with the object.

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Vesko::UI::Effects {

class UIContentDisabler : public Engine::Cloneable<UIContentDisabler> {
public:
  void SetAffectedTransform(Engine::UI::RectTransform* affected) { m_AffectedTransform = affected; }

  std::string_view className() const override { return "UIContentDisabler"; }

protected:
  void LateUpdate() override;

private:
  Engine::Ref<Engine::UI::RectTransform> m_AffectedTransform;
  // Looked up on first use (again while there is none).
  Engine::Ref<Engine::UI::Canvas> m_RootCanvas;
};

}  // namespace Vesko::UI::Effects
