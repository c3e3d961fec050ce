#pragma once
// Whether cross-play is on for this platform, from the cross-play
// configuration file on the game's public storage. The answer is the
// running platform's number being listed; when the file cannot be fetched
// (no connection, an error status) it is the default given to the
// constructor. The last configuration read is held and answered first on
// the next fetch, which then refreshes it.

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Routine.h"

namespace Qzt::Platforms {

class CrossPlayConfig;

class CrossPlayConfigProvider {
public:
  static constexpr const char* kLogChannel = "CrossPlayConfigProvider";

  explicit CrossPlayConfigProvider(bool crossPlayEnabledByDefault);
  ~CrossPlayConfigProvider();
  CrossPlayConfigProvider(const CrossPlayConfigProvider&) = delete;
  CrossPlayConfigProvider& operator=(const CrossPlayConfigProvider&) = delete;

  // The build's address of the configuration file; empty unless the build
  // sets one.
  static std::string ConfiguredUrl();

  // A routine for the engine to step; the provider must outlive it. Calls
  // back with the held answer first when a configuration is held, then with
  // the fetched (or default) one. A body that is not a configuration is
  // logged and ends the routine with no further call, so the caller keeps
  // its own answer. An empty address fetches nothing and answers the
  // default.
  Engine::Routine IsCrossPlayEnabled(std::string configUrl, std::function<void(bool)> onComplete);

  // The last configuration read; null before the first good fetch.
  const CrossPlayConfig* HeldConfig() const { return m_CrossPlayConfig.get(); }

private:
  bool m_CrossPlayEnabledByDefault;
  std::unique_ptr<CrossPlayConfig> m_CrossPlayConfig;
};

}  // namespace Qzt::Platforms
