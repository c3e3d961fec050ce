/*
 * Looks up and stores the per-type subscriber lists that the header's templates work on.
 */
#include "orbix/core/MessageBus.h"

namespace Orbix::Core::MessageBus {

Detail::SubscriberListBase* MessageBus::Find(std::type_index type) const {
  auto it = m_Subscriptions.find(type);
  return it == m_Subscriptions.end() ? nullptr : it->second.get();
}

// If the type already has a list, emplace keeps it and that one is returned.
Detail::SubscriberListBase& MessageBus::Add(std::type_index type, std::unique_ptr<Detail::SubscriberListBase> list) {
  return *m_Subscriptions.emplace(type, std::move(list)).first->second;
}

}  // namespace Orbix::Core::MessageBus
