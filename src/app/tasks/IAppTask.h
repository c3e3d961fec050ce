#pragma once
// A task of the application's task runner: a flow that spans frames
// (leaving a match, loading a received game), polled once per frame. This
// is the seam the application shell fills with its runner, containers and
// tasks.

#include <memory>

namespace Vesko::Feedback {
class IFeedback;
}

namespace Vesko {

class IAppTask {
public:
  virtual ~IAppTask() = default;
  virtual void OnStart() = 0;
  virtual void OnUpdate(float dt) = 0;
  virtual void OnEnd() = 0;
  virtual void Cancel() = 0;
  virtual bool IsFinished() = 0;
  virtual std::shared_ptr<Feedback::IFeedback> CreateFeedback() { return nullptr; }
};

}  // namespace Vesko
