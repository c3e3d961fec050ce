#pragma once
// The mark put on a requested card when an accusation's solution card of
// its category is revealed: a tick for a card that was right, a cross for
// one that was wrong. Its graphic is off until its show step grows it in.
// Not an in-game view: a plain component made from its template.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/feedback/IFeedback.h"

namespace Engine {
class SceneObject;
}

namespace Vesko::View {

class AccusationMarkerView : public Engine::Cloneable<AccusationMarkerView> {
public:
  // The grown scale and the time of each half of the show.
  static constexpr float kShowScale = 1.3f;
  static constexpr float kShowHalfDuration = 0.2f;

  void SetParts(Engine::SceneObject* graphic) { m_GO = graphic; }
  Engine::SceneObject* Graphic() const;

  // Switches the graphic off.
  void Init();
  // [graphic on; scale to 1.3 over 0.2 s; back to 1 over 0.2 s].
  Feedback::FeedbackPtr CreateShowFeedback();

private:
  Engine::Ref<Engine::SceneObject> m_GO;
};

class CorrectAccusationMarkerView : public Engine::Cloneable<CorrectAccusationMarkerView, AccusationMarkerView> {
public:
  static constexpr const char* kTemplatePath = "Views/Ingame/CorrectAccusationMarkerView";
};

class IncorrectAccusationMarkerView : public Engine::Cloneable<IncorrectAccusationMarkerView, AccusationMarkerView> {
public:
  static constexpr const char* kTemplatePath = "Views/Ingame/IncorrectAccusationMarkerView";
};

}  // namespace Vesko::View
