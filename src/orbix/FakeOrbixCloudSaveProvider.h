#pragma once
// One device's cloud-save provider and store over a FakeOrbixCloudServer:
// the reads and writes of the platform client with its per-device cache,
// replies on the main thread, the not-signed-in error, and a switch that
// makes the calls themselves raise (a fault inside the client).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "orbix/IOrbixCloudSaveProvider.h"
#include "orbix/IOrbixCloudSaveStore.h"

namespace Qzt::Hub {

class FakeOrbixCloudServer;

class FakeOrbixCloudSaveProvider : public IOrbixCloudSaveProvider,
                                   public IOrbixCloudSaveStore,
                                   public std::enable_shared_from_this<FakeOrbixCloudSaveProvider> {
public:
  using TolleranHubGame = Orbix::Cloud::Shared::Domain::Values::TolleranHubGame;
  using CloudSavePtr = GetCloudSavesResult::CloudSavePtr;

  // tolleranId gives the signed-in player (empty: nobody). Made through
  // make_shared: replies find the provider through a weak reference.
  FakeOrbixCloudSaveProvider(std::shared_ptr<FakeOrbixCloudServer> server, std::function<std::string()> tolleranId);

  Engine::Task<GetCloudSavesResult> GetCloudSaveForCurrentGameAsync(std::vector<TolleranHubGame>* additionalGames,
                                                                    int timeout) override;
  Engine::Task<PlayerSavesCloudSaveResult> SetCloudSaveAsync(const Engine::Json::Value& data) override;

  // The calls raise at once instead of returning a task.
  bool ThrowOnCall = false;
  // The time-outs the reads were asked for, in order.
  const std::vector<int>& RequestedTimeouts() const { return m_RequestedTimeouts; }
  CloudSavePtr GetCachedSave(TolleranHubGame game) const;

private:
  void _Reply(std::function<void()> reply) const;

  std::shared_ptr<FakeOrbixCloudServer> m_Server;
  std::function<std::string()> m_TolleranId;
  // Per player: the game's last save seen or written on this device.
  std::map<std::string, std::map<TolleranHubGame, CloudSavePtr>> m_Cache;
  std::vector<int> m_RequestedTimeouts;
  // Hanging calls stay pending for the provider's life (a dropped source
  // would cancel its task).
  std::vector<Engine::TaskCompletionSource<GetCloudSavesResult>> m_HangingReads;
  std::vector<Engine::TaskCompletionSource<PlayerSavesCloudSaveResult>> m_HangingWrites;
};

}  // namespace Qzt::Hub
