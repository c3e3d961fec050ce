/*
 * Answers one device's cloud-save reads and writes from the shared in-memory server, with a cache
 * kept per player. A call that is neither refused nor left hanging settles whether the server is
 * reachable and hands its answer to _Reply, which completes the task later. A read draws on both
 * server and cache; a write enters the cache at once and the server in its reply. Replies hold the
 * provider weakly and cancel their task when it is gone.
 */
#include "orbix/FakeOrbixCloudSaveProvider.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/async/MainThread.h"
#include "engine/async/TaskTimers.h"
#include "orbix/FakeOrbixCloudServer.h"
#include "orbix/HubError.h"
#include "orbix/HubManager.h"

namespace Qzt::Hub {

using Orbix::Cloud::Shared::Domain::Values::CloudSave;
using PlayerSavesCloudSaveResult = IOrbixCloudSaveStore::PlayerSavesCloudSaveResult;

FakeOrbixCloudSaveProvider::FakeOrbixCloudSaveProvider(std::shared_ptr<FakeOrbixCloudServer> server,
                                                       std::function<std::string()> tolleranId)
    : m_Server(std::move(server)), m_TolleranId(std::move(tolleranId)) {}

FakeOrbixCloudSaveProvider::CloudSavePtr FakeOrbixCloudSaveProvider::GetCachedSave(TolleranHubGame game) const {
  auto player = m_Cache.find(m_TolleranId());
  if (player == m_Cache.end()) return nullptr;
  auto it = player->second.find(game);
  return it == player->second.end() ? nullptr : it->second;
}

// Defers even an undelayed reply, so the caller has its task in hand before the result arrives.
// The delay is read per reply: changing it does not move replies already scheduled.
void FakeOrbixCloudSaveProvider::_Reply(std::function<void()> reply) const {
  if (m_Server->ReplyDelaySeconds > 0.0) {
    Engine::TaskTimers::Schedule(m_Server->ReplyDelaySeconds, std::move(reply));
  } else {
    Engine::MainThread::Post(std::move(reply));
  }
}

Engine::Task<GetCloudSavesResult> FakeOrbixCloudSaveProvider::GetCloudSaveForCurrentGameAsync(
    std::vector<TolleranHubGame>* additionalGames, int timeout) {
  if (ThrowOnCall) throw HubErrorException(HubError{HubErrorType::ServerError, "the fake client raised"});
  // Recorded after the throw, so a call that raises leaves neither a time-out nor a read count.
  m_RequestedTimeouts.push_back(timeout);
  std::vector<TolleranHubGame> ownList;
  std::vector<TolleranHubGame>& games = additionalGames ? *additionalGames : ownList;
  const TolleranHubGame current = HubManager::HubGame();
  if (std::find(games.begin(), games.end(), current) == games.end()) games.push_back(current);

  m_Server->CountRead();
  Engine::TaskCompletionSource<GetCloudSavesResult> source;
  if (m_Server->ReadMode == FakeOrbixCloudServer::EMode::Hang) {
    m_HangingReads.push_back(source);
    return source.GetTask();
  }
  // Fixed when the call is made, whereas the reply looks up player and saves when it runs.
  // Switching ReadMode meanwhile does not affect a read under way; a PutSave or a sign-out does.
  const bool reachable = m_Server->ReadMode == FakeOrbixCloudServer::EMode::Online;
  _Reply([weak = weak_from_this(), source, games, current, reachable]() mutable {
    auto self = weak.lock();
    if (!self) {
      source.TrySetCanceled();
      return;
    }
    FakeOrbixCloudSaveProvider& provider = *self;
    const std::string id = provider.m_TolleranId();
    GetCloudSavesResult::GameSaves online;
    if (reachable && !id.empty()) {
      for (TolleranHubGame game : games) {
        if (CloudSavePtr save = provider.m_Server->GetSave(id, game)) online[game] = save;
      }
    }
    if (id.empty()) {
      source.TrySetException(std::make_exception_ptr(HubErrorException(HubError::NotLoggedIntoOrbix())));
      return;
    }
    std::map<TolleranHubGame, CloudSavePtr>& cache = provider.m_Cache[id];
    GetCloudSavesResult::GameSaves cached;
    for (TolleranHubGame game : games) {
      auto it = cache.find(game);
      if (it != cache.end()) cached[game] = it->second;
    }
    GetCloudSavesResult result;
    result.OnlineRequestFailed = !reachable;
    if (auto it = online.find(current); it != online.end()) result.OnlineSave = it->second;
    if (auto it = cached.find(current); it != cached.end()) result.CachedSave = it->second;
    if (!online.empty() || !cached.empty()) {
      // Server and cache are not mixed: a single online save, even the running game's, makes the
      // server the only source. With nothing online, two cached games beside the running one are
      // both returned.
      GetCloudSavesResult::GameSaves others = online.empty() ? cached : online;
      // Erased before the copy into the cache, so a read leaves the running game's cached save
      // alone.
      others.erase(current);
      if (!online.empty()) {
        for (const auto& [game, save] : others) cache[game] = save;
      }
      result.AdditionalSaves = std::move(others);
    }
    source.TrySetResult(std::move(result));
  });
  return source.GetTask();
}

Engine::Task<PlayerSavesCloudSaveResult> FakeOrbixCloudSaveProvider::SetCloudSaveAsync(const Engine::Json::Value& data) {
  if (ThrowOnCall) throw HubErrorException(HubError{HubErrorType::ServerError, "the fake client raised"});
  // Taken at the call, unlike in a read, and captured: a sign-out before the reply changes neither
  // the save's owner nor the cache it lands in.
  const std::string id = m_TolleranId();
  if (id.empty()) {
    return Engine::Task<PlayerSavesCloudSaveResult>::FromException(
        std::make_exception_ptr(HubErrorException(HubError::NotLoggedIntoOrbix())));
  }
  CloudSave local(id, Engine::DateTime::UtcNow(), HubManager::HubGame(), std::make_shared<const Engine::Json::Value>(data));
  // Cached before the server is asked, so the device keeps the save when the write fails or hangs.
  m_Cache[id][local.Game] = std::make_shared<const CloudSave>(local);

  m_Server->CountWrite();
  Engine::TaskCompletionSource<PlayerSavesCloudSaveResult> source;
  if (m_Server->WriteMode == FakeOrbixCloudServer::EMode::Hang) {
    m_HangingWrites.push_back(source);
    return source.GetTask();
  }
  const bool reachable = m_Server->WriteMode == FakeOrbixCloudServer::EMode::Online;
  _Reply([weak = weak_from_this(), source, local, reachable, id]() mutable {
    auto self = weak.lock();
    if (!self) {
      source.TrySetCanceled();
      return;
    }
    if (!reachable) {
      source.TrySetResult(PlayerSavesCloudSaveResult());
      return;
    }
    CloudSavePtr stored = self->m_Server->Store(local);
    // Replaces the local copy with the stored one, which carries the document id the server gave.
    self->m_Cache[id][stored->Game] = stored;
    source.TrySetResult(PlayerSavesCloudSaveResult(stored));
  });
  return source.GetTask();
}

}  // namespace Qzt::Hub
