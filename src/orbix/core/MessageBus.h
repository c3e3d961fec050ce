#pragma once
// A typed publish-and-subscribe bus. Subscriptions are kept per message
// type as named in the call (a subscriber of a base type hears nothing of a
// derived one). The same callback may be subscribed twice and is then
// called twice; one unsubscribe removes one entry. A broadcast walks its
// list in place and allocates nothing; subscribing or unsubscribing for the
// type being broadcast, from inside that broadcast, throws
// MessageBusModifiedDuringBroadcast, which ends the broadcast.
// Main thread only.

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orbix/core/Disposer.h"
#include "orbix/core/HubAction.h"

namespace Orbix::Core::MessageBus {

class MessageBusModifiedDuringBroadcast : public std::logic_error {
public:
  using std::logic_error::logic_error;
};

namespace Detail {
struct SubscriberListBase {
  virtual ~SubscriberListBase() = default;
  int walking = 0;
};
template <class T>
struct SubscriberList : SubscriberListBase {
  std::vector<Qzt::Hub::HubAction<const T&>> actions;
};
}  // namespace Detail

class IMessageBus {
public:
  virtual ~IMessageBus() = default;

  template <class T>
  void Broadcast(const T& message);
  // Returns the callback, the handle that unsubscribes it.
  template <class T>
  Qzt::Hub::HubAction<const T&> SubscribeToMessage(Qzt::Hub::HubAction<const T&> callback,
                                                   Infrastructure::IOC::IDisposer* disposer = nullptr);
  template <class T, auto Method, class R>
  Qzt::Hub::HubAction<const T&> SubscribeToMessage(R* receiver, Infrastructure::IOC::IDisposer* disposer = nullptr) {
    return SubscribeToMessage<T>(Qzt::Hub::HubAction<const T&>::template Bind<Method>(receiver), disposer);
  }
  template <class T>
  void UnsubscribeFromMessage(const Qzt::Hub::HubAction<const T&>& callback);

protected:
  // The list of a type; null when there is none (Find) or made (FindOrAdd).
  virtual Detail::SubscriberListBase* Find(std::type_index type) const = 0;
  virtual Detail::SubscriberListBase& Add(std::type_index type, std::unique_ptr<Detail::SubscriberListBase> list) = 0;
  virtual bool IsEmpty() const = 0;

private:
  template <class T>
  static void ThrowIfWalking(const Detail::SubscriberListBase& list) {
    if (list.walking > 0)
      throw MessageBusModifiedDuringBroadcast(
          "MessageBus: The subscribers of a message type changed during its broadcast");
  }
};

class MessageBus : public IMessageBus {
public:
  MessageBus() = default;
  MessageBus(const MessageBus&) = delete;
  MessageBus& operator=(const MessageBus&) = delete;

protected:
  Detail::SubscriberListBase* Find(std::type_index type) const override;
  Detail::SubscriberListBase& Add(std::type_index type, std::unique_ptr<Detail::SubscriberListBase> list) override;
  bool IsEmpty() const override { return m_Subscriptions.empty(); }

private:
  std::unordered_map<std::type_index, std::unique_ptr<Detail::SubscriberListBase>> m_Subscriptions;
};

// ---------------------------------------------------------------------------

template <class T>
void IMessageBus::Broadcast(const T& message) {
  if (IsEmpty()) return;
  auto* list = static_cast<Detail::SubscriberList<T>*>(Find(std::type_index(typeid(T))));
  if (list == nullptr || list->actions.empty()) return;
  struct Walk {
    Detail::SubscriberListBase& list;
    explicit Walk(Detail::SubscriberListBase& l) : list(l) { ++list.walking; }
    ~Walk() { --list.walking; }
  } walk(*list);
  for (std::size_t i = 0; i < list->actions.size(); ++i) list->actions[i](message);
}

template <class T>
Qzt::Hub::HubAction<const T&> IMessageBus::SubscribeToMessage(Qzt::Hub::HubAction<const T&> callback,
                                                              Infrastructure::IOC::IDisposer* disposer) {
  const std::type_index type(typeid(T));
  Detail::SubscriberListBase* found = Find(type);
  if (found == nullptr) found = &Add(type, std::make_unique<Detail::SubscriberList<T>>());
  ThrowIfWalking<T>(*found);
  if (!callback) return callback;
  static_cast<Detail::SubscriberList<T>*>(found)->actions.push_back(callback);
  // The bus lives as long as the process, so the undo may hold it.
  if (disposer != nullptr) disposer->Add([this, callback] { UnsubscribeFromMessage<T>(callback); });
  return callback;
}

template <class T>
void IMessageBus::UnsubscribeFromMessage(const Qzt::Hub::HubAction<const T&>& callback) {
  if (IsEmpty()) return;
  auto* list = static_cast<Detail::SubscriberList<T>*>(Find(std::type_index(typeid(T))));
  if (list == nullptr) return;
  ThrowIfWalking<T>(*list);
  for (auto it = list->actions.begin(); it != list->actions.end(); ++it) {
    if (*it == callback) {
      list->actions.erase(it);
      return;
    }
  }
}

}  // namespace Orbix::Core::MessageBus
