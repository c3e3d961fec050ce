#pragma once
// The base of the privacy flow's two popups: a panel that scales in from
// nothing over 0.5 s (quadratic ease-out) with the popup sound, and leaves
// by jumping up and off the screen at once. A back press does nothing, so
// neither popup can be dismissed without an answer. Setup is called by the
// flow once the popup is made, before it is shown.

#include "engine/math/Vectors.h"
#include "engine/scene/Ref.h"
#include "ui/menus/Menu.h"

namespace Engine::UI {
class TextLabel;
}

namespace Vesko::UI::MenuSystem {

class GDPRPopup : public Menu {
public:
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kHideLift = 100.0f;
  static constexpr float kHideY = -300.0f;

  Feedback::FeedbackPtr CreateShowMenuFeedback() override;
  Feedback::FeedbackPtr CreateHideMenuFeedback() override;
  void OnBackPressed() override {}
  virtual void Setup() {}

  Engine::UI::RectTransform* MainTransform() const;

protected:
  // The look both popups share: a shade over the screen, the panel of that
  // size (the main transform) with a gold band along its top and the title
  // label below it.
  Engine::SceneObject* BuildPanel(Engine::SceneObject* root, Engine::Vector2 size,
                                  Engine::Ref<Engine::UI::TextLabel>& title);
  // The popup's panel: its position and scale are remembered and its scale
  // set to zero, until the show transition scales it in.
  void SetMainTransform(Engine::UI::RectTransform* panel);

  Engine::Ref<Engine::UI::RectTransform> m_MainTransform;
  Engine::Vector2 m_OriginPosition{0.0f, 0.0f};
  Engine::Vector3 m_FinalScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Vesko::UI::MenuSystem
