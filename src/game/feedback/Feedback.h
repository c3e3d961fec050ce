#pragma once
// The usual base of a step: every operation does nothing and the step is
// finished, so a step that only overrides OnStart or OnEnd completes in the
// frame in which it starts.

#include "game/feedback/IFeedback.h"

namespace Vesko::Feedback {

class Feedback : public virtual IFeedback {
public:
  void OnStart() override {}
  void OnUpdate() override {}
  void OnEnd() override {}
  bool IsFinished() override { return true; }
};

}  // namespace Vesko::Feedback
