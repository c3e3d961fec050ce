#pragma once
// Reading the signed-in player's cloud saves (the platform client's
// cloud-save provider).

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "orbix/CloudSave.h"
#include "orbix/TolleranHubGame.h"

namespace Qzt::Hub {

class GetCloudSavesResult {
public:
  using CloudSavePtr = std::shared_ptr<const Orbix::Cloud::Shared::Domain::Values::CloudSave>;
  using GameSaves = std::map<Orbix::Cloud::Shared::Domain::Values::TolleranHubGame, CloudSavePtr>;

  // The running game's save as the server returned it; null when the server
  // has none or could not be asked (see OnlineRequestFailed).
  CloudSavePtr OnlineSave;
  // The running game's save in this device's cache, as it was before the read.
  CloudSavePtr CachedSave;
  // The other requested games' saves; none when neither server nor cache had any.
  std::optional<GameSaves> AdditionalSaves;
  // True when the server could not be asked or refused: then a null
  // OnlineSave says nothing about whether the cloud holds a save, and a
  // caller must not act as if it held none.
  bool OnlineRequestFailed = false;
};

class IOrbixCloudSaveProvider {
public:
  virtual ~IOrbixCloudSaveProvider() = default;

  // Adds the running game to additionalGames (a new list when null; a given
  // list is changed in place) and asks the server for those games' saves
  // with the time-out in seconds. Completes on the main thread; fails with
  // HubErrorException (NotLoggedIntoOrbix) when nobody is signed in.
  virtual Engine::Task<GetCloudSavesResult> GetCloudSaveForCurrentGameAsync(
      std::vector<Orbix::Cloud::Shared::Domain::Values::TolleranHubGame>* additionalGames, int timeout) = 0;
};

}  // namespace Qzt::Hub
