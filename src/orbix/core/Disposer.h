#pragma once
// A group of subscriptions undone in one call. Whoever subscribes with a
// disposer registers an undo action with it; Dispose runs every one of them
// once, in the order they came, and the disposer is spent for good.

#include <functional>
#include <vector>

namespace Orbix::Infrastructure::IOC {

class IDisposer {
public:
  virtual ~IDisposer() = default;
  virtual bool HasBeenDisposed() const = 0;
  // After disposal the action is dropped (logged) and never runs.
  virtual void Add(std::function<void()> action) = 0;
};

class Disposer : public IDisposer {
public:
  Disposer() = default;
  Disposer(const Disposer&) = delete;
  Disposer& operator=(const Disposer&) = delete;

  bool HasBeenDisposed() const override { return m_HasBeenDisposed; }
  void Add(std::function<void()> action) override;
  // Runs the actions once each; a second call does nothing. An action that
  // throws ends the walk and the exception goes on to the caller; the
  // disposer counts as disposed all the same and runs nothing again.
  void Dispose();

private:
  std::vector<std::function<void()>> m_Actions;
  bool m_HasBeenDisposed = false;
};

}  // namespace Orbix::Infrastructure::IOC
