#pragma once
// The base of the camera steps: a step of a duration, counted in frame
// time, finished when the duration is 0 or has passed. The camera steps set
// none, so each finishes in the frame it starts; its effect lies in its
// start or end.

#include "game/feedback/Feedback.h"

namespace Vesko::Feedback {

class SimpleCameraFeedback : public Feedback {
public:
  void OnUpdate() override;
  bool IsFinished() override;

protected:
  float m_Duration = 0.0f;
  float m_Time = 0.0f;
};

}  // namespace Vesko::Feedback
