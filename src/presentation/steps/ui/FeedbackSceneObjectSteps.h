#pragma once
// Steps that switch a scene object or a scene component on or off, or
// destroy a scene object. They are finished at once and act in their end,
// so a skipped presentation still leaves the objects in their final state.
// They hold their target weakly: one destroyed before the end is left alone.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/feedback/Feedback.h"

namespace Vesko::Feedback {

class FeedbackScenodeChangeState : public Feedback {
public:
  FeedbackScenodeChangeState(Engine::SceneObject* scenode, bool newState) : m_Scenode(scenode), m_NewState(newState) {}
  void OnEnd() override;

private:
  Engine::Ref<Engine::SceneObject> m_Scenode;
  bool m_NewState;
};

class FeedbackComponentChangeState : public Feedback {
public:
  FeedbackComponentChangeState(Engine::Component* component, bool newState)
      : m_Component(component), m_NewState(newState) {}
  void OnEnd() override;

private:
  Engine::Ref<Engine::Component> m_Component;
  bool m_NewState;
};

class FeedbackScenodeDestroy : public Feedback {
public:
  explicit FeedbackScenodeDestroy(Engine::SceneObject* scenode) : m_Scenode(scenode) {}
  void OnEnd() override;

private:
  Engine::Ref<Engine::SceneObject> m_Scenode;
};

}  // namespace Vesko::Feedback
