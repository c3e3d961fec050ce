#pragma once
// Steps that change one property of a scene object at once. Those that act
// in their end (parent, sprite, canvas sorting, component switch) apply
// their change also when skipped, and - placed after a tween in a sequence
// - when the tween has finished. FeedbackCancelGlidexs acts when it is
// reached. A target destroyed meanwhile is skipped.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/Image.h"
#include "engine/ui/core/RectTransform.h"
#include "game/feedback/Feedback.h"

namespace Engine {
class Sprite;
}

namespace Vesko::Feedback::Common {

// Re-parents keeping the world placement.
class FeedbackChangeParent : public Feedback {
public:
  FeedbackChangeParent(Engine::UI::RectTransform* changeParent, Engine::Transform* newParent)
      : m_ChangeParent(changeParent), m_NewParent(newParent) {}
  void OnEnd() override;

private:
  Engine::Ref<Engine::UI::RectTransform> m_ChangeParent;
  Engine::Ref<Engine::Transform> m_NewParent;
};

class FeedbackSetImageSprite : public IFeedback {
public:
  FeedbackSetImageSprite(Engine::UI::Image* whereToChange, std::shared_ptr<Engine::Sprite> newSprite)
      : m_WhereToChange(whereToChange), m_NewSprite(std::move(newSprite)) {}
  void OnStart() override {}
  void OnUpdate() override {}
  void OnEnd() override;
  bool IsFinished() override { return true; }

private:
  Engine::Ref<Engine::UI::Image> m_WhereToChange;
  std::shared_ptr<Engine::Sprite> m_NewSprite;
};

class FeedbackSetCanvasOverrideSorting : public Feedback {
public:
  FeedbackSetCanvasOverrideSorting(Engine::UI::Canvas* canvas, bool newState) : m_Canvas(canvas), m_NewState(newState) {}
  void OnEnd() override;

private:
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  bool m_NewState;
};

class FeedbackSetCanvasSortOrder : public Feedback {
public:
  FeedbackSetCanvasSortOrder(Engine::UI::Canvas* canvas, int sortOrder) : m_Canvas(canvas), m_SortOrder(sortOrder) {}
  void OnEnd() override;

private:
  Engine::Ref<Engine::UI::Canvas> m_Canvas;
  int m_SortOrder;
};

// Enables or disables the component.
class FeedbackSetComponentStatus : public Feedback {
public:
  FeedbackSetComponentStatus(Engine::Component* component, bool newStatus)
      : m_Component(component), m_NewStatus(newStatus) {}
  void OnEnd() override;

private:
  Engine::Ref<Engine::Component> m_Component;
  bool m_NewStatus;
};

// Cancels every tween the tweening library runs on the scene object or its
// components.
class FeedbackCancelGlidexs : public Feedback {
public:
  explicit FeedbackCancelGlidexs(Engine::SceneObject* sceneObject) : m_SceneObject(sceneObject) {}
  void OnStart() override;

private:
  Engine::Ref<Engine::SceneObject> m_SceneObject;
};

}  // namespace Vesko::Feedback::Common
