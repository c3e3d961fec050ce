#pragma once
// A row with a previous and a next arrow for pad and keyboard navigation:
// left and right press the arrows, submit presses next, up and down move on
// as any selectable does. It prepares a hover cursor picture and a hover
// sound name from the shared control settings but shows and plays neither:
// its arrows give the feedback.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/utils/EButtonSound.h"

namespace Engine::UI {
class Image;
}

namespace Vesko {
class UIControlSettings;
}

namespace Vesko::UI {

class VeskoButton;

class VeskoHorizontalSelector : public Engine::Cloneable<VeskoHorizontalSelector, Engine::UI::Selectable>,
                                public Engine::UI::ISubmitHandler {
public:
  void SetPreviousButton(VeskoButton* button);
  void SetNextButton(VeskoButton* button);
  void SetHoverCursor(Engine::UI::Image* cursor);
  void SetOverrideCursorTexture(bool value) { m_OverrideCursorTexture = value; }
  void SetHoverSfx(EButtonSound sound) { m_HoverSfx = sound; }
  void SetOverrideHoverSfx(bool value) { m_OverrideHoverSfx = value; }

  void OnMove(Engine::UI::AxisEventData& eventData) override;
  void OnSubmit(Engine::UI::BaseEventData& eventData) override;

  EButtonSound HoverSfx() const { return m_HoverSfx; }
  const std::string& HoverAudioName() const { return m_HoverAudioName; }
  int HoverTweenId() const { return m_HoverTweenId; }

  std::string_view className() const override { return "VeskoHorizontalSelector"; }

protected:
  void Awake() override;
  void Start() override;

private:
  Engine::Ref<VeskoButton> m_PreviousButton;
  Engine::Ref<VeskoButton> m_NextButton;
  Engine::Ref<Engine::UI::Image> m_HoverCursor;
  bool m_OverrideCursorTexture = false;
  EButtonSound m_HoverSfx = EButtonSound::ButtonHover;
  bool m_OverrideHoverSfx = false;
  std::shared_ptr<UIControlSettings> m_Settings;
  std::string m_HoverAudioName;
  int m_HoverTweenId = 0;
};

}  // namespace Vesko::UI
