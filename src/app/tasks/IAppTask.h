#pragma once
// A task of the application's task runner: a flow that spans frames (the
// boot screens, leaving a match, loading a received game), polled once per
// frame by AppTaskController, alone or inside a queue or list.

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"

namespace Vesko::Feedback {
class IFeedback;
}

namespace Vesko {

// What a task hands on when it ends; the containers send their own kinds
// (AppTaskContainerArgs), leaf tasks none.
class AppTaskEndArgs {
public:
  virtual ~AppTaskEndArgs() = default;
};

class IAppTask {
public:
  // (sender, arguments): the task itself or null, and the arguments or null.
  using EndResultsEvent = Engine::Event<IAppTask*, const AppTaskEndArgs*>;

  virtual ~IAppTask() = default;

  // Raised by the task when it ends.
  EndResultsEvent EndResults;

  // Set by the containers when they end; absent in the leaf tasks.
  virtual std::optional<std::string> TimeStamp() const { return std::nullopt; }
  // The name of a container's state; absent in the leaf tasks.
  virtual std::optional<std::string> State() const { return std::nullopt; }

  virtual void OnStart() = 0;
  virtual void OnUpdate(float dt) = 0;
  virtual void OnEnd() = 0;
  virtual void Cancel() = 0;
  virtual bool IsFinished() = 0;
  // No task of the application has a presentation step of its own.
  virtual std::shared_ptr<Feedback::IFeedback> CreateFeedback() { return nullptr; }

  // The text form of the runner's log lines: the task's type name.
  virtual std::string ToString() const;
};

}  // namespace Vesko
