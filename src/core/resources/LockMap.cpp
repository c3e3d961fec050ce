/*
 * Puts a numbered prefix before each name, since the locks are reached through static calls by
 * key: two maps give "Loader#1:ui" and "Loader#2:ui".
 */
#include "core/resources/LockMap.h"

#include <atomic>

namespace Qzt::ResourceSystem {

LockMap::LockMap(std::string owner) {
  static std::atomic<std::uint64_t> next{1};
  m_Prefix = owner + "#" + std::to_string(next.fetch_add(1)) + ":";
}

Engine::Task<Engine::AsyncLock::Releaser> LockMap::Acquire(const std::string& name) {
  // Recorded before the lock is granted, so Contains is already true while a caller waits.
  m_Names.insert(name);
  return Engine::AsyncLock::Acquire(Key(name));
}

bool LockMap::IsHeld(const std::string& name) const { return Engine::AsyncLock::IsHeld(Key(name)); }

}  // namespace Qzt::ResourceSystem
