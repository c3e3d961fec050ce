#pragma once
// Event<Args...>: a multicast callback list.
//
//   Event<int> scoreChanged;
//   scoreChanged.Add(this, &Hud::OnScoreChanged);   // once per receiver+method
//   auto id = scoreChanged.Add([](int s) { ... });
//   scoreChanged.Invoke(3);
//   scoreChanged.Remove(this, &Hud::OnScoreChanged);
//
// Invoke calls the listeners present when it starts, in the order they were
// added; listeners removed meanwhile are skipped, listeners added meanwhile
// wait for the next Invoke. A receiver that is a scene object or component
// is held weakly: once it is destroyed its listeners are skipped and dropped.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // Copying an event would duplicate its subscriptions; moving is fine.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  ListenerId Add(Handler handler) {
    if (!handler) return 0;
    auto entry = std::make_unique<Entry>();
    entry->handler = std::move(handler);
    return Push(std::move(entry));
  }

  // A listener that lives as long as owner: skipped and dropped once the
  // owner is destroyed, and removable with RemoveReceiver(owner).
  ListenerId Add(const Object* owner, Handler handler) {
    if (!handler) return 0;
    auto entry = std::make_unique<Entry>();
    entry->handler = std::move(handler);
    SetReceiver(*entry, owner, owner);
    return Push(std::move(entry));
  }

  // The same receiver and method are added once; adding again returns the
  // existing id.
  template <class R, class M>
    requires std::is_member_function_pointer_v<M>
  ListenerId Add(R* receiver, M method) {
    if (receiver == nullptr || method == nullptr) return 0;
    Identity identity = MakeIdentity(receiver, method);
    for (const auto& e : m_Entries) {
      if (e->alive && e->hasIdentity && e->identity == identity) return e->id;
    }
    auto entry = std::make_unique<Entry>();
    entry->handler = [receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); };
    entry->identity = identity;
    entry->hasIdentity = true;
    if constexpr (std::is_base_of_v<Object, R>) SetReceiver(*entry, receiver, receiver);
    return Push(std::move(entry));
  }

  bool Remove(ListenerId id) {
    for (auto& e : m_Entries) {
      if (e->alive && e->id == id) {
        Kill(*e);
        CompactIfIdle();
        return true;
      }
    }
    return false;
  }

  template <class R, class M>
    requires std::is_member_function_pointer_v<M>
  bool Remove(R* receiver, M method) {
    if (receiver == nullptr) return false;
    const Identity identity = MakeIdentity(receiver, method);
    for (auto& e : m_Entries) {
      if (e->alive && e->hasIdentity && e->identity == identity) {
        Kill(*e);
        CompactIfIdle();
        return true;
      }
    }
    return false;
  }

  // Removes every listener of a receiver (added with a method or as owner).
  void RemoveReceiver(const void* receiver) {
    if (receiver == nullptr) return;
    for (auto& e : m_Entries) {
      if (e->alive && e->identity.receiver == receiver) Kill(*e);
    }
    CompactIfIdle();
  }

  void RemoveAll() {
    for (auto& e : m_Entries) Kill(*e);
    CompactIfIdle();
  }

  bool Contains(ListenerId id) const {
    for (const auto& e : m_Entries) {
      if (e->alive && e->id == id) return true;
    }
    return false;
  }

  template <class R, class M>
    requires std::is_member_function_pointer_v<M>
  bool Contains(R* receiver, M method) const {
    const Identity identity = MakeIdentity(receiver, method);
    for (const auto& e : m_Entries) {
      if (e->alive && e->hasIdentity && e->identity == identity) return true;
    }
    return false;
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& e : m_Entries) n += e->alive && !ReceiverGone(*e) ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) {
    const std::size_t n = m_Entries.size();
    ++m_Depth;
    struct DepthGuard {
      Event* self;
      ~DepthGuard() {
        --self->m_Depth;
        self->CompactIfIdle();
      }
    } guard{this};
    for (std::size_t i = 0; i < n; ++i) {
      Entry& e = *m_Entries[i];
      if (!e.alive) continue;
      if (ReceiverGone(e)) {
        Kill(e);
        continue;
      }
      // The entry is heap-held, so adds during the call cannot move it.
      e.handler(args...);
    }
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

private:
  struct Identity {
    const void* receiver = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    std::size_t methodSize = 0;
    const std::type_info* methodType = nullptr;

    friend bool operator==(const Identity& a, const Identity& b) {
      return a.receiver == b.receiver && a.methodSize == b.methodSize &&
             (a.methodType == b.methodType || (a.methodType && b.methodType && *a.methodType == *b.methodType)) &&
             std::memcmp(a.method, b.method, a.methodSize) == 0;
    }
  };

  struct Entry {
    ListenerId id = 0;
    Handler handler;
    Identity identity;
    bool hasIdentity = false;
    bool alive = true;
    bool weak = false;
    ObjectHandle receiverHandle;
  };

  template <class R, class M>
  static Identity MakeIdentity(R* receiver, M method) {
    static_assert(sizeof(M) <= 2 * sizeof(void*), "unexpected member function pointer size");
    Identity id;
    id.receiver = static_cast<const void*>(receiver);
    std::memcpy(id.method, &method, sizeof(M));
    id.methodSize = sizeof(M);
    id.methodType = &typeid(M);
    return id;
  }

  static void SetReceiver(Entry& e, const Object* owner, const void* identityReceiver) {
    if (owner == nullptr) return;
    e.identity.receiver = identityReceiver;
    e.weak = true;
    e.receiverHandle = owner->handle();
  }

  static bool ReceiverGone(const Entry& e) { return e.weak && Object::Resolve(e.receiverHandle) == nullptr; }

  ListenerId Push(std::unique_ptr<Entry> entry) {
    entry->id = ++m_NextId;
    const ListenerId id = entry->id;
    m_Entries.push_back(std::move(entry));
    return id;
  }

  static void Kill(Entry& e) { e.alive = false; }

  // Entries are only freed outside Invoke: freeing a handler while it runs
  // would free its captures under it.
  void CompactIfIdle() {
    if (m_Depth != 0) return;
    std::erase_if(m_Entries, [](const std::unique_ptr<Entry>& e) { return !e->alive; });
  }

  std::vector<std::unique_ptr<Entry>> m_Entries;
  ListenerId m_NextId = 0;
  int m_Depth = 0;
};

}  // namespace Engine
