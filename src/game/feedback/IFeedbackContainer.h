#pragma once
// A step that plays other steps.

#include "game/feedback/IFeedback.h"

namespace Vesko::Feedback {

class IFeedbackContainer : public virtual IFeedback {
public:
  // Raises NullFeedbackError for a null step; nothing is added then.
  virtual void Add(FeedbackPtr feedback) = 0;
};

}  // namespace Vesko::Feedback
