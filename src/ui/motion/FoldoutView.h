#pragma once
// A panel that folds out by growing a placeholder: while it opens or closes
// the placeholder's height follows the content's height times the progress
// (0 closed, 1 open), which moves by the speed per second, so the layout
// around it makes room for the content step by step. Reversing on the way
// goes on from the progress reached.

#include <string_view>

#include "engine/async/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Vesko::UI::Motion {

class FoldoutView : public Engine::Cloneable<FoldoutView> {
public:
  // Nothing when the panel is already in that state; otherwise the running
  // animation stops and one towards the new state starts from here.
  void ChangeState(bool foldoutState);

  void SetPlaceholder(Engine::UI::RectTransform* placeholder) { m_FoldoutPlaceholder = placeholder; }
  void SetContent(Engine::UI::RectTransform* content) { m_FoldoutContent = content; }
  void SetSpeed(float speed) { m_FoldoutSpeed = speed; }
  // The state without animation (how the panel is authored).
  void SetOpen(bool open, float progress) {
    m_FoldoutOpen = open;
    m_FoldoutProgress = progress;
  }
  bool isOpen() const { return m_FoldoutOpen; }
  // Not clamped: an animation ends once the progress has passed its bound.
  float progress() const { return m_FoldoutProgress; }
  bool isAnimating() const;

  std::string_view className() const override { return "FoldoutView"; }

private:
  Engine::Routine _AnimateFoldout();
  // One frame of the animation towards the target; false once it is done.
  bool _StepFoldout(bool opening, float deltaTime);

  bool m_FoldoutOpen = false;
  Engine::Ref<Engine::UI::RectTransform> m_FoldoutPlaceholder;
  Engine::Ref<Engine::UI::RectTransform> m_FoldoutContent;
  float m_FoldoutProgress = 0.0f;
  float m_FoldoutSpeed = 4.0f;
  Engine::RoutineHandle m_ActiveRoutine;
};

}  // namespace Vesko::UI::Motion
