#pragma once
// An observable value: its event is raised only when a set really changes
// the value (the value type's ==).

#include <string>
#include <utility>

#include "orbix/core/FullTypeName.h"
#include "orbix/core/HubEvent.h"

namespace Qzt::Hub {

template <class T>
class IReadonlyUpdateable {
public:
  using Action = HubAction<const T&>;
  virtual ~IReadonlyUpdateable() = default;
  virtual const T& Value() const = 0;
  // With invokeNow a non-null action is called at once with the current
  // value, even when it was subscribed already.
  virtual Action Subscribe(Action onUpdateAction, bool invokeNow) = 0;
  virtual void Unsubscribe(const Action& onUpdateAction) = 0;
};

template <class T>
class IUpdateable : public IReadonlyUpdateable<T> {
public:
  virtual void SetValue(T value) = 0;
};

template <class T>
class Updateable : public IUpdateable<T> {
public:
  using Action = HubAction<const T&>;

  explicit Updateable(T startingValue = T{}, IDisposer* disposer = nullptr)
      : m_OnUpdate("Updateable<" + FullTypeName<T>() + ">.m_OnUpdate", disposer) {
    SetValue(std::move(startingValue));
  }

  const T& Value() const override { return m_Value; }
  void SetValue(T value) override {
    if (value == m_Value) return;
    m_Value = std::move(value);
    m_OnUpdate.Invoke(m_Value);
  }

  Action Subscribe(Action onUpdateAction, bool invokeNow) override {
    m_OnUpdate.Add(onUpdateAction, nullptr);
    if (onUpdateAction && invokeNow) onUpdateAction(m_Value);
    return onUpdateAction;
  }
  void Unsubscribe(const Action& onUpdateAction) override { m_OnUpdate.Remove(onUpdateAction); }

  void Dispose() { m_OnUpdate.Dispose(); }
  const Event<const T&>& OnUpdate() const { return m_OnUpdate; }

private:
  Event<const T&> m_OnUpdate;
  T m_Value{};
};

}  // namespace Qzt::Hub
