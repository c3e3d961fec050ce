#pragma once
// Named events of the platform client. The owner keeps an Event and raises
// it; everybody else sees its IEvent side:
//
//   Event<bool> m_OnConsentChanged{"IOrbixPrivacyConsent.OnConsentChanged"};
//   IEvent<bool>& OnConsentChanged() { return m_OnConsentChanged; }
//   consent.OnConsentChanged().Add<&Screen::OnConsent>(this, &m_Disposer);
//
// A subscriber list never holds the same action twice (HubAction says what
// "the same" is). A disposer given to Add gets the undo of that
// subscription; one given to the constructor empties the whole event.
// Main thread only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "orbix/core/Disposer.h"
#include "orbix/core/HubAction.h"

namespace Qzt::Hub {

using Orbix::Infrastructure::IOC::IDisposer;

template <class... Args>
class IEvent {
public:
  using Action = HubAction<Args...>;
  virtual ~IEvent() = default;

  // Returns the action, the handle that removes it again. Adding an action
  // that is already there does nothing at all (the disposer gets nothing).
  virtual Action Add(Action action, IDisposer* disposer) = 0;
  virtual void Remove(const Action& action) = 0;

  Action Add(Action action) { return Add(std::move(action), nullptr); }
  template <auto Method, class T>
  Action Add(T* receiver, IDisposer* disposer = nullptr) {
    return Add(Action::template Bind<Method>(receiver), disposer);
  }
  template <auto Method, class T>
  void Remove(T* receiver) {
    Remove(Action::template Bind<Method>(receiver));
  }
};

template <class... Args>
class Event : public IEvent<Args...> {
public:
  using Action = HubAction<Args...>;

  explicit Event(std::string name) : m_Name(std::move(name)) {}
  // The two-argument event is made without a disposer.
  Event(std::string name, IDisposer* disposer)
    requires(sizeof...(Args) != 2)
      : m_Name(std::move(name)) {
    if (disposer == nullptr) return;
    std::weak_ptr<std::vector<Action>> actions = m_Actions;
    disposer->Add([actions] {
      if (auto list = actions.lock()) list->clear();
    });
  }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  using IEvent<Args...>::Add;
  using IEvent<Args...>::Remove;

  Action Add(Action action, IDisposer* disposer) override {
    if (!action) return action;
    for (const Action& existing : *m_Actions) {
      if (existing == action) return action;
    }
    m_Actions->push_back(action);
    if (disposer != nullptr) {
      std::weak_ptr<std::vector<Action>> actions = m_Actions;
      disposer->Add([actions, action] {
        if (auto list = actions.lock()) Erase(*list, action);
      });
    }
    return action;
  }

  void Remove(const Action& action) override { Erase(*m_Actions, action); }

  // Calls the subscribers present when it starts, in order. A subscriber
  // that throws ends the walk; the line is logged and the exception goes on
  // to the raiser.
  void Invoke(Args... args) {
    if (m_Actions->empty()) return;
    const std::vector<Action> snapshot = *m_Actions;
    for (const Action& action : snapshot) {
      try {
        action(args...);
      } catch (...) {
        Engine::Log::Error("Unhandled Exception in event [" + m_Name + "]");
        throw;
      }
    }
  }

  // Empties the list; the event stays usable.
  void Dispose() { m_Actions->clear(); }

  const std::string& Name() const { return m_Name; }
  int SubscriberCount() const { return static_cast<int>(m_Actions->size()); }

private:
  static void Erase(std::vector<Action>& list, const Action& action) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (*it == action) {
        list.erase(it);
        return;
      }
    }
  }

  std::string m_Name;
  // Shared so that a disposer outliving the event finds it gone.
  std::shared_ptr<std::vector<Action>> m_Actions = std::make_shared<std::vector<Action>>();
};

}  // namespace Qzt::Hub
