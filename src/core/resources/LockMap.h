#pragma once
// One-holder locks by name, private to their owner (two loaders never share
// a lock even for the same bundle name). A name's lock is made on first use
// and kept.

#include <cstdint>
#include <set>
#include <string>

#include "engine/async/AsyncLock.h"

namespace Qzt::ResourceSystem {

class LockMap {
public:
  explicit LockMap(std::string owner);
  LockMap(const LockMap&) = delete;
  LockMap& operator=(const LockMap&) = delete;

  // Released when the returned Releaser goes.
  Engine::Task<Engine::AsyncLock::Releaser> Acquire(const std::string& name);
  bool Contains(const std::string& name) const { return m_Names.count(name) != 0; }
  bool IsHeld(const std::string& name) const;

private:
  std::string Key(const std::string& name) const { return m_Prefix + name; }

  std::string m_Prefix;
  std::set<std::string> m_Names;
};

}  // namespace Qzt::ResourceSystem
