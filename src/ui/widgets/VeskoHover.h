#pragma once
// Hover feedback for elements that are not buttons: the shared hover
// cursor (a picture shown on pointer enter and hidden on exit, with its
// shrinking tween and the hover sound), on the pointer-cursor menu variant
// only. Other views call the two handlers directly to show the feedback.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/utils/EButtonSound.h"

namespace Engine::UI {
class Image;
}

namespace Vesko {
struct UIControlSettings;
}

namespace Vesko::UI {

class VeskoHover : public Engine::Cloneable<VeskoHover, Engine::UI::UIBehaviour>,
                   public Engine::UI::IPointerEnterHandler,
                   public Engine::UI::IPointerExitHandler {
public:
  VeskoHover() = default;
  // A copy runs none of the original's tweens.
  VeskoHover(const VeskoHover& other);

  // The object holding the cursor image (taken when created).
  void SetHoverCursor(Engine::SceneObject* cursor);
  void SetOverrideCursorTexture(bool value) { m_OverrideCursorTexture = value; }
  void SetHoverSfx(EButtonSound sound) { m_HoverSfx = sound; }
  void SetOverrideHoverSfx(bool value) { m_OverrideHoverSfx = value; }

  // The cursor's object is active in the hierarchy.
  bool IsHovering() const;
  const std::string& HoverAudioName() const { return m_HoverAudioName; }

  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

protected:
  void Awake() override;
  void Start() override;

private:
  void Toggle(bool state);

  Engine::Ref<Engine::SceneObject> m_HoverCursor;
  bool m_OverrideCursorTexture = false;
  EButtonSound m_HoverSfx = EButtonSound::ButtonHover;
  bool m_OverrideHoverSfx = false;
  std::shared_ptr<UIControlSettings> m_Settings;
  std::string m_HoverAudioName;
  int m_HoverTweenId = 0;
  Engine::Ref<Engine::UI::Image> m_Cursor;
};

}  // namespace Vesko::UI
