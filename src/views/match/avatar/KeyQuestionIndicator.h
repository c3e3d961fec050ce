#pragma once
// The key-token counter beside a player's avatar frame (Variant mode): the
// count in a label inside a frame, which can be dimmed to half brightness.
// Driven only by the frame's presentation operations; holds no game state.
// Value and dimming may be set while the indicator is hidden and show when
// it is shown.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace Vesko::View {

class KeyQuestionIndicator : public Engine::Cloneable<KeyQuestionIndicator, Engine::Component> {
public:
  static constexpr float kDimmed = 0.5f;

  KeyQuestionIndicator() = default;
  KeyQuestionIndicator(const KeyQuestionIndicator& other) = default;

  void SetParts(Engine::UI::TextLabel* counterLabel, Engine::UI::Image* frame);

  // Activate or deactivate the indicator's scene object.
  void Show();
  void Hide();
  // The label's text becomes the value in decimal digits (nothing without a label).
  void SetValue(int value);
  // Frame and label colour (1, 1, 1, 1) when active, (0.5, 0.5, 0.5, 1) when
  // not; needs both parts.
  void SetActive(bool newActive);

  Engine::UI::TextLabel* CounterLabel() const { return m_CounterLabel.get(); }
  Engine::UI::Image* Frame() const { return m_Frame.get(); }

private:
  Engine::Ref<Engine::UI::TextLabel> m_CounterLabel;
  Engine::Ref<Engine::UI::Image> m_Frame;
};

}  // namespace Vesko::View
