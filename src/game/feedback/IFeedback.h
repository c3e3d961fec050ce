#pragma once
// A presentation step: everything the player sees or hears change is one of
// these, advanced frame by frame by the container that holds it. Containers
// keep the contract: OnStart at most once; OnUpdate only between OnStart and
// OnEnd, at most once a frame; OnEnd at most once and only after OnStart.
// IsFinished may be asked any time after OnStart and stays true once true.

#include <memory>
#include <string>

namespace Vesko::Feedback {

class IFeedback {
public:
  virtual ~IFeedback() = default;

  virtual void OnStart() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnEnd() = 0;
  virtual bool IsFinished() = 0;

  // The text form shown by debugging tools: the step's type name unless a
  // step says more about itself.
  virtual std::string ToString() const;
  // The child step this one is waiting on now, for the same tools (a
  // container's running child, an action's presentation); null for a step
  // that plays no other.
  virtual const IFeedback* RunningChild() const { return nullptr; }
};

using FeedbackPtr = std::shared_ptr<IFeedback>;

// The readable type name of a step ("Vesko::Feedback::FeedbackWait").
std::string FeedbackTypeName(const IFeedback& feedback);

}  // namespace Vesko::Feedback
