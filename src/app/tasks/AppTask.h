#pragma once
// The base of the application's leaf tasks: nothing to do unless a task says
// otherwise, finished from the start, and EndResults raised with the task as
// sender and no arguments when it ends.

#include "app/tasks/IAppTask.h"

namespace Vesko {

class AppTask : public IAppTask {
public:
  void OnStart() override {}
  void OnUpdate(float /*dt*/) override {}
  void OnEnd() override { EndResults.Invoke(this, nullptr); }
  void Cancel() override {}
  bool IsFinished() override { return true; }
};

}  // namespace Vesko
