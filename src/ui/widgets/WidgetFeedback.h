#pragma once
// The state feedback the game's slider, toggle, text field and dropdown
// share (the button has its own variant of it): by selection state a scale
// of one transform, the state colour's alpha on a canvas group, the hover
// cursor on the pointer-cursor menu variant; and the click and hover sounds.
//
//   state        scale                                           hover  alpha of
//   Highlighted  HighlightScale (pointer-cursor variant, settings)  on   highlightedColor
//   Pressed      PressedScale (with settings)                     off    pressedColor
//   Selected     1                                                off    selectedColor
//   Disabled     1                                                off    disabledColor
//   Normal       1                                                off    normalColor
//
// A widget keeps one of these, takes the settings when it is created,
// records its scaled transform's scale and its sound names when it starts,
// and hands each state change to Apply after its own transition.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/controls/Selectable.h"
#include "game/utils/EButtonSound.h"
#include "ui/widgets/HoverUtils.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class CanvasGroup;
class Image;
struct ColorBlock;
}  // namespace Engine::UI

namespace Vesko {
struct UIControlSettings;
}

namespace Vesko::UI {

struct WidgetFeedback {
  using SelectionState = Engine::UI::Selectable::SelectionState;

  // What a state shows.
  struct Look {
    float scale = 1.0f;
    bool hover = false;
    Engine::Color colour;
  };
  static Look LookFor(SelectionState state, const Engine::UI::ColorBlock& colors, const UIControlSettings* settings);

  WidgetFeedback() = default;
  // A copy runs no tween of the original's.
  WidgetFeedback(const WidgetFeedback& other);
  WidgetFeedback& operator=(const WidgetFeedback&) = delete;

  // When the widget is created: the front end's published settings.
  void TakeSettings();
  // When it starts: the scaled transform's scale and the sound names.
  void Start(const Engine::Transform* scaled);
  void ResolveSoundNames();
  // After the widget's own transition: scale, alpha and hover cursor of the
  // state (nothing while the widget's object is inactive). True when the
  // hover cursor was switched.
  bool Apply(const Engine::UI::Selectable& widget, SelectionState state, Engine::Transform* scaled);
  // On the pointer-cursor variant, with a cursor whose object's activity
  // differs from hover: switches it (tween and sound). True when switched.
  bool SwitchHoverCursor(bool hover);
  // The scaled transform at the default scale times factor, once started.
  void ApplyScale(Engine::Transform* scaled, float factor) const;
  // The click sound, when it has a name and the audio is there.
  void PlayClickSound() const;
  // Hides the hover cursor and stops its tween.
  void HideHoverCursor();

  Engine::Ref<Engine::UI::Image> m_Cursor;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  EButtonSound m_ClickSound = EButtonSound::ButtonPress;
  EButtonSound m_HoverSound = EButtonSound::ButtonHover;
  std::shared_ptr<UIControlSettings> m_Settings;
  std::string m_ClickAudioName;
  std::string m_HoverAudioName;
  // Zero until the widget starts: no scale is applied before.
  Engine::Vector3 m_DefaultScale{0.0f};
  int m_HoverTweenId = HoverUtils::kNoTween;
};

}  // namespace Vesko::UI
