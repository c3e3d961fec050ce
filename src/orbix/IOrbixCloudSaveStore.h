#pragma once
// Writing the running game's cloud save (the platform client's cloud-save
// store).

#include <memory>

#include "engine/async/Task.h"
#include "engine/json/Archive.h"
#include "orbix/WireUseCases.h"

namespace Qzt::Hub {

class IOrbixCloudSaveStore {
public:
  using PlayerSavesCloudSaveResult =
      Orbix::Cloud::Shared::Application::UseCases::PlayerSavesCloudSaveUseCase::PlayerSavesCloudSaveResult;

  virtual ~IOrbixCloudSaveStore() = default;

  // Stores data (a JSON object: the game's record) as the running game's
  // cloud save. Completes on the main thread with the server's copy, or
  // without one when the call failed; fails with HubErrorException
  // (NotLoggedIntoOrbix) when nobody is signed in.
  virtual Engine::Task<PlayerSavesCloudSaveResult> SetCloudSaveAsync(const Engine::Json::Value& data) = 0;
};

}  // namespace Qzt::Hub
